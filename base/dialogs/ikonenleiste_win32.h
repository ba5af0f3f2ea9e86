#pragma once
#include <windows.h>

#include <string_view>

// A tooltip control (TTS_ALWAYSTIP) owned by a window; tools are child
// windows identified by their handle. Wide-character messages, so that
// every language's text survives.
class tmytooltip {
public:
    HWND toolwindow = nullptr;

    tmytooltip();
    ~tmytooltip();
    tmytooltip(const tmytooltip&) = delete;
    tmytooltip& operator=(const tmytooltip&) = delete;

    bool DoCreateTooltip(HWND hwndOwner);
    bool DoAddTooltip(HWND hwndsubwindow, std::string_view sc);
    bool DoChangeTooltip(HWND hwndsubwindow, std::string_view sc);
};
