#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "base/schalter.h"
#include "drawing/editor/werkzeugknoepfe.h"
#include "drawing/editor/werkzeuge/bezier.h"
#include "drawing/editor/werkzeuge/polylinie.h"
#include "drawing/editor/werkzeuge/senkrechte.h"
#include "drawing/editor/werkzeuge/spezialfigur.h"
#include "drawing/editor/werkzeuge/trimmenknacken.h"
#include "platform/mauszeiger.h"

// The tool of a drawing: the tool chosen, whether the drawing is active,
// the catch and no-shift switches, the pressed buttons of the tool window's
// groups, and each tool's own state in a value of its own file
// (drawing/editor/werkzeuge/). A value: only its rules change it, and the
// rules of its tools' values; it paints nothing.
class rwerkzeug {
public:
    // What choosing a tool asks of the selection's working object.
    static constexpr std::int32_t keinwechsel = -2;
    struct rwahl {
        std::int32_t arbeitsobjekt = keinwechsel;  // the working object after; keinwechsel: as it was
        bool griffweg = false;                     // no grip stays dragged
        bool operator==(const rwahl&) const = default;
    };

    // The tools' own states.
    rpolylinie polylinie;
    rbezier bezier;
    rsenkrechte senkrechte;
    rtrimmenknacken trimmenknacken;
    rspezialfigur spezial;

    bool operator==(const rwerkzeug&) const = default;

    DWLtartcad getartcad() const { return artcad; }
    // Active: the tool window is up, the tools take the mouse.
    bool getaktiv() const { return fbinaktiv; }
    bool aktiv() const { return fbinaktiv; }
    void setaktiv(bool b) { fbinaktiv = b; }
    bool getpolyline() const { return polylinie.getpolyline(); }
    // Only the polygon tool draws a polyline.
    void setpolyline(bool b) { polylinie.setzen(b && artcad == DWLpolyline_); }
    // Line ends are caught.
    bool einfangen() const { return einfangen_; }
    void einfangensetzen(bool b) { einfangen_ = b; }
    // 5: the tools act on plain clicks, 6: with the Shift key.
    std::int32_t ohneshifttaste() const { return ohneshifttaste_; }
    void ohneshifttastesetzen(std::int32_t schalter56) { ohneshifttaste_ = schalter56; }
    // The pressed members of the groups: the tools, the pens.
    int werkzeugknopf() const { return werkzeuggedrueckt; }
    int stiftknopf() const { return stiftgedrueckt; }
    // The command id of tool-window button number j (id - 100).
    static constexpr int knopfid(int j) { return 100 + j; }
    // Button id is drawn pressed.
    bool knopfgedrueckt(int id) const;

    // Tool nartcad chosen: active unless none, no polygon or polyline in progress.
    void werkzeugsetzen(DWLtartcad nartcad);
    // The drawing hidden: no tool, inactive, no polyline drawn.
    void ausschalten();
    // Tool-window button id clicked with objektzahl objects in the drawing:
    // when it chooses a tool (not the special figures, whose dialog comes
    // first), that tool with the state its button sets, and what the
    // choice asks of the selection.
    std::optional<rwahl> knopfwahl(int id, int objektzahl);
    // The special figure confirmed in its dialog: the special tool, its button pressed.
    void spezialwaehlen();
    // The select tool, its button pressed.
    void auswahlwerkzeug();
    // The tool's name as the status bar shows it; empty when inactive.
    std::string objektname() const;
    // The mouse pointer over the view.
    tmauszeiger werkzeugzeiger() const;
    // The tool's mouse point is caught on line ends and the grid.
    bool fangwerkzeug() const;
    // The switch buttons' pressed state: catching, no shift.
    bool schalterknopf(int id) const;
    // Button id clicked: a tool of the latched group (not the special
    // figures, which latch once their dialog is confirmed) or a pen stays
    // pressed.
    void knopfeinrasten(int id);
    static bool inwerkzeuggruppe(int id);
    // A new tool window: the line tool's and the first pen's buttons pressed.
    void knoepfeanfang();
    // Pen n (1..3) is the current one.
    void stiftknopfsetzen(int n) { stiftgedrueckt = knopf::stift1 - 1 + n; }

private:
    DWLtartcad artcad = DWLnichts_;
    bool fbinaktiv = false;
    bool einfangen_ = false;
    std::int32_t ohneshifttaste_ = schalternein;
    int werkzeuggedrueckt = knopf::linie, stiftgedrueckt = knopf::stift1;
};
