#pragma once
#include <cstdint>

#include "platform/mauszeiger.h"

class TObjektliste;

// The selection of a drawing: the objects marked (each object keeps its own
// mark, janein), the frame around them with its nine grips, the working
// object of the knot, trim and break tools, and the drag in progress (a
// grip, or the whole selection held to one axis). A value: only its rules
// below change it (and the marks of a list), and it paints nothing.
// Object numbers i are 0-based list places; KNobjektnr is 1-based.
class rauswahl {
public:
    // A grip of the frame and the point that stays put while it is dragged
    // (for the rotation grip the frame's centre).
    struct rgriff {
        double x = 0, y = 0, festx = 0, festy = 0;
    };
    // 1 to 4 the corners, 5 to 8 the sides, 9 the rotation grip below the frame.
    static constexpr int griffzahl = 9;

    enum class tumschaltung { abgelehnt, gewaehlt, abgewaehlt };

    bool operator==(const rauswahl&) const = default;

    // ---- what it holds
    bool getes_ist_was_selektiert() const { return fes_ist_was_selektiert; }
    double xsel1() const { return xsel1_; }  // the frame [world]
    double ysel1() const { return ysel1_; }
    double xsel2() const { return xsel2_; }
    double ysel2() const { return ysel2_; }
    // The working object (1-based); 0 none, -1 none since the tool was chosen.
    std::int32_t KNobjektnr() const { return KNobjektnr_; }
    std::int32_t KNknotnr() const { return KNknotnr_; }              // its knot being moved
    std::int32_t MoveSelKn() const { return MoveSelKn_; }            // the grip being dragged; below 1 none
    std::int32_t MoveSelKn_Move() const { return MoveSelKn_Move_; }  // the grip under the hovering cursor
    double MoveSelKnX() const { return MoveSelKnX_; }                // the fixed point of the drag
    double MoveSelKnY() const { return MoveSelKnY_; }
    // The last factors of the grip drag; for grip 9 the last angle in Y.
    double MoveSelZoomFaktorX() const { return MoveSelZoomFaktorX_; }
    double MoveSelZoomFaktorY() const { return MoveSelZoomFaktorY_; }
    double Seldxundo() const { return Seldxundo_; }  // the frame's size at the press
    double Seldyundo() const { return Seldyundo_; }
    bool griffschrittoffen() const { return griffschrittoffen_; }          // the grip drag's undo step is open
    bool horizontalverschieben() const { return horizontalverschieben_; }  // the move is held to x
    bool vertikalverschieben() const { return vertikalverschieben_; }      // ... to y

    // ---- marks
    // Some object not deleted is marked.
    static bool etwasgewaehlt(const TObjektliste& l);
    // Object i can be selected: in the list and not deleted.
    static bool waehlbar(const TObjektliste& l, int i);
    // Marks object i (added to the others) and makes it the working object.
    // Refused for an object waehlbar refuses: nothing changes.
    bool waehlen(TObjektliste& l, int i);
    // Unmarks object i: no working object, no grip, shown while others stay marked.
    bool abwaehlen(TObjektliste& l, int i);
    // A click on object i: marks it, or unmarks it when it was marked.
    tumschaltung umschalten(TObjektliste& l, int i);
    // Every mark off, no working object, nothing shown.
    void leeren(TObjektliste& l);
    // The selection shown with its frame, or not.
    void zeigen(bool b) { fes_ist_was_selektiert = b; }
    // The drawing emptied: nothing shown, no working object since.
    void vergessen();

    // ---- the working object of the knot, trim and break tools
    // nr as above; the knot and the grips stay.
    void arbeitsobjektsetzen(std::int32_t nr) { KNobjektnr_ = nr; }
    // A press of the knot tool starts looking for a knot: none yet, no grip.
    void knotensuchen();
    // Knot k of object i (0-based) found under the press.
    void knotenwaehlen(int i, std::int32_t k);

    // ---- the frame
    // The frame of the extent (a, b)-(c, d), widened by mindestx / mindesty
    // on each side where it is thinner than that.
    void rahmensetzen(double a, double b, double c, double d, double mindestx, double mindesty);
    // The frame moves with the selection.
    void rahmenverschieben(double dx, double dy);
    // (x, y) lies strictly inside the frame.
    bool imrahmen(double x, double y) const;
    // Grip k (1 to 9) of the frame.
    rgriff griff(int k) const;
    // The grip whose catch box of w by h world units at (x, y) holds it, and
    // its fixed point; 0 none. w is negative on a mirrored x axis.
    int griffbei(double x, double y, double w, double h, double& festx, double& festy) const;

    // ---- dragging
    // A left press: no axis held, no grip step open yet.
    void druckbeginn();
    // The move is held to x (horizontal) or to y (vertikal), or free.
    void achsensetzen(bool horizontal, bool vertikal);
    // The grip griff is under the hovering cursor (0 none).
    void griffschweben(int griff) { MoveSelKn_Move_ = griff; }
    // No grip is dragged.
    void griffvergessen() { MoveSelKn_ = -1; }
    // A press takes grip griff (from griffbei) with its fixed point and the
    // frame as it is now; false (MoveSelKn griff, the rest unchanged) when
    // griff is no grip.
    bool griffdruecken(int griff, double festx, double festy);
    // The first move of the drag opens the grip's undo step.
    void griffschrittbeginnen() { griffschrittoffen_ = true; }
    // The scale of the dragged corner or side grip to (x, y): the factors
    // fx, fy from the fixed point (shift: a corner keeps the frame's
    // proportions); false when they are not finite. A frame of no width or
    // height is first opened to 1 world unit, so that they stay finite.
    bool skalierfaktoren(double x, double y, bool shift, double& fx, double& fy);
    // The frame scaled by fx, fy from the fixed point as the objects were.
    void rahmenskalieren(double fx, double fy, bool shift);
    // The frame's size now to that at the press (shift: a corner's y as x).
    void groessezumdruck(bool shift, double& gx, double& gy) const;
    // The turn of grip 9 reached angle a.
    void drehwinkelsetzen(double a) { MoveSelZoomFaktorY_ = a; }
    // The grip drag is over.
    void griffloslassen();
    // The mouse pointer over grip griff with
    // shift held; over no grip the pointer of the move.
    tmauszeiger griffzeiger(int griff, bool shift) const;

private:
    bool fes_ist_was_selektiert = false;
    double xsel1_ = 0, ysel1_ = 0, xsel2_ = 0, ysel2_ = 0;
    std::int32_t KNobjektnr_ = -1;
    std::int32_t KNknotnr_ = -1;
    std::int32_t MoveSelKn_ = -1;
    std::int32_t MoveSelKn_Move_ = -1;
    double MoveSelKnX_ = 0, MoveSelKnY_ = 0;
    double MoveSelZoomFaktorX_ = 1, MoveSelZoomFaktorY_ = 1;
    double Seldxundo_ = 0, Seldyundo_ = 0;
    bool griffschrittoffen_ = false;
    bool horizontalverschieben_ = false, vertikalverschieben_ = false;
};
