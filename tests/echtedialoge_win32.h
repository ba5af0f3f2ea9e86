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
    int ausfuehren(std::span<const std::uint8_t> vorlage, tfensterid besitzer, tdialogablauf& ablauf) override {
        if (zeigen && gesehen_.insert(std::vector<std::uint8_t>(vorlage.begin(), vorlage.end())).second) {
            // Owned by no window: the recorder's windows are none of Windows'.
            tmesslauf lauf(ablauf, *this);
            (void)echt_.ausfuehren(vorlage, tfensterid{}, lauf);
        }
        return theadlessdialoge::ausfuehren(vorlage, besitzer, ablauf);
    }

    void gemessen(HWND dlg) {
        const std::string titel = dialoglagewin32::utf8(dialoglagewin32::fenstertextlesen(dlg));
        gezeigtetitel.push_back(titel);
        for (const std::string& f : dialoglagewin32::lagefehler(dlg)) {
            befunde.push_back("\"" + titel + "\": " + f);
        }
        if (const char* ordner = std::getenv("KRUV_BILDER")) {
            char name[32];
            std::snprintf(name, sizeof name, "dialog_%03d.bmp", static_cast<int>(gezeigtetitel.size()));
            bildspeichern(dlg, std::string(ordner) + name);
            if (FILE* f = std::fopen((std::string(ordner) + "dialoge.txt").c_str(), "ab")) {
                std::fprintf(f, "%s %s\n", name, titel.c_str());
                std::fclose(f);
            }
        }
    }

private:
    static void bildspeichern(HWND dlg, const std::string& datei) {
        RECT r{};
        GetWindowRect(dlg, &r);
        const int b = r.right - r.left, h = r.bottom - r.top;
        const HDC schirm = GetDC(nullptr);
        const HDC dc = CreateCompatibleDC(schirm);
        BITMAPINFO bi{};
        bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
        bi.bmiHeader.biWidth = b;
        bi.bmiHeader.biHeight = h;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 24;
        void* bits = nullptr;
        const HBITMAP bmp = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
        const HGDIOBJ alt = SelectObject(dc, bmp);
        BitBlt(dc, 0, 0, b, h, schirm, r.left, r.top, SRCCOPY);
        SelectObject(dc, alt);
        const int zeile = (b * 3 + 3) & ~3;
        BITMAPFILEHEADER fh{};
        fh.bfType = 0x4D42;
        fh.bfOffBits = sizeof(fh) + sizeof(bi.bmiHeader);
        fh.bfSize = fh.bfOffBits + static_cast<DWORD>(zeile * h);
        if (FILE* f = std::fopen(datei.c_str(), "wb")) {
            std::fwrite(&fh, sizeof(fh), 1, f);
            std::fwrite(&bi.bmiHeader, sizeof(bi.bmiHeader), 1, f);
            std::fwrite(bits, static_cast<std::size_t>(zeile), static_cast<std::size_t>(h), f);
            std::fclose(f);
        }
        DeleteObject(bmp);
        DeleteDC(dc);
        ReleaseDC(nullptr, schirm);
    }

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
