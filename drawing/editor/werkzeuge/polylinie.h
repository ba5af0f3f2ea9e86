#pragma once
#include <cstdint>

// The state of the polyline tool (the buttons polyline, polygon and filled
// polygon; the Bezier and perpendicular modes draw through it too):
// whether segments are being drawn, and for the polygons the list place
// from which the drawn segments are temporary lines that the right button
// turns into one polygon object. A value: only its rules change it.
class rpolylinie {
public:
    bool operator==(const rpolylinie&) const = default;

    bool getpolyline() const { return fpolyline; }                         // segments are being drawn
    bool binpolygongeschlossen() const { return binpolygongeschlossen_; }  // the polygon is an outlined one
    // The first temporary segment of the polygon; -1 a plain polyline.
    std::int32_t farbpolynr() const { return farbpolynr_; }
    bool polygon() const { return farbpolynr_ >= 0; }

    // Button id chosen with objektzahl objects in the drawing: knopf::polylinie
    // a polyline, knopf::polygon an outlined and knopf::fuellpolygon a filled
    // polygon. Other ids leave the value alone.
    void waehlen(int id, int objektzahl);
    // Segments are being drawn from now on, or no longer.
    void setzen(bool b) { fpolyline = b; }
    // The polygon's segments became its object (or went), objektzahl
    // objects are left: the next polygon's segments start there. A plain
    // polyline stays one.
    void segmenteuebernommen(int objektzahl);
    // The objects changed under the polygon: no temporary segments.
    void polygonvergessen() { farbpolynr_ = -1; }
    // Another tool was chosen: nothing in progress.
    void zuruecksetzen();

private:
    bool fpolyline = false;
    bool binpolygongeschlossen_ = false;
    std::int32_t farbpolynr_ = -1;
};
