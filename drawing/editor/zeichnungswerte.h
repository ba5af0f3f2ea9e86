#pragma once
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "base/schalter.h"
#include "drawing/model/objekt_drwlet.h"
#include "platform/farbe.h"

// The values a drawing keeps beside its objects, each the one place of its
// area. The mouse tools' working state is the drawing's own (private,
// tdrwlet::maus()); the others are settings that their dialogs and files
// edit as a whole and that the tools and commands read.

// What the mouse tools work on between a press and its release: the
// rubber band's ends, the drag in progress, the objects picked.
// Object numbers are 1-based list places, 0 none.
struct rmauszustand {
    bool lbuttonunten = false, rbuttonunten = false;  // a left or right button action is in progress
    bool linieanfendx = false, linieanfendy = false;  // the right drag moves the line's start in x / y
    bool neuzeichnen = false;                         // a filled shape was picked: the view is painted anew after
    // The rubber band from (xmaus1, ymaus1) to (xmaus2, ymaus2), view pixels,
    // and the same ends in world coordinates.
    std::int32_t xmaus1 = 0, ymaus1 = 0, xmaus2 = 0, ymaus2 = 0;
    double xmaus1double = 0, ymaus1double = 0, xmaus2double = 0, ymaus2double = 0;
    bool shifttastewargedrueckt = false;                            // Shift was down at the press
    double xbeweg = 0, ybeweg = 0, xbewegpos1 = 0, ybewegpos1 = 0;  // the move: last point, press point
    double neigungderlinie = 0;                                     // of the line whose knot is moved
    bool verschieben = true;  // the right drag moves the object (else its end or size)
    double x1old = 0, y1old = 0, x2old = 0, y2old = 0;
    double xaktlinie1 = 0, yaktlinie1 = 0, xaktlinie2 = 0, yaktlinie2 = 0;
    double xakttext = 0, yakttext = 0;
    std::int32_t akttext = 0, aktlinie = 0, aktbitmap = 0;
    std::int32_t aktpolygon = 0, aktbezier = 0, akttabelle = 0, aktdiagramm = 0;
    std::int32_t mauszeigerart = -1;  // the tmauszeiger last set; -1 none yet
    bool mausbewegt = false;          // the mouse moved since the press
    bool rechtsbewegt = false;        // the right drag changed the object
};

// The drawing's switches of the settings file and the grid dialog.
// The nearest multiple of the grid step, halves to the even multiple; w
// itself without a step.
inline double rasterrunden(double w, double raster) {
    return raster != 0 ? std::nearbyint(w / raster) * raster : w;
}

struct reinstellungen {
    std::int32_t mitraster = schalternein;  // points snap to the grid
    double xraster = 2.0, yraster = 2.0;
    std::int32_t xyfang = 9;  // catch radius of line ends [pixels]
    std::int32_t anzkoordstellen = 2, anzwinkstellen = 1;
    std::int32_t mitzusatzkoordangabe = 3;  // extent of the status-bar read-outs
    std::int32_t x_als_datum = schalternein;
    std::int32_t einfuegenundverschieben = schalternein, bildimmerneuaufbauen = schalterja;
    bool buchstabenzoomen = true;  // character sizes follow zooming and pasting
    std::int32_t neuebildkoordinatenabfragen = 5, DrawletSchriftgroessenanpassen = 6;
};

// The templates of new objects and the three pens (the default-values file).
struct rvorlagen {
    tlinie_drwlet linie_drwlet;
    ttexte_drwlet texte_drwlet;
    ttexte_drwlet tmptexte_drwlet;
    tpolygon_drwlet polygon_drwlet;
    tbezier_drwlet bezier_drwlet;
    double aktgross = 3.0, aktwink = 0;  // height [mm] and angle of new texts
    std::int32_t aktlmytbis1 = 0;
    std::int32_t aktchsetnr = 1;  // font slot of new texts
    std::int32_t aktrechtecktuep = 1, aktkreistuep = 3;
    std::array<rstifttype_ext, 3> stifte{rstifttype_ext{0.2f, 0, 0, 0}, rstifttype_ext{0.35f, 0, 0, 0},
                                         rstifttype_ext{0.5f, 0, 0, 0}};
    std::array<float, 3> aktrmag{20.0f, 20.0f, 20.0f};
    std::array<float, 3> aktstrichellaenge{5.0f, 5.0f, 5.0f};
    std::array<std::int32_t, 3> aktmybits1{};
    std::array<std::int32_t, 3> aktartstrichel{};
    std::int32_t aktstift = 1;  // the current pen 1..3
};

// The special figures' measures, as their dialogs left them.
struct rfigurmasse {
    double nordpfeilverhaeltnis = 0.33, nordpfeileinbuchtung = 0.2;
    float norpfeilpenwidth = 0.2f;
    std::int32_t nordpfeilmitN = schalterja;
    double nordpfeilschriftgroesse = 15.0;
    rcolor_ext nordpfeilfarbe1{0, 0, 0}, nordpfeilfarbe2{255, 255, 255};
    double messlattenbreite = 0.2, messlattenlaenge = 1.0;
    std::int32_t messlattenbeschriften = schalterja;
    double messlattenschriftgroesse = 2.0, messlattenoffset = 0;
    rcolor_ext messlattenfarbe1{0, 0, 0}, messlattenfarbe2{255, 255, 255};
    std::int32_t artmesslatte = 3, messlatteoriginalhoehe = schalterja;
    double fundamenthoehe = 0.8, fundamentwandbreite = 0.2;
    float fundamentpenwidth = 0.2f;
    std::int32_t fundamentschraffieren = schalterja;
    rcolor_ext fundamentfarbe{192, 192, 192};
};

// The editing commands' choices as their dialogs left them: turn,
// multiply, zoom of objects, trim and break, the perpendicular.
struct rbefehlswerte {
    double drehwinkel = 45.0;
    std::int32_t anzverv = 1;
    double dxverv = 1.0, dyverv = 1.0;
    double zoomfaktor = 1.0, zoomx = 0, zoomy = 0, xmove = 0, ymove = 0;
    std::int32_t zoomobjektmitte = 5, x_oder_y = 3, zoomchar = schalterja;
    std::int32_t bwaswieknacken = 3, btrimmeninnenaussen = 6;
    std::int32_t alleimtrimfensterloeschen = schalternein;
    double laengesenkrechte = 1.0, winkelsenkrechte = 90.0;
    std::int32_t wosenkrechteansetzen = 4;
};

// The layer dialogs' last choices and the object count of each layer.
struct rebenenwahl {
    std::int32_t datenaufzeichenebeneladen = 6, ebenenbezeichnungladen = 6;
    std::int32_t aktu_ladeneebene = 1, aktu_reduzebene = 2;
    std::int32_t aktu_reihenfolgeebene = 1, combo_reihenfolgeebene = 1;
    std::array<std::int32_t, ebenenanzahl> aktu_loeschebenen{6, 6, 6, 6, 6, 6, 6, 6, 6, 6,
                                                             6, 6, 6, 6, 6, 6, 6, 6, 6, 6};
    std::int32_t seleklinie = 6, selektext = 6, selekpolygon = 6, selekbezier = 6, selektabelle = 6, selekdiagramm = 6,
                 selekbitmap = 6;
    std::int32_t sel_auswahlebene = 0;
    std::array<std::int32_t, ebenenanzahl> anzobjekteproebene{};
};

// The files of the dialogs: the drawing file, the default-values,
// settings and layer-name files, the folder of the last picture.
struct rdateinamen {
    std::string datname;  // the drawing file of the dialogs
    std::string datpfad;  // the drawing files' folder and pattern
    std::string stdname, stdpfad, einstname, einstpfad, dateiebenebezei;
    std::string standardbitmapverzeichnis;
};
