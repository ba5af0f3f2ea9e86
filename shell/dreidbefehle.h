#pragma once

struct rfensterbezug;

// The 3D view in the shell: its set-up commands, the silent rebuild with
// new node values, its picture coordinates and the mouse wheel's window.

// The node values as a 3D view over the mesh triangles (mode 10) or over a
// rectangle raster (mode 11). A refused set-up changes nothing; a
// cancelled settings dialog leaves the mesh (mode 1).
void dreidbefehl(bool raster);
// The layer boundary as a 3D view over a raster: true for mode 30.
[[nodiscard]] bool schichtdreidaufsetzen();
// The picture of display mode 10 or 11 with the current node values,
// without dialogs; false when it stays as it was.
bool dreidneuaufbauen(int modus);
// In a 3D view: the picture window from the 3D system (true), nothing otherwise.
bool dreidbildkoordinaten();
// In a 3D view: the box editor of the picture; true when it was a 3D view.
bool dreidkoordinatenhand();
// The picture window of a shown 3D view, with the plotting layer set up
// for it; false otherwise.
bool dreidmausradfenster(rfensterbezug& f);
