#include "graphics/output/drucken.h"

#include <algorithm>
#include <cmath>

#include "base/abbildung.h"
#include "base/dialogs/uebersetzer.h"
#include "base/umgebung.h"
#include "platform/headless/dialoge.h"
#include "platform/headless/drucker.h"
#include "platform/headless/system.h"
#include "tests/graphics/blatt.h"

namespace drucken_test {

namespace {

// Control ids of the print dialog (item + 100) with more than one page;
// with one page the range items are missing and copies, OK and cancel
// follow the page text.
constexpr int idformat = 105, idzoom = 107, ideinpassen = 108, idux = 110, iduy = 112;
constexpr int iderste = 115, idletzte = 117, idnur1 = 118, idkopien = 119, idok = 120, idabbruch = 121;
constexpr int idok1 = 115;

std::vector<std::string> boxen;
struct tboxsammler : tbasisumgebung {
    int meldungsbox(std::string_view titel, std::string_view zeilen, std::string_view knoepfe, int) override {
        boxen.push_back(ohnenamenmarken(std::string(titel) + "|" + std::string(zeilen) + "|" + std::string(knoepfe)));
        return 1;
    }
};

// A mark: a 1 mm stroke to the right of a sheet point (mm from the lower
// left corner).
struct rmarke {
    double x, y;
};
std::vector<rmarke> marken;
struct rseitenaufruf {
    double versatzx, versatzy, zoom;
};
std::vector<rseitenaufruf> aufrufe;
double blattbreite = 420, blatthoehe = 297;

bool markenzeichnen(const std::string&, bool fett) {
    EXPECT_TRUE(fett);
    const auto& z = abbildung;
    aufrufe.push_back({z.seitenversatzx, z.seitenversatzy, z.druckzoom});
    grinit("", geraetezustand.ausgabegeraet, true, 297, blatthoehe / 297);
    pspace(0, blattbreite / blatthoehe, 0, 1);
    map(0, blattbreite, 0, blatthoehe);
    for (const rmarke& m : marken) {
        positn(m.x, m.y);
        join(m.x + 1, m.y);
    }
    return true;
}

class druckentest : public tblatttest {
protected:
    theadlessdialoge dialoge;
    theadlessdrucker drucker;
    tboxsammler boxsammler;

    void SetUp() override {
        tblatttest::SetUp();
        druckerzustandzuruecksetzen();
        dienste.setze(&dialoge).setze(&drucker).setze(&boxsammler);
        boxen.clear();
        marken.clear();
        aufrufe.clear();
        blattbreite = 420;
        blatthoehe = 297;
        geraetezustand.ansichtfenster = tfensterid{7};
        geraetezustand.aktuellerdc = nullptr;
        // 10 pixels per mm on a portrait page of 200 x 287 mm.
        drucker.maxkopienwert = 1;
    }
    void TearDown() override {
        druckerzustandzuruecksetzen();
        tblatttest::TearDown();
    }
    std::int32_t welche = 0;
    void drucke(bool ohnemeldung = false) {
        drucken(markenzeichnen, welche, "plot", rblattgroesse{blattbreite, blatthoehe}, "Dok", ohnemeldung);
    }
    tdialogantwort& antwort() { return dialoge.antworten.emplace_back(); }
    // The page text of dialog run i.
    std::string seitentext(std::size_t i) {
        for (const auto& e : dialoge.laeufe.at(i).elemente) {
            if (e.text.starts_with("Es wird") || e.text.starts_with("Ausgabe von")) {
                return e.text;
            }
        }
        return {};
    }
    const rdruckjob& job() {
        EXPECT_EQ(drucker.jobs.size(), 1u);
        return drucker.jobs.back();
    }
    // Every job ends with the screen as the device and the view back.
    void endzustandpruefen() {
        EXPECT_EQ(welche, geraetbildschirm);
        EXPECT_EQ(geraetezustand.ausgabegeraet, geraetbildschirm);
        EXPECT_EQ(geraetezustand.aktuellerdc, nullptr);
        EXPECT_FALSE(geraetezustand.systemdialogoffen);
        EXPECT_EQ(drucker.offenedcs, 0);
        EXPECT_FALSE(dialoge.freigaben.empty() || !dialoge.freigaben.back().second) << "the view is enabled again";
    }
};

TEST(kacheln, spaltenzeilenundversaetze) {
    struct rfall {
        double zoom, breite, hoehe, seitex, seitey, ux, uy;
        int spalten, zeilen;
    };
    const rfall faelle[] = {
        {1, 420, 297, 200, 287, 10, 0, 3, 2},            // the worked example
        {1, 400, 287, 200, 287, 0, 0, 2, 1},             // exact multiples: no empty page
        {1, 400 + 1e-7, 287, 200, 287, 0, 0, 2, 1},      // within the tolerance
        {1, 400.001, 287, 200, 287, 0, 0, 3, 1},
        {0.5, 420, 297, 200, 287, 0, 0, 2, 1},
        {1, 100, 100, 200, 287, 0, 0, 1, 1},
        {1, 0, 0, 200, 287, 0, 0, 1, 1},
        {1, 420, 297, 200, 287, 200, 0, 0, 0},           // an overlap of a whole page leaves nothing
        {1, 420, 297, 200, 287, 250, 0, 0, 0},
        {1, 420, 297, 0, 287, 0, 0, 0, 0},               // a driver without a page size
        {2, 1300, 1300, 1, 1, 0, 0, 0, 0},               // beyond the pages of one job
    };
    for (const rfall& f : faelle) {
        SCOPED_TRACE(::testing::Message() << f.breite << " x " << f.hoehe << " ux " << f.ux);
        const rkacheln k = kachelnzaehlen(f.zoom, {f.breite, f.hoehe}, f.seitex, f.seitey, f.ux, f.uy);
        EXPECT_EQ(k.spalten, f.spalten);
        EXPECT_EQ(k.zeilen, f.zeilen);
    }
    const rseitenversatz v = seitenversatz(5, 3, 200, 287, 10, 0);
    EXPECT_DOUBLE_EQ(v.x, 190);
    EXPECT_DOUBLE_EQ(v.y, 287);
    EXPECT_DOUBLE_EQ(seitenversatz(1, 3, 200, 287, 10, 0).x, 0);
    EXPECT_DOUBLE_EQ(seitenversatz(6, 3, 200, 287, 10, 5).x, 380);
    EXPECT_DOUBLE_EQ(seitenversatz(6, 3, 200, 287, 10, 5).y, 282);
    EXPECT_NEAR(einpasszoom({420, 297}, 200, 287), 200.0 / 420 * 0.995, 1e-12);
    EXPECT_DOUBLE_EQ(einpasszoom({100, 100}, 200, 287), 1.0);
}

TEST_F(druckentest, einseitezeigtkeinenbereichunddrucktseiteeins) {
    blattbreite = 150;
    blatthoehe = 105;
    antwort().klick(idok1);
    drucke();
    ASSERT_EQ(dialoge.laeufe.size(), 1u);
    EXPECT_EQ(dialoge.laeufe[0].titel, "Drucken");
    EXPECT_EQ(seitentext(0), "Es wird 1 Seite ausgegeben.");
    for (const auto& e : dialoge.laeufe[0].elemente) {
        EXPECT_NE(e.text, "Nur Seite 1 drucken");
        EXPECT_NE(e.text, "Ausgabe der Seiten");
    }
    ASSERT_EQ(job().seiten.size(), 1u);
    EXPECT_TRUE(job().beendet);
    EXPECT_EQ(job().name, "Dok");
    ASSERT_EQ(aufrufe.size(), 1u);
    EXPECT_EQ(aufrufe[0].versatzx, 0);
    // The abort window showed the printer and went away.
    ASSERT_EQ(dialoge.nichtmodale.size(), 1u);
    EXPECT_EQ(dialoge.nichtmodale[0].lauf.titel, "Ausgabe");
    EXPECT_TRUE(dialoge.nichtmodale[0].zerstoert);
    EXPECT_EQ(dialoge.nichtmodale[0].lauf.element(abbruchfenstertext + 0)->text, "Testdrucker");
    endzustandpruefen();
}

// The sheet tiled over 3 x 2 pages with an overlap of 10 mm: every mark lies
// on the pages that cover its place, at its place on the page.
TEST_F(druckentest, kachelnlegenjedemarkeaufdierichtigeseite) {
    marken = {{5, 5}, {195, 100}, {300, 290}, {410, 10}, {100, 286.5}};
    antwort().text(idux, "10").klick(idok);  // one pass to show the new count
    antwort().klick(idok);
    drucke();
    ASSERT_EQ(dialoge.laeufe.size(), 2u);
    EXPECT_EQ(seitentext(0), "Ausgabe von 6 Seiten (3 nebeneinander)");
    EXPECT_EQ(seitentext(1), "Ausgabe von 6 Seiten (3 nebeneinander)");
    const auto& seiten = job().seiten;
    ASSERT_EQ(seiten.size(), 6u);
    ASSERT_EQ(aufrufe.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i + 1);
        const int spalte = i % 3, zeile = i / 3;
        EXPECT_DOUBLE_EQ(aufrufe[static_cast<std::size_t>(i)].versatzx, 190.0 * spalte);
        EXPECT_DOUBLE_EQ(aufrufe[static_cast<std::size_t>(i)].versatzy, 287.0 * zeile);
        // The marks inside the page, in mm of the page from its lower left corner.
        std::vector<std::pair<double, double>> gefunden;
        for (const auto& p : seiten[static_cast<std::size_t>(i)].primitive) {
            if (p.art == tprimitivart::linie && p.c - p.a >= 8 && p.c - p.a <= 12 && p.b == p.d && p.a >= 0 &&
                p.a < 2000 && p.b >= 0 && p.b < 2870) {
                gefunden.emplace_back(p.a / 10.0, (2870 - p.b) / 10.0);
            }
        }
        std::vector<std::pair<double, double>> erwartet;
        for (const rmarke& m : marken) {
            const double x = m.x - 190.0 * spalte, y = m.y - 287.0 * zeile;
            if (x >= 0 && x < 200 && y >= 0 && y < 287) {
                erwartet.emplace_back(x, y);
            }
        }
        ASSERT_EQ(gefunden.size(), erwartet.size());
        for (std::size_t k = 0; k < erwartet.size(); ++k) {
            EXPECT_NEAR(gefunden[k].first, erwartet[k].first, 0.5);
            EXPECT_NEAR(gefunden[k].second, erwartet[k].second, 0.5);
        }
    }
    EXPECT_TRUE(job().beendet);
    endzustandpruefen();
}

TEST_F(druckentest, einpassenzeigteineseite) {
    antwort().klick(ideinpassen);
    antwort().klick(idok1);
    drucke();
    ASSERT_EQ(dialoge.laeufe.size(), 2u);
    EXPECT_EQ(seitentext(1), "Es wird 1 Seite ausgegeben.");
    EXPECT_NEAR(abbildung.druckzoom, 200.0 / 420 * 0.995, 1e-12);
    EXPECT_EQ(abbildung.ueberlappungx, 0);
    EXPECT_EQ(job().seiten.size(), 1u);
    EXPECT_NEAR(aufrufe.at(0).zoom, 0.4738, 1e-4);
}

TEST_F(druckentest, gueltigkeitsgrenzen) {
    struct rfall {
        int feld;
        std::string wert;
        bool gueltig;
    };
    const rfall faelle[] = {
        {idzoom, "2", true},       {idzoom, "2.0001", false}, {idzoom, "0.0999", false},
        {idux, "150", true},       {idux, "150.01", false},   {iduy, "148.5", true},
        {idux, "-1", false},       {iderste, "0", false},     {idletzte, "7", false},
    };
    for (const rfall& f : faelle) {
        SCOPED_TRACE(f.wert);
        boxen.clear();
        dialoge.laeufe.clear();
        dialoge.antworten.clear();
        drucker.jobs.clear();
        druckerzustandzuruecksetzen();
        abbildung.druckzoom = 1;
        abbildung.ueberlappungx = abbildung.ueberlappungy = 0;
        blattbreite = 300;                     // 2 x 2 pages; half the width is less than a page
        blatthoehe = 297;
        antwort().text(f.feld, f.wert).klick(idok);
        antwort().klick(idabbruch);
        antwort().klick(idabbruch);
        drucke(true);
        EXPECT_EQ(boxen.empty(), f.gueltig) << (boxen.empty() ? "" : boxen[0]);
        if (!f.gueltig) {
            EXPECT_EQ(boxen.at(0), "Hinweis|Fehlerhafte Eingabe !||  OK  |");
        }
        EXPECT_TRUE(drucker.jobs.empty());
    }
    // An overlap of half the zoomed picture that is wider than the page
    // would divide by nothing: refused.
    boxen.clear();
    dialoge.antworten.clear();
    blattbreite = 1000;
    antwort().text(idux, "200").klick(idok);
    antwort().klick(idabbruch);
    drucke(true);
    EXPECT_EQ(boxen.at(0), "Hinweis|Fehlerhafte Eingabe !||  OK  |");
    EXPECT_EQ(abbildung.ueberlappungx, 0);
}

TEST_F(druckentest, letzteunterersterwirdabgelehnt) {
    antwort().text(iderste, "4").text(idletzte, "2").klick(idok);
    antwort().text(iderste, "2").text(idletzte, "4").klick(idok);
    drucke();
    EXPECT_EQ(boxen.at(0), "Hinweis|Fehlerhafte Eingabe !||  OK  |");
    ASSERT_EQ(aufrufe.size(), 3u);
    EXPECT_EQ(aufrufe[0].versatzx, 200);       // pages 2, 3, 4 of 3 x 2 without overlap
    EXPECT_EQ(aufrufe[2].versatzy, 287);
}

TEST_F(druckentest, nurseiteeinsbleibtgemerkt) {
    antwort().text(iderste, "3").kreuz(idnur1, true).klick(idok);
    drucke();
    ASSERT_EQ(aufrufe.size(), 1u);
    EXPECT_EQ(aufrufe[0].versatzx, 0);
    EXPECT_EQ(job().seiten.size(), 1u);
    EXPECT_EQ(druckerzustand.nurseite1, 5);
    antwort().klick(idabbruch);
    drucke(true);
    EXPECT_TRUE(dialoge.laeufe.back().element(idnur1)->angekreuzt);
}

TEST_F(druckentest, kopien) {
    // One copy only: the number is plain text.
    antwort().klick(idabbruch);
    drucke(true);
    const auto* k = dialoge.laeufe.back().element(idkopien);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->klasse, 0x0082);
    // 500 copies on a driver that takes 999 become 127, and the context is
    // made again with them.
    drucker.maxkopienwert = 999;
    antwort().text(idkopien, "500").klick(idok);
    antwort().klick(idok);
    drucke();
    EXPECT_EQ(druckerzustand.kopien, 127);
    EXPECT_EQ(drucker.kopienwert, 127);
    EXPECT_EQ(job().kopien, 127);
}

TEST_F(druckentest, formatwechselmachtdenkontextneu) {
    drucker.ausrichtungwert = 1;
    antwort().klick(idformat);
    antwort().klick(idok1 + 0).klick(idok);
    drucke();
    ASSERT_GE(dialoge.laeufe.size(), 2u);
    // Trailing blanks of button texts are dropped by the builder.
    EXPECT_EQ(dialoge.laeufe[0].element(idformat)->text, "Hoch&format");
    EXPECT_EQ(dialoge.laeufe[1].element(idformat)->text, "Quer&format");
    EXPECT_EQ(drucker.ausrichtungwert, 2);
    EXPECT_EQ(abbildung.druckerbreitemm, 287);
    // Landscape: 420 x 297 on 287 x 200 is 2 x 2.
    EXPECT_EQ(seitentext(1), "Ausgabe von 4 Seiten (2 nebeneinander)");
}

TEST_F(druckentest, abbruchaufseitedreivonsechs) {
    antwort().klick(idok);
    dialoge.pumpschritte = {{}, {}, {{rfensterschritt::tart::befehl, abbruchfensterknopf}}};
    drucke();
    EXPECT_EQ(aufrufe.size(), 3u) << "no page after the cancel";
    EXPECT_FALSE(job().beendet);
    EXPECT_TRUE(job().verworfen);
    EXPECT_EQ(std::count(drucker.protokoll.begin(), drucker.protokoll.end(), "enddoc"), 0);
    EXPECT_TRUE(boxen.empty()) << "the user's cancel is no failure";
    endzustandpruefen();
}

TEST_F(druckentest, fehlerfaelle) {
    const std::string fehlgeschlagen = "Fehler|Drucken fehlgeschlagen !||OK      |";
    // No printer chosen, though one is installed.
    drucker.namen = false;
    drucke();
    EXPECT_EQ(boxen.at(0), "Hinweis|Ausgabe abgebrochen !||OK      |");
    EXPECT_TRUE(dialoge.laeufe.empty());
    boxen.clear();
    drucke(true);
    EXPECT_TRUE(boxen.empty());
    // No printer installed: said so, also without the cancel message.
    drucker.installiert = false;
    for (const bool ohnemeldung : {false, true}) {
        boxen.clear();
        drucke(ohnemeldung);
        EXPECT_EQ(boxen, std::vector<std::string>{"Hinweis|Kein Drucker installiert !||OK      |"});
    }
    drucker.installiert = true;
    // The job cannot be started: nothing drawn, everything back, told.
    boxen.clear();
    drucker.namen = true;
    drucker.startdocscheitert = true;
    antwort().klick(idok);
    drucke(true);
    EXPECT_TRUE(aufrufe.empty());
    EXPECT_EQ(boxen, std::vector<std::string>{fehlgeschlagen});
    endzustandpruefen();
    // A page that fails ends the job without EndDoc, told.
    boxen.clear();
    drucker.startdocscheitert = false;
    antwort().klick(idok);
    drucker.endpagescheitertbei = 2;
    drucke();
    EXPECT_EQ(aufrufe.size(), 2u);
    EXPECT_FALSE(drucker.jobs.back().beendet);
    EXPECT_EQ(boxen, std::vector<std::string>{fehlgeschlagen});
    endzustandpruefen();
    // Esc and the close box cancel; they do not open the printer set-up.
    aufrufe.clear();
    antwort().klick(2);
    drucke(true);
    EXPECT_TRUE(aufrufe.empty());
    EXPECT_EQ(drucker.einrichtungsdialoge, 0);
    EXPECT_EQ(drucker.offenedcs, 0);
    // The cancel button of the dialog.
    antwort().klick(idabbruch);
    drucke();
    EXPECT_TRUE(aufrufe.empty());
    EXPECT_EQ(boxen.back(), "Hinweis|Ausgabe abgebrochen !||OK      |");
    EXPECT_EQ(drucker.offenedcs, 0);
}

TEST_F(druckentest, plotterfragtnachdemtextfaktor) {
    drucker.geraet = "HP Plotter 7475";
    drucker.skalierungscheitert = true;
    blattbreite = 150;
    blatthoehe = 105;
    antwort().klick(idok1);
    antwort().text(102, "9").klick(103);
    const int piepser = static_cast<theadlesssystem*>(plattform.system)->piepser;
    drucke();
    ASSERT_EQ(dialoge.laeufe.size(), 2u);
    EXPECT_EQ(dialoge.laeufe[1].titel, "HP-Plotter");
    EXPECT_EQ(static_cast<theadlesssystem*>(plattform.system)->piepser, piepser + 1);
    EXPECT_EQ(abbildung.textfaktor, 1.0) << "back to 1 after the job";
}

}  // namespace

}  // namespace drucken_test
