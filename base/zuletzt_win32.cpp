/*
 * Passes key messages of the frame on to its view, which is looked up anew on each call, and shows
 * the system's message box.
 */
#include "base/zuletzt_win32.h"

#include "base/geraet.h"
#include "base/zuletzt.h"
#include "platform/win32/system.h"
#include "platform/win32/text.h"

namespace {

HWND ansicht(HWND rahmen) {
    return FindWindowExW(rahmen, nullptr, L"AKRUV", nullptr);
}

}  // namespace

void systembox(std::string_view titel, std::string_view text, tboxsymbol symbol) {
    UINT art = MB_OK | MB_ICONINFORMATION;
    tfensterid besitzer = geraetezustand.hauptfenster;
    if (symbol == tboxsymbol::fehler) {
        art = MB_OK | MB_ICONERROR;
    } else if (symbol == tboxsymbol::frage) {
        art = MB_OK | MB_ICONQUESTION;
        // Only a question prefers the view as owner; without a view it stays with the main window.
        if (geraetezustand.ansichtfenster != tfensterid{}) {
            besitzer = geraetezustand.ansichtfenster;
        }
    }
    MessageBoxW(fensterhandle(besitzer), breit(text).c_str(), breit(titel).c_str(), art);
}

bool tasteweiterleiten(HWND rahmen, WPARAM wp, LPARAM lp) {
    const HWND a = ansicht(rahmen);
    if (a != nullptr) {
        // SendMessageW returns only after the view has handled the key, so its work is done before
        // the frame goes on.
        SendMessageW(a, WM_KEYDOWN, wp, lp);
    }
    return true;
}

bool ruecktasteweiterleiten(HWND rahmen, WPARAM wp, LPARAM lp) {
    if (wp == VK_BACK) {
        const HWND a = ansicht(rahmen);
        if (a != nullptr) {
            SendMessageW(a, WM_KEYDOWN, wp, lp);
        }
    }
    return false;
}
