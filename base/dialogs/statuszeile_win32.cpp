#include <windows.h>
#include <commctrl.h>

#include <vector>

#include "base/dialogs/statuszeile.h"
#include "platform/win32/oberflaeche.h"
#include "platform/win32/text.h"

namespace {

HWND fenster(tfensterid f) {
    return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(f));
}

}  // namespace

tfensterid twin32oberflaeche::statusfenstererzeugen(tfensterid eltern) {
    INITCOMMONCONTROLSEX icc{sizeof(INITCOMMONCONTROLSEX), ICC_BAR_CLASSES};
    InitCommonControlsEx(&icc);
    HWND w = CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | SBARS_SIZEGRIP | CCS_BOTTOM,
                             0, 0, 0, 0, fenster(eltern), reinterpret_cast<HMENU>(static_cast<INT_PTR>(statusidnummer)),
                             GetModuleHandleW(nullptr), nullptr);
    return tfensterid{reinterpret_cast<std::uintptr_t>(w)};
}

void twin32oberflaeche::statusteile(tfensterid status, const std::vector<int>& rechtekanten) {
    std::vector<int> kanten(rechtekanten);
    SendMessageW(fenster(status), SB_SETPARTS, kanten.size(), reinterpret_cast<LPARAM>(kanten.data()));
}

void twin32oberflaeche::statustextsetzen(tfensterid status, int teil, std::string_view text) {
    const std::wstring w = breit(text);
    SendMessageW(fenster(status), SB_SETTEXTW, static_cast<WPARAM>(teil - 1), reinterpret_cast<LPARAM>(w.c_str()));
    // Long operations show their texts while they run: paint now.
    UpdateWindow(fenster(status));
}

bool twin32oberflaeche::statustextholen(tfensterid status, int teil, std::string& text) {
    const HWND w = fenster(status);
    const LRESULT laenge = SendMessageW(w, SB_GETTEXTLENGTHW, static_cast<WPARAM>(teil - 1), 0);
    std::wstring puffer(static_cast<std::size_t>(LOWORD(laenge)) + 1, L'\0');
    SendMessageW(w, SB_GETTEXTW, static_cast<WPARAM>(teil - 1), reinterpret_cast<LPARAM>(puffer.data()));
    puffer.resize(LOWORD(laenge));
    text = schmal(puffer);
    return true;
}
