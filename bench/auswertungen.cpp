// The evaluations of the step in memory and of the stored times at
// capacity, each against the least work it must do, measured in the same
// run: the volume, the contaminant mass or heat content, thickness and
// depth to water, and the quadrilateral's sums against the same sums or
// node fields written as plain loops over the arrays; the summation
// between two times of each system kind with sums against reading the
// bytes it uses (bench/wassermengensummen.h);
// the confined areas' picture against the mesh edges and the confined
// triangles handed to the surface straight, and against the painter's
// mesh picture; the ASCII raster against formatting its values with the
// program's number text.
//
//   bench_auswertungen [file.kvr] [--runden=N]
//
// Without a file, the full-capacity well field of the sample generator
// (kind 5, 225000 elements, 10 steps) and a heat transport file of the
// same mesh.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "base/bufstream.h"
#include "base/zahltext.h"
#include "bench/kopflos.h"
#include "bench/messung.h"
#include "bench/planmaler.h"
#include "bench/wassermengensummen.h"
#include "evaluation/auswertungseinstellungen.h"
#include "evaluation/gespannt.h"
#include "evaluation/knotenausgabe.h"
#include "evaluation/viereck.h"
#include "evaluation/volumen.h"
#include "evaluation/wassermengen.h"
#include "results/ergebnisdatei.h"
#include "results/ergebnisdaten.h"
#include "results/knotenwerte.h"
#include "results/zeitschritte.h"
#include "shell/blattobjekte.h"
#include "shell/laden.h"
#include "shell/zustand.h"

namespace {

struct tstill : tergebnisumgebung {
    int meldung(std::string_view, std::string_view, std::string_view) override { return 1; }
    void mauszeiger(tmauszeiger) override {}
};

std::size_t ix(std::int32_t i) { return static_cast<std::size_t>(i); }

void laden(const std::string& pfad) {
    projektaendern().keinedaten = true;
    if (!benanntedateieinlesen(projektaendern(), pfad, true)) {
        std::fprintf(stderr, "%s: refused\n", pfad.c_str());
        std::exit(1);
    }
}

// The sums of the volume, plainly: per element the area by its corners,
// the mean thickness of its nodes, and the porosity of its soil.
rvolumensummen volumenvonhand() {
    const auto& d = ergebnisdaten;
    rvolumensummen s;
    for (std::int32_t e = 1; e <= d.kel; ++e) {
        const std::int32_t* k = &d.elementknoten[ix(3 * e - 2)];
        double x[3], y[3], h = 0;
        for (int j = 0; j < 3; ++j) {
            const std::size_t n = ix(k[j]);
            x[j] = d.knotenx[n];
            y[j] = d.knoteny[n];
            h += std::max(std::min(d.potential[n], d.okgwl[n]) - d.ukgwl[n], 0.0);
        }
        const double a = std::fabs((x[0] * (y[1] - y[2]) + x[1] * (y[2] - y[0]) + x[2] * (y[0] - y[1])) / 2);
        const double v = h / 3 * a;
        s.volumen += v;
        s.volumenneff += v * d.boeden[ix(d.elementboden[ix(e)])].neff;
        s.flaeche += a;
    }
    return s;
}

rvolumensummen inhaltvonhand() {
    const auto& d = ergebnisdaten;
    rvolumensummen s;
    for (std::int32_t e = 1; e <= d.kel; ++e) {
        const std::int32_t* k = &d.elementknoten[ix(3 * e - 2)];
        const std::size_t a0 = ix(k[0]), a1 = ix(k[1]), a2 = ix(k[2]);
        const double* x = d.knotenx.data();
        const double* y = d.knoteny.data();
        const double a = std::fabs((x[a0] * (y[a1] - y[a2]) + x[a1] * (y[a2] - y[a0]) + x[a2] * (y[a0] - y[a1])) / 2);
        s.volumen += a * (d.potential[a0] + d.potential[a1] + d.potential[a2]) / 3;
        s.flaeche += a;
    }
    return s;
}

// The quadrilateral's sums plainly: each node with a quantity tested.
rviereckssummen viereckvonhand(const std::array<double, 5>& x, const std::array<double, 5>& y) {
    const auto& d = ergebnisdaten;
    rviereckssummen r;
    for (std::int32_t k = 1; k <= d.kkn; ++k) {
        const double q = d.wassermenge[ix(k)];
        if (q != 0 && imviereck(x, y, d.knotenx[ix(k)], d.knoteny[ix(k)])) {
            (q >= 0 ? r.positiv : r.negativ) += q;
        }
    }
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    kurzwahl(argc, argv);
    threadsvorgeben(argc, argv);
    static tkopflosedienste dienste;
    static tstill still;
    ergebnisumgebung = &still;
    const std::string last = maschinenlast();
    const std::string pfad = messdatei(argc, argv);
    const std::string waermepfad = (std::filesystem::temp_directory_path() / "kruv_bench_waerme.kvr").string();
    {
        rbeispielvorgabe v;
        v.kennung = "WUZONEUWIN95_03";
        v.waerme = true;
        v.nx = kurzoder(375, 40);
        v.ny = kurzoder(300, 30);
        v.feld = 1;
        if (!beispieldateischreiben(v, waermepfad)) {
            return 1;
        }
    }
    if (!ergebnisdatenanlegen()) {
        return 1;
    }
    hauptplot = std::make_unique<tnew3d>();
    blattobjekteanlegen();
    laden(pfad);
    auto& d = ergebnisdaten;
    const std::int32_t schritte = projekt.zeitliste.GetCount();
    // Every third node's aquifer top below its potential: the confined
    // areas have nodes and whole triangles to show.
    for (std::int32_t k = 1; k <= d.kkn; k += 3) {
        d.okgwl[ix(k)] = d.potential[ix(k)] - 1;
    }
    std::int32_t gespannteelemente = 0;
    for (std::int32_t e = 1; e <= d.kel; ++e) {
        const std::int32_t* k = &d.elementknoten[ix(3 * e - 2)];
        gespannteelemente += knotengespannt(k[0]) && knotengespannt(k[1]) && knotengespannt(k[2]) ? 1 : 0;
    }
    // A quadrilateral over the middle of the mesh, counter-clockwise.
    const double x0 = d.knotenxmin, x1 = d.knotenxmax, y0 = d.knotenymin, y1 = d.knotenymax;
    const std::array<double, 5> vx{0, x0 + 0.2 * (x1 - x0), x0 + 0.8 * (x1 - x0), x0 + 0.7 * (x1 - x0),
                                   x0 + 0.1 * (x1 - x0)};
    const std::array<double, 5> vy{0, y0 + 0.1 * (y1 - y0), y0 + 0.2 * (y1 - y0), y0 + 0.9 * (y1 - y0),
                                   y0 + 0.8 * (y1 - y0)};

    tplanmaler malen;
    const double massstab = 900 / std::max(x1 - x0, y1 - y0);
    auto punkt = [&](std::int32_t k) {
        return rpixelpunkt{static_cast<int>((d.knotenx[ix(k)] - x0) * massstab + 50.5),
                           static_cast<int>((y1 - d.knoteny[ix(k)]) * massstab + 50.5)};
    };
    // The mesh edges straight to the surface.
    auto kanten = [&](tzeichenflaeche* ziel) {
        for (std::int32_t e = 1; e <= d.kel; ++e) {
            const std::int32_t* n = &d.elementknoten[ix(3 * e - 2)];
            const rpixelpunkt p[4] = {punkt(n[0]), punkt(n[1]), punkt(n[2]), punkt(n[0])};
            for (int i = 0; i < 3; ++i) {
                ziel->linie(p[i].x, p[i].y, p[i + 1].x, p[i + 1].y);
            }
        }
    };

    const rlaufwahl laufwahl(argc, argv);
    bool gut = true;
    volatile double senke = 0;
    tmessreihe r;
    auto neu = [&](const std::string& name, std::function<void()> f) { laufwahl.aufnehmen(r, name, std::move(f)); };
    // The short ones 20 times a round.
    const auto zwanzig = [](auto f) {
        return [f] {
            for (int i = 0; i < 20; ++i) {
                f();
            }
        };
    };
    neu("volumen", zwanzig([&] { senke = senke + volumensummen().volumen; }));
    neu("volumen anker", zwanzig([&] { senke = senke + volumenvonhand().volumen; }));
    neu("maechtigkeit", zwanzig([&] { maechtigkeitflurabstandfuellen(true); }));
    neu("maechtigkeit anker", zwanzig([&] {
            for (std::int32_t k = 1; k <= d.kkn; ++k) {
                d.knotenwert[ix(k)] = std::min(d.okgwl[ix(k)], d.potential[ix(k)]) - d.ukgwl[ix(k)];
            }
        }));
    neu("flurabstand", zwanzig([&] { maechtigkeitflurabstandfuellen(false); }));
    neu("flurabstand anker", zwanzig([&] {
            for (std::int32_t k = 1; k <= d.kkn; ++k) {
                d.knotenwert[ix(k)] = d.okgwl[ix(k)] - d.potential[ix(k)];
            }
        }));
    neu("viereck", zwanzig([&] { senke = senke + viereckssummen(vx, vy).positiv; }));
    neu("viereck anker", zwanzig([&] { senke = senke + viereckvonhand(vx, vy).positiv; }));
    neu("gespannt", [&] {
        auswertungseinstellungen.gespanntefaerben = schalterja;
        malen(tdarstellung::gespannt);
    });
    neu("netz", [&] { malen(tdarstellung::netz); });
    neu("gespannt buchstaben", [&] {
        auswertungseinstellungen.gespanntefaerben = schalternein;
        malen(tdarstellung::gespannt);
    });
    neu("gespannt anker", [&] {
        tzeichenflaeche* ziel = &malen.flaeche;
        asm volatile("" : "+r"(ziel));  // called as the painter calls it, not inlined
        kanten(ziel);
        for (std::int32_t e = 1; e <= d.kel; ++e) {
            const std::int32_t* n = &d.elementknoten[ix(3 * e - 2)];
            if (knotengespannt(n[0]) && knotengespannt(n[1]) && knotengespannt(n[2])) {
                const rpixelpunkt p[4] = {punkt(n[0]), punkt(n[1]), punkt(n[2]), punkt(n[0])};
                ziel->polygon(p, {200, 0, 0});
            }
        }
    });
    const std::int32_t raster = kurzoder(500, 50);
    neu("raster", [&] { senke = senke + static_cast<double>(asciirastertext(x0, y0, x1, y1, raster, raster).size()); });
    neu("raster anker", [&] {
        std::string t;
        t.reserve(11 * ix(raster + 1) * ix(raster + 1) + 2 * ix(raster + 1));
        for (std::int32_t i = 0; i <= raster; ++i) {
            for (std::int32_t j = 0; j <= raster; ++j) {
                t += zahltext(d.potential[ix(1 + (i * (raster + 1) + j) % d.kkn)], 10, 4);
                t += ' ';
            }
            t += "\r\n";
        }
        senke = senke + static_cast<double>(t.size());
    });
    r.laufen(laufwahl.runden);

    // The heat content on the transport file of the same mesh.
    laden(waermepfad);
    tmessreihe w;
    laufwahl.aufnehmen(w, "inhalt", zwanzig([&] { senke = senke + inhaltssummen().volumen; }));
    laufwahl.aufnehmen(w, "inhalt anker", zwanzig([&] { senke = senke + inhaltvonhand().volumen; }));
    w.laufen(laufwahl.runden);

    std::printf("\n%s: %d elements, %d nodes, %d steps (load before %s, after %s)\n", pfad.c_str(), d.kel, d.kkn,
                schritte, last.c_str(), maschinenlast().c_str());
    std::printf("confined: %d whole triangles; the sums %s\n", gespannteelemente, gut ? "read" : "NOT READ");
    const auto zeile = [&](const tmessreihe& m, const char* was, const char* name, const char* anker) {
        verhaeltniszeile(was, m.zeit(name), m.zeit(anker), 1.2, m.zeit(anker));
    };
    zeile(r, "volume, 20 times (volumensummen) / the same sums plainly", "volumen", "volumen anker");
    zeile(w, "heat content, 20 times (inhaltssummen) / the same plainly", "inhalt", "inhalt anker");
    zeile(r, "thickness into knotenwert, 20 times / one plain loop", "maechtigkeit", "maechtigkeit anker");
    zeile(r, "depth to water into knotenwert, 20 times / one plain loop", "flurabstand", "flurabstand anker");
    zeile(r, "quadrilateral's sums, 20 times (viereckssummen) / plainly", "viereck", "viereck anker");
    zeile(r, "confined areas filled (painter) / edges, triangles straight", "gespannt", "gespannt anker");
    verhaeltniszeile("  the same / the painter's mesh picture (mode 1)", r.zeit("gespannt"), r.zeit("netz"), 1.2);
    verhaeltniszeile("confined nodes lettered in the vector font (painter), the same", r.zeit("gespannt buchstaben"),
                     r.zeit("gespannt anker"), 0);
    zeile(r, "ASCII raster 500 x 500 (asciirastertext) / its values formatted", "raster", "raster anker");
    std::filesystem::remove(waermepfad);
    // The sums between two times, all steps, on files of the same mesh.
    if (laufwahl.gewaehlt("summieren")) {
        for (const std::int32_t art : {4, 5, 6, 7}) {
            gut = wassermengensummenzeile("sums between two times, all steps / their bytes read", art, schritte) && gut;
        }
    }
    return gut ? 0 : 1;
}
