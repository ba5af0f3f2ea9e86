#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "base/schalter.h"
#include "results/netz.h"
#include "results/netzsicht.h"

// One value per node as a colour-filled plan: every triangle cut into
// colour bands, optional straight isolines with labels at the band
// boundaries, a colour bar, and in systems with a seepage surface the
// unsaturated part left blank and the seepage line drawn.
class tiso : public tnetz {
public:
    tiso();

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
    void minmaxbestimmen();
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
    std::int32_t ungesaettigt = 6;
    std::int32_t boolnetz = 6;
    std::int32_t boollinien = 6;
    std::int32_t boolumriss = 5;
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
