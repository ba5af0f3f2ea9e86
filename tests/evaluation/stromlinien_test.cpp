#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "base/bufstream.h"
#include "evaluation/auswertungseinstellungen.h"
#include "evaluation/stromliniendialog.h"
#include "evaluation/stromlinien.h"
#include "evaluation/stromlinienpunkte.h"
#include "results/einheitentexte.h"
#include "results/ergebnisdatei.h"
#include "results/ergebnisdaten.h"
#include "results/knotenwerte.h"
#include "results/plan.h"
#include "results/zeitschritte.h"
#include "tests/dienste.h"
#include "tools/beispielnetz/beispielnetz.h"
#include "tests/evaluation/meldungen.h"

namespace stromlinien_test {

namespace {

// What a run drew: the lines as point lists, the labels and crosses.
class tprotokollziel : public tstromlinienziel {
public:
    struct rpunkt {
        double x, y;
    };
    std::vector<std::vector<rpunkt>> linien;
    std::vector<rpunkt> kreuze;
    std::vector<std::string> texte;
    std::vector<std::int32_t> gelesen;         // steps read, 0 for the initial state
    int abbrechennach = -1;                    // polls until the cancel
    tprotokollziel() = default;
    tprotokollziel(const tprotokollziel& o)
        : tstromlinienziel(), linien(o.linien), kreuze(o.kreuze), texte(o.texte), gelesen(o.gelesen) {}
    std::int32_t fehlschritt = 0;              // this step cannot be read

    void positn(double x, double y) override {
        if (linien.empty() || linien.back().empty() || linien.back().back().x != x ||
            linien.back().back().y != y) {
            neu_ = true;
        }
        x_ = x, y_ = y;
    }
    void join(double x, double y) override {
        if (neu_ || linien.empty()) {
            linien.push_back({{x_, y_}});
            neu_ = false;
        }
        linien.back().push_back({x, y});
        x_ = x, y_ = y;
    }
    void kreuz(double x, double y, double, double) override { kreuze.push_back({x, y}); }
    void beschriftung(double, std::string_view text) override { texte.emplace_back(text); }
    bool abbrechen() override { return abbrechennach >= 0 && abbrechennach-- == 0; }
    bool schrittlesen(std::int32_t k) override {
        if (k == fehlschritt) {
            return false;
        }
        gelesen.push_back(k);
        tplotstromlinien echt;
        return echt.schrittlesen(k);
    }
    bool anfangszustand() override {
        gelesen.push_back(0);
        return anfangszustandlesen();
    }

private:
    bool neu_ = true;
    double x_ = 0, y_ = 0;
};

class stromlinientest : public ::testing::Test {
protected:
    tmeldungen meldungen;
    tdienste dienste;
    std::string pfad;

    void SetUp() override {
        dienste.setze(&meldungen);
        ASSERT_TRUE(ergebnisdatenanlegen());
        ergebnisdatenzuruecksetzen();
        auswertungseinstellungenzuruecksetzen();
        zeitanzeige = {};
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        pfad = (std::filesystem::temp_directory_path() /
                (std::string("strom_") + info->test_suite_name() + "_" + info->name() + ".kvr"))
                   .string();
    }
    void TearDown() override {
        std::filesystem::remove(pfad);
        dienste.zuruecksetzen();
    }
    void laden(const rbeispielvorgabe& v) {
        ASSERT_TRUE(beispieldateischreiben(v, pfad));
        tbufstream s;
        ASSERT_TRUE(ergebnisdateilesen(s, pfad, projektaendern(), true));
        s.schliessen();
        zeitenlesen(projektaendern());
    }
    static void punkt(double x, double y) {
        auto& a = auswertungseinstellungen;
        ++a.startpunktanzahl;
        a.startx[static_cast<std::size_t>(a.startpunktanzahl)] = x;
        a.starty[static_cast<std::size_t>(a.startpunktanzahl)] = y;
    }
    tprotokollziel lauf(rstromlinienlauf& s) {
        tprotokollziel z;
        bool abgebrochen = false;
        stromlinienlauf(s, z, abgebrochen);
        EXPECT_FALSE(abgebrochen);
        return z;
    }
};

rbeispielvorgabe gleichfoermig() {
    rbeispielvorgabe v;
    v.boeden = 1;
    v.nx = 10;
    v.ny = 5;
    return v;
}
// Seepage velocity of the uniform field: Darcy flux over neff of soil 1.
constexpr double qgleich = 1e-4 * 0.001;
double vgleich() { return qgleich / (0.1 + 0.05); }

// ---- point tables and point file ----

TEST_F(stromlinientest, punktdatei) {
    auto& a = auswertungseinstellungen;
    EXPECT_EQ(punktdateitext(a), std::string("KRUVPKT\r\n0\r0\r"));
    punkt(1250, -0.5);
    a.endquadratanzahl = 1;
    a.endx[1] = 3, a.endy[1] = 4, a.endhalb[1] = 2.5;
    const std::string t = punktdateitext(a);
    EXPECT_EQ(t, "KRUVPKT\r\n1\r 1.25000000000000E+0003\r-5.00000000000000E-0001\r1\r 3.00000000000000E+0000\r"
                 " 4.00000000000000E+0000\r 2.50000000000000E+0000\r");
    rauswertungseinstellungen b;
    ASSERT_TRUE(punktdateilesen(t, b));
    EXPECT_EQ(b.startpunktanzahl, 1);
    EXPECT_EQ(b.startx[1], 1250);
    EXPECT_EQ(b.starty[1], -0.5);
    EXPECT_EQ(b.endquadratanzahl, 1);
    EXPECT_EQ(b.endhalb[1], 2.5);
    // Blank- and line-separated numbers are read alike.
    ASSERT_TRUE(punktdateilesen("KRUVPKT\n2\n1 2\r\n3\t4\n0\n", b));
    EXPECT_EQ(b.startpunktanzahl, 2);
    EXPECT_EQ(b.starty[2], 4);
    EXPECT_EQ(b.endquadratanzahl, 0);
}

TEST_F(stromlinientest, punktdateiabgelehnt) {
    const struct {
        const char* name;
        std::string text;
    } faelle[] = {
        {"falsche kennung", "KRUVPKX\r\n0\r0\r"},
        {"kennung mit rest", "KRUVPKT1\r\n0\r0\r"},
        {"leer", ""},
        {"201 punkte", "KRUVPKT\r\n201\r"},
        {"negative anzahl", "KRUVPKT\r\n-1\r0\r"},
        {"201 quadrate", "KRUVPKT\r\n0\r201\r"},
        {"fehlende werte", "KRUVPKT\r\n2\r1\r2\r3\r"},
        {"keine zahl", "KRUVPKT\r\n1\r1\rx\r0\r"},
        {"nan", "KRUVPKT\r\n1\r1\rNan\r0\r"},
        {"fehlende quadratanzahl", "KRUVPKT\r\n1\r1\r2\r"},
        {"quadrat kurz", "KRUVPKT\r\n0\r1\r1\r2\r"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        rauswertungseinstellungen b;
        b.startpunktanzahl = 1;
        b.startx[1] = 7;
        EXPECT_FALSE(punktdateilesen(f.text, b));
        EXPECT_EQ(b.startpunktanzahl, 1);
        EXPECT_EQ(b.startx[1], 7);
        EXPECT_EQ(b.endquadratanzahl, 0);
    }
}

TEST_F(stromlinientest, tabellen) {
    auto& a = auswertungseinstellungen;
    // The same spot twice: one point.
    startpunkthinzufuegen(1, 2);
    startpunkthinzufuegen(1, 2);
    EXPECT_EQ(a.startpunktanzahl, 1);
    // A circle of one point adds nothing, silently; radius 0 adds N points on the spot.
    EXPECT_FALSE(kreispunktehinzufuegen(5, 5, 3, 1));
    EXPECT_FALSE(kreispunktehinzufuegen(5, 5, -1, 4));
    EXPECT_TRUE(meldungen.gezeigt.empty());
    EXPECT_TRUE(kreispunktehinzufuegen(5, 6, 0, 3));
    EXPECT_EQ(a.startpunktanzahl, 4);
    EXPECT_EQ(a.startx[4], 5);
    EXPECT_EQ(a.starty[4], 6);
    // The circle's last point lies at angle 2 pi.
    EXPECT_TRUE(kreispunktehinzufuegen(0, 0, 2, 4));
    EXPECT_NEAR(a.startx[8], 2, 1e-12);
    EXPECT_NEAR(a.starty[5], 2, 1e-12);
    // Full: the 201st point is refused with a message.
    a.startpunktanzahl = maxstromlinienpunkte;
    startpunkthinzufuegen(99, 99);
    EXPECT_EQ(a.startpunktanzahl, maxstromlinienpunkte);
    ASSERT_EQ(meldungen.gezeigt.size(), 1u);
    EXPECT_EQ(meldungen.gezeigt[0], "Fehler|Zu viele Punkte !|| OK |");
    EXPECT_FALSE(kreispunktehinzufuegen(0, 0, 1, 2));
    EXPECT_EQ(meldungen.gezeigt.size(), 2u);
    // Deleting: the nearest, the first of equals; from an empty table nothing.
    a.startpunktanzahl = 3;
    a.startx[1] = 0, a.starty[1] = 0;
    a.startx[2] = 2, a.starty[2] = 0;
    a.startx[3] = 10, a.starty[3] = 0;
    double x = 1, y = 0;
    startpunktloeschen(x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(a.startpunktanzahl, 2);
    EXPECT_EQ(a.startx[1], 2);
    EXPECT_EQ(a.startx[2], 10);
    a.startpunktanzahl = 0;
    startpunktloeschen(x, y);
    EXPECT_EQ(a.startpunktanzahl, 0);
    // Deleting square 2 of 3 keeps each half size with its centre.
    a.endquadratanzahl = 3;
    for (std::size_t i = 1; i <= 3; ++i) {
        a.endx[i] = 10.0 * static_cast<double>(i), a.endy[i] = 0, a.endhalb[i] = static_cast<double>(i);
    }
    x = 21, y = 0;
    endrechteckloeschen(x, y);
    EXPECT_EQ(a.endquadratanzahl, 2);
    EXPECT_EQ(a.endx[2], 30);
    EXPECT_EQ(a.endhalb[2], 3);
    EXPECT_EQ(a.endhalb[1], 1);
}

TEST_F(stromlinientest, einrastenmanhattan) {
    laden(gleichfoermig());                    // nodes every 100 m
    // (140, 0) and (100, 55) ... the sum decides: |dx| + |dy|.
    double x = 143, y = 58;
    knoteneinrasten(x, y);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 100);
    x = 150, y = 50;                           // four nodes at the same sum: the lowest number
    knoteneinrasten(x, y);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 0);
}

// ---- dialog values ----

TEST_F(stromlinientest, dialogwerte) {
    tzeitliste zeiten;
    for (double t : {100.0, 200.0, 300.0}) {
        zeiten.MyAdd(t);
    }
    auto& a = auswertungseinstellungen;
    rstromlinienfelder f;
    f.anfangszeit = 150, f.endzeit = 999, f.inkrement = 0, f.genauigkeit = 6;
    // Kinds 4..7: the end is cut to the last time, the start snapped down; time increment 0 -> 0.001.
    EXPECT_EQ(stromlinienfelderuebernehmen(f, true, 5, zeiten, a), "");
    EXPECT_EQ(a.stromlinienendzeit, 300);
    EXPECT_EQ(a.stromlinienanfangszeit, 100);
    EXPECT_EQ(a.zeitinkrement, 0.001);
    EXPECT_EQ(a.genauigkeitsklasse, 6);
    f.anfangszeit = 50;                        // below the first stored time: 0
    EXPECT_EQ(stromlinienfelderuebernehmen(f, true, 5, zeiten, a), "");
    EXPECT_EQ(a.stromlinienanfangszeit, 0);
    f.anfangszeit = 300, f.endzeit = 300;      // an end equal to the last time stays
    EXPECT_EQ(stromlinienfelderuebernehmen(f, true, 5, zeiten, a), "Anfangszeit >= Endzeit !|");
    EXPECT_EQ(a.stromlinienanfangszeit, 0);
    EXPECT_EQ(a.stromlinienendzeit, 300);
    // Kinds 0..3: no start field, the end as typed.
    f.anfangszeit = 77, f.endzeit = 5e9;
    EXPECT_EQ(stromlinienfelderuebernehmen(f, true, 1, zeiten, a), "");
    EXPECT_EQ(a.stromlinienanfangszeit, 0);
    EXPECT_EQ(a.stromlinienendzeit, 5e9);
    // A distance of 0 or less is refused and keeps the old one.
    a.streckeninkrement = 2;
    for (double inkrement : {0.0, -1.0}) {
        f.inkrement = inkrement;
        EXPECT_EQ(stromlinienfelderuebernehmen(f, false, 1, zeiten, a), "Streckeninkrement <= 0 !|");
        EXPECT_EQ(a.streckeninkrement, 2);
    }
    f.inkrement = 0.5;
    // Labels: the interval must be positive; the font size at least 1 tenth.
    f.immernach = 5, f.abstand = 0, f.schriftmm = 2;
    EXPECT_EQ(stromlinienfelderuebernehmen(f, false, 1, zeiten, a), "Beschriftung Stromlinie: Zeit <= 0 !|");
    EXPECT_EQ(a.beschriftungszeitabstand, 1);
    f.abstand = 10, f.schriftmm = 0.05, f.nurkreuz = 5;
    EXPECT_EQ(stromlinienfelderuebernehmen(f, false, 1, zeiten, a), "");
    EXPECT_EQ(a.streckeninkrement, 0.5);
    EXPECT_EQ(plan.schriftgroessestromlinien, 1);
    EXPECT_EQ(a.nurkreuz, 5);
    // "immer nach" clear: interval, size and cross keep their values.
    f.immernach = 6, f.abstand = 99, f.nurkreuz = 6;
    EXPECT_EQ(stromlinienfelderuebernehmen(f, false, 1, zeiten, a), "");
    EXPECT_EQ(a.beschriftungszeitabstand, 10);
    EXPECT_EQ(a.nurkreuz, 5);
}

// ---- tracing ----

rstromlinienlauf altlauf(double ende, double strecke) {
    rstromlinienlauf s;
    s.altesverfahren = true;
    s.endzeit = ende;
    s.streckeninkrement = strecke;
    return s;
}

TEST_F(stromlinientest, gleichfoermigeroehre) {
    laden(gleichfoermig());
    punkt(100, 250);
    punkt(100.5, 120.25);
    const double ende = 2e8;                   // 133.3 m of travel
    rstromlinienlauf s = altlauf(ende, 7);
    s.beschriftung = true;
    s.beschriftungsabstand = 3e7;
    s.nurkreuz = 5;
    const auto z = lauf(s);
    ASSERT_EQ(z.linien.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& l = z.linien[i];
        const double x0 = l.front().x, y0 = l.front().y;
        // Straight: every point on y0; the end at x0 + q T / neff.
        for (const auto& p : l) {
            ASSERT_NEAR(p.y, y0, 1e-9);
        }
        EXPECT_NEAR(l.back().x, x0 + vgleich() * ende, 1e-6);
    }
    // Crosses at every multiple of the interval, six on each line.
    ASSERT_EQ(z.kreuze.size(), 12u);
    for (std::size_t j = 0; j < 6; ++j) {
        EXPECT_NEAR(z.kreuze[j].x, 100 + vgleich() * 3e7 * static_cast<double>(j + 1), 1e-6) << j;
    }
}

TEST_F(stromlinientest, endbedingungen) {
    laden(gleichfoermig());
    auto& a = auswertungseinstellungen;
    punkt(100, 250);                           // into the end square
    punkt(990, 250);                           // out of the mesh at x = 1000
    punkt(-50, 250);                           // outside: nothing
    a.endquadratanzahl = 1;
    a.endx[1] = 150, a.endy[1] = 250, a.endhalb[1] = 10;
    rstromlinienlauf s = altlauf(1e9, 2);
    const auto z = lauf(s);
    ASSERT_EQ(z.linien.size(), 2u);
    // Ends at the first point strictly inside the square.
    EXPECT_GT(z.linien[0].back().x, 140);
    EXPECT_LE(z.linien[0].back().x, 142 + 1e-9);
    // The step that leaves the mesh is drawn, none after it.
    EXPECT_GT(z.linien[1].back().x, 1000);
    EXPECT_LE(z.linien[1].back().x, 1002 + 1e-9);
    EXPECT_LE(z.linien[1][z.linien[1].size() - 2].x, 1000);
}

TEST_F(stromlinientest, stillstand) {
    // Injected v = 0: the line stays put and ends at the end time (old
    // method: ten steps of a tenth of the end time, then the zero step that
    // the strict end test leaves).
    laden(gleichfoermig());
    auto& d = ergebnisdaten;
    for (std::int32_t k = 1; k <= d.kkn; ++k) {
        d.knotenvx.aendern()[static_cast<std::size_t>(k)] = d.knotenvy.aendern()[static_cast<std::size_t>(k)] = 0;
    }
    punkt(300, 200);
    rstromlinienlauf s = altlauf(1000, 1);
    const auto z = lauf(s);
    ASSERT_EQ(z.linien.size(), 1u);
    EXPECT_EQ(z.linien[0].size(), 12u);
    EXPECT_EQ(z.linien[0].back().x, 300);
}

TEST_F(stromlinientest, drehfeld) {
    // Injected v = w (-(y - cy), x - cx): explicit steps of dt grow the radius
    // by sqrt(1 + w^2 dt^2) each.
    rbeispielvorgabe v = gleichfoermig();
    v.ny = 10;
    v.hoehe = 1000;
    laden(v);
    auto& d = ergebnisdaten;
    const double w = 1e-3, cx = 500, cy = 500, dt = 50;
    for (std::int32_t k = 1; k <= d.kkn; ++k) {
        const auto i = static_cast<std::size_t>(k);
        d.knotenvx.aendern()[i] = -w * (d.knoteny[i] - cy);
        d.knotenvy.aendern()[i] = w * (d.knotenx[i] - cx);
    }
    punkt(700, 500);
    rstromlinienlauf s = altlauf(2000, 1);
    s.zeitschritte = true;
    s.zeitinkrement = dt;
    const auto z = lauf(s);
    ASSERT_EQ(z.linien.size(), 1u);
    const auto& l = z.linien[0];
    ASSERT_EQ(l.size(), 42u);                  // 40 steps and the zero step at the end time
    for (std::size_t n = 0; n <= 40; ++n) {
        const double soll = 200 * std::pow(1 + w * w * dt * dt, static_cast<double>(n) / 2);
        ASSERT_NEAR(std::hypot(l[n].x - cx, l[n].y - cy), soll, 1e-9 * soll) << n;
    }
}

TEST_F(stromlinientest, thiembrunnen) {
    // dh/dr = s / (ln R r) gives the seepage speed A / r with A = k s / (ln R
    // neff): r(T)^2 = r0^2 - 2 A T. The line ends when it reaches the well.
    std::vector<double> fehler;
    for (std::int32_t n : {10, 20, 40}) {
        rbeispielvorgabe v;
        v.feld = 1;
        v.boeden = 1;
        v.isotrop = true;
        v.nx = v.ny = n;
        v.breite = v.hoehe = 1000;
        laden(v);
        auswertungseinstellungen.startpunktanzahl = 0;
        punkt(500 + 300, 500);
        const double a = 1e-4 * 5.0 / std::log(1000.0) / 0.15;
        const double r0 = 300, r1 = 150;
        const double ende = (r0 * r0 - r1 * r1) / (2 * a);
        rstromlinienlauf s = altlauf(ende, 0.5);
        const auto z = lauf(s);
        ASSERT_EQ(z.linien.size(), 1u);
        const auto& p = z.linien[0].back();
        fehler.push_back(std::fabs(std::hypot(p.x - 500, p.y - 500) - r1));
    }
    EXPECT_LT(fehler[2], 2.0);
    EXPECT_GE(fehler[0], 3 * fehler[1]);
    EXPECT_GE(fehler[1], 3 * fehler[2]);
}

// ---- instationary: stored times ----

rbeispielvorgabe drehend() {
    rbeispielvorgabe v = gleichfoermig();
    v.systemart = 5;
    v.feld = 3;
    v.zeitschritte = 4;
    v.zeitabstand = 1e8;
    return v;
}

TEST_F(stromlinientest, eckenandengespeichertenzeiten) {
    laden(drehend());
    ASSERT_EQ(projekt.zeitliste.GetCount(), 4);
    punkt(300, 100);
    rstromlinienlauf s;                         // new method, class 1: steps of a quarter interval
    s.genauigkeit = 0.25;
    s.zeitschritte = true;
    s.zeitinkrement = 1e9;
    s.endzeit = 4e8;
    const auto z = lauf(s);
    const double u = vgleich() * 1e8;           // 66.67 m per interval
    ASSERT_EQ(z.linien.size(), 1u);
    const auto& l = z.linien[0];
    // (0..100) static and (100..200) step 1: +x; (200..300) step 2: +y; (300..400) step 3: -x.
    const auto nah = [](auto p, double x, double y) {
        EXPECT_NEAR(p.x, x, 1e-6);
        EXPECT_NEAR(p.y, y, 1e-6);
    };
    nah(l.back(), 300 + u, 100 + u);
    // The corners at the stored times 200 and 300.
    const auto ecke = [&](double x, double y) {
        return std::any_of(l.begin(), l.end(), [&](auto p) { return std::hypot(p.x - x, p.y - y) < 1e-6; });
    };
    EXPECT_TRUE(ecke(300 + 2 * u, 100));
    EXPECT_TRUE(ecke(300 + 2 * u, 100 + u));
    // The run reads each stored time it passes once (the end time cuts the
    // line at time 4 before step 4 is due) and ends on the initial state.
    EXPECT_EQ(z.gelesen, (std::vector<std::int32_t>{1, 2, 3, 0}));
    EXPECT_EQ(ergebnisdaten.lesezeit, 0);
    EXPECT_EQ(ergebnisdaten.aktuellezeit, 0);
    // A start between stored times snaps to the earlier one and reads it.
    s.anfangszeit = 2.5e8;
    const auto z2 = lauf(s);
    EXPECT_EQ(s.anfangszeit, 2e8);
    EXPECT_EQ(z2.gelesen.front(), 2);
    nah(z2.linien[0].back(), 300 - u, 100 + u);
}

TEST_F(stromlinientest, rueckwaerts) {
    laden(drehend());
    punkt(300 + vgleich() * 1e8, 100 + vgleich() * 1e8);
    rstromlinienlauf s;
    s.richtung = -1;
    s.genauigkeit = 0.25;
    s.zeitschritte = true;
    s.zeitinkrement = 1e9;
    s.endzeit = 4e8;
    const auto z = lauf(s);
    ASSERT_EQ(z.linien.size(), 1u);
    const auto& l = z.linien[0];
    // Back from 400 it reads step 3, and at each stored time the step it
    // arrives at: (300..400) step 3, (200..300) step 3, (100..200) step 2.
    const double u = vgleich() * 1e8;
    EXPECT_EQ(z.gelesen, (std::vector<std::int32_t>{3, 3, 2, 1, 1, 0}));
    EXPECT_NEAR(l.back().x, 300 + u + 2 * u, 1e-6);
    EXPECT_NEAR(l.back().y, 100 + u - u, 1e-6);
}

TEST_F(stromlinientest, laufende) {
    laden(drehend());
    punkt(300, 100);
    punkt(300, 200);
    rstromlinienlauf s;
    s.genauigkeit = 0.25;
    s.zeitschritte = true;
    s.zeitinkrement = 1e9;
    s.endzeit = 4e8;
    // A step that cannot be read stops the run; the initial state comes back.
    tprotokollziel z;
    z.fehlschritt = 2;
    bool abgebrochen = false;
    stromlinienlauf(s, z, abgebrochen);
    EXPECT_FALSE(abgebrochen);
    EXPECT_EQ(z.gelesen, (std::vector<std::int32_t>{1, 0}));
    EXPECT_EQ(ergebnisdaten.lesezeit, 0);
    // A failure at a line's start also ends on the initial state.
    s.anfangszeit = 2.5e8;
    tprotokollziel z2;
    z2.fehlschritt = 2;
    stromlinienlauf(s, z2, abgebrochen);
    EXPECT_TRUE(z2.linien.empty());
    EXPECT_TRUE(z2.gelesen.empty());           // the arrays never left the initial state
    EXPECT_EQ(ergebnisdaten.lesezeit, 0);
    // Cancel: reported, no second line.
    s.anfangszeit = 0;
    tprotokollziel z3;
    z3.abbrechennach = 3;
    stromlinienlauf(s, z3, abgebrochen);
    EXPECT_TRUE(abgebrochen);
    EXPECT_LE(z3.linien.size(), 1u);
    EXPECT_EQ(ergebnisdaten.lesezeit, 0);
    // Fewer than 3 stored times: the new method draws nothing.
    rbeispielvorgabe v = drehend();
    v.zeitschritte = 2;
    laden(v);
    tprotokollziel z4;
    abgebrochen = false;
    stromlinienlauf(s, z4, abgebrochen);
    EXPECT_TRUE(z4.linien.empty());
}


// ---- all lines together ----

// Every call of a run, bit for bit, cut into lines at each font call.
class tspurziel : public tstromlinienziel {
public:
    std::vector<std::vector<std::string>> linien;
    std::vector<std::int32_t> gelesen;
    void positn(double x, double y) override { notiere("p", x, y); }
    void join(double x, double y) override { notiere("j", x, y); }
    void kreuz(double x, double y, double hx, double hy) override {
        notiere("k", x, y);
        notiere("h", hx, hy);
    }
    void beschriftung(double winkel, std::string_view text) override {
        notiere("w", winkel, 0);
        linien.back().emplace_back(text);
    }
    void schriftgroesse() override { linien.emplace_back(); }
    bool abbrechen() override { return false; }
    bool schrittlesen(std::int32_t k) override {
        gelesen.push_back(k);
        tplotstromlinien echt;
        return echt.schrittlesen(k);
    }
    bool anfangszustand() override {
        gelesen.push_back(0);
        return anfangszustandlesen();
    }

private:
    void notiere(const char* art, double a, double b) {
        if (linien.empty()) {
            linien.emplace_back();
        }
        linien.back().push_back(art + std::to_string(std::bit_cast<std::uint64_t>(a)) + "," +
                                std::to_string(std::bit_cast<std::uint64_t>(b)));
    }
};

// Traced together, each line draws what it draws traced alone, on every
// kind of run; each stored step is read once (a snapped start reads its
// step twice, as a line alone does).
TEST_F(stromlinientest, zusammenwiejedeallein) {
    struct rfall {
        const char* name;
        rbeispielvorgabe v;
        bool alt;
        int richtung;
        bool zeitschritte;
        double anfang, ende;
        bool beschriftung;
        std::int32_t nurkreuz;
    };
    rbeispielvorgabe brunnen;
    brunnen.feld = 1;
    brunnen.boeden = 1;
    brunnen.isotrop = true;
    brunnen.nx = brunnen.ny = 10;
    brunnen.breite = brunnen.hoehe = 1000;
    const rfall faelle[] = {
        {"gleichfoermig alt", gleichfoermig(), true, 1, false, 0, 2e8, true, 5},
        {"brunnen alt zeit", brunnen, true, 1, true, 0, 5e8, true, 6},
        {"drehend neu vor", drehend(), false, 1, true, 0, 4e8, true, 6},
        {"drehend neu vor gerastet", drehend(), false, 1, false, 2.5e8, 4e8, true, 5},
        {"drehend neu zurueck", drehend(), false, -1, true, 0, 3.5e8, true, 6},
        {"drehend neu zurueck frueh", drehend(), false, -1, true, 0, 0.5e8, false, 6},
        {"drehend alt", drehend(), true, 1, false, 0, 5e8, true, 6},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        laden(f.v);
        auto& a = auswertungseinstellungen;
        a.startpunktanzahl = 0;
        for (const auto& p : {std::pair{300.0, 100.0}, {-50.0, 250.0}, {450.0, 150.0}, {820.0, 480.0},
                              {160.0, 260.0}, {700.0, 300.0}}) {
            punkt(p.first, p.second);
        }
        a.endquadratanzahl = 1;
        a.endx[1] = 700, a.endy[1] = 250, a.endhalb[1] = 30;
        rstromlinienlauf s;
        s.altesverfahren = f.alt;
        s.richtung = f.richtung;
        s.zeitschritte = f.zeitschritte;
        s.streckeninkrement = 3;
        s.zeitinkrement = 2e7;
        s.anfangszeit = f.anfang;
        s.endzeit = f.ende;
        s.beschriftung = f.beschriftung;
        s.beschriftungsabstand = 3e7;
        s.nurkreuz = f.nurkreuz;
        s.genauigkeit = 0.25;
        s.hx = 2, s.hy = 3;
        tspurziel alle;
        bool abgebrochen = false;
        rstromlinienlauf sa = s;
        stromlinienlauf(sa, alle, abgebrochen);
        EXPECT_FALSE(abgebrochen);
        const auto punkte = a;
        std::vector<std::vector<std::string>> einzeln;
        std::vector<std::int32_t> gelesen;
        for (std::int32_t i = 1; i <= punkte.startpunktanzahl; ++i) {
            a.startpunktanzahl = 1;
            a.startx[1] = punkte.startx[static_cast<std::size_t>(i)];
            a.starty[1] = punkte.starty[static_cast<std::size_t>(i)];
            tspurziel z;
            rstromlinienlauf se = s;
            stromlinienlauf(se, z, abgebrochen);
            EXPECT_EQ(se.anfangszeit, sa.anfangszeit);
            ASSERT_EQ(z.linien.size(), 1u);
            einzeln.push_back(z.linien[0]);
            if (i == 1) {
                gelesen = z.gelesen;
            }
        }
        a = punkte;
        ASSERT_EQ(alle.linien.size(), einzeln.size());
        for (std::size_t i = 0; i < einzeln.size(); ++i) {
            EXPECT_EQ(alle.linien[i], einzeln[i]) << "line " << i + 1;
        }
        EXPECT_GE(alle.linien[0].size(), 2u);
        EXPECT_EQ(alle.linien[1].size(), 0u);   // outside the mesh
        // The first line crosses every stored time the run reaches.
        EXPECT_EQ(alle.gelesen, gelesen);
        EXPECT_EQ(ergebnisdaten.lesezeit, 0);
    }
}

// A failed read ends the run where a line alone would: the lines before it
// whole, the line that waited for the step up to its crossing, none after.
TEST_F(stromlinientest, zusammenlesefehler) {
    laden(drehend());
    punkt(900, 100);                           // leaves the mesh before time 2
    punkt(300, 100);
    punkt(300, 200);
    punkt(300, 300);
    rstromlinienlauf s;
    s.genauigkeit = 0.25;
    s.zeitschritte = true;
    s.zeitinkrement = 1e9;
    s.endzeit = 4e8;
    tprotokollziel z;
    z.fehlschritt = 2;
    bool abgebrochen = false;
    stromlinienlauf(s, z, abgebrochen);
    EXPECT_EQ(z.gelesen, (std::vector<std::int32_t>{1, 0}));
    ASSERT_EQ(z.linien.size(), 2u);
    const double u = vgleich() * 1e8;
    EXPECT_GT(z.linien[0].back().x, 1000);
    EXPECT_NEAR(z.linien[1].back().x, 300 + 2 * u, 1e-6);
}

// ---- kept lines ----

TEST_F(stromlinientest, gespeichertelinien) {
    laden(drehend());
    auto& a = auswertungseinstellungen;
    punkt(300, 100);
    punkt(300, 200);
    stromlinienspeicherzuruecksetzen();
    const auto lauf2 = [] {
        rstromlinienlauf s;
        s.genauigkeit = 0.25;
        s.zeitschritte = true;
        s.zeitinkrement = 1e9;
        s.anfangszeit = 1.5e8;
        s.endzeit = 4e8;
        s.beschriftung = true;
        s.beschriftungsabstand = 5e7;
        return s;
    };
    struct rgemalt {
        std::vector<std::vector<std::string>> linien;
        std::vector<std::int32_t> gelesen;
    };
    const auto malen = [&](rstromlinienlauf s) {
        tspurziel z;
        bool abgebrochen = false;
        stromliniengespeichert(s, z, abgebrochen);
        EXPECT_EQ(s.anfangszeit, 1e8);         // snapped, also when drawn again
        return rgemalt{z.linien, z.gelesen};
    };
    const rgemalt erst = malen(lauf2());
    EXPECT_EQ(stromlinienspeicher.laeufe, 1);
    EXPECT_EQ(erst.gelesen, (std::vector<std::int32_t>{1, 1, 2, 3, 0}));
    // Unchanged, also from the snapped start time: drawn again, nothing read.
    for (double anfang : {1.5e8, 1e8}) {
        rstromlinienlauf s = lauf2();
        s.anfangszeit = anfang;
        const rgemalt z = malen(s);
        EXPECT_EQ(z.linien, erst.linien);
        EXPECT_TRUE(z.gelesen.empty());
    }
    // Other cross sizes and time display: drawn again with them.
    {
        zeitanzeige.zeitalsdatum = 5;
        rstromlinienlauf s = lauf2();
        s.nurkreuz = 6;
        const rgemalt z = malen(s);
        EXPECT_EQ(z.linien.size(), 2u);
        EXPECT_EQ(stromlinienspeicher.laeufe, 1);
        zeitanzeige = {};
    }
    EXPECT_EQ(stromlinienspeicher.laeufe, 1);
    // Each change traces again.
    const struct {
        const char* name;
        void (*aendern)(rstromlinienlauf&);
    } aenderungen[] = {
        {"richtung", [](rstromlinienlauf& s) { s.richtung = -1; }},
        {"alt", [](rstromlinienlauf& s) { s.altesverfahren = true; }},
        {"strecke", [](rstromlinienlauf& s) { s.zeitschritte = false; }},
        {"zeitinkrement", [](rstromlinienlauf& s) { s.zeitinkrement = 1e7; }},
        {"ende", [](rstromlinienlauf& s) { s.endzeit = 3e8; }},
        {"anfang", [](rstromlinienlauf& s) { s.anfangszeit = 2.5e8; }},
        {"beschriftung", [](rstromlinienlauf& s) { s.beschriftung = false; }},
        {"abstand", [](rstromlinienlauf& s) { s.beschriftungsabstand = 4e7; }},
        {"kreuz", [](rstromlinienlauf& s) { s.nurkreuz = 5; }},
        {"genauigkeit", [](rstromlinienlauf& s) { s.genauigkeit = 0.125; }},
        {"startpunkt", [](rstromlinienlauf&) { auswertungseinstellungen.starty[2] = 201; }},
        {"neuer punkt", [](rstromlinienlauf&) { punkt(400, 400); }},
        {"endquadrat", [](rstromlinienlauf&) { auswertungseinstellungen.endquadratanzahl = 1; }},
        {"endquadratgroesse", [](rstromlinienlauf&) { auswertungseinstellungen.endhalb[1] = 7; }},
        {"knotenwerte", [](rstromlinienlauf&) { knotenwerteberechnen(true); }},
        {"schritt", [](rstromlinienlauf&) {
             tplotstromlinien z;
             ASSERT_TRUE(z.schrittlesen(2));
         }},
    };
    std::int64_t laeufe = stromlinienspeicher.laeufe;
    for (const auto& f : aenderungen) {
        SCOPED_TRACE(f.name);
        rstromlinienlauf s = lauf2();
        f.aendern(s);
        rstromlinienlauf t = s;
        bool abgebrochen = false;
        tspurziel z;
        stromliniengespeichert(t, z, abgebrochen);
        EXPECT_EQ(stromlinienspeicher.laeufe, ++laeufe);
        tspurziel frisch;
        stromlinienlauf(s, frisch, abgebrochen);
        EXPECT_EQ(z.linien, frisch.linien);
    }
    // A cancelled run is not kept.
    a.startpunktanzahl = 1;
    stromlinienspeicherzuruecksetzen();
    tprotokollziel abbruch;
    abbruch.abbrechennach = 2;
    rstromlinienlauf s = lauf2();
    bool abgebrochen = false;
    stromliniengespeichert(s, abbruch, abgebrochen);
    EXPECT_TRUE(abgebrochen);
    EXPECT_TRUE(stromlinienspeicher.eintraege.empty());
}

}  // namespace

}  // namespace stromlinien_test
