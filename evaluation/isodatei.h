#pragma once
#include <cstdint>
#include <string>

#include "results/glatt.h"

// The plan as a data set of the geo-graph program QOR-FENDRO (".iso"):
// title block, pens, two legends, the plot object's settings, the sheet,
// the triangles with the node values of the step in memory as 18 values a
// point, and the plan and section drawings.

// What the program around the evaluations hands to the file: the plot
// object, the plan's isoline settings and the blocks of the legends, the
// drawings and the title block, each whole with its line ends.
struct risoquellen {
    const tnew3d* plot = nullptr;
    risoeinstellungen einstellungen;
    double maxpotalt = 0, minpotalt = 0, abstdpotalt = 0;
    double min = 0, max = 1, abstd = 0.1;
    std::int32_t gespeicherterwert = 1;        // a stored setting no dialog changes
    std::int32_t kopfzuerstbits = 0, kopfdarstellenbits = 0;
    std::string kopfblock;                     // the title block's drawing
    std::string schnittlegendenblock;          // old form
    std::string allgemeinlegendenblock;        // the geo-graph form
    std::string hauptzeichnungsblock, schnittzeichnungsblock;
    std::string hauptzeichnungbits, schnittzeichnungbits;   // the host blocks of the two drawings
};

struct risoexport {
    std::string isoexportname, isoexportmaske;
};
extern risoexport isoexport;                   // the one instance
inline void isoexportzuruecksetzen() { isoexport = {}; }

// The three node numbers of a triangle line, each right-aligned in three
// characters, then "    Eckknoten".
std::string isodreieckzeile(std::int32_t a, std::int32_t b, std::int32_t c);
// The value title of the points for the loaded results.
std::string isowerttitel();
// The whole file; refills colour-table entries 1..8 with the rainbow.
std::string isodateitext(const risoquellen& q);
// The command: save dialog and file; false when cancelled or not written
// (after the save-error box).
bool isodateischreiben();
