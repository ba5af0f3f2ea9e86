/*
 * Paints drawing objects and writes them as text records to a drawing file. zeichne is the full
 * entry: pictures paint themselves, a drawing-file device gets a record from dateisatzschreiben,
 * and otherwise the painter of the object's kind runs. zeichneohnealles, zeichnenurlinien,
 * paintknotmove and paintgriffe are lighter entries for outlines, shifted frames and handles. Pen,
 * dash pattern, text size, text angle and white mode are global to the plotting layer, so the
 * order of the setting calls matters, and painters set dashes, angle and white mode back to
 * defaults. The line symbols work in a frame along the line, built by linienrahmen.
 */
#include "drawing/model/objektzeichnen.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <string>

#include "base/abbildung.h"
#include "base/geraet.h"
#include "base/schalter.h"
#include "base/schrift.h"
#include "base/stift.h"
#include "base/textcodec.h"
#include "base/zahltext.h"
#include "drawing/model/objektsatz.h"
#include "drawing/model/symbolliste.h"
#include "graphics/formattext.h"
#include "graphics/geraete.h"
#include "graphics/linienmarken.h"
#include "graphics/plot.h"
#include "graphics/text.h"

namespace {

constexpr double pi = std::numbers::pi;

void slotwaehlen(int n) {
    // A slot without a loaded set is passed over, and the set chosen before stays in force.
    if (slotgeladen(n)) {
        (void)choosecharset(n);
    }
}

void hilfsstiftsetzen(float breite, rcolor_ext f) {
    // There is one shared auxiliary pen. Its entry is overwritten here, so its width and colour
    // hold just until the next call.
    if (rstifttype_ext* s = stifteintrag(hilfsstift)) {
        *s = {breite, f.r, f.g, f.b};
    }
    setzestift(hilfsstift);
}

std::string zeichentext(char16_t c) {
    std::string t;
    utf8anhaengen(t, c);
    return t;
}

const tschraffsymbol* symbolvon(std::int32_t nr) {
    // Symbol numbers count from 1 while the list counts from 0. Number 0 and numbers past the end
    // give null, and schraffur then draws no symbols.
    if (nr < 1 || nr > symbolliste.count()) {
        return nullptr;
    }
    return &symbolliste.get(nr - 1).sym;
}

// The hatch of polygons and Bezier curves by its kind.
void schraffur(tschraff& p, std::int32_t art, const tschraffstrichelung& stil, char16_t mychar, float rmag,
               std::int32_t symbolnr) {
    const double neig = stil.neig;
    const double abstd = stil.abstd;
    const double groesse = static_cast<double>(rmag);
    // Kind 1 hatches with strokes, 2 and 3 place a character in rows or at random, and 4 to 6 do
    // the same with a symbol or fill with it. Other kinds draw nothing.
    switch (art) {
        case 1: p.schraffierenmitstrichel(stil); break;
        case 2:
            ctrori(neig);
            // The text angle is global. It takes the hatch angle for the characters and must
            // return to 0 afterwards, or later text would come out turned.
            ctrmag(groesse * 10);
            p.charschraffieren(zeichentext(mychar), 0, abstd, abstd, 0);
            ctrori(0);
            break;
        case 3:
            ctrori(neig);
            ctrmag(groesse * 10);
            p.charzufallsschraffieren(zeichentext(mychar), abstd, groesse * 10);
            ctrori(0);
            break;
        case 4:
        case 5:
        case 6:
            if (const tschraffsymbol* s = symbolvon(symbolnr)) {
                if (art == 4) {
                    p.symbolschraffieren(*s, groesse, neig, abstd, abstd, 0);
                } else if (art == 5) {
                    p.symbolzufallsschraffieren(*s, groesse, abstd);
                } else {
                    p.symbolfuellen(*s, groesse, neig);
                }
            }
            break;
        default: break;
    }
}

// The four sides (x1, y1) -> (x2, y1) -> (x2, y2) -> (x1, y2) -> (x1, y1).
void rechteckzeichnen(double x1, double x2, double y1, double y2) {
    positn(x1, y1);
    join(x2, y1);
    join(x2, y2);
    join(x1, y2);
    join(x1, y1);
}

void stiftdirekt(const rstifttype_ext& s) {
    setzestiftdirekt(s.r, s.g, s.b, s.penwidth);
}

// The plotting layer's clip-polygon switch as the caller left it, put back
// at the end: pattern fills set it on their way out, and line symbols clear
// it (frei) while they draw into their band.
class tsperrebewahren {
public:
    // Instances nest: zeichne holds one for the whole object, and linienart_zeichnen a second one
    // with frei set. The inner one ends first and restores its value before the outer one does.
    explicit tsperrebewahren(bool frei = false) : alt_(plotzustand.ohneclippolygon) {
        if (frei) {
            plotzustand.ohneclippolygon = false;
        }
    }
    ~tsperrebewahren() { plotzustand.ohneclippolygon = alt_; }
    tsperrebewahren(const tsperrebewahren&) = delete;
    tsperrebewahren& operator=(const tsperrebewahren&) = delete;

private:
    bool alt_;
};

struct rvektor {
    double x = 0, y = 0;
};

// A line's frame for its symbols: start, direction, left normal, length.
struct rlinienrahmen {
    rvektor p1, u, n;
    double l = 0;
    // t runs along the line and quer across it, positive to the left. For a line from (0, 0)
    // straight up to (0, 10), n is (-1, 0), and punkt(4, 1) is (-1, 4).
    rvektor punkt(double t, double quer) const { return {p1.x + t * u.x + quer * n.x, p1.y + t * u.y + quer * n.y}; }
};

rlinienrahmen linienrahmen(const tlinie_drwlet& l) {
    rlinienrahmen r;
    r.p1 = {l.x1, l.y1};
    const double dx = l.x2 - l.x1, dy = l.y2 - l.y1;
    r.l = std::sqrt(dx * dx + dy * dy);
    // The direction comes from the angle rather than from dividing by the length, so a line of
    // length 0 gets the direction (1, 0) instead of a division by zero.
    const double theta = std::atan2(dy, dx);
    r.u = {std::cos(theta), std::sin(theta)};
    r.n = {std::cos(theta + pi / 2), std::sin(theta + pi / 2)};
    return r;
}

// The band of half width b along the line that clips the strokes.
tschraff band(const rlinienrahmen& r, double b) {
    tschraff p;
    // The corners go round the band: start right, end right, end left, start left. Another order
    // would make the outline cross itself.
    const rvektor a = r.punkt(0, -b), c = r.punkt(r.l, -b), d = r.punkt(r.l, b), e = r.punkt(0, b);
    p.add(a.x, a.y);
    p.add(c.x, c.y);
    p.add(d.x, d.y);
    p.add(e.x, e.y);
    return p;
}

void strich(tschraff& b, rvektor a, rvektor e) {
    b.linie_zeichnen(a.x, a.y, e.x, e.y);
}

// Draws the stroke at full length; strich, in contrast, has it cut by the band.
void frei(rvektor a, rvektor e) {
    positn(a.x, a.y);
    join(e.x, e.y);
}

// Whether stepping from 0 to bis by schritt stays within the step limit.
bool schrittezulaessig(double bis, double schritt) {
    // A tiny symbol on a very long line would keep the step loops busy for ages, so the caller
    // then draws no symbol at all. A length of 100 with step 0.5 counts as 200 steps. Not a number
    // fails both comparisons and is refused too.
    const double n = bis / schritt;
    return n >= 0 && n <= symbolschrittgrenze;
}

// Single precision as the step loops compare, held within its range.
float einfach(double v) {
    constexpr double grenze = std::numeric_limits<float>::max();
    // The clamp has to come first, because converting a double beyond the float range is
    // undefined. Not a number passes through unchanged; comparisons with it are false, which ends
    // the loops.
    return static_cast<float>(std::isnan(v) ? v : std::clamp(v, -grenze, grenze));
}

// f may be any fraction of the way: 0 gives a, 1 gives e.
rvektor drittel(rvektor a, rvektor e, double f) {
    return {a.x + f * (e.x - a.x), a.y + f * (e.y - a.y)};
}

void dreieck(const rlinienrahmen& r, double s) {
    // The tip stands on the middle of the line and the base lies to its left. With s = 1 and
    // length 10 the tip is at 5 along the line, and the base runs from 3 to 7 at a distance of 2.
    const double w = 2 * s, h = w;
    const double mitte = einfach(r.l / 2);
    const rvektor m = r.punkt(mitte, 0), a = r.punkt(mitte - w, h), b = r.punkt(mitte + w, h);
    positn(m.x, m.y);
    join(a.x, a.y);
    join(b.x, b.y);
    join(m.x, m.y);
}

// Device values are held within the 32-bit range; not a number gives 0.
double begrenzt(double w) {
    if (std::isnan(w)) {
        return 0;
    }
    return std::clamp(w, -2147483647.0, 2147483647.0);
}

// The clamped device value of one axis.
double achsengeraet(double v, int achsenart, double fmin, double massstab, double versatz) {
    // Kind 1 is a logarithmic axis. Zero and negative values have no logarithm and are moved to
    // fmin, which lands on versatz. With fmin = 1, massstab = 100 and versatz = 50, the value 100
    // gives 4.605 * 100 + 50 = 510.5.
    if (achsenart == 1) {
        if (v <= 0) {
            v = fmin;
        }
        return begrenzt(static_cast<double>(
            (std::log(static_cast<long double>(v)) - std::log(static_cast<long double>(fmin))) * massstab + versatz));
    }
    // On a linear axis v = 15 with fmin = 10, massstab = 20 and versatz = 100 gives 5 * 20 + 100 =
    // 200.
    const double w = static_cast<double>((static_cast<long double>(v) - fmin) * massstab + versatz);
    return begrenzt(w);
}

// ---------------------------------------------------------------- drawing-file records

std::string exptext(double v) {
    return zahltext(v, 0, 0);
}
std::string festzahl(double v, int d) {
    return zahltext(v, 0, d);
}
std::string ganz(std::int32_t v) {
    return ganzzahltext(v, 0);
}
std::string farbe(rcolor_ext c) {
    return ganz(c.r) + " " + ganz(c.g) + " " + ganz(c.b);
}
std::string stift(const rstifttype_ext& s) {
    return ganz(s.r) + " " + ganz(s.g) + " " + ganz(s.b) + " " + exptext(s.penwidth);
}
std::string stil(const tschraffstrichelung& s) {
    return ganz(s.artst) + " " + ganz(s.neig) + " " + exptext(s.lstrich) + " " + exptext(s.abstd) + " " +
           exptext(s.dabstd);
}
std::string einbyte(char16_t c) {
    // A character that Windows-1252 cannot hold is written as a question mark, so the field is one
    // byte long in either case.
    unsigned char b = '?';
    if (!windows1252byte(c, b)) {
        b = '?';
    }
    return std::string(1, static_cast<char>(b));
}
std::string symbolname(std::int32_t nr) {
    // A number without a symbol gives an empty name. The caller writes the line all the same,
    // which keeps the line count of the record right.
    if (nr < 1 || nr > symbolliste.count()) {
        return "";
    }
    return utf8zuwindows1252(symbolliste.get(nr - 1).name);
}

void zeile(const std::string& z) {
    geraetezustand.ausgabetextdatei.zeileschreiben(z);
}

// A point in sheet millimetres, in world metres when the output asks so.
rvektor dateipunkt(double x, double y) {
    rvektor p;
    punktinblattmm(x, y, p.x, p.y);
    const auto& z = abbildung;
    if (z.mitweltkoordinaten == schalterja) {
        const auto& w = z.weltumrechnung;
        // Dividing by 1000 turns millimetres into metres. A sheet position of 150 with origin 50,
        // scale 500 and world offset 1000 gives 100 * 500 / 1000 + 1000 = 1050.
        p.x = (p.x - w.ursprungx) * w.massstabx / 1000 + w.weltversatzx;
        p.y = (p.y - w.ursprungy) * w.massstaby / 1000 + w.weltversatzy;
    }
    return p;
}

std::string punktzeile(double x, double y) {
    const rvektor p = dateipunkt(x, y);
    return exptext(p.x) + " " + exptext(p.y);
}

// The lines of an object's file record after its kind line.
void satzzeilen(const tobjekt_drwlet& o) {
    // mywrite puts the whole record into memory, and the text is then cut at its line ends. The
    // first line is dropped because dateisatzschreiben has already written its own kind line. Text
    // after the last line end would not be written.
    tzeilenschreiber f;
    mywrite(o, f);
    std::string_view t = f.text();
    bool kopf = true;
    for (std::size_t e = t.find("\r\n"); e != std::string_view::npos; e = t.find("\r\n")) {
        if (!kopf) {
            zeile(std::string(t.substr(0, e)));
        }
        kopf = false;
        t.remove_prefix(e + 2);
    }
}

// A diagram's record after its kind line with the frame in output units:
// left and top converted, width, depth and depth step as differences of
// converted points.
void diagrammsatz(const tucollecmesswert& d) {
    const rvektor lo = dateipunkt(d.links, d.oben);
    const rvektor ru = dateipunkt(d.links + d.breite, d.oben - d.tiefe);
    const rvektor schritt = dateipunkt(d.links, d.oben - d.dtiefe);
    // The conversion works on a copy owned by o, since the diagram itself must keep its world
    // units for painting.
    tobjekt_drwlet o;
    o.art = tcollecart::cl_diagramm_;
    o.diagramm = std::make_unique<tucollecmesswert>();
    tucollecmesswert& k = *o.diagramm;
    tucollecmesswert::kopieren(k, d);
    k.a.idmy01 = k.a.idmy02 = k.a.idmy03 = k.a.idmy04 = -1;
    k.links = lo.x;
    k.oben = lo.y;
    // Sizes are differences of converted points, so offsets cancel out: a left edge at 20 and a
    // right edge at 140 give a width of 120. The depth is top minus bottom and the step is taken
    // the same way.
    k.breite = ru.x - lo.x;
    k.tiefe = lo.y - ru.y;
    k.dtiefe = lo.y - schritt.y;
    satzzeilen(o);
}

// A table's record after its kind line with its place in output units.
void tabellensatz(const tucollectabelle& t) {
    const rvektor p = dateipunkt(t.xleg, t.yleg);
    tobjekt_drwlet o;
    o.art = tcollecart::cl_tabelle_;
    o.tabelle = std::make_unique<tucollectabelle>();
    tucollectabelle& k = *o.tabelle;
    tucollectabelle::kopieren(k, t);
    // The position alone is converted; the copy's other values are written as they are stored.
    k.xleg = p.x;
    k.yleg = p.y;
    satzzeilen(o);
}

}  // namespace

// ---------------------------------------------------------------- shared painters

void punktinblattmm(double x, double y, double& xmm, double& ymm) {
    const auto& z = abbildung;
    const auto& fe = z.benutzerfenster;
    // World values first become device values through the axis kind, scale and offset in force at
    // the moment, and the pair is then converted in place to millimetres. The result therefore
    // changes with the current view settings.
    xmm = achsengeraet(x, z.achsenartx, fe.xmin, z.massstabx, z.bildbereich.x1);
    ymm = achsengeraet(y, z.achsenarty, fe.ymin, z.massstaby, z.bildbereich.y1);
    hundertstelumrechnen(xmm, ymm);
}

namespace {

// Hands 50 points to punkt, the start at angle 0 and the ends of 49 chords, the last of which
// returns to the start. The flag is true for the start alone, which tells a drawing caller to move
// there without a stroke. With a zero scale punkt is not called.
template <class F>
void kreispunkte(double mx, double my, double x1, double x2, double y1, double y2, F punkt) {
    if (mx == 0 || my == 0) {
        return;
    }
    // The radius is taken on the y scale and q stretches x back. With mx = 2, my = 1, centre (0,
    // 0) and rim point (4, 0), q and r are both 2 and x reaches 4.
    const double q = mx / my;
    const double r = std::sqrt(std::pow((my / mx) * (x2 - x1), 2) + std::pow(y2 - y1, 2));
    const double schritt = 2 * pi / 49;
    punkt(x1 + q * r, y1, true);
    // Counted, not summed: always 49 chords.
    for (int i = 1; i <= 49; ++i) {
        const double a = i * schritt;
        punkt(x1 + std::cos(a) * q * r, y1 + std::sin(a) * r, false);
    }
}

}  // namespace

void kreiszeichnen(double mx, double my, double x1, double x2, double y1, double y2) {
    kreispunkte(mx, my, x1, x2, y1, y2, [](double x, double y, bool erster) {
        if (erster) {
            positn(x, y);
        } else {
            join(x, y);
        }
    });
}

void kreisfuellen(double mx, double my, double x1, double x2, double y1, double y2) {
    // kreispunkte would deliver nothing for a zero scale, so leaving here keeps an empty polygon
    // from being passed to fuellepoly.
    if (mx == 0 || my == 0) {
        return;
    }
    auto poly = std::make_unique<tfillpoly>();
    initpoly(*poly);
    kreispunkte(mx, my, x1, x2, y1, y2, [&poly](double x, double y, bool) { addpoly(*poly, x, y); });
    // The colour is whatever the auxiliary fill entry holds, so the caller has to set it
    // beforehand, as linienart_zeichnen does.
    fuellepoly(*poly, fuellhilfsfarbe);
}

void zeichnebezier(const tbezier_drwlet& b, bool nurumriss) {
    tschraff p;
    if (!bezierpolygon(b, p)) {
        return;
    }
    const bool offen = b.schliessen == 6;
    auto umriss = [&] {
        if (offen) {
            p.umrahmen_ohne_1();
        } else {
            p.umrahmen();
        }
    };
    // The bare outline uses the pen and dash pattern in force; choosing them is up to the caller.
    if (nurumriss) {
        umriss();
        return;
    }
    // Fill, hatch, outline and arrowheads follow in this order, so that later parts lie on top of
    // earlier ones.
    if (b.fuellen == 5) {
        p.farbfuellen(b.fuellfarbe);
    }
    stiftdirekt(b.myschraffstift);
    schraffur(p, b.bezschraffieren, b.schraffstrichelung, b.mychar, b.rmag, b.symbolnr);
    // artstrichel serves two purposes: 1 to 3 are dash patterns, 4 to 6 ask for arrowheads on a
    // solid outline.
    const bool gestrichelt = b.artstrichel >= 1 && b.artstrichel <= 3;
    if (b.mitumriss == schalterja) {
        if (gestrichelt) {
            setstrichelung(b.artstrichel, b.strichellaenge);
        }
        stiftdirekt(b.myumrisstift);
        umriss();
        if (gestrichelt) {
            setstrichelung(0, 2.0);
        }
    }
    const std::int32_t n = p.getanz();
    // 4 puts a head at the start, 5 at the end, 6 at both. The head takes its direction from the
    // neighbouring curve point, point 2 towards 1 or n - 1 towards n.
    if (b.artstrichel >= 4 && n >= 3) {
        double mx = 0, my = 0;
        getmassstab(mx, my);
        // The head length is scaled with my: strichellaenge 3 at my = 500 gives 3 * 500 / 1000 =
        // 1.5 world units.
        const double laenge = static_cast<double>(b.strichellaenge) * my / 1000;
        const rstifttype_ext& s = b.myumrisstift;
        if (b.artstrichel == 4 || b.artstrichel == 6) {
            positn(p.getxwert(2), p.getywert(2));
            joinmitpfeil(p.getxwert(1), p.getywert(1), laenge, 0.5, false, false, s.r, s.g, s.b, false);
        }
        if (b.artstrichel == 5 || b.artstrichel == 6) {
            positn(p.getxwert(n - 1), p.getywert(n - 1));
            joinmitpfeil(p.getxwert(n), p.getywert(n), laenge, 0.5, false, false, s.r, s.g, s.b, false);
        }
    }
}

// ---------------------------------------------------------------- line symbols

void tobjekt_drwlet::gelaendesymbol(double s) const {
    const tlinie_drwlet* l = lin();
    if (l == nullptr) {
        return;
    }
    // A size of 0 or less would make the step loop stand still or run backwards, so 0.1 takes its
    // place. The other line symbols do the same.
    s = s <= 0 ? 0.1 : s;
    const rlinienrahmen r = linienrahmen(*l);
    // The walk goes on past the end of the line, because strokes are drawn in groups of five. A
    // group beginning just before the end needs four more steps, and the band cuts off what sticks
    // out.
    const double bis = 9 * s + r.l;
    if (!schrittezulaessig(bis, s)) {
        return;
    }
    const double w = 2.5 * s;
    tschraff b = band(r, w);
    // The slanting stroke points 225 degrees from the line's direction, back and to its right.
    // With s = 1 on a line along x it is about (-1.77, -1.77), whose depth stays inside the band
    // of 2.5.
    const rvektor schraeg{w * std::cos(std::atan2(r.u.y, r.u.x) + 5 * pi / 4),
                          w * std::sin(std::atan2(r.u.y, r.u.x) + 5 * pi / 4)};
    rvektor anf[5], end[5];
    int k = 0;
    for (long i = 0; einfach(static_cast<double>(i) * s) <= einfach(bis); ++i) {
        const rvektor t = r.punkt(static_cast<double>(i) * s, 0);
        anf[k] = t;
        end[k] = {t.x + schraeg.x, t.y + schraeg.y};
        if (++k < 5) {
            continue;
        }
        // From a full group the first, fourth and fifth strokes are drawn, plus two long ones
        // joining the first to the fourth at one third and two thirds of their length. The second
        // and third merely keep the spacing.
        k = 0;
        strich(b, anf[0], end[0]);
        strich(b, drittel(anf[0], end[0], 1.0 / 3), drittel(anf[3], end[3], 1.0 / 3));
        strich(b, drittel(anf[0], end[0], 2.0 / 3), drittel(anf[3], end[3], 2.0 / 3));
        strich(b, anf[3], end[3]);
        strich(b, anf[4], end[4]);
    }
}

void tobjekt_drwlet::boeschungssymbol(double s) const {
    const tlinie_drwlet* l = lin();
    if (l == nullptr) {
        return;
    }
    s = s <= 0 ? 0.1 : s;
    const rlinienrahmen r = linienrahmen(*l);
    if (!schrittezulaessig(r.l, s)) {
        return;
    }
    for (long i = 0; static_cast<double>(i) * s <= r.l; ++i) {
        const double t = static_cast<double>(i) * s;
        // Strokes stand on the left of the line at distance s, 4 * s long at even steps and 2 * s
        // at odd ones. They end at right angles to the line within its length, so no band is
        // needed.
        frei(r.punkt(t, 0), r.punkt(t, i % 2 == 0 ? 4 * s : 2 * s));
    }
}

void tobjekt_drwlet::schraffursymbol(double s) const {
    const tlinie_drwlet* l = lin();
    if (l == nullptr) {
        return;
    }
    s = s <= 0 ? 0.1 : s;
    const rlinienrahmen r = linienrahmen(*l);
    const double d = 3 * s, h = 0.4 * d;
    if (!schrittezulaessig(r.l, d)) {
        return;
    }
    // The small margin of 1 percent keeps the stroke ends at depth h clear of the band's edge.
    tschraff b = band(r, 1.01 * h);
    for (long i = 0; static_cast<double>(i) * d <= r.l; ++i) {
        const double t = static_cast<double>(i) * d;
        // Each stroke slants forward by d to the right of the line. The last one may run past the
        // line's end, where the band cuts it.
        strich(b, r.punkt(t, 0), r.punkt(t + d, -h));
    }
}

void tobjekt_drwlet::grassymbol(double s) const {
    const tlinie_drwlet* l = lin();
    if (l == nullptr) {
        return;
    }
    s = s <= 0 ? 0.1 : s;
    const rlinienrahmen r = linienrahmen(*l);
    const double d = 3 * s, h = 0.4 * d;
    const double bis = 5 * d + r.l;
    if (!schrittezulaessig(bis, d)) {
        return;
    }
    tschraff b = band(r, 1.01 * h);
    // A tuft stands at 0.1 * d and then at steps of d. The walk goes beyond the end of the line,
    // and the band takes away what lies outside.
    for (long k = 1;; ++k) {
        const double t = 0.1 * d + static_cast<double>(k - 1) * d;
        if (!(einfach(t) <= einfach(bis))) {
            break;
        }
        // The sign alternates from tuft to tuft, so the longer side blade (0.8 * h) leans
        // backwards in one and forwards in the next.
        const double sigma = k % 2 == 1 ? 1 : -1;
        const rvektor a = r.punkt(t, 0);
        strich(b, a, r.punkt(t - 0.1 * sigma * d, 0.8 * h));
        strich(b, a, r.punkt(t + 0.1 * sigma * d, 0.7 * h));
        strich(b, a, r.punkt(t, h));
    }
}

void tobjekt_drwlet::hoehensymbol(double s) const {
    const tlinie_drwlet* l = lin();
    if (l == nullptr) {
        return;
    }
    dreieck(linienrahmen(*l), s <= 0 ? 0.1 : s);
}

void tobjekt_drwlet::grundwassersymbol(double s) const {
    const tlinie_drwlet* l = lin();
    if (l == nullptr) {
        return;
    }
    s = s <= 0 ? 0.1 : s;
    const rlinienrahmen r = linienrahmen(*l);
    dreieck(r, s);
    const double w = 2 * s, h = w;
    // The same rounding as in dreieck keeps the strokes centred below the triangle's tip.
    const double mitte = einfach(r.l / 2);
    for (int j = 1; j <= 4; ++j) {
        // The strokes get shorter with depth on the side away from the triangle: c is 2, 1.4, 0.8
        // and 0.2. With s = 1 they reach 4, 2.8, 1.6 and 0.4 to either side, at depths 0.5, 1, 1.5
        // and 2.
        const double c = 2 - 0.6 * (j - 1);
        frei(r.punkt(mitte - c * w, -0.25 * j * h), r.punkt(mitte + c * w, -0.25 * j * h));
    }
}

// ---------------------------------------------------------------- painting

namespace {

void dimensionslinie(const tlinie_drwlet& l, double mx, double my) {
    // The text size comes first because texthoehe below reads it for the length of the arrowheads.
    ctrmag(l.rmag);
    const double winkel = std::atan2((l.y2 - l.y1) * (my != 0 ? mx / my : 1.0), l.x2 - l.x1) * 180 / pi;
    ctrori(winkel);
    const double laenge = std::sqrt((l.x2 - l.x1) * (l.x2 - l.x1) + (l.y2 - l.y1) * (l.y2 - l.y1));
    const std::string text = zahltext(laenge, 1, getlinienart(l.mybits1));
    // Bit 32 asks for a dimension line without arrowheads.
    const double kopf = (l.mybits1 & 32) != 0 ? 0.0 : texthoehe();
    bemassungzeichnen(false, false, (l.mybits1 & 64) != 0, l.x1, l.y1, l.x2, l.y2, kopf, 0.5, 0, l.myrgb.r, l.myrgb.g,
                      l.myrgb.b, text);
    ctrori(0);
}

void pfeil(const tlinie_drwlet& l, double xa, double ya, double xe, double ye) {
    positn(xa, ya);
    // The head sits at (xe, ye) and is as long as the current text height, so callers set ctrmag
    // from the line's rmag first.
    joinmitpfeil(xe, ye, texthoehe(), 0.5, false, false, l.myrgb.r, l.myrgb.g, l.myrgb.b, false);
}

}  // namespace

void tobjekt_drwlet::linienart_zeichnen(double mx, double my, std::int32_t mode) {
    tlinie_drwlet& l = *linie;
    // Filled rectangles and circles use the object's colour for the area and black for the
    // outline; the other shapes are drawn in the object's colour.
    const bool gefuellt = l.tuep == 2 || l.tuep == 4;
    hilfsstiftsetzen(l.penw, gefuellt ? rcolor_ext{0, 0, 0} : l.myrgb);
    if (gefuellt) {
        if (rcolor_ext* c = farbeintrag(fuellhilfsfarbe)) {
            *c = l.myrgb;
        }
    }
    setstrichelung(l.artstrichel, l.strichellaenge);
    if (mode == 3) {
        setweissmodus(true);
    }
    switch (l.tuep) {
        case 0: {
            // The bits are tested in a fixed order and the first match wins: 128 sets a head at
            // the first point, 256 at the second, 512 at both, then come the symbols. What remains
            // is a dimension line. So 128 + 32 draws an arrow, while 32 alone draws a dimension
            // without heads.
            const std::int32_t w = l.mybits1;
            if (w == 0) {
                positn(l.x1, l.y1);
                join(l.x2, l.y2);
            } else if ((w & 128) != 0) {
                ctrmag(l.rmag);
                pfeil(l, l.x2, l.y2, l.x1, l.y1);
            } else if ((w & 256) != 0) {
                ctrmag(l.rmag);
                pfeil(l, l.x1, l.y1, l.x2, l.y2);
            } else if ((w & 512) != 0) {
                ctrmag(l.rmag);
                // Two arrows leave the midpoint in opposite directions and together cover the
                // whole line.
                const double xm = (l.x1 + l.x2) / 2, ym = (l.y1 + l.y2) / 2;
                pfeil(l, xm, ym, l.x1, l.y1);
                pfeil(l, xm, ym, l.x2, l.y2);
            } else if ((w & (1024 | 2048 | 4096 | 8192 | 16384 | 32768)) != 0) {
                positn(l.x1, l.y1);
                join(l.x2, l.y2);
                ctrmag(l.rmag);
                // The line itself has been drawn with its own pen and dashes by now; its symbol
                // follows in solid strokes of width 0.2 in the same colour.
                setstrichelung(0, 2.0);
                setzestiftdirekt(l.myrgb.r, l.myrgb.g, l.myrgb.b, 0.2f);
                const double s = texthoehe();
                // Lives until the end of this branch, so the switch stays cleared during the
                // symbol's strokes and is put back after them.
                const tsperrebewahren freigabe(true);
                if ((w & 1024) != 0) {
                    gelaendesymbol(s);
                } else if ((w & 2048) != 0) {
                    boeschungssymbol(s);
                } else if ((w & 4096) != 0) {
                    schraffursymbol(s);
                } else if ((w & 8192) != 0) {
                    grassymbol(s);
                } else if ((w & 16384) != 0) {
                    hoehensymbol(s);
                } else {
                    grundwassersymbol(s);
                }
            } else if (w >= 1 && w <= 32767) {
                dimensionslinie(l, mx, my);
            }
            break;
        }
        case 1: rechteckzeichnen(l.x1, l.x2, l.y1, l.y2); break;
        case 2: {
            tschraff p;
            p.add(l.x1, l.y1);
            p.add(l.x1, l.y2);
            p.add(l.x2, l.y2);
            p.add(l.x2, l.y1);
            p.add(l.x1, l.y1);
            p.farbfuellenmitfarbe(fuellhilfsfarbe);
            // A negative pen width means an area without an outline.
            if (l.penw >= 0) {
                // The pen is selected anew, so that the outline does not depend on which pen the
                // fill leaves behind.
                setzestift(hilfsstift);
                rechteckzeichnen(l.x1, l.x2, l.y1, l.y2);
            }
            break;
        }
        case 3: kreiszeichnen(mx, my, l.x1, l.x2, l.y1, l.y2); break;
        case 4:
            kreisfuellen(mx, my, l.x1, l.x2, l.y1, l.y2);
            if (l.penw >= 0) {
                setzestift(hilfsstift);
                kreiszeichnen(mx, my, l.x1, l.x2, l.y1, l.y2);
            }
            break;
        default: break;
    }
    setstrichelung(0, 2.0);
    setweissmodus(false);
}

namespace {

// Draws the text as typed (no control character), with slot 0 when its
// slot holds no set; the record is not changed.
class ttextlage {
public:
    ttextlage(const ttexte_drwlet& t, std::int32_t mode) {
        // With the control character switched off, an @ in the text is printed like other
        // characters.
        stiftzustand.textsteuerzeichen = '\0';
        slotwaehlen(slotgeladen(t.chsetnr) ? t.chsetnr : 0);
        ctrori(t.wink);
        ctrmag(static_cast<double>(t.gross) * 10);
        if (mode == 3) {
            setweissmodus(true);
        }
    }
    ~ttextlage() {
        // These are fixed defaults, not the values found on entry, so two of these objects must
        // not be nested. The text size stays as it was set.
        ctrori(0);
        slotwaehlen(1);
        setweissmodus(false);
        stiftzustand.textsteuerzeichen = '@';
    }
    ttextlage(const ttextlage&) = delete;
    ttextlage& operator=(const ttextlage&) = delete;
};

void textschreiben(const ttexte_drwlet& t) {
    // 1 centres the text on its anchor, 2 lets it end there, and other values let it start there.
    switch (gettextausrichtung(t.mytbits1)) {
        case 1: tcscenxy(t.s_s_t, 1, t.x1, t.y1); break;
        case 2: tcsendxy(t.s_s_t, 1, t.x1, t.y1); break;
        default: typecsxy(t.s_s_t, 1, t.x1, t.y1); break;
    }
}

}  // namespace

void tobjekt_drwlet::text_zeichnen(std::int32_t mode) const {
    const ttexte_drwlet& t = *texte;
    hilfsstiftsetzen(0.2f, {t.ro, t.gr, t.bl});
    // Has to exist before the frame is measured: textrahmenecken gets neither size nor angle and
    // depends on the current text settings.
    const ttextlage lage(t, mode);
    const bool kasten = (t.mytbits1 & 4) != 0;
    const bool hintergrund = (t.mytbits1 & 8) != 0;
    if (kasten || hintergrund) {
        const rtextrahmen r = textrahmenecken(t.s_s_t, gettextausrichtung(t.mytbits1), t.x1, t.y1);
        tschraff p;
        for (int i = 0; i < 4; ++i) {
            p.add(r.x[i], r.y[i]);
        }
        // The white background comes first, then the box, and the text last, since a later
        // background would cover it.
        if (hintergrund) {
            p.farbfuellendirekt(255, 255, 255);
        }
        if (kasten) {
            setzestift(hilfsstift);
            p.umrahmen();
        }
    }
    textschreiben(t);
}

void tobjekt_drwlet::polygon_zeichnen() {
    tpolygon_drwlet& p = *polyg;
    if (p.fuellen == 5) {
        p.pyg.farbfuellen(p.fuellfarbe);
    }
    stiftdirekt(p.myschraffstift);
    schraffur(p.pyg, p.schraffieren, p.schraffstrichelung, p.mychar, p.rmag, p.symbolnr);
    if (p.mitumriss == schalterja) {
        if (p.rahmartst > 0) {
            setstrichelung(p.rahmartst, p.rahmlstrich);
        }
        stiftdirekt(p.myumrisstift);
        // 5 stands for a closed outline; with other values the closing stroke is left out.
        if (p.schliessen == 5) {
            p.pyg.umrahmen();
        } else {
            p.pyg.umrahmen_ohne_1();
        }
        if (p.rahmartst > 0) {
            setstrichelung(0, 2.0);
        }
    }
}

void tobjekt_drwlet::zeichne(double mx, double my, std::int32_t mode) {
    if (geloescht) {
        return;
    }
    // Pictures are handled before the device is looked at, so they go through their own paint for
    // a drawing file as well.
    if (auto* b = bld()) {
        b->setmxmy(my != 0 ? mx / my : 1.0);
        b->paint(ebene);
        return;
    }
    if (geraetezustand.ausgabegeraet == geraetzeichnung) {
        dateisatzschreiben();
        return;
    }
    // A current pen below 1 is replaced by pen 1, so the call at the end has a usable number to go
    // back to.
    const int altstift = std::max(stiftzustand.aktuellerstift, 1);
    const tsperrebewahren sperre;
    if (lin() != nullptr) {
        linienart_zeichnen(mx, my, mode);
    } else if (txt() != nullptr) {
        text_zeichnen(mode);
    } else if (pol() != nullptr) {
        polygon_zeichnen();
    } else if (const auto* z = bez()) {
        zeichnebezier(*z, false);
    } else if (auto* d = dia()) {
        d->paint();
    } else if (auto* ta = tab()) {
        ta->paint();
    } else {
        return;
    }
    setzestift(altstift);
}

// Draws bare shapes with the pen the caller has chosen: no fill, no hatch and no symbols along
// lines. Text is still written out in full, under the same settings as in text_zeichnen except for
// the pen. Unlike zeichne it does not look at geloescht and leaves the pen alone.
void tobjekt_drwlet::zeichneohnealles(double mx, double my, std::int32_t mode) {
    if (const auto* l = lin()) {
        switch (l->tuep) {
            case 0:
                positn(l->x1, l->y1);
                join(l->x2, l->y2);
                break;
            case 1:
            case 2: rechteckzeichnen(l->x1, l->x2, l->y1, l->y2); break;
            case 3:
            case 4: kreiszeichnen(mx, my, l->x1, l->x2, l->y1, l->y2); break;
            default: break;
        }
    } else if (const auto* t = txt()) {
        const ttextlage lage(*t, mode);
        textschreiben(*t);
    } else if (auto* b = bld()) {
        b->setmxmy(my != 0 ? mx / my : 1.0);
        b->rahmen();
    } else if (auto* p = pol()) {
        p->pyg.umrahmen();
    } else if (const auto* z = bez()) {
        zeichnebezier(*z, true);
    } else if (const auto* ta = tab()) {
        ta->rahmen();
    } else if (const auto* d = dia()) {
        d->rahmen();
    }
}

void tobjekt_drwlet::zeichnenurlinien(double mx, double my, double rx, double ry) {
    if (const auto* l = lin()) {
        // The shift goes into local values or, for a curve, into a copy, so the object keeps its
        // place while its outline is shown elsewhere.
        const double x1 = l->x1 + rx, y1 = l->y1 + ry, x2 = l->x2 + rx, y2 = l->y2 + ry;
        switch (l->tuep) {
            case 0:
                positn(x1, y1);
                join(x2, y2);
                break;
            case 1:
            case 2: rechteckzeichnen(x1, x2, y1, y2); break;
            case 3:
            case 4: kreiszeichnen(mx, my, x1, x2, y1, y2); break;
            default: break;
        }
    } else if (auto* b = bld()) {
        // The frame where the picture is painted: rb is in world x units.
        b->verschieberahmen(rx, ry, 1.0);
    } else if (auto* p = pol()) {
        p->pyg.verschieberahmen(rx, ry);
    } else if (const auto* z = bez()) {
        tbezier_drwlet kopie = *z;
        for (int i = 0; i < 4; ++i) {
            kopie.xy[static_cast<std::size_t>(i)] += rx;
            kopie.xy[static_cast<std::size_t>(i + 4)] += ry;
        }
        zeichnebezier(kopie, true);
    } else if (const auto* ta = tab()) {
        ta->verschieberahmen(rx, ry);
    } else if (const auto* d = dia()) {
        d->verschieberahmen(rx, ry);
    }
}

void tobjekt_drwlet::paintknotmove(std::int32_t inr) {
    if (const auto* l = lin()) {
        // Moving a corner of a rectangle changes all its sides, so it is drawn whole; a line is
        // drawn from its resting end to the moved one.
        if (l->tuep == 1 || l->tuep == 2) {
            rechteckzeichnen(l->x1, l->x2, l->y1, l->y2);
        } else if (inr == 1) {
            positn(l->x2, l->y2);
            join(l->x1, l->y1);
        } else if (inr == 2) {
            positn(l->x1, l->y1);
            join(l->x2, l->y2);
        }
    } else if (const auto* b = bld()) {
        // The corners where the picture is painted.
        rechteckzeichnen(b->getrx(), b->getrx() + b->getrb(), b->getry(), b->getry() - b->getrh());
    } else if (const auto* p = pol()) {
        const std::int32_t n = p->pyg.getanz();
        // A number outside the outline, or fewer than two points, leaves no neighbours to draw to.
        if (inr < 1 || inr > n || n < 2) {
            return;
        }
        // The neighbours wrap round: with n = 5 and point 1 the strokes run from 5 to 1 and on to
        // 2.
        const std::int32_t vor = inr == 1 ? n : inr - 1;
        const std::int32_t nach = inr == n ? 1 : inr + 1;
        positn(p->pyg.getxwert(vor), p->pyg.getywert(vor));
        join(p->pyg.getxwert(inr), p->pyg.getywert(inr));
        join(p->pyg.getxwert(nach), p->pyg.getywert(nach));
    } else if (const auto* z = bez()) {
        zeichnebezier(*z, true);
    }
}

void tobjekt_drwlet::paintgriffe() const {
    auto griff = [](double x, double y) { griffquadrat(8, 8, x, y); };
    if (const auto* l = lin()) {
        griff(l->x1, l->y1);
        griff(l->x2, l->y2);
    } else if (const auto* b = bld()) {
        griff(b->getrx(), b->getry());
        griff(b->getrx() + b->getrb(), b->getry() - b->getrh());
    } else if (const auto* p = pol()) {
        std::int32_t n = p->pyg.getanz();
        // When the last point repeats the first, it gets no handle of its own, as two squares
        // would otherwise lie on one spot.
        if (n > 1 && p->pyg.getxwert(n) == p->pyg.getxwert(1) && p->pyg.getywert(n) == p->pyg.getywert(1)) {
            --n;
        }
        for (std::int32_t i = 1; i <= n; ++i) {
            griff(p->pyg.getxwert(i), p->pyg.getywert(i));
        }
    } else if (const auto* z = bez()) {
        for (int i = 0; i < 4; ++i) {
            griff(z->xy[static_cast<std::size_t>(i)], z->xy[static_cast<std::size_t>(i + 4)]);
        }
        // The three joining strokes show which inner control point belongs to which end of the
        // curve.
        positn(z->xy[0], z->xy[4]);
        for (int i = 1; i < 4; ++i) {
            join(z->xy[static_cast<std::size_t>(i)], z->xy[static_cast<std::size_t>(i + 4)]);
        }
    } else if (const auto* ta = tab()) {
        griff(ta->getxpos(), ta->getoberkante());
        griff(ta->getxpos() + ta->mybreite, ta->getypos() - ta->gettabellenhoehe());
    } else if (const auto* d = dia()) {
        griff(d->getxpos(), d->getypos());
        griff(d->getxpos() + d->getbreite(), d->getypos() - d->gettiefe());
    }
}

// ---------------------------------------------------------------- drawing-file output

void tobjekt_drwlet::dateisatzschreiben() const {
    // The layer goes into the record under both conditions alone. For an object of kind 3 on layer
    // 7 the head is then "3 & 7" and the closing line "7"; otherwise they are "3" and "1".
    const bool mitebene = cadversion() > 1 && ebenenerhalten() == 5;
    const std::string kopf = ganz(static_cast<std::int32_t>(art)) + (mitebene ? " & " + ganz(ebene) : "");
    const std::string schluss = mitebene ? ganz(ebene) : "1";
    if (const auto* l = lin()) {
        zeile(kopf);
        // The second line tells how many lines follow before the closing one: 1 here, 2 for a
        // text, 12 for a curve. Adding or dropping a line means changing this number too.
        zeile("1");
        zeile(punktzeile(l->x1, l->y1) + " " + punktzeile(l->x2, l->y2) + " " + festzahl(l->penw, 5) + " " +
              farbe(l->myrgb) + " " + ganz(l->tuep) + " " + festzahl(l->strichellaenge, 2) + " " +
              ganz(l->artstrichel) + " " + ganz(l->mybits1) + " " + exptext(l->rmag));
    } else if (const auto* t = txt()) {
        const rvektor p = dateipunkt(t->x1, t->y1);
        zeile(kopf);
        zeile("2");
        zeile(festzahl(p.x, 4) + " " + festzahl(p.y, 4) + " " + ganz(t->mytbits1) + " " + festzahl(t->gross, 2) + " " +
              exptext(t->wink) + " " + ganz(t->ro) + " " + ganz(t->gr) + " " + ganz(t->bl) + " " + ganz(t->chsetnr));
        // An empty text is written as three blanks, so its line is not empty.
        zeile(t->s_s_t.empty() ? "   " : utf8zuwindows1252(t->s_s_t));
    } else if (const auto* p = pol()) {
        const std::int32_t m = p->pyg.getanz();
        zeile(kopf);
        // Eight lines come on top of the m points: seven before them, counting the number of
        // points itself, and the symbol name after them. A polygon of 4 points announces 12.
        zeile(ganz(m + 8));
        zeile(farbe(p->fuellfarbe));
        zeile(stift(p->myschraffstift));
        zeile(stift(p->myumrisstift));
        zeile(ganz(p->rahmartst) + " " + exptext(p->rahmlstrich) + " ## " + ganz(p->schliessen));
        zeile(ganz(p->fuellen) + " " + ganz(p->schraffieren) + " " + ganz(p->mitumriss) + " " + exptext(p->rmag) + " " +
              einbyte(p->mychar));
        zeile(stil(p->schraffstrichelung));
        zeile(ganz(m));
        for (std::int32_t i = 1; i <= m; ++i) {
            zeile(punktzeile(p->pyg.getxwert(i), p->pyg.getywert(i)));
        }
        zeile(symbolname(p->symbolnr));
    } else if (const auto* z = bez()) {
        zeile(kopf);
        zeile("12");
        zeile(ganz(z->bezarty) + " " + ganz(z->anzahlpunkte) + " " + exptext(z->rmag) + " " + einbyte(z->mychar));
        zeile(farbe(z->fuellfarbe));
        zeile(ganz(z->fuellen) + " " + ganz(z->bezschraffieren) + " " + ganz(z->mitumriss) + " " + ganz(z->schliessen));
        zeile(stift(z->myschraffstift));
        zeile(stil(z->schraffstrichelung));
        zeile(stift(z->myumrisstift));
        zeile(ganz(z->artstrichel) + " " + exptext(z->strichellaenge));
        for (int i = 0; i < 4; ++i) {
            zeile(punktzeile(z->xy[static_cast<std::size_t>(i)], z->xy[static_cast<std::size_t>(i + 4)]));
        }
        zeile(symbolname(z->symbolnr));
    } else if (const auto* d = dia()) {
        zeile(kopf);
        // Diagrams and tables get no line count here; what follows the head comes entirely from
        // satzzeilen.
        diagrammsatz(*d);
    } else if (const auto* ta = tab()) {
        zeile(kopf);
        tabellensatz(*ta);
    } else {
        // An object of no known kind leaves before its head is written, so no half record gets
        // into the file.
        return;
    }
    zeile(schluss);
    // Write errors are looked for once, after the record is complete.
    dateifehlerpruefen();
}
