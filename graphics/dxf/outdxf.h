#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/dateien.h"
#include "base/schalter.h"
#include "graphics/dxf/solidzerlegung.h"
#include "graphics/geraete.h"
#include "platform/farbe.h"

// The DXF writer: output device 2 of the plotting layer. While a file is
// open every segment, text and fill the device routines hand over becomes
// one entity of an AutoCAD Release 12 file (CR LF lines, Windows-1252),
// in sheet coordinates or in the world coordinates of the picture shown.

// Treatment of pure white fills.
enum class tweissefarbflaechen : std::int32_t { ausfuellen_ = 0, auschalten_, einfrieren_, nichtdarstellen_ };

struct rdxfhsv {
    double h = 0, s = 0, v = 0;
};

class toutdxf : public tdxfausgabe {
public:
    toutdxf();
    toutdxf(const toutdxf&) = delete;
    toutdxf& operator=(const toutdxf&) = delete;
    ~toutdxf() override = default;

    // The plotting layer's side.
    bool getinit() const override { return plotdxfInitiated; }
    void dxflinie(rcolor_ext farbe, double x1, double y1, double x2, double y2, int artstrichel,
                  float penwidth) override;
    void dxfsolid(const tfillpoly& py, rcolor_ext rc) override;
    void dxftexte(double x, double y, std::string_view txt, std::string_view fontname, rcolor_ext farbe,
                  double height, double angle) override;

    // Opens the file and writes everything up to the entities; false (and
    // told to the user) when it cannot be created or written.
    [[nodiscard]] bool Initplot(const std::string& plotdxffilename, double nblattbreitemm, double nblatthoehemm);
    // Ends and closes the file; false when it could not be written
    // completely, which the user is told. Nothing happens without a file.
    bool closeplot();
    void DxfLinie(double x1, double y1, double x2, double y2, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                  float penwidth, std::int32_t artstrichel);
    void DxfTexte(double x, double y, std::string_view txt, std::string_view fontname, std::uint8_t r,
                  std::uint8_t g, std::uint8_t b, double Height, double Angle);
    void DxfSolid(tfillpoly& py, const rcolor_ext& rc);
    // The export settings; false on "&Abbruch ".
    bool dxfdodialog();

    // The world mapping of the picture shown.
    void resetwerte() { habeweltkoordinaten = false; }
    void uebergebewerte(double nxm1, double nym1, double nxm2, double nym2, double nxp1, double nyp1, double nxp2,
                        double nyp2, double nblatthoehe);

    // kind 1 line, 2 text, 3 fill.
    int getacinummer(int art, std::uint8_t r, std::uint8_t g, std::uint8_t b) const;
    void faktorberechnen();
    double xumrechnen(double x) const;
    double yumrechnen(double y) const;

    // Back to the start values, the file closed unwritten (tests).
    void zuruecksetzen();

    ttextdatei plotdxffile;
    std::string plotdxfname;
    bool habeweltkoordinaten = false;
    bool plotdxfInitiated = false;
    std::int32_t inweltkoordinaten = schalterja;
    std::int32_t liniennr = 19;
    std::int32_t textnr = 19;
    std::int32_t flaechenr = 19;
    std::int32_t weissnr = -1;
    std::int32_t allelinien1farbig = schalternein;
    std::int32_t alletexte1farbig = schalternein;
    std::int32_t mitstiftbreiten = 5;
    std::int32_t alsanifontausgeben = schalternein;
    tweissefarbflaechen weissefarbflaechenfuellen = tweissefarbflaechen::ausfuellen_;
    double xlinks = 0, yunten = 0, xrechts = 10, yoben = 10;
    // DXF units per device unit in y (texts and widths too) and in x.
    double myfaktor = 0, myfaktorx = 0;
    // World units per DXF sheet unit in y and in x.
    double myhilfsfaktor = 1.0, myhilfsfaktorx = 1.0;
    double blattbreitemm = 0, blatthoehemm = 0;
    double mstx = 1.0, msty = 1.0;
    double xoffset = 0, yoffset = 0;
    double faktorschriftgroesse = 0.75;
    std::int64_t entitaeten = 0;               // written since Initplot

private:
    bool inwelt() const { return habeweltkoordinaten && inweltkoordinaten == schalterja; }
    void zeile(std::string_view text);
    void gruppe(std::string_view code, std::string_view wert);
    void solidschreiben(const std::string& layer, const std::string& farbe, const rdxfpunkt* ecken);

    bool schreibfehler_ = false;               // a line could not be written since Initplot
    std::unique_ptr<tfillpoly> arbeitspoly_;
    std::vector<tsolid> solids_;
    std::vector<rdxfpunkt> punkte_;
};

extern toutdxf outdxf;                         // the one writer of the program

// A coordinate or text height as the file holds it: 8 decimals, values of
// 10^36 and above in exponent form.
std::string dxfkoordinatentext(double x);
// A text as one Windows-1252 line: characters that code page lacks become
// \U+XXXX, control characters are dropped.
std::string dxftextbytes(std::string_view utf8);
