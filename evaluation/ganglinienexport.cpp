/*
 * Turns hydrographs into text: a tab-separated table, a file for one hydrograph, and a full plot
 * data set that carries the hydrographs near its end. The text builders read times and values from
 * 1-based columns and return finished bytes; the tkruvzeit methods run the dialogs and pass that
 * text to the file writer. The two dated exports share the start date in zeitanzeige: the date
 * dialog stores it there and the builders read it back, so the dialog must come first. The dated
 * formats are mostly bare values without keys, so the order of the write calls is the format
 * itself.
 */
#include "evaluation/ganglinienexport.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

#include "base/dateien.h"
#include "base/datum.h"
#include "base/dialogs/dateidialoge.h"
#include "base/dialogs/diazuvo.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/programm.h"
#include "base/schalter.h"
#include "base/schrift.h"
#include "base/stift.h"
#include "base/textcodec.h"
#include "base/textzeilen.h"
#include "base/zahltext.h"
#include "base/zuletzt.h"
#include "evaluation/auswertungseinstellungen.h"
#include "evaluation/auswertungsumgebung.h"
#include "evaluation/ganglinien.h"
#include "results/einheitentexte.h"
#include "results/ergebnisdaten.h"
#include "results/plan.h"

namespace {

// A negative i would become a huge index, so callers check or clamp their numbers before they come
// here.
std::size_t ix(std::int32_t i) { return static_cast<std::size_t>(i); }

std::string ganz(std::int32_t w) { return ganzzahltext(w, 1); }

std::string real(double w) { return zahltext(w, 0, 0); }

// Model times are at most this many seconds away from the start date, so
// every date stays a whole number of days.
constexpr double sekundengrenze = 1e14;

// Times with values for every point: the columns both vectors hold.
std::int32_t zeitenzahl(const tkruvzeit& g) {
    // Column 0 is unused, so a vector of size s holds s - 1 times. With anzahlzeiten 10, an rzeit
    // of size 11 and one point's werte of size 9, the result is 8, and the loops over 1..n stay
    // inside each of the vectors.
    std::int32_t n = std::max(0, g.anzahlzeiten);
    n = std::min<std::int32_t>(n, static_cast<std::int32_t>(g.rzeit.size()) - 1);
    for (std::int32_t p = 1; p <= g.anzahlknoten && p <= maxganglinienpunkte; ++p) {
        n = std::min<std::int32_t>(n, static_cast<std::int32_t>(g.werte[ix(p)].size()) - 1);
    }
    // An empty vector has made n -1 by now; it counts as no times.
    return std::max(0, n);
}

// The clamp keeps loops over the points inside the fixed arrays of maxganglinienpunkte entries.
// Written point counts use it too, so they match the blocks that follow.
std::int32_t punktzahl(const tkruvzeit& g) { return std::clamp(g.anzahlknoten, 0, maxganglinienpunkte); }

void knotenort(std::int32_t k, double& x, double& y) {
    const auto& d = ergebnisdaten;
    // A node outside the mesh, or without an entry in either coordinate vector, gets the place (0,
    // 0). The two coordinate lines are thus written in any case and the lines after them keep
    // their position.
    const bool gueltig = k >= 1 && k <= d.kkn && ix(k) < d.knotenx.size() && ix(k) < d.knoteny.size();
    x = gueltig ? d.knotenx[ix(k)] : 0.0;
    y = gueltig ? d.knoteny[ix(k)] : 0.0;
}

// The result file's name with another extension, and a pattern in its folder.
void vorschlag(const std::string& endung, std::string& maske, std::string& name) {
    const std::string& e = projekt.ergebnisdateiname;
    name = endungersetzen(e, endung);
    maske = dateiordner(e) + "*" + endung;
}

bool schreiben(const std::string& name, const std::string& text) {
    tneuedatei f(name);
    // The steps depend on each other and the first failure ends the chain, so ersetzen runs only
    // after the text was written and the file closed. The user gets the message here; callers need
    // not report the failure again.
    if (!f.anlegen() || !f.schreiben(text.data(), text.size()) || !f.abschliessen() || !f.ersetzen()) {
        speicherfehlermeldung(name);
        return false;
    }
    return true;
}

// The separator also follows the last value: {"5", "0"} gives "5 # 0 # ".
std::string raute(std::initializer_list<std::string> werte) {
    std::string z;
    for (const auto& w : werte) {
        z += w + " # ";
    }
    return z;
}

// A block of fixed values in which only the program's path varies. The data set contains it three
// times, so a change here shifts the lines after each of them.
void blockA(tzeilenschreiber& f) {
    f.zeile("0  #");
    f.zeile("01.01.1900");
    f.zeile("31.12.2200");
    f.zeile(programminfo.startordner + programminfo.programmname + ".txt");
    for (const std::int32_t w : {-1, 5, 6}) {
        f.ganz(w);
    }
    for (const double w : {0.5, 52.3, 2.0, 85.0}) {
        f.real(w);
    }
    for (int i = 0; i < 4; ++i) {
        f.ganz(-1);
    }
}

// For texts that may hold characters beyond ASCII; plain ASCII literals go to zeile directly, as
// their bytes are the same in both encodings.
void text(tzeilenschreiber& f, std::string_view utf8) { f.zeile(utf8zuwindows1252(utf8)); }

// Passes a prepared block on line by line, so that its line ends come from the writer like those
// of the other lines. An empty block writes nothing, not even an empty line.
void rohblock(tzeilenschreiber& f, const std::string& block) {
    std::string t = block;
    // The loop below relies on a final line feed. Without it find would return npos, e + 1 would
    // wrap to 0, and remove_prefix would take nothing away, so the loop would never end.
    if (!t.empty() && t.back() != '\n') {
        t += "\r\n";
    }
    std::string_view rest = t;
    while (!rest.empty()) {
        std::size_t e = rest.find('\n');
        std::string_view z = rest.substr(0, e);
        // Blocks may end their lines with CR LF or LF alone; the CR is dropped because only the
        // line's content goes to zeile.
        if (!z.empty() && z.back() == '\r') {
            z.remove_suffix(1);
        }
        f.zeile(z);
        rest.remove_prefix(e + 1);
    }
}

// Length m2 - m1 over the length it takes on the sheet, times 1000. The positions p are fractions
// of the sheet height, for x as well as for y. With m from 0 to 100, p from 0.1 to 0.6 and a
// height of 200 the divisor is 100 and the result 1000. A zero extent gives 0 instead of a
// division by zero.
double massstab(double m1, double m2, double p1, double p2) {
    const double nenner = (p2 - p1) * plan.blatthoehe;
    return nenner == 0 ? 0.0 : (m2 - m1) / nenner * 1000;
}

}  // namespace

// ---------------------------------------------------------------- dates

std::int32_t rzeitgraphdatum::minute() const {
    // Exactly 30 seconds round down, 31 round up: 90 s give minute 1, 91 s give 2. The day is not
    // carried, so 23:59:45 (86385 s) gives minute 1440 of the same day.
    const std::int32_t rest = sekunde % 60;
    return sekunde / 60 + (rest > 30 ? 1 : 0);
}

std::int64_t zeitgraphsekunden(double t, std::int32_t zeiteinheit) {
    double f = 1;
    // Seconds per model time unit: hour, day and a month of 30 days; for other values t already
    // counts as seconds.
    switch (zeiteinheit) {
    case 1: f = 3600; break;
    case 2: f = 86400; break;
    case 3: f = 2592000; break;
    default: break;
    }
    const double s = std::nearbyint(f * t);
    // NaN would pass through clamp unchanged, and its conversion to an integer is undefined, so it
    // is caught first and counts as the start itself.
    if (std::isnan(s)) {
        return 0;
    }
    // Clamping comes before the conversion because a double beyond the range of int64, infinity
    // included, may not be converted.
    return static_cast<std::int64_t>(std::clamp(s, -sekundengrenze, sekundengrenze));
}

rzeitgraphdatum zeitgraphstart() {
    const auto& z = zeitanzeige;
    rzeitgraphdatum d;
    double tage = 0;
    // The time of day is passed as 0 and kept apart in sekunde, so tage stands for the day alone.
    // If the date cannot be converted, d.tag keeps its default.
    if (datumzutagen(rdatumzeit{z.startjahr, z.startmonat, z.starttag, 0, 0, 0, 0}, tage)) {
        d.tag = std::llround(tage);
    }
    d.sekunde = std::clamp(z.startstunde, 0, 23) * 3600;
    return d;
}

namespace {

// The date of model time t after the start date s.
rzeitgraphdatum datumab(const rzeitgraphdatum& s, double t) {
    // Each date is computed directly from the start, so rounding errors do not add up over the
    // times. Start 22:00 (79200 s) plus 5 hours (18000 s) is 97200 s: one day on, 10800 s, that is
    // 03:00.
    const std::int64_t sekunden = s.sekunde + zeitgraphsekunden(t, ergebnisdaten.zeiteinheit);
    std::int64_t tage = sekunden / 86400, rest = sekunden % 86400;
    // C++ division truncates toward zero, so a time before the start day leaves a negative
    // remainder. -3600 s gives tage 0 and rest -3600, corrected here to day -1 and 82800 s. This
    // keeps sekunde within 0..86399, which minute() builds on.
    if (rest < 0) {
        rest += 86400;
        --tage;
    }
    rzeitgraphdatum d;
    d.tag = s.tag + tage;
    d.sekunde = static_cast<std::int32_t>(rest);
    return d;
}

// The value line of model time t after the start date s into z.
void wertzeile(std::string& z, const rzeitgraphdatum& s, double t, double wert) {
    const rzeitgraphdatum d = datumab(s, t);
    // The line is day number, value, minute of the day. Assigning to the caller's z rather than
    // returning a new string lets a loop reuse its memory.
    z = std::to_string(d.tag);
    z += "  ";
    z += zahltext(wert, 1, 4);
    z += ' ';
    z += ganz(d.minute());
}

// The value lines of point p, one line buffer for all.
void wertzeilen(tzeilenschreiber& f, const tkruvzeit& g, std::int32_t p, std::int32_t zeiten) {
    // The start date is converted once for the whole series. zeiten has to come from zeitenzahl,
    // since the columns are not checked here.
    const rzeitgraphdatum start = zeitgraphstart();
    std::string z;
    for (std::int32_t i = 1; i <= zeiten; ++i) {
        wertzeile(z, start, g.rzeit[ix(i)], g.werte[ix(p)][ix(i)]);
        f.zeile(z);
    }
}

}  // namespace

rzeitgraphdatum zeitgraphdatum(double t) { return datumab(zeitgraphstart(), t); }

std::string zeitgraphwertzeile(double t, double wert) {
    std::string z;
    wertzeile(z, zeitgraphstart(), t, wert);
    return z;
}

std::string zeitgraphdatumtext(double tage, const std::string& trenner) {
    rdatumzeit d;
    // The time of day is cut off by floor, not rounded, so an afternoon does not show the next
    // day. A day number that cannot be converted gives an empty text, which in the data set still
    // takes up its line.
    if (!tagezudatum(std::floor(tage), d)) {
        return {};
    }
    return ganz(d.tag) + trenner + ganz(d.monat) + trenner + ganz(d.jahr);
}

// ---------------------------------------------------------------- texts

std::string zeitgraphbezeichnung(const tkruvzeit& g, std::int32_t nr) {
    // The check is against the array size, not against the number of points in use. The switch
    // then decides between the point's name and its node number.
    if (nr < 1 || nr > maxganglinienpunkte) {
        return {};
    }
    return g.knotenmitnamenkennzeichnen == schalterja ? g.pktnamen[ix(nr)] : ganz(g.knotennummern[ix(nr)]);
}

std::string ganglinienasciitext(const tkruvzeit& g) {
    const std::int32_t punkte = punktzahl(g), zeiten = zeitenzahl(g);
    tzeilenschreiber f;
    std::string kopf = "Zeit";
    for (std::int32_t p = 1; p <= punkte; ++p) {
        // The same test selects the columns in the rows below; both must stay alike or the
        // headings no longer stand over their values.
        if (g.darstellen[ix(p)] == 5) {
            kopf += "\t" + utf8zuwindows1252(zeitgraphbezeichnung(g, p));
        }
    }
    f.zeile(kopf);
    // Only an estimate to save reallocations: 11 characters per field, with hidden points counted
    // too. 100 times and 2 points reserve 3300.
    f.reservieren(11 * static_cast<std::size_t>(std::max(zeiten, 0)) * static_cast<std::size_t>(punkte + 1));
    std::string z;
    for (std::int32_t i = 1; i <= zeiten; ++i) {
        z = zahltext(g.rzeit[ix(i)], 10, 3);
        for (std::int32_t p = 1; p <= punkte; ++p) {
            if (g.darstellen[ix(p)] == 5) {
                z += '\t';
                z += zahltext(g.werte[ix(p)][ix(i)], 10, 3);
            }
        }
        f.zeile(z);
    }
    return f.nehmen();
}

std::string zeitgraphganglinientext(const tkruvzeit& g, std::int32_t nr) {
    tzeilenschreiber f;
    // An unknown point gives an empty text, not a file with a head alone. The show switch is not
    // consulted: a hidden point can be exported.
    if (nr < 1 || nr > punktzahl(g)) {
        return {};
    }
    double x = 0, y = 0;
    knotenort(g.knotennummern[ix(nr)], x, y);
    f.zeile("MORVENAGANG V 5.0");
    f.ganz(0);
    f.real(3.0);
    f.real(0.2);
    f.real(0.0);
    f.real(x);
    f.real(y);
    f.ganz(0);
    f.ganz(0);
    f.ganz(255);
    f.ganz(6);
    text(f, zeitgraphbezeichnung(g, nr));
    // The count line and the value lines use the same zeiten, so the announced number is the
    // number written.
    const std::int32_t zeiten = zeitenzahl(g);
    f.ganz(zeiten);
    f.reservieren(f.text().size() + 32 * static_cast<std::size_t>(std::max(zeiten, 0)));
    wertzeilen(f, g, nr, zeiten);
    return f.nehmen();
}

// The range covers hidden points as well, as the data set writes them too. A NaN value changes
// neither limit, because min and max return their first argument when the comparison fails.
void zeitgraphwertbereich(const tkruvzeit& g, double& wmin, double& wmax) {
    wmin = 1e20;
    wmax = -1e20;
    const std::int32_t zeiten = zeitenzahl(g);
    for (std::int32_t p = 1; p <= punktzahl(g); ++p) {
        for (std::int32_t i = 1; i <= zeiten; ++i) {
            const double w = g.werte[ix(p)][ix(i)];
            wmin = std::min(wmin, w);
            wmax = std::max(wmax, w);
        }
    }
    // A tenth of the spread is added on both sides: 2 to 7 becomes 1.5 to 7.5. An almost constant
    // series gets a spread of 0.1, so a steady 3 gives 2.99 to 3.01 and the axis keeps a height.
    double r = wmax - wmin;
    if (r < 0.0001) {
        r = 0.1;
    }
    wmin -= 0.1 * r;
    wmax += 0.1 * r;
}

std::string zeitgraphdatensatztext(const tkruvzeit& g, const rzeitgraphumfeld& u) {
    // Stands in when the caller has no 3D plot. Being static, it is built once and the reference h
    // stays valid.
    static const tnew3d vorgabeplot;
    const tnew3d& h = u.plot ? *u.plot : vorgabeplot;
    const auto& pl = plan;
    const std::int32_t punkte = punktzahl(g), zeiten = zeitenzahl(g);

    // The date axis from a day before the start to a day after the last value.
    const double s0 = zeitgraphstart().tage();
    const double d1 = std::nearbyint(s0) - 1;
    // The last column is taken as the latest time, so the times must ascend. Without times the
    // axis spans two days around the start.
    const double d2 = zeiten > 0 ? zeitgraphdatum(g.rzeit[ix(zeiten)]).tage() + 1 : std::nearbyint(s0) + 1;
    const double spanne = d2 - d1;
    std::array<std::int32_t, 7> sieben{1, 1, 5, 5, 5, 6, 5};
    std::array<std::int32_t, 3> drei{5, 6, 6};
    // The axis switches depend on the number of days shown: 29 keeps the initial sets, 30 to 750
    // changes sieben only, and beyond 750 both sets change. They are written much further down,
    // drei before the legend and sieben after the value range.
    if (spanne > 750) {
        sieben = {7, 3, 6, 6, 5, 6, 5};
        drei = {6, 6, 5};
    } else if (spanne > 29) {
        sieben = {7, 1, 5, 5, 5, 6, 5};
    }
    double wmin = 0, wmax = 0;
    zeitgraphwertbereich(g, wmin, wmax);

    tzeilenschreiber f;
    // The value lines in one piece: no copy of the text as it grows.
    f.reservieren((std::size_t{1} << 16) +
                  32 * static_cast<std::size_t>(std::max(zeiten, 0)) * static_cast<std::size_t>(std::max(punkte, 0)));
    f.zeile("MORVENA DtstzV 27");
    f.ganz(1);
    rohblock(f, u.kopfblock);
    blockA(f);
    blockA(f);
    f.ganz(20);
    // The 20 written before announces these lines. The pen table is 0-based, unlike the point
    // arrays.
    for (int i = 1; i <= 20; ++i) {
        const rstifttype_ext& s = stiftzustand.stifttabelle[ix(i - 1)];
        f.zeile(ganz(s.r) + " " + ganz(s.g) + " " + ganz(s.b) + " " +
                real(static_cast<double>(s.penwidth)));
    }
    f.ganz(6);
    f.ganz(35);
    f.ganz(u.ganglegendeschalter);
    for (int i = 0; i < 3; ++i) {
        f.zeile(raute({ganz(u.hauptzuerst), ganz(u.hauptebenen)}));
    }
    f.zeile(raute({ganz(u.kopfzuerst), ganz(u.kopfebenen)}));
    f.ganz(6);
    f.zeile("-1   ####");
    f.zeile(raute({"5", real(10.0), real(45.0), "6"}));
    f.zeile("6  #  6");
    for (int i = 0; i < 9; ++i) {
        f.ganz(-1);
    }
    for (const std::int32_t w : {0, 20, 5, 60, 20, 50, 0, 0, 0}) {
        f.ganz(w);
    }
    f.ganz(pl.schneidkanten);
    f.ganz(pl.blattraender);
    for (const std::int32_t w : {185, 297, 6, 6, 5}) {
        f.ganz(w);
    }
    std::string schrift;
    popfontschreiben(schrift, 0);
    rohblock(f, schrift);
    blockA(f);
    f.ganz(3);
    for (std::size_t i = 1; i <= 3; ++i) {
        f.zeile(ganz(h.artstrichel[i]) + " " + real(h.laengestrichel[i]));
    }
    f.ganz(6);
    f.real(1.9);
    f.ganz(6);
    f.ganz(1);
    f.zeile(raute({"6", "1", real(1.0)}));
    f.zeile(raute({real(0.9), "5"}));
    f.zeile("-1   ####");
    f.ganz(-1);
    f.ganz(-1);
    f.zeile(raute({"5", "6", "1", "6", real(0.1), real(1.0), real(auswertungseinstellungen.zaunstiftbreite), "255",
                   "0", "0"}));
    for (const std::int32_t w : {6, 5, 6, -1, 0, 0, 5}) {
        f.ganz(w);
    }
    f.real(0.0);
    f.ganz(20);
    for (const double w : {0.0, 0.0, 1.0, 1.0}) {
        f.real(w);
    }
    f.ganz(0);
    f.zeile("Legende fuer MORVENA-Datei Schnitt");
    f.ganz(5);
    f.ganz(10);
    f.zeile("Legende");
    f.ganz(40);
    for (const double w : {284.0, 30.0, 45.0, 80.0}) {
        f.real(w);
    }
    f.ganz(25);
    f.zeile("255  255  255");
    f.ganz(5);
    for (const double w : {330.0, 35.0, 60.0, 60.0, 20.0}) {
        f.real(w);
    }
    f.zeile("");
    f.ganz(5);
    f.zeile("255 0 0");
    f.zeile("");
    f.zeile("");
    f.ganz(0);
    // The same plot corners go into massstab further down, so the scales there belong to this
    // frame.
    for (const double w : {pl.xp1, pl.yp1, pl.xp2, pl.yp2}) {
        f.real(w);
    }
    f.ganz(1);
    f.zeile("");
    f.zeile("");
    for (int i = 0; i < 7; ++i) {
        f.ganz(0);
    }
    // From here to the z limits the state of the 3D view h is written out, either the caller's or
    // the default one.
    f.real(h.hminfarb);
    f.real(h.hmaxfarb);
    f.ganz(h.boolnetz);
    f.ganz(h.boolumriss);
    f.ganz(h.boollinien);
    f.zeile(ganz(h.rot1) + " " + ganz(h.gruen1) + " " + ganz(h.blau1));
    f.zeile(ganz(h.rot2) + " " + ganz(h.gruen2) + " " + ganz(h.blau2));
    for (const std::int32_t w : {h.startmitblau, h.ungesaettigt, h.schr, h.dreh, h.aaaaws, h.anzcolfla}) {
        f.ganz(w);
    }
    f.ganz(-1);
    f.ganz(-1);
    for (const std::int32_t w : {h.mitnetz, h.mitwaende, h.mitquader, h.mitschatten}) {
        f.ganz(w);
    }
    f.zeile(ganz(h.rotrect) + " " + ganz(h.gruenrect) + " " + ganz(h.blaurect));
    f.zeile(real(h.xaug) + " " + real(h.yaug) + " " + real(h.zaug) + " " + real(h.hnull) + " " + ganz(h.artproj));
    f.zeile(real(h.xaugalt) + " " + real(h.yaugalt) + " " + real(h.zaugalt) + " " + real(h.hnullalt) + " " +
            ganz(h.artprojalt));
    f.zeile(real(h.x1m3d) + " " + real(h.x2m3d) + " " + real(h.y1m3d) + " " + real(h.y2m3d));
    f.zeile(ganz(h.anzux) + " " + ganz(h.anzuy) + " " + ganz(h.anzuxalt) + " " + ganz(h.anzuyalt));
    f.zeile(ganz(h.moveaverage) + " " + ganz(h.imrechteckraster) + " " + ganz(h.maxi1234));
    f.zeile(real(1.0) + " " + real(h.x1m3d));
    // The order within the pairs changes: x3d, y3d and z3d have max before min, the later xmin3d
    // to zmax3d have min before max.
    for (const double w : {h.x3dmitte, h.y3dmitte, h.z3dmitte, h.x3dmax, h.x3dmin, h.y3dmax, h.y3dmin, h.z3dmax,
                           h.z3dmin, h.xmin3d, h.xmax3d, h.ymin3d, h.ymax3d, h.zmin3d, h.zmax3d}) {
        f.real(w);
    }
    f.ganz(u.leistenschalter);
    f.zeile(raute({"6", "6"}));
    f.ganz(30);
    f.zeile(raute({"5", "5"}));
    for (const std::int32_t w : drei) {
        f.ganz(w);
    }
    // Needs the conversion because of the umlaut, which is two bytes in UTF-8 but one in
    // Windows-1252.
    text(f, "5   Legende für MORVENA-Datei");
    f.zeile("Legende");
    for (const std::int32_t w : {284, 30, 45, 80}) {
        f.ganz(w);
    }
    f.zeile(raute({"25", "6"}));
    f.zeile("5  5");
    f.zeile("255  255  255");
    f.ganz(305);
    f.ganz(5);
    // The same two limits appear first as date texts and then as day numbers; both come from d1
    // and d2 and so agree.
    f.zeile(zeitgraphdatumtext(d1, u.trenner));
    f.zeile(zeitgraphdatumtext(d2, u.trenner));
    f.real(d1);
    f.real(d2);
    f.real(wmin);
    f.real(wmax);
    f.zeile(raute({real(0.0), real(1.0)}));
    for (const std::int32_t w : sieben) {
        f.ganz(w);
    }
    for (const double w : {pl.blatthoehe, pl.randunten, pl.randoben, pl.randlinks, pl.randrechts}) {
        f.real(w);
    }
    f.real(185.0);
    for (const double w : {pl.plotrandunten, pl.plotrandoben, pl.plotrandlinks, pl.plotrandrechts}) {
        f.real(w);
    }
    for (const double w : {pl.xm1, pl.ym1, pl.xm2, pl.ym2}) {
        f.real(w);
    }
    f.real(massstab(pl.xm1, pl.xm2, pl.xp1, pl.xp2));
    f.real(massstab(pl.ym1, pl.ym2, pl.yp1, pl.yp2));
    f.ganz(u.iso.isoverfahren);
    f.ganz(5);
    for (int i = 0; i < 6; ++i) {
        f.ganz(1);
    }
    f.ganz(0);
    f.ganz(0);
    f.real(1.0);
    f.ganz(35);
    f.ganz(35);
    f.real(u.iso.imagbrun);
    f.ganz(35);
    f.ganz(u.einstellungswert);
    f.ganz(-1);
    f.ganz(5);
    f.ganz(u.iso.mitnetzrahmen);
    f.ganz(u.iso.mitdreieck);
    for (const std::int32_t w : {5, 5, -1, 6, 1, 5, 5, 5, 5, 6, 6}) {
        f.ganz(w);
    }
    f.zeile("");
    f.zeile("");
    f.zeile("");
    text(f, g.getwertstr());
    f.ganz(0);
    f.ganz(0);
    f.ganz(u.iso.zwstuetz);
    f.ganz(0);
    f.real(pl.blattbreite);
    f.ganz(1);
    f.zeile("0   Anzahl Dreiecke");
    f.zeile("0   Anzahl Einzellinien");
    f.zeile(ganz(punkte) + "   Anzahl Ganglinien");
    // One block per announced point, hidden ones included: label, node place, fixed drawing
    // values, then the number of times and the value lines.
    for (std::int32_t p = 1; p <= punkte; ++p) {
        text(f, zeitgraphbezeichnung(g, p));
        double x = 0, y = 0;
        knotenort(g.knotennummern[ix(p)], x, y);
        f.real(x);
        f.real(y);
        f.zeile(raute({"5", "0"}));
        f.zeile("255 0 0 " + real(0.2));
        f.ganz(0);
        f.real(3.0);
        f.ganz(6);
        f.real(0.0);
        f.ganz(1);
        f.ganz(5);
        f.ganz(zeiten);
        wertzeilen(f, g, p, zeiten);
    }
    f.ganz(5);
    f.ganz(5);
    for (int i = 0; i < 10; ++i) {
        f.ganz(6);
    }
    rohblock(f, u.hauptblock);
    rohblock(f, u.leerblock);
    rohblock(f, u.leerblock);
    return f.nehmen();
}

// ---------------------------------------------------------------- dialogs and files

std::string tkruvzeit::exportbezeichnung(std::int32_t nr) const { return zeitgraphbezeichnung(*this, nr); }

// Asks until the date is valid or the user gives up. True means that zeitanzeige holds the
// accepted start date, which zeitgraphstart then reads.
bool tkruvzeit::startzeitpunktabfragen(bool mitknoten, const std::string& titel, const std::string& knotentext) {
    auto& z = zeitanzeige;
    const std::int32_t alttag = z.starttag, altmonat = z.startmonat, altjahr = z.startjahr, altstunde = z.startstunde;
    std::int32_t tag = alttag, monat = altmonat, jahr = altjahr, stunde = altstunde;
    tdiazuvo& dia = hauptdialog;
    for (;;) {
        // The dialog is built anew in each round with the last entries, so after an error message
        // the user corrects the input instead of starting over.
        dia.init(geraetezustand.ansichtfenster, titel, 1);
        int y = 0;
        if (mitknoten) {
            dia.add(0, 0, uebersetzedialog("Export einer Ganglinie") + ": " + knotentext, dialogart::text, 1);
            y = 56;
        }
        const trahmenmarke zeitpunkt = dia.umrahmungab();
        const char* namen[] = {"Tag", "Monat", "Jahr", "Stunde"};
        const std::int32_t eingaben[] = {tag, monat, jahr, stunde};
        std::array<int, 4> felder{};
        for (std::size_t i = 0; i < 4; ++i) {
            y += 28;
            felder[i] = dia.feldzeile(0, 150, y, namen[i], ganzzahltext(eingaben[i], 3), dialogart::ganzzahlfeld);
        }
        dia.addumrahmung(zeitpunkt, "Zeitpunkt des ersten Messwerts", 0);
        const int ok = dia.okabbruchzeile(y + 48, 0, "&OK       ", 150, "&Abbruch  ");
        // Any end other than the OK button counts as giving up and leaves the start date as it was
        // on entry.
        if (dia.doit(false) != ok) {
            z.starttag = alttag;
            z.startmonat = altmonat;
            z.startjahr = altjahr;
            z.startstunde = altstunde;
            return false;
        }
        // Cleared first, so that a field getint does not set cannot carry over its value from the
        // round before.
        tag = monat = jahr = stunde = 0;
        dia.getint(felder[0], tag);
        dia.getint(felder[1], monat);
        dia.getint(felder[2], jahr);
        dia.getint(felder[3], stunde);
        // Only a complete valid date reaches zeitanzeige; a rejected entry lives in the local
        // variables alone.
        if (startdatumgueltig(tag, monat, jahr, stunde)) {
            z.starttag = tag;
            z.startmonat = monat;
            z.startjahr = jahr;
            z.startstunde = stunde;
            return true;
        }
        (void)fehlerbox("Fehlerhaftes Datum !", false);
    }
}

bool tkruvzeit::asciitabelleschreiben() {
    std::string maske, name;
    vorschlag(".txt", maske, name);
    if (!speicherdialog(maske, name)) {
        return false;
    }
    // No start date is asked for, because the table shows the model times themselves. The result
    // is false both when the user cancels and when writing fails.
    return schreiben(name, ganglinienasciitext(*this));
}

void tkruvzeit::zeitgraphganglinieschreiben(std::int32_t nr) {
    // Checked before the dialogs, so the user is not asked for a date and a file name for a point
    // that does not exist.
    if (nr < 1 || nr > punktzahl(*this)) {
        return;
    }
    if (!startzeitpunktabfragen(true, uebersetzedialog("Export QOR-LUMISTA"), exportbezeichnung(nr))) {
        return;
    }
    std::string maske, name;
    vorschlag(".gng", maske, name);
    // Cancelling here writes no file, but the start date accepted just before stays in
    // zeitanzeige.
    if (!speicherdialog(maske, name)) {
        return;
    }
    (void)schreiben(name, zeitgraphganglinientext(*this, nr));
}

void tkruvzeit::zeitgraphdatensatzschreiben() {
    if (!startzeitpunktabfragen(false, uebersetzedialog("Export QOR-LUMISTA"), {})) {
        return;
    }
    std::string maske, name;
    vorschlag(".gis", maske, name);
    if (!speicherdialog(maske, name)) {
        return;
    }
    // The surroundings of the plot are collected only after both dialogs were confirmed, just
    // before the text is built from them.
    rzeitgraphumfeld u;
    auswertungsumgebung->zeitgraphumfeld(u);
    (void)schreiben(name, zeitgraphdatensatztext(*this, u));
}
