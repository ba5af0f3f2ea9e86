/*
 * Finds a way along triangle edges from the end of a node list to a target node. An index from
 * nodes to their elements, built by a counting sort and kept with the loaded results, supplies the
 * neighbours of a node. The walk is greedy: at each node it takes the unvisited neighbour lying
 * most nearly in the target's direction and does not turn back from a dead end. On failure the
 * caller's count is restored.
 */
#include "evaluation/kantenweg.h"

#include <cmath>

#include "results/ergebnisdaten.h"

namespace {

// Here j runs from 0 to 2: element 1 reads entries 1, 2 and 3.
std::int32_t eknoten(std::int32_t e, int j) {
    return ergebnisdaten.elementknoten[static_cast<std::size_t>(3 * e - 2 + j)];
}

bool gueltigerknoten(std::int32_t k) { return k >= 1 && k <= ergebnisdaten.kkn; }

}  // namespace

void knotenelementindexverwerfen() { ergebnisdaten.knotenelemente = {}; }

const rknotenelementindex& knotenelementindex() {
    auto& d = ergebnisdaten;
    auto& x = d.knotenelemente;
    // Only the counts are compared. A mesh whose triangles changed while both counts stayed equal
    // needs knotenelementindexverwerfen first.
    if (x.kel == d.kel && x.kkn == d.kkn) {
        return x;
    }
    rknotenelementindex neu;
    neu.kel = d.kel;
    neu.kkn = d.kkn;
    const auto n = static_cast<std::size_t>(std::max(d.kkn, 0));
    // The elements of node k stand from anfang[k] up to, not including, anfang[k + 1]. Triangles
    // (1,2,3) and (2,3,4) give starts 0, 1, 3, 5 and the end 6 for nodes 1 to 4, so node 2 owns
    // places 1 and 2.
    neu.anfang.assign(n + 2, 0);
    // Counting sort by node: the element order of a scan stays within each node.
    for (std::int32_t e = 1; e <= d.kel; ++e) {
        for (int j = 0; j < 3; ++j) {
            const std::int32_t k = eknoten(e, j);
            if (gueltigerknoten(k)) {
                ++neu.anfang[static_cast<std::size_t>(k) + 1];
            }
        }
    }
    for (std::size_t k = 1; k <= n + 1; ++k) {
        neu.anfang[k] += neu.anfang[k - 1];
    }
    neu.elemente.assign(static_cast<std::size_t>(neu.anfang[n + 1]), 0);
    // A copy serves as the write positions, because the starts themselves must survive the
    // filling.
    std::vector<std::int32_t> naechster(neu.anfang.begin(), neu.anfang.end());
    for (std::int32_t e = 1; e <= d.kel; ++e) {
        for (int j = 0; j < 3; ++j) {
            const std::int32_t k = eknoten(e, j);
            if (gueltigerknoten(k)) {
                neu.elemente[static_cast<std::size_t>(naechster[static_cast<std::size_t>(k)]++)] = e;
            }
        }
    }
    x = std::move(neu);
    return x;
}

bool knotenbenachbart(std::int32_t a, std::int32_t b) {
    if (!gueltigerknoten(a) || !gueltigerknoten(b)) {
        return false;
    }
    const auto& x = knotenelementindex();
    const auto ka = static_cast<std::size_t>(a);
    for (std::int32_t i = x.anfang[ka]; i < x.anfang[ka + 1]; ++i) {
        const std::int32_t e = x.elemente[static_cast<std::size_t>(i)];
        for (int j = 0; j < 3; ++j) {
            // A node is a corner of its own triangles, but does not count as its own neighbour.
            if (eknoten(e, j) == b && b != a) {
                return true;
            }
        }
    }
    return false;
}

bool kantenweg(std::vector<std::int32_t>& knoten, std::int32_t& anzahl, std::int32_t ziel, std::int32_t knotengrenze,
               std::int64_t schrittgrenze, const std::function<void()>& angehaengt) {
    const auto& d = ergebnisdaten;
    // The list is not enlarged here; a place for at least the last node must already exist.
    if (anzahl < 1 || static_cast<std::size_t>(anzahl) >= knoten.size() || !gueltigerknoten(ziel)) {
        return false;
    }
    std::int32_t c = knoten[static_cast<std::size_t>(anzahl)];
    if (c == ziel || !gueltigerknoten(c)) {
        return false;
    }
    const auto& x = knotenelementindex();
    std::vector<std::uint8_t> besucht(static_cast<std::size_t>(d.kkn) + 1, 0);
    const std::int32_t vorher = anzahl;
    // Starts at 1 and is raised before the test, so a schrittgrenze of 1 ends the walk in its
    // first pass.
    std::int64_t schritte = 1;
    ergebnisumgebung->mauszeiger(tmauszeiger::sanduhr);
    bool gefunden = false;
    for (;;) {
        const auto kc = static_cast<std::size_t>(c);
        const double cx = d.knotenx[kc], cy = d.knoteny[kc];
        const double zx = d.knotenx[static_cast<std::size_t>(ziel)] - cx;
        const double zy = d.knoteny[static_cast<std::size_t>(ziel)] - cy;
        const double zl = std::hypot(zx, zy);
        const double ux = zl > 0 ? zx / zl : 0, uy = zl > 0 ? zy / zl : 0;
        double beste = -1e30;
        std::int32_t kandidat = 0;
        for (std::int32_t i = x.anfang[kc]; i < x.anfang[kc + 1]; ++i) {
            const std::int32_t e = x.elemente[static_cast<std::size_t>(i)];
            for (int j = 0; j < 3; ++j) {
                const std::int32_t n = eknoten(e, j);
                if (n == c || !gueltigerknoten(n) || besucht[static_cast<std::size_t>(n)] != 0) {
                    continue;
                }
                const double dx = d.knotenx[static_cast<std::size_t>(n)] - cx;
                const double dy = d.knoteny[static_cast<std::size_t>(n)] - cy;
                double dl = std::hypot(dx, dy);
                // A neighbour at the same spot has no direction; it scores 0 instead of dividing
                // by 0.
                if (!(dl > 0)) {
                    dl = 1;
                }
                // The cosine of the angle to the target. With the target due east, a neighbour at
                // offset (3, 4) scores 0.6 and one at (5, 1) about 0.98, which wins. Negative
                // scores lead away and are refused; among equals the first found stays.
                const double s = (dx * ux + dy * uy) / dl;
                if (s >= 0 && s > beste) {
                    beste = s;
                    kandidat = n;
                }
            }
        }
        ++schritte;
        if (kandidat == 0 || anzahl >= knotengrenze || schritte > schrittgrenze) {
            break;
        }
        if (kandidat == ziel) {
            gefunden = true;
            break;
        }
        c = kandidat;
        besucht[static_cast<std::size_t>(c)] = 1;
        if (static_cast<std::size_t>(anzahl) + 1 >= knoten.size()) {
            break;
        }
        ++anzahl;
        knoten[static_cast<std::size_t>(anzahl)] = c;
        angehaengt();
    }
    if (!gefunden) {
        // Only the count goes back; the entries behind it keep the nodes written on the way.
        anzahl = vorher;
        angehaengt();
    }
    ergebnisumgebung->mauszeiger(tmauszeiger::pfeil);
    return gefunden;
}
