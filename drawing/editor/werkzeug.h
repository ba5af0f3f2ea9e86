#pragma once
#include <cstdint>
#include <string>

#include "base/schalter.h"
#include "platform/mauszeiger.h"

enum DWLtartcad : std::int32_t {
    DWLnichts_ = 0,
    DWLsololinie_ = 1,
    DWLxlinie_ = 2,
    DWLylinie_ = 3,
    DWLrechteck_ = 4,
    DWLtext_ = 5,
    DWLbitmap_ = 6,
    DWLkreis_ = 7,
    DWLpolyline_ = 8,
    DWLbewegen_ = 9,
    DWLknotmove_ = 10,
    DWLtabelle_ = 11,
    DWLdiagramm_ = 12,
    DWLspezial_ = 13,
    DWLTrimmen_ = 14,
    DWLKnacken_ = 15,
};

// The tool of a drawing: the tool chosen and its mode (polygon, Bezier
// curve, perpendicular, trim or break, special figure), the polyline in
// progress, the catch and no-shift switches and the pressed buttons of the
// tool window's groups. A value: its rules change it alone.
struct rwerkzeug {
    DWLtartcad artcad = DWLnichts_;
    bool fbinaktiv = false;                    // active: the tool window is up, the tools take the mouse
    bool fpolyline = false;                    // a polyline is being drawn
    bool binpolygongeschlossen = false;        // the polyline closes to a polygon
    std::int32_t farbpolynr = -1;              // the polygon's first temporary segment; -1 a polyline
    std::int32_t AktBeziernr = -1;             // the Bezier curve's points so far; -1 no curve
    std::int32_t bininsenkrechte = 0;          // the perpendicular in progress
    std::int32_t binintrimmenknacken = 0;      // 1 trim, 2 break
    std::int32_t welchespezialfunktion = 1;    // 1 north arrow, 2-4 staff, 5 foundation
    bool einfangen = false;                    // line ends are caught
    std::int32_t ohneshifttaste = schalternein;  // 5: the tools act on plain clicks
    // The pressed members of the groups: tools (101..142), pens (134..136).
    int werkzeuggedrueckt = 110, stiftgedrueckt = 134;

    bool operator==(const rwerkzeug&) const = default;

    bool getaktiv() const { return fbinaktiv; }
    void setaktiv(bool b) { fbinaktiv = b; }
    bool aktiv() const { return fbinaktiv; }
    DWLtartcad getartcad() const { return artcad; }
    bool getpolyline() const { return fpolyline; }
    // Only the polygon tool draws a polyline.
    void setpolyline(bool b) { fpolyline = b && artcad == DWLpolyline_; }
    int werkzeugknopf() const { return werkzeuggedrueckt; }
    // The command id of tool-window button j (1-based).
    static constexpr int knopfid(int j) { return 100 + j; }
    // Button j is drawn pressed.
    bool knopfgedrueckt(int j) const;
    int stiftknopf() const { return stiftgedrueckt; }

    // Tool nartcad chosen: active unless none, no polygon or polyline in progress.
    void werkzeugsetzen(DWLtartcad nartcad);
    // The tool's name as the status bar shows it; empty when inactive.
    std::string objektname() const;
    // The mouse pointer over the view.
    tmauszeiger werkzeugzeiger() const;
    // The tool's mouse point is caught on line ends and the grid.
    bool fangwerkzeug() const;
    // The switch buttons' pressed state: catching (126), no shift (140).
    bool schalterknopf(int id) const;
    // Button id clicked: a tool of the latched group (not the special
    // figures, 142, which latches once its dialog is confirmed) or a pen
    // stays pressed.
    void knopfeinrasten(int id);
    static bool inwerkzeuggruppe(int id);
};
