/*
 * Draws boxes with one curve per soil from the soils' function tables: kr and nw over -u, k over
 * time. The base class holds painting, dialog and storage and reaches the table through the
 * virtual tabelle, so that the derived classes mainly exchange the table, the defaults and, for k,
 * the axes. paint sets up the box's window, lets mybild_ko find the axis limits, hands over to
 * externpaint and then puts the picture's own window back. The tables and the current time come
 * from the shared ergebnisdaten; soils, elements and table points count from 1.
 */
#include "legends/krfulegende.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <string_view>

#include "base/abbildung.h"
#include "base/dialogs/diazuvo.h"
#include "base/dialogs/farben.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/schalter.h"
#include "base/stift.h"
#include "base/textcodec.h"
#include "base/zahltext.h"
#include "evaluation/auswertungseinstellungen.h"
#include "graphics/formen.h"
#include "graphics/geraete.h"
#include "graphics/linienmarken.h"
#include "graphics/plot.h"
#include "graphics/text.h"
#include "legends/legendeneinstellungen.h"
#include "legends/legendenfelder.h"
#include "results/ergebnisdaten.h"
#include "results/zeitschritte.h"

namespace {

constexpr rcolor_ext weiss{255, 255, 255};
constexpr std::string_view gleichtext = "Funktion f\xC3\xBCr alle B\xC3\xB6"
                                        "den gleich";

std::string ganz(std::int32_t w) {
    return ganzzahltext(w, 1);
}

// Holds a stored point count to maxtabellenpunkte, so that the loops over a table have a fixed
// upper end; a negative count means an empty table.
std::int32_t punktzahl(std::int32_t n) {
    return std::clamp(n, std::int32_t{0}, maxtabellenpunkte);
}

// s is not checked: callers stay between 1 and hoechsterboden(), which is capped at maxboeden.
const tbod& boden(std::int32_t s) {
    return ergebnisdaten.boeden[static_cast<std::size_t>(s)];
}

bool endlich(double x, double y) {
    return std::isfinite(x) && std::isfinite(y);
}

// Enlarges the upper end of an axis twice by a tenth (by 0.1 when it is not
// positive); a window of no width becomes 0..10.
void xerweitern(double& a, double& b) {
    // From 100 the end goes to 110 and then 121; from 0 it goes to 0.1 and then 0.11.
    b += b > 0 ? b / 10 : 0.1;
    b += b / 10;
    if (b == a) {
        a = 0;
        b = 10;
    }
}

// The device height of n lines of the current text size.
double zeilengeraet(double n) {
    // linefd moves the drawing position, so the height is read off as the difference of two
    // positions and the old one is put back. The result depends on the text size set before.
    auto& z = abbildung;
    const long double x = z.aktgeraetx, y = z.aktgeraety;
    linefd(n);
    const double d = static_cast<double>(y - z.aktgeraety);
    z.aktgeraetx = x;
    z.aktgeraety = y;
    return std::fabs(d);
}

}  // namespace

// ------------------------------------------------------------------ kr = f(u)

tkrfulegende::tkrfulegende() {
    tkrfulegende::null();
    mitiline = true;
    setueberschrift("kr = f(u)");
    xma = yma = 0;
    xmb = ymb = 1;
}

void tkrfulegende::null() {
    turschnittlegende::null();
    xleg = 60;
    yleg = 35;
    bleg = 60;
    hleg = 40;
    rmaguebe = rmagaxes = 20;
    achsenauto = schalternein;
    stiftmitbodenfarbe = schalternein;
    pwmax = 10.01;
    mykrnwtext = "kr";
}

// The highest soil number among the elements, 0 without elements. Elements with soils 2, 5 and 3
// give 5, so the loops also visit soils 1 and 4. The element count is held to the size of
// elementboden, whose slot 0 is skipped.
std::int32_t tkrfulegende::hoechsterboden() {
    const auto& d = ergebnisdaten;
    std::int32_t hoechster = 0;
    const auto n = std::min<std::size_t>(static_cast<std::size_t>(std::max(d.kel, 0)) + 1, d.elementboden.size());
    for (std::size_t e = 1; e < n; ++e) {
        hoechster = std::max(hoechster, d.elementboden[e]);
    }
    return std::min(hoechster, maxboeden);
}

// Besides flow data it needs one of four kinds of system; tduvtlegende rules out the same display
// modes but asks for a time-dependent permeability instead.
bool tkrfulegende::keineaktionfuermich() const {
    const auto& d = ergebnisdaten;
    const auto m = d.darstellungsmodus;
    if (m == tdarstellung::ganglinien || m == tdarstellung::schnittallezeiten ||
        (m == tdarstellung::schnitt && auswertungseinstellungen.zaundarstellung == 6)) {
        return true;
    }
    const std::int32_t k = d.systemart;
    return !(d.stroemungsdaten && (k == 2 || k == 3 || k == 6 || k == 7));
}

// The factor -1 turns the stored u into -u, so that negative pressure heads run to the right. The
// pointers lead into the soil's own arrays and hold only as long as these are not moved.
tkrfulegende::rtabelle tkrfulegende::tabelle(const tbod& b) const {
    return {punktzahl(b.kpktkr), b.fpwkr.data(), b.fkr.data(), -1};
}

// Comparing with soil 1 is enough, as equality carries over to the others. The values must agree
// exactly, and a NaN makes the tables differ. With fewer than two soils the answer is false, so a
// single soil gets no note.
bool tkrfulegende::gleich(std::int32_t n) const {
    if (n < 2) {
        return false;
    }
    const rtabelle t1 = tabelle(boden(1));
    for (std::int32_t s = 2; s <= n; ++s) {
        const rtabelle t = tabelle(boden(s));
        if (t.n != t1.n) {
            return false;
        }
        for (std::int32_t k = 1; k <= t.n; ++k) {
            if (t.x[k] != t1.x[k] || t.y[k] != t1.y[k]) {
                return false;
            }
        }
    }
    return true;
}

// Equal tables give curves that cover each other; pen 1 then takes the place of the soil colours,
// even when these are switched on.
void tkrfulegende::kurvenstift(std::int32_t s, bool alle) const {
    const float breite = std::clamp(mypenwidth, 0.0f, 5.0f);
    if (stiftmitbodenfarbe == schalterja && !alle) {
        const rcolor_ext c = ergebnisumgebung->bodenfarbe(s);
        setzestiftdirekt(c.r, c.g, c.b, breite);
    } else {
        const rstifttype_ext* p = stifteintrag(1);
        setzestiftdirekt(p->r, p->g, p->b, breite);
    }
}

// Goes from the last point to the first, which for -u means from small to large values when u
// ascends in the table. With u = -20, -5, 0 and xmb = 10.01 it draws 0 to 5, then 5 to 20 clipped
// at 10.01, and stops as 20 lies beyond the edge. A point that is not finite loses the segments
// that touch it.
void tkrfulegende::kurve(const rtabelle& t) const {
    for (std::int32_t k = t.n; k >= 2; --k) {
        const double xa = t.xfaktor * t.x[k - 1], ya = t.y[k - 1];
        const double xb = t.xfaktor * t.x[k], yb = t.y[k];
        if (endlich(xa, ya) && endlich(xb, yb)) {
            linieinrechteck(xa, ya, xb, yb, xma, yma, xmb, ymb);
        }
        if (xa > xmb) {
            break;
        }
    }
}

void tkrfulegende::gleichnotiz(double groesse, double zeilen) const {
    ctrmag(groesse);
    positn((xma + xmb) / 2, yma);
    linefd(zeilen);
    tcscenweiss(gleichtext, 0, false);
}

// With a fixed axis x ends at pwmax, and a pwmax of 0 gives 0 to 10. The automatic axis takes the
// largest -u of the soils: a lowest u of -100 gives 100, widened to 121. y ends just above 1, so
// that a value of 1 lies inside.
void tkrfulegende::mybild_ko(double& nxma, double& nyma, double& nxmb, double& nymb) {
    nxma = 0;
    nyma = 0;
    nymb = 1.0001;
    if (achsenauto == schalternein) {
        nxmb = pwmax;
    } else {
        // From 0: tables of positive pressure heads only (negative
        // suctions) must not turn the axis round.
        double m = 0;
        const std::int32_t n = hoechsterboden();
        for (std::int32_t s = 1; s <= n; ++s) {
            const rtabelle t = tabelle(boden(s));
            for (std::int32_t k = 1; k <= t.n; ++k) {
                const double u = t.xfaktor * t.x[k];
                if (std::isfinite(u) && u > m) {
                    m = u;
                }
            }
        }
        nxmb = m;
        xerweitern(nxma, nxmb);
        return;
    }
    if (nxmb == nxma) {
        nxma = 0;
        nxmb = 10;
    }
}

void tkrfulegende::externpaint() {
    ctrmag(rmagaxes);
    achsenmittitel("-u", mykrnwtext);
    gitter();
    const std::int32_t n = hoechsterboden();
    const bool alle = gleich(n);
    if (stiftmitbodenfarbe == schalterja && !alle) {
        ergebnisumgebung->bodenfarbeninit();
    }
    for (std::int32_t s = 1; s <= n; ++s) {
        kurvenstift(s, alle);
        kurve(tabelle(boden(s)));
    }
    if (alle) {
        gleichnotiz(rmagaxes, 2.5);
    }
    setzestift(myifblk);
}

void tkrfulegende::paint() {
    if (boollegende == schalternein || keineaktionfuermich() || hoechsterboden() == 0 || !(myblatthoehe > 0)) {
        return;
    }
    // The picture's windows and axis kinds are noted first, because the legend sets its own and
    // tduvtlegende even changes to a logarithmic y axis. They are put back after the try block, so
    // also when painting was broken off.
    const rspacewerte bild = plotzustand.gespeichertpspace, zeichen = plotzustand.gespeichertcspace,
                      welt = plotzustand.gespeichertmap;
    const int achsex = abbildung.achsenartx, achsey = abbildung.achsenarty;
    try {
        const double h = myblatthoehe;
        kastenzeichnen(rmaguebe);
        const double xr = xleg + bleg, yt = yleg + hleg;
        // Margins for the axis texts, growing with their size: at rmagaxes 20 a box of 60 by 40
        // keeps 9 free on the left, 4.5 on the right and 8 above and below, before the division by
        // the sheet height.
        const double dx = 0.15 * bleg / h * rmagaxes / 20, dy = 0.2 * hleg / h * rmagaxes / 20;
        pspace(xleg / h, xr / h, yleg / h, yt / h);
        cspace(xleg / h, xr / h, yleg / h, yt / h);
        map(0, 1, 0, 1);
        if (!ueberschrift.empty()) {
            positn(0.5, 1);
            linefd(1.5);
            tcscen(ueberschrift, 1);
        }
        // The limits must be known before map uses them; cspace stays at the whole box, so that
        // the axis texts can stand in the margins.
        mybild_ko(xma, yma, xmb, ymb);
        pspace(xleg / h + dx, xr / h - dx / 2, yleg / h + dy, yt / h - dy);
        cspace(xleg / h, xr / h, yleg / h, yt / h);
        map(xma, xmb, yma, ymb);
        externpaint();
    } catch (const std::exception&) {
        // A failure of the library (memory, a size) ends the legend's
        // painting, not the picture's.
    }
    pspace(bild.a, bild.b, bild.c, bild.d);
    cspace(zeichen.a, zeichen.b, zeichen.c, zeichen.d);
    // map alone would leave a picture with a logarithmic y axis on a linear one, so that case goes
    // through mapyl.
    if (achsex == 0 && achsey == 1) {
        mapyl(welt.a, welt.b, welt.c, welt.d);
    } else {
        map(welt.a, welt.b, welt.c, welt.d);
    }
}

bool tkrfulegende::defmitdia() {
    return dialogfuehren(true);
}

// Shared by the legends over u and the one over time: mitachsen shows the axis fields, otherwise
// the switch for the time mark takes their place. The colour button confirms the values and shows
// the dialog again, so a later Abbruch does not take them back.
bool tkrfulegende::dialogfuehren(bool mitachsen) {
    auto& dia = hauptdialog;
    for (;;) {
        const bool gezeigt = boollegende == schalterja;
        const std::string titel =
            mitachsen ? "Funktion " + mykrnwtext + " = f(u) (Werte in mm)" : "Funktion k = f(t) (Werte in mm)";
        (void)dia.init(geraetezustand.ansichtfenster, titel, 0);
        const int ein = dia.add(0, 0, "Legende eintragen", tdiazuvo::setze56(gezeigt), 0);
        const auto [tu, iu, tx, ix, tb, ib, ty, iy, th, ih] = kastenfelder(dia, 120);
        const int tm = dia.add(0, 126,
                               "Schriftgr\xC3\xB6\xC3\x9F"
                               "e (\xC3\x9C"
                               "berschrift) [mm]:",
                               dialogart::text, 0);
        const int im = dia.add(270, 126, zahltext(rmaguebe * 0.1, 5, 1), dialogart::zahlfeld, 0);
        const int ta = dia.add(0, 154,
                               "Schriftgr\xC3\xB6\xC3\x9F"
                               "e (Achsen) [mm]:",
                               dialogart::text, 0);
        const int ia = dia.add(270, 154, zahltext(rmagaxes * 0.1, 5, 1), dialogart::zahlfeld, 0);
        int iauto = 0, tp = 0, ip = 0, izeit = 0;
        const int y0 = mitachsen ? 214 : 182;
        if (mitachsen) {
            iauto = dia.add(0, 186, "A&chsen automatisch", tdiazuvo::setze56(achsenauto == schalterja), 0);
            tp = dia.add(200, 186, "Max. u:", dialogart::text, 0);
            ip = dia.add(270, 186, zahltext(pwmax, 7, 2), dialogart::zahlfeld, 0);
        }
        const int ts = dia.add(0, y0, "Stiftbreite [mm]:", dialogart::text, 0);
        const int is = dia.add(150, y0, zahltext(mypenwidth, 7, 2), dialogart::zahlfeld, 0);
        const int ifarbe =
            dia.add(0, y0 + 28, "B&odenfarben verwenden", tdiazuvo::setze56(stiftmitbodenfarbe == schalterja), 0);
        if (!mitachsen) {
            izeit = dia.add(0, 238, "Zeitstrich eintragen",
                            tdiazuvo::setze56(legendeneinstellungen.zeitstricheintragen == schalterja), 0);
        }
        const int hg = dia.addfarbbutton(0, mitachsen ? 268 : 264, "Hintergrundfarbe", dialogart::knopf, "DDD",
                                         weisstift.r, weisstift.g, weisstift.b, 0);
        const int knoepfe = mitachsen ? 316 : 312;
        const int ok = dia.okabbruchzeile(knoepfe, 0, "&OK         ", 150, "&Abbruch    ");
        for (int i : {tu, iu, tx, ix, tb, ib, ty, iy, th, ih, tm, im, ta, ia, iauto, tp, ip, ts, is, ifarbe, izeit,
                      hg}) {
            dia.setzeswapaktiv(i, ein, gezeigt);
        }
        if (mitachsen) {
            // The limit is usable only while the automatic axes are off, hence the negative id and
            // the opposite start state.
            dia.setzeswapaktiv(ip, -iauto, gezeigt && achsenauto != schalterja);
        }
        const int r = dia.doit(false);
        if (r != ok && r != hg) {
            return false;  // Abbruch, the close box or no dialog
        }
        boollegende = dia.getbool56(ein);
        if (boollegende == schalterja) {
            // Unchanged, the heading stays as stored (a default heading in German).
            if (const std::string neu = dialogohnefolgeblanks(dia.gettxt(iu)); neu != uebersetzedialog(ueberschrift)) {
                ueberschrift = neu;
            }
            // Taken over together, and only when the seven values are finite. Text sizes appear as
            // a tenth of the stored ones, 20 as 2.0, and the pen width is held to 0 to 5.
            double w[] = {xleg, yleg, bleg, hleg, rmaguebe * 0.1, rmagaxes * 0.1, mypenwidth};
            const int felder[] = {ix, iy, ib, ih, im, ia, is};
            for (std::size_t i = 0; i < std::size(w); ++i) {
                dia.getdoub(felder[i], w[i]);
            }
            if (std::all_of(std::begin(w), std::end(w), [](double v) { return std::isfinite(v); })) {
                xleg = w[0];
                yleg = w[1];
                bleg = w[2];
                hleg = w[3];
                rmaguebe = w[4] * 10;
                rmagaxes = w[5] * 10;
                mypenwidth = static_cast<float>(std::clamp(w[6], 0.0, 5.0));
            }
            if (mitachsen) {
                achsenauto = dia.getbool56(iauto);
                if (achsenauto != schalterja) {
                    double p = pwmax;
                    dia.getdoub(ip, p);
                    if (std::isfinite(p)) {
                        pwmax = p;
                    }
                }
            } else {
                legendeneinstellungen.zeitstricheintragen = dia.getbool56(izeit);
            }
            stiftmitbodenfarbe = dia.getbool56(ifarbe);
            if (r == hg) {
                rcolor_ext c = weisstift;
                if (farbdialogname(c.r, c.g, c.b, "Hintergrundfarbe", false)) {
                    weisstift = c;
                }
            }
        }
        ergebnisumgebung->auswertunggeaendert();
        if (r == ok) {
            return true;
        }
    }
}

bool tkrfulegende::loadnew(tzeilenleser& f) {
    // White remains the background for files whose first line has no TAB and holds the switch
    // alone.
    weisstift = weiss;
    std::string_view z;
    if (!f.zeile(z)) {
        return false;
    }
    if (z.find('\t') == std::string_view::npos) {
        zeilenfeld(z, 1, '\t', boollegende, tfeldregel::null);
    } else {
        zeilenfeld(z, 1, '\t', boollegende, tfeldregel::unveraendert);
        zeilenfeld(z, 2, '\t', weisstift.r, tfeldregel::unveraendert);
        zeilenfeld(z, 3, '\t', weisstift.g, tfeldregel::unveraendert);
        zeilenfeld(z, 4, '\t', weisstift.b, tfeldregel::unveraendert);
    }
    double breite = mypenwidth;
    if (!legendenreal(f, xleg) || !legendenreal(f, yleg) || !legendenreal(f, bleg) || !legendenreal(f, hleg) ||
        !legendenreal(f, rmaguebe) || !legendenreal(f, rmagaxes) || !f.ganz(achsenauto) || !legendenreal(f, pwmax) ||
        !legendenreal(f, breite) || !f.ganz(stiftmitbodenfarbe)) {
        return false;
    }
    // The pen width of a file is held to what the dialog allows: a wide
    // pen is drawn as that many strokes.
    mypenwidth = static_cast<float>(std::clamp(breite, 0.0, 5.0));
    // These four lines are read to reach the heading that follows; savenew writes -1 for each.
    for (double* r : {&myrdmy1, &myrdmy2, &myrdmy3, &myrdmy4}) {
        if (!legendenreal(f, *r)) {
            return false;
        }
    }
    return legendentext(f, ueberschrift);
}

// Keeps the order of loadnew. The TABs in the first line tell loadnew that the background colour
// is there, and the heading goes out in Windows-1252 while it is UTF-8 in memory.
void tkrfulegende::savenew(tzeilenschreiber& f) const {
    f.zeile(ganz(boollegende) + "\t" + ganz(weisstift.r) + "\t" + ganz(weisstift.g) + "\t" + ganz(weisstift.b) + "\t");
    for (double w : {xleg, yleg, bleg, hleg, rmaguebe, rmagaxes}) {
        f.real(w);
    }
    f.ganz(achsenauto);
    f.real(pwmax);
    f.real(mypenwidth);
    f.ganz(stiftmitbodenfarbe);
    for (int i = 0; i < 4; ++i) {
        f.ganz(-1);
    }
    f.zeile(utf8zuwindows1252(ueberschrift));
}

void tkrfulegende::save(tzeilenschreiber& f) {
    myrdmy1 = myrdmy2 = myrdmy3 = myrdmy4 = -1;
    savenew(f);
}

// ------------------------------------------------------------------ nw = f(u)

tnwfulegende::tnwfulegende() {
    tnwfulegende::null();
    setueberschrift("nw = f(u)");
}

// Starts from the base's defaults and moves the box: the three legends, 60 wide, begin at 60, 125
// and 190, so a gap of 5 lies between neighbours.
void tnwfulegende::null() {
    tkrfulegende::null();
    xleg = 125;
    mykrnwtext = "nw";
}

tkrfulegende::rtabelle tnwfulegende::tabelle(const tbod& b) const {
    return {punktzahl(b.kpktnw), b.fpwnw.data(), b.fnw.data(), -1};
}

// ------------------------------------------------------------------ k = f(t)

tduvtlegende::tduvtlegende() {
    tduvtlegende::null();
    setueberschrift("k = f(t)");
}

void tduvtlegende::null() {
    tkrfulegende::null();
    xleg = 190;
    achsenauto = schalterja;
    mykrnwtext = "k";
}

tkrfulegende::rtabelle tduvtlegende::tabelle(const tbod& b) const {
    return {punktzahl(b.kpktdurch), b.fdurchzeit.data(), b.fdurchwert.data(), 1};
}

bool tduvtlegende::keineaktionfuermich() const {
    const auto& d = ergebnisdaten;
    const auto m = d.darstellungsmodus;
    if (m == tdarstellung::ganglinien || m == tdarstellung::schnittallezeiten ||
        (m == tdarstellung::schnitt && auswertungseinstellungen.zaundarstellung == 6)) {
        return true;
    }
    return !(d.stroemungsdaten && durchlaessigkeitzeitabhaengig());
}

// Without the lowest bit of allezeitenzustand the answer is -1, which loses against table times
// from 0 on: mybild_ko then takes the tables' last time, and externpaint extends no curve.
double tduvtlegende::hoechstespotentialzeit() {
    return (allezeiten.allezeitenzustand & 1) != 0 ? allezeiten.potentialmaxzeit : -1.0;
}

bool tduvtlegende::defmitdia() {
    return dialogfuehren(false);
}

void tduvtlegende::paint() {
    ctrmag(rmaguebe);
    einzeichen = 0.8 * zeilengeraet(1.0);
    tkrfulegende::paint();
}

// The y range starts at 1 and is only widened from there, so that 1 stays in the window whatever
// the tables hold: the extension of the curves in externpaint runs along y = 1. Points with a
// value that is not finite are left out.
void tduvtlegende::mybild_ko(double& nxma, double& nyma, double& nxmb, double& nymb) {
    nxma = 0;
    nxmb = hoechstespotentialzeit();
    nyma = 1;
    nymb = 1.0001;
    const std::int32_t n = hoechsterboden();
    for (std::int32_t s = 1; s <= n; ++s) {
        const rtabelle t = tabelle(boden(s));
        for (std::int32_t k = 1; k <= t.n; ++k) {
            if (!endlich(t.x[k], t.y[k])) {
                continue;
            }
            nxma = std::min(nxma, t.x[k]);
            nxmb = std::max(nxmb, t.x[k]);
            nyma = std::min(nyma, t.y[k]);
            nymb = std::max(nymb, t.y[k]);
        }
    }
    xerweitern(nxma, nxmb);
    // A bound of 0 or below stays: it has no step to round to.
    if (nyma > 0) {
        nyma = rundeschrittab(nyma);
    }
    // Ten per cent of room above, rounded up to a step; a range of 2 or less gets the same once
    // more.
    nymb = rundeschrittauf(1.1 * nymb);
    if (nymb == nyma) {
        nyma = 0.1;
        nymb = 10;
    }
    if (nymb - nyma <= 2) {
        nymb = rundeschrittauf(1.1 * nymb);
    }
}

void tduvtlegende::externpaint() {
    ctrmag(rmagaxes);
    // A logarithmic axis cannot start at 0 or below. The member itself is changed, so that the
    // clipping in kurve and the note below use the same bound.
    if (yma <= 0) {
        yma = 0.01;
    }
    mapyl(xma, xmb, yma, ymb);
    positn(xma, yma);
    einzeichen = 1.8 * zeilengeraet(1.0);
    cspace(0, 10, 0, 10);
    double schritt = achsenschrittweite(yma, ymb);
    if (!(schritt > 0)) {
        schritt = 1;
    }
    setzestift(1);
    // Value labels: the lower bound, then 1, 2 and 5 times the powers of ten
    // from two below its own.
    double letzte = 0;
    bool erste = true;
    // Draws a label and its line across the window unless it would come too close to the label
    // before. It compares with the last drawn label alone and so needs ascending values. With 0.1
    // to 5 the first is 0.1; the 0.1 of the decades is then dropped, and 0.2, 0.5, 1, 2 and 5
    // follow where there is room.
    const auto beschriften = [&](double v) {
        if (v < yma || v > ymb) {
            return;
        }
        double y = v;
        const double lage = static_cast<double>(geraety(y));
        if (!erste && !(lage > letzte + einzeichen)) {
            return;
        }
        erste = false;
        letzte = lage;
        const std::string t = v > 9999 || v < 0.002 ? exponenttext(v, 0) : zahltextkurz(v, 1, 5);
        positn(xma, v);
        linefdhalb(1.0);
        gspaceprop("w", -1.0);
        tcsendweissdirekt(t, false);
        positn(xma, v);
        join(xmb, v);
    };
    beschriften(yma);
    const double ende = ymb + schritt / 2;
    // Each decade's power of ten read from its text, so that it is the
    // nearest double on every library, not a product of rounded steps.
    const int unterste = zehnerexponent(yma) - 2;
    // At most the decades of the double range.
    for (int dekade = 0; dekade < 700; ++dekade) {
        // Above the double range this gives infinity, which ends the loop. The text has no decimal
        // point, so the locale's sign for it does not matter.
        const double zehner = std::strtod(("1e" + std::to_string(unterste + dekade)).c_str(), nullptr);
        if (!std::isfinite(zehner) || !(zehner < ende)) {
            break;
        }
        for (double f : {1.0, 2.0, 5.0}) {
            if (f * zehner < ende) {
                beschriften(f * zehner);
            }
        }
    }
    xachse(false, 0, uebersetzegraphik("Zeit"), 0);
    xachse(true, 0, "", 0);
    border();
    const std::int32_t n = hoechsterboden();
    const bool alle = gleich(n);
    if (stiftmitbodenfarbe == schalterja && !alle) {
        ergebnisumgebung->bodenfarbeninit();
    }
    const double tmax = hoechstespotentialzeit();
    for (std::int32_t s = 1; s <= n; ++s) {
        kurvenstift(s, alle);
        const rtabelle t = tabelle(boden(s));
        // Where the highest potential comes after the table's last time, the curve jumps to 1 and
        // goes on level: a table ending at 100 with 0.3 and a tmax of 150 give (100, 0.3), (100,
        // 1), (150, 1).
        if (t.n >= 1 && tmax > t.x[t.n] && endlich(t.x[t.n], t.y[t.n])) {
            positn(t.x[t.n], t.y[t.n]);
            join(t.x[t.n], 1);
            join(tmax, 1);
        }
        kurve(t);
    }
    // The mark only inside the window: the window ends near the tables'
    // last time when the highest potential came early.
    const double jetzt = ergebnisdaten.aktuellezeit;
    if (legendeneinstellungen.zeitstricheintragen == schalterja && jetzt >= xma && jetzt <= xmb) {
        setzestift(7);
        positn(jetzt, yma);
        join(jetzt, ymb);
    }
    setzestift(1);
    if (alle) {
        gleichnotiz(0.9 * rmagaxes, 2.7);
    }
    setzestift(myifblk);
}
