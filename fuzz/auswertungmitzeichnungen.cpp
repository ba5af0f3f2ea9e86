// Reads arbitrary bytes as an evaluation file with the drawings attached to
// their blocks as the program's start attaches them, the standard vector set
// loaded: a file not taken changes nothing that saving would write (the
// drawings' objects and the font slots among it); the file of the state read
// reads back.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/geraet.h"
#include "base/schrift.h"
#include "base/umgebung.h"
#include "drawing/editor/kopcad.h"
#include "drawing/editor/zeichnung.h"
#include "graphics/geraete.h"
#include "graphics/plot.h"
#include "graphics/text.h"
#include "platform/headless/dateisystem.h"
#include "platform/headless/schriften.h"
#include "platform/headless/system.h"
#include "platform/plattform.h"
#include "results/ergebnisdaten.h"
#include "shell/auswertungsdatei.h"
#include "shell/projektbloecke.h"
#include "shell/zustand.h"

namespace {

// No box is shown: every question is answered "nein".
struct tstill : tbasisumgebung {
    int meldungsbox(std::string_view, std::string_view, std::string_view, int) override { return 2; }
    int uebersetztemeldungsbox(std::string_view, std::string_view, std::string_view, int) override { return 2; }
};

struct tstillegrafik : tgrafikumgebung {
    void meldung(std::string_view, std::string_view) override {}
    void dateimeldung(std::string_view, std::string_view) override {}
};

struct rumgebung {
    theadlesssystem system;
    theadlessdateisystem dateisystem;
    theadlessschriften schriften;
    tstill still;
    tstillegrafik grafik;
    std::unique_ptr<tdrwlet> plan, schnitt, zeit, kopf;

    rumgebung() {
        plattform.system = &system;
        plattform.dateisystem = &dateisystem;
        plattform.schriften = &schriften;
        basisumgebung = &still;
        grafikumgebung = &grafik;
        geraetezustand.programmordner = KRUV_LAUFZEIT;
        plan = std::make_unique<tdrwlet>("Plan", tfensterid{}, 3);
        plan->setversion3(true, 4, true, true);
        schnitt = std::make_unique<tdrwlet>("Kruvschn", tfensterid{}, 3);
        zeit = std::make_unique<tdrwlet>("Kruvzeit", tfensterid{}, 3);
        kopf = std::make_unique<tkopcad>("Kopf", tfensterid{}, 3);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, size_t groesse) {
    static rumgebung u;
    if (!ergebnisdatenanlegen()) {
        return 0;
    }
    // The font slots as the start leaves them.
    schriftzustandzuruecksetzen();
    schriftslotsinit();
    textslotsstarten();
    plotzustand.standardgeladen = true;
    // The mesh of the corpus files: 20 nodes, 24 elements, 3 soils.
    auto& d = ergebnisdaten;
    d.kkn = 20;
    d.kel = 24;
    d.kba = 3;
    if (!hauptplot) {
        hauptplot = std::make_unique<tnew3d>();
    }
    projektbloecke = std::make_unique<rprojektbloecke>();
    tdrwlet* const zeichnungen[] = {u.plan.get(), u.schnitt.get(), u.zeit.get(), u.kopf.get()};
    for (std::size_t i = 0; i < 4; ++i) {
        zeichnungen[i]->nullsetzen();
        projektbloecke->zeichnungen[i].anschliessen(zeichnungen[i]);
    }
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    // A file that is not taken leaves the state as it was.
    for (const bool nureinstellungen : {true, false}) {
        const std::string vorher = auswertungstext();
        if (auswertunglesen(text, nureinstellungen) != tauswertunglesen::gelesen && auswertungstext() != vorher) {
            __builtin_trap();
        }
    }
    const std::string geschrieben = auswertungstext();
    // What was written reads back.
    if (auswertunglesen(geschrieben, false) != tauswertunglesen::gelesen) {
        __builtin_trap();
    }
    return 0;
}
