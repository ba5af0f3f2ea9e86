/*
 * Checks the undo and redo lists by comparing whole drawings before and after each step. Objects
 * are turned into byte strings, and a drawing's state is the vector of these strings in list
 * order. Two seeded random tests make edits through one shared editing routine, store the state
 * after each, and demand those states back from undo and redo. The remaining tests drive single
 * step kinds by hand and check counts, masks, menu texts and limits. Throughout, a step is tied to
 * its objects only by a bit in each object's mask, so list and masks have to change together.
 */
#include "drawing/model/undo.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace undo_test {

namespace {

// ---------------------------------------------------------------- fingerprints

// Every field of an object's record as raw bytes, so two states compare bit
// for bit (a -0.0 differs from 0.0, a drifted last bit shows).
class tabdruck {
public:
    // Appends the value's bytes without a separator, so two fingerprints are comparable only
    // because the same field order and types are used on both sides.
    template <class T>
    void roh(const T& v) {
        // Restricting this to arithmetic types keeps structs out, whose padding bytes could differ
        // between equal values, and pointers, whose addresses say nothing about content.
        static_assert(std::is_arithmetic_v<T>);
        char b[sizeof(T)];
        std::memcpy(b, &v, sizeof(T));
        s.append(b, sizeof(T));
    }
    void text(const std::string& t) {
        // The length goes first so that neighbouring strings cannot blend: "ab" followed by "c"
        // would otherwise give the same bytes as "a" followed by "bc".
        roh(t.size());
        s += t;
    }
    void farbe(const rcolor_ext& c) {
        roh(c.r);
        roh(c.g);
        roh(c.b);
    }
    void stift(const rstifttype_ext& p) {
        roh(p.penwidth);
        roh(p.r);
        roh(p.g);
        roh(p.b);
    }
    void strichel(const tschraffstrichelung& h) {
        roh(h.artst);
        roh(h.neig);
        roh(h.lstrich);
        roh(h.abstd);
        roh(h.dabstd);
    }
    std::string s;
};

// The masks undonr and redonr are left out on purpose of the comparison: they change with each
// undo and redo while the drawing itself must come back unchanged. A field added to a record is
// compared only once it is added here too.
std::string abdruck(const tobjekt_drwlet& o) {
    tabdruck d;
    d.roh(static_cast<int>(o.art));
    d.roh(o.geloescht);
    d.roh(o.ebene);
    if (const auto* l = o.linie.get()) {
        d.roh(l->x1), d.roh(l->y1), d.roh(l->x2), d.roh(l->y2), d.roh(l->rmag), d.roh(l->strichellaenge);
        d.roh(l->penw), d.farbe(l->myrgb), d.roh(l->tuep), d.roh(l->mybits1), d.roh(l->artstrichel);
    }
    if (const auto* t = o.texte.get()) {
        d.roh(t->x1), d.roh(t->y1), d.roh(t->wink), d.roh(t->gross), d.text(t->s_s_t), d.roh(t->chsetnr);
        d.roh(t->ro), d.roh(t->gr), d.roh(t->bl), d.roh(t->mytbits1);
    }
    if (const auto* b = o.bittmapp.get()) {
        d.roh(b->rx), d.roh(b->ry), d.roh(b->rb), d.roh(b->rh), d.roh(b->winkel), d.roh(b->mymx);
        d.text(b->dateiname), d.roh(b->mitrahmen), d.roh(b->bitmaptransparent), d.roh(b->akt_pdf_page);
        // The picture enters only as loaded or not, plus its width and height, not with its
        // pixels.
        d.roh(b->geladen()), d.roh(b->breite), d.roh(b->hoehe);
    }
    if (const auto* p = o.polyg.get()) {
        // Polygon points are numbered from 1 to getanz(), unlike the objects in the list, which
        // start at 0.
        d.roh(p->pyg.getanz());
        for (std::int32_t i = 1; i <= p->pyg.getanz(); ++i) {
            d.roh(p->pyg.getxwert(i)), d.roh(p->pyg.getywert(i));
        }
        d.farbe(p->fuellfarbe), d.stift(p->myumrisstift), d.stift(p->myschraffstift), d.roh(p->symbolnr);
        d.roh(p->rahmartst), d.roh(p->mychar), d.roh(p->rmag), d.roh(p->rahmlstrich), d.roh(p->schliessen);
        d.roh(p->mitumriss), d.roh(p->fuellen), d.roh(p->schraffieren), d.strichel(p->schraffstrichelung);
    }
    if (const auto* z = o.bezier.get()) {
        for (double v : z->xy) {
            d.roh(v);
        }
        d.farbe(z->fuellfarbe), d.roh(z->rmag), d.roh(z->strichellaenge), d.roh(z->mychar);
        d.stift(z->myumrisstift), d.roh(z->mitumriss), d.roh(z->schliessen), d.roh(z->fuellen);
        d.roh(z->bezschraffieren), d.roh(z->bezarty), d.roh(z->anzahlpunkte), d.roh(z->symbolnr);
        d.roh(z->artstrichel), d.stift(z->myschraffstift), d.strichel(z->schraffstrichelung);
    }
    if (const auto* t = o.tabelle.get()) {
        d.roh(t->xleg), d.roh(t->yleg), d.roh(t->mybreite), d.text(t->myname), d.roh(t->anzzeilen);
        // One cell stands for the whole table, and below one value for the diagram's series. They
        // are the ones the property edit in bearbeite changes; an edit to another cell would go
        // unnoticed.
        d.text(t->tabzeile[1].wert[2]);
    }
    if (const auto* m = o.diagramm.get()) {
        d.roh(m->links), d.roh(m->oben), d.roh(m->breite), d.roh(m->tiefe), d.roh(m->anzwerte);
        d.roh(m->mwy[1]), d.text(m->myname);
    }
    return d.s;
}

using tzustand = std::vector<std::string>;

// Deleted objects are included, since they keep their place in the list. Position i in the state
// therefore stays object i for the life of the drawing.
tzustand zustand(const TObjektliste& a) {
    tzustand z;
    for (int i = 0; i < a.count(); ++i) {
        z.push_back(abdruck(a.get(i)));
    }
    return z;
}

// The list equals the state, objects made after it are all deleted.
::testing::AssertionResult gleich(const tzustand& z, const TObjektliste& a) {
    // The list may be longer than the state but not shorter: undoing a new object marks it deleted
    // and leaves it in the list. With a state of 5 objects and a list of 7, objects 5 and 6 must
    // be deleted.
    if (a.count() < static_cast<int>(z.size())) {
        return ::testing::AssertionFailure() << "objects lost";
    }
    for (int i = 0; i < a.count(); ++i) {
        if (i < static_cast<int>(z.size())) {
            if (abdruck(a.get(i)) != z[static_cast<std::size_t>(i)]) {
                return ::testing::AssertionFailure() << "object " << i << " differs";
            }
        } else if (!a.get(i).geloescht) {
            return ::testing::AssertionFailure() << "new object " << i << " not deleted";
        }
    }
    return ::testing::AssertionSuccess();
}

// Masks hold only bits of existing steps; step k has bit k.
::testing::AssertionResult maskenstimmen(const TObjektliste& a, const TUndoliste& u, const TUndoliste& r) {
    for (const auto* l : {&u, &r}) {
        for (int k = 0; k < l->count(); ++k) {
            // Bit and list position must agree: the third step, k = 2, carries 4. Dropping the
            // oldest step therefore means renumbering the others.
            if (l->get(k).unredonr != (1 << k)) {
                return ::testing::AssertionFailure() << "step " << k << " has bit " << l->get(k).unredonr;
            }
        }
        if (l->count() > TUndoliste::maxschritte) {
            return ::testing::AssertionFailure() << l->count() << " steps";
        }
    }
    // With n steps the bits 0 to n - 1 may be set, so 3 steps allow the mask 7. A bit above that
    // would attach the object to whatever step later takes that position.
    const auto erlaubt = [](int n) { return n >= 31 ? -1 : static_cast<std::int32_t>((1u << n) - 1); };
    for (int i = 0; i < a.count(); ++i) {
        const auto& o = a.get(i);
        if ((o.undonr & ~erlaubt(u.count())) != 0 || (o.redonr & ~erlaubt(r.count())) != 0) {
            return ::testing::AssertionFailure() << "object " << i << " masks " << o.undonr << "/" << o.redonr;
        }
    }
    return ::testing::AssertionSuccess();
}

// ---------------------------------------------------------------- drawings

tobjekt_drwlet& umwandeln(TObjektliste& a, int i, tcollecart art) {
    auto& o = a.get(i);
    o.linie.reset();
    o.art = art;
    return o;
}

// Each random choice of a test comes from one seeded engine, so a failing seed replays the same
// edits when built with the same standard library. Adding or reordering draws changes the drawings
// that all seeds produce.
class tzufall {
public:
    explicit tzufall(unsigned seed) : g(seed) {}
    double wert(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(g); }
    // Both ends are included, so ganz(0, 4) has five outcomes; wert leaves out its upper end.
    int ganz(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(g); }
    std::mt19937 g;
};

// Starts every object as a line and converts it where art is 1 to 6; 0 stays a line. Returns the
// index in the list, which the undo step needs. No step is recorded here, so the tests can also
// use it to fill the starting drawing.
int neuesobjekt(TObjektliste& a, tzufall& z) {
    const int art = z.ganz(0, 6);
    tlinie_drwlet l;
    l.x1 = z.wert(-100, 100), l.y1 = z.wert(-100, 100), l.x2 = z.wert(-100, 100), l.y2 = z.wert(-100, 100);
    l.tuep = z.ganz(0, 4);
    const int i = a.addline(l);
    switch (art) {
        case 1: {
            auto& o = umwandeln(a, i, tcollecart::cl_text_);
            o.texte = std::make_unique<ttexte_drwlet>();
            o.texte->x1 = z.wert(-100, 100);
            o.texte->y1 = z.wert(-100, 100);
            o.texte->wink = static_cast<float>(z.wert(0, 360));
            o.texte->s_s_t = "Brunnen " + std::to_string(z.ganz(1, 99));
            break;
        }
        case 2: {
            auto& o = umwandeln(a, i, tcollecart::cl_poly_);
            o.polyg = std::make_unique<tpolygon_drwlet>();
            // At least three points, so that a knot deletion, which asks for four, is not offered
            // on every polygon.
            const int n = z.ganz(3, 8);
            for (int k = 0; k < n; ++k) {
                o.polyg->pyg.add(z.wert(-100, 100), z.wert(-100, 100));
            }
            break;
        }
        case 3: {
            auto& o = umwandeln(a, i, tcollecart::cl_bezier_);
            o.bezier = std::make_unique<tbezier_drwlet>();
            for (double& v : o.bezier->xy) {
                v = z.wert(-100, 100);
            }
            break;
        }
        case 4: {
            auto& o = umwandeln(a, i, tcollecart::cl_bitmap_);
            o.bittmapp = std::make_unique<tbittmap>("bild");
            o.bittmapp->rx = z.wert(-100, 100);
            o.bittmapp->ry = z.wert(-100, 100);
            o.bittmapp->rb = z.wert(1, 50);
            o.bittmapp->rh = z.wert(1, 50);
            break;
        }
        case 5: {
            auto& o = umwandeln(a, i, tcollecart::cl_tabelle_);
            o.tabelle = std::make_unique<tucollectabelle>();
            o.tabelle->xleg = z.wert(-100, 100);
            o.tabelle->yleg = z.wert(-100, 100);
            break;
        }
        case 6: {
            auto& o = umwandeln(a, i, tcollecart::cl_diagramm_);
            o.diagramm = std::make_unique<tucollecmesswert>();
            o.diagramm->links = z.wert(-100, 100);
            o.diagramm->oben = z.wert(-100, 100);
            break;
        }
        default: break;
    }
    return i;
}

// A drawing with its two histories. Each list hands the reverse of the step it takes back to the
// other one, so undo and redo are the same call with the lists swapped. mx and my also go into
// drehen when an object is turned, so both directions use the same scale.
struct tzeichnung {
    TObjektliste a;
    TUndoliste u{true};
    TUndoliste r{false};
    double mx = 1, my = 1;

    bool undo() { return u.undo(mx, my, a, r); }
    bool redo() { return r.redo(mx, my, a, u); }
};

// A present object satisfying pred, or -1.
template <class P>
int waehle(tzeichnung& d, tzufall& z, P pred) {
    std::vector<int> k;
    for (int i = 0; i < d.a.count(); ++i) {
        if (!d.a.get(i).geloescht && pred(d.a.get(i))) {
            k.push_back(i);
        }
    }
    return k.empty() ? -1 : k[static_cast<std::size_t>(z.ganz(0, static_cast<int>(k.size()) - 1))];
}

// Of five outcomes one is zero, one negative (a mirroring) and three positive. Zero is included
// because it flattens the object, so undo cannot get the coordinates back by dividing.
double faktor(tzufall& z) {
    switch (z.ganz(0, 4)) {
        case 0: return 0;
        case 1: return -z.wert(0.1, 3);
        default: return z.wert(0.1, 3);
    }
}

// One edit as the editor makes it: the step is recorded before the change.
// False when the drawing offered no object for the chosen edit.
bool bearbeite(tzeichnung& d, tzufall& z) {
    auto& a = d.a;
    auto& u = d.u;
    auto& r = d.r;
    const auto alle = [](const tobjekt_drwlet&) { return true; };
    // Eleven equally likely outcomes, four of which lead to the move, turn and zoom block. Every
    // return of false happens before anything is recorded or changed, which lets callers simply
    // try again.
    switch (z.ganz(0, 10)) {
        case 0: {  // knot moved
            const int i = waehle(d, z, [](const tobjekt_drwlet& o) {
                return o.istlinie() || o.istpolygon() || o.istbezier() || o.istbitmap();
            });
            if (i < 0) {
                return false;
            }
            auto& o = a.get(i);
            // Knot numbers depend on the kind: 1 to getanz() for polygons, 0 to 3 for the four
            // Bezier points, 1 or 2 for lines and pictures.
            const int k =
                o.istpolygon() ? z.ganz(1, o.polyg->pyg.getanz()) : (o.istbezier() ? z.ganz(0, 3) : z.ganz(1, 2));
            double x = 0, y = 0;
            // The old position is read before the knot is moved, as it is what the step has to
            // give back.
            o.getxyknot(k, x, y);
            u.addknotmove(k, i, x, y, a, r);
            o.setze_x_y_1pkt(k, z.wert(-100, 100), z.wert(-100, 100), 0);
            return true;
        }
        case 1: {  // knot inserted
            const int i = waehle(d, z, [](const tobjekt_drwlet& o) { return o.istpolygon(); });
            if (i < 0) {
                return false;
            }
            auto& o = a.get(i);
            const int k = z.ganz(1, o.polyg->pyg.getanz());
            u.addknotinsert(k, i, a, r);
            o.polyg->pyg.knotenhinzufuegen(k);
            return true;
        }
        case 2: {  // knot deleted, the last one included
            const int i =
                waehle(d, z, [](const tobjekt_drwlet& o) { return o.istpolygon() && o.polyg->pyg.getanz() >= 4; });
            if (i < 0) {
                return false;
            }
            auto& o = a.get(i);
            const int n = o.polyg->pyg.getanz();
            // Half the draws take the last knot outright and the rest any knot. With four points
            // the last is hit in 1/2 + 1/8 of the cases, which exercises the case where undo has
            // to add the point behind the end.
            const int k = z.ganz(0, 1) == 0 ? n : z.ganz(1, n);
            double x = 0, y = 0;
            o.getxyknot(k, x, y);
            u.addknotdelete(k, i, x, y, a, r);
            o.polyg->pyg.knotenloeschen(k);
            return true;
        }
        case 3:  // moved, turned, zoomed, zoomed and moved: one to three objects
        case 4:
        case 5:
        case 6: {
            const int art = z.ganz(0, 3);
            // Drawn once before the loop, because all objects of one step share one set of values.
            const double dx = z.wert(-50, 50), dy = z.wert(-50, 50);
            const double xm = z.wert(-50, 50), ym = z.wert(-50, 50), w = z.wert(-3, 3);
            const double fx = faktor(z), fy = faktor(z), fc = faktor(z);
            const int n = z.ganz(1, 3);
            bool irgendeins = false;
            for (int j = 0; j < n; ++j) {
                // The same object may be picked again. With dx = 10 and x = 3 it then ends at 23,
                // and a single undo must still give 3.
                const int i = waehle(d, z, alle);
                if (i < 0) {
                    return irgendeins;
                }
                auto& o = a.get(i);
                // False for the first object, which opens the step; true for the others, which
                // only get the bit of that same step. Passing false each time would give up to
                // three steps for one edit.
                const bool nur = irgendeins;
                irgendeins = true;
                switch (art) {
                    case 0:
                        u.addbewegt(nur, i, a, r);
                        // The displacement is filled in after the step is opened and goes to the
                        // newest step, so no other step may be added in between.
                        u.setzebewegtdxdy(dx, dy);
                        o.add_dx_dy(dx, dy);
                        break;
                    case 1:
                        u.addgedreht(nur, i, xm, ym, w, a, r);
                        // The sine and cosine take w in radians, while the fifth argument is the
                        // same angle in degrees: w = 1.5708 gives about 90.
                        o.drehen(std::cos(w), std::sin(w), xm, ym, w * 180 / std::numbers::pi, d.mx, d.my);
                        break;
                    case 2:
                        u.addgezoomt(nur, i, xm, fx, ym, fy, a, r);
                        o.myzoomx(xm, fx, 0);
                        o.myzoomy(ym, fy, 0);
                        break;
                    default:
                        u.addgezoomtandbewegt(nur, i, xm, fx, dx, ym, fy, dy, fc, a, r);
                        o.myzoomx(xm, fx, dx);
                        o.myzoomy(ym, fy, dy);
                        o.myzoomchar(fc, 1);
                        break;
                }
            }
            return irgendeins;
        }
        case 7: {  // new object
            // Here the object comes before the step, since the step is recorded under the index
            // the object receives.
            const int i = neuesobjekt(a, z);
            u.addneuesobjekt(false, i, a, r);
            return true;
        }
        case 8: {  // deleted, one or two objects
            const int n = z.ganz(1, 2);
            for (int j = 0; j < n; ++j) {
                const int i = waehle(d, z, alle);
                if (i < 0) {
                    // With j = 1 the first object is already deleted and recorded, so a step
                    // exists and the edit counts even if nothing is left for the second.
                    return j > 0;
                }
                // addgeloescht marks the object deleted itself, so no change follows, and the next
                // waehle cannot pick the same object.
                u.addgeloescht(j > 0, i, a, r);
            }
            return true;
        }
        case 9: {  // earlier position
            const int i =
                waehle(d, z, [](const tobjekt_drwlet& o) { return o.istlinie() || o.isttext() || o.istbitmap(); });
            if (i < 0) {
                return false;
            }
            auto& o = a.get(i);
            u.addoldpos(i, o.getx1(), o.gety1(), o.getx2(), o.gety2(), a, r);
            o.putx1(z.wert(-100, 100));
            o.puty1(z.wert(-100, 100));
            o.putx2(z.wert(-100, 100));
            o.puty2(z.wert(-100, 100));
            return true;
        }
        default: {  // property edit, kept
            const int i = waehle(d, z, alle);
            if (i < 0) {
                return false;
            }
            auto& o = a.get(i);
            // Opens a pending step holding the old values; it becomes final only with
            // editorwertebehalten below. A negative return means no step was opened.
            bool geholt = u.addeditorwerte(false, i, a, r) >= 0;
            if (o.linie) {
                o.linie->penw = static_cast<float>(z.wert(0, 2));
                o.linie->myrgb.g = static_cast<std::uint8_t>(z.ganz(0, 255));
            } else if (o.texte) {
                o.texte->s_s_t += "x";
                o.texte->gross = static_cast<float>(z.wert(1, 9));
            } else if (o.polyg) {
                // Switching between 5 and 6 makes sure the value differs from the old one whatever
                // it was, so the undo has something to restore.
                o.polyg->fuellen = o.polyg->fuellen == 5 ? 6 : 5;
                o.polyg->schraffstrichelung.abstd = z.wert(0, 9);
            } else if (o.bezier) {
                o.bezier->bezarty = static_cast<std::uint8_t>(z.ganz(0, 2));
            } else if (o.bittmapp) {
                o.bittmapp->mitrahmen = o.bittmapp->mitrahmen == 5 ? 6 : 5;
            } else if (o.tabelle) {
                o.tabelle->tabzeile[1].wert[2] = "neu";
            } else if (o.diagramm) {
                o.diagramm->mwy[1] = z.wert(0, 9);
            }
            // Until this call the redo list is still there and the undo list may be one step over
            // its limit. Both are settled here, before the callers check the masks.
            u.editorwertebehalten(geholt, a, r);
            return true;
        }
    }
}

// ---------------------------------------------------------------- properties

// Undoing every step gives the original records bit for bit, redoing every
// step the edited state; past 30 steps undo reaches the state after step
// n - 30. Masks stay within the steps throughout.
TEST(undoeigenschaft, allesrueckgaengigundwieder) {
    for (unsigned seed = 1; seed <= 150; ++seed) {
        SCOPED_TRACE(seed);
        tzufall z(seed);
        tzeichnung d;
        const int anz = z.ganz(1, 8);
        for (int i = 0; i < anz; ++i) {
            neuesobjekt(d.a, z);
        }
        // nach[k] is the state after k steps, with the starting drawing at 0.
        std::vector<tzustand> nach{zustand(d.a)};
        const int schritte = z.ganz(1, 47);
        while (static_cast<int>(nach.size()) <= schritte) {
            // An edit without a suitable object adds no state and is drawn again. The loop ends
            // even when everything is deleted, since the new-object edit works in an empty
            // drawing.
            if (bearbeite(d, z)) {
                nach.push_back(zustand(d.a));
                ASSERT_TRUE(maskenstimmen(d.a, d.u, d.r));
            }
        }
        const int n = schritte;
        // With 47 steps only the newest 30 are held: undo ends at nach[17], and redo climbs from
        // there back to nach[47].
        const int tief = std::min(n, TUndoliste::maxschritte);
        ASSERT_EQ(d.u.count(), tief);
        for (int k = 0; k < tief; ++k) {
            ASSERT_TRUE(d.undo()) << k;
            ASSERT_TRUE(gleich(nach[static_cast<std::size_t>(n - k - 1)], d.a)) << "after undo " << k + 1;
            ASSERT_TRUE(maskenstimmen(d.a, d.u, d.r));
        }
        // A call on the empty list must report false and leave the drawing as it is, which the
        // next line checks.
        EXPECT_FALSE(d.undo());
        EXPECT_TRUE(gleich(nach[static_cast<std::size_t>(n - tief)], d.a));
        ASSERT_EQ(d.r.count(), tief);
        for (int k = 0; k < tief; ++k) {
            ASSERT_TRUE(d.redo()) << k;
            ASSERT_TRUE(gleich(nach[static_cast<std::size_t>(n - tief + k + 1)], d.a)) << "after redo " << k + 1;
            ASSERT_TRUE(maskenstimmen(d.a, d.u, d.r));
        }
        EXPECT_FALSE(d.redo());
        EXPECT_EQ(d.u.count(), tief);
    }
}

// A random walk of new steps, undos and redos against a model of the
// history: every state reached is one the history holds.
TEST(undoeigenschaft, gemischterweg) {
    for (unsigned seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        // The multiplier gives seeds from 7919 up, apart from the 1 to 150 used in the test above.
        tzufall z(seed * 7919);
        tzeichnung d;
        for (int i = 0; i < 5; ++i) {
            neuesobjekt(d.a, z);
        }
        std::vector<tzustand> verlauf{zustand(d.a)};
        // pos is the current place in verlauf, while rueck and vor count the undos and redos still
        // possible. rueck stops at the limit although pos keeps growing, so old states stay in
        // verlauf that undo can no longer reach.
        std::size_t pos = 0;
        int rueck = 0, vor = 0;
        for (int schritt = 0; schritt < 120; ++schritt) {
            const int wahl = z.ganz(0, 9);
            if (wahl < 5) {
                if (!bearbeite(d, z)) {
                    continue;
                }
                // A new step after undos cuts off the undone future. At pos 3 of 6, the states 4
                // to 6 go and the new one becomes state 4.
                verlauf.resize(pos + 1);
                verlauf.push_back(zustand(d.a));
                ++pos;
                rueck = std::min(rueck + 1, TUndoliste::maxschritte);
                vor = 0;
            } else if (wahl < 8) {
                // Also called with nothing to undo. The result must then be false, and the checks
                // at the end of the round show that the state did not move.
                ASSERT_EQ(d.undo(), rueck > 0);
                if (rueck > 0) {
                    --rueck, ++vor, --pos;
                }
            } else {
                ASSERT_EQ(d.redo(), vor > 0);
                if (vor > 0) {
                    --vor, ++rueck, ++pos;
                }
            }
            ASSERT_EQ(d.u.count(), rueck);
            ASSERT_EQ(d.r.count(), vor);
            ASSERT_TRUE(gleich(verlauf[pos], d.a)) << "step " << schritt;
            ASSERT_TRUE(maskenstimmen(d.a, d.u, d.r));
        }
    }
}

// ---------------------------------------------------------------- steps

tlinie_drwlet linie(double x1, double y1, double x2, double y2) {
    tlinie_drwlet l;
    l.x1 = x1, l.y1 = y1, l.x2 = x2, l.y2 = y2;
    return l;
}

TEST(undoschritte, nurasetzenundmenuetexte) {
    tzeichnung d;
    d.a.addline(linie(0, 0, 1, 1));
    d.a.addline(linie(5, 5, 6, 6));
    d.a.addline(linie(9, 9, 9, 9));
    EXPECT_EQ(d.u.gettext(), "");
    EXPECT_EQ(d.u.addbewegt(false, 0, d.a, d.r), 0);
    // With true the second object joins step 0, so the same index comes back and the count stays
    // at one. The third line is never touched and shows that its mask stays empty.
    EXPECT_EQ(d.u.addbewegt(true, 1, d.a, d.r), 0);
    d.u.setzebewegtdxdy(10, 20);
    d.a.get(0).add_dx_dy(10, 20);
    d.a.get(1).add_dx_dy(10, 20);
    EXPECT_EQ(d.u.count(), 1);
    EXPECT_EQ(d.a.get(0).undonr, 1);
    EXPECT_EQ(d.a.get(1).undonr, 1);
    EXPECT_EQ(d.a.get(2).undonr, 0);
    EXPECT_EQ(d.u.gettext(), "Rückgängig: Objekt veschieben");
    EXPECT_EQ(d.r.gettext(), "");

    ASSERT_TRUE(d.undo());
    EXPECT_EQ(d.a.get(0).linie->x1, 0);
    EXPECT_EQ(d.a.get(1).linie->y2, 6);
    EXPECT_EQ(d.u.count(), 0);
    ASSERT_EQ(d.r.count(), 1);
    // The redo list receives the move negated, dx in x1 and dy in x2. Redo reverses that again:
    // the first line's x1 goes from 0 to 10 and the second line's y2 from 6 to 26.
    EXPECT_EQ(d.r.get(0).x1, -10);
    EXPECT_EQ(d.r.get(0).x2, -20);
    EXPECT_EQ(d.a.get(0).redonr, 1);
    EXPECT_EQ(d.a.get(1).redonr, 1);
    EXPECT_EQ(d.r.gettext(), "Wiederherstellen: Objekt veschieben");

    ASSERT_TRUE(d.redo());
    EXPECT_EQ(d.a.get(0).linie->x1, 10);
    EXPECT_EQ(d.a.get(1).linie->y2, 26);
    EXPECT_EQ(d.u.gettext(), "Rückgängig: Objekt veschieben");
    EXPECT_EQ(d.r.count(), 0);
}

TEST(undoschritte, menuetexte) {
    struct {
        tcollecundoart art;
        const char* text;
    } const faelle[] = {
        {tcollecundoart::ud_nichts_, "Rückgängig"},
        {tcollecundoart::ud_knotmove_, "Rückgängig: Knoten bewegen"},
        {tcollecundoart::ud_knotdelete_, "Rückgängig: Knoten löschen"},
        {tcollecundoart::ud_knotinsert_, "Rückgängig: Knoten einfügen"},
        {tcollecundoart::ud_loeschen_, "Rückgängig: Objekt löschen"},
        {tcollecundoart::ud_drehen_, "Rückgängig: Objekt drehen"},
        {tcollecundoart::ud_zoomen_, "Rückgängig: Objekt zoomen"},
        {tcollecundoart::ud_neuesobj_, "Rückgängig: Neues Objekt"},
        {tcollecundoart::ud_oldpos_, "Rückgängig: Objekt verschieben"},
        {tcollecundoart::ud_zoomandbewegt_, "Rückgängig: Objekt veschieben/zoomen"},
        {tcollecundoart::ud_edit_, "Rückgängig: Editor"},
        {tcollecundoart::ud_xm12ym12_, "Rückgängig: Koordinaten"},
    };
    for (const auto& f : faelle) {
        tzeichnung d;
        d.a.addline(linie(0, 0, 1, 1));
        d.u.addneuesobjekt(false, 0, d.a, d.r);
        // Overwriting the kind of an existing step reaches each text without building a matching
        // object. These steps only serve gettext; undoing them would not fit the recorded data.
        d.u.last().myakt = f.art;
        EXPECT_EQ(d.u.gettext(), f.text);
    }
}

TEST(undoschritte, neuerschrittnachundoleertredoliste) {
    tzeichnung d;
    d.a.addline(linie(0, 0, 1, 1));
    d.a.addline(linie(2, 2, 3, 3));
    d.u.addbewegt(false, 0, d.a, d.r);
    d.a.get(0).add_dx_dy(1, 1);
    d.u.addbewegt(false, 1, d.a, d.r);
    d.a.get(1).add_dx_dy(1, 1);
    ASSERT_TRUE(d.undo());
    ASSERT_TRUE(d.undo());
    EXPECT_EQ(d.r.count(), 2);
    EXPECT_NE(d.a.get(0).redonr, 0);
    EXPECT_NE(d.a.get(1).redonr, 0);
    // The new step concerns object 1 only, yet object 0 must lose its redo bit as well. A bit left
    // behind would tie it to the next step that takes that place in the redo list.
    d.u.addgeloescht(false, 1, d.a, d.r);
    EXPECT_TRUE(d.a.get(1).geloescht);
    EXPECT_EQ(d.r.count(), 0);
    EXPECT_EQ(d.a.get(0).redonr, 0);
    EXPECT_EQ(d.a.get(1).redonr, 0);
    EXPECT_FALSE(d.redo());
    ASSERT_TRUE(d.undo());
    EXPECT_FALSE(d.a.get(1).geloescht);
    ASSERT_TRUE(d.redo());
    EXPECT_TRUE(d.a.get(1).geloescht);
}

// The 31st step drops the oldest; the objects of the dropped step keep
// their state and their masks shift with the steps.
TEST(undoschritte, grenzedreissig) {
    tzeichnung d;
    for (int i = 0; i < 31; ++i) {
        d.a.addline(linie(i, 0, i, 1));
    }
    for (int i = 0; i < 31; ++i) {
        d.u.addbewegt(false, i, d.a, d.r);
        d.u.setzebewegtdxdy(100, 0);
        d.a.get(i).add_dx_dy(100, 0);
    }
    EXPECT_EQ(d.u.count(), 30);
    // Object i was moved in step i. After step 0 is dropped each bit moves down by one: object 0
    // has none, object 1 has bit 0, object 30 has bit 29.
    EXPECT_EQ(d.a.get(0).undonr, 0);
    EXPECT_EQ(d.a.get(1).undonr, 1);
    EXPECT_EQ(d.a.get(30).undonr, 1 << 29);
    for (int k = 0; k < 30; ++k) {
        ASSERT_TRUE(d.undo());
    }
    EXPECT_FALSE(d.undo());
    // The first move can no longer be undone, so this line stays at 0 + 100 while the others
    // return to their start.
    EXPECT_EQ(d.a.get(0).linie->x1, 100);
    for (int i = 1; i < 31; ++i) {
        EXPECT_EQ(d.a.get(i).linie->x1, i);
    }
}

// The editor's dialog protocol: an edit step opened before the dialog is
// dropped when the dialog is cancelled or changed nothing, and the redo
// list survives that; only a kept edit clears it.
TEST(undoschritte, editschritte) {
    tzeichnung d;
    d.a.addline(linie(0, 0, 1, 1));
    d.u.addbewegt(false, 0, d.a, d.r);
    d.a.get(0).add_dx_dy(5, 0);
    ASSERT_TRUE(d.undo());
    ASSERT_EQ(d.r.count(), 1);

    // Cancelled (or unchanged): no step, the redo list kept.
    tobjekt_drwlet vergleich;
    EXPECT_TRUE(TUndoliste::holeeditorwert(0, d.a, vergleich));
    bool geholt = d.u.addeditorwerte(false, 0, d.a, d.r) >= 0;
    EXPECT_TRUE(geholt);
    EXPECT_EQ(d.u.count(), 1);
    EXPECT_EQ(d.r.count(), 1);
    // Equal although the open step has set a bit in the object's undonr since the copy was taken:
    // the comparison does not count the mask as a change.
    EXPECT_TRUE(objektegleich(vergleich, d.a.get(0)));
    // Takes back the pending step and the object's bit and sets geholt to false, so the flag
    // cannot be used for the same step again.
    d.u.undonr_ruecksetzen(geholt, d.a.get(0));
    EXPECT_FALSE(geholt);
    EXPECT_EQ(d.u.count(), 0);
    EXPECT_EQ(d.a.get(0).undonr, 0);
    EXPECT_EQ(d.r.count(), 1);
    EXPECT_EQ(d.a.get(0).redonr, 1);
    ASSERT_TRUE(d.redo());
    EXPECT_EQ(d.a.get(0).linie->x1, 5);

    // Only the pen width changed: the step is kept, the redo list cleared.
    ASSERT_TRUE(d.undo());
    geholt = d.u.addeditorwerte(false, 0, d.a, d.r) >= 0;
    d.a.get(0).linie->penw = 0.7f;
    EXPECT_FALSE(objektegleich(vergleich, d.a.get(0)));
    d.u.editorwertebehalten(geholt, d.a, d.r);
    EXPECT_EQ(d.u.count(), 1);
    EXPECT_EQ(d.r.count(), 0);
    EXPECT_EQ(d.a.get(0).redonr, 0);
    EXPECT_EQ(d.u.gettext(), "Rückgängig: Editor");
    ASSERT_TRUE(d.undo());
    // linie() does not set a pen width, so 0.2 is what a new line record starts with.
    EXPECT_EQ(d.a.get(0).linie->penw, 0.2f);
    EXPECT_EQ(d.r.gettext(), "Wiederherstellen: Editor");
    ASSERT_TRUE(d.redo());
    EXPECT_EQ(d.a.get(0).linie->penw, 0.7f);

    // nurasetzen gives no edit step.
    EXPECT_EQ(d.u.addeditorwerte(true, 0, d.a, d.r), -1);
    EXPECT_EQ(d.u.count(), 1);
}

// With 30 steps held, a pending edit step is the 31st until it is kept;
// cancelling it drops nothing old.
TEST(undoschritte, editschrittandergrenze) {
    tzeichnung d;
    for (int i = 0; i < 30; ++i) {
        d.a.addline(linie(i, 0, i, 1));
        d.u.addbewegt(false, i, d.a, d.r);
        d.a.get(i).add_dx_dy(1, 0);
    }
    bool geholt = d.u.addeditorwerte(false, 0, d.a, d.r) >= 0;
    // Bit 0 is the object's own move, bit 30 the pending step. Dropping the oldest step already at
    // this point would lose it even if the dialog were cancelled.
    EXPECT_EQ(d.a.get(0).undonr, 1 | (1 << 30));
    d.u.undonr_ruecksetzen(geholt, d.a.get(0));
    EXPECT_EQ(d.u.count(), 30);
    EXPECT_EQ(d.a.get(0).undonr, 1);

    geholt = d.u.addeditorwerte(false, 0, d.a, d.r) >= 0;
    d.a.get(0).linie->penw = 1;
    d.u.editorwertebehalten(geholt, d.a, d.r);
    EXPECT_EQ(d.u.count(), 30);
    // Keeping the step drops step 0 and shifts the masks down: bit 0 falls out and bit 30 becomes
    // bit 29. Object 1 goes from 2 to 1 in the same way.
    EXPECT_EQ(d.a.get(0).undonr, 1 << 29);
    EXPECT_EQ(d.a.get(1).undonr, 1);
    EXPECT_TRUE(maskenstimmen(d.a, d.u, d.r));
}

// Deleting a polygon's last point and undoing it gives the point back at
// its place.
TEST(undoschritte, letzterpolygonpunkt) {
    tzeichnung d;
    tpolygon_drwlet p;
    for (int k = 0; k < 5; ++k) {
        p.pyg.add(k * 10.0, k * k * 1.0);
    }
    d.a.addpolygon(p);
    auto& o = d.a.get(0);
    // The points are (0,0), (10,1), (20,4), (30,9) and (40,16), so knot 5 is recorded with 40 and
    // 16. Once it is gone, position 5 lies behind the remaining four.
    d.u.addknotdelete(5, 0, 40, 16, d.a, d.r);
    ASSERT_TRUE(o.polyg->pyg.knotenloeschen(5));
    ASSERT_TRUE(d.undo());
    ASSERT_EQ(o.polyg->pyg.getanz(), 5);
    EXPECT_EQ(o.polyg->pyg.getxwert(5), 40);
    EXPECT_EQ(o.polyg->pyg.getywert(5), 16);
    // The reverse of a deletion is recorded as an insertion, and the redo menu names it so,
    // although redo deletes the point again.
    EXPECT_EQ(d.r.gettext(), "Wiederherstellen: Knoten einfügen");
    ASSERT_TRUE(d.redo());
    EXPECT_EQ(o.polyg->pyg.getanz(), 4);
    EXPECT_EQ(o.polyg->pyg.getxwert(4), 30);
}

// A zoom by factor 0 on one axis is undone and redone, though the factor
// has no inverse.
TEST(undoschritte, zoomfaktornull) {
    tzeichnung d;
    d.a.addline(linie(3, 4, 7, 9));
    // Centre 1 and factor 0 in x, centre 2 and factor 2 in y. Both x values become 1, and y2 = 9
    // becomes 2 + (9 - 2) * 2 = 16.
    d.u.addgezoomt(false, 0, 1, 0, 2, 2, d.a, d.r);
    d.a.get(0).myzoomx(1, 0, 0);
    d.a.get(0).myzoomy(2, 2, 0);
    EXPECT_EQ(d.a.get(0).linie->x1, 1);
    ASSERT_TRUE(d.undo());
    EXPECT_EQ(d.a.get(0).linie->x1, 3);
    EXPECT_EQ(d.a.get(0).linie->y2, 9);
    ASSERT_TRUE(d.redo());
    EXPECT_EQ(d.a.get(0).linie->x2, 1);
    EXPECT_EQ(d.a.get(0).linie->y2, 16);
}

// A deleted picture comes back with its own page and loaded state.
TEST(undoschritte, geloeschtesbild) {
    tzeichnung d;
    d.a.addline(linie(0, 0, 1, 1));
    auto& o = umwandeln(d.a, 0, tcollecart::cl_bitmap_);
    o.bittmapp = std::make_unique<tbittmap>("plan.pdf");
    o.bittmapp->akt_pdf_page = 3;
    o.bittmapp->dpi_dxf_dwg = 150;
    // A default-built picture record is enough for geladen() to report true.
    o.bittmapp->bild = std::make_shared<rgeladenesbild>();
    d.u.addgeloescht(false, 0, d.a, d.r);
    EXPECT_TRUE(o.geloescht);
    // The kind queries answer false for a deleted object even though its record is still attached.
    EXPECT_FALSE(o.istbitmap());
    ASSERT_TRUE(d.undo());
    EXPECT_TRUE(o.istbitmap());
    EXPECT_EQ(o.bittmapp->getaktpdfpage(), 3);
    EXPECT_EQ(o.bittmapp->getaktdpi_dxf_dwg(), 150);
    EXPECT_TRUE(o.bittmapp->geladen());
}

// The picture-window step: its reverse is recorded with the same eight
// reals and the host reads the window to restore.
TEST(undoschritte, bildfenster) {
    tzeichnung d;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    EXPECT_FALSE(d.u.getxm1ym1xm2ym2(x1, y1, x2, y2));
    d.u.addxm1ym1xm2ym2(false, d.a, d.r);
    // The first four values are the window before the change, the last four the one after it.
    d.u.setzexm1ym1xm2ym2(1, 2, 3, 4, 5, 6, 7, 8);
    EXPECT_EQ(d.u.gettext(), "Rückgängig: Koordinaten");
    ASSERT_TRUE(d.undo());
    // The window is read from the list whose undo or redo was just called, even though the step
    // has already left it. This kind also works without any object, unlike the move in the next
    // test.
    ASSERT_TRUE(d.u.getxm1ym1xm2ym2(x1, y1, x2, y2));
    EXPECT_EQ(x1, 1);
    EXPECT_EQ(y2, 4);
    ASSERT_TRUE(d.redo());
    ASSERT_TRUE(d.r.getxm1ym1xm2ym2(x1, y1, x2, y2));
    EXPECT_EQ(x1, 5);
    EXPECT_EQ(y2, 8);
}

// A step whose objects are all gone is removed and reports false.
TEST(undoschritte, schrittohneobjekte) {
    tzeichnung d;
    d.a.addline(linie(0, 0, 1, 1));
    d.u.addbewegt(false, 0, d.a, d.r);
    // Clearing the mask by hand leaves step 0 without an object. Undo finds nothing to change,
    // removes the step and puts no reverse on the redo list.
    d.a.get(0).undonr = 0;
    EXPECT_FALSE(d.undo());
    EXPECT_EQ(d.u.count(), 0);
    EXPECT_EQ(d.r.count(), 0);
    // Index 5 lies outside the list of one object: the result is -1 and no empty step is left
    // behind.
    EXPECT_EQ(d.u.addbewegt(false, 5, d.a, d.r), -1);
    EXPECT_EQ(d.u.count(), 0);
}

}  // namespace

}  // namespace undo_test
