#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "base/stift.h"
#include "base/zahltext.h"
#include "results/plot3d.h"
#include "tests/results/plan_hilfe.h"
#include "tests/testdaten.h"

namespace dreid_test {

namespace {

// Dialog items, counted as the dialogs add them.
namespace auge {
constexpr int x = 3, y = 5, z = 7, parallel = 10, nullebene = 12, ok = 13, abbruch = 14, alte = 15;
}
namespace raster {
constexpr int nx = 5, ny = 7, ok = 8, abbruch = 9;
}
namespace einstellung {
constexpr int anzahl = 13, schatten = 19, abbruch = 20, ok = 21;   // a colour button is two items
}

struct rvektor {
    double x, y, z;
};
rvektor minus(rvektor a, rvektor b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double punkt(rvektor a, rvektor b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
rvektor kreuz(rvektor a, rvektor b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
rvektor einheit(rvektor a) {
    const double l = std::sqrt(punkt(a, a));
    return {a.x / l, a.y / l, a.z / l};
}

// Every number of the shown system, its face list and the eye, bit for bit.
std::vector<std::uint64_t> abdruck(const t3d& p) {
    std::vector<std::uint64_t> a;
    const auto d = [&](double v) { a.push_back(std::bit_cast<std::uint64_t>(v)); };
    const auto i = [&](std::int64_t v) { a.push_back(static_cast<std::uint64_t>(v)); };
    i(static_cast<int>(p.dreideesystem));
    i(p.kelrect), i(p.kknrect), i(p.anzflaechen), i(p.bildgueltig), i(p.projektion);
    for (const auto* v : {&p.xrect, &p.yrect, &p.zrect, &p.xytr.x, &p.xytr.y, &p.xytrun.x, &p.xytrun.y}) {
        i(static_cast<std::int64_t>(v->size()));
        for (double w : *v) {
            d(w);
        }
    }
    for (const auto* v : {&p.inzrect, &p.ifl0, &p.ifl1, &p.ifl2, &p.ifl3}) {
        i(static_cast<std::int64_t>(v->size()));
        for (std::int32_t w : *v) {
            i(w);
        }
    }
    for (std::int32_t f = 1; f <= p.anzflaechen; ++f) {
        d(p.rad[static_cast<std::size_t>(f)]);
        d(p.intensen[static_cast<std::size_t>(f)]);
    }
    for (double w : {p.xaug, p.yaug, p.zaug, p.hnull, p.xaugalt, p.yaugalt, p.zaugalt, p.hnullalt, p.x3dmin, p.x3dmax,
                     p.y3dmin, p.y3dmax, p.z3dmin, p.z3dmax, p.x3dmitte, p.y3dmitte, p.z3dmitte, p.x1m3d, p.x2m3d,
                     p.y1m3d, p.y2m3d, p.cop.x, p.cop.y, p.cop.z, p.vpn.x, p.vpn.y, p.vpn.z}) {
        d(w);
    }
    i(p.artproj), i(p.artprojalt), i(p.anzux), i(p.anzuy), i(p.kel);
    return a;
}

class dreidtest : public tplantest {
protected:
    t3d plot;

    void SetUp() override {
        tplantest::SetUp();
        netz(4, 3, 400, 300, 1, [](double x, double y) { return 10 + x / 100 + y / 50; });
    }

    // The eye and zero plane of the next silent set-up.
    void auge(double x, double y, double z, std::int32_t art = 5, double h = 5) {
        plot.xaug = x;
        plot.yaug = y;
        plot.zaug = z;
        plot.artproj = art;
        plot.hnull = h;
    }
    bool dreiecke() {
        const auto& d = ergebnisdaten;
        return plot.updatedreieck("", d.kel, d.kkn, inz(), kx(), ky(), pot(), 0, 0, 1, 1);
    }
    bool rechtecke() {
        const auto& d = ergebnisdaten;
        return plot.updaterechteck("", d.kel, d.kkn, inz(), kx(), ky(), pot(), 0, 0, 1, 1);
    }
    bool dreieckdialog() {
        const auto& d = ergebnisdaten;
        return plot.initdreieck("Potentiale", d.kel, d.kkn, inz(), kx(), ky(), pot(), 0, 0, 1, 1);
    }
    bool rechteckdialog() {
        const auto& d = ergebnisdaten;
        return plot.initrechteck("Potentiale", d.kel, d.kkn, inz(), kx(), ky(), pot(), 0, 0, 1, 1);
    }
    void rasterantwort(const std::string& nx, const std::string& ny) {
        dialoge.antworten.push_back(tdialogantwort().text(id(raster::nx), nx).text(id(raster::ny), ny).klick(id(raster::ok)));
    }
    // Triangles of the mesh in ergebnisdaten replaced by these.
    void dreieckesetzen(const std::vector<std::array<std::int32_t, 3>>& t) {
        auto& d = ergebnisdaten;
        d.kel = static_cast<std::int32_t>(t.size());
        for (std::size_t e = 0; e < t.size(); ++e) {
            for (std::size_t j = 0; j < 3; ++j) {
                d.elementknoten[3 * e + 1 + j] = t[e][j];
            }
            d.elementboden[e + 1] = 1;
        }
    }
};

// Projections of every corner against a look-at frame computed here.
TEST_F(dreidtest, projektionwieblickrichtung) {
    for (const std::int32_t art : {5, 6}) {
        SCOPED_TRACE(art);
        auge(150, -500, 80, art, 5);
        ASSERT_TRUE(dreiecke());
        const auto& d = ergebnisdaten;
        rvektor m{0, 0, 0};
        for (std::int32_t i = 1; i <= 3 * d.kel; ++i) {
            const auto k = static_cast<std::size_t>(d.elementknoten[static_cast<std::size_t>(i)]);
            m = {m.x + d.knotenx[k], m.y + d.knoteny[k], m.z + d.potential[k]};
        }
        m = {m.x / (3 * d.kel), m.y / (3 * d.kel), m.z / (3 * d.kel)};
        const rvektor augepunkt{150, -500, 80};
        const rvektor vorn = einheit(minus(m, augepunkt));
        const rvektor rechts = einheit(kreuz(vorn, {0, 0, 1}));
        const rvektor oben = kreuz(rechts, vorn);
        for (std::int32_t k = 1; k <= d.kkn; ++k) {
            const auto i = static_cast<std::size_t>(k);
            for (const bool aufflaeche : {true, false}) {
                const rvektor q = minus({d.knotenx[i], d.knoteny[i], aufflaeche ? d.potential[i] : 5.0}, augepunkt);
                double x = punkt(q, rechts), y = punkt(q, oben);
                if (art == 5) {
                    x /= punkt(q, vorn);
                    y /= punkt(q, vorn);
                }
                const auto& p = aufflaeche ? plot.xytr : plot.xytrun;
                EXPECT_NEAR(p.x[i], x, 1e-12 * (art == 5 ? 1 : 1000)) << k;
                EXPECT_NEAR(p.y[i], y, 1e-12 * (art == 5 ? 1 : 1000)) << k;
            }
        }
        // The projection of one point for the cuboid and axes is the same.
        double xa = 0, ya = 0;
        ASSERT_TRUE(plot.perspecwerteberechnen(d.knotenx[7], d.knoteny[7], d.potential[7], xa, ya));
        EXPECT_EQ(xa, plot.xytr.x[7]);
        EXPECT_EQ(ya, plot.xytr.y[7]);
    }
}

// An eye without an up direction or with points behind it: the message, no
// picture, and the shown one as it was.
TEST_F(dreidtest, ungeeignetesauge) {
    auge(150, -500, 80);
    ASSERT_TRUE(dreiecke());
    const auto vorher = abdruck(plot);
    const double mx = plot.xyzm[0], my = plot.xyzm[1];
    const struct {
        double x, y, z;
        std::int32_t art;
        bool gut;
    } faelle[] = {
        {mx, my, 500, 5, false},               // straight above the centre
        {mx, my, 500, 6, false},
        {mx, my, -500, 6, false},              // straight below
        {100, 150, 20, 5, false},              // half the mesh behind the eye
        {100, 150, 20, 6, true},               // parallel: nothing is behind
        {mx, my, plot.xyzm[2], 5, false},      // in the centre: no direction
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.x + f.z);
        umgebung.meldungen.clear();
        auge(150, -500, 80);
        ASSERT_TRUE(dreiecke());
        auge(f.x, f.y, f.z, f.art);
        EXPECT_EQ(dreiecke(), f.gut);
        if (f.gut) {
            EXPECT_TRUE(umgebung.meldungen.empty());
            continue;
        }
        ASSERT_EQ(umgebung.meldungen.size(), 1u);
        EXPECT_EQ(umgebung.meldungen[0], "Fehler|Ungeeignete Lage des \"Auges\" !||  OK  |");
        auge(150, -500, 80);                   // the fingerprint holds the eye too
        EXPECT_EQ(abdruck(plot), vorher);
        for (std::size_t k = 1; k < plot.xytr.x.size(); ++k) {
            ASSERT_TRUE(std::isfinite(plot.xytr.x[k]) && std::isfinite(plot.xytr.y[k]));
        }
    }
}

// Faces facing the eye (counter-clockwise in projection) are kept, also
// edge-on within the tolerance; the others are dropped. Under perspective
// the tolerance holds at the face's depth (here 10: areas count 100 times).
TEST_F(dreidtest, sichtbareflaechen) {
    const struct {
        double flaeche;
        bool parallel, perspektive;
    } faelle[] = {
        {1.0, true, true}, {-1.0, false, false}, {-0.5e-5, true, false}, {-2e-5, false, false},
        {0.0, true, true}, {-0.5e-7, true, true},
    };
    const std::int32_t n = std::size(faelle);
    for (const std::int32_t art : {6, 5}) {
        SCOPED_TRACE(art);
        rdreidsystem s;
        rdreidbild b;
        s.kelrect = n;
        s.kknrect = 3 * n;
        s.xrect.assign(3 * n + 1, 0);
        s.yrect.assign(3 * n + 1, 0);
        s.zrect.assign(3 * n + 1, 0);
        s.inzrect.assign(1, 0);
        b.xytr.x.assign(3 * n + 1, 0);
        b.xytr.y.assign(3 * n + 1, 0);
        std::vector<std::int32_t> erwartet;
        for (std::int32_t e = 1; e <= n; ++e) {
            const std::int32_t a = 3 * e - 2;
            s.inzrect.insert(s.inzrect.end(), {a, a + 1, a + 2});
            // World: a unit triangle at height 0, farther with each e.
            s.xrect[static_cast<std::size_t>(a + 1)] = 1;
            s.yrect[static_cast<std::size_t>(a + 2)] = 1;
            for (int k = 0; k < 3; ++k) {
                s.xrect[static_cast<std::size_t>(a + k)] += 10.0 * e;
            }
            // Projection: (0, 0), (1, 0), (0, h) has doubled area h.
            b.xytr.x[static_cast<std::size_t>(a + 1)] = 1;
            b.xytr.y[static_cast<std::size_t>(a + 2)] = faelle[e - 1].flaeche;
            if (art == 6 ? faelle[e - 1].parallel : faelle[e - 1].perspektive) {
                erwartet.push_back(e);
            }
        }
        b.cop = {0, 0, 10, 1};
        b.vpn = b.vpnshade = {0, 0, -1, 1};
        b.projektion = art;
        plot.mitwaende = 6;
        ASSERT_TRUE(plot.flaechensortieren(s, b));
        std::vector<std::int32_t> liste;                   // nearest first
        for (std::int32_t f = 1; f <= b.anzflaechen; ++f) {
            liste.push_back(b.ifl0[static_cast<std::size_t>(f)]);
        }
        EXPECT_EQ(liste, erwartet);
        ASSERT_GE(b.anzflaechen, 2);
        EXPECT_EQ(b.ifl1[2], 3 * b.ifl0[2] - 2);
        EXPECT_EQ(b.ifl2[2], 3 * b.ifl0[2] - 1);
        EXPECT_EQ(b.ifl3[2], 3 * b.ifl0[2]);
    }
}

// A surface rising with x, seen from in front of it a little left of its
// middle: the eye looks at the low left wall from inside, which stays out
// of the list however small its projection (under perspective a few 1e-6);
// the parallel view looks slightly to the right and sees it. The right
// wall faces away in both.
TEST_F(dreidtest, abgewandtewaende) {
    netz(30, 12, 1000, 500, 1, [](double x, double y) { return 10 + 0.01 * x + 0.001 * y; });
    for (const std::int32_t art : {5, 6}) {
        SCOPED_TRACE(art);
        auge(444, -868, 31, art, 9.99);
        ASSERT_TRUE(dreiecke());
        int vorn = 0, links = 0;
        for (std::int32_t f = 1; f <= plot.anzflaechen; ++f) {
            const auto i = static_cast<std::size_t>(f);
            if (plot.ifl0[i] > 0) {
                continue;
            }
            const auto d = static_cast<std::size_t>(plot.ifl1[i]), e = static_cast<std::size_t>(plot.ifl2[i]);
            if (plot.yrect[d] == 0 && plot.yrect[e] == 0) {
                ++vorn;
            } else if (plot.xrect[d] == 0 && plot.xrect[e] == 0) {
                ++links;
            } else {
                ADD_FAILURE() << plot.xrect[d] << " " << plot.yrect[d] << " " << plot.xrect[e] << " " << plot.yrect[e];
            }
        }
        EXPECT_EQ(vorn, 2 * 30);                           // two halves per edge
        EXPECT_EQ(links, art == 5 ? 0 : 2 * 12);
    }
}

// Edge flags against a count of every edge's uses, walls only on flagged edges.
TEST_F(dreidtest, kantenflagswieabzaehlung) {
    std::mt19937 zufall(5);
    for (int lauf = 0; lauf < 6; ++lauf) {
        SCOPED_TRACE(lauf);
        rdreidsystem s;
        // A structured mesh with holes, and a triangle twice with its
        // direction reversed (two shared edges with one partner).
        const int nx = 7, ny = 5;
        s.inzrect.assign(1, 0);
        for (int i = 0; i < nx; ++i) {
            for (int j = 0; j < ny; ++j) {
                if (zufall() % 5 == 0) {
                    continue;
                }
                const std::int32_t p = i * (ny + 1) + j + 1, q = (i + 1) * (ny + 1) + j + 1;
                s.inzrect.insert(s.inzrect.end(), {p, q, p + 1, q, q + 1, p + 1});
            }
        }
        s.inzrect.insert(s.inzrect.end(), {1, ny + 3, 2, 2, ny + 3, 1});
        s.kelrect = static_cast<std::int32_t>(s.inzrect.size() / 3);
        s.kknrect = (nx + 1) * (ny + 1);
        t3d::polycheckrect(s);
        ASSERT_TRUE(s.flag_sbrarect);
        std::map<std::pair<int, int>, int> rueckwaerts;
        for (std::int32_t e = 1; e <= s.kelrect; ++e) {
            for (int k = 1; k <= 3; ++k) {
                ++rueckwaerts[{s.punkt(e, k % 3 + 1), s.punkt(e, k)}];
            }
        }
        for (std::int32_t e = 1; e <= s.kelrect; ++e) {
            for (int k = 1; k <= 3; ++k) {
                const bool innen = rueckwaerts[{s.punkt(e, k), s.punkt(e, k % 3 + 1)}] > 0;
                EXPECT_EQ(s.strichrect[static_cast<std::size_t>(k)][static_cast<std::size_t>(e)], innen ? 0 : 1)
                    << e << " " << k;
            }
        }
    }
}

// A 2 x 2 raster with walls: the sorted face list, pinned.
TEST_F(dreidtest, rasterzweimalzweimitwaenden) {
    netz(2, 2, 200, 200, 1, [](double x, double y) { return 10 + x / 50 + y / 100; });
    plot.anzux = plot.anzuy = 2;
    auge(90, -400, 60, 5, 0);
    ASSERT_TRUE(rechtecke());
    ASSERT_EQ(plot.kelrect, 8);
    ASSERT_EQ(plot.kknrect, 9);
    std::vector<std::array<std::int32_t, 4>> liste;
    for (std::int32_t f = 1; f <= plot.anzflaechen; ++f) {
        const auto i = static_cast<std::size_t>(f);
        liste.push_back({plot.ifl0[i], plot.ifl1[i], plot.ifl2[i], plot.ifl3[i]});
        if (f > 1) {
            EXPECT_LE(plot.rad[i - 1], plot.rad[i]);
        }
    }
    // The two front walls nearest, then the triangles from near to far;
    // the other walls face away from the eye.
    const std::vector<std::array<std::int32_t, 4>> erwartet = {
        {-1, 1, 4, 0}, {0, 1, 4, 0}, {0, 4, 7, 0}, {-1, 4, 7, 0}, {5, 4, 7, 5}, {1, 1, 4, 2},
        {2, 4, 5, 2},  {6, 7, 8, 5}, {7, 5, 8, 6}, {3, 2, 5, 3},  {4, 5, 6, 3}, {8, 8, 9, 6},
    };
    EXPECT_EQ(liste, erwartet);
}

// The raster's limits in its dialog: points below 225001, triangles up to 225000.
TEST_F(dreidtest, rastergrenzen) {
    netz(2, 2, 200, 200, 1, [](double x, double) { return x; });
    const struct {
        const char* nx;
        const char* ny;
        const char* meldung;
        std::int32_t dreiecke;
    } faelle[] = {
        {"1", "112500", "Zu enge Teilung !|", 0},
        {"1", "112499", "", 224998},
        {"335", "335", "", 224450},
        {"336", "335", "Zu enge Teilung !|", 0},
        {"0", "5", "Fehlerhafte Eingabe !|", 0},
        {"5", "-1", "Fehlerhafte Eingabe !|", 0},
    };
    auge(90, -400, 60);
    plot.anzux = plot.anzuy = 3;
    ASSERT_TRUE(rechtecke());
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.nx) + " x " + f.ny);
        umgebung.meldungen.clear();
        const auto vorher = abdruck(plot);
        rasterantwort(f.nx, f.ny);
        dialoge.antworten.push_back(tdialogantwort().klick(id(auge::ok)));
        const bool gut = rechteckdialog();
        dialoge.antworten.clear();
        EXPECT_EQ(gut, f.dreiecke > 0);
        if (gut) {
            EXPECT_TRUE(umgebung.meldungen.empty());
            EXPECT_EQ(plot.kelrect, f.dreiecke);
            EXPECT_EQ(plot.kknrect, (std::stoi(f.nx) + 1) * (std::stoi(f.ny) + 1));
            EXPECT_EQ(plot.anzuxalt, std::stoi(f.nx));
            plot.anzux = plot.anzuy = 3;
            auge(90, -400, 60);
            ASSERT_TRUE(rechtecke());
        } else {
            ASSERT_EQ(umgebung.meldungen.size(), 1u);
            EXPECT_EQ(umgebung.meldungen[0], std::string("Fehler|") + f.meldung + "|OK     |");
            EXPECT_EQ(abdruck(plot), vorher);
        }
    }
}

// An L-shaped mesh: cells with a corner outside are left out, the others
// numbered cell by cell along y, then x.
TEST_F(dreidtest, rasterueberlform) {
    netz(2, 2, 200, 200, 1, [](double x, double y) { return x + y; });
    std::vector<std::array<std::int32_t, 3>> t;
    for (std::int32_t e = 1; e <= 6; ++e) {
        t.push_back({beispielelementknoten(vorgabe, e, 0), beispielelementknoten(vorgabe, e, 1),
                     beispielelementknoten(vorgabe, e, 2)});
    }
    dreieckesetzen(t);                         // the upper right cell is gone
    plot.anzux = plot.anzuy = 4;
    auge(90, -400, 600, 5, 0);
    ASSERT_TRUE(rechtecke());
    EXPECT_EQ(plot.kknrect, 25);
    ASSERT_EQ(plot.kelrect, 24);
    const auto dreieck = [&](std::int32_t e) {
        return std::array<std::int32_t, 3>{plot.punkt(e, 1), plot.punkt(e, 2), plot.punkt(e, 3)};
    };
    EXPECT_EQ(dreieck(1), (std::array<std::int32_t, 3>{1, 6, 2}));
    EXPECT_EQ(dreieck(2), (std::array<std::int32_t, 3>{6, 7, 2}));
    EXPECT_EQ(dreieck(7), (std::array<std::int32_t, 3>{4, 9, 5}));
    EXPECT_EQ(dreieck(8), (std::array<std::int32_t, 3>{9, 10, 5}));
    EXPECT_EQ(dreieck(17), (std::array<std::int32_t, 3>{11, 16, 12}));
    EXPECT_EQ(dreieck(24), (std::array<std::int32_t, 3>{22, 23, 18}));
    // Inside: the concave corner (100, 100); outside: (150, 150).
    EXPECT_EQ(plot.booldreid[13], 1);
    EXPECT_EQ(plot.booldreid[19], 0);
    EXPECT_EQ(plot.xrect[19], 150);
    EXPECT_EQ(plot.zrect[13], 200);
    // The walls follow the stepped boundary: 16 edges, each in two halves
    // when seen, and only flagged edges carry them.
    std::int32_t kanten = 0;
    for (std::int32_t e = 1; e <= plot.kelrect; ++e) {
        for (std::size_t k = 1; k <= 3; ++k) {
            kanten += plot.strichrect[k][static_cast<std::size_t>(e)];
        }
    }
    EXPECT_EQ(kanten, 16);
    for (std::int32_t f = 1; f <= plot.anzflaechen; ++f) {
        const auto i = static_cast<std::size_t>(f);
        if (plot.ifl0[i] > 0) {
            continue;
        }
        bool gefunden = false;
        for (std::int32_t e = 1; e <= plot.kelrect; ++e) {
            for (int k = 1; k <= 3; ++k) {
                gefunden |= plot.punkt(e, k) == plot.ifl1[i] && plot.punkt(e, k % 3 + 1) == plot.ifl2[i] &&
                            plot.strichrect[static_cast<std::size_t>(k)][static_cast<std::size_t>(e)] == 1;
            }
        }
        EXPECT_TRUE(gefunden) << f;
    }
}

// Random meshes, at map coordinates too: the bucket index finds the same
// triangle as the scan for points anywhere, on edges and on corners.
TEST_F(dreidtest, indexwiesuche) {
    std::mt19937 zufall(11);
    std::uniform_real_distribution<double> eins(0, 1);
    for (int lauf = 0; lauf < 9; ++lauf) {
        SCOPED_TRACE(lauf);
        const int nx = 5 + lauf * 3, ny = 3 + lauf * 2;
        const double versatz = lauf % 2 == 1 ? 3.5e6 + 0.37 : 0.0;
        // Sliver columns: long thin triangles over the whole height.
        const double breite = lauf == 7 ? 1e5 : 1000, hoehe = lauf == 7 ? 10 : 800;
        netz(nx, ny, breite, hoehe, 1, [&](double x, double y) { return 50 + x / 100 - y / 70; });
        auto& d = ergebnisdaten;
        for (std::int32_t k = 1; k <= d.kkn; ++k) {
            const auto i = static_cast<std::size_t>(k);
            const bool rand = d.knotenx[i] == 0 || d.knotenx[i] == breite || d.knoteny[i] == 0 || d.knoteny[i] == hoehe;
            if (!rand) {
                d.knotenx[i] += (eins(zufall) - 0.5) * 0.4 * breite / nx;
                d.knoteny[i] += (eins(zufall) - 0.5) * 0.4 * hoehe / ny;
            }
            d.knotenx[i] += versatz;
            d.knoteny[i] += versatz;
            if (lauf == 8 && d.knotenx[i] == breite && d.knoteny[i] == hoehe) {
                d.knotenx[i] = d.knoteny[i] = 1e300;       // boxes beyond a Single's range
            }
        }
        plot.dreieckeuebernehmen(d.kel, d.kkn, inz(), kx(), ky(), ky(), pot(), boden());
        plot.flaechenrect();
        std::vector<std::pair<double, double>> punkte;
        for (std::int32_t e = 1; e <= d.kel; ++e) {
            for (int k = 1; k <= 3; ++k) {
                const auto a = static_cast<std::size_t>(plot.knoten(e, k)), b = static_cast<std::size_t>(plot.knoten(e, k % 3 + 1));
                punkte.emplace_back(d.knotenx[a], d.knoteny[a]);
                const double f = eins(zufall);
                punkte.emplace_back(d.knotenx[a] + f * (d.knotenx[b] - d.knotenx[a]),
                                    d.knoteny[a] + f * (d.knoteny[b] - d.knoteny[a]));
                punkte.emplace_back(d.knotenx[a] + 0.5 * (d.knotenx[b] - d.knotenx[a]),
                                    d.knoteny[a] + 0.5 * (d.knoteny[b] - d.knoteny[a]));
            }
        }
        for (int i = 0; i < 2000; ++i) {
            punkte.emplace_back(versatz - 0.1 * breite + 1.2 * breite * eins(zufall),
                                versatz - 0.1 * hoehe + 1.2 * hoehe * eins(zufall));
        }
        int gefunden = 0;
        for (const auto& [x, y] : punkte) {
            const std::int32_t e = plot.dreieckbeipunkt(x, y);
            ASSERT_EQ(e, plot.dreieckbeipunktlinear(x, y)) << x << " " << y;
            gefunden += e > 0;
        }
        // Every corner and edge point of the mesh lies in it.
        EXPECT_GE(gefunden, lauf == 8 ? 8 * d.kel : 9 * d.kel);
    }
}

// Values inside scattered-point triangles as matplotlib's
// LinearTriInterpolator gives them (tests/data/lineartri.txt, made by
// tools/lineartri/referenz.py).
TEST_F(dreidtest, wertewiematplotlib) {
    std::ifstream ein(testdaten() + "/lineartri.txt");
    ASSERT_TRUE(ein.good());
    std::int32_t kkn = 0, kel = 0, anzahl = 0;
    ein >> kkn >> kel >> anzahl;
    auto& d = ergebnisdaten;
    d.kkn = kkn;
    for (std::size_t k = 1; k <= static_cast<std::size_t>(kkn); ++k) {
        ein >> d.knotenx[k] >> d.knoteny[k] >> d.potential[k];
    }
    d.kel = kel;
    for (std::size_t i = 1; i <= 3 * static_cast<std::size_t>(kel); ++i) {
        ein >> d.elementknoten[i];
    }
    ASSERT_TRUE(ein.good());
    plot.dreieckeuebernehmen(kel, kkn, inz(), kx(), ky(), ky(), pot(), boden());
    plot.flaechenrect();
    int innen = 0;
    for (std::int32_t i = 0; i < anzahl; ++i) {
        double x = 0, y = 0;
        std::string w;
        ein >> x >> y >> w;
        double h = -1;
        const bool drin = plot.datenscirect1(x, y, h);
        if (w == "-") {
            EXPECT_FALSE(drin) << x << " " << y;
            continue;
        }
        ++innen;
        ASSERT_TRUE(drin) << x << " " << y;
        EXPECT_NEAR(h, std::stod(w), 1e-9) << x << " " << y;
    }
    EXPECT_GT(innen, 1000);
    EXPECT_TRUE(umgebung.meldungen.empty());
}

// The eye dialog: a change of 0.0005 counts as none, a change of the
// projection alone as one; "Alte Werte" right after start gives 0, 0, 0, 0.
TEST_F(dreidtest, augendialog) {
    // Proposals of this mesh: extent 0..400 x 0..300, values 10..20.
    const double d = std::sqrt(400.0 * 400 + 300 * 300 + 10 * 10);
    const double hnull = 10 - 0.001 * 10;
    const double xvor = 200 - 0.05 * d, yvor = 150 - d, zvor = 20 + (20 - hnull);
    const struct {
        tdialogantwort antwort;
        double x, h;
        std::int32_t art;
        bool gespeichert;
    } faelle[] = {
        {tdialogantwort().klick(id(auge::ok)), xvor, hnull, 5, false},
        {tdialogantwort().text(id(auge::x), zahltext(xvor + 0.0005, 1, 6)).klick(id(auge::ok)), xvor, hnull, 5, false},
        {tdialogantwort().text(id(auge::x), zahltext(xvor + 0.002, 1, 6)).klick(id(auge::ok)), xvor + 0.002, hnull, 5,
         true},
        {tdialogantwort().kreuz(id(auge::parallel), true).klick(id(auge::ok)), xvor, hnull, 6, true},
        {tdialogantwort().text(id(auge::nullebene), "7.5").klick(id(auge::ok)), xvor, 7.5, 5, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.x + f.art);
        t3d p;
        dialoge.antworten.push_back(f.antwort);
        const auto& e = ergebnisdaten;
        ASSERT_TRUE(p.initdreieck("Potentiale", e.kel, e.kkn, inz(), kx(), ky(), pot(), 0, 0, 1, 1));
        // A change takes all fields as shown, to 4 decimals; no change keeps
        // the proposals exactly.
        const double genau = f.gespeichert ? 0.51e-4 : 0.0;
        EXPECT_NEAR(p.xaug, f.x, genau);
        EXPECT_NEAR(p.yaug, yvor, genau);
        EXPECT_NEAR(p.zaug, zvor, genau);
        EXPECT_NEAR(p.hnull, f.h, genau);
        EXPECT_EQ(p.artproj, f.art);
        EXPECT_EQ(p.artprojalt, f.art);
        EXPECT_EQ(p.xaugalt, f.gespeichert ? p.xaug : 0.0);
        EXPECT_EQ(p.hnullalt, f.gespeichert ? p.hnull : 0.0);
        EXPECT_EQ(p.dreideesystem, tdreideesystem::dreiecke);
        EXPECT_EQ(p.kelrect, e.kel);
    }
    auto& lauf = dialoge.laeufe.back();
    EXPECT_EQ(lauf.titel, "Potentiale");
    EXPECT_EQ(lauf.element(id(1))->text, "Einstellung 3D für Potentiale");
    EXPECT_EQ(lauf.element(id(auge::ok))->text, "&OK");

    t3d p;
    dialoge.antworten.push_back(tdialogantwort().klick(id(auge::alte)));
    dialoge.antworten.push_back(tdialogantwort().klick(id(auge::ok)));
    const auto& e = ergebnisdaten;
    ASSERT_TRUE(p.initdreieck("Potentiale", e.kel, e.kkn, inz(), kx(), ky(), pot(), 0, 0, 1, 1));
    EXPECT_EQ(p.xaug, 0.0);
    EXPECT_EQ(p.yaug, 0.0);
    EXPECT_EQ(p.zaug, 0.0);
    EXPECT_EQ(p.hnull, 0.0);
    EXPECT_EQ(p.artproj, 5);
}


// Every refused or cancelled set-up leaves the shown system, its face list,
// the eye and the mesh the object points to as they were.
TEST_F(dreidtest, fehlschlaegeaendernnichts) {
    auge(150, -500, 80);
    ASSERT_TRUE(dreiecke());
    plot.anzux = plot.anzuy = 3;
    const auto vorher = abdruck(plot);
    const auto klick = [](int i) { return tdialogantwort().klick(id(i)); };
    const auto rasterok = [](const char* n) {
        return tdialogantwort().text(id(raster::nx), n).text(id(raster::ny), n).klick(id(raster::ok));
    };
    const struct {
        std::vector<tdialogantwort> antworten;
        bool rasterart;
        std::size_t meldungen;
    } faelle[] = {
        {{klick(auge::abbruch)}, false, 0},
        {{klick(auge::alte), klick(auge::abbruch)}, false, 0},
        {{tdialogantwort().text(id(auge::x), "1000").kreuz(id(auge::parallel), true).klick(id(auge::abbruch))}, false, 0},
        {{klick(raster::abbruch)}, true, 0},
        {{rasterok("4"), klick(auge::abbruch)}, true, 0},
        {{rasterok("400")}, true, 1},
        {{}, false, 0},                        // the dialog cannot be shown
    };
    auto& d = ergebnisdaten;
    for (std::int32_t k = 1; k <= d.kkn; ++k) {
        d.knotenwert[static_cast<std::size_t>(k)] = -k;
    }
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.antworten.size() * 10 + f.rasterart);
        umgebung.meldungen.clear();
        for (const auto& a : f.antworten) {
            dialoge.antworten.push_back(a);
        }
        const double* werte = d.knotenwert.data();
        const bool gut = f.rasterart ? plot.initrechteck("Andere", d.kel, d.kkn, inz(), kx(), ky(), werte, 0, 0, 1, 1)
                                     : plot.initdreieck("Andere", d.kel, d.kkn, inz(), kx(), ky(), werte, 0, 0, 1, 1);
        dialoge.antworten.clear();
        EXPECT_FALSE(gut);
        EXPECT_EQ(umgebung.meldungen.size(), f.meldungen);
        EXPECT_EQ(abdruck(plot), vorher);
        EXPECT_EQ(plot.potdreidee, pot());
        EXPECT_EQ(plot.wertname, "");
    }
}

// Settings: "&Abbruch " puts the settings back and keeps the face list;
// 100 colours or more become 99, with a warning only without shading.
TEST_F(dreidtest, einstellungen) {
    auge(150, -500, 80);
    ASSERT_TRUE(dreiecke());
    plot.anzcolfla = 16;
    plot.hminfarb = 10;
    plot.hmaxfarb = 20;
    const auto vorher = abdruck(plot);
    dialoge.antworten.push_back(tdialogantwort()
                                    .text(id(einstellung::anzahl), "7")
                                    .kreuz(id(einstellung::schatten), true)
                                    .klick(id(einstellung::abbruch)));
    EXPECT_FALSE(plot.flaechendarstellen(true, 1, 7));
    EXPECT_EQ(plot.anzcolfla, 16);
    EXPECT_EQ(plot.mitschatten, 6);
    EXPECT_EQ(abdruck(plot), vorher);
    const struct {
        const char* anzahl;
        bool schatten;
        std::int32_t ergebnis;
        std::vector<std::string> meldungen;
    } faelle[] = {
        {"150", false, 99, {"Fehler|Anzahl Farben >= 100 !||  OK  |"}},
        {"150", true, 99, {}},
        {"100", false, 99, {"Fehler|Anzahl Farben >= 100 !||  OK  |"}},
        {"99", false, 99, {}},
        {"3", false, 3, {"Fehler|Anzahl Farben < 4 !||  OK  |"}},
        {"0", true, 0, {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.anzahl) + (f.schatten ? " schattiert" : ""));
        umgebung.meldungen.clear();
        dialoge.antworten.push_back(tdialogantwort()
                                        .text(id(einstellung::anzahl), f.anzahl)
                                        .kreuz(id(einstellung::schatten), f.schatten)
                                        .klick(id(einstellung::ok)));
        EXPECT_TRUE(plot.flaechendarstellen(true, 1, 7));
        EXPECT_EQ(plot.anzcolfla, f.ergebnis);
        EXPECT_EQ(umgebung.meldungen, f.meldungen);
    }
    EXPECT_EQ(dialoge.laeufe.back().titel, "");
}

// More than 225000 faces with the walls: the message, and the picture
// shown before stays.
TEST_F(dreidtest, zuvieleflaechen) {
    auge(150, -500, 80);
    ASSERT_TRUE(dreiecke());
    const auto vorher = abdruck(plot);
    plot.anzux = plot.anzuy = 335;
    EXPECT_FALSE(rechtecke());
    EXPECT_EQ(umgebung.meldungen, std::vector<std::string>{"Fehler|System für Hidden-Surface zu komplex !||  OK  |"});
    plot.anzux = plot.anzuy = 40;
    EXPECT_EQ(abdruck(plot), vorher);
    plot.anzux = plot.anzuy = 335;
    plot.mitwaende = 6;
    EXPECT_TRUE(rechtecke());
    EXPECT_EQ(plot.anzflaechen, 224450);
}

// The quicksort of the face list orders equal keys as the classic
// recursive quicksort with the middle element as pivot does.
void klassisch(std::vector<double>& r, std::vector<std::int32_t>& i, std::int32_t l, std::int32_t h) {
    std::int32_t a = l, b = h;
    const double x = r[static_cast<std::size_t>((l + h) / 2)];
    do {
        while (r[static_cast<std::size_t>(a)] < x) {
            ++a;
        }
        while (x < r[static_cast<std::size_t>(b)]) {
            --b;
        }
        if (a <= b) {
            std::swap(r[static_cast<std::size_t>(a)], r[static_cast<std::size_t>(b)]);
            std::swap(i[static_cast<std::size_t>(a)], i[static_cast<std::size_t>(b)]);
            ++a;
            --b;
        }
    } while (a <= b);
    if (l < b) {
        klassisch(r, i, l, b);
    }
    if (a < h) {
        klassisch(r, i, a, h);
    }
}

TEST(dreidsortieren, wieklassischerquicksort) {
    std::mt19937 zufall(3);
    for (const std::int32_t n : {2, 3, 17, 1000, 5000}) {
        for (const int werte : {2, 7, 1000000}) {
            SCOPED_TRACE(n * 10 + werte);
            rdreidbild b;
            b.anzflaechen = n;
            b.rad.assign(static_cast<std::size_t>(n) + 1, 0);
            for (auto* v : {&b.ifl0, &b.ifl1, &b.ifl2, &b.ifl3}) {
                v->assign(static_cast<std::size_t>(n) + 1, 0);
            }
            b.intensen.assign(static_cast<std::size_t>(n) + 1, 0);
            std::vector<double> r(static_cast<std::size_t>(n) + 1);
            std::vector<std::int32_t> i(static_cast<std::size_t>(n) + 1);
            for (std::int32_t f = 1; f <= n; ++f) {
                const auto k = static_cast<std::size_t>(f);
                r[k] = b.rad[k] = static_cast<double>(zufall() % static_cast<unsigned>(werte));
                i[k] = b.ifl0[k] = f;
                b.ifl1[k] = 10 * f, b.ifl2[k] = 20 * f, b.ifl3[k] = 30 * f;
                b.intensen[k] = f / 1e6;
            }
            klassisch(r, i, 1, n);
            t3d::sortieren(b);
            for (std::int32_t f = 1; f <= n; ++f) {
                const auto k = static_cast<std::size_t>(f);
                ASSERT_EQ(b.ifl0[k], i[k]) << f;
                ASSERT_EQ(b.rad[k], r[k]);
                ASSERT_EQ(b.ifl1[k], 10 * i[k]);
                ASSERT_EQ(b.ifl3[k], 30 * i[k]);
                ASSERT_EQ(b.intensen[k], i[k] / 1e6);
            }
        }
    }
}

// The picture window: the projected box with 2 % margins; with a box
// corner behind the eye, the projected points frame the picture instead.
TEST_F(dreidtest, bildfenster) {
    auge(150, -500, 80);
    ASSERT_TRUE(dreiecke());
    plot.bild_ko_3d();
    EXPECT_EQ(plot.zmin3d, 5.0);               // the zero plane is in the box
    EXPECT_EQ(plot.xmax3d, 400.0);
    double x1 = 1e300, x2 = -1e300, y1 = 1e300, y2 = -1e300;
    for (const double x : {0.0, 400.0}) {
        for (const double y : {0.0, 300.0}) {
            for (const double z : {5.0, 20.0}) {
                double a = 0, b = 0;
                ASSERT_TRUE(plot.perspecwerteberechnen(x, y, z, a, b));
                x1 = std::min(x1, a), x2 = std::max(x2, a), y1 = std::min(y1, b), y2 = std::max(y2, b);
            }
        }
    }
    x1 -= 0.02 * (x2 - x1);
    x2 += 0.02 * (x2 - x1);
    y1 -= 0.02 * (y2 - y1);
    y2 += 0.02 * (y2 - y1);
    EXPECT_EQ(plot.x1m3d, x1);
    EXPECT_EQ(plot.x2m3d, x2);
    EXPECT_EQ(plot.y1m3d, y1);
    EXPECT_EQ(plot.y2m3d, y2);

    // The box editor: unchanged values give the same window, a wider box a
    // wider one, cancel nothing.
    const auto fenster = [&] { return std::array<double, 4>{plot.x1m3d, plot.x2m3d, plot.y1m3d, plot.y2m3d}; };
    const auto alt = fenster();
    dialoge.antworten.push_back(tdialogantwort().klick(id(14)));
    ASSERT_TRUE(plot.bild3daendern());
    EXPECT_EQ(fenster(), alt);
    EXPECT_EQ(dialoge.laeufe.back().titel, "3D-Bilddaten");
    dialoge.antworten.push_back(tdialogantwort().text(id(5), "800").klick(id(15)));
    EXPECT_FALSE(plot.bild3daendern());
    EXPECT_EQ(plot.xmax3d, 400.0);
    dialoge.antworten.push_back(tdialogantwort().text(id(5), "800").klick(id(14)));
    ASSERT_TRUE(plot.bild3daendern());
    EXPECT_EQ(plot.xmax3d, 800.0);
    EXPECT_GT(plot.x2m3d, alt[1]);

    // One triangle; the box's far corner lies behind an eye beside it.
    dreieckesetzen({{1, 5, 16}});              // (0, 0), (400, 0), (0, 300)
    auge(300, 230, 25, 5, 5);
    ASSERT_TRUE(dreiecke());
    plot.bild_ko_3d();
    double a = 0, b = 0;
    EXPECT_FALSE(plot.perspecwerteberechnen(400, 300, 5, a, b));
    double px1 = 1e300, px2 = -1e300;
    for (const std::size_t k : {1u, 5u, 16u}) {
        px1 = std::min({px1, plot.xytr.x[k], plot.xytrun.x[k]});
        px2 = std::max({px2, plot.xytr.x[k], plot.xytrun.x[k]});
    }
    EXPECT_LT(plot.x1m3d, px1);
    EXPECT_GT(plot.x2m3d, px2);
    EXPECT_LT(plot.x2m3d - plot.x1m3d, 1.5 * (px2 - px1));
}

// Drawing: fewer than 4 colours without shading paint every face white and
// no colour bar; a raster shows its cells without diagonals unless asked;
// value labels are written once per point; a count from a file above 99
// uses 99 colours.
TEST_F(dreidtest, zeichnen) {
    netz(2, 2, 200, 200, 1, [](double x, double y) { return 10 + x / 50 + y / 100; });
    plot.anzux = plot.anzuy = 2;
    auge(90, -400, 60, 5, 0);
    ASSERT_TRUE(rechtecke());
    plot.bild_ko_3d();
    std::int32_t dreiecksflaechen = 0;
    for (std::int32_t f = 1; f <= plot.anzflaechen; ++f) {
        dreiecksflaechen += plot.ifl0[static_cast<std::size_t>(f)] > 0;
    }
    ASSERT_EQ(dreiecksflaechen, 8);
    const auto zeichnen = [&](bool windowsschrift = false) {
        pixelblatt();
        setwindowsschriften(windowsschrift);
        EXPECT_TRUE(plot.flaechendarstellen(false, 1, 7));
    };
    plot.anzcolfla = 3;
    plot.mitnetz = 6;
    zeichnen();
    int weiss = 0, grau = 0, andere = 0;
    for (const auto& p : flaeche.alle(tprimitivart::polygon)) {
        if (p.farbe == rcolor_ext{255, 255, 255}) {
            ++weiss;
        } else if (p.farbe == rcolor_ext{192, 192, 192}) {
            ++grau;
        } else {
            ++andere;
        }
    }
    EXPECT_EQ(weiss, 8);
    EXPECT_EQ(grau, plot.anzflaechen - 8);
    EXPECT_EQ(andere, 0);

    plot.mitnetz = 5;
    plot.mitdreieckrect = 6;
    zeichnen();
    const auto offen = flaeche.linien().size();
    plot.mitdreieckrect = 5;
    zeichnen();
    const auto geschlossen = flaeche.linien().size();
    EXPECT_EQ(geschlossen - offen, 8u);        // one diagonal per triangle face

    // Nine points, values 10 to 16 with two decimals: five characters each,
    // once per point though the 8 triangles have 24 corners.
    zeichnen(true);
    const auto ohne = flaeche.alle(tprimitivart::text).size();
    plot.pflarectbeschriften = 5;
    zeichnen(true);
    EXPECT_EQ(flaeche.alle(tprimitivart::text).size() - ohne, 9u * 5u);
    plot.pflarectbeschriften = 6;

    auto& tabelle = stiftzustand.farbtabelle;
    tabelle[99] = {1, 2, 3};
    plot.anzcolfla = 150;                      // as a file may hold it
    plot.hminfarb = 10;
    plot.hmaxfarb = 16;
    zeichnen();
    EXPECT_EQ(tabelle[98], (rcolor_ext{0, 0, 255}));
    EXPECT_EQ(tabelle[99], (rcolor_ext{1, 2, 3}));
}

}  // namespace

}  // namespace dreid_test
