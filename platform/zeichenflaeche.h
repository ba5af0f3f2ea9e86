#pragma once
#include "base/farbe.h"

// The drawing surface: everything arrives in final integer device pixels.
// Win32: a device context (screen, printer, metafile). Headless: a record.
enum class trastermodus { kopieren, nichtxor };

struct tzeichenflaeche {
    tzeichenflaeche() = default;
    tzeichenflaeche(const tzeichenflaeche&) = delete;
    tzeichenflaeche& operator=(const tzeichenflaeche&) = delete;
    virtual ~tzeichenflaeche() = default;

    virtual void stift(rcolor_ext farbe, int breitepixel) = 0;   // solid pen
    virtual void nullstift() = 0;                                // invisible pen
    virtual void rastermodus(trastermodus modus) = 0;
    virtual void linie(int x1, int y1, int x2, int y2) = 0;      // move, then draw
    // Clips all later output to the rectangle; right and lower edge excluded.
    virtual void cliprechteck(int links, int oben, int rechts, int unten) = 0;
    virtual void textfarbe(rcolor_ext farbe) = 0;
};
