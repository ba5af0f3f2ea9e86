#include "tests/drawing/zeichnungsablauf.h"

#include <gtest/gtest-spi.h>

#include <cstdint>
#include <string>

#include "base/geraet.h"
#include "base/schrift.h"
#include "base/zuletzt.h"
#include "tests/drawing/zeichnungshilfe.h"

namespace zeichnungsablauf_test {

namespace {

using zeichnungsablauf = tzeichnungsablauf;

// ---------------------------------------------------------------- the symbol font

std::string slotname(int s) {
    const auto& z = schriftzustand.zeichensaetze[static_cast<std::size_t>(s)];
    return z && z->charsetgeladen ? z->charname : "";
}

// The Windows font "Symbol" is at hand after a show: in slot 25 unless a
// slot 2..25 holds it already, never over a set the user loaded.
TEST_F(zeichnungsablauf, symbolschriftbeimzeigen) {
    struct rfall {
        const char* name;
        std::vector<std::pair<int, const char*>> geladen;
        int symbolslot;                        // where "Symbol" is afterwards, 0 none
        std::vector<std::pair<int, const char*>> danach;
    };
    std::vector<std::pair<int, const char*>> alle;
    for (int s = 2; s <= 25; ++s) {
        alle.emplace_back(s, "Courier New");
    }
    const rfall faelle[] = {
        {"nothing loaded", {}, 25, {}},
        {"already in slot 3, other case", {{3, "SYMBOL"}}, 3, {{25, ""}}},
        {"slot 1 does not count", {{1, "Symbol"}}, 25, {}},
        {"slot 25 taken", {{25, "Arial"}}, 24, {{25, "Arial"}}},
        {"every slot taken", alle, 0, {{25, "Courier New"}, {2, "Courier New"}}},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.name);
        d->hide();
        schriftzustandzuruecksetzen();
        schriftslotsinit();
        for (const auto& [s, n] : c.geladen) {
            setzewindowszeichensatz(s, n);
        }
        tdrwlet zweite("Zweite", tfensterid{}, 3);
        zweite.show(0);
        if (c.symbolslot != 0) {
            EXPECT_EQ(kleinbuchstaben(slotname(c.symbolslot)), "symbol");
        }
        int symbole = 0;
        for (int s = 2; s <= 25; ++s) {
            symbole += kleinbuchstaben(slotname(s)) == "symbol" ? 1 : 0;
        }
        EXPECT_EQ(symbole, c.symbolslot != 0 ? 1 : 0);
        for (const auto& [s, n] : c.danach) {
            EXPECT_EQ(slotname(s), n) << s;
        }
        EXPECT_EQ(zweite.vorlagen.aktchsetnr, 1);
        zweite.show(0);                        // a second show adds nothing
        int nochmal = 0;
        for (int s = 2; s <= 25; ++s) {
            nochmal += kleinbuchstaben(slotname(s)) == "symbol" ? 1 : 0;
        }
        EXPECT_EQ(nochmal, symbole);
    }
}

// ---------------------------------------------------------------- the harness

// As a user annotates a plan: texts, a north arrow, a staff, a foundation,
// deletes, undo and redo, an edited and a deleted text, a command between.
TEST_F(zeichnungsablauf, annotierenschrittfuerschritt) {
    cadversion() = 3;
    textneu(20, 100, "Brunnen 1");
    textneu(60, 100, "Pegel 7", {ttaste::shift});
    figur(1, 100, 20, 100, 40);                // selects the arrow
    EXPECT_TRUE(d->etwasselektiert());
    befehl();                                  // a command ends the selection
    EXPECT_FALSE(d->etwasselektiert());
    figur(3, 10, 60, 50, 60, {ttaste::x});
    figur(5, 10, 10, 40, 13);
    loeschen(DWLsololinie_, 25, 10);           // the foundation's outline
    loeschen(DWLsololinie_, 120, 120);         // nothing there
    rueckgaengig();
    wiederholen();
    rueckgaengig();
    textbearbeiten(21, 100.5, "&fertig", "Brunnen 1a");
    ASSERT_TRUE(d->textfinden(px(21), py(100.5), true));
    EXPECT_EQ(d->objekte().get(d->maus().akttext - 1).texte->s_s_t, "Brunnen 1a");
    textbearbeiten(61, 100.5, "&löschen");
    EXPECT_FALSE(d->textfinden(px(61), py(100.5), true));
    textbearbeiten(21, 100.5, "&Abbruch", "verworfen");
    waehlen(21, 100.5);
    for (int i = 0; i < 5; ++i) {
        rueckgaengig();
    }
    for (int i = 0; i < 3; ++i) {
        wiederholen();
    }
    befehl();
    EXPECT_FALSE(d->gesichert());
    // A tool button and the tool window's close box each end a selection.
    figur(1, 100, 20, 100, 40);
    ASSERT_TRUE(d->etwasselektiert());
    werkzeugwaehlen(DWLtext_);
    EXPECT_FALSE(d->etwasselektiert());
    figur(1, 60, 20, 60, 40);
    ASSERT_TRUE(d->etwasselektiert());
    ereignis("werkzeugfensterzu", {}, [&] { oberflaeche.fensterzerstoeren(d->werkzeugfenster().fenster); });
    EXPECT_FALSE(d->etwasselektiert());
    int texte = 0;
    for (int i = 0; i < d->objekte().count(); ++i) {
        const auto& o = d->objekte().get(i);
        texte += !o.geloescht && o.isttext() && o.texte->s_s_t == "verworfen" ? 1 : 0;
    }
    EXPECT_EQ(texte, 0);
}

// Many steps: the undo lists stay within 30 steps and their bits within
// the steps that exist.
TEST_F(zeichnungsablauf, vielezufaelligeereignisse) {
    cadversion() = 3;
    std::uint32_t z = 12345;
    auto zufall = [&z](int n) {
        z = z * 1664525u + 1013904223u;
        return static_cast<int>((z >> 8) % static_cast<std::uint32_t>(n));
    };
    for (int i = 0; i < 35; ++i) {
        textneu(3 + 3 * i, 120, "V" + std::to_string(i));
    }
    EXPECT_GE(d->undoschritte().count(), 29);
    for (int schritt = 0; schritt < 250 && !HasFailure(); ++schritt) {
        const double x = 5 + zufall(110), y = 5 + zufall(110);
        switch (zufall(9)) {
        case 0:
        case 1: textneu(x, y, "T" + std::to_string(schritt)); break;
        case 2: figur(1 + zufall(5), x, y, x + 1 + zufall(10), y + zufall(10)); break;
        case 3: loeschen(zufall(2) == 0 ? DWLsololinie_ : DWLtext_, x, y); break;
        case 4: rueckgaengig(); break;
        case 5: wiederholen(); break;
        case 6: textbearbeiten(x, y, zufall(2) == 0 ? "&löschen" : "&fertig", "neu" + std::to_string(schritt)); break;
        case 7: befehl(); break;
        default: waehlen(x, y); break;
        }
    }
    EXPECT_GT(d->objekte().count(), 30);
}

// Each invariant catches its fault.
TEST_F(zeichnungsablauf, pruefungenfindenfehler) {
    tlinie_drwlet l;
    l.x2 = 50;
    EXPECT_NONFATAL_FAILURE(ereignis("stilleaenderung", {}, [&] { (void)tzeichnungsprobe::objekte(*d).addline(l); }),
                            "still counts as saved");
    // A load may bring the saved state back.
    ereignis(
        "laden", {},
        [&] {
            (void)tzeichnungsprobe::objekte(*d).addline(l);
            d->inhostdateigesichert();
        },
        tereignisart::sichernoderladen);

    EXPECT_NONFATAL_FAILURE(ereignis("stilleauswahl", {}, [&] { tzeichnungsprobe::objekte(*d).get(0).janein = 1; }), "etwasselektiert");
    tzeichnungsprobe::objekte(*d).get(0).janein = 0;

    EXPECT_NONFATAL_FAILURE(ereignis("fremdesbit", {}, [&] { tzeichnungsprobe::objekte(*d).get(0).undonr = 4; }), "undo bits 4");
    tzeichnungsprobe::objekte(*d).get(0).undonr = 0;

    EXPECT_NONFATAL_FAILURE(ereignis("xorbleibt", {}, [&] { zeichenmodus(trastermodus::nichtxor); }), "left on XOR");
    zeichenmodus(trastermodus::kopieren);

    // A rubber band drawn and not erased stays on the view.
    auto gummiband = [&](int mal) {
        gesteanfang();
        for (int i = 0; i < mal; ++i) {
            zeichenmodus(trastermodus::nichtxor);
            linie(10, 10, 200, 300);
            linie(200, 300, 10, 10);           // the same figure backwards
            linie(10, 10, 50, 50);
            zeichenmodus(trastermodus::kopieren);
        }
        gestenende();
    };
    EXPECT_NONFATAL_FAILURE(gummiband(1), "1 XOR figures left on the view, first 10,10-50,50");
    gummiband(2);
}

}  // namespace

}  // namespace zeichnungsablauf_test
