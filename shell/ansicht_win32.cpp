#include "shell/ansicht_win32.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <windowsx.h>

#include "base/dialogs/abbruch.h"
#include "base/geraet.h"
#include "base/zielwahl.h"
#include "platform/win32/gdi.h"
#include "platform/win32/gdiflaeche.h"
#include "platform/win32/system.h"
#include "platform/win32/text.h"
#include "results/einheitentexte.h"
#include "results/plan.h"
#include "results/projekt.h"
#include "shell/befehle.h"
#include "shell/daumenkino.h"
#include "shell/fensterteile.h"
#include "shell/ikonen.h"
#include "shell/info.h"
#include "shell/maler.h"
#include "shell/menues.h"
#include "shell/routing.h"
#include "shell/zustand.h"

namespace {

RECT clientrechteck(HWND w) {
    RECT r{};
    GetClientRect(w, &r);
    return r;
}

HBRUSH weiss() {
    return static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
}

// The sheet is shown while the screen is the plotting layer's device and no
// dialog of the dialog builder runs.
bool blattzeigen() {
    return plan.planausgabegeraet == geraetbildschirm && !dialogaktiv();
}

void statuszeitsetzen() {
    if (projekt.keinedaten) {
        return;
    }
    std::string text;
    if (statuszeittext(text)) {
        statustext(3, text);
    }
    statustext(2, darstellungstitelstr());
}

// Each paint sets the frame's title: the frame is drawn anew only when it
// changes.
void titelsetzen(HWND rahmen, const std::wstring& titel) {
    std::wstring alt(titel.size() + 2, L'\0');
    const int n = GetWindowTextW(rahmen, alt.data(), static_cast<int>(alt.size()));
    if (n == static_cast<int>(titel.size()) && alt.compare(0, titel.size(), titel) == 0) {
        return;
    }
    SetWindowTextW(rahmen, titel.c_str());
}

// One run of the painter: marked as running, and the drawing's GDI state
// released on every way out. A message the painter lets through while it
// runs (its check for the right mouse button peeks) may be a paint of its
// own: that inner run shows the whole picture, and the outer one, whose
// drawing state it changed, is not shown. The state is released when the
// outermost run ends.
int laufstufe = 0;
unsigned laufnummer = 0;

class tzeichenlauf {
public:
    tzeichenlauf() noexcept : nummer_(++laufnummer) {
        ++laufstufe;
        programmzustand.zeichnenaktiv = true;
    }
    ~tzeichenlauf() {
        if (--laufstufe == 0) {
            programmzustand.zeichnenaktiv = false;
            gdifreigeben();
        }
    }
    tzeichenlauf(const tzeichenlauf&) = delete;
    tzeichenlauf& operator=(const tzeichenlauf&) = delete;
    // Another run began inside this one.
    bool ueberholt() const noexcept { return laufnummer != nummer_; }

private:
    unsigned nummer_;
};

// A memory bitmap of the client area with its own context, kept from one
// paint to the next while the size stays.
class tpufferbild {
public:
    // The context holding a bitmap of the size; nullptr if GDI refuses one.
    HDC holen(HDC vorbild, int breite, int hoehe) {
        if (teile_ && breite == breite_ && hoehe == hoehe_) {
            return teile_->dc.hdc();
        }
        teile_.reset();
        BITMAPINFO bi{};
        bi.bmiHeader.biSize = sizeof bi.bmiHeader;
        bi.bmiHeader.biWidth = breite;
        bi.bmiHeader.biHeight = -hoehe;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        auto t = std::make_unique<tteile>(CreateDIBSection(vorbild, &bi, DIB_RGB_COLORS, &bits, nullptr, 0), vorbild);
        if (!t->bild.get() || !t->dc.hdc()) {
            return nullptr;
        }
        t->auswahl.emplace(t->dc.hdc(), t->bild.get());
        teile_ = std::move(t);
        breite_ = breite;
        hoehe_ = hoehe;
        return teile_->dc.hdc();
    }
    void freigeben() noexcept { teile_.reset(); }
    bool belegt = false;                       // a paint draws into it

private:
    // Released in reverse: the bitmap deselected, the context, the bitmap.
    struct tteile {
        tteile(HBITMAP b, HDC vorbild) noexcept : bild(b), dc(vorbild) {}
        tgdiobjekt<HBITMAP> bild;
        tspeicherdc dc;
        std::optional<tauswahl> auswahl;
    };
    std::unique_ptr<tteile> teile_;
    int breite_ = 0, hoehe_ = 0;
};

tpufferbild pufferbild;

void blattzeichnen(HDC dc) {
    tgdiflaeche flaeche(dc);
    tzielwahl ziel(&flaeche);
    bildzeichnen(plan.planausgabename, false);
}

// The sheet is drawn into a memory bitmap of the client area and copied
// in one go: no flicker, and under Wine the many lines stay in-process. A
// paint inside another one draws into a bitmap of its own.
void malenaufspeicher(HDC ziel, const RECT& r, const tzeichenlauf& lauf) {
    const int breite = std::max<int>(r.right - r.left, 1), hoehe = std::max<int>(r.bottom - r.top, 1);
    tpufferbild eigenes;
    tpufferbild& bild = pufferbild.belegt ? eigenes : pufferbild;
    const HDC speicher = bild.holen(ziel, breite, hoehe);
    if (!speicher) {
        blattzeichnen(ziel);
        return;
    }
    bild.belegt = true;
    struct tfrei {
        tpufferbild& b;
        ~tfrei() { b.belegt = false; }
    } frei{bild};
    SetViewportOrgEx(speicher, -r.left, -r.top, nullptr);
    const RECT ganz{r.left, r.top, r.left + breite, r.top + hoehe};
    FillRect(speicher, &ganz, weiss());
    blattzeichnen(speicher);
    SetViewportOrgEx(speicher, 0, 0, nullptr);
    if (!lauf.ueberholt()) {
        BitBlt(ziel, r.left, r.top, breite, hoehe, speicher, 0, 0, SRCCOPY);
    }
}

// The whole client rectangle r on dc, for the screen and for WM_PRINTCLIENT.
void malinhalt(HDC dc, const RECT& r) {
    if (!blattzeigen()) {
        // White, as the class brush's erase left it.
        FillRect(dc, &r, weiss());
        return;
    }
    const tzeichenlauf lauf;
    malenaufspeicher(dc, r, lauf);
}

void beimalen(HWND w) {
    if (blattzeigen()) {
        titelsetzen(GetParent(w), breit(fenstertitel()));
        leiste3dbeimalen();
        menuefuermalen();
        clientbereichmessen(fensterid(w));
        statuszeitsetzen();
        rollbalkenneu();
    }
    const tmalen malen(w);
    malinhalt(malen.hdc(), clientrechteck(w));
}

void beidruckclient(HWND w, HDC dc) {
    malinhalt(dc, clientrechteck(w));
}

// The wheel as the frame forwards it: the cursor in screen coordinates.
void beimausrad(HWND w, WPARAM wp, LPARAM lp) {
    POINT p{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
    ScreenToClient(w, &p);
    mausrad(GET_WHEEL_DELTA_WPARAM(wp), p.x, p.y, false);
}

LRESULT ansichtnachricht(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    // Signed: a captured drag past the left or upper edge gives negative positions.
    const int x = GET_X_LPARAM(lp);
    const int y = GET_Y_LPARAM(lp);
    switch (m) {
    case WM_PAINT:         beimalen(w);                                                  return 0;
    case WM_PRINTCLIENT:   beidruckclient(w, reinterpret_cast<HDC>(wp));                 return 0;
    case WM_ERASEBKGND:    return 1;                 // the paint covers the whole client area
    case WM_SIZE:          clientbereichmessen(fensterid(w));                            return 0;
    case WM_COMMAND:       befehlausfuehren(LOWORD(wp));                                 return 0;
    case WM_KEYDOWN:       tastegedrueckt(static_cast<int>(wp), GetKeyState(VK_CONTROL) < 0); return 0;
    case WM_MOUSEMOVE:     mausnachricht(tmausart::bewegung, x, y);                      return 0;
    case WM_LBUTTONDOWN:   mausnachricht(tmausart::linksab, x, y);                       return 0;
    case WM_LBUTTONUP:     mausnachricht(tmausart::linksauf, x, y);                      return 0;
    case WM_LBUTTONDBLCLK: mausnachricht(tmausart::linksdoppel, x, y);                   return 0;
    case WM_CAPTURECHANGED:
        // Another window took the mouse during a drag: the release never comes.
        if (reinterpret_cast<HWND>(lp) != w && GetKeyState(VK_LBUTTON) < 0) {
            mausfangverloren();
        }
        return 0;
    case WM_RBUTTONDOWN:   mausnachricht(tmausart::rechtsab, x, y);                      return 0;
    case WM_RBUTTONUP:     mausnachricht(tmausart::rechtsauf, x, y);                     return 0;
    case WM_RBUTTONDBLCLK: mausnachricht(tmausart::rechtsdoppel, x, y);                  return 0;
    case WM_HSCROLL:       ansichtrollen(true, wp);                                      return 0;
    case WM_VSCROLL:       ansichtrollen(false, wp);                                     return 0;
    case WM_TIMER:         zeitgeberschritt();                                           return 0;
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN: programmzustand.daumenkinolaeuft = false;                     break;
    case WM_WININICHANGE:
    case WM_DEVMODECHANGE: standarddrucker(geraetezustand.hauptfenster);                 return 0;
    case privat::mausrad:  beimausrad(w, wp, lp);                                        break;
    case WM_DESTROY:
        pufferbild.freigeben();
        PostQuitMessage(0);
        return 0;
    default:
        if (m >= privat::erste && m <= privat::letzte) {
            privatnachricht(m);
            return 0;
        }
        break;
    }
    return DefWindowProcW(w, m, wp, lp);
}

LRESULT CALLBACK ansichtfensterproc(HWND w, UINT m, WPARAM wp, LPARAM lp) noexcept {
    try {
        return ansichtnachricht(w, m, wp, lp);
    } catch (...) {
        // Nothing crosses user32. A paint that threw counts as done, so that
        // it is not asked for again at once.
        if (m == WM_PAINT) {
            ValidateRect(w, nullptr);
        }
        return 0;
    }
}

}  // namespace

bool ansichtklasseregistrieren(HINSTANCE inst) {
    WNDCLASSW k{};
    k.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
    k.lpfnWndProc = ansichtfensterproc;
    k.hInstance = inst;
    k.hbrBackground = weiss();
    k.lpszClassName = ansichtklasse;
    return RegisterClassW(&k) != 0;
}

HWND ansichterzeugen(HWND rahmen) {
    return CreateWindowExW(0, ansichtklasse, ansichtklasse, WS_CHILD | WS_HSCROLL | WS_VSCROLL, CW_USEDEFAULT,
                           CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, rahmen, nullptr, GetModuleHandleW(nullptr),
                           nullptr);
}
