/*
 * Runs modal dialogs on the shared hauptdialog. Each function describes its items, keeps the item
 * numbers that add or tradd return, runs doit and compares its result with those numbers to learn
 * which button closed the dialog. Apart from geaendert and the widening of an empty y range, the
 * caller's variables are written only after that comparison. Sheet sizes and sheet margins pass
 * through lesen with its range check, while plot margins are only kept from going below zero.
 */
#include "base/dialogs/blattdialoge.h"

#include <cmath>
#include <string>

#include "base/dialogs/diazuvo.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/schalter.h"
#include "base/umgebung.h"
#include "base/zahltext.h"

namespace {

void fehler(std::string_view text) {
    basisumgebung->uebersetztemeldungsbox("Fehler", text, " OK |", 1);
}

std::string wert(double x) {
    return zahltext(x, 6, 2);
}

// Reads a field; a value outside min..max is reported and the old one kept.
bool lesen(const tdiazuvo& d, int nr, double& ziel, double min, double max, std::string_view meldung) {
    double x = ziel;
    d.getdoub(nr, x);
    // Both limits are themselves accepted. A NaN fails both comparisons and so falls through to
    // the refusal.
    if (x >= min && x <= max) {
        ziel = x;
        return true;
    }
    fehler(meldung);
    return false;
}

}  // namespace

bool blattformatdialog(double& hoehe, double& breite, rraender& blattraender, rraender& plotraender,
                       double& blattfaktor, bool& geaendert, double bezugshoehe) {
    // Cleared before the dialog opens, so that a cancel returns with it false.
    geaendert = false;
    tdiazuvo& d = hauptdialog;
    d.init(geraetezustand.ansichtfenster, "Blattformat", 0);
    d.add(0, -15, "Blattformat ändern", dialogart::text, 0);
    const int fhoehe = d.feldzeile(0, 110, 32, "Höhe =", wert(hoehe), dialogart::zahlfeld);
    const int fbreite = d.feldzeile(220, 320, 32, "Breite =", wert(breite), dialogart::zahlfeld);
    d.addumrahmung({.links = 0, .oben = 32, .zeichen = 50, .unten = 32}, "Blatt allgemein", 0);

    const char* namen[] = {"links =", "rechts =", "oben =", "unten ="};
    // Places four margins in two rows of two: i / 2 picks the row, i % 2 the column. For y = 100,
    // i = 3 gives row 125 and column 210, with the field at 320. The names must stand in the order
    // of rraender, because one index picks label, value and field.
    const auto raender = [&](int y, const rraender& r) {
        std::array<int, 4> felder{};
        for (int i = 0; i < 4; ++i) {
            const int zeile = y + (i / 2) * 25;
            const int spalte = i % 2 == 0 ? 0 : 210;
            d.add(spalte, zeile, namen[i], dialogart::text, 0);
            felder[static_cast<std::size_t>(i)] =
                d.add(spalte + 110, zeile, wert(r[static_cast<std::size_t>(i)]), dialogart::zahlfeld, 0);
        }
        return felder;
    };
    const auto fblatt = raender(100, blattraender);
    d.addumrahmung({.links = 0, .oben = 100, .zeichen = 50, .unten = 125}, "Blattränder in mm", 0);
    const auto fplot = raender(200, plotraender);
    d.addumrahmung({.links = 0, .oben = 200, .zeichen = 50, .unten = 225}, "Plotränder in mm", 0);
    d.add(150, 280, "&Abbruch  ", dialogart::abbruch, 0);
    const int ok = d.add(0, 280, "&OK       ", dialogart::ok, 0);
    if (d.doit(false) != ok) {
        return false;
    }

    // Copied before the fields are read, because lesen overwrites the originals that the last
    // comparison needs.
    const double althoehe = hoehe, altbreite = breite;
    const rraender altraender = blattraender;
    // The factor follows only from an accepted height and a positive reference height, which also
    // rules out a division by zero. A height of 210 against a reference of 420 gives 0.5; after a
    // refused height blattfaktor keeps its value.
    if (lesen(d, fhoehe, hoehe, 105, 1300,
              "Blatthöhe zu klein oder zu groß !|(min = 105)  bzw. (max = 1300 mm)|Alte Blatthöhe wird beibehalten.|") &&
        bezugshoehe > 0) {
        blattfaktor = hoehe / bezugshoehe;
    }
    (void)lesen(d, fbreite, breite, 105, 1300,
                "Blattbreite zu klein oder zu groß !|(min = 105)  bzw. (max = 1300 mm)|Alte Blattbreite  wird beibehalten.|");
    const char* meldungen[] = {
        "Blattrand links zu klein oder zu groß !|(min = 0) bzw. (max = 50 mm)|Alter Wert wird beibehalten.|",
        "Blattrand rechts zu klein oder zu groß !|(min = 0) bzw. (max = 50 mm)|Alter Wert wird beibehalten.|",
        "Blattrand oben zu klein oder zu groß !|(min = 0) bzw. (max = 50 mm)|Alter Wert wird beibehalten.|",
        "Blattrand unten zu klein oder zu groß !|(min = 0) bzw. (max = 50 mm)|Alter Wert wird beibehalten.|",
    };
    for (std::size_t i = 0; i < 4; ++i) {
        (void)lesen(d, fblatt[i], blattraender[i], 0, 50, meldungen[i]);
    }
    // Plot margins have no upper limit and no message. The negated test turns a NaN into 0 as well
    // as a negative value. They are not part of geaendert.
    for (std::size_t i = 0; i < 4; ++i) {
        d.getdoub(fplot[i], plotraender[i]);
        if (!(plotraender[i] >= 0)) {
            plotraender[i] = 0;
        }
    }
    geaendert = hoehe != althoehe || breite != altbreite || blattraender != altraender;
    return true;
}

void massstabsdialog(double& xmin, double& xmax, double& ymin, double& ymax, double x1, double y1, double x2,
                     double y2) {
    // Gives an empty y range a length, since ylaenge is a divisor below. The widened ymax stays
    // with the caller even if no dialog appears.
    if (ymin == ymax) {
        ymax += 0.01;
    }
    const double xlaenge = xmax - xmin, ylaenge = ymax - ymin;
    // The scales agree when the ratio of the ranges equals that of the area's sides. With x
    // 0..200, y 0..100 and a square area, l = 2 and m = 1, so the dialog shows a ratio of 2.
    const double l = std::abs(xlaenge / ylaenge);
    const double m = std::abs((x2 - x1) / (y2 - y1));
    // A drawing area without width or height has no scale to compare.
    if (!std::isfinite(l) || !std::isfinite(m) || m == 0) {
        return;
    }
    if (l >= 0.99 * m && l <= 1.01 * m) {
        return;
    }
    tdiazuvo& d = hauptdialog;
    d.init(geraetezustand.ansichtfenster, "Maßstäbe", 0);
    d.add(20, 30, "Maßstäbe in x- und y-Richtung sind nicht gleich !", dialogart::text, 0);
    d.add(20, 50, "Maßstabsverhältnis = " + zahltext(l / m, 10, 4), dialogart::text, 0);
    d.add(20, 70, " Wie soll verfahren werden ? ", dialogart::text, 0);
    // Both adjusting buttons have the kind abbruch, so only their item numbers tell them apart.
    // Any other result leaves the ranges alone.
    const int xanpassen = d.add(20, 100, "&y-Achse fest, x-Achse anpassen", dialogart::abbruch, 0);
    const int yanpassen = d.add(20, 130, "&x-Achse fest, y-Achse anpassen", dialogart::abbruch, 0);
    d.add(20, 160, "&so lassen                     ", dialogart::ok, 0);
    const int n = d.doit(false);
    // The range keeps its direction about its centre.
    if (n == xanpassen) {
        // With x 0..200, y 0..100 and m = 1 the middle is 100 and halb is 50, so x becomes
        // 50..150.
        const double mitte = (xmin + xmax) / 2, halb = std::copysign(std::abs(ylaenge) * m / 2, xlaenge);
        xmin = mitte - halb;
        xmax = mitte + halb;
    } else if (n == yanpassen) {
        // Here m divides, as y is the side being fitted. The same example gives a middle of 50 and
        // halb = 100, so y becomes -50..150.
        const double mitte = (ymin + ymax) / 2, halb = std::copysign(std::abs(xlaenge) / m / 2, ylaenge);
        ymin = mitte - halb;
        ymax = mitte + halb;
    }
}

bool blattraenderdialog(int& blattraender, int& schneidkanten) {
    tdiazuvo& d = hauptdialog;
    d.trinit(geraetezustand.ansichtfenster, "Blattränder und Schneidkanten");
    // The switches are integers, not truth values: anything but schalterja counts as no here, and
    // getbool56 supplies the integer to store after OK.
    const int rand = d.tradd(0, 0, "mit &Blatträndern", tdiazuvo::setze56(blattraender == schalterja));
    const int kanten = d.tradd(0, 28, "mit &Schneidkanten", tdiazuvo::setze56(schneidkanten == schalterja));
    d.tradd(150, 64, "&Abbruch  ", dialogart::abbruch);
    const int ok = d.tradd(0, 64, "&OK       ", dialogart::ok);
    if (d.doit(false) != ok) {
        return false;
    }
    blattraender = d.getbool56(rand);
    schneidkanten = d.getbool56(kanten);
    return true;
}
