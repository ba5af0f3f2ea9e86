#include "evaluation/gespannt.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "evaluation/auswertungseinstellungen.h"
#include "platform/headless/dialoge.h"
#include "shell/befehle.h"
#include "shell/laden.h"
#include "shell/projektbloecke.h"
#include "tests/shell/shell_hilfe.h"

namespace gespannt_test {

namespace {

constexpr int id(int nr) {
    return nr + 100;
}
// Items of "Gespannte Bereiche": 1-4 texts, 5 "&einfärben", 6 the colour field,
// 7 "&Farbe ändern", 8 OK, 9 Abbruch.
constexpr int einfaerben = id(5), farbeaendern = id(7), ok = id(8), abbruch = id(9);
// The isoline set-up: 12 OK, 13 Abbruch.
constexpr int isook = id(12), isoabbruch = id(13);

class gespanntbefehle : public tmalertest {
protected:
    theadlessdialoge dialoge;
    void SetUp() override {
        tmalertest::SetUp();
        dialoge.messbar = false;
        dienste.setze(&dialoge);
        auswertungseinstellungenzuruecksetzen();
        plan.windowsschrift = 5;  // letters as text primitives
        sicherungskopiewaehlen(projektaendern());
    }
    // 40 x 10 m, cells of 5 m; the potential c + alpha x + beta t against
    // the top 6 - 0.002 x: confined beyond x = 22.7 at time 0.
    static rbeispielvorgabe horizontal(std::int32_t art, std::int32_t schritte) {
        rbeispielvorgabe v;
        v.systemart = art;
        v.nx = 8, v.ny = 2, v.breite = 40, v.hoehe = 10;
        v.feld = 4, v.feldc = 5.5, v.feldalpha = 0.02, v.feldbeta = 0.01;
        v.zeitschritte = schritte, v.zeitabstand = 10;
        v.boeden = 1;
        return v;
    }
    // Loads without the general legend, whose letters would be counted with the G.
    bool ladenohnelegende(const std::string& datei) {
        const bool geladen = laden(datei);
        bloecke().allgemeinlegende.boollegende = 6;
        return geladen;
    }
    std::size_t anzahl(const std::vector<rprimitiv>& bild, tprimitivart art, const std::string& text) {
        return static_cast<std::size_t>(std::count_if(bild.begin(), bild.end(), [&](const rprimitiv& p) {
            return p.art == art && (text.empty() || p.text == text);
        }));
    }
    std::size_t flaechen(const std::vector<rprimitiv>& bild, rcolor_ext farbe) {
        return static_cast<std::size_t>(std::count_if(bild.begin(), bild.end(), [&](const rprimitiv& p) {
            return p.art == tprimitivart::polygon && p.farbe == farbe;
        }));
    }
    // What the picture shows: lines, fills and texts, in order.
    std::vector<rprimitiv> gezeichnet(tdarstellung modus) {
        std::vector<rprimitiv> b;
        for (const auto& p : zeichnen(modus)) {
            if (p.art == tprimitivart::linie || p.art == tprimitivart::polygon || p.art == tprimitivart::text) {
                b.push_back(p);
            }
        }
        return b;
    }
    // The potential of every node in column x (m) set in memory.
    static void spalte(double x, double (*wert)(double oben)) {
        auto& d = ergebnisdaten;
        for (std::int32_t k = 1; k <= d.kkn; ++k) {
            const auto i = static_cast<std::size_t>(k);
            if (d.knotenx[i] == x) {
                d.potential[i] = wert(d.okgwl[i]);
            }
        }
    }
};

// The test is strict: a node exactly at the top gets no "G", a hair above
// does; with the fill switch only fully confined elements are filled.
TEST_F(gespanntbefehle, buchstabenundstrenggespannt) {
    ASSERT_TRUE(ladenohnelegende(beispiel("gespannt.kvr", horizontal(1, 0))));
    spalte(25, [](double oben) { return oben; });
    spalte(20, [](double oben) { return std::nextafter(oben, 1e9); });
    dialoge.antworten.push_back(tdialogantwort().kreuz(einfaerben, false).klick(ok));
    befehlausfuehren(215);
    ASSERT_EQ(ergebnisdaten.darstellungsmodus, tdarstellung::gespannt);
    EXPECT_EQ(dialoge.laeufe.back().titel, "Gespannte Bereiche");
    EXPECT_EQ(auswertungseinstellungen.gespanntefaerben, 6);
    // Columns 20, 30, 35, 40 of three nodes each.
    auto bild = zeichnen(tdarstellung::gespannt);
    EXPECT_EQ(anzahl(bild, tprimitivart::text, "G"), 12u);
    // The letters in the fill colour, with the thin pen of the letters.
    const auto g = std::find_if(bild.begin(), bild.end(),
                                [](const rprimitiv& p) { return p.art == tprimitivart::text && p.text == "G"; });
    const auto stift = std::find_if(std::make_reverse_iterator(g), bild.rend(),
                                    [](const rprimitiv& p) { return p.art == tprimitivart::stift; });
    ASSERT_NE(stift, bild.rend());
    EXPECT_EQ(stift->farbe, auswertungseinstellungen.gespanntfarbe);
    EXPECT_LE(stift->a, 1);
    EXPECT_EQ(flaechen(bild, auswertungseinstellungen.gespanntfarbe), 0u);
    spalte(20, [](double oben) { return oben; });
    EXPECT_EQ(anzahl(zeichnen(tdarstellung::gespannt), tprimitivart::text, "G"), 9u);
    EXPECT_FALSE(knotengespannt(1));
}

// "&Farbe ändern" opens "Gespannt" on the fill colour and shows the dialog
// again; the confined elements are filled in the chosen colour, no letters.
// Abbruch keeps the switch and the mode.
TEST_F(gespanntbefehle, gefuellteelementeundabbruch) {
    ASSERT_TRUE(ladenohnelegende(beispiel("gespannt.kvr", horizontal(1, 0))));
    standarddialoge.farbantworten.push_back({true, {10, 200, 30}});
    dialoge.antworten.push_back(tdialogantwort().kreuz(einfaerben, true).klick(farbeaendern));
    dialoge.antworten.push_back(tdialogantwort().klick(ok));
    befehlausfuehren(215);
    ASSERT_EQ(ergebnisdaten.darstellungsmodus, tdarstellung::gespannt);
    ASSERT_EQ(standarddialoge.farbtitel.size(), 1u);
    EXPECT_NE(standarddialoge.farbtitel[0].find("Gespannt"), std::string::npos);
    EXPECT_EQ(standarddialoge.farbstart[0], (rcolor_ext{0, 0, 155}));
    EXPECT_EQ(dialoge.laeufe.size(), 2u);
    const rcolor_ext farbe{10, 200, 30};
    EXPECT_EQ(auswertungseinstellungen.gespanntfarbe, farbe);
    // Cells from x = 25 to 40, two rows, two triangles each.
    auto bild = zeichnen(tdarstellung::gespannt);
    EXPECT_EQ(flaechen(bild, farbe), 12u);
    EXPECT_EQ(anzahl(bild, tprimitivart::text, "G"), 0u);
    EXPECT_GT(anzahl(bild, tprimitivart::linie, ""), 0u);  // mesh edges and axes
    ergebnisdaten.darstellungsmodus = tdarstellung::netz;
    dialoge.antworten.push_back(tdialogantwort().kreuz(einfaerben, false).klick(abbruch));
    befehlausfuehren(215);
    EXPECT_EQ(ergebnisdaten.darstellungsmodus, tdarstellung::netz);
    EXPECT_EQ(auswertungseinstellungen.gespanntefaerben, 5);
}

// After F6 the letters follow the potential of the step read.
TEST_F(gespanntbefehle, naechsterschritt) {
    ASSERT_TRUE(ladenohnelegende(beispiel("gespanntzeit.kvr", horizontal(5, 3))));
    dialoge.antworten.push_back(tdialogantwort().kreuz(einfaerben, false).klick(ok));
    befehlausfuehren(215);
    ASSERT_EQ(ergebnisdaten.darstellungsmodus, tdarstellung::gespannt);
    const auto vorher = anzahl(zeichnen(tdarstellung::gespannt), tprimitivart::text, "G");
    befehlausfuehren(701);
    ASSERT_GT(ergebnisdaten.aktuellezeit, 0);
    std::size_t soll = 0;
    for (std::int32_t k = 1; k <= ergebnisdaten.kkn; ++k) {
        soll += knotengespannt(k) ? 1 : 0;
    }
    EXPECT_EQ(anzahl(zeichnen(tdarstellung::gespannt), tprimitivart::text, "G"), soll);
    EXPECT_GT(soll, vorher);
}

struct rfeldfall {
    std::int32_t art;
    std::int32_t schritte;
    bool maechtigkeit;
    bool farbig;
};

class maechtigkeitflurabstandbefehle : public gespanntbefehle, public ::testing::WithParamInterface<rfeldfall> {
protected:
    void SetUp() override { gespanntbefehle::SetUp(); }
    void TearDown() override { gespanntbefehle::TearDown(); }
    // The field the file's values give at time t.
    static double soll(const rbeispielvorgabe& v, std::int32_t k, bool maechtigkeit, double t) {
        const double h = beispielpotential(v, beispielx(v, k), beispiely(v, k), t);
        if (maechtigkeit) {
            return std::min(h, beispielokgwl(v, k)) - beispielukgwl(v, k);
        }
        const bool deck = v.systemart == 0 || v.systemart == 4;
        return (deck ? beispielokds(v, k) : beispielokgwl(v, k)) - h;
    }
    void feldpruefen(const rbeispielvorgabe& v, bool maechtigkeit) {
        const auto& d = ergebnisdaten;
        double mn = 1e300, mx = -1e300;
        for (std::int32_t k = 1; k <= d.kkn; ++k) {
            const double w = soll(v, k, maechtigkeit, d.aktuellezeit);
            ASSERT_DOUBLE_EQ(d.knotenwert[static_cast<std::size_t>(k)], w) << k << " t " << d.aktuellezeit;
            mn = std::min(mn, w);
            mx = std::max(mx, w);
        }
        (void)mn;
        (void)mx;
    }
};

// 216 and 217: the question, the field in the node values, the rounded range
// as the colour range, the set-up; the mode by quantity and kind; after F6
// and F7 the field is that of the step read.
TEST_P(maechtigkeitflurabstandbefehle, feldundbereich) {
    const auto f = GetParam();
    const auto v = horizontal(f.art, f.schritte);
    ASSERT_TRUE(laden(beispiel("feld.kvr", v)));
    const int befehl = f.maechtigkeit ? 216 : 217;
    boxen.antworten = {f.farbig ? 2 : 1};
    if (f.farbig) {
        dialoge.antworten.push_back(tdialogantwort().klick(2));  // close box: the set-up cancelled
    } else {
        dialoge.antworten.push_back(tdialogantwort().klick(isoabbruch));
    }
    befehlausfuehren(befehl);
    ASSERT_FALSE(boxen.gezeigt.empty());
    EXPECT_EQ(boxen.gezeigt.back(),
              std::string(f.maechtigkeit ? "GW-Mächtigkeit" : "GW-Flurabstand") +
                  "|Wie sollen die Isolinien dargestellt werden ?||normal   |farbig   |Abbruch  |");
    EXPECT_EQ(ergebnisdaten.darstellungsmodus, tdarstellung::netz);
    feldpruefen(v, f.maechtigkeit);
    // The colour range: the rounded range of the stored steps, or of the
    // step in memory for files without stored steps.
    const rwertebereich b = maechtigkeitflurabstandisobereich(f.maechtigkeit);
    EXPECT_EQ(hauptplot->hminfarb, b.min);
    EXPECT_EQ(hauptplot->hmaxfarb, b.max);
    EXPECT_LT(b.max - b.min, 100);
    const auto& d = ergebnisdaten;
    for (std::int32_t schritt = f.schritte > 0 ? 1 : 0; schritt <= f.schritte; ++schritt) {
        for (std::int32_t k = 1; k <= d.kkn; ++k) {
            const double w = soll(v, k, f.maechtigkeit, beispielzeit(v, schritt));
            EXPECT_LE(b.min, w + 1e-12) << schritt;
            EXPECT_GE(b.max, w - 1e-12) << schritt;
        }
    }
    // Now through: the fill dialog's OK is its last button, found in the
    // cancelled run.
    int weiter = isook;
    if (f.farbig) {
        const auto& l = dialoge.laeufe.back();
        EXPECT_NE(l.titel.find(f.maechtigkeit ? "GW-Mächtigkeit" : "GW-Flurabstand"), std::string::npos);
        for (const auto& e : l.elemente) {
            if (e.text.rfind("&OK", 0) == 0) {
                weiter = e.id;
            }
        }
    }
    boxen.antworten = {f.farbig ? 2 : 1};
    dialoge.antworten.push_back(tdialogantwort().klick(weiter));
    befehlausfuehren(befehl);
    const tdarstellung modus = f.maechtigkeit
                                   ? (f.farbig ? tdarstellung::maechtigkeitfarbe : tdarstellung::maechtigkeitisolinien)
                                   : (f.farbig ? tdarstellung::flurabstandfarbe : tdarstellung::flurabstandisolinien);
    ASSERT_EQ(ergebnisdaten.darstellungsmodus, modus);
    // The set-up keeps its range as the old one of its quantity only.
    const rwertebereich neu = maechtigkeitflurabstandisobereich(f.maechtigkeit);
    const rwertebereich alt = maechtigkeitflurabstandvorher(f.maechtigkeit);
    EXPECT_EQ(alt.max, f.farbig ? rwertebereich{}.max : neu.max);
    EXPECT_EQ(maechtigkeitflurabstandvorher(!f.maechtigkeit).max, rwertebereich{}.max);
    EXPECT_FALSE(zeichnen(modus).empty());
    if (f.schritte > 0) {
        befehlausfuehren(701);
        ASSERT_GT(ergebnisdaten.aktuellezeit, 0);
        EXPECT_EQ(ergebnisdaten.darstellungsmodus, modus);
        feldpruefen(v, f.maechtigkeit);
        befehlausfuehren(701);
        befehlausfuehren(702);
        feldpruefen(v, f.maechtigkeit);
    }
}

INSTANTIATE_TEST_SUITE_P(arten, maechtigkeitflurabstandbefehle,
                         ::testing::Values(rfeldfall{0, 0, true, false}, rfeldfall{1, 0, false, true},
                                           rfeldfall{4, 3, false, false}, rfeldfall{5, 3, true, true},
                                           rfeldfall{4, 3, true, true}, rfeldfall{0, 0, false, true}));

// Cancelling the question leaves everything as it was.
TEST_F(gespanntbefehle, frageabbruch) {
    ASSERT_TRUE(laden(beispiel("feld.kvr", horizontal(1, 0))));
    ergebnisdaten.darstellungsmodus = tdarstellung::umriss;
    const std::size_t laeufe = dialoge.laeufe.size();
    for (const int befehl : {216, 217}) {
        boxen.antworten = {3};
        befehlausfuehren(befehl);
        EXPECT_EQ(ergebnisdaten.darstellungsmodus, tdarstellung::umriss);
        EXPECT_EQ(dialoge.laeufe.size(), laeufe);
    }
}

// Each of the modes 17 to 21 saved and opened again gives the same picture.
TEST_F(gespanntbefehle, gespeichertesbild) {
    const std::string datei = beispiel("bild.kvr", horizontal(5, 3));
    struct rfall {
        int befehl, frage;
        tdarstellung modus;
    };
    for (const rfall f :
         {rfall{215, 0, tdarstellung::gespannt}, rfall{216, 1, tdarstellung::maechtigkeitisolinien},
          rfall{216, 2, tdarstellung::maechtigkeitfarbe}, rfall{217, 1, tdarstellung::flurabstandisolinien},
          rfall{217, 2, tdarstellung::flurabstandfarbe}}) {
        SCOPED_TRACE(static_cast<int>(darstellungsbyte(f.modus)));
        auswertungseinstellungenzuruecksetzen();
        ASSERT_TRUE(laden(datei));
        befehlausfuehren(701);
        if (f.befehl == 215) {
            dialoge.antworten.push_back(tdialogantwort().kreuz(einfaerben, true).klick(ok));
        } else {
            boxen.antworten = {f.frage};
            if (f.frage == 2) {
                dialoge.antworten.push_back(tdialogantwort().klick(2));
                befehlausfuehren(f.befehl);
                int weiter = 0;
                for (const auto& e : dialoge.laeufe.back().elemente) {
                    if (e.text.rfind("&OK", 0) == 0) {
                        weiter = e.id;
                    }
                }
                boxen.antworten = {f.frage};
                dialoge.antworten.push_back(tdialogantwort().klick(weiter));
            } else {
                dialoge.antworten.push_back(tdialogantwort().klick(isook));
            }
        }
        befehlausfuehren(f.befehl);
        ASSERT_EQ(ergebnisdaten.darstellungsmodus, f.modus);
        const auto vorher = gezeichnet(f.modus);
        ASSERT_FALSE(vorher.empty());
        boxen.gezeigt.clear();
        befehlausfuehren(102);
        EXPECT_TRUE(boxen.gezeigt.empty()) << boxen.gezeigt.front();
        auswertungseinstellungenzuruecksetzen();
        ASSERT_TRUE(laden(projekt.ergebnisdateiname));
        ASSERT_EQ(ergebnisdaten.darstellungsmodus, f.modus);
        EXPECT_GT(ergebnisdaten.aktuellezeit, 0);
        const auto nachher = gezeichnet(f.modus);
        ASSERT_EQ(nachher.size(), vorher.size());
        const auto abweichung = std::mismatch(nachher.begin(), nachher.end(), vorher.begin());
        EXPECT_TRUE(abweichung.first == nachher.end())
            << "first difference at " << (abweichung.first - nachher.begin());
    }
}

// A vertical-plane file whose evaluation file names mode 17 opens with the mesh.
TEST_F(gespanntbefehle, senkrechtedateizeigtnetz) {
    rbeispielvorgabe v = horizontal(6, 0);
    const std::string datei = beispiel("senkrecht.kvr", v);
    ASSERT_TRUE(laden(datei));
    ergebnisdaten.darstellungsmodus = tdarstellung::gespannt;
    befehlausfuehren(102);
    ASSERT_TRUE(laden(projekt.ergebnisdateiname));
    EXPECT_EQ(ergebnisdaten.darstellungsmodus, tdarstellung::netz);
}

}  // namespace

}  // namespace gespannt_test
