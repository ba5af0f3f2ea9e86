#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/schalter.h"
#include "platform/farbe.h"

// The settings of the evaluations that the evaluation file keeps: the
// streamlines with their start points and end squares, the arrows, the
// seepage lines, the water quantities with their pie charts, the confined
// areas, groundwater thickness and depth to water, the section's fence, the
// hydrograph pens and diagram, and the data-set description.

constexpr std::int32_t maxstromlinienpunkte = 200;
constexpr std::int32_t maxganglinien = 40;

constexpr std::array<double, maxstromlinienpunkte + 1> lauter(double w) {
    std::array<double, maxstromlinienpunkte + 1> a{};
    for (auto& x : a) {
        x = w;
    }
    return a;
}

// Lowest value, highest value and spacing of one kind of isolines.
struct rwertebereich {
    double min = 0, max = 1, abstd = 0.1;
};

struct rganglinienstrich {
    std::int32_t artstrichel = 0;              // 0 solid, 1 dashed, 2 dash-dot, 3 dotted
    double laengestrichel = 4.0;               // mm
};

// Pens 1..40 of the hydrographs as at the start of the program, at [i - 1].
std::array<rstifttype_ext, maxganglinien> standardganglinienstifte();
std::array<rganglinienstrich, maxganglinien> standardganglinienstriche();

struct rauswertungseinstellungen {
    // Streamlines.
    std::int32_t altesverfahren = 6;
    std::int32_t instroemungsrichtung = 5, gegenstroemungsrichtung = 6;
    std::int32_t fortschreitungsrichtung = 1;  // 0 none, 1 with the flow, -1 against, 2 both
    double stromlinienanfangszeit = 0, stromlinienendzeit = 864000;
    double streckeninkrement = 1, zeitinkrement = 86400;
    std::int32_t genauigkeitsklasse = 3;       // 1..6
    std::int32_t beschriftungimmernach = schalternein;
    double beschriftungszeitabstand = 86400;
    std::int32_t nurkreuz = schalternein;
    std::int32_t mitsystemraendern = schalterja;
    std::int32_t kreispunkte = 10;             // "Anzahl Kreispunkte:"
    double kreisradius = 1;                    // "Kreisradius:"
    std::int32_t startpunktanzahl = 0;         // start points 1..200
    std::array<double, maxstromlinienpunkte + 1> startx{}, starty{};
    std::int32_t endquadratanzahl = 0;         // end squares 1..200: centre and half size
    std::array<double, maxstromlinienpunkte + 1> endx{}, endy{};
    // Every slot starts at 1: the square dialog offers the next slot's size.
    std::array<double, maxstromlinienpunkte + 1> endhalb = lauter(1.0);

    // Arrows.
    std::int32_t pfeileanknoten = schalternein;
    std::int32_t pfeileimraster = schalternein;
    double pfeilrasterx = 5.0, pfeilrastery = 5.0;
    std::int32_t pfeilegleichlang = schalternein;
    std::int32_t pfeilespitzenfarbig = schalternein;
    std::int32_t pfeilenurkurz = schalternein;  // "Geschwindigkeit darstellen, wenn Länge < "
    double pfeilgrenzlaenge = 0;
    std::int32_t pfeileungesaettigt = schalternein;
    double maxpfeillaenge = 1.0;               // world length of the arrow of the largest value
    double geschwindigkeitsmassstab = 0, gradientenmassstab = 0;

    // Seepage lines; the step size is also the flip-book's.
    double zeitschrittgroesse = 1.0;
    std::int32_t sickerlinienbeschriften = 0;  // 0 "Nein", 1 "Anfang", 2 "Ende"

    // Water quantities and their pie charts.
    std::int32_t wassermengenart = 6;          // 5 along a node polyline, 6 inside a quadrilateral
    std::int32_t kreisnetzeintragen = schalterja, kreissystemraendereintragen = schalternein;
    std::int32_t kreissegmente = 25;
    std::int32_t kreisefuellen = schalterja, kreisbeschriften = schalterja;
    double kreisdurchmesser = 1.0;             // "max. Kreisdurchmesser [m]:"
    std::int32_t kreisnachkomma = -3;          // "Stellen nach dem Komma:"; negative: exponent form
    std::int32_t mitsystemundbodenraendern = schalterja;

    // Confined areas, groundwater thickness and depth to water.
    std::int32_t gespanntefaerben = schalterja;
    rcolor_ext gespanntfarbe{0, 0, 155};
    rwertebereich maechtigkeit, maechtigkeitvorher, flurabstand, flurabstandvorher;

    // The section's fence in the plan.
    std::int32_t zaundarstellung = 6;
    double zaunmaxlaenge = 1.0, zaunstiftbreite = 0.5;
    rcolor_ext zaunfuellfarbe{255, 192, 192};

    // Hydrographs: pens 1..40 at [i - 1], and the diagram's display form.
    std::int32_t stiftemitbreite = schalternein;
    std::array<rstifttype_ext, maxganglinien> ganglinienstifte = standardganglinienstifte();
    std::array<rganglinienstrich, maxganglinien> ganglinienstrich = standardganglinienstriche();
    std::int32_t alteganglinienform = schalterja;

    std::array<std::string, 2> datensatzbeschreibung;   // UTF-8

    // The checks the dialogs apply, one a value, here for them and for the
    // readers of the project files: the streamlines' accuracy 1..6 and a
    // time step above 0 (0.001 else); the seepage labels 0..2; the arrow
    // raster at least 0.1 m (a spacing that is no number 0.1); the fence
    // longer than 0 (0.1 else), its pen 0..4 mm; the pie charts 3..99
    // segments and a diameter not below 0 (0.01 else).
    void pruefen();
};
extern rauswertungseinstellungen auswertungseinstellungen;   // the one instance

// The rules of the values the streamline and seepage dialogs refuse, here
// for them and for the readers of the project files, which refuse a file
// holding such a value: empty when the value passes, else the cause as
// the dialog words it.
// A distance increment above 0: a smaller one moves no line.
std::string_view streckeninkrementmangel(double inkrement);
// Of an instationary result, the start time before the end time.
std::string_view stromlinienzeitenmangel(double anfang, double ende, bool instationaer);
// A time step of the streamline labels above 0.
std::string_view beschriftungsabstandmangel(double abstand);
// A seepage time step above 0 (the dialog bounds it by the loaded file's
// last time as well).
std::string_view zeitschrittgroessemangel(double groesse);
inline void auswertungseinstellungenzuruecksetzen() { auswertungseinstellungen = {}; }
