/*
 * Runs the result dialogs without a screen and checks what they leave in the global settings. A
 * test queues one answer per expected dialog run, calls the dialog function, then looks at its
 * return value, the stored values, the message boxes and the recorded runs. Input that is refused
 * opens the dialog again and uses up the next queued answer. Cancelling must return false and
 * leave the earlier values in place.
 */
#include <gtest/gtest.h>

#include "ergebnis_hilfe.h"
#include "platform/headless/dialoge.h"
#include "platform/headless/system.h"
#include "platform/plattform.h"
#include "tests/dienste.h"
#include "base/zahltext.h"
#include "results/einheitentexte.h"
#include "results/zeitschritte.h"

namespace dialoge_test {

namespace {

// Turns the item numbers listed above the tests into control ids: item 15 has id 115.
constexpr int id(int nr) { return nr + 100; }

// Puts a scripted dialog service in place of the one the base fixture works with; antworten is the
// input queue and laeufe the record of the runs.
class ergebnisdialoge : public ergebnistest {
protected:
    theadlessdialoge dialoge;
    void SetUp() override {
        // The base has to be set up first, since the dialog service is then registered on top of
        // it. The time display is global and is reset so that no test sees the settings of the one
        // before.
        ergebnistest::SetUp();
        dienste.setze(&dialoge);
        dialoge.messbar = false;
        zeitanzeige = {};
    }
    void TearDown() override {
        ergebnistest::TearDown();
    }
    // Searches the latest run for an item with exactly this text. At least one dialog must have
    // run, because back() needs a non-empty list.
    bool hattext(const std::string& text) const {
        for (const auto& e : dialoge.laeufe.back().elemente) {
            if (e.text == text) {
                return true;
            }
        }
        return false;
    }
};

// Items: 1 date box, 2, 3 digits list, 4, 5, 6 dimension list, 7..14 start
// labels and fields, 15 OK, 16 Abbruch.
TEST_F(ergebnisdialoge, zeitformat) {
    zeitanzeige.zeitstellen = 9;               // clamped to 5 on entry
    // The list index is not the number of digits: entry 6 stores 1.
    dialoge.antworten.push_back(tdialogantwort().auswahl(id(3), 6).klick(id(15)));
    ASSERT_TRUE(zeitformatdialog());
    EXPECT_EQ(zeitanzeige.zeitstellen, 1);
    EXPECT_EQ(zeitanzeige.zeitalsdatum, schalternein);
    EXPECT_EQ(dialoge.laeufe.back().titel, "Zeitformat");
    // Date ticked: the month display goes off. 30 February is refused and
    // the dialog opens again.
    zeitanzeige.monatsbeginn = 4;
    dialoge.antworten.push_back(tdialogantwort()
                                    .kreuz(id(1), true)
                                    .auswahl(id(6), 3)
                                    .text(id(8), "30")
                                    .text(id(10), "2")
                                    .text(id(12), "2021")
                                    .text(id(14), "6")
                                    .klick(id(15)));
    // Only the day is entered anew; month, year and hour keep what was typed in the refused round,
    // as the values below show.
    dialoge.antworten.push_back(tdialogantwort().text(id(8), "28").klick(id(15)));
    ASSERT_TRUE(zeitformatdialog());
    // One run from the first call, then the refused one and its repeat.
    EXPECT_EQ(dialoge.laeufe.size(), 3u);
    EXPECT_EQ(zeitanzeige.zeitalsdatum, schalterja);
    EXPECT_EQ(zeitanzeige.monatsbeginn, 0);
    // The list counts from 0 and the stored dimension from 1, so entry 3 becomes 4.
    EXPECT_EQ(zeitanzeige.zeitdimension, 4);
    EXPECT_EQ(zeitanzeige.starttag, 28);
    EXPECT_EQ(zeitanzeige.startmonat, 2);
    EXPECT_EQ(zeitanzeige.startjahr, 2021);
    EXPECT_EQ(zeitanzeige.startstunde, 6);
    // Abbruch puts every value back.
    const rzeitanzeige vorher = zeitanzeige;
    dialoge.antworten.push_back(tdialogantwort().kreuz(id(1), false).auswahl(id(3), 0).klick(id(16)));
    EXPECT_FALSE(zeitformatdialog());
    EXPECT_EQ(zeitanzeige.zeitalsdatum, vorher.zeitalsdatum);
    EXPECT_EQ(zeitanzeige.zeitstellen, vorher.zeitstellen);
}

// Items: 1, 2 month list, 3, 4 year field, 5..8 notes, 9 OK, 10 Abbruch.
TEST_F(ergebnisdialoge, monatsformat) {
    // The year 999 has three digits and is refused with a message. The second answer corrects just
    // the year, and the month chosen here survives the repeat.
    dialoge.antworten.push_back(tdialogantwort().auswahl(id(2), 3).text(id(4), "999").klick(id(9)));
    dialoge.antworten.push_back(tdialogantwort().text(id(4), "2005").klick(id(9)));
    ASSERT_TRUE(monatsformatdialog());
    ASSERT_EQ(umgebung.meldungen.size(), 1u);
    EXPECT_EQ(umgebung.meldungen[0], "Fehler|Startjahr 4-stellig eingeben !||OK      |");
    EXPECT_EQ(zeitanzeige.monatsbeginn, 3);
    EXPECT_EQ(zeitanzeige.monatsjahr, 2005);
    // Time 0 falls on the first day of the start month, shown with a two-digit year.
    EXPECT_EQ(zeitmonatstr(0), "1.Mär.05");
    dialoge.antworten.push_back(tdialogantwort().auswahl(id(2), 0).klick(id(10)));
    EXPECT_FALSE(monatsformatdialog());
    EXPECT_EQ(zeitanzeige.monatsbeginn, 3);
}

// Items: 1, 2 lines, 3 label, 4 time field, 5 OK, 6 Abbruch.
TEST_F(ergebnisdialoge, zeitabfrage) {
    double zeit = 0;
    dialoge.antworten.push_back(tdialogantwort().text(id(4), "15,5").klick(id(5)));
    ASSERT_TRUE(zeitabfragedialog(zeit));
    EXPECT_EQ(zeit, 15.5);
    EXPECT_EQ(dialoge.laeufe.back().titel, "Info");
    EXPECT_TRUE(hattext("Zeit [s] ="));
    // The 99 is typed but cancelled, so zeit must still hold 15.5.
    dialoge.antworten.push_back(tdialogantwort().text(id(4), "99").klick(id(6)));
    EXPECT_FALSE(zeitabfragedialog(zeit));
    EXPECT_EQ(zeit, 15.5);
}

TEST_F(ergebnisdialoge, maximalwerte) {
    rbeispielvorgabe v;
    v.systemart = 5;
    v.feld = 2;
    v.zeitschritte = 2;
    schreiben(v);
    ASSERT_TRUE(ladenmitzeiten());
    // Calls the dialog of tergebnisumgebung explicitly, bypassing whatever the recording class has
    // in its place, so that the real dialog runs against the scripted service.
    struct tmitdialog : taufzeichnendeumgebung {
        bool maximalwertedialog(bool& i, bool& g, bool& m) override { return tergebnisumgebung::maximalwertedialog(i, g, m); }
    } mitdialog;
    // Declared after mitdialog and therefore destroyed before it, so the registered object
    // outlives its registration.
    tdienste mit;
    mit.setze(&mitdialog);
    // Items: 2 count lines, 5 flow lines, then the three boxes, OK, Abbruch.
    dialoge.antworten.push_back(tdialogantwort().kreuz(id(9), false).klick(id(11)));
    ASSERT_TRUE(maximalwerteallerzeiten(true, false));
    // With the middle box, item 9, unticked the state is 1 + 2 + 8 = 11, without the 4.
    EXPECT_EQ(allezeiten.allezeitenzustand, 1 + 2 + 8);
    EXPECT_EQ(dialoge.laeufe.back().titel, "Maximalwerte aller Zeiten");
    EXPECT_TRUE(hattext("2 Zeiten vorhanden"));
    // The number is formatted from the stored maximum, so the test ties the text to the data; the
    // time is that of the second step.
    EXPECT_TRUE(hattext("max. Potential = " + zahltext(allezeiten.potentialmax, 1, 4) + " (Zeit = 20.000)"));
    EXPECT_EQ(ergebnisdaten.darstellungsmodus, tdarstellung::netz);
}

}  // namespace

}  // namespace dialoge_test
