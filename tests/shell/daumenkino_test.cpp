/*
 * Drives the flip-book through its dialog, timer ticks and stop events, and checks which stored
 * times it shows and when it ends. A test usually loads a generated result file, queues the dialog
 * answers, issues the menu command and then calls the timer step by hand, so no real time passes.
 * Settings, counters and the chosen time are shared global state, which the fixture resets before
 * and after each test. Answers have to be queued before the command that opens the dialog. Two
 * tests cover reading errors, one with a substitute reader and one with a file that seems changed.
 */
#include "shell/daumenkino.h"

#include <functional>

#include "base/zuletzt.h"
#include "evaluation/auswertungseinstellungen.h"
#include "platform/headless/dialoge.h"
#include "results/einheitentexte.h"
#include "shell/befehle.h"
#include "shell/laden.h"
#include "shell/routing.h"
#include "shell/start.h"
#include "tests/shell/plandialoge.h"
#include "tests/shell/shell_hilfe.h"

namespace daumenkino_test {

namespace {

// Items of the dialog.
constexpr int intervall = 103, vonanfang = 104, konstant = 106, jeder = 107, schritt = 109, start = 111,
              abbruch = 112;

// A reader that notes its calls; each read may run a script (a nested tick).
struct tprotokollleser : tdaumenkinoleser {
    // Calls in the order they came in, nested ones included.
    std::vector<std::string> aufrufe;
    // The result of both read functions; false plays a failed read.
    bool gut = true;
    std::function<void()> beimlesen;
    // Reports the file as unchanged, so the flip-book goes on to the read itself.
    bool dateiunveraendert() override {
        aufrufe.push_back("alter");
        return true;
    }
    bool einlesen() override { return lesen("einlesen"); }
    bool naechster() override { return lesen("naechster"); }
    void signal() override { aufrufe.push_back("signal"); }
    bool lesen(const std::string& was) {
        // Noted before the script runs, so calls made by nested ticks would stand behind the read
        // that caused them.
        aufrufe.push_back(was);
        if (beimlesen) {
            beimlesen();
        }
        return gut;
    }
};

// Fixture with headless dialogs and a timer that is taken as available. It offers a small file
// with three times and a loop that ticks until the flip-book stops.
class daumenkinotest : public tshelltest {
protected:
    theadlessdialoge dialoge;

    void SetUp() override {
        tshelltest::SetUp();
        // The shell's services as the start installs them; boxes noted.
        tbasisumgebung* const box = basisumgebung;
        diensteanschliessen(*fensterumgebung);
        dienste.setze(box).setze(&dialoge);
        dialoge.messbar = false;
        // The flip-book state and the evaluation settings are global; without the reset a test
        // would start with the interval or step size of the one before.
        daumenkinozuruecksetzen();
        auswertungseinstellungenzuruecksetzen();
        // Without an active timer the command ends in the box "Zu viele Uhren oder Timer" and no
        // dialog opens.
        programmzustand.zeitgeberaktiv = true;
    }
    void TearDown() override {
        daumenkinozuruecksetzen();
        tshelltest::TearDown();
    }
    // Three stored times 1, 2, 3 of instationary flow data, shown as isolines.
    void dreizeiten() {
        rbeispielvorgabe v;
        v.systemart = 5;
        v.zeitschritte = 3;
        v.zeitabstand = 1;
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_TRUE(laden(beispiel("zeiten.kvr", v)));
        // Isolines are one of the modes in which the flip-book may run.
        ergebnisdaten.darstellungsmodus = tdarstellung::isolinien;
    }
    // Ticks until the flip-book stops (at most n); the time after each change.
    std::vector<double> laufen(int n, std::vector<int>* abstaende = nullptr) {
        std::vector<double> zeiten;
        int seit = 0;
        // The limit n keeps a flip-book that never stops from hanging the test; the surplus times
        // then make the comparison fail.
        for (int i = 0; i < n && programmzustand.daumenkinolaeuft; ++i) {
            zeitgeberschritt();
            ++seit;
            // A counter at 0 after a tick marks a change of picture. At interval 5 that is the
            // sixth tick, so seit is 6 when it is stored.
            if (daumenkinozustand.zaehler == 0) {
                zeiten.push_back(ergebnisdaten.aktuellezeit);
                if (abstaende) {
                    abstaende->push_back(seit);
                }
                seit = 0;
            }
        }
        return zeiten;
    }
};

// Refusals in their order, each before the dialog; the mode lists of both
// kinds of data.
TEST_F(daumenkinotest, ablehnungen) {
    const std::string instationaer =
        "Fehler|\"Daumenkino\" geht nur mit|Isolinien, farbigen Isolinien, Geschwindigkeiten und|"
        "Schnitten (Einzelzeit) !!||OK      |";
    rbeispielvorgabe v;
    v.systemart = 1;
    ASSERT_TRUE(laden(beispiel("stationaer.kvr", v)));
    // Two reasons to refuse at once, stationary data and no timer. The single box names the data,
    // so that check comes first.
    programmzustand.zeitgeberaktiv = false;
    befehlausfuehren(705);
    ASSERT_EQ(boxen.gezeigt.size(), 1u);
    EXPECT_EQ(boxen.gezeigt[0], "Fehler|\"Daumenkino\" geht nur mit instationären Daten !||OK      |");

    v.systemart = 5;
    v.zeitschritte = 2;
    ASSERT_TRUE(laden(beispiel("zeiten.kvr", v)));
    befehlausfuehren(705);
    // The box of the first refusal is still in the list, so the last one is compared.
    EXPECT_EQ(boxen.gezeigt.back(), "Fehler|Zu viele Uhren oder Timer !||OK      |");
    programmzustand.zeitgeberaktiv = true;

    // The water quantities appear twice because their answer depends on summiert: 5 is refused, 6
    // is accepted. The other modes are tried with 6 only.
    const struct {
        tdarstellung modus;
        int summiert;
        bool geht;
    } fluss[] = {{tdarstellung::netz, 6, false},
                 {tdarstellung::umriss, 6, false},
                 {tdarstellung::isolinien, 6, true},
                 {tdarstellung::isolinienpfeile, 6, true},
                 {tdarstellung::dreieck3d, 6, true},
                 {tdarstellung::differenzfarbe, 6, true},
                 {tdarstellung::wassermengen, 5, false},
                 {tdarstellung::wassermengen, 6, true},
                 {tdarstellung::wassermengenlinie, 6, true},
                 {tdarstellung::stromlinienstrecke, 6, false},
                 {tdarstellung::startpunktefrei, 6, false}};
    for (const auto& f : fluss) {
        SCOPED_TRACE(static_cast<int>(darstellungsbyte(f.modus)));
        boxen.gezeigt.clear();
        dialoge.laeufe.clear();
        ergebnisdaten.darstellungsmodus = f.modus;
        allezeiten.summiertewassermengen = f.summiert;
        // Queued for refused modes too, where no dialog uses it up. The leftovers are all the same
        // answer and are cleared after the loop.
        dialoge.antworten.push_back(tdialogantwort().klick(abbruch));
        // The private message leads to the same dialog as command 705 and is refused by the same
        // mode check.
        privatnachricht(0x812);
        EXPECT_EQ(dialoge.laeufe.size(), f.geht ? 1u : 0u);
        EXPECT_EQ(boxen.gezeigt.empty(), f.geht);
        // The expectation above does not stop the test, so an empty list must not be indexed here.
        if (!f.geht && !boxen.gezeigt.empty()) {
            EXPECT_EQ(boxen.gezeigt[0], instationaer);
        }
    }
    dialoge.antworten.clear();

    rbeispielvorgabe w;
    w.kennung = "WUZONEUWIN95_03";
    w.waerme = true;
    ASSERT_TRUE(laden(beispiel("waerme.kvr", w)));
    for (const tdarstellung modus :
         {tdarstellung::isolinien, tdarstellung::pfeile, tdarstellung::farbe, tdarstellung::isolinienpfeile,
          tdarstellung::dreieck3d, tdarstellung::raster3d, tdarstellung::schnitt, tdarstellung::gespannt}) {
        SCOPED_TRACE(static_cast<int>(darstellungsbyte(modus)));
        boxen.gezeigt.clear();
        dialoge.laeufe.clear();
        ergebnisdaten.darstellungsmodus = modus;
        dialoge.antworten.push_back(tdialogantwort().klick(abbruch));
        befehlausfuehren(605);
        // Heat data has its own list: isolinienpfeile, accepted for flow data, is refused here
        // together with pfeile and gespannt.
        const bool geht = modus == tdarstellung::isolinien || modus == tdarstellung::farbe ||
                          modus == tdarstellung::dreieck3d || modus == tdarstellung::raster3d ||
                          modus == tdarstellung::schnitt;
        EXPECT_EQ(dialoge.laeufe.size(), geht ? 1u : 0u);
        if (!geht) {
            ASSERT_EQ(boxen.gezeigt.size(), 1u);
            EXPECT_EQ(boxen.gezeigt[0], "Fehler|\"Daumenkino\" geht nur mit|Isolinien, farbigen Isolinien und|"
                                        "Schnitten (Einzelzeit) !!||OK      |");
        }
    }
    dialoge.antworten.clear();
    // Every dialog was left with Abbruch, which must not start anything.
    EXPECT_FALSE(programmzustand.daumenkinolaeuft);
}

// Constant step 1.0 from the start over the times 1, 2, 3: a new picture
// every sixth tick at interval 5, the steps 1, 2, 3, then the end.
TEST_F(daumenkinotest, konstanterschritt) {
    dreizeiten();
    ASSERT_EQ(projekt.zeitliste.GetCount(), 3);
    // Two steps forward, so that "from the start" has something to reset; the chosen time 0 after
    // the command shows that it did.
    naechsterzeitschritt();
    naechsterzeitschritt();
    dialoge.antworten.push_back(
        tdialogantwort().kreuz(vonanfang, true).kreuz(konstant, true).text(schritt, "1.0").klick(start));
    befehlausfuehren(705);
    ASSERT_EQ(dialoge.laeufe.size(), 1u);
    EXPECT_EQ(dialoge.laeufe[0].titel, "\"Daumenkino\"");
    // The interval the dialog offers after a reset. The answer does not touch it, so the run uses
    // 5.
    EXPECT_EQ(dialoge.laeufe[0].element(intervall)->text, "5");
    ASSERT_TRUE(programmzustand.daumenkinolaeuft);
    EXPECT_EQ(ergebnisdaten.gewaehltezeit, 0);
    std::vector<int> abstaende;
    // The fourth change finds no later time: the last step again, and the end.
    EXPECT_EQ(laufen(100, &abstaende), (std::vector<double>{1, 2, 3, 3}));
    // Interval 5 means five ticks of waiting and the change on the sixth. The last change, which
    // only finds the end, takes just as long.
    EXPECT_EQ(abstaende, (std::vector<int>{6, 6, 6, 6}));
    EXPECT_FALSE(programmzustand.daumenkinolaeuft);
    EXPECT_TRUE(boxen.gezeigt.empty());
}

// Every stored step: to the last, then stopped; the beep after each change.
TEST_F(daumenkinotest, jederschrittmitsignal) {
    dreizeiten();
    // Item 105 switches on the signal whose beeps are counted below.
    dialoge.antworten.push_back(
        tdialogantwort().text(intervall, "1").kreuz(vonanfang, true).kreuz(105, true).kreuz(jeder, true).klick(start));
    befehlausfuehren(705);
    ASSERT_TRUE(programmzustand.daumenkinolaeuft);
    // Set to 0 after the start, so only beeps of the run itself count.
    system->piepser = 0;
    EXPECT_EQ(laufen(100), (std::vector<double>{1, 2, 3, 3}));
    // One beep for each of the four changes, including the last, which shows time 3 again.
    EXPECT_EQ(system->piepser, 4);
    EXPECT_FALSE(programmzustand.daumenkinolaeuft);
}

// Interval or step not above 0: the error, not started; the settings stay.
TEST_F(daumenkinotest, zukleineeingaben) {
    dreizeiten();
    const struct {
        const char* intervall;
        const char* schritt;
        const char* fehler;
    } faelle[] = {
        {"0", "1", "Fehler|Zeit für Bildwechsel zu klein !||OK      |"},
        {"-3", "1", "Fehler|Zeit für Bildwechsel zu klein !||OK      |"},
        {"4", "0", "Fehler|Zeitschrittgröße zu klein !||OK      |"},
        {"4", "-1", "Fehler|Zeitschrittgröße zu klein !||OK      |"},
    };
    // Read before the first attempt and compared after the last one.
    const double schrittvorher = auswertungseinstellungen.zeitschrittgroesse;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fehler);
        boxen.gezeigt.clear();
        // The constant step is ticked in every case, so the step size matters. Each case has just
        // one bad value, which ties the box to that value.
        dialoge.antworten.push_back(tdialogantwort()
                                        .text(intervall, f.intervall)
                                        .kreuz(konstant, true)
                                        .text(schritt, f.schritt)
                                        .klick(start));
        befehlausfuehren(705);
        ASSERT_EQ(boxen.gezeigt.size(), 1u);
        EXPECT_EQ(boxen.gezeigt[0], f.fehler);
        EXPECT_FALSE(programmzustand.daumenkinolaeuft);
    }
    // The interval 4 comes from the last two cases: it was valid and is kept even though their
    // step size stopped the start.
    EXPECT_EQ(programmzustand.daumenkinobildwechsel, 4);
    // A refused step size is not kept: the seepage lines share it.
    EXPECT_EQ(auswertungseinstellungen.zeitschrittgroesse, schrittvorher);
}

// Every stop event the view knows.
TEST_F(daumenkinotest, haltereignisse) {
    dreizeiten();
    // A menu command, a key, both mouse buttons and three private messages; each has to stop the
    // flip-book on its own.
    const std::function<void()> ereignisse[] = {
        [] { befehlausfuehren(501); },
        [] { tastegedrueckt('A', false); },
        [] { mausnachricht(tmausart::linksab, 5, 5); },
        [] { mausnachricht(tmausart::rechtsab, 5, 5); },
        [] { privatnachricht(0x80B); },
        [] { privatnachricht(0x80C); },
        [] { privatnachricht(0x80E); },
    };
    for (const auto& e : ereignisse) {
        // The flag is set directly, without dialog or ticks, so the event is the only thing that
        // can clear it.
        programmzustand.daumenkinolaeuft = true;
        e();
        EXPECT_FALSE(programmzustand.daumenkinolaeuft);
    }
    // 0x812 stops a running flip-book before it asks anew.
    programmzustand.daumenkinolaeuft = true;
    // The events before may have left dialog runs behind; after clearing, the one run counted
    // below belongs to message 0x812.
    dialoge.laeufe.clear();
    dialoge.antworten.clear();
    dialoge.antworten.push_back(tdialogantwort().klick(abbruch));
    privatnachricht(0x812);
    EXPECT_FALSE(programmzustand.daumenkinolaeuft);
    ASSERT_EQ(dialoge.laeufe.size(), 1u);
    EXPECT_EQ(dialoge.laeufe[0].titel, "\"Daumenkino\"");
}

// The step size is the one "Zeitschrittgröße" of the evaluation file and
// the settings file: set for the flip-book, saved, read into a fresh
// state, the flip-book steps by it.
TEST_F(daumenkinotest, schrittgroessegespeichert) {
    // A laden of 0 means that the file is opened through the load function; any other value is the
    // menu command that reads it.
    const struct {
        const char* name;
        int speichern, laden;
    } faelle[] = {{"evaluation file", 102, 0}, {"settings file", 521, 522}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // The first round leaves its step size of 2 behind; without the reset the second could
        // pass without its file.
        auswertungseinstellungenzuruecksetzen();
        sicherungskopiewaehlen(projektaendern());
        // Marks the data as saved, so that loading the next file asks no question.
        projektaendern().datengesichert = true;
        dreizeiten();
        const std::string alg = (ordner / "einstellung.alg").string();
        dialoge.antworten.push_back(
            tdialogantwort().kreuz(vonanfang, true).kreuz(konstant, true).text(schritt, "2").klick(start));
        befehlausfuehren(705);
        // From 0 a step of 2 gives time 2. The next would be 4, beyond the last time 3, so 3 is
        // shown and the run ends.
        EXPECT_EQ(laufen(100), (std::vector<double>{2, 3}));
        if (f.laden != 0) {
            // Saving the settings asks for a file name, so the answer has to be ready before the
            // command. The evaluation file is saved without this dialog.
            standarddialoge.dateiantworten.push_back({true, alg + std::string(1, '\0'), 1});
        }
        befehlausfuehren(f.speichern);
        // The text after << is evaluated only when the check fails, and then the list holds at
        // least one box.
        EXPECT_TRUE(boxen.gezeigt.empty()) << boxen.gezeigt.front();
        // A fresh state, then the file read again.
        auswertungseinstellungenzuruecksetzen();
        daumenkinozuruecksetzen();
        // Set to the opposite of what was saved, so the 5 expected after reading can only come
        // from the file.
        programmzustand.daumenkinokonstant = 6;
        projektaendern().datengesichert = true;
        if (f.laden == 0) {
            ASSERT_TRUE(laden(projekt.ergebnisdateiname));
        } else {
            standarddialoge.dateiantworten.push_back({true, alg + std::string(1, '\0'), 1});
            befehlausfuehren(f.laden);
        }
        // Set again after reading, so the command is not refused because of the mode.
        ergebnisdaten.darstellungsmodus = tdarstellung::isolinien;
        EXPECT_EQ(programmzustand.daumenkinokonstant, 5);
        dialoge.laeufe.clear();
        // Only "from the start" is ticked. The constant step and its size are not entered, so the
        // run shows what the file brought back.
        dialoge.antworten.push_back(tdialogantwort().kreuz(vonanfang, true).klick(start));
        befehlausfuehren(705);
        ASSERT_EQ(dialoge.laeufe.size(), 1u);
        // Compared without blanks, so padding in the dialog field does not matter.
        EXPECT_EQ(ohneblanks(dialoge.laeufe[0].element(schritt)->text), ohneblanks(zeitstr(2)));
        EXPECT_EQ(laufen(100), (std::vector<double>{2, 3}));
        EXPECT_TRUE(boxen.gezeigt.empty());
    }
}

// A failed read: its one box, the ticks inside it pass, the flip-book stops.
TEST_F(daumenkinotest, fehlerbeimlesen) {
    tprotokollleser leser;
    // Replaces the reader that works on the result file, so this test needs no file at all.
    dienste.setze(daumenkinoleser, &leser);
    programmzustand.daumenkinolaeuft = true;
    // At interval 1 the first tick only counts and the second one reads.
    programmzustand.daumenkinobildwechsel = 1;
    programmzustand.daumenkinokonstant = 5;
    leser.gut = false;
    // Plays a read that reports its error in a box while the timer keeps running: ten ticks arrive
    // before the read returns.
    leser.beimlesen = [] {
        programmmeldung("Fehler", "Lesefehler|", "OK      |", 1);
        for (int i = 0; i < 10; ++i) {
            zeitgeberschritt();
        }
    };
    zeitgeberschritt();
    EXPECT_TRUE(leser.aufrufe.empty());
    zeitgeberschritt();
    // One check of the file and one read: the ten nested ticks started no second read, and no
    // signal followed the failure.
    EXPECT_EQ(leser.aufrufe, (std::vector<std::string>{"alter", "einlesen"}));
    EXPECT_EQ(boxen.gezeigt.size(), 1u);
    EXPECT_FALSE(programmzustand.daumenkinolaeuft);
    EXPECT_NEAR(ergebnisdaten.gewaehltezeit, 0.9999, 1e-12);
}

// The result file rewritten while the flip-book runs: the changed-file
// error once, stopped, nothing read.
TEST_F(daumenkinotest, geaendertedatei) {
    dreizeiten();
    const double zeit = ergebnisdaten.aktuellezeit;
    programmzustand.daumenkinolaeuft = true;
    programmzustand.daumenkinobildwechsel = 1;
    // Changes the remembered file age instead of the file itself; the two no longer agree, as
    // after a rewrite.
    projektaendern().ladedateialter -= 1;
    // At interval 1 a change is due every second tick, so five ticks leave room for two. A single
    // box shows that the first one ended the run.
    for (int i = 0; i < 5; ++i) {
        zeitgeberschritt();
    }
    EXPECT_FALSE(programmzustand.daumenkinolaeuft);
    ASSERT_EQ(boxen.gezeigt.size(), 1u);
    // Only the fixed part of the message is searched for, not the whole box text.
    EXPECT_NE(boxen.gezeigt[0].find("wurde zwischenzeitlich geändert !"), std::string::npos);
    // The time shown is still the one from before, so no other step was read.
    EXPECT_EQ(ergebnisdaten.aktuellezeit, zeit);
}

}  // namespace

}  // namespace daumenkino_test
