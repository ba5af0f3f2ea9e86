#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "base/stift.h"
#include "base/zahltext.h"
#include "base/zuletzt.h"
#include "results/iso.h"
#include "tests/results/plan_hilfe.h"

namespace iso_test {

namespace {

using isotest = tplantest;

// A linear potential v = x / 1000 over 10000 x 5000 m drawn with straight
// isolines only: every segment lies at the exact x of its level.
TEST_F(isotest, linearesfeldgeradeisolinien) {
    netz(20, 10, 10000, 5000, 1, [](double x, double) { return x / 1000; });
    auto& d = ergebnisdaten;
    tiso iso;
    ASSERT_TRUE(iso.initflaechenfarbennachladen(0, "Potentiale", d.kel, d.kkn, inz(), kx(), ky(), ky(), pot(), boden(),
                                                "Potentiale", "[m]", 5));
    iso.hminfarb = 0;
    iso.hmaxfarb = 10;
    iso.anzcolfla = 11;                        // band boundaries at 0.5, 1.5, ... 9.5
    iso.boollinien = 5;
    iso.boolumriss = 6;
    iso.farbbalken_text_eintragen = 6;
    iso.schr = 6;                              // vector-font labels would add strokes
    pixelblatt();
    ASSERT_TRUE(iso.flaechenfarben(0, 0, 1, 1, 0, 0, 12768, 12768, 1, 1));
    int imfeld = 0;
    for (const auto& l : flaeche.linien()) {
        const double x1 = weltx(l.a), x2 = weltx(l.c);
        if (x1 > 10000.5 || l.b < 20000 - 5001) {
            continue;                          // the colour bar's labels and frame
        }
        ++imfeld;
        EXPECT_EQ(l.a, l.c);
        const double stufe = x1 / 1000;
        EXPECT_NEAR(stufe - std::floor(stufe), 0.5, 1e-3) << x1 << " " << x2;
    }
    // Ten levels inside, each crossing 10 rows of two triangles sharing the
    // diagonal: 10 x 10 x 2 segments.
    EXPECT_EQ(imfeld, 200);
    // Label positions lie on their lines, at the tenth segment's midpoint.
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(iso.ihl[static_cast<std::size_t>(i)], 10);
        EXPECT_NEAR(iso.xhl[static_cast<std::size_t>(i)], (i - 0.5) * 1000, 1e-9);
    }
}

// The summed area of each band equals the analytic strip area.
TEST_F(isotest, bandflaechenlinear) {
    netz(17, 9, 10000, 5000, 1, [](double x, double y) { return x / 1000 + y / 5000; });
    auto& d = ergebnisdaten;
    tiso iso;
    iso.initflaechenfarbennachladen(0, "Potentiale", d.kel, d.kkn, inz(), kx(), ky(), ky(), pot(), boden(), "", "", 6);
    iso.hminfarb = 0;
    iso.hmaxfarb = 11;
    iso.anzcolfla = 12;
    iso.rot1 = 255, iso.gruen1 = 0, iso.blau1 = 0;
    iso.rot2 = 0, iso.gruen2 = 0, iso.blau2 = 255;
    iso.boolumriss = 6;
    pixelblatt();
    ASSERT_TRUE(iso.flaechenfarben(0, 0, 1, 1, 0, 0, 12768, 12768, 1, 1));
    std::map<int, double> flaechen;            // colour entry -> area
    for (const auto& p : flaeche.alle(tprimitivart::polygon)) {
        if (p.punkte.front().x > 10001) {
            continue;                          // colour bar boxes
        }
        for (int k = 1; k <= 12; ++k) {
            if (p.farbe == stiftzustand.farbtabelle[static_cast<std::size_t>(k - 1)]) {
                flaechen[k] += polygonflaeche(p);
                break;
            }
        }
    }
    // v = x/1000 + y/5000 on [0, 10000] x [0, 5000]; the area where
    // v lies in [a, b] is the integral over y of the x-range clipped to the mesh.
    auto streifen = [](double a, double b) {
        double s = 0;
        const int n = 5000;
        for (int i = 0; i < n; ++i) {
            const double y = (i + 0.5);
            const double xa = std::clamp((a - y / 5000) * 1000, 0.0, 10000.0);
            const double xb = std::clamp((b - y / 5000) * 1000, 0.0, 10000.0);
            s += xb - xa;
        }
        return s;
    };
    double summe = 0;
    for (int k = 1; k <= 12; ++k) {
        const double soll = streifen(k - 1.5, k - 0.5);
        summe += flaechen[k];
        EXPECT_NEAR(flaechen[k], soll, 0.003 * 5e7) << "band " << k;
    }
    EXPECT_NEAR(summe, 5e7, 0.002 * 5e7);
}

TEST_F(isotest, dreiecksfaelle) {
    tiso iso;
    pixelblatt();
    map(0, 12768, 0, 12768);
    // Constant triangle equal to the boundary between bands 1 and 2: both
    // fill it, band 2 last.
    const double hl[3] = {-0.5, 0.5, 1.5};
    iso.farbabfrage(0.5, 0.5, 0.5, 0, 1000, 0, 0, 0, 1000, 2, hl);
    auto polys = flaeche.alle(tprimitivart::polygon);
    ASSERT_EQ(polys.size(), 2u);
    EXPECT_EQ(polys[1].farbe, stiftzustand.farbtabelle[1]);
    // Values all below the first boundary: blank.
    flaeche.liste.clear();
    iso.farbabfrage(-2, -1, -0.6, 0, 1000, 0, 0, 0, 1000, 2, hl);
    EXPECT_TRUE(flaeche.alle(tprimitivart::polygon).empty());
    // A band inside the triangle's range: a polygon of 4 or 5 points.
    flaeche.liste.clear();
    iso.farbabfrage(-1, 0.2, 2, 0, 1000, 0, 0, 0, 1000, 2, hl);
    polys = flaeche.alle(tprimitivart::polygon);
    ASSERT_EQ(polys.size(), 2u);
    // Isolines: a level at the top vertex alone draws nothing, at two
    // vertices that edge, at a flat triangle all three edges.
    struct rfall {
        double h1, h2, h3, g;
        std::size_t linien;
    };
    constexpr rfall faelle[] = {{2, 1, 0, 2, 0}, {2, 2, 0, 2, 1}, {1, 1, 1, 1, 3}, {2, 1, 0, 0.5, 1}};
    for (const auto& f : faelle) {
        flaeche.liste.clear();
        iso.hll[1] = f.g;
        iso.abfrage(f.h1, f.h2, f.h3, 0, 1000, 0, 0, 0, 1000, 1, false);
        EXPECT_EQ(flaeche.linien().size(), f.linien) << f.g;
    }
}

// In a vertical plane with a seepage surface the unsaturated zone stays
// blank and the seepage line is drawn.
TEST_F(isotest, sickerflaeche) {
    // Potential 3000 everywhere, elevation y: saturated below y = 3000.
    netz(4, 10, 4000, 5000, 1, [](double, double) { return 3010.0; });
    auto& d = ergebnisdaten;
    tiso iso;
    iso.initflaechenfarbennachladen(1, "Potentiale", d.kel, d.kkn, inz(), kx(), ky(), ky(), pot(), boden(), "", "", 6);
    iso.hminfarb = 2900;
    iso.hmaxfarb = 3100;
    iso.anzcolfla = 2;
    iso.boollinien = 5;
    iso.boolumriss = 6;
    pixelblatt();
    ASSERT_TRUE(iso.flaechenfarben(0, 0, 1, 1, 0, 0, 12768, 12768, 1, 1));
    double flaechesumme = 0;
    for (const auto& p : flaeche.alle(tprimitivart::polygon)) {
        if (p.punkte.front().x <= 4001) {
            flaechesumme += polygonflaeche(p);
            for (const auto& q : p.punkte) {
                EXPECT_LE(welty(q.y), 3010.5);
            }
        }
    }
    EXPECT_NEAR(flaechesumme, 4000.0 * 3010, 4000.0 * 5);
    // The seepage line: horizontal segments at y = 3000 across the mesh.
    double laenge = 0;
    for (const auto& l : flaeche.linien()) {
        if (l.b == l.d && std::abs(welty(l.b) - 3010) < 1 && l.a <= 4001 && l.c <= 4001) {
            laenge += std::abs(l.c - l.a);
        }
    }
    EXPECT_NEAR(laenge, 4000, 2);
}

// The seepage split of an isoline segment, heads = level - y: both heads
// at or above zero draw it whole (on the zero line too), both below zero
// drop it, a crossing cuts it at zero.
TEST_F(isotest, sickerteilungeinerstrecke) {
    tiso iso;
    iso.sicker = 1;
    pixelblatt();
    map(0, 12768, 0, 12768);
    struct rfall {
        double h1, h2, h3, g;
        std::size_t linien;
        double laenge;
    };
    // Vertices (0, 0), (1000, 0), (0, 1000); the level crosses edge 1-2 or
    // runs along it.
    constexpr rfall faelle[] = {
        {0, 0, -1, 0, 1, 1000},              // along y = 0 with heads 0 and 0
        {10, 10, 9, 10, 1, 1000},            // saturated
        {-5, -5, -6, -5, 0, 0},              // unsaturated
        {0, 1000, 0, 200, 1, 200},           // x = 200 up to y = 800, cut at y = 200
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.g);
        flaeche.liste.clear();
        iso.hll[1] = f.g;
        iso.abfrage(f.h1, f.h2, f.h3, 0, 1000, 0, 0, 0, 1000, 1, false);
        const auto linien = flaeche.linien();
        ASSERT_EQ(linien.size(), f.linien);
        if (f.linien == 1) {
            EXPECT_NEAR(std::hypot(linien[0].c - linien[0].a, linien[0].d - linien[0].b), f.laenge, 2);
        }
    }
}

TEST_F(isotest, einstelldialog) {
    netz(2, 2, 100, 100, 1, [](double x, double) { return x; });
    auto& d = ergebnisdaten;
    tiso iso;
    iso.hminfarb = 0;
    iso.hmaxfarb = 1;
    // Items: 1, 2 min, 3, 4 max, 5 extremes, 6 colour sample 1, 7 Farbe 1,
    // 8 sample 2, 9 Farbe 2, 10, 11 count, 12 order, 13, 14 Netz, 15 Umriss,
    // 16 Linien, 17 labels, 18 Abbruch, 19 OK (no bar text, no seepage).
    dialoge.antworten.push_back(tdialogantwort().text(id(11), "150").klick(id(19)));
    dialoge.antworten.push_back(tdialogantwort().klick(id(5)));
    dialoge.antworten.push_back(tdialogantwort().text(id(2), "700").kreuz(id(14), true).klick(id(19)));
    dialoge.antworten.push_back(tdialogantwort().text(id(2), "0").klick(id(19)));
    ASSERT_TRUE(iso.initflaechenfarben(0, "Potentiale", d.kel, d.kkn, inz(), kx(), ky(), ky(), pot(), boden(), "",
                                       "", 5));
    EXPECT_EQ(dialoge.laeufe.front().titel, "Potentiale in Farbe");
    ASSERT_GE(umgebung.meldungen.size(), 2u);
    EXPECT_EQ(umgebung.meldungen[0], "Fehler|Anzahl Farben >= 100 !||  OK  |");
    EXPECT_EQ(umgebung.meldungen[1], "Fehler|Maximalwert <= Minimalwert !||  OK  |");
    EXPECT_EQ(iso.anzcolfla, 99);
    EXPECT_EQ(iso.hminfarb, 0);
    EXPECT_EQ(iso.hmaxfarb, 100);            // the extremes of the mesh
    EXPECT_EQ(iso.boolnetz, 5);
    // Abbruch restores every field.
    dialoge.antworten.push_back(tdialogantwort().text(id(11), "5").kreuz(id(14), false).klick(id(18)));
    EXPECT_FALSE(iso.initflaechenfarben(0, "Potentiale", d.kel, d.kkn, inz(), kx(), ky(), ky(), pot(), boden(), "",
                                        "", 5));
    EXPECT_EQ(iso.anzcolfla, 99);
    EXPECT_EQ(iso.boolnetz, 5);
}

TEST_F(isotest, beschriftungsformat) {
    struct rfall {
        double wert;
        int format, zusatz;
        const char* text;
    };
    const rfall faelle[] = {{12.345, 2, 7, "12.35"}, {12.5, 0, 7, "12"}, {13.5, 0, 7, "14"}, {-3.25, 1, 7, "-3.3"}};
    for (const auto& f : faelle) {
        const std::string t = tiso::werttext(f.wert, f.format, f.zusatz);
        EXPECT_EQ(leerzeichenweg(t), f.text) << f.wert;
    }
    // Exponent form: width |a| + 7 for lines.
    EXPECT_NE(tiso::werttext(1234.0, -2, 7).find('E'), std::string::npos);
}

}  // namespace

namespace {

// With 99 colours the bar labels would overlap: those closer than 1.5 line
// pitches to the last one are left out. The label dialog sets the format
// and the bar's text size.
TEST_F(isotest, farbleisteundbeschriftung) {
    netz(4, 4, 4000, 4000, 1, [](double x, double) { return x / 1000; });
    auto& d = ergebnisdaten;
    tiso iso;
    iso.initflaechenfarbennachladen(0, "Potentiale", d.kel, d.kkn, inz(), kx(), ky(), ky(), pot(), boden(),
                                    "Potentiale", "[m]", 5);
    iso.hminfarb = 0;
    iso.hmaxfarb = 4;
    iso.boolumriss = 6;
    // Items: 1 box, 2..6 texts, 7, 8 list, 9, 10 size, 11 OK, 12 Abbruch.
    dialoge.antworten.push_back(tdialogantwort().auswahl(id(8), 4).text(id(10), "9").klick(id(11)));
    ASSERT_TRUE(iso.beschriftung(true));
    EXPECT_EQ(iso.aaaaws, -1);
    EXPECT_EQ(iso.imag_farbleiste, 60);
    iso.aaaaws = 1;
    iso.imag_farbleiste = 25;
    for (auto [farben, mehrals] : {std::pair{5, 4}, std::pair{99, 10}}) {
        iso.anzcolfla = farben;
        pixelblatt();
        setwindowsschriften(true);
        ASSERT_TRUE(iso.flaechenfarben(0, 0, 0.6, 0.6, 0, 0, 4000, 4000, 1, 1));
        int leiste = 0;
        std::string erlaeuterung;
        for (const auto& t : flaeche.alle(tprimitivart::text)) {
            if (t.a > 7660 && t.text.find('.') != std::string::npos) {
                ++leiste;
            } else {
                erlaeuterung += t.text;
            }
        }
        EXPECT_GT(leiste, mehrals);
        if (farben == 99) {
            EXPECT_LT(leiste, 60);
        } else {
            EXPECT_EQ(leiste, 5);
        }
        EXPECT_NE(erlaeuterung.find("Potentiale [m]"), std::string::npos) << erlaeuterung;
    }
}

// Bands narrower than the label format's last digit: the bar's labels
// take as many more digits as tell neighbouring bands apart, in the fixed
// and in the exponent form; bands of one value keep the format.
TEST_F(isotest, farbleistenstellen) {
    netz(4, 4, 4000, 4000, 1, [](double x, double) { return 99.95 + x / 400000; });
    auto& d = ergebnisdaten;
    const struct {
        int format;
        double max;
        bool getrennt;
    } faelle[] = {{2, 99.96, true}, {0, 99.96, true}, {-2, 99.96, true}, {2, 99.95, false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.format * 10 + f.getrennt);
        tiso iso;
        iso.initflaechenfarbennachladen(0, "Potentiale", d.kel, d.kkn, inz(), kx(), ky(), ky(), pot(), boden(),
                                        "Potentiale", "[m]", 6);
        iso.hminfarb = 99.95;
        iso.hmaxfarb = f.max;
        iso.boolumriss = 6;
        iso.aaaaws = f.format;
        pixelblatt();
        setwindowsschriften(true);
        ASSERT_TRUE(iso.flaechenfarben(0, 0, 0.6, 0.6, 0, 0, 4000, 4000, 1, 1));
        std::vector<std::string> marken;
        int y = -1;
        for (const auto& t : flaeche.alle(tprimitivart::text)) {
            if (t.a > 7660) {
                if (t.b != y) {
                    marken.emplace_back();
                    y = t.b;
                }
                marken.back() += t.text;
            }
        }
        ASSERT_GE(marken.size(), 8u);
        for (std::size_t i = 1; i < marken.size(); ++i) {
            EXPECT_EQ(marken[i] != marken[i - 1], f.getrennt) << marken[i];
        }
        const std::string eigenes = leerzeichenweg(tiso::werttext(99.95, f.format, 9));
        EXPECT_GE(leerzeichenweg(marken[0]).size(), eigenes.size()) << marken[0];
        if (!f.getrennt) {
            EXPECT_EQ(leerzeichenweg(marken[0]), eigenes);
        }
    }
}

}  // namespace

namespace {

struct rboxfrage {
    std::string text;
    int vorgabe = 0;
};
std::vector<rboxfrage>& boxfragen() {
    static std::vector<rboxfrage> f;
    return f;
}

// Instationary results: the extremes are found only after "ja"; the
// question's default button is "nein".
TEST_F(isotest, extremwerteinstationaer) {
    netz(2, 2, 100, 100, 1, [](double x, double) { return x; });
    auto& d = ergebnisdaten;
    tiso iso;
    iso.setze_ichbininstationaer_true();
    iso.hminfarb = 10;
    iso.hmaxfarb = 20;
    boxfragen().clear();
    struct : tbasisumgebung {
        int meldungsbox(std::string_view, std::string_view z, std::string_view, int v) override {
            boxfragen().push_back({std::string(z), v});
            return boxfragen().size() == 1 ? 2 : 1;   // first "nein", then "ja"
        }
    } boxen;
    tdienste mitboxen;
    mitboxen.setze(&boxen);
    dialoge.antworten.push_back(tdialogantwort().klick(id(5)));
    dialoge.antworten.push_back(tdialogantwort().klick(id(5)));
    dialoge.antworten.push_back(tdialogantwort().klick(id(19)));
    const bool gut = iso.initflaechenfarben(0, "Potentiale", d.kel, d.kkn, inz(), kx(), ky(), ky(), pot(), boden(), "",
                                            "", 5);
    mitboxen.zuruecksetzen();
    ASSERT_TRUE(gut);
    ASSERT_EQ(boxfragen().size(), 2u);
    EXPECT_EQ(boxfragen()[0].vorgabe, 2);
    EXPECT_EQ(boxfragen()[0].text, "Bei instationären Untersuchungen nicht sinnvoll !|Dennoch bestimmen ?|");
    EXPECT_EQ(iso.hminfarb, 0);
    EXPECT_EQ(iso.hmaxfarb, 100);
}

}  // namespace

}  // namespace iso_test
