#include <algorithm>

#include "base/dialogs/uebersetzer.h"
#include "platform/headless/eingabe.h"
#include "results/ansichtdialoge.h"
#include "shell/befehle.h"
#include "shell/start.h"
#include "tests/shell/plandialoge.h"
#include "tests/shell/shell_hilfe.h"

namespace farbskalaregel_test {

namespace {

// The colour scale the colour-filled plan (206) and the 3D view (207) share,
// set through their dialogs as the user does: the commands, the dialogs
// answered by plans.
class farbskalaregeltest : public tshelltest {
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

    // The colour-fill dialogs run (the kind dialog before them not counted).
    std::vector<rdialoglauf> farbdialoge(const std::string& titel) const {
        std::vector<rdialoglauf> l;
        std::copy_if(plaene.laeufe.begin(), plaene.laeufe.end(), std::back_inserter(l),
                     [&](const rdialoglauf& r) { return r.titel == titel; });
        return l;
    }
    // The band count typed into the colour-fill dialog (nothing typed when
    // empty), then OK; a dialog shown again is confirmed as it stands.
    void farbplan(const std::string& anzahl) {
        plaene.laeufe.clear();
        boxen.gezeigt.clear();
        plaene.knopf("&OK");  // the kind of the isolines
        plaene.plan([anzahl](const rdialoglauf& l) {
            tdialogantwort a;
            if (!anzahl.empty()) {
                a.text(tplandialoge::id(l, "Anzahl Farben =", 1), anzahl);
            }
            return a.klick(tplandialoge::id(l, "&OK"));
        });
        plaene.knopf("&OK");
        befehlausfuehren(206);
        plaene.plaene.clear();
    }
    // The same through the 3D view's eye and settings dialogs.
    void dreid(const std::string& anzahl) {
        plaene.laeufe.clear();
        boxen.gezeigt.clear();
        plaene.knopf("&OK");  // the eye
        plaene.plan([anzahl](const rdialoglauf& l) {
            return tdialogantwort()
                .text(tplandialoge::id(l, "Anzahl Farben (0 => weiß)", 1), anzahl)
                .klick(tplandialoge::id(l, "&OK"));
        });
        befehlausfuehren(207);
        plaene.plaene.clear();
    }
    // The boxes shown, their lines only.
    static std::vector<std::string> meldungen() {
        std::vector<std::string> m;
        for (const auto& b : boxen.gezeigt) {
            const auto a = b.find('|');
            const auto e = b.rfind('|', b.size() - 2);
            m.push_back(b.substr(a + 1, e - a - 1));
        }
        return m;
    }
    static std::string feld(const rdialoglauf& l, const std::string& label) {
        const int id = tplandialoge::id(l, label, 1);
        for (const auto& e : l.elemente) {
            if (e.id == id) {
                return e.text;
            }
        }
        return "?";
    }
};

// The band count, as typed into each dialog: the colour-filled plan refuses
// fewer than 2 and more than 99 bands, corrects them and shows its dialog
// again; the 3D view takes any count up to 99 (fewer than 4 draw white
// faces, with a warning) and cuts a larger one to 99.
TEST_F(farbskalaregeltest, anzahlderbaender) {
    const std::string zuwenige = "Anzahl Farben < 2 !|", zuviele = "Anzahl Farben >= 100 !|";
    const std::string weiss = "Anzahl Farben < 4 !|";
    const struct {
        std::string anzahl;
        std::size_t planlaeufe;
        std::string planmeldung;
        std::int32_t plan;
        std::string dreidmeldung;
        std::int32_t dreid;
    } faelle[] = {
        {"-1", 2, zuwenige, 2, weiss, -1},
        {"0", 2, zuwenige, 2, weiss, 0},
        {"1", 2, zuwenige, 2, weiss, 1},
        {"2", 1, "", 2, weiss, 2},
        {"3", 1, "", 3, weiss, 3},
        {"4", 1, "", 4, "", 4},
        {"16", 1, "", 16, "", 16},
        {"99", 1, "", 99, "", 99},
        {"100", 2, zuviele, 99, zuviele, 99},
        {"5000", 2, zuviele, 99, zuviele, 99},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.anzahl);
        farbplan(f.anzahl);
        EXPECT_EQ(ergebnisdaten.darstellungsmodus, tdarstellung::farbe);
        EXPECT_EQ(farbdialoge("Potentiale in Farbe").size(), f.planlaeufe);
        EXPECT_EQ(meldungen(),
                  f.planmeldung.empty() ? std::vector<std::string>{} : std::vector<std::string>{f.planmeldung});
        EXPECT_EQ(hauptplot->anzcolfla, f.plan);

        dreid(f.anzahl);
        EXPECT_EQ(ergebnisdaten.darstellungsmodus, tdarstellung::dreieck3d);
        EXPECT_EQ(meldungen(),
                  f.dreidmeldung.empty() ? std::vector<std::string>{} : std::vector<std::string>{f.dreidmeldung});
        EXPECT_EQ(hauptplot->anzcolfla, f.dreid);
    }
}

// A count the 3D view took is not refused by the colour-filled plan the
// next time its dialog is confirmed: the dialog offers the bands the plan
// draws of it.
TEST_F(farbskalaregeltest, dreidanzahlimfarbplan) {
    for (const std::string anzahl : {"0", "1", "-3"}) {
        SCOPED_TRACE(anzahl);
        dreid(anzahl);
        ASSERT_EQ(hauptplot->anzcolfla, std::stoi(anzahl));
        farbplan("");
        const auto laeufe = farbdialoge("Potentiale in Farbe");
        ASSERT_EQ(laeufe.size(), 1u);
        EXPECT_EQ(feld(laeufe[0], "Anzahl Farben ="), "2");
        EXPECT_EQ(meldungen(), std::vector<std::string>{});
        EXPECT_EQ(hauptplot->anzcolfla, 2);
        EXPECT_EQ(ergebnisdaten.darstellungsmodus, tdarstellung::farbe);
    }
}

// An empty range: the plan refuses it and shows its dialog again, the 3D
// view warns and goes on; with shading the 3D view says nothing.
TEST_F(farbskalaregeltest, leererbereich) {
    const std::string leer = "Maximalwert <= Minimalwert !|";
    plaene.laeufe.clear();
    boxen.gezeigt.clear();
    plaene.knopf("&OK");
    plaene.plan([](const rdialoglauf& l) {
        return tdialogantwort()
            .text(tplandialoge::id(l, "Minimaler Wert =", 1), "5")
            .text(tplandialoge::id(l, "Maximaler Wert =", 1), "5")
            .klick(tplandialoge::id(l, "&OK"));
    });
    plaene.plan([](const rdialoglauf& l) {
        return tdialogantwort().text(tplandialoge::id(l, "Maximaler Wert =", 1), "6").klick(tplandialoge::id(l, "&OK"));
    });
    befehlausfuehren(206);
    EXPECT_EQ(farbdialoge("Potentiale in Farbe").size(), 2u);
    EXPECT_EQ(meldungen(), std::vector<std::string>{leer});
    EXPECT_EQ(hauptplot->hminfarb, 5);
    EXPECT_EQ(hauptplot->hmaxfarb, 6);

    for (const bool schatten : {false, true}) {
        SCOPED_TRACE(schatten);
        hauptplot->mitschatten = schalter(schatten);
        plaene.laeufe.clear();
        boxen.gezeigt.clear();
        plaene.knopf("&OK");
        plaene.plan([](const rdialoglauf& l) {
            return tdialogantwort()
                .text(tplandialoge::id(l, "Wert (minimal)", 1), "7")
                .text(tplandialoge::id(l, "Wert (maximal)", 1), "3")
                .klick(tplandialoge::id(l, "&OK"));
        });
        befehlausfuehren(207);
        plaene.plaene.clear();
        EXPECT_EQ(meldungen(), schatten ? std::vector<std::string>{} : std::vector<std::string>{leer});
        EXPECT_EQ(hauptplot->hminfarb, 7);
        EXPECT_EQ(hauptplot->hmaxfarb, 3);
        EXPECT_EQ(ergebnisdaten.darstellungsmodus, tdarstellung::dreieck3d);
    }
}

}  // namespace

}  // namespace farbskalaregel_test
