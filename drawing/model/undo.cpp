/*
 * Keeps the steps for undo and redo, with binundo telling which of the two a list serves. Each
 * step owns one bit equal to its position in the list, and every object carries a mask per list
 * naming the steps it belongs to. Recording runs through oeffnen, which opens or extends a step,
 * saves the object's record where needed and sets the bit, so it has to happen before the object
 * is changed. Taking a step back removes it, records its reverse in the other list and then
 * restores records or toggles the deleted flag. Trimming a list shifts all masks so that bits and
 * positions keep matching.
 */
#include "drawing/model/undo.h"

#include <array>
#include <string_view>
#include <utility>

#include "base/dialogs/uebersetzer.h"

namespace {

// Makes ziel an independent copy of quelle: an empty source clears the target, an existing target
// is assigned in place, and a missing one is created.
template <class T>
void satzkopieren(std::unique_ptr<T>& ziel, const std::unique_ptr<T>& quelle) {
    if (!quelle) {
        ziel.reset();
    } else if (ziel) {
        *ziel = *quelle;
    } else {
        ziel = std::make_unique<T>(*quelle);
    }
}

// The kinds whose steps change an object's record and so keep its copy.
bool mitsatzkopie(tcollecundoart art) {
    // Deleted and new objects only change a flag, an editor step keeps its record in ptr and a
    // coordinate step concerns no object, so those kinds are not restored from the copies.
    switch (art) {
        case tcollecundoart::ud_knotmove_:
        case tcollecundoart::ud_knotdelete_:
        case tcollecundoart::ud_knotinsert_:
        case tcollecundoart::ud_drehen_:
        case tcollecundoart::ud_bewegen_:
        case tcollecundoart::ud_zoomen_:
        case tcollecundoart::ud_oldpos_:
        case tcollecundoart::ud_zoomandbewegt_:
        case tcollecundoart::ud_geaendert_: return true;
        default: return false;
    }
}

// The reverse of scaling by 2 is scaling by 0.5. A factor of 0 has no reverse and yields 0 instead
// of an infinite value.
double kehrwert(double f) {
    return f != 0 ? 1 / f : 0;
}

// Indexed by the numeric value of the step kind, so the order must follow the enumeration. The
// texts are also what gettext hands to the translation.
constexpr std::array<std::string_view, 14> undonamen = {
    "",
    "Knoten bewegen",
    "Knoten löschen",
    "Knoten einfügen",
    "Objekt löschen",
    "Objekt drehen",
    "Objekt veschieben",
    "Objekt zoomen",
    "Neues Objekt",
    "Objekt verschieben",
    "Objekt veschieben/zoomen",
    "Editor",
    "Koordinaten",
    "Objekte ändern",
};

}  // namespace

// Copies the kind and the seven records, nothing else. The deleted flag and the step masks of the
// source are not part of the copy.
std::unique_ptr<tobjekt_drwlet> objektsatzkopie(const tobjekt_drwlet& quelle) {
    auto k = std::make_unique<tobjekt_drwlet>();
    k->art = quelle.art;
    satzkopieren(k->linie, quelle.linie);
    satzkopieren(k->texte, quelle.texte);
    satzkopieren(k->bittmapp, quelle.bittmapp);
    satzkopieren(k->polyg, quelle.polyg);
    satzkopieren(k->bezier, quelle.bezier);
    satzkopieren(k->tabelle, quelle.tabelle);
    satzkopieren(k->diagramm, quelle.diagramm);
    return k;
}

// The counterpart leaves the target's masks and deleted flag alone, so an object can be restored
// while its steps are being processed. A record the copy lacks is removed from the target.
void objektsatzzurueck(tobjekt_drwlet& ziel, const tobjekt_drwlet& kopie) {
    ziel.art = kopie.art;
    satzkopieren(ziel.linie, kopie.linie);
    satzkopieren(ziel.texte, kopie.texte);
    satzkopieren(ziel.bittmapp, kopie.bittmapp);
    satzkopieren(ziel.polyg, kopie.polyg);
    satzkopieren(ziel.bezier, kopie.bezier);
    satzkopieren(ziel.tabelle, kopie.tabelle);
    satzkopieren(ziel.diagramm, kopie.diagramm);
}

TUndoliste::TUndoliste(bool nbinundo) : binundo(nbinundo) {}

// Exchanges the contents but not binundo: each list keeps its role as undo or redo list. The masks
// in the objects are not touched.
void TUndoliste::tauschen(TUndoliste& b) noexcept {
    std::swap(schritte_, b.schritte_);
    std::swap(editoroffen_, b.editoroffen_);
    std::swap(habexm12y12_undo_redo, b.habexm12y12_undo_redo);
    std::swap(myxm1u, b.myxm1u);
    std::swap(myym1u, b.myym1u);
    std::swap(myxm2u, b.myxm2u);
    std::swap(myym2u, b.myym2u);
    std::swap(myxm1r, b.myxm1r);
    std::swap(myym1r, b.myym1r);
    std::swap(myxm2r, b.myxm2r);
    std::swap(myym2r, b.myym2r);
}

void TUndoliste::setzenull(tundo_drwlet& s) {
    s = tundo_drwlet{};
}

void TUndoliste::Delete(int i) {
    if (i < 0 || i >= count()) {
        return;
    }
    // The open edit step is always the last one, so removing the last step ends that state.
    if (i == count() - 1) {
        editoroffen_ = false;
    }
    // Only the step goes; object masks and the bits of later steps are not adjusted. The caller
    // has to clear the object's bit first, as undonr_ruecksetzen does.
    schritte_.erase(schritte_.begin() + i);
}

// Drops the oldest steps until grenze remain. Since the bit follows the position, every mask moves
// down by one with each dropped step: mask 6, meaning steps 1 and 2, becomes 3, meaning steps 0
// and 1.
void TUndoliste::begrenzen(TObjektliste& a, int grenze) {
    while (count() > grenze) {
        for (int i = 0; i < a.count(); ++i) {
            auto& m = maske(a.get(i));
            // Shifting as unsigned fills the top with 0, so a mask with its highest bit set does
            // not gain a false step.
            m = static_cast<std::int32_t>(static_cast<std::uint32_t>(m) >> 1);
        }
        schritte_.erase(schritte_.begin());
        for (int k = 0; k < count(); ++k) {
            get(k).unredonr = 1 << k;
        }
    }
}

void TUndoliste::reduzierencount(TObjektliste& a) {
    // One place less than the limit, because the caller is about to append a step.
    begrenzen(a, maxschritte - 1);
}

// Common start of the object steps. With nurasetzen the object joins the last step, otherwise a
// new one is opened. ergebnis is -1 for a bad index, 0 after joining and the new step's position
// after opening. The step is returned only when new, so callers set its parameters once, with the
// first object.
tundo_drwlet* TUndoliste::oeffnen(bool nurasetzen, tcollecundoart art, int ncount, TObjektliste& a, TUndoliste& b,
                                  bool mitkopie, int& ergebnis) {
    ergebnis = -1;
    if (ncount < 0 || ncount >= a.count()) {
        return nullptr;
    }
    if (editoroffen_) {
        // A new step while an edit step waits keeps that edit step.
        bool geholt = true;
        editorwertebehalten(geholt, a, b);
    }
    // The editor opening an edit step leaves the redo list and the limit
    // to editorwertebehalten.
    const bool editorschritt = art == tcollecundoart::ud_edit_ && binundo && !b.binundo;
    // A new action by the user makes the redo steps meaningless, so they go together with the
    // masks that refer to them. While a step is being taken back, b is the undo list, so nothing
    // is cleared here.
    if (!editorschritt && !b.binundo && b.count() > 0) {
        b.Clear();
        for (int i = 0; i < a.count(); ++i) {
            a.get(i).redonr = 0;
        }
    }
    tobjekt_drwlet& o = a.get(ncount);
    tundo_drwlet* s = nullptr;
    // Joining needs an existing step; with an empty list a new one is opened even if nurasetzen is
    // set.
    const bool neu = !(nurasetzen && count() > 0);
    if (!neu) {
        s = &last();
        ergebnis = 0;
    } else {
        // An edit step may still be discarded, so no old step is given up for it yet. The list can
        // exceed its limit by one until editorwertebehalten trims it.
        if (!editorschritt) {
            reduzierencount(a);
        }
        auto schritt = std::make_unique<tundo_drwlet>();
        setzenull(*schritt);
        schritt->myakt = art;
        // The bit is taken before the step is appended, so the first step gets 1 and the third
        // gets 4.
        schritt->unredonr = 1 << count();
        schritte_.push_back(std::move(schritt));
        s = &last();
        ergebnis = count() - 1;
        editoroffen_ = editorschritt;
    }
    if (mitkopie) {
        // The copy holds the object as it is now, and the address ties it to the object. Recording
        // after the change would save the changed state.
        s->kopien.push_back({&o, objektsatzkopie(o)});
    }
    // Marks the object as part of the last step, whether that was just opened or joined.
    maske(o) |= 1 << (count() - 1);
    return neu ? s : nullptr;
}

// The distance is not known to this call; it is added to the last step by setzebewegtdxdy.
int TUndoliste::addbewegt(bool nurasetzen, int ncount, TObjektliste& a, TUndoliste& b) {
    int e = -1;
    oeffnen(nurasetzen, tcollecundoart::ud_bewegen_, ncount, a, b, true, e);
    return e;
}

void TUndoliste::setzebewegtdxdy(double ndx, double ndy) {
    if (count() == 0) {
        return;
    }
    last().x1 = ndx;
    last().x2 = ndy;
}

// Moving a knot never joins an earlier step, so each call has its own knot number and position.
int TUndoliste::addknotmove(std::int32_t KNknotnr, int ncount, double ndx, double ndy, TObjektliste& a, TUndoliste& b) {
    int e = -1;
    if (auto* s = oeffnen(false, tcollecundoart::ud_knotmove_, ncount, a, b, true, e)) {
        s->knotmovenr = KNknotnr;
        s->x1 = ndx;
        s->x2 = ndy;
    }
    return e;
}

// Keeps the knot's number and the coordinates passed in; the record copy is what brings the knot
// back.
int TUndoliste::addknotdelete(std::int32_t KNknotnr, int ncount, double ndx, double ndy, TObjektliste& a,
                              TUndoliste& b) {
    int e = -1;
    if (auto* s = oeffnen(false, tcollecundoart::ud_knotdelete_, ncount, a, b, true, e)) {
        s->knotmovenr = KNknotnr;
        s->x1 = ndx;
        s->x2 = ndy;
    }
    return e;
}

int TUndoliste::addknotinsert(std::int32_t KNknotnr, int ncount, TObjektliste& a, TUndoliste& b) {
    int e = -1;
    if (auto* s = oeffnen(false, tcollecundoart::ud_knotinsert_, ncount, a, b, true, e)) {
        s->knotmovenr = KNknotnr;
    }
    return e;
}

// x3 holds the angle, which the reverse step negates; x1 and x2 are passed on unchanged.
int TUndoliste::addgedreht(bool nurasetzen, int ncount, double xm, double ym, double dreh, TObjektliste& a,
                           TUndoliste& b) {
    int e = -1;
    if (auto* s = oeffnen(nurasetzen, tcollecundoart::ud_drehen_, ncount, a, b, true, e)) {
        s->x1 = xm;
        s->x2 = ym;
        s->x3 = dreh;
    }
    return e;
}

// Centre and factor alternate: x1 and x3 belong to the centre, x2 and x4 are the factors. Taking
// the step back relies on this layout.
int TUndoliste::addgezoomt(bool nurasetzen, int ncount, double xm, double faktx, double ym, double fakty,
                           TObjektliste& a, TUndoliste& b) {
    int e = -1;
    if (auto* s = oeffnen(nurasetzen, tcollecundoart::ud_zoomen_, ncount, a, b, true, e)) {
        s->x1 = xm;
        s->x2 = faktx;
        s->x3 = ym;
        s->x4 = fakty;
    }
    return e;
}

// Uses the layout of addgezoomt for x1 to x4 and puts the shifts in x5 and x6 and the factor
// faktchar in x7.
int TUndoliste::addgezoomtandbewegt(bool nurasetzen, int ncount, double xm, double faktx, double xd, double ym,
                                    double fakty, double yd, double faktchar, TObjektliste& a, TUndoliste& b) {
    int e = -1;
    if (auto* s = oeffnen(nurasetzen, tcollecundoart::ud_zoomandbewegt_, ncount, a, b, true, e)) {
        s->x1 = xm;
        s->x2 = faktx;
        s->x3 = ym;
        s->x4 = fakty;
        s->x5 = xd;
        s->x6 = yd;
        s->x7 = faktchar;
    }
    return e;
}

// No record copy is needed, since taking the step back only sets the deleted flag.
int TUndoliste::addneuesobjekt(bool nurasetzen, int ncount, TObjektliste& a, TUndoliste& b) {
    int e = -1;
    oeffnen(nurasetzen, tcollecundoart::ud_neuesobj_, ncount, a, b, false, e);
    return e;
}

int TUndoliste::addoldpos(int ncount, double oldx1, double oldy1, double oldx2, double oldy2, TObjektliste& a,
                          TUndoliste& b) {
    int e = -1;
    if (auto* s = oeffnen(false, tcollecundoart::ud_oldpos_, ncount, a, b, true, e)) {
        s->x1 = oldx1;
        s->x2 = oldy1;
        s->x3 = oldx2;
        s->x4 = oldy2;
    }
    return e;
}

int TUndoliste::addgeloescht(bool nurasetzen, int ncount, TObjektliste& a, TUndoliste& b) {
    int e = -1;
    oeffnen(nurasetzen, tcollecundoart::ud_loeschen_, ncount, a, b, false, e);
    // Deleting only flags the object, so it stays in the list and can return. The redo list
    // records the step without setting the flag.
    if (e >= 0 && binundo) {
        a.get(ncount).geloescht = true;
    }
    return e;
}

// A new object gets no copy. Taking the step back recognises it by exactly that and toggles its
// flag instead of restoring a record.
int TUndoliste::addgeaendert(bool nurasetzen, int ncount, bool neu, TObjektliste& a, TUndoliste& b) {
    int e = -1;
    oeffnen(nurasetzen, tcollecundoart::ud_geaendert_, ncount, a, b, !neu, e);
    return e;
}

// Copies find their object by address. Once an object is replaced, the steps must point to the new
// one, or its saved record would no longer be found.
void TUndoliste::objektersetzt(const tobjekt_drwlet* alt, const tobjekt_drwlet* neu) {
    for (auto& s : schritte_) {
        for (auto& k : s->kopien) {
            if (k.objekt == alt) {
                k.objekt = neu;
            }
        }
    }
}

// Applies a change to every saved record, those of the copies and those of the edit steps, so that
// a later undo brings back records that include it.
void TUndoliste::kopienaendern(const std::function<void(tobjekt_drwlet&)>& aendern) {
    for (auto& s : schritte_) {
        for (auto& k : s->kopien) {
            if (k.satz) {
                aendern(*k.satz);
            }
        }
        if (s->ptr) {
            aendern(*s->ptr);
        }
    }
}

// An edit step has room for a single record in ptr, so it cannot be extended by further objects
// and nurasetzen is refused with -1.
int TUndoliste::addeditorwerte(bool nurasetzen, int ncount, TObjektliste& a, TUndoliste& b) {
    if (nurasetzen) {
        return -1;
    }
    int e = -1;
    if (auto* s = oeffnen(false, tcollecundoart::ud_edit_, ncount, a, b, false, e)) {
        s->ptr = objektsatzkopie(a.get(ncount));
    }
    return e;
}

// nitem receives the record for every kind of object. The result only says whether the kind is one
// of the five listed.
bool TUndoliste::holeeditorwert(int ncount, TObjektliste& a, tobjekt_drwlet& nitem) {
    if (ncount < 0 || ncount >= a.count()) {
        return false;
    }
    const tobjekt_drwlet& o = a.get(ncount);
    objektsatzzurueck(nitem, *objektsatzkopie(o));
    switch (o.art) {
        case tcollecart::cl_linie_:
        case tcollecart::cl_text_:
        case tcollecart::cl_bitmap_:
        case tcollecart::cl_poly_:
        case tcollecart::cl_bezier_: return true;
        default: return false;
    }
}

void TUndoliste::undonr_ruecksetzen(bool& editorwerte_geholt, tobjekt_drwlet& pl) {
    if (editorwerte_geholt && count() > 0) {
        // The bit has to be cleared while the step still exists, because last() supplies it.
        // Otherwise the next step at this position would include the object.
        maske(pl) &= ~last().unredonr;
        Delete(count() - 1);
    }
    editorwerte_geholt = false;
}

void TUndoliste::editorwertebehalten(bool& editorwerte_geholt, TObjektliste& a, TUndoliste& b) {
    // Makes a waiting edit step final and catches up on what oeffnen put off: clearing the redo
    // list with its masks and trimming to the limit.
    if (editoroffen_) {
        editoroffen_ = false;
        if (!b.binundo && b.count() > 0) {
            b.Clear();
            for (int i = 0; i < a.count(); ++i) {
                a.get(i).redonr = 0;
            }
        }
        begrenzen(a, maxschritte);
    }
    editorwerte_geholt = false;
}

int TUndoliste::addxm1ym1xm2ym2(bool nurasetzen, TObjektliste& a, TUndoliste& b) {
    // No object is marked for a coordinate step, so joining an existing one has nothing to do.
    if (nurasetzen && count() > 0) {
        return 0;
    }
    if (!b.binundo && b.count() > 0) {
        b.Clear();
        for (int i = 0; i < a.count(); ++i) {
            a.get(i).redonr = 0;
        }
    }
    reduzierencount(a);
    auto neu = std::make_unique<tundo_drwlet>();
    setzenull(*neu);
    neu->myakt = tcollecundoart::ud_xm12ym12_;
    // The bit is assigned although no mask uses it, so that positions and bits of the following
    // steps stay in line.
    neu->unredonr = 1 << count();
    schritte_.push_back(std::move(neu));
    return count() - 1;
}

// Stores two sets of limits: x1 to x4 are the ones an undo returns to, x5 to x8 the ones a redo
// sets.
void TUndoliste::setzexm1ym1xm2ym2(double nxm1, double nym1, double nxm2, double nym2, double anxm1, double anym1,
                                   double anxm2, double anym2) {
    if (count() == 0) {
        return;
    }
    auto& s = last();
    s.x1 = nxm1;
    s.x2 = nym1;
    s.x3 = nxm2;
    s.x4 = nym2;
    s.x5 = anxm1;
    s.x6 = anym1;
    s.x7 = anxm2;
    s.x8 = anym2;
}

// Delivers limits only if the last step taken back in this list was a coordinate step. The marker
// is 1 on the undo list and 2 on the redo list, and every further undo or redo resets it first.
bool TUndoliste::getxm1ym1xm2ym2(double& nxm1, double& nym1, double& nxm2, double& nym2) const {
    if (binundo && habexm12y12_undo_redo == 1) {
        nxm1 = myxm1u;
        nym1 = myym1u;
        nxm2 = myxm2u;
        nym2 = myym2u;
        return true;
    }
    if (!binundo && habexm12y12_undo_redo == 2) {
        nxm1 = myxm1r;
        nym1 = myym1r;
        nxm2 = myxm2r;
        nym2 = myym2r;
        return true;
    }
    return false;
}

bool TUndoliste::undo(double mx, double my, TObjektliste& a, TUndoliste& b) {
    return rueckgaengig(mx, my, a, b);
}

bool TUndoliste::redo(double mx, double my, TObjektliste& a, TUndoliste& b) {
    return rueckgaengig(mx, my, a, b);
}

// Undo on the undo list and redo on the redo list: the reverse is recorded
// in b with the undo list as the other list, so no list is cleared.
bool TUndoliste::rueckgaengig(double, double, TObjektliste& a, TUndoliste& b) {
    if (count() == 0) {
        return false;
    }
    habexm12y12_undo_redo = 0;
    // Passed on as the other list while recording the reverse. It is the undo list in both
    // directions, which keeps oeffnen from clearing the redo list.
    TUndoliste& andere = binundo ? *this : b;
    // The step leaves the list before its reverse is recorded, so that its
    // copies stay with it and the other list's limit cannot see it.
    std::unique_ptr<tundo_drwlet> schritt = std::move(schritte_.back());
    schritte_.pop_back();
    editoroffen_ = false;
    const std::int32_t bit = schritt->unredonr;
    const tcollecundoart art = schritt->myakt;

    if (art == tcollecundoart::ud_xm12ym12_) {
        // The eight values go over unchanged. Direction is decided by which half is taken: undo
        // uses the first four, redo the last four.
        b.addxm1ym1xm2ym2(false, a, andere);
        b.setzexm1ym1xm2ym2(schritt->x1, schritt->x2, schritt->x3, schritt->x4, schritt->x5, schritt->x6, schritt->x7,
                            schritt->x8);
        if (binundo) {
            myxm1u = schritt->x1;
            myym1u = schritt->x2;
            myxm2u = schritt->x3;
            myym2u = schritt->x4;
            habexm12y12_undo_redo = 1;
        } else {
            myxm1r = schritt->x5;
            myym1r = schritt->x6;
            myxm2r = schritt->x7;
            myym2r = schritt->x8;
            habexm12y12_undo_redo = 2;
        }
        return true;
    }

    // For these kinds the objects are visited from last to first, so the last marked object opens
    // the reverse step.
    const bool rueckwaerts = art == tcollecundoart::ud_neuesobj_ || art == tcollecundoart::ud_oldpos_ ||
                             art == tcollecundoart::ud_edit_ || art == tcollecundoart::ud_geaendert_;
    bool first = true;
    bool gefunden = false;
    const auto& s = *schritt;
    for (int k = 0; k < a.count(); ++k) {
        const int i = rueckwaerts ? a.count() - 1 - k : k;
        tobjekt_drwlet& o = a.get(i);
        if ((maske(o) & bit) == 0) {
            continue;
        }
        gefunden = true;
        // The first object opens the reverse step and the others join it, so several objects
        // remain a single step.
        const bool nurasetzen = !first;
        first = false;
        switch (art) {
            case tcollecundoart::ud_knotmove_: {
                double x = s.x1, y = s.x2;
                // The present position is read before the record is restored below, because the
                // reverse step has to lead back to it.
                o.getxyknot(s.knotmovenr, x, y);
                b.addknotmove(s.knotmovenr, i, x, y, a, andere);
                break;
            }
            // Deleting and inserting a knot are each other's reverse; the same knot number serves
            // both.
            case tcollecundoart::ud_knotdelete_: b.addknotinsert(s.knotmovenr, i, a, andere); break;
            case tcollecundoart::ud_knotinsert_: {
                double x = 0, y = 0;
                o.getxyknot(s.knotmovenr, x, y);
                b.addknotdelete(s.knotmovenr, i, x, y, a, andere);
                break;
            }
            case tcollecundoart::ud_loeschen_:
                // In the undo list this flags the object again (a redo); a
                // picture keeps its image and page while flagged.
                b.addgeloescht(nurasetzen, i, a, andere);
                // On undo the object reappears. On redo b is the undo list, and addgeloescht has
                // set the flag there.
                if (binundo) {
                    o.geloescht = false;
                }
                break;
            // A rotation by 30 is recorded as -30 about the same point.
            case tcollecundoart::ud_drehen_: b.addgedreht(nurasetzen, i, s.x1, s.x2, -s.x3, a, andere); break;
            case tcollecundoart::ud_bewegen_:
                b.addbewegt(nurasetzen, i, a, andere);
                // Every object of the step writes the same negated distance, so the repeated
                // assignment changes nothing.
                b.setzebewegtdxdy(-s.x1, -s.x2);
                break;
            case tcollecundoart::ud_zoomen_:
                b.addgezoomt(nurasetzen, i, s.x1, kehrwert(s.x2), s.x3, kehrwert(s.x4), a, andere);
                break;
            case tcollecundoart::ud_neuesobj_:
                b.addneuesobjekt(nurasetzen, i, a, andere);
                // Undoing a creation hides the object, redoing it shows the object again.
                o.geloescht = binundo;
                break;
            case tcollecundoart::ud_oldpos_: {
                const bool war = o.geloescht;
                // The flag is lifted only while the four coordinates are read and put back right
                // after, so reading does not depend on it.
                o.geloescht = false;
                const double ox1 = o.getx1(), oy1 = o.gety1(), ox2 = o.getx2(), oy2 = o.gety2();
                o.geloescht = war;
                b.addoldpos(i, ox1, oy1, ox2, oy2, a, andere);
                break;
            }
            case tcollecundoart::ud_zoomandbewegt_:
                // Scales are inverted and shifts negated, with the centre kept: factor 2 and shift
                // 5 become 0.5 and -5.
                b.addgezoomtandbewegt(nurasetzen, i, s.x1, kehrwert(s.x2), -s.x5, s.x3, kehrwert(s.x4), -s.x6,
                                      kehrwert(s.x7), a, andere);
                break;
            case tcollecundoart::ud_geaendert_: {
                // Objects without a record copy came or went with the step:
                // each turns back.
                bool neu = true;
                for (const auto& kopie : s.kopien) {
                    neu = neu && kopie.objekt != &o;
                }
                // The reverse step also goes without a copy for such an object, so the next change
                // of direction recognises it again.
                b.addgeaendert(nurasetzen, i, neu, a, andere);
                if (neu) {
                    o.geloescht = !o.geloescht;
                }
                break;
            }
            case tcollecundoart::ud_edit_:
                // The present record is saved in the other list before the old one overwrites it;
                // swapping the two calls would lose the edited state.
                b.addeditorwerte(nurasetzen, i, a, andere);
                if (s.ptr) {
                    objektsatzzurueck(o, *s.ptr);
                }
                break;
            default: break;
        }
        // Restoring comes after the switch, because the add calls there have just copied the
        // present record for the reverse step.
        if (mitsatzkopie(art)) {
            for (const auto& kopie : s.kopien) {
                if (kopie.objekt == &o && kopie.satz) {
                    objektsatzzurueck(o, *kopie.satz);
                    break;
                }
            }
        }
        // Takes the object out of the removed step. The next step recorded at this position gets
        // the same bit and would otherwise include this object too.
        maske(o) ^= bit;
    }
    // False means no object carried the step's bit; the step has left the list all the same.
    return gefunden;
}

// Names the step that would be taken back next. Without any step the text is empty.
std::string TUndoliste::gettext() const {
    if (count() == 0) {
        return {};
    }
    const auto art = static_cast<std::size_t>(get(count() - 1).myakt);
    const std::string vorsatz = uebersetzedialog(binundo ? "Rückgängig" : "Wiederherstellen");
    // Kinds with the value 0 or beyond the name table show the prefix alone, which also keeps the
    // index inside the array.
    if (art == 0 || art >= undonamen.size()) {
        return vorsatz;
    }
    const std::string name = uebersetzedialog(undonamen[art]);
    if (name.empty()) {
        return vorsatz;
    }
    return vorsatz + ": " + name;
}
