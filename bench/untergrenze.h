#pragma once
// The least work a read must do, for the floor rows of the reading
// benchmarks: bytes already in memory copied once, a step's node fields
// derived from bytes already in memory.
#include <cstddef>
#include <cstring>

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

// A step's element velocities and node fields from its bytes at p (its
// potentials first), as a step read with its node fields derives them.
inline void schrittableiten(const unsigned char* p) {
    const auto& d = ergebnisdaten;
    const auto n = static_cast<std::size_t>(d.kkn);
    const auto e = static_cast<std::size_t>(d.kel);
    const unsigned char* drei = p + 8 * n + (d.mitelementaktiv ? e : 0);
    if (!schrittknotenwerteberechnen(drei, p, [](std::size_t, std::size_t) {})) {
        geschwindigkeitenuebernehmen(drei);
        knotenwerteberechnen(false);
    }
}
