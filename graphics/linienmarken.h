/*
 * Marker drawing for single points and segments; the calls draw at once and hand nothing back.
 */
#pragma once
#include <cstdint>

// Arrow heads, end strokes, grip squares and rectangle-clipped segments.
void joinmitpfeil(double x, double y, double laenge, double breite, bool umriss, bool begrenzen, std::uint8_t r,
                  std::uint8_t g, std::uint8_t b, bool basis);
void endstriche(double x1, double y1, double x2, double y2, double a);
// Draws only on the screen device.
void griffquadrat(int breite, int anzahl, double x, double y);
void linieinrechteck(double xa, double ya, double xb, double yb, double x1, double y1, double x2, double y2);
