#include <filesystem>
#include <fstream>

#include "base/abbildung.h"
#include "drawing/model/bittmap.h"
#include "tests/drawing/zeichnungsablauf.h"
#include "tests/drawing/zeichnungshilfe.h"
#include "tests/graphics/bildinhalt.h"

namespace zeichnungsbild_test {

namespace {

// A drawing of every object kind painted in both passes, a selection frame
// with its grips over the texts, and the special figures drawn with the
// special tool, written as SVG to the temporary folder to be looked at
// ("kruv_zeichnungsbild.svg"), and what the picture must hold.
class zeichnungsbild : public tzeichnungsablauf {
protected:
    void SetUp() override {
        tzeichnungsablauf::SetUp();
        // Four pixels a world unit: world 0..200 on rows 800..0.
        auto& z = abbildung;
        geraetezustand.clientbereich = {0, 0, 800, 1000};
        z.einheitenjepixel = z.einheitenjepixelzoom = 12768.0 / 800;
        z.pixeljeeinheit = 800 / 12768.0;
        // The pens' pixel widths follow the scale at grinit.
        grinit("", geraetbildschirm, false, 297, 1);
        z.einheitenjepixel = z.einheitenjepixelzoom = 12768.0 / 800;
        z.pixeljeeinheit = 800 / 12768.0;
        d->initgrundwerte("plan", 0, 0, 0, 200, 200, 0, 0, 1, 1, 1.0, 1.0, 420, 297, 6, false);
    }
    int linie(double x1, double y1, double x2, double y2, int tuep, rcolor_ext farbe = {0, 0, 0}) {
        tlinie_drwlet l;
        initlinie(l);
        l.x1 = x1;
        l.y1 = y1;
        l.x2 = x2;
        l.y2 = y2;
        l.tuep = tuep;
        l.myrgb = farbe;
        l.penw = 0.35f;
        return tzeichnungsprobe::objekte(*d).addline(l);
    }
    int text(const std::string& s, double x, double y, std::int32_t bits, float wink) {
        ttexte_drwlet t;
        inittext(t);
        t.x1 = x;
        t.y1 = y;
        t.s_s_t = s;
        t.chsetnr = 1;
        t.gross = 4;
        t.mytbits1 = bits;
        t.wink = wink;
        return tzeichnungsprobe::objekte(*d).addtext(t);
    }
};

TEST_F(zeichnungsbild, jedeobjektart) {
    // Behind the picture (layer 2) and in front of it (layer 1).
    d->set_drwlet_zuzerst_zuletzt_bits(tdrwlet::allebits & ~2);
    tzeichnungsprobe::objekte(*d).get(linie(5, 150, 60, 195, 2, {200, 230, 255})).ebene = 2;
    linie(5, 195, 60, 150, 0);
    linie(65, 150, 100, 195, 1, {0, 0, 200});
    linie(105, 150, 125, 150, 3, {200, 0, 0});
    linie(150, 170, 165, 170, 4, {0, 150, 0});
    tlinie_drwlet gestrichelt;
    initlinie(gestrichelt);
    gestrichelt.x1 = 5;
    gestrichelt.y1 = 140;
    gestrichelt.x2 = 95;
    gestrichelt.y2 = 140;
    gestrichelt.artstrichel = 2;
    gestrichelt.strichellaenge = 3;
    (void)tzeichnungsprobe::objekte(*d).addline(gestrichelt);

    // Texts: alignments, box, background, an angle; all selected.
    const struct {
        const char* s;
        std::int32_t bits;
        float wink;
    } texte[] = {{"links", 0, 0},   {"zentriert", 1, 0},    {"rechts", 2, 0},         {"Kasten", 4, 0},
                 {"Grund", 8, 0},   {"Kasten+Grund", 12, 0}, {"schräg Kasten", 4, 30}, {"Kasten mittig", 5, 0}};
    for (std::size_t i = 0; i < std::size(texte); ++i) {
        const int k = text(texte[i].s, 110 + (i % 2) * 45, 130 - static_cast<double>(i / 2) * 14, texte[i].bits,
                           texte[i].wink);
        tzeichnungsprobe::objekte(*d).get(k).janein = 1;
    }
    d->setes_ist_was_selektiert(true);

    tpolygon_drwlet p;
    initpolygon(p);
    p.pyg.init();
    for (const auto& [x, y] : {std::pair{5.0, 80.0}, {45.0, 85.0}, {40.0, 120.0}, {20.0, 105.0}, {8.0, 118.0}}) {
        (void)p.pyg.add(x, y);
    }
    p.fuellen = 5;
    p.schraffieren = 1;
    p.fuellfarbe = {255, 240, 200};
    (void)tzeichnungsprobe::objekte(*d).addpolygon(p);

    tbezier_drwlet b;
    initbezier(b);
    b.xy = {55, 70, 85, 100, 85, 125, 80, 115};
    b.artstrichel = 6;
    (void)tzeichnungsprobe::objekte(*d).addbezier(b);

    tbittmap bild("bild");
    ASSERT_TRUE(bild.ladedatei(testdaten() + "/bilder/muster.png", 1, 100));
    bild.rx = 5;
    bild.ry = 70;
    bild.rb = 30;
    bild.rh = 20;
    bild.setzemitrahmen(5);
    (void)tzeichnungsprobe::objekte(*d).addbitmapmit(bild);
    (void)tzeichnungsprobe::objekte(*d).addtabelle();
    (void)tzeichnungsprobe::objekte(*d).adddiagramm();

    ausgangslage();
    d->paint_zuerst();
    // The host picture between the passes: a grey band.
    const std::size_t bandbeginn = flaeche.liste.size();
    setzestiftdirekt(160, 160, 160, 0);
    for (int r = 0; r < 8; ++r) {
        ::linie(0, 60 + r, 1000, 60 + r);
    }
    const std::size_t bandende = flaeche.liste.size();
    d->paint_zuletzt();
    const std::size_t figurenbeginn = flaeche.liste.size();

    // The figures on the lower part: north arrow (selected, with its own
    // frame), staffs, foundation.
    befehl();
    figur(1, 20, 25, 20, 45);
    d->figuren.messlattenlaenge = 5;
    figur(3, 40, 30, 90, 30);
    figur(4, 100, 10, 100, 45);
    figur(5, 120, 20, 160, 22);
    std::ofstream((std::filesystem::temp_directory_path() / "kruv_zeichnungsbild.svg").string())
        << flaeche.svg(1000, 800);
    EXPECT_TRUE(gesammeltemeldungen().empty()) << gesammeltemeldungen().front();

    // What the picture holds, at the objects' own places (four pixels a
    // world unit). The primitives of a part of the list:
    taufzeichnung zuerst, zuletzt, figuren;
    const auto teil = [&](taufzeichnung& t, std::size_t von, std::size_t bis) {
        t.liste.assign(flaeche.liste.begin() + static_cast<std::ptrdiff_t>(von),
                       flaeche.liste.begin() + static_cast<std::ptrdiff_t>(bis));
    };
    teil(zuerst, 0, bandbeginn);
    teil(zuletzt, bandende, figurenbeginn);
    teil(figuren, figurenbeginn, flaeche.liste.size());
    const auto gleich = [](const rbildkasten& k1, const rbildkasten& k2, int rand) {
        return k1.enthaelt(k2, rand) && k2.enthaelt(k1, rand);
    };
    // Layer 2 behind the band: the light blue filled rectangle (5, 150)..
    // (60, 195), and nothing of it in front.
    const rcolor_ext hellblau{200, 230, 255};
    EXPECT_TRUE(gleich(kastenvon(flaechenin(zuerst, hellblau)), weltkasten(5, 150, 60, 195), 1))
        << kastenvon(flaechenin(zuerst, hellblau));
    EXPECT_TRUE(flaechenin(zuletzt, hellblau).empty());
    // In front: the line from (5, 195) to (60, 150), the rectangle
    // (65, 150)..(100, 195), the circle about
    // (105, 150) through (125, 150), the filled circle about (150, 170)
    // through (165, 170), the dashed line at y 140 from x 5 to 95.
    EXPECT_LE(abstand(weltpixel(5, 195), zuletzt.linien()), 1.5);
    EXPECT_LE(abstand(weltpixel(60, 150), zuletzt.linien()), 1.5);
    EXPECT_TRUE(strichein(zuerst, {0, 0, 200}).empty());
    EXPECT_TRUE(gleich(kastenvon(strichein(zuletzt, {0, 0, 200})), weltkasten(65, 150, 100, 195), 1));
    EXPECT_TRUE(gleich(kastenvon(strichein(zuletzt, {200, 0, 0})), weltkasten(85, 130, 125, 170), 2))
        << kastenvon(strichein(zuletzt, {200, 0, 0}));
    EXPECT_TRUE(gleich(kastenvon(flaechenin(zuletzt, {0, 150, 0})), weltkasten(135, 155, 165, 185), 2))
        << kastenvon(flaechenin(zuletzt, {0, 150, 0}));
    std::vector<rprimitiv> strichel;
    for (const auto& l : zuletzt.linien()) {
        if (l.b == l.d && std::abs(l.b - weltpixel(0, 140).y) <= 1 &&
            weltkasten(5, 139, 95, 141).enthaelt(kastenvon(l), 1)) {
            strichel.push_back(l);
        }
    }
    EXPECT_GT(strichel.size(), 2u) << "the dashed line in pieces";
    EXPECT_LE(kastenvon(strichel).xmin, weltpixel(5, 140).x + 1);
    // The polygon filled over its points' box, the Bezier curve from its
    // first control point (55, 85) to its last (100, 115), the picture on
    // its rectangle (upper left (5, 70), 30 by 20).
    EXPECT_TRUE(gleich(kastenvon(flaechenin(zuletzt, {255, 240, 200})), weltkasten(5, 80, 45, 120), 1))
        << kastenvon(flaechenin(zuletzt, {255, 240, 200}));
    EXPECT_LE(abstand(weltpixel(55, 85), zuletzt.linien()), 1.5);
    EXPECT_LE(abstand(weltpixel(100, 115), zuletzt.linien()), 1.5);
    const auto raster = zuletzt.alle(tprimitivart::raster);
    ASSERT_EQ(raster.size(), 1u);
    EXPECT_TRUE(gleich(kastenvon(raster), weltkasten(5, 50, 35, 70), 1)) << kastenvon(raster);
    // The selected texts' frame: grips on the paper around all eight texts.
    const rbildkasten textbereich = weltkasten(110, 130 - 3 * 14, 155, 130);
    bool griffe = false;
    for (const auto& l : zuletzt.linien()) {
        griffe = griffe || (l.a < textbereich.xmin && l.b < textbereich.ymin + 5);
    }
    EXPECT_TRUE(griffe) << "a grip left of and above the first text";
    // The figures: the staff along y 30 from x 40 to 90 in sections of
    // 5, alternating its two colours; the vertical staff from y 10 to 45;
    // the foundation along y 20 from x 120 to 160; the north arrow on the
    // line from (20, 25) to (20, 45).
    const auto abschnitte = [&](rcolor_ext f, const rbildkasten& bereich) {
        std::vector<rprimitiv> v;
        for (const auto& q : flaechenin(figuren, f)) {
            if (bereich.enthaelt(kastenvon(q), 2)) {
                v.push_back(q);
            }
        }
        return v;
    };
    const rbildkasten staffel = weltkasten(40, 29, 90, 31);
    const auto dunkel = abschnitte(d->figuren.messlattenfarbe1, staffel),
               hell = abschnitte(d->figuren.messlattenfarbe2, staffel);
    EXPECT_EQ(dunkel.size() + hell.size(), 10u) << "50 long in sections of 5";
    std::vector<rprimitiv> alle = dunkel;
    alle.insert(alle.end(), hell.begin(), hell.end());
    EXPECT_TRUE(gleich(kastenvon(alle),
                       weltkasten(40, 30 - d->figuren.messlattenbreite / 2, 90, 30 + d->figuren.messlattenbreite / 2),
                       2))
        << kastenvon(alle);
    const rbildkasten senkrecht = weltkasten(99, 10, 101, 45);
    const auto sdunkel = abschnitte(d->figuren.messlattenfarbe1, senkrecht),
               shell = abschnitte(d->figuren.messlattenfarbe2, senkrecht);
    EXPECT_EQ(sdunkel.size() + shell.size(), 7u) << "35 long in sections of 5";
    const auto fundament = abschnitte(d->figuren.fundamentfarbe, weltkasten(120, 10, 160, 30));
    ASSERT_FALSE(fundament.empty());
    const rbildkasten fk = kastenvon(fundament);
    EXPECT_NEAR(fk.xmin, weltpixel(120, 0).x, 2);
    EXPECT_NEAR(fk.xmax, weltpixel(160, 0).x, 2);
    rbildkasten pfeil;
    for (const auto& q : figuren.alle(tprimitivart::polygon)) {
        if (weltkasten(10, 20, 30, 50).enthaelt(kastenvon(q), 0)) {
            const rbildkasten k = kastenvon(q);
            pfeil.dazu(k.xmin, k.ymin);
            pfeil.dazu(k.xmax, k.ymax);
        }
    }
    ASSERT_FALSE(pfeil.leer()) << "the north arrow";
    EXPECT_NEAR(pfeil.mittex2() / 2.0, weltpixel(20, 0).x, 2);
    EXPECT_NEAR(pfeil.ymin, weltpixel(0, 45).y, 2);
    EXPECT_NEAR(pfeil.ymax, weltpixel(0, 25).y, 2);
}

}  // namespace

}  // namespace zeichnungsbild_test
