#include "graphics/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/abbildung.h"
#include "base/programm.h"
#include "base/stift.h"
#include "graphics/vektorschrift.h"
#include "platform/headless/system.h"
#include "tests/graphics/blatt.h"

namespace text_test {

namespace {

using texttest = tblatttest;

std::string temppfad(const char* name) {
    return (std::filesystem::temp_directory_path() / name).string();
}

void dateischreiben(const std::string& pfad, const std::vector<std::uint8_t>& b) {
    std::ofstream aus(pfad, std::ios::binary);
    for (auto c : b) {
        aus.put(static_cast<char>(c));
    }
}

double einheitenjemm() {
    return abbildung.geraeteeinheiten / (abbildung.bezugshoehe * abbildung.blattfaktor);
}

TEST_F(texttest, beschaedigterzeichensatzlaesstslotunveraendert) {
    grinit("", geraetbildschirm, false, 297, 1);
    ASSERT_TRUE(ladecharset(false, 3, laufzeitordner() + "STANDARD.STZ"));
    const t_char_vec& slot = *schriftzustand.zeichensaetze[3];
    const auto anzahlA = slot.c['A'].anzahl;
    std::vector<std::uint8_t> b = stzschreiben(slot);
    struct rfall {
        const char* name;
        std::vector<std::uint8_t> daten;
    };
    std::vector<rfall> faelle;
    auto falschekennung = b;
    falschekennung[4] = 84;                    // 12, 7, 84
    faelle.push_back({"kennung", falschekennung});
    auto kurz = b;
    kurz.resize(b.size() / 2);                 // ends inside the strokes
    faelle.push_back({"abgeschnitten", kurz});
    auto riesig = b;
    riesig[14] = 0xff;                         // count of glyph 1: 32767
    riesig[15] = 0x7f;
    faelle.push_back({"anzahl", riesig});
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        gesammeltemeldungen().clear();
        const std::string pfad = temppfad("kruv_h7_kaputt.stz");
        dateischreiben(pfad, f.daten);
        EXPECT_FALSE(ladecharset(false, 3, pfad));
        EXPECT_EQ(gesammeltemeldungen(), std::vector<std::string>{pfad + "|Zeichensatz fehlerhaft ! [Datei]"});
        EXPECT_EQ(slot.c['A'].anzahl, anzahlA);
        EXPECT_EQ(slot.charname, laufzeitordner() + "STANDARD.STZ");
        std::filesystem::remove(pfad);
    }
    gesammeltemeldungen().clear();
    EXPECT_FALSE(ladecharset(true, 3, "/nicht/da.stz"));
    EXPECT_EQ(gesammeltemeldungen(), std::vector<std::string>{"/nicht/da.stz|Zeichensatz nicht gefunden ! [Datei]"});
    gesammeltemeldungen().clear();
    EXPECT_FALSE(ladecharset(false, 3, "/nicht/da.stz"));
    EXPECT_TRUE(gesammeltemeldungen().empty());
}

TEST_F(texttest, ohnestandardzeichensatzendetdasprogramm) {
    programminfo.programmordner = "/nicht/da/";
    EXPECT_THROW(grinit("", geraetbildschirm, false, 297, 1), rbeendet);
    EXPECT_EQ(gesammeltemeldungen(),
              std::vector<std::string>{"/nicht/da/STANDARD.STZ|Datei mit dem Standardzeichensatz nicht gefunden ! [Datei]"});
}

TEST_F(texttest, groesseundwinkel) {
    grinit("", geraetbildschirm, false, 297, 1);
    const t_char_vec& standard = *schriftzustand.zeichensaetze[1];
    ctrmag(20);
    EXPECT_NEAR(textzustand.vektorskala * standard.versalhoehe, 1.5 * einheitenjemm(), 1e-9);
    EXPECT_NEAR(textzustand.zeilenhoehe, standard.maxhoehe * textzustand.vektorskala, 1e-9);
    plotzustand.windowsschriften = true;
    ctrmag(20);
    EXPECT_NEAR(textzustand.vektorskala * standard.versalhoehe, 2.0 * einheitenjemm(), 1e-9);
    plotzustand.windowsschriften = false;
    ctrori(0.4);
    EXPECT_EQ(textzustand.textcos, 1.0);
    EXPECT_EQ(textzustand.textsin, 0.0);
    EXPECT_NEAR(textzustand.zeichengroesse, 20.001, 1e-12);
    ctrori(90);
    EXPECT_NEAR(textzustand.zeichengroesse, 20.002, 1e-12);
    positn(0.5, 0.5);
    const long double x0 = abbildung.aktgeraetx, y0 = abbildung.aktgeraety;
    linefd(1);
    EXPECT_NEAR(static_cast<double>(abbildung.aktgeraetx - x0), textzustand.zeilenhoehe, 1e-6);
    EXPECT_NEAR(static_cast<double>(abbildung.aktgeraety - y0), 0, 1e-6);
}

TEST_F(texttest, slotwahl) {
    grinit("", geraetbildschirm, false, 297, 1);
    const double groesse = textzustand.zeichengroesse;
    EXPECT_FALSE(choosecharset(1));            // already current: nothing changes
    EXPECT_EQ(textzustand.zeichengroesse, groesse);
    EXPECT_FALSE(choosecharset(5));
    EXPECT_EQ(gesammeltemeldungen(), std::vector<std::string>{"Fehler|Zeichensatz 5 nicht geladen !| [OK        |]"});
    EXPECT_EQ(textzustand.aktslot, 1);
    setwindowsschriften(true);
    EXPECT_EQ(textzustand.aktslot, 0);
    setwindowsschriften(false);
    EXPECT_EQ(textzustand.aktslot, 1);
    plotzustand.windowsschriften = true;
    choosecharset(2);                          // empty slot: refused
    EXPECT_EQ(textzustand.aktslot, 1);
    textzustand.aktslot = 3;
    EXPECT_TRUE(choosecharset(1));
    EXPECT_EQ(textzustand.aktslot, 0);
}

TEST_F(texttest, windowsschrifthoehebegrenzt) {
    grinit("", geraetbildschirm, false, 297, 1);
    setwindowsschriften(true);
    ctrmag(1e6);
    EXPECT_EQ(schriftzustand.schriftslots[0]->lfHeight, 999);
    EXPECT_EQ(flaeche.alle(tprimitivart::schrift).back().a, 999);
    ctrmag(1e-4);
    EXPECT_EQ(schriftzustand.schriftslots[0]->lfHeight, 1);
    ctrori(45);
    EXPECT_EQ(schriftzustand.schriftslots[0]->lfEscapement, 450);
}

// The strokes of 'A' at 30 degrees, each product rounded on its own. The
// turn is cos 30 = sqrt(3) / 2 and sin 30 = 1 / 2, not what the code made
// of the angle.
TEST_F(texttest, glyphenstricheimwinkelundvorschub) {
    geraeteblatt();
    const struct {
        double winkel, c, n;
    } faelle[] = {{0.0, 1.0, 0.0}, {30.0, std::sqrt(3.0) / 2, 0.5}};
    for (const auto& [winkel, c, n] : faelle) {
        SCOPED_TRACE(winkel);
        ctrori(winkel);
        EXPECT_NEAR(textzustand.textcos, c, 1e-9);
        EXPECT_NEAR(textzustand.textsin, n, 1e-9);
        flaeche.liste.clear();
        positn(5000, 5000);
        typecs("A", 1);
        const auto& g = schriftzustand.zeichensaetze[1]->c['A'];
        const double s = textzustand.vektorskala;
        const auto l = flaeche.linien();
        ASSERT_EQ(l.size(), g.striche.size());
        for (std::size_t i = 0; i < l.size(); ++i) {
            const auto& st = g.striche[i];
            const double x1 = std::nearbyint(st.x1 * c * s) + 5000 - std::nearbyint(st.y1 * n * s);
            const double y1 = std::nearbyint(st.y1 * c * s) + 5000 + std::nearbyint(st.x1 * n * s);
            EXPECT_EQ(l[i].a, x1);
            EXPECT_EQ(l[i].b, 20000 - y1);
        }
        const double vorschub = (g.breite + schriftzustand.zeichensaetze[1]->sperrung) * s;
        EXPECT_NEAR(static_cast<double>(abbildung.aktgeraetx), 5000 + vorschub * c, 1e-6);
        EXPECT_NEAR(static_cast<double>(abbildung.aktgeraety), 5000 + vorschub * n, 1e-6);
        EXPECT_EQ(abbildung.aktpunktx, 5000);   // a join after a text starts at the user point
    }
}

// A vector character whose glyph lies inside the character space is drawn
// at every quarter turn, also when its start lies near the edge its glyph
// runs away from; one that starts before the near edge along the text, or
// lies two lines beyond the space across it, is dropped whole.
TEST_F(texttest, gedrehtevektorschriftimzeichenbereich) {
    geraeteblatt();
    cspace(0.3, 0.6, 0.3, 0.6);
    const auto& c = abbildung.zeichenbereichclip;
    const std::size_t striche = schriftzustand.zeichensaetze[1]->c['A'].striche.size();
    constexpr struct {
        double entlang, quer;                  // line heights from the space's start and base edges
        bool gezeichnet;
    } faelle[] = {{0.3, 0.3, true}, {-0.3, 0.3, false}, {0.3, -2.0, false}};
    for (double winkel : {0.0, 90.0, 180.0, 270.0}) {
        ctrori(winkel);
        const double zh = textzustand.zeilenhoehe;
        const double ux = textzustand.textcos, uy = textzustand.textsin;
        double amin = 1e300, bmin = 1e300;
        for (double x : {c.xunten, c.xoben}) {
            for (double y : {c.yunten, c.yoben}) {
                amin = std::min(amin, x * ux + y * uy);
                bmin = std::min(bmin, y * ux - x * uy);
            }
        }
        for (const auto& f : faelle) {
            SCOPED_TRACE(testing::Message() << winkel << " deg, " << f.entlang << ", " << f.quer);
            const double a = amin + f.entlang * zh, b = bmin + f.quer * zh;
            flaeche.liste.clear();
            positn(a * ux - b * uy, a * uy + b * ux);
            typecs("A", 1);
            const auto l = flaeche.linien();
            if (!f.gezeichnet) {
                EXPECT_TRUE(l.empty());
                continue;
            }
            ASSERT_EQ(l.size(), striche);
            for (const auto& s : l) {
                for (const auto& [x, y] : {std::pair(s.a, 20000 - s.b), std::pair(s.c, 20000 - s.d)}) {
                    EXPECT_GE(x, c.xunten - 1);
                    EXPECT_LE(x, c.xoben + 1);
                    EXPECT_GE(y, c.yunten - 1);
                    EXPECT_LE(y, c.yoben + 1);
                }
            }
        }
    }
    // Slanted by 45 degrees, two lines left of the space: within both
    // projections of the space, but the glyph lies wholly outside it.
    ctrori(45);
    const double zh = textzustand.zeilenhoehe;
    flaeche.liste.clear();
    positn(c.xunten - 2 * zh, c.yunten + 4 * zh);
    typecs("A", 1);
    EXPECT_TRUE(flaeche.linien().empty());
}

struct tdxfstriche : tdxfausgabe {
    std::vector<std::array<double, 4>> linien;
    bool getinit() const override { return true; }
    void dxflinie(rcolor_ext, double x1, double y1, double x2, double y2, int, float) override {
        linien.push_back({x1, y1, x2, y2});
    }
};

// The turned explanation of a colour bar: the picture space is the narrow
// bar, the character space the picture left of it, and the text runs
// upwards 2.5 lines left of the bar's right edge. Its base line lies less
// than a line height inside the space, its glyphs wholly inside: every
// stroke reaches the screen and, clipped to the character space, DXF.
TEST_F(texttest, gedrehteerlaeuterungdesfarbbalkens) {
    tdxfstriche dxf;
    grafik.dxfziel = &dxf;
    const std::string text = "Potentiale [m]";
    for (int geraet : {geraetbildschirm, geraetdxf}) {
        SCOPED_TRACE(geraet);
        grinit("", geraet, false, 297, 210.0 / 297);
        std::size_t striche = 0;
        for (char ch : text) {
            striche += schriftzustand.zeichensaetze[1]->c[static_cast<unsigned char>(ch)].striche.size();
        }
        const double xp1 = 0.15, xp2 = 1.25, yp1 = 0.1, yp2 = 0.9;
        const int n = 12;
        map(0, 1, 0, n + 1);
        pspace(xp2, xp2 + 0.05, yp1, yp2);
        cspace(xp1, xp2, yp1, yp2);
        ctrmag(20);
        flaeche.liste.clear();
        dxf.linien.clear();
        positn(0.35, (n + 1) / 2.0);
        ctrori(90);
        linefd(-2.5);
        const auto& c = abbildung.zeichenbereichclip;
        ASSERT_GT(static_cast<double>(abbildung.aktgeraetx), c.xoben - textzustand.zeilenhoehe);
        tcscen(text, 1);
        ctrori(0);
        if (geraet == geraetdxf) {
            ASSERT_EQ(dxf.linien.size(), striche);
            for (const auto& l : dxf.linien) {
                EXPECT_GE(std::min(l[0], l[2]), c.xunten);
                EXPECT_LE(std::max(l[0], l[2]), c.xoben);
            }
        } else {
            EXPECT_EQ(flaeche.linien().size(), striche);
        }
    }
    grafik.dxfziel = nullptr;
}

TEST_F(texttest, windowsschriftnachmesstabelle) {
    geraeteblatt();
    setwindowsschriften(true);
    ctrmag(30);
    positn(5000, 5000);
    typecs("A@b", 1);
    const auto texte = flaeche.alle(tprimitivart::text);
    ASSERT_EQ(texte.size(), 3u);
    EXPECT_EQ(texte[0].text, "A");
    EXPECT_EQ(texte[1].text, "_");             // the bar over the A
    EXPECT_EQ(texte[2].text, "b");
    const auto& t = textzustand;
    EXPECT_EQ(texte[0].a, 5000 - t.textversatzx);
    EXPECT_EQ(texte[0].b, 20000 - 5000 - t.textversatzy);
    EXPECT_EQ(texte[1].b, 20000 - 5000 - static_cast<int>(std::nearbyint(2.1 * t.textoberlaenge)));
    EXPECT_TRUE(texte[0].mitclip);
    EXPECT_EQ(texte[0].c, abbildung.zeichenbereichrechteck.rechts);
    // Advance: the measured widths of A and b only, scaled by the metric table.
    const auto& w = schriftzustand.zeichenbreiten[0];
    const double k = einheitenjemm() * 0.1 * 30 / 72 / schriftzustand.breitendivisor[0];
    rlogfont gemessen = *schriftzustand.schriftslots[0];   // the widths are measured at one height
    gemessen.lfHeight = schriftmesshoehe;
    ASSERT_GT(w['A'], 0);
    EXPECT_EQ(w['A'], headlessbreite(gemessen, 'A'));
    EXPECT_EQ(w['b'], headlessbreite(gemessen, 'b'));
    EXPECT_NEAR(static_cast<double>(abbildung.aktgeraetx), 5000 + k * (w['A'] + w['b']), 1e-6);
    EXPECT_EQ(texte[2].a, static_cast<int>(std::nearbyint(5000 + k * w['A'])) - t.textversatzx);
}

// A font that reports its first character above the blank (Liberation
// Sans under Wine reports 33) still draws the blank: on every device that
// draws Windows fonts a text advances by each of its characters, the
// blank included, and the screen draws the letter after a blank further on.
TEST_F(texttest, leerzeichenruecktaufjedemgeraetvor) {
    rlogfont messschrift;
    messschrift.lfHeight = schriftmesshoehe;
    rschriftmetrik ab33 = headlessmetrik(messschrift);
    ab33.tmFirstChar = 33;
    schriften.gesichter["Arial"] = ab33;
    tdxfstriche dxf;
    grafik.dxfziel = &dxf;
    const std::string cad = temppfad("kruv_leerzeichen.cad");
    for (int geraet : {geraetbildschirm, geraetdrucker, geraetdxf, geraetzeichnung, geraetcad}) {
        SCOPED_TRACE(geraet);
        grinit(geraet == geraetcad ? cad : "", geraet, false, 297, 1);
        pspace(0, 1, 0, 1);
        map(0, 1, 0, 1);
        setwindowsschriften(true);
        ctrmag(30);
        positn(0.3, 0.3);
        flaeche.liste.clear();
        const long double x0 = abbildung.aktgeraetx;
        typecs("a b", 1);
        const auto& w = schriftzustand.zeichenbreiten[0];
        ASSERT_EQ(w.size(), 10001u);
        EXPECT_GT(w[' '], 0);
        const double k = einheitenjemm() * 0.1 * 30 / 72 / schriftzustand.breitendivisor[0];
        EXPECT_NEAR(static_cast<double>(abbildung.aktgeraetx - x0), k * (w['a'] + w[' '] + w['b']), 1e-6);
        if (geraet == geraetbildschirm) {
            const auto texte = flaeche.alle(tprimitivart::text);
            ASSERT_EQ(texte.size(), 3u);
            EXPECT_GT(texte[2].a, texte[1].a);
        }
    }
    geraetezustand.cadstrom->schliessen();
    geraetezustand.cadstrom.reset();
    geraetezustand.cadstromoffen = false;
    std::filesystem::remove(cad);
    grafik.dxfziel = nullptr;
}

TEST_F(texttest, cadtextlinksausserhalbjezeichen) {
    const std::string pfad = temppfad("kruv_h7_text.cad");
    grinit(pfad, geraetcad, false, 297, 1);
    pspace(0, 1, 0, 1);
    map(0, 12768, 0, 12768);
    cspace(0.2, 1, 0, 1);
    const double xlo = 0.2 * 12768;
    const auto& s = *schriftzustand.zeichensaetze[1];
    positn(xlo - 0.5 * s.c['B'].breite * textzustand.vektorskala, 5000);
    typecs("BCD", 1);
    geraetezustand.cadstrom->schliessen();     // the file in its place, as the output does
    geraetezustand.cadstrom.reset();
    geraetezustand.cadstromoffen = false;
    std::string d;
    {
        std::ifstream ein(pfad, std::ios::binary);
        d.assign(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
    }
    // Text records of one character each: kind 7, ..., count 1, the byte.
    int einzeln = 0;
    std::string zeichen;
    for (std::size_t i = 0; i + 4 <= d.size(); ++i) {
        std::int32_t art = 0;
        std::memcpy(&art, d.data() + i, 4);
        if (art == 7 && i + 40 <= d.size()) {
            std::int32_t n = 0;
            std::memcpy(&n, d.data() + i + 35, 4);
            if (n == 1) {
                ++einzeln;
                zeichen += d[i + 39];
            }
        }
    }
    EXPECT_EQ(einzeln, 2);
    EXPECT_EQ(zeichen, "CD");
    std::filesystem::remove(pfad);
}

// The texts of the ".cad" text records (kind 7) in file order.
std::vector<std::string> cadtexte(const std::string& pfad) {
    std::string d;
    {
        std::ifstream ein(pfad, std::ios::binary);
        d.assign(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
    }
    std::vector<std::string> texte;
    for (std::size_t i = 0; i + 39 <= d.size(); ++i) {
        std::int32_t art = 0, null = 0, n = 0;
        std::memcpy(&art, d.data() + i, 4);
        std::memcpy(&null, d.data() + i + 4, 4);
        std::memcpy(&n, d.data() + i + 35, 4);
        if (art == 7 && null == 0 && n > 0 && n < 100 && i + 39 + static_cast<std::size_t>(n) <= d.size()) {
            texte.push_back(d.substr(i + 39, static_cast<std::size_t>(n)));
            i += 38 + static_cast<std::size_t>(n);
        }
    }
    return texte;
}

// ".cad" with a vector text turned by 90 degrees: in the middle of the
// character space one record for the whole text; with its base line less
// than a line inside the edge its glyphs turn away from, one record for
// each character (a level text near its lower edge does the same).
TEST_F(texttest, cadgedrehtertext) {
    const std::string pfad = temppfad("kruv_h12_gedreht.cad");
    grinit(pfad, geraetcad, false, 297, 1);
    pspace(0, 1, 0, 1);
    map(0, 12768, 0, 12768);
    cspace(0.2, 0.6, 0.2, 0.6);
    ctrori(90);
    typecsxy("BCD", 1, 0.4 * 12768, 0.3 * 12768);
    typecsxy("EF", 1, 0.6 * 12768 - 0.3 * textzustand.zeilenhoehe, 0.3 * 12768);
    geraetezustand.cadstrom->schliessen();     // the file in its place, as the output does
    geraetezustand.cadstrom.reset();
    geraetezustand.cadstromoffen = false;
    EXPECT_EQ(cadtexte(pfad), (std::vector<std::string>{"BCD", "E", "F"}));
    std::filesystem::remove(pfad);
}

TEST_F(texttest, kastenleertextundformattext) {
    geraeteblatt();
    positn(5000, 5000);
    typecsweiss("Test", 1, true);
    EXPECT_EQ(flaeche.alle(tprimitivart::polygon).size(), 1u);
    EXPECT_TRUE(flaeche.linien().empty());
    EXPECT_NEAR(static_cast<double>(abbildung.aktgeraetx), 5000, 1e-6);
    EXPECT_EQ(stiftzustand.farbtabelle[0], (rcolor_ext{255, 255, 255}));
    flaeche.liste.clear();
    tcscen("", 1);
    EXPECT_TRUE(flaeche.liste.empty());
    EXPECT_NEAR(static_cast<double>(abbildung.aktgeraetx), 5000, 1e-6);
    const auto& s = *schriftzustand.zeichensaetze[1];
    gspaceformattext("\\ha\\e2", 1);
    EXPECT_NEAR(static_cast<double>(abbildung.aktgeraetx),
                5000 + (s.c['a'].breite + s.c['2'].breite + 2 * s.sperrung) * textzustand.vektorskala, 1e-6);
    positn(5000, 5000);
    EXPECT_NEAR(zeilenabstand(), textzustand.zeilenhoehe / abbildung.massstaby, 1e-9);
    EXPECT_NEAR(textbreite("ab"), (s.c['a'].breite + s.c['b'].breite + 2 * s.sperrung) * textzustand.vektorskala,
                1e-9);
}

TEST_F(texttest, fettschriftundhintergrundkasten) {
    grinit("", geraetbildschirm, true, 297, 1);
    pspace(0, 1, 0, 1);
    map(0, 12768, 0, 12768);
    stiftzustand.stifttabelle[0].penwidth = 0;
    setzestift(1);
    newpene(3);
    dyp_strich(0, 1);
    flaeche.liste.clear();
    positn(5000, 5000);
    typecs("I", 1);
    const std::size_t striche = schriftzustand.zeichensaetze[1]->c['I'].striche.size();
    const auto l = flaeche.linien();
    ASSERT_EQ(l.size(), 3 * striche);          // the glyph, then at +1 and -1 stroke offsets
    const int versatz = static_cast<int>(std::nearbyint(0.00070711 * stiftzustand.strichabstand));
    EXPECT_EQ(l[striche].a - l[0].a, versatz);
    EXPECT_EQ(l[2 * striche].a - l[0].a, -versatz);
    flaeche.liste.clear();
    typecshintergrund("I", 1);                 // switch off: the text alone
    EXPECT_TRUE(flaeche.alle(tprimitivart::polygon).empty());
    textzustand.texthintergrundweiss = 5;
    typecshintergrund("I", 1);
    EXPECT_EQ(flaeche.alle(tprimitivart::polygon).size(), 1u);
    flaeche.liste.clear();
    typecshintergrund("", 1);
    EXPECT_TRUE(flaeche.liste.empty());
}

// The white box and the background box, corner by corner: lines below and
// above the base line, widths of "w" before and after the text.
TEST_F(texttest, kastenecken) {
    struct rfall {
        const char* name;
        bool weiss;                            // typecsweiss; else typecshintergrund
        double unten, oben, vor, nach;
    };
    const rfall faelle[] = {{"weiss", true, 0.28, 1.17, 0.25, 0.5}, {"hintergrund", false, 0.1, 1.05, 0.05, 0.05}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        geraeteblatt();
        textzustand.texthintergrundweiss = 5;
        positn(5000, 5000);
        const double zl = zeilenabstand(), w = textbreite("w"), t = textbreite("Test");
        if (f.weiss) {
            typecsweiss("Test", 1, true);
        } else {
            typecshintergrund("Test", 1);
        }
        const auto p = flaeche.alle(tprimitivart::polygon);
        ASSERT_EQ(p.size(), 1u);
        ASSERT_GE(p[0].punkte.size(), 4u);
        const double links = 5000 - f.vor * w, rechts = 5000 + t + f.nach * w;
        const double unten = 5000 - f.unten * zl, oben = 5000 + f.oben * zl;
        const double soll[4][2] = {{links, unten}, {links, oben}, {rechts, oben}, {rechts, unten}};
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(p[0].punkte[static_cast<std::size_t>(i)].x, soll[i][0], 1.0);
            EXPECT_NEAR(p[0].punkte[static_cast<std::size_t>(i)].y, 20000 - soll[i][1], 1.0);
        }
    }
}

TEST(windows1252, zeichenundersatz) {
    std::size_t pos = 0;
    const std::string s = "\xC3\xA4\xE2\x82\xAC\xE4\xB8\x80\xFF";
    EXPECT_EQ(windows1252(naechsteszeichen(s, pos)), 0xE4);
    EXPECT_EQ(windows1252(naechsteszeichen(s, pos)), 0x80);
    EXPECT_EQ(windows1252(naechsteszeichen(s, pos)), '?');
    EXPECT_EQ(naechsteszeichen(s, pos), U'\uFFFD');
    EXPECT_EQ(pos, s.size());
}

}  // namespace

}  // namespace text_test
