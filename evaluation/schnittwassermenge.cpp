/*
 * Computes the flow through the section from the potentials in memory. schnittwassermenge first
 * checks that each segment has an element on both sides, then walks the polyline twice, once per
 * side, and sums the nodal fluxes that elementfluss gives for the elements along it and for
 * neighbours across their other edges. elementfluss combines soil, relative permeability and
 * elementmatrix into the fluxes of one triangle. The sides are told apart by the direction in
 * which an element runs through an edge, so the corner order of the mesh matters. The marks are
 * shared by both walks and must be zero again when a call ends.
 */
#include <algorithm>
#include <cmath>
#include <new>
#include <numbers>

#include "base/dialogs/uebersetzer.h"
#include "base/schalter.h"
#include "base/zahltext.h"
#include "evaluation/kantenweg.h"
#include "evaluation/schnitt.h"
#include "results/einheitentexte.h"
#include "results/ergebnisdaten.h"
#include "results/knotenwerte.h"

// The flow through the section: the nodal fluxes of the elements along the
// polyline, once from each side, averaged. Only the elements around the
// section nodes are visited, through the node-to-element index in element
// order, so every sum runs in the order of a scan over all elements.

namespace {

auto& ed() { return ergebnisdaten; }

std::size_t ix(std::int32_t i) { return static_cast<std::size_t>(i); }

// Elements count from 1 and corners j from 0: element 2 has the entries 4, 5 and 6 of
// elementknoten.
std::int32_t eknoten(std::int32_t e, int j) { return ed().elementknoten[ix(3 * e - 2 + j)]; }

// Element marks of one call: 1 along the section, bit 2 counted as a
// neighbour. Kept zero between calls; a call clears only what it set.
struct rmarken {
    std::vector<std::uint8_t> marke;
    std::vector<std::int32_t> gesetzt;
    void setze(std::int32_t e, std::uint8_t m) {
        auto& x = marke[ix(e)];
        // The first mark alone enters e in the list, so loeschen meets each element once.
        if (x == 0) {
            gesetzt.push_back(e);
        }
        x |= m;
    }
    void loeschen() {
        for (const std::int32_t e : gesetzt) {
            marke[ix(e)] = 0;
        }
        gesetzt.clear();
    }
};
rmarken marken;

// The corner of e after the directed edge p -> q, 0 when e has no such edge.
std::int32_t nachkante(std::int32_t e, std::int32_t p, std::int32_t q) {
    // Corners are compared in cyclic order, so the direction picks the side: for the element (4,
    // 7, 9) the edge 7 -> 9 gives 4, while 9 -> 7 gives 0.
    for (int j = 0; j < 3; ++j) {
        if (eknoten(e, j) == p && eknoten(e, (j + 1) % 3) == q) {
            return eknoten(e, (j + 2) % 3);
        }
    }
    return 0;
}

// Calls f for every element at node k, ascending, each once.
template <class F>
void jedeselement(const rknotenelementindex& x, std::int32_t k, F&& f) {
    std::int32_t vorher = 0;
    for (std::int32_t i = x.anfang[ix(k)]; i < x.anfang[ix(k) + 1]; ++i) {
        const std::int32_t e = x.elemente[ix(i)];
        // Relies on the ascending order: repeats of one element follow each other, so comparing
        // with the last number drops them. The start value 0 is no element number.
        if (e != vorher) {
            f(e);
        }
        vorher = e;
    }
}

bool hatkante(const rknotenelementindex& x, std::int32_t p, std::int32_t q) {
    bool gefunden = false;
    jedeselement(x, p, [&](std::int32_t e) { gefunden = gefunden || nachkante(e, p, q) != 0; });
    return gefunden;
}

// The flux of element e at node n: the sum over the corners that are n.
double knotenfluss(std::int32_t e, const std::array<double, 3>& q, std::int32_t n) {
    double summe = 0;
    for (int j = 0; j < 3; ++j) {
        if (eknoten(e, j) == n) {
            summe += q[static_cast<std::size_t>(j)];
        }
    }
    return summe;
}

void randmeldung() {
    (void)ergebnisumgebung->meldung("Fehler",
                                    "Schnitt verläuft zumindest teilweise über|einen Systemrand. Das erzeugt "
                                    "fehlerhafte|Wassermengen !|",
                                    "OK      |");
}

}  // namespace

// For (0,0), (4,0), (0,3) this gives (4 * 3 - 0 * 0) / 2 = 6; with two corners swapped it gives
// -6.
double tkruvschn::dreiecksflaeche(std::int32_t n1, std::int32_t n2, std::int32_t n3) {
    const auto& d = ed();
    const double x1 = d.knotenx[ix(n1)], x2 = d.knotenx[ix(n2)], x3 = d.knotenx[ix(n3)];
    const double y1 = d.knoteny[ix(n1)], y2 = d.knoteny[ix(n2)], y3 = d.knoteny[ix(n3)];
    return ((x2 - x1) * (y3 - y1) - (x3 - x1) * (y2 - y1)) / 2;
}

tkruvschn::tleitmatrix tkruvschn::elementmatrix(std::int32_t n1, std::int32_t n2, std::int32_t n3, double kxw,
                                                double kyw, double flaeche) {
    const auto& d = ed();
    const std::array<std::int32_t, 3> n = {n1, n2, n3};
    std::array<double, 3> b{}, c{};
    // b and c are the coordinate differences of the edge opposite corner i. Each sums to zero over
    // the corners, so every matrix row does too and a constant potential causes no flux. For
    // (0,0), (1,0), (0,1) with both conductivities and dicke 1 the first row is 1, -0.5, -0.5.
    // flaeche must not be zero, and its sign passes into every entry.
    for (std::size_t i = 0; i < 3; ++i) {
        const auto j = ix(n[(i + 1) % 3]), k = ix(n[(i + 2) % 3]);
        b[i] = d.knoteny[j] - d.knoteny[k];
        c[i] = d.knotenx[k] - d.knotenx[j];
    }
    const double dicke =
        d.systemart == 6 ? 1.0 : 2 * std::numbers::pi * (d.knotenx[ix(n1)] + d.knotenx[ix(n2)] + d.knotenx[ix(n3)]) / 3;
    tleitmatrix m{};
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = 0; j < 3; ++j) {
            m[i][j] = dicke * (kxw * b[i] * b[j] + kyw * c[i] * c[j]) / (4 * flaeche);
        }
    }
    return m;
}

double tkruvschn::relativedurchlaessigkeit(std::int32_t boden, double u) {
    if (boden < 1 || boden > maxboeden) {
        return -1;
    }
    const tbod& s = ed().boeden[ix(boden)];
    const auto n = std::clamp(s.kpktkr, 0, maxtabellenpunkte);
    // Comparisons with a value that is no number are false, so both are tested by name. The lower
    // end of the table counts before the test for u >= 0.
    if (std::isnan(s.fpwkr[1]) || std::isnan(u) || s.fpwkr[1] > u) {
        return -1;
    }
    if (u >= 0) {
        return 1;
    }
    double kr = 1;
    // Interpolates linearly in the half-open interval that holds u; a kr other than 1 ends the
    // loop. Between -2 (kr 0.2) and -1 (kr 0.6), u = -1.5 gives 0.2 + 0.4 / 1 * 0.5 = 0.4. A p2
    // that is no number also ends it, with a kr that is none. Without a matching interval kr stays
    // 1.
    for (std::int32_t i = 2; i <= n && kr == 1; ++i) {
        const double p1 = s.fpwkr[ix(i - 1)], p2 = s.fpwkr[ix(i)];
        if ((p1 <= u && u < p2) || std::isnan(p2)) {
            kr = s.fkr[ix(i - 1)] + (s.fkr[ix(i)] - s.fkr[ix(i - 1)]) / (p2 - p1) * (u - p1);
        }
    }
    return kr;
}

std::array<double, 3> tkruvschn::elementfluss(std::int32_t e) {
    const auto& d = ed();
    const std::int32_t s = d.elementboden[ix(e)];
    std::array<double, 3> q{};
    if (s < 1 || s > maxboeden) {
        return q;
    }
    double c = 0;
    for (int j = 0; j < 3; ++j) {
        const std::int32_t n = eknoten(e, j);
        // The pressure head is the potential minus the height of the node.
        const double kr = relativedurchlaessigkeit(s, d.potential[ix(n)] - d.knoteny[ix(n)]);
        if (kr > 0) {                          // not a number is left out too
            c += kr;
        }
    }
    // c is the sum over three corners and is divided by 3 below: kr of 1, 0.4 and -1 add up to
    // 1.4, a mean of 0.467 in which the dry corner counts as 0.
    c *= durchlaessigkeitsfaktor(s, d.aktuellezeit);
    if (d.sicker == 0) {
        // Makes c / 3 exactly 1, so khx and khy enter unscaled.
        c = 3.0;
    }
    const tbod& b = d.boeden[ix(s)];
    const std::int32_t n1 = eknoten(e, 0), n2 = eknoten(e, 1), n3 = eknoten(e, 2);
    const tleitmatrix k = elementmatrix(n1, n2, n3, b.khx * c / 3, b.khy * c / 3, dreiecksflaeche(n1, n2, n3));
    const std::array<double, 3> phi = {d.potential[ix(n1)], d.potential[ix(n2)], d.potential[ix(n3)]};
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = 0; j < 3; ++j) {
            // Matrix times potentials: a corner above the other two gets a positive flux when the
            // area is positive, and the three fluxes cancel in sum.
            q[i] += k[i][j] * phi[j];
        }
    }
    return q;
}

std::optional<double> tkruvschn::schnittwassermenge(bool mitdia) {
    const auto& d = ed();
    const std::int32_t n = anzpotknoten;
    const auto& x = knotenelementindex();
    for (std::int32_t k = 2; k <= n; ++k) {
        const std::int32_t a = potknoten[ix(k - 1)], b = potknoten[ix(k)];
        const bool gueltig = a >= 1 && a <= x.kkn && b >= 1 && b <= x.kkn;
        // gueltig comes first because hatkante uses the node number as an index. The two calls ask
        // for the edge in both directions, that is for an element on either side.
        if (!gueltig || !hatkante(x, b, a) || !hatkante(x, a, b)) {
            randmeldung();
            return std::nullopt;
        }
    }
    try {
        // Both allocations come before the first mark, so running out of memory leaves no marks
        // behind. New entries are zero and kept ones were cleared by the last call.
        marken.marke.resize(ix(std::max(d.kel, 0)) + 1, 0);
        marken.gesetzt.reserve(64);
    } catch (const std::bad_alloc&) {
        if (mitdia) {
            (void)ergebnisumgebung->meldung("Fehler", "Zu wenig Speicher !|", "  OK  |");
        }
        return std::nullopt;
    }
    double summe = 0;
    // The second pass swaps the ends of each segment and so finds the elements of the other side.
    // Their flux has the opposite sign, hence the factor -1: sums of 12 and -11 give (12 + 11) / 2
    // = 11.5. With fewer than two nodes the result is 0.
    for (int durchgang = 0; durchgang < 2; ++durchgang) {
        const double vorzeichen = durchgang == 0 ? 1.0 : -1.0;
        const auto seite = [&](std::int32_t k, std::int32_t& a, std::int32_t& b) {
            a = potknoten[ix(k - 1)];
            b = potknoten[ix(k)];
            if (durchgang == 1) {
                std::swap(a, b);
            }
        };
        // All elements along this side are marked before anything is summed. Otherwise the
        // neighbour search could add one that belongs to a later segment, and that segment would
        // add it again.
        for (std::int32_t k = 2; k <= n; ++k) {
            std::int32_t a = 0, b = 0;
            seite(k, a, b);
            jedeselement(x, b, [&](std::int32_t e) {
                if (nachkante(e, b, a) != 0) {
                    marken.setze(e, 1);
                }
            });
        }
        for (std::int32_t k = 2; k <= n; ++k) {
            std::int32_t a = 0, b = 0;
            seite(k, a, b);
            jedeselement(x, b, [&](std::int32_t e) {
                const std::int32_t c = nachkante(e, b, a);
                if (c == 0) {
                    return;
                }
                const auto q = elementfluss(e);
                // The flux at the third corner c is left out, since c is not an end of this
                // segment.
                summe += vorzeichen * (knotenfluss(e, q, a) + knotenfluss(e, q, b));
                marken.setze(e, 1);
                jedeselement(x, c, [&](std::int32_t f) {
                    if (marken.marke[ix(f)] != 0) {
                        return;
                    }
                    for (int r = 0; r < 3; ++r) {
                        const std::int32_t f1 = eknoten(f, r), f2 = eknoten(f, (r + 1) % 3),
                                           f3 = eknoten(f, (r + 2) % 3);
                        // e runs c -> b and a -> c, so an f with b -> c or c -> a lies across one
                        // of these edges. f touches one end of the segment, and just the flux at
                        // that end is added.
                        if (f2 == c && ((f1 == b && f3 != a) || (f1 != b && f3 == a))) {
                            const auto qf = elementfluss(f);
                            summe += vorzeichen * (f3 == a ? knotenfluss(f, qf, a) : knotenfluss(f, qf, b));
                            // The mark stops f from being added again when another segment reaches
                            // it.
                            marken.setze(f, 2);
                            break;
                        }
                    }
                });
            });
        }
    }
    marken.loeschen();
    summe *= 0.5;
    if (mitdia) {
        const std::string zeit =
            uebersetzedialog("Zeit = ") +
            (zeitanzeige.zeitalsdatum == schalterja ? zeitdatumstr(d.aktuellezeit) : zeitstr(d.aktuellezeit));
        (void)ergebnisumgebung->meldung(
            "Info", zeit + "|" + uebersetzedialog("Wassermenge durch den Schnitt = ") + zahltext(summe, 16, 0) + "|",
            "OK           |");
    }
    return summe;
}
