#pragma once

// The node values of the isoline quantity (isoliniengroesse, 1-based) and
// its range; no range for a quantity without one.
const double* isolinienwerte();
struct risobereich;
risobereich* isolinienbereich();
