// Modeless windows of the dialog seam (the cancel windows) and the message
// pump that their polling runs.
#include <windows.h>

#include <cstring>
#include <vector>

#include "platform/win32/dialoge.h"
#include "platform/win32/system.h"
#include "platform/win32/text.h"

namespace {

// Passes window messages on to the tfensterablauf whose address is kept in DWLP_USER. Exceptions
// are caught here because they must not travel through the Windows code that calls this procedure.
INT_PTR CALLBACK nichtmodalprozedur(HWND w, UINT m, WPARAM wp, LPARAM lp) noexcept {
    try {
        if (m == WM_INITDIALOG) {
            // Stored before beiinit runs, because setting texts there can already send messages
            // back to this procedure.
            SetWindowLongPtrW(w, DWLP_USER, lp);
            reinterpret_cast<tfensterablauf*>(lp)->beiinit(fensterid(w));
            return TRUE;
        }
        auto* ablauf = reinterpret_cast<tfensterablauf*>(GetWindowLongPtrW(w, DWLP_USER));
        // Some messages arrive before WM_INITDIALOG, when no address is stored yet.
        if (ablauf == nullptr) {
            return FALSE;
        }
        switch (m) {
        case WM_CLOSE:       ablauf->beischliessen(fensterid(w)); return TRUE;
        case WM_COMMAND:     ablauf->beibefehl(fensterid(w), LOWORD(wp)); return TRUE;
        case WM_RBUTTONDOWN: ablauf->beirechtsklick(fensterid(w)); return TRUE;
        // The last message of the window; clearing the address ends its tie to the object.
        case WM_NCDESTROY:   SetWindowLongPtrW(w, DWLP_USER, 0); return FALSE;
        default:             return FALSE;
        }
    } catch (...) {
        return FALSE;
    }
}

}  // namespace

tfensterid twin32dialoge::nichtmodalerzeugen(std::span<const std::uint8_t> vorlage, tfensterid besitzer,
                                             tfensterablauf& ablauf) {
    // ablauf is kept by address, so the object has to outlive the window.
    if (vorlage.empty()) {
        return tfensterid{};
    }
    // The template must start on a DWORD boundary; the window is made
    // before the call returns, so the copy may go afterwards.
    std::vector<DWORD> ausgerichtet((vorlage.size() + sizeof(DWORD) - 1) / sizeof(DWORD), 0);
    // The size is rounded up to whole DWORDs: 10 bytes need (10 + 3) / 4 = 3 of them.
    std::memcpy(ausgerichtet.data(), vorlage.data(), vorlage.size());
    const HWND w = CreateDialogIndirectParamW(GetModuleHandleW(nullptr),
                                              reinterpret_cast<LPCDLGTEMPLATEW>(ausgerichtet.data()),
                                              fensterhandle(besitzer), nichtmodalprozedur,
                                              reinterpret_cast<LPARAM>(&ablauf));
    return fensterid(w);
}

void twin32dialoge::zerstoeren(tfensterid fenster) {
    const HWND w = fensterhandle(fenster);
    // The handle may belong to a window that is already gone, as after the close box.
    if (w != nullptr && IsWindow(w)) {
        DestroyWindow(w);
    }
}

void twin32dialoge::fenstertext(tfensterid fenster, int id, std::string_view text) {
    const HWND w = fensterhandle(fenster);
    if (w == nullptr || !IsWindow(w)) {
        return;
    }
    // Id 0 stands for the window's own title, other ids for its controls.
    if (id == 0) {
        SetWindowTextW(w, breit(text).c_str());
    } else {
        SetDlgItemTextW(w, id, breit(text).c_str());
    }
}

// Gives screen coordinates; x and y are untouched on failure.
bool twin32dialoge::fensterposition(tfensterid fenster, int& x, int& y) {
    RECT r{};
    const HWND w = fensterhandle(fenster);
    if (w == nullptr || !IsWindow(w) || !GetWindowRect(w, &r)) {
        return false;
    }
    x = r.left;
    y = r.top;
    return true;
}

void twin32dialoge::fensterfokus(tfensterid fenster) {
    const HWND w = fensterhandle(fenster);
    if (w != nullptr && IsWindow(w)) {
        SetFocus(w);
    }
}

void twin32dialoge::fensterfreigeben(tfensterid fenster, bool an) {
    const HWND w = fensterhandle(fenster);
    if (w != nullptr && IsWindow(w)) {
        EnableWindow(w, an ? TRUE : FALSE);
    }
}

// halt is a reference because handlers called from this loop change it; a copy would never stop
// the loop. Messages of all windows of the thread are taken, and the call returns without waiting
// once the queue is empty.
void twin32dialoge::nachrichtenpumpen(tfensterid fenster, const bool& halt) {
    MSG m{};
    while (!halt && PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
        // Leaving the loop matters, since the reposted WM_QUIT would otherwise be fetched again
        // and again.
        if (m.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(m.wParam));   // left for the program's own loop
            break;
        }
        // Checked anew for each message, as the previous one may have destroyed the window.
        // IsDialogMessageW handles keys such as Tab and dispatches the message itself, so a second
        // dispatch must be skipped.
        const HWND d = fensterhandle(fenster);
        if (d != nullptr && IsWindow(d) && IsDialogMessageW(d, &m)) {
            continue;
        }
        TranslateMessage(&m);
        DispatchMessageW(&m);
    }
}
