/*
 * Declares the fixtures and recorders the shell tests share. tshelltest owns the fake services and
 * the test folder, and tmalertest adds a recording surface so that a paint can be compared as a
 * list of primitives. For input tests, protokollobjekte swaps the sheet objects for recorders that
 * all write to the fixture's protokoll, which keeps the order of calls across objects.
 */
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "base/abbildung.h"
#include "base/dialogs/menue.h"
#include "base/geraet.h"
#include "base/programm.h"
#include "base/zuletzt.h"
#include "platform/headless/oberflaeche.h"
#include "platform/headless/registry.h"
#include "platform/headless/standarddialoge.h"
#include "platform/headless/system.h"
#include "platform/plattform.h"
#include "tests/dienste.h"
#include "results/ergebnisdatei.h"
#include "results/ergebnisdaten.h"
#include "results/plan.h"
#include "results/zeitschritte.h"
#include "shell/blattobjekte.h"
#include "shell/fensterteile.h"
#include "shell/maler.h"
#include "shell/menues.h"
#include "shell/registryspeicher.h"
#include "shell/zustand.h"
#include "tests/graphics/blatt.h"
#include "tools/beispielnetz/beispielnetz.h"

// Message boxes answered from a queue (then 1), each noted as
// "titel|zeilen|knoepfe".
struct rboxen {
    std::vector<std::string> gezeigt;
    // Taken from the front, one for each box; SetUp drops what an earlier test left over.
    std::deque<int> antworten;
};
extern rboxen boxen;

// A sheet object that notes every handler called as "name:handler" and
// takes the messages of the handlers listed in nimmt.
class tprotokollobjekt : public tblattobjekt {
public:
    // The list is held by reference and must outlive the recorder.
    tprotokollobjekt(std::string name, std::vector<std::string>& protokoll) : name_(std::move(name)), p_(protokoll) {}
    // Holds bare handler words such as "linksab", without the object's name. While it is empty,
    // every handler that returns a result through notiere declines.
    std::vector<std::string> nimmt;
    // The answer of gesichert(), which is not itself noted.
    bool gespeichert = true;

    bool wmmousemove(int, int) override { return notiere("bewegung"); }
    bool wmlbuttondown(int, int) override { return notiere("linksab"); }
    bool wmlbuttonup(int, int) override { return notiere("linksauf"); }
    bool wmlbuttondblclk(int, int) override { return notiere("linksdoppel"); }
    bool wmrbuttondown(int, int) override { return notiere("rechtsab"); }
    bool wmrbuttonup(int, int) override { return notiere("rechtsauf"); }
    bool wmrbuttondblclk(int, int) override { return notiere("rechtsdoppel"); }
    bool wmkeydown(int) override { return notiere("taste"); }
    bool finden(int, int) override { return notiere("finden"); }
    bool info() override { return notiere("info"); }
    bool gesichert() const override { return gespeichert; }
    // The result of notiere is dropped here and in reset, so listing these two words in nimmt has
    // no effect.
    void zeichnen(std::string_view) override { notiere("zeichnen"); }
    void reset() override { notiere("reset"); }

private:
    // Notes the call whether or not it is taken: with nimmt = {"finden"}, finden returns true and
    // wmmousemove false, but both are in the list.
    bool notiere(const std::string& h) {
        p_.push_back(name_ + ":" + h);
        return std::find(nimmt.begin(), nimmt.end(), h) != nimmt.end();
    }
    std::string name_;
    std::vector<std::string>& p_;
};

class tshelltest : public ::testing::Test {
public:
    // Public because the window object in the .cpp appends to it from outside the class.
    std::vector<int> gesendet;                 // commands the view sent itself

protected:
    theadlessregistry registry;
    theadlessstandarddialoge standarddialoge;
    theadlessoberflaeche oberflaeche;
    theadlesssystem* system = nullptr;
    std::filesystem::path ordner;
    std::vector<std::string> protokoll;
    // Declared after the services it is given, so it is destroyed before them.
    tdienste dienste;

    void SetUp() override;
    void TearDown() override;

    // Every sheet object a recorder named as its global.
    void protokollobjekte();
    // The cast is unchecked: call protokollobjekte first.
    tprotokollobjekt& objekt(std::unique_ptr<tblattobjekt>& o) { return static_cast<tprotokollobjekt&>(*o); }

    // The menu bar set last.
    std::vector<rmenuepopupplan> menue() const {
        // With no menu set yet the result is an empty plan, so check for that before indexing.
        return oberflaeche.leisten.empty() ? std::vector<rmenuepopupplan>{} : oberflaeche.leisten.back().plan;
    }
    // A sample file in the test folder.
    std::string beispiel(const std::string& name, const rbeispielvorgabe& v);
    // Loads through the open dialog.
    bool laden(const std::string& datei);
};

extern tshelltest* aktuellershelltest;

// The painter on the recording surface.
class tmalertest : public tshelltest {
protected:
    taufzeichnung flaeche;
    theadlessschriften schriften;
    tgrafikaufnahme grafik;
    void SetUp() override {
        // The base must come first: it installs its own graphics service, which the recording one
        // below then replaces.
        tshelltest::SetUp();
        plotzustandzuruecksetzen();
        textzustandzuruecksetzen();
        schriftzustandzuruecksetzen();
        schriftslotsinit();
        dienste.setze(&schriften).setze(&grafik);
        programminfo.programmordner = laufzeitordner();
        geraetezustand.aktuellerdc = &flaeche;
        geraetezustand.clientbereich = {0, 0, 700, 1000};
        // Units per pixel for the 700 pixel width set above: 12768.0 / 700 = 18.24. The double
        // literal matters, as integer division would give 18.
        abbildung.einheitenjepixel = abbildung.einheitenjepixelzoom = 12768.0 / 700;
    }
    void TearDown() override {
        // The surface is a member of this fixture, so the global pointer to it must not outlast
        // the test.
        geraetezustand.aktuellerdc = nullptr;
        tshelltest::TearDown();
    }
    std::vector<rprimitiv> zeichnen(tdarstellung modus) {
        ergebnisdaten.darstellungsmodus = modus;
        // Without clearing, the primitives of earlier paints would pile up and two paints of the
        // same picture would never compare equal.
        flaeche.liste.clear();
        EXPECT_TRUE(bildzeichnen("x.cad", false));
        return flaeche.liste;
    }
};
