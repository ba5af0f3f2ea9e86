#pragma once
#include "base/abbildung.h"
#include "base/geraet.h"
#include "drawing/editor/zeichnung.h"
#include "graphics/plot.h"

// The rules of a drawing's selection and tools, and its mouse tools'
// working state, reached directly for states no user path reaches alone:
// the drawing keeps them private.
struct tzeichnungsprobe {
    static rauswahl& auswahl(tdrwlet& d) { return d.auswahl_; }
    static rwerkzeug& werkzeug(tdrwlet& d) { return d.werkzeug_; }
    static rmauszustand& maus(tdrwlet& d) { return d.maus_; }
    // A load as the tool window's: older file forms are read.
    static bool& kommeausladen(tdrwlet& d) { return d.kommeausladen_; }
    static bool& war_in_domausrad(tdrwlet& d) { return d.war_in_domausrad_; }
    // The objects and undo steps built or changed as a case needs them.
    static TObjektliste& objekte(tdrwlet& d) { return d.objektliste; }
    static TUndoliste& undo(tdrwlet& d) { return d.undoliste; }
    static TUndoliste& redo(tdrwlet& d) { return d.redoliste; }
};

// The view of the drawing tests: the screen device, 128 pixels to the
// sheet's height, a client area of 1000 x 1500 pixels.
inline void zeichnungsansichteinrichten() {
    grinit("", geraetbildschirm, false, 297, 1);
    auto& z = abbildung;
    z.einheitenjepixel = z.einheitenjepixelzoom = 12768.0 / 128;
    z.pixeljeeinheit = 128 / 12768.0;
    geraetezustand.clientbereich = {0, 0, 1000, 1500};
}

// The world 0..128 in both axes on the whole frame: one world unit a pixel
// in zeichnungsansichteinrichten's view.
inline void zeichnungsweltsetzen(tdrwlet& d) {
    d.initgrundwerte("plan", 0, 0, 0, 128, 128, 0, 0, 1, 1, 1.0, 1.0, 420, 297, 6, false);
}

// A line of kind tuep on layer ebene; its 0-based place in the list.
inline int testlinie(tdrwlet& d, double x1, double y1, double x2, double y2, int tuep = 0, int ebene = 1) {
    tlinie_drwlet l;
    l.x1 = x1;
    l.y1 = y1;
    l.x2 = x2;
    l.y2 = y2;
    l.tuep = tuep;
    const int i = tzeichnungsprobe::objekte(d).addline(l);
    tzeichnungsprobe::objekte(d).get(i).ebene = ebene;
    return i;
}
