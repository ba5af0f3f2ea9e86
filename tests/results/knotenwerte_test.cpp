#include "results/knotenwerte.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "base/bufstream.h"
#include "base/geometrie.h"
#include "base/parallel.h"
#include "ergebnis_hilfe.h"
#include "results/ergebnisdatei.h"
#include "results/zeitschritte.h"

namespace knotenwerte_test {

namespace {

// Uniform flow: every node gradient is the slope of the plane.
TEST_F(ergebnistest, gleichfoermigestroemung) {
    rbeispielvorgabe v;
    v.nx = 6;
    v.ny = 5;
    v.boeden = 1;
    schreiben(v);
    ASSERT_TRUE(laden());
    const auto& d = ergebnisdaten;
    const double vx = beispielboden(v, 1).khx * 0.001 / beispielboden(v, 1).neff;
    for (std::size_t k = 1; k <= static_cast<std::size_t>(d.kkn); ++k) {
        ASSERT_NEAR(d.knotengradx[k], 0.001, 1e-12) << k;
        ASSERT_NEAR(d.knotengrady[k], 0.0, 1e-12) << k;
        ASSERT_NEAR(d.knotengrad[k], 0.001, 1e-12) << k;
        ASSERT_EQ(d.knotenvx[k], vx) << k;
        ASSERT_EQ(d.knotenvy[k], 0.0);
        ASSERT_EQ(d.knotenv[k], vx);
    }
    // The lower right corner lies in one element, an inner node in six.
    EXPECT_EQ(d.elementeproknoten[static_cast<std::size_t>(v.nx + 1)], 1);
    EXPECT_EQ(d.elementeproknoten[static_cast<std::size_t>(v.nx + 3)], 6);
}

// Nodes of excluded elements only get 0; all soils bring them back.
TEST_F(ergebnistest, bodenausschluss) {
    rbeispielvorgabe v;
    v.nx = 4;
    v.ny = 2;
    v.boeden = 4;                              // one soil per cell column
    schreiben(v);
    ASSERT_TRUE(laden());
    auto& d = ergebnisdaten;
    d.bodenausschluss = schalterja;
    d.ausgeschlossenerboden = 1;
    knotenwerteberechnen(false);
    EXPECT_EQ(d.knotenv[1], 0.0);              // left edge: only soil-1 elements
    EXPECT_EQ(d.knotengrad[1], 0.0);
    EXPECT_EQ(d.elementeproknoten[1], 0);
    EXPECT_GT(d.knotenv[3], 0.0);
    knotenwerteberechnen(true);
    EXPECT_GT(d.knotenv[1], 0.0);
}

// Opposite velocities cancel at a shared node.
TEST_F(ergebnistest, entgegengesetztegeschwindigkeiten) {
    rbeispielvorgabe v;
    v.nx = 1;
    v.ny = 1;
    schreiben(v);
    ASSERT_TRUE(laden());
    auto& d = ergebnisdaten;
    d.elementvx[1] = 2.5;
    d.elementvy[1] = -1;
    d.elementvx[2] = -2.5;
    d.elementvy[2] = 1;
    knotenwerteberechnen(false);
    EXPECT_EQ(d.knotenvx[1], 0.0);             // node 1 is in both elements
    EXPECT_EQ(d.knotenv[1], 0.0);
    EXPECT_DOUBLE_EQ(d.knotenv[2], std::hypot(2.5, 1.0));
}

// The reference: for every node, every element and node position in order.
std::vector<double> wassergehaltelangsam() {
    const auto& d = ergebnisdaten;
    std::vector<double> w(static_cast<std::size_t>(d.kkn) + 1, 0.0);
    for (std::int32_t k = 1; k <= d.kkn; ++k) {
        const double h = d.potential[static_cast<std::size_t>(k)] - d.knoteny[static_cast<std::size_t>(k)];
        double summe = 0;
        int anzahl = 0;
        for (std::int32_t e = 1; e <= d.kel; ++e) {
            for (int j = 0; j < 3; ++j) {
                if (d.elementknoten[static_cast<std::size_t>(3 * e - 2 + j)] != k) {
                    continue;
                }
                const tbod& b = d.boeden[static_cast<std::size_t>(d.elementboden[static_cast<std::size_t>(e)])];
                for (std::size_t m = 2; m <= static_cast<std::size_t>(b.kpktnw); ++m) {
                    if (b.fpwnw[m - 1] <= h && h < b.fpwnw[m]) {
                        summe += b.fnw[m - 1] + (b.fnw[m] - b.fnw[m - 1]) / (b.fpwnw[m] - b.fpwnw[m - 1]) * (h - b.fpwnw[m - 1]);
                        ++anzahl;
                        break;
                    }
                    if (h >= 0) {
                        summe += b.fnw[static_cast<std::size_t>(b.kpktnw)];
                        ++anzahl;
                        break;
                    }
                }
            }
        }
        w[static_cast<std::size_t>(k)] = anzahl > 0 ? summe / anzahl : 0.0;
    }
    return w;
}

TEST_F(ergebnistest, wassergehaltewieuebereallelemente) {
    rbeispielvorgabe v;
    v.systemart = 6;
    v.nx = 12;
    v.ny = 10;
    v.hoehe = 20;                              // pressure heads from -10 to +10: every table interval
    v.breite = 50;
    v.boeden = 4;
    v.feld = 1;
    v.zeitschritte = 1;
    schreiben(v);
    ASSERT_TRUE(ladenmitzeiten());
    ASSERT_TRUE(naechsterzeitschritt());
    wassergehalteberechnen();
    const auto soll = wassergehaltelangsam();
    const auto& d = ergebnisdaten;
    int oben = 0, unten = 0, innen = 0;
    for (std::size_t k = 1; k <= static_cast<std::size_t>(d.kkn); ++k) {
        ASSERT_EQ(d.knotenwert[k], soll[k]) << k;
        const double h = d.potential[k] - d.knoteny[k];
        (h >= 0 ? oben : h < -10 ? unten : innen) += 1;
    }
    EXPECT_GT(oben, 0);
    EXPECT_GT(innen, 0);
    // Above the last table point: the table's last water content.
    EXPECT_EQ(d.knotenwert[1], beispielboden(v, 1).fnw[4]);
}

// The derived fields of one step: node fields, water contents, boxes.
struct rabgeleitet {
    std::vector<double> werte;
    std::vector<std::int32_t> anzahl;
};

rabgeleitet abgeleitet() {
    auto& d = ergebnisdaten;
    knotenwerteberechnen(false);
    wassergehalteberechnen();
    elementboxenberechnen();
    rabgeleitet a;
    const auto n = static_cast<std::size_t>(d.kkn) + 1;
    for (const auto* f : {&d.knotenvx, &d.knotenvy, &d.knotenv, &d.knotengradx, &d.knotengrady, &d.knotengrad}) {
        a.werte.insert(a.werte.end(), f->begin(), f->begin() + static_cast<std::ptrdiff_t>(n));
    }
    a.werte.insert(a.werte.end(), d.knotenwert.begin(), d.knotenwert.begin() + static_cast<std::ptrdiff_t>(n));
    for (std::size_t e = 1; e <= static_cast<std::size_t>(d.kel); ++e) {
        const auto& c = d.elementcache[e];
        a.werte.insert(a.werte.end(), {c.xmin, c.xmax, c.ymin, c.ymax});
    }
    a.anzahl.assign(d.elementeproknoten.begin(), d.elementeproknoten.begin() + static_cast<std::ptrdiff_t>(n));
    return a;
}

// Split over threads, every node sums its elements in element order: the
// same bits as in one pass, for each kind of sum (leaky aquifer, water
// contents, an excluded soil), the static part and a step.
TEST_F(ergebnistest, threadsgebengleichebits) {
    struct rfall {
        std::int32_t systemart;
        bool ausschluss;
    };
    for (const rfall f : {rfall{0, false}, rfall{6, false}, rfall{5, true}}) {
        SCOPED_TRACE(testing::Message() << "kind " << f.systemart << (f.ausschluss ? ", soil 2 excluded" : ""));
        rbeispielvorgabe v;
        v.systemart = f.systemart;
        v.nx = 200;                            // enough elements and nodes for several ranges
        v.ny = 170;
        v.hoehe = 20;
        v.boeden = 5;
        v.feld = 1;
        v.zeitschritte = 1;
        schreiben(v);
        ASSERT_TRUE(ladenmitzeiten());
        auto& d = ergebnisdaten;
        d.bodenausschluss = f.ausschluss ? schalterja : schalternein;
        d.ausgeschlossenerboden = 2;
        for (int zeit = 0; zeit < 2; ++zeit) {
            parallelvorgeben(1);
            const rabgeleitet einer = abgeleitet();
            parallelvorgeben(5);
            const rabgeleitet mehrere = abgeleitet();
            parallelvorgeben(0);
            ASSERT_EQ(einer.werte.size(), mehrere.werte.size());
            EXPECT_EQ(std::memcmp(einer.werte.data(), mehrere.werte.data(), 8 * einer.werte.size()), 0) << zeit;
            EXPECT_EQ(einer.anzahl, mehrere.anzahl) << zeit;
            if (zeit == 0) {
                ASSERT_TRUE(naechsterzeitschritt());
            }
        }
    }
}

TEST_F(ergebnistest, wassergehaltenurfuerart67) {
    rbeispielvorgabe v;
    v.systemart = 2;
    schreiben(v);
    ASSERT_TRUE(laden());
    ergebnisdaten.knotenwert[1] = 7;
    wassergehalteberechnen();
    EXPECT_EQ(ergebnisdaten.knotenwert[1], 7.0);
}

TEST_F(ergebnistest, durchlaessigkeitsfaktor) {
    rbeispielvorgabe v;
    v.kennung = "KRUVNEUWIN95_T03";
    schreiben(v);
    ASSERT_TRUE(laden());
    EXPECT_TRUE(durchlaessigkeitzeitabhaengig());
    constexpr struct {
        std::int32_t boden;
        double zeit, faktor;
    } faelle[] = {
        {1, -1, 1.0}, {1, 0, 1.0}, {1, 50, 0.75}, {1, 100, 0.5}, {1, 150, 0.65}, {1, 200, 0.8},
        {1, 201, 1.0}, {2, 50, 1.0}, {0, 50, 1.0}, {51, 50, 1.0}, {-3, 50, 1.0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.boden) + " " + std::to_string(f.zeit));
        EXPECT_DOUBLE_EQ(durchlaessigkeitsfaktor(f.boden, f.zeit), f.faktor);
    }
    // Equal neighbouring times give the value of the interval that ends there.
    ergebnisdaten.boeden[2].kpktdurch = 2;
    ergebnisdaten.boeden[2].fdurchzeit[1] = 5;
    ergebnisdaten.boeden[2].fdurchzeit[2] = 5;
    ergebnisdaten.boeden[2].fdurchwert[1] = 0.25;
    ergebnisdaten.boeden[2].fdurchwert[2] = 0.75;
    EXPECT_EQ(durchlaessigkeitsfaktor(2, 5), 0.25);
}

TEST_F(ergebnistest, gleichungssystem) {
    tmatrix3 a = {{{2, 1, 1}, {1, 3, 2}, {1, 0, 0}}};
    tvektor3 b = {4, 5, 6};
    ASSERT_TRUE(gleichungssystemloesen(a, b));
    EXPECT_NEAR(b[0], 6, 1e-12);
    EXPECT_NEAR(b[1], 15, 1e-12);
    EXPECT_NEAR(b[2], -23, 1e-12);
    // Singular: a message, false, the right-hand side unchanged, no exit.
    tmatrix3 s = {{{1, 2, 1}, {2, 4, 1}, {3, 6, 1}}};
    tvektor3 c = {1, 2, 3};
    EXPECT_FALSE(gleichungssystemloesen(s, c));
    EXPECT_EQ(c[0], 1.0);
    ASSERT_EQ(umgebung.meldungen.size(), 1u);
    EXPECT_EQ(umgebung.meldungen[0],
              "Fehler|Determinante singulär => | Gleichungssystem nicht lösbar ||   OK    |");
}

// The node fields as the arrays in memory give them, derived the plain way:
// every element in order adds its velocity and its gradient (the plane
// through its node values) to its nodes, each node divides by its count.
struct rknotenfeldsatz {
    std::vector<double> vx, vy, v, gx, gy, g;
    std::vector<std::int32_t> anzahl;
};

rknotenfeldsatz knotenfeldervonhand(bool alleboeden) {
    const auto& d = ergebnisdaten;
    const auto n = static_cast<std::size_t>(d.kkn) + 1;
    const std::int32_t aus = d.bodenausschluss == schalterja && !alleboeden ? d.ausgeschlossenerboden : -1;
    rknotenfeldsatz f;
    for (auto* w : {&f.vx, &f.vy, &f.v, &f.gx, &f.gy, &f.g}) {
        w->assign(n, 0.0);
    }
    f.anzahl.assign(n, 0);
    for (std::int32_t e = 1; e <= d.kel; ++e) {
        const auto i = static_cast<std::size_t>(e);
        if (d.elementboden[i] == aus) {
            continue;
        }
        tvektor3 abc{};
        for (std::size_t j = 0; j < 3; ++j) {
            abc[j] = d.potential[static_cast<std::size_t>(d.elementknoten[3 * i - 2 + j])];
        }
        EXPECT_TRUE(gleichungssystemloesen(elementmatrix(e), abc)) << e;
        for (std::size_t j = 0; j < 3; ++j) {
            const auto k = static_cast<std::size_t>(d.elementknoten[3 * i - 2 + j]);
            f.vx[k] += d.elementvx[i];
            f.vy[k] += d.elementvy[i];
            f.gx[k] += -abc[0];
            f.gy[k] += -abc[1];
            ++f.anzahl[k];
        }
    }
    for (std::size_t k = 1; k < n; ++k) {
        if (f.anzahl[k] > 0) {
            f.vx[k] /= f.anzahl[k];
            f.vy[k] /= f.anzahl[k];
            f.gx[k] /= f.anzahl[k];
            f.gy[k] /= f.anzahl[k];
        }
        f.v[k] = hypotsicher(f.vx[k], f.vy[k]);
        f.g[k] = hypotsicher(f.gx[k], f.gy[k]);
    }
    return f;
}

// What the program shows as node fields, read as every picture reads them.
rknotenfeldsatz knotenfeldergezeigt() {
    const auto& d = ergebnisdaten;
    const auto n = static_cast<std::size_t>(d.kkn) + 1;
    rknotenfeldsatz f;
    for (std::size_t k = 0; k < n; ++k) {
        f.vx.push_back(d.knotenvx[k]);
        f.vy.push_back(d.knotenvy[k]);
        f.v.push_back(d.knotenv[k]);
        f.gx.push_back(d.knotengradx[k]);
        f.gy.push_back(d.knotengrady[k]);
        f.g.push_back(d.knotengrad[k]);
        f.anzahl.push_back(d.elementeproknoten[k]);
    }
    return f;
}

// The shown fields against the expected ones; nodes the expected ones do
// not reach hold the zeros of the fresh arrays.
void bitgleich(const std::vector<double>& ist, const std::vector<double>& soll, const char* was) {
    for (std::size_t k = 1; k < ist.size(); ++k) {
        const double w = k < soll.size() ? soll[k] : 0.0;
        ASSERT_EQ(std::memcmp(&ist[k], &w, 8), 0) << was << " node " << k << ": " << ist[k] << " " << w;
    }
}

void gleich(const std::vector<std::int32_t>& ist, const std::vector<std::int32_t>& soll) {
    for (std::size_t k = 1; k < ist.size(); ++k) {
        ASSERT_EQ(ist[k], k < soll.size() ? soll[k] : 0) << "elementeproknoten node " << k;
    }
}

// The node fields read after a series of steps and pictures are those the
// plain derivation gives from the arrays as they were when the last read
// or picture asked for them, whatever came in between; a transport file
// leaves those of the flow file before. Steps (the letters of the series):
//   L load the file of the row, T the other one (a heat transport file for
//   the flow rows, a flow file for the others), N next step, P previous
//   step, Z the last step chosen by its time, M the maxima over all times,
//   S the static part read without its node fields, R the last step read
//   without them (as the hydrographs and exports read), A soil 2 left out
//   of the averages, a all soils again, I the isolines of the velocities
//   set up (the picture asks for all soils), E the single values shown,
//   V the velocities read alone, G the gradients read alone, K each node's
//   velocity taken alone (as the streamlines take them) and compared at
//   once, J each node's gradient taken alone (as the section takes it) and
//   compared at once, U each node's velocity and gradient taken from the
//   arrays now, without and with all soils (as the hydrographs take them),
//   against the plain derivation from them, W the fields compared here
//   (the series ends with a comparison).
TEST_F(ergebnistest, knotenfelderwieabgeleitet) {
    struct rdatei {
        std::string_view name;
        std::string_view kennung;
        std::int32_t systemart;
        bool waerme;
        std::int32_t nx, ny;
    };
    constexpr rdatei dateien[] = {
        {"kind 0", "KRUVNEUWIN95_T04", 0, false, 6, 5},
        {"kind 1", "KRUVNEUWIN95_T03", 1, false, 6, 5},
        {"kind 2", "KRUVNEUWIN95_T04", 2, false, 6, 5},
        {"kind 3", "KRUVNEUWIN95_T02", 3, false, 6, 5},
        {"kind 4", "KRUVNEUWIN95_T04", 4, false, 6, 5},
        {"kind 5", "KRUVNEUWIN95_T04", 5, false, 6, 5},
        {"kind 6", "KRUVNEUWIN95_T04", 6, false, 6, 5},
        {"kind 7", "KRUVNEUWIN95_T03", 7, false, 6, 5},
        {"heat", "WUZONEUWIN95_03", 1, true, 6, 5},
        {"concentration", "WUZONEUWIN95_02", 5, false, 6, 5},
        {"kind 5, threads", "KRUVNEUWIN95_T04", 5, false, 200, 100},
    };
    constexpr std::string_view reihen[] = {
        "LW",      "LNW",   "LNNPW",   "LPNW",   "LZPW",   "LNSW",    "LNRW",  "LNSRNW", "LAW",     "LANWaNW",
        "LINWaPW", "LIANW", "LEANW",   "LEANaW", "LMW",    "LNMW",    "LNIMW", "LTW",    "LTNW",    "LNTW",
        "LTLNW",   "LNAW",  "LNRAPW",  "LIRW",   "LVW",    "LGW",     "LVGW",  "LGVW",   "LVNW",    "LNVRW",
        "LVSW",    "LVAW",  "LVAGW",   "LVIW",   "LIVAGW", "LVMW",    "LVTW",  "LGTW",   "LNVRGNW", "LKW",
        "LKNPKW",  "LAKW",  "LANKaKW", "LIKW",   "LJNPJW", "LANJaJW", "LIJW",  "LVJW",   "LKJRW",   "LANUW",
        "LIRUW",   "LEAKW", "LVKW",    "LGKW",   "LMKW",   "LTKW",    "LNRKW", "LNSKW",  "LKVW",    "LIRKW",
    };
    const std::string zweiterpfad = pfad + ".zwei.kvr";
    for (const rdatei& datei : dateien) {
        rbeispielvorgabe v;
        v.kennung = std::string(datei.kennung);
        v.systemart = datei.systemart;
        v.waerme = datei.waerme;
        v.nx = datei.nx;
        v.ny = datei.ny;
        v.hoehe = 20;
        v.feld = 1;
        v.boeden = 3;
        v.bodenjeelement = true;
        v.zeitschritte = 3;
        rbeispielvorgabe andere = v;
        andere.kennung = beispielstroemung(v) ? "WUZONEUWIN95_03" : "KRUVNEUWIN95_T04";
        andere.systemart = beispielstroemung(v) ? 1 : 5;
        andere.waerme = beispielstroemung(v);
        ASSERT_TRUE(beispieldateischreiben(andere, zweiterpfad));
        for (const std::string_view reihe : reihen) {
            SCOPED_TRACE(std::string(datei.name) + ", series " + std::string(reihe));
            schreiben(v);
            ergebnisdatenzuruecksetzen();
            allezeiten = {};
            auto& d = ergebnisdaten;
            rknotenfeldsatz soll = knotenfeldervonhand(false);  // the zeros of the fresh arrays
            for (const char schritt : reihe) {
                // -1: the fields stay as asked for before; 0, 1: asked for
                // anew from the arrays now, without or with all soils.
                int neu = -1;
                const auto nachschritt = [&] {
                    if (!d.stroemungsdaten) {
                        return -1;
                    }
                    const bool alle =
                        (d.darstellungsmodus == tdarstellung::einzelwertabfrage && d.bodenausschluss == schalterja) ||
                        (d.darstellungsmodus == tdarstellung::isolinien &&
                         (d.isoliniengroesse == 2 || d.isoliniengroesse == 3));
                    return alle ? 1 : 0;
                };
                switch (schritt) {
                case 'L':
                    ASSERT_TRUE(ladenmitzeiten());
                    neu = d.stroemungsdaten ? 0 : -1;
                    break;
                case 'T': {
                    tbufstream s;
                    ASSERT_TRUE(ergebnisdateilesen(s, zweiterpfad, projektaendern(), false));
                    s.schliessen();
                    zeitenlesen(projektaendern());
                    neu = d.stroemungsdaten ? 0 : -1;
                    break;
                }
                case 'N':
                    if (naechsterzeitschritt()) {
                        neu = nachschritt();
                    }
                    break;
                case 'P':
                    if (vorherigerzeitschritt()) {
                        neu = nachschritt();
                    }
                    break;
                case 'Z':
                    d.gewaehltezeit = letztezeit();
                    ASSERT_TRUE(zeitschritteinlesen(false, false));
                    neu = nachschritt();
                    break;
                case 'M':
                    maximalwerteallerzeiten(false, true);
                    neu = d.stroemungsdaten ? 0 : -1;
                    break;
                case 'S': {
                    tbufstream s;
                    ASSERT_TRUE(ergebnisdateioeffnen(s, false, false));
                    break;
                }
                case 'R': {
                    tbufstream s(projekt.ergebnisdateiname, stlesen);
                    ASSERT_TRUE(s.setposition(projekt.zeitpositionsliste.MyGet(projekt.zeitliste.GetCount())));
                    ASSERT_TRUE(zeitschrittlesen(s, false));
                    break;
                }
                case 'A':
                    d.bodenausschluss = schalterja;
                    d.ausgeschlossenerboden = 2;
                    break;
                case 'a': d.bodenausschluss = schalternein; break;
                case 'I':
                    d.darstellungsmodus = tdarstellung::isolinien;
                    d.isoliniengroesse = 2;
                    if (d.stroemungsdaten) {
                        knotenwerteberechnen(true);
                        neu = 1;
                    }
                    break;
                case 'E': d.darstellungsmodus = tdarstellung::einzelwertabfrage; break;
                case 'V': (void)d.knotenvx[1]; break;
                case 'G': (void)d.knotengrad[1]; break;
                case 'K': {
                    const std::uint8_t offen = d.knotenfelderoffen;
                    const rknotenelementbezug bezug = knotenelementbezug(knotenfelder(d));
                    std::vector<double> vx(static_cast<std::size_t>(d.kkn) + 1);
                    std::vector<double> vy(vx.size());
                    for (std::size_t k = 1; k < vx.size(); ++k) {
                        knotengeschwindigkeit(bezug, k, vx[k], vy[k]);
                    }
                    bitgleich(vx, soll.vx, "knotengeschwindigkeit x");
                    bitgleich(vy, soll.vy, "knotengeschwindigkeit y");
                    ASSERT_EQ(d.knotenfelderoffen, offen) << "the fields stay to be derived";
                    break;
                }
                case 'J': {
                    const std::uint8_t offen = d.knotenfelderoffen;
                    const rknotenelementbezug bezug = knotenelementbezug(knotenfelder(d));
                    std::vector<double> gx(static_cast<std::size_t>(d.kkn) + 1);
                    std::vector<double> gy(gx.size());
                    for (std::size_t k = 1; k < gx.size(); ++k) {
                        knotengradient(bezug, k, gx[k], gy[k]);
                    }
                    bitgleich(gx, soll.gx, "knotengradient x");
                    bitgleich(gy, soll.gy, "knotengradient y");
                    ASSERT_EQ(d.knotenfelderoffen, offen) << "the fields stay to be derived";
                    break;
                }
                case 'U': {
                    if (!d.stroemungsdaten) {
                        break;
                    }
                    const std::uint8_t offen = d.knotenfelderoffen;
                    const rknotenelementbezug bezug = knotenelementbezug(knotenfelder(d));
                    for (const bool alle : {false, true}) {
                        const rknotenfeldsatz jetzt = knotenfeldervonhand(alle);
                        rknotenfeldsatz ist;
                        for (auto* w : {&ist.vx, &ist.vy, &ist.gx, &ist.gy}) {
                            w->assign(jetzt.vx.size(), 0.0);
                        }
                        for (std::size_t k = 1; k < jetzt.vx.size(); ++k) {
                            knotengeschwindigkeitaus(bezug, ausschlussboden(alle), k, ist.vx[k], ist.vy[k]);
                            ASSERT_TRUE(knotengradientaus(bezug, ausschlussboden(alle), k, ist.gx[k], ist.gy[k]));
                        }
                        SCOPED_TRACE(alle ? "all soils" : "without the excluded soil");
                        bitgleich(ist.vx, jetzt.vx, "knotengeschwindigkeitaus x");
                        bitgleich(ist.vy, jetzt.vy, "knotengeschwindigkeitaus y");
                        bitgleich(ist.gx, jetzt.gx, "knotengradientaus x");
                        bitgleich(ist.gy, jetzt.gy, "knotengradientaus y");
                    }
                    ASSERT_EQ(d.knotenfelderoffen, offen) << "the fields stay to be derived";
                    break;
                }
                case 'W': break;
                default: FAIL() << schritt;
                }
                if (neu >= 0) {
                    soll = knotenfeldervonhand(neu == 1);
                }
                if (schritt == 'W') {
                    SCOPED_TRACE(testing::Message() << "time " << d.aktuellezeit);
                    const rknotenfeldsatz ist = knotenfeldergezeigt();
                    bitgleich(ist.vx, soll.vx, "knotenvx");
                    bitgleich(ist.vy, soll.vy, "knotenvy");
                    bitgleich(ist.v, soll.v, "knotenv");
                    bitgleich(ist.gx, soll.gx, "knotengradx");
                    bitgleich(ist.gy, soll.gy, "knotengrady");
                    bitgleich(ist.g, soll.g, "knotengrad");
                    gleich(ist.anzahl, soll.anzahl);
                }
            }
        }
    }
    std::filesystem::remove(zweiterpfad);
}

// The velocities alone, asked for again after two elements far apart
// exchanged their nodes (the counts the same): each node sums the elements
// it now belongs to, as a pass over the elements does.
TEST_F(ergebnistest, geschwindigkeitennachgetauschtenknoten) {
    rbeispielvorgabe v;
    v.systemart = 5;
    v.nx = 200;                                // enough nodes for several ranges
    v.ny = 100;
    v.hoehe = 20;
    v.feld = 1;
    v.boeden = 3;
    v.bodenjeelement = true;
    schreiben(v);
    ASSERT_TRUE(ladenmitzeiten());
    auto& d = ergebnisdaten;
    const rknotenfeldsatz vorher = knotenfeldervonhand(false);
    ASSERT_EQ(d.knotenvx[1], vorher.vx[1]);    // the velocities alone, derived
    auto* knoten = d.elementknoten.data();
    std::swap_ranges(knoten + 4, knoten + 7, knoten + 3 * d.kel - 2);
    knotenwerteberechnen(false);
    const rknotenfeldsatz soll = knotenfeldervonhand(false);
    const std::size_t ecke = static_cast<std::size_t>(knoten[4]);
    ASSERT_NE(soll.vx[ecke], vorher.vx[ecke]);
    for (std::size_t k = 1; k <= static_cast<std::size_t>(d.kkn); ++k) {
        ASSERT_EQ(d.knotenvx[k], soll.vx[k]) << k;
        ASSERT_EQ(d.knotenvy[k], soll.vy[k]) << k;
        ASSERT_EQ(d.knotenv[k], soll.v[k]) << k;
    }
}

TEST_F(ergebnistest, flaecheundboxen) {
    EXPECT_EQ(dreiecksflaeche(0, 4, 0, 0, 0, 3), 6.0);
    EXPECT_EQ(dreiecksflaeche(0, 0, 4, 0, 3, 0), -6.0);
    rbeispielvorgabe v;
    schreiben(v);
    ASSERT_TRUE(laden());
    const auto& c = ergebnisdaten.elementcache[2];   // upper triangle of the first cell
    EXPECT_EQ(c.xmin, 0.0);
    EXPECT_EQ(c.xmax, v.breite / v.nx);
    EXPECT_EQ(c.ymin, 0.0);
    EXPECT_EQ(c.ymax, v.hoehe / v.ny);
    // The generated triangles run counter-clockwise.
    for (std::int32_t e = 1; e <= ergebnisdaten.kel; ++e) {
        const auto m = elementmatrix(e);
        ASSERT_GT(dreiecksflaeche(m[0][0], m[1][0], m[2][0], m[0][1], m[1][1], m[2][1]), 0.0);
    }
}

TEST_F(ergebnistest, maximawerte) {
    allezeiten.aktuell = {3, 4, 5};
    allezeiten.geschwindigkeitmax = 30;
    allezeiten.gradientmax = 40;
    allezeiten.wassermengemax = 50;
    allezeiten.wassermengedeckmax = 60;
    EXPECT_EQ(maxgeschwindigkeit(), 3.0);
    EXPECT_EQ(maxwassermenge(), 5.0);
    allezeiten.allezeitenzustand = 1 + 4 + 8;
    EXPECT_EQ(maxgeschwindigkeit(), 30.0);
    EXPECT_EQ(maxgradient(), 40.0);
    EXPECT_EQ(maxwassermenge(), 50.0);
    allezeiten.deckschichtmengen = schalterja;
    EXPECT_EQ(maxwassermenge(), 60.0);
    allezeiten.summiertewassermengen = schalterja;
    EXPECT_EQ(maxwassermenge(), 5.0);
    allezeiten.aktuell = {};
}

}  // namespace

}  // namespace knotenwerte_test
