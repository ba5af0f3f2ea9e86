#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "base/programm.h"
#include "drawing/model/bittmap.h"
#include "platform/headless/dialoge.h"
#include "platform/headless/standarddialoge.h"
#include "platform/headless/system.h"
#include "platform/win32/bilder.h"
#include "platform/win32/dateisystem.h"
#include "platform/win32/registry.h"
#include "tests/dienste.h"
#include "tests/drawing/model/dialogsuche.h"

namespace pdfseiten_win32_test {

// PDF pages through the program's own path under Windows: the renderer
// library named in the registry, loaded and called, its page read back
// from the memory stream. The library is the test renderer built beside
// the test programs (tools/pdftestrenderer): pages of known colours.

namespace {

constexpr char programm[] = "KRUV-PDF-Test";

std::string programmordner() {
    char pfad[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, pfad, MAX_PATH);
    std::string p(pfad);
    return p.substr(0, p.find_last_of("\\/") + 1);
}

std::string tempordner() {
    char pfad[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, pfad);
    return pfad;
}

struct rpdfseite {
    int breite, hoehe;  // points
    const char* farbe;  // "r g b"
};

// A PDF of these pages, each filled with its colour.
std::string pdfdatei(const std::string& name, const std::vector<rpdfseite>& seiten) {
    const int n = static_cast<int>(seiten.size());
    std::string t = "%PDF-1.4\n1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n2 0 obj << /Type /Pages /Kids [";
    for (int i = 0; i < n; ++i) {
        t += std::to_string(3 + 2 * i) + " 0 R ";
    }
    t += "] /Count " + std::to_string(n) + " >> endobj\n";
    for (int i = 0; i < n; ++i) {
        const auto& s = seiten[static_cast<std::size_t>(i)];
        const std::string inhalt =
            std::string(s.farbe) + " rg\n0 0 " + std::to_string(s.breite) + " " + std::to_string(s.hoehe) + " re f\n";
        t += std::to_string(3 + 2 * i) + " 0 obj << /Type /Page /Parent 2 0 R /MediaBox [0 0 " +
             std::to_string(s.breite) + " " + std::to_string(s.hoehe) + "] /Contents " + std::to_string(4 + 2 * i) +
             " 0 R >> endobj\n";
        t += std::to_string(4 + 2 * i) + " 0 obj << /Length " + std::to_string(inhalt.size()) + " >> stream\n" +
             inhalt + "endstream endobj\n";
    }
    t += "trailer << /Root 1 0 R >>\n%%EOF\n";
    const std::string pfad = tempordner() + name;
    std::ofstream(pfad, std::ios::binary) << t;
    return pfad;
}

// Red, green, blue: 0x..BBGGRR as the decoded pixels hold them.
constexpr std::uint32_t rot = 0x0000FF, gruen = 0x00FF00, blau = 0xFF0000;

class pdfseiten : public ::testing::Test {
protected:
    twin32bilder bilder;
    twin32registry registry;
    twin32dateisystem dateisystem;
    theadlesssystem system;
    theadlessdialoge dialoge;
    theadlessstandarddialoge standard;
    tdienste dienste;
    std::string altname;
    std::string eins, drei;

    void SetUp() override {
        dienste.setze(&bilder).setze(&registry).setze(&dateisystem).setze(&system).setze(&dialoge).setze(&standard);
        dialoge.messbar = false;
        altname = programminfo.programmname;
        programminfo.programmname = programm;
        bildzustandzuruecksetzen();
        pdf2bitmap.freigeben();
        bibliothek(programmordner() + "kruvtestpdf.dll");
        eins = pdfdatei("kruv_eins.pdf", {{72, 36, "1 0 0"}});
        drei = pdfdatei("kruv_drei.pdf", {{72, 36, "1 0 0"}, {36, 72, "0 1 0"}, {144, 72, "0 0 1"}});
    }
    void TearDown() override {
        pdf2bitmap.freigeben();
        bildzustandzuruecksetzen();
        RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\QOR-Software\\KRUV-PDF-Test");
        programminfo.programmname = altname;
        DeleteFileA(eins.c_str());
        DeleteFileA(drei.c_str());
        dienste.zuruecksetzen();
    }
    // The library the program loads, as a user names it in the registry.
    void bibliothek(const std::string& pfad) {
        ASSERT_TRUE(registry.schreibezeichenkette(programm, "PdfBibliothek", pfad));
        pdf2bitmap.freigeben();
    }
    // Every pixel of the loaded page has colour c.
    static bool einfarbig(const tbittmap& b, std::uint32_t c) {
        if (!b.bild || b.bild->raster.pixel.empty()) {
            return false;
        }
        for (const std::uint32_t p : b.bild->raster.pixel) {
            if ((p & 0xFFFFFF) != c) {
                return false;
            }
        }
        return true;
    }
};

}  // namespace

// The page count of a one- and a three-page file; a file the library
// cannot read has none.
TEST_F(pdfseiten, seitenzahlen) {
    EXPECT_EQ(pdf2bitmap.GetPages(eins), 1);
    EXPECT_EQ(pdf2bitmap.GetPages(drei), 3);
    EXPECT_EQ(pdf2bitmap.GetPages(tempordner() + "kruv_fehlt.pdf"), 0);
    EXPECT_TRUE(system.meldungen.empty());
}

// Page n of a k-page file at 300 dpi: its colour and its size; page 1 when
// the file has one page whatever page was asked for.
TEST_F(pdfseiten, seitenvonkseiten) {
    struct rfall {
        const std::string* datei;
        int seite;
        int gezeigt, seiten;
        std::uint32_t farbe;
        int breite, hoehe;  // pixels
    };
    const rfall faelle[] = {
        {&drei, 1, 1, 3, rot, 300, 150}, {&drei, 2, 2, 3, gruen, 150, 300}, {&drei, 3, 3, 3, blau, 600, 300},
        {&eins, 3, 1, 1, rot, 300, 150}, {&drei, 0, 1, 3, rot, 300, 150},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << *f.datei << ", page " << f.seite);
        tbittmap b("*");
        ASSERT_TRUE(b.ladedatei(*f.datei, f.seite, 100));
        EXPECT_EQ(b.akt_pdf_page, f.gezeigt);
        EXPECT_EQ(b.anz_pdf_pages, f.seiten);
        EXPECT_EQ(b.geturbreite(), f.breite);
        EXPECT_EQ(b.geturhoehe(), f.hoehe);
        EXPECT_TRUE(einfarbig(b, f.farbe));
    }
    // A page the file does not have renders nothing.
    tbittmap b("*");
    EXPECT_FALSE(b.ladedatei(drei, 4, 100));
    EXPECT_FALSE(b.geladen());
}

// The user's way: a new picture, the PDF chosen, page 3 picked in the
// positioning dialog's page list.
TEST_F(pdfseiten, seiteimdialogwaehlen) {
    bildzustand.pdferlaubt = true;
    tbittmap b("*");
    std::int32_t hinvor = 0;
    standard.dateiantworten.push_back({true, drei + std::string(1, '\0'), 1});
    dialoge.antworten.push_back(tdialogantwort().klick(2));
    EXPECT_FALSE(b.positioniere(hinvor, 0));
    ASSERT_FALSE(dialoge.laeufe.empty());
    const rdialoglauf l = dialoge.laeufe.back();
    const int liste = id(l, "1");
    ASSERT_NE(liste, 0);
    ASSERT_EQ(rdialoglauf(l).element(liste)->eintraege.size(), 3u);
    standard.dateiantworten.push_back({true, drei + std::string(1, '\0'), 1});
    dialoge.antworten.push_back(tdialogantwort().auswahl(liste, 2).klick(id(l, "&OK")));
    ASSERT_TRUE(b.positioniere(hinvor, 0));
    EXPECT_EQ(b.akt_pdf_page, 3);
    EXPECT_TRUE(einfarbig(b, blau));
    EXPECT_EQ(b.geturbreite(), 600);
}

// Without the library: its message once, naming the library, and no page;
// the positioning dialog says so and places nothing.
TEST_F(pdfseiten, ohnebibliothek) {
    const std::string fehlt = programmordner() + "kruvkeinpdf.dll";
    bibliothek(fehlt);
    tbittmap b("*");
    EXPECT_FALSE(b.ladedatei(drei, 1, 100));
    EXPECT_FALSE(b.geladen());
    EXPECT_FALSE(b.ladedatei(eins, 1, 100));
    ASSERT_EQ(system.meldungen.size(), 1u);
    const std::string& m = system.meldungen[0];
    EXPECT_EQ(m.substr(0, 1), "|");
    EXPECT_GT(m.size(), fehlt.size() + 3);
    EXPECT_EQ(m.substr(m.size() - fehlt.size() - 2), ":\r" + fehlt);
    standard.dateiantworten.push_back({true, drei + std::string(1, '\0'), 1});
    dialoge.antworten.push_back(tdialogantwort());
    std::int32_t hinvor = 0;
    EXPECT_FALSE(b.positioniere(hinvor, 0));
    bool gemeldet = false;
    for (const auto& lauf : dialoge.laeufe) {
        for (const auto& e : lauf.elemente) {
            gemeldet = gemeldet || e.text.find("Auflösung zu groß!") != std::string::npos;
        }
    }
    EXPECT_TRUE(gemeldet);
    EXPECT_FALSE(b.geladen());
    // Named again, the library is there for the next request.
    bibliothek(programmordner() + "kruvtestpdf.dll");
    EXPECT_TRUE(b.ladedatei(drei, 2, 100));
    EXPECT_TRUE(einfarbig(b, gruen));
}

}  // namespace pdfseiten_win32_test
