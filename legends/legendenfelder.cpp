/*
 * Turns lines of legend blocks into numbers and text, and mouse pixels into sheet positions for
 * hitting and gripping legend boxes. The readers report a missing line by returning false and
 * leave the target as it was. verschiebeklick delivers the window position that kastengreifen can
 * then test against a box.
 */
#include "legends/legendenfelder.h"

#include <cmath>

#include "base/textcodec.h"
#include "base/textzeilen.h"
#include "base/zahltext.h"
#include "graphics/plot.h"

void zeilenfeld(std::string_view zeile, int n, char trenner, std::int32_t& wert, tfeldregel regel) {
    std::int32_t w = 0;
    if (ganzfeld(holefeld(zeile, n, trenner), w)) {
        wert = w;
    } else if (regel == tfeldregel::null) {
        wert = 0;
    }
}

void zeilenfeld(std::string_view zeile, int n, char trenner, std::uint8_t& wert, tfeldregel regel) {
    std::int32_t w = 0;
    if (ganzfeld(holefeld(zeile, n, trenner), w)) {
        // Keeps the low byte without clamping: 300 becomes 44 and -1 becomes 255.
        wert = static_cast<std::uint8_t>(static_cast<std::uint32_t>(w) & 0xFFu);
    } else if (regel == tfeldregel::null) {
        wert = 0;
    }
}

bool legendenreal(tzeilenleser& f, double& w) {
    double neu = 0;
    if (!f.real(neu)) {
        return false;
    }
    // A value that is not finite still counts as a line read, so the following lines of the block
    // stay in step.
    if (std::isfinite(neu)) {
        w = neu;
    }
    return true;
}

bool legendentext(tzeilenleser& f, std::string& t) {
    std::string_view z;
    if (!f.zeile(z)) {
        return false;
    }
    t = windows1252zuutf8(z, tcp1252luecke::steuerzeichen);
    return true;
}

bool verschiebeklick(int xmo, int ymo, double verhaeltnis, const rblattfenster& f, double& x, double& y) {
    // An empty range would divide by zero below; x and y stay untouched then.
    if (f.xpb == f.xpa || f.ypb == f.ypa) {
        return false;
    }
    const double px = pixelzublattx(xmo, 1.0, verhaeltnis);
    const double py = pixelzublatty(ymo, 1.0, verhaeltnis);
    // Linear mapping: with xpa 0.2, xpb 0.6, xma 0 and xmb 100, px 0.3 gives x = 25.
    x = f.xma + (px - f.xpa) * (f.xmb - f.xma) / (f.xpb - f.xpa);
    y = f.yma + (py - f.ypa) * (f.ymb - f.yma) / (f.ypb - f.ypa);
    return true;
}

std::int32_t kastengreifen(const rlegendenkasten& k, double x, double y, double& x1, double& y1, double& dx,
                           double& dy, double& dxdelta, double& dydelta) {
    // The edges themselves count as outside, and on 0 none of the outputs is written.
    if (!k.innen(x, y)) {
        return 0;
    }
    x1 = x;
    y1 = y;
    // Offset from the click to the lower left corner, negative inside the box; added to a later
    // mouse position it gives the corner of the moved box.
    dxdelta = k.links - x;
    dydelta = k.unten - y;
    dx = k.rechts - k.links;
    dy = k.oben - k.unten;
    return 1;
}

bool kastengetroffen(const rlegendenkasten& k, int xmo, int ymo, double blatthoehe, double verhaeltnis) {
    return k.innen(pixelzublattx(xmo, blatthoehe, verhaeltnis), pixelzublatty(ymo, blatthoehe, verhaeltnis));
}
