// Isolines against matplotlib's C++ contour generator (TriContourGenerator,
// the core of tricontour and tricontourf, timed without its Axes API):
// chained polylines of 20 levels against its lines of the same levels, the
// colour fill against its bands, on a mesh of 10k triangles, on the
// full-capacity mesh (225000 triangles) and on the static part of a result
// file when one is named. Our pictures go to a surface that only counts,
// so both sides compute lines and polygons without rasterising them.
//
//   bench_iso [file.kvr] [--threads=N]
//
// Best of 5 rounds; ours are timed before and after matplotlib's.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "base/abbildung.h"
#include "base/geraet.h"
#include "base/programm.h"
#include "base/schrift.h"
#include "bench/messung.h"
#include "graphics/plot.h"
#include "graphics/text.h"
#include "platform/headless/dateisystem.h"
#include "platform/headless/schriften.h"
#include "platform/headless/system.h"
#include "platform/headless/zaehlflaeche.h"
#include "platform/plattform.h"
#include "results/ergebnisdatei.h"
#include "results/ergebnisdaten.h"
#include "results/glatt.h"
#include "results/netzsicht.h"

namespace {

constexpr int stufen = 20;

struct tstill : tergebnisumgebung {
    int meldung(std::string_view, std::string_view, std::string_view) override { return 1; }
    void mauszeiger(tmauszeiger) override {}
};

struct rumgebung {
    theadlesssystem system;
    theadlessschriften schriften;
    theadlessdateisystem dateisystem;
    tstill still;
    tzaehlflaeche flaeche;
    tkrig plot;
    double breite = 1, hoehe = 1;
    double minimum = 0, maximum = 0, abstand = 0;

    rumgebung() {
        plattform.system = &system;
        plattform.schriften = &schriften;
        plattform.dateisystem = &dateisystem;
        ergebnisumgebung = &still;
        geraetezustandzuruecksetzen();
        schriftslotsinit();
        const std::string quelle = __FILE__;
        programminfo.programmordner = quelle.substr(0, quelle.rfind("bench/")) + "resources/laufzeit/";
        geraetezustand.aktuellerdc = &flaeche;
        geraetezustand.clientbereich = {0, 0, 800, 1200};
        abbildung.einheitenjepixel = 12768.0 / 800;
        abbildung.einheitenjepixelzoom = abbildung.einheitenjepixel;
        if (!ergebnisdatenanlegen()) {
            std::abort();
        }
        grinit("", geraetbildschirm, false, 297, 1);
    }

    // The picture set up for the mesh in ergebnisdaten: 20 levels over the
    // value range, no labels, no mesh, no frame.
    void aufsetzen() {
        auto& d = ergebnisdaten;
        breite = d.knotenxmax - d.knotenxmin;
        hoehe = d.knotenymax - d.knotenymin;
        plot.initflaechenfarbennachladen(0, "Potentiale", netzsicht(d), d.potential.data(), "Potentiale", "[m]", 5);
        plot.minmaxbestimmen();
        plot.anzcolfla = stufen;
        plot.boolumriss = 6;
        plot.boollinien = 6;
        plot.mx = plot.my = 1;
        plot.einstellungen.mitnetzrahmen = 6;
        plot.einstellungen.mitschrift = 6;
        plot.einstellungen.zwstuetz = 1;
        plot.mitbodenfarbenhinterlegen = 6;
        minimum = plot.hminfarb;
        maximum = plot.hmaxfarb;
        abstand = (maximum - minimum) / (stufen + 1);
        minimum += abstand / 2;
    }

    // The 20 levels as the smoothed drawing forms them.
    std::vector<double> linien() const {
        std::vector<double> l;
        for (double h = minimum; h <= maximum && l.size() < stufen; h += abstand) {
            l.push_back(h);
        }
        return l;
    }

    void blatt() const {
        grinit("", geraetbildschirm, false, 297, 1);
        pspace(0.1, 1.3, 0.05, 0.95);
        map(ergebnisdaten.knotenxmin, ergebnisdaten.knotenxmax, ergebnisdaten.knotenymin, ergebnisdaten.knotenymax);
    }
};

// A structured mesh of nx x ny cells over 10 x 8 km with two wells, a
// regional gradient and a ripple.
void gitternetz(std::int32_t nx, std::int32_t ny) {
    rbeispielvorgabe v;
    v.nx = nx;
    v.ny = ny;
    v.breite = 10000;
    v.hoehe = 8000;
    auto& d = ergebnisdaten;
    d.kkn = beispielknotenanzahl(v);
    d.kel = beispielelementanzahl(v);
    for (std::int32_t k = 1; k <= d.kkn; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const double x = beispielx(v, k), y = beispiely(v, k);
        d.knotenx[i] = x;
        d.knoteny[i] = y;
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
    d.knotenxmin = d.knotenymin = 0;
    d.knotenxmax = v.breite;
    d.knotenymax = v.hoehe;
}

// Hands the mesh to the matplotlib script and reads its best times.
// After a colour fill, which sets the bands.
std::map<std::string, double> matplotlibzeiten(const rumgebung& u, const std::string& name) {
    const auto& d = ergebnisdaten;
    const auto ordner = std::filesystem::temp_directory_path() / ("kruv_bench_iso_" + name);
    std::filesystem::create_directories(ordner);
    {
        std::ofstream f(ordner / "netz.bin", std::ios::binary);
        const auto l = u.linien();
        const std::int32_t kopf[3] = {d.kkn, d.kel, static_cast<std::int32_t>(l.size())};
        f.write(reinterpret_cast<const char*>(kopf), sizeof(kopf));
        f.write(reinterpret_cast<const char*>(d.knotenx.data() + 1), static_cast<std::streamsize>(8 * d.kkn));
        f.write(reinterpret_cast<const char*>(d.knoteny.data() + 1), static_cast<std::streamsize>(8 * d.kkn));
        f.write(reinterpret_cast<const char*>(d.potential.data() + 1), static_cast<std::streamsize>(8 * d.kkn));
        for (std::int32_t i = 1; i <= 3 * d.kel; ++i) {
            const std::int32_t k = d.elementknoten[static_cast<std::size_t>(i)] - 1;
            f.write(reinterpret_cast<const char*>(&k), 4);
        }
        f.write(reinterpret_cast<const char*>(l.data()), static_cast<std::streamsize>(8 * l.size()));
        // The bands of the colour fill, as a fill has set them.
        f.write(reinterpret_cast<const char*>(u.plot.hlf.data()), static_cast<std::streamsize>(8 * (l.size() + 1)));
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
    std::string n;
    double wert = 0;
    while (ein >> n >> wert) {
        z[n] = wert;
    }
    return z;
}

// False when the isolines drew nothing.
bool messen(rumgebung& u, const std::string& name) {
    auto& d = ergebnisdaten;
    u.aufsetzen();
    auto glatt = [&u](int verfahren) {
        auto& e = ergebnisdaten;
        u.plot.einstellungen.isoverfahren = verfahren;
        u.plot.smoothisolinien(u.minimum, u.maximum, u.abstand, 1, 2, netzsicht(e), e.potential.data(),
                               e.bezvectorw.data(), e.bezvectorb.data(), 1, 0);
    };
    auto fuellung = [&u] {
        u.plot.flaechenfarben(0.1, 0.05, 1.3, 0.95, ergebnisdaten.knotenxmin, ergebnisdaten.knotenymin,
                              ergebnisdaten.knotenxmax, ergebnisdaten.knotenymax, 1, 1);
    };
    u.blatt();
    u.flaeche.linien = u.flaeche.polygone = u.flaeche.texte = 0;
    glatt(0);
    const long long segmente = u.flaeche.linien;
    const int ketten = u.plot.gezeichneteketten;
    tmessreihe m;
    m.neu("ketten", [&] { glatt(0); });
    m.neu("bezier", [&] { glatt(1); });
    m.neu("fuellung", fuellung);
    m.laufen(5);
    const auto mpl = matplotlibzeiten(u, name);
    tmessreihe n;                              // ours again, after matplotlib's run
    n.neu("ketten", [&] { glatt(0); });
    n.neu("fuellung", fuellung);
    n.laufen(5);
    const double k = std::min(m.zeit("ketten"), n.zeit("ketten"));
    const double f = std::min(m.zeit("fuellung"), n.zeit("fuellung"));
    std::printf("\n%s: %d triangles, %d nodes, %d levels: %lld chained segments in %d chains\n", name.c_str(), d.kel,
                d.kkn, stufen, segmente, ketten);
    if (mpl.count("linien") && mpl.count("baender")) {
        std::printf("  matplotlib TriContourGenerator: lines %.3f ms, bands %.3f ms\n", mpl.at("linien") * 1e3,
                    mpl.at("baender") * 1e3);
        verhaeltniszeile("chained isolines against its lines", k, mpl.at("linien"), name == "10k" ? 0.5 : 0);
        verhaeltniszeile("Bezier isolines against its lines", m.zeit("bezier"), mpl.at("linien"), 0);
        verhaeltniszeile("colour fill against its bands", f, mpl.at("baender"), 0);
    } else {
        std::printf("  chained %.3f ms, Bezier %.3f ms, fill %.3f ms\n", k * 1e3, m.zeit("bezier") * 1e3, f * 1e3);
    }
    return segmente > 0 && ketten > 0;
}

}  // namespace

int main(int argc, char** argv) {
    kurzwahl(argc, argv);
    threadsvorgeben(argc, argv);
    std::printf("load average %s\n", maschinenlast().c_str());
    static rumgebung u;
    gitternetz(70, 70);
    bool gut = messen(u, "10k");
    if (!kurzlauf) {
        gitternetz(375, 300);
        gut = messen(u, "capacity") && gut;
    }
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] == '-') {
            continue;
        }
        tbufstream s;
        if (!ergebnisdateilesen(s, argv[i], projektaendern(), true)) {
            std::fprintf(stderr, "%s: refused\n", argv[i]);
            return 1;
        }
        gut = messen(u, std::filesystem::path(argv[i]).filename().string()) && gut;
    }
    std::printf("load average %s\n", maschinenlast().c_str());
    return gut ? 0 : 1;
}
