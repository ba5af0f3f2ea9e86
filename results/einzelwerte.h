#pragma once
#include <cstdint>

// Small read-outs of the loaded data: the values at the node nearest to a
// mouse click for heat and contaminant files (einzelwertabfrage), the box
// that explains single values, the info box of a transport data set and
// the box of the fixed capacities.

struct reinzelwerte {
    // The last pixel position shown in the status bar; (-1, -1) on entering
    // the mode, so that the first mouse message shows its position.
    int einzelwertpositionx = -1, einzelwertpositiony = -1;
};

// The explanation before single values; on OK the water contents and, for a
// flow file without an excluded soil, the node fields of all soils.
[[nodiscard]] bool einzelwerteerklaeren();
bool einzelwertemodus(reinzelwerte& e);
// Mouse handler of the view for transport files; tasten 0 move, 1 left
// button, 2 right button; x, y client pixels. False outside einzelwertabfrage.
bool einzelwertklick(reinzelwerte& e, int tasten, int x, int y);
// The node nearest to (px, py), the lowest number among equal distances; 0
// without nodes.
std::int32_t naechsterknoten(double px, double py);
void transporteinzelwertzeigen(double px, double py);
void transportsysteminfo();
void maximalgroesseninfo();
