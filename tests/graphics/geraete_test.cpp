#include "graphics/geraete.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "base/abbildung.h"
#include "base/dateien.h"
#include "base/stift.h"
#include "platform/headless/system.h"
#include "tests/fehlerdateisystem.h"
#include "tests/graphics/blatt.h"

namespace geraete_test {

namespace {

// An independent reader of ".cad" bytes: little-endian values in order.
class tcadleser {
public:
    explicit tcadleser(const std::string& pfad) {
        std::ifstream ein(pfad, std::ios::binary);
        daten_.assign(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
    }
    std::int32_t ganz() {
        std::uint32_t u = 0;
        for (int i = 0; i < 4; ++i) {
            u |= static_cast<std::uint32_t>(byte()) << (8 * i);
        }
        return static_cast<std::int32_t>(u);
    }
    std::uint8_t byte() {
        if (pos_ >= daten_.size()) {
            ++ueberlauf;
            return 0;
        }
        return static_cast<std::uint8_t>(daten_[pos_++]);
    }
    float einfach() {
        const std::int32_t i = ganz();
        float f = 0;
        std::memcpy(&f, &i, 4);
        return f;
    }
    double doppelt() {
        std::uint64_t u = 0;
        for (int i = 0; i < 8; ++i) {
            u |= static_cast<std::uint64_t>(byte()) << (8 * i);
        }
        double d = 0;
        std::memcpy(&d, &u, 8);
        return d;
    }
    bool ende() const { return pos_ == daten_.size(); }
    int ueberlauf = 0;

private:
    std::string daten_;
    std::size_t pos_ = 0;
};

std::string temppfad(const char* name) {
    return (std::filesystem::temp_directory_path() / name).string();
}

std::vector<std::string> zeilen(const std::string& pfad) {
    std::ifstream ein(pfad);
    std::vector<std::string> z;
    std::string l;
    while (std::getline(ein, l)) {
        if (!l.empty() && l.back() == '\r') {
            l.pop_back();
        }
        z.push_back(l);
    }
    return z;
}

using geraetetest = tblatttest;

// Header, a line inside and one outside the picture, a fill and a text:
// the file read back value by value.
TEST_F(geraetetest, cadgoldendatei) {
    const std::string pfad = temppfad("kruv_h7_golden.cad");
    grinit(pfad, geraetcad, false, 297, 1);
    pspace(0, 0.5, 0, 0.5);
    map(0, 6384, 0, 6384);
    positn(1000, 1000);
    join(2000, 3000);
    positn(7000, 7000);                        // wholly outside the picture space
    join(8000, 9000);
    stiftzustand.farbtabelle[4] = {10, 20, 30};
    rechteckfuellen(5, 100, 100, 200, 300);
    positn(5000, 5000);
    typecs("A\xC3\xA9\xE2\x82\xAC", 1);        // A, e acute, euro sign
    geraetezustand.cadstrom->schliessen();     // the file in its place, as the output does
    geraetezustand.cadstrom.reset();
    geraetezustand.cadstromoffen = false;

    tcadleser l(pfad);
    EXPECT_EQ(l.ganz(), 30);
    EXPECT_EQ(l.ganz(), 4);
    EXPECT_EQ(l.ganz(), 2017);
    EXPECT_EQ(l.ganz(), 1);
    EXPECT_EQ(l.byte(), 5);
    for (int i = 0; i < 19; ++i) {
        EXPECT_EQ(l.ganz(), 0);
    }
    EXPECT_EQ(l.ganz(), 1);                    // slot 1 in use besides slot 0
    EXPECT_EQ(l.ganz(), 0);                    // slot 0: the Windows font
    ASSERT_EQ(l.ganz(), 5);
    for (char c : std::string("Arial")) {
        EXPECT_EQ(l.ganz(), c);
    }
    EXPECT_EQ(l.ganz(), 1);
    EXPECT_EQ(l.ganz(), 255);                  // LOGFONT height as measured
    EXPECT_EQ(l.ganz(), 0);
    EXPECT_EQ(l.ganz(), 0);
    EXPECT_EQ(l.ganz(), 0);
    EXPECT_EQ(l.ganz(), 400);
    for (int b : {0, 0, 0, 0, 0, 0, 0, 34}) {
        EXPECT_EQ(l.byte(), b);
    }
    EXPECT_EQ(l.ganz(), 1);                    // slot 1: the standard set, without its folder
    ASSERT_EQ(l.ganz(), 12);
    for (char c : std::string("STANDARD.STZ")) {
        EXPECT_EQ(l.ganz(), c);
    }
    EXPECT_EQ(l.ganz(), 0);
    EXPECT_EQ(l.ganz(), 1);                    // end of the header
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(l.doppelt(), -1.0);
    }
    // The line.
    EXPECT_EQ(l.ganz(), 2);
    EXPECT_EQ(l.ganz(), 0);
    EXPECT_EQ(l.ganz(), 1000 - 32766);
    EXPECT_EQ(l.ganz(), 1000 - 32766);
    EXPECT_EQ(l.ganz(), 2000 - 32766);
    EXPECT_EQ(l.ganz(), 3000 - 32766);
    EXPECT_EQ(l.ganz(), 0);
    EXPECT_EQ(l.einfach(), 5.0f);
    EXPECT_EQ(l.byte(), 0);
    EXPECT_EQ(l.byte(), 0);
    EXPECT_EQ(l.byte(), 0);
    EXPECT_EQ(l.einfach(), 0.2f);
    // The fill: five points clipped to the picture space, minus the offset.
    EXPECT_EQ(l.ganz(), 4);
    EXPECT_EQ(l.ganz(), 0);
    ASSERT_EQ(l.ganz(), 5);
    EXPECT_EQ(l.byte(), 10);
    EXPECT_EQ(l.byte(), 20);
    EXPECT_EQ(l.byte(), 30);
    const int punkte[5][2] = {{100, 100}, {100, 300}, {200, 300}, {200, 100}, {100, 100}};
    for (const auto& p : punkte) {
        EXPECT_EQ(l.ganz(), p[0] - 32766);
        EXPECT_EQ(l.ganz(), p[1] - 32766);
    }
    // The text: one record, characters beyond one byte as "?".
    EXPECT_EQ(l.ganz(), 7);
    EXPECT_EQ(l.ganz(), 0);
    EXPECT_EQ(l.ganz(), 5000 - 32766);
    EXPECT_EQ(l.ganz(), 5000 - 32766);
    EXPECT_EQ(l.ganz(), 1);
    EXPECT_EQ(l.einfach(), 0.0f);
    EXPECT_EQ(l.einfach(), 20.001f);
    l.byte();
    l.byte();
    l.byte();
    EXPECT_EQ(l.einfach(), 0.2f);
    ASSERT_EQ(l.ganz(), 3);
    EXPECT_EQ(l.byte(), 'A');
    EXPECT_EQ(l.byte(), 0xE9);
    EXPECT_EQ(l.byte(), '?');
    EXPECT_TRUE(l.ende());
    EXPECT_EQ(l.ueberlauf, 0);
    std::filesystem::remove(pfad);
}

TEST_F(geraetetest, cadkopfnurmitslotnull) {
    grinit("", geraetbildschirm, false, 297, 1);
    schriftzustand.zeichensaetze[1]->charsetgeladen = false;
    const std::string pfad = temppfad("kruv_h7_kopf.cad");
    {
        tbufstream s(pfad, stanlegen);
        cadkopf(s);
    }
    tcadleser l(pfad);
    for (int i = 0; i < 4; ++i) {
        l.ganz();
    }
    l.byte();
    for (int i = 0; i < 19; ++i) {
        l.ganz();
    }
    EXPECT_EQ(l.ganz(), 0);                    // no slot 1..25 in use
    EXPECT_EQ(l.ganz(), 0);                    // still the record of slot 0
    const int n = l.ganz();
    for (int i = 0; i < n; ++i) {
        l.ganz();
    }
    EXPECT_EQ(l.ganz(), 1);
    for (int i = 0; i < 5; ++i) {
        l.ganz();
    }
    for (int i = 0; i < 8; ++i) {
        l.byte();
    }
    EXPECT_EQ(l.ganz(), 1);
    EXPECT_TRUE(l.ende());
    std::filesystem::remove(pfad);
}

// A ".cad" file that cannot be written to the end (the disk full after a
// few bytes) is reported once, and never stands half written.
TEST_F(geraetetest, cadschreibfehlerwirdgemeldet) {
    tfehlerdateisystem voll;
    voll.platz = 1000;
    tdienste eigene;
    eigene.setze(&voll);
    const std::string pfad = temppfad("kruv_voll.cad");
    std::filesystem::remove(pfad);
    grinit(pfad, geraetcad, false, 297, 1);
    pspace(0, 0.5, 0, 0.5);
    map(0, 6384, 0, 6384);
    // More than the stream gathers before it writes.
    for (int i = 0; i < 5000; ++i) {
        positn(100, 100 + i % 400);
        join(200, 100 + i % 400);
    }
    EXPECT_EQ(gesammeltemeldungen(), std::vector<std::string>{"Fehler|Datei " + pfad +
                                                              "|konnte nicht vollständig geschrieben werden !|"
                                                              "Datenträger ist voll !|"});
    geraetezustand.cadstrom.reset();
    geraetezustand.cadstromoffen = false;
    EXPECT_FALSE(std::filesystem::exists(pfad));
}

TEST_F(geraetetest, zeichnungsdateischreibfehlerwirdgemeldet) {
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full";
    }
    ASSERT_TRUE(textdateianlegen(geraetezustand.ausgabetextdatei, "/dev/full"));
    grinit("/dev/full", geraetzeichnung, false, 297, 1);
    for (int i = 0; i < 400; ++i) {
        positn(0.2, 0.2 + i * 0.001);
        join(0.3, 0.2 + i * 0.001);
    }
    EXPECT_EQ(gesammeltemeldungen(),
              std::vector<std::string>{"Fehler|Datei /dev/full|konnte nicht vollständig geschrieben werden !|"});
    EXPECT_FALSE(geraetezustand.ausgabetextdatei.schliessen());
}

// Pieces cut by the kernel clip polygon go to the file one by one: the
// first that cannot be written beeps, the later ones stay silent.
TEST_F(geraetetest, geschnittenestueckpiepteinmalbeimschreibfehler) {
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full";
    }
    theadlesssystem system;
    dienste.setze(&system);
    ASSERT_TRUE(textdateianlegen(geraetezustand.ausgabetextdatei, "/dev/full"));
    grinit("/dev/full", geraetzeichnung, false, 297, 1);
    auto poly = std::make_unique<tfillpoly>();
    initpoly(*poly);
    for (auto [x, y] : {std::pair{0.05, 0.1}, {0.6, 0.1}, {0.6, 0.8}, {0.05, 0.8}}) {
        addpoly(*poly, x, y);
    }
    EXPECT_TRUE(clippoly(*poly, 1));
    ASSERT_FALSE(plotzustand.ohneclippolygon);
    for (int i = 0; i < 400; ++i) {
        positn(0.01, 0.2 + i * 0.001);
        join(0.9, 0.2 + i * 0.001);            // cut at both sides of the square
    }
    EXPECT_EQ(system.piepser, 1);
    EXPECT_EQ(gesammeltemeldungen(),
              std::vector<std::string>{"Fehler|Datei /dev/full|konnte nicht vollständig geschrieben werden !|"});
    EXPECT_FALSE(geraetezustand.ausgabetextdatei.schliessen());
    plotzustand.clippolygon.init();
    plotzustand.ohneclippolygon = true;
}

TEST_F(geraetetest, cadnichtanlegbar) {
    grinit("/nicht/vorhanden/x.cad", geraetcad, false, 297, 1);
    EXPECT_EQ(gesammeltemeldungen(),
              std::vector<std::string>{"Fehler|Datei /nicht/vorhanden/x.cad|kann nicht geöffnet werden !|"});
    positn(0.2, 0.2);
    join(0.3, 0.3);                            // drawing goes on, nothing is written
    geraetezustand.cadstrom.reset();
    geraetezustand.cadstromoffen = false;
}

TEST_F(geraetetest, zeichnungsdateigoldendatei) {
    const std::string pfad = temppfad("kruv_h7_golden.dlt");
    ASSERT_TRUE(textdateianlegen(geraetezustand.ausgabetextdatei, pfad));
    grinit("", geraetzeichnung, false, 297, 1);
    pspace(0, 1, 0, 1);
    map(0, 29700, 0, 29700);
    positn(1000, 2000);
    join(3000, 4000);
    stiftzustand.farbtabelle[1] = {1, 2, 3};
    rechteckfuellen(2, 100, 100, 200, 300);
    setzestiftdirekt(9, 8, 7, 0.35f);
    positn(5000, 6000);
    typecs("Hallo", 1);
    // World coordinates: millimetres to metres of the plan.
    auto& w = abbildung.weltumrechnung;
    w = {2000, 1000, 3500000, 5800000, 10, 20};
    abbildung.mitweltkoordinaten = 5;
    positn(1000, 2000);
    join(3000, 4000);
    ASSERT_TRUE(geraetezustand.ausgabetextdatei.schliessen());
    const std::vector<std::string> erwartet = {
        "1", "1",
        " 1.00000000000000E+0001  2.00000000000000E+0001  3.00000000000000E+0001  4.00000000000000E+0001 0.20000 "
        "0 0 0 0 5.00 0 0 20",
        " 1",
        "4", "13", "1 2 3", "0 0 0  2.00000000000000E-0001", "0 0 0  2.00000000000000E-0001",
        "0  5.00000000000000E+0000", "5 0 6  2.00000000000000E+0001 a",
        "0 0  5.00000000000000E+0000  2.00000000000000E+0000  0.00000000000000E+0000", "5",
        " 1.00000000000000E+0000  1.00000000000000E+0000", " 1.00000000000000E+0000  3.00000000000000E+0000",
        " 2.00000000000000E+0000  3.00000000000000E+0000", " 2.00000000000000E+0000  1.00000000000000E+0000",
        " 1.00000000000000E+0000  1.00000000000000E+0000", "", " 1",
        "2", "2", "50.0000 60.0000 0 2.00 0 9 8 7 1", "Hallo", "1",
        "1", "1",
        " 3.50000000000000E+0006  5.80000000000000E+0006  3.50004000000000E+0006  5.80002000000000E+0006 0.35000 "
        "9 8 7 0 5.00 0 0 20",
        " 1"};
    EXPECT_EQ(zeilen(pfad), erwartet);
    std::filesystem::remove(pfad);
}

struct tdxfprotokoll : tdxfausgabe {
    int linien = 0;
    int solids = 0;
    std::vector<std::string> texte;
    std::vector<rgenaueenden> enden;
    bool getinit() const override { return true; }
    void dxflinie(rcolor_ext, double x1, double y1, double x2, double y2, int, float) override {
        ++linien;
        enden.push_back({x1, y1, x2, y2});
    }
    void dxfsolid(const tfillpoly&, rcolor_ext) override { ++solids; }
    void dxftexte(double, double, std::string_view t, std::string_view, rcolor_ext, double, double) override {
        texte.emplace_back(t);
    }
};

TEST_F(geraetetest, nurmessenschreibtnichtsindateien) {
    tdxfprotokoll dxf;
    grafik.dxfziel = &dxf;
    grinit("", geraetdxf, false, 297, 1);
    EXPECT_EQ(abbildung.geraeteeinheiten, 14270);
    positn(0.2, 0.2);
    join(0.5, 0.5);
    EXPECT_EQ(dxf.linien, 1);
    nurmessen(true);
    join(0.6, 0.2);
    rechteckfuellen(1, 0.2, 0.2, 0.3, 0.3);
    EXPECT_EQ(dxf.linien, 1);
    EXPECT_EQ(dxf.solids, 0);
    nurmessen(false);
    rechteckfuellen(1, 0.2, 0.2, 0.3, 0.3);
    EXPECT_EQ(dxf.solids, 1);
    grafik.dxfziel = nullptr;
}

// The DXF device gets a solid line's ends unrounded where the picture's
// clip box left them; an end it moved is whole device units. (Sheet 1:
// 14270 units high, picture space 0.1 to 0.95, user window 0 to 1.)
TEST_F(geraetetest, dxflinienendenungerundet) {
    const auto geraet = [](double u) { return 14270 * (0.1 + 0.85 * u); };
    const struct {
        const char* name;
        double x1, y1, x2, y2;
        bool anfanggenau, endegenau;
    } faelle[] = {
        {"inside", 0.2123, 0.3117, 0.5071, 0.6049, true, true},
        {"end beyond the right edge", 0.4321, 0.5077, 1.5, 0.5077, true, false},
        {"start below the bottom", 0.3001, -0.25, 0.3001, 0.7777, false, true},
        {"across the whole picture", -0.5, 0.3001, 1.5, 0.4001, false, false},
    };
    tdxfprotokoll dxf;
    grafik.dxfziel = &dxf;
    grinit("", geraetdxf, false, 297, 1);
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        dxf.enden.clear();
        positn(f.x1, f.y1);
        join(f.x2, f.y2);
        ASSERT_EQ(dxf.enden.size(), 1u);
        const rgenaueenden& e = dxf.enden[0];
        for (const auto& [wert, user, genau] : {std::tuple{e.x1, f.x1, f.anfanggenau}, {e.y1, f.y1, f.anfanggenau},
                                                 {e.x2, f.x2, f.endegenau}, {e.y2, f.y2, f.endegenau}}) {
            if (genau) {
                EXPECT_NEAR(wert, geraet(user), 1e-7);
                EXPECT_GT(std::fabs(wert - std::round(wert)), 0.01) << "not rounded";
            } else {
                EXPECT_EQ(wert, std::round(wert));
                EXPECT_GE(wert, 1426);             // on the box within the clipping's unit
                EXPECT_LE(wert, 13558);
            }
        }
    }
    grafik.dxfziel = nullptr;
}

// Dashes and the picture's frame reach the DXF device unrounded too: the
// dashes lie on the unrounded line from its unrounded start, the frame on
// the picture space's edges (13556.5 units right and top).
TEST_F(geraetetest, dxfstrichelungundrahmenungerundet) {
    const auto geraet = [](double u) { return 14270 * (0.1 + 0.85 * u); };
    tdxfprotokoll dxf;
    grafik.dxfziel = &dxf;
    grinit("", geraetdxf, false, 297, 1);
    setstrichelung(1, 5.0);
    positn(0.2123, 0.3117);
    join(0.8071, 0.6049);
    ASSERT_GT(dxf.enden.size(), 5u);
    EXPECT_NEAR(dxf.enden[0].x1, geraet(0.2123), 1e-7);
    EXPECT_NEAR(dxf.enden[0].y1, geraet(0.3117), 1e-7);
    const double ax = geraet(0.2123), ay = geraet(0.3117), bx = geraet(0.8071), by = geraet(0.6049);
    const double laenge = std::hypot(bx - ax, by - ay);
    for (const auto& e : dxf.enden) {
        for (const auto& [x, y] : {std::pair{e.x1, e.y1}, {e.x2, e.y2}}) {
            EXPECT_NEAR(((x - ax) * (by - ay) - (y - ay) * (bx - ax)) / laenge, 0, 1e-7) << "on the line";
            EXPECT_GE(x, ax - 1e-7);
            EXPECT_LE(x, bx + 1e-7);
        }
    }
    dxf.enden.clear();
    setstrichelung(0, 5.0);
    border();
    ASSERT_EQ(dxf.enden.size(), 4u);
    const double r = 14270 * 0.95;
    const rgenaueenden erwartet[] = {{1427, 1427, r, 1427}, {r, 1427, r, r}, {r, r, 1427, r}, {1427, r, 1427, 1427}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(dxf.enden[i].x1, erwartet[i].x1);
        EXPECT_DOUBLE_EQ(dxf.enden[i].y1, erwartet[i].y1);
        EXPECT_DOUBLE_EQ(dxf.enden[i].x2, erwartet[i].x2);
        EXPECT_DOUBLE_EQ(dxf.enden[i].y2, erwartet[i].y2);
    }
    grafik.dxfziel = nullptr;
}

// Vector characters reach the DXF device unrounded: the same character a
// quarter unit further right and up gives every stroke end exactly a
// quarter unit further, at any angle (rounded, each end moves by 0 or 1).
TEST_F(geraetetest, dxfvektorschriftungerundet) {
    tdxfprotokoll dxf;
    grafik.dxfziel = &dxf;
    grinit("", geraetdxf, false, 297, 1);
    pspace(0, 1, 0, 1);
    map(0, 14270, 0, 14270);                   // user units are device units
    for (double winkel : {0.0, 30.0}) {
        SCOPED_TRACE(winkel);
        ctrori(winkel);
        dxf.enden.clear();
        positn(5000.3, 5000.6);
        typecs("A", 1);
        const auto erst = dxf.enden;
        dxf.enden.clear();
        positn(5000.55, 5000.85);
        typecs("A", 1);
        ASSERT_GT(erst.size(), 1u);
        ASSERT_EQ(dxf.enden.size(), erst.size());
        for (std::size_t i = 0; i < erst.size(); ++i) {
            EXPECT_NEAR(dxf.enden[i].x1 - erst[i].x1, 0.25, 1e-9);
            EXPECT_NEAR(dxf.enden[i].y1 - erst[i].y1, 0.25, 1e-9);
            EXPECT_NEAR(dxf.enden[i].x2 - erst[i].x2, 0.25, 1e-9);
            EXPECT_NEAR(dxf.enden[i].y2 - erst[i].y2, 0.25, 1e-9);
        }
    }
    grafik.dxfziel = nullptr;
}

// Screen fills: a copy is clipped and shifted, the buffer stays; white mode
// paints white; the outline pen comes back.
TEST_F(geraetetest, fuellungenaufdembildschirm) {
    geraeteblatt();
    stiftzustand.farbtabelle[2] = {200, 0, 0};
    auto poly = std::make_unique<tfillpoly>();
    initpoly(*poly);
    addpoly(*poly, 100, 100);
    addpoly(*poly, 300, 100);
    addpoly(*poly, 200, 400);
    const tfillpoly vorher = *poly;
    fuellepoly(*poly, 3);
    fuellepoly(*poly, 3);
    EXPECT_EQ(poly->anzahl, vorher.anzahl);
    EXPECT_EQ(poly->punkt(1), vorher.punkt(1));
    auto flaechen = flaeche.alle(tprimitivart::polygon);
    ASSERT_EQ(flaechen.size(), 2u);
    EXPECT_EQ(flaechen[0].punkte, flaechen[1].punkte);
    EXPECT_EQ(flaechen[0].farbe, (rcolor_ext{200, 0, 0}));
    EXPECT_EQ(flaechen[0].punkte[2], (rpixelpunkt{200, 20000 - 400}));
    EXPECT_EQ(flaeche.liste.back().art, tprimitivart::textfarbe);   // visible pen and text colour again
    setweissmodus(true);
    fuellepoly(*poly, 3);
    EXPECT_EQ(flaeche.alle(tprimitivart::polygon).back().farbe, (rcolor_ext{255, 255, 255}));
}

TEST_F(geraetetest, rechteckumrahmenlaesstseiteoffen) {
    geraeteblatt();
    rechteckfuellenumrahmen(1, 3, 500, 100, 100, 300);   // corners right to left
    const auto l = flaeche.linien();
    ASSERT_EQ(l.size(), 3u);
    for (const auto& s : l) {
        EXPECT_FALSE(s.a == 100 && s.c == 100);          // no side at the left x
    }
    flaeche.liste.clear();
    rechteckfuellenumrahmen(1, 9, 500, 100, 100, 300);
    EXPECT_TRUE(flaeche.linien().empty());
    EXPECT_EQ(flaeche.alle(tprimitivart::polygon).size(), 1u);
}

TEST_F(geraetetest, clippolygonschneidetlinien) {
    geraeteblatt();
    auto poly = std::make_unique<tfillpoly>();
    initpoly(*poly);
    addpoly(*poly, 100, 100);
    addpoly(*poly, 100, 500);
    EXPECT_TRUE(clippoly(*poly, 1));           // two points: nothing to do
    EXPECT_TRUE(plotzustand.ohneclippolygon);
    initpoly(*poly);
    for (auto [x, y] : {std::pair{100, 100}, {500, 100}, {500, 500}, {100, 500}}) {
        addpoly(*poly, x, y);
    }
    EXPECT_TRUE(clippoly(*poly, 2));
    EXPECT_FALSE(plotzustand.ohneclippolygon);
    const auto cp = flaeche.alle(tprimitivart::clippoly);
    ASSERT_EQ(cp.size(), 1u);
    EXPECT_EQ(cp[0].a, 2);
    EXPECT_TRUE(cp[0].mitclip);
    flaeche.liste.clear();
    positn(0, 300);
    join(1000, 300);                           // cut to 100..500
    positn(300, 0);
    join(700, 400);                            // diagonal through the corner region
    positn(0, 0);
    join(600, 600);                            // through two corners of the square
    const auto l = flaeche.linien();
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0].a, 100);
    EXPECT_EQ(l[0].c, 500);
    EXPECT_EQ(l[1].a, 400);
    EXPECT_EQ(l[1].b, 20000 - 100);
    EXPECT_EQ(l[1].c, 500);
    EXPECT_EQ(l[1].d, 20000 - 200);
    EXPECT_EQ(l[2].a, 100);
    EXPECT_EQ(l[2].c, 500);
    // A new picture space ends polygon clipping.
    pspace(0, 1, 0, 1);
    EXPECT_TRUE(plotzustand.ohneclippolygon);
    flaeche.liste.clear();
    positn(0, 300);
    join(1000, 300);
    ASSERT_EQ(flaeche.linien().size(), 1u);
    EXPECT_EQ(flaeche.linien()[0].a, 0);
}

// Printer: page pixels from device units and the page offset.
TEST_F(geraetetest, druckerseitenpixel) {
    auto& z = abbildung;
    z.druckerpixelx = 4800;
    z.druckerpixely = 6800;
    z.druckerbreitemm = 200;
    z.druckerhoehemm = 287;
    z.seitenversatzx = 10;
    z.seitenversatzy = 0;
    grinit("", geraetdrucker, false, 297, 1);
    pspace(0, 0.5, 0, 0.5);
    map(0, 1, 0, 1);
    EXPECT_EQ(z.bildbereichpixel.links, 0);    // -240 - 1 limited to the page
    const int e = z.geraeteeinheiten;
    EXPECT_EQ(z.bildbereichpixel.oben, 6800 - static_cast<int>(std::nearbyint(0.5 * e)) - 1);
    flaeche.liste.clear();
    positn(0.5, 0.25);
    join(1, 0.25);
    const auto l = flaeche.linien();
    ASSERT_EQ(l.size(), 1u);
    const int x = static_cast<int>(std::nearbyint(0.25 * e));
    const int y = static_cast<int>(std::nearbyint(0.125 * e));
    EXPECT_EQ(l[0].a, x - 240 + 1);
    EXPECT_EQ(l[0].b, 6800 - y - 1);
}

// Metafile rendering: lines and fills cut to the picture area, texts only
// when they start inside it.
TEST_F(geraetetest, metadateiausgabeschneidetselbst) {
    geraeteblatt();
    auto& z = geraetezustand;
    z.clientbereich = {0, 0, 1000, 800};
    z.metadateiausgabe = true;
    z.metabreitenfaktor = 0.5;
    positn(100, 500);
    join(900, 500);
    auto l = flaeche.linien();
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].c, 400);
    rechteckfuellen(1, 500, 100, 600, 200);    // wholly right of 400 pixels
    EXPECT_TRUE(flaeche.alle(tprimitivart::polygon).empty());
    z.metadateiausgabe = false;
}

TEST_F(geraetetest, ausserhalbdesbildesnuraufdembildschirm) {
    const std::string pfad = temppfad("kruv_h7_aussen.dlt");
    ASSERT_TRUE(textdateianlegen(geraetezustand.ausgabetextdatei, pfad));
    grinit("", geraetzeichnung, false, 297, 1);
    positn(-5, -5);
    join(-4, -4);
    ASSERT_TRUE(geraetezustand.ausgabetextdatei.schliessen());
    EXPECT_TRUE(zeilen(pfad).empty());
    std::filesystem::remove(pfad);
    geraeteblatt();
    pspace(0.1, 0.2, 0.1, 0.2);
    map(0, 1, 0, 1);
    positn(-5, -5);
    join(-4, -4);
    EXPECT_EQ(flaeche.linien().size(), 1u);    // the GDI clip region hides it
}

// A segment shorter than a pixel keeps one pixel on the screen; a point
// that is no segment at all stays invisible.
TEST_F(geraetetest, kurzessegmentbehaelteinenpixel) {
    geraeteblatt();
    abbildung.pixeljeeinheit = 0.1;
    segmentausgeben(1000, 1002, 1000, 1001, 0, 1e6, 0, 1e6);
    segmentausgeben(1000, 1000, 1000, 1000, 0, 1e6, 0, 1e6);
    const auto l = flaeche.linien();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(std::abs(l[0].c - l[0].a) + std::abs(l[0].d - l[0].b), 1);
    EXPECT_EQ(l[1].a, l[1].c);
    EXPECT_EQ(l[1].b, l[1].d);
}

}  // namespace

}  // namespace geraete_test
