
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <utility>

#include "base/abbildung.h"
#include "base/dateien.h"
#include "base/programm.h"
#include "base/schrift.h"
#include "base/textzeilen.h"
#include "drawing/model/zeichensaetze.h"
#include "graphics/dxf/outdxf.h"
#include "graphics/zeichnungsausgabe.h"
#include "platform/headless/dialoge.h"
#include "platform/headless/drucker.h"
#include "platform/headless/eingabe.h"
#include "platform/headless/metadatei.h"
#include "results/ansichtdialoge.h"
#include "shell/befehle.h"
#include "shell/dienste.h"
#include "shell/lupenobjekte.h"
#include "shell/routing.h"
#include "tests/shell/shell_hilfe.h"

namespace ausgabe_test {

namespace {

constexpr int id(int nr) { return nr + 100; }
constexpr int idablage = id(5);

class ausgabebefehltest : public tmalertest {
protected:
    theadlessdialoge dialoge;
    theadlesseingabe eingabe;
    theadlessmetadateien meta;
    theadlessdrucker drucker;

    void SetUp() override {
        tmalertest::SetUp();
        zeichnungsausgabezuruecksetzen();
        dienste.setze(&dialoge).setze(&eingabe).setze(&meta).setze(&drucker);
        auto& z = geraetezustand;
        z.ansichtfenster = tfensterid{7};
        z.aktuellerdc = nullptr;
        z.clientbereich = {0, 0, 600, 800};
        abbildung.einheitenjepixel = abbildung.einheitenjepixelzoom = 12768.0 / 600;
        system->client = {0, 0, 800, 600};
    }
    tdialogantwort& antwort() { return dialoge.antworten.emplace_back(); }
};

// The rows of the output chooser, the magnifier, the excerpt and the
// magnifier's icon-bar buttons in both data menus.
TEST_F(ausgabebefehltest, ausgabezeilen) {
    const auto zeilen = [](int ausgabe, int lupe, int ausschnitt, int knoepfe) {
        return std::vector<std::pair<int, taktion>>{
            {ausgabe, taktion::ausgabe},       {lupe, taktion::lupe},
            {ausschnitt, taktion::ausschnitt}, {knoepfe, taktion::lupeklein},
            {knoepfe + 1, taktion::lupegross}, {knoepfe + 2, taktion::bereichkopie},
        };
    };
    const struct {
        tbefehlsstand stand;
        std::vector<std::pair<int, taktion>> zeilen;
    } faelle[] = {
        {tbefehlsstand::stroemung, zeilen(111, 502, 602, 9997)},
        {tbefehlsstand::waerme, zeilen(109, 402, 502, 9897)},
    };
    for (const auto& f : faelle) {
        const auto t = befehlstabelle(f.stand, 1, false);
        for (const auto& [n, aktion] : f.zeilen) {
            SCOPED_TRACE(n);
            const auto it = std::find_if(t.begin(), t.end(), [n](const auto& z) { return z.nummer == n; });
            ASSERT_NE(it, t.end());
            EXPECT_EQ(it->aktion, aktion);
        }
    }
}

// "&Drucken" -> "&Zwischenablage": the sheet as a clipboard picture, the
// screen the device again.
TEST_F(ausgabebefehltest, zwischenablageuebermenue) {
    ASSERT_TRUE(laden(beispiel("brunnen.kvr", {})));
    antwort().klick(idablage);
    befehlausfuehren(111);
    EXPECT_EQ(system->piepser, 0);
    ASSERT_EQ(meta.bilder.size(), 1u);
    const auto& b = meta.bilder[0];
    EXPECT_TRUE(b.inablage);
    EXPECT_EQ(b.xausdehnung, 16000);
    EXPECT_EQ(b.yausdehnung, 12000);
    EXPECT_GT(b.primitive.size(), 50u) << "the mesh is in the picture";
    EXPECT_EQ(plan.planausgabegeraet, geraetbildschirm);
    EXPECT_EQ(geraetezustand.ausgabegeraet, geraetbildschirm);
    ASSERT_EQ(boxen.gezeigt.size(), 1u);
    EXPECT_TRUE(boxen.gezeigt[0].starts_with("Hinweis|Es wird der aktuelle Bildschirminhalt in die|Zwischenablage"));
}

// Every point of a LINE or VERTEX in a DXF file: its 10 and 20 values,
// read as group code and value lines.
std::vector<std::pair<double, double>> dxfpunkte(const std::filesystem::path& datei) {
    std::ifstream f(datei);
    std::vector<std::pair<double, double>> punkte;
    std::string code, wert, art;
    double x = 0;
    const auto zahl = [](std::string t) {         // without blanks and the line's CR
        t.erase(t.find_last_not_of(" \r") + 1);
        return t.erase(0, t.find_first_not_of(' '));
    };
    while (std::getline(f, code) && std::getline(f, wert)) {
        code = zahl(code);
        if (code == "0") {
            art = zahl(wert);
        } else if (art == "LINE" || art == "VERTEX") {
            if (code == "10" || code == "11") {
                x = std::stod(wert);
            } else if (code == "20" || code == "21") {
                punkte.emplace_back(x, std::stod(wert));
            }
        }
    }
    return punkte;
}

// "&Drucken" -> "&DXF-Datei" in world coordinates: every node of the mesh
// (every 100 m by 62.5 m) is the end of a line within a micrometre, not
// moved by the rounding to device units.
TEST_F(ausgabebefehltest, dxfweltkoordinatentreffenknoten) {
    outdxf.zuruecksetzen();
    grafik.dxfziel = &outdxf;
    ASSERT_TRUE(laden(beispiel("brunnen.kvr", {})));
    ASSERT_EQ(ergebnisdaten.darstellungsmodus, tdarstellung::netz);
    tshellergebnisumgebung ergebnis;           // hands the plan's world window to the DXF writer
    dienste.setze(&ergebnis);
    zeichnen(tdarstellung::netz);              // the view painted
    const auto datei = ordner / "netz.dxf";
    antwort().klick(id(3));                    // "&DXF-Datei"
    antwort().klick(119);                      // the DXF settings: "&OK"
    standarddialoge.dateiantworten.push_back({true, datei.string() + std::string(1, '\0'), 1});
    befehlausfuehren(111);
    grafik.dxfziel = nullptr;
    EXPECT_EQ(system->piepser, 0);
    ASSERT_GE(dialoge.laeufe.size(), 2u);
    EXPECT_EQ(dialoge.laeufe[1].titel, "DXF-Export einstellen");
    ASSERT_NE(dialoge.laeufe[1].element(101), nullptr);
    EXPECT_EQ(dialoge.laeufe[1].element(101)->text, " &Koordinaten in Weltkoordinaten ausgeben");
    EXPECT_TRUE(dialoge.laeufe[1].element(101)->angekreuzt);
    const auto punkte = dxfpunkte(datei);
    ASSERT_GT(punkte.size(), 200u);
    double weitester = 0;
    for (int i = 0; i <= 10; ++i) {
        for (int j = 0; j <= 8; ++j) {
            double naechster = std::numeric_limits<double>::infinity();
            for (const auto& [x, y] : punkte) {
                naechster = std::min(naechster, std::hypot(x - 100.0 * i, y - 62.5 * j));
            }
            weitester = std::max(weitester, naechster);
        }
    }
    EXPECT_LT(weitester, 1e-6);
    outdxf.zuruecksetzen();
}

// The view centre (VPORT codes 12 and 22) and view height (40) of a DXF file.
std::array<double, 3> dxfansicht(const std::filesystem::path& datei) {
    std::ifstream f(datei);
    std::array<double, 3> a{0, 0, 0};
    std::string code, wert;
    bool vport = false;
    while (std::getline(f, code) && std::getline(f, wert)) {
        code.erase(code.find_last_not_of(" \r") + 1);
        code.erase(0, code.find_first_not_of(' '));
        wert.erase(wert.find_last_not_of(" \r") + 1);
        if (code == "0") {
            vport = wert == "VPORT";
        } else if (vport && (code == "12" || code == "22" || code == "40")) {
            a[code == "12" ? 0 : code == "22" ? 1 : 2] = std::stod(wert);
        }
    }
    return a;
}

// "&DXF-Datei" after the plan was shown, in world and in sheet coordinates:
// a CAD program opens on what was written. In world coordinates the view
// is centred on the plan; in sheet coordinates on the sheet, which it
// shows whole.
TEST_F(ausgabebefehltest, dxfansichtzeigtdasgeschriebene) {
    tshellergebnisumgebung ergebnis;  // hands the plan's world window to the DXF writer
    tdienste eigene;
    eigene.setze(&ergebnis);
    for (const bool welt : {true, false}) {
        SCOPED_TRACE(welt ? "world" : "sheet");
        outdxf.zuruecksetzen();
        grafik.dxfziel = &outdxf;
        ASSERT_TRUE(laden(beispiel("brunnen.kvr", {})));
        zeichnen(tdarstellung::netz);  // the view painted: the plan's world window handed over
        const auto datei = ordner / (welt ? "welt.dxf" : "blatt.dxf");
        antwort().klick(id(3));  // "&DXF-Datei"
        antwort().kreuz(101, welt).klick(119);
        standarddialoge.dateiantworten.push_back({true, datei.string() + std::string(1, '\0'), 1});
        befehlausfuehren(111);
        grafik.dxfziel = nullptr;
        const auto punkte = dxfpunkte(datei);
        ASSERT_GT(punkte.size(), 200u);
        double xmin = 1e300, xmax = -1e300, ymin = 1e300, ymax = -1e300;
        for (const auto& [x, y] : punkte) {
            xmin = std::min(xmin, x);
            xmax = std::max(xmax, x);
            ymin = std::min(ymin, y);
            ymax = std::max(ymax, y);
        }
        const auto [mx, my, hoehe] = dxfansicht(datei);
        EXPECT_GT(mx, xmin);
        EXPECT_LT(mx, xmax);
        EXPECT_GT(my, ymin);
        EXPECT_LT(my, ymax);
        if (!welt) {
            // Half the view's height and width about the centre hold every
            // point (the view window's client area is 800 wide, 600 high).
            EXPECT_GE(xmin, mx - hoehe * 800 / 600 / 2);
            EXPECT_LE(xmax, mx + hoehe * 800 / 600 / 2);
            EXPECT_GE(ymin, my - hoehe / 2);
            EXPECT_LE(ymax, my + hoehe / 2);
            // The sheet: 297 units high, as wide as its side ratio says.
            EXPECT_NEAR(mx, 297 * outdxf.blattbreitemm / outdxf.blatthoehemm / 2, 1e-6);
            EXPECT_NEAR(my, 297.0 / 2, 1e-6);
            EXPECT_LE(xmax, 297 * outdxf.blattbreitemm / outdxf.blatthoehemm + 1e-6);
            EXPECT_LE(ymax, 297 + 1e-6);
        }
        outdxf.zuruecksetzen();
    }
}

// "&Drucken" -> "&QOR-PLANIX-Datei": the stream goes to the file chosen in
// the save dialog (it went to the name remembered from the start), its
// header first.
TEST_F(ausgabebefehltest, qorplanixdateiunterdemgewaehltennamen) {
    ASSERT_TRUE(laden(beispiel("brunnen.kvr", {})));
    plan.planausgabename = (ordner / "vomstart.cad").string();
    const auto datei = ordner / "plan.cad";
    antwort().klick(id(4));                    // "&QOR-PLANIX-Datei"
    standarddialoge.dateiantworten.push_back({true, datei.string() + std::string(1, '\0'), 1});
    befehlausfuehren(111);
    EXPECT_EQ(system->piepser, 0);
    EXPECT_FALSE(std::filesystem::exists(ordner / "vomstart.cad"));
    std::ifstream f(datei, std::ios::binary);
    std::vector<char> b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    ASSERT_GT(b.size(), 1000u);
    const auto ganz = [&](std::size_t at) {
        std::int32_t v = 0;
        std::memcpy(&v, b.data() + at, 4);
        return v;
    };
    EXPECT_EQ(ganz(0), 30);
    EXPECT_EQ(ganz(4), 4);
    EXPECT_EQ(ganz(8), 2017);
    EXPECT_EQ(ganz(12), 1);
    EXPECT_EQ(b[16], 5);
    EXPECT_EQ(geraetezustand.ausgabegeraet, geraetbildschirm);
}

// A Ctrl drag zooms the view; the wheel with Ctrl zooms out a little.
TEST_F(ausgabebefehltest, lupeueberdiemaus) {
    ASSERT_TRUE(laden(beispiel("brunnen.kvr", {})));
    eingabe.gedrueckt = {ttaste::strg};
    system->neuzeichnungen.clear();
    mausnachricht(tmausart::linksab, 100, 100);
    mausnachricht(tmausart::bewegung, 200, 175);
    mausnachricht(tmausart::linksauf, 200, 175);
    EXPECT_DOUBLE_EQ(ansicht.bildzoom, 8);
    EXPECT_DOUBLE_EQ(abbildung.einheitenjepixelzoom, abbildung.einheitenjepixel / 8);
    EXPECT_FALSE(system->neuzeichnungen.empty());
    EXPECT_FALSE(system->rollbalken.empty());
    ansicht.bildzoom = 1;
    abbildung.einheitenjepixelzoom = abbildung.einheitenjepixel;
    EXPECT_TRUE(mausrad(-120, 400, 300, false));
    EXPECT_NEAR(ansicht.bildzoom, 0.95, 1e-12);
}

// 9999 arms the area copy; the drag fills the clipboard and the view is
// as before; a key ends a pending copy mode.
TEST_F(ausgabebefehltest, bereichkopierenueberbefehl) {
    ASSERT_TRUE(laden(beispiel("brunnen.kvr", {})));
    antwort().klick(id(14));                   // the info: OK
    befehlausfuehren(9999);
    auto& l = dynamic_cast<tlupenobjekt&>(*blattobjekte.lupe).lupe;
    ASSERT_TRUE(l.bininzwischenablage());
    const double vorher = abbildung.einheitenjepixelzoom, zoomvorher = ansicht.bildzoom;
    mausnachricht(tmausart::linksab, 100, 100);
    mausnachricht(tmausart::bewegung, 300, 250);
    mausnachricht(tmausart::linksauf, 300, 250);
    ASSERT_EQ(meta.bilder.size(), 1u);
    EXPECT_TRUE(meta.bilder[0].inablage);
    EXPECT_EQ(meta.bilder[0].yausdehnung, 150 * 30);
    EXPECT_FALSE(l.bininzwischenablage());
    EXPECT_EQ(abbildung.einheitenjepixelzoom, vorher);
    EXPECT_EQ(ansicht.bildzoom, zoomvorher);
    // Armed again, then any key disarms.
    antwort().klick(id(14));
    befehlausfuehren(9999);
    ASSERT_TRUE(l.bininzwischenablage());
    tastegedrueckt('A', false);
    EXPECT_FALSE(l.bininzwischenablage());
    // One step in, then a command: disarmed before it runs.
    befehlausfuehren(9998);
    ASSERT_TRUE(l.bininzwischenablage());
    befehlausfuehren(203);
    EXPECT_FALSE(l.bininzwischenablage());
}

// 9999 offers the printer: the marked area, drawn alone into a metafile,
// goes onto one page as high as the page allows, with its frame.
TEST_F(ausgabebefehltest, bereichaufdendrucker) {
    ASSERT_TRUE(laden(beispiel("brunnen.kvr", {})));
    programminfo.programmname = "KRUV";
    antwort().kreuz(id(12), true).klick(id(14));   // "D&rucker  ", OK
    befehlausfuehren(9999);
    auto& l = dynamic_cast<tlupenobjekt&>(*blattobjekte.lupe).lupe;
    ASSERT_TRUE(l.bininzwischenablage());
    EXPECT_EQ(dialoge.laeufe.back().element(id(12))->text, " D&rucker");
    drucker.einrichtungen.push_back({true, "", drucker.hoch, drucker.quer});
    antwort().klick(id(11));                   // "Ausschnitt drucken": OK
    const double vorher = abbildung.einheitenjepixelzoom;
    mausnachricht(tmausart::linksab, 100, 100);
    mausnachricht(tmausart::bewegung, 300, 250);
    mausnachricht(tmausart::linksauf, 300, 250);
    EXPECT_FALSE(l.bininzwischenablage());
    EXPECT_EQ(abbildung.einheitenjepixelzoom, vorher);
    ASSERT_EQ(meta.bilder.size(), 1u);
    EXPECT_GT(meta.bilder[0].primitive.size(), 20u) << "the mesh inside the area is in the picture";
    ASSERT_EQ(dialoge.laeufe.back().titel, "Ausschnitt drucken");
    ASSERT_EQ(drucker.jobs.size(), 1u);
    EXPECT_EQ(drucker.jobs[0].name, "KRUV_part");
    EXPECT_TRUE(drucker.jobs[0].beendet);
    ASSERT_EQ(drucker.jobs[0].seiten.size(), 1u);
    const auto& m = drucker.jobs[0].seiten[0].metadateien.at(0);
    EXPECT_NE(m.datei.find("~tm"), std::string::npos) << "a temporary file";
    EXPECT_FALSE(dateiexistiert(m.datei)) << "deleted after the print";
    // 200 x 150 pixels, enlarged to 800 x 600: on the test screen a frame of
    // 20000 x 14063 hundredths of a millimetre; as wide as the upright page.
    EXPECT_EQ(meta.bilder[0].rahmenbreite, 20000);
    EXPECT_EQ(m.rechts - m.links, 2000);
    EXPECT_EQ(m.unten - m.oben, 1406);
}

// Ctrl and Shift drag: the marked rectangle becomes the plan's world window.
TEST_F(ausgabebefehltest, ausschnittueberdiemaus) {
    ASSERT_TRUE(laden(beispiel("brunnen.kvr", {})));
    befehlausfuehren(203);                     // the outline
    const double breite = plan.xm2 - plan.xm1;
    eingabe.gedrueckt = {ttaste::strg, ttaste::shift};
    mausnachricht(tmausart::linksab, 200, 200);
    mausnachricht(tmausart::bewegung, 400, 350);
    mausnachricht(tmausart::linksauf, 400, 350);
    ASSERT_FALSE(boxen.gezeigt.empty());
    EXPECT_EQ(boxen.gezeigt.back(), "Bestätigen|Neue Zeichnungs-Koordinaten übernehmen ?||    ja    |   nein   |");
    EXPECT_LT(plan.xm2 - plan.xm1, breite);
    EXPECT_LT(plan.xm1, plan.xm2);
    EXPECT_LT(plan.ym1, plan.ym2);
}

}  // namespace

// "&Drucken" -> the drawing-component file: its header carries the font-slot
// block of the slots in use, as the drawings write it.
TEST_F(ausgabebefehltest, dltdateimitdemzeichensatzblock) {
    ASSERT_TRUE(laden(beispiel("brunnen.kvr", {})));
    tshellgrafikumgebung programm;             // as the shell installs it at start
    dienste.setze(&programm);
    zeichnen(tdarstellung::netz);              // the view painted: the slots set up
    auto& c = schriftzustand.zeichensaetze[3];
    c = std::make_unique<t_char_vec>();
    c->charname = "Verdana";
    c->artset = 1;
    c->charsetgeladen = true;
    schriftstandard(3);
    const auto datei = ordner / "plan.dlt";
    antwort().klick(id(7));                    // "Drawlet-CAD-Datei"
    standarddialoge.dateiantworten.push_back({true, datei.string() + std::string(1, '\0'), 1});
    tzeilenschreiber block;
    zeichensaetzeschreiben(block);
    std::vector<std::string> soll;
    for (std::size_t a = 0, e = block.text().find("\r\n"); e != std::string::npos;
         a = e + 2, e = block.text().find("\r\n", a)) {
        soll.push_back(block.text().substr(a, e - a));
    }
    befehlausfuehren(111);
    EXPECT_EQ(system->piepser, 0);
    ASSERT_GE(soll.size(), 5u);
    std::ifstream f(datei, std::ios::binary);
    std::vector<std::string> z;
    for (std::string zeile; std::getline(f, zeile);) {
        if (!zeile.empty() && zeile.back() == '\r') {
            zeile.pop_back();
        }
        z.push_back(zeile);
    }
    // The header up to its "6", the block's count of lines, the block.
    ASSERT_GT(z.size(), 26 + soll.size());
    EXPECT_EQ(z[24], "6");
    EXPECT_EQ(z[25], std::to_string(soll.size()));
    EXPECT_EQ(std::vector<std::string>(z.begin() + 26, z.begin() + 26 + static_cast<long>(soll.size())), soll);
    EXPECT_NE(std::find(soll.begin(), soll.end(), "Verdana"), soll.end());
}

}  // namespace ausgabe_test
