#include <gtest/gtest.h>

#include "drawing/editor/kopcad.h"
#include "platform/headless/dialoge.h"
#include "platform/headless/eingabe.h"
#include "shell/befehle.h"
#include "shell/start.h"
#include "shell/zeichnungsblatt.h"
#include "tests/drawing/model/dialogsuche.h"
#include "tests/shell/shell_hilfe.h"

namespace werkzeugdialoge_test {

// The dialogs of the tool window's buttons in the program: settings,
// information, character sets and the title block's load, each by a click.

namespace {

class werkzeugdialogetest : public tmalertest {
protected:
    theadlessdialoge dialoge;
    theadlesseingabe eingabe;

    void SetUp() override {
        tmalertest::SetUp();
        dienste.setze(&dialoge).setze(&eingabe).setze(zeichnungsumgebung, &shellzeichnungsumgebung);
        dialoge.messbar = false;
    }
    tfensterid werkzeugleiste() const {
        for (const auto& [f, l] : oberflaeche.ikonenleisten) {
            if (l.plan.klasse.starts_with("DRWLETCLASS")) {
                return tfensterid{f};
            }
        }
        return {};
    }
    int knopfspalten() const {
        int n = 0;
        for (const auto& k : oberflaeche.ikonenleisten.at(static_cast<std::uintptr_t>(werkzeugleiste())).plan.knoepfe) {
            n += k.y == 0 ? 1 : 0;
        }
        return n;
    }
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
        dialoge.antworten.push_back(tdialogantwort().klick(2));
        system->piepser = 0;
        ASSERT_TRUE(oberflaeche.klicken(f, c.knopf));
        EXPECT_EQ(system->piepser, 0);
        ASSERT_EQ(dialoge.laeufe.size(), 1u);
        EXPECT_EQ(dialoge.laeufe[0].titel, c.titel);
        EXPECT_NE(id(dialoge.laeufe[0], c.text), 0);
        befehlausfuehren(c.menue);
        EXPECT_EQ(werkzeugleiste(), tfensterid{});
    }
}

// New columns rebuild the plan drawing's tool window; the drawing stays on
// with its menu check, and the title block's window keeps its caption.
TEST_F(werkzeugdialogetest, spaltenbauendasfensterneu) {
    ASSERT_TRUE(laden(beispiel("s.kvr", {})));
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
        dialoge.antworten.push_back(tdialogantwort().klick(2));
        ASSERT_TRUE(oberflaeche.klicken(werkzeugleiste(), 139));
        const rdialoglauf lauf = dialoge.laeufe.back();
        dialoge.antworten.push_back(
            tdialogantwort().text(id(lauf, "Anzahl Spalten =", 1), "9").klick(id(lauf, "&OK")));
        ASSERT_TRUE(oberflaeche.klicken(werkzeugleiste(), 139));
        EXPECT_EQ(z.spalten, 9);
        EXPECT_EQ(knopfspalten(), 9);
        EXPECT_EQ(oberflaeche.ikonenleisten.at(static_cast<std::uintptr_t>(werkzeugleiste())).plan.titel, c.titel);
        EXPECT_TRUE(z.aktiv());
        EXPECT_TRUE(haken(c.menue));
        befehlausfuehren(c.menue);
        EXPECT_FALSE(haken(c.menue));
    }
}

}  // namespace

}  // namespace werkzeugdialoge_test
