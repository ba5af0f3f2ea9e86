/*
 * Trims and breaks lines at other objects, sets lines at an angle onto a base, and replaces
 * rectangles and circles by polygons. linietrimmen and linieknacken sort a pair of objects by kind
 * and end in a line-with-line or a line-with-polygon case; rectangles and circles reach the latter
 * through a temporary polygon. There the crossing is found first, then the user is asked, then
 * undo records the old state, and only then do coordinates change. Object numbers count from 1,
 * while objektliste.get and the undo calls take an index from 0. Answers stay in befehlswerte and
 * serve again when a dialog is switched off.
 */
#include <algorithm>
#include <cmath>
#include <new>
#include <numbers>

#include "base/dialogs/diazuvo.h"
#include "base/dialogs/meldung.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geometrie.h"
#include "base/schalter.h"
#include "base/zahltext.h"
#include "drawing/editor/zeichnung.h"
#include "drawing/editor/zeichnungsumgebung.h"

// Trimming and breaking lines at lines and areas, the perpendicular, and
// rectangles and circles turned into polygons.

namespace {

// Used in two ways: a crossing closer than this to a line's end counts as lying on that end, and
// the inside test probes this far from a point in x and y.
constexpr double randabstand = 0.001;
constexpr int zeile = 28;

double grad(double bogen) { return bogen * 180 / std::numbers::pi; }
double bogen(double grad) { return grad * std::numbers::pi / 180; }

void keinschnittpunkt() { (void)mymessagebox("Info", "Kein Schnittpunkt gefunden !|", "OK      |", 1, false); }

bool endlich(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

// Any of the four points round (x, y) lies inside.
bool endeinnen(tschraff& p, double x, double y) {
    // An end that was trimmed earlier sits right on an edge, where a single test could go either
    // way. With four diagonal probes it counts as inside as soon as one of them falls inside.
    return p.punktistdrin(x + randabstand, y + randabstand, true) ||
           p.punktistdrin(x - randabstand, y + randabstand, true) ||
           p.punktistdrin(x + randabstand, y - randabstand, true) ||
           p.punktistdrin(x - randabstand, y - randabstand, true);
}

// Edge i of the polygon: from point i - 1 to point i, edge 1 from the last.
void kante(const tschraff& p, int i, double& xa, double& ya, double& xb, double& yb) {
    // With four points, edge 1 runs from point 4 to point 1 and edge 2 from point 1 to point 2.
    // The polygon is therefore closed without repeating its first point.
    const int a = i == 1 ? p.getanz() : i - 1;
    xa = p.getxwert(a);
    ya = p.getywert(a);
    xb = p.getxwert(i);
    yb = p.getywert(i);
}

// The crossing of the segment with the polygon's edges, first in edge
// order; with randfrei only one at least randabstand from both ends.
bool kantenschnitt(const tschraff& p, const tlinie_drwlet& l, bool randfrei, double& sx, double& sy) {
    // The edge with the lowest number wins, not the crossing nearest to the line's start. For a
    // line through the whole polygon, the order of the points decides where it is cut.
    for (int i = 1; i <= p.getanz(); ++i) {
        double xa = 0, ya = 0, xb = 0, yb = 0;
        kante(p, i, xa, ya, xb, yb);
        double x = 0, y = 0;
        if (!streckenschnitt(x, y, l.x1, l.y1, l.x2, l.y2, xa, ya, xb, yb) || !endlich(x, y)) {
            continue;
        }
        // Without this, a line that already ends on an edge would be trimmed there again and stay
        // as it is. Skipping that edge lets the search go on to a real crossing.
        if (randfrei && (std::hypot(x - l.x1, y - l.y1) < randabstand || std::hypot(x - l.x2, y - l.y2) < randabstand)) {
            continue;
        }
        sx = x;
        sy = y;
        return true;
    }
    return false;
}

}  // namespace

// Both angles are in degrees and are added, so winkel is measured from the base's direction. From
// (0, 0) with base 90, angle 90 and length 2 the result is (-2, 0).
void tdrwlet::polarpunkt(double& xe, double& ye, double x, double y, double basis, double winkel, double laenge) {
    xe = x + laenge * std::cos(bogen(basis + winkel));
    ye = y + laenge * std::sin(bogen(basis + winkel));
}

// ---------------------------------------------------------------- dialogs

bool tdrwlet::trimmenknackendialog(bool knacken, int lin1, int lin2) {
    // Returns true when the caller may go on. With the dialog switched off that happens at once,
    // and the last bwaswieknacken applies. Both numbers must belong to objects with line data,
    // since linie is dereferenced unchecked.
    const std::int32_t beitrimmendialogzeigen = werkzeug_.trimmenknacken.beitrimmendialogzeigen();
    if (beitrimmendialogzeigen == schalternein) {
        return true;
    }
    const auto& a = *objektliste.get(lin1 - 1).linie;
    const auto& b = *objektliste.get(lin2 - 1).linie;
    // The plain difference of the two directions, not reduced to the acute angle: lines drawn at
    // 10 and 170 degrees show 160, and drawing one of them the other way round changes the number.
    const double winkel =
        std::fabs(grad(arctan2(a.y2 - a.y1, a.x2 - a.x1)) - grad(arctan2(b.y2 - b.y1, b.x2 - b.x1)));
    tdiazuvo& dia = hauptdialog;
    dia.init(hhwnd_, uebersetzedialog(knacken ? "Linie knacken" : "Linie trimmen"), 1);
    int y = 0;
    dia.add(0, y,
            uebersetzedialog("Winkel zwischen beiden Linien") + " = " +
                leerzeichenweg(zahltext(winkel, 1, std::clamp(einstellungen.anzwinkstellen, 0, 6))) + " °",
            dialogart::text, 1);
    y += zeile + 10;
    const int l1 = dia.add(10, y, "Linie 1 ", tdiazuvo::setze56(befehlswerte.bwaswieknacken == 1), 0);
    const int l2 = dia.add(10, y + zeile, "Linie 2 ", tdiazuvo::setze56(befehlswerte.bwaswieknacken == 2), 0);
    const int l3 = dia.add(10, y + 2 * zeile, "beide Linien ", tdiazuvo::setze56(befehlswerte.bwaswieknacken == 3), 0);
    // The group is given by its first and last id only, so the three choices must be added one
    // after another with nothing between them.
    dia.nureiner(1, 1, l1, l3);
    dia.addumrahmung({.links = 0, .oben = y - zeile, .zeichen = 50, .unten = y + 3 * zeile},
                     knacken ? "Wie knacken ?" : "Wie trimmen ?", 0);
    y += 3 * zeile + 10;
    const int zeigen =
        dia.add(0, y, "Dialogbox weiter zeigen", tdiazuvo::setze56(beitrimmendialogzeigen == schalterja), 0);
    y += zeile;
    const int ok = dia.okabbruchzeile(y, 0, "&OK", 150, "&Abbruch");
    if (dia.doit(false) != ok) {
        return false;
    }
    befehlswerte.bwaswieknacken = dia.getbool(l1) ? 1 : dia.getbool(l2) ? 2 : 3;
    werkzeug_.trimmenknacken.dialogzeigensetzen(dia.getbool56(zeigen));
    return true;
}

// Gives 0 for cancel, 1 for this line and 2 for all lines. With the dialog switched off the answer
// is 1, so trimming all lines needs the button each time.
int tdrwlet::trimmendialog(std::string_view phrase) {
    const std::int32_t beitrimmendialogzeigen = werkzeug_.trimmenknacken.beitrimmendialogzeigen();
    if (beitrimmendialogzeigen == schalternein) {
        return 1;
    }
    tdiazuvo& dia = hauptdialog;
    dia.init(hhwnd_, uebersetzedialog("Bestätigen"), 1);
    int y = 0;
    dia.add(0, y, uebersetzedialog("Linie trimmen") + " " + std::string(phrase), dialogart::text, 1);
    y += zeile + 10;
    const int aussen = dia.add(10, y, "außen ", tdiazuvo::setze56(befehlswerte.btrimmeninnenaussen == schalterja), 0);
    const int innen =
        dia.add(10, y + zeile, "innen ", tdiazuvo::setze56(befehlswerte.btrimmeninnenaussen != schalterja), 0);
    dia.nureiner(1, 1, aussen, innen);
    dia.addumrahmung({.links = 0, .oben = y - zeile, .zeichen = 50, .unten = y + 2 * zeile}, "Wie trimmen ?", 0);
    y += 2 * zeile + 10;
    const int zeigen =
        dia.add(0, y, "Dialogbox weiter zeigen", tdiazuvo::setze56(beitrimmendialogzeigen == schalterja), 0);
    y += zeile;
    const int ok = dia.add(0, y, "&OK", dialogart::ok, 0);
    const int alle = dia.okabbruchzeile(y, 100, "&Alle      ", 200, "&Abbruch   ");
    const int knopf = dia.doit(false);
    if (knopf != ok && knopf != alle) {
        return 0;
    }
    // Stored for OK and for all lines alike, because allelinientrimmen reads the side from here.
    befehlswerte.btrimmeninnenaussen = dia.getbool56(aussen);
    werkzeug_.trimmenknacken.dialogzeigensetzen(dia.getbool56(zeigen));
    return knopf == alle ? 2 : 1;
}

// ---------------------------------------------------------------- trimming

// Runs tun on a temporary polygon copy of the rectangle or circle nr and
// removes the copy again; the shape itself stays as it is.
bool tdrwlet::aufhilfspolygon(int nr, const std::function<bool(int)>& tun) {
    tdrwlet& z = *this;
    const auto& form = z.objektliste.get(nr - 1);
    // Read before the list grows. After addline only this flag is used, so nothing depends on the
    // reference form still being good.
    const bool rechteck = form.istrechteck();
    int hilf = 0;
    try {
        hilf = z.objektliste.addline(*form.linie) + 1;
    } catch (const std::bad_alloc&) {
        return false;
    }
    // hilf must be a real number here: 0 would make the conversions below turn every rectangle or
    // circle of the drawing into a polygon.
    if (rechteck) {
        z.changerechteckzupoly(hilf);
    } else {
        z.changekreiszupoly(hilf);
    }
    // The result is held back until the copy is gone, so the copy is removed whether tun succeeded
    // or the user cancelled.
    const bool ok = tun(hilf);
    (void)z.objektliste.remove(&z.objektliste.get(hilf - 1));
    return ok;
}

// nr1 is meant as the line to trim and nr2 as the object that cuts it. If the first object is an
// area, the roles are exchanged, and getauscht tells the caller so for a rectangle or circle.
// Returns true only if the geometry changed here.
bool tdrwlet::linietrimmen(int nr2, int nr1, bool& getauscht) {
    getauscht = false;
    const int n = objektliste.count();
    if (nr1 < 1 || nr1 > n || nr2 < 1 || nr2 > n || nr1 == nr2) {
        return false;
    }
    const auto& erstes = objektliste.get(nr1 - 1);
    if (erstes.istpolygon()) {
        const bool ok = linieanpolygontrimmen(nr1, nr2, uebersetzedialog("Polygon"), uebersetzedialog("auf Polygon"));
        if (ok) {
            objektesave_ = false;
        }
        return ok;
    }
    int c = nr2, t = nr1;
    if (erstes.istrechteck() || erstes.istkreis()) {
        std::swap(c, t);
        getauscht = true;
    }
    const auto& schnitt = objektliste.get(c - 1);
    if (!objektliste.get(t - 1).istrichtigelinie()) {
        return false;
    }
    if (schnitt.istpolygon()) {
        return linieanpolygontrimmen(c, t, uebersetzedialog("Polygon"), uebersetzedialog("auf Polygon"));
    }
    if (schnitt.istrechteck() || schnitt.istkreis()) {
        // Copied out before the temporary polygon is added, since the lambda runs when the list
        // has already grown.
        const bool rechteck = schnitt.istrechteck();
        return aufhilfspolygon(c, [&](int hilf) {
            return linieanpolygontrimmen(hilf, t, uebersetzedialog(rechteck ? "Rechteck" : "Kreis"),
                                         uebersetzedialog(rechteck ? "auf Rechteck" : "auf Kreis"));
        });
    }
    if (!schnitt.istrichtigelinie()) {
        return false;
    }
    const auto& lc = *schnitt.linie;
    const auto& lt = *objektliste.get(t - 1).linie;
    double sx = 0, sy = 0;
    // The lines are taken as unbounded here, while linieknacken needs a crossing within both.
    // Trimming can therefore also lengthen a line up to the other one.
    if (!geradenschnitt(sx, sy, lc.x1, lc.y1, lc.x2, lc.y2, lt.x1, lt.y1, lt.x2, lt.y2) || !endlich(sx, sy)) {
        keinschnittpunkt();
        return false;
    }
    if (!trimmenknackendialog(false, nr1, nr2)) {
        return false;
    }
    // Moves the end nearer to the crossing and hands its old position to undo first. For a line
    // from (0, 0) to (10, 0) and a crossing at (8, 0), the end is 2 away and the start 8, so the
    // end moves. At equal distance the start moves.
    auto ziehen = [&](int nr) {
        auto& l = *objektliste.get(nr - 1).linie;
        const bool ende = std::hypot(l.x2 - sx, l.y2 - sy) < std::hypot(l.x1 - sx, l.y1 - sy);
        (void)undoliste.addknotmove(ende ? 2 : 1, nr - 1, ende ? l.x2 : l.x1, ende ? l.y2 : l.y1, objektliste,
                                    redoliste);
        (ende ? l.x2 : l.x1) = sx;
        (ende ? l.y2 : l.y1) = sy;
    };
    if (befehlswerte.bwaswieknacken == 2 || befehlswerte.bwaswieknacken == 3) {
        ziehen(c);
    }
    if (befehlswerte.bwaswieknacken == 1 || befehlswerte.bwaswieknacken == 3) {
        ziehen(t);
    }
    objektesave_ = false;
    return true;
}

// Returns true only when this one line was trimmed. After trimming all lines it returns false,
// because that branch has changed, recorded and repainted everything itself.
bool tdrwlet::linieanpolygontrimmen(int poly, int lin, std::string_view flaeche, std::string_view phrase) {
    const int n = objektliste.count();
    if (poly < 1 || poly > n || lin < 1 || lin > n || !objektliste.get(poly - 1).istpolygon() ||
        !objektliste.get(lin - 1).istrichtigelinie()) {
        return false;
    }
    auto& p = objektliste.get(poly - 1).polyg->pyg;
    auto& l = *objektliste.get(lin - 1).linie;
    double sx = 0, sy = 0;
    if (!kantenschnitt(p, l, true, sx, sy)) {
        keinschnittpunkt();
        return false;
    }
    // Both ends are tested before the dialog, while the line still has its old coordinates.
    const bool anfanginnen = endeinnen(p, l.x1, l.y1);
    const bool endeinnen_ = endeinnen(p, l.x2, l.y2);
    const int wahl = trimmendialog(phrase);
    if (wahl == 0) {
        return false;
    }
    if (wahl == 2) {
        (void)allelinientrimmen(poly, flaeche);
        zeichnungsumgebung->ansichtneuzeichnen();
        return false;
    }
    // The value 5 removes the part outside, otherwise the part inside goes. Take a square from 0
    // to 10 and a line from (5, 5) to (15, 5), crossing at (10, 5). For outside the start is
    // inside, so the end moves and (5, 5) to (10, 5) remains. For inside the end is not inside, so
    // the start moves and (10, 5) to (15, 5) remains.
    const bool ende = befehlswerte.btrimmeninnenaussen == 5 ? anfanginnen : endeinnen_;
    auto& o = objektliste.get(lin - 1);
    (void)undoliste.addknotmove(ende ? 2 : 1, lin - 1, ende ? l.x2 : l.x1, ende ? l.y2 : l.y1, objektliste,
                                redoliste);
    (ende ? o.linie->x2 : o.linie->x1) = sx;
    (ende ? o.linie->y2 : o.linie->y1) = sy;
    objektesave_ = false;
    return true;
}

bool tdrwlet::allelinientrimmen(int poly, std::string_view flaeche) {
    if (poly < 1 || poly > objektliste.count() || !objektliste.get(poly - 1).istpolygon()) {
        return false;
    }
    // Reset on each run, so a yes from an earlier run cannot delete lines now. The question is put
    // only when the inner parts are to go, and cancel there leaves before any change.
    befehlswerte.alleimtrimfensterloeschen = schalternein;
    if (befehlswerte.btrimmeninnenaussen == 6) {
        tdiazuvo& dia = hauptdialog;
        dia.init(hhwnd_, uebersetzedialog("Bestätigen"), 1);
        const int box = dia.add(0, 0, uebersetzedialog("Lösche auch ALLE Linien im") + " " + std::string(flaeche),
                                dialogart::kreuzaus, 1);
        const int ok = dia.okabbruchzeile(zeile, 0, "&OK", 150, "&Abbruch");
        if (dia.doit(false) != ok) {
            return false;
        }
        befehlswerte.alleimtrimfensterloeschen = dia.getbool56(box);
    }
    auto& p = objektliste.get(poly - 1).polyg->pyg;
    int geloescht = 0, getrimmt = 0;
    // Only the two ends are tested. In a polygon with a notch, a line counts as inside even if its
    // middle runs across the notch.
    if (befehlswerte.alleimtrimfensterloeschen == schalterja) {
        for (int i = 0; i < objektliste.count(); ++i) {
            auto& o = objektliste.get(i);
            if (o.istrichtigelinie() && p.punktistdrin(o.linie->x1, o.linie->y1, true) &&
                p.punktistdrin(o.linie->x2, o.linie->y2, true)) {
                (void)undoliste.addgeloescht(geloescht > 0, i, objektliste, redoliste);
                // The count doubles as the sign of an open undo step: 0 for the first line starts
                // one, and later lines join it, so one undo brings them all back.
                ++geloescht;
            }
        }
        if (geloescht > 0) {
            objektesave_ = false;
        }
    }
    for (int i = 0; i < objektliste.count(); ++i) {
        auto& o = objektliste.get(i);
        if (!o.istrichtigelinie()) {
            continue;
        }
        // A reference to the stored line, so each edge meets the ends as earlier edges have left
        // them. That is why the inside tests stand within the edge loop and not before it.
        auto& l = *o.linie;
        for (int k = 1; k <= p.getanz(); ++k) {
            double xa = 0, ya = 0, xb = 0, yb = 0;
            kante(p, k, xa, ya, xb, yb);
            double sx = 0, sy = 0;
            if (!streckenschnitt(sx, sy, l.x1, l.y1, l.x2, l.y2, xa, ya, xb, yb) || !endlich(sx, sy) ||
                std::hypot(sx - l.x1, sy - l.y1) < randabstand || std::hypot(sx - l.x2, sy - l.y2) < randabstand) {
                continue;
            }
            const bool anfang = endeinnen(p, l.x1, l.y1);
            const bool ende_ = endeinnen(p, l.x2, l.y2);
            // When inner parts are to go and neither end is inside, the line passes right through.
            // Moving one end would also remove an outer piece, so the line is left whole at this
            // edge.
            if (!anfang && !ende_ && befehlswerte.btrimmeninnenaussen != 5) {
                continue;
            }
            const bool ende = befehlswerte.btrimmeninnenaussen == 5 ? anfang : ende_;
            (void)undoliste.addknotmove(ende ? 2 : 1, i, ende ? l.x2 : l.x1, ende ? l.y2 : l.y1, objektliste,
                                        redoliste);
            (ende ? l.x2 : l.x1) = sx;
            (ende ? l.y2 : l.y1) = sy;
            ++getrimmt;
            objektesave_ = false;
        }
    }
    std::string zeilen;
    // The line about deletions appears only if deleting was chosen, and then also with a count of
    // 0.
    if (befehlswerte.alleimtrimfensterloeschen == schalterja) {
        zeilen = std::to_string(geloescht) + " " + uebersetzedialog("Linien gelöscht") + "|";
    }
    zeilen += std::to_string(getrimmt) + " " + uebersetzedialog("Linien getrimmt") + "|";
    (void)mymessagebox("Info", zeilen, "OK      |", 1, true);
    // Tells whether an end was moved; deletions alone give false.
    return getrimmt > 0;
}

// ---------------------------------------------------------------- breaking

namespace {

// Splits line nr at (sx, sy): a new line of the same style from the old
// start to the crossing, the start moved there. Both in the open step.
bool linieteilen(TObjektliste& liste, TUndoliste& undo, TUndoliste& redo, int nr, double sx, double sy, bool& offen) {
    auto& l = *liste.get(nr - 1).linie;
    // A copy by value, taken before addline, so the new line keeps style and start whatever the
    // list does while growing. Breaking (0, 0) to (10, 0) at (4, 0) makes this one (0, 0) to (4,
    // 0) and leaves (4, 0) to (10, 0) in the old object.
    tlinie_drwlet neu = l;
    neu.x2 = sx;
    neu.y2 = sy;
    neu.tuep = 0;
    int i = 0;
    // The only step that can fail comes before the old line is touched. If memory runs out, that
    // line and offen are as before.
    try {
        i = liste.addline(neu);
    } catch (const std::bad_alloc&) {
        return false;
    }
    (void)undo.addgeaendert(offen, nr - 1, false, liste, redo);
    (void)undo.addgeaendert(true, i, true, liste, redo);
    offen = true;
    // Fetched again because the list has grown since l was taken. The start moves only now, after
    // undo has received the unbroken line.
    auto& alt = *liste.get(nr - 1).linie;
    alt.x1 = sx;
    alt.y1 = sy;
    return true;
}

}  // namespace

// nr1 must be a plain line, while nr2 may also be an area. An area is never broken itself; of two
// lines either or both can be, as the dialog decides.
bool tdrwlet::linieknacken(int nr2, int nr1) {
    const int n = objektliste.count();
    if (nr1 < 1 || nr1 > n || nr2 < 1 || nr2 > n || nr1 == nr2 || !objektliste.get(nr1 - 1).istrichtigelinie()) {
        return false;
    }
    const auto& zweites = objektliste.get(nr2 - 1);
    if (zweites.istpolygon()) {
        return linieanpolygonknacken(nr2, nr1);
    }
    if (zweites.istrechteck() || zweites.istkreis()) {
        return aufhilfspolygon(nr2, [&](int hilf) { return linieanpolygonknacken(hilf, nr1); });
    }
    if (!zweites.istrichtigelinie()) {
        return false;
    }
    const auto& a = *objektliste.get(nr1 - 1).linie;
    const auto& b = *zweites.linie;
    double sx = 0, sy = 0;
    // The crossing must lie on both lines, since a point on the prolongation would not divide
    // anything.
    if (!streckenschnitt(sx, sy, a.x1, a.y1, a.x2, a.y2, b.x1, b.y1, b.x2, b.y2) || !endlich(sx, sy)) {
        keinschnittpunkt();
        return false;
    }
    if (!trimmenknackendialog(true, nr1, nr2)) {
        return false;
    }
    // Shared by both splits: the first sets it to true, so the second goes into the same undo step
    // and one undo joins both lines again.
    bool offen = false;
    bool ok = true;
    if (befehlswerte.bwaswieknacken == 2 || befehlswerte.bwaswieknacken == 3) {
        ok = linieteilen(objektliste, undoliste, redoliste, nr2, sx, sy, offen);
    }
    if (ok && (befehlswerte.bwaswieknacken == 1 || befehlswerte.bwaswieknacken == 3)) {
        ok = linieteilen(objektliste, undoliste, redoliste, nr1, sx, sy, offen);
    }
    if (offen) {
        objektesave_ = false;
    }
    // True as soon as one line was split, even if the second split ran out of memory, because the
    // drawing has changed by then.
    return offen;
}

bool tdrwlet::linieanpolygonknacken(int poly, int lin) {
    const int n = objektliste.count();
    if (poly < 1 || poly > n || lin < 1 || lin > n || !objektliste.get(poly - 1).istpolygon() ||
        !objektliste.get(lin - 1).istrichtigelinie()) {
        return false;
    }
    double sx = 0, sy = 0;
    // Crossings close to the line's ends are accepted here, unlike in trimming. The line is broken
    // once, at the first crossing in edge order, even if it meets several edges.
    if (!kantenschnitt(objektliste.get(poly - 1).polyg->pyg, *objektliste.get(lin - 1).linie, false, sx, sy)) {
        keinschnittpunkt();
        return false;
    }
    // Only the first button, yes, goes on; any other result leaves the line whole.
    if (mymessagebox("Bestätigen", uebersetzedialog("Linie knacken") + " ?|", uebersetzedialog("ja      |nein    |"), 1,
                     true) != 1) {
        return false;
    }
    bool offen = false;
    if (!linieteilen(objektliste, undoliste, redoliste, lin, sx, sy, offen)) {
        return false;
    }
    objektesave_ = false;
    return true;
}

// ---------------------------------------------------------------- perpendicular

bool tdrwlet::lotfusspunkt(double& xf, double& yf, double xa, double ya, double xb, double yb, double xe,
                           double ye) const {
    // Finds the point on the base from which a line to (xe, ye) leaves at winkelsenkrechte. Fails
    // for a base without length, which has no direction.
    const double dx = xb - xa, dy = yb - ya;
    const double l = std::hypot(dx, dy);
    if (!(l > 0)) {
        return false;
    }
    // A line at 180 degrees runs along the base: no foot point.
    const double schraeg = bogen(90 - befehlswerte.winkelsenkrechte);
    if (std::fabs(std::cos(schraeg)) < 1e-9) {
        return false;
    }
    const double beta = arctan2(dy, dx);
    const double gamma = arctan2(ye - ya, xe - xa);
    const double rho = std::hypot(xe - xa, ye - ya);
    // The distance from a along the base to the foot of the true perpendicular. It may be negative
    // or greater than l, so the foot can lie on the prolongation of the base.
    double m = rho * std::cos(beta - gamma);
    xf = xa + dx / l * m;
    yf = ya + dy / l * m;
    const double r = std::hypot(xe - xf, ye - yf);
    // Shifts the foot to fit the slanted angle. With a base from (0, 0) to (10, 0), the point (4,
    // 3) and 45 degrees, m is 4 and r is 3, so m becomes 1, and from (1, 0) the line rises at 45
    // degrees to the point. At 90 degrees the shift is 0. A point on the base is its own foot.
    if (r > 0) {
        m -= r * std::tan(schraeg);
        xf = xa + dx / l * m;
        yf = ya + dy / l * m;
    }
    return endlich(xf, yf);
}

// Returns true if a line was added or if the mouse is to place it, false for cancel or unusable
// input. kante_ picks the side of a rectangle, circle or polygon; a plain line has just one and
// ignores it.
bool tdrwlet::senkrechteerzeugen(int nr, int kante_) {
    if (nr < 1 || nr > objektliste.count()) {
        return false;
    }
    const auto& o = objektliste.get(nr - 1);
    double xa = 0, ya = 0, xb = 0, yb = 0;
    const bool kreis = o.istkreis();
    // Rectangles and circles keep their data in linie as well, so they are asked for before the
    // general line case, which would take their two stored points as the base.
    if (o.istrechteck()) {
        o.getrechteckseite(kante_, xa, ya, xb, yb);
    } else if (kreis) {
        o.getkreisseite(kante_, xa, ya, xb, yb, bild_.mx_mx, bild_.my_my);
    } else if (o.istpolygon()) {
        const auto& p = o.polyg->pyg;
        if (kante_ < 1 || kante_ > p.getanz()) {
            return false;
        }
        kante(p, kante_, xa, ya, xb, yb);
    } else if (o.istlinie()) {
        xa = o.linie->x1;
        ya = o.linie->y1;
        xb = o.linie->x2;
        yb = o.linie->y2;
    } else {
        return false;
    }
    // Set before the dialog, so the base line is already there if the user chooses to place the
    // line with the mouse.
    werkzeug_.senkrechte.grundliniesetzen(xa, ya, xb, yb);
    const int ks = std::clamp(einstellungen.anzkoordstellen, 0, 6), ws = std::clamp(einstellungen.anzwinkstellen, 0, 6);
    auto zahl = [](double w, int s) { return leerzeichenweg(zahltext(w, 1, s)); };
    const double basis = grad(arctan2(yb - ya, xb - xa));
    const std::string senkrecht = "\"" + uebersetzedialog("Senkrechte") + "\"";
    tdiazuvo& dia = hauptdialog;
    dia.init(hhwnd_, senkrecht + uebersetzedialog(" erzeugen"), 1);
    int y = 0;
    // The end point is computed in drawing coordinates, so with different scales a right angle
    // does not look right in the picture. The notice tells the user beforehand.
    if (std::fabs(bild_.mx_mx - bild_.my_my) > 0.00001) {
        y += zeile;
        dia.add(10, y, "Maßstäbe in x und y sind unterschiedlich", dialogart::text, 0);
        dia.addumrahmung({.links = 0, .oben = y - zeile, .zeichen = 62, .unten = y + zeile}, "Hinweis", 0);
        y += 2 * zeile;
    }
    const std::string einheit = koordtextx;
    y += zeile;
    const int y0 = y;
    dia.add(10, y, uebersetzedialog("Länge") + " " + einheit + " = " + zahl(std::hypot(xb - xa, yb - ya), ks),
            dialogart::text, 1);
    y += zeile;
    dia.add(10, y, uebersetzedialog("Winkel") + " [°] = " + zahl(basis, ws), dialogart::text, 1);
    y += zeile;
    dia.add(10, y, "xa / ya " + einheit + " = " + zahl(xa, ks) + " / " + zahl(ya, ks), dialogart::text, 1);
    y += zeile;
    dia.add(10, y, "xb / yb " + einheit + " = " + zahl(xb, ks) + " / " + zahl(yb, ks), dialogart::text, 1);
    dia.addumrahmung({.links = 0, .oben = y0 - zeile, .zeichen = 62, .unten = y + zeile}, "Aktuelle Linie", 0);
    y += 2 * zeile;
    const int y1 = y;
    const int laenge = dia.feldzeile(10, 250, y, uebersetzedialog("Länge") + " " + einheit + " = ",
                                     zahltext(befehlswerte.laengesenkrechte, 8, ks + 1), dialogart::zahlfeld, 1);
    y += zeile;
    const int winkel = dia.feldzeile(10, 250, y, uebersetzedialog("Winkel") + " [°] = ",
                                     zahltext(befehlswerte.winkelsenkrechte, 8, ws + 1), dialogart::zahlfeld, 1);
    dia.addumrahmung({.links = 0, .oben = y1 - zeile, .zeichen = 62, .unten = y + zeile}, senkrecht, 1);
    y += 2 * zeile;
    // On a circle only the middle or the mouse can be chosen, so a remembered start or end becomes
    // the middle, and those two buttons are switched off below.
    int wo = std::clamp(befehlswerte.wosenkrechteansetzen, 1, 4);
    if (kreis && wo != 4) {
        wo = 2;
    }
    const int anfang = dia.add(10, y, "Anfang ", tdiazuvo::setze56(wo == 1), 0);
    (void)dia.add(10, y + zeile, "Mitte ", tdiazuvo::setze56(wo == 2), 0);
    const int ende = dia.add(10, y + 2 * zeile, "Ende ", tdiazuvo::setze56(wo == 3), 0);
    const int maus = dia.add(10, y + 3 * zeile, "mit Maus ", tdiazuvo::setze56(wo == 4), 0);
    dia.nureiner(1, 1, anfang, maus);
    dia.invverknoder(maus, laenge);
    if (kreis) {
        dia.setzeaktiv(anfang, false);
        dia.setzeaktiv(ende, false);
    }
    dia.addumrahmung({.links = 0, .oben = y - zeile, .zeichen = 62, .unten = y + 4 * zeile}, "Wo positionieren", 0);
    y += 4 * zeile + 10;
    const int ok = dia.okabbruchzeile(y, 0, "&OK", 150, "&Abbruch");
    if (dia.doit(false) != ok) {
        return false;
    }
    // Relies on the four choices having consecutive ids in the order start, middle, end, mouse, so
    // that the offset from anfang gives 1 to 4. This is also why the id of the middle one need not
    // be kept.
    for (int i = anfang; i <= maus; ++i) {
        if (dia.getbool(i)) {
            befehlswerte.wosenkrechteansetzen = i - anfang + 1;
        }
    }
    double w = befehlswerte.winkelsenkrechte;
    dia.getdoub(winkel, w);
    // Limits the size of the angle to 5 to 185 degrees and keeps its sign, which decides the side
    // of the base: 2 becomes 5, and -200 becomes -185. A non-finite entry leaves the old angle.
    if (std::isfinite(w)) {
        const double s = w < 0 ? -1 : 1;
        befehlswerte.winkelsenkrechte = s * std::clamp(std::fabs(w), 5.0, 185.0);
    }
    // No object is made yet: the tool goes on in polyline mode with the left button marked as
    // down. The length field is not read, since the mouse will set the length.
    if (befehlswerte.wosenkrechteansetzen == 4) {
        werkzeug_.senkrechte.mitmaus();
        setzeartcad(DWLpolyline_);
        maus_.lbuttonunten = true;
        return true;
    }
    dia.getdoub_groessergleich_min(laenge, befehlswerte.laengesenkrechte, 0.01, "Länge");
    double xf = xa, yf = ya;
    if (befehlswerte.wosenkrechteansetzen == 2) {
        xf = (xa + xb) / 2;
        yf = (ya + yb) / 2;
    } else if (befehlswerte.wosenkrechteansetzen == 3) {
        xf = xb;
        yf = yb;
    }
    double xe = 0, ye = 0;
    // On a base from (0, 0) to (10, 0), the middle, 90 degrees and length 5 give a line from (5,
    // 0) to (5, 5).
    polarpunkt(xe, ye, xf, yf, basis, befehlswerte.winkelsenkrechte, befehlswerte.laengesenkrechte);
    if (!endlich(xe, ye)) {
        return false;
    }
    tlinie_drwlet l;
    initlinie(l);
    // A polygon has no line data to copy, so its outline pen and dash style are carried over one
    // by one. In the other cases the whole line is copied and its points are replaced afterwards.
    if (o.istpolygon()) {
        const auto& p = *o.polyg;
        l.myrgb = {p.myumrisstift.r, p.myumrisstift.g, p.myumrisstift.b};
        l.penw = p.myumrisstift.penwidth;
        l.artstrichel = p.rahmartst;
        l.strichellaenge = p.rahmlstrich;
        l.rmag = vorlagen.linie_drwlet.rmag;
        l.mybits1 = 0;
    } else {
        l = *o.linie;
    }
    l.x1 = xf;
    l.y1 = yf;
    l.x2 = xe;
    l.y2 = ye;
    // The copy may come from a rectangle or circle, whose tuep would otherwise go along into the
    // new line.
    l.tuep = 0;
    int i = 0;
    // From here on neither o nor a reference into it is used, so the list may grow.
    try {
        i = objektliste.addline(l);
    } catch (const std::bad_alloc&) {
        return false;
    }
    (void)undoliste.addneuesobjekt(false, i, objektliste, redoliste);
    objektesave_ = false;
    return true;
}

// ---------------------------------------------------------------- shapes to polygons

namespace {

// Replaces the object at index i by the polygon p, keeping its marks.
void ersetzen(TObjektliste& liste, TUndoliste& undo, TUndoliste& redo, int i, const tpolygon_drwlet& p) {
    auto neu = std::make_unique<tobjekt_drwlet>();
    neu->art = tcollecart::cl_poly_;
    neu->polyg = std::make_unique<tpolygon_drwlet>(p);
    const auto& alt = liste.get(i);
    neu->ebene = alt.ebene;
    neu->janein = alt.janein;
    neu->undonr = alt.undonr;
    neu->redonr = alt.redonr;
    // Taken before the move below, after which neu is empty. The undo and redo lists need the new
    // address to exchange it for the old one.
    const tobjekt_drwlet* neuzeiger = neu.get();
    // weg keeps the replaced object alive until both lists have swapped their references. It is
    // freed at the end of this function, so references to it held by the caller are invalid
    // afterwards.
    auto weg = liste.put(i, std::move(neu));
    undo.objektersetzt(weg.get(), neuzeiger);
    redo.objektersetzt(weg.get(), neuzeiger);
}

// Carries the style of a rectangle or circle over to a polygon that has no points yet; the caller
// adds them.
tpolygon_drwlet formpolygon(const tlinie_drwlet& l, bool gefuellt) {
    tpolygon_drwlet p;
    initpolygon(p);
    p.pyg.init();
    p.rahmartst = l.artstrichel;
    p.rahmlstrich = l.strichellaenge;
    p.schraffieren = 0;
    p.myumrisstift.penwidth = l.penw;
    // A filled shape gives its colour to the area and gets a black outline. An unfilled one keeps
    // its colour on the outline.
    if (gefuellt) {
        p.myumrisstift.r = p.myumrisstift.g = p.myumrisstift.b = 0;
        p.fuellfarbe = l.myrgb;
        p.fuellen = 5;
    } else {
        p.myumrisstift.r = l.myrgb.r;
        p.myumrisstift.g = l.myrgb.g;
        p.myumrisstift.b = l.myrgb.b;
        p.fuellen = 6;
    }
    return p;
}

}  // namespace

// nr 0 converts all rectangles, another number just that object if it is one: nr 3 covers index 2
// alone. No undo step is added; existing steps are only pointed to the new objects. The clipboard,
// if there is one, converts its items too.
void tdrwlet::changerechteckzupoly(int nr) {
    if (nr < 0 || nr > objektliste.count()) {
        return;
    }
    const int von = nr == 0 ? 0 : nr - 1, bis = nr == 0 ? objektliste.count() : nr;
    for (int i = von; i < bis; ++i) {
        const auto& o = objektliste.get(i);
        if (!o.istrechteck()) {
            continue;
        }
        const auto& l = *o.linie;
        // The polygon has to be complete before ersetzen, which destroys the object that l refers
        // to. Corners (0, 0) and (4, 3) give the points (0, 0), (4, 0), (4, 3) and (0, 3); the
        // closing edge needs no fifth point.
        tpolygon_drwlet p = formpolygon(l, l.tuep == 2);
        (void)p.pyg.add(l.x1, l.y1);
        (void)p.pyg.add(l.x2, l.y1);
        (void)p.pyg.add(l.x2, l.y2);
        (void)p.pyg.add(l.x1, l.y2);
        ersetzen(objektliste, undoliste, redoliste, i, p);
    }
    if (auto* k = zeichnungsklemmbrett()) {
        k->aendereitems();
    }
}

// Works on nr as changerechteckzupoly does, with 0 for all circles.
void tdrwlet::changekreiszupoly(int nr) {
    if (nr < 0 || nr > objektliste.count()) {
        return;
    }
    const int von = nr == 0 ? 0 : nr - 1, bis = nr == 0 ? objektliste.count() : nr;
    const double k = bild_.mx_mx / bild_.my_my;
    for (int i = von; i < bis; ++i) {
        const auto& o = objektliste.get(i);
        if (!o.istkreis()) {
            continue;
        }
        const auto& l = *o.linie;
        // The first point is the centre, the second lies on the circle. Distances in x are divided
        // by k to measure the radius in y units and multiplied by k again for the points. With k
        // 2, centre (0, 0) and second point (6, 4), r is 5, and the polygon reaches 10 in x and 5
        // in y.
        const double r = std::hypot((l.x2 - l.x1) / k, l.y2 - l.y1);
        tpolygon_drwlet p = formpolygon(l, l.tuep == 4);
        const double schritt = 2 * std::numbers::pi / 49;
        // Makes 50 points in 49 equal steps. The last one falls on the first again, apart from
        // rounding, so the outline is closed by its own points.
        for (int j = 0; j <= 49; ++j) {
            const double a = j * schritt;
            (void)p.pyg.add(l.x1 + std::cos(a) * k * r, l.y1 + std::sin(a) * r);
        }
        ersetzen(objektliste, undoliste, redoliste, i, p);
    }
    if (auto* kl = zeichnungsklemmbrett()) {
        kl->aendereitems();
    }
}
