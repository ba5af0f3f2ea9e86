/*
 * Keeps the chosen printer's settings and runs print jobs on it. The settings are two global
 * memory blocks, DEVMODE and DEVNAMES, filled by standardholen or einrichten, read and changed
 * under a lock, and freed in einstellungenfreigeben. dcerzeugen builds a device context from them
 * and hands it to an object that owns it and carries the job from its start to its end or abort.
 * The abort callback is reached through one global pointer, so it serves one job at a time.
 */
#include "platform/win32/drucker.h"

#include <windows.h>
#include <commdlg.h>
#include <winspool.h>

#include <optional>
#include <vector>

#include "platform/win32/gdiflaeche.h"
#include "platform/win32/system.h"
#include "platform/win32/text.h"

namespace {

// GlobalLock/GlobalUnlock of a settings block.
template <class T>
class tgesperrt {
public:
    // A null handle gives a null pointer, so check get() before using the arrow.
    explicit tgesperrt(HGLOBAL h) noexcept : h_(h), p_(h ? static_cast<T*>(GlobalLock(h)) : nullptr) {}
    ~tgesperrt() {
        if (p_) {
            GlobalUnlock(h_);
        }
    }
    tgesperrt(const tgesperrt&) = delete;
    tgesperrt& operator=(const tgesperrt&) = delete;
    T* operator->() const noexcept { return p_; }
    T* get() const noexcept { return p_; }

private:
    HGLOBAL h_;
    T* p_;
};

// The name at an offset (in characters) of the DEVNAMES block.
std::wstring devname(HGLOBAL h, WORD DEVNAMES::*feld) {
    const tgesperrt<DEVNAMES> n(h);
    if (!n.get()) {
        return {};
    }
    // The offset is added to a wchar_t pointer, so 12 means byte 24. The text is copied while the
    // block is still locked.
    return std::wstring(reinterpret_cast<const wchar_t*>(n.get()) + n.get()->*feld);
}

// The abort procedure of the job that runs; GDI calls it while it spools.
std::function<bool()>* laufendeabbruchprozedur = nullptr;

// GDI hands over no data of ours, hence the global pointer. FALSE cancels the job; without a
// callback the job goes on.
BOOL CALLBACK abbruchprozedur(HDC, int) {
    return laufendeabbruchprozedur && *laufendeabbruchprozedur && !(*laufendeabbruchprozedur)() ? FALSE : TRUE;
}

class twin32druckerdc : public tdruckerdc {
public:
    explicit twin32druckerdc(HDC dc) noexcept : dc_(dc) { flaeche_.emplace(dc_); }
    ~twin32druckerdc() override {
        flaeche_.reset();                      // the context's own objects back first
        if (dokument_) {
            AbortDoc(dc_);                     // a job not ended is discarded
        }
        // Cleared only if it points to this object's callback, as a later context may have set its
        // own. Left standing, it would point into a destroyed object.
        if (laufendeabbruchprozedur == &weiter_) {
            laufendeabbruchprozedur = nullptr;
        }
        DeleteDC(dc_);
    }

    tzeichenflaeche& flaeche() override { return *flaeche_; }
    rdruckerkennwerte kennwerte() override {
        rdruckerkennwerte k;
        k.pixelx = GetDeviceCaps(dc_, HORZRES);
        k.pixely = GetDeviceCaps(dc_, VERTRES);
        k.breitemm = GetDeviceCaps(dc_, HORZSIZE);
        k.hoehemm = GetDeviceCaps(dc_, VERTSIZE);
        const int ax = GetDeviceCaps(dc_, ASPECTX);
        // A device that reports 0 counts as having square pixels, which avoids a division by zero.
        k.aspekt = ax != 0 ? static_cast<double>(GetDeviceCaps(dc_, ASPECTY)) / ax : 1.0;
        k.logpixelsy = GetDeviceCaps(dc_, LOGPIXELSY);
        return k;
    }
    // The global pointer is set once GDI has accepted the procedure; on refusal the callback is
    // dropped again.
    bool abbruchprozedursetzen(std::function<bool()> weiter) override {
        weiter_ = std::move(weiter);
        if (SetAbortProc(dc_, abbruchprozedur) <= 0) {
            weiter_ = nullptr;
            return false;
        }
        laufendeabbruchprozedur = &weiter_;
        return true;
    }
    // GDI keeps calling the registered procedure, which then finds no callback and lets the job go
    // on.
    void abbruchprozedurentfernen() override {
        if (laufendeabbruchprozedur == &weiter_) {
            laufendeabbruchprozedur = nullptr;
        }
        weiter_ = nullptr;
    }
    bool dokumentbeginnen(std::string_view name) override {
        const std::wstring n = breit(name);
        DOCINFOW di{};
        di.cbSize = sizeof di;
        di.lpszDocName = n.c_str();
        // Remembered so that the destructor aborts a started job that dokumentbeenden has not
        // ended.
        dokument_ = StartDocW(dc_, &di) > 0;
        return dokument_;
    }
    bool seitebeginnen() override { return StartPage(dc_) > 0; }
    bool seitebeenden() override { return EndPage(dc_) > 0; }
    void dokumentbeenden() override {
        if (dokument_) {
            EndDoc(dc_);
            dokument_ = false;
        }
    }
    // Scales the picture into the given rectangle; a file that cannot be opened as an enhanced
    // metafile gives false.
    bool metadateiabspielen(const std::string& dateiname, int links, int oben, int rechts, int unten) override {
        const HENHMETAFILE m = GetEnhMetaFileW(breit(dateiname).c_str());
        if (m == nullptr) {
            return false;
        }
        const RECT r{links, oben, rechts, unten};
        const bool gut = PlayEnhMetaFile(dc_, m, &r) != FALSE;
        DeleteEnhMetaFile(m);
        return gut;
    }
    // Only asks whether the driver answers this escape; the factors it returns in p are not used.
    bool skalierungsfaktor() override {
        POINT p{};
        return Escape(dc_, GETSCALINGFACTOR, 0, nullptr, &p) > 0;
    }

private:
    HDC dc_;
    std::optional<tgdiflaeche> flaeche_;
    std::function<bool()> weiter_;
    bool dokument_ = false;
};

void fensterzentrieren(HWND w) {
    RECT r{};
    if (!GetWindowRect(w, &r)) {
        return;
    }
    const int breite = r.right - r.left, hoehe = r.bottom - r.top;
    // Centred across, with a third of the free height above: a 600 x 400 dialog on a 1920 x 1080
    // screen goes to 660, 226.
    SetWindowPos(w, nullptr, (GetSystemMetrics(SM_CXSCREEN) - breite) / 2, (GetSystemMetrics(SM_CYSCREEN) - hoehe) / 3,
                 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

UINT_PTR CALLBACK druckeinrichtenhook(HWND w, UINT m, WPARAM, LPARAM) {
    if (m == WM_INITDIALOG) {
        fensterzentrieren(w);
        // A result other than 0 lets the system set the initial focus; 0 for other messages leaves
        // them to the dialog's own handling.
        return 1;
    }
    return 0;
}

}  // namespace

bool twin32drucker::druckerinstalliert() {
    // The spooler's local printers and connections; asked without a buffer
    // it tells how many bytes their list needs, none when there is none.
    constexpr DWORD arten = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;
    DWORD noetig = 0, anzahl = 0;
    if (EnumPrintersW(arten, nullptr, 4, nullptr, 0, &noetig, &anzahl) && anzahl > 0) {
        return true;
    }
    if (noetig == 0) {
        return false;
    }
    std::vector<BYTE> liste(noetig);
    return EnumPrintersW(arten, nullptr, 4, liste.data(), noetig, &noetig, &anzahl) && anzahl > 0;
}

twin32drucker::~twin32drucker() { einstellungenfreigeben(); }

// Fetches the default printer without showing a dialog. The old blocks go first, because
// PD_RETURNDEFAULT demands both handles to be null; if the call fails, no settings remain.
void twin32drucker::standardholen(tfensterid besitzer) {
    einstellungenfreigeben();
    druckdialogsatz = PRINTDLGW{};
    druckdialogsatz.lStructSize = sizeof(druckdialogsatz);
    druckdialogsatz.hwndOwner = fensterhandle(besitzer);
    druckdialogsatz.Flags = PD_RETURNDEFAULT;
    if (PrintDlgW(&druckdialogsatz)) {
        druckerdevmode = druckdialogsatz.hDevMode;
        druckerdevnames = druckdialogsatz.hDevNames;
    }
    druckdialogsatz.hDevMode = nullptr;  // owned by the two fields above
    druckdialogsatz.hDevNames = nullptr;
}

// Can be called repeatedly, since each handle is set to null once freed.
void twin32drucker::einstellungenfreigeben() {
    if (druckerdevmode != nullptr) {
        GlobalFree(druckerdevmode);
        druckerdevmode = nullptr;
    }
    if (druckerdevnames != nullptr) {
        GlobalFree(druckerdevnames);
        druckerdevnames = nullptr;
    }
}

bool twin32drucker::namenvorhanden() { return druckerdevnames != nullptr; }

std::string twin32drucker::geraetename() { return schmal(devname(druckerdevnames, &DEVNAMES::wDeviceOffset)); }

std::string twin32drucker::ausgang() { return schmal(devname(druckerdevnames, &DEVNAMES::wOutputOffset)); }

bool twin32drucker::einstellungenvorhanden() { return druckerdevmode != nullptr; }

// No value means that there are no settings.
std::optional<int> twin32drucker::ausrichtung() {
    const tgesperrt<DEVMODEW> m(druckerdevmode);
    if (!m.get()) {
        return std::nullopt;
    }
    return m->dmOrientation;
}

std::optional<int> twin32drucker::kopien() {
    const tgesperrt<DEVMODEW> m(druckerdevmode);
    if (!m.get()) {
        return std::nullopt;
    }
    return m->dmCopies;
}

void twin32drucker::ausrichtungsetzen(int ausrichtung) {
    const tgesperrt<DEVMODEW> m(druckerdevmode);
    if (m.get()) {
        m->dmOrientation = static_cast<short>(ausrichtung);
        // The driver heeds a member only if its bit is set in dmFields; the other bits must stay.
        m->dmFields |= DM_ORIENTATION;
    }
}

void twin32drucker::kopiensetzen(int kopien) {
    const tgesperrt<DEVMODEW> m(druckerdevmode);
    if (m.get()) {
        m->dmCopies = static_cast<short>(kopien);
        m->dmFields |= DM_COPIES;
    }
}

// The result is -1 when the driver cannot tell or the call fails, so callers must expect a
// negative number.
int twin32drucker::maxkopien(std::string_view geraet, std::string_view ausgang) {
    return DeviceCapabilitiesW(breit(geraet).c_str(), breit(ausgang).c_str(), DC_COPIES, nullptr, nullptr);
}

// Lends the current blocks to the setup dialog so that it opens with them, and takes back what it
// returns.
bool twin32drucker::einrichten(tfensterid besitzer) {
    PRINTDLGW& p = druckdialogsatz;
    p = PRINTDLGW{};
    p.lStructSize = sizeof p;
    p.hwndOwner = fensterhandle(besitzer);
    p.hDevMode = druckerdevmode;
    p.hDevNames = druckerdevnames;
    p.Flags = PD_PRINTSETUP | PD_ENABLESETUPHOOK;
    p.lpfnSetupHook = druckeinrichtenhook;
    const bool ok = PrintDlgW(&p) != FALSE;
    // The dialog may have replaced the blocks it was given; a cancelled one
    // that hands back none leaves the settings as they were.
    if (ok || p.hDevMode != nullptr) {
        druckerdevmode = p.hDevMode;
    }
    if (ok || p.hDevNames != nullptr) {
        druckerdevnames = p.hDevNames;
    }
    // The two fields above own the blocks; copies kept here could be used after those are freed.
    p.hDevMode = nullptr;
    p.hDevNames = nullptr;
    return ok;
}

// Needs the names, but not the settings: with a null DEVMODE the driver uses its defaults.
std::unique_ptr<tdruckerdc> twin32drucker::dcerzeugen() {
    if (druckerdevnames == nullptr) {
        return nullptr;
    }
    const std::wstring treiber = devname(druckerdevnames, &DEVNAMES::wDriverOffset);
    const std::wstring geraet = devname(druckerdevnames, &DEVNAMES::wDeviceOffset);
    const std::wstring ausgang = devname(druckerdevnames, &DEVNAMES::wOutputOffset);
    // The lock has to last until CreateDCW has read the block.
    const tgesperrt<DEVMODEW> m(druckerdevmode);
    const HDC dc = CreateDCW(treiber.c_str(), geraet.c_str(), ausgang.c_str(), m.get());
    if (dc == nullptr) {
        return nullptr;
    }
    return std::make_unique<twin32druckerdc>(dc);
}
