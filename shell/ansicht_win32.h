#pragma once
#include <windows.h>

// The view window: the sheet painted by one routine for WM_PAINT and
// WM_PRINTCLIENT; keys, mouse, scrolling and the private messages passed
// to the shell's core.

inline constexpr wchar_t ansichtklasse[] = L"AKRUV";

// The view's window class; false when it cannot be registered.
bool ansichtklasseregistrieren(HINSTANCE inst);
// The view as a child of the frame, not yet visible; null on failure.
HWND ansichterzeugen(HWND rahmen);
