#include "drawing/model/tabelle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/dateien.h"
#include "base/dialogs/uebersetzer.h"
#include "base/textzeilen.h"
#include "base/zahltext.h"
#include "drawing/model/objekt_drwlet.h"
#include "graphics/formattext.h"
#include "graphics/text.h"
#include "tests/drawing/model/geraet40zeilen.h"
#include "tests/graphics/bildinhalt.h"
#include "tests/graphics/blatt.h"

namespace tabelle_test {

namespace {

// One text record of a drawing file as this test reads it: position in
// the file's units, size in mm.
struct rtextsatz {
    double x = 0, y = 0, groesse = 0;
    std::string text;
};

// Reads the text records (kind 2) of a drawing file written by the
// plotting layer, apart from the project's record reader.
std::vector<rtextsatz> textsaetze(const std::string& pfad) {
    std::ifstream ein(pfad);
    std::vector<std::string> z;
    std::string l;
    while (std::getline(ein, l)) {
        if (!l.empty() && l.back() == '\r') {
            l.pop_back();
        }
        z.push_back(l);
    }
    std::vector<rtextsatz> t;
    for (std::size_t i = 0; i + 4 < z.size(); ++i) {
        if (z[i] == "2" && z[i + 1] == "2") {
            rtextsatz s;
            std::istringstream w(z[i + 2]);
            double null = 0;
            w >> s.x >> s.y >> null >> s.groesse;
            s.text = z[i + 3];
            t.push_back(s);
            i += 4;
        }
    }
    return t;
}

// The plotting layer on a sheet with world 0..100 in both axes; tables are
// painted into a drawing file whose text records give each text's place
// and size, mapped back to world units by two marks written first.
class tabellenbild : public tblatttest {
protected:
    std::string pfad;
    void SetUp() override {
        tblatttest::SetUp();
        ucollecruecksetzen();
        pfad = (std::filesystem::temp_directory_path() /
                ("kruv_tabelle_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".dlt"))
                   .string();
    }
    void TearDown() override {
        std::filesystem::remove(pfad);
        ucollecruecksetzen();
        tblatttest::TearDown();
    }
    void raum() {
        pspace(0, 1, 0, 1);
        map(0, 100, 0, 100);
    }
    // The texts of the table in world units (x, y of each text's start).
    std::vector<rtextsatz> texte(tucollectabelle& t) {
        EXPECT_TRUE(textdateianlegen(geraetezustand.ausgabetextdatei, pfad));
        grinit("", geraetzeichnung, false, 297, 1);
        raum();
        ctrmag(25);
        positn(20, 20);
        typecs("a", 1);
        positn(60, 60);
        typecs("b", 1);
        t.paint();
        EXPECT_TRUE(geraetezustand.ausgabetextdatei.schliessen());
        auto s = textsaetze(pfad);
        EXPECT_GE(s.size(), 2u);
        if (s.size() < 2) {
            return {};
        }
        const rtextsatz a = s[0], b = s[1];
        EXPECT_EQ(a.text, "a");
        EXPECT_EQ(b.text, "b");
        s.erase(s.begin(), s.begin() + 2);
        for (auto& e : s) {
            e.x = 20 + (e.x - a.x) / (b.x - a.x) * 40;
            e.y = 20 + (e.y - a.y) / (b.y - a.y) * 40;
        }
        return s;
    }
    // The screen picture of the table (lines and fills).
    void bildschirm(tucollectabelle& t) {
        grinit("", geraetbildschirm, false, 297, 1);
        raum();
        flaeche.liste.clear();
        t.paint();
    }
    static const rtextsatz* finde(const std::vector<rtextsatz>& s, const std::string& text) {
        for (const auto& e : s) {
            if (e.text == text) {
                return &e;
            }
        }
        ADD_FAILURE() << "no text " << text;
        return nullptr;
    }
    // One text line and the grid step g at a text size.
    static double zeile(double rmag) {
        ctrmag(rmag);
        return texthoehe();
    }
};

tucollectabelle tabelle() {
    tucollectabelle t;
    t.myname = "Bohrung B1";
    t.xleg = 10;
    t.yleg = 80;
    t.tabuberschrift1 = {"", "Tiefe", "Boden", "kf"};
    t.tabuberschrift2 = {"", "[m]", "[-]", "[m/s]"};
    for (int r = 1; r <= 3; ++r) {
        t.tabzeile[static_cast<std::size_t>(r)].wert[1] = "Sand " + std::to_string(r);
        t.tabzeile[static_cast<std::size_t>(r)].wert[2] = "1e-" + std::to_string(r + 3);
    }
    return t;
}

// The bands above the body: the name band of 1.4 lines of the name's size
// when there is a name, 1.75 g per heading row in use.
TEST_F(tabellenbild, baender) {
    struct rfall {
        const char* name;
        std::string myname;
        bool kopf1, kopf2;
        double namenzeilen, kopfreihen;
    } faelle[] = {
        {"alles", "Bohrung B1", true, true, 1.4, 2},         {"leerer Name", "   ", true, true, 0, 2},
        {"nur erste Reihe", "B", true, false, 1.4, 1},       {"nur zweite Reihe", "B", false, true, 1.4, 1},
        {"keine Ueberschriften", "B", false, false, 1.4, 0}, {"nichts", "", false, false, 0, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        tucollectabelle t = tabelle();
        t.myname = f.myname;
        for (std::size_t k = 1; k <= 8; ++k) {
            if (!f.kopf1)
                t.tabuberschrift1[k].clear();
            if (!f.kopf2)
                t.tabuberschrift2[k].clear();
        }
        bildschirm(t);
        raum();
        const double hname = zeile(t.rmagueb), g = 1.2 * zeile(t.rmagtab);
        EXPECT_NEAR(t.myhoehe, f.kopfreihen * 1.75 * g, 1e-12);
        EXPECT_NEAR(t.mysumhoehe - t.myhoehe, f.namenzeilen * hname, 1e-12);
        EXPECT_NEAR(t.getoberkante(), t.yleg + t.mysumhoehe, 1e-12);
        // The name band is drawn from the heading band's top.
        const auto texte_ = texte(t);
        bool name = false;
        for (const auto& e : texte_) {
            if (e.text == f.myname && !leerzeichenweg(e.text).empty()) {
                name = true;
                EXPECT_GT(e.y, t.yleg + t.myhoehe);
                EXPECT_LT(e.y, t.yleg + t.mysumhoehe);
            }
            if (e.text == "Tiefe" || e.text == "[m]") {
                EXPECT_GT(e.y, t.yleg);
                EXPECT_LT(e.y, t.yleg + t.myhoehe);
            }
        }
        EXPECT_EQ(name, f.namenzeilen > 0);
        EXPECT_EQ(finde(texte_, "Sand 1") != nullptr, true);
    }
}

// Equal rows: every row is 1.2 h x (zeiligkeit + 1) / 2 high and its texts
// stand inside it; the widths fit the widest text plus a "W".
TEST_F(tabellenbild, gleichezeilen) {
    for (int zeiligkeit = 1; zeiligkeit <= 5; ++zeiligkeit) {
        SCOPED_TRACE(zeiligkeit);
        tucollectabelle t = tabelle();
        t.a.zeiligkeit = zeiligkeit;
        const auto s = texte(t);
        const double h = zeile(t.rmagtab);
        EXPECT_NEAR(t.mygetzeilenhoehe, 1.2 * h * (zeiligkeit + 1) / 2, 1e-12);
        EXPECT_NEAR(t.gettabellenhoehe(), 3 * t.mygetzeilenhoehe, 1e-12);
        for (int r = 1; r <= 3; ++r) {
            const auto* e = finde(s, "Sand " + std::to_string(r));
            ASSERT_NE(e, nullptr);
            EXPECT_LT(e->y, t.yleg - (r - 1) * t.mygetzeilenhoehe);
            EXPECT_GT(e->y, t.yleg - r * t.mygetzeilenhoehe);
            const auto* d = finde(s, zahltext(r, 1, 2));
            ASSERT_NE(d, nullptr);
            EXPECT_NEAR(d->y, e->y, 1e-3);
            // Depth in column 1, the cells in column 2.
            EXPECT_GT(d->x, t.xleg);
            EXPECT_LT(d->x + textbreite(d->text), t.xleg + t.breiten[1]);
            EXPECT_GT(e->x, t.xleg + t.breiten[1]);
            EXPECT_LT(e->x + textbreite(e->text), t.xleg + t.breiten[1] + t.breiten[2]);
        }
        const double w = textbreite("W");
        EXPECT_NEAR(t.breiten[2], textbreite("Sand 1") + w, 1e-9);
        EXPECT_NEAR(t.breiten[3], textbreite("[m/s]") + w, 1e-9);
        EXPECT_NEAR(t.mybreite, t.breiten[1] + t.breiten[2] + t.breiten[3], 1e-12);
    }
}

// Depth-scaled rows 0.5, 2, 6: the body is 6 high, each row's texts stand
// just above its lower line, and row 1 (0.5 below 1.2 lines) is drawn
// smaller in proportion.
TEST_F(tabellenbild, tiefenabhaengig) {
    tucollectabelle t = tabelle();
    t.a.tiefenorientiert = 5;
    t.tabzeile[1].tiefe = 0.5;
    t.tabzeile[2].tiefe = 2;
    t.tabzeile[3].tiefe = 6;
    const auto s = texte(t);
    const double h = zeile(t.rmagtab), g = 1.2 * h;
    ASSERT_LT(0.5, g);
    ASSERT_GT(1.5, g);
    EXPECT_EQ(t.gettabellenhoehe(), 6);
    EXPECT_NEAR(t.mygetzeilenhoehe, h, 1e-12);
    const double oben[] = {0, 0.5, 2, 6};
    for (int r = 1; r <= 3; ++r) {
        const auto* e = finde(s, "Sand " + std::to_string(r));
        ASSERT_NE(e, nullptr);
        EXPECT_GT(e->y, t.yleg - oben[r]);
        EXPECT_LT(e->y, t.yleg - oben[r - 1]);
        EXPECT_NEAR(e->groesse, r == 1 ? std::round(250 * 0.5 / g) / 100 : 2.5, 0.011);
    }
    EXPECT_NEAR(finde(s, "0.50")->groesse, finde(s, "Sand 1")->groesse, 1e-9);
    // The size comes back for the heading of the next paint.
    EXPECT_NEAR(getctrmag(), 25, 1e-12);
    double xmin = 1e9, ymin = 1e9, xmax = -1e9, ymax = -1e9;
    t.umrissbestimmen(xmin, ymin, xmax, ymax);
    EXPECT_EQ(xmin, 10);
    EXPECT_EQ(ymin, 74);
    EXPECT_NEAR(xmax, 10 + t.mybreite, 1e-12);
    EXPECT_NEAR(ymax, 80 + t.mysumhoehe, 1e-12);
}

// A hidden depth column: no depth texts, the value columns start at xleg.
TEST_F(tabellenbild, ohnetiefenspalte) {
    tucollectabelle t = tabelle();
    t.a.mittiefen = 6;
    const auto s = texte(t);
    for (const auto& e : s) {
        EXPECT_NE(e.text, "1.00");
        EXPECT_NE(e.text, "Tiefe");
    }
    EXPECT_LT(t.breiten[1], 1e-4);
    const auto* e = finde(s, "Sand 1");
    ASSERT_NE(e, nullptr);
    EXPECT_GT(e->x, t.xleg);
    EXPECT_LT(e->x + textbreite("Sand 1"), t.xleg + t.breiten[2]);
    EXPECT_NEAR(t.mybreite, t.breiten[2] + t.breiten[3], 1e-12);
    // The value body's fill starts at xleg (screen picture).
    bildschirm(t);
    raum();
    double x = t.xleg;
    const long double links = geraetx(x);
    bool gefunden = false;
    for (const auto& p : flaeche.alle(tprimitivart::polygon)) {
        int minx = 1 << 30;
        for (const auto& q : p.punkte)
            minx = std::min(minx, q.x);
        gefunden = gefunden || (std::abs(minx - static_cast<double>(links)) <= 1 && p.farbe == t.a.rctab);
    }
    EXPECT_TRUE(gefunden);
}

// Depth texts by decimals; 0 decimals round.
TEST(tabelle, tiefentext) {
    struct {
        int stellen;
        double tiefe;
        const char* soll;
    } faelle[] = {{2, 1.5, "1.50"}, {0, 2.5, "3"}, {0, -1.4, "-1"}, {4, 0.12345, "0.1235"}, {1, 12, "12.0"}};
    for (const auto& f : faelle) {
        tucollectabelle t;
        t.a.stellen = f.stellen;
        EXPECT_EQ(t.tiefentext(f.tiefe), f.soll) << f.stellen << " " << f.tiefe;
    }
}

// Sorting moves whole rows; equal depths keep their order; rows beyond the
// count stay.
TEST(tabelle, sortieren) {
    tucollectabelle t;
    t.anzzeilen = 4;
    const double tiefen[] = {0, 3, 1, 2, 1};
    for (int r = 1; r <= 4; ++r) {
        t.tabzeile[static_cast<std::size_t>(r)].tiefe = tiefen[r];
        t.tabzeile[static_cast<std::size_t>(r)].wert[1] = "z" + std::to_string(r);
    }
    t.tabzeile[5].tiefe = -1;
    t.sortieren();
    const char* soll[] = {"", "z2", "z4", "z3", "z1"};
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(t.tabzeile[static_cast<std::size_t>(r)].wert[1], soll[r]) << r;
    }
    EXPECT_EQ(t.tabzeile[5].tiefe, -1);
    EXPECT_EQ(t.tabzeile[0].tiefe, 0);
}

// A new table: three rows at depths 1, 2, 3, two value columns headed
// "Spalte 1" and "Spalte 2" over "[-]", cell (2, 1) reads "2/1".
TEST(tabelle, neu) {
    uebersetzer = std::make_unique<ttranslate>("KRUV", rtabellenordner{"", "", ""});
    tucollectabelle t;
    uebersetzer.reset();
    EXPECT_EQ(t.myname, "Tabelle");
    EXPECT_EQ(t.anzzeilen, 3);
    EXPECT_EQ(t.anzspalten, 3);
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(t.tabzeile[static_cast<std::size_t>(r)].tiefe, r);
    }
    EXPECT_EQ(t.tabzeile[2].wert[1], "2/1");
    EXPECT_EQ(t.tabuberschrift1[1], "Tiefe");
    EXPECT_EQ(t.tabuberschrift1[2], "Spalte 1");
    EXPECT_EQ(t.tabuberschrift1[3], "Spalte 2");
    EXPECT_EQ(t.tabuberschrift2[3], "[-]");
    tucollectabelle k;
    tucollectabelle::kopieren(k, t);
    EXPECT_TRUE(tabellengleich(k, t));
}

// Counts from a damaged record paint without reading beyond the rows.
TEST_F(tabellenbild, kaputtezahlen) {
    for (int n : {-5, 0, 99}) {
        tucollectabelle t = tabelle();
        t.anzzeilen = n;
        t.anzspalten = n;
        t.a.zeiligkeit = n;
        bildschirm(t);
        EXPECT_TRUE(std::isfinite(t.mybreite));
    }
}

// Pictures to look at, an equal-row and a depth-scaled table, written with
// system fonts so that each text is one run, and what they must show: the
// bands and the columns filled, the grid lines of the rows (equal rows
// zeilenhoehe apart; the depth-scaled ones at the fixture's depths below
// yleg) and every text inside its cell.
TEST_F(tabellenbild, svg) {
    grinit("", geraetbildschirm, false, 297, 1);
    raum();
    setwindowsschriften(true);
    flaeche.liste.clear();
    tucollectabelle a = tabelle();
    a.a.rcbez = {200, 220, 255};
    a.a.rctie = {230, 230, 200};
    a.paint();
    tucollectabelle b = tabelle();
    b.xleg = 30;
    b.myname = "Schichten";
    b.a.tiefenorientiert = 5;
    b.a.rctab = {255, 240, 220};
    const double tiefen[] = {0, 0.5, 2, 6, 9.5};
    b.anzzeilen = 4;
    for (int r = 1; r <= 4; ++r) {
        b.tabzeile[static_cast<std::size_t>(r)].tiefe = tiefen[r];
    }
    b.tabzeile[4].wert[1] = "Ton";
    b.paint();
    // Framed to the two tables.
    std::string bild = flaeche.svg(1100, 760);
    const std::string kopf = "height=\"760\"";
    bild.replace(bild.find(kopf), kopf.size(), kopf + " viewBox=\"1200 9000 4400 3000\"");
    std::ofstream((std::filesystem::temp_directory_path() / "kruv_tabelle.svg").string()) << bild;
    EXPECT_TRUE(gesammeltemeldungen().empty());

    const auto linien = flaeche.linien();
    // A filled box of colour f on the world rectangle.
    const auto gefuellt = [&](rcolor_ext f, double x1, double y1, double x2, double y2) {
        const rbildkasten soll = weltkasten(x1, y1, x2, y2);
        for (const auto& p : flaechenin(flaeche, f)) {
            const rbildkasten ist = kastenvon(p);
            if (soll.enthaelt(ist, 1) && ist.enthaelt(soll, 1)) {
                return true;
            }
        }
        return false;
    };
    // A grid line: both ends and the middle on drawn lines.
    const auto gitterlinie = [&](double x1, double y1, double x2, double y2) {
        const rpixelpunkt p = weltpixel(x1, y1), q = weltpixel(x2, y2), m{(p.x + q.x) / 2, (p.y + q.y) / 2};
        return abstand(p, linien) <= 1 && abstand(m, linien) <= 1 && abstand(q, linien) <= 1;
    };
    // A run of the text whose character cell starts inside the world box
    // (a pixel of rounding either way).
    const auto inzelle = [&](const std::string& text, double x1, double y1, double x2, double y2) {
        const rbildkasten zelle = weltkasten(x1, y1, x2, y2);
        for (const auto& l : textlaeufe(flaeche, text)) {
            if (l.x >= zelle.xmin && l.x <= zelle.xmax && l.y >= zelle.ymin - 1 && l.y <= zelle.ymax + 1) {
                return true;
            }
        }
        return false;
    };
    const rcolor_ext grau{240, 240, 240};

    // Equal rows.
    {
        SCOPED_TRACE("equal rows");
        const double zh = a.mygetzeilenhoehe, unten = a.yleg - 3 * zh, rechts = a.xleg + a.mybreite;
        const double x1 = a.xleg + a.breiten[1], x2 = x1 + a.breiten[2];
        EXPECT_TRUE(gefuellt(a.a.rctie, a.xleg, unten, x1, a.yleg)) << "depth column";
        EXPECT_TRUE(gefuellt(grau, x1, unten, rechts, a.yleg)) << "body";
        EXPECT_TRUE(gefuellt(grau, a.xleg, a.yleg, rechts, a.yleg + a.myhoehe)) << "headings";
        EXPECT_TRUE(gefuellt(a.a.rcbez, a.xleg, a.yleg + a.myhoehe, rechts, a.yleg + a.mysumhoehe)) << "name band";
        for (int r = 0; r <= 3; ++r) {
            EXPECT_TRUE(gitterlinie(a.xleg, a.yleg - r * zh, rechts, a.yleg - r * zh)) << "row line " << r;
        }
        EXPECT_TRUE(gitterlinie(a.xleg, a.yleg + a.myhoehe, rechts, a.yleg + a.myhoehe));
        for (const double x : {a.xleg, x1, x2, rechts}) {
            EXPECT_TRUE(gitterlinie(x, a.yleg + a.myhoehe, x, unten)) << "column line at " << x;
        }
        for (int r = 1; r <= 3; ++r) {
            const double oben = a.yleg - (r - 1) * zh, zeilenunten = a.yleg - r * zh;
            EXPECT_TRUE(inzelle("Sand " + std::to_string(r), x1, zeilenunten, x2, oben)) << r;
            EXPECT_TRUE(inzelle("1e-" + std::to_string(r + 3), x2, zeilenunten, rechts, oben)) << r;
            EXPECT_TRUE(inzelle(std::to_string(r) + ".00", a.xleg, zeilenunten, x1, oben)) << r;
        }
        for (const auto& [k, x, xe] : {std::tuple{"Tiefe", a.xleg, x1}, {"Boden", x1, x2}, {"kf", x2, rechts}}) {
            EXPECT_TRUE(inzelle(k, x, a.yleg, xe, a.yleg + a.myhoehe)) << k;
        }
        EXPECT_TRUE(inzelle("Bohrung B1", a.xleg, a.yleg + a.myhoehe, rechts, a.yleg + a.mysumhoehe));
    }
    // Depth-scaled rows: the body from yleg down to the last depth, 9.5.
    {
        SCOPED_TRACE("depth-scaled rows");
        const double rechts = b.xleg + b.mybreite, x1 = b.xleg + b.breiten[1], x2 = x1 + b.breiten[2];
        EXPECT_TRUE(gefuellt(grau, b.xleg, b.yleg - 9.5, x1, b.yleg)) << "depth column";
        EXPECT_TRUE(gefuellt(b.a.rctab, x1, b.yleg - 9.5, rechts, b.yleg)) << "body";
        const char* boden[] = {"", "Sand 1", "Sand 2", "Sand 3", "Ton"};

        const char* tiefentexte[] = {"", "0.50", "2.00", "6.00", "9.50"};
        for (int r = 1; r <= 4; ++r) {
            EXPECT_TRUE(gitterlinie(b.xleg, b.yleg - tiefen[r], rechts, b.yleg - tiefen[r])) << "row line " << r;
            EXPECT_TRUE(inzelle(boden[r], x1, b.yleg - tiefen[r], x2, b.yleg - tiefen[r - 1])) << r;
            EXPECT_TRUE(inzelle(tiefentexte[r], b.xleg, b.yleg - tiefen[r], x1, b.yleg - tiefen[r - 1])) << r;
        }
        EXPECT_TRUE(inzelle("Schichten", b.xleg, b.yleg + b.myhoehe, rechts, b.yleg + b.mysumhoehe));
    }
}

// A table object paints through the object painter; a deleted one not.
TEST_F(tabellenbild, objekt) {
    grinit("", geraetbildschirm, false, 297, 1);
    raum();
    double mx = 0, my = 0;
    getmassstab(mx, my);
    tobjekt_drwlet o;
    o.art = tcollecart::cl_tabelle_;
    o.tabelle = std::make_unique<tucollectabelle>(tabelle());
    flaeche.liste.clear();
    o.zeichne(mx, my, 0);
    EXPECT_GT(flaeche.alle(tprimitivart::linie).size(), 20u);
    EXPECT_GT(o.tabelle->mybreite, 1);
    o.geloescht = true;
    flaeche.liste.clear();
    o.zeichne(mx, my, 0);
    EXPECT_TRUE(flaeche.alle(tprimitivart::linie).empty());
}

}  // namespace

namespace {

// Output device 40: the table's record after the kind line with its place
// in sheet millimetres (one unit a hundredth of a millimetre), then the
// layer line; the table keeps its drawing units.
TEST_F(tabellenbild, zeichnungsausgabe) {
    tobjekt_drwlet o;
    o.art = tcollecart::cl_tabelle_;
    o.tabelle = std::make_unique<tucollectabelle>();
    tucollectabelle& t = *o.tabelle;
    t.anzspalten = 2;
    t.anzzeilen = 1;
    t.xleg = 1000;
    t.yleg = 5000;
    t.myname = "Gr\xC3\xBC\xC3\x9F"
               "e";
    t.tabzeile[1].tiefe = 1.5;
    t.tabzeile[1].wert[1] = "Kies";
    const std::vector<std::string> z = geraet40zeilen(o, "kruv_tabelle_ausgabe.dlt");
    // Kind, count, place, columns, 4 ids, spacing, depth switch, rows, name,
    // decimals, depth column, 2 sizes, 4 colours, 2 x 2 headings, depth,
    // one value, layer.
    ASSERT_EQ(z.size(), 2u + 25 + 1);
    EXPECT_EQ(z[0], "7");
    EXPECT_EQ(std::stoi(z[1]), 2 * (1 + 2) + 19);
    EXPECT_NEAR(std::stod(z[2]), 10, 1e-9);
    EXPECT_NEAR(std::stod(z[3]), 50, 1e-9);
    EXPECT_EQ(z[4], "2");
    EXPECT_EQ(z[12],
              "Gr\xFC\xDF"
              "e");
    EXPECT_NEAR(std::stod(z[z.size() - 3]), 1.5, 1e-12);
    EXPECT_EQ(z[z.size() - 2], "Kies");
    EXPECT_EQ(z.back(), "1");
    EXPECT_EQ(t.xleg, 1000);
    EXPECT_EQ(t.yleg, 5000);
}

}  // namespace

}  // namespace tabelle_test
