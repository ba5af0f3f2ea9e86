#include "shell/routing.h"

#include "shell/maler.h"
#include "tests/shell/shell_hilfe.h"

namespace {

using routingtest = tshelltest;

struct rtastenfall {
    const char* name;
    bool keinedaten, stroemung;
    std::int32_t systemart;
    int taste;
    bool strg;
    std::vector<int> befehle;
    bool angeboten;                            // offered to the polyline picker and the drawings
};

TEST_F(routingtest, tastenjezustand) {
    const rtastenfall faelle[] = {
        {"start Strg+O", true, true, -1, 'O', true, {101}, false},
        {"start F6", true, true, -1, taste::f6, false, {}, false},
        {"start Strg+S", true, true, -1, 'S', true, {}, false},
        {"Strg+S", false, true, 5, 'S', true, {102}, true},
        {"Strg+P", false, true, 5, 'P', true, {199}, true},
        {"Strg+O", false, true, 5, 'O', true, {101}, true},
        {"Strg+Q Stroemung", false, true, 5, 'Q', true, {114}, true},
        {"Strg+W Waerme", false, false, 1, 'W', true, {112}, true},
        {"F3 Stroemung", false, true, 1, taste::f3, false, {502}, true},
        {"F3 Waerme", false, false, 1, taste::f3, false, {402}, true},
        {"F6 instationaer", false, true, 5, taste::f6, false, {701}, true},
        {"F6 stationaer", false, true, 1, taste::f6, false, {}, true},
        {"F7 Waerme", false, false, 1, taste::f7, false, {602}, true},
        {"F9 Stroemung", false, true, 1, taste::f9, false, {601}, true},
        {"F9 Waerme", false, false, 1, taste::f9, false, {501}, true},
        {"F1", false, true, 1, taste::f1, false, {}, false},
        {"F11", false, true, 1, taste::f11, false, {}, false},
        {"A", false, true, 1, 'A', false, {}, true},
        {"S ohne Strg", false, true, 1, 'S', false, {}, true},
    };
    protokollobjekte();
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        protokoll.clear();
        gesendet.clear();
        programmzustand.keinedaten = f.keinedaten;
        programmzustand.daumenkinolaeuft = true;
        ergebnisdaten.stroemungsdaten = f.stroemung;
        ergebnisdaten.systemart = f.systemart;
        tastegedrueckt(f.taste, f.strg);
        EXPECT_EQ(gesendet, f.befehle);
        const std::vector<std::string> angeboten = {"wassermengenschnitt:taste", "hauptzeichnung:taste",
                                                    "schnittzeichnung:taste", "zeitzeichnung:taste",
                                                    "kopfzeichnung:taste"};
        std::vector<std::string> tasten;
        for (const auto& p : protokoll) {
            if (p.ends_with(":taste")) {
                tasten.push_back(p);
            }
        }
        EXPECT_EQ(tasten, f.angeboten ? angeboten : std::vector<std::string>{});
        // Any key of the data state stops the flip-book.
        EXPECT_EQ(programmzustand.daumenkinolaeuft, f.keinedaten);
    }
    // F11 starts the legend mover.
    protokoll.clear();
    tastegedrueckt(taste::f11, false);
    EXPECT_EQ(protokoll, std::vector<std::string>{"verschieber:info"});
}

TEST_F(routingtest, ersterabnehmerbeendet) {
    protokollobjekte();
    programmzustand.keinedaten = false;
    objekt(blattobjekte.hauptzeichnung).nimmt = {"taste"};
    tastegedrueckt('A', false);
    EXPECT_EQ(protokoll, (std::vector<std::string>{"wassermengenschnitt:taste", "hauptzeichnung:taste"}));
}

TEST_F(routingtest, mausreihenfolge) {
    protokollobjekte();
    const struct {
        tmausart art;
        std::vector<std::string> reihe;
    } faelle[] = {
        {tmausart::bewegung,
         {"lupe", "ganglinienobjekt", "schnittobjekt", "hauptzeichnung", "schnittzeichnung", "zeitzeichnung",
          "kopfzeichnung", "verschieber", "ausschnitt", "wassermengenviereck", "punktwahl"}},
        {tmausart::linksab,
         {"lupe", "ausschnitt", "verschieber", "hauptzeichnung", "schnittzeichnung", "zeitzeichnung",
          "ganglinienobjekt", "schnittobjekt", "kopfzeichnung", "wassermengenviereck", "wassermengenschnitt",
          "punktwahl"}},
        {tmausart::linksauf,
         {"lupe", "verschieber", "ausschnitt", "hauptzeichnung", "schnittzeichnung", "zeitzeichnung",
          "kopfzeichnung"}},
        {tmausart::rechtsab,
         {"hauptzeichnung", "schnittzeichnung", "zeitzeichnung", "kopfzeichnung", "wassermengenviereck",
          "wassermengenschnitt", "ganglinienobjekt", "schnittobjekt", "punktwahl"}},
        {tmausart::rechtsauf, {"hauptzeichnung", "schnittzeichnung", "zeitzeichnung", "kopfzeichnung"}},
        {tmausart::rechtsdoppel, {"hauptzeichnung", "schnittzeichnung", "zeitzeichnung", "kopfzeichnung"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(static_cast<int>(f.art));
        // Before data are loaded nothing is offered.
        programmzustand.keinedaten = true;
        protokoll.clear();
        mausnachricht(f.art, 10, 20);
        EXPECT_TRUE(protokoll.empty());
        programmzustand.keinedaten = false;
        mausnachricht(f.art, 10, 20);
        ASSERT_EQ(protokoll.size(), f.reihe.size());
        for (std::size_t i = 0; i < protokoll.size(); ++i) {
            EXPECT_EQ(protokoll[i].substr(0, protokoll[i].find(':')), f.reihe[i]);
        }
    }
}

TEST_F(routingtest, doppelklicknachzeichnungsebenen) {
    protokollobjekte();
    programmzustand.keinedaten = false;
    auto namen = [&] {
        std::vector<std::string> n;
        for (const auto& p : protokoll) {
            n.push_back(p.substr(0, p.find(':')));
        }
        return n;
    };
    // Plan: the plan drawing, the title block, then the eight legends.
    ergebnisdaten.darstellungsmodus = 1;
    mausnachricht(tmausart::linksdoppel, 1, 1);
    EXPECT_EQ(namen(), (std::vector<std::string>{"hauptzeichnung", "kopfzeichnung", "legende1", "legende2",
                                                 "legende3", "legende4", "legende5", "legende6", "legende7",
                                                 "legende8"}));
    // The hydrograph diagram hides the plan's drawing.
    protokoll.clear();
    ergebnisdaten.darstellungsmodus = 12;
    objekt(blattobjekte.kopfzeichnung).nimmt = {"linksdoppel"};
    mausnachricht(tmausart::linksdoppel, 1, 1);
    EXPECT_EQ(namen(), (std::vector<std::string>{"zeitzeichnung", "kopfzeichnung"}));
}

TEST_F(routingtest, linksaufvonlupegenommen) {
    protokollobjekte();
    programmzustand.keinedaten = false;
    objekt(blattobjekte.lupe).nimmt = {"linksauf"};
    mausnachricht(tmausart::linksauf, 1, 1);
    EXPECT_EQ(protokoll, std::vector<std::string>{"lupe:linksauf"});
}

TEST_F(routingtest, zeichnungspraedikate) {
    const struct {
        int modus;
        bool drei, haupt, schnitt, zeit;
    } faelle[] = {
        {1, false, true, false, false},  {10, true, false, false, false}, {11, true, false, false, false},
        {12, false, false, false, true}, {15, false, false, true, false}, {16, false, false, true, false},
        {4, false, true, false, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.modus);
        ergebnisdaten.darstellungsmodus = static_cast<std::uint8_t>(f.modus);
        EXPECT_EQ(ist3dansicht(), f.drei);
        EXPECT_EQ(hauptzeichnungaktiv(), f.haupt);
        EXPECT_EQ(schnittzeichnungaktiv(), f.schnitt);
        EXPECT_EQ(zeitzeichnungaktiv(), f.zeit);
    }
}

TEST_F(routingtest, mausradvordatennichts) {
    programmzustand.keinedaten = true;
    programmzustand.mausradmodus = 5;
    EXPECT_FALSE(mausrad(120, 10, 10, false));
}

}  // namespace

namespace {

TEST_F(routingtest, menuevormalen) {
    programmzustand.keinedaten = false;
    ergebnisdaten.systemart = 1;
    menuestroemung();
    menuesetzen({}, menueleiste);
    ASSERT_EQ(oberflaeche.leisten.size(), 1u);
    auto& leiste = oberflaeche.leisten[0];
    ergebnisdaten.darstellungsmodus = 10;
    menuefuermalen();
    EXPECT_TRUE(leiste.grau[505]);
    ergebnisdaten.darstellungsmodus = 1;
    menuefuermalen();
    EXPECT_FALSE(leiste.grau[505]);
    EXPECT_FALSE(leiste.haken[506]);
}

}  // namespace
