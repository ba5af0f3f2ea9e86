/*
 * Writes lines, texts and fills into a DXF file as pairs of a group code and a value. Initplot
 * opens the file and writes header, view, styles, line types and layers; entities are accepted
 * only from then until closeplot. Each entity method refreshes the scale with faktorberechnen,
 * maps its points with xumrechnen and yumrechnen, and leaves out what is not finite. Write errors
 * collect in one flag, tested at the end of Initplot and in closeplot. Mapping, colours and dialog
 * settings are public members that have to be set before Initplot, which fixes the view and the
 * layer colours.
 */
#include "graphics/dxf/outdxf.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/abbildung.h"
#include "base/dateien.h"
#include "base/dialogs/diazuvo.h"
#include "base/dialogs/farben.h"
#include "base/dialogs/meldung.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geometrie.h"
#include "base/geraet.h"
#include "base/schalter.h"
#include "base/textcodec.h"
#include "base/zahltext.h"
#include "graphics/dxf/acifarben.h"

toutdxf outdxf;

namespace {

constexpr const char* layerlinie = "QORLINIE";
constexpr const char* layertext = "QORTEXT";
constexpr const char* layerfuellung = "QORFUELLUNG";
constexpr const char* layerweiss = "WEISSERHINTERGRUND";

// A line type as Initplot writes it, its numbers already in their final text form. In the pattern
// a positive length is a dash, a negative one a gap and 0 a dot; laenge must be the sum of the
// lengths without sign. For STRICHPUNKT 0.5 + 0.25 + 0 + 0.25 gives the 1.0 stored there. elemente
// and anzahl state the same count, once for the file and once for the loop.
struct rlinientyp {
    const char* name;
    const char* beschreibung;
    const char* elemente;                      // the "73" line
    const char* laenge;                        // the "40" line
    std::array<const char*, 4> muster;         // the "49" lines
    // Entries of muster in use. The rest are null pointers, which must not reach gruppe, because a
    // string_view would be built from them.
    int anzahl;
};

constexpr std::array<rlinientyp, 4> linientypen = {{
    {"DURCHGEZOGEN", "Durchgezogene Linie", "   0", "   0", {}, 0},
    {"GESTRICHELT", "__ __ __ __ __ __ __ __ __ __ __ __ __ __ __ __", "   2", "   10.0", {"   5.0", "   -5.0"}, 2},
    {"STRICHPUNKT", "__ . __ . __ . __ . __ . __ . __ . __ . __ . __", "   4", "   1.0",
     {"   0.5", "   -0.25", "   0.0", "   -0.25"}, 4},
    {"PUNKT", "...............................................", "   2", "   0.25", {"   0.0", "   -0.25"}, 2},
}};

const char* linientypname(std::int32_t art) {
    return art >= 1 && art <= 3 ? linientypen[static_cast<std::size_t>(art)].name : linientypen[0].name;
}

constexpr char hexziffern[] = "0123456789ABCDEF";

// Computed header values: 9 decimals; a value that is no number gives 0.
std::string vportzahl(double x) {
    return zahltext(std::isfinite(x) ? x : 0.0, 1, 9);
}

bool endlich(double a, double b) {
    return std::isfinite(a) && std::isfinite(b);
}

std::string dateiunvollstaendig(const std::string& name) {
    return "Datei " + alsname(name) + "|konnte nicht vollständig geschrieben werden !|" + schreibfehlerzeile(name);
}

}  // namespace

std::string dxfkoordinatentext(double x) {
    return festtext(x, 8, 36);
}

// Decodes character by character; utf8lesen moves pos on. A character of the code page becomes one
// byte, another one up to FFFF becomes seven: alpha, U+03B1, gives the digits 0, 3, B, 1 and so
// the text \U+03B1. The reserved size is therefore only a first guess.
std::string dxftextbytes(std::string_view utf8) {
    std::string t;
    t.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t c = utf8lesen(utf8, pos, tfehlerbyte::ersatzzeichen);
        unsigned char b = 0;
        if (c < 0x20) {
            continue;                          // a line break would end the value line
        }
        if (windows1252byte(c, b)) {
            t += static_cast<char>(b);
        } else if (c > 0xFFFF) {
            t += '?';                          // the escape has four digits only
        } else {
            t += "\\U+";
            for (int s = 12; s >= 0; s -= 4) {
                t += hexziffern[(c >> s) & 0xF];
            }
        }
    }
    return t;
}

toutdxf::toutdxf() = default;

namespace {

// HSV of every palette index, made on first use: the global writer may be
// constructed before the palette's unit.
const std::array<rdxfhsv, 256>& acihsv() {
    static const std::array<rdxfhsv, 256> t = [] {
        std::array<rdxfhsv, 256> a{};
        for (int i = 1; i <= acifarbenanzahl; ++i) {
            const rcolor_ext f = getacifarbe(i);
            rdxfhsv& h = a[static_cast<std::size_t>(i)];
            rgbzuhsv(f.r, f.g, f.b, h.h, h.s, h.v);
        }
        return a;
    }();
    return t;
}

}  // namespace

// Repeats the member initialisers of the class, so a changed default has to be changed in both
// places. The scratch buffers keep their contents, since they are cleared or overwritten before
// they are read.
void toutdxf::zuruecksetzen() {
    plotdxffile = ttextdatei();
    plotdxfname.clear();
    habeweltkoordinaten = false;
    plotdxfInitiated = false;
    inweltkoordinaten = schalterja;
    liniennr = textnr = flaechenr = 19;
    weissnr = -1;
    allelinien1farbig = alletexte1farbig = schalternein;
    mitstiftbreiten = 5;
    alsanifontausgeben = schalternein;
    weissefarbflaechenfuellen = tweissefarbflaechen::ausfuellen_;
    xlinks = yunten = 0;
    xrechts = yoben = 10;
    myfaktor = myfaktorx = 0;
    myhilfsfaktor = myhilfsfaktorx = 1.0;
    blattbreitemm = blatthoehemm = 0;
    mstx = msty = 1.0;
    xoffset = yoffset = 0;
    faktorschriftgroesse = 0.75;
    schreibfehler_ = false;
    entitaeten = 0;
}

// ---------------------------------------------------------------- mapping

void toutdxf::uebergebewerte(double nxm1, double nym1, double nxm2, double nym2, double nxp1, double nyp1,
                             double nxp2, double nyp2, double nblatthoehe) {
    // The sheet height cancels out of everything here except mstx and msty. With world 0 to 100 on
    // page positions 0 to 0.5 and h = 200, mstx is 100 / 0.5 / 200 = 1, xlinks is 0 and
    // myhilfsfaktorx is 200 * 1 / 297 = 0.673. The height and both page ranges are divisors and
    // must not be zero.
    const double h = nblatthoehe;
    mstx = (nxm2 - nxm1) / (nxp2 - nxp1) / h;
    msty = (nym2 - nym1) / (nyp2 - nyp1) / h;
    xlinks = nxm1 - nxp1 * h * mstx;
    xrechts = nxm1 + nxp2 * h * mstx;
    yunten = nym1 - nyp1 * h * msty;
    yoben = nym1 + nyp2 * h * msty;
    // Sections and hydrographs scale x and y apart: each axis keeps its own.
    myhilfsfaktor = h * msty / 297;
    myhilfsfaktorx = h * mstx / 297;
    habeweltkoordinaten = true;
}

// Has to run before xumrechnen and yumrechnen, because blattfaktor and the world switch can change
// between entities. At blattfaktor 1 the scale is 297 / 14270 = 0.0208. In world coordinates each
// axis is multiplied by its own helper factor, so with 0.673 a length of 14270 device units comes
// to about 200 world units. A product that rounds to 0 is replaced by 14270 to avoid a division by
// zero.
void toutdxf::faktorberechnen() {
    const int einheiten = geraetrunden(14270 * abbildung.blattfaktor);
    myfaktor = 297.0 / (einheiten != 0 ? einheiten : 14270);
    myfaktorx = myfaktor;
    if (inwelt()) {
        myfaktor *= myhilfsfaktor;
        myfaktorx *= myhilfsfaktorx;
    }
}

// The world origin is added only while world coordinates are written:
// sheet coordinates start at the sheet's corner.
double toutdxf::xumrechnen(double x) const {
    return xoffset + (inwelt() ? xlinks : 0.0) + x * myfaktorx;
}

double toutdxf::yumrechnen(double y) const {
    return yoffset + (inwelt() ? yunten : 0.0) + y * myfaktor;
}

// ---------------------------------------------------------------- colours

int toutdxf::getacinummer(int art, std::uint8_t r, std::uint8_t g, std::uint8_t b) const {
    // Black stands for the default colour of its kind and yields the number set for it, not the
    // nearest palette entry. Black lines and texts do not get here from the entity methods, which
    // leave their colour to the layer; black fills do.
    if (r == 0 && g == 0 && b == 0) {
        switch (art) {
        case 1: return liniennr;
        case 2: return textnr;
        case 3: return flaechenr;
        default: return weissnr;
        }
    }
    double h = 0, s = 0, v = 0;
    rgbzuhsv(r, g, b, h, s, v);
    for (int i = 1; i <= acifarbenanzahl; ++i) {
        const rdxfhsv& p = acihsv()[static_cast<std::size_t>(i)];
        if (p.h == h && p.s == s && p.v == v) {
            return i;
        }
    }
    int ergebnis = weissnr;
    double bester = 1e20;
    for (int i = 1; i <= acifarbenanzahl; ++i) {
        const rdxfhsv& p = acihsv()[static_cast<std::size_t>(i)];
        // Hues are measured round the circle: 355 and 5 degrees lie close.
        double dh = std::fabs(p.h - h);
        dh = std::min(dh, 360 - dh);
        // Half a circle of hue adds 180 / 240 = 0.75. For 355 and 5 degrees the plain difference
        // of 350 has become 360 - 350 = 10, which adds 0.042. The strict comparison below keeps
        // the lower index on a tie.
        const double d = dh / 240 + std::fabs(p.s - s) + std::fabs(p.v - v);
        if (d < bester) {
            bester = d;
            ergebnis = i;
        }
    }
    return ergebnis;
}

// ---------------------------------------------------------------- file

void toutdxf::zeile(std::string_view text) {
    // A failure stays noted in the flag, so the many callers can go on writing without testing
    // each line.
    if (!plotdxffile.zeileschreiben(text)) {
        schreibfehler_ = true;
    }
}

void toutdxf::gruppe(std::string_view code, std::string_view wert) {
    zeile(code);
    zeile(wert);
}

// plotdxfInitiated stays false until the tables are complete, so entity calls that come too early
// are ignored. Layer colours and view are taken from the members as they stand now; a later change
// of liniennr, for example, no longer reaches the black lines of this file.
bool toutdxf::Initplot(const std::string& plotdxffilename, double nblattbreitemm, double nblatthoehemm) {
    blattbreitemm = nblattbreitemm;
    blatthoehemm = nblatthoehemm;
    plotdxfInitiated = false;
    schreibfehler_ = false;
    plotdxfname = plotdxffilename;
    entitaeten = 0;
    const auto fehler = [&] {
        plotdxffile = ttextdatei();
        grafikmeldung("Fehler", "Kann Datei |" + alsname(plotdxffilename) + "|" + "nicht öffnen !|" +
                                    schreibfehlerzeile(plotdxffilename));
        return false;
    };
    if (!textdateineuanlegen(plotdxffile, plotdxffilename)) {
        return fehler();
    }
    gruppe("  0", "SECTION");
    gruppe("  2", "HEADER");
    gruppe("  9", "$ACADVER");
    gruppe("  1", "AC1009");
    gruppe("  0", "ENDSEC");

    // The view, in the shape of the view window, on what is written: the
    // world window of the last hand-over, or in sheet coordinates the sheet
    // (297 units high; the world origin is not added to them).
    const auto& c = geraetezustand.clientbereich;
    const double w = std::max(c.breite, 1), hoehe = std::max(std::abs(c.hoehe), 1);
    double links = xlinks, rechts = xrechts, unten = yunten, oben = yoben;
    if (!inwelt()) {
        links = unten = 0;
        // Sheet width at 297 units of height: a sheet of 420 x 297 mm gives 420, so the centre
        // lies at 210 and 148.5. Without a height the view becomes square.
        rechts = blatthoehemm > 0 ? 297 * blattbreitemm / blatthoehemm : 297;
        oben = 297;
    }
    gruppe("  0", "SECTION");
    gruppe("  2", "TABLES");
    gruppe("  0", "TABLE");
    gruppe("  2", "VPORT");
    gruppe(" 70", "     2");
    gruppe("  0", "VPORT");
    gruppe("  2", "*ACTIVE");
    gruppe(" 70", "     0");
    gruppe(" 10", "0.0");
    gruppe(" 20", "0.0");
    gruppe(" 11", "1.0");
    gruppe(" 21", "1.0");
    gruppe(" 12", vportzahl((links + rechts) / 2 + xoffset));
    gruppe(" 22", vportzahl((unten + oben) / 2 + yoffset));
    gruppe(" 13", "0.0");
    gruppe(" 23", "0.0");
    gruppe(" 14", "1.0");
    gruppe(" 24", "1.0");
    gruppe(" 15", "0.0");
    gruppe(" 25", "0.0");
    gruppe(" 16", "0.0");
    gruppe(" 26", "0.0");
    gruppe(" 36", "1.0");
    gruppe(" 17", "0.0");
    gruppe(" 27", "0.0");
    gruppe(" 37", "0.0");
    // Group 40 is the view height, chosen so that the view is as wide as the diagonal of the area
    // shown. For 420 x 297 the diagonal is 514.4, and a view window of 800 x 600 makes the height
    // 514.4 * 600 / 800 = 385.8.
    gruppe(" 40", vportzahl(std::hypot(rechts - links, oben - unten) * hoehe / w));
    gruppe(" 41", vportzahl(w / hoehe));
    gruppe(" 42", "50.0");
    for (const char* code : {" 43", " 44", " 50", " 51"}) {
        gruppe(code, "0.0");
    }
    gruppe(" 71", "     0");
    gruppe(" 72", "   100");
    gruppe(" 73", "     1");
    gruppe(" 74", "     1");
    for (const char* code : {" 75", " 76", " 77", " 78"}) {
        gruppe(code, "     0");
    }
    gruppe("  0", "ENDTAB");

    gruppe("  0", "TABLE");
    gruppe("  2", "STYLE");
    gruppe("  70", "     2");
    for (const auto& [name, datei, flags] : {std::tuple{"STANDARD", "romans", "   0"},
                                              std::tuple{"GREEKS", "greeks", "   64"}}) {
        gruppe("  0", "STYLE");
        gruppe("  2", name);
        gruppe("  70", flags);
        gruppe("  40", "  0.0");
        gruppe("  41", "   0.75");
        gruppe("  50", "   0.0");
        gruppe("  71", "   0");
        gruppe("  42", "   3.5");
        gruppe("  3", datei);
        gruppe("  4", "");
    }
    gruppe("  0", "ENDTAB");

    gruppe("  0", "TABLE");
    gruppe("  2", "LTYPE");
    gruppe("  70", "     4");
    for (const rlinientyp& t : linientypen) {
        gruppe("  0", "LTYPE");
        gruppe("  2", t.name);
        gruppe("  70", "   64");
        gruppe("  3", t.beschreibung);
        gruppe("  72", "   65");
        gruppe("  73", t.elemente);
        gruppe("  40", t.laenge);
        for (int i = 0; i < t.anzahl; ++i) {
            gruppe("  49", t.muster[static_cast<std::size_t>(i)]);
        }
    }
    gruppe("  0", "ENDTAB");

    const auto w_ = weissefarbflaechenfuellen;
    gruppe("  0", "TABLE");
    gruppe("  2", "LAYER");
    // The count follows the layers written below. The white layer is left out together with the
    // white fills, which DxfSolid then drops, so no entity names an undeclared layer.
    gruppe("  70", w_ == tweissefarbflaechen::nichtdarstellen_ ? "     3" : "     4");
    const auto layer = [&](const char* name, const char* flags, std::int32_t farbe) {
        gruppe("  0", "LAYER");
        gruppe("  2", name);
        gruppe("  70", flags);
        gruppe("  62", "   " + ganzzahltext(farbe, 1));
        gruppe("  6", "DURCHGEZOGEN");
    };
    layer(layerlinie, "   0", liniennr);
    layer(layertext, "   0", textnr);
    layer(layerfuellung, "   0", flaechenr);
    if (w_ != tweissefarbflaechen::nichtdarstellen_) {
        // Flag 1 freezes the layer. A negative colour number marks a layer as switched off, so a
        // weissnr of 7 is written as -7 for auschalten_.
        layer(layerweiss, w_ == tweissefarbflaechen::einfrieren_ ? "   1" : "   0",
              w_ == tweissefarbflaechen::auschalten_ ? -weissnr : weissnr);
    }
    gruppe("  0", "ENDTAB");
    gruppe("  0", "ENDSEC");
    gruppe("  0", "SECTION");
    gruppe("  2", "ENTITIES");
    if (schreibfehler_) {
        return fehler();
    }
    plotdxfInitiated = true;
    return true;
}

// Writes the two closing groups before it looks at the flag, because those last lines can still
// set it. Without an open file, as after a failed Initplot, the call counts as success.
bool toutdxf::closeplot() {
    if (!plotdxffile.offen()) {
        plotdxfInitiated = false;
        return true;
    }
    gruppe("  0", "ENDSEC");
    gruppe("  0", "EOF");
    // A file not written whole never takes the old one's place.
    const bool geschlossen = !schreibfehler_ && plotdxffile.schliessen();
    plotdxffile.verwerfen();
    plotdxfInitiated = false;
    // A full disk while the entities were written: the file is not whole.
    if (schreibfehler_ || !geschlossen) {
        schreibfehler_ = false;
        grafikmeldung("Fehler", dateiunvollstaendig(plotdxfname));
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- entities

void toutdxf::dxflinie(rcolor_ext farbe, double x1, double y1, double x2, double y2, int artstrichel,
                       float penwidth) {
    DxfLinie(x1, y1, x2, y2, farbe.r, farbe.g, farbe.b, penwidth, artstrichel);
}

void toutdxf::dxftexte(double x, double y, std::string_view txt, std::string_view fontname, rcolor_ext farbe,
                       double height, double angle) {
    DxfTexte(x, y, txt, fontname, farbe.r, farbe.g, farbe.b, height, angle);
}

void toutdxf::dxfsolid(const tfillpoly& py, rcolor_ext rc) {
    if (py.anzahl < 0 || py.anzahl > polymaxpunkte + 1) {
        return;
    }
    // DxfSolid shortens and clips the outline in place, while this one belongs to the caller, so
    // it works on a copy. The buffer is made at the first fill and reused; only the points in use
    // are copied.
    if (!arbeitspoly_) {
        arbeitspoly_ = std::make_unique<tfillpoly>();
    }
    arbeitspoly_->anzahl = py.anzahl;
    std::copy_n(py.punkte.begin(), py.anzahl, arbeitspoly_->punkte.begin());
    std::copy_n(py.genau.begin(), py.anzahl, arbeitspoly_->genau.begin());
    DxfSolid(*arbeitspoly_, rc);
}

void toutdxf::DxfLinie(double x1, double y1, double x2, double y2, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                       float penwidth, std::int32_t artstrichel) {
    if (!plotdxfInitiated) {
        return;
    }
    faktorberechnen();
    const double ax = xumrechnen(x1), ay = yumrechnen(y1), bx = xumrechnen(x2), by = yumrechnen(y2);
    if (!endlich(ax, ay) || !endlich(bx, by)) {
        return;                                // no number a reader could take
    }
    // Without group 62 an entity takes the colour of its layer. Black lines, and every line once
    // allelinien1farbig is set, therefore appear in the liniennr that Initplot declared.
    const bool mitfarbe = !((r == 0 && g == 0 && b == 0) || allelinien1farbig == schalterja);
    const std::string farbe = mitfarbe ? ganzzahltext(getacinummer(1, r, g, b), 1) : std::string();
    const char* typ = linientypname(artstrichel);
    ++entitaeten;
    // A LINE carries no width in this format, so a line with a pen width becomes a POLYLINE of two
    // vertices, with the same width at start and end. Group 66 announces the vertices and SEQEND
    // ends them, so nothing else may be written in between. Either form counts as one entity.
    if (mitstiftbreiten == 6 || penwidth == 0) {
        gruppe("  0", "LINE");
        gruppe("  8", layerlinie);
        if (mitfarbe) {
            gruppe(" 62", farbe);
        }
        gruppe("6", typ);
        gruppe("10", dxfkoordinatentext(ax));
        gruppe(" 20", dxfkoordinatentext(ay));
        gruppe(" 30", "0.0");
        gruppe(" 11", dxfkoordinatentext(bx));
        gruppe(" 21", dxfkoordinatentext(by));
        gruppe(" 31", " 0");
        return;
    }
    const double breite = inwelt() ? penwidth * 0.01 * myhilfsfaktor : penwidth * 0.1;
    const std::string breitetext = " " + zahltext(std::isfinite(breite) ? breite : 0.0, 1, 3);
    gruppe("  0", "POLYLINE");
    gruppe("  8", layerlinie);
    if (mitfarbe) {
        gruppe(" 62", farbe);
    }
    gruppe("6", typ);
    gruppe(" 66", "  1");
    gruppe(" 40", breitetext);
    gruppe(" 41", breitetext);
    gruppe(" 10", " 0.0");
    gruppe(" 20", " 0.0");
    gruppe(" 30", " 0.0");
    gruppe(" 70", "   0");
    for (const auto& [x, y] : {std::pair{ax, ay}, std::pair{bx, by}}) {
        gruppe("  0", "VERTEX");
        gruppe("  8", layerlinie);
        if (mitfarbe) {
            gruppe(" 62", farbe);
        }
        gruppe("6", typ);
        gruppe("10", dxfkoordinatentext(x));
        gruppe(" 20", dxfkoordinatentext(y));
        gruppe(" 30", "0.0");
    }
    gruppe("  0", "SEQEND");
}

void toutdxf::DxfTexte(double x, double y, std::string_view txt, std::string_view fontname, std::uint8_t r,
                       std::uint8_t g, std::uint8_t b, double Height, double Angle) {
    if (!plotdxfInitiated) {
        return;
    }
    faktorberechnen();
    const double ax = xumrechnen(x), ay = yumrechnen(y);
    // Height is not multiplied by myfaktor, only by the font factor: 4 becomes 0.75 * 4 = 3. In
    // world coordinates the y factor is applied as well, and 0.673 makes it about 2.02.
    double hoehe = faktorschriftgroesse * Height;
    if (inwelt()) {
        hoehe *= myhilfsfaktor;
    }
    if (!endlich(ax, ay) || !endlich(hoehe, Angle)) {
        return;
    }
    const bool mitfarbe = !((r == 0 && g == 0 && b == 0) || alletexte1farbig == schalterja);
    ++entitaeten;
    gruppe("  0", "TEXT");
    gruppe("  8", layertext);
    if (mitfarbe) {
        gruppe(" 62", ganzzahltext(getacinummer(2, r, g, b), 1));
    }
    gruppe(" 10", dxfkoordinatentext(ax));
    gruppe(" 20", dxfkoordinatentext(ay));
    gruppe(" 30", "0.0");
    gruppe(" 40", dxfkoordinatentext(hoehe));
    gruppe("  1", dxftextbytes(alsanifontausgeben == schalterja ? ansizuoem(txt) : std::string(txt)));
    gruppe(" 50", zahltext(Angle, 0, 0));
    gruppe(" 72", "  0");
    gruppe(" 73", "  0");
    std::string schrift(fontname);
    // Only A to Z are changed, independent of the locale and without touching UTF-8 bytes above
    // 7F. Symbol and SYMBOL both select GREEKS; a font with another name gets STANDARD.
    std::transform(schrift.begin(), schrift.end(), schrift.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    gruppe("  7", schrift == "symbol" ? "GREEKS" : "STANDARD");
}

// ecken must point to four corners in DXF units and in SOLID order, where the third and fourth are
// swapped against a walk round the outline. An empty farbe leaves out group 62 and so hands the
// colour to the layer. The corners are tested before anything is written or counted, so a bad one
// leaves no half entity.
void toutdxf::solidschreiben(const std::string& layer, const std::string& farbe, const rdxfpunkt* ecken) {
    for (int i = 0; i < 4; ++i) {
        if (!endlich(ecken[i].x, ecken[i].y)) {
            return;
        }
    }
    ++entitaeten;
    gruppe("  0", "SOLID");
    gruppe("  8", layer);
    if (!farbe.empty()) {
        gruppe(" 62", farbe);
    }
    constexpr const char* codes[4][2] = {{" 10", " 20"}, {" 11", " 21"}, {" 12", " 22"}, {" 13", " 23"}};
    for (int i = 0; i < 4; ++i) {
        gruppe(codes[i][0], dxfkoordinatentext(ecken[i].x));
        gruppe(codes[i][1], dxfkoordinatentext(ecken[i].y));
    }
}

// Turns an outline into one or more SOLIDs, which hold three or four corners. py is changed: a
// closing point is dropped and the outline is clipped. Triangles and convex quadrilaterals go out
// directly, the rest through solidzerlegen.
void toutdxf::DxfSolid(tfillpoly& py, const rcolor_ext& rc) {
    if (!plotdxfInitiated) {
        return;
    }
    const bool weiss = rc.r == 255 && rc.g == 255 && rc.b == 255;
    if (weiss && weissefarbflaechenfuellen == tweissefarbflaechen::nichtdarstellen_) {
        return;
    }
    // White fills carry no colour of their own, so the settings of their layer decide whether and
    // how they show. Only exactly 255, 255, 255 counts as white; 254, 255, 255 goes to the
    // ordinary fill layer.
    const std::string layer = weiss ? layerweiss : layerfuellung;
    const std::string farbe = weiss ? std::string() : ganzzahltext(getacinummer(3, rc.r, rc.g, rc.b), 1);
    int n = py.anzahl;
    if (n < 3 || n > polymaxpunkte + 1) {
        return;
    }
    // A repeated first point would hide the simple cases: a closed triangle comes with 4 points
    // and must count as 3.
    if (py.punkt(n) == py.punkt(1)) {
        py.anzahl = --n;
    }
    if (n < 3) {
        return;
    }
    const auto& c = abbildung.bildbereichclip;
    // Clipping runs in device units, before the mapping. It can leave fewer than three points,
    // when nothing remains to be filled, or add corners, so n is read again.
    polygonclippen(py, c.xunten, c.yunten, c.xoben, c.yoben, true);
    n = py.anzahl;
    if (n < 3) {
        return;
    }
    faktorberechnen();
    const auto ecke = [&](const rdxfpunkt& p) { return rdxfpunkt{xumrechnen(p.x), yumrechnen(p.y)}; };
    punkte_.clear();
    for (int i = 1; i <= n; ++i) {
        const rgenaupunkt g = py.genaupunkt(i);
        punkte_.push_back({g.x, g.y});
    }
    if (n == 3) {
        const rdxfpunkt e[4] = {ecke(punkte_[0]), ecke(punkte_[1]), ecke(punkte_[2]), ecke(punkte_[2])};
        solidschreiben(layer, farbe, e);
        return;
    }
    if (n == 4 && istkonvex(punkte_)) {
        // The last two corners swap places: the square (0,0), (10,0), (10,10), (0,10) goes out as
        // (0,0), (10,0), (0,10), (10,10). In plain order the SOLID would be filled as a bow tie.
        const rdxfpunkt e[4] = {ecke(punkte_[0]), ecke(punkte_[1]), ecke(punkte_[3]), ecke(punkte_[2])};
        solidschreiben(layer, farbe, e);
        return;
    }
    // Pieces that cover the outline exactly, also a concave or crossing one.
    solids_.clear();
    // solidzerlegen appends, hence the clear before it. Its corners are already in SOLID order and
    // must not be swapped again.
    solidzerlegen(punkte_, solids_);
    for (const tsolid& s : solids_) {
        const rdxfpunkt e[4] = {ecke(s[0]), ecke(s[1]), ecke(s[2]), ecke(s[3])};
        solidschreiben(layer, farbe, e);
    }
}

// ---------------------------------------------------------------- export dialog

bool toutdxf::dxfdodialog() {
    if (weissnr < 0) {
        weissnr = getacinummer(3, 235, 235, 235);
    }
    // The dialog is built anew in each pass. A colour button takes over the fields first, so the
    // next pass shows them beside the new colour; only OK returns true. Values taken over in an
    // earlier pass stay when a later one is cancelled.
    for (;;) {
        tdiazuvo& d = hauptdialog;
        d.init(geraetezustand.ansichtfenster, "DXF-Export einstellen", 0);
        int y = 0;
        int welt = 0;
        if (habeweltkoordinaten) {
            welt = d.add(0, y, "&Koordinaten in Weltkoordinaten ausgeben",
                         tdiazuvo::setze56(inweltkoordinaten == schalterja), 0);
            y += 32;
        }
        const int oem =
            d.add(0, y, "Texte im &OEM-Format ausgeben", tdiazuvo::setze56(alsanifontausgeben == schalterja), 0);
        y += 32;
        const int faktor = d.feldzeile(0, 200, y, "Faktor Schriftgröße [-]:", zahltext(faktorschriftgroesse, 7, 4),
                                       dialogart::textfeld);
        y += 32;
        const int stifte =
            d.add(0, y, "Linien &mit Stiftbreiten ausgeben", tdiazuvo::setze56(mitstiftbreiten == schalterja), 0);
        y += 56;
        const int weissy = y;
        const rcolor_ext fw = getacifarbe(weissnr);
        const int weissknopf =
            d.addfarbbutton(0, y, "\"&Weiße Farbflächen\"", dialogart::knopf, "DDD", fw.r, fw.g, fw.b, 0);
        // List positions start at 1 and the enum at 0, so the order of these entries has to match
        // tweissefarbflaechen.
        const int liste = d.addcombo(240, y + 8, "ausfüllen|auschalten|einfrieren|nicht behandeln|", 120, 200,
                                     static_cast<int>(weissefarbflaechenfuellen) + 1, 0);
        d.addumrahmung({.links = 0, .oben = weissy, .zeichen = 48, .unten = y + 8},
                       "Behandlung \"weißer\" Farbflächen:", 0);
        y += 56;
        const rcolor_ext fl = getacifarbe(liniennr);
        const int linienknopf =
            d.addfarbbutton(0, y, "Standard-&Linienfarbe", dialogart::knopf, "DDD", fl.r, fl.g, fl.b, 0);
        const int linienalle = d.add(250, y + 8, "&für alle", tdiazuvo::setze56(allelinien1farbig == schalterja), 0);
        y += 36;
        const rcolor_ext ft = getacifarbe(textnr);
        const int textknopf =
            d.addfarbbutton(0, y, "Standard-&Textfarbe  ", dialogart::knopf, "DDD", ft.r, ft.g, ft.b, 0);
        const int textalle = d.add(250, y + 8, "fü&r alle", tdiazuvo::setze56(alletexte1farbig == schalterja), 0);
        y += 64;
        const int versatzy = y;
        const int xfeld = d.feldzeile(0, 50, y, "x [m]:", zahltext(xoffset, 20, 3), dialogart::zahlfeld);
        y += 28;
        const int yfeld = d.feldzeile(0, 50, y, "y [m]:", zahltext(yoffset, 20, 3), dialogart::zahlfeld);
        d.addumrahmung({.links = 0, .oben = versatzy, .zeichen = 40, .unten = y + 8}, "Offset für x-und y-Koordinaten",
                       0);
        y += 56;
        const int ok = d.add(0, y, "&OK      ", dialogart::ok, 0);
        const int abbruch = d.add(150, y, "&Abbruch ", dialogart::abbruch, 0);
        d.swapaktivlistcombo(liste, 1, 3, weissknopf);
        const int knopf = d.doit(false);
        if (knopf == abbruch || (knopf != ok && knopf != weissknopf && knopf != linienknopf && knopf != textknopf)) {
            return false;
        }
        if (welt != 0) {
            inweltkoordinaten = d.getbool56(welt);
        }
        alsanifontausgeben = d.getbool56(oem);
        mitstiftbreiten = d.getbool56(stifte);
        weissefarbflaechenfuellen =
            static_cast<tweissefarbflaechen>(std::clamp(d.getlistcombosel(liste) - 1, 0, 3));
        allelinien1farbig = d.getbool56(linienalle);
        alletexte1farbig = d.getbool56(textalle);
        // f is a copy, so a negative input does not reach faktorschriftgroesse: the message
        // appears and the dialog returns with the old factor, while the other fields are kept. 0
        // is accepted.
        double f = faktorschriftgroesse;
        d.getdoub(faktor, f);
        d.getdoub(xfeld, xoffset);
        d.getdoub(yfeld, yoffset);
        if (f < 0) {
            mymessagebox("Fehler", "Faktor < 0.0 !|", "OK      |", 1, false);
            continue;
        }
        faktorschriftgroesse = f;
        if (knopf == ok) {
            return true;
        }
        // The colour picked is stored as the number getacinummer finds for it, so the button shows
        // that palette colour in the next pass. For lines and texts black returns the number
        // already set and changes nothing.
        const auto waehlen = [&](std::int32_t& nr, int art, std::string_view name) {
            const rcolor_ext alt = getacifarbe(nr);
            std::uint8_t r = alt.r, g = alt.g, b = alt.b;
            if (farbdialog(r, g, b, name, false)) {
                nr = getacinummer(art, r, g, b);
            }
        };
        if (knopf == linienknopf) {
            waehlen(liniennr, 1, "Linienfarbe");
        } else if (knopf == textknopf) {
            waehlen(textnr, 2, "Textfarbe");
        } else {
            waehlen(weissnr, 3, "Weißer Hintergrund");
        }
    }
}
