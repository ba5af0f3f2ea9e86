#pragma once

// Sums over the elements of the step in memory: the groundwater-filled
// volume of a horizontal aquifer, and the contaminant mass or heat content
// of a transport result, each with the base area.

struct rvolumensummen {
    double volumen = 0, volumenneff = 0, flaeche = 0;
};
// Thickness at a node: the potential, or the top of the aquifer when the
// potential lies above it, less the base; a dry node counts 0. Element
// areas by their magnitude, whatever the node order.
rvolumensummen volumensummen();
// Area times the mean of the three node values, and the area.
rvolumensummen inhaltssummen();

// The result boxes of the commands.
void volumenberechnen();
void schadstoffmasseberechnen();
void waermeinhaltberechnen();
