/*
 * Implements the status bar calls on the Windows common control, driving it with messages that
 * return once they are handled, so local buffers live long enough. Callers count parts from 1 and
 * the control from 0, hence teil - 1.
 */
#include <windows.h>
#include <commctrl.h>

#include <vector>

#include "base/dialogs/statuszeile.h"
#include "platform/win32/oberflaeche.h"
#include "platform/win32/system.h"
#include "platform/win32/text.h"

tfensterid twin32oberflaeche::statusfenstererzeugen(tfensterid eltern) {
    INITCOMMONCONTROLSEX icc{sizeof(INITCOMMONCONTROLSEX), ICC_BAR_CLASSES};
    // Makes sure the status bar class is registered before CreateWindowExW asks for it by name.
    InitCommonControlsEx(&icc);
    HWND w = CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | SBARS_SIZEGRIP | CCS_BOTTOM,
                             0, 0, 0, 0, fensterhandle(eltern), reinterpret_cast<HMENU>(static_cast<INT_PTR>(statusidnummer)),
                             GetModuleHandleW(nullptr), nullptr);
    return fensterid(w);
}

void twin32oberflaeche::statusteile(tfensterid status, const std::vector<int>& rechtekanten) {
    std::vector<int> kanten(rechtekanten);
    SendMessageW(fensterhandle(status), SB_SETPARTS, kanten.size(), reinterpret_cast<LPARAM>(kanten.data()));
}

void twin32oberflaeche::statustextsetzen(tfensterid status, int teil, std::string_view text) {
    const std::wstring w = breit(text);
    SendMessageW(fensterhandle(status), SB_SETTEXTW, static_cast<WPARAM>(teil - 1), reinterpret_cast<LPARAM>(w.c_str()));
    // Long operations show their texts while they run: paint now.
    UpdateWindow(fensterhandle(status));
}

bool twin32oberflaeche::statustextholen(tfensterid status, int teil, std::string& text) {
    const HWND w = fensterhandle(status);
    const LRESULT laenge = SendMessageW(w, SB_GETTEXTLENGTHW, static_cast<WPARAM>(teil - 1), 0);
    // The low word of the reply is the length without the terminator, the high word the drawing
    // style. SB_GETTEXTW also writes the terminator, so 6 characters need 7 elements; the resize
    // then drops the extra one.
    std::wstring puffer(static_cast<std::size_t>(LOWORD(laenge)) + 1, L'\0');
    SendMessageW(w, SB_GETTEXTW, static_cast<WPARAM>(teil - 1), reinterpret_cast<LPARAM>(puffer.data()));
    puffer.resize(LOWORD(laenge));
    text = schmal(puffer);
    return true;
}
