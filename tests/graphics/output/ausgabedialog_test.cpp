/*
 * Drives the output dialog through its branches with headless dialogs, printer, metafiles and
 * system questions in place of real ones, then checks what was drawn, written and reported. A test
 * queues the answers first, in the order the dialogs will ask for them, and then calls
 * ausgabedialog, which calls back bildmalen to draw the picture. Results are read from the files
 * in a folder of the test's own, from the records kept by the headless services and from the
 * global device state. That global state outlives a test, so the fixture resets it on both sides,
 * and endzustand checks that an output has put the screen back as the device.
 */
#include "graphics/output/ausgabedialog.h"

#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/abbildung.h"
#include "base/dialogs/uebersetzer.h"
#include "base/umgebung.h"
#include "graphics/dxf/outdxf.h"
#include "graphics/formen.h"
#include "graphics/zeichnungsausgabe.h"
#include "platform/headless/dialoge.h"
#include "platform/headless/drucker.h"
#include "platform/headless/metadatei.h"
#include "platform/headless/standarddialoge.h"
#include "platform/headless/system.h"
#include "tests/graphics/blatt.h"

namespace ausgabedialog_test {

namespace {

// Item numbers count the caption too: "Ausgabe" is item 1, so the first button, the printer, is
// item 2 with identifier 102.
constexpr int id(int nr) { return nr + 100; }
constexpr int iddrucker = id(2), iddxf = id(3), idcad = id(4), idablage = id(5), idmeta = id(6), iddlt = id(7),
              idqdw = id(8), idabbruch = id(9);
constexpr int iddxfok = id(18);                // the DXF settings without a world box
// The info buttons take up item numbers of their own, so the second box is item 3 here but item 2
// in the dialog without them.
constexpr int idebenen = id(1), idwelt = id(3), idfrageok = id(5), idfrageabbruch = id(6);   // with info buttons

std::vector<std::string> boxen;
// Answers for the coming message boxes, taken from the front. With none left a box returns 1, its
// first button, so only a test that wants another button has to queue something; 2 is the cancel
// button of the metafile and clipboard notes.
std::deque<int> boxantworten;
// Stores each box as one string, title, lines and buttons joined by "|", so that a test can
// compare text and buttons in one go.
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
    // Both kinds of box go through the same function, so they share one record and one queue of
    // answers, and their order stays visible.
    int uebersetztemeldungsbox(std::string_view titel, std::string_view zeilen, std::string_view knoepfe,
                               int vorgabe) override {
        return meldungsbox(titel, zeilen, knoepfe, vorgabe);
    }
};

// Counts the calls of bildmalen. A cancelled branch must leave it at 0, a finished one adds
// exactly one.
int bilder = 0;
std::string letzterplotname;

// Two lines across the sheet of 420 x 297 mm and a text.
bool bildmalen(const std::string& plotname, bool fett) {
    // The outputs tested here are expected to ask for bold drawing.
    EXPECT_TRUE(fett);
    ++bilder;
    letzterplotname = plotname;
    const auto& z = geraetezustand;
    // The device comes from the global state and not from a parameter, so the same picture goes to
    // whichever output the dialog has just set up.
    grinit(plotname, z.ausgabegeraet, true, 297, 1);
    // The drawing area is 420/297 = 1.414 wide and 1 high, and map lays 420 x 297 units over it,
    // so a unit has the same length in both directions.
    pspace(0, 420.0 / 297, 0, 1);
    map(0, 420, 0, 297);
    positn(10, 10);
    join(410, 287);
    positn(10, 287);
    join(410, 10);
    bildende();
    return true;
}

// Splits a file at CR LF. The line end after the last line gives no extra empty entry, so back()
// is the last real line: "a", CR LF, "0", CR LF gives {"a", "0"}. A last line without a line end
// is kept, and a file that cannot be opened gives an empty list.
std::vector<std::string> zeilen(const std::filesystem::path& p) {
    // Binary mode keeps the CR, which a text stream may remove on Windows; the search for CR LF
    // would then find nothing.
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    std::vector<std::string> z;
    std::string t = s.str();
    for (std::size_t a = 0; a < t.size();) {
        std::size_t e = t.find("\r\n", a);
        if (e == std::string::npos) {
            z.push_back(t.substr(a));
            break;
        }
        z.push_back(t.substr(a, e - a));
        a = e + 2;
    }
    return z;
}

class ausgabetest : public tblatttest {
public:
    // Appends an empty answer and returns it for chaining. It is public because the lambdas in the
    // table of cancelled branches call it through an ausgabetest reference, which protected access
    // would not allow from a derived test class.
    tdialogantwort& antwort() { return dialoge.antworten.emplace_back(); }

protected:
    theadlessdialoge dialoge;
    theadlessdrucker drucker;
    theadlessmetadateien meta;
    theadlessstandarddialoge standard;
    theadlesssystem system;
    tboxsammler boxsammler;
    tgrafikaufnahme blocksammler;
    std::filesystem::path ordner;
    // Passed by reference to ausgabedialog together with pfad and datei. The dialog changes all
    // three: the device must end as the screen, while path and name take over the file chosen.
    std::int32_t welche = 0;
    std::string pfad, datei;

    // The services are members and so new for each test, but boxen, bilder, outdxf and the device
    // state are global and would carry over values from the test before.
    void SetUp() override {
        tblatttest::SetUp();
        druckerzustandzuruecksetzen();
        zeichnungsausgabezuruecksetzen();
        outdxf.zuruecksetzen();
        // Connects the drawing functions with the DXF writer whose entity count dxfundcad reads.
        grafik.dxfziel = &outdxf;
        dienste.setze(&dialoge).setze(&drucker).setze(&meta).setze(&standard).setze(&system).setze(&boxsammler);
        boxen.clear();
        boxantworten.clear();
        bilder = 0;
        auto& z = geraetezustand;
        // An arbitrary but recognisable window; the clipboard test expects it again as the owner.
        z.ansichtfenster = tfensterid{7};
        z.aktuellerdc = nullptr;
        z.clientbereich = {0, 0, 600, 800};   // 800 wide, 600 high
        // The scale follows from the client height of 600 pixels: 12768 / 600 = 21.28 units per
        // pixel, the same for the full view and the zoomed one.
        abbildung.einheitenjepixel = abbildung.einheitenjepixelzoom = 12768.0 / 600;
        // The running test's name is part of the folder name, so tests do not see each other's
        // files. Removing the folder first clears what a broken-off run may have left, which would
        // upset the check for an empty folder.
        ordner = std::filesystem::temp_directory_path() /
                 ("ausgabe_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(ordner);
        std::filesystem::create_directories(ordner);
        pfad = (ordner / "alt.cad").string();
        datei = "x.cad";
    }
    void TearDown() override {
        outdxf.zuruecksetzen();
        druckerzustandzuruecksetzen();
        zeichnungsausgabezuruecksetzen();
        tblatttest::TearDown();
        std::filesystem::remove_all(ordner);
    }
    // Queues a confirmed save dialog. The name carries an additional NUL at its end, as the
    // dialog's buffer does. It has to be called before the output starts; the cancelled cases
    // leave it out and expect that no file appears.
    void speichernals(const std::string& name) {
        standard.dateiantworten.push_back({true, (ordner / name).string() + std::string(1, '\0'), 1});
    }
    // For branches that need only the one click in the main dialog. The click is appended to the
    // queue, so an answer for a second dialog queued earlier would be used up by the first; tests
    // with two dialogs therefore queue both themselves and call ausgabedialog directly.
    void ausgabe(int knopf) {
        antwort().klick(knopf);
        ausgabedialog(bildmalen, welche, pfad, "brunnen.kvr", datei, rblattgroesse{420, 297});
    }
    // Holds after success, cancel and failure alike. A device or flag left behind would send the
    // next screen drawing to the wrong place.
    void endzustand() {
        EXPECT_EQ(welche, geraetbildschirm);
        EXPECT_EQ(geraetezustand.ausgabegeraet, geraetbildschirm);
        EXPECT_FALSE(geraetezustand.metadateiausgabe);
        EXPECT_FALSE(geraetezustand.dialoglaeuft);
    }
};

// Every branch that is cancelled somewhere draws nothing, writes nothing
// and leaves the screen as the device.
TEST_F(ausgabetest, abbruchinjedemzweig) {
    // One way through the dialog that ends in a cancel. dazu queues the answers needed after the
    // main button and may be empty, when nothing more is asked or the save dialog itself is the
    // one left unanswered.
    struct rfall {
        const char* name;
        int knopf;
        int ausbaustufe;
        std::function<void(ausgabetest&)> dazu;
    };
    // The plain 2 is the close box or Esc, not id(2), which is the printer button. The ".qdw"
    // question is cancelled with id(4) because it has no info buttons, unlike the ".dlt" one.
    const rfall faelle[] = {
        {"Abbruch", idabbruch, 1, {}},
        {"Schliessfeld", 2, 1, {}},
        {"Drucker", iddrucker, 1, [](ausgabetest& t) { t.antwort().klick(2); }},
        {"DXF-Einstellungen", iddxf, 1, [](ausgabetest& t) { t.antwort().klick(id(19)); }},
        {"DXF speichern", iddxf, 1, [](ausgabetest& t) { t.antwort().klick(iddxfok); }},
        {"cad speichern", idcad, 1, {}},
        {"Metadatei Hinweis", idmeta, 1, [](ausgabetest&) { boxantworten.push_back(2); }},
        {"Metadatei speichern", idmeta, 1, {}},
        {"Ablage Hinweis", idablage, 1, [](ausgabetest&) { boxantworten.push_back(2); }},
        {"dlt speichern", iddlt, 1, {}},
        {"qdw speichern", idqdw, 1, {}},
        {"dlt Ebenen", iddlt, 2, [](ausgabetest& t) { t.antwort().klick(idfrageabbruch); }},
        {"qdw Ebenen", idqdw, 3, [](ausgabetest& t) { t.antwort().klick(id(4)); }},
    };
    for (const rfall& f : faelle) {
        SCOPED_TRACE(f.name);
        zeichnungsausgabe.ausbaustufe = f.ausbaustufe;
        // An answer left over from a failed case would otherwise be taken by the next one and make
        // that fail too.
        dialoge.antworten.clear();
        antwort().klick(f.knopf);
        if (f.dazu) {
            // Must come after the main click, since the answers are used in the order they were
            // queued.
            f.dazu(*this);
        }
        bilder = 0;
        meta.bilder.clear();
        ausgabedialog(bildmalen, welche, pfad, "brunnen.kvr", datei, rblattgroesse{420, 297});
        EXPECT_EQ(bilder, 0);
        EXPECT_TRUE(meta.bilder.empty());
        EXPECT_TRUE(std::filesystem::is_empty(ordner));
        EXPECT_TRUE(dialoge.antworten.empty()) << "every queued answer was asked for";
        endzustand();
    }
    EXPECT_EQ(drucker.jobs.size(), 0u);
    // Run 0 is the main dialog of the first case; its elements are compared in order, which also
    // fixes the item numbers used above.
    EXPECT_EQ(dialoge.laeufe.at(0).titel, "Ausgabe");
    std::vector<std::string> knoepfe;
    for (const auto& e : dialoge.laeufe.at(0).elemente) {
        knoepfe.push_back(e.text);
    }
    EXPECT_EQ(knoepfe, (std::vector<std::string>{"Ausgabe", "&Drucker", "&DXF-Datei", "&QOR-PLANIX-Datei",
                                                 "&Zwischenablage", "&Metadatei", "Drawlet-&CAD", "QORD&rawlet",
                                                 "&Abbruch"}));
}

// Replaces the extension in the path and builds the file name from the document's name, not from
// the path. Only a dot behind the last backslash counts: in "C:\daten.neu\ohne" the folder's dot
// stays and ".emf" is appended.
TEST_F(ausgabetest, endungsetzen) {
    std::string p = "C:\\daten\\alt.dxf", d;
    endungsetzen(".qdw", p, "brunnen.kvr", d);
    EXPECT_EQ(p, "C:\\daten\\alt.qdw");
    EXPECT_EQ(d, "brunnen.qdw");
    p = "C:\\daten.neu\\ohne";
    endungsetzen(".emf", p, "ohne", d);
    EXPECT_EQ(p, "C:\\daten.neu\\ohne.emf");
    EXPECT_EQ(d, "ohne.emf");
}

// The drawing-component file: header, the picture's records, "0".
TEST_F(ausgabetest, dltkopfundende) {
    speichernals("b.dlt");
    ausgabe(iddlt);
    endzustand();
    EXPECT_EQ(bilder, 1);
    EXPECT_EQ(letzterplotname, (ordner / "b.dlt").string());
    EXPECT_EQ(datei, (ordner / "b.dlt").string());
    EXPECT_EQ(pfad, datei);
    EXPECT_EQ(standard.dateidialoge.at(0).puffer, "brunnen.dlt");
    const auto z = zeilen(ordner / "b.dlt");
    // Lines 2 to 23 are a drawing's default-values block with fixed values.
    std::vector<std::string> kopf{
        "DRWLET0005",                          // 1 identifier, without layer names
        "3",                                   // 2 number of pen blocks
    };
    // The pens differ only in their first value, i x 0.2, and give 3 x 5 = 15 lines.
    for (const char* aktrmag : {" 2.00000000000000E-0001", " 4.00000000000000E-0001", " 6.00000000000000E-0001"}) {
        // 3..17, five lines for each pen i = 1..3:
        kopf.insert(kopf.end(), {
                                    aktrmag,                    // aktrmag i: i x 0.2
                                    " 5.00000000000000E+0000",  // aktstrichellaenge i: 5.0
                                    "0",                        // aktmybits1 i
                                    "0",                        // aktartstrichel i
                                    "0 0 0 0.2",                // stifte i: r g b width
                                });
    }
    kopf.insert(kopf.end(), {
                                " 0 0 0",                      // 18 polygon template's fill colour: r g b
                                "0 0 0 0.2",                   // 19 its hatch pen: r g b width
                                "0 0 0 0.2",                   // 20 its outline pen: r g b width
                                "0 5.0",                       // 21 rahmartst rahmlstrich
                                "5 0 5",                       // 22 fuellen schraffieren mitumriss
                                "0 45 5.0 5.0 0",              // 23 artst neig lstrich abstd dabstd
                                "-9876",                       // 24 the open-ended form's count line
                                "6",                           // 25 kind line of the font-set record
                                "1",                           // 26 font-slot block's lines: 4 x 0 slots in use + 1
                                "0   #",                       // 27 its count line: 0 slots, "   #"
                            });
    // 2 lines before the pens, 15 for the pens and 10 after them make 27. This guards the expected
    // list itself, so that its index matches the line numbers noted beside it.
    ASSERT_EQ(kopf.size(), 27u);
    // Has to stop the test when the file is too short, because the iterators and z[27] below would
    // run past its end.
    ASSERT_GT(z.size(), kopf.size() + 2);
    EXPECT_EQ(std::vector<std::string>(z.begin(), z.begin() + static_cast<long>(kopf.size())), kopf);
    EXPECT_EQ(z[kopf.size()], "1") << "a line record follows";
    EXPECT_EQ(z.back(), "0");
    // 6 stands for no and 5 for yes, here and in mitweltkoordinaten; without a question the layer
    // assignment is not kept.
    EXPECT_EQ(zeichnungsausgabe.ebenenerhalten, 6);
    EXPECT_TRUE(system.fragen.empty());
    EXPECT_EQ(dialoge.laeufe.size(), 1u) << "level 1 asks nothing";
}

TEST_F(ausgabetest, qdwkopfmitundohnewelt) {
    auto& z = abbildung;
    // Only the first four values are expected in the header. 7 and 8 differ from the others so
    // that a mix-up would show.
    z.weltumrechnung = {2.5, 0.5, 1000, -20, 7, 8};
    // With 5 the four conversion values are written, with 6 zeros stand in their place, so the
    // header keeps its length. The second round writes to the same name and must replace the first
    // content.
    for (const int welt : {6, 5}) {
        SCOPED_TRACE(welt);
        z.mitweltkoordinaten = welt;
        speichernals("b.qdw");
        ausgabe(idqdw);
        endzustand();
        const auto zl = zeilen(ordner / "b.qdw");
        ASSERT_GT(zl.size(), 13u);
        const std::vector<std::string> erwartet{
            "QORDrawlet V 02", " 4.20000000000000E+0002", " 2.97000000000000E+0002",
            welt == 5 ? " 2.50000000000000E+0000" : " 0.00000000000000E+0000",
            welt == 5 ? " 5.00000000000000E-0001" : " 0.00000000000000E+0000",
            welt == 5 ? " 1.00000000000000E+0003" : " 0.00000000000000E+0000",
            welt == 5 ? "-2.00000000000000E+0001" : " 0.00000000000000E+0000",
            "DRWLET0005", "1", "6", "1", "0   #"};
        EXPECT_EQ(std::vector<std::string>(zl.begin(), zl.begin() + 12), erwartet);
        EXPECT_EQ(zl.back(), "0");
    }
}

// Who is asked what before a drawing file is written.
TEST_F(ausgabetest, ebenenfrage) {
    // A case gives the level, whether world coordinates are possible and the file kind, then the
    // user's answers, then the settings and questions expected.
    struct rfall {
        int stufe;
        bool welt;
        bool dlt;
        tantwort frage;                        // the Yes/No/Cancel answer, when asked
        bool ebenenkreuz, weltkreuz;           // the dialog's boxes, when shown
        int ebenen, mitwelt;                   // afterwards
        bool dialog, gefragt;
    };
    // Level 1 asks nothing. From level 2 on, a drawing without world coordinates gets the plain
    // question, and one with them gets a dialog with two boxes. Yes or a tick gives 5, no or an
    // empty box gives 6; in the last row layers stay at 6 while world coordinates become 5.
    const rfall faelle[] = {
        {1, true, true, tantwort::ja, false, false, 6, 6, false, false},
        {1, false, false, tantwort::ja, false, false, 6, 6, false, false},
        {2, false, true, tantwort::ja, false, false, 5, 6, false, true},
        {3, false, false, tantwort::nein, false, false, 6, 6, false, true},
        {2, true, true, tantwort::ja, true, true, 5, 5, true, false},
        {3, true, false, tantwort::ja, false, true, 6, 5, true, false},
    };
    for (const rfall& f : faelle) {
        SCOPED_TRACE(::testing::Message() << f.stufe << " " << f.welt << " " << f.dlt);
        zeichnungsausgabe.ausbaustufe = f.stufe;
        abbildung.weltkoordinatenmoeglich = f.welt;
        // Starts at no, so that a 5 afterwards can only come from the dialog's box.
        abbildung.mitweltkoordinaten = 6;
        system.fragen.clear();
        // Set even where no question is due; the count of questions below shows whether it was
        // asked.
        system.fragenantworten = {f.frage};
        dialoge.laeufe.clear();
        dialoge.antworten.clear();
        antwort().klick(f.dlt ? iddlt : idqdw);
        if (f.dialog) {
            // Without info buttons (".qdw") the items are 1, 2, OK 3, cancel 4.
            const int e = idebenen, w = f.dlt ? idwelt : id(2), ok = f.dlt ? idfrageok : id(3);
            antwort().kreuz(e, f.ebenenkreuz).kreuz(w, f.weltkreuz).klick(ok);
        }
        speichernals(f.dlt ? "f.dlt" : "f.qdw");
        ausgabedialog(bildmalen, welche, pfad, "brunnen.kvr", datei, rblattgroesse{420, 297});
        endzustand();
        EXPECT_EQ(zeichnungsausgabe.ebenenerhalten, f.ebenen);
        EXPECT_EQ(abbildung.mitweltkoordinaten, f.mitwelt);
        EXPECT_EQ(system.fragen.size(), f.gefragt ? 1u : 0u);
        if (f.gefragt) {
            EXPECT_EQ(system.fragen[0],
                      "Bestätigen|Ebenenzuordnung für eventuell vorhandene|Drawlet-CAD-Elemente auch speichern ?|");
        }
        // The main dialog is always one run; the plain question goes through the system service
        // and does not count here.
        ASSERT_EQ(dialoge.laeufe.size(), f.dialog ? 2u : 1u);
        if (f.dialog) {
            EXPECT_EQ(dialoge.laeufe[1].titel, f.dlt ? "Ausgabe Drawlet-CAD" : "Bestätigen");
        }
        // Answering no only leaves out the layer assignment; the file is written all the same.
        EXPECT_TRUE(std::filesystem::exists(ordner / (f.dlt ? "f.dlt" : "f.qdw")));
    }
}

// A drawing file that cannot be created is told; nothing is drawn.
TEST_F(ausgabetest, dltnichtanlegbar) {
    // The folder "fehlt" is never created, so the save dialog succeeds and only opening the file
    // fails. That comes before drawing, hence no picture.
    standard.dateiantworten.push_back({true, (ordner / "fehlt" / "b.dlt").string() + std::string(1, '\0'), 1});
    ausgabe(iddlt);
    endzustand();
    EXPECT_EQ(bilder, 0);
    ASSERT_EQ(gesammeltemeldungen().size(), 1u);
    EXPECT_EQ(gesammeltemeldungen()[0], "Fehler|Datei " + (ordner / "fehlt" / "b.dlt").string() +
                                            "|kann nicht geöffnet werden !|");
}

TEST_F(ausgabetest, dxfundcad) {
    antwort().klick(iddxf);
    // The settings dialog comes between the main dialog and the save dialog, so its answer has to
    // be queued second.
    antwort().klick(iddxfok);
    speichernals("b.dxf");
    ausgabedialog(bildmalen, welche, pfad, "brunnen.kvr", datei, rblattgroesse{420, 297});
    endzustand();
    EXPECT_EQ(bilder, 1);
    EXPECT_FALSE(outdxf.plotdxfInitiated);
    // The two lines drawn by bildmalen.
    EXPECT_EQ(outdxf.entitaeten, 2);
    const auto z = zeilen(ordner / "b.dxf");
    ASSERT_FALSE(z.empty());
    EXPECT_EQ(z.back(), "EOF");
    speichernals("b.cad");
    ausgabe(idcad);
    endzustand();
    EXPECT_EQ(bilder, 2);
    // The stream must be closed and its pointer cleared before the size is read, as buffered data
    // might not be on disk yet.
    EXPECT_EQ(geraetezustand.cadstrom, nullptr);
    EXPECT_FALSE(geraetezustand.cadstromoffen);
    EXPECT_GT(std::filesystem::file_size(ordner / "b.cad"), 40u);
    EXPECT_EQ(standard.dateidialoge.back().puffer, "brunnen.cad");
    EXPECT_TRUE(gesammeltemeldungen().empty());
}

// The enhanced metafile: the view's size in the screen's millimetres.
TEST_F(ausgabetest, metadatei) {
    // Screen of 320 x 240 mm with 1280 x 1024 pixels. The frame is in hundredths of a millimetre:
    // 800 x 320 / 1280 = 200 mm gives 20000, and 600 x 240 / 1024 = 140.625 mm gives 14063.
    meta.masse = {320, 240, 1280, 1024};
    speichernals("b.emf");
    ausgabe(idmeta);
    endzustand();
    ASSERT_EQ(boxen.size(), 1u);
    // No answer was queued, so the note returns 1 and the output goes on.
    EXPECT_EQ(boxen[0], "Hinweis|Es wird der aktuelle Bildschirminhalt in die|Metadatei geschrieben !|"
                        "Benutzen Sie gegebenenfalls das Symbol \"Bereich kopieren\"|"
                        "und aktivieren den Schalter \"In Datei ausgeben\".||OK      |Abbruch  |");
    ASSERT_EQ(meta.bilder.size(), 1u);
    const auto& b = meta.bilder[0];
    EXPECT_TRUE(b.datei);
    const auto rahmen = meta.rahmenlesen((ordner / "b.emf").string());
    ASSERT_TRUE(rahmen.has_value()) << "the picture's bytes are in the file";
    EXPECT_EQ(rahmen->breite, 20000);          // 800 px x 320 mm / 1280 px
    EXPECT_EQ(rahmen->hoehe, 14063);           // 600 px x 240 mm / 1024 px, rounded
    EXPECT_EQ(b.rahmenbreite, 20000);
    EXPECT_EQ(b.beschreibung, "QOR");
    EXPECT_EQ(b.fensterbreite, 800);
    EXPECT_EQ(b.fensterhoehe, 600);
    EXPECT_TRUE(b.geschlossen);
    EXPECT_FALSE(b.inablage);
    EXPECT_GE(b.primitive.size(), 2u);
    EXPECT_EQ(geraetezustand.metahoehe, 400);
    EXPECT_FALSE(system.neuzeichnungen.empty());
    EXPECT_EQ(geraetezustand.aktuellerdc, nullptr);
}

TEST_F(ausgabetest, zwischenablage) {
    auto& z = geraetezustand;
    // Values the output must overwrite; with the expected 1.0 and 400 set beforehand the checks
    // below would prove nothing.
    z.metabreitenfaktor = 3;
    z.metahoehe = 7;
    ausgabe(idablage);
    endzustand();
    ASSERT_EQ(meta.bilder.size(), 1u);
    const auto& b = meta.bilder[0];
    EXPECT_FALSE(b.datei);
    EXPECT_TRUE(b.inablage);
    EXPECT_EQ(b.besitzer, tfensterid{7});
    // 12000 / 600 and 16000 / 800 both give 20 units per pixel, so the picture is not distorted.
    EXPECT_EQ(b.yausdehnung, 12000);
    EXPECT_EQ(b.xausdehnung, 16000);
    EXPECT_EQ(b.fensterbreite, 800);
    EXPECT_EQ(b.fensterhoehe, 600);
    EXPECT_EQ(z.metabreitenfaktor, 1.0);
    EXPECT_EQ(z.metahoehe, 400);
    EXPECT_GE(b.primitive.size(), 2u);
}

// Failures are told and nothing counts as stored.
TEST_F(ausgabetest, metafehler) {
    // The first case fails before there is a picture, the other two when it is handed to the
    // clipboard.
    struct rfall {
        bool erzeugen;
        tablageergebnis ablage;
        const char* meldung;
    };
    const rfall faelle[] = {
        {true, tablageergebnis::gespeichert, "Hinweis|Kann Metadatei nicht erzeugen !||OK      |"},
        {false, tablageergebnis::keinspeicher, "Hinweis|Zu wenig Speicher !||OK      |"},
        {false, tablageergebnis::ablagefehler, "Hinweis|Zwischenablage-Fehler !||OK      |"},
    };
    for (const rfall& f : faelle) {
        SCOPED_TRACE(f.meldung);
        meta.erzeugenscheitert = f.erzeugen;
        meta.ablage = f.ablage;
        boxen.clear();
        // Called directly and not through the dialog, so the note that comes first there is
        // missing and the error is the only box.
        EXPECT_FALSE(inzwischenablage(bildmalen, "x", 1));
        ASSERT_EQ(boxen.size(), 1u);
        EXPECT_EQ(boxen[0], f.meldung);
        // The device and both flags have to be restored on the failing ways out as well.
        EXPECT_EQ(geraetezustand.ausgabegeraet, geraetbildschirm);
        EXPECT_FALSE(geraetezustand.metadateiausgabe);
        EXPECT_FALSE(geraetezustand.dialoglaeuft);
    }
}

// Computes a x b / c, rounding halves away from zero: 2.5 becomes 3 and -2.5 becomes -3. A zero
// divisor or a result beyond 32 bits, such as 8000000000, gives -1, which a caller cannot tell
// from a true result of -1.
TEST(muldiv, rundet) {
    EXPECT_EQ(muldiv(800, 32000, 1280), 20000);
    EXPECT_EQ(muldiv(5, 1, 2), 3);
    EXPECT_EQ(muldiv(-5, 1, 2), -3);
    EXPECT_EQ(muldiv(5, 1, 0), -1);
    EXPECT_EQ(muldiv(2000000000, 4, 1), -1);
}

}  // namespace

}  // namespace ausgabedialog_test
