#include "shell/hauptprogramm.h"

#include <windows.h>
#include <windowsx.h>

#include <algorithm>

#include "base/dialogs/abbruch.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/schrift.h"
#include "base/zuletzt_win32.h"
#include "graphics/plot.h"
#include "platform/win32/gdiflaeche.h"
#include "platform/win32/system.h"
#include "platform/win32/text.h"
#include "results/einheitentexte.h"
#include "results/ergebnisdaten.h"
#include "results/plan.h"
#include "results/zeitschritte.h"
#include "shell/befehle.h"
#include "shell/fensterteile.h"
#include "shell/info.h"
#include "shell/maler.h"
#include "shell/menues.h"
#include "shell/plattform_win32.h"
#include "shell/routing.h"
#include "shell/start.h"
#include "shell/zustand.h"

namespace {

constexpr wchar_t rahmenklasse[] = L"Kruv";
constexpr wchar_t ansichtklasse[] = L"AKRUV";
constexpr UINT_PTR zeitgeber = 14;

struct rfenster {
    HWND rahmen = nullptr;
    HWND ansicht = nullptr;
    HWND naechsterbetrachter = nullptr;      // the next window of the clipboard-viewer chain
    bool imbetrachter = false;
};
rfenster fenster;

// The clipboard viewer: the frame is a member of the chain while it lives.
void betrachterbeitreten(HWND w) {
    fenster.naechsterbetrachter = SetClipboardViewer(w);
    fenster.imbetrachter = true;
}

void betrachterverlassen() {
    if (fenster.imbetrachter && fenster.rahmen) {
        ChangeClipboardChain(fenster.rahmen, fenster.naechsterbetrachter);
    }
    fenster.imbetrachter = false;
}

void betrachterkette(UINT m, WPARAM wp, LPARAM lp) {
    if (m == WM_CHANGECBCHAIN) {
        if (reinterpret_cast<HWND>(wp) == fenster.naechsterbetrachter) {
            fenster.naechsterbetrachter = reinterpret_cast<HWND>(lp);
        } else if (fenster.naechsterbetrachter) {
            SendMessageW(fenster.naechsterbetrachter, m, wp, lp);
        }
        return;
    }
    // The drawing component's paste items would be renewed here.
    if (fenster.naechsterbetrachter) {
        SendMessageW(fenster.naechsterbetrachter, m, wp, lp);
    }
}

void beendenfenster() {
    betrachterverlassen();
    geraetefreigeben();
    PostQuitMessage(0);
}

void mausfangen(bool an) {
    if (an) {
        SetCapture(fenster.ansicht);
    } else {
        ReleaseCapture();
    }
}

void statuszeitsetzen() {
    if (programmzustand.keinedaten) {
        return;
    }
    std::string text;
    if (statuszeittext(text)) {
        statustext(3, text);
    }
    statustext(2, darstellungstitelstr());
}

// The sheet is drawn into a memory bitmap of the client area and copied
// in one go: no flicker, and under Wine the many lines stay in-process.
void malenaufspeicher(HDC ziel, const RECT& r) {
    const int breite = std::max<int>(r.right - r.left, 1), hoehe = std::max<int>(r.bottom - r.top, 1);
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = breite;
    bi.bmiHeader.biHeight = -hoehe;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bild = CreateDIBSection(ziel, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC speicher = bild ? CreateCompatibleDC(ziel) : nullptr;
    if (!speicher) {
        if (bild) {
            DeleteObject(bild);
        }
        tgdiflaeche flaeche(ziel);
        geraetezustand.aktuellerdc = &flaeche;
        bildzeichnen(plan.planausgabename, false);
        geraetezustand.aktuellerdc = nullptr;
        return;
    }
    HGDIOBJ alt = SelectObject(speicher, bild);
    SetViewportOrgEx(speicher, -r.left, -r.top, nullptr);
    RECT ganz{r.left, r.top, r.left + breite, r.top + hoehe};
    FillRect(speicher, &ganz, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    {
        tgdiflaeche flaeche(speicher);
        geraetezustand.aktuellerdc = &flaeche;
        bildzeichnen(plan.planausgabename, false);
        geraetezustand.aktuellerdc = nullptr;
    }
    SetViewportOrgEx(speicher, 0, 0, nullptr);
    BitBlt(ziel, r.left, r.top, breite, hoehe, speicher, 0, 0, SRCCOPY);
    SelectObject(speicher, alt);
    DeleteDC(speicher);
    DeleteObject(bild);
}

void beimalen(HWND w) {
    PAINTSTRUCT ps;
    if (plan.planausgabegeraet != 0 || dialogaktiv()) {
        BeginPaint(w, &ps);
        EndPaint(w, &ps);
        return;
    }
    SetWindowTextW(fenster.rahmen, breit(fenstertitel()).c_str());
    menuefuermalen();
    clientbereichmessen(fensterid(w));
    statuszeitsetzen();
    programmzustand.zeichnenaktiv = true;
    HDC dc = BeginPaint(w, &ps);
    RECT r{};
    GetClientRect(w, &r);
    malenaufspeicher(dc, r);
    EndPaint(w, &ps);
    programmzustand.zeichnenaktiv = false;
    gdifreigeben();
}

void rollen(HWND w, bool horizontal, WPARAM wp) {
    auto& g = geraetezustand;
    auto& p = plan;
    if (horizontal) {
        horizontalrollen(fensterid(w), g.rollversatz.x, g.rollversatz.y, p.bezugshoehe, p.blatthoehe, p.blattbreite,
                         g.einheitenjepixelzoom, g.einheitenjepixel, wp);
    } else {
        vertikalrollen(fensterid(w), g.rollversatz.x, g.rollversatz.y, p.bezugshoehe, p.blatthoehe, p.blattbreite,
                       g.einheitenjepixelzoom, g.einheitenjepixel, wp);
    }
}

LRESULT CALLBACK ansichtfensterproc(HWND w, UINT m, WPARAM wp, LPARAM lp) noexcept {
    const int x = static_cast<int>(LOWORD(lp));
    const int y = static_cast<int>(HIWORD(lp));
    switch (m) {
    case WM_PAINT:         beimalen(w);                                                  return 0;
    case WM_SIZE:          clientbereichmessen(fensterid(w));                            return 0;
    case WM_COMMAND:       befehlausfuehren(LOWORD(wp));                                 return 0;
    case WM_KEYDOWN:       tastegedrueckt(static_cast<int>(wp), GetKeyState(VK_CONTROL) < 0); return 0;
    case WM_MOUSEMOVE:     mausnachricht(tmausart::bewegung, x, y);                      return 0;
    case WM_LBUTTONDOWN:   mausnachricht(tmausart::linksab, x, y);                       return 0;
    case WM_LBUTTONUP:     mausnachricht(tmausart::linksauf, x, y);                      return 0;
    case WM_LBUTTONDBLCLK: mausnachricht(tmausart::linksdoppel, x, y);                   return 0;
    case WM_RBUTTONDOWN:   mausnachricht(tmausart::rechtsab, x, y);                      return 0;
    case WM_RBUTTONUP:     mausnachricht(tmausart::rechtsauf, x, y);                     return 0;
    case WM_RBUTTONDBLCLK: mausnachricht(tmausart::rechtsdoppel, x, y);                  return 0;
    case WM_HSCROLL:       rollen(w, true, wp);                                          return 0;
    case WM_VSCROLL:       rollen(w, false, wp);                                         return 0;
    case WM_TIMER:                                                                       return 0;
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN: programmzustand.daumenkinolaeuft = false;                     break;
    case WM_WININICHANGE:
    case WM_DEVMODECHANGE: standarddrucker(geraetezustand.hauptfenster);                 return 0;
    case privat::mausrad: {
        POINT p{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
        ScreenToClient(w, &p);
        mausrad(GET_WHEEL_DELTA_WPARAM(wp), p.x, p.y, false);
        break;
    }
    case WM_DESTROY:       PostQuitMessage(0);                                           return 0;
    default:
        if (m >= privat::erste && m <= privat::letzte) {
            privatnachricht(m);
            return 0;
        }
        break;
    }
    return DefWindowProcW(w, m, wp, lp);
}

LRESULT rahmenerzeugen(HWND w) {
    fenster.rahmen = w;
    geraetezustand.hauptfenster = fensterid(w);
    betrachterbeitreten(w);
    geraetezustand.programmname = "QOR-KRUV";
    diensteanschliessen();
    auto& t = fensterteile;
    t.ikonenleiste = std::make_unique<tsmarty>(geraetezustand.programmname, fensterid(w), 3);
    t.ikonenleiste3d = std::make_unique<tsmart2>("3D", fensterid(w), 2);
    ikonenleiste = t.ikonenleiste.get();
    ikonenleiste3d = t.ikonenleiste3d.get();
    uebersetzeranschluss.tooltipswechseln = [] {
        if (ikonenleiste) {
            ikonenleiste->dochangealltooltips();
        }
    };
    t.statuszeile = std::make_unique<tstatusbar>(fensterid(w), 4, "Kruv");
    t.statuszeile->setzebreite(1, 150);
    t.statuszeile->setzebreite(4, 60);
    statuszeile = t.statuszeile.get();
    t.statuszeile->init();
    fenster.ansicht = CreateWindowExW(0, ansichtklasse, ansichtklasse, WS_CHILD | WS_HSCROLL | WS_VSCROLL,
                                      CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, w, nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
    geraetezustand.ansichtfenster = fensterid(fenster.ansicht);
    if (fenster.ansicht) {
        rollbalkensetzen(geraetezustand.ansichtfenster, 0, 1000, 1000, 1000);
    }
    return fenster.ansicht ? 0 : -1;
}

LRESULT CALLBACK rahmenfensterproc(HWND w, UINT m, WPARAM wp, LPARAM lp) noexcept {
    switch (m) {
    case WM_CREATE:
        return rahmenerzeugen(w);
    case WM_SIZE:
        if (fensterteile.statuszeile) {
            fensterteile.statuszeile->wmsize(fensterid(w), wp, lp);
        }
        if (fenster.ansicht) {
            clientbereichmessen(fensterid(fenster.ansicht));
        }
        return 0;
    case WM_COMMAND:
        if (fenster.ansicht) {
            SendMessageW(fenster.ansicht, WM_COMMAND, wp, lp);
        }
        return 0;
    case WM_KEYDOWN:
        if (fenster.ansicht) {
            SendMessageW(fenster.ansicht, WM_KEYDOWN, wp, lp);
        }
        return 0;
    case WM_SYSKEYDOWN:
        if (wp == VK_BACK && fenster.ansicht) {
            SendMessageW(fenster.ansicht, WM_KEYDOWN, wp, lp);
        }
        break;
    case WM_LBUTTONDBLCLK:
        if (programmzustand.daumenkinolaeuft) {
            programmzustand.daumenkinolaeuft = false;
        } else if (fenster.ansicht) {
            SendMessageW(fenster.ansicht, m, wp, lp);
        }
        break;
    case WM_MOUSEWHEEL:
        if (programmzustand.keinedaten) {
            return 0;
        }
        if (fenster.ansicht) {
            SendMessageW(fenster.ansicht, privat::mausrad, wp, lp);
        }
        break;
    case privat::bodenfarben:
        if (fenster.ansicht) {
            SendMessageW(fenster.ansicht, m, wp, lp);
        }
        return 0;
    case WM_DRAWCLIPBOARD:
    case WM_CHANGECBCHAIN:
        betrachterkette(m, wp, lp);
        return 0;
    case WM_WININICHANGE:
    case WM_DEVMODECHANGE:
        standarddrucker(geraetezustand.hauptfenster);
        return 0;
    case WM_CLOSE:
        programmzustand.daumenkinolaeuft = false;
        if (beendenfragen()) {
            DestroyWindow(w);
        }
        return 0;
    case WM_QUERYENDSESSION:
        if (!beendenfragen()) {
            return 0;
        }
        DestroyWindow(w);
        break;
    case WM_DESTROY:
        betrachterverlassen();
        geraetefreigeben();
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(w, m, wp, lp);
}

bool klassenregistrieren(HINSTANCE inst) {
    WNDCLASSW k{};
    k.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
    k.lpfnWndProc = rahmenfensterproc;
    k.hInstance = inst;
    k.hIcon = LoadIconW(inst, L"KRUVIKON");
    k.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    k.lpszClassName = rahmenklasse;
    if (!RegisterClassW(&k)) {
        return false;
    }
    k.lpfnWndProc = ansichtfensterproc;
    k.hIcon = nullptr;
    k.lpszClassName = ansichtklasse;
    return RegisterClassW(&k) != 0;
}

// The plotting layer on the view's device context, and the symbol font.
void plotschichtstarten() {
    HDC dc = GetDC(fenster.ansicht);
    if (!dc) {
        return;
    }
    {
        tgdiflaeche flaeche(dc);
        geraetezustand.aktuellerdc = &flaeche;
        grinit(plan.planausgabename, 0, true, plan.bezugshoehe, plan.blattfaktor);
        setzewindowszeichensatz(2, "Symbol");
        geraetezustand.aktuellerdc = nullptr;
    }
    ReleaseDC(fenster.ansicht, dc);
}

}  // namespace

int hauptprogramm() {
    win32plattforminstallieren();
    einfacheboxenanschliessen();
    fensterteile.beenden = beendenfenster;
    fensterteile.mausfangen = mausfangen;
    const HINSTANCE inst = GetModuleHandleW(nullptr);
    if (!klassenregistrieren(inst)) {
        return 1;
    }
    fenster.rahmen = CreateWindowExW(0, rahmenklasse, rahmenklasse, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                                     CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                                     inst, nullptr);
    if (!fenster.rahmen) {
        return 1;
    }
    geraetezustand.hauptfenster = fensterid(fenster.rahmen);
    startzustand();
    plotschichtstarten();
    programmzustand.zeitgeberaktiv = SetTimer(fenster.ansicht, zeitgeber, 100, nullptr) != 0;
    objekteanlegen();
    startmenueaufbauen();
    ShowWindow(fenster.rahmen, SW_SHOWMAXIMIZED);
    ShowWindow(fenster.ansicht, SW_SHOW);
    UpdateWindow(fenster.rahmen);
    befehlszeileladen();

    MSG msg{};
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    KillTimer(fenster.ansicht, zeitgeber);
    herunterfahren();
    return static_cast<int>(msg.wParam);
}
