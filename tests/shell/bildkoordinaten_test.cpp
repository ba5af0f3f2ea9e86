/*
 * Tests the dialog that sets the world window of a plan by its lower left corner and its two
 * scales. A test queues answers first, one per dialog run, then calls edit, which consumes them
 * and shows the dialog again after a load, a save or a swap of old values, until OK or cancel ends
 * it. The runs recorded in the headless dialogs are then compared with the window coordinates,
 * with the old values kept in the tbildkord and with the files written. The last test goes the
 * same way through the menu commands, on the global plan.
 */
#include "shell/bildkoordinaten.h"

#include <fstream>
#include <iterator>

#include "base/textzeilen.h"
#include "base/zahltext.h"
#include "platform/headless/dateisystem.h"
#include "platform/headless/dialoge.h"
#include "shell/befehle.h"
#include "shell/laden.h"
#include "tests/shell/shell_hilfe.h"

namespace bildkoordinaten_test {

namespace {

// Answers and lookups use the dialog's control ids, which lie 100 above the item numbers: item 2
// is control 102.
constexpr int id(int nr) { return nr + 100; }
// Items of the dialog: labels and fields of the four numbers, then the buttons.
constexpr int feldx = id(2), feldy = id(4), feldmsx = id(6), feldmsy = id(8);
// The button for the old values exists in a run just when there are some to offer, so a lookup of
// this id may give null.
constexpr int speichern = id(9), laden_ = id(10), ok = id(11), abbruch = id(12), alte = id(13);

// Binary mode keeps the "\r\n" of the format as two characters, which the comparison by position
// in the saved text needs. A file that can't be opened gives an empty string.
std::string lesen(const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Replaces what the file held. The temporary stream is closed at the end of the statement, so the
// content is on disk before edit reads it.
void schreiben(const std::string& pfad, std::string_view inhalt) {
    std::ofstream(pfad, std::ios::binary).write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
}

// Both hooks write into one list, so a single comparison checks their order as well as the width
// and height they were given.
struct tschriftprotokoll : tschriftgroessenanpassung {
    std::vector<std::string> aufrufe;
    void getschriftgroessenanpassen(double b, double h) override {
        aufrufe.push_back("vorher " + zahltext(b, 1, 3) + " " + zahltext(h, 1, 3));
    }
    void schriftgroessenanpassen(double b, double h, bool frage) override {
        aufrufe.push_back("nachher " + zahltext(b, 1, 3) + " " + zahltext(h, 1, 3) + (frage ? " frage" : ""));
    }
};

// Each test gets a new fixture and a new tbildkord, so old values and file names don't carry over
// from one test to the next. Within a test they do, and later steps build on them.
class bildkoordinatentest : public tshelltest {
protected:
    theadlessdialoge dialoge;
    // A window 1000 m by 900 m on a page window 0.8 by 0.6 of a 297 mm sheet.
    double xm1 = 100, ym1 = 200, xm2 = 1100, ym2 = 1100;
    // The page window is given in fractions of the sheet height for both directions: (0.9 - 0.1) *
    // 297 = 237.6 mm wide and (0.7 - 0.1) * 297 = 178.2 mm high.
    static constexpr double xp1 = 0.1, yp1 = 0.1, xp2 = 0.9, yp2 = 0.7, hoehe = 297, abs = 50;
    std::unique_ptr<tbildkord> b;

    void SetUp() override {
        tshelltest::SetUp();
        dienste.setze(&dialoge);
        dialoge.messbar = false;
        b = std::make_unique<tbildkord>("QOR-KRUV", false, "");
    }
    // True after OK, with the four window members overwritten; false after cancel, with them
    // unchanged. Without an argument there is no font adjustment to call.
    bool edit(tschriftgroessenanpassung* z = nullptr) {
        return b->edit(xm1, ym1, xm2, ym2, xp1, yp1, xp2, yp2, hoehe, z, abs, false, "m");
    }
    void antwort(const tdialogantwort& a) { dialoge.antworten.push_back(a); }
    // The name is handed over with a closing NUL, which must be gone again in datname.
    void dateiantwort(bool gut, const std::string& name) {
        standarddialoge.dateiantworten.push_back({gut, name + std::string(1, '\0'), 1});
    }
    // The four fields of run k.
    std::array<std::string, 4> felder(std::size_t k) {
        // Run k must exist, or at() throws, and it must contain all four fields, as their pointers
        // are used unchecked.
        auto& l = dialoge.laeufe.at(k);
        return {l.element(feldx)->text, l.element(feldy)->text, l.element(feldmsx)->text, l.element(feldmsy)->text};
    }
    bool mitaltenwerten(std::size_t k) {
        auto* e = dialoge.laeufe.at(k).element(alte);
        return e && e->text == "A&lte Werte";
    }
    // Formats with the dialog's own 4 decimals, so that expected and shown numbers are compared
    // after the same rounding.
    static std::array<std::string, 4> texte(double x, double y, double msx, double msy) {
        return {zahltext(x, 10, 4), zahltext(y, 10, 4), zahltext(msx, 10, 4), zahltext(msy, 10, 4)};
    }
    std::array<double, 4> fenster() const { return {xm1, ym1, xm2, ym2}; }
};

// The numbers from the window and back: the corner raised by the offset,
// the scales from the extents, page window and sheet height.
TEST_F(bildkoordinatentest, massstabbeidewege) {
    tschriftprotokoll schrift;
    // This cancelled run records the numbers derived from the untouched window; the next one types
    // new numbers over them.
    antwort(tdialogantwort().klick(abbruch));
    ASSERT_FALSE(edit());
    antwort(tdialogantwort().text(feldx, "10").text(feldy, "70").text(feldmsx, "1000").text(feldmsy, "2000").klick(ok));
    ASSERT_TRUE(edit(&schrift));
    ASSERT_EQ(dialoge.laeufe.size(), 2u);
    auto& l = dialoge.laeufe[0];
    EXPECT_EQ(l.titel, "Bildkoordinaten");
    EXPECT_EQ(l.element(id(1))->text, "x (links) [m]:");
    EXPECT_EQ(l.element(id(3))->text, "y (unten) [m]:");
    EXPECT_EQ(l.element(id(5))->text, "Maßstab x-Richtung 1 :");
    EXPECT_EQ(l.element(id(7))->text, "Maßstab y-Richtung 1 :");
    // y shows 200 + 50 = 250. The x scale is 1000 m * 1000 / 237.6 mm, about 4208.7542, the y
    // scale 900 * 1000 / 178.2, about 5050.5051.
    EXPECT_EQ(felder(0), texte(100, 250, 1000 * 1000 / (0.8 * 297), 900 * 1000 / (0.6 * 297)));
    EXPECT_EQ(l.element(alte), nullptr);
    EXPECT_DOUBLE_EQ(xm1, 10);
    // The offset comes off again on the way back: 70 typed - 50 = 20.
    EXPECT_DOUBLE_EQ(ym1, 20);
    EXPECT_DOUBLE_EQ(xm2, 10 + 0.8 * 297 * 1000 / 1000);
    EXPECT_DOUBLE_EQ(ym2, 20 + 0.6 * 297 * 2000 / 1000);
    // The hooks get extents, not corners: first the old 1000 by 900, then 237.6 mm at 1:1000 and
    // 178.2 mm at 1:2000. The closing argument is false, so no " frage" follows.
    EXPECT_EQ(schrift.aufrufe, (std::vector<std::string>{"vorher 1000.000 900.000", "nachher 237.600 356.400"}));
    // The other label form and depth text.
    antwort(tdialogantwort().klick(abbruch));
    // The depth text goes into the y label alone; x stays in [m].
    EXPECT_FALSE(b->edit(xm1, ym1, xm2, ym2, xp1, yp1, xp2, yp2, hoehe, nullptr, 0, true, "mNN"));
    EXPECT_EQ(dialoge.laeufe[2].element(id(1))->text, "x (rechts) [m]:");
    EXPECT_EQ(dialoge.laeufe[2].element(id(3))->text, "y (unten) [mNN]:");
}

// Scales below 0.5, zero and negative ones included, are raised to 0.5, and a decimal comma is
// read like a point: "0,51" stays 0.51. At 0.5 the window is 237.6 * 0.5 / 1000 = 0.1188 m wide.
TEST_F(bildkoordinatentest, massstabnachuntenbegrenzt) {
    const struct {
        const char* text;
        double massstab;
    } faelle[] = {{"0", 0.5}, {"-3", 0.5}, {"0.5", 0.5}, {"0,51", 0.51}, {"0.49", 0.5}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        // Starts each case from 1:1000 again, since the OK of the case before has shrunk the
        // window.
        xm1 = 0, ym1 = 0, xm2 = 1000 * 0.8 * 297 / 1000, ym2 = 1000 * 0.6 * 297 / 1000;
        antwort(tdialogantwort().text(feldmsx, f.text).text(feldmsy, f.text).klick(ok));
        ASSERT_TRUE(edit());
        EXPECT_DOUBLE_EQ(xm2 - xm1, 0.8 * 297 * f.massstab / 1000);
        EXPECT_DOUBLE_EQ(ym2 - ym1, 0.6 * 297 * f.massstab / 1000);
    }
}

TEST_F(bildkoordinatentest, altewerte) {
    const auto erste = texte(100, 250, 1000 * 1000 / (0.8 * 297), 900 * 1000 / (0.6 * 297));
    // No old values yet; cancel leaves the window.
    antwort(tdialogantwort().text(feldx, "5").klick(abbruch));
    EXPECT_FALSE(edit());
    EXPECT_EQ(fenster(), (std::array<double, 4>{100, 200, 1100, 1100}));
    EXPECT_FALSE(mitaltenwerten(0));
    EXPECT_FALSE(b->xywerte.vorhanden);
    // A changing OK.
    antwort(tdialogantwort().text(feldx, "300").klick(ok));
    ASSERT_TRUE(edit());
    EXPECT_EQ(xm1, 300);
    // Now the old values are offered; pressed, they show; pressed again, the first.
    antwort(tdialogantwort().klick(alte));
    // Each press ends a run and opens the next with shown and old numbers exchanged. Run 2 shows
    // 300, run 3 the first numbers, run 4 those of run 2 again.
    antwort(tdialogantwort().klick(alte));
    antwort(tdialogantwort().klick(abbruch));
    EXPECT_FALSE(edit());
    ASSERT_EQ(dialoge.laeufe.size(), 5u);
    EXPECT_TRUE(mitaltenwerten(2));
    EXPECT_EQ(felder(3), erste);
    EXPECT_TRUE(mitaltenwerten(3));
    EXPECT_EQ(felder(4), felder(2));
    EXPECT_EQ(felder(4)[0], zahltext(300, 10, 4));
    EXPECT_EQ(xm1, 300);
    // Restored through OK.
    antwort(tdialogantwort().klick(alte));
    antwort(tdialogantwort().klick(ok));
    ASSERT_TRUE(edit());
    EXPECT_NEAR(xm1, 100, 1e-9);
    // The window is rebuilt from the rounded texts of the fields, so the corners that depend on
    // them are compared with a tolerance.
    EXPECT_NEAR(ym1, 200, 1e-4);
    EXPECT_NEAR(xm2, 1100, 1e-3);
    // OK without typing: the shown numbers become the old ones, so the
    // next dialog on this window offers none.
    antwort(tdialogantwort().klick(ok));
    ASSERT_TRUE(edit());
    antwort(tdialogantwort().klick(abbruch));
    EXPECT_FALSE(edit());
    EXPECT_FALSE(mitaltenwerten(dialoge.laeufe.size() - 1));
}

// Load, save and the refused files.
TEST_F(bildkoordinatentest, datei) {
    const std::string bxy = (ordner / "plan.bxy").string();
    // The identifier has a line of its own, then come four numbers separated by blanks: x, y, x
    // scale, y scale. Exponent and plain notation may be mixed.
    schreiben(bxy, "QOR-Koordinaten\r\n 1.00000000000000E+0003  2.00000000000000E+0003 500 2.5E3\r\n");
    const auto vorher = texte(100, 250, 1000 * 1000 / (0.8 * 297), 900 * 1000 / (0.6 * 297));
    // Loaded, then cancelled: the window stays, the old values are the
    // numbers shown before loading.
    dateiantwort(true, bxy);
    antwort(tdialogantwort().klick(laden_));
    antwort(tdialogantwort().klick(abbruch));
    EXPECT_FALSE(edit());
    EXPECT_EQ(felder(1), texte(1000, 2000, 500, 2500));
    EXPECT_EQ(fenster(), (std::array<double, 4>{100, 200, 1100, 1100}));
    EXPECT_TRUE(b->xywerte.vorhanden);
    // Loading fills the old values at once; the cancel that follows doesn't take them back.
    EXPECT_EQ(texte(b->xywerte.x1, b->xywerte.y1, b->xywerte.msx, b->xywerte.msy), vorher);
    EXPECT_EQ(b->datname, bxy);

    // Saved: the identifier and the four numbers shown.
    const std::string neu = (ordner / "neu.bxy").string();
    dateiantwort(true, neu);
    antwort(tdialogantwort().text(feldx, "7").klick(speichern));
    antwort(tdialogantwort().klick(abbruch));
    EXPECT_FALSE(edit());
    double x = 0, y = 0, msx = 0, msy = 0;
    ASSERT_TRUE(koordinatentextlesen(lesen(neu), x, y, msx, msy));
    // The file holds the numbers the run opened with, x = 100, not the 7 typed before the button
    // was pressed.
    EXPECT_EQ(texte(x, y, msx, msy), vorher);
    // 41 characters are the identifier (15), "\r\n" (2), the first number (23) and the blank after
    // it (1).
    EXPECT_EQ(lesen(neu).substr(0, 41), "QOR-Koordinaten\r\n" + standardrealtext(100) + " ");

    // Refused files: the message, and the dialog comes back unchanged.
    const std::string faelle[] = {
        "QOR-Koordinaten \r\n1 2 3 4\r\n",
        "Koordinaten\r\n1 2 3 4\r\n",
        "QOR-Koordinaten\r\n1 2 3\r\n",
        "QOR-Koordinaten\r\n1 2 3 4 5\r\n",
        "QOR-Koordinaten\r\n1 2 Nan 4\r\n",
        "QOR-Koordinaten\r\n1 2 drei 4\r\n",
        "QOR-Koordinaten\r\n",
    };
    // In order: a blank after the identifier, a wrong identifier, three numbers, five numbers,
    // "Nan", a word, and no numbers. One such deviation is enough to refuse the file.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f);
        schreiben(bxy, f);
        // A copy, because edit works on the member itself and a refused file must leave the old
        // values as they were.
        const auto alt = b->xywerte;
        boxen = {};
        dialoge.laeufe.clear();
        dateiantwort(true, bxy);
        antwort(tdialogantwort().klick(laden_));
        antwort(tdialogantwort().klick(abbruch));
        EXPECT_FALSE(edit());
        EXPECT_EQ(boxen.gezeigt, (std::vector<std::string>{"Fehler|Datei ungeeignet !||OK      |"}));
        ASSERT_EQ(dialoge.laeufe.size(), 2u);
        EXPECT_EQ(felder(1), felder(0));
        EXPECT_EQ(b->xywerte.x1, alt.x1);
        EXPECT_EQ(fenster(), (std::array<double, 4>{100, 200, 1100, 1100}));
    }
    // A cancelled file dialog goes back to the dialog.
    dialoge.laeufe.clear();
    dateiantwort(false, bxy);
    antwort(tdialogantwort().klick(laden_));
    antwort(tdialogantwort().klick(abbruch));
    EXPECT_FALSE(edit());
    EXPECT_EQ(dialoge.laeufe.size(), 2u);
}

// Lets a test choose the current folder, from which the default path and name are built.
struct tordnerdateisystem : theadlessdateisystem {
    std::string ordner;
    std::string aktuellerordner() override { return ordner; }
};

TEST_F(bildkoordinatentest, standardname) {
    // Declared before the services that keep its address, so it is destroyed after them.
    tordnerdateisystem fs;
    tdienste mitordner;
    mitordner.setze(&fs);
    // A folder of 700 characters must come through uncut.
    const std::string lang(700, 'o');
    const struct {
        std::string ordner;
        bool qor;
        const char* erweiterung;
        std::string pfad, name;
    } faelle[] = {
        {"C:\\daten\\", false, "", "C:\\daten\\*.bxy", "C:\\daten\\QOR-KRUV.bxy"},
        {"C:\\daten", false, "", "C:\\daten\\*.bxy", "C:\\daten\\QOR-KRUV.bxy"},
        {"C:\\daten", true, "", "C:\\daten\\*.qor_bxy", "C:\\daten\\QOR-KRUV.qor_bxy"},
        {"C:\\daten", true, "xyz", "C:\\daten\\*.xyz", "C:\\daten\\QOR-KRUV.xyz"},
        {"C:\\" + lang + "\\", false, "", "C:\\" + lang + "\\*.bxy", "C:\\" + lang + "\\QOR-KRUV.bxy"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        fs.ordner = f.ordner;
        // The folder is read on construction, so it has to be set before. A missing backslash is
        // added, and a given extension wins over the flag: true with "xyz" gives "*.xyz", true
        // with "" gives "*.qor_bxy".
        const tbildkord k("QOR-KRUV", f.qor, f.erweiterung);
        EXPECT_EQ(k.datpfad, f.pfad);
        EXPECT_EQ(k.datname, f.name);
        EXPECT_EQ(k.kennung, "QOR-Koordinaten");
        EXPECT_FALSE(k.xywerte.vorhanden);
    }
}

// Through the sheet menu of both kinds of results.
TEST_F(bildkoordinatentest, befehle) {
    // The commands use this shared object, not the fixture's b.
    fensterteile.bildkoordinaten = std::make_unique<tbildkord>("QOR-KRUV", false, "");
    geraetezustand.ansichtfenster = tfensterid{7};
    rbeispielvorgabe w;
    w.kennung = "WUZONEUWIN95_03";
    w.waerme = true;
    const std::pair<std::string, int> faelle[] = {{beispiel("s.kvr", {}), 603}, {beispiel("w.kvr", w), 503}};
    for (const auto& [datei, befehl] : faelle) {
        SCOPED_TRACE(befehl);
        ASSERT_TRUE(tshelltest::laden(datei));
        auto& p = plan;
        p.randlinks = 30;
        system->neuzeichnungen.clear();
        // Taken before the command, which works out xp1 anew from the changed left margin; the
        // extents expected below rest on these sizes.
        const double bx = p.xp2 - p.xp1, by = p.yp2 - p.yp1;
        antwort(tdialogantwort().text(feldx, "-40").text(feldy, "15").text(feldmsx, "500").text(feldmsy, "0").klick(ok));
        befehlausfuehren(befehl);
        EXPECT_EQ(system->piepser, 0);
        EXPECT_EQ(p.xp1, (30 + p.plotrandlinks) / p.blatthoehe);
        EXPECT_DOUBLE_EQ(p.xm1, -40);
        EXPECT_DOUBLE_EQ(p.ym1, 15);
        EXPECT_DOUBLE_EQ(p.xm2, -40 + bx * p.blatthoehe * 500 / 1000);
        // The 0 typed as y scale was raised to 0.5. ym1 above equals the typed 15, so no offset
        // applies here.
        EXPECT_DOUBLE_EQ(p.ym2, 15 + by * p.blatthoehe * 0.5 / 1000);
        EXPECT_EQ(system->neuzeichnungen.size(), 1u);
        // The diagrams and the 3D view have their own dialogs: the
        // hydrograph diagram's (cancelled here).
        ergebnisdaten.darstellungsmodus = tdarstellung::ganglinien;
        // Runs add up over both files, so the new one is found by comparing with the count before.
        const auto n = dialoge.laeufe.size();
        befehlausfuehren(befehl);
        EXPECT_EQ(system->piepser, 0);
        ASSERT_EQ(dialoge.laeufe.size(), n + 1);
        EXPECT_EQ(dialoge.laeufe.back().titel, "Bildkoordinaten");
    }
}

}  // namespace

}  // namespace bildkoordinaten_test
