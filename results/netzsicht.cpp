#include "results/netzsicht.h"

#include "results/ergebnisdaten.h"

rnetzsicht netzsicht(const rergebnisdaten& d) {
    rnetzsicht n;
    n.kel = d.kel;
    n.kkn = d.kkn;
    n.inz = d.elementknoten.data();
    n.x = d.knotenx.data();
    n.y = d.knoteny.data();
    // Only systems with a seepage surface use the elevation, and they are
    // vertical sections: there the y coordinate of a node is its elevation.
    n.hoehe = d.knoteny.data();
    n.boden = d.elementboden.data();
    return n;
}
