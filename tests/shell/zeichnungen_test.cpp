/*
 * Checks how the sheet's three drawings (plan, section and time) react to commands, to loading a
 * result file and to painting. The tests put lines straight into a drawing's object list through
 * tzeichnungsprobe instead of drawing them with the mouse. They then run a command, load a file or
 * paint a mode, and look at the drawing's state or at the primitives that zeichnen returns. A line
 * is recognised among those primitives by its colour alone. The drawings, the plan window and the
 * recorded messages are shared state, so each case sets up what it checks.
 */
#include "shell/zeichnungsblatt.h"

#include <algorithm>

#include "shell/befehle.h"
#include "tests/drawing/zeichnungshilfe.h"
#include "tests/shell/shell_hilfe.h"

namespace zeichnungen_test {

namespace {

using zeichnungentest = tmalertest;

// Dereferences both pointers unchecked, so the sheet object and its drawing must exist before the
// call.
tdrwlet& zeichnung(std::unique_ptr<tblattobjekt>& o) { return *o->drwlet(); }

// A line of its own colour in the drawing, selected when asked.
void linie(tdrwlet& d, rcolor_ext farbe, bool auswaehlen) {
    tlinie_drwlet l;
    // The ends are copied from the plan window as it stands at the call; a later change of the
    // window does not move the line.
    l.x1 = plan.xm1;
    l.y1 = plan.ym1;
    l.x2 = plan.xm2;
    l.y2 = plan.ym2;
    l.myrgb = farbe;
    // addline returns the index under which the stored copy is reached; changing l afterwards
    // would not mark that object.
    const int i = tzeichnungsprobe::objekte(d).addline(l);
    tzeichnungsprobe::objekte(d).get(i).janein = auswaehlen ? 1 : 0;
    // Selection is kept twice, as janein on the object and as a flag on the drawing, and both have
    // to agree.
    if (auswaehlen) {
        d.setes_ist_was_selektiert(true);
    }
}

// Only pen primitives count: a fill in the same colour gives false, as does an empty list.
bool gemalt(const std::vector<rprimitiv>& l, rcolor_ext farbe) {
    return std::any_of(l.begin(), l.end(),
                       [&](const rprimitiv& p) { return p.art == tprimitivart::stift && p.farbe == farbe; });
}

rbeispielvorgabe waerme() {
    rbeispielvorgabe w;
    w.kennung = "WUZONEUWIN95_03";
    w.systemart = 4;
    w.zeitschritte = 2;
    w.waerme = true;
    return w;
}

TEST_F(zeichnungentest, dreizeichnungenangelegt) {
    auto& o = blattobjekte;
    // These assertions end the test before zeichnung would dereference a null drawing.
    ASSERT_NE(o.hauptzeichnung->drwlet(), nullptr);
    ASSERT_NE(o.schnittzeichnung->drwlet(), nullptr);
    ASSERT_NE(o.zeitzeichnung->drwlet(), nullptr);
    EXPECT_EQ(zeichnung(o.hauptzeichnung).titel(), "QOR-KRUV");
    EXPECT_EQ(zeichnung(o.schnittzeichnung).titel(), "Kruvschn");
    EXPECT_EQ(zeichnung(o.zeitzeichnung).getkoordtextx(), "[T]");
    EXPECT_TRUE(zeichnung(o.hauptzeichnung).getmitdrwletzuerstzuletzt());
    EXPECT_EQ(cadversion(), 3);
    EXPECT_TRUE(o.hauptzeichnung->gesichert());
}

// The item that the per-layer settings replaced shows the drawing's note.
TEST_F(zeichnungentest, zeichnunginfostattpiepser) {
    const struct {
        bool waermedaten;
        int n;
    } faelle[] = {{false, 505}, {true, 405}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.n);
        ASSERT_TRUE(laden(beispiel(f.waermedaten ? "w.kvr" : "s.kvr", f.waermedaten ? waerme() : rbeispielvorgabe{})));
        // Drops what loading and the previous case left, so that the count of one below belongs to
        // this command alone.
        system->piepser = 0;
        system->meldungen.clear();
        befehlausfuehren(f.n);
        EXPECT_EQ(system->piepser, 0);
        ASSERT_EQ(system->meldungen.size(), 1u);
        EXPECT_NE(system->meldungen[0].find("Jetzt in Drawlet-CAD für jede Ebene einstellbar\n (Ebenendialog in "
                                            "Drawlet-CAD / Knopf \"Darstellung\")"),
                  std::string::npos);
    }
}

// Every command ends the pending actions of all three drawings, in every
// state: no selection or polyline outlives it.
TEST_F(zeichnungentest, befehlsvorspannerreichtallezeichnungen) {
    // The case without a file has to stay first: it skips laden and would otherwise run in the
    // state that an earlier case loaded.
    const struct {
        const char* datei;
        bool waermedaten;
        int n;
    } faelle[] = {{nullptr, false, 9999}, {"s.kvr", false, 203}, {"w.kvr", true, 203}};
    auto& o = blattobjekte;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.n);
        if (f.datei != nullptr) {
            ASSERT_TRUE(laden(beispiel(f.datei, f.waermedaten ? waerme() : rbeispielvorgabe{})));
        }
        for (auto* z : {&o.hauptzeichnung, &o.schnittzeichnung, &o.zeitzeichnung}) {
            linie(zeichnung(*z), {1, 1, 1}, true);
        }
        // Only the time drawing gets an open polyline as well, so the command has both a selection
        // and a polyline to end there.
        zeichnung(o.zeitzeichnung).show(0);
        zeichnung(o.zeitzeichnung).setzeartcad(DWLpolyline_);
        zeichnung(o.zeitzeichnung).setpolyline(true);
        befehlausfuehren(f.n);
        for (auto* z : {&o.hauptzeichnung, &o.schnittzeichnung, &o.zeitzeichnung}) {
            EXPECT_FALSE(zeichnung(*z).etwasselektiert());
            EXPECT_FALSE(zeichnung(*z).getes_ist_was_selektiert());
        }
        EXPECT_FALSE(zeichnung(o.zeitzeichnung).getpolyline());
    }
}

// A new result file empties the drawings; the plan's paints all layers in
// front of the picture.
TEST_F(zeichnungentest, ladenleertdiezeichnungen) {
    ASSERT_TRUE(laden(beispiel("a.kvr", {})));
    auto& o = blattobjekte;
    for (auto* z : {&o.hauptzeichnung, &o.schnittzeichnung, &o.zeitzeichnung}) {
        linie(zeichnung(*z), {1, 1, 1}, false);
    }
    zeichnung(o.hauptzeichnung).setmitdrwletzuerstzuletzt(true);
    ASSERT_TRUE(laden(beispiel("b.kvr", {})));
    for (auto* z : {&o.hauptzeichnung, &o.schnittzeichnung, &o.zeitzeichnung}) {
        EXPECT_TRUE(zeichnung(*z).keineobjekte());
        EXPECT_TRUE((*z)->gesichert());
    }
    EXPECT_EQ(zeichnung(o.hauptzeichnung).get_drwlet_ebenen_darstellen_bits(), tdrwlet::allebits);
    EXPECT_EQ(zeichnung(o.hauptzeichnung).get_drwlet_zuzerst_zuletzt_bits(), tdrwlet::allebits);
}

// Each drawing paints with the picture it belongs to, behind or in front
// of it by its layers; a 3D view hides all three.
TEST_F(zeichnungentest, durchgaengejemodus) {
    ASSERT_TRUE(laden(beispiel("a.kvr", {})));
    auto& o = blattobjekte;
    // Three different colours let gemalt tell which drawing a painted line came from.
    const rcolor_ext haupt{1, 2, 3}, schnitt{4, 5, 6}, zeit{7, 8, 9};
    linie(zeichnung(o.hauptzeichnung), haupt, false);
    linie(zeichnung(o.schnittzeichnung), schnitt, false);
    linie(zeichnung(o.zeitzeichnung), zeit, false);
    const struct {
        tdarstellung modus;
        bool h, s, z;
    } faelle[] = {{tdarstellung::netz, true, false, false},
                  {tdarstellung::umriss, true, false, false},
                  {tdarstellung::ganglinien, false, false, true},
                  {tdarstellung::schnittallezeiten, false, true, false},
                  {tdarstellung::dreieck3d, false, false, false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(static_cast<int>(darstellungsbyte(f.modus)));
        // Shown anew in each pass, so that the aktiv() check below reflects painting in this mode
        // and not what the mode before left behind.
        zeichnung(o.hauptzeichnung).show(0);
        const auto l = zeichnen(f.modus);
        EXPECT_EQ(gemalt(l, haupt), f.h);
        EXPECT_EQ(gemalt(l, schnitt), f.s);
        EXPECT_EQ(gemalt(l, zeit), f.z);
        EXPECT_EQ(zeichnung(o.hauptzeichnung).aktiv(), f.h);
    }
    // Layer 1 behind the picture: painted before the outline, not after it.
    auto stelle = [&](const std::vector<rprimitiv>& l) {
        // Gives the index of the first matching pen primitive, or l.size() when there is none.
        return std::find_if(l.begin(), l.end(),
                            [&](const rprimitiv& p) { return p.art == tprimitivart::stift && p.farbe == haupt; }) -
               l.begin();
    };
    const auto vorn = zeichnen(tdarstellung::umriss);
    // Clears bit 0, which stands for layer 1, and leaves the other layers in front; linie sets no
    // layer, so its line keeps the default one.
    zeichnung(o.hauptzeichnung).set_drwlet_zuzerst_zuletzt_bits(tdrwlet::allebits & ~1);
    const auto hinten = zeichnen(tdarstellung::umriss);
    // Rules out the not-found index; a missing line in vorn would otherwise pass the comparison
    // below as painted very late.
    ASSERT_LT(stelle(vorn), static_cast<long>(vorn.size()));
    ASSERT_LT(stelle(hinten), static_cast<long>(hinten.size()));
    // Requires a clear gap, not just an earlier place: with the line at index 10 when behind, it
    // must come at 61 or later when in front.
    EXPECT_LT(stelle(hinten) + 50, stelle(vorn));
}

}  // namespace

}  // namespace zeichnungen_test
