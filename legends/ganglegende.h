#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/schalter.h"
#include "base/textblock.h"
#include "legends/legendenfelder.h"
#include "platform/farbe.h"

// The legend of the hydrograph diagram (ganglinien): one row per
// hydrograph the diagram shows, a line sample in its pen and dash (or a
// letter in its colour) and the point's label, under a title naming the
// plotted quantity. The box sizes itself from its rows; the user gives its
// upper left corner. Its block is kept in the evaluation and settings files.
class tganglegende : public ttextblock {
public:
    tganglegende() { null(); }

    void null();
    // The painter's values of each picture: the sheet-to-device ratio, the
    // sheet size, and the box as the hit tests' window (the picture's own
    // window, bild, is not used).
    virtual void initgrundwerte(std::string_view plotname, std::int32_t welchegraphik, const rblattfenster& bild,
                                double verhaeltnis, double pel, double blattbreite, double blatthoehe,
                                std::int32_t windschr);
    // The points listed, in ascending order: all shown ones while the
    // diagram shows all, else the one shown alone (none below 0).
    static std::vector<std::int32_t> gelistet();
    // Hidden, a display mode without it, or the old display form.
    static bool inaktiv(std::int32_t mitlegende);
    void paint();
    // The settings dialog; true when a pass was confirmed.
    bool defmitdia();
    // Double-click hit test in client pixels: runs the dialog on a hit and
    // redraws the view when it was confirmed; true on every hit.
    bool finden(int xmo, int ymo);
    // Hit test of the object mover (ileg 1 on a hit: moving only).
    void findenfuerverschieben(std::int32_t& ileg, double& x1, double& y1, double& dx, double& dy, double& dxdelta,
                               double& dydelta, int xmo, int ymo, const rblattfenster& fenster);
    // The box's lower left corner to (nx, ny).
    void xysetzen(double nx, double ny);

    [[nodiscard]] bool load(tzeilenleser& f, int form) override;
    void save(tzeilenschreiber& f) override;

    std::string ueberschrift;  // UTF-8
    std::int32_t anzzeilen = 5;
    rcolor_ext hintergrundfarbe{255, 255, 255};
    std::int32_t hoeheauto = 5, breiteauto = 5;
    std::int32_t mitlegende = schalterja;
    double verhaelt = 1;
    double imaglegende = 25;
    double breiteinmm = 420, hoeheinmm = 297;
    double xma = 0, yma = 0, xmb = 1, ymb = 1;
    double xpa = 0, ypa = 0, xpb = 1, ypb = 1;
    double oben = 42, links = 30;
    double lbreite = 45, lhoehe = 80;

private:
    bool innen(double x, double y) const { return links < x && x < links + lbreite && oben - lhoehe < y && y < oben; }
};
