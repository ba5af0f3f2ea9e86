/*
 * Paints the complete sheet for the current display mode. bildzeichnen sets up the plan, paints
 * the layers beneath the picture, picks a painter by ergebnisdaten.darstellungsmodus, and then
 * adds the legends and the layers on top before bildende closes the picture. The painters take
 * their windows from plan, where xm and ym bound the world and xp and yp the frame on the sheet,
 * and their values from ergebnisdaten, ansicht or allezeiten. They use hauptplot without a test of
 * their own because bildzeichnen returns early when there is none. Predicates on the mode tell
 * which of the main, section and hydrograph drawings belong on the sheet.
 */
#include "shell/maler.h"

#include "base/abbildung.h"
#include "base/geraet.h"
#include "base/schalter.h"
#include "evaluation/auswertungseinstellungen.h"
#include "evaluation/ganglinien.h"
#include "evaluation/gespannt.h"
#include "evaluation/linearpot.h"
#include "evaluation/pfeile.h"
#include "evaluation/schnitt.h"
#include "evaluation/sickerlinien.h"
#include "evaluation/stromliniendialog.h"
#include "evaluation/stromlinienpunkte.h"
#include "evaluation/wassermengen.h"
#include "graphics/dxf/outdxf.h"
#include "graphics/formen.h"
#include "graphics/plot.h"
#include "graphics/text.h"
#include "platform/plattform.h"
#include "platform/system.h"
#include "results/ansichtdialoge.h"
#include "results/ergebnisdaten.h"
#include "results/netzsicht.h"
#include "results/plan.h"
#include "results/zeitschritte.h"
#include "shell/blattobjekte.h"
#include "shell/isowerte.h"
#include "shell/projektbloecke.h"
#include "shell/zeichnungsmaler.h"
#include "shell/zustand.h"

namespace {

// Reads the shared mode afresh at each call. bildzeichnen depends on this, because a painter may
// change the mode while the picture is being drawn.
tdarstellung modus() { return ergebnisdaten.darstellungsmodus; }
std::int32_t zaundarstellung() { return auswertungseinstellungen.zaundarstellung; }

void netzmitzahlen() { netzbildzeichnen(); }

void umrisszeichnen() {
    const auto& d = ergebnisdaten;
    const auto& p = plan;
    hauptplot->umriss(p.netzfarbig == schalterja, netzsicht(d), p.xm1, p.xm2, p.ym1, p.ym2, p.xp1, p.xp2, p.yp1, p.yp2);
}

// Range and values come from two separate lookups, isolinienbereich and isolinienwerte, which have
// to speak of the same quantity. Without a range only the isolines are left out: in mode
// isolinienpfeile the arrows are still drawn afterwards.
void isolinienzeichnen() {
    auto& d = ergebnisdaten;
    const risobereich* b = isolinienbereich();
    if (!b) {
        return;                                // another quantity draws no picture
    }
    hauptplot->smoothisolinien(b->min, b->max, b->abstd, 1, 2, netzsicht(d), isolinienwerte(), d.bezvectorw.data(),
                               d.bezvectorb.data(), 0, 0);
}

void differenzzeichnen() {
    auto& d = ergebnisdaten;
    const auto& a = ansicht;
    hauptplot->smoothisolinien(a.differenzmin, a.differenzmax, a.differenzabstand, 1, 2, netzsicht(d),
                               d.potentialdifferenz.data(), d.bezvectorw.data(), d.bezvectorb.data(), 0, 0);
}

// knotenwert also carries the thickness and the depth to water, so it must have been filled with
// the water contents before this mode is painted; nothing here tells one from the other.
void wassergehaltzeichnen() {
    auto& d = ergebnisdaten;
    const auto& a = allezeiten;
    hauptplot->smoothisolinien(a.wassergehaltisomin, a.wassergehaltisomax, a.wassergehaltisoabstand, 1, 2,
                               netzsicht(d), d.knotenwert.data(), d.bezvectorw.data(), d.bezvectorb.data(), 0, 0);
}

// Modes 18 (thickness) and 20 (depth to water).
void maechtigkeitflurabstandzeichnen(bool maechtigkeit) {
    auto& d = ergebnisdaten;
    const rwertebereich& b = maechtigkeitflurabstandisobereich(maechtigkeit);
    hauptplot->smoothisolinien(b.min, b.max, b.abstd, 1, 2, netzsicht(d), d.knotenwert.data(), d.bezvectorw.data(),
                               d.bezvectorb.data(), 0, 0);
}

void schichtzeichnen() {
    auto& d = ergebnisdaten;
    const auto& a = ansicht;
    planzeichnungsinit(true);
    hauptplot->smoothisolinien(a.schichtmin, a.schichtmax, a.schichtabstand, 1, 2, netzsicht(d),
                               d.schichtwert.data(), d.bezvectorw.data(), d.bezvectorb.data(), 0, 0);
}

void farbezeichnen() {
    const auto& p = plan;
    // Corners are passed as x1, y1, x2, y2 with the sheet frame first, whereas umriss takes x1,
    // x2, y1, y2 with the world window first. A mix-up would still compile.
    hauptplot->flaechenfarben(p.xp1, p.yp1, p.xp2, p.yp2, p.xm1, p.ym1, p.xm2, p.ym2, 1, 0);
}

// Start points and end squares over the mesh (28) or over outline and
// soil boundaries (34).
void punktbildzeichnen(bool imnetz) {
    const auto& p = plan;
    // World units per sheet unit times 0.0075, so the marks keep their size on the sheet whatever
    // part of the world is shown. A world 200 wide in a frame 20 wide gives 10 * 0.0075 = 0.075.
    // Both axes are scaled separately, which keeps the marks undistorted when the scales differ.
    const double hx = (p.xm2 - p.xm1) / (p.xp2 - p.xp1) * 0.0075;
    const double hy = (p.ym2 - p.ym1) / (p.yp2 - p.yp1) * 0.0075;
    if (imnetz) {
        netzmitzahlen();
    } else {
        const rnetzsicht n = netzsicht(ergebnisdaten);
        hauptplot->polyplot(n.kel, n.x, n.y, n.inz, n.boden);
    }
    ctrmag(p.schriftgroesseachsen);
    achsen(false);
    // Pen 5 is for the points and end squares alone; pen 1 is set again afterwards so that what
    // follows on the sheet does not inherit it.
    setzestift(5);
    startpunktezeichnen(hx, hy);
    endrechteckezeichnen();
    setzestift(1);
}

// The plan with the hydrograph points: mesh and axes while picking (35),
// the outline when shown (13).
void ganglinienlagezeichnen(bool picken) {
    if (picken) {
        netzmitzahlen();
    } else {
        umrisszeichnen();
    }
    setzestift(1);
    cspace(0, 10, 0, 10);
    if (picken) {
        ctrmag(plan.schriftgroesseachsen);
        achsen(false);
    }
    // Comes last in both cases, so the points lie over the mesh or the outline.
    ganglinienobjekt.knotendarstellen();
}

// The plan with the section line (36 picking, 14 shown).
void schnittlagezeichnen() {
    netzmitzahlen();
    setzestift(1);
    ctrmag(plan.schriftgroesseachsen);
    achsen(false);
    schnittobjekt.schnitt_linie();
}

void schnittzaunzeichnen() {
    netzmitzahlen();
    schnittobjekt.werteimschnittalszaunpaint();
    schriftzuruecksetzen();
}

// Modes 2 and 22: soil colours and mesh, or the outline, under the pies.
void wassermengenbild() {
    const auto& a = auswertungseinstellungen;
    const auto& p = plan;
    // The two settings are independent: soil colours, outline, both or neither may lie under the
    // pies, which are drawn in any case.
    if (a.kreisnetzeintragen == schalterja) {
        bodenfarbenzeichnen(false);
    }
    if (a.kreissystemraendereintragen == schalterja) {
        hauptplot->umriss(p.netzfarbig == schalterja, netzsicht(ergebnisdaten), p.xm1, p.xm2, p.ym1, p.ym2, p.xp1,
                          p.xp2, p.yp1, p.yp2);
    }
    schriftzuruecksetzen();
    wassermengenkreisezeichnen();
}

// For a mode without a case in bildzeichnen: three beeps, then the mesh, so the sheet does not
// stay empty.
void unbekannt() {
    for (int i = 0; i < 3; ++i) {
        plattform.system->piepen();
    }
    netzmitzahlen();
}

// Skips an empty slot as well as an inactive object, so callers can hand over their slots
// untested.
void ebene(tblattobjekt* o, bool aktiv, const std::string& plotname) {
    if (o && aktiv) {
        o->zeichnen(plotname);
    }
}

}  // namespace

// schichtgrenze3d is not included, although it is painted with flaechendarstellen too;
// bildzeichnen therefore names it separately when it rules out world coordinates.
bool ist3dansicht() { return modus() == tdarstellung::dreieck3d || modus() == tdarstellung::raster3d; }

// The section counts as a plan picture only with zaundarstellung 5, because schnittzaunzeichnen
// then paints it over the mesh. schnittzeichnungaktiv tests the opposite, so in mode schnitt
// exactly one of the two is true; a change to one needs the same change in the other.
bool hauptzeichnungaktiv() {
    const auto m = modus();
    return !(m == tdarstellung::dreieck3d || m == tdarstellung::raster3d || m == tdarstellung::ganglinien ||
             m == tdarstellung::schnittallezeiten || (m == tdarstellung::schnitt && zaundarstellung() != 5));
}

bool schnittzeichnungaktiv() {
    return (modus() == tdarstellung::schnitt && zaundarstellung() != 5) || modus() == tdarstellung::schnittallezeiten;
}
bool zeitzeichnungaktiv() { return modus() == tdarstellung::ganglinien; }

void funktionslegendenblattwerte() {
    auto& b = bloecke();
    // The casts to the common base give the list a single element type, which the braces could not
    // deduce from differing pointer types.
    for (tkrfulegende* l : {static_cast<tkrfulegende*>(&b.krfulegende), static_cast<tkrfulegende*>(&b.nwfulegende),
                            static_cast<tkrfulegende*>(&b.duvtlegende)}) {
        l->ubergebewerte(plan.blattbreite, plan.blatthoehe, plan.blattfaktor, 1);
    }
}

// Returns true in every case, also when there are no data or no plot and nothing was drawn, so the
// result does not tell whether a picture came out. The magnifier's area copy receives this
// function as its painter, hence the signature matters there as well.
bool bildzeichnen(const std::string& plotname, bool /*fettdarst*/) {
    if (projekt.keinedaten || !hauptplot) {
        return true;
    }
    // The file devices write to the name asked for, not the one remembered
    // from the start.
    plan.planausgabename = plotname;
    // The plan's set-up hands the DXF writer the world of the picture; a
    // picture without one is written in sheet coordinates.
    outdxf.resetwerte();
    // The 3D views and the diagrams have no world mapping to write.
    auto& z = abbildung;
    // Allowed anew for each picture and withdrawn below where it does not apply.
    // mitweltkoordinaten, by contrast, is only switched off here: going back to a plan picture
    // does not turn it on again.
    z.weltkoordinatenmoeglich = true;
    if (ist3dansicht() || modus() == tdarstellung::schichtgrenze3d || zeitzeichnungaktiv() || schnittzeichnungaktiv()) {
        z.weltkoordinatenmoeglich = false;
        z.mitweltkoordinaten = schalternein;
    }
    planzeichnungsinit(true);
    const std::array<bool, 3> zeichnungenaktiv{hauptzeichnungaktiv(), schnittzeichnungaktiv(), zeitzeichnungaktiv()};
    zeichnungenverbergen(ist3dansicht(), zeichnungenaktiv);
    // True stands for the pass beneath the picture; the calls with false further down are the pass
    // above it. The head layer follows the same pattern.
    zeichnungsschicht(plotname, true, zeichnungenaktiv);
    kopfschicht(plotname, true);
    switch (modus()) {
    case tdarstellung::netz:
    case tdarstellung::einzelwertabfrage: netzmitzahlen(); break;
    case tdarstellung::umriss: umrisszeichnen(); break;
    case tdarstellung::isolinien: isolinienzeichnen(); break;
    case tdarstellung::wassermengen: wassermengenbild(); break;
    case tdarstellung::wassermengenlinie:
        wassermengenbild();
        wassermengenschnitt.paintschnitt();
        break;
    case tdarstellung::pfeile: (void)pfeilezeichnen(true); break;
    case tdarstellung::isolinienpfeile:
        isolinienzeichnen();
        (void)pfeilezeichnen(false);
        break;
    case tdarstellung::sickerlinienbild:
        umrisszeichnen();
        setzestift(1);
        sickerlinienzeichnen();
        // Not redundant inside its own case: modus() reads the current value, and
        // sickerlinienzeichnen may have switched to another mode.
        if (modus() != tdarstellung::sickerlinienbild) {
            netzmitzahlen();                   // no trace file: the mesh
        }
        break;
    case tdarstellung::gespannt: gespanntebereichezeichnen(); break;
    case tdarstellung::maechtigkeitisolinien:
    case tdarstellung::flurabstandisolinien:
        // Two modes share the branch, and the comparison tells them apart: true for the thickness,
        // false for the depth to water.
        maechtigkeitflurabstandzeichnen(modus() == tdarstellung::maechtigkeitisolinien);
        break;
    case tdarstellung::maechtigkeitfarbe:
    case tdarstellung::flurabstandfarbe: farbezeichnen(); break;
    case tdarstellung::differenzisolinien: differenzzeichnen(); break;
    case tdarstellung::wassergehaltisolinien: wassergehaltzeichnen(); break;
    case tdarstellung::wassergehaltfarbe:
    case tdarstellung::farbe:
    case tdarstellung::differenzfarbe: farbezeichnen(); break;
    case tdarstellung::schichtgrenzeisolinien:
    case tdarstellung::schichtdickeisolinien: schichtzeichnen(); break;
    case tdarstellung::schichtgrenzefarbe:
    case tdarstellung::schichtdickefarbe:
        planzeichnungsinit(true);
        farbezeichnen();
        break;
    case tdarstellung::dreieck3d:
    case tdarstellung::raster3d:
    case tdarstellung::schichtgrenze3d: hauptplot->flaechendarstellen(false, 1, 7); break;
    case tdarstellung::stromlinienstrecke:
    case tdarstellung::stromlinienzeit: (void)stromliniendialog(false, modus() == tdarstellung::stromlinienzeit); break;
    case tdarstellung::startpunktefrei:
    case tdarstellung::startpunkteknoten: punktbildzeichnen(modus() == tdarstellung::startpunktefrei); break;
    case tdarstellung::schnittknoten:
    case tdarstellung::schnittfuehrung: schnittlagezeichnen(); break;
    case tdarstellung::schnitt:
        // The same test as in hauptzeichnungaktiv and schnittzeichnungaktiv; if they differed, the
        // picture would be painted with the layers of the wrong drawing.
        if (zaundarstellung() == 5) {
            schnittzaunzeichnen();
        } else {
            schnittobjekt.painteinezeit();
        }
        break;
    case tdarstellung::schnittallezeiten: schnittobjekt.paintallezeiten(); break;
    case tdarstellung::ganglinienpunkte:
    case tdarstellung::ganglinienlage: ganglinienlagezeichnen(modus() == tdarstellung::ganglinienpunkte); break;
    case tdarstellung::ganglinien: ganglinienobjekt.paintzeitwerte(); break;
    default: unbekannt(); break;
    }
    const auto& p = plan;
    // Built after the switch, so it holds the windows as the painters left them. The xp and yp
    // bounds are the frame on the sheet, the xm and ym bounds the world window shown in it.
    const rblattfenster bild{
        .xpa = p.xp1, .xpb = p.xp2, .ypa = p.yp1, .ypb = p.yp2, .xma = p.xm1, .xmb = p.xm2, .yma = p.ym1, .ymb = p.ym2};
    bloecke().ganglegende.initgrundwerte(plotname, 12, bild, p.blattfaktor, 1.0, p.blattbreite, p.blatthoehe,
                                         p.windowsschrift);
    // The progress legend's point on the plan, not in world coordinates;
    // only where the plan is the picture: a 3D view or a diagram has another
    // world window, and the mark would stand at a place that means nothing.
    if (hauptzeichnungaktiv() &&
        !(z.mitweltkoordinaten == schalterja && geraetezustand.ausgabegeraet == geraetzeichnung)) {
        bloecke().ganglinienfortschrittlegende.knotenplot();
    }
    const auto& o = blattobjekte;
    // Hands over the sheet size before the loop below paints the legends.
    funktionslegendenblattwerte();
    // Hydrograph progress, k = f(t), nw = f(u), kr = f(u), section location,
    // hydrographs, soil, general: the later ones lie on top.
    constexpr std::size_t legendenfolge[] = {4, 3, 6, 5, 2, 7, 1, 0};
    // The numbers are slots in o.legenden: slot 4 is painted first and slot 0 last, thus on top.
    // Empty slots are passed over by ebene.
    for (const std::size_t l : legendenfolge) {
        ebene(o.legenden[l].get(), true, plotname);
    }
    // Determined again instead of reusing zeichnungenaktiv, since the mode may have changed during
    // painting; the upper layers then fit the picture really drawn.
    const std::array<bool, 3> nachher{hauptzeichnungaktiv(), schnittzeichnungaktiv(), zeitzeichnungaktiv()};
    zeichnungsschicht(plotname, false, nachher);
    // A sheet object standing in for a drawing paints as one piece.
    tblattobjekt* const zeichnungen[] = {o.hauptzeichnung.get(), o.schnittzeichnung.get(), o.zeitzeichnung.get()};
    // zeichnungen and nachher share one index, in the order main, section, hydrographs; a change
    // of order must be made in both.
    for (std::size_t i = 0; i < nachher.size(); ++i) {
        if (zeichnungen[i] && !zeichnungen[i]->drwlet()) {
            ebene(zeichnungen[i], nachher[i], plotname);
        }
    }
    // The head comes after the drawings and legends and so lies over them.
    kopfschicht(plotname, false);
    if (o.kopfzeichnung && !o.kopfzeichnung->drwlet()) {
        ebene(o.kopfzeichnung.get(), true, plotname);
    }
    // Closes the picture after the last layer. The early return at the top skips it, but there
    // planzeichnungsinit has not run either.
    bildende();
    return true;
}
