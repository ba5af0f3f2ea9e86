#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "base/schalter.h"
#include "base/textblock.h"
#include "legends/legendenfelder.h"
#include "platform/farbe.h"

class t3d;

// The general legend: a framed box of text lines saying what the sheet
// shows (heading, data-set description, model time, file, and the lines of
// the display mode). Its size follows its lines, which run down from the
// anchor (xleg, yleg) and wrap into a new column after anzzeilen lines. Its
// block is kept in the evaluation, settings and companion files.
class tallgemeinlegende : public ttextblock {
public:
    // One line: sc 1 is translated when drawn, 0 is drawn as it stands.
    struct rzeile {
        std::string text;
        int sc = 0;
        friend bool operator==(const rzeile&, const rzeile&) = default;
    };

    tallgemeinlegende() { null(); }

    void null();
    // Hidden, a display mode without it, or the hydrograph diagram while
    // it is not asked there.
    bool inaktiv() const;
    // The lines of the current state in drawing order; plot gives the 3D
    // views' description lines (none without it), dateiname the loaded
    // result file for the file, date and time lines.
    std::vector<rzeile> zeilen(const t3d* plot, const std::string& dateiname) const;
    // Measures the box, fills it with the background and draws the lines
    // and the frame; the picture's spaces and window come back afterwards.
    void paint(const t3d* plot, const std::string& dateiname);
    // The settings dialog; true when closed with OK.
    bool defmitdia();
    // Double-click hit test in client pixels: runs the dialog on a hit and
    // redraws the view when it was confirmed; true on every hit.
    bool finden(int xmo, int ymo);
    // Hit test of the object mover (itab 1 on a hit: moving only).
    void findenfuerverschieben(std::int32_t& itab, double& x1, double& y1, double& dx, double& dy, double& dxdelta,
                               double& dydelta, int xmo, int ymo, const rblattfenster& fenster);
    // Moves the box's lower left corner to (nx, ny).
    void xysetzen(double nx, double ny);

    [[nodiscard]] bool load(tzeilenleser& f, int form) override;
    void save(tzeilenschreiber& f) override;
    // The block of the geo-graphics export: no colour, line 8 empty.
    void save_fuer_iso(tzeilenschreiber& f) const;

    std::int32_t boollegende = schalterja;
    double xleg = 35, yleg = 275;
    double imag_leg = 20;
    double xllegende = 35, xrlegende = 35, yulegende = 275, yolegende = 275;
    double legrandlinks = 0, legrandoben = 0;
    std::int32_t allgemeinlegende_auch_ganglinien = schalternein;
    std::int32_t anzzeilen = 50;
    std::int32_t mitdatumuhrzeit = 0;  // 0 none, 1 date, 2 time, 3 both
    std::int32_t mitdateinamen = 0;    // 0 none, 1 short, 2 full
    std::int32_t mitnormnamen = schalternein;
    std::string ueberschrift;  // UTF-8
    rcolor_ext myrgb{255, 255, 255};

private:
    // Writes one line of the current column; a blank line takes no place.
    void schreibezeile(const rzeile& z);

    double xleghilf_ = 35;
    std::int32_t izeile_ = 0;
    int geschrieben_ = 0;
};
