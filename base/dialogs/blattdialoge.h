#pragma once
#include <array>
#include <string_view>

// The dialogs that edit the sheet of paper: its format and margins, equal
// scales of a plot, and the sheet margins and cut marks of printed output.

// Margins in mm: left, right, upper, lower.
using rraender = std::array<double, 4>;

// False when cancelled (nothing changed). Otherwise every value in range is
// taken, each refused one is reported and kept; geaendert tells whether the
// height, the width or a sheet margin changed.
bool blattformatdialog(double& hoehe, double& breite, rraender& blattraender, rraender& plotraender,
                       double& blattfaktor, bool& geaendert, double bezugshoehe);

// Offers to make the x and y scales of a plot equal when they differ by
// more than 1 %; the drawing area is given by two corners.
void massstabsdialog(double& xmin, double& xmax, double& ymin, double& ymax, double x1, double y1, double x2,
                     double y2);

// Switches 5 (yes) or 6 (no); false when cancelled.
bool blattraenderdialog(int& blattraender, int& schneidkanten);
