#pragma once
#include "results/darstellungsmodus.h"

struct rfensterbezug;

// The 3D view in the shell: its set-up commands, the silent rebuild with
// new node values, its picture coordinates and the mouse wheel's window.

// The node values as a 3D view over the mesh triangles or over a rectangle
// raster. A refused set-up changes nothing; a cancelled settings dialog
// leaves the mesh.
void dreidbefehl(bool raster);
// The layer boundary as a 3D view over a raster: true for schichtgrenze3d.
[[nodiscard]] bool schichtdreidaufsetzen();
// The picture of a 3D display mode with the current node values, without
// dialogs; false when it stays as it was.
bool dreidneuaufbauen(tdarstellung modus);
// In a 3D view: the picture window from the 3D system (true), nothing otherwise.
bool dreidbildkoordinaten();
// In a 3D view: the box editor of the picture; true when it was a 3D view.
bool dreidkoordinatenhand();
// The picture window of a shown 3D view, with the plotting layer set up
// for it; false otherwise.
bool dreidmausradfenster(rfensterbezug& f);
