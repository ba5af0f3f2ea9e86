#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>

#include "base/abbildung.h"

// Water quantities inside a quadrilateral: the user picks four corners in
// the plan, counter-clockwise, with a rubber band drawn in inverted mode,
// and the node quantities inside are summed by sign.

// Positive when a, b, c run counter-clockwise (y upward).
double vorzeichenflaeche(double ax, double ay, double bx, double by, double cx, double cy);

// The plan's picture space in device units, the world units per device
// unit, and the world point of a cursor position in view pixels (the
// conversion of the section).
struct rplanfaktoren : rrahmenfaktoren {
    // verh: the sheet factor; xpa..ypb: the picture space (fractions of the
    // sheet height); xma..ymb: the world window.
    void berechnen(double verh, double xpa, double ypa, double xpb, double ypb, double xma, double yma, double xmb,
                   double ymb);
    // The device units of the cursor (hx, hy) and its world point.
    void weltpunkt(int xmo, int ymo, double xma, double yma, double& hx, double& hy, double& x, double& y) const;
};

// Picks four corners; tuewas evaluates them.
class tfourknot {
public:
    tfourknot() = default;
    tfourknot(const tfourknot&) = default;
    tfourknot& operator=(const tfourknot&) = default;
    virtual ~tfourknot() = default;

    std::int32_t anz = 0;
    std::array<double, 5> xxx{}, yyy{};        // 1..4
    bool aktiv = false;
    std::int32_t iflil = 6, windschr = 6;
    int xmo1 = -1, ymo1 = -1;
    double verh = 1, pel = 1;
    double xma = 0, yma = 0, xmb = 1, ymb = 1;
    double xpa = 0, ypa = 0, xpb = 1, ypb = 1;
    double xakt = 0, yakt = 0;
    double xpp1 = 0, ypp1 = 0, xpp2 = 1, ypp2 = 1;
    double fakx = 1, faky = 1;
    double xur = 0, yur = 0;
    double hx = 0, hy = 0;
    bool bewegt = false;                       // a mouse move since info gave xur, yur

    virtual bool info(bool mitdialog, double xp1, double yp1, double xp2, double yp2, double xm1, double ym1,
                      double xm2, double ym2, double nverh, double npel, std::int32_t niflil, std::int32_t nwindschr);
    virtual bool wmlbuttondown(int xmo, int ymo);
    virtual bool wmrbuttondown(int xmo, int ymo);
    virtual bool wmmousemove(int xmo, int ymo);
    // The plotting layer on the plan in inverted mode with pen ifstf.
    virtual void graphinit(int ifstf);
    virtual void calcanfwerte();
    virtual void tuewas() {}
    virtual void oinnenxpypsetzen() {}
    virtual bool einfangen() { return true; }

protected:
    // Lines in inverted mode on the view: each pair of points one line.
    void invertiert(std::initializer_list<std::array<double, 4>> linien);
    // The edges picked so far, the rubber band and (three corners) the closing line.
    void allesentfernen();
};

// The sums of the nodes inside a quadrilateral: the quantities of the
// current step and, when summed quantities are shown, the sums between
// two times.
struct rviereckssummen {
    double positiv = 0, negativ = 0;
    double summepositiv = 0, summenegativ = 0;
};

// Node (x, y) counts: strictly inside triangle 1-2-3 or 3-4-1, or on the
// diagonal 1-3 between the corners when both triangles have an area.
bool imviereck(const std::array<double, 5>& x, const std::array<double, 5>& y, double px, double py);
rviereckssummen viereckssummen(const std::array<double, 5>& x, const std::array<double, 5>& y);

class tvier : public tfourknot {
public:
    std::array<double, 5> xx{}, yy{};          // 1..4
    bool aktiv = false;                        // the evaluation is on (the base's: picking)

    bool wmlbuttondown(int xmo, int ymo) override;
    bool wmrbuttondown(int xmo, int ymo) override;
    bool wmmousemove(int xmo, int ymo) override;
    void tuewas() override;
    void oinnenxpypsetzen() override;

    // Starts picking in the plan's windows with pen 6: wassermengen.
    void starten();
    void deaktiviere() { aktiv = false; }
    void berechnewassermengen();

private:
    bool bereit() const;
};
extern tvier wassermengenviereck;
