#pragma once
// German words as the English checks judge them: Debian's German word list
// less the words the American and British lists hold too.
#include <fstream>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "base/textcodec.h"

namespace woerterbuch {

// A letter of a word: ASCII letters and the letters from U+00C0 on.
inline bool buchstabe(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

inline std::string klein(std::string_view w) {
    std::u32string u;
    std::size_t i = 0;
    while (i < w.size()) {
        char32_t c = utf8lesen(w, i, tfehlerbyte::ersatzzeichen);
        if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
            c += 0x20;
        }
        u += c;
    }
    std::string a;
    for (const char32_t c : u) {
        utf8anhaengen(a, c);
    }
    return a;
}

// The words of a text, an access key's "&" taken out ("C&entre"); the
// parts of a file's extension (".jux_dat", "STANDARD.STZ") are none.
inline std::vector<std::string> woerter(std::string_view gezeigt) {
    std::string ohne;
    for (std::size_t i = 0; i < gezeigt.size(); ++i) {
        if (gezeigt[i] != '&' || (i + 1 < gezeigt.size() && gezeigt[i + 1] == '&' && (++i, true))) {
            ohne += gezeigt[i];
        }
    }
    const std::string_view text = ohne;
    std::vector<std::string> w;
    std::string wort;
    bool endung = false;
    char32_t vorher = U' ';
    std::size_t i = 0;
    while (i <= text.size()) {
        const std::size_t anfang = i;
        const char32_t c = i < text.size() ? utf8lesen(text, i, tfehlerbyte::ersatzzeichen) : (++i, U' ');
        if (buchstabe(c)) {
            if (wort.empty()) {
                endung = vorher == U'.' || vorher == U'_';
            }
            wort.append(text.substr(anfang, i - anfang));
        } else {
            if (wort.size() >= 2 && !endung) {
                w.push_back(wort);
            }
            wort.clear();
        }
        vorher = c;
    }
    return w;
}

// German words: those of Debian's German list that neither English list
// has (in any case), and every word with an umlaut or sharp s.
class twoerterbuch {
public:
    explicit twoerterbuch(const std::string& ordner) {
        lesen(ordner + "/ngerman", deutsch_);
        lesen(ordner + "/american-english", englisch_);
        lesen(ordner + "/british-english", englisch_);
    }
    bool leer() const { return deutsch_.size() < 100000 || englisch_.size() < 50000; }
    bool deutsch(const std::string& wort) const {
        const std::string k = klein(wort);
        // English words of computing that the English lists lack.
        if (englisch_.count(k) != 0 || k == "ctrl" || k == "oem" || k == "bitmaps" || k == "rasters" || k == "abs") {
            return false;
        }
        if (deutsch_.count(k) != 0 || wort.find_first_of("\xC3") != std::string::npos) {
            return true;
        }
        // A compound the list lacks: two German words of four letters or
        // more ("Balkenbreite", "Punktdatei"), the second maybe after a
        // linking s.
        for (std::size_t i = 4; i + 4 <= k.size(); ++i) {
            const std::string vorn = k.substr(0, i);
            const std::string hinten = k.substr(i);
            if ((deutsch_.count(vorn) != 0 ||
                 (vorn.back() == 's' && deutsch_.count(vorn.substr(0, vorn.size() - 1)) != 0)) &&
                deutsch_.count(hinten) != 0 && englisch_.count(vorn) == 0 && englisch_.count(hinten) == 0) {
                return true;
            }
        }
        return false;
    }

private:
    static void lesen(const std::string& datei, std::unordered_set<std::string>& ziel) {
        std::ifstream f(datei, std::ios::binary);
        std::string z;
        while (std::getline(f, z)) {
            // "Wort's" and "Wort/..." forms: the word itself
            const std::size_t e = z.find_first_of("'/");
            ziel.insert(klein(z.substr(0, e)));
        }
    }
    std::unordered_set<std::string> deutsch_, englisch_;
};

}  // namespace woerterbuch
