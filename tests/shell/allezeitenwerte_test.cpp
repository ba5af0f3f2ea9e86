#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "base/bufstream.h"
#include "evaluation/auswertungseinstellungen.h"
#include "evaluation/ganglinien.h"
#include "evaluation/schnitt.h"
#include "results/ergebnisdatei.h"
#include "results/ergebnisdaten.h"
#include "results/knotenwerte.h"
#include "results/zeitschritte.h"
#include "shell/befehle.h"
#include "shell/laden.h"
#include "tests/shell/plandialoge.h"
#include "tests/shell/shell_hilfe.h"

namespace allezeitenwerte_test {

namespace {

// The velocities and gradients the hydrographs and the section read over
// all times, against the fields of each step as the pictures derive them
// when the user steps to it.
class allezeitenwerte : public tmalertest {
protected:
    tplandialoge dialoge;
    void SetUp() override {
        tmalertest::SetUp();
        dialoge.messbar = false;
        dienste.setze(&dialoge);
        auswertungseinstellungenzuruecksetzen();
        ganglinienobjekt = tkruvzeit();
        schnittobjekt.allesnullsetzen();
        sicherungskopiewaehlen(projektaendern());
    }
};

// A pumping well over soils that change element by element: velocities and
// gradients differ from element to element and from step to step.
rbeispielvorgabe brunnen(std::int32_t systemart, std::int32_t nx, std::int32_t ny) {
    rbeispielvorgabe v;
    v.systemart = systemart;
    v.feld = 1;
    v.zeitschritte = 3;
    v.nx = nx;
    v.ny = ny;
    v.boeden = 3;
    v.bodenjeelement = true;
    return v;
}

// A quantity read at a node: its number in the hydrograph and in the
// section, whether the hydrograph takes all soils while one is left out,
// and its value from the node fields.
struct rgroesse {
    const char* name;
    const char* gangknopf;  // the hydrograph's check box
    std::int32_t gangart;
    const char* schnittknopf;  // the section's button
    std::int32_t schnittart;
    bool komponente;
    double (*wert)(std::size_t k);
};

const rgroesse groessen[] = {
    {"vx", "vx             ", 2, "vx          ", 3, true, [](std::size_t k) { return ergebnisdaten.knotenvx[k]; }},
    {"vy", "vy             ", 3, "vy          ", 4, true, [](std::size_t k) { return ergebnisdaten.knotenvy[k]; }},
    {"ix", "ix             ", 6, "ix          ", 5, true, [](std::size_t k) { return ergebnisdaten.knotengradx[k]; }},
    {"iy", "iy             ", 7, "iy          ", 6, true, [](std::size_t k) { return ergebnisdaten.knotengrady[k]; }},
    {"v", "abs(v)             ", 9, "v           ", 7, false,
     [](std::size_t k) { return std::hypot(ergebnisdaten.knotenvx[k], ergebnisdaten.knotenvy[k]); }},
    {"i", "abs(i)             ", 10, "i           ", 8, false,
     [](std::size_t k) { return std::hypot(ergebnisdaten.knotengradx[k], ergebnisdaten.knotengrady[k]); }},
};

struct rnetz {
    const char* name;
    std::int32_t systemart, nx, ny;
};
// The last mesh has more elements than one thread derives alone.
constexpr rnetz netze[] = {{"kind 5", 5, 10, 6}, {"kind 6", 6, 9, 7}, {"kind 7, threads", 7, 130, 70}};

bool bitgleich(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Each step's values at the nodes, the step reached as F6 reaches it and
// the fields asked for as the pictures ask: [step][node].
std::vector<std::vector<double>> schrittwerte(const rgroesse& g, bool alleboeden,
                                              const std::vector<std::int32_t>& knoten) {
    auto& d = ergebnisdaten;
    std::vector<std::vector<double>> w;
    d.gewaehltezeit = 0;
    EXPECT_TRUE(zeitschritteinlesen(false, false));
    do {
        knotenwerteberechnen(alleboeden);
        w.emplace_back();
        for (const std::int32_t k : knoten) {
            w.back().push_back(g.wert(static_cast<std::size_t>(k)));
        }
    } while (naechsterzeitschritt());
    d.gewaehltezeit = 0;
    EXPECT_TRUE(zeitschritteinlesen(false, false));
    return w;
}

// After a pass over the steps the arrays hold the initial state, and its
// fields, when read, are those of the initial state.
void anfangszustandgezeigt() {
    auto& d = ergebnisdaten;
    EXPECT_EQ(d.lesezeit, 0);
    EXPECT_EQ(d.aktuellezeit, 0);
    const auto n = static_cast<std::size_t>(d.kkn);
    std::vector<double> ist;
    for (std::size_t k = 1; k <= n; ++k) {
        for (const double w : {d.knotenvx[k], d.knotenvy[k], d.knotengradx[k], d.knotengrady[k]}) {
            ist.push_back(w);
        }
    }
    tbufstream s;
    ASSERT_TRUE(ergebnisdateioeffnen(s, false));
    s.schliessen();
    std::size_t i = 0;
    for (std::size_t k = 1; k <= n; ++k) {
        for (const double w : {d.knotenvx[k], d.knotenvy[k], d.knotengradx[k], d.knotengrady[k]}) {
            ASSERT_TRUE(bitgleich(ist[i++], w)) << "node " << k;
        }
    }
}

// 405 with the quantity ticked, the points set, 406 with both dialogs OK:
// every column bit for bit the value of its step's fields, with and
// without a soil left out of the averages.
TEST_F(allezeitenwerte, ganglinien) {
    auto& d = ergebnisdaten;
    auto& g = ganglinienobjekt;
    for (const rnetz& n : netze) {
        const rbeispielvorgabe v = brunnen(n.systemart, n.nx, n.ny);
        ASSERT_TRUE(laden(beispiel("brunnen.kvr", v)));
        // Corners, edges and inner nodes.
        const std::vector<std::int32_t> knoten = {
            1, n.nx + 1, n.nx + 3, (n.ny / 2) * (n.nx + 1) + n.nx / 2 + 1, d.kkn - n.nx - 2, d.kkn};
        for (const bool ausschluss : {false, true}) {
            d.bodenausschluss = ausschluss ? schalterja : schalternein;
            d.ausgeschlossenerboden = 2;
            for (const rgroesse& q : groessen) {
                SCOPED_TRACE(std::string(n.name) + ", " + q.name + (ausschluss ? ", soil 2 left out" : ""));
                dialoge.knopf("&OK       ");
                const std::string knopf = q.gangknopf;
                dialoge.plan([knopf](const rdialoglauf& l) {
                    return tdialogantwort()
                        .kreuz(tplandialoge::id(l, knopf), true)
                        .klick(tplandialoge::id(l, "&OK      "));
                });
                befehlausfuehren(405);
                ASSERT_EQ(g.knoten_art, q.gangart);
                g.anzahlknoten = static_cast<std::int32_t>(knoten.size());
                std::copy(knoten.begin(), knoten.end(), g.knotennummern.begin() + 1);
                dialoge.knopf("&OK      ");
                dialoge.knopf("&OK         ");
                befehlausfuehren(406);
                ASSERT_EQ(d.darstellungsmodus, tdarstellung::ganglinien);
                ASSERT_EQ(g.anzahlzeiten, v.zeitschritte + 1);
                anfangszustandgezeigt();
                const auto soll = schrittwerte(q, ausschluss && q.komponente, knoten);
                ASSERT_EQ(soll.size(), static_cast<std::size_t>(g.anzahlzeiten));
                for (std::size_t s = 0; s < soll.size(); ++s) {
                    for (std::size_t i = 0; i < knoten.size(); ++i) {
                        EXPECT_TRUE(bitgleich(g.werte[i + 1][s + 1], soll[s][i]))
                            << "step " << s << " node " << knoten[i] << ": " << g.werte[i + 1][s + 1] << " "
                            << soll[s][i];
                    }
                }
            }
        }
    }
}

// 412 with all times and the quantity, the picture painted: every time's
// values bit for bit those of its step's fields.
TEST_F(allezeitenwerte, schnitt) {
    auto& d = ergebnisdaten;
    auto& s = schnittobjekt;
    for (const rnetz& n : netze) {
        const rbeispielvorgabe v = brunnen(n.systemart, n.nx, n.ny);
        ASSERT_TRUE(laden(beispiel("brunnen.kvr", v)));
        // Across the middle row, through the well.
        std::vector<std::int32_t> knoten;
        for (std::int32_t i = 0; i <= n.nx; i += 2) {
            knoten.push_back((n.ny / 2) * (n.nx + 1) + i + 1);
        }
        for (const bool ausschluss : {false, true}) {
            d.bodenausschluss = ausschluss ? schalterja : schalternein;
            d.ausgeschlossenerboden = 2;
            for (const rgroesse& q : groessen) {
                SCOPED_TRACE(std::string(n.name) + ", " + q.name + (ausschluss ? ", soil 2 left out" : ""));
                s.allesnullsetzen();
                std::copy(knoten.begin(), knoten.end(), s.potknoten.begin() + 1);
                s.anzpotknoten = static_cast<std::int32_t>(knoten.size());
                dialoge.knopf("A&lle Zeiten darstellen     ");
                dialoge.knopf(q.schnittknopf);
                dialoge.knopf("&OK      ");
                befehlausfuehren(412);
                ASSERT_EQ(d.darstellungsmodus, tdarstellung::schnittallezeiten);
                ASSERT_EQ(s.art_ext, q.schnittart);
                (void)zeichnen(tdarstellung::schnittallezeiten);
                ASSERT_EQ(schnittzeiten.zeiten.size(), static_cast<std::size_t>(v.zeitschritte + 1));
                anfangszustandgezeigt();
                const auto soll = schrittwerte(q, false, knoten);
                ASSERT_EQ(soll.size(), schnittzeiten.werte.size());
                for (std::size_t t = 0; t < soll.size(); ++t) {
                    for (std::size_t i = 0; i < knoten.size(); ++i) {
                        EXPECT_TRUE(bitgleich(schnittzeiten.werte[t][i + 1], soll[t][i]))
                            << "time " << t << " node " << knoten[i] << ": " << schnittzeiten.werte[t][i + 1] << " "
                            << soll[t][i];
                    }
                }
                // The current time's values as the section shows them.
                ASSERT_TRUE(s.einezeitvorbereiten(false, q.schnittart));
                for (std::size_t i = 0; i < knoten.size(); ++i) {
                    EXPECT_TRUE(bitgleich(s.mywerte[i + 1], soll[0][i])) << "now, node " << knoten[i];
                }
            }
        }
    }
}

}  // namespace

}  // namespace allezeitenwerte_test
