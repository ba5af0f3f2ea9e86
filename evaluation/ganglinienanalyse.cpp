/*
 * Evaluates hydrographs already read into ganglinienobjekt: linear correlation and greatest
 * differences of two points, the positive and negative time integral of a series, and a dated text
 * table. ganglinienanalyse picks the routine for an action. The calculating functions work only on
 * the series passed to them, while the dialog routines choose the partner point, call them and
 * show or save the result. Series are 1-based, with element 0 unused, and each calculation first
 * cuts its column count to what the arrays hold. The partner choice and the start date live in
 * global state and carry over to the next call.
 */
#include "evaluation/ganglinienanalyse.h"

#include <algorithm>
#include <cmath>

#include "base/dateien.h"
#include "base/dialogs/dateidialoge.h"
#include "base/dialogs/diazuvo.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/klemmbrett.h"
#include "base/zahltext.h"
#include "evaluation/ganglinien.h"
#include "evaluation/knotenausgabe.h"
#include "results/einheitentexte.h"
#include "results/ergebnisdaten.h"

// Point 1 is a valid starting value even if it is the point being examined, because partnerwaehlen
// moves the suggestion off that point before showing it.
void korrelationspartnerzuruecksetzen() { ganglinienobjekt.korrelationspartner = 1; }

namespace {

// Converts the signed 1-based numbers for indexing. A negative number would become a huge index,
// so the range has to be settled beforehand by spalten or punktgueltig.
std::size_t ix(std::int32_t i) {
    return static_cast<std::size_t>(i);
}

// The columns present in both series (and the times).
std::int32_t spalten(std::int32_t n, const std::vector<double>& a, const std::vector<double>& b) {
    // Element 0 holds no column, so a vector of size s offers s - 1 columns. With n = 10 and sizes
    // 11 and 8 the result is 7. An empty vector or n = -1 (nothing read) gives 0, and the loops
    // from 1 to n then do not run.
    const auto kleinste = std::min(a.size(), b.size());
    return std::clamp<std::int32_t>(n, 0, kleinste > 0 ? static_cast<std::int32_t>(kleinste - 1) : 0);
}

// Chains two cuts, so the result is bounded by the times and by both series. Both point numbers
// must already be valid, since they index werte directly.
std::int32_t spaltenderpunkte(const tkruvzeit& g, std::int32_t p, std::int32_t q) {
    const std::int32_t n = spalten(g.anzahlzeiten, g.rzeit, g.werte[ix(p)]);
    return spalten(n, g.werte[ix(p)], g.werte[ix(q)]);
}

// Guards the index into werte. Point 0 fails here, so a caller that uses 0 for "all points" has to
// test for it first.
bool punktgueltig(const tkruvzeit& g, std::int32_t p) {
    return p >= 1 && p <= std::min(g.anzahlknoten, maxganglinienpunkte);
}

std::string zahl(double x) {
    return zahltext(x, 1, 6);
}

std::string knotenzeile(std::int32_t p) {
    return uebersetzedialog("Knoten") + ": " + ganglinienobjekt.getknotenbezeichnung(p);
}

// The partner of punkt from the dialog; false when cancelled.
bool partnerwaehlen(std::int32_t punkt, std::string_view titel) {
    auto& g = ganglinienobjekt;
    for (;;) {
        // A reference into the global object: the choice is stored at once and is the preselection
        // of the next dialog, for correlation and difference alike. The clamp is needed because
        // points may have been removed since the last choice.
        auto& p = g.korrelationspartner;
        p = std::clamp(p, 1, std::max(g.anzahlknoten, 1));
        // Never suggests the point itself: point 1 gets partner 2, any other point gets partner 1.
        // Partner 2 exists only because the callers demand at least two points.
        if (p == punkt) {
            p = punkt == 1 ? 2 : 1;
        }
        tdiazuvo& dia = hauptdialog;
        dia.init(geraetezustand.ansichtfenster,
                 uebersetzedialog(titel) + g.getknotenbezeichnung(punkt) + uebersetzedialog(" zu Knoten"), 1);
        dia.add(0, 0, "Knoten:", dialogart::text, 0);
        // The list holds every point in number order, including punkt itself, so that the selected
        // position can be used directly as the point number. Leaving punkt out would shift the
        // entries behind it.
        std::string liste;
        for (std::int32_t i = 1; i <= g.anzahlknoten; ++i) {
            liste += g.getknotenbezeichnung(i) + "|";
        }
        const int auswahl = dia.addcombo(100, 0, liste, 120, 200, p, 1);
        const int ok = dia.okabbruchzeile(48, 0, "OK        ", 150, "&Abbruch ");
        if (dia.doit(false) != ok) {
            return false;
        }
        p = std::clamp(dia.getlistcombosel(auswahl), 1, std::max(g.anzahlknoten, 1));
        // Choosing the same point brings the message and another round, in which the suggestion is
        // moved off punkt again. The loop ends only with a different point or by cancelling.
        if (p != punkt) {
            return true;
        }
        (void)ergebnisumgebung->meldung("Fehler", "Gleiche Knotennummern !|", "OK      |");
    }
}

// The result box: the lines in a frame, the clipboard button and OK.
void ergebnisbox(const std::vector<std::string>& zeilen, std::string_view rahmen) {
    tdiazuvo& dia = hauptdialog;
    dia.init(geraetezustand.ansichtfenster, "Info", 0);
    int y = 16;
    for (const auto& z : zeilen) {
        dia.add(16, y, z, dialogart::text, 1);
        y += 20;
    }
    const int klemmbrett = dia.add(16, y, std::string("Ins Klemmbrett") + "   ", dialogart::knopf, 0);
    // Drawn after the loop because its lower edge is the final y, the row of the clipboard button.
    // The frame thus grows with the number of lines, and OK sits 48 below that row.
    dia.addumrahmung({.links = 0, .oben = 16, .zeichen = 30, .unten = y}, rahmen, 0);
    y += 48;
    dia.add(0, y, "&OK          ", dialogart::ok, 0);
    // Any way of closing other than the clipboard button returns without copying. After copying,
    // the box is not shown again.
    if (dia.doit(false) != klemmbrett) {
        return;
    }
    ttextklemmbrett kb;
    if (!kb.init()) {
        return;
    }
    for (const auto& z : zeilen) {
        kb.add(z, 0);
    }
    (void)kb.kopieren(true);
}

bool dateischreiben(const std::string& name, const std::string& text) {
    tneuedatei f(name);
    // The order matters: each step runs only if the one before it succeeded, so ersetzen is
    // reached only after the whole text was written and the file completed. The first failure
    // leads to the message and false.
    if (!f.anlegen() || !f.schreiben(text.data(), text.size()) || !f.abschliessen() || !f.ersetzen()) {
        speicherfehlermeldung(name);
        return false;
    }
    return true;
}

}  // namespace

// Least squares line y = a * x + b and correlation coefficient, in two passes: first the means,
// then the sums of the deviations from them. For x = 1, 2, 3 and y = 2, 4, 6 the sums are sxy = 4,
// sxx = 2, syy = 8, giving a = 2, b = 0 and r = 4 / sqrt(16) = 1. Without a common column only n =
// 0 is set.
rkorrelation korrelationswerte(const std::vector<double>& x, const std::vector<double>& y, std::int32_t n) {
    rkorrelation r;
    r.n = spalten(n, x, y);
    if (r.n < 1) {
        return r;
    }
    double sx = 0, sy = 0;
    for (std::int32_t k = 1; k <= r.n; ++k) {
        sx += x[ix(k)];
        sy += y[ix(k)];
    }
    r.xm = sx / r.n;
    r.ym = sy / r.n;
    double sxy = 0, sxx = 0, syy = 0;
    for (std::int32_t k = 1; k <= r.n; ++k) {
        const double dx = x[ix(k)] - r.xm, dy = y[ix(k)] - r.ym;
        sxy += dx * dy;
        sxx += dx * dx;
        syy += dy * dy;
    }
    // A constant series would divide by zero below. Its deviations are 0 and so is sxy, hence the
    // small substitute yields a = 0 and r = 0: x = 5, 5, 5 with y = 1, 2, 3 gives the flat line b
    // = 2.
    if (sxx == 0) {
        sxx = 1e-10;
    }
    if (syy == 0) {
        syy = 1e-10;
    }
    r.a = sxy / sxx;
    r.b = r.ym - r.a * r.xm;
    r.r = sxy / std::sqrt(sxx * syy);
    return r;
}

rdifferenz differenzwerte(const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& t,
                          std::int32_t n) {
    rdifferenz r;
    // The second call passes t twice merely to bound n by the number of times as well.
    n = spalten(spalten(n, x, y), t, t);
    for (std::int32_t k = 1; k <= n; ++k) {
        const double d = x[ix(k)] - y[ix(k)];
        // With >= a later column of equal difference replaces the earlier one, so the last time of
        // the extreme is reported. dneg is kept the same way as y - x, not as a negative x - y.
        if (d >= r.dpos) {
            r.dpos = d;
            r.tpos = t[ix(k)];
            r.kpos = k;
        }
        const double e = y[ix(k)] - x[ix(k)];
        if (e >= r.dneg) {
            r.dneg = e;
            r.tneg = t[ix(k)];
            r.kneg = k;
        }
    }
    return r;
}

// Trapezoidal rule over neighbouring columns, with areas above and below q = 0 summed separately.
// Fewer than two columns give 0 for both sums.
rintegral schnittintegral(const std::vector<double>& t, const std::vector<double>& q, std::int32_t n) {
    n = spalten(n, t, q);
    double positiv = 0, negativ = 0;  // in registers, not in r
    const auto dazu = [&](double f) { (f > 0 ? positiv : negativ) += f; };
    for (std::int32_t k = 2; k <= n; ++k) {
        const double t0 = t[ix(k - 1)], t1 = t[ix(k)], q0 = q[ix(k - 1)], q1 = q[ix(k)];
        if (t1 == t0) {
            continue;
        }
        const double trapez = (t1 - t0) * (q0 + q1) / 2;
        // An end value of exactly 0 counts with the sign of the other end. Only strictly opposite
        // signs reach the last branch, so q0 - q1 cannot be 0 there.
        if (q0 >= 0 && q1 >= 0) {
            positiv += trapez;
        } else if (q0 <= 0 && q1 <= 0) {
            negativ += trapez;
        } else {
            // The crossing of the chord with q = 0, straight from the two
            // values: a general line crossing takes a flat chord (small
            // flows over long times) for parallel to the axis.
            const double tc = t0 + (t1 - t0) * q0 / (q0 - q1);
            // The interval becomes two triangles meeting at tc, each booked by its own sign. From
            // t = 0 to 4 with q from 1 to -3, tc = 1: -4.5 goes to negativ and 0.5 to positiv,
            // together the -4 of the whole trapezium.
            dazu((t1 - tc) * q1 / 2);
            dazu((tc - t0) * q0 / 2);
        }
    }
    rintegral r;
    r.positiv = positiv;
    r.negativ = negativ;
    return r;
}

// Point 0 stands for all points, written one after another with an empty line after each. The rows
// carry no point name. The time format comes from the global zeitanzeige, so the start date has to
// be set before the call.
std::string asciidatumtext(const tkruvzeit& g, std::int32_t punkt) {
    const std::int32_t von = punkt == 0 ? 1 : punkt;
    const std::int32_t bis = punkt == 0 ? std::min(g.anzahlknoten, maxganglinienpunkte) : punkt;
    const bool monate = zeitanzeige.monatsbeginn != 0;
    // Each line is built in place at the end of the text.
    std::string text;
    // Only an estimate of 72 characters a row to avoid regrowing; longer rows still fit. The max
    // calls keep a negative count, such as anzahlzeiten = -1, from turning into a huge unsigned
    // size.
    text.reserve(72 * static_cast<std::size_t>(std::max(bis - von + 1, 0)) *
                 static_cast<std::size_t>(std::max(g.anzahlzeiten, 0)));
    for (std::int32_t p = std::max(von, 1); p <= bis && p <= maxganglinienpunkte; ++p) {
        const auto& w = g.werte[ix(p)];
        const std::int32_t n = spalten(g.anzahlzeiten, g.rzeit, w);
        for (std::int32_t k = 1; k <= n; ++k) {
            const double t = g.rzeit[ix(k)];
            if (monate) {
                text += zeitmonatzahlstr(t);
                text += "  ";
            } else {
                // The date is formed from the time elapsed since the first column, not from the
                // model time itself: with a first time of 100, the row for 130 passes 30. rzeit[1]
                // exists here because n is at least 1.
                text += zahltext(t, 0, 0);
                text += "  ";
                (void)startdatumanhaengen(text, t - g.rzeit[1]);
                text += ' ';
            }
            text += zahltext(w[ix(k)], 0, 0);
            text += "\r\n";
        }
        text += "\r\n";
    }
    return text;
}

void korrelation(std::int32_t punkt) {
    const auto& g = ganglinienobjekt;
    if (!punktgueltig(g, punkt) || g.anzahlknoten < 2) {
        return;
    }
    // After each result the partner dialog returns, so one point can be compared with several
    // others; cancelling there ends the routine. g refers to the live object, so the partner just
    // chosen is visible through it.
    while (partnerwaehlen(punkt, "Korrelation von Knoten ")) {
        const std::int32_t q = g.korrelationspartner;
        const rkorrelation r = korrelationswerte(g.werte[ix(punkt)], g.werte[ix(q)], spaltenderpunkte(g, punkt, q));
        ergebnisbox(
            {knotenzeile(punkt), knotenzeile(q),
             ganzzahltext(r.n, 1) + uebersetzedialog(" Werte mit gleicher Zeit vorhanden."), "xm = " + zahl(r.xm),
             "ym = " + zahl(r.ym), uebersetzedialog("Funktion: f(x) = a * x + b"), "a = " + zahl(r.a),
             "b = " + zahl(r.b), uebersetzedialog("Bestimmtheitsmaß R² = ") + zahl(r.r * r.r),
             uebersetzedialog("Korrelationskoeffizient R = ") + zahl(r.r)},
            "Korrelationswerte");
    }
}

void differenz(std::int32_t punkt) {
    const auto& g = ganglinienobjekt;
    if (!punktgueltig(g, punkt) || g.anzahlknoten < 2) {
        return;
    }
    while (partnerwaehlen(punkt, "Differenz von Knoten ")) {
        const std::int32_t q = g.korrelationspartner;
        const auto& x = g.werte[ix(punkt)];
        const auto& y = g.werte[ix(q)];
        const std::int32_t n = spaltenderpunkte(g, punkt, q);
        const rdifferenz r = differenzwerte(x, y, g.rzeit, n);
        std::vector<std::string> z{knotenzeile(punkt), knotenzeile(q),
                                   ganzzahltext(n, 1) + uebersetzedialog(" Zeiten vorhanden.")};
        // Adds the two values behind an extreme. Column 0 means that no column was taken for it,
        // and the lines are then left out instead of reading the unused element 0.
        const auto werte = [&](std::int32_t k) {
            if (k > 0) {
                z.push_back(uebersetzedialog("Zugehörige Werte:"));
                z.push_back(knotenzeile(punkt) + " = " + zahl(x[ix(k)]));
                z.push_back(knotenzeile(q) + " = " + zahl(y[ix(k)]));
            }
        };
        z.push_back(uebersetzedialog("Positive Differenz = ") + zahl(r.dpos));
        z.push_back(uebersetzedialog("Zugehörige Zeit = ") + zahl(r.tpos));
        werte(r.kpos);
        z.push_back(uebersetzedialog("Negative Differenz = ") + zahl(r.dneg));
        z.push_back(uebersetzedialog("Zugehörige Zeit = ") + zahl(r.tneg));
        werte(r.kneg);
        ergebnisbox(z, "Differenz");
    }
}

void integralschnitt() {
    const auto& g = ganglinienobjekt;
    // Uses series 1 whatever point was picked, as this action is passed no point number.
    const rintegral r = schnittintegral(g.rzeit, g.werte[1], g.anzahlzeiten);
    tdiazuvo& dia = hauptdialog;
    dia.init(geraetezustand.ansichtfenster, "Integral q (Schnitt)", 0);
    dia.add(0, 0, uebersetzedialog("Integral (positiv) = ") + zahltextauto(r.positiv, 5), dialogart::text, 1);
    dia.add(0, 24, uebersetzedialog("Integral (negativ) = ") + zahltextauto(r.negativ, 5), dialogart::text, 1);
    dia.add(0, 64, "OK        ", dialogart::ok, 0);
    (void)dia.doit(false);
}

void asciimitdatum(std::int32_t punkt) {
    const auto& g = ganglinienobjekt;
    if (punkt != 0 && !punktgueltig(g, punkt)) {
        return;
    }
    auto& z = zeitanzeige;
    // The fields are written straight into the global zeitanzeige, even when the date turns out
    // invalid, so the next round shows the entries for correction. This copy is what lets a
    // cancel, also after several failed rounds, bring back the former settings.
    const rzeitanzeige alt = z;
    for (;;) {
        tdiazuvo& dia = hauptdialog;
        dia.init(geraetezustand.ansichtfenster, "ASCII-Ausgabe", 0);
        dia.add(0, 0, "Dimension Zeit:", dialogart::text, 0);
        const int dimension = dia.addcombo(150, 0, "Sekunden|Minuten|Stunden|Tage|Monate|", 120, 200,
                                           std::clamp(z.zeitdimension, 1, 5), 0);
        const std::int32_t werte[4] = {z.starttag, z.startmonat, z.startjahr, z.startstunde};
        const char* namen[4] = {"Tag", "Monat", "Jahr", "Stunde"};
        int felder[4] = {};
        for (int i = 0; i < 4; ++i) {
            felder[i] =
                dia.feldzeile(0, 150, 56 + 28 * i, namen[i], ganzzahltext(werte[i], 3), dialogart::ganzzahlfeld);
        }
        dia.addumrahmung({.links = 0, .oben = 56, .zeichen = 30, .unten = 56 + 28 * 3}, "Beginn", 0);
        const int ok = dia.okabbruchzeile(56 + 28 * 3 + 48, 0, "&OK         ", 150, "&Abbruch    ");
        if (dia.doit(false) != ok) {
            z = alt;
            return;
        }
        z.zeitdimension = dia.getlistcombosel(dimension);
        z.pruefen();
        dia.getint(felder[0], z.starttag);
        dia.getint(felder[1], z.startmonat);
        dia.getint(felder[2], z.startjahr);
        dia.getint(felder[3], z.startstunde);
        if (z.startdatumgueltig()) {
            break;
        }
        (void)ergebnisumgebung->meldung("Fehler", "Datum fehlerhaft !|", "   OK   |");
    }
    auto& a = asciiexport;
    // Keeps the extension of the last export but takes the rest of the name from the result file,
    // so the suggestion follows the loaded results.
    std::string endung = dateiendung(a.asciiexportname);
    if (endung.empty()) {
        endung = ".txt";
    }
    a.asciiexportname = endungersetzen(projekt.ergebnisdateiname, endung);
    if (!speicherdialog(a.asciiexportmaske, a.asciiexportname)) {
        return;
    }
    (void)dateischreiben(a.asciiexportname, asciidatumtext(g, punkt));
}

// True means that the action belongs here, even if the user cancelled or the point was refused; it
// does not report success. False is returned only for actions not handled here.
bool ganglinienanalyse(tganglinienaktion aktion, std::int32_t punkt) {
    switch (aktion) {
        case tganglinienaktion::korrelation: korrelation(punkt); return true;
        case tganglinienaktion::differenz: differenz(punkt); return true;
        case tganglinienaktion::integral: integralschnitt(); return true;
        case tganglinienaktion::asciimitdatum: asciimitdatum(punkt); return true;
        default: return false;
    }
}
