#include "results/farbskala.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "base/dialogs/diazuvo.h"
#include "platform/headless/standarddialoge.h"
#include "results/iso.h"
#include "tests/results/plan_hilfe.h"

namespace farbskala_test {

namespace {

class farbskalatest : public tplantest {
protected:
    theadlessstandarddialoge standard;
    void SetUp() override {
        tplantest::SetUp();
        dienste.setze(&standard);
    }
};

// Through the colour-fill dialog: the block shows every field of the scale,
// each colour button changes its own end, and the closing button decides
// whether the whole scale is taken or put back as it was.
// Items: 2 min, 4 max, 6/7 colour 1, 8/9 colour 2, 11 count, 12 order,
// 18 Abbruch, 19 OK.
TEST_F(farbskalatest, dialogzeigtliestundstelltzurueck) {
    netz(2, 2, 100, 100, 1, [](double x, double) { return x; });
    auto& d = ergebnisdaten;
    rfarbskala vorher;
    vorher.hminfarb = 1.5;
    vorher.hmaxfarb = 8.25;
    vorher.rot1 = 10, vorher.gruen1 = 20, vorher.blau1 = 30;
    vorher.rot2 = 40, vorher.gruen2 = 50, vorher.blau2 = 60;
    vorher.anzcolfla = 7;
    vorher.startmitblau = schalternein;
    rfarbskala genommen;
    genommen.hminfarb = 2;
    genommen.hmaxfarb = 9.5;
    genommen.rot1 = 1, genommen.gruen1 = 2, genommen.blau1 = 3;
    genommen.rot2 = 4, genommen.gruen2 = 5, genommen.blau2 = 6;
    genommen.anzcolfla = 12;
    genommen.startmitblau = schalterja;
    const struct {
        const char* name;
        int knopf;
        bool ergebnis;
        const rfarbskala& danach;
    } faelle[] = {{"OK", 19, true, genommen}, {"Abbruch", 18, false, vorher}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        tiso iso;
        iso.farbskala() = vorher;
        dialoge.laeufe.clear();
        standard.farbstart.clear();
        standard.farbantworten = {{true, {1, 2, 3}}, {true, {4, 5, 6}}};
        dialoge.antworten.push_back(tdialogantwort().klick(id(7)));
        dialoge.antworten.push_back(tdialogantwort().klick(id(9)));
        dialoge.antworten.push_back(tdialogantwort()
                                        .text(id(2), "2")
                                        .text(id(4), "9.5")
                                        .text(id(11), "12")
                                        .kreuz(id(12), true)
                                        .klick(id(f.knopf)));
        EXPECT_EQ(
            iso.initflaechenfarben(0, "Potentiale", d.kel, d.kkn, inz(), kx(), ky(), ky(), pot(), boden(), "", "", 5),
            f.ergebnis);
        EXPECT_EQ(iso.farbskala(), f.danach);
        ASSERT_EQ(dialoge.laeufe.size(), 3u);
        auto& erster = dialoge.laeufe[0];
        EXPECT_EQ(std::stod(erster.element(id(2))->text), 1.5);
        EXPECT_EQ(std::stod(erster.element(id(4))->text), 8.25);
        EXPECT_EQ(std::stod(erster.element(id(11))->text), 7);
        EXPECT_FALSE(erster.element(id(12))->angekreuzt);
        ASSERT_EQ(erster.farbrechtecke.size(), 2u);
        EXPECT_EQ(erster.farbrechtecke[0].farbe, (rcolor_ext{10, 20, 30}));
        EXPECT_EQ(erster.farbrechtecke[1].farbe, (rcolor_ext{40, 50, 60}));
        // The colours chosen show before the closing button is pressed.
        const auto& letzter = dialoge.laeufe[2].farbrechtecke;
        ASSERT_EQ(letzter.size(), 2u);
        EXPECT_EQ(letzter[0].farbe, (rcolor_ext{1, 2, 3}));
        EXPECT_EQ(letzter[1].farbe, (rcolor_ext{4, 5, 6}));
        EXPECT_EQ(standard.farbstart, (std::vector<rcolor_ext>{{10, 20, 30}, {40, 50, 60}}));
    }
}

// The scale's rule on its band count: what each picture keeps and draws,
// and what its dialog reports.
TEST(farbskala, baenderjebild) {
    const struct {
        std::int32_t anzahl;
        std::int32_t plan, planbaender, dreid, dreidbaender;
        bool planzuwenige, dreidzuwenige, zuviele;
    } faelle[] = {
        {-5, 2, 2, -5, 0, true, true, false},      {0, 2, 2, 0, 0, true, true, false},
        {1, 2, 2, 1, 0, true, true, false},        {2, 2, 2, 2, 0, false, true, false},
        {3, 3, 3, 3, 0, false, true, false},       {4, 4, 4, 4, 4, false, false, false},
        {99, 99, 99, 99, 99, false, false, false}, {100, 99, 99, 99, 99, false, false, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.anzahl);
        rfarbskala s;
        s.anzcolfla = f.anzahl;
        s.hminfarb = 1;
        s.hmaxfarb = 2;
        EXPECT_EQ(s.anzahl(tfarbbild::farbplan), f.plan);
        EXPECT_EQ(s.baender(tfarbbild::farbplan), f.planbaender);
        EXPECT_EQ(s.anzahl(tfarbbild::dreidansicht), f.dreid);
        EXPECT_EQ(s.baender(tfarbbild::dreidansicht), f.dreidbaender);
        for (const auto bild : {tfarbbild::farbplan, tfarbbild::dreidansicht}) {
            const rfarbskalamaengel m = s.maengel(bild);
            EXPECT_EQ(m.zuwenige, bild == tfarbbild::farbplan ? f.planzuwenige : f.dreidzuwenige);
            EXPECT_EQ(m.zuviele, f.zuviele);
            EXPECT_FALSE(m.leer);
        }
    }
    // The range is empty when its maximum is not above its minimum.
    rfarbskala s;
    for (const auto& [mn, mx, leer] : {std::tuple{1.0, 1.0, true}, {2.0, 1.0, true}, {1.0, 1.5, false}}) {
        s.hminfarb = mn;
        s.hmaxfarb = mx;
        EXPECT_EQ(s.maengel(tfarbbild::farbplan).leer, leer);
        EXPECT_EQ(s.maengel(tfarbbild::dreidansicht).leer, leer);
    }
}

// The text size of the colour bar's labels: tenths of a millimetre held,
// millimetres shown, read back above 0 and at most 6 mm ("" leaves the
// field as shown).
TEST_F(farbskalatest, farbleistengroesse) {
    const struct {
        const char* text;
        double imag;
    } faelle[] = {{"3.5", 35}, {"0", 1}, {"-2", 1}, {"7", 60}, {"6", 60}, {"", 25}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        tdiazuvo& dia = hauptdialog;
        dia.init(tfensterid{}, "Test", 0);
        double imag = 25;
        const int feld = farbleistengroessefeld(dia, 0, 0, imag);
        const int ok = dia.add(0, 40, "&OK", 8, 0);
        tdialogantwort a;
        if (*f.text != 0) {
            a.text(id(feld), f.text);
        }
        dialoge.antworten.push_back(a.klick(id(ok)));
        ASSERT_EQ(dia.doit(false), ok);
        EXPECT_EQ(dialoge.laeufe.back().element(id(feld))->text, *f.text != 0 ? f.text : "  2.5");
        farbleistengroesselesen(dia, feld, imag);
        EXPECT_DOUBLE_EQ(imag, f.imag);
    }
}

}  // namespace

}  // namespace farbskala_test
