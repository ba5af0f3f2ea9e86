#pragma once
#include <string>
#include <vector>

#include "platform/zeichenflaeche.h"

// Headless surface: keeps every primitive in order for tests to inspect and
// can write the picture as SVG to look at.
enum class tprimitivart { stift, nullstift, rastermodus, linie, cliprechteck, textfarbe };

struct rprimitiv {
    tprimitivart art = tprimitivart::linie;
    int a = 0, b = 0, c = 0, d = 0;            // coordinates, pen width or raster mode
    rcolor_ext farbe;
    friend bool operator==(const rprimitiv&, const rprimitiv&) = default;
};

class taufzeichnung : public tzeichenflaeche {
public:
    std::vector<rprimitiv> liste;

    void stift(rcolor_ext farbe, int breitepixel) override;
    void nullstift() override;
    void rastermodus(trastermodus modus) override;
    void linie(int x1, int y1, int x2, int y2) override;
    void cliprechteck(int links, int oben, int rechts, int unten) override;
    void textfarbe(rcolor_ext farbe) override;

    std::vector<rprimitiv> linien() const;     // only the lines, in order
    std::string svg(int breite, int hoehe) const;
};
