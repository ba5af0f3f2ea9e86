#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "base/dialogs/diazuvo.h"
#include "base/umgebung.h"
#include "drawing/editor/zeichnung.h"
#include "drawing/editor/zeichnungsumgebung.h"
#include "graphics/plot.h"
#include "platform/headless/dialoge.h"
#include "platform/headless/eingabe.h"
#include "platform/headless/standarddialoge.h"
#include "platform/headless/system.h"
#include "tests/drawing/model/dialogsuche.h"
#include "tests/drawing/zeichnungshilfe.h"
#include "tests/fehlerdateisystem.h"
#include "tests/graphics/blatt.h"

// The save and load questions, the pens, grid and layer dialogs of a
// drawing, driven through the tool window's commands as the user reaches them.

namespace {

// The program's boxes: each answer queued, else the first button.
struct tboxen : tbasisumgebung {
    std::vector<std::string> gezeigt;          // "titel|zeilen"
    std::deque<int> antworten;
    int antwort(std::string_view t, std::string_view z) {
        gezeigt.push_back(std::string(t) + "|" + std::string(z));
        if (antworten.empty()) {
            return 1;
        }
        const int a = antworten.front();
        antworten.pop_front();
        return a;
    }
    int meldungsbox(std::string_view t, std::string_view z, std::string_view, int) override { return antwort(t, z); }
    int uebersetztemeldungsbox(std::string_view t, std::string_view z, std::string_view, int) override {
        return antwort(t, z);
    }
};

struct tansicht : tzeichnungsumgebung {
    std::vector<std::string> fragen;
    std::deque<bool> antworten;
    std::string status;
    int neuzeichnen = 0;
    void ansichtneuzeichnen() override { ++neuzeichnen; }
    void statustext(int, std::string_view t) override { status = t; }
    bool janeinfrage(std::string_view titel, std::string_view text) override {
        fragen.push_back(std::string(titel) + "|" + std::string(text));
        if (antworten.empty()) {
            return false;
        }
        const bool a = antworten.front();
        antworten.pop_front();
        return a;
    }
};

std::string dateiinhalt(const std::string& name) {
    std::ifstream f(name, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The count line of a drawing file, read apart from the drawing: the
// 24th line (identifier, 22 lines of defaults, count).
int anzahlzeile(const std::string& t) {
    std::size_t a = 0;
    for (int i = 0; i < 23; ++i) {
        a = t.find("\r\n", a);
        if (a == std::string::npos) {
            return -1;
        }
        a += 2;
    }
    return std::stoi(t.substr(a, t.find("\r\n", a) - a));
}

class zeichnungsdialoge : public tblatttest {
protected:
    theadlesseingabe eingabe;
    theadlessdialoge dialoge;
    theadlessstandarddialoge standard;
    theadlesssystem system;
    tansicht ansicht;
    tboxen boxen;
    tdienste eigene;
    std::unique_ptr<tdrwlet> d;
    std::string ordner;

    void SetUp() override {
        tblatttest::SetUp();
        zeichnungszustandzuruecksetzen();
        eigene.setze(&eingabe).setze(&dialoge).setze(&standard).setze(&system).setze(zeichnungsumgebung, &ansicht).setze(
            &boxen);
        dialoge.messbar = false;
        zeichnungsansichteinrichten();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        ordner = (std::filesystem::temp_directory_path() /
                  ("kruv_k4_" + std::to_string(std::random_device{}()) + "_" + info->name()))
                     .string();
        std::filesystem::create_directories(ordner);
        ordner += "/";
        d = std::make_unique<tdrwlet>("Test", tfensterid{}, 3);
        zeichnungsweltsetzen(*d);
        d->show(0);
    }
    void TearDown() override {
        d.reset();
        std::filesystem::remove_all(ordner);
        eigene.zuruecksetzen();
        zeichnungszustandzuruecksetzen();
        tblatttest::TearDown();
    }
    void datei(bool ok, const std::string& name) {
        standard.dateiantworten.push_back({ok, name + std::string(1, '\0'), 1});
    }
    // The dialog's layout: run once and cancelled.
    template <class F>
    rdialoglauf aufbau(F&& f) {
        dialoge.antworten.push_back(tdialogantwort().klick(2));
        f();
        return dialoge.laeufe.back();
    }
    int ebenen(std::initializer_list<int> e) {
        for (int x : e) {
            testlinie(*d, x, 0, x + 1, 1, 0, x);
        }
        return d->objektliste.count();
    }
    // The n-th combo box of a dialog run (0-based), 0 when none.
    static int kombi(const rdialoglauf& l, int n) {
        for (const auto& e : l.elemente) {
            if (e.klasse == 0x0085 && n-- == 0) {
                return e.id;
            }
        }
        return 0;
    }
    std::vector<int> ebenenliste() const {
        std::vector<int> e;
        for (int i = 0; i < d->objektliste.count(); ++i) {
            if (!d->objektliste.get(i).geloescht) {
                e.push_back(d->objektliste.get(i).ebene);
            }
        }
        return e;
    }
    void markieren(std::initializer_list<int> i) {
        for (int x : i) {
            d->objektliste.get(x).janein = 1;
        }
    }
};

// ---------------------------------------------------------------- saving

TEST_F(zeichnungsdialoge, sichernschreibtundmarkiertnachauswahl) {
    struct rfall {
        const char* name;
        DWLtartcad werkzeug;
        bool auswahl;
        int geschrieben;
        bool gesichert;
        int undo;
    };
    const rfall faelle[] = {
        {"alles", DWLbewegen_, false, 3, true, 0},
        {"Auswahl im Wahlwerkzeug", DWLbewegen_, true, 1, false, 1},
        {"Auswahl in anderem Werkzeug", DWLsololinie_, true, 3, true, 0},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.name);
        d->objektliste.Clear();
        d->undoliste.Clear();
        ebenen({1, 2, 3});
        std::array<bool, ebenenanzahl> weg{};
        weg[4] = true;
        testlinie(*d, 0, 0, 1, 1, 0, 5);
        ASSERT_TRUE(d->ebenenloeschenmit(weg));   // a deleted object and one undo step
        d->setzeartcad(c.werkzeug);
        if (c.auswahl) {
            markieren({1});
        }
        const std::string name = ordner + c.name + ".dlt";
        datei(true, name);
        ASSERT_TRUE(d->werkzeugbefehl(133));
        const std::string t = dateiinhalt(name);
        EXPECT_EQ(anzahlzeile(t), c.geschrieben + 1);
        EXPECT_EQ(t.find("DRWLET0005\t"), 0u);
        EXPECT_EQ(d->gesichert(), c.gesichert);
        EXPECT_EQ(d->undoliste.count(), c.undo);
        d->allesabwaehlen();
    }
    // Cancelled: nothing written.
    datei(false, ordner + "nie.dlt");
    EXPECT_FALSE(d->werkzeugbefehl(133));
    EXPECT_FALSE(std::filesystem::exists(ordner + "nie.dlt"));
}

TEST_F(zeichnungsdialoge, schreibfehlerlaesstaltedateiunddiezeichnung) {
    ebenen({1, 2});
    std::array<bool, ebenenanzahl> weg{};
    weg[1] = true;
    ASSERT_TRUE(d->ebenenloeschenmit(weg));
    const std::string name = ordner + "alt.dlt";
    { std::ofstream(name, std::ios::binary) << "ALT"; }
    tfehlerdateisystem fs;
    tdienste f;
    f.setze(&fs);
    // Each write call failing in turn (the first is tried twice).
    int fehler = 0;
    for (int n = 2;; ++n) {
        SCOPED_TRACE(n);
        fs.aufrufe = 0;
        fs.fehlerbei = n;
        boxen.gezeigt.clear();
        datei(true, name);
        const bool gesichert = d->sichern();
        if (fs.aufrufe < n) {
            EXPECT_TRUE(gesichert);
            break;
        }
        ++fehler;
        EXPECT_FALSE(gesichert);
        EXPECT_EQ(dateiinhalt(name), "ALT");
        EXPECT_FALSE(d->gesichert());
        EXPECT_EQ(d->undoliste.count(), 1);
        EXPECT_EQ(boxen.gezeigt, (std::vector<std::string>{"Fehler|Fehler beim Speichern der Datei |alt.dlt |"}));
    }
    EXPECT_GE(fehler, 3);
    EXPECT_TRUE(d->gesichert());
    EXPECT_EQ(d->undoliste.count(), 0);
    EXPECT_EQ(anzahlzeile(dateiinhalt(name)), 2);
}

// ---------------------------------------------------------------- loading

TEST_F(zeichnungsdialoge, ladenneuundhinzuaufstufeeins) {
    ebenen({1, 1});
    const std::string name = ordner + "q.dlt";
    datei(true, name);
    ASSERT_TRUE(d->werkzeugbefehl(133));
    d->objektliste.Clear();
    ebenen({1, 1, 1});
    struct rfall {
        const char* name;
        bool gesichert;
        std::vector<int> antworten;            // unsaved question, then "Wie laden ?"
        bool geladen;
        int objekte;
    };
    const rfall faelle[] = {
        {"ungesichert abgebrochen", false, {2}, false, 3},
        {"neu", false, {1, 1}, true, 2},
        {"hinzu", true, {2}, true, 4},
        {"Wie laden abgebrochen", true, {3}, false, 4},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.name);
        d->objektesave = c.gesichert;
        boxen.antworten.assign(c.antworten.begin(), c.antworten.end());
        datei(true, name);
        EXPECT_EQ(d->werkzeugbefehl(132), c.geladen);
        EXPECT_EQ(static_cast<int>(d->objektliste.count()), c.objekte);
        if (c.geladen) {
            EXPECT_TRUE(d->gesichert());
            EXPECT_FALSE(d->kommeausladen);
        }
        standard.dateiantworten.clear();
    }
}

TEST_F(zeichnungsdialoge, beschaedigtedateiaendertnichts) {
    ebenen({1, 2, 3});
    const std::string name = ordner + "q.dlt";
    datei(true, name);
    ASSERT_TRUE(d->werkzeugbefehl(133));
    const std::string ganz = dateiinhalt(name);
    d->objektliste.Clear();
    ebenen({4, 4});
    d->objektesave = true;
    // Cut after every line: refused with a message, the drawing stays.
    int schnitte = 0;
    for (std::size_t p = ganz.find("\r\n"); p != std::string::npos; p = ganz.find("\r\n", p + 2)) {
        if (p + 2 == ganz.size()) {
            break;
        }
        { std::ofstream(name, std::ios::binary) << ganz.substr(0, p + 2); }
        boxen.gezeigt.clear();
        boxen.antworten = {1};                 // "neu"
        datei(true, name);
        EXPECT_FALSE(d->laden(false, false)) << p;
        ++schnitte;
        ASSERT_EQ(ebenenliste(), (std::vector<int>{4, 4})) << p;
        ASSERT_FALSE(boxen.gezeigt.empty());
        EXPECT_EQ(boxen.gezeigt.back(), "Fehler|Datei ungeeignet !|");
        EXPECT_FALSE(d->kommeausladen);
    }
    EXPECT_GT(schnitte, 20);
    // A missing file: told, nothing changed.
    boxen.antworten = {1};
    datei(true, ordner + "fehlt.dlt");
    EXPECT_FALSE(d->laden(false, false));
    EXPECT_EQ(ebenenliste(), (std::vector<int>{4, 4}));
}

TEST_F(zeichnungsdialoge, ladenaufstufezweimitzeichenebene) {
    d->setversion2(true, 2, true, true);
    ebenen({2, 5});
    const std::string name = ordner + "q.dlt";
    datei(true, name);
    ASSERT_TRUE(d->werkzeugbefehl(133));
    d->zeichenebenesetzen(7);
    const rdialoglauf lauf = aufbau([&] { EXPECT_FALSE(d->laden(false, false)); });
    EXPECT_EQ(lauf.titel, "Bestätigen");
    // Added onto the drawing layer.
    dialoge.antworten.push_back(
        tdialogantwort().kreuz(id(lauf, "Auf Zeichenebene (7)"), true).klick(id(lauf, "Hinzu laden")));
    datei(true, name);
    ASSERT_TRUE(d->laden(false, false));
    EXPECT_EQ(ebenenliste(), (std::vector<int>{2, 5, 7, 7}));
    EXPECT_EQ(d->aktzeichenebene, 7);
    // New, layers taken from the file.
    dialoge.antworten.push_back(
        tdialogantwort().kreuz(id(lauf, "Ebenen übernehmen"), true).klick(id(lauf, "Neu laden")));
    datei(true, name);
    ASSERT_TRUE(d->laden(false, false));
    EXPECT_EQ(ebenenliste(), (std::vector<int>{2, 5}));
}

// ---------------------------------------------------------------- layers: delete and load are one undo

TEST_F(zeichnungsdialoge, ebeneladenisteinrueckgaengigschritt) {
    d->setversion2(true, 2, true, true);
    ebenen({3, 3});
    const std::string name = ordner + "q.dlt";
    datei(true, name);
    ASSERT_TRUE(d->werkzeugbefehl(133));
    d->objektliste.Clear();
    ebenen({1, 4, 4, 4});
    d->objektesave = true;
    const rdialoglauf haupt = aufbau([&] { d->werkzeugbefehl(143); });
    EXPECT_EQ(haupt.titel, "Ebenen ");
    rdialoglauf wahl = aufbau([&] { EXPECT_FALSE(d->laden(false, true)); });
    EXPECT_EQ(wahl.titel, "Bestätigen");
    const int liste = kombi(wahl, 0);
    ASSERT_NE(liste, 0);
    EXPECT_EQ(wahl.element(liste)->eintraege.at(3), "Ebene  4  (3 Objekte)");
    // Layer dialog "laden", onto layer 4, new: layer 4's objects replaced.
    dialoge.antworten.push_back(tdialogantwort().klick(id(haupt, "laden")));
    dialoge.antworten.push_back(tdialogantwort().auswahl(liste, 3).klick(id(wahl, "Neu laden")));
    datei(true, name);
    EXPECT_TRUE(d->werkzeugbefehl(143));
    EXPECT_EQ(ebenenliste(), (std::vector<int>{1, 4, 4}));
    EXPECT_FALSE(d->gesichert());
    ASSERT_EQ(d->undoliste.count(), 1);
    ASSERT_TRUE(d->undobefehl());
    EXPECT_EQ(ebenenliste(), (std::vector<int>{1, 4, 4, 4}));
    // An old format is refused onto a layer.
    { std::ofstream(name, std::ios::binary) << "0 DRWLET0001\r\n0\r\n"; }
    dialoge.antworten.push_back(tdialogantwort().auswahl(liste, 3).klick(id(wahl, "Neu laden")));
    datei(true, name);
    EXPECT_FALSE(d->laden(false, true));
    EXPECT_EQ(boxen.gezeigt.back(), "Fehler|Datei ungeeignet !|");
    EXPECT_EQ(ebenenliste(), (std::vector<int>{1, 4, 4, 4}));
}

}  // namespace
