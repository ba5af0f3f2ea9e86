/*
 * Turns mouse messages into selecting, moving, scaling, turning, knot editing, trimming and the
 * object editors. objektanklicken may use up a press as a selection change; otherwise wahldruecken
 * notes the start, wmmousemove changes the objects step by step, and wmlbuttonup puts the totals
 * into the undo step. The handlers share maus_, auswahl_ and undoliste. Frames and ghosts are
 * drawn in an inverting mode, so they must be drawn again with unchanged geometry to disappear.
 * Object numbers in maus_ and auswahl_ start at 1, with 0 for none, whereas objektliste counts
 * from 0.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/geraet.h"
#include "base/schalter.h"
#include "base/stift.h"
#include "base/zahltext.h"
#include "base/zuletzt.h"
#include "drawing/editor/zeichnung.h"
#include "drawing/editor/zeichnungsumgebung.h"

// The mouse handlers of a drawing and the tools that work on existing
// objects: picking, the rubber band, moving, scaling and rotating by the
// grips, knot moving and the editors opened by mouse.

namespace {

constexpr double pi = std::numbers::pi;

void klemmbrettauffrischen() {
    if (auto* k = zeichnungsklemmbrett()) {
        k->aendereitems();
    }
}

}  // namespace

// ---------------------------------------------------------------- small helpers

void tdrwlet::cursorsetzen(tmauszeiger art) {
    // The last shape is remembered, so the many calls made while the mouse moves reach the
    // environment only when the shape changes.
    if (static_cast<int>(art) != maus_.mauszeigerart) {
        maus_.mauszeigerart = static_cast<int>(art);
        zeichnungsumgebung->mauszeiger(art);
    }
}

// Draws with the shared help pen in the inverting mode. The same call with the same geometry takes
// the drawing away again, so callers pair their calls around a change. The copying mode is
// restored at the end, since later painting would otherwise invert too.
void tdrwlet::xorzeichnen(const std::function<void()>& zeichnen, float breite) {
    zeichnungsumgebung->ansichtdirekt([&] {
        initghost(false);
        if (auto* s = stifteintrag(hilfsstift)) {
            s->penwidth = breite;
            s->r = vorlagen.linie_drwlet.myrgb.r;
            s->g = vorlagen.linie_drwlet.myrgb.g;
            s->b = vorlagen.linie_drwlet.myrgb.b;
        }
        setzestift(hilfsstift);
        zeichenmodus(trastermodus::nichtxor);
        zeichnen();
        zeichenmodus(trastermodus::kopieren);
    });
}

// Toggles the frame: one call shows it, the next removes it, provided the frame has not been moved
// or resized in between.
void tdrwlet::auswahlrahmenxor() {
    zeichnungsumgebung->ansichtdirekt([this] {
        paint_sel_umriss(false, trastermodus::nichtxor);
        zeichenmodus(trastermodus::kopieren);
    });
}

// Toggles a thin image of every selected object that is not deleted. The drag steps call it once
// before and once after they change the objects.
void tdrwlet::auswahlgeisterbild() {
    xorzeichnen([this] {
        for (int i = 0; i < objektliste.count(); ++i) {
            auto& o = objektliste.get(i);
            if (o.janein == 1 && !o.geloescht) {
                o.zeichneohnealles(bild_.mx_mx, bild_.my_my, 1);
            }
        }
    }, 0.2f);
}

// Takes back the step a press opened when no drag followed. The kind is compared first, so a last
// step of another kind stays.
void tdrwlet::leerenschrittverwerfen(tcollecundoart art) {
    if (undoliste.count() == 0 || undoliste.last().myakt != art) {
        return;
    }
    // Each undo step has its own bit, which objects carry in undonr. The bit has to go before the
    // step does, or objects would still point to a step that no longer exists. With bit 4, an
    // undonr of 6 becomes 2.
    const std::int32_t bit = undoliste.last().unredonr;
    for (int i = 0; i < objektliste.count(); ++i) {
        objektliste.get(i).undonr &= ~bit;
    }
    undoliste.Delete(undoliste.count() - 1);
}

int tdrwlet::objektunter(int xmo, int ymo) const {
    // Searches from the end of the list, so of several objects under the mouse the topmost one is
    // found. The result is an index from 0, or -1 for none.
    const double x = pixelzuweltx(xmo), y = pixelzuwelty(ymo);
    for (int i = objektliste.count() - 1; i >= 0; --i) {
        if (objektliste.get(i).finden(x, y, bild_.mx_mx, bild_.my_my, bild_.xmb - bild_.xma, bild_.ymb - bild_.yma,
                                      drwlet_ebenen_darstellen_bits_)) {
            return i;
        }
    }
    return -1;
}

bool tdrwlet::kanteunter(int i, int xmo, int ymo, std::int32_t& kante) const {
    const tobjekt_drwlet& o = objektliste.get(i);
    const double x = pixelzuweltx(xmo), y = pixelzuwelty(ymo);
    const double w = bild_.xmb - bild_.xma, h = bild_.ymb - bild_.yma;
    const std::int32_t bits = drwlet_ebenen_darstellen_bits_;
    // Rectangles, circles and polygons report which side or chord was hit; a plain line has just
    // one, numbered 1. For other kinds the result is false, and kante must then not be used.
    if (o.istrechteck()) {
        return o.rechteckliniefinden(kante, x, y, w, h, bits);
    }
    if (o.istkreis()) {
        return o.kreisliniefinden(kante, x, y, bild_.mx_mx, bild_.my_my, w, h, bits);
    }
    if (o.istpolygon()) {
        return o.polyliniefinden(kante, x, y, w, h, bits);
    }
    kante = 1;
    return o.istrichtigelinie() && o.finden(x, y, bild_.mx_mx, bild_.my_my, w, h, bits);
}

int tdrwlet::griffunter(int xmo, int ymo, double& fx, double& fy) const {
    const double x = pixelzuweltx(xmo), y = pixelzuwelty(ymo);
    // The catch area is twice the four-pixel size in each direction, and its width changes sign
    // when the drawing is mirrored.
    const double w = 2 * vierpixelx() * (bild_.mybaugrube_rechts ? -1 : 1), h = 2 * vierpixely();
    return auswahl_.griffbei(x, y, w, h, fx, fy);
}

// Selects or deselects object i and shows the frame of the selection.
void tdrwlet::auswahlumschalten(int i) {
    if (!rauswahl::waehlbar(objektliste, i)) {
        return;
    }
    // The old frame has to be inverted away before the selection changes, because afterwards its
    // extent is no longer known.
    if (auswahl_.getes_ist_was_selektiert()) {
        auswahlrahmenxor();
    }
    // The frame and the flag's followers are brought up after the rule.
    if (auswahl_.umschalten(objektliste, i) == rauswahl::tumschaltung::gewaehlt ||
        auswahl_.getes_ist_was_selektiert()) {
        getpaint_sel_umriss(true);
        auswahlrahmenxor();
    }
    setes_ist_was_selektiert(auswahl_.getes_ist_was_selektiert());
}

void tdrwlet::abwaehlenmitrahmen() {
    // The frame goes first: allesabwaehlen drops the selection that the drawing of the frame
    // depends on.
    if (auswahl_.getes_ist_was_selektiert()) {
        auswahlrahmenxor();
    }
    allesabwaehlen();
}

// ---------------------------------------------------------------- picking

bool tdrwlet::objektanklicken(int xmo, int ymo) {
    // True means the press was used up here. False lets wmlbuttondown pass it on to the active
    // tool, which is how a drag of the selection, a grip or a knot begins.
    const bool knotwerkzeug = getartcad() == DWLknotmove_ || getartcad() == DWLTrimmen_ || getartcad() == DWLKnacken_;
    if (!knotwerkzeug) {
        if (!auswahl_.getes_ist_was_selektiert() && getartcad() != DWLbewegen_) {
            return false;
        }
        // With nothing selected, or with Shift held away from a grip, the press toggles the object
        // under the mouse. MoveSelKn_Move is the grip that schweben noted last, so Shift on a grip
        // still reaches the grip test in the other branch.
        if (!auswahl_.getes_ist_was_selektiert() || (shifttastegedrueckt() && auswahl_.MoveSelKn_Move() < 1)) {
            if (const int i = objektunter(xmo, ymo); i >= 0) {
                auswahlumschalten(i);
                return true;
            }
        } else {
            double fx = 0, fy = 0;
            const int griff = griffunter(xmo, ymo, fx, fy);
            if (auswahl_.griffdruecken(griff, fx, fy)) {
                return false;
            }
        }
        // A press outside the frame drops the selection and is used up. Inside the frame it
        // returns false, and wahldruecken starts moving the selection.
        if (auswahl_.getes_ist_was_selektiert()) {
            if (!auswahl_.imrahmen(pixelzuweltx(xmo), pixelzuwelty(ymo))) {
                abwaehlenmitrahmen();
                return true;
            }
        }
        return false;
    }

    const double x = pixelzuweltx(xmo), y = pixelzuwelty(ymo);
    const double p4x = std::fabs(vierpixelx()), p4y = std::fabs(vierpixely());
    const std::int32_t bits = drwlet_ebenen_darstellen_bits_;
    int kandidat = -1;
    for (int i = objektliste.count() - 1; i >= 0; --i) {
        const auto& o = objektliste.get(i);
        if (o.isttext() || o.isttabelle() || o.istdiagramm() ||
            !o.finden(x, y, bild_.mx_mx, bild_.my_my, bild_.xmb - bild_.xma, bild_.ymb - bild_.yma, bits)) {
            continue;
        }
        // Trimming passes over the working object itself, and once there is one it accepts only
        // plain lines. KNobjektnr 3 means index 2, hence the i + 1.
        if (getartcad() == DWLTrimmen_ &&
            (i + 1 == auswahl_.KNobjektnr() || (auswahl_.KNobjektnr() > 0 && !o.istrichtigelinie()))) {
            continue;
        }
        kandidat = i;
        break;
    }
    bool knottreffer = false;
    // A knot within reach wins over the line found above, even when it belongs to another object.
    // This search runs from the start of the list and takes the first match, but only if some
    // object was hit at all.
    if (kandidat >= 0) {
        for (int i = 0; i < objektliste.count(); ++i) {
            std::int32_t k = 0;
            if (objektliste.get(i).punktfinden(k, x, y, p4x, p4y, bits)) {
                kandidat = i;
                knottreffer = true;
                break;
            }
        }
        auto& o = objektliste.get(kandidat);
        // Without a working object, an unselected candidate is selected if the tool can work on
        // it: any candidate for knot moving, lines and polygons for trimming, only plain lines for
        // breaking.
        if (o.janein != 1 && auswahl_.KNobjektnr() <= 0) {
            const bool passt = getartcad() == DWLknotmove_ ||
                               (getartcad() == DWLTrimmen_ && (o.istlinie() || o.istpolygon())) ||
                               (getartcad() == DWLKnacken_ && o.istrichtigelinie());
            if (!passt) {
                return false;
            }
            auswahlumschalten(kandidat);
            return true;
        }
        // Pressing a selected object away from its knots toggles it off again.
        if (o.janein == 1 && !knottreffer) {
            auswahlumschalten(kandidat);
            return true;
        }
    }
    // A knot hit is not used up, so for knot moving wahldruecken can pick up the knot.
    if (!auswahl_.getes_ist_was_selektiert() || knottreffer) {
        return false;
    }
    bool bleibt = false;
    // The working object is looked up by number, so the number is checked against the list first.
    // Near one of its knots the press is left to the drag; with the trimming and breaking tools it
    // is the click on the second object.
    if (auswahl_.KNobjektnr() > 0 && auswahl_.KNobjektnr() <= objektliste.count()) {
        if (getartcad() == DWLknotmove_) {
            std::int32_t k = 0;
            if (objektliste.get(auswahl_.KNobjektnr() - 1).punktfinden(k, x, y, p4x, p4y, bits)) {
                return false;
            }
        } else {
            (void)trimmenknackenklick(xmo, ymo, kandidat, bleibt);
        }
    }
    auswahlrahmenxor();
    // linietrimmen can ask through bleibt for the selection to stay, so that the next click works
    // with the same object.
    if (!bleibt) {
        allesabwaehlen();
    }
    return true;
}

bool tdrwlet::trimmenknackenklick(int xmo, int ymo, int kandidat, bool& bleibt) {
    bleibt = false;
    const bool knacken = getartcad() == DWLKnacken_;
    if (!knacken && kandidat >= 0 && !objektliste.get(kandidat).istrichtigelinie()) {
        return false;
    }
    // The search is repeated with the other setting only when the first one found nothing.
    if (!liniefinden(xmo, ymo, false)) {
        (void)liniefinden(xmo, ymo, true);
    }
    // An object cannot be trimmed or broken against itself.
    if (maus_.aktlinie == auswahl_.KNobjektnr()) {
        return false;
    }
    bool getan = false;
    if (maus_.aktlinie > 0) {
        getan = knacken ? linieknacken(maus_.aktlinie, auswahl_.KNobjektnr())
                        : linietrimmen(maus_.aktlinie, auswahl_.KNobjektnr(), bleibt);
    } else {
        // No line under the cursor: the topmost polygon or rectangle there,
        // through the same operations (rectangles become a help polygon).
        const double x = pixelzuweltx(xmo), y = pixelzuwelty(ymo);
        for (int i = objektliste.count() - 1; i >= 0; --i) {
            const auto& o = objektliste.get(i);
            if (!(o.istpolygon() || o.istrechteck()) ||
                !o.finden(x, y, bild_.mx_mx, bild_.my_my, bild_.xmb - bild_.xma, bild_.ymb - bild_.yma,
                          drwlet_ebenen_darstellen_bits_)) {
                continue;
            }
            // The operations take object numbers, so the index goes up by one. The loop ends after
            // this object whatever the result, so nothing lying below it is tried.
            getan = knacken ? linieknacken(i + 1, auswahl_.KNobjektnr())
                            : linietrimmen(i + 1, auswahl_.KNobjektnr(), bleibt);
            break;
        }
    }
    if (getan) {
        zeichnungsumgebung->ansichtneuzeichnen();
    }
    return getan;
}

// ---------------------------------------------------------------- handlers

bool tdrwlet::wmlbuttondown(int xmo, int ymo) {
    // The flag starts out false and is set only once a tool accepts the press. A press used up by
    // the selection therefore has no effect on release, because wmlbuttonup ignores it unless a
    // polyline is running.
    maus_.lbuttonunten = false;
    auswahl_.druckbeginn();
    maus_.mausbewegt = false;
    if (!getaktiv()) {
        return false;
    }
    if (maus_.rbuttonunten) {
        return true;
    }
    // While a perpendicular is being built the press belongs to it, so picking must not see it
    // first.
    if (getartcad() == DWLpolyline_ && werkzeug_.senkrechte.bininsenkrechte() > 0) {
        return zeichnendruecken(xmo, ymo);
    }
    if (objektanklicken(xmo, ymo)) {
        return true;
    }
    // With no selection and no running polyline, a press starts a tool only without Ctrl, and only
    // if Shift is held or the setting makes Shift unnecessary. Ctrl together with Shift therefore
    // does nothing.
    if (!auswahl_.getes_ist_was_selektiert() && !getpolyline()) {
        const bool strg = strggedrueckt();
        const bool weiter = !strg && (werkzeug_.ohneshifttaste() == schalterja || shifttastegedrueckt());
        if (!weiter) {
            return false;
        }
    }
    switch (getartcad()) {
    case DWLbewegen_:
    case DWLknotmove_: return wahldruecken(xmo, ymo);
    case DWLnichts_:
    case DWLTrimmen_:
    case DWLKnacken_: return false;
    default: return zeichnendruecken(xmo, ymo);
    }
}

bool tdrwlet::wahldruecken(int xmo, int ymo) {
    maus_.lbuttonunten = true;
    werkzeug_.setpolyline(false);
    // Start and last point begin equal. The first move inverts the rubber band at the last point
    // before drawing the new one, and a band without extent leaves no trace.
    maus_.xmaus1 = maus_.xmaus2 = xmo;
    maus_.ymaus1 = maus_.ymaus2 = ymo;
    double x = pixelzuweltx(xmo), y = pixelzuwelty(ymo);
    maus_.xmaus1double = maus_.xmaus2double = x;
    maus_.ymaus1double = maus_.ymaus2double = y;
    if (getartcad() == DWLknotmove_) {
        if (auswahl_.getes_ist_was_selektiert()) {
            auswahl_.knotensuchen();
            const double p4x = std::fabs(vierpixelx()), p4y = std::fabs(vierpixely());
            for (int i = 0; i < objektliste.count(); ++i) {
                auto& o = objektliste.get(i);
                std::int32_t k = 0;
                if (o.janein == 1 && o.punktfinden(k, x, y, p4x, p4y, drwlet_ebenen_darstellen_bits_)) {
                    auswahl_.knotenwaehlen(i, k);
                    maus_.neigungderlinie = o.getneigunglinie();
                    // The position is read before the drag changes it, so the undo step gets the
                    // knot's starting place. The step is opened on the press; wmlbuttonup discards
                    // it if the mouse never moved.
                    double kx = 0, ky = 0;
                    o.getxyknot(k, kx, ky);
                    (void)undoliste.addknotmove(k, i, kx, ky, objektliste, redoliste);
                    break;
                }
            }
            klemmbrettauffrischen();
            cursorsetzen(xtastegedrueckt()       ? tmauszeiger::waagerecht
                         : ytastegedrueckt()     ? tmauszeiger::senkrecht
                         : werkzeug_.einfangen() ? tmauszeiger::fangen
                                                 : tmauszeiger::vierwege);
        }
        return true;
    }
    // With nothing selected the press begins a rubber band, which changes no object and so opens
    // no undo step.
    if (!auswahl_.getes_ist_was_selektiert()) {
        allesabwaehlen();
        return true;
    }
    // The start point is rounded to the raster as every later point is, so the differences between
    // them are whole raster steps.
    if (einstellungen.mitraster == schalterja) {
        x = rasterrunden(x, einstellungen.xraster);
        y = rasterrunden(y, einstellungen.yraster);
    }
    // Holding X or Y while pressing locks the move to one axis until release. Grips have no such
    // lock, and neither has the lowest program level.
    if (auswahl_.MoveSelKn() < 1 && cadversion() > 1) {
        if (xtastegedrueckt()) {
            auswahl_.achsensetzen(true, false);
        } else if (ytastegedrueckt()) {
            auswahl_.achsensetzen(false, true);
        }
    }
    maus_.xbeweg = maus_.xbewegpos1 = x;
    maus_.ybeweg = maus_.ybewegpos1 = y;
    // Shift is read once here and holds for the whole drag, so releasing the key midway does not
    // change how the frame is scaled.
    maus_.shifttastewargedrueckt = shifttastegedrueckt();
    // Only a move of the whole selection opens its undo step on the press. The first object starts
    // the step and the others join it: three objects pass false, true, true. Grips open theirs in
    // griffschrittoeffnen, on the first move.
    if (auswahl_.MoveSelKn() < 1) {
        bool erstes = true;
        for (int i = 0; i < objektliste.count(); ++i) {
            const auto& o = objektliste.get(i);
            if (o.janein == 1 && !o.geloescht) {
                (void)undoliste.addbewegt(!erstes, i, objektliste, redoliste);
                erstes = false;
            }
        }
        klemmbrettauffrischen();
    }
    cursorsetzen(auswahl_.griffzeiger(auswahl_.MoveSelKn(), maus_.shifttastewargedrueckt));
    return true;
}

bool tdrwlet::wmmousemove(int xmo, int ymo) {
    if (!getaktiv() || strggedrueckt()) {
        return false;
    }
    showkoord(xmo, ymo);
    if (getartcad() == DWLTrimmen_ || getartcad() == DWLKnacken_) {
        return false;
    }
    if (maus_.rbuttonunten) {
        return rechtsziehen(xmo, ymo);
    }
    if (!maus_.lbuttonunten && !getpolyline()) {
        return schweben(xmo, ymo);
    }
    // Any change of pixel marks the press as a drag. Only the next press clears the mark, so a
    // mouse that returns to its start still counts as moved.
    if (xmo != maus_.xmaus2 || ymo != maus_.ymaus2) {
        maus_.mausbewegt = true;
    }
    if (getartcad() != DWLbewegen_ && getartcad() != DWLknotmove_) {
        return zeichnenbewegen(xmo, ymo);
    }
    if (getartcad() == DWLknotmove_) {
        if (!auswahl_.getes_ist_was_selektiert() || auswahl_.KNobjektnr() <= 0 ||
            auswahl_.KNobjektnr() > objektliste.count() || auswahl_.KNknotnr() < 0) {
            return true;
        }
        bool gefangen = false;
        double wx = 0, wy = 0;
        int px = xmo, py = ymo;
        (void)mauspunktfangen(px, py, gefangen, wx, wy, false);
        maus_.xmaus2 = px;
        maus_.ymaus2 = py;
        maus_.xmaus2double = wx;
        maus_.ymaus2double = wy;
        auto& o = objektliste.get(auswahl_.KNobjektnr() - 1);
        // Inverts the old lines at the knot away, moves the knot, then draws them at the new
        // place. Changing the knot before the first call would leave the old lines on the view.
        xorzeichnen([&] { o.paintknotmove(auswahl_.KNknotnr()); }, vorlagen.linie_drwlet.penw);
        o.setze_x_y_1pkt(auswahl_.KNknotnr(), wx, wy, maus_.neigungderlinie);
        xorzeichnen([&] { o.paintknotmove(auswahl_.KNknotnr()); }, vorlagen.linie_drwlet.penw);
        return true;
    }
    if (!auswahl_.getes_ist_was_selektiert()) {
        // The band is removed using the old corner and drawn again with the new one, so xmaus2 and
        // ymaus2 may change only between the two calls.
        gummirechteck();
        maus_.xmaus2 = xmo;
        maus_.ymaus2 = ymo;
        gummirechteck();
        return true;
    }
    double x = pixelzuweltx(xmo), y = pixelzuwelty(ymo);
    if (auswahl_.MoveSelKn() != 9) {
        maus_.xmaus2 = xmo;  // the turn's line still ends at the last point
        maus_.ymaus2 = ymo;
    }
    if (auswahl_.MoveSelKn() < 1) {
        if (einstellungen.mitraster == schalterja) {
            x = rasterrunden(x, einstellungen.xraster);
            y = rasterrunden(y, einstellungen.yraster);
        }
        // Each move applies just the difference to the last point. From 100 to 103 and then to 110
        // the objects shift by 3 and by 7, while the undo step later gets the full 10. A locked
        // axis adds 0.
        const double dx = auswahl_.vertikalverschieben() ? 0 : x - maus_.xbeweg;
        const double dy = auswahl_.horizontalverschieben() ? 0 : y - maus_.ybeweg;
        if (dx == 0 && dy == 0) {
            return true;
        }
        // Frame and ghost are inverted at the old place, then objects and frame move by the same
        // amount, then both are inverted at the new place. On the first step no ghost is showing
        // yet, so that call goes over the painted objects.
        auswahlrahmenxor();
        auswahlgeisterbild();
        for (int i = 0; i < objektliste.count(); ++i) {
            auto& o = objektliste.get(i);
            if (o.janein == 1 && !o.geloescht) {
                o.add_dx_dy(dx, dy);
            }
        }
        auswahl_.rahmenverschieben(dx, dy);
        auswahlgeisterbild();
        auswahlrahmenxor();
        maus_.xbeweg = x;
        maus_.ybeweg = y;
        return true;
    }
    // The undo step for a grip opens with the first move, so a mere click on a grip leaves none
    // behind.
    if (!auswahl_.griffschrittoffen()) {
        griffschrittoeffnen();
    }
    if (auswahl_.MoveSelKn() == 9) {
        drehschritt(xmo, ymo);
        return true;
    }
    skalierschritt(x, y);
    return true;
}

void tdrwlet::griffschrittoeffnen() {
    auswahl_.griffschrittbeginnen();
    if (auswahl_.MoveSelKn() == 9) {
        // Draws the line once in advance, because drehschritt begins by inverting the previous one
        // away.
        xorzeichnen([this] { drehstrahl(); }, 0);   // the turn's line, from the press on
        // Only the selected rectangles become polygons, and only once the turn starts.
        for (int i = 0; i < objektliste.count(); ++i) {
            auto& o = objektliste.get(i);
            if (o.janein == 1 && o.istrechteck()) {
                rechteckzupolygon(o);
            }
        }
    }
    bool erstes = true;
    // The step is opened with neutral values, angle 0 or factor 1, around the frame centre or the
    // fixed point of the scaling. wmlbuttonup fills in the totals.
    const double xm = (auswahl_.xsel1() + auswahl_.xsel2()) / 2, ym = (auswahl_.ysel1() + auswahl_.ysel2()) / 2;
    for (int i = 0; i < objektliste.count(); ++i) {
        const auto& o = objektliste.get(i);
        if (o.janein != 1 || o.geloescht) {
            continue;
        }
        if (auswahl_.MoveSelKn() == 9) {
            (void)undoliste.addgedreht(!erstes, i, xm, ym, 0, objektliste, redoliste);
        } else {
            (void)undoliste.addgezoomt(!erstes, i, auswahl_.MoveSelKnX(), 1, auswahl_.MoveSelKnY(), 1, objektliste,
                                       redoliste);
        }
        erstes = false;
    }
}

void tdrwlet::rechteckzupolygon(tobjekt_drwlet& o) {
    // A copy is taken because the line is released at the end, after its values have gone into the
    // polygon.
    const tlinie_drwlet l = *o.linie;
    auto p = std::make_unique<tpolygon_drwlet>(vorlagen.polygon_drwlet);
    // The template may bring points of its own, so the count is set to 0 first. The last point
    // repeats the first to close the outline: corners (0,0) and (4,3) give (0,0), (4,0), (4,3),
    // (0,3), (0,0).
    p->pyg.setzeanz(0);
    (void)p->pyg.add(l.x1, l.y1);
    (void)p->pyg.add(l.x2, l.y1);
    (void)p->pyg.add(l.x2, l.y2);
    (void)p->pyg.add(l.x1, l.y2);
    (void)p->pyg.add(l.x1, l.y1);
    p->schliessen = 5;
    // A negative pen width means no outline, though its amount is kept: -0.5 gives a polygon
    // without outline and a pen width of 0.5.
    p->mitumriss = schalter(l.penw >= 0);
    p->fuellen = schalter(l.tuep == 2);
    p->schraffieren = 0;
    p->fuellfarbe = l.myrgb;
    p->myumrisstift = {std::fabs(l.penw), l.myrgb.r, l.myrgb.g, l.myrgb.b};
    p->rahmartst = l.artstrichel;
    p->rahmlstrich = l.strichellaenge;
    // Polygon, released line and kind change together, so that the kind always matches the data
    // the object holds.
    o.polyg = std::move(p);
    o.linie.reset();
    o.art = tcollecart::cl_poly_;
}

// The line of the turn from the frame centre to the mouse.
void tdrwlet::drehstrahl() const {
    linie(weltzupixelx((auswahl_.xsel1() + auswahl_.xsel2()) / 2),
          weltzupixely((auswahl_.ysel1() + auswahl_.ysel2()) / 2), maus_.xmaus2, maus_.ymaus2);
}

void tdrwlet::drehschritt(int xmo, int ymo) {
    const double xm = (auswahl_.xsel1() + auswahl_.xsel2()) / 2, ym = (auswahl_.ysel1() + auswahl_.ysel2()) / 2;
    auto strahl = [this] { drehstrahl(); };
    // The line must be removed while maus_ still has the old end point; the new point is stored
    // only after that.
    xorzeichnen(strahl, 0);
    maus_.xmaus2 = xmo;
    maus_.ymaus2 = ymo;
    const double a = std::atan2(pixelzuwelty(ymo) - ym, pixelzuweltx(xmo) - xm);
    // The display adds 90 degrees to the mathematical angle, so 0 shows as 90. The undo step gets
    // the same offset as pi / 2.
    zeichnungsumgebung->statustext(1, "Drehwinkel = " + zahltext(a * 180 / pi + 90, 1, 2) + " °");
    // The objects are already turned by the earlier steps, so only the difference to the angle
    // kept in auswahl_ is applied: from 30 to 45 degrees it is 15. Passing from 179 to -179 gives
    // -358, whose sine and cosine are those of 2.
    const double d = a - auswahl_.MoveSelZoomFaktorY();
    auswahlgeisterbild();
    for (int i = 0; i < objektliste.count(); ++i) {
        auto& o = objektliste.get(i);
        if (o.janein == 1 && !o.geloescht) {
            o.drehen(std::cos(d), std::sin(d), xm, ym, d * 180 / pi, bild_.mx_mx, bild_.my_my);
        }
    }
    auswahlgeisterbild();
    auswahl_.drehwinkelsetzen(a);
    xorzeichnen(strahl, 0);
}

void tdrwlet::skalierschritt(double x, double y) {
    double fx = 1, fy = 1;
    // When no usable factors come back, the step ends before anything is drawn or changed.
    if (!auswahl_.skalierfaktoren(x, y, maus_.shifttastewargedrueckt, fx, fy)) {
        return;
    }
    auswahlrahmenxor();
    auswahlgeisterbild();
    for (int i = 0; i < objektliste.count(); ++i) {
        auto& o = objektliste.get(i);
        if (o.janein == 1 && !o.geloescht) {
            // A factor of 1 leaves its direction alone, so a grip that works in one direction does
            // not touch the other. The point MoveSelKnX, MoveSelKnY is the reference of the
            // scaling.
            if (fx != 1) {
                o.myzoomx(auswahl_.MoveSelKnX(), fx, 0);
            }
            if (fy != 1) {
                o.myzoomy(auswahl_.MoveSelKnY(), fy, 0);
            }
        }
    }
    auswahl_.rahmenskalieren(fx, fy, maus_.shifttastewargedrueckt);
    auswahlgeisterbild();
    auswahlrahmenxor();
    double gx = 1, gy = 1;
    // The status line shows the total since the press, not the factor of this one step: 1.25
    // appears as 125 %.
    auswahl_.groessezumdruck(maus_.shifttastewargedrueckt, gx, gy);
    zeichnungsumgebung->statustext(1, "dx = " + zahltext(gx * 100, 1, 2) + " %  /  dy = " + zahltext(gy * 100, 1, 2) +
                                          " %");
}

bool tdrwlet::schweben(int xmo, int ymo) {
    // Where Shift is required for drawing, the tool's own cursor shows only while Shift is held;
    // otherwise the arrow tells that a press would not draw.
    if (werkzeug_.ohneshifttaste() != schalterja) {
        if (getartcad() != DWLbewegen_ && !shifttastegedrueckt()) {
            cursorsetzen(tmauszeiger::pfeil);
        } else if (getartcad() != DWLbewegen_ && getartcad() != DWLknotmove_) {
            cursorsetzen(werkzeug_.werkzeugzeiger());
        }
        return false;
    }
    switch (getartcad()) {
    case DWLbewegen_: {
        double fx = 0, fy = 0;
        // Notes the grip under the mouse, or 0 without a selection. objektanklicken reads this
        // note on the next press with Shift.
        auswahl_.griffschweben(auswahl_.getes_ist_was_selektiert() ? griffunter(xmo, ymo, fx, fy) : 0);
        if (auswahl_.MoveSelKn_Move() > 0) {
            cursorsetzen(auswahl_.griffzeiger(auswahl_.MoveSelKn_Move(), shifttastegedrueckt()));
        } else if (auswahl_.getes_ist_was_selektiert()) {
            cursorsetzen(auswahl_.imrahmen(pixelzuweltx(xmo), pixelzuwelty(ymo)) ? auswahl_.griffzeiger(0, false)
                                                                                 : tmauszeiger::pfeil);
        } else {
            cursorsetzen(tmauszeiger::pfeil);
        }
        return false;
    }
    case DWLknotmove_:
        // True is returned only over a knot of the working object; every other case here sets a
        // cursor and returns false.
        if (auswahl_.KNobjektnr() > 0 && auswahl_.KNobjektnr() <= objektliste.count()) {
            std::int32_t k = 0;
            if (objektliste.get(auswahl_.KNobjektnr() - 1)
                    .punktfinden(k, pixelzuweltx(xmo), pixelzuwelty(ymo), std::fabs(vierpixelx()),
                                 std::fabs(vierpixely()), drwlet_ebenen_darstellen_bits_)) {
                cursorsetzen(xtastegedrueckt()   ? tmauszeiger::waagerecht
                             : ytastegedrueckt() ? tmauszeiger::senkrecht
                                                 : tmauszeiger::vierwege);
                return true;
            }
            cursorsetzen(tmauszeiger::pfeil);
        } else {
            cursorsetzen(werkzeug_.einfangen() ? tmauszeiger::fangen : tmauszeiger::pfeil);
        }
        return false;
    default: cursorsetzen(werkzeug_.werkzeugzeiger()); return false;
    }
}

void tdrwlet::gummirechteck() {
    xorzeichnen(
        [this] {
            if (auto* s = stifteintrag(hilfsstift)) {
                s->penwidth = 0;
            }
            setzestift(hilfsstift);
            linie(maus_.xmaus1, maus_.ymaus1, maus_.xmaus2, maus_.ymaus1);
            linie(maus_.xmaus2, maus_.ymaus1, maus_.xmaus2, maus_.ymaus2);
            linie(maus_.xmaus2, maus_.ymaus2, maus_.xmaus1, maus_.ymaus2);
            linie(maus_.xmaus1, maus_.ymaus2, maus_.xmaus1, maus_.ymaus1);
        },
        0);
}

bool tdrwlet::wmlbuttonup(int xmo, int ymo) {
    // A release counts only if a tool took the press, or if a polyline is running, which goes on
    // between clicks.
    if (!getaktiv() || (!maus_.lbuttonunten && !getpolyline())) {
        return false;
    }
    if (getartcad() != DWLbewegen_ && getartcad() != DWLknotmove_) {
        return zeichnenloslassen(xmo, ymo);
    }
    cursorsetzen(tmauszeiger::pfeil);
    const bool warselektiert = auswahl_.getes_ist_was_selektiert();
    if (getartcad() == DWLknotmove_) {
        const bool knoten =
            auswahl_.getes_ist_was_selektiert() && auswahl_.KNobjektnr() > 0 && auswahl_.KNknotnr() >= 0;
        // A moved knot marks the drawing as unsaved and repaints it. A click without movement
        // removes the undo step that wahldruecken opened for it.
        if (knoten && maus_.mausbewegt) {
            objektesave_ = false;
            zeichnungsumgebung->ansichtneuzeichnen();
        } else if (knoten) {
            leerenschrittverwerfen(tcollecundoart::ud_knotmove_);
        }
        maus_.lbuttonunten = false;
        return true;
    }
    if (!warselektiert) {
        // Inverts the last band away; its corners are still in maus_. A click without movement
        // then selects nothing.
        gummirechteck();
        maus_.lbuttonunten = false;
        if (!maus_.mausbewegt) {
            return true;
        }
        const double xa = pixelzuweltx(maus_.xmaus1), xb = pixelzuweltx(xmo);
        const double ya = pixelzuwelty(maus_.ymaus1), yb = pixelzuwelty(ymo);
        // The band may be pulled in any direction, so the corners are sorted into smaller and
        // larger values before the test.
        gummibandwaehlen(std::min(xa, xb), std::min(ya, yb), std::max(xa, xb), std::max(ya, yb));
        return true;
    }
    maus_.lbuttonunten = false;
    if (auswahl_.MoveSelKn() >= 1) {
        // No open step means the grip was pressed and released without a move, so there are no
        // totals to store.
        if (auswahl_.griffschrittoffen() && undoliste.count() > 0) {
            auto& s = undoliste.last();
            if (auswahl_.MoveSelKn() == 9) {
                const double xm = (auswahl_.xsel1() + auswahl_.xsel2()) / 2,
                             ym = (auswahl_.ysel1() + auswahl_.ysel2()) / 2;
                // For a turn the step keeps the centre and the final angle. The angle comes from
                // the last point drawn, not from the release point, so it agrees with what the
                // objects were turned by.
                s.x1 = xm;
                s.x2 = ym;
                s.x3 = std::atan2(pixelzuwelty(maus_.ymaus2) - ym, pixelzuweltx(maus_.xmaus2) - xm) + pi / 2;
            } else {
                double gx = 1, gy = 1;
                auswahl_.groessezumdruck(maus_.shifttastewargedrueckt, gx, gy);
                // For scaling the step keeps the fixed point and the total factors since the
                // press, in the order x point, x factor, y point, y factor.
                s.x1 = auswahl_.MoveSelKnX();
                s.x2 = gx;
                s.x3 = auswahl_.MoveSelKnY();
                s.x4 = gy;
            }
            objektesave_ = false;
            klemmbrettauffrischen();
        }
        const bool gezogen = auswahl_.griffschrittoffen();
        // The line of the turn is taken away before griffloslassen ends the grip and before the
        // frame is measured anew.
        if (gezogen && auswahl_.MoveSelKn() == 9) {
            xorzeichnen([this] { drehstrahl(); }, 0);
        }
        auswahl_.griffloslassen();
        if (gezogen && einstellungen.bildimmerneuaufbauen != schalterja) {
            bewegtemalen();
        } else {
            getpaint_sel_umriss(true);
            zeichnungsumgebung->ansichtneuzeichnen();
        }
        return true;
    }
    // A click inside the frame moved nothing, so the step opened on the press is dropped and the
    // axis lock is released.
    if (!maus_.mausbewegt) {
        leerenschrittverwerfen(tcollecundoart::ud_bewegen_);
        auswahl_.achsensetzen(false, false);
        return true;
    }
    double x = pixelzuweltx(xmo), y = pixelzuwelty(ymo);
    if (einstellungen.mitraster == schalterja) {
        x = rasterrunden(x, einstellungen.xraster);
        y = rasterrunden(y, einstellungen.yraster);
    }
    // The total runs from the press point xbewegpos1, since xbeweg has followed the mouse. The
    // axis lock must still be set here, as a locked direction has to be stored as 0; it is
    // released afterwards.
    undoliste.setzebewegtdxdy(auswahl_.vertikalverschieben() ? 0 : x - maus_.xbewegpos1,
                              auswahl_.horizontalverschieben() ? 0 : y - maus_.ybewegpos1);
    auswahl_.achsensetzen(false, false);
    objektesave_ = false;
    if (einstellungen.bildimmerneuaufbauen == schalterja) {
        zeichnungsumgebung->ansichtneuzeichnen();
    } else {
        bewegtemalen();
    }
    return true;
}

void tdrwlet::gummibandwaehlen(double x1, double y1, double x2, double y2) {
    // Lines, polygons and Bezier curves give their extent by their points
    // alone, in the same pass; texts, pictures, tables and diagrams are
    // measured on the view afterwards, from the first of them to the last.
    auto ohneansicht = [](const tobjekt_drwlet& o) { return o.istlinie() || o.istpolygon() || o.istbezier(); };
    // The bounds start inverted, so the first extent measured replaces them all. umriss tells
    // whether they hold a real extent.
    double a = 1e20, b = 1e20, c = -1e20, d = -1e20;
    bool etwas = false, umriss = false;
    int ersteransicht = -1, letzteansicht = -1;
    const int n = objektliste.count();
    for (int i = 0; i < n; ++i) {
        auto& o = objektliste.get(i);
        if (o.istlinie()) {
            // Lines, the most of a drawing: the window first, then the layers.
            const tlinie_drwlet& l = *o.linie;
            if (linieimfenster(l, x1, y1, x2, y2) && ebeneinbits(drwlet_ebenen_darstellen_bits_, o.ebene) &&
                (aktu_auswahlebene_ == 0 || o.ebene == aktu_auswahlebene_)) {
                o.janein = 1;
                etwas = true;
            }
            // Objects selected earlier count too, because the frame has to enclose the whole
            // selection and not just what this band caught.
            if (o.janein == 1) {
                linienumriss(l, a, b, c, d, bild_.mx_mx, bild_.my_my);
                umriss = true;
            }
            continue;
        }
        // A selection layer of 0 accepts every layer; any other value restricts the band to that
        // one. Hidden layers are excluded by the bits.
        if ((aktu_auswahlebene_ == 0 || o.ebene == aktu_auswahlebene_) &&
            o.istdrin(x1, y1, x2, y2, drwlet_ebenen_darstellen_bits_)) {
            o.janein = 1;
            etwas = true;
        }
        if (o.janein != 1 || o.geloescht) {
            continue;
        }
        if (ohneansicht(o)) {
            umriss = o.getumriss(a, b, c, d, bild_.mx_mx, bild_.my_my) || umriss;
        } else {
            if (ersteransicht < 0) {
                ersteransicht = i;
            }
            letzteansicht = i;
        }
    }
    // A band that caught nothing ends without touching the frame.
    if (!etwas) {
        return;
    }
    setes_ist_was_selektiert(true);
    zeichnungsumgebung->ansichtdirekt([&] {
        initghost(true);
        // If no such object was found, the first index is still -1 and the loop ends at once. The
        // range can also contain other kinds, so each object is tested again.
        for (int i = ersteransicht; i >= 0 && i <= letzteansicht; ++i) {
            const auto& o = objektliste.get(i);
            if (o.janein == 1 && !o.geloescht && !ohneansicht(o) && o.getumriss(a, b, c, d, bild_.mx_mx, bild_.my_my)) {
                umriss = true;
            }
        }
        if (umriss) {
            auswahlrahmensetzen(a, b, c, d);
        }
    });
    auswahlrahmenxor();
}

// After a drag: the frame moves to the selection as it now is and the
// moved objects are painted where they are, without a repaint of the view.
void tdrwlet::bewegtemalen() {
    // Removes the frame where it stands. Only after the objects are painted is its extent measured
    // afresh, and the last call shows it at the new place.
    auswahlrahmenxor();
    zeichnungsumgebung->ansichtdirekt([this] {
        initghost(true);
        for (int i = 0; i < objektliste.count(); ++i) {
            auto& o = objektliste.get(i);
            if (o.janein == 1 && !o.geloescht && ebeneinbits(drwlet_ebenen_darstellen_bits_, o.ebene)) {
                o.zeichne(bild_.mx_mx, bild_.my_my, 1);
            }
        }
        zeichenmodus(trastermodus::kopieren);
    });
    getpaint_sel_umriss(true);
    auswahlrahmenxor();
}

bool tdrwlet::wmrbuttondown(int xmo, int ymo) {
    maus_.rbuttonunten = false;
    if (!getaktiv()) {
        return false;
    }
    if (maus_.lbuttonunten) {
        return true;
    }
    // A right click ends an unfinished perpendicular and returns to knot moving without a working
    // object.
    if (getartcad() == DWLpolyline_ && werkzeug_.senkrechte.bininsenkrechte() > 0) {
        werkzeug_.senkrechte.beenden();
        setzeartcad(DWLknotmove_);
        auswahl_.arbeitsobjektsetzen(0);
        zeichnungsumgebung->ansichtneuzeichnen();
        return true;
    }
    if (getartcad() == DWLknotmove_ && auswahl_.KNobjektnr() > 0 && auswahl_.KNobjektnr() <= objektliste.count()) {
        const int i = auswahl_.KNobjektnr() - 1;
        auto& o = objektliste.get(i);
        if (o.istlinie() || o.istpolygon() || o.istbezier()) {
            // The catch distance is the setting xyfang converted to world units; fabs keeps it
            // positive when a scale factor is negative, as in a mirrored view.
            const double dx = std::fabs(q() * einstellungen.xyfang * bild_.fakx),
                         dy = std::fabs(q() * einstellungen.xyfang * bild_.faky);
            std::int32_t k = 0;
            if (o.punktfinden(k, pixelzuweltx(xmo), pixelzuwelty(ymo), dx, dy, drwlet_ebenen_darstellen_bits_)) {
                (void)knoteneditor(i, k);
                zeichnungsumgebung->ansichtneuzeichnen();
                return true;
            }
        }
        // On the working line, a side of the working rectangle or polygon
        // or a chord of the working circle: the perpendicular starts there.
        std::int32_t kante = 0;
        // The click on a side is used up even at a program level that offers no perpendicular. The
        // repaint is left out while the construction is still running.
        if (kanteunter(i, xmo, ymo, kante)) {
            if (cadversion() >= 2) {
                (void)senkrechteerzeugen(auswahl_.KNobjektnr(), kante);
                if (werkzeug_.senkrechte.bininsenkrechte() == 0) {
                    zeichnungsumgebung->ansichtneuzeichnen();
                }
            }
            return true;
        }
    }
    // From here the right click backs out in a fixed order: first a running polyline, then the
    // selection. Only with neither does it open the editor or go to the drawing tool.
    if (getpolyline()) {
        polylinebeenden();
        return true;
    }
    if (auswahl_.getes_ist_was_selektiert() || auswahl_.KNobjektnr() > 0) {
        abwaehlenmitrahmen();
        return true;
    }
    if (getartcad() == DWLbewegen_) {
        const int i = objektunter(xmo, ymo);
        return i >= 0 && objekteditor(i);
    }
    return rechtsdrueckenplatziert(xmo, ymo);
}

int tdrwlet::knoteneditor(int i, std::int32_t k) {
    auto& o = objektliste.get(i);
    // The dialog edits the object itself, so its earlier state has to be copied first; the undo
    // entry is made only after the answer is known.
    auto vorher = objektsatzkopie(o);
    const std::int32_t antwort = o.editknot(hhwnd_, k, koordtextx, koordtexty, einstellungen.x_als_datum);
    // Answers 2, 3 and 4 stand for a knot moved, inserted and deleted. Any other answer goes back
    // to the caller without an undo step.
    if (antwort < 2 || antwort > 4) {
        return antwort;
    }
    int schritt = -1;
    if (antwort == 2) {
        double kx = 0, ky = 0;
        schritt = undoliste.addknotmove(k, i, kx, ky, objektliste, redoliste);
    } else if (antwort == 3) {
        schritt = undoliste.addknotinsert(k, i, objektliste, redoliste);
    } else {
        schritt = undoliste.addknotdelete(k, i, 0, 0, objektliste, redoliste);
    }
    // The step keeps the record from before the dialog.
    if (schritt >= 0 && !undoliste.last().kopien.empty()) {
        undoliste.last().kopien.back().satz = std::move(vorher);
    }
    klemmbrettauffrischen();
    objektesave_ = false;
    return antwort;
}

bool tdrwlet::wmlbuttondblclk(int xmo, int ymo) {
    if (!getaktiv()) {
        return false;
    }
    maus_.lbuttonunten = false;
    // A curve or polyline still being drawn is given up, so the double click does not go on adding
    // to it.
    if (getpolyline() || werkzeug_.bezier.AktBeziernr() > 0) {
        polylineabbrechen();
    }
    werkzeug_.setpolyline(false);
    // With a selection the double click is used up and opens no editor.
    if (auswahl_.getes_ist_was_selektiert()) {
        return true;
    }
    if (getartcad() == DWLknotmove_) {
        const double x = pixelzuweltx(xmo), y = pixelzuwelty(ymo);
        for (int i = objektliste.count() - 1; i >= 0; --i) {
            const auto& o = objektliste.get(i);
            std::int32_t k = 0;
            if ((o.istlinie() || o.istpolygon()) &&
                o.punktfinden(k, x, y, std::fabs(vierpixelx()), std::fabs(vierpixely()), drwlet_ebenen_darstellen_bits_)) {
                const int antwort = knoteneditor(i, k);
                if (antwort >= 2) {
                    zeichnungsumgebung->ansichtneuzeichnen();
                }
                // Every answer but "nothing done" used the click.
                return antwort >= 1;
            }
        }
        return false;
    }
    const int i = objektunter(xmo, ymo);
    if (i < 0) {
        return false;
    }
    const auto& o = objektliste.get(i);
    // Notes the number of the object, counted from 1, in the field for its kind before the editor
    // opens.
    if (o.istlinie()) {
        maus_.aktlinie = i + 1;
    } else if (o.isttext()) {
        maus_.akttext = i + 1;
    } else if (o.istbitmap()) {
        maus_.aktbitmap = i + 1;
    } else if (o.istpolygon()) {
        maus_.aktpolygon = i + 1;
    } else if (o.istbezier()) {
        maus_.aktbezier = i + 1;
    } else if (o.isttabelle()) {
        maus_.akttabelle = i + 1;
    } else if (o.istdiagramm()) {
        maus_.aktdiagramm = i + 1;
    }
    (void)objekteditor(i);
    return true;
}

bool tdrwlet::wmrbuttondblclk(int, int) {
    maus_.rbuttonunten = false;
    return false;
}

// ---------------------------------------------------------------- editors

bool tdrwlet::objekteditor(int i) {
    if (i < 0 || i >= objektliste.count()) {
        return false;
    }
    auto& o = objektliste.get(i);
    if (o.geloescht) {
        return false;
    }
    bool geholt = false;
    if (cadversion() >= 2) {
        // The undo entry is made before the dialog, while the object still has its old values.
        // geholt records whether there is one, and each way out below must either keep it or take
        // it back.
        geholt = undoliste.addeditorwerte(false, i, objektliste, redoliste) >= 0;
    }
    const auto vorher = objektsatzkopie(o);
    bool loeschen = false, alsstandard = false, getstandard = false, inpolywand = false;
    std::int32_t hinvor = 0;
    bool angenommen = false;
    // The ratio of the two scales goes to the editors; 1 stands in when the x scale is 0, to avoid
    // a division by zero.
    const double verh = bild_.mx_mx != 0 ? bild_.my_my / bild_.mx_mx : 1;
    if (o.istbitmap()) {
        angenommen = o.bittmapp->positioniere(hinvor, o.ebene, hhwnd_);
        // Accepting the dialog with no picture loaded deletes the object, since an empty picture
        // would have nothing to show.
        if (angenommen && !o.bittmapp->geladen()) {
            loeschen = true;
        }
    } else if (o.isttabelle()) {
        angenommen = o.tabelle->myedit(false, hhwnd_, koordtextx, koordtexty, verh, loeschen, alsstandard, getstandard,
                                       hinvor, o.ebene, einstellungen.x_als_datum);
    } else if (o.istdiagramm()) {
        angenommen = o.diagramm->myedit(false, hhwnd_, koordtextx, koordtexty, verh, loeschen, alsstandard, getstandard,
                                        hinvor, o.ebene, einstellungen.x_als_datum);
    } else {
        angenommen = o.edit(hhwnd_, koordtextx, koordtexty, verh, loeschen, alsstandard, getstandard, inpolywand, hinvor,
                            einstellungen.x_als_datum);
    }
    // On cancel the undo entry is taken back, but the view is still repainted and the click counts
    // as used.
    if (!angenommen) {
        undoliste.undonr_ruecksetzen(geholt, o);
        zeichnungsumgebung->ansichtneuzeichnen();
        return true;
    }
    objektesave_ = false;
    if (alsstandard && o.istlinie()) {
        const auto& l = *o.linie;
        vorlagen.linie_drwlet = l;
        if (o.istrechteck()) {
            vorlagen.aktrechtecktuep = l.tuep;
        } else if (o.istkreis()) {
            vorlagen.aktkreistuep = l.tuep;
        }
    } else if (getstandard && o.istlinie()) {
        auto& l = *o.linie;
        const auto alt = l;
        l = vorlagen.linie_drwlet;
        l.x1 = alt.x1;
        l.y1 = alt.y1;
        l.x2 = alt.x2;
        l.y2 = alt.y2;
        l.tuep = alt.tuep;
    } else if (alsstandard && o.istpolygon()) {
        vorlagen.polygon_drwlet = *o.polyg;
    }
    if (loeschen) {
        // The entry for edited values gives way to one for the deletion. The object is only marked
        // as deleted and stays in the list, so the indexes of the others do not shift.
        undoliste.undonr_ruecksetzen(geholt, o);
        (void)undoliste.addgeloescht(false, i, objektliste, redoliste);
        o.geloescht = true;
    } else if (inpolywand && o.istrechteck()) {
        undoliste.undonr_ruecksetzen(geholt, o);
        rechteckzupolygon(o);
    } else {
        if (hinvor >= 1) {
            // Values 1 to 4 change the place in the drawing order; anything higher is handed to
            // handleswapebene together with the object.
            switch (hinvor) {
            case 1: objektliste.swapnachhinten(i); break;
            case 2: objektliste.swapnachvorne(i); break;
            case 3: objektliste.swapzur(i); break;
            case 4: objektliste.swapvor(i); break;
            default: TObjektliste::handleswapebene(hinvor, o); break;
            }
        }
        // Accepting the dialog without a change keeps no undo step. A change of order counts as a
        // change even when the object's own values are equal.
        if (objektegleich(o, *vorher) && hinvor < 1) {
            undoliste.undonr_ruecksetzen(geholt, o);
        } else {
            undoliste.editorwertebehalten(geholt, objektliste, redoliste);
        }
    }
    klemmbrettauffrischen();
    zeichnungsumgebung->ansichtneuzeichnen();
    return true;
}
