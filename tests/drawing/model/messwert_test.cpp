#include "drawing/model/messwert.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/dateien.h"
#include "base/dialogs/diazuvo.h"
#include "base/stift.h"
#include "base/textzeilen.h"
#include "base/zahltext.h"
#include "drawing/model/objekt_drwlet.h"
#include "drawing/model/objektsatz.h"
#include "platform/headless/dialoge.h"
#include "platform/headless/standarddialoge.h"
#include "platform/headless/zwischenablage.h"
#include "tests/drawing/model/dialogsuche.h"
#include "tests/drawing/model/geraet40zeilen.h"
#include "tests/graphics/bildinhalt.h"
#include "tests/graphics/blatt.h"

namespace messwert_test {

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr rcolor_ext balkenrot{255, 0, 0};
constexpr rcolor_ext liniengruen{0, 150, 0};

// ---------------------------------------------------------------- painting

// The recording surface under a picture of the whole sheet, world 0..100
// in both axes (127.68 pixels a unit), texts as Windows fonts so that
// each label is one text primitive.
class messwertbild : public tblatttest {
protected:
    static constexpr double pixel = 12768.0 / 100;

    void SetUp() override {
        tblatttest::SetUp();
        ucollecruecksetzen();
        grinit("", geraetbildschirm, false, 297, 1);
        pspace(0, 1, 0, 1);
        map(0, 100, 0, 100);
        setzestift(3);
        setwindowsschriften(true);
        flaeche.liste.clear();
    }
    void TearDown() override {
        setwindowsschriften(false);
        ucollecruecksetzen();
        tblatttest::TearDown();
    }
    // A bar diagram 20 wide for the values 0..20 and 10 deep at (10, 80).
    static tucollecmesswert diagramm(std::int32_t art = 1) {
        tucollecmesswert d;
        d.a.artdesdiagramms = art;
        d.links = 10;
        d.oben = 80;
        d.breite = 20;
        d.a.linienstift = {0.4f, liniengruen.r, liniengruen.g, liniengruen.b};
        return d;
    }
    static void werte(tucollecmesswert& d, const std::vector<std::pair<double, double>>& paare) {
        d.anzwerte = static_cast<std::int32_t>(paare.size());
        for (std::size_t i = 0; i < paare.size(); ++i) {
            d.mwx[i + 1] = paare[i].first;
            d.mwy[i + 1] = paare[i].second;
        }
    }
    // The texts in drawing order; the surface gets one character at a time.
    std::string texte() const {
        std::string t;
        for (const auto& p : flaeche.alle(tprimitivart::text)) {
            t += p.text;
        }
        return t;
    }
    bool hattext(const std::string& s) const { return texte().find(s) != std::string::npos; }
    // The lines drawn while a pen of colour f was selected.
    std::vector<rprimitiv> linienin(rcolor_ext f) const {
        std::vector<rprimitiv> l;
        bool an = false;
        for (const auto& p : flaeche.liste) {
            if (p.art == tprimitivart::stift) {
                an = p.farbe == f;
            } else if (p.art == tprimitivart::linie && an) {
                l.push_back(p);
            }
        }
        return l;
    }
    struct rkasten {
        int xmin, xmax, ymin, ymax;
    };
    // The boxes of the fills in colour f.
    std::vector<rkasten> fuellungen(rcolor_ext f) const {
        std::vector<rkasten> k;
        for (const auto& p : flaeche.alle(tprimitivart::polygon)) {
            if (p.farbe != f || p.punkte.empty()) {
                continue;
            }
            rkasten b{1 << 30, -(1 << 30), 1 << 30, -(1 << 30)};
            for (const auto& q : p.punkte) {
                b.xmin = std::min(b.xmin, q.x);
                b.xmax = std::max(b.xmax, q.x);
                b.ymin = std::min(b.ymin, q.y);
                b.ymax = std::max(b.ymax, q.y);
            }
            k.push_back(b);
        }
        return k;
    }
};

// Labels listed with "|" between them for the reader.
std::string ohnestriche(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), '|'), s.end());
    return s;
}

TEST(messwertachse, dezimalendesschritts) {
    const struct {
        double schritt;
        int stellen;
    } faelle[] = {{2.5, 1}, {0.25, 2}, {0.125, 3}, {0.0001, 4}, {5, 1}, {0.5, 1}, {1e20, 1}, {0.00004, 1}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.schritt);
        EXPECT_EQ(achsendezimalen(f.schritt), f.stellen);
    }
}

TEST_F(messwertbild, neuesdiagrammbeschriftung) {
    tucollecmesswert d = diagramm();
    d.paint();
    const std::string werteachse = "0.0|5.0|10.0|15.0|20.0|", tiefen = "0.0|2.0|4.0|6.0|8.0|10.0|";
    EXPECT_EQ(texte(), ohnestriche(werteachse + tiefen + "Messwert|Diagramm"));
    EXPECT_TRUE(fuellungen(balkenrot).empty());
    EXPECT_EQ(fuellungen(rcolor_ext{222, 222, 222}).size(), 1u);
}

TEST_F(messwertbild, logarithmischeachse) {
    tucollecmesswert d = diagramm();
    d.a.logarithmisch = 1;
    d.min_xlogmesswert = 0.01;
    d.max_xmesswert = 1000;
    d.a.booltiefe = 6;
    d.a.booldianame = 6;
    d.paint();
    EXPECT_EQ(texte(), ohnestriche("0.01|0.1|1|10|100|1000|Messwert"));
}

TEST_F(messwertbild, balken) {
    struct rfall {
        const char* name;
        std::vector<std::pair<double, double>> paare;  // value, depth
        std::vector<double> balken;                    // values of the bars drawn
    };
    const rfall faelle[] = {
        {"drei", {{3, 1}, {7, 2}, {12, 3}}, {3, 7, 12}},
        // A pair above the frame hides no other bar.
        {"oberhalb", {{5, -2}, {7, 2}, {12, 3}}, {7, 12}},
        // Depths ascend: a bar below the frame ends the bars.
        {"unterhalb", {{3, 1}, {7, 12}, {12, 3}}, {3}},
        {"auf der basis", {{0, 1}, {-4, 2}, {12, 3}}, {12}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        flaeche.liste.clear();
        tucollecmesswert d = diagramm();
        werte(d, f.paare);
        d.paint();
        const auto k = fuellungen(balkenrot);
        ASSERT_EQ(k.size(), f.balken.size());
        for (std::size_t i = 0; i < k.size(); ++i) {
            // From the value 0 at the left edge to the value, 0.5 thick.
            EXPECT_NEAR(k[i].xmin, 10 * pixel, 2);
            EXPECT_NEAR(k[i].xmax - k[i].xmin, f.balken[i] * pixel, 2);
            EXPECT_NEAR(k[i].ymax - k[i].ymin, 0.5 * pixel, 2);
        }
    }
    // Centred on the depths 1, 2, 3: one unit apart.
    flaeche.liste.clear();
    tucollecmesswert d = diagramm();
    werte(d, {{3, 1}, {7, 2}, {12, 3}});
    d.paint();
    const auto k = fuellungen(balkenrot);
    ASSERT_EQ(k.size(), 3u);
    EXPECT_NEAR(std::abs((k[1].ymin + k[1].ymax) - (k[0].ymin + k[0].ymax)) / 2.0, pixel, 2);
    EXPECT_NEAR(std::abs((k[2].ymin + k[2].ymax) - (k[0].ymin + k[0].ymax)) / 2.0, 2 * pixel, 2);
}

TEST_F(messwertbild, linieimrahmen) {
    tucollecmesswert d = diagramm(2);
    d.a.mitmesswerten = 5;
    werte(d, {{3, 1}, {30, 5}, {12, 9}});
    d.paint();
    const auto gruen = linienin(liniengruen);
    EXPECT_FALSE(gruen.empty());
    for (const auto& p : gruen) {
        // Clipped to the frame: x from 10 to 30.
        for (int x : {p.a, p.c}) {
            EXPECT_GE(x, 10 * pixel - 2);
            EXPECT_LE(x, 30 * pixel + 2);
        }
    }
    // Each value labelled with its own decimals.
    for (const char* s : {"3.0", "30.0", "12.0"}) {
        EXPECT_TRUE(hattext(s)) << s;
    }
    // The pen table's entry 100 is back as it was.
    EXPECT_EQ(*stifteintrag(100), rstifttype_ext{});
}

TEST(messwertregression, faelle) {
    struct rfall {
        const char* name;
        std::vector<std::pair<double, double>> paare;
        bool gut;
        double a, b, r;
        int n;
    };
    const rfall faelle[] = {
        {"gerade", {{1, 2}, {2, 4}, {3, 6}}, true, 0, 2, 1, 3},
        {"fallend", {{1, 6}, {2, 4}, {3, 2}}, true, 8, -2, -1, 3},
        {"zwei paare", {{1, 2}, {2, 4}}, false, 0, 0, 0, 0},
        // Only pairs with y > 0 count, for the means as for the sums.
        {"ein negatives y", {{1, -1}, {2, 4}, {3, 6}}, true, 0, 2, 1, 2},
        {"y null", {{1, 0}, {2, 4}, {3, 6}}, true, 0, 2, 1, 2},
        {"ein y > 0", {{1, -2}, {2, 0}, {3, 6}}, false, 0, 0, 0, 0},
        {"alle x gleich", {{2, 1}, {2, 3}, {2, 5}}, false, 0, 0, 0, 0},
        {"alle y gleich", {{1, 3}, {2, 3}, {3, 3}}, false, 0, 0, 0, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        tucollecmesswert d;
        d.anzwerte = static_cast<std::int32_t>(f.paare.size());
        for (std::size_t i = 0; i < f.paare.size(); ++i) {
            d.mwx[i + 1] = f.paare[i].first;
            d.mwy[i + 1] = f.paare[i].second;
        }
        ASSERT_EQ(d.regression(), f.gut);
        if (f.gut) {
            EXPECT_NEAR(d.aregre, f.a, 1e-12);
            EXPECT_NEAR(d.bregre, f.b, 1e-12);
            EXPECT_NEAR(d.korrel, f.r, 1e-12);
            EXPECT_EQ(d.nregre, f.n);
        }
    }
}

TEST_F(messwertbild, ausgleichsgerade) {
    tucollecmesswert d = diagramm(4);
    d.max_xmesswert = d.max_ymesswert = 10;
    d.d_xmesswert = d.d_ymesswert = 2;
    werte(d, {{1, 2}, {2, 4}, {3, 6}});
    d.paint();
    EXPECT_TRUE(hattext("r = 1.00000"));
    const std::size_t mitgerade = linienin(liniengruen).size();
    // All x equal: the polyline alone, no line and no coefficient.
    flaeche.liste.clear();
    werte(d, {{2, 1}, {2, 3}, {2, 5}});
    d.paint();
    const std::size_t ohnegerade = linienin(liniengruen).size();
    EXPECT_FALSE(hattext("r = 1.00000"));
    EXPECT_FALSE(hattext("r = "));
    // The dashed line: several pieces beside the polyline's two.
    EXPECT_GT(mitgerade, ohnegerade + 2);
    EXPECT_EQ(ohnegerade, 2u);
}

// Steps from a record that would never end the grid loops, or draw too
// many lines, give no grid lines (each line of these axes has a label).
TEST_F(messwertbild, schrittausdemsatz) {
    struct rfall {
        const char* name;
        std::int32_t art;
        std::function<void(tucollecmesswert&)> setzen;
    };
    const auto schritt = [](double s) {
        return [s](tucollecmesswert& d) { d.d_xmesswert = d.d_ymesswert = d.dtiefe = s; };
    };
    const auto logmin = [](double m) {
        return [m](tucollecmesswert& d) {
            d.a.logarithmisch = 1;
            d.min_xlogmesswert = m;
            d.dtiefe = 0;
        };
    };
    const auto riesig = [](tucollecmesswert& d) {
        // 1 added to 1e17 gives 1e17: the loop would not advance.
        d.min_xmesswert = d.min_ymesswert = 1e17;
        d.max_xmesswert = d.max_ymesswert = 1e17 + 512;
        d.d_xmesswert = d.d_ymesswert = 1;
        d.dtiefe = 0;
    };
    std::vector<rfall> faelle;
    for (std::int32_t art : {1, 2, 3, 4}) {
        faelle.push_back({"0", art, schritt(0)});
        faelle.push_back({"-1", art, schritt(-1)});
        faelle.push_back({"1e-300", art, schritt(1e-300)});
        faelle.push_back({"NaN", art, schritt(nan)});
        faelle.push_back({"1e17", art, riesig});
    }
    for (double m : {0.0, -1.0, nan}) {
        faelle.push_back({"log", 1, logmin(m)});
    }
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.name) + " kind " + std::to_string(f.art));
        tobjekt_drwlet o;
        o.art = tcollecart::cl_diagramm_;
        o.diagramm = std::make_unique<tucollecmesswert>(diagramm(f.art));
        o.diagramm->links = 60;  // room for long labels left of the frame
        f.setzen(*o.diagramm);
        tzeilenschreiber s;
        mywrite(o, s);
        tobjekt_drwlet gelesen;
        gelesen.art = tcollecart::cl_diagramm_;
        gelesen.diagramm = std::make_unique<tucollecmesswert>();
        tzeilenleser l(s.text());
        std::string_view kopf;
        ASSERT_TRUE(l.zeile(kopf));
        ASSERT_EQ(myread(gelesen, l), tsatzergebnis::gut);
        tucollecmesswert& d = *gelesen.diagramm;
        if (std::isnan(o.diagramm->dtiefe)) {
            // Not a number is no number text: set it as a damaged file might.
            f.setzen(d);
        }
        flaeche.liste.clear();
        d.paint();
        EXPECT_EQ(texte(), f.art >= 3 ? "MesswertMesswert yDiagramm" : "MesswertDiagramm");
    }
}

// Just below the limit the grid is drawn.
TEST_F(messwertbild, tausendlinien) {
    tucollecmesswert d = diagramm();
    d.max_xmesswert = 999.5;
    d.d_xmesswert = 1;
    d.a.booltiefe = 6;
    d.a.booldianame = 6;
    d.paint();
    std::string soll;
    for (int i = 0; i < 1000; ++i) {
        soll += zahltext(i, 1, 1);
    }
    EXPECT_EQ(texte(), soll + "Messwert");
    flaeche.liste.clear();
    d.max_xmesswert = 1000.5;
    d.paint();
    EXPECT_EQ(texte(), "Messwert");
}

// Output device 40: the record after the kind line with the frame in sheet
// millimetres (one unit a hundredth of a millimetre), then the layer line.
TEST_F(messwertbild, zeichnungsausgabe) {
    tobjekt_drwlet o;
    o.art = tcollecart::cl_diagramm_;
    o.diagramm = std::make_unique<tucollecmesswert>();
    tucollecmesswert& d = *o.diagramm;
    d.links = 1000;
    d.oben = 5000;
    d.breite = 2000;
    d.tiefe = 1500;
    d.dtiefe = 250;
    d.a.idmy02 = 7;
    d.myname = "Grüße";
    werte(d, {{3, 1}, {7, 2}});
    const std::vector<std::string> z = geraet40zeilen(o, "kruv_messwert_ausgabe.dlt");
    const auto zahlen = [](const std::string& l) {
        std::istringstream ein(l);
        std::vector<double> v;
        for (double x = 0; ein >> x;) {
            v.push_back(x);
        }
        return v;
    };
    // Kind, count, ids and size, name, value title, place, size, 6 more, 2 pairs, y title, layer.
    ASSERT_EQ(z.size(), 2u + 17 + 1);
    EXPECT_EQ(z[0], "8");
    EXPECT_EQ(zahlen(z[1]), std::vector<double>{17});
    EXPECT_EQ(zahlen(z[2]), (std::vector<double>{-1, -1, -1, -1, 25}));
    EXPECT_EQ(z[3],
              "Gr\xFC\xDF"
              "e");
    const std::vector<double> ort = zahlen(z[5]), groesse = zahlen(z[6]);
    ASSERT_EQ(ort.size(), 2u);
    ASSERT_EQ(groesse.size(), 3u);
    EXPECT_NEAR(ort[0], 10, 1e-9);
    EXPECT_NEAR(ort[1], 50, 1e-9);
    EXPECT_NEAR(groesse[0], 20, 1e-9);
    EXPECT_NEAR(groesse[1], 15, 1e-9);
    EXPECT_NEAR(groesse[2], 2.5, 1e-9);
    EXPECT_EQ(zahlen(z[16]), (std::vector<double>{1, 3}));
    EXPECT_EQ(z.back(), "1");
    // The diagram itself keeps its drawing units.
    EXPECT_EQ(d.breite, 2000);
}

// The four kinds side by side, kept as a picture to look at, and what each
// must show, from the diagrams' own numbers: frames 20 wide and 10 deep
// below their top edge, values 0..20 (one world unit a value) or, on the
// log axis, 0.01..1000 (4 units a decade), the x-y diagram 0..10 on both
// axes.
TEST_F(messwertbild, svg) {
    std::vector<tucollecmesswert> d = {diagramm(1), diagramm(2), diagramm(2), diagramm(4)};
    const double ecke[][2] = {{10, 80}, {40, 80}, {70, 80}, {25, 45}};
    for (std::size_t i = 0; i < d.size(); ++i) {
        d[i].links = ecke[i][0];
        d[i].oben = ecke[i][1];
        d[i].a.mitmesswerten = 5;
        d[i].breite = 20;
    }
    const std::vector<std::pair<double, double>> paare = {{3, 1}, {7, 2}, {12, 3}, {18, 5}, {9, 7.5}};
    const std::vector<std::pair<double, double>> logpaare = {{0.05, 1}, {2, 3}, {40, 5}, {700, 8}};
    const std::vector<std::pair<double, double>> xypaare = {{1, 2}, {2, 3.5}, {4, 4.2}, {6, 7}, {8, 7.4}};
    werte(d[0], paare);
    werte(d[1], paare);
    d[2].a.logarithmisch = 1;
    d[2].min_xlogmesswert = 0.01;
    d[2].max_xmesswert = 1000;
    d[2].xmessname = "k [m/s]";
    werte(d[2], logpaare);
    d[3].max_xmesswert = d[3].max_ymesswert = 10;
    d[3].d_xmesswert = d[3].d_ymesswert = 2;
    d[3].ymessname = "y";
    werte(d[3], xypaare);
    for (auto& x : d) {
        x.paint();
    }
    // The part of the surface the diagrams lie in (device y grows downwards from 20000).
    std::string bild = flaeche.svg(1100, 690);
    const std::string kopf = "width=\"1100\" height=\"690\"";
    bild.replace(bild.find(kopf), kopf.size(), kopf + " viewBox=\"0 8000 12768 8000\"");
    std::ofstream((std::filesystem::temp_directory_path() / "kruv_messwert.svg").string()) << bild;
    EXPECT_TRUE(gesammeltemeldungen().empty());

    const int einheit = static_cast<int>(pixel);
    const auto nahe = [](rpixelpunkt p, rpixelpunkt q, int dx, int dy) {
        return std::abs(p.x - q.x) <= dx && std::abs(p.y - q.y) <= dy;
    };
    // A label: a run of that text whose start lies within dx, dy of p.
    const auto beschriftet = [&](const std::string& text, rpixelpunkt p, int dx, int dy) {
        for (const auto& l : textlaeufe(flaeche, text)) {
            if (nahe({l.x, l.y}, p, dx, dy)) {
                return true;
            }
        }
        return false;
    };

    // Bars: from the value 0 at the left edge to the value, 0.5 thick,
    // centred on the depth; each value written right of its bar's end.
    const auto balken = flaechenin(flaeche, balkenrot);
    ASSERT_EQ(balken.size(), paare.size());
    for (std::size_t i = 0; i < paare.size(); ++i) {
        const auto [wert, tiefe] = paare[i];
        SCOPED_TRACE(wert);
        const rbildkasten soll = weltkasten(10, 80 - tiefe - 0.25, 10 + wert, 80 - tiefe + 0.25);
        const rbildkasten ist = kastenvon(balken[i]);
        EXPECT_TRUE(soll.enthaelt(ist, 1) && ist.enthaelt(soll, 1)) << ist << " not " << soll;
        const rpixelpunkt ende = weltpixel(10 + wert, 80 - tiefe);
        char text[16];
        std::snprintf(text, sizeof text, "%.1f", wert);
        EXPECT_TRUE(beschriftet(text, {ende.x + einheit, ende.y}, einheit, einheit)) << text;
    }
    // Axes of the bar diagram: the values every 5 above the top edge, the
    // depths every 2 left of the frame.
    for (int wert = 0; wert <= 20; wert += 5) {
        const rpixelpunkt p = weltpixel(10 + wert, 80);
        EXPECT_TRUE(beschriftet(std::to_string(wert) + ".0", {p.x, p.y - einheit}, einheit, einheit)) << wert;
    }
    for (int tiefe = 0; tiefe <= 10; tiefe += 2) {
        const rpixelpunkt p = weltpixel(10, 80 - tiefe);
        EXPECT_TRUE(beschriftet(std::to_string(tiefe) + ".0", {p.x - 3 * einheit, p.y}, 3 * einheit, einheit)) << tiefe;
    }

    // The line diagrams: the line pen's strokes join the pairs in order
    // and stay in their frames.
    const auto gruen = strichein(flaeche, liniengruen);
    const auto linieverbindet = [&](const std::vector<rpixelpunkt>& punkte, const rbildkasten& rahmen) {
        std::vector<rprimitiv> innen;
        for (const auto& l : gruen) {
            if (rahmen.enthaelt(kastenvon(l), 1)) {
                innen.push_back(l);
            }
        }
        EXPECT_EQ(innen.size(), punkte.size() - 1);
        for (std::size_t i = 0; i + 1 < punkte.size(); ++i) {
            const rpixelpunkt mitte{(punkte[i].x + punkte[i + 1].x) / 2, (punkte[i].y + punkte[i + 1].y) / 2};
            for (const rpixelpunkt p : {punkte[i], mitte, punkte[i + 1]}) {
                EXPECT_LE(abstand(p, innen), 1.5) << i << ": " << p.x << "," << p.y;
            }
        }
    };
    std::vector<rpixelpunkt> linear, logarithmisch;
    for (const auto& [wert, tiefe] : paare) {
        linear.push_back(weltpixel(40 + wert, 80 - tiefe));
    }
    for (const auto& [wert, tiefe] : logpaare) {
        logarithmisch.push_back(weltpixel(70 + 4 * std::log10(wert / 0.01), 80 - tiefe));
    }
    linieverbindet(linear, weltkasten(40, 70, 60, 80));
    linieverbindet(logarithmisch, weltkasten(70, 70, 90, 80));
    // The log axis: a label at each decade, the value title above.
    const char* dekaden[] = {"0.01", "0.1", "1", "10", "100", "1000"};
    for (int k = 0; k < 6; ++k) {
        const rpixelpunkt p = weltpixel(70 + 4 * k, 80);
        EXPECT_TRUE(beschriftet(dekaden[k], {p.x, p.y - einheit}, einheit, einheit)) << dekaden[k];
    }
    ASSERT_EQ(textlaeufe(flaeche, "k [m/s]").size(), 1u);
    EXPECT_LT(textlaeufe(flaeche, "k [m/s]")[0].y, weltpixel(70, 80).y);

    // The x-y diagram: its polyline through the pairs, the least-squares
    // line dashed across the frame and its correlation written.
    std::vector<rpixelpunkt> xy;
    double sx = 0, sy = 0;
    for (const auto& [x, y] : xypaare) {
        xy.push_back(weltpixel(25 + 2 * x, 35 + y));
        sx += x;
        sy += y;
    }
    const double n = static_cast<double>(xypaare.size()), xm = sx / n, ym = sy / n;
    double sxy = 0, sxx = 0, syy = 0;
    for (const auto& [x, y] : xypaare) {
        sxy += (x - xm) * (y - ym);
        sxx += (x - xm) * (x - xm);
        syy += (y - ym) * (y - ym);
    }
    const double b = sxy / sxx, a = ym - b * xm, r = sxy / std::sqrt(sxx * syy);
    const rpixelpunkt links = weltpixel(25, 35 + a), rechts = weltpixel(45, 35 + a + 10 * b);
    std::vector<rprimitiv> polylinie, gestrichelt;
    for (const auto& l : gruen) {
        if (!weltkasten(25, 35, 45, 45).enthaelt(kastenvon(l), 1)) {
            continue;
        }
        const bool aufgerade = abstand({l.a, l.b}, links, rechts) <= 1.5 && abstand({l.c, l.d}, links, rechts) <= 1.5;
        (aufgerade ? gestrichelt : polylinie).push_back(l);
    }
    ASSERT_EQ(polylinie.size(), xy.size() - 1);
    for (const rpixelpunkt p : xy) {
        EXPECT_LE(abstand(p, polylinie), 1.5) << p.x << "," << p.y;
    }
    EXPECT_GT(gestrichelt.size(), 4u) << "the line is dashed";
    const rbildkasten strecke = kastenvon(gestrichelt);
    EXPECT_LE(strecke.xmin, links.x + 2);
    EXPECT_GE(strecke.xmax, rechts.x - einheit);
    char korrelation[32];
    std::snprintf(korrelation, sizeof korrelation, "r = %.5f", r);
    const rpixelpunkt obenlinks = weltpixel(25, 45);
    EXPECT_TRUE(beschriftet(korrelation, {obenlinks.x + einheit, obenlinks.y + einheit}, einheit, einheit))
        << korrelation;
}

}  // namespace

}  // namespace messwert_test
