#pragma once
#include "legends/urschnittlegende.h"

class tnetz;

// The section location legend: a small plan of the mesh in a legend box,
// with the course of the section (section diagrams, or the hydrographs of
// the flow through the section) or the hydrograph points (hydrograph
// diagram). Shown only in those diagrams, where the plan is not.
class tschnittlegende : public turschnittlegende {
public:
    tschnittlegende() = default;

    // The box with the plot object that draws the mesh outline (none: no outline).
    void paint(tnetz* plot) {
        plot_ = plot;
        turschnittlegende::paint();
        plot_ = nullptr;
    }
    using turschnittlegende::paint;

    bool defmitdia() override;
    [[nodiscard]] bool loadnew(tzeilenleser& f) override;
    void savenew(tzeilenschreiber& f) const override;
    bool keineaktionfuermich() const override;
    void mybild_ko(double& nxma, double& nyma, double& nxmb, double& nymb) override;
    void externpaint() override;

    double rmagpkt = 15;

private:
    // The soil-coloured triangles; false when the right button stopped them.
    bool bodenfarben();
    void schnittlinie();
    void ganglinienpunkte();

    tnetz* plot_ = nullptr;
};
