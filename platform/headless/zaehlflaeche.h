/*
 * Accepts every drawing call and keeps nothing but three running totals, so the cost measured is
 * that of the code that draws.
 */
#pragma once
#include "platform/zeichenflaeche.h"

// A surface that only counts what it is given: for benchmarks, where
// recording every primitive would measure the recorder.
struct tzaehlflaeche : tzeichenflaeche {
    // Nothing here resets the totals; a fresh surface starts at 0.
    long long linien = 0, polygone = 0, texte = 0;
    void stift(rcolor_ext, int) override {}
    void nullstift() override {}
    void rastermodus(trastermodus) override {}
    void linie(int, int, int, int) override { ++linien; }
    void cliprechteck(int, int, int, int) override {}
    void textfarbe(rcolor_ext) override {}
    // One per call, whatever the number of points.
    void polygon(std::span<const rpixelpunkt>, rcolor_ext) override { ++polygone; }
    // Reports success for any polygon, even an empty one, though no clipping is applied to later
    // calls.
    bool clippolygon(std::span<const rpixelpunkt>, int, const rrechteck*) override { return true; }
    void hintergrunddeckend(bool) override {}
    rcolor_ext hintergrundfarbe() override { return {255, 255, 255}; }
    void schrift(const rlogfont&) override {}
    void raster(const rraster&, int, int, int, int, bool) override {}
    void metadatei(const tmetainhalt&, int, int, int, int) override {}
    void text(int, int, std::string_view, const rrechteck*) override { ++texte; }
};
