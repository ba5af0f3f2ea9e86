// Loads a file of arbitrary bytes as a ".STZ" vector font into a font slot
// that already holds a set. A refused file leaves the whole slot as it was;
// an accepted one is drawable, and written back and read again it gives
// the same glyphs.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "base/schrift.h"
#include "fuzz/arbeitsort.h"
#include "graphics/geraete.h"
#include "graphics/text.h"
#include "graphics/vektorschrift.h"
#include "platform/headless/dateisystem.h"
#include "platform/plattform.h"

namespace {

[[noreturn]] void falsch(const char* was) {
    std::fprintf(stderr, "stz: %s\n", was);
    std::abort();
}

bool gleich(const rglyphe& a, const rglyphe& b) {
    if (a.breite != b.breite || a.anzahl != b.anzahl || a.striche.size() != b.striche.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.striche.size(); ++i) {
        const rglyphstrich& s = a.striche[i];
        const rglyphstrich& t = b.striche[i];
        if (s.x1 != t.x1 || s.y1 != t.y1 || s.x2 != t.x2 || s.y2 != t.y2) {
            return false;
        }
    }
    return true;
}

bool gleicheglyphen(const t_char_vec& a, const t_char_vec& b) {
    if (a.sperrung != b.sperrung || a.maxhoehe != b.maxhoehe || a.maxbreite != b.maxbreite ||
        a.oberlaenge != b.oberlaenge || a.mittellaenge != b.mittellaenge || a.unterlaenge != b.unterlaenge ||
        a.versalhoehe != b.versalhoehe) {
        return false;
    }
    for (std::size_t c = 0; c < a.c.size(); ++c) {
        if (!gleich(a.c[c], b.c[c])) {
            return false;
        }
    }
    return true;
}

bool gleicherslot(const t_char_vec& a, const t_char_vec& b) {
    return gleicheglyphen(a, b) && a.artset == b.artset && a.charsetgeladen == b.charsetgeladen &&
           a.charname == b.charname;
}

// The plotting layer's messages go nowhere.
struct tstillegrafik : tgrafikumgebung {
    void meldung(std::string_view, std::string_view) override {}
};

// A slot as a loaded set leaves it: zones and some glyphs.
t_char_vec vorher() {
    t_char_vec s;
    s.sperrung = 3;
    s.unterlaenge = 9;
    s.mittellaenge = 12;
    s.oberlaenge = 9;
    s.versalhoehe = 21;
    s.maxhoehe = 30;
    s.maxbreite = 17;
    s.artset = 0;
    s.charsetgeladen = true;
    s.charname = "vorher.stz";
    for (std::size_t c = 0; c < s.c.size(); c += 7) {
        rglyphe& g = s.c[c];
        g.breite = static_cast<std::int16_t>(c % 17);
        g.anzahl = static_cast<std::int16_t>(c % 3);
        for (int i = 0; i < g.anzahl; ++i) {
            g.striche.push_back({static_cast<std::int16_t>(i), -4, static_cast<std::int16_t>(c % 11), 20});
        }
    }
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, size_t groesse) {
    static const std::string pfad = fuzzpfad("stz.stz");
    static theadlessdateisystem dateisystem;
    static const t_char_vec alt = vorher();
    static tstillegrafik grafik;
    plattform.dateisystem = &dateisystem;
    grafikumgebung = &grafik;
    if (std::FILE* f = std::fopen(pfad.c_str(), "wb")) {
        std::fwrite(daten, 1, groesse, f);
        std::fclose(f);
    }
    constexpr int slot = 3;
    auto& zeiger = schriftzustand.zeichensaetze[slot];
    if (!zeiger) {
        zeiger = std::make_unique<t_char_vec>();
    }
    t_char_vec& satz = *zeiger;
    satz = alt;
    if (!ladecharset(true, slot, pfad)) {
        if (!gleicherslot(satz, alt)) {
            falsch("a refused file changed the slot");
        }
        return 0;
    }
    if (satz.charname != pfad || !satz.charsetgeladen || satz.artset != 0) {
        falsch("slot fields");
    }
    // A read set is drawable: a positive cap height and all counts in reach.
    if (satz.versalhoehe <= 0 || satz.maxhoehe < satz.versalhoehe) {
        falsch("zones");
    }
    for (const auto& g : satz.c) {
        if (g.anzahl < 0 || static_cast<std::size_t>(g.anzahl) != g.striche.size()) {
            falsch("stroke count");
        }
    }
    const std::vector<std::uint8_t> bild = stzschreiben(satz);
    t_char_vec wieder;
    if (stzlesen(bild.data(), bild.size(), wieder) != tstzergebnis::gut || !gleicheglyphen(wieder, satz) ||
        stzschreiben(wieder) != bild) {
        falsch("written back and read again");
    }
    return 0;
}
