#pragma once
#include "platform/standarddialoge.h"

// The common dialogs of comdlg32: base/dialogs/farben_win32.cpp and
// base/dialogs/dateidialoge_win32.cpp.
struct twin32standarddialoge : tstandarddialoge {
    bool farbdialog(tfensterid besitzer, rcolor_ext& farbe, std::array<std::uint32_t, 16>& eigene,
                    std::string_view titel) override;
    bool dateidialog(rdateidialog& d) override;
};
