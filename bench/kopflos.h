#pragma once
// What the benchmarks of the plotting layer and the drawing component run
// on: the headless services and the screen device on a counting surface.
#include <string>

#include "base/geraet.h"
#include "base/schrift.h"
#include "graphics/plot.h"
#include "platform/headless/dateisystem.h"
#include "platform/headless/dialoge.h"
#include "platform/headless/schriften.h"
#include "platform/headless/system.h"
#include "platform/plattform.h"
#include "platform/headless/zaehlflaeche.h"

// System, files, fonts and scripted dialogs, installed for the whole run,
// with the character sets of the sources' run-time folder.
struct tkopflosedienste {
    theadlesssystem system;
    theadlessdateisystem dateisystem;
    theadlessschriften schriften;
    theadlessdialoge dialoge;
    tkopflosedienste() {
        plattform.system = &system;
        plattform.dateisystem = &dateisystem;
        plattform.schriften = &schriften;
        plattform.dialoge = &dialoge;
        dialoge.messbar = false;
        schriftslotsinit();
        geraetezustand.programmordner = std::string(KRUV_BENCHORDNER) + "/../resources/laufzeit/";
    }
    tkopflosedienste(const tkopflosedienste&) = delete;
    tkopflosedienste& operator=(const tkopflosedienste&) = delete;
};

// The screen device drawing onto f: a client area of 760 x 1100 pixels,
// 12 device units a pixel, an A3 sheet.
inline void zaehlbildschirm(tzaehlflaeche& f) {
    auto& z = geraetezustand;
    z.aktuellerdc = &f;
    z.clientbereich = {0, 0, 760, 1100};
    z.einheitenjepixel = 12;
    z.einheitenjepixelzoom = 12;
    grinit("", geraetbildschirm, false, 297, 1);
}
