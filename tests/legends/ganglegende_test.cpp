#include "legends/ganglegende.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/dateien.h"
#include "base/textzeilen.h"
#include "base/zahltext.h"
#include "evaluation/auswertungseinstellungen.h"
#include "evaluation/ganglinien.h"
#include "legends/legendeneinstellungen.h"
#include "results/ergebnisdaten.h"
#include "results/plan.h"
#include "tests/graphics/blatt.h"
#include "tests/legends/legendentexte.h"

namespace ganglegende_test {

namespace {

class ganglegendetest : public tblatttest {
protected:
    void SetUp() override {
        tblatttest::SetUp();
        ASSERT_TRUE(ergebnisdatenanlegen());
        ergebnisdatenzuruecksetzen();
        planzuruecksetzen();
        auswertungseinstellungenzuruecksetzen();
        legendeneinstellungenzuruecksetzen();
        ganglinienobjekt.allesnullsetzen();
        ergebnisdaten.darstellungsmodus = tdarstellung::ganglinien;
        auswertungseinstellungen.alteganglinienform = 6;
    }
    void TearDown() override {
        ganglinienobjekt.allesnullsetzen();
        tblatttest::TearDown();
    }
    // n hydrographs at nodes 101.., all shown, the diagram showing all.
    static void punkte(std::int32_t n) {
        auto& g = ganglinienobjekt;
        g.anzahlknoten = n;
        g.aktwertnr = 0;
        for (std::int32_t i = 1; i <= n; ++i) {
            g.knotennummern[static_cast<std::size_t>(i)] = 100 + i;
            g.darstellen[static_cast<std::size_t>(i)] = 5;
        }
    }
    static tganglegende& legende(tganglegende& l) {
        l.initgrundwerte("", 12, {0.1, 0.9, 0.1, 0.9, 0, 1, 0, 1}, 1.0, 1.0, 420, 297, 6);
        return l;
    }
    // Painted on the screen device.
    void malen(tganglegende& l) {
        grinit("", geraetbildschirm, false, 297, 1);
        legende(l).paint();
    }
    // The texts the legend writes into a drawing file.
    std::vector<std::string> texte(tganglegende& l) {
        const std::string pfad = (std::filesystem::temp_directory_path() / "kruv_ganglegende_test.dlt").string();
        EXPECT_TRUE(textdateianlegen(geraetezustand.ausgabetextdatei, pfad));
        grinit("", geraetzeichnung, false, 297, 1);
        legende(l).paint();
        EXPECT_TRUE(geraetezustand.ausgabetextdatei.schliessen());
        auto t = zeichnungstexte(pfad);
        std::filesystem::remove(pfad);
        return t;
    }
    // Row pitch and width of a row "WWWW" + label at the legend's size.
    static double zeilenabstandmm(double mag) {
        pspace(0, 420.0 / 297, 0, 1);
        map(0, 420, 0, 297);
        ctrmag(mag);
        positn(30, 42);
        linefd(1.5);
        double x = 0, y = 0;
        aktposition(x, y);
        return 42 - y;
    }
    static double breitemm(const std::string& s, double mag) {
        pspace(0, 420.0 / 297, 0, 1);
        map(0, 420, 0, 297);
        ctrmag(mag);
        return textbreite(s);
    }
};

// The listing rule: all shown points while all are shown; the point shown
// alone even when its own switch hides it; none for a negative number.
TEST_F(ganglegendetest, gelistet) {
    punkte(4);
    auto& g = ganglinienobjekt;
    g.darstellen[2] = 6;
    g.darstellen[3] = 6;
    EXPECT_EQ(tganglegende::gelistet(), (std::vector<std::int32_t>{1, 4}));
    g.aktwertnr = 3;
    EXPECT_EQ(tganglegende::gelistet(), (std::vector<std::int32_t>{3}));
    g.aktwertnr = -1;
    EXPECT_TRUE(tganglegende::gelistet().empty());
    g.aktwertnr = 3;
    tganglegende l;
    const auto t = texte(l);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[1], "103");
}

// The box follows its rows: none gives two pitches and the title's width;
// seven at five a column give two columns of seven pitches; the labels of
// the second column start one row width to the right.
TEST_F(ganglegendetest, kastengroesse) {
    tganglegende l;
    malen(l);
    const double p = zeilenabstandmm(25);
    EXPECT_NEAR(l.lhoehe, 2 * p, 1e-9);
    const double titel = breitemm("WWWWGanglinien Potential [m]", 25);
    EXPECT_NEAR(l.lbreite, titel, 1e-9);
    punkte(7);
    l.ueberschrift = "G";
    malen(l);
    const double w = breitemm("WWWW101", 25) + 15;
    EXPECT_NEAR(l.lhoehe, 7 * p, 1e-9);
    EXPECT_NEAR(l.lbreite, 2 * w, 1e-9);
    const auto t = texte(l);
    EXPECT_EQ(t, (std::vector<std::string>{"G ( Potential [m])", "101", "102", "103", "104", "105", "106", "107"}));
}

// Letter mode: 28 rows carry a to z, then a and b; the row width has no
// line sample. With nothing in slot 2 the letters come from slot 1, and no
// message is shown.
TEST_F(ganglegendetest, buchstaben) {
    punkte(28);
    legendeneinstellungen.ganglinienbuchstaben = 5;
    tganglegende l;
    const auto t = texte(l);
    ASSERT_EQ(t.size(), 1u + 2 * 28);
    for (std::size_t i = 0; i < 28; ++i) {
        EXPECT_EQ(t[1 + 2 * i], std::string(1, static_cast<char>('a' + i % 26))) << i;
        EXPECT_EQ(t[2 + 2 * i], ganzzahltext(static_cast<std::int32_t>(101 + i), 1));
    }
    EXPECT_TRUE(gesammeltemeldungen().empty());
    malen(l);
    EXPECT_NEAR(l.lbreite, 6 * breitemm("WWWW128", 25), 1e-9);
}

// The section flow's hydrographs: samples without labels.
TEST_F(ganglegendetest, schnittflussohnebeschriftung) {
    punkte(3);
    ganglinienobjekt.knoten_art = 8;
    tganglegende l;
    const auto t = texte(l);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0], "Ganglinien ( q (Schnitt))");
}

// Hidden, another display mode, the old display form: nothing drawn,
// nothing found by a click or the mover.
TEST_F(ganglegendetest, inaktiv) {
    punkte(2);
    struct rfall {
        const char* name;
        std::int32_t mit;
        tdarstellung modus;
        std::int32_t alt;
        bool sichtbar;
    };
    const rfall faelle[] = {
        {"gezeigt", 5, tdarstellung::ganglinien, 6, true},
        {"versteckt", 6, tdarstellung::ganglinien, 6, false},
        {"plan", 5, tdarstellung::netz, 6, false},
        {"alteform", 5, tdarstellung::ganglinien, 5, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        tganglegende l;
        l.mitlegende = f.mit;
        ergebnisdaten.darstellungsmodus = f.modus;
        auswertungseinstellungen.alteganglinienform = f.alt;
        grinit("", geraetbildschirm, false, 297, 1);
        flaeche.liste.clear();
        legende(l).paint();
        EXPECT_EQ(flaeche.liste.empty(), !f.sichtbar);
        // A click in the box's middle; the frame: the sheet in millimetres.
        const double xm = l.links + l.lbreite / 2, ym = l.oben - l.lhoehe / 2;
        const int px = static_cast<int>(xm * 12768 / 297), py = 20000 - static_cast<int>(ym * 12768 / 297);
        std::int32_t ileg = 9;
        double x1 = 0, y1 = 0, dx = 0, dy = 0, dxd = 0, dyd = 0;
        l.findenfuerverschieben(ileg, x1, y1, dx, dy, dxd, dyd, px, py, {0, 420.0 / 297, 0, 1, 0, 420, 0, 297});
        EXPECT_EQ(ileg, f.sichtbar ? 1 : 0);
        if (f.sichtbar) {
            EXPECT_NEAR(x1 + dxd, l.links, 1e-9);
            EXPECT_NEAR(y1 + dyd, l.oben - l.lhoehe, 1e-9);
            EXPECT_NEAR(dx, l.lbreite, 1e-9);
            EXPECT_NEAR(dy, l.lhoehe, 1e-9);
            l.xysetzen(100, 50);
            EXPECT_EQ(l.links, 100);
            EXPECT_EQ(l.oben, 50 + l.lhoehe);
        }
    }
}

// The block byte for byte, white as "255  255  255", read back to the
// same bytes; a row count below 2 reads as 2 and paints; a damaged colour
// line or a missing line refuses and leaves the legend.
TEST_F(ganglegendetest, block) {
    tganglegende l;
    l.ueberschrift = "L\xC3\xA4nge";
    l.imaglegende = static_cast<float>(0.2);
    l.oben = -0.5;
    tzeilenschreiber s;
    l.save(s);
    const std::string soll =
        text({"5", "L\xE4nge", "-5.00000000000000E-0001", " 3.00000000000000E+0001", " 4.50000000000000E+0001",
              " 8.00000000000000E+0001", " 2.00000002980232E-0001", "5", "5", "255  255  255", "5"});
    EXPECT_EQ(s.text(), soll);
    tganglegende zwei;
    tzeilenleser f(soll);
    ASSERT_TRUE(zwei.load(f, 2));
    EXPECT_TRUE(f.ende());
    EXPECT_EQ(zwei.hintergrundfarbe, (rcolor_ext{255, 255, 255}));
    EXPECT_EQ(zwei.ueberschrift, l.ueberschrift);
    tzeilenschreiber t;
    zwei.save(t);
    EXPECT_EQ(t.text(), soll);
    punkte(3);
    for (const char* zeilen : {"0", "-3"}) {
        SCOPED_TRACE(zeilen);
        tganglegende d;
        const std::string b = text({"5", "T", r(200), r(10), r(1), r(1), r(20), "6", "6", "1 258 -1", zeilen});
        tzeilenleser g(b);
        ASSERT_TRUE(d.load(g, 2));
        EXPECT_EQ(d.anzzeilen, 2);
        EXPECT_EQ(d.hintergrundfarbe, (rcolor_ext{1, 2, 255}));
        malen(d);
        EXPECT_GT(d.lbreite, 0);
        EXPECT_NEAR(d.lhoehe, 4 * zeilenabstandmm(20), 1e-9);
    }
    for (const char* farbe : {"1 2", "1 x 3"}) {
        SCOPED_TRACE(farbe);
        tganglegende d;
        d.links = 77;
        const std::string b = text({"5", "T", r(200), r(10), r(1), r(1), r(20), "6", "6", farbe, "5"});
        tzeilenleser g(b);
        EXPECT_FALSE(d.load(g, 2));
        EXPECT_EQ(d.links, 77);
    }
    tganglegende d;
    const std::string kurztext = text({"5", "T", r(200), r(10), r(1), r(1), r(20), "6", "6", "1 2 3"});
    tzeilenleser kurz(kurztext);
    EXPECT_FALSE(d.load(kurz, 2));
}

}  // namespace

}  // namespace ganglegende_test
