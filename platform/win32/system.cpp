/*
 * Carries out the program's system requests with Win32 calls: cursors, message boxes, screen
 * measures, program path and arguments, scroll bars and repaints. Window ids become HWNDs through
 * fensterhandle, and texts pass through breit on the way in and schmal on the way out. The class
 * holds no data of its own; what lasts between calls is the pair of drawn cursors in mauszeiger.
 * Queries that can fail return an empty result, null or false rather than throwing.
 */
#include "platform/win32/system.h"

#include <windows.h>

#include <algorithm>
#include <shellapi.h>

#include "platform/win32/gdi.h"
#include "platform/win32/gdiflaeche.h"
#include "platform/win32/text.h"

void twin32system::piepen() {
    MessageBeep(0);
}

namespace {

// A 32 x 32 cursor drawn from rows of text: 'x' black, '.' white, else
// transparent; hot spot in the middle.
HCURSOR gezeichneterzeiger(bool mitquadrat) {
    // Each mask has one bit per pixel: 32 rows of 4 bytes make 128. AND 1 with XOR 0 leaves the
    // screen as it is, so this start is fully transparent.
    BYTE und[128], exklusiv[128];
    for (int i = 0; i < 128; ++i) {
        und[i] = 0xff;
        exklusiv[i] = 0;
    }
    // Clearing the AND bit makes the pixel opaque; the XOR bit then picks white, or black when
    // left at 0. The leftmost pixel is the highest bit: (10, 16) is byte 16 * 4 + 1 = 65, mask
    // 0x80 >> 2 = 0x20.
    auto punkt = [&](int x, int y, bool schwarz) {
        const int i = y * 4 + x / 8;
        const BYTE bit = static_cast<BYTE>(0x80 >> (x % 8));
        und[i] = static_cast<BYTE>(und[i] & ~bit);
        if (!schwarz) {
            exklusiv[i] = static_cast<BYTE>(exklusiv[i] | bit);
        }
    };
    for (int k = 4; k <= 28; ++k) {
        // The centre pixel stays transparent so that the spot under the hot spot remains visible.
        if (k != 16) {
            punkt(k, 16, true);
            punkt(16, k, true);
        }
    }
    if (mitquadrat) {
        for (int k = 10; k <= 22; ++k) {
            punkt(k, 10, true);
            punkt(k, 22, true);
            punkt(10, k, true);
            punkt(22, k, true);
        }
    }
    return CreateCursor(GetModuleHandleW(nullptr), 16, 16, 32, 32, und, exklusiv);
}

}  // namespace

void twin32system::mauszeiger(tmauszeiger art) {
    // Both cursors are made once, on the first call, and kept for the life of the process. They
    // must not be destroyed while one may still be showing.
    static const HCURSOR fangzeiger = gezeichneterzeiger(true);
    static const HCURSOR zeichenzeiger = gezeichneterzeiger(false);
    switch (art) {
    case tmauszeiger::pfeil: SetCursor(LoadCursorW(nullptr, IDC_ARROW)); break;
    case tmauszeiger::sanduhr: SetCursor(LoadCursorW(nullptr, IDC_WAIT)); break;
    case tmauszeiger::kreuz: SetCursor(LoadCursorW(nullptr, IDC_CROSS)); break;
    case tmauszeiger::lupeplus: SetCursor(LoadCursorW(GetModuleHandleW(nullptr), L"MEINLUPENPLUSCURSOR2")); break;
    case tmauszeiger::lupeminus: SetCursor(LoadCursorW(GetModuleHandleW(nullptr), L"MEINLUPENMINUSCURSOR2")); break;
    case tmauszeiger::vierwege: SetCursor(LoadCursorW(nullptr, IDC_SIZEALL)); break;
    case tmauszeiger::waagerecht: SetCursor(LoadCursorW(nullptr, IDC_SIZEWE)); break;
    case tmauszeiger::senkrecht: SetCursor(LoadCursorW(nullptr, IDC_SIZENS)); break;
    case tmauszeiger::nordostsuedwest: SetCursor(LoadCursorW(nullptr, IDC_SIZENESW)); break;
    case tmauszeiger::nordwestsuedost: SetCursor(LoadCursorW(nullptr, IDC_SIZENWSE)); break;
    case tmauszeiger::fangen: SetCursor(fangzeiger); break;
    case tmauszeiger::zeichnen: SetCursor(zeichenzeiger); break;
    }
}

void twin32system::einfachemeldung(std::string_view titel, std::string_view text) {
    MessageBoxW(nullptr, breit(text).c_str(), breit(titel).c_str(), MB_OK | MB_TASKMODAL);
}

namespace {

// The window's context, held by the first base so that it is released
// after the surface has undone its selections.
struct rfensterdcbesitz {
    explicit rfensterdcbesitz(HWND w) noexcept : dc(w) {}
    tfensterdc dc;
};

// The order of the bases matters: the context must exist before dc.hdc() is passed to tgdiflaeche.
// Swapping them would read an unconstructed member.
class tfensterflaeche : private rfensterdcbesitz, public tgdiflaeche {
public:
    explicit tfensterflaeche(HWND w) noexcept : rfensterdcbesitz(w), tgdiflaeche(dc.hdc()) {}
};

}  // namespace

std::unique_ptr<tzeichenflaeche> twin32system::fensterflaeche(tfensterid fenster) {
    HWND w = fensterhandle(fenster);
    auto f = std::make_unique<tfensterflaeche>(w);
    // Without a context there is nothing to draw on, so callers must expect null.
    if (f->hdc() == nullptr) {
        return nullptr;
    }
    return f;
}

tantwort twin32system::janeinabbruch(tfensterid besitzer, std::string_view titel, std::string_view text) {
    // '|' separates lines in the text. Trailing ones are dropped first, so that "a|b||" becomes
    // two lines without blank ones below.
    std::string zeilen(text);
    while (!zeilen.empty() && zeilen.back() == '|') {
        zeilen.pop_back();
    }
    std::replace(zeilen.begin(), zeilen.end(), '|', '\n');
    const int a = MessageBoxW(fensterhandle(besitzer), breit(zeilen).c_str(),
                              breit(titel).c_str(), MB_YESNOCANCEL | MB_ICONQUESTION);
    // Anything but yes or no counts as cancel, including the 0 that MessageBoxW returns when it
    // fails.
    return a == IDYES ? tantwort::ja : a == IDNO ? tantwort::nein : tantwort::abbruch;
}

void twin32system::beenden(int code) {
    // The stack is not unwound, so destructors of objects in the calling functions do not run;
    // whatever they would save or release must be done before.
    ExitProcess(static_cast<UINT>(code));
}

rbildschirm twin32system::bildschirm() {
    rbildschirm b;
    b.vollbreite = GetSystemMetrics(SM_CXFULLSCREEN);
    b.vollhoehe = GetSystemMetrics(SM_CYFULLSCREEN);
    // The full-screen metrics describe the client area of a maximized window. Taking off borders,
    // scroll bars and the menu leaves what a window inside it can use.
    b.breite = b.vollbreite - 2 * GetSystemMetrics(SM_CXBORDER) - GetSystemMetrics(SM_CXVSCROLL);
    b.hoehe = b.vollhoehe - 2 * GetSystemMetrics(SM_CYBORDER) - GetSystemMetrics(SM_CYMENU) -
              GetSystemMetrics(SM_CYHSCROLL);
    return b;
}

void twin32system::dialogbasiseinheiten(int& breite, int& hoehe) {
    // One value carries both units: width in the low word, height in the high word.
    const LONG e = GetDialogBaseUnits();
    breite = LOWORD(e);
    hoehe = HIWORD(e);
}

bool twin32system::altesnt() {
    // Windows NT 3.x is gone; every system this program runs on has a
    // major version above 3.
    return false;
}

std::string twin32system::programmdatei() {
    std::wstring puffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, puffer.data(), static_cast<DWORD>(puffer.size()));
        // A path that does not fit returns the buffer size itself, so n equal to the size means
        // cut off: 260 leads to a second try with 520. A failed call returns 0 and gives an empty
        // string.
        if (n < puffer.size()) {
            puffer.resize(n);
            return schmal(puffer);
        }
        puffer.resize(puffer.size() * 2);
    }
}

std::vector<std::string> twin32system::befehlszeile() {
    std::vector<std::string> p;
    int n = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &n);
    if (argv == nullptr) {
        return p;
    }
    // Entry 0 is the program itself and is left out. The array and its strings are one allocation,
    // hence the single LocalFree.
    for (int i = 1; i < n; ++i) {
        p.push_back(schmal(argv[i]));
    }
    LocalFree(argv);
    return p;
}

rrechteck twin32system::clientrechteck(tfensterid fenster) {
    RECT r{};
    if (!GetClientRect(fensterhandle(fenster), &r)) {
        return {};
    }
    return {r.left, r.top, r.right, r.bottom};
}

bool twin32system::zeigerposition(tfensterid fenster, int& x, int& y) {
    // x and y are written only when both calls succeed; on false the caller's values are
    // untouched.
    POINT p{};
    if (!GetCursorPos(&p) || !ScreenToClient(fensterhandle(fenster), &p)) {
        return false;
    }
    x = p.x;
    y = p.y;
    return true;
}

namespace {

// Every paint sets the bars: each one is drawn anew only when it changes.
void rollbalken(HWND w, int balken, int pos, int bereich) {
    SCROLLINFO alt{};
    alt.cbSize = sizeof alt;
    alt.fMask = SIF_RANGE | SIF_POS;
    if (GetScrollInfo(w, balken, &alt) && alt.nMin == 0 && alt.nMax == bereich && alt.nPos == pos) {
        return;
    }
    // The range goes first, so that the new position is measured against the new limits. A range
    // of 0 to 0 hides the bar.
    SetScrollRange(w, balken, 0, bereich, TRUE);
    SetScrollPos(w, balken, pos, TRUE);
}

}  // namespace

void twin32system::rollbalkensetzen(tfensterid fenster, int hpos, int hbereich, int vpos, int vbereich) {
    const HWND w = fensterhandle(fenster);
    rollbalken(w, SB_HORZ, hpos, hbereich);
    rollbalken(w, SB_VERT, vpos, vbereich);
}

void twin32system::neuzeichnen(tfensterid fenster, bool hintergrundloeschen) {
    // Only marks the whole client area as invalid; the painting follows later with WM_PAINT.
    InvalidateRect(fensterhandle(fenster), nullptr, hintergrundloeschen ? TRUE : FALSE);
}

void twin32system::titelsetzen(tfensterid fenster, std::string_view text) {
    SetWindowTextW(fensterhandle(fenster), breit(text).c_str());
}
