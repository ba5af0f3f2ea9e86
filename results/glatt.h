#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/schalter.h"
#include "results/iso.h"
#include "results/verkettung.h"

// The settings passed in and out of the isoline set-up.
struct risoeinstellungen {
    std::int32_t isoverfahren = 0;
    std::int32_t zwstuetz = 0;
    std::int32_t mitkopfundrahmen = schalternein;  // ignored
    std::int32_t mitnetzrahmen = schalterja;
    std::int32_t mitdreieck = schalternein;
    std::int32_t mitachsen = 0;
    std::int32_t mitbrunnen = schalternein;
    std::int32_t isomit_werten = schalterja;
    std::int32_t mitschrift = schalterja;
    std::int32_t zweimalschrift = schalternein;
    std::int32_t isoschriftnachunten = schalterja;
    std::int32_t ipeniso = 1;                  // read only
    double imagbrun = 30.0;

    bool operator==(const risoeinstellungen&) const = default;

    // The smoothing method within 0..2, its intensity within 0..3, the
    // switches of the further settings as their check boxes give them.
    void pruefen();
    // The labels' text size from a size in millimetres: 6 mm at most; in
    // tenths of a millimetre.
    static double schriftgroesse(double mm);
};

// The isoline picture's own values on the plot object, which the evaluation
// file keeps: the three dash styles and the soil-colour background.
struct risobildwerte {
    std::array<std::int32_t, 4> artstrichel{0, 0, 0, 0};       // 1..3
    std::array<double, 4> laengestrichel{3.0, 3.0, 3.0, 3.0};  // 1..3
    std::int32_t mitbodenfarbenhinterlegen = schalterja;

    bool operator==(const risobildwerte&) const = default;

    // The dash dialog's check: kinds 0..3, a length not above 0 makes the
    // style solid with length 0; the background switch as its check box
    // gives it.
    void pruefen();
};

// Isoline settings and smoothed isolines: the crossings of each level
// through the triangles are collected as pieces, chained into polylines,
// thinned, drawn as Bezier curves and labelled on white boxes.
// The picture's own values are a base value for the reason t3d gives.
class tkrig : public tiso, public risobildwerte {
public:
    tkrig();

    const risobildwerte& isobildwerte() const { return *this; }
    void isobildwertesetzen(const risobildwerte& b) { static_cast<risobildwerte&>(*this) = b; }
    // Every picture value the plot object holds through its check (colour
    // scale, colour bar, 3D view, colour-filled plan, isoline picture), as
    // after a file that set them.
    void bildwertepruefen();

    // The isolines of the values pot_ (1-based, one a node) over the mesh.
    [[nodiscard]] virtual bool initsmoothisolinie(std::int32_t nsicker, bool fuerisoprogramm, risoeinstellungen& e,
                                                  const rnetzsicht& netz, const double* pot_, double maxpotalt,
                                                  double minpotalt, double abstdpotalt, double nmx, double nmy,
                                                  double& min, double& max, double& abstd,
                                                  const std::string& newwertname);
    virtual bool initsmoothisolinienachladen(std::int32_t nsicker, bool fuerisoprogramm, const risoeinstellungen& e,
                                             const rnetzsicht& netz, const double* pot_, double nmx, double nmy,
                                             const std::string& newwertname);
    // The further settings' dialog on e and the label format (aaaaws): the
    // caller's copies, changed only on OK (true).
    bool weitereeinstellungen(risoeinstellungen& e, std::int32_t& format);
    // The same dialog on the seven values given, which the plot object's
    // settings take first and keep after OK.
    virtual bool simpsmoothisolinieneinstellen(std::int32_t& nmitnetzrahmen, std::int32_t& nmitdreieck,
                                               std::int32_t& nmitschrift, std::int32_t& nzweimalschrift,
                                               std::int32_t& nisoschriftnachunten, std::int32_t& nipeniso,
                                               double& nimagbrun);
    virtual bool bezline(double x1, double y1, double x2, double y2, std::int32_t i1, std::int32_t i2);
    virtual bool isozeichnen(double h1, double h2, double h3, double x1, double x2, double x3, double y1, double y2,
                             double y3, double z1, double z2, double z3, double hl, bool sickerlinie, std::int32_t i1,
                             std::int32_t i2, std::int32_t i3, int zyklisch);
    virtual bool isoabfrage(double h1, double h2, double h3, double x1, double x2, double x3, double y1, double y2,
                            double y3, double z1, double z2, double z3, double hl, bool sickerlinie, std::int32_t i1,
                            std::int32_t i2, std::int32_t i3);
    // Sorts, chains, subdivides, thins, draws and labels the pieces of one level.
    virtual bool plotbezier(bool sickerlinie, double hl, double* w, double* b);
    // Draws the picture; false when it was stopped (right button, limits).
    virtual bool smoothisolinien(double minpotbild, double maxpotbild, double abstdpotbild, std::int32_t nifblk,
                                 std::int32_t nifiso, const rnetzsicht& netz, const double* pot_, double* w, double* b,
                                 std::int32_t sc, std::int32_t myifsic);
    virtual void reihenfolge1(std::int32_t anz);
    virtual bool editstrichelung();
    // The dash dialog on b's styles; false on Abbruch.
    bool strichelungbearbeiten(risobildwerte& b);
    virtual void waehlestrichelung(int durch);
    virtual void netzfarbigplotten();
    virtual void setbodenfarbeinitiiert(bool b) { bodenfarbeistinit = b; }
    virtual void setzeminmaxbestimmen(bool b) { mitminmaxbestimmen = b; }

    static void getisoaminmaxbstd(double& myminh, double& mymaxh, double& myabstdh);
    void set_mitwarnungAusrundungsfaktorverkleinern_false() { mitwarnungAusrundungsfaktorverkleinern = false; }
    // Fits and draws one chain of m segments; false when it was not drawn.
    bool teilbezieriso(int m, double* w, double* b, bool geschlossen);
    // The text of a level in the label format aaaaws.
    std::string isotext(double hl) const;
    // Shown in the range fields of the isoline dialog.
    static std::string isowerttext(double v);

    risoeinstellungen einstellungen;           // as set up and as the dialogs leave them
    std::int32_t ifiso = 0;
    std::int32_t anzstuecke = 0;
    std::int32_t mitstrichel = schalternein;
    double mx = 0, my = 0;
    std::vector<double> xf1, yf1, xf2, yf2;    // pieces 1..anzstuecke
    std::vector<std::int32_t> isort;
    bool mitwarnungAusrundungsfaktorverkleinern = true;
    bool mitminmaxbestimmen = false;
    bool zuvielestuecke = false;
    bool bodenfarbeistinit = false;

    // With kettenaufzeichnen set, every chain of the last picture is noted
    // (tests look at them).
    struct rkette {
        double hl = 0;
        int punkte = 0;                        // points after chaining, before thinning
        double xa = 0, ya = 0, xe = 0, ye = 0; // first and last point
        bool geschlossen = false;              // first and last point match
        bool sickerlinie = false;
    };
    bool kettenaufzeichnen = false;
    std::vector<rkette> ketten;
    std::int32_t gezeichneteketten = 0;

private:
    void stueckeleeren();
    bool fehlergrenze();                       // the limit message; always false
    void beschriften(double hl, int n, const double* w, const double* b, bool geschlossen, bool gerade);
    bool richtung(double ax, double ay, double bx, double by);   // sets the angle; true when turned
    bool kurvenpunkt(const double* b, bool gerade, double t, int gpunkt, double& x, double& y) const;
    bool punktgleich(double xa, double ya, double xb, double yb) const {
        return koordinategleich(xa, xb, toleranz_) && koordinategleich(ya, yb, toleranz_);
    }
    // The steps of plotbezier after the chaining: the chain's points,
    // subdivided, into the point buffer (the number of segments back);
    // thinning before the curve (the number of segments left); a straight
    // polyline.
    int kettepuffern(const rstueckkette& kette, int zwischenpunkte, double* w);
    int ausduennen(int m, double* w);
    void geradezeichnen(int m, const double* w, double* b);
    bool zeichnenintern(double minpotbild, double maxpotbild, double abstd, double* w, double* b, std::int32_t sc,
                        std::int32_t myifsic);

    bool kurvegueltig_ = false;
    int kurvensegmente_ = 0;
    double kurvet0_ = 0, kurvet1_ = 1;
    double toleranz_ = 0;
    std::vector<double> kx_, ky_;              // the subdivided chain
    std::vector<double> segmente_;             // segment lengths while thinning
    // Kept between levels and pictures, so that they do not allocate anew.
    std::vector<rstueck> stuecke_;
    rverkettungspuffer verkettungspuffer_;
    std::vector<std::int32_t> kreuzend_;       // triangles crossing levels: triangle, first and last level
    std::vector<std::int32_t> fach_;           // the triangles of each level
    friend class tkrigtest;
};

// The program's plot object: the chain with the plan frame as its set-up,
// the plan's soil colours, node numbers in the 3D picture and the movement
// of the 3D view's eye.
class tnew3d : public tkrig {
public:
    void graph3dinit() override;
    void punktebeschriften() override;
    rcolor_ext getbodenfarbe(std::int32_t iel) override;

    // The step-angle dialog.
    virtual void defdrehwinkel();
    // One step about axis richtung (1 x, 2 y, 3 z, 0 none) in the direction
    // signum, the distance check and the silent rebuild; false, nothing
    // changed, when no 3D view is shown.
    virtual bool allgemeindrehen(std::uint8_t richtung, double signum);
    virtual bool rotxplus();
    virtual bool rotxminus();
    virtual bool rotyplus();
    virtual bool rotyminus();
    virtual bool rotzplus();
    virtual bool rotzminus();
    // The eye moved along its line to the centre by the factor zoom.
    virtual void calcaugwerteplusminus(double zoom);

    double drehwinkel = 45.0;                  // step angle as entered, 0 < value <= 360

private:
    bool drehen(std::uint8_t richtung, double signum);
};
