#pragma once
#include <cstddef>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "base/textzeilen.h"

// Helpers of the legend tests: block texts as the files hold them and the
// texts a drawing file draws.

// The lines, each ended by CR LF.
inline std::string text(std::initializer_list<std::string_view> zeilen) {
    std::string t;
    for (auto z : zeilen) {
        t.append(z);
        t.append("\r\n");
    }
    return t;
}

// A real in the files' standard form.
inline std::string r(double x) {
    return standardrealtext(x);
}

// The texts of a drawing file in drawing order (records of kind 2).
inline std::vector<std::string> zeichnungstexte(const std::string& pfad) {
    std::ifstream ein(pfad);
    std::vector<std::string> z;
    std::string l;
    while (std::getline(ein, l)) {
        if (!l.empty() && l.back() == '\r') {
            l.pop_back();
        }
        z.push_back(l);
    }
    std::vector<std::string> t;
    for (std::size_t i = 0; i + 4 < z.size(); ++i) {
        if (z[i] == "2" && z[i + 1] == "2") {
            t.push_back(z[i + 3]);
            i += 4;
        }
    }
    return t;
}
