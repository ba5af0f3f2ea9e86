// Memory at capacity: the peak resident size of the process after opening
// the full-capacity file through the shell, stepping through every time
// step, painting the mesh and the isolines and the velocities' node
// fields, against the file's size (goal <= 1.5). The start of a process
// that loads nothing is printed beside it.
//
//   bench_speicher [file.kvr]
//
// Without a file, the full-capacity well field of the sample generator
// (kind 5, 225000 elements, 10 steps, 87 MB).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/kopflos.h"
#include "bench/messung.h"
#include "bench/planmaler.h"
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

// A line of /proc/self/status in bytes ("VmHWM", "VmRSS"); -1 unknown.
double status(const std::string& name) {
    std::ifstream f("/proc/self/status");
    std::string zeile;
    while (std::getline(f, zeile)) {
        if (zeile.rfind(name + ":", 0) == 0) {
            return std::stod(zeile.substr(name.size() + 1)) * 1024;
        }
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    kurzwahl(argc, argv);
    const double anfang = status("VmHWM");
    static tkopflosedienste dienste;
    static tstill still;
    ergebnisumgebung = &still;
    const std::string pfad = messdatei(argc, argv);
    if (!ergebnisdatenanlegen()) {
        return 1;
    }
    hauptplot = std::make_unique<tnew3d>();
    blattobjekteanlegen();
    const double angelegt = status("VmHWM");
    projektaendern().keinedaten = true;
    if (!benanntedateieinlesen(projektaendern(), pfad, true)) {
        return 2;
    }
    const double geladen = status("VmHWM");
    auto& d = ergebnisdaten;
    tplanmaler malen;
    malen(tdarstellung::netz);
    d.darstellungsmodus = tdarstellung::isolinien;
    (void)isolinienaufsetzen(false);
    malen(tdarstellung::isolinien);
    while (naechsterzeitschritt()) {
        knotenfeldersichern();
    }
    d.isoliniengroesse = 2;
    (void)isolinienaufsetzen(false);
    malen(tdarstellung::isolinien);
    const double ende = status("VmHWM");
    const double datei = static_cast<double>(std::filesystem::file_size(pfad));
    std::printf("memory of %s (%.1f MB), peak resident sizes:\n", pfad.c_str(), datei / 1e6);
    std::printf("  a process that loads nothing, capacity arrays allocated  %7.1f MB (start %.1f MB)\n", angelegt / 1e6,
                anfang / 1e6);
    std::printf("  after opening the file                                   %7.1f MB\n", geladen / 1e6);
    const double v = ende / datei;
    std::printf(
        "  after every step, the mesh, potential and velocity isolines %7.1f MB  %.2fx the file  goal <= 1.50x %s\n",
        ende / 1e6, v, v <= 1.5 ? "met" : "NOT met");
    return 0;
}
