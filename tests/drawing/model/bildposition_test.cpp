#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/dateien.h"
#include "base/programm.h"
#include "base/zahltext.h"
#include "drawing/model/bittmap.h"
#include "drawing/model/objektliste.h"
#include "platform/headless/dateisystem.h"
#include "platform/headless/dialoge.h"
#include "platform/headless/registry.h"
#include "platform/headless/standarddialoge.h"
#include "platform/headless/system.h"
#include "tests/dialoglage.h"
#include "tests/dienste.h"
#include "tests/drawing/model/dialogsuche.h"
#include "tests/testdaten.h"

namespace bildposition_test {

using namespace std::string_literals;

namespace {

std::string fixtur(const std::string& name) { return testdaten() + "/bilder/" + name; }

std::string tempdatei(const std::string& name, const std::string& inhalt) {
    const char* t = std::getenv("TMPDIR");
    const std::string pfad = std::string(t != nullptr ? t : "/tmp") + "/" + name;
    std::ofstream(pfad, std::ios::binary) << inhalt;
    return pfad;
}

std::vector<std::uint8_t> bytes(const std::string& name) {
    std::ifstream f(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// A renderer whose PDF has seiten pages, each the 5 x 3 fixture; it notes
// the pages asked for.
struct tpdfseiten : tpdfbibliothek {
    int seiten = 3;
    std::vector<int>* gefragt;
    explicit tpdfseiten(std::vector<int>* g) : gefragt(g) {}
    int seite(const std::string&, int s, int, int& zahl, std::vector<std::uint8_t>& bmp) override {
        gefragt->push_back(s);
        zahl = seiten;
        if (s > seiten) {
            return -1;
        }
        bmp = bytes(fixtur("muster.bmp"));
        return 0;
    }
};

struct tpdfbilder : tbilder {
    std::vector<int> gefragt;
    tdekodierung dekodieren(tsystembildformat, std::span<const std::uint8_t>, rraster&) override {
        return tdekodierung::nichtzustaendig;
    }
    std::shared_ptr<const tmetainhalt> metadatei(std::span<const std::uint8_t>) override { return nullptr; }
    std::unique_ptr<tpdfbibliothek> bibliothekladen(const std::string&, const std::string&, std::string&) override {
        return std::make_unique<tpdfseiten>(&gefragt);
    }
};

class bildposition : public ::testing::Test {
protected:
    theadlessdateisystem dateisystem;
    theadlesssystem system;
    theadlessregistry registry;
    theadlessdialoge dialoge;
    theadlessstandarddialoge standard;
    tpdfbilder bilder;
    tdienste dienste;
    std::int32_t hinvor = -7;

    void SetUp() override {
        dienste.setze(&dateisystem).setze(&system).setze(&registry).setze(&bilder).setze(&dialoge).setze(&standard);
        dialoge.messbar = false;
        bildzustandzuruecksetzen();
        pdf2bitmap.freigeben();
        programminfo.programmname = "KRUV";
    }
    void TearDown() override {
        dienste.zuruecksetzen();
        pdf2bitmap.freigeben();
        bildzustandzuruecksetzen();
    }

    void dateiwahl(const std::string& name) { standard.dateiantworten.push_back({true, name + "\0"s, 1}); }

    // A picture placed before: 5 x 3 pixels, 10 wide, 6 high, at (100, 200).
    tbittmap platziert(double mymx = 1) {
        tbittmap b("*");
        EXPECT_TRUE(b.ladedatei(fixtur("muster.png"), 1, 100));
        b.rx = 100, b.ry = 200, b.rb = 10, b.rh = 6;
        b.setmxmy(mymx);
        return b;
    }
    // The layout of the dialog for b, from a run closed by the close box.
    rdialoglauf erkunden(tbittmap b) {
        dialoge.antworten.push_back(tdialogantwort().klick(2));
        EXPECT_FALSE(b.positioniere(hinvor, 0));
        return dialoge.laeufe.back();
    }
    std::vector<std::string> texte(const rdialoglauf& l) {
        std::vector<std::string> t;
        for (const auto& e : l.elemente) {
            t.push_back(leerzeichenweg(e.text));
        }
        return t;
    }
};

// The control id of button j of a message box with that many text lines.
int boxknopf(int zeilen, int j) { return 100 + zeilen + j; }

bool enthaelt(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

}  // namespace

// A new picture asks for its file; its height keeps the proportions on
// paper (width over the scale ratio, as the file button does); cancelling
// the dialog unloads it but keeps the name.
TEST_F(bildposition, neuesbildfragtnachderdatei) {
    tbittmap b("*");
    b.setmxmy(2);
    EXPECT_FALSE(b.positioniere(hinvor, 0));   // no file chosen
    EXPECT_FALSE(b.geladen());
    EXPECT_TRUE(dialoge.laeufe.empty());

    dateiwahl(fixtur("muster.png"));
    dialoge.antworten.push_back(tdialogantwort().klick(2));
    EXPECT_FALSE(b.positioniere(hinvor, 0));
    ASSERT_EQ(dialoge.laeufe.size(), 1u);
    const rdialoglauf& l = dialoge.laeufe[0];
    EXPECT_EQ(l.titel, "Grafik");
    const auto t = texte(l);
    EXPECT_TRUE(enthaelt(t, "Anzahl Pixel: x = 5  y = 3"));
    EXPECT_TRUE(enthaelt(t, "Höhe/Breite (Original) = 0.600000"));
    EXPECT_TRUE(enthaelt(t, "0.300000"));      // q = rh / rb = 0.6 / 2
    EXPECT_FALSE(enthaelt(t, "&löschen"));       // only for a picture placed before
    EXPECT_FALSE(b.geladen());
    EXPECT_EQ(b.getdateiname(), fixtur("muster.png"));
    EXPECT_EQ(hinvor, 0);

    dateiwahl(fixtur("muster.png"));
    dialoge.antworten.push_back(tdialogantwort().klick(id(l, "&OK")));
    EXPECT_TRUE(b.positioniere(hinvor, 0));
    EXPECT_DOUBLE_EQ(b.rh, 3.0 / 5.0 * b.rb / 2);
    EXPECT_FALSE(b.gesichert());
}

// Tall pictures placed before, 2 x 250 and 1 x 16384 pixels: their dialog
// as a user with a 1024 x 768 screen sees it in each of the Wine rig's font
// setups; the original ratio has three and five digits before the point and
// "übernehmen" stands beside it, neither cut nor over the other.
TEST_F(bildposition, hohesbildzeigtseinverhaeltnisganz) {
    dialoge.messbar = true;
    const dialoglage::tschirm schirm(system, dialoge);
    const std::string lang = tempdatei("hochschmal_16384.pgm", "P5\n1 16384\n255\n" + std::string(16384, 'x'));
    for (const auto& [datei, verhaeltnis] :
         {std::pair{fixtur("hochschmal.pgm"), "125.000000"}, std::pair{lang, "16384.000000"}}) {
        SCOPED_TRACE(verhaeltnis);
        tbittmap b("*");
        ASSERT_TRUE(b.ladedatei(datei, 1, 100));
        b.rx = 100, b.ry = 200, b.rb = 1, b.rh = 1000;
        b.setmxmy(1);
        for (const dialoglage::raufbau& aufbau : dialoglage::aufbauten(false)) {
            SCOPED_TRACE(aufbau.name);
            dialoge.schriftbilder = aufbau.schriften;
            const rdialoglauf l = erkunden(b);
            EXPECT_TRUE(enthaelt(texte(l), "Höhe/Breite (Original) = "s + verhaeltnis));
            for (const std::string& f : dialoglage::lagefehler(l, &dialoge)) {
                ADD_FAILURE() << f;
            }
        }
    }
}

TEST_F(bildposition, unlesbaredateien) {
    struct rfall {
        std::string datei;
        std::string meldung;
    };
    // A valid JPEG of a kind not read says so; one cut after a whole scan
    // of its progressive picture is broken.
    std::string zwoelfbit, progressiv;
    for (const std::uint8_t b : bytes(fixtur("farbe420_37x23.jpg"))) {
        zwoelfbit.push_back(static_cast<char>(b));
    }
    zwoelfbit[zwoelfbit.find("\xFF\xC0") + 4] = 12;
    for (const std::uint8_t b : bytes(fixtur("progressiv420_37x23.jpg"))) {
        progressiv.push_back(static_cast<char>(b));
    }
    progressiv.resize(progressiv.rfind("\xFF\xDA"));
    const std::string andereart = "|ist eine Grafikdatei einer nicht unterstützten Art !|";
    const std::vector<rfall> faelle{
        {tempdatei("kaputt.png", "kein Bild"), "|hat kein gültiges Grafikformat !|"},
        {tempdatei("seiten.pdf", "%PDF-1.4\n"), "|Auflösung zu groß!|"},
        {fixtur("arithmetisch_37x23.jpg"), andereart},
        {tempdatei("zwoelfbit.jpg", zwoelfbit), andereart},
        {tempdatei("progressiv_abgeschnitten.jpg", progressiv), "|hat kein gültiges Grafikformat !|"},
    };
    for (const auto& f : faelle) {
        tbittmap b("*");
        b.akt_pdf_page = 9;                      // beyond the renderer's three pages
        dateiwahl(f.datei);
        dialoge.antworten.push_back(tdialogantwort().klick(boxknopf(2, 1)));   // the error box
        EXPECT_FALSE(b.positioniere(hinvor, 0)) << f.datei;
        ASSERT_FALSE(dialoge.laeufe.empty());
        EXPECT_EQ(dialoge.laeufe.back().titel, "Fehler");
        const auto t = texte(dialoge.laeufe.back());
        EXPECT_TRUE(std::any_of(t.begin(), t.end(),
                                [&](const std::string& s) { return s.find(f.datei) != std::string::npos; }))
            << f.datei;
        const std::string zeile = f.meldung.substr(1, f.meldung.size() - 2);
        EXPECT_TRUE(enthaelt(t, zeile)) << f.datei << ": " << zeile;
        EXPECT_FALSE(b.geladen());
    }
}

// OK reads place, width and ratio, the switches and the order choice; the
// close box puts everything back and keeps the saved state.
TEST_F(bildposition, okliestabbruchstelltwiederher) {
    tbittmap b = platziert();
    const rdialoglauf l = erkunden(b);
    EXPECT_TRUE(enthaelt(texte(l), "&löschen"));
    const tbittmap vorher = b;

    // Every field and switch changed, the order "nach vorne" chosen.
    const auto geaendert = [&] {
        return tdialogantwort()
            .text(id(l, "x (links):", 1), "1.5")
            .text(id(l, "y (oben):", 1), "-2")
            .text(id(l, "Breite:", 1), "20")
            .text(id(l, "Höhe/Breite:", 1), "0.25")
            .kreuz(id(l, "&mit Rahmen"), true)
            .kreuz(id(l, "&transparent darstellen"), false)
            .auswahl(id(l, "nicht bewegen"), 2);
    };
    dialoge.antworten.push_back(geaendert().klick(2));
    EXPECT_FALSE(b.positioniere(hinvor, 0));
    EXPECT_TRUE(sindgleich(b, vorher));
    EXPECT_TRUE(b.gesichert());
    EXPECT_EQ(hinvor, 0);

    dialoge.antworten.push_back(geaendert().klick(id(l, "&OK")));
    EXPECT_TRUE(b.positioniere(hinvor, 0));
    EXPECT_EQ(b.rx, 1.5);
    EXPECT_EQ(b.ry, -2);
    EXPECT_EQ(b.rb, 20);
    EXPECT_EQ(b.rh, 5);
    EXPECT_EQ(b.getmitrahmen(), 5);
    EXPECT_EQ(b.getbitmaptransparent(), 6);
    EXPECT_EQ(hinvor, 2);                        // "nach vorne"
    EXPECT_FALSE(b.gesichert());
    EXPECT_TRUE(b.geladen());
}

// "übernehmen" sets the original proportions, keeping the width or the
// height, with or without the scale ratio; the dialog shows again.
TEST_F(bildposition, proportionuebernehmen) {
    struct rfall {
        double mymx;
        int massstab;                            // answer to the scale question; 0: not asked
        int behalten;                            // 1 width, 2 height, 3 cancel
        double rb, rh;
    };
    const std::vector<rfall> faelle{
        {1, 0, 1, 10, 6},
        {1, 0, 2, 165, 99},                      // 99 high stays
        {2, 1, 1, 10, 3},                        // width kept, height over the ratio
        {2, 2, 1, 10, 6},
        {2, 1, 2, 330, 99},                      // height kept, width times the ratio
        {2, 0, 3, 10, 99},                       // cancelled: as typed
    };
    for (const auto& f : faelle) {
        tbittmap b = platziert(f.mymx);
        b.rh = 99;
        b.rb = 10;
        const rdialoglauf l = erkunden(b);
        dialoge.antworten.push_back(tdialogantwort().klick(id(l, "übe&rnehmen")));
        if (std::abs(f.mymx - 1) > 0.001) {
            dialoge.antworten.push_back(tdialogantwort().klick(boxknopf(1, f.massstab == 0 ? 2 : f.massstab)));
        }
        dialoge.antworten.push_back(tdialogantwort().klick(boxknopf(1, f.behalten)));
        dialoge.antworten.push_back(tdialogantwort().klick(id(l, "&OK")));
        const std::size_t vorher = dialoge.laeufe.size();
        EXPECT_TRUE(b.positioniere(hinvor, 0));
        EXPECT_EQ(dialoge.laeufe.size(), vorher + (f.mymx == 1 ? 3 : 4));
        EXPECT_DOUBLE_EQ(b.rb, f.rb) << f.mymx << " " << f.behalten;
        EXPECT_DOUBLE_EQ(b.rh, f.rh) << f.mymx << " " << f.behalten;
    }
}

TEST_F(bildposition, standardsetzenunduebernehmen) {
    tbittmap b = platziert();
    const rdialoglauf l = erkunden(b);
    dialoge.antworten.push_back(tdialogantwort()
                                    .text(id(l, "Breite:", 1), "12")
                                    .kreuz(id(l, "&mit Rahmen"), true)
                                    .kreuz(id(l, "als Standard set&zen"), true)
                                    .klick(id(l, "&OK")));
    ASSERT_TRUE(b.positioniere(hinvor, 0));
    EXPECT_EQ(bildzustand.bildstandardbreite, 12);
    EXPECT_EQ(bildzustand.bildstandardrahmen, 5);
    EXPECT_EQ(bildzustand.bildstandardtransparent, 5);

    tbittmap c = platziert();
    dialoge.antworten.push_back(tdialogantwort()
                                    .text(id(l, "Höhe/Breite:", 1), "0.5")
                                    .kreuz(id(l, "Stan&dard übernehmen"), true)
                                    .klick(id(l, "&OK")));
    ASSERT_TRUE(c.positioniere(hinvor, 0));
    EXPECT_EQ(c.rb, 12);
    EXPECT_EQ(c.rh, 6);
    EXPECT_EQ(c.getmitrahmen(), 5);
}

// "löschen" unloads and keeps the name; the file button loads another file
// (height by the same rule), and a file that cannot be read brings the
// picture placed before back instead of losing it.
TEST_F(bildposition, loeschenunddateiknopf) {
    tbittmap b = platziert();
    const rdialoglauf l = erkunden(b);
    dialoge.antworten.push_back(tdialogantwort().klick(id(l, "&löschen")));
    EXPECT_TRUE(b.positioniere(hinvor, 0));
    EXPECT_FALSE(b.geladen());
    EXPECT_EQ(b.getdateiname(), fixtur("muster.png"));

    tbittmap c = platziert(2);
    const std::string datei = pfadkuerzen(fixtur("muster.png"), 50);
    dateiwahl(fixtur("schachbrett.pbm"));
    dialoge.antworten.push_back(tdialogantwort().klick(id(l, datei)));
    dialoge.antworten.push_back(tdialogantwort().klick(id(l, "&OK")));
    ASSERT_TRUE(c.positioniere(hinvor, 0));
    EXPECT_EQ(c.getdateiname(), fixtur("schachbrett.pbm"));
    EXPECT_DOUBLE_EQ(c.rh, static_cast<double>(c.geturhoehe()) / c.geturbreite() * c.rb / 2);

    tbittmap d = platziert();
    const tbittmap vorher = d;
    dateiwahl(tempdatei("kaputt2.png", "kein Bild"));
    dialoge.antworten.push_back(tdialogantwort().text(id(l, "Breite:", 1), "77").klick(id(l, datei)));
    dialoge.antworten.push_back(tdialogantwort().klick(boxknopf(2, 1)));   // the error box
    EXPECT_FALSE(d.positioniere(hinvor, 0));
    EXPECT_TRUE(d.geladen());
    EXPECT_TRUE(sindgleich(d, vorher));
}

// The page list only for a PDF of several pages while PDF pages are
// allowed; another page is rendered.
TEST_F(bildposition, pdfseiten) {
    const std::string pdf = tempdatei("plan3.pdf", "%PDF-1.4\n");
    tbittmap b("*");
    ASSERT_TRUE(b.ladedatei(pdf, 1, 100));
    EXPECT_FALSE(enthaelt(texte(erkunden(b)), "Seite der PDF-Datei:"));
    bildzustand.pdferlaubt = true;
    const rdialoglauf l = erkunden(b);
    ASSERT_TRUE(enthaelt(texte(l), "Seite der PDF-Datei:"));
    const int liste = id(l, "1");
    ASSERT_NE(liste, 0);
    EXPECT_EQ(rdialoglauf(l).element(liste)->eintraege.size(), 3u);
    dialoge.antworten.push_back(tdialogantwort().auswahl(liste, 2).klick(id(l, "&OK")));
    ASSERT_TRUE(b.positioniere(hinvor, 0));
    EXPECT_EQ(b.akt_pdf_page, 3);
    EXPECT_EQ(bilder.gefragt.back(), 3);
    EXPECT_TRUE(b.geladen());
}

}  // namespace bildposition_test
