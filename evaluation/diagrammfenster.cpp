/*
 * Adds the four window rows to a dialog and later reads them back through the item numbers kept in
 * felder, so zeigen has to run on the same dialog before lesen; the row order is x1, x2, y1, y2.
 */
#include "evaluation/diagrammfenster.h"

#include "base/dialogs/diazuvo.h"
#include "results/einheitentexte.h"

int tdiagrammfensterfelder::zeigen(tdiazuvo& d, int x, int y, const ttexte& texte, double x1, double x2, double y1,
                                   double y2) {
    const std::array<double, 4> werte{x1, x2, y1, y2};
    for (std::size_t i = 0; i < felder.size(); ++i) {
        if (i > 0) {
            y += 26;
        }
        felder[i] = d.feldzeile(x, 220, y, texte[i], wertstr(werte[i]), dialogart::zahlfeld);
    }
    return y;
}

void tdiagrammfensterfelder::lesen(const tdiazuvo& d, double& x1, double& x2, double& y1, double& y2) const {
    d.getdoub(felder[0], x1);
    d.getdoub(felder[1], x2);
    d.getdoub(felder[2], y1);
    d.getdoub(felder[3], y2);
}
