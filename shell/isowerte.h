#pragma once

// The node values of the isoline quantity (isoliniengroesse, 1-based) and
// its range; no range for a quantity without one.
const double* isolinienwerte();
struct risobereich;
risobereich* isolinienbereich();
// The range offered again as the old one, of the same quantity.
risobereich* isolinienvorher();
// The isoline settings of the quantity.
struct risoeinstellungen;
risoeinstellungen& isolinieneinstellungen();
