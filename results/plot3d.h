#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/schalter.h"
#include "platform/farbe.h"
#include "results/dreiecksraster.h"
#include "results/farbskala.h"
#include "results/vektor3d.h"

struct tfillpoly;

// Base of the plot class chain: the state every plan picture of the chain
// shares, and the 3D view. The chain owns no model: set-up and drawing calls
// pass the arrays of ergebnisdaten (1-based nodes, element nodes at 3e-2,
// 3e-1, 3e) and the object keeps the pointers until the next call.

enum class tdreideesystem { null__, rechtecke, dreiecke };

constexpr std::int32_t max3dpunkte = 225000;   // points, triangles and faces of a 3D system
constexpr double sichtbargrenze = -1e-5;        // doubled area above which a face counts as facing the eye

// Projected x and y of each point, 1-based.
struct txytr3d {
    std::vector<double> x, y;
};

// The points and triangles of a 3D system with the flags of its edges.
struct rdreidsystem {
    tdreideesystem dreideesystem = tdreideesystem::null__;
    std::int32_t kelrect = 0, kknrect = 0;
    std::vector<double> xrect, yrect, zrect;    // points 1..kknrect; z is the value
    std::vector<std::int32_t> inzrect;          // point k (1..3) of triangle e at [3e - 3 + k]
    // strichrect[1..3][e]: edge 1..3 of triangle e lies on the boundary;
    // strichrect[4][e]: 1 + its edges matched with a neighbour.
    std::array<std::vector<std::int16_t>, 5> strichrect;
    bool flag_sbrarect = false;

    std::int32_t punkt(std::int32_t e, int k) const { return inzrect[static_cast<std::size_t>(3 * e - 3 + k)]; }
};

// The eye's frame, the projections and the face list sorted by distance.
struct rdreidbild {
    point3d vpn, vup, cop, vrp, vpnshade, uu, vv, vrpprime;
    matrix3d tt{}, rot{}, viewmat{};
    std::array<double, 3> xyzm{};
    double scalar = 0;
    std::int32_t projektion = 5;               // artproj the projections were made with
    tdreideesystem bildsystem = tdreideesystem::null__;   // the kind of system they were made of
    bool bildgueltig = false;                  // a transform has been made
    txytr3d xytr, xytrun;                      // surface and zero plane
    std::vector<double> intensen, rad;         // faces 1..anzflaechen
    // ifl0: triangle number, or 0 / -1 for the two halves of a wall;
    // ifl1..ifl3: its points (a wall: the edge's two points and 0).
    std::vector<std::int32_t> ifl0, ifl1, ifl2, ifl3;
    std::int32_t anzflaechen = 0;
};

// The 3D view's own settings: the wall colour, the switches of the faces
// and the labels.
struct rdreidwerte {
    std::uint8_t rotrect = 192, gruenrect = 192, blaurect = 192;  // walls
    std::int32_t mitnetz = schalterja;
    std::int32_t mitwaende = schalterja;
    std::int32_t mitquader = schalternein;
    std::int32_t mitschatten = schalternein;
    std::int32_t pflarectbeschriften = schalternein;    // values at the raster points
    std::int32_t wertrectbeschriften = schalternein;    // node names
    double imag_pflarect = 20.0, imag_wertrect = 20.0;  // their text sizes, tenths of a millimetre

    bool operator==(const rdreidwerte&) const = default;

    // The label sizes within 5..50 (5 for one that is not a number), each
    // switch as its check box gives it.
    void pruefen();
};

// What the 3D view's settings dialog edits: a copy of the plot object's
// settings, checked and put back whole on OK (t3d::dreideinstellungensetzen);
// Abbruch drops it but for the labels their own dialog confirmed
// (t3d::beschriftungsetzen).
struct rdreideinstellungen {
    rfarbskala skala;
    rfarbleiste leiste;
    rdreidwerte dreid;

    bool operator==(const rdreideinstellungen&) const = default;

    // The checks of scale, bar and the 3D view's own values, and the band
    // count the 3D view keeps.
    void pruefen();
};

// The settings are base values, not members: the shell, the evaluation
// file and the painters keep naming each field as before, and a dialog
// takes and puts back each value whole.
class t3d : public rdreidsystem, public rdreidbild, public rfarbskala, public rfarbleiste, public rdreidwerte {
public:
    t3d();
    t3d(const t3d&) = delete;
    t3d& operator=(const t3d&) = delete;
    virtual ~t3d();

    rfarbskala& farbskala() { return *this; }
    const rfarbskala& farbskala() const { return *this; }
    const rfarbleiste& leiste() const { return *this; }
    const rdreidwerte& dreidwerte() const { return *this; }
    rdreideinstellungen dreideinstellungen() const { return {farbskala(), leiste(), dreidwerte()}; }
    // The settings the 3D view's dialog confirmed.
    void dreideinstellungensetzen(const rdreideinstellungen& e);
    // Only the labels and their sizes of e (the label dialog's part).
    void beschriftungsetzen(const rdreideinstellungen& e);

    // The saved eye and zero plane (restored by "Alte Werte").
    virtual void putalteaugwerte();
    // The default eye from the extent of the 3D system.
    virtual void calcaugwerte();
    virtual void graph3dinit() {}              // the plan set-up of the program's plot object
    virtual void punktebeschriften() {}
    virtual void setzeflagsbrfalse();

    // Fills the parts of one triangle lying in the bands 1..nhl of the
    // boundaries hl[0..nhl]; band k in colour k.
    void farbabfrage(double h1, double h2, double h3, double x1, double x2, double x3, double y1, double y2, double y3,
                     int nhl, const double* hl);
    // Fills the polygon of the points 1..anz of xx, yy with colour col.
    void farbfuellung(int anz, int col);
    // Band boundaries hlf[0..n] of n colours between hminfarb and hmaxfarb.
    void bandgrenzen(int n);
    // The colour bar right of the picture: the n bands from below, each
    // labelled with the middle of its boundaries (by text, in characters
    // of size groesse) unless the label would overlap the one below; the
    // labels kept within textbreite of the sheet when that is above 0.
    // text(w, mehr) writes w with mehr digits more than its own format:
    // the labels take the fewest more that tell neighbouring bands apart.
    void farbleiste(int n, double groesse, double textbreite, const std::function<std::string(double, int)>& text);

    // Set-up of the 3D system over the mesh triangles or a rectangle raster.
    // A refused or cancelled set-up leaves system, face list and settings as
    // they were. The updates rebuild system and face list without dialogs;
    // they change nothing unless all of it succeeds (true).
    [[nodiscard]] bool initdreieck(const std::string& newwertname, std::int32_t newkel, std::int32_t newkkn,
                                   const std::int32_t* pinz, const double* px_, const double* py_, const double* pot_,
                                   double newxp1, double newyp1, double newxp2, double newyp2);
    bool updatedreieck(const std::string& newwertname, std::int32_t newkel, std::int32_t newkkn,
                       const std::int32_t* pinz, const double* px_, const double* py_, const double* pot_,
                       double newxp1, double newyp1, double newxp2, double newyp2);
    [[nodiscard]] bool initrechteck(const std::string& newwertname, std::int32_t newkel, std::int32_t newkkn,
                                    const std::int32_t* pinz, const double* px_, const double* py_, const double* pot_,
                                    double newxp1, double newyp1, double newxp2, double newyp2);
    bool updaterechteck(const std::string& newwertname, std::int32_t newkel, std::int32_t newkkn,
                        const std::int32_t* pinz, const double* px_, const double* py_, const double* pot_,
                        double newxp1, double newyp1, double newxp2, double newyp2);

    // Boxes of the mesh triangles (planes to be computed) and their index.
    void flaechenrect();
    void h_parameter(std::int32_t i);
    // Cramer's rule on aaa, bbb; false (message) for a singular system.
    bool loesen();
    // The value of the mesh's plane at (x0, y0): true when a triangle holds
    // the point (the first by number); false, hpot unchanged, otherwise.
    bool datenscirect1(double x0, double y0, double& hpot);
    // The first triangle holding (x0, y0), 0 for none: through the bucket
    // index, and by the plain scan over all triangles.
    std::int32_t dreieckbeipunkt(double x0, double y0);
    std::int32_t dreieckbeipunktlinear(double x0, double y0) const;
    // The box editor of the 3D picture; true when the picture window changed.
    bool bild3daendern();

    // The viewing transform and projection of all points of s into b.
    bool koordwandeln(const rdreidsystem& s, rdreidbild& b);
    // Projects one point as the shown picture does; false (xminrect,
    // yminrect) when the point is not in front of the eye.
    bool perspecwerteberechnen(double xe, double ye, double ze, double& xa, double& ya) const;
    // Builds, shades and sorts the face list of s into b (projections made).
    bool flaechensortieren(const rdreidsystem& s, rdreidbild& b);
    // Sorts faces 1..anzflaechen by rad, ascending (quicksort, middle pivot).
    static void sortieren(rdreidbild& b);
    // Edge flags of the system's triangles, computed once until the flag is cleared.
    static void polycheckrect(rdreidsystem& s);
    void paintquader(double& zmin, double& zmax, double& xmin, double& xmax, double& ymin, double& ymax);
    void paintquadersecond(double zmin, double zmax, double xmin, double xmax, double ymin, double ymax);
    // Box and picture window from the shown 3D system; the window is no
    // longer the user's.
    void bild_ko_3d();
    void holexybild3d(double& xm13d, double& ym13d, double& xm23d, double& ym23d) const;
    void gebexybild3d(double xm13d, double ym13d, double xm23d, double ym23d);
    // The label dialog on the settings e of the settings dialog.
    bool rectbeschriftung(rdreideinstellungen& e);
    // quest: the settings dialog and the recomputation; otherwise the drawing.
    bool flaechendarstellen(bool quest, std::int32_t nifblk, std::int32_t nifrot);

    std::string wertname;
    std::string farbbalken_text_1, farbbalken_text_2;
    std::array<double, 7> xx{}, yy{};          // 1-based polygon in world coordinates
    const std::int32_t* boa = nullptr;         // soil per triangle
    const double* x_ = nullptr;
    const double* y_ = nullptr;
    const double* z_ = nullptr;
    const double* potdreidee = nullptr;
    const std::int32_t* inzdreid = nullptr;    // node k (1..3) of triangle e at [3e - 3 + k]
    std::array<double, 101> hlf{};             // band boundaries of the colour fill
    std::int32_t kel = 0;
    std::int32_t kkn = 0;
    std::int32_t ifblk = 1;
    double xp1 = 0, xp2 = 0, yp1 = 0, yp2 = 0;
    bool netzstiftgesetzt = false;             // an explicit pen for the mesh
    rstifttype_ext netzstift;

    // The 3D view.
    std::array<std::array<long double, 3>, 3> aaa{};
    std::array<long double, 3> bbb{};
    std::vector<std::uint8_t> booldreid;        // raster point inside the mesh; label not yet written
    std::vector<relem3d> elem;                  // mesh triangles 1..kel
    std::int32_t mittextautoinanlge = schalterja;
    std::string dreidtext1, dreidtext2;
    std::int32_t ifrot = 7;
    std::int32_t mitdreieckrect = schalternein;
    std::int32_t artproj = 5, artprojalt = 5;
    double x3dmin = 0, y3dmin = 0, z3dmin = 0, x3dmax = 1, y3dmax = 1, z3dmax = 1;
    double x3dmitte = 0.5, y3dmitte = 0.5, z3dmitte = 0.5;
    double x1m3d = 0, x2m3d = 1, y1m3d = 0, y2m3d = 1;
    // The user set the picture window (box editor, mouse wheel): turns and
    // eye steps keep it instead of fitting the picture to its frame.
    bool fensterbehalten = false;
    double xmin3d = 0, xmax3d = 1, ymin3d = 0, ymax3d = 1, zmin3d = 0, zmax3d = 1;
    double hnull = 0;
    double xaug = 0, yaug = 0, zaug = 0;
    double hnullalt = 0, xaugalt = 0, yaugalt = 0, zaugalt = 0;
    std::int32_t moveaverage = 0, imrechteckraster = 0, maxi1234 = 0;   // kept for the evaluation file
    // The rectangle raster.
    std::int32_t anzux = 40, anzuy = 40;
    std::int32_t anzuxalt = 0, anzuyalt = 0;
    bool rechteckmitdialog = true;
    double xminrect = 0, yminrect = 0, xmaxrect = 0, ymaxrect = 0;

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

private:
    struct rsicherung;                         // what a failed set-up gives back
    rsicherung sichern() const;
    void zuruecksetzen(const rsicherung& s);
    void anfangsetzen(const std::string& newwertname, std::int32_t newkel, std::int32_t newkkn,
                      const std::int32_t* pinz, const double* px_, const double* py_, const double* pot_,
                      double newxp1, double newyp1, double newxp2, double newyp2);
    bool dreieckaufbauen(rdreidsystem& s);
    bool rechteckaufbauen(rdreidsystem& s);
    // The two kinds of 3D system share their set-up: with the eye dialog
    // (init) or silently with the view computed at once (update).
    bool systemaufbauen(bool rechteck, rdreidsystem& s) { return rechteck ? rechteckaufbauen(s) : dreieckaufbauen(s); }
    bool initsystem(bool rechteck, const std::string& newwertname, std::int32_t newkel, std::int32_t newkkn,
                    const std::int32_t* pinz, const double* px_, const double* py_, const double* pot_,
                    double newxp1, double newyp1, double newxp2, double newyp2);
    bool updatesystem(bool rechteck, const std::string& newwertname, std::int32_t newkel, std::int32_t newkkn,
                      const std::int32_t* pinz, const double* px_, const double* py_, const double* pot_,
                      double newxp1, double newyp1, double newxp2, double newyp2);
    bool rasterdialog();
    void vorschlaege(const rdreidsystem& s);
    bool augendialog(bool rechtecke);
    // Edge flags, transform and face list of s into b.
    bool ansichtberechnen(rdreidsystem& s, rdreidbild& b);
    void systemuebernehmen(rdreidsystem& s);
    void bilduebernehmen(rdreidbild& b);
    void fensterausbox();
    bool einstellungsdialog();
    bool zeichnen();
    void wandzeichnen(std::int32_t f);
    // Face f in band colours of n bands (0: white), or shaded from hsv1 to hsv2.
    void flaechezeichnen(std::int32_t f, int n, const double hsv1[3], const double hsv2[3]);

    tdreiecksraster suchraster_;
    bool singulaergemeldet_ = false;           // the plane being solved was reported singular
    rdreidsystem neusystem_;                   // storage of the system being built
    rdreidbild neubild_;                       // and of its projections and faces
};

// The display mode shows a 3D view (10, 11).
bool ist3d();
