/*
 * Starts the program under test, looks for its windows by process id and window class, and works
 * them from outside with window messages, synthesized keys and cursor moves. What came of it is
 * read back as window texts, exit code or a copy of the screen, which the picture helpers then
 * compare, measure or save. Waiting is done by polling: a helper looks, sleeps briefly and looks
 * again until its milliseconds are used up. A scenario first needs a successful call of rahmen(),
 * because ansicht() and dateioeffnen() build on the frame handle it remembers. Keys and cursor
 * belong to the whole desktop, so the frame has to be in front before keys are pressed.
 */
#include "tests/e2e/treiber_win32.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

// The program is expected beside the running test: C:\t\test.exe gives C:\t\kruv.exe. Without a
// separator, npos + 1 wraps to 0 and the bare file name is left.
std::wstring programmpfad() {
    wchar_t puffer[MAX_PATH];
    const DWORD n = GetModuleFileNameW(nullptr, puffer, MAX_PATH);
    std::wstring p(puffer, n);
    return p.substr(0, p.find_last_of(L"\\/") + 1) + L"kruv.exe";
}

std::string utf8(const std::wstring& w) {
    // A length of 0 makes the conversion call fail, so empty text is answered here. breitertext
    // does the same.
    if (w.empty()) {
        return {};
    }
    // The first call only measures, the second fills. As the length is passed explicitly, no
    // terminator is counted and s gets exactly the converted bytes.
    const int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr);
    std::string s(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), s.data(), n, nullptr, nullptr);
    return s;
}

std::wstring breitertext(const std::string& s) {
    if (s.empty()) {
        return {};
    }
    const int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
    std::wstring w(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), w.data(), n);
    return w;
}

// WM_GETTEXT reaches controls of another process too, where
// GetWindowText gives only the caption stored at creation.
std::wstring fenstertext(HWND w) {
    // Zeroed, so that a window which does not answer within the 5 seconds gives an empty text.
    // Longer texts are cut to 511 characters.
    wchar_t puffer[512] = {};
    DWORD_PTR n = 0;
    SendMessageTimeoutW(w, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(puffer), SMTO_NORMAL, 5000, &n);
    return puffer;
}

std::string tempordner() {
    wchar_t puffer[MAX_PATH];
    // The path comes with its trailing backslash, so a file name can be appended directly.
    const DWORD n = GetTempPathW(MAX_PATH, puffer);
    return utf8(std::wstring(puffer, n));
}

tprogramm::tprogramm(const std::wstring& parameter) {
    // The quotes keep a path with blanks together, since CreateProcessW gets no separate
    // application name and takes the program from this line. It may also write into the buffer,
    // hence a string of our own and not a constant.
    std::wstring befehl = L"\"" + programmpfad() + L"\"";
    if (!parameter.empty()) {
        befehl += L" " + parameter;
    }
    STARTUPINFOW si{};
    si.cb = sizeof si;
    if (!CreateProcessW(nullptr, befehl.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi_)) {
        // With cleared handles laeuft() tells false and the destructor has nothing to close.
        pi_ = {};
    }
}

tprogramm::~tprogramm() {
    if (pi_.hProcess) {
        // A program still running is ended here, so that a failed test leaves no window behind for
        // the next one. The wait lets it really be gone before the handles are closed.
        if (WaitForSingleObject(pi_.hProcess, 0) != WAIT_OBJECT_0) {
            TerminateProcess(pi_.hProcess, 99);
            WaitForSingleObject(pi_.hProcess, 5000);
        }
        CloseHandle(pi_.hThread);
        CloseHandle(pi_.hProcess);
    }
}

// The -1 also stands for a program that never started. An exit code of 0xFFFFFFFF looks the same,
// because long has 32 bits on Windows.
long tprogramm::warteende(int millisekunden) {
    if (!pi_.hProcess || WaitForSingleObject(pi_.hProcess, static_cast<DWORD>(millisekunden)) != WAIT_OBJECT_0) {
        return -1;
    }
    DWORD code = 0;
    GetExitCodeProcess(pi_.hProcess, &code);
    return static_cast<long>(code);
}

namespace {

// What obenfinden looks for and where it puts its find. A null klasse admits every class, an empty
// titel every caption.
struct rsuche {
    DWORD pid = 0;
    const wchar_t* klasse = nullptr;
    std::wstring titel;
    HWND gefunden = nullptr;
};

// Called by EnumWindows for one top-level window after another: TRUE goes on, FALSE stops at the
// first match. The caption is tested last because fenstertext may wait up to 5 seconds for a
// window that hangs.
BOOL CALLBACK obenfinden(HWND w, LPARAM lp) {
    auto& s = *reinterpret_cast<rsuche*>(lp);
    DWORD p = 0;
    GetWindowThreadProcessId(w, &p);
    if (p != s.pid || !IsWindowVisible(w)) {
        return TRUE;
    }
    wchar_t klasse[64] = {};
    GetClassNameW(w, klasse, 64);
    if (s.klasse && wcscmp(klasse, s.klasse) != 0) {
        return TRUE;
    }
    if (!s.titel.empty() && fenstertext(w).find(s.titel) == std::wstring::npos) {
        return TRUE;
    }
    s.gefunden = w;
    return FALSE;
}

// Looks at least once, even with 0 milliseconds; 250 gives three looks, at 0, 100 and 200. Only
// the sleeps are counted, so slow windows can make the real wait longer.
HWND suchen(DWORD pid, const wchar_t* klasse, const std::wstring& titel, int millisekunden) {
    for (int t = 0; t <= millisekunden; t += 100) {
        rsuche s{pid, klasse, titel, nullptr};
        EnumWindows(obenfinden, reinterpret_cast<LPARAM>(&s));
        if (s.gefunden) {
            return s.gefunden;
        }
        Sleep(100);
    }
    return nullptr;
}

// Brings captions and search texts to one form: "&Alles klar" becomes "Allesklar".
std::wstring ohnezeichen(std::wstring t) {
    std::wstring r;
    for (wchar_t c : t) {
        if (c != L'&' && c != L' ') {
            r += c;
        }
    }
    return r;
}

struct rknopfsuche {
    std::wstring text;
    HWND gefunden = nullptr;
};

BOOL CALLBACK knopffinden(HWND w, LPARAM lp) {
    auto& s = *reinterpret_cast<rknopfsuche*>(lp);
    wchar_t klasse[64] = {};
    GetClassNameW(w, klasse, 64);
    // rfind from position 0 tests only the beginning, so "OK" also finds "OK (F2)". Upper and
    // lower case count in the text, though not in the class name. Check boxes and group boxes are
    // of class Button too, and the first match in window order wins.
    if (_wcsicmp(klasse, L"Button") == 0 && ohnezeichen(fenstertext(w)).rfind(s.text, 0) == 0) {
        s.gefunden = w;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK textesammeln(HWND w, LPARAM lp) {
    auto& s = *reinterpret_cast<std::wstring*>(lp);
    s += fenstertext(w) + L"\n";
    return TRUE;
}

}  // namespace

HWND tprogramm::rahmen(int millisekunden) {
    // Only a successful search is remembered. Later calls return the same handle at once, whatever
    // their timeout.
    if (!rahmen_) {
        rahmen_ = suchen(pi_.dwProcessId, L"Kruv", L"", millisekunden);
    }
    return rahmen_;
}

// Needs an earlier rahmen() that found the frame, else null. Only direct children of the frame are
// searched, and there is no waiting.
HWND tprogramm::ansicht() { return rahmen_ ? FindWindowExW(rahmen_, nullptr, L"AKRUV", nullptr) : nullptr; }

HWND tprogramm::dialog(const std::wstring& titel, int millisekunden) {
    // #32770 is the system's class for dialogs, message boxes included. With an empty titel the
    // first visible one of the process is taken, so an older dialog should be gone before the next
    // is asked for.
    return suchen(pi_.dwProcessId, L"#32770", titel, millisekunden);
}

bool tprogramm::dialogweg(HWND dialog, int millisekunden) {
    for (int t = 0; t <= millisekunden; t += 100) {
        // A hidden dialog counts as gone, even if its window still exists.
        if (!IsWindow(dialog) || !IsWindowVisible(dialog)) {
            return true;
        }
        Sleep(100);
    }
    return false;
}

bool knopfdruecken(HWND dialog, const std::wstring& text) {
    rknopfsuche s{ohnezeichen(text), nullptr};
    EnumChildWindows(dialog, knopffinden, reinterpret_cast<LPARAM>(&s));
    if (!s.gefunden) {
        return false;
    }
    // Posted, not sent: the command may open a further dialog, and a sent message would not return
    // until that one is closed. Id and handle are filled in as the button itself would in its
    // notification.
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(s.gefunden), BN_CLICKED),
                 reinterpret_cast<LPARAM>(s.gefunden));
    return true;
}

bool kreuzsetzen(HWND dialog, const std::wstring& text, bool an) {
    struct rsuche {
        std::wstring text;
        HWND gefunden = nullptr;
    } s{text, nullptr};
    EnumChildWindows(
        dialog,
        [](HWND w, LPARAM lp) -> BOOL {
            auto& such = *reinterpret_cast<rsuche*>(lp);
            std::wstring t = fenstertext(w);
            // Text of blanks only gives npos here, which erases all of it. The comparison that
            // follows is exact, so unlike in knopfdruecken an '&' in the caption counts.
            t.erase(0, t.find_first_not_of(L' '));
            if (t == such.text) {
                such.gefunden = w;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&s));
    if (!s.gefunden) {
        return false;
    }
    // BM_SETCHECK changes the mark but notifies nobody, hence the BN_CLICKED after it. The mark is
    // sent and so is in place before the dialog handles the posted click.
    SendMessageW(s.gefunden, BM_SETCHECK, an ? BST_CHECKED : BST_UNCHECKED, 0);
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(s.gefunden), BN_CLICKED),
                 reinterpret_cast<LPARAM>(s.gefunden));
    return true;
}

// The empty rectangle excludes nothing, since no x is both >= 0 and < 0.
rkasten unterschied(const rbild& a, const rbild& b) { return unterschied(a, b, RECT{}); }

// Compares only the area both pictures share, so a difference in size alone is not reported. The
// box includes its last column and row: its width is rechts - links + 1. Equal pictures leave
// anzahl at 0 and the box inside out (links 1 << 30, rechts -1), so test anzahl first.
rkasten unterschied(const rbild& a, const rbild& b, const RECT& ausser) {
    rkasten k;
    for (int y = 0; y < std::min(a.hoehe, b.hoehe); ++y) {
        for (int x = 0; x < std::min(a.breite, b.breite); ++x) {
            if (x >= ausser.left && x < ausser.right && y >= ausser.top && y < ausser.bottom) {
                continue;
            }
            if (a.at(x, y) != b.at(x, y)) {
                ++k.anzahl;
                k.links = std::min(k.links, x);
                k.rechts = std::max(k.rechts, x);
                k.oben = std::min(k.oben, y);
                k.unten = std::max(k.unten, y);
            }
        }
    }
    return k;
}

RECT bereichin(HWND bild, HWND fenster) {
    RECT r{};
    if (!fenster || !GetWindowRect(fenster, &r)) {
        return RECT{};
    }
    // The rectangle is handed over as two points, its corners, and changed from screen to client
    // coordinates of bild. The result fits the ausser of unterschied, where an empty rectangle
    // leaves nothing out.
    MapWindowPoints(HWND_DESKTOP, bild, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

HWND werkzeugfenster(const tprogramm& p, int millisekunden) {
    struct rsuche {
        DWORD pid;
        HWND gefunden;
    };
    for (int t = 0; t <= millisekunden; t += 100) {
        rsuche s{p.pid(), nullptr};
        EnumWindows(
            [](HWND w, LPARAM lp) -> BOOL {
                auto* such = reinterpret_cast<rsuche*>(lp);
                wchar_t klasse[128] = {};
                GetClassNameW(w, klasse, 128);
                DWORD pid = 0;
                GetWindowThreadProcessId(w, &pid);
                // The class is compared by its beginning only, so whatever follows the prefix does
                // not matter.
                if (pid == such->pid && IsWindowVisible(w) && std::wstring(klasse).starts_with(L"DRWLETCLASS")) {
                    such->gefunden = w;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&s));
        if (s.gefunden) {
            return s.gefunden;
        }
        Sleep(100);
    }
    return nullptr;
}

bool linieziehen(HWND rahmen, HWND ansicht, int millisekunden, int x1, int x2, int y) {
    // Shift is held as a real key as well as named in the flags of each message below. On false it
    // may already be down, so tastenloslassen is due in either case.
    if (!vordergrund(rahmen, millisekunden) || !tastenhalten({VK_SHIFT}, millisekunden)) {
        return false;
    }
    PostMessageW(ansicht, WM_MOUSEMOVE, MK_SHIFT, MAKELPARAM(x1, y));
    PostMessageW(ansicht, WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(x1, y));
    // A move halfway, so the view sees a drag and not a jump: from 100 to 300 it passes 200. True
    // means only that the messages are queued; the drawing comes later, and ruhigesbild can wait
    // for it.
    PostMessageW(ansicht, WM_MOUSEMOVE, MK_LBUTTON | MK_SHIFT, MAKELPARAM((x1 + x2) / 2, y));
    PostMessageW(ansicht, WM_MOUSEMOVE, MK_LBUTTON | MK_SHIFT, MAKELPARAM(x2, y));
    PostMessageW(ansicht, WM_LBUTTONUP, MK_SHIFT, MAKELPARAM(x2, y));
    return true;
}

bool beenden(tprogramm& p, HWND rahmen, int millisekunden) {
    PostMessageW(rahmen, WM_COMMAND, 114, 0);
    HWND frage = p.dialog(L"", millisekunden);
    // The exit question answers in the program's language.
    return frage && (knopfdruecken(frage, L"ja") || knopfdruecken(frage, L"Yes")) &&
           p.warteende(millisekunden) == 0;
}

bool funktionslegendeausblenden(tprogramm& p, HWND rahmen, int befehl, int millisekunden) {
    PostMessageW(rahmen, WM_COMMAND, befehl, 0);
    HWND dlg = p.dialog(L"Funktion ", millisekunden);
    // The order matters: the box's click is posted before that of OK, so the dialog handles the
    // unticking first.
    return dlg && kreuzsetzen(dlg, L"Legende eintragen", false) && knopfdruecken(dlg, L"OK") &&
           p.dialogweg(dlg, millisekunden);
}

std::wstring dialogtexte(HWND dialog) {
    std::wstring s;
    EnumChildWindows(dialog, textesammeln, reinterpret_cast<LPARAM>(&s));
    return s;
}

bool wartetitel(HWND rahmen, const std::wstring& titel, int millisekunden) {
    for (int t = 0; t <= millisekunden; t += 100) {
        if (fenstertext(rahmen) == titel) {
            return true;
        }
        Sleep(100);
    }
    return false;
}

bool vordergrund(HWND rahmen, int millisekunden) {
    for (int t = 0; t <= millisekunden; t += 100) {
        // Asked anew in each round, since the system may refuse the change or carry it out late.
        SetForegroundWindow(rahmen);
        if (GetForegroundWindow() == rahmen) {
            // The focus events come from the X server after the change; two
            // round trips through the frame's queue let them be handled.
            for (int i = 0; i < 2; ++i) {
                Sleep(200);
                DWORD_PTR r = 0;
                SendMessageTimeoutW(rahmen, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &r);
            }
            // The frame may have lost the front again during the round trips. That ends in false
            // without another attempt.
            return GetForegroundWindow() == rahmen;
        }
        Sleep(100);
    }
    return false;
}

namespace {

// Goes into the system's input, not to a given window: whichever window has the focus gets the
// key. los true lets it go.
void taste(WORD vk, bool los) {
    INPUT e{};
    e.type = INPUT_KEYBOARD;
    e.ki.wVk = vk;
    e.ki.dwFlags = los ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &e, sizeof(INPUT));
}

// The high bit tells whether the key is down now. The low bit, a press since some earlier query,
// is masked out.
bool unten(WORD vk) { return (GetAsyncKeyState(vk) & 0x8000) != 0; }

}  // namespace

// Each try takes 300 ms, so 1000 allows four per key, at 0, 300, 600 and 900. A key already down
// is not pressed again. On false the keys pressed so far stay down, and the caller has to release
// them with tastenloslassen.
bool tastenhalten(std::initializer_list<WORD> tasten, int millisekunden) {
    for (WORD vk : tasten) {
        bool gehalten = false;
        for (int t = 0; t <= millisekunden && !gehalten; t += 300) {
            if (!unten(vk)) {
                taste(vk, false);
            }
            // Still down a moment later: no late focus event let it go.
            Sleep(300);
            gehalten = unten(vk);
        }
        if (!gehalten) {
            return false;
        }
    }
    return true;
}

void tastenloslassen(std::initializer_list<WORD> tasten) {
    for (auto i = tasten.end(); i != tasten.begin();) {
        // Decremented before use, because end() lies behind the last key.
        taste(*--i, true);
    }
}

// The move is repeated every 50 ms until the position read back matches exactly. A place the
// cursor cannot reach therefore ends in false.
bool cursorsetzen(POINT ort, int millisekunden) {
    for (int t = 0; t <= millisekunden; t += 50) {
        SetCursorPos(ort.x, ort.y);
        Sleep(50);
        POINT p{};
        GetCursorPos(&p);
        if (p.x == ort.x && p.y == ort.y) {
            return true;
        }
    }
    return false;
}

bool rbild::dunkel(int x, int y) const {
    const std::uint32_t p = at(x, y);
    const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    // White sums to 765. A grey of 200 per channel gives 600 and still counts as background, 199
    // gives 597 and is dark. Strong colours are dark too: pure yellow has 510.
    return r + g + b < 600;
}

// Copies from the screen and not from the window, so anything lying over the client area is in the
// picture. The window must be uncovered where its pixels matter.
rbild bildschirmfoto(HWND fenster) {
    rbild b;
    RECT r{};
    GetClientRect(fenster, &r);
    POINT o{0, 0};
    ClientToScreen(fenster, &o);
    b.breite = r.right;
    b.hoehe = r.bottom;
    // A window without client area gives an empty picture; a bitmap of size 0 could not be
    // created.
    if (b.breite <= 0 || b.hoehe <= 0) {
        return b;
    }
    HDC schirm = GetDC(nullptr);
    HDC speicher = CreateCompatibleDC(schirm);
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = b.breite;
    // The negative height puts the top row first, as at() reads it.
    bi.bmiHeader.biHeight = -b.hoehe;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bmp = CreateDIBSection(schirm, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ alt = SelectObject(speicher, bmp);
    BitBlt(speicher, 0, 0, b.breite, b.hoehe, schirm, o.x, o.y, SRCCOPY);
    // GDI may still hold the copy back in its batch; it has to be carried out before the bits are
    // read directly.
    GdiFlush();
    const auto* q = static_cast<const std::uint32_t*>(bits);
    b.pixel.assign(q, q + static_cast<std::size_t>(b.breite) * b.hoehe);
    for (auto& p : b.pixel) {
        // The top byte carries no colour and may hold anything. Cleared, it cannot make equal
        // pixels differ in later comparisons.
        p &= 0xFFFFFF;
    }
    // The bitmap must be out of the device context before it can be deleted.
    SelectObject(speicher, alt);
    DeleteObject(bmp);
    DeleteDC(speicher);
    ReleaseDC(nullptr, schirm);
    return b;
}

rbild ruhigesbild(HWND fenster, int millisekunden) {
    rbild alt = bildschirmfoto(fenster);
    for (int t = 0; t <= millisekunden; t += 500) {
        Sleep(500);
        rbild neu = bildschirmfoto(fenster);
        if (neu.pixel == alt.pixel) {
            return neu;
        }
        alt = std::move(neu);
    }
    // Out of time: the last shot is returned although the picture was still changing, and the
    // caller gets no sign of it.
    return alt;
}

bool bmpschreiben(const rbild& b, const std::string& datei) {
    std::FILE* f = _wfopen(breitertext(datei).c_str(), L"wb");
    if (!f) {
        return false;
    }
    // Four bytes per pixel keep each row at a multiple of 4, so BMP's row padding is not needed.
    // 800 x 600 gives 1920000 bytes of data, and with the 54 bytes of both headers bfSize is
    // 1920054.
    const std::uint32_t daten = static_cast<std::uint32_t>(b.pixel.size() * 4);
    BITMAPFILEHEADER kopf{};
    kopf.bfType = 0x4D42;
    kopf.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    kopf.bfSize = kopf.bfOffBits + daten;
    BITMAPINFOHEADER info{};
    info.biSize = sizeof info;
    info.biWidth = b.breite;
    // Negative for the same reason as in bildschirmfoto: the rows are stored from the top.
    info.biHeight = -b.hoehe;
    info.biPlanes = 1;
    info.biBitCount = 32;
    bool gut = std::fwrite(&kopf, sizeof kopf, 1, f) == 1 && std::fwrite(&info, sizeof info, 1, f) == 1 &&
               std::fwrite(b.pixel.data(), 1, daten, f) == daten;
    // fclose stands first so that it runs even after a failed write. Buffered data may reach the
    // disk only here, so its result counts as well.
    gut = std::fclose(f) == 0 && gut;
    return gut;
}

namespace {

// The next dialog with the name typed into its file-name field and OK
// posted; nullptr when there is no such dialog.
HWND dateinameabschicken(tprogramm& p, const std::string& datei, int millisekunden) {
    HWND dlg = p.dialog(L"", millisekunden);
    if (!dlg) {
        return nullptr;
    }
    HWND feld = GetDlgItem(dlg, 0x47C);
    if (!feld) {
        // The second id is tried only when the dialog has no control with the first. With neither,
        // the dialog stays open and nullptr is returned.
        feld = GetDlgItem(dlg, 0x480);
    }
    if (!feld) {
        return nullptr;
    }
    // Sent, so the name is in the field before the OK posted after it is handled, and the
    // temporary string lives until the call returns.
    SendMessageW(feld, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(breitertext(datei).c_str()));
    PostMessageW(dlg, WM_COMMAND, IDOK, 0);
    return dlg;
}

}  // namespace

bool dateinamegeben(tprogramm& p, const std::string& datei, int millisekunden) {
    HWND dlg = dateinameabschicken(p, datei, millisekunden);
    return dlg != nullptr && p.dialogweg(dlg, millisekunden);
}

bool dateinameersetzen(tprogramm& p, const std::string& datei, int millisekunden) {
    HWND dlg = dateinameabschicken(p, datei, millisekunden);
    if (!dlg) {
        return false;
    }
    // Each round first looks whether the file dialog has gone, then answers a question if one is
    // there. If none ever comes, the dialog simply closes and that is true as well. With 0
    // milliseconds there is no look at all.
    for (int t = 0; t < millisekunden; t += 100) {
        if (!IsWindow(dlg) || !IsWindowVisible(dlg)) {
            return true;
        }
        struct rsuche {
            HWND besitzer;
            HWND frage = nullptr;
        } s{dlg};
        EnumWindows(
            [](HWND w, LPARAM l) -> BOOL {
                auto& such = *reinterpret_cast<rsuche*>(l);
                wchar_t klasse[16] = {};
                GetClassNameW(w, klasse, 16);
                // The question is recognized by its owner, the file dialog. Searching by process
                // alone could return the file dialog itself.
                if (GetWindow(w, GW_OWNER) == such.besitzer && IsWindowVisible(w) &&
                    std::wstring(klasse) == L"#32770") {
                    such.frage = w;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&s));
        if (s.frage != nullptr) {
            (void)(knopfdruecken(s.frage, L"Yes") || knopfdruecken(s.frage, L"Ja"));
        }
        Sleep(100);
    }
    return false;
}

bool dateioeffnen(tprogramm& p, const std::string& datei, int millisekunden) {
    // rahmen(0) does not wait for the frame, so it should have been found by an earlier call.
    PostMessageW(p.rahmen(0), WM_COMMAND, 101, 0);
    return dateinamegeben(p, datei, millisekunden);
}

bool werkzeugknopfklicken(HWND leiste, int nummer) {
    HWND k = GetDlgItem(leiste, nummer);
    if (!k) {
        return false;
    }
    const DWORD faden = GetWindowThreadProcessId(leiste, nullptr);
    HWND tip = nullptr;
    // Passing the last find as the window to start behind walks through all top-level tool tips.
    // Only those of the bar's own thread are switched off, and they stay off.
    while ((tip = FindWindowExW(nullptr, tip, TOOLTIPS_CLASSW, nullptr)) != nullptr) {
        if (GetWindowThreadProcessId(tip, nullptr) == faden) {
            SendMessageTimeoutW(tip, TTM_ACTIVATE, FALSE, 0, SMTO_NORMAL, 1000, nullptr);
        }
    }
    RECT r{};
    GetWindowRect(k, &r);
    if (!cursorsetzen({(r.left + r.right) / 2, (r.top + r.bottom) / 2}, 1000)) {
        return false;
    }
    DWORD_PTR ergebnis = 0;
    // The point (5, 5) is in the button's own coordinates, while the real cursor stands at its
    // middle. Time-outs keep a command that opens a dialog from blocking the test.
    SendMessageTimeoutW(k, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5), SMTO_NORMAL, 5000, &ergebnis);
    SendMessageTimeoutW(k, WM_LBUTTONUP, 0, MAKELPARAM(5, 5), SMTO_NORMAL, 5000, &ergebnis);
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
    // Time for the button to be repainted without the cursor over it before a picture is taken.
    Sleep(300);
    return true;
}

bool feldsetzen(HWND dialog, int nr, const std::wstring& text) {
    struct rsuche {
        int rest;
        HWND feld;
    } s{nr, nullptr};
    EnumChildWindows(
        dialog,
        [](HWND w, LPARAM lp) -> BOOL {
            auto* such = reinterpret_cast<rsuche*>(lp);
            wchar_t klasse[32] = {};
            GetClassNameW(w, klasse, 32);
            // rest goes down only at edit fields, because && stops at other classes: nr 2 passes
            // two of them and takes the third. A negative nr finds nothing.
            if (_wcsicmp(klasse, L"Edit") == 0 && such->rest-- == 0) {
                such->feld = w;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&s));
    return s.feld != nullptr &&
           SendMessageTimeoutW(s.feld, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()), SMTO_NORMAL, 5000, nullptr) != 0;
}

bool dunkelausdehnung(const rbild& b, bool zeile, int lage, int& anfang, int& ende) {
    const int n = zeile ? b.breite : b.hoehe;
    anfang = -1;
    ende = -1;
    // At 1000 pixels this looks at 40 to 959; with 80 or fewer it looks at none, and the result is
    // false. lage is not checked and has to lie inside the picture.
    for (int i = 40; i < n - 40; ++i) {
        if (zeile ? b.dunkel(i, lage) : b.dunkel(lage, i)) {
            if (anfang < 0) {
                anfang = i;
            }
            ende = i;
        }
    }
    return anfang >= 0 && ende > anfang;
}

void ansichtklick(HWND ansicht, int x, int y) {
    // Only messages are posted: the real cursor does not move, and the call returns before the
    // view has handled the click.
    PostMessageW(ansicht, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    PostMessageW(ansicht, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

std::string dialogknopf(tprogramm& p, const wchar_t* titel, const wchar_t* knopf, int millisekunden) {
    HWND d = p.dialog(titel, millisekunden);
    if (d == nullptr) {
        return "no dialog " + utf8(titel);
    }
    if (!knopfdruecken(d, knopf)) {
        // The dialog's texts go into the message, so a failed test shows what was on the screen
        // instead.
        return "no button " + utf8(knopf) + " in " + utf8(dialogtexte(d));
    }
    return p.dialogweg(d, millisekunden) ? "" : "dialog " + utf8(titel) + " stayed";
}

// Collects the dark positions along the line and cuts them into clusters wherever the next is 30
// or more away. With dark pixels at 5 and at 100, 110 up to 400, the 5 stands alone, while the
// rest has 31 pixels and wins with anfang 100 and ende 400. Among equals the first stays.
bool netzausdehnung(const rbild& b, bool zeile, int lage, int& anfang, int& ende) {
    const int n = zeile ? b.breite : b.hoehe;
    std::vector<int> dunkel;
    for (int i = 0; i < n; ++i) {
        if (zeile ? b.dunkel(i, lage) : b.dunkel(lage, i)) {
            dunkel.push_back(i);
        }
    }
    int bestanfang = 0, bestende = -1, beste = 0;
    for (std::size_t i = 0; i < dunkel.size();) {
        std::size_t j = i;
        while (j + 1 < dunkel.size() && dunkel[j + 1] - dunkel[j] < 30) {
            ++j;
        }
        // j - i is the number of pixels less one, so the limit of 20 at the end asks for at least
        // 22 dark pixels in the cluster.
        if (static_cast<int>(j - i) > beste) {
            beste = static_cast<int>(j - i);
            bestanfang = dunkel[i];
            bestende = dunkel[j];
        }
        i = j + 1;
    }
    anfang = bestanfang;
    ende = bestende;
    return beste > 20;
}

bool blau(const rbild& b, int x, int y) {
    const std::uint32_t p = b.at(x, y);
    const int r = (p >> 16) & 0xFF, bl = p & 0xFF;
    // White and greys have equal channels and fail. With red at 100, a blue of 160 is not enough,
    // 161 is.
    return bl > r + 60;
}

void ablegen(const rbild& b, const char* name) {
    if (const char* ordner = std::getenv("KRUV_BILDER")) {
        // Name and folder are joined without a separator, so KRUV_BILDER has to end with one. A
        // failed write is ignored, as the picture is only an extra.
        bmpschreiben(b, std::string(ordner) + name);
    }
}

bool dialogebestaetigen(tprogramm& p, HWND rahmen, int befehl, int anzahl, int millisekunden) {
    PostMessageW(rahmen, WM_COMMAND, static_cast<WPARAM>(befehl), 0);
    for (int i = 0; i < anzahl; ++i) {
        HWND dlg = p.dialog(L"", millisekunden);
        // Each dialog must be gone before the next search, which accepts any caption and would
        // otherwise find the same one again.
        if (!dlg || !knopfdruecken(dlg, L"OK") || !p.dialogweg(dlg, millisekunden)) {
            return false;
        }
    }
    return true;
}

namespace {

// The test printer's small A4 description.
const char* const testppd =
    "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n*LanguageVersion: English\n"
    "*LanguageEncoding: ISOLatin1\n*PCFileName: \"KRUVTEST.PPD\"\n*Manufacturer: \"KRUV\"\n"
    "*Product: \"(KRUV Test)\"\n*ModelName: \"KRUV Testdrucker\"\n*ShortNickName: \"KRUV Testdrucker\"\n"
    "*NickName: \"KRUV Testdrucker\"\n*PSVersion: \"(3010.000) 0\"\n*LanguageLevel: \"3\"\n*ColorDevice: True\n"
    "*DefaultColorSpace: RGB\n*TTRasterizer: Type42\n*DefaultResolution: 300dpi\n"
    "*OpenUI *PageSize: PickOne\n*DefaultPageSize: A4\n*PageSize A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n"
    "*CloseUI: *PageSize\n*OpenUI *PageRegion: PickOne\n*DefaultPageRegion: A4\n"
    "*PageRegion A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n*CloseUI: *PageRegion\n"
    "*DefaultImageableArea: A4\n*ImageableArea A4/A4: \"14.17 14.17 581.0 827.8\"\n"
    "*DefaultPaperDimension: A4\n*PaperDimension A4/A4: \"595 842\"\n";

}  // namespace

// The Unix name of a file, for Wine's spooler; empty outside Wine.
std::string unixname(const std::string& datei) {
    using tfn = char* (*)(const wchar_t*);
    // Only Wine's kernel32 exports this function, so a null pointer here means real Windows.
    const auto f = reinterpret_cast<tfn>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (f == nullptr) {
        return {};
    }
    char* n = f(breitertext(datei).c_str());
    if (n == nullptr) {
        return {};
    }
    std::string s(n);
    // Wine allocates the name on the process heap and leaves freeing it to the caller; s already
    // holds a copy.
    HeapFree(GetProcessHeap(), 0, n);
    return s;
}

// The steps build on each other: description file, port, driver, printer, default. The driver
// entry names the description, the printer names driver and port, and only an existing printer can
// become the default. A failure midway leaves the earlier steps in place.
bool testdruckereinrichten(const std::string& ausgabe) {
    wchar_t ordner[MAX_PATH] = {};
    DWORD noetig = 0;
    if (!GetPrinterDriverDirectoryW(nullptr, nullptr, 1, reinterpret_cast<BYTE*>(ordner), sizeof ordner, &noetig)) {
        return false;
    }
    const std::wstring ppd = std::wstring(ordner) + L"\\kruvtest.ppd";
    HANDLE h = CreateFileW(ppd.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        return false;
    }
    DWORD geschrieben = 0;
    WriteFile(h, testppd, static_cast<DWORD>(strlen(testppd)), &geschrieben, nullptr);
    CloseHandle(h);
    const std::string unix = unixname(ausgabe);
    // Outside Wine it ends here at the latest, before registry, drivers or printers are touched.
    if (unix.empty()) {
        return false;
    }
    HKEY k = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Wine\\Printing\\Spooler", 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                        &k, nullptr) != ERROR_SUCCESS) {
        return false;
    }
    const std::wstring ziel = breitertext(unix);
    // The size is in bytes and includes the terminator: 9 characters make 20 bytes.
    RegSetValueExW(k, L"LPT1:", 0, REG_SZ, reinterpret_cast<const BYTE*>(ziel.c_str()),
                   static_cast<DWORD>((ziel.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(k);
    // Strings of our own, because the structures below take pointers to writable text. They must
    // live until AddPrinterW has returned.
    std::wstring treibername = L"Wine PostScript Driver", umgebung = L"Windows x64", treiber = L"wineps.drv",
                 daten = L"kruvtest.ppd";
    DRIVER_INFO_3W di{};
    di.cVersion = 3;
    di.pName = treibername.data();
    di.pEnvironment = umgebung.data();
    di.pDriverPath = treiber.data();
    di.pDataFile = daten.data();
    di.pConfigFile = treiber.data();
    if (!AddPrinterDriverExW(nullptr, 3, reinterpret_cast<BYTE*>(&di), APD_COPY_NEW_FILES)) {
        return false;
    }
    std::wstring name = testdrucker, port = L"LPT1:", prozessor = L"WinPrint", typ = L"RAW";
    PRINTER_INFO_2W pi{};
    pi.pPrinterName = name.data();
    pi.pPortName = port.data();
    pi.pDriverName = treibername.data();
    pi.pPrintProcessor = prozessor.data();
    pi.pDatatype = typ.data();
    HANDLE drucker = AddPrinterW(nullptr, 2, reinterpret_cast<BYTE*>(&pi));
    // A printer left in the prefix by an earlier run is accepted and only made the default again.
    if (drucker == nullptr && GetLastError() != ERROR_PRINTER_ALREADY_EXISTS) {
        return false;
    }
    if (drucker != nullptr) {
        ClosePrinter(drucker);
    }
    return SetDefaultPrinterW(testdrucker) != FALSE;
}
