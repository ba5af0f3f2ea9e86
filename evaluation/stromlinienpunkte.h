#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "base/schalter.h"
#include "evaluation/auswertungseinstellungen.h"

// Streamline start points and end squares: the point modes of the view
// (28 free, 34 on nodes, 37 single values), the table operations, their
// drawing, and the start point file ".str".

struct rpunktmodus {
    bool einzelwerte = false, kreispunkte = false, endrechtecke = false;
    std::int32_t imnetz = schalterja;          // "&im FE-Netz": startpunktefrei, else startpunkteknoten
    std::int32_t einrasten = schalterja;       // "&auf Systemknoten einrasten"
    int letztex = -1, letztey = -1;            // last mouse position in pixels
    std::string punktdateiname, punktdateimaske;   // ".str" file and filter
};

// Enters a point mode; false when the user cancelled or the initial state
// could not be read again (table and mode unchanged).
[[nodiscard]] bool punktefestlegen(rpunktmodus& m, bool einzelwerte, bool kreispunkte, bool endrechtecke);
// Mouse handler of startpunktefrei, startpunkteknoten and
// einzelwertabfrage: tasten 0 move, 1 left, 2 right; px, py client pixels.
// False in every other mode.
bool punktmausklick(rpunktmodus& m, int tasten, int px, int py);

// Table operations on auswertungseinstellungen. The mouse path marks the
// evaluation as changed; these do not.
void startpunkthinzufuegen(double x, double y);
[[nodiscard]] bool kreispunktefestlegen(double x, double y);
[[nodiscard]] bool endrechteckfestlegen(double x, double y);
// The circle without the dialog: false when nothing is added.
[[nodiscard]] bool kreispunktehinzufuegen(double x, double y, double radius, std::int32_t anzahl);
void startpunktloeschen(double& x, double& y);
void endrechteckloeschen(double& x, double& y);
// The node with the smallest |dx| + |dy|; unchanged without nodes.
void knoteneinrasten(double& x, double& y);

// Markers in the current pen; hx, hy are half marker sizes in world units.
void startpunktezeichnen(double hx, double hy);
void endrechteckezeichnen();

// The start point file: bytes of the tables, and the tables from bytes
// (false with the tables unchanged when the text is no point file).
std::string punktdateitext(const rauswertungseinstellungen& a);
[[nodiscard]] bool punktdateilesen(std::string_view text, rauswertungseinstellungen& a);
// The commands with their file dialogs and messages (the file name and
// filter of m).
void stromlinienpunktespeichern(rpunktmodus& m);
void stromlinienpunkteladen(rpunktmodus& m);
