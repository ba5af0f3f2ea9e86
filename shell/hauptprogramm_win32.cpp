/*
 * Runs the program's Win32 frame: registers the window classes, creates the frame, starts the
 * plotting layer and the icon bars, then pumps messages until WM_QUIT. The shared fenster record
 * holds the frame, its view and the next clipboard viewer for the window procedure, the shell
 * services and the start-up code alike. WM_CREATE is handled inside CreateWindowExW and builds the
 * bars and the view, so start-up can use them once that call returns. Commands, keys and wheel
 * turns reaching the frame are passed on to the view. Closing asks first; WM_DESTROY then posts
 * the quit that ends the loop.
 */
#include "shell/hauptprogramm.h"

#include <windows.h>

#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/programm.h"
#include "base/schrift.h"
#include "base/zielwahl.h"
#include "base/zuletzt_win32.h"
#include "drawing/editor/zeichnung.h"
#include "graphics/plot.h"
#include "platform/win32/gdi.h"
#include "platform/win32/gdiflaeche.h"
#include "platform/win32/system.h"
#include "results/plan.h"
#include "results/projekt.h"
#include "shell/ansicht_win32.h"
#include "shell/fensterteile.h"
#include "shell/ikonen.h"
#include "shell/info.h"
#include "shell/plattform_win32.h"
#include "shell/routing.h"
#include "shell/start.h"
#include "shell/wasistneu.h"
#include "shell/zustand.h"

namespace {

constexpr wchar_t rahmenklasse[] = L"Kruv";
// SetTimer and KillTimer must name the same id and the same window to mean the same timer.
constexpr UINT_PTR zeitgeber = 14;

struct rfenster {
    HWND rahmen = nullptr;
    HWND ansicht = nullptr;
    HWND naechsterbetrachter = nullptr;      // the next window of the clipboard-viewer chain
    // True between joining and leaving the chain, so a second leave does nothing.
    bool imbetrachter = false;
};
rfenster fenster;

// The clipboard viewer: the frame is a member of the chain while it lives.
void betrachterbeitreten(HWND w) {
    // SetClipboardViewer returns the window that headed the chain before. It is null when there
    // was none, so the sends in betrachterkette test it first.
    fenster.naechsterbetrachter = SetClipboardViewer(w);
    fenster.imbetrachter = true;
}

// Reached from beendenfenster and again from WM_DESTROY; the flag lets the first call unlink the
// frame and turns a later one into a no-op.
void betrachterverlassen() {
    if (fenster.imbetrachter && fenster.rahmen) {
        ChangeClipboardChain(fenster.rahmen, fenster.naechsterbetrachter);
    }
    fenster.imbetrachter = false;
}

// Keeps the frame's link in the chain right and hands the messages on. With the chain frame, B, C:
// if B leaves, wp is B and lp is C, so C becomes the next window; if C leaves, wp is not the next
// window and the message goes on to B, which relinks itself.
void betrachterkette(UINT m, WPARAM wp, LPARAM lp) {
    if (m == WM_CHANGECBCHAIN) {
        if (reinterpret_cast<HWND>(wp) == fenster.naechsterbetrachter) {
            fenster.naechsterbetrachter = reinterpret_cast<HWND>(lp);
        } else if (fenster.naechsterbetrachter) {
            SendMessageW(fenster.naechsterbetrachter, m, wp, lp);
        }
        return;
    }
    // The clipboard changed: the active drawing's paste button follows it.
    if (tDrwletKlemmbrett* k = zeichnungsklemmbrett()) {
        k->aendereitems();
    }
    // Each viewer must pass the message on itself; without this send the windows behind the frame
    // would no longer hear of clipboard changes.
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

// What the shell asks of the frame and its view.
struct twin32fensterumgebung final : tfensterumgebung {
    void beenden() override { beendenfenster(); }
    // The leading :: reaches the free function above; without it the member would call itself
    // without end.
    void mausfangen(bool an) override { ::mausfangen(an); }
    void einfachebox(std::string_view titel, std::string_view text, tboxsymbol symbol) override {
        systembox(titel, text, symbol);
    }
    void ansichtdirekt(const std::function<void()>& zeichnen) override {
        if (!fenster.ansicht) {
            return;
        }
        const tfensterdc dc(fenster.ansicht);
        if (!dc.hdc()) {
            return;
        }
        {
            // The surface and the target end with this inner block, before gdifreigeben runs,
            // while the device context dc outlives both.
            tgdiflaeche flaeche(dc.hdc());
            tzielwahl ziel(&flaeche);
            zeichnen();
        }
        gdifreigeben();
    }
};
twin32fensterumgebung fensterumgebungwin32;

LRESULT rahmenerzeugen(HWND w) {
    // Stored already here, as CreateWindowExW has not returned yet. If creation fails below,
    // WM_DESTROY still needs the handle to leave the clipboard chain.
    fenster.rahmen = w;
    geraetezustand.hauptfenster = fensterid(w);
    zwischenablagefuerrahmen(fensterid(w));
    betrachterbeitreten(w);
    programminfo.programmname = "QOR-KRUV";
    diensteanschliessen(fensterumgebungwin32);
    auto& t = fensterteile;
    t.ikonenleiste = std::make_unique<tsmarty>(programminfo.programmname, fensterid(w), 3);
    t.ikonenleiste3d = std::make_unique<tsmart2>("3D", fensterid(w), 2);
    // The globals are plain pointers; fensterteile owns the bars, so the pointers hold no longer
    // than its objects do.
    ikonenleiste = t.ikonenleiste.get();
    ikonenleiste3d = t.ikonenleiste3d.get();
    t.bildkoordinaten = std::make_unique<tbildkord>(programminfo.programmname, false, "");
    t.statuszeile = std::make_unique<tstatusbar>(fensterid(w), 4, "Kruv");
    t.statuszeile->setzebreite(1, 150);
    t.statuszeile->setzebreite(4, 60);
    statuszeile = t.statuszeile.get();
    t.statuszeile->init();
    fenster.ansicht = ansichterzeugen(w);
    geraetezustand.ansichtfenster = fensterid(fenster.ansicht);
    if (fenster.ansicht) {
        wasistneu = std::make_unique<twasistneu>(programminfo.programmname, "1");
        wasistneufuellen(*wasistneu);
        rollbalkensetzen(geraetezustand.ansichtfenster, 0, 1000, 1000, 1000);
    }
    // On -1 the system destroys the frame and CreateWindowExW returns null, whereupon
    // hauptprogramm ends with exit code 1.
    return fenster.ansicht ? 0 : -1;
}

// A case that returns has dealt with the message itself, while one that breaks lets DefWindowProcW
// see it as well. The view is null until rahmenerzeugen has made it, hence the tests before the
// sends.
LRESULT rahmennachricht(HWND w, UINT m, WPARAM wp, LPARAM lp) {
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
    // Alt+Backspace comes as a system key; the view gets it as a plain WM_KEYDOWN. Other system
    // keys go to DefWindowProcW alone, which keeps Alt menus and Alt+F4 working.
    case WM_SYSKEYDOWN:
        if (wp == VK_BACK && fenster.ansicht) {
            SendMessageW(fenster.ansicht, WM_KEYDOWN, wp, lp);
        }
        break;
    case WM_LBUTTONDBLCLK:
        // While the flip-book runs, a double click just stops it; the view is not told of that
        // click.
        if (programmzustand.daumenkinolaeuft) {
            programmzustand.daumenkinolaeuft = false;
        } else if (fenster.ansicht) {
            SendMessageW(fenster.ansicht, m, wp, lp);
        }
        break;
    case WM_MOUSEWHEEL:
        if (projekt.keinedaten) {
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
        // The flip-book is stopped before the question, and it stays stopped when the user answers
        // no. Returning 0 afterwards matters: DefWindowProcW would destroy the window regardless
        // of the answer.
        programmzustand.daumenkinolaeuft = false;
        if (beendenfragen()) {
            DestroyWindow(w);
        }
        return 0;
    case WM_QUERYENDSESSION:
        // Returning 0 here tells Windows that the session must not end, so a "no" in the quit
        // question holds up the logoff.
        if (!beendenfragen()) {
            return 0;
        }
        DestroyWindow(w);
        break;
    case WM_DESTROY:
        // The frame's handle is still valid at this point, which unlinking it from the clipboard
        // chain requires.
        betrachterverlassen();
        zwischenablagefuerrahmen(tfensterid{});
        geraetefreigeben();
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(w, m, wp, lp);
}

// Entry point for user32. It is noexcept, so an exception must be caught here or the program would
// be terminated.
LRESULT CALLBACK rahmenfensterproc(HWND w, UINT m, WPARAM wp, LPARAM lp) noexcept {
    try {
        return rahmennachricht(w, m, wp, lp);
    } catch (...) {
        // Nothing crosses user32; a creation that threw fails.
        return m == WM_CREATE ? -1 : 0;
    }
}

bool klassenregistrieren(HINSTANCE inst) {
    WNDCLASSW k{};
    // Without CS_DBLCLKS the frame would never receive WM_LBUTTONDBLCLK, and a double click could
    // not stop the flip-book.
    k.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
    k.lpfnWndProc = rahmenfensterproc;
    k.hInstance = inst;
    k.hIcon = LoadIconW(inst, L"KRUVIKON");
    k.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    k.lpszClassName = rahmenklasse;
    // The view's class is registered only after the frame's succeeded; failure of either ends the
    // program with 1.
    return RegisterClassW(&k) != 0 && ansichtklasseregistrieren(inst);
}

// The plotting layer on the view's device context, and the symbol font.
void plotschichtstarten() {
    const tfensterdc dc(fenster.ansicht);
    // Without a device context grinit is skipped and start-up carries on.
    if (!dc.hdc()) {
        return;
    }
    tgdiflaeche flaeche(dc.hdc());
    tzielwahl ziel(&flaeche);
    grinit(plan.planausgabename, 0, true, plan.bezugshoehe, plan.blattfaktor);
    setzewindowszeichensatz(2, "Symbol");
}

}  // namespace

int hauptprogramm() {
    win32plattforminstallieren();
    const HINSTANCE inst = GetModuleHandleW(nullptr);
    if (!klassenregistrieren(inst)) {
        return 1;
    }
    // WM_CREATE runs within this call, so fenster.ansicht is set when a handle comes back.
    fenster.rahmen = CreateWindowExW(0, rahmenklasse, rahmenklasse, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                                     CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                                     inst, nullptr);
    if (!fenster.rahmen) {
        return 1;
    }
    geraetezustand.hauptfenster = fensterid(fenster.rahmen);
    startzustand();
    // The name is fetched early but loaded last, after the bars, objects and menu exist and the
    // windows are shown.
    const std::string datei = befehlszeilendatei();
    plotschichtstarten();
    ikonenbelegen();
    ikonen3dbelegen();
    // Ticks every 100 ms at the view; SetTimer returns 0 on failure, which leaves zeitgeberaktiv
    // false.
    programmzustand.zeitgeberaktiv = SetTimer(fenster.ansicht, zeitgeber, 100, nullptr) != 0;
    objekteanlegen();
    startmenueaufbauen();
    ShowWindow(fenster.rahmen, SW_SHOWMAXIMIZED);
    ShowWindow(fenster.ansicht, SW_SHOW);
    UpdateWindow(fenster.rahmen);
    befehlszeileladen(datei);

    MSG msg{};
    // GetMessageW gives 0 for WM_QUIT and -1 on an error; testing for > 0 ends the loop on both.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    KillTimer(fenster.ansicht, zeitgeber);
    herunterfahren();
    // WM_QUIT carries the value given to PostQuitMessage, which is 0 for the calls above.
    return static_cast<int>(msg.wParam);
}
