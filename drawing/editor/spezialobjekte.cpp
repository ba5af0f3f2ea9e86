/*
 * Turns a finished line into filled polygons and texts, using parameters that the dialogs keep in
 * figuren. A dialog closed with OK stores its values and selects a tool number; when the line is
 * done, zeichenaktionabschliessen copies it to vorlagen.linie_drwlet and starts the calculation
 * for that number. A calculation appends its objects to objektliste and hands the first index to
 * figurabschliessen, which takes everything from there to the end of the list as the figure. No
 * unrelated object may therefore be added between the first polygon and that call.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "base/dialogs/diazuvo.h"
#include "base/dialogs/farben.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/schalter.h"
#include "base/zahltext.h"
#include "drawing/editor/zeichnung.h"
#include "drawing/editor/zeichnungsumgebung.h"
#include "graphics/plot.h"
#include "graphics/text.h"

// The figures built from one drawn line: north arrow, measuring staff and
// foundation, with their dialogs; the Bezier tool's rubber band.

namespace {

struct rvektor {
    double x = 0, y = 0;
};

// The normal of the figures: (-dy/dx, 1) normalised, (1, 0) for dx = 0.
rvektor normale(double dx, double dy) {
    // A vertical line has no slope to divide by. In the other case the y part is positive
    // whichever way the line was drawn, so the figure's sides do not swap with the direction: (4,
    // 3) and (-4, -3) both give (-0.6, 0.8).
    if (dx == 0) {
        return {1, 0};
    }
    const double nx = -dy / dx;
    const double l = std::hypot(nx, 1.0);
    return {nx / l, 1 / l};
}

// 4 decimals, trailing zeros and a trailing point removed.
std::string beschriftung(double w) {
    std::string t = leerzeichenweg(zahltext(w, 1, 4));
    // Zeros are cut only behind a point, so "2.5000" becomes "2.5" and "3.0000" becomes "3", while
    // a text without a point, such as "100", keeps its zeros.
    if (t.find('.') != std::string::npos) {
        while (!t.empty() && t.back() == '0') {
            t.pop_back();
        }
        if (!t.empty() && t.back() == '.') {
            t.pop_back();
        }
    }
    // A tiny negative value can round to "-0.0000", which the trimming above shortens to "-0".
    return t == "-0" ? "0" : t;
}

bool endlich(std::initializer_list<double> w) {
    return std::all_of(w.begin(), w.end(), [](double v) { return std::isfinite(v); });
}

}  // namespace

// Adds one closed figure part with the fill colour f and outline width w and returns its index in
// objektliste, or -1 when addPolygon refuses it. The defaults from initpolygon come first because
// the settings after it override some of them.
int tdrwlet::figurpolygon(std::initializer_list<std::array<double, 2>> punkte, rcolor_ext f, float w) {
    tpolygon_drwlet p;
    initpolygon(p);
    p.pyg.init();
    for (const auto& pt : punkte) {
        (void)p.pyg.add(pt[0], pt[1]);
    }
    p.rahmartst = 0;
    p.rahmlstrich = 2.0f;
    p.fuellen = 5;
    p.schraffieren = 0;
    p.fuellfarbe = f;
    p.myumrisstift.penwidth = w;
    if (!addPolygon(p)) {
        return -1;
    }
    // The last index is the new polygon's only as long as addPolygon appends at the end of the
    // list.
    return objektliste.count() - 1;
}

// Records the objects from erster on as one undo step, draws them and, when
// asked, selects them.
void tdrwlet::figurabschliessen(int erster, bool auswaehlen) {
    // This also takes in the callers' failure cases: -1 from a refused first polygon, or a start
    // index equal to the count when nothing was added.
    if (erster < 0 || erster >= objektliste.count()) {
        return;
    }
    // The first argument is false for the first object and true for the others, which ties them
    // into one step: with erster 10 and a count of 13, the flags are false, true, true. Objects
    // that are not to be selected get janein 0 explicitly.
    for (int i = erster; i < objektliste.count(); ++i) {
        (void)undoliste.addneuesobjekt(i > erster, i, objektliste, redoliste);
        objektliste.get(i).janein = auswaehlen ? 1 : 0;
    }
    objektesave_ = false;
    zeichnungsumgebung->ansichtdirekt([&] {
        initghost(true);
        // Only the new objects are painted, over what is already on the screen; the selection
        // outline follows once they are all drawn.
        for (int i = erster; i < objektliste.count(); ++i) {
            objektliste.get(i).zeichne(bild_.mx_mx, bild_.my_my, 1);
        }
        if (auswaehlen) {
            getpaint_sel_umriss(false);
            paint_sel_umriss(true, trastermodus::kopieren);
        }
        zeichenmodus(trastermodus::kopieren);
    });
    if (auswaehlen) {
        setes_ist_was_selektiert(true);
    } else if (auto* k = zeichnungsklemmbrett()) {
        k->aendereitems();
    }
}

// Builds the arrow from two triangles that share the edge from the tip (x2, y2) to the notch point
// m, plus an optional "N" behind the start of the line. False means the line has no usable length
// or a corner is not finite; a refused polygon still returns true.
bool tdrwlet::nordpfeilberechnen() {
    const auto& l = vorlagen.linie_drwlet;
    // Ratio of the x and y scales of the view. Offsets across the line are multiplied by k in x
    // and divided by k in y, to allow for differing axis scales; with equal scales k is 1 and
    // changes nothing.
    const double k = bild_.my_my != 0 ? bild_.mx_mx / bild_.my_my : 1;
    const double dx = l.x2 - l.x1, dy = l.y2 - l.y1;
    const double laenge = std::hypot(dx, dy);
    // The negated comparison also catches a NaN length, which a test for <= 0 would let through.
    if (!(laenge > 0) || !endlich({dx, dy, k})) {
        return false;
    }
    const rvektor u{dx / laenge, dy / laenge};
    const rvektor n = normale(dx, dy);
    const double w = figuren.nordpfeilverhaeltnis * laenge;
    double h3 = 0;
    // The lambda writes h3 by reference and the code below reads it at once, so ansichtdirekt has
    // to run it before returning.
    zeichnungsumgebung->ansichtdirekt([&] {
        initghost(true);
        h3 = 3 * zeilenabstand();
    });
    // a and b lie on either side of the line's start. With k = 1, a ratio of 0.2 and a length of
    // 10, each is 2 units away from it.
    const rvektor a{l.x1 + n.x * w * k, l.y1 + n.y * w / k};
    const rvektor b{l.x1 - n.x * w * k, l.y1 - n.y * w / k};
    // m lies on the line at a fraction of its length from the start: 0.25 cuts a notch a quarter
    // of the way to the tip, and a negative value puts the point behind the start.
    const rvektor m{l.x1 + figuren.nordpfeileinbuchtung * dx, l.y1 + figuren.nordpfeileinbuchtung * dy};
    rvektor t;
    // With a notch or a flat base the letter is set back from the middle between a and b, by half
    // of h3. With a negative value m sticks out behind the base, so the letter is set back from m
    // instead, by the whole h3.
    if (figuren.nordpfeileinbuchtung >= 0) {
        t = {(a.x + b.x) / 2 - u.x * h3 / 2 * k, (a.y + b.y) / 2 - u.y * h3 / 2 / k};
    } else {
        t = {m.x - u.x * h3 * k, m.y - u.y * h3 / k};
    }
    if (!endlich({a.x, a.y, b.x, b.y, m.x, m.y, t.x, t.y})) {
        return false;
    }
    const bool mitn = figuren.nordpfeilmitN == schalterja;
    if (mitn) {
        setzeartcad(DWLbewegen_);
    }
    const int erster =
        figurpolygon({{l.x2, l.y2}, {a.x, a.y}, {m.x, m.y}}, figuren.nordpfeilfarbe1, figuren.norpfeilpenwidth);
    // If the first polygon fails, the second is not tried and figurabschliessen ignores the -1. If
    // only the second fails, the first is in the list already and still has to be recorded for
    // undo and drawn.
    if (erster < 0 ||
        figurpolygon({{l.x2, l.y2}, {m.x, m.y}, {b.x, b.y}}, figuren.nordpfeilfarbe2, figuren.norpfeilpenwidth) < 0) {
        figurabschliessen(erster, false);
        return true;
    }
    if (mitn) {
        ctrmag(10 * figuren.nordpfeilschriftgroesse);
        // dy is scaled by k so that the angle fits the picture rather than the raw coordinates.
        // With k = 1, a line along +x gives 90 and one along +y gives 180.
        const double winkel = std::atan2(dy * k, dx) * 180 / std::numbers::pi + 90;
        (void)addText(t.x, t.y, static_cast<float>(figuren.nordpfeilschriftgroesse), 1, 0, 0, 0,
                      static_cast<float>(winkel), "N");
    }
    // Only the arrow with its letter is selected afterwards, matching the switch to DWLbewegen_
    // above.
    figurabschliessen(erster, mitn);
    return true;
}

// Builds a staff of equal sections in alternating colours along the line, then labels their
// boundaries. The sections lie on one side of the line and the labels on the other. False is
// returned only when the line has no usable length; a staff cut short by a refused object is still
// completed and returns true.
bool tdrwlet::messlattenabschnittberechnen() {
    auto& l = vorlagen.linie_drwlet;
    const double k = bild_.my_my != 0 ? bild_.mx_mx / bild_.my_my : 1;
    // The lower bound keeps the division and the loop below from meeting a section length of zero
    // or less.
    const double len = std::max(figuren.messlattenlaenge, 0.2);
    const bool senkrecht = werkzeug_.spezial.senkrecht();
    const bool originalhoehen = senkrecht && figuren.messlatteoriginalhoehe == schalterja;
    double x1 = l.x1, y1 = l.y1, x2 = l.x2, y2 = l.y2;
    // Both heights snap to multiples of the section length and the ends change places. With len
    // 0.5, a line from 1.2 to 3.4 becomes one from 3.5 down to 1, which is exactly five sections.
    // Ends that snap to the same height leave no length and are refused below.
    if (originalhoehen) {
        y1 = std::nearbyint(y1 / len) * len;
        y2 = std::nearbyint(y2 / len) * len;
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const double dx = x2 - x1, dy = y2 - y1;
    const double d = std::hypot(dx, dy);
    if (!(d > 0) || !endlich({d, k})) {
        return false;
    }
    const rvektor u{dx / d, dy / d};
    const rvektor n = normale(dx, dy);
    double h = 0;
    zeichnungsumgebung->ansichtdirekt([&] {
        initghost(true);
        ctrmag(10 * figuren.messlattenschriftgroesse);
        h = 0.65 * zeilenabstand();
    });
    const double bx = n.x * figuren.messlattenbreite * k, by = n.y * figuren.messlattenbreite / k;
    // figurpolygon overwrites the outline width, so the default is taken from a sample polygon and
    // passed back in. It is determined once, at the first call.
    static const float standardumriss = [] {
        tpolygon_drwlet p;
        initpolygon(p);
        return p.myumrisstift.penwidth;
    }();
    std::vector<rvektor> marken;
    const int erster = objektliste.count();
    int s = 0;
    // A section is added as long as its start lies before the end of the line, so the last may
    // reach past it: a length of 2.3 with len 0.5 gives five sections up to 2.5. Positions come
    // from s * len rather than a running sum, so rounding errors do not build up. After a break, s
    // counts the sections that were added.
    for (; s < 100 && s * len < d; ++s) {
        const double p = s * len;
        const rvektor a{x1 + u.x * p, y1 + u.y * p};
        const rvektor b{x1 + u.x * (p + len), y1 + u.y * (p + len)};
        if (figurpolygon({{a.x, a.y}, {a.x - bx, a.y - by}, {b.x - bx, b.y - by}, {b.x, b.y}},
                         s % 2 == 0 ? figuren.messlattenfarbe1 : figuren.messlattenfarbe2, standardumriss) < 0) {
            break;
        }
        // The first section also supplies the mark at its start, so n sections give n + 1 labels.
        if (s == 0) {
            marken.push_back({a.x + n.x * h * k, a.y + n.y * h / k});
        }
        marken.push_back({b.x + n.x * h * k, b.y + n.y * h / k});
    }
    if (s > 0 && figuren.messlattenbeschriften == schalterja) {
        const double winkel = senkrecht ? 0 : std::atan2(dy * k, dx) * 180 / std::numbers::pi;
        for (std::size_t i = 0; i < marken.size(); ++i) {
            // For original heights the y of the mark is the height itself: the line is vertical,
            // its normal is (1, 0), and the label is shifted in x only. Otherwise the values count
            // up from the offset, so 10 with len 0.5 gives 10, 10.5, 11.
            const double wert = originalhoehen ? marken[i].y : static_cast<double>(i) * len + figuren.messlattenoffset;
            if (!addText(marken[i].x, marken[i].y, static_cast<float>(figuren.messlattenschriftgroesse),
                         senkrecht ? 0 : 1, 0, 0, 0, static_cast<float>(winkel), beschriftung(wert))) {
                break;
            }
        }
    }
    // Compares counts instead of testing s, so whatever was added before a refusal is still
    // recorded, drawn and selected.
    if (objektliste.count() > erster) {
        setzeartcad(DWLbewegen_);
        figurabschliessen(erster, true);
    }
    return true;
}

// Builds one outline of eight corners: a base slab with a wall centred on it, each of height h.
// The drawn line gives the x range and, through y1, the underside; y2 is not used. For a line from
// 0 to 4 at height 0, with h = 1 and a wall ratio of 0.25, the slab fills 0 to 4 up to 1 and the
// wall 1.5 to 2.5 up to 2.
bool tdrwlet::fundamentberechnen() {
    const auto& l = vorlagen.linie_drwlet;
    const double x1 = l.x1, x2 = l.x2, y1 = l.y1;
    const double h = figuren.fundamenthoehe;
    const double m = (x1 + x2) / 2;
    const double r = std::fabs(x2 - x1) * figuren.fundamentwandbreite / 2;
    if (!endlich({x1, x2, y1, h, m, r})) {
        return false;
    }
    const int i = figurpolygon({{x1, y1},
                                {x2, y1},
                                {x2, y1 + h},
                                {m + r, y1 + h},
                                {m + r, y1 + 2 * h},
                                {m - r, y1 + 2 * h},
                                {m - r, y1 + h},
                                {x1, y1 + h}},
                               figuren.fundamentfarbe, figuren.fundamentpenwidth);
    if (i >= 0) {
        // figurpolygon turns hatching off, so it is set on the stored object, and before
        // figurabschliessen records and draws it.
        objektliste.get(i).polyg->schraffieren = figuren.fundamentschraffieren == schalterja ? 1 : 0;
        figurabschliessen(i, false);
    }
    return true;
}

// Finishes a drawing action: other tools go to linienabschliessen, while the special tool turns
// the line into its figure.
void tdrwlet::zeichenaktionabschliessen() {
    if (getartcad() != DWLspezial_) {
        linienabschliessen();
        return;
    }
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    linienendenfangen(x1, y1, x2, y2);
    // The direction is forced after the ends have been fetched, so a caught end point cannot tilt
    // the line.
    if (werkzeug_.spezial.senkrecht()) {
        x2 = x1;
    } else if (werkzeug_.spezial.waagerecht()) {
        y2 = y1;
    }
    // Tested after the forcing: a purely horizontal drag with a vertical tool shrinks to a point
    // here and is dropped.
    if (x1 == x2 && y1 == y2) {
        return;
    }
    auto& l = vorlagen.linie_drwlet;
    l.x1 = x1;
    l.y1 = y1;
    l.x2 = x2;
    l.y2 = y2;
    // These numbers are the ones the dialogs pass to waehlen: 1 for the arrow, 2 to 4 for the
    // three staff types, 5 for the foundation. Both places have to change together.
    switch (werkzeug_.spezial.welchespezialfunktion()) {
    case 1: (void)nordpfeilberechnen(); break;
    case 2:
    case 3:
    case 4: (void)messlattenabschnittberechnen(); break;
    case 5: (void)fundamentberechnen(); break;
    default: break;
    }
}

// ---------------------------------------------------------------- dialogs

namespace {

// Row pitch of the dialogs. They add it to y row by row, so a new row shifts the ones after it by
// itself.
constexpr int zeile = 28;
// A colour button stands 7 units below its row: the row after it keeps its
// distance.
constexpr int farbzeile = zeile + 10;

// A number field of a figure dialog, read back only when finite.
void feldlesen(const tdiazuvo& dia, int nr, double& ziel) {
    // Starts from the present value, which therefore stays if getdoub writes nothing.
    double w = ziel;
    dia.getdoub(nr, w);
    if (std::isfinite(w)) {
        ziel = w;
    }
}

// The two fill-colour buttons of a figure dialog.
struct rfarbknoepfe {
    int f1, f2;
};
rfarbknoepfe farbknoepfe(tdiazuvo& dia, int y, const rcolor_ext& c1, const rcolor_ext& c2) {
    return {dia.addfarbbutton(0, y, "Füllfarbe &1", dialogart::knopf, "DDD", c1.r, c1.g, c1.b, 0),
            dia.addfarbbutton(200, y, "Füllfarbe &2", dialogart::knopf, "DDD", c2.r, c2.g, c2.b, 0)};
}

// True when knopf was one of the colour buttons: its colour is chosen.
bool farbegewaehlt(int knopf, rfarbknoepfe k, rcolor_ext& c1, rcolor_ext& c2) {
    if (knopf != k.f1 && knopf != k.f2) {
        return false;
    }
    // The reference reaches through to the caller's colour, so the choice does not wait for the
    // dialog's OK.
    auto& f = knopf == k.f1 ? c1 : c2;
    (void)farbdialog(f.r, f.g, f.b, "Füllfarbe", false);
    return true;
}

}  // namespace

// The figure dialogs set up the same hauptdialog again, so the pressed button is fetched first and
// nothing is read from dia once one of them has been called. The result is theirs: true when a
// tool was selected.
bool tdrwlet::spezialfunktionendialog() {
    tdiazuvo& dia = hauptdialog;
    dia.init(hhwnd_, uebersetzedialog("Spezialfunktionen"), 1);
    const int nord = dia.add(0, 0, "&Nordpfeil        ", dialogart::ok, 0);
    const int latte = dia.add(0, zeile, "&Messlatte        ", dialogart::ok, 0);
    const int fund = dia.add(0, 2 * zeile, "&Fundament        ", dialogart::ok, 0);
    (void)dia.add(0, 3 * zeile, "&Abbruch          ", dialogart::abbruch, 0);
    const int knopf = dia.doit(false);
    if (knopf == nord) {
        return nordpfeildialog();
    }
    if (knopf == latte) {
        return messlattedialog();
    }
    if (knopf == fund) {
        return fundamentdialog();
    }
    return false;
}

bool tdrwlet::nordpfeildialog() {
    tdiazuvo& dia = hauptdialog;
    // After a colour choice the dialog is built again from figuren, so that the button shows the
    // new colour. OK and cancel leave the loop.
    for (;;) {
        dia.init(hhwnd_, uebersetzedialog("Nordpfeil"), 1);
        int y = 0;
        dia.add(0, y, "Wird aus 2 Polygonen und ggf. Buchstabe \"N\" erzeugt.", dialogart::text, 0);
        y += zeile;
        const int verh = dia.feldzeile(0, 250, y, "Breite / Länge [-]:", zahltext(figuren.nordpfeilverhaeltnis, 6, 3),
                                       dialogart::zahlfeld);
        y += zeile;
        const int einb = dia.feldzeile(0, 250, y, "Einbuchtung [-]:", zahltext(figuren.nordpfeileinbuchtung, 6, 3),
                                       dialogart::zahlfeld);
        y += zeile;
        const int stift = dia.feldzeile(0, 250, y, "Stiftbreite [mm]:", zahltext(figuren.norpfeilpenwidth, 6, 3),
                                        dialogart::zahlfeld);
        y += zeile;
        const int mitn = dia.add(0, y, "mit \"&N\"", tdiazuvo::setze56(figuren.nordpfeilmitN == schalterja), 0);
        y += zeile;
        const int gross = dia.feldzeile(
            0, 250, y, "Schriftgröße [mm]:", zahltext(figuren.nordpfeilschriftgroesse, 4, 1), dialogart::zahlfeld);
        dia.verknoder(mitn, gross);
        y += zeile;
        const rfarbknoepfe farben = farbknoepfe(dia, y, figuren.nordpfeilfarbe1, figuren.nordpfeilfarbe2);
        y += farbzeile;
        dia.add(0, y, "Zeichnen Sie anschließend eine Linie.", dialogart::text, 0);
        y += zeile;
        const int ok = dia.okabbruchzeile(y, 0, "&OK         ", 150, "&Abbruch    ");
        const int knopf = dia.doit(false);
        if (farbegewaehlt(knopf, farben, figuren.nordpfeilfarbe1, figuren.nordpfeilfarbe2)) {
            continue;
        }
        if (knopf != ok) {
            return false;
        }
        feldlesen(dia, verh, figuren.nordpfeilverhaeltnis);
        feldlesen(dia, einb, figuren.nordpfeileinbuchtung);
        // At 1 the notch point would reach the tip, and at -1 it lies one full line length behind
        // the start.
        figuren.nordpfeileinbuchtung = std::clamp(figuren.nordpfeileinbuchtung, -1.0, 1.0);
        // feldlesen needs a double to write to, while the pen width is stored as a float.
        double w = figuren.norpfeilpenwidth;
        feldlesen(dia, stift, w);
        figuren.norpfeilpenwidth = static_cast<float>(w);
        figuren.nordpfeilmitN = dia.getbool56(mitn);
        // The size is taken over only with the letter switched on; otherwise the earlier one is
        // kept for the next time.
        if (figuren.nordpfeilmitN == schalterja) {
            feldlesen(dia, gross, figuren.nordpfeilschriftgroesse);
        }
        (void)werkzeug_.spezial.waehlen(1);
        return true;
    }
}

bool tdrwlet::messlattedialog() {
    tdiazuvo& dia = hauptdialog;
    for (;;) {
        dia.init(hhwnd_, uebersetzedialog("Messlatte"), 1);
        int y = 0;
        dia.add(0, y, "Wird aus Polygonen zusammengesetzt (max 100).", dialogart::text, 0);
        y += zeile;
        const int breite = dia.feldzeile(0, 250, y, "Breite " + koordtextx + ":",
                                         zahltext(figuren.messlattenbreite, 8, 3), dialogart::zahlfeld);
        y += zeile;
        const int laenge = dia.feldzeile(0, 250, y, "Länge der Abschnitte " + koordtexty + ":",
                                         zahltext(figuren.messlattenlaenge, 8, 3), dialogart::zahlfeld);
        y += zeile;
        const int beschr =
            dia.add(0, y, "&beschriften", tdiazuvo::setze56(figuren.messlattenbeschriften == schalterja), 0);
        y += zeile;
        const int gross = dia.feldzeile(
            0, 250, y, "Schriftgröße [mm]:", zahltext(figuren.messlattenschriftgroesse, 4, 1), dialogart::zahlfeld);
        dia.verknoder(beschr, gross);
        y += zeile;
        const int offset = dia.feldzeile(0, 250, y, "Offset " + koordtextx, zahltext(figuren.messlattenoffset, 6, 2),
                                         dialogart::zahlfeld);
        dia.verknoder(beschr, offset);
        y += zeile;
        const rfarbknoepfe farben = farbknoepfe(dia, y, figuren.messlattenfarbe1, figuren.messlattenfarbe2);
        y += farbzeile;
        dia.add(0, y, "Typ:", dialogart::text, 0);
        const int typ = dia.addcombo(100, y, uebersetzedialog("beliebig|horizontal|vertikal|"), 150, 100,
                                     std::clamp(figuren.artmesslatte, 1, 3), 1);
        y += zeile;
        const int orig =
            dia.add(0, y, "mit &Originalhöhen", tdiazuvo::setze56(figuren.messlatteoriginalhoehe == schalterja), 0);
        y += zeile;
        dia.add(0, y, "Zeichnen Sie anschließend eine Linie.", dialogart::text, 0);
        y += zeile;
        const int ok = dia.okabbruchzeile(y, 0, "&OK         ", 150, "&Abbruch    ");
        const int knopf = dia.doit(false);
        if (farbegewaehlt(knopf, farben, figuren.messlattenfarbe1, figuren.messlattenfarbe2)) {
            continue;
        }
        if (knopf != ok) {
            return false;
        }
        feldlesen(dia, breite, figuren.messlattenbreite);
        feldlesen(dia, laenge, figuren.messlattenlaenge);
        // Same bound as in messlattenabschnittberechnen; storing it here makes the next dialog
        // show the length that is really used.
        figuren.messlattenlaenge = std::max(figuren.messlattenlaenge, 0.2);
        // The position in the list, 1 to 3, plus one is the tool number given to waehlen below, so
        // the order of the entries is tied to the switch in zeichenaktionabschliessen.
        figuren.artmesslatte = std::clamp(dia.getlistcombosel(typ), 1, 3);
        // Original heights take effect only on a vertical staff, so for the other types the stored
        // setting is left as it was.
        if (figuren.artmesslatte == 3) {
            figuren.messlatteoriginalhoehe = dia.getbool56(orig);
        }
        figuren.messlattenbeschriften = dia.getbool56(beschr);
        if (figuren.messlattenbeschriften == schalterja) {
            feldlesen(dia, gross, figuren.messlattenschriftgroesse);
            feldlesen(dia, offset, figuren.messlattenoffset);
        }
        (void)werkzeug_.spezial.waehlen(figuren.artmesslatte + 1);
        return true;
    }
}

bool tdrwlet::fundamentdialog() {
    tdiazuvo& dia = hauptdialog;
    for (;;) {
        dia.init(hhwnd_, uebersetzedialog("Fundament"), 1);
        int y = 0;
        dia.add(0, y, "Wird aus Polygonen zusammengesetzt.", dialogart::text, 0);
        y += zeile;
        const int hoehe = dia.feldzeile(0, 250, y, "Höhe " + koordtextx + ":", zahltext(figuren.fundamenthoehe, 8, 3),
                                        dialogart::zahlfeld);
        y += zeile;
        const int wand =
            dia.feldzeile(0, 250, y, "Wandbreite/Fundamentbreite [-]:", zahltext(figuren.fundamentwandbreite, 8, 3),
                          dialogart::zahlfeld);
        y += zeile;
        const int stift = dia.feldzeile(0, 250, y, "Stiftbreite [mm]:", zahltext(figuren.fundamentpenwidth, 6, 3),
                                        dialogart::zahlfeld);
        y += zeile;
        const int schraff =
            dia.add(0, y, "&schraffieren", tdiazuvo::setze56(figuren.fundamentschraffieren == schalterja), 0);
        y += zeile;
        const int farbe = dia.addfarbbutton(0, y, "Füllfarbe", dialogart::knopf, "DDD", figuren.fundamentfarbe.r,
                                            figuren.fundamentfarbe.g, figuren.fundamentfarbe.b, 0);
        y += farbzeile;
        dia.add(0, y, "Zeichnen Sie anschließend die Gründungssohle.", dialogart::text, 0);
        y += zeile;
        const int ok = dia.okabbruchzeile(y, 0, "&OK         ", 150, "&Abbruch    ");
        const int knopf = dia.doit(false);
        // There is one colour here, so the button is checked directly instead of through the
        // helper for pairs.
        if (knopf == farbe) {
            (void)farbdialog(figuren.fundamentfarbe.r, figuren.fundamentfarbe.g, figuren.fundamentfarbe.b, "Füllfarbe",
                             false);
            continue;
        }
        if (knopf != ok) {
            return false;
        }
        // Numbers and switches are read only after OK, so a cancel leaves them in figuren
        // unchanged.
        feldlesen(dia, hoehe, figuren.fundamenthoehe);
        feldlesen(dia, wand, figuren.fundamentwandbreite);
        double w = figuren.fundamentpenwidth;
        feldlesen(dia, stift, w);
        figuren.fundamentpenwidth = static_cast<float>(w);
        figuren.fundamentschraffieren = dia.getbool56(schraff);
        (void)werkzeug_.spezial.waehlen(5);
        return true;
    }
}
