// Reading a result file against reading the same bytes with one fread:
// the loaded file's static part read again (its values) with the time
// index, a file's static part opened with its element boxes and time
// index, the same without the boxes, the node fields on their first use,
// and one time step, alone and with the node fields a velocity picture
// takes (velocities and their magnitudes). Also the start of a process
// that loads nothing.
//
//   bench_ergebnisdatei [file.kvr] [--threads=N]
//
// Without a file, the full-capacity well field of the sample generator
// (kind 5, 225000 elements, 113176 nodes, 10 steps, 87 MB) is written to the
// temporary folder. Best of 5 rounds; anchor and subjects interleaved.
#include "results/ergebnisdatei.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/messung.h"
#include "bench/untergrenze.h"
#include "results/ergebnisdaten.h"
#include "results/knotenwerte.h"
#include "results/zeitschritte.h"

namespace {

struct tstill : tergebnisumgebung {
    int meldung(std::string_view, std::string_view, std::string_view) override { return 1; }
    void mauszeiger(tmauszeiger) override {}
};

// What the start does with the capacity arrays, in this fresh process.
int startmessen() {
    const auto a = std::chrono::steady_clock::now();
    if (!ergebnisdatenstarten()) {
        return 1;
    }
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count();
    std::printf("%.6f\n", s);
    return 0;
}

// The start figure, best of 5 fresh processes.
double startzeit(const char* programm) {
    const std::string ausgabe = (std::filesystem::temp_directory_path() / "kruv_bench_start.txt").string();
    double best = 1e300;
    for (int i = 0; i < kurzoder(5, 1); ++i) {
        const std::string befehl = std::string("'") + programm + "' --start > '" + ausgabe + "'";
        if (std::system(befehl.c_str()) != 0) {
            return -1;
        }
        std::FILE* f = std::fopen(ausgabe.c_str(), "r");
        double s = -1;
        if (f == nullptr || std::fscanf(f, "%lf", &s) != 1) {
            return -1;
        }
        std::fclose(f);
        best = std::min(best, s);
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    kurzwahl(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--start") == 0) {
        return startmessen();
    }
    static tstill still;
    ergebnisumgebung = &still;
    threadsvorgeben(argc, argv);
    const std::string last = maschinenlast();
    const std::string pfad = messdatei(argc, argv);
    if (!ergebnisdatenanlegen()) {
        return 1;
    }
    {
        tbufstream s;
        if (!ergebnisdateilesen(s, pfad, projektaendern(), true)) {
            std::fprintf(stderr, "%s: refused\n", pfad.c_str());
            return 1;
        }
        zeitenlesen(s, projektaendern());
    }
    auto& d = ergebnisdaten;
    const std::int32_t schritte = projekt.zeitliste.GetCount();
    const std::int64_t dateigroesse = static_cast<std::int64_t>(std::filesystem::file_size(pfad));
    const std::int64_t statisch = schritte > 0 ? projekt.zeitpositionsliste.MyGet(1) - 8 : dateigroesse - 8;
    const std::int32_t k = std::min(schritte, 5);
    const std::int64_t schrittanfang = projekt.zeitpositionsliste.MyGet(k);
    std::vector<unsigned char> pufferstatisch(static_cast<std::size_t>(statisch));
    std::vector<unsigned char> pufferschritt(static_cast<std::size_t>(zeitschrittgroesse()));
    std::vector<unsigned char> kopiestatisch(pufferstatisch.size());
    std::vector<unsigned char> kopieschritt(pufferschritt.size());

    const rlaufwahl laufwahl(argc, argv);
    const int runden = laufwahl.runden;
    tmessreihe alle;
    auto neu = [&](const std::string& name, std::function<void()> f) { laufwahl.aufnehmen(alle, name, std::move(f)); };
    neu("fread statisch", [&] { freadanker(pfad, 0, pufferstatisch); });
    neu("zeitenlesen", [] { zeitenlesen(projektaendern()); });
    // Right after zeitenlesen: the node fields it asked for are derived
    // here, so that the read without deriving below finds none to keep.
    neu("knotenwerte", [] {
        knotenwerteberechnen(false);
        knotenfeldersichern();
    });
    neu("lesen", [&] {
        tbufstream s;
        if (!ergebnisdateilesen(s, pfad, projektaendern(), true, false)) {
            std::exit(1);
        }
        zeitenlesen(s, projektaendern());
    });
    neu("neu", [&] {
        tbufstream s;
        if (!ergebnisdateilesen(s, pfad, projektaendern(), true)) {
            std::exit(1);
        }
        zeitenlesen(s, projektaendern());
    });
    neu("boxen", [] { elementboxenberechnen(); });
    if (mitwassergehalten()) {
        neu("wassergehalte", [] { wassergehalteberechnen(); });
    }
    // The floors: the same bytes read with one fread and copied once in
    // parallel; with the mesh checks; with the boxes.
    neu("boden lesen", [&] {
        freadanker(pfad, 0, pufferstatisch);
        parallelkopieren(pufferstatisch.data(), kopiestatisch.data(), kopiestatisch.size());
    });
    neu("netzpruefung", [] {
        if (!netzpruefungallein()) {
            std::exit(1);
        }
    });
    neu("boden lesen mit pruefung", [&] {
        freadanker(pfad, 0, pufferstatisch);
        parallelkopieren(pufferstatisch.data(), kopiestatisch.data(), kopiestatisch.size());
        if (!netzpruefungallein()) {
            std::exit(1);
        }
    });
    neu("boden statisch", [&] {
        freadanker(pfad, 0, pufferstatisch);
        parallelkopieren(pufferstatisch.data(), kopiestatisch.data(), kopiestatisch.size());
        if (!netzpruefungallein()) {
            std::exit(1);
        }
        elementboxenberechnen();
    });
    if (k > 0) {
        neu("fread schritt", [&] { freadanker(pfad, schrittanfang, pufferschritt); });
        neu("schritt", [&] {
            tbufstream s(pfad, stlesen);
            if (!s.setposition(schrittanfang) || !zeitschrittlesen(s)) {
                std::exit(1);
            }
        });
        neu("boden schritt lesen", [&] {
            freadanker(pfad, schrittanfang, pufferschritt);
            parallelkopieren(pufferschritt.data(), kopieschritt.data(), kopieschritt.size());
        });
        if (d.stroemungsdaten) {
            // As a velocity picture takes the step: its node velocities
            // derived on their first use.
            neu("schritt geschwindigkeiten", [&] {
                tbufstream s(pfad, stlesen);
                if (!s.setposition(schrittanfang) || !zeitschrittlesen(s)) {
                    std::exit(1);
                }
                knotenfeldersichern(knotengeschwindigkeiten);
            });
            neu("boden schritt geschwindigkeiten", [&] {
                static rschrittgeschwindigkeiten geschwindigkeiten;
                freadanker(pfad, schrittanfang, pufferschritt);
                parallelkopieren(pufferschritt.data(), kopieschritt.data(), kopieschritt.size());
                geschwindigkeiten(pufferschritt.data());
            });
        }
    }
    alle.laufen(runden);

    std::printf("\n%s: %d elements, %d nodes, kind %d, %d steps, %.1f MB\n", pfad.c_str(), d.kel, d.kkn, d.systemart,
                schritte, static_cast<double>(dateigroesse) / 1e6);
    std::printf("load average before %s, after %s; best of %d rounds\n", last.c_str(), maschinenlast().c_str(), runden);
    const double fs = alle.zeit("fread statisch");
    std::printf("static part (%.1f MB, one fread %.3f ms):\n", static_cast<double>(statisch) / 1e6, fs * 1e3);
    verhaeltniszeile("static part read again: its values, time index (zeitenlesen)", alle.zeit("zeitenlesen"), fs, 2.0);
    verhaeltniszeile("a file opened: static part, boxes, time index (ergebnisdateilesen)", alle.zeit("neu"), fs, 2.0,
                     alle.zeit("boden statisch"));
    verhaeltniszeile("  of that, reading only (with the time index)", alle.zeit("lesen"), fs, 1.3,
                     alle.zeit("boden lesen mit pruefung"));
    verhaeltniszeile("  node fields on first use (knotenwerteberechnen)", alle.zeit("knotenwerte"), fs, 0);
    verhaeltniszeile("  element boxes alone (elementboxenberechnen)", alle.zeit("boxen"), fs, 0);
    verhaeltniszeile("  water contents alone (wassergehalteberechnen)", alle.zeit("wassergehalte"), fs, 0);
    verhaeltniszeile("  FLOOR of reading: one fread, one parallel copy of the bytes", alle.zeit("boden lesen"), fs, 0);
    verhaeltniszeile("  mesh checks alone, on the arrays (numbers, soils, areas)", alle.zeit("netzpruefung"), fs, 0);
    verhaeltniszeile("  FLOOR of reading with the mesh checks", alle.zeit("boden lesen mit pruefung"), fs, 0);
    verhaeltniszeile("  FLOOR of the whole: that and boxes", alle.zeit("boden statisch"), fs, 0);
    if (k > 0) {
        const double fz = alle.zeit("fread schritt");
        std::printf("step %d (%.1f MB, one fread %.3f ms):\n", k, static_cast<double>(zeitschrittgroesse()) / 1e6,
                    fz * 1e3);
        verhaeltniszeile("one step (zeitschrittlesen)", alle.zeit("schritt"), fz, 1.5,
                         alle.zeit("boden schritt lesen"));
        verhaeltniszeile("  FLOOR: one fread, one parallel copy of the bytes", alle.zeit("boden schritt lesen"), fz, 0);
        verhaeltniszeile("one step with a velocity picture's node fields (knotenv)", alle.zeit("schritt geschwindigkeiten"),
                         fz, 1.5, alle.zeit("boden schritt geschwindigkeiten"));
        verhaeltniszeile("  FLOOR: that and the node velocities from the bytes", alle.zeit("boden schritt geschwindigkeiten"),
                         fz, 0);
    }
    const double start = laufwahl.nur.empty() ? startzeit(argv[0]) : -1;
    if (start >= 0) {
        std::printf("start of a process that loads nothing, capacity arrays: %.4f s  goal < 0.02 s %s\n", start,
                    start < 0.02 ? "met" : "NOT met");
    }
    return 0;
}
