/*
 * Keeps the values of a triangle mesh for a colour plan, runs the dialogs that set the plan up,
 * and draws it. A set-up call comes first, as drawing reads the mesh, values and texts it left;
 * with the dialog, scale and switches are edited in a copy. Drawing then fills the triangles band
 * by band, goes over the same triangles again for the level lines, and ends with colour bar,
 * outline and axes. The line pass hands each triangle down from a sort of its corners to the
 * search for crossed levels and on to the clipping of single segments, which also notes where each
 * level's label goes.
 */
#include "results/iso.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/dialogs/diazuvo.h"
#include "base/dialogs/farben.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/schalter.h"
#include "base/zahltext.h"
#include "base/zuletzt.h"
#include "graphics/formen.h"
#include "graphics/plot.h"
#include "graphics/text.h"
#include "results/ergebnisdaten.h"

tiso::tiso() {
    // The qualified name fixes the call to this class's version; an override further down could
    // not run here anyway, as that part of the object does not exist yet.
    tiso::setzeflagsbrfalse();
}

// The sign of format picks the notation: above 0 it is the number of decimals, 0 gives a whole
// number, below 0 the exponent form. There -format + zusatz is the second argument, so format -3
// with zusatz 7 hands over 10.
std::string tiso::werttext(double wert, std::int32_t format, int zusatz) {
    if (format > 0) {
        return zahltext(wert, 1, format);
    }
    if (format == 0) {
        // In the default rounding mode halves go to the even neighbour: 2.5 becomes 2 and 3.5
        // becomes 4.
        const double r = std::nearbyint(wert);
        // Tested before the cast, because converting a double beyond the range of int32 is
        // undefined. NaN fails both comparisons and takes the way below as well.
        if (r >= std::numeric_limits<std::int32_t>::min() && r <= std::numeric_limits<std::int32_t>::max()) {
            return ganzzahltext(static_cast<std::int32_t>(r), 1);
        }
        return zahltext(r, 1, 0);
    }
    return zahltext(wert, -format + zusatz, 0);
}

void tiso::speichern(std::int32_t newsicker, const std::string& newwertname, std::int32_t newkel,
                     std::int32_t newkkn, const std::int32_t* pinz, const double* px_, const double* py_,
                     const double* pz_, const double* pot_, const std::int32_t* boa_, const std::string& nueber1,
                     const std::string& nueber2, std::int32_t nfarbbalken_text_eintragen) {
    wertname = newwertname;
    farbbalken_text_1 = nueber1;
    farbbalken_text_2 = nueber2;
    farbbalken_text_eintragen = nfarbbalken_text_eintragen;
    dreieckeuebernehmen(newkel, newkkn, pinz, px_, py_, pz_, pot_, boa_);
    sicker = newsicker;
}

// Takes new data without a dialog: scale, colours and switches are not touched here, and the
// result is true in every case.
bool tiso::initflaechenfarbennachladen(std::int32_t newsicker, const std::string& newwertname, std::int32_t newkel,
                                       std::int32_t newkkn, const std::int32_t* pinz, const double* px_,
                                       const double* py_, const double* pz_, const double* pot_,
                                       const std::int32_t* boa_, const std::string& nueber1,
                                       const std::string& nueber2, std::int32_t nfarbbalken_text_eintragen) {
    speichern(newsicker, newwertname, newkel, newkkn, pinz, px_, py_, pz_, pot_, boa_, nueber1, nueber2,
              nfarbbalken_text_eintragen);
    return true;
}

// Unpacks the mesh view for the long overload, where netz.hoehe goes in as pz_ and netz.boden as
// boa_.
bool tiso::initflaechenfarben(std::int32_t newsicker, const std::string& newwertname, const rnetzsicht& netz,
                              const double* pot_, const std::string& nueber1, const std::string& nueber2,
                              std::int32_t nfarbbalken_text_eintragen) {
    return initflaechenfarben(newsicker, newwertname, netz.kel, netz.kkn, netz.inz, netz.x, netz.y, netz.hoehe, pot_,
                              netz.boden, nueber1, nueber2, nfarbbalken_text_eintragen);
}

bool tiso::initflaechenfarbennachladen(std::int32_t newsicker, const std::string& newwertname, const rnetzsicht& netz,
                                       const double* pot_, const std::string& nueber1, const std::string& nueber2,
                                       std::int32_t nfarbbalken_text_eintragen) {
    return initflaechenfarbennachladen(newsicker, newwertname, netz.kel, netz.kkn, netz.inz, netz.x, netz.y,
                                       netz.hoehe, pot_, netz.boden, nueber1, nueber2, nfarbbalken_text_eintragen);
}

// Exchanges the pointers and nothing else. The element and node counts stay as last set, so the
// new arrays must fit them, and since nothing is copied they must live as long as the plan may be
// drawn.
void tiso::updateflaechenfarben(const std::int32_t* pinz, const double* px_, const double* py_, const double* pz_,
                                const double* pot_, const std::int32_t* boa_) {
    inzdreid = pinz;
    x_ = px_;
    y_ = py_;
    z_ = pz_;
    potdreidee = pot_;
    boa = boa_;
}

void rfarbplanwerte::pruefen() {
    // Whatever differs from schalterja counts as switched off, so a stray number read from outside
    // cannot survive as a third state.
    for (std::int32_t* s : {&boolnetz, &boollinien, &boolumriss, &schr, &ungesaettigt}) {
        *s = schalter(*s == schalterja);
    }
}

void rfarbplaneinstellungen::pruefen() {
    skala.pruefen();
    // Replaces the count by the number of bands the plan draws. A caller that wants to report a
    // wrong entry must therefore look at it before this check.
    skala.anzcolfla = skala.anzahl(tfarbbild::farbplan);
    leiste.pruefen();
    plan.pruefen();
}

// Each assignment reaches one part of the object and leaves the rest alone. Nothing is checked
// here; that is up to the caller.
void tiso::farbplaneinstellungensetzen(const rfarbplaneinstellungen& e) {
    farbskala() = e.skala;
    static_cast<rfarbleiste&>(*this) = e.leiste;
    static_cast<rfarbplanwerte&>(*this) = e.plan;
}

// Goes over the corners of the triangles, not over the node list, so a node that belongs to no
// triangle does not widen the range. Without a mesh or values s keeps its old range.
void tiso::minmaxbestimmen(rfarbskala& s) const {
    if (kel < 1 || inzdreid == nullptr || potdreidee == nullptr) {
        return;
    }
    double mn = potdreidee[knoten(1, 1)], mx = mn;
    for (std::int32_t e = 1; e <= kel; ++e) {
        for (int k = 1; k <= 3; ++k) {
            const double v = potdreidee[knoten(e, k)];
            mn = std::min(mn, v);
            mx = std::max(mx, v);
        }
    }
    // A constant field would give an empty range, which the dialog refuses. It is opened upwards a
    // little: 12 at every node gives 12 to 12.0001.
    if (std::fabs(mx - mn) <= 1e-6) {
        mx = mn + 1e-4;
    }
    s.hminfarb = mn;
    s.hmaxfarb = mx;
}

bool tiso::initflaechenfarben(std::int32_t newsicker, const std::string& newwertname, std::int32_t newkel,
                              std::int32_t newkkn, const std::int32_t* pinz, const double* px_, const double* py_,
                              const double* pz_, const double* pot_, const std::int32_t* boa_,
                              const std::string& nueber1, const std::string& nueber2,
                              std::int32_t nfarbbalken_text_eintragen) {
    // Stored before the dialog opens, since its title, the offer for the unsaturated zone and the
    // search for the extremes read these data. They stay stored after Abbruch too.
    speichern(newsicker, newwertname, newkel, newkkn, pinz, px_, py_, pz_, pot_, boa_, nueber1, nueber2,
              nfarbbalken_text_eintragen);
    // The dialog edits a copy; only OK puts it back. It offers the bands
    // the plan draws: a count the 3D view keeps (fewer than 2 for white
    // faces) is not the plan's to refuse.
    rfarbplaneinstellungen e = farbplaneinstellungen();
    e.pruefen();
    rfarbskala& s = e.skala;
    rfarbplanwerte& w = e.plan;
    // Each pass builds the dialog anew from the copy e. Every button but OK and Abbruch leads back
    // here, and so does OK while an entry is faulty.
    for (;;) {
        tdiazuvo& d = hauptdialog;
        d.init(geraetezustand.ansichtfenster, uebersetzedialog(wertname) + uebersetzedialog(" in Farbe"), 1);
        tfarbskalafelder skala;
        skala.bereich(d, s, "Minimaler Wert =", "Maximaler Wert =", bereichtext);
        skala.farben(d, s, 150, 150, "Anzahl Farben =", 180);
        d.add(8, 270, "Zusätzlich eintragen:", dialogart::text, 0);
        const int netzk = d.add(8, 296, "&Netz ", tdiazuvo::setze56(w.boolnetz == schalterja), 0);
        const int umrk = d.add(100, 296, "&Umriss ", tdiazuvo::setze56(w.boolumriss == schalterja), 0);
        const int link = d.add(200, 296, "&Linien", tdiazuvo::setze56(w.boollinien == schalterja), 0);
        const int beschr = d.add(8, 326, "Be&schriftung &einstellen ...     ", dialogart::knopf, 0);
        int y = 356;
        // 0 marks a box that is not offered this time; its switch is then not read back and keeps
        // its value.
        int balken = 0, unges = 0;
        if (!leerzeichenweg(farbbalken_text_1).empty()) {
            balken = d.add(8, y, "Farbbalken mit Erläuterung",
                           tdiazuvo::setze56(e.leiste.farbbalken_text_eintragen == schalterja), 0);
            y += 26;
        }
        if (sicker == 1) {
            unges =
                d.add(8, y, "&Potentiale in ungesättigter Zone", tdiazuvo::setze56(w.ungesaettigt == schalterja), 0);
            y += 26;
        }
        d.addumrahmung({.links = 0, .oben = 270, .zeichen = 40, .unten = y - 26}, "weitere Einstellungen", 0);
        const int abbruch = d.add(0, y + 20, "&Abbruch ", dialogart::abbruch, 0);
        const int ok = d.add(160, y + 20, "&OK      ", dialogart::ok, 0);
        const int knopf = d.doit(false);
        // A result of 0 or less, or a number that belongs to none of the buttons handled below,
        // counts as Abbruch.
        if (knopf == abbruch || knopf <= 0 || (knopf != ok && knopf != beschr && !skala.istknopf(knopf))) {
            // Abbruch drops the scale, the colours, the switches and the
            // bar's size and text; the line labels and their format as their
            // dialog confirmed them stay, and the unsaturated zone as last read.
            schr = w.schr;
            aaaaws = e.leiste.aaaaws;
            ungesaettigt = w.ungesaettigt;
            return false;
        }
        // Read before any button is acted on, so that what was typed is still there when the
        // dialog is built again.
        skala.lesen(d, s);
        w.boolnetz = d.getbool56(netzk);
        w.boolumriss = d.getbool56(umrk);
        w.boollinien = d.getbool56(link);
        if (balken != 0) {
            e.leiste.farbbalken_text_eintragen = d.getbool56(balken);
        }
        if (unges != 0) {
            w.ungesaettigt = d.getbool56(unges);
        }
        if (knopf == skala.extrem) {
            // The question comes only in the unsteady case with a range already set. If both ends
            // are equal, the extremes are taken without asking.
            if (ichbininstationaer && s.hminfarb != s.hmaxfarb) {
                // The program-wide box directly: its default button is "nein".
                if (programmmeldunguebersetzt("Info",
                                              "Bei instationären Untersuchungen nicht sinnvoll !|Dennoch bestimmen ?|",
                                              "  ja  | nein |", 2) == 1) {
                    minmaxbestimmen(s);
                }
            } else {
                minmaxbestimmen(s);
            }
        }
        // The faults must be noted before the check on the next line: it overwrites the band
        // count, and a wrong entry could no longer be told from a right one.
        const rfarbskalamaengel maengel = s.maengel(tfarbbild::farbplan);
        e.pruefen();
        if (maengel.zuwenige) {
            ergebnisumgebung->meldung("Fehler", "Anzahl Farben < 2 !|", "  OK  |");
        } else if (maengel.zuviele) {
            ergebnisumgebung->meldung("Fehler", "Anzahl Farben >= " + ganzzahltext(100, 1) + " !|", "  OK  |");
        }
        // Independent of the count, so one pass can bring two messages.
        if (maengel.leer) {
            ergebnisumgebung->meldung("Fehler", "Maximalwert <= Minimalwert !|", "  OK  |");
        }
        // New extremes are shown in the fields first and need a further OK; a faulty entry comes
        // back in its checked form.
        if (maengel.irgendeiner() || knopf == skala.extrem) {
            continue;
        }
        if (knopf == beschr) {
            beschriftung(e);
            continue;
        }
        if (skala.farbewaehlen(knopf, s)) {
            continue;
        }
        // Reached only without faults and with a checked copy, so the object takes the settings as
        // a whole.
        farbplaneinstellungensetzen(e);
        return true;
    }
}

bool tiso::beschriftung(rfarbplaneinstellungen& e) {
    std::int32_t& format = e.leiste.aaaaws;
    // format refers into e, so the adjusted value stays in the caller's copy even if this dialog
    // is cancelled.
    format = rfarbleiste::format(format);
    tdiazuvo& d = hauptdialog;
    d.init(geraetezustand.ansichtfenster, "Beschriftung", 0);
    const int kreuz = d.add(8, 0, "Linien beschriften ", tdiazuvo::setze56(e.plan.schr == schalterja), 0);
    d.add(8, 30, uebersetzedialog("Angabe des Ausgabeformats ") + uebersetzedialog(wertname), dialogart::text, 1);
    d.add(8, 56, "a = Anzahl Stellen nach dem Komma ", dialogart::text, 0);
    d.add(8, 82, "    (a > 0 ==> als reelle Zahl z.B 120.0)", dialogart::text, 0);
    d.add(8, 108, "    (a = 0 ==> als ganze Zahl (integer)", dialogart::text, 0);
    d.add(8, 134, "    (a < 0 ==> als Zahl im F-Format z.B 1.2E2)", dialogart::text, 0);
    d.add(8, 164, "a = ", dialogart::text, 0);
    // The list counts from 1: format -5 is entry 1, 0 is entry 6 and 5 is entry 11. Reading takes
    // the 6 off again.
    const int liste = d.addcombo(60, 164, "-5|-4|-3|-2|-1|0|1|2|3|4|5|", 60, 200, format + 6, 1);
    d.add(8, 194, "Schriftgröße Farbleiste [mm]", dialogart::text, 0);
    const int groesse = farbleistengroessefeld(d, 260, 194, e.leiste.imag_farbleiste);
    d.setzeswapaktiv(liste, kreuz, e.plan.schr == schalterja);
    d.setzeswapaktiv(groesse, kreuz, e.plan.schr == schalterja);
    const int ok = d.okabbruchzeile(240, 0, "&OK      ", 160, "&Abbruch ");
    if (d.doit(false) != ok) {
        return false;
    }
    e.plan.schr = d.getbool56(kreuz);
    // With the labels switched off, format and text size are not read and keep their earlier
    // values.
    if (e.plan.schr == schalterja) {
        format = rfarbleiste::format(d.getlistcombosel(liste) - 6);
        farbleistengroesselesen(d, groesse, e.leiste.imag_farbleiste);
    }
    return true;
}

bool tiso::beschriftung(bool /*binfarbleiste*/) {
    // Works on a copy that goes back only after OK. It does not pass through pruefen, so a band
    // count kept for another picture returns unchanged.
    rfarbplaneinstellungen e = farbplaneinstellungen();
    if (!beschriftung(e)) {
        return false;
    }
    farbplaneinstellungensetzen(e);
    return true;
}

std::string tiso::bereichtext(double v) {
    // Four decimals would show a velocity of 1e-5 as 0: the field is read
    // back on every button, and the range would collapse to 0 .. 0.
    if (v == 0 || std::fabs(v) >= 0.1) {
        return zahltext(v, 15, 4);
    }
    return zahltext(v, 15, 0);                 // exponent form, seven significant digits
}

// Draws one piece of level i. Where only the saturated zone counts, the piece is first cut where
// the pressure head, level h minus the height y, falls to zero.
void tiso::strecke(int i, double ax, double ay, double bx, double by, double h, bool sickerlinie) {
    if (!(sicker == 0 || sickerlinie || ungesaettigt == 5)) {
        double da = h - ay, db = h - by;
        if (db > da) {
            std::swap(ax, bx);
            std::swap(ay, by);
            std::swap(da, db);
        }
        // Both heads at or above zero (a segment on the zero line too): whole.
        if (db < 0) {
            if (da <= 0) {
                return;
            }
            // f is negative, as db < 0 < da, which turns the minus signs below into a step from a
            // towards b. With h = 10, ay = 8 and by = 14, da is 2, db is -4 and f is -1/3, so by
            // becomes 10, the height at which the head is zero.
            const double f = da / (db - da);
            bx = ax - (bx - ax) * f;
            by = ay - (by - ay) * f;
        }
    }
    positn(ax, ay);
    join(bx, by);
    const double mx = (ax + bx) / 2, my = (ay + by) / 2;
    const auto ii = static_cast<std::size_t>(i);
    // Each of the first ten pieces with its midpoint inside the window moves the label point on;
    // after that it stays. A level with fewer pieces is labelled at its last one.
    if (0.99 * xm1 < mx && mx < 1.01 * xm2 && 0.99 * ym1 < my && my < 1.01 * ym2 && (hlk[ii] == 0 || ihl[ii] < 10)) {
        xhl[ii] = mx;
        yhl[ii] = my;
        ++ihl[ii];
        hlk[ii] = 1.0;
    }
}

void tiso::abfrage(double h1, double h2, double h3, double x1, double x2, double x3, double y1, double y2, double y3,
                   int nhl, bool sickerlinie) {
    // Sorts the corners by falling value, coordinates along with them, because zeichnen relies on
    // h1 >= h2 >= h3.
    double h[3] = {h1, h2, h3}, x[3] = {x1, x2, x3}, y[3] = {y1, y2, y3};
    for (int i = 0; i < 2; ++i) {
        for (int j = i + 1; j < 3; ++j) {
            if (h[j] > h[i]) {
                std::swap(h[i], h[j]);
                std::swap(x[i], x[j]);
                std::swap(y[i], y[j]);
            }
        }
    }
    zeichnen(h[0], h[1], h[2], x[0], x[1], x[2], y[0], y[1], y[2], nhl, sickerlinie);
}

void tiso::zeichnen(double h1, double h2, double h3, double x1, double x2, double x3, double y1, double y2, double y3,
                    int nhl, bool sickerlinie) {
    // The levels ascend: only those between h3 and h1 can give a segment.
    int lo = 1, hi = nhl;
    // Finds the first level not below h3. With levels 2, 4, 6, 8 and h3 = 5, lo ends at 3, the
    // level 6. A level equal to h3 must stay in, as an edge may lie on it.
    while (lo <= hi) {
        const int m = (lo + hi) / 2;
        if (hll[static_cast<std::size_t>(m)] < h3) {
            lo = m + 1;
        } else {
            hi = m - 1;
        }
    }
    for (int i = lo; i <= nhl; ++i) {
        const double g = hll[static_cast<std::size_t>(i)];
        if (g > h1) {
            break;
        }
        // One end lies on the edge from corner 3 to corner 1, the other on whichever edge at
        // corner 2 holds the level. For values 10, 6, 2 and level 4 the ends are a quarter of the
        // way from 3 to 1 and half way from 3 to 2. The strict comparisons keep the divisors from
        // being zero.
        if (h3 < g && g < h1) {
            const double px = x3 + (x1 - x3) / (h1 - h3) * (g - h3);
            const double py = y3 + (y1 - y3) / (h1 - h3) * (g - h3);
            double qx = 0, qy = 0;
            if (g < h2) {
                qx = x3 + (x2 - x3) / (h2 - h3) * (g - h3);
                qy = y3 + (y2 - y3) / (h2 - h3) * (g - h3);
            } else {
                qx = x2 + (x1 - x2) / (h1 - h2) * (g - h2);
                qy = y2 + (y1 - y2) / (h1 - h2) * (g - h2);
            }
            strecke(i, px, py, qx, qy, g, sickerlinie);
        }
        // From here on the level runs along an edge. A triangle that is level throughout gives all
        // three edges, while a level that only touches one corner gives none.
        if (g == h1 && g == h2) {
            strecke(i, x1, y1, x2, y2, g, sickerlinie);
        }
        if (g == h1 && g == h3) {
            strecke(i, x1, y1, x3, y3, g, sickerlinie);
        }
        if (g == h2 && g == h3) {
            strecke(i, x2, y2, x3, y3, g, sickerlinie);
        }
    }
}

// False means the drawing was stopped and the picture is left unfinished; having nothing to draw
// is no failure and gives true.
bool tiso::flaechenfarben(double newxp1, double newyp1, double newxp2, double newyp2, double newxm1, double newym1,
                          double newxm2, double newym2, std::int32_t nifblk, std::int32_t sc) {
    ifblk = nifblk;
    xp1 = newxp1;
    yp1 = newyp1;
    xp2 = newxp2;
    yp2 = newyp2;
    xm1 = newxm1;
    ym1 = newym1;
    xm2 = newxm2;
    ym2 = newym2;
    graph3dinit();
    const int n = baender(tfarbbild::farbplan);
    farbverlauf(startmitblau == schalterja, rot1, gruen1, blau1, rot2, gruen2, blau2, n);
    map(xm1, xm2, ym1, ym2);
    pspace(xp1, xp2, yp1, yp2);
    ctrmag(imag_farbleiste);
    cspace(xp1, xp2, yp1, yp2);
    bandgrenzen(n);
    // A mesh with no elements passes, so the colour bar can still be drawn; only elements without
    // their arrays end the picture here.
    if (kel > 0 && (inzdreid == nullptr || x_ == nullptr || y_ == nullptr || potdreidee == nullptr)) {
        return true;                           // nothing set up
    }
    // Whether the fill is limited to pressure heads of zero and more. That needs the node heights,
    // so without z_ the triangles are filled whole.
    const bool gesaettigtnur = !(sicker == 0 || ungesaettigt == 5) && z_ != nullptr;
    for (std::int32_t e = 1; e <= kel; ++e) {
        const std::int32_t a = knoten(e, 1), b = knoten(e, 2), c = knoten(e, 3);
        if (!gesaettigtnur) {
            farbabfrage(potdreidee[a], potdreidee[b], potdreidee[c], x_[a], x_[b], x_[c], y_[a], y_[b], y_[c], n,
                        hlf.data());
        } else {
            struct rp {
                double d, x, y, h, z;
            };
            rp p[3];
            const std::int32_t kn[3] = {a, b, c};
            for (int k = 0; k < 3; ++k) {
                const std::int32_t q = kn[k];
                // d is the pressure head, potential minus height. It decides what is cut off,
                // while the colour still follows the potential h.
                p[k] = {potdreidee[q] - z_[q], x_[q], y_[q], potdreidee[q], z_[q]};
            }
            if (p[0].d >= 0 && p[1].d >= 0 && p[2].d >= 0) {
                farbabfrage(p[0].h, p[1].h, p[2].h, p[0].x, p[1].x, p[2].x, p[0].y, p[1].y, p[2].y, n, hlf.data());
            } else {
                // Rising by d: the driest corner comes to p[0] and the wettest to p[2], which the
                // cases below depend on.
                for (int i = 0; i < 2; ++i) {
                    for (int j = i + 1; j < 3; ++j) {
                        if (p[j].d < p[i].d) {
                            std::swap(p[i], p[j]);
                        }
                    }
                }
                // The zero-head point on the edge from p to q, value = its z.
                auto null = [](const rp& q, const rp& s) {
                    // q must be the corner with head and s one below zero, so the divisor is never
                    // zero. With q.d = 3 and s.d = -1, f is -0.75 and the point lies three
                    // quarters of the way from q to s.
                    const double f = q.d / (s.d - q.d);
                    rp r{};
                    r.x = q.x - (s.x - q.x) * f;
                    r.y = q.y - (s.y - q.y) * f;
                    r.z = q.z - (s.z - q.z) * f;
                    // Where the pressure head is zero, the potential equals the height.
                    r.h = r.z;
                    return r;
                };
                if (p[2].d <= 0) {
                    // all unsaturated
                } else if (p[1].d < 0) {
                    // Only p[2] has positive head: what remains is the small triangle between it
                    // and the zero points on its two edges.
                    const rp ap = null(p[2], p[0]);
                    const rp bp = null(p[2], p[1]);
                    farbabfrage(ap.h, bp.h, p[2].h, ap.x, bp.x, p[2].x, ap.y, bp.y, p[2].y, n, hlf.data());
                } else {
                    // Two corners remain, which leaves a quadrilateral; it is filled as two
                    // triangles along the diagonal from ap to p[2]. If p[1] has exactly zero head,
                    // ap falls on it and the first triangle has no area.
                    const rp ap = null(p[1], p[0]);
                    const rp bp = null(p[2], p[0]);
                    farbabfrage(ap.h, p[1].h, p[2].h, ap.x, p[1].x, p[2].x, ap.y, p[1].y, p[2].y, n, hlf.data());
                    farbabfrage(ap.h, p[2].h, bp.h, ap.x, p[2].x, bp.x, ap.y, p[2].y, bp.y, n, hlf.data());
                }
            }
        }
        if (rechtemaustasteabbruch()) {
            return false;
        }
    }
    if (boolnetz == 5) {
        if (!procnetz(geraetezustand.ausgabegeraet == geraetbildschirm ? 'n' : 'j', kel, kkn, x_, y_, inzdreid)) {
            return false;
        }
    }
    setzestift(ifblk);
    if (boollinien == 5) {
        // Both are cleared together, or the label points of an earlier picture would count against
        // the limit of ten in strecke.
        hlk.fill(0);
        ihl.fill(0);
        for (int i = 1; i <= n; ++i) {
            // The lines take the limits the fill was given, so they follow the borders between
            // colours. They get an array of their own, whose first entry is borrowed further down.
            hll[static_cast<std::size_t>(i)] = hlf[static_cast<std::size_t>(i)];
        }
        for (std::int32_t e = 1; e <= kel; ++e) {
            const std::int32_t a = knoten(e, 1), b = knoten(e, 2), c = knoten(e, 3);
            abfrage(potdreidee[a], potdreidee[b], potdreidee[c], x_[a], x_[b], x_[c], y_[a], y_[b], y_[c], n, false);
            if (rechtemaustasteabbruch()) {
                return false;
            }
        }
        cspace(xp1, xp2, yp1, yp2);
        if (dreh == 5) {
            ctrori(90);
        }
        // The label points are settled only after the last triangle. A level with no piece inside
        // the window has none and is left out.
        if (schr == schalterja) {
            for (int i = 1; i <= n; ++i) {
                const auto ii = static_cast<std::size_t>(i);
                if (ihl[ii] > 0) {
                    tcscenxy(werttext(hll[ii], aaaaws, 7), 1, xhl[ii], yhl[ii]);
                }
            }
        }
        ctrori(0);
        // The line of zero pressure head, drawn as a single level 0 over potential minus height.
        // It comes after the labels because it moves the label point of level 1.
        if (sicker == 1 && z_ != nullptr) {
            const double alt = hll[1];
            hll[1] = 0.0;
            for (std::int32_t e = 1; e <= kel; ++e) {
                const std::int32_t a = knoten(e, 1), b = knoten(e, 2), c = knoten(e, 3);
                // The last argument switches off the cut in strecke: the values are pressure heads
                // already, and the height must not be taken off again.
                abfrage(potdreidee[a] - z_[a], potdreidee[b] - z_[b], potdreidee[c] - z_[c], x_[a], x_[b], x_[c],
                        y_[a], y_[b], y_[c], 1, true);
                if (rechtemaustasteabbruch()) {
                    // The borrowed level goes back on this way out too.
                    hll[1] = alt;
                    return false;
                }
            }
            hll[1] = alt;
        }
    }
    // The colour bar right of the picture.
    farbleiste(n, getctrmagleisteflaechenfarben(), 0.12, [this](double w, int mehr) {
        if (mehr == 0) {
            return werttext(w, aaaaws, 9);
        }
        // mehr asks for further digits. Format 2 with mehr 1 gives three decimals, and format 0
        // then gives one decimal instead of a whole number; in exponent form the second argument
        // grows instead.
        return aaaaws >= 0 ? zahltext(w, 1, aaaaws + mehr) : werttext(w, aaaaws, 9 + mehr);
    });
    if (!farbbalken_text_1.empty() && farbbalken_text_eintragen == 5) {
        cspace(xp1, xp2, yp1, yp2);
        // Half the height of the bar in band units, 5.5 for ten bands. The point is read in the
        // mapping in force after the bar, so this must come before the map call below.
        positn(0.35, (n + 1) / 2.0);
        ctrori(90);
        linefd(-2.5);
        // The name and the unit are translated each on its own.
        tcscen(uebersetzegraphik(farbbalken_text_1) + " " + uebersetzegraphik(farbbalken_text_2), 1);
        ctrori(0);
    }
    // Back to the plan's own coordinates, without which the outline would be drawn in the mapping
    // left over from the bar.
    map(xm1, xm2, ym1, ym2);
    pspace(xp1, xp2, yp1, yp2);
    setzestift(ifblk);
    if (boolumriss == 5) {
        polyplot(kel, x_, y_, inzdreid, boa);
    }
    // Opens the character area beyond the plan window, to which the line labels were held, before
    // the axis titles are written.
    cspace(0, 10, 0, 10);
    if (sc == 0) {
        ctrmag(imag_axes);
        achsenmittitel(xoff_string_plotnetz, yoff_string_plotnetz);
    }
    return true;
}
