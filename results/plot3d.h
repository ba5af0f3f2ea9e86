#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/farbe.h"

struct tfillpoly;

// Base of the plot class chain: the state every plan picture of the chain
// shares. The chain owns no model: set-up and drawing calls pass the arrays
// of ergebnisdaten (1-based nodes, element nodes at 3e-2, 3e-1, 3e) and the
// object keeps the pointers until the next call.

enum class tdreideesystem { null__, rechtecke, dreiecke };

class t3d {
public:
    t3d();
    t3d(const t3d&) = delete;
    t3d& operator=(const t3d&) = delete;
    virtual ~t3d();

    virtual void putalteaugwerte() {}
    virtual void calcaugwerte() {}
    virtual void graph3dinit() {}              // the plan set-up of the program's plot object
    virtual void punktebeschriften() {}
    virtual void setzeflagsbrfalse();

    // Fills the parts of one triangle lying in the bands 1..nhl of the
    // boundaries hl[0..nhl]; band k in colour k.
    void farbabfrage(double h1, double h2, double h3, double x1, double x2, double x3, double y1, double y2, double y3,
                     int nhl, const double* hl);
    // Fills the polygon of the points 1..anz of xx, yy with colour col.
    void farbfuellung(int anz, int col);

    std::string wertname;
    std::string farbbalken_text_1, farbbalken_text_2;
    tdreideesystem dreideesystem = tdreideesystem::null__;
    bool flag_sbrarect = false;
    std::array<double, 7> xx{}, yy{};          // 1-based polygon in world coordinates
    const std::int32_t* boa = nullptr;         // soil per triangle
    const double* x_ = nullptr;
    const double* y_ = nullptr;
    const double* z_ = nullptr;
    const double* potdreidee = nullptr;
    const std::int32_t* inzdreid = nullptr;    // node k (1..3) of triangle e at [3e - 3 + k]
    std::array<double, 101> hlf{};             // band boundaries of the colour fill
    std::uint8_t rot1 = 255, gruen1 = 0, blau1 = 0;
    std::uint8_t rot2 = 0, gruen2 = 0, blau2 = 255;
    std::int32_t kel = 0;
    std::int32_t kkn = 0;
    std::int32_t ifblk = 1;
    std::int32_t startmitblau = 6;
    std::int32_t aaaaws = 2;
    std::int32_t anzcolfla = 16;
    std::int32_t farbbalken_text_eintragen = 5;
    double xp1 = 0, xp2 = 0, yp1 = 0, yp2 = 0;
    double hminfarb = 0, hmaxfarb = 0;
    double imag_farbleiste = 25.0;
    bool netzstiftgesetzt = false;             // an explicit pen for the mesh
    rstifttype_ext netzstift;

    // The 3D view: faces, walls, cuboid and shading, the wall colour, the
    // eye and zero plane with the last confirmed copies, the picture
    // window, the raster, and the extent of the 3D system.
    std::int32_t mitnetz = 5, mitwaende = 5, mitquader = 6, mitschatten = 6;
    std::uint8_t rotrect = 192, gruenrect = 192, blaurect = 192;
    double xaug = 0, yaug = 0, zaug = 0, hnull = 0;
    std::int32_t artproj = 5;
    double xaugalt = 0, yaugalt = 0, zaugalt = 0, hnullalt = 0;
    std::int32_t artprojalt = 5;
    double x1m3d = 0, x2m3d = 1, y1m3d = 0, y2m3d = 1;
    std::int32_t anzux = 40, anzuy = 40, anzuxalt = 0, anzuyalt = 0;
    std::int32_t moveaverage = 0, imrechteckraster = 0, maxi1234 = 0;
    double x3dmitte = 0, y3dmitte = 0, z3dmitte = 0;
    double x3dmax = 0, x3dmin = 0, y3dmax = 0, y3dmin = 0, z3dmax = 0, z3dmin = 0;
    double xmin3d = 0, xmax3d = 0, ymin3d = 0, ymax3d = 0, zmin3d = 0, zmax3d = 0;

    std::int32_t knoten(std::int32_t e, int k) const { return inzdreid[3 * e - 3 + k]; }
    // Takes over the triangles, their nodes and values (not owned).
    void dreieckeuebernehmen(std::int32_t newkel, std::int32_t newkkn, const std::int32_t* pinz, const double* px_,
                             const double* py_, const double* pz_, const double* pot_, const std::int32_t* boa_) {
        kel = newkel;
        kkn = newkkn;
        inzdreid = pinz;
        x_ = px_;
        y_ = py_;
        z_ = pz_;
        potdreidee = pot_;
        boa = boa_;
    }

protected:
    std::unique_ptr<tfillpoly> poly_;          // the fill buffer, allocated once
};
