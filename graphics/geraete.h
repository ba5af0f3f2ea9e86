#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/bufstream.h"
#include "base/geraet.h"
#include "graphics/schraff.h"
#include "platform/farbe.h"

// The output devices: every line, fill and clip request of the plotting
// layer ends here.

// The DXF writer as the devices see it; the default writes nothing and
// reports itself not initialised.
struct tdxfausgabe {
    virtual ~tdxfausgabe() = default;
    virtual bool getinit() const { return false; }
    virtual void dxflinie(rcolor_ext, double, double, double, double, int, float) {}
    virtual void dxfsolid(const tfillpoly&, rcolor_ext) {}
    virtual void dxftexte(double, double, std::string_view, std::string_view, rcolor_ext, double, double) {}
};

// What the plotting layer asks of the program around it. The default
// writes no DXF and shows messages as the platform's plain message.
struct tgrafikumgebung {
    tgrafikumgebung() = default;
    tgrafikumgebung(const tgrafikumgebung&) = delete;
    tgrafikumgebung& operator=(const tgrafikumgebung&) = delete;
    virtual ~tgrafikumgebung() = default;

    virtual tdxfausgabe& dxf();                // the DXF writer the devices draw to
    // A user message: caption and text ("|" ends a line).
    virtual void meldung(std::string_view titel, std::string_view text);
    // A plain system box about a file: its name as caption, the question
    // icon, one OK button.
    virtual void dateimeldung(std::string_view dateiname, std::string_view text);
    // The drawing component's font-slot block written into drawing files,
    // one entry a line; the default has no slot.
    virtual std::vector<std::string> zeichensatzblock();
    // The magnifier's wishes of the view: a command to the view, a status
    // bar part, one line of scrolling (the scroll code). Defaults: nothing.
    virtual void befehl(int /*n*/) {}
    virtual void statustext(int /*teil*/, std::string_view /*text*/) {}
    virtual std::string statustextlesen(int /*teil*/) { return {}; }
    virtual void rollen(bool /*horizontal*/, int /*code*/) {}
};
extern tgrafikumgebung* grafikumgebung;        // never null
tdxfausgabe& dxfausgabe();
void grafikmeldung(std::string_view titel, std::string_view text);

// The kernel's clip polygon (plotzustand.clippolygon), in device units: while it holds at least
// three points every device segment is cut to its inside, and its pieces
// go straight to the device.
class tschraff_ghost : public tschraff {
public:
    void verbindeab(double x1, double y1, double x2, double y2) override;
    // True while no clip polygon is in force, or the point is inside.
    bool clippunktistdrin(double xs, double ys);
};

// A segment's ends in device units before rounding.
struct rgenaueenden {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Device segment writer; the clip bounds are those of the caller
// (bildbereichclip or zeichenbereichclip). The DXF device writes an end of
// genau instead of the rounded one where the clipping left that end alone.
void segmentausgeben(int x1, int x2, int y1, int y2, double xlo, double xhi, double ylo, double yhi,
                     const rgenaueenden* genau = nullptr);

// ".cad" stream (device 4): coordinates are written minus 32766.
constexpr std::int32_t cadversatz = 32766;
void cadkopf(tbufstream& strom);
void cadganzzahl(std::int32_t wert);
void cadbyte(std::uint8_t wert);
void cadsingle(float wert);
void cadlinie(double x1, double y1, double x2, double y2);
// Device 40 line record.
void dltlinie(double x1, double y1, double x2, double y2);
// Device units of device 40 to sheet mm, or world metres when asked for.
void dltkoordinaten(double& x, double& y);

// A write error on the ".cad" stream or the drawing-component file is
// told to the user once per picture.
void dateifehlerpruefen();

// Fills and clipping. The caller's buffer is never changed.
void fuellepoly(const tfillpoly& poly, int farbe);
void rechteckfuellen(int farbe, double x1, double y1, double x2, double y2);
void rechteckfuellenumrahmen(int farbe, int art, double x1, double y1, double x2, double y2);
bool clippoly(const tfillpoly& poly, int modus);
