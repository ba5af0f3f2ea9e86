#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>

#include "base/stift.h"
#include "base/zahltext.h"
#include "results/bezier.h"
#include "results/glatt.h"
#include "tests/results/plan_hilfe.h"

namespace glatt_test {

namespace {

class glatttest : public tplantest {
protected:
    tkrig k;
    std::vector<double>& w = ergebnisdaten.bezvectorw;
    std::vector<double>& b = ergebnisdaten.bezvectorb;

    void SetUp() override {
        tplantest::SetUp();
        k.mx = k.my = 1.0;
        k.einstellungen.mitnetzrahmen = 6;
        k.mitbodenfarbenhinterlegen = 6;
        k.einstellungen.mitschrift = 6;
        k.kettenaufzeichnen = true;
    }
    bool zeichnen(double mn, double mx, double abst) {
        pixelblatt();
        return k.smoothisolinien(mn, mx, abst, 1, 2, netzxyy(), pot(), w.data(), b.data(), 1, 0);
    }
    bool amrand(double x, double y) const {
        const double e = 1e-6;
        return std::fabs(x) < e || std::fabs(y) < e || std::fabs(x - vorgabe.breite) < e ||
               std::fabs(y - vorgabe.hoehe) < e;
    }
};

TEST_F(glatttest, vorgabewerte) {
    struct rfall {
        double min, max;
        double sollmin, sollabstand;
    };
    constexpr rfall faelle[] = {
        {0, 7, 0, 1},      {0, 0.0007, 0, 0.0001}, {5, 5, 5, 1},      {0.0002, 0.0002, 0, 0.001},
        {0, 35, 0, 2},     {0, 14, 0, 2},          {0, 60, 0, 5},     {0, 70, 0, 10},
        {3.3, 17, 4, 2},   {-12, 30, -10, 5},      {0, 4.165, 0, 0.5},   // 0.595 is 6.0E-1 as text
    };
    for (const auto& f : faelle) {
        double mn = f.min, mx = f.max, a = 0;
        tkrig::getisoaminmaxbstd(mn, mx, a);
        EXPECT_NEAR(a, f.sollabstand, 1e-15) << f.min << " " << f.max;
        EXPECT_NEAR(mn, f.sollmin, 1e-12) << f.min << " " << f.max;
        EXPECT_EQ(mx, f.max);
    }
    // The range fields show four significant digits in exponent form.
    EXPECT_EQ(leerzeichenweg(tkrig::isowerttext(-12.345)), "-1.235E+1");
    EXPECT_EQ(leerzeichenweg(tkrig::isowerttext(123456)), "1.235E+5");
    EXPECT_EQ(leerzeichenweg(tkrig::isowerttext(0.5)), "0.5000");
}

// A well: circles of the exact radius r = exp((h - 10) / 2), each one
// closed chain, within the interpolation error of the mesh.
TEST_F(glatttest, brunnenkreise) {
    netz(80, 40, 10000, 5000, 1, [](double x, double y) {
        return 10 + 2 * std::log(std::max(std::hypot(x - 5000, y - 2500), 1.0));
    });
    ASSERT_TRUE(zeichnen(22, 25, 1));
    ASSERT_EQ(k.ketten.size(), 4u);
    for (const auto& c : k.ketten) {
        EXPECT_TRUE(c.geschlossen) << c.hl;
    }
    for (const auto& l : flaeche.linien()) {
        const double r = std::hypot(weltx(l.a) - 5000, welty(l.b) - 2500);
        double bester = 1e9;
        for (int g = 22; g <= 25; ++g) {
            bester = std::min(bester, std::fabs(r - std::exp((g - 10) / 2.0)));
        }
        EXPECT_LE(bester, 2 + 0.015 * r) << r;
    }
}

// Smooth field, smoothing on: every chain is closed or ends on the mesh
// boundary at both ends; no gaps.
TEST_F(glatttest, kettenohneluecken) {
    netz(60, 30, 10000, 5000, 1, [](double x, double y) {
        return std::cos(x / 1500) * std::sin(y / 1100) + x / 20000;
    });
    for (int verfahren : {0, 1, 2}) {
        SCOPED_TRACE(verfahren);
        k.einstellungen.isoverfahren = verfahren;
        k.einstellungen.zwstuetz = 2;
        k.ketten.clear();
        ASSERT_TRUE(zeichnen(-1, 1.5, 0.125));
        int offen = 0;
        for (const auto& c : k.ketten) {
            if (!c.geschlossen) {
                ++offen;
                EXPECT_TRUE(amrand(c.xa, c.ya)) << c.hl << " " << c.xa << " " << c.ya;
                EXPECT_TRUE(amrand(c.xe, c.ye)) << c.hl << " " << c.xe << " " << c.ye;
            }
        }
        EXPECT_GT(offen, 0);
        EXPECT_GT(static_cast<int>(k.ketten.size()), offen);
        EXPECT_TRUE(umgebung.meldungen.empty());
    }
}

// More than 5000 pieces in one level are drawn whole; a chain beyond the
// point buffer is told, never dropped silently.
TEST_F(glatttest, vielestuecke) {
    netz(2, 3000, 200, 300000, 1, [](double x, double) { return x; });
    ASSERT_TRUE(zeichnen(25, 25, 1));
    ASSERT_EQ(k.ketten.size(), 1u);
    EXPECT_EQ(k.ketten[0].punkte, 6001);
    EXPECT_TRUE(umgebung.meldungen.empty());
    netz(2, 5200, 200, 520000, 1, [](double x, double) { return x; });
    EXPECT_FALSE(zeichnen(25, 25, 1));
    ASSERT_EQ(umgebung.meldungen.size(), 1u);
    EXPECT_EQ(umgebung.meldungen[0], "Fehler|Ausrundungsfaktor verkleinern !!||  OK  |");
}

// 10001 levels: each level inside the range is one chain.
TEST_F(glatttest, zehntausendlinien) {
    netz(80, 4, 10000, 500, 1, [](double x, double) { return x; });
    ASSERT_TRUE(zeichnen(0, 10000, 1));
    EXPECT_EQ(k.ketten.size(), 10000u);
    EXPECT_EQ(k.ketten.front().hl, 1);
    EXPECT_EQ(k.ketten.back().hl, 10000);
}

TEST_F(glatttest, beschriftungen) {
    netz(80, 40, 10000, 5000, 1, [](double x, double y) {
        return 10 + 2 * std::log(std::max(std::hypot(x - 5000, y - 2500), 1.0)) + x / 5000;
    });
    struct rfall {
        int mitschrift, zweimal;
        double min, max;
        std::size_t texte;
    };
    // One closed ring (level 22); one open line (level 27.5 meets the edge).
    constexpr rfall faelle[] = {{6, 5, 22, 22, 1}, {5, 6, 22, 22, 1}, {6, 5, 27.5, 27.5, 2}, {5, 5, 27.5, 27.5, 3}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.min * 10 + f.mitschrift);
        k.einstellungen.mitschrift = f.mitschrift;
        k.einstellungen.zweimalschrift = f.zweimal;
        k.aaaaws = 1;
        k.einstellungen.isoverfahren = 1;      // straight polylines count as open
        k.ketten.clear();
        pixelblatt();
        map(-2000, 10768, -2000, 10768);       // room for labels beyond the mesh
        setwindowsschriften(true);
        ASSERT_TRUE(k.smoothisolinien(f.min, f.max, 1, 1, 2, netzxyy(), pot(), w.data(), b.data(), 1, 0));
        ASSERT_EQ(k.ketten.size(), 1u);
        // Turned labels arrive character by character.
        std::string alle, soll;
        for (const auto& t : flaeche.alle(tprimitivart::text)) {
            alle += t.text;
        }
        for (std::size_t i = 0; i < f.texte; ++i) {
            soll += f.min == 22 ? "22.0" : "27.5";
        }
        EXPECT_EQ(alle, soll);
    }
}

TEST_F(glatttest, einstellungsdialog) {
    netz(4, 4, 400, 400, 1, [](double x, double) { return x; });
    risoeinstellungen e;
    double mn = 0, mx = 10000, abst = 1;
    // Items: 1, 2 min, 3, 4 max, 5, 6 spacing, 7, 8 method, 9, 10 intensity,
    // 11 further settings, 12 OK, 13 Abbruch, 14 old values.
    dialoge.antworten.push_back(tdialogantwort().klick(id(12)));
    ASSERT_TRUE(k.initsmoothisolinie(0, false, e, netzxyy(), pot(), 1, 0, 0.5, 1, 1, mn, mx, abst, "Potentiale"));
    EXPECT_EQ(dialoge.laeufe.back().titel, "Isolinien:  Potentiale");
    EXPECT_TRUE(umgebung.meldungen.empty());   // 10000 spacings, nothing changed: no question
    // A changed spacing asks with the count of lines; "ändern" shows the dialog again.
    umgebung.antworten = {2, 1};
    dialoge.antworten.push_back(tdialogantwort().text(id(2), "0").text(id(4), "10").text(id(6), "1").auswahl(id(8), 1).klick(id(12)));
    dialoge.antworten.push_back(tdialogantwort().klick(id(12)));
    ASSERT_TRUE(k.initsmoothisolinie(0, false, e, netzxyy(), pot(), 1, 0, 0.5, 1, 1, mn, mx, abst, "Potentiale"));
    ASSERT_EQ(umgebung.meldungen.size(), 2u);
    EXPECT_EQ(umgebung.meldungen[0], "Bestätigen|Es werden 11 Linien gezeichnet ||   OK   | ändern | Abbruch |");
    EXPECT_EQ(mx, 10);
    EXPECT_EQ(e.isoverfahren, 1);              // taken at the first OK, shown again by the second run
    // 10000.5 spacings are refused; the caller's values stay.
    umgebung.meldungen.clear();
    dialoge.antworten.push_back(tdialogantwort().text(id(4), "10000.5").text(id(6), "1").klick(id(12)));
    EXPECT_FALSE(k.initsmoothisolinie(0, false, e, netzxyy(), pot(), 1, 0, 0.5, 1, 1, mn, mx, abst, "Potentiale"));
    ASSERT_EQ(umgebung.meldungen.size(), 1u);
    EXPECT_EQ(umgebung.meldungen[0], "Fehler|Fehlerhafte Eingabe !!||  OK  |");
    EXPECT_EQ(mx, 10);
    // Old values, then OK.
    umgebung.antworten = {1};
    dialoge.antworten.push_back(tdialogantwort().klick(id(14)));
    dialoge.antworten.push_back(tdialogantwort().klick(id(12)));
    ASSERT_TRUE(k.initsmoothisolinie(0, false, e, netzxyy(), pot(), 1, 0, 0.5, 1, 1, mn, mx, abst, "Potentiale"));
    EXPECT_EQ(mn, 0);
    EXPECT_EQ(mx, 1);
    EXPECT_EQ(abst, 0.5);
}

}  // namespace

namespace {

// The straight isolines of the colour fill and the chained pieces of the
// smoothed isolines cross the same triangles at the same levels.
TEST_F(glatttest, geradeundgekettetgleichviele) {
    netz(40, 30, 10000, 8000, 1, [](double x, double y) {
        return 4 * std::log(std::max(std::hypot(x - 3000, y - 4500), 1.0) / 1000) + x / 2000 +
               0.6 * std::sin(x / 700) * std::cos(y / 900);
    });
    tiso iso;
    const double stufen[5] = {-2, -1, 0.5, 1.5, 3};
    for (int i = 0; i < 5; ++i) {
        iso.hll[static_cast<std::size_t>(i + 1)] = 0.999999 * stufen[i];
    }
    pixelblatt();
    const auto& d = ergebnisdaten;
    for (std::int32_t e = 1; e <= d.kel; ++e) {
        const std::int32_t p = d.elementknoten[static_cast<std::size_t>(3 * e - 2)];
        const std::int32_t q = d.elementknoten[static_cast<std::size_t>(3 * e - 1)];
        const std::int32_t r = d.elementknoten[static_cast<std::size_t>(3 * e)];
        iso.abfrage(pot()[p], pot()[q], pot()[r], kx()[p], kx()[q], kx()[r], ky()[p], ky()[q], ky()[r], 5, false);
    }
    const auto gerade = flaeche.linien().size();
    std::size_t gekettet = 0;
    for (double s : stufen) {
        ASSERT_TRUE(zeichnen(s, s, 1));
        for (const auto& kette : k.ketten) {
            gekettet += static_cast<std::size_t>(kette.punkte - 1);
        }
    }
    EXPECT_EQ(gerade, gekettet);
}

}  // namespace

namespace {

// Pens of the picture: the outline in pen 1 (black), the isolines in pen 2
// (blue), successive levels in the three dash styles, labels on white boxes.
TEST_F(glatttest, stifteundstrichel) {
    netz(40, 20, 10000, 5000, 1, [](double x, double) { return x / 1000; });
    standardstifte();
    k.einstellungen.mitnetzrahmen = 5;
    k.einstellungen.mitschrift = 5;
    k.mitstrichel = 5;
    k.artstrichel = {0, 0, 1, 3};
    k.laengestrichel = {0, 1.0, 4.0, 2.0};
    ASSERT_TRUE(zeichnen(2.5, 4.5, 1));      // levels 2.5, 3.5, 4.5: styles 1, 2, 3
    rcolor_ext farbe{};
    int schwarz = 0, blau = 0;
    for (const auto& p : flaeche.liste) {
        if (p.art == tprimitivart::stift) {
            farbe = p.farbe;
        } else if (p.art == tprimitivart::linie) {
            schwarz += farbe == rcolor_ext{0, 0, 0};
            blau += farbe == rcolor_ext{0, 0, 255};
        }
    }
    EXPECT_EQ(schwarz, 2 * (40 + 20));         // the outline
    EXPECT_GT(blau, 3 * 20 * 2);               // dashes break the lines into more pieces
    // One white box per label.
    int kaesten = 0;
    for (const auto& p : flaeche.alle(tprimitivart::polygon)) {
        kaesten += p.farbe == rcolor_ext{255, 255, 255};
    }
    EXPECT_EQ(kaesten, 3);
    EXPECT_EQ(stiftzustand.strichelart, 0);  // solid again at the end
}

}  // namespace

namespace {

// Items of the record dialog: 1..5 switches, 6, 7, 8 format, 9..12, 13
// size, 14 OK, 15 Abbruch.
TEST_F(glatttest, weitereeinstellungen) {
    std::int32_t r = 5, dr = 6, s = 5, z = 6, u = 5, p = 3;
    double g = 30;
    dialoge.antworten.push_back(
        tdialogantwort().kreuz(id(1), false).kreuz(id(4), true).text(id(8), "-3").text(id(13), "7").klick(id(14)));
    ASSERT_TRUE(k.simpsmoothisolinieneinstellen(r, dr, s, z, u, p, g));
    EXPECT_EQ(r, 6);
    EXPECT_EQ(z, 5);
    EXPECT_EQ(s, 5);
    EXPECT_EQ(k.aaaaws, -3);
    EXPECT_EQ(g, 60);                          // 70 tenths cut to 60
    EXPECT_EQ(p, 3);
    EXPECT_EQ(dialoge.laeufe.back().titel, "Einstellungen");
    // Abbruch: the caller's values stay, the object holds them.
    dialoge.antworten.push_back(tdialogantwort().kreuz(id(2), true).text(id(13), "abc").klick(id(15)));
    EXPECT_FALSE(k.simpsmoothisolinieneinstellen(r, dr, s, z, u, p, g));
    EXPECT_EQ(dr, 6);
    EXPECT_EQ(k.einstellungen.mitdreieck, 6);
    EXPECT_EQ(k.einstellungen.imagbrun, 60);
}

}  // namespace

namespace {

TEST_F(glatttest, stufenranddfaelle) {
    netz(10, 4, 1000, 400, 1, [](double x, double) { return x / 1000; });
    struct rfall {
        double min, max, abstand;
        std::size_t ketten;
    };
    // A spacing of 0 draws at 0.01; max below min draws nothing.
    constexpr rfall faelle[] = {{0.5, 0.53, 0, 4}, {0.5, 0.4, 0.1, 0}, {0.05, 0.95, 0.1, 10}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.abstand);
        k.ketten.clear();
        ASSERT_TRUE(zeichnen(f.min, f.max, f.abstand));
        EXPECT_EQ(k.ketten.size(), f.ketten);
    }
}

TEST_F(glatttest, minmaxkonstant) {
    netz(4, 4, 400, 400, 1, [](double, double) { return 7.25; });
    k.mitminmaxbestimmen = true;
    risoeinstellungen e;
    double mn = 0, mx = 1, abst = 0.1;
    // Items: 1, 2 min, 3, 4 max, 5 Min/Max, 6, 7 spacing, 8, 9, 10, 11,
    // 12 further settings, 13 OK.
    dialoge.antworten.push_back(tdialogantwort().klick(id(5)));
    dialoge.antworten.push_back(tdialogantwort().klick(id(13)));
    ASSERT_TRUE(k.initsmoothisolinie(0, false, e, netzxyy(), pot(), 1, 0, 0.5, 1, 1, mn, mx, abst, "Potentiale"));
    EXPECT_EQ(mx, 7.25 + 1e-4);
    EXPECT_EQ(abst, 1);
    EXPECT_EQ(mn, 7);
    ASSERT_EQ(umgebung.meldungen.size(), 1u);
    EXPECT_EQ(umgebung.meldungen[0], "Bestätigen|Es wird eine Linie gezeichnet ||   OK   | ändern | Abbruch |");
}

// Vertical plane with a seepage surface: isolines stay where the pressure
// head is not negative, the seepage line is drawn and not labelled.
TEST_F(glatttest, sickerlinie) {
    netz(8, 10, 4000, 5000, 1, [](double x, double) { return 3010 + x / 1000; });
    k.einstellungen.mitschrift = 5;
    k.sicker = 1;
    k.ungesaettigt = 6;
    pixelblatt();
    ASSERT_TRUE(k.smoothisolinien(3011, 3013, 1, 1, 2, netzxyy(), pot(), w.data(), b.data(), 1, 0));
    int sicker = 0, linien = 0;
    for (const auto& c : k.ketten) {
        if (c.sickerlinie) {
            ++sicker;
            continue;
        }
        ++linien;
        EXPECT_LE(std::max(c.ya, c.ye), c.hl + 1e-6);   // ends at zero pressure head at most
        EXPECT_NEAR(std::min(c.ya, c.ye), 0, 1e-9);
    }
    EXPECT_EQ(sicker, 1);
    EXPECT_EQ(linien, 3);
    int kaesten = 0;
    for (const auto& p : flaeche.alle(tprimitivart::polygon)) {
        kaesten += p.farbe == rcolor_ext{255, 255, 255};
    }
    EXPECT_EQ(kaesten, 3);
}

}  // namespace

namespace {

// Pieces of one triangle: none when the level equals the smallest or the
// largest value; higher values always on the same side of the piece; the
// sort key of node numbers beyond 65535 wraps like 32-bit arithmetic.
TEST_F(glatttest, stueckeeinesdreiecks) {
    struct rfall {
        double h1, h2, h3, hl;
        int stuecke;
    };
    constexpr rfall faelle[] = {{0, 1, 2, 0, 0}, {0, 1, 2, 2, 0}, {0, 1, 2, 0.5, 1}, {0, 1, 2, 1, 1}, {1, 1, 1, 1, 0}};
    for (const auto& f : faelle) {
        k.anzstuecke = 0;
        k.xf1.assign(1, 0);
        k.yf1.assign(1, 0);
        k.xf2.assign(1, 0);
        k.yf2.assign(1, 0);
        k.isort.assign(1, 0);
        ASSERT_TRUE(k.isoabfrage(f.h1, f.h2, f.h3, 0, 10, 0, 0, 0, 10, 0, 0, 10, f.hl, false, 1, 2, 3));
        EXPECT_EQ(k.anzstuecke, f.stuecke) << f.hl;
    }
    // Field x: the piece of a counter-clockwise triangle runs the same way
    // whichever node comes first.
    double richtung = 0;
    for (auto [p, q, r] : {std::tuple{1, 2, 3}, std::tuple{2, 3, 1}, std::tuple{3, 1, 2}}) {
        const double x[4] = {0, 0, 10, 0}, y[4] = {0, 0, 0, 10};
        k.anzstuecke = 0;
        k.xf1.assign(1, 0);
        k.yf1.assign(1, 0);
        k.xf2.assign(1, 0);
        k.yf2.assign(1, 0);
        k.isort.assign(1, 0);
        ASSERT_TRUE(k.isoabfrage(x[p], x[q], x[r], x[p], x[q], x[r], y[p], y[q], y[r], 0, 0, 0, 4, false, p, q, r));
        ASSERT_EQ(k.anzstuecke, 1);
        const double dy = k.yf2[1] - k.yf1[1];
        EXPECT_NEAR(k.xf1[1], 4, 1e-12);
        EXPECT_NEAR(k.xf2[1], 4, 1e-12);
        if (richtung == 0) {
            richtung = dy;
        }
        EXPECT_GT(richtung * dy, 0) << p << q << r;
    }
    k.anzstuecke = 0;
    ASSERT_TRUE(k.bezline(0, 0, 1, 1, 70001, 70000));
    EXPECT_EQ(k.isort.back(), static_cast<std::int32_t>(70000u * 32768u + 70001u));
    EXPECT_LT(k.isort.back(), 0);
}

}  // namespace

namespace {

// Short pieces at both ends are thinned away, but never below two
// segments: every chain is drawn under every method.
TEST_F(glatttest, ausduennenlaesstzweisegmente) {
    struct rpunkt {
        double x, y;
    };
    const std::vector<std::vector<rpunkt>> ketten = {
        {{0, 0}, {10, 0}, {5000, 8000}},
        {{0, 0}, {10, 0}, {5000, 8000}, {5010, 8000}},
        {{0, 0}, {10, 0}, {5000, 8000}, {5010, 8000}, {5020, 8000}},
    };
    for (const auto& punkte : ketten) {
        for (int verfahren : {0, 1, 2}) {
            SCOPED_TRACE(std::to_string(punkte.size() - 1) + " pieces, method " + std::to_string(verfahren));
            tkrig t;
            t.einstellungen.isoverfahren = verfahren;
            t.einstellungen.zwstuetz = 0;
            t.einstellungen.mitschrift = 6;
            t.kettenaufzeichnen = true;
            pixelblatt();
            for (std::size_t i = 1; i < punkte.size(); ++i) {
                const auto c = static_cast<std::int32_t>(i);
                ASSERT_TRUE(t.bezline(punkte[i - 1].x, punkte[i - 1].y, punkte[i].x, punkte[i].y, c, c + 1));
            }
            ASSERT_TRUE(t.plotbezier(false, 1, w.data(), b.data()));
            ASSERT_EQ(t.ketten.size(), 1u);
            EXPECT_EQ(t.ketten[0].punkte, static_cast<int>(punkte.size()));
            EXPECT_FALSE(flaeche.linien().empty());
        }
    }
}

}  // namespace

}  // namespace glatt_test
