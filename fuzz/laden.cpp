// Loads a file of arbitrary bytes through the whole load path of the program
// (reader, time index, end marker, ranges over all times, menus) as a result
// file named on the command line, and draws the mesh, the outline and the
// isolines on a counting surface. A refused file leaves the model, the file
// name and the start state as they were. An accepted one is sound, its
// index matches its bytes, the range over all times is that of its values,
// and no picture writes more labels than fit on the sheet or takes long.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>

#include "base/abbildung.h"
#include "base/geraet.h"
#include "base/programm.h"
#include "base/schrift.h"
#include "fuzz/arbeitsort.h"
#include "fuzz/ergebnismodell.h"
#include "graphics/geraete.h"
#include "graphics/plot.h"
#include "graphics/text.h"
#include "platform/headless/dateisystem.h"
#include "platform/headless/schriften.h"
#include "platform/headless/system.h"
#include "platform/headless/zaehlflaeche.h"
#include "platform/plattform.h"
#include "results/ergebnisdatei.h"
#include "results/plan.h"
#include "shell/blattobjekte.h"
#include "shell/laden.h"
#include "shell/maler.h"
#include "shell/zustand.h"

namespace {

using namespace ergebnismodell;

// The plotting layer's messages go nowhere.
struct tstillegrafik : tgrafikumgebung {
    void meldung(std::string_view, std::string_view) override {}
};

struct rumgebung {
    theadlesssystem system;
    theadlessdateisystem dateisystem;
    theadlessschriften schriften;
    tstilleumgebung ergebnis;
    tstillegrafik grafik;
    tzaehlflaeche flaeche;

    rumgebung() {
        plattform.system = &system;
        plattform.dateisystem = &dateisystem;
        plattform.schriften = &schriften;
        ergebnisumgebung = &ergebnis;
        grafikumgebung = &grafik;
        if (!ergebnisdatenanlegen()) {
            falsch("memory");
        }
        ergebnisdatenzuruecksetzen();
        geraetezustandzuruecksetzen();
        programminfo.programmname = "QOR-KRUV";
        programminfo.programmordner = KRUV_LAUFZEIT;
        planzuruecksetzen();
        programmzustandzuruecksetzen();
        hauptplot = std::make_unique<tnew3d>();
        blattobjekteanlegen();
        plotzustandzuruecksetzen();
        textzustandzuruecksetzen();
        schriftzustandzuruecksetzen();
        schriftslotsinit();
    }
};

// The lowest and highest potential of the static part and every indexed
// step, read from the file's bytes (0 for a mesh without nodes); false when
// one is not a number.
bool potentialbereich(const std::uint8_t* datei, double& mn, double& mx) {
    const auto& d = ergebnisdaten;
    const auto n = static_cast<std::size_t>(d.kkn);
    mn = mx = n > 0 ? d.potential[1] : 0.0;
    for (std::size_t k = 1; k <= n; ++k) {
        mn = std::min(mn, d.potential[k]);
        mx = std::max(mx, d.potential[k]);
        if (std::isnan(d.potential[k])) {
            return false;
        }
    }
    for (std::int32_t s = 1; s <= projekt.zeitpositionsliste.GetCount(); ++s) {
        const std::uint8_t* p = datei + projekt.zeitpositionsliste.MyGet(s);
        for (std::size_t k = 0; k < n; ++k) {
            const double w = reell(p + 8 * k);
            if (std::isnan(w)) {
                return false;
            }
            mn = std::min(mn, w);
            mx = std::max(mx, w);
        }
    }
    return true;
}

// Labels of one picture: the axes' ticks on both sheet edges, titles and
// the few texts of the frame. A tick label is at least one label width from
// the next, and no sheet holds a thousand of them.
constexpr long long hoechstenstexte = 1000;
// Processor time of one picture of a file this small: tens of milliseconds.
// Labels drawn off the sheet reach no surface, so only the time shows a
// picture that computes thousands of them.
constexpr double hoechstenssekunden = 1.0;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, size_t groesse) {
    static rumgebung u;
    static const std::string pfad = fuzzpfad("laden.kvr");
    if (std::FILE* f = std::fopen(pfad.c_str(), "wb")) {
        std::fwrite(daten, 1, groesse, f);
        std::fclose(f);
    }
    u.system.neuzeichnungen.clear();
    u.system.titel.clear();
    u.system.meldungen.clear();
    auto& d = ergebnisdaten;
    auto& z = programmzustand;
    const std::string altername = projekt.ergebnisdateiname;
    // As the command line does: the name is set, and put back on failure.
    projektaendern().ergebnisdateiname = pfad;
    const bool keinedaten = projekt.keinedaten;
    const std::size_t bereich = hashbereich(groesse);
    const std::uint64_t vorher = modellhash(bereich);
    const std::int64_t alter = projekt.ladedateialter;
    if (!dateieinlesen(projektaendern(), {.ohneabfrage = true})) {
        if (modellhash(bereich) != vorher || projekt.ergebnisdateiname != pfad || projekt.ladedateialter != alter ||
            projekt.keinedaten != keinedaten) {
            falsch("a refused file changed the program's state");
        }
        projektaendern().ergebnisdateiname = altername;
        return 0;
    }
    if (projekt.keinedaten || d.darstellungsmodus != tdarstellung::netz || !projekt.datengesichert ||
        projekt.ergebnisdateiname != pfad) {
        falsch("state after loading");
    }
    statischpruefen();
    std::int64_t anfang = 0;
    {
        tbufstream s;
        if (!ergebnisdateioeffnen(s, true)) {
            falsch("the loaded file reads no more");
        }
        anfang = s.getposition();
    }
    zeitindexpruefen(daten, static_cast<std::int64_t>(groesse), anfang);
    const auto& a = allezeiten;
    double mn = 0, mx = 0;
    if (projekt.zeitliste.GetCount() > 0) {
        if (a.zeitenanzahl != projekt.zeitliste.GetCount()) {
            falsch("the range scan saw other steps than the index");
        }
        if (potentialbereich(daten, mn, mx) && (a.potentialmin != mn || a.potentialmax != mx)) {
            falsch("potential range over all times");
        }
    }
    // The pictures.
    geraetezustand.aktuellerdc = &u.flaeche;
    geraetezustand.clientbereich = {0, 0, 700, 1000};
    abbildung.einheitenjepixel = abbildung.einheitenjepixelzoom = 12768.0 / 700;
    const bool iso = isolinienaufsetzen(false);
    for (const tdarstellung modus : {tdarstellung::netz, tdarstellung::umriss, tdarstellung::isolinien}) {
        if (modus == tdarstellung::isolinien && !iso) {
            continue;
        }
        d.darstellungsmodus = modus;
        u.flaeche.texte = 0;
        const std::clock_t anfangszeit = std::clock();
        bildzeichnen(z.cadausgabename, false);
        if (u.flaeche.texte > hoechstenstexte) {
            falsch("more labels than fit on the sheet");
        }
        if (static_cast<double>(std::clock() - anfangszeit) / CLOCKS_PER_SEC > hoechstenssekunden) {
            falsch("a slow picture");
        }
    }
    geraetezustand.aktuellerdc = nullptr;
    d.darstellungsmodus = tdarstellung::netz;
    return 0;
}
