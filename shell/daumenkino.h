#pragma once
#include <cstdint>

// The flip-book: the time steps shown one after the other, driven by the
// view's timer.

// What a tick needs of the result file; the shell installs the reader of
// the loaded file, tests their own.
struct tdaumenkinoleser {
    tdaumenkinoleser() = default;
    tdaumenkinoleser(const tdaumenkinoleser&) = delete;
    tdaumenkinoleser& operator=(const tdaumenkinoleser&) = delete;
    virtual ~tdaumenkinoleser() = default;
    // The file on disk is the one loaded; otherwise the changed-file error.
    virtual bool dateiunveraendert();
    // The first stored step at or after the chosen time, without a dialog.
    virtual bool einlesen();
    virtual bool naechster();                  // the next stored step
    virtual void signal();                     // the beep after a change of picture
};
extern tdaumenkinoleser* daumenkinoleser;      // never null

// The settings kept for the run besides those of the evaluation file (the
// step size is the "Zeitschrittgröße" shared with the seepage lines).
struct rdaumenkino {
    bool bildwechselsignal = false;
    std::int32_t zaehler = 0;                  // ticks since the last change of picture
    bool imschritt = false;                    // a tick is being handled
};
extern rdaumenkino daumenkinozustand;
inline void daumenkinozuruecksetzen() { daumenkinozustand = {}; }

// The refusals, the dialog and the start.
void daumenkino();
// One tick of timer 14.
void zeitgeberschritt();
