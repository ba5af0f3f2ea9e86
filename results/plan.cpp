/*
 * Lays out the page for the result drawings, draws the mesh picture with its numbers, and runs the
 * dialogs that change these settings. The global plan is the shared state: weltfensterberechnen
 * fits the world window to the nodes, and planzeichnungsinit opens the output, draws the frames
 * and maps that world window onto the page window. Fills, edges and labels are then given in world
 * coordinates, taken from the global ergebnisdaten. The dialogs write their values back only after
 * a confirming button, so a cancelled one leaves the settings as they were.
 */
#include "results/plan.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "base/abbildung.h"
#include "base/dialogs/diazuvo.h"
#include "base/geraet.h"
#include "base/schalter.h"
#include "base/stift.h"
#include "base/zahltext.h"
#include "base/zuletzt.h"
#include "graphics/geraete.h"
#include "graphics/plot.h"
#include "graphics/text.h"
#include "results/einheitentexte.h"
#include "results/ergebnisdaten.h"

rplan plan;

// Both directions are divided by the page height, so a unit is equally long in x and y and xp2 may
// exceed 1. On a page 400 wide and 200 high with margins adding up to 20 on each side, x runs from
// 0.1 to 1.9 and y from 0.1 to 0.9. The page height must not be zero.
void blattfensterberechnen() {
    auto& p = plan;
    const double h = p.blatthoehe;
    p.xp1 = (p.randlinks + p.plotrandlinks) / h;
    p.xp2 = (p.blattbreite - p.randrechts - p.plotrandrechts) / h;
    p.yp1 = (p.randunten + p.plotrandunten) / h;
    p.yp2 = (h - p.randoben - p.plotrandoben) / h;
}

// The window inside the page margins but without the plot margins. It overwrites the same four
// fields as blattfensterberechnen, which has to run again before anything is plotted.
void blattfenstergrundberechnen() {
    auto& p = plan;
    const double h = p.blatthoehe;
    p.xp1 = p.randlinks / h;
    p.xp2 = (p.blattbreite - p.randrechts) / h;
    p.yp1 = p.randunten / h;
    p.yp2 = (h - p.randoben) / h;
}

void planzeichnungsinit(bool rahmen) {
    auto& p = plan;
    const auto modus = ergebnisdaten.darstellungsmodus;
    // These three modes pass no window values on to the DXF side; the page window is still
    // computed for them further down.
    if (modus != tdarstellung::ganglinien && modus != tdarstellung::schnitt &&
        modus != tdarstellung::schnittallezeiten) {
        blattfensterberechnen();
        ergebnisumgebung->dxfwerte(p.xm1, p.ym1, p.xm2, p.ym2, p.xp1, p.yp1, p.xp2, p.yp2, p.blatthoehe);
    }
    grinit(p.planausgabename, p.planausgabegeraet, true, p.bezugshoehe, p.blattfaktor);
    setwindowsschriften(p.windowsschrift == schalterja);
    setzestift(1);
    if (p.planausgabegeraet == geraetbildschirm) {
        const auto& c = geraetezustand.clientbereich;
        clipbereichsetzen(c.links, c.oben, c.breite, c.hoehe);
    }
    // For the cutting edge the whole page is the window, measured in page units.
    pspace(0, p.blattbreite / p.blatthoehe, 0, 1);
    map(0, p.blattbreite, 0, p.blatthoehe);
    dyp_strich(0, 1);
    if (rahmen && p.schneidkanten == schalterja) {
        border();
    }
    // The frame at the page margins needs the wider window for a moment. Its line has double
    // width, and the old width is put back afterwards.
    blattfenstergrundberechnen();
    pspace(p.xp1, p.xp2, p.yp1, p.yp2);
    cspace(p.xp1, p.xp2, p.yp1, p.yp2);
    const float breite = stiftbreite();
    newpenbreite(breite * 2);
    if (rahmen && p.blattraender == schalterja) {
        border();
    }
    newpenbreite(breite);
    // Puts the plot window back into plan; the mapping below and later users of xp1 to yp2 rely on
    // it.
    blattfensterberechnen();
    pspace(p.xp1, p.xp2, p.yp1, p.yp2);
    if (rahmen) {
        border();
    }
    map(p.xm1, p.xm2, p.ym1, p.ym2);
    // The scale follows from pspace and map, so it can be read only after both are set to the
    // final windows.
    getmassstab(p.massstabx, p.massstaby);
    auto& w = abbildung.weltumrechnung;
    w.massstabx = p.massstabx;
    w.massstaby = p.massstaby;
    // The lower left corner of the world window and its place on the page belong together: the
    // world point (xm1, ym1) lies at (ursprungx, ursprungy), which is xp1 and yp1 times the page
    // height.
    w.weltversatzx = p.xm1;
    w.weltversatzy = p.ym1;
    w.ursprungx = p.randlinks + p.plotrandlinks;
    w.ursprungy = p.randunten + p.plotrandunten;
}

namespace {

struct rweltfenster {
    double x1 = 0, x2 = 1, y1 = 0, y2 = 1;
};

// The spans are tested as well, because two finite ends can be too far apart: from -1.5e308 to
// 1.5e308 the difference is infinite.
bool zeichenbar(const rweltfenster& f) {
    return std::isfinite(f.x1) && std::isfinite(f.x2) && std::isfinite(f.y1) && std::isfinite(f.y2) &&
           std::isfinite(f.x2 - f.x1) && std::isfinite(f.y2 - f.y1);
}

// The extent widened by 5 % on each side, then in the ratio v of the page
// window about its centre.
rweltfenster weltfenster(double xmin, double xmax, double ymin, double ymax, double v) {
    const double dx = xmax - xmin, dy = ymax - ymin;
    rweltfenster f{xmin - 0.05 * dx, xmax + 0.05 * dx, ymin - 0.05 * dy, ymax + 0.05 * dy};
    const double breite = f.x2 - f.x1, hoehe = f.y2 - f.y1;
    // The window only ever grows, in the direction that is too short for the page. A 10 by 10
    // extent from 0 becomes 11 by 11, and with v = 2 x then runs from -6 to 16, a width of 22. An
    // extent without height takes the other branch and gets its height from the width.
    if (hoehe > 0 && v >= breite / hoehe) {
        const double mitte = (f.x1 + f.x2) / 2;
        f.x1 = mitte - v * hoehe / 2;
        f.x2 = mitte + v * hoehe / 2;
    } else if (v > 0) {
        const double mitte = (f.y1 + f.y2) / 2;
        f.y1 = mitte - breite / v / 2;
        f.y2 = mitte + breite / v / 2;
    }
    if (zeichenbar(f)) {
        return f;
    }
    // Coordinates near the largest doubles overflow the sums and spans
    // above: the same window from centres and half spans in the wider
    // type, each half halved before it is added.
    using ld = long double;
    const ld mx = static_cast<ld>(xmin) / 2 + static_cast<ld>(xmax) / 2;
    const ld my = static_cast<ld>(ymin) / 2 + static_cast<ld>(ymax) / 2;
    // hx and hy are half spans; the factor 1.1 is the same widening by 5 % on each side as above.
    ld hx = (static_cast<ld>(xmax) - xmin) / 2 * 1.1L, hy = (static_cast<ld>(ymax) - ymin) / 2 * 1.1L;
    if (hy > 0 && v >= hx / hy) {
        hx = v * hy;
    } else if (v > 0) {
        hy = hx / v;
    }
    // A window wider than the doubles reach keeps its centre and its
    // scale and shows what fits.
    constexpr ld grenze = std::numeric_limits<double>::max();
    ld s = 1;
    // Two limits apply in each direction: the full span 2h must fit into a double, and so must the
    // end farther from zero, |m| + h. The smallest factor is used for both directions, which keeps
    // the ratio of the window.
    for (const auto& [m, h] : {std::pair{mx, hx}, std::pair{my, hy}}) {
        if (h > 0) {
            // A little short of the limit: the spans are rounded to doubles.
            s = std::min({s, 0.999L * grenze / 2 / h, 0.999L * (grenze - std::fabs(m)) / h});
        }
    }
    hx *= s;
    hy *= s;
    f = {static_cast<double>(mx - hx), static_cast<double>(mx + hx), static_cast<double>(my - hy),
         static_cast<double>(my + hy)};
    // If even this is not finite, as with an infinite coordinate, the unit window is used.
    return zeichenbar(f) ? f : rweltfenster{};
}

}  // namespace

void weltfensterberechnen() {
    auto& p = plan;
    const auto& d = ergebnisdaten;
    // This call takes the size of the old window, so it must come before xm1 to ym2 are
    // overwritten; its counterpart at the end takes the new size.
    ergebnisumgebung->zeichnunggroessevorher(p.xm2 - p.xm1, p.ym2 - p.ym1);
    // Each minimum starts at the largest double and each maximum at the most negative one, so the
    // first node replaces them all.
    double xmin = std::numeric_limits<double>::max(), xmax = -xmin, ymin = xmin, ymax = -xmin;
    // The node arrays are 1-based with an unused slot 0, hence size - 1. Empty arrays give -1, and
    // the unit square below stands in for the extent.
    const std::int32_t n = std::min<std::int32_t>(d.kkn, static_cast<std::int32_t>(d.knotenx.size()) - 1);
    for (std::int32_t k = 1; k <= n; ++k) {
        xmin = std::min(xmin, d.knotenx[static_cast<std::size_t>(k)]);
        xmax = std::max(xmax, d.knotenx[static_cast<std::size_t>(k)]);
        ymin = std::min(ymin, d.knoteny[static_cast<std::size_t>(k)]);
        ymax = std::max(ymax, d.knoteny[static_cast<std::size_t>(k)]);
    }
    if (n < 1) {
        xmin = ymin = 0;
        xmax = ymax = 1;
    }
    ergebnisumgebung->zeichnungausdehnung(xmin, xmax, ymin, ymax);
    blattfensterberechnen();
    // v is the width of the page window over its height and needs the window just computed: 1.8
    // over 0.8 gives 2.25.
    const double v = (p.xp2 - p.xp1) / (p.yp2 - p.yp1);
    const rweltfenster f = weltfenster(xmin, xmax, ymin, ymax, v);
    p.xm1 = f.x1;
    p.xm2 = f.x2;
    p.ym1 = f.y1;
    p.ym2 = f.y2;
    ergebnisumgebung->zeichnunggroessenachher(p.xm2 - p.xm1, p.ym2 - p.ym1, false);
}

// Overwrites width and colour of pens 1 to 14. Pens 1 to 11 get a width of 0.2, pens 12 to 14 one
// of 0.5.
void standardstifte() {
    struct rstift {
        int nr;
        std::uint8_t r, g, b;
        float breite;
    };
    constexpr rstift stifte[] = {
        {1, 0, 0, 0, 0.2f},     {2, 0, 0, 255, 0.2f},   {3, 255, 0, 0, 0.2f},  {4, 0, 255, 0, 0.2f},
        {5, 255, 0, 255, 0.2f}, {6, 200, 60, 170, 0.2f}, {7, 255, 0, 0, 0.2f},  {8, 0, 0, 255, 0.2f},
        {9, 255, 0, 0, 0.2f},   {10, 0, 0, 255, 0.2f},  {11, 0, 0, 255, 0.2f}, {12, 0, 255, 0, 0.5f},
        {13, 0, 0, 255, 0.5f},  {14, 255, 0, 0, 0.5f}};
    for (const auto& s : stifte) {
        // A number without an entry yields a null pointer and is passed over.
        if (auto* e = stifteintrag(s.nr)) {
            *e = {s.breite, s.r, s.g, s.b};
        }
    }
}

namespace {

// Elements and corners both count from 1: corner 1 of element 2 is at index 4. There is no range
// check, so e must lie in 1..kel and k in 1..3.
inline std::int32_t eknoten(std::int32_t e, int k) {
    return ergebnisdaten.elementknoten[static_cast<std::size_t>(3 * e - 3 + k)];
}
inline double kx(std::int32_t k) { return ergebnisdaten.knotenx[static_cast<std::size_t>(k)]; }
inline double ky(std::int32_t k) { return ergebnisdaten.knoteny[static_cast<std::size_t>(k)]; }

// The right button is asked for at the first element and every 64th after
// it: reading the clock for each one costs as much as drawing it.
inline bool abbruchpruefen(std::int32_t e) { return e % 64 == 1; }

// The plotting layer for number labels, once per routine.
void nummerninit(int stift) {
    // This runs the complete page setup for each kind of label, so the frames are drawn again each
    // time.
    planzeichnungsinit(true);
    auto& p = plan;
    map(p.xm1, p.xm2, p.ym1, p.ym2);
    pspace(p.xp1, p.xp2, p.yp1, p.yp2);
    ctrmag(p.schriftgroesserest);
    cspace(p.xp1, p.xp2, p.yp1, p.yp2);
    // This later size is the one in force for the labels, and node and soil numbers use it too,
    // not only element numbers.
    ctrmag(p.schriftgroesseelementnummern);
    // Over a soil fill the pen passed in is ignored, and the labels keep pen 1 selected by
    // planzeichnungsinit.
    if (p.netzfarbig != schalterja) {
        setzestift(stift);
    }
}

}  // namespace

bool netzkantenzeichnen() {
    const auto& d = ergebnisdaten;
    for (std::int32_t e = 1; e <= d.kel; ++e) {
        // The order of the two conditions matters: the button is queried only when abbruchpruefen
        // says so, at elements 1, 65, 129 and so on.
        if (abbruchpruefen(e) && rechtemaustasteabbruch()) {
            return false;
        }
        const std::int32_t a = eknoten(e, 1), b = eknoten(e, 2), c = eknoten(e, 3);
        positn(kx(a), ky(a));
        join(kx(b), ky(b));
        join(kx(c), ky(c));
        join(kx(a), ky(a));
    }
    return true;
}

// With the fill switched off and ohnekanten set, nothing is drawn. A stop during the fill leaves
// the edges out as well.
void bodenfarbenzeichnen(bool ohnekanten) {
    const auto& d = ergebnisdaten;
    if (plan.netzfarbig == schalterja) {
        ergebnisumgebung->bodenfarbeninit();
        auto puffer = std::make_unique<tfillpoly>();   // one buffer for the whole fill
        tfillpoly& poly = *puffer;
        auto& eintrag = stiftzustand.farbtabelle[farbanzahl - 1];
        for (std::int32_t e = 1; e <= d.kel; ++e) {
            if (abbruchpruefen(e) && rechtemaustasteabbruch()) {
                return;
            }
            // One table entry serves all soils in turn, so each triangle has to be filled before
            // the next colour is written into it.
            eintrag = ergebnisumgebung->bodenfarbe(d.elementboden[static_cast<std::size_t>(e)]);
            initpoly(poly);
            // Corner 1 is added again to close the polygon.
            for (int k : {1, 2, 3, 1}) {
                addpoly(poly, kx(eknoten(e, k)), ky(eknoten(e, k)));
            }
            fuellepoly(poly, farbanzahl);
        }
    }
    // Edges follow the fill so that they stay visible on top of it.
    if (!ohnekanten) {
        (void)netzkantenzeichnen();
    }
}

// The number stands at the mean of the three corners, which always lies within the triangle:
// corners (0, 0), (6, 0) and (0, 3) give (2, 1).
void elementnummernzeichnen(int stift) {
    const auto& d = ergebnisdaten;
    nummerninit(stift);
    for (std::int32_t e = 1; e <= d.kel; ++e) {
        const std::int32_t a = eknoten(e, 1), b = eknoten(e, 2), c = eknoten(e, 3);
        ganzzahlmittexy(e, (kx(a) + kx(b) + kx(c)) / 3, (ky(a) + ky(b) + ky(c)) / 3);
    }
    schriftzuruecksetzen();
}

// Uses the same position as the element number, so both kinds together would overprint each other;
// rnetzbildwerte::pruefen rules that out.
void bodennummernzeichnen(int stift) {
    const auto& d = ergebnisdaten;
    nummerninit(stift);
    for (std::int32_t e = 1; e <= d.kel; ++e) {
        const std::int32_t a = eknoten(e, 1), b = eknoten(e, 2), c = eknoten(e, 3);
        ganzzahlmittexy(d.elementboden[static_cast<std::size_t>(e)], (kx(a) + kx(b) + kx(c)) / 3,
                        (ky(a) + ky(b) + ky(c)) / 3);
    }
    schriftzuruecksetzen();
}

// The number is placed at the node itself, so it stays apart from the numbers in the middle of the
// triangles.
void knotennummernzeichnen(int stift) {
    const auto& d = ergebnisdaten;
    nummerninit(stift);
    for (std::int32_t k = 1; k <= d.kkn; ++k) {
        ganzzahlmittexy(k, kx(k), ky(k));
    }
    schriftzuruecksetzen();
}

// The label routines end with this, so that whatever is drawn next starts with pen 1, the axis
// text size and unrotated text instead of the label settings.
void schriftzuruecksetzen() {
    setzestift(1);
    cspace(0, 10, 0, 10);
    ctrmag(plan.schriftgroesseachsen);
    ctrori(0);
}

// The fill comes first because it would cover the numbers.
void netzbildzeichnen() {
    const auto& p = plan;
    bodenfarbenzeichnen(false);
    if (p.netzknotennummern == schalterja) {
        knotennummernzeichnen(7);
    }
    // Pen 7 belongs to the node numbers if they are shown, and the others then switch to pen 6 to
    // be told apart. Over a soil fill this choice has no effect, see nummerninit.
    const int stift = p.netzknotennummern == schalterja ? 6 : 7;
    if (p.netzelementnummern == schalterja) {
        elementnummernzeichnen(stift);
    }
    if (p.netzbodennummern == schalterja) {
        bodennummernzeichnen(stift);
    }
    schriftzuruecksetzen();
}

void rnetzbildwerte::pruefen() {
    // Any value other than schalterja counts as off, so stray values from outside do not survive.
    for (std::int32_t* s : {&netzfarbig, &netzknotennummern, &netzelementnummern, &netzbodennummern}) {
        *s = schalter(*s == schalterja);
    }
    // Both numbers would land on the same spot; the element number wins.
    if (netzelementnummern == schalterja && netzbodennummern == schalterja) {
        netzbodennummern = schalternein;
    }
}

void rplan::pruefen() {
    netzbild().pruefen();
    // Written as a negated comparison so that a NaN is replaced too; a plain < 1.0 would let it
    // through.
    if (!(schriftgroessestromlinien >= 1.0)) {
        schriftgroessestromlinien = 1.0;
    }
}

bool netzeinstellungendialog() {
    // The dialog edits a copy; only OK or "Netz darstellen" puts it back.
    rnetzbildwerte p = plan.netzbild();
    tdiazuvo& d = hauptdialog;
    d.init(geraetezustand.ansichtfenster, "Einstellungen FE-Netz", 0);
    d.add(0, 0, "Form der FE-Netz-Darstellung", dialogart::text, 0);
    const int farbig = d.add(8, 30, "&farbig          ", tdiazuvo::setze56(p.netzfarbig == schalterja), 0);
    const int knoten = d.add(8, 56, "mit &Knoten-Nr.  ", tdiazuvo::setze56(p.netzknotennummern == schalterja), 0);
    const int element = d.add(8, 82, "mit &Element-Nr. ", tdiazuvo::setze56(p.netzelementnummern == schalterja), 0);
    const int boden = d.add(8, 108, "mit &Boden-Nr.", tdiazuvo::setze56(p.netzbodennummern == schalterja), 0);
    d.verknoder(element, boden);
    const int ok = d.add(0, 150, "&OK           ", dialogart::ok, 0);
    const int abbruch = d.add(130, 150, "&Abbruch      ", dialogart::abbruch, 0);
    const int zeigen = d.add(260, 150, "&Netz darstellen", dialogart::knopf, 0);
    const int knopf = d.doit(false);
    // Every way out other than the two confirming buttons ends here, before plan is touched.
    if (knopf != ok && knopf != zeigen) {
        (void)abbruch;
        return false;
    }
    p.netzfarbig = d.getbool56(farbig);
    p.netzknotennummern = d.getbool56(knoten);
    p.netzelementnummern = d.getbool56(element);
    p.netzbodennummern = d.getbool56(boden);
    // Checked on the copy, so plan never holds element and soil numbers switched on together.
    p.pruefen();
    plan.netzbild() = p;
    // This button does what OK does and also switches the display to the mesh.
    if (knopf == zeigen) {
        ergebnisdaten.darstellungsmodus = tdarstellung::netz;
    }
    return true;
}

bool schriftgroessendialog() {
    auto& p = plan;
    // groessen, namen and felder belong together by index; a new size needs its entry at the same
    // place in the first two, and the count 6 adjusted throughout.
    double* groessen[6] = {&p.schriftgroesseachsen,           &p.schriftgroesseelementnummern,
                           &p.schriftgroessestromlinien,      &p.schriftgroesseganglinienschnitt,
                           &p.schriftgroessewassermengen,     &p.schriftgroesserest};
    const char* namen[6] = {"Achsen", "Elementnummern", "Stromlinien", "Ganglinien/Schnitt", "Wassermengen", "Rest"};
    tdiazuvo& d = hauptdialog;
    d.init(geraetezustand.ansichtfenster, "Schriftgrößen in mm", 0);
    int felder[6] = {};
    for (int i = 0; i < 6; ++i) {
        // The sizes are stored in tenths of a millimetre and shown in millimetres: 25 appears as
        // 2.5, and an entry of 3.0 is stored as 30.
        felder[i] = d.feldzeile(0, 180, 30 * i, namen[i], zahltext(*groessen[i] / 10, 5, 1), dialogart::zahlfeld);
    }
    const int ok = d.okabbruchzeile(200, 0, "&OK      ", 130, "&Abbruch ");
    if (d.doit(false) != ok) {
        return false;
    }
    for (int i = 0; i < 6; ++i) {
        double w = *groessen[i] / 10;
        d.getdoub(felder[i], w);
        *groessen[i] = w * 10;
    }
    // The check follows the conversion back, so its lower limit of 1.0 for the streamline text
    // means 0.1 mm in the dialog.
    p.pruefen();
    ergebnisumgebung->neuzeichnen();
    return true;
}

// The choice is stored in titelangaben, not in plan, and only after OK. The redraw comes after the
// assignment so that it can already use the new term.
bool potentialbezeichnungdialog() {
    tdiazuvo& d = hauptdialog;
    d.init(geraetezustand.ansichtfenster, "Bezeichung Potential / Wasserstand", 0);
    const std::string text = std::string("Begriff ") + "\"" + "Wasserstand" + "\"" + " anstelle von " + "\"" +
                             "Potential" + "\"";
    const int kreuz = d.add(8, 30, text, tdiazuvo::setze56(titelangaben.wasserstandbegriff == schalterja), 0);
    d.addumrahmung({.links = 0, .oben = 30, .zeichen = 50, .unten = 30},
                   "Bezeichung Potential / Wasserstand in Grafiken", 0);
    const int ok = d.okabbruchzeile(90, 0, "&OK      ", 130, "&Abbruch ");
    if (d.doit(false) != ok) {
        return false;
    }
    titelangaben.wasserstandbegriff = d.getbool56(kreuz);
    ergebnisumgebung->neuzeichnen();
    return true;
}
