/*
 * Draws the curve of one chosen hydrograph point in a box, with a vertical mark at the current
 * time and a text line below, and marks the same point or the section in the main picture.
 * mybild_ko derives the axis window from the values in the shared ganglinienobjekt and leaves
 * their range in two members, from which externpaint draws the time mark, so it has to run first.
 * myaktwert, counted from 1, ties both drawings to one point. The dialog writes into the legend
 * and the shared legendeneinstellungen; loadnew and savenew append this legend's fields to the
 * base class's in one fixed order.
 */
#include "legends/ganglinienfortschrittlegende.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/dialogs/diazuvo.h"
#include "base/dialogs/farben.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/schalter.h"
#include "base/stift.h"
#include "base/textzeilen.h"
#include "base/zahltext.h"
#include "evaluation/auswertungseinstellungen.h"
#include "evaluation/ganglinien.h"
#include "evaluation/schnitt.h"
#include "graphics/geraete.h"
#include "graphics/plot.h"
#include "graphics/text.h"
#include "legends/legendeneinstellungen.h"
#include "legends/legendenfelder.h"
#include "results/einheitentexte.h"
#include "results/ergebnisdaten.h"
#include "results/plan.h"
#include "results/zeitschritte.h"

namespace {

std::size_t ix(std::int32_t i) {
    return static_cast<std::size_t>(i);
}

std::string ganz(std::int32_t w) {
    return ganzzahltext(w, 1);
}

// The columns of point k present with their times.
std::int32_t spalten(const tkruvzeit& g, std::int32_t k) {
    if (k < 1 || k > maxganglinienpunkte) {
        return 0;
    }
    // Slot 0 of both arrays is skipped, since times count from 1: arrays of 11 entries allow at
    // most 10 columns, whatever anzahlzeiten says. Empty arrays give 0, and so does a negative
    // anzahlzeiten.
    const auto n = std::min(g.rzeit.size(), g.werte[ix(k)].size());
    return std::clamp<std::int32_t>(g.anzahlzeiten, 0, n > 0 ? static_cast<std::int32_t>(n - 1) : 0);
}

// Three integers at the start of a line, split by blanks or TABs.
bool dreiganze(std::string_view z, std::int32_t (&w)[3]) {
    std::size_t p = 0;
    for (auto& x : w) {
        p = z.find_first_not_of(" \t", p);
        if (p == std::string_view::npos) {
            return false;
        }
        // At the last number find_first_of gives npos, which min cuts to the line's length. Text
        // after the third number is not looked at; on a failure w may already be partly filled, so
        // the caller must drop it.
        const std::size_t e = std::min(z.find_first_of(" \t", p), z.size());
        if (!ganzfeld(z.substr(p, e - p), x)) {
            return false;
        }
        p = e;
    }
    return true;
}

// The plan's page and world window, whatever the picture left.
void planraum() {
    const auto& p = plan;
    pspace(p.xp1, p.xp2, p.yp1, p.yp2);
    cspace(p.xp1, p.xp2, p.yp1, p.yp2);
    map(p.xm1, p.xm2, p.ym1, p.ym2);
}

// Keeps the lowest eight bits instead of limiting the value: 255 stays 255, 256 becomes 0 and -1
// becomes 255.
std::uint8_t niedrigesbyte(std::int32_t w) {
    return static_cast<std::uint8_t>(static_cast<std::uint32_t>(w) & 0xFFu);
}

}  // namespace

tganglinienfortschrittlegende::tganglinienfortschrittlegende() {
    xleg = 185;
    yleg = 40;
    bleg = 100;
    hleg = 25;
    minbleg = 60;
    ueberschrift = "Ganglinienfortschritt";
}

// True when the display mode does not go with a hydrograph, no point is defined, or myaktwert is
// outside the stored points. knotenplot relies on the last test when it indexes knotennummern with
// myaktwert.
bool tganglinienfortschrittlegende::keineaktionfuermich() const {
    const auto& g = ganglinienobjekt;
    // The ranges: water contents and differences; thickness and depth to water.
    const auto m = ergebnisdaten.darstellungsmodus;
    // The range tests depend on the order of the enumerators in tdarstellung: a mode inserted
    // between the two ends of a range is accepted with it. The water quantities count only while
    // summengueltig is not set.
    const bool modus = m == tdarstellung::isolinien || m == tdarstellung::pfeile || m == tdarstellung::farbe ||
                       m == tdarstellung::isolinienpfeile || m == tdarstellung::dreieck3d ||
                       m == tdarstellung::raster3d || m == tdarstellung::schnitt || m == tdarstellung::gespannt ||
                       (m >= tdarstellung::wassergehaltisolinien && m <= tdarstellung::differenzfarbe) ||
                       ((m == tdarstellung::wassermengen || m == tdarstellung::wassermengenlinie) &&
                        titelangaben.summengueltig != schalterja) ||
                       (m >= tdarstellung::maechtigkeitisolinien && m <= tdarstellung::flurabstandfarbe);
    return !modus || g.anzahlknoten < 1 || myaktwert < 1 || myaktwert > std::min(g.anzahlknoten, maxganglinienpunkte);
}

// Time runs from 0 to the last column, values from the smallest to the largest, then margins are
// added. With times to 100 and values 2 to 4, a text line, a heading and rmag 20, x runs from -5
// to 105 and y from 2 - 0.7 = 1.3 to 4 + 0.6 = 4.6.
void tganglinienfortschrittlegende::mybild_ko(double& nxma, double& nyma, double& nxmb, double& nymb) {
    const auto& g = ganglinienobjekt;
    if (g.anzahlzeiten < 0) {
        return;
    }
    const std::int32_t n = spalten(g, myaktwert);
    nxma = 0;
    nxmb = n >= 1 ? g.rzeit[ix(n)] : 0;
    nyma = nymb = 0;
    if (n >= 1) {
        const auto& w = g.werte[ix(myaktwert)];
        const auto [lo, hi] = std::minmax_element(w.begin() + 1, w.begin() + 1 + n);
        nyma = *lo;
        nymb = *hi;
    }
    if (g.mitstuetzlinien == schalterja && g.ynullverwenden == schalterja) {
        nyma = std::min(nyma, g.ynull);
        nymb = std::max(nymb, g.ynull);
    }
    // Kept before the margins are added, so that the time mark does not run on into the room for
    // the heading and the text line.
    min_y_fortschrit = nyma;
    max_y_fortschrit = nymb;
    const double dx = nxmb - nxma, dy = nymb - nyma;
    nxma -= 0.05 * dx;
    nxmb += 0.05 * dx;
    nyma -= (mitzeit == schalterja || mitkontenbez == schalterja ? 0.35 : 0.05) * dy;
    nymb += !ueberschrift.empty() ? rmag * 0.3 * dy / 20 : 0.1 * dy;
    // A single time of 0 or a constant curve has a range of 0, to which the proportional margins
    // add nothing; the fixed margins give the axis a width.
    if (nxmb == nxma) {
        nxma -= 0.1;
        nxmb += 0.1;
    }
    if (nymb == nyma) {
        nyma -= 0.15;
        nymb += 0.15;
    }
}

// Joins the time and the point's label, either of which can be switched off, to a text such as "t
// = ... (Nr. 12 / ...)". The month form wins over the date form and goes without "t = ". myaktwert
// must be in range, which externpaint tests before it calls.
std::string tganglinienfortschrittlegende::textzeile() const {
    auto& g = ganglinienobjekt;
    const double t = ergebnisdaten.aktuellezeit;
    std::string a, b;
    if (mitzeit == schalterja) {
        if (zeitanzeige.monatsbeginn != 0) {
            a = zeitmonatstr(t);
        } else if (zeitanzeige.zeitalsdatum == schalterja) {
            a = "t = " + zeitdatumstr(t);
        } else {
            a = "t = " + zeitstr(t);
        }
    }
    if (mitkontenbez == schalterja) {
        const std::string wert = uebersetze(g.getwertstr(), 5, 1);
        if (g.binqschnitt()) {
            b = " (" + wert + ")";
        } else if (g.knotenmitnamenkennzeichnen == schalterja) {
            b = " (" + g.getknotenbezeichnung(myaktwert) + " / " + wert + ")";
        } else {
            b = uebersetzegraphik(" (Nr. ") + ganz(g.knotennummern[ix(myaktwert)]) + " / " + wert + ")";
        }
    }
    return leerzeichenweg(a + b);
}

void tganglinienfortschrittlegende::externpaint() {
    auto& g = ganglinienobjekt;
    auto& d = ergebnisdaten;
    // The range is tested here as well because myaktwert can come unchecked from a file and
    // indexes the pens and values below.
    if (myaktwert < 1 || myaktwert > std::min(g.anzahlknoten, maxganglinienpunkte)) {
        return;
    }
    const std::int32_t k = myaktwert;
    const double t = d.aktuellezeit;
    // Collecting the values reads every step and leaves the initial state:
    // the current step is read again.
    if (g.werteauswaehlen(false) && t > 0 && d.aktuellezeit != t) {
        d.gewaehltezeit = t;
        (void)zeitschritteinlesen(false, false);
    }
    // The limits are worked out again because the values may just have been collected. The results
    // go to local variables and place the text line, while the call also refreshes the two members
    // for the time mark.
    double x1 = xma, y1 = yma, x2 = xmb, y2 = ymb;
    mybild_ko(x1, y1, x2, y2);
    const std::int32_t n = spalten(g, k);
    if (n < 1) {
        return;
    }
    const auto& a = auswertungseinstellungen;
    const bool alt = a.alteganglinienform == schalterja;
    if (alt) {
        setzestift(3);
    } else {
        // Points count from 1, the pens and dashes from 0: point 1 has entry 0. knotenplot takes
        // the same pen, so the label in the plan matches the curve.
        const auto& s = a.ganglinienstifte[ix(k - 1)];
        setzestiftdirekt(s.r, s.g, s.b, s.penwidth);
        if (mitstrichel == schalterja) {
            const auto& st = a.ganglinienstrich[ix(k - 1)];
            setstrichelung(st.artstrichel, st.laengestrichel);
        }
    }
    const auto& w = g.werte[ix(k)];
    const auto& z = g.rzeit;
    if (g.mitstuetzlinien == schalterja) {
        const double basis = g.ynullverwenden == schalterja ? g.ynull : 0.0;
        for (std::int32_t j = 1; j <= n; ++j) {
            positn(z[ix(j)], w[ix(j)]);
            join(z[ix(j)], basis);
        }
    }
    const bool nummern = g.mitnummern == schalterja && alt;
    const std::string bezeichnung = g.getknotenbezeichnung(k);
    // The label moves the drawing position, hence the new positn to the first point before the
    // curve starts and again after each label in the loop.
    if (nummern) {
        positn(z[1], w[1]);
        linefd(0.5);
        tcscendirekt(bezeichnung);
    }
    positn(z[1], w[1]);
    for (std::int32_t j = 2; j <= n; ++j) {
        join(z[ix(j)], w[ix(j)]);
        if (nummern) {
            linefd(0.5);
            tcscendirekt(bezeichnung);
            positn(z[ix(j)], w[ix(j)]);
        }
    }
    setstrichelung(0, 2.0);
    positn(z[ix(n)], w[ix(n)]);
    linefd(0.5);
    gspace(1.0);
    if (alt) {
        typecsweissdirekt(bezeichnung, false);
    }
    setzestiftdirekt(fstift.r, fstift.g, fstift.b, 0.2f);
    positn(t, min_y_fortschrit);
    join(t, max_y_fortschrit);
    setzestift(1);
    ctrmag(20);
    if (mitzeit == schalterja || mitkontenbez == schalterja) {
        positn((x1 + x2) / 2, y1);
        linefd(-0.5);
        tcscenweissdirekt(textzeile(), false);
    }
}

void tganglinienfortschrittlegende::knotenplot() const {
    auto& g = ganglinienobjekt;
    const auto& d = ergebnisdaten;
    auto& e = legendeneinstellungen;
    // With a section flow and a section that has points, the section line replaces the node's
    // mark, and the function ends here whether the line is wanted or not.
    if (g.binqschnitt() && schnittobjekt.anzpotknoten >= 1) {
        if (e.knotenimplan == schalterja) {
            planraum();
            schnittobjekt.schnitt_linie();
        }
        return;
    }
    // keineaktionfuermich comes before the lookup of the node number, because it checks myaktwert;
    // the number in turn is checked against kkn before it indexes the coordinates.
    if (keineaktionfuermich() || boollegende == schalternein ||
        (e.knotenimplan == schalternein && e.standrohr == schalternein)) {
        return;
    }
    const std::int32_t n = g.knotennummern[ix(myaktwert)];
    if (n < 1 || n > d.kkn) {
        return;
    }
    planraum();
    const double x = d.knotenx[ix(n)], y = d.knoteny[ix(n)];
    if (d.systemart == 6 && g.knoten_art == 1 && e.standrohr == schalterja) {
        setzestift(1);
        // Limits the width to a twentieth of the plan's width, and does so in the settings
        // themselves: in a plan 200 wide a pipe of 15 becomes 10 from then on. fabs covers a plan
        // whose x axis runs backwards.
        e.standrohrbreite = std::min(e.standrohrbreite, 0.05 * std::fabs(plan.xm2 - plan.xm1));
        const double h = d.potential[ix(n)];
        const double l = x - e.standrohrbreite / 2, r = x + e.standrohrbreite / 2;
        // The rectangle is drawn with colour entry 100, which gets the colour of pen 1 just
        // before.
        if (const rstifttype_ext* s = stifteintrag(1)) {
            *farbeintrag(100) = {s->r, s->g, s->b};
        }
        rechteckfuellenumrahmen(100, 0, l, y, r, h);
    }
    if (e.knotenimplan == schalterja) {
        const auto& a = auswertungseinstellungen;
        if (a.alteganglinienform == schalterja) {
            setzestift(3);
        } else {
            const auto& s = a.ganglinienstifte[ix(myaktwert - 1)];
            setzestiftdirekt(s.r, s.g, s.b, s.penwidth);
        }
        ctrmag(20);
        positn(x, y);
        linefd(0.5);
        tcscenweissdirekt(g.getknotenbezeichnung(myaktwert), false);
    }
    setzestift(1);
}

// Each pass builds the dialog from the current values. A colour button confirms the pass like OK,
// opens the colour choice and shows the dialog again, so Abbruch drops the open pass but not those
// a colour button already confirmed.
bool tganglinienfortschrittlegende::defmitdia() {
    auto& g = ganglinienobjekt;
    auto& e = legendeneinstellungen;
    auto& dia = hauptdialog;
    for (;;) {
        const bool gezeigt = boollegende == schalterja;
        (void)dia.init(geraetezustand.ansichtfenster, "Ganglinienfortschritt", 0);
        const int ein = dia.add(0, 0, "Legende eintragen", tdiazuvo::setze56(gezeigt), 0);
        std::vector<int> abhaengig;
        const auto mit = [&](int i) {
            abhaengig.push_back(i);
            return i;
        };
        const auto [tu, iu, tx, ix_, tb, ib, ty, iy, th, ih] = kastenfelder(dia, getlaengedatensatzbesch());
        abhaengig = {tu, iu, tx, ix_, tb, ib, ty, iy, th, ih};
        const int hg = mit(dia.addfarbbutton(0, 118, "Hintergrundfarbe", dialogart::knopf, "DDD", weisstift.r,
                                             weisstift.g, weisstift.b, 0));
        mit(dia.add(0, 182,
                    "Schriftgr\xC3\xB6\xC3\x9F"
                    "e [mm] (\xC3\x9C"
                    "berschrift):",
                    dialogart::text, 0));
        const int im = mit(dia.add(270, 182, zahltext(rmag * 0.1, 5, 1), dialogart::zahlfeld, 0));
        const int izeit = mit(dia.add(0, 210, "mit Zeit", tdiazuvo::setze56(mitzeit == schalterja), 0));
        const bool schnitt = g.binqschnitt();
        const int inummer =
            schnitt ? -1 : mit(dia.add(150, 210, "mit Knotennummer", tdiazuvo::setze56(mitkontenbez == schalterja), 0));
        const int istrich = mit(dia.add(0, 238,
                                        "Strichelung \xC3\xBC"
                                        "bernehmen",
                                        tdiazuvo::setze56(mitstrichel == schalterja), 0));
        const int sf =
            mit(dia.addfarbbutton(0, 270, "Stiftfarbe", dialogart::knopf, "DDD", fstift.r, fstift.g, fstift.b, 0));
        dia.addumrahmung({.links = 0, .oben = 182, .zeichen = 46, .unten = 270}, "Darstellung (Legende)", 0);
        int y = 336, letzte = 270;
        int iimplan = -1, iliste = -1, irohr = -1, ibreite = -1;
        if (schnitt && schnittobjekt.anzpotknoten >= 1) {
            iimplan = mit(dia.add(0, y, "Schnitt in Hauptgraphik darstellen",
                                  tdiazuvo::setze56(e.knotenimplan == schalterja), 0));
            dia.addumrahmung({.links = 0, .oben = y, .zeichen = 46, .unten = y}, "Schnitt", 0);
            letzte = y;
        } else if (!schnitt && g.anzahlknoten < 1) {
            mit(dia.add(0, y, "Kein Ganglinienpunkt definiert!", dialogart::text, 0));
            dia.addumrahmung({.links = 0, .oben = y, .zeichen = 46, .unten = y}, "Knotennummer", 0);
            letzte = y;
        } else {
            mit(dia.add(0, y, "Welchen Knoten:", dialogart::text, 0));
            std::string liste;
            const std::int32_t anzahl = std::min(g.anzahlknoten, maxganglinienpunkte);
            for (std::int32_t i = 1; i <= anzahl; ++i) {
                liste += g.getknotenbezeichnung(i) + "|";
            }
            // The upper limit is at least 1 because clamp needs its limits in order; a section
            // flow without section points can get here with no hydrograph point defined.
            iliste = mit(dia.addcombo(150, y, liste, g.knotenmitnamenkennzeichnen == schalterja ? 200 : 100, 100,
                                      std::clamp(myaktwert, 1, std::max(anzahl, 1)), 1));
            y += 32;
            iimplan = mit(dia.add(0, y, "Knotennummer in Hauptgraphik darstellen",
                                  tdiazuvo::setze56(e.knotenimplan == schalterja), 0));
            letzte = y;
            if (ergebnisdaten.systemart == 6 && g.knoten_art == 1) {
                y += 32;
                irohr = mit(dia.add(0, y, "Standrohr darstellen", tdiazuvo::setze56(e.standrohr == schalterja), 0));
                y += 28;
                mit(dia.add(0, y, "Breite Standrohr", dialogart::text, 0));
                ibreite = dia.add(150, y, zahltext(e.standrohrbreite, 9, 3), dialogart::zahlfeld, 0);
                letzte = y;
            }
            dia.addumrahmung({.links = 0, .oben = 336, .zeichen = 46, .unten = letzte}, "Knotennummer", 0);
        }
        // letzte is the row of the lowest field: with the stand pipe the rows are 336, 368, 400
        // and 428, which puts the buttons at 476.
        const int ok = dia.okabbruchzeile(letzte + 48, 0, "&OK         ", 150, "&Abbruch    ");
        for (int i : abhaengig) {
            dia.setzeswapaktiv(i, ein, gezeigt);
        }
        if (ibreite > 0) {
            dia.setzeswapaktiv(ibreite, irohr, gezeigt && e.standrohr == schalterja);
        }
        const int r = dia.doit(false);
        if (r != ok && r != hg && r != sf) {
            return false;  // Abbruch, the close box or no dialog
        }
        boollegende = dia.getbool56(ein);
        if (boollegende == schalterja) {
            // Unchanged, the heading stays as stored (a default heading in German).
            if (const std::string neu = dialogohnefolgeblanks(dia.gettxt(iu)); neu != uebersetzedialog(ueberschrift)) {
                ueberschrift = neu;
            }
            // Taken over together or not at all: one value that is not finite leaves the five as
            // they were. The text size is shown as a tenth of rmag, so 2.0 gives 20, and 6.0 is
            // held at 50.
            double w[] = {xleg, yleg, bleg, hleg, rmag * 0.1};
            const int felder[] = {ix_, iy, ib, ih, im};
            for (std::size_t i = 0; i < std::size(w); ++i) {
                dia.getdoub(felder[i], w[i]);
            }
            if (std::all_of(std::begin(w), std::end(w), [](double v) { return std::isfinite(v); })) {
                xleg = w[0];
                yleg = w[1];
                bleg = w[2];
                hleg = w[3];
                rmag = std::min(w[4] * 10, 50.0);
            }
            if (iimplan > 0) {
                e.knotenimplan = dia.getbool56(iimplan);
            }
            if (irohr > 0) {
                e.standrohr = dia.getbool56(irohr);
                if (e.standrohr == schalterja) {
                    double b = e.standrohrbreite;
                    dia.getdoub(ibreite, b);
                    if (std::isfinite(b)) {
                        e.standrohrbreite = rlegendeneinstellungen::standrohrbreitegeprueft(b);
                    }
                }
            }
            mitzeit = dia.getbool56(izeit);
            if (inummer > 0) {
                mitkontenbez = dia.getbool56(inummer);
            }
            mitstrichel = dia.getbool56(istrich);
            myaktwert = iliste > 0 ? dia.getlistcombosel(iliste) : 1;
            if (r == hg) {
                rcolor_ext c = weisstift;
                if (farbdialogname(c.r, c.g, c.b, "Hintergrundfarbe", false)) {
                    weisstift = c;
                }
            }
        }
        if (r == sf) {
            (void)farbdialogname(fstift.r, fstift.g, fstift.b, "Stiftfarbe", false);
        }
        ergebnisumgebung->auswertunggeaendert();
        if (r == ok) {
            return true;
        }
    }
}

// The pen's line and the four integers go into local variables first, so a missing or unreadable
// one leaves those members unchanged; the base part and rmagpkt are then already replaced.
// myaktwert is not checked here but before it is used.
bool tganglinienfortschrittlegende::loadnew(tzeilenleser& f) {
    if (!turschnittlegende::loadnew(f) || !legendenreal(f, rmagpkt)) {
        return false;
    }
    std::string_view z;
    std::int32_t rgb[3] = {};
    std::int32_t zeit = 0, aktwert = 0, bez = 0, strich = 0;
    if (!f.zeile(z) || !dreiganze(z, rgb) || !f.ganz(zeit) || !f.ganz(aktwert) || !f.ganz(bez) || !f.ganz(strich)) {
        return false;
    }
    fstift = {niedrigesbyte(rgb[0]), niedrigesbyte(rgb[1]), niedrigesbyte(rgb[2])};
    mitzeit = zeit;
    myaktwert = aktwert;
    mitkontenbez = bez;
    mitstrichel = strich;
    return true;
}

void tganglinienfortschrittlegende::savenew(tzeilenschreiber& f) const {
    turschnittlegende::savenew(f);
    f.real(rmagpkt);
    f.zeile(ganz(fstift.r) + " " + ganz(fstift.g) + " " + ganz(fstift.b));
    f.ganz(mitzeit);
    f.ganz(myaktwert);
    f.ganz(mitkontenbez);
    f.ganz(mitstrichel);
}
