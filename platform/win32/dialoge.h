#pragma once
#include "platform/dialoge.h"

// Modal dialogs from in-memory templates with DialogBoxIndirectParamW. The
// adapter lives beside the builder: base/dialogs/diazuvo_win32.cpp.
struct twin32dialoge : tdialoge {
    int ausfuehren(std::span<const std::uint8_t> vorlage, tfensterid besitzer, tdialogablauf& ablauf) override;
    bool textbreite(std::string_view text, int& breite) override;
    bool bildgroesse(std::uintptr_t bild, int& breite, int& hoehe) override;
};
