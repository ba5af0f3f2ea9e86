#include <array>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "drawing/editor/zeichnung.h"
#include "evaluation/auswertungseinstellungen.h"
#include "legends/legendeneinstellungen.h"
#include "platform/headless/eingabe.h"
#include "results/ansichtdialoge.h"
#include "results/einheitentexte.h"
#include "results/knotenwerte.h"
#include "shell/auswertung.h"
#include "shell/auswertungsdatei.h"
#include "shell/befehle.h"
#include "shell/begleitdatei.h"
#include "shell/einstellungsdatei.h"
#include "shell/laden.h"
#include "shell/projektbloecke.h"
#include "shell/routing.h"
#include "shell/start.h"
#include "shell/zeichnungsblatt.h"
#include "tests/drawing/zeichnungshilfe.h"
#include "tests/shell/shell_hilfe.h"
#include "tests/testdaten.h"

namespace zeichnungsanhang_test {

namespace {

std::string lesen(const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::vector<std::string> zeilenvon(const std::string& t) {
    std::vector<std::string> z;
    for (std::size_t a = 0; a < t.size();) {
        const std::size_t e = t.find("\r\n", a);
        z.push_back(t.substr(a, e == std::string::npos ? std::string::npos : e - a));
        a = e == std::string::npos ? t.size() : e + 2;
    }
    return z;
}

struct rsatz {
    std::string artzeile;
    std::vector<std::string> zeilen;
};

// The object records of the first drawing block of a project file, read by
// the framing alone: the identifier, 22 lines of pen defaults and polygon
// template, the count of records, the font-set record, then each record as
// kind line, count line and that many lines.
std::vector<rsatz> erstezeichnung(const std::string& text) {
    const auto z = zeilenvon(text);
    std::size_t i = 0;
    while (i < z.size() && z[i].rfind("DRWLET0005", 0) != 0) {
        ++i;
    }
    std::vector<rsatz> s;
    i += 1 + 22;
    if (i + 2 >= z.size() || z[i + 1] != "6") {
        ADD_FAILURE() << "no drawing block";
        return s;
    }
    const long anzahl = std::strtol(z[i].c_str(), nullptr, 10);
    i += 3 + static_cast<std::size_t>(std::strtol(z[i + 2].c_str(), nullptr, 10));
    for (long k = 1; k < anzahl && i + 1 < z.size(); ++k) {
        rsatz r{z[i], {}};
        const auto n = static_cast<std::size_t>(std::strtol(z[i + 1].c_str(), nullptr, 10));
        r.zeilen.assign(z.begin() + static_cast<std::ptrdiff_t>(i + 2),
                        z.begin() + static_cast<std::ptrdiff_t>(std::min(z.size(), i + 2 + n)));
        s.push_back(r);
        i += 2 + n;
    }
    return s;
}

std::vector<double> zahlen(const std::string& zeile) {
    std::vector<double> w;
    const char* p = zeile.c_str();
    for (char* e = nullptr;; p = e) {
        const double x = std::strtod(p, &e);
        if (e == p) {
            return w;
        }
        w.push_back(x);
    }
}

// The drawings as the program's start makes them: an object drawn in the
// plan goes with the evaluation file and comes back with it.
class zeichnungsanhangtest : public tmalertest {
protected:
    theadlesseingabe eingabe;
    std::string kvr;

    void SetUp() override {
        tmalertest::SetUp();
        dienste.setze(&eingabe).setze(zeichnungsumgebung, &shellzeichnungsumgebung);
        auswertungseinstellungenzuruecksetzen();
        legendeneinstellungenzuruecksetzen();
        vorherzeit_ = zeitanzeige;
        zeitanzeige = {};
        titelangaben = {};
        ansichtzuruecksetzen();
        allezeiten.aktuell = {};
        sicherungskopiewaehlen(projektaendern());
        objekteanlegen();
        rbeispielvorgabe v;
        v.nx = 4;
        v.ny = 3;
        kvr = beispiel("anhang.kvr", v);
    }
    void TearDown() override {
        zeitanzeige = vorherzeit_;
        tmalertest::TearDown();
    }
    tdrwlet& planzeichnung() { return *blattobjekte.hauptzeichnung->drwlet(); }
    // A line drawn in the plan with the mouse; its world coordinates.
    // An evaluation file beside the result file, which is marked as saved.
    void mitauswertung(const std::string& text) {
        std::ofstream(kvr, std::ios::binary | std::ios::app).write("\x11\x27\0\0", 4);
        std::ofstream(auswertungsdateiname(kvr), std::ios::binary)
            .write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    std::vector<double> liniezeichnen() {
        (void)zeichnen(tdarstellung::netz);
        tdrwlet& d = planzeichnung();
        d.show(0);
        d.setzeartcad(DWLsololinie_);
        tzeichnungsprobe::werkzeug(d).ohneshifttastesetzen(5);
        mausnachricht(tmausart::bewegung, 100, 200);
        mausnachricht(tmausart::linksab, 100, 200);
        mausnachricht(tmausart::bewegung, 200, 250);
        mausnachricht(tmausart::linksauf, 200, 250);
        d.setzeartcad(DWLbewegen_);
        d.hide();
        EXPECT_EQ(d.objekte().count(), 1);
        EXPECT_FALSE(d.gesichert());
        return {d.pixelzuweltx(100), d.pixelzuwelty(200), d.pixelzuweltx(200), d.pixelzuwelty(250)};
    }
    // A line drawn with the mouse from pixel (x1, y1) to (x2, y2), the plan shown.
    void strichziehen(int x1, int y1, int x2, int y2) {
        tdrwlet& d = planzeichnung();
        d.show(0);
        d.setzeartcad(DWLsololinie_);
        tzeichnungsprobe::werkzeug(d).ohneshifttastesetzen(5);
        mausnachricht(tmausart::bewegung, x1, y1);
        mausnachricht(tmausart::linksab, x1, y1);
        mausnachricht(tmausart::bewegung, x2, y2);
        mausnachricht(tmausart::linksauf, x2, y2);
        d.setzeartcad(DWLbewegen_);
        d.hide();
    }
    // The plan drawing holds exactly that line.
    void liniezurueck(const std::vector<double>& soll) {
        tdrwlet& d = planzeichnung();
        ASSERT_EQ(d.objekte().count(), 1);
        const auto& o = d.objekte().get(0);
        ASSERT_EQ(o.art, tcollecart::cl_linie_);
        const auto& l = *o.linie;
        const double ist[] = {l.x1, l.y1, l.x2, l.y2};
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(ist[i], soll[i], 1e-9 * (1 + std::abs(soll[i])));
        }
    }
    // The file's plan block holds the line as its only record.
    void imblock(const std::string& text, const std::vector<double>& soll) {
        const auto saetze = erstezeichnung(text);
        ASSERT_EQ(saetze.size(), 1u);
        EXPECT_EQ(saetze[0].artzeile, "1 & 1");
        ASSERT_FALSE(saetze[0].zeilen.empty());
        const auto w = zahlen(saetze[0].zeilen[0]);
        ASSERT_GE(w.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(w[i], soll[i], 1e-9 * (1 + std::abs(soll[i])));
        }
    }

private:
    rzeitanzeige vorherzeit_;
};

TEST_F(zeichnungsanhangtest, gezeichnetesobjektkommtmitderauswertungsdateizurueck) {
    ASSERT_TRUE(laden(kvr));
    const auto linie = liniezeichnen();
    befehlausfuehren(102);
    EXPECT_TRUE(boxen.gezeigt.empty()) << boxen.gezeigt.front();
    // Saved with the evaluation file: opening a file asks nothing.
    EXPECT_TRUE(planzeichnung().gesichert());
    const std::string da3 = lesen(auswertungsdateiname(kvr));
    imblock(da3, linie);
    // Opened anew: the drawings are emptied, then read from the file.
    ASSERT_TRUE(laden(kvr));
    EXPECT_TRUE(boxen.gezeigt.empty()) << boxen.gezeigt.front();
    liniezurueck(linie);
    EXPECT_TRUE(planzeichnung().gesichert());
    // The other drawings stay empty.
    EXPECT_EQ(blattobjekte.schnittzeichnung->drwlet()->objekte().count(), 0);
    EXPECT_EQ(blattobjekte.zeitzeichnung->drwlet()->objekte().count(), 0);
}

TEST_F(zeichnungsanhangtest, gezeichnetesobjektkommtausderbegleitdatei) {
    ASSERT_TRUE(laden(kvr));
    const auto linie = liniezeichnen();
    const std::string text = begleittext(4);
    imblock(text, linie);
    std::ofstream(begleitdateiname(kvr), std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
    // The line drawn is not saved: the question comes first.
    boxen.antworten = {1};
    ASSERT_TRUE(laden(kvr));
    ASSERT_EQ(boxen.gezeigt.size(), 1u);
    EXPECT_NE(boxen.gezeigt[0].find("Drawlet-CAD-Daten noch nicht gesichert !|"), std::string::npos);
    EXPECT_TRUE(projekt.begleitweltfenster);
    liniezurueck(linie);
}

// A value that cannot be read in a drawing record of the evaluation file or
// of the companion file refuses the file as a whole, and the box names the
// file and the line of that value, as the drawing file's box does.
TEST_F(zeichnungsanhangtest, unlesbarerzeichnungswertnenntdateiundzeile) {
    const std::string da3 = auswertungsdateiname(kvr), da2 = begleitdateiname(kvr);
    const struct {
        const char* name;
        bool begleit;
    } faelle[] = {{"companion file", true}, {"evaluation file", false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        boxen.antworten = {1};                 // a drawing left unsaved before: open all the same
        ASSERT_TRUE(laden(kvr));
        boxen = {};
        (void)liniezeichnen();
        std::string text;
        if (f.begleit) {
            text = begleittext(4);
        } else {
            befehlausfuehren(102);
            ASSERT_TRUE(boxen.gezeigt.empty()) << boxen.gezeigt.front();
            text = lesen(da3);
        }
        // The line record's values follow its kind line "1 & 1" and the count "1".
        const std::size_t satz = text.find("\r\n1 & 1\r\n1\r\n", text.find("DRWLET0005"));
        ASSERT_NE(satz, std::string::npos);
        const std::size_t wert = satz + 12;
        const auto zeile = std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(wert), '\n') + 1;
        text[text.find_first_not_of(' ', wert)] = 'x';
        std::ofstream(f.begleit ? da2 : da3, std::ios::binary)
            .write(text.data(), static_cast<std::streamsize>(text.size()));
        boxen = {};
        boxen.antworten = {1};                 // an unsaved drawing: open all the same
        ASSERT_TRUE(laden(kvr));
        ASSERT_EQ(boxen.gezeigt.size(), f.begleit ? 2u : 1u);
        const std::string wo = "|Zeile " + std::to_string(zeile) + "|";
        EXPECT_EQ(boxen.gezeigt.back(), f.begleit ? "Fehler|Datei ungeeignet !|" + da2 + wo + "|OK      |"
                                                  : "Fehler|Fehler beim Lesen der Datei |" + da3 + " " + wo +
                                                        "Die Auswertung wurde nicht übernommen !||OK      |");
        EXPECT_EQ(planzeichnung().objekte().count(), 0);
        EXPECT_EQ(projekt.begleitweltfenster, false);
        std::filesystem::remove(f.begleit ? da2 : da3);
    }
}

// Companion files written by hand from the record table, one per version:
// each record lands where the table puts it, the optional records only from
// their version on, and the three drawings' blocks are read by the drawings.
TEST_F(zeichnungsanhangtest, handgeschriebenebegleitdateien) {
    for (int version = 1; version <= 4; ++version) {
        SCOPED_TRACE(version);
        auswertungseinstellungenzuruecksetzen();
        titelangaben = {};
        planzuruecksetzen();
        const std::string text = lesen(testdaten() + "/begleit/v" + std::to_string(version) + ".da2");
        ASSERT_FALSE(text.empty());
        std::ofstream(begleitdateiname(kvr), std::ios::binary)
            .write(text.data(), static_cast<std::streamsize>(text.size()));
        projektaendern().datengesichert = true;
        ASSERT_TRUE(laden(kvr));
        EXPECT_TRUE(boxen.gezeigt.empty()) << boxen.gezeigt.front();
        const auto& a = auswertungseinstellungen;
        const auto& p = plan;
        auto& b = bloecke();
        // Records 2 to 6 from version 2 on.
        EXPECT_EQ(a.datensatzbeschreibung[0], version >= 2 ? "Pegelst\xC3\xA4nde Mai 2023" : "");
        EXPECT_EQ(a.datensatzbeschreibung[1], version >= 2 ? "Zweite Zeile" : "");
        EXPECT_EQ(titelangaben.wasserstandbegriff, version >= 2 ? 5 : 6);
        EXPECT_EQ(b.hauptzeichnung().getmitdrwletzuerstzuletzt(), version >= 2);
        // The soil legend block.
        EXPECT_EQ(b.bodenlegende.imag_leg, 30);
        EXPECT_EQ(b.bodenlegende.boollegende, 5);
        EXPECT_EQ(b.bodenlegende.mitfarbe, 5);
        EXPECT_EQ(ergebnisdaten.zeiteinheit, 2);
        EXPECT_EQ(ergebnisdaten.dimensionmeter, 6);
        EXPECT_EQ(b.bodenlegende.bodenfarbenautomatisch, 6);
        EXPECT_EQ(b.bodenlegende.myrgb, (rcolor_ext{0, 0, 255}));
        EXPECT_EQ(b.bodenlegende.xleg, 210);
        EXPECT_EQ(b.bodenlegende.yleg, 15);
        EXPECT_EQ(b.bodenlegende.bodenfarben[0], (rcolor_ext{1, 100, 200}));
        EXPECT_EQ(b.bodenlegende.bodenfarben[49], (rcolor_ext{50, 100, 200}));
        // The general legend block.
        EXPECT_EQ(b.allgemeinlegende.imag_leg, 22);
        EXPECT_EQ(b.allgemeinlegende.xleg, 310);
        EXPECT_EQ(b.allgemeinlegende.yleg, 20);
        EXPECT_EQ(b.allgemeinlegende.anzzeilen, 7);
        EXPECT_EQ(b.allgemeinlegende.mitdateinamen, 1);
        EXPECT_EQ(b.allgemeinlegende.mitdatumuhrzeit, 2);
        EXPECT_EQ(b.allgemeinlegende.myrgb, (rcolor_ext{255, 255, 192}));
        EXPECT_EQ(b.allgemeinlegende.ueberschrift, "Grundwasserstr\xC3\xB6mung");
        // Pie charts, world window (lower left corner first), fonts, streamlines.
        EXPECT_EQ(a.kreisbeschriften, 6);
        EXPECT_EQ(a.kreisefuellen, 6);
        EXPECT_EQ(a.kreissegmente, 12);
        EXPECT_EQ(a.kreissystemraendereintragen, 5);
        EXPECT_EQ(a.kreisnetzeintragen, 6);
        EXPECT_EQ(a.kreisdurchmesser, 45);
        EXPECT_TRUE(projekt.begleitweltfenster);
        EXPECT_EQ(p.xm1, -100);
        EXPECT_EQ(p.ym1, -50);
        EXPECT_EQ(p.xm2, 1200);
        EXPECT_EQ(p.ym2, 700);
        EXPECT_EQ(p.windowsschrift, 6);
        EXPECT_EQ(a.streckeninkrement, 2.5);
        EXPECT_EQ(a.zeitinkrement, 3600);
        EXPECT_EQ(a.stromlinienendzeit, 8.64e6);
        EXPECT_EQ(p.schriftgroesseachsen, 28);
        EXPECT_EQ(p.schriftgroesserest, 31);
        EXPECT_EQ(p.schriftgroessestromlinien, 17);
        EXPECT_EQ(a.kreisnachkomma, 3);
        // The sheet and its margins.
        EXPECT_EQ(p.blattbreite, 594);
        EXPECT_EQ(p.blatthoehe, 420);
        EXPECT_EQ(p.blattfaktor, 420 / p.bezugshoehe);
        EXPECT_EQ((std::array<double, 8>{p.randlinks, p.randrechts, p.randunten, p.randoben, p.plotrandlinks,
                                         p.plotrandrechts, p.plotrandunten, p.plotrandoben}),
                  (std::array<double, 8>{12, 8, 9, 7, 30, 20, 18, 22}));
        // The drawings: one line in the plan, nothing in the section
        // drawing and the title block.
        liniezurueck({100, 50, 900, 600});
        EXPECT_EQ(blattobjekte.schnittzeichnung->drwlet()->objekte().count(), 0);
        EXPECT_EQ(blattobjekte.kopfzeichnung->drwlet()->objekte().count(), 0);
        // The layer sets from version 3 on.
        if (version >= 3) {
            EXPECT_EQ(b.hauptzeichnung().zuerstzuletztbits(), 3);
            EXPECT_EQ(b.hauptzeichnung().darstellenbits(), 7);
            EXPECT_EQ(b.zeichnungen[1].darstellenbits(), tzeichnunghalter::allebits);
        }
        // The kr = f(u) legend in version 4 only.
        const auto& kr = b.krfulegende;
        EXPECT_EQ(kr.xleg, version == 4 ? 77 : 60);
        EXPECT_EQ(kr.achsenauto, version == 4 ? 5 : 6);
        if (version == 4) {
            EXPECT_EQ((std::array<double, 6>{kr.yleg, kr.bleg, kr.hleg, kr.rmaguebe, kr.rmagaxes, kr.pwmax}),
                      (std::array<double, 6>{36, 61, 41, 21, 19, 12.5}));
            EXPECT_EQ(kr.mypenwidth, 0.75f);
            EXPECT_EQ(kr.stiftmitbodenfarbe, 5);
            EXPECT_EQ(kr.myrgb, (rcolor_ext{255, 255, 224}));
            EXPECT_EQ(kr.ueberschrift, "kr = f(u) Boden");
        }
    }
}

// Files of versions 6 and 7 set the drawings in front and behind but carry
// no layer bit sets: every layer of the drawings stays shown, in front.
TEST_F(zeichnungsanhangtest, ohnebitsblockallesichtbar) {
    for (const char* name : {"v6.da3", "v7.da3"}) {
        SCOPED_TRACE(name);
        planzeichnung().set_drwlet_zuzerst_zuletzt_bits(3);
        planzeichnung().set_drwlet_ebenen_darstellen_bits(3);
        mitauswertung(lesen(testdaten() + "/auswertung/" + name));
        ASSERT_TRUE(laden(kvr));
        EXPECT_TRUE(boxen.gezeigt.empty()) << boxen.gezeigt.front();
        EXPECT_TRUE(planzeichnung().getmitdrwletzuerstzuletzt());
        EXPECT_GT(planzeichnung().objekte().count(), 0);
        for (tdrwlet* d : {&planzeichnung(), blattobjekte.schnittzeichnung->drwlet()}) {
            EXPECT_EQ(d->get_drwlet_zuzerst_zuletzt_bits(), tdrwlet::allebits);
            EXPECT_EQ(d->get_drwlet_ebenen_darstellen_bits(), tdrwlet::allebits);
        }
    }
}

// Settings taken from a damaged evaluation file: the file is refused after
// the drawings' blocks were read, and the drawn line is back, still unsaved.
TEST_F(zeichnungsanhangtest, abgelehnteeinstellungenlassendiezeichnung) {
    ASSERT_TRUE(laden(kvr));
    const auto linie = liniezeichnen();
    const std::string v9 = lesen(testdaten() + "/auswertung/v9.da3");
    const std::size_t zeit = v9.find("DRWLET0005", v9.find("DRWLET0005", v9.find("DRWLET0005") + 1) + 1);
    ASSERT_NE(zeit, std::string::npos);
    const std::string da3 = (ordner / "kaputt.da3").string();
    std::ofstream(da3, std::ios::binary).write(v9.data(), static_cast<std::streamsize>(zeit + 12));
    eingabe.gedrueckt.insert(ttaste::shift);
    standarddialoge.dateiantworten.push_back({true, da3 + std::string(1, '\0'), 1});
    befehlausfuehren(104);
    ASSERT_EQ(boxen.gezeigt.size(), 1u);
    EXPECT_NE(boxen.gezeigt[0].find("Fehler beim Lesen der Datei |" + da3), std::string::npos);
    liniezurueck(linie);
    EXPECT_FALSE(planzeichnung().gesichert());
}

// A refused file leaves the drawings' undo and redo steps as they were:
// two lines drawn, the second undone, then a damaged file; undo and redo
// still act on those lines, and the drawing stays unsaved.
TEST_F(zeichnungsanhangtest, abgelehntedateilaesstrueckgaengigundwiederholen) {
    const std::string v9 = lesen(testdaten() + "/auswertung/v9.da3");
    const std::size_t plan = v9.find("DRWLET0005");
    ASSERT_NE(plan, std::string::npos);
    const std::size_t zeit = v9.find("DRWLET0005", v9.find("DRWLET0005", plan + 1) + 1);
    ASSERT_NE(zeit, std::string::npos);
    // How the damaged file reaches the program.
    enum class tweg { einstellungen104, begleitdatei, einstellungsdatei };
    struct rfall {
        const char* name;
        tweg weg;
        std::size_t laenge;                    // of v9.da3; 0 for the other files
    };
    const rfall faelle[] = {
        {"after the drawings' blocks", tweg::einstellungen104, zeit + 12},
        {"before the drawings' blocks", tweg::einstellungen104, plan},
        {"companion file", tweg::begleitdatei, 0},
        {"settings file", tweg::einstellungsdatei, 0},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        ASSERT_TRUE(laden(kvr));
        (void)zeichnen(tdarstellung::netz);
        strichziehen(100, 200, 200, 250);
        strichziehen(120, 60, 300, 90);
        tdrwlet& d = planzeichnung();
        ASSERT_EQ(d.objekte().count(), 2);
        ASSERT_TRUE(d.undobefehl());
        ASSERT_TRUE(d.objekte().get(1).geloescht);
        const double x2 = d.objekte().get(1).linie->x2;
        ASSERT_EQ(d.undoschritte().count(), 1);
        ASSERT_EQ(d.redoschritte().count(), 1);
        const std::string undotext = d.undoschritte().gettext(), redotext = d.redoschritte().gettext();
        boxen.gezeigt.clear();

        switch (fall.weg) {
        case tweg::einstellungen104: {
            const std::string da3 = (ordner / "kaputt.da3").string();
            std::ofstream(da3, std::ios::binary).write(v9.data(), static_cast<std::streamsize>(fall.laenge));
            eingabe.gedrueckt.insert(ttaste::shift);
            standarddialoge.dateiantworten.push_back({true, da3 + std::string(1, '\0'), 1});
            befehlausfuehren(104);
            eingabe.gedrueckt.clear();
            ASSERT_EQ(boxen.gezeigt.size(), 1u);
            EXPECT_NE(boxen.gezeigt[0].find("Fehler beim Lesen der Datei |" + da3), std::string::npos);
            break;
        }
        case tweg::begleitdatei: {
            // A companion file whose plan block holds one line, cut in the
            // section's block that follows.
            const std::string gut = begleittext(4);
            const std::size_t schnitt = gut.find("DRWLET0005", gut.find("DRWLET0005") + 1);
            ASSERT_NE(schnitt, std::string::npos);
            EXPECT_FALSE(begleitdateilesen(gut.substr(0, schnitt + 12)));
            break;
        }
        case tweg::einstellungsdatei: {
            const std::string gut = einstellungstext();
            EXPECT_EQ(einstellungentextlesen(gut.substr(0, gut.size() / 2)), teinstellunglesen::abgelehnt);
            break;
        }
        }

        ASSERT_EQ(d.objekte().count(), 2);
        EXPECT_FALSE(d.objekte().get(0).geloescht);
        EXPECT_TRUE(d.objekte().get(1).geloescht);
        EXPECT_FALSE(d.gesichert());
        ASSERT_EQ(d.undoschritte().count(), 1);
        ASSERT_EQ(d.redoschritte().count(), 1);
        EXPECT_EQ(d.undoschritte().gettext(), undotext);
        EXPECT_EQ(d.redoschritte().gettext(), redotext);
        // Redo brings the second line back where it was, undo takes both.
        ASSERT_TRUE(d.redobefehl());
        EXPECT_FALSE(d.objekte().get(1).geloescht);
        EXPECT_DOUBLE_EQ(d.objekte().get(1).linie->x2, x2);
        ASSERT_TRUE(d.undobefehl());
        ASSERT_TRUE(d.undobefehl());
        EXPECT_TRUE(d.objekte().get(0).geloescht);
        EXPECT_TRUE(d.objekte().get(1).geloescht);
        EXPECT_FALSE(d.undobefehl());
    }
}

}  // namespace

}  // namespace zeichnungsanhang_test
