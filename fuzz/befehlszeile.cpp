// Joins arbitrary command-line parameters into the name of a result file, as
// the program does at start, on a Windows-like file system in memory whose
// files also come from the input. The name found is the first join of the
// parameters that names a file, in its long form: the same file, the same
// path but for the letter case of the names as stored, and unchanged when
// made long again. Any text made long keeps its path but for letter case.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "base/dateien.h"
#include "base/geraet.h"
#include "platform/dateisystem.h"
#include "platform/plattform.h"

namespace {

[[noreturn]] void falsch(const char* was, std::string_view text) {
    std::fprintf(stderr, "befehlszeile: %s \"%.*s\"\n", was, static_cast<int>(text.size()), text.data());
    std::abort();
}

std::string klein(std::string_view s) {
    std::string k(s);
    for (char& c : k) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return k;
}

bool trenner(char c) {
    return c == '\\' || c == '/';
}

// Files by their full names as stored; names compare without letter case.
struct tspeicherdateisystem : tdateisystem {
    std::vector<std::string> dateien;
    std::string aktuell = "C:\\Daten\\";

    bool existiert(const std::string& name) override {
        const std::string k = klein(vollerpfad(name));
        for (const std::string& d : dateien) {
            if (klein(d) == k) {
                return true;
            }
        }
        return false;
    }
    bool attributelesen(const std::string&, std::uint32_t&) override { return false; }
    bool attributeschreiben(const std::string&, std::uint32_t) override { return false; }
    bool zeiten(const std::string&, rdatumzeit&, rdatumzeit&, rdatumzeit&) override { return false; }
    rdatumzeit jetzt() override { return {}; }
    std::string datumtext(const rdatumzeit&) override { return {}; }
    std::string zeittext(const rdatumzeit&) override { return {}; }
    std::string windowsordner() override { return "C:\\Windows\\"; }
    std::string aktuellerordner() override { return aktuell; }
    std::string tempordner() override { return "C:\\Temp\\"; }
    std::string vollerpfad(const std::string& name) override {
        if (name.size() >= 2 && trenner(name[0]) && trenner(name[1])) {
            return name;                       // \\server\share\...
        }
        if (name.size() >= 2 && name[1] == ':') {
            return name.size() >= 3 && trenner(name[2]) ? name : name.substr(0, 2) + "\\" + name.substr(2);
        }
        if (!name.empty() && trenner(name[0])) {
            return aktuell.substr(0, 2) + name;
        }
        return aktuell + name;
    }
    // The last part of pfad as stored, when pfad is a file or a folder of one.
    bool gespeichertername(const std::string& pfad, std::string& name) override {
        const std::string k = klein(pfad);
        for (const std::string& d : dateien) {
            if (d.size() < pfad.size() || klein(d.substr(0, pfad.size())) != k ||
                (d.size() > pfad.size() && !trenner(d[pfad.size()]))) {
                continue;
            }
            std::size_t anfang = pfad.size();
            while (anfang > 0 && !trenner(d[anfang - 1])) {
                --anfang;
            }
            name = d.substr(anfang, pfad.size() - anfang);
            return !name.empty();
        }
        return false;
    }
    std::string tempdatei(const std::string&) override { return {}; }
    bool loeschen(const std::string&) override { return false; }
    bool kopieren(const std::string&, const std::string&) override { return false; }
};

}  // namespace

// Input: lines; those before the first empty line are files (made full
// against the current folder), the others the parameters.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, size_t groesse) {
    static tspeicherdateisystem dateisystem;
    plattform.dateisystem = &dateisystem;
    std::vector<std::string> zeilen(1);
    for (size_t i = 0; i < groesse; ++i) {
        if (daten[i] == '\n') {
            zeilen.emplace_back();
        } else {
            zeilen.back() += static_cast<char>(daten[i]);
        }
    }
    dateisystem.dateien.clear();
    std::vector<std::string> parameter;
    bool dateien = true;
    for (const std::string& z : zeilen) {
        if (dateien && z.empty()) {
            dateien = false;
        } else if (dateien) {
            dateisystem.dateien.push_back(dateisystem.vollerpfad(z));
        } else {
            parameter.push_back(z);
        }
    }
    const std::string name = befehlszeilendateiname(parameter);
    std::string verbunden;
    std::string soll;
    for (size_t i = 0; i < parameter.size() && soll.empty(); ++i) {
        verbunden += (i > 0 ? " " : "") + parameter[i];
        if (!verbunden.empty() && dateiexistiert(verbunden)) {
            soll = verbunden;
        }
    }
    if (soll.empty() != name.empty()) {
        falsch("found or not", name);
    }
    if (!name.empty()) {
        if (!dateiexistiert(name) || klein(name) != klein(dateisystem.vollerpfad(soll)) || langerdateiname(name) != name) {
            falsch("long name", name);
        }
    }
    for (const std::string& p : parameter) {
        const std::string lang = langerdateiname(p);
        if (klein(lang) != klein(dateisystem.vollerpfad(p)) || langerdateiname(lang) != lang) {
            falsch("long form of a text", p);
        }
    }
    return 0;
}
