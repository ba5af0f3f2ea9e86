#pragma once
#include <cstdint>
#include <string>

#include "base/schalter.h"
#include "legends/urschnittlegende.h"

struct tbod;

// The soil-function legends: a small diagram in a legend box showing one
// table of every soil of the loaded mesh, kr = f(u) (relative permeability
// over suction), nw = f(u) (water content over suction) and k = f(t)
// (permeability factor over time, logarithmic). Curves are clipped to the
// diagram, in the soil colours or all in the colour of pen 1. One block of
// 16 lines serves the evaluation, settings and companion files. The box
// base gives the hit tests, the title size (rmag) and the background
// (weisstift).
class tkrfulegende : public turschnittlegende {
public:
    tkrfulegende();

    // Position, size, sizes, switches and background to the defaults of the
    // legend; the title stays.
    void null() override;
    // The reset before a result file is read (the argument changes nothing).
    void null(bool /*beimladen*/) { null(); }
    bool defmitdia() override;
    void paint() override;
    // Both forms read and write the one 16-line block.
    [[nodiscard]] bool loadnew(tzeilenleser& f) override;
    void savenew(tzeilenschreiber& f) const override;
    [[nodiscard]] bool loadalt(tzeilenleser& f) override { return loadnew(f); }
    void savealt(tzeilenschreiber& f) const override { savenew(f); }
    [[nodiscard]] bool load(tzeilenleser& f, int) override { return loadnew(f); }
    // Sets the four reserve values to -1 first.
    void save(tzeilenschreiber& f) override;
    // Kinds 2, 3, 6, 7 of flow results only, and none of the diagrams.
    bool keineaktionfuermich() const override;
    void mybild_ko(double& nxma, double& nyma, double& nxmb, double& nymb) override;
    void externpaint() override;

    // Highest soil number of the mesh (at most 50).
    static std::int32_t hoechsterboden();

    std::int32_t stiftmitbodenfarbe = schalternein;  // 5 soil colours, 6 pen 1
    std::int32_t achsenauto = schalternein;          // 5 suction axis from the tables, 6 from 0 to pwmax
    double myrdmy1 = -1, myrdmy2 = -1, myrdmy3 = -1, myrdmy4 = -1;
    double pwmax = 10.01;
    double& rmaguebe = rmag;               // title size [tenths of mm]
    double rmagaxes = 20;                  // axis text size [tenths of mm]
    float mypenwidth = 0.5f;               // curve pen width [mm], 0..5
    std::string mykrnwtext = "kr";
    rcolor_ext& myrgb = weisstift;         // background

protected:
    // The table of soil s this legend shows: points (x, y) 1..n.
    struct rtabelle {
        std::int32_t n = 0;
        const double* x = nullptr;
        const double* y = nullptr;
        double xfaktor = 1;                // -1: the table holds pressure heads, the axis suction
    };
    virtual rtabelle tabelle(const tbod& b) const;
    // All soils 1..n have the same table (false for fewer than two soils).
    bool gleich(std::int32_t n) const;
    // Pen of soil s's curve.
    void kurvenstift(std::int32_t s, bool alle) const;
    // Segments from the last point down, clipped to the window; stops after
    // a point left of the segment lies right of the window.
    void kurve(const rtabelle& t) const;
    // The note under the diagram when all soils share one table.
    void gleichnotiz(double groesse, double zeilen) const;
    // The settings dialog: with the suction axis row (kr, nw) or with the
    // time mark switch (k).
    bool dialogfuehren(bool mitachsen);
};

class tnwfulegende : public tkrfulegende {
public:
    tnwfulegende();
    void null() override;
    using tkrfulegende::null;

protected:
    rtabelle tabelle(const tbod& b) const override;
};

class tduvtlegende : public tkrfulegende {
public:
    tduvtlegende();
    void null() override;
    using tkrfulegende::null;
    bool defmitdia() override;
    void paint() override;
    // Flow results with a permeability-over-time table, none of the diagrams.
    bool keineaktionfuermich() const override;
    void mybild_ko(double& nxma, double& nyma, double& nxmb, double& nymb) override;
    void externpaint() override;

    // Time of the highest potential, -1 while the maxima are not known.
    static double hoechstespotentialzeit();

    double einzeichen = 0;                 // least distance of two value labels [device units]

protected:
    rtabelle tabelle(const tbod& b) const override;
};
