#pragma once
#include <string>
#include <vector>

#include "platform/zeichenflaeche.h"

// Headless surface: keeps every primitive in order for tests to inspect and
// can write the picture as SVG to look at.
enum class tprimitivart {
    stift, nullstift, rastermodus, linie, cliprechteck, textfarbe,
    polygon, clippoly, hintergrund, schrift, text, raster, metadatei
};

struct rprimitiv {
    tprimitivart art = tprimitivart::linie;
    int a = 0, b = 0, c = 0, d = 0;            // coordinates, pen width, raster mode, font height
    rcolor_ext farbe;
    std::vector<rpixelpunkt> punkte;           // polygon and clip polygon
    std::string text;                          // text, face name of a font
    bool mitclip = false;                      // text: clipped to the rectangle c, d (right, lower edge)
    int e = 0, f = 0;                          // text: clip rectangle left, top; font: escapement, weight
    friend bool operator==(const rprimitiv&, const rprimitiv&) = default;
};

class taufzeichnung : public tzeichenflaeche {
public:
    std::vector<rprimitiv> liste;
    bool clippolygonfehler = false;            // clippolygon reports failure
    rcolor_ext hintergrundwert{255, 255, 255};

    void stift(rcolor_ext farbe, int breitepixel) override;
    void nullstift() override;
    void rastermodus(trastermodus modus) override;
    void linie(int x1, int y1, int x2, int y2) override;
    void cliprechteck(int links, int oben, int rechts, int unten) override;
    void textfarbe(rcolor_ext farbe) override;
    void polygon(std::span<const rpixelpunkt> punkte, rcolor_ext fuellfarbe) override;
    bool clippolygon(std::span<const rpixelpunkt> punkte, int modus, const rrechteck* rechteck) override;
    void hintergrunddeckend(bool deckend) override;
    rcolor_ext hintergrundfarbe() override { return hintergrundwert; }
    void schrift(const rlogfont& lf) override;
    void text(int x, int y, std::string_view utf8, const rrechteck* clip) override;
    // a..d the rectangle; a raster: e 1 for AND, punkte its size.
    void raster(const rraster& bild, int links, int oben, int rechts, int unten, bool und) override;
    void metadatei(const tmetainhalt& bild, int links, int oben, int rechts, int unten) override;

    std::vector<rprimitiv> linien() const;     // only the lines, in order
    std::vector<rprimitiv> alle(tprimitivart art) const;
    std::string svg(int breite, int hoehe) const;
};
