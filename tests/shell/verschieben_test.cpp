#include <algorithm>
#include <map>
#include <tuple>

#include "base/dialogs/statuszeile.h"
#include "base/zahltext.h"
#include "evaluation/auswertungseinstellungen.h"
#include "evaluation/ganglinien.h"
#include "graphics/plot.h"
#include "shell/befehle.h"
#include "shell/blattobjekte.h"
#include "shell/fensterteile.h"
#include "shell/projektbloecke.h"
#include "shell/routing.h"
#include "tests/shell/legenden_hilfe.h"

namespace verschieben_test {

// The object mover as a user reaches it: F11 or the menu item, then one
// drag with the left button on a legend of the sheet.

namespace {

constexpr int id(int nr) {
    return nr + 100;
}

// The status bar's texts.
class tstatusaufnahme : public tstatusbar {
public:
    tstatusaufnahme() : tstatusbar(tfensterid{}, 4, "Status") {}
    void setzetext(std::string_view s, int nr, int) override { texte.emplace_back(nr, std::string(s)); }
    std::vector<std::pair<int, std::string>> texte;
};

using tlinie = std::tuple<int, int, int, int>;

class verschiebenbefehle : public tlegendenbefehlstest {
protected:
    tstatusaufnahme* status = nullptr;
    void SetUp() override {
        tlegendenbefehlstest::SetUp();
        auto s = std::make_unique<tstatusaufnahme>();
        status = s.get();
        fensterteile.statuszeile = std::move(s);
        system->fensterbild.liste.clear();
        auswertungseinstellungenzuruecksetzen();
        ganglinienobjekt = tkruvzeit();
    }
    void TearDown() override {
        ganglinienobjekt = tkruvzeit();
        tlegendenbefehlstest::TearDown();
    }
    tallgemeinlegende& allgemein() { return bloecke().allgemeinlegende; }
    bool an() { return blattobjekte.verschieber->aktiv(); }
    static void f11() { tastegedrueckt(taste::f11, false); }
    // A drag from one sheet point to another [mm], released there.
    static void ziehen(double x0, double y0, double x1, double y1) {
        mausnachricht(tmausart::linksab, pixelx(x0), pixely(y0));
        mausnachricht(tmausart::bewegung, pixelx((x0 + x1) / 2), pixely((y0 + y1) / 2));
        mausnachricht(tmausart::bewegung, pixelx(x1), pixely(y1));
        mausnachricht(tmausart::linksauf, pixelx(x1), pixely(y1));
    }
    // A pixel's sheet position as the mover maps it.
    static double mmx(int px) { return pixelzublattx(px, plan.blatthoehe, plan.blattfaktor); }
    static double mmy(int py) { return pixelzublatty(py, plan.blatthoehe, plan.blattfaktor); }
    // How often each line was drawn on the view between paints.
    std::map<tlinie, int> linienzahl() const {
        std::map<tlinie, int> n;
        for (const auto& p : system->fensterbild.liste) {
            if (p.art == tprimitivart::linie) {
                ++n[{p.a, p.b, p.c, p.d}];
            }
        }
        return n;
    }
};

// F11, then a drag on the general legend moves it by the pointer's way and
// clears the saved flag; a second drag without F11 leaves it.
TEST_F(verschiebenbefehle, f11einzug) {
    legendenbeispiel("verschieben.kvr", 1, false);
    (void)zeichnen(tdarstellung::netz);
    auto& l = allgemein();
    const double xl = l.xllegende, yu = l.yulegende;
    const double x0 = (l.xllegende + l.xrlegende) / 2, y0 = (l.yulegende + l.yolegende) / 2;
    EXPECT_FALSE(an());
    f11();
    EXPECT_TRUE(an());
    EXPECT_TRUE(dialoge.laeufe.empty());
    projektaendern().datengesichert = true;
    system->neuzeichnungen.clear();
    mausnachricht(tmausart::linksab, pixelx(x0), pixely(y0));
    EXPECT_EQ(system->zeiger, 5);
    EXPECT_EQ(system->offeneflaechen, 1);
    mausnachricht(tmausart::bewegung, pixelx(x0 + 40), pixely(y0 - 30));
    ASSERT_FALSE(status->texte.empty());
    EXPECT_EQ(status->texte.back(),
              (std::pair<int, std::string>{1, "x/y = " + zahltext(mmx(pixelx(x0 + 40)), 10, 3) + " / " +
                                                  zahltext(mmy(pixely(y0 - 30)), 10, 3)}));
    mausnachricht(tmausart::linksauf, pixelx(x0 + 40), pixely(y0 - 30));
    EXPECT_FALSE(an());
    EXPECT_EQ(system->offeneflaechen, 0);
    EXPECT_FALSE(projekt.datengesichert);
    EXPECT_FALSE(system->neuzeichnungen.empty());
    (void)zeichnen(tdarstellung::netz);
    const double wegx = mmx(pixelx(x0 + 40)) - mmx(pixelx(x0)), wegy = mmy(pixely(y0 - 30)) - mmy(pixely(y0));
    EXPECT_NEAR(l.xllegende, xl + wegx, 1e-6);
    EXPECT_NEAR(l.yulegende, yu + wegy, 1e-6);
    const double xneu = l.xllegende;
    ziehen((l.xllegende + l.xrlegende) / 2, (l.yulegende + l.yolegende) / 2, 10, 10);
    (void)zeichnen(tdarstellung::netz);
    EXPECT_EQ(l.xllegende, xneu);
    EXPECT_EQ(system->offeneflaechen, 0);
}

// The menu item shows the info box first; its Abbruch leaves the mover off.
TEST_F(verschiebenbefehle, menue) {
    for (bool waerme : {false, true}) {
        SCOPED_TRACE(waerme);
        legendenbeispiel(waerme ? "verschiebenw.kvr" : "verschieben.kvr", 1, waerme);
        const int befehl = waerme ? 416 : 519;
        dialoge.laeufe.clear();
        dialoge.antworten.push_back(tdialogantwort().klick(id(6)));
        befehlausfuehren(befehl);
        ASSERT_EQ(dialoge.laeufe.size(), 1u);
        EXPECT_EQ(dialoge.laeufe[0].titel, "Objekte verschieben");
        EXPECT_FALSE(an());
        dialoge.antworten.push_back(tdialogantwort().klick(id(5)));
        befehlausfuehren(befehl);
        EXPECT_TRUE(an());
        EXPECT_EQ(system->piepser, 0);
        befehlausfuehren(501);  // every command switches it off
        EXPECT_FALSE(an());
    }
}

// With the mover on, a press beside every legend is not taken: no
// surface, the arrow while moving, no box; the mover stays on.
TEST_F(verschiebenbefehle, danebenbleibtaus) {
    legendenbeispiel("verschieben.kvr", 1, false);
    ergebnisdaten.darstellungsmodus = tdarstellung::ganglinien;
    ganglinienobjekt.anzahlknoten = 1;
    ganglinienobjekt.knotennummern[1] = 1;
    ganglinienobjekt.aktwertnr = 0;
    auswertungseinstellungen.alteganglinienform = 6;
    (void)zeichnen(tdarstellung::ganglinien);
    f11();
    const int x = pixelx(250), y = pixely(150);
    mausnachricht(tmausart::linksab, x, y);
    EXPECT_EQ(system->offeneflaechen, 0);
    mausnachricht(tmausart::bewegung, x + 30, y + 30);
    EXPECT_EQ(system->zeiger, 0);
    mausnachricht(tmausart::linksauf, x + 30, y + 30);
    EXPECT_TRUE(an());
    EXPECT_TRUE(system->fensterbild.liste.empty());
    // Over the hydrograph legend the four-way arrow.
    const auto& g = bloecke().ganglegende;
    mausnachricht(tmausart::bewegung, pixelx(g.links + g.lbreite / 2), pixely(g.oben - g.lhoehe / 2));
    EXPECT_EQ(system->zeiger, 5);
}

// A command during a drag (Ctrl+S, F9, any menu item) ends it: the box is
// gone (every line drawn twice), the view's surface released, the legend
// where it was, and the release that follows does nothing. The first move
// draws the box at the pointer without inverting the grab position.
TEST_F(verschiebenbefehle, befehlbeendetzug) {
    legendenbeispiel("verschieben.kvr", 1, false);
    (void)zeichnen(tdarstellung::netz);
    auto& l = allgemein();
    const double xl = l.xllegende;
    const double x0 = (l.xllegende + l.xrlegende) / 2, y0 = (l.yulegende + l.yolegende) / 2;
    f11();
    mausnachricht(tmausart::linksab, pixelx(x0), pixely(y0));
    mausnachricht(tmausart::bewegung, pixelx(x0 + 50), pixely(y0 - 50));
    mausnachricht(tmausart::bewegung, pixelx(x0 + 60), pixely(y0 - 60));
    EXPECT_EQ(system->offeneflaechen, 1);
    befehlausfuehren(501);
    EXPECT_EQ(system->offeneflaechen, 0);
    EXPECT_FALSE(an());
    const auto n = linienzahl();
    ASSERT_FALSE(n.empty());
    for (const auto& [linie, anzahl] : n) {
        EXPECT_EQ(anzahl % 2, 0);
    }
    // The first line drawn starts at the moved box's lower left corner.
    const auto& erste = system->fensterbild.liste;
    const auto it =
        std::find_if(erste.begin(), erste.end(), [](const rprimitiv& p) { return p.art == tprimitivart::linie; });
    ASSERT_NE(it, erste.end());
    EXPECT_NEAR(mmx(it->a), mmx(pixelx(x0 + 50)) - mmx(pixelx(x0)) + l.xllegende, 0.5);
    mausnachricht(tmausart::linksauf, pixelx(x0 + 60), pixely(y0 - 60));
    (void)zeichnen(tdarstellung::netz);
    EXPECT_EQ(l.xllegende, xl);
}

// Where two legends overlap, the earlier in the hit order (the general
// before the soil legend) is moved.
TEST_F(verschiebenbefehle, ueberlappung) {
    legendenbeispiel("verschieben.kvr", 2, false);
    auto& b = bloecke().bodenlegende;
    auto& l = allgemein();
    (void)zeichnen(tdarstellung::netz);
    b.xleg = l.xllegende + 5;
    b.yleg = l.yolegende - 5;
    (void)zeichnen(tdarstellung::netz);
    const double xa = l.xllegende, xb = b.xllegende;
    ASSERT_LT(b.xllegende, l.xrlegende);
    ASSERT_GT(b.yolegende, l.yulegende);
    const double x = (std::max(l.xllegende, b.xllegende) + std::min(l.xrlegende, b.xrlegende)) / 2;
    const double y = (std::max(l.yulegende, b.yulegende) + std::min(l.yolegende, b.yolegende)) / 2;
    f11();
    ziehen(x, y, x + 20, y);
    (void)zeichnen(tdarstellung::netz);
    EXPECT_NEAR(l.xllegende, xa + mmx(pixelx(x + 20)) - mmx(pixelx(x)), 1e-6);
    EXPECT_EQ(b.xllegende, xb);
}

// The section location legend's right edge dragged to 10 mm right of its
// left edge shows a 25 mm box and sets 25 mm; its top right corner changes
// the height with the vertical arrow.
TEST_F(verschiebenbefehle, kantenbreite25) {
    legendenbeispiel("verschieben.kvr", 1, false);
    ganglinienobjekt.aktwertnr = -1;
    (void)zeichnen(tdarstellung::ganglinien);
    auto& s = bloecke().schnittlegende;
    s.xleg = 100;
    s.yleg = 50;
    s.bleg = 60;
    s.hleg = 40;
    f11();
    mausnachricht(tmausart::linksab, pixelx(160), pixely(70));
    EXPECT_EQ(system->zeiger, 6);
    mausnachricht(tmausart::bewegung, pixelx(110), pixely(70));
    ASSERT_FALSE(status->texte.empty());
    EXPECT_EQ(status->texte.back().second, "b = " + zahltext(25, 10, 3));
    mausnachricht(tmausart::linksauf, pixelx(110), pixely(70));
    EXPECT_EQ(s.bleg, 25);
    f11();
    mausnachricht(tmausart::linksab, pixelx(125.5), pixely(90.5));
    EXPECT_EQ(system->zeiger, 7);
    mausnachricht(tmausart::bewegung, pixelx(125.5), pixely(120));
    mausnachricht(tmausart::linksauf, pixelx(125.5), pixely(120));
    EXPECT_NEAR(s.hleg, mmy(pixely(120)) - 50, 1e-9);
    EXPECT_EQ(s.bleg, 25);
    EXPECT_EQ(system->offeneflaechen, 0);
}

// The progress legend's right edge (a hydrograph point of a kind-6 file in
// the potentials picture): the rubber box stops at 25 mm, the legend at its
// own least width of 60 mm; past that the pointer sets the width.
TEST_F(verschiebenbefehle, kantenbreite60) {
    rbeispielvorgabe v;
    v.systemart = 6;
    v.zeitschritte = 3;
    v.nx = 10;
    v.ny = 4;
    v.boeden = 1;
    ASSERT_TRUE(laden(beispiel("fortschritt.kvr", v)));
    ganglinienobjekt.anzahlknoten = 1;
    ganglinienobjekt.knotennummern[1] = 6;
    auto& l = bloecke().ganglinienfortschrittlegende;
    l.setboollegende(5);
    l.myaktwert = 1;
    (void)zeichnen(tdarstellung::isolinien);
    struct rfall {
        double bis;                            // where the edge is let go [mm]
        double kasten, breite;                 // the rubber box's width, the legend's
    };
    const double x = mmx(pixelx(280)) - 200;
    const rfall faelle[] = {{210, 25, 60}, {245, mmx(pixelx(245)) - 200, 60}, {280, x, x}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.bis);
        l.xleg = 200;
        l.yleg = 150;
        l.bleg = 100;
        l.hleg = 25;
        system->fensterbild.liste.clear();
        f11();
        mausnachricht(tmausart::linksab, pixelx(300), pixely(162.5));
        EXPECT_EQ(system->zeiger, 6);
        mausnachricht(tmausart::bewegung, pixelx(f.bis), pixely(162.5));
        ASSERT_FALSE(status->texte.empty());
        EXPECT_EQ(status->texte.back().second, "b = " + zahltext(f.kasten, 10, 3));
        mausnachricht(tmausart::linksauf, pixelx(f.bis), pixely(162.5));
        // The rubber box as drawn on the view.
        int rechts = 0;
        for (const auto& p : system->fensterbild.liste) {
            if (p.art == tprimitivart::linie) {
                rechts = std::max({rechts, p.a, p.c});
            }
        }
        EXPECT_NEAR(mmx(rechts), 200 + f.kasten, 0.5);
        EXPECT_NEAR(l.bleg, f.breite, 1e-9);
        EXPECT_EQ(l.xleg, 200);
        EXPECT_EQ(system->offeneflaechen, 0);
    }
}

// A hidden legend and one that does not take part in the display mode
// cannot be grabbed: the hydrograph legend only in its diagram.
TEST_F(verschiebenbefehle, verstecktundinaktiv) {
    legendenbeispiel("verschieben.kvr", 1, false);
    auto& g = bloecke().ganglegende;
    ganglinienobjekt.anzahlknoten = 1;
    ganglinienobjekt.knotennummern[1] = 1;
    ganglinienobjekt.aktwertnr = 0;
    auswertungseinstellungen.alteganglinienform = 6;
    (void)zeichnen(tdarstellung::ganglinien);
    const double x = g.links + g.lbreite / 2, y = g.oben - g.lhoehe / 2;
    const double links = g.links;
    (void)zeichnen(tdarstellung::netz);
    f11();
    ziehen(x, y, x + 30, y);
    EXPECT_EQ(g.links, links);
    EXPECT_TRUE(an());
    (void)zeichnen(tdarstellung::ganglinien);
    g.mitlegende = 6;
    ziehen(x, y, x + 30, y);
    EXPECT_EQ(g.links, links);
    g.mitlegende = 5;
    ziehen(x, y, x + 30, y);
    EXPECT_NEAR(g.links, links + mmx(pixelx(x + 30)) - mmx(pixelx(x)), 1e-6);
    EXPECT_FALSE(an());
    // The general legend hidden: passed by.
    (void)zeichnen(tdarstellung::netz);
    auto& l = allgemein();
    const double xm = (l.xllegende + l.xrlegende) / 2, ym = (l.yulegende + l.yolegende) / 2, xl = l.xllegende;
    l.boollegende = 6;
    f11();
    ziehen(xm, ym, xm + 30, ym);
    l.boollegende = 5;
    (void)zeichnen(tdarstellung::netz);
    EXPECT_EQ(l.xllegende, xl);
}

}  // namespace

}  // namespace verschieben_test
