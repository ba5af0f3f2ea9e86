#pragma once
#include <cstdint>
#include <string>

#include "base/schalter.h"
#include "platform/farbe.h"

// The plan: where the picture of the mesh stands on the sheet (page
// window), which part of the world it shows (world window), the set-up of
// the plotting layer for a plan picture, the default pens, and the base
// pictures (mesh edges, soil fill, numbers) with their settings dialogs.

// The mesh picture's switches: colour fill and the numbers written.
struct rnetzbildwerte {
    std::int32_t netzfarbig = schalterja, netzknotennummern = schalternein, netzelementnummern = schalternein,
                 netzbodennummern = schalternein;

    bool operator==(const rnetzbildwerte&) const = default;

    // Each switch as its check box gives it; element and soil numbers
    // exclude each other: the soil numbers give way.
    void pruefen();
};

// The mesh picture's switches are a base value: the painters and the
// evaluation file keep naming each field, its dialog and the load take and
// put back the value whole.
struct rplan : rnetzbildwerte {
    // Sheet [mm].
    double blatthoehe = 297, blattbreite = 420;
    double randlinks = 25, randrechts = 8, randunten = 8, randoben = 8;
    double plotrandlinks = 25, plotrandrechts = 25, plotrandoben = 25, plotrandunten = 15;
    double bezugshoehe = 297, blattfaktor = 1.0;
    std::int32_t schneidkanten = schalterja, blattraender = schalterja;

    // Page window (fractions of the sheet height) and world window [m].
    double xp1 = 0, xp2 = 1, yp1 = 0, yp2 = 1;
    double xm1 = 0, xm2 = 1, ym1 = 0, ym2 = 1;
    double massstabx = 1, massstaby = 1;       // scale of the world window, fetched by planzeichnungsinit

    // Output.
    std::string planausgabename;
    std::int32_t planausgabegeraet = 0;
    std::int32_t windowsschrift = schalterja;

    rnetzbildwerte& netzbild() { return *this; }
    const rnetzbildwerte& netzbild() const { return *this; }
    // The switches a loaded file starts with.
    void netzbildzuruecksetzen() { netzbild() = {}; }

    // Text sizes, tenths of a millimetre.
    double schriftgroesseachsen = 25, schriftgroesserest = 25, schriftgroessestromlinien = 15;
    double schriftgroesseelementnummern = 25, schriftgroesseganglinienschnitt = 25, schriftgroessewassermengen = 20;

    // The checks of the mesh dialog and the streamline dialog, here for
    // them and for the readers of the project files: the mesh switches,
    // and the streamline labels at least 0.1 mm high.
    void pruefen();
};
extern rplan plan;                             // the one instance
inline void planzuruecksetzen() { plan = {}; }

void blattfensterberechnen();
void blattfenstergrundberechnen();
void planzeichnungsinit(bool rahmen);
void weltfensterberechnen();
void standardstifte();
[[nodiscard]] bool netzkantenzeichnen();
void bodenfarbenzeichnen(bool ohnekanten);
void elementnummernzeichnen(int stift);
void bodennummernzeichnen(int stift);
void knotennummernzeichnen(int stift);
void schriftzuruecksetzen();
// The mesh picture: soil fill with edges and the numbers the switches ask for.
void netzbildzeichnen();

bool netzeinstellungendialog();
bool schriftgroessendialog();
bool potentialbezeichnungdialog();
