#include "shell/begleitdatei.h"

#include <algorithm>
#include <fstream>

#include "base/textzeilen.h"
#include "evaluation/auswertungseinstellungen.h"
#include "legends/legendeneinstellungen.h"
#include "results/ansichtdialoge.h"
#include "results/einheitentexte.h"
#include "shell/auswertungsdatei.h"
#include "shell/laden.h"
#include "shell/projektbloecke.h"
#include "tests/shell/shell_hilfe.h"

namespace begleitdatei_test {

namespace {

void schreiben(const std::string& pfad, std::string_view inhalt) {
    std::ofstream(pfad, std::ios::binary).write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
}

std::string ersetzt(std::string t, std::string_view alt, std::string_view neu) {
    const std::size_t p = t.find(alt);
    EXPECT_NE(p, std::string::npos) << alt;
    return p == std::string::npos ? t : t.replace(p, alt.size(), neu);
}

// Four reals, one a line.
std::string vierzeilen(double a, double b, double c, double d) {
    std::string t;
    for (double w : {a, b, c, d}) {
        t += standardrealtext(w) + "\r\n";
    }
    return t;
}

class begleittest : public tshelltest {
protected:
    std::string kvr, da2;

    void SetUp() override {
        tshelltest::SetUp();
        auswertungseinstellungenzuruecksetzen();
        legendeneinstellungenzuruecksetzen();
        zeitanzeige = {};
        titelangaben = {};
        ansichtzuruecksetzen();
        projektbloecke = std::make_unique<rprojektbloecke>();
        sicherungskopiewaehlen(projektaendern());
        rbeispielvorgabe v;
        v.nx = 4;
        v.ny = 3;
        kvr = beispiel("begleit.kvr", v);
        da2 = (ordner / "begleit.da2").string();
    }

    // A companion file of version v whose values differ from the defaults
    // and from what loading computes; the state is reset afterwards.
    std::string fixtur(int v) {
        plan.xm1 = -11;
        plan.ym1 = -22;
        plan.xm2 = 133;
        plan.ym2 = 144;
        plan.blattbreite = 594;
        plan.blatthoehe = 420;
        plan.randlinks = 7.5;
        plan.schriftgroesserest = 31;
        auswertungseinstellungen.datensatzbeschreibung = {"Text ä", "Zweiter Text"};
        auswertungseinstellungen.streckeninkrement = 2.5;
        auswertungseinstellungen.kreissegmente = 17;
        titelangaben.wasserstandbegriff = 5;
        auto& b = bloecke();
        b.hauptzeichnung().setmitdrwletzuerstzuletzt(true);
        b.allgemeinlegende.xleg = 99;
        b.krfulegende.xleg = 77;
        std::string bits = "3\r\n7\r\n";
        for (int i = 0; i < 49; ++i) {
            bits += "-1\r\n";
        }
        tzeilenleser f(bits);
        EXPECT_TRUE(b.hauptzeichnung().ebenenbits().load(f, 2));
        std::string t = begleittext(v);
        planzuruecksetzen();
        auswertungseinstellungenzuruecksetzen();
        titelangaben = {};
        projektbloecke = std::make_unique<rprojektbloecke>();
        return t;
    }
    // Loaded without a companion file: the window from the node extent.
    std::array<double, 4> ohnebegleitdatei() {
        EXPECT_TRUE(laden(kvr));
        return {plan.xm1, plan.ym1, plan.xm2, plan.ym2};
    }
};

// Each version through loading: what it holds comes in, what it lacks keeps
// the reset values, and with no evaluation file the window stays.
TEST_F(begleittest, versionenbeimladen) {
    for (int v = 1; v <= 4; ++v) {
        SCOPED_TRACE(v);
        schreiben(da2, fixtur(v));
        ASSERT_TRUE(laden(kvr));
        EXPECT_TRUE(boxen.gezeigt.empty());
        EXPECT_TRUE(projekt.begleitweltfenster);
        EXPECT_EQ(plan.xm1, -11);
        EXPECT_EQ(plan.ym1, -22);
        EXPECT_EQ(plan.xm2, 133);
        EXPECT_EQ(plan.ym2, 144);
        EXPECT_EQ(plan.blattbreite, 594);
        EXPECT_EQ(plan.blattfaktor, 420 / plan.bezugshoehe);
        EXPECT_EQ(plan.randlinks, 7.5);
        EXPECT_EQ(plan.schriftgroesserest, 31);
        EXPECT_EQ(auswertungseinstellungen.streckeninkrement, 2.5);
        EXPECT_EQ(auswertungseinstellungen.kreissegmente, 17);
        EXPECT_EQ(bloecke().allgemeinlegende.xleg, 99);
        const auto& a = auswertungseinstellungen.datensatzbeschreibung;
        EXPECT_EQ(a[0], v >= 2 ? "Text ä" : "");
        EXPECT_EQ(a[1], v >= 2 ? "Zweiter Text" : "");
        EXPECT_EQ(titelangaben.wasserstandbegriff == 5, v >= 2);
        EXPECT_EQ(bloecke().hauptzeichnung().getmitdrwletzuerstzuletzt(), v >= 2);
        // The switch for layers before and after the picture clears the
        // layer sets; their own block comes from version 3 on.
        EXPECT_EQ(bloecke().hauptzeichnung().darstellenbits(), v >= 3 ? 7 : v == 2 ? 0 : tzeichnunghalter::allebits);
        EXPECT_EQ(bloecke().krfulegende.xleg, v == 4 ? 77 : 60);
    }
}

// The companion file has the corners lower left first, the evaluation file
// both x first.
TEST_F(begleittest, fensterreihenfolge) {
    const std::string t = fixtur(1);
    EXPECT_NE(t.find(vierzeilen(-11, -22, 133, 144)), std::string::npos);
    plan.xm1 = -11;
    plan.ym1 = -22;
    plan.xm2 = 133;
    plan.ym2 = 144;
    EXPECT_NE(auswertungstext().find(vierzeilen(-11, 133, -22, 144)), std::string::npos);
    planzuruecksetzen();
    // Written by hand in the file's order.
    const std::string hand = ersetzt(t, vierzeilen(-11, -22, 133, 144), vierzeilen(1, 2, 3, 4));
    ASSERT_TRUE(begleitdateilesen(hand));
    EXPECT_EQ(plan.xm1, 1);
    EXPECT_EQ(plan.ym1, 2);
    EXPECT_EQ(plan.xm2, 3);
    EXPECT_EQ(plan.ym2, 4);
}

TEST_F(begleittest, beschreibungszeilen) {
    const std::string t = fixtur(2);
    const struct {
        const char* zeile;
        const char* text;
    } faelle[] = {
        {"1 # Text", " Text"},
        {" 1 #Text", "#Text"},
        {"1#Text", "ext"},
        {"2 # Text", ""},
        {"x # Text", ""},
        {"1 #", ""},
        {"", ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zeile);
        auswertungseinstellungen.datensatzbeschreibung = {"alt", "alt"};
        ASSERT_TRUE(begleitdateilesen(ersetzt(t, "1 #Text \xE4\r\n", std::string(f.zeile) + "\r\n")));
        EXPECT_EQ(auswertungseinstellungen.datensatzbeschreibung[0], f.text);
        EXPECT_EQ(auswertungseinstellungen.datensatzbeschreibung[1], "Zweiter Text");
    }
}

// A missing file, another identifier or a damaged file: loading goes on as
// without a companion file. Another identifier says nothing; a damaged file
// is named in a box with the line where it went wrong.
TEST_F(begleittest, ohnegueltigedatei) {
    const auto standard = ohnebegleitdatei();
    EXPECT_FALSE(projekt.begleitweltfenster);
    const std::string t = fixtur(4);
    const auto zeilevon = [](const std::string& text, std::size_t pos) {
        return std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(pos), '\n') + 1;
    };
    const std::string hundert = ersetzt(t, standardrealtext(133), "hundert");
    const std::string gekuerzt = t.substr(0, t.rfind("\r\n", t.rfind("\r\n", t.size() - 3) - 1) + 2);
    const struct {
        std::string text;
        std::int64_t zeile;                    // of the box; -1 no box, 0 any line
    } faelle[] = {
        {ersetzt(t, "RT4fuerDA2 V004", "RT4fuerDA2 V005"), -1},
        {ersetzt(t, "RT4fuerDA2 V004", "RT4fuerDA2 V0040"), -1},
        {ersetzt(t, "RT4fuerDA2 V004", "RT4fuerDA3 V004"), -1},
        {ersetzt(t, vierzeilen(-11, -22, 133, 144), vierzeilen(-11, -22, 133, 144).substr(0, 50)), 0},
        {hundert, zeilevon(hundert, hundert.find("hundert"))},
        {gekuerzt, zeilevon(gekuerzt, gekuerzt.size() - 1)},
        {"", -1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text.substr(0, 16) + " line " + std::to_string(f.zeile));
        schreiben(da2, f.text);
        boxen = {};
        ASSERT_TRUE(laden(kvr));
        if (f.zeile < 0) {
            EXPECT_TRUE(boxen.gezeigt.empty()) << boxen.gezeigt.front();
        } else {
            ASSERT_EQ(boxen.gezeigt.size(), 1u);
            const std::string anfang = "Fehler|Datei ungeeignet !|" + da2 + "|Zeile ";
            EXPECT_EQ(boxen.gezeigt[0].rfind(anfang, 0), 0u) << boxen.gezeigt[0];
            if (f.zeile > 0) {
                EXPECT_EQ(boxen.gezeigt[0], anfang + std::to_string(f.zeile) + "||OK      |");
            }
        }
        EXPECT_FALSE(projekt.begleitweltfenster);
        EXPECT_EQ((std::array<double, 4>{plan.xm1, plan.ym1, plan.xm2, plan.ym2}), standard);
        EXPECT_EQ(auswertungseinstellungen.datensatzbeschreibung[0], "");
        EXPECT_NE(plan.blattbreite, 594);
        EXPECT_EQ(bloecke().krfulegende.xleg, 60);
    }
}

// Cut after any line: refused, and what the records before the cut set is
// put back.
TEST_F(begleittest, abgeschnittenandeinerzeile) {
    const std::string t = fixtur(4);
    const std::string vorher = begleittext(4) + auswertungstext();
    int schnitte = 0;
    for (std::size_t p = t.find("\r\n"); p != std::string::npos && p + 2 < t.size(); p = t.find("\r\n", p + 2)) {
        SCOPED_TRACE("cut after byte " + std::to_string(p + 2));
        EXPECT_FALSE(begleitdateilesen(std::string_view(t).substr(0, p + 2)));
        ASSERT_EQ(begleittext(4) + auswertungstext(), vorher);
        ++schnitte;
    }
    EXPECT_GT(schnitte, 100);
    EXPECT_TRUE(begleitdateilesen(t));
    EXPECT_NE(begleittext(4) + auswertungstext(), vorher);
}

// A real that is not finite keeps the value before it.
TEST_F(begleittest, nichtendlichewertebleiben) {
    const std::string t = fixtur(4);
    plan.ym1 = 5;
    plan.blatthoehe = 297;
    const std::string h = standardrealtext(420) + "\r\n";
    ASSERT_TRUE(begleitdateilesen(ersetzt(ersetzt(t, standardrealtext(-22), "Nan"), h, "-Inf\r\n")));
    EXPECT_EQ(plan.ym1, 5);
    EXPECT_EQ(plan.xm1, -11);
    EXPECT_EQ(plan.blatthoehe, 297);
    EXPECT_EQ(plan.blattfaktor, 297 / plan.bezugshoehe);
}

}  // namespace

}  // namespace begleitdatei_test
