#pragma once
#include <windows.h>

#include <optional>
#include <vector>

#include "platform/zeichenflaeche.h"
#include "platform/win32/gdi.h"

// Surface over a borrowed device context. The pen and font it selects are
// its own; the context gets its original objects and state back at
// destruction. Lines of one pen are gathered and drawn together (every GDI
// call costs a transition under Wine): the gathered lines go out before
// anything else draws or changes what they look like, and at destruction.
// Pictures switch between the null pen of a fill and the line pen for every
// element: both pens are kept, and the one asked for is selected when
// something is drawn with it. Triangles of one fill colour are gathered too.
class tgdiflaeche : public tzeichenflaeche {
public:
    explicit tgdiflaeche(HDC dc) noexcept;
    ~tgdiflaeche() override;

    void stift(rcolor_ext farbe, int breitepixel) override;
    void nullstift() override;
    void rastermodus(trastermodus modus) override;
    void linie(int x1, int y1, int x2, int y2) override;
    void cliprechteck(int links, int oben, int rechts, int unten) override;
    void textfarbe(rcolor_ext farbe) override;
    void polygon(std::span<const rpixelpunkt> punkte, rcolor_ext fuellfarbe) override;
    bool clippolygon(std::span<const rpixelpunkt> punkte, int modus, const rrechteck* rechteck) override;
    void hintergrunddeckend(bool deckend) override;
    rcolor_ext hintergrundfarbe() override;
    void schrift(const rlogfont& lf) override;
    void text(int x, int y, std::string_view utf8, const rrechteck* clip) override;
    void raster(const rraster& bild, int links, int oben, int rechts, int unten, bool und) override;
    void metadatei(const tmetainhalt& bild, int links, int oben, int rechts, int unten) override;

    // The context, for drawing on it beside the surface: what is gathered is
    // drawn first and the pen asked for is selected. What is selected
    // afterwards is selected again before the surface draws.
    HDC hdc() noexcept;

private:
    struct rstiftart {                         // what the visible pen draws
        COLORREF farbe = 0;
        int breite = 0;
        friend bool operator==(const rstiftart&, const rstiftart&) = default;
    };
    // fremd: the context's own pen, until a pen is asked for; unbekannt:
    // the context was handed out and may hold anything.
    enum class tstiftwahl { fremd, sichtbar, null, unbekannt };
    void stiftwaehlen() noexcept;              // the pen asked for into the context
    bool pinselwaehlen(COLORREF farbe) noexcept;
    bool dreiecksammeln(std::span<const rpixelpunkt> punkte, COLORREF farbe) noexcept;
    void linienzeichnen() noexcept;
    void dreieckezeichnen() noexcept;
    void gesammeltzeichnen() noexcept;
    void zustandvergessen() noexcept;

    HDC dc_;
    HGDIOBJ altstift_;
    HGDIOBJ altschrift_;
    HGDIOBJ altpinsel_;
    int altrop_;
    int gespeichert_;
    tgdiobjekt<HFONT> schrift_;
    // Pictures select the same pen and fill colour hundreds of thousands of
    // times; the objects are made only when they change, and selected only
    // when the context holds another one.
    tgdiobjekt<HPEN> stift_;                   // the visible pen, of stiftart_
    rstiftart stiftart_;
    tgdiobjekt<HPEN> nullstift_;
    tstiftwahl gewollt_ = tstiftwahl::fremd;
    tstiftwahl gewaehlt_ = tstiftwahl::fremd;
    tgdiobjekt<HBRUSH> pinsel_;
    COLORREF pinselfarbe_ = 0;
    bool pinselgewaehlt_ = false;
    bool fuellmodusgesetzt_ = false;
    std::optional<COLORREF> textfarbe_;        // asked for; set in the context when textfarbegesetzt_
    bool textfarbegesetzt_ = false;
    // Gathered lines: each one is a polyline of two points, which GDI draws
    // as MoveToEx and LineTo would, end point left out.
    std::vector<POINT> linien_;
    std::vector<DWORD> punktzahlen_;
    // Gathered triangles, of the selected brush, each turned the same way.
    std::vector<POINT> dreiecke_;
    std::vector<INT> eckenzahlen_;
    std::optional<int> rop_;                   // the context's raster operation, where known
    std::vector<POINT> punkte_;                // a polygon's points
};
