// A full-capacity plan (about 225000 triangles: colour fill, then the mesh)
// written as DXF in world coordinates, then read back; in the same run the
// anchors on the same file: ezdxf's readfile and saveas and
// `ogrinfo -al -so` (bench/dxf_ezdxf.py; python3-ezdxf, gdal-bin). At the
// end a table gives the ratios.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "base/geraet.h"
#include "bench/benchmarkstart.h"
#include "bench/kopflos.h"
#include "drawing/model/dxf.h"
#include "graphics/dxf/outdxf.h"
#include "graphics/geraete.h"
#include "results/ergebnisdaten.h"
#include "results/plan.h"
#include "shell/blattobjekte.h"
#include "shell/laden.h"
#include "shell/maler.h"
#include "shell/zustand.h"
#include "tools/beispielnetz/beispielnetz.h"

namespace {

// Counts the entities by kind and keeps none, so the reading time holds no cost for storing a
// drawing.
struct tzaehler : tdxf {
    std::int64_t linien = 0, texte = 0, polygone = 0;
    void addierelinie(tlinie_drwlet&, std::int32_t) override { ++linien; }
    void addieretext(ttexte_drwlet&, std::int32_t) override { ++texte; }
    void addierepolygon(tpolygon_drwlet&, std::int32_t) override { ++polygone; }
    void dxfmeldung() override {}
};

// The devices draw to the program's DXF writer.
struct tgrafik : tgrafikumgebung {
    tdxfausgabe& dxf() override { return outdxf; }
};

bool gescheitert = false;

// Prepares everything the writing needs: a sample mesh goes through a result file into the global
// data, as a user's file would. Any step that fails aborts, since no figure would mean anything
// without the mesh.
struct rumgebung {
    tkopflosedienste dienste;
    tgrafik grafik;
    std::filesystem::path ordner = std::filesystem::temp_directory_path() / "kruv_bench_dxf";
    std::string datei;

    rumgebung() {
        geraetezustand.clientbereich = {0, 0, 800, 1200};
        std::filesystem::create_directories(ordner);
        datei = (ordner / "plan.dxf").string();
        rbeispielvorgabe v;
        // 335 x 335 cells with two triangles each are 224450 triangles; a short run has 1800.
        v.nx = kurzoder(335, 30);
        v.ny = kurzoder(335, 30);
        v.breite = 10000;
        v.hoehe = 8000;
        v.feld = 1;
        const std::string kvr = (ordner / "plan.kvr").string();
        // The file has to exist and the arrays have to be allocated before benanntedateieinlesen
        // fills them further down.
        if (!beispieldateischreiben(v, kvr) || !ergebnisdatenanlegen()) {
            std::abort();
        }
        hauptplot = std::make_unique<tnew3d>();
        blattobjekteanlegen();
        projektaendern().keinedaten = true;
        if (!benanntedateieinlesen(projektaendern(), kvr, true) || !farbeaufsetzen(false)) {
            std::abort();
        }
        // Needed for the loading only; after this the folder is left to the DXF file and what the
        // comparison script puts there.
        std::filesystem::remove(kvr);
        hauptplot->minmaxbestimmen();
        // Points to a member, so it stays valid only because the environment is a static that
        // lasts to the end of the process.
        grafikumgebung = &grafik;
        outdxf.inweltkoordinaten = 5;
    }
};

rumgebung& umgebung() {
    static rumgebung u;
    return u;
}

// Mean seconds by name, passed from the benchmarks to main. A missing entry tells main that the
// benchmark didn't run, for instance because a filter left it out.
std::map<std::string, double>& zeiten() {
    static std::map<std::string, double> z;
    return z;
}

// Writes the whole plan once, from opening the file to closing it, overwriting the one before. It
// is the timed body of bschreiben and also supplies the file for blesen and for the comparison.
void schreiben() {
    auto& u = umgebung();
    if (!outdxf.Initplot(u.datei, 420, 297)) {
        std::abort();
    }
    // Both settings are turned to DXF for the drawing and back to the screen afterwards, so the
    // device choice doesn't leak out of this function.
    geraetezustand.ausgabegeraet = geraetdxf;
    plan.planausgabegeraet = geraetdxf;
    // Two passes go into the same open plot, the colour fill first and the mesh lines after it.
    for (const tdarstellung modus : {tdarstellung::farbe, tdarstellung::netz}) {
        ergebnisdaten.darstellungsmodus = modus;
        bildzeichnen("", false);
    }
    geraetezustand.ausgabegeraet = geraetbildschirm;
    plan.planausgabegeraet = geraetbildschirm;
    // A failed close ends the run, so an incomplete file is neither timed nor read.
    if (!outdxf.closeplot()) {
        std::abort();
    }
}

void bschreiben(benchmark::State& state) {
    umgebung();
    double gesamt = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        schreiben();
        gesamt += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    // The mean over the iterations, not the best round; opening and closing the file are part of
    // it.
    zeiten()["schreiben"] = gesamt / static_cast<double>(state.iterations());
}
BENCHMARK(bschreiben)->Unit(benchmark::kMillisecond)->Iterations(3);

void blesen(benchmark::State& state) {
    auto& u = umgebung();
    // Writes its own file, so reading also works when a filter leaves bschreiben out. It happens
    // before the loop and isn't timed.
    schreiben();
    double gesamt = 0;
    for (auto _ : state) {
        // A new reader for each pass, so the counts are those of one file and don't add up.
        tzaehler d;
        const auto t0 = std::chrono::steady_clock::now();
        // Reading counts as done only if the call succeeds and the reader also reports the file as
        // completely loaded.
        if (!d.dateieinlesen(u.datei) || !d.vollstaendiggeladen) {
            state.SkipWithError("not read");
            gescheitert = true;
        }
        gesamt += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.counters["linien"] = static_cast<double>(d.linien);
        state.counters["polygone"] = static_cast<double>(d.polygone);
    }
    zeiten()["lesen"] = gesamt / static_cast<double>(state.iterations());
}
BENCHMARK(blesen)->Unit(benchmark::kMillisecond)->Iterations(3);

std::map<std::string, double> ankerzeiten() {
    auto& u = umgebung();
    std::map<std::string, double> z;
    const std::string skript = std::string(KRUV_BENCHORDNER) + "/dxf_ezdxf.py";
    // Debian's interpreter, which has python3-ezdxf.
    const std::string python = std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
    const std::string befehl = python + " '" + skript + "' '" + u.ordner.string() + "'";
    // On failure the map stays empty; main asks for each name before using it, so only the ratios
    // are left out.
    if (std::system(befehl.c_str()) != 0) {
        std::printf("ezdxf comparison not run (python3-ezdxf missing?)\n");
        return z;
    }
    std::ifstream ein(u.ordner / "zeiten.txt");
    std::string name;
    double s = 0;
    // The script leaves one name and its seconds per entry; the loop stops at the end or at the
    // first malformed value.
    while (ein >> name >> s) {
        z[name] = s;
    }
    return z;
}

}  // namespace

int main(int argc, char** argv) {
    if (!benchmarkstarten(argc, argv)) {
        return 1;
    }
    umgebung();                                // the mesh loaded outside the timings
    benchmark::RunSpecifiedBenchmarks();
    auto& z = zeiten();
    // The table needs both figures. Asking with count() matters, since z["lesen"] would create an
    // entry of 0 and upset the exit code below.
    if (z.count("schreiben") && z.count("lesen")) {
        schreiben();                           // the file the anchors read
        const auto groesse = std::filesystem::file_size(umgebung().datei);
        const auto a = ankerzeiten();
        std::printf("\nplan of %d triangles, %.1f MB of DXF: writing %.3f s, reading %.3f s\n", ergebnisdaten.kel,
                    static_cast<double>(groesse) / 1e6, z["schreiben"], z["lesen"]);
        if (a.count("ezdxf_readfile") && a.count("ezdxf_saveas")) {
            // The other program's time over ours, so above 1 means ours is faster: 12 s against 3
            // s prints 4.00.
            std::printf("%-44s %8.2f\n", "ezdxf saveas / our writing", a.at("ezdxf_saveas") / z["schreiben"]);
            std::printf("%-44s %8.2f\n", "ezdxf readfile / our reading", a.at("ezdxf_readfile") / z["lesen"]);
        }
        if (a.count("ogrinfo")) {
            std::printf("%-44s %8.2f\n", "ogrinfo -al -so / our reading", a.at("ogrinfo") / z["lesen"]);
        }
        // Comes last in this branch, after the comparison has read the DXF file and its times have
        // been taken in.
        std::filesystem::remove_all(umgebung().ordner);
    }
    benchmark::Shutdown();
    // The conditional applies to the whole "or": a failed reading gives 1, and so does a run in
    // which blesen never stored a time.
    return gescheitert || !z.count("lesen") ? 1 : 0;
}
