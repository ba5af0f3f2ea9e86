/*
 * Records drawing calls in a list instead of drawing them, and can turn that list into an SVG
 * picture. Each drawing method appends one primitive, so the list keeps the call order; what the
 * number fields hold depends on the primitive's kind. The SVG output walks the list from the front
 * and carries pen, font, text colour and clip group along as running state, so a setting affects
 * only what was recorded after it.
 */
#include "platform/headless/aufzeichnung.h"

#include <cstdlib>
#include <string>

namespace {
rprimitiv primitiv(tprimitivart art, int a = 0, int b = 0, int c = 0, int d = 0) {
    rprimitiv p;
    p.art = art;
    p.a = a;
    p.b = b;
    p.c = c;
    p.d = d;
    return p;
}
}  // namespace

// The width is stored as given, even 0; only svg raises it to at least 1.
void taufzeichnung::stift(rcolor_ext farbe, int breitepixel) {
    rprimitiv p = primitiv(tprimitivart::stift, breitepixel);
    p.farbe = farbe;
    liste.push_back(p);
}

void taufzeichnung::nullstift() {
    liste.push_back(primitiv(tprimitivart::nullstift));
}

void taufzeichnung::rastermodus(trastermodus modus) {
    liste.push_back(primitiv(tprimitivart::rastermodus, modus == trastermodus::nichtxor ? 1 : 0));
}

void taufzeichnung::linie(int x1, int y1, int x2, int y2) {
    liste.push_back(primitiv(tprimitivart::linie, x1, y1, x2, y2));
}

// The pixels are not kept: the single entry in punkte is the image's width and height, not a
// position. A test can thus check size and target rectangle, but not content.
void taufzeichnung::raster(const rraster& bild, int links, int oben, int rechts, int unten, bool und) {
    rprimitiv p = primitiv(tprimitivart::raster, links, oben, rechts, unten);
    p.e = und ? 1 : 0;
    p.punkte.push_back({bild.breite, bild.hoehe});
    liste.push_back(std::move(p));
}

void taufzeichnung::metadatei(const tmetainhalt& bild, int links, int oben, int rechts, int unten) {
    rprimitiv p = primitiv(tprimitivart::metadatei, links, oben, rechts, unten);
    p.punkte.push_back({bild.breite(), bild.hoehe()});
    liste.push_back(std::move(p));
}

void taufzeichnung::cliprechteck(int links, int oben, int rechts, int unten) {
    liste.push_back(primitiv(tprimitivart::cliprechteck, links, oben, rechts, unten));
}

void taufzeichnung::textfarbe(rcolor_ext farbe) {
    rprimitiv p = primitiv(tprimitivart::textfarbe);
    p.farbe = farbe;
    liste.push_back(p);
}

void taufzeichnung::polygon(std::span<const rpixelpunkt> punkte, rcolor_ext fuellfarbe) {
    rprimitiv p = primitiv(tprimitivart::polygon);
    p.farbe = fuellfarbe;
    p.punkte.assign(punkte.begin(), punkte.end());
    liste.push_back(p);
}

// The field a already holds the mode, so the optional rectangle goes to e, f, c, d as left, top,
// right, bottom; mitclip tells whether they count. The call is recorded even when
// clippolygonfehler makes it report failure.
bool taufzeichnung::clippolygon(std::span<const rpixelpunkt> punkte, int modus, const rrechteck* rechteck) {
    rprimitiv p = primitiv(tprimitivart::clippoly, modus);
    p.punkte.assign(punkte.begin(), punkte.end());
    if (rechteck != nullptr) {
        p.mitclip = true;
        p.e = rechteck->links;
        p.f = rechteck->oben;
        p.c = rechteck->rechts;
        p.d = rechteck->unten;
    }
    liste.push_back(p);
    return !clippolygonfehler;
}

void taufzeichnung::hintergrunddeckend(bool deckend) {
    liste.push_back(primitiv(tprimitivart::hintergrund, deckend ? 1 : 0));
}

// Height and escapement keep their LOGFONT form: the height may be negative, the escapement is in
// tenths of a degree. svg converts both.
void taufzeichnung::schrift(const rlogfont& lf) {
    rprimitiv p = primitiv(tprimitivart::schrift, lf.lfHeight);
    p.text = lf.lfFaceName;
    p.e = lf.lfEscapement;
    p.f = lf.lfWeight;
    liste.push_back(p);
}

// Position takes a and b, so the clip rectangle uses the same e, f, c, d layout as in clippolygon.
void taufzeichnung::text(int x, int y, std::string_view utf8, const rrechteck* clip) {
    rprimitiv p = primitiv(tprimitivart::text, x, y);
    p.text = std::string(utf8);
    if (clip != nullptr) {
        p.mitclip = true;
        p.e = clip->links;
        p.f = clip->oben;
        p.c = clip->rechts;
        p.d = clip->unten;
    }
    liste.push_back(p);
}

// Returns copies in recording order, empty when none match; later drawing calls do not change
// them.
std::vector<rprimitiv> taufzeichnung::alle(tprimitivart art) const {
    std::vector<rprimitiv> l;
    for (const auto& p : liste) {
        if (p.art == art) {
            l.push_back(p);
        }
    }
    return l;
}

std::vector<rprimitiv> taufzeichnung::linien() const {
    return alle(tprimitivart::linie);
}

namespace {
// The high four bits give the first digit, the low four the second: 200 is 12 and 8, hence "c8".
std::string hexfarbe(rcolor_ext f) {
    static constexpr char ziffern[] = "0123456789abcdef";
    std::string s = "#";
    for (std::uint8_t k : {f.r, f.g, f.b}) {
        s += ziffern[k >> 4];
        s += ziffern[k & 15];
    }
    return s;
}

std::string punkteliste(const std::vector<rpixelpunkt>& punkte) {
    std::string s;
    for (const auto& q : punkte) {
        s += std::to_string(q.x) + "," + std::to_string(q.y) + " ";
    }
    return s;
}

// Each character is looked at once, so the ampersand of an inserted entity is not escaped again.
std::string xmltext(const std::string& t) {
    std::string s;
    for (char c : t) {
        switch (c) {
        case '<': s += "&lt;"; break;
        case '>': s += "&gt;"; break;
        case '&': s += "&amp;"; break;
        case '"': s += "&quot;"; break;
        default: s += c; break;
        }
    }
    return s;
}
}  // namespace

// Lines, fills and texts in order; each clip rectangle or clip polygon
// opens a group clipped to it, as the device would clip what follows.
std::string taufzeichnung::svg(int breite, int hoehe) const {
    std::string s = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(breite) +
                    "\" height=\"" + std::to_string(hoehe) + "\">\n<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    // State before the first recorded setting: black pen and text, width 1, height 16, no
    // rotation.
    rcolor_ext farbe;
    rcolor_ext schriftfarbe;
    int breitepixel = 1;
    bool unsichtbar = false;
    int schrifthoehe = 16;
    int winkel = 0;
    int clipnummer = 0;
    bool gruppeoffen = false;
    // The previous group is closed before the next opens, so a new clip replaces the old one
    // instead of being intersected with it. The running number keeps the clip ids distinct: c1, c2
    // and so on.
    auto neuegruppe = [&](const std::string& form) {
        if (gruppeoffen) {
            s += "</g>\n";
        }
        ++clipnummer;
        s += "<clipPath id=\"c" + std::to_string(clipnummer) + "\">" + form + "</clipPath>\n<g clip-path=\"url(#c" +
             std::to_string(clipnummer) + ")\">\n";
        gruppeoffen = true;
    };
    for (const auto& p : liste) {
        switch (p.art) {
        // Choosing a pen also ends the effect of an earlier nullstift.
        case tprimitivart::stift:     farbe = p.farbe; breitepixel = p.a < 1 ? 1 : p.a; unsichtbar = false; break;
        case tprimitivart::nullstift: unsichtbar = true; break;
        case tprimitivart::textfarbe: schriftfarbe = p.farbe; break;
        // A height of 0 falls back to 16; the sign is dropped, so -24 gives 24.
        case tprimitivart::schrift:   schrifthoehe = p.a == 0 ? 16 : std::abs(p.a); winkel = p.e; break;
        case tprimitivart::linie:
            if (!unsichtbar) {
                s += "<line x1=\"" + std::to_string(p.a) + "\" y1=\"" + std::to_string(p.b) + "\" x2=\"" +
                     std::to_string(p.c) + "\" y2=\"" + std::to_string(p.d) + "\" stroke=\"" + hexfarbe(farbe) +
                     "\" stroke-width=\"" + std::to_string(breitepixel) + "\"/>\n";
            }
            break;
        // With the null pen a polygon keeps its fill and loses its outline, whereas a line is left
        // out entirely.
        case tprimitivart::polygon:
            s += "<polygon points=\"" + punkteliste(p.punkte) + "\" fill=\"" + hexfarbe(p.farbe) + "\" stroke=\"" +
                 (unsichtbar ? std::string("none") : hexfarbe(farbe)) + "\"/>\n";
            break;
        case tprimitivart::cliprechteck:
            // SVG wants width and height, not the far edges: left 10 and right 110 give width 100.
            neuegruppe("<rect x=\"" + std::to_string(p.a) + "\" y=\"" + std::to_string(p.b) + "\" width=\"" +
                       std::to_string(p.c - p.a) + "\" height=\"" + std::to_string(p.d - p.b) + "\"/>");
            break;
        case tprimitivart::clippoly:
            neuegruppe("<polygon points=\"" + punkteliste(p.punkte) + "\"/>");
            break;
        // Only the target area is known here, so images and metafiles appear as grey boxes.
        case tprimitivart::raster:
        case tprimitivart::metadatei:
            s += "<rect x=\"" + std::to_string(p.a) + "\" y=\"" + std::to_string(p.b) + "\" width=\"" +
                 std::to_string(p.c - p.a) + "\" height=\"" + std::to_string(p.d - p.b) + "\" fill=\"#c0c0c0\"/>\n";
            break;
        case tprimitivart::text: {
            // The reference point is the cell's top left; SVG places the base line.
            const std::string x = std::to_string(p.a);
            const std::string y = std::to_string(p.b);
            for (const std::string& teil :
                 {std::string("<text x=\""), x, std::string("\" y=\""), y,
                  std::string("\" dominant-baseline=\"text-before-edge\" font-family=\"Arial\" font-size=\""),
                  std::to_string(schrifthoehe), std::string("\" fill=\""), hexfarbe(schriftfarbe), std::string("\"")}) {
                s.append(teil);
            }
            if (winkel != 0) {
                // Escapement counts counterclockwise in tenths of a degree, SVG clockwise in whole
                // degrees: 900 becomes -90, and 455 becomes -45 as the fraction is cut off.
                // Turning about x, y keeps the reference point in place.
                for (const std::string& teil : {std::string(" transform=\"rotate("), std::to_string(-winkel / 10),
                                                std::string(" "), x, std::string(" "), y, std::string(")\"")}) {
                    s.append(teil);
                }
            }
            s.append(">");
            s.append(xmltext(p.text));
            s.append("</text>\n");
            break;
        }
        // Raster mode and background mode end here and leave no trace in the picture.
        default: break;
        }
    }
    // The last clip group is still open after the loop; without this the document would not be
    // well-formed.
    if (gruppeoffen) {
        s += "</g>\n";
    }
    return s + "</svg>\n";
}
