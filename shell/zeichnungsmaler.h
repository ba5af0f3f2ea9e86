#pragma once
#include <array>
#include <string>

// The painter's part of the three annotation drawings (plan, section,
// hydrograph diagram); aktiv: whether the picture each belongs to is shown.

// A 3D view hides all three tool windows; a drawing whose picture is not
// shown hides its own.
void zeichnungenverbergen(bool dreid, const std::array<bool, 3>& aktiv);
// The drawings' layers behind (zuerst) or in front of the picture; behind
// only when the plan's drawing splits its layers.
void zeichnungsschicht(const std::string& plotname, bool zuerst, const std::array<bool, 3>& aktiv);
// The title block over the whole sheet, its world the sheet in mm: behind
// the picture when the plan's drawing splits its layers, in front always.
void kopfschicht(const std::string& plotname, bool zuerst);
// A new result file: the plan's drawing paints all its layers in front of
// the picture, and the three drawings are emptied.
void zeichnungenleeren();
