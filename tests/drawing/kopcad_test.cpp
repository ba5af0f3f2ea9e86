#include "drawing/editor/kopcad.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/dialogs/uebersetzer.h"
#include "base/umgebung.h"
#include "base/zuletzt.h"
#include "drawing/model/objektsatz.h"
#include "platform/headless/eingabe.h"
#include "tests/dienste.h"
#include "tests/drawing/zeichnungshilfe.h"
#include "tests/graphics/blatt.h"

namespace kopcad_test {

namespace {

const std::string n = "\r\n";

std::string r(double w) { return standardrealtext(w); }

struct tboxspion : tbasisumgebung {
    std::vector<std::string> zeilen;
    int meldungsbox(std::string_view, std::string_view z, std::string_view, int) override {
        zeilen.emplace_back(z);
        return 2;
    }
    int uebersetztemeldungsbox(std::string_view t, std::string_view z, std::string_view k, int) override {
        zeilen.push_back(ohnenamenmarken(std::string(t) + "|" + std::string(z) + "|" + std::string(k)));
        return 2;
    }
};

// A reader of the title-block file written apart from the drawing's: the
// framing only, each record as its lines.
struct rkopfdatei {
    std::string kennung;
    std::vector<std::string> standardwerte;
    double breite = 0;
    long anzahl = 0;
    std::vector<std::vector<std::string>> saetze;
};

rkopfdatei zerlegen(const std::string& t) {
    std::vector<std::string> z;
    for (std::size_t a = 0; a < t.size();) {
        const std::size_t e = t.find("\r\n", a);
        if (e == std::string::npos) {
            ADD_FAILURE() << "line without CR LF";
            break;
        }
        z.push_back(t.substr(a, e - a));
        a = e + 2;
    }
    rkopfdatei d;
    d.kennung = z.at(0);
    d.standardwerte.assign(z.begin() + 1, z.begin() + 23);
    d.breite = std::stod(z.at(23));
    d.anzahl = std::stol(z.at(24));
    EXPECT_EQ(z.at(25), "6");
    std::size_t i = 27 + std::stoul(z.at(26));
    while (i < z.size()) {
        std::vector<std::string> s{z[i++]};
        const std::size_t k = std::stoul(z.at(i).substr(0, z.at(i).find_first_of("\t#")));
        for (std::size_t j = 0; j <= k; ++j) {
            s.push_back(z.at(i++));
        }
        d.saetze.push_back(std::move(s));
    }
    return d;
}

class kopcad : public tblatttest {
protected:
    tboxspion boxen;
    theadlesseingabe eingabe;
    tdienste eigene;
    std::unique_ptr<tkopcad> k;

    void SetUp() override {
        tblatttest::SetUp();
        zeichnungszustandzuruecksetzen();
        eigene.setze(&boxen);
        eigene.setze(&eingabe);
        cadversion() = 3;
        zeichnungsansichteinrichten();
        abbruchabfrage = {};
        abbruchabfrage.abstand = std::chrono::milliseconds(0);
        k = std::make_unique<tkopcad>("Kopf", tfensterid{}, 3);
        blatt(420);
    }
    void TearDown() override {
        k.reset();
        abbruchabfrage = {};
        eigene.zuruecksetzen();
        zeichnungszustandzuruecksetzen();
        tblatttest::TearDown();
    }
    // The host hands the whole sheet of width b (height 297) as the world.
    void blatt(double b) { k->initgrundwerte("x", 0, 0, 0, b, 297, 0, 0, b / 297, 1, 1.0, 297, b, 297, 6, false); }
    void malen() {
        k->paint_zuerst();
        k->paint_zuletzt();
    }
    int linie(double x, int ebene = 1) { return testlinie(*k, x, 10, x + 5, 20, 0, ebene); }
    int text(const std::string& s, double x) {
        ttexte_drwlet t;
        inittext(t);
        t.s_s_t = s;
        t.x1 = x;
        t.y1 = 5;
        t.chsetnr = 1;
        return tzeichnungsprobe::objekte(*k).addtext(t);
    }
    std::string gespeichert(tkopcad& d, bool alle = true) {
        tzeilenschreiber f;
        d.save(f, false, alle);
        return f.nehmen();
    }
    bool laden(const std::string& t, bool hinzu = false, bool fuerebene = false, bool aufebene = false) {
        tzeilenleser f(t);
        return k->load(f, hinzu, false, aufebene, fuerebene, false, false);
    }
    double x(int i) {
        auto& o = tzeichnungsprobe::objekte(*k).get(i);
        const bool war = o.geloescht;
        o.geloescht = false;
        const double w = o.getx1();
        o.geloescht = war;
        return w;
    }
    std::vector<double> allex() {
        std::vector<double> v;
        for (int i = 0; i < k->objekte().count(); ++i) {
            v.push_back(x(i));
        }
        return v;
    }
};

// A wider sheet moves every object once by the difference, on shown and
// hidden layers, in front and behind, and when a right click waiting in
// the view ends the pass before the first object is painted.
TEST_F(kopcad, breiteresblattverschiebtjedesobjekteinmal) {
    const struct {
        const char* name;
        int rechteklicks;
        bool nurvorn;                          // only the front pass runs (the plan does not split)
    } faelle[] = {{"both passes", 0, false}, {"right click", 1, false}, {"front pass only", 0, true},
                  {"right click, front only", 1, true}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        tzeichnungsprobe::objekte(*k).Clear();
        k->kopfbreiteinmm = 420;
        blatt(420);
        linie(100, 1);                         // in front
        linie(200, 2);                         // behind
        linie(300, 3);                         // hidden
        k->set_drwlet_zuzerst_zuletzt_bits(tdrwlet::allebits & ~2);
        k->set_drwlet_ebenen_darstellen_bits(tdrwlet::allebits & ~4);
        blatt(520);
        eingabe.rechteklicks = f.rechteklicks;
        if (f.nurvorn) {
            k->paint_zuletzt();
        } else {
            malen();
        }
        EXPECT_EQ(allex(), (std::vector<double>{200, 300, 400}));
        EXPECT_EQ(k->kopfbreiteinmm, 520);
        malen();
        EXPECT_EQ(allex(), (std::vector<double>{200, 300, 400}));
    }
}

// Undo puts an object back where it stood before the step, measured from
// the sheet's right edge: the records the steps keep move with the sheet.
TEST_F(kopcad, rueckgaengignacheinembreiterenblatt) {
    k->kopfbreiteinmm = 420;
    const int i = linie(100);
    (void)tzeichnungsprobe::undo(*k).addbewegt(false, i, tzeichnungsprobe::objekte(*k), tzeichnungsprobe::redo(*k));
    tzeichnungsprobe::undo(*k).setzebewegtdxdy(50, 0);
    tzeichnungsprobe::objekte(*k).get(i).add_dx_dy(50, 0);
    const int j = linie(10);
    (void)tzeichnungsprobe::undo(*k).addgeloescht(false, j, tzeichnungsprobe::objekte(*k), tzeichnungsprobe::redo(*k));
    blatt(520);
    malen();
    EXPECT_EQ(x(i), 250);
    EXPECT_EQ(x(j), 110);                      // deleted, kept for undo
    ASSERT_TRUE(k->undobefehl());
    EXPECT_FALSE(k->objekte().get(j).geloescht);
    EXPECT_EQ(x(j), 110);
    ASSERT_TRUE(k->undobefehl());
    EXPECT_EQ(x(i), 200);
    ASSERT_TRUE(k->redobefehl());
    EXPECT_EQ(x(i), 250);
}

// Written and read back: the same records, the width they stand at, the
// identifier; read at another width they keep their distance to the edge.
TEST_F(kopcad, rundreiseundladeverschiebung) {
    k->kopfbreiteinmm = 420;
    linie(400, 3);
    text("Maßstab 1:100", 380);
    const std::string t = gespeichert(*k);
    const rkopfdatei d = zerlegen(t);
    EXPECT_EQ(d.kennung, "KOPCAD0005");
    EXPECT_EQ(d.breite, 420);
    EXPECT_EQ(d.anzahl, 3);
    ASSERT_EQ(d.saetze.size(), 2u);
    EXPECT_EQ(d.saetze[0][0], "1 & 3");
    EXPECT_EQ(d.saetze[1][0], "2 & 1");

    // Into an empty title block at the same width: the same text.
    auto zwei = std::make_unique<tkopcad>("Zwei", tfensterid{}, 3);
    zwei->kopfbreiteinmm = 420;
    tzeilenleser f(t);
    ASSERT_TRUE(zwei->load(f, false, false, false, false, false, false));
    EXPECT_EQ(gespeichert(*zwei), t);

    // Saved on A3 (420), loaded on A4 (297): replacing, they reach their
    // place with the next paint; added, at once.
    const struct {
        const char* name;
        bool hinzu;
        std::vector<double> geladen, gemalt;
    } faelle[] = {{"replace", false, {400, 380}, {277, 257}}, {"add", true, {0, 277, 257}, {0, 277, 257}}};
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.name);
        tzeichnungsprobe::objekte(*k).Clear();
        k->undoredoclearen();
        blatt(297);
        k->kopfbreiteinmm = 297;
        linie(0);
        ASSERT_TRUE(laden(t, c.hinzu));
        EXPECT_EQ(allex(), c.geladen);
        malen();
        EXPECT_EQ(allex(), c.gemalt);
        EXPECT_EQ(k->kopfbreiteinmm, 297);
    }
    EXPECT_EQ(k->objekte().get(1).ebene, 3);
    EXPECT_EQ(k->objekte().get(2).texte->s_s_t, "Maßstab 1:100");
}

// The older forms: counts, values and the text count with a version of its
// own, each x shifted by the current width minus the stored one (added to a
// title block standing at 520); "KOPFDATEN" measures x from the right edge.
TEST_F(kopcad, altedateiformen) {
    const std::string textv1 = "10 20 0 2 3.5 45 1 2 3" + n + "Alt" + n;
    const std::string textv3 = "10 20 0 3.5 45 1 2 3" + n + "Alt" + n;
    const struct {
        const char* name;
        std::string datei;
        float breite;                          // of the line
        std::int32_t tuep, artstrichel, mybits1;
        float strichellaenge, rmag;
        rcolor_ext stift;
        float stift3;
        bool mittext;
    } faelle[] = {
        {"KOPCAD0001", "KOPCAD0001" + n + "1" + n + r(420) + n + textv1 + "1" + n + "10 30 50 30 2 7 8 9" + n +
                           "4 5 6" + n + "0" + n,
         0.35f, 0, 0, 0, 5.0f, 20.0f, {4, 5, 6}, 0.5f, true},
        {"KOPCAD0003", "KOPCAD0003" + n + "1" + n + r(420) + n + textv1 + "1" + n + "10 30 50 30 3 7 8 9 1" + n +
                           "4 5 6" + n + "0" + n,
         0.5f, 1, 0, 0, 5.0f, 20.0f, {4, 5, 6}, 0.5f, true},
        {"KOPCAD0004", "KOPCAD0004" + n + "1" + n + r(420) + n + textv3 + "1" + n + "10 30 50 30 0.7 7 8 9 2" + n +
                           "4 5 6" + n + "0.1 0.2 0.3" + n + "0" + n,
         0.7f, 2, 0, 0, 5.0f, 20.0f, {4, 5, 6}, 0.3f, true},
        {"version 4 in line 2", "KOPCAD0004" + n + "0.4" + n + r(420) + n + "1" + n +
                                    "10 30 50 30 0.7 7 8 9 0 2.5 1" + n + "4 5 6" + n + "0.1 0.2 0.3" + n + "0" + n,
         0.7f, 0, 1, 0, 2.5f, 20.0f, {4, 5, 6}, 0.3f, false},
        {"version 5 in line 2", "KOPCAD0001" + n + "1.7" + n + r(420) + n + textv3 + "1" + n +
                                    "10 30 50 30 0.7 7 8 9 0 2.5 1 3 15" + n + "4 5 6" + n + "0.1 0.2 0.3" + n + "0" + n,
         0.7f, 0, 1, 3, 2.5f, 15.0f, {4, 5, 6}, 0.3f, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        tzeichnungsprobe::objekte(*k).Clear();
        k->kopfbreiteinmm = 520;
        k->vorlagen.stifte[2].penwidth = 0.5f;
        ASSERT_TRUE(laden(f.datei, true));
        ASSERT_EQ(k->objekte().count(), f.mittext ? 2 : 1);
        const auto& l = *k->objekte().get(k->objekte().count() - 1).linie;
        EXPECT_EQ(l.x1, 110);
        EXPECT_EQ(l.x2, 150);
        EXPECT_EQ(l.y1, 30);
        EXPECT_EQ(l.penw, f.breite);
        EXPECT_EQ(l.myrgb, (rcolor_ext{7, 8, 9}));
        EXPECT_EQ(l.tuep, f.tuep);
        EXPECT_EQ(l.artstrichel, f.artstrichel);
        EXPECT_EQ(l.mybits1, f.mybits1);
        EXPECT_EQ(l.strichellaenge, f.strichellaenge);
        EXPECT_EQ(l.rmag, f.rmag);
        for (const auto& s : k->vorlagen.stifte) {
            EXPECT_EQ((rcolor_ext{s.r, s.g, s.b}), f.stift);
        }
        EXPECT_EQ(k->vorlagen.stifte[2].penwidth, f.stift3);
        if (f.mittext) {
            const auto& t = *k->objekte().get(0).texte;
            EXPECT_EQ(t.x1, 110);
            EXPECT_EQ(t.gross, 3.5f);
            EXPECT_EQ(t.wink, 45.0f);
            EXPECT_EQ(t.s_s_t, "Alt");
            EXPECT_EQ(t.ro, 1);
            EXPECT_EQ(t.bl, 3);
        }
    }
    // Lines before texts, x from the right edge, black.
    tzeichnungsprobe::objekte(*k).Clear();
    k->kopfbreiteinmm = 420;
    ASSERT_TRUE(laden("KOPFDATEN" + n + "1" + n + "a" + n + "b" + n + "10 5 30 5 1" + n + "1" + n + "c" + n + "d" + n +
                      "10 7 0 2 2.5 1" + n + "Blatt 1" + n));
    ASSERT_EQ(k->objekte().count(), 2);
    const auto& l = *k->objekte().get(0).linie;
    EXPECT_EQ(l.x1, 420 - 18);
    EXPECT_EQ(l.x2, 420 - 38);
    EXPECT_EQ(l.penw, 0.1f);
    EXPECT_EQ(l.myrgb, (rcolor_ext{0, 0, 0}));
    const auto& t = *k->objekte().get(1).texte;
    EXPECT_EQ(t.x1, 420 - 18);
    EXPECT_EQ(t.s_s_t, "Blatt 1");
    EXPECT_EQ(t.wink, 1.0f);
    EXPECT_TRUE(k->gesichert());
}

// A refused block leaves the title block as it was and says so, unless
// read silently.
TEST_F(kopcad, abgelehnteblöcke) {
    linie(100, 2);
    k->kopfbreiteinmm = 420;
    const std::string vorher = gespeichert(*k);
    tzeilenschreiber g;
    k->save(g, false, true);
    const std::string gut = g.text();
    const std::string fehler = "Fehler|Datei ungeeignet !||  OK  |";
    const struct {
        const char* name;
        std::string datei;
        bool fuerebene;
        std::string box;
    } faelle[] = {
        {"drawing file", "DRWLET0005" + gut.substr(gut.find(n)), false, fehler},
        {"old form into a layer", "KOPCAD0001" + n + "0" + n + r(420) + n + "0" + n + "0 0 0" + n + "0" + n, true,
         "Fehler|Datei ungeeignet !||OK      |"},
        {"width not finite", gut.substr(0, gut.find(r(420))) + "Nan" + gut.substr(gut.find(r(420)) + 23), false,
         fehler},
        {"cut short", gut.substr(0, gut.rfind(n, gut.size() - 3) + 2), false, fehler},
        {"version 0 in line 2", "KOPCAD0001" + n + "0.0" + n + r(420) + n + "0" + n + "0 0 0" + n + "0" + n, false,
         fehler},
        {"line not finite", "KOPCAD0004" + n + "0" + n + r(420) + n + "1" + n + "1 2 Inf 4 0.5 0 0 0 0" + n +
                                "0 0 0" + n + "0 0 0" + n + "0" + n,
         false, fehler},
        // A font block loads a set the program lacks; the cut after it
        // takes the set back (the next save lists the slots as before).
        {"cut after a font block",
         gut.substr(0, gut.find(r(420)) + r(420).size() + 2) + "2" + n + "6" + n + "5" + n + "1   #" + n +
             "3 Nummer des Zeichensatznamens" + n + "Neue Schrift" + n + "1  Artset" + n +
             "-20 0 0 0 400 0 0 0 0 0 0 0 0" + n,
         false, fehler},
        {"negative line count", "KOPFDATEN" + n + "-1" + n + "a" + n + "b" + n + "0" + n + "c" + n + "d" + n, false,
         fehler},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        boxen.zeilen.clear();
        EXPECT_FALSE(laden(f.datei, false, f.fuerebene, f.fuerebene));
        EXPECT_EQ(gespeichert(*k), vorher);
        ASSERT_EQ(boxen.zeilen.size(), 1u);
        EXPECT_EQ(boxen.zeilen[0], f.box);
        tzeilenleser s(f.datei);
        EXPECT_FALSE(k->load(s, false, false, false, f.fuerebene, false, false, true));
        EXPECT_EQ(boxen.zeilen.size(), 1u);
    }
}

// Loaded into the drawing layer, the layer's objects go and the new ones
// come in one undo step; undo gives back the layer as it was, redo the load.
TEST_F(kopcad, ladenineineebeneisteinschritt) {
    k->kopfbreiteinmm = 420;
    k->zeichenebenesetzen(4);
    linie(1, 4);
    linie(2, 1);
    linie(3, 4);
    auto quelle = std::make_unique<tkopcad>("Quelle", tfensterid{}, 3);
    quelle->kopfbreiteinmm = 420;
    testlinie(*quelle, 99, 0, 99, 5, 0, 7);
    const std::string t = gespeichert(*quelle);
    k->inhostdateigesichert();
    ASSERT_TRUE(laden(t, false, true, true));
    auto sichtbar = [&] {
        std::vector<std::pair<double, int>> v;
        for (int i = 0; i < k->objekte().count(); ++i) {
            const auto& o = k->objekte().get(i);
            if (!o.geloescht) {
                v.emplace_back(o.getx1(), o.ebene);
            }
        }
        return v;
    };
    using tv = std::vector<std::pair<double, int>>;
    EXPECT_EQ(sichtbar(), (tv{{2, 1}, {99, 4}}));
    EXPECT_EQ(k->undoschritte().count(), 1);
    EXPECT_FALSE(k->gesichert());
    ASSERT_TRUE(k->undobefehl());
    EXPECT_EQ(sichtbar(), (tv{{1, 4}, {2, 1}, {3, 4}}));
    ASSERT_TRUE(k->redobefehl());
    EXPECT_EQ(sichtbar(), (tv{{2, 1}, {99, 4}}));
    ASSERT_TRUE(k->undobefehl());
    EXPECT_EQ(sichtbar(), (tv{{1, 4}, {2, 1}, {3, 4}}));
}

}  // namespace

}  // namespace kopcad_test
