#pragma once
#include <cstdint>

#include "base/schalter.h"
#include "legends/urschnittlegende.h"

// The hydrograph progress legend: beside a plan picture, the hydrograph of
// one chosen point over all times with a mark at the current time. With it
// goes the mark of that point (or of the section, for the section flow) in
// the main picture.
class tganglinienfortschrittlegende : public turschnittlegende {
public:
    tganglinienfortschrittlegende();

    bool defmitdia() override;
    [[nodiscard]] bool loadnew(tzeilenleser& f) override;
    void savenew(tzeilenschreiber& f) const override;
    bool keineaktionfuermich() const override;
    void mybild_ko(double& nxma, double& nyma, double& nxmb, double& nymb) override;
    void externpaint() override;

    // Marks the chosen point in the main picture, drawn in the plan's world
    // window: label and, for potentials of vertical instationary systems,
    // the stand pipe; for the section flow the section line.
    void knotenplot() const;

    std::int32_t mitzeit = schalterja;
    std::int32_t mitkontenbez = schalterja;
    std::int32_t mitstrichel = schalterja;
    std::int32_t myaktwert = 1;
    double min_y_fortschrit = 0, max_y_fortschrit = 1;
    double rmagpkt = 15;
    rcolor_ext fstift{255, 0, 0};

private:
    std::string textzeile() const;
};
