// Node numbers over the rectangle raster: for every node of a mesh of
// 225000 elements the nearest corner of the 335 x 335 raster, through the
// grid of the program, and in the same run scipy's cKDTree build and query
// on the same points (bench/knotennummern_scipy.py, python3-scipy). The
// figure is the ratio of our time to scipy's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/benchmarkstart.h"
#include "results/naechsterpunkt.h"

namespace {

// Cells each way of the raster and of the mesh (2 * 375 * 300 = 225000
// elements); in a short run fewer.
int raster() { return kurzoder(335, 40); }
int netzx() { return kurzoder(375, 40); }
int netzy() { return kurzoder(300, 30); }
constexpr double breite = 3750, hoehe = 3000;

struct rdaten {
    std::vector<double> rx{0}, ry{0};          // raster points, 1-based
    std::vector<std::int32_t> ecken;           // corners of the raster triangles in order
    std::vector<double> kx, ky;                // mesh nodes
};

rdaten daten() {
    rdaten d;
    for (int j = 0; j <= raster(); ++j) {
        for (int i = 0; i <= raster(); ++i) {
            d.rx.push_back(breite * i / raster());
            d.ry.push_back(hoehe * j / raster());
        }
    }
    const auto p = [](int i, int j) { return j * (raster() + 1) + i + 1; };
    for (int j = 0; j < raster(); ++j) {
        for (int i = 0; i < raster(); ++i) {
            for (int k : {p(i, j), p(i + 1, j), p(i + 1, j + 1), p(i, j), p(i + 1, j + 1), p(i, j + 1)}) {
                d.ecken.push_back(k);
            }
        }
    }
    for (int j = 0; j <= netzy(); ++j) {
        for (int i = 0; i <= netzx(); ++i) {
            d.kx.push_back(breite * i / netzx());
            d.ky.push_back(hoehe * j / netzy());
        }
    }
    return d;
}

std::int64_t suchen(const rdaten& d) {
    tnaechsterpunkt s;
    s.aufbauen(d.rx.data(), d.ry.data(), static_cast<std::int32_t>(d.rx.size() - 1), d.ecken);
    std::int64_t summe = 0;
    for (std::size_t k = 0; k < d.kx.size(); ++k) {
        summe += s.suchen(d.kx[k], d.ky[k]);
    }
    return summe;
}

void BM_knotennummern(benchmark::State& state) {
    const rdaten d = daten();
    for (auto _ : state) {
        benchmark::DoNotOptimize(suchen(d));
    }
}
BENCHMARK(BM_knotennummern)->Unit(benchmark::kMillisecond);

double bestzeit(const rdaten& d) {
    double best = 1e30;
    for (int i = 0; i < kurzoder(5, 1); ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(suchen(d));
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    return best;
}

// Hands the points to the scipy script; its best time, 0 when it did not run.
double scipyzeit(const rdaten& d) {
    const auto ordner = std::filesystem::temp_directory_path() / "kruv_bench_knotennummern";
    std::filesystem::create_directories(ordner);
    const auto schreiben = [&](const char* name, const std::vector<double>& x, const std::vector<double>& y,
                               std::size_t ab) {
        std::ofstream f(ordner / name, std::ios::binary);
        for (std::size_t i = ab; i < x.size(); ++i) {
            f.write(reinterpret_cast<const char*>(&x[i]), 8);
            f.write(reinterpret_cast<const char*>(&y[i]), 8);
        }
    };
    schreiben("raster.bin", d.rx, d.ry, 1);
    schreiben("knoten.bin", d.kx, d.ky, 0);
    const std::string skript = std::string(KRUV_BENCHORDNER) + "/knotennummern_scipy.py";
    const std::string python = std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
    if (std::system((python + " '" + skript + "' '" + ordner.string() + "'").c_str()) != 0) {
        std::printf("scipy comparison not run (python3-scipy missing?)\n");
        return 0;
    }
    std::ifstream ein(ordner / "zeit.txt");
    double t = 0;
    ein >> t;
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    if (!benchmarkstarten(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    const rdaten d = daten();
    const double sp = scipyzeit(d);
    const double wir = bestzeit(d);
    std::printf("\nbest of 5, seconds: %zu nodes over %zu raster points: %.4f\n", d.kx.size(), d.rx.size() - 1, wir);
    if (sp > 0) {
        std::printf("  scipy cKDTree build and query: %.4f\n", sp);
        std::printf("  ratio ours / scipy: %.2f (goal at most 2)\n", wir / sp);
    }
    benchmark::Shutdown();
    return 0;
}
