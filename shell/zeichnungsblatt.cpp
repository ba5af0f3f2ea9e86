/*
 * Creates the annotation drawings and the title block of the sheet, gives them their coordinates
 * and paints them behind or in front of the picture. zeichnungenanlegen puts them into
 * blattobjekte, which owns them, and attaches them to the file blocks, from which a sheet object
 * detaches itself when it is destroyed. A paint pass first hands a drawing the current sheet
 * values and then paints its back or front layer. The order plan, section, hydrographs is shared
 * by zeichnungen, zeichnungswelt, the aktiv flags and the first three block numbers, so it must be
 * changed in all of them together.
 */
#include "shell/zeichnungsblatt.h"

#include <array>

#include "base/geraet.h"
#include "base/programm.h"
#include "drawing/editor/kopcad.h"
#include "evaluation/ganglinien.h"
#include "evaluation/schnitt.h"
#include "graphics/plot.h"
#include "platform/plattform.h"
#include "platform/system.h"
#include "results/plan.h"
#include "shell/fensterteile.h"
#include "shell/info.h"
#include "shell/menues.h"
#include "shell/projektbloecke.h"
#include "shell/zeichnungsmaler.h"

tshellzeichnungsumgebung shellzeichnungsumgebung;

// Parts below 1 are dropped. The leading :: reaches the free function of the same name; without it
// the method would call itself without end. The same holds for ansichtneuzeichnen.
void tshellzeichnungsumgebung::statustext(int teil, std::string_view text) {
    if (teil >= 1) {
        ::statustext(teil, text);
    }
}

void tshellzeichnungsumgebung::ansichtneuzeichnen() { ::ansichtneuzeichnen(); }

void tshellzeichnungsumgebung::ansichtdirekt(const std::function<void()>& zeichnen) {
    fensterumgebung->ansichtdirekt(zeichnen);
}

// The blocks hold plain pointers to the drawings. This body runs before the member zeichnung_ is
// freed, so no block is left pointing to a deleted drawing. The first test covers a shutdown in
// which the blocks are already gone.
tzeichnungsblatt::~tzeichnungsblatt() {
    if (projektbloecke) {
        for (auto& h : projektbloecke->zeichnungen) {
            // Just the entry of this drawing is cleared; the blocks of the other drawings stay
            // attached.
            if (h.angeschlossen() == zeichnung_.get()) {
                h.anschliessen(nullptr);
            }
        }
    }
}

void tshellzeichnungsumgebung::mauszeiger(tmauszeiger art) { plattform.system->mauszeiger(art); }

bool tshellzeichnungsumgebung::zeigerposition(int& x, int& y) {
    return plattform.system->zeigerposition(geraetezustand.ansichtfenster, x, y);
}

// The menu's check mark follows the drawing.
void tshellzeichnungsumgebung::werkzeugfenstergeschlossen() { menuefuermalen(); }

// The window id is read once and given to all four drawings, so the view window has to exist
// before this call.
void zeichnungenanlegen() {
    auto& o = blattobjekte;
    const tfensterid ansicht = geraetezustand.ansichtfenster;
    auto haupt = std::make_unique<tdrwlet>(programminfo.programmname, ansicht, 3);
    haupt->setversion3(true, 4, true, true);
    o.hauptzeichnung = std::make_unique<tzeichnungsblatt>(std::move(haupt));
    o.schnittzeichnung = std::make_unique<tzeichnungsblatt>(std::make_unique<tdrwlet>("Kruvschn", ansicht, 3));
    auto zeit = std::make_unique<tdrwlet>("Kruvzeit", ansicht, 3);
    zeit->settkoordtextx("[T]");
    o.zeitzeichnung = std::make_unique<tzeichnungsblatt>(std::move(zeit));
    // The title block's objects stand at the sheet width of the start.
    auto kopf = std::make_unique<tkopcad>(programminfo.programmname, ansicht, 3);
    kopf->kopfbreiteinmm = plan.blattbreite;
    o.kopfzeichnung = std::make_unique<tzeichnungsblatt>(std::move(kopf));
    // The evaluation and companion files keep the drawings' own blocks.
    auto& b = bloecke();
    // Numbers 0 to 2 follow the order of zeichnungen() and 3 is the title block. Swapping two
    // would tie a drawing to the blocks of another one.
    b.zeichnungen[0].anschliessen(o.hauptzeichnung->drwlet());
    b.zeichnungen[1].anschliessen(o.schnittzeichnung->drwlet());
    b.zeichnungen[2].anschliessen(o.zeitzeichnung->drwlet());
    // The title block, attached below, does not get this call.
    for (auto* z : {o.hauptzeichnung->drwlet(), o.schnittzeichnung->drwlet(), o.zeitzeichnung->drwlet()}) {
        z->inhostdateihalten();
    }
    b.zeichnungen[3].anschliessen(o.kopfzeichnung->drwlet());
}

namespace {

// A drawing that does not exist gives nullptr in its place instead of being left out, so the index
// keeps its meaning; callers have to test each entry.
std::array<tdrwlet*, 3> zeichnungen() {
    const auto& o = blattobjekte;
    auto z = [](const std::unique_ptr<tblattobjekt>& b) { return b ? b->drwlet() : nullptr; };
    return {z(o.hauptzeichnung), z(o.schnittzeichnung), z(o.zeitzeichnung)};
}

// The world of each drawing as x1, y1, x2, y2: the plan's window for the
// plan's drawing, the diagram's window for the section's and the
// hydrographs' drawings.
std::array<double, 4> zeichnungswelt(std::size_t i) {
    // For the hydrographs x is time and y is the value. Any index other than 1 and 2 gets the
    // plan's window.
    if (i == 1) {
        const auto& s = schnittobjekt;
        return {s.xm1schn, s.ym1schn, s.xm2schn, s.ym2schn};
    }
    if (i == 2) {
        const auto& g = ganglinienobjekt;
        return {g.minzeit, g.minwert, g.maxzeit, g.maxwert};
    }
    return {plan.xm1, plan.ym1, plan.xm2, plan.ym2};
}

}  // namespace

void zeichnungenverbergen(bool dreid, const std::array<bool, 3>& aktiv) {
    const auto z = zeichnungen();
    for (std::size_t i = 0; i < z.size(); ++i) {
        // With dreid false and aktiv {true, false, false}, the second and third drawings are
        // hidden; with dreid true the flags no longer matter.
        if (z[i] != nullptr && (dreid || !aktiv[i])) {
            z[i]->hide();
        }
    }
}

// An empty drawing paints nothing and leaves the plotting layer alone; the
// picture's spaces are put back after the layers behind it.
void zeichnungsschicht(const std::string& plotname, bool zuerst, const std::array<bool, 3>& aktiv) {
    const auto z = zeichnungen();
    // The tool window's greyed and pressed buttons follow what the view shows.
    if (!zuerst && aktuellezeichnung != nullptr) {
        aktuellezeichnung->knoepfeauffrischen();
    }
    // The plan's drawing decides for all three: when it does not exist or does not split its
    // layers, the section's and the hydrographs' drawings have no back pass either.
    if (zuerst && !(z[0] != nullptr && z[0]->getmitdrwletzuerstzuletzt())) {
        return;
    }
    const auto& p = plan;
    // Copies, taken before the loop, because the calls in it may change the plot state.
    const rspacewerte bild = plotzustand.gespeichertpspace, welt = plotzustand.gespeichertmap,
                      zeichen = plotzustand.gespeichertcspace;
    bool gemalt = false;
    for (std::size_t i = 0; i < z.size(); ++i) {
        if (z[i] == nullptr) {
            continue;
        }
        const auto w = zeichnungswelt(i);
        // Done for hidden and empty drawings too, so they also know the current sheet; just the
        // painting below depends on aktiv.
        z[i]->initgrundwerte(plotname, geraetezustand.ausgabegeraet, w[0], w[1], w[2], w[3], p.xp1, p.yp1, p.xp2,
                             p.yp2, p.blattfaktor, p.bezugshoehe, p.blattbreite, p.blatthoehe, p.windowsschrift,
                             false);
        if (aktiv[i] && !z[i]->keineobjekte()) {
            if (zuerst) {
                z[i]->paint_zuerst();
            } else {
                z[i]->paint_zuletzt();
            }
            gemalt = true;
        }
    }
    if (gemalt && zuerst) {
        (void)pspace(bild.a, bild.b, bild.c, bild.d);
        map(welt.a, welt.b, welt.c, welt.d);
        (void)cspace(zeichen.a, zeichen.b, zeichen.c, zeichen.d);
    }
}

// Even an empty title block paints: its passes keep the objects' width
// with the sheet's.
void kopfschicht(const std::string& plotname, bool zuerst) {
    // The switch for split layers is read from the plan's drawing, not from the title block. The
    // front pass does not need the plan's drawing at all.
    const auto& o = blattobjekte;
    tdrwlet* k = o.kopfzeichnung ? o.kopfzeichnung->drwlet() : nullptr;
    tdrwlet* haupt = o.hauptzeichnung ? o.hauptzeichnung->drwlet() : nullptr;
    if (k == nullptr || (zuerst && !(haupt != nullptr && haupt->getmitdrwletzuerstzuletzt()))) {
        return;
    }
    const auto& p = plan;
    const rspacewerte bild = plotzustand.gespeichertpspace, welt = plotzustand.gespeichertmap,
                      zeichen = plotzustand.gespeichertcspace;
    // The sheet spans 0 to breit across and 0 to 1 upwards: 420 by 297 mm gives 1.41. A height of
    // 0 gives 1.0 instead of a division by zero.
    const double breit = p.blatthoehe != 0 ? p.blattbreite / p.blatthoehe : 1.0;
    k->initgrundwerte(plotname, geraetezustand.ausgabegeraet, 0, 0, p.blattbreite, p.blatthoehe, 0, 0, breit, 1.0,
                      p.blattfaktor, p.bezugshoehe, p.blattbreite, p.blatthoehe, p.windowsschrift, false);
    if (zuerst) {
        // Unlike in zeichnungsschicht, the spaces are put back without a test, because the title
        // block paints even when it has no objects.
        k->paint_zuerst();
        (void)pspace(bild.a, bild.b, bild.c, bild.d);
        map(welt.a, welt.b, welt.c, welt.d);
        (void)cspace(zeichen.a, zeichen.b, zeichen.c, zeichen.d);
    } else {
        k->paint_zuletzt();
    }
}

// The title block is not among the three drawings and keeps its objects.
void zeichnungenleeren() {
    const auto z = zeichnungen();
    if (z[0] != nullptr) {
        z[0]->setmitdrwletzuerstzuletzt(false);
    }
    for (auto* d : z) {
        if (d != nullptr) {
            d->nullsetzen();
        }
    }
}
