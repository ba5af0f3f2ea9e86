#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "base/schalter.h"
#include "results/netz.h"
#include "results/netzsicht.h"

// The colour-filled plan's own settings: what it draws over the fill and
// whether the unsaturated zone is coloured.
struct rfarbplanwerte {
    std::int32_t boolnetz = 6;      // the mesh
    std::int32_t boollinien = 6;    // isolines at the band boundaries
    std::int32_t boolumriss = 5;    // the outline
    std::int32_t schr = 5;          // the isolines labelled
    std::int32_t ungesaettigt = 6;  // the unsaturated zone coloured too

    bool operator==(const rfarbplanwerte&) const = default;

    // Each switch as its check box gives it: 5, anything else 6.
    void pruefen();
};

// What the colour-filled plan's settings dialog edits: a copy of the plot
// object's settings, checked and put back whole on OK
// (tiso::farbplaneinstellungensetzen); Abbruch drops it but for the line labels and
// their format its label dialog confirmed and the unsaturated zone's switch.
struct rfarbplaneinstellungen {
    rfarbskala skala;
    rfarbleiste leiste;
    rfarbplanwerte plan;

    bool operator==(const rfarbplaneinstellungen&) const = default;

    // The checks of scale, bar and switches, and the band count the plan
    // draws.
    void pruefen();
};

// One value per node as a colour-filled plan: every triangle cut into
// colour bands, optional straight isolines with labels at the band
// boundaries, a colour bar, and in systems with a seepage surface the
// unsaturated part left blank and the seepage line drawn.
// The settings are a base value for the reason t3d gives.
class tiso : public tnetz, public rfarbplanwerte {
public:
    tiso();

    const rfarbplanwerte& farbplanwerte() const { return *this; }
    rfarbplaneinstellungen farbplaneinstellungen() const { return {farbskala(), leiste(), farbplanwerte()}; }
    // The settings the colour-filled plan's dialog confirmed.
    void farbplaneinstellungensetzen(const rfarbplaneinstellungen& e);

    virtual double getctrmagleisteflaechenfarben() { return imag_farbleiste; }
    // Triangulates the points 1..newkkn of px_, py_: the triangles (three
    // point numbers, counter-clockwise) go to pinz after the newkel there,
    // soil 1 to boa_; both hold nmaxkel triangles. newkel becomes the new
    // count. False with fewer than 3 points, when a limit or the caller's
    // room is exhausted, or memory runs short.
    virtual bool autonetz(std::int32_t& newkel, std::int32_t newkkn, std::int32_t nmaxkel, std::int32_t* pinz,
                          const double* px_, const double* py_, std::int32_t* boa_);

    [[nodiscard]] bool initflaechenfarben(std::int32_t newsicker, const std::string& newwertname, std::int32_t newkel,
                                          std::int32_t newkkn, const std::int32_t* pinz, const double* px_,
                                          const double* py_, const double* pz_, const double* pot_,
                                          const std::int32_t* boa_, const std::string& nueber1,
                                          const std::string& nueber2, std::int32_t nfarbbalken_text_eintragen);
    bool initflaechenfarbennachladen(std::int32_t newsicker, const std::string& newwertname, std::int32_t newkel,
                                     std::int32_t newkkn, const std::int32_t* pinz, const double* px_,
                                     const double* py_, const double* pz_, const double* pot_,
                                     const std::int32_t* boa_, const std::string& nueber1, const std::string& nueber2,
                                     std::int32_t nfarbbalken_text_eintragen);
    // The same over a mesh view.
    [[nodiscard]] bool initflaechenfarben(std::int32_t newsicker, const std::string& newwertname,
                                          const rnetzsicht& netz, const double* pot_, const std::string& nueber1,
                                          const std::string& nueber2, std::int32_t nfarbbalken_text_eintragen);
    bool initflaechenfarbennachladen(std::int32_t newsicker, const std::string& newwertname, const rnetzsicht& netz,
                                     const double* pot_, const std::string& nueber1, const std::string& nueber2,
                                     std::int32_t nfarbbalken_text_eintragen);
    void updateflaechenfarben(const std::int32_t* pinz, const double* px_, const double* py_, const double* pz_,
                              const double* pot_, const std::int32_t* boa_);
    // Draws the picture; false when the right button stopped it.
    bool flaechenfarben(double newxp1, double newyp1, double newxp2, double newyp2, double newxm1, double newym1,
                        double newxm2, double newym2, std::int32_t nifblk, std::int32_t sc);
    // The range of the values in s (unchanged without data), or of the
    // plot object's scale.
    void minmaxbestimmen(rfarbskala& s) const;
    void minmaxbestimmen() { minmaxbestimmen(farbskala()); }
    // The label dialog on the settings e of the settings dialog, or on the
    // plot object's settings.
    bool beschriftung(rfarbplaneinstellungen& e);
    bool beschriftung(bool binfarbleiste);
    void setze_ichbininstationaer_true() { ichbininstationaer = true; }

    // Isolines of one triangle at the levels hll[1..nhl] (ascending).
    void abfrage(double h1, double h2, double h3, double x1, double x2, double x3, double y1, double y2, double y3,
                 int nhl, bool sickerlinie);
    void zeichnen(double h1, double h2, double h3, double x1, double x2, double x3, double y1, double y2, double y3,
                  int nhl, bool sickerlinie);

    // The label of a value in the format aaaaws; zusatz widens the exponent form.
    static std::string werttext(double wert, std::int32_t format, int zusatz);
    // A range field of the set-up dialog.
    static std::string bereichtext(double v);

    std::array<double, 101> hll{}, hlk{}, xhl{}, yhl{};
    std::array<std::int32_t, 101> ihl{};
    double eindrittel = 1.0 / 3.0;
    double zeit = 0;
    double rarifest = 20.0;
    std::int32_t mitautonetzhinweisen = schalterja;
    std::int32_t kkhl = 0, ifpot = 0, maxkel = 0, aktlinien = 0;
    std::int32_t sicker = 0;
    bool mitautominmax = false;
    bool autonetzmitdia = true;
    bool ichbininstationaer = false;

private:
    void strecke(int i, double ax, double ay, double bx, double by, double h, bool sickerlinie);
    void speichern(std::int32_t newsicker, const std::string& newwertname, std::int32_t newkel, std::int32_t newkkn,
                   const std::int32_t* pinz, const double* px_, const double* py_, const double* pz_,
                   const double* pot_, const std::int32_t* boa_, const std::string& nueber1,
                   const std::string& nueber2, std::int32_t nfarbbalken_text_eintragen);
};
