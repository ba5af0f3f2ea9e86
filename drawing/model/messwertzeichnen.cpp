/*
 * Paints a diagram of measured value pairs inside a frame and computes the straight line fitted to
 * them. paint picks one of two painters by the diagram type: one draws values across and depths
 * downwards as bars or a line, the other an x-y plot with an optional fitted line. Both run in a
 * fixed order: frame and text size, grid with labels, titles, then the data on top. The pairs
 * start at index 1, and their number is clamped to the array limit before it is used. Pen and clip
 * switch are shared plot state, which two small guard classes put back.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "base/geraet.h"
#include "base/schalter.h"
#include "base/stift.h"
#include "base/zahltext.h"
#include "drawing/model/messwert.h"
#include "graphics/plot.h"
#include "graphics/schraff.h"
#include "graphics/text.h"

namespace {

// Pen 100 of the pen table carries the diagram's line pen while it paints.
constexpr int linienstiftnr = 100;

// Grid values a, a + s, ... while v < e (abwaerts: a, a - s, ... while
// v > e). Nothing when s is not above 0, the first step does not advance
// or the axis needs more lines than the limit.
template <class F>
void gitterwerte(double a, double e, double s, bool abwaerts, F linie) {
    // The negated test also turns away a step that is not a number. The two sums catch a step lost
    // in rounding: at a = 1e17 a step of 0.001 leaves a unchanged, and the loop below would draw
    // the same line again and again.
    if (!(s > 0) || !std::isfinite(a) || a + s == a || a - s == a) {
        return;
    }
    const double n = abwaerts ? (a - e) / s : (e - a) / s;
    // Written as a negation so that an n that is not a number is refused too.
    if (!(n <= gitterlinienhoechstens)) {
        return;
    }
    int k = 0;
    // Rounding adds up in v, so callers pass an end a little beyond the last wanted value. The
    // counter is a second stop besides the test of n.
    for (double v = a; (abwaerts ? v > e : v < e) && k <= gitterlinienhoechstens; v += abwaerts ? -s : s, ++k) {
        linie(v);
    }
}

// Decades a, 10 a, 100 a, ... while v < e; nothing unless a is above 0.
template <class F>
void dekaden(double a, double e, F linie) {
    if (!(a > 0) || !std::isfinite(a)) {
        return;
    }
    int k = 0;
    // With a = 0.1 and e = 110 this gives 0.1, 1, 10 and 100. The counter ends the loop when e is
    // infinite.
    for (double v = a; v < e && k <= gitterlinienhoechstens; v *= 10, ++k) {
        linie(v);
    }
}

// Held within 0..b; not a number gives 0.
double geklemmt(double w, double b) {
    if (!(w > 0)) {
        return 0;
    }
    return std::min(w, b);
}

// A scale factor that is not finite (an empty axis) maps everything to the start.
double faktor(double laenge, double spanne) {
    const double f = laenge / spanne;
    return std::isfinite(f) ? f : 0;
}

// Only trailing spaces are cut; a text of nothing but spaces becomes empty.
std::string rechtsgetrimmt(const std::string& s) {
    const std::size_t e = s.find_last_not_of(' ');
    return e == std::string::npos ? std::string() : s.substr(0, e + 1);
}

// The limits lie just under the decades because repeated multiplication by 10 can land slightly
// low. A value of 0.0099999 still counts as 0.01 and gets two decimals, where a limit of exactly
// 0.01 would give it three.
std::string logbeschriftung(double v) {
    if (v < 0.0000099 || v > 10000.1) {
        return exponenttext(v, 1);
    }
    if (v < 0.000099) {
        return zahltext(v, 1, 5);
    }
    if (v < 0.00099) {
        return zahltext(v, 1, 4);
    }
    if (v < 0.0099) {
        return zahltext(v, 1, 3);
    }
    if (v < 0.099) {
        return zahltext(v, 1, 2);
    }
    if (v < 0.99) {
        return zahltext(v, 1, 1);
    }
    // From 0.99 up to 10000.1 the value is rounded to a whole number, which fits 32 bits because
    // larger values left at the top.
    return ganzzahltext(static_cast<std::int32_t>(std::lround(v)), 0);
}

// Corners run from (links, oben) across and then down; y grows upwards, so the depth is
// subtracted. Negative sizes are not corrected here.
tschraff rahmenpolygon(const tucollecmesswert& d) {
    tschraff p;
    p.add(d.links, d.oben);
    p.add(d.links + d.breite, d.oben);
    p.add(d.links + d.breite, d.oben - d.tiefe);
    p.add(d.links, d.oben - d.tiefe);
    return p;
}

// The beginning both kinds share: the frame filled and outlined with a
// doubled pen, then the text size.
void rahmenzeichnen(const tucollecmesswert& d) {
    newpenbreite(2 * stiftbreite());
    tschraff p = rahmenpolygon(d);
    p.farbfuellen(d.a.hintergrundfarbe);
    p.umrahmen();
    newpenbreite(stiftbreite());
    ctrmag(d.a.rmag);
}

// Pen 100 loaded with the line pen and selected; its old entry and the
// clip switch come back at the end.
class tlinienstift {
public:
    // The switch is saved in the initialiser, before the body clears it. If the table has no entry
    // 100, the pen is still selected but nothing is overwritten.
    explicit tlinienstift(const rstifttype_ext& s) : sperre_(plotzustand.ohneclippolygon) {
        if (rstifttype_ext* e = stifteintrag(linienstiftnr)) {
            alt_ = *e;
            *e = s;
        }
        setzestift(linienstiftnr);
        plotzustand.ohneclippolygon = false;
    }
    ~tlinienstift() {
        plotzustand.ohneclippolygon = sperre_;
        if (rstifttype_ext* e = stifteintrag(linienstiftnr)) {
            *e = alt_;
        }
        // Pen 1 is selected afterwards, whatever pen was active before the guard was made.
        setzestift(1);
    }
    // A copy would restore the old pen entry and the switch a second time, perhaps in the middle
    // of painting.
    tlinienstift(const tlinienstift&) = delete;
    tlinienstift& operator=(const tlinienstift&) = delete;

private:
    bool sperre_;
    rstifttype_ext alt_{};
};

// Puts the clip switch back when a paint method is left. It is declared before anything is drawn,
// so it is destroyed after a tlinienstift made later in the same method and has the last word.
class tsperrebehalten {
public:
    tsperrebehalten() : alt_(plotzustand.ohneclippolygon) {}
    ~tsperrebehalten() { plotzustand.ohneclippolygon = alt_; }
    tsperrebehalten(const tsperrebehalten&) = delete;
    tsperrebehalten& operator=(const tsperrebehalten&) = delete;

private:
    bool alt_;
};

}  // namespace

// Number of decimals an axis label needs, from 1 to 4. The step is written with four decimals and
// searched from the last one back for a digit other than 0: 0.25 becomes "0.2500" and gives 2,
// while 0.5 and 10 both give 1.
int achsendezimalen(double schritt) {
    const std::string t = zahltext(schritt, 1, 4);
    const std::size_t punkt = t.find('.');
    if (punkt == std::string::npos || t.find_first_of("Ee") != std::string::npos) {
        return 1;
    }
    for (std::size_t stelle = 4; stelle >= 2; --stelle) {
        if (punkt + stelle < t.size() && t[punkt + stelle] != '0') {
            return static_cast<int>(stelle);
        }
    }
    return 1;
}

// Orders the pairs by ascending depth, swapping x and y together so that they stay paired. The bar
// loop in paintbalkenlinie relies on this order but does not sort itself. Pairs of equal depth may
// change places.
void tucollecmesswert::sortieren() {
    const int n = std::clamp(anzwerte, 0, diagrammwerte);
    for (int i = 1; i < n; ++i) {
        for (int j = i + 1; j <= n; ++j) {
            const auto ui = static_cast<std::size_t>(i), uj = static_cast<std::size_t>(j);
            if (mwy[uj] < mwy[ui]) {
                std::swap(mwy[ui], mwy[uj]);
                std::swap(mwx[ui], mwx[uj]);
            }
        }
    }
}

// Least-squares line y = aregre + bregre * x and its correlation coefficient, over the pairs with
// y above 0. The results are valid only on true: a late failure has already replaced xquer, yquer
// and nregre but left the other three as they were.
bool tucollecmesswert::regression() {
    const int anz = std::clamp(anzwerte, 0, diagrammwerte);
    if (anz < 3) {
        return false;
    }
    int n = 0;
    double sx = 0, sy = 0;
    for (int i = 1; i <= anz; ++i) {
        const auto u = static_cast<std::size_t>(i);
        if (mwy[u] > 0) {
            ++n;
            sx += mwx[u];
            sy += mwy[u];
        }
    }
    if (n < 2) {
        return false;
    }
    xquer = sx / n;
    yquer = sy / n;
    nregre = n;
    double sxy = 0, sxx = 0, syy = 0;
    for (int i = 1; i <= anz; ++i) {
        const auto u = static_cast<std::size_t>(i);
        if (mwy[u] > 0) {
            // The second pass needs the finished means, since it sums products of the deviations
            // from them.
            const double dx = mwx[u] - xquer, dy = mwy[u] - yquer;
            sxy += dx * dy;
            sxx += dx * dx;
            syy += dy * dy;
        }
    }
    // All used x or all used y equal: neither line nor coefficient.
    if (!(sxx > 0) || !(sxx * syy > 0)) {
        return false;
    }
    // For (1,2), (2,4), (3,6) the means are 2 and 4, sxy = 4, sxx = 2 and syy = 8. That gives
    // bregre = 2, aregre = 0 and korrel = 4 / sqrt(16) = 1.
    bregre = sxy / sxx;
    aregre = yquer - bregre * xquer;
    korrel = sxy / std::sqrt(sxx * syy);
    return true;
}

// Types 3 and 4 go to the x-y plot, any other number to bars and lines. A size of 0 is replaced in
// the object itself, so the change outlasts the painting.
void tucollecmesswert::paint() {
    if (breite == 0) {
        breite = 0.01;
    }
    if (tiefe == 0) {
        tiefe = 0.01;
    }
    if (a.artdesdiagramms == 3 || a.artdesdiagramms == 4) {
        paintxy();
    } else {
        paintbalkenlinie();
    }
}

void tucollecmesswert::paintbalkenlinie() {
    if (breite == 0) {
        breite = 0.01;
    }
    if (tiefe == 0) {
        tiefe = 0.01;
    }
    // Turns a negative size into a positive one over the same area: oben = 10 with tiefe = -4
    // becomes oben = 14 with tiefe = 4. The bar clipping below needs positive sizes.
    if (tiefe < 0) {
        tiefe = -tiefe;
        oben += tiefe;
    }
    if (breite < 0) {
        breite = -breite;
        links -= breite;
    }
    const tsperrebehalten sperre;
    rahmenzeichnen(*this);
    const bool logarithmisch = a.logarithmisch == 1;
    const double flin = faktor(breite, max_xmesswert - min_xmesswert);
    const double flog = faktor(breite, std::log(max_xmesswert) - std::log(min_xlogmesswert));
    const auto xpos = [&](double v) {
        if (logarithmisch) {
            // A value of 0 or less has no logarithm and goes to the left edge. With an axis from
            // 0.1 to 1000 and breite = 8, the value 10 lies two of four decades in, at links + 4.
            return v > 0 ? links + (std::log(v) - std::log(min_xlogmesswert)) * flog : links;
        }
        return links + (v - min_xmesswert) * flin;
    };
    const int anz = std::clamp(anzwerte, 0, diagrammwerte);
    const auto x = [&](int i) { return mwx[static_cast<std::size_t>(i)]; };
    const auto y = [&](int i) { return mwy[static_cast<std::size_t>(i)]; };

    // Value grid with its labels above the top edge, reading upwards.
    double breitester = 0;
    const auto wertlinie = [&](double v, const std::string& text) {
        ctrori(90);
        positn(xpos(v), oben);
        join(xpos(v), oben - tiefe);
        // Back to the top edge, because the grid line ended at the bottom and the label belongs
        // above the frame.
        positn(xpos(v), oben);
        linefd(0.5);
        gspaceprop("W", 1.0);
        typecshintergrund(text, 1);
        // The labels stand upright, so the longest one decides how far up the titles must move.
        breitester = std::max(breitester, textbreite(text));
        ctrori(0);
    };
    if (logarithmisch) {
        dekaden(min_xlogmesswert, 1.1 * max_xmesswert, [&](double v) { wertlinie(v, logbeschriftung(v)); });
    } else {
        const int stellen = achsendezimalen(d_xmesswert);
        // The extra half step keeps the last line despite rounding: 0 to 10 in steps of 2 runs up
        // to 11 and draws 0, 2, 4, 6, 8, 10.
        gitterwerte(min_xmesswert, max_xmesswert + d_xmesswert / 2, d_xmesswert, false,
                    [&](double v) { wertlinie(v, zahltext(v, 1, stellen)); });
    }
    double mx = 1, my = 1;
    getmassstab(mx, my);
    const double titelhoehe = breitester + 1.5 * faktor(my, mx) * textbreite("WW");

    // Depth lines, labelled left of the frame.
    const int tiefenstellen = logarithmisch ? 1 : achsendezimalen(d_xmesswert);
    // The lines are drawn in any case; the switch governs only their labels. A dtiefe of 0 gives
    // no lines, since gitterwerte refuses it.
    gitterwerte(0, tiefe + 0.05 * dtiefe, dtiefe, false, [&](double t) {
        positn(links, oben - t);
        join(links + breite, oben - t);
        if (a.booltiefe == schalterja) {
            positn(links, oben - t);
            linefd(0.5);
            gspaceprop("W", -1.0);
            tcsendhintergrund(zahltext(t, 1, tiefenstellen), 1);
        }
    });

    positn(links + breite / 2, oben + titelhoehe);
    tcscenhintergrund(rechtsgetrimmt(xmessname), 1);
    if (a.booldianame == schalterja) {
        positn(links + breite / 2, oben + titelhoehe);
        linefd(-1.5);
        tcscenhintergrund(rechtsgetrimmt(myname), 1);
    }

    if (a.artdesdiagramms == 1) {
        const double basis = logarithmisch ? min_xlogmesswert : min_xmesswert;
        // Bars grow from the value 0, held within the frame. With an axis from -5 to 5 and breite
        // = 10, w0 is 5: a value of 2 spans 5 to 7, a value of -2 spans 3 to 5. An axis starting
        // above 0 has its bars start at the left edge.
        const double w0 = logarithmisch ? 0 : geklemmt(xpos(0) - links, breite);
        for (int i = 1; i <= anz; ++i) {
            if (!(x(i) > basis)) {
                continue;
            }
            const double w = geklemmt(xpos(x(i)) - links, breite);
            // The bar is centred on its depth and cut at the frame's top. With oben = 100, depth
            // 0.5 and balkenbreite = 2 it reaches from 100 down to 98.5.
            const double yo = std::min(oben - y(i) + a.balkenbreite / 2, oben);
            double yu = oben - y(i) - a.balkenbreite / 2;
            // A bar above the frame is left out; the pairs below it still count.
            if (yu > oben) {
                continue;
            }
            yu = std::max(yu, oben - tiefe);
            // Depths ascend: a bar below the frame ends the bars.
            if (yo < yu) {
                break;
            }
            tschraff balken;
            balken.add(links + w, yo);
            balken.add(links + w0, yo);
            balken.add(links + w0, yu);
            balken.add(links + w, yu);
            balken.farbfuellen(a.balkenfarbe);
            balken.umrahmen();
        }
    }

    tschraff rahmen = rahmenpolygon(*this);
    if (a.artdesdiagramms == 2) {
        // The guard ends with this block, so the value labels below no longer use the line pen.
        const tlinienstift stift(a.linienstift);
        for (int i = 2; i <= anz; ++i) {
            // On a logarithmic axis a segment is drawn only if both its ends are on or above the
            // axis start.
            if (logarithmisch && !(x(i - 1) >= min_xlogmesswert && x(i) >= min_xlogmesswert)) {
                continue;
            }
            rahmen.myverbinde(xpos(x(i - 1)), oben - y(i - 1), xpos(x(i)), oben - y(i));
        }
    }

    if (a.mitmesswerten == schalterja) {
        setzestift(1);
        ctrmag(a.rmag);
        for (int i = 1; i <= anz; ++i) {
            if (logarithmisch && !(x(i) >= min_xlogmesswert)) {
                continue;
            }
            positn(xpos(x(i)), oben - y(i));
            linefd(0.5);
            gspaceprop("w", 1.0);
            // Each value gets its own number of decimals: 2.5 is written with one, 2.75 with two.
            typecsweiss(zahltext(x(i), 1, achsendezimalen(x(i))), 1, false);
        }
    }
}

// Unlike paintbalkenlinie, this keeps negative sizes, so an axis can run leftwards or the frame
// upwards from oben. The edges and label sides below therefore depend on the signs.
void tucollecmesswert::paintxy() {
    if (breite == 0) {
        breite = 0.01;
    }
    if (tiefe == 0) {
        tiefe = 0.01;
    }
    const tsperrebehalten sperre;
    rahmenzeichnen(*this);
    const double fx = faktor(breite, max_xmesswert - min_xmesswert);
    const double fy = faktor(tiefe, max_ymesswert - min_ymesswert);
    const auto xpos = [&](double v) { return links + (v - min_xmesswert) * fx; };
    const auto ypos = [&](double v) { return oben - tiefe + (v - min_ymesswert) * fy; };
    // With oben = 10 and tiefe = -4 the lower edge is 10 and the upper one 14.
    const double unterkante = std::min(oben, oben - tiefe);
    const double oberkante = std::max(oben, oben - tiefe);
    const int xstellen = achsendezimalen(d_xmesswert);
    const int ystellen = achsendezimalen(d_ymesswert);
    const std::string maxtext = zahltext(max_xmesswert, 1, xstellen);
    const bool gedreht = std::fabs(1.5 * d_xmesswert / breite) >= textbreite(maxtext);

    gitterwerte(min_xmesswert, max_xmesswert + d_xmesswert / 2, d_xmesswert, false, [&](double v) {
        positn(xpos(v), oben);
        join(xpos(v), oben - tiefe);
        positn(xpos(v), unterkante);
        const std::string text = zahltext(v, 1, xstellen);
        if (gedreht) {
            ctrori(90);
            linefd(0.5);
            gspaceprop("W", -1.0);
            tcsendhintergrund(text, 1);
            ctrori(0);
        } else {
            linefd(1.5);
            tcscenhintergrund(text, 1);
        }
    });
    // Counted down from the maximum, so a line lies exactly on it even if the range is no multiple
    // of the step: 10 to 0 in steps of 3 gives 10, 7, 4, 1.
    gitterwerte(max_ymesswert, min_ymesswert - d_ymesswert / 2, d_ymesswert, true, [&](double v) {
        positn(links, ypos(v));
        join(links + breite, ypos(v));
        positn(links, ypos(v));
        linefd(0.5);
        const std::string text = zahltext(v, 1, ystellen);
        // With a negative width links is the right-hand edge, so the labels go to its other side
        // to stay outside the frame.
        if (breite >= 0) {
            gspaceprop("W", -1.0);
            tcsendhintergrund(text, 1);
        } else {
            gspaceprop("W", 1.0);
            typecshintergrund(text, 1);
        }
    });

    double l = 0;
    if (gedreht) {
        ctrori(90);
        // The smallest value can have the longer text, for instance through a minus sign. It is
        // measured while turned, like the labels it must clear.
        l = std::max(textbreite(maxtext), textbreite(zahltext(min_xmesswert, 1, xstellen)));
        ctrori(0);
    } else {
        l = textbreite(maxtext);
    }
    positn(links + breite / 2, unterkante - l);
    linefd(2.5);
    tcscenhintergrund(rechtsgetrimmt(xmessname), 1);

    const double ly =
        std::max(textbreite(zahltext(max_ymesswert, 1, ystellen)), textbreite(zahltext(min_ymesswert, 1, ystellen)));
    if (breite > 0) {
        positn(links - ly, oben - tiefe / 2);
        gspaceprop("W", -1.0);
        ctrori(90);
        linefd(-1.0);
    } else {
        positn(links + ly, oben - tiefe / 2);
        gspaceprop("W", 1.0);
        ctrori(90);
        linefd(2.0);
    }
    tcscenhintergrund(rechtsgetrimmt(ymessname), 1);
    ctrori(0);

    if (a.booldianame == schalterja) {
        positn(links + breite / 2, oberkante);
        linefd(-1.5);
        tcscenhintergrund(rechtsgetrimmt(myname), 1);
    }

    tschraff rahmen = rahmenpolygon(*this);
    // Lives to the end of the method, so the fitted line is drawn with the line pen as well.
    const tlinienstift stift(a.linienstift);
    const int anz = std::clamp(anzwerte, 0, diagrammwerte);
    for (int i = 2; i <= anz; ++i) {
        const auto v = static_cast<std::size_t>(i - 1), u = static_cast<std::size_t>(i);
        rahmen.myverbinde(xpos(mwx[v]), ypos(mwy[v]), xpos(mwx[u]), ypos(mwy[u]));
    }
    // Only type 4 computes the fit, anew at each painting; if none is possible, line and
    // coefficient are both left out.
    if (a.artdesdiagramms == 4 && regression()) {
        setstrichelung(1, 3.0);
        // The ends stay a ten-thousandth of the width inside the frame's sides.
        rahmen.myverbinde(links + 0.0001 * breite, ypos(aregre + bregre * min_xmesswert), links + 0.9999 * breite,
                          ypos(aregre + bregre * max_xmesswert));
        setstrichelung(0, 2.0);
        ctrmag(a.rmag);
        positn(links, oben);
        linefd(1.5);
        gspaceprop("W", 1.0);
        // The white text background is wanted for the coefficient alone, so the earlier setting is
        // kept and put back.
        const int weiss = textzustand.texthintergrundweiss;
        textzustand.texthintergrundweiss = schalterja;
        typecshintergrund("r = " + zahltext(korrel, 1, 5), 1);
        textzustand.texthintergrundweiss = weiss;
    }
}
