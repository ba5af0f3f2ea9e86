#pragma once
#include <cstdint>
#include <vector>

#include "base/bufstream.h"
#include "base/schalter.h"
#include "results/projekt.h"

// Time steps: the index of the loaded file, reading one step into the
// arrays of ergebnisdaten, stepping, and the maxima over all times.

// Maxima of the current time, as the arrow and water-quantity set-ups found them.
struct raktuellemaxima {
    double geschwindigkeit = 0;
    double gradient = 0;
    double wassermenge = 0;
};

struct rallezeiten {
    // Bit 0 determined, bit 1 used for isolines, bit 2 for arrows, bit 3 for quantities.
    std::int32_t allezeitenzustand = 0;
    std::int32_t summenvorhanden = 6;          // summenmenge holds sums (5/6)
    std::int32_t differenzenbekannt = 6;
    // Switches of the water-quantity pictures read here: covering-layer
    // quantities shown, sums shown instead of rates (5/6).
    std::int32_t deckschichtmengen = 6;
    std::int32_t summiertewassermengen = 6;

    std::int32_t zeitenanzahl = 0;             // steps read by the last scan
    double potentialmin = 0, potentialmax = 0;
    double potentialminzeit = 0, potentialmaxzeit = 0;
    double geschwindigkeitmin = 0, geschwindigkeitmax = 0;
    double gradientmin = 0, gradientmax = 0;
    double wassermengemax = 0, wassermengedeckmax = 0;
    double wassergehaltmin = 0, wassergehaltmax = 0;
    double maechtigkeitmin = 0, maechtigkeitmax = 0;
    double flurabstandmin = 0, flurabstandmax = 0;
    double differenzmin = 0, differenzmax = 0;
    double geschwindigkeitmaxzeit = -1;

    // Isoline defaults of the water contents.
    double wassergehaltisomin = 0, wassergehaltisomax = 0, wassergehaltisoabstand = 1;

    raktuellemaxima aktuell;

    // What the values of another file make void: the scan, its sums and the
    // gradient extremes (unknown until the scan or the evaluation file gives
    // them).
    void neuedatei() {
        allezeitenzustand = 0;
        summenvorhanden = schalternein;
        summiertewassermengen = schalternein;
        gradientmin = gradientmax = -1.0;
    }
};

extern rallezeiten allezeiten;

// Size in bytes of one step's data after its time value.
std::int64_t zeitschrittgroesse();

// The time index of the loaded file into the project.
void zeitenlesen(rprojekt& ziel);
// The index from a stream that ergebnisdateilesen left at the first step's
// time value into the project ziel, without reading the static part again;
// closes the stream.
void zeitenlesen(tbufstream& strom, rprojekt& ziel);
// Reads the step at the stream's position; false (arrays as before) when
// the file ends inside it. A flow file's node fields are asked for anew
// (they are derived on first use); without ableiten they are left as they
// were.
[[nodiscard]] bool zeitschrittlesen(tbufstream& strom, bool ableiten = true);
// The same for a pass over the steps that reads the initial state again at
// its end: the node fields asked for before are not derived, those of the
// step are asked for (derived on first use), and no picture is brought to it.
[[nodiscard]] bool zeitschrittdurchlaufen(tbufstream& strom);
// Parts of a step a pass over the steps can read alone.
enum class tschrittteil : std::uint8_t {
    potential,      // the node potentials
    wassermengen,   // a flow file's node quantities, with a leaky system also those of the covering layer
};
// Reads one part of the step at the stream's position into wert[1..N] (the
// covering layer's quantities into deck[1..N]) and leaves the stream at the
// step's end; the arrays of ergebnisdaten stay as they were. The bits are
// those zeitschrittlesen puts into the arrays. False when the file ends
// inside the step or it holds no such part.
[[nodiscard]] bool zeitschrittteillesen(tbufstream& strom, tschrittteil teil, double* wert, double* deck = nullptr);
// The bytes of a flow step's node quantities at the stream's position, as
// the file holds them (with a leaky system each node's quantity and its
// covering layer's in turn), read into puffer; the stream is left at the
// step's end. Null when the file ends inside the step or holds no flow.
[[nodiscard]] const unsigned char* zeitschrittmengenbytes(tbufstream& strom, std::vector<unsigned char>& puffer);
void zeitschrittueberspringen(tbufstream& strom);
// Whether the arrays hold the initial state of the loaded file as it was
// loaded (its static part read last). Who needs that state there asks this
// and reads it when not; the times do not tell.
bool anfangszustandvorhanden();
// The static part read again: the arrays hold the initial state at time 0
// and no element's cached values count. False after the reader's message,
// with the arrays as before.
[[nodiscard]] bool anfangszustandlesen();
bool zeitschritteinlesen(bool fragen, bool neuzeichnen);
bool naechsterzeitschritt();
bool vorherigerzeitschritt();
void anzeigeaktualisieren(bool neuzeichnen);
// Each step is read once into the scan's own arrays; the arrays of
// ergebnisdaten hold the initial state afterwards. statischgelesen: its
// node fields are derived without all soils (the load has just read the
// static part); the static part is then not read again when the arrays
// hold it.
bool maximalwerteallerzeiten(bool mitdialog, bool erzwingen, bool statischgelesen = false);
// maximalwerteallerzeiten scans the steps rather than keep the maxima it has.
bool allezeitenscannen(bool erzwingen);

// Isoline defaults from a range: the spacing is a seventh of it cut to one
// significant digit of 1, 2 or 5, and the minimum is snapped onto it.
void isolinienvorgaben(double& minimum, double maximum, double& abstand);

// The dialogs of the program: the time to read, and the maxima over all
// times with the three switches; false for Abbruch.
bool zeitabfragedialog(double& zeit);
bool maximalwertedialogzeigen(bool& isolinien, bool& geschwindigkeiten, bool& mengen);
