/*
 * Lets the user set a picture's world window as a lower left corner and two scales, and keeps
 * these four numbers in small text files. The method edit turns the window into corner and scales,
 * shows them in a dialog that is rebuilt after each load, save or exchange, and on OK turns them
 * back into a window. The object remembers the file path and one earlier set of values in xywerte
 * between calls. The caller's window is written only on OK.
 */
#include "shell/bildkoordinaten.h"

#include <array>
#include <cmath>
#include <vector>

#include "base/dateien.h"
#include "base/dialogs/dateidialoge.h"
#include "base/dialogs/diazuvo.h"
#include "base/geraet.h"
#include "base/textzeilen.h"
#include "base/zahltext.h"
#include "base/zuletzt.h"
#include "platform/plattform.h"
#include "shell/projektdatei.h"

namespace {

constexpr std::string_view kennungstext = "QOR-Koordinaten";
// Two short lines: a larger file is no coordinates file.
constexpr std::int64_t maxkoordinatengroesse = 1 << 16;

void ungeeignet() { programmmeldunguebersetzt("Fehler", "Datei ungeeignet !|", "OK      |", 1); }

std::string feldtext(double w) { return zahltext(w, 10, 4); }

}  // namespace

// Writes the identifier line and then x, y and the two scales on one line, separated by blanks;
// koordinatentextlesen relies on this order and on there being exactly four words.
std::string koordinatentext(double x, double y, double msx, double msy) {
    tzeilenschreiber f;
    f.zeile(kennungstext);
    f.zeile(standardrealtext(x) + " " + standardrealtext(y) + " " + standardrealtext(msx) + " " +
            standardrealtext(msy));
    return f.nehmen();
}

// The numbers are gathered in a local array and handed out at the end, so the caller's variables
// stay untouched when any check fails. The first line must equal the identifier exactly; lines
// after the second are not looked at.
bool koordinatentextlesen(std::string_view text, double& x, double& y, double& msx, double& msy) {
    tzeilenleser f(text);
    std::string_view z;
    if (!f.zeile(z) || z != kennungstext || !f.zeile(z)) {
        return false;
    }
    const auto teile = woerter(z);
    std::array<double, 4> w{};
    if (teile.size() != w.size()) {
        return false;
    }
    for (std::size_t i = 0; i < w.size(); ++i) {
        // A corner or scale that is no finite number would break every picture.
        if (!realfeld(teile[i], w[i]) || !std::isfinite(w[i])) {
            return false;
        }
    }
    x = w[0], y = w[1], msx = w[2], msy = w[3];
    return true;
}

tbildkord::tbildkord(std::string_view titel, bool mitqorerweiterung, std::string_view erweiterung) {
    std::string ordner = plattform.dateisystem->aktuellerordner();
    // A root folder such as "C:\" ends in a separator and others do not; removing it first means
    // that exactly one backslash stands before the file name.
    if (!ordner.empty() && (ordner.back() == '\\' || ordner.back() == '/')) {
        ordner.pop_back();
    }
    ordner += '\\';
    // A given extension takes precedence over the flag, which only chooses between the two default
    // ones.
    const std::string endung = !erweiterung.empty() ? std::string(erweiterung)
                               : mitqorerweiterung  ? std::string("qor_bxy")
                                                    : std::string("bxy");
    // The mask for the file dialogs and the suggested name share folder and extension: for
    // "C:\daten", the title "Plan" and no other settings they are "C:\daten\*.bxy" and
    // "C:\daten\Plan.bxy".
    datpfad = ordner + "*." + endung;
    datname = ordner + std::string(titel) + "." + endung;
}

// Compares the formatted texts rather than the doubles, so differences the formatting drops do not
// count as a change. Without stored values the answer is false, which is why edit tests vorhanden
// itself before offering the button.
bool tbildkord::altewertegleich(double x, double y, double msx, double msy) const {
    const auto& o = xywerte;
    auto gleich = [](double a, double b) { return zahltext(a, 1, 4) == zahltext(b, 1, 4); };
    return o.vorhanden && gleich(x, o.x1) && gleich(y, o.y1) && gleich(msx, o.msx) && gleich(msy, o.msy);
}

bool tbildkord::edit(double& xm1, double& ym1, double& xm2, double& ym2, double xp1, double yp1, double xp2,
                     double yp2, double blatthoehe, tschriftgroessenanpassung* drwlet, double abshoehe,
                     bool mybaugrube_rechts, std::string_view mybeztiefe) {
    // Hands over the window size before the change; the counterpart on OK passes the new size.
    // drwlet may be null, and then both steps are skipped.
    if (drwlet) {
        drwlet->getschriftgroessenanpassen(xm2 - xm1, ym2 - ym1);
    }
    // Scale is world length in millimetres over paper length, with the picture's extents given as
    // fractions of the sheet height in both directions. A window 100 m wide, xp from 0 to 1 and a
    // sheet height of 200 give 100 * 1000 / 200 = 500, thus 1:500. The extents and the sheet
    // height must not be zero. abshoehe shifts y for display and is taken off again on OK.
    std::array<double, 4> w{xm1, ym1 + abshoehe, (xm2 - xm1) * 1000 / ((xp2 - xp1) * blatthoehe),
                            (ym2 - ym1) * 1000 / ((yp2 - yp1) * blatthoehe)};
    auto alte = [this]() -> std::array<double, 4> { return {xywerte.x1, xywerte.y1, xywerte.msx, xywerte.msy}; };
    auto altesetzen = [this](const std::array<double, 4>& v) {
        xywerte = {true, v[0], v[1], v[2], v[3]};
    };
    tdiazuvo& dia = hauptdialog;
    for (;;) {
        // The dialog is set up anew on each pass, so values that were loaded or exchanged appear
        // in the fields.
        dia.init(geraetezustand.ansichtfenster, "Bildkoordinaten", 0);
        const std::string beschriftung[] = {mybaugrube_rechts ? "x (rechts) [m]:" : "x (links) [m]:",
                                            "y (unten) [" + std::string(mybeztiefe) + "]:", "Maßstab x-Richtung 1 :",
                                            "Maßstab y-Richtung 1 :"};
        std::array<int, 4> feld{};
        for (int i = 0; i < 4; ++i) {
            dia.add(0, 28 * i, beschriftung[i], dialogart::text, 0);
            feld[static_cast<std::size_t>(i)] =
                dia.add(200, 28 * i, feldtext(w[static_cast<std::size_t>(i)]), dialogart::zahlfeld, 0);
        }
        constexpr int knoepfe = 28 * 3 + 36;
        const int speichern = dia.add(0, knoepfe, "&speichern ", dialogart::knopf, 0);
        const int laden = dia.add(150, knoepfe, "&laden     ", dialogart::knopf, 0);
        const int ok = dia.add(0, knoepfe + 28, "&OK        ", dialogart::ok, 0);
        const int abbruch = dia.add(150, knoepfe + 28, "&Abbruch   ", dialogart::abbruch, 0);
        // Stays -1 when the button is not offered; results of zero or less have already left the
        // loop, so the comparison further down cannot match by accident.
        int altewerte = -1;
        if (xywerte.vorhanden && !altewertegleich(w[0], w[1], w[2], w[3])) {
            altewerte = dia.add(300, knoepfe + 28, "A&lte Werte", dialogart::knopf, 0);
        }
        const int knopf = dia.doit(false);
        // The window is left as it was, but an exchange or load made before cancelling has already
        // changed xywerte, and that remains.
        if (knopf <= 0 || knopf == abbruch) {
            return false;
        }
        if (knopf == laden) {
            // Works on copies, so cancelling the file dialog keeps the remembered path and name.
            std::string maske = datpfad, name = datname;
            if (!oeffnendialog(maske, name)) {
                continue;
            }
            datpfad = maske;
            datname = name;
            std::string text;
            std::array<double, 4> neu{};
            if (!dateitext(name, text, maxkoordinatengroesse) ||
                !koordinatentextlesen(text, neu[0], neu[1], neu[2], neu[3])) {
                ungeeignet();
                continue;
            }
            // The values being replaced become the old ones, so a load can be taken back with the
            // button for old values. This comes after the file has been accepted; a refused file
            // changes neither set.
            altesetzen(w);
            w = neu;
            continue;
        }
        if (knopf == speichern) {
            std::string maske = datpfad, name = datname;
            if (!speicherdialog(maske, name)) {
                continue;
            }
            datpfad = maske;
            datname = name;
            if (!textersetzen(name, koordinatentext(w[0], w[1], w[2], w[3]))) {
                speicherfehlermeldung(name);
            }
            continue;
        }
        if (knopf == altewerte) {
            // The old values must be copied before altesetzen overwrites them. The two sets change
            // places, so pressing the button a second time brings back the first.
            const auto vorher = alte();
            altesetzen(w);
            w = vorher;
            continue;
        }
        if (knopf != ok) {
            return false;
        }
        // Stores the values the dialog was showing, before the fields are read, so that the next
        // call can offer them as the old ones.
        altesetzen(w);
        std::array<double, 4> v = w;
        for (std::size_t i = 0; i < v.size(); ++i) {
            dia.getdoub(feld[i], v[i]);
        }
        for (std::size_t i : {std::size_t{2}, std::size_t{3}}) {
            // Written as a negated comparison so that NaN is caught too; zero, negative and tiny
            // scales also become 0.5. The window computed below thus keeps a width and height
            // above zero as long as the picture's extents and the sheet height are positive.
            if (!(v[i] > 0.5)) {
                v[i] = 0.5;
            }
        }
        // Reverses the conversion at the start; the corner has to be set first because the far
        // edges are measured from it. With xm1 = 0, a scale of 500, a picture extent of 1 and a
        // sheet height of 200, xm2 becomes 200 * 500 / 1000 = 100.
        xm1 = v[0];
        ym1 = v[1] - abshoehe;
        xm2 = xm1 + (xp2 - xp1) * blatthoehe * v[2] / 1000;
        ym2 = ym1 + (yp2 - yp1) * blatthoehe * v[3] / 1000;
        if (drwlet) {
            drwlet->schriftgroessenanpassen(xm2 - xm1, ym2 - ym1, false);
        }
        return true;
    }
}
