// Hydrographs at capacity: 225000 elements of kind 6, 10 and 50 stored
// times, 40 points. Figures as ratios to the anchor of the same run,
// reading the steps once with zeitschrittlesen: the values of all times of
// the water content (per node through its elements, not all elements per
// point and column), of the velocity x and of the gradient x. Each column
// must hold the bits of the step read whole. The hydrographs start from the
// initial state, as after opening the file; the velocity also with the
// view at a step.
#include <cstdio>
#include <filesystem>
#include <string>

#include "base/bufstream.h"
#include "bench/messung.h"
#include "evaluation/ganglinien.h"
#include "evaluation/kantenweg.h"
#include "platform/headless/dateisystem.h"
#include "platform/headless/system.h"
#include "platform/plattform.h"
#include "results/ergebnisdatei.h"
#include "results/ergebnisdaten.h"
#include "results/knotenwerte.h"
#include "results/zeitschritte.h"

namespace {

std::size_t ix(std::int32_t i) { return static_cast<std::size_t>(i); }

// The water content of node k as the scan as written takes it: all
// elements searched for the node.
double wassergehaltvonhand(std::int32_t k) {
    const auto& d = ergebnisdaten;
    const double h = d.potential[ix(k)] - d.knoteny[ix(k)];
    double summe = 0;
    std::int32_t anzahl = 0;
    for (std::int32_t e = 1; e <= d.kel; ++e) {
        for (std::int32_t j = 0; j < 3; ++j) {
            if (d.elementknoten[ix(3 * e - 2 + j)] == k) {
                wassergehaltbeitrag(d.boeden[ix(d.elementboden[ix(e)])], h, summe, anzahl);
            }
        }
    }
    return anzahl > 0 ? summe / anzahl : 0.0;
}

// The rows for a file of that many steps; false when a read failed or a
// value differs.
bool messen(const rbeispielvorgabe& basis, std::int32_t schritte) {
    rbeispielvorgabe v = basis;
    v.zeitschritte = schritte;
    const std::string pfad = (std::filesystem::temp_directory_path() / "kruv_bench_ganglinien.kvr").string();
    if (!beispieldateischreiben(v, pfad)) {
        return false;
    }
    tbufstream s;
    if (!ergebnisdateilesen(s, pfad, projektaendern(), true)) {
        return false;
    }
    s.schliessen();
    zeitenlesen(projektaendern());
    auto& d = ergebnisdaten;
    auto& g = ganglinienobjekt;
    g.anzahlknoten = maxganglinienpunkte;
    for (std::int32_t i = 1; i <= maxganglinienpunkte; ++i) {
        g.knotennummern[ix(i)] = 1 + (i - 1) * (d.kkn - 1) / (maxganglinienpunkte - 1);
    }
    (void)knotenelementindex();
    bool gut = true;
    tmessreihe m;
    // The anchor leaves the arrays at the last step, and says so.
    m.neu("lesen", [&] {
        for (std::int32_t k = 1; k <= projekt.zeitliste.GetCount(); ++k) {
            tbufstream t(projekt.ergebnisdateiname, stlesen);
            gut = gut && t.setposition(projekt.zeitpositionsliste.MyGet(k)) && zeitschrittlesen(t);
        }
        d.lesezeit = d.aktuellezeit = letztezeit();
    });
    // The hydrographs as after opening the file, from the initial state (not
    // a figure of its own)...
    m.neu("anfang", [&] { gut = anfangszustandlesen() && gut; });
    for (const std::int32_t art : {5, 2, 6}) {
        m.neu("art" + std::to_string(art), [&, art] {
            g.knoten_art = art;
            gut = g.allezeitenlesen() && gut;
        });
    }
    // ... and the velocity x while the view shows the first step.
    m.neu("schritt", [&] {
        tbufstream t(projekt.ergebnisdateiname, stlesen);
        gut = gut && t.setposition(projekt.zeitpositionsliste.MyGet(1)) && zeitschrittlesen(t);
        d.lesezeit = d.aktuellezeit = projekt.zeitliste.MyGet(1);
    });
    m.neu("art2 schritt", [&] {
        g.knoten_art = 2;
        gut = g.allezeitenlesen() && gut;
    });
    // The arrays back at the initial state, as the hydrographs leave them.
    gut = anfangszustandlesen() && gut;
    m.laufen(5);
    // Every column the bits of the step read whole: the water content as
    // the scan as written takes it, the velocity and gradient x from the
    // node fields of the step.
    bool gleich = true;
    for (const std::int32_t art : {5, 2, 6}) {
        g.knoten_art = art;
        gut = g.allezeitenlesen() && gut;
        gleich = gleich && g.anzahlzeiten == schritte + 1;
        for (std::int32_t spalte = 1; spalte <= schritte + 1 && gleich; ++spalte) {
            if (spalte > 1) {
                tbufstream t(projekt.ergebnisdateiname, stlesen);
                gut = gut && t.setposition(projekt.zeitpositionsliste.MyGet(spalte - 1)) && zeitschrittlesen(t);
            }
            for (std::int32_t i = 1; i <= maxganglinienpunkte; ++i) {
                const std::int32_t k = g.knotennummern[ix(i)];
                const double soll = art == 5 ? wassergehaltvonhand(k) : art == 2 ? d.knotenvx[ix(k)] : d.knotengradx[ix(k)];
                gleich = gleich && g.werte[ix(i)][ix(spalte)] == soll;
            }
        }
        gut = anfangszustandlesen() && gut;
    }
    const double lesen = m.zeit("lesen");
    std::printf("%d steps: machine load %s, read %s, bit-equal %s\n", schritte, maschinenlast().c_str(),
                gut ? "ok" : "FAILED", gleich ? "yes" : "NO");
    verhaeltniszeile("all times, water content / reading the steps", m.zeit("art5"), lesen, 1.2);
    verhaeltniszeile("all times, velocity x / reading the steps", m.zeit("art2"), lesen, 1.2);
    verhaeltniszeile("all times, gradient x / reading the steps", m.zeit("art6"), lesen, 1.2);
    verhaeltniszeile("  velocity x with the view at a step / the same", m.zeit("art2 schritt"), lesen, 1.2);
    std::filesystem::remove(pfad);
    return gut && gleich;
}

}  // namespace

int main(int argc, char** argv) {
    kurzwahl(argc, argv);
    if (!ergebnisdatenanlegen()) {
        return 2;
    }
    theadlesssystem system;
    theadlessdateisystem dateisystem;
    plattform.system = &system;
    plattform.dateisystem = &dateisystem;
    rbeispielvorgabe v;
    v.systemart = 6;
    v.nx = kurzoder(375, 40);
    v.ny = kurzoder(300, 30);
    v.feld = 1;
    v.boeden = 3;
    bool gut = true;
    for (const std::int32_t schritte : {kurzoder(10, 2), kurzoder(50, 3)}) {
        gut = messen(v, schritte) && gut;
    }
    return gut ? 0 : 1;
}
