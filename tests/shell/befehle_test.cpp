/*
 * Checks the shell's commands from the table that maps numbers to actions, through the menus built
 * beside it, to what running a number does to boxes, dialogs, drawing mode and fonts. Tests put a
 * state into shared globals such as ergebnisdaten, the project and uebersetzer, then build a menu
 * or load a sample file, often send a number through befehlausfuehren, and read back what the
 * headless services recorded. The order counts: the globals must be set before a menu is built or
 * a table read, and queued dialog answers must be in place before the command that uses them up.
 * The first tests compare table and menu in both directions and pin the numbers; later ones follow
 * single commands, the closing question, the window texts, the fonts and the help.
 */
#include "shell/befehle.h"

#include <algorithm>
#include <map>

#include "base/abbildung.h"
#include "base/dialogs/uebersetzer.h"
#include "base/programm.h"
#include "platform/headless/dialoge.h"
#include "platform/headless/shelloeffnen.h"
#include "results/differenz.h"
#include "results/einheitentexte.h"
#include "shell/info.h"
#include "shell/laden.h"
#include "shell/routing.h"
#include "shell/start.h"
#include "tests/graphics/blatt.h"
#include "tests/shell/plandialoge.h"
#include "tests/shell/shell_hilfe.h"

namespace befehle_test {

namespace {

using befehletest = tshelltest;

// Numbers that no menu item carries: Ctrl+P, the icons, and the language
// item without translation tables.
bool ohnemenue(tbefehlsstand stand, int n) {
    // The pointer is tested first because there may be no translator at all, as after
    // sprachtabellen(false).
    const bool tabellen = uebersetzer && !uebersetzer->gelesenetabellen.empty();
    switch (stand) {
    // At the start no number is exempt, so each row must have its menu item.
    case tbefehlsstand::ohnedaten: return false;
    // The limits differ by state: 9897 is exempt in the heat state but would count as a row
    // without an item here.
    case tbefehlsstand::stroemung: return n == 199 || n >= 9997 || (n == 806 && !tabellen);
    case tbefehlsstand::waerme: return n == 199 || n >= 9897 || (n == 706 && !tabellen);
    }
    // Each case returns, so only a value that no case names gets here; it gets no exemption.
    return false;
}

// The shipped translation tables read (German shown), or none.
void sprachtabellen(bool ja) {
    // Both globals are emptied first, so a call with false after one with true really leaves no
    // tables behind.
    tabellendateien.clear();
    uebersetzer.reset();
    if (ja) {
        const std::string o = laufzeitordner();
        // One folder serves as all three table folders.
        uebersetzer = std::make_unique<ttranslate>("KRUV", rtabellenordner{o, o, o});
        // A failing ASSERT leaves only this helper; the calling test runs on with the failure
        // recorded.
        ASSERT_FALSE(uebersetzer->gelesenetabellen.empty());
    }
}

// The menu as built, the recent files all there: each number once, in the
// hundreds of its popup; each item with one row, a separator with none;
// each row with its item.
void pruefen(tbefehlsstand stand) {
    // The menu must already have been built for the same state, since the table is computed here
    // from the current globals while menueleiste still holds what the last builder put there.
    const auto tabelle = befehlstabelle(stand, ergebnisdaten.systemart, mitwassergehalten());
    std::map<int, int> zeilen;
    // Rows are counted rather than stored, so a number that occurs twice shows up as 2 instead of
    // vanishing in the map.
    for (const auto& z : tabelle) {
        ++zeilen[z.nummer];
    }
    std::map<int, int> immenue;
    // Nine paths fill the nine numbers kept for recent files, 105 to 113 at the start, so that
    // those rows find their items too.
    const auto plan = menueplan(menueleiste, std::vector<std::string>(9, "C:\\a.kvr"));
    for (std::size_t p = 0; p < plan.size(); ++p) {
        for (const auto& e : plan[p].eintraege) {
            SCOPED_TRACE(e.nummer);
            // A number not seen yet starts at 0, so the first item gives 1 and a repeated one
            // gives 2 and fails.
            EXPECT_EQ(++immenue[e.nummer], 1) << "a number twice in the menu";
            // Whole-number division yields the hundreds: 214 / 100 is 2, which belongs to the
            // popup with index p = 1.
            EXPECT_EQ(static_cast<std::size_t>(e.nummer / 100), p + 1) << "outside its popup's hundreds";
            if (e.trenner) {
                // Looked up with count, because zeilen[...] would insert a 0 for the separator,
                // and the loop over the rows below would then report it as a faulty row.
                EXPECT_EQ(zeilen.count(e.nummer), 0u) << "a separator does nothing";
            } else {
                // A missing row reads as 0 and fails here; the lookup inserts it, so the loop
                // below reports it once more.
                EXPECT_EQ(zeilen[e.nummer], 1) << e.text;
            }
        }
    }
    for (const auto& [n, anzahl] : zeilen) {
        SCOPED_TRACE(n);
        EXPECT_EQ(anzahl, 1);
        // The reverse direction: a row that no item leads to is accepted only for the numbers
        // ohnemenue names.
        if (!ohnemenue(stand, n)) {
            EXPECT_EQ(immenue[n], 1) << "row without a menu item";
        }
    }
}

// Every state's menu, without translation tables and with them (the
// language item).
TEST_F(befehletest, jedermenuepunkthateineaktion) {
    for (bool tabellen : {false, true}) {
        SCOPED_TRACE(tabellen);
        sprachtabellen(tabellen);
        auto& d = ergebnisdaten;
        d.stroemungsdaten = true;
        startmenue();
        pruefen(tbefehlsstand::ohnedaten);
        d.kkn = 3;
        for (std::int32_t art = 0; art <= 7; ++art) {
            SCOPED_TRACE(art);
            // Set before menuestroemung, because the menu and the table that pruefen computes must
            // both see the same kind of system.
            d.systemart = art;
            menuestroemung();
            pruefen(tbefehlsstand::stroemung);
        }
        d.stroemungsdaten = false;
        // Both values are run because the table differs between them: 6 has one row more, 209.
        for (std::int32_t waerme : {5, 6}) {
            d.waermedaten = waerme;
            menuetransport();
            pruefen(tbefehlsstand::waerme);
        }
    }
    // The translator and its table files are globals, so the test ends by emptying them again.
    sprachtabellen(false);
}

// The command numbers are what the icon bars, stored files and keys send:
// each state's number -> action, pinned as the program has always had them
// (a menu item inserted before another must not move it).
TEST_F(befehletest, nummernbleibenfest) {
    using enum taktion;
    using tliste = std::map<int, taktion>;
    // Nine consecutive numbers share one action: from 105 they run to 113, from 116 to 124.
    const auto zuletztab = [](int n) {
        tliste t;
        for (int i = 0; i < 9; ++i) {
            t[n + i] = zuletzt;
        }
        return t;
    };
    // The first list is taken by value, so the base lists stay unchanged. insert keeps an entry
    // that is already there, so for a number in both lists the action from the first would stand.
    const auto mit = [](tliste a, const tliste& b) {
        a.insert(b.begin(), b.end());
        return a;
    };
    const tliste ohnedaten = mit(zuletztab(105), {{101, laden}, {103, beenden}, {201, hilfe}, {202, support}});
    // The rows common to all the flow kinds run below. Numbers whose meaning depends on the kind,
    // such as 214 or 417, are left out here and added from the next three lists.
    const tliste stroemung = mit(
        zuletztab(116),
        {{101, laden}, {102, speichern}, {103, speichernunter}, {104, systeminfo}, {106, exportieren},
         {108, differenzdatensatz}, {110, druckereinrichten}, {111, ausgabe}, {112, mehrfachdrucken}, {114, beenden},
         {199, direktdrucken}, {201, datensatzbeschreibung}, {202, netz}, {203, umriss}, {205, isolinien},
         {206, farbe}, {207, dreieck3d}, {208, raster3d}, {209, pfeile}, {210, isolinienpfeile}, {211, wassermengen},
         {212, wassermengenzeiten}, {301, stromlinienhilfe}, {302, startpunkte}, {303, kreisstartpunkte},
         {304, endpunkte}, {305, punktespeichern}, {306, punkteladen}, {307, stromlinienstrecke},
         {308, stromlinienzeit}, {401, einzelwerteflow}, {403, asciiraster}, {405, ganglinienpunkte},
         {406, gangliniendarstellen}, {407, ganglinienlage}, {408, knotenspeichern}, {409, knotenladen},
         {411, schnittdefinieren}, {412, schnittdarstellen}, {413, schnittfuehrung}, {414, schnittspeichern},
         {415, schnittladen}, {501, aktualisieren}, {502, lupe}, {503, stifte}, {504, schriftart},
         {505, zeichnungsinfo}, {506, zeichnungumschalten}, {507, kopfumschalten}, {508, symbolleiste},
         {509, leiste3d}, {511, allgemeinlegende}, {512, bodenlegende}, {513, schnittlegende}, {514, krfulegende},
         {515, nwfulegende}, {516, duvtlegende}, {517, ganglegende}, {518, fortschrittlegende},
         {519, objekteverschieben}, {521, einstellungenspeichern}, {522, einstellungenladen}, {601, koordinatenneu},
         {602, ausschnitt}, {603, handkoordinaten}, {605, blattformat}, {606, schriftgroessen}, {607, blattraender},
         {609, potentialbezeichnung}, {701, naechsterschritt}, {702, vorherigerschritt}, {703, bestimmterschritt},
         {705, daumenkinostarten}, {707, maximalwerte}, {708, zeitformat}, {709, monatsformat},
         {801, maximalgroessen}, {802, homepage}, {803, support}, {804, wasistneuzeigen}, {805, hilfe},
         {806, sprache}, {9997, lupeklein}, {9998, lupegross}, {9999, bereichkopie}});
    // One number can mean different things by kind: 417 is the difference here but
    // sickerlinienaktion in the vertical list, where the difference moves to 418.
    const tliste horizontal = {{214, volumen},     {215, gespannt},     {216, maechtigkeit}, {217, flurabstand},
                               {219, schichtgrenze}, {220, schichtdicke}, {417, differenz}};
    const tliste vertikal = {{417, sickerlinienaktion}, {418, differenz}};
    // Reuses 214 and 215, which the horizontal list gives to volumen and gespannt; the two lists
    // are not combined for any kind below.
    const tliste gehalte = {{214, wassergehalte}, {215, wassergehaltefarbig}};
    // The heat state numbers the same actions differently, for instance ausgabe is 109 here and
    // 111 for flow, so a number has a meaning only together with its state.
    const tliste waerme = mit(
        zuletztab(114),
        {{101, laden}, {102, speichern}, {103, speichernunter}, {104, transportinfo}, {106, exportieren},
         {108, druckereinrichten}, {109, ausgabe}, {110, mehrfachdrucken}, {112, beenden}, {199, direktdrucken},
         {201, datensatzbeschreibung}, {202, netz}, {203, umriss}, {205, isolinien}, {206, farbe},
         {207, dreieck3d}, {208, raster3d}, {210, masseinhalt}, {301, einzelwertebestimmen},
         {303, ganglinienpunkte}, {304, gangliniendarstellen}, {305, ganglinienlage}, {306, knotenspeichern},
         {307, knotenladen}, {309, schnittdefinieren}, {310, schnittdarstellen}, {311, schnittfuehrung},
         {312, schnittspeichern}, {313, schnittladen}, {401, aktualisieren}, {402, lupe}, {403, stifte},
         {404, schriftart}, {405, zeichnungsinfo}, {406, zeichnungumschalten}, {407, kopfumschalten},
         {408, symbolleiste}, {409, leiste3d}, {411, allgemeinlegende}, {412, bodenlegende}, {413, schnittlegende},
         {414, ganglegende}, {415, fortschrittlegende}, {416, objekteverschieben}, {418, einstellungenspeichern},
         {419, einstellungenladen}, {501, koordinatenneu}, {502, ausschnitt}, {503, handkoordinaten},
         {505, blattformat}, {506, schriftgroessen}, {507, blattraender}, {601, naechsterschritt},
         {602, vorherigerschritt}, {603, bestimmterschritt}, {605, daumenkinostarten}, {607, maximalwerte},
         {608, zeitformat}, {701, maximalgroessen}, {702, homepage}, {703, support}, {704, wasistneuzeigen},
         {705, hilfe}, {706, sprache}, {9897, lupeklein}, {9898, lupegross}, {9899, bereichkopie}});
    // Turns the table into a map for comparison. emplace reports false when the number is already
    // there, so a duplicate row fails instead of being dropped unnoticed. Reads the globals at the
    // time of the call, so these must be set before it.
    const auto liste = [](tbefehlsstand stand) {
        tliste t;
        for (const auto& z : befehlstabelle(stand, ergebnisdaten.systemart, mitwassergehalten())) {
            EXPECT_TRUE(t.emplace(z.nummer, z.aktion).second) << z.nummer << " twice";
        }
        return t;
    };
    for (bool tabellen : {false, true}) {
        SCOPED_TRACE(tabellen);
        sprachtabellen(tabellen);
        auto& d = ergebnisdaten;
        d.stroemungsdaten = true;
        startmenue();
        EXPECT_EQ(liste(tbefehlsstand::ohnedaten), ohnedaten);
        for (std::int32_t art = 0; art <= 7; ++art) {
            SCOPED_TRACE(art);
            d.systemart = art;
            menuestroemung();
            // Kinds 0, 1, 4 and 5 are the horizontal ones, the other four vertical. Kind 6, for
            // example, gets the common rows, then 417 and 418 from the vertical list, then 214 and
            // 215 for the water contents.
            const bool h = art == 0 || art == 1 || art == 4 || art == 5;
            EXPECT_EQ(liste(tbefehlsstand::stroemung),
                      mit(mit(stroemung, h ? horizontal : vertikal), art == 6 || art == 7 ? gehalte : tliste{}));
        }
        d.stroemungsdaten = false;
        d.waermedaten = 5;
        menuetransport();
        EXPECT_EQ(liste(tbefehlsstand::waerme), waerme);
        d.waermedaten = 6;
        menuetransport();
        // The same list as for 5 with one row added; no other number moves.
        EXPECT_EQ(liste(tbefehlsstand::waerme), mit(waerme, {{209, negativekonzentrationen}}));
    }
    sprachtabellen(false);
}

// The drawing's note on its per-layer order (505 of the flow menu) has a
// caption, as every information box of the program.
TEST_F(befehletest, zeichnungsinfohateineueberschrift) {
    ASSERT_TRUE(laden(beispiel("s.kvr", {})));
    // Drops whatever loading may have recorded, so that the count below belongs to command 505
    // alone.
    system->meldungen.clear();
    befehlausfuehren(505);
    ASSERT_EQ(system->meldungen.size(), 1u);
    // rfind with position 0 can match only at the very start, so this tests a prefix: the caption
    // stands before the first bar.
    EXPECT_EQ(system->meldungen[0].rfind("Info|", 0), 0u) << system->meldungen[0];
}

// Pins the number of popups for each state, 2 at the start, 8 for flow and 7 for heat, and which
// items are greyed depending on the kind of system.
TEST_F(befehletest, menuesderzustaende) {
    startmenue();
    auto plan = menueplan(menueleiste, {});
    ASSERT_EQ(plan.size(), 2u);
    // The blanks around the title belong to the start menu; the flow menu has the same popup
    // without them.
    EXPECT_EQ(plan[0].titel, " &Datei ");
    auto& d = ergebnisdaten;
    d.systemart = 1;
    menuestroemung();
    plan = menueplan(menueleiste, {});
    ASSERT_EQ(plan.size(), 8u);
    EXPECT_EQ(plan[0].titel, "&Datei");
    // Stationary: hydrograph items greyed.
    EXPECT_FALSE(menueleiste.popups[4]->able[5]);
    // The two indexes read like the command number: popup 7, item 1 is 701, the next time step,
    // which a stationary system has no use for.
    EXPECT_FALSE(menueleiste.popups[7]->able[1]);
    d.systemart = 5;
    menuestroemung();
    EXPECT_TRUE(menueleiste.popups[4]->able[5]);
    EXPECT_TRUE(menueleiste.popups[7]->able[1]);
    // Kind 5 enables the time items, yet item 514 of the flow menu stays greyed.
    EXPECT_FALSE(menueleiste.popups[5]->able[14]);
    d.stroemungsdaten = false;
    menuetransport();
    EXPECT_EQ(menueplan(menueleiste, {}).size(), 7u);
}

// Numbers without a row, such as 107, 213 or 9996, must cause no beep, no box and no change of
// drawing mode. 506 and 507 do have rows, but they too must leave the mode as it is.
TEST_F(befehletest, unbekanntestutnichts) {
    projektaendern().keinedaten = false;
    auto& d = ergebnisdaten;
    d.systemart = 1;
    projektaendern().ergebnisdateiname = (ordner / "fehlt.kvr").string();
    // The file does not exist, but the stored age is what dateialter returns for that very name,
    // so the two agree and the check for a changed file does not step in with its own box.
    projektaendern().ladedateialter = dateialter(projektaendern().ergebnisdateiname);
    const struct {
        int n;
        int piepser;
    } faelle[] = {{506, 0}, {1107 - 1000, 0}, {213, 0}, {218, 0}, {410, 0}, {9996, 0}, {507, 0}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.n);
        system->piepser = 0;
        // A known mode is set before each number, so that a command that switches it is noticed in
        // its own case.
        d.darstellungsmodus = tdarstellung::isolinien;
        befehlausfuehren(f.n);
        EXPECT_EQ(system->piepser, f.piepser);
        EXPECT_EQ(d.darstellungsmodus, tdarstellung::isolinien);
        EXPECT_TRUE(boxen.gezeigt.empty());
    }
}

// When the stored file age no longer matches the disk, command 203 shows a message to reload
// instead of drawing, and a running daumenkino stops. Commands of the file popup still work.
TEST_F(befehletest, geaendertedateisperrtbefehleueber200) {
    projektaendern().keinedaten = false;
    auto& d = ergebnisdaten;
    d.systemart = 1;
    projektaendern().ergebnisdateiname = beispiel("a.kvr", {});
    // One less than the real age makes the file count as changed without touching it on disk.
    projektaendern().ladedateialter = dateialter(projektaendern().ergebnisdateiname) - 1;
    // Switched on so that the check below can show that the refused command ends it.
    programmzustand.daumenkinolaeuft = true;
    befehlausfuehren(203);
    ASSERT_EQ(boxen.gezeigt.size(), 1u);
    EXPECT_NE(boxen.gezeigt[0].find("wurde zwischenzeitlich geändert !|Datei muß neu geladen werden !|"),
              std::string::npos);
    EXPECT_NE(d.darstellungsmodus, tdarstellung::umriss);
    EXPECT_FALSE(programmzustand.daumenkinolaeuft);
    // The file popup is exempt.
    boxen = {};
    // The age still differs here; the single box being the information one proves that no reload
    // message came with it.
    befehlausfuehren(104);
    ASSERT_EQ(boxen.gezeigt.size(), 1u);
    EXPECT_EQ(boxen.gezeigt[0].substr(0, 5), "Info|");
    // Once the ages agree again, the same 203 that was refused above goes through.
    projektaendern().ladedateialter = dateialter(projektaendern().ergebnisdateiname);
    befehlausfuehren(203);
    EXPECT_EQ(d.darstellungsmodus, tdarstellung::umriss);
}

TEST_F(befehletest, infoboxundtitel) {
    auto& d = ergebnisdaten;
    // As long as keinedaten holds, the title is the program's name; at the end of this test, with
    // data, it is the file name without its folder.
    EXPECT_EQ(fenstertitel(), "QOR-KRUV");
    d.systemart = 1;
    d.kel = 12;
    d.kkn = 9;
    EXPECT_EQ(systeminfotext(), "Horizontal ebenes System|mit 12 Dreieckselementen und 9 Knoten |Stationäres System|");
    d.systemart = 7;
    const std::string s = systeminfotext();
    // The bars end the lines: the stationary kind above has three, this one four, because a line
    // with the number of times is added.
    EXPECT_EQ(std::count(s.begin(), s.end(), '|'), 4);
    EXPECT_NE(s.find("|0 Zeiten vorhanden|"), std::string::npos);
    projektaendern().keinedaten = false;
    projektaendern().ergebnisdateiname = "C:\\Daten\\Brunnen.kvr";
    EXPECT_EQ(fenstertitel(), "Brunnen.kvr");
}

// keinedaten, changed on disk, data saved, drawing saved, answer -> asked, may end.
TEST_F(befehletest, beendenfragen) {
    protokollobjekte();
    const struct {
        // Read together, the cases give the rule: with data loaded the question is asked, except
        // when the file has changed on disk and both data and drawing are saved. Without data the
        // program may end at once.
        bool keinedaten, geaendert, gesichert, zeichnung;
        // Answer 1 confirms the ending and 2 declines it; where no question is expected, the
        // answer stays unused, so ende is true even with a 2.
        int antwort;
        bool gefragt, ende;
    } faelle[] = {
        {true, false, false, false, 2, false, true},
        {false, false, true, true, 1, true, true},
        {false, false, true, true, 2, true, false},
        {false, false, false, true, 2, true, false},
        {false, true, true, true, 2, false, true},
        {false, true, false, true, 2, true, false},   // unsaved work is not dropped silently
        {false, true, true, false, 1, true, true},
    };
    projektaendern().ergebnisdateiname = beispiel("a.kvr", {});
    for (const auto& f : faelle) {
        // The pointer difference is the index of the case, 0 to 6, since the cases have no names.
        SCOPED_TRACE(&f - faelle);
        boxen = {};
        boxen.antworten = {f.antwort};
        projektaendern().keinedaten = f.keinedaten;
        projektaendern().datengesichert = f.gesichert;
        objekt(blattobjekte.schnittzeichnung).gespeichert = f.zeichnung;
        // One above the real age counts as changed, just as one below does in the test of the
        // refused commands.
        projektaendern().ladedateialter = dateialter(projektaendern().ergebnisdateiname) + (f.geaendert ? 1 : 0);
        EXPECT_EQ(beendenfragen(), f.ende);
        ASSERT_EQ(boxen.gezeigt.size(), f.gefragt ? 1u : 0u);
        if (f.gefragt) {
            const auto& b = boxen.gezeigt[0];
            EXPECT_EQ(b.substr(0, 12), "Bestätigen|");
            EXPECT_NE(b.find("Wollen Sie wirklich abbrechen ?|"), std::string::npos);
            // The searched text includes the caption, so this also fixes the order: the line on
            // unsaved data comes directly after it. The comparison wants the line exactly when the
            // data are not saved.
            EXPECT_EQ(b.find("Bestätigen|Daten noch nicht gesichert !|") != std::string::npos, !f.gesichert);
            EXPECT_EQ(b.find("Drawlet-CAD-Daten") != std::string::npos, !f.zeichnung);
        }
    }
}

}  // namespace

namespace {

// statuszeittext returns whether there is a time to show and writes to its argument only then, so
// a caller keeps the old text on false.
TEST_F(befehletest, statuszeit) {
    auto& d = ergebnisdaten;
    std::string t = "alt";
    EXPECT_FALSE(statuszeittext(t));
    projektaendern().keinedaten = false;
    d.systemart = 1;
    EXPECT_FALSE(statuszeittext(t));            // stationary flow: unchanged
    EXPECT_EQ(t, "alt");
    d.systemart = 5;
    d.aktuellezeit = 20;
    ASSERT_TRUE(statuszeittext(t));
    EXPECT_EQ(t, "t = " + zeitstr(20) + " [" + zeiteinheitstr() + "]");
    d.stroemungsdaten = false;
    ASSERT_TRUE(statuszeittext(t));
    // Heat results show the time without a unit, although the same time and systemart are still
    // set.
    EXPECT_EQ(t, "t = " + zeitstr(20));
}

}  // namespace

namespace {

// The difference data set as the user makes it: command 108, both names
// chosen through the dialog's file buttons, OK.
TEST_F(befehletest, differenzueberbefehl108) {
    theadlessdialoge dialoge;
    // Declared after dialoge and therefore destroyed before it, so the pointer handed over next
    // does not outlive its object.
    tdienste mitdialogen;
    mitdialogen.setze(&dialoge);
    // The first file gets the sample's default spacing, times 10, 20 and 30; the second is made
    // from the same settings with another field and a spacing of 20, giving 20, 40 and 60.
    rbeispielvorgabe v;
    v.systemart = 5;
    v.zeitschritte = 3;
    const std::string eins = beispiel("eins.kvr", v);
    v.feld = 2;
    v.zeitabstand = 20;
    const std::string zwei = beispiel("zwei.kvr", v);
    const std::string neu = (ordner / "neu.kvr").string();
    ASSERT_TRUE(laden(eins));
    projektaendern().keinedaten = false;
    // Starts with names that the choices in the dialog have to replace; the check on datei2 below
    // shows that this happened.
    differenznamen = {(ordner / "fehlt2.kvr").string(), "", (ordner / "Differenz.kvr").string(), ""};
    constexpr int datei2knopf = 107, neuknopf = 109, ok = 110;
    // Each click answers one run of the dialog: a file button ends the run, takes a name from
    // dateiantworten, and the dialog comes up again. Two file buttons and OK make three runs, and
    // the closing information box is the fourth.
    dialoge.antworten.push_back(tdialogantwort().klick(datei2knopf));
    // The name carries a trailing null character, which must not reach differenznamen. It is built
    // with std::string(1, '\0') because appending the literal "\0" would add nothing.
    standarddialoge.dateiantworten.push_back({true, zwei + std::string(1, '\0'), 1});
    dialoge.antworten.push_back(tdialogantwort().klick(neuknopf));
    standarddialoge.dateiantworten.push_back({true, neu + std::string(1, '\0'), 1});
    dialoge.antworten.push_back(tdialogantwort().klick(ok));
    // Differs from the netz mode expected afterwards, so that the switch made by the command can
    // be seen.
    ergebnisdaten.darstellungsmodus = tdarstellung::umriss;
    system->piepser = 0;
    befehlausfuehren(108);
    mitdialogen.zuruecksetzen();
    EXPECT_EQ(system->piepser, 0);
    EXPECT_TRUE(boxen.gezeigt.empty());
    ASSERT_EQ(dialoge.laeufe.size(), 4u);
    EXPECT_EQ(dialoge.laeufe[0].titel, "Differenz-Datensatz erzeugen");
    EXPECT_EQ(dialoge.laeufe[2].element(datei2knopf)->text, "zwei.kvr");   // padded, shown without the blanks
    EXPECT_EQ(dialoge.laeufe[3].titel, "Info");
    EXPECT_EQ(differenznamen.datei2, zwei);
    EXPECT_EQ(ergebnisdaten.darstellungsmodus, tdarstellung::netz);
    // The command writes the new file but does not load it: the project still names the first one.
    EXPECT_EQ(projekt.ergebnisdateiname, eins);
    // The new file loads with the one shared time of 10, 20, 30 and 20, 40, 60.
    ASSERT_TRUE(benanntedateieinlesen(projektaendern(), neu, false));
    EXPECT_EQ(projekt.zeitliste.GetCount(), 1);
    // The list counts from 1, so its single entry is at index 1.
    EXPECT_EQ(projekt.zeitliste.MyGet(1), 20.0);
}

}  // namespace

namespace {

// Heat files: info 104, single values 301 with a click through the view's
// mouse routing, capacities 701; flow: capacities 801, and no single values
// from the mouse.
TEST_F(befehletest, einzelwerteundinfo) {
    theadlessdialoge dialoge;
    dialoge.messbar = false;
    tdienste mitdialogen;
    mitdialogen.setze(&dialoge);
    // The plan's mapping needs the vector font and a client area.
    programminfo.programmordner = laufzeitordner();
    geraetezustand.clientbereich = {0, 0, 700, 1000};
    // Both scales get the same 12768 / 700 = 18.24 units per pixel.
    abbildung.einheitenjepixel = abbildung.einheitenjepixelzoom = 12768.0 / 700;
    rbeispielvorgabe v;
    v.kennung = "WUZONEUWIN95_03";
    v.waerme = true;
    ASSERT_TRUE(laden(beispiel("waerme.kvr", v)));
    ASSERT_FALSE(ergebnisdaten.stroemungsdaten);
    system->piepser = 0;
    befehlausfuehren(104);
    ASSERT_EQ(boxen.gezeigt.size(), 1u);
    EXPECT_EQ(boxen.gezeigt[0].rfind("Info|Wärmetransport|System|mit ", 0), 0u);
    befehlausfuehren(701);
    ASSERT_EQ(dialoge.laeufe.size(), 1u);
    EXPECT_EQ(dialoge.laeufe.back().titel, "Maximal");
    // The same click that opens a box further down must do nothing here, since the mode for single
    // values is not set yet.
    mausnachricht(tmausart::linksab, 200, 200);
    EXPECT_EQ(dialoge.laeufe.size(), 1u);      // not in mode 37
    // Queued before 301, because that command first opens a dialog of its own, the second run, and
    // only then is the mode in place.
    dialoge.antworten.push_back(tdialogantwort().klick(107));
    befehlausfuehren(301);
    EXPECT_EQ(ergebnisdaten.darstellungsmodus, tdarstellung::einzelwertabfrage);
    // Moving the mouse in this mode opens nothing; it takes the button press below.
    mausnachricht(tmausart::bewegung, 200, 200);
    EXPECT_EQ(dialoge.laeufe.size(), 2u);
    mausnachricht(tmausart::linksab, 200, 200);
    ASSERT_EQ(dialoge.laeufe.size(), 3u);
    EXPECT_EQ(dialoge.laeufe.back().titel, "Einzelwerte");
    EXPECT_EQ(dialoge.laeufe.back().elemente[0].text.rfind(" Werte am Knoten ", 0), 0u);
    EXPECT_EQ(system->piepser, 0);
    // A flow file in mode 37: the flow box of the point modes answers the click.
    ASSERT_TRUE(laden(beispiel("stroemung.kvr", {})));
    // Set by hand, because in the flow state 301 is a different command, the help on streamlines.
    ergebnisdaten.darstellungsmodus = tdarstellung::einzelwertabfrage;
    mausnachricht(tmausart::linksab, 200, 200);
    ASSERT_EQ(dialoge.laeufe.size(), 4u);
    EXPECT_EQ(dialoge.laeufe.back().titel, "Einzelwerte");
    EXPECT_EQ(dialoge.laeufe.back().elemente[1].text.rfind("x [", 0), 0u);
    befehlausfuehren(801);
    ASSERT_EQ(dialoge.laeufe.size(), 5u);
    EXPECT_EQ(dialoge.laeufe.back().titel, "Maximal");
    EXPECT_EQ(system->piepser, 0);
}

// The picture's texts as drawn: each character with the cell height of
// its font and the text colour it was drawn in.
struct rtextzeichen {
    std::string text;
    int hoehe = 0;
    rcolor_ext farbe;
};

// Font and text colour are entries of their own in the list and hold for the texts after them, so
// both are carried along until the next such entry. A text before the first font entry gets height
// 0.
std::vector<rtextzeichen> textzeichen(const std::vector<rprimitiv>& liste) {
    std::vector<rtextzeichen> t;
    int hoehe = 0;
    rcolor_ext farbe;
    for (const rprimitiv& p : liste) {
        if (p.art == tprimitivart::schrift) {
            hoehe = p.a;
        } else if (p.art == tprimitivart::textfarbe) {
            farbe = p.farbe;
        } else if (p.art == tprimitivart::text) {
            t.push_back({p.text, hoehe, farbe});
        }
    }
    return t;
}

// A math font as the system's font dialog offers it first: its leading
// and descent, which make room for tall operators, exceed its cell.
constexpr rschriftmetrik mathematik{252, 142, 110, 193, 0, 32, 255};

using schriftbefehltest = tmalertest;

// "S&chriftart" (flow 504, heat 404): OK with a font as the system's font
// dialog returns it (its own size, precision and quality) draws every text
// of the sheet with letters as high as before and in the same colour. The
// letters' height above the base line is their em (cell less internal
// leading) times the share the standard font's letters take of theirs.
TEST_F(schriftbefehltest, gewaehlteschriftbehaelthoehenundfarben) {
    rbeispielvorgabe waerme;
    waerme.kennung = "WUZONEUWIN95_03";
    waerme.waerme = true;
    rlogfont messschrift;
    // A positive lfHeight asks for the cell height, leading included, and not for the em.
    messschrift.lfHeight = 255;
    const rschriftmetrik standard = headlessmetrik(messschrift);
    // The letters' share is taken from the standard font for all cases. The math font's own
    // figures cannot give it: 252 less 193 leading less 110 descent would be -51.
    const double anteil = static_cast<double>(standard.tmHeight - standard.tmInternalLeading - standard.tmDescent) /
                          (standard.tmHeight - standard.tmInternalLeading);
    // Makes the face known with these metrics before any case draws with it.
    schriften.gesichter["DejaVu Math TeX Gyre"] = mathematik;
    const struct {
        const char* name;
        rbeispielvorgabe v;
        int befehl;
        const char* gesicht;
        rschriftmetrik metrik;
    } faelle[] = {
        {"stroemung", {}, 504, "Tahoma", standard},
        {"mathematik", {}, 504, "DejaVu Math TeX Gyre", mathematik},
        {"waerme", waerme, 404, "DejaVu Math TeX Gyre", mathematik},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Each case leaves its chosen font behind in global state, so fonts and text slots are set
        // up anew before the picture for comparison is drawn.
        schriftzustandzuruecksetzen();
        schriftslotsinit();
        textslotsstarten();
        ASSERT_TRUE(laden(beispiel(std::string(f.name) + ".kvr", f.v)));
        const std::vector<rtextzeichen> vorher = textzeichen(zeichnen(tdarstellung::netz));
        // Enough characters for the comparison below to mean something; with hardly any text it
        // would pass unnoticed.
        ASSERT_GT(vorher.size(), 20u);
        rlogfont gewaehlt;
        // Negative, as the system's dialog returns an em height. This small size must not reach
        // the sheet, whose text heights stay as they were.
        gewaehlt.lfHeight = -8;
        gewaehlt.lfWeight = 400;
        gewaehlt.lfOutPrecision = 3;
        gewaehlt.lfClipPrecision = 2;
        gewaehlt.lfQuality = 1;
        gewaehlt.lfPitchAndFamily = 2;
        gewaehlt.lfFaceName = f.gesicht;
        schriften.dialogantworten.push_back(gewaehlt);
        befehlausfuehren(f.befehl);
        // Cleared right after the check, so that each case counts its own single dialog.
        ASSERT_EQ(schriften.dialogstarts.size(), 1u);
        schriften.dialogstarts.clear();
        EXPECT_EQ(plan.windowsschrift, 5);
        const std::vector<rprimitiv> bild = zeichnen(tdarstellung::netz);
        // Without this, a choice that was ignored would pass the checks below, as the old picture
        // has the same heights and colours.
        EXPECT_TRUE(std::any_of(bild.begin(), bild.end(), [&f](const rprimitiv& p) {
            return p.art == tprimitivart::schrift && p.text == f.gesicht;
        }));
        const std::vector<rtextzeichen> nachher = textzeichen(bild);
        // The font's own line pitch may leave out labels that come too
        // close to each other: the characters drawn are those of before, in
        // order, each in its colour and with letters as high.
        const double em = static_cast<double>(f.metrik.tmHeight - f.metrik.tmInternalLeading) / f.metrik.tmHeight;
        const double emstandard =
            static_cast<double>(standard.tmHeight - standard.tmInternalLeading) / standard.tmHeight;
        // Runs forward through the old characters and never back, which allows omissions but no
        // new or reordered ones: with A, B, C before and A, C now, B is skipped and C still
        // matches.
        std::size_t j = 0;
        for (const rtextzeichen& z : nachher) {
            while (j < vorher.size() && vorher[j].text != z.text) {
                ++j;
            }
            ASSERT_LT(j, vorher.size()) << z.text << " not drawn before";
            EXPECT_EQ(z.farbe, vorher[j].farbe) << j;
            // A tolerance of one unit is needed because cell heights are whole numbers.
            EXPECT_NEAR(z.hoehe * em * anteil, vorher[j].hoehe * emstandard * anteil, 1.0)
                << j << ": " << z.hoehe << " " << vorher[j].hoehe;
            ++j;
        }
        // Limits the omissions to a tenth: of 200 characters at least 180 must still be drawn.
        // Multiplying both sides avoids a rounding division.
        EXPECT_GE(nachher.size() * 10, vorher.size() * 9);
    }
}

// The picture's texts drawn in a Windows font as lines: characters one
// after the other on one base line, each with the x it was drawn at.
struct rtextzeile {
    std::string text;
    // Runs parallel to x: x[i] is where zeichen[i] was drawn, and text is all of them joined.
    std::vector<std::string> zeichen;
    std::vector<int> x;
};

std::vector<rtextzeile> textzeilen(const std::vector<rprimitiv>& liste) {
    std::vector<rtextzeile> zeilen;
    int y = 0;
    for (const rprimitiv& p : liste) {
        if (p.art != tprimitivart::text) {
            continue;
        }
        // A new line begins on another base line or when x steps back. An equal x stays in the
        // line, so that a blank without width remains visible to the test. The empty check must
        // come first, as back() needs an element; each line gets its x at once, so the inner
        // back() is valid.
        if (zeilen.empty() || p.b != y || p.a < zeilen.back().x.back()) {
            zeilen.emplace_back();
        }
        y = p.b;
        zeilen.back().text += p.text;
        zeilen.back().zeichen.push_back(p.text);
        zeilen.back().x.push_back(p.a);
    }
    return zeilen;
}

// "S&chriftart" (504) with a font that reports its first character above
// the blank (Liberation Sans under Wine reports 33), and one that reports
// the blank: every blank of the sheet's texts moves the next character on,
// and the header box keeps the blanks between its words.
TEST_F(schriftbefehltest, bildtextebehaltenleerzeichen) {
    rlogfont messschrift;
    messschrift.lfHeight = 255;
    // 32 is the code of the blank itself, 33 the one after it, so the second font claims not to
    // contain the blank.
    for (const int erstes : {32, 33}) {
        SCOPED_TRACE(erstes);
        rschriftmetrik metrik = headlessmetrik(messschrift);
        metrik.tmFirstChar = erstes;
        schriften.gesichter["Liberation Sans"] = metrik;
        schriftzustandzuruecksetzen();
        schriftslotsinit();
        textslotsstarten();
        ASSERT_TRUE(laden(beispiel("stroemung.kvr", {})));
        rlogfont gewaehlt;
        gewaehlt.lfHeight = -8;
        gewaehlt.lfWeight = 400;
        gewaehlt.lfFaceName = "Liberation Sans";
        schriften.dialogantworten.push_back(gewaehlt);
        befehlausfuehren(504);
        const std::vector<rtextzeile> zeilen = textzeilen(zeichnen(tdarstellung::netz));
        bool kopf = false;
        int leerzeichen = 0;
        for (const rtextzeile& z : zeilen) {
            // The prefix has blanks between and after its words, so it matches only if they were
            // kept as characters.
            kopf = kopf || z.text.rfind("FE-Netz mit ", 0) == 0;
            // Stops one short, since the last character has no follower to compare; written with i
            // + 1 so that an unsigned size of 0 cannot wrap around.
            for (std::size_t i = 0; i + 1 < z.x.size(); ++i) {
                if (z.zeichen[i] == " ") {
                    ++leerzeichen;
                    EXPECT_GT(z.x[i + 1], z.x[i]) << z.text;
                }
            }
        }
        // This and the next check keep the test from passing on a picture without the header or
        // with hardly a blank in it.
        EXPECT_TRUE(kopf);
        EXPECT_GT(leerzeichen, 5);
    }
}

// The choice boxes as the shell shows them (the program's own message box
// included), dialogs answered from a queue.
class auswahlboxtest : public tshelltest {
protected:
    theadlessdialoge dialoge;
    void SetUp() override {
        // The base set-up comes first because fensterumgebung is used right after it. setze
        // follows diensteanschliessen, so that the queue of answers is the dialog service in
        // force.
        tshelltest::SetUp();
        diensteanschliessen(*fensterumgebung);
        dienste.setze(&dialoge);
        dialoge.messbar = false;
        geraetezustand.ansichtfenster = tfensterid{7};
    }
};

// Boxes whose buttons are the choices: the first choice is the default
// button, which Enter presses; Esc (the close box's command) takes the
// cancel choice, after which nothing else opens or changes.
TEST_F(auswahlboxtest, ersteauswahlmitenterabbruchmitesc) {
    rbeispielvorgabe v;
    // Kind 5 is horizontal, which 216 and 217 need: the vertical kinds have no rows with these
    // numbers.
    v.systemart = 5;
    v.zeitschritte = 2;
    ASSERT_TRUE(laden(beispiel("wahl.kvr", v)));
    const struct {
        int befehl;
        const char* titel;
        const char* erste;
    } faelle[] = {
        {216, "GW-Mächtigkeit", "normal"},
        {217, "GW-Flurabstand", "normal"},
        {301, "Info zu Stromlinien", "nächste Seite"},
        {302, "Einstellungen", "neue Punkte festlegen"},
        {501, "Zoom", "nehmen"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.befehl);
        // Mode and zoom are noted before the command, so that the cancelled box can be shown to
        // have changed neither.
        const auto modus = ergebnisdaten.darstellungsmodus;
        const double zoom = abbildung.einheitenjepixelzoom;
        dialoge.laeufe.clear();
        // 2 is the cancel command that Windows dialogs send for Esc.
        dialoge.antworten.push_back(tdialogantwort().klick(2));
        befehlausfuehren(f.befehl);
        // Exactly one run also means that no further dialog followed the cancelled one.
        ASSERT_EQ(dialoge.laeufe.size(), 1u);
        const rdialoglauf& l = dialoge.laeufe[0];
        EXPECT_EQ(l.titel, f.titel);
        std::vector<const rsteuerelement*> knoepfe;
        for (const rsteuerelement& e : l.elemente) {
            // 0x0080 is the button class of Windows dialog templates. The low four bits of the
            // style give the button type, 0 for a plain and 1 for the default push button, so
            // group boxes, check boxes and the like are passed over.
            if (e.klasse == 0x0080 && (e.stil & 0x0F) <= 1) {
                knoepfe.push_back(&e);
            }
        }
        ASSERT_GE(knoepfe.size(), 2u);
        EXPECT_NE(ohneblanks(knoepfe[0]->text).find(f.erste), std::string::npos) << knoepfe[0]->text;
        for (std::size_t i = 0; i < knoepfe.size(); ++i) {
            // Exactly one button, the first, may be the default; with a second one Enter would not
            // be tied to the first choice.
            EXPECT_EQ(knoepfe[i]->stil & 0x0F, i == 0 ? 1u : 0u) << knoepfe[i]->text;
        }
        EXPECT_TRUE(l.beendet);
        EXPECT_EQ(ergebnisdaten.darstellungsmodus, modus);
        EXPECT_EQ(abbildung.einheitenjepixelzoom, zoom);
    }
}

}  // namespace

namespace {

// Help from every state: the menu item and F1 open the manual beside the
// program's folder; a missing manual is named in the error box.
TEST_F(befehletest, hilfeoeffnethandbuch) {
    theadlessshelloeffnen shell;
    tdienste mitshell;
    mitshell.setze(&shell);
    system->programm = "C:\\Programme\\QOR\\Kruv\\kruv.exe";
    // Follows from the program's path: out of its own folder Kruv, then into Manuals beside it.
    const std::string handbuch = "C:\\Programme\\QOR\\Manuals\\qor-kruv_man-d.pdf";
    auto& d = ergebnisdaten;
    projektaendern().ergebnisdateiname = beispiel("a.kvr", {});
    // With matching ages the check for a changed file lets 805 and 705 through; otherwise it would
    // show its own box, as for other commands from 200 up.
    projektaendern().ladedateialter = dateialter(projektaendern().ergebnisdateiname);
    const struct {
        const char* name;
        bool keinedaten, stroemung;
        int befehl;  // 0: the F1 key
    } faelle[] = {
        {"start 201", true, true, 201},   {"start F1", true, true, 0},       {"Stroemung 805", false, true, 805},
        {"Stroemung F1", false, true, 0}, {"Waerme 705", false, false, 705}, {"Waerme F1", false, false, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // The state decides what the number means: 201 is the help only without data, and with
        // flow data it would be the description of the data set.
        projektaendern().keinedaten = f.keinedaten;
        d.stroemungsdaten = f.stroemung;
        d.systemart = 1;
        // Kept as a function because each case triggers the help twice, first with the manual
        // missing and then with it there.
        const auto hilfe = [&] {
            if (f.befehl != 0) {
                befehlausfuehren(f.befehl);
            } else {
                tastegedrueckt(taste::f1, false);
            }
        };
        shell.vorhandenehandbuecher.clear();
        shell.geoeffnet.clear();
        boxen = {};
        hilfe();
        EXPECT_TRUE(shell.geoeffnet.empty());
        // Comparing the whole list pins the text with its OK button and also that there was just
        // one box.
        EXPECT_EQ(boxen.gezeigt, std::vector<std::string>{"Fehler|Datei|" + handbuch + "|nicht gefunden!||OK      |"});
        shell.vorhandenehandbuecher = {handbuch};
        boxen = {};
        hilfe();
        // The list was still empty after the first attempt, so one entry means that this second
        // attempt opened the manual exactly once.
        EXPECT_EQ(shell.geoeffnet, std::vector<std::string>{handbuch});
        EXPECT_TRUE(boxen.gezeigt.empty());
    }
}

}  // namespace

}  // namespace befehle_test
