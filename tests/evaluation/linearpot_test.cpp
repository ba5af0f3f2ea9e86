#include "evaluation/linearpot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/textzeilen.h"
#include "evaluation/kantenweg.h"
#include "results/ergebnisdaten.h"
#include "results/zeitschritte.h"

namespace linearpot_test {

namespace {

std::string zeilen(std::initializer_list<std::string_view> z) {
    std::string t;
    for (auto s : z) {
        t.append(s);
        t.append("\r\n");
    }
    return t;
}

const std::string kennung(feskennung);

// ".fes" files: the identifier in the file's code page ("ü" is 0xFC),
// compared in its first 45 characters, the count within 0..56250, every
// line a number; a refused file leaves the list as it was.
TEST(fesdatei, lesen) {
    struct {
        const char* name;
        std::string text;
        bool gut;
        std::int32_t n;
    } const faelle[] = {
        {"three nodes", zeilen({kennung, "3", "4", "5", "9"}), true, 3},
        {"LF only, trailing lines", kennung + "\n2\n7\n8\nmehr\n", true, 2},
        {"one node", zeilen({kennung, "1", "4"}), true, 1},
        {"no nodes", zeilen({kennung, "0"}), true, 0},
        {"identifier in UTF-8", zeilen({"FE-Schnitt für Wassermengen", "1", "4"}), false, 0},
        {"identifier with more", zeilen({kennung + "x", "1", "4"}), false, 0},
        {"identifier beyond 45 characters", zeilen({kennung + std::string(20, ' ') + "zu lang", "1", "4"}), false, 0},
        {"count 56251", zeilen({kennung, "56251", "1"}), false, 0},
        {"count -1", zeilen({kennung, "-1"}), false, 0},
        {"missing node line", zeilen({kennung, "3", "4", "5"}), false, 0},
        {"node not a number", zeilen({kennung, "2", "4", "x"}), false, 0},
        {"count not a number", zeilen({kennung, "zwei"}), false, 0},
        {"empty", "", false, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        std::vector<std::int32_t> knoten(maxpotknoten + 1, 77);
        std::int32_t n = -5;
        EXPECT_EQ(fesdateilesen(f.text, knoten, n), f.gut);
        EXPECT_EQ(n, f.gut ? f.n : -5);
        EXPECT_EQ(knoten[1], f.gut && f.n > 0 ? (f.n == 2 ? 7 : 4) : 77);
    }
    // The full list reads back and writes the same bytes.
    std::vector<std::int32_t> knoten(maxpotknoten + 1, 0);
    for (std::int32_t i = 1; i <= maxpotknoten; ++i) {
        knoten[static_cast<std::size_t>(i)] = i % 997 + 1;
    }
    const std::string text = fesdateitext(knoten, maxpotknoten);
    EXPECT_EQ(text.substr(0, 12), "FE-Schnitt f");
    EXPECT_EQ(static_cast<unsigned char>(text[12]), 0xFCu);
    std::vector<std::int32_t> gelesen(maxpotknoten + 1, 0);
    std::int32_t n = 0;
    ASSERT_TRUE(fesdateilesen(text, gelesen, n));
    EXPECT_EQ(n, maxpotknoten);
    EXPECT_EQ(gelesen, knoten);
}

class linearpottest : public ::testing::Test {
protected:
    tlinearpot l;
    void SetUp() override {
        ASSERT_TRUE(ergebnisdatenanlegen());
        ergebnisdatenzuruecksetzen();
        allezeiten = {};
    }
    // Loads the block from text followed by "ENDE": true when it was taken
    // and the reader stands at that line.
    bool laden(const std::string& t) {
        const std::string mitende = t + "ENDE\r\n";
        tzeilenleser f(mitende);
        if (!l.load(f, 2)) {
            return false;
        }
        std::string_view z;
        return f.zeile(z) && z == "ENDE";
    }
    std::string gespeichert() {
        tzeilenschreiber s;
        l.save(s);
        return s.nehmen();
    }
};

// The block of the evaluation file: the pen with its single-precision
// width, the count, the nodes; a count beyond 0..56250 or a missing line
// refuses the block and changes nothing.
TEST_F(linearpottest, block) {
    const std::string r3 = standardrealtext(static_cast<double>(0.3f));
    ASSERT_TRUE(laden(zeilen({"10 20 30 " + r3, "3", "1", "2", "7"})));
    EXPECT_EQ(l.stift, (rstifttype_ext{0.3f, 10, 20, 30}));
    EXPECT_EQ(l.anzpotknoten, 3);
    EXPECT_EQ(l.potknoten[3], 7);
    EXPECT_EQ(gespeichert(), zeilen({"10 20 30 " + r3, "3", "1", "2", "7"}));
    // Any decimal form of the width; written back in the standard form.
    ASSERT_TRUE(laden(zeilen({"0 255 0 0.5", "1", "5"})));
    EXPECT_EQ(gespeichert(), zeilen({"0 255 0 " + standardrealtext(0.5), "1", "5"}));
    const std::string kopf = "1 2 3 " + standardrealtext(1);
    for (const auto& schlecht : {zeilen({kopf, "56251"}), zeilen({kopf, "-1"}), zeilen({kopf, "2", "4"}),
                                 zeilen({kopf, "2", "4", "x"}), zeilen({"1 2 " + standardrealtext(1), "0"}),
                                 zeilen({"1 2 3 breit", "0"}), std::string()}) {
        SCOPED_TRACE(schlecht);
        EXPECT_FALSE(laden(schlecht));
        EXPECT_EQ(l.anzpotknoten, 1);
        EXPECT_EQ(l.potknoten[1], 5);
        EXPECT_EQ(l.stift, (rstifttype_ext{0.5f, 0, 255, 0}));
    }
    // Read in a mesh of 20 nodes: a node beyond it empties the list.
    ergebnisdaten.kkn = 20;
    ASSERT_TRUE(laden(zeilen({kopf, "2", "20", "21"})));
    l.knotenpruefen();
    EXPECT_EQ(l.anzpotknoten, 0);
    ASSERT_TRUE(laden(zeilen({kopf, "2", "1", "20"})));
    l.knotenpruefen();
    EXPECT_EQ(l.anzpotknoten, 2);
}

// Each node once, by sign; the duplicate is noted; the summed quantities
// only while they are shown.
TEST_F(linearpottest, summen) {
    auto& d = ergebnisdaten;
    d.kkn = 4;
    d.systemart = 5;
    const double q[] = {0, 2, -1, 0, 4};
    const double s[] = {0, 20, -10, 3, 0};
    for (std::size_t k = 1; k <= 4; ++k) {
        d.wassermenge[k] = q[k];
        d.summenmenge[k] = s[k];
    }
    struct {
        const char* name;
        std::vector<std::int32_t> knoten;
        std::int32_t summiert;
        rschnittsummen soll;
    } const faelle[] = {
        {"each once", {1, 2, 3}, 6, {2, -1, 0, 0, false}},
        {"node 1 twice", {1, 2, 1, 4}, 6, {6, -1, 0, 0, true}},
        {"summed", {1, 2, 3, 2}, 5, {2, -1, 23, -10, true}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        allezeiten.summiertewassermengen = f.summiert;
        l.anzpotknoten = static_cast<std::int32_t>(f.knoten.size());
        std::copy(f.knoten.begin(), f.knoten.end(), l.potknoten.begin() + 1);
        const rschnittsummen r = l.summen();
        EXPECT_EQ(r.positiv, f.soll.positiv);
        EXPECT_EQ(r.negativ, f.soll.negativ);
        EXPECT_EQ(r.summepositiv, f.soll.summepositiv);
        EXPECT_EQ(r.summenegativ, f.soll.summenegativ);
        EXPECT_EQ(r.doppelt, f.soll.doppelt);
    }
}

}  // namespace

}  // namespace linearpot_test
