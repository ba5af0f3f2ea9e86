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

    // The context, for drawing on it beside the surface: the gathered lines
    // are drawn first.
    HDC hdc() noexcept {
        linienzeichnen();
        return dc_;
    }

private:
    struct rstiftart {                         // what the selected pen draws
        bool sichtbar = false;
        COLORREF farbe = 0;
        int breite = 0;
        friend bool operator==(const rstiftart&, const rstiftart&) = default;
    };
    void waehle(HPEN neu, rstiftart art) noexcept;
    void linienzeichnen() noexcept;

    HDC dc_;
    HGDIOBJ altstift_;
    HGDIOBJ altschrift_;
    HGDIOBJ altpinsel_;
    int altrop_;
    int gespeichert_;
    tgdiobjekt<HPEN> stift_;
    tgdiobjekt<HFONT> schrift_;
    // Pictures select the same pen and fill colour hundreds of thousands of
    // times; the objects are made only when they change.
    std::optional<rstiftart> stiftart_;
    tgdiobjekt<HBRUSH> pinsel_;
    COLORREF pinselfarbe_ = 0;
    // Gathered lines: each one is a polyline of two points, which GDI draws
    // as MoveToEx and LineTo would, end point left out.
    std::vector<POINT> linien_;
    std::vector<DWORD> punktzahlen_;
};
