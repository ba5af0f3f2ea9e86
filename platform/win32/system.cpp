#include "platform/win32/system.h"

#include <windows.h>
#include <shellapi.h>

#include "platform/win32/text.h"

void twin32system::piepen() {
    MessageBeep(0);
}

void twin32system::mauszeiger(int art) {
    switch (art) {
    case 0: SetCursor(LoadCursorW(nullptr, IDC_ARROW)); break;
    case 1: SetCursor(LoadCursorW(nullptr, IDC_WAIT));  break;
    case 2: SetCursor(LoadCursorW(nullptr, IDC_CROSS)); break;
    default: break;
    }
}

void twin32system::einfachemeldung(std::string_view titel, std::string_view text) {
    MessageBoxW(nullptr, breit(text).c_str(), breit(titel).c_str(), MB_OK | MB_TASKMODAL);
}

void twin32system::beenden(int code) {
    ExitProcess(static_cast<UINT>(code));
}

rbildschirm twin32system::bildschirm() {
    rbildschirm b;
    b.breite = GetSystemMetrics(SM_CXFULLSCREEN) - 2 * GetSystemMetrics(SM_CXBORDER) - GetSystemMetrics(SM_CXVSCROLL);
    b.hoehe = GetSystemMetrics(SM_CYFULLSCREEN) - 2 * GetSystemMetrics(SM_CYBORDER) - GetSystemMetrics(SM_CYMENU) -
              GetSystemMetrics(SM_CYHSCROLL);
    return b;
}

void twin32system::dialogbasiseinheiten(int& breite, int& hoehe) {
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
    for (int i = 1; i < n; ++i) {
        p.push_back(schmal(argv[i]));
    }
    LocalFree(argv);
    return p;
}
