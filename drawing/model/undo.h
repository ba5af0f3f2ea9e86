#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "drawing/model/objekt_drwlet.h"
#include "drawing/model/objektliste.h"

// Undo and redo of drawing edits. A drawing keeps two lists, the undo list
// and the redo list. A step is one bit: an object belongs to the undo step
// whose bit is set in its undonr and to the redo step whose bit is set in
// its redonr. Steps are never written to a file.
//
// Undo is exact: a step that changes an object's record (knots, moves,
// rotations, zooms, an earlier position, an edit) keeps a copy of each
// touched object's record as it was before, and undo and redo put that copy
// back. The editor therefore calls each add... BEFORE it changes the object.
// The step's numbers (offset, centre, factors) are kept as well and handed
// on to the reverse step.

enum class tcollecundoart : std::uint8_t {
    ud_nichts_ = 0,
    ud_knotmove_ = 1,
    ud_knotdelete_ = 2,
    ud_knotinsert_ = 3,
    ud_loeschen_ = 4,
    ud_drehen_ = 5,
    ud_bewegen_ = 6,
    ud_zoomen_ = 7,
    ud_neuesobj_ = 8,
    ud_oldpos_ = 9,
    ud_zoomandbewegt_ = 10,
    ud_edit_ = 11,
    ud_xm12ym12_ = 12,
    ud_geaendert_ = 13,
};

// The record of one object as it was before the step changed it.
struct rundokopie {
    const tobjekt_drwlet* objekt = nullptr;
    std::unique_ptr<tobjekt_drwlet> satz;
};

// One step.
struct tundo_drwlet {
    std::int32_t unredonr = -1;
    std::int32_t knotmovenr = 0;
    tcollecundoart myakt = tcollecundoart::ud_nichts_;
    double x1 = 0, x2 = 0, x3 = 0, x4 = 0, x5 = 0, x6 = 0, x7 = 0, x8 = 0;
    std::unique_ptr<tobjekt_drwlet> ptr;  // the object before an edit
    std::vector<rundokopie> kopien;       // the touched objects before the other kinds
};

// A copy of the object's kind and kind record (a table's or diagram's whole
// data; a picture without its loaded image state changed). Layer, marks and
// masks are not copied. Works on deleted objects too.
std::unique_ptr<tobjekt_drwlet> objektsatzkopie(const tobjekt_drwlet& quelle);
// Puts a copy's kind record back into the object.
void objektsatzzurueck(tobjekt_drwlet& ziel, const tobjekt_drwlet& kopie);

class TUndoliste {
public:
    static constexpr int maxschritte = 30;

    explicit TUndoliste(bool nbinundo);
    TUndoliste(const TUndoliste&) = delete;
    TUndoliste& operator=(const TUndoliste&) = delete;

    // Each add takes the object by its 0-based index in a; b is the other
    // list. Those with nurasetzen open a new step when it is false and add
    // the object to the newest step when it is true. The result is the new
    // step's index, or 0 when the object joined the newest step.
    int addbewegt(bool nurasetzen, int ncount, TObjektliste& a, TUndoliste& b);
    void setzebewegtdxdy(double ndx, double ndy);
    int addknotmove(std::int32_t KNknotnr, int ncount, double ndx, double ndy, TObjektliste& a, TUndoliste& b);
    int addknotdelete(std::int32_t KNknotnr, int ncount, double ndx, double ndy, TObjektliste& a, TUndoliste& b);
    int addknotinsert(std::int32_t KNknotnr, int ncount, TObjektliste& a, TUndoliste& b);
    int addgedreht(bool nurasetzen, int ncount, double xm, double ym, double dreh, TObjektliste& a, TUndoliste& b);
    int addgezoomt(bool nurasetzen, int ncount, double xm, double faktx, double ym, double fakty, TObjektliste& a,
                   TUndoliste& b);
    int addgezoomtandbewegt(bool nurasetzen, int ncount, double xm, double faktx, double xd, double ym, double fakty,
                            double yd, double faktchar, TObjektliste& a, TUndoliste& b);
    int addneuesobjekt(bool nurasetzen, int ncount, TObjektliste& a, TUndoliste& b);
    int addoldpos(int ncount, double oldx1, double oldy1, double oldx2, double oldy2, TObjektliste& a, TUndoliste& b);
    // In the undo list the object is flagged deleted as well.
    int addgeloescht(bool nurasetzen, int ncount, TObjektliste& a, TUndoliste& b);
    // An edit step with a copy of the object; -1 (no step) when nurasetzen.
    // Opened by the editor before a property dialog (b the redo list), the
    // step is pending: the redo list and the step limit are left alone
    // until editorwertebehalten keeps the step, so a cancelled or unchanged
    // dialog (undonr_ruecksetzen) leaves the redo list as it was.
    int addeditorwerte(bool nurasetzen, int ncount, TObjektliste& a, TUndoliste& b);
    // The kind record of object ncount copied into nitem; true for lines,
    // texts, pictures, polygons and Bezier curves.
    static bool holeeditorwert(int ncount, TObjektliste& a, tobjekt_drwlet& nitem);
    // Drops the pending edit step (the dialog was cancelled or changed
    // nothing).
    void undonr_ruecksetzen(bool& editorwerte_geholt, tobjekt_drwlet& pl);
    // Keeps the pending edit step: the redo list is cleared and the limit
    // applied.
    void editorwertebehalten(bool& editorwerte_geholt, TObjektliste& a, TUndoliste& b);
    // A command that changes some objects and adds others in one step: a
    // changed object keeps a copy of its record, a new one (neu) none. An
    // object the command flags deleted is added as neu: undo and redo turn
    // the flag of every neu object over.
    int addgeaendert(bool nurasetzen, int ncount, bool neu, TObjektliste& a, TUndoliste& b);
    // The object alt was replaced in the list by neu: the steps' record
    // copies follow it.
    void objektersetzt(const tobjekt_drwlet* alt, const tobjekt_drwlet* neu);
    // Makes a change that the objects got without a step (text sizes
    // following a zoom of the host's picture) to every record copy the
    // steps keep as well, so that undo and redo do not take it back.
    void kopienaendern(const std::function<void(tobjekt_drwlet&)>& aendern);
    int addxm1ym1xm2ym2(bool nurasetzen, TObjektliste& a, TUndoliste& b);
    void setzexm1ym1xm2ym2(double nxm1, double nym1, double nxm2, double nym2, double anxm1, double anym1, double anxm2,
                           double anym2);
    bool getxm1ym1xm2ym2(double& nxm1, double& nym1, double& nxm2, double& nym2) const;

    // Reverses the newest step; b is the other list. mx, my are the
    // drawing's scale factors. False when the list is empty or no object
    // carried the step (the step is gone in either case).
    bool undo(double mx, double my, TObjektliste& a, TUndoliste& b);
    bool redo(double mx, double my, TObjektliste& a, TUndoliste& b);
    // Menu and tooltip text of the newest step; empty for an empty list.
    std::string gettext() const;

    static void setzenull(tundo_drwlet& s);
    // Drops the oldest steps until fewer than 30 are left.
    void reduzierencount(TObjektliste& a);

    int count() const { return static_cast<int>(schritte_.size()); }
    tundo_drwlet& get(int i) { return *schritte_[static_cast<std::size_t>(i)]; }
    const tundo_drwlet& get(int i) const { return *schritte_[static_cast<std::size_t>(i)]; }
    tundo_drwlet& first() { return get(0); }
    tundo_drwlet& last() { return get(count() - 1); }
    // Removes and frees step i.
    void Delete(int i);
    void Clear() {
        schritte_.clear();
        editoroffen_ = false;
    }
    // Trades steps and numbers with b, a list of the same kind.
    void tauschen(TUndoliste& b) noexcept;

    bool binundo;
    std::int32_t habexm12y12_undo_redo = 0;
    double myxm1u = 0, myym1u = 0, myxm2u = 0, myym2u = 0;
    double myxm1r = 0, myym1r = 0, myxm2r = 0, myym2r = 0;

private:
    std::int32_t& maske(tobjekt_drwlet& o) const { return binundo ? o.undonr : o.redonr; }
    void begrenzen(TObjektliste& a, int grenze);
    // Steps 1 to 3 of every add: the redo list cleared, a new step opened
    // (or the newest joined), the object's bit set. Returns the new step or
    // null when the object joined.
    tundo_drwlet* oeffnen(bool nurasetzen, tcollecundoart art, int ncount, TObjektliste& a, TUndoliste& b,
                          bool mitkopie, int& ergebnis);
    bool rueckgaengig(double mx, double my, TObjektliste& a, TUndoliste& b);

    std::vector<std::unique_ptr<tundo_drwlet>> schritte_;
    bool editoroffen_ = false;  // the newest step is a pending edit step
};
