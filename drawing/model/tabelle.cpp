/*
 * Lays out and paints a table with a name band, up to two heading rows and a body, with an
 * optional depth column in front. yleg is the line between headings and body: headings and name
 * stack above it, the body hangs below. paint measures the texts and stores column widths, row
 * height and heading heights in the object; the outline and frame methods work from these, so they
 * reflect the last painting. In depth-oriented tables rows sit at their depth and the body ends at
 * the last row's, so rows are expected in ascending order, which sortieren brings about.
 */
#include "drawing/model/tabelle.h"

#include <algorithm>
#include <cmath>

#include "base/dialogs/uebersetzer.h"
#include "base/schalter.h"
#include "base/zahltext.h"
#include "graphics/formattext.h"
#include "graphics/formen.h"
#include "graphics/plot.h"
#include "graphics/schraff.h"
#include "graphics/text.h"

void inittabstyle(tucollectabstyledaten& a) {
    a = {};
}

// null leaves the name alone, so a table reset later keeps it.
tucollectabelle::tucollectabelle() : myname(uebersetzedialog("Tabelle")) {
    null();
}

void tucollectabelle::null() {
    inittabstyle(a);
    // Sizes of 1 hold until paint has measured the texts, which gives the outline a width before
    // then.
    mybreite = myhoehe = mysumhoehe = mygetzeilenhoehe = 1;
    rmagtab = 25;
    rmagueb = 35;
    yleg = 0;
    // Without the translator the first heading row stays empty.
    const bool mituebersetzer = uebersetzer != nullptr;
    tabuberschrift1[1] = mituebersetzer ? uebersetzedialog("Tiefe") : std::string();
    tabuberschrift2[1] = "[m]";
    for (int k = 2; k <= tabellenspalten; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // Column 1 is the depth, so value columns are numbered one less: column 2 gets the number
        // 1.
        tabuberschrift1[i] = mituebersetzer ? uebersetzedialog("Spalte") + " " + ganzzahltext(k - 1, 0) : std::string();
        tabuberschrift2[i] = "[-]";
    }
    // Row 0 is not painted but is filled too: its depth is the top from which paint measures row
    // 1. Cells hold row/column, such as "3/2".
    for (int i = 0; i <= tabellenzeilen; ++i) {
        auto& z = tabzeile[static_cast<std::size_t>(i)];
        z.tiefe = i;
        for (int j = 1; j <= tabellenspalten; ++j) {
            z.wert[static_cast<std::size_t>(j)] = ganzzahltext(i, 0) + "/" + ganzzahltext(j, 0);
        }
    }
}

double tucollectabelle::gettabellenhoehe() const {
    if (a.tiefenorientiert == schalterja) {
        // A row count from a file is checked by its reader; clamp anyway.
        const auto n = static_cast<std::size_t>(std::clamp(anzzeilen, 0, tabellenzeilen));
        // Depths count from the table top, so the last row's depth is the whole height: 1, 2.5 and
        // 4 give 4, not their sum. Without rows, row 0 answers.
        return tabzeile[n].tiefe;
    }
    return anzzeilen * mygetzeilenhoehe;
}

void tucollectabelle::umrissbestimmen(double& xmin, double& ymin, double& xmax, double& ymax) const {
    const double xa = xleg, xb = xleg + mybreite;
    const double ya = yleg - gettabellenhoehe(), yb = yleg + mysumhoehe;
    // The caller's bounds are only widened, so one box can gather several objects; it has to hold
    // values before the call.
    xmin = std::min({xmin, xa, xb});
    xmax = std::max({xmax, xa, xb});
    ymin = std::min({ymin, ya, yb});
    ymax = std::max({ymax, ya, yb});
}

void tucollectabelle::kopieren(tucollectabelle& ziel, const tucollectabelle& quelle) {
    ziel = quelle;
}

bool tabellengleich(const tucollectabelle& a, const tucollectabelle& b) {
    // Sizes stored by paint and the swap row of sortieren are compared as well, so tables with the
    // same contents can differ when only one was painted or sorted.
    return a.a == b.a && a.myname == b.myname && a.anzspalten == b.anzspalten && a.anzzeilen == b.anzzeilen &&
           a.xleg == b.xleg && a.yleg == b.yleg && a.mybreite == b.mybreite && a.mysumhoehe == b.mysumhoehe &&
           a.myhoehe == b.myhoehe && a.rmagueb == b.rmagueb && a.rmagtab == b.rmagtab &&
           a.tmptabzeile == b.tmptabzeile && a.breiten == b.breiten && a.tabuberschrift1 == b.tabuberschrift1 &&
           a.tabuberschrift2 == b.tabuberschrift2 && a.tabzeile == b.tabzeile &&
           a.mygetzeilenhoehe == b.mygetzeilenhoehe;
}

void tucollectabelle::rahmen() const {
    verschieberahmen(0, 0);
}

void tucollectabelle::verschieberahmen(double drx, double dry) const {
    ::rechteck(0, xleg + drx, xleg + mybreite + drx, yleg - gettabellenhoehe() + dry, yleg + mysumhoehe + dry);
}

// ---------------------------------------------------------------- painting

namespace {

std::size_t ix(int i) {
    return static_cast<std::size_t>(i);
}

void linie(double x1, double y1, double x2, double y2) {
    positn(x1, y1);
    join(x2, y2);
}

void flaechefuellen(double x1, double y1, double x2, double y2, rcolor_ext farbe, bool umrandet) {
    tschraff p;
    p.add(x1, y1);
    p.add(x1, y2);
    p.add(x2, y2);
    p.add(x2, y1);
    p.add(x1, y1);
    p.farbfuellen(farbe);
    if (umrandet) {
        p.umrahmen();
    }
}

void zentriert(double x, double y, double zeilen, const std::string& text) {
    // linefd moves on from the point just set, so the position comes first; the callers choose the
    // character size with ctrmag beforehand.
    positn(x, y);
    linefd(zeilen);
    tcscen(text, 1);
}

}  // namespace

std::string tucollectabelle::tiefentext(double tiefe) const {
    if (a.stellen == 0) {
        // Rounded, so 2.6 gives 3, and held within the 32-bit range before the cast, which is
        // undefined for larger doubles.
        return ganzzahltext(static_cast<std::int32_t>(std::clamp(std::round(tiefe), -2147483647.0, 2147483647.0)), 0);
    }
    return zahltext(tiefe, 1, std::clamp(a.stellen, 0, 4));
}

void tucollectabelle::paint() {
    // Counts from a file are checked by its reader; clamp anyway.
    const int spalten = std::clamp(anzspalten, 0, tabellenspalten);
    const int zeilen = std::clamp(anzzeilen, 0, tabellenzeilen);
    const bool tiefenspalte = a.mittiefen == schalterja;
    const bool tiefenorientiert = a.tiefenorientiert == schalterja;

    ctrmag(rmagueb);
    // Measured at the name's size, so it must come before the switch to rmagtab. A blank name
    // takes no band.
    mysumhoehe = leerzeichenweg(myname).empty() ? 0 : 1.4 * texthoehe();
    ctrmag(rmagtab);
    const double h = texthoehe();
    const double g = 1.2 * h;
    // Lines per row, held to 1 to 5, set the height: 1 gives 1.2 h, 3 gives 2.4 h, 5 gives 3.6 h.
    mygetzeilenhoehe = tiefenorientiert ? h : 1.2 * h * (std::clamp(a.zeiligkeit, 1, 5) + 1) / 2;
    bool kopf1 = false, kopf2 = false;
    for (int k = 1; k <= spalten; ++k) {
        kopf1 = kopf1 || !tabuberschrift1[ix(k)].empty();
        kopf2 = kopf2 || !tabuberschrift2[ix(k)].empty();
    }
    // A heading row takes room only if some column has text in it: one row gives 1.75 g, both give
    // 3.5 g.
    myhoehe = (kopf1 ? 1.75 * g : 0) + (kopf2 ? 1.75 * g : 0);
    mysumhoehe += myhoehe;

    // Column widths.
    auto gezeigt = [&](int k) { return k > 1 || tiefenspalte; };
    for (int k = 1; k <= tabellenspalten; ++k) {
        // A hidden depth column keeps this tiny width, so the fills and grid lines below can add
        // breiten[1] without asking whether it is shown.
        breiten[ix(k)] = 0.00001;
    }
    if (tiefenspalte && spalten >= 1) {
        for (int r = 1; r <= zeilen; ++r) {
            breiten[1] = std::max(breiten[1], textbreite(tiefentext(tabzeile[ix(r)].tiefe)));
        }
    }
    mybreite = 0;
    const double wbreite = textbreite("W");
    for (int k = 1; k <= spalten; ++k) {
        if (!gezeigt(k)) {
            continue;
        }
        double& b = breiten[ix(k)];
        b = std::max({b, textbreite(tabuberschrift1[ix(k)]), textbreite(tabuberschrift2[ix(k)])});
        if (k >= 2) {
            for (int r = 1; r <= zeilen; ++r) {
                // Column k shows value k - 1, since column 1 is the depth: column 3 shows wert[2].
                b = std::max(b, textbreite(tabzeile[ix(r)].wert[ix(k - 1)]));
            }
        }
        // One W of room per column; as the texts are centred, half of it falls on each side.
        b += wbreite;
        mybreite += b;
    }
    // Only valid from here on, since a table not oriented by depth needs the row height set above.
    const double koerper = gettabellenhoehe();
    const double rechts = xleg + mybreite;

    // Fills.
    if (tiefenspalte) {
        // The fills come before texts and lines, which would otherwise be painted over.
        flaechefuellen(xleg, yleg, xleg + breiten[1], yleg - koerper, a.rctie, false);
    }
    flaechefuellen(xleg, yleg, rechts, yleg + myhoehe, a.rcueb, false);
    flaechefuellen(xleg + breiten[1], yleg, rechts, yleg - koerper, a.rctab, false);
    flaechefuellen(xleg, yleg + myhoehe, rechts, yleg + mysumhoehe, a.rcbez, true);

    // Name.
    ctrmag(rmagueb);
    const double namenbreite = textbreite(myname);
    if (namenbreite > 0.9 * mybreite && namenbreite > 0) {
        // Shrinks a long name to nine tenths of the table width: at size 35, a name 200 wide over
        // a table of 100 gets 35 * 0.9 * 100 / 200 = 15.75.
        ctrmag(rmagueb * 0.9 * mybreite / namenbreite);
    }
    zentriert(xleg + mybreite / 2, yleg + (myhoehe + mysumhoehe) / 2, 0.5, myname);

    // Grid.
    ctrmag(rmagtab);
    double x = xleg;
    linie(x, yleg + myhoehe, x, yleg - koerper);
    for (int k = 1; k <= spalten; ++k) {
        x += breiten[ix(k)];
        linie(x, yleg + myhoehe, x, yleg - koerper);
    }
    linie(xleg, yleg + myhoehe, x, yleg + myhoehe);

    // Headings.
    x = xleg;
    for (int k = 1; k <= spalten; ++k) {
        if (!gezeigt(k)) {
            continue;
        }
        const double xm = x + breiten[ix(k)] / 2, ym = yleg + myhoehe / 2;
        const std::string& u1 = tabuberschrift1[ix(k)];
        const std::string& u2 = tabuberschrift2[ix(k)];
        if (!u1.empty() && !u2.empty()) {
            // Both headings start from the same middle and differ only in the line advance, -0.2
            // against 1.2; a single heading takes 0.5 instead.
            zentriert(xm, ym, -0.2, u1);
            zentriert(xm, ym, 1.2, u2);
        } else if (!u1.empty() || !u2.empty()) {
            zentriert(xm, ym, 0.5, u1.empty() ? u2 : u1);
        }
        x += breiten[ix(k)];
    }
    linie(xleg, yleg, rechts, yleg);

    // Rows.
    for (int r = 1; r <= zeilen; ++r) {
        const tucollectabzeile& z = tabzeile[ix(r)];
        double yt = 0, vorschub = 0;
        bool kleiner = false;
        if (tiefenorientiert) {
            yt = yleg - z.tiefe;
            vorschub = -0.2;
            // The room for a row is the distance to the depth before it; for r = 1 that is row 0.
            const double hoehe = z.tiefe - tabzeile[ix(r - 1)].tiefe;
            if (hoehe < g) {
                // The text shrinks with the room: at size 25 and g = 2.4, a row of 1.2 gets 12.5.
                // Rows out of order give a negative height, which is held at 0.
                ctrmag(g > 0 ? rmagtab * std::max(hoehe, 0.0) / g : rmagtab);
                kleiner = true;
            }
            linie(xleg, yt, rechts, yt);
        } else {
            linie(xleg, yleg - r * mygetzeilenhoehe, rechts, yleg - r * mygetzeilenhoehe);
            // Row r lies between r - 1 and r row heights below yleg, so its middle is at r - 0.5.
            yt = yleg - (r - 0.5) * mygetzeilenhoehe;
            vorschub = 0.5;
        }
        x = xleg;
        for (int k = 1; k <= spalten; ++k) {
            if (!gezeigt(k)) {
                continue;
            }
            const double xm = x + breiten[ix(k)] / 2;
            zentriert(xm, yt, vorschub, k == 1 ? tiefentext(z.tiefe) : z.wert[ix(k - 1)]);
            x += breiten[ix(k)];
        }
        if (kleiner) {
            // The next row compares with g, which was measured at the full size, so that size is
            // restored.
            ctrmag(rmagtab);
        }
    }
}

void tucollectabelle::sortieren() {
    const int zeilen = std::clamp(anzzeilen, 0, tabellenzeilen);
    for (int i = 1; i <= zeilen; ++i) {
        for (int j = i + 1; j <= zeilen; ++j) {
            // Whole rows are swapped, so values stay with their depth: 3, 1, 2 becomes 1, 3, 2 and
            // then 1, 2, 3. Row 0 stays in place as the top.
            if (tabzeile[ix(j)].tiefe < tabzeile[ix(i)].tiefe) {
                tmptabzeile = tabzeile[ix(i)];
                tabzeile[ix(i)] = tabzeile[ix(j)];
                tabzeile[ix(j)] = tmptabzeile;
            }
        }
    }
}
