#include "graphics/output/lupe.h"

#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>

#include "base/umgebung.h"
#include "platform/headless/dialoge.h"
#include "platform/headless/eingabe.h"
#include "platform/headless/metadatei.h"
#include "platform/headless/standarddialoge.h"
#include "platform/headless/system.h"
#include "tests/graphics/blatt.h"

namespace {

constexpr int id(int nr) { return nr + 100; }

std::vector<std::string> boxen;
std::deque<int> boxantworten;
struct tboxsammler : tbasisumgebung {
    int meldungsbox(std::string_view titel, std::string_view zeilen, std::string_view knoepfe, int) override {
        boxen.push_back(std::string(titel) + "|" + std::string(zeilen) + "|" + std::string(knoepfe));
        if (boxantworten.empty()) {
            return 1;
        }
        const int a = boxantworten.front();
        boxantworten.pop_front();
        return a;
    }
    int uebersetztemeldungsbox(std::string_view titel, std::string_view zeilen, std::string_view knoepfe,
                               int vorgabe) override {
        return meldungsbox(titel, zeilen, knoepfe, vorgabe);
    }
};

struct rlupenumgebung : tgrafikaufnahme {
    std::vector<int> befehle;
    std::vector<std::pair<bool, int>> rollungen;
    std::vector<std::string> status;
    void befehl(int n) override { befehle.push_back(n); }
    void statustext(int, std::string_view text) override { status.emplace_back(text); }
    std::string statustextlesen(int) override { return "alt"; }
    void rollen(bool horizontal, int code) override { rollungen.emplace_back(horizontal, code); }
};

// The view state seen by each picture of an area copy.
struct rbildzustand {
    double einheitenjepixelzoom;
    rpaar rollversatz;
    int metahoehe;
    double metabreitenfaktor;
};
std::vector<rbildzustand> bildzustaende;
bool bildmalen(const std::string&, bool) {
    const auto& z = geraetezustand;
    bildzustaende.push_back({z.einheitenjepixelzoom, z.rollversatz, z.metahoehe, z.metabreitenfaktor});
    grinit("", z.ausgabegeraet, true, 297, 1);
    pspace(0, 1, 0, 1);
    map(0, 1, 0, 1);
    positn(0, 0);
    join(1, 1);
    return true;
}

class lupentest : public tblatttest {
protected:
    theadlessdialoge dialoge;
    theadlesseingabe eingabe;
    theadlessmetadateien meta;
    theadlessstandarddialoge standard;
    theadlesssystem system;
    tboxsammler boxsammler;
    rlupenumgebung umgebung;
    tlupe lupe;
    double zoom = 1;

    void SetUp() override {
        tblatttest::SetUp();
        dienste.setze(&dialoge).setze(&eingabe).setze(&meta).setze(&standard).setze(&system).setze(&boxsammler);
        dienste.setze(static_cast<tgrafikumgebung*>(&umgebung));
        boxen.clear();
        boxantworten.clear();
        bildzustaende.clear();
        auto& z = geraetezustand;
        z.ansichtfenster = tfensterid{7};
        z.aktuellerdc = nullptr;
        z.clientbereich = {0, 0, 600, 800};    // 800 wide, 600 high
        z.einheitenjepixel = z.einheitenjepixelzoom = 12768.0 / 600;
        system.client = {0, 0, 800, 600};
        zoom = 1;
    }
    // The zoom factor of the view now.
    double ansichtzoom() const { return geraetezustand.einheitenjepixel / geraetezustand.einheitenjepixelzoom; }
    void ziehen(int x1, int y1, int x2, int y2) {
        ASSERT_TRUE(lupe.wmlbuttondown(x1, y1));
        EXPECT_TRUE(lupe.wmmousemove(x2, y2));
    }
};

TEST_F(lupentest, rechteckzoom) {
    struct rfall {
        int x1, y1, x2, y2;
        double zoom;
        int versatzx, versatzy;
    };
    const rfall faelle[] = {
        {100, 100, 200, 200, 8, 800, 3200},            // the width decides
        {100, 100, 500, 200, 800.0 / 133, 602, 2406},   // cut to the view's aspect: 133 pixels
        {300, 300, 300, 300, 16, 4800, 4800},           // a click: 2 pixels, clamped with a beep
        {0, 0, 1600, 1200, 0.5, 0, 0},
    };
    eingabe.gedrueckt = {ttaste::strg};
    for (const rfall& f : faelle) {
        SCOPED_TRACE(::testing::Message() << f.x2 - f.x1 << " x " << f.y2 - f.y1);
        auto& z = geraetezustand;
        z.einheitenjepixelzoom = z.einheitenjepixel;
        z.ansichtversatz = z.rollversatz = {};
        zoom = 1;
        system.piepser = 0;
        // Without the rubber band's aspect the dragged corner counts as it is.
        ASSERT_TRUE(lupe.wmlbuttondown(f.x1, f.y1));
        lupe.proportional = false;
        EXPECT_TRUE(lupe.wmmousemove(f.x2, f.y2));
        EXPECT_TRUE(lupe.wmlbuttonup(f.x2, f.y2, zoom));
        EXPECT_NEAR(zoom, f.zoom, 1e-12);
        EXPECT_NEAR(ansichtzoom(), f.zoom, 1e-12);
        EXPECT_EQ(system.piepser, f.zoom == 16 ? 1 : 0);
        EXPECT_EQ(z.rollversatz, (rpaar{f.versatzx, f.versatzy}));
        EXPECT_EQ(z.ansichtversatz, z.rollversatz);
        EXPECT_FALSE(lupe.limausunten);
    }
    // Without Ctrl, or with Shift too, the press is not the magnifier's.
    eingabe.gedrueckt = {};
    EXPECT_FALSE(lupe.wmlbuttondown(1, 1));
    eingabe.gedrueckt = {ttaste::strg, ttaste::shift};
    EXPECT_FALSE(lupe.wmlbuttondown(1, 1));
    // The rubber band was drawn in XOR on the view.
    EXPECT_FALSE(system.fensterbild.liste.empty());
}

TEST_F(lupentest, gummibandhaeltseitenverhaeltnis) {
    eingabe.gedrueckt = {ttaste::strg};
    ziehen(100, 100, 500, 200);
    EXPECT_EQ(lupe.xmaus2, 233);               // 100 high: 133 wide at 4:3
    EXPECT_EQ(lupe.ymaus2, 200);
}

TEST_F(lupentest, einschrittzoom) {
    struct rfall {
        double vorher;
        bool gross;
        bool bewaffnet;
        double nachher;
        int piepser;
    };
    const rfall faelle[] = {
        {1, true, true, 2, 0},
        {1, false, true, 0.5, 0},
        {10, true, true, 16, 1},                     // 20 clamped
        {16, true, false, 16, 1},                    // only the beep
        {0.4, false, false, 0.4, 1},
    };
    for (const rfall& f : faelle) {
        SCOPED_TRACE(::testing::Message() << f.vorher << (f.gross ? " +" : " -"));
        auto& z = geraetezustand;
        zoom = f.vorher;
        z.einheitenjepixelzoom = z.einheitenjepixel / f.vorher;
        z.ansichtversatz = z.rollversatz = {};
        system.piepser = 0;
        lupe.initautolupe(zoom, f.gross);
        EXPECT_EQ(lupe.bininzwischenablage(), f.bewaffnet);
        if (f.bewaffnet) {
            EXPECT_TRUE(lupe.wmlbuttondown(400, 300));
            EXPECT_TRUE(lupe.wmlbuttonup(400, 300, zoom));
            // Disarmed: the next drag is no area copy.
            EXPECT_FALSE(lupe.bininzwischenablage());
            EXPECT_FALSE(lupe.wmlbuttondown(400, 300));
        }
        EXPECT_NEAR(zoom, f.nachher, 1e-12);
        EXPECT_EQ(system.piepser, f.piepser);
    }
}

TEST_F(lupentest, mausrad) {
    struct rfall {
        double vorher;
        int rad;
        double nachher;
        bool neugezeichnet;
    };
    const rfall faelle[] = {
        {1, -120, 0.95, true},
        {1, 120, 1 / 0.95, true},
        {0.4005, -120, 0.4005, false},               // at the limit: ignored
        {15.995, 120, 15.995, false},
    };
    for (const rfall& f : faelle) {
        SCOPED_TRACE(::testing::Message() << f.vorher << " " << f.rad);
        auto& z = geraetezustand;
        zoom = f.vorher;
        z.einheitenjepixelzoom = z.einheitenjepixel / f.vorher;
        system.neuzeichnungen.clear();
        lupe.domausrad(zoom, 400, 300, f.rad, true, false);
        EXPECT_NEAR(zoom, f.nachher, 1e-12);
        EXPECT_EQ(!system.neuzeichnungen.empty(), f.neugezeichnet);
    }
    lupe.domausrad(zoom, 0, 0, 120, false, false);
    lupe.domausrad(zoom, 0, 0, -120, false, true);
    EXPECT_EQ(umgebung.rollungen, (std::vector<std::pair<bool, int>>{{false, rollzeileauf}, {true, rollzeileauf}}));
}

// The area copy: the picture sees the area enlarged to the view's height;
// afterwards zoom and offsets are as before, whatever became of it.
TEST_F(lupentest, bereichkopieren) {
    auto& z = geraetezustand;
    z.einheitenjepixelzoom = z.einheitenjepixel / 2;
    z.rollversatz = z.ansichtversatz = {50, 60};
    zoom = 2;
    lupe.infozwischenablageanzeigen = 6;
    struct rfall {
        const char* name;
        bool scheitert;
    };
    for (const rfall& f : {rfall{"ablage", false}, rfall{"ablage scheitert", true}}) {
        SCOPED_TRACE(f.name);
        meta.erzeugenscheitert = f.scheitert;
        meta.bilder.clear();
        bildzustaende.clear();
        ASSERT_TRUE(lupe.infozwischenablage());
        EXPECT_EQ(lupe.mystatusbartext, "Ausschnitt definieren");
        ziehen(100, 100, 500, 250);
        EXPECT_TRUE(lupe.wmlbuttonupfuerzwischenablage2(500, 250, bildmalen, "p", zoom, 297, 420));
        EXPECT_FALSE(lupe.bininzwischenablage());
        EXPECT_EQ(zoom, 2);
        EXPECT_EQ(z.einheitenjepixelzoom, z.einheitenjepixel / 2);
        EXPECT_EQ(z.rollversatz, (rpaar{50, 60}));
        EXPECT_EQ(z.ansichtversatz, (rpaar{50, 60}));
        if (f.scheitert) {
            EXPECT_TRUE(bildzustaende.empty());
            continue;
        }
        ASSERT_EQ(bildzustaende.size(), 1u);
        const auto& b = bildzustaende[0];
        EXPECT_NEAR(z.einheitenjepixel / b.einheitenjepixelzoom, 2 * 600.0 / 150, 1e-12);   // 150 high
        EXPECT_EQ(b.metahoehe, 150);
        EXPECT_NEAR(b.metabreitenfaktor, (400.0 / 800) / (150.0 / 600), 1e-12);
        ASSERT_EQ(meta.bilder.size(), 1u);
        EXPECT_TRUE(meta.bilder[0].inablage);
        EXPECT_EQ(meta.bilder[0].yausdehnung, 4500);
        EXPECT_EQ(meta.bilder[0].xausdehnung, 12000);     // 4500 x 1600 / 600
        EXPECT_EQ(meta.bilder[0].fensterbreite, 1600);
    }
    // Released in the column where it started: nothing.
    meta.bilder.clear();
    ASSERT_TRUE(lupe.infozwischenablage());
    ziehen(100, 100, 100, 250);
    EXPECT_TRUE(lupe.wmlbuttonupfuerzwischenablage(100, 250, bildmalen, "p", zoom));
    EXPECT_TRUE(meta.bilder.empty());
    EXPECT_FALSE(lupe.bininzwischenablage());
    EXPECT_EQ(umgebung.status.back(), "alt") << "the old status text is back";
}

TEST_F(lupentest, infoabbruchbewaffnetnicht) {
    dialoge.antworten.push_back(tdialogantwort().klick(id(11)));
    EXPECT_FALSE(lupe.infozwischenablage());
    EXPECT_FALSE(lupe.bininzwischenablage());
    EXPECT_EQ(dialoge.laeufe.at(0).titel, "Info");
}

// The area into numbered files: the first free number, and no file is
// overwritten when all are taken.
TEST_F(lupentest, bereichindatei) {
    const auto ordner = std::filesystem::temp_directory_path() / "lupe_bereichindatei";
    std::filesystem::remove_all(ordner);
    std::filesystem::create_directories(ordner);
    std::ofstream(ordner / "Image0.emf") << "x";
    lupe.myplname = (ordner / "Metafile.emf").string();
    lupe.alsdatei = 5;
    lupe.infozwischenablageanzeigen = 6;
    // The info dialog is shown because of the file switch: OK is item 10.
    dialoge.antworten.push_back(tdialogantwort().klick(id(10)));
    dialoge.antworten.push_back(tdialogantwort().klick(id(4)));       // "erzeugt !": OK
    ASSERT_TRUE(lupe.infozwischenablage());
    ziehen(100, 100, 500, 250);
    EXPECT_TRUE(lupe.wmlbuttonupfuerzwischenablage(500, 250, bildmalen, "p", zoom));
    ASSERT_EQ(meta.bilder.size(), 1u);
    EXPECT_EQ(meta.bilder[0].name, (ordner / "Image1.emf").string());
    EXPECT_EQ(meta.bilder[0].fensterbreite, 1600);
    EXPECT_EQ(lupe.myplname, (ordner / "Image1.emf").string());
    for (int i = 0; i < 1000; ++i) {
        std::ofstream(ordner / ("Image" + std::to_string(i) + ".emf")) << "x";
    }
    EXPECT_EQ(freierdateiname(ordner.string() + "/"), "");
    std::filesystem::remove_all(ordner);
}

TEST_F(lupentest, ausschnittweltkoordinaten) {
    tausschn a;
    auto& z = geraetezustand;
    // Sheet 297 high on 600 pixels at zoom 1: 600 / 297 pixels per mm.
    const double xp1 = 0.1, yp1 = 0.1, xp2 = 0.9, yp2 = 0.9;
    const double px = 600.0;                  // pixels per picture unit
    const auto spalte = [&](double v) { return static_cast<int>(std::lround(v * px)); };
    eingabe.gedrueckt = {ttaste::strg};
    EXPECT_FALSE(a.wmlbuttondownausschn(1, 1, 1.0)) << "Ctrl alone is the magnifier's";
    eingabe.gedrueckt = {ttaste::strg, ttaste::shift};
    struct rfall {
        bool rechts;
        double xm1, xm2;
    };
    // From right to left the picture's left edge is xm2.
    for (const rfall& f : {rfall{false, 1000, 1800}, rfall{true, 1000, 1800}}) {
        SCOPED_TRACE(f.rechts);
        double xm1 = f.xm1, ym1 = 500, xm2 = f.xm2, ym2 = 1300;
        // The drag from picture 0.3/0.3 to 0.5/0.7 (rows count from the top).
        ASSERT_TRUE(a.wmlbuttondownausschn(spalte(0.3), 600 - spalte(0.3), 1.0));
        a.proportional = false;
        a.wmmousemove(spalte(0.5), 600 - spalte(0.7));
        EXPECT_TRUE(a.wmlbuttonupextra(0, 0, xm1, ym1, xm2, ym2, xp1, yp1, xp2, yp2, f.rechts));
        EXPECT_NEAR(xm1, f.rechts ? 1400 : 1200, 1e-9);
        EXPECT_NEAR(xm2, f.rechts ? 1600 : 1400, 1e-9);
        EXPECT_NEAR(ym1, 700, 1e-9);
        EXPECT_NEAR(ym2, 1100, 1e-9);
    }
    ASSERT_EQ(boxen.size(), 2u);
    EXPECT_EQ(boxen[0], "Bestätigen|Neue Zeichnungs-Koordinaten übernehmen ?||    ja    |   nein   |");
    // "nein" changes nothing; a drag without height changes nothing either.
    double xm1 = 0, ym1 = 0, xm2 = 10, ym2 = 10;
    boxantworten = {2};
    ASSERT_TRUE(a.wmlbuttondownausschn(100, 100, 1.0));
    a.proportional = false;
    a.wmmousemove(200, 200);
    EXPECT_FALSE(a.wmlbuttonupextra(0, 0, xm1, ym1, xm2, ym2, xp1, yp1, xp2, yp2, false));
    ASSERT_TRUE(a.wmlbuttondownausschn(100, 100, 1.0));
    a.proportional = false;
    a.wmmousemove(200, 100);
    EXPECT_TRUE(a.wmlbuttonupextra(0, 0, xm1, ym1, xm2, ym2, xp1, yp1, xp2, yp2, false));
    EXPECT_EQ(xm1, 0);
    EXPECT_EQ(xm2, 10);
    EXPECT_EQ(ym2, 10);
    (void)z;
}

}  // namespace
