// The 3D view of a full-capacity mesh (225000 triangles): the 335 x 335
// raster set-up against matplotlib's LinearTriInterpolator on the same
// points (bench/dreid_matplotlib.py, python3-matplotlib), the face list
// against std::sort of its (key, index) pairs, and the drawing with 20
// bands against the plan colour fill of the same mesh. Pictures go to a
// surface that only counts.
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
#include <utility>
#include <vector>

#include "base/abbildung.h"
#include "base/geraet.h"
#include "base/programm.h"
#include "base/schrift.h"
#include "bench/benchmarkstart.h"
#include "graphics/plot.h"
#include "platform/headless/dateisystem.h"
#include "platform/headless/schriften.h"
#include "platform/headless/system.h"
#include "platform/headless/zaehlflaeche.h"
#include "platform/plattform.h"
#include "results/ergebnisdaten.h"
#include "results/glatt.h"
#include "tools/beispielnetz/beispielnetz.h"

namespace {

// Extent of the mesh, used for the sample nodes, for the viewpoint and for the rectangle of the
// plan colour fill, which must agree.
constexpr double breite = 10000, hoehe = 8000;

// The raster's cells each way; in a short run fewer, on a small mesh.
int rasterseite() { return kurzoder(335, 40); }
// Set where a benchmark can't be built or the final check fails; main turns it into exit code 1.
bool gescheitert = false;
constexpr int stufen = 20;

// Holds the headless platform, the counting surface and the plot for the whole process. Its
// constructor also fills the global ergebnisdaten, from which the functions below take the mesh.
struct rumgebung {
    theadlesssystem system;
    theadlessschriften schriften;
    theadlessdateisystem dateisystem;
    tzaehlflaeche flaeche;
    tkrig plot;
    rdreidbild bild;                           // storage reused as the view reuses its own

    rumgebung() {
        // The platform pointers come first, because the set-up calls after them may already need
        // system, fonts or files. They point to members, so this object has to live as long as
        // anything uses plattform.
        plattform.system = &system;
        plattform.schriften = &schriften;
        plattform.dateisystem = &dateisystem;
        geraetezustandzuruecksetzen();
        schriftslotsinit();
        const std::string quelle = __FILE__;
        // Cuts the source path at its last "bench/", so a path ending in kruv/bench/dreid.cpp
        // leads to kruv/resources/laufzeit/.
        programminfo.programmordner = quelle.substr(0, quelle.rfind("bench/")) + "resources/laufzeit/";
        geraetezustand.aktuellerdc = &flaeche;
        geraetezustand.clientbereich = {0, 0, 800, 1200};
        // 800 is the width of the client area set above, which makes 15.96 units per pixel.
        abbildung.einheitenjepixel = 12768.0 / 800;
        abbildung.einheitenjepixelzoom = abbildung.einheitenjepixel;
        if (!ergebnisdatenanlegen()) {
            std::abort();
        }
        rbeispielvorgabe v;
        // 375 x 300 cells with two triangles each give the 225000 of a full run; the short run has
        // 40 x 30 cells, so 2400 triangles.
        v.nx = kurzoder(375, 40);
        v.ny = kurzoder(300, 30);
        v.breite = breite;
        v.hoehe = hoehe;
        auto& d = ergebnisdaten;
        d.kkn = beispielknotenanzahl(v);
        d.kel = beispielelementanzahl(v);
        // Nodes and elements count from 1, and index 0 of the arrays stays unused. That is why the
        // pointers handed to files elsewhere start at data() + 1.
        for (std::int32_t k = 1; k <= d.kkn; ++k) {
            const auto i = static_cast<std::size_t>(k);
            double x = beispielx(v, k), y = beispiely(v, k);
            // Inner nodes moved off the grid, so the raster points do not
            // meet the mesh's edges in a pattern.
            if (x > 0 && x < breite && y > 0 && y < hoehe) {
                // At most 7 units each way, against a cell of about 26.7 in the full mesh. Nodes
                // on the border stay put, so the mesh still fills its rectangle exactly, which the
                // check at the end of main relies on.
                x += 7.0 * std::sin(0.7 * k);
                y += 7.0 * std::cos(1.3 * k);
            }
            d.knotenx[i] = x;
            d.knoteny[i] = y;
            // The lower bound of 1 on the distance keeps the logarithm finite for a node that
            // falls on one of the two centres.
            d.potential[i] = 100 + 4 * std::log(std::max(std::hypot(x - 3000, y - 4500), 1.0) / 1000) -
                             2 * std::log(std::max(std::hypot(x - 7200, y - 2500), 1.0) / 1000) + x / 2000 +
                             0.6 * std::sin(x / 700) * std::cos(y / 900);
        }
        for (std::int32_t e = 1; e <= d.kel; ++e) {
            for (int j = 0; j < 3; ++j) {
                // Three consecutive entries per element: element 1 takes indices 1 to 3, element 2
                // takes 4 to 6.
                d.elementknoten[static_cast<std::size_t>(3 * e - 2 + j)] = beispielelementknoten(v, e, j);
            }
            d.elementboden[static_cast<std::size_t>(e)] = 1;
        }
        plot.initflaechenfarbennachladen(0, "Potentiale", d.kel, d.kkn, d.elementknoten.data(), d.knotenx.data(),
                                         d.knoteny.data(), d.knoteny.data(), d.potential.data(),
                                         d.elementboden.data(), "Potentiale", "[m]", 5);
        plot.minmaxbestimmen();
        plot.anzcolfla = stufen;
        plot.boolumriss = 6;
        plot.farbbalken_text_eintragen = 6;
        // With the mesh spanning y from 0 to 8000, the point (4500, -9600) lies outside it, on the
        // low y side.
        plot.xaug = 0.45 * breite;
        plot.yaug = -1.2 * hoehe;
        plot.zaug = 4000;
        plot.hnull = plot.hminfarb - 1;
        grinit("", geraetbildschirm, false, 297, 1);
    }
};

// Built on the first call and kept to the end of the process. main calls it before the benchmarks,
// so the set-up is not timed.
rumgebung& umgebung() {
    static rumgebung u;
    return u;
}

// The raster system without dialogs: index, points, cells.
bool rasteraufbauen(int n) {
    auto& u = umgebung();
    const auto& d = ergebnisdaten;
    u.plot.anzux = u.plot.anzuy = n;
    // Switched off just for this call and on again whatever the result, so a failed set-up doesn't
    // leave the plot in the dialog-free state.
    u.plot.rechteckmitdialog = false;
    const bool gut = u.plot.initrechteck("", d.kel, d.kkn, d.elementknoten.data(), d.knotenx.data(),
                                         d.knoteny.data(), d.potential.data(), 0.1, 0.05, 1.3, 0.95);
    u.plot.rechteckmitdialog = true;
    return gut;
}

bool dreieckeaufbauen() {
    auto& u = umgebung();
    const auto& d = ergebnisdaten;
    // Same mesh and same sheet rectangle as in rasteraufbauen, but the plot then works on the mesh
    // triangles themselves. The face list and the edge flags need this call first.
    return u.plot.updatedreieck("", d.kel, d.kkn, d.elementknoten.data(), d.knotenx.data(), d.knoteny.data(),
                                d.potential.data(), 0.1, 0.05, 1.3, 0.95);
}

// The face list of the mesh triangles without walls, from the projections.
double flaechenliste() {
    auto& u = umgebung();
    rdreidbild& b = u.bild;
    // The projections have to be fresh before each sort but are no part of the figure, so the
    // clock starts after them.
    static_cast<void>(u.plot.koordwandeln(u.plot, b));
    const auto t0 = std::chrono::steady_clock::now();
    static_cast<void>(u.plot.flaechensortieren(u.plot, b));
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// std::sort of the list's own keys with their indices, unsorted as made.
double paarsortierung() {
    auto& u = umgebung();
    rdreidbild& b = u.bild;
    static_cast<void>(u.plot.koordwandeln(u.plot, b));
    static_cast<void>(u.plot.flaechensortieren(u.plot, b));
    std::vector<std::pair<double, std::int32_t>> paare;
    for (std::int32_t f = 1; f <= b.anzflaechen; ++f) {
        const auto i = static_cast<std::size_t>(f);
        // Pairs each sort key with the face number stored beside it, as the finished list holds
        // them.
        paare.emplace_back(b.rad[i], b.ifl0[i]);
    }
    // The list arrives sorted, which would flatter std::sort. Ordering by face number first brings
    // back the order of creation: (0.2, 3), (0.5, 1), (0.9, 2) becomes (0.5, 1), (0.9, 2), (0.2,
    // 3), and only the sort after it is timed.
    std::sort(paare.begin(), paare.end(), [](const auto& a, const auto& c) { return a.second < c.second; });
    const auto t0 = std::chrono::steady_clock::now();
    std::sort(paare.begin(), paare.end());
    const double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    // Makes the sorted pairs count as used, so the timed sort can't be optimised away.
    benchmark::DoNotOptimize(paare.data());
    return t;
}

// Starts the sheet anew before each picture with the same call as in the set-up, so both drawings
// begin alike and carry the same cost for it.
void blatt() { grinit("", geraetbildschirm, false, 297, 1); }

double dreidzeichnen() {
    auto& u = umgebung();
    blatt();
    u.plot.flaechendarstellen(false, 1, 7);
    // The surface's counter runs on over several pictures; a figure for one picture needs it set
    // to zero beforehand, as main does.
    return static_cast<double>(u.flaeche.polygone);
}

double farbfuellung() {
    auto& u = umgebung();
    blatt();
    u.plot.flaechenfarben(0.1, 0.05, 1.3, 0.95, 0, 0, breite, hoehe, 1, 1);
    return static_cast<double>(u.flaeche.polygone);
}

void BM_raster335(benchmark::State& s) {
    for (auto _ : s) {
        benchmark::DoNotOptimize(rasteraufbauen(rasterseite()));
    }
}
BENCHMARK(BM_raster335)->Unit(benchmark::kMillisecond);

// Edge flags of the mesh triangles through the sorted edge index
// (quadratic as a comparison of every triangle with the later ones).
void BM_kantenflags(benchmark::State& s) {
    // BM_raster335 may have left the raster in the plot, so the mesh triangles are set up here
    // again, outside the timed loop.
    auto& u = umgebung();
    u.plot.mitwaende = 6;                      // all 225000 faces are seen: no room for walls
    if (!dreieckeaufbauen()) {
        s.SkipWithError("3D system not built");
        // SkipWithError alone only marks this benchmark; the flag carries the failure into the
        // exit code.
        gescheitert = true;
        return;
    }
    for (auto _ : s) {
        // Cleared in every pass, so that each call of polycheckrect starts from the same state
        // instead of finding the flag of the pass before.
        u.plot.flag_sbrarect = false;
        t3d::polycheckrect(u.plot);
        benchmark::DoNotOptimize(u.plot.strichrect[4][1]);
    }
}
BENCHMARK(BM_kantenflags)->Unit(benchmark::kMillisecond);

// Smallest wall time of 5 calls, or of one in a short run. The minimum leaves out rounds that
// other load slowed down. What f returns is dropped, so a failure inside f doesn't show here.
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

// The mesh and the raster points to the matplotlib script; its best times.
std::map<std::string, double> matplotlibzeiten() {
    // Needs the raster in the plot, because its points are written out. An empty map means that no
    // comparison was made, and main then leaves those lines out.
    auto& u = umgebung();
    const auto& d = ergebnisdaten;
    const auto ordner = std::filesystem::temp_directory_path() / "kruv_bench_dreid";
    std::filesystem::create_directories(ordner);
    {
        // The inner block closes the stream, so the whole file is on disk before the script is
        // started.
        std::ofstream f(ordner / "netz.bin", std::ios::binary);
        // Layout of the file: three 32-bit counts, x, y and potential of the nodes as doubles,
        // three 32-bit node numbers per triangle, then x and y of the raster points. The script
        // reads the same layout, so a change has to be made on both sides.
        const std::int32_t kopf[3] = {d.kkn, d.kel, u.plot.kknrect};
        f.write(reinterpret_cast<const char*>(kopf), sizeof(kopf));
        f.write(reinterpret_cast<const char*>(d.knotenx.data() + 1), static_cast<std::streamsize>(8 * d.kkn));
        f.write(reinterpret_cast<const char*>(d.knoteny.data() + 1), static_cast<std::streamsize>(8 * d.kkn));
        f.write(reinterpret_cast<const char*>(d.potential.data() + 1), static_cast<std::streamsize>(8 * d.kkn));
        for (std::int32_t i = 1; i <= 3 * d.kel; ++i) {
            // Node numbers go out counted from 0, as Python indexes them: node 1 becomes 0.
            const std::int32_t k = d.elementknoten[static_cast<std::size_t>(i)] - 1;
            f.write(reinterpret_cast<const char*>(&k), 4);
        }
        const auto n = static_cast<std::streamsize>(8 * u.plot.kknrect);
        f.write(reinterpret_cast<const char*>(u.plot.xrect.data() + 1), n);
        f.write(reinterpret_cast<const char*>(u.plot.yrect.data() + 1), n);
    }
    const std::string quelle = __FILE__;
    const std::string skript = quelle.substr(0, quelle.rfind('/')) + "/dreid_matplotlib.py";
    // The system's interpreter is preferred, since a packaged matplotlib belongs to it; otherwise
    // the search path decides.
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
    // Pairs of a name and a number, until the end of the file or the first value that isn't a
    // number.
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
    auto& u = umgebung();
    benchmark::RunSpecifiedBenchmarks();

    // Raster set-up against matplotlib on the same points.
    const double raster = bestzeit([] { rasteraufbauen(rasterseite()); });
    std::int32_t innen = 0;
    // Kept in a variable, because the plot is set up for the triangles before the figure is
    // printed and checked.
    const std::int32_t rasterpunkte = u.plot.kknrect;
    for (std::int32_t k = 1; k <= u.plot.kknrect; ++k) {
        // Adds up the flags themselves, so the sum equals the number of points only if each flag
        // is 1.
        innen += u.plot.booldreid[static_cast<std::size_t>(k)];
    }
    // Has to come before dreieckeaufbauen, while the plot still holds the raster points that
    // matplotlib is to evaluate.
    const auto mpl = matplotlibzeiten();

    // Face list of the mesh triangles without walls against std::sort.
    u.plot.mitwaende = 6;
    if (!dreieckeaufbauen()) {
        std::printf("3D system not built\n");
        return 1;
    }
    double liste = 1e30, sortierung = 1e30;
    // Both are measured in turn within each round, so a change in machine load touches both sides
    // of the ratio.
    for (int i = 0; i < kurzoder(5, 1); ++i) {
        liste = std::min(liste, flaechenliste());
        sortierung = std::min(sortierung, paarsortierung());
    }

    // Drawing with 20 bands against the plan colour fill of the same mesh.
    u.plot.anzcolfla = stufen;
    u.plot.mitnetz = 6;
    u.plot.mitquader = 6;
    u.plot.bild_ko_3d();
    // One picture of each kind is drawn with the counter at zero, to get its polygon count. The
    // timings come afterwards, since their repeats would add up in the same counter.
    u.flaeche.polygone = 0;
    dreidzeichnen();
    const long long dreidpolygone = u.flaeche.polygone;
    u.flaeche.polygone = 0;
    farbfuellung();
    const long long planpolygone = u.flaeche.polygone;
    const double zeichnung = bestzeit(dreidzeichnen);
    const double fuellung = bestzeit(farbfuellung);
    // 5 turns the mesh lines on, 6 above left them off; this is the only difference from the first
    // 3D timing.
    u.plot.mitnetz = 5;
    const double mitnetz = bestzeit(dreidzeichnen);

    std::printf("\nbest of %d, seconds, %d triangles:\n", kurzoder(5, 1), ergebnisdaten.kel);
    std::printf("  %d x %d raster set-up %.4f (%d of %d points inside)\n", rasterseite(), rasterseite(), raster, innen,
                rasterpunkte);
    // The script has to write "nurwerte" and "innen" along with "gesamt": at() throws on a missing
    // name, and only "gesamt" is asked for here.
    if (mpl.count("gesamt")) {
        std::printf("  matplotlib LinearTriInterpolator %.4f (finder made beforehand %.4f, %.0f points inside)\n",
                    mpl.at("gesamt"), mpl.at("nurwerte"), mpl.at("innen"));
        std::printf("  ratio raster set-up / matplotlib: %.2f (goal < 1; against the values alone %.2f)\n",
                    raster / mpl.at("gesamt"), raster / mpl.at("nurwerte"));
    }
    std::printf("  face list %.4f, std::sort of its pairs %.4f: ratio %.2f (goal <= 3)\n", liste, sortierung,
                liste / sortierung);
    std::printf("  3D drawing, 20 bands %.4f (%lld polygons), plan colour fill %.4f (%lld polygons): ratio %.2f "
                "(goal <= 1.5)\n",
                zeichnung, dreidpolygone, fuellung, planpolygone, zeichnung / fuellung);
    std::printf("  3D drawing with mesh lines %.4f (ratio %.2f)\n", mitnetz, mitnetz / fuellung);
    benchmark::Shutdown();
    // The raster covers the rectangle of the mesh: every point lies inside.
    if (innen != rasterpunkte || dreidpolygone == 0 || planpolygone == 0) {
        std::printf("raster points outside the mesh or nothing drawn\n");
        gescheitert = true;
    }
    // The ratios have no influence on the exit code; missing a goal shows only in the printed
    // lines.
    return gescheitert ? 1 : 0;
}
