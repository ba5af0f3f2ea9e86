#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "drawing/editor/kopcad.h"
#include "drawing/model/objektsatz.h"
#include "shell/befehle.h"
#include "shell/info.h"
#include "shell/laden.h"
#include "shell/projektbloecke.h"
#include "tests/drawing/zeichnungshilfe.h"
#include "tests/shell/shell_hilfe.h"

namespace kopfzeichnung_test {

// The title block in the program: its menu item, its passes in the painter,
// its block in the evaluation file and its title.

namespace {

using kopfzeichnungtest = tmalertest;

tkopcad& kopf() { return dynamic_cast<tkopcad&>(*blattobjekte.kopfzeichnung->drwlet()); }

rbeispielvorgabe waerme() {
    rbeispielvorgabe w;
    w.kennung = "WUZONEUWIN95_03";
    w.systemart = 4;
    w.zeitschritte = 2;
    w.waerme = true;
    return w;
}

bool haken(const theadlessoberflaeche& o, int n) {
    if (o.leisten.empty()) {
        return false;
    }
    const auto& h = o.leisten.back().haken;
    const auto i = h.find(n);
    return i != h.end() && i->second;
}

// A line of its own colour on the sheet, 10 mm left of the right edge.
int kopflinie(rcolor_ext farbe) {
    tlinie_drwlet l;
    initlinie(l);
    l.x1 = l.x2 = plan.blattbreite - 10;
    l.y1 = 20;
    l.y2 = 40;
    l.myrgb = farbe;
    return tzeichnungsprobe::objekte(kopf()).addline(l);
}

bool gemalt(const std::vector<rprimitiv>& l, rcolor_ext farbe) {
    return std::any_of(l.begin(), l.end(),
                       [&](const rprimitiv& p) { return p.art == tprimitivart::stift && p.farbe == farbe; });
}

// "CAD für &Kopfdaten" (flow 507, heat 407) shows the title block and hides
// it again with its check mark; it no longer beeps. With flow results the
// plan's drawing goes when the title block comes.
TEST_F(kopfzeichnungtest, umschaltenstattpiepser) {
    const struct {
        bool waermedaten;
        int n, zeichnung;
    } faelle[] = {{false, 507, 506}, {true, 407, 406}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.n);
        ASSERT_TRUE(laden(beispiel(f.waermedaten ? "w.kvr" : "s.kvr", f.waermedaten ? waerme() : rbeispielvorgabe{})));
        auto& haupt = *blattobjekte.hauptzeichnung->drwlet();
        befehlausfuehren(f.zeichnung);
        ASSERT_TRUE(haupt.aktiv());
        system->piepser = 0;
        befehlausfuehren(f.n);
        EXPECT_EQ(system->piepser, 0);
        EXPECT_TRUE(kopf().aktiv());
        EXPECT_FALSE(haupt.aktiv());
        EXPECT_EQ(aktuellezeichnung, &kopf());
        EXPECT_TRUE(haken(oberflaeche, f.n));
        EXPECT_FALSE(haken(oberflaeche, f.zeichnung));
        EXPECT_EQ(kopf().werkzeugfenstertitel(), "Kopf");
        befehlausfuehren(f.n);
        EXPECT_EQ(system->piepser, 0);
        EXPECT_FALSE(kopf().aktiv());
        EXPECT_EQ(aktuellezeichnung, nullptr);
        EXPECT_FALSE(haken(oberflaeche, f.n));
    }
}

// The painter paints the title block in every picture, a 3D view too, in
// front of the picture; a sheet 100 mm wider moves it with the right edge,
// once.
TEST_F(kopfzeichnungtest, gemaltundmitdemrechtenrand) {
    ASSERT_TRUE(laden(beispiel("a.kvr", {})));
    const rcolor_ext farbe{11, 22, 33};
    const int i = kopflinie(farbe);
    for (const tdarstellung m :
         {tdarstellung::netz, tdarstellung::umriss, tdarstellung::dreieck3d, tdarstellung::ganglinien}) {
        SCOPED_TRACE(static_cast<int>(darstellungsbyte(m)));
        EXPECT_TRUE(gemalt(zeichnen(m), farbe));
    }
    const double vorher = plan.blattbreite;
    auto x = [&] { return tzeichnungsprobe::objekte(kopf()).get(i).linie->x1; };
    EXPECT_EQ(x(), vorher - 10);
    plan.blattbreite = vorher + 100;
    (void)zeichnen(tdarstellung::netz);
    EXPECT_EQ(x(), vorher + 90);
    (void)zeichnen(tdarstellung::umriss);
    EXPECT_EQ(x(), vorher + 90);
    EXPECT_EQ(kopf().kopfbreiteinmm, vorher + 100);
}

// The plan's drawing splits its layers (level 3): a title-block layer
// behind is painted before the picture.
TEST_F(kopfzeichnungtest, hinterdembild) {
    ASSERT_TRUE(laden(beispiel("a.kvr", {})));
    const rcolor_ext farbe{11, 22, 33};
    kopflinie(farbe);
    kopf().set_drwlet_zuzerst_zuletzt_bits(tdrwlet::allebits & ~1);
    auto stelle = [&](const std::vector<rprimitiv>& l) {
        return std::find_if(l.begin(), l.end(),
                            [&](const rprimitiv& p) { return p.art == tprimitivart::stift && p.farbe == farbe; }) -
               l.begin();
    };
    ASSERT_TRUE(blattobjekte.hauptzeichnung->drwlet()->getmitdrwletzuerstzuletzt());
    const auto hinten = zeichnen(tdarstellung::umriss);
    ASSERT_TRUE(gemalt(hinten, farbe));
    kopf().set_drwlet_zuzerst_zuletzt_bits(tdrwlet::allebits);
    const auto vorn = zeichnen(tdarstellung::umriss);
    EXPECT_LT(stelle(hinten) + 50, stelle(vorn));
}

// Saved with "&Speichern" (102) and read back with the result file: the
// title block's objects, the width they stand at; the block is the title
// block's own file form. (The title block joins the evaluation file's
// keeper here as the plan's drawing does in the drawing-block tests.)
TEST_F(kopfzeichnungtest, auswertungsdateihaeltdenkopf) {
    sicherungskopiewaehlen(projektaendern());
    const std::string kvr = beispiel("k.kvr", {});
    ASSERT_TRUE(laden(kvr));
    struct tabmelden {
        ~tabmelden() { bloecke().zeichnungen[3].anschliessen(nullptr); }
    } abmelden;
    bloecke().zeichnungen[3].anschliessen(&kopf());
    kopflinie({1, 2, 3});
    tzeichnungsprobe::objekte(kopf()).get(0).ebene = 5;
    kopf().kopfbreiteinmm = plan.blattbreite;
    befehlausfuehren(102);
    std::ifstream da3(std::filesystem::path(kvr).replace_extension(".da3"), std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(da3), std::istreambuf_iterator<char>()};
    const std::size_t a = text.find("KOPCAD0005\r\n");
    ASSERT_NE(a, std::string::npos);
    std::vector<std::string> z;
    for (std::size_t p = a; z.size() < 26;) {
        const std::size_t e = text.find("\r\n", p);
        z.push_back(text.substr(p, e - p));
        p = e + 2;
    }
    EXPECT_EQ(std::stod(z[23]), plan.blattbreite);
    EXPECT_EQ(z[24], "2");
    EXPECT_EQ(z[25], "6");

    kopf().nullsetzen();
    ASSERT_TRUE(kopf().keineobjekte());
    ASSERT_TRUE(laden(kvr));
    ASSERT_EQ(kopf().objekte().count(), 1);
    const auto& o = kopf().objekte().get(0);
    EXPECT_EQ(o.ebene, 5);
    EXPECT_EQ(o.linie->x1, plan.blattbreite - 10);
    EXPECT_EQ(o.linie->myrgb, (rcolor_ext{1, 2, 3}));
}

// The window title names the loaded file; the plan's, the section's and
// the title block's drawings take it as their title, the hydrographs' not.
TEST_F(kopfzeichnungtest, fenstertitelbenenntdiezeichnungen) {
    ASSERT_TRUE(laden(beispiel("titel.kvr", {})));
    EXPECT_EQ(fenstertitel(), "titel.kvr");
    auto& o = blattobjekte;
    EXPECT_EQ(o.hauptzeichnung->drwlet()->titel(), "titel.kvr");
    EXPECT_EQ(o.schnittzeichnung->drwlet()->titel(), "titel.kvr");
    EXPECT_EQ(kopf().titel(), "titel.kvr");
    EXPECT_EQ(o.zeitzeichnung->drwlet()->titel(), "Kruvzeit");
}

}  // namespace

}  // namespace kopfzeichnung_test
