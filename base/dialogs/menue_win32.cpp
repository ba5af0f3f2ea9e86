/*
 * Turns a menu plan into a real Win32 menu bar, puts it on the window and later greys or ticks its
 * items. The bar's handle travels to the caller as an integer and comes back with each change; 0
 * means no bar was set.
 */
#include <windows.h>

#include "platform/win32/oberflaeche.h"
#include "platform/win32/system.h"
#include "platform/win32/text.h"

std::uintptr_t twin32oberflaeche::menueleistesetzen(tfensterid fenster, const std::vector<rmenuepopupplan>& plan) {
    HMENU leiste = CreateMenu();
    if (!leiste) {
        return 0;
    }
    for (const auto& p : plan) {
        HMENU popup = CreatePopupMenu();
        if (!popup) {
            // A popup that cannot be created is left out; the rest of the bar is still built.
            continue;
        }
        for (const auto& e : p.eintraege) {
            if (e.trenner) {
                AppendMenuW(popup, MF_SEPARATOR, static_cast<UINT_PTR>(e.nummer), nullptr);
            } else {
                AppendMenuW(popup, MF_STRING, static_cast<UINT_PTR>(e.nummer), breit(e.text).c_str());
            }
        }
        // The bar owns the popup once it is appended.
        if (!AppendMenuW(leiste, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), breit(p.titel).c_str())) {
            DestroyMenu(popup);
        }
    }
    const HWND w = fensterhandle(fenster);
    // The old bar and its popups are the window's no longer: destroyed,
    // or each new bar would leave one behind.
    const HMENU alt = GetMenu(w);
    // On failure the window keeps its old bar; the new one, still unowned, is destroyed together
    // with its popups.
    if (!SetMenu(w, leiste)) {
        DestroyMenu(leiste);
        return 0;
    }
    if (alt && alt != leiste) {
        DestroyMenu(alt);
    }
    DrawMenuBar(w);
    return reinterpret_cast<std::uintptr_t>(leiste);
}

void twin32oberflaeche::menueaktivieren(std::uintptr_t leiste, int nummer, bool an) {
    // MF_BYCOMMAND also searches the popups below the bar, so the command number suffices without
    // a position.
    EnableMenuItem(reinterpret_cast<HMENU>(leiste), static_cast<UINT>(nummer),
                   MF_BYCOMMAND | (an ? MF_ENABLED : MF_GRAYED));
}

void twin32oberflaeche::menuehaken(std::uintptr_t leiste, int nummer, bool an) {
    CheckMenuItem(reinterpret_cast<HMENU>(leiste), static_cast<UINT>(nummer),
                  MF_BYCOMMAND | (an ? MF_CHECKED : MF_UNCHECKED));
}
