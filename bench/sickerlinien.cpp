// Seepage lines and the ASCII raster at capacity: kind 6, 225000 elements,
// 50 stored times. Figures as ratios to anchors of the same run: 500
// sampled times to reading the 50 steps once with zeitschrittlesen (its
// floor: each step's potentials read, as the command reads them alone, and
// the trace file's bytes written, with one fread and one fwrite; also on a
// file of 10 steps, where the file's bytes weigh more), the
// mode-23 paint to drawing its pieces from a list, and a 500 x 500 raster
// to formatting its 251001 numbers with zahltext alone (also in one
// thread). --threads=N: the loops over the arrays use N threads.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "base/bufstream.h"
#include "base/zahltext.h"
#include "bench/messung.h"
#include "evaluation/auswertungseinstellungen.h"
#include "evaluation/knotenausgabe.h"
#include "evaluation/sickerlinien.h"
#include "graphics/plot.h"
#include "platform/headless/dateisystem.h"
#include "platform/plattform.h"
#include "results/ergebnisdatei.h"
#include "results/ergebnisdaten.h"
#include "results/zeitschritte.h"
#include "tools/beispielnetz/beispielnetz.h"

namespace {

// The trace file's bytes as the last run wrote them.
std::string spurlesen() {
    std::string spur;
    std::FILE* f = std::fopen(sickerlinien.sickerliniendatei.c_str(), "rb");
    if (f != nullptr) {
        char puffer[1 << 16];
        for (std::size_t n = 0; (n = std::fread(puffer, 1, sizeof puffer, f)) > 0;) {
            spur.append(puffer, n);
        }
        std::fclose(f);
    }
    return spur;
}

// The least the samples must do: each step's potentials read (the first
// 8 N bytes of the step, as the command reads them alone) and the trace
// file's bytes written, each with one fread or fwrite.
bool bodenlauf(const std::string& spur, const std::string& bodendatei) {
    std::vector<unsigned char> potentiale(8 * static_cast<std::size_t>(ergebnisdaten.kkn));
    std::FILE* q = std::fopen(projekt.ergebnisdateiname.c_str(), "rb");
    bool gut = q != nullptr;
    for (std::int32_t k = 1; gut && k <= projekt.zeitliste.GetCount(); ++k) {
        gut = std::fseek(q, static_cast<long>(projekt.zeitpositionsliste.MyGet(k)), SEEK_SET) == 0 &&
              std::fread(potentiale.data(), 1, potentiale.size(), q) == potentiale.size();
    }
    if (q != nullptr) {
        std::fclose(q);
    }
    std::FILE* f = std::fopen(bodendatei.c_str(), "wb");
    gut = gut && f != nullptr && std::fwrite(spur.data(), 1, spur.size(), f) == spur.size();
    if (f != nullptr) {
        std::fclose(f);
    }
    return gut;
}

// The samples' row on a file of v with that many steps; false when a run
// or a read failed.
bool abtastzeile(rbeispielvorgabe v, std::int32_t schritte) {
    v.zeitschritte = schritte;
    const auto ordner = std::filesystem::temp_directory_path();
    const std::string pfad = (ordner / "kruv_bench_sicker_zeile.kvr").string();
    const std::string bodendatei = (ordner / "kruv_bench_sicker_boden.txt").string();
    tbufstream s;
    if (!beispieldateischreiben(v, pfad) || !ergebnisdateilesen(s, pfad, projektaendern(), true)) {
        return false;
    }
    s.schliessen();
    zeitenlesen(projektaendern());
    auswertungseinstellungen.zeitschrittgroesse = letztezeit() / (500 * 0.9999) * 1.0000001;
    auto& sl = sickerlinien;
    sl.sickerlinienzeit = 0;
    bool gut = sickerlinienberechnen();
    const std::string spur = spurlesen();
    tmessreihe m;
    m.neu("lesen", [&] {
        for (std::int32_t k = 1; k <= projekt.zeitliste.GetCount(); ++k) {
            tbufstream t(projekt.ergebnisdateiname, stlesen);
            gut = gut && t.setposition(projekt.zeitpositionsliste.MyGet(k)) && zeitschrittlesen(t);
        }
    });
    m.neu("abtasten", [&] {
        sickerliniendateiloeschen();
        sl.sickerlinienzeit = 0;
        gut = gut && sickerlinienberechnen();
    });
    m.neu("boden", [&] { gut = bodenlauf(spur, bodendatei) && gut; });
    m.laufen(5);
    gut = gut && spurlesen() == spur;
    const std::string was = "500 samples / reading the " + std::to_string(schritte) + " steps once";
    verhaeltniszeile(was.c_str(), m.zeit("abtasten"), m.zeit("lesen"), 1.2, m.zeit("boden"));
    sickerliniendateiloeschen();
    std::filesystem::remove(bodendatei);
    std::filesystem::remove(pfad);
    return gut;
}

}  // namespace

int main(int argc, char** argv) {
    kurzwahl(argc, argv);
    threadsvorgeben(argc, argv);
    // The trace file is written and found through the file service.
    theadlessdateisystem dateisystem;
    plattform.dateisystem = &dateisystem;
    rbeispielvorgabe v;
    v.systemart = 6;
    v.nx = kurzoder(375, 40), v.ny = kurzoder(300, 30), v.breite = 375, v.hoehe = 300;
    v.feld = 4, v.feldc = 100, v.feldalpha = 0.2, v.feldbeta = 0.05;
    v.zeitabstand = 10;
    const auto ordner = std::filesystem::temp_directory_path();
    if (!ergebnisdatenanlegen()) {
        return 1;
    }
    sickerlinien.sickerliniendatei = (ordner / "kruv_bench_sicker.sick_sick").string();
    if (!abtastzeile(v, kurzoder(10, 2))) {
        std::printf("samples of the short file not traced\n");
        return 1;
    }
    v.zeitschritte = kurzoder(50, 3);
    const std::string pfad = (ordner / "kruv_bench_sicker.kvr").string();
    if (!beispieldateischreiben(v, pfad) || !ergebnisdatenanlegen()) {
        return 1;
    }
    tbufstream s;
    if (!ergebnisdateilesen(s, pfad, projektaendern(), true)) {
        return 1;
    }
    s.schliessen();
    zeitenlesen(projektaendern());
    auto& d = ergebnisdaten;
    auswertungseinstellungen.zeitschrittgroesse = letztezeit() / (500 * 0.9999) * 1.0000001;
    auto& sl = sickerlinien;
    sl.sickerliniendatei = (ordner / "kruv_bench_sicker.sick_sick").string();
    bool gut = true;
    std::size_t stuecke = 0, zeiten = 0;
    std::string raster, anker;
    tmessreihe m;
    m.neu("lesen", [&] {
        for (std::int32_t k = 1; k <= projekt.zeitliste.GetCount(); ++k) {
            tbufstream t(projekt.ergebnisdateiname, stlesen);
            gut = gut && t.setposition(projekt.zeitpositionsliste.MyGet(k)) && zeitschrittlesen(t);
        }
    });
    // As the command does: the last run's trace file deleted first.
    m.neu("abtasten", [&] {
        sickerliniendateiloeschen();
        sl.sickerlinienzeit = 0;
        gut = gut && sickerlinienberechnen();
    });
    // As after a step: the element planes are fitted anew.
    m.neu("raster", [&] {
        for (auto& c : d.elementcache) {
            c.potentialgueltig = 0;
        }
        raster = asciirastertext(0, 0, 375, 300, 500, 500);
    });
    // The same in one thread: what the raster costs on a busy machine.
    std::string raster1;
    m.neu("raster, ein thread", [&] {
        for (auto& c : d.elementcache) {
            c.potentialgueltig = 0;
        }
        parallelvorgeben(1);
        raster1 = asciirastertext(0, 0, 375, 300, 500, 500);
        parallelvorgeben(0);
    });
    m.neu("zahltext", [&] {
        anker.clear();
        for (std::int32_t i = 0; i <= 500; ++i) {
            for (std::int32_t j = 0; j <= 500; ++j) {
                anker += zahltext(100 + 0.2 * i - 0.3 * j, 10, 4);
                anker += ' ';
            }
            anker += "\r\n";
        }
    });
    // The least the samples must do: the potentials read and the file's
    // bytes written.
    sl.sickerlinienzeit = 0;
    gut = gut && sickerlinienberechnen();
    const std::string spur = spurlesen();
    const std::string bodendatei = (ordner / "kruv_bench_sicker_boden.txt").string();
    m.neu("boden", [&] { gut = bodenlauf(spur, bodendatei) && gut; });
    m.laufen(5);
    std::filesystem::remove(bodendatei);
    // The paint apart from the tracing: the painter reads the trace file
    // once, then draws from what it read.
    d.darstellungsmodus = tdarstellung::sickerlinienbild;
    sickerlinienzeichnen();
    tmessreihe malen;
    malen.neu("zeichnen", [&] { sickerlinienzeichnen(); });
    malen.neu("liste", [&] {
        stuecke = zeiten = 0;
        for (const auto& z : sl.bild) {
            ++zeiten;
            for (const auto& p : z.stuecke) {
                positn(p.x1, p.y1);
                join(p.x2, p.y2);
                ++stuecke;
            }
        }
    });
    malen.laufen(3);
    if (!gut || stuecke == 0 || d.darstellungsmodus != tdarstellung::sickerlinienbild || raster1 != raster) {
        std::printf("nothing traced or drawn\n");
        sickerliniendateiloeschen();
        std::filesystem::remove(pfad);
        return 1;
    }
    std::printf("sampled times %zu, pieces %zu, raster bytes %zu, all read: %s (load %s)\n", zeiten, stuecke,
                raster.size(), gut ? "yes" : "no", maschinenlast().c_str());
    std::printf("500 samples / reading the 50 steps once  %8.3f (goal <= 1.2)  floor %.3f (%zu bytes written)\n",
                m.zeit("abtasten") / m.zeit("lesen"), m.zeit("boden") / m.zeit("lesen"), spur.size());
    std::printf("mode-23 paint / pieces from a list       %8.3f (goal <= 1.5)\n",
                malen.zeit("zeichnen") / malen.zeit("liste"));
    std::printf("500 x 500 raster / zahltext alone        %8.3f (goal <= 2)\n", m.zeit("raster") / m.zeit("zahltext"));
    std::printf("  the same in one thread                 %8.3f (same bytes: %s)\n",
                m.zeit("raster, ein thread") / m.zeit("zahltext"), raster1 == raster ? "yes" : "NO");
    sickerliniendateiloeschen();
    std::filesystem::remove(pfad);
    return 0;
}
