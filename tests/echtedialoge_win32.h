#pragma once
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "platform/headless/dialoge.h"
#include "platform/win32/dialoge.h"
#include "platform/win32/system.h"
#include "tests/dialoglage_win32.h"

// Headless dialogs that Windows draws as well: the builders lay out their
// texts in the real fonts, and each template met for the first time is
// shown in a real window, in the font it names, and measured
// (tests/dialoglage_win32.h) before the recorder runs it with the test's
// answers. With KRUV_BILDER set, each shown dialog is saved there as
// dialog_NNN.bmp, its title listed in dialoge.txt.
namespace echtedialoge {

class techtedialoge;

// The core's dialog procedure while the real window is up: it fills the
// controls and paints; no command reaches it. A timer measures the dialog
// once it is drawn and ends it.
class tmesslauf : public tdialogablauf {
public:
    tmesslauf(tdialogablauf& kern, techtedialoge& d) : kern_(kern), d_(d) {}
    void beiinit(tdialogsteuerung& s) override;
    bool beibefehl(tdialogsteuerung&, int) override { return true; }
    void beitaste(tdialogsteuerung&, int, tdialogtaste, bool) override {}
    void beirechtsklick(tdialogsteuerung&) override {}
    void beimalen(tdialogsteuerung& s) override { kern_.beimalen(s); }

private:
    static void CALLBACK messen(HWND w, UINT, UINT_PTR id, DWORD) noexcept;
    static inline tmesslauf* aktiv_ = nullptr;
    tdialogablauf& kern_;
    techtedialoge& d_;
};

class techtedialoge : public theadlessdialoge {
public:
    // Off: only the recorder measures and runs, as in theadlessdialoge.
    bool zeigen = false;
    // "title: finding" for every finding of every dialog shown.
    std::vector<std::string> befunde;
    std::vector<std::string> gezeigtetitel;

    bool schriftmessen(const rdialogschrift& schrift, rdialogschriftmass& mass) override {
        if (!zeigen) {
            return theadlessdialoge::schriftmessen(schrift, mass);
        }
        return messbar && echt_.schriftmessen(schrift, mass);
    }
    bool textbreite(std::string_view text, const rdialogschrift& schrift, int& breite) override {
        if (!zeigen) {
            return theadlessdialoge::textbreite(text, schrift, breite);
        }
        return messbar && echt_.textbreite(text, schrift, breite);
    }
    bool titelbreite(std::string_view text, int& breite) override {
        if (!zeigen) {
            return theadlessdialoge::titelbreite(text, breite);
        }
        return messbar && echt_.titelbreite(text, breite);
    }
    int ausfuehren(std::span<const std::uint8_t> vorlage, tfensterid besitzer, tdialogablauf& ablauf) override {
        if (zeigen && gesehen_.insert(std::vector<std::uint8_t>(vorlage.begin(), vorlage.end())).second) {
            // Owned by no window: the recorder's windows are none of Windows'.
            tmesslauf lauf(ablauf, *this);
            (void)echt_.ausfuehren(vorlage, tfensterid{}, lauf);
        }
        return theadlessdialoge::ausfuehren(vorlage, besitzer, ablauf);
    }

    void gemessen(HWND dlg) {
        const std::string titel = schmal(dialoglagewin32::fenstertextlesen(dlg));
        gezeigtetitel.push_back(titel);
        for (const std::string& f : dialoglagewin32::lagefehler(dlg)) {
            befunde.push_back("\"" + titel + "\": " + f);
        }
        if (const char* ordner = std::getenv("KRUV_BILDER")) {
            // Numbered over the whole test program: each walk its own files.
            char name[32];
            std::snprintf(name, sizeof name, "dialog_%03d.bmp", ++bildnummer_);
            dialoglagewin32::bildspeichern(dlg, std::string(ordner) + name);
            if (FILE* f = std::fopen((std::string(ordner) + "dialoge.txt").c_str(), "ab")) {
                std::fprintf(f, "%s %s\n", name, titel.c_str());
                std::fclose(f);
            }
        }
    }

private:
    static inline int bildnummer_ = 0;
    twin32dialoge echt_;
    std::set<std::vector<std::uint8_t>> gesehen_;
};

inline void tmesslauf::beiinit(tdialogsteuerung& s) {
    kern_.beiinit(s);
    aktiv_ = this;
    SetTimer(fensterhandle(s.fenster()), 1, 20, messen);
}

inline void CALLBACK tmesslauf::messen(HWND w, UINT, UINT_PTR id, DWORD) noexcept {
    KillTimer(w, id);
    if (tmesslauf* l = aktiv_) {
        aktiv_ = nullptr;
        RedrawWindow(w, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        try {
            l->d_.gemessen(w);
        } catch (...) {
        }
    }
    EndDialog(w, 0);
}

}  // namespace echtedialoge
