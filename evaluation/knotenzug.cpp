/*
 * Draws a chain of mesh nodes as one polyline and then writes each node's number beside it, after
 * checking the list against the loaded mesh so that a bad list leaves no partial drawing.
 */
#include "evaluation/knotenzug.h"

#include "base/geraet.h"
#include "base/zahltext.h"
#include "evaluation/auswertungsumgebung.h"
#include "graphics/plot.h"
#include "graphics/text.h"
#include "results/ergebnisdaten.h"
#include "results/plan.h"

void knotenzugzeichnen(const std::vector<std::int32_t>& knoten, std::int32_t n, trastermodus zeichenart, bool mitdc,
                       const std::function<void()>& stiftsetzen) {
    // The list counts from 1, so n nodes need at least n + 1 entries; entry 0 is never read.
    if (n < 1 || static_cast<std::size_t>(n) >= knoten.size()) {
        return;
    }
    const auto& d = ergebnisdaten;
    const auto knotenvon = [&knoten](std::int32_t i) { return knoten[static_cast<std::size_t>(i)]; };
    // Nothing is drawn of a list that does not fit the mesh.
    for (std::int32_t i = 1; i <= n; ++i) {
        if (knotenvon(i) < 1 || knotenvon(i) > d.kkn) {
            return;
        }
    }
    const auto x = [&](std::int32_t i) { return d.knotenx[static_cast<std::size_t>(knotenvon(i))]; };
    const auto y = [&](std::int32_t i) { return d.knoteny[static_cast<std::size_t>(knotenvon(i))]; };
    // Kept as a lambda so the same steps run directly or inside ansichtdirekt.
    const auto zeichnen = [&] {
        planzeichnungsinit(false);
        stiftsetzen();
        ctrmag(plan.schriftgroesseganglinienschnitt);
        zeichenmodus(zeichenart);
        positn(x(1), y(1));
        for (std::int32_t i = 2; i <= n; ++i) {
            join(x(i), y(i));
        }
        for (std::int32_t i = 1; i <= n; ++i) {
            positn(x(i), y(i));
            linefd(0.5);
            tcscendirekt(ganzzahltext(i, 1));
        }
        // Copy mode and pen 1 are set again so that later drawing does not inherit zeichenart.
        zeichenmodus(trastermodus::kopieren);
        setzestift(1);
    };
    if (mitdc) {
        auswertungsumgebung->ansichtdirekt(zeichnen);
    } else {
        zeichnen();
    }
}
