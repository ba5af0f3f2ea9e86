/*
 * Runs the program without a screen: a menu command switches a drawing on, a click in its tool
 * window runs a dialog to its end, and a scripted driver answers it and records the run for the
 * checks. Answers therefore have to be queued before the click that uses them. The program's state
 * is global (oberflaeche, blattobjekte, uebersetzer), so a pass through a loop switches its
 * drawing off again before the next one starts. The first two tests check what the dialogs are and
 * do, the other two go through layouts and languages and check how the texts lie.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "base/dialogs/uebersetzer.h"
#include "base/programm.h"
#include "drawing/editor/kopcad.h"
#include "platform/headless/dialoge.h"
#include "platform/headless/eingabe.h"
#include "shell/befehle.h"
#include "shell/start.h"
#include "shell/zeichnungsblatt.h"
#include "shell/routing.h"
#include "tests/dialoglage.h"
#include "tests/drawing/model/dialogsuche.h"
#include "tests/drawing/zeichnungshilfe.h"
#include "tests/pruefdialoge.h"
#include "tests/shell/shell_hilfe.h"

namespace werkzeugdialoge_test {

// The dialogs of the tool window's buttons in the program: settings,
// information, character sets and the title block's load, each by a click.

namespace {

class werkzeugdialogetest : public tmalertest {
protected:
    // Scripted answers go in through antworten, finished runs come out in laeufe. The tests clear
    // laeufe before a click, so that the runs they count belong to that click.
    tpruefdialoge dialoge;
    theadlesseingabe eingabe;

    void SetUp() override {
        // An override replaces the base fixture's SetUp and googletest does not call the base by
        // itself, so the call has to stand here.
        tmalertest::SetUp();
        dienste.setze(&dialoge).setze(&eingabe).setze(zeichnungsumgebung, &shellzeichnungsumgebung);
        // Off for the tests that ask for titles, texts and ids; the two layout tests switch it on
        // after loading.
        dialoge.messbar = false;
    }
    // Finds the open tool window by the prefix of its class name and gives an empty id when there
    // is none, which is how the tests tell whether a drawing's window is shown. The first match
    // wins, so two such windows must not be open at once. Ask again after a click instead of
    // keeping the id, since a click can close or rebuild the window.
    tfensterid werkzeugleiste() const {
        for (const auto& [f, l] : oberflaeche.ikonenleisten) {
            if (l.plan.klasse.starts_with("DRWLETCLASS")) {
                return tfensterid{f};
            }
        }
        return {};
    }
    // Counts the buttons of the top row (y of 0), one for each column: with 9 columns set, nine
    // buttons lie at y 0 and the rest below. A tool window must be open, otherwise at() throws for
    // the empty id.
    int knopfspalten() const {
        int n = 0;
        for (const auto& k : oberflaeche.ikonenleisten.at(static_cast<std::uintptr_t>(werkzeugleiste())).plan.knoepfe) {
            n += k.y == 0 ? 1 : 0;
        }
        return n;
    }
    // The check mark of menu item n in the newest bar. An item without an entry counts as
    // unchecked. At least one bar must exist, as back() is undefined on an empty list.
    bool haken(int n) const {
        const auto& h = oberflaeche.leisten.back().haken;
        const auto i = h.find(n);
        return i != h.end() && i->second;
    }
};

// Each button opens its dialog instead of beeping, in the plan's drawing
// and in the title block.
TEST_F(werkzeugdialogetest, knoepfeoeffnenihredialoge) {
    ASSERT_TRUE(laden(beispiel("s.kvr", {})));
    // Buttons 139 and 141 stand under both menu commands with the same dialog title, so the title
    // alone cannot tell the plan's dialog from the title block's; the text in the last column
    // does.
    const struct {
        int menue;
        int knopf;
        const char* titel;
        const char* text;                      // a text of the dialog
    } faelle[] = {
        {506, 139, "Einstellungen", "Anzahl Spalten ="},
        {506, 141, "Drawlet-CAD 3", "Statusleiste mit:"},
        {506, 122, "Zeichensätze", "Aktueller Zeichensatz:"},
        {507, 139, "Einstellungen", "Ebenenbezeichnungen"},
        {507, 141, "Drawlet-CAD 3", "&Statistik"},
        {507, 132, "Bestätigen", "Auf Zeichenebene (1)"},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(std::to_string(c.menue) + " " + std::to_string(c.knopf));
        befehlausfuehren(c.menue);
        const tfensterid f = werkzeugleiste();
        ASSERT_NE(f, tfensterid{});
        dialoge.laeufe.clear();
        // Queued before the click because the dialog opens, is answered and closes inside klicken;
        // when that returns, the run already stands in laeufe.
        dialoge.antworten.push_back(tdialogantwort().klick(2));
        // Set to zero here so that a beep counted below comes from this click and not from the
        // menu command or an earlier case.
        system->piepser = 0;
        ASSERT_TRUE(oberflaeche.klicken(f, c.knopf));
        EXPECT_EQ(system->piepser, 0);
        ASSERT_EQ(dialoge.laeufe.size(), 1u);
        EXPECT_EQ(dialoge.laeufe[0].titel, c.titel);
        // id() gives the number of the control with this text, and 0 stands for a text that the
        // dialog does not have.
        EXPECT_NE(id(dialoge.laeufe[0], c.text), 0);
        // The same command that opened the window closes it. Were it left open, werkzeugleiste()
        // could find the old window in the next case and the click would go to the wrong drawing.
        befehlausfuehren(c.menue);
        EXPECT_EQ(werkzeugleiste(), tfensterid{});
    }
}

// New columns rebuild the plan drawing's tool window; the drawing stays on
// with its menu check, and the title block's window keeps its caption.
TEST_F(werkzeugdialogetest, spaltenbauendasfensterneu) {
    ASSERT_TRUE(laden(beispiel("s.kvr", {})));
    // The drawing is fetched through a function, not stored in the table, so that it is looked up
    // after the menu command of its case has run.
    const struct {
        int menue;
        tdrwlet* (*zeichnung)();
        const char* titel;
    } faelle[] = {
        {506, [] { return blattobjekte.hauptzeichnung->drwlet(); }, "CAD"},
        {507, [] { return blattobjekte.kopfzeichnung->drwlet(); }, "Kopf"},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.menue);
        befehlausfuehren(c.menue);
        tdrwlet& z = *c.zeichnung();
        ASSERT_NE(werkzeugleiste(), tfensterid{});
        dialoge.laeufe.clear();
        // The dialog is run twice. This first run is left without a change and serves to learn the
        // ids of its controls; the second one types the number and confirms.
        dialoge.antworten.push_back(tdialogantwort().klick(2));
        ASSERT_TRUE(oberflaeche.klicken(werkzeugleiste(), 139));
        // A copy, because the next click adds another run to laeufe and a reference into the list
        // might not survive that.
        const rdialoglauf lauf = dialoge.laeufe.back();
        // The 1 asks for the control after the label, which is the input field; without it the
        // answer would go to the label itself.
        dialoge.antworten.push_back(
            tdialogantwort().text(id(lauf, "Anzahl Spalten =", 1), "9").klick(id(lauf, "&OK")));
        ASSERT_TRUE(oberflaeche.klicken(werkzeugleiste(), 139));
        // The number is checked in two places, in the drawing's own setting and in the window
        // built from it. Both lines below look the window up again, since the confirmed dialog has
        // rebuilt it.
        EXPECT_EQ(z.getspalten(), 9);
        EXPECT_EQ(knopfspalten(), 9);
        EXPECT_EQ(oberflaeche.ikonenleisten.at(static_cast<std::uintptr_t>(werkzeugleiste())).plan.titel, c.titel);
        // Closing the tool window by its box switches a drawing off (werkzeugfenster_test.cpp). A
        // rebuild also replaces the window, and must not be taken for such a close.
        EXPECT_TRUE(z.aktiv());
        EXPECT_TRUE(haken(c.menue));
        befehlausfuehren(c.menue);
        EXPECT_FALSE(haken(c.menue));
    }
}

// The translator with the shipped tables for one scope.
class tmittabellen {
public:
    // Replaces the global translator. The list of table files is emptied first, so that entries
    // from earlier do not mix with those of this scope, and one folder serves for all three places
    // where tables are looked for.
    tmittabellen() {
        const std::string o = laufzeitordner();
        tabellendateien.clear();
        uebersetzer = std::make_unique<ttranslate>("KRUV", rtabellenordner{o, o, o});
        uebersetzer->lesen("Units", 0);
    }
    // Leaves no translator behind, not the one that stood before. As a destructor it also runs
    // when an ASSERT ends the test early, so the next test does not inherit the tables.
    ~tmittabellen() {
        uebersetzer.reset();
        tabellendateien.clear();
    }
    // A copy would reset the global translator at its own end, while the first object's scope
    // still uses it.
    tmittabellen(const tmittabellen&) = delete;
    tmittabellen& operator=(const tmittabellen&) = delete;
};

// Every button of the plan drawing's and the title block's tool windows, in
// German and in English, clicked with its dialogs closed at once and then
// with the first ones confirmed, and the text dialog of a new text and of a
// placed one: each dialog shows its texts as a user with a 1024 x 768
// screen sees them (tests/dialoglage.h natively, under Wine drawn by
// Windows in its own font, tests/dialoglage_win32.h).
TEST_F(werkzeugdialogetest, dialogezeigenihretexte) {
    ASSERT_TRUE(laden(beispiel("s.kvr", {})));
    // Must live to the end of the test: the loops below set the language through the uebersetzer
    // pointer, which is null once this object is gone.
    const tmittabellen tabellen;
    dialoge.messbar = true;
    const dialoglage::tschirm schirm(*system, dialoge);
    const techtebasis basis(*system);
    dialoge.zeigen = true;
    // titel gathers the titles over all passes for the checks at the end; gemeldet holds the
    // faults already reported.
    std::set<std::string> titel, gemeldet;
    const auto pruefen = [&](const std::string& wo) {
        for (const rdialoglauf& l : dialoge.laeufe) {
            // Taken before the jump below, so that the title checks at the end also hold when the
            // dialogs are really shown and not measured here.
            titel.insert(l.titel);
            if (dialogeechtgezeigt) {
                continue;
            }
            for (const std::string& f : dialoglage::lagefehler(l, &dialoge)) {
                // insert() tells whether the entry is new. The key leaves out the place, so a
                // fault that button 139 shows both closed at once and confirmed is reported once,
                // with the place where it came up first.
                if (gemeldet.insert(l.titel + ": " + f).second) {
                    ADD_FAILURE() << wo << ", dialog \"" << l.titel << "\": " << f;
                }
            }
        }
    };
    const std::vector<dialoglage::raufbau> aufbauten = dialoglage::aufbauten(dialogeechtgezeigt);
    for (const dialoglage::raufbau& aufbau : aufbauten) {
        SCOPED_TRACE(aufbau.name);
        dialoge.schriftbilder = aufbau.schriften;
        for (const bool englisch : {false, true}) {
            SCOPED_TRACE(englisch ? "English" : "German");
            // Only this switch changes between the languages; the tables stay loaded for both
            // passes.
            uebersetzer->schalter_dialog_uebersetzen = englisch ? 1 : 0;
            for (const int menue : {506, 507}) {
                befehlausfuehren(menue);
                ASSERT_NE(werkzeugleiste(), tfensterid{});
                // The numbers are copied before the first click, since a click can close or
                // rebuild the window and with it the list of buttons that the loop would be
                // walking through.
                std::vector<int> knoepfe;
                for (const auto& k :
                     oberflaeche.ikonenleisten.at(static_cast<std::uintptr_t>(werkzeugleiste())).plan.knoepfe) {
                    knoepfe.push_back(k.nummer);
                }
                for (const int knopf : knoepfe) {
                    for (const int ok : {0, 3}) {
                        SCOPED_TRACE(std::to_string(menue) + " " + std::to_string(knopf) + " " + std::to_string(ok));
                        // A button clicked before may have closed the window. The command toggles,
                        // so it is given only when no window is there.
                        if (werkzeugleiste() == tfensterid{}) {
                            befehlausfuehren(menue);
                        }
                        dialoge.laeufe.clear();
                        // An answer left over would go to the next dialog. With the queue empty,
                        // vorgabeknoepfe alone decides how the dialogs end.
                        dialoge.antworten.clear();
                        dialoge.vorgabeknoepfe = ok;
                        (void)oberflaeche.klicken(werkzeugleiste(), knopf);
                        // A button that opens no dialog leaves laeufe empty, and the check then
                        // has nothing to do; that is why the result of the click is dropped.
                        pruefen("button " + std::to_string(knopf));
                    }
                }
                // Back to 0, or the text tool's first dialog below would be confirmed instead of
                // closed at once.
                dialoge.vorgabeknoepfe = 0;
                if (werkzeugleiste() != tfensterid{}) {
                    befehlausfuehren(menue);
                }
            }
            // The text tool's click into the sheet: a new text, closed at once,
            // then written and confirmed; a double click on it opens it again.
            befehlausfuehren(506);
            (void)zeichnen(tdarstellung::netz);
            tdrwlet& z = *blattobjekte.hauptzeichnung->drwlet();
            z.setzeartcad(DWLtext_);
            tzeichnungsprobe::werkzeug(z).ohneshifttastesetzen(5);
            const int x = 300, y = 400;
            dialoge.laeufe.clear();
            dialoge.antworten.clear();
            mausnachricht(tmausart::linksab, x, y);
            mausnachricht(tmausart::linksauf, x, y);
            ASSERT_EQ(dialoge.laeufe.size(), 1u);
            pruefen("text tool");
            int ok = 0;
            for (const rsteuerelement& e : dialoge.laeufe[0].elemente) {
                // Finds the confirming button by class and style instead of its caption. Only the
                // low four bits of the style are compared, so a style of 0x50010001 matches as
                // well as 0x01. With several matches the last one wins, and ok stays 0 without a
                // match.
                ok = e.klasse == 0x0080 && (e.stil & 0x0F) == 0x01 ? e.id : ok;
            }
            dialoge.laeufe.clear();
            dialoge.antworten.push_back(tdialogantwort().text(101, "Brunnen 1").klick(ok));
            mausnachricht(tmausart::linksab, x, y);
            mausnachricht(tmausart::linksauf, x, y);
            // Exactly one object: the dialog closed at once must not have left an empty text
            // behind. This count needs a drawing that was empty at the start of the pass.
            ASSERT_EQ(z.objekte().count(), 1);
            z.setzeartcad(DWLbewegen_);
            dialoge.laeufe.clear();
            // The point 302, 398 lies beside the insertion point 300, 400 and must still hit the
            // text, as one dialog is expected.
            mausnachricht(tmausart::linksdoppel, x + 2, y - 2);
            ASSERT_EQ(dialoge.laeufe.size(), 1u);
            pruefen("text");
            befehlausfuehren(506);
            // Empties the drawing, otherwise the count of one object above would fail in the next
            // language or layout.
            tzeichnungsprobe::objekte(z).Clear();
        }
    }
    for (const std::string& f : dialoge.befunde) {
        ADD_FAILURE() << f;
    }
    for (const char* t : {"Ebenen ", "Stifte ändern", "Einstellungen"}) {
        // In a set the count is 0 or 1, so this asks whether the title came up at all. Without it
        // the loops would also pass if the clicks opened no dialog.
        EXPECT_EQ(titel.count(t), 1u) << t;
    }
    // The text dialogs, their titles followed by the layer's.
    for (const char* t : {"Neuer Text", "New text", "Text"}) {
        // rfind with position 0 looks only at the start of the title, so "Text" does not match
        // "Neuer Text".
        EXPECT_TRUE(std::any_of(titel.begin(), titel.end(), [&](const std::string& s) { return s.rfind(t, 0) == 0; }))
            << t;
    }
}

// The dialogs of what a user drew and marked: "Stile ändern" with each
// kind of object alone and mixed, drawn with the tools and marked with
// "Alles markieren"; zooming, turning and copying the marked objects; the
// dialogs of a placed line and polygon by a double click. In German and in
// English, each as a user with a 1024 x 768 screen sees it.
TEST_F(werkzeugdialogetest, dialogemitmarkiertenobjekten) {
    ASSERT_TRUE(laden(beispiel("s.kvr", {})));
    const tmittabellen tabellen;
    dialoge.messbar = true;
    const dialoglage::tschirm schirm(*system, dialoge);
    const techtebasis basis(*system);
    dialoge.zeigen = true;
    std::set<std::string> gemeldet;
    // Counts the dialogs checked, also where they are not measured, for the comparison with the
    // expected number at the end.
    int gesehen = 0;
    const std::vector<dialoglage::raufbau> aufbauten = dialoglage::aufbauten(dialogeechtgezeigt);
    for (const dialoglage::raufbau& aufbau : aufbauten) {
        SCOPED_TRACE(aufbau.name);
        dialoge.schriftbilder = aufbau.schriften;
        for (const bool englisch : {false, true}) {
            SCOPED_TRACE(englisch ? "English" : "German");
            uebersetzer->schalter_dialog_uebersetzen = englisch ? 1 : 0;
            befehlausfuehren(506);
            (void)zeichnen(tdarstellung::netz);
            tdrwlet& z = *blattobjekte.hauptzeichnung->drwlet();
            tzeichnungsprobe::werkzeug(z).ohneshifttastesetzen(5);
            // Clears the runs and answers first, so that laeufe afterwards holds just what this
            // click opened.
            const auto knopf = [&](int k) {
                dialoge.laeufe.clear();
                dialoge.antworten.clear();
                EXPECT_TRUE(oberflaeche.klicken(werkzeugleiste(), k)) << k;
            };
            const auto ziehen = [&](int x1, int y1, int x2, int y2) {
                mausnachricht(tmausart::linksab, x1, y1);
                mausnachricht(tmausart::bewegung, x2, y2);
                mausnachricht(tmausart::linksauf, x2, y2);
            };
            const auto linie = [&] {
                // The lambda does not hide the scope of the same name: before :: the compiler
                // looks only for namespaces and types.
                knopf(knopf::linie);
                // From 200, 300 to 320, 360. The double click further down relies on the middle of
                // this line, so change both together.
                ziehen(200, 300, 320, 360);
            };
            // Two clicks on the same spot: the first opens the dialog to learn the id of its OK
            // button and is closed at once, the second writes the text and confirms.
            const auto text = [&] {
                knopf(knopf::text);
                dialoge.vorgabeknoepfe = 0;
                mausnachricht(tmausart::linksab, 300, 420);
                mausnachricht(tmausart::linksauf, 300, 420);
                // An ASSERT leaves this lambda, not the test. The text is then missing, and the
                // count in stile() fails next.
                ASSERT_EQ(dialoge.laeufe.size(), 1u);
                const int ok = id(dialoge.laeufe[0], "&OK");
                dialoge.laeufe.clear();
                dialoge.antworten.push_back(tdialogantwort().text(101, "Brunnen 1").klick(ok));
                mausnachricht(tmausart::linksab, 300, 420);
                mausnachricht(tmausart::linksauf, 300, 420);
            };
            // Two drags give the corners 400, 300 and 480, 300 and 480, 380; the right click at
            // the last corner ends the figure, which then counts as one object.
            const auto polygon = [&] {
                knopf(knopf::polygon);
                mausnachricht(tmausart::linksab, 400, 300);
                mausnachricht(tmausart::bewegung, 480, 300);
                mausnachricht(tmausart::linksauf, 480, 300);
                mausnachricht(tmausart::linksab, 480, 300);
                mausnachricht(tmausart::bewegung, 480, 380);
                mausnachricht(tmausart::linksauf, 480, 380);
                mausnachricht(tmausart::rechtsab, 480, 380);
                mausnachricht(tmausart::rechtsauf, 480, 380);
            };
            // Deleting sets a mark and keeps the object in the list, as Undo needs it. After the
            // first three objects are deleted count() is still 3, while this gives 0.
            const auto vorhanden = [&] {
                int n = 0;
                for (int i = 0; i < z.objekte().count(); ++i) {
                    n += z.objekte().get(i).geloescht ? 0 : 1;
                }
                return n;
            };
            // Marks all objects and opens the style dialog. The expected number is checked first,
            // since a figure that was not drawn would make the dialog one for another mixture than
            // was names.
            const auto stile = [&](const char* was, int objekte) {
                SCOPED_TRACE(was);
                ASSERT_EQ(vorhanden(), objekte);
                knopf(knopf::allesmarkieren);
                knopf(knopf::stile);
                ASSERT_EQ(dialoge.laeufe.size(), 1u);
                const rdialoglauf& l = dialoge.laeufe[0];
                EXPECT_EQ(l.titel, englisch ? "Change styles" : "Stile ändern");
                ++gesehen;
                if (dialogeechtgezeigt) {
                    return;
                }
                for (const std::string& f : dialoglage::lagefehler(l, &dialoge)) {
                    if (gemeldet.insert(std::string(was) + ": " + f).second) {
                        ADD_FAILURE() << was << ": " << f;
                    }
                }
            };
            const auto allesloeschen = [&] {
                knopf(knopf::allesmarkieren);
                knopf(knopf::loeschen);
                ASSERT_EQ(vorhanden(), 0);
            };
            linie();
            stile("line", 1);
            text();
            stile("line and text", 2);
            polygon();
            stile("line, text and polygon", 3);
            const auto pruefen = [&](const char* was) {
                SCOPED_TRACE(was);
                ASSERT_EQ(dialoge.laeufe.size(), 1u);
                ++gesehen;
                if (dialogeechtgezeigt) {
                    return;
                }
                for (const std::string& f : dialoglage::lagefehler(dialoge.laeufe[0], &dialoge)) {
                    if (gemeldet.insert(std::string(was) + ": " + f).second) {
                        ADD_FAILURE() << was << ": " << f;
                    }
                }
            };
            for (const int k : {knopf::manipulieren, knopf::drehen, knopf::vervielfaeltigen}) {
                // Marked anew for each button. The dialogs end without a change, because text()
                // has set vorgabeknoepfe to 0, so the figures stay where the double clicks below
                // look for them.
                knopf(knopf::allesmarkieren);
                knopf(k);
                pruefen(("button " + std::to_string(k)).c_str());
            }
            // The marking tool's double click on the line and on the polygon's edge.
            knopf(knopf::markieren);
            // The middles of the figures' lines: 200 to 320 and 300 to 360 give 260, 330, and the
            // polygon's upper edge from 400 to 480 gives 440, 300.
            for (const auto& [x, y] : {std::pair{260, 330}, std::pair{440, 300}}) {
                dialoge.laeufe.clear();
                mausnachricht(tmausart::linksdoppel, x, y);
                pruefen(("double click " + std::to_string(x)).c_str());
            }
            allesloeschen();
            text();
            stile("text", 1);
            polygon();
            stile("text and polygon", 2);
            allesloeschen();
            polygon();
            stile("polygon", 1);
            linie();
            stile("polygon and line", 2);
            allesloeschen();
            befehlausfuehren(506);
        }
    }
    // For one language stile() runs 3 + 2 + 2 = 7 times and pruefen() 3 + 2 = 5 times, so 12, and
    // 24 for both. Adjust the number when a case is added. It also catches a lambda left early by
    // an ASSERT.
    EXPECT_EQ(gesehen, 24 * static_cast<int>(aufbauten.size()));
    for (const std::string& f : dialoge.befunde) {
        ADD_FAILURE() << f;
    }
}

}  // namespace

}  // namespace werkzeugdialoge_test
