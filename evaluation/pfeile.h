#pragma once
#include <cstdint>

// Velocity and gradient arrows on the plan: one per element at its
// centroid, one per node, or one per point of a raster, scaled so that the
// largest value has the chosen length.

// The three corners and the shaft of one arrow centred on (px, py).
struct rpfeilgeometrie {
    double schwanzx = 0, schwanzy = 0;         // tail
    double basisx = 0, basisy = 0;             // where the shaft meets the head
    double spitzex = 0, spitzey = 0;
    double ecke1x = 0, ecke1y = 0, ecke2x = 0, ecke2y = 0;
};
rpfeilgeometrie pfeilgeometrie(double px, double py, double ax, double ay);

// Where the arrows go and how a raster paint is stopped.
class tpfeilziel {
public:
    tpfeilziel() = default;
    tpfeilziel(const tpfeilziel&) = delete;
    tpfeilziel& operator=(const tpfeilziel&) = delete;
    virtual ~tpfeilziel() = default;
    // The arrow with vector (ax, ay) centred on (px, py).
    virtual void pfeil(double px, double py, double ax, double ay) = 0;
    virtual bool abbrechen() = 0;              // polled before every raster column
};

// The plotting layer in pen 4, heads filled with colour 1 when asked.
class tplotpfeile : public tpfeilziel {
public:
    void pfeil(double px, double py, double ax, double ay) override;
    bool abbrechen() override;
};

// The point lies inside the triangle: each signed area with an edge > 0
// (>= 0 when randzulassen).
bool punktimdreieck(bool randzulassen, double x1, double y1, double x2, double y2, double x3, double y3, double x,
                    double y);
// Element e holds (x, y), its edges and corners included; a flat or
// clockwise element holds nothing.
bool elementhaelt(std::int32_t e, double x, double y);

class telementsuche;
// The value of node field art (1 velocity, 2 gradient), komponente 1 = x,
// 2 = y, at (x, y) on the plane through the first element in number order
// that holds the point (elementhaelt). False outside every element.
bool rasterwertinterpolieren(const telementsuche& suche, int art, int komponente, double& wert,
                             std::int32_t& element, double x, double y);

// The maxima of the current step over all elements, or over those not of
// the excluded soil; the node fields are derived first.
void pfeilmaximaberechnen(bool mitausschluss);

// Every arrow of the settings into z (the scales as the dialog left them).
void pfeileberechnen(tpfeilziel& z);

// mitdialog false: maxima and scales only. Otherwise the dialog; false when
// it was cancelled (every setting as before).
bool pfeildialog(bool mitdialog, bool bodenfarbenangebot);
// The picture of pfeile (vollstaendig) and isolinienpfeile.
bool pfeilezeichnen(bool vollstaendig);
