/*
 * Collects the values of chosen nodes, or the flow through the section, over all time steps and
 * draws them as curves. Clicks on the plan fill the point list, werteauswaehlen has the values
 * read, diagrammeinstellen sets the window, and paintzeitwerte draws. flag_knoten ties this
 * together: 6 means the values must be read again, 5 that they are there. Points and times count
 * from 1, slot 0 being unused, while pens lie at point - 1. aktwertnr is the point shown, 0 for
 * all ticked ones, and negative when there is nothing to draw.
 */
#include "evaluation/ganglinien.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/abbildung.h"
#include "base/bufstream.h"
#include "base/dateien.h"
#include "base/dialogs/dateidialoge.h"
#include "base/dialogs/diazuvo.h"
#include "base/dialogs/farben.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/schalter.h"
#include "base/textcodec.h"
#include "base/textzeilen.h"
#include "base/zahltext.h"
#include "base/zielwahl.h"
#include "base/zuletzt.h"
#include "evaluation/auswertungsumgebung.h"
#include "evaluation/diagrammfenster.h"
#include "evaluation/ganglinienanalyse.h"
#include "evaluation/kantenweg.h"
#include "evaluation/schnitt.h"
#include "graphics/formen.h"
#include "graphics/geraete.h"
#include "graphics/plot.h"
#include "graphics/text.h"
#include "results/ansichtdialoge.h"
#include "results/einheitentexte.h"
#include "results/einzelwerte.h"
#include "results/ergebnisdatei.h"
#include "results/ergebnisdaten.h"
#include "results/knotenwerte.h"
#include "results/plan.h"
#include "results/zeitschritte.h"

// The pen file functions and the mouse wheel access below work on this object directly.
tkruvzeit ganglinienobjekt;

namespace {

auto& ed() { return ergebnisdaten; }
auto& aw() { return auswertungseinstellungen; }

std::size_t ix(std::int32_t i) { return static_cast<std::size_t>(i); }

void meldung(std::string_view text, std::string_view knopf = "   OK   |") {
    (void)ergebnisumgebung->meldung("Fehler", text, knopf);
}

// Node numbers start at 1, so the 0 of an empty point slot fails here, as does a number beyond the
// loaded mesh.
bool gueltig(std::int32_t k) { return k >= 1 && k <= ed().kkn; }

// A pen file is a few kilobytes; anything far larger is no pen file.
constexpr std::int64_t stiftdateimaximum = 1 << 20;

}  // namespace

// ---------------------------------------------------------------- values

double knotenwassergehalt(std::int32_t k) {
    const auto& d = ed();
    if (!gueltig(k)) {
        return 0;
    }
    const auto& x = knotenelementindex();
    // Pressure head, the potential less the node's elevation; it is negative above the water
    // table.
    const double h = d.potential[ix(k)] - d.knoteny[ix(k)];
    double summe = 0;
    std::int32_t anzahl = 0;
    // The elements around node k lie between its own start index and that of the next node. Each
    // element contributes, so a soil that touches the node with three elements weighs three times.
    for (std::int32_t i = x.anfang[ix(k)]; i < x.anfang[ix(k) + 1]; ++i) {
        const std::int32_t boden = d.elementboden[ix(x.elemente[ix(i)])];
        if (boden >= 1 && boden <= maxboeden) {
            wassergehaltbeitrag(d.boeden[ix(boden)], h, summe, anzahl);
        }
    }
    // Mean of the contributions: a sum of 0.7 from two gives 0.35. A node none of whose elements
    // has a valid soil yields 0 instead of a division by zero.
    return anzahl > 0 ? summe / anzahl : 0.0;
}

// Days per time unit, from minutes (1/1440) and hours (1/24) to months of 365/12 days and years of
// 365. Days themselves, and any unknown code, come out as 1. The date axis uses it to turn times
// into calendar days.
double tageprozeiteinheit(std::int32_t zeitdimension) {
    switch (zeitdimension) {
    case 2: return 1.0 / 1440;
    case 3: return 1.0 / 24;
    case 5: return 30.416666666666668;
    case 6: return 365;
    default: return 1;
    }
}

// All points start ticked. Each value row has two slots: 0 is unused and 1 belongs to the initial
// state at time 0.
tkruvzeit::tkruvzeit() {
    darstellen.fill(5);
    rzeit.assign(2, 0.0);
    for (auto& w : werte) {
        w.assign(2, 0.0);
    }
}

// Drops the points and all values read. The -1 in aktwertnr and in anzahlzeiten each make
// bild_ko_knot and paintzeitwerte return at once, so nothing is drawn until the values have been
// read and chosen again.
void tkruvzeit::allesnullsetzen() {
    knotennummern.fill(0);
    anzahlknoten = 0;
    knotenmitnamenkennzeichnen = schalternein;
    knoten_art = 1;
    ed().lesezeit = ed().aktuellezeit = 0;
    aktwertnr = -1;
    izeit = 1;
    for (auto& w : werte) {
        w.assign(2, 0.0);
    }
    rzeit.assign(2, 0.0);
    flag_knoten = 6;
    anzahlzeiten = -1;
}

// The German text with its leading blank; callers translate it. Without flow results the chosen
// quantity plays no part, as there is only temperature or concentration. Quantity 8, the section
// flow, is what the default case names.
std::string tkruvzeit::getwertstr() const {
    const auto& d = ed();
    if (!d.stroemungsdaten) {
        return d.waermedaten == schalterja ? " Temperatur" : " Konzentration";
    }
    const std::string v = geschwindigkeitseinheitstr(false);
    switch (knoten_art) {
    case 1:
        return (titelangaben.wasserstandbegriff == schalterja ? " Wasserstand [" : " Potential [") +
               laengeneinheitstr(false) + "]";
    case 2: return " vx [" + v + "]";
    case 3: return " vy [" + v + "]";
    case 4: return " Wassermenge [" + wassermengeneinheitstr() + "]";
    case 5: return " Volumetrischer Wassergehalt [-]";
    case 6: return " Gradient ix";
    case 7: return " Gradient iy";
    case 9: return " v [" + v + "]";
    case 10: return " Gradient i";
    case 11: return " Druck [m]";
    default: return " q (Schnitt)";
    }
}

// Not a pure query: with names switched on, an empty name is filled with the node number and kept.
// An unnamed node 57 is therefore called "57" from then on, and the name dialog offers that text.
std::string tkruvzeit::getknotenbezeichnung(std::int32_t inr) {
    if (inr < 1 || inr > maxganglinienpunkte) {
        return {};
    }
    const std::string nummer = ganzzahltext(knotennummern[ix(inr)], 1);
    if (knotenmitnamenkennzeichnen == schalterja) {
        auto& name = pktnamen[ix(inr)];
        if (name.empty()) {
            name = nummer;
        }
        return name;
    }
    return nummer;
}

// German for the legend, which translates it; a point's name is marked.
std::string tkruvzeit::getlegendentext() {
    // With aktwertnr 0 several curves share the diagram, so only the quantity is named. A positive
    // value adds that point's name or node number, and anything outside the range gives an empty
    // text.
    if (aktwertnr == 0) {
        return getwertstr();
    }
    if (aktwertnr < 0 || aktwertnr > maxganglinienpunkte) {
        return {};
    }
    if (knotenmitnamenkennzeichnen == schalterja) {
        return getwertstr() + " " + alsname(pktnamen[ix(aktwertnr)]);
    }
    return getwertstr() + " Knoten " + ganzzahltext(knotennummern[ix(aktwertnr)], 1);
}

// Only slots up to anzahlknoten count, since the constructor ticks the unused ones as well.
std::int32_t tkruvzeit::getanzdarstellen() const {
    std::int32_t n = 0;
    for (std::int32_t i = 1; i <= anzahlknoten; ++i) {
        n += darstellen[ix(i)] == 5 ? 1 : 0;
    }
    return n;
}

// Value of the chosen quantity at one node of the step in memory. The velocity and gradient cases
// read the node fields, which must have been computed before. Quantity 8 gives 0 here, because the
// section flow belongs to no node and zeitwertesetzen fetches it itself.
double tkruvzeit::knotenwert(std::int32_t k) const {
    const auto& d = ed();
    if (!gueltig(k)) {
        return 0;
    }
    const auto i = ix(k);
    if (!d.stroemungsdaten) {
        // The same array holds the temperature or concentration when the results are not flow
        // results.
        return d.potential[i];
    }
    switch (knoten_art) {
    case 1: return d.potential[i];
    case 2: return d.knotenvx[i];
    case 3: return d.knotenvy[i];
    case 4: return d.wassermenge[i];
    case 5: return knotenwassergehalt(k);
    case 6: return d.knotengradx[i];
    case 7: return d.knotengrady[i];
    case 9: return std::hypot(d.knotenvx[i], d.knotenvy[i]);
    case 10: return std::hypot(d.knotengradx[i], d.knotengrady[i]);
    // Pressure head in metres: potential 12 at elevation 9 gives 3.
    case 11: return d.potential[i] - d.knoteny[i];
    default: return 0;
    }
}

namespace {

// The node fields a quantity needs: velocities and gradients (all soils
// for the components when a soil is excluded from the averaging).
struct rfelderbedarf {
    bool ableiten = false;
    bool alleboeden = false;
};

rfelderbedarf felderbedarf(std::int32_t art) {
    const auto& d = ed();
    rfelderbedarf b;
    if (!d.stroemungsdaten) {
        return b;
    }
    const bool komponente = art == 2 || art == 3 || art == 6 || art == 7;
    b.ableiten = komponente || art == 9 || art == 10;
    // Only the single components ask for all soils; the magnitudes 9 and 10 keep the exclusion.
    b.alleboeden = komponente && d.bodenausschluss == schalterja;
    return b;
}

// The value of quantity art at node k of the arrays in memory, the
// velocities and gradients taken node by node as the fields asked for with
// bedarf give them; false at a singular element.
bool knotenwertallein(std::int32_t art, const rfelderbedarf& bedarf, const rknotenelementbezug& bezug, std::int32_t k,
                      double& w) {
    const auto i = ix(k);
    const std::int32_t ohne = ausschlussboden(bedarf.alleboeden);
    double x = 0, y = 0;
    switch (art) {
    case 2:
    case 3:
    case 9: knotengeschwindigkeitaus(bezug, ohne, i, x, y); break;
    default:
        // Only the gradient reports a singular element. The caller then falls back to the fields
        // computed for the whole mesh.
        if (!knotengradientaus(bezug, ohne, i, x, y)) {
            return false;
        }
        break;
    }
    // Quantities 2 and 6 are the x part, 3 and 7 the y part; the others are the length of the
    // vector, so 3 and 4 give 5.
    w = art == 2 || art == 6 ? x : art == 3 || art == 7 ? y : std::hypot(x, y);
    return true;
}

}  // namespace

// Stores the values of the step in memory in column spalte of every point's row. Column 1 is the
// initial state, so the first time step goes to column 2. It returns false only when the section
// flow cannot be determined; a column below 1 is ignored and counts as success.
bool tkruvzeit::zeitwertesetzen(std::int32_t spalte) {
    if (spalte < 1) {
        return true;
    }
    // The rows are always resized together, so the length of row 1 stands for all of them.
    if (werte[1].size() < ix(spalte) + 1) {
        for (auto& w : werte) {
            w.resize(ix(spalte) + 1, 0.0);
        }
    }
    const bool schnitt = ed().stroemungsdaten && knoten_art == 8;
    std::optional<double> q;
    if (schnitt) {
        // Fetched once, before a value is stored: the section flow is the same for the whole step,
        // and a refusal leaves the column without a new value.
        q = schnittobjekt.schnittwassermenge(false);
        if (!q) {
            return false;
        }
    }
    // The velocities and gradients of the points alone, without deriving
    // them at every node; the fields only for a singular element.
    const rfelderbedarf bedarf = felderbedarf(knoten_art);
    bool allein = bedarf.ableiten;
    if (allein) {
        const rknotenelementbezug bezug = knotenelementbezug(knotenelementindex());
        for (std::int32_t i = 1; i <= anzahlknoten && allein; ++i) {
            const std::int32_t k = knotennummern[ix(i)];
            double& w = werte[ix(i)][ix(spalte)];
            w = 0;
            // w refers to the slot itself, so the value is stored directly. An invalid node keeps
            // the 0 just set and does not stop the loop; a singular element sets allein to false
            // and ends it.
            allein = !gueltig(k) || knotenwertallein(knoten_art, bedarf, bezug, k, w);
        }
        if (!allein) {
            // From here the second loop takes over and writes all points again, including those
            // already done, so that one step never mixes values from both ways.
            knotenwerteberechnen(bedarf.alleboeden);
        }
    }
    for (std::int32_t i = 1; i <= anzahlknoten && !allein; ++i) {
        werte[ix(i)][ix(spalte)] = schnitt ? *q : knotenwert(knotennummern[ix(i)]);
    }
    return true;
}

// Reads the values of all points for each step of the result file, the initial state first. The
// file runs through the same arrays the plan uses, so each way out after the file is open puts the
// initial state back. It returns true when at least one step was read and no step failed.
bool tkruvzeit::allezeitenlesen() {
    auto& d = ed();
    if (anzahlknoten < 1) {
        meldung("Keine Ganglinienpunkte definiert !|", "OK      |");
        return false;
    }
    ergebnisumgebung->mauszeiger(tmauszeiger::sanduhr);
    // The mesh is the loaded one (the reader compares the time stamp): only
    // its values are read again, and its node fields asked for, not derived;
    // not even those when the arrays hold the initial state already.
    tbufstream s;
    const bool anfang = anfangszustandvorhanden();
    if (anfang ? !ergebnisdateischritteoeffnen(s, false) : !ergebnisdateioeffnen(s, false)) {
        ergebnisumgebung->mauszeiger(tmauszeiger::pfeil);
        return false;
    }
    d.lesezeit = d.aktuellezeit = 0;
    // The points take their velocities and gradients alone: no step's node
    // fields are derived. The arrays go back to the initial state at the
    // end, its fields asked for as the points took them.
    const rfelderbedarf bedarf = felderbedarf(knoten_art);
    // Shared by all ways out that follow, so that the arrays and the derived fields return to time
    // 0 whether the reading succeeds, fails or is broken off.
    const auto anfangzurueck = [&] {
        if (bedarf.ableiten) {
            knotenwerteberechnen(bedarf.alleboeden);
        }
        (void)anfangszustandlesen();
    };
    izeit = 1;
    for (auto& w : werte) {
        w.assign(2, 0.0);
    }
    rzeit.assign(2, 0.0);
    // The section flow stops the reading at a segment without an element
    // on one side: the box was shown once, the arrays go back.
    const auto abbrechen = [&] {
        s.schliessen();
        flag_knoten = 6;
        anzahlzeiten = -1;
        anfangzurueck();
        d.lesezeit = d.aktuellezeit = d.gewaehltezeit = 0;
        ergebnisumgebung->statustext(1, "");
        ergebnisumgebung->mauszeiger(tmauszeiger::pfeil);
        return false;
    };
    // Column 1 takes the initial state, which the arrays hold at this point; the loop below
    // overwrites them.
    if (!zeitwertesetzen(1)) {
        return abbrechen();
    }
    double t = -1;
    s.doubread(t);
    // Only the steps of the time index: a list that ends at once, with -1
    // or with a time of 0, holds none.
    const std::int32_t indexiert = projekt.zeitliste.GetCount();
    // t is preset to -1, and !(t >= 0) also catches NaN. So a file that ends here, a negative time
    // and an unusable number all count as having no time data.
    if (s.status != stok || !(t >= 0) || indexiert < 1) {
        s.schliessen();
        meldung("Keine Zeitdaten vorhanden !!!!!!|");
        flag_knoten = 6;
        anfangzurueck();
        d.lesezeit = d.aktuellezeit = 0;
        ergebnisumgebung->mauszeiger(tmauszeiger::pfeil);
        return false;
    }
    bool ergebnis = false;
    // A step cut off at the end is none.
    for (std::int32_t j = 0; j < indexiert && t >= 0; ++j) {
        // Breaking off is not an error: the steps read so far stay valid, and the result is true
        // if there was at least one.
        if (rechtemaustasteabbruch()) {
            break;
        }
        // The result turns false, but flag_knoten keeps the 5 of the earlier steps.
        // werteauswaehlen can then show these without reading the file again.
        if (!zeitschrittdurchlaufen(s)) {
            meldung("Es konnten nicht alle Zeitwerte gelesen werden !|", "  OK  |");
            ergebnis = false;
            break;
        }
        ergebnisumgebung->statustext(1, "Zeit-Nr. " + ganzzahltext(izeit - 1, 1) + " (Abbruch mit rechter Maustaste)");
        // izeit is the column of the step being stored. For a first step at 3600 it goes from 1 to
        // 2, and rzeit[2] becomes 3600 beside rzeit[1] = 0.
        ++izeit;
        rzeit.resize(ix(izeit) + 1, 0.0);
        rzeit[ix(izeit)] = t;
        d.aktuellezeit = t;                    // the step's time factor for the section flow
        if (!zeitwertesetzen(izeit)) {
            return abbrechen();
        }
        // The time of the next step is read ahead, as it decides whether the loop goes on.
        // Resetting t first, and again on a bad status, makes the end of the file look like a
        // negative time.
        t = -1;
        s.doubread(t);
        if (s.status != stok) {
            t = -1;
        }
        if (!(t >= 0)) {
            d.aktuellezeit = 0;
        }
        flag_knoten = 5;
        ergebnis = true;
    }
    ergebnisumgebung->statustext(1, "");
    s.schliessen();
    // Counts columns, not steps: 10 steps read give 11, including the initial state.
    anzahlzeiten = izeit;
    // Slots behind the last point are emptied, so no number or name of an earlier, longer list
    // remains.
    for (std::int32_t i = anzahlknoten + 1; i <= maxganglinienpunkte; ++i) {
        knotennummern[ix(i)] = 0;
        pktnamen[ix(i)].clear();
    }
    anfangzurueck();
    d.lesezeit = d.aktuellezeit = 0;
    d.gewaehltezeit = 0;
    ergebnisumgebung->mauszeiger(tmauszeiger::pfeil);
    return ergebnis;
}

// ---------------------------------------------------------------- picking

bool tkruvzeit::knotenauswahldialog() {
    const auto& d = ed();
    tdiazuvo& dia = hauptdialog;
    dia.init(geraetezustand.ansichtfenster, "Knoten definieren", 0);
    struct rwahl {
        const char* text;
        std::int32_t art;
        bool angeboten;
    };
    const bool ungesaettigt = d.systemart == 6 || d.systemart == 7;
    // The section flow is offered only for unsaturated flow results and when the section's
    // polyline has at least two nodes.
    const bool schnitt = ungesaettigt && d.stroemungsdaten && schnittobjekt.anzpotknoten >= 2;
    const rwahl wahlen[] = {{"Druck      ", 11, ungesaettigt},      {"Potential      ", 1, true},
                            {"vx             ", 2, true},          {"vy             ", 3, true},
                            {"ix             ", 6, true},          {"iy             ", 7, true},
                            {"&Wassermenge    ", 4, true},         {"Wa&ssergehalt   ", 5, ungesaettigt},
                            {"q (Schnitt)   ", 8, schnitt},        {"abs(v)             ", 9, true},
                            {"abs(i)             ", 10, true}};
    // Pairs each button's item with its quantity code, since the codes follow neither the row
    // order nor the items actually offered.
    std::vector<std::pair<int, std::int32_t>> knoepfe;
    int y = 0;
    if (d.stroemungsdaten) {
        dia.add(0, y, "Welche Größe als Ganglinie ?", dialogart::text, 0);
        y += 26;
        bool angeboten = false;
        for (const auto& w : wahlen) {
            angeboten = angeboten || (w.angeboten && w.art == knoten_art);
        }
        // The stored quantity may not be on offer for the loaded model, for example water content
        // without an unsaturated zone. Then the potential is ticked, so that the group never opens
        // without a choice.
        const std::int32_t haken = angeboten ? knoten_art : 1;
        for (const auto& w : wahlen) {
            if (!w.angeboten) {
                continue;
            }
            knoepfe.emplace_back(dia.add(16, y, w.text, tdiazuvo::setze56(w.art == haken), 0), w.art);
            y += 24;
        }
        dia.nureiner(1, 1, knoepfe.front().first, knoepfe.back().first);
        y += 10;
    }
    int neu = 0, erhalten = 0;
    if (anzahlknoten > 0) {
        const trahmenmarke liste = dia.umrahmungab();
        y += 16;
        neu = dia.add(16, y, "&neue Knoten festlegen", dialogart::kreuzaus, 0);
        y += 24;
        erhalten = dia.add(16, y, "&vorhandene Knoten erhalten ", dialogart::kreuzan, 0);
        dia.nureiner(2, 1, neu, erhalten);
        y += 30;
        dia.addumrahmung(liste, "Liste der Knoten", 0);
        y += 10;
    }
    const int namen =
        dia.add(0, y, "Knoten mit Namen kennzeichnen", tdiazuvo::setze56(knotenmitnamenkennzeichnen == schalterja), 0);
    y += 36;
    const int ok = dia.okabbruchzeile(y, 0, "&OK      ", 150, "&Abbruch ");
    if (dia.doit(false) != ok) {
        return false;
    }
    knotenmitnamenkennzeichnen = dia.getbool56(namen);
    // Stays at 1 when there are no buttons, so results without flow set the quantity back to 1.
    std::int32_t art = 1;
    for (const auto& [nr, a] : knoepfe) {
        if (dia.getbool(nr)) {
            art = a;
        }
    }
    // neu remains 0 when the list was empty and the box was not added, hence the test before
    // asking the dialog.
    if (neu > 0 && dia.getbool(neu)) {
        knotennummern.fill(0);
        anzahlknoten = 0;
        flag_knoten = 6;
    }
    // Values belong to one quantity, so a change makes them stale, while confirming the same one
    // keeps them.
    if (art != knoten_art) {
        knoten_art = art;
        flag_knoten = 6;
    }
    return true;
}

// Starts the choice of points: an explanation, then quantity and list options. For a node quantity
// it only switches to picking mode, in which the mouse handlers below do the rest. The section
// flow needs no picking and goes straight on to reading and the diagram.
bool tkruvzeit::fadenkreuzeinstellen() {
    tdiazuvo& dia = hauptdialog;
    dia.init(geraetezustand.ansichtfenster, "Info Ganglinien", 0);
    dia.textzeilen(0, 0, 20,
                   "Sie positionieren den Mauszeiger in der Nähe|"
                   "eines Elementknotens. Das Drücken der linken Maustaste|"
                   "übernimmt den Knoten in die Liste der zu plottenden Knoten.|"
                   "Das Drücken der rechten Maustaste entfernt den|"
                   "letzten Punkt aus der Liste.|",
                   0);
    const int ok = dia.okabbruchzeile(120, 0, "&OK       ", 150, "&Abbruch   ");
    if (dia.doit(false) != ok) {
        return false;
    }
    // Saved before the dialog, which changes knoten_art itself. The point list is saved only
    // afterwards, so a list the user has just chosen to clear stays cleared.
    const std::int32_t altart = knoten_art;
    if (!knotenauswahldialog()) {
        return false;
    }
    if (knoten_art == 8 && ed().stroemungsdaten) {
        // The section flow is one curve. When its values are refused (no
        // section, no times, a section over the system's edge) the points
        // and the quantity stay as they were.
        const std::int32_t altanzahl = anzahlknoten;
        const auto altnummern = knotennummern;
        const auto altnamen = pktnamen;
        // The single curve uses point 1 and its value row, even when no node is stored in that
        // slot.
        anzahlknoten = 1;
        const bool gut = werteauswaehlen(true);
        if (gut) {
            ed().darstellungsmodus = tdarstellung::ganglinien;
        } else if (flag_knoten != 5) {
            // Reached only when no values were read. With flag_knoten at 5 the user merely left a
            // later dialog, and the section flow stays chosen with its values.
            anzahlknoten = altanzahl;
            knotennummern = altnummern;
            pktnamen = altnamen;
            knoten_art = altart;
            flag_knoten = 6;
        }
        return gut;
    }
    // After a section flow the count can be 1 while slot 1 holds no node. Picking then has to
    // start from an empty list.
    if (knotennummern[1] == 0) {
        anzahlknoten = 0;
    }
    ed().darstellungsmodus = tdarstellung::ganglinienpunkte;
    auswertungsumgebung->zeichnungswerkzeugeverbergen();
    // No pixel is remembered yet, so the first click shows its coordinates.
    xmalt = ymalt = -1;
    return true;
}

namespace {

// The world point of a view pixel, with the plotting layer on the plan.
void weltpunkt(int xm, int ym, double& x, double& y) {
    {
        // The plan's mapping is set up without a drawing surface, since only the scale is needed
        // here. The inner block ends this state before the conversion.
        tzielwahl ohneflaeche(nullptr);
        planzeichnungsinit(false);
    }
    const auto& z = geraetezustand;
    x = pixelzuweltx(xm, z.rollversatz.x, abbildung.einheitenjepixelzoom);
    y = pixelzuwelty(ym, z.rollversatz.y, abbildung.einheitenjepixelzoom);
}

void koordinatenzeigen(double x, double y) {
    ergebnisumgebung->statustext(2, " x = " + zahltext(x, 1, 3) + "  y = " + zahltext(y, 1, 3));
}

// The node nearest to a world point; node 1 when none qualifies.
std::int32_t naechster(double x, double y) {
    // knotenhinzufuegen and knotenentfernen check that the mesh has nodes before they call this,
    // so node 1 exists.
    const std::int32_t k = naechsterknoten(x, y);
    return k > 0 ? k : 1;
}

}  // namespace

// The result tells the caller whether the event was used. Outside picking mode it is false, and
// the move is left to others.
bool tkruvzeit::wmmousemove(int xm, int ym) {
    if (ed().darstellungsmodus != tdarstellung::ganglinienpunkte) {
        return false;
    }
    double x = 0, y = 0;
    weltpunkt(xm, ym, x, y);
    koordinatenzeigen(x, y);
    return true;
}

bool tkruvzeit::wmlwmrbuttondown(bool limaus, int xm, int ym) {
    if (ed().darstellungsmodus != tdarstellung::ganglinienpunkte) {
        return false;
    }
    double x = 0, y = 0;
    weltpunkt(xm, ym, x, y);
    // Skips the display when the click hits the same pixel as the one before.
    if (xm != xmalt || ym != ymalt) {
        koordinatenzeigen(x, y);
        xmalt = xm;
        ymalt = ym;
    }
    if (limaus) {
        knotenhinzufuegen(x, y);
    } else {
        knotenentfernen(x, y);
    }
    // Any click in picking mode makes the values stale, even one that hit a node already listed or
    // removed nothing.
    flag_knoten = 6;
    return true;
}

// Lets the user name the node of one point. Cancelling keeps the old name, and the text is cut to
// the field's own limit of 255.
void tkruvzeit::namendialog(std::int32_t punkt) {
    tdiazuvo& dia = hauptdialog;
    dia.init(geraetezustand.ansichtfenster,
             uebersetzedialog("Bezeichnung des Knotens") + ": " + ganzzahltext(knotennummern[ix(punkt)], 1), 1);
    dia.add(0, 0, uebersetzedialog("Bezeichnung:"), dialogart::text, 1);
    const int feld = dia.addlang(120, 0, pktnamen[ix(punkt)], dialogart::textfeld, 30, 255, 1);
    const int ok = dia.okabbruchzeile(40, 0, "&OK      ", 150, "&Abbruch ");
    if (dia.doit(false) == ok) {
        pktnamen[ix(punkt)] = std::string(utf8anfang(dia.gettxt(feld), 255));
    }
}

void tkruvzeit::knotenhinzufuegen(double x, double y) {
    if (ed().kkn < 1) {
        return;
    }
    if (anzahlknoten >= maxganglinienpunkte) {
        // "Nur " is too short for the part replacement: the pieces are translated apart.
        meldung(uebersetzedialog("Nur ") + ganzzahltext(maxganglinienpunkte, 1) + uebersetzedialog(" Werte zulässig|"));
        return;
    }
    const std::int32_t k = naechster(x, y);
    // Presumes a new slot behind the last one; if the node is already listed, its own slot is used
    // instead. The comparison with anzahlknoten below tells the two cases apart.
    std::int32_t punkt = anzahlknoten + 1;
    for (std::int32_t i = 1; i <= anzahlknoten; ++i) {
        if (knotennummern[ix(i)] == k) {
            punkt = i;
            break;
        }
    }
    if (punkt <= anzahlknoten) {
        meldung("Knoten bereits vorhanden !|");
    } else {
        knotennummern[ix(punkt)] = k;
        anzahlknoten = punkt;
    }
    // This also runs for a node that was already listed, so clicking it again is a way to rename
    // it.
    if (knotenmitnamenkennzeichnen == schalterja) {
        namendialog(punkt);
    }
    auswertungsumgebung->ansichtdirekt([this] {
        planzeichnungsinit(false);
        knotendarstellen();
    });
}

void tkruvzeit::knotenentfernen(double x, double y) {
    if (ed().kkn < 1 || anzahlknoten < 1) {
        return;
    }
    // The point is found by the node nearest to the click. If that node is not in the list,
    // nothing is removed.
    const std::int32_t k = naechster(x, y);
    std::int32_t punkt = 0;
    for (std::int32_t i = anzahlknoten; i >= 1; --i) {
        if (knotennummern[ix(i)] == k) {
            punkt = i;
            break;
        }
    }
    if (punkt == 0) {
        return;
    }
    const std::int32_t letzter = anzahlknoten;
    // Taken before the swap, because afterwards slot punkt belongs to another point, and the label
    // must be drawn with exactly the old text to vanish.
    const std::string bezeichnung = getknotenbezeichnung(punkt);
    // The last point fills the gap, so the order may change: removing 12 from 12, 7, 30 leaves 30,
    // 7. Number and name move together. The value rows do not, which is allowed because the caller
    // marks them stale.
    std::swap(knotennummern[ix(punkt)], knotennummern[ix(letzter)]);
    std::swap(pktnamen[ix(punkt)], pktnamen[ix(letzter)]);
    anzahlknoten = std::max(anzahlknoten - 1, 0);
    // The removed label is drawn once more in not-xor, which takes it away.
    auswertungsumgebung->ansichtdirekt([&] {
        planzeichnungsinit(false);
        ctrmag(plan.schriftgroesseganglinienschnitt);
        setzestift(3);
        zeichenmodus(trastermodus::nichtxor);
        positn(ed().knotenx[ix(k)], ed().knoteny[ix(k)]);
        linefd(0.5);
        tcscenweissdirekt(bezeichnung, false);
        zeichenmodus(trastermodus::kopieren);
        setzestift(1);
    });
    knotennummern[ix(letzter)] = 0;
    pktnamen[ix(letzter)].clear();
}

void tkruvzeit::knotendarstellen() {
    const auto& d = ed();
    const auto& p = plan;
    newpenbreite(stiftbreite());
    ctrmag(p.schriftgroesseganglinienschnitt);
    cspace(p.xp1, p.xp2, p.yp1, p.yp2);
    // One common pen in the old form and while picking; otherwise each label has the pen of its
    // curve, which links plan and diagram.
    const bool einheitlich =
        aw().alteganglinienform == schalterja || d.darstellungsmodus == tdarstellung::ganglinienpunkte;
    for (std::int32_t i = 1; i <= anzahlknoten; ++i) {
        const std::int32_t k = knotennummern[ix(i)];
        // Skips the empty slot of a section flow and numbers that do not exist in the loaded mesh.
        if (!gueltig(k)) {
            continue;
        }
        if (einheitlich) {
            setzestift(3);
        } else {
            const auto& s = aw().ganglinienstifte[ix(i - 1)];
            setzestiftdirekt(s.r, s.g, s.b, s.penwidth);
        }
        positn(d.knotenx[ix(k)], d.knoteny[ix(k)]);
        linefd(0.5);
        tcscenweissdirekt(getknotenbezeichnung(i), false);
    }
    setzestift(1);
    cspace(0, 10, 0, 10);
}

// ---------------------------------------------------------------- choosing and the diagram

bool tkruvzeit::werteauswaehlen(bool mitdia) {
    // With mitdia, stale values are read and then the dialogs follow; without it, the call only
    // makes sure that values are present, reading them if needed, and shows no dialog of its own.
    // The checks before reading are needed only when flag_knoten is 6.
    if (mitdia && flag_knoten == 6) {
        if (knoten_art == 8 && ed().stroemungsdaten && schnittobjekt.anzpotknoten < 2) {
            meldung("Keine Schnittführung festgelegt !|");
            return false;
        }
        if (anzahlknoten < 1) {
            meldung("Keine Ganglinienpunkte definiert !|");
            return false;
        }
        if (!allezeitenlesen()) {
            return false;
        }
    } else if (!mitdia) {
        return flag_knoten != 6 || allezeitenlesen();
    }
    const bool schnitt = knoten_art == 8 && ed().stroemungsdaten;
    tdiazuvo& dia = hauptdialog;
    // The dialog is rebuilt on every pass. Each button except OK and Abbruch changes or exports
    // something and comes back here.
    for (;;) {
        dia.init(geraetezustand.ansichtfenster,
                 uebersetze(getwertstr(), 5, 2) + uebersetzedialog(" an welchen Knoten darstellen ?"), 1);
        const int neu =
            dia.add(0, 0, "Bildkoordinaten neu berechnen", tdiazuvo::setze56(bbildneuberechnen == schalterja), 0);
        if (schnitt) {
            const int ok = dia.okabbruchzeile(40, 0, "OK     ", 150, "&Abbruch ");
            if (dia.doit(false) != ok) {
                return false;
            }
            bbildneuberechnen = dia.getbool56(neu);
            // The section flow always is curve 1, so there is nothing to select.
            aktwertnr = 1;
            return diagrammeinstellen();
        }
        int y = 30;
        const int ok = dia.add(0, y, "&OK      ", dialogart::ok, 0);
        const int abbruch = dia.add(110, y, "&Abbruch ", dialogart::abbruch, 0);
        int alle = -1, nichts = -1, invert = -1;
        int x = 220;
        if (anzahlknoten > 2) {
            alle = dia.add(x, y, "A&lle     ", dialogart::knopf, 0);
            nichts = dia.add(x + 110, y, "Nichts   ", dialogart::knopf, 0);
            invert = dia.add(x + 220, y, "Invert   ", dialogart::knopf, 0);
            x += 330;
        }
        const int lumista = dia.add(x, y, "QOR-LUMISTA  ", dialogart::knopf, 0);
        const int ascii = dia.add(x + 130, y, "ASCII  ", dialogart::knopf, 0);
        y += 40;
        std::array<int, maxganglinienpunkte + 1> kaestchen{};
        int spalte = 0, zeile = y;
        for (std::int32_t i = 1; i <= anzahlknoten; ++i) {
            kaestchen[ix(i)] =
                dia.add(spalte, zeile, getknotenbezeichnung(i), tdiazuvo::setze56(darstellen[ix(i)] == schalterja), 1);
            spalte += 110;
            // Nine boxes fit in a row, at 0, 110 and so on up to 880; the tenth starts the next
            // row.
            if (spalte > 880) {
                spalte = 0;
                zeile += 24;
            }
        }
        const int knopf = dia.doit(false);
        if (knopf == abbruch || (knopf != ok && knopf != alle && knopf != nichts && knopf != invert &&
                                 knopf != lumista && knopf != ascii)) {
            return false;
        }
        // The ticks are taken over before a button acts, so inverting and the exports work on what
        // the user sees.
        bbildneuberechnen = dia.getbool56(neu);
        for (std::int32_t i = 1; i <= anzahlknoten; ++i) {
            darstellen[ix(i)] = dia.getbool56(kaestchen[ix(i)]);
        }
        const std::int32_t gezeigt = getanzdarstellen();
        // 0 stands for several curves. If exactly one box is ticked, its number is taken, which
        // turns on the functions for a single point in the next dialog.
        aktwertnr = 0;
        if (gezeigt == 1) {
            for (std::int32_t i = 1; i <= anzahlknoten; ++i) {
                if (darstellen[ix(i)] == 5) {
                    aktwertnr = i;
                }
            }
        }
        if (knopf == alle || knopf == nichts || knopf == invert) {
            for (std::int32_t i = 1; i <= anzahlknoten; ++i) {
                auto& s = darstellen[ix(i)];
                // Only the switches change; the next pass shows them and works out aktwertnr
                // again.
                s = knopf == alle ? schalterja : knopf == nichts ? schalternein : schalter(s != schalterja);
            }
            continue;
        }
        if (knopf == ascii) {
            (void)asciitabelleschreiben();
            continue;
        }
        if (knopf == lumista) {
            zeitgraphdatensatzschreiben();
            continue;
        }
        // OK with nothing ticked reopens the dialog, as there would be no curve to show.
        if (gezeigt == 0) {
            continue;
        }
        return diagrammeinstellen();
    }
}

bool tkruvzeit::diagrammeinstellen() {
    const tdiagrammfensterfelder::ttexte fenstertexte{"minimale Zeit", "maximale Zeit", "minimale Zustandsgröße",
                                                      "maximale Zustandsgröße"};
    auto& a = aw();
    // Must come before the members are copied below, so that the dialog opens with the window
    // computed for the current curves.
    if (bbildneuberechnen == schalterja) {
        bild_ko_knot();
    }
    const bool schnitt = knoten_art == 8 && ed().stroemungsdaten;
    const std::int32_t punkt = aktwertnr > 0 ? aktwertnr : 1;
    // The pen dialog writes its result into the settings directly, unlike the other entries, which
    // are held in locals until OK. These copies let Abbruch undo it.
    const auto altstifte = a.ganglinienstifte;
    const auto altstriche = a.ganglinienstrich;
    double x1 = minzeit, x2 = maxzeit, y1 = minwert, y2 = maxwert, yn = ynull;
    std::int32_t alt = a.alteganglinienform, gitter = mitgitternetz, hoehe = mitortshoehedespunktes,
                 nummern = mitnummern, stuetz = mitstuetzlinien, verwenden = ynullverwenden;
    tdiazuvo& dia = hauptdialog;
    for (;;) {
        dia.init(geraetezustand.ansichtfenster, "Einstellen", 0);
        dia.add(0, 0, "Aktuelle Diagrammwerte für", dialogart::text, 0);
        const std::int32_t gezeigt = getanzdarstellen();
        std::string text = uebersetze(getwertstr(), 5, 2);
        if (!schnitt) {
            if (aktwertnr > 0 || gezeigt == 1) {
                text += uebersetzedialog(" am Knoten ") + getknotenbezeichnung(punkt);
            } else if (gezeigt == anzahlknoten) {
                text += uebersetzedialog(" an allen Knoten");
            } else {
                text += uebersetzedialog(" an ausgewählten Knoten");
            }
        }
        dia.add(0, 20, text, dialogart::text, 1);
        int y = 70;
        const trahmenmarke koordinaten = dia.umrahmungab();
        tdiagrammfensterfelder fenster;
        y = fenster.zeigen(dia, 16, y, fenstertexte, x1, x2, y1, y2);
        y += 34;
        dia.addumrahmung(koordinaten, "Koordinaten", 0);
        y += 10;
        const int altform = dia.add(0, y, "Alte Darstellungsform", tdiazuvo::setze56(alt == schalterja), 0);
        const int stifte = dia.add(220, y, "Stifte und Strichelung", dialogart::knopf, 0);
        // Individual pens matter only in the new form, and the numbers at all points only in the
        // old one, just as paintzeitwerte draws them; the two items are therefore tied to this box
        // in opposite ways.
        dia.setzeswapaktiv(stifte, altform, alt != 5);
        y += 26;
        const int fhoehe =
            dia.add(0, y, "Ortshöhe des jeweiligen Punktes eintragen", tdiazuvo::setze56(hoehe == schalterja), 0);
        y += 26;
        const int fgitter = dia.add(0, y, "&mit Gitternetz", tdiazuvo::setze56(gitter == schalterja), 0);
        y += 26;
        const int fnummern =
            dia.add(0, y, "&Knotennummern an allen Aufpunkten ", tdiazuvo::setze56(nummern == schalterja), 0);
        dia.setzeswapaktiv(fnummern, altform, alt == 5);
        y += 26;
        const int fstuetz = dia.add(0, y, "&mit Stützlinien ", tdiazuvo::setze56(stuetz == schalterja), 0);
        y += 26;
        const int ytext = dia.add(16, y, "y(0) =", dialogart::text, 0);
        const int fynull = dia.add(120, y, zahltext(yn, 7, 3), dialogart::zahlfeld, 1);
        const int fverwenden = dia.add(250, y, "&verwenden", tdiazuvo::setze56(verwenden == schalterja), 0);
        dia.setzeswapaktiv(ytext, fstuetz, stuetz == 5);
        dia.setzeswapaktiv(fverwenden, fstuetz, stuetz == 5);
        dia.setzeswapaktiv(fynull, fverwenden, verwenden == 5);
        y += 40;
        const int ok = dia.add(0, y, "&OK         ", dialogart::ok, 0);
        const int abbruch = dia.add(130, y, "&Abbruch    ", dialogart::abbruch, 0);
        const bool einer = aktwertnr != 0 || gezeigt == 1;
        // Buttons that are not added keep -1 and are meant to match no pressed item.
        int asciidatum = -1, lumista = -1, korrelation = -1, differenz = -1, integral = -1;
        y += 36;
        if (einer && !schnitt) {
            asciidatum = dia.add(0, y, "A&SCII-Datei", dialogart::knopf, 0);
            lumista = dia.add(130, y, "QOR-LUMISTA  ", dialogart::knopf, 0);
            if (anzahlknoten >= 2) {
                korrelation = dia.add(260, y, "&Korrelation", dialogart::knopf, 0);
                differenz = dia.add(390, y, "&Differenz", dialogart::knopf, 0);
            }
        }
        if (schnitt) {
            integral = dia.add(0, y, "&Integral   ", dialogart::knopf, 0);
        }
        const int knopf = dia.doit(false);
        const bool bekannt = knopf == ok || knopf == stifte || knopf == asciidatum || knopf == lumista ||
                             knopf == korrelation || knopf == differenz || knopf == integral;
        if (knopf == abbruch || !bekannt) {
            a.ganglinienstifte = altstifte;
            a.ganglinienstrich = altstriche;
            return false;
        }
        alt = dia.getbool56(altform);
        // Read for each known button, not only OK, so that typed values survive a trip to the pens
        // or an export and reappear when the dialog is rebuilt.
        fenster.lesen(dia, x1, x2, y1, y2);
        gitter = dia.getbool56(fgitter);
        hoehe = dia.getbool56(fhoehe);
        const std::int32_t neustuetz = dia.getbool56(fstuetz);
        // Without support lines the entries for y(0) are ignored, and the old values stay.
        if (neustuetz == schalterja) {
            dia.getdoub(fynull, yn);
            verwenden = dia.getbool56(fverwenden);
        }
        if (alt == 5) {
            nummern = dia.getbool56(fnummern);
        }
        if (knopf != ok) {
            stuetz = neustuetz;
            if (knopf == stifte) {
                stiftestrichel();
            } else if (knopf == lumista) {
                zeitgraphganglinieschreiben(punkt);
            } else {
                const auto aktion = knopf == asciidatum    ? tganglinienaktion::asciimitdatum
                                    : knopf == korrelation ? tganglinienaktion::korrelation
                                    : knopf == differenz   ? tganglinienaktion::differenz
                                                           : tganglinienaktion::integral;
                // With just one point in the list the action is for point 1; otherwise it is for
                // aktwertnr, where 0 means all shown curves.
                const std::int32_t fuer = anzahlknoten == 1 ? 1 : aktwertnr;
                // The analysis code gets the action first; the environment is asked only when that
                // declines it.
                if (!ganglinienanalyse(aktion, fuer)) {
                    auswertungsumgebung->ganglinienaktion(aktion, fuer);
                }
            }
            continue;
        }
        a.alteganglinienform = alt;
        minzeit = x1;
        maxzeit = x2;
        minwert = y1;
        maxwert = y2;
        mitgitternetz = gitter;
        mitortshoehedespunktes = hoehe;
        mitnummern = nummern;
        ynull = yn;
        ynullverwenden = verwenden;
        // Compared before mitstuetzlinien is overwritten. ynull and its switch are already stored
        // at this point, because bild_ko_knot reads them.
        const bool geaendert = neustuetz != mitstuetzlinien;
        mitstuetzlinien = neustuetz;
        if (bbildneuberechnen == schalterja && geaendert) {
            // Switching the support lines can change the value range, so the window is computed
            // afresh and replaces the one typed in.
            bild_ko_knot();
        }
        ergebnisumgebung->auswertunggeaendert();
        return true;
    }
}

// The short form of the settings: window, grid, numbers and support lines. It writes straight to
// the members, but only after OK, and does not compute the window again, so the typed values
// stand.
bool tkruvzeit::change_xy_zeit() {
    tdiazuvo& dia = hauptdialog;
    dia.init(geraetezustand.ansichtfenster, "Bildkoordinaten", 0);
    int y = 0;
    // "minimale  Zeit" with two blanks: the translation tables hold it so.
    const tdiagrammfensterfelder::ttexte texte{"minimale  Zeit", "maximale Zeit", "minimale Zustandsgröße",
                                               "maximale Zustandsgröße"};
    tdiagrammfensterfelder fenster;
    y = fenster.zeigen(dia, 0, y, texte, minzeit, maxzeit, minwert, maxwert);
    y += 36;
    const int fgitter = dia.add(0, y, "&mit Gitternetz", tdiazuvo::setze56(mitgitternetz == schalterja), 0);
    y += 26;
    const int fnummern =
        dia.add(0, y, "&Knotennummern an allen Aufpunkten ", tdiazuvo::setze56(mitnummern == schalterja), 0);
    y += 26;
    const int fstuetz = dia.add(0, y, "&mit Stützlinien ", tdiazuvo::setze56(mitstuetzlinien == schalterja), 0);
    y += 26;
    const int ytext = dia.add(16, y, "y(0) =", dialogart::text, 0);
    const int fynull = dia.add(120, y, zahltext(ynull, 7, 3), dialogart::zahlfeld, 1);
    const int fverwenden = dia.add(250, y, "&verwenden", tdiazuvo::setze56(ynullverwenden == schalterja), 0);
    dia.setzeswapaktiv(ytext, fstuetz, mitstuetzlinien == schalterja);
    dia.setzeswapaktiv(fverwenden, fstuetz, mitstuetzlinien == schalterja);
    dia.setzeswapaktiv(fynull, fverwenden, ynullverwenden == schalterja);
    y += 40;
    const int ok = dia.okabbruchzeile(y, 0, "&OK       ", 150, "&Abbruch  ");
    if (dia.doit(false) != ok) {
        return false;
    }
    fenster.lesen(dia, minzeit, maxzeit, minwert, maxwert);
    mitgitternetz = dia.getbool56(fgitter);
    mitnummern = dia.getbool56(fnummern);
    mitstuetzlinien = dia.getbool56(fstuetz);
    // y(0) and its switch are taken only together with the support lines.
    if (mitstuetzlinien == schalterja) {
        dia.getdoub(fynull, ynull);
        ynullverwenden = dia.getbool56(fverwenden);
    }
    ergebnisumgebung->auswertunggeaendert();
    return true;
}

// Computes the diagram window from the ticked curves. It does nothing before values have been read
// and a curve chosen.
void tkruvzeit::bild_ko_knot() {
    const auto& d = ed();
    if (aktwertnr < 0 || anzahlzeiten < 1 || anzahlknoten < 1) {
        return;
    }
    const std::int32_t von = aktwertnr == 0 ? 1 : std::min(aktwertnr, maxganglinienpunkte);
    const std::int32_t bis = aktwertnr == 0 ? anzahlknoten : von;
    // Limits the columns to those rzeit really holds; the loops over the values also check each
    // row's own length.
    const auto n = std::min<std::size_t>(ix(anzahlzeiten), rzeit.size() - 1);
    double x1 = 0, x2 = rzeit[n];
    // The range must start from a value that is shown. Starting at 0 would pull curves between 100
    // and 101 flat, so the first value of the first ticked point is used.
    double y1 = werte[ix(von)].size() > 1 ? werte[ix(von)][1] : 0.0;
    for (std::int32_t i = von; i <= bis; ++i) {
        if (darstellen[ix(i)] == 5 && werte[ix(i)].size() > 1) {
            y1 = werte[ix(i)][1];
            break;
        }
    }
    double y2 = y1;
    for (std::int32_t i = von; i <= bis; ++i) {
        if (darstellen[ix(i)] != 5) {
            continue;
        }
        const auto& w = werte[ix(i)];
        for (std::size_t k = 1; k <= n && k < w.size(); ++k) {
            y1 = std::min(y1, w[k]);
            y2 = std::max(y2, w[k]);
        }
        const std::int32_t kn = knotennummern[ix(i)];
        // The elevation is drawn as a line of its own, so it has to lie inside the window.
        if (mitortshoehedespunktes == 5 && gueltig(kn)) {
            y1 = std::min(y1, d.knoteny[ix(kn)]);
            y2 = std::max(y2, d.knoteny[ix(kn)]);
        }
    }
    if (mitstuetzlinien == schalterja && ynullverwenden == schalterja) {
        y1 = std::min(y1, ynull);
        y2 = std::max(y2, ynull);
    }
    // Here the environment can widen the range by other objects of the drawing, which is why the
    // margins are added only afterwards.
    auswertungsumgebung->zeitzeichnungausdehnung(x1, x2, y1, y2);
    const double dx = x2 - x1, dy = y2 - y1;
    minzeit = x1;
    // 5 percent of margin, except on the left where the curves begin: times 0 to 1000 give 0 to
    // 1050, and values 10 to 20 give 9.5 to 20.5.
    maxzeit = x2 + 0.05 * dx;
    minwert = y1 - 0.05 * dy;
    maxwert = y2 + 0.05 * dy;
    // A range of zero width cannot be mapped, and paintzeitwerte would draw nothing. A constant
    // value of 5 thus gets the window 4.85 to 5.15.
    if (dx == 0) {
        minzeit -= 0.1;
        maxzeit += 0.1;
    }
    if (dy == 0) {
        minwert -= 0.15;
        maxwert += 0.15;
    }
}

void tkruvzeit::datumsachsezeichnen() {
    const auto& z = zeitanzeige;
    const rdatumsformat f = datumsformatsetzen(z.startjahr, true);
    datumsachse(uebersetzegraphik("Zeit") + " [" + zeiteinheitstr() + "]", f, z.startjahr, z.startmonat, z.starttag,
                tageprozeiteinheit(z.zeitdimension));
    yachse(false, 0, uebersetze(getwertstr(), 5, 1), 0, false);
}

double monatsschritt(double breite) {
    // Rounding and adding 1 makes the step wider than the label. The result is then raised to a
    // half or full year where it is near: a width of 2.3 gives 3, 3.2 gives 4 and so 6, and 6.4
    // gives 7 and so 12. Above 12 the step stays as it is.
    double schritt = std::nearbyint(breite) + 1;
    if (schritt == 4 || schritt == 5) {
        schritt = 6;
    } else if (schritt >= 7 && schritt <= 11) {
        schritt = 12;
    }
    // A negative, infinite or NaN width gives 1, so the loop in monatsachsezeichnen always moves
    // forward.
    return schritt >= 1 && std::isfinite(schritt) ? schritt : 1;
}

void tkruvzeit::monatsachsezeichnen() {
    const auto& g = abbildung;
    // The label of month 1 is measured as a sample; its width in months decides how many months
    // lie between two labels.
    const double schritt = monatsschritt(textbreite(zeitmonatstr(1.0)));
    if (mitgitternetz == schalterja) {
        ygitter();
    }
    // Height of one text line in units of the y axis, used as the length of the tick marks.
    const double hoehe = textzustand.zeilenhoehe / g.massstaby;
    // The window is at most some thousands of months wide for any sensible file.
    const double anzahl = (maxzeit - minzeit) / schritt;
    // Bounds the number of labels; a NaN count fails the comparison as well and draws none.
    if (anzahl >= 0 && anzahl < 100000) {
        for (double t = minzeit; t <= maxzeit; t += schritt) {
            // With the grid on, the line spans the whole diagram; otherwise it is a tick one text
            // line high.
            if (mitgitternetz == schalterja) {
                positn(t, maxwert);
                join(t, minwert);
            } else {
                positn(t, minwert + hoehe);
                join(t, minwert);
            }
            positn(t, minwert);
            linefd(1.5);
            tcscendirekt(zeitmonatstr(t));
        }
    }
    yachse(false, 0, uebersetze(getwertstr(), 5, 1), 0, false);
}

void tkruvzeit::paintzeitwerte() {
    const auto& p = plan;
    const auto& d = ed();
    // Nothing to draw before values have been read and a curve chosen.
    if (anzahlzeiten < 1 || aktwertnr < 0) {
        return;
    }
    planzeichnungsinit(true);
    pspace(p.xp1, p.xp2, p.yp1, p.yp2);
    // Without a width or a height there is no scale to map with.
    if (maxzeit == minzeit || maxwert == minwert) {
        return;
    }
    map(minzeit, maxzeit, minwert, maxwert);
    setzestift(1);
    ctrmag(p.schriftgroesseachsen);
    const auto& z = zeitanzeige;
    if (z.monatsbeginn == 0) {
        if (mitgitternetz == schalterja) {
            gitter();
        }
        // The date axis needs all three: the grid, times shown as dates, and days as the time
        // unit. Otherwise the plain labelled axes are drawn.
        if (mitgitternetz == schalterja && z.zeitalsdatum == schalterja && z.zeitdimension == 4) {
            datumsachsezeichnen();
        } else {
            achsenmittitel(uebersetzegraphik("Zeit") + " [" + zeiteinheitstr() + "]", uebersetze(getwertstr(), 5, 1));
        }
    } else {
        monatsachsezeichnen();
    }
    ctrmag(p.schriftgroesseganglinienschnitt);
    const bool alt = aw().alteganglinienform == schalterja;
    const std::int32_t von = aktwertnr == 0 ? 1 : std::min(aktwertnr, maxganglinienpunkte);
    const std::int32_t bis = aktwertnr == 0 ? anzahlknoten : von;
    const auto n = std::min<std::size_t>(ix(anzahlzeiten), rzeit.size() - 1);
    for (std::int32_t i = von; i <= bis; ++i) {
        const auto& w = werte[ix(i)];
        // The loops below reach index n without a check of their own, so a shorter row is skipped
        // as a whole.
        if (darstellen[ix(i)] != 5 || w.size() <= n) {
            continue;
        }
        if (mitstuetzlinien == schalterja) {
            // The support lines end at y(0) if it is in use, else at 0.
            const double basis = ynullverwenden == schalterja ? ynull : 0.0;
            for (std::size_t k = 1; k <= n; ++k) {
                positn(rzeit[k], w[k]);
                join(rzeit[k], basis);
            }
        }
        // The old form has one pen for all curves and tells them apart by labels. The new one uses
        // each point's own pen and dashes, found at i - 1.
        if (alt) {
            setzestift(3);
        } else {
            const auto& s = aw().ganglinienstifte[ix(i - 1)];
            const auto& st = aw().ganglinienstrich[ix(i - 1)];
            setzestiftdirekt(s.r, s.g, s.b, s.penwidth);
            setstrichelung(st.artstrichel, st.laengestrichel);
        }
        positn(rzeit[1], w[1]);
        for (std::size_t k = 2; k <= n; ++k) {
            join(rzeit[k], w[k]);
        }
        const std::string bezeichnung = getknotenbezeichnung(i);
        if (alt && mitnummern == schalterja) {
            for (std::size_t k = 1; k <= n; ++k) {
                positn(rzeit[k], w[k]);
                linefd(0.5);
                tcscendirekt(bezeichnung);
            }
        }
        if (alt) {
            // The pen returns to the curve's last point, where the label goes.
            positn(rzeit[n], w[n]);
            linefd(0.5);
            gspace(1);
            typecsweissdirekt(bezeichnung, false);
        }
        const std::int32_t k = knotennummern[ix(i)];
        if (mitortshoehedespunktes == 5 && gueltig(k)) {
            const double yk = d.knoteny[ix(k)];
            // The elevation line is dashed, and solid lines are set again straight after it. A
            // section flow without a node fails the validity check and has no such line.
            setstrichelung(1, 5.0);
            positn(rzeit[1], yk);
            join(rzeit[n], yk);
            setstrichelung(0, 2.0);
            positn(minzeit, yk);
            linefd(-0.5);
            gspaceprop("w", 1.0);
            typecsdirekt("y = " + zahltext(yk, 1, 2));
        }
    }
    // Leaves solid lines and pen 1 for whatever is drawn next; the last curve may have been
    // dashed.
    setstrichelung(0, 2.0);
    setzestift(1);
}

// Hands out pointers to the window's own members, so the caller changes the diagram directly. The
// mapping is set up as for painting but without a surface, which allows pixels to be converted. It
// is false in any other view, and f then stays untouched.
bool ganglinienmausradfenster(rfensterbezug& f) {
    auto& g = ganglinienobjekt;
    if (ed().darstellungsmodus != tdarstellung::ganglinien) {
        return false;
    }
    f = {&g.minzeit, &g.maxzeit, &g.minwert, &g.maxwert};
    tzielwahl ohneflaeche(nullptr);
    planzeichnungsinit(true);
    const auto& p = plan;
    pspace(p.xp1, p.xp2, p.yp1, p.yp2);
    map(g.minzeit, g.maxzeit, g.minwert, g.maxwert);
    return true;
}

// ---------------------------------------------------------------- pens

std::string stiftdateitext(const tganglinienstiftfeld& stifte, const tganglinienstrichfeld& striche) {
    // Writes the second version of the format: identification, number of pens, then two lines per
    // pen, the first with colour and width, the second with dash kind and length.
    // stiftdateiauslesen expects exactly this order.
    tzeilenschreiber f;
    f.zeile(ganglinienobjekt.stifkennung2);
    f.ganz(maxganglinien);
    for (std::size_t i = 0; i < stifte.size(); ++i) {
        const auto& s = stifte[i];
        f.zeile(ganzzahltext(s.r, 1) + " " + ganzzahltext(s.g, 1) + " " + ganzzahltext(s.b, 1) + " " +
                standardrealtext(static_cast<double>(s.penwidth)));
        f.zeile(ganzzahltext(striche[i].artstrichel, 1) + " " + standardrealtext(striche[i].laengestrichel));
    }
    return f.nehmen();
}

bool stiftdateiauslesen(std::string_view text, tganglinienstiftfeld& stifte, tganglinienstrichfeld& striche) {
    tzeilenleser f(text);
    std::string_view z;
    if (!f.zeile(z)) {
        return false;
    }
    const auto& g = ganglinienobjekt;
    int version = 0;
    // The first version has no pen widths; when it is read, the present widths are kept.
    if (z == g.stifkennung1) {
        version = 1;
    } else if (z == g.stifkennung2) {
        version = 2;
    } else {
        return false;
    }
    std::int32_t n = 0;
    // The arrays hold 40 pens: a larger count is no file of ours.
    if (!f.ganz(n) || n > maxganglinien) {
        return false;
    }
    // Reading goes into copies, which are handed over only at the very end, so a file that breaks
    // off at pen 30 changes none of the pens.
    tganglinienstiftfeld neuestifte = stifte;
    tganglinienstrichfeld neuestriche = striche;
    // A file with fewer than 40 pens sets the first ones and leaves the rest; a negative count is
    // treated as 0.
    for (std::size_t i = 0; i < static_cast<std::size_t>(std::max(n, 0)); ++i) {
        if (!f.zeile(z)) {
            return false;
        }
        const auto w = woerter(z);
        std::array<std::int32_t, 3> rgb{};
        if (w.size() < 3 || !ganzfeld(w[0], rgb[0]) || !ganzfeld(w[1], rgb[1]) || !ganzfeld(w[2], rgb[2])) {
            return false;
        }
        auto& s = neuestifte[i];
        // Only the low byte is kept: 255 stays 255, while 300 becomes 44.
        s.r = static_cast<std::uint8_t>(rgb[0] & 0xFF);
        s.g = static_cast<std::uint8_t>(rgb[1] & 0xFF);
        s.b = static_cast<std::uint8_t>(rgb[2] & 0xFF);
        if (version == 2) {
            double b = 0;
            if (w.size() < 4 || !realfeld(w[3], b)) {
                return false;
            }
            s.penwidth = static_cast<float>(b);
        }
        if (!f.zeile(z)) {
            return false;
        }
        const auto u = woerter(z);
        auto& st = neuestriche[i];
        if (u.size() < 2 || !ganzfeld(u[0], st.artstrichel) || !realfeld(u[1], st.laengestrichel)) {
            return false;
        }
    }
    stifte = neuestifte;
    striche = neuestriche;
    return true;
}

void stiftdateilesen(tganglinienstiftfeld& stifte, tganglinienstrichfeld& striche) {
    auto& g = ganglinienobjekt;
    if (!oeffnendialog(g.stifpfad, g.stifname)) {
        return;
    }
    tbufstream s;
    std::string text;
    if (dateioeffnen(s, g.stifname)) {
        const std::int64_t groesse = s.groesse();
        if (groesse > 0) {
            // At most 1 MiB is read, and the buffer is then cut to the bytes that really came; a
            // negative result of the read counts as none.
            text.resize(static_cast<std::size_t>(std::min(groesse, stiftdateimaximum)));
            text.resize(static_cast<std::size_t>(std::max(0, s.read(text.data(), static_cast<std::int32_t>(text.size())))));
        }
        s.schliessen();
    }
    if (!stiftdateiauslesen(text, stifte, striche)) {
        meldung("Datei ungeeignet!|", "OK      |");
    }
}

void stiftdateischreiben(const tganglinienstiftfeld& stifte, const tganglinienstrichfeld& striche) {
    auto& g = ganglinienobjekt;
    if (!speicherdialog(g.stifpfad, g.stifname)) {
        return;
    }
    const std::string text = stiftdateitext(stifte, striche);
    tneuedatei f(g.stifname);
    if (!f.anlegen()) {
        meldung("Datei " + alsname(g.stifname) + "|kann nicht geöffnet werden !|" + schreibfehlerzeile(g.stifname), "OK      |");
        return;
    }
    // The chosen file is replaced only after the new text has been written and closed.
    if (!f.schreiben(text.data(), text.size()) || !f.abschliessen() || !f.ersetzen()) {
        meldung(
            "Datei " + alsname(g.stifname) + "|konnte nicht vollständig geschrieben werden !|" + schreibfehlerzeile(g.stifname),
            "OK      |");
    }
}

void tkruvzeit::stiftestrichel() {
    auto& a = aw();
    // The dialog edits copies. Loading a pen file changes only these, so Abbruch discards a loaded
    // file too, and only "fertig" hands them to the settings.
    tganglinienstiftfeld stifte = a.ganglinienstifte;
    tganglinienstrichfeld striche = a.ganglinienstrich;
    tdiazuvo& dia = hauptdialog;
    for (;;) {
        dia.init(geraetezustand.ansichtfenster, "Stifte + Strichelung: " + getwertstr(), 0);
        // Each row holds two points, i and i + 20, five items each: the
        // colour field, the button with the point's label, width, dash kind
        // and dash length. The columns follow their widest item once the
        // texts are measured; the headings, wider than some columns, stand
        // in two rows so that neighbours never meet.
        const int ersteskopf = dia.getanza() + 1;
        for (int x : {0, 500}) {
            dia.add(x, -28, "Farbe", dialogart::text, 0);
            dia.add(x + 224, 0, "Breite", dialogart::text, 0);
            dia.add(x + 272, -28, "Art der Strichelung", dialogart::text, 0);
            dia.add(x + 424, 0, "Strichellänge", dialogart::text, 0);
        }
        struct rzeile {
            int farbe = 0, breite = 0, art = 0, laenge = 0;
            std::string bezeichnung;
        };
        std::array<rzeile, maxganglinien> zeilen;
        int unten = 0;
        const int erstes = dia.getanza() + 1;
        // The buttons are added as shown: a point's name stays as typed.
        const std::string knoten = leerzeichenweg(uebersetzedialog(" Knoten ")) + " ";
        for (std::int32_t r = 1; r <= maxganglinien / 2; ++r) {
            for (const std::int32_t i : {r, r + maxganglinien / 2}) {
                const auto j = ix(i - 1);
                const int x = i <= maxganglinien / 2 ? 0 : 500;
                const int y = 30 + 28 * (r - 1);
                unten = std::max(unten, y);
                // A slot without a node shows "----" and its fields are switched off, though its
                // pen is still kept and saved to the file.
                const std::int32_t k = knotennummern[ix(i)];
                const std::string b = utf8feld(k < 1                                      ? "----"
                                               : knotenmitnamenkennzeichnen == schalterja ? pktnamen[ix(i)]
                                                                                          : knoten + ganzzahltext(k, 1),
                                               20);
                auto& z = zeilen[j];
                z.bezeichnung = b;
                const auto& s = stifte[j];
                z.farbe = dia.addfarbbutton(x, y - 8, b, dialogart::knopf, "DDD", s.r, s.g, s.b, 1);
                z.breite =
                    dia.add(x + 224, y, zahltext(static_cast<double>(s.penwidth), 1, 2), dialogart::zahlfeld, 1);
                // The list counts from 1 and the dash kinds from 0, so kind 2 selects entry 3. The
                // clamp keeps the selection valid, since a pen file may hold any number; 7 shows
                // as kind 3.
                z.art = dia.addcombo(x + 272, y, "durchgezogen|gestrichelt|strichpunktiert|punktiert|", 136, 150,
                                     std::clamp(striche[j].artstrichel, 0, 3) + 1, 0);
                z.laenge = dia.add(x + 424, y, zahltext(striche[j].laengestrichel, 4, 1), dialogart::zahlfeld, 1);
                for (int n : {z.farbe, z.breite, z.art, z.laenge}) {
                    dia.setzeaktiv(n, k > 0);
                }
            }
        }
        // Names the heading of each of the 10 columns, 0 for none. The button column of each half
        // has no heading: if the first heading is item 1, the list is 1, 0, 2, 3, 4, 5, 0, 6, 7,
        // 8. The order in which the headings are added above must match.
        std::vector<int> koepfe(10, 0);
        for (int c = 0; c < 2; ++c) {
            koepfe[static_cast<size_t>(5 * c)] = ersteskopf + 4 * c;
            for (int h = 1; h < 4; ++h) {
                koepfe[static_cast<size_t>(5 * c + h + 1)] = ersteskopf + 4 * c + h;
            }
        }
        dia.defspalten(erstes, dia.getanza(), 10, 4, koepfe);
        const int y = unten + 30;
        const int fertig = dia.add(0, y, "fertig       ", dialogart::ok, 0);
        const int abbruch = dia.add(150, y, "Abbruch      ", dialogart::abbruch, 0);
        const int laden = dia.add(300, y, "laden        ", dialogart::knopf, 0);
        const int speichern = dia.add(450, y, "speichern    ", dialogart::knopf, 0);
        const int knopf = dia.doit(false);
        if (knopf == abbruch || knopf < 1) {
            return;
        }
        // The fields are read before a button acts, so saving writes what is shown and loading
        // replaces it.
        for (std::size_t j = 0; j < zeilen.size(); ++j) {
            const auto& z = zeilen[j];
            // Rows that are switched off keep their pen as it was.
            if (!dia.nristaktiv(z.breite)) {
                continue;
            }
            dia.getsing(z.breite, stifte[j].penwidth);
            const int wahl = dia.getcombo(z.art);
            // Without a selection the previous dash kind stays.
            if (wahl >= 1) {
                striche[j].artstrichel = wahl - 1;
            }
            dia.getdoub(z.laenge, striche[j].laengestrichel);
        }
        if (knopf == fertig) {
            // The settings are final here only for this dialog: diagrammeinstellen still restores
            // its own copies if it is cancelled.
            a.ganglinienstifte = stifte;
            a.ganglinienstrich = striche;
            return;
        }
        if (knopf == laden) {
            stiftdateilesen(stifte, striche);
        } else if (knopf == speichern) {
            stiftdateischreiben(stifte, striche);
        } else {
            // Any other button is the colour button of a row, found by its item. The colour
            // changes in the copy, and the next pass shows it.
            for (std::size_t j = 0; j < zeilen.size(); ++j) {
                if (knopf == zeilen[j].farbe) {
                    auto& s = stifte[j];
                    // The colour dialog puts "Farbe: " before the name itself.
                    (void)farbdialogname(s.r, s.g, s.b, leerzeichenweg(zeilen[j].bezeichnung), false);
                }
            }
        }
    }
}
