#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The results written for other programs: the plain ASCII table of the
// node values, mesh and potentials for the slope-stability program
// QOR-BRANDEL and the filter velocities of all steps for the heat-transport
// program QOR-KALDRA (".jux_dat").

struct rexporteinstellungen {
    std::int32_t asciitrennzeichenwahl = 1;    // 1 blank, 2 TAB, 3 semicolon, 4 comma
    char asciitrennzeichen = ' ';
    // The last velocity file and the save dialog's template.
    std::string juxexportname, juxexportmaske;
};
extern rexporteinstellungen exporteinstellungen;   // the one instance
inline void exporteinstellungenzuruecksetzen() { exporteinstellungen = {}; }

// The separator of a choice 1..4; a blank for any other.
char asciitrennzeichenvon(std::int32_t wahl);

// The plain table of the step in memory: a header with blanks, then per
// node "P" + number, x, y, the node value and for flow results Q, vx, vy,
// ix, iy, each field followed by the separator.
std::string asciitabellentext(char trenner);
// Mesh and potentials for QOR-BRANDEL.
std::string brandeltext();

// The extraction nodes of one step (1-based, ascending): those whose
// quantity q[k], k = 1..n, lies below min(0, smallest q) / 1e6.
std::vector<std::int32_t> entnahmeknoten(const double* q, std::int32_t n);
// The velocity file of all steps of the time index, read one by one from
// the result file; false after the save-error box naming the file (the
// file is then left as it was). The arrays hold the initial state at the
// end.
bool juxdateischreiben(const std::string& name);

// "E&xportieren": the choice dialog (mitauswahl) or straight the plain
// ASCII table.
void exportstroemung(bool mitauswahl);
// The choice dialog of instationary horizontal flow with the velocity file.
void exportwaerme();
