#include "graphics/vektorschrift.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>
#include "tests/testdaten.h"

namespace vektorschrift_test {

namespace {

// Builds ".STZ" bytes word by word, independent of the writer.
struct tstzbau {
    std::vector<std::uint8_t> b;
    tstzbau& w(int v) {
        const auto u = static_cast<std::uint16_t>(v);
        b.push_back(static_cast<std::uint8_t>(u & 0xff));
        b.push_back(static_cast<std::uint8_t>(u >> 8));
        return *this;
    }
    tstzbau& kopf(int u, int m, int o, int sperrung = 0) { return w(12).w(7).w(83).w(sperrung).w(u).w(m).w(o); }
    tstzbau& leer(int von, int bis) {          // glyphs von..bis without strokes
        for (int c = von; c <= bis; ++c) {
            w(0).w(0);
        }
        return *this;
    }
};

std::string strichtext(const rglyphstrich& s) {
    return std::to_string(s.x1) + " " + std::to_string(s.y1) + " " + std::to_string(s.x2) + " " + std::to_string(s.y2);
}

// A small sound font: 'A' (65) with two segments, width 20; all else empty.
tstzbau gutersatz() {
    tstzbau s;
    s.kopf(7, 14, 7, 2).leer(1, 64);
    s.w(2).w(20).w(0).w(7).w(10).w(28).w(10).w(28).w(20).w(7);
    s.leer(66, 255);
    return s;
}

TEST(stzformat, liestkopfglyphenundverschiebtaufgrundlinie) {
    const auto s = gutersatz();
    t_char_vec v;
    ASSERT_EQ(stzlesen(s.b.data(), s.b.size(), v), tstzergebnis::gut);
    EXPECT_EQ(v.sperrung, 2);
    EXPECT_EQ(v.versalhoehe, 21);
    EXPECT_EQ(v.maxhoehe, 28);
    EXPECT_EQ(v.maxbreite, 20);
    ASSERT_EQ(v.c[65].striche.size(), 2u);
    // y stored as unterlaenge (7) lies on the base line.
    EXPECT_EQ(v.c[65].anzahl, 2);
    EXPECT_EQ(strichtext(v.c[65].striche[0]), "0 0 10 21");
    EXPECT_EQ(strichtext(v.c[65].striche[1]), "10 21 20 0");
    EXPECT_TRUE(v.c[0].striche.empty());
    EXPECT_TRUE(v.c[66].striche.empty());
}

TEST(stzformat, schreibenundlesenergebengleichessatzbild) {
    const auto s = gutersatz();
    t_char_vec v;
    ASSERT_EQ(stzlesen(s.b.data(), s.b.size(), v), tstzergebnis::gut);
    EXPECT_EQ(stzschreiben(v), s.b);
}

TEST(stzformat, nachglyphe255wirdnichtsgelesen) {
    auto s = gutersatz();
    s.w(-1).w(-1).w(5);
    t_char_vec v;
    EXPECT_EQ(stzlesen(s.b.data(), s.b.size(), v), tstzergebnis::gut);
}

// Each damaged file is refused and the target keeps what it held.
TEST(stzformat, beschaedigtedateienwerdenabgewiesen) {
    const std::size_t gesamt = gutersatz().b.size();
    struct rfall {
        const char* name;
        tstzbau daten;
    };
    std::vector<rfall> faelle;
    faelle.push_back({"leer", tstzbau{}});
    faelle.push_back({"falsche kennung", tstzbau{}.w(12).w(7).w(84).w(0).w(7).w(14).w(7).leer(1, 255)});
    faelle.push_back({"kopf abgeschnitten", tstzbau{}.w(12).w(7).w(83).w(0).w(7)});
    faelle.push_back({"negative anzahl", tstzbau{}.kopf(7, 14, 7).w(-1).w(10).leer(2, 255)});
    faelle.push_back({"anzahl groesser als rest", tstzbau{}.kopf(7, 14, 7).w(32767).w(10).leer(2, 255)});
    faelle.push_back({"versalhoehe null", tstzbau{}.kopf(7, 0, 0).leer(1, 255)});
    faelle.push_back({"negative zone", tstzbau{}.kopf(-7, 14, 7).leer(1, 255)});
    faelle.push_back({"zonensumme zu gross", tstzbau{}.kopf(20000, 10000, 10000).leer(1, 255)});
    faelle.push_back({"y unter wortgrenze", tstzbau{}.kopf(100, 14, 7).w(1).w(5).w(0).w(-32768).w(1).w(0).leer(2, 255)});
    auto abgeschnitten = gutersatz();
    abgeschnitten.b.resize(gesamt - 2);        // glyph 255 without its width
    faelle.push_back({"letzte breite fehlt", abgeschnitten});
    auto strichkurz = tstzbau{}.kopf(7, 14, 7).leer(1, 254).w(1).w(10).w(0).w(0).w(5);
    faelle.push_back({"letzter strich abgeschnitten", strichkurz});
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        t_char_vec v;
        v.sperrung = 99;
        v.c[65].breite = 77;
        v.charname = "alt";
        EXPECT_EQ(stzlesen(f.daten.b.data(), f.daten.b.size(), v), tstzergebnis::fehlerhaft);
        EXPECT_EQ(v.sperrung, 99);
        EXPECT_EQ(v.c[65].breite, 77);
        EXPECT_EQ(v.charname, "alt");
    }
}

// The shipped STANDARD.STZ: readable, zones as generated, the letters of
// German and Spanish texts present.
TEST(stzformat, standardzeichensatzhatallebenoetigtenzeichen) {
    std::string pfad = testdaten();
    pfad = pfad.substr(0, pfad.rfind("tests/data")) + "resources/laufzeit/STANDARD.STZ";
    std::FILE* f = std::fopen(pfad.c_str(), "rb");
    ASSERT_NE(f, nullptr) << pfad;
    std::vector<std::uint8_t> b(stzhoechstgroesse);
    b.resize(std::fread(b.data(), 1, b.size(), f));
    std::fclose(f);
    t_char_vec v;
    ASSERT_EQ(stzlesen(b.data(), b.size(), v), tstzergebnis::gut);
    EXPECT_EQ(v.versalhoehe, v.mittellaenge + v.oberlaenge);
    // 'H' reaches exactly from the base line to the cap height.
    int oben = -1000, unten = 1000;
    for (const auto& s : v.c['H'].striche) {
        oben = std::max({oben, int{s.y1}, int{s.y2}});
        unten = std::min({unten, int{s.y1}, int{s.y2}});
    }
    EXPECT_EQ(unten, 0);
    EXPECT_EQ(oben, v.versalhoehe);
    EXPECT_GT(v.c[' '].breite, 0);
    EXPECT_TRUE(v.c[' '].striche.empty());
    // Windows-1252: Ä Ö Ü ä ö ü ß ° ± ² ³ µ, digits, letters, ¿ á é ñ.
    for (int code : std::initializer_list<int>{196, 214, 220, 228, 246, 252, 223, 176, 177, 178, 179, 181, 191, 225, 233, 241, '0', '9', 'a',
                     'z', 'A', 'Z', '@', '_'}) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(v.c[static_cast<std::size_t>(code)].striche.empty());
        EXPECT_GT(v.c[static_cast<std::size_t>(code)].breite, 0);
    }
    // An umlaut is its letter plus two dots above the letter's top.
    EXPECT_EQ(v.c[228].striche.size(), v.c['a'].striche.size() + 8);
    EXPECT_EQ(v.c[127].striche.size(), 0u);
}

}  // namespace

}  // namespace vektorschrift_test
