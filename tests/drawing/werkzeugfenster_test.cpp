#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/dialogs/ikonenbilder.h"
#include "base/geraet.h"
#include "drawing/editor/zeichnung.h"
#include "drawing/editor/zeichnungsumgebung.h"
#include "platform/headless/dialoge.h"
#include "platform/headless/eingabe.h"
#include "platform/headless/oberflaeche.h"
#include "platform/headless/standarddialoge.h"
#include "platform/headless/system.h"
#include "tests/drawing/zeichnungshilfe.h"
#include "tests/graphics/blatt.h"

namespace werkzeugfenster_test {

// The tool window of a drawing as the window seam sees it: its plan, the
// buttons' clicks, pictures and pressed states, and its closing.

namespace {

struct tfensterspion : tzeichnungsumgebung {
    std::vector<std::pair<int, std::string>> status;
    int geschlossen = 0;
    void statustext(int teil, std::string_view text) override { status.emplace_back(teil, std::string(text)); }
    void werkzeugfenstergeschlossen() override { ++geschlossen; }
};

constexpr tfensterid ansicht{77};

class werkzeugfenster : public tblatttest {
protected:
    theadlesseingabe eingabe;
    theadlessdialoge dialoge;
    theadlessstandarddialoge standard;
    theadlesssystem system;
    theadlessoberflaeche oberflaeche;
    tfensterspion spion;
    tdienste eigene;
    std::unique_ptr<tdrwlet> d;

    void SetUp() override {
        tblatttest::SetUp();
        zeichnungszustandzuruecksetzen();
        eigene.setze(&eingabe).setze(&dialoge).setze(&standard).setze(&system).setze(&oberflaeche).setze(
            zeichnungsumgebung, &spion);
        dialoge.messbar = false;
        zeichnungsansichteinrichten();
        d = std::make_unique<tdrwlet>("Plan", ansicht, 3);
        zeichnungsweltsetzen(*d);
    }
    void TearDown() override {
        d.reset();
        eigene.zuruecksetzen();
        zeichnungszustandzuruecksetzen();
        tblatttest::TearDown();
    }
    tfensterid fenster() const { return d->werkzeugfenster().fenster; }
    const theadlessoberflaeche::rikonenleiste& leiste() const {
        return oberflaeche.ikonenleisten.at(static_cast<std::uintptr_t>(fenster()));
    }
    std::vector<int> knopfnummern() const {
        std::vector<int> n;
        for (const auto& k : leiste().plan.knoepfe) {
            n.push_back(k.nummer);
        }
        return n;
    }
    bool neugezeichnet(int knopf) const {
        const auto f = static_cast<std::uintptr_t>(fenster());
        return std::find(oberflaeche.knoepfeneu.begin(), oberflaeche.knoepfeneu.end(), std::pair{f, knopf}) !=
               oberflaeche.knoepfeneu.end();
    }
    int linie() { return testlinie(*d, 10, 10, 50, 10); }
};

std::vector<int> folge(int von, int bis) {
    std::vector<int> v;
    for (int i = von; i <= bis; ++i) {
        v.push_back(i);
    }
    return v;
}

// The buttons' table's ids in its order, those of the layers (the three
// last of the first version's buttons) from ebene on.
std::vector<int> tabellenknoepfe(int ebene) {
    std::vector<int> ids;
    for (const auto& k : werkzeugknopftabelle) {
        if (k.id < ebene || k.id > knopf::ebenerunter) {
            ids.push_back(k.id);
        }
    }
    return ids;
}

// The window at each level: the buttons of the table but the layers' at
// level 1 and the layer steps without a layer field in the status bar, in
// the table's order, in rows of `spalten`, 26-pixel pictures; a close box
// only with two columns or more. The first version's buttons keep their
// ids and their order.
TEST_F(werkzeugfenster, planjestufeundspalten) {
    const int n = tdrwlet::maxknoepfe;
    const struct {
        int stufe, statusfeld, spalten, sc;
        int ohne;                              // layer buttons left out
        int c, zeilen;
        bool schliessfeld;
    } faelle[] = {
        {1, 0, 3, 0, 3, 3, (n - 1) / 3, true},    {2, 0, 3, 0, 2, 3, n / 3, true},
        {3, 4, 3, 0, 0, 3, (n + 2) / 3, true},    {3, 4, 1, 0, 0, 1, n, false},
        {3, 4, 2, 1, 0, 2, (n + 1) / 2, false},   {3, 4, n, 0, 0, n, 1, true},
        {1, 0, n - 1, 0, 3, 1, n - 3, false},     // more columns than buttons: one column
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.stufe) + "/" + std::to_string(f.spalten));
        cadversion() = f.stufe;
        ucollec.statusbarfeld = f.statusfeld;
        ASSERT_TRUE(d->setzespalten(f.spalten));
        d->show(f.sc);
        ASSERT_NE(fenster(), tfensterid{});
        const auto& p = leiste().plan;
        EXPECT_EQ(p.titel, "CAD");
        EXPECT_EQ(p.klasse, "DRWLETCLASSPlan");
        EXPECT_TRUE(p.schwebend);
        EXPECT_TRUE(p.untenrechts);
        EXPECT_EQ(p.besitzer, ansicht);
        EXPECT_EQ(p.schliessfeld, f.schliessfeld);
        EXPECT_EQ(p.breite, f.c * 26 + 5 + 10);
        EXPECT_EQ(p.hoehe, 18 + f.zeilen * 26 + 3 + 10);
        const auto ids = tabellenknoepfe(knopf::ebenerunter + 1 - f.ohne);
        EXPECT_EQ(knopfnummern(), ids);
        std::vector<int> erste;
        std::copy_if(ids.begin(), ids.end(), std::back_inserter(erste), [](int id) { return id <= knopf::ebenerunter; });
        EXPECT_EQ(erste, folge(101, knopf::ebenerunter - f.ohne));
        // Row by row from the top left.
        for (std::size_t i = 0; i < p.knoepfe.size(); ++i) {
            const auto& k = p.knoepfe[i];
            ASSERT_EQ(k.x, static_cast<int>(i) % f.c * 26) << k.nummer;
            ASSERT_EQ(k.y, static_cast<int>(i) / f.c * 26) << k.nummer;
            ASSERT_EQ(k.breite, 26);
        }
        EXPECT_EQ(p.knoepfe.front().tooltip, "Objekte markieren");
        const auto fuell = std::find_if(p.knoepfe.begin(), p.knoepfe.end(),
                                        [](const auto& k) { return k.nummer == knopf::fuellpolygon; });
        ASSERT_NE(fuell, p.knoepfe.end());
        EXPECT_EQ(fuell->tooltip, "Polygon (gefüllt, ...)");
        d->hide();
        EXPECT_EQ(oberflaeche.ikonenleisten.size(), 0u) << "hide closes the window";
    }
}

// A missing picture leaves its button out; the others close up.
TEST_F(werkzeugfenster, fehlendesbildlaesstdenknopfaus) {
    cadversion() = 1;
    ucollec.statusbarfeld = 0;
    for (const auto& n : {"MIKONMOVE", "MIKONDELE", "MIKONCUT", "MIKONLINE"}) {
        oberflaeche.bildnamen.insert(n);
    }
    d->show(0);
    EXPECT_EQ(knopfnummern(), (std::vector<int>{101, 103, 104, 110}));
    const auto& k = leiste().plan.knoepfe;
    EXPECT_EQ(k[3].x, 0);
    EXPECT_EQ(k[3].y, 26);
}

// A click on a button runs its command on the drawing; the tool group,
// the pen group and the toggles are drawn pressed and redrawn when they change.
TEST_F(werkzeugfenster, knopfklickwaehltwerkzeug) {
    d->show(0);
    EXPECT_TRUE(oberflaeche.gedrueckt(fenster(), 110));
    EXPECT_TRUE(oberflaeche.gedrueckt(fenster(), 134));
    EXPECT_FALSE(oberflaeche.gedrueckt(fenster(), 126));
    const struct {
        int knopf;
        DWLtartcad art;
        int werkzeug, stift;
        std::vector<int> neu;                  // buttons drawn again
    } faelle[] = {
        {118, DWLkreis_, 118, 134, {110, 118}},
        {101, DWLbewegen_, 101, 134, {118, 101}},
        {135, DWLbewegen_, 101, 135, {134, 135}},
        {135, DWLbewegen_, 101, 135, {}},      // the pressed pen again: nothing redrawn
        {116, DWLTrimmen_, 116, 135, {101, 116}},
        {115, DWLKnacken_, 115, 135, {116, 115}},
        {114, DWLpolyline_, 114, 135, {115, 114}},
        {103, DWLpolyline_, 114, 135, {}},     // not a tool: the tool stays
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.knopf);
        oberflaeche.knoepfeneu.clear();
        system.piepser = 0;
        ASSERT_TRUE(oberflaeche.klicken(fenster(), f.knopf));
        EXPECT_TRUE(oberflaeche.knopfnachrichten.empty()) << "the drawing handles its clicks";
        EXPECT_EQ(d->getartcad(), f.art);
        EXPECT_EQ(d->werkzeug().werkzeugknopf(), f.werkzeug);
        EXPECT_EQ(d->werkzeug().stiftknopf(), f.stift);
        for (const int id : {101, 110, 114, 115, 116, 118, 134, 135, 136}) {
            EXPECT_EQ(oberflaeche.gedrueckt(fenster(), id), id == f.werkzeug || id == f.stift) << id;
        }
        std::vector<int> neu;
        for (const auto& [l, k] : oberflaeche.knoepfeneu) {
            neu.push_back(k);
        }
        std::sort(neu.begin(), neu.end());
        auto soll = f.neu;
        std::sort(soll.begin(), soll.end());
        EXPECT_EQ(neu, soll);
    }
    // The toggles flip their state and their picture.
    for (const int id : {126, 140}) {
        SCOPED_TRACE(id);
        const bool vorher = oberflaeche.gedrueckt(fenster(), id);
        oberflaeche.knoepfeneu.clear();
        ASSERT_TRUE(oberflaeche.klicken(fenster(), id));
        EXPECT_NE(oberflaeche.gedrueckt(fenster(), id), vorher);
        EXPECT_TRUE(neugezeichnet(id));
    }
    EXPECT_TRUE(d->werkzeug().einfangen());
    EXPECT_EQ(d->werkzeug().ohneshifttaste(), 5);
}

// Delete, undo and redo through their buttons; the undo and redo buttons
// and those that need a selection show their greyed pictures while they
// have nothing to do.
TEST_F(werkzeugfenster, graueknoepfefolgenderzeichnung) {
    const int a = linie();
    d->show(0);
    const auto bild = [&](int id) { return oberflaeche.knopfbild(fenster(), id); };
    const auto& w = d->werkzeugfenster();
    const auto grau = [&](int j) { return bild(100 + j) == w.graubilder[static_cast<std::size_t>(j)]; };
    for (const int j : {4, 5, 6, 8, 9, 30, 38}) {
        ASSERT_NE(w.graubilder[static_cast<std::size_t>(j)], 0u) << j;
        EXPECT_TRUE(grau(j)) << j;
    }
    EXPECT_EQ(bild(103), w.bilder[3]);

    ASSERT_TRUE(oberflaeche.klicken(fenster(), 101));
    tzeichnungsprobe::objekte(*d).get(a).janein = 1;
    d->setes_ist_was_selektiert(true);
    for (const int j : {4, 5, 30, 38}) {
        EXPECT_FALSE(grau(j)) << j;
        EXPECT_TRUE(neugezeichnet(100 + j)) << j;
    }
    EXPECT_TRUE(grau(6)) << "the clipboard holds no drawing objects";

    oberflaeche.knoepfeneu.clear();
    ASSERT_TRUE(oberflaeche.klicken(fenster(), 103));
    EXPECT_TRUE(d->objekte().get(a).geloescht);
    EXPECT_FALSE(grau(8));
    EXPECT_TRUE(grau(9));
    EXPECT_TRUE(neugezeichnet(108));
    EXPECT_TRUE(grau(4)) << "nothing selected after the delete";

    oberflaeche.knoepfeneu.clear();
    ASSERT_TRUE(oberflaeche.klicken(fenster(), 108));
    EXPECT_FALSE(d->objekte().get(a).geloescht);
    EXPECT_TRUE(grau(8));
    EXPECT_FALSE(grau(9));
    EXPECT_TRUE(neugezeichnet(108));
    EXPECT_TRUE(neugezeichnet(109));

    ASSERT_TRUE(oberflaeche.klicken(fenster(), 109));
    EXPECT_TRUE(d->objekte().get(a).geloescht);
}

// While a dialog is up a click only beeps; the settings and information
// buttons and a double click on the background open their dialogs.
TEST_F(werkzeugfenster, gesperrteundfehlendebefehlepiepen) {
    d->show(0);
    geraetezustand.dialoglaeuft = true;
    ASSERT_TRUE(oberflaeche.klicken(fenster(), 118));
    geraetezustand.dialoglaeuft = false;
    EXPECT_EQ(system.piepser, 1);
    EXPECT_EQ(d->getartcad(), DWLsololinie_);
    for (const int id : {139, 141}) {
        system.piepser = 0;
        dialoge.laeufe.clear();
        dialoge.antworten.push_back(tdialogantwort().klick(2));
        ASSERT_TRUE(oberflaeche.klicken(fenster(), id));
        EXPECT_EQ(system.piepser, 0) << id;
        EXPECT_EQ(dialoge.laeufe.size(), 1u) << id;
    }
    system.piepser = 0;
    dialoge.laeufe.clear();
    dialoge.antworten.push_back(tdialogantwort().klick(2));
    leiste().empfaenger->doppelklick();
    EXPECT_EQ(system.piepser, 0);
    ASSERT_EQ(dialoge.laeufe.size(), 1u);
    EXPECT_EQ(dialoge.laeufe[0].titel, "Einstellungen");
    EXPECT_FALSE(oberflaeche.klicken(fenster(), 101 + hoechsteknopfnummer()));
    EXPECT_FALSE(oberflaeche.klicken(fenster(), 100));
}

// The user closes the window: the drawing is inactive, nothing selected,
// no tool, status parts 1 and the layer part empty; the program is told.
// The drawing stays the current one. hide closes the window without that.
TEST_F(werkzeugfenster, schliessenmachtinaktiv) {
    cadversion() = 3;
    ucollec.statusbarfeld = 4;
    const int a = linie();
    d->show(0);
    tzeichnungsprobe::objekte(*d).get(a).janein = 1;
    d->setes_ist_was_selektiert(true);
    spion.status.clear();
    const tfensterid f = fenster();
    oberflaeche.fensterzerstoeren(f);
    EXPECT_FALSE(d->aktiv());
    EXPECT_FALSE(d->etwasselektiert());
    EXPECT_EQ(d->getartcad(), DWLnichts_);
    EXPECT_EQ(fenster(), tfensterid{});
    EXPECT_EQ(spion.geschlossen, 1);
    EXPECT_EQ(aktuellezeichnung, d.get());
    EXPECT_NE(std::find(spion.status.begin(), spion.status.end(), std::pair<int, std::string>{1, ""}),
              spion.status.end());
    EXPECT_NE(std::find(spion.status.begin(), spion.status.end(), std::pair<int, std::string>{4, ""}),
              spion.status.end());

    d->show(0);
    EXPECT_TRUE(d->aktiv());
    EXPECT_NE(fenster(), f);
    d->hide();
    EXPECT_EQ(oberflaeche.lebend.count(static_cast<std::uintptr_t>(f)), 0u);
    EXPECT_TRUE(oberflaeche.ikonenleisten.empty());
    EXPECT_EQ(spion.geschlossen, 1) << "hide is no closing by the user";
}

// A second show makes the window anew, one window only; the drawing that
// goes closes its window and gives its pictures back.
TEST_F(werkzeugfenster, einfensterundbilderzurueck) {
    d->show(0);
    d->show(0);
    EXPECT_EQ(oberflaeche.ikonenleisten.size(), 1u);
    {
        tdrwlet zweite("Zweite", ansicht, 3);
        zweite.show(0);
        EXPECT_FALSE(d->aktiv());
        EXPECT_EQ(oberflaeche.ikonenleisten.size(), 1u);
        EXPECT_EQ(oberflaeche.ikonenleisten.begin()->second.plan.klasse, "DRWLETCLASSZweite");
    }
    EXPECT_TRUE(oberflaeche.ikonenleisten.empty());
    d->show(0);
    const std::size_t bilder = oberflaeche.bilder.size();
    const auto graue = std::count_if(std::begin(werkzeugknopftabelle), std::end(werkzeugknopftabelle),
                                     [](const rwerkzeugknopf& k) { return k.graubild != nullptr; });
    EXPECT_EQ(bilder, static_cast<std::size_t>(tdrwlet::maxknoepfe + graue))
        << "the pictures of the second drawing are given back";
    d.reset();
    EXPECT_TRUE(oberflaeche.bilder.empty());
    EXPECT_TRUE(oberflaeche.ikonenleisten.empty());
    EXPECT_TRUE(oberflaeche.lebend.empty());
}

// Every button of the buttons' table has a picture of its own; a greyed
// one differs from its normal one and holds greys only.
TEST(werkzeugbilder, jedesbildeigenundgrauesgrau) {
    std::set<std::vector<std::uint32_t>> bilder;
    for (const auto& k : werkzeugknopftabelle) {
        SCOPED_TRACE(k.bild);
        std::vector<std::uint32_t> p;
        ASSERT_TRUE(ikonenpixel(k.bild, p));
        ASSERT_EQ(p.size(), static_cast<std::size_t>(ikonenbildgroesse * ikonenbildgroesse));
        EXPECT_TRUE(bilder.insert(p).second) << "the same picture as another button's";
        if (k.graubild == nullptr) {
            continue;
        }
        std::vector<std::uint32_t> grau;
        ASSERT_TRUE(ikonenpixel(k.graubild, grau));
        EXPECT_NE(p, grau);
        for (const auto px : grau) {
            ASSERT_TRUE(px == 0xC0C0C0 || px == 0xFFFFFF || px == 0x808080) << std::hex << px;
        }
    }
    EXPECT_EQ(bilder.size(), static_cast<std::size_t>(tdrwlet::maxknoepfe));
}

}  // namespace

}  // namespace werkzeugfenster_test
