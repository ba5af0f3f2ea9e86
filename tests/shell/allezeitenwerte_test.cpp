#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/bufstream.h"
#include "evaluation/auswertungseinstellungen.h"
#include "evaluation/ganglinien.h"
#include "evaluation/schnitt.h"
#include "evaluation/wassermengen.h"
#include "platform/headless/eingabe.h"
#include "results/ergebnisdatei.h"
#include "results/ergebnisdaten.h"
#include "results/knotenwerte.h"
#include "results/zeitschritte.h"
#include "shell/auswertungsdatei.h"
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

// Every evaluation that reads all steps takes the initial state for time 0
// and leaves it in the arrays, whatever reset the times while the arrays
// held a later step: each one's values at the start (and the extremes or
// sums of all times) bit for bit those right after the load.
TEST_F(allezeitenwerte, anfangszustandnachjedemzuruecksetzen) {
    auto& d = ergebnisdaten;
    auto& g = ganglinienobjekt;
    auto& s = schnittobjekt;
    theadlesseingabe eingabe;
    dienste.setze(&eingabe);
    const rnetz n{"kind 6", 6, 9, 7};
    const rbeispielvorgabe v = brunnen(n.systemart, n.nx, n.ny);
    const std::string kvr = beispiel("brunnen.kvr", v);
    const std::string da3 = std::filesystem::path(kvr).replace_extension(".da3").string();
    ASSERT_TRUE(laden(kvr));
    befehlausfuehren(102);
    ASSERT_TRUE(std::filesystem::exists(da3));
    const std::int32_t mitte = (n.ny / 2) * (n.nx + 1) + n.nx / 2 + 1;
    const std::vector<std::int32_t> knoten = {1, n.nx + 3, mitte, d.kkn};
    std::vector<std::int32_t> schnitt;
    for (std::int32_t i = 1; i <= n.ny; ++i) {
        schnitt.push_back(i * (n.nx + 1) + 3);
    }
    const auto ganglinie = [&](std::int32_t art) {
        g.knoten_art = art;
        g.flag_knoten = 6;
        if (art == 8) {
            g.anzahlknoten = 1;
            g.knotennummern[1] = 1;
        } else {
            g.anzahlknoten = static_cast<std::int32_t>(knoten.size());
            std::copy(knoten.begin(), knoten.end(), g.knotennummern.begin() + 1);
        }
        s.anzpotknoten = static_cast<std::int32_t>(schnitt.size());
        std::copy(schnitt.begin(), schnitt.end(), s.potknoten.begin() + 1);
        EXPECT_TRUE(g.werteauswaehlen(false));
        std::vector<double> w;
        for (std::int32_t i = 1; i <= g.anzahlknoten; ++i) {
            w.push_back(g.werte[static_cast<std::size_t>(i)][1]);
        }
        return w;
    };
    const struct {
        const char* name;
        std::function<std::vector<double>()> werte;
    } auswertungen[] = {
        {"hydrograph, potential", [&] { return ganglinie(1); }},
        {"hydrograph, vx", [&] { return ganglinie(2); }},
        {"hydrograph, section flow", [&] { return ganglinie(8); }},
        {"section over all times",
         [&] {
             // Chosen by 412 where a reset took the section; else painted again.
             if (s.anzpotknoten != static_cast<std::int32_t>(schnitt.size())) {
                 s.allesnullsetzen();
                 std::copy(schnitt.begin(), schnitt.end(), s.potknoten.begin() + 1);
                 s.anzpotknoten = static_cast<std::int32_t>(schnitt.size());
                 dialoge.knopf("A&lle Zeiten darstellen     ");
                 dialoge.knopf("vx          ");
                 dialoge.knopf("&OK      ");
                 befehlausfuehren(412);
             }
             (void)zeichnen(tdarstellung::schnittallezeiten);
             return schnittzeiten.werte.empty() ? std::vector<double>{} : schnittzeiten.werte[0];
         }},
        {"sums between two times",
         [&] {
             bool abgebrochen = false;
             double t1 = 0, t2 = letztezeit();
             EXPECT_TRUE(wassermengenaufsummieren(abgebrochen, t1, t2));
             return std::vector<double>(d.summenmenge.begin() + 1, d.summenmenge.begin() + 1 + d.kkn);
         }},
        {"maxima of all times",
         [&] {
             (void)maximalwerteallerzeiten(false, true, true);
             const auto& a = allezeiten;
             return std::vector<double>{a.potentialmin, a.potentialmax, a.geschwindigkeitmax, a.gradientmax,
                                        a.wassermengemax};
         }},
    };
    const struct {
        const char* name;
        std::function<void()> zuruecksetzen;
    } wege[] = {
        {"none", [] {}},
        {"hydrographs reset", [&] { g.allesnullsetzen(); }},
        {"settings reset", [] { auswertungzuruecksetzen(false); }},
        {"full reset", [] { auswertungzuruecksetzen(true); }},
        {"times of a file", [&] { d.lesezeit = d.aktuellezeit = d.gewaehltezeit = 0; }},
        {"settings-only load",
         [&] {
             eingabe.gedrueckt.insert(ttaste::shift);
             standarddialoge.dateiantworten.push_back({true, da3 + std::string(1, '\0'), 1});
             befehlausfuehren(104);
             eingabe.gedrueckt.clear();
         }},
    };
    const auto potentiale = [&] {
        return std::vector<double>(d.potential.begin() + 1, d.potential.begin() + 1 + d.kkn);
    };
    const auto gleich = [](const std::vector<double>& a, const std::vector<double>& b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), bitgleich);
    };
    for (const auto& a : auswertungen) {
        ASSERT_TRUE(laden(kvr));
        const std::vector<double> anfang = potentiale();
        const std::vector<double> soll = a.werte();
        ASSERT_FALSE(soll.empty()) << a.name;
        for (const auto& w : wege) {
            SCOPED_TRACE(std::string(a.name) + ", after " + w.name);
            // Shown once at the start, as the user had it.
            ASSERT_TRUE(laden(kvr));
            (void)a.werte();
            for (int i = 0; i < v.zeitschritte; ++i) {
                befehlausfuehren(701);
            }
            ASSERT_FALSE(gleich(potentiale(), anfang));
            w.zuruecksetzen();
            EXPECT_TRUE(gleich(a.werte(), soll));
            EXPECT_TRUE(gleich(potentiale(), anfang)) << "the arrays do not hold the initial state";
            EXPECT_TRUE(anfangszustandvorhanden());
        }
    }
    EXPECT_TRUE(boxen.gezeigt.empty()) << boxen.gezeigt.front();
}

}  // namespace

}  // namespace allezeitenwerte_test
