// The DXF reader on arbitrary bytes: every input ends, in bounded time and
// memory, whatever its groups, numbers, tables, blocks and inserts claim.
// Read twice, by a fresh reader and again by the same one, a file gives the
// same records; every coordinate handed on is finite unless the file is
// reported incomplete.
#include "drawing/model/dxf.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

struct tprotokoll : tdxf {
    std::string saetze;      // every field of every record, as its bytes
    bool unendlich = false;  // a coordinate that is not finite

    template <class T>
    void feld(const T& w) {
        char b[sizeof(T)];
        std::memcpy(b, &w, sizeof(T));
        saetze.append(b, sizeof(T));
    }
    void farbe(rcolor_ext f) {
        for (const std::uint8_t b : {f.r, f.g, f.b}) {
            feld(b);
        }
    }
    void punkt(double x, double y) {
        unendlich = unendlich || !std::isfinite(x) || !std::isfinite(y);
        feld(x);
        feld(y);
    }
    void addierelinie(tlinie_drwlet& l, std::int32_t m) override {
        saetze += 'L';
        punkt(l.x1, l.y1);
        punkt(l.x2, l.y2);
        for (const float f : {l.rmag, l.strichellaenge, l.penw}) {
            feld(f);
        }
        for (const std::int32_t i : {l.tuep, l.mybits1, l.artstrichel, m}) {
            feld(i);
        }
        farbe(l.myrgb);
    }
    void addieretext(ttexte_drwlet& t, std::int32_t m) override {
        saetze += 'T';
        punkt(t.x1, t.y1);
        feld(t.wink);
        feld(t.gross);
        feld(t.s_s_t.size());
        saetze += t.s_s_t;
        for (const std::uint8_t b : {t.chsetnr, t.ro, t.gr, t.bl}) {
            feld(b);
        }
        feld(t.mytbits1);
        feld(m);
    }
    void addierepolygon(tpolygon_drwlet& p, std::int32_t m) override {
        saetze += 'P';
        feld(p.pyg.getanz());
        for (std::int32_t i = 1; i <= p.pyg.getanz(); ++i) {
            punkt(p.pyg.getxwert(i), p.pyg.getywert(i));
        }
        farbe(p.fuellfarbe);
        feld(p.myumrisstift.penwidth);
        farbe({p.myumrisstift.r, p.myumrisstift.g, p.myumrisstift.b});
        for (const std::uint8_t b : {p.fuellen, p.mitumriss, p.schliessen, p.schraffieren}) {
            feld(b);
        }
        feld(m);
    }
    void dxfmeldung() override {}

    // Smaller limits than the program's, the same checks.
    tprotokoll() {
        maxdatensaetze = 300'000;
        maxblockdaten = 100'000;
        einstellungen.mitstandardfarbelinien = 6;
        einstellungen.mitstandardfarbetexte = 6;
    }
    void lesen(std::string_view text) {
        saetze.clear();
        unendlich = false;
        tdxfspeicher quelle(text);
        einlesen(quelle);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, size_t groesse) {
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    tprotokoll eins;
    eins.lesen(text);
    if (eins.unendlich && eins.vollstaendiggeladen) {
        std::abort();
    }
    const std::string saetze = eins.saetze;
    const bool ganz = eins.vollstaendiggeladen;
    tprotokoll zwei;
    zwei.lesen(text);
    eins.lesen(text);
    for (const tprotokoll* p : {&zwei, &eins}) {
        if (p->saetze != saetze || p->vollstaendiggeladen != ganz) {
            std::abort();
        }
    }
    return 0;
}
