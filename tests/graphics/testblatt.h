#pragma once
#include <memory>
#include <string>

#include "base/geraet.h"
#include "base/stift.h"
#include "base/zahltext.h"
#include "graphics/formen.h"
#include "graphics/geraete.h"
#include "graphics/linienmarken.h"
#include "graphics/plot.h"
#include "graphics/text.h"

// The test sheet drawn by the SVG test and, through GDI, by the Win32
// test: picture units 0..1.414 wide, 0..1 high (A4 landscape).
inline void testblattzeichnen() {
    auto& z = stiftzustand;
    grinit("", geraetbildschirm, false, 297, 210.0 / 297);
    for (int i = 0; i < 8; ++i) {
        z.stifttabelle[static_cast<std::size_t>(i)] = {0.25f, static_cast<std::uint8_t>(i * 30), 0,
                                                       static_cast<std::uint8_t>(200 - i * 20)};
    }
    z.farbtabelle[1] = {255, 200, 0};
    z.farbtabelle[2] = {0, 160, 255};
    z.farbtabelle[3] = {120, 220, 120};
    // Line kinds, one row each: solid, dashed, dash-dot, dotted.
    pspace(0.05, 1.36, 0.05, 0.95);
    map(0, 130, 0, 90);
    setzestift(1);
    border();
    for (int art = 0; art < 4; ++art) {
        setstrichelung(art, 5.0);
        positn(5, 85 - art * 5);
        join(60, 85 - art * 5);
        join(60, 83 - art * 5);               // the pattern runs on round the corner
    }
    // Thick lines of 2 to 5 strokes.
    z.stifttabelle[9] = {0.0f, 0, 0, 0};
    setstrichelung(0, 5.0);
    setzestift(10);
    dyp_strich(0, 2);
    for (int n = 2; n <= 5; ++n) {
        newpene(n);
        positn(5, 62 - (n - 2) * 4);
        join(60, 62 - (n - 2) * 4);
    }
    setzestift(2);
    // Fills and a framed rectangle.
    rechteckfuellen(2, 70, 70, 85, 85);
    rechteckfuellenumrahmen(3, 0, 90, 70, 105, 85);
    rechteckfuellenumrahmen(4, 3, 125, 70, 110, 85);
    // A clip polygon (a triangle) cuts a fan of lines and a fill.
    auto poly = std::make_unique<tfillpoly>();
    initpoly(*poly);
    addpoly(*poly, 70, 20);
    addpoly(*poly, 125, 20);
    addpoly(*poly, 97, 60);
    clippoly(*poly, 1);
    setzestift(3);
    for (int i = 0; i <= 20; ++i) {
        positn(65, 15 + i * 2.5);
        join(130, 65 - i * 2.5);
    }
    bildbereicherneuern();                     // ends the clip polygon
    // Text sizes in the vector font, then the Windows font, then an angle.
    setzestift(1);
    double y = 45;
    for (double groesse : {10.0, 20.0, 30.0, 45.0}) {
        ctrmag(groesse);
        positn(5, y);
        typecs("Größe " + ganzzahltext(static_cast<int>(groesse), 0) + ": Ä Ö Ü ä ö ü ß ° ± ² ³ µ ¿á é ñ", 1);
        y -= groesse / 5 + 2;
    }
    setwindowsschriften(true);
    ctrmag(30);
    positn(5, 18);
    typecs("Windows-Schrift Äß 123", 1);
    setwindowsschriften(false);
    ctrmag(25);
    ctrori(30);
    positn(40, 5);
    typecsweiss("schräg 30°", 1, false);
    ctrori(0);
    // Axes and line marks in a small diagram.
    pspace(0.75, 1.05, 0.1, 0.3);
    map(0, 7, 0, 5);
    ctrmag(15);
    setzestift(4);
    achsen(false);
    setzestift(5);
    positn(1, 1);
    joinmitpfeil(6, 4, 0.6, 0.4, true, false, 200, 0, 0, true);
    endstriche(1, 4.5, 5, 4.5, 0.3);
    linieinrechteck(0, 0, 7, 5, 2, 0.5, 4, 2);
}
