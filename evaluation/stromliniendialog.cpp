/*
 * Asks for the settings of a streamline run, draws the lines from the accepted settings and shows
 * the help pages. In the dialog path the box is built from the global settings, read back into a
 * plain record and checked while it is taken over; after a refusal it is built again, until the
 * fields are accepted or the user cancels. The drawing path asks nothing and works from the global
 * settings and plan as they then stand. Both paths start in stromliniendialog and need at least
 * one start point.
 */
#include "evaluation/stromliniendialog.h"

#include <algorithm>
#include <cmath>

#include "base/dialogs/diazuvo.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/schalter.h"
#include "base/zahltext.h"
#include "evaluation/auswertungsumgebung.h"
#include "evaluation/stromlinien.h"
#include "graphics/formen.h"
#include "graphics/plot.h"
#include "graphics/text.h"
#include "results/einheitentexte.h"
#include "results/plan.h"

namespace {

auto& aw() { return auswertungseinstellungen; }

// Item numbers from one build of the dialog, with which felderlesen finds the same items again.
// anfang stays 0 when there is no start time row, so it must not be read then.
struct rdialogitems {
    int alt = 0, mit = 0, gegen = 0, anfang = 0, ende = 0, inkrement = 0, genau = 0;
    int immer = 0, abstand = 0, schrift = 0, kreuz = 0, raender = 0, ok = 0;
};

// Every field is filled from the settings as they stand, which is how a build after a refusal
// shows the corrected values.
rdialogitems dialogbauen(bool zeitschritte, bool instationaer) {
    const auto& a = aw();
    tdiazuvo& dia = hauptdialog;
    dia.init(geraetezustand.ansichtfenster,
             uebersetzedialog("Stromlinien mit ") + uebersetzedialog(zeitschritte ? "Zeitinkrement" : "Streckeninkrement"),
             1);
    rdialogitems i;
    i.alt = dia.add(8, 0, "Altes Verfahren verwenden", tdiazuvo::setze56(a.altesverfahren == schalterja), 0);
    int y = 50;
    // The rows of a group are added between umrahmungab and the addumrahmung that gets the same
    // mark; a new row of the group belongs between the two.
    const trahmenmarke richtung = dia.umrahmungab();
    i.mit = dia.add(16, y, "&in Strömungsrichtung", tdiazuvo::setze56(a.instroemungsrichtung == schalterja), 0);
    y += 26;
    i.gegen = dia.add(16, y, "&entgegengesetzt zur Strömungsrichtung",
                      tdiazuvo::setze56(a.gegenstroemungsrichtung == schalterja), 0);
    // The two boxes are linked to each other, but dialogpfad still tells all four combinations of
    // ticks apart.
    dia.verknoder(i.mit, i.gegen);
    dia.verknoder(i.gegen, i.mit);
    y += 32;
    // y moves on only when the row exists, so the rows below close up for the other kinds of
    // system.
    if (instationaer) {
        i.anfang =
            dia.feldzeile(16, 200, y, "Anfangszeit:", "    " + zeitstr(a.stromlinienanfangszeit), dialogart::zahlfeld);
        y += 26;
    }
    i.ende = dia.feldzeile(16, 200, y, "Endzeit:", "    " + zeitstr(a.stromlinienendzeit), dialogart::zahlfeld);
    y += 26;
    if (zeitschritte) {
        i.inkrement = dia.feldzeile(16, 200, y, uebersetzedialog("Zeitinkrement") + ":",
                                    "    " + zeitstr(a.zeitinkrement), dialogart::zahlfeld, 1);
    } else {
        i.inkrement = dia.feldzeile(16, 200, y, uebersetzedialog("Streckeninkrement") + ":",
                                    zahltext(a.streckeninkrement, 14, 4), dialogart::zahlfeld, 1);
    }
    y += 26;
    dia.add(16, y, "Genauigkeit:", dialogart::text, 0);
    // The list has six entries counted from 1, hence the clamp before the stored class is used as
    // the selection.
    i.genau = dia.addcombo(200, y, "gering|mittel|hoch|sehr hoch|extrem hoch|turbo hoch|", 150, 200,
                           std::clamp(a.genauigkeitsklasse, 1, 6), 0);
    // The minus sign turns the dependence round: the list is active while the box of the old
    // method is not ticked. The last argument is the state at the start and has to agree with the
    // tick set above.
    dia.setzeswapaktiv(i.genau, -i.alt, a.altesverfahren != 5);
    y += 36;
    dia.addumrahmung(richtung, "Fortschreitungsrichtung + Zeiten", 0);
    y += 20;
    const trahmenmarke beschriftung = dia.umrahmungab();
    const bool immer = a.beschriftungimmernach == schalterja;
    i.immer = dia.add(16, y, "immer nach", tdiazuvo::setze56(immer), 0);
    i.abstand = dia.add(200, y, "    " + zeitstr(a.beschriftungszeitabstand), dialogart::zahlfeld, 1);
    y += 26;
    const int schrifttext = dia.add(16, y, "Schriftgröße [mm]:", dialogart::text, 0);
    // plan keeps the label size in tenths of a millimetre, so 15 is shown as 1.5;
    // stromlinienfelderuebernehmen multiplies by 10 on the way back.
    i.schrift = dia.add(200, y, zahltext(plan.schriftgroessestromlinien * 0.1, 5, 1), dialogart::zahlfeld, 1);
    y += 26;
    i.kreuz = dia.add(16, y, "nur Kreuz", tdiazuvo::setze56(a.nurkreuz == schalterja), 0);
    for (int n : {i.abstand, schrifttext, i.schrift, i.kreuz}) {
        dia.setzeswapaktiv(n, i.immer, immer);
    }
    y += 36;
    dia.addumrahmung(beschriftung, "Beschriftung Stromlinie", 0);
    y += 10;
    i.raender =
        dia.add(8, y, "mit System- und Bodenartränder ", tdiazuvo::setze56(a.mitsystemraendern == schalterja), 0);
    y += 40;
    dia.add(0, y, "&Abbruch  ", dialogart::abbruch, 0);
    i.ok = dia.add(150, y, "&OK       ", dialogart::ok, 0);
    return i;
}

// Only collects what the user entered and leaves the settings alone; all checks are in
// stromlinienfelderuebernehmen, which therefore works without a dialog.
rstromlinienfelder felderlesen(const rdialogitems& i, bool instationaer) {
    const tdiazuvo& dia = hauptdialog;
    const auto& a = aw();
    rstromlinienfelder f;
    if (instationaer) {
        dia.getdoub(i.anfang, f.anfangszeit);
    }
    dia.getdoub(i.ende, f.endzeit);
    dia.getdoub(i.inkrement, f.inkrement);
    f.genauigkeit = dia.getcombo(i.genau);
    if (f.genauigkeit < 1) {
        f.genauigkeit = a.genauigkeitsklasse;  // the list is off with the old method
    }
    f.altesverfahren = dia.getbool56(i.alt);
    f.mitsystemraendern = dia.getbool56(i.raender);
    f.instroemung = dia.getbool56(i.mit);
    f.gegenstroemung = dia.getbool56(i.gegen);
    f.immernach = dia.getbool56(i.immer);
    // These three start with the values in force and are read only while "immer nach" is ticked,
    // since their fields are inactive otherwise.
    f.abstand = a.beschriftungszeitabstand;
    f.schriftmm = plan.schriftgroessestromlinien * 0.1;
    f.nurkreuz = a.nurkreuz;
    if (f.immernach == schalterja) {
        dia.getdoub(i.abstand, f.abstand);
        dia.getdoub(i.schrift, f.schriftmm);
        f.nurkreuz = dia.getbool56(i.kreuz);
    }
    return f;
}

void fehler(std::string_view text) { (void)ergebnisumgebung->meldung("Fehler", text, "OK      |"); }

// Returns true once the settings are ready for drawing. Cancelling restores only the settings,
// which is enough: plan is written by stromlinienfelderuebernehmen just before it accepts, and
// acceptance ends the loop.
bool dialogpfad(bool zeitschritte) {
    auto& a = aw();
    auto& d = ergebnisdaten;
    const bool instationaer = d.systemart >= 4 && d.systemart <= 7;
    // Abbruch changes nothing, not even what a refusal corrected: a refused
    // value kept would make the saved files unreadable.
    const rauswertungseinstellungen vorher = a;
    a.fortschreitungsrichtung = 0;
    // The old method works with the flow only, so the dialog opens with the direction boxes set to
    // match.
    if (a.altesverfahren == 5) {
        a.instroemungsrichtung = 5;
        a.gegenstroemungsrichtung = 6;
    }
    for (;;) {
        const rdialogitems i = dialogbauen(zeitschritte, instationaer);
        if (hauptdialog.doit(false) != i.ok) {
            a = vorher;
            return false;
        }
        const std::string meldung =
            stromlinienfelderuebernehmen(felderlesen(i, instationaer), zeitschritte, d.systemart, projekt.zeitliste, a);
        if (meldung.empty()) {
            break;
        }
        fehler(meldung);
    }
    const std::int32_t mit = a.instroemungsrichtung, gegen = a.gegenstroemungsrichtung;
    // 2 stands for both directions, 1 for with the flow, -1 for against it. With neither box
    // ticked the result is 0, and zeichenpfad then draws no lines.
    a.fortschreitungsrichtung = mit == 5 && gegen == 5 ? 2 : mit == 5 ? 1 : gegen == 5 ? -1 : 0;
    // The new method needs three stored times; it would draw nothing.
    if (a.altesverfahren != 5 && projekt.zeitliste.GetCount() < 3) {
        if (ergebnisumgebung->meldung("Frage",
                                      "Das neue Verfahren braucht mindestens 3 gespeicherte Zeiten !|"
                                      "Altes Verfahren verwenden ?|",
                                      "ja      |nein    |") != 1) {
            return false;
        }
        a.altesverfahren = 5;
    }
    // This test has to follow the question above, because a "ja" there can switch to the old
    // method after a direction against the flow was already accepted.
    if (a.altesverfahren == 5 && a.gegenstroemungsrichtung == 5) {
        d.darstellungsmodus = tdarstellung::netz;
        a.gegenstroemungsrichtung = 6;
        a.instroemungsrichtung = 5;
        fehler("\"Entgegengesetzt zur Strömungsrichtung\"|geht nicht bei altem Verfahren.|");
        ergebnisumgebung->neuzeichnen();
        return false;
    }
    (void)ergebnisumgebung->meldung("Info",
                                    "Die nachfolgende Darstellung der Stromlinien kann durch|"
                                    "Drücken der rechten Maustaste abgebrochen werden.|",
                                    "   OK    |");
    // Planes fitted for an earlier drawing are dropped, so the next run fits them anew from the
    // node velocities.
    ebenenungueltig();
    return true;
}

// Pen 5 applies to the lines only. Pen 1 is set again even after a cancelled run, because the axes
// are still drawn afterwards.
void lauf(int richtung, bool rueckwaerts, bool& abgebrochen, bool zeitschritte) {
    const auto& a = aw();
    setzestift(5);
    if (a.altesverfahren == 5) {
        stromlinienaltberechnen(richtung, rueckwaerts, abgebrochen, a.nurkreuz, zeitschritte);
    } else {
        stromlinienberechnen(richtung, rueckwaerts, abgebrochen, a.nurkreuz, zeitschritte);
    }
    setzestift(1);
}

void zeichenpfad(bool zeitschritte) {
    const auto& a = aw();
    const auto& p = plan;
    // The run draws on the plan as its caller set it up, so the plan, map and pspace have to be in
    // place before the borders and the lines.
    planzeichnungsinit(true);
    map(p.xm1, p.xm2, p.ym1, p.ym2);
    pspace(p.xp1, p.xp2, p.yp1, p.yp2);
    bool abgebrochen = false;
    if (a.mitsystemraendern == schalterja) {
        auswertungsumgebung->systemraenderzeichnen();
    }
    if (a.fortschreitungsrichtung == 1 || a.fortschreitungsrichtung == -1) {
        lauf(a.fortschreitungsrichtung, false, abgebrochen, zeitschritte);
    }
    // Both directions are two runs, first with the flow, then against it with the direction
    // forced. A cancel in the first run also drops the second.
    if (!abgebrochen && a.fortschreitungsrichtung == 2) {
        lauf(1, false, abgebrochen, zeitschritte);
        if (!abgebrochen) {
            lauf(-1, true, abgebrochen, zeitschritte);
        }
    }
    // The lines use a text size of their own for their labels, so the size for the axes is set
    // again here. The axes appear even when the user cancelled.
    ctrmag(p.schriftgroesseachsen);
    achsen(false);
}

// One page of help: its lines ("|" ends each) translated as a whole.
void seite(std::string_view titel, std::string_view zeilen, bool letzte, bool& weiter) {
    tdiazuvo& dia = hauptdialog;
    dia.init(geraetezustand.ansichtfenster, titel, 0);
    int y = dia.textzeilen(0, 0, 20, zeilen, 0);
    y += 20;
    if (letzte) {
        dia.add(0, y, "&OK     ", dialogart::ok, 0);
        (void)dia.doit(false);
        return;
    }
    // weiter becomes false on any way out other than the button for the next page. The last page
    // leaves it untouched.
    const int naechste = dia.okabbruchzeile(y, 0, "&nächste Seite ", 150, "&Abbruch       ");
    weiter = dia.doit(false) == naechste;
}

}  // namespace

// Takes the fields group by group and stops at the first refusal. Fields behind that point keep
// their earlier values in a, so the dialog shown again has the old entries there.
std::string stromlinienfelderuebernehmen(const rstromlinienfelder& f, bool zeitschritte, std::int32_t systemart,
                                         const tzeitliste& zeiten, rauswertungseinstellungen& a) {
    const bool instationaer = systemart >= 4 && systemart <= 7;
    a.stromlinienanfangszeit = instationaer ? f.anfangszeit : 0;
    a.stromlinienendzeit = f.endzeit;
    if (instationaer) {
        const std::int32_t n = zeiten.GetCount();
        if (n > 0) {
            // The end time cannot lie behind the last stored time. The stored times are counted
            // from 1 and taken as ascending.
            if (a.stromlinienendzeit >= zeiten.MyGet(n)) {
                a.stromlinienendzeit = zeiten.MyGet(n);
            }
            // Moves the start back to the latest stored time that is not after it. With times 100,
            // 200, 300 a start of 250 stops at j = 3 and becomes 200; a start of 50 stops at j = 1
            // and becomes 0. From 300 on no later time is found and the start stays as entered.
            std::int32_t j = 1;
            while (j <= n && !(zeiten.MyGet(j) > a.stromlinienanfangszeit)) {
                ++j;
            }
            if (j <= n) {
                a.stromlinienanfangszeit = j == 1 ? 0 : zeiten.MyGet(j - 1);
            }
        }
        const std::string_view mangel =
            stromlinienzeitenmangel(a.stromlinienanfangszeit, a.stromlinienendzeit, instationaer);
        if (!mangel.empty()) {
            // The start goes back to 0 so that the dialog does not come up again with the refused
            // time.
            a.stromlinienanfangszeit = 0;
            return std::string(mangel);
        }
    }
    a.genauigkeitsklasse = f.genauigkeit;
    if (zeitschritte) {
        a.zeitinkrement = f.inkrement;
    } else {
        // A distance of 0 or less moves no line: every paint would spin.
        const std::string_view mangel = streckeninkrementmangel(f.inkrement);
        if (!mangel.empty()) {
            return std::string(mangel);
        }
        a.streckeninkrement = f.inkrement;
    }
    a.pruefen();
    a.altesverfahren = f.altesverfahren;
    a.mitsystemraendern = f.mitsystemraendern;
    a.instroemungsrichtung = f.instroemung;
    a.gegenstroemungsrichtung = f.gegenstroemung;
    a.beschriftungimmernach = f.immernach;
    // Without the tick the stored interval, cross switch and label size stay as they were for the
    // next time the box is ticked.
    if (f.immernach == schalterja) {
        a.beschriftungszeitabstand = f.abstand;
        a.nurkreuz = f.nurkreuz;
        const std::string_view mangel = beschriftungsabstandmangel(f.abstand);
        if (mangel.empty()) {
            plan.schriftgroessestromlinien = f.schriftmm * 10;
            plan.pruefen();
        } else {
            // A refused interval is replaced by 1 and the label size in plan is left alone; the
            // directions and switches above have been taken by then.
            a.beschriftungszeitabstand = 1;
            return std::string(mangel);
        }
    }
    return {};
}

// The drawing path reports true even when the user cancelled a run; false comes from missing start
// points or from the dialog path.
bool stromliniendialog(bool dialog, bool zeitschritte) {
    if (aw().startpunktanzahl == 0) {
        (void)ergebnisumgebung->meldung("Fehler", "Keine Stromlinienanfangspunkte festgelegt !|", "   OK    |");
        return false;
    }
    if (dialog) {
        return dialogpfad(zeitschritte);
    }
    zeichenpfad(zeitschritte);
    return true;
}

// Shows the pages one after the other in the same dialog object and leaves as soon as a page is
// not answered with the button for the next one.
void stromlinieninfo() {
    bool weiter = true;
    constexpr std::string_view titel = "Info zu Stromlinien";
    seite(titel,
          "Seite 1|"
          "Streckeninkrement bezeichnet die konstante Strecke, mit der |"
          "die Stromlinie bei der Berechnung fortschreitet. Kleine Wer-|"
          "te bedeuten hohe Genauigkeit aber auch hoher Rechenaufwand.|"
          "Zeitinkrement bezeichnet die konstante Zeit, mit der die|"
          "Stromlinie bei der Berechnung fortschreitet. Jede Stromlinie|"
          "wird in von Ihnen vorzugebenden Inkrementanzahlen beschriftet|"
          "(Stichwort: Abstandsgeschwindigkeiten). Kleine Werte|"
          "bedeuten ... (s.o.)|",
          false, weiter);
    if (!weiter) {
        return;
    }
    seite(titel,
          "Seite 2|"
          "In Abhängigkeit von der Geschwindigkeit bewegt sich ein Was-|"
          "serpartikel entlang der Stromlinie. Mit der Endzeit kann die|"
          "Position bestimmt werden, an der sich ein Wasserpartikel zu|"
          "diesem Zeitpunkt ausgehend von dem Startpunkt befindet. Die|"
          "Stromlinie endet hier.|"
          "Aus dem FE-Programm resultieren elementweise konstante|"
          "Geschwindigkeiten. Damit würden sehr ungenaue Stromlinien|"
          "erhalten. Deshalb enthält das Programm eine Glättungs-|",
          false, weiter);
    if (!weiter) {
        return;
    }
    // This page continues a word that is split at the end of page 2, so the two texts can only be
    // changed together.
    seite(titel,
          "Seite 3|"
          "routine, die die Elementgeschwindigkeiten auf Knotenwerte um-|"
          "rechnet. Damit wird eine wesentliche Verbesserung der Werte |"
          "erreicht.|"
          "Das Programm berechnet die Sickergeschwindigkeit vs|"
          "( = tatsächliche Geschwindigkeit) aus der Filter-|"
          "geschwindigkeit vf und dem effektiven Poren-|"
          "raum neff . Der Zusammenhang ist gegeben durch:|"
          "                  vs = vf / neff|",
          true, weiter);
}
