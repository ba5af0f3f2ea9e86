#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "results/netzsicht.h"
#include "results/plot3d.h"

// The plan drawing of the triangle mesh: the mesh, and the outline of the
// mesh with the boundaries between soils, optionally over a soil fill.
class tnetz : public t3d {
public:
    tnetz();

    void setzeflagsbrfalse() override;
    // Edge flags: once per mesh until setzeflagsbrfalse.
    virtual void polycheck();
    virtual void polycheckmituebergabe(std::int32_t nkel, const double* px_, const double* py_, const std::int32_t* pinz,
                                       const std::int32_t* pboa);
    // Outline and soil boundaries: every flagged edge.
    virtual void polyplot(std::int32_t nkel, const double* px_, const double* py_, const std::int32_t* pinz,
                          const std::int32_t* pboa);
    virtual void uebergebewerte() {}
    virtual void netzwaehlen() {}
    // Every triangle as a closed line; false when the right button stopped it.
    virtual bool procnetz(char druckweg, std::int32_t nkel, std::int32_t nkkn, const double* px_, const double* py_,
                          const std::int32_t* pinz);
    virtual void netz(std::int32_t nkel, std::int32_t nkkn, const double* px_, const double* py_, const std::int32_t* pinz,
                      const std::int32_t* pboa, double nxp1, double nyp1, double nxp2, double nyp2, double nxm1,
                      double nym1, double nxm2, double nym2);
    virtual void schrift() {}
    virtual void bild_aktu() {}
    virtual void bild_ko() {}
    virtual void umriss(bool farbig, std::int32_t nkel, std::int32_t nkkn, const double* px_, const double* py_,
                        const std::int32_t* pinz, const std::int32_t* pboa, double nxm1, double nxm2, double nym1,
                        double nym2, double nxp1, double nxp2, double nyp1, double nyp2);
    void umriss(bool farbig, const rnetzsicht& netz, double nxm1, double nxm2, double nym1, double nym2, double nxp1,
                double nxp2, double nyp1, double nyp2) {
        umriss(farbig, netz.kel, netz.kkn, netz.x, netz.y, netz.inz, netz.boden, nxm1, nxm2, nym1, nym2, nxp1, nxp2,
               nyp1, nyp2);
    }
    virtual void setxyoff_string_plotnetz(const std::string& x, const std::string& y) {
        xoff_string_plotnetz = x;
        yoff_string_plotnetz = y;
    }
    virtual rcolor_ext getbodenfarbe(std::int32_t iel);

    // Fills the closed triangle iel with a colour (colour 100 of the
    // colour table is borrowed and given back).
    void dreieckfuellen(std::int32_t iel, rcolor_ext farbe);

    double xm1 = 0, xm2 = 0, ym1 = 0, ym2 = 0;
    double imag_axes = 25.0;
    // strich[1..3][e]: edge 1..3 of triangle e is drawn; strich[4][e]: 1 + matched edges.
    std::array<std::vector<std::int16_t>, 5> strich;
    std::int32_t dreh = 6;
    bool flag_sbr = false;
    std::string xoff_string_plotnetz, yoff_string_plotnetz;

private:
    void netzuebernehmen(std::int32_t nkel, const double* px_, const double* py_, const std::int32_t* pinz,
                         const std::int32_t* pboa);
};
