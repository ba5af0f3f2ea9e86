/*
 * Holds the behaviour of a drawing object, which is a kind tag, a layer and one payload: line,
 * text, picture, polygon, Bezier curve, table or diagram. The editing methods ask for each payload
 * in turn and act on the one that is present; kinds without a suitable property are left alone.
 * Around this stand the start-up of the shared settings and dialog templates, the packing of line
 * and text options into bit fields, and an exact comparison of two objects. New objects take their
 * layer from the shared settings, so these must be set up first.
 */
#include "drawing/model/objekt_drwlet.h"

#include <algorithm>
#include <cmath>

#include "base/dialogs/uebersetzer.h"
#include "base/schalter.h"
#include "base/zuletzt.h"
#include "drawing/model/symbolliste.h"
#include "platform/plattform.h"
#include "platform/system.h"

// Settings shared by the whole program, among them the layer names, the date format and the
// current layer that each new object copies.
rucollec ucollec;
rdialogkopien dialogkopien;

// One bit per layer: layer 1 has 1, layer 4 has 8. Entry 0 stays 0, as layers count from 1.
std::array<std::int32_t, ebenenanzahl + 1> rucollec::anfangsebenenbits() {
    std::array<std::int32_t, ebenenanzahl + 1> b{};
    for (int i = 1; i <= ebenenanzahl; ++i) {
        b[static_cast<std::size_t>(i)] = std::int32_t{1} << (i - 1);
    }
    return b;
}

// The default names are stored in this fixed form, not translated. ebenennamezeigen compares
// against the same form, so the two must change together.
std::array<std::string, ebenenanzahl + 1> rucollec::anfangsebenennamen() {
    std::array<std::string, ebenenanzahl + 1> n;
    for (int i = 1; i <= ebenenanzahl; ++i) {
        n[static_cast<std::size_t>(i)] = "Ebene " + std::to_string(i);
    }
    return n;
}

// Name of a layer for display; a number outside the layers gives an empty text.
std::string ebenennamezeigen(std::int32_t ebene) {
    if (ebene < 1 || ebene > ebenenanzahl) {
        return {};
    }
    const std::string& name = ucollec.ebenenname[static_cast<std::size_t>(ebene)];
    // Only an untouched default name is translated. A layer renamed by the user is shown as
    // stored, and so is "Ebene 4" if it stands at layer 3.
    if (name == "Ebene " + std::to_string(ebene)) {
        return uebersetzedialog("Ebene ") + std::to_string(ebene);
    }
    return name;
}

void ucollecstarten() {
    // The reset comes first, or it would undo the settings made below and the templates would be
    // built with an old current layer.
    ucollecruecksetzen();
    // Only the long time format follows the user's locale; dates and
    // numbers are always written the same way.
    if (auto f = plattform.system->langeszeitformat(); !f.empty()) {
        ucollec.datumsformat.langzeit = std::move(f);
    }
    ucollec.datumstrennzeichen = ucollec.datumsformat.datumstrenner;
    symbolliste.beistartlesen();
    auto& k = dialogkopien;
    // Templates for the dialogs. Line and text are full objects whose kind and payload must be set
    // together, because objektegleich picks the payload by kind; table and diagram are kept as
    // bare payloads.
    k.standardlinie = std::make_unique<tobjekt_drwlet>();
    k.standardlinie->art = tcollecart::cl_linie_;
    k.standardlinie->linie = std::make_unique<tlinie_drwlet>();
    k.standardtext = std::make_unique<tobjekt_drwlet>();
    k.standardtext->art = tcollecart::cl_text_;
    k.standardtext->texte = std::make_unique<ttexte_drwlet>();
    k.standardtabelle = std::make_unique<tucollectabelle>();
    k.standarddiagramm = std::make_unique<tucollecmesswert>();
}

// ---------------------------------------------------------------- records and flags

void initlinie(tlinie_drwlet& l) {
    l = {};
}

void inittext(ttexte_drwlet& t) {
    t = {};
}

void initpolygon(tpolygon_drwlet& p) {
    // The points are moved out before the reset and back afterwards, so only the other properties
    // return to their defaults.
    tschraff punkte = std::move(p.pyg);
    p = {};
    p.pyg = std::move(punkte);
}

// Resets the curve's properties but keeps its four points.
void initbezier(tbezier_drwlet& b) {
    const tucollec_bezw4 xy = b.xy;
    b = {};
    b.xy = xy;
}

namespace {

// Bit for each line kind 1 to 14. The bits 32 and 64 are skipped because the same word uses them
// for the arrows and strokes of dimension lines. Entry 0 stands for no special kind.
constexpr std::int32_t linienartbits[15] = {0, 1, 2, 4, 8, 16, 128, 256, 512, 1024, 2048, 4096, 8192, 16384, 32768};

} // namespace

// These five tests each cover a run of kinds in the table above: 1 to 5, 6 to 8, 9, 10 and 11 to
// 14.
bool istmasslinie(std::int32_t w) { return (w & (1 | 2 | 4 | 8 | 16)) != 0; }
bool istpfeillinie(std::int32_t w) { return (w & (128 | 256 | 512)) != 0; }
bool istgelaendelinie(std::int32_t w) { return (w & 1024) != 0; }
bool istboeschungslinie(std::int32_t w) { return (w & 2048) != 0; }
bool istsymbollinie(std::int32_t w) { return (w & (4096 | 8192 | 16384 | 32768)) != 0; }

// The lowest kind wins if several bits are set. The option bits do not disturb it: 2048 + 32 gives
// 10.
std::int32_t getlinienart(std::int32_t w) {
    for (std::int32_t art = 1; art <= 14; ++art) {
        if ((w & linienartbits[art]) != 0) {
            return art;
        }
    }
    return 0;
}

// Adds the bit and clears none, so w must not carry another kind yet: adding kind 6 to a word of
// kind 1 gives 129, which still reads as kind 1. Numbers outside 1 to 14 change nothing.
void setzelinienart(std::int32_t& w, std::int32_t art) {
    if (art >= 1 && art <= 14) {
        w |= linienartbits[art];
    }
}

// This bit works in reverse: 32 set means no arrows, so a fresh word of 0 has them. The setter
// sets it for the answer 6 and ignores other answers.
std::int32_t getmitmasspfeilen(std::int32_t w) { return schalter((w & 32) == 0); }
void setzemitmasspfeilen(std::int32_t& w, std::int32_t antwort) {
    if (antwort == 6) {
        w |= 32;
    }
}
// Here the bit has its plain sense, so a fresh word has no strokes until the answer 5 sets 64.
std::int32_t getmitmassstrichen(std::int32_t w) { return schalter((w & 64) != 0); }
void setzemitmassstrichen(std::int32_t& w, std::int32_t antwort) {
    if (antwort == 5) {
        w |= 64;
    }
}

// Bit 1 takes precedence over bit 2, so a word holding both reads as 1. With neither set the
// result is 0.
std::int32_t gettextausrichtung(std::int32_t w) {
    if ((w & 1) != 0) {
        return 1;
    }
    return (w & 2) != 0 ? 2 : 0;
}
// Expects a word without alignment bits, since 0 adds nothing and does not clear an earlier 1 or
// 2.
void setzetextausrichtung(std::int32_t& w, std::int32_t a) {
    if (a == 1) {
        w |= 1;
    } else if (a == 2) {
        w |= 2;
    }
}
// Like the setter below, it only switches on: a value other than 5 leaves the word as it was.
void setzetextkasten(std::int32_t& w, std::int32_t v) {
    if (v == 5) {
        w |= 4;
    }
}
void setzetexthintergrundloeschen(std::int32_t& w, std::int32_t v) {
    if (v == 5) {
        w |= 8;
    }
}
std::int32_t gettextkasten(std::int32_t w) { return schalter((w & 4) != 0); }
std::int32_t gettexthintergrundloeschen(std::int32_t w) { return schalter((w & 8) != 0); }

// In versions 2 and 3 only the left Shift key counts, in the others either one.
bool shifttastegedrueckt() {
    if (cadversion() == 2 || cadversion() == 3) {
        return linkeshiftgedrueckt();
    }
    return shiftgedrueckt();
}

// In version 1 and below the X and Y keys do not restrict movement.
bool xtastegedrueckt() { return cadversion() > 1 && tastexunten(); }
bool ytastegedrueckt() { return cadversion() > 1 && tasteyunten(); }

// ---------------------------------------------------------------- the object

tobjekt_drwlet::tobjekt_drwlet() : ebene(ucollec.aktzeichenebene) {}

// Shifts the whole object without changing its shape. Pictures, tables and diagrams need only
// their anchor moved, since their size is stored apart from it.
void tobjekt_drwlet::add_dx_dy(double dx, double dy) {
    if (auto* l = lin()) {
        l->x1 += dx;
        l->x2 += dx;
        l->y1 += dy;
        l->y2 += dy;
    } else if (auto* t = txt()) {
        t->x1 += dx;
        t->y1 += dy;
    } else if (auto* b = bld()) {
        b->putrx(b->getrx() + dx);
        b->putry(b->getry() + dy);
    } else if (auto* p = pol()) {
        p->pyg.add_dx_dy(dx, dy);
    } else if (auto* z = bez()) {
        // The array holds the four x values at 0 to 3 and the matching y values at 4 to 7.
        for (int i = 0; i < 4; ++i) {
            z->xy[static_cast<std::size_t>(i)] += dx;
            z->xy[static_cast<std::size_t>(i + 4)] += dy;
        }
    } else if (auto* ta = tab()) {
        ta->setxpos(ta->getxpos() + dx);
        ta->setypos(ta->getypos() + dy);
    } else if (auto* d = dia()) {
        d->setxpos(d->getxpos() + dx);
        d->setypos(d->getypos() + dy);
    }
}

// Slope of a line, or of a picture's diagonal; other kinds give 0. A horizontal extent of 0 is
// replaced by 0.01 to avoid dividing by zero, so a line from (0,0) to (0,5) gives 500.
double tobjekt_drwlet::getneigunglinie() const {
    if (const auto* l = lin()) {
        const double dx = l->x2 - l->x1;
        return (l->y2 - l->y1) / (dx == 0 ? 0.01 : dx);
    }
    if (const auto* b = bld()) {
        const double rb = b->getrb();
        // Negative because the picture extends downwards from its anchor: rb = 4 and rh = 2 give
        // -0.5.
        return -b->getrh() / (rb == 0 ? 0.01 : rb);
    }
    return 0;
}

namespace {

// The drawing Shift key puts the target onto the line of slope neig
// through the anchor.
void aufsteigung(double& nx, double& ny, double xa, double ya, double neig) {
    if (!shifttastegedrueckt()) {
        return;
    }
    // Flat slopes keep the target's x and compute y; steep ones keep y and compute x, so the
    // divisor is at least 1 in size. From anchor (0,0), slope 0.5 moves (10,3) to (10,5), and
    // slope 500 moves (1,5) to (0.01,5).
    if (std::fabs(neig) < 1) {
        ny = ya + neig * (nx - xa);
    } else {
        nx = xa + (ny - ya) / neig;
    }
}

} // namespace

// Moves a single point of the object to (nx, ny). Holding X changes only x, holding Y only y, and
// X wins if both are down. Lines and pictures count their points from 1 to 2, polygons from 1,
// Bezier curves from 0 to 3; other numbers change nothing. Texts, tables and diagrams are not
// handled.
void tobjekt_drwlet::setze_x_y_1pkt(std::int32_t inr, double nx, double ny, double neigveraend) {
    const bool xt = xtastegedrueckt();
    const bool yt = !xt && ytastegedrueckt();
    if (auto* l = lin()) {
        if (inr != 1 && inr != 2) {
            return;
        }
        // The anchor is the first end as it stands, whichever end is moved. This comes before the
        // X and Y keys are applied, so with one of them held the point may leave the slope.
        aufsteigung(nx, ny, l->x1, l->y1, neigveraend);
        double& x = inr == 1 ? l->x1 : l->x2;
        double& y = inr == 1 ? l->y1 : l->y2;
        if (!yt) {
            x = nx;
        }
        if (!xt) {
            y = ny;
        }
    } else if (auto* b = bld()) {
        // The picture is the rectangle (rx, ry) - (rx + rb, ry - rh) that
        // painting draws; the opposite corner stays where it is.
        aufsteigung(nx, ny, b->getrx(), b->getry(), neigveraend);
        if (inr == 1) {
            if (!yt) {
                // The size is computed from the old corner, so it must be written before the
                // corner. With rx = 10, rb = 5 and nx = 12 the width becomes 3 and the right edge
                // stays at 15.
                b->putrb(b->getrx() - nx + b->getrb());
                b->putrx(nx);
            }
            if (!xt) {
                // The same for the height: ry = 20, rh = 8 and ny = 18 give 6, and the lower edge
                // stays at 12.
                b->putrh(b->getrh() - (b->getry() - ny));
                b->putry(ny);
            }
        } else if (inr == 2) {
            // The second corner is not stored, only the size. A target left of or above the anchor
            // gives a negative one.
            if (!yt) {
                b->putrb(nx - b->getrx());
            }
            if (!xt) {
                b->putrh(b->getry() - ny);
            }
        }
    } else if (auto* p = pol()) {
        if (inr < 1 || inr > p->pyg.getanz()) {
            return;
        }
        if (!yt) {
            p->pyg.setzexwert(inr, nx);
        }
        if (!xt) {
            p->pyg.setzeywert(inr, ny);
        }
    } else if (auto* z = bez()) {
        if (inr < 0 || inr > 3) {
            return;
        }
        if (!yt) {
            z->xy[static_cast<std::size_t>(inr)] = nx;
        }
        if (!xt) {
            z->xy[static_cast<std::size_t>(inr + 4)] = ny;
        }
    }
}

// Lines count only with tuep 2 or 4. Polygons count even when their fuellen switch is off.
bool tobjekt_drwlet::istgefuelltesobjekt() const {
    if (const auto* l = lin()) {
        return l->tuep == 2 || l->tuep == 4;
    }
    return istbitmap() || istpolygon();
}

// Bit 1 of was changes the width, bit 2 the colour, 3 both. Texts take the colour only. For
// polygons and curves this reaches the outline pen; the hatching pen and the fill colour keep
// their values.
void tobjekt_drwlet::aenderestift_farbe(std::int32_t was, float npenw, rcolor_ext nrc) {
    const bool breite = (was & 1) != 0;
    const bool farbe = (was & 2) != 0;
    auto stift = [&](rstifttype_ext& s) {
        if (breite) {
            s.penwidth = npenw;
        }
        if (farbe) {
            s.r = nrc.r;
            s.g = nrc.g;
            s.b = nrc.b;
        }
    };
    if (auto* l = lin()) {
        if (breite) {
            l->penw = npenw;
        }
        if (farbe) {
            l->myrgb = nrc;
        }
    } else if (auto* t = txt()) {
        if (farbe) {
            t->ro = nrc.r;
            t->gr = nrc.g;
            t->bl = nrc.b;
        }
    } else if (auto* p = pol()) {
        stift(p->myumrisstift);
    } else if (auto* z = bez()) {
        stift(z->myumrisstift);
    }
}

// Counterpart of aenderestift_farbe: was reports in the same bits which results are filled. For a
// text it is 2 and npenw keeps the caller's value; for kinds without a pen it is 0 and the result
// is false.
bool tobjekt_drwlet::getstift_farbe(std::int32_t& was, float& npenw, rcolor_ext& nrc) const {
    was = 0;
    const rstifttype_ext* s = nullptr;
    if (const auto* l = lin()) {
        nrc = l->myrgb;
        npenw = l->penw;
        was = 3;
        return true;
    }
    if (const auto* t = txt()) {
        nrc = {t->ro, t->gr, t->bl};
        was = 2;
        return true;
    }
    if (const auto* p = pol()) {
        s = &p->myumrisstift;
    } else if (const auto* z = bez()) {
        s = &z->myumrisstift;
    }
    if (s == nullptr) {
        return false;
    }
    nrc = {s->r, s->g, s->b};
    npenw = s->penwidth;
    was = 3;
    return true;
}

namespace {
// Returned by the getters below when the kind has no such value, as with polygons and Bezier
// curves. It is a number like any other, so callers must test for it before calculating.
constexpr double fehlt = -1e20;
}

double tobjekt_drwlet::getx1() const {
    if (const auto* l = lin()) {
        return l->x1;
    }
    if (const auto* t = txt()) {
        return t->x1;
    }
    if (const auto* b = bld()) {
        return b->getrx();
    }
    if (const auto* ta = tab()) {
        return ta->getxpos();
    }
    if (const auto* d = dia()) {
        return d->getxpos();
    }
    return fehlt;
}

double tobjekt_drwlet::gety1() const {
    if (const auto* l = lin()) {
        return l->y1;
    }
    if (const auto* t = txt()) {
        return t->y1;
    }
    if (const auto* b = bld()) {
        return b->getry();
    }
    if (const auto* ta = tab()) {
        return ta->getypos();
    }
    if (const auto* d = dia()) {
        return d->getypos();
    }
    return fehlt;
}

// For a picture this is the width, not a coordinate: one from 10 to 15 gives 5. The right edge is
// getx1 + getx2.
double tobjekt_drwlet::getx2() const {
    if (const auto* l = lin()) {
        return l->x2;
    }
    if (const auto* b = bld()) {
        return b->getrb();
    }
    return fehlt;
}

// For a picture this is the height, measured downwards from gety1.
double tobjekt_drwlet::gety2() const {
    if (const auto* l = lin()) {
        return l->y2;
    }
    if (const auto* b = bld()) {
        return b->getrh();
    }
    return fehlt;
}

// On a line this moves one end and so changes its length; a picture keeps its size and shifts.
// Tables and diagrams are readable through getx1 but not set here; add_dx_dy moves them.
void tobjekt_drwlet::putx1(double v) {
    if (auto* l = lin()) {
        l->x1 = v;
    } else if (auto* t = txt()) {
        t->x1 = v;
    } else if (auto* b = bld()) {
        b->putrx(v);
    }
}

void tobjekt_drwlet::puty1(double v) {
    if (auto* l = lin()) {
        l->y1 = v;
    } else if (auto* t = txt()) {
        t->y1 = v;
    } else if (auto* b = bld()) {
        b->putry(v);
    }
}

// Writes lines only, so a picture's width read through getx2 cannot be set this way.
void tobjekt_drwlet::putx2(double v) {
    if (auto* l = lin()) {
        l->x2 = v;
    }
}

void tobjekt_drwlet::puty2(double v) {
    if (auto* l = lin()) {
        l->y2 = v;
    }
}

// ---------------------------------------------------------------- equality

namespace {

// Numbers are compared exactly here and in the functions below, without tolerance, so even a
// rounding difference makes two objects unequal.
bool stiftgleich(const rstifttype_ext& a, const rstifttype_ext& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.penwidth == b.penwidth;
}

bool strichelunggleich(const tschraffstrichelung& a, const tschraffstrichelung& b) {
    return a.artst == b.artst && a.neig == b.neig && a.lstrich == b.lstrich && a.abstd == b.abstd &&
           a.dabstd == b.dabstd;
}

bool liniengleich(const tlinie_drwlet& a, const tlinie_drwlet& b) {
    return a.x1 == b.x1 && a.x2 == b.x2 && a.y1 == b.y1 && a.y2 == b.y2 && a.rmag == b.rmag &&
           a.strichellaenge == b.strichellaenge && a.penw == b.penw && a.myrgb == b.myrgb && a.tuep == b.tuep &&
           a.mybits1 == b.mybits1 && a.artstrichel == b.artstrichel;
}

bool textegleich(const ttexte_drwlet& a, const ttexte_drwlet& b) {
    return a.x1 == b.x1 && a.y1 == b.y1 && a.wink == b.wink && a.gross == b.gross && a.s_s_t == b.s_s_t &&
           a.chsetnr == b.chsetnr && a.ro == b.ro && a.gr == b.gr && a.bl == b.bl && a.mytbits1 == b.mytbits1;
}

bool polygonegleich(const tpolygon_drwlet& a, const tpolygon_drwlet& b) {
    const std::int32_t n = a.pyg.getanz();
    // Different counts end the comparison before the loop, which would otherwise ask b for points
    // it may not have.
    if (n != b.pyg.getanz()) {
        return false;
    }
    // Points are compared in order, so the same outline begun at another corner is not equal.
    for (std::int32_t i = 1; i <= n; ++i) {
        if (!(a.pyg.getxwert(i) == b.pyg.getxwert(i) && a.pyg.getywert(i) == b.pyg.getywert(i))) {
            return false;
        }
    }
    return a.fuellfarbe == b.fuellfarbe && stiftgleich(a.myumrisstift, b.myumrisstift) &&
           stiftgleich(a.myschraffstift, b.myschraffstift) && a.symbolnr == b.symbolnr &&
           a.rahmartst == b.rahmartst && a.mychar == b.mychar && a.rmag == b.rmag && a.rahmlstrich == b.rahmlstrich &&
           a.schliessen == b.schliessen && a.mitumriss == b.mitumriss && a.fuellen == b.fuellen &&
           a.schraffieren == b.schraffieren && strichelunggleich(a.schraffstrichelung, b.schraffstrichelung);
}

bool beziergleich(const tbezier_drwlet& a, const tbezier_drwlet& b) {
    return a.fuellfarbe == b.fuellfarbe && stiftgleich(a.myumrisstift, b.myumrisstift) &&
           stiftgleich(a.myschraffstift, b.myschraffstift) && a.symbolnr == b.symbolnr &&
           a.artstrichel == b.artstrichel && a.mychar == b.mychar && a.rmag == b.rmag &&
           a.strichellaenge == b.strichellaenge && a.schliessen == b.schliessen && a.mitumriss == b.mitumriss &&
           a.fuellen == b.fuellen && a.bezschraffieren == b.bezschraffieren &&
           strichelunggleich(a.schraffstrichelung, b.schraffstrichelung) && a.xy == b.xy && a.bezarty == b.bezarty &&
           a.anzahlpunkte == b.anzahlpunkte;
}

// A missing payload on either side means not equal, even if both are missing, and keeps the
// comparison from following a null pointer.
template <class T, class F>
bool beidegleich(const std::unique_ptr<T>& a, const std::unique_ptr<T>& b, F gleich) {
    return a && b && gleich(*a, *b);
}

} // namespace

// Compares kind and payload but not the layer, so identical objects on two layers are equal. A
// field added to a payload must be added to its comparison as well, or changes to it go unnoticed.
bool objektegleich(const tobjekt_drwlet& a, const tobjekt_drwlet& b) {
    if (a.art != b.art) {
        return false;
    }
    switch (a.art) {
    case tcollecart::cl_linie_:
        return beidegleich(a.linie, b.linie, liniengleich);
    case tcollecart::cl_text_:
        return beidegleich(a.texte, b.texte, textegleich);
    case tcollecart::cl_bitmap_:
        return beidegleich(a.bittmapp, b.bittmapp, [](const tbittmap& x, const tbittmap& y) { return sindgleich(x, y); });
    case tcollecart::cl_poly_:
        return beidegleich(a.polyg, b.polyg, polygonegleich);
    case tcollecart::cl_bezier_:
        return beidegleich(a.bezier, b.bezier, beziergleich);
    case tcollecart::cl_tabelle_:
        return beidegleich(a.tabelle, b.tabelle, tabellengleich);
    case tcollecart::cl_diagramm_:
        return beidegleich(a.diagramm, b.diagramm, diagrammegleich);
    // A kind not listed above is unequal even to itself; a new kind needs its own case.
    default:
        return false;
    }
}
