#include <filesystem>
#include <fstream>

#include "base/abbildung.h"
#include "drawing/model/bittmap.h"
#include "tests/drawing/zeichnungsablauf.h"

namespace zeichnungsbild_test {

namespace {

// A drawing of every object kind painted in both passes, a selection frame
// with its grips over the texts, and the special figures, written as SVG to
// the temporary folder to be looked at ("kruv_zeichnungsbild.svg").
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
        return d->objektliste.addline(l);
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
        return d->objektliste.addtext(t);
    }
};

TEST_F(zeichnungsbild, jedeobjektart) {
    // Behind the picture (layer 2) and in front of it (layer 1).
    d->set_drwlet_zuzerst_zuletzt_bits(tdrwlet::allebits & ~2);
    d->objektliste.get(linie(5, 150, 60, 195, 2, {200, 230, 255})).ebene = 2;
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
    (void)d->objektliste.addline(gestrichelt);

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
        d->objektliste.get(k).janein = 1;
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
    (void)d->objektliste.addpolygon(p);

    tbezier_drwlet b;
    initbezier(b);
    b.xy = {55, 70, 85, 100, 85, 125, 80, 115};
    b.artstrichel = 6;
    (void)d->objektliste.addbezier(b);

    tbittmap bild("bild");
    ASSERT_TRUE(bild.ladedatei(testdaten() + "/bilder/muster.png", 1, 100));
    bild.rx = 5;
    bild.ry = 70;
    bild.rb = 30;
    bild.rh = 20;
    bild.setzemitrahmen(5);
    (void)d->objektliste.addbitmapmit(bild);
    (void)d->objektliste.addtabelle();
    (void)d->objektliste.adddiagramm();

    ausgangslage();
    d->paint_zuerst();
    // The host picture between the passes: a grey band.
    setzestiftdirekt(160, 160, 160, 0);
    for (int r = 0; r < 8; ++r) {
        ::linie(0, 60 + r, 1000, 60 + r);
    }
    d->paint_zuletzt();

    // The figures on the lower part: north arrow (selected, with its own
    // frame), staffs, foundation.
    befehl();
    figur(1, 20, 25, 20, 45);
    d->messlattenlaenge = 5;
    figur(3, 40, 30, 90, 30);
    figur(4, 100, 10, 100, 45);
    figur(5, 120, 20, 160, 22);
    std::ofstream((std::filesystem::temp_directory_path() / "kruv_zeichnungsbild.svg").string())
        << flaeche.svg(1000, 800);
    EXPECT_TRUE(gesammeltemeldungen().empty()) << gesammeltemeldungen().front();
}

}  // namespace

}  // namespace zeichnungsbild_test
