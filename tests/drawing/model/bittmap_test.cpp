/*
 * Checks how tbittmap loads pictures, copies them and paints them, against fake services instead
 * of real platform ones. The bittmap fixture registers the fakes and resets the global picture
 * state and the PDF renderer around each test, because both outlive a single tbittmap. PDF loads
 * run through pdf2bitmap to tbildertest, which hands out a tpdftest that logs the requested pages
 * into a vector kept by the fixture. The derived bittmapmalen adds a fixed plot mapping and a
 * recording surface, so that paint() can be checked by the coordinates and the order of the
 * recorded primitives. Its global device state must be set before paint() is called.
 */
#include "drawing/model/bittmap.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "base/abbildung.h"
#include "base/geraet.h"
#include "base/programm.h"
#include "drawing/model/objektliste.h"
#include "graphics/schraff.h"
#include "platform/headless/aufzeichnung.h"
#include "platform/headless/dateisystem.h"
#include "platform/headless/registry.h"
#include "platform/headless/system.h"
#include "tests/dienste.h"
#include "tests/testdaten.h"

namespace bittmap_test {

namespace {

std::string fixtur(const std::string& name) { return testdaten() + "/bilder/" + name; }

// Reads the file whole and unconverted; a file that cannot be opened gives an empty vector and no
// error.
std::vector<std::uint8_t> bytes(const std::string& name) {
    std::ifstream f(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Writes to TMPDIR, or to /tmp if that is unset, and replaces a file of the same name. The stream
// is a temporary that closes at the end of its statement, so the content is on disk before the
// path is returned.
std::string tempdatei(const std::string& name, const std::string& inhalt) {
    const char* t = std::getenv("TMPDIR");
    const std::string pfad = std::string(t != nullptr ? t : "/tmp") + "/" + name;
    std::ofstream(pfad, std::ios::binary) << inhalt;
    return pfad;
}

// A renderer library: the PDF "has" seiten pages; each page comes back as
// the 5 x 3 BMP fixture; it notes the pages asked for.
struct tpdftest : tpdfbibliothek {
    int seiten = 1;
    int ergebnis = 0;
    // Points into tbildertest, so the log survives when the renderer is released and loaded again.
    // The renderer must therefore be released before the fixture's bilder goes away.
    std::vector<int>* gefragt;
    explicit tpdftest(std::vector<int>* g) : gefragt(g) {}
    int seite(const std::string&, int s, int, int& zahl, std::vector<std::uint8_t>& bmp) override {
        gefragt->push_back(s);
        // The page count is reported even when the page itself fails, so a caller that asked for
        // page 3 of 1 still learns that there is one page.
        zahl = seiten;
        if (ergebnis < 0 || s > seiten) {
            return -1;
        }
        bmp = bytes(fixtur("muster.bmp"));
        return 0;
    }
};

// Stands in for the platform's picture services: it declines to decode and has no metafiles, but
// it supplies the PDF renderer and records the library and function names it was asked for.
struct tbildertest : tbilder {
    bool vorhanden = true;
    int seiten = 1;
    int ladeversuche = 0;
    std::string name, funktion;
    std::vector<int> gefragt;
    tdekodierung dekodieren(tsystembildformat, std::span<const std::uint8_t>, rraster&) override {
        return tdekodierung::nichtzustaendig;
    }
    std::shared_ptr<const tmetainhalt> metadatei(std::span<const std::uint8_t>) override { return nullptr; }
    std::unique_ptr<tpdfbibliothek> bibliothekladen(const std::string& n, const std::string& f,
                                                    std::string& fehlertext) override {
        // Counted before the check for vorhanden, so failed attempts count as well; the test
        // without a renderer relies on this.
        ++ladeversuche;
        name = n;
        funktion = f;
        if (!vorhanden) {
            fehlertext = "Das angegebene Modul wurde nicht gefunden.";
            return nullptr;
        }
        auto b = std::make_unique<tpdftest>(&gefragt);
        // The page count is copied at load time. A later change of bilder.seiten has no effect on
        // a renderer already handed out until pdf2bitmap is released.
        b->seiten = seiten;
        return b;
    }
};

// Fixture for the loading and copying tests. It owns the fakes, whose addresses are given to
// dienste.
class bittmap : public ::testing::Test {
protected:
    theadlessdateisystem dateisystem;
    theadlesssystem system;
    theadlessregistry registry;
    tbildertest bilder;
    // Declared after the fakes it is given pointers to, so it is destroyed before them.
    tdienste dienste;
    void SetUp() override {
        dienste.setze(&dateisystem).setze(&system).setze(&registry).setze(&bilder);
        bildzustandzuruecksetzen();
        // A renderer kept from an earlier test would hold that test's page count and a pointer to
        // its page log, so it goes before anything is loaded.
        pdf2bitmap.freigeben();
        // The program name is the first part of the registry keys under which the renderer's
        // library and function are looked up.
        programminfo.programmname = "KRUV";
    }
    void TearDown() override {
        // Done while bilder still exists, because the renderer points into its page log.
        pdf2bitmap.freigeben();
        bildzustandzuruecksetzen();
    }
    // Written anew for each test. A bare header is enough, as the fake renderer ignores the path
    // and returns the BMP fixture.
    const std::string pdf = tempdatei("plan.pdf", "%PDF-1.4\n");
};

}  // namespace

TEST_F(bittmap, ladedateinimmtdasbildunddessenmasse) {
    tbittmap b("*");
    ASSERT_TRUE(b.ladedatei(fixtur("muster.png"), 1, 100));
    EXPECT_TRUE(b.geladen());
    EXPECT_EQ(b.geturbreite(), 5);
    EXPECT_EQ(b.geturhoehe(), 3);
    EXPECT_EQ(b.getdateiname(), fixtur("muster.png"));
    EXPECT_EQ(b.getdateipfad(), fixtur("muster.png"));
    EXPECT_EQ(bildzustand.letztebildendung, ".png");
    EXPECT_EQ(b.anz_pdf_pages, 0);
    EXPECT_FALSE(b.binwmf);
    EXPECT_TRUE(b.gesichert());
}

TEST_F(bittmap, fehlendeleereundkaputtedateien) {
    tbittmap b("*");
    ASSERT_TRUE(b.ladedatei(fixtur("muster.png"), 1, 100));
    // Missing: false and nothing changes.
    EXPECT_FALSE(b.ladedatei(fixtur("gibtesnicht.png"), 1, 100));
    EXPECT_TRUE(b.geladen());
    EXPECT_EQ(b.getdateiname(), fixtur("muster.png"));
    // 0 x 0, broken, cut: false, the old picture gone.
    const std::vector<std::uint8_t> png = bytes(fixtur("muster.png"));
    for (const auto& [name, inhalt] : std::vector<std::pair<std::string, std::string>>{
             {"leer.ppm", "P6 0 0 255\n"},
             {"text.png", "kein Bild"},
             {"halb.png", std::string(png.begin(), png.begin() + static_cast<long>(png.size() / 2))},
             {"postscript.eps", "%!PS-Adobe-3.0 EPSF-3.0\n"}}) {
        // Loaded afresh in each round, so that every bad file has a picture to displace; the
        // ASSERT proves it was there.
        ASSERT_TRUE(b.ladedatei(fixtur("muster.png"), 1, 100));
        EXPECT_FALSE(b.ladedatei(tempdatei(name, inhalt), 1, 100)) << name;
        EXPECT_FALSE(b.geladen()) << name;
    }
}

TEST_F(bittmap, daswerkwirdeinmalgelesennichtbeimkopierenundmalen) {
    tbittmap b("*");
    // The counter is global and other tests may have raised it, so only the difference counts: one
    // load, one copy and six paints must add exactly 1.
    const std::uint64_t vorher = bilddekodierungen();
    ASSERT_TRUE(b.ladedatei(fixtur("muster.pcx"), 1, 100));
    tbittmap kopie = b;                        // copies share the decoded picture
    EXPECT_TRUE(kopie.geladen());
    for (int i = 0; i < 3; ++i) {
        b.paint(1);
        kopie.paint(1);
    }
    EXPECT_EQ(bilddekodierungen(), vorher + 1);
}

TEST_F(bittmap, pdfseitenvomrenderer) {
    bilder.seiten = 1;
    tbittmap b("*");
    // Page 3 of a one-page PDF shows page 1.
    ASSERT_TRUE(b.ladedatei(pdf, 3, 100));
    EXPECT_EQ(b.akt_pdf_page, 1);
    EXPECT_EQ(b.anz_pdf_pages, 1);
    EXPECT_EQ(b.geturbreite(), 5);
    EXPECT_EQ(bilder.gefragt.back(), 1);
    EXPECT_EQ(bilder.name, "wPDFViewMKIMG04.dll");
    EXPECT_EQ(bilder.funktion, "pdfMakeImageExt");
    // Three pages: page 2 is rendered; a page past the end fails.
    pdf2bitmap.freigeben();
    bilder.seiten = 3;
    ASSERT_TRUE(b.ladedatei(pdf, 2, 100));
    EXPECT_EQ(b.akt_pdf_page, 2);
    EXPECT_EQ(bilder.gefragt.back(), 2);
    // Falling back to page 1 is for one-page files only: with three pages, page 7 is an error.
    EXPECT_FALSE(b.ladedatei(pdf, 7, 100));
    // One load before the release and one after it; the failed request for page 7 reuses the
    // second renderer.
    EXPECT_EQ(bilder.ladeversuche, 2);         // loaded once per library
}

TEST_F(bittmap, rendererausdenregistrywerten) {
    // Set before the first PDF load, since the library is chosen when it is loaded. Without these
    // values the default names checked in pdfseitenvomrenderer apply.
    registry.werte["KRUV\\PdfBibliothek"] = std::string("C:\\Renderer\\pdfseiten.dll");
    registry.werte["KRUV\\PdfFunktion"] = std::string("seitemachen");
    tbittmap b("*");
    ASSERT_TRUE(b.ladedatei(pdf, 1, 100));
    EXPECT_EQ(bilder.name, "C:\\Renderer\\pdfseiten.dll");
    EXPECT_EQ(bilder.funktion, "seitemachen");
}

TEST_F(bittmap, ohnerendereinemeldungundkeinpdf) {
    bilder.vorhanden = false;
    tbittmap b("*");
    EXPECT_FALSE(b.ladedatei(pdf, 1, 100));
    // The second try must neither look for the library again nor show a second message: the
    // failure is remembered until pdf2bitmap is released.
    EXPECT_FALSE(b.ladedatei(pdf, 1, 100));
    EXPECT_FALSE(b.geladen());
    EXPECT_EQ(bilder.ladeversuche, 1);
    ASSERT_EQ(system.meldungen.size(), 1u);
    EXPECT_EQ(system.meldungen[0], "|Das angegebene Modul wurde nicht gefunden.:\rwPDFViewMKIMG04.dll");
}

TEST_F(bittmap, kopiezeigtdieseitederquelle) {
    bilder.seiten = 3;
    bildzustand.pdferlaubt = true;
    tbittmap quelle("*");
    ASSERT_TRUE(quelle.ladedatei(pdf, 2, 100));
    // Place, size, ratio and both switches get distinct values, so that a field lost or swapped in
    // the copy has a chance to show in sindgleich.
    quelle.rx = 12;
    quelle.ry = 34;
    quelle.rb = 56;
    quelle.rh = 78;
    quelle.setmxmy(2.5);
    quelle.setzebitmaptransparent(6);
    quelle.setzemitrahmen(5);
    tbittmap kopie("*");
    mycopybitmap(kopie, quelle);
    EXPECT_EQ(bilder.gefragt.back(), 2);       // rendered at the source's page, not page 1
    EXPECT_TRUE(kopie.geladen());
    EXPECT_TRUE(sindgleich(quelle, kopie));
}

TEST_F(bittmap, listenkopiezeigtdieseitederquelle) {
    bilder.seiten = 3;
    bildzustand.pdferlaubt = true;
    tbittmap quelle("*");
    ASSERT_TRUE(quelle.ladedatei(pdf, 3, 100));
    quelle.rx = 5;
    TObjektliste liste;
    const int i = liste.addbitmapmit(quelle);
    ASSERT_EQ(i, 0);
    EXPECT_EQ(bilder.gefragt.back(), 3);       // the source's page, not page 1
    const tbittmap& kopie = *liste.get(i).bittmapp;
    EXPECT_EQ(kopie.akt_pdf_page, 3);
    EXPECT_TRUE(kopie.istselektiert());
    EXPECT_TRUE(sindgleich(quelle, kopie));
}

TEST_F(bittmap, loeschemachtleer) {
    tbittmap b("*");
    ASSERT_TRUE(b.ladedatei(fixtur("muster.bmp"), 1, 100));
    // Loading leaves the picture marked as saved, so the flag is cleared first; otherwise the last
    // check would hold even if loesche() did not touch it.
    b.bittmapsave = false;
    b.loesche();
    EXPECT_FALSE(b.geladen());
    EXPECT_TRUE(b.getdateiname().empty());
    EXPECT_TRUE(b.gesichert());
}

// ---------------------------------------------------------------- painting

namespace {

// The plot mapping of the painting tests: world x by 10 and y by 20 device
// units (Kx != Ky), half a pixel a unit, scrolled and offset.
class bittmapmalen : public bittmap {
protected:
    taufzeichnung flaeche;
    void SetUp() override {
        bittmap::SetUp();
        geraetezustandzuruecksetzen();
        auto& z = abbildung;
        geraetezustand.aktuellerdc = &flaeche;
        z.benutzerfenster = {0, 0, 100, 100};
        z.massstabx = 10;
        z.massstaby = 20;
        z.bildbereich = {0, 0, 1000, 2000};
        z.pixeljeeinheit = 0.5;
        geraetezustand.rollversatz = {3, 7};
        // Left 2, top 1, then height 600 before width 800: screen y is counted back from 600, and
        // the right limit in the metafile test is 800.
        geraetezustand.clientbereich = {2, 1, 600, 800};
        // Only the printer test uses these three: y is counted back from 5000, and the two offsets
        // shift the result.
        z.druckerpixely = 5000;
        z.druckversatzx = 11;
        z.druckversatzy = 13;
    }
    void TearDown() override {
        // The device state goes first because it holds a plain pointer to flaeche, which dies with
        // this fixture.
        geraetezustandzuruecksetzen();
        bittmap::TearDown();
    }
    // A 5 x 3 picture at (10, 30), 20 wide, 10 high.
    tbittmap geladenes() {
        tbittmap b("*");
        // EXPECT and not ASSERT, because ASSERT returns without a value and so works only in void
        // functions.
        EXPECT_TRUE(b.ladedatei(fixtur("muster.png"), 1, 100));
        b.rx = 10;
        b.ry = 30;
        b.rb = 20;
        b.rh = 10;
        // For the frame and transparency switches 5 means on and 6 means off, so this picture has
        // no frame and its lines do not disturb the tests.
        b.setzemitrahmen(6);
        return b;
    }
};

// A metafile with nothing but a size; that is enough for paint(), as the surface only records that
// one was drawn.
struct tmetatest : tmetainhalt {
    int breite() const override { return 40; }
    int hoehe() const override { return 30; }
};

}  // namespace

TEST_F(bittmapmalen, bildschirmrechteckundclip) {
    tbittmap b = geladenes();
    b.paint(1);
    // x: round(100 * 0.5) - 3 + 2; y: 600 - round(600 * 0.5) + 7 - 1;
    // width Ky * rb / 2 = 200, drawn at Kx / Ky of it.
    EXPECT_EQ(b.aktx, 49);
    // With half a pixel a unit the width is 20 * 20 * 0.5 = 200 and the height 10 * 20 * 0.5 =
    // 100. aktbreite keeps the y scale; only the drawn rectangle is narrowed, to 49 + 200 * 10 /
    // 20 = 149 on the right.
    EXPECT_EQ(b.akty, 306);
    EXPECT_EQ(b.aktbreite, 200);
    EXPECT_EQ(b.akthoehe, 100);
    const auto clip = flaeche.alle(tprimitivart::cliprechteck);
    const auto raster = flaeche.alle(tprimitivart::raster);
    ASSERT_EQ(raster.size(), 1u);
    EXPECT_EQ((std::array{raster[0].a, raster[0].b, raster[0].c, raster[0].d}), (std::array{49, 306, 149, 406}));
    EXPECT_EQ(raster[0].e, 1);                 // transparent: AND
    ASSERT_GE(clip.size(), 1u);
    // The picture's own rectangle, one pixel larger every side.
    EXPECT_EQ((std::array{clip[0].a, clip[0].b, clip[0].c, clip[0].d}), (std::array{48, 305, 150, 407}));
    EXPECT_FALSE(b.mitclippen);
}

TEST_F(bittmapmalen, kleinwirdvierpixelundopakkopiert) {
    tbittmap b = geladenes();
    // 0.2 * 20 * 0.5 gives 2 pixels, which paint() raises to its minimum of 4 both ways.
    b.rb = 0.2;                                // 2 x 2 pixels
    b.rh = 0.2;
    b.setzebitmaptransparent(6);
    b.paint(1);
    EXPECT_EQ(b.aktbreite, 4);
    EXPECT_EQ(b.akthoehe, 4);
    const auto raster = flaeche.alle(tprimitivart::raster);
    ASSERT_EQ(raster.size(), 1u);
    EXPECT_EQ(raster[0].c - raster[0].a, 2);   // 4 pixels at Kx / Ky = 1/2
    EXPECT_EQ(raster[0].d - raster[0].b, 4);
    EXPECT_EQ(raster[0].e, 0);                 // opaque: copied
}

TEST_F(bittmapmalen, druckerrechteck) {
    geraetezustand.ausgabegeraet = geraetdrucker;
    tbittmap b = geladenes();
    b.paint(1);
    // The printer works in full device units without the half-pixel factor: x is 10 * 10 and y 30
    // * 20 before the offsets, and the size is 20 * 20 by 10 * 20.
    EXPECT_EQ(b.aktx, 100 - 11);
    EXPECT_EQ(b.akty, 5000 - 600 + 13 - 1);
    EXPECT_EQ(b.aktbreite, 400);
    EXPECT_EQ(b.akthoehe, 200);
}

TEST_F(bittmapmalen, altesformatwirdeinmalumgerechnet) {
    tbittmap b = geladenes();
    b.setmxmy(2);
    b.setzeneuesbitmapformat(0);
    b.paint(1);
    // The second paint shows that the conversion happens once: rb goes from 20 to 20 * 2 = 40 and
    // would reach 80 if it were repeated.
    b.paint(1);
    EXPECT_EQ(b.rb, 40);
    EXPECT_EQ(b.neuesbitmapformat, 1);
}

TEST_F(bittmapmalen, cliprechteckundrahmen) {
    tbittmap b = geladenes();
    b.setzemitrahmen(5);
    // The order is left, top, right, bottom in world units; y grows upwards there, so the top, 28,
    // is the larger value.
    b.setzecliprechteck(12, 28, 14, 24);
    b.paint(1);
    const auto clip = flaeche.alle(tprimitivart::cliprechteck);
    ASSERT_GE(clip.size(), 2u);
    // (12, 28) -> (59, 326), (14, 24) -> (69, 366); one pixel larger.
    EXPECT_EQ((std::array{clip[0].a, clip[0].b, clip[0].c, clip[0].d}), (std::array{58, 325, 70, 367}));
    // The frame after the picture, with the clip taken back first.
    std::size_t bild = 0, zurueck = 0, rahmen = 0;
    for (std::size_t i = 0; i < flaeche.liste.size(); ++i) {
        const auto art = flaeche.liste[i].art;
        if (art == tprimitivart::raster) {
            bild = i;
        } else if (art == tprimitivart::cliprechteck && bild != 0 && zurueck == 0) {
            zurueck = i;
        } else if (art == tprimitivart::linie && rahmen == 0) {
            rahmen = i;
        }
    }
    EXPECT_LT(bild, zurueck);
    EXPECT_LT(zurueck, rahmen);
    EXPECT_EQ(flaeche.linien().size(), 4u);
}

// A metafile holds the marked area only (the view's 800 x 600 client area,
// widened by the width factor): a picture wholly outside it is left out of the
// file, one touching it is drawn; on the screen every picture is drawn.
TEST_F(bittmapmalen, metadateilaesstbilderausserhalbdesbereichsaus) {
    struct rfall {
        double rx, ry;                         // pixels from x 49 + 5 (rx - 10), y 306 - 10 (ry - 30); 100 x 100
        double breitenfaktor;
        bool metadatei;
        std::size_t bilder;
    };
    const rfall faelle[] = {
        {10, 30, 1, true, 1},                  // inside
        {160, 30, 1, true, 1},                 // left edge at x 799
        {161, 30, 1, true, 0},                 // x 804 right of 800
        {161, 30, 1.1, true, 1},               // the wider file reaches 880
        {-19, 30, 1, true, 1},                 // x -96 to 4
        {-21, 30, 1, true, 0},                 // x -106 to -6
        {10, 61, 1, true, 1},                  // upper part above, lower edge at y 96
        {10, 101, 1, true, 0},                 // y -404 to -304
        {10, 101, 1, false, 1},                // the screen draws it (clipped by the system)
    };
    for (const rfall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.rx << ", " << f.ry << " x" << f.breitenfaktor);
        // The surface is shared by all cases, so the record is emptied before each count.
        flaeche.liste.clear();
        geraetezustand.metadateiausgabe = f.metadatei;
        geraetezustand.metabreitenfaktor = f.breitenfaktor;
        tbittmap b = geladenes();
        b.rx = f.rx;
        b.ry = f.ry;
        b.paint(1);
        EXPECT_EQ(flaeche.alle(tprimitivart::raster).size(), f.bilder);
        // Holds for skipped and drawn pictures alike: paint() must leave no clip region behind for
        // whatever is drawn next.
        EXPECT_EQ(geraetezustand.clipregion, std::nullopt);
    }
}

TEST_F(bittmapmalen, opakemetadateiaufweiss) {
    tbittmap b = geladenes();
    auto g = std::make_shared<rgeladenesbild>();
    g->meta = std::make_shared<tmetatest>();
    // The decoded picture is replaced by one that has only a metafile, while place and size stay
    // those of geladenes().
    b.bild = g;
    b.setzebitmaptransparent(6);
    b.paint(1);
    const auto& l = flaeche.liste;
    const auto weiss = std::find_if(l.begin(), l.end(), [](const rprimitiv& p) {
        return p.art == tprimitivart::polygon && p.farbe == rcolor_ext{255, 255, 255};
    });
    const auto meta = std::find_if(l.begin(), l.end(), [](const rprimitiv& p) { return p.art == tprimitivart::metadatei; });
    ASSERT_NE(weiss, l.end());
    ASSERT_NE(meta, l.end());
    EXPECT_LT(weiss, meta);
    // This invalidates weiss and meta, so their order has to be checked before it.
    flaeche.liste.clear();
    b.setzebitmaptransparent(5);
    b.paint(1);
    EXPECT_TRUE(flaeche.alle(tprimitivart::polygon).empty());
}

TEST_F(bittmapmalen, cadsatzbytes) {
    const std::string pfad = tempdatei("bild.cad", "");
    geraetezustand.cadstrom = std::make_unique<tbufstream>(pfad, stanlegen);
    geraetezustand.ausgabegeraet = geraetcad;
    tbittmap b = geladenes();
    b.setmxmy(2);
    b.paint(1);
    // Destroying the stream closes the file, so the whole record can be read back below.
    geraetezustand.cadstrom.reset();
    EXPECT_TRUE(flaeche.liste.empty());        // nothing drawn
    // Read back apart: 5, 0, x - 32767, y - 32767, Ky rb / mymx, Ky rh,
    // transparent, name length, UTF-16 name.
    const std::vector<std::uint8_t> d = bytes(pfad);
    const std::string name = fixtur("muster.png");
    // An ASSERT, because the reads below use fixed offsets up to byte 49. The name counts two
    // bytes a character, which fits as long as the path is plain ASCII.
    ASSERT_EQ(d.size(), 4 + 4 + 4 * 8 + 4 + 4 + 2 * name.size());
    // Copied out with memcpy, since reading a number through a cast byte pointer is undefined; the
    // values are taken in the machine's own byte order.
    auto i32 = [&](std::size_t o) {
        std::int32_t v;
        std::memcpy(&v, &d[o], 4);
        return v;
    };
    auto f64 = [&](std::size_t o) {
        double v;
        std::memcpy(&v, &d[o], 8);
        return v;
    };
    EXPECT_EQ(i32(0), 5);
    EXPECT_EQ(i32(4), 0);
    EXPECT_EQ(f64(8), 100 - 32767);
    EXPECT_EQ(f64(16), 600 - 32767);
    // World size times Ky, without the half-pixel factor of the screen: 400, halved by the ratio
    // of 2, for the width and 200 for the height.
    EXPECT_EQ(f64(24), 20 * 20 / 2);
    EXPECT_EQ(f64(32), 20 * 10);
    EXPECT_EQ(i32(40), 5);
    EXPECT_EQ(i32(44), static_cast<std::int32_t>(name.size()));
    EXPECT_EQ(d[48], static_cast<std::uint8_t>(name[0]));
    EXPECT_EQ(d[49], 0);
}

TEST_F(bittmapmalen, nichtsgeladenodergesperrtmaltnichts) {
    tbittmap leer("*");
    leer.paint(1);
    tbittmap b = geladenes();
    b.keinmalen = true;
    b.paint(1);
    // One check covers both paints: the picture that was never loaded and the loaded one blocked
    // by keinmalen.
    EXPECT_TRUE(flaeche.liste.empty());
}

TEST_F(bittmapmalen, kachelnderschraffurmitdembild) {
    tbittmap b = geladenes();
    // Square tiles of 10 make 3 across and 2 up in the 30 x 20 box, the 6 expected below as the
    // least number.
    b.rb = 10;
    b.rh = 10;
    tbittmapkachel kachel(b);
    tschraff p;
    p.init();
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {30.0, 0.0}, {30.0, 20.0}, {0.0, 20.0}}) {
        p.add(x, y);
    }
    p.bitmapschraffieren(kachel);
    // Tiles of 10 x 10 over the 30 x 20 box, drawn without the picture's
    // own clip (only the polygon's).
    EXPECT_GE(flaeche.alle(tprimitivart::raster).size(), 6u);
    const auto& l = flaeche.liste;
    const auto erstes = std::find_if(l.begin(), l.end(), [](const rprimitiv& q) { return q.art == tprimitivart::raster; });
    const auto letztes = std::find_if(l.rbegin(), l.rend(), [](const rprimitiv& q) { return q.art == tprimitivart::raster; });
    // base() of the reverse iterator lies one past the last picture, so the search runs from the
    // first tile through the last; clips set before or after the tiles do not count.
    const bool zwischen = std::any_of(erstes, letztes.base(), [](const rprimitiv& q) {
        return q.art == tprimitivart::cliprechteck;
    });
    EXPECT_FALSE(zwischen);
}

}  // namespace bittmap_test
