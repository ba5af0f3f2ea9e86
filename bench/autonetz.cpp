// Triangulation of 5000 scattered points (uniform in a square, and on a
// circle), and in the same run scipy's Delaunay on the same points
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

#include "results/iso.h"

namespace {

constexpr std::int32_t anzahl = 5000;

struct rmenge {
    std::vector<double> x, y;                  // points 1..anzahl
};

rmenge zufallspunkte() {
    rmenge m{{0}, {0}};
    std::uint32_t z = 20240601;
    auto zufall = [&z] {
        z = z * 1664525u + 1013904223u;
        return z / 4294967296.0;
    };
    for (std::int32_t i = 0; i < anzahl; ++i) {
        m.x.push_back(1000 * zufall());
        m.y.push_back(1000 * zufall());
    }
    return m;
}

rmenge kreispunkte() {
    rmenge m{{0}, {0}};
    for (std::int32_t i = 0; i < anzahl; ++i) {
        const double w = 2 * std::numbers::pi * i / anzahl;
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

rergebnis vernetzen(const rmenge& m) {
    static tiso iso;
    iso.mitautonetzhinweisen = 6;
    const std::int32_t platz = 2 * anzahl;
    std::vector<std::int32_t> inz(3 * static_cast<std::size_t>(platz) + 1), boa(static_cast<std::size_t>(platz) + 1);
    rergebnis r;
    r.ok = iso.autonetz(r.kel, anzahl, platz, inz.data(), m.x.data(), m.y.data(), boa.data());
    for (std::int32_t e = 1; e <= r.kel; ++e) {
        const auto a = static_cast<std::size_t>(inz[static_cast<std::size_t>(3 * e - 2)]);
        const auto b = static_cast<std::size_t>(inz[static_cast<std::size_t>(3 * e - 1)]);
        const auto c = static_cast<std::size_t>(inz[static_cast<std::size_t>(3 * e)]);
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

template <class F>
double bestzeit(F f) {
    double best = 1e30;
    for (int i = 0; i < 5; ++i) {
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
    for (const auto& [name, m] : {std::pair{"zufall", zufallspunkte()}, {"kreis", kreispunkte()}}) {
        std::ofstream f(ordner / (std::string(name) + ".bin"), std::ios::binary);
        for (std::size_t i = 1; i <= static_cast<std::size_t>(anzahl); ++i) {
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
        return z;
    }
    std::ifstream ein(ordner / "zeiten.txt");
    std::string name;
    double wert = 0;
    while (ein >> name >> wert) {
        z[name] = wert;
    }
    return z;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    const rmenge zufall = zufallspunkte(), kreis = kreispunkte();
    const rergebnis rz = vernetzen(zufall), rk = vernetzen(kreis);
    const double kreisflaeche = anzahl / 2.0 * 1000 * 1000 * std::sin(2 * std::numbers::pi / anzahl);
    std::printf("\nuniform: %s, %d triangles, area %.3f of the hull\n", rz.ok ? "ok" : "failed", rz.kel, rz.flaeche);
    std::printf("circle:  %s, %d triangles, area %.6f (the %d-gon %.6f)\n", rk.ok ? "ok" : "failed", rk.kel, rk.flaeche,
                anzahl, kreisflaeche);
    const auto sp = scipyzeiten();
    const double tz = bestzeit([&] { vernetzen(zufall); });
    const double tk = bestzeit([&] { vernetzen(kreis); });
    std::printf("\nbest of 5, seconds, %d points: uniform %.4f, circle %.4f\n", anzahl, tz, tk);
    if (sp.count("zufall") && sp.count("kreis")) {
        std::printf("  scipy Delaunay: uniform %.4f, circle %.4f\n", sp.at("zufall"), sp.at("kreis"));
        std::printf("  ratio ours / scipy: uniform %.1f (goal at most 100), circle %.1f\n", tz / sp.at("zufall"),
                    tk / sp.at("kreis"));
    }
    benchmark::Shutdown();
    return 0;
}
