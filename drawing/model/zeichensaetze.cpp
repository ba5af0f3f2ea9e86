/*
 * Writes the occupied font slots as a block of text lines, reads such a block back and can restore
 * the slot state afterwards. Reading first parses every entry without touching a slot, then looks
 * for a loaded set that matches each entry, and otherwise loads the set into a free slot. The
 * result is a table from stored to current slot numbers. All of this works on the shared
 * schriftzustand, so a caller who may still refuse the file creates a tzeichensatzsicherung before
 * reading and calls behalten() once the result is accepted.
 */
#include "drawing/model/zeichensaetze.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/dateien.h"
#include "base/programm.h"
#include "base/schrift.h"
#include "base/textcodec.h"
#include "graphics/text.h"

// Starts at -1 because the table has an entry for that number too; operator[] shifts by one, so
// z[-1] is w[0].
tucollec_zkazkb tucollec_zkazkb::identitaet() {
    tucollec_zkazkb z;
    for (int s = -1; s < schriftslotanzahl; ++s) {
        z[s] = s;
    }
    return z;
}

namespace {

// Lowers A to Z only. The bytes of UTF-8 umlauts stay as they are, so names that differ in the
// case of an umlaut do not match.
std::string klein(std::string_view t) {
    std::string k(t);
    std::transform(k.begin(), k.end(), k.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c); });
    return k;
}

// Null for a slot without a set object and also for one whose set is not loaded. s must be a real
// slot number; -1 is not allowed here.
const t_char_vec* belegt(int s) {
    const auto& z = schriftzustand.zeichensaetze[static_cast<std::size_t>(s)];
    return z && z->charsetgeladen ? z.get() : nullptr;
}

// One entry of the block, parsed from its four lines. slot is the number used in the file, not the
// slot the set ends up in; lf is filled only when art is 1.
struct reintrag {
    std::int32_t slot = 0;
    std::string name;  // UTF-8
    std::int32_t art = 0;
    rlogfont lf;
};

// Reads 13 numbers separated by blanks or tabs, in the order zeichensaetzeschreiben writes them.
// lf is changed only after all of them have passed; text after the 13th is ignored.
bool logfontlesen(std::string_view z, rlogfont& lf) {
    std::int32_t w[13] = {};
    for (std::int32_t& v : w) {
        while (!z.empty() && (z.front() == ' ' || z.front() == '\t')) {
            z.remove_prefix(1);
        }
        std::size_t n = 0;
        while (n < z.size() && z[n] != ' ' && z[n] != '\t') {
            ++n;
        }
        if (!ganzfeld(z.substr(0, n), v)) {
            return false;
        }
        z.remove_prefix(n);
    }
    // Numbers 5 to 12 go into byte fields. Without this check a 256 would become 0 in the cast
    // below.
    for (int i = 5; i < 13; ++i) {
        if (w[i] < 0 || w[i] > 255) {
            return false;
        }
    }
    lf.lfHeight = w[0];
    lf.lfWidth = w[1];
    lf.lfEscapement = w[2];
    lf.lfOrientation = w[3];
    lf.lfWeight = w[4];
    std::uint8_t* b[8] = {&lf.lfItalic,       &lf.lfUnderline,     &lf.lfStrikeOut, &lf.lfCharSet,
                          &lf.lfOutPrecision, &lf.lfClipPrecision, &lf.lfQuality,   &lf.lfPitchAndFamily};
    for (int i = 0; i < 8; ++i) {
        *b[i] = static_cast<std::uint8_t>(w[i + 5]);
    }
    return true;
}

// Where a vector set of that name is found: the program folder, the start
// folder, else the folder of the file being read.
std::string vektorsatzpfad(const std::string& name, const std::string& datname) {
    // Folder and name are joined without a separator, so both folders have to end in one. The
    // fallback path is not tested for existence; a set missing there shows only when ladecharset
    // fails.
    for (const std::string& ordner : {programminfo.programmordner, programminfo.startordner}) {
        if (dateiexistiert(ordner + name)) {
            return ordner + name;
        }
    }
    return dateiordner(datname) + name;
}

}  // namespace

void zeichensaetzeschreiben(tzeilenschreiber& f) {
    // The slots are collected first because their count has to stand in the block's first line.
    std::vector<int> slots;
    for (int s = 0; s < schriftslotanzahl; ++s) {
        if (belegt(s) != nullptr) {
            slots.push_back(s);
        }
    }
    // The # tells the reader to compare Windows fonts by italic and weight as well as by name.
    f.zeile(std::to_string(slots.size()) + "   #");
    for (int s : slots) {
        const t_char_vec& c = *belegt(s);
        f.zeile(std::to_string(s) + " Nummer des Zeichensatznamens");
        f.zeile(utf8zuwindows1252(dateinameohneordner(c.charname)));
        f.zeile(std::to_string(c.artset) + "  Artset");
        const auto& lf = schriftzustand.schriftslots[static_cast<std::size_t>(s)];
        if (c.artset == 1 && lf) {
            const std::int32_t w[] = {lf->lfHeight,        lf->lfWidth,        lf->lfEscapement,    lf->lfOrientation,
                                      lf->lfWeight,        lf->lfItalic,       lf->lfUnderline,     lf->lfStrikeOut,
                                      lf->lfCharSet,       lf->lfOutPrecision, lf->lfClipPrecision, lf->lfQuality,
                                      lf->lfPitchAndFamily};
            std::string t;
            for (std::int32_t v : w) {
                t += (t.empty() ? "" : " ") + std::to_string(v);
            }
            f.zeile(t);
        } else {
            // The blank line keeps every entry at four lines, which the reader's line count relies
            // on.
            f.zeile(" ");
        }
    }
}

tzeichensatzergebnis zeichensaetzelesen(tzeilenleser& f, const std::string& datname, tucollec_zkazkb& zkazkb,
                                        std::int32_t& anzzeilen) {
    anzzeilen = 0;
    std::string_view z;
    if (!f.zeile(z)) {
        return tzeichensatzergebnis::fehlerhaft;
    }
    const bool windowsvergleich = z.find('#') != std::string_view::npos;
    std::int32_t k = 0;
    // Only the text before the # is parsed. A count that cannot be read is taken as 0, so the
    // block then consists of this one line.
    if (!erstesganz(z.substr(0, z.find('#')), k)) {
        k = 0;
    }
    // A block of more entries than slots is damaged; its lines are passed over.
    if (k < 0) {
        anzzeilen = 1;
        return tzeichensatzergebnis::abgelehnt;
    }
    // Computed in 64 bits and capped, since 4 * k can exceed 32 bits. A count of 3 gives 13 lines.
    anzzeilen = static_cast<std::int32_t>(std::min<std::int64_t>(1 + 4 * std::int64_t{k}, 0x7FFFFFFF));
    if (k > schriftslotanzahl) {
        return f.ueberspringen(4 * std::int64_t{k}) ? tzeichensatzergebnis::abgelehnt
                                                    : tzeichensatzergebnis::fehlerhaft;
    }
    std::vector<reintrag> eintraege(static_cast<std::size_t>(k));
    bool gut = true;
    for (reintrag& e : eintraege) {
        std::string_view z1, z2, z3, z4;
        if (!f.zeile(z1) || !f.zeile(z2) || !f.zeile(z3) || !f.zeile(z4)) {
            return tzeichensatzergebnis::fehlerhaft;
        }
        e.name = windows1252zuutf8(z2, tcp1252luecke::steuerzeichen);
        // After a bad entry the loop still reads on, so that the reader stands behind the whole
        // block when it is refused.
        gut = gut && erstesganz(z1, e.slot) && e.slot >= 0 && e.slot < schriftslotanzahl && erstesganz(z3, e.art) &&
              (e.art != 1 || logfontlesen(z4, e.lf));
    }
    if (!gut) {
        return tzeichensatzergebnis::abgelehnt;
    }

    // Marks the slots a new set must not overwrite. A loaded set is protected if no other slot has
    // the same charname; empty slots and sets with a shared name stay available until an entry
    // takes them. With "a" in slot 0 and "b" in slots 3 and 5, only slot 0 is marked.
    std::array<bool, schriftslotanzahl> vergeben{};
    for (int s = 0; s < schriftslotanzahl; ++s) {
        const t_char_vec* c = belegt(s);
        if (c == nullptr) {
            continue;
        }
        const std::string name = klein(c->charname);
        bool geteilt = false;
        for (int t = 0; t < schriftslotanzahl && !geteilt; ++t) {
            geteilt = t != s && belegt(t) != nullptr && klein(belegt(t)->charname) == name;
        }
        vergeben[static_cast<std::size_t>(s)] = !geteilt;
    }

    for (const reintrag& e : eintraege) {
        const std::string gesucht = klein(e.name);
        int treffer = -1;
        for (int s = 0; s < schriftslotanzahl && treffer < 0; ++s) {
            const t_char_vec* c = belegt(s);
            // Compared without the folder, because the block stores bare file names. The lowest
            // matching slot wins.
            if (c == nullptr || klein(dateinameohneordner(c->charname)) != gesucht) {
                continue;
            }
            if (windowsvergleich && c->artset == 1) {
                rlogfont* lf = schriftzustand.schriftslots[static_cast<std::size_t>(s)].get();
                // A stored weight of 10 matches any weight, otherwise the weights must be equal:
                // stored 700 passes over a slot with 400, and the search goes on.
                if (lf == nullptr || lf->lfItalic != e.lf.lfItalic ||
                    (e.lf.lfWeight != 10 && lf->lfWeight != e.lf.lfWeight)) {
                    continue;
                }
                if (e.lf.lfWeight == 10 && lf->lfWeight != 10) {
                    // Changes the running program's slot although nothing is loaded: stored 10
                    // against a slot with 700 leaves that slot at 400.
                    lf->lfWeight = 400;
                }
            }
            treffer = s;
        }
        if (treffer >= 0) {
            // Needed for sets with a shared name, which were not marked above; a later entry could
            // otherwise overwrite the slot just mapped.
            vergeben[static_cast<std::size_t>(treffer)] = true;
            zkazkb[e.slot] = treffer;
            continue;
        }
        const auto frei = std::find(vergeben.begin(), vergeben.end(), false);
        if (frei == vergeben.end()) {
            return tzeichensatzergebnis::keinplatz;
        }
        const int s = static_cast<int>(frei - vergeben.begin());
        vergeben[static_cast<std::size_t>(s)] = true;
        zkazkb[e.slot] = s;
        // Kind 0 is loaded from a vector file. Every other kind is set up as a Windows font with
        // artset 1.
        if (e.art == 0) {
            if (!ladecharset(true, s, vektorsatzpfad(e.name, datname))) {
                return tzeichensatzergebnis::keinplatz;
            }
            continue;
        }
        auto& lf = schriftzustand.schriftslots[static_cast<std::size_t>(s)];
        // logfontkopieren writes through lf, so the slot needs a font object first.
        if (!lf) {
            schriftstandard(s);
        }
        logfontkopieren(*lf, e.lf, e.name);
        auto& c = schriftzustand.zeichensaetze[static_cast<std::size_t>(s)];
        if (!c) {
            c = std::make_unique<t_char_vec>();
        }
        c->charname = e.name;
        c->sperrung = 0;
        c->charsetgeladen = true;
        c->artset = 1;
        // The slot holds another font now, so widths measured for the previous one no longer
        // count.
        schriftzustand.breitengemessen[static_cast<std::size_t>(s)] = false;
    }
    return tzeichensatzergebnis::gut;
}

// Takes full copies of sets and fonts, not pointers, because reading changes these objects in
// place. An empty optional records that the slot had no object.
tzeichensatzsicherung::tzeichensatzsicherung() {
    auto& z = schriftzustand;
    for (std::size_t s = 0; s < slots.size(); ++s) {
        rslot& r = slots[s];
        if (z.zeichensaetze[s]) {
            r.satz = *z.zeichensaetze[s];
        }
        if (z.schriftslots[s]) {
            r.lf = *z.schriftslots[s];
        }
        r.breitengemessen = z.breitengemessen[s];
        r.zeichenbreiten = z.zeichenbreiten[s];
        r.hoehenfaktor = z.hoehenfaktor[s];
        r.breitendivisor = z.breitendivisor[s];
        r.schriftoberlaenge = z.schriftoberlaenge[s];
        r.schriftascent = z.schriftascent[s];
    }
}

// Runs on every way out of the caller's scope, early returns included, unless behalten() was
// called before. The copies are moved out, which is fine as they are used only this once.
tzeichensatzsicherung::~tzeichensatzsicherung() {
    if (!zuruecknehmen) {
        return;
    }
    auto& z = schriftzustand;
    // Into the objects that are there, so that no reference to a slot goes stale.
    const auto zurueck = [](auto& ziel, auto& wert) {
        if (!wert) {
            ziel.reset();
        } else if (ziel) {
            *ziel = std::move(*wert);
        } else {
            // The slot had an object when the copy was taken but has none now, so a new one is
            // created.
            ziel = std::make_unique<std::remove_reference_t<decltype(*wert)>>(std::move(*wert));
        }
    };
    for (std::size_t s = 0; s < slots.size(); ++s) {
        rslot& r = slots[s];
        zurueck(z.zeichensaetze[s], r.satz);
        zurueck(z.schriftslots[s], r.lf);
        z.breitengemessen[s] = r.breitengemessen;
        z.zeichenbreiten[s] = std::move(r.zeichenbreiten);
        z.hoehenfaktor[s] = r.hoehenfaktor;
        z.breitendivisor[s] = r.breitendivisor;
        z.schriftoberlaenge[s] = r.schriftoberlaenge;
        z.schriftascent[s] = r.schriftascent;
    }
}
