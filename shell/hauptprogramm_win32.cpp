#include "shell/hauptprogramm.h"

#include <windows.h>

#include "base/geraet.h"
#include "platform/win32/plattform_win32.h"

namespace {

constexpr wchar_t rahmenklasse[] = L"Kruv";
constexpr wchar_t ansichtklasse[] = L"AKRUV";

struct rfenster {
    HWND rahmen = nullptr;
    HWND ansicht = nullptr;
};
rfenster fenster;

tfensterid fensterid(HWND w) {
    return static_cast<tfensterid>(reinterpret_cast<std::uintptr_t>(w));
}

LRESULT CALLBACK ansichtfensterproc(HWND w, UINT m, WPARAM wp, LPARAM lp) noexcept {
    switch (m) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        BeginPaint(w, &ps);
        EndPaint(w, &ps);
        return 0;
    }
    }
    return DefWindowProcW(w, m, wp, lp);
}

void ansichtanpassen(HWND rahmen) {
    RECT r;
    GetClientRect(rahmen, &r);
    if (fenster.ansicht) {
        MoveWindow(fenster.ansicht, 0, 0, r.right, r.bottom, TRUE);
    }
}

LRESULT CALLBACK rahmenfensterproc(HWND w, UINT m, WPARAM wp, LPARAM lp) noexcept {
    switch (m) {
    case WM_CREATE:
        geraetezustand.programmname = "QOR-KRUV";
        fenster.ansicht = CreateWindowExW(0, ansichtklasse, ansichtklasse, WS_CHILD, CW_USEDEFAULT, CW_USEDEFAULT,
                                          CW_USEDEFAULT, CW_USEDEFAULT, w, nullptr, GetModuleHandleW(nullptr), nullptr);
        geraetezustand.ansichtfenster = fensterid(fenster.ansicht);
        return fenster.ansicht ? 0 : -1;
    case WM_SIZE:
        ansichtanpassen(w);
        if (fenster.ansicht) {
            clientbereichmessen(fensterid(fenster.ansicht));
        }
        return 0;
    case WM_COMMAND:
        if (fenster.ansicht) {
            SendMessageW(fenster.ansicht, WM_COMMAND, wp, lp);
        }
        return 0;
    case WM_CLOSE:
        DestroyWindow(w);
        return 0;
    case WM_DESTROY:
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

}  // namespace

int hauptprogramm() {
    win32plattforminstallieren();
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
    dclstart();
    ansichtstartwerte();
    ShowWindow(fenster.rahmen, SW_SHOWMAXIMIZED);
    ShowWindow(fenster.ansicht, SW_SHOW);
    UpdateWindow(fenster.rahmen);

    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
}
