#pragma once
#include <array>
#include <memory>
#include <string>

#include "graphics/geraete.h"

// The plotting layer: sheet, picture and character spaces, user windows,
// pens, dashes and thick lines. Its state beyond the device state lives here.

struct tfillpoly;

struct rspacewerte {                           // the last arguments, in argument order
    double a = 0, b = 1, c = 0, d = 1;
};

struct rplotzustand {
    rspacewerte gespeichertpspace;
    rspacewerte gespeichertcspace;
    rspacewerte gespeichertmap;
    int strichphase = 0;                       // next dash piece
    double strichrest = 1.0;                   // part of the current piece still to draw
    bool stiftunten = true;                    // the current piece is drawn
    bool nurmessenaktiv = false;
    bool ohneclippolygon = true;
    tschraff_ghost clippolygon;  // in force while ohneclippolygon is false
    bool windowsschriften = false;
    bool fettschrift = false;
    bool standardgeladen = false;              // the first grinit has loaded the standard set
    bool cadfehlergemeldet = false;            // a write error was told in this picture
    bool dltfehlergemeldet = false;
    std::shared_ptr<tfillpoly> fuellkopie;     // scratch copy of fills, made once
};
extern rplotzustand plotzustand;               // the one instance
void plotzustandzuruecksetzen();               // also empties the clip polygon

// Device and sheet.
void grinit(const std::string& dateiname, int geraet, bool fett, double bezugshoehe, double blattfaktor);
void geraetvorbereiten();

// Windows (picture units are fractions of the sheet height).
bool pspace(double x1, double x2, double y1, double y2);
bool cspace(double x1, double x2, double y1, double y2);
void map(double xmin, double xmax, double ymin, double ymax);
void mapyl(double xmin, double xmax, double ymin, double ymax);
void bildbereicherneuern();
void getmassstab(double& mx, double& my);

// The user-to-device transform of one axis; a value <= 0 on a log axis is
// replaced by the lower bound (in the argument too).
long double geraetx(double& x);
long double geraety(double& y);

// Current point and lines.
void positn(double x, double y);
void join(double x, double y);
void aktposition(double& x, double& y);
double pixelzuweltx(int pixel, int versatz, double einheitenjepixel);
double pixelzuwelty(int pixel, int versatz, double einheitenjepixel);
// A view pixel to sheet millimetres (origin at the lower left sheet corner,
// y upwards) at the current zoom and scroll position; verhaeltnis is the
// sheet-to-device ratio.
double pixelzublattx(int pixel, double blatthoehe, double verhaeltnis);
double pixelzublatty(int pixel, double blatthoehe, double verhaeltnis);
void setstrichelung(int art, double laenge);
void newpene(int n);
void newpenbreite(float breite);
void dyp_strich(double a, double b);
void border();
bool nurmessen(bool an);
void setwindowsschriften(bool an);
std::string windowsschriftname();

// The parallel strokes of a thick line around a device segment.
void mehrfachstrich(int x1, int y1, int x2, int y2);
// Stroke offsets 1, -1, 2, -2, ... for j = 2, 3, 4, 5, ...
int strichversatz(int j);

// Integer segment clipping by midpoint subdivision; false when nothing of
// the segment is visible.
bool linieclippen(int& x1, int& x2, int& y1, int& y2, int xmin, int xmax, int ymin, int ymax);
