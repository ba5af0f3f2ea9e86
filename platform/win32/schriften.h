#pragma once
#include <windows.h>

#include "platform/schriften.h"

// GDI measuring on a screen context and ChooseFontW with the default
// printer's fonts.
struct twin32schriften : tschriften {
    bool messen(const rlogfont& lf, bool mitbreiten, rschriftmessung& ziel) override;
    bool dialog(tfensterid besitzer, rlogfont& lf) override;
};

LOGFONTW logfontwin32(const rlogfont& lf);
rlogfont logfontkern(const LOGFONTW& lf);
// Moves the window, size, Z order and activation unchanged, to the centre
// of the screen horizontally and one third of the free height down.
void fenstermitteln(HWND fenster);
