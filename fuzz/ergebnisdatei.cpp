// Reads a file of arbitrary bytes as a result file: static part, time index,
// every step, the maxima over all times and the derived node fields.
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "results/ergebnisdatei.h"
#include "results/ergebnisdaten.h"
#include "results/knotenwerte.h"
#include "results/zeitschritte.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, size_t groesse) {
    static const std::string pfad = "/tmp/kruv_fuzz_ergebnisdatei_" + std::to_string(getpid()) + ".kvr";
    if (!ergebnisdatenanlegen()) {
        return 0;
    }
    if (std::FILE* f = std::fopen(pfad.c_str(), "wb")) {
        std::fwrite(daten, 1, groesse, f);
        std::fclose(f);
    }
    auto& d = ergebnisdaten;
    tbufstream s;
    if (!ergebnisdateilesen(s, pfad, true)) {
        return 0;
    }
    s.schliessen();
    zeitenlesen();
    while (naechsterzeitschritt()) {
    }
    d.darstellungsmodus = 25;
    while (vorherigerzeitschritt()) {
    }
    maximalwerteallerzeiten(false, true);
    wassergehalteberechnen();
    return 0;
}
