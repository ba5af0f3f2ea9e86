#include "base/zuletzt_win32.h"

namespace {

HWND ansicht(HWND rahmen) {
    return FindWindowExW(rahmen, nullptr, L"AKRUV", nullptr);
}

}  // namespace

bool tasteweiterleiten(HWND rahmen, WPARAM wp, LPARAM lp) {
    const HWND a = ansicht(rahmen);
    if (a != nullptr) {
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
