// Polygons and point sets as drawing and DXF files bring them: arbitrary
// coordinates (also not-a-number, infinities, repeats and huge ranges)
// through the hatch polygon's geometry and clipping and the triangulation.
// The first byte picks the point count; then 16 bytes per point, then
// segments of 32 bytes.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "graphics/plot.h"
#include "graphics/schraff.h"
#include "results/iso.h"

namespace {

class tstueckpolygon : public tschraff {
public:
    int stuecke = 0;
    void verbindeab(double, double, double, double) override { ++stuecke; }
};

double zahl(const std::uint8_t* daten) {
    double w = 0;
    std::memcpy(&w, daten, sizeof w);
    return w;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, size_t groesse) {
    if (groesse < 1) {
        return 0;
    }
    const std::size_t n = std::min<std::size_t>(daten[0] % 64, (groesse - 1) / 16);
    std::vector<double> x{0}, y{0};
    tstueckpolygon p;
    p.init();
    for (std::size_t i = 0; i < n; ++i) {
        x.push_back(zahl(daten + 1 + 16 * i));
        y.push_back(zahl(daten + 9 + 16 * i));
        p.add(x.back(), y.back());
    }
    double xs = 0, ys = 0;
    p.calcflaeche();
    p.calcschwerpunkt(xs, ys);
    p.keineueberschneidung(xs, ys);
    plotzustand.ohneclippolygon = false;
    for (std::size_t k = 1 + 16 * n; k + 32 <= groesse; k += 32) {
        const double a = zahl(daten + k), b = zahl(daten + k + 8), c = zahl(daten + k + 16), d = zahl(daten + k + 24);
        p.punktistdrin(a, b, true);
        p.calcpunktabstand(a, b);
        p.punktliegtaufpoly(a, b, c);
        double s1 = 0, s2 = 0, s3 = 0, s4 = 0;
        p.schnittpunkt(a, b, c, d, s1, s2, s3, s4);
        p.myverbinde(a, b, c, d);
    }
    plotzustand.ohneclippolygon = true;

    static tiso netz;                          // made once: its set-up is large
    netz.mitautonetzhinweisen = 6;
    const auto kkn = static_cast<std::int32_t>(n);
    const std::int32_t platz = 2 * kkn + 4;
    std::vector<std::int32_t> inz(3 * static_cast<std::size_t>(platz) + 1, 0), boa(static_cast<std::size_t>(platz) + 1, 0);
    std::int32_t kel = 0;
    if (netz.autonetz(kel, kkn, platz, inz.data(), x.data(), y.data(), boa.data())) {
        for (std::int32_t i = 1; i <= 3 * kel; ++i) {
            if (inz[static_cast<std::size_t>(i)] < 1 || inz[static_cast<std::size_t>(i)] > kkn) {
                __builtin_trap();
            }
        }
    }
    return 0;
}
