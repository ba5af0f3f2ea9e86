// Joins arbitrary command-line parameters into the name of a result file, as
// the program does at start, on a Windows-like file system in memory whose
// files also come from the input. The name found is the first join of the
// parameters that names a file, in its long form: that file's full name as
// stored, unchanged when made long again. Any text made long keeps its path
// but for letter case.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/dateien.h"
#include "platform/dateisystem.h"
#include "platform/plattform.h"
#include "shell/start.h"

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

// Length of the drive part of a full name: "C:" or "\\server\share".
std::size_t laufwerk(const std::string& name) {
    if (name.size() >= 2 && name[1] == ':') {
        return 2;
    }
    if (name.size() < 2 || !trenner(name[0]) || !trenner(name[1])) {
        return 0;
    }
    std::size_t i = 2;
    for (int teil = 0; teil < 2 && i < name.size(); ++teil) {
        if (teil == 1) {
            ++i;
        }
        while (i < name.size() && !trenner(name[i])) {
            ++i;
        }
    }
    return std::min(i, name.size());
}

// Files by their full names as stored; names compare without letter case,
// and a folder has one spelling, that of the first file in it.
struct tspeicherdateisystem : tdateisystem {
    std::vector<std::string> dateien;
    std::string aktuell = "C:\\Daten\\";

    void dateianlegen(std::string name) {
        for (std::size_t i = 0; i < name.size(); ++i) {
            if (!trenner(name[i])) {
                continue;
            }
            for (const std::string& d : dateien) {
                if (d.size() > i && trenner(d[i]) && klein(d.substr(0, i)) == klein(name.substr(0, i))) {
                    name.replace(0, i, d, 0, i);
                    break;
                }
            }
        }
        // A name is a file or a folder, never both.
        const auto ordnervon = [](const std::string& a, const std::string& b) {
            return b.size() > a.size() && trenner(b[a.size()]) && klein(b.substr(0, a.size())) == klein(a);
        };
        for (const std::string& d : dateien) {
            if (klein(d) == klein(name) || ordnervon(d, name) || ordnervon(name, d)) {
                return;
            }
        }
        dateien.push_back(name);
    }
    // The file as stored; empty when there is none.
    std::string gespeichert(const std::string& name) {
        const std::string k = klein(vollerpfad(name));
        for (const std::string& d : dateien) {
            if (klein(d) == k) {
                return d;
            }
        }
        return {};
    }

    bool existiert(const std::string& name) override { return !gespeichert(name).empty(); }
    bool attributelesen(const std::string&, std::uint32_t&) override { return false; }
    bool attributeschreiben(const std::string&, std::uint32_t) override { return false; }
    bool zeiten(const std::string&, rdatumzeit&, rdatumzeit&, rdatumzeit&) override { return false; }
    rdatumzeit jetzt() override { return {}; }
    std::string datumtext(const rdatumzeit&) override { return {}; }
    std::string zeittext(const rdatumzeit&) override { return {}; }
    std::string windowsordner() override { return "C:\\Windows\\"; }
    std::string aktuellerordner() override { return aktuell; }
    bool aktuellerordnersetzen(const std::string&) override { return false; }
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
    std::unique_ptr<tschreibdatei> anlegen(const std::string&) override { return nullptr; }
    bool ersetzen(const std::string&, const std::string&) override { return false; }
    bool groesse(const std::string&, std::int64_t&) override { return false; }
    std::unique_ptr<tdateihalt> halten(const std::string&) override { return nullptr; }
    bool freiloeschen(const std::string&) override { return false; }
    std::vector<std::string> dateienimordner(const std::string&) override { return {}; }
    tdateifehler fehlerursache() override { return tdateifehler::anderer; }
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
            dateisystem.dateianlegen(dateisystem.vollerpfad(z));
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
        // The drive ("C:" or "\\server\share") stays as given, the rest is as stored.
        const std::string gespeichert = dateisystem.gespeichert(soll);
        const std::size_t n = laufwerk(gespeichert);
        if (name.size() != gespeichert.size() || klein(name.substr(0, n)) != klein(gespeichert.substr(0, n)) ||
            name.substr(n) != gespeichert.substr(n) || langerdateiname(name) != name) {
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
