#pragma once
#include <cstdint>

// What the plan shows. The values are the bytes of the evaluation file:
// never renumber them. A byte that names no mode is kept as it came; the
// painter beeps and draws the mesh for it.
enum class tdarstellung : std::uint8_t {
    nichts = 0,                                // no data, before the first picture
    netz = 1,
    wassermengen = 2,                          // pie charts of the quadrilateral evaluation
    umriss = 3,                                // outline of the mesh
    isolinien = 4,                             // smoothed
    pfeile = 5,                                // velocity or gradient arrows
    farbe = 6,                                 // colour fill
    isolinienpfeile = 7,
    stromlinienstrecke = 8,                    // streamlines with a distance increment
    stromlinienzeit = 9,                       // streamlines with a time increment
    dreieck3d = 10,                            // 3D view over the triangles
    raster3d = 11,                             // 3D view over a rectangle raster
    ganglinien = 12,                           // hydrograph diagram
    ganglinienlage = 13,                       // hydrograph locations in the plan
    schnittfuehrung = 14,                      // section line in the plan
    schnitt = 15,                              // section of the current time
    schnittallezeiten = 16,                    // section diagram of all times
    gespannt = 17,                             // confined areas
    maechtigkeitisolinien = 18,                // groundwater thickness
    maechtigkeitfarbe = 19,
    flurabstandisolinien = 20,                 // depth to water
    flurabstandfarbe = 21,
    wassermengenlinie = 22,                    // water quantities along a node polyline
    sickerlinienbild = 23,                     // seepage lines
    wassergehaltisolinien = 24,
    wassergehaltfarbe = 25,
    differenzisolinien = 26,
    differenzfarbe = 27,
    startpunktefrei = 28,                      // streamline start points placed freely
    schichtgrenzefarbe = 29,
    schichtgrenze3d = 30,
    schichtgrenzeisolinien = 31,
    schichtdickefarbe = 32,
    schichtdickeisolinien = 33,
    startpunkteknoten = 34,                    // streamline start points placed on nodes
    ganglinienpunkte = 35,                     // hydrograph points being placed
    schnittknoten = 36,                        // section nodes being picked
    einzelwertabfrage = 37,                    // mesh; a click shows the values
};

constexpr tdarstellung letztedarstellung = tdarstellung::einzelwertabfrage;

// The stored byte of a mode and back; every byte comes back as it went in.
constexpr std::uint8_t darstellungsbyte(tdarstellung m) { return static_cast<std::uint8_t>(m); }
constexpr tdarstellung darstellungausbyte(std::uint8_t b) { return static_cast<tdarstellung>(b); }

// Of the four thickness and depth-to-water pictures, the thickness ones.
constexpr bool zeigtmaechtigkeit(tdarstellung m) {
    return m == tdarstellung::maechtigkeitisolinien || m == tdarstellung::maechtigkeitfarbe;
}
