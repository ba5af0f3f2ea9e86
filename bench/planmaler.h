#pragma once
// The plan as the shell paints it, onto a counting surface: a client area
// of 1000 x 1200 pixels, the units per pixel of an A3 sheet across it.
#include "base/abbildung.h"
#include "base/geraet.h"
#include "platform/headless/zaehlflaeche.h"
#include "results/ergebnisdaten.h"
#include "shell/maler.h"

struct tplanmaler {
    tzaehlflaeche flaeche;
    tplanmaler() {
        geraetezustand.clientbereich = {0, 0, 1000, 1200};
        abbildung.einheitenjepixel = abbildung.einheitenjepixelzoom = 12768.0 / 1000;
    }
    // The picture of the given kind, painted once.
    void operator()(tdarstellung modus) {
        geraetezustand.aktuellerdc = &flaeche;
        ergebnisdaten.darstellungsmodus = modus;
        bildzeichnen("", false);
        geraetezustand.aktuellerdc = nullptr;
    }
};
