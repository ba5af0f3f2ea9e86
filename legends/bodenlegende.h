#pragma once
#include <array>
#include <cstdint>

#include "base/schalter.h"
#include "base/textblock.h"
#include "legends/legendenfelder.h"
#include "platform/farbe.h"

class tbodleg;

// The soil legend: a table of the soils of the loaded mesh with their
// parameters, and the owner of the 50 soil colours every picture that
// fills or draws by soil takes. It also owns the permeability time unit
// and the metre switch of the result model (ergebnisdaten), which only it
// writes. Its block is kept in the evaluation, settings and companion files.
class tbodenlegende : public ttextblock {
public:
    static constexpr int maxbod = 50;

    tbodenlegende();

    // The soil colours: with automatic colours (5) the colour-table entry
    // of the soil, as initfarben or the legend last filled it; else the
    // legend's own colour. White outside 1..50.
    void calcanzbod();
    void initfarben();
    void getfarbe(std::int32_t ifa);  // into colour-table entry 100
    rcolor_ext getfarbestift(std::int32_t iboden) const;

    // The defaults before a result file is read (hidden).
    void null();
    // The settings dialog; true when closed with OK.
    bool defmitdia();
    // Double-click hit test in client pixels: runs the dialog on a hit
    // and redraws the view when it was confirmed; true on every hit.
    bool finden(int xmo, int ymo);
    // Hit test of the object mover (itab 1 on a hit: moving only).
    void findenfuerverschieben(std::int32_t& itab, double& x1, double& y1, double& dx, double& dy, double& dxdelta,
                               double& dydelta, int xmo, int ymo, const rblattfenster& fenster);
    // Moves the box's lower left corner to (nx, ny).
    void xysetzen(double nx, double ny);
    void paint();
    // The rows, colours and background of the legend's table.
    void tabellefuellen(tbodleg& t);
    // The colour set editor on the own colours.
    void defbodenfarben();

    [[nodiscard]] bool load(tzeilenleser& f, int form) override;
    void save(tzeilenschreiber& f) override;

    // Factor that brings the file's permeabilities to m/s.
    static double zeiteinheitfaktor();

    double xleg = 60, yleg = 255;
    double imag_leg = 25;
    double xllegende = 60, xrlegende = 60, yulegende = 255, yolegende = 255;
    double legrandlinks = 0, legrandoben = 0;
    std::int32_t anzbod = 0;
    std::int32_t mitfarbe = 5;
    std::int32_t bodenfarbenautomatisch = schalternein;
    std::int32_t boollegende = schalterja;
    std::array<rcolor_ext, maxbod> bodenfarben{};  // soil i at [i - 1]
    rcolor_ext myrgb{255, 255, 255};
    bool monatanbieten = false;

private:
    // Nothing to draw or hit: hidden, no soils, or a diagram is shown.
    bool unsichtbar();
};
