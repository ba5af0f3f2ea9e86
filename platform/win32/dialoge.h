/*
 * Declares the Windows side of the dialogs: modal ones, measurements of text and images, and
 * modeless windows addressed by their tfensterid.
 */
#pragma once
#include "platform/dialoge.h"

// Modal dialogs from in-memory templates with DialogBoxIndirectParamW. The
// adapter lives beside the builder: base/dialogs/diazuvo_win32.cpp.
struct twin32dialoge : tdialoge {
    // ablauf is used by reference, so it must live until the call returns.
    int ausfuehren(std::span<const std::uint8_t> vorlage, tfensterid besitzer, tdialogablauf& ablauf) override;
    bool schriftmessen(const rdialogschrift& schrift, rdialogschriftmass& mass) override;
    bool textbreite(std::string_view text, const rdialogschrift& schrift, int& breite) override;
    bool titelbreite(std::string_view text, int& breite) override;
    // The image is passed as an integer wide enough for a pointer or handle.
    bool bildgroesse(std::uintptr_t bild, int& breite, int& hoehe) override;
    // Modeless windows: base/dialogs/abbruch_win32.cpp.
    tfensterid nichtmodalerzeugen(std::span<const std::uint8_t> vorlage, tfensterid besitzer,
                                  tfensterablauf& ablauf) override;
    void zerstoeren(tfensterid fenster) override;
    void fenstertext(tfensterid fenster, int id, std::string_view text) override;
    bool fensterposition(tfensterid fenster, int& x, int& y) override;
    void fensterfokus(tfensterid fenster) override;
    void fensterfreigeben(tfensterid fenster, bool an) override;
    // halt is a reference, so a change made by a handler while messages are pumped can be seen
    // inside the call.
    void nachrichtenpumpen(tfensterid fenster, const bool& halt) override;
};
