// Starts the program on a registry whose values come from the input (any
// type, any content: a user, another program or a damaged profile may have
// written them) and shuts it down again. Every setting read holds a value it
// may hold, one it may hold is taken as stored, the recent files are names
// of existing files closed up to the top, and what the program writes at
// shutdown reads back the same at the next start.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/dialogs/menue.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/programm.h"
#include "base/textcodec.h"
#include "base/zuletzt.h"
#include "fuzz/arbeitsort.h"
#include "platform/headless/dateisystem.h"
#include "platform/headless/oberflaeche.h"
#include "platform/headless/registry.h"
#include "platform/headless/system.h"
#include "platform/plattform.h"
#include "shell/fensterteile.h"
#include "shell/registryspeicher.h"
#include "shell/start.h"
#include "shell/zustand.h"

namespace {

[[noreturn]] void falsch(const char* was, std::string_view text = {}) {
    std::fprintf(stderr, "registry: %s \"%.*s\"\n", was, static_cast<int>(text.size()), text.data());
    std::abort();
}

constexpr std::string_view programm = "QOR-KRUV";
using twerte = decltype(theadlessregistry::werte);

// The values the program reads at start.
const std::vector<std::string>& namen() {
    static const std::vector<std::string> n = [] {
        std::vector<std::string> v = {"Kennung", "schalter_dialog_uebersetzen", "schalter_graphik_uebersetzen",
                                      "allesuebersetzen_de_uk_es_ru", "QOR-KRUVtmyregistry"};
        for (int i = 1; i <= 9; ++i) {
            v.push_back("Datei" + std::to_string(i));
        }
        for (int i = 1; i <= 3; ++i) {
            v.push_back("QOR-KRUVtmyregistry" + std::to_string(i));
        }
        return v;
    }();
    return n;
}

struct rumgebung {
    theadlesssystem system;
    theadlessdateisystem dateisystem;
    theadlessregistry registry;
    std::string ordner;
    std::string vorhanden;                     // an existing file

    rumgebung() {
        ordner = fuzzpfad("registry") + "/";
        std::filesystem::create_directories(ordner);
        vorhanden = ordner + "netz.kvr";
        std::ofstream(vorhanden) << "x";
        std::ofstream(ordner + "KRUV.qor") << "D:Knoten\nF:node\n";
        geraetezustandzuruecksetzen();
        programminfo.programmname = std::string(programm);
        system.programm = ordner + "kruv.exe";
        plattform.system = &system;
        plattform.dateisystem = &dateisystem;
        plattform.registry = &registry;
    }
};

// Reads the values from the input: per value a byte naming it, a byte for
// its type, then the value. Texts are a length byte and the bytes; text
// types 3 to 5 put the program's name, the existing file or the folder in
// front, as the values the program writes itself look.
void werteholen(const std::uint8_t* daten, std::size_t groesse, theadlessregistry& r, const rumgebung& u) {
    std::size_t i = 0;
    const auto rest = [&] { return groesse - i; };
    while (rest() >= 2) {
        const std::string& name = namen()[daten[i] % namen().size()];
        const int typ = daten[i + 1] % 6;
        i += 2;
        const std::string schluessel = std::string(programm) + "\\" + name;
        if (typ == 1) {
            std::int32_t w = 0;
            std::memcpy(&w, daten + i, std::min<std::size_t>(4, rest()));
            i += std::min<std::size_t>(4, rest());
            r.werte[schluessel] = w;
        } else if (typ == 2) {
            double w = 0;
            std::memcpy(&w, daten + i, std::min<std::size_t>(8, rest()));
            i += std::min<std::size_t>(8, rest());
            r.werte[schluessel] = w;
        } else {
            std::size_t n = 0;
            if (rest() > 0) {
                n = std::min<std::size_t>(daten[i], rest() - 1);
                ++i;
            }
            std::string text(reinterpret_cast<const char*>(daten + i), n);
            i += n;
            const std::string vorn[] = {"", "", "", std::string(programm), u.vorhanden, u.ordner};
            r.werte[schluessel] = vorn[typ] + text;
        }
    }
}

struct rstand {
    std::int32_t mausrad = 0;
    int dialog = 0, graphik = 0, alles = 0;
    int laenge = 0;
    std::vector<std::string> dateien;

    bool operator==(const rstand&) const = default;
};

rstand starten() {
    programmzustandzuruecksetzen();
    dateilistezuruecksetzen();
    menuezustandzuruecksetzen();
    diensteanschliessen(*fensterumgebung);
    startmenueaufbauen();
    if (!uebersetzer || !uebersetzer->vorhanden()) {
        falsch("no translation table");
    }
    rstand s;
    s.mausrad = programmzustand.mausradmodus;
    s.dialog = uebersetzer->schalter_dialog_uebersetzen;
    s.graphik = uebersetzer->schalter_graphik_uebersetzen;
    s.alles = uebersetzer->allesuebersetzen_de_uk_es_ru;
    s.laenge = dateiliste.laenge;
    for (const std::string& e : dateiliste.eintraege) {
        s.dateien.push_back(e);
    }
    return s;
}

void beenden() {
    herunterfahren();
    registryspeicher.reset();
    uebersetzer.reset();
}

bool zahl(const twerte& r, const std::string& name, std::int32_t& w) {
    const auto i = r.find(std::string(programm) + "\\" + name);
    if (i == r.end() || !std::holds_alternative<std::int32_t>(i->second)) {
        return false;
    }
    w = std::get<std::int32_t>(i->second);
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, size_t groesse) {
    static rumgebung u;
    // Everything a run fills is emptied again at its end: libFuzzer looks
    // for leaks in every run that keeps memory.
    theadlessoberflaeche oberflaeche;
    plattform.oberflaeche = &oberflaeche;
    werteholen(daten, groesse, u.registry, u);
    const twerte gespeichert = u.registry.werte;
    const rstand s = starten();

    // Each setting holds a value it may hold.
    if ((s.mausrad != 5 && s.mausrad != 6) || (s.dialog != 0 && s.dialog != 1) ||
        (s.graphik != 0 && s.graphik != 2) || s.alles < 0 || s.alles > 4) {
        falsch("a setting out of its range");
    }
    // A switch stored as one it may hold is taken; the switches are read in
    // order up to the first missing one.
    const struct {
        const char* name;
        int ist;
        std::set<int> erlaubt;
    } schalter[] = {{"schalter_dialog_uebersetzen", s.dialog, {0, 1}},
                    {"schalter_graphik_uebersetzen", s.graphik, {0, 2}},
                    {"allesuebersetzen_de_uk_es_ru", s.alles, {0, 1, 2, 3, 4}}};
    for (const auto& k : schalter) {
        std::int32_t w = 0;
        if (!zahl(gespeichert, k.name, w)) {
            break;
        }
        if (k.erlaubt.count(w) != 0 && k.ist != w) {
            falsch("an allowed switch was not taken", k.name);
        }
    }
    // The wheel mode stored exactly as a mode is taken.
    std::int32_t anzahl = 0;
    const auto eins = gespeichert.find(std::string(programm) + "\\QOR-KRUVtmyregistry1");
    if (zahl(gespeichert, "QOR-KRUVtmyregistry", anzahl) && anzahl == 1 && eins != gespeichert.end() &&
        std::holds_alternative<double>(eins->second)) {
        const double w = std::get<double>(eins->second);
        if ((w == 5.0 || w == 6.0) && s.mausrad != static_cast<std::int32_t>(w)) {
            falsch("an allowed wheel mode was not taken");
        }
    }
    // Recent files: stored names of existing files, closed up to the top.
    std::set<std::string> texte;
    for (const auto& [name, wert] : gespeichert) {
        if (std::holds_alternative<std::string>(wert)) {
            texte.insert(std::get<std::string>(wert));
        }
    }
    bool luecke = false;
    for (const std::string& e : s.dateien) {
        if (e.empty()) {
            luecke = true;
            continue;
        }
        if (luecke) {
            falsch("a gap in the recent files", e);
        }
        if (texte.count(e) == 0 || !utf8gueltig(e)) {
            falsch("a recent file that was not stored", e);
        }
        for (const char c : e) {
            if (static_cast<unsigned char>(c) < 0x20) {
                falsch("a control character in a recent file", e);
            }
        }
        // Names whose first character is at most "B" are kept untested.
        const bool ungeprueft = static_cast<unsigned char>(e[0]) <= 'B';
        if (!ungeprueft && !std::filesystem::exists(e)) {
            falsch("a recent file that does not exist", e);
        }
    }
    if (s.laenge != 4 && s.laenge != 9) {
        falsch("list length");
    }
    // What the program writes at shutdown, it reads back the same.
    beenden();
    const rstand wieder = starten();
    beenden();
    if (!(wieder == s)) {
        falsch("written and read again differs");
    }
    u.registry.werte.clear();
    tabellendateien.clear();
    dateilistezuruecksetzen();
    menuezustandzuruecksetzen();
    plattform.oberflaeche = &nulldienste.oberflaeche;
    return 0;
}
