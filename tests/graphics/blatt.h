/*
 * Gives graphics tests a plotting layer that draws into a recording instead of a window. SetUp
 * resets the layer's global state, points it at the recording surface and installs recording
 * services; TearDown takes these pointers back before the fixture dies. Messages from both
 * recorders end in one shared list, which a test reads after it has drawn.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/abbildung.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/programm.h"
#include "base/schrift.h"
#include "base/umgebung.h"
#include "graphics/geraete.h"
#include "graphics/plot.h"
#include "graphics/text.h"
#include "platform/headless/aufzeichnung.h"
#include "platform/headless/dateisystem.h"
#include "platform/headless/schriften.h"
#include "platform/plattform.h"
#include "tests/dienste.h"
#include "tests/testdaten.h"

// A fresh plotting layer on the recording surface: screen device, one
// pixel per device unit, STANDARD.STZ from resources/laufzeit.
inline std::string laufzeitordner() {
    std::string pfad = testdaten();
    // Cuts at the last tests/data, so /a/tests/data/ turns into /a/resources/laufzeit/.
    return pfad.substr(0, pfad.rfind("tests/data")) + "resources/laufzeit/";
}

// The list outlives each fixture, so SetUp empties it; otherwise a test would count the messages
// of the one before.
inline std::vector<std::string>& gesammeltemeldungen() {
    static std::vector<std::string> m;
    return m;
}

inline void meldungsammeln(std::string_view titel, std::string_view text) {
    gesammeltemeldungen().push_back(ohnenamenmarken(std::string(titel) + "|" + std::string(text)));
}

// The plotting layer's messages collected; its DXF output to dxfziel when
// one is given.
struct tgrafikaufnahme : tgrafikumgebung {
    tdxfausgabe* dxfziel = nullptr;
    // Without a target the base class supplies the output.
    tdxfausgabe& dxf() override { return dxfziel != nullptr ? *dxfziel : tgrafikumgebung::dxf(); }
    void meldung(std::string_view titel, std::string_view text) override { meldungsammeln(titel, text); }
    void dateimeldung(std::string_view dateiname, std::string_view text) override {
        // The suffix tells file messages from plain ones in the shared list.
        meldungsammeln(dateiname, std::string(text) + " [Datei]");
    }
};

// The program-wide box, collected with its buttons.
struct tbasisaufnahme : tbasisumgebung {
    int uebersetztemeldungsbox(std::string_view titel, std::string_view zeilen, std::string_view knoepfe,
                               int vorgabe) override {
        meldungsammeln(titel, std::string(zeilen) + " [" + std::string(knoepfe) + "]");
        // Answers as if the default button had been pressed, so no test waits for a user.
        return vorgabe;
    }
};

class tblatttest : public ::testing::Test {
protected:
    taufzeichnung flaeche;
    theadlessschriften schriften;
    theadlessdateisystem dateisystem;
    tgrafikaufnahme grafik;
    tbasisaufnahme basis;
    tdienste dienste;

    void SetUp() override {
        // The resets come first, as they would undo the values set further down.
        geraetezustandzuruecksetzen();
        plotzustandzuruecksetzen();
        textzustandzuruecksetzen();
        schriftzustandzuruecksetzen();
        schriftslotsinit();
        gesammeltemeldungen().clear();
        auto& z = geraetezustand;
        programminfo.programmordner = laufzeitordner();
        z.aktuellerdc = &flaeche;
        z.clientbereich = {0, 0, 20000, 20000};
        abbildung.einheitenjepixel = 1;
        abbildung.einheitenjepixelzoom = 1;
        dienste.setze(&schriften).setze(&dateisystem).setze(&grafik).setze(&basis);
    }
    void TearDown() override {
        dienste.zuruecksetzen();
        // Points at this fixture's own surface, which is about to go.
        geraetezustand.aktuellerdc = nullptr;
        geraetezustand.cadstrom.reset();
    }
    // grinit on the screen, then a picture space of the whole sheet with
    // user units equal to device units.
    void geraeteblatt(int geraet = geraetbildschirm) {
        grinit("", geraet, false, 297, 1);
        pspace(0, 1, 0, 1);
        map(0, 12768, 0, 12768);
        // Drops whatever the set-up recorded, so a test finds only its own strokes.
        flaeche.liste.clear();
    }
};
