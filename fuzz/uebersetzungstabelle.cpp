// Reads arbitrary bytes as the two translation tables the program reads at
// start ("KRUV" and "Units") through the translator, as the program does:
// files found in a folder, split into pairs, duplicates removed, sorted,
// indexed. The table holds exactly the pairs of both files, each once,
// longest German text first; a whole German text of the table translates to
// the foreign text of its first pair; a text that is not in the table, or
// holds no German text long enough to be replaced, comes back as it is
// but for the marks of names.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/dialogs/uebersetzer.h"
#include "fuzz/arbeitsort.h"
#include "platform/headless/dateisystem.h"
#include "platform/plattform.h"

namespace {

[[noreturn]] void falsch(const char* was, std::string_view text = {}) {
    std::fprintf(stderr, "translation table: %s \"%.*s\"\n", was, static_cast<int>(text.size()), text.data());
    std::abort();
}

void schreiben(const std::string& pfad, std::string_view bytes) {
    if (std::FILE* f = std::fopen(pfad.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
}

}  // namespace

// Input: two bytes giving the length of the first table, the first table,
// the second.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, size_t groesse) {
    static theadlessdateisystem dateisystem;
    static const std::string ordner = [] {
        const std::string o = fuzzpfad("uebersetzung") + "/";
        std::filesystem::create_directories(o);
        return o;
    }();
    plattform.dateisystem = &dateisystem;
    if (groesse < 2) {
        return 0;
    }
    const std::string_view alles(reinterpret_cast<const char*>(daten + 2), groesse - 2);
    const size_t laenge = std::min<size_t>(static_cast<size_t>(daten[0] | daten[1] << 8), alles.size());
    const std::string_view erste = alles.substr(0, laenge);
    const std::string_view zweite = alles.substr(laenge);
    schreiben(ordner + "KRUV.qor", erste);
    schreiben(ordner + "Units.qor", zweite);
    tabellendateien.clear();
    ttranslate u("KRUV", rtabellenordner{ordner, "", ""});
    if (!u.lesen("Units", 0) || tabellendateien.size() != 2) {
        falsch("a table was not read");
    }
    // Exactly the pairs of both files, each once.
    std::set<std::pair<std::string, std::string>> soll;
    for (std::string_view bytes : {erste, zweite}) {
        tpaarliste paare;
        bool unicode = false;
        tabellezerlegen(bytes, paare, unicode);
        soll.insert(paare.begin(), paare.end());
    }
    const auto& d = u.deutsch;
    const auto& f = u.english;
    if (d.size() != f.size() || d.size() != soll.size()) {
        falsch("pair count");
    }
    std::set<std::pair<std::string, std::string>> ist;
    for (size_t k = 0; k < d.size(); ++k) {
        if (!ist.emplace(d[k], f[k]).second) {
            falsch("a pair twice", d[k]);
        }
        if (k > 0 && textlaenge(d[k - 1]) < textlaenge(d[k])) {
            falsch("order", d[k]);
        }
    }
    if (ist != soll || u.vorhanden() != !d.empty() || u.mytranslate != !d.empty()) {
        falsch("pairs");
    }
    // Whole texts: the first pair of the German text. The marks of a name
    // are never table text: a text holding one is taken as carrying a name.
    const auto mitmarke = [](const std::string& t) { return ohnenamenmarken(t) != t; };
    for (size_t k = 0; k < d.size(); ++k) {
        if (mitmarke(d[k])) {
            continue;
        }
        const size_t erster = static_cast<size_t>(std::find(d.begin(), d.end(), d[k]) - d.begin());
        if (u.uebersetzen(d[k], 0, 2) != f[erster] || u.uebersetzen(d[k], 5, 1) != f[erster]) {
            falsch("whole text", d[k]);
        }
    }
    // Texts that are not in the table: every line of the input, and each
    // German text with a character more.
    std::vector<std::string> fremde;
    size_t anfang = 0;
    for (size_t i = 0; i <= alles.size(); ++i) {
        if (i == alles.size() || alles[i] == '\n') {
            fremde.emplace_back(alles.substr(anfang, i - anfang));
            anfang = i + 1;
        }
    }
    for (const std::string& t : d) {
        fremde.push_back(t + "\x01");
    }
    for (const std::string& t : fremde) {
        if (std::find(d.begin(), d.end(), t) != d.end()) {
            continue;
        }
        // Comes back as it is, only the marks of names taken out.
        const std::string klar = ohnenamenmarken(t);
        if (u.uebersetzen(t, 0, 2) != klar) {
            falsch("a text not in the table changed", t);
        }
        const bool teil = std::any_of(d.begin(), d.end(), [&klar](const std::string& g) {
            return textlaenge(g) >= 5 && klar.find(g) != std::string::npos;
        });
        if (!teil && u.uebersetzen(t, 5, 2) != klar) {
            falsch("a text without a part in the table changed", t);
        }
    }
    // Picture texts are not translated while that switch is off.
    u.schalter_graphik_uebersetzen = 0;
    for (const std::string& t : d) {
        if (u.uebersetzen(t, 0, 1) != ohnenamenmarken(t)) {
            falsch("picture switch off", t);
        }
    }
    return 0;
}
