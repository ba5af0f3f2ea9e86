#include <algorithm>
#include <limits>

#include "base/dialogs/diazuvo.h"
#include "base/dialogs/diazuvointern.h"
#include "base/textcodec.h"
#include "platform/plattform.h"

using namespace diazuvointern;

// A second run of the same description starts from the boxes as added.
void tdialogbauer::boxensichern() {
    for (int i = 1; i <= anz; ++i) {
        rdiazuvo& it = a[i];
        if (!it.ausgelegt) {
            it.rx1 = it.x1; it.rx2 = it.x2; it.ry1 = it.y1; it.ry2 = it.y2;
            it.ausgelegt = true;
        } else {
            it.x1 = it.rx1; it.x2 = it.rx2; it.y1 = it.ry1; it.y2 = it.ry2;
        }
    }
    for (int k = 1; k <= anzumrahmung; ++k) {
        rumrahmungzuvo& r = umrahmung[k];
        if (!r.ausgelegt) {
            r.rxl = r.xl; r.ryo = r.yo; r.rxr = r.xr; r.ryu = r.yu;
            r.ausgelegt = true;
        } else {
            r.xl = r.rxl; r.yo = r.ryo; r.xr = r.rxr; r.yu = r.ryu;
        }
    }
}

// The frame stands around its items as a frame given by their first row,
// last row and width would: 9 units beside their boxes, 22 above their top
// row's boxes, 10 below their last row, and wide enough for its caption.
void tdialogbauer::rahmenumitems(rumrahmungzuvo& r, int titelbreite) {
    const int bis = std::min(r.letztes, anz);
    if (r.erstes > bis) {
        r.xl = r.xr = r.yo = r.yu = 0;
        return;
    }
    int links = std::numeric_limits<int>::max(), rechts = std::numeric_limits<int>::min();
    int oben = std::numeric_limits<int>::max(), unten = std::numeric_limits<int>::min();
    for (int i = r.erstes; i <= bis; ++i) {
        const rdiazuvo& it = a[i];
        links = std::min(links, it.x1);
        rechts = std::max(rechts, it.x2);
        oben = std::min(oben, it.y1);
        // A combo box's lower edge is that of its opened list.
        unten = std::max(unten, istliste(it.art) || it.art == dialogart::bild ? it.y2 : it.y);
    }
    r.xl = links - 9;
    r.xr = rechts + 9;
    r.yo = oben - 22;
    r.yu = unten + 10;
    r.xr = std::max(r.xr, r.xl + 16 + titelbreite);
}

void tdialogbauer::spaltenlegen(const rspalten& g, std::vector<bool>& verschoben) {
    const int letztes = std::min(g.last, anz);
    if (g.first < 1 || g.spalten < 1 || letztes < g.first) {
        return;
    }
    const rbasis bu = basiseinheiten();
    const auto verschieben = [&](int i, int d) {
        a[i].x1 += d;
        a[i].x2 += d;
        verschoben[static_cast<size_t>(i)] = true;
    };
    int rechtsvorher = 0;
    for (int c = 0; c < g.spalten; ++c) {
        int links = std::numeric_limits<int>::max(), rechts = std::numeric_limits<int>::min();
        for (int i = g.first + c; i <= letztes; i += g.spalten) {
            links = std::min(links, a[i].x1);
        }
        if (links == std::numeric_limits<int>::max()) {
            break;
        }
        const int d = c == 0 ? 0 : rechtsvorher + g.abstand - links;
        for (int i = g.first + c; i <= letztes; i += g.spalten) {
            if (d != 0) {
                verschieben(i, d);
            }
            rechts = std::max(rechts, a[i].x2);
        }
        links += d;
        rechtsvorher = rechts;
        const int k = c < static_cast<int>(g.koepfe.size()) ? g.koepfe[static_cast<size_t>(c)] : 0;
        if (gueltig(k)) {
            // A label's text starts at its box's left edge; the box reaches
            // 3 average characters further.
            const int text = a[k].art == dialogart::text ? a[k].x2 - a[k].x1 - 8 - 3 * bu.x : a[k].x2 - a[k].x1;
            if (text > rechts - links && c == g.spalten - 1) {
                // Ends with the last column: its box is its text.
                verschieben(k, rechts - text - a[k].x1);
                a[k].x2 = rechts;
            } else {
                verschieben(k, links - a[k].x1);
            }
        }
    }
}

void tdialogbauer::spalteneinbreit(std::vector<bool>& verbreitert) {
    std::vector<int> einzeln;
    for (int i = 1; i <= anz; ++i) {
        bool allein = istknopfart(a[i].art);
        for (int k = 1; k <= anz && allein; ++k) {
            allein = k == i || !istknopfart(a[k].art) || a[k].y != a[i].y;
        }
        if (allein) {
            einzeln.push_back(i);
        }
    }
    std::sort(einzeln.begin(), einzeln.end(),
              [&](int p, int q) { return a[p].x1 != a[q].x1 ? a[p].x1 < a[q].x1 : a[p].y < a[q].y; });
    for (size_t anfang = 0; anfang < einzeln.size();) {
        // The next button counts to the column while it stands less than a
        // button's height below the one before.
        size_t ende = anfang + 1;
        while (ende < einzeln.size()) {
            const rdiazuvo& vor = a[einzeln[ende - 1]];
            const rdiazuvo& it = a[einzeln[ende]];
            if (it.x1 != vor.x1 || it.y1 - vor.y2 >= vor.y2 - vor.y1) {
                break;
            }
            ++ende;
        }
        int breite = 0;
        for (size_t n = anfang; n < ende; ++n) {
            breite = std::max(breite, a[einzeln[n]].x2 - a[einzeln[n]].x1);
        }
        for (size_t n = anfang; ende - anfang > 1 && n < ende; ++n) {
            rdiazuvo& it = a[einzeln[n]];
            if (it.x2 - it.x1 < breite) {
                it.x2 = it.x1 + breite;
                verbreitert[static_cast<size_t>(einzeln[n])] = true;
            }
        }
        anfang = ende;
    }
}

void tdialogbauer::layoutitems(bool arial) {
    const rbasis bu = basiseinheiten();
    const tdialogvermessung vermessung(arial);
    if (tabellespalten > 1 && tabellezeilen > 1) {
        tabelleausrichten(bu.x);
    }
    std::vector<bool> verbreitert(static_cast<size_t>(anz) + 1, false);
    textemessen(vermessung, bu.x, verbreitert);
    spalteneinbreit(verbreitert);
    knoepfeschieben(verbreitert);
    for (const rspalten& g : spaltengruppen) {
        spaltenlegen(g, verbreitert);
    }
    rahmenlegen(vermessung, bu.x);
    grenzensetzen(vermessung, verbreitert);
}

// Table alignment.
void tdialogbauer::tabelleausrichten(int basisx) {
    const auto zelle = [&](int i) { return i >= 1 && i <= anz; };
    for (int c = 2; c <= tabellespalten; ++c) {
        for (int i = tabellefirst + c - 1; i <= tabellelast; i += tabellespalten) {
            if (zelle(i) && zelle(i - 1)) {
                const int d = a[i - 1].x2 - 1 - a[i].x1;
                a[i].x1 += d;
                a[i].x2 += d;
            }
        }
    }
    for (int c = 1; c <= tabellespalten; ++c) {
        for (int r = 2; r <= tabellezeilen; ++r) {
            const int i = tabellefirst + (r - 1) * tabellespalten + c - 1;
            if (i <= tabellelast && zelle(i) && zelle(i - tabellespalten)) {
                const int d = a[i - tabellespalten].y2 - 2 - a[i].y1;
                a[i].y1 += d;
                a[i].y2 += d;
            }
        }
    }
    for (int h = 1; h <= tabellekopfzeilen; ++h) {
        for (int c = 1; c <= tabellespalten; ++c) {
            const int k = tabellefirst - h * tabellespalten + c - 1;
            const int z = tabellelast - tabellespalten + c;
            if (zelle(k) && zelle(z)) {
                const int breite = a[k].x2 - a[k].x1;
                a[k].x1 = a[z].x1 + basisx / 2;
                a[k].x2 = a[k].x1 + breite;
            }
        }
    }
}

// Measured texts. Labels and check boxes take the width of their text;
// buttons, fields and lists keep the width they were given unless their
// text, or a list's longest entry, needs more.
void tdialogbauer::textemessen(const tdialogvermessung& vermessung, int basisx, std::vector<bool>& verbreitert) {
    const bool gemessen = vermessung.gemessen();
    for (int i = 1; gemessen && i <= anz; ++i) {
        rdiazuvo& it = a[i];
        const int k = it.art;
        int w = 0;
        if (k == dialogart::text || k == dialogart::kreuzan || k == dialogart::kreuzaus) {
            int pixel = 0;
            if (vermessung.pixel(it.stri, pixel)) {
                it.x2 = it.x + 3 * basisx + vermessung.einheiten(pixel);
                if (k != dialogart::text) {
                    // The box and its gap keep their pixels when the units shrink.
                    it.x2 = std::max(it.x2, it.x1 + vermessung.einheiten(pixel + kreuzkasten));
                }
            }
            continue;
        }
        // Pixels beside the text: a button's border and focus frame, a
        // field's border and margins, a list's margins and arrow.
        int noetig = 0;
        if (istknopfart(k)) {
            noetig = vermessung.pixel(ohnefolgeblanks(it.stri), w) ? vermessung.einheiten(w + knopfrand) : 0;
        } else if (k >= dialogart::ganzzahlfeld && k <= dialogart::textfeld && !it.istlang && it.anzmulti == 0) {
            noetig = vermessung.pixel(it.stri, w) ? vermessung.einheiten(w + feldrand) : 0;
        } else if (istliste(k) || istcomboart(k)) {
            noetig = listeneinheiten(vermessung, it.stri);
        }
        if (noetig > it.x2 - it.x1) {
            it.x2 = it.x1 + noetig;
            verbreitert[static_cast<size_t>(i)] = true;
        }
    }
}

// A button that reaches into the next one of its row, grown to its text
// or given the width of a longer translated text, pushes the buttons
// after it along, so that they keep their order and gaps.
void tdialogbauer::knoepfeschieben(std::vector<bool>& verbreitert) {
    std::vector<int> knoepfe;
    for (int i = 1; i <= anz; ++i) {
        if (istknopfart(a[i].art)) {
            knoepfe.push_back(i);
        }
    }
    std::sort(knoepfe.begin(), knoepfe.end(), [&](int p, int q) {
        return a[p].y != a[q].y ? a[p].y < a[q].y : a[p].x1 < a[q].x1;
    });
    for (size_t n = 1; n < knoepfe.size(); ++n) {
        const rdiazuvo& vor = a[knoepfe[n - 1]];
        rdiazuvo& it = a[knoepfe[n]];
        const int ueber = vor.x2 + 2 - it.x1;
        if (it.y == vor.y && ueber > 0) {
            it.x1 += ueber;
            it.x2 += ueber;
            verbreitert[static_cast<size_t>(knoepfe[n])] = true;
        }
    }
}

// Frames around items, now that their widths are known.
void tdialogbauer::rahmenlegen(const tdialogvermessung& vermessung, int basisx) {
    for (int k = 1; k <= anzumrahmung; ++k) {
        rumrahmungzuvo& r = umrahmung[k];
        if (r.erstes > 0) {
            int w = 0;
            rahmenumitems(r, vermessung.breite(r.txt, w) ? 3 * basisx + w : 8 * utf16laenge(r.txt));
        }
    }
    // Such frames that start at one left edge, one above the other, end at
    // one right edge: the widest one's, unless another frame stands beside.
    for (int k = 1; k <= anzumrahmung; ++k) {
        rumrahmungzuvo& r = umrahmung[k];
        int rechts = r.xr;
        for (int m = 1; m <= anzumrahmung; ++m) {
            const rumrahmungzuvo& n = umrahmung[m];
            if (r.erstes > 0 && n.erstes > 0 && r.xl == n.xl && (r.yu < n.yo || n.yu < r.yo)) {
                rechts = std::max(rechts, n.xr);
            }
        }
        bool daneben = false;
        for (int m = 1; m <= anzumrahmung; ++m) {
            const rumrahmungzuvo& n = umrahmung[m];
            daneben = daneben || (m != k && n.xl >= r.xr && n.xl < rechts && n.yo < r.yu && r.yo < n.yu);
        }
        if (!daneben) {
            r.xr = rechts;
        }
    }
}

// Bounds of the items and frames; the dialog's size from them, and all
// moved to its corner.
void tdialogbauer::grenzensetzen(const tdialogvermessung& vermessung, const std::vector<bool>& verbreitert) {
    const bool gemessen = vermessung.gemessen();
    const int gross = std::numeric_limits<int>::max();
    int minx = diamaxscreenx > 0 ? diamaxscreenx : gross, maxx = 0;
    int miny = diamaxscreeny > 0 ? diamaxscreeny : gross, maxy = 0;
    for (int i = 1; i <= anz; ++i) {
        const rdiazuvo& it = a[i];
        minx = std::min(minx, it.x);
        miny = std::min(miny, it.y);
        maxy = std::max(maxy, it.y);
        const int k = it.art;
        if ((gemessen && (k == dialogart::text || k == dialogart::kreuzan || k == dialogart::kreuzaus)) ||
            istliste(k) || istcomboart(k) || k == dialogart::bild) {
            maxx = std::max(maxx, it.x2);
        } else if (it.istlang) {
            maxx = std::max(maxx, it.x + 8 * it.lang_kurz_laenge);
        } else {
            maxx = std::max(maxx, it.x + 8 * utf16laenge(it.stri));
        }
        if (verbreitert[static_cast<size_t>(i)]) {
            maxx = std::max(maxx, it.x2);
            minx = std::min(minx, it.x1 + 8);
        }
        if (istliste(k) || k == dialogart::bild) {
            maxy = std::max(maxy, it.y2);
        }
        if (k == dialogart::bild) {
            miny = std::min(miny, it.y1);
        }
    }
    for (int k = 1; k <= anzumrahmung; ++k) {
        const rumrahmungzuvo& r = umrahmung[k];
        minx = std::min(minx, r.xl);
        maxx = std::max(maxx, r.xr);
        miny = std::min(miny, r.yo + 16);
        maxy = std::max(maxy, r.yu);
    }
    if (minx == gross) minx = 0;
    if (miny == gross) miny = 0;
    // As wide as its caption, within the screen. The window's inside is 58
    // units wider than what its items span.
    int titel = 0;
    if (gemessen && plattform.dialoge->titelbreite(dialogname, titel)) {
        if (diamaxscreenx > 0) {
            titel = std::min(titel, diamaxscreenx - 16);
        }
        maxx = std::max(maxx, minx + vermessung.einheiten(titel) - 58);
    }
    xb1 = 20;
    yb1 = 20;
    xb2 = maxx - minx + 52;
    yb2 = maxy - miny + 52;
    zumrand(minx - 16, miny - 16);
}

// Moves every item and frame dx, dy towards the top left corner.
void tdialogbauer::zumrand(int dx, int dy) {
    for (int i = 1; i <= anz; ++i) {
        a[i].x1 -= dx; a[i].x2 -= dx; a[i].y1 -= dy; a[i].y2 -= dy;
    }
    for (int k = 1; k <= anzumrahmung; ++k) {
        rumrahmungzuvo& r = umrahmung[k];
        r.xl -= dx; r.xr -= dx; r.yo -= dy; r.yu -= dy;
    }
}
