#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/abbildung.h"
#include "base/bufstream.h"
#include "base/dateien.h"
#include "platform/farbe.h"
#include "platform/fensterid.h"
#include "platform/system.h"
#include "platform/zeichenflaeche.h"

// The output device and the drawing primitives on its current surface.

constexpr int polymaxpunkte = 5000;            // points addpoly takes

// Output device codes (ausgabegeraet).
constexpr std::int32_t geraetbildschirm = 0;
constexpr std::int32_t geraetdxf = 2;
constexpr std::int32_t geraetcad = 4;
constexpr std::int32_t geraetdrucker = 10;
constexpr std::int32_t geraetzeichnung = 40;   // the drawing component's text file

struct rpolypunkt {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const rpolypunkt&, const rpolypunkt&) = default;
};

struct rgenaupunkt {
    double x = 0;
    double y = 0;
};

// Polygon buffer of device units (view pixels on the screen), points
// numbered from 1. Room for 5001 points; addpoly fills at most 5000.
// Beside each whole point addpoly keeps it unrounded; a writer that wants
// exact coordinates takes the unrounded one only where it rounds to the
// whole one (a point set by hand has no unrounded twin).
struct tfillpoly {
    std::int32_t anzahl = 0;
    std::array<rpolypunkt, polymaxpunkte + 1> punkte{};   // point i at punkte[i - 1]
    std::array<rgenaupunkt, polymaxpunkte + 1> genau{};
    rpolypunkt& punkt(int i) { return punkte[static_cast<std::size_t>(i - 1)]; }
    const rpolypunkt& punkt(int i) const { return punkte[static_cast<std::size_t>(i - 1)]; }
    // Point i unrounded where known, else the whole point.
    rgenaupunkt genaupunkt(int i) const;
};

struct rclientbereich {                        // height and width at least 2
    int links = 0, oben = 0, hoehe = 2, breite = 2;
};

struct rrollposition {                         // scroll-bar positions 0..1000
    int horizontal = 0, vertikal = 1000;
};

// The output device: surface, windows, the output files, the view's client
// area and scrolling, the dialog flags. Start-up, the view, the output
// dialogs and the target guards write it.
struct rgeraetezustand {
    // Windows, surface and clipping.
    tzeichenflaeche* aktuellerdc = nullptr;    // where all drawing goes; not owned
    tfensterid hauptfenster{};
    tfensterid ansichtfenster{};
    std::optional<rrechteck> clipregionalt;    // the first clip rectangle ever set
    std::optional<rrechteck> clipregion;       // the current clip rectangle
    int rastermodus = -32000;                  // -32000: unknown
    int dialogbasishoehe = 16;
    int dialogbasisbreite = 8;

    // Output device and its files.
    std::int32_t ausgabegeraet = geraetbildschirm;
    std::string ausgabedateiname;
    bool metadateiausgabe = false;
    double metabreitenfaktor = 1;
    int metahoehe = 400;
    ttextdatei ausgabetextdatei;               // output device 40
    std::unique_ptr<tbufstream> cadstrom;      // output device 4
    bool cadstromoffen = false;

    // The view's client area and scrolling.
    rclientbereich clientbereich;
    rrechteck clientrechteck;
    int bildschirmbreite = 0;
    int bildschirmhoehe = 0;
    rrollposition rollposition;
    rpaar rollversatz;                         // pixels, used by every screen conversion
    rpaar ansichtversatz;                      // the view's own pair
    bool rollgeaendert = true;

    // Dialogs.
    bool dialoglaeuft = false;
    bool systemdialogoffen = false;
};

extern rgeraetezustand geraetezustand;         // the one instance
// Start values for the device, the mapping, the pens and the program information.
void geraetezustandzuruecksetzen();

// Nearest integer, halves to the even neighbour; clamped to the int range,
// 0 for a value that is not a number.
int geraetrunden(double v);

// Screen device units to view pixels (device y grows upward, pixels downward).
int bildschirmpixelx(double geraetx);
int bildschirmpixely(double geraety);

// Start and release.
void dclstart();
// The view's start values at zoom 1: client height = screen height, units
// per pixel from the screen height, no scrolling.
void ansichtstartwerte();
void gdifreigeben();
void geraetefreigeben();
[[noreturn]] void notausgang();                // releases everything, ends with a failure code
constexpr int notausgangcode = 1;

// Window operations.
void standarddrucker(tfensterid besitzer);
void dialogbasisermitteln();
void clientbereichmessen(tfensterid fenster);
void rollbalkensetzen(tfensterid fenster, int hpos, int hbereich, int vpos, int vbereich);

// Scroll codes (low word of the scroll message's wparam).
constexpr int rollzeileauf = 0;                // also line left
constexpr int rollzeileab = 1;                 // also line right
constexpr int rollseiteauf = 2;
constexpr int rollseiteab = 3;
constexpr int rolldaumenposition = 4;
constexpr int rolldaumenziehen = 5;
constexpr int rollende = 8;

void horizontalrollen(tfensterid fenster, int& hversatz, int& vversatz, double bezugshoehe, double blatthoehe,
                      double blattbreite, double einheitenjepixelzoom, double einheitenjepixel, std::uintptr_t wparam);
void vertikalrollen(tfensterid fenster, int& hversatz, int& vversatz, double bezugshoehe, double blatthoehe,
                    double blattbreite, double einheitenjepixelzoom, double einheitenjepixel, std::uintptr_t wparam);
void rollpositionenberechnen(tfensterid fenster, int hversatz, int vversatz, double bezugshoehe, double blatthoehe,
                             double blattbreite, double einheitenjepixelzoom, double einheitenjepixel);
void titelsetzen(tfensterid fenster, std::string_view text);
void mauszeigersetzen(int art);                // 0 arrow, 1 hourglass

// Drawing primitives on aktuellerdc (pixels); nothing is drawn while it is null.
void clipbereichsetzen(int x, int y, int breite, int hoehe);
void linie(int x1, int y1, int x2, int y2);
// The raster mode of the surface; rastermodus keeps the number of the last
// one asked for, also of one that names no mode.
void zeichenmodus(trastermodus art);
void setzestift(int n);
void setzestiftdirekt(std::uint8_t r, std::uint8_t g, std::uint8_t b, float breite);
void nullstiftwaehlen();
float stiftbreite();
void stiftdaten(std::uint8_t& r, std::uint8_t& g, std::uint8_t& b, float& breite);
void initpoly(tfillpoly& poly);
void addpoly(tfillpoly& poly, double x, double y);
void hundertstelumrechnen(double& a, double& b);
