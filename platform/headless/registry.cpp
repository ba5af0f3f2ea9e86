/*
 * Holds texts, integers and reals in one map under a key joined from program and value name. Each
 * read and write first passes the same gate: it returns false when gesperrt is set or
 * registryprogrammgueltig rejects the program name. A failed read leaves the caller's target
 * untouched, so a default put there beforehand survives.
 */
#include "platform/headless/registry.h"

namespace {

// The literal is a single backslash, so "a" and "b" give a\b.
std::string schluessel(std::string_view programm, std::string_view wert) {
    return std::string(programm) + "\\" + std::string(wert);
}

}  // namespace

bool theadlessregistry::lieszeichenkette(std::string_view programm, std::string_view wert, std::string& ziel) {
    if (gesperrt || !registryprogrammgueltig(programm)) {
        return false;
    }
    const auto i = werte.find(schluessel(programm, wert));
    // The type is tested before std::get, which would throw on a mismatch. A number stored by
    // schreibezahl therefore counts as absent here.
    if (i == werte.end() || !std::holds_alternative<std::string>(i->second)) {
        return false;
    }
    ziel = std::get<std::string>(i->second);
    return true;
}

bool theadlessregistry::schreibezeichenkette(std::string_view programm, std::string_view wert, std::string_view text) {
    if (gesperrt || !registryprogrammgueltig(programm)) {
        return false;
    }
    // Replaces whatever the key held, including a value of another type.
    werte[schluessel(programm, wert)] = std::string(text);
    return true;
}

bool theadlessregistry::lieszahl(std::string_view programm, std::string_view wert, std::int32_t& ziel) {
    if (gesperrt || !registryprogrammgueltig(programm)) {
        return false;
    }
    const auto i = werte.find(schluessel(programm, wert));
    if (i == werte.end() || !std::holds_alternative<std::int32_t>(i->second)) {
        return false;
    }
    ziel = std::get<std::int32_t>(i->second);
    return true;
}

bool theadlessregistry::schreibezahl(std::string_view programm, std::string_view wert, std::int32_t zahl) {
    if (gesperrt || !registryprogrammgueltig(programm)) {
        return false;
    }
    werte[schluessel(programm, wert)] = zahl;
    return true;
}

bool theadlessregistry::liesreell(std::string_view programm, std::string_view wert, double& ziel) {
    if (gesperrt || !registryprogrammgueltig(programm)) {
        return false;
    }
    // No conversion takes place: an integer 3 under this key is not read as 3.0.
    const auto i = werte.find(schluessel(programm, wert));
    if (i == werte.end() || !std::holds_alternative<double>(i->second)) {
        return false;
    }
    ziel = std::get<double>(i->second);
    return true;
}

bool theadlessregistry::schreibereell(std::string_view programm, std::string_view wert, double zahl) {
    if (gesperrt || !registryprogrammgueltig(programm)) {
        return false;
    }
    werte[schluessel(programm, wert)] = zahl;
    return true;
}
