#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bufstream.h"
#include "base/dateien.h"
#include "base/schalter.h"
#include "platform/farbe.h"
#include "platform/fensterid.h"
#include "platform/system.h"

struct tzeichenflaeche;

// The one block of drawing state the whole program shares, and the thin
// drawing primitives on its current surface.

constexpr int stiftanzahl = 101;               // pens 1..101
constexpr int farbanzahl = 100;                // colours 1..100
constexpr int polymaxpunkte = 5000;            // points addpoly takes

// Output device codes (ausgabegeraet).
constexpr std::int32_t geraetbildschirm = 0;
constexpr std::int32_t geraetdxf = 2;
constexpr std::int32_t geraetcad = 4;
constexpr std::int32_t geraetdrucker = 10;
constexpr std::int32_t geraetzeichnung = 40;   // the drawing component's text file

// Screen device units per picture unit at sheet factor 1.
constexpr double bildschirmeinheiten = 12768.0;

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

struct rrealrechteck {                         // x1, y1, x2, y2
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct rclipgrenzen {                          // sorted bounds
    double xunten = 0, xoben = 0, yunten = 0, yoben = 0;
};

struct rpixelbereich {
    int links = 0, breite = 0, oben = 0, hoehe = 0;
};

struct rclientbereich {                        // height and width at least 2
    int links = 0, oben = 0, hoehe = 2, breite = 2;
};

struct rpaar {
    int x = 0, y = 0;
    friend bool operator==(const rpaar&, const rpaar&) = default;
};

struct rrollposition {                         // scroll-bar positions 0..1000
    int horizontal = 0, vertikal = 1000;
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

constexpr std::array<rcolor_ext, farbanzahl> weissefarbtabelle() {
    std::array<rcolor_ext, farbanzahl> t{};
    for (auto& f : t) {
        f = {255, 255, 255};
    }
    return t;
}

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

    // Output device and sheet mapping.
    std::int32_t ausgabegeraet = geraetbildschirm;
    std::string ausgabedateiname;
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
    bool metadateiausgabe = false;
    double metabreitenfaktor = 1;
    int metahoehe = 400;
    int mitweltkoordinaten = schalternein;
    bool weltkoordinatenmoeglich = true;       // the picture drawn last has a world mapping
    rweltumrechnung weltumrechnung;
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

    // Plotting-layer mapping.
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

    // Pens and line style.
    std::array<rstifttype_ext, stiftanzahl> stifttabelle{};   // pen n at [n - 1]
    std::array<rcolor_ext, farbanzahl> farbtabelle = weissefarbtabelle();   // colour n at [n - 1]
    int aktuellerstift = 1;
    rcolor_ext stiftfarbe;
    float stiftbreitemm = 0.2f;
    int strichelart = 0;                       // 0 solid, 1 dashed, 2 dash-dot, 3 dotted
    double strichellaenge = 5.0;
    int strichanzahl = 0;
    double strichabstand = 0;
    int strichdicke = 0;
    bool weissmodus = false;
    bool glyphenstrich = false;
    char textsteuerzeichen = '@';

    // Flags and names for the rest of the program.
    bool dialoglaeuft = false;
    bool systemdialogoffen = false;
    bool altesnt = false;
    std::string programmname;
    std::string programmordner;                // with trailing separator
    std::string startordner;                   // with trailing separator
    std::string befehlszeilendatei;            // empty when the command line names no file
    std::string letzterlesepfad;               // folder of the text file read last
};

extern rgeraetezustand geraetezustand;         // the one instance
inline void geraetezustandzuruecksetzen() { geraetezustand = {}; }

// Pen n (1..101) and colour n (1..100); nullptr outside.
rstifttype_ext* stifteintrag(int n);
rcolor_ext* farbeintrag(int n);

// Nearest integer, halves to the even neighbour; clamped to the int range,
// 0 for a value that is not a number.
int geraetrunden(double v);

// Screen device units to view pixels (device y grows upward, pixels downward).
int bildschirmpixelx(double geraetx);
int bildschirmpixely(double geraety);

// Start and release.
void dclstart();
// The file the command line names: the parameters joined by blanks until
// they name an existing file (a path with blanks given without quotes
// arrives in pieces), in its long form; empty when they name none.
std::string befehlszeilendateiname(const std::vector<std::string>& parameter);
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
std::string oemzuansi(std::string_view text);
std::string ansizuoem(std::string_view text);
void mauszeigersetzen(int art);                // 0 arrow, 1 hourglass

// Drawing primitives on aktuellerdc (pixels); nothing is drawn while it is null.
void clipbereichsetzen(int x, int y, int breite, int hoehe);
void linie(int x1, int y1, int x2, int y2);
void zeichenmodus(int art);                    // 1 copy, 3 not-xor
void setzestift(int n);
void setzestiftdirekt(std::uint8_t r, std::uint8_t g, std::uint8_t b, float breite);
void nullstiftwaehlen();
float stiftbreite();
void stiftdaten(std::uint8_t& r, std::uint8_t& g, std::uint8_t& b, float& breite);
void initpoly(tfillpoly& poly);
void addpoly(tfillpoly& poly, double x, double y);
void hundertstelumrechnen(double& a, double& b);
