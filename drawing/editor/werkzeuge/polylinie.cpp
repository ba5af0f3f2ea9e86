#include "drawing/editor/werkzeuge/polylinie.h"

void rpolylinie::waehlen(int id, int objektzahl) {
    if (id != 113 && id != 114 && id != 119) {
        return;
    }
    // The polygons: the segments from this place on are their temporary lines.
    farbpolynr_ = id == 113 ? -1 : objektzahl;
    binpolygongeschlossen_ = id == 114;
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
