#include <algorithm>

#include "drawing/editor/zeichnung.h"

// The tool window of a drawing: its layout and the pressed states of its
// button groups.

tdrwlet::rwerkzeuglayout tdrwlet::werkzeuglayout(int nspalten) {
    rwerkzeuglayout l;
    l.knoepfe = cadversion() == 1 ? 42 : ucollec.statusbarfeld != 0 ? 45 : 43;
    // Columns outside 1..45 (an old settings file) count as one.
    const int c = nspalten >= 1 && nspalten <= maxknoepfe ? nspalten : 1;
    if (l.knoepfe < c) {
        l.spalten = 1;
        l.zeilen = l.knoepfe;
    } else {
        l.spalten = c;
        l.zeilen = (l.knoepfe + c - 1) / c;
    }
    return l;
}

bool tdrwlet::setzespalten(int n) {
    if (n < 1 || n > maxknoepfe) {
        return false;
    }
    spalten = n;
    return true;
}

bool tdrwlet::createikons(int) {
    werkzeuggedrueckt = 110;
    stiftgedrueckt = 134;
    setzeartcad(DWLsololinie_);
    return true;
}

bool tdrwlet::schalterknopf(int id) const {
    if (id == 126) {
        return einfangen;
    }
    if (id == 140) {
        return ohneshifttaste == 5;
    }
    return false;
}
