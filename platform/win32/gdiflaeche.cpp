#include "platform/win32/gdiflaeche.h"

#include <cstddef>
#include <vector>

#include "platform/win32/bilder.h"
#include "platform/win32/schriften.h"
#include "platform/win32/text.h"

namespace {
// Lines gathered before they are drawn: large enough that the calls cost
// nothing beside the pixels, small enough to stay in the cache.
constexpr std::size_t maxlinien = 4096;
}  // namespace

tgdiflaeche::tgdiflaeche(HDC dc) noexcept
    : dc_(dc), altstift_(GetCurrentObject(dc, OBJ_PEN)), altschrift_(GetCurrentObject(dc, OBJ_FONT)),
      altpinsel_(GetCurrentObject(dc, OBJ_BRUSH)), altrop_(GetROP2(dc)), gespeichert_(SaveDC(dc)) {}

tgdiflaeche::~tgdiflaeche() {
    linienzeichnen();
    SelectObject(dc_, altstift_);              // deselect before our pen, font and brush are deleted
    SelectObject(dc_, altschrift_);
    SelectObject(dc_, altpinsel_);
    SetROP2(dc_, altrop_);
    if (gespeichert_ != 0) {
        RestoreDC(dc_, gespeichert_);
    }
}

void tgdiflaeche::linienzeichnen() noexcept {
    if (punktzahlen_.empty()) {
        return;
    }
    PolyPolyline(dc_, linien_.data(), punktzahlen_.data(), static_cast<DWORD>(punktzahlen_.size()));
    linien_.clear();
    punktzahlen_.clear();
}

void tgdiflaeche::waehle(HPEN neu, rstiftart art) noexcept {
    if (neu == nullptr) {
        return;
    }
    linienzeichnen();
    SelectObject(dc_, neu);
    stift_.reset(neu);                         // the previous pen is no longer selected
    stiftart_ = art;
}

void tgdiflaeche::stift(rcolor_ext farbe, int breitepixel) {
    const rstiftart art{true, RGB(farbe.r, farbe.g, farbe.b), breitepixel};
    if (stiftart_ != art) {
        waehle(CreatePen(PS_SOLID, breitepixel, art.farbe), art);
    }
}

void tgdiflaeche::nullstift() {
    const rstiftart art{false, RGB(255, 255, 255), 0};
    if (stiftart_ != art) {
        waehle(CreatePen(PS_NULL, 0, art.farbe), art);
    }
}

void tgdiflaeche::rastermodus(trastermodus modus) {
    linienzeichnen();
    SetROP2(dc_, modus == trastermodus::nichtxor ? R2_NOTXORPEN : R2_COPYPEN);
}

void tgdiflaeche::linie(int x1, int y1, int x2, int y2) {
    if (stiftart_ && !stiftart_->sichtbar) {
        return;                                // the null pen draws nothing
    }
    if (stiftart_ && stiftart_->breite > 1) {
        // GDI fills the lines of one call with a wide pen as one region,
        // which NOTXOR would show: these go one at a time.
        linienzeichnen();
        MoveToEx(dc_, x1, y1, nullptr);
        LineTo(dc_, x2, y2);
        return;
    }
    if (punktzahlen_.capacity() == 0) {
        linien_.reserve(2 * maxlinien);
        punktzahlen_.reserve(maxlinien);
    }
    linien_.push_back({x1, y1});
    linien_.push_back({x2, y2});
    punktzahlen_.push_back(2);
    if (punktzahlen_.size() >= maxlinien) {
        linienzeichnen();
    }
}

void tgdiflaeche::cliprechteck(int links, int oben, int rechts, int unten) {
    linienzeichnen();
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
    linienzeichnen();
    const std::vector<POINT> p = gdipunkte(punkte);
    const COLORREF farbe = RGB(fuellfarbe.r, fuellfarbe.g, fuellfarbe.b);
    if (!pinsel_.get() || pinselfarbe_ != farbe) {
        HBRUSH neu = CreateSolidBrush(farbe);
        if (neu == nullptr) {
            return;
        }
        SelectObject(dc_, neu);
        pinsel_.reset(neu);                    // the previous brush is no longer selected
        pinselfarbe_ = farbe;
    } else {
        SelectObject(dc_, pinsel_.get());
    }
    SetPolyFillMode(dc_, WINDING);
    Polygon(dc_, p.data(), static_cast<int>(p.size()));
}

bool tgdiflaeche::clippolygon(std::span<const rpixelpunkt> punkte, int modus, const rrechteck* rechteck) {
    linienzeichnen();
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
    linienzeichnen();
    const std::wstring t = breit(utf8);
    if (clip != nullptr) {
        const RECT r{clip->links, clip->oben, clip->rechts, clip->unten};
        ExtTextOutW(dc_, x, y, ETO_CLIPPED, &r, t.c_str(), static_cast<UINT>(t.size()), nullptr);
    } else {
        TextOutW(dc_, x, y, t.c_str(), static_cast<int>(t.size()));
    }
}

void tgdiflaeche::raster(const rraster& bild, int links, int oben, int rechts, int unten, bool und) {
    linienzeichnen();
    if (bild.pixel.empty()) {
        return;
    }
    // The raster's byte order (red first) told by the colour masks.
    struct {
        BITMAPINFOHEADER kopf;
        DWORD masken[3];
    } info{};
    info.kopf.biSize = sizeof(BITMAPINFOHEADER);
    info.kopf.biWidth = bild.breite;
    info.kopf.biHeight = -bild.hoehe;          // rows from the top
    info.kopf.biPlanes = 1;
    info.kopf.biBitCount = 32;
    info.kopf.biCompression = BI_BITFIELDS;
    info.masken[0] = 0x000000FF;
    info.masken[1] = 0x0000FF00;
    info.masken[2] = 0x00FF0000;
    const int alt = SetStretchBltMode(dc_, COLORONCOLOR);
    StretchDIBits(dc_, links, oben, rechts - links, unten - oben, 0, 0, bild.breite, bild.hoehe, bild.pixel.data(),
                  reinterpret_cast<const BITMAPINFO*>(&info), DIB_RGB_COLORS, und ? SRCAND : SRCCOPY);
    SetStretchBltMode(dc_, alt);
}

void tgdiflaeche::metadatei(const tmetainhalt& bild, int links, int oben, int rechts, int unten) {
    linienzeichnen();
    const auto* m = dynamic_cast<const twin32metainhalt*>(&bild);
    if (m == nullptr) {
        return;
    }
    const RECT r{links, oben, rechts, unten};
    PlayEnhMetaFile(dc_, m->emf(), &r);
}
