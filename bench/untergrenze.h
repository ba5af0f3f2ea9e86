#pragma once
// The least work a read must do, for the floor rows of the reading
// benchmarks: bytes already in memory copied once, the mesh checked, a
// step's node magnitudes derived from bytes already in memory.
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "base/parallel.h"
#include "results/ergebnisdatei.h"
#include "results/ergebnisdaten.h"
#include "results/knotenwerte.h"

// n bytes at von copied once to nach, ranges in parallel as the reader
// decodes them: what any decoding into arrays of their own costs at the least.
inline void parallelkopieren(const unsigned char* von, unsigned char* nach, std::size_t n) {
    parallelbereiche(n, std::size_t{1} << 18,
                     [&](std::size_t, std::size_t a, std::size_t b) { std::memcpy(nach + a, von + a, b - a); });
}

// The checks every read makes of a mesh, on the arrays already in memory,
// ranges of elements in parallel: node numbers in 1..N, soils in 1..S,
// coordinates that are numbers, no triangle of zero area. True when all
// hold.
inline bool netzpruefungallein() {
    const auto& d = ergebnisdaten;
    const std::int32_t* knoten = d.elementknoten.data();
    const std::int32_t* boden = d.elementboden.data();
    const double* x = d.knotenx.data();
    const double* y = d.knoteny.data();
    const auto kkn = static_cast<std::uint32_t>(d.kkn);
    const auto kba = static_cast<std::uint32_t>(d.kba);
    std::atomic<bool> fehler{false};
    parallelbereiche(static_cast<std::size_t>(d.kkn), 16384, [&](std::size_t, std::size_t von, std::size_t bis) {
        bool f = false;
        for (std::size_t k = von + 1; k <= bis; ++k) {
            f |= (x[k] - x[k]) != 0.0 || (y[k] - y[k]) != 0.0;
        }
        if (f) {
            fehler = true;
        }
    });
    parallelbereiche(static_cast<std::size_t>(d.kel), 16384, [&](std::size_t, std::size_t von, std::size_t bis) {
        bool f = false;
        for (std::size_t e = von + 1; e <= bis; ++e) {
            const std::int32_t* k = knoten + 3 * e - 2;
            if (static_cast<std::uint32_t>(k[0]) - 1u >= kkn || static_cast<std::uint32_t>(k[1]) - 1u >= kkn ||
                static_cast<std::uint32_t>(k[2]) - 1u >= kkn) {
                f = true;
                break;
            }
            f |= static_cast<std::uint32_t>(boden[e]) - 1u >= kba;
            const tmatrix3 m{{{x[k[0]], y[k[0]], 1.0}, {x[k[1]], y[k[1]], 1.0}, {x[k[2]], y[k[2]], 1.0}}};
            f |= determinante3(m) == 0.0;
        }
        if (f) {
            fehler = true;
        }
    });
    return !fehler;
}

// The velocity and gradient magnitudes of a step's nodes from its bytes, as
// the scan over all times derives them: the least a step's node fields
// cost. Set up once for the mesh in memory.
struct rschrittableitung {
    rknotenfelder felder = knotenfelder(ergebnisdaten);
    rknotenelementbezug bezug = knotenelementbezug(felder);
    std::vector<relementterm> terme;
    std::vector<double> faktor, v, g;

    rschrittableitung()
        : terme(static_cast<std::size_t>(felder.kel) + 1),
          faktor(static_cast<std::size_t>(felder.kel) + 1),
          v(static_cast<std::size_t>(felder.kkn)),
          g(static_cast<std::size_t>(felder.kkn)) {
        elementfaktorenaus(felder, faktor.data());
    }
    // The step whose bytes (its potentials first) are at p.
    void operator()(const unsigned char* p) {
        const auto& d = ergebnisdaten;
        const auto n = static_cast<std::size_t>(d.kkn);
        const unsigned char* drei = p + 8 * n + (d.mitelementaktiv ? static_cast<std::size_t>(d.kel) : 0);
        if (!elementtermeaus(felder, false, drei, p, faktor.data(), terme.data())) {
            std::exit(1);
        }
        parallelbereiche(n, 16384, [&](std::size_t, std::size_t von, std::size_t bis) {
            knotenbetraegeaus(felder, false, bezug, terme.data(), von, bis, v.data() + von, g.data() + von);
        });
    }
};

// The node velocities of a step (each node's elements summed in element
// order, the averages and magnitudes) from its bytes: the least a velocity
// picture's node fields cost once the step's bytes are in memory. Set up
// once for the mesh in memory.
struct rschrittgeschwindigkeiten {
    rknotenfelder felder = knotenfelder(ergebnisdaten);
    rknotenelementbezug bezug = knotenelementbezug(felder);
    std::vector<double> evx, evy, vx, vy, v;

    rschrittgeschwindigkeiten()
        : evx(static_cast<std::size_t>(felder.kel) + 1),
          evy(static_cast<std::size_t>(felder.kel) + 1),
          vx(static_cast<std::size_t>(felder.kkn) + 1),
          vy(static_cast<std::size_t>(felder.kkn) + 1),
          v(static_cast<std::size_t>(felder.kkn) + 1) {}
    // The step whose bytes (its potentials first) are at p.
    void operator()(const unsigned char* p) {
        const auto& d = ergebnisdaten;
        const auto n = static_cast<std::size_t>(d.kkn);
        const auto e = static_cast<std::size_t>(d.kel);
        const rgeschwindigkeitaus geschwindigkeit(p + 8 * n + (d.mitelementaktiv ? e : 0), felder.boden);
        parallelbereiche(e, 16384, [&](std::size_t, std::size_t von, std::size_t bis) {
            for (std::size_t i = von + 1; i <= bis; ++i) {
                geschwindigkeit(i, evx[i], evy[i]);
            }
        });
        parallelbereiche(n, 16384, [&](std::size_t, std::size_t von, std::size_t bis) {
            for (std::size_t k = von + 1; k <= bis; ++k) {
                double sx = 0, sy = 0;
                const std::int32_t a = bezug.anfang[k], b = bezug.anfang[k + 1];
                for (std::int32_t j = a; j < b; ++j) {
                    const auto i = static_cast<std::size_t>(bezug.elemente[j]);
                    sx += evx[i];
                    sy += evy[i];
                }
                const double c = b > a ? static_cast<double>(b - a) : 1.0;
                vx[k] = sx / c;
                vy[k] = sy / c;
                v[k] = std::sqrt(vx[k] * vx[k] + vy[k] * vy[k]);
            }
        });
    }
};
