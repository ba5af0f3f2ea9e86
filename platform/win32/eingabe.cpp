/*
 * Answers questions about keys, mouse and language directly from Win32 and keeps no state of its
 * own.
 */
#include "platform/win32/eingabe.h"

#include "platform/win32/system.h"

namespace {

int virtuelletaste(ttaste taste) {
    switch (taste) {
    case ttaste::shift:       return VK_SHIFT;
    case ttaste::linkeshift:  return VK_LSHIFT;
    case ttaste::rechteshift: return VK_RSHIFT;
    case ttaste::strg:        return VK_CONTROL;
    case ttaste::alt:         return VK_MENU;
    case ttaste::x:           return 'X';
    case ttaste::y:           return 'Y';
    }
    return 0;
}

}  // namespace

// GetKeyState gives the key as of the messages this thread has taken so far; the high bit means
// down.
bool twin32eingabe::unten(ttaste taste) {
    return (GetKeyState(virtuelletaste(taste)) & 0x8000) != 0;
}

// Asks for the key as it is at this moment, whatever messages still wait.
bool twin32eingabe::asynchronunten(ttaste taste) {
    return (GetAsyncKeyState(virtuelletaste(taste)) & 0x8000) != 0;
}

bool twin32eingabe::rechtemaustasteentnehmen(tfensterid fenster) {
    MSG m;
    return PeekMessageW(&m, fensterhandle(fenster), WM_RBUTTONDOWN, WM_RBUTTONDOWN, PM_REMOVE) != 0;
}

// PM_NOREMOVE leaves the message queued, but the call still delivers pending sent messages.
void twin32eingabe::nachrichtenansehen(tfensterid fenster) {
    MSG m;
    PeekMessageW(&m, fensterhandle(fenster), 0, 0, PM_NOREMOVE);
}

int twin32eingabe::systemsprache() {
    return GetSystemDefaultLangID();
}
