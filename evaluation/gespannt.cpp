/*
 * Marks the confined parts of an aquifer on the plan and derives two node fields from the
 * potential, the aquifer's top and base and the covering layer. The dialog writes its choices into
 * the shared evaluation settings, which the drawing routine reads later to decide between filled
 * elements and letters. For the two fields, one flag selects the quantity throughout: filling the
 * work field, finding its range and picking its stored range. The range prefers the extremes over
 * the stored times and scans the nodes in memory only when those are unusable.
 */
#include "evaluation/gespannt.h"

#include <algorithm>
#include <cmath>

#include "base/dialogs/diazuvo.h"
#include "base/dialogs/farben.h"
#include "base/geraet.h"
#include "base/stift.h"
#include "graphics/formen.h"
#include "graphics/geraete.h"
#include "graphics/plot.h"
#include "graphics/text.h"
#include "results/ergebnisdaten.h"
#include "results/glatt.h"
#include "results/plan.h"
#include "results/zeitschritte.h"

namespace {

auto& ed() { return ergebnisdaten; }
auto& aw() { return auswertungseinstellungen; }
std::size_t ix(std::int32_t i) { return static_cast<std::size_t>(i); }
double kx(std::int32_t k) { return ed().knotenx[ix(k)]; }
double ky(std::int32_t k) { return ed().knoteny[ix(k)]; }
// Corner j counts from 1 to 3 and entry 0 stays unused: element 2 reads entries 4, 5 and 6.
std::int32_t eknoten(std::int32_t e, int j) { return ed().elementknoten[ix(3 * e - 3 + j)]; }

// The letter's pen: 0.16 mm, thin beside the 2.5 mm letter.
constexpr float buchstabenstift = 0.16f;

// Kinds 0 and 4 have a covering layer above the aquifer.
bool mitdeckschicht() { return ed().systemart == 0 || ed().systemart == 4; }

// The saturated height ends at the aquifer's top. With base 4 and top 10, a potential of 12 gives
// 6 and a potential of 8 gives 4. A potential below the base gives a negative value, which is not
// cut off.
double knotenmaechtigkeit(std::int32_t k) {
    const auto& d = ed();
    const double h = d.potential[ix(k)], oben = d.okgwl[ix(k)];
    return (oben < h ? oben : h) - d.ukgwl[ix(k)];
}

// Turns negative where the potential stands above the reference surface.
double knotenflurabstand(std::int32_t k) {
    const auto& d = ed();
    return (mitdeckschicht() ? d.okds[ix(k)] : d.okgwl[ix(k)]) - d.potential[ix(k)];
}

double knotenfeld(bool maechtigkeit, std::int32_t k) {
    return maechtigkeit ? knotenmaechtigkeit(k) : knotenflurabstand(k);
}

}  // namespace

bool knotengespannt(std::int32_t k) { return ed().potential[ix(k)] > ed().okgwl[ix(k)]; }

// The colour button does not end the dialog: the loop builds it again so that the button appears
// in the newly chosen colour.
bool gespanntebereichedialog() {
    auto& a = aw();
    tdiazuvo& dia = hauptdialog;
    for (;;) {
        dia.init(geraetezustand.ansichtfenster, "Gespannte Bereiche", 0);
        dia.textzeilen(0, 0, 20, "\"Gespannte\" Knoten werden|mit einem \"G\" gekennzeichent.|", 0);
        dia.textzeilen(0, 50, 20, "Vollständig gespannte Elemente|können eingefärbt werden.|", 0);
        const int faerben = dia.add(8, 100, "&einfärben", tdiazuvo::setze56(a.gespanntefaerben == schalterja), 0);
        const rcolor_ext& f = a.gespanntfarbe;
        const int farbe = dia.addfarbbutton(8, 130, "&Farbe ändern", dialogart::knopf, "DDD", f.r, f.g, f.b, 0);
        dia.setzeswapaktiv(farbe, faerben, a.gespanntefaerben == schalterja);
        const int ok = dia.okabbruchzeile(176, 0, "&OK       ", 160, "&Abbruch ");
        const int knopf = dia.doit(false);
        if (knopf != ok && knopf != farbe) {
            return false;
        }
        // Read before the colour dialog opens, since the next pass sets up the check box from this
        // setting.
        a.gespanntefaerben = dia.getbool56(faerben);
        if (knopf == ok) {
            return true;
        }
        auto& g = a.gespanntfarbe;
        (void)farbdialog(g.r, g.g, g.b, "Gespannt", false);
    }
}

void gespanntebereichezeichnen() {
    const auto& d = ed();
    const auto& p = plan;
    const auto& a = aw();
    (void)netzkantenzeichnen();
    ctrmag(p.schriftgroesseachsen);
    achsen(false);
    cspace(p.xp1, p.xp2, p.yp1, p.yp2);
    // The colour goes into the last table entry, index farbanzahl - 1, which the fill below
    // addresses by the number farbanzahl.
    stiftzustand.farbtabelle[farbanzahl - 1] = a.gespanntfarbe;
    if (a.gespanntefaerben == schalterja) {
        tfillpoly poly;
        for (std::int32_t e = 1; e <= d.kel; ++e) {
            if (!(knotengespannt(eknoten(e, 1)) && knotengespannt(eknoten(e, 2)) && knotengespannt(eknoten(e, 3)))) {
                continue;
            }
            initpoly(poly);
            // The first corner comes again at the end to close the outline.
            for (int j : {1, 2, 3, 1}) {
                addpoly(poly, kx(eknoten(e, j)), ky(eknoten(e, j)));
            }
            fuellepoly(poly, farbanzahl);
        }
        // The filled picture carries no letters; the rest of the routine is the other variant.
        return;
    }
    setzestiftdirekt(a.gespanntfarbe.r, a.gespanntfarbe.g, a.gespanntfarbe.b, buchstabenstift);
    ctrmag(p.schriftgroesserest);
    for (std::int32_t k = 1; k <= d.kkn; ++k) {
        if (knotengespannt(k)) {
            positn(kx(k), ky(k));
            linefd(0.5);
            tcscendirekt("G");
        }
    }
    // The letters used a pen set directly from the colour, so pen 1 is selected again for whatever
    // is drawn next.
    setzestift(1);
}

void maechtigkeitflurabstandfuellen(bool maechtigkeit) {
    auto& d = ed();
    for (std::int32_t k = 1; k <= d.kkn; ++k) {
        d.knotenwert[ix(k)] = knotenfeld(maechtigkeit, k);
    }
}

rwertebereich maechtigkeitflurabstandbereich(bool maechtigkeit) {
    const auto& z = allezeiten;
    const auto& d = ed();
    double mn = maechtigkeit ? z.maechtigkeitmin : z.flurabstandmin;
    double mx = maechtigkeit ? z.maechtigkeitmax : z.flurabstandmax;
    // Written as a negation so that NaN extremes also lead to the scan, as do reversed ones.
    if (z.zeitenanzahl < 1 || !(mn <= mx)) {
        // No stored step was scanned: the step in memory.
        for (std::int32_t k = 1; k <= d.kkn; ++k) {
            const double w = knotenfeld(maechtigkeit, k);
            mn = k == 1 ? w : std::min(mn, w);
            mx = k == 1 ? w : std::max(mx, w);
        }
        if (d.kkn < 1) {
            mn = mx = 0;
        }
    }
    rwertebereich b;
    // A range that is not finite cannot be divided into steps; the caller gets a default-built
    // one.
    if (!std::isfinite(mn) || !std::isfinite(mx)) {
        return b;
    }
    // A constant field would give a step of 0. A field of 5 throughout becomes 5 to 5.0001 before
    // rounding.
    if (mx <= mn) {
        mx = mn + 1e-4;
    }
    b.min = mn;
    b.max = mx;
    // Seven steps are the starting point for the rounding: 0 to 14 enters it with a step of 2.
    b.abstd = (mx - mn) / 7;
    tkrig::getisoaminmaxbstd(b.min, b.max, b.abstd);
    return b;
}

// A reference into the shared settings, so an assignment by the caller changes them.
rwertebereich& maechtigkeitflurabstandisobereich(bool maechtigkeit) {
    return maechtigkeit ? aw().maechtigkeit : aw().flurabstand;
}

rwertebereich& maechtigkeitflurabstandvorher(bool maechtigkeit) {
    return maechtigkeit ? aw().maechtigkeitvorher : aw().flurabstandvorher;
}

int isolinienartfragen(std::string_view titel) {
    return ergebnisumgebung->meldung(titel, "Wie sollen die Isolinien dargestellt werden ?|",
                                     "normal   |farbig   |Abbruch  |");
}
