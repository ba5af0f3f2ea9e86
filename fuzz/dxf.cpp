// The DXF reader on arbitrary bytes: every input ends, in bounded time and
// memory, whatever its groups, numbers, tables, blocks and inserts claim.
// The records handed on are looked at, not kept.
#include <cstdint>
#include <string_view>

#include "drawing/model/dxf.h"

namespace {

struct tzaehler : tdxf {
    double summe = 0;
    void addierelinie(tlinie_drwlet& l, std::int32_t m) override { summe += l.x1 + l.y2 + l.penw + m; }
    void addieretext(ttexte_drwlet& t, std::int32_t m) override {
        summe += t.x1 + t.gross + static_cast<double>(t.s_s_t.size()) + m;
    }
    void addierepolygon(tpolygon_drwlet& p, std::int32_t m) override {
        for (std::int32_t i = 1; i <= p.pyg.getanz(); ++i) {
            summe += p.pyg.getxwert(i);
        }
        summe += m;
    }
    void dxfmeldung() override {}
};

}  // namespace

double dxfsumme = 0;                           // keeps the sinks' reads

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, size_t groesse) {
    tzaehler d;
    // Smaller limits than the program's, the same checks.
    d.maxdatensaetze = 300'000;
    d.maxblockdaten = 100'000;
    d.mitstandardfarbelinien = 6;
    d.mitstandardfarbetexte = 6;
    tdxfspeicher quelle(std::string_view(reinterpret_cast<const char*>(daten), groesse));
    d.einlesen(quelle);
    dxfsumme = d.summe;
    return 0;
}
