#include "platform/win32/gdiflaeche.h"

#include "platform/win32/schriften.h"

#include <vector>

#include "platform/win32/text.h"

tgdiflaeche::tgdiflaeche(HDC dc) noexcept
    : dc_(dc), altstift_(GetCurrentObject(dc, OBJ_PEN)), altschrift_(GetCurrentObject(dc, OBJ_FONT)),
      altrop_(GetROP2(dc)), gespeichert_(SaveDC(dc)) {}

tgdiflaeche::~tgdiflaeche() {
    SelectObject(dc_, altstift_);              // deselect before our pen and font are deleted
    SelectObject(dc_, altschrift_);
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

namespace {
std::vector<POINT> gdipunkte(std::span<const rpixelpunkt> punkte) {
    std::vector<POINT> p;
    p.reserve(punkte.size());
    for (const auto& q : punkte) {
        p.push_back({q.x, q.y});
    }
    return p;
}
}  // namespace

void tgdiflaeche::polygon(std::span<const rpixelpunkt> punkte, rcolor_ext fuellfarbe) {
    if (punkte.empty()) {
        return;
    }
    const std::vector<POINT> p = gdipunkte(punkte);
    tgdiobjekt<HBRUSH> pinsel(CreateSolidBrush(RGB(fuellfarbe.r, fuellfarbe.g, fuellfarbe.b)));
    tauswahl auswahl(dc_, pinsel.get());       // deselected before the brush is deleted
    SetPolyFillMode(dc_, WINDING);
    Polygon(dc_, p.data(), static_cast<int>(p.size()));
}

bool tgdiflaeche::clippolygon(std::span<const rpixelpunkt> punkte, int modus, const rrechteck* rechteck) {
    if (punkte.empty()) {
        return false;
    }
    const std::vector<POINT> p = gdipunkte(punkte);
    tgdiobjekt<HRGN> poly(CreatePolygonRgn(p.data(), static_cast<int>(p.size()), modus == 2 ? WINDING : ALTERNATE));
    if (poly.get() == nullptr) {
        return false;
    }
    if (rechteck != nullptr) {
        tgdiobjekt<HRGN> r(CreateRectRgn(rechteck->links, rechteck->oben, rechteck->rechts, rechteck->unten));
        if (r.get() == nullptr || CombineRgn(poly.get(), poly.get(), r.get(), RGN_AND) == ERROR) {
            return false;
        }
    }
    return SelectClipRgn(dc_, poly.get()) != ERROR;
}

void tgdiflaeche::hintergrunddeckend(bool deckend) {
    SetBkMode(dc_, deckend ? OPAQUE : TRANSPARENT);
}

rcolor_ext tgdiflaeche::hintergrundfarbe() {
    const COLORREF c = GetBkColor(dc_);
    return {GetRValue(c), GetGValue(c), GetBValue(c)};
}

void tgdiflaeche::schrift(const rlogfont& lf) {
    const LOGFONTW w = logfontwin32(lf);
    HFONT neu = CreateFontIndirectW(&w);
    if (neu == nullptr) {
        return;
    }
    SelectObject(dc_, neu);
    schrift_.reset(neu);                       // the previous font is no longer selected
}

void tgdiflaeche::text(int x, int y, std::string_view utf8, const rrechteck* clip) {
    const std::wstring t = breit(utf8);
    if (clip != nullptr) {
        const RECT r{clip->links, clip->oben, clip->rechts, clip->unten};
        ExtTextOutW(dc_, x, y, ETO_CLIPPED, &r, t.c_str(), static_cast<UINT>(t.size()), nullptr);
    } else {
        TextOutW(dc_, x, y, t.c_str(), static_cast<int>(t.size()));
    }
}
