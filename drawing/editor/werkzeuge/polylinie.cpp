/*
 * Keeps the place in the object list where a polygon's temporary segments begin, with -1 for a
 * plain polyline. In an empty drawing that place is 0, which still counts as a polygon.
 */
#include "drawing/editor/werkzeuge/polylinie.h"

#include "drawing/editor/werkzeugknoepfe.h"

void rpolylinie::waehlen(int id, int objektzahl) {
    if (id != knopf::polylinie && id != knopf::polygon && id != knopf::fuellpolygon) {
        return;
    }
    // The polygons: the segments from this place on are their temporary lines.
    farbpolynr_ = id == knopf::polylinie ? -1 : objektzahl;
    binpolygongeschlossen_ = id == knopf::polygon;
}

void rpolylinie::segmenteuebernommen(int objektzahl) {
    if (farbpolynr_ >= 0) {
        farbpolynr_ = objektzahl;
    }
}

void rpolylinie::zuruecksetzen() {
    binpolygongeschlossen_ = false;
    farbpolynr_ = -1;
    fpolyline = false;
}
