/*
 * Reads and writes project files from a table of records, each of which names its kind, its
 * target, the version it starts with and the rule for odd values. saetzelesen walks the table in
 * order, lets satzlesen store each value straight into the program's settings, and has the
 * tprojektstand taken beforehand put everything back as soon as a record fails. Only when all
 * records are read do the range checks run over the settings. saetzeschreiben walks the same kind
 * of table for output, so the order of the records is the file format.
 */
#include "shell/satztabelle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "base/schalter.h"
#include "base/zahltext.h"
#include "evaluation/auswertungseinstellungen.h"
#include "legends/legendeneinstellungen.h"
#include "results/einheitentexte.h"
#include "results/ergebnisdaten.h"
#include "results/plan.h"
#include "shell/projektbloecke.h"
#include "shell/projektstand.h"
#include "shell/zustand.h"

namespace {

// Returns the value to store: w itself, the replacement, or alt, the value held before. The limits
// matter: unter1000 replaces 999 but keeps 1000, and nichtpositiv replaces 0 as well. The rules
// negativ and keinnichtnegativ differ only for a NaN, which the first keeps and the second
// replaces.
double regelanwenden(tregel r, double ersatz, double w, double alt) {
    switch (r) {
    case tregel::keine: return w;
    case tregel::negativ: return w < 0 ? ersatz : w;
    case tregel::keinnichtnegativ: return w >= 0 ? w : ersatz;
    case tregel::nichtpositiv: return w > 0 ? w : ersatz;
    case tregel::unter1000: return w < 1000 ? ersatz : w;
    // A NaN fails the comparison with 0 and is let through by name; only a true negative falls
    // back to the old value.
    case tregel::nurnichtnegativ: return w >= 0 || std::isnan(w) ? w : alt;
    case tregel::endlich: return std::isfinite(w) ? w : alt;
    }
    return w;
}

// Every setting the files of the engine hold passes the check its dialog
// uses, so a value beyond its range is brought into it as the dialog would
// (the checks leave a value in range as it is).
void gelesenewertepruefen() {
    auswertungseinstellungen.pruefen();
    legendeneinstellungen.pruefen();
    zeitanzeige.pruefen();
    plan.pruefen();
    auto& z = programmzustand;
    z.potentialeinstellungen.pruefen();
    z.geschwindigkeitseinstellungen.pruefen();
    z.gradienteneinstellungen.pruefen();
    // The plot's own values can be checked only when a plot exists.
    if (hauptplot) {
        hauptplot->bildwertepruefen();
    }
}

// The width's presence depends on a current setting, not on anything in the pen lines. When
// reading, that setting must therefore already have the value it had when the pens were written.
bool mitbreite(const rsatz& s) {
    return s.breite == tstiftbreite::immer || auswertungseinstellungen.stiftemitbreite == schalterja;
}

// A pen width is a float: a value that is not finite or does not fit keeps
// the one before.
void breitesetzen(double w, float& ziel) {
    // The range is tested before the cast, because converting a double beyond float's range is
    // undefined. A width of 1e39 leaves the old one in place.
    if (std::isfinite(w) && std::fabs(w) <= std::numeric_limits<float>::max()) {
        ziel = static_cast<float>(w);
    }
}

// Each pen takes two lines: the colours, with the width if there is one, then the dash style and
// length. A count below 40 leaves the remaining pens as they were.
bool stiftelesen(const rsatz& s, rsatzleser& k) {
    std::int32_t n = 0;
    // The pens are 40: another count is no file of ours.
    if (!k.f.ganz(n) || n < 0 || n > maxganglinien) {
        return false;
    }
    const bool breite = mitbreite(s);
    auto& a = auswertungseinstellungen;
    for (std::int32_t i = 0; i < n; ++i) {
        std::string_view z;
        if (!k.f.zeile(z)) {
            return false;
        }
        const auto w = woerter(z, " ");
        std::array<std::int32_t, 3> rgb{};
        double b = 0;
        // The number of words is tested first, so the indices after it are valid. Extra words at
        // the end of a line are ignored.
        if (w.size() < (breite ? 4u : 3u) || !ganzfeld(w[0], rgb[0]) || !ganzfeld(w[1], rgb[1]) ||
            !ganzfeld(w[2], rgb[2]) || (breite && !realfeld(w[3], b))) {
            return false;
        }
        if (!k.f.zeile(z)) {
            return false;
        }
        const auto u = woerter(z, " ");
        std::int32_t art = 0;
        double laenge = 0;
        if (u.size() < 2 || !ganzfeld(u[0], art) || !realfeld(u[1], laenge)) {
            return false;
        }
        // Stored only after both lines were understood, so no pen is left half changed. Pens
        // stored before a bad one are undone by saetzelesen.
        auto& p = a.ganglinienstifte[static_cast<std::size_t>(i)];
        auto& d = a.ganglinienstrich[static_cast<std::size_t>(i)];
        p.r = niedrigesbyte(rgb[0]);
        p.g = niedrigesbyte(rgb[1]);
        p.b = niedrigesbyte(rgb[2]);
        if (breite) {
            breitesetzen(b, p.penwidth);
        }
        d.artstrichel = art;
        if (std::isfinite(laenge)) {
            d.laengestrichel = laenge;
        }
    }
    return true;
}

void stifteschreiben(const rsatz& s, tzeilenschreiber& f) {
    const auto& a = auswertungseinstellungen;
    const bool breite = mitbreite(s);
    // Writes the full count, whatever number was read before.
    f.ganz(maxganglinien);
    for (std::size_t i = 0; i < a.ganglinienstifte.size(); ++i) {
        const auto& p = a.ganglinienstifte[i];
        const auto& d = a.ganglinienstrich[i];
        std::string z = ganzzahltext(p.r, 1) + " " + ganzzahltext(p.g, 1) + " " + ganzzahltext(p.b, 1);
        if (breite) {
            z += " " + standardrealtext(static_cast<double>(p.penwidth));
        }
        f.zeile(z);
        f.zeile(ganzzahltext(d.artstrichel, 1) + " " + standardrealtext(d.laengestrichel));
    }
}

// An appended record the file does not reach yet: its rule's replacement.
void nachtragfehlt(const rsatz& s) {
    // Own, pen and reserve records have no single target, so they are left as they are.
    switch (s.art) {
    case tsatzart::ganz: s.ganzziel() = static_cast<std::int32_t>(s.ersatz); return;
    case tsatzart::einbyte: s.byteziel() = static_cast<std::uint8_t>(s.ersatz); return;
    case tsatzart::real: s.realziel() = s.ersatz; return;
    case tsatzart::eigen:
    case tsatzart::stifte:
    case tsatzart::reserve: return;
    }
}

bool satzlesen(const rsatz& s, rsatzleser& k) {
    // A file may end before an appended record, and that counts as read. A record meant only for
    // the full load gets its replacement only then.
    if (s.nachtrag && k.f.ende()) {
        if (!s.voll || k.voll) {
            nachtragfehlt(s);
        }
        return true;
    }
    switch (s.art) {
    case tsatzart::eigen: return s.lesen(k);
    case tsatzart::stifte: return stiftelesen(s, k);
    case tsatzart::reserve:
        // Reserve values are read to move on in the file and then dropped. They are read as reals
        // even where satzschreiben puts integers.
        for (int i = 0; i < s.anzahl; ++i) {
            double w = 0;
            if (!k.f.real(w)) {
                return false;
            }
        }
        return true;
    case tsatzart::ganz:
    case tsatzart::einbyte:
    case tsatzart::real: break;
    }
    if (s.voll && !k.voll) {
        // In a partial load the record's place is stepped over, so the next record still finds its
        // own line and the present setting stays.
        return k.f.ueberspringen(1);
    }
    if (s.art == tsatzart::real) {
        double w = 0;
        if (!k.f.real(w)) {
            return false;
        }
        double& z = s.realziel();
        // The target is handed in as the old value too, which lets a rule keep it.
        z = regelanwenden(s.regel, s.ersatz, w, z);
        return true;
    }
    std::int32_t w = 0;
    if (!k.f.ganz(w)) {
        return false;
    }
    if (s.art == tsatzart::einbyte) {
        std::uint8_t& z = s.byteziel();
        // The detour through double loses nothing, as it holds every 32-bit integer exactly.
        z = niedrigesbyte(static_cast<std::int32_t>(regelanwenden(s.regel, s.ersatz, w, z)));
        return true;
    }
    std::int32_t& z = s.ganzziel();
    z = static_cast<std::int32_t>(regelanwenden(s.regel, s.ersatz, w, z));
    return true;
}

void satzschreiben(const rsatz& s, tzeilenschreiber& f) {
    switch (s.art) {
    case tsatzart::eigen: s.schreiben(f); return;
    case tsatzart::stifte: stifteschreiben(s, f); return;
    case tsatzart::reserve:
        for (int i = 0; i < s.anzahl; ++i) {
            if (s.ganzschreiben) {
                f.ganz(static_cast<std::int32_t>(s.ersatz));
            } else {
                f.real(s.ersatz);
            }
        }
        return;
    case tsatzart::real: f.real(s.realziel()); return;
    case tsatzart::einbyte: f.ganz(s.byteziel()); return;
    case tsatzart::ganz: f.ganz(s.ganzziel()); return;
    }
}

}  // namespace

std::string_view streckeninkrementregel() { return streckeninkrementmangel(auswertungseinstellungen.streckeninkrement); }

std::string_view stromlinienzeitenregel() {
    const auto& a = auswertungseinstellungen;
    const std::int32_t art = ergebnisdaten.systemart;
    // The last argument is true for systemart 4 to 7; 3 and 8 give false.
    return stromlinienzeitenmangel(a.stromlinienanfangszeit, a.stromlinienendzeit, art >= 4 && art <= 7);
}

std::string_view beschriftungsabstandregel() {
    return beschriftungsabstandmangel(auswertungseinstellungen.beschriftungszeitabstand);
}

std::string_view zeitschrittgroesseregel() {
    return zeitschrittgroessemangel(auswertungseinstellungen.zeitschrittgroesse);
}

std::string_view startdatumregel() { return zeitanzeige.startdatummangel(); }

bool zuerstlesen(rsatzleser& k) {
    std::int32_t w = 0;
    if (!k.f.ganz(w)) {
        return false;
    }
    // Any number other than schalterja switches it off. Setting the switch resets the layer bit
    // sets, so this record must come before the one that reads them.
    bloecke().hauptzeichnung().setmitdrwletzuerstzuletzt(w == schalterja);
    return true;
}
void zuerstschreiben(tzeilenschreiber& f) { f.ganz(schalter(bloecke().hauptzeichnung().getmitdrwletzuerstzuletzt())); }

bool zeichnungsblocklesen(rsatzleser& k, tzeichnunghalter& z) {
    if (z.zeichnung().load(k.f, 2)) {
        return true;
    }
    // The drawing knows better where its block went wrong; saetzelesen keeps a line above 0 set
    // here.
    k.fehlerzeile = z.unlesbarzeile();
    return false;
}

// The version is a single digit right after the fixed start. With the start "Satz" and versions 1
// to 4, "Satz3" gives 3, while "Satz7" and "Satz12" give 0, which means no match.
int kennungsversion(std::string_view zeile, std::string_view kennungsanfang, int erste, int letzte) {
    if (zeile.size() != kennungsanfang.size() + 1 || zeile.substr(0, kennungsanfang.size()) != kennungsanfang) {
        return 0;
    }
    const int v = zeile.back() - '0';
    return v >= erste && v <= letzte ? v : 0;
}

// Returns true with all settings read and checked, or false with the state put back and the line,
// and perhaps a cause, left in k.
bool saetzelesen(std::span<const rsatz> saetze, rsatzleser& k, tprojektstand& vorher) {
    for (const auto& s : saetze) {
        if (k.version < s.ab) {
            // An older version's file ends before an appended record too.
            if (s.nachtrag && (!s.voll || k.voll)) {
                nachtragfehlt(s);
            }
            continue;
        }
        const bool gelesen = satzlesen(s, k);
        // The record's own check sees the value already stored. It is left out where a partial
        // load skipped the record, since the file then said nothing about it.
        if (gelesen && s.mangel != nullptr && !(s.voll && !k.voll)) {
            k.ursache = s.mangel();
            if (!k.ursache.empty()) {
                k.fehlerzeile = k.f.gelesen();
            }
        }
        if (!gelesen || !k.ursache.empty()) {
            if (k.fehlerzeile <= 0) {
                k.fehlerzeile = std::max<std::int64_t>(k.f.gelesen(), 1);
            }
            vorher.zurueck();
            return false;
        }
    }
    gelesenewertepruefen();
    return true;
}

void saetzeschreiben(std::span<const rsatz> saetze, tzeilenschreiber& f, int v) {
    for (const auto& s : saetze) {
        // The same version limit as in reading, so a file written for version v holds the records
        // a reader of v expects. With v 2, a record with ab 3 is left out.
        if (v >= s.ab) {
            satzschreiben(s, f);
        }
    }
}
