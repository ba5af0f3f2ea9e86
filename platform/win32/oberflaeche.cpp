/*
 * Thin calls into user32 for moving, measuring and destroying windows and for two screen measures.
 */
#include "platform/win32/oberflaeche.h"

#include <windows.h>

#include "platform/win32/system.h"

void twin32oberflaeche::fensterzerstoeren(tfensterid f) {
    // A window already destroyed, for instance along with its parent, is passed over.
    if (IsWindow(fensterhandle(f))) {
        DestroyWindow(fensterhandle(f));
    }
}

void twin32oberflaeche::fensterbewegen(tfensterid f, int x, int y, int breite, int hoehe) {
    MoveWindow(fensterhandle(f), x, y, breite, hoehe, TRUE);
}

void twin32oberflaeche::clientgroesse(tfensterid f, int& breite, int& hoehe) {
    // Stays zero if the query fails, so both results are then 0.
    RECT r{};
    GetClientRect(fensterhandle(f), &r);
    breite = r.right - r.left;
    hoehe = r.bottom - r.top;
}

int twin32oberflaeche::fensterhoehe(tfensterid f) {
    RECT r{};
    if (!GetWindowRect(fensterhandle(f), &r)) {
        return 0;
    }
    return r.bottom - r.top;
}

// Sends the window its present client size as WM_SIZE, so its handler runs, before this returns,
// although nothing was resized.
void twin32oberflaeche::groessemelden(tfensterid f) {
    RECT r{};
    GetClientRect(fensterhandle(f), &r);
    SendMessageW(fensterhandle(f), WM_SIZE, SIZE_RESTORED, MAKELPARAM(r.right - r.left, r.bottom - r.top));
}

int twin32oberflaeche::bildschirmbreite() {
    return GetSystemMetrics(SM_CXSCREEN);
}

int twin32oberflaeche::titelhoehe() {
    return GetSystemMetrics(SM_CYCAPTION);
}
