#pragma once
#include <cstdint>
#include <span>

#include "base/textzeilen.h"

// Record tables of the small project files (the companion and the settings
// file): in file order, each record one line with one value read into and
// written from its setting, or a record with its own reader and writer.
// The version of the file's identifier decides which records it holds.

enum class tsatzart : std::uint8_t { ganz, real, eigen };

struct rsatzleser {
    tzeilenleser& f;
    int version = 0;
};

struct rsatz {
    std::int8_t ab = 1, bis = 99;              // the versions that hold it
    tsatzart art = tsatzart::ganz;
    bool negativersetzen = false;              // a negative value becomes ersatz
    std::int32_t ersatz = 0;
    std::int32_t& (*ganzziel)() = nullptr;
    double& (*realziel)() = nullptr;
    bool (*lesen)(rsatzleser&) = nullptr;
    void (*schreiben)(tzeilenschreiber&) = nullptr;
};

constexpr rsatz ganzsatz(std::int32_t& (*z)(), int ab = 1) {
    rsatz s;
    s.ab = static_cast<std::int8_t>(ab);
    s.ganzziel = z;
    return s;
}
constexpr rsatz ersatzsatz(std::int32_t& (*z)(), std::int32_t ersatz, int ab = 1) {
    rsatz s = ganzsatz(z, ab);
    s.negativersetzen = true;
    s.ersatz = ersatz;
    return s;
}
constexpr rsatz realsatz(double& (*z)(), int ab = 1) {
    rsatz s;
    s.ab = static_cast<std::int8_t>(ab);
    s.art = tsatzart::real;
    s.realziel = z;
    return s;
}
constexpr rsatz eigensatz(bool (*l)(rsatzleser&), void (*w)(tzeilenschreiber&), int ab = 1, int bis = 99) {
    rsatz s;
    s.ab = static_cast<std::int8_t>(ab);
    s.bis = static_cast<std::int8_t>(bis);
    s.art = tsatzart::eigen;
    s.lesen = l;
    s.schreiben = w;
    return s;
}

// A real of its own line into ziel; one that is not finite leaves ziel as
// it was, so a margin or window read as "Nan" cannot break every picture.
[[nodiscard]] bool endlichlesen(tzeilenleser& f, double& ziel);

// Reads the records of k.version in order; false at the first that does
// not read (the caller puts back what the earlier ones changed).
[[nodiscard]] bool saetzelesen(std::span<const rsatz> saetze, rsatzleser& k);
// Writes every record of version v.
void saetzeschreiben(std::span<const rsatz> saetze, tzeilenschreiber& f, int v);
