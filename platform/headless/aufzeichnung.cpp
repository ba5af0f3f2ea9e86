#include "platform/headless/aufzeichnung.h"

#include <string>

void taufzeichnung::stift(rcolor_ext farbe, int breitepixel) {
    liste.push_back({tprimitivart::stift, breitepixel, 0, 0, 0, farbe});
}

void taufzeichnung::nullstift() {
    liste.push_back({tprimitivart::nullstift, 0, 0, 0, 0, {}});
}

void taufzeichnung::rastermodus(trastermodus modus) {
    liste.push_back({tprimitivart::rastermodus, modus == trastermodus::nichtxor ? 1 : 0, 0, 0, 0, {}});
}

void taufzeichnung::linie(int x1, int y1, int x2, int y2) {
    liste.push_back({tprimitivart::linie, x1, y1, x2, y2, {}});
}

void taufzeichnung::cliprechteck(int links, int oben, int rechts, int unten) {
    liste.push_back({tprimitivart::cliprechteck, links, oben, rechts, unten, {}});
}

void taufzeichnung::textfarbe(rcolor_ext farbe) {
    liste.push_back({tprimitivart::textfarbe, 0, 0, 0, 0, farbe});
}

std::vector<rprimitiv> taufzeichnung::linien() const {
    std::vector<rprimitiv> l;
    for (const auto& p : liste) {
        if (p.art == tprimitivart::linie) {
            l.push_back(p);
        }
    }
    return l;
}

namespace {
std::string hexfarbe(rcolor_ext f) {
    static constexpr char ziffern[] = "0123456789abcdef";
    std::string s = "#";
    for (std::uint8_t k : {f.r, f.g, f.b}) {
        s += ziffern[k >> 4];
        s += ziffern[k & 15];
    }
    return s;
}
}  // namespace

std::string taufzeichnung::svg(int breite, int hoehe) const {
    std::string s = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(breite) +
                    "\" height=\"" + std::to_string(hoehe) + "\">\n<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    rcolor_ext farbe;
    int breitepixel = 1;
    bool unsichtbar = false;
    for (const auto& p : liste) {
        switch (p.art) {
        case tprimitivart::stift:     farbe = p.farbe; breitepixel = p.a < 1 ? 1 : p.a; unsichtbar = false; break;
        case tprimitivart::nullstift: unsichtbar = true; break;
        case tprimitivart::linie:
            if (!unsichtbar) {
                s += "<line x1=\"" + std::to_string(p.a) + "\" y1=\"" + std::to_string(p.b) + "\" x2=\"" +
                     std::to_string(p.c) + "\" y2=\"" + std::to_string(p.d) + "\" stroke=\"" + hexfarbe(farbe) +
                     "\" stroke-width=\"" + std::to_string(breitepixel) + "\"/>\n";
            }
            break;
        default: break;
        }
    }
    return s + "</svg>\n";
}
