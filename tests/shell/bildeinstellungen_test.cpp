#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "base/dialogs/uebersetzer.h"
#include "platform/headless/eingabe.h"
#include "results/plan.h"
#include "shell/befehle.h"
#include "shell/isowerte.h"
#include "shell/start.h"
#include "tests/shell/plandialoge.h"
#include "tests/shell/shell_hilfe.h"

namespace bildeinstellungen_test {

namespace {

// The settings dialogs of the pictures as the user reaches them: the mesh
// (202), the isolines (205), the colour-filled plan (206) and the 3D view
// (207). Each edits a copy of the picture's settings: Abbruch, after fields
// and sub-dialogs were changed, leaves the dialog's own settings as they
// were and keeps what a sub-dialog confirmed with its OK; OK stores the
// checked value.
class bildeinstellungentest : public tshelltest {
protected:
    tplandialoge plaene;
    theadlesseingabe eingabe;

    void SetUp() override {
        tshelltest::SetUp();
        tbasisumgebung* const box = basisumgebung;
        diensteanschliessen(*fensterumgebung);
        dienste.setze(box).setze(&plaene).setze(&eingabe);
        plaene.messbar = false;
        plan.xp1 = 0.15;
        plan.xp2 = 1.2;
        plan.yp1 = 0.1;
        plan.yp2 = 0.9;
        rbeispielvorgabe v;
        v.systemart = 1;
        v.feld = 1;
        v.nx = 6;
        v.ny = 4;
        ASSERT_TRUE(laden(beispiel("brunnen.kvr", v)));
    }
    void TearDown() override {
        uebersetzer.reset();
        tshelltest::TearDown();
    }

    // The n-th control (from 0) with this text, or the one danach places after it.
    static int nte(const rdialoglauf& l, const std::string& text, int n, int danach) {
        for (std::size_t i = 0; i < l.elemente.size(); ++i) {
            if (ohneblanks(l.elemente[i].text) == ohneblanks(text) && n-- == 0) {
                return l.elemente[i + static_cast<std::size_t>(danach)].id;
            }
        }
        ADD_FAILURE() << "no control " << text;
        return 0;
    }
    // The range as OK read it back from its fields, which show it rounded.
    static void rangelesen(rfarbskala& soll) {
        EXPECT_NEAR(hauptplot->hminfarb, soll.hminfarb, 1e-4);
        EXPECT_NEAR(hauptplot->hmaxfarb, soll.hmaxfarb, 1e-4);
        soll.hminfarb = hauptplot->hminfarb;
        soll.hmaxfarb = hauptplot->hmaxfarb;
    }
    void ausfuehren(int befehl) {
        befehlausfuehren(befehl);
        EXPECT_TRUE(plaene.plaene.empty());
        plaene.plaene.clear();
    }
};

// 3D view: switches, band count and the label dialog changed, then the
// closing button.
TEST_F(bildeinstellungentest, dreidansicht) {
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        rdreideinstellungen vorher;
        plaene.knopf("&OK");  // the eye
        plaene.plan([&](const rdialoglauf& l) {
            vorher = hauptplot->dreideinstellungen();
            return tdialogantwort()
                .kreuz(tplandialoge::id(l, "mit &Netz"), false)
                .kreuz(tplandialoge::id(l, "mit umschließenden &Quader"), true)
                .text(tplandialoge::id(l, "Anzahl Farben (0 => weiß)", 1), "7")
                .klick(tplandialoge::id(l, "&Beschriftung einstellen"));
        });
        plaene.plan([](const rdialoglauf& l) {
            return tdialogantwort()
                .kreuz(tplandialoge::id(l, "Pflaster&werte eintragen"), true)
                .text(nte(l, "Schriftgröße [mm]", 0, 1), "80")
                .text(nte(l, "Schriftgröße [mm]", 1, 1), "0.2")
                .text(tplandialoge::id(l, "Schriftgröße Farbleiste [mm]", 1), "9")
                .klick(tplandialoge::id(l, "&OK"));
        });
        plaene.plan([ok](const rdialoglauf& l) {
            const int schalten = tplandialoge::id(l, "mit Wän&den");
            return tdialogantwort().kreuz(schalten, false).klick(tplandialoge::id(l, ok ? "&OK" : "&Abbruch"));
        });
        ausfuehren(207);
        rdreideinstellungen soll = vorher;
        // The label dialog's OK holds either way.
        soll.dreid.pflarectbeschriften = schalterja;
        soll.dreid.wertrectbeschriften = schalternein;
        soll.dreid.imag_pflarect = 50;     // 8 mm cut to 5 mm
        soll.dreid.imag_wertrect = 5;      // 0.2 mm raised to 0.5 mm
        soll.leiste.imag_farbleiste = 60;  // 9 mm cut to 6 mm
        if (ok) {
            soll.dreid.mitnetz = schalternein;
            soll.dreid.mitquader = schalterja;
            soll.dreid.mitwaende = schalternein;
            soll.skala.anzcolfla = 7;
            rangelesen(soll.skala);
        }
        EXPECT_EQ(hauptplot->dreideinstellungen(), soll);
        EXPECT_EQ(hauptplot->mitwaende, ok ? schalternein : schalterja);
    }
}

// Colour-filled plan: switches, band count and the label dialog changed.
TEST_F(bildeinstellungentest, farbplan) {
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        hauptplot->schr = schalternein;
        rfarbplaneinstellungen vorher;
        plaene.knopf("&OK");  // the kind of the isolines
        plaene.plan([&](const rdialoglauf& l) {
            vorher = hauptplot->farbplaneinstellungen();
            return tdialogantwort()
                .kreuz(tplandialoge::id(l, "&Netz"), true)
                .kreuz(tplandialoge::id(l, "&Linien"), true)
                .kreuz(tplandialoge::id(l, "&Umriss"), false)
                .text(tplandialoge::id(l, "Anzahl Farben =", 1), "7")
                .klick(tplandialoge::id(l, "Be&schriftung &einstellen ..."));
        });
        plaene.plan([](const rdialoglauf& l) {
            return tdialogantwort()
                .kreuz(tplandialoge::id(l, "Linien beschriften"), true)
                .auswahl(tplandialoge::id(l, "a =", 1), 0)
                .text(tplandialoge::id(l, "Schriftgröße Farbleiste [mm]", 1), "0")
                .klick(tplandialoge::id(l, "&OK"));
        });
        plaene.plan([ok](const rdialoglauf& l) {
            return tdialogantwort().klick(tplandialoge::id(l, ok ? "&OK" : "&Abbruch"));
        });
        ausfuehren(206);
        rfarbplaneinstellungen soll = vorher;
        // The label dialog's lines and format hold either way; its bar size
        // goes with the dialog.
        soll.plan.schr = schalterja;
        soll.leiste.aaaaws = -5;
        if (ok) {
            soll.plan.boolnetz = soll.plan.boollinien = schalterja;
            soll.plan.boolumriss = schalternein;
            soll.leiste.imag_farbleiste = 1;  // 0 mm raised to 0.1 mm
            soll.skala.anzcolfla = 7;
            rangelesen(soll.skala);
        }
        EXPECT_EQ(hauptplot->farbplaneinstellungen(), soll);
    }
}

// Isolines: the further settings changed, then the closing button. The
// shell's settings take them on OK only; the plot object keeps what the
// further settings' OK gave it.
TEST_F(bildeinstellungentest, isolinien) {
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        risoeinstellungen vorher;
        plaene.knopf("&OK");  // the kind of the isolines
        plaene.plan([&](const rdialoglauf& l) {
            vorher = hauptplot->einstellungen;
            return tdialogantwort().klick(tplandialoge::id(l, "&weitere Einstellungen"));
        });
        plaene.plan([](const rdialoglauf& l) {
            return tdialogantwort()
                .kreuz(tplandialoge::id(l, "Dreiecksnetz &eintragen"), true)
                .text(tplandialoge::id(l, "Anzahl Stellen nach dem Komma =", 1), "-3")
                .text(tplandialoge::id(l, "Schriftgröße Isolinien [mm]", 1), "7")
                .klick(tplandialoge::id(l, "&OK"));
        });
        plaene.plan([ok](const rdialoglauf& l) {
            return tdialogantwort()
                .auswahl(tplandialoge::id(l, "Verfahren:", 1), 1)
                .klick(tplandialoge::id(l, ok ? "&OK" : "&Abbruch"));
        });
        ausfuehren(205);
        risoeinstellungen soll = vorher;
        soll.mitdreieck = schalterja;
        soll.imagbrun = 60;  // 7 mm cut to 6 mm
        if (ok) {
            soll.isoverfahren = 1;
        }
        EXPECT_EQ(hauptplot->einstellungen, soll);
        EXPECT_EQ(isolinieneinstellungen(), ok ? soll : vorher);
        EXPECT_EQ(hauptplot->aaaaws, -3);
    }
}

// The label format typed into the isolines' further settings (a short
// integer field) passes the check of the colour bar's label format
// (-5..5): a format of -30,000 would make each colour-bar label 30,009
// characters long.
TEST_F(bildeinstellungentest, isolinienformatgeprueft) {
    for (const auto& [text, soll] : {std::pair{"-30000", -5}, std::pair{"32767", 5}, std::pair{"4", 4}}) {
        SCOPED_TRACE(text);
        plaene.knopf("&OK");  // the kind of the isolines
        plaene.plan([](const rdialoglauf& l) {
            return tdialogantwort().klick(tplandialoge::id(l, "&weitere Einstellungen"));
        });
        plaene.plan([e = std::string(text)](const rdialoglauf& l) {
            return tdialogantwort()
                .text(tplandialoge::id(l, "Anzahl Stellen nach dem Komma =", 1), e)
                .klick(tplandialoge::id(l, "&OK"));
        });
        plaene.knopf("&OK");
        ausfuehren(205);
        EXPECT_EQ(hauptplot->aaaaws, soll);
    }
}

// Isolines over a seepage surface: the dash styles, the soil-colour
// background and the unsaturated zone through every way out of the dialog.
// The dash dialog's OK holds whatever follows; the unsaturated zone is taken
// as OK is pressed, the background once the input is valid; after the
// confirmation's ändern the dialog shows both as taken.
TEST_F(bildeinstellungentest, isolinienschalter) {
    rbeispielvorgabe v;
    v.systemart = 2;
    v.sicker = 1;
    v.feld = 1;
    v.nx = 6;
    v.ny = 4;
    ASSERT_TRUE(laden(beispiel("sicker.kvr", v)));
    // As the program's start sets the plot object up.
    hauptplot->setbodenfarbeinitiiert(true);
    hauptplot->mitstrichel = schalterja;
    ASSERT_NE(isolinienbereich(), nullptr);
    const risobereich bereich = *isolinienbereich();
    const std::string strichel = "&Strichelung einstellen";
    enum class werteingabe { keine, ungueltig, neu };
    struct rfall {
        const char* name;
        // The isoline dialog's button at each showing; the switches are
        // turned over at the first showing not left for the dash dialog.
        std::vector<std::string> knoepfe;
        const char* strichelknopf;             // the dash dialog's, when it is opened
        werteingabe werte;
        std::deque<int> boxantworten;
        std::vector<std::string> boxen;
        bool strichelneu;
        std::int32_t boden, unges;
    };
    const std::string fehler = "Fehler|Fehlerhafte Eingabe !!||  OK  |";
    const std::string bestaetigen = "Bestätigen|Es werden 21 Linien gezeichnet ||   OK   | ändern | Abbruch |";
    const std::vector<rfall> faelle = {
        {"abbruch", {"&Abbruch"}, nullptr, werteingabe::neu, {}, {}, false, 5, 6},
        {"ok", {"&OK"}, nullptr, werteingabe::keine, {}, {}, false, 6, 5},
        {"ungueltig", {"&OK"}, nullptr, werteingabe::ungueltig, {1}, {fehler}, false, 5, 5},
        {"bestaetigt", {"&OK"}, nullptr, werteingabe::neu, {1}, {bestaetigen}, false, 6, 5},
        {"bestaetigungabbruch", {"&OK"}, nullptr, werteingabe::neu, {3}, {bestaetigen}, false, 6, 5},
        {"aendernabbruch", {"&OK", "&Abbruch"}, nullptr, werteingabe::neu, {2}, {bestaetigen}, false, 6, 5},
        // The second OK reads the switches as the dialog showed them again.
        {"aendernok", {"&OK", "&OK"}, nullptr, werteingabe::neu, {2, 3}, {bestaetigen, bestaetigen}, false, 6, 5},
        {"strichelok", {strichel, "&Abbruch"}, "OK", werteingabe::keine, {}, {}, true, 5, 6},
        {"strichelabbruch", {strichel, "&OK"}, "Abbruch", werteingabe::keine, {}, {}, false, 6, 5},
        {"strichelungueltig", {strichel, "&OK"}, "OK", werteingabe::ungueltig, {1}, {fehler}, true, 5, 5},
        {"strichelbestaetigungabbruch", {strichel, "&OK"}, "OK", werteingabe::neu, {3}, {bestaetigen}, true, 6, 5},
    };
    for (const rfall& f : faelle) {
        SCOPED_TRACE(f.name);
        *isolinienbereich() = bereich;
        hauptplot->artstrichel = {0, 0, 0, 0};
        hauptplot->laengestrichel = {3.0, 3.0, 3.0, 3.0};
        hauptplot->mitbodenfarbenhinterlegen = schalterja;
        hauptplot->ungesaettigt = schalternein;
        boxen.gezeigt.clear();
        boxen.antworten = f.boxantworten;
        bool gekreuzt = false;
        plaene.knopf("&OK");  // the kind of the isolines
        for (const std::string& knopf : f.knoepfe) {
            plaene.plan([&, knopf](const rdialoglauf& l) {
                tdialogantwort a;
                if (knopf != strichel && !gekreuzt) {
                    a.kreuz(tplandialoge::id(l, "&Bodenfarben hinterlegen"), false)
                        .kreuz(tplandialoge::id(l, "&Potentiale in ungesättigter Zone"), true);
                    gekreuzt = true;
                }
                if (f.werte != werteingabe::keine) {
                    a.text(tplandialoge::id(l, "Minimalwert:", 1), "-1000")
                        .text(tplandialoge::id(l, "Maximalwert:", 1), "1000")
                        .text(tplandialoge::id(l, "Abstand:", 1), f.werte == werteingabe::neu ? "100" : "0");
                }
                return a.klick(tplandialoge::id(l, knopf));
            });
            if (knopf == strichel) {
                plaene.plan([&f](const rdialoglauf& l) {
                    return tdialogantwort()
                        .auswahl(tplandialoge::id(l, "2. / 4. / 6. usw. Linie", 1), 1)
                        .text(tplandialoge::id(l, "2. / 4. / 6. usw. Linie", 2), "5")
                        .text(tplandialoge::id(l, "3. / 7. usw. Linie", 2), "0")
                        .klick(tplandialoge::id(l, f.strichelknopf));
                });
            }
        }
        ausfuehren(205);
        const std::array<std::int32_t, 4> art =
            f.strichelneu ? std::array<std::int32_t, 4>{0, 0, 1, 0} : std::array<std::int32_t, 4>{0, 0, 0, 0};
        const std::array<double, 4> laenge =
            f.strichelneu ? std::array<double, 4>{3.0, 3.0, 5.0, 0.0} : std::array<double, 4>{3.0, 3.0, 3.0, 3.0};
        EXPECT_EQ(hauptplot->artstrichel, art);
        EXPECT_EQ(hauptplot->laengestrichel, laenge);
        EXPECT_EQ(hauptplot->mitbodenfarbenhinterlegen, f.boden);
        EXPECT_EQ(hauptplot->ungesaettigt, f.unges);
        EXPECT_EQ(boxen.gezeigt, f.boxen);
        EXPECT_TRUE(boxen.antworten.empty());
    }
}

// The mesh: its switches through the dialog, and a loaded file starts with
// the reset ones.
TEST_F(bildeinstellungentest, netz) {
    for (const std::string knopf : {"&Abbruch", "&OK", "&Netz darstellen"}) {
        SCOPED_TRACE(knopf);
        plan.netzbildzuruecksetzen();
        plan.netzbodennummern = schalterja;
        const rnetzbildwerte vorher = plan.netzbild();
        plaene.plan([knopf](const rdialoglauf& l) {
            return tdialogantwort()
                .kreuz(tplandialoge::id(l, "&farbig"), false)
                .kreuz(tplandialoge::id(l, "mit &Knoten-Nr."), true)
                .kreuz(tplandialoge::id(l, "mit &Element-Nr."), true)
                .klick(tplandialoge::id(l, knopf));
        });
        ausfuehren(202);
        const rnetzbildwerte soll =
            knopf == "&Abbruch" ? vorher : rnetzbildwerte{schalternein, schalterja, schalterja, schalternein};
        EXPECT_EQ(plan.netzbild(), soll);
    }
    rbeispielvorgabe v;
    v.systemart = 1;
    ASSERT_TRUE(laden(beispiel("zweites.kvr", v)));
    EXPECT_EQ(plan.netzbild(), rnetzbildwerte{});
}

}  // namespace

}  // namespace bildeinstellungen_test
