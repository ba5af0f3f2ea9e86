#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// The host picture a drawing lies over, as the host's painter gave it last
// (tdrwlet::initgrundwerte): the world window, its frame on the sheet (in
// sheet heights), the world units per sheet millimetre, and the frame in
// zoom-1 pixels with the world units per such pixel.
struct rbildrahmen {
    std::string plotnamen;  // the host picture's name; stored only
    std::int32_t welchegraph = 0, windschrift = 6;
    double verhaelt = 1.0, pel_pel = 1.0, breiteinmm = 0, hoeheinmm = 0;
    bool mybaugrube_rechts = false;  // the host's x axis runs right to left
    double xma = 0, yma = 0, xmb = 1, ymb = 1;
    double xpa = 0, ypa = 0, xpb = 1, ypb = 1;
    double mx_mx = 1, my_my = 1;
    double xpp1 = 0, ypp1 = 0, xpp2 = 1, ypp2 = 1;
    double fakx = 1, faky = 1;

    // The window (xm1, ym1)-(xm2, ym2) on the frame (xp1, yp1)-(xp2, yp2)
    // of a sheet of blattbreite by blatthoehe millimetres; einheitenjepixel
    // device units a pixel of the view.
    void setzen(std::string_view plotname, std::int32_t welchegraphik, double xm1, double ym1, double xm2, double ym2,
                double xp1, double yp1, double xp2, double yp2, double verhaeltnis, double pel, double blattbreite,
                double blatthoehe, std::int32_t windschr, bool nmybaugrube_rechts, double einheitenjepixel);
    // The frame in pixels again, for einheitenjepixel device units a pixel.
    void rahmenberechnen(double einheitenjepixel);
};
