/*
 * Feeds small DXF files, built as strings in memory, through the reader and checks which drawing
 * objects come out. A recording subclass of the reader overrides its sinks and keeps what arrives
 * as lines, texts and polygons. Builder functions turn code and value pairs into groups, wrap them
 * in sections and join these into a file; the tests then compare the recorded objects, the
 * completeness flag and the command count with values worked out by hand. Settings and limits are
 * set on the reader before a read and stay in force for later reads in the same test, while the
 * recorded objects are cleared.
 */
#include "drawing/model/dxf.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "base/dialogs/abbruch.h"
#include "base/geraet.h"
#include "graphics/dxf/acifarben.h"
#include "platform/headless/dialoge.h"
#include "platform/headless/standarddialoge.h"
#include "platform/plattform.h"
#include "tests/dienste.h"

namespace dxf_test {

namespace {

constexpr int id(int nr) { return nr + 100; }

// The sinks record what arrives.
struct tprotokoll : tdxf {
    // Holds a copy of the line, because the sink only gets a reference; what happens to the
    // referenced object afterwards cannot change the record. The second sink argument is kept
    // unchanged beside it.
    struct rlinie {
        tlinie_drwlet l;
        std::int32_t flags;
    };
    struct rtext {
        ttexte_drwlet t;
        std::int32_t flags;
    };
    // The corners are also kept as plain pairs, so a test can compare a whole outline with one
    // vector.
    struct rpolygon {
        std::vector<std::pair<double, double>> punkte;
        tpolygon_drwlet p;
        std::int32_t flags;
    };
    std::vector<rlinie> linien;
    std::vector<rtext> texte;
    std::vector<rpolygon> polygone;
    // Counts over the whole life of the object; lesen does not set it back.
    int meldungen = 0;

    void addierelinie(tlinie_drwlet& p, std::int32_t m) override { linien.push_back({p, m}); }
    void addieretext(ttexte_drwlet& p, std::int32_t m) override { texte.push_back({p, m}); }
    void addierepolygon(tpolygon_drwlet& p, std::int32_t m) override {
        rpolygon r{{}, p, m};
        // The point list counts from 1, so the loop runs up to and including getanz().
        for (std::int32_t i = 1; i <= p.pyg.getanz(); ++i) {
            r.punkte.emplace_back(p.pyg.getxwert(i), p.pyg.getywert(i));
        }
        polygone.push_back(std::move(r));
    }
    void dxfmeldung() override { ++meldungen; }
    // Drops the objects of the read before, so that indices and counts in a test refer to the
    // latest text only. Settings and limits are left alone, and no progress object is passed.
    void lesen(const std::string& text) {
        linien.clear();
        texte.clear();
        polygone.clear();
        tdxfspeicher q(text);
        einlesen(q);
    }
};

// Groups as "code value" pairs, one pair per entry, lines ended by LF.
std::string gruppen(std::initializer_list<std::pair<int, std::string>> g) {
    // Code and value each take a line of their own: {0, "SECTION"} becomes "0", LF, "SECTION", LF.
    // Nothing is padded or checked, so malformed groups can be written as well.
    std::string t;
    for (const auto& [c, w] : g) {
        t += std::to_string(c) + "\n" + w + "\n";
    }
    return t;
}

// Closes the file with EOF, so this part has to come last when sections are joined.
std::string entities(const std::string& inhalt) {
    return gruppen({{0, "SECTION"}, {2, "ENTITIES"}}) + inhalt + gruppen({{0, "ENDSEC"}, {0, "EOF"}});
}

// Writes no EOF, so it can stand in front of entities(); the same holds for bloecke().
std::string tabellen(const std::string& inhalt) {
    return gruppen({{0, "SECTION"}, {2, "TABLES"}}) + inhalt + gruppen({{0, "ENDSEC"}});
}

std::string bloecke(const std::string& inhalt) {
    return gruppen({{0, "SECTION"}, {2, "BLOCKS"}}) + inhalt + gruppen({{0, "ENDSEC"}});
}

// Coordinates are written with the six decimals of std::to_string. The groups in rest follow the
// coordinates directly and so belong to this LINE, up to the next group with code 0.
std::string linie(double x1, double y1, double x2, double y2, const std::string& rest = "") {
    return gruppen({{0, "LINE"}, {10, std::to_string(x1)}, {20, std::to_string(y1)}, {11, std::to_string(x2)},
                    {21, std::to_string(y2)}}) +
           rest;
}

// GoogleTest builds a new fixture for each test, so settings, limits and the message count start
// from their defaults every time. The device state and abbruchdialog live outside the fixture and
// are therefore reset by hand, before and after the test.
class dxftest : public ::testing::Test {
protected:
    tprotokoll d;
    void SetUp() override { geraetezustandzuruecksetzen(); }
    void TearDown() override { abbruchdialog.reset(); }
};

// For coordinates that went through sines and cosines; values that are passed on or only simply
// combined are compared exactly.
constexpr double eps = 1e-9;

// ---------------------------------------------------------------- groups and files

TEST_F(dxftest, gruppenmitblanksundzeilenenden) {
    // Codes with and without leading blanks, CR LF and a value with blanks.
    const std::string t = "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\n  LINE  \r\n 10\r\n1.5\r\n20\r\n2\r\n"
                          " 11\r\n3\r\n 21\r\n4\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
    // The padded codes and the value "  LINE  " must be recognised as if they had no blanks, and
    // the CR must not become part of a value.
    d.lesen(t);
    ASSERT_EQ(d.linien.size(), 1u);
    EXPECT_EQ(d.linien[0].l.x1, 1.5);
    EXPECT_EQ(d.linien[0].l.y2, 4);
    EXPECT_TRUE(d.vollstaendiggeladen);
    EXPECT_EQ(d.getanzbefehle(), 1);
    // "00" is no code 0: the group is skipped.
    d.lesen(entities("00\nLINE\n10\n1\n" + linie(5, 5, 6, 6)));
    // Neither the skipped group nor the 10/1 pair after it leaves a trace: the one line starts at
    // 5, not at 1.
    ASSERT_EQ(d.linien.size(), 1u);
    EXPECT_EQ(d.linien[0].l.x1, 5);
}

// Every file ends in bounded time; one that stops before its end mark is
// reported incomplete.
TEST_F(dxftest, dateiendenundunvollstaendigedateien) {
    const std::string ganz = entities(linie(0, 0, 1, 1));
    struct rfall { const char* name; std::string text; bool vollstaendig; std::size_t linien; };
    // The cuts show when an entity is handed on: at the next group with code 0. The third text
    // ends just before the "0" of ENDSEC, so the LINE has all its coordinates and is still not
    // delivered. The fourth and fifth keep the ENDSEC group, so the line arrives and only the end
    // mark is lacking. The binary text needs its explicit length of 26, because the literal
    // contains zero bytes at which a plain conversion would stop.
    const rfall faelle[] = {
        {"complete", ganz, true, 1},
        {"no final line feed", ganz.substr(0, ganz.size() - 1), true, 1},
        {"cut inside a group", ganz.substr(0, ganz.find("ENDSEC") - 2), false, 0},
        {"cut inside the code line", ganz.substr(0, ganz.find("EOF") - 1), false, 1},
        {"no end mark", ganz.substr(0, ganz.find("0\nEOF")), false, 1},
        {"empty", "", false, 0},
        {"binary", std::string("AutoCAD Binary DXF\r\n\x1a\0\x00\x01\x02\xff", 26) + std::string(3000, '\x7f'), false, 0},
        {"one long line", std::string(3 << 20, 'x'), false, 0},
    };
    for (const rfall& f : faelle) {
        SCOPED_TRACE(f.name);
        d.lesen(f.text);
        EXPECT_EQ(d.vollstaendiggeladen, f.vollstaendig);
        EXPECT_EQ(d.linien.size(), f.linien);
    }
}

// ---------------------------------------------------------------- layers, colours, flags

TEST_F(dxftest, ebenenfarbenundmerkmale) {
    // Each layer carries one feature: ROT a line type, AUS a negative colour, EIS the value 1 in
    // group 70. STRICH and KURZ differ in pattern and length, so the expected values show which
    // one was used.
    const std::string t = tabellen(gruppen({{0, "TABLE"}, {2, "LTYPE"}, {0, "LTYPE"}, {2, "STRICH"}, {3, "__ __ __"},
                                            {40, "7.5"}, {0, "LTYPE"}, {2, "KURZ"}, {3, "...."}, {40, "1"},
                                            {0, "ENDTAB"}, {0, "TABLE"}, {2, "LAYER"},
                                            {0, "LAYER"}, {2, "0"}, {62, "3"},
                                            {0, "LAYER"}, {2, "ROT"}, {62, "1"}, {6, "STRICH"},
                                            {0, "LAYER"}, {2, "AUS"}, {62, "-5"},
                                            {0, "LAYER"}, {2, "EIS"}, {62, "5"}, {70, "1"}, {0, "ENDTAB"}}));
    const std::string e = entities(linie(0, 0, 1, 0) +                                  // no layer: layer 0
                                   linie(0, 0, 1, 0, gruppen({{8, "0"}, {62, "0"}})) +  // by block
                                   linie(0, 0, 1, 0, gruppen({{8, "ROT"}})) +
                                   linie(0, 0, 1, 0, gruppen({{62, "5"}, {8, "ROT"}})) +  // own colour wins
                                   linie(0, 0, 1, 0, gruppen({{8, "ROT"}, {62, "256"}, {6, "KURZ"}})) +
                                   linie(0, 0, 1, 0, gruppen({{8, "AUS"}})) + linie(0, 0, 1, 0, gruppen({{8, "EIS"}})) +
                                   linie(0, 0, 1, 0, gruppen({{67, "1"}})) + linie(0, 0, 1, 0, gruppen({{210, "0.5"}})) +
                                   linie(0, 0, 1, 0, gruppen({{8, "UNBEKANNT"}, {6, "BYLAYER"}})));
    // With 6 the colours from the file come through; with 5, further down, the standard colour
    // takes their place. The switch starts in the replacing state, so tests that look at file
    // colours of lines set it first.
    d.einstellungen.mitstandardfarbelinien = 6;
    d.lesen(t + e);
    struct rfall { rcolor_ext farbe; std::int32_t flags; std::int32_t art; float laenge; };
    // Flags are a sum: 1 for a line that names a layer other than "0", 2 for a line whose layer
    // has a negative colour or 70 = 1, or which itself carries 67 = 1 or a 210 of 0.5. A line on
    // AUS thus gets 3, one on layer 0 with 67 gets 2. Colour 256 falls back to the layer's colour,
    // and an unknown layer gives black. KURZ, with a length of 1 in the file, arrives with a dash
    // length of 5, only STRICH with its own 7.5.
    const rfall erwartet[] = {
        {getacifarbe(3), 0, 0, 5}, {getacifarbe(0), 0, 0, 5},    {getacifarbe(1), 1, 1, 7.5f},
        {getacifarbe(5), 1, 1, 7.5f}, {getacifarbe(1), 1, 3, 5}, {getacifarbe(-5), 3, 0, 5},
        {getacifarbe(5), 3, 0, 5}, {getacifarbe(3), 2, 0, 5},    {getacifarbe(3), 2, 0, 5},
        {{0, 0, 0}, 1, 0, 5},
    };
    ASSERT_EQ(d.linien.size(), std::size(erwartet));
    for (std::size_t i = 0; i < std::size(erwartet); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d.linien[i].l.myrgb, erwartet[i].farbe);
        EXPECT_EQ(d.linien[i].flags, erwartet[i].flags);
        EXPECT_EQ(d.linien[i].l.artstrichel, erwartet[i].art);
        EXPECT_EQ(d.linien[i].l.strichellaenge, erwartet[i].laenge);
        EXPECT_EQ(d.linien[i].l.penw, 0.2f);
    }
    // The standard line colour replaces layer and entity colours.
    d.einstellungen.mitstandardfarbelinien = 5;
    d.einstellungen.stdline = {1, 2, 3};
    d.lesen(t + e);
    EXPECT_EQ(d.linien[3].l.myrgb, (rcolor_ext{1, 2, 3}));
    EXPECT_EQ(d.linien[3].flags, 1);
}

TEST_F(dxftest, tabellenueberihregrenze) {
    std::string t = gruppen({{0, "TABLE"}, {2, "LAYER"}});
    // One entry more than the table holds.
    for (int i = 1; i <= 2001; ++i) {
        t += gruppen({{0, "LAYER"}, {2, "L" + std::to_string(i)}, {62, "2"}});
    }
    d.lesen(tabellen(t + gruppen({{0, "ENDTAB"}})) + entities(linie(0, 0, 1, 1, gruppen({{8, "L2001"}}))));
    // The file has its end mark, so the flag is false because of the table overflow alone. Reading
    // goes on all the same, and the entity after the table still arrives.
    EXPECT_FALSE(d.vollstaendiggeladen);
    EXPECT_EQ(d.layer.size(), 2000u);
    EXPECT_EQ(d.layer.back().name, "L2001");   // the last entry was overwritten
    ASSERT_EQ(d.linien.size(), 1u);
    EXPECT_EQ(d.linien[0].l.myrgb, (rcolor_ext{0, 0, 0}));
}

// ---------------------------------------------------------------- geometry

TEST_F(dxftest, punktkreisundboegen) {
    const std::string e = entities(
        gruppen({{0, "POINT"}, {10, "3"}, {20, "4"}}) + gruppen({{0, "CIRCLE"}, {10, "1"}, {20, "2"}, {40, "5"}}) +
        gruppen({{0, "ARC"}, {10, "0"}, {20, "0"}, {40, "1"}, {50, "350"}, {51, "10"}}) +
        gruppen({{0, "ARC"}, {40, "2"}, {50, "0"}, {51, "360"}}) +   // no centre: the origin
        gruppen({{0, "ARC"}, {40, "2"}, {50, "0"}, {51, "90"}}) +
        gruppen({{0, "ARC"}, {40, "2"}, {50, "1e18"}, {51, "-1e18"}}));
    d.lesen(e);
    ASSERT_GE(d.linien.size(), 2u);
    const tlinie_drwlet& p = d.linien[0].l;
    // A point arrives as a line whose two ends coincide.
    EXPECT_EQ(p.x1, 3);
    EXPECT_EQ(p.x2, 3);
    EXPECT_EQ(p.y2, 4);
    const tlinie_drwlet& k = d.linien[1].l;
    // A circle stays one object instead of being split into chords: x1, y1 hold the centre and x2,
    // y2 the point at its right, here 1 + 5 = 6 at the same height.
    EXPECT_EQ(k.tuep, 3);
    EXPECT_EQ(k.x1, 1);
    EXPECT_EQ(k.y1, 2);
    EXPECT_EQ(k.x2, 6);
    EXPECT_EQ(k.y2, 2);
    // 350 to 10 degrees: round(20 * 60 / 360) = 3 chords; a full circle 60,
    // a quarter 15; huge angles no more than a circle.
    const std::size_t boegen = d.linien.size() - 2;
    // The first three arcs give 78 chords together, so the sum leaves between 3 and 60 for the arc
    // with the huge angles.
    EXPECT_LE(boegen, 3u + 60 + 15 + 60);
    EXPECT_GE(boegen, 3u + 60 + 15 + 3);
    // The indices follow from the chord counts: 0 is the point, 1 the circle, 2 to 4 the arc
    // across zero degrees, 5 to 64 the full circle, 65 to 79 the quarter, and the huge arc starts
    // at 80.
    const tlinie_drwlet& a = d.linien[2].l;
    EXPECT_NEAR(a.x1, std::cos(350 * std::numbers::pi / 180), eps);
    EXPECT_NEAR(d.linien[4].l.x2, std::cos(10 * std::numbers::pi / 180), eps);
    const tlinie_drwlet& voll = d.linien[5].l;
    EXPECT_NEAR(voll.x1, 2, eps);
    EXPECT_NEAR(voll.y1, 0, eps);
    EXPECT_NEAR(d.linien[5 + 59].l.x2, 2, eps);
    EXPECT_NEAR(d.linien[5 + 60 + 14].l.y2, 2, eps);
    // Angles of 1e18 degrees must not lead to infinite or undefined coordinates.
    for (const auto& l : d.linien) {
        EXPECT_TRUE(std::isfinite(l.l.x1) && std::isfinite(l.l.y2));
    }
}

TEST_F(dxftest, ellipsengedrehtundteilweise) {
    // Major axis (2, 2) from the centre (10, 20), ratio 0.5: minor axis (-1, 1).
    const std::string voll = gruppen({{0, "ELLIPSE"}, {10, "10"}, {20, "20"}, {11, "2"}, {21, "2"}, {40, "0.5"}});
    // Groups 41 and 42 are in radians, unlike the degrees of an ARC: this runs from a quarter to
    // half a turn. The minor half axis is 3 * 0.5 = 1.5.
    const std::string teil = gruppen({{0, "ELLIPSE"}, {10, "0"}, {20, "0"}, {11, "3"}, {21, "0"}, {40, "0.5"},
                                      {41, "1.5707963267948966"}, {42, "3.141592653589793"}});
    const std::string gleich = gruppen({{0, "ELLIPSE"}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "0"}, {40, "1"},
                                        {41, "1"}, {42, "1"}});
    // Neither the y part of the axis nor the ratio is given. Such an ellipse yields no polygon, so
    // four entities give three.
    const std::string unvollstaendig = gruppen({{0, "ELLIPSE"}, {10, "0"}, {20, "0"}, {11, "1"}});
    d.lesen(entities(voll + teil + gleich + unvollstaendig));
    ASSERT_EQ(d.polygone.size(), 3u);
    const auto& v = d.polygone[0];
    ASSERT_EQ(v.punkte.size(), 50u);
    for (std::size_t i = 0; i < v.punkte.size(); ++i) {
        // 50 points make 49 steps, so the last point falls on the first again. Each point is the
        // centre plus cos t times the major and sin t times the minor axis, which gives 2 cos t -
        // sin t in x and 2 cos t + sin t in y.
        const double t = 2 * std::numbers::pi * static_cast<double>(i) / 49;
        EXPECT_NEAR(v.punkte[i].first, 10 + 2 * std::cos(t) - std::sin(t), 1e-9);
        EXPECT_NEAR(v.punkte[i].second, 20 + 2 * std::cos(t) + std::sin(t), 1e-9);
    }
    EXPECT_EQ(v.p.schliessen, 6);
    EXPECT_EQ(v.p.mitumriss, 5);
    EXPECT_EQ(v.p.fuellen, 6);
    // A quarter from the top of the minor axis to the left end of the major.
    const auto& q = d.polygone[1];
    EXPECT_NEAR(q.punkte.front().first, 0, 1e-12);
    EXPECT_NEAR(q.punkte.front().second, 1.5, 1e-12);
    EXPECT_NEAR(q.punkte.back().first, -3, 1e-12);
    EXPECT_NEAR(q.punkte.back().second, 0, 1e-12);
    // Equal parameters: the whole ellipse, not an endless loop.
    EXPECT_EQ(d.polygone[2].punkte.size(), 50u);
}

TEST_F(dxftest, solidundtrace) {
    // The ellipse in front has a colour of its own and the SOLID has none, so a colour left over
    // from the entity before would show in the fill colour.
    const std::string e = entities(
        gruppen({{0, "ELLIPSE"}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "0"}, {40, "1"}, {62, "1"}}) +
        gruppen({{0, "SOLID"}, {10, "0"}, {20, "0"}, {11, "4"}, {21, "0"}, {12, "0"}, {22, "3"}, {13, "4"}, {23, "3"}}) +
        gruppen({{0, "TRACE"}, {10, "1"}, {20, "1"}, {11, "2"}, {21, "1"}, {12, "1"}, {22, "2"}, {62, "3"}}));
    d.einstellungen.mitstandardfarbelinien = 6;
    d.lesen(e);
    ASSERT_EQ(d.polygone.size(), 3u);
    const auto& s = d.polygone[1];
    // Corners 1, 2, 4, 3 around; the ellipse before changes nothing of it.
    EXPECT_EQ(s.punkte, (std::vector<std::pair<double, double>>{{0, 0}, {4, 0}, {4, 3}, {0, 3}}));
    // These three switches are the opposite of what an ellipse gets, so values carried over from
    // it would be noticed.
    EXPECT_EQ(s.p.fuellen, 5);
    EXPECT_EQ(s.p.mitumriss, 6);
    EXPECT_EQ(s.p.schliessen, 5);
    EXPECT_EQ(s.p.schraffieren, 0);
    EXPECT_EQ(s.p.fuellfarbe, (rcolor_ext{0, 0, 0}));
    // Without a fourth corner the triangle keeps three.
    const auto& t = d.polygone[2];
    EXPECT_EQ(t.punkte, (std::vector<std::pair<double, double>>{{1, 1}, {2, 1}, {1, 2}}));
    EXPECT_EQ(t.p.fuellfarbe, getacifarbe(3));
    // As outlines: four lines 1-2, 2-4, 4-3, 3-1.
    d.einstellungen.trace_und_solid_alslinien = 5;
    d.lesen(entities(gruppen({{0, "SOLID"}, {10, "0"}, {20, "0"}, {11, "4"}, {21, "0"}, {12, "0"}, {22, "3"},
                              {13, "4"}, {23, "3"}})));
    ASSERT_EQ(d.linien.size(), 4u);
    // The second line runs from corner 2 at (4, 0) to corner 4 at (4, 3), the third from there to
    // corner 3 at (0, 3).
    EXPECT_EQ(d.linien[1].l.x1, 4);
    EXPECT_EQ(d.linien[1].l.y2, 3);
    EXPECT_EQ(d.linien[2].l.x2, 0);
    EXPECT_EQ(d.linien[2].l.y2, 3);
}

TEST_F(dxftest, polylinienbreitenundausbuchtungen) {
    // kopf must come before the first vertex: a group 10 opens a vertex, and width groups after it
    // could belong to that vertex.
    const auto lw = [](const std::string& kopf, std::initializer_list<std::pair<double, double>> p) {
        std::string t = gruppen({{0, "LWPOLYLINE"}}) + kopf;
        for (const auto& [x, y] : p) {
            t += gruppen({{10, std::to_string(x)}, {20, std::to_string(y)}});
        }
        return t;
    };
    // Constant width 0.3: lines with a pen of 0.3 mm; closed: a closing
    // segment, which becomes a polygon.
    d.lesen(entities(lw(gruppen({{43, "0.3"}, {70, "1"}}), {{0, 0}, {10, 0}, {10, 10}})));
    ASSERT_EQ(d.linien.size(), 2u);
    EXPECT_EQ(d.linien[0].l.penw, 0.3f);
    ASSERT_EQ(d.polygone.size(), 1u);
    EXPECT_EQ(d.polygone[0].p.fuellen, 5);
    // Width 1.0: filled four-corner polygons around each segment.
    d.lesen(entities(lw(gruppen({{43, "1.0"}}), {{0, 0}, {10, 0}})));
    // Half the width, 0.5, is set off on either side at right angles to the segment, which gives
    // the corners at y = 0.5 and y = -0.5.
    ASSERT_EQ(d.polygone.size(), 1u);
    EXPECT_EQ(d.polygone[0].punkte,
              (std::vector<std::pair<double, double>>{{0, 0.5}, {0, -0.5}, {10, -0.5}, {10, 0.5}}));
    // A bulge of 1 from (0, 0) to (2, 0): a half circle through (1, -1).
    d.lesen(entities(gruppen({{0, "LWPOLYLINE"}, {10, "0"}, {20, "0"}, {42, "1"}, {10, "2"}, {20, "0"}})));
    // The bulge is the tangent of a quarter of the arc's angle, so 1 means 4 * 45 = 180 degrees,
    // and 180 * 60 / 360 = 30 chords. Centre (1, 0) and radius 1 put the end of chord 15, index
    // 14, at the lowest point (1, -1).
    ASSERT_EQ(d.linien.size(), 30u);
    EXPECT_NEAR(d.linien[0].l.x1, 0, eps);
    EXPECT_NEAR(d.linien[14].l.x2, 1, eps);
    EXPECT_NEAR(d.linien[14].l.y2, -1, eps);
    EXPECT_NEAR(d.linien[29].l.x2, 2, eps);
    // POLYLINE with vertices: default widths of the header, a vertex's own
    // width, a face record left out, SEQEND; the header's colour.
    d.einstellungen.mitstandardfarbelinien = 6;
    d.lesen(entities(gruppen({{0, "POLYLINE"}, {62, "1"}, {66, "1"}, {70, "0"}, {0, "VERTEX"}, {10, "0"}, {20, "0"},
                              {0, "VERTEX"}, {10, "5"}, {20, "0"}, {0, "VERTEX"}, {10, "9"}, {20, "9"}, {70, "128"},
                              {0, "VERTEX"}, {10, "5"}, {20, "5"}, {0, "SEQEND"}}) +
                     linie(7, 7, 8, 8)));
    // Without the vertex at (9, 9), which carries 70 = 128, three vertices remain: (0, 0), (5, 0)
    // and (5, 5). They make two lines, and the separate LINE is the third.
    ASSERT_EQ(d.linien.size(), 3u);
    EXPECT_EQ(d.linien[1].l.x2, 5);
    EXPECT_EQ(d.linien[1].l.y2, 5);
    EXPECT_EQ(d.linien[0].l.myrgb, getacifarbe(1));
    EXPECT_EQ(d.linien[2].l.x1, 7);
    EXPECT_EQ(d.getanzbefehle(), 3);        // polyline, its vertices, the line
}

// The curve is handed on as a polygon through its group 10 points. Points beyond the polygon's
// 5000 are dropped and the import is marked incomplete, but the next spline is still read in full.
TEST_F(dxftest, splinehatmehrpunktealsdaspolygonhaelt) {
    std::string s = gruppen({{0, "SPLINE"}});
    for (int i = 0; i < 5001; ++i) {
        s += gruppen({{10, std::to_string(i)}, {20, "0"}, {30, "0"}});
    }
    d.lesen(entities(s + gruppen({{0, "SPLINE"}, {10, "0"}, {20, "0"}, {11, "5"}, {21, "5"}, {10, "1"}, {20, "1"},
                                  {10, "2"}, {20, "0"}})));
    ASSERT_EQ(d.polygone.size(), 2u);
    EXPECT_EQ(d.polygone[0].punkte.size(), 5000u);
    EXPECT_FALSE(d.vollstaendiggeladen);
    // The point in groups 11 and 21 does not appear among the corners.
    EXPECT_EQ(d.polygone[1].punkte, (std::vector<std::pair<double, double>>{{0, 0}, {1, 1}, {2, 0}}));
}

// ---------------------------------------------------------------- texts

TEST_F(dxftest, texteausrichtungundsteuerzeichen) {
    const auto text = [](std::initializer_list<std::pair<int, std::string>> g) {
        return gruppen({{0, "TEXT"}}) + gruppen(g);
    };
    d.einstellungen.faktorschriftgroesse = 0.5;
    d.lesen(entities(text({{10, "1"}, {20, "2"}, {40, "4"}, {1, "%%c50 %%d %%p 100%%% %%uunter"}, {72, "1"}}) +
                     text({{10, "0"}, {20, "0"}, {11, "4"}, {21, "2"}, {1, "a"}, {72, "3"}}) +
                     text({{10, "0"}, {20, "0"}, {11, "4"}, {21, "2"}, {1, "b"}, {72, "2"}}) +
                     text({{10, "9"}, {20, "9"}, {1, ""}}) +
                     text({{10, "5"}, {20, "5"}, {1, "w"}, {62, "7"}})));
    // Five texts go in; the one with an empty string is not handed on.
    ASSERT_EQ(d.texte.size(), 4u);
    const ttexte_drwlet& a = d.texte[0].t;
    // %%c, %%d and %%p become one character each, %%% becomes a single percent sign, and %%u
    // vanishes without a replacement.
    EXPECT_EQ(a.s_s_t, "Ø50 ° ± 100% unter");
    EXPECT_EQ(a.x1, 1);                        // centred, no alignment point: the insertion point
    EXPECT_EQ(a.mytbits1, 1);
    // Height 4 times the factor 0.5.
    EXPECT_EQ(a.gross, 2.0f);
    const ttexte_drwlet& b = d.texte[1].t;
    // With 72 = 3 the text lies between both points: it is placed at the middle of (0, 0) and (4,
    // 2) and turned along their connection, about 26.57 degrees.
    EXPECT_EQ(b.x1, 2);
    EXPECT_EQ(b.y1, 1);
    EXPECT_NEAR(b.wink, std::atan2(2.0, 4.0) * 180 / std::numbers::pi, 1e-4);
    // With 72 = 2 the alignment point counts, not the insertion point at 0.
    EXPECT_EQ(d.texte[2].t.x1, 4);
    EXPECT_EQ(d.texte[2].t.mytbits1, 2);
    // The next text starts afresh: no alignment point of the one before.
    EXPECT_EQ(d.texte[3].t.x1, 5);
    EXPECT_EQ(d.texte[3].t.mytbits1, 0);
}

TEST_F(dxftest, textkodierungen) {
    const std::string cp1252 = "\xe4\xf6\xfc\xdf \x80";
    const std::string utf8 = "äöüß €";
    const auto datei = [](const std::string& version, const std::string& text) {
        return gruppen({{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, version}, {0, "ENDSEC"}}) +
               entities(gruppen({{0, "TEXT"}, {1, text}}));
    };
    struct rfall { std::string version, text, erwartet; };
    // The version in the header decides how bytes are read: as code page 1252 for AC1009 and
    // AC1018, as UTF-8 for AC1021 and AC1032. What arrives is UTF-8 in every case. The doubled
    // backslash puts the plain characters \U+0416 into the file, which the reader has to resolve
    // itself.
    const rfall faelle[] = {
        {"AC1009", cp1252, utf8},
        {"AC1018", cp1252 + "\\U+0416", utf8 + "Ж"},
        {"AC1021", utf8 + " Ж", utf8 + " Ж"},
        {"AC1032", "x\xe4", "xä"},             // a byte that is no UTF-8 keeps its code page meaning
    };
    for (const rfall& f : faelle) {
        SCOPED_TRACE(f.version);
        d.lesen(datei(f.version, f.text));
        ASSERT_EQ(d.texte.size(), 1u);
        EXPECT_EQ(d.texte[0].t.s_s_t, f.erwartet);
    }
}

// ---------------------------------------------------------------- blocks

TEST_F(dxftest, einfuegungengedrehtskaliertundalsraster) {
    const std::string b = bloecke(gruppen({{0, "BLOCK"}, {2, "B"}, {70, "2"}, {10, "1"}, {20, "1"},
                                           // An attribute definition does not touch the block's header.
                                           {0, "ATTDEF"}, {2, "TAG"}, {8, "ANDERS"}, {10, "50"}, {20, "50"}, {70, "0"},
                                           {0, "LINE"}, {10, "1"}, {20, "1"}, {11, "2"}, {21, "1"},
                                           {0, "TEXT"}, {10, "1"}, {20, "1"}, {40, "1"}, {1, "T"},
                                           {0, "ENDBLK"}}));
    const std::string e = entities(
        gruppen({{0, "INSERT"}, {2, "B"}, {10, "10"}, {20, "20"}, {41, "2"}, {42, "3"}, {50, "90"}}) +
        gruppen({{0, "INSERT"}, {2, "B"}, {10, "0"}, {20, "0"}, {70, "3"}, {44, "10"}, {71, "2"}, {45, "5"}}) +
        gruppen({{0, "INSERT"}, {2, "FEHLT"}, {10, "0"}, {20, "0"}}));
    d.lesen(b + e);
    // The first insert gives one line, the grid 3 * 2 = 6, and the insert of a block that does not
    // exist gives none.
    ASSERT_EQ(d.linien.size(), 1u + 6);
    // Scaled by (2, 3) about the base point, turned by 90 degrees about (10, 20).
    const tlinie_drwlet& l = d.linien[0].l;
    // Relative to the base point (1, 1) the line runs from (0, 0) to (1, 0). Scaling makes the end
    // (2, 0), the turn (0, 2), and the shift to the insertion point (10, 22).
    EXPECT_NEAR(l.x1, 10, eps);
    EXPECT_NEAR(l.y1, 20, eps);
    EXPECT_NEAR(l.x2, 10, eps);
    EXPECT_NEAR(l.y2, 22, eps);
    ASSERT_EQ(d.texte.size(), 1u + 6);
    const ttexte_drwlet& t = d.texte[0].t;
    EXPECT_NEAR(t.wink, 90, 1e-4);             // the text turns with the insert
    EXPECT_NEAR(t.gross, 3, 1e-5);             // and grows with its y scale
    // Three columns 10 apart and two rows 5 apart: the line first in every cell.
    const double xs[] = {0, 0, 10, 10, 20, 20}, ys[] = {0, 5, 0, 5, 0, 5};
    for (int i = 0; i < 6; ++i) {
        // Index 0 belongs to the first insert. Rows change faster than columns, and the base point
        // is subtracted, so the first cell starts at (0, 0) although the block's line starts at
        // (1, 1).
        EXPECT_NEAR(d.linien[1 + i].l.x1, xs[i], eps);
        EXPECT_NEAR(d.linien[1 + i].l.y1, ys[i], eps);
    }
    // An insert whose block is not found does not count as an incomplete import.
    EXPECT_TRUE(d.vollstaendiggeladen);
}

TEST_F(dxftest, verschachteltevorausundbemassungen) {
    // A uses B, which is defined after it; C uses A; the dimension copies
    // its block as it stands.
    const std::string b = bloecke(
        gruppen({{0, "BLOCK"}, {2, "A"}, {10, "0"}, {20, "0"}, {0, "INSERT"}, {2, "B"}, {10, "100"}, {20, "0"},
                 {0, "ENDBLK"}}) +
        gruppen({{0, "BLOCK"}, {2, "B"}, {10, "0"}, {20, "0"}, {0, "LINE"}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "0"},
                 {0, "ENDBLK"}}) +
        gruppen({{0, "BLOCK"}, {2, "C"}, {10, "0"}, {20, "0"}, {0, "INSERT"}, {2, "B"}, {10, "0"}, {20, "7"},
                 {0, "ENDBLK"}}) +
        gruppen({{0, "BLOCK"}, {2, "*D1"}, {10, "0"}, {20, "0"}, {0, "LINE"}, {10, "3"}, {20, "3"}, {11, "4"},
                 {21, "4"}, {0, "ENDBLK"}}));
    d.lesen(b + entities(gruppen({{0, "INSERT"}, {2, "A"}, {10, "5"}, {20, "5"}, {50, "90"}}) +
                         gruppen({{0, "INSERT"}, {2, "C"}, {10, "0"}, {20, "0"}}) +
                         gruppen({{0, "DIMENSION"}, {2, "*D1"}, {10, "99"}, {20, "99"}})));
    ASSERT_EQ(d.linien.size(), 3u);
    // B at (100, 0) inside A, A turned by 90 degrees at (5, 5).
    EXPECT_NEAR(d.linien[0].l.x1, 5, eps);
    // The inner insert is applied first: B's start lies at (100, 0), the turn takes it to (0,
    // 100), and the shift by (5, 5) to (5, 105).
    EXPECT_NEAR(d.linien[0].l.y1, 105, eps);
    EXPECT_NEAR(d.linien[0].l.x2, 5, eps);
    EXPECT_NEAR(d.linien[0].l.y2, 106, eps);
    // The block C places B at (0, 7) and is itself inserted at the origin without a turn.
    EXPECT_NEAR(d.linien[1].l.y1, 7, eps);
    // The dimension's own point (99, 99) does not shift the block: its line stays at (3, 3) to (4,
    // 4).
    EXPECT_EQ(d.linien[2].l.x1, 3);
    EXPECT_EQ(d.linien[2].l.y2, 4);
}

// A further BLOCKS section, also after an empty one, adds its blocks to
// those before.
TEST_F(dxftest, mehrereblockabschnitte) {
    // Coordinates that are left out count as 0, and the two blocks differ only in the x of the
    // line's end, by which the result shows which block was drawn.
    const std::string a = gruppen({{0, "BLOCK"}, {2, "A"}, {0, "LINE"}, {11, "1"}, {0, "ENDBLK"}});
    const std::string b = gruppen({{0, "BLOCK"}, {2, "B"}, {0, "LINE"}, {11, "2"}, {0, "ENDBLK"}});
    const std::string einfuegen = entities(gruppen({{0, "INSERT"}, {2, "A"}}) + gruppen({{0, "INSERT"}, {2, "B"}}));
    struct rfall {
        std::string datei;
        std::vector<double> x2;
    };
    // In the first file block A is never defined, so its insert draws nothing and only B's 2
    // remains. In the second an empty section lies between A and B and must not remove A.
    for (const auto& f : {rfall{bloecke("") + bloecke(b) + einfuegen, {2}},
                          rfall{bloecke(a) + bloecke("") + bloecke(b) + einfuegen, {1, 2}}}) {
        d.lesen(f.datei);
        ASSERT_EQ(d.linien.size(), f.x2.size());
        for (std::size_t i = 0; i < f.x2.size(); ++i) {
            EXPECT_EQ(d.linien[i].l.x2, f.x2[i]);
        }
        EXPECT_TRUE(d.vollstaendiggeladen);
    }
}

TEST_F(dxftest, einfuegungvererbtfarbe) {
    d.einstellungen.mitstandardfarbelinien = 6;
    const std::string t = tabellen(gruppen({{0, "TABLE"}, {2, "LAYER"}, {0, "LAYER"}, {2, "GRUEN"}, {62, "3"},
                                            {0, "ENDTAB"}}));
    const std::string b = bloecke(gruppen({{0, "BLOCK"}, {2, "B"}, {0, "LINE"}, {11, "1"}, {0, "LINE"}, {62, "5"},
                                           {11, "2"}, {0, "ENDBLK"}}));
    d.lesen(t + b + entities(gruppen({{0, "INSERT"}, {2, "B"}, {8, "GRUEN"}}) + gruppen({{0, "INSERT"}, {2, "B"}})));
    // Each insert delivers the block's two lines in their order: 0 and 1 come from the insert on
    // GRUEN, 2 and 3 from the one without a layer.
    ASSERT_EQ(d.linien.size(), 4u);
    EXPECT_EQ(d.linien[0].l.myrgb, getacifarbe(3));   // layer 0, no colour: the insert's
    EXPECT_EQ(d.linien[1].l.myrgb, getacifarbe(5));   // its own
    // The line takes over the insert's layer along with its colour; the value matches that of a
    // line placed directly on a layer other than 0.
    EXPECT_EQ(d.linien[0].flags, 1);
    EXPECT_EQ(d.linien[2].l.myrgb, getacifarbe(7));   // an insert on layer 0 passes nothing
}

// Inserts that multiply without end stop at the import's limit.
TEST_F(dxftest, vervielfachungbegrenzt) {
    const auto anfang = std::chrono::steady_clock::now();
    // C inserts itself and also E, which inserts C again, so expanding them would never end. On
    // top of that the grids are huge: 1000 * 1000 copies of B inside C, and 32767 * 32767, over a
    // billion, among the entities.
    const std::string b = bloecke(
        gruppen({{0, "BLOCK"}, {2, "B"}, {0, "LINE"}, {11, "1"}, {0, "ENDBLK"}}) +
        gruppen({{0, "BLOCK"}, {2, "C"}, {0, "INSERT"}, {2, "B"}, {70, "1000"}, {71, "1000"}, {0, "INSERT"}, {2, "C"},
                 {0, "INSERT"}, {2, "E"}, {70, "30000"}, {71, "30000"}, {0, "ENDBLK"}}) +
        gruppen({{0, "BLOCK"}, {2, "E"}, {0, "INSERT"}, {2, "C"}, {0, "ENDBLK"}}));
    // Both limits are set on the reader before the read, low enough that the test reaches them
    // quickly.
    d.maxdatensaetze = 200'000;
    d.maxblockdaten = 100'000;
    d.lesen(b + entities(gruppen({{0, "INSERT"}, {2, "B"}, {70, "32767"}, {71, "32767"}}) +
                         gruppen({{0, "INSERT"}, {2, "E"}, {70, "32767"}, {71, "32767"}})));
    EXPECT_FALSE(d.vollstaendiggeladen);
    EXPECT_LE(static_cast<std::int64_t>(d.linien.size()), d.maxdatensaetze);
    // The time bound also catches loops that run on without delivering lines, which the count
    // above would miss. The steady clock does not jump when the system time is changed.
    EXPECT_LT(std::chrono::steady_clock::now() - anfang, std::chrono::seconds(20));
}

// ---------------------------------------------------------------- settings and progress

// The settings are one value handed to the reader; no dialog runs.
TEST_F(dxftest, einstellungenalswertohnedialog) {
    // Stands in as the dialog service and records runs, so a dialog opened during the import would
    // show up in laeufe.
    theadlessdialoge dialoge;
    tdienste dienste;
    dienste.setze(&dialoge);
    rdxfeinstellungen e;
    e.standardstiftbreite = 0.75;
    e.faktorschriftgroesse = 3;
    e.stdline = {1, 2, 3};
    e.mitstandardfarbetexte = schalternein;
    d.einstellungen = e;
    // Both entities carry a colour of their own. The line still gets stdline, because its switch
    // is left at the default, while the text keeps colour 1, because the switch for texts is
    // turned off.
    d.lesen(entities(linie(0, 0, 1, 1, gruppen({{62, "3"}})) +
                     gruppen({{0, "TEXT"}, {10, "1"}, {20, "2"}, {40, "2"}, {1, "t"}, {62, "1"}})));
    dienste.zuruecksetzen();
    ASSERT_EQ(d.linien.size(), 1u);
    EXPECT_EQ(d.linien[0].l.penw, 0.75f);
    EXPECT_EQ(d.linien[0].l.myrgb, (rcolor_ext{1, 2, 3}));
    ASSERT_EQ(d.texte.size(), 1u);
    // Height 2 times the factor 3.
    EXPECT_EQ(d.texte[0].t.gross, 6.0f);
    const rcolor_ext rot = getacifarbe(1);
    EXPECT_EQ((rcolor_ext{d.texte[0].t.ro, d.texte[0].t.gr, d.texte[0].t.bl}), rot);
    EXPECT_TRUE(dialoge.laeufe.empty());
    EXPECT_EQ(d.meldungen, 0);
}

// A progress that says stop ends the import after the entities before it,
// which is a cancel, not an incomplete file.
TEST_F(dxftest, fortschrittbricht) {
    // Says stop at the third command and notes each name it is asked about.
    struct tstopp : tdxffortschritt {
        std::vector<std::string> befehle;
        bool weiter(std::int32_t n, std::string_view befehl) override {
            befehle.emplace_back(befehl);
            return n < 3;
        }
    } stopp;
    std::string text;
    for (int i = 0; i < 5; ++i) {
        text += linie(i, 0, i, 1);
    }
    const std::string datei = entities(text);
    tdxfspeicher q(datei);
    // Calls the reader directly, because lesen passes no progress object. The recorder is still
    // empty here, so nothing has to be cleared.
    d.einlesen(q, &stopp);
    // The progress is asked before the entity is handed on: the third command is counted and
    // named, but its line no longer arrives.
    EXPECT_EQ(d.linien.size(), 2u);
    EXPECT_EQ(d.getanzbefehle(), 3);
    EXPECT_TRUE(d.vollstaendiggeladen);
    EXPECT_EQ(stopp.befehle, (std::vector<std::string>{"LINE", "LINE", "LINE"}));
}

}  // namespace

}  // namespace dxf_test
