#pragma once
#include <string>

#include "platform/headless/dialoge.h"
#include "platform/headless/eingabe.h"
#include "shell/auswertung.h"
#include "shell/dienste.h"
#include "shell/start.h"
#include "tests/shell/shell_hilfe.h"

// A legend as the user reaches it through the shell: headless dialogs and
// input, the shell's environments, the sheet objects and a view of
// 700 x 1000 pixels.
class tlegendenbefehlstest : public tmalertest {
protected:
    theadlessdialoge dialoge;
    theadlesseingabe eingabe;
    tshellergebnisumgebung ergebnis;
    tshellauswertungsumgebung auswertung;

    void SetUp() override {
        tmalertest::SetUp();
        dienste.setze(&dialoge).setze(&eingabe).setze(&ergebnis).setze(auswertungsumgebung, &auswertung);
        dialoge.messbar = false;
        objekteanlegen();
        auto& g = geraetezustand;
        g.ansichtfenster = tfensterid{7};
        g.clientrechteck = {0, 0, 700, 1000};
        g.bildschirmhoehe = 1000;
    }
    // A sample with boeden soils, of a flow file (kind 1) or a heat file.
    void legendenbeispiel(const std::string& name, int boeden, bool waerme) {
        rbeispielvorgabe v;
        v.boeden = boeden;
        v.waerme = waerme;
        v.systemart = waerme ? 4 : 1;
        if (waerme) {
            v.kennung = "WUZONEUWIN95_03";
        }
        ASSERT_TRUE(laden(beispiel(name, v)));
    }
    // The pixel of a sheet point in millimetres.
    static int pixelx(double x) { return static_cast<int>(x * 700 / plan.blatthoehe); }
    static int pixely(double y) { return 700 - static_cast<int>(y * 700 / plan.blatthoehe); }
};
