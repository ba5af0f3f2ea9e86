/*
 * Selects, sums and draws the water quantities of the nodes. The dialogs store their choices in
 * allezeiten and auswertungseinstellungen; from these flags wassermengenfeld picks one of four
 * arrays, and the maximum and the circles are computed from that array. Drawing builds the circles
 * anew each time, so it follows the flags as they stand. The summed arrays are filled by
 * wassermengenaufsummieren, which reads the stored steps from the result file and adds trapezoids;
 * wassermengenzwischenzeiten asks for the two times, runs it and only then switches the flags to
 * the sums.
 */
#include "evaluation/wassermengen.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <vector>

#include "base/bufstream.h"
#include "base/dialogs/diazuvo.h"
#include "base/dialogs/farben.h"
#include "base/geometrie.h"
#include "base/geraet.h"
#include "base/schalter.h"
#include "base/stift.h"
#include "base/zahltext.h"
#include "base/zuletzt.h"
#include "evaluation/auswertungseinstellungen.h"
#include "graphics/formattext.h"
#include "graphics/geraete.h"
#include "graphics/plot.h"
#include "graphics/text.h"
#include "results/einheitentexte.h"
#include "results/ergebnisdatei.h"
#include "results/ergebnisdaten.h"
#include "results/knotenwerte.h"
#include "results/plan.h"
#include "results/zeitschritte.h"

namespace {

auto& aw() { return auswertungseinstellungen; }

bool deckart() {
    const auto& d = ergebnisdaten;
    return d.systemart == 0 || d.systemart == 4;
}

// Both tests are needed: the flag alone could still be set from a result of another kind, for
// which the covering layer's quantities do not apply.
bool deckinbenutzung() { return deckart() && allezeiten.deckschichtmengen == schalterja; }

void fehler(std::string_view text) { (void)ergebnisumgebung->meldung("Fehler", text, "OK      |"); }

// Step 1 for kinds 0 and 4: which quantities; false for Abbruch.
bool mengenartwaehlen() {
    auto& z = allezeiten;
    // Other kinds have nothing to choose, so the flag is reset without a dialog and the caller
    // goes on as after OK.
    if (!deckart()) {
        z.deckschichtmengen = schalternein;
        return true;
    }
    tdiazuvo& dia = hauptdialog;
    dia.init(geraetezustand.ansichtfenster, "Welche Wassermengen darstellen und auswerten ?", 0);
    const bool deck = z.deckschichtmengen == schalterja;
    const int normal = dia.add(8, 0, "&Wassermengen normal", tdiazuvo::setze56(!deck), 0);
    const int durch = dia.add(8, 26, "&Wassermengen durch Deckschicht", tdiazuvo::setze56(deck), 0);
    dia.nureiner(1, 1, normal, durch);
    const int ok = dia.okabbruchzeile(70, 0, "&OK      ", 150, "&Abbruch ");
    // Leaving by anything but OK keeps the earlier choice, because the flag is written only below.
    if (dia.doit(false) != ok) {
        return false;
    }
    z.deckschichtmengen = dia.getbool(durch) ? schalterja : schalternein;
    return true;
}

struct rkreisitems {
    // Numbers of the dialog's controls as add returned them. 0 means the control was not created,
    // which happens for summiert and alle; test these two before use.
    int summiert = 0, alle = 0, aktuell = 0, durchmesser = 0, fuellen = 0, segmente = 0, beschriften = 0;
    int positiv = 0, negativ = 0, nachkomma = 0, raender = 0, netz = 0, viereck = 0, schnitt = 0, ok = 0;
};

// Fills hauptdialog line by line, with y moving down only for lines that are really added. The
// returned numbers are valid for this build of the dialog only, so kreisdialoglesen must get them
// before the next one.
rkreisitems kreisdialogbauen() {
    const auto& a = aw();
    const auto& d = ergebnisdaten;
    const auto& z = allezeiten;
    tdiazuvo& dia = hauptdialog;
    dia.init(geraetezustand.ansichtfenster, "Kreisdiagramm der Wassermengen", 0);
    rkreisitems i;
    int y = 0;
    if (deckinbenutzung()) {
        dia.add(8, y, "Wassermengen durch Deckschicht werden bearbeitet", dialogart::text, 0);
        y += 26;
    }
    if (z.summenvorhanden == schalterja && d.systemart > 3) {
        i.summiert = dia.add(8, y, "Über die &Zeit summierte Wassermengen",
                             tdiazuvo::setze56(z.summiertewassermengen == schalterja), 0);
        y += 26;
    }
    dia.add(8, y, "Die maximale Wassermenge beträgt:", dialogart::text, 0);
    y += 26;
    // In allezeitenzustand bit 1 says that the maximum over all times is known, bit 8 that it is
    // to be used for scaling.
    const bool bestimmt = (z.allezeitenzustand & 1) != 0;
    const bool nutzen = (z.allezeitenzustand & 8) != 0;
    if (!bestimmt) {
        // Shown as inactive text only; i.alle stays 0, so no radio group is formed and the current
        // time is the preset choice.
        dia.setzeaktiv(dia.add(16, y, "    für alle Zeiten: nicht bestimmt", dialogart::text, 0), false);
    } else {
        const double m = deckinbenutzung() ? z.wassermengedeckmax : z.wassermengemax;
        i.alle =
            dia.add(16, y, "    für a&lle Zeiten: " + zahltext(m, 12, 0) + " nehmen", tdiazuvo::setze56(nutzen), 0);
    }
    y += 26;
    i.aktuell =
        dia.add(16, y, "    für die a&ktuelle Zeit: " + zahltext(allezeiten.aktuell.wassermenge, 12, 0) + " nehmen",
                tdiazuvo::setze56(!(bestimmt && nutzen)), 0);
    if (i.alle > 0) {
        dia.nureiner(1, 1, i.alle, i.aktuell);
        // The maximum over all times does not go with summed quantities, so its button starts
        // active only while the sums are not selected.
        if (i.summiert > 0) {
            dia.setzeswapaktiv(i.alle, -i.summiert, z.summiertewassermengen != schalterja);
        }
    }
    y += 32;
    i.durchmesser = dia.feldzeile(8, 240, y, "max. Kreisdurchmesser [m]:", zahltext(a.kreisdurchmesser, 10, 3),
                                  dialogart::zahlfeld);
    y += 26;
    i.fuellen = dia.add(8, y, "&Kreise füllen", tdiazuvo::setze56(a.kreisefuellen == schalterja), 0);
    y += 26;
    i.segmente =
        dia.feldzeile(8, 240, y, "Anzahl Kreissegmente:", ganzzahltext(a.kreissegmente, 3), dialogart::ganzzahlfeld);
    y += 26;
    i.beschriften = dia.add(8, y, "K&reisdiagramm beschriften", tdiazuvo::setze56(a.kreisbeschriften == schalterja), 0);
    y += 32;
    // Entry 9 holds the colour for positive and entry 8 that for negative quantities;
    // wassermengenkreisezeichnen fills with the same entries, so change both places together.
    const rstifttype_ext& p = stiftzustand.stifttabelle[9];
    const rstifttype_ext& n = stiftzustand.stifttabelle[8];
    i.positiv = dia.addfarbbutton(8, y, "Farbe &positiv", dialogart::knopf, "DDD", p.r, p.g, p.b, 0);
    i.negativ = dia.addfarbbutton(200, y, "Farbe &negativ", dialogart::knopf, "DDD", n.r, n.g, n.b, 0);
    // Each colour button is switched together with the item numbered just before it, and both
    // depend on the box for filling the circles.
    for (int k : {i.positiv - 1, i.positiv, i.negativ - 1, i.negativ}) {
        dia.setzeswapaktiv(k, i.fuellen, a.kreisefuellen == schalterja);
    }
    y += 36;
    i.nachkomma =
        dia.feldzeile(8, 240, y, "Stellen nach dem Komma:", ganzzahltext(a.kreisnachkomma, 3), dialogart::ganzzahlfeld);
    y += 32;
    i.raender =
        dia.add(8, y, "&Systemränder eintragen ", tdiazuvo::setze56(a.kreissystemraendereintragen == schalterja), 0);
    i.netz = dia.add(260, y, "&Netz eintragen ", tdiazuvo::setze56(a.kreissystemraendereintragen != schalterja), 0);
    dia.nureiner(2, 1, i.raender, i.netz);
    y += 50;
    // The mark is taken before the two buttons are added, so that the frame set by addumrahmung
    // encloses them.
    const trahmenmarke rahmen = dia.umrahmungab();
    i.viereck = dia.add(16, y, "im &Viereck", tdiazuvo::setze56(a.wassermengenart != schalterja), 0);
    i.schnitt = dia.add(200, y, "entlang &Schnitt", tdiazuvo::setze56(a.wassermengenart == schalterja), 0);
    dia.nureiner(3, 1, i.viereck, i.schnitt);
    y += 36;
    dia.addumrahmung(rahmen, "Anschließende Auswertung:", 0);
    y += 14;
    i.ok = dia.okabbruchzeile(y, 0, "&OK      ", 150, "&Abbruch ");
    return i;
}

void kreisdialoglesen(const rkreisitems& i) {
    auto& a = aw();
    auto& z = allezeiten;
    const tdiazuvo& dia = hauptdialog;
    // Read first, because the handling of bit 8 below already needs the new choice.
    if (i.summiert > 0) {
        z.summiertewassermengen = dia.getbool56(i.summiert);
    }
    const bool gesetzt = (z.allezeitenzustand & 8) != 0;
    // Bit 8 goes when the current time or the sums are chosen. It is set only if the button exists
    // and bit 1 confirms a known maximum.
    if (gesetzt && (dia.getbool(i.aktuell) || z.summiertewassermengen == schalterja)) {
        z.allezeitenzustand &= ~8;
    } else if (i.alle > 0 && (z.allezeitenzustand & 1) != 0 && dia.getbool(i.alle)) {
        z.allezeitenzustand |= 8;
    }
    a.kreisefuellen = dia.getbool56(i.fuellen);
    a.wassermengenart = dia.getbool56(i.schnitt);
    dia.getdoub(i.durchmesser, a.kreisdurchmesser);
    dia.getint(i.nachkomma, a.kreisnachkomma);
    dia.getint(i.segmente, a.kreissegmente);
    // Must come after the three number fields, so that it works on the values just typed.
    a.pruefen();
    a.kreisbeschriften = dia.getbool56(i.beschriften);
    a.kreissystemraendereintragen = dia.getbool56(i.raender);
    a.kreisnetzeintragen = dia.getbool56(i.netz);
}

}  // namespace

// The reference points to the array the flags select at the moment of the call. Call again after
// changing a flag; a reference kept from before still shows the old choice.
const tkapazitaetsfeld<double>& wassermengenfeld() {
    const auto& d = ergebnisdaten;
    const bool deck = deckinbenutzung();
    if (allezeiten.summiertewassermengen == schalterja) {
        return deck ? d.summenmengedeck : d.summenmenge;
    }
    return deck ? d.wassermengedeck : d.wassermenge;
}

double aktuellewassermengemaximum() {
    const auto& q = wassermengenfeld();
    double m = 0;
    for (std::int32_t k = 1; k <= ergebnisdaten.kkn; ++k) {
        m = std::max(m, std::fabs(q[static_cast<std::size_t>(k)]));
    }
    // Callers divide by the root of a maximum, so an all-zero field must not give 0.
    return m > 0 ? m : 1.0;
}

std::vector<rwassermengenkreis> wassermengenkreise() {
    const auto& d = ergebnisdaten;
    const auto& z = allezeiten;
    // The current maximum is refreshed unless the fixed one over all times applies. Summed
    // quantities always use their own maximum, even with bit 8 set.
    if (z.summiertewassermengen == schalterja || (z.allezeitenzustand & 8) == 0) {
        allezeiten.aktuell.wassermenge = aktuellewassermengemaximum();
    }
    double wurzel = std::sqrt(maxwassermenge());
    // Written as a negated comparison so that a NaN is replaced as well as 0.
    if (!(wurzel > 0)) {
        wurzel = 1;
    }
    // The root makes the area, not the radius, proportional to |Q|. With diameter 100 and maximum
    // 400, f is 100 / 20 * 0.5 = 2.5: a quantity of 400 gets radius 50, one of -100 gets 25. The
    // outer fabs below keeps the radius positive even for a negative diameter.
    const double f = aw().kreisdurchmesser / wurzel * 0.5;
    const auto& q = wassermengenfeld();
    std::vector<rwassermengenkreis> k;
    for (std::int32_t i = 1; i <= d.kkn; ++i) {
        const auto n = static_cast<std::size_t>(i);
        if (q[n] != 0) {
            k.push_back({d.knotenx[n], d.knoteny[n], std::fabs(std::sqrt(std::fabs(q[n])) * f), q[n]});
        }
    }
    return k;
}

// The sign of nachkomma picks the form: 2 gives two decimals, 0 a rounded integer, -2 the exponent
// form with 2 passed as the digit count. The caller must check formatiert to choose the matching
// output routine.
std::string wassermengenbeschriftung(double q, std::int32_t nachkomma, bool& formatiert) {
    formatiert = false;
    if (nachkomma >= 1) {
        return zahltext(q, 1, nachkomma);
    }
    // The limit keeps the cast within 32 bits; larger values, and NaN, for which the comparison
    // fails, fall through to the exponent form.
    if (nachkomma == 0 && std::fabs(q) < 1073741823.5) {
        return ganzzahltext(static_cast<std::int32_t>(std::nearbyint(q)), 1);
    }
    formatiert = true;
    return exponentformattext(q, std::abs(nachkomma));
}

bool wassermengendialog() {
    if (!mengenartwaehlen()) {
        return false;
    }
    // Only now, since the choice just made decides which array the maximum is taken from. The
    // dialog shows this value for the current time.
    allezeiten.aktuell.wassermenge = aktuellewassermengemaximum();
    for (;;) {
        const rkreisitems i = kreisdialogbauen();
        const int knopf = hauptdialog.doit(false);
        // Cancelling ends the loop without reading the fields, but entries taken over by an
        // earlier press of a colour button stay.
        if (knopf != i.ok && knopf != i.positiv && knopf != i.negativ) {
            return false;
        }
        // Stored before a colour dialog opens, because the next pass builds the dialog anew from
        // the settings and would otherwise lose what was typed.
        kreisdialoglesen(i);
        if (knopf == i.positiv) {
            (void)stiftfarbdialog(10, "Farbe (positiv)", false);
        } else if (knopf == i.negativ) {
            (void)stiftfarbdialog(9, "Farbe (negativ)", false);
        } else {
            return true;
        }
    }
}

void wassermengenkreisezeichnen() {
    const auto& a = aw();
    const auto& p = plan;
    map(p.xm1, p.xm2, p.ym1, p.ym2);
    pspace(p.xp1, p.xp2, p.yp1, p.yp2);
    ctrmag(p.schriftgroessewassermengen);
    const std::vector<rwassermengenkreis> kreise = wassermengenkreise();
    // Fewer than three segments give no polygon. Both the fill and the outline use this limited
    // count.
    const std::int32_t segmente = std::clamp(a.kreissegmente, 3, 99);
    const double schritt = 2 * std::numbers::pi / segmente;
    auto& farbe1 = stiftzustand.farbtabelle[0];
    for (const rwassermengenkreis& k : kreise) {
        // A stop by the right mouse button leaves the circles drawn so far.
        if (rechtemaustasteabbruch()) {
            break;
        }
        setzestift(1);
        if (a.kreisefuellen == schalterja) {
            // One buffer for every call: the points are many and the buffer large.
            static const auto puffer = std::make_unique<tfillpoly>();
            tfillpoly& poly = *puffer;
            initpoly(poly);
            // Starts at angle 0; the loop ends at the full angle and so closes the polygon. With 4
            // segments the points lie at 0, 90, 180, 270 and 360 degrees.
            addpoly(poly, k.x + k.r, k.y);
            for (std::int32_t i = 1; i <= segmente; ++i) {
                addpoly(poly, k.x + k.r * std::cos(i * schritt), k.y + k.r * std::sin(i * schritt));
            }
            // The first colour is only borrowed for the fill. Without putting it back, the outline
            // and the label would be drawn with the changed entry.
            const rcolor_ext alt = farbe1;
            const rstifttype_ext& s = stiftzustand.stifttabelle[k.q >= 0 ? 9 : 8];
            farbe1 = {s.r, s.g, s.b};
            fuellepoly(poly, 1);
            farbe1 = alt;
        }
        // The outline follows the fill, which would otherwise cover its inner half.
        positn(k.x + k.r, k.y);
        for (std::int32_t i = 1; i <= segmente; ++i) {
            join(k.x + k.r * std::cos(i * schritt), k.y + k.r * std::sin(i * schritt));
        }
        if (a.kreisbeschriften == schalterja) {
            bool formatiert = false;
            const std::string text = wassermengenbeschriftung(k.q, a.kreisnachkomma, formatiert);
            // On a filled circle the label is placed at the edge, y + r, to stay off the colour;
            // otherwise it sits at the centre.
            if (a.kreisdurchmesser > 0 && a.kreisefuellen == schalterja) {
                positn(k.x, k.y + k.r);
                linefd(-0.5);
            } else {
                positn(k.x, k.y);
                linefd(0.5);
            }
            if (formatiert) {
                formattextbox(text);
            } else {
                tcscenweissdirekt(text, false);
            }
        }
    }
    setzestift(1);
}

bool wassermengenzwischenzeiten() {
    const auto& d = ergebnisdaten;
    auto& t = titelangaben;
    if (!d.stroemungsdaten || d.systemart < 4 || d.systemart > 7) {
        return false;
    }
    const std::int32_t n = projekt.zeitliste.GetCount();
    if (n < 2) {
        fehler("Weniger als 2 Zeiten vorhanden !|");
        return false;
    }
    for (;;) {
        tdiazuvo& dia = hauptdialog;
        dia.init(geraetezustand.ansichtfenster, "Wassermengen zwischen 2 Zeiten", 0);
        const int z1 = dia.feldzeile(8, 160, 0, "1. Zeit:", zeitstr(t.wassermengenzeit1), dialogart::zahlfeld);
        const int z2 = dia.feldzeile(8, 160, 26, "2. Zeit:", zeitstr(t.wassermengenzeit2), dialogart::zahlfeld);
        const int ok = dia.okabbruchzeile(70, 0, "&OK        ", 150, "&Abbruch   ");
        if (dia.doit(false) != ok) {
            return false;
        }
        dia.getdoub(z1, t.wassermengenzeit1);
        dia.getdoub(z2, t.wassermengenzeit2);
        // Negated comparisons also replace a NaN. A start below 0 becomes 0, an end past the last
        // stored time becomes that time.
        if (!(t.wassermengenzeit1 >= 0)) {
            t.wassermengenzeit1 = 0;
        }
        if (!(t.wassermengenzeit2 <= projekt.zeitliste.MyGet(n))) {
            t.wassermengenzeit2 = projekt.zeitliste.MyGet(n);
        }
        // Tested after the limits are applied: with a last stored time of 40, the entries 50 and
        // 100 become 50 and 40 and are refused. The dialog then reopens with the limited values.
        if (t.wassermengenzeit2 <= t.wassermengenzeit1) {
            fehler("1. Zeit >= 2. Zeit !|");
            continue;
        }
        break;
    }
    bool abgebrochen = false;
    // Both times go in by reference and come back adjusted to the steps really used, which the
    // message below reports.
    if (!wassermengenaufsummieren(abgebrochen, t.wassermengenzeit1, t.wassermengenzeit2) || abgebrochen) {
        return false;
    }
    // Set only after success, so that wassermengenfeld does not turn to incomplete sums.
    allezeiten.summiertewassermengen = schalterja;
    (void)ergebnisumgebung->meldung("Info",
                                    "Wassermengen zwischen den Zeiten:|" + zeitstr(t.wassermengenzeit1) + " und " +
                                        zeitstr(t.wassermengenzeit2) + " [" + zeiteinheitstr() + "]|" +
                                        "korrekt ermittelt.|",
                                    "OK      |");
    return true;
}

namespace {

// Node quantities (and the covering layer's) of one time: the arrays of the
// initial state, or a step's bytes as the file holds them, in records of
// satz bytes (each node's quantity and, with a leaky system, its covering
// layer's).
struct rmengenarrays {
    // These point into the arrays of ergebnisdaten and are indexed by node number from 1, unlike
    // the byte records, where node 1 lies at offset 0.
    const double* menge;
    const double* deck;
    double m(std::size_t k) const { return menge[k]; }
    double dk(std::size_t k) const { return deck[k]; }
};
// Copied by memcpy because the bytes need not be aligned for a double. With satz 16, node 3 has
// its quantity at offset 32 and its covering layer's at 40. With satz 8, dk must not be called: it
// would read the next node's quantity.
template <std::size_t satz>
struct rmengenbytes {
    const unsigned char* p;
    double m(std::size_t k) const {
        double w;
        std::memcpy(&w, p + satz * (k - 1), 8);
        return w;
    }
    double dk(std::size_t k) const {
        double w;
        std::memcpy(&w, p + satz * (k - 1) + 8, 8);
        return w;
    }
};

// The trapezoids of one interval added to the sums of nodes von + 1 .. bis;
// erste: the sums start here (0 + the trapezoid, the bits of adding to 0).
// Without the covering layer its sums are 0.
template <class V, class J>
void trapezeaddieren(const V& vorher, const J& jetzt, double halbdt, bool erste, bool deck, std::size_t von,
                     std::size_t bis) {
    auto& d = ergebnisdaten;
    double* summe = d.summenmenge.data();
    double* summedeck = d.summenmengedeck.data();
    // The first interval overwrites, so old sums need no clearing beforehand. Quantities 10 and 14
    // over a time span of 5 give 24 * 2.5 = 60.
    if (erste) {
        for (std::size_t k = von + 1; k <= bis; ++k) {
            summe[k] = 0.0 + (vorher.m(k) + jetzt.m(k)) * halbdt;
        }
    } else {
        for (std::size_t k = von + 1; k <= bis; ++k) {
            summe[k] += (vorher.m(k) + jetzt.m(k)) * halbdt;
        }
    }
    if (!deck) {
        if (erste) {
            std::fill(summedeck + von + 1, summedeck + bis + 1, 0.0);
        }
        return;
    }
    if (erste) {
        for (std::size_t k = von + 1; k <= bis; ++k) {
            summedeck[k] = 0.0 + (vorher.dk(k) + jetzt.dk(k)) * halbdt;
        }
    } else {
        for (std::size_t k = von + 1; k <= bis; ++k) {
            summedeck[k] += (vorher.dk(k) + jetzt.dk(k)) * halbdt;
        }
    }
}

// The same from the quantities before (the initial state's arrays when
// vorige is null, else the bytes of the step summed last) and the step's
// bytes at p.
template <std::size_t satz>
void trapezeaddieren(const unsigned char* vorige, const rmengenarrays& anfang, const unsigned char* p, double halbdt,
                     bool erste, bool deck, std::size_t von, std::size_t bis) {
    const rmengenbytes<satz> jetzt{p};
    if (vorige == nullptr) {
        trapezeaddieren(anfang, jetzt, halbdt, erste, deck, von, bis);
    } else {
        trapezeaddieren(rmengenbytes<satz>{vorige}, jetzt, halbdt, erste, deck, von, bis);
    }
}

// The buffers of the steps' quantities, kept: a fresh one each time costs
// more than reading into it.
std::vector<unsigned char> summenpuffer[2];

}  // namespace

bool wassermengenaufsummieren(bool& abgebrochen, double& zeit1, double& zeit2) {
    auto& d = ergebnisdaten;
    auto& z = allezeiten;
    abgebrochen = false;
    if (!d.stroemungsdaten) {
        return false;
    }
    // The sums begin at the initial state, which the arrays keep afterwards:
    // it is read first when they hold anything else. Only the quantities of
    // each step are read, beside the arrays.
    if (!anfangszustandvorhanden() && !anfangszustandlesen()) {
        return false;
    }
    tbufstream s;
    if (!ergebnisdateischritteoeffnen(s, false)) {
        return false;
    }
    ergebnisumgebung->mauszeiger(tmauszeiger::sanduhr);
    // Withdrawn before the arrays are overwritten and granted again only at the successful end, so
    // a stop or a failed read leaves the sums marked as not valid.
    titelangaben.summengueltig = schalternein;
    const auto n = static_cast<std::size_t>(d.kkn);
    const bool deck = deckart();
    // The quantities before the interval: the initial state's, then those
    // of the step taken last, each step's into the buffer not holding them.
    // One thread: the sums cost about what the reading does, too little to
    // share out step by step.
    const rmengenarrays anfang{d.wassermenge.data(), d.wassermengedeck.data()};
    const unsigned char* vorige = nullptr;
    std::int32_t erfasst = 0;
    bool summiert = false;
    // A start at 0 counts the initial state as the first time taken. vorige is still null then,
    // which makes the first trapezoid begin with the arrays in anfang.
    if (zeit1 <= 0) {
        zeit1 = 0;
        erfasst = 1;
    }
    double a = 0;
    // Preset to -1 so that a read that leaves it untouched ends the loop through the test t >= 0.
    double t = -1;
    s.doubread(t);
    // Only the steps of the time index: a step cut off at the end is not one.
    const std::int32_t indexiert = projekt.zeitliste.GetCount();
    for (std::int32_t j = 0; j < indexiert && t >= 0 && s.status == stok; ++j) {
        if (rechtemaustasteabbruch()) {
            abgebrochen = true;
            z.summenvorhanden = schalternein;
            break;
        }
        if (j % 10 == 0) {
            ergebnisumgebung->statustext(1, "Zeit-Nr. " + ganzzahltext(j, 1) + " (Abbruch mit rechter Maustaste)");
        }
        if (zeit1 <= t && t <= zeit2) {
            // Takes the buffer that does not hold vorige, which the next trapezoid still needs.
            // The comparison relies on vorige being the start of its buffer; the test for empty
            // keeps a null data() from matching a null vorige.
            auto& puffer = summenpuffer[!summenpuffer[0].empty() && summenpuffer[0].data() == vorige ? 1 : 0];
            const unsigned char* jetzt = zeitschrittmengenbytes(s, puffer);
            if (jetzt == nullptr) {
                break;
            }
            if (erfasst == 0) {
                zeit1 = t;                     // the sums start at this stored time
            } else {
                // The steps taken follow one another, so a is the time belonging to vorige. With
                // steps at 10, 20 and 30 and a start of 15, 10 is skipped, 20 becomes the start
                // without a trapezoid, and 30 adds one with halbdt 5.
                const double halbdt = 0.5 * (t - a);
                if (deck) {
                    trapezeaddieren<16>(vorige, anfang, jetzt, halbdt, !summiert, true, 0, n);
                } else {
                    trapezeaddieren<8>(vorige, anfang, jetzt, halbdt, !summiert, false, 0, n);
                }
                summiert = true;
            }
            vorige = jetzt;
            // A step outside the interval is jumped over unread. Either way the stream must then
            // stand at the next step's time, which is read right below.
            ++erfasst;
        } else if (!s.setposition(s.getposition() + zeitschrittgroesse())) {
            break;
        }
        a = t;
        t = -1;
        s.doubread(t);
        z.summenvorhanden = schalterja;
        if (t > zeit2) {
            zeit2 = a;
            break;
        }
    }
    s.schliessen();
    // Without any trapezoid the arrays still hold older sums; nodes 1 to n are cleared in both.
    if (!summiert) {
        for (auto* f : {&d.summenmenge, &d.summenmengedeck}) {
            std::fill_n(f->data() + 1, n, 0.0);
        }
    }
    // The node arrays still hold the initial state, so the times are set to match it.
    d.aktuellezeit = d.lesezeit = 0;
    ergebnisumgebung->statustext(1, "");
    ergebnisumgebung->mauszeiger(tmauszeiger::pfeil);
    if (abgebrochen) {
        return false;
    }
    // The initial state counts too: a start at 0 and one stored step are enough for a trapezoid.
    if (erfasst >= 2) {
        titelangaben.summengueltig = schalterja;
        return true;
    }
    fehler("Mit dem angegebenen Zeitintervall werden weniger als 2 Zeiten erfaßt|");
    return false;
}
