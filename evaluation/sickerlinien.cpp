/*
 * Finds the lines on which the potential equals the height of the point, for a series of times,
 * and draws them in the plan. sickerliniendialog checks or asks for the time step and calls
 * sickerlinienberechnen, which samples the stored results and writes the pieces of each sample to
 * a scratch file. sickerlinienzeichnen reads that file back through sickerliniendateilesen and
 * keeps the parsed picture until the file's name, age or size changes. The object sickerlinien
 * carries file name, running time and picture between these calls. A finished calculation is
 * closed by the line "ende", and a failed one deletes its file.
 */
#include "evaluation/sickerlinien.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/bufstream.h"
#include "base/dateien.h"
#include "base/dialogs/diazuvo.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/zahltext.h"
#include "base/zuletzt.h"
#include "evaluation/auswertungseinstellungen.h"
#include "evaluation/kantenweg.h"
#include "graphics/plot.h"
#include "graphics/text.h"
#include "platform/dateisystem.h"
#include "platform/plattform.h"
#include "results/einheitentexte.h"
#include "results/ergebnisdatei.h"
#include "results/ergebnisdaten.h"
#include "results/plan.h"
#include "results/zeitschritte.h"

rsickerlinien sickerlinien;

namespace {

auto& aw() { return auswertungseinstellungen; }

void fehler(std::string_view text) { (void)ergebnisumgebung->meldung("Fehler", text, "OK      |"); }

// Walks the edges A->B, B->C, C->A of one element for the node potentials
// potential[1..N]; schreiben gets each piece.
template <class F>
void elementschnitte(const double* potential, std::int32_t e, F&& schreiben) {
    const auto& d = ergebnisdaten;
    const auto i = static_cast<std::size_t>(e);
    const std::size_t k[3] = {static_cast<std::size_t>(d.elementknoten[3 * i - 2]),
                              static_cast<std::size_t>(d.elementknoten[3 * i - 1]),
                              static_cast<std::size_t>(d.elementknoten[3 * i])};
    double h[3];
    for (int j = 0; j < 3; ++j) {
        // The head at a node is its potential minus its height; the line runs where it is 0.
        h[j] = potential[k[j]] - d.knoteny[k[j]];
    }
    // With all three heads strictly on one side no product is 0 or negative, and the element holds
    // no piece. Heads that are no numbers end here as well, because their comparisons are false.
    if (!(h[0] * h[1] <= 0 || h[1] * h[2] <= 0 || h[2] * h[0] <= 0)) {
        return;
    }
    // One node at head 0 between two of opposite sign: the line runs from
    // the node to the crossing on the opposite edge. The walk would take
    // the node twice when it starts the second edge and lose the piece.
    for (int j = 0; j < 3; ++j) {
        const int b = (j + 1) % 3, c = (j + 2) % 3;
        if (h[j] == 0 && h[b] * h[c] < 0) {
            // The signs differ, so the divisor is not 0. With heads -1 at b and 3 at c, f is -0.25
            // and the point lies a quarter of the way from b to c.
            const double f = h[b] / (h[c] - h[b]);
            const std::size_t kb = k[b], kc = k[c];
            schreiben(rsickerlinienstueck{d.knotenx[k[j]], d.knoteny[k[j]],
                                          d.knotenx[kb] - (d.knotenx[kc] - d.knotenx[kb]) * f,
                                          d.knoteny[kb] - (d.knoteny[kc] - d.knoteny[kb]) * f});
            return;
        }
    }
    int zahl = 0;
    double px[2] = {0, 0}, py[2] = {0, 0};
    for (int j = 0; j < 3; ++j) {
        const std::size_t a = k[j], b = k[(j + 1) % 3];
        const double h1 = h[j], h2 = h[(j + 1) % 3];
        const double x1 = d.knotenx[a], y1 = d.knoteny[a], x2 = d.knotenx[b], y2 = d.knoteny[b];
        // An edge that lies on the line is a piece by itself. Taking it out here also keeps the
        // division below from being 0 / 0.
        if (h1 == 0 && h2 == 0) {
            schreiben(rsickerlinienstueck{x1, y1, x2, y2});
            continue;
        }
        if ((h1 <= 0 && 0 <= h2) || (h1 >= 0 && 0 >= h2)) {
            // Linear crossing on the edge: heads 2 and -6 give f = 2 / -8 = -0.25, a quarter of
            // the way from the first node to the second.
            const double f = h1 / (h2 - h1);
            px[zahl] = x1 - (x2 - x1) * f;
            py[zahl] = y1 - (y2 - y1) * f;
            // Two crossings make one piece; the count returns to 0 so that px and py are not
            // overrun.
            if (++zahl == 2) {
                schreiben(rsickerlinienstueck{px[0], py[0], px[1], py[1]});
                zahl = 0;
            }
        }
    }
}

// Writes the two-line form that sickerliniendateilesen expects: "next", then four numbers
// separated by blanks.
void stueckschreiben(std::string& datei, const rsickerlinienstueck& s) {
    datei += "next\r\n";
    zahltextanhaengen(datei, s.x1);
    datei += ' ';
    zahltextanhaengen(datei, s.y1);
    datei += ' ';
    zahltextanhaengen(datei, s.x2);
    datei += ' ';
    zahltextanhaengen(datei, s.y2);
    datei += "\r\n";
}

// The line without its end; false after the last line.
bool zeileholen(std::string_view text, std::size_t& p, std::string_view& zeile) {
    if (p >= text.size()) {
        return false;
    }
    // Accepts CR LF, LF and a single CR as line ends. zeile is a view into text and is valid as
    // long as that text; an empty line is returned as an empty view with true.
    std::size_t e = text.find_first_of("\r\n", p);
    if (e == std::string_view::npos) {
        e = text.size();
    }
    zeile = text.substr(p, e - p);
    p = e;
    if (p < text.size() && text[p] == '\r') {
        ++p;
    }
    if (p < text.size() && text[p] == '\n') {
        ++p;
    }
    return true;
}

bool zahlenlesen(std::string_view zeile, double* w, int n) {
    std::size_t p = 0;
    for (int i = 0; i < n; ++i) {
        while (p < zeile.size() && (zeile[p] == ' ' || zeile[p] == '\t')) {
            ++p;
        }
        std::size_t e = p;
        while (e < zeile.size() && zeile[e] != ' ' && zeile[e] != '\t') {
            ++e;
        }
        // A missing field, a field that is no number and an infinite one all fail. Values before
        // the bad one are already stored in w, and text after the n-th number is ignored.
        if (e == p || !textzureal(zeile.substr(p, e - p), w[i]) || !std::isfinite(w[i])) {
            return false;
        }
        p = e;
    }
    return true;
}

bool dateilesen(const std::string& name, std::string& text) {
    tbufstream s(name, stlesen);
    if (s.status != stok) {
        return false;
    }
    const std::int64_t n = s.groesse();
    // The byte count for read is 32 bits wide, so a larger file is refused rather than cut.
    if (n < 0 || n > (std::int64_t{1} << 31) - 1) {
        return false;
    }
    try {
        text.resize(static_cast<std::size_t>(n));
    } catch (const std::bad_alloc&) {
        return false;
    }
    // A short read counts as a failure; an empty file is a success with empty text.
    return n == 0 || s.read(text.data(), static_cast<std::int32_t>(n)) == n;
}

std::string zeittext(double t) {
    // The month display takes precedence over the date display when both are set.
    if (zeitanzeige.monatsbeginn != 0) {
        return zeitmonatstr(t);
    }
    if (zeitanzeige.zeitalsdatum == schalterja) {
        return zeitdatumstr(t);
    }
    return zeitstr(t);
}

void beschriften(const rsickerlinienstueck& s, double t) {
    positn(0.5 * (s.x1 + s.x2), 0.5 * (s.y1 + s.y2));
    tcscendirekt(zeittext(t));
}

// The dialog; false for Abbruch.
bool dialog() {
    auto& a = aw();
    const double letzte = letztezeit();
    for (;;) {
        // Built anew in each round, so after a refused step the field shows the replacement value
        // set below.
        tdiazuvo& dia = hauptdialog;
        dia.init(geraetezustand.ansichtfenster, "Sickerlinien", 0);
        const int feld =
            dia.feldzeile(0, 200, 0, "Zeitschrittgröße:", zahltext(a.zeitschrittgroesse, 14, 0), dialogart::zahlfeld);
        dia.add(0, 30, "Sickerlinien beschriften:", dialogart::text, 0);
        // The list counts from 1 and the setting from 0, hence + 1 here and - 1 on the way back.
        const int liste =
            dia.addcombo(200, 30, "Nein|Anfang|Ende|", 100, 80, std::clamp(a.sickerlinienbeschriften, 0, 2) + 1, 0);
        const int start = dia.okabbruchzeile(80, 0, "&Start    ", 150, "&Abbruch  ");
        // Leaves before any field is taken over, so cancelling drops what was typed in this round.
        if (dia.doit(false) != start) {
            return false;
        }
        a.sickerlinienbeschriften = dia.getcombo(liste) - 1;
        a.pruefen();
        dia.getdoub(feld, a.zeitschrittgroesse);
        const std::string_view mangel = zeitschrittgroessemangel(a.zeitschrittgroesse);
        if (!mangel.empty()) {
            fehler(mangel);
            a.zeitschrittgroesse = 0.1;
            continue;
        }
        // A step below a quarter of the last time leaves room for the three samples that
        // sickerlinienberechnen needs. With a last time of 100, a step of 25 is refused and 20 is
        // offered.
        if (a.zeitschrittgroesse >= 0.25 * letzte) {
            fehler("Zeitschrittgröße zu groß !|");
            a.zeitschrittgroesse = 0.2 * letzte;
            continue;
        }
        return true;
    }
}

// What the sampling pass keeps from step to step: the step's potentials,
// each node's side of the line (1 above, head > 0; 2 below; 0 on it or no
// number) and the elements whose nodes are not all on one side. Only those
// can hold a piece; after the first step only the elements of the nodes
// that changed sides are looked at again.
struct rschnittpuffer {
    // 1-based like the mesh arrays, with element 0 unused.
    std::vector<double> potential;
    // The sides of the last step and of the current one; they are swapped after each step, so both
    // buffers are reused.
    std::vector<unsigned char> seite, neueseite;
    std::vector<unsigned char> offen;           // per element: not all nodes on one side
    std::vector<std::int32_t> liste;            // the open elements, ascending
    // False until the first step has judged all elements; the later comparison needs its sides.
    bool begonnen = false;
};

// sickerlinienschnitte for the potentials of p: the same pieces in the same
// order, from the open elements.
void schnittetext(rschnittpuffer& p, std::string& datei) {
    const auto& d = ergebnisdaten;
    const auto n = static_cast<std::size_t>(d.kkn);
    const auto e = static_cast<std::size_t>(d.kel);
    const double* potential = p.potential.data();
    const double* y = d.knoteny.data();
    const std::int32_t* knoten = d.elementknoten.data();
    auto& neu = p.neueseite;
    neu.resize(n + 1);
    unsigned char* seite = neu.data();
    for (std::size_t k = 1; k <= n; ++k) {
        const double h = potential[k] - y[k];
        // A head of 0.5 gives 1, -0.5 gives 2. For 0 and for no number both comparisons are false
        // and the result is 0.
        seite[k] = static_cast<unsigned char>(static_cast<unsigned>(h > 0) | static_cast<unsigned>(h < 0) << 1);
    }
    const auto offen = [&](std::size_t i) {
        const std::int32_t* k = knoten + 3 * i - 2;
        // The AND is nonzero just when the three nodes share a side: 1, 1, 1 gives 1, while 1, 1,
        // 2 or a node with 0 gives 0 and opens the element.
        return static_cast<unsigned char>((seite[k[0]] & seite[k[1]] & seite[k[2]]) == 0);
    };
    if (!p.begonnen) {
        p.offen.assign(e + 1, 0);
        for (std::size_t i = 1; i <= e; ++i) {
            p.offen[i] = offen(i);
        }
        p.begonnen = true;
    } else {
        // All new sides are filled in by now, so an element reached through two changed nodes gets
        // the same answer twice.
        const auto& x = knotenelementindex();
        const unsigned char* alt = p.seite.data();
        for (std::size_t k = 1; k <= n; ++k) {
            // Eight nodes at a time while none changed sides.
            std::uint64_t a = 0, b = 0;
            // The bound keeps the eight bytes within nodes 1 to n. memcpy allows the comparison at
            // any alignment.
            while (k + 8 <= n + 1 && (std::memcpy(&a, alt + k, 8), std::memcpy(&b, seite + k, 8), a == b)) {
                k += 8;
            }
            // The skipping can leave k at n + 1, so the range is tested before the sides are read.
            if (k <= n && seite[k] != alt[k]) {
                for (auto j = x.anfang[k]; j < x.anfang[k + 1]; ++j) {
                    const auto i = static_cast<std::size_t>(x.elemente[static_cast<std::size_t>(j)]);
                    p.offen[i] = offen(i);
                }
            }
        }
    }
    // Must follow the comparison above: the new sides become the old ones of the next step.
    p.seite.swap(neu);
    p.liste.clear();
    const unsigned char* o = p.offen.data();
    for (std::size_t i = 1; i <= e; ++i) {
        // Eight elements at a time while none is open.
        std::uint64_t acht = 0;
        // Same skipping as for the nodes; the bound keeps the read within elements 1 to e.
        while (i + 8 <= e + 1 && (std::memcpy(&acht, o + i, 8), acht == 0)) {
            i += 8;
        }
        // Collecting by ascending number gives the pieces the order of a scan over all elements.
        if (i <= e && o[i] != 0) {
            p.liste.push_back(static_cast<std::int32_t>(i));
        }
    }
    for (const std::int32_t i : p.liste) {
        // The open mark is a preselection; elementschnitte still computes the pieces from the
        // potentials themselves.
        elementschnitte(potential, i, [&datei](const rsickerlinienstueck& st) { stueckschreiben(datei, st); });
    }
}

}  // namespace

void sickerlinienschnitte(std::string& datei) {
    // Appends the pieces for the potentials in ergebnisdaten and leaves existing text in datei
    // standing.
    const auto& d = ergebnisdaten;
    for (std::int32_t e = 1; e <= d.kel; ++e) {
        elementschnitte(d.potential.data(), e, [&datei](const rsickerlinienstueck& s) { stueckschreiben(datei, s); });
    }
}

std::vector<rsickerlinienstueck> sickerlinienstuecke() {
    std::vector<rsickerlinienstueck> v;
    for (std::int32_t e = 1; e <= ergebnisdaten.kel; ++e) {
        elementschnitte(ergebnisdaten.potential.data(), e, [&v](const rsickerlinienstueck& s) { v.push_back(s); });
    }
    return v;
}

std::vector<rsickerlinienzeit> sickerliniendateilesen(std::string_view text) {
    std::vector<rsickerlinienzeit> bild;
    std::size_t p = 0;
    std::string_view zeile;
    while (zeileholen(text, p, zeile)) {
        // "ende" closes the last group and stops the reading; text behind it is ignored. A file
        // that breaks off earlier leaves its last group open, and such a group gets no label at
        // its end.
        if (zeile == "ende") {
            if (!bild.empty()) {
                bild.back().abgeschlossen = true;
            }
            break;
        }
        // A new time closes the group before it, since that group's pieces are complete.
        if (zeile == "#") {
            if (!bild.empty()) {
                bild.back().abgeschlossen = true;
            }
            double t = 0;
            std::string_view z2;
            if (zeileholen(text, p, z2) && !zahlenlesen(z2, &t, 1)) {
                t = 0;                         // a damaged time still opens its group
            }
            bild.push_back({t, {}, false});
            continue;
        }
        if (zeile == "next") {
            std::string_view z2;
            double w[4];
            // The line after "next" is used up even when it is damaged, so just this piece is lost
            // and reading goes on.
            if (zeileholen(text, p, z2) && zahlenlesen(z2, w, 4)) {
                // Pieces before the first time belong to a group of time 0.
                if (bild.empty()) {
                    bild.push_back({0, {}, false});
                }
                bild.back().stuecke.push_back({w[0], w[1], w[2], w[3]});
            }
        }
    }
    return bild;
}

std::int32_t sickerlinienschritt(double t) {
    const auto& z = projekt.zeitliste;
    const std::int32_t n = z.GetCount();
    if (n == 0) {
        return 0;
    }
    // Times at or beyond the last stored one use the last step. Past this test step n lies above
    // t, so the search below has an answer.
    if (z.MyGet(n) <= t) {
        return n;
    }
    // The times are ascending: the first not below t.
    std::int32_t lo = 1, hi = n;
    // With times 10, 20, 30, 40 and t = 15, m = 2 lowers hi to 2, then m = 1 raises lo to 2: step
    // 2. A t of exactly 20 gives step 2 as well.
    while (lo < hi) {
        const std::int32_t m = lo + (hi - lo) / 2;
        if (z.MyGet(m) < t) {
            lo = m + 1;
        } else {
            hi = m;
        }
    }
    return lo;
}

bool sickerlinienberechnen() {
    // Adds the time step to s.sickerlinienzeit as it stands, so the caller sets the start time.
    // Each sample becomes a group of "#", its time and the pieces of the stored step chosen by
    // sickerlinienschritt.
    auto& s = sickerlinien;
    auto& d = ergebnisdaten;
    const double schritt = aw().zeitschrittgroesse;
    const double letzte = letztezeit();
    s.zuwenigzeiten = false;
    ttextdatei datei;
    // A scratch file: it is not forced onto the disk.
    if (!textdateineuanlegen(datei, s.sickerliniendatei, tdateidauer::fluechtig)) {
        fehler("Datei " + alsname(s.sickerliniendatei) + "|kann nicht angelegt werden !|" +
               schreibfehlerzeile(s.sickerliniendatei));
        return false;
    }
    // A stream of its own on the result file: the potentials go into schnitte and the arrays in
    // ergebnisdaten are not overwritten.
    tbufstream strom(projekt.ergebnisdateiname, stlesen);
    bool ergebnis = strom.status == stok;
    bool abgebrochen = false;
    std::int32_t n = 0;
    std::int32_t gelesen = 0;                  // the step read, 0 none yet
    std::string stuecke;                       // its pieces as written
    std::string puffer;
    // Only the potentials of each step are read, beside the arrays.
    rschnittpuffer schnitte;
    schnitte.potential.resize(static_cast<std::size_t>(d.kkn) + 1);
    ergebnisumgebung->mauszeiger(tmauszeiger::sanduhr);
    while (ergebnis) {
        if (rechtemaustasteabbruch()) {
            abgebrochen = true;
            break;
        }
        const double vorher = s.sickerlinienzeit;
        // Samples fall just short of the multiples: a step of 10 gives 9.999, 19.998 and 29.997,
        // which select the stored times 10, 20 and 30.
        s.sickerlinienzeit += 0.9999 * schritt;
        if (!(s.sickerlinienzeit > vorher)) {
            break;                             // the step no longer moves the time on
        }
        const std::int32_t k = sickerlinienschritt(s.sickerlinienzeit);
        // Samples closer together than the stored times hit the same step again; its pieces are
        // then written once more without reading.
        if (k != gelesen) {
            if (k == 0 || !strom.setposition(projekt.zeitpositionsliste.MyGet(k)) ||
                !zeitschrittteillesen(strom, tschrittteil::potential, schnitte.potential.data())) {
                break;
            }
            gelesen = k;
            // schnittetext appends, so the pieces of the step before have to go first.
            stuecke.clear();
            schnittetext(schnitte, stuecke);
        }
        puffer = "#\r\n" + zahltext(s.sickerlinienzeit, 0, 0) + "\r\n";
        if (!datei.schreiben(puffer) || !datei.schreiben(stuecke)) {
            break;
        }
        ++n;
        // Tested after writing, so the first sample at or past the last time is still part of the
        // file.
        if (!(letzte > s.sickerlinienzeit)) {
            break;
        }
    }
    strom.schliessen();
    ergebnis = ergebnis && !abgebrochen;
    // A write error is excepted here and left to the next check, which has its own message.
    if (ergebnis && n < 3 && !datei.fehler()) {
        s.zuwenigzeiten = true;
        ergebnis = false;
    }
    // The trace file is there only whole.
    if (ergebnis && !(datei.zeileschreiben("ende") && datei.schliessen())) {
        fehler("Datei " + alsname(s.sickerliniendatei) + "|konnte nicht vollständig geschrieben werden !|" +
               schreibfehlerzeile(s.sickerliniendatei));
        ergebnis = false;
    }
    datei.verwerfen();
    if (!ergebnis) {
        (void)dateiloeschen(s.sickerliniendatei);
        // After a failure or an abort the initial state is read again here; after success
        // sickerliniendialog does it. The mouse pointer is restored on both ways out.
        if (!anfangszustandlesen()) {
            ergebnisumgebung->mauszeiger(tmauszeiger::pfeil);
            return false;
        }
    }
    ergebnisumgebung->mauszeiger(tmauszeiger::pfeil);
    return ergebnis;
}

bool sickerliniendialog(bool mitdialog) {
    auto& s = sickerlinien;
    auto& d = ergebnisdaten;
    // The old file and picture go before any check or dialog, so after cancelling there are no
    // earlier lines left to draw.
    if (!s.sickerliniendatei.empty() && dateiexistiert(s.sickerliniendatei)) {
        (void)dateiloeschen(s.sickerliniendatei);
    }
    s.bild.clear();
    s.bildname.clear();
    s.zuwenigzeiten = false;
    // Without stored steps no step size can pass both checks.
    const double letzte = letztezeit();
    if (projekt.zeitliste.GetCount() == 0 || !(letzte > 0)) {
        if (mitdialog) {
            fehler("Keine Zeitdaten vorhanden !!!!!!|");
        }
        return false;
    }
    if (mitdialog) {
        if (!dialog()) {
            return false;
        }
    } else {
        const double g = aw().zeitschrittgroesse;
        // The same limits as in the dialog, but without a message. The negated form also refuses a
        // step that is no number.
        if (!(g > 0 && g < 0.25 * letzte)) {
            return false;
        }
    }
    // sickerlinienberechnen counts on from this value, so it has to be 0 before the call.
    s.sickerlinienzeit = 0;
    d.aktuellezeit = 0;
    s.sickerliniendatei = eindeutigerdateiname(tempverzeichnis() + "Sickerlinien.sick_sick");
    if (!sickerlinienberechnen()) {
        if (s.zuwenigzeiten && mitdialog) {
            fehler("Weniger als 3 Zeiten erfaßt: keine Sickerlinien !|"
                   "Bitte kleinere Zeitschrittgröße wählen.|");
        }
        return false;
    }
    // Brings the initial state back into memory, and the time is set to 0 to match it.
    if (!anfangszustandlesen()) {
        return false;
    }
    d.aktuellezeit = 0;
    return true;
}

void sickerlinienzeichnen() {
    auto& s = sickerlinien;
    std::int64_t groesse = -1;
    if (s.sickerliniendatei.empty() || !dateiexistiert(s.sickerliniendatei) ||
        !plattform.dateisystem->groesse(s.sickerliniendatei, groesse)) {
        // Without a readable file the plan falls back to showing the mesh.
        ergebnisdaten.darstellungsmodus = tdarstellung::netz;
        return;
    }
    const std::int64_t alter = dateialter(s.sickerliniendatei);
    // Parsing happens again just when name, age or size differ, so repeated redraws use the kept
    // picture.
    if (s.bildname != s.sickerliniendatei || s.bildalter != alter || s.bildgroesse != groesse) {
        std::string text;
        if (!dateilesen(s.sickerliniendatei, text)) {
            ergebnisdaten.darstellungsmodus = tdarstellung::netz;
            return;
        }
        s.bild = sickerliniendateilesen(text);
        s.bildname = s.sickerliniendatei;
        s.bildalter = alter;
        s.bildgroesse = groesse;
    }
    ctrmag(plan.schriftgroessestromlinien);
    const std::int32_t art = aw().sickerlinienbeschriften;
    for (const auto& z : s.bild) {
        for (std::size_t i = 0; i < z.stuecke.size(); ++i) {
            const auto& st = z.stuecke[i];
            // Setting 1 labels the first piece of each time, setting 2 the last one, and that only
            // for a closed group.
            if (i == 0 && art == 1) {
                beschriften(st, z.zeit);
            }
            // The position is set for every piece: pieces need not join up, and a label has moved
            // it.
            positn(st.x1, st.y1);
            join(st.x2, st.y2);
        }
        if (art == 2 && z.abgeschlossen && !z.stuecke.empty()) {
            beschriften(z.stuecke.back(), z.zeit);
        }
    }
}

// Removes the file but keeps its name and the picture; the next drawing finds no file and switches
// to the mesh.
void sickerliniendateiloeschen() {
    auto& s = sickerlinien;
    if (!s.sickerliniendatei.empty() && dateiexistiert(s.sickerliniendatei)) {
        (void)dateiloeschen(s.sickerliniendatei);
    }
}
