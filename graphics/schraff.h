#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/farbe.h"

// The program's one polygon type: at most 5000 points in the caller's
// units with geometric queries, point edits, the clipping of a segment to
// the inside, and the hatch, pattern, symbol, picture and colour fills.
// Points are numbered from 1; entry 0 is a working slot that holds the
// last point while the edges are walked (edge i runs from entry i - 1 to
// entry i, so edge 1 is the closing edge).

// A hatch style as drawing objects and legends store it.
struct tschraffstrichelung {
    std::int32_t artst = 0;                    // dash kind: 0 solid, 1 dashed, 2 dash-dot, 3 dotted
    std::int32_t neig = 0;                     // angle in whole degrees
    float lstrich = 0;                         // dash length
    double abstd = 0;                          // line spacing, sheet mm
    double dabstd = 0;                         // offset of the line grid, sheet mm
};

// A line pattern or symbol: stroke k (1..anzs) from (x1[k], y1[k]) to
// (x2[k], y2[k]) in raster units of a cell xra wide and yra high.
struct tschraffsymbol {
    std::int32_t anzs = 0;
    std::int32_t xra = 0, yra = 0;
    std::vector<std::int32_t> x1, y1, x2, y2;
};

// The picture object as the picture tiling sees it: its size in user
// units, its reference point, and one copy drawn there.
struct tbildkachel {
    virtual ~tbildkachel() = default;
    virtual double getrb() = 0;
    virtual double getrh() = 0;
    virtual void putrx(double x) = 0;
    virtual void putry(double y) = 0;
    virtual void paint(int ebene) = 0;
};

class tschraff {
public:
    static constexpr std::int32_t maxpunkte = 5000;

    tschraff();
    virtual ~tschraff() = default;
    tschraff(const tschraff&) = default;
    tschraff& operator=(const tschraff&) = default;

    virtual void init();
    virtual std::int32_t getanz() const { return anz; }
    // The new count; 0 (nothing stored) when 5000 points are held.
    virtual std::int32_t add(double xaa, double yaa);
    virtual void setzegleichenursprung(double nx1, double ny1, double nx2, double ny2);
    virtual bool calcschwerpunkt(double& xs, double& ys);
    virtual double calcflaeche();
    virtual double calcumfang(bool mitfirst);
    virtual bool geschlossen() const;

    // Fills; spacings and sizes in sheet mm, angles in degrees.
    virtual void schraffieren(double neig_grad, double abstd_mm, double dabstd_mm);
    virtual void linie_zeichnen(double xa, double ya, double xb, double yb);
    virtual void charschraffieren(std::string_view c, double neig_grad, double abstd_mm, double abstdchar_mm,
                                  double dabstd_mm);
    virtual void charzufallsschraffieren(std::string_view c, double dichte_mm, double rmag);
    virtual void symbolschraffieren(const tschraffsymbol& sym, double symgroesse, double neig_grad, double abstd_mm,
                                    double abstdchar_mm, double dabstd_mm);
    virtual void symbolfuellen(const tschraffsymbol& sym, double symgroesse, double neig_grad);
    virtual void symbolzufallsschraffieren(const tschraffsymbol& sym, double symgroesse, double dichte_mm);
    virtual void bitmapschraffieren(tbildkachel& bittmapp);
    virtual void schraffierenalt(double neig_grad, double abstd_mm, double dabstd_mm);
    virtual void schraffierenmitstrichel(const tschraffstrichelung& nstrich);
    virtual void schraffierenmitstrichelklein(double fak, const tschraffstrichelung& nstrich);
    virtual void umrahmen();
    virtual void verschieberahmen(double rx, double ry);
    virtual void umrahmen_ohne_1();
    virtual void farbfuellen(rcolor_ext farbstift);
    virtual void farbfuellendirekt(std::uint8_t nr, std::uint8_t ng, std::uint8_t nb);
    virtual void farbfuellenmitstift(std::int32_t istift);
    virtual void farbfuellenmitfarbe(std::int32_t ifarbe);

    // Angles in radians; anzteile + 1 points of an elliptic arc.
    virtual void makekreis(double xm, double ym, double rx, double ry, double phia, double phie,
                           std::int32_t anzteile);
    virtual bool punktistdrin(double xs, double ys, bool auchy);
    virtual bool punktistpolypkt(double xs, double ys, double eps) const;
    virtual bool punktliegtaufpoly(double xs, double ys, double eps);
    virtual double calcpunktabstand(double xs, double ys);
    // 0..4: which of the outputs hold crossings with the outline.
    virtual std::int32_t schnittpunkt(double x1, double y1, double x2, double y2, double& xs1, double& ys1,
                                      double& xs2, double& ys2);
    virtual void setzeclippen(bool nclippen) { mitclippen = nclippen; }
    // Hands the pieces of the segment inside the polygon (its outline
    // included) to verbindeab, ascending in x (in y for a vertical
    // segment); false while no clip polygon is in force or with fewer than
    // three points.
    virtual bool myverbinde(double x1, double y1, double x2, double y2);
    virtual void verbindeab(double x1, double y1, double x2, double y2);
    // Entries 0..cmaxanz; 0.0 outside, and nothing is stored there.
    virtual double getxwert(std::int32_t i) const;
    virtual double getywert(std::int32_t i) const;
    virtual void setzexwert(std::int32_t i, double db);
    virtual void setzeywert(std::int32_t i, double db);
    // False (nothing changed) for a count outside 0..5000.
    virtual bool setzeanz(std::int32_t inew);
    virtual bool keineueberschneidung(double& xschn, double& yschn);
    virtual void getrahmen(double& xsel1, double& ysel1, double& xsel2, double& ysel2) const;
    virtual void add_dx_dy(double dx, double dy);
    virtual bool knotenloeschen(std::int32_t inr);
    virtual bool knotenhinzufuegen(std::int32_t inr);
    virtual void minmaxbestimmen(double& xmin, double& xmax, double& ymin, double& ymax, double abshoehe) const;
    virtual void drehen(double xm, double ym, double drehwinkel_grad);
    virtual void spiegeln(double xm, double ym, std::int32_t x_oder_y);

    bool mitclippen = false;                   // pattern fills make the polygon the kernel clip polygon
    bool gleicherursprung = false;             // fills use the box xur1..yur2
    std::int32_t cmaxanz = 4;                  // capacity, grows by 4 up to 5000
    std::int32_t anzclip = 0;                  // entries of the intersection list
    double epsx = 0, epsy = 0;                 // coincidence tolerances of crossings
    double xclip1 = 0, yclip1 = 0, xclip2 = 0, yclip2 = 0;   // the segment being clipped
    double xur1 = 0, xur2 = 0, yur1 = 0, yur2 = 0;           // common-origin box

protected:
    // Copies the last point into entry 0 before an edge walk.
    void letzterpunktnachnull();
    // The bounding box of the points, widened by 0.1 per cent (the common
    // origin box instead while it is on); sets epsx and epsy.
    void fuellrahmen(double& xmin, double& xmax, double& ymin, double& ymax);
    // The kernel clip polygon of the pattern fills.
    void clippolygonsetzen(bool ohnegeraeteclip);
    void clippolygonende();
    // Device polygon buffer of the points, handed to fuellepoly.
    void farbfuellungmit(std::int32_t farbe);
    bool wachsen(std::int32_t neu);

    std::int32_t anz = 0;
    std::vector<double> xclip, yclip;          // intersection list, entries 1..anzclip
    std::vector<double> x, y;                  // entries 0..cmaxanz

private:
    // Inside or on the outline (within toleranz), whatever vertices the
    // point's lines meet: decides the pieces of a clipped segment.
    bool drinoderaufrand(double px, double py, double toleranz) const;
};
