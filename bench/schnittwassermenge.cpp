// The flow through the section at capacity: kind 6, 225000 elements, 50
// stored times, a section of 200 nodes up a column. Figures as ratios to
// anchors of the same run: one call to one pass over all element triples,
// the q(Schnitt) hydrograph to reading the 50 steps once with
// zeitschrittlesen; and the call against the plain way (every element
// scanned per segment, every node flux cleared per element), bit for bit.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "base/bufstream.h"
#include "bench/messung.h"
#include "evaluation/ganglinien.h"
#include "evaluation/kantenweg.h"
#include "evaluation/schnitt.h"
#include "platform/headless/dateisystem.h"
#include "platform/headless/system.h"
#include "platform/plattform.h"
#include "results/ergebnisdatei.h"
#include "results/ergebnisdaten.h"
#include "results/zeitschritte.h"
#include "tools/beispielnetz/beispielnetz.h"

namespace {

// Builds a sample result file, lays a section up a column of its mesh and times the flow call on
// that section against anchors of the same run. The timed functions go into one series and share
// the global result arrays, the section object and the locals q, anker and gelesen, so the file
// has to be read and the section set before the series runs. Afterwards einfach computes the same
// flow by brute force from the same arrays, and both results must agree in every bit.
std::size_t ix(std::int32_t i) { return static_cast<std::size_t>(i); }

std::int32_t eknoten(std::int32_t e, int j) { return ergebnisdaten.elementknoten[ix(3 * e - 2 + j)]; }

// The flow as the plain description goes: all elements scanned for each
// segment and each neighbour test, the node flux array cleared per element.
double einfach() {
    const auto& d = ergebnisdaten;
    const auto& s = schnittobjekt;
    std::vector<double> q(ix(d.kkn) + 1, 0.0);
    // A nonzero mark keeps an element from being added as a neighbour. Nothing here clears a mark,
    // so each element enters the sum as a neighbour at most once.
    std::vector<std::uint8_t> marke(ix(d.kel) + 1, 0);
    // Leaves in q the node flows of element e alone. The next call wipes them, so whatever is
    // needed has to be added to summe first.
    const auto fluss = [&](std::int32_t e) {
        std::fill(q.begin(), q.end(), 0.0);
        const auto w = tkruvschn::elementfluss(e);
        for (int j = 0; j < 3; ++j) {
            q[ix(eknoten(e, j))] += w[static_cast<std::size_t>(j)];
        }
    };
    // Returns the third node of e if its triple runs from p to r in cyclic order, else 0, which is
    // free because nodes count from 1. For the triple 7, 9, 4, the edge 9 to 4 gives 7, while 4 to
    // 9 gives 0.
    const auto nach = [](std::int32_t e, std::int32_t p, std::int32_t r) -> std::int32_t {
        for (int j = 0; j < 3; ++j) {
            if (eknoten(e, j) == p && eknoten(e, (j + 1) % 3) == r) {
                return eknoten(e, (j + 2) % 3);
            }
        }
        return 0;
    };
    double summe = 0;
    // Each side of the section is summed once. Where neighbouring triangles turn the same way,
    // they run along their common edge in opposite directions, so swapping a and b finds the
    // elements of the other side, counted with the opposite sign.
    for (int g = 0; g < 2; ++g) {
        const double vz = g == 0 ? 1.0 : -1.0;
        for (std::int32_t k = 2; k <= s.anzpotknoten; ++k) {
            std::int32_t a = s.potknoten[ix(k - 1)], b = s.potknoten[ix(k)];
            if (g == 1) {
                std::swap(a, b);
            }
            // All elements on this side's segments are marked before any neighbour is sought.
            // Otherwise an element of a later segment could be added first as a neighbour and
            // again through its own edge.
            for (std::int32_t e = 1; e <= d.kel; ++e) {
                if (nach(e, b, a) != 0) {
                    marke[ix(e)] = 1;
                }
            }
        }
        for (std::int32_t k = 2; k <= s.anzpotknoten; ++k) {
            std::int32_t a = s.potknoten[ix(k - 1)], b = s.potknoten[ix(k)];
            if (g == 1) {
                std::swap(a, b);
            }
            for (std::int32_t e = 1; e <= d.kel; ++e) {
                const std::int32_t c = nach(e, b, a);
                if (c == 0) {
                    continue;
                }
                fluss(e);
                summe += vz * (q[ix(a)] + q[ix(b)]);
                marke[ix(e)] = 1;
                for (std::int32_t f = 1; f <= d.kel; ++f) {
                    if (marke[ix(f)] != 0) {
                        continue;
                    }
                    for (int r = 0; r < 3; ++r) {
                        const std::int32_t f1 = eknoten(f, r), f2 = eknoten(f, (r + 1) % 3),
                                           f3 = eknoten(f, (r + 2) % 3);
                        // True when f shares with e exactly one of the edges b-c and c-a, so f
                        // touches the segment at only one end.
                        if (f2 == c && ((f1 == b && f3 != a) || (f1 != b && f3 == a))) {
                            fluss(f);
                            // Only the flow at the section node that f shares with e counts: a
                            // across the edge c-a, b across b-c.
                            summe += vz * (f3 == a ? q[ix(a)] : q[ix(b)]);
                            marke[ix(f)] |= 2;
                            break;
                        }
                    }
                }
            }
        }
    }
    // The mean of the two sides' sums.
    return summe * 0.5;
}

}  // namespace

// Exit codes: 2 when the sample file or the arrays fail, 3 when the file can't be opened as
// results, 4 when a step can't be read, 1 when a final check fails. The measured ratios don't
// affect the code.
int main(int argc, char** argv) {
    kurzwahl(argc, argv);
    rbeispielvorgabe v;
    v.systemart = 6;
    v.nx = kurzoder(375, 40);
    v.ny = kurzoder(300, 30);
    v.zeitschritte = kurzoder(50, 3);
    v.boeden = 3;
    const std::string pfad = (std::filesystem::temp_directory_path() / "kruv_bench_schnittwassermenge.kvr").string();
    if (!beispieldateischreiben(v, pfad) || !ergebnisdatenanlegen()) {
        return 2;
    }
    theadlesssystem system;
    theadlessdateisystem dateisystem;
    plattform.system = &system;
    plattform.dateisystem = &dateisystem;
    tbufstream s;
    if (!ergebnisdateilesen(s, pfad, projektaendern(), true)) {
        return 3;
    }
    s.schliessen();
    zeitenlesen(projektaendern());
    auto& d = ergebnisdaten;
    auto& sch = schnittobjekt;
    const std::int32_t spalte = v.nx / 2;
    // No more nodes than the column has: with ny = 30 the section gets 31.
    sch.anzpotknoten = std::min(200, v.ny + 1);
    for (std::int32_t j = 0; j < sch.anzpotknoten; ++j) {
        // Rows hold nx + 1 nodes and potknoten is filled from index 1. With nx = 40 the column is
        // 20, and the section runs 21, 62, 103 and so on.
        sch.potknoten[ix(j + 1)] = j * (v.nx + 1) + spalte + 1;
    }
    (void)knotenelementindex();

    double q = 0, anker = 0;
    tmessreihe m;
    // A call without a result leaves -1 in q, which then shows up in the comparison with the plain
    // way.
    m.neu("aufruf", [&] { q = sch.schnittwassermenge(false).value_or(-1); });
    // The same call again at once: the mesh around the section in the caches.
    m.neu("wieder", [&] { q = sch.schnittwassermenge(false).value_or(-1); });
    m.neu("elemente", [&] {
        // One pass over all element triples: the signed areas summed.
        double summe = 0;
        for (std::int32_t e = 1; e <= d.kel; ++e) {
            const std::int32_t a = eknoten(e, 0), b = eknoten(e, 1), c = eknoten(e, 2);
            // The cross product is twice the signed area: corners (0,0), (1,0), (0,1) give 1. The
            // sum is printed later, so the pass has a visible result.
            summe += (d.knotenx[ix(b)] - d.knotenx[ix(a)]) * (d.knoteny[ix(c)] - d.knoteny[ix(a)]) -
                     (d.knotenx[ix(c)] - d.knotenx[ix(a)]) * (d.knoteny[ix(b)] - d.knoteny[ix(a)]);
        }
        anker = summe;
    });
    m.neu("lesen", [&] {
        for (std::int32_t k = 1; k <= projekt.zeitliste.GetCount(); ++k) {
            tbufstream t(projekt.ergebnisdateiname, stlesen);
            if (!t.setposition(projekt.zeitpositionsliste.MyGet(k)) || !zeitschrittlesen(t, false)) {
                std::exit(4);
            }
        }
        (void)anfangszustandlesen();
    });
    auto& g = ganglinienobjekt;
    bool gelesen = false;
    m.neu("ganglinie", [&] {
        g.knoten_art = 8;
        g.anzahlknoten = 1;
        g.knotennummern[1] = 1;
        gelesen = g.allezeitenlesen();
    });
    m.laufen(3);
    const auto zeit = [&](const char* n) { return m.zeit(n); };
    std::printf("load %s; flow %.17g (area sum %.3g), hydrograph %s with %d columns\n", maschinenlast().c_str(), q,
                anker, gelesen ? "read" : "NOT read", g.anzahlzeiten);
    verhaeltniszeile("one call / one pass over all element triples", zeit("aufruf"), zeit("elemente"), 1.0);
    verhaeltniszeile("the same call again (caches warm) / the pass", zeit("wieder"), zeit("elemente"), 0);
    verhaeltniszeile("q(Schnitt) hydrograph / reading the 50 steps", zeit("ganglinie"), zeit("lesen"), 1.2);
    const auto a = std::chrono::steady_clock::now();
    // Run once, outside the series, since every segment scans the whole mesh.
    const double plain = einfach();
    const double plainzeit = std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count();
    verhaeltniszeile("the plain way / one call", plainzeit, zeit("aufruf"), 0);
    std::printf("plain way %.17g: %s\n", plain, std::memcmp(&plain, &q, sizeof q) == 0 ? "bit-equal" : "DIFFERS");
    std::filesystem::remove(pfad);
    // The hydrograph must have one column more than the stored steps, 51 for 50. memcmp is
    // stricter than ==, as it also tells 0.0 from -0.0.
    return gelesen && g.anzahlzeiten == v.zeitschritte + 1 && std::memcmp(&plain, &q, sizeof q) == 0 ? 0 : 1;
}
