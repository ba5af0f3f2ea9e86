/*
 * Turns a menu command number into an action and carries it out. befehlausfuehren picks the data
 * state, none, flow or heat and transport; the command table for that state maps the number to a
 * taktion, and ausfuehren calls the matching function. Display commands usually run a dialog or a
 * set-up first, then put the new picture in ergebnisdaten.darstellungsmodus and repaint, so a
 * cancelled dialog mostly leaves the old picture. Pending drawing actions are reset before the
 * table is searched. With data loaded, numbers above 200 also require that the result file has not
 * changed on disk.
 */
#include "shell/befehle.h"

#include <algorithm>

#include "base/dateien.h"
#include "base/dialogs/blattdialoge.h"
#include "base/dialogs/menue.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/programm.h"
#include "base/schalter.h"
#include "base/schrift.h"
#include "base/zahltext.h"
#include "base/zuletzt.h"
#include "drawing/editor/zeichnung.h"
#include "evaluation/exporte.h"
#include "evaluation/ganglinien.h"
#include "evaluation/gespannt.h"
#include "evaluation/knotenausgabe.h"
#include "evaluation/pfeile.h"
#include "evaluation/schnitt.h"
#include "evaluation/sickerlinien.h"
#include "evaluation/stromliniendialog.h"
#include "evaluation/stromlinienpunkte.h"
#include "evaluation/volumen.h"
#include "evaluation/wassermengen.h"
#include "graphics/output/allesdrucken.h"
#include "graphics/output/ausgabedialog.h"
#include "graphics/output/drucken.h"
#include "platform/plattform.h"
#include "platform/system.h"
#include "results/ansichtdialoge.h"
#include "results/differenz.h"
#include "results/einheitentexte.h"
#include "results/einzelwerte.h"
#include "results/ergebnisdatei.h"
#include "results/ergebnisdaten.h"
#include "results/plan.h"
#include "results/zeitschritte.h"
#include "shell/auswertung.h"
#include "shell/blattobjekte.h"
#include "shell/daumenkino.h"
#include "shell/dreidbefehle.h"
#include "shell/einstellungsdatei.h"
#include "shell/fensterteile.h"
#include "shell/ikonen.h"
#include "shell/info.h"
#include "shell/laden.h"
#include "shell/lupenobjekte.h"
#include "shell/maler.h"
#include "shell/menues.h"
#include "shell/projektbloecke.h"
#include "shell/wasistneu.h"
#include "shell/zustand.h"

namespace {

using enum taktion;

void piepen() {
    plattform.system->piepen();
}

// Returns a reference, so an assignment to modus() changes the display mode that the painting
// reads. The mode has to be set before ansichtneuzeichnen() is called.
tdarstellung& modus() { return ergebnisdaten.darstellungsmodus; }

}  // namespace

// Compares the file's present age on disk with the one remembered in projekt.ladedateialter. On a
// difference it stops the slide show, tells the user to load again and returns false; it does not
// reload anything itself, so the caller has to drop its command.
bool dateiunveraendert() {
    if (dateialter(projekt.ergebnisdateiname) == projekt.ladedateialter) {
        return true;
    }
    programmzustand.daumenkinolaeuft = false;
    programmmeldunguebersetzt("Fehler",
                              "Datei " + alsname(projekt.ergebnisdateiname) + "|wurde zwischenzeitlich geändert !|" +
                                  "Datei muß neu geladen werden !|",
                              "OK      |", 1);
    return false;
}

namespace {

// The loader has put the name on the recent-file list and built the menu.
void nachladen(bool ausstart) {
    // ausstart is true only on the way through befehl_ohnedaten, that is, when the file was loaded
    // from the state without data. A load on top of loaded data leaves the icon bar as it is here.
    if (ausstart && fensterteile.ikonenleiste) {
        fensterteile.ikonenleiste->createikons(12, 0);
    }
    ansichtneuzeichnen();
}

void ladenbefehl(bool ausstart) {
    if (dateieinlesen(projektaendern(), {.mitdialog = true})) {
        nachladen(ausstart);
    }
}

// k counts from 1 while the list counts from 0: k = 1 reads eintraege[0]. A number outside 1 to
// laenge, or an empty entry, ends the command without a message.
void zuletztbefehl(int k, bool ausstart) {
    if (k < 1 || k > dateiliste.laenge || dateiliste.eintraege[static_cast<std::size_t>(k - 1)].empty()) {
        return;
    }
    // A copy, not a reference: the loader enters names in this same list, which could move or
    // overwrite the entry while the load is still using it.
    const std::string name = dateiliste.eintraege[static_cast<std::size_t>(k - 1)];
    if (benanntedateieinlesen(projektaendern(), name, false)) {
        // The mask takes the name only after a successful load, so a failed one keeps the previous
        // mask.
        programmzustand.ergebnisdateimaske = name;
        nachladen(ausstart);
    }
}

void speichernbefehl(bool als) {
    // A false result leaves the recent-file list and the menu untouched. After a save the list
    // comes first, because the menu is rebuilt from the state it leaves.
    if (!auswertungspeichern(projektaendern(), als)) {
        return;
    }
    dateilisteeintragen(projekt.ergebnisdateiname);
    menueerneuern();
    if (als) {
        ansichtneuzeichnen();                  // the caption follows with the paint
    }
}

// With Shift: the display settings of an evaluation file; else the info box.
void systeminfobefehl() {
    if (!shiftgedrueckt()) {
        ::systeminfo();
        return;
    }
    // Only the display settings are read, so the icon bar is not rebuilt as it is after a load
    // through nachladen; a repaint is enough.
    if (dateieinlesen(projektaendern(), {.mitdialog = true, .nureinstellungen = true})) {
        ansichtneuzeichnen();
    }
}

void isolinienbefehl() {
    auto& d = ergebnisdaten;
    // The question about the kind of isolines comes only with flow data; declining it leaves mode
    // and picture alone. With heat or transport data the short circuit skips the dialog
    // altogether.
    if (d.stroemungsdaten && !isolinienartdialog()) {
        return;
    }
    if (isolinienaufsetzen(true)) {
        modus() = tdarstellung::isolinien;
    } else {
        // A failed set-up falls back to the mesh instead of keeping a mode whose isolines do not
        // exist. The repaint below runs in both cases.
        modus() = tdarstellung::netz;
    }
    ansichtneuzeichnen();
}

// Arrows alone, or over the isolines; with the arrow
// dialog cancelled the isolines stay chosen but the view waits.
void pfeilebefehl() {
    if (pfeildialog(true, true)) {
        modus() = tdarstellung::pfeile;
        ansichtneuzeichnen();
    }
}

void isolinienpfeilebefehl() {
    auto& d = ergebnisdaten;
    if (d.stroemungsdaten && !isolinienartdialog()) {
        return;
    }
    if (!isolinienaufsetzen(true)) {
        modus() = tdarstellung::netz;          // no isolines to lay the arrows over
        ansichtneuzeichnen();
        return;
    }
    // The mode is stored before the arrow dialog opens, so a cancel there still leaves isolines as
    // the mode for the next repaint.
    modus() = tdarstellung::isolinien;
    if (pfeildialog(true, false)) {
        modus() = tdarstellung::isolinienpfeile;
        ansichtneuzeichnen();
    }
}

// The pie charts and the follow-up the dialog chose: along a node
// polyline (wassermengenlinie when it starts) or inside a quadrilateral
// (wassermengen).
void wassermengenbefehl(bool zwischenzeiten) {
    // The check for intermediate times runs only for the command that asks for them. When it
    // returns false the picture is still repainted, since the data in memory may have been
    // exchanged meanwhile.
    if (zwischenzeiten && !wassermengenzwischenzeiten()) {
        ansichtneuzeichnen();                  // the initial state is in memory again
        return;
    }
    if (!wassermengendialog()) {
        return;
    }
    auto& b = blattobjekte;
    // Kind 5 is the node polyline. Its mode is set only when info() returns true; otherwise the
    // former mode stays and is painted again.
    if (auswertungseinstellungen.wassermengenart == 5) {
        if (b.wassermengenschnitt && b.wassermengenschnitt->info()) {
            modus() = tdarstellung::wassermengenlinie;
        }
    } else {
        if (b.wassermengenviereck) {
            (void)b.wassermengenviereck->info();
        }
        // For the other kinds the result of info() is discarded and the mode changes even when
        // there is no quadrilateral object.
        modus() = tdarstellung::wassermengen;
    }
    ansichtneuzeichnen();
}

void farbebefehl() {
    auto& d = ergebnisdaten;
    if (d.stroemungsdaten && !isolinienartdialog()) {
        return;
    }
    // The set-up runs inside the condition, before the mode is written: success gives the colour
    // fill, failure the mesh.
    modus() = farbeaufsetzen(true) ? tdarstellung::farbe : tdarstellung::netz;
    ansichtneuzeichnen();
}

// The sheet format; on OK the page window anew and the zoom reset as by Esc.
void blattformatbefehl() {
    auto& p = plan;
    // The dialog works on copies of the margins in the order left, right, top, bottom. They go
    // back into plan by the same indices 0 to 3 after OK, so both lists must keep this order; a
    // cancel drops the copies.
    rraender blatt{p.randlinks, p.randrechts, p.randoben, p.randunten};
    rraender plot{p.plotrandlinks, p.plotrandrechts, p.plotrandoben, p.plotrandunten};
    bool geaendert = false;
    if (!blattformatdialog(p.blatthoehe, p.blattbreite, blatt, plot, p.blattfaktor, geaendert, p.bezugshoehe)) {
        return;
    }
    p.randlinks = blatt[0], p.randrechts = blatt[1], p.randoben = blatt[2], p.randunten = blatt[3];
    p.plotrandlinks = plot[0], p.plotrandrechts = plot[1], p.plotrandoben = plot[2], p.plotrandunten = plot[3];
    // The sheet window is computed from the new format first, and the world window after it. With
    // flow data neither function in the following condition runs; without it,
    // weltfensterberechnen() is needed only when the 3D view has not handled its own coordinates.
    blattfensterberechnen();
    if (!ergebnisdaten.stroemungsdaten && !dreidbildkoordinaten()) {
        weltfensterberechnen();
    }
    // Without a loaded file there is no view to reset, so the format is merely stored.
    if (!projekt.keinedaten) {
        escapeansicht();
    }
}

// Negative concentrations at nodes set to 0 when the user agrees.
void negativekonzentrationenbefehl() {
    auto& d = ergebnisdaten;
    // Node values start at index 1 and element 0 is left out. With kkn = 3 the range covers
    // indices 1, 2 and 3, so potential must hold at least kkn + 1 elements.
    const auto anfang = d.potential.begin() + 1, ende = d.potential.begin() + d.kkn + 1;
    const auto anzahl = static_cast<std::int32_t>(std::count_if(anfang, ende, [](double w) { return w < 0; }));
    if (anzahl == 0) {
        programmmeldunguebersetzt("Info", "An keinem Knoten negative Konzentrationen vorhanden !|", "OK      |", 1);
        return;
    }
    const std::string n = ganzzahltext(anzahl, 1);
    // The buttons are numbered from 1, so the answer 2 is "nein" and returns before any value is
    // changed.
    if (programmmeldunguebersetzt("Bestätigen", "Negative Konzentrationen an " + n + " Knoten auf \"0\" setzen ?|",
                                  "ja      |nein    |", 1) == 2) {
        return;
    }
    // Uses the same test as the count above, so exactly the nodes named in the question are
    // changed. This touches the values in memory; nothing is written to the result file here.
    std::replace_if(anfang, ende, [](double w) { return w < 0; }, 0.0);
    // "An " is too short for a part: the pieces are translated here, once.
    const std::string gesetzt = uebersetzedialog(" Knoten negative Konzentrationen auf \"0\" gesetzt !|");
    programmmeldung(uebersetzedialog("Info"), uebersetzedialog("An ") + n + gesetzt, uebersetzedialog("OK      |"), 1);
    modus() = tdarstellung::netz;
    ansichtneuzeichnen();
}

// Layer boundary or thickness: colour fill, isolines, or (boundary) the 3D view.
void schichtbefehl(bool grenze) {
    // The flag decides which dialog is asked, boundary or thickness, and a refusal ends the
    // command before any flag or mode changes.
    if (!(grenze ? schichtgrenzenisolinien() : schichtdickeisolinie())) {
        return;
    }
    if (hauptplot) {
        hauptplot->setzeflagsbrfalse();
    }
    // The 3D choice is tested first and outranks the colour setting, but only for the boundary.
    // With grenze true and schicht3d 5 the 3D view comes even if schichtfarbig is on; with grenze
    // false the same 5 is ignored and the colour setting decides.
    if (grenze && ansicht.schicht3d == 5) {
        modus() = schichtdreidaufsetzen() ? tdarstellung::schichtgrenze3d : tdarstellung::netz;
    } else if (ansicht.schichtfarbig == schalterja) {
        // The set-up is called once, in the first condition, and a failure gives the mesh. Only
        // after success does grenze choose between the boundary and the thickness mode.
        modus() = !schichtfarbeaufsetzen() ? tdarstellung::netz
                  : grenze                 ? tdarstellung::schichtgrenzefarbe
                                           : tdarstellung::schichtdickefarbe;
    } else {
        modus() = !schichtisolinienaufsetzen() ? tdarstellung::netz
                  : grenze                     ? tdarstellung::schichtgrenzeisolinien
                                               : tdarstellung::schichtdickeisolinien;
    }
    ansichtneuzeichnen();
}

// The picture's window by hand: the 3D view's, or the plan's; the diagrams
// have their own dialogs, which come with them.
void handkoordinatenbefehl() {
    // The checks run from the special pictures to the plan and the first that applies ends the
    // command. The plan's window is therefore edited only when neither a 3D view, a section nor a
    // hydrograph has claimed it.
    if (dreidkoordinatenhand()) {
        return;                                // the 3D view's own picture coordinates
    }
    if (schnittdiagrammgezeigt() || modus() == tdarstellung::schnittallezeiten) {
        // The sheet window is recomputed only after a true result, and before the repaint that
        // uses it.
        if (schnittobjekt.change_xy_schn()) {
            blattfensterberechnen();
            ansichtneuzeichnen();
        }
        return;
    }
    if (modus() == tdarstellung::ganglinien) {
        if (ganglinienobjekt.change_xy_zeit()) {
            blattfensterberechnen();
            ansichtneuzeichnen();
        }
        return;
    }
    const auto m = modus();
    // A 3D mode that gets this far was not taken by dreidkoordinatenhand(). It gets a beep instead
    // of the plan's dialog, as does a window that has no coordinate dialog.
    if (m == tdarstellung::dreieck3d || m == tdarstellung::raster3d || !fensterteile.bildkoordinaten) {
        piepen();
        return;
    }
    auto& p = plan;
    (void)fensterteile.bildkoordinaten->edit(p.xm1, p.ym1, p.xm2, p.ym2, p.xp1, p.yp1, p.xp2, p.yp2, p.blatthoehe,
                                             nullptr, 0, false, "m");
    // The dialog's result is discarded, so the window is computed and painted again whatever the
    // user chose.
    blattfensterberechnen();
    ansichtneuzeichnen();
}

// The output chooser; the remembered output starts beside the loaded file.
void ausgabebefehl() {
    auto& z = programmzustand;
    // Filled only while empty: a path kept from an earlier output is not replaced when another
    // result file is loaded.
    if (z.ausgabepfad.empty()) {
        z.ausgabepfad = projekt.ergebnisdateiname;
    }
    ausgabedialog(bildzeichnen, plan.planausgabegeraet, z.ausgabepfad, dateinameohneordner(projekt.ergebnisdateiname),
                  z.cadausgabename, rblattgroesse{plan.blattbreite, plan.blatthoehe});
}

// On a built trace file the seepage lines; on Abbruch the mesh. A run that found no
// stored steps or too few sampled times has said so and keeps the display.
void sickerlinienbefehl() {
    if (sickerliniendialog(true)) {
        modus() = tdarstellung::sickerlinienbild;
    } else if (!sickerlinien.zuwenigzeiten && projekt.zeitliste.GetCount() > 0) {
        modus() = tdarstellung::netz;
    }
    // Reached from every branch, so the picture is repainted even when the mode was left as it
    // was.
    ansichtneuzeichnen();
}

// Thickness or depth to water: isolines or colour fill; a cancelled set-up
// shows the mesh.
void maechtigkeitflurabstandbefehl(bool dicke) {
    const int art = isolinienartfragen(dicke ? "GW-Mächtigkeit" : "GW-Flurabstand");
    // 1 stands for isolines and 2 for colour fill; any other answer leaves the display unchanged.
    // With dicke true and answer 2, a successful set-up ends in maechtigkeitfarbe, with dicke
    // false in flurabstandfarbe.
    if (art != 1 && art != 2) {
        return;
    }
    const bool farbig = art == 2;
    if (!maechtigkeitflurabstandaufsetzen(dicke, farbig, true)) {
        modus() = tdarstellung::netz;
    } else if (dicke) {
        modus() = farbig ? tdarstellung::maechtigkeitfarbe : tdarstellung::maechtigkeitisolinien;
    } else {
        modus() = farbig ? tdarstellung::flurabstandfarbe : tdarstellung::flurabstandisolinien;
    }
    ansichtneuzeichnen();
}

// The drawing of the current picture shown or hidden; none in the
// pictures without one (the 3D views): the item greyed and a beep.
void zeichnungumschaltenbefehl() {
    auto& o = blattobjekte;
    // At most one drawing is picked, tested in the order main, section, time. The pointer is null
    // when no drawing belongs to the picture or its object was never created, and z then stays
    // null too.
    tblattobjekt* b = hauptzeichnungaktiv()    ? o.hauptzeichnung.get()
                      : schnittzeichnungaktiv() ? o.schnittzeichnung.get()
                      : zeitzeichnungaktiv()    ? o.zeitzeichnung.get()
                                                : nullptr;
    tdrwlet* z = b != nullptr ? b->drwlet() : nullptr;
    if (modus() == tdarstellung::dreieck3d || modus() == tdarstellung::raster3d || z == nullptr) {
        // The menu item is greyed only in the two 3D modes. A missing drawing in another picture
        // just beeps and leaves the item usable.
        if (modus() == tdarstellung::dreieck3d || modus() == tdarstellung::raster3d) {
            befehlaktivieren(zeichnungumschalten, false);
        }
        piepen();
        return;
    }
    if (z->aktiv()) {
        z->hide();
    } else {
        z->show(0);
    }
    menuefuermalen();
}

// The title block on or off; with flow results the picture's drawings go
// when it comes.
void kopfumschaltenbefehl() {
    auto& o = blattobjekte;
    // A missing object and an object without a drwlet both end as null, so one test below covers
    // them.
    tdrwlet* k = o.kopfzeichnung ? o.kopfzeichnung->drwlet() : nullptr;
    if (k == nullptr) {
        piepen();
        return;
    }
    if (k->aktiv()) {
        k->hide();
    } else {
        // Works in one direction only: hiding the title block later does not bring these drawings
        // back. Each pointer may be null and is tested before use.
        if (ergebnisdaten.stroemungsdaten) {
            for (auto* b : {o.hauptzeichnung.get(), o.schnittzeichnung.get(), o.zeitzeichnung.get()}) {
                if (tdrwlet* z = b != nullptr ? b->drwlet() : nullptr) {
                    z->hide();
                }
            }
        }
        k->show(0);
    }
    menuefuermalen();
}

// Callers write the dialog or set-up as the argument, so it has finished before this body starts,
// and its result alone decides about the repaint.
void neuzeichnenwenn(bool geaendert) {
    if (geaendert) {
        ansichtneuzeichnen();
    }
}

// Any set-up written into the argument runs before the mode changes, as in wassergehaltbefehl,
// where a failed one passes in the mesh.
void bildzeigen(tdarstellung m) {
    modus() = m;
    ansichtneuzeichnen();
}

void zeichnungsinfobefehl() {
    if (auto* z = blattobjekte.hauptzeichnung ? blattobjekte.hauptzeichnung->drwlet() : nullptr) {
        z->getdrwletzusertinfo();
    }
}

void hilfebefehl() { hilfeoeffnen(geraetezustand.ansichtfenster, programminfo.programmname, "", true, hilfeinhalt); }

void netzbefehl() {
    if (netzeinstellungendialog()) {
        bildzeigen(tdarstellung::netz);
    }
}

// The picture's window anew: the 3D view's, a diagram's or the plan's.
void koordinatenneubefehl() {
    // The 3D view answers first; true means it has set its own window, and the plan and the
    // diagrams must then be left alone.
    if (dreidbildkoordinaten()) {
        ansichtneuzeichnen();
        return;
    }
    if (schnittdiagrammgezeigt() || modus() == tdarstellung::schnittallezeiten) {
        schnittobjekt.bild_ko_schn();
    } else if (modus() == tdarstellung::ganglinien) {
        ganglinienobjekt.bild_ko_knot();
    } else {
        weltfensterberechnen();
    }
    ansichtneuzeichnen();
}

void schriftartbefehl() {
    if (schriftdialog(geraetezustand.ansichtfenster, 0)) {
        // Choosing a font also switches the Windows font on; without this the choice would be
        // stored while the plan's setting stayed as before.
        plan.windowsschrift = schalterja;
        ansichtneuzeichnen();
    }
}

void symbolleistebefehl() {
    if (fensterteile.ikonenleiste) {
        fensterteile.ikonenleiste->setikonleiste();
    }
}

void sprachebefehl() {
    // The order of the tests matters: the translator must exist before its tables are looked at,
    // and its dialog opens only if at least one table was read.
    if (!uebersetzer || uebersetzer->gelesenetabellen.empty() || !uebersetzer->edit(geraetezustand.ansichtfenster)) {
        return;
    }
    // Tooltips and menu hold finished texts, so a new language reaches them only when they are set
    // again; the repaint does the same for the view. The 3D bar may not exist.
    if (fensterteile.ikonenleiste3d) {
        fensterteile.ikonenleiste3d->dochangealltooltips();
    }
    menueerneuern();
    ansichtneuzeichnen();
}

// The null test comes first in the short circuit, so hauptplot is dereferenced only when it
// exists.
void differenzbefehl() { neuzeichnenwenn(hauptplot && differenzisolinien(*hauptplot)); }

void differenzdatensatzbefehl() {
    // The object lives for this one call and its result is discarded; unlike differenzbefehl this
    // one requests no repaint here.
    tdifferenz diff;
    (void)diff.bildediff();
}

// Both steps must succeed in this order; if the explanation is declined, the mode for single
// values is not started.
void einzelwertebefehl() { neuzeichnenwenn(einzelwerteerklaeren() && einzelwertemodus(programmzustand.einzelwerte)); }

void wasistneubefehl() {
    if (wasistneu) {
        wasistneu->whatsnew(true);
    }
}

void wassergehaltbefehl(bool farbig) {
    bildzeigen(!wassergehaltaufsetzen(farbig) ? tdarstellung::netz
               : farbig                       ? tdarstellung::wassergehaltfarbe
                                              : tdarstellung::wassergehaltisolinien);
}

// The two flags tell the three point commands apart: neither set for start points, kreis for start
// points on a circle, ende for end points. The fixed false separates them from
// einzelwerteflowbefehl, which passes true.
void punktebefehl(bool kreis, bool ende) {
    neuzeichnenwenn(punktefestlegen(programmzustand.punktmodus, false, kreis, ende));
}

void stromlinienbefehl(bool zeit) {
    if (stromliniendialog(true, zeit)) {
        bildzeigen(zeit ? tdarstellung::stromlinienzeit : tdarstellung::stromlinienstrecke);
    }
}

void mehrfachdruckenbefehl() {
    if (blattobjekte.mehrfachdrucker) {
        (void)blattobjekte.mehrfachdrucker->editmulti(
            bildzeichnen, plan.planausgabegeraet, programminfo.programmname + "MULTIPRINT", projekt.ergebnisdateiname);
    }
}

void direktdruckenbefehl() {
    drucken(bildzeichnen, plan.planausgabegeraet, programmzustand.cadausgabename,
            rblattgroesse{plan.blattbreite, plan.blatthoehe}, dateinameohneordner(projekt.ergebnisdateiname), true);
}

void schnittladenbefehl() {
    if (schnittobjekt.load()) {
        bildzeigen(tdarstellung::schnittfuehrung);
    }
}

void gangliniendarstellenbefehl() {
    if (ganglinienobjekt.werteauswaehlen(true)) {
        bildzeigen(tdarstellung::ganglinien);
    }
}

// Heat and transport files refuse it without points; flow files do not ask.
bool ganglinienpunktegesetzt() {
    // Guards both the picture of the points and their saving. With flow data the function returns
    // true even for zero points, so those callers must cope with an empty set.
    if (!ergebnisdaten.stroemungsdaten && ganglinienobjekt.anzahlknoten < 1) {
        programmmeldunguebersetzt("Fehler", "Keine Ganglinienpunkte definiert !|", "OK      |", 1);
        return false;
    }
    return true;
}

void ganglinienlagebefehl() {
    if (ganglinienpunktegesetzt()) {
        bildzeigen(tdarstellung::ganglinienlage);
    }
}

void knotenspeichernbefehl() {
    if (ganglinienpunktegesetzt()) {
        (void)ganglinienobjekt.save();
    }
}

void knotenladenbefehl() {
    if (ganglinienobjekt.load()) {
        bildzeigen(tdarstellung::ganglinienlage);
    }
}

void lupebefehl() {
    // dynamic_cast gives null for an empty pointer as well as for another object type, so the
    // command simply does nothing in both cases.
    if (auto* l = dynamic_cast<tlupenobjekt*>(blattobjekte.lupe.get())) {
        l->lupe.info(true, programmzustand.mausradmodus);
    }
}

void ausschnittbefehl() {
    if (auto* obj = dynamic_cast<tausschnittobjekt*>(blattobjekte.ausschnitt.get())) {
        // The wheel mode goes in as a local copy, so info cannot change the program's value
        // through this argument; lupebefehl passes the program's own variable.
        std::int32_t rad = programmzustand.mausradmodus;
        obj->ausschnitt.info(false, rad);
    }
}

void einzelwerteflowbefehl() {
    neuzeichnenwenn(einzelwerteerklaeren() && punktefestlegen(programmzustand.punktmodus, true, false, false));
}

void masseinhaltbefehl() {
    if (ergebnisdaten.waermedaten == schalterja) {
        waermeinhaltberechnen();
    } else {
        schadstoffmasseberechnen();
    }
}

void gespanntbefehl() {
    if (gespanntebereichedialog()) {
        bildzeigen(tdarstellung::gespannt);
    }
}

// Instationary horizontal flow offers the velocity file.
void exportierenbefehl() {
    // systemart counts only together with flow data. Flow with systemart 4 goes to exportwaerme(),
    // while heat or transport data with any systemart goes to exportstroemung().
    if (ergebnisdaten.stroemungsdaten && (ergebnisdaten.systemart == 4 || ergebnisdaten.systemart == 5)) {
        exportwaerme();
    } else {
        exportstroemung(true);
    }
}

void objekteverschiebenbefehl() {
    if (blattobjekte.verschieber) {
        blattobjekte.verschieber->infomitdialog();
    }
}

// n and zuletztbasis matter only for the recent files and ausstart only for loading. The switch
// has no default, so a compiler can warn about an action without a case. Cases that call a
// function without neuzeichnenwenn or bildzeigen leave any repaint to that function.
void ausfuehren(taktion a, int n, int zuletztbasis, bool ausstart) {
    switch (a) {
    case keine: return;
    case laden: ladenbefehl(ausstart); return;
    case zuletzt: zuletztbefehl(n - zuletztbasis, ausstart); return;
    case zeichnungsinfo: zeichnungsinfobefehl(); return;
    case zeichnungumschalten: zeichnungumschaltenbefehl(); return;
    case kopfumschalten: kopfumschaltenbefehl(); return;
    // The leading :: is needed: using enum taktion brings an enumerator with the same name into
    // this scope, so the bare name would not reach the function. The same holds for systeminfo and
    // einstellungenspeichern.
    case beenden: ::beenden(); return;
    case speichern: speichernbefehl(false); return;
    case speichernunter: speichernbefehl(true); return;
    case systeminfo: systeminfobefehl(); return;
    case hilfe: hilfebefehl(); return;
    case support: supportportaloeffnen(); return;
    case homepage: homepageoeffnen(); return;
    case netz: netzbefehl(); return;
    case umriss: bildzeigen(tdarstellung::umriss); return;
    case isolinien: isolinienbefehl(); return;
    case farbe: farbebefehl(); return;
    case pfeile: pfeilebefehl(); return;
    case wassermengen: wassermengenbefehl(false); return;
    case wassermengenzeiten: wassermengenbefehl(true); return;
    case isolinienpfeile: isolinienpfeilebefehl(); return;
    case aktualisieren: neuzeichnenwenn(zoomdialog()); return;
    case koordinatenneu: koordinatenneubefehl(); return;
    case dreieck3d: dreidbefehl(false); return;
    case raster3d: dreidbefehl(true); return;
    case naechsterschritt: naechsterzeitschritt(); return;
    case vorherigerschritt: vorherigerzeitschritt(); return;
    case bestimmterschritt: zeitschritteinlesen(true, true); return;
    case maximalwerte: maximalwerteallerzeiten(true, false); return;
    case zeitformat: neuzeichnenwenn(zeitformatdialog()); return;
    case monatsformat: neuzeichnenwenn(monatsformatdialog()); return;
    case schriftgroessen: neuzeichnenwenn(schriftgroessendialog()); return;
    case potentialbezeichnung: neuzeichnenwenn(potentialbezeichnungdialog()); return;
    case blattraender: neuzeichnenwenn(blattraenderdialog(plan.blattraender, plan.schneidkanten)); return;
    case blattformat: blattformatbefehl(); return;
    case schriftart: schriftartbefehl(); return;
    case symbolleiste: symbolleistebefehl(); return;
    case leiste3d: symbolleiste3d(); return;
    case daumenkinostarten: daumenkino(); return;
    case sprache: sprachebefehl(); return;
    case schichtgrenze: schichtbefehl(true); return;
    case schichtdicke: schichtbefehl(false); return;
    case differenz: differenzbefehl(); return;
    case differenzdatensatz: differenzdatensatzbefehl(); return;
    case transportinfo: transportsysteminfo(); return;
    case einzelwertebestimmen: einzelwertebefehl(); return;
    case maximalgroessen: maximalgroesseninfo(); return;
    case wasistneuzeigen: wasistneubefehl(); return;
    case einstellungenspeichern: ::einstellungenspeichern(); return;
    case einstellungenladen: neuzeichnenwenn(einstellunglesen(false)); return;
    case handkoordinaten: handkoordinatenbefehl(); return;
    case wassergehalte: wassergehaltbefehl(false); return;
    case wassergehaltefarbig: wassergehaltbefehl(true); return;
    case negativekonzentrationen: negativekonzentrationenbefehl(); return;
    case stromlinienhilfe: stromlinieninfo(); return;
    case startpunkte: punktebefehl(false, false); return;
    case kreisstartpunkte: punktebefehl(true, false); return;
    case endpunkte: punktebefehl(false, true); return;
    case punktespeichern: stromlinienpunktespeichern(programmzustand.punktmodus); return;
    case punkteladen: stromlinienpunkteladen(programmzustand.punktmodus); return;
    case stromlinienstrecke: stromlinienbefehl(false); return;
    case stromlinienzeit: stromlinienbefehl(true); return;
    case druckereinrichten: (void)druckereinstellen(); return;
    case mehrfachdrucken: mehrfachdruckenbefehl(); return;
    case direktdrucken: direktdruckenbefehl(); return;
    case schnittdefinieren: neuzeichnenwenn(schnittobjekt.fadenkreuzeinstellen()); return;
    case schnittdarstellen: neuzeichnenwenn(schnittobjekt.werteauswaehlen(true)); return;
    case schnittfuehrung: bildzeigen(tdarstellung::schnittfuehrung); return;
    case schnittspeichern: schnittobjekt.save(); return;
    case schnittladen: schnittladenbefehl(); return;
    case ganglinienpunkte: neuzeichnenwenn(ganglinienobjekt.fadenkreuzeinstellen()); return;
    case gangliniendarstellen: gangliniendarstellenbefehl(); return;
    case ganglinienlage: ganglinienlagebefehl(); return;
    case knotenspeichern: knotenspeichernbefehl(); return;
    case knotenladen: knotenladenbefehl(); return;
    case ausgabe: ausgabebefehl(); return;
    case lupe: lupebefehl(); return;
    case ausschnitt: ausschnittbefehl(); return;
    case lupegross: lupenbefehl(1); return;
    case lupeklein: lupenbefehl(-1); return;
    case bereichkopie: lupenbefehl(0); return;
    case sickerlinienaktion: sickerlinienbefehl(); return;
    case datensatzbeschreibung: neuzeichnenwenn(datensatzbeschreibungdialog()); return;
    case einzelwerteflow: einzelwerteflowbefehl(); return;
    case asciiraster: asciirasterausgabe(); return;
    case stifte: neuzeichnenwenn(stiftedialog()); return;
    case volumen: volumenberechnen(); return;
    case masseinhalt: masseinhaltbefehl(); return;
    // The legend dialogs all follow this pattern: bloecke() supplies the legend, defmitdia() edits
    // it, and a true result repaints.
    case bodenlegende: neuzeichnenwenn(bloecke().bodenlegende.defmitdia()); return;
    case gespannt: gespanntbefehl(); return;
    case maechtigkeit: maechtigkeitflurabstandbefehl(true); return;
    case flurabstand: maechtigkeitflurabstandbefehl(false); return;
    case allgemeinlegende: neuzeichnenwenn(bloecke().allgemeinlegende.defmitdia()); return;
    case schnittlegende: neuzeichnenwenn(bloecke().schnittlegende.defmitdia()); return;
    case exportieren: exportierenbefehl(); return;
    case krfulegende: neuzeichnenwenn(bloecke().krfulegende.defmitdia()); return;
    case nwfulegende: neuzeichnenwenn(bloecke().nwfulegende.defmitdia()); return;
    case duvtlegende: neuzeichnenwenn(bloecke().duvtlegende.defmitdia()); return;
    case ganglegende: neuzeichnenwenn(bloecke().ganglegende.defmitdia()); return;
    case objekteverschieben: objekteverschiebenbefehl(); return;
    case fortschrittlegende: neuzeichnenwenn(bloecke().ganglinienfortschrittlegende.defmitdia()); return;
    }
}

// The pointer refers to an element of the table passed in, so the caller has to keep that table
// alive while using it; hence the named local in both callers. An unknown number gives null, and
// of several equal numbers the first row wins.
const rbefehlszeile* zeilefinden(const std::vector<rbefehlszeile>& t, int n) {
    const auto it = std::find_if(t.begin(), t.end(), [n](const rbefehlszeile& z) { return z.nummer == n; });
    return it == t.end() ? nullptr : &*it;
}

void datenbefehl(tbefehlsstand stand, int n) {
    // Numbers up to 200 run without the check; 201 is the first that needs the unchanged file. On
    // a mismatch the function returns before the resets below, so pending drawing actions are then
    // kept.
    if (n > 200 && !dateiunveraendert()) {
        return;
    }
    // Every drawing ends its pending action: a selection or polyline left in
    // one would outlive the command (a save among them).
    const auto& b = blattobjekte;
    for (auto* o : {b.hauptzeichnung.get(), b.schnittzeichnung.get(), b.zeitzeichnung.get(), b.kopfzeichnung.get(),
                    b.verschieber.get(), b.wassermengenschnitt.get()}) {
        if (o) {
            o->reset();
        }
    }
    // The table depends on the state, the system type and whether water contents exist, so it is
    // built anew for each command. A number it does not hold does nothing, though the resets above
    // have already happened.
    const auto tabelle = befehlstabelle(stand, ergebnisdaten.systemart, mitwassergehalten());
    if (const auto* z = zeilefinden(tabelle, n)) {
        // The base is one less than the number of the first recent-file row. If that row has
        // number 30, the base is 29: n = 30 becomes entry 1 and n = 32 entry 3.
        ausfuehren(z->aktion, n, befehlsnummer(stand, zuletzt) - 1, false);
    }
}

}  // namespace

// Searches the table the other way round, from action to number. Where several rows share an
// action, as consecutive recent files can, it returns the first; 0 means that the current table
// has no such row.
int befehlsnummer(tbefehlsstand stand, taktion aktion) {
    for (const auto& z : befehlstabelle(stand, ergebnisdaten.systemart, mitwassergehalten())) {
        if (z.aktion == aktion) {
            return z.nummer;
        }
    }
    return 0;
}

// keinedaten is tested first, because the flow flag says something about the state only while a
// file is loaded.
tbefehlsstand aktuellerstand() {
    if (projekt.keinedaten) {
        return tbefehlsstand::ohnedaten;
    }
    return ergebnisdaten.stroemungsdaten ? tbefehlsstand::stroemung : tbefehlsstand::waerme;
}

// The common entry for a command number. The slide show's flag is cleared before the dispatch, not
// after it, so that a command which starts the show is not stopped again at once.
void befehlausfuehren(int n) {
    programmzustand.daumenkinolaeuft = false;
    lupenkopieende();                          // any command ends the magnifier's copy mode
    switch (aktuellerstand()) {
    case tbefehlsstand::ohnedaten: befehl_ohnedaten(n); return;
    case tbefehlsstand::stroemung: befehl_stroemung(n); return;
    case tbefehlsstand::waerme: befehl_waerme(n); return;
    }
}

// There is no loaded result file to compare, so the age check of datenbefehl does not occur here.
// The last argument true marks a load from the empty state, which lets nachladen build the icons.
void befehl_ohnedaten(int n) {
    for (auto* o : {blattobjekte.hauptzeichnung.get(), blattobjekte.schnittzeichnung.get(),
                    blattobjekte.zeitzeichnung.get(), blattobjekte.kopfzeichnung.get()}) {
        if (o) {
            o->reset();
        }
    }
    // No system type exists yet, so -1 and false stand in for the values that datenbefehl takes
    // from the loaded data.
    const auto tabelle = befehlstabelle(tbefehlsstand::ohnedaten, -1, false);
    if (const auto* z = zeilefinden(tabelle, n)) {
        ausfuehren(z->aktion, n, befehlsnummer(tbefehlsstand::ohnedaten, zuletzt) - 1, true);
    }
}

// The state is fixed by the caller while the system type comes from ergebnisdaten, so this and the
// next function must be called only when the loaded data match their state; befehlausfuehren
// ensures that.
void befehl_stroemung(int n) { datenbefehl(tbefehlsstand::stroemung, n); }
void befehl_waerme(int n) { datenbefehl(tbefehlsstand::waerme, n); }

// False means the question was not agreed to and the program goes on. True is returned after the
// window environment has been told to end; ausfuehren ignores the result, but other callers can
// use it.
bool beenden() {
    if (!beendenfragen()) {
        return false;
    }
    fensterumgebung->beenden();
    return true;
}
