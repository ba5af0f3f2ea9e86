/*
 * Keeps the start points and the end squares of the streamlines: sets them with the mouse,
 * deletes, draws, saves and loads them. punktefestlegen chooses the mode and stores it in
 * rpunktmodus and the display mode; punktmausklick then turns mouse events into changes according
 * to that mode. The points and squares are in the global settings, in parallel arrays counted from
 * 1 with a separate count, and entries above the count are leftovers. Mouse changes are announced
 * through geaendert only when a table really changed. A file is checked completely before it
 * replaces the tables.
 */
#include "evaluation/stromlinienpunkte.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/abbildung.h"
#include "base/bufstream.h"
#include "base/dateien.h"
#include "base/dialogs/dateidialoge.h"
#include "base/dialogs/diazuvo.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/schalter.h"
#include "base/textzeilen.h"
#include "base/zahltext.h"
#include "base/zielwahl.h"
#include "evaluation/auswertungsumgebung.h"
#include "evaluation/knotenausgabe.h"
#include "evaluation/stromlinien.h"
#include "graphics/formen.h"
#include "graphics/plot.h"
#include "graphics/text.h"
#include "results/ergebnisdaten.h"
#include "results/plan.h"
#include "results/zeitschritte.h"

namespace {

auto& aw() { return auswertungseinstellungen; }

void fehler(std::string_view text) { (void)ergebnisumgebung->meldung("Fehler", text, " OK |"); }

// Nearest entry to (x, y), the first of equal distances; 0 for an empty table.
std::int32_t naechstereintrag(const std::array<double, maxstromlinienpunkte + 1>& px,
                              const std::array<double, maxstromlinienpunkte + 1>& py, std::int32_t n, double x,
                              double y) {
    // The strict comparison with this start value also passes over an entry whose distance is not
    // a number or is 1e25 and more, so 0 can come back for a filled table too.
    double beste = 1e25;
    std::int32_t i0 = 0;
    for (std::int32_t i = 1; i <= n; ++i) {
        const auto j = static_cast<std::size_t>(i);
        const double r = std::hypot(px[j] - x, py[j] - y);
        if (r < beste) {
            beste = r;
            i0 = i;
        }
    }
    return i0;
}

// The mode dialog: 0 Abbruch, 1 new points, 2 add to the existing ones.
int einstellungsdialog(rpunktmodus& m, bool tabelleleer) {
    tdiazuvo& dia = hauptdialog;
    dia.init(geraetezustand.ansichtfenster, "Einstellungen", 0);
    const int netz = dia.add(8, 0, "&im FE-Netz                  ", tdiazuvo::setze56(m.imnetz == schalterja), 0);
    const int rasten =
        dia.add(8, 26, "&auf Systemknoten einrasten     ", tdiazuvo::setze56(m.einrasten == schalterja), 0);
    const int neu = dia.add(0, 70, "&neue Punkte festlegen      ", dialogart::ok, 0);
    // With an empty table there is nothing to add to, so the button is left out; -1 stands in for
    // its item number and the Abbruch button moves up.
    const int ergaenzen = tabelleleer ? -1 : dia.add(0, 100, "&vorhandene Punkte ergänzen ", dialogart::knopf, 0);
    dia.add(0, tabelleleer ? 100 : 130, "&Abbruch                    ", dialogart::abbruch, 0);
    const int knopf = dia.doit(false);
    // Leaves before the boxes are read, so cancelling keeps the switches in m as they were.
    if (knopf != neu && knopf != ergaenzen) {
        return 0;
    }
    m.imnetz = dia.getbool56(netz);
    m.einrasten = dia.getbool56(rasten);
    return knopf == neu ? 1 : 2;
}

void weltkoordinaten(int px, int py, double& x, double& y) {
    // The plotting layer on the plan, so that the cursor maps as drawn;
    // nothing is drawn meanwhile.
    {
        // The target choice lasts only to the closing brace, while the mapping values set up by
        // planzeichnungsinit are used after it.
        tzielwahl ohneflaeche(nullptr);
        planzeichnungsinit(false);
    }
    const auto& z = geraetezustand;
    x = pixelzuweltx(px, z.rollversatz.x, abbildung.einheitenjepixelzoom);
    y = pixelzuwelty(py, z.rollversatz.y, abbildung.einheitenjepixelzoom);
}

// Called after a change of the tables, not for a click without effect, which would otherwise mark
// the evaluation as changed and repaint for nothing.
void geaendert() {
    ergebnisumgebung->auswertunggeaendert();
    ergebnisumgebung->neuzeichnen();
}

// Counts and values as words separated by blanks, TABs, CR or LF.
class twortleser {
public:
    // Holds only a view: the text has to outlive the reader and the words taken from it.
    explicit twortleser(std::string_view t) : t_(t) {}
    // Skips any run of separators, then takes everything up to the next one. At the end of the
    // text w is empty and the result false, which is how a file that breaks off is noticed.
    bool wort(std::string_view& w) {
        while (p_ < t_.size() && trenner(t_[p_])) {
            ++p_;
        }
        const std::size_t a = p_;
        while (p_ < t_.size() && !trenner(t_[p_])) {
            ++p_;
        }
        w = t_.substr(a, p_ - a);
        return !w.empty();
    }
    bool ganz(std::int32_t& n) {
        std::string_view w;
        return wort(w) && ganzfeld(w, n);
    }
    // Only numbers of a plan: none at infinity, and none so large that
    // their written form would read back as infinity.
    bool real(double& x) {
        std::string_view w;
        // The comparison also fails for a value that is not a number.
        return wort(w) && realfeld(w, x) && std::fabs(x) <= 1e300;
    }

private:
    static bool trenner(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
    std::string_view t_;
    std::size_t p_ = 0;
};

// The first line of a point file; punktdateitext writes it and punktdateilesen insists on it.
constexpr std::string_view punktkennung = "KRUVPKT";
constexpr std::int64_t punktdateimaximum = 1 << 20;   // far more than 200 points and squares take

}  // namespace

// Prepares the mode in which punktmausklick works. With einzelwerte set it needs no dialog and
// only switches to the query of values; otherwise false means that the user cancelled or that the
// initial state could not be read.
bool punktefestlegen(rpunktmodus& m, bool einzelwerte, bool kreispunkte, bool endrechtecke) {
    auto& d = ergebnisdaten;
    if (!einzelwerte) {
        auto& a = aw();
        const bool leer = endrechtecke ? a.endquadratanzahl == 0 : a.startpunktanzahl == 0;
        const int wahl = einstellungsdialog(m, leer);
        if (wahl == 0) {
            return false;
        }
        // Points are set on the initial state.
        if (d.systemart >= 4 && d.systemart <= 7 && !anfangszustandlesen()) {
            return false;
        }
        // Comes after both ways out, so a cancelled dialog or a failed read keeps the points. Only
        // the count is cleared; the old half sizes stay in their entries and are proposed again by
        // endrechteckfestlegen.
        if (wahl == 1) {
            (endrechtecke ? a.endquadratanzahl : a.startpunktanzahl) = 0;
        }
    } else {
        auswertungsumgebung->zeichnungswerkzeugeverbergen();
    }
    m.einzelwerte = einzelwerte;
    m.kreispunkte = kreispunkte;
    m.endrechtecke = endrechtecke;
    d.darstellungsmodus = einzelwerte              ? tdarstellung::einzelwertabfrage
                          : m.imnetz == schalterja ? tdarstellung::startpunktefrei
                                                   : tdarstellung::startpunkteknoten;
    // No position has been shown yet, so the first mouse event writes the coordinates into the
    // status line.
    m.letztex = m.letztey = -1;
    return true;
}

// Handles one mouse event: bit 1 of tasten sets or queries, bit 2 deletes, and bit 1 goes first
// when both are set. Without a button only the coordinates are shown. The result tells whether one
// of the three modes was active, not whether anything changed.
bool punktmausklick(rpunktmodus& m, int tasten, int px, int py) {
    const auto modus = ergebnisdaten.darstellungsmodus;
    if (modus != tdarstellung::startpunktefrei && modus != tdarstellung::startpunkteknoten &&
        modus != tdarstellung::einzelwertabfrage) {
        return false;
    }
    double x = 0, y = 0;
    weltkoordinaten(px, py, x, y);
    if (px != m.letztex || py != m.letztey) {
        ergebnisumgebung->statustext(2, " x = " + zahltext(x, 10, 2) + "  y = " + zahltext(y, 10, 2));
        m.letztex = px;
        m.letztey = py;
    }
    const bool einzeln = modus == tdarstellung::einzelwertabfrage;
    if ((tasten & 1) != 0) {
        if (einzeln) {
            einzelwertezeigen(x, y);
            return true;
        }
        // Snapping comes before the branches, so circle centres and squares also land on nodes.
        // Deleting does not snap, as it looks for the nearest entry anyway.
        if (m.einrasten == schalterja) {
            knoteneinrasten(x, y);
        }
        auto& a = aw();
        const std::int32_t vorher = a.startpunktanzahl;
        if (m.kreispunkte) {
            if (kreispunktefestlegen(x, y)) {
                geaendert();
            }
        } else if (m.endrechtecke) {
            if (endrechteckfestlegen(x, y)) {
                geaendert();
            }
        } else {
            startpunkthinzufuegen(x, y);
            // startpunkthinzufuegen has no result; an unchanged count means a duplicate or a full
            // table, and neither needs a repaint.
            if (a.startpunktanzahl != vorher) {
                geaendert();
            }
        }
    } else if ((tasten & 2) != 0 && !einzeln) {
        auto& a = aw();
        // Circle mode has no deletion of its own: its points are ordinary start points and go one
        // by one.
        const std::int32_t vorher = m.endrechtecke ? a.endquadratanzahl : a.startpunktanzahl;
        if (m.endrechtecke) {
            endrechteckloeschen(x, y);
        } else {
            startpunktloeschen(x, y);
        }
        if ((m.endrechtecke ? a.endquadratanzahl : a.startpunktanzahl) != vorher) {
            geaendert();
        }
    }
    return true;
}

// Appends a point, so its number in the drawing is the new count. With a full table the message
// appears and nothing is stored.
void startpunkthinzufuegen(double x, double y) {
    auto& a = aw();
    if (a.startpunktanzahl + 1 > maxstromlinienpunkte) {
        fehler("Zu viele Punkte !|");
        return;
    }
    for (std::int32_t i = 1; i <= a.startpunktanzahl; ++i) {
        const auto j = static_cast<std::size_t>(i);
        // Exact equality is enough here: two clicks that snap to the same node give identical
        // coordinates.
        if (a.startx[j] == x && a.starty[j] == y) {
            return;
        }
    }
    ++a.startpunktanzahl;
    a.startx[static_cast<std::size_t>(a.startpunktanzahl)] = x;
    a.starty[static_cast<std::size_t>(a.startpunktanzahl)] = y;
}

// Adds all points of the circle or none, since the room in the table is tested before the first
// one is stored.
bool kreispunktehinzufuegen(double x, double y, double radius, std::int32_t anzahl) {
    auto& a = aw();
    // The sum is formed in 64 bits because a very large number typed into the dialog would
    // overflow 32 bits and could pass the test.
    if (static_cast<std::int64_t>(a.startpunktanzahl) + anzahl > maxstromlinienpunkte) {
        fehler("Zu viele Punkte !|");
        return false;
    }
    // Written as a negation so that a radius that is not a number is refused as well. A negative
    // count gets past the test above and is caught here.
    if (anzahl < 2 || !(radius >= 0)) {
        return false;
    }
    constexpr double zweipi = 6.283185307179586;
    for (std::int32_t i = 1; i <= anzahl; ++i) {
        // i runs from 1, so with anzahl = 4 the angles are 90, 180, 270 and 360 degrees and the
        // last point lies at x + radius.
        const double w = zweipi * i / anzahl;
        ++a.startpunktanzahl;
        a.startx[static_cast<std::size_t>(a.startpunktanzahl)] = x + radius * std::cos(w);
        a.starty[static_cast<std::size_t>(a.startpunktanzahl)] = y + radius * std::sin(w);
    }
    return true;
}

bool kreispunktefestlegen(double x, double y) {
    auto& a = aw();
    tdiazuvo& dia = hauptdialog;
    dia.init(geraetezustand.ansichtfenster, "Kreispunkte", 0);
    dia.add(0, 0, "Anfangspunkte als Kreis um angeklickten Punkt", dialogart::text, 0);
    const int radius = dia.feldzeile(0, 200, 30, "Kreisradius:", zahltext(a.kreisradius, 10, 4), dialogart::zahlfeld);
    const int anzahl =
        dia.feldzeile(0, 200, 56, "Anzahl Kreispunkte:", ganzzahltext(a.kreispunkte, 2), dialogart::ganzzahlfeld);
    const int ok = dia.okabbruchzeile(100, 0, "&OK       ", 130, "&Abbruch  ");
    if (dia.doit(false) != ok) {
        return false;
    }
    // Both values go straight into the settings, so the dialog proposes them next time even if the
    // points are then refused.
    dia.getdoub(radius, a.kreisradius);
    dia.getint(anzahl, a.kreispunkte);
    return kreispunktehinzufuegen(x, y, a.kreisradius, a.kreispunkte);
}

// Stores a square around (x, y); the value entered is half its side, as endrechteckezeichnen
// shows. Nothing is written before OK, so cancelling leaves the table as it was.
bool endrechteckfestlegen(double x, double y) {
    auto& a = aw();
    const auto& d = ergebnisdaten;
    if (a.endquadratanzahl + 1 > maxstromlinienpunkte) {
        fehler("Zu viele Endpunkte !|");
        return false;
    }
    const auto n = static_cast<std::size_t>(a.endquadratanzahl + 1);
    tdiazuvo& dia = hauptdialog;
    dia.init(geraetezustand.ansichtfenster, "Rechteck", 0);
    dia.add(0, 0, "Rechteck um angeklickten Punkt festlegen.", dialogart::text, 0);
    dia.add(0, 20, "Stromlinie endet in diesem Rechteck.", dialogart::text, 0);
    // The entry behind the last square proposes the size: it still holds what an earlier square
    // left there.
    const int feld = dia.feldzeile(0, 200, 50, "Rechteckgröße:", zahltext(a.endhalb[n], 10, 4), dialogart::zahlfeld);
    const int ok = dia.okabbruchzeile(90, 0, "&OK       ", 130, "&Abbruch  ");
    if (dia.doit(false) != ok) {
        return false;
    }
    double s = a.endhalb[n];
    dia.getdoub(feld, s);
    // Half the extent of the nodes is the limit in both directions. With nodes from 0 to 100 in x
    // and 0 to 40 in y an entry of 25 exceeds 20 and becomes 1.0; the square is still stored after
    // the message.
    if (s > (d.knotenxmax - d.knotenxmin) / 2 || s > (d.knotenymax - d.knotenymin) / 2) {
        fehler("Rechteck zu groß (auf 1.0 gesetzt) !|");
        s = 1.0;
    }
    a.endquadratanzahl = static_cast<std::int32_t>(n);
    a.endhalb[n] = s;
    a.endx[n] = x;
    a.endy[n] = y;
    return true;
}

// Deletes the nearest point however far the click is from it, and hands its coordinates back in x
// and y. An empty table changes nothing.
void startpunktloeschen(double& x, double& y) {
    auto& a = aw();
    const std::int32_t k = naechstereintrag(a.startx, a.starty, a.startpunktanzahl, x, y);
    if (k == 0) {
        return;
    }
    x = a.startx[static_cast<std::size_t>(k)];
    y = a.starty[static_cast<std::size_t>(k)];
    // The later points move up one place and keep their order, so their drawn numbers drop by one:
    // after deleting point 2 of 4, points 3 and 4 become 2 and 3. The loop ends before the last
    // entry because it reads i + 1.
    for (auto i = static_cast<std::size_t>(k); i < static_cast<std::size_t>(a.startpunktanzahl); ++i) {
        a.startx[i] = a.startx[i + 1];
        a.starty[i] = a.starty[i + 1];
    }
    --a.startpunktanzahl;
}

void endrechteckloeschen(double& x, double& y) {
    auto& a = aw();
    const std::int32_t k = naechstereintrag(a.endx, a.endy, a.endquadratanzahl, x, y);
    if (k == 0) {
        return;
    }
    x = a.endx[static_cast<std::size_t>(k)];
    y = a.endy[static_cast<std::size_t>(k)];
    // Centre and half size have to move together. The entry that drops out at the end keeps its
    // half size, which endrechteckfestlegen proposes for the next square.
    for (auto i = static_cast<std::size_t>(k); i < static_cast<std::size_t>(a.endquadratanzahl); ++i) {
        a.endx[i] = a.endx[i + 1];
        a.endy[i] = a.endy[i + 1];
        a.endhalb[i] = a.endhalb[i + 1];
    }
    --a.endquadratanzahl;
}

void knoteneinrasten(double& x, double& y) {
    const auto& d = ergebnisdaten;
    double beste = 1e25;
    std::int32_t k0 = 0;
    for (std::int32_t k = 1; k <= d.kkn; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // The distance is the sum of both offsets, not the straight line: a node 3 off in x and 3
        // in y counts 6 and loses to one 5 off in x alone. Of equal distances the lowest node
        // number wins, and without nodes x and y stay as they are.
        const double s = std::fabs(x - d.knotenx[i]) + std::fabs(y - d.knoteny[i]);
        if (s < beste) {
            beste = s;
            k0 = k;
        }
    }
    if (k0 != 0) {
        x = d.knotenx[static_cast<std::size_t>(k0)];
        y = d.knoteny[static_cast<std::size_t>(k0)];
    }
}

void startpunktezeichnen(double hx, double hy) {
    const auto& a = aw();
    ctrmag(plan.schriftgroesserest);
    for (std::int32_t i = 1; i <= a.startpunktanzahl; ++i) {
        const auto j = static_cast<std::size_t>(i);
        const double x = a.startx[j], y = a.starty[j];
        // The number is the place in the table and is set off from the point by the size of the
        // cross.
        ganzzahlzentriertxy(i, x + hx, y + hy);
        schraegkreuz(x, y, hx, hy);
    }
}

void endrechteckezeichnen() {
    const auto& a = aw();
    for (std::int32_t i = 1; i <= a.endquadratanzahl; ++i) {
        const auto j = static_cast<std::size_t>(i);
        const double cx = a.endx[j], cy = a.endy[j], s = a.endhalb[j];
        // Starts and ends in the same corner to close the outline. A centre of (10, 20) with half
        // size 2 gives x from 8 to 12 and y from 18 to 22.
        positn(cx - s, cy - s);
        join(cx - s, cy + s);
        join(cx + s, cy + s);
        join(cx + s, cy - s);
        join(cx - s, cy - s);
    }
}

// Writes the first line, the number of points with x and y of each, then the number of squares
// with x, y and half size of each. punktdateilesen reads the values in this order without any
// labels, so both have to be changed together.
std::string punktdateitext(const rauswertungseinstellungen& a) {
    std::string t = std::string(punktkennung) + "\r\n";
    const auto reell = [&t](double x) { t += zahltext(x, 0, 0) + "\r"; };
    t += ganzzahltext(a.startpunktanzahl, 1) + "\r";
    for (std::int32_t i = 1; i <= a.startpunktanzahl; ++i) {
        reell(a.startx[static_cast<std::size_t>(i)]);
        reell(a.starty[static_cast<std::size_t>(i)]);
    }
    t += ganzzahltext(a.endquadratanzahl, 1) + "\r";
    for (std::int32_t i = 1; i <= a.endquadratanzahl; ++i) {
        const auto j = static_cast<std::size_t>(i);
        reell(a.endx[j]);
        reell(a.endy[j]);
        reell(a.endhalb[j]);
    }
    return t;
}

bool punktdateilesen(std::string_view text, rauswertungseinstellungen& a) {
    // The first line whole, ended by CR LF, LF or a lone CR.
    const std::size_t ende = text.find_first_of("\r\n");
    // The whole line has to match, so even a blank after the word refuses the file. Without any
    // line end the reader below gets an empty text and the missing count refuses it.
    if (text.substr(0, ende) != punktkennung) {
        return false;
    }
    twortleser w(ende == std::string_view::npos ? std::string_view{} : text.substr(ende));
    // Both tables are checked whole before either is taken.
    std::int32_t n = 0, m = 0;
    std::array<double, maxstromlinienpunkte + 1> px{}, py{}, qx{}, qy{}, qs{};
    // The range has to be tested before the loop, because the count from the file decides how far
    // the arrays are filled.
    if (!w.ganz(n) || n < 0 || n > maxstromlinienpunkte) {
        return false;
    }
    for (std::size_t i = 1; i <= static_cast<std::size_t>(n); ++i) {
        if (!w.real(px[i]) || !w.real(py[i])) {
            return false;
        }
    }
    if (!w.ganz(m) || m < 0 || m > maxstromlinienpunkte) {
        return false;
    }
    for (std::size_t i = 1; i <= static_cast<std::size_t>(m); ++i) {
        if (!w.real(qx[i]) || !w.real(qy[i]) || !w.real(qs[i])) {
            return false;
        }
    }
    // From here on nothing can fail, so a refused file leaves the existing points and squares
    // untouched. Text after the last square is not looked at.
    a.startpunktanzahl = n;
    a.endquadratanzahl = m;
    for (std::size_t i = 1; i <= static_cast<std::size_t>(n); ++i) {
        a.startx[i] = px[i];
        a.starty[i] = py[i];
    }
    for (std::size_t i = 1; i <= static_cast<std::size_t>(m); ++i) {
        a.endx[i] = qx[i];
        a.endy[i] = qy[i];
        a.endhalb[i] = qs[i];
    }
    return true;
}

void stromlinienpunktespeichern(rpunktmodus& m) {
    if (!speicherdialog(m.punktdateimaske, m.punktdateiname)) {
        return;
    }
    const std::string text = punktdateitext(aw());
    tneuedatei f(m.punktdateiname);
    if (!f.anlegen()) {
        fehler("Datei " + alsname(m.punktdateiname) + "|kann nicht geöffnet werden !|" + schreibfehlerzeile(m.punktdateiname));
        return;
    }
    // The steps stop at the first failure, so ersetzen is reached only when the whole text was
    // written and the file finished.
    if (!f.schreiben(text.data(), text.size()) || !f.abschliessen() || !f.ersetzen()) {
        fehler("Datei " + alsname(m.punktdateiname) + "|konnte nicht vollständig geschrieben werden !|" +
               schreibfehlerzeile(m.punktdateiname));
    }
}

void stromlinienpunkteladen(rpunktmodus& m) {
    if (!oeffnendialog(m.punktdateimaske, m.punktdateiname)) {
        return;
    }
    tbufstream s;
    if (!dateioeffnen(s, m.punktdateiname)) {
        fehler("Datei " + alsname(m.punktdateiname) + "|kann nicht geöffnet werden !|");
        return;
    }
    const std::int64_t groesse = s.groesse();
    std::string text;
    if (groesse > 0) {
        // The limit is applied before memory is taken for the text, and it also keeps the length
        // within the 32 bits that read accepts.
        text.resize(static_cast<std::size_t>(std::min(groesse, punktdateimaximum)));
        // Cuts the text to what was really read, with a negative result counted as nothing. An
        // empty or shortened text is then judged by punktdateilesen like any other.
        text.resize(static_cast<std::size_t>(std::max(0, s.read(text.data(), static_cast<std::int32_t>(text.size())))));
    }
    s.schliessen();
    if (!punktdateilesen(text, aw())) {
        fehler("Datei ungeeignet !|");
        return;
    }
    ergebnisumgebung->neuzeichnen();
}
