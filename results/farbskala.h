#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "base/schalter.h"

class tdiazuvo;

// The colour table and the band boundaries hold 99 bands.
constexpr std::int32_t maxfarbbaender = 99;

// The two pictures that draw a colour scale: the colour-filled plan and the
// 3D view.
enum class tfarbbild { farbplan, dreidansicht };

// What a picture's dialog finds wrong with a scale, in the order it says so.
struct rfarbskalamaengel {
    bool zuwenige = false;  // fewer bands than the picture draws
    bool zuviele = false;   // more than maxfarbbaender
    bool leer = false;      // the maximum not above the minimum
    bool irgendeiner() const { return zuwenige || zuviele || leer; }
};

// The colour scale of the colour-filled plan and the 3D view: the range of
// values, the colours of its two ends, the number of bands and their
// order. The plot object holds one (the evaluation file stores its fields).
struct rfarbskala {
    double hminfarb = 0, hmaxfarb = 0;
    std::uint8_t rot1 = 255, gruen1 = 0, blau1 = 0;
    std::uint8_t rot2 = 0, gruen2 = 0, blau2 = 255;
    std::int32_t anzcolfla = 16;               // bands
    std::int32_t startmitblau = schalternein;  // the bands run from colour 2 to colour 1

    bool operator==(const rfarbskala&) const = default;

    // The scale's one rule, shared by the two pictures, their dialogs and
    // their painters. The plan draws 2 to maxfarbbaender bands and takes a
    // count outside as the nearest of them; the 3D view takes a count up to
    // maxfarbbaender and draws its faces white when it is below 4 (0 says
    // so in its dialog). anzahl: the count the picture keeps of anzcolfla;
    // baender: the bands it draws (0 for white faces); maengel: what its
    // dialog reports of the count and the range.
    std::int32_t anzahl(tfarbbild bild) const;
    std::int32_t baender(tfarbbild bild) const;
    rfarbskalamaengel maengel(tfarbbild bild) const;
    // What both pictures keep of a scale from a file: the count at most
    // maxfarbbaender (each picture's own rule, anzahl, applies on top), the
    // order a switch as its check box gives it.
    void pruefen();
};

// The colour bar's labels, shared by the colour-filled plan and the 3D
// view (the isolines take the label format too).
struct rfarbleiste {
    std::int32_t aaaaws = 2;                     // label format, -5..5
    std::int32_t farbbalken_text_eintragen = 5;  // the bar with its explanation
    double imag_farbleiste = 25.0;               // text size, tenths of a millimetre

    bool operator==(const rfarbleiste&) const = default;

    // The checks of the label dialog, the isoline settings and the readers
    // of the evaluation file: the format within -5..5, the text size as
    // groesse gives it, the switch as its check box gives it.
    void pruefen();
    static std::int32_t format(std::int32_t a);
    // The bar's text size from a size in millimetres: above 0 (0.1 mm
    // else), 6 mm at most; in tenths of a millimetre. groessezehntel: the
    // same from tenths of a millimetre.
    static double groesse(double mm) { return groessezehntel(mm * 10); }
    static double groessezehntel(double zehntel);
};

// The colour-scale items of a settings dialog, added in two parts so that
// a dialog can place items of its own between them; the item numbers
// follow the order of the calls.
class tfarbskalafelder {
public:
    // Minimum and maximum in the rows 30 and 56 (labels at x 8, fields at
    // 180 showing text(value)), the extremes button below them, framed as
    // "Isolinienwerte".
    void bereich(tdiazuvo& d, const rfarbskala& s, std::string_view minimum, std::string_view maximum,
                 std::string (*text)(double));
    // The two colour buttons in row y, the band count 36 below (its field
    // at x anzahlx) and the order 26 below that, framed from row oben as
    // "Farbfüllungen".
    void farben(tdiazuvo& d, const rfarbskala& s, int oben, int y, std::string_view anzahl, int anzahlx);
    // Range, band count and order as the dialog holds them.
    void lesen(const tdiazuvo& d, rfarbskala& s) const;
    // One of the block's buttons: the dialog is shown again after it.
    bool istknopf(int knopf) const { return knopf == extrem || knopf == farbe1 || knopf == farbe2; }
    // The colour dialog of a colour button; false for any other button.
    bool farbewaehlen(int knopf, rfarbskala& s) const;

    int extrem = 0;                            // "Extremwerte ermitteln"

private:
    int fmin = 0, fmax = 0, farbe1 = 0, farbe2 = 0, fanz = 0, wechsel = 0;
};

// The text size of the colour bar's labels (imag, tenths of a millimetre)
// as a field in millimetres at (x, y), and read back: above 0, 6 mm at most.
int farbleistengroessefeld(tdiazuvo& d, int x, int y, double imag);
void farbleistengroesselesen(const tdiazuvo& d, int feld, double& imag);
