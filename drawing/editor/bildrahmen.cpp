/*
 * Stores the host picture's window, frame and sheet and derives the scale factors from them; the
 * pixel frame can be recomputed alone for another pixel size.
 */
#include "drawing/editor/bildrahmen.h"

#include <cmath>

#include "base/abbildung.h"

void rbildrahmen::setzen(std::string_view plotname, std::int32_t welchegraphik, double xm1, double ym1, double xm2,
                         double ym2, double xp1, double yp1, double xp2, double yp2, double verhaeltnis, double pel,
                         double blattbreite, double blatthoehe, std::int32_t windschr, bool nmybaugrube_rechts,
                         double einheitenjepixel) {
    plotnamen = plotname;
    welchegraph = welchegraphik;
    windschrift = windschr;
    verhaelt = verhaeltnis;
    pel_pel = pel;
    breiteinmm = blattbreite;
    hoeheinmm = blatthoehe;
    mybaugrube_rechts = nmybaugrube_rechts;
    xma = xm1;
    yma = ym1;
    xmb = xm2;
    ymb = ym2;
    xpa = xp1;
    ypa = yp1;
    xpb = xp2;
    ypb = yp2;
    // The sheet height scales x as well as y: a frame from 0 to 0.5 on a sheet 200 mm high spans
    // 100 mm, so a window 50 wide gives a factor of 0.5.
    const double bx = (xp2 - xp1) * blatthoehe;
    const double by = (yp2 - yp1) * blatthoehe;
    mx_mx = bx != 0 ? (xm2 - xm1) / bx : 0;
    my_my = by != 0 ? (ym2 - ym1) / by : 0;
    // An empty frame or window leaves 0 here, which is replaced by 1.
    if (mx_mx == 0 || !std::isfinite(mx_mx)) {
        mx_mx = 1;
    }
    if (my_my == 0 || !std::isfinite(my_my)) {
        my_my = 1;
    }
    // Comes last because it reads the members set above.
    rahmenberechnen(einheitenjepixel);
}

void rbildrahmen::rahmenberechnen(double einheitenjepixel) {
    rrahmenfaktoren f;
    f.berechnen(verhaelt, einheitenjepixel, xpa, ypa, xpb, ypb, xma, yma, xmb, ymb);
    xpp1 = f.xpp1, ypp1 = f.ypp1, xpp2 = f.xpp2, ypp2 = f.ypp2;
    fakx = f.fakx, faky = f.faky;
}
