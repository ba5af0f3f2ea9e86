#pragma once
#include "platform/gitterform.h"

// The grid form as a window of its own with a hand-made grid.
struct twin32gitterformen : tgitterformen {
    bool ausfuehren(tfensterid besitzer, const rgitterform& form, tgitterablauf& ablauf) override;
};
