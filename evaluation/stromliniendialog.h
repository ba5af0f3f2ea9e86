#pragma once
#include <cstdint>
#include <string>

#include "base/schalter.h"
#include "evaluation/auswertungseinstellungen.h"
#include "results/ergebnisdaten.h"

// The streamlines dialog, its drawing path and the help pages.

// The values the dialog reads back, switches 5/6.
struct rstromlinienfelder {
    double anfangszeit = 0;                    // kinds 4..7 only
    double endzeit = 0;
    double inkrement = 0;                      // distance or time, by the mode
    std::int32_t genauigkeit = 3;              // list selection, 1-based
    std::int32_t altesverfahren = 6, mitsystemraendern = schalterja;
    std::int32_t instroemung = schalterja, gegenstroemung = schalternein;
    std::int32_t immernach = schalternein;
    double abstand = 0, schriftmm = 1.5;       // read only while "immer nach" is ticked
    std::int32_t nurkreuz = schalternein;
};

// Takes the fields into a in the dialog's order with its checks. Empty:
// accepted. Otherwise the message lines of the refusal; a then holds the
// corrections and the dialog is shown again.
std::string stromlinienfelderuebernehmen(const rstromlinienfelder& f, bool zeitschritte, std::int32_t systemart,
                                         const tzeitliste& zeiten, rauswertungseinstellungen& a);

// dialog true: the settings dialog (true when accepted; the caller sets
// stromlinienstrecke or stromlinienzeit). dialog false: their drawing.
bool stromliniendialog(bool dialog, bool zeitschritte);
void stromlinieninfo();
