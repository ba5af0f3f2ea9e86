#include "drawing/model/bittmap.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "base/geraet.h"
#include "platform/headless/dateisystem.h"
#include "platform/headless/registry.h"
#include "platform/headless/system.h"
#include "tests/dienste.h"

namespace {

std::string fixtur(const std::string& name) { return std::string(KRUV_TESTDATEN) + "/bilder/" + name; }

std::vector<std::uint8_t> bytes(const std::string& name) {
    std::ifstream f(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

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
    std::vector<int>* gefragt;
    explicit tpdftest(std::vector<int>* g) : gefragt(g) {}
    int seite(const std::string&, int s, int, int& zahl, std::vector<std::uint8_t>& bmp) override {
        gefragt->push_back(s);
        zahl = seiten;
        if (ergebnis < 0 || s > seiten) {
            return -1;
        }
        bmp = bytes(fixtur("muster.bmp"));
        return 0;
    }
};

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
        ++ladeversuche;
        name = n;
        funktion = f;
        if (!vorhanden) {
            fehlertext = "Das angegebene Modul wurde nicht gefunden.";
            return nullptr;
        }
        auto b = std::make_unique<tpdftest>(&gefragt);
        b->seiten = seiten;
        return b;
    }
};

class bittmap : public ::testing::Test {
protected:
    theadlessdateisystem dateisystem;
    theadlesssystem system;
    theadlessregistry registry;
    tbildertest bilder;
    tdienste dienste;
    void SetUp() override {
        dienste.setze(&dateisystem).setze(&system).setze(&registry).setze(&bilder);
        bildzustandzuruecksetzen();
        pdf2bitmap.freigeben();
        geraetezustand.programmname = "KRUV";
    }
    void TearDown() override {
        pdf2bitmap.freigeben();
        bildzustandzuruecksetzen();
    }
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
        ASSERT_TRUE(b.ladedatei(fixtur("muster.png"), 1, 100));
        EXPECT_FALSE(b.ladedatei(tempdatei(name, inhalt), 1, 100)) << name;
        EXPECT_FALSE(b.geladen()) << name;
    }
}

TEST_F(bittmap, daswerkwirdeinmalgelesennichtbeimkopieren) {
    tbittmap b("*");
    const std::uint64_t vorher = bilddekodierungen();
    ASSERT_TRUE(b.ladedatei(fixtur("muster.pcx"), 1, 100));
    const tbittmap kopie = b;                  // copies share the decoded picture
    EXPECT_TRUE(kopie.geladen());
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
    EXPECT_FALSE(b.ladedatei(pdf, 7, 100));
    EXPECT_EQ(bilder.ladeversuche, 2);         // loaded once per library
}

TEST_F(bittmap, rendererausdenregistrywerten) {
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

TEST_F(bittmap, loeschemachtleer) {
    tbittmap b("*");
    ASSERT_TRUE(b.ladedatei(fixtur("muster.bmp"), 1, 100));
    b.bittmapsave = false;
    b.loesche();
    EXPECT_FALSE(b.geladen());
    EXPECT_TRUE(b.getdateiname().empty());
    EXPECT_TRUE(b.gesichert());
}
