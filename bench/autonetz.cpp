// Triangulation of 5000 scattered points (uniform in a square, and on a
// circle), of an exact grid of 300 x 300 points and of as many uniform
// points, and in the same run scipy's Delaunay on the same points
// (bench/autonetz_scipy.py, python3-scipy). The figure is the ratio of
// our time to scipy's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "bench/benchmarkstart.h"
#include "results/iso.h"

namespace {

// The scattered points and the grid's side; in a short run fewer.
std::int32_t anzahl() { return kurzoder(5000, 500); }
// Points per side, so the grid has 300 * 300 = 90000 points, in a short run 30 * 30 = 900.
std::int32_t gitterseite() { return kurzoder(300, 30); }

// Index 0 of both vectors is a filler that the generators put in, so that point numbers serve
// directly as indices; n() leaves it out. x and y must stay equally long.
struct rmenge {
    std::vector<double> x, y;                  // points 1..n
    std::int32_t n() const { return static_cast<std::int32_t>(x.size()) - 1; }
};

// The fixed seed gives the same points at each call, so the benchmarks, the checks in main and the
// files for scipy work on identical sets without sharing one. The default count is evaluated at
// the call, after --kurz has been read.
rmenge zufallspunkte(std::int32_t n = anzahl()) {
    rmenge m{{0}, {0}};
    std::uint32_t z = 20240601;
    auto zufall = [&z] {
        // The unsigned product wraps modulo 2^32; divided by 2^32 it lies from 0 to just below 1.
        z = z * 1664525u + 1013904223u;
        return z / 4294967296.0;
    };
    for (std::int32_t i = 0; i < n; ++i) {
        m.x.push_back(1000 * zufall());
        m.y.push_back(1000 * zufall());
    }
    return m;
}

// Row by row, 10 m apart.
rmenge gitterpunkte() {
    rmenge m{{0}, {0}};
    for (std::int32_t j = 0; j < gitterseite(); ++j) {
        for (std::int32_t i = 0; i < gitterseite(); ++i) {
            // Whole numbers, held exactly in a double: the four corners of a cell lie on one
            // circle, so either diagonal is a valid Delaunay choice. Both give two triangles of
            // 50, and the checks in main hold for either.
            m.x.push_back(10.0 * i);
            m.y.push_back(10.0 * j);
        }
    }
    return m;
}

// Points in order round a circle of radius 1000, without one in the middle. Each is a corner of
// the hull, so n points give n - 2 triangles.
rmenge kreispunkte() {
    rmenge m{{0}, {0}};
    for (std::int32_t i = 0; i < anzahl(); ++i) {
        const double w = 2 * std::numbers::pi * i / anzahl();
        m.x.push_back(1000 * std::cos(w));
        m.y.push_back(1000 * std::sin(w));
    }
    return m;
}

struct rergebnis {
    bool ok = false;
    std::int32_t kel = 0;
    double flaeche = 0;                        // of all triangles
};

// Triangulates m and adds up the triangles' areas. The tiso object outlives the call, so its
// construction is not repeated in the timed rounds; the allocation of the arrays and the area sum
// are part of the measured time.
rergebnis vernetzen(const rmenge& m) {
    static tiso iso;
    iso.mitautonetzhinweisen = 6;
    // A triangulation of n points in the plane has fewer than 2n triangles, so this room is
    // enough.
    const std::int32_t platz = 2 * m.n();
    std::vector<std::int32_t> inz(3 * static_cast<std::size_t>(platz) + 1), boa(static_cast<std::size_t>(platz) + 1);
    rergebnis r;
    r.ok = iso.autonetz(r.kel, m.n(), platz, inz.data(), m.x.data(), m.y.data(), boa.data());
    for (std::int32_t e = 1; e <= r.kel; ++e) {
        // Triangle e has its three point numbers at 3e - 2, 3e - 1 and 3e: the first at 1 to 3,
        // the second at 4 to 6.
        const auto a = static_cast<std::size_t>(inz[static_cast<std::size_t>(3 * e - 2)]);
        const auto b = static_cast<std::size_t>(inz[static_cast<std::size_t>(3 * e - 1)]);
        const auto c = static_cast<std::size_t>(inz[static_cast<std::size_t>(3 * e)]);
        // Half the cross product, with its sign: a clockwise triangle would be subtracted and show
        // up as a wrong total in main.
        r.flaeche += ((m.x[b] - m.x[a]) * (m.y[c] - m.y[a]) - (m.x[c] - m.x[a]) * (m.y[b] - m.y[a])) / 2;
    }
    return r;
}

void BM_autonetzzufall(benchmark::State& s) {
    const rmenge m = zufallspunkte();
    for (auto _ : s) {
        benchmark::DoNotOptimize(vernetzen(m).kel);
    }
}
BENCHMARK(BM_autonetzzufall)->Unit(benchmark::kMillisecond);

void BM_autonetzkreis(benchmark::State& s) {
    const rmenge m = kreispunkte();
    for (auto _ : s) {
        benchmark::DoNotOptimize(vernetzen(m).kel);
    }
}
BENCHMARK(BM_autonetzkreis)->Unit(benchmark::kMillisecond);

void BM_autonetzgitter(benchmark::State& s) {
    const rmenge m = gitterpunkte();
    for (auto _ : s) {
        benchmark::DoNotOptimize(vernetzen(m).kel);
    }
}
BENCHMARK(BM_autonetzgitter)->Unit(benchmark::kMillisecond);

// The shortest of five rounds, in a short run of one; other load on the machine can only lengthen
// a round.
template <class F>
double bestzeit(F f) {
    double best = 1e30;
    for (int i = 0; i < kurzoder(5, 1); ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        f();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    return best;
}

// Hands the point sets to the scipy script and reads its best times.
std::map<std::string, double> scipyzeiten() {
    const auto ordner = std::filesystem::temp_directory_path() / "kruv_bench_autonetz";
    std::filesystem::create_directories(ordner);
    // These names are also the keys under which main looks up the times, so the script has to
    // report them unchanged.
    for (const auto& [name, m] : {std::pair{"zufall", zufallspunkte()},
                                  {"kreis", kreispunkte()},
                                  {"gitter", gitterpunkte()},
                                  {"zufallgross", zufallspunkte(gitterseite() * gitterseite())}}) {
        // Closed at the end of each pass, so the files are complete before the script starts.
        std::ofstream f(ordner / (std::string(name) + ".bin"), std::ios::binary);
        for (std::size_t i = 1; i <= static_cast<std::size_t>(m.n()); ++i) {
            // Raw doubles in the machine's byte order, x then y, without a count: 5000 points make
            // 80000 bytes.
            f.write(reinterpret_cast<const char*>(&m.x[i]), 8);
            f.write(reinterpret_cast<const char*>(&m.y[i]), 8);
        }
    }
    const std::string skript = std::string(KRUV_BENCHORDNER) + "/autonetz_scipy.py";
    // Debian's interpreter, which has python3-scipy.
    const std::string python = std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
    const std::string befehl = python + " '" + skript + "' '" + ordner.string() + "'";
    std::map<std::string, double> z;
    if (std::system(befehl.c_str()) != 0) {
        std::printf("scipy comparison not run (python3-scipy missing?)\n");
        // An empty map: main then leaves out the comparison, and the exit code does not suffer.
        return z;
    }
    std::ifstream ein(ordner / "zeiten.txt");
    std::string name;
    double wert = 0;
    // Pairs of name and seconds; reading ends at the first that does not parse.
    while (ein >> name >> wert) {
        z[name] = wert;
    }
    return z;
}

}  // namespace

int main(int argc, char** argv) {
    if (!benchmarkstarten(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    const rmenge zufall = zufallspunkte(), kreis = kreispunkte(), gitter = gitterpunkte(),
                 zufallgross = zufallspunkte(gitterseite() * gitterseite());
    const rergebnis rz = vernetzen(zufall), rk = vernetzen(kreis), rg = vernetzen(gitter);
    // Area of the regular n-gon, n / 2 * r^2 * sin(2 pi / n): for 5000 points about 3141591.83, a
    // little below the circle's 3141592.65.
    const double kreisflaeche = anzahl() / 2.0 * 1000 * 1000 * std::sin(2 * std::numbers::pi / anzahl());
    std::printf("\nuniform: %s, %d triangles, area %.3f of the hull\n", rz.ok ? "ok" : "failed", rz.kel, rz.flaeche);
    std::printf("circle:  %s, %d triangles, area %.6f (the %d-gon %.6f)\n", rk.ok ? "ok" : "failed", rk.kel, rk.flaeche,
                anzahl(), kreisflaeche);
    std::printf("grid:    %s, %d triangles (%d), area %.1f (%.1f)\n", rg.ok ? "ok" : "failed", rg.kel,
                2 * (gitterseite() - 1) * (gitterseite() - 1), rg.flaeche,
                100.0 * (gitterseite() - 1) * (gitterseite() - 1));
    // The call waits for the script to end, so scipy does not run beside our own timing below.
    const auto sp = scipyzeiten();
    const double tz = bestzeit([&] { vernetzen(zufall); });
    const double tk = bestzeit([&] { vernetzen(kreis); });
    const double tg = bestzeit([&] { vernetzen(gitter); });
    const double tzg = bestzeit([&] { vernetzen(zufallgross); });
    const int ng = gitterseite() * gitterseite();
    std::printf("\nbest of 5, seconds, %d points: uniform %.4f, circle %.4f\n", anzahl(), tz, tk);
    std::printf("best of 5, seconds, %d points: grid %.4f, uniform %.4f\n", ng, tg, tzg);
    // Both sets have ng points, so the ratio of the whole times is also the ratio per point.
    std::printf("  per point, grid / uniform of the same count: %.2f\n", tg / tzg);
    if (sp.count("zufall") && sp.count("kreis") && sp.count("gitter") && sp.count("zufallgross")) {
        std::printf("  scipy Delaunay: uniform %.4f, circle %.4f; grid %.4f, uniform %.4f\n", sp.at("zufall"),
                    sp.at("kreis"), sp.at("gitter"), sp.at("zufallgross"));
        std::printf("  ratio ours / scipy: uniform %.2f (goal at most 100), circle %.2f, grid %.2f, uniform %d %.2f\n",
                    tz / sp.at("zufall"), tk / sp.at("kreis"), tg / sp.at("gitter"), ng,
                    tzg / sp.at("zufallgross"));
    }
    benchmark::Shutdown();
    // Each set triangulated; the grid into its cells' halves, the circle
    // into the polygon of its points.
    const std::int32_t seite = gitterseite() - 1;
    // The uniform set is judged by ok alone, as its hull gives no known count or area to compare
    // with. The grid must have 2 * 299 * 299 = 178802 triangles and the circle 5000 - 2 = 4998;
    // the areas get a relative tolerance for rounding.
    const bool gut = rz.ok && rk.ok && rg.ok && rk.kel == anzahl() - 2 && rg.kel == 2 * seite * seite &&
                     std::fabs(rg.flaeche - 100.0 * seite * seite) <= 1e-6 * rg.flaeche &&
                     std::fabs(rk.flaeche - kreisflaeche) <= 1e-9 * kreisflaeche;
    if (!gut) {
        std::printf("a triangulation is WRONG\n");
    }
    return gut ? 0 : 1;
}
