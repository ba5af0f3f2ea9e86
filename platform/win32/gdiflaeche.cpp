#include "platform/win32/gdiflaeche.h"

tgdiflaeche::tgdiflaeche(HDC dc) noexcept
    : dc_(dc), altstift_(GetCurrentObject(dc, OBJ_PEN)), altrop_(GetROP2(dc)), gespeichert_(SaveDC(dc)) {}

tgdiflaeche::~tgdiflaeche() {
    SelectObject(dc_, altstift_);              // deselect before our pen is deleted
    SetROP2(dc_, altrop_);
    if (gespeichert_ != 0) {
        RestoreDC(dc_, gespeichert_);
    }
}

void tgdiflaeche::waehle(HPEN neu) noexcept {
    SelectObject(dc_, neu);
    stift_.reset(neu);                         // the previous pen is no longer selected
}

void tgdiflaeche::stift(rcolor_ext farbe, int breitepixel) {
    waehle(CreatePen(PS_SOLID, breitepixel, RGB(farbe.r, farbe.g, farbe.b)));
}

void tgdiflaeche::nullstift() {
    waehle(CreatePen(PS_NULL, 0, RGB(255, 255, 255)));
}

void tgdiflaeche::rastermodus(trastermodus modus) {
    SetROP2(dc_, modus == trastermodus::nichtxor ? R2_NOTXORPEN : R2_COPYPEN);
}

void tgdiflaeche::linie(int x1, int y1, int x2, int y2) {
    MoveToEx(dc_, x1, y1, nullptr);
    LineTo(dc_, x2, y2);
}

void tgdiflaeche::cliprechteck(int links, int oben, int rechts, int unten) {
    tgdiobjekt<HRGN> region(CreateRectRgn(links, oben, rechts, unten));
    SelectClipRgn(dc_, region.get());          // the DC keeps its own copy
}

void tgdiflaeche::textfarbe(rcolor_ext farbe) {
    SetTextColor(dc_, RGB(farbe.r, farbe.g, farbe.b));
}
