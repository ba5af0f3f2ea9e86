/*
 * Drives the routing of keys, mouse events and private messages through fixed states of the shared
 * program data and checks who is asked, in which order, and which commands go out. Recording
 * objects log each offer as "name:event" in protokoll, while sent commands collect in gesendet.
 * The objects decline by default, so a test sees the complete chain; naming an event in an
 * object's nimmt makes it accept and cuts the chain there. Both logs and the global state persist
 * between calls within a test, so the tests clear the logs and set the state before the step they
 * check.
 */
#include "shell/routing.h"

#include "shell/maler.h"
#include "tests/shell/shell_hilfe.h"

namespace routing_test {

namespace {

using routingtest = tshelltest;

// One key press: the data state to set up, the key, and what must come out of it. An empty befehle
// means that no command may be sent, not that the commands are left unchecked.
struct rtastenfall {
    const char* name;
    bool keinedaten, stroemung;
    std::int32_t systemart;
    int taste;
    bool strg;
    std::vector<int> befehle;
    bool angeboten;                            // offered to the polyline picker and the drawings
};

// Sending a command and offering the key are independent: Strg+S with data sends 102 and is still
// offered to the objects, while F1 sends nothing and is not offered. The state picks the command:
// F3 gives 502 for flow and 402 otherwise, and F6 gives 701 for kind 5 but nothing for kind 1.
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
        projektaendern().keinedaten = f.keinedaten;
        // Raised again for each row because a key pressed with data loaded clears it. Without
        // this, a row expecting false would pass on what the row before left behind.
        programmzustand.daumenkinolaeuft = true;
        ergebnisdaten.stroemungsdaten = f.stroemung;
        ergebnisdaten.systemart = f.systemart;
        tastegedrueckt(f.taste, f.strg);
        EXPECT_EQ(gesendet, f.befehle);
        // The vectors are compared element by element, so this also fixes the order in which the
        // objects are asked.
        const std::vector<std::string> angeboten = {"wassermengenschnitt:taste", "hauptzeichnung:taste",
                                                    "schnittzeichnung:taste", "zeitzeichnung:taste",
                                                    "kopfzeichnung:taste"};
        // Only the key offers are kept, since a key can log other events too: F11 logs
        // "verschieber:info", which is not an offer.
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
    // Runs on the state left by the last row: data loaded, flow, kind 1.
    tastegedrueckt(taste::f11, false);
    EXPECT_EQ(protokoll, std::vector<std::string>{"verschieber:info"});
}

TEST_F(routingtest, ersterabnehmerbeendet) {
    protokollobjekte();
    projektaendern().keinedaten = false;
    // The second object in the chain accepts. The one before it has already been asked, and the
    // three after it must not appear in the log.
    objekt(blattobjekte.hauptzeichnung).nimmt = {"taste"};
    tastegedrueckt('A', false);
    EXPECT_EQ(protokoll, (std::vector<std::string>{"wassermengenschnitt:taste", "hauptzeichnung:taste"}));
}

// With no taker, each row shows the complete chain for one mouse event. The order belongs to the
// event: on linksab the ausschnitt comes before the verschieber, on linksauf after it, and
// rechtsauf reaches only the four drawings.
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
        projektaendern().keinedaten = true;
        protokoll.clear();
        mausnachricht(f.art, 10, 20);
        EXPECT_TRUE(protokoll.empty());
        projektaendern().keinedaten = false;
        mausnachricht(f.art, 10, 20);
        // Must stop the test on a mismatch, because the loop below indexes f.reihe by the length
        // of the log.
        ASSERT_EQ(protokoll.size(), f.reihe.size());
        for (std::size_t i = 0; i < protokoll.size(); ++i) {
            // Compares only the part before the colon, so "lupe:linksauf" counts as "lupe".
            EXPECT_EQ(protokoll[i].substr(0, protokoll[i].find(':')), f.reihe[i]);
        }
    }
}

TEST_F(routingtest, doppelklicknachzeichnungsebenen) {
    protokollobjekte();
    projektaendern().keinedaten = false;
    // Captures by reference and reads the log at the time of the call, so the same lambda serves
    // again after the log is cleared.
    auto namen = [&] {
        std::vector<std::string> n;
        for (const auto& p : protokoll) {
            n.push_back(p.substr(0, p.find(':')));
        }
        return n;
    };
    // Plan: the plan drawing, the title block, then the eight legends.
    ergebnisdaten.darstellungsmodus = tdarstellung::netz;
    mausnachricht(tmausart::linksdoppel, 1, 1);
    EXPECT_EQ(namen(), (std::vector<std::string>{"hauptzeichnung", "kopfzeichnung", "legende1", "legende2",
                                                 "legende3", "legende4", "legende5", "legende6", "legende7",
                                                 "legende8"}));
    // The hydrograph diagram hides the plan's drawing.
    protokoll.clear();
    ergebnisdaten.darstellungsmodus = tdarstellung::ganglinien;
    // The title block accepts here, so the list must end with it and none of the eight legends may
    // follow.
    objekt(blattobjekte.kopfzeichnung).nimmt = {"linksdoppel"};
    mausnachricht(tmausart::linksdoppel, 1, 1);
    EXPECT_EQ(namen(), (std::vector<std::string>{"zeitzeichnung", "kopfzeichnung"}));
}

// The lupe heads the linksauf chain, so when it accepts, the other six objects stay unasked.
TEST_F(routingtest, linksaufvonlupegenommen) {
    protokollobjekte();
    projektaendern().keinedaten = false;
    objekt(blattobjekte.lupe).nimmt = {"linksauf"};
    mausnachricht(tmausart::linksauf, 1, 1);
    EXPECT_EQ(protokoll, std::vector<std::string>{"lupe:linksauf"});
}

// In each row exactly one of the four predicates holds, so a mode belongs to one kind of drawing.
TEST_F(routingtest, zeichnungspraedikate) {
    const struct {
        tdarstellung modus;
        bool drei, haupt, schnitt, zeit;
    } faelle[] = {
        {tdarstellung::netz, false, true, false, false},
        {tdarstellung::dreieck3d, true, false, false, false},
        {tdarstellung::raster3d, true, false, false, false},
        {tdarstellung::ganglinien, false, false, false, true},
        {tdarstellung::schnitt, false, false, true, false},
        {tdarstellung::schnittallezeiten, false, false, true, false},
        {tdarstellung::isolinien, false, true, false, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(static_cast<int>(darstellungsbyte(f.modus)));
        ergebnisdaten.darstellungsmodus = f.modus;
        EXPECT_EQ(ist3dansicht(), f.drei);
        EXPECT_EQ(hauptzeichnungaktiv(), f.haupt);
        EXPECT_EQ(schnittzeichnungaktiv(), f.schnitt);
        EXPECT_EQ(zeitzeichnungaktiv(), f.zeit);
    }
}

// Each private message in each state of the data: the command it sends,
// the beep, the time step or the soil colours; nothing before data are loaded.
TEST_F(routingtest, privatnachrichtjezustand) {
    using enum tprivatart;
    // An effect holds its kind, a number (the command to send or the message for the 3D view) and
    // a flag. The next test shows the flag at work: 0x80A, without it, leaves the flip-book
    // running, and 0x80D, with it, stops it.
    const struct {
        unsigned nachricht;
        rprivatwirkung waerme, stationaer, instationaer;
    } faelle[] = {
        {0x801, {dreid, 0x801}, {dreid, 0x801}, {dreid, 0x801}},
        {0x808, {dreid, 0x808}, {dreid, 0x808}, {dreid, 0x808}},
        {0x809, {dreid, 0x809}, {dreid, 0x809}, {dreid, 0x809}},
        {0x80A, {befehl, 603}, {piepen}, {befehl, 703}},
        {0x80B, {vorherigerschritt, 0, true}, {vorherigerschritt, 0, true}, {vorherigerschritt, 0, true}},
        {0x80C, {naechsterschritt, 0, true}, {naechsterschritt, 0, true}, {naechsterschritt, 0, true}},
        {0x80D, {befehl, 304, true}, {piepen, 0, true}, {befehl, 406, true}},
        {0x80E, {befehl, 303, true}, {piepen, 0, true}, {befehl, 405, true}},
        {0x80F, {bodenfarben}, {bodenfarben}, {bodenfarben}},
        {0x810, {befehl, 309}, {befehl, 411}, {befehl, 411}},
        {0x811, {befehl, 310}, {befehl, 412}, {befehl, 412}},
        {0x812, {daumenkino, 0, true}, {daumenkino, 0, true}, {daumenkino, 0, true}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.nachricht);
        // Kind 5 is passed on purpose: without flow data it must not count as transient flow, so
        // 0x80A still gives 603 and not 703.
        EXPECT_EQ(privatwirkung(f.nachricht, false, false, 5), f.waerme);
        EXPECT_EQ(privatwirkung(f.nachricht, false, true, 3), f.stationaer);   // kinds up to 3 are stationary
        // Kinds 3 and 4 are the two sides of the boundary: 0x80A changes from a beep to command
        // 703 between them.
        EXPECT_EQ(privatwirkung(f.nachricht, false, true, 4), f.instationaer);
        // A value-initialised effect stands for doing nothing.
        EXPECT_EQ(privatwirkung(f.nachricht, true, true, 5), rprivatwirkung{});
        EXPECT_EQ(privatwirkung(f.nachricht, true, false, 1), rprivatwirkung{});
    }
}

// The view carries the messages out: commands sent to itself, the beep, the
// soil colours with a repaint, the time steps of the loaded file.
TEST_F(routingtest, privatnachrichtfuehrtaus) {
    geraetezustand.ansichtfenster = tfensterid{7};
    projektaendern().keinedaten = false;
    ergebnisdaten.stroemungsdaten = true;
    ergebnisdaten.systemart = 5;
    programmzustand.daumenkinolaeuft = true;
    // Has to come before 0x80D, which clears the flag; afterwards it could no longer be seen that
    // 0x80A leaves it alone.
    privatnachricht(0x80A);
    EXPECT_TRUE(programmzustand.daumenkinolaeuft);
    privatnachricht(0x80D);
    EXPECT_FALSE(programmzustand.daumenkinolaeuft);
    EXPECT_EQ(gesendet, (std::vector<int>{703, 406}));
    // Now stationary, so 0x80A beeps instead of sending, and gesendet stays at its two entries.
    ergebnisdaten.systemart = 1;
    privatnachricht(0x80A);
    EXPECT_EQ(system->piepser, 1);
    EXPECT_EQ(gesendet.size(), 2u);

    // The message toggles: the first one sets both fields to 6, the second sets them back to 5.
    // The repaint must go to window 7, set at the start of the test.
    privatnachricht(0x80F);
    EXPECT_EQ(hauptplot->mitbodenfarbenhinterlegen, 6);
    EXPECT_EQ(plan.netzfarbig, 6);
    ASSERT_EQ(system->neuzeichnungen.size(), 1u);
    EXPECT_EQ(system->neuzeichnungen[0].fenster, tfensterid{7});
    privatnachricht(0x80F);
    EXPECT_EQ(hauptplot->mitbodenfarbenhinterlegen, 5);
    EXPECT_EQ(plan.netzfarbig, 5);

    rbeispielvorgabe v;
    v.systemart = 5;
    v.zeitschritte = 3;
    ASSERT_TRUE(laden(beispiel("zeiten.kvr", v)));
    const double anfang = ergebnisdaten.aktuellezeit;
    privatnachricht(0x80C);
    EXPECT_EQ(ergebnisdaten.aktuellezeit, anfang + v.zeitabstand);
    // Two steps forward and one back end one step after the start, at anfang + zeitabstand.
    privatnachricht(0x80C);
    privatnachricht(0x80B);
    EXPECT_EQ(ergebnisdaten.aktuellezeit, anfang + v.zeitabstand);

    // Before data are loaded the messages do nothing.
    projektaendern().keinedaten = true;
    gesendet.clear();
    // Remembered rather than expected to be zero, because the stationary case above has already
    // beeped.
    const int piepser = system->piepser;
    // Runs through all 18 numbers, including 0x802 to 0x807, which the table of effects does not
    // list.
    for (unsigned m = 0x801; m <= 0x812; ++m) {
        privatnachricht(m);
    }
    EXPECT_TRUE(gesendet.empty());
    EXPECT_EQ(system->piepser, piepser);
    // 0x80F lies in the range just sent; had it taken effect, this would be 6 again.
    EXPECT_EQ(hauptplot->mitbodenfarbenhinterlegen, 5);
}

TEST_F(routingtest, mausradvordatennichts) {
    projektaendern().keinedaten = true;
    programmzustand.mausradmodus = 5;
    EXPECT_FALSE(mausrad(120, 10, 10, false));
}

}  // namespace

namespace {

// The menu must be built and set before menuefuermalen can be checked on its bar. The order of the
// modes matters as well: a picture that leaves entry 505 enabled follows each one that greys it,
// which shows that the entry is released again and does not stay grey.
TEST_F(routingtest, menuevormalen) {
    projektaendern().keinedaten = false;
    ergebnisdaten.systemart = 1;
    menuestroemung();
    menuesetzen({}, menueleiste);
    ASSERT_EQ(oberflaeche.leisten.size(), 1u);
    auto& leiste = oberflaeche.leisten[0];
    // "Drawlet-CAD zuerst zeichnen" is off in the 3D views and while
    // hydrograph points are picked, and back with the next other picture.
    constexpr struct {
        tdarstellung modus;
        bool grau;
    } faelle[] = {{tdarstellung::dreieck3d, true},
                  {tdarstellung::netz, false},
                  {tdarstellung::ganglinienpunkte, true},
                  {tdarstellung::ganglinienlage, false},
                  {tdarstellung::ganglinien, false}};
    for (const auto& f : faelle) {
        ergebnisdaten.darstellungsmodus = f.modus;
        menuefuermalen();
        EXPECT_EQ(leiste.grau[505], f.grau) << int{darstellungsbyte(f.modus)};
    }
    EXPECT_FALSE(leiste.haken[506]);
}

}  // namespace

}  // namespace routing_test
