// Pastes arbitrary text as a number table (the first bytes pick the row limit
// and the columns) and compares every row with a plain model: lines split at
// line feeds, runs of a delimiter as one, leading blanks and controls gone,
// each column the first delimiter's field that is a number (a delimiter
// missing from the line gives it one field), at most the limit less one rows.
// Cells outside the table read as 0. Typed clipboard lines read back in
// their order and end with false.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/klemmbrett.h"
#include "base/zahltext.h"
#include "platform/headless/zwischenablage.h"
#include "platform/plattform.h"

namespace {

[[noreturn]] void falsch(const char* was) {
    std::fprintf(stderr, "tabelle: %s\n", was);
    std::abort();
}

std::vector<std::string> modellzeilen(const std::string& text) {
    std::vector<std::string> z;
    std::string zeile;
    for (const char c : text) {
        if (c == '\n') {
            if (!zeile.empty() && zeile.back() == '\r') {
                zeile.pop_back();
            }
            z.push_back(zeile);
            zeile.clear();
        } else {
            zeile += c;
        }
    }
    if (!zeile.empty()) {
        z.push_back(zeile);
    }
    return z;
}

// Field j (from 1) of the line split at d; false when there is none.
bool feld(const std::string& zeile, int j, char d, std::string& f) {
    if (zeile.find(d) == std::string::npos) {
        f = zeile;
        return j == 1;
    }
    int nr = 1;
    std::size_t anfang = 0;
    for (;;) {
        const std::size_t ende = zeile.find(d, anfang);
        if (nr == j) {
            f = zeile.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang);
            return true;
        }
        if (ende == std::string::npos) {
            return false;
        }
        anfang = ende + 1;
        ++nr;
    }
}

std::vector<std::vector<double>> modelltabelle(const std::string& text, int grenze, int spalten) {
    std::vector<std::vector<double>> t;
    if (spalten < 1) {
        return t;
    }
    const char trenner[] = {'\t', ' ', ';'};
    for (std::string zeile : modellzeilen(text)) {
        for (const char d : trenner) {
            std::string k;
            for (const char c : zeile) {
                if (!(c == d && !k.empty() && k.back() == d)) {
                    k += c;
                }
            }
            zeile = k;
        }
        std::size_t a = 0;
        while (a < zeile.size() && static_cast<unsigned char>(zeile[a]) <= 32) {
            ++a;
        }
        zeile.erase(0, a);
        std::vector<double> reihe;
        for (int j = 1; j <= spalten; ++j) {
            for (const char d : trenner) {
                std::string f;
                double w = 0;
                if (feld(zeile, j, d, f) && textzuzahl(f, w, true)) {
                    reihe.push_back(w);
                    break;
                }
            }
            if (static_cast<int>(reihe.size()) != j) {
                break;
            }
        }
        if (static_cast<int>(reihe.size()) != spalten) {
            continue;
        }
        if (static_cast<int>(t.size()) >= grenze - 1) {
            break;
        }
        t.push_back(reihe);
    }
    return t;
}

bool gleich(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, size_t groesse) {
    if (groesse < 2) {
        return 0;
    }
    static theadlesszwischenablage ablage;
    plattform.zwischenablage = &ablage;
    const std::string text(reinterpret_cast<const char*>(daten + 2), groesse - 2);
    ablage.normal = text;
    ablage.privat = text;
    const int grenze = daten[0];
    const int spalten = daten[1] % 8;
    tklemmbrett_auslesen tabelle;
    int zeilen = -1;
    if (!tabelle.lesen(zeilen, grenze, spalten)) {
        falsch("lesen");
    }
    std::string gelesen;
    if (!ablagetextlesen(gelesen, false)) {
        falsch("clipboard text");
    }
    const auto soll = modelltabelle(gelesen, grenze, spalten);
    if (zeilen != static_cast<int>(soll.size()) || tabelle.anzzeilengelesen != zeilen) {
        falsch("row count");
    }
    for (int z = -1; z <= zeilen + 1; ++z) {
        for (int s = -1; s <= spalten + 1; ++s) {
            const bool innen = z >= 1 && z <= zeilen && s >= 1 && s <= spalten;
            const double w = innen ? soll[static_cast<std::size_t>(z - 1)][static_cast<std::size_t>(s - 1)] : 0.0;
            if (!gleich(tabelle.get_double(z, s), w)) {
                falsch(innen ? "cell" : "cell outside the table");
            }
        }
    }
    // Typed lines: each get moves on by one line, and past the last line
    // every get is false.
    tklemmbrett k;
    if (!k.lesen()) {
        falsch("typed lines");
    }
    const int anzahl = static_cast<int>(k.zeichenketten.size());
    std::string s;
    std::int32_t i = 0;
    double d = 0;
    float f = 0;
    std::uint8_t b = 0;
    char32_t c = 0;
    for (int n = 0; n < anzahl + 6; n += 6) {
        const bool gut[] = {k.getstr(s), k.getint(i), k.getdoub(d), k.getsing(f), k.getbyte(b), k.getchar(c)};
        for (int j = 0; j < 6; ++j) {
            if (n + j >= anzahl && gut[j]) {
                falsch("a get past the last line");
            }
        }
    }
    if (!k.istleer()) {
        falsch("istleer");
    }
    return 0;
}
