#pragma once
#include <cstdint>

#include "base/schalter.h"
#include "platform/system.h"

// Screen device units per picture unit at sheet factor 1.
constexpr double bildschirmeinheiten = 12768.0;

struct rrealrechteck {                         // x1, y1, x2, y2
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct rclipgrenzen {                          // sorted bounds
    double xunten = 0, xoben = 0, yunten = 0, yoben = 0;
};

struct rpixelbereich {
    int links = 0, breite = 0, oben = 0, hoehe = 0;
};

struct rpaar {
    int x = 0, y = 0;
    friend bool operator==(const rpaar&, const rpaar&) = default;
};

struct rbenutzerfenster {
    double xmin = 0, ymin = 0, xmax = 1, ymax = 1;
};

// Sheet millimetres to world metres for the drawing component's output.
struct rweltumrechnung {
    double massstabx = 1, massstaby = 1;
    double weltversatzx = 0, weltversatzy = 0;
    double ursprungx = 0, ursprungy = 0;
};

// A frame's picture space in device units and the world units per device
// unit: verh the sheet factor, e the device units per pixel, xpa..ypb the
// picture space (fractions of the sheet height), xma..ymb the world window.
// A degenerate frame or window, or e of 0, gives factors of 0: every pixel
// is then the window's corner instead of a division by zero.
struct rrahmenfaktoren {
    double xpp1 = 0, ypp1 = 0, xpp2 = 1, ypp2 = 1;
    double fakx = 1, faky = 1;

    void berechnen(double verh, double e, double xpa, double ypa, double xpb, double ypb, double xma, double yma,
                   double xmb, double ymb) {
        const double s = e != 0 ? verh * bildschirmeinheiten / e : 0;
        xpp1 = s * xpa;
        xpp2 = s * xpb;
        ypp1 = s * ypa;
        ypp2 = s * ypb;
        fakx = xpp2 != xpp1 ? (xmb - xma) / (xpp2 - xpp1) : 0;
        faky = ypp2 != ypp1 ? (ymb - yma) / (ypp2 - ypp1) : 0;
    }
};

// Sheet to device mapping: the view, the output dialogs and the printing
// code set the sheet, screen and printer figures; the plotting layer keeps
// its picture and user-window mapping here.
struct rabbildung {
    // Sheet, screen and printer.
    std::int32_t geraeteeinheiten = 12768;     // device units per picture unit
    double bezugshoehe = 297;
    double blattfaktor = 1;
    double bildschirmverhaeltnis = 1;
    double einheitenjepixel = 1;               // screen units per pixel at zoom 1
    double einheitenjepixelzoom = 1;           // ... at the current zoom
    double einheitenjepixelgrinit = 1;
    double pixeljeeinheit = 1;
    double druckeraspekt = 1;
    int druckerpixelx = 0, druckerpixely = 0;
    int druckerbreitemm = 0, druckerhoehemm = 0;
    double druckzoom = 1;
    double ueberlappungx = 0, ueberlappungy = 0;
    double seitenversatzx = 0, seitenversatzy = 0;
    int druckversatzx = 0, druckversatzy = 0;
    double textfaktor = 1;
    int mitweltkoordinaten = schalternein;
    bool weltkoordinatenmoeglich = true;       // the picture drawn last has a world mapping
    rweltumrechnung weltumrechnung;

    // Plotting layer.
    rrealrechteck bildbereich;
    rclipgrenzen bildbereichclip;
    rpixelbereich bildbereichpixel;
    rrealrechteck zeichenbereich;
    rclipgrenzen zeichenbereichclip;
    rpixelbereich zeichenbereichpixel;
    rrechteck zeichenbereichrechteck;
    bool zeichenbereichinnen = false;
    rbenutzerfenster benutzerfenster;
    double massstabx = 1, massstaby = 1;       // device units per transformed user unit
    int achsenartx = 0, achsenarty = 0;        // 0 linear, 1 logarithmic
    double aktpunktx = 0, aktpunkty = 0;
    long double aktgeraetx = 0, aktgeraety = 0;
    rpaar letzterendpunkt{-32760, -32760};
};

extern rabbildung abbildung;                   // the one instance
