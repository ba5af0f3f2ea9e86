/*
 * Checks the message box and the number prompt without a screen. Each test queues scripted
 * answers, calls the function, and then examines the result, the controls left in hauptdialog, or
 * the recorded runs in dialoge.laeufe. Answers have to be queued before the call, because it
 * returns only once the dialog has ended. hauptdialog is refilled by the next box, so its contents
 * are checked before another one is opened.
 */
#include "base/dialogs/meldung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/dialogs/diazuvo.h"
#include "base/geraet.h"
#include "base/zuletzt.h"
#include "graphics/geraete.h"
#include "platform/headless/dialoge.h"
#include "platform/headless/system.h"
#include "platform/plattform.h"
#include "shell/dienste.h"
#include "tests/dialoglage.h"
#include "tests/dienste.h"

namespace meldung_test {

namespace {

// Turns the 1-based position in hauptdialog.a into the control's id: entry 2 has id 102. The plain
// 2 used in many clicks is the close box instead.
constexpr int id(int nr) { return nr + 100; }

class meldungtest : public ::testing::Test {
protected:
    theadlessdialoge dialoge;
    // The cast is unchecked: these tests rely on the headless system being installed before the
    // fixture is constructed.
    theadlesssystem& system = *static_cast<theadlesssystem*>(plattform.system);
    tdienste dienste;

    void SetUp() override {
        geraetezustandzuruecksetzen();
        dienste.setze(&dialoge);
        system.meldungen.clear();
        // langerpfadinzeilen switches this on; the other layout tests reckon with a fixed 8 units
        // per character.
        dialoge.messbar = false;
    }
    void TearDown() override {
        dienste.zuruecksetzen();
        system.meldungen.clear();
    }
    // The most recent run. At least one dialog must have been recorded, since back() on an empty
    // vector is undefined.
    rdialoglauf& lauf() { return dialoge.laeufe.back(); }
    std::vector<int> arten() const {
        std::vector<int> k;
        for (int i = 1; i <= hauptdialog.anz; ++i) {
            // Kind 1 is a text line; in a message box the remaining entries are the buttons, in
            // their order on screen.
            if (hauptdialog.a[i].art != 1) k.push_back(hauptdialog.a[i].art);
        }
        return k;
    }
    std::vector<std::string> texte(int art) const {
        std::vector<std::string> t;
        for (int i = 1; i <= hauptdialog.anz; ++i) {
            // Only "kind 1 or not" is compared, so texte(7) returns the buttons of kinds 8 and 9
            // as well.
            if ((hauptdialog.a[i].art == 1) == (art == 1)) t.push_back(hauptdialog.a[i].stri);
        }
        return t;
    }
};

// Button kinds and the answer of the close box (and Esc, which sends the
// same command) for one to three buttons and every default.
TEST_F(meldungtest, knopfartenundschliessantwort) {
    struct rfall { const char* knoepfe; int vorgabe; std::vector<int> arten; int schliessen; };
    // The default button has kind 8, the last one 7 unless it is the default, and the others 9. So
    // three buttons with default 3 give {9, 9, 8}. The close box answers with the last position,
    // whatever the default is.
    const rfall faelle[] = {
        {"OK      |", 1, {8}, 1},
        {"ja      |nein    |", 1, {8, 7}, 2},
        {"ja      |nein    |", 2, {7, 8}, 2},      // the last button, not the first
        {"ja      |nein    |", -2, {7, 8}, 2},     // the sign is ignored
        {"neu    |hinzu  |Abbruch|", 1, {8, 9, 7}, 3},
        {"neu    |hinzu  |Abbruch|", 2, {9, 8, 7}, 3},
        {"neu    |hinzu  |Abbruch|", 3, {9, 9, 8}, 3},   // not the first
    };
    for (const rfall& f : faelle) {
        SCOPED_TRACE(std::string(f.knoepfe) + " " + std::to_string(f.vorgabe));
        dialoge.antworten.push_back(tdialogantwort().klick(2));
        EXPECT_EQ(mymessagebox("Frage", "Weiter ?|", f.knoepfe, f.vorgabe, true), f.schliessen);
        EXPECT_EQ(arten(), f.arten);
        EXPECT_FALSE(hauptdialog.keincancelbutton);
        // Each button answers its own position.
        const int anzahl = static_cast<int>(f.arten.size());
        for (int j = 1; j <= anzahl; ++j) {
            // The single text line is entry 1, so button j is entry 1 + j: the first button has id
            // 102.
            dialoge.antworten.push_back(tdialogantwort().klick(id(1 + j)));
            EXPECT_EQ(mymessagebox("Frage", "Weiter ?|", f.knoepfe, f.vorgabe, true), j);
        }
    }
}

TEST_F(meldungtest, zeilenundknopftexte) {
    struct rfall { const char* zeilen; const char* knoepfe; std::vector<std::string> z, k; };
    // A piece counts only when a "|" closes it, empty pieces vanish, and the fifth line is
    // dropped. Leading blanks of a button move behind its text, which keeps its width: "  OK  "
    // becomes "&OK" followed by four blanks.
    const rfall faelle[] = {
        {"Speicherplatzmangel !|Laden abgebrochen!|", "OK      |", {"Speicherplatzmangel !", "Laden abgebrochen!"}, {"&OK      "}},
        {"1|2|3|4|5|", "ja      |nein    |", {"1", "2", "3", "4"}, {"&ja      ", "&nein    "}},
        {"a||b|Rest ohne Strich", "  OK  | Abbruch |", {"a", "b"}, {"&OK    ", "&Abbruch  "}},
        {"x|", "O&K  |  &nein|", {"x"}, {"O&K  ", "  &nein"}},     // "&" keeps blanks, no second "&"
        {"x|", "a|b|c|d|", {"x"}, {"&a", "&b", "&c"}},              // at most three buttons
    };
    for (const rfall& f : faelle) {
        SCOPED_TRACE(f.zeilen);
        dialoge.antworten.push_back(tdialogantwort().klick(2));
        mymessagebox("T", f.zeilen, f.knoepfe, 1, true);
        EXPECT_EQ(texte(1), f.z);
        EXPECT_EQ(texte(7), f.k);
    }
    // Lines 20 units apart from y = 80; an empty line takes no row; buttons 10 below.
    dialoge.antworten.push_back(tdialogantwort().klick(2));
    mymessagebox("T", "a||b|", "OK|", 1, true);
    EXPECT_EQ(hauptdialog.a[1].y, 80);
    EXPECT_EQ(hauptdialog.a[2].y, 100);
    // Two rows are counted, not three, so the button stands at y = 130.
    EXPECT_EQ(hauptdialog.a[3].y, 80 + 2 * 20 + 10);
    EXPECT_EQ(hauptdialog.a[1].x, 40);
}

TEST_F(meldungtest, breiteundzentrierteknoepfe) {
    // A line of 40 characters: W = 44 * 8 = 352; buttons "&ja      " and
    // "&nein    " (9 each): H = (18 + 4) * 8 = 176, first at (352 - 176) / 2.
    dialoge.antworten.push_back(tdialogantwort().klick(2));
    mymessagebox("T", std::string(40, 'x') + "|", "ja      |nein    |", 1, true);
    EXPECT_EQ(hauptdialog.a[2].x, 88);
    // The second button follows after the 9 characters of the first and a gap of 4: 88 + 104 =
    // 192.
    EXPECT_EQ(hauptdialog.a[3].x, 88 + 13 * 8);
    // A short text with three wide buttons: W = H + 32, so the first button at 16.
    dialoge.antworten.push_back(tdialogantwort().klick(2));
    mymessagebox("T", "x|", "    neu    |   hinzu   |  Abbruch  |", 1, true);
    // Each button has 12 characters with its "&", so H = (36 + 8) * 8 = 352 and W = 384, which
    // leaves 16 on either side.
    EXPECT_EQ(hauptdialog.a[2].x, 16);
    // Odd differences truncate: one line of 1 character, W = 40, H = (2 + 0) * 8 = 16.
    dialoge.antworten.push_back(tdialogantwort().klick(2));
    mymessagebox("T", "x|", "O|", 1, true);
    // The extra 32 units do not apply here, as the text width of 40 already exceeds H: (40 - 16) /
    // 2 = 12.
    EXPECT_EQ(hauptdialog.a[2].x, 12);
}

TEST_F(meldungtest, ueberlangezeilewirdgekuerzt) {
    // The limit is 1500 characters, not bytes. The "ä" is the 1500th and takes two bytes in UTF-8,
    // so a cut after 1500 bytes would split it; "bc" falls away.
    const std::string lang = std::string(1499, 'a') + "äbc";
    dialoge.antworten.push_back(tdialogantwort().klick(2));
    EXPECT_EQ(mymessagebox("Fehler", lang + "|", "OK|", 1, true), 1);
    EXPECT_EQ(texte(1), (std::vector<std::string>{std::string(1499, 'a') + "ä"}));
}

// A box naming a file 250 characters deep, on a screen of 1024 x 768, in
// each of the Wine rig's font setups: the
// path breaks after its separators into rows that fit the screen, each
// whole in its label; the file name, the cause and the question stand
// whole; nothing of the path is lost.
TEST_F(meldungtest, langerpfadinzeilen) {
    dialoge.messbar = true;
    const dialoglage::tschirm schirm(system, dialoge);
    const std::string name = "Pumpversuch Brunnen 12.kvr";
    std::string pfad = "C:\\Users\\Anwender\\Documents\\Grundwassermodelle";
    // A pass adds at most 24 characters here, and 25 plus the file name are held in reserve. The
    // separator and the name therefore still fit, and the path cannot exceed 250.
    for (int i = 1; pfad.size() + 25 + name.size() <= 250; ++i) {
        pfad += "\\Talaue Nord Variante " + std::to_string(i);
    }
    pfad += "\\" + name;
    // Pads the last directory, in front of the final separator, so the file name stays intact. The
    // loop stops at 207 characters, the name brings it to 234, and 16 "x" fill the rest. A path
    // that was already too long would make the unsigned difference wrap around.
    pfad.insert(pfad.rfind('\\'), std::string(250 - pfad.size(), 'x'));
    ASSERT_EQ(pfad.size(), 250u);
    const std::string ursache = "Datei wird von einem anderen Programm benutzt !";
    struct rfall {
        std::string vor, nach;
    };
    for (const dialoglage::raufbau& aufbau : dialoglage::aufbauten(false)) {
        SCOPED_TRACE(aufbau.name);
        // Other fonts measure differently, so the rows may break at other places in each setup.
        dialoge.schriftbilder = aufbau.schriften;
        for (const rfall& f : {rfall{"Speichern geht nicht !|", "|" + ursache + "|"}, rfall{"", "|Ersetzen ?|"},
                               rfall{"Datei ", "|konnte nicht vollständig geschrieben werden !|"}}) {
            SCOPED_TRACE(f.vor + f.nach);
            // Emptied for each case, so that a size of 1 below means exactly this one box was
            // shown.
            dialoge.laeufe.clear();
            dialoge.antworten.push_back(tdialogantwort().klick(2));
            (void)mymessagebox("Fehler", f.vor + pfad + f.nach, "OK      |", 1, true);
            ASSERT_EQ(dialoge.laeufe.size(), 1u);
            for (const std::string& fehler : dialoglage::lagefehler(lauf(), &dialoge)) {
                ADD_FAILURE() << fehler;
            }
            const std::vector<std::string> z = texte(1);
            ASSERT_GE(z.size(), 3u);
            std::string zusammen;
            for (const std::string& t : z) {
                // Joined without anything in between: if a break swallowed or added a character,
                // the path would not be found in the result.
                zusammen += t;
            }
            std::string vor = f.vor;
            // The bars only end rows and do not appear in the labels.
            std::erase(vor, '|');
            EXPECT_NE(zusammen.find(vor + pfad), std::string::npos) << zusammen;
            EXPECT_TRUE(std::any_of(z.begin(), z.end(),
                                    [&](const std::string& t) { return t.find(name) != std::string::npos; }));
            // Strips the bar at either end: "|Ersetzen ?|" becomes "Ersetzen ?". The comparison
            // then asks for a row consisting of just this text.
            const std::string nach = f.nach.substr(1, f.nach.size() - 2);
            EXPECT_TRUE(std::find(z.begin(), z.end(), nach) != z.end()) << nach;
        }
    }
}

TEST_F(meldungtest, waehrendeinesdialogsdievorgabe) {
    tdiazuvo anderer;
    // Stands for a dialog that is already open. The box must then return the given default
    // unchanged, even its sign, and the number prompt must refuse without touching the value.
    laufenderdialog = &anderer;
    EXPECT_EQ(mymessagebox("Frage", "Weiter ?|", "ja      |nein    |", 2, false), 2);
    EXPECT_EQ(mymessagebox("Frage", "Weiter ?|", "ja      |nein    |", -1, false), -1);
    std::int32_t w = 4;
    EXPECT_FALSE(intabfrage(tfensterid{}, "T", "Zahl", w, 3, 0, 9, 1));
    // The global points to a local object, so it is cleared before that object goes out of scope.
    laufenderdialog = nullptr;
    EXPECT_TRUE(dialoge.laeufe.empty());
    EXPECT_EQ(w, 4);
}

TEST_F(meldungtest, nichterzeugtistkeinknopf) {
    dialoge.erzeugenscheitert = true;
    // A box that could not be created must not look like a pressed button, not even when OK is the
    // only one.
    EXPECT_EQ(mymessagebox("Frage", "Weiter ?|", "ja      |nein    |", 1, false), dialognichterzeugt);
    EXPECT_EQ(mymessagebox("Info", "x|", "OK|", 1, false), dialognichterzeugt);
}

TEST_F(meldungtest, besitzeristdieansichtundohnetitelubersetzung) {
    // An arbitrary number serves as the window, since the headless dialogs are only compared by it
    // here.
    geraetezustand.ansichtfenster = tfensterid{77};
    dialoge.antworten.push_back(tdialogantwort().klick(2));
    mymessagebox("Fehler", "x|", "OK|", 1, true);
    EXPECT_EQ(hauptdialog.myhwnd, tfensterid{77});
    EXPECT_FALSE(hauptdialog.translate_me);
    EXPECT_EQ(lauf().titel, "Fehler");
    dialoge.antworten.push_back(tdialogantwort().klick(2));
    mymessagebox("Fehler", "x|", "OK|", 1, false);
    // The box translated its texts as a whole: the builder shows them as given.
    EXPECT_FALSE(hauptdialog.translate_me);
}

TEST_F(meldungtest, intabfragegrenzenundabbruch) {
    std::int32_t w = 7;
    // 12 is above 10: the message, then the same question with the old value.
    dialoge.antworten.push_back(tdialogantwort().text(id(2), "12").klick(id(3)));
    dialoge.antworten.push_back(tdialogantwort().text(id(2), "0").klick(id(3)));
    // Types nothing and presses OK, so the value shown again, the old 7, is accepted.
    dialoge.antworten.push_back(tdialogantwort().klick(id(3)));
    EXPECT_TRUE(intabfrage(tfensterid{}, "Anzahl", "Wie viele ?", w, 4, 1, 10, 1));
    EXPECT_EQ(w, 7);
    ASSERT_EQ(dialoge.laeufe.size(), 3u);
    // The two range messages go to the system's message list and not through the dialogs, which is
    // why only three runs were recorded.
    EXPECT_EQ(system.meldungen, (std::vector<std::string>{"Fehler|Zahl ist zu groß !\rmaximal = 10",
                                                          "Fehler|Zahl ist zu klein !\rminimal = 1"}));
    // The recorded run already contains the typed "0", so the template is read afresh to see the
    // initial text. The 7 is right-aligned to the field width of 4.
    rdialoglauf zweiter;                        // as shown, before the user typed
    ASSERT_TRUE(vorlagelesen(dialoge.laeufe[1].vorlage, zweiter));
    EXPECT_EQ(zweiter.element(id(2))->text, "   7");
    EXPECT_EQ(dialoge.laeufe[2].element(id(2))->text, "   7");
    // Layout: prompt at 0, field behind it, OK default, Abbruch kind 7.
    EXPECT_EQ(hauptdialog.a[2].x, 8 * (11 + 3));
    EXPECT_EQ(hauptdialog.a[3].art, 8);
    EXPECT_EQ(hauptdialog.a[4].art, 7);
    EXPECT_EQ(hauptdialog.a[4].x, 159);

    struct rfall { const char* was; tdialogantwort antwort; bool gut; std::int32_t wert; };
    // Both ways of cancelling must discard the typed 5 and keep 7. The values 70000 and -40000 lie
    // outside the signed 16-bit range and would come back changed if the number passed through
    // such a type.
    const rfall faelle[] = {
        {"cancel button", tdialogantwort().text(id(2), "5").klick(id(4)), false, 7},
        {"close box", tdialogantwort().text(id(2), "5").klick(2), false, 7},
        {"taken", tdialogantwort().text(id(2), "5").klick(id(3)), true, 5},
        {"beyond 16 bits", tdialogantwort().text(id(2), "70000").klick(id(3)), true, 70000},
        {"negative", tdialogantwort().text(id(2), "-40000").klick(id(3)), true, -40000},
    };
    for (const rfall& f : faelle) {
        SCOPED_TRACE(f.was);
        w = 7;
        dialoge.antworten.push_back(f.antwort);
        EXPECT_EQ(intabfrage(tfensterid{}, "T", "Zahl", w, 1, -100000, 100000, 1), f.gut);
        EXPECT_EQ(w, f.wert);
    }
    dialoge.erzeugenscheitert = true;
    EXPECT_FALSE(intabfrage(tfensterid{}, "T", "Zahl", w, 1, 0, 9, 1));
}

TEST_F(meldungtest, anschluessezeigendiebox) {
    tshellbasisumgebung basis;
    tshellgrafikumgebung grafik;
    // Declared after the two environments it is given, so it is destroyed before them.
    tdienste programm;
    programm.setze(&basis).setze(&grafik);
    dialoge.antworten.push_back(tdialogantwort().klick(2));
    // The text has no closing "|", yet it must appear as a whole line, although mymessagebox drops
    // an unterminated piece.
    grafikmeldung("Fehler", "Zeichensatz fehlerhaft !");
    EXPECT_EQ(lauf().titel, "Fehler");
    EXPECT_EQ(texte(1), (std::vector<std::string>{"Zeichensatz fehlerhaft !"}));
    // Two text lines come first here, so the first button is entry 3.
    dialoge.antworten.push_back(tdialogantwort().klick(id(3)));
    EXPECT_EQ(programmmeldung("Frage", "a|b|", "ja|nein|", 1), 1);
    EXPECT_EQ(texte(1), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(dialoge.laeufe.size(), 2u);
    // Both messages were shown as dialogs, and neither went to the system's own message list.
    EXPECT_TRUE(system.meldungen.empty());
}

}  // namespace

}  // namespace meldung_test
