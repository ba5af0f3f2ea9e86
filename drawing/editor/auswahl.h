#pragma once
#include <cstdint>

#include "platform/mauszeiger.h"

class TObjektliste;

// The selection of a drawing: the objects marked (each object keeps its own
// mark, janein), the frame around them with its nine grips, the working
// object of the knot, trim and break tools, and the grip drag in progress.
// A value: its rules change it and the marks of a list, and paint nothing.
// Object numbers i are 0-based list places; KNobjektnr is 1-based.
struct rauswahl {
    // A grip of the frame and the point that stays put while it is dragged
    // (for the rotation grip the frame's centre).
    struct rgriff {
        double x = 0, y = 0, festx = 0, festy = 0;
    };
    // 1 to 4 the corners, 5 to 8 the sides, 9 the rotation grip below the frame.
    static constexpr int griffzahl = 9;

    enum class tumschaltung { abgelehnt, gewaehlt, abgewaehlt };

    bool fes_ist_was_selektiert = false;       // a selection is shown, with its frame
    double xsel1 = 0, ysel1 = 0, xsel2 = 0, ysel2 = 0;   // the frame [world]
    std::int32_t KNobjektnr = -1;              // the working object; 0 none, -1 none since the tool
    std::int32_t KNknotnr = -1;                // the working object's knot being moved
    std::int32_t MoveSelKn = -1;               // the grip being dragged; below 1 none
    std::int32_t MoveSelKn_Move = -1;          // the grip under the hovering cursor
    double MoveSelKnX = 0, MoveSelKnY = 0;     // the fixed point of the drag
    double MoveSelZoomFaktorX = 1, MoveSelZoomFaktorY = 1;   // the last factors; grip 9: the last angle
    double Seldxundo = 0, Seldyundo = 0;       // the frame's size at the press
    bool griffschrittoffen = false;            // the undo step of the grip drag is open
    bool horizontalverschieben = false, vertikalverschieben = false;   // the move is held to x / to y

    bool operator==(const rauswahl&) const = default;

    bool getes_ist_was_selektiert() const { return fes_ist_was_selektiert; }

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

    // The frame of the extent (a, b)-(c, d), widened by mindestx / mindesty
    // on each side where it is thinner than that.
    void rahmensetzen(double a, double b, double c, double d, double mindestx, double mindesty);
    // (x, y) lies strictly inside the frame.
    bool imrahmen(double x, double y) const;
    // Grip k (1 to 9) of the frame.
    rgriff griff(int k) const;
    // The grip whose catch box of w by h world units at (x, y) holds it, and
    // its fixed point; 0 none. w is negative on a mirrored x axis.
    int griffbei(double x, double y, double w, double h, double& festx, double& festy) const;
    // A press takes grip griff (from griffbei) with its fixed point and the
    // frame as it is now; false (MoveSelKn griff, the rest unchanged) when
    // griff is no grip.
    bool griffdruecken(int griff, double festx, double festy);
    // The grip drag is over.
    void griffloslassen();
    // The mouse pointer over grip griff with
    // shift held; over no grip the pointer of the move.
    tmauszeiger griffzeiger(int griff, bool shift) const;
};
