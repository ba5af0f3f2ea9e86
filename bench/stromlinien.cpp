// Streamlines at capacity: 225000 elements, 50 stored times, 20 lines that
// cross the mesh through all of them. Figures as ratios to anchors of the
// same run: a paint to reading the 50 steps once with zeitschrittlesen, and
// a repaint to drawing the same segments from a list; lines whose start
// lies outside the mesh to one line inside.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "base/bufstream.h"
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
    void mauszeiger(int) override {}
};

double lauf(tlistenziel& z) {
    rstromlinienlauf s;
    s.zeitschritte = true;
    s.zeitinkrement = 1e6;
    s.endzeit = 1e12;
    s.genauigkeit = genauigkeitsfaktor(3);
    bool abgebrochen = false;
    const auto a = uhr::now();
    stromlinienlauf(s, z, abgebrochen);
    return sekunden(a);
}

}  // namespace

int main() {
    rbeispielvorgabe v;
    v.systemart = 5;
    v.nx = 375;
    v.ny = 300;
    v.zeitschritte = 50;
    v.zeitabstand = 3e7;                       // 50 steps: 1000 m at the slowest soil's speed
    const std::string pfad = (std::filesystem::temp_directory_path() / "kruv_bench_stromlinien.kvr").string();
    if (!beispieldateischreiben(v, pfad) || !ergebnisdatenanlegen()) {
        return 1;
    }
    tbufstream s;
    if (!ergebnisdateilesen(s, pfad, true)) {
        return 1;
    }
    s.schliessen();
    zeitenlesen();
    auto& d = ergebnisdaten;
    // Anchor: the 50 steps read once.
    auto a = uhr::now();
    for (std::int32_t k = 1; k <= d.zeitliste.GetCount(); ++k) {
        tbufstream t(d.ergebnisdateiname, stlesen);
        if (!t.setposition(d.zeitpositionsliste.MyGet(k)) || !zeitschrittlesen(t)) {
            return 1;
        }
    }
    const double lesen = sekunden(a);
    auto& w = auswertungseinstellungen;
    w.startpunktanzahl = 20;
    for (std::size_t i = 1; i <= 20; ++i) {
        w.startx[i] = 1;
        w.starty[i] = 500.0 * static_cast<double>(i) / 21;
    }
    tlistenziel erste;
    const double malen = lauf(erste);
    tlistenziel zweite;
    const double wieder = lauf(zweite);
    // Anchor: the same segments from the list through the plotting layer.
    a = uhr::now();
    for (std::size_t i = 0; i + 1 < zweite.punkte.size(); i += 2) {
        if (std::isnan(zweite.punkte[i])) {
            continue;
        }
        (i >= 2 && std::isnan(zweite.punkte[i - 2]) ? positn : join)(zweite.punkte[i], zweite.punkte[i + 1]);
    }
    const double liste = sekunden(a);
    // Starts outside the mesh against one inside.
    w.startpunktanzahl = 20;
    for (std::size_t i = 1; i <= 20; ++i) {
        w.startx[i] = -100;
    }
    tlistenziel aussen;
    const double ausserhalb = lauf(aussen);
    std::printf("segment points %zu, equal on repaint: %s\n", erste.punkte.size() / 2,
                erste.punkte.size() == zweite.punkte.size() ? "yes" : "no");
    std::printf("paint / reading the steps once      %8.2f (goal <= 1.5)\n", malen / lesen);
    std::printf("repaint / drawing from a list       %8.2f (goal <= 1.5)\n", wieder / liste);
    std::printf("20 starts outside / reading steps   %8.4f\n", ausserhalb / lesen);
    std::filesystem::remove(pfad);
    return 0;
}
