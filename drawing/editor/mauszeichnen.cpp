/*
 * Turns mouse input into drawing objects and lets the right button drag one of them afterwards.
 * For line-like tools a press stores the start point in maus_, a move shifts the end point and its
 * rubber band, and a release adds a Bezier point or finishes the current line. Segments of a
 * polygon wait as plain lines at the end of objektliste until polylinebeenden swaps them for one
 * polygon. Pictures, tables and diagrams skip the band and open their dialog on the press. Bands
 * and guide lines vanish when drawn a second time, so they must be redrawn unchanged before maus_
 * or the Bezier points change.
 */
#include <algorithm>
#include <cmath>
#include <new>

#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/schalter.h"
#include "base/umgebung.h"
#include "base/zuletzt.h"
#include "drawing/editor/zeichnung.h"
#include "drawing/editor/zeichnungsumgebung.h"
#include "drawing/model/objektzeichnen.h"
#include "graphics/plot.h"

// The drawing tools: lines, rectangles, circles, polylines, polygons,
// Bezier curves, texts, pictures, tables and diagrams drawn with the mouse,
// and the right-button drag of the object just placed.

namespace {

void klemmbrettauffrischen() {
    // Without a clipboard object there is nothing to refresh, and callers need no check of their
    // own.
    if (auto* k = zeichnungsklemmbrett()) {
        k->aendereitems();
    }
}

void speicherplatzmangel() {
    basisumgebung->einfachebox(uebersetzedialog("Fehler"), uebersetzedialog("Nicht genügend Speicherplatz!"),
                               tboxsymbol::fehler);
}

// The straight guide lines between the first n placed Bezier points
// (pixels: x at [0..4], y at [5..9]).
void fuehrungslinien(const std::array<std::int32_t, 10>& p, int n) {
    // n points give n - 1 lines: n = 3 joins points 0-1 and 1-2, while n = 0 or 1 draws nothing.
    // The cap of 4 keeps the highest index at p[3 + 5].
    for (int k = 0; k + 1 < std::min(n, 4); ++k) {
        const auto a = static_cast<std::size_t>(k), b = static_cast<std::size_t>(k + 1);
        linie(p[a], p[a + 5], p[b], p[b + 5]);
    }
}

}  // namespace

// ---------------------------------------------------------------- press

bool tdrwlet::zeichnendruecken(int xmo, int ymo) {
    switch (getartcad()) {
    case DWLtext_:
        // Text is handled by the press alone, so the button must not count as held when later
        // moves arrive.
        maus_.lbuttonunten = false;
        // A hit on an existing text ends the press here; a new text is begun only when the search
        // is switched off or finds nothing.
        if (werkzeug_.ohneshifttaste() == schalterja && textfinden(xmo, ymo, false)) {
            return true;
        }
        (void)neuertext(xmo, ymo);
        return true;
    case DWLbitmap_: return bilddruecken(xmo, ymo);
    case DWLtabelle_:
    case DWLdiagramm_: return tabelledruecken(xmo, ymo);
    default: break;
    }
    // In perpendicular mode a press ends the mode instead of starting a segment. The pending
    // action is completed first, and only if an object is selected, because beenden() and the tool
    // change would otherwise come before it.
    if (getartcad() == DWLpolyline_ && werkzeug_.senkrechte.bininsenkrechte() > 0) {
        if (auswahl_.KNobjektnr() > 0) {
            zeichenaktionabschliessen();
        }
        werkzeug_.senkrechte.beenden();
        setzeartcad(DWLknotmove_);
        return true;
    }
    maus_.lbuttonunten = true;
    int px = xmo, py = ymo;
    bool gefangen = false;
    double wx = 0, wy = 0;
    (void)mauspunktfangen(px, py, gefangen, wx, wy, false);
    // In a running polyline the start point must stay where zeichnenloslassen put it, at the end
    // of the previous segment; only the first press sets it. The flag is raised further down,
    // after this test.
    if (!getpolyline()) {
        maus_.xmaus1 = px;
        maus_.ymaus1 = py;
        maus_.xmaus1double = wx;
        maus_.ymaus1double = wy;
    }
    // After a first press start and end coincide, so the band that zeichnenbewegen begins by
    // erasing has no length.
    maus_.xmaus2 = px;
    maus_.ymaus2 = py;
    maus_.xmaus2double = wx;
    maus_.ymaus2double = wy;
    if (getartcad() == DWLpolyline_) {
        (void)werkzeug_.bezier.anfangen(px, py, wx, wy);
    }
    werkzeug_.setpolyline(true);
    cursorsetzen(werkzeug_.einfangen() ? tmauszeiger::fangen : tmauszeiger::zeichnen);
    return true;
}

// ---------------------------------------------------------------- rubber bands

void tdrwlet::gummiband() {
    // Calling this twice with the same maus_, tool and Bezier state leaves the view as it was.
    // Callers therefore pair the calls and change that state only while the band is off the
    // screen.
    xorzeichnen(
        [this] {
            switch (getartcad()) {
            // The axis tools take one coordinate from the start point: start (10, 20) and mouse
            // (50, 35) show a line from (10, 20) to (50, 20). linienabschliessen forces the stored
            // line in the same way.
            case DWLxlinie_: linie(maus_.xmaus1, maus_.ymaus1, maus_.xmaus2, maus_.ymaus1); break;
            case DWLylinie_: linie(maus_.xmaus1, maus_.ymaus1, maus_.xmaus1, maus_.ymaus2); break;
            case DWLrechteck_:
                linie(maus_.xmaus1, maus_.ymaus1, maus_.xmaus2, maus_.ymaus1);
                linie(maus_.xmaus2, maus_.ymaus1, maus_.xmaus2, maus_.ymaus2);
                linie(maus_.xmaus2, maus_.ymaus2, maus_.xmaus1, maus_.ymaus2);
                linie(maus_.xmaus1, maus_.ymaus2, maus_.xmaus1, maus_.ymaus1);
                break;
            case DWLkreis_: kreiszeichnen(maus_.xmaus1, maus_.ymaus1, maus_.xmaus2, maus_.ymaus2); break;
            case DWLspezial_:
                if (werkzeug_.spezial.waagerecht()) {
                    linie(maus_.xmaus1, maus_.ymaus1, maus_.xmaus2, maus_.ymaus1);
                } else if (werkzeug_.spezial.senkrecht()) {
                    linie(maus_.xmaus1, maus_.ymaus1, maus_.xmaus1, maus_.ymaus2);
                } else {
                    linie(maus_.xmaus1, maus_.ymaus1, maus_.xmaus2, maus_.ymaus2);
                }
                break;
            case DWLpolyline_:
                // With three points placed the mouse supplies the fourth, so from here on the band
                // consists of the curve as well as the straight line.
                if (werkzeug_.bezier.AktBeziernr() >= 3) {
                    bezierumriss();
                }
                linie(maus_.xmaus1, maus_.ymaus1, maus_.xmaus2, maus_.ymaus2);
                break;
            default: linie(maus_.xmaus1, maus_.ymaus1, maus_.xmaus2, maus_.ymaus2); break;
            }
        },
        vorlagen.linie_drwlet.penw);
}

// The outline of the Bezier curve being placed, its last point at the mouse.
void tdrwlet::bezierumriss() const {
    // Works on a copy, so the template keeps its own points. xy holds four x values in [0..3] and
    // then four y values in [4..7], hence 3 and 7 for the last point; this differs from the
    // five-and-five layout of the pixel points.
    tbezier_drwlet b = vorlagen.bezier_drwlet;
    b.xy = werkzeug_.bezier.bezierpunkte();
    b.xy[3] = maus_.xmaus2double;
    b.xy[7] = maus_.ymaus2double;
    setstrichelung(0, 5.0);
    zeichnebezier(b, true);
}

// The first gummiband removes the band at the old end point and so has to run before xmaus2 and
// ymaus2 change; the second shows it at the new one. Pixel and world coordinates are updated
// together because the straight band uses the former and the Bezier outline the latter.
bool tdrwlet::zeichnenbewegen(int xmo, int ymo) {
    gummiband();
    int px = xmo, py = ymo;
    bool gefangen = false;
    double wx = 0, wy = 0;
    (void)mauspunktfangen(px, py, gefangen, wx, wy, true);
    maus_.xmaus2 = px;
    maus_.ymaus2 = py;
    maus_.xmaus2double = wx;
    maus_.ymaus2double = wy;
    gummiband();
    return true;
}

// ---------------------------------------------------------------- release

bool tdrwlet::zeichnenloslassen(int xmo, int ymo) {
    (void)xmo;
    (void)ymo;
    // A click without movement finishes nothing: the start point and the polyline flag from the
    // press stay in force, and only the button is released.
    if (!maus_.mausbewegt) {
        maus_.lbuttonunten = false;
        return true;
    }
    // Takes the last band off the view while maus_ still describes it.
    gummiband();
    maus_.lbuttonunten = false;
    if (getartcad() == DWLpolyline_ && werkzeug_.bezier.AktBeziernr() > 0) {
        const int n = werkzeug_.bezier.punktsetzen(maus_.xmaus2, maus_.ymaus2, maus_.xmaus2double, maus_.ymaus2double);
        if (n < 4) {
            // The new line runs from the previous point to this one: n = 2 gives k = 1, with x in
            // p[0], p[1] and y in p[5], p[6]. It needs n of at least 2, as k - 1 would wrap around
            // for the first point.
            const auto k = static_cast<std::size_t>(n - 1);
            const auto& p = werkzeug_.bezier.bezwi4();
            // The new guide line stays on the view while the curve is placed.
            xorzeichnen([&] { linie(p[k - 1], p[k + 4], p[k], p[k + 5]); }, vorlagen.linie_drwlet.penw);
            maus_.xmaus1 = maus_.xmaus2;
            maus_.ymaus1 = maus_.ymaus2;
            // The next move begins by erasing the band, so the curve has to be on the view before
            // that, or the erasing call would draw it instead.
            if (n == 3) {
                gummiband();                   // the curve is shown from now on
            }
            return true;
        }
        // The fourth point completes the curve. Guide lines and curve points are both read from
        // the tool, so beenden() may come only after them; it also runs when memory was short,
        // which leaves the tool ready for a new curve.
        bezierfuehrungloeschen();
        tbezier_drwlet b = vorlagen.bezier_drwlet;
        b.xy = werkzeug_.bezier.bezierpunkte();
        try {
            const int i = objektliste.addbezier(b);
            (void)undoliste.addneuesobjekt(false, i, objektliste, redoliste);
            objektesave_ = false;
            klemmbrettauffrischen();
        } catch (const std::bad_alloc&) {
            speicherplatzmangel();
        }
        werkzeug_.bezier.beenden();
        werkzeug_.setpolyline(false);
        zeichnungsumgebung->ansichtneuzeichnen();
        return true;
    }
    // The finished end becomes the next start, which is what joins the segments of a polyline.
    zeichenaktionabschliessen();
    maus_.xmaus1 = maus_.xmaus2;
    maus_.ymaus1 = maus_.ymaus2;
    return true;
}

// Works out both ends in world coordinates afresh from the pixels in maus_. mauspunktfangen comes
// first, then endpunktnachfangen looks for nearby line ends, and last the grid rounds what was not
// caught. With catching switched off the result of the first stage stands.
void tdrwlet::linienendenfangen(double& x1, double& y1, double& x2, double& y2) {
    bool gefangen1 = false, gefangen2 = false;
    int px = maus_.xmaus1, py = maus_.ymaus1;
    (void)mauspunktfangen(px, py, gefangen1, x1, y1, false);
    px = maus_.xmaus2;
    py = maus_.ymaus2;
    (void)mauspunktfangen(px, py, gefangen2, x2, y2, true);
    if (!werkzeug_.einfangen()) {
        return;
    }
    // The end point under the axis lock keeps its locked coordinate.
    const bool sperre =
        (getartcad() == DWLsololinie_ || getartcad() == DWLpolyline_) && werkzeug_.bezier.AktBeziernr() < 0;
    // The locks apply to single lines and to polylines without a Bezier curve in progress. If both
    // keys are held, y wins.
    const bool ysperre = sperre && ytastegedrueckt();
    const bool xsperre = sperre && !ysperre && xtastegedrueckt();
    // The call stands to the left of || so that it also runs for an end that is already caught;
    // the other way round it would be skipped.
    gefangen1 = endpunktnachfangen(x1, y1, false, false) || gefangen1;
    gefangen2 = endpunktnachfangen(x2, y2, xsperre, ysperre) || gefangen2;
    if (einstellungen.mitraster == schalterja) {
        // A caught end is left unrounded, since the grid could pull it off the point it was caught
        // on.
        if (!gefangen1) {
            x1 = rasterrunden(x1, einstellungen.xraster);
            y1 = rasterrunden(y1, einstellungen.yraster);
        }
        if (!gefangen2) {
            x2 = rasterrunden(x2, einstellungen.xraster);
            y2 = rasterrunden(y2, einstellungen.yraster);
        }
    }
}

// Picks one object by the distance to its two stored ends, then tests that object's points against
// the catch square. x and y change only on a catch, and false tells the caller that the grid may
// still round the point.
bool tdrwlet::endpunktnachfangen(double& x, double& y, bool xsperre, bool ysperre) const {
    // The line-kind object with the end nearest to the point.
    const tlinie_drwlet* naechste = nullptr;
    double abstand = 0;
    for (int i = 0; i < objektliste.count(); ++i) {
        const auto& o = objektliste.get(i);
        // Deleted objects and those on layers not displayed must not attract the mouse.
        if (!o.istlinie() || o.geloescht || !ebeneinbits(drwlet_ebenen_darstellen_bits_, o.ebene)) {
            continue;
        }
        const auto& l = *o.linie;
        const double a = std::min(std::hypot(l.x1 - x, l.y1 - y), std::hypot(l.x2 - x, l.y2 - y));
        // The strict comparison keeps the earlier object in the list when two are equally near.
        if (naechste == nullptr || a < abstand) {
            naechste = &l;
            abstand = a;
        }
    }
    if (naechste == nullptr) {
        return false;
    }
    // Its ends, and a rectangle's other corners, strictly inside the catch square; the last wins.
    const auto& l = *naechste;
    // The catch range is scaled to world units for each axis. fabs matters because a negative
    // factor would give a negative limit, and nothing could then be caught.
    const double fx = q() * einstellungen.xyfang * std::fabs(bild_.fakx),
                 fy = q() * einstellungen.xyfang * std::fabs(bild_.faky);
    const bool rechteck = l.tuep == 1 || l.tuep == 2;
    // The first two candidates are the stored ends; the last two are corners that exist only for a
    // rectangle, which is why the loop stops at 2 for other kinds.
    const double kandidaten[4][2] = {{l.x1, l.y1}, {l.x2, l.y2}, {l.x2, l.y1}, {l.x1, l.y2}};
    bool gefangen = false;
    double xneu = x, yneu = y;
    for (int k = 0; k < (rechteck ? 4 : 2); ++k) {
        const double kx = kandidaten[k][0], ky = kandidaten[k][1];
        if (std::fabs(kx - x) < fx && std::fabs(ky - y) < fy) {
            xneu = kx;
            yneu = ky;
            gefangen = true;
        }
    }
    if (gefangen) {
        // ysperre holds x and lets y follow, xsperre the reverse. With ysperre, a point at (10,
        // 20) caught by (11, 21) becomes (10, 21), and it still counts as caught.
        if (!ysperre) {
            x = xneu;
        }
        if (!xsperre) {
            y = yneu;
        }
    }
    return gefangen;
}

void tdrwlet::linienabschliessen() {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    linienendenfangen(x1, y1, x2, y2);
    // Catching may have moved the two ends independently, so the axis tools are made exactly
    // straight only after it.
    if (getartcad() == DWLylinie_) {
        x2 = x1;
    }
    if (getartcad() == DWLxlinie_) {
        y2 = y1;
    }
    // farbpolynr() is the list index of the first polygon segment, and negative when no polygon is
    // being collected. Segments borrow the polygon's outline style so that they already look like
    // the later result.
    const bool polygonsegment = werkzeug_.polylinie.farbpolynr() >= 0;
    tlinie_drwlet l = vorlagen.linie_drwlet;
    l.x1 = x1;
    l.y1 = y1;
    l.x2 = x2;
    l.y2 = y2;
    l.tuep = 0;
    if (polygonsegment) {
        l.penw = vorlagen.polygon_drwlet.myumrisstift.penwidth;
        l.myrgb = {vorlagen.polygon_drwlet.myumrisstift.r, vorlagen.polygon_drwlet.myumrisstift.g,
                   vorlagen.polygon_drwlet.myumrisstift.b};
        l.strichellaenge = vorlagen.polygon_drwlet.rahmlstrich;
        l.artstrichel = vorlagen.polygon_drwlet.rahmartst;
        l.mybits1 = 0;
    }
    if (getartcad() == DWLrechteck_) {
        l.tuep = vorlagen.aktrechtecktuep;
    } else if (getartcad() == DWLkreis_) {
        l.tuep = vorlagen.aktkreistuep;
    }
    // A rectangle needs extent in both directions, other kinds only two different ends: (0, 0) to
    // (5, 0) is kept as a line but dropped as a rectangle. Dropping it here leaves list and undo
    // untouched.
    if (getartcad() == DWLrechteck_ ? (x1 == x2 || y1 == y2) : (x1 == x2 && y1 == y2)) {
        return;
    }
    int i = -1;
    try {
        i = objektliste.addline(l);
    } catch (const std::bad_alloc&) {
        speicherplatzmangel();
        return;
    }
    objektesave_ = false;
    // Segments get no undo step of their own, because polylinebeenden removes them again and
    // records the one polygon.
    if (!polygonsegment) {
        (void)undoliste.addneuesobjekt(false, i, objektliste, redoliste);
    }
    klemmbrettauffrischen();
    zeichnungsumgebung->ansichtdirekt([&] {
        initghost(true);
        objektliste.get(i).zeichne(bild_.mx_mx, bild_.my_my, 1);
    });
}

// ---------------------------------------------------------------- polylines

// Removes the guide lines of the Bezier points placed so far.
void tdrwlet::bezierfuehrungloeschen() {
    // Lines exist only from the second point on. The cap of 3 matches what zeichnenloslassen drew,
    // namely 0-1 and 1-2; a line to the fourth point was never drawn, so redrawing it would leave
    // a mark.
    if (getartcad() == DWLpolyline_ && werkzeug_.bezier.AktBeziernr() >= 2) {
        xorzeichnen([this] { fuehrungslinien(werkzeug_.bezier.bezwi4(), std::min(werkzeug_.bezier.AktBeziernr(), 3)); },
                    vorlagen.linie_drwlet.penw);
    }
}

void tdrwlet::polylinebeenden() {
    // The band is on the view while the button is down or a polyline is running, so it is erased
    // before either flag is cleared at the end.
    if (maus_.lbuttonunten || getpolyline()) {
        gummiband();
    }
    // A Bezier curve still short of its fourth point is discarded without creating an object.
    if (werkzeug_.bezier.AktBeziernr() > 0) {
        bezierfuehrungloeschen();
        werkzeug_.bezier.beenden();
        zeichnungsumgebung->ansichtneuzeichnen();
    }
    if (werkzeug_.polylinie.polygon()) {
        // The segments must be the unbroken tail of the list. With erstes = 5 and a count of 8,
        // entries 5, 6 and 7 are three segments and yield a polygon of four points.
        const int erstes = werkzeug_.polylinie.farbpolynr();
        const int segmente = objektliste.count() - erstes;
        if (segmente >= 2) {
            tpolygon_drwlet p = vorlagen.polygon_drwlet;
            // A closed polygon takes its outline from the line template; an open one keeps the
            // settings of the polygon template.
            if (werkzeug_.polylinie.binpolygongeschlossen()) {
                p.schliessen = 6;
                p.fuellen = 6;
                p.schraffieren = 0;
                p.mitumriss = schalterja;
                p.myumrisstift = {vorlagen.linie_drwlet.penw, vorlagen.linie_drwlet.myrgb.r,
                                  vorlagen.linie_drwlet.myrgb.g, vorlagen.linie_drwlet.myrgb.b};
                p.rahmartst = vorlagen.linie_drwlet.artstrichel;
                p.rahmlstrich = vorlagen.linie_drwlet.strichellaenge;
            }
            // Empties the point list that came along with the template copy.
            p.pyg.setzeanz(0);
            // Each segment contributes its start, and the last one also its end, because
            // neighbours share a point.
            for (int k = erstes; k < objektliste.count(); ++k) {
                const auto& l = *objektliste.get(k).linie;
                (void)p.pyg.add(l.x1, l.y1);
            }
            // letzte refers into the list, so its end point must be read before the removal below.
            const auto& letzte = *objektliste.get(objektliste.count() - 1).linie;
            (void)p.pyg.add(letzte.x2, letzte.y2);
            // The segments go before the polygon is added, so it takes their place at the end of
            // the list.
            while (objektliste.count() > erstes) {
                (void)objektliste.remove(objektliste.last());
            }
            try {
                const int i = objektliste.addpolygon(p);
                (void)undoliste.addneuesobjekt(false, i, objektliste, redoliste);
                objektesave_ = false;
                klemmbrettauffrischen();
            } catch (const std::bad_alloc&) {
                speicherplatzmangel();
            }
        } else {
            // Fewer than two segments make no polygon, and a single one is removed as well.
            while (objektliste.count() > erstes) {
                (void)objektliste.remove(objektliste.last());
            }
        }
        werkzeug_.polylinie.segmenteuebernommen(objektliste.count());
        zeichnungsumgebung->ansichtneuzeichnen();
    }
    maus_.lbuttonunten = false;
    werkzeug_.setpolyline(false);
}

// Unlike polylinebeenden this throws the collected segments away. No undo step has to be taken
// back, since linienabschliessen recorded none for them, and the full redraw at the end clears
// band and guide lines from the view.
void tdrwlet::polylineabbrechen() {
    werkzeug_.bezier.beenden();
    const int erstes = werkzeug_.polylinie.farbpolynr();
    if (erstes >= 0 && objektliste.count() > erstes) {
        while (objektliste.count() > erstes) {
            (void)objektliste.remove(objektliste.last());
        }
        werkzeug_.polylinie.segmenteuebernommen(objektliste.count());
    }
    werkzeug_.setpolyline(false);
    zeichnungsumgebung->ansichtneuzeichnen();
}

// ---------------------------------------------------------------- pictures, tables, diagrams

bool tdrwlet::bilddruecken(int xmo, int ymo) {
    double x = pixelzuweltx(xmo), y = pixelzuwelty(ymo);
    // The search uses the exact click position, before any grid rounding. It runs from the end of
    // the list, so where two pictures overlap the later entry is opened.
    if (werkzeug_.ohneshifttaste() == schalterja) {
        for (int i = objektliste.count() - 1; i >= 0; --i) {
            const auto& o = objektliste.get(i);
            if (o.istbitmap() && o.finden(x, y, bild_.mx_mx, bild_.my_my, bild_.xmb - bild_.xma, bild_.ymb - bild_.yma,
                                          drwlet_ebenen_darstellen_bits_)) {
                // The akt... numbers in maus_ are list index plus one, which leaves 0 to mean no
                // object.
                maus_.aktbitmap = i + 1;
                return objekteditor(i);
            }
        }
    }
    if (einstellungen.mitraster == schalterja) {
        x = rasterrunden(x, einstellungen.xraster);
        y = rasterrunden(y, einstellungen.yraster);
    }
    const int i = objektliste.addbitmap();
    // No entry was created, yet the press counts as handled.
    if (i < 0) {
        return true;
    }
    auto& o = objektliste.get(i);
    auto& b = *o.bittmapp;
    b.putrx(x);
    b.putry(y);
    // The ratio of the two scales falls back to 1 when the x scale is 0, which avoids a division
    // by zero.
    b.setmxmy(bild_.mx_mx != 0 ? bild_.my_my / bild_.mx_mx : 1);
    if (!dateien.standardbitmapverzeichnis.empty()) {
        b.setzedateipfad(dateien.standardbitmapverzeichnis);
    }
    std::int32_t hinvor = 0;
    // The picture is kept only if the dialog was confirmed and an image is really loaded; the
    // dialog may also set the layer and the wish for a new place in the order.
    if (b.positioniere(hinvor, o.ebene, hhwnd_) && b.geladen()) {
        dateien.standardbitmapverzeichnis = b.getdateipfad();
        ordnen(i, hinvor);
        objektesave_ = false;
        (void)undoliste.addneuesobjekt(false, i, objektliste, redoliste);
        klemmbrettauffrischen();
    } else {
        // The entry stays in the list as an empty, deleted object, so the indices of the others do
        // not shift.
        b.deleteoldobjects();
        o.art = tcollecart::cl_nichts_;
        o.geloescht = true;
    }
    zeichnungsumgebung->ansichtneuzeichnen();
    return true;
}

void tdrwlet::ordnen(int i, std::int32_t hinvor) {
    // Callers start hinvor at 0, so without a choice in the dialog the object stays where it was
    // added.
    switch (hinvor) {
    case 1: objektliste.swapnachhinten(i); break;
    case 2: objektliste.swapnachvorne(i); break;
    case 3: objektliste.swapzur(i); break;
    case 4: objektliste.swapvor(i); break;
    default: break;
    }
}

bool tdrwlet::tabelledruecken(int xmo, int ymo) {
    // Tables and diagrams share this path; the flag selects the matching test, list call and
    // dialog.
    const bool tabelle = getartcad() == DWLtabelle_;
    double x = pixelzuweltx(xmo), y = pixelzuwelty(ymo);
    if (werkzeug_.ohneshifttaste() == schalterja) {
        for (int i = objektliste.count() - 1; i >= 0; --i) {
            const auto& o = objektliste.get(i);
            if ((tabelle ? o.isttabelle() : o.istdiagramm()) &&
                o.finden(x, y, bild_.mx_mx, bild_.my_my, bild_.xmb - bild_.xma, bild_.ymb - bild_.yma,
                         drwlet_ebenen_darstellen_bits_)) {
                (tabelle ? maus_.akttabelle : maus_.aktdiagramm) = i + 1;
                return objekteditor(i);
            }
        }
    }
    if (einstellungen.mitraster == schalterja) {
        x = rasterrunden(x, einstellungen.xraster);
        y = rasterrunden(y, einstellungen.yraster);
    }
    const int i = tabelle ? objektliste.addtabelle() : objektliste.adddiagramm();
    if (i < 0) {
        return true;
    }
    auto& o = objektliste.get(i);
    bool loeschen = false, alsstandard = false, getstandard = false;
    std::int32_t hinvor = 0;
    const double verh = bild_.mx_mx != 0 ? bild_.my_my / bild_.mx_mx : 1;
    if (tabelle) {
        o.tabelle->setxpos(x);
        o.tabelle->setypos(y);
        (void)o.tabelle->myedit(true, hhwnd_, koordtextx, koordtexty, verh, loeschen, alsstandard, getstandard, hinvor,
                                o.ebene, einstellungen.x_als_datum);
    } else {
        o.diagramm->setxpos(x);
        o.diagramm->setypos(y);
        (void)o.diagramm->myedit(true, hhwnd_, koordtextx, koordtexty, verh, loeschen, alsstandard, getstandard, hinvor,
                                 o.ebene, einstellungen.x_als_datum);
    }
    // The object entered the list before its dialog opened, so a dialog that asks for deletion has
    // to take it out again, and no undo step is written.
    if (loeschen) {
        (void)objektliste.remove(&o);
    } else {
        const int j = objektliste.count() - 1;
        (void)undoliste.addneuesobjekt(false, j, objektliste, redoliste);
        ordnen(j, hinvor);
        objektesave_ = false;
        klemmbrettauffrischen();
    }
    zeichnungsumgebung->ansichtneuzeichnen();
    return true;
}

// ---------------------------------------------------------------- right drag of the object just placed

bool tdrwlet::rechtsdrueckenplatziert(int xmo, int ymo) {
    // Begins a right drag: finds the object under the mouse, keeps its old position and records
    // the undo step before anything moves. rbuttonunten is set only on success; false means that
    // no drag began.
    const bool linienwerkzeug = getartcad() == DWLsololinie_ || getartcad() == DWLxlinie_ ||
                                getartcad() == DWLylinie_ || getartcad() == DWLrechteck_ || getartcad() == DWLkreis_ ||
                                getartcad() == DWLpolyline_ || getartcad() == DWLspezial_;
    if (!linienwerkzeug && getartcad() != DWLtext_ && getartcad() != DWLbitmap_) {
        return false;
    }
    maus_.neuzeichnen = false;
    // Moving is the normal case. Only Ctrl, without Shift and without the tool's own no-Shift
    // switch, drags an end or changes the size instead.
    maus_.verschieben = shifttastegedrueckt() || werkzeug_.ohneshifttaste() == schalterja || !strggedrueckt();
    // rechtsziehen tests line, text and picture in this order, so a number left from an earlier
    // drag would make it move the wrong object.
    maus_.aktlinie = maus_.akttext = maus_.aktbitmap = 0;
    maus_.rechtsbewegt = false;
    int px = xmo, py = ymo;
    bool gefangen = false;
    double x = 0, y = 0;
    (void)mauspunktfangen(px, py, gefangen, x, y, false);
    if (linienwerkzeug) {
        if (!liniefinden(xmo, ymo, true)) {
            return false;
        }
        const auto& l = *objektliste.get(maus_.aktlinie - 1).linie;
        // Distances from mouse to both ends keep the line's shape. With the mouse at x = 12 and
        // ends at 10 and 30 they are 2 and -18; dragging to 15 gives 13 and 33.
        maus_.xaktlinie1 = x - l.x1;
        maus_.yaktlinie1 = y - l.y1;
        maus_.xaktlinie2 = x - l.x2;
        maus_.yaktlinie2 = y - l.y2;
        maus_.x1old = l.x1;
        maus_.y1old = l.y1;
        maus_.x2old = l.x2;
        maus_.y2old = l.y2;
        (void)undoliste.addoldpos(maus_.aktlinie - 1, maus_.x1old, maus_.y1old, maus_.x2old, maus_.y2old, objektliste,
                                  redoliste);
    } else if (getartcad() == DWLtext_) {
        if (!textfinden(xmo, ymo, true)) {
            return false;
        }
        const auto& t = *objektliste.get(maus_.akttext - 1).texte;
        maus_.x1old = t.x1;
        maus_.y1old = t.y1;
        (void)undoliste.addoldpos(maus_.akttext - 1, maus_.x1old, maus_.y1old, 0, 0, objektliste, redoliste);
    } else {
        if (!bildfinden(xmo, ymo)) {
            return false;
        }
        auto& b = *objektliste.get(maus_.aktbitmap - 1).bittmapp;
        maus_.xaktlinie1 = x - b.getrx();
        maus_.yaktlinie1 = y - b.getry();
        maus_.x1old = b.getrx();
        maus_.y1old = b.getry();
        maus_.x2old = b.getrb();
        maus_.y2old = b.getrh();
        (void)undoliste.addoldpos(maus_.aktbitmap - 1, maus_.x1old, maus_.y1old, maus_.x2old, maus_.y2old, objektliste,
                                  redoliste);
        // In size mode the picture jumps to the mouse on the press itself. That is already a
        // change, so rechtsbewegt is set and the undo step survives a release without movement.
        if (!maus_.verschieben) {
            b.putrb(x - b.getrx());
            b.putrh(b.getry() - y);
            maus_.rechtsbewegt = true;
        }
    }
    maus_.rbuttonunten = true;
    return true;
}

bool tdrwlet::rechtsziehen(int xmo, int ymo) {
    int px = xmo, py = ymo;
    bool gefangen = false;
    double x = 0, y = 0;
    (void)mauspunktfangen(px, py, gefangen, x, y, false);
    // Number and kind are checked again on every move, so the list is not read out of range if it
    // has become shorter.
    if (maus_.aktlinie > 0 && maus_.aktlinie <= objektliste.count() && objektliste.get(maus_.aktlinie - 1).istlinie()) {
        auto& o = objektliste.get(maus_.aktlinie - 1);
        auto& l = *o.linie;
        // Erases the line at its old place, which works only before the coordinates change; the
        // same call after the change shows it again.
        xorzeichnen([&] { o.zeichneohnealles(bild_.mx_mx, bild_.my_my, 1); }, l.penw);
        // When not moving, x and y choose their end separately. linieanfendx true and linieanfendy
        // false change x1 and y2, which drags a rectangle corner that is not itself stored.
        if (maus_.verschieben) {
            l.x1 = x - maus_.xaktlinie1;
            l.y1 = y - maus_.yaktlinie1;
            l.x2 = x - maus_.xaktlinie2;
            l.y2 = y - maus_.yaktlinie2;
        } else {
            (maus_.linieanfendx ? l.x1 : l.x2) = x;
            (maus_.linieanfendy ? l.y1 : l.y2) = y;
        }
        xorzeichnen([&] { o.zeichneohnealles(bild_.mx_mx, bild_.my_my, 1); }, l.penw);
    } else if (maus_.akttext > 0 && maus_.akttext <= objektliste.count() &&
               objektliste.get(maus_.akttext - 1).isttext()) {
        auto& t = *objektliste.get(maus_.akttext - 1).texte;
        t.x1 = x - maus_.xakttext;
        t.y1 = y - maus_.yakttext;
        zeichnungsumgebung->ansichtneuzeichnen();
    } else if (maus_.aktbitmap > 0 && maus_.aktbitmap <= objektliste.count() &&
               objektliste.get(maus_.aktbitmap - 1).istbitmap()) {
        auto& b = *objektliste.get(maus_.aktbitmap - 1).bittmapp;
        if (maus_.verschieben) {
            b.putrx(x - maus_.xaktlinie1);
            b.putry(y - maus_.yaktlinie1);
        } else {
            // Width grows to the right and height downwards from the fixed point: with rx = 10, ry
            // = 50 and the mouse at (40, 30) the picture becomes 30 wide and 20 high.
            b.putrb(x - b.getrx());
            b.putrh(b.getry() - y);
        }
        zeichnungsumgebung->ansichtneuzeichnen();
    } else {
        // No object is held, so the flags below stay as they are.
        return false;
    }
    maus_.rechtsbewegt = true;
    objektesave_ = false;
    return true;
}

void tdrwlet::rechtsziehenbeenden() {
    // The undo step written on the press is empty if nothing moved and is dropped. The test for
    // rbuttonunten matters: without a drag under way there is no such step, and the call could hit
    // an older one.
    if (maus_.rbuttonunten && !maus_.rechtsbewegt) {
        leerenschrittverwerfen(tcollecundoart::ud_oldpos_);
    }
    maus_.rbuttonunten = false;
    maus_.rechtsbewegt = false;
}
