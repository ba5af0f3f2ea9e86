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
// Triangles filled together: a region of many triangles costs more to build
// than the calls it saves.
constexpr std::size_t maxdreiecke = 8;
}  // namespace

tgdiflaeche::tgdiflaeche(HDC dc) noexcept
    : dc_(dc), altstift_(GetCurrentObject(dc, OBJ_PEN)), altschrift_(GetCurrentObject(dc, OBJ_FONT)),
      altpinsel_(GetCurrentObject(dc, OBJ_BRUSH)), altrop_(GetROP2(dc)), gespeichert_(SaveDC(dc)) {}

tgdiflaeche::~tgdiflaeche() {
    gesammeltzeichnen();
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

void tgdiflaeche::dreieckezeichnen() noexcept {
    if (eckenzahlen_.empty()) {
        return;
    }
    PolyPolygon(dc_, dreiecke_.data(), eckenzahlen_.data(), static_cast<int>(eckenzahlen_.size()));
    dreiecke_.clear();
    eckenzahlen_.clear();
}

void tgdiflaeche::gesammeltzeichnen() noexcept {
    linienzeichnen();
    dreieckezeichnen();
}

// What was gathered was drawn with the pen the context holds: it goes out
// before another one is selected.
void tgdiflaeche::stiftwaehlen() noexcept {
    if (gewollt_ == gewaehlt_ || gewollt_ == tstiftwahl::fremd) {
        return;
    }
    gesammeltzeichnen();
    SelectObject(dc_, gewollt_ == tstiftwahl::null ? nullstift_.get() : stift_.get());
    gewaehlt_ = gewollt_;
}

void tgdiflaeche::zustandvergessen() noexcept {
    if (gewaehlt_ != tstiftwahl::fremd) {
        gewaehlt_ = tstiftwahl::unbekannt;
    }
    pinselgewaehlt_ = false;
    fuellmodusgesetzt_ = false;
    textfarbegesetzt_ = false;
    rop_.reset();
}

HDC tgdiflaeche::hdc() noexcept {
    gesammeltzeichnen();
    stiftwaehlen();
    zustandvergessen();
    return dc_;
}

void tgdiflaeche::stift(rcolor_ext farbe, int breitepixel) {
    const rstiftart art{RGB(farbe.r, farbe.g, farbe.b), breitepixel};
    if (stift_.get() && stiftart_ == art) {
        gewollt_ = tstiftwahl::sichtbar;
        return;
    }
    HPEN neu = CreatePen(PS_SOLID, breitepixel, art.farbe);
    if (neu == nullptr) {
        return;
    }
    // A new pen is selected at once: the one it replaces is then no longer
    // selected and can go.
    gesammeltzeichnen();
    SelectObject(dc_, neu);
    stift_.reset(neu);
    stiftart_ = art;
    gewollt_ = gewaehlt_ = tstiftwahl::sichtbar;
}

void tgdiflaeche::nullstift() {
    if (!nullstift_.get()) {
        nullstift_.reset(CreatePen(PS_NULL, 0, RGB(255, 255, 255)));
        if (!nullstift_.get()) {
            return;
        }
    }
    gewollt_ = tstiftwahl::null;
}

void tgdiflaeche::rastermodus(trastermodus modus) {
    gesammeltzeichnen();
    rop_ = modus == trastermodus::nichtxor ? R2_NOTXORPEN : R2_COPYPEN;
    SetROP2(dc_, *rop_);
}

void tgdiflaeche::linie(int x1, int y1, int x2, int y2) {
    if (gewollt_ == tstiftwahl::null) {
        return;                                // the null pen draws nothing
    }
    dreieckezeichnen();
    stiftwaehlen();
    if (gewollt_ == tstiftwahl::sichtbar && stiftart_.breite > 1) {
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
    gesammeltzeichnen();
    tgdiobjekt<HRGN> region(CreateRectRgn(links, oben, rechts, unten));
    SelectClipRgn(dc_, region.get());          // the DC keeps its own copy
}

void tgdiflaeche::textfarbe(rcolor_ext farbe) {
    const COLORREF f = RGB(farbe.r, farbe.g, farbe.b);
    if (!textfarbegesetzt_ || textfarbe_ != f) {
        SetTextColor(dc_, f);
        textfarbe_ = f;
        textfarbegesetzt_ = true;
    }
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

bool tgdiflaeche::pinselwaehlen(COLORREF farbe) noexcept {
    if (!pinsel_.get() || pinselfarbe_ != farbe) {
        HBRUSH neu = CreateSolidBrush(farbe);
        if (neu == nullptr) {
            return false;
        }
        gesammeltzeichnen();
        SelectObject(dc_, neu);
        pinsel_.reset(neu);                    // the previous brush is no longer selected
        pinselfarbe_ = farbe;
    } else if (!pinselgewaehlt_) {
        SelectObject(dc_, pinsel_.get());
    }
    pinselgewaehlt_ = true;
    if (!fuellmodusgesetzt_) {
        SetPolyFillMode(dc_, WINDING);
        fuellmodusgesetzt_ = true;
    }
    return true;
}

// A triangle filled with the null pen in copy mode is gathered with others
// of its colour. Each one is turned the same way round, so the winding rule
// fills of them together the pixels each one fills alone. Triangles without
// area are drawn on their own.
bool tgdiflaeche::dreiecksammeln(std::span<const rpixelpunkt> punkte, COLORREF farbe) noexcept {
    const std::size_t n = punkte.size();
    if (!(n == 3 || (n == 4 && punkte[3] == punkte[0])) || gewollt_ != tstiftwahl::null) {
        return false;
    }
    if (!rop_) {
        rop_ = GetROP2(dc_);
    }
    if (*rop_ != R2_COPYPEN) {
        return false;
    }
    // Points this far out (more than GDI takes) go on their own; within
    // them the area is exact.
    constexpr long long weit = 1LL << 29;
    for (std::size_t i = 0; i < 3; ++i) {
        if (punkte[i].x < -weit || punkte[i].x > weit || punkte[i].y < -weit || punkte[i].y > weit) {
            return false;
        }
    }
    const long long ax = punkte[0].x, ay = punkte[0].y;
    const long long flaeche = (punkte[1].x - ax) * (punkte[2].y - ay) - (punkte[2].x - ax) * (punkte[1].y - ay);
    if (flaeche == 0) {
        return false;
    }
    linienzeichnen();
    if (!eckenzahlen_.empty() && pinselfarbe_ != farbe) {
        dreieckezeichnen();
    }
    stiftwaehlen();
    if (!pinselwaehlen(farbe)) {
        return true;                           // no brush, no fill
    }
    if (flaeche > 0) {
        for (const auto& q : punkte) {
            dreiecke_.push_back({q.x, q.y});
        }
    } else {
        for (auto q = punkte.rbegin(); q != punkte.rend(); ++q) {
            dreiecke_.push_back({q->x, q->y});
        }
    }
    eckenzahlen_.push_back(static_cast<INT>(n));
    if (eckenzahlen_.size() >= maxdreiecke) {
        dreieckezeichnen();
    }
    return true;
}

void tgdiflaeche::polygon(std::span<const rpixelpunkt> punkte, rcolor_ext fuellfarbe) {
    if (punkte.empty()) {
        return;
    }
    const COLORREF farbe = RGB(fuellfarbe.r, fuellfarbe.g, fuellfarbe.b);
    if (dreiecksammeln(punkte, farbe)) {
        return;
    }
    gesammeltzeichnen();
    stiftwaehlen();
    if (!pinselwaehlen(farbe)) {
        return;
    }
    punkte_.clear();
    for (const auto& q : punkte) {
        punkte_.push_back({q.x, q.y});
    }
    Polygon(dc_, punkte_.data(), static_cast<int>(punkte_.size()));
}

bool tgdiflaeche::clippolygon(std::span<const rpixelpunkt> punkte, int modus, const rrechteck* rechteck) {
    gesammeltzeichnen();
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
    gesammeltzeichnen();
    if (textfarbe_ && !textfarbegesetzt_) {
        SetTextColor(dc_, *textfarbe_);
        textfarbegesetzt_ = true;
    }
    const std::wstring t = breit(utf8);
    if (clip != nullptr) {
        const RECT r{clip->links, clip->oben, clip->rechts, clip->unten};
        ExtTextOutW(dc_, x, y, ETO_CLIPPED, &r, t.c_str(), static_cast<UINT>(t.size()), nullptr);
    } else {
        TextOutW(dc_, x, y, t.c_str(), static_cast<int>(t.size()));
    }
}

void tgdiflaeche::raster(const rraster& bild, int links, int oben, int rechts, int unten, bool und) {
    gesammeltzeichnen();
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
    gesammeltzeichnen();
    const auto* m = dynamic_cast<const twin32metainhalt*>(&bild);
    if (m == nullptr) {
        return;
    }
    const RECT r{links, oben, rechts, unten};
    PlayEnhMetaFile(dc_, m->emf(), &r);
    zustandvergessen();                        // the records may select and set anything
}
