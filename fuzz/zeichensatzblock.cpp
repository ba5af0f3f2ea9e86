// Reads arbitrary text as the font-slot block of a drawing file over a few
// loaded slots: no crash, every mapping inside the slots, and the block
// read in step (its stated lines, all of them) unless the text ends.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/schrift.h"
#include "drawing/model/zeichensaetze.h"
#include "graphics/plot.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, size_t groesse) {
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    schriftzustandzuruecksetzen();
    plotzustand.standardgeladen = true;  // a missing vector set is a message, not the end
    const char* namen[] = {"Arial", "STANDARD.STZ", "Arial", "Times New Roman"};
    for (int s = 0; s < 4; ++s) {
        auto& c = schriftzustand.zeichensaetze[static_cast<std::size_t>(s)];
        c = std::make_unique<t_char_vec>();
        c->charname = namen[s];
        c->artset = s == 1 ? 0 : 1;
        c->charsetgeladen = true;
        schriftstandard(s);
    }
    tzeilenleser f(text);
    tucollec_zkazkb z = tucollec_zkazkb::identitaet();
    std::int32_t zeilen = -1;
    const tzeichensatzergebnis e = zeichensaetzelesen(f, "plan.dlt", z, zeilen);
    for (int s = -1; s < schriftslotanzahl; ++s) {
        if (z[s] < -1 || z[s] >= schriftslotanzahl) {
            std::abort();
        }
    }
    if ((e == tzeichensatzergebnis::gut || e == tzeichensatzergebnis::abgelehnt) && f.gelesen() != zeilen) {
        std::abort();
    }
    return 0;
}
