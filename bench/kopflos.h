#pragma once
// What the benchmarks of the plotting layer and the drawing component run
// on: the headless services and the screen device on a counting surface.
#include <cmath>
#include <string>

#include "base/abbildung.h"
#include "base/geraet.h"
#include "base/programm.h"
#include "base/schrift.h"
#include "drawing/model/objekt_drwlet.h"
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
        programminfo.programmordner = std::string(KRUV_BENCHORDNER) + "/../resources/laufzeit/";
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
    abbildung.einheitenjepixel = 12;
    abbildung.einheitenjepixelzoom = 12;
    grinit("", geraetbildschirm, false, 297, 1);
}

// Line i of the drawing benchmarks: lines and open rectangles spread over
// 0..weite (x) by 0..weite (y), every third one dashed when gestrichelt.
inline tlinie_drwlet beispiellinie(int i, double weite, bool gestrichelt) {
    tlinie_drwlet l;
    const double x = std::fmod(i * 7.31, weite), y = std::fmod(i * 3.17, weite);
    l.x1 = x;
    l.y1 = y;
    l.x2 = x + 5 + i % 7;
    l.y2 = y + 3 + i % 5;
    l.tuep = i % 3 == 1 ? 1 : 0;
    l.artstrichel = gestrichelt && i % 3 == 2 ? 1 : 0;
    return l;
}
