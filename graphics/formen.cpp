/*
 * Draws small figures, axes and grids in user coordinates through positn and join. An axis takes
 * its step from the range, brought to a leading digit and a power of ten, then walks from the
 * first multiple of that step inside the user window towards its end, writing labels and strokes.
 * Window, scale and text size come from the shared abbildung and textzustand, so they must be set
 * beforehand. achsen, the grids and the date axis draw nothing into a drawing file with world
 * coordinates.
 */
#include "graphics/formen.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "base/abbildung.h"
#include "base/geraet.h"
#include "base/schalter.h"
#include "base/zahltext.h"
#include "graphics/formattext.h"
#include "graphics/plot.h"
#include "graphics/text.h"

namespace {

// No axis runs more ticks than this; a given step too small for the range
// would otherwise loop for ever.
constexpr int hoechstensticks = 10000;
// The nominal y step gives at most 15 ticks and the first one.
constexpr int ynominalticks = 16;

// As many ticks as labels of the given size fit along the axis on the sheet
// (both in device units), and one at each end. Coordinates near the largest
// double leave steps that no longer move the tick, or a window beyond it
// with no scale at all: without this bound such a file drew thousands of
// labels on one spot.
int passendeticks(double achse, double etikett) {
    if (!(etikett > 0) || !std::isfinite(achse)) {
        return 2;
    }
    // An axis of 1000 and labels of 300 give 3 + 2 = 5 ticks. The bound is tested before the cast,
    // since n may be larger than an int holds.
    const double n = std::floor(std::fabs(achse) / etikett) + 2;
    return n < hoechstensticks ? static_cast<int>(n) : hoechstensticks;
}

bool weltdatei() {
    return abbildung.mitweltkoordinaten == schalterja && geraetezustand.ausgabegeraet == geraetzeichnung;
}

// Brings the range to 1..10 and keeps the whole part in m and the power of ten in e: 250 becomes m
// = 2, e = 2. Exactly 10 is not divided again, so 1000 gives m = 10, e = 2.
void normieren(double spanne, int& m, int& e) {
    double d = std::fabs(spanne);
    e = 0;
    // Zero and infinity would keep the loops below running for ever.
    if (!(d > 0) || !std::isfinite(d)) {
        m = 1;
        return;
    }
    while (d < 1) {
        d *= 10;
        --e;
    }
    while (d > 10) {
        d /= 10;
        ++e;
    }
    m = static_cast<int>(std::trunc(d));
}

std::string achsentext(double t, double schritt, bool yachse) {
    const double s = std::fabs(schritt);
    const double a = std::fabs(t);
    std::string l;
    // A tick reached by adding steps may miss zero by a rounding rest; less than a tenth of a step
    // is written as plain 0.
    if (a < s / 10) {
        return "0";
    }
    if (s >= 1 && a < 100000) {
        ganzzahltextvar(l, geraetrunden(t), 1);
        return l;
    }
    if (a < 0.0001 || a > 100000) {
        return exponenttext(t, yachse ? 1 : geraetrunden(std::log10(a / s)));
    }
    // Decimals that tell neighbouring ticks apart: a step of 0.5 gives 1, one of 0.02 gives 2.
    int d = static_cast<int>(std::trunc(std::log10(1 / s))) + 1;
    // Only a step of 10 or more brings d to 0 or below, and such a step gets here only with a
    // value of exactly 100000.
    if (d == 0) {
        d = 1;
    }
    if (d > 0) {
        zahltextvar(l, geraetrunden(std::log10(a / s)) + 1, d, t);
        return l;
    }
    return exponenttext(t, 1);
}

}  // namespace

double xachsenschritt(double xmin, double xmax) {
    int m = 0, e = 0;
    normieren(xmax - xmin, m, e);
    // A range of 250 gives 0.2 * 100 = 20 and so about 12 steps; over the digits 1 to 10 an axis
    // gets 5 to 20.
    const double f = m >= 5 ? 1 : m >= 3 ? 0.5 : m == 2 ? 0.2 : 0.1;
    return f * std::pow(10.0, e);
}

double yachsenschritt(double ymin, double ymax) {
    int m = 0, e = 0;
    normieren(ymax - ymin, m, e);
    const double f = m >= 6 ? 1 : m >= 3 ? 0.5 : 0.2;
    return f * std::pow(10.0, e);
}

std::string xachsentext(double t, double schritt) {
    return achsentext(t, schritt, false);
}

std::string yachsentext(double v, double schritt) {
    return achsentext(v, schritt, true);
}

void rechteck(int offeneseite, double x1, double x2, double y1, double y2) {
    if (offeneseite == 0) {
        positn(x1, y1);
        join(x2, y1);
        join(x2, y2);
        join(x1, y2);
        join(x1, y1);
        return;
    }
    if (offeneseite < 1 || offeneseite > 4) {
        return;
    }
    // The numbers 1 to 4 leave out the lower, upper, left and right side, so the corners must be
    // in order first. The closed rectangle above needs no order.
    if (x1 > x2) {
        std::swap(x1, x2);
    }
    if (y1 > y2) {
        std::swap(y1, y2);
    }
    switch (offeneseite) {
    case 1: positn(x1, y1); join(x1, y2); join(x2, y2); join(x2, y1); break;
    case 2: positn(x2, y2); join(x2, y1); join(x1, y1); join(x1, y2); break;
    case 3: positn(x1, y2); join(x2, y2); join(x2, y1); join(x1, y1); break;
    default: positn(x2, y2); join(x1, y2); join(x1, y1); join(x2, y1); break;
    }
}

void schraegkreuz(double x, double y, double dx, double dy) {
    positn(x - dx, y - dy);
    join(x + dx, y + dy);
    positn(x - dx, y + dy);
    join(x + dx, y - dy);
}

void xachse(bool mitgitter, int schrittart, std::string_view titel, double schritt) {
    const auto& z = abbildung;
    const auto f = z.benutzerfenster;
    const double strich = 0.5 * textzustand.zeilenhoehe / z.massstaby;
    double s = xachsenschritt(f.xmin, f.xmax);
    const double w = textbreite("000.0");
    // The step doubles until a label fits between two ticks; the count ends the loop where
    // doubling never gets there, as with a step of zero.
    for (int k = 0; k < 2000 && s < w; ++k) {
        s *= 2;
    }
    if (schrittart == 1) {
        s = std::fabs(schritt);
    }
    positn(f.xmin, f.ymin);
    join(f.xmax, f.ymin);
    if (s > 0 && std::isfinite(s)) {
        // First tick: the nearest multiple, moved up if it lies before the window. With s = 5 a
        // start of 7 goes to 5 and then 10, a start of 3 straight to 5.
        double t = std::nearbyint(f.xmin / s) * s;
        if (t < f.xmin) {
            t += s;
        }
        // In a window that runs from high to low the step turns negative, and the factor r turns
        // the end test round with it.
        const double r = f.xmax > f.xmin ? 1 : -1;
        s *= r;
        // The computed step is at least a label wide: its axis never has more.
        const int ticks = passendeticks(z.bildbereich.x2 - z.bildbereich.x1, w * std::fabs(z.massstabx));
        for (int k = 0; k < ticks && r * t < r * f.xmax; ++k) {
            const std::string l = xachsentext(t, s);
            positn(t, f.ymin);
            linefd(1.5);
            // A reversed axis leaves out labels at ticks not below xmin, but still draws their
            // strokes.
            if (!mitgitter && (f.xmax >= f.xmin || t < f.xmin)) {
                tcscendirekt(l);
            }
            positn(t, f.ymin);
            join(t, mitgitter ? f.ymax : f.ymin + strich);
            t += s;
        }
    }
    if (!titel.empty()) {
        positn(f.xmax, f.ymin);
        gspaceprop("w", -1.0);
        linefd(3.0);
        formattextrechts(titel, true);
    }
}

void yachse(bool mitgitter, int schrittart, std::string_view titel, double schritt, bool vorzeichen) {
    const auto& z = abbildung;
    const auto f = z.benutzerfenster;
    const double strich = textzustand.zeilenhoehe * 7 / 11 / z.massstabx;
    double s = yachsenschritt(f.ymin, f.ymax);
    if (schrittart == 1) {
        s = schritt < 1e-10 ? 1e-10 : schritt;
    }
    positn(f.xmin, f.ymin);
    join(f.xmin, f.ymax);
    if (std::isfinite(s)) {
        double t = std::nearbyint(f.ymin / s) * s;
        if (t < f.ymin) {
            t += s;
        }
        const double r = f.ymax > f.ymin ? 1 : -1;
        s *= r;
        // Labels a line high; a small picture keeps the ticks of the nominal step.
        const int ticks = std::max(ynominalticks, passendeticks(z.bildbereich.y2 - z.bildbereich.y1,
                                                                 textzustand.zeilenhoehe));
        for (int k = 0; k < ticks && r * t < r * f.ymax; ++k, t += s) {
            // A reversed axis skips ticks above its start altogether, strokes included. The step
            // is added in the loop head, so skipping cannot stall the loop.
            if (f.ymax < f.ymin && t > f.ymin) {
                continue;
            }
            const std::string l = yachsentext(vorzeichen ? -t : t, s);
            positn(f.xmin, t);
            linefdhalb(1.0);
            gspaceprop("8", -1.0);
            if (!mitgitter) {
                tcsenddirekt(l);
            }
            positn(f.xmin, t);
            join(mitgitter ? f.xmax : f.xmin + strich, t);
        }
    }
    if (!titel.empty()) {
        positn(f.xmin, f.ymax);
        linefd(-1.0);
        formattextzentriert(titel, true);
    }
}

void achsen(bool vorzeichen) {
    if (weltdatei()) {
        return;
    }
    xachse(false, 0, "", 0);
    yachse(false, 0, "", 0, vorzeichen);
}

void achsenmittitel(std::string_view xtitel, std::string_view ytitel) {
    if (weltdatei()) {
        return;
    }
    xachse(false, 0, xtitel, 0);
    yachse(false, 0, ytitel, 0, false);
}

void gitter() {
    if (weltdatei()) {
        return;
    }
    xachse(true, 0, "", 0);
    yachse(true, 0, "", 0, false);
    border();
}

void ygitter() {
    if (weltdatei()) {
        return;
    }
    yachse(true, 0, "", 0, false);
    border();
}

void bildende() {}

rdatumsformat datumsformatsetzen(int startjahr, bool mitzeiten) {
    rdatumsformat f;
    if (mitzeiten) {
        f.zeittrenner = ':';
        f.zeitformat = "hh:mm:ss";
    }
    f.kurzdatum = startjahr >= 2000 ? "dd.mm.yy" : "dd.mm.yyyy";
    return f;
}

std::string datumstext(const rdatumsformat& f, int jahr, int monat, int tag, double tage) {
    using namespace std::chrono;
    // Months and days out of range are held to 13 and 32 or to 0: still invalid for ok(), but
    // small enough not to wrap round to a valid value, as 257 might to 1.
    const year_month_day start{year{jahr}, month{static_cast<unsigned>(std::clamp(monat, 0, 13))},
                               day{static_cast<unsigned>(std::clamp(tag, 0, 32))}};
    // Beyond some 3.6 million days the year leaves 1..9999 anyway.
    if (!start.ok() || !std::isfinite(tage) || std::fabs(tage) > 4.0e6) {
        return {};
    }
    // Rounded down, not towards zero: half a day before the start is the day before.
    const year_month_day d{sys_days{start} + days{static_cast<int>(std::floor(tage))}};
    const int j = static_cast<int>(d.year());
    if (j < 1 || j > 9999) {
        return {};
    }
    const auto zwei = [](unsigned v) { return std::string(1, static_cast<char>('0' + v / 10 % 10)) +
                                              static_cast<char>('0' + v % 10); };
    std::string s = zwei(static_cast<unsigned>(d.day())) + f.datumstrenner + zwei(static_cast<unsigned>(d.month())) +
                    f.datumstrenner;
    if (f.kurzdatum == "dd.mm.yy") {
        s += zwei(static_cast<unsigned>(j % 100));
    } else {
        s += zwei(static_cast<unsigned>(j / 100)) + zwei(static_cast<unsigned>(j % 100));
    }
    return s;
}

void datumsachse(std::string_view titel, const rdatumsformat& f, int jahr, int monat, int tag,
                 double tageprozeiteinheit) {
    if (weltdatei()) {
        return;
    }
    const auto& z = abbildung;
    const auto fenster = z.benutzerfenster;
    const double strich = 0.5 * textzustand.zeilenhoehe / z.massstaby;
    double s = xachsenschritt(fenster.xmin, fenster.xmax);
    const double w = textbreite("000.0");
    for (int k = 0; k < 2000 && s < w; ++k) {
        s *= 2;
    }
    positn(fenster.xmin, fenster.ymin);
    join(fenster.xmax, fenster.ymin);
    const bool vorwaerts = fenster.xmax > fenster.xmin;
    if (s > 0 && std::isfinite(s) && vorwaerts) {
        double t = std::nearbyint(fenster.xmin / s) * s;
        if (t < fenster.xmin) {
            t += s;
        }
        const int ticks = passendeticks(z.bildbereich.x2 - z.bildbereich.x1, w * std::fabs(z.massstabx));
        const double groesse = getctrmag();
        const double abstand = s * std::fabs(z.massstabx);   // device units between ticks
        // One day in axis units: at 1/24 day per unit this is 24. Without a positive factor it is
        // 0, and then each tick may carry a date.
        const double tag1 = tageprozeiteinheit > 0 ? 1 / tageprozeiteinheit : 0;
        bool erstes = true;
        double letztes = 0;
        for (int k = 0; k < ticks && t < fenster.xmax; ++k, t += s) {
            positn(t, fenster.ymin);
            linefd(1.5);
            tcscendirekt(xachsentext(t, s));
            if (erstes || t - letztes >= tag1) {
                // A tick that misses zero by a tiny negative rest would be rounded down to the day
                // before, so it counts as 0.
                const std::string d = datumstext(f, jahr, monat, tag, std::fabs(t) < s / 10 ? 0 : t * tageprozeiteinheit);
                if (!d.empty()) {
                    const double b = textbreite(d) * std::fabs(z.massstabx);
                    // A date may fill at most 1/1.4 of the tick distance: at a distance of 140 a
                    // date 200 wide is written at half size.
                    if (b > abstand / 1.4 && b > 0) {
                        ctrmag(groesse * abstand / 1.4 / b);
                    }
                    positn(t, fenster.ymin);
                    linefd(3.0);
                    tcscendirekt(d);
                    ctrmag(groesse);
                    // Only a date really written counts; an empty one leaves the next tick its
                    // chance.
                    erstes = false;
                    letztes = t;
                }
            }
            positn(t, fenster.ymin);
            join(t, fenster.ymin + strich);
        }
    }
    if (!titel.empty()) {
        positn(fenster.xmax, fenster.ymin);
        gspaceprop("w", -1.0);
        linefd(4.5);
        formattextrechts(titel, true);
    }
}
