/*
 * Runs a drawing without a screen: tests queue answers ahead, the stubs hand them out from the
 * front and log what was asked, and the tests then compare the logs. The fixture registers the
 * headless services and both stubs in one tdienste before it builds the drawing, and it destroys
 * the drawing before that registration is undone. A test that replaces the drawing goes through
 * neu, so that the world setup and show are repeated.
 */
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "base/dialogs/diazuvo.h"
#include "base/dialogs/uebersetzer.h"
#include "base/umgebung.h"
#include "drawing/editor/zeichnung.h"
#include "drawing/editor/zeichnungsumgebung.h"
#include "platform/headless/dialoge.h"
#include "platform/headless/eingabe.h"
#include "platform/headless/oberflaeche.h"
#include "platform/headless/standarddialoge.h"
#include "platform/headless/system.h"
#include "tests/drawing/model/dialogsuche.h"
#include "tests/drawing/zeichnungshilfe.h"
#include "tests/graphics/blatt.h"

// The program's boxes: each answer queued, else the first button.
struct tboxen : tbasisumgebung {
    std::vector<std::string> gezeigt;          // "titel|zeilen"
    std::deque<int> antworten;
    // Both kinds of box share this log and queue. With {2} queued the first box returns 2 and the
    // next one 1.
    int antwort(std::string_view t, std::string_view z) {
        gezeigt.push_back(ohnenamenmarken(std::string(t) + "|" + std::string(z)));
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

// The view around the drawing: status texts, repaints and yes/no questions
// (each answer queued, else no).
struct tansicht : tzeichnungsumgebung {
    std::vector<std::string> fragen;
    std::deque<bool> antworten;
    std::string status;
    int neuzeichnen = 0;
    void ansichtneuzeichnen() override { ++neuzeichnen; }
    void statustext(int, std::string_view t) override { status = t; }
    // The question is logged before the queue is looked at, so unanswered ones show up in fragen
    // too.
    bool janeinfrage(std::string_view titel, std::string_view text) override {
        fragen.push_back(ohnenamenmarken(std::string(titel) + "|" + std::string(text)));
        if (antworten.empty()) {
            return false;
        }
        const bool a = antworten.front();
        antworten.pop_front();
        return a;
    }
};

// Binary mode keeps CR LF pairs as they are. A file that cannot be opened gives an empty string,
// just like an empty file.
inline std::string dateiinhalt(const std::string& name) {
    std::ifstream f(name, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// A drawing of level 3 shown in its tool window, with scripted dialogs,
// boxes and file choosers and a temporary folder of its own.
class tzeichnungsdialogtest : public tblatttest {
protected:
    theadlesseingabe eingabe;
    theadlessdialoge dialoge;
    theadlessstandarddialoge standard;
    theadlesssystem system;
    theadlessoberflaeche oberflaeche;
    tansicht ansicht;
    tboxen boxen;
    tdienste eigene;
    std::unique_ptr<tdrwlet> d;
    std::string ordner;

    void SetUp() override {
        tblatttest::SetUp();
        zeichnungszustandzuruecksetzen();
        eigene.setze(&eingabe).setze(&dialoge).setze(&standard).setze(&system).setze(&oberflaeche).setze(
            zeichnungsumgebung, &ansicht).setze(&boxen);
        dialoge.messbar = false;
        zeichnungsansichteinrichten();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        ordner = (std::filesystem::temp_directory_path() /
                  ("kruv_dialoge_" + std::to_string(std::random_device{}()) + "_" + info->name()))
                     .string();
        std::filesystem::create_directories(ordner);
        // Added only after the folder exists, so that a test can append a bare file name.
        ordner += "/";
        neu(std::make_unique<tdrwlet>("Test", tfensterid{}, 3));
    }
    void TearDown() override {
        // The drawing goes first, while the services it was built with are still registered.
        d.reset();
        std::filesystem::remove_all(ordner);
        eigene.zuruecksetzen();
        zeichnungszustandzuruecksetzen();
        tblatttest::TearDown();
    }
    // The caller has already built z when the old drawing is destroyed here, so both exist for a
    // moment.
    void neu(std::unique_ptr<tdrwlet> z) {
        d.reset();
        d = std::move(z);
        zeichnungsweltsetzen(*d);
        d->show(0);
    }
    // The next file chooser answers ok with name.
    void datei(bool ok, const std::string& name) {
        // The appended null counts in the length: "a.dxf" is passed on as six characters.
        standard.dateiantworten.push_back({ok, name + std::string(1, '\0'), 1});
    }
    // The dialog's layout: run once and cancelled.
    template <class F>
    rdialoglauf aufbau(F&& f) {
        // f must open a dialog: otherwise this answer stays queued for a later one, and back() has
        // no valid element if nothing was logged.
        dialoge.antworten.push_back(tdialogantwort().klick(2));
        f();
        return dialoge.laeufe.back();
    }
    // A box of the program's own (a dialog run) with this title and line.
    bool gemeldet(const std::string& titel, const std::string& text) const {
        // Looks through the whole log, so a match may stem from an earlier step unless laeufe was
        // cleared.
        for (const auto& lauf : dialoge.laeufe) {
            if (lauf.titel == titel && hat(lauf, text)) {
                return true;
            }
        }
        return false;
    }
    // One element must match as a whole, so a message split over two lines has to be checked line
    // by line.
    static bool hat(const rdialoglauf& l, const std::string& text) {
        for (const auto& e : l.elemente) {
            if (leerzeichenweg(e.text) == leerzeichenweg(text)) {
                return true;
            }
        }
        return false;
    }
};
