#include "platform/win32/schriften.h"

#include <algorithm>
#include <commdlg.h>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>
#include <winspool.h>

#include "platform/plattform.h"
#include "platform/win32/drucker.h"
#include "platform/win32/gdi.h"
#include "platform/win32/system.h"
#include "platform/win32/text.h"

namespace {

class tinfokontext {                           // CreateICW/DeleteDC
public:
    // The stored printer description first, else the default printer.
    tinfokontext() noexcept {
        const auto* drucker = dynamic_cast<const twin32drucker*>(plattform.drucker);
        if (drucker != nullptr && drucker->druckerdevnames != nullptr) {
            const auto* namen = static_cast<const DEVNAMES*>(GlobalLock(drucker->druckerdevnames));
            if (namen != nullptr) {
                const auto* basis = reinterpret_cast<const wchar_t*>(namen);
                const DEVMODEW* modus = nullptr;
                if (drucker->druckerdevmode != nullptr) {
                    modus = static_cast<const DEVMODEW*>(GlobalLock(drucker->druckerdevmode));
                }
                dc_ = CreateICW(basis + namen->wDriverOffset, basis + namen->wDeviceOffset,
                                basis + namen->wOutputOffset, modus);
                if (modus != nullptr) {
                    GlobalUnlock(drucker->druckerdevmode);
                }
                GlobalUnlock(drucker->druckerdevnames);
            }
        }
        if (dc_ != nullptr) {
            return;
        }
        DWORD n = 0;
        GetDefaultPrinterW(nullptr, &n);
        if (n == 0) {
            return;
        }
        std::wstring name(n, L'\0');
        if (!GetDefaultPrinterW(name.data(), &n)) {
            return;
        }
        dc_ = CreateICW(L"WINSPOOL", name.c_str(), nullptr, nullptr);
    }
    ~tinfokontext() { if (dc_) DeleteDC(dc_); }
    tinfokontext(const tinfokontext&) = delete;
    tinfokontext& operator=(const tinfokontext&) = delete;
    HDC hdc() const noexcept { return dc_; }
private:
    HDC dc_ = nullptr;
};

// Whether the font dialog's list of families on dc holds name: the list
// enumerates every family of every character set once.
bool familiegelistet(HDC dc, const std::wstring& name) {
    struct rsuche {
        const std::wstring* name;
        bool gefunden;
    } suche{&name, false};
    LOGFONTW alle{};
    alle.lfCharSet = DEFAULT_CHARSET;
    EnumFontFamiliesExW(
        dc, &alle,
        [](const LOGFONTW* lf, const TEXTMETRICW*, DWORD, LPARAM lp) -> int {
            auto& s = *reinterpret_cast<rsuche*>(lp);
            s.gefunden = lstrcmpiW(lf->lfFaceName, s.name->c_str()) == 0;
            return s.gefunden ? 0 : 1;
        },
        reinterpret_cast<LPARAM>(&suche), 0);
    return suche.gefunden;
}

// The family of the font selected into dc as its outline metrics name it;
// empty for a font without them.
std::wstring familienname(HDC dc) {
    const UINT n = GetOutlineTextMetricsW(dc, 0, nullptr);
    if (n < sizeof(OUTLINETEXTMETRICW)) {
        return {};
    }
    std::vector<unsigned char> puffer(n);
    auto* m = reinterpret_cast<OUTLINETEXTMETRICW*>(puffer.data());
    if (GetOutlineTextMetricsW(dc, n, m) == 0) {
        return {};
    }
    // The name's offset from the start of the block, checked against its size.
    const auto versatz = reinterpret_cast<std::uintptr_t>(m->otmpFamilyName);
    if (versatz < sizeof(OUTLINETEXTMETRICW) || versatz >= n) {
        return {};
    }
    const auto* name = reinterpret_cast<const wchar_t*>(puffer.data() + versatz);
    return std::wstring(name, wcsnlen(name, (n - versatz) / sizeof(wchar_t)));
}

// The face the screen draws lf with, as the font dialog on listen lists it:
// the one asked for, or the family the system put in its place when that is
// not installed. A font substitute ("Arial" for "Liberation Sans") answers
// GetTextFace with the name asked for, which no list of families holds; its
// outline metrics name the family drawn. Empty when unknown.
std::wstring gezeichnetesgesicht(const LOGFONTW& lf, HDC listen) {
    tfensterdc schirm(nullptr);
    if (!schirm.hdc()) {
        return {};
    }
    tgdiobjekt<HFONT> schrift(CreateFontIndirectW(&lf));
    if (!schrift.get()) {
        return {};
    }
    tauswahl auswahl(schirm.hdc(), schrift.get());
    wchar_t gesicht[LF_FACESIZE] = {};
    const int n = GetTextFaceW(schirm.hdc(), LF_FACESIZE, gesicht);
    const std::wstring name = n > 0 ? std::wstring(gesicht, wcsnlen(gesicht, LF_FACESIZE)) : std::wstring();
    HDC liste = listen != nullptr ? listen : schirm.hdc();
    if (name.empty() || familiegelistet(liste, name)) {
        return name;
    }
    const std::wstring familie = familienname(schirm.hdc());
    return !familie.empty() && familiegelistet(liste, familie) ? familie : name;
}

UINT_PTR CALLBACK schriftdialoghook(HWND dialog, UINT nachricht, WPARAM, LPARAM) noexcept {
    if (nachricht == WM_INITDIALOG) {
        fenstermitteln(dialog);
        return 1;
    }
    return 0;
}

}  // namespace

LOGFONTW logfontwin32(const rlogfont& lf) {
    LOGFONTW w{};
    w.lfHeight = lf.lfHeight;
    w.lfWidth = lf.lfWidth;
    w.lfEscapement = lf.lfEscapement;
    w.lfOrientation = lf.lfOrientation;
    w.lfWeight = lf.lfWeight;
    w.lfItalic = lf.lfItalic;
    w.lfUnderline = lf.lfUnderline;
    w.lfStrikeOut = lf.lfStrikeOut;
    w.lfCharSet = lf.lfCharSet;
    w.lfOutPrecision = lf.lfOutPrecision;
    w.lfClipPrecision = lf.lfClipPrecision;
    w.lfQuality = lf.lfQuality;
    w.lfPitchAndFamily = lf.lfPitchAndFamily;
    breit(lf.lfFaceName).copy(w.lfFaceName, LF_FACESIZE - 1);
    return w;
}

rlogfont logfontkern(const LOGFONTW& w) {
    rlogfont lf;
    lf.lfHeight = w.lfHeight;
    lf.lfWidth = w.lfWidth;
    lf.lfEscapement = w.lfEscapement;
    lf.lfOrientation = w.lfOrientation;
    lf.lfWeight = w.lfWeight;
    lf.lfItalic = w.lfItalic;
    lf.lfUnderline = w.lfUnderline;
    lf.lfStrikeOut = w.lfStrikeOut;
    lf.lfCharSet = w.lfCharSet;
    lf.lfOutPrecision = w.lfOutPrecision;
    lf.lfClipPrecision = w.lfClipPrecision;
    lf.lfQuality = w.lfQuality;
    lf.lfPitchAndFamily = w.lfPitchAndFamily;
    lf.lfFaceName = logfontname(schmal(std::wstring_view(w.lfFaceName, wcsnlen(w.lfFaceName, LF_FACESIZE))));
    return lf;
}

void fenstermitteln(HWND fenster) {
    RECT r;
    if (!GetWindowRect(fenster, &r)) {
        return;
    }
    int x = 0;
    int y = 0;
    mittelposition(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), r.right - r.left, r.bottom - r.top, x, y);
    SetWindowPos(fenster, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool twin32schriften::messen(const rlogfont& lf, bool mitbreiten, rschriftmessung& ziel) {
    tfensterdc schirm(nullptr);
    if (!schirm.hdc()) {
        return false;
    }
    const LOGFONTW w = logfontwin32(lf);
    tgdiobjekt<HFONT> schrift(CreateFontIndirectW(&w));
    if (!schrift.get()) {
        return false;
    }
    tauswahl auswahl(schirm.hdc(), schrift.get());
    TEXTMETRICW tm{};
    if (!GetTextMetricsW(schirm.hdc(), &tm)) {
        return false;
    }
    ziel.metrik.tmHeight = tm.tmHeight;
    ziel.metrik.tmAscent = tm.tmAscent;
    ziel.metrik.tmDescent = tm.tmDescent;
    ziel.metrik.tmInternalLeading = tm.tmInternalLeading;
    ziel.metrik.tmExternalLeading = tm.tmExternalLeading;
    ziel.metrik.tmFirstChar = tm.tmFirstChar;
    ziel.metrik.tmLastChar = tm.tmLastChar;
    wchar_t gesicht[LF_FACESIZE + 1] = {};
    const int n = GetTextFaceW(schirm.hdc(), LF_FACESIZE, gesicht);
    ziel.gesichtsname = n > 0 ? schmal(std::wstring_view(gesicht, wcsnlen(gesicht, LF_FACESIZE))) : std::string();
    if (mitbreiten) {
        ziel.breiten.assign(zeichenbreitenanzahl, 0);
        int von = 0;
        int bis = 0;
        if (breitenbereich(ziel.metrik, von, bis)) {
            for (int c = von; c <= bis; ++c) {
                const wchar_t zeichen = static_cast<wchar_t>(c);
                SIZE s{};
                if (GetTextExtentPoint32W(schirm.hdc(), &zeichen, 1, &s)) {
                    ziel.breiten[static_cast<size_t>(c)] = s.cx;
                }
            }
        }
    }
    return true;
}

bool twin32schriften::dialog(tfensterid besitzer, rlogfont& lf) {
    tinfokontext drucker;
    LOGFONTW w = logfontwin32(lf);
    // The dialog starts on the face the sheet is drawn with: started on a
    // face that is not installed it would offer the first face of its list,
    // and OK without a choice would change every text.
    const std::wstring gesicht = gezeichnetesgesicht(w, drucker.hdc());
    if (!gesicht.empty()) {
        std::fill(std::begin(w.lfFaceName), std::end(w.lfFaceName), L'\0');
        gesicht.copy(w.lfFaceName, LF_FACESIZE - 1);
    }
    CHOOSEFONTW cf{};
    cf.lStructSize = sizeof(cf);
    cf.hwndOwner = fensterhandle(besitzer);
    cf.hDC = drucker.hdc();
    cf.lpLogFont = &w;
    // Without a printer the dialog lists the screen fonts instead.
    cf.Flags = (drucker.hdc() ? CF_PRINTERFONTS : CF_SCREENFONTS) | CF_INITTOLOGFONTSTRUCT | CF_ENABLEHOOK |
               CF_NOSIMULATIONS | CF_FORCEFONTEXIST;
    cf.lpfnHook = schriftdialoghook;
    if (!ChooseFontW(&cf)) {
        return false;
    }
    lf = logfontkern(w);
    return true;
}
