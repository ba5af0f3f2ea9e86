#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// Readers of the exported tables, written apart from the program.

// The lines of a text, each of which must end with CR LF.
inline std::vector<std::string> zeilen(const std::string& t) {
    std::vector<std::string> z;
    std::size_t a = 0;
    while (a < t.size()) {
        const std::size_t e = t.find("\r\n", a);
        if (e == std::string::npos) {
            ADD_FAILURE() << "a line without CR LF at byte " << a;
            break;
        }
        z.push_back(t.substr(a, e - a));
        a = e + 2;
    }
    return z;
}

inline std::vector<std::string> felder(const std::string& z, char trenner) {
    std::vector<std::string> f;
    std::size_t a = 0;
    for (std::size_t e = z.find(trenner); e != std::string::npos; e = z.find(trenner, a)) {
        f.push_back(z.substr(a, e - a));
        a = e + 1;
    }
    f.push_back(z.substr(a));
    return f;
}

// The standard real form: printf's exponent form, the exponent widened to
// a sign and four digits, a blank for plus.
inline std::string standard(double x) {
    char p[64];
    std::snprintf(p, sizeof p, "%.14E", x);
    std::string t = p;
    const std::size_t e = t.find('E');
    const int exponent = std::atoi(t.c_str() + e + 1);
    char ex[16];
    std::snprintf(ex, sizeof ex, "E%c%04d", exponent < 0 ? '-' : '+', std::abs(exponent));
    t = t.substr(0, e) + ex;
    return t[0] == '-' ? t : " " + t;
}
