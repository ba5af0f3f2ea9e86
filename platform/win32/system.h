/*
 * Declares the Win32 side of the system interface and the conversion between the core's window ids
 * and HWNDs. The ids are the handle values themselves, so no table has to be kept and converting
 * there and back yields the same window.
 */
#pragma once
#include <windows.h>

#include "platform/system.h"

struct twin32system : tsystem {
    twin32system() = default;

    void piepen() override;
    void mauszeiger(tmauszeiger art) override;
    void einfachemeldung(std::string_view titel, std::string_view text) override;
    std::unique_ptr<tzeichenflaeche> fensterflaeche(tfensterid fenster) override;
    tantwort janeinabbruch(tfensterid besitzer, std::string_view titel, std::string_view text) override;
    // Callers may rely on control not coming back, so code after it is unreachable.
    [[noreturn]] void beenden(int code) override;
    rbildschirm bildschirm() override;
    void dialogbasiseinheiten(int& breite, int& hoehe) override;
    bool altesnt() override;
    std::string programmdatei() override;
    std::vector<std::string> befehlszeile() override;
    bool zahlformat(std::string& dezimaltrenner, std::string& tausendertrenner) override;
    std::string langeszeitformat() override;
    std::string datumstrennzeichen() override;
    rrechteck clientrechteck(tfensterid fenster) override;
    bool zeigerposition(tfensterid fenster, int& x, int& y) override;
    void rollbalkensetzen(tfensterid fenster, int hpos, int hbereich, int vpos, int vbereich) override;
    void neuzeichnen(tfensterid fenster, bool hintergrundloeschen) override;
    void titelsetzen(tfensterid fenster, std::string_view text) override;
};

// A window between the core's name for it and the system's handle.
inline HWND fensterhandle(tfensterid f) {
    // A plain cast without any check: an id of a destroyed window still yields a handle, and the
    // system call using it must cope.
    return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(f));
}
inline tfensterid fensterid(HWND w) {
    return static_cast<tfensterid>(reinterpret_cast<std::uintptr_t>(w));
}
