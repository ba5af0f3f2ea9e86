// The shell: opening a result file with everything the load does beside
// reading (dateieinlesen, here through benanntedateieinlesen, which skips
// only the open dialog), and of that the scan over all times for the
// maxima, against one fread of the whole file; a step
// through the shell (F6) against one fread of the step; and the painter's
// mesh and isoline pictures onto a counting surface.
//
//   bench_shell [file.kvr] [--threads=N]
//
// Without a file, the full-capacity well field of the sample generator.
// Best of 5 rounds; anchors and subjects interleaved.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "base/programm.h"
#include "base/schrift.h"
#include "bench/messung.h"
#include "bench/planmaler.h"
#include "bench/untergrenze.h"
#include "graphics/geraete.h"
#include "graphics/plot.h"
#include "graphics/text.h"
#include "platform/headless/dateisystem.h"
#include "platform/headless/schriften.h"
#include "platform/headless/system.h"
#include "platform/plattform.h"
#include "results/ergebnisdaten.h"
#include "results/zeitschritte.h"
#include "shell/blattobjekte.h"
#include "shell/laden.h"
#include "shell/zustand.h"

namespace {

struct tstill : tergebnisumgebung {
    int meldung(std::string_view, std::string_view, std::string_view) override { return 1; }
    void mauszeiger(tmauszeiger) override {}
};

void laden(const std::string& pfad) {
    projektaendern().keinedaten = true;
    if (!benanntedateieinlesen(projektaendern(), pfad, true)) {
        std::fprintf(stderr, "%s: refused\n", pfad.c_str());
        std::exit(1);
    }
}

}  // namespace

int main(int argc, char** argv) {
    kurzwahl(argc, argv);
    static theadlesssystem system;
    static theadlessdateisystem dateisystem;
    static theadlessschriften schriften;
    plattform.system = &system;
    plattform.dateisystem = &dateisystem;
    plattform.schriften = &schriften;
    schriftslotsinit();
    // The vector font the plotting layer needs, next to the sources wherever
    // the benchmark is run from.
    programminfo.programmordner = std::string(KRUV_BENCHORDNER) + "/../resources/laufzeit/";
    static tstill still;
    ergebnisumgebung = &still;
    threadsvorgeben(argc, argv);
    const std::string last = maschinenlast();
    const std::string pfad = messdatei(argc, argv);
    if (!ergebnisdatenanlegen()) {
        return 1;
    }
    hauptplot = std::make_unique<tnew3d>();
    blattobjekteanlegen();
    laden(pfad);
    auto& d = ergebnisdaten;
    const auto dateigroesse = static_cast<std::int64_t>(std::filesystem::file_size(pfad));
    std::vector<unsigned char> datei(static_cast<std::size_t>(dateigroesse));
    const std::int32_t schritte = projekt.zeitliste.GetCount();
    std::vector<unsigned char> schritt(static_cast<std::size_t>(zeitschrittgroesse()));
    std::vector<unsigned char> statisch(static_cast<std::size_t>(d.statischteilende));
    const std::string kopie = (std::filesystem::temp_directory_path() / "kruv_bench_kopie.kvr").string();

    tplanmaler malen;

    const rlaufwahl laufwahl(argc, argv);
    const int runden = laufwahl.runden;
    tmessreihe alle;
    auto neu = [&](const std::string& name, std::function<void()> f) { laufwahl.aufnehmen(alle, name, std::move(f)); };
    neu("fread datei", [&] { freadanker(pfad, 0, datei); });
    neu("laden", [&] {
        projektaendern().sicherungskopie.clear();
        laden(pfad);
    });
    // Right after opening, while the arrays hold the static part read.
    neu("maxima", [] { (void)maximalwerteallerzeiten(false, true, true); });
    neu("laden mit kopie", [&] {
        projektaendern().sicherungskopie = kopie;
        laden(pfad);
        projektaendern().sicherungskopie.clear();
    });
    if (schritte > 0) {
        neu("fread schritt", [&] { freadanker(pfad, projekt.zeitpositionsliste.MyGet(1), schritt); });
        neu("naechster schritt", [&] {
            d.aktuellezeit = 0;
            if (!naechsterzeitschritt()) {
                std::exit(1);
            }
        });
    }
    // The anchor of the mesh picture: its fills and edges handed to the
    // surface straight from the node arrays, with one scale and offset.
    double xmin = 1e300, xmax = -1e300, ymin = 1e300, ymax = -1e300;
    for (std::int32_t k = 1; k <= d.kkn; ++k) {
        xmin = std::min(xmin, d.knotenx[static_cast<std::size_t>(k)]);
        xmax = std::max(xmax, d.knotenx[static_cast<std::size_t>(k)]);
        ymin = std::min(ymin, d.knoteny[static_cast<std::size_t>(k)]);
        ymax = std::max(ymax, d.knoteny[static_cast<std::size_t>(k)]);
    }
    const double massstab = 900 / std::max(xmax - xmin, ymax - ymin);
    neu("netz direkt", [&] {
        tzeichenflaeche* ziel = &malen.flaeche;
        asm volatile("" : "+r"(ziel));        // called as the painter calls it, not inlined
        auto punkt = [&](std::int32_t k) {
            return rpixelpunkt{static_cast<int>((d.knotenx[static_cast<std::size_t>(k)] - xmin) * massstab + 50.5),
                               static_cast<int>((ymax - d.knoteny[static_cast<std::size_t>(k)]) * massstab + 50.5)};
        };
        for (std::int32_t e = 1; e <= d.kel; ++e) {
            const auto* n = &d.elementknoten[static_cast<std::size_t>(3 * e - 3)];
            const rpixelpunkt p[4] = {punkt(n[0]), punkt(n[1]), punkt(n[2]), punkt(n[0])};
            ziel->polygon(p, {255, 255, 0});
        }
        for (std::int32_t e = 1; e <= d.kel; ++e) {
            const auto* n = &d.elementknoten[static_cast<std::size_t>(3 * e - 3)];
            const rpixelpunkt p[4] = {punkt(n[0]), punkt(n[1]), punkt(n[2]), punkt(n[0])};
            for (int i = 0; i < 3; ++i) {
                ziel->linie(p[i].x, p[i].y, p[i + 1].x, p[i + 1].y);
            }
        }
    });
    neu("netz", [&] { malen(tdarstellung::netz); });
    neu("isolinien", [&] {
        d.darstellungsmodus = tdarstellung::isolinien;
        if (!isolinienaufsetzen(false)) {
            std::exit(1);
        }
        malen(tdarstellung::isolinien);
    });
    // The floor: the whole file read with one fread, the static part's
    // bytes copied once in parallel, the mesh checked, its node fields and
    // boxes, and each step's node magnitudes derived from its bytes. Last:
    // it leaves the arrays mixed.
    if (d.stroemungsdaten) {
        neu("boden", [&] {
            static rschrittableitung schrittableiten;
            freadanker(pfad, 0, datei);
            parallelkopieren(datei.data(), statisch.data(), statisch.size());
            if (!netzpruefungallein()) {
                std::exit(1);
            }
            knotenwerteberechnen(false);
            knotenfeldersichern();
            elementboxenberechnen();
            for (std::int32_t k = 1; k <= schritte; ++k) {
                schrittableiten(datei.data() + projekt.zeitpositionsliste.MyGet(k));
            }
        });
    }
    alle.laufen(runden);
    std::filesystem::remove(kopie);

    std::printf("\n%s: %d elements, %d nodes, kind %d, %d steps, %.1f MB\n", pfad.c_str(), d.kel, d.kkn, d.systemart,
                schritte, static_cast<double>(dateigroesse) / 1e6);
    std::printf("load average before %s, after %s; best of %d rounds\n", last.c_str(), maschinenlast().c_str(), runden);
    const double fd = alle.zeit("fread datei");
    std::printf("whole file (one fread %.3f ms):\n", fd * 1e3);
    verhaeltniszeile("opening (dateieinlesen), without the backup copy", alle.zeit("laden"), fd, 2.0);
    verhaeltniszeile("  of that, the maxima over all times (maximalwerteallerzeiten)", alle.zeit("maxima"), fd, 0);
    verhaeltniszeile("  the same with the backup copy (headless copy)", alle.zeit("laden mit kopie"), fd, 0);
    verhaeltniszeile("  FLOOR: fread, static part checked, node fields of all times", alle.zeit("boden"), fd, 0);
    if (schritte > 0) {
        const double fs = alle.zeit("fread schritt");
        std::printf("step (one fread %.3f ms):\n", fs * 1e3);
        verhaeltniszeile("next step through the shell (F6, naechsterzeitschritt)", alle.zeit("naechster schritt"), fs,
                         0);
    }
    const double nd = alle.zeit("netz direkt");
    std::printf("pictures onto a counting surface (no pixels; the mesh's fills and edges handed over straight %.3f ms):\n",
                nd * 1e3);
    verhaeltniszeile("mesh picture (bildzeichnen, mode 1)", alle.zeit("netz"), nd, 0);
    std::printf("  smoothed isolines %.1f ms\n", alle.zeit("isolinien") * 1e3);
    return 0;
}
