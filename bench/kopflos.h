#pragma once
// What the benchmarks of the plotting layer and the drawing component run
// on: the headless services and a surface that only counts its lines.
#include <string>

#include "base/geraet.h"
#include "base/schrift.h"
#include "graphics/plot.h"
#include "platform/headless/dateisystem.h"
#include "platform/headless/dialoge.h"
#include "platform/headless/schriften.h"
#include "platform/headless/system.h"
#include "platform/plattform.h"
#include "platform/zeichenflaeche.h"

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

struct tzaehlflaeche : tzeichenflaeche {
    long linien = 0;
    void stift(rcolor_ext, int) override {}
    void nullstift() override {}
    void rastermodus(trastermodus) override {}
    void linie(int, int, int, int) override { ++linien; }
    void cliprechteck(int, int, int, int) override {}
    void textfarbe(rcolor_ext) override {}
    void polygon(std::span<const rpixelpunkt>, rcolor_ext) override {}
    bool clippolygon(std::span<const rpixelpunkt>, int, const rrechteck*) override { return true; }
    void hintergrunddeckend(bool) override {}
    rcolor_ext hintergrundfarbe() override { return {255, 255, 255}; }
    void schrift(const rlogfont&) override {}
    void raster(const rraster&, int, int, int, int, bool) override {}
    void metadatei(const tmetainhalt&, int, int, int, int) override {}
    void text(int, int, std::string_view, const rrechteck*) override {}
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
