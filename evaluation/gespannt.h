#pragma once
#include <string_view>

#include "evaluation/auswertungseinstellungen.h"

// Confined areas of a horizontal aquifer (nodes whose potential lies above
// the top of the aquifer), and the two derived node fields groundwater
// thickness and depth to water.

// Strictly above the top: a node exactly at the top is not confined.
bool knotengespannt(std::int32_t k);

// The dialog "Gespannte Bereiche"; false for Abbruch.
[[nodiscard]] bool gespanntebereichedialog();
// The picture: mesh edges, axes, and the confined elements filled or a
// "G" at each confined node.
void gespanntebereichezeichnen();

// The work node field: thickness (the potential, or the top when the
// potential lies above it, less the base) or depth to water (the top of the
// covering layer for kinds 0 and 4, else the top of the aquifer, less the
// potential).
void maechtigkeitflurabstandfuellen(bool maechtigkeit);
// The quantity's isoline range rounded from its all-times extremes; a file
// without stored steps has none, then the field in memory gives them.
rwertebereich maechtigkeitflurabstandbereich(bool maechtigkeit);
// The working isoline range of the quantity.
rwertebereich& maechtigkeitflurabstandisobereich(bool maechtigkeit);
rwertebereich& maechtigkeitflurabstandvorher(bool maechtigkeit);

// "Wie sollen die Isolinien dargestellt werden ?": 1 normal, 2 farbig, 3 Abbruch.
int isolinienartfragen(std::string_view titel);
