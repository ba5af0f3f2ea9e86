/*
 * Runs the exports as a user would and checks the files they leave: the ASCII table, the triangle
 * net with potentials, the binary velocity file and the ISO file. Answers for the dialogs are
 * queued first, then command 106 works through them, and the file is read back and compared with
 * values the example computes for itself from node, element and time. A file system that fails at
 * a chosen call shows what is left behind after a write error. Dialogs, boxes, settings and
 * results are shared state, so the order of queueing, running and checking matters.
 */
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <span>
#include <tuple>

#include "base/dialogs/farben.h"
#include "base/stift.h"
#include "base/textcodec.h"
#include "results/einheitentexte.h"
#include "base/textzeilen.h"
#include "base/zahltext.h"
#include "evaluation/auswertungseinstellungen.h"
#include "evaluation/exporte.h"
#include "evaluation/isodatei.h"
#include "evaluation/knotenausgabe.h"
#include "legends/legendeneinstellungen.h"
#include "platform/headless/dateisystem.h"
#include "platform/headless/dialoge.h"
#include "shell/befehle.h"
#include "shell/dienste.h"
#include "shell/projektbloecke.h"
#include "tests/shell/shell_hilfe.h"
#include "tests/testdaten.h"
#include "tests/exporttext.h"

namespace exporte_test {

namespace {

// Turns an item number of a dialog into its control id: item 4 is 104.
constexpr int id(int nr) { return nr + 100; }

// Binary mode keeps the bytes as written, which the velocity file needs. A file that cannot be
// opened gives an empty string, so the checks that follow fail at the line count or the size.
std::string dateitext(const std::string& name) {
    std::ifstream f(name, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Reads one value at pos and moves pos behind it, so the order of the calls has to be the order in
// the file. The copy by memcpy is needed because the position need not be aligned for T. At a
// short end the failure is recorded, zero is returned and pos goes to the end; the test runs on,
// and later reads fail in the same way instead of leaving the buffer.
template <class T>
T holen(const std::string& b, std::size_t& pos) {
    T w{};
    if (pos + sizeof(T) > b.size()) {
        ADD_FAILURE() << "file ends at " << b.size() << ", wanted " << pos + sizeof(T);
        pos = b.size();
        return w;
    }
    std::memcpy(&w, b.data() + pos, sizeof(T));
    pos += sizeof(T);
    return w;
}

// A file system failing its n-th write call (create, write, flush, close,
// replace); a failed create fails again when tried once more.
struct tscheiterndesdateisystem : theadlessdateisystem {
    // Counts the write calls since it was last set to 0, over the file system and the files it
    // created together.
    int aufrufe = 0;
    // Number of the call that is to fail, counted from 1. With 0 none fails, as the count is at
    // least 1 when it is compared.
    int fehlerbei = 0;
    bool anlegenkaputt = false;

    // Counts with every question, so it must be asked exactly once per write call. With fehlerbei
    // at 3 the third call fails and the fourth works again.
    bool faellig() { return ++aufrufe == fehlerbei; }

    struct tdatei : tschreibdatei {
        tscheiterndesdateisystem& fs;
        std::unique_ptr<tschreibdatei> echt;
        tdatei(tscheiterndesdateisystem& f, std::unique_ptr<tschreibdatei> e) : fs(f), echt(std::move(e)) {}
        // A call that is due fails before the real file is touched; the others are passed on and
        // give its own result.
        bool schreiben(const void* d, std::size_t n) override { return !fs.faellig() && echt->schreiben(d, n); }
        bool leeren() override { return !fs.faellig() && echt->leeren(); }
        bool schliessen() override { return !fs.faellig() && echt->schliessen(); }
    };
    std::unique_ptr<tschreibdatei> anlegen(const std::string& name) override {
        // faellig stands first so that a repeated attempt to create is counted even while creating
        // is already broken.
        if (faellig() || anlegenkaputt) {
            anlegenkaputt = true;
            return nullptr;
        }
        auto echt = theadlessdateisystem::anlegen(name);
        // Wraps the file only if it was really created; a null pointer from the base class is
        // passed on as a failure.
        return echt ? std::make_unique<tdatei>(*this, std::move(echt)) : nullptr;
    }
    bool ersetzen(const std::string& quelle, const std::string& ziel) override {
        return !faellig() && theadlessdateisystem::ersetzen(quelle, ziel);
    }
};

class exportbefehle : public tmalertest {
protected:
    theadlessdialoge dialoge;
    tshellauswertungsumgebung auswertung;
    void SetUp() override {
        tmalertest::SetUp();
        dialoge.messbar = false;
        dienste.setze(&dialoge).setze(auswertungsumgebung, &auswertung);
        // The export settings are global and keep the last file name and choices, so they are put
        // back before each test.
        asciiexportzuruecksetzen();
        exporteinstellungenzuruecksetzen();
        isoexportzuruecksetzen();
    }
    // Queues an accepted file dialog with this name and has to be called before the command. If
    // the command never opens the dialog, the answer stays in the queue, which one test below uses
    // as proof.
    void speichernals(const std::string& datei) {
        standarddialoge.dateiantworten.push_back({true, datei + std::string(1, '\0'), 1});
    }
    // "E&xportieren" with box `box` ticked of a choice dialog whose OK is item ok.
    void exportieren(int box, int ok) {
        // One answer serves one dialog: exportieren(3, 5) ticks control 103 and presses 105. A
        // dialog that follows needs its own answer, queued after this one.
        dialoge.antworten.push_back(tdialogantwort().kreuz(id(box), true).klick(id(ok)));
        befehlausfuehren(106);
    }
    // Looks for the word in any box, so it finds the box of any export that reports a created
    // file, whatever its other text.
    bool erzeugtbox() const {
        for (const auto& b : boxen.gezeigt) {
            if (b.find("erzeugt.") != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    // The box names the file without its folder, so just the last part of the path is compared.
    // rfind with position 0 tests whether the box begins with the text, and what follows it is
    // left open.
    bool fehlerbox(const std::string& datei) const {
        const std::string name = std::filesystem::path(datei).filename().string();
        for (const auto& b : boxen.gezeigt) {
            if (b.rfind("Fehler|Fehler beim Speichern der Datei |" + name + " |", 0) == 0) {
                return true;
            }
        }
        return false;
    }
};

// Flow results with TAB: the header keeps its blanks, every data line ends
// with the separator, and uniform flow gives its closed-form velocities and
// gradients at every node.
TEST_F(exportbefehle, asciitabellestroemung) {
    rbeispielvorgabe v;
    v.nx = 4;
    v.ny = 3;
    v.boeden = 1;
    ASSERT_TRUE(laden(beispiel("gleich.kvr", v)));
    const std::string datei = (ordner / "tabelle.txt").string();
    // The answers are used up in this order: OK in the choice dialog, then the separator and OK in
    // the options dialog. The file name has a queue of its own.
    dialoge.antworten.push_back(tdialogantwort().klick(id(4)));
    dialoge.antworten.push_back(tdialogantwort().kreuz(id(4), true).klick(id(7)));
    speichernals(datei);
    befehlausfuehren(106);
    ASSERT_EQ(dialoge.laeufe.size(), 2u);
    EXPECT_EQ(dialoge.laeufe[0].titel, "Export");
    EXPECT_EQ(dialoge.laeufe[1].titel, "ASCII schreiben");
    EXPECT_EQ(exporteinstellungen.asciitrennzeichenwahl, 2);
    const auto z = zeilen(dateitext(datei));
    const std::int32_t n = beispielknotenanzahl(v);
    ASSERT_EQ(z.size(), static_cast<std::size_t>(n) + 1);
    EXPECT_EQ(z[0], "Punkt x y Potential Q vx vy ix iy");
    const auto& d = ergebnisdaten;
    // The filter velocity 1e-4 * 0.001 divided by the effective porosity; a porosity of 0.25 would
    // give 4e-7. The flow runs along x, so vy and iy are zero.
    const double vx = 1e-4 * 0.001 / beispielboden(v, 1).neff;
    for (std::int32_t k = 1; k <= n; ++k) {
        SCOPED_TRACE(k);
        const auto f = felder(z[static_cast<std::size_t>(k)], '\t');
        // Nine columns, but ten fields: the separator after the last value leaves an empty field
        // at the end, checked below as f[9].
        ASSERT_EQ(f.size(), 10u);
        EXPECT_EQ(f[0], "P" + std::to_string(k));
        EXPECT_EQ(f[1], standard(beispielx(v, k)));
        EXPECT_EQ(f[2], standard(beispiely(v, k)));
        EXPECT_EQ(f[3], standard(beispielpotential(v, beispielx(v, k), beispiely(v, k), 0)));
        EXPECT_EQ(f[4], standard(beispielmenge(v, k, 0)));
        const auto i = static_cast<std::size_t>(k);
        const double werte[] = {d.knotenvx[i], d.knotenvy[i], d.knotengradx[i], d.knotengrady[i]};
        const double soll[] = {vx, 0.0, 0.001, 0.0};
        for (std::size_t j = 0; j < 4; ++j) {
            EXPECT_EQ(f[5 + j], standard(werte[j]));
            // The line above compares the text exactly with the stored result; this one compares
            // the number with the closed form. The lower limit of 1e-3 keeps the tolerance above
            // zero where the expected value is 0: there it is 1e-15.
            EXPECT_NEAR(std::stod(f[5 + j]), soll[j], 1e-12 * std::max(1e-3, std::fabs(soll[j])));
        }
        EXPECT_EQ(f[9], "");
    }
    EXPECT_EQ(asciiexport.asciiexportname, datei);
    EXPECT_TRUE(boxen.gezeigt.empty());
    // Abbruch in the options dialog writes nothing.
    std::filesystem::remove(datei);
    dialoge.antworten.push_back(tdialogantwort().klick(id(4)));
    dialoge.antworten.push_back(tdialogantwort().klick(id(8)));
    befehlausfuehren(106);
    EXPECT_FALSE(std::filesystem::exists(datei));
}

// Heat and concentration results: the header names the value, four fields
// a line, each followed by the separator.
TEST_F(exportbefehle, asciitabelletransport) {
    for (const bool waerme : {true, false}) {
        SCOPED_TRACE(waerme);
        rbeispielvorgabe v;
        v.kennung = "WUZONEUWIN95_03";
        v.waerme = waerme;
        v.nx = 2;
        v.ny = 2;
        ASSERT_TRUE(laden(beispiel(waerme ? "waerme.kvr" : "stoff.kvr", v)));
        const std::string datei = (ordner / (waerme ? "w.txt" : "s.txt")).string();
        dialoge.antworten.push_back(tdialogantwort().klick(id(4)));
        dialoge.antworten.push_back(tdialogantwort().kreuz(id(5), true).klick(id(7)));
        speichernals(datei);
        befehlausfuehren(106);
        const auto z = zeilen(dateitext(datei));
        ASSERT_EQ(z.size(), static_cast<std::size_t>(beispielknotenanzahl(v)) + 1);
        EXPECT_EQ(z[0], waerme ? "Punkt x y Temperatur" : "Punkt x y Konzentration");
        for (std::size_t k = 1; k < z.size(); ++k) {
            const auto f = felder(z[k], ';');
            // Four values and the empty field behind the last separator.
            ASSERT_EQ(f.size(), 5u);
            const auto i = static_cast<std::int32_t>(k);
            EXPECT_EQ(f[0], "P" + std::to_string(k));
            EXPECT_EQ(f[3], standard(beispielpotential(v, beispielx(v, i), beispiely(v, i), 0)));
            EXPECT_EQ(f[4], "");
        }
    }
}

// Vertical-plane flow offers QOR-BRANDEL: title, counts, the triangles and
// the nodes with their potentials, then the note.
TEST_F(exportbefehle, brandel) {
    rbeispielvorgabe v;
    v.systemart = 2;
    v.nx = 3;
    v.ny = 2;
    ASSERT_TRUE(laden(beispiel("senkrecht.kvr", v)));
    const std::string datei = (ordner / "brandel.txt").string();
    speichernals(datei);
    exportieren(3, 5);
    ASSERT_EQ(dialoge.laeufe.size(), 1u);
    const auto& wahl = dialoge.laeufe[0].elemente;
    ASSERT_GE(wahl.size(), 6u);
    EXPECT_EQ(leerzeichenweg(wahl[1].text), "Normale ASCII-Datei");
    EXPECT_EQ(leerzeichenweg(wahl[2].text), "ASCII-Datei für QOR-BRANDEL");
    EXPECT_EQ(leerzeichenweg(wahl[3].text), "Datei für QOR-FENDRO");
    const auto z = zeilen(dateitext(datei));
    const std::int32_t e = beispielelementanzahl(v), n = beispielknotenanzahl(v);
    // Three lines of title and counts, then e triangles and n nodes. Triangle i is therefore at
    // index 2 + i and node k at 2 + e + k, both counted from 1.
    ASSERT_EQ(z.size(), static_cast<std::size_t>(3 + e + n));
    EXPECT_EQ(z[0], "NETZ UND POTENTIAL FUER BOESCHUNGBRUCH");
    EXPECT_EQ(z[1], std::to_string(e));
    EXPECT_EQ(z[2], std::to_string(n));
    for (std::int32_t i = 1; i <= e; ++i) {
        EXPECT_EQ(z[static_cast<std::size_t>(2 + i)], std::to_string(beispielelementknoten(v, i, 0)) + " " +
                                                          std::to_string(beispielelementknoten(v, i, 1)) + " " +
                                                          std::to_string(beispielelementknoten(v, i, 2)));
    }
    for (std::int32_t k = 1; k <= n; ++k) {
        const double x = beispielx(v, k), y = beispiely(v, k);
        EXPECT_EQ(z[static_cast<std::size_t>(2 + e + k)],
                  standard(x) + " " + standard(y) + " " + standard(beispielpotential(v, x, y, 0)));
    }
    ASSERT_EQ(boxen.gezeigt.size(), 1u);
    EXPECT_EQ(boxen.gezeigt[0], "Hinweis|ASCII-Datei für Böschungsbruchprogramm|der QOR erzeugt.||OK      |");
}

// The extraction nodes of a step: below a millionth of the smallest
// negative quantity; none without negatives.
TEST(entnahmeknoten, regel) {
    const struct {
        const char* name;
        std::vector<double> q;                 // from node 1
        std::vector<std::int32_t> soll;
    } faelle[] = {
        {"keine negativen", {0, 3, 0.5}, {}},
        {"alle null", {0, 0}, {}},
        {"winzige darueber", {-1, -1e-7, 0, 5, -2e-6}, {1, 5}},
        {"genau die schwelle", {-1, -1e-6, -1.0000001e-6}, {1, 3}},
        {"nur negative", {-2, -4}, {1, 2}},
        {"keine knoten", {}, {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Nodes count from 1, so the array gets an unused element 0. It also means that the case
        // without nodes passes a valid pointer.
        std::vector<double> q{0.0};
        q.insert(q.end(), f.q.begin(), f.q.end());
        EXPECT_EQ(entnahmeknoten(q.data(), static_cast<std::int32_t>(f.q.size())), f.soll);
    }
}

class juxexport : public exportbefehle {
protected:
    rbeispielvorgabe v;
    std::string datei;
    void SetUp() override {
        exportbefehle::SetUp();
        // A grid of one by one cell has two triangles and four nodes, small enough to work out
        // every byte of the file. Each triangle gets a soil of its own, so a porosity taken from
        // the wrong element is noticed.
        v.systemart = 5;
        v.nx = 1;
        v.ny = 1;
        v.zeitschritte = 3;
        v.boeden = 2;
        v.bodenjeelement = true;
        // Dividing a double by a power of two and multiplying it back loses no bits, barring
        // underflow. The comparison of the velocities with == depends on that.
        v.neffzweierpotenz = true;
        datei = (ordner / "fluss.jux_dat").string();
    }
    // Queues the file name first, since the command asks for it after the choice dialog and runs
    // to its end before returning.
    void velocityexport() {
        speichernals(datei);
        exportieren(3, 5);
    }
};

// Kind 5 with 2 elements, 4 nodes, 3 steps and two soils: the size, the
// header, the Darcy velocities of the file bit for bit as filter
// velocities, and the extraction nodes; afterwards the initial state.
TEST_F(juxexport, datei) {
    ASSERT_TRUE(laden(beispiel("fluss.kvr", v)));
    // The export starts away from the first step, so a file that began with the step in memory
    // would show the wrong time.
    befehlausfuehren(701);                      // a later step in memory
    befehlausfuehren(701);
    ASSERT_EQ(ergebnisdaten.aktuellezeit, beispielzeit(v, 2));
    programmzustand.daumenkinolaeuft = true;
    velocityexport();
    ASSERT_EQ(dialoge.laeufe.size(), 1u);
    EXPECT_EQ(leerzeichenweg(dialoge.laeufe[0].elemente[2].text), "Geschwindigkeiten für QOR-KALDRA");
    const std::string b = dateitext(datei);
    const std::int32_t e = 2, n = 4, t = 3;
    std::int32_t summek = 0;
    std::size_t pos = 0;
    // Eleven characters and 69 blanks fill the header of 80 bytes; the binary values start right
    // behind it.
    EXPECT_EQ(b.substr(0, 80), "\x50JUX_EXPORT" + std::string(69, ' '));
    pos = 80;
    EXPECT_EQ(holen<std::int32_t>(b, pos), e);
    EXPECT_EQ(holen<std::int32_t>(b, pos), n);
    for (std::int32_t k = 1; k <= n; ++k) {
        EXPECT_EQ(holen<double>(b, pos), beispielx(v, k));
        EXPECT_EQ(holen<double>(b, pos), beispiely(v, k));
    }
    EXPECT_EQ(holen<std::int32_t>(b, pos), t);
    for (std::int32_t s = 1; s <= t; ++s) {
        SCOPED_TRACE(s);
        const double zeit = beispielzeit(v, s);
        EXPECT_EQ(holen<double>(b, pos), zeit);
        for (std::int32_t el = 1; el <= e; ++el) {
            double w[3];
            beispielgeschwindigkeit(v, el, zeit, w);
            // The example gives three components, and the file holds the first two.
            EXPECT_EQ(holen<double>(b, pos), w[0]);
            EXPECT_EQ(holen<double>(b, pos), w[1]);
        }
        const auto k = holen<std::int32_t>(b, pos);
        summek += k;
        // The right column takes out what the left one puts in.
        ASSERT_EQ(k, 2);
        for (std::int32_t knoten : {2, 4}) {
            EXPECT_EQ(holen<std::int32_t>(b, pos), knoten);
            EXPECT_EQ(holen<double>(b, pos), beispielmenge(v, knoten, zeit));
        }
    }
    EXPECT_EQ(pos, b.size());
    // 92 is the header of 80 bytes and the three counts of 4. A node takes 16 bytes, a step 8 for
    // the time and 4 for the count plus 16 per element, and an extraction node 12. With 2
    // elements, 4 nodes, 3 steps and 6 entries that is 92 + 64 + 132 + 72 = 360.
    EXPECT_EQ(b.size(), static_cast<std::size_t>(92 + 16 * n + t * (12 + 16 * e) + 12 * summek));
    // The two soils give velocities that differ by their porosities.
    EXPECT_NE(beispielboden(v, 1).neff, beispielboden(v, 2).neff);
    EXPECT_NE(beispielelementboden(v, 1), beispielelementboden(v, 2));

    const auto& d = ergebnisdaten;
    EXPECT_EQ(d.darstellungsmodus, tdarstellung::netz);
    EXPECT_FALSE(programmzustand.daumenkinolaeuft);
    // The export walked through the steps and must leave the first one in memory: time 0 and,
    // below, the quantities that belong to it.
    EXPECT_EQ(d.aktuellezeit, 0.0);
    for (std::int32_t k = 1; k <= n; ++k) {
        EXPECT_EQ(d.wassermenge[static_cast<std::size_t>(k)], beispielmenge(v, k, 0));
    }
    ASSERT_EQ(boxen.gezeigt.size(), 1u);
    EXPECT_EQ(boxen.gezeigt[0], "Info|Datei: |" + datei + "|erzeugt.||OK      |");
    EXPECT_EQ(exporteinstellungen.juxexportname, datei);
}

// Without steps the velocity file does nothing at all after the choice.
TEST_F(juxexport, ohneschritte) {
    v.zeitschritte = 0;
    ASSERT_TRUE(laden(beispiel("fluss.kvr", v)));
    velocityexport();
    EXPECT_FALSE(std::filesystem::exists(datei));
    // The answer is still queued, so the file dialog was never opened.
    EXPECT_EQ(standarddialoge.dateiantworten.size(), 1u);
    EXPECT_TRUE(boxen.gezeigt.empty());
    EXPECT_EQ(dialoge.laeufe.size(), 1u);
}

// Each write call failing in turn: the save-error box naming the file, no
// success box, no file; with no call left to fail, the file and its box.
class schreibfehler : public juxexport {
protected:
    tscheiterndesdateisystem fs;
    // Declared after fs, so it is destroyed first and does not outlive the file system it was
    // given.
    tdienste fehlerdienste;
    // Runs the export until no call fails; the number of failing runs.
    int jedeinzeln(const std::function<void()>& export_, const std::string& ziel, bool erfolgbox) {
        // Run n lets call n fail. An export of six write calls fails six times and succeeds with n
        // = 7, where the count of 6 stays below 7, and 6 is returned. The limit of 50 ends the
        // loop if an export never succeeds.
        for (int n = 1; n < 50; ++n) {
            SCOPED_TRACE(n);
            // Whatever lies at the target must come from this run, so an earlier file is removed
            // first.
            std::filesystem::remove(ziel);
            fs.aufrufe = 0;
            fs.fehlerbei = n;
            fs.anlegenkaputt = false;
            boxen = {};
            // A run that broke off may leave answers unused, and the next run would take them for
            // its own dialogs.
            dialoge.antworten.clear();
            export_();
            if (fs.aufrufe < n) {
                EXPECT_TRUE(std::filesystem::exists(ziel));
                EXPECT_EQ(erzeugtbox(), erfolgbox);
                EXPECT_FALSE(fehlerbox(ziel));
                return n - 1;
            }
            EXPECT_TRUE(fehlerbox(ziel));
            EXPECT_FALSE(erzeugtbox());
            EXPECT_FALSE(std::filesystem::exists(ziel));
            EXPECT_EQ(boxen.gezeigt.size(), 1u);
        }
        ADD_FAILURE() << "never succeeded";
        return 0;
    }
};

// Sends three exports through every failing write call: velocity file, ASCII table and ISO file.
// The numbers are lower limits for the calls an export makes, so they also show that the failing
// file system was really used. It is put in place after the example has been loaded. Of the three,
// the velocity file alone reports its success in a box, hence the true.
TEST_F(schreibfehler, jededatei) {
    ASSERT_TRUE(laden(beispiel("fluss.kvr", v)));
    fehlerdienste.setze(static_cast<tdateisystem*>(&fs));
    EXPECT_GE(jedeinzeln([&] { velocityexport(); }, datei, true), 6);
    const std::string txt = (ordner / "t.txt").string();
    EXPECT_GE(jedeinzeln(
                  [&] {
                      dialoge.antworten.push_back(tdialogantwort().kreuz(id(2), true).klick(id(5)));
                      dialoge.antworten.push_back(tdialogantwort().klick(id(7)));
                      speichernals(txt);
                      befehlausfuehren(106);
                  },
                  txt, false),
              4);
    const std::string iso = (ordner / "fluss.iso").string();
    EXPECT_GE(jedeinzeln(
                  [&] {
                      speichernals(iso);
                      // ISO is item 4 with OK at 5 here, while the flow example without steps
                      // further down uses 3 and 4: this choice has one entry more.
                      exportieren(4, 5);
                  },
                  iso, false),
              4);
    EXPECT_EQ(ergebnisdaten.aktuellezeit, 0.0);
}

// A result file cut short behind the program's back, its date kept: the
// step cannot be read, and the velocity file is refused.
TEST_F(juxexport, unlesbarerschritt) {
    const std::string kvr = beispiel("fluss.kvr", v);
    ASSERT_TRUE(laden(kvr));
    // Read before the file is shortened, because resizing changes the time, which is then put
    // back.
    const auto zeit = std::filesystem::last_write_time(kvr);
    std::filesystem::resize_file(kvr, std::filesystem::file_size(kvr) - 60);
    std::filesystem::last_write_time(kvr, zeit);
    velocityexport();
    EXPECT_FALSE(erzeugtbox());
    EXPECT_FALSE(boxen.gezeigt.empty());
    EXPECT_FALSE(std::filesystem::exists(datei));
}

// The ISO file's own lines between the legends and the triangles, as the
// file of the test below holds them (tests/data/iso/mitte.txt).
std::string isomitte() { return dateitext(testdaten() + "/iso/mitte.txt"); }

// The expected lines come from the blocks' own save. The tests using them check that the ISO file
// holds the blocks unchanged and in the right place, not what a block writes.
std::vector<std::string> blockzeilen(ttextblock& b) {
    tzeilenschreiber f;
    b.save(f);
    return zeilen(f.text());
}

class isodateitest : public exportbefehle {
protected:
    rbeispielvorgabe v;
    std::vector<std::string> kopf, schnitt, allgemein;
    void SetUp() override {
        exportbefehle::SetUp();
        // The file writes these settings: an evaluation file an earlier test
        // loaded must not leave its own.
        auswertungseinstellungenzuruecksetzen();
        legendeneinstellungenzuruecksetzen();
        titelangaben = {};
        v.nx = 1;
        v.ny = 1;
        v.boeden = 1;
    }
    // Where the program's own lines begin: after the title block, the
    // pens and the two legends.
    std::size_t mitte() {
        // Also fills kopf, schnitt and allgemein, so it has to run before a test uses them. The
        // sum is two first lines, the title block, two lines before the pens, 100 pens, two empty
        // lines and the two legends; the result is the index from 0 of the first line after them.
        auto& b = bloecke();
        kopf = blockzeilen(b.zeichnungen[3].zeichnung());
        schnitt = blockzeilen(b.schnittlegende.altform());
        tzeilenschreiber f;
        b.allgemeinlegende.save_fuer_iso(f);
        allgemein = zeilen(f.text());
        return 2 + kopf.size() + 2 + 100 + 2 + schnitt.size() + allgemein.size();
    }
    std::vector<std::string> text() {
        // Builds the text straight from the current state, without dialog or file, so a test can
        // change one setting and look at the lines again.
        risoquellen q;
        auswertung.isoquellenholen(q);
        return zeilen(isodateitext(q));
    }
};

// Two elements and four nodes through "E&xportieren": the owners' blocks,
// the pens, the fixed lines, the triangles, 26 lines a point and the
// drawings, and the rainbow left in the colour table.
TEST_F(isodateitest, zweielemente) {
    ASSERT_TRUE(laden(beispiel("zwei.kvr", v)));
    const std::string datei = (ordner / "zwei.iso").string();
    speichernals(datei);
    exportieren(3, 4);
    ASSERT_EQ(::isoexport.isoexportname, datei);
    const auto z = zeilen(dateitext(datei));
    const std::size_t m = mitte();
    ASSERT_GT(z.size(), m);
    EXPECT_EQ(z[0], "ISO Dtstz 20");
    EXPECT_EQ(z[1], "1");
    std::size_t i = 2;
    // Compares the next lines of the file and moves i past them, so the parts must be called in
    // file order. The ASSERT leaves only this function; i then stays too low and the check against
    // the file's length at the end fails as well.
    const auto folgt = [&](const std::vector<std::string>& soll, const char* was) {
        SCOPED_TRACE(was);
        for (const auto& s : soll) {
            ASSERT_LT(i, z.size());
            EXPECT_EQ(z[i], s) << "line " << i + 1;
            ++i;
        }
    };
    folgt(kopf, "title block");
    EXPECT_EQ(kopf.front(), "KOPCAD0005");
    folgt({"1", "100"}, "pens");
    std::vector<std::string> stifte;
    // Here the width comes before the colours, the other way round than in the settings file.
    for (const auto& s : std::span(stiftzustand.stifttabelle).first(100)) {
        stifte.push_back(standard(static_cast<double>(s.penwidth)) + " " + std::to_string(s.r) + " " +
                         std::to_string(s.g) + " " + std::to_string(s.b));
    }
    folgt(stifte, "pen table");
    folgt({"", ""}, "gap");
    folgt(schnitt, "section legend");
    folgt(allgemein, "general legend");
    // Ties the running index to the sum in mitte, on which the other ISO tests rely without
    // walking through the file.
    ASSERT_EQ(i, m);
    folgt(zeilen(isomitte()), "fixed part");
    // 2 triangles, no single lines, 4 points of 26 lines.
    folgt({"2   Anzahl Dreiecke"}, "triangles");
    for (std::int32_t e = 1; e <= 2; ++e) {
        char p[64];
        std::snprintf(p, sizeof p, "%3d %3d %3d    Eckknoten", beispielelementknoten(v, e, 0),
                      beispielelementknoten(v, e, 1), beispielelementknoten(v, e, 2));
        folgt({p}, "triangle");
    }
    folgt({"0   Anzahl Einzellinien", "4   Anzahl Punkte"}, "counts");
    const std::size_t punkte = i;
    for (std::int32_t k = 1; k <= 4; ++k) {
        const double x = beispielx(v, k), y = beispiely(v, k), nul = 0.0;
        // The 26 lines of a point: name, x and y, four zeros, "18", the potential and 17 zeros.
        std::vector<std::string> p{"P" + std::to_string(k), standard(x), standard(y)};
        p.insert(p.end(), 4, standard(nul));
        p.push_back("18");
        p.push_back(standard(beispielpotential(v, x, y, 0)));
        p.insert(p.end(), 17, standard(nul));
        folgt(p, "point");
    }
    EXPECT_EQ(i - punkte, 26u * 4);
    auto& b = bloecke();
    folgt(blockzeilen(b.zeichnungen[0].zeichnung()), "plan drawing");
    folgt(blockzeilen(b.zeichnungen[1].zeichnung()), "section drawing");
    folgt(blockzeilen(b.zeichnungen[0].ebenenbits()), "plan drawing bits");
    folgt(blockzeilen(b.zeichnungen[1].ebenenbits()), "section drawing bits");
    // Nothing may follow the drawings; the file ends exactly with the last expected line.
    EXPECT_EQ(i, z.size());
    std::array<rcolor_ext, 8> regenbogen{};
    regenbogenfarben(regenbogen, false, 8);
    for (std::size_t k = 0; k < 8; ++k) {
        EXPECT_EQ(stiftzustand.farbtabelle[k], regenbogen[k]);
    }
    EXPECT_FALSE(erzeugtbox());
    EXPECT_TRUE(boxen.gezeigt.empty());
}

// The display code follows the display mode; the class rows 4 and 5 end
// with a blank.
TEST_F(isodateitest, darstellungscode) {
    ASSERT_TRUE(laden(beispiel("zwei.kvr", v)));
    const std::size_t m = mitte();
    for (const auto& [modus, code] : {std::pair{tdarstellung::isolinien, "5"},
                                      {tdarstellung::farbe, "7"},
                                      {tdarstellung::netz, "0"},
                                      {tdarstellung::ganglinien, "0"},
                                      {tdarstellung::isolinienpfeile, "0"}}) {
        SCOPED_TRACE(static_cast<int>(darstellungsbyte(modus)));
        ergebnisdaten.darstellungsmodus = modus;
        const auto z = text();
        // Has to stop the test before the fixed offsets below are read, as they would lie outside
        // a shorter text.
        ASSERT_GT(z.size(), m + 200);
        EXPECT_EQ(z[m + 195], code);
        // The title is UTF-8 in the program and Windows-1252 in the file, so umlauts differ in
        // their bytes unless the expected text is converted too.
        EXPECT_EQ(z[m + 196], utf8zuwindows1252(darstellungstitelstr()));
    }
    const auto z = text();
    // The two rows occur in two groups 17 lines apart, 82 and 83, 99 and 100. The check for an
    // empty line has to come first, since back() on an empty string is undefined.
    for (std::size_t r : {m + 82, m + 83, m + 99, m + 100}) {
        ASSERT_FALSE(z[r].empty());
        EXPECT_EQ(z[r].back(), ' ') << z[r];
    }
}

// Triangle lines: three characters a number, wider when needed, one blank
// between.
TEST(isodatei, dreieckzeile) {
    EXPECT_EQ(isodreieckzeile(1, 2, 7), "  1   2   7    Eckknoten");
    // Three characters are a minimum: 1234 takes four and pushes the rest to the right, and the
    // blank between still keeps the numbers apart.
    EXPECT_EQ(isodreieckzeile(1234, 5, 999), "1234   5 999    Eckknoten");
    EXPECT_EQ(isodreieckzeile(12, 100000, 3), " 12 100000   3    Eckknoten");
}

// The value title of the points.
TEST(isodatei, werttitel) {
    auto& d = ergebnisdaten;
    // Copies the four global values, which are put back at the end. The loop uses EXPECT and not
    // ASSERT, so a failed case does not skip that.
    const auto alt = std::tuple(d.stroemungsdaten, d.waermedaten, d.isoliniengroesse, titelangaben.wasserstandbegriff);
    const struct {
        bool stroemung;
        std::int32_t waerme, groesse, wasserstand;
        const char* titel;
    } faelle[] = {
        {true, 6, 1, 6, "Potentiale"},  {true, 6, 1, 5, "Wasserstände"}, {true, 6, 2, 6, "Geschwindigkeiten"},
        {true, 6, 3, 5, "Gradienten"},  {true, 6, 0, 6, ""},             {false, 5, 1, 6, "Temperatur"},
        {false, 6, 2, 6, "Konzentration"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.titel);
        d.stroemungsdaten = f.stroemung;
        d.waermedaten = f.waerme;
        d.isoliniengroesse = f.groesse;
        titelangaben.wasserstandbegriff = f.wasserstand;
        EXPECT_EQ(isowerttitel(), f.titel);
    }
    std::tie(d.stroemungsdaten, d.waermedaten, d.isoliniengroesse, titelangaben.wasserstandbegriff) = alt;
}

// Heat results: the temperature as every point's first value.
TEST_F(isodateitest, waerme) {
    v.kennung = "WUZONEUWIN95_03";
    v.waerme = true;
    ASSERT_TRUE(laden(beispiel("waerme.kvr", v)));
    const std::string datei = (ordner / "waerme.iso").string();
    speichernals(datei);
    exportieren(3, 4);
    const auto z = zeilen(dateitext(datei));
    const std::size_t m = mitte();
    ASSERT_GT(z.size(), m + 300);
    // Finds the points by their count line, which saves adding up the parts before them.
    const auto p = std::find(z.begin(), z.end(), "4   Anzahl Punkte");
    ASSERT_NE(p, z.end());
    for (std::int32_t k = 1; k <= 4; ++k) {
        // Point k starts 26 * (k - 1) lines after the first, so point 2 is at p + 27. Its value is
        // at offset 8, behind the name, two coordinates, four zeros and "18".
        const auto pk = p + 1 + 26 * (k - 1);
        EXPECT_EQ(*pk, "P" + std::to_string(k));
        EXPECT_EQ(*(pk + 8), standard(beispielpotential(v, beispielx(v, k), beispiely(v, k), 0)));
    }
    EXPECT_NE(std::find(z.begin(), z.end(), "Temperatur"), z.end());
}

}  // namespace

}  // namespace exporte_test
