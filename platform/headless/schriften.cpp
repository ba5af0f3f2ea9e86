/*
 * Derives metrics and widths from the cell height by integer arithmetic, so results are the same
 * on every machine. messen starts from the table, overlays a face's own scaled metrics, and
 * measures the widths last because they depend on the overlaid height.
 */
#include "platform/headless/schriften.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The sign of lfHeight is dropped, so -20 and 20 give the same cell.
int zellenhoehe(const rlogfont& lf) {
    const int h = std::abs(lf.lfHeight);
    return h == 0 ? 16 : h;
}

}  // namespace

rschriftmetrik headlessmetrik(const rlogfont& lf) {
    const int h = zellenhoehe(lf);
    rschriftmetrik m;
    m.tmHeight = h;
    m.tmAscent = h * 4 / 5;
    // Taken as the remainder so that ascent and descent add up to the height despite rounding:
    // height 16 gives 12 and 4.
    m.tmDescent = h - m.tmAscent;
    m.tmInternalLeading = h / 10;
    m.tmExternalLeading = h / 20;
    m.tmFirstChar = 32;
    m.tmLastChar = 255;
    return m;
}

int headlessbreite(const rlogfont& lf, int code) {
    // Code 65 at height 20 gives (4 + 0) * 20 / 10 = 8, or 9 when bold.
    return (4 + code % 5) * zellenhoehe(lf) / 10 + (lf.lfWeight >= 600 ? 1 : 0);
}

bool theadlessschriften::messen(const rlogfont& lf, bool mitbreiten, rschriftmessung& ziel) {
    ++abfragen;
    if (messfehler) {
        return false;
    }
    ziel.metrik = headlessmetrik(lf);
    rlogfont breitenschrift = lf;
    if (const auto g = gesichter.find(lf.lfFaceName); g != gesichter.end()) {
        const int h = ziel.metrik.tmHeight;
        // h is a copy, as tmHeight is overwritten next. At height 51 a leading of 50 becomes 50 *
        // 51 / 255 = 10.
        const auto skaliert = [h](int wert) { return wert * h / 255; };
        const rschriftmetrik& m = g->second;
        ziel.metrik.tmHeight = skaliert(m.tmHeight);
        ziel.metrik.tmAscent = skaliert(m.tmAscent);
        ziel.metrik.tmDescent = skaliert(m.tmDescent);
        ziel.metrik.tmInternalLeading = skaliert(m.tmInternalLeading);
        ziel.metrik.tmExternalLeading = skaliert(m.tmExternalLeading);
        if (m.tmLastChar > 0) {
            ziel.metrik.tmFirstChar = m.tmFirstChar;
            ziel.metrik.tmLastChar = m.tmLastChar;
        }
        // At least 1, because zellenhoehe would turn a height of 0 into 16.
        breitenschrift.lfHeight = std::max(ziel.metrik.tmHeight - ziel.metrik.tmInternalLeading, 1);
    }
    ziel.gesichtsname = lf.lfFaceName.empty() ? "Arial" : lf.lfFaceName;
    if (mitbreiten) {
        ++messungen;
        ziel.breiten.assign(zeichenbreitenanzahl, 0);
        int von = 0;
        int bis = 0;
        if (breitenbereich(ziel.metrik, von, bis)) {
            for (int c = von; c <= bis; ++c) {
                ziel.breiten[static_cast<size_t>(c)] = headlessbreite(breitenschrift, c);
            }
        }
    }
    return true;
}

bool theadlessschriften::dialog(tfensterid, rlogfont& lf) {
    dialogstarts.push_back(lf);
    if (dialogantworten.empty()) {
        return false;
    }
    const std::optional<rlogfont> antwort = dialogantworten.front();
    dialogantworten.pop_front();
    if (!antwort) {
        return false;
    }
    lf = *antwort;
    return true;
}
