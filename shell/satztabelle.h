#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "base/textblock.h"
#include "base/textzeilen.h"

class tprojektstand;
class tzeichnunghalter;

// The record engine of the project files (the evaluation, settings and
// companion files): each file is a table of records in file order, and this
// engine reads and writes every table. A record is one line with one value
// read into and written from its setting under a reader rule, a record kind
// more than one file holds (the hydrograph pens, a reserve block, a
// component's text block), or a record with its own reader and writer. The
// version of the file's identifier decides which records it holds.

// What a record's reader works with.
struct rsatzleser {
    tzeilenleser& f;
    int version = 0;
    bool voll = true;                          // false: the records marked voll are passed over
    // Where a refused file went wrong: the line of a record value that
    // cannot be read when its reader knows it, else the last line read.
    std::int64_t fehlerzeile = 0;
    // Why, when a value was read but its rule refuses it: the rule's text.
    std::string_view ursache{};
};

enum class tsatzart : std::uint8_t { ganz, einbyte, real, eigen, stifte, reserve };

// Reader rules of single values: replacements of values out of range.
enum class tregel : std::uint8_t {
    keine,
    negativ,                                   // < 0 → ersatz
    keinnichtnegativ,                          // negative or not a number → ersatz
    nichtpositiv,                              // not > 0 → ersatz
    unter1000,                                 // < 1000 → ersatz
    nurnichtnegativ,                           // taken only when >= 0 or not a number
    endlich,                                   // taken only when finite
};

// Whether the colour line of each hydrograph pen holds its width: always,
// or as the evaluation file's switch of the pens' widths says.
enum class tstiftbreite : std::uint8_t { immer, nachschalter };

struct rsatz {
    int ab = 1;                                // first version that holds it
    bool voll = false;                         // read in the full load only
    tsatzart art = tsatzart::ganz;
    tregel regel = tregel::keine;
    double ersatz = 0;                         // of the rule; the value a reserve block writes
    tstiftbreite breite = tstiftbreite::immer;
    int anzahl = 0;                            // lines of a reserve block
    bool ganzschreiben = false;                // a reserve block writes integers
    bool nachtrag = false;                     // appended after the records of the last version
    std::int32_t& (*ganzziel)() = nullptr;
    std::uint8_t& (*byteziel)() = nullptr;
    double& (*realziel)() = nullptr;
    bool (*lesen)(rsatzleser&) = nullptr;
    void (*schreiben)(tzeilenschreiber&) = nullptr;
    // The rule of a value its dialog refuses out of range, asked once the
    // value is read: empty when it passes, else the cause as the dialog
    // words it. Such a value refuses the file at its line.
    std::string_view (*mangel)() = nullptr;
};

// The record s whose value passes the rule m, as its dialog's does.
constexpr rsatz mitregel(rsatz s, std::string_view (*m)()) {
    s.mangel = m;
    return s;
}

constexpr rsatz ganzsatz(int ab, bool voll, tregel r, double ersatz, std::int32_t& (*z)()) {
    return {.ab = ab, .voll = voll, .art = tsatzart::ganz, .regel = r, .ersatz = ersatz, .ganzziel = z};
}
constexpr rsatz ganzsatz(std::int32_t& (*z)()) { return ganzsatz(1, false, tregel::keine, 0, z); }
constexpr rsatz bytesatz(tregel r, double ersatz, std::uint8_t& (*z)()) {
    return {.art = tsatzart::einbyte, .regel = r, .ersatz = ersatz, .byteziel = z};
}
constexpr rsatz realsatz(int ab, bool voll, tregel r, double ersatz, double& (*z)()) {
    return {.ab = ab, .voll = voll, .art = tsatzart::real, .regel = r, .ersatz = ersatz, .realziel = z};
}
constexpr rsatz realsatz(double& (*z)()) { return realsatz(1, false, tregel::keine, 0, z); }
constexpr rsatz vollreal(double& (*z)()) { return realsatz(1, true, tregel::keine, 0, z); }
// A real that is not finite leaves its setting as it was, so a margin or
// window read as "Nan" cannot break every picture.
constexpr rsatz endlichreal(double& (*z)()) { return realsatz(1, false, tregel::endlich, 0, z); }
// A record with its own reader: that reader passes its lines over itself
// when k.voll is false; voll only says so in the table.
constexpr rsatz eigensatz(int ab, bool voll, bool (*l)(rsatzleser&), void (*s)(tzeilenschreiber&)) {
    return {.ab = ab, .voll = voll, .art = tsatzart::eigen, .lesen = l, .schreiben = s};
}
// The 40 hydrograph pens: the count 40, then per pen a line "r g b" (with
// " width" as breite says) and a line "kind length". A count above 40 or
// below 0 refuses the file; a width or length that is not finite keeps the
// pen's value.
constexpr rsatz stiftesatz(int ab, tstiftbreite breite) {
    return {.ab = ab, .art = tsatzart::stifte, .breite = breite};
}
// anzahl reserved lines, read as reals and dropped, written as wert in the
// form (tsatzart::ganz or tsatzart::real) the file has.
constexpr rsatz reservesatz(int ab, int anzahl, tsatzart form, double wert) {
    const bool ganz = form == tsatzart::ganz;
    return {.ab = ab, .art = tsatzart::reserve, .ersatz = wert, .anzahl = anzahl, .ganzschreiben = ganz};
}
// The rules of the values their dialogs refuse, one a value, read from the
// setting in memory: the files attach each to the record of its value
// (the start date's to the last of its four, the end time's to the end
// time, against the start time held).
std::string_view streckeninkrementregel();
std::string_view stromlinienzeitenregel();
std::string_view beschriftungsabstandregel();
std::string_view zeitschrittgroesseregel();
std::string_view startdatumregel();

// A value appended to a file after the records of its last version (the
// identifier keeps that version: older readers read their records and
// ignore what follows). A file that ends before it, as every file written
// before it (of an older version too), gives the setting the rule's
// replacement; a line that is there is read under the rule. One value a
// line (ganz, einbyte, real) only.
constexpr rsatz nachtrag(rsatz s) {
    s.nachtrag = true;
    return s;
}
// A component's text block (form 2), read and written by its owner.
template <ttextblock& (*block)()>
constexpr rsatz blocksatz(int ab = 1) {
    return eigensatz(
        ab, false, [](rsatzleser& k) { return block().load(k.f, 2); }, [](tzeilenschreiber& f) { block().save(f); });
}
// The switch of the plan drawing's layers before and after the picture;
// only 5 switches them on.
bool zuerstlesen(rsatzleser& k);
void zuerstschreiben(tzeilenschreiber& f);
constexpr rsatz zuerstsatz(int ab) { return eigensatz(ab, false, zuerstlesen, zuerstschreiben); }

// The block of a drawing; refused for a record value it cannot read, it
// names that value's line in k.fehlerzeile.
[[nodiscard]] bool zeichnungsblocklesen(rsatzleser& k, tzeichnunghalter& z);

// The version of an identifier line: kennungsanfang and one digit from
// erste to letzte; 0 for any other line.
int kennungsversion(std::string_view zeile, std::string_view kennungsanfang, int erste, int letzte);

// Reads the records of k.version in order, all or nothing: at the first
// that does not read, or whose value its rule refuses (k.ursache then
// says why), vorher (taken before the caller's resets) puts back
// everything changed since, k.fehlerzeile tells where, and the result is
// false. A file read whole leaves every setting it can hold within the
// range its dialog keeps: each value passes that dialog's check.
[[nodiscard]] bool saetzelesen(std::span<const rsatz> saetze, rsatzleser& k, tprojektstand& vorher);
// Writes every record of version v.
void saetzeschreiben(std::span<const rsatz> saetze, tzeilenschreiber& f, int v);
