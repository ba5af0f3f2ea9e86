// Straight isolines, colour fill and smoothed isolines of a full-capacity
// mesh (225000 triangles, 20 levels), and in the same run matplotlib's
// tricontour and tricontourf on the same triangles and levels
// (bench/iso_matplotlib.py, python3-matplotlib). The pictures go to a
// surface that only counts, so both sides compute lines and polygons
// without rasterising them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "base/geraet.h"
#include "base/schrift.h"
#include "graphics/plot.h"
#include "graphics/text.h"
#include "platform/headless/dateisystem.h"
#include "platform/headless/schriften.h"
#include "platform/headless/system.h"
#include "platform/headless/zaehlflaeche.h"
#include "platform/plattform.h"
#include "platform/zeichenflaeche.h"
#include "results/ergebnisdaten.h"
#include "results/glatt.h"
#include "results/netzsicht.h"
#include "tools/beispielnetz/beispielnetz.h"

namespace {


constexpr double breite = 10000, hoehe = 8000;
constexpr int stufen = 20;

struct rumgebung {
    theadlesssystem system;
    theadlessschriften schriften;
    theadlessdateisystem dateisystem;
    tzaehlflaeche flaeche;
    tkrig plot;
    double minimum = 0, maximum = 0, abstand = 0;

    rumgebung() {
        plattform.system = &system;
        plattform.schriften = &schriften;
        plattform.dateisystem = &dateisystem;
        geraetezustandzuruecksetzen();
        schriftslotsinit();
        const std::string quelle = __FILE__;
        geraetezustand.programmordner = quelle.substr(0, quelle.rfind("bench/")) + "resources/laufzeit/";
        geraetezustand.aktuellerdc = &flaeche;
        geraetezustand.clientbereich = {0, 0, 800, 1200};
        geraetezustand.einheitenjepixel = 12768.0 / 800;
        geraetezustand.einheitenjepixelzoom = geraetezustand.einheitenjepixel;
        if (!ergebnisdatenanlegen()) {
            std::abort();
        }
        rbeispielvorgabe v;
        v.nx = 375;
        v.ny = 300;
        v.breite = breite;
        v.hoehe = hoehe;
        auto& d = ergebnisdaten;
        d.kkn = beispielknotenanzahl(v);
        d.kel = beispielelementanzahl(v);
        for (std::int32_t k = 1; k <= d.kkn; ++k) {
            const auto i = static_cast<std::size_t>(k);
            const double x = beispielx(v, k), y = beispiely(v, k);
            d.knotenx[i] = x;
            d.knoteny[i] = y;
            // Two wells, a regional gradient and a ripple.
            d.potential[i] = 100 + 4 * std::log(std::max(std::hypot(x - 3000, y - 4500), 1.0) / 1000) -
                             2 * std::log(std::max(std::hypot(x - 7200, y - 2500), 1.0) / 1000) + x / 2000 +
                             0.6 * std::sin(x / 700) * std::cos(y / 900);
        }
        for (std::int32_t e = 1; e <= d.kel; ++e) {
            for (int j = 0; j < 3; ++j) {
                d.elementknoten[static_cast<std::size_t>(3 * e - 2 + j)] = beispielelementknoten(v, e, j);
            }
            d.elementboden[static_cast<std::size_t>(e)] = 1;
        }
        plot.initflaechenfarbennachladen(0, "Potentiale", netzsicht(d), d.potential.data(), "Potentiale", "[m]", 5);
        plot.minmaxbestimmen();
        plot.anzcolfla = stufen;
        plot.boolumriss = 6;
        plot.mx = plot.my = 1;
        plot.einstellungen.mitnetzrahmen = 6;
        plot.mitbodenfarbenhinterlegen = 6;
        minimum = plot.hminfarb;
        maximum = plot.hmaxfarb;
        abstand = (maximum - minimum) / (stufen + 1);
        minimum += abstand / 2;
        grinit("", geraetbildschirm, false, 297, 1);
    }

    // The 20 isoline levels as the smoothed drawing forms them.
    std::vector<double> linien() const {
        std::vector<double> l;
        for (double h = minimum; h <= maximum && l.size() < stufen; h += abstand) {
            l.push_back(h);
        }
        return l;
    }
};

rumgebung& umgebung() {
    static rumgebung u;
    return u;
}

void blatt() {
    grinit("", geraetbildschirm, false, 297, 1);
    pspace(0.1, 1.3, 0.05, 0.95);
    map(0, breite, 0, hoehe);
}

// Straight isolines: each triangle against the 20 levels.
double geradeisolinien() {
    auto& u = umgebung();
    auto& d = ergebnisdaten;
    blatt();
    const auto l = u.linien();
    for (std::size_t i = 0; i < l.size(); ++i) {
        u.plot.hll[i + 1] = l[i];
    }
    u.plot.sicker = 0;
    const double* p = d.potential.data();
    const double* x = d.knotenx.data();
    const double* y = d.knoteny.data();
    for (std::int32_t e = 1; e <= d.kel; ++e) {
        const std::int32_t a = d.elementknoten[static_cast<std::size_t>(3 * e - 2)];
        const std::int32_t b = d.elementknoten[static_cast<std::size_t>(3 * e - 1)];
        const std::int32_t c = d.elementknoten[static_cast<std::size_t>(3 * e)];
        u.plot.abfrage(p[a], p[b], p[c], x[a], x[b], x[c], y[a], y[b], y[c], static_cast<int>(l.size()), false);
    }
    return static_cast<double>(u.flaeche.linien);
}

double farbfuellung() {
    auto& u = umgebung();
    u.plot.boollinien = 6;
    blatt();
    u.plot.flaechenfarben(0.1, 0.05, 1.3, 0.95, 0, 0, breite, hoehe, 1, 1);
    return static_cast<double>(u.flaeche.polygone);
}

double glatteisolinien(int verfahren) {
    auto& u = umgebung();
    auto& d = ergebnisdaten;
    u.plot.einstellungen.isoverfahren = verfahren;
    u.plot.einstellungen.zwstuetz = 1;
    blatt();
    u.plot.smoothisolinien(u.minimum, u.maximum, u.abstand, 1, 2, netzsicht(d), d.potential.data(),
                           d.bezvectorw.data(), d.bezvectorb.data(), 1, 0);
    return static_cast<double>(u.flaeche.linien);
}

void BM_geradeisolinien(benchmark::State& s) {
    for (auto _ : s) {
        benchmark::DoNotOptimize(geradeisolinien());
    }
}
BENCHMARK(BM_geradeisolinien)->Unit(benchmark::kMillisecond);

void BM_farbfuellung(benchmark::State& s) {
    for (auto _ : s) {
        benchmark::DoNotOptimize(farbfuellung());
    }
}
BENCHMARK(BM_farbfuellung)->Unit(benchmark::kMillisecond);

void BM_glatteisolinien(benchmark::State& s) {
    for (auto _ : s) {
        benchmark::DoNotOptimize(glatteisolinien(static_cast<int>(s.range(0))));
    }
}
BENCHMARK(BM_glatteisolinien)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Edge flags of the outline: every triangle against its later neighbours
// of the same soil, through the sorted edge index (quadratic as a scan).
void BM_kantenflags(benchmark::State& s) {
    auto& u = umgebung();
    auto& d = ergebnisdaten;
    for (std::int32_t e = 1; e <= d.kel; ++e) {
        d.elementboden[static_cast<std::size_t>(e)] = 1 + (e / 5000) % 7;   // bands of soils
    }
    for (auto _ : s) {
        u.plot.setzeflagsbrfalse();
        u.plot.polycheckmituebergabe(d.kel, d.knotenx.data(), d.knoteny.data(), d.elementknoten.data(),
                                     d.elementboden.data());
        benchmark::DoNotOptimize(u.plot.strich[4][1]);
    }
    for (std::int32_t e = 1; e <= d.kel; ++e) {
        d.elementboden[static_cast<std::size_t>(e)] = 1;
    }
}
BENCHMARK(BM_kantenflags)->Unit(benchmark::kMillisecond);

// 10001 levels over the value range: the time follows the pieces drawn
// (counter "stuecke"), not levels x triangles.
void BM_zehntausendstufen(benchmark::State& s) {
    auto& u = umgebung();
    auto& d = ergebnisdaten;
    u.plot.einstellungen.isoverfahren = 0;
    long long linien = 0;
    for (auto _ : s) {
        u.flaeche.linien = 0;
        blatt();
        const double a = (u.maximum - u.minimum) / 10000;
        u.plot.smoothisolinien(u.minimum, u.minimum + 10000 * a, a, 1, 2, netzsicht(d), d.potential.data(),
                               d.bezvectorw.data(), d.bezvectorb.data(), 1, 0);
        linien = u.flaeche.linien;
    }
    s.counters["stuecke"] = static_cast<double>(linien);
}
BENCHMARK(BM_zehntausendstufen)->Iterations(1)->Unit(benchmark::kMillisecond);

// The best of five runs, in seconds.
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

// Hands the mesh to the matplotlib script and reads its best times.
std::map<std::string, double> matplotlibzeiten() {
    const auto& d = ergebnisdaten;
    auto& u = umgebung();
    const auto ordner = std::filesystem::temp_directory_path() / "kruv_bench_iso";
    std::filesystem::create_directories(ordner);
    {
        std::ofstream f(ordner / "netz.bin", std::ios::binary);
        const std::int32_t kopf[2] = {d.kkn, d.kel};
        f.write(reinterpret_cast<const char*>(kopf), sizeof(kopf));
        f.write(reinterpret_cast<const char*>(d.knotenx.data() + 1), static_cast<std::streamsize>(8 * d.kkn));
        f.write(reinterpret_cast<const char*>(d.knoteny.data() + 1), static_cast<std::streamsize>(8 * d.kkn));
        f.write(reinterpret_cast<const char*>(d.potential.data() + 1), static_cast<std::streamsize>(8 * d.kkn));
        for (std::int32_t i = 1; i <= 3 * d.kel; ++i) {
            const std::int32_t k = d.elementknoten[static_cast<std::size_t>(i)] - 1;
            f.write(reinterpret_cast<const char*>(&k), 4);
        }
        const auto l = u.linien();
        f.write(reinterpret_cast<const char*>(l.data()), static_cast<std::streamsize>(8 * l.size()));
        f.write(reinterpret_cast<const char*>(u.plot.hlf.data()), 8 * (stufen + 1));
    }
    const std::string quelle = __FILE__;
    const std::string skript = quelle.substr(0, quelle.rfind('/')) + "/iso_matplotlib.py";
    // Debian's interpreter, which has python3-matplotlib.
    const std::string python = std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
    const std::string befehl = python + " '" + skript + "' '" + ordner.string() + "'";
    std::map<std::string, double> z;
    if (std::system(befehl.c_str()) != 0) {
        std::printf("matplotlib comparison not run (python3-matplotlib missing?)\n");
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
    umgebung();                                // mesh and font outside the timings
    benchmark::RunSpecifiedBenchmarks();
    auto& u = umgebung();
    u.flaeche.linien = u.flaeche.polygone = u.flaeche.texte = 0;
    geradeisolinien();
    const long long geradelinien = u.flaeche.linien;
    u.flaeche.linien = u.flaeche.polygone = u.flaeche.texte = 0;
    farbfuellung();
    const long long fuellpolygone = u.flaeche.polygone;
    u.flaeche.linien = u.flaeche.polygone = u.flaeche.texte = 0;
    glatteisolinien(0);
    const long long kettenlinien = u.flaeche.linien;
    std::printf("\nstraight segments %lld, fill polygons %lld, chained segments %lld, chains %d\n", geradelinien,
                fuellpolygone, kettenlinien, u.plot.gezeichneteketten);
    const auto mpl = matplotlibzeiten();       // after a fill: its band boundaries are set
    const double gerade = bestzeit(geradeisolinien);
    const double fuellung = bestzeit(farbfuellung);
    const double glatt0 = bestzeit([] { glatteisolinien(0); });
    const double glatt1 = bestzeit([] { glatteisolinien(1); });
    std::printf("\nbest of 5, seconds, 225000 triangles, 20 levels:\n");
    std::printf("  straight isolines %.4f, chained polylines %.4f, Bezier isolines %.4f, colour fill %.4f\n", gerade,
                glatt0, glatt1, fuellung);
    if (mpl.count("tricontour") && mpl.count("tricontourf")) {
        std::printf("  matplotlib tricontour %.4f, tricontourf %.4f (with Agg drawing %.4f, %.4f)\n",
                    mpl.at("tricontour"), mpl.at("tricontourf"), mpl.at("tricontour_zeichnen"),
                    mpl.at("tricontourf_zeichnen"));
        std::printf("  ratio matplotlib / ours: straight %.2f, chained %.2f, Bezier %.2f, fill %.2f\n",
                    mpl.at("tricontour") / gerade, mpl.at("tricontour") / glatt0, mpl.at("tricontour") / glatt1,
                    mpl.at("tricontourf") / fuellung);
    }
    benchmark::Shutdown();
    return 0;
}
