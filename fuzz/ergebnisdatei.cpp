// Reads a file of arbitrary bytes as a result file: the static part, the
// time index, every step forward and back, the maxima over all times, the
// derived node fields and the water quantities summed over the steps. A refused file leaves the model bit for bit as it
// was; an accepted one is sound and its index matches its bytes.
#include <cstdint>
#include <cstdio>
#include <string>

#include "evaluation/wassermengen.h"
#include "fuzz/arbeitsort.h"
#include "fuzz/ergebnismodell.h"
#include "platform/headless/eingabe.h"
#include "platform/plattform.h"
#include "results/ergebnisdatei.h"
#include "results/knotenwerte.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, size_t groesse) {
    using namespace ergebnismodell;
    static const std::string pfad = fuzzpfad("ergebnisdatei.kvr");
    static tstilleumgebung umgebung;
    ergebnisumgebung = &umgebung;
    static theadlesseingabe eingabe;           // asked whether the sums are cancelled
    plattform.eingabe = &eingabe;
    if (!ergebnisdatenanlegen()) {
        return 0;
    }
    if (std::FILE* f = std::fopen(pfad.c_str(), "wb")) {
        std::fwrite(daten, 1, groesse, f);
        std::fclose(f);
    }
    auto& d = ergebnisdaten;
    const std::size_t bereich = hashbereich(groesse);
    const std::uint64_t vorher = modellhash(bereich);
    tbufstream s;
    if (!ergebnisdateilesen(s, pfad, projektaendern(), true)) {
        if (s.offen() || modellhash(bereich) != vorher) {
            falsch("a refused file changed the model");
        }
        return 0;
    }
    statischpruefen();
    const std::int64_t anfang = s.getposition();
    s.schliessen();
    zeitenlesen(projektaendern());
    zeitindexpruefen(daten, static_cast<std::int64_t>(groesse), anfang);
    schrittepruefen();
    // Once more with the water contents of every step.
    d.darstellungsmodus = tdarstellung::wassergehaltfarbe;
    for (std::int32_t k = 0; k <= projekt.zeitliste.GetCount() && naechsterzeitschritt(); ++k) {
    }
    for (std::int32_t k = 0; k <= projekt.zeitliste.GetCount() && vorherigerzeitschritt(); ++k) {
    }
    maximalwerteallerzeiten(false, true);
    wassergehalteberechnen();
    // The sums from the initial state and from the first stored time.
    if (d.stroemungsdaten) {
        const double erste = projekt.zeitliste.GetCount() > 0 ? projekt.zeitliste.MyGet(1) : 1.0;
        for (const double start : {0.0, erste}) {
            bool abgebrochen = false;
            double t1 = start, t2 = 1e300;
            (void)wassermengenaufsummieren(abgebrochen, t1, t2);
        }
    }
    return 0;
}
