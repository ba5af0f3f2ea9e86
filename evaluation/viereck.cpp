/*
 * Lets the user click four corners in the plan and shows the positive, negative and net water
 * quantities of the nodes inside. Mouse events pass a readiness check and reach the general
 * picker, which turns pixels into world points and keeps a rubber band on the view. Lines are
 * drawn in an inverting mode, so drawing one a second time removes it; the stored corners and last
 * cursor point must therefore match what is on screen. The fourth valid corner triggers the
 * evaluation hook, which copies the corners, sums the nodes and opens a dialog. Picking then
 * starts again from the first corner.
 */
#include "evaluation/viereck.h"

#include <string>
#include <type_traits>

#include "base/abbildung.h"
#include "base/dialogs/diazuvo.h"
#include "base/geraet.h"
#include "base/zahltext.h"
#include "evaluation/auswertungsumgebung.h"
#include "evaluation/wassermengen.h"
#include "graphics/geraete.h"
#include "graphics/plot.h"
#include "results/einheitentexte.h"
#include "results/ergebnisdaten.h"
#include "results/plan.h"
#include "results/zeitschritte.h"

tvier wassermengenviereck;

// Half the cross product of ab and ac. For (0,0), (4,0), (0,3) it gives (4*3 - 0*0)/2 = 6;
// swapping two points gives -6, and points on one line give 0.
double vorzeichenflaeche(double ax, double ay, double bx, double by, double cx, double cy) {
    return ((bx - ax) * (cy - ay) - (cx - ax) * (by - ay)) / 2;
}

void rplanfaktoren::berechnen(double verh, double xpa, double ypa, double xpb, double ypb, double xma, double yma,
                              double xmb, double ymb) {
    rrahmenfaktoren::berechnen(verh, abbildung.einheitenjepixel, xpa, ypa, xpb, ypb, xma, yma, xmb, ymb);
}

void rplanfaktoren::weltpunkt(int xmo, int ymo, double xma, double yma, double& hx, double& hy, double& x,
                              double& y) const {
    const auto& z = geraetezustand;
    // The factors were computed with einheitenjepixel, while the cursor lies in the zoomed view;
    // this ratio brings its pixels to the same device units.
    const double r = abbildung.einheitenjepixelzoom / abbildung.einheitenjepixel;
    hx = static_cast<double>(xmo + z.rollversatz.x - z.clientbereich.links) * r;
    // Pixel rows grow downward and world y upward, so the row is subtracted from the height. With
    // height 600, no offsets and r = 1, row 0 gives 600 and row 600 gives 0.
    hy = static_cast<double>(z.clientbereich.hoehe + z.rollversatz.y - z.clientbereich.oben - ymo) * r;
    x = (hx - xpp1) * fakx + xma;
    y = (hy - ypp1) * faky + yma;
}

bool tfourknot::info(bool, double xp1, double yp1, double xp2, double yp2, double xm1, double ym1, double xm2,
                     double ym2, double nverh, double npel, std::int32_t niflil, std::int32_t nwindschr) {
    aktiv = true;
    xpa = xp1, ypa = yp1, xpb = xp2, ypb = yp2;
    xma = xm1, yma = ym1, xmb = xm2, ymb = ym2;
    verh = nverh;
    pel = npel;
    iflil = niflil;
    windschr = nwindschr;
    bewegt = false;
    return true;
}

void tfourknot::calcanfwerte() {
    // The hook may replace the picture space, so it has to run before the factors are derived from
    // it.
    oinnenxpypsetzen();
    rplanfaktoren f;
    f.berechnen(verh, xpa, ypa, xpb, ypb, xma, yma, xmb, ymb);
    xpp1 = f.xpp1, ypp1 = f.ypp1, xpp2 = f.xpp2, ypp2 = f.ypp2;
    fakx = f.fakx, faky = f.faky;
}

void tfourknot::graphinit(int ifstf) {
    oinnenxpypsetzen();
    planzeichnungsinit(false);
    setwindowsschriften(windschr == 5);
    pspace(xpa, xpb, ypa, ypb);
    map(xma, xmb, yma, ymb);
    setzestift(ifstf);
    zeichenmodus(trastermodus::nichtxor);
}

void tfourknot::invertiert(std::initializer_list<std::array<double, 4>> linien) {
    auswertungsumgebung->ansichtdirekt([&] {
        graphinit(iflil);
        for (const auto& l : linien) {
            positn(l[0], l[1]);
            join(l[2], l[3]);
        }
        // Back to copy mode and pen 1, so that later drawing does not invert.
        zeichenmodus(trastermodus::kopieren);
        setzestift(1);
    });
}

// Repeats exactly the lines now on the view, which erases them. This works only while xakt, yakt
// is the point the rubber band was last drawn to; with no corner set there is nothing to remove.
void tfourknot::allesentfernen() {
    const auto& x = xxx;
    const auto& y = yyy;
    switch (anz) {
    case 1: invertiert({{x[1], y[1], xakt, yakt}}); break;
    case 2: invertiert({{x[1], y[1], x[2], y[2]}, {x[2], y[2], xakt, yakt}}); break;
    case 3:
        invertiert({{x[1], y[1], x[2], y[2]}, {x[2], y[2], x[3], y[3]}, {x[3], y[3], xakt, yakt},
                    {xakt, yakt, x[1], y[1]}});
        break;
    default: break;
    }
}

bool tfourknot::wmmousemove(int xmo, int ymo) {
    if (!aktiv) {
        return false;
    }
    // A repeated event at the same pixel needs no new drawing.
    if (xmo == xmo1 && ymo == ymo1) {
        return true;
    }
    xmo1 = xmo, ymo1 = ymo;
    calcanfwerte();
    rplanfaktoren f{{xpp1, ypp1, xpp2, ypp2, fakx, faky}};
    f.weltpunkt(xmo, ymo, xma, yma, hx, hy, xur, yur);
    bewegt = true;
    (void)einfangen();
    ergebnisumgebung->statustext(1, "x / y = " + zahltext(xur, 10, 3) + "  " + zahltext(yur, 10, 3));
    const auto i = static_cast<std::size_t>(anz);
    // One call erases the band to the old point xakt, yakt and draws it to the new one xur, yur.
    // With three corners the closing line to corner 1 moves along too. xakt, yakt may only be
    // updated afterwards.
    if (anz >= 1 && anz <= 3) {
        const double ex = xxx[i], ey = yyy[i];
        if (anz == 3) {
            invertiert({{ex, ey, xakt, yakt}, {ex, ey, xur, yur}, {xakt, yakt, xxx[1], yyy[1]},
                        {xur, yur, xxx[1], yyy[1]}});
        } else {
            invertiert({{ex, ey, xakt, yakt}, {ex, ey, xur, yur}});
        }
    }
    xakt = xur, yakt = yur;
    return true;
}

bool tfourknot::wmlbuttondown(int xmo, int ymo) {
    if (!aktiv) {
        return false;
    }
    xmo1 = xmo, ymo1 = ymo;
    calcanfwerte();
    // Without a mouse move since the start the cursor point is the click's own.
    if (!bewegt) {
        rplanfaktoren f{{xpp1, ypp1, xpp2, ypp2, fakx, faky}};
        f.weltpunkt(xmo, ymo, xma, yma, hx, hy, xur, yur);
        bewegt = true;
    }
    // Keeps the index after the increment within 1 to 4; element 0 of the corner arrays is unused.
    if (anz < 0 || anz > 3) {
        anz = 0;
    }
    ++anz;
    (void)einfangen();
    const auto i = static_cast<std::size_t>(anz);
    xxx[i] = xur, yyy[i] = yur;
    // The band starts with zero length at corner 1, so the next move has a defined old point to
    // erase.
    if (anz == 1) {
        xakt = xur, yakt = yur;
    }
    const auto& x = xxx;
    const auto& y = yyy;
    const auto linksherum = [] {
        (void)ergebnisumgebung->meldung("Fehler", "Links herum anklicken !|", "&OK    |");
    };
    if (anz == 3) {
        if (vorzeichenflaeche(x[1], y[1], x[2], y[2], x[3], y[3]) < 0) {
            linksherum();
            // The two edges go; the closing line was not drawn yet.
            invertiert({{x[1], y[1], x[2], y[2]}, {x[2], y[2], x[3], y[3]}});
            anz = 0;
        } else {
            // From the third corner on the closing line is on the view; mouse moves and the right
            // button rely on it being there.
            invertiert({{x[1], y[1], xakt, yakt}});
        }
    } else if (anz == 4) {
        // Triangle 1-2-3 was tested at the third corner, so the two triangles containing corner 4
        // are tested here. For the square (0,0), (4,0), (4,4), (0,4) both are 8. Zero area is
        // accepted.
        const bool gut = vorzeichenflaeche(x[2], y[2], x[3], y[3], x[4], y[4]) >= 0 &&
                         vorzeichenflaeche(x[3], y[3], x[4], y[4], x[1], y[1]) >= 0;
        if (!gut) {
            linksherum();
        }
        // Drawn once more in inverted mode, the outline goes.
        invertiert({{x[1], y[1], x[2], y[2]}, {x[2], y[2], x[3], y[3]}, {x[3], y[3], x[4], y[4]},
                    {x[4], y[4], x[1], y[1]}});
        // The evaluation runs while anz is still 4, because tvier::tuewas copies that many
        // corners; the reset must follow it.
        if (gut) {
            tuewas();
        }
        anz = 0;
    }
    return true;
}

// Drops the corners picked so far but leaves picking on, so the next left click sets corner 1.
bool tfourknot::wmrbuttondown(int, int) {
    if (!aktiv) {
        return false;
    }
    allesentfernen();
    anz = 0;
    return true;
}

namespace {

auto& ed() { return ergebnisdaten; }

// Chooses both the arrays to be summed and the dialog title, so the two agree.
bool deckschichtgewaehlt() {
    const auto& d = ed();
    return (d.systemart == 0 || d.systemart == 4) && allezeiten.deckschichtmengen == schalterja;
}

}  // namespace

// The quadrilateral is split along diagonal 1-3. In the square (0,0), (4,0), (4,4), (0,4) the
// point (3,1) gives a12 = 2, a23 = 2, a31 = 4 and is inside. Points on an outer edge give a zero
// and do not count.
bool imviereck(const std::array<double, 5>& x, const std::array<double, 5>& y, double px, double py) {
    const double a12 = vorzeichenflaeche(x[1], y[1], x[2], y[2], px, py);
    const double a23 = vorzeichenflaeche(x[2], y[2], x[3], y[3], px, py);
    const double a31 = vorzeichenflaeche(x[3], y[3], x[1], y[1], px, py);
    const double a34 = vorzeichenflaeche(x[3], y[3], x[4], y[4], px, py);
    const double a41 = vorzeichenflaeche(x[4], y[4], x[1], y[1], px, py);
    const double a13 = -a31;
    if ((a12 > 0 && a23 > 0 && a31 > 0) || (a34 > 0 && a41 > 0 && a13 > 0)) {
        return true;
    }
    // On the diagonal between corners 1 and 3, inside when both triangles
    // have an area.
    const bool beideflaechen = vorzeichenflaeche(x[1], y[1], x[2], y[2], x[3], y[3]) > 0 &&
                               vorzeichenflaeche(x[3], y[3], x[4], y[4], x[1], y[1]) > 0;
    // Positive a12 and a23 limit the diagonal to the stretch between the corners: in that square
    // (2,2) gives 4 and 4, but (5,5) gives a23 = -2.
    return beideflaechen && a31 == 0 && a12 > 0 && a23 > 0;
}

rviereckssummen viereckssummen(const std::array<double, 5>& x, const std::array<double, 5>& y) {
    const auto& d = ed();
    const bool deck = deckschichtgewaehlt();
    const auto& q = deck ? d.wassermengedeck : d.wassermenge;
    const auto& s = deck ? d.summenmengedeck : d.summenmenge;
    // The sums in registers through the loop, not in r; the loop without
    // summed quantities reads only the quantities.
    double positiv = 0, negativ = 0, summepositiv = 0, summenegativ = 0;
    // The argument's type fixes the condition at compile time, giving two loop bodies. Nodes whose
    // quantities are zero skip the geometry test. Quantities 2, -3 and 5 inside give positiv 7 and
    // negativ -3.
    const auto summieren = [&](auto summiert) {
        for (std::int32_t k = 1; k <= d.kkn; ++k) {
            const auto i = static_cast<std::size_t>(k);
            const double qk = q[i];
            const double sk = summiert ? s[i] : 0.0;
            if ((qk == 0 && sk == 0) || !imviereck(x, y, d.knotenx[i], d.knoteny[i])) {
                continue;
            }
            (qk >= 0 ? positiv : negativ) += qk;
            if (summiert) {
                (sk >= 0 ? summepositiv : summenegativ) += sk;
            }
        }
    };
    if (allezeiten.summiertewassermengen == schalterja) {
        summieren(std::true_type{});
    } else {
        summieren(std::false_type{});
    }
    rviereckssummen r;
    r.positiv = positiv;
    r.negativ = negativ;
    r.summepositiv = summepositiv;
    r.summenegativ = summenegativ;
    return r;
}

// Tests this class's own aktiv, which hides the base's; the base handlers then test theirs. Both
// must be set for a click to be taken.
bool tvier::bereit() const { return aktiv && ed().darstellungsmodus == tdarstellung::wassermengen; }

bool tvier::wmlbuttondown(int xmo, int ymo) { return bereit() && tfourknot::wmlbuttondown(xmo, ymo); }
bool tvier::wmrbuttondown(int xmo, int ymo) { return bereit() && tfourknot::wmrbuttondown(xmo, ymo); }
bool tvier::wmmousemove(int xmo, int ymo) { return bereit() && tfourknot::wmmousemove(xmo, ymo); }

void tvier::oinnenxpypsetzen() {
    blattfensterberechnen();
    const auto& p = plan;
    xpa = p.xp1, ypa = p.yp1, xpb = p.xp2, ypb = p.yp2;
}

void tvier::tuewas() {
    if (ed().darstellungsmodus != tdarstellung::wassermengen) {
        return;
    }
    // A separate copy, so the evaluated corners survive when the next pick overwrites xxx, yyy.
    for (std::size_t i = 1; i <= static_cast<std::size_t>(anz); ++i) {
        xx[i] = xxx[i];
        yy[i] = yyy[i];
    }
    berechnewassermengen();
}

void tvier::starten() {
    blattfensterberechnen();
    const auto& p = plan;
    (void)info(false, p.xp1, p.yp1, p.xp2, p.yp2, p.xm1, p.ym1, p.xm2, p.ym2, p.blattfaktor, p.bezugshoehe, 6,
               p.windowsschrift);
    // info sets only the base's aktiv, so the one hiding it is set here.
    aktiv = true;
    ed().darstellungsmodus = tdarstellung::wassermengen;
}

void tvier::berechnewassermengen() {
    const rviereckssummen s = viereckssummen(xx, yy);
    const std::string e = wassermengeneinheitstr();
    tdiazuvo& dia = hauptdialog;
    dia.init(geraetezustand.ansichtfenster,
             deckschichtgewaehlt() ? "Wassermengen durch die Deckschicht" : "Wassermengen", 0);
    int y = 0;
    const auto zeile = [&](const std::string& t) {
        dia.add(0, y, t, dialogart::text, 0);
        y += 20;
    };
    zeile("Wassermengen innerhalb des Vierecks");
    zeile("positiv [" + e + "]: " + exponenttext(s.positiv, 6));
    zeile("negativ [" + e + "]: " + exponenttext(s.negativ, 6));
    // negativ keeps its sign, so adding gives the net amount: 7 and -3 give 4.
    zeile("Summe [" + e + "]: " + exponenttext(s.negativ + s.positiv, 6));
    if (allezeiten.summiertewassermengen == schalterja) {
        y += 10;
        zeile("Aufsummierte Wassermengen innerhalb des Vierecks");
        zeile("positiv [L³]: " + exponenttext(s.summepositiv, 6));
        zeile("negativ [L³]: " + exponenttext(s.summenegativ, 6));
        zeile("Summe [L³]: " + exponenttext(s.summenegativ + s.summepositiv, 6));
    }
    // y is already one row past the last text, so the button sits 36 below that text: after four
    // rows y is 80, the last text is at 60 and the button at 96.
    dia.add(0, y - 20 + 36, "&OK        ", dialogart::ok, 0);
    (void)dia.doit(false);
}
