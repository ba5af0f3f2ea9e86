#pragma once
#include <cstdint>

#include "drawing/model/objekt_drwlet.h"

// Painting of drawing objects through the plotting layer: the circle and
// Bezier painters the object painter and the editor share, and the sheet
// position of a world point.

// Line symbols step along the line by their size; beyond this many steps
// (a tiny size or a huge line from a file) only the plain line is drawn.
constexpr double symbolschrittgrenze = 100000;

// Colour 100 of the device table: loaded just before use, as the pen
// hilfsstift is.
constexpr int fuellhilfsfarbe = 100;

// The circle round (x1, y1) through (x2, y2) as 49 chords; nothing when mx
// or my is 0. kreisfuellen fills the same points with colour 100.
void kreiszeichnen(double mx, double my, double x1, double x2, double y1, double y2);
void kreisfuellen(double mx, double my, double x1, double x2, double y1, double y2);

// A Bezier record: fill, hatch, outline and arrows, or with nurumriss only
// its outline in the current pen. Nothing when the fit is refused.
void zeichnebezier(const tbezier_drwlet& b, bool nurumriss);

// The point in sheet millimetres under the current window. A linear axis
// whose device value lies beyond the 32-bit range is held at its end.
void punktinblattmm(double x, double y, double& xmm, double& ymm);
