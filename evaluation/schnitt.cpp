/*
 * Builds a chain of neighbouring mesh nodes from mouse clicks and shows result values along it: as
 * a diagram over the distance travelled, for one time or for all times, or as a fence standing on
 * the plan. The mouse handlers fill potknoten, whose entries run from 1 to anzpotknoten; abstd and
 * mywerte run parallel to it. After that, werteauswaehlen asks for time and quantity, the
 * vorbereiten methods set art_ext and compute, bild_ko_schn fits the window and schnittwertedialog
 * lets the user adjust it. The paint methods work out distances and values again from the result
 * arrays in memory, so they follow whichever time is loaded there. For all times the values are
 * read step by step from the result file and kept in schnittzeiten.
 */
#include "evaluation/schnitt.h"

#include <algorithm>
#include <cmath>

#include "base/abbildung.h"
#include "base/bufstream.h"
#include "base/dialogs/diazuvo.h"
#include "base/dialogs/farben.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/schalter.h"
#include "base/stift.h"
#include "base/zahltext.h"
#include "base/zielwahl.h"
#include "base/zuletzt.h"
#include "evaluation/auswertungseinstellungen.h"
#include "evaluation/auswertungsumgebung.h"
#include "evaluation/diagrammfenster.h"
#include "evaluation/kantenweg.h"
#include "evaluation/knotenzug.h"
#include "graphics/formen.h"
#include "graphics/geraete.h"
#include "graphics/plot.h"
#include "graphics/schraff.h"
#include "graphics/text.h"
#include "platform/plattform.h"
#include "platform/system.h"
#include "results/ansichtdialoge.h"
#include "results/einheitentexte.h"
#include "results/einzelwerte.h"
#include "results/ergebnisdatei.h"
#include "results/ergebnisdaten.h"
#include "results/knotenwerte.h"
#include "results/plan.h"
#include "results/zeitschritte.h"

// Keeps the values of all times between two paints. paintallezeiten fills it together with the
// file, nodes and quantity it belongs to, and reads the file again when one of these differs.
rschnittzeiten schnittzeiten;
tkruvschn schnittobjekt;

namespace {

auto& ed() { return ergebnisdaten; }
auto& aw() { return auswertungseinstellungen; }

// The mesh arrays are indexed by signed 32-bit numbers; the cast assumes that i is not negative,
// as a negative one would become a huge index.
std::size_t ix(std::int32_t i) { return static_cast<std::size_t>(i); }

double kx(std::int32_t k) { return ed().knotenx[ix(k)]; }
double ky(std::int32_t k) { return ed().knoteny[ix(k)]; }

// These system kinds lie in a horizontal plane, so the y of a node is no height. Pressure is
// therefore refused for them, while the layer surfaces, stored per node, can be drawn.
bool horizontal(std::int32_t art) { return art == 0 || art == 1 || art == 4 || art == 5; }

void keinschnitt(bool ausdialog) {
    (void)ergebnisumgebung->meldung("Fehler",
                                    ausdialog ? " Keine Schnittführung festgelegt |"
                                              : "Keine Schnittführung festgelegt !|",
                                    "   OK   |");
}

void geaendert() { ergebnisumgebung->auswertunggeaendert(); }

// Elements and corners are stored in one array from index 1, three per element: element 1 has 1 to
// 3, element 2 has 4 to 6. j runs from 0 to 2, so e = 2, j = 1 gives 3 * 2 - 2 + 1 = 5.
std::int32_t eknoten(std::int32_t e, int j) { return ed().elementknoten[ix(3 * e - 2 + j)]; }

// The first triangle with a then b as consecutive corners in its own order.
std::int32_t segmentdreieck(std::int32_t a, std::int32_t b) {
    const auto& x = knotenelementindex();
    if (a < 1 || a > x.kkn) {
        return 0;
    }
    // The elements around node a lie in elemente from anfang[a] up to, but not including, anfang[a
    // + 1], so only the few triangles touching a are searched.
    for (std::int32_t i = x.anfang[ix(a)]; i < x.anfang[ix(a) + 1]; ++i) {
        const std::int32_t e = x.elemente[ix(i)];
        for (int j = 0; j < 3; ++j) {
            if (eknoten(e, j) == a && eknoten(e, (j + 1) % 3) == b) {
                return e;
            }
        }
    }
    // Direction counts: a triangle with corners 1, 2, 3 is found for the segment 1 to 2 but not
    // for 2 to 1. On the edge of the mesh one of the two directions therefore ends here, and the
    // caller must cope with 0.
    return 0;
}

void druckinfo() {
    tdiazuvo& dia = hauptdialog;
    dia.init(geraetezustand.ansichtfenster, "Info", 0);
    dia.textzeilen(0, 0, 20,
                   "Der Druck wird  aus dem Potential abzüglich|"
                   "der Ortshöhe (y-Ordinate  des entsprechenden|"
                   "Knotens)  berechnet.  Daher  werden nur dann|"
                   "physikalisch sinnvolle  Werte erhalten, wenn|"
                   "das Potential auf das entsprechende  Null-|"
                   "niveau bezogen ist (z.B. mNN).|",
                   0);
    dia.add(0, 140, "OK      ", dialogart::ok, 0);
    (void)dia.doit(false);
}

// The plotting layer on the plan without drawing, as the painter sets it up.
void planohneflaeche() {
    tzielwahl ohneflaeche(nullptr);
    planzeichnungsinit(false);
}

}  // namespace

// Gives the value of quantity art at node k from the arrays now in memory. The caller must make
// sure that k is a valid node, as werteberechnen does. Without flow data art is ignored, because
// the potential array then carries the one result there is.
double schnittknotenwert(std::int32_t art, std::int32_t k) {
    const auto& d = ed();
    const auto i = ix(k);
    if (!d.stroemungsdaten) {
        return d.potential[i];
    }
    // Velocities and gradients of this node alone while the fields wait to
    // be derived: the section's nodes are a few.
    double x = 0, y = 0;
    switch (art) {
    case 1: return d.potential[i];
    // Pressure head is the potential less the height of the node: a potential of 12 at y = 5 gives
    // 7.
    case 2: return d.potential[i] - d.knoteny[i];
    case 3:
    case 4:
    case 7: knotengeschwindigkeit(knotenelementbezug(knotenelementindex()), i, x, y); break;
    case 5:
    case 6:
    case 8: knotengradient(knotenelementbezug(knotenelementindex()), i, x, y); break;
    default: return 0;
    }
    // The cases above compute both components at once, and the choice is made here. Kinds 7 and 8
    // take the magnitude, so components 3 and 4 give 5.
    return art == 3 || art == 5 ? x : art == 4 || art == 6 ? y : std::hypot(x, y);
}

// Has to follow a change of the node chain, since the hydrographs of the section belong to the
// nodes it had before.
void tkruvschn::ganglinienzuruecksetzen() { auswertungsumgebung->schnittganglinienzuruecksetzen(); }

void tkruvschn::allesnullsetzen() {
    anzpotknoten = 0;
    std::fill(potknoten.begin(), potknoten.end(), 0);
    ganglinienzuruecksetzen();
    aktu_alle = 0;
    massstabzaun = 1.0;
    // 5 is the switched-on state: schichtendarstellbar and schichtenfarbigzeichnen test for
    // exactly this number.
    mitgitternetz = mitstuetzlinien = mitschichten = schichtinfarbe = 5;
    ynullverwenden = schalternein;
    ynull = 0;
    mitzeiten = schalternein;
    // 0 means that no quantity has been chosen yet; bild_ko_schn then leaves the window as it is.
    art_ext = 0;
    // A window from 0 to 1 rather than an empty one, so that a mapping onto it has an extent to
    // divide by.
    xm1schn = ym1schn = 0;
    xm2schn = ym2schn = 1;
    schnittzeitenverwerfen();
}

// Starts the picking of nodes. The mouse handlers react only while the display mode is
// schnittknoten, and that is set at the very end, so that Abbruch in either dialog leaves mode and
// chain untouched.
bool tkruvschn::fadenkreuzeinstellen() {
    tdiazuvo& dia = hauptdialog;
    dia.init(geraetezustand.ansichtfenster, "Schnitt", 0);
    dia.textzeilen(0, 0, 20,
                   "Sie klicken mit der linken Maustaste|"
                   "Systemknoten an und definieren damit|"
                   "einen Schnitt. Anschließend können|"
                   "ausgewählte Werte im Schnitt|"
                   "dargestellt werden. Rechte|"
                   "Maustaste setzt zurück.|",
                   0);
    const int ok = dia.okabbruchzeile(140, 0, "&OK           ", 150, "&Abbruch        ");
    if (dia.doit(false) != ok) {
        return false;
    }
    bildfaktorenberechnen();
    if (anzpotknoten > 0) {
        dia.init(geraetezustand.ansichtfenster, "Bestätigen", 0);
        const int neu = dia.add(0, 0, "&neue Schnittführung festlegen      ", dialogart::knopf, 0);
        const int dazu = dia.add(0, 30, "&vorhandene Schnittführung ergänzen ", dialogart::ok, 0);
        dia.add(0, 60, "&Abbruch                            ", dialogart::abbruch, 0);
        const int knopf = dia.doit(false);
        if (knopf != neu && knopf != dazu) {
            return false;
        }
        if (knopf == neu) {
            // Setting the count to 0 is enough to empty the chain: the old entries stay in the
            // array, but the readers stop at anzpotknoten.
            anzpotknoten = 0;
            ganglinienzuruecksetzen();
        }
    }
    ed().darstellungsmodus = tdarstellung::schnittknoten;
    xmalt = ymalt = -1;
    return true;
}

// Works out where the plan rectangle lies in pixels of the unzoomed picture and how many world
// units one pixel covers. With xpp1 = 100, xpp2 = 500 and a plan from 0 to 200, fakx is 200 / 400
// = 0.5. The plan has to be set up first, as its edges are read right afterwards.
void tkruvschn::bildfaktorenberechnen() {
    planohneflaeche();
    const auto& z = abbildung;
    const auto& p = plan;
    const double s = z.blattfaktor * bildschirmeinheiten / z.einheitenjepixel;
    xpp1 = s * p.xp1;
    xpp2 = s * p.xp2;
    ypp1 = s * p.yp1;
    ypp2 = s * p.yp2;
    // A plan rectangle without width gets the factor 0 instead of a division by zero; each click
    // then lands on the left edge xm1.
    fakx = xpp2 != xpp1 ? (p.xm2 - p.xm1) / (xpp2 - xpp1) : 0;
    faky = ypp2 != ypp1 ? (p.ym2 - p.ym1) / (ypp2 - ypp1) : 0;
}

// Turns a mouse position into world coordinates with the factors of bildfaktorenberechnen, which
// must have run for the current view. The scroll offset is added, r converts zoomed into unzoomed
// pixels, then the plan edge is subtracted. With xpp1 = 100, fakx = 0.5, xm1 = 0, no scrolling and
// r = 1, pixel 300 gives x = 100.
void tkruvschn::weltpunkt(int xm, int ym, double& x, double& y) const {
    const auto& z = geraetezustand;
    const double r = abbildung.einheitenjepixelzoom / abbildung.einheitenjepixel;
    x = (static_cast<double>(xm + z.rollversatz.x - z.clientbereich.links) * r - xpp1) * fakx + plan.xm1;
    // Pixel rows count downwards and world y upwards, so the row is subtracted from the height of
    // the client area.
    y = (static_cast<double>(z.clientbereich.hoehe + z.rollversatz.y - z.clientbereich.oben - ym) * r - ypp1) * faky +
        plan.ym1;
}

bool tkruvschn::wmmousemove(int xm, int ym) {
    if (ed().darstellungsmodus != tdarstellung::schnittknoten) {
        return false;
    }
    // The factors are computed anew at each mouse event, so scrolling, zooming or resizing between
    // two events cannot leave old ones in use.
    bildfaktorenberechnen();
    double x = 0, y = 0;
    weltpunkt(xm, ym, x, y);
    ergebnisumgebung->statustext(2, " x = " + zahltext(x, 1, 3) + "  y = " + zahltext(y, 1, 3));
    xmalt = xm;
    ymalt = ym;
    return true;
}

bool tkruvschn::knotenwegsuchen(std::int32_t zielknoten) {
    // Widened to 64 bits before doubling, because twice the number of elements might not fit into
    // 32 bits.
    const std::int64_t schrittgrenze = 2 * static_cast<std::int64_t>(ed().kel);
    return kantenweg(potknoten, anzpotknoten, zielknoten, maxschnittknoten, schrittgrenze,
                     [this] { ganglinienzuruecksetzen(); });
}

// Adds the node nearest to the click to the chain. Consecutive nodes have to be neighbours in the
// mesh, because the layer colours look for a triangle along each segment; for a node further off,
// a way along the edges is searched first. The result tells whether the click was used up, which
// includes a search that failed with a beep.
bool tkruvschn::wmlbuttondown(int xmo, int ymo) {
    if (ed().darstellungsmodus != tdarstellung::schnittknoten) {
        return false;
    }
    bildfaktorenberechnen();
    double x = 0, y = 0;
    weltpunkt(xmo, ymo, x, y);
    const std::int32_t k = naechsterknoten(x, y);
    // The comparison is written negated so that a distance that is not a number is turned away as
    // well, just like one of 1e10 or more.
    if (k == 0 || !(std::hypot(kx(k) - x, ky(k) - y) < 1e10)) {
        return false;
    }
    if (anzpotknoten > 0 && !knotenbenachbart(potknoten[ix(anzpotknoten)], k)) {
        // After a successful search the clicked node itself is still appended below, so the way
        // has to lead up to it.
        if (!knotenwegsuchen(k)) {
            plattform.system->piepen();
            return true;
        }
    }
    schnittpickzeichnen(trastermodus::nichtxor, true);
    // Slot 0 of potknoten stays unused: the count is raised first and is then the index of the new
    // node. The array therefore needs maxschnittknoten + 1 entries.
    if (anzpotknoten < maxschnittknoten) {
        ++anzpotknoten;
        ganglinienzuruecksetzen();
        potknoten[ix(anzpotknoten)] = k;
        geaendert();
        schnittpickzeichnen(trastermodus::kopieren, true);
    } else {
        (void)ergebnisumgebung->meldung("Fehler", "Zu viele Knoten !|", "OK      |");
    }
    return true;
}

// Takes the last node off the chain again. With an empty chain the click still counts as used, so
// that it has no other effect while picking.
bool tkruvschn::wmrbuttondown(int, int) {
    if (ed().darstellungsmodus != tdarstellung::schnittknoten) {
        return false;
    }
    bildfaktorenberechnen();
    if (anzpotknoten < 1) {
        return true;
    }
    // Not-XOR over pixels of the pen's own colour gives white, which wipes the drawn line. This
    // has to happen before the count goes down, as the last segment could no longer be drawn
    // afterwards.
    schnittpickzeichnen(trastermodus::nichtxor, true);
    --anzpotknoten;
    ganglinienzuruecksetzen();
    geaendert();
    schnittpickzeichnen(trastermodus::kopieren, true);
    return true;
}

// Draws the chain with the number of each node into a mapping that the caller has already set to
// plan coordinates. A single node gets its number but no line. Pen 1 is set again at the end for
// whatever is drawn next.
void tkruvschn::schnitt_linie() {
    const auto& p = plan;
    ctrmag(p.schriftgroesseganglinienschnitt);
    setzestift(11);
    if (anzpotknoten >= 2) {
        positn(kx(potknoten[1]), ky(potknoten[1]));
        for (std::int32_t i = 2; i <= anzpotknoten; ++i) {
            join(kx(potknoten[ix(i)]), ky(potknoten[ix(i)]));
        }
    }
    for (std::int32_t i = 1; i <= anzpotknoten; ++i) {
        ganzzahlzentriertxy(i, kx(potknoten[ix(i)]), ky(potknoten[ix(i)]));
    }
    setzestift(1);
}

void tkruvschn::schnittpickzeichnen(trastermodus zeichenart, bool mitdc) {
    knotenzugzeichnen(potknoten, anzpotknoten, zeichenart, mitdc, [] { setzestift(7); });
}

// Values and display.

std::string tkruvschn::getwertstr() const {
    const auto& d = ed();
    // Anything but flow data has just one quantity, so its label does not depend on art_ext. A
    // kind outside 1 to 8, such as the initial 0, takes this label too.
    if (!d.stroemungsdaten || art_ext < 1 || art_ext > 8) {
        return d.waermedaten == schalterja ? " Temperatur" : " Konzentration";
    }
    const std::string laenge = laengeneinheitstr(false);
    const std::string v = geschwindigkeitseinheitstr(false);
    switch (art_ext) {
    case 1:
        return titelangaben.wasserstandbegriff == schalterja ? " Wasserstand [" + laenge + "]"
                                                             : " Potential [" + laenge + "]";
    case 2: return " Druck [m]";
    case 3: return " vx [" + v + "]";
    case 4: return " vy [" + v + "]";
    case 5: return " Gradient ix";
    case 6: return " Gradient iy";
    case 7: return " v [" + v + "]";
    // Only kind 8 gets here, as the range check at the top has dealt with everything outside 1 to
    // 8.
    default: return " Gradient i";
    }
}

// Fills mywerte from the arrays in memory, so the values belong to the time loaded last;
// paintallezeiten relies on this by calling it after each step it reads. The label is set along
// with the values because both depend on art_ext.
void tkruvschn::werteberechnen() {
    for (std::int32_t i = 1; i <= anzpotknoten; ++i) {
        const std::int32_t k = potknoten[ix(i)];
        // A node number outside the present mesh gives 0 instead of a read beyond the arrays.
        mywerte[ix(i)] = k >= 1 && k <= ed().kkn ? schnittknotenwert(art_ext, k) : 0.0;
    }
    titelangaben.schnittwertname = getwertstr();
}

// Adds up the segment lengths, which gives the x axis of the diagram. Nodes at (0,0), (3,4) and
// (3,10) get 0, 5 and 11. The sum never falls, so the curves run from left to right however the
// section bends.
void tkruvschn::abstaendeberechnen() {
    abstd[1] = 0;
    for (std::int32_t i = 2; i <= anzpotknoten; ++i) {
        const std::int32_t a = potknoten[ix(i - 1)], b = potknoten[ix(i)];
        abstd[ix(i)] = abstd[ix(i - 1)] + std::hypot(kx(b) - kx(a), ky(b) - ky(a));
    }
}

// Central entry for choosing time and quantity. Without mitdia the last choice is just computed
// again for the present chain, with no questions asked.
bool tkruvschn::werteauswaehlen(bool mitdia) {
    const auto& d = ed();
    if (anzpotknoten < 2) {
        keinschnitt(false);
        return false;
    }
    if (mitdia) {
        if (d.stroemungsdaten && d.systemart >= 0 && d.systemart <= 3) {
            aktu_alle = 0;
        } else {
            tdiazuvo& dia = hauptdialog;
            for (;;) {
                dia.init(geraetezustand.ansichtfenster, "Auswählen", 0);
                const int aktuell =
                    dia.add(0, 0, "A&ktuelle Zeit darstellen   ", aktu_alle == 0 ? dialogart::ok : dialogart::knopf, 0);
                const int alle = dia.add(0, 30, "A&lle Zeiten darstellen     ",
                                         aktu_alle == 0 ? dialogart::knopf : dialogart::ok, 0);
                int y = 60;
                // Keeps -1 if the button is not offered, so that it stands for no item of the
                // dialog.
                int menge = -1;
                if (d.stroemungsdaten && (d.systemart == 6 || d.systemart == 7)) {
                    menge = dia.add(0, y, uebersetzedialog("Wassermenge im Schnitt     "), dialogart::knopf, 1);
                    y += 30;
                }
                dia.add(0, y, "&Abbruch                    ", dialogart::abbruch, 0);
                const int knopf = dia.doit(false);
                if (knopf == menge) {
                    (void)schnittwassermenge(true);
                    // The discharge is only a side trip: the selection is shown again afterwards,
                    // as no time has been chosen yet.
                    continue;
                }
                if (knopf != aktuell && knopf != alle) {
                    return false;
                }
                aktu_alle = knopf == aktuell ? 0 : 1;
                break;
            }
        }
    }
    if (aktu_alle == 1) {
        // If the quantity dialog is left with Abbruch, the previous quantity is prepared silently.
        // Both calls are needed: the first sets distances and label without computing values, the
        // second fills mywerte.
        if (!mitdia || !groesseallezeitenwaehlen()) {
            (void)allezeitenvorbereiten(false, art_ext);
            (void)einezeitvorbereiten(false, art_ext);
        }
    } else if (!mitdia || !groesseeinezeitwaehlen()) {
        (void)einezeitvorbereiten(false, art_ext);
    }
    ergebnisumgebung->neuzeichnen();
    return true;
}

namespace {

// The quantity dialog: 1..8, 0 for Abbruch.
std::int32_t groessedialog(bool allezeiten) {
    const auto& d = ed();
    tdiazuvo& dia = hauptdialog;
    dia.init(geraetezustand.ansichtfenster, "Auswählen", 0);
    dia.add(0, 0, "Welche Größe ?", dialogart::text, 0);
    static constexpr const char* knoepfe[] = {"Potential   ", "Druck       ", "vx          ", "vy          ",
                                              "ix          ", "iy          ", "v           ", "i           "};
    std::array<int, 8> nr{};
    for (std::size_t i = 0; i < nr.size(); ++i) {
        // The order of the labels has to match the numbers in schnittknotenwert, since the return
        // value is the position plus one: "ix" at index 4 gives 5.
        nr[i] = dia.add(0, 30 + 26 * static_cast<int>(i), knoepfe[i], i == 0 ? dialogart::ok : dialogart::knopf, 0);
    }
    if (horizontal(d.systemart)) {
        dia.setzeaktiv(nr[1], false);
    }
    dia.add(0, 30 + 26 * 8 + 10, allezeiten ? "Abbruch     " : "&Abbruch     ", dialogart::abbruch, 0);
    const int knopf = dia.doit(false);
    for (std::size_t i = 0; i < nr.size(); ++i) {
        if (knopf == nr[i]) {
            return static_cast<std::int32_t>(i) + 1;
        }
    }
    return 0;
}

}  // namespace

// Returns false if there is no section or the quantity was not chosen. A refused pressure display
// also returns true, though it goes back to the mesh; werteauswaehlen then does not prepare a
// second time.
bool tkruvschn::groesseeinezeitwaehlen() {
    if (anzpotknoten < 2) {
        keinschnitt(true);
        return false;
    }
    // Without flow data there is nothing to choose. Kind 1 is used, so art_ext is not 0 and
    // bild_ko_schn can fit a window.
    std::int32_t art = 1;
    if (ed().stroemungsdaten) {
        art = groessedialog(false);
        if (art == 0) {
            ed().darstellungsmodus = tdarstellung::netz;
            return false;
        }
    }
    if (einezeitvorbereiten(true, art)) {
        geaendert();
        return true;
    }
    ed().darstellungsmodus = tdarstellung::netz;
    return true;
}

bool tkruvschn::groesseallezeitenwaehlen() {
    if (anzpotknoten < 2) {
        keinschnitt(true);
        return false;
    }
    std::int32_t art = 1;
    if (ed().stroemungsdaten) {
        art = groessedialog(true);
        if (art == 0) {
            ed().darstellungsmodus = tdarstellung::netz;
            return false;
        }
    }
    // Unlike the preparation for one time, this one also fails when the value dialog is left with
    // Abbruch, and the display then returns to the mesh.
    if (allezeitenvorbereiten(true, art)) {
        geaendert();
        return true;
    }
    ed().darstellungsmodus = tdarstellung::netz;
    return true;
}

// art_ext is set before anything is computed, because values, label and window all read it. If
// pressure is refused, the old kind is put back so that the picture shown still matches it.
bool tkruvschn::einezeitvorbereiten(bool mitdia, std::int32_t art) {
    const auto& d = ed();
    const std::int32_t alt = art_ext;
    art_ext = art;
    if (art == 2 && d.stroemungsdaten) {
        if (horizontal(d.systemart)) {
            (void)ergebnisumgebung->meldung("Fehler", "Druckdarstellung bei horizontal ebenen|Systemen ist unsinnig !|",
                                            "   OK   |");
            art_ext = alt;
            return false;
        }
        if (mitdia) {
            druckinfo();
        }
    }
    werteberechnen();
    einezeiteinstellen(mitdia);
    return true;
}

// Needs the values from werteberechnen, since bild_ko_schn takes its limits from mywerte. The
// display switches to the section only once the dialog has been confirmed.
void tkruvschn::einezeiteinstellen(bool mitdia) {
    abstaendeberechnen();
    if (!mitdia) {
        return;
    }
    bild_ko_schn();
    if (schnittwertedialog(true)) {
        ed().darstellungsmodus = tdarstellung::schnitt;
    }
}

bool tkruvschn::allezeitenvorbereiten(bool mitdia, std::int32_t art) {
    auto& d = ed();
    const std::int32_t alt = art_ext;
    art_ext = art;
    if (art == 2 && d.stroemungsdaten && horizontal(d.systemart)) {
        (void)ergebnisumgebung->meldung("Fehler", "Druckdarstellung bei horizontal ebenen|Systemen ist unsinnig !|",
                                        "   OK   |");
        art_ext = alt;
        return false;
    }
    abstaendeberechnen();
    titelangaben.schnittwertname = getwertstr();
    if (!mitdia) {
        return true;
    }
    // The values of the time in memory are computed just to give bild_ko_schn limits for the
    // window; the picture itself gets its values from the file.
    werteberechnen();
    bild_ko_schn();
    if (!schnittwertedialog(false)) {
        return false;
    }
    d.lesezeit = 0;
    d.darstellungsmodus = tdarstellung::schnittallezeiten;
    return true;
}

// Decides in one place whether layers appear. The window limits, the coloured areas, the layer
// lines and the foot of the support lines all ask here, so they cannot contradict each other.
bool tkruvschn::schichtendarstellbar() const {
    const auto& d = ed();
    return d.stroemungsdaten && horizontal(d.systemart) && mitschichten == 5;
}

void tkruvschn::bild_ko_schn() {
    const auto& d = ed();
    if (anzpotknoten < 2 || art_ext == 0) {
        return;
    }
    abstaendeberechnen();
    double x1 = 0, x2 = abstd[ix(anzpotknoten)];
    // Starts with the limits the wrong way round, so that the first value replaces both.
    double y1 = 1e20, y2 = -1e20;
    // The extremes of all times only when they were determined.
    if (art_ext == 1 && (allezeiten.allezeitenzustand & 1) != 0) {
        y1 = std::min(y1, allezeiten.potentialmin);
        y2 = std::max(y2, allezeiten.potentialmax);
    }
    const bool schichten = schichtendarstellbar();
    for (std::int32_t i = 1; i <= anzpotknoten; ++i) {
        y1 = std::min(y1, mywerte[ix(i)]);
        y2 = std::max(y2, mywerte[ix(i)]);
        const std::int32_t k = potknoten[ix(i)];
        if (schichten && k >= 1 && k <= d.kkn) {
            y1 = std::min(y1, d.ukgwl[ix(k)]);
            y2 = std::max(y2, d.okgwl[ix(k)]);
            // These two kinds have a covering layer above the aquifer, whose upper surface must
            // fit into the window too.
            if (d.systemart == 0 || d.systemart == 4) {
                y2 = std::max(y2, d.okds[ix(k)]);
            }
        }
    }
    // The base line counts only if support lines are drawn down to it; otherwise a distant ynull
    // would squeeze the curve for nothing.
    if (mitstuetzlinien == schalterja && ynullverwenden == schalterja) {
        y1 = std::min(y1, ynull);
        y2 = std::max(y2, ynull);
    }
    auswertungsumgebung->schnittzeichnungausdehnung(x1, x2, y1, y2);
    // Leaves 5 percent of the extent free on each side: values from 10 to 20 give a window from
    // 9.5 to 20.5.
    const double dx = x2 - x1, dy = y2 - y1;
    x1 -= 0.05 * dx;
    x2 += 0.05 * dx;
    y1 -= 0.05 * dy;
    y2 += 0.05 * dy;
    if (x2 - x1 < 1e-7) {
        x1 -= 1;
        x2 += 1;
    }
    // Equal values along the whole section would give a window without height. A constant 7 is
    // shown from 6 to 8 instead.
    if (y2 - y1 < 1e-7) {
        y1 -= 1;
        y2 += 1;
    }
    xm1schn = x1;
    xm2schn = x2;
    ym1schn = y1;
    ym2schn = y2;
}

bool tkruvschn::change_xy_schn() {
    if (anzpotknoten < 2) {
        keinschnitt(false);
        return false;
    }
    if (!schnittwertedialog(false)) {
        return false;
    }
    // The user may have typed two equal limits; they are moved apart here before the window is
    // used for mapping.
    if (xm2schn - xm1schn < 1e-7) {
        xm1schn -= 1;
        xm2schn += 1;
    }
    if (ym2schn - ym1schn < 1e-7) {
        ym1schn -= 1;
        ym2schn += 1;
    }
    geaendert();
    return true;
}

// Edits window, switches and fence settings. Buttons such as colour or global limits take in the
// entries, change something and go round the loop, which builds the dialog again from the new
// state. With mitzaun there is the choice between fence and diagram as well as the data output,
// without it the switch for times at all points. True means that the entries hold.
bool tkruvschn::schnittwertedialog(bool mitzaun) {
    const tdiagrammfensterfelder::ttexte fenstertexte{
        "minimaler x-Wert:", "maximaler x-Wert:", "minimale Zustandsgröße:", "maximale Zustandsgröße:"};
    auto& a = aw();
    // The values as they were, for Abbruch.
    const double altx1 = xm1schn, altx2 = xm2schn, alty1 = ym1schn, alty2 = ym2schn, altynull = ynull;
    const std::int32_t altzeiten = mitzeiten, altgitter = mitgitternetz, altstuetz = mitstuetzlinien,
                       altverwenden = ynullverwenden;
    const std::int32_t altzaun = a.zaundarstellung;
    const double altlaenge = a.zaunmaxlaenge, altbreite = a.zaunstiftbreite;
    const rcolor_ext altfarbe = a.zaunfuellfarbe;
    std::int32_t zaun = a.zaundarstellung;
    tdiazuvo& dia = hauptdialog;
    for (;;) {
        dia.init(geraetezustand.ansichtfenster, "Werte im Schnitt", 0);
        dia.add(0, 0, uebersetzedialog("Zustandsgröße: ") + uebersetze(getwertstr(), 5, 2), dialogart::text, 1);
        int y = 30;
        int alszaun = 0, alsdia = 0;
        const int oben = y;
        if (mitzaun) {
            alszaun = dia.add(16, y, "als \"Zaundarstellung\"", tdiazuvo::setze56(zaun == schalterja), 0);
            alsdia = dia.add(240, y, "als Diagramm darstellen", tdiazuvo::setze56(zaun != schalterja), 0);
            dia.nureiner(1, 1, alszaun, alsdia);
            y += 36;
        }
        const trahmenmarke diagramm = dia.umrahmungab();
        y += 20;
        tdiagrammfensterfelder fenster;
        y = fenster.zeigen(dia, 16, y, fenstertexte, xm1schn, xm2schn, ym1schn, ym2schn);
        y += 30;
        int global = -1;
        if (art_ext == 1) {
            global = dia.add(16, y, "&Globale Zustandsgrößen holen", dialogart::knopf, 0);
            y += 30;
        }
        int zeiten = 0;
        if (!mitzaun) {
            zeiten = dia.add(16, y, "&Zeiten an allen Aufpunkten ", tdiazuvo::setze56(mitzeiten == schalterja), 0);
            y += 26;
        }
        const int gitter = dia.add(16, y, "&mit Gitternetz", tdiazuvo::setze56(mitgitternetz == schalterja), 0);
        y += 26;
        const int stuetz = dia.add(16, y, "m&it Stützlinien", tdiazuvo::setze56(mitstuetzlinien == schalterja), 0);
        y += 26;
        const int ynulltext = dia.add(32, y, "y(0) =", dialogart::text, 0);
        const int fynull = dia.add(120, y, zahltext(ynull, 7, 3), dialogart::zahlfeld, 1);
        const int verwenden = dia.add(250, y, "&verwenden", tdiazuvo::setze56(ynullverwenden == schalterja), 0);
        // The fields for the base line follow their switches while the dialog is open: text and
        // second switch depend on the support lines, the number field on that second switch.
        dia.setzeswapaktiv(ynulltext, stuetz, mitstuetzlinien == schalterja);
        dia.setzeswapaktiv(verwenden, stuetz, mitstuetzlinien == schalterja);
        dia.setzeswapaktiv(fynull, verwenden, ynullverwenden == schalterja);
        y += 36;
        dia.addumrahmung(diagramm, "Diagramm", 0);
        std::vector<int> diagrammitems(fenster.felder.begin(), fenster.felder.end());
        diagrammitems.insert(diagrammitems.end(), {gitter, stuetz});
        if (global > 0) {
            diagrammitems.push_back(global);
        }
        if (zeiten > 0) {
            diagrammitems.push_back(zeiten);
        }
        int laenge = 0, breite = 0, farbe = 0;
        if (mitzaun) {
            y += 10;
            const trahmenmarke zaunrahmen = dia.umrahmungab();
            y += 14;
            laenge = dia.feldzeile(16, 220, y, "max. Länge [m]:", zahltext(a.zaunmaxlaenge, 8, 4), dialogart::zahlfeld);
            y += 26;
            breite =
                dia.feldzeile(16, 220, y, "Stiftbreite [mm]:", zahltext(a.zaunstiftbreite, 4, 1), dialogart::zahlfeld);
            y += 26;
            const auto& f = a.zaunfuellfarbe;
            farbe = dia.addfarbbutton(16, y, "&Füllfarbe  ", dialogart::knopf, "    ", f.r, f.g, f.b, 0);
            y += 36;
            dia.addumrahmung(zaunrahmen, "\"Zaundarstellung\"", 0);
            // Each half of the dialog can be used only while its own display is chosen; the
            // diagram items below are tied to the other button in the same way.
            for (int n : {laenge, breite, farbe}) {
                dia.setzeswapaktiv(n, alszaun, zaun == 5);
            }
            for (int n : diagrammitems) {
                dia.setzeswapaktiv(n, alsdia, zaun != 5);
            }
        }
        y += 10;
        const int ok = dia.add(0, y, "&OK      ", dialogart::ok, 0);
        const int abbruch = dia.add(130, y, "&Abbruch ", dialogart::abbruch, 0);
        const int ascii = mitzaun ? dia.add(260, y, "ASCII-Daten ", dialogart::knopf, 0) : -1;
        (void)oben;
        const int knopf = dia.doit(false);
        // Closing the dialog by any other way than the listed buttons counts as Abbruch. Since
        // earlier rounds may already have stored entries, everything saved at the start is written
        // back.
        if (knopf == abbruch || (knopf != ok && knopf != ascii && knopf != farbe && knopf != global)) {
            xm1schn = altx1, xm2schn = altx2, ym1schn = alty1, ym2schn = alty2, ynull = altynull;
            mitzeiten = altzeiten, mitgitternetz = altgitter, mitstuetzlinien = altstuetz,
            ynullverwenden = altverwenden;
            a.zaundarstellung = altzaun;
            a.zaunmaxlaenge = altlaenge;
            a.zaunstiftbreite = altbreite;
            a.zaunfuellfarbe = altfarbe;
            return false;
        }
        // What the dialog shows is taken before a button shows it again.
        zaun = mitzaun ? dia.getbool56(alszaun) : 6;
        a.zaundarstellung = zaun;
        // Only the half that is active is read; the fields of the other one were locked and keep
        // their values. Fence entries are numbers typed freely, so pruefen follows at once.
        if (mitzaun && zaun == 5) {
            dia.getdoub(laenge, a.zaunmaxlaenge);
            dia.getdoub(breite, a.zaunstiftbreite);
            a.pruefen();
        } else {
            fenster.lesen(dia, xm1schn, xm2schn, ym1schn, ym2schn);
            if (zeiten > 0) {
                mitzeiten = dia.getbool56(zeiten);
            }
            mitgitternetz = dia.getbool56(gitter);
            mitstuetzlinien = dia.getbool56(stuetz);
            if (mitstuetzlinien == schalterja) {
                ynullverwenden = dia.getbool56(verwenden);
                if (ynullverwenden == schalterja) {
                    dia.getdoub(fynull, ynull);
                }
            }
        }
        if (knopf == farbe) {
            auto& f = a.zaunfuellfarbe;
            (void)farbdialogname(f.r, f.g, f.b, "Füllfarbe", false);
            continue;
        }
        if (knopf == global) {
            // Only extremes that were determined, as for the window.
            if ((allezeiten.allezeitenzustand & 1) != 0) {
                // The window is only ever widened: 10 to 20 with extremes of 12 and 25 becomes 10
                // to 25.
                ym1schn = std::min(ym1schn, allezeiten.potentialmin);
                ym2schn = std::max(ym2schn, allezeiten.potentialmax);
            }
            continue;
        }
        // The output closes the dialog just as OK does, with the entries already taken over.
        if (knopf == ascii) {
            asciiausgabe();
        }
        return true;
    }
}

// Pictures.

void tkruvschn::schichtenfarbigzeichnen() {
    const auto& d = ed();
    if (!schichtendarstellbar() || schichtinfarbe != 5) {
        return;
    }
    ergebnisumgebung->bodenfarbeninit();
    const bool deck = d.systemart == 0 || d.systemart == 4;
    for (std::int32_t i = 2; i <= anzpotknoten; ++i) {
        const std::int32_t a = potknoten[ix(i - 1)], b = potknoten[ix(i)];
        const std::int32_t e = segmentdreieck(a, b);
        if (e == 0) {
            continue;
        }
        const double sa = abstd[ix(i - 1)], sb = abstd[ix(i)];
        tschraff q;
        // The corners go round the area: up on the left, across, down on the right. Another order
        // would make the sides cross.
        q.add(sa, d.ukgwl[ix(a)]);
        q.add(sa, d.okgwl[ix(a)]);
        q.add(sb, d.okgwl[ix(b)]);
        q.add(sb, d.ukgwl[ix(b)]);
        q.farbfuellen(ergebnisumgebung->bodenfarbe(d.elementboden[ix(e)]));
        if (deck) {
            tschraff r;
            r.add(sa, d.okgwl[ix(a)]);
            r.add(sa, d.okds[ix(a)]);
            r.add(sb, d.okds[ix(b)]);
            r.add(sb, d.okgwl[ix(b)]);
            r.farbfuellen({192, 192, 192});
        }
    }
}

void tkruvschn::schichtlinienzeichnen() {
    const auto& d = ed();
    if (!schichtendarstellbar()) {
        return;
    }
    const auto linie = [&](int stift, const auto& w, std::string_view text) {
        setzestift(stift);
        positn(abstd[1], w[ix(potknoten[1])]);
        for (std::int32_t i = 2; i <= anzpotknoten; ++i) {
            join(abstd[ix(i)], w[ix(potknoten[ix(i)])]);
        }
        // After the line the plotting position is at its right end; it goes back to the first node
        // so that the name stands at the start of the line.
        positn(abstd[1], w[ix(potknoten[1])]);
        linefd(0.5);
        gspaceprop("w", 0.5);
        typecsweiss(text, 0, false);
    };
    linie(12, d.ukgwl, "UK Gwl");
    linie(13, d.okgwl, "OK Gwl");
    if (d.systemart == 0 || d.systemart == 4) {
        linie(14, d.okds, "OK Ds");
    }
    setzestift(1);
}

// The order decides what stays visible: the filled areas come first, as they would cover grid,
// axes and layer lines, and the caller draws the curve last.
void tkruvschn::diagrammrahmen() {
    const auto& p = plan;
    schichtenfarbigzeichnen();
    setzestift(1);
    ctrmag(p.schriftgroesseachsen);
    if (mitgitternetz == schalterja) {
        gitter();
    }
    achsenmittitel("[" + laengeneinheitstr(false) + "]", uebersetze(getwertstr(), 5, 1));
    ctrmag(p.schriftgroesseganglinienschnitt);
    schichtlinienzeichnen();
}

// Draws one curve over abstd. w is indexed from 1 like potknoten, so w[0] is not read and w needs
// anzpotknoten + 1 entries.
void tkruvschn::kurvezeichnen(const double* w) {
    const auto& d = ed();
    if (mitstuetzlinien != schalterja) {
        positn(abstd[1], w[1]);
        for (std::int32_t i = 2; i <= anzpotknoten; ++i) {
            join(abstd[ix(i)], w[ix(i)]);
        }
        return;
    }
    const bool schichten = schichtendarstellbar();
    // The foot of a support line is the chosen base value, otherwise the bottom of the aquifer if
    // layers are shown, otherwise 0.
    const auto basis = [&](std::int32_t i) {
        if (ynullverwenden == schalterja) {
            return ynull;
        }
        const std::int32_t k = potknoten[ix(i)];
        return schichten && k >= 1 && k <= d.kkn ? d.ukgwl[ix(k)] : 0.0;
    };
    positn(abstd[1], basis(1));
    join(abstd[1], w[1]);
    for (std::int32_t i = 2; i <= anzpotknoten; ++i) {
        join(abstd[ix(i)], w[ix(i)]);
        // Having reached the curve, the pen jumps to the foot and draws back up. It thus ends on
        // the curve again, where the next segment has to begin.
        positn(abstd[ix(i)], basis(i));
        join(abstd[ix(i)], w[ix(i)]);
    }
}

void tkruvschn::painteinezeit() {
    const auto& p = plan;
    if (anzpotknoten < 2) {
        return;
    }
    ctrmag(p.schriftgroesseganglinienschnitt);
    pspace(p.xp1, p.xp2, p.yp1, p.yp2);
    map(xm1schn, xm2schn, ym1schn, ym2schn);
    // Distances and values come before the frame, because the coloured layers and their lines
    // inside it already use abstd.
    abstaendeberechnen();
    werteberechnen();
    diagrammrahmen();
    setzestift(11);
    kurvezeichnen(mywerte.data());
    setzestift(1);
}

// Draws one curve per stored time. If the stored values do not fit the present file, nodes,
// quantity and number of steps, they are read first, which overwrites the result arrays in memory;
// before drawing, these are brought back to the initial state.
void tkruvschn::paintallezeiten() {
    auto& d = ed();
    const auto& p = plan;
    if (anzpotknoten < 2) {
        return;
    }
    ctrmag(p.schriftgroesserest);
    pspace(p.xp1, p.xp2, p.yp1, p.yp2);
    map(xm1schn, xm2schn, ym1schn, ym2schn);
    abstaendeberechnen();
    auto& z = schnittzeiten;
    const std::vector<std::int32_t> knoten(potknoten.begin() + 1, potknoten.begin() + 1 + anzpotknoten);
    // All of these must agree. The number of indexed steps is included because a file that has
    // gained steps would otherwise be shown without the new ones.
    const bool bekannt = z.datei == projekt.ergebnisdateiname && z.alter == projekt.ladedateialter &&
                         z.knoten == knoten && z.art == art_ext &&
                         z.indexiert == projekt.zeitpositionsliste.GetCount() && !z.werte.empty();
    // The values of every time are kept; the arrays then hold the initial state.
    rschnittzeiten unvollstaendig;
    // Points to the values to be drawn, either the kept ones or the incomplete set, which is
    // declared out here so that it outlives the reading block.
    const rschnittzeiten* bild = &z;
    if (!bekannt || !anfangszustandvorhanden()) {
        tbufstream s;
        if (!ergebnisdateioeffnen(s, false)) {
            return;
        }
        if (!bekannt) {
            rschnittzeiten neu;
            neu.datei = projekt.ergebnisdateiname;
            neu.alter = projekt.ladedateialter;
            neu.knoten = knoten;
            neu.art = art_ext;
            neu.indexiert = projekt.zeitpositionsliste.GetCount();
            // Computes the section for the time now in memory and appends it. Slot 0 is copied
            // along, so that each row can be indexed from 1 like mywerte.
            const auto merken = [&](double t) {
                werteberechnen();
                neu.zeiten.push_back(t);
                neu.werte.emplace_back(mywerte.begin(), mywerte.begin() + 1 + anzpotknoten);
            };
            // Opening the file has loaded the initial state, which becomes row 0 with time 0.
            merken(0);
            // Only the steps of the index: a step cut short is no time. The
            // nodes take their velocities and gradients alone.
            for (std::int32_t k = 1; k <= neu.indexiert; ++k) {
                if (rechtemaustasteabbruch()) {
                    break;
                }
                if (!s.setposition(projekt.zeitpositionsliste.MyGet(k)) || !zeitschrittdurchlaufen(s)) {
                    break;
                }
                merken(projekt.zeitliste.MyGet(k));
            }
            s.schliessen();
            // Reading the steps has left a later time in the arrays; opening the file once more
            // loads the initial state again.
            if (neu.zeiten.size() > 1) {
                tbufstream anfang;
                if (!ergebnisdateioeffnen(anfang, false)) {
                    return;
                }
                anfang.schliessen();
            }
            // A picture stopped by the user or by an unreadable step is drawn, not kept.
            if (static_cast<std::int32_t>(neu.zeiten.size()) == neu.indexiert + 1) {
                z = std::move(neu);
            } else {
                schnittzeitenverwerfen();
                unvollstaendig = std::move(neu);
                bild = &unvollstaendig;
            }
        }
        s.schliessen();
    }
    // The time counters are set to match the arrays, which hold the initial state from here on.
    d.lesezeit = 0;
    d.aktuellezeit = 0;
    d.gewaehltezeit = 0;
    diagrammrahmen();
    const auto& zb = *bild;
    for (std::size_t t = 0; t < zb.zeiten.size(); ++t) {
        const double* w = zb.werte[t].data();
        ctrmag(p.schriftgroesseganglinienschnitt);
        setzestift(11);
        // Times written at the nodes stand upright so that neighbouring ones overlap less; for the
        // one at the end of the curve the direction is set back to 0.
        ctrori(90);
        kurvezeichnen(w);
        const std::string zeit = zeitstr(zb.zeiten[t]);
        if (mitzeiten == schalterja) {
            for (std::int32_t i = 1; i <= anzpotknoten; ++i) {
                typecsxydirekt(zeit, abstd[ix(i)], w[i]);
            }
        }
        ctrori(0);
        positn(abstd[ix(anzpotknoten)], w[anzpotknoten]);
        gspace(1);
        typecsdirekt(zeit);
        setzestift(1);
    }
    // The values in memory are those of the initial state.
    if (!zb.werte.empty()) {
        std::copy(zb.werte[0].begin(), zb.werte[0].end(), mywerte.begin());
    }
}

// Writes one value beside the fence. A positive stellen is the number of decimals, 0 rounds to a
// whole number, and a negative one leaves the form to zahltextauto with the positive count.
void tkruvschn::zaunwertbeschriften(std::int32_t stellen, double wert) {
    std::string text;
    if (stellen > 0) {
        text = zahltext(wert, 1, stellen);
    } else if (stellen == 0) {
        // Clamped to 2e9 either way because converting a double outside the 32-bit range is
        // undefined; the limit there is about 2.147e9.
        text = ganzzahltext(static_cast<std::int32_t>(std::nearbyint(std::clamp(wert, -2e9, 2e9))), 1);
    } else {
        text = zahltextauto(wert, -stellen);
    }
    linefd(0.5);
    // Negative values stick out to the other side of the section, so their text is set in the
    // opposite direction, away from the fence.
    if (wert < 0) {
        gspaceprop("w", -0.5);
        tcsendweissdirekt(text, false);
    } else {
        gspaceprop("w", 0.5);
        typecsweissdirekt(text, false);
    }
}

// Draws the values as a fence on the plan, at right angles to the section. It therefore maps to
// plan coordinates and uses neither abstd nor the window of the diagram.
void tkruvschn::werteimschnittalszaunpaint() {
    const auto& a = aw();
    const auto& p = plan;
    if (anzpotknoten < 2) {
        return;
    }
    pspace(p.xp1, p.xp2, p.yp1, p.yp2);
    map(p.xm1, p.xm2, p.ym1, p.ym2);
    cspace(p.xp1, p.xp2, p.yp1, p.yp2);
    ctrmag(25);
    setzestift(1);
    werteberechnen();
    double vmax = 0;
    for (std::int32_t i = 1; i <= anzpotknoten; ++i) {
        vmax = std::max(vmax, std::fabs(mywerte[ix(i)]));
    }
    // If all values are 0, the scale is divided by 1 instead of by 0 and the fence is flat.
    if (!(vmax > 0)) {
        vmax = 1;
    }
    // World units per unit of value, chosen so that the largest magnitude reaches the maximum
    // length: with 20 m and a largest value of 50 the scale is 0.4, and a value of 25 stands 10 m
    // high.
    massstabzaun = a.zaunmaxlaenge / vmax;
    const rstifttype_ext* eins = stifteintrag(1);
    const rcolor_ext stiftfarbe = eins ? rcolor_ext{eins->r, eins->g, eins->b} : rcolor_ext{0, 0, 0};
    // The offset of node i on segment k (to its left for positive values).
    const auto versatz = [&](std::int32_t k, double& nx, double& ny) {
        const std::int32_t a1 = potknoten[ix(k - 1)], b1 = potknoten[ix(k)];
        const double dx = kx(b1) - kx(a1), dy = ky(b1) - ky(a1);
        const double l = std::hypot(dx, dy);
        nx = l > 0 ? massstabzaun * -dy / l : 0;
        ny = l > 0 ? massstabzaun * dx / l : 0;
    };
    for (std::int32_t k = 2; k <= anzpotknoten; ++k) {
        double nx = 0, ny = 0;
        versatz(k, nx, ny);
        const std::int32_t a1 = potknoten[ix(k - 1)], b1 = potknoten[ix(k)];
        const double v1 = mywerte[ix(k - 1)], v2 = mywerte[ix(k)];
        setzestiftdirekt(stiftfarbe.r, stiftfarbe.g, stiftfarbe.b, static_cast<float>(a.zaunstiftbreite));
        // The area is filled before its outline is drawn, so the edge stays on top. Each segment
        // uses its own normal, so the two panels meeting at a bend have separate edges.
        tschraff q;
        q.add(kx(a1), ky(a1));
        q.add(kx(a1) + nx * v1, ky(a1) + ny * v1);
        q.add(kx(b1) + nx * v2, ky(b1) + ny * v2);
        q.add(kx(b1), ky(b1));
        q.farbfuellen(a.zaunfuellfarbe);
        positn(kx(a1), ky(a1));
        join(kx(a1) + nx * v1, ky(a1) + ny * v1);
        join(kx(b1) + nx * v2, ky(b1) + ny * v2);
        join(kx(b1), ky(b1));
        join(kx(a1), ky(a1));
        setzestift(1);
    }
    if (auswertungsumgebung->isolinienbeschriften()) {
        double nx = 0, ny = 0;
        versatz(2, nx, ny);
        // The text runs along the fence posts of the first segment: for a segment in x direction
        // the angle is 90 degrees. All labels keep this one direction.
        ctrori(std::atan2(ny, nx) * 180.0 / 3.14159265358979323846);
        // 1.5 lines in world units: the line feed measured at the origin.
        positn(p.xm1, p.ym1);
        linefd(1.5);
        double lx = 0, ly = 0;
        aktposition(lx, ly);
        const double abstand = std::hypot(lx - p.xm1, ly - p.ym1);
        double bx = 0, by = 0;
        for (std::int32_t i = 1; i <= anzpotknoten; ++i) {
            // Node i takes the direction of the segment that ends in it. No segment ends in the
            // first node, so it borrows the one that starts there.
            versatz(std::max(i, 2), nx, ny);
            const std::int32_t k = potknoten[ix(i)];
            const double px = kx(k) + nx * mywerte[ix(i)], py = ky(k) + ny * mywerte[ix(i)];
            // The distance is measured from the last label written, not from the last node. With a
            // spacing of 5 and tips at 0, 2, 4 and 6, the labels at 0 and 6 appear; otherwise a
            // row of close nodes would get none after the first.
            if (i == 1 || std::hypot(px - bx, py - by) > abstand) {
                positn(px, py);
                zaunwertbeschriften(3, mywerte[ix(i)]);
                bx = px;
                by = py;
            }
        }
        ctrori(0);
    }
}

// True for the diagram of a single time. The fence is excluded because it is drawn in plan
// coordinates, where the window of the diagram has no meaning.
bool schnittdiagrammgezeigt() {
    return ed().darstellungsmodus == tdarstellung::schnitt && aw().zaundarstellung != 5;
}

// Hands out pointers to the window of the global section object, so that a change made through f
// takes effect there directly. The mapping is set up as in painteinezeit, so positions can be
// converted. If no diagram is shown, f stays untouched.
bool schnittmausradfenster(rfensterbezug& f) {
    if (!schnittdiagrammgezeigt()) {
        return false;
    }
    auto& s = schnittobjekt;
    f = {&s.xm1schn, &s.xm2schn, &s.ym1schn, &s.ym2schn};
    tzielwahl ohneflaeche(nullptr);
    planzeichnungsinit(true);
    const auto& p = plan;
    pspace(p.xp1, p.xp2, p.yp1, p.yp2);
    map(s.xm1schn, s.xm2schn, s.ym1schn, s.ym2schn);
    return true;
}
