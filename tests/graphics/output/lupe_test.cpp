#include "graphics/output/lupe.h"

#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>

#include "base/abbildung.h"
#include "base/dateien.h"
#include "base/dialogs/uebersetzer.h"
#include "base/programm.h"
#include "base/umgebung.h"
#include "platform/headless/dialoge.h"
#include "platform/headless/drucker.h"
#include "platform/headless/eingabe.h"
#include "platform/headless/metadatei.h"
#include "platform/headless/standarddialoge.h"
#include "platform/headless/system.h"
#include "tests/fehlerdateisystem.h"
#include "tests/graphics/blatt.h"

namespace lupe_test {

namespace {

// Control id of a dialog item, so item 10 has id 110. The item numbers shift when a dialog leaves
// items out: OK of "Lupe" is 12 with the wheel box and 10 without it.
constexpr int id(int nr) { return nr + 100; }

// The message boxes shown, one string each in the form title|lines|buttons, with the name marks
// taken out by ohnenamenmarken so that plain text can be compared.
std::vector<std::string> boxen;
// Button numbers for the coming message boxes, used up from the front. With the queue empty a box
// is answered with 1, its first button, so a test queues something just for another choice.
std::deque<int> boxantworten;
struct tboxsammler : tbasisumgebung {
    int meldungsbox(std::string_view titel, std::string_view zeilen, std::string_view knoepfe, int) override {
        boxen.push_back(ohnenamenmarken(std::string(titel) + "|" + std::string(zeilen) + "|" + std::string(knoepfe)));
        if (boxantworten.empty()) {
            return 1;
        }
        const int a = boxantworten.front();
        boxantworten.pop_front();
        return a;
    }
    // Forwarded so that boxes shown through either call land in the same list and draw from the
    // same queue of answers.
    int uebersetztemeldungsbox(std::string_view titel, std::string_view zeilen, std::string_view knoepfe,
                               int vorgabe) override {
        return meldungsbox(titel, zeilen, knoepfe, vorgabe);
    }
};

// Records the commands, scroll steps and status texts that the magnifier sends to the window. The
// status text read back is the fixed word "alt", which lets a test see that the magnifier puts
// back what it read before showing its own text.
struct rlupenumgebung : tgrafikaufnahme {
    std::vector<int> befehle;
    std::vector<std::pair<bool, int>> rollungen;
    std::vector<std::string> status;
    void befehl(int n) override { befehle.push_back(n); }
    void statustext(int, std::string_view text) override { status.emplace_back(text); }
    std::string statustextlesen(int) override { return "alt"; }
    void rollen(bool horizontal, int code) override { rollungen.emplace_back(horizontal, code); }
};

// The view state seen by each picture of an area copy.
struct rbildzustand {
    // The view scale while the picture is drawn. The copy restores the global value before it
    // returns, so it has to be caught here.
    double einheitenjepixelzoom;
    rpaar rollversatz;
    int metahoehe;
    double metabreitenfaktor;
};
std::vector<rbildzustand> bildzustaende;
// The picture callback handed to the area copy. It notes the view state before it draws anything,
// then draws one diagonal; a callback that was not reached leaves bildzustaende empty, which is
// how the failure case is recognised.
bool bildmalen(const std::string&, bool) {
    const auto& z = geraetezustand;
    bildzustaende.push_back({abbildung.einheitenjepixelzoom, z.rollversatz, z.metahoehe, z.metabreitenfaktor});
    grinit("", z.ausgabegeraet, true, 297, 1);
    pspace(0, 1, 0, 1);
    map(0, 1, 0, 1);
    positn(0, 0);
    join(1, 1);
    return true;
}

class lupentest : public tblatttest {
protected:
    theadlessdialoge dialoge;
    theadlesseingabe eingabe;
    theadlessmetadateien meta;
    theadlessstandarddialoge standard;
    theadlesssystem system;
    theadlessdrucker drucker;
    tboxsammler boxsammler;
    rlupenumgebung umgebung;
    tlupe lupe;
    double zoom = 1;

    void SetUp() override {
        tblatttest::SetUp();
        dienste.setze(&dialoge).setze(&eingabe).setze(&meta).setze(&standard).setze(&system).setze(&boxsammler)
            .setze(&drucker);
        // The cast passes the object as a tgrafikumgebung, the interface through which the
        // commands, scroll steps and status texts arrive.
        dienste.setze(static_cast<tgrafikumgebung*>(&umgebung));
        // These lists are globals and outlive a test, so leftovers of the previous one have to go
        // before the next counts its boxes or pictures.
        boxen.clear();
        boxantworten.clear();
        bildzustaende.clear();
        auto& z = geraetezustand;
        z.ansichtfenster = tfensterid{7};
        z.aktuellerdc = nullptr;
        // The height stands before the width here, while system.client below has the width first.
        // Both must describe the same 800 x 600 view.
        z.clientbereich = {0, 0, 600, 800};    // 800 wide, 600 high
        // Equal values mean zoom 1: 12768 / 600 = 21.28 units per pixel. A zoom of 2 halves
        // einheitenjepixelzoom to 10.64, and ansichtzoom gets the 2 back as the quotient.
        abbildung.einheitenjepixel = abbildung.einheitenjepixelzoom = 12768.0 / 600;
        system.client = {0, 0, 800, 600};
        zoom = 1;
    }
    // The zoom factor of the view now.
    double ansichtzoom() const { return abbildung.einheitenjepixel / abbildung.einheitenjepixelzoom; }
    // Presses and moves but does not release, so the caller picks the release handler under test.
    // The ASSERT leaves just this helper when it fails; the calling test goes on.
    void ziehen(int x1, int y1, int x2, int y2) {
        ASSERT_TRUE(lupe.wmlbuttondown(x1, y1));
        EXPECT_TRUE(lupe.wmmousemove(x2, y2));
    }
};

// The zoom is the view's width over the marked width: 800 / 100 = 8. The offsets are scaled along
// with it: 100 x 8 = 800 across, and (600 - 200) x 8 = 3200 upwards, counted from the lower edge
// of the view. In the click row 800 / 2 = 400 is far over the limit and becomes 16. In the last
// row (600 - 1200) x 0.5 would be negative, and 0 is expected.
TEST_F(lupentest, rechteckzoom) {
    struct rfall {
        int x1, y1, x2, y2;
        double zoom;
        int versatzx, versatzy;
    };
    const rfall faelle[] = {
        {100, 100, 200, 200, 8, 800, 3200},            // the width decides
        {100, 100, 500, 200, 800.0 / 133, 602, 2406},   // cut to the view's aspect: 133 pixels
        {300, 300, 300, 300, 16, 4800, 4800},           // a click: 2 pixels, clamped with a beep
        {0, 0, 1600, 1200, 0.5, 0, 0},
    };
    eingabe.gedrueckt = {ttaste::strg};
    for (const rfall& f : faelle) {
        SCOPED_TRACE(::testing::Message() << f.x2 - f.x1 << " x " << f.y2 - f.y1);
        auto& z = geraetezustand;
        // Back to zoom 1 without offsets. The release works from the current view, so the 8 of the
        // first row would otherwise carry over into the second.
        abbildung.einheitenjepixelzoom = abbildung.einheitenjepixel;
        z.ansichtversatz = z.rollversatz = {};
        zoom = 1;
        system.piepser = 0;
        // Without the rubber band's aspect the dragged corner counts as it is.
        ASSERT_TRUE(lupe.wmlbuttondown(f.x1, f.y1));
        // Set between press and move, so that the corner stays at x = 500 in the second row. The
        // cut to 133 pixels then has to come from the release and not from the rubber band.
        lupe.proportional = false;
        EXPECT_TRUE(lupe.wmmousemove(f.x2, f.y2));
        EXPECT_TRUE(lupe.wmlbuttonup(f.x2, f.y2, zoom));
        EXPECT_NEAR(zoom, f.zoom, 1e-12);
        EXPECT_NEAR(ansichtzoom(), f.zoom, 1e-12);
        EXPECT_EQ(system.piepser, f.zoom == 16 ? 1 : 0);
        EXPECT_EQ(z.rollversatz, (rpaar{f.versatzx, f.versatzy}));
        EXPECT_EQ(z.ansichtversatz, z.rollversatz);
        EXPECT_FALSE(lupe.limausunten);
    }
    // Without Ctrl, or with Shift too, the press is not the magnifier's.
    eingabe.gedrueckt = {};
    EXPECT_FALSE(lupe.wmlbuttondown(1, 1));
    eingabe.gedrueckt = {ttaste::strg, ttaste::shift};
    EXPECT_FALSE(lupe.wmlbuttondown(1, 1));
    // The rubber band was drawn in XOR on the view.
    EXPECT_FALSE(system.fensterbild.liste.empty());
}

// Here the aspect is left on, so the band itself pulls the corner in while the mouse moves: 100
// pixels high x 800 / 600 gives 133, and 100 + 133 = 233. The height follows the mouse and the
// width gives way.
TEST_F(lupentest, gummibandhaeltseitenverhaeltnis) {
    eingabe.gedrueckt = {ttaste::strg};
    ziehen(100, 100, 500, 200);
    EXPECT_EQ(lupe.xmaus2, 233);               // 100 high: 133 wide at 4:3
    EXPECT_EQ(lupe.ymaus2, 200);
}

// The step is armed by initautolupe and done by the next click, which needs no Ctrl. A step
// doubles or halves the zoom. One that overshoots is clamped with a beep, 10 x 2 = 20 to 16, but a
// view already at the limit (16 or 0.4) beeps at once and is not armed.
TEST_F(lupentest, einschrittzoom) {
    struct rfall {
        double vorher;
        bool gross;
        bool bewaffnet;
        double nachher;
        int piepser;
    };
    const rfall faelle[] = {
        {1, true, true, 2, 0},
        {1, false, true, 0.5, 0},
        {10, true, true, 16, 1},                     // 20 clamped
        {16, true, false, 16, 1},                    // only the beep
        {0.4, false, false, 0.4, 1},
    };
    for (const rfall& f : faelle) {
        SCOPED_TRACE(::testing::Message() << f.vorher << (f.gross ? " +" : " -"));
        auto& z = geraetezustand;
        zoom = f.vorher;
        // The zoom variable and the scale of the view have to agree before the call: for 10 the
        // scale becomes 21.28 / 10 = 2.128 units per pixel.
        abbildung.einheitenjepixelzoom = abbildung.einheitenjepixel / f.vorher;
        z.ansichtversatz = z.rollversatz = {};
        system.piepser = 0;
        lupe.initautolupe(zoom, f.gross);
        // Despite its name, the query also reports an armed zoom step, not just an area copy.
        EXPECT_EQ(lupe.bininzwischenablage(), f.bewaffnet);
        if (f.bewaffnet) {
            EXPECT_TRUE(lupe.wmlbuttondown(400, 300));
            EXPECT_TRUE(lupe.wmlbuttonup(400, 300, zoom));
            // Disarmed: the next drag is no area copy.
            EXPECT_FALSE(lupe.bininzwischenablage());
            // With no key held, this press was accepted a moment ago because the step was armed.
            // Its refusal now shows that one click uses the step up.
            EXPECT_FALSE(lupe.wmlbuttondown(400, 300));
        }
        EXPECT_NEAR(zoom, f.nachher, 1e-12);
        EXPECT_EQ(system.piepser, f.piepser);
    }
}

// A wheel notch multiplies or divides the zoom by 0.95. Unlike the single step, a notch that would
// pass a limit is dropped and not clamped: 0.4005 x 0.95 = 0.380 is under 0.4, and 15.995 / 0.95 =
// 16.84 is over 16. The zoom then stays as it was and nothing is redrawn.
TEST_F(lupentest, mausrad) {
    struct rfall {
        double vorher;
        int rad;
        double nachher;
        bool neugezeichnet;
    };
    const rfall faelle[] = {
        {1, -120, 0.95, true},
        {1, 120, 1 / 0.95, true},
        {0.4005, -120, 0.4005, false},               // at the limit: ignored
        {15.995, 120, 15.995, false},
    };
    for (const rfall& f : faelle) {
        SCOPED_TRACE(::testing::Message() << f.vorher << " " << f.rad);
        auto& z = abbildung;
        zoom = f.vorher;
        z.einheitenjepixelzoom = z.einheitenjepixel / f.vorher;
        system.neuzeichnungen.clear();
        lupe.domausrad(zoom, 400, 300, f.rad, true, false);
        EXPECT_NEAR(zoom, f.nachher, 1e-12);
        EXPECT_EQ(!system.neuzeichnungen.empty(), f.neugezeichnet);
    }
    // With the first flag false the wheel scrolls, and the second flag makes it sideways. The sign
    // is read the other way round there: +120 upright and -120 sideways both give rollzeileauf.
    lupe.domausrad(zoom, 0, 0, 120, false, false);
    lupe.domausrad(zoom, 0, 0, -120, false, true);
    EXPECT_EQ(umgebung.rollungen, (std::vector<std::pair<bool, int>>{{false, rollzeileauf}, {true, rollzeileauf}}));
}

// The area copy: the picture sees the area enlarged to the view's height;
// afterwards zoom and offsets are as before, whatever became of it.
TEST_F(lupentest, bereichkopieren) {
    auto& z = abbildung;
    z.einheitenjepixelzoom = z.einheitenjepixel / 2;
    geraetezustand.rollversatz = geraetezustand.ansichtversatz = {50, 60};
    zoom = 2;
    // No dialog answer is queued in this test. With this value the copy is armed straight away,
    // while infoabbruchbewaffnetnicht leaves the field alone and gets the "Info" dialog first.
    lupe.infozwischenablageanzeigen = 6;
    struct rfall {
        const char* name;
        bool scheitert;
    };
    for (const rfall& f : {rfall{"ablage", false}, rfall{"ablage scheitert", true}}) {
        SCOPED_TRACE(f.name);
        meta.erzeugenscheitert = f.scheitert;
        meta.bilder.clear();
        bildzustaende.clear();
        ASSERT_TRUE(lupe.infozwischenablage());
        EXPECT_EQ(lupe.mystatusbartext, "Ausschnitt definieren");
        ziehen(100, 100, 500, 250);
        EXPECT_TRUE(lupe.wmlbuttonupfuerzwischenablage2(500, 250, bildmalen, "p", zoom, 297, 420));
        EXPECT_FALSE(lupe.bininzwischenablage());
        // These checks stand before the branch on failure because they hold on both paths: the
        // copy changes the zoom and offsets for the drawing and has to undo that even when no
        // metafile could be made.
        EXPECT_EQ(zoom, 2);
        EXPECT_EQ(z.einheitenjepixelzoom, z.einheitenjepixel / 2);
        EXPECT_EQ(geraetezustand.rollversatz, (rpaar{50, 60}));
        EXPECT_EQ(geraetezustand.ansichtversatz, (rpaar{50, 60}));
        if (f.scheitert) {
            // The metafile is made before the picture is drawn, so a failure there means the
            // callback is not reached.
            EXPECT_TRUE(bildzustaende.empty());
            continue;
        }
        ASSERT_EQ(bildzustaende.size(), 1u);
        const auto& b = bildzustaende[0];
        EXPECT_NEAR(z.einheitenjepixel / b.einheitenjepixelzoom, 2 * 600.0 / 150, 1e-12);   // 150 high
        EXPECT_EQ(b.metahoehe, 150);
        // The area's share of the view's width over its share of the height: 0.5 / 0.25 = 2. An
        // area with the view's own aspect would give 1.
        EXPECT_NEAR(b.metabreitenfaktor, (400.0 / 800) / (150.0 / 600), 1e-12);
        ASSERT_EQ(meta.bilder.size(), 1u);
        EXPECT_TRUE(meta.bilder[0].inablage);
        EXPECT_EQ(meta.bilder[0].yausdehnung, 4500);
        EXPECT_EQ(meta.bilder[0].xausdehnung, 12000);     // 4500 x 1600 / 600
        EXPECT_EQ(meta.bilder[0].fensterbreite, 1600);
    }
    // Released in the column where it started: nothing.
    meta.bilder.clear();
    // The empty drag still counts as handled: the release returns true, disarms the copy and puts
    // the status text back, so the next press is an ordinary one again.
    ASSERT_TRUE(lupe.infozwischenablage());
    ziehen(100, 100, 100, 250);
    EXPECT_TRUE(lupe.wmlbuttonupfuerzwischenablage(100, 250, bildmalen, "p", zoom));
    EXPECT_TRUE(meta.bilder.empty());
    EXPECT_FALSE(lupe.bininzwischenablage());
    EXPECT_EQ(umgebung.status.back(), "alt") << "the old status text is back";
}

// The help dialog "Lupe" arms the step the user ticked and keeps the wheel
// mode; its two choices are one group.
TEST_F(lupentest, infowaehltschritt) {
    // The mode goes in and out through this variable. The ticked wheel box turns it from 6 into 5,
    // and the cancelled run that follows sends no command.
    std::int32_t modus = 6;
    dialoge.antworten.push_back(tdialogantwort().kreuz(id(9), true).kreuz(id(10), true).klick(id(12)));
    lupe.info(true, modus);
    ASSERT_EQ(dialoge.laeufe.size(), 1u);
    EXPECT_EQ(dialoge.laeufe[0].titel, "Lupe");
    EXPECT_FALSE(dialoge.laeufe[0].element(id(8))->angekreuzt) << "ticking ver&kleinern clears ver&größern";
    EXPECT_EQ(umgebung.befehle, (std::vector<int>{9997}));
    EXPECT_EQ(modus, 5);
    dialoge.antworten.push_back(tdialogantwort().klick(id(13)));       // "&Abbruch   "
    lupe.info(true, modus);
    EXPECT_EQ(umgebung.befehle.size(), 1u);
    // Nothing is ticked here, so the step is the dialog's default, enlarging, and gives 9998 where
    // the ticked shrinking gave 9997.
    dialoge.antworten.push_back(tdialogantwort().klick(id(10)));       // without the wheel box: OK
    lupe.info(false, modus);
    EXPECT_EQ(umgebung.befehle, (std::vector<int>{9997, 9998}));
}

// Cancelling the info has to leave the magnifier unarmed; otherwise the next press without Ctrl
// would start an area copy the user had refused.
TEST_F(lupentest, infoabbruchbewaffnetnicht) {
    dialoge.antworten.push_back(tdialogantwort().klick(id(11)));
    EXPECT_FALSE(lupe.infozwischenablage());
    EXPECT_FALSE(lupe.bininzwischenablage());
    EXPECT_EQ(dialoge.laeufe.at(0).titel, "Info");
}

// The first word of a file; the file is closed again at once.
std::string ersteswort(const std::filesystem::path& datei) {
    // A file that cannot be opened gives an empty word, so comparing with "alt" or "x" also proves
    // that the file is there.
    std::ifstream f(datei);
    std::string w;
    f >> w;
    return w;
}

// The area into numbered files: the first free number, renamed onto a file
// of the user's choice (in one step: a file held by another program keeps
// its bytes and the picture its name), and no file is overwritten when all
// numbers are taken.
TEST_F(lupentest, bereichindatei) {
    const auto ordner = std::filesystem::temp_directory_path() / "lupe_bereichindatei";
    // Removed before use as well as at the end: the first free number depends on what lies in the
    // folder, and a run that broke off would leave numbered files behind.
    std::filesystem::remove_all(ordner);
    std::filesystem::create_directories(ordner);
    tgehaltenedatei fs;
    dienste.setze(&fs);
    // Takes number 0, so the picture has to become Image1.emf. The folder comes from myplname, set
    // in the next line; its file name plays no part.
    std::ofstream(ordner / "Image0.emf") << "x";
    lupe.myplname = (ordner / "Metafile.emf").string();
    lupe.alsdatei = 5;
    lupe.infozwischenablageanzeigen = 6;
    const std::string bild1 = (ordner / "Image1.emf").string();
    // The info dialog is shown because of the file switch: OK is item 10.
    dialoge.antworten.push_back(tdialogantwort().klick(id(10)));
    dialoge.antworten.push_back(tdialogantwort().klick(id(4)));       // "erzeugt !": OK
    ASSERT_TRUE(lupe.infozwischenablage());
    ziehen(100, 100, 500, 250);
    EXPECT_TRUE(lupe.wmlbuttonupfuerzwischenablage(500, 250, bildmalen, "p", zoom));
    ASSERT_EQ(meta.bilder.size(), 1u);
    EXPECT_EQ(meta.bilder[0].fensterbreite, 1600);
    const auto rahmen = meta.rahmenlesen(bild1);
    ASSERT_TRUE(rahmen.has_value());
    EXPECT_EQ(rahmen->breite, meta.bilder[0].rahmenbreite);
    EXPECT_EQ(lupe.myplname, bild1);
    EXPECT_TRUE(boxen.empty());

    // Renamed onto a held file: it keeps its bytes, the picture its name.
    // Then onto the same file let go: the picture takes its place.
    const auto ziel = ordner / "ziel.emf";
    std::ofstream(ziel) << "alt";
    for (const bool gehalten : {true, false}) {
        SCOPED_TRACE(gehalten);
        // The path that behaves as held by another program. The empty string in the second round
        // lets go of it.
        fs.gehalten = gehalten ? ziel.string() : std::string();
        // Asked before the copy, since afterwards the number is taken. It is Image2 in the held
        // round and Image3 in the next, because the refused rename leaves Image2 in place.
        const std::string gemacht = freierdateiname(dateiordner(lupe.myplname));
        boxen.clear();
        meta.bilder.clear();
        dialoge.antworten.push_back(tdialogantwort().klick(id(10)));      // the info: OK
        dialoge.antworten.push_back(tdialogantwort().klick(id(5)));       // "&umbenennen"
        // The file dialog's answer ends in a zero character. It must be cut off before the name is
        // used, or the comparison of myplname with ziel.string() below would fail.
        standard.dateiantworten.push_back({true, ziel.string() + std::string(1, '\0'), 1});
        ASSERT_TRUE(lupe.infozwischenablage());
        ziehen(100, 100, 500, 250);
        EXPECT_TRUE(lupe.wmlbuttonupfuerzwischenablage(500, 250, bildmalen, "p", zoom));
        ASSERT_EQ(meta.bilder.size(), 1u);
        if (gehalten) {
            EXPECT_EQ(boxen, (std::vector<std::string>{"Info|Umbenennen nicht gelungen!|" + ziel.string() +
                                                       "|Datei wird von einem anderen Programm benutzt !||OK      |"}));
            EXPECT_EQ(ersteswort(ziel), "alt");
            EXPECT_TRUE(meta.rahmenlesen(gemacht).has_value());
            EXPECT_EQ(lupe.myplname, gemacht);
        } else {
            EXPECT_TRUE(boxen.empty());
            EXPECT_TRUE(meta.rahmenlesen(ziel.string()).has_value());
            EXPECT_FALSE(std::filesystem::exists(gemacht)) << "renamed, not copied";
            EXPECT_EQ(lupe.myplname, ziel.string());
        }
    }

    // All 1000 numbers taken: none is overwritten; the user is told and
    // names the file, or cancels and nothing is written.
    for (int i = 0; i < 1000; ++i) {
        std::ofstream(ordner / ("Image" + std::to_string(i) + ".emf")) << "x";
    }
    // An empty name is the signal for "no number free"; the release has to test for it before it
    // writes.
    EXPECT_EQ(freierdateiname(ordner.string() + "/"), "");
    for (const bool benannt : {false, true}) {
        SCOPED_TRACE(benannt);
        meta.bilder.clear();
        boxen.clear();
        // The list of save dialogs already holds those of the rename rounds, so the check compares
        // with the count from before the copy.
        const std::size_t dialogevorher = standard.dateidialoge.size();
        dialoge.antworten.push_back(tdialogantwort().klick(id(10)));  // the info: OK
        if (benannt) {
            standard.dateiantworten.push_back({true, (ordner / "eigen.emf").string() + std::string(1, '\0'), 1});
            dialoge.antworten.push_back(tdialogantwort().klick(id(4)));   // "erzeugt !": OK
        } else {
            // The cancelled save dialog. No "erzeugt !" answer is queued for this round because no
            // file is made and that dialog does not come.
            standard.dateiantworten.push_back({false, "", 1});
        }
        ASSERT_TRUE(lupe.infozwischenablage());
        ziehen(100, 100, 500, 250);
        EXPECT_TRUE(lupe.wmlbuttonupfuerzwischenablage(500, 250, bildmalen, "p", zoom));
        ASSERT_EQ(boxen.size(), 1u);
        EXPECT_EQ(boxen[0].rfind("Info|Kein freier Dateiname", 0), 0u) << boxen[0];
        EXPECT_EQ(standard.dateidialoge.size(), dialogevorher + 1) << "the save dialog is offered";
        if (benannt) {
            ASSERT_EQ(meta.bilder.size(), 1u);
            EXPECT_TRUE(meta.rahmenlesen((ordner / "eigen.emf").string()).has_value());
        } else {
            EXPECT_TRUE(meta.bilder.empty());
        }
        EXPECT_EQ(ersteswort(ordner / "Image0.emf"), "x") << "Image0.emf is not overwritten";
    }
    std::filesystem::remove_all(ordner);
}

TEST_F(lupentest, ausschnittweltkoordinaten) {
    tausschn a;
    auto& z = geraetezustand;
    // Sheet 297 high on 600 pixels at zoom 1: 600 / 297 pixels per mm.
    const double xp1 = 0.1, yp1 = 0.1, xp2 = 0.9, yp2 = 0.9;
    const double px = 600.0;                  // pixels per picture unit
    const auto spalte = [&](double v) { return static_cast<int>(std::lround(v * px)); };
    eingabe.gedrueckt = {ttaste::strg};
    EXPECT_FALSE(a.wmlbuttondownausschn(1, 1, 1.0)) << "Ctrl alone is the magnifier's";
    eingabe.gedrueckt = {ttaste::strg, ttaste::shift};
    struct rfall {
        bool rechts;
        double xm1, xm2;
    };
    // From right to left the picture's left edge is xm2.
    for (const rfall& f : {rfall{false, 1000, 1800}, rfall{true, 1000, 1800}}) {
        SCOPED_TRACE(f.rechts);
        // Declared inside the loop because the release writes the new limits into them; the second
        // round must start from the old ones.
        double xm1 = f.xm1, ym1 = 500, xm2 = f.xm2, ym2 = 1300;
        // The drag from picture 0.3/0.3 to 0.5/0.7 (rows count from the top).
        ASSERT_TRUE(a.wmlbuttondownausschn(spalte(0.3), 600 - spalte(0.3), 1.0));
        // The drag is 120 pixels wide and 240 high. With the aspect kept, the corner would be
        // moved and the expected coordinates would not come out.
        a.proportional = false;
        a.wmmousemove(spalte(0.5), 600 - spalte(0.7));
        // The release point 0, 0 is passed on purpose where it would be wrong: the corner counts
        // from the last mouse move, not from here.
        EXPECT_TRUE(a.wmlbuttonupextra(0, 0, xm1, ym1, xm2, ym2, xp1, yp1, xp2, yp2, f.rechts));
        EXPECT_NEAR(xm1, f.rechts ? 1400 : 1200, 1e-9);
        EXPECT_NEAR(xm2, f.rechts ? 1600 : 1400, 1e-9);
        EXPECT_NEAR(ym1, 700, 1e-9);
        EXPECT_NEAR(ym2, 1100, 1e-9);
    }
    ASSERT_EQ(boxen.size(), 2u);
    EXPECT_EQ(boxen[0], "Bestätigen|Neue Zeichnungs-Koordinaten übernehmen ?||    ja    |   nein   |");
    // "nein" changes nothing; a drag without height changes nothing either.
    double xm1 = 0, ym1 = 0, xm2 = 10, ym2 = 10;
    // The second button, "nein". The release then returns false, while the drag without height
    // further down returns true although it changes nothing either.
    boxantworten = {2};
    ASSERT_TRUE(a.wmlbuttondownausschn(100, 100, 1.0));
    a.proportional = false;
    a.wmmousemove(200, 200);
    EXPECT_FALSE(a.wmlbuttonupextra(0, 0, xm1, ym1, xm2, ym2, xp1, yp1, xp2, yp2, false));
    ASSERT_TRUE(a.wmlbuttondownausschn(100, 100, 1.0));
    a.proportional = false;
    a.wmmousemove(200, 100);
    EXPECT_TRUE(a.wmlbuttonupextra(0, 0, xm1, ym1, xm2, ym2, xp1, yp1, xp2, yp2, false));
    EXPECT_EQ(xm1, 0);
    EXPECT_EQ(xm2, 10);
    EXPECT_EQ(ym2, 10);
    (void)z;
}


// The area to the printer: marked 400 x 150 pixels at zoom 1, 198 x 74.25 mm
// of the sheet; its picture is 1600 x 600 pixels, a frame of 40000 x 14063
// hundredths of a millimetre on the test screen. Pages of 2000 x 2870
// printer pixels (200 x 287 mm, 254 pixels per inch) upright, turned
// across. Dialog "Ausschnitt drucken": 5 "&Voll einpassen", 6 "mit
// &Zoomfaktor", 7 "&Maßstäblich", 8 the zoom field, 9 centring, 10 frame,
// 11 OK.
// The temporary files asked for.
struct ttempmerker : theadlessdateisystem {
    std::vector<std::string> temp;
    // Lets the base class choose the name and keeps a copy, so the test can later look for exactly
    // the files that were asked for.
    std::string tempdatei(const std::string& praefix) override {
        temp.push_back(theadlessdateisystem::tempdatei(praefix));
        return temp.back();
    }
};

// Adds what sends the marked area to the printer instead of the clipboard. The way there leads
// through a temporary metafile, the printer set-up and the dialog "Ausschnitt drucken", in that
// order.
class bereichdrucktest : public lupentest {
protected:
    ttempmerker merker;
    void SetUp() override {
        lupentest::SetUp();
        dienste.setze(&merker);
        programminfo.programmname = "KRUV";
        lupe.setversion2(true);
        lupe.infozwischenablageanzeigen = 6;
        lupe.teilbereichdrucken = 5;
    }
    // Marks the area, released; the printer set-up answered with OK.
    void drucken(bool einrichtenok = true) {
        // One set-up answer is queued per call, but a run that fails before the set-up does not
        // use it. A test with such a run has to clear the queue itself.
        drucker.einrichtungen.push_back({einrichtenok, "", drucker.hoch, drucker.quer});
        ASSERT_TRUE(lupe.infozwischenablage());
        ziehen(100, 100, 500, 250);
        EXPECT_TRUE(lupe.wmlbuttonupfuerzwischenablage2(500, 250, bildmalen, "p", zoom, 297, 420));
        EXPECT_FALSE(lupe.bininzwischenablage());
        EXPECT_EQ(zoom, 1) << "the view's zoom is back";
        EXPECT_EQ(abbildung.einheitenjepixelzoom, abbildung.einheitenjepixel);
    }
    // The temporary picture is gone after every path.
    void tempdateiweg() {
        // Without this the loop below would pass on an empty list. The list grows over the table
        // rows, so the files of earlier rows are looked for again.
        ASSERT_FALSE(merker.temp.empty());
        for (const std::string& t : merker.temp) {
            EXPECT_NE(t.find("~tm"), std::string::npos);
            EXPECT_FALSE(dateiexistiert(t)) << t;
        }
    }
};

TEST_F(bereichdrucktest, lageaufderseite) {
    struct rfall {
        const char* name;
        int ausrichtung;                       // 1 upright, 2 across
        int art;
        const char* zoomtext;                  // typed into the field of art 2
        bool zentriert, rahmen;
        int bestaetigung;                      // answer to "zu groß"; 0 not asked
        bool gedruckt;
        rteildrucklage lage;
        double zoomdanach;
    };
    const rfall faelle[] = {
        // As high as the page, narrowed to its width: 2000 x 703.15.
        {"voll", 1, 1, nullptr, false, true, 0, true, {0, 0, 2000, 703}, 1},
        {"voll zentriert", 1, 1, nullptr, true, false, 0, true, {0, 1083, 2000, 1786}, 1},
        {"zoom halb zentriert", 1, 2, "0.5", true, true, 0, true, {500, 1259, 1500, 1611}, 0.5},
        {"zoom über 1 wird 1", 1, 2, "5", false, false, 0, true, {0, 0, 2000, 703}, 1},
        {"zoom unter 0.1 wird 0.1", 1, 2, "0.01", false, false, 0, true, {0, 0, 200, 70}, 0.1},
        // Across, the fitted picture is 100.9 mm high: 74.25 mm need 0.7359.
        {"massstaeblich", 2, 3, nullptr, false, true, 0, true, {0, 0, 2112, 743}, 1},
        {"massstaeblich zentriert", 2, 3, nullptr, true, true, 0, true, {379, 629, 2491, 1372}, 1},
        // Upright the fitted picture is only 703 pixels, 70.3 mm high: asked, then fitted.
        {"zu gross ja", 1, 3, nullptr, false, true, 1, true, {0, 0, 2000, 703}, 1},
        {"zu gross abbruch", 1, 3, nullptr, false, true, 2, false, {}, 1},
    };
    for (const rfall& f : faelle) {
        SCOPED_TRACE(f.name);
        meta.bilder.clear();
        drucker.jobs.clear();
        boxen.clear();
        boxantworten.clear();
        if (f.bestaetigung != 0) {
            boxantworten.push_back(f.bestaetigung);
        }
        drucker.ausrichtungwert = f.ausrichtung;
        // Set back to 1 because the dialog stores the factor it was given; the 0.5 or 0.1 of an
        // earlier row would otherwise be seen in a row that types nothing.
        lupe.zoomdruckteilbereich = 1;
        auto& a = dialoge.antworten.emplace_back();
        // Kinds 1 to 3 are the dialog's items 5 to 7.
        a.kreuz(id(4 + f.art), true);
        if (f.zoomtext != nullptr) {
            a.text(id(8), f.zoomtext);
        }
        a.kreuz(id(9), f.zentriert).kreuz(id(10), f.rahmen).klick(id(11));
        drucken();
        tempdateiweg();
        ASSERT_EQ(meta.bilder.size(), 1u);
        EXPECT_NEAR(meta.bilder[0].rahmenbreite / 100.0, 400, 1e-9) << "the picture is the area, enlarged";
        const auto& lauf = dialoge.laeufe.back();
        EXPECT_EQ(lauf.titel, "Ausschnitt drucken");
        EXPECT_EQ(lauf.elemente.at(1).text, f.ausrichtung == 1 ? "Hochformat" : "Querformat");
        // One pixel at zoom 1 is 297 / 600 = 0.495 mm, so 400 x 150 pixels are 198 x 74.25 mm,
        // shown with one decimal.
        EXPECT_EQ(lauf.elemente.at(3).text, "Gewählte Auschnittsbreite / -höhe = 198.0 / 74.3 mm");
        EXPECT_EQ(lupe.artdruckteilbereich, f.art);
        EXPECT_DOUBLE_EQ(lupe.zoomdruckteilbereich, f.zoomdanach);
        if (f.bestaetigung != 0) {
            ASSERT_EQ(boxen.size(), 1u);
            EXPECT_EQ(boxen[0], "Bestätigen|Ausschnitt zu groß für maßstäbliches Drucken!|Um den Faktor 0.9468 "
                                "verkleinert ausdrucken ?||OK      |Abbruch |");
        } else {
            EXPECT_TRUE(boxen.empty());
        }
        if (!f.gedruckt) {
            // The dialog itself was answered with OK, so the printer context is already open when
            // the question is refused. It has to be released without a job having been started.
            EXPECT_TRUE(drucker.jobs.empty());
            EXPECT_EQ(drucker.offenedcs, 0);
            continue;
        }
        ASSERT_EQ(drucker.jobs.size(), 1u);
        const rdruckjob& j = drucker.jobs[0];
        EXPECT_EQ(j.name, "KRUV_part");
        EXPECT_TRUE(j.beendet);
        ASSERT_EQ(j.seiten.size(), 1u);
        const rdruckseite& s = j.seiten[0];
        ASSERT_EQ(s.metadateien.size(), 1u);
        const rabgespielt& m = s.metadateien[0];
        EXPECT_EQ(m.datei, merker.temp.back());
        EXPECT_EQ(m.nachprimitiven, 0u) << "the picture first, the margins over it";
        EXPECT_EQ((rteildrucklage{m.links, m.oben, m.rechts, m.unten}), f.lage);
        // The margins white, each a rectangle between the picture and the page's edge.
        const int seiteb = f.ausrichtung == 1 ? 2000 : 2870, seiteh = f.ausrichtung == 1 ? 2870 : 2000;
        // The white areas are added up and must equal the page less the picture, for example 2000
        // x 2870 - 2000 x 703 = 4334000. Margins that were missing, or that overlapped each other
        // or the picture, would change the sum.
        long long weiss = 0;
        for (const rprimitiv& p : s.primitive) {
            if (p.art == tprimitivart::polygon) {
                EXPECT_EQ(p.farbe, (rcolor_ext{255, 255, 255}));
                ASSERT_EQ(p.punkte.size(), 4u);
                weiss += 1LL * (p.punkte[2].x - p.punkte[0].x) * (p.punkte[2].y - p.punkte[0].y);
            }
        }
        EXPECT_EQ(weiss, 1LL * seiteb * seiteh - 1LL * (m.rechts - m.links) * (m.unten - m.oben));
        std::vector<rprimitiv> linien;
        // Starts at a width no pen has, so a frame drawn without choosing a pen fails the check.
        int stiftbreite = -1;
        for (const rprimitiv& p : s.primitive) {
            if (p.art == tprimitivart::stift) {
                stiftbreite = p.a;
            } else if (p.art == tprimitivart::linie) {
                linien.push_back(p);
            }
        }
        if (f.rahmen) {
            EXPECT_EQ(stiftbreite, 4) << "0.4 mm at 254 pixels per inch";
            ASSERT_EQ(linien.size(), 4u);
            // The first line starts at the upper left corner and the second ends at the lower
            // right, which ties the frame to the picture's edges and not to the page's.
            EXPECT_EQ(linien[0].a, m.links);
            EXPECT_EQ(linien[0].b, m.oben);
            EXPECT_EQ(linien[1].c, m.rechts);
            EXPECT_EQ(linien[1].d, m.unten);
        } else {
            EXPECT_TRUE(linien.empty());
        }
        if (f.art == 3) {
            // Pixels back to millimetres: 743 x 25.4 / 254 = 74.3. The tolerance of 0.1 mm is one
            // printer pixel, enough for the rounding of the edges.
            EXPECT_NEAR((m.unten - m.oben) * 25.4 / 254, f.bestaetigung == 0 ? 74.25 : 70.3, 0.1);
        }
    }
}

// Every way out deletes the temporary picture; only a real failure says so.
TEST_F(bereichdrucktest, abbruecheundfehler) {
    // The rows break off at successive stages. Without a picture the set-up is not even opened,
    // hence 0 dialogs. The two cancelled rows expect no failure box, since the user knows; the
    // other three expect it.
    struct rfall {
        const char* name;
        bool metafehler, einrichtenok, dialogok, startdocfehler, abspielfehler;
        int einrichtungsdialoge;
        bool meldung;
    };
    for (const rfall& f : {rfall{"kein bild", true, true, true, false, false, 0, true},
                           rfall{"einrichten abgebrochen", false, false, true, false, false, 1, false},
                           rfall{"dialog abgebrochen", false, true, false, false, false, 1, false},
                           rfall{"startdoc scheitert", false, true, true, true, false, 1, true},
                           rfall{"abspielen scheitert", false, true, true, false, true, 1, true}}) {
        SCOPED_TRACE(f.name);
        meta.bilder.clear();
        meta.erzeugenscheitert = f.metafehler;
        drucker.jobs.clear();
        drucker.einrichtungsdialoge = 0;
        // The row "kein bild" leaves its set-up answer unused, and it would otherwise be taken in
        // place of the refusal queued for the next row.
        drucker.einrichtungen.clear();
        drucker.startdocscheitert = f.startdocfehler;
        drucker.abspielenscheitert = f.abspielfehler;
        boxen.clear();
        dialoge.antworten.push_back(tdialogantwort().klick(id(f.dialogok ? 11 : 12)));
        drucken(f.einrichtenok);
        EXPECT_EQ(drucker.einrichtungsdialoge, f.einrichtungsdialoge);
        const bool gemeldet = std::find(boxen.begin(), boxen.end(), "Info|Drucken fehlgeschlagen !||OK      |") != boxen.end();
        EXPECT_EQ(gemeldet, f.meldung);
        EXPECT_EQ(drucker.offenedcs, 0);
        for (const rdruckjob& j : drucker.jobs) {
            EXPECT_FALSE(j.beendet) << "a failed page is discarded";
        }
        if (!f.metafehler) {
            tempdateiweg();
        }
        // Rows that end before the print dialog leave its answer in the queue; the next row would
        // read that one instead of its own.
        dialoge.antworten.clear();
    }
}

}  // namespace

}  // namespace lupe_test
