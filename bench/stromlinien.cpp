// Streamlines at capacity: 225000 elements, 50 stored times, 20 lines that
// cross the mesh through all of them. Figures as ratios to anchors of the
// same run, each the best of five: a paint to reading the 50 steps once
// with zeitschrittlesen, and an unchanged repaint to drawing the same
// segments from a list; lines whose start lies outside the mesh to reading
// the steps. The paint must draw what tracing each line alone draws.
#include <chrono>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "base/bufstream.h"
#include "bench/messung.h"
#include "evaluation/auswertungseinstellungen.h"
#include "evaluation/stromlinien.h"
#include "graphics/plot.h"
#include "results/ergebnisdatei.h"
#include "results/ergebnisdaten.h"
#include "results/zeitschritte.h"
#include "tools/beispielnetz/beispielnetz.h"

namespace {

using uhr = std::chrono::steady_clock;

double sekunden(uhr::time_point a) { return std::chrono::duration<double>(uhr::now() - a).count(); }

// The steps from the file, the drawing into a list.
class tlistenziel : public tplotstromlinien {
public:
    std::vector<double> punkte;                // x, y, with NaN pairs before each move
    void positn(double x, double y) override {
        punkte.push_back(std::nan(""));
        punkte.push_back(std::nan(""));
        punkte.push_back(x);
        punkte.push_back(y);
    }
    void join(double x, double y) override {
        punkte.push_back(x);
        punkte.push_back(y);
    }
    void kreuz(double, double, double, double) override {}
    void beschriftung(double, std::string_view) override {}
    void schriftgroesse() override {}
    bool abbrechen() override { return false; }
    void mauszeiger(tmauszeiger) override {}
};

rstromlinienlauf einstellungen() {
    rstromlinienlauf s;
    s.zeitschritte = true;
    s.zeitinkrement = 1e6;
    s.endzeit = 1e12;
    s.genauigkeit = genauigkeitsfaktor(3);
    return s;
}

// A paint of the view: through the kept lines into the plotting layer.
double malen() {
    rstromlinienlauf s = einstellungen();
    tplotstromlinien z;
    bool abgebrochen = false;
    const auto a = uhr::now();
    stromliniengespeichert(s, z, abgebrochen);
    return sekunden(a);
}

double lauf(tlistenziel& z) {
    rstromlinienlauf s = einstellungen();
    bool abgebrochen = false;
    const auto a = uhr::now();
    stromlinienlauf(s, z, abgebrochen);
    return sekunden(a);
}

double bestevon5(const auto& f) {
    double b = 1e300;
    for (int i = 0; i < kurzoder(5, 1); ++i) {
        b = std::min(b, f());
    }
    return b;
}

}  // namespace

int main(int argc, char** argv) {
    kurzwahl(argc, argv);
    rbeispielvorgabe v;
    v.systemart = 5;
    v.nx = kurzoder(375, 40);
    v.ny = kurzoder(300, 30);
    v.zeitschritte = kurzoder(50, 3);
    v.zeitabstand = 3e7;                       // 50 steps: 1000 m at the slowest soil's speed
    const std::string pfad = (std::filesystem::temp_directory_path() / "kruv_bench_stromlinien.kvr").string();
    if (!beispieldateischreiben(v, pfad) || !ergebnisdatenanlegen()) {
        return 1;
    }
    tbufstream s;
    if (!ergebnisdateilesen(s, pfad, projektaendern(), true)) {
        return 1;
    }
    s.schliessen();
    zeitenlesen(projektaendern());
    // Anchor: the 50 steps read once.
    const double lesen = bestevon5([&] {
        const auto a = uhr::now();
        for (std::int32_t k = 1; k <= projekt.zeitliste.GetCount(); ++k) {
            tbufstream t(projekt.ergebnisdateiname, stlesen);
            if (!t.setposition(projekt.zeitpositionsliste.MyGet(k)) || !zeitschrittlesen(t)) {
                std::exit(1);
            }
        }
        return sekunden(a);
    });
    auto& w = auswertungseinstellungen;
    w.startpunktanzahl = 20;
    for (std::size_t i = 1; i <= 20; ++i) {
        w.startx[i] = 1;
        w.starty[i] = 500.0 * static_cast<double>(i) / 21;
    }
    // The paint: a fresh trace each time (nothing kept), then the repaints.
    const double paint = bestevon5([] {
        stromlinienspeicherzuruecksetzen();
        return malen();
    });
    const std::int64_t laeufe = stromlinienspeicher.laeufe;
    // Repaints and list drawings take a few milliseconds: ten to a sample.
    const double wieder = bestevon5([] {
        double t = 0;
        for (int i = 0; i < 10; ++i) {
            t += malen();
        }
        return t;
    });
    const bool einmal = stromlinienspeicher.laeufe == laeufe;
    // The lines together against each line alone, and the kept lines.
    tlistenziel alle;
    (void)lauf(alle);
    tlistenziel einzeln;
    const auto punkte = w;
    for (std::int32_t i = 1; i <= punkte.startpunktanzahl; ++i) {
        w.startpunktanzahl = 1;
        w.startx[1] = punkte.startx[static_cast<std::size_t>(i)];
        w.starty[1] = punkte.starty[static_cast<std::size_t>(i)];
        (void)lauf(einzeln);
    }
    w = punkte;
    tlistenziel gespeichert;
    {
        rstromlinienlauf e = einstellungen();
        bool abgebrochen = false;
        stromliniengespeichert(e, gespeichert, abgebrochen);
    }
    const auto gleich = [](const tlistenziel& a, const tlistenziel& b) {
        return a.punkte.size() == b.punkte.size() &&
               std::memcmp(a.punkte.data(), b.punkte.data(), a.punkte.size() * sizeof(double)) == 0;
    };
    // Anchor: the same segments from the list through the plotting layer.
    const double liste = bestevon5([&] {
        const auto a = uhr::now();
        for (int n = 0; n < 10; ++n) {
            for (std::size_t i = 0; i + 1 < alle.punkte.size(); i += 2) {
                if (std::isnan(alle.punkte[i])) {
                    continue;
                }
                (i >= 2 && std::isnan(alle.punkte[i - 2]) ? positn : join)(alle.punkte[i], alle.punkte[i + 1]);
            }
        }
        return sekunden(a);
    });
    // Starts outside the mesh.
    for (std::size_t i = 1; i <= 20; ++i) {
        w.startx[i] = -100;
    }
    tlistenziel aussen;
    const double ausserhalb = lauf(aussen);
    std::printf("segment points %zu, bit-equal to one line at a time: %s, repaint drew the kept lines: %s\n",
                alle.punkte.size() / 2, gleich(alle, einzeln) ? "yes" : "no",
                einmal && gleich(alle, gespeichert) ? "yes" : "no");
    std::printf("seconds: reading %.4f, paint %.4f, 10 repaints %.4f, 10 list drawings %.4f\n", lesen, paint, wieder,
                liste);
    std::printf("paint / reading the steps once      %8.2f (goal <= 1.5)\n", paint / lesen);
    std::printf("repaint / drawing from a list       %8.2f (goal <= 1.5)\n", wieder / liste);
    std::printf("20 starts outside / reading steps   %8.4f\n", ausserhalb / lesen);
    std::filesystem::remove(pfad);
    return !alle.punkte.empty() && gleich(alle, einzeln) && einmal && gleich(alle, gespeichert) ? 0 : 1;
}
