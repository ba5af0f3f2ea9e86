/*
 * Shows the layer dialog and the dialogs of its actions, and applies what the user chooses.
 * ebenendialog takes over the chosen layers first and then runs the action of the pressed button;
 * an action answering true closes it and redraws, one answering false brings it back. The dialogs
 * share hauptdialog, so each is built from scratch when it appears and its results are read before
 * another is opened. The choices made in most of them are kept in ebenenwahl and proposed again
 * next time.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "base/dialogs/dateidialoge.h"
#include "base/dialogs/diazuvo.h"
#include "base/dialogs/uebersetzer.h"
#include "base/dialogs/meldung.h"
#include "base/schalter.h"
#include "base/umgebung.h"
#include "base/zahltext.h"
#include "drawing/editor/zeichnung.h"
#include "drawing/editor/zeichnungsumgebung.h"

// The layer dialog and the dialogs of its actions.

namespace {

constexpr int zeile = 28;

void hinweis(std::string_view text) { meldungok("Hinweis", text); }

}  // namespace

// Expects e from 1 to ebenenanzahl and shows the counts of the last ebenenobjektezaehlen, which
// callers therefore run first. The closing bar ends an entry of a combo list.
std::string tdrwlet::ebenenzaehltext(std::int32_t e) const {
    return ebenentextvon(e) + "  (" + std::to_string(ebenenwahl.anzobjekteproebene[static_cast<std::size_t>(e - 1)]) +
           " " + uebersetzedialog("Objekte") + ")|";
}

// Answers whether layer e may be used: true when it is visible, out of range or has just been
// shown at the user's consent, false when the user declined.
bool tdrwlet::ebeneeinblenden(std::int32_t e) {
    if (e < 1 || e > ebenenanzahl || ebeneinbits(drwlet_ebenen_darstellen_bits_, e)) {
        return true;
    }
    const std::string text = uebersetzedialog("Ebene ") + std::to_string(e) + " " +
                             uebersetzedialog("ist ausgeblendet") + "\n" + uebersetzedialog("Ebene einblenden?");
    if (!zeichnungsumgebung->janeinfrage(uebersetzedialog("Hinweis"), text)) {
        return false;
    }
    // Layer e has bit e - 1, so layer 3 sets the value 4. The layer stays visible even if the
    // calling dialog is cancelled afterwards.
    drwlet_ebenen_darstellen_bits_ |= 1 << (e - 1);
    zeichnungsumgebung->ansichtneuzeichnen();
    return true;
}

// The layer is held in the drawing and in ucollec; setting it here keeps the two equal and within
// 1 to ebenenanzahl.
void tdrwlet::zeichenebenesetzen(std::int32_t e) {
    aktzeichenebene_ = std::clamp(e, 1, ebenenanzahl);
    ucollec.aktzeichenebene = aktzeichenebene_;
}

// Unlike the drawing layer, 0 is allowed here and stands for all layers.
void tdrwlet::auswahlebenesetzen(std::int32_t e) {
    aktu_auswahlebene_ = std::clamp(e, 0, ebenenanzahl);
    ucollec.auswahlebene = aktu_auswahlebene_;
}

// Each round recounts the objects and rebuilds the dialog, because an action or a newly shown
// layer may have changed what it displays. Level 1 has no layer dialog.
void tdrwlet::ebenendialog() {
    if (cadversion() <= 1) {
        return;
    }
    const std::int32_t zeichenvorher = aktzeichenebene_;
    // While the two layers are coupled, the drawing layer is the one to restore and compare with,
    // whatever aktu_auswahlebene_ holds.
    const std::int32_t auswahlvorher = ucollec.auswahlgleichzeichenebene ? aktzeichenebene_ : aktu_auswahlebene_;
    const bool gleichvorher = ucollec.auswahlgleichzeichenebene;
    for (;;) {
        ebenenobjektezaehlen();
        const bool leer = keineobjekte();
        tdiazuvo& dia = hauptdialog;
        dia.init(hhwnd_, "Ebenen ", 0);
        std::string zeichenliste, auswahlliste = uebersetzedialog("Alle Ebenen") + "|";
        for (int e = 1; e <= ebenenanzahl; ++e) {
            zeichenliste += ebenentextvon(e) + "|";
            auswahlliste += ebenentextvon(e) + "|";
        }
        int y = 20;
        const trahmenmarke zeichenebene = dia.umrahmungab();
        // Combo entries count from 1, so in this list the entry number is the layer number.
        const int zliste = dia.addcombo(10, y, zeichenliste, 220, 300, std::clamp(aktzeichenebene_, 1, ebenenanzahl), 1);
        (void)dia.addinfomessage(250, y, "Info",
                                 "Auf dieser Ebene wird gezeichnet.|Objekte aus dem Klemmbrett werden|"
                                 "auf diese Ebene geladen.|",
                                 0);
        y += 40;
        dia.addumrahmung(zeichenebene, "Aktuelle Zeichenebene", 0);
        y += 20;
        const trahmenmarke auswahlebene = dia.umrahmungab();
        // This list begins with the entry for all layers, which shifts the others by one: layer 0
        // is entry 1 and layer 3 is entry 4. The reading below subtracts the 1 again.
        const int aliste = dia.addcombo(10, y, auswahlliste, 220, 300, std::clamp(aktu_auswahlebene_, 0, ebenenanzahl) + 1, 1);
        (void)dia.addinfomessage(250, y, "Info",
                                 "Objekte auf dieser Ebene bzw. diesen Ebenen|können mit der Maus selektiert werden.|",
                                 0);
        y += zeile + 10;
        const int gleich =
            dia.add(10, y, "Auswahlebene = Zeichenebene", tdiazuvo::setze56(ucollec.auswahlgleichzeichenebene), 0);
        dia.swapaktiv(-gleich, aliste);
        y += zeile;
        int alle = 0;
        // The extra box appears only if the layers were coupled when the dialog was opened.
        // Otherwise alle stays 0, which the evaluation tests before it reads the box.
        if (gleichvorher) {
            alle = dia.add(10, y, "Neue Auswahlebene = Alle Ebenen", dialogart::kreuzan, 0);
            dia.swapaktiv(-gleich, alle);
            y += zeile;
        }
        y += 10;
        dia.addumrahmung(auswahlebene, "Aktuelle Auswahlebene", 0);
        y += 20;
        const trahmenmarke aktionen = dia.umrahmungab();
        struct rknopf {
            std::string_view text;
            bool frei;
            int nr = 0;
        };
        // The texts are also the keys by which the pressed button is recognised further down. They
        // are compared with their padding blanks, so a change here needs the same change there.
        std::vector<rknopf> knoepfe = {{"Statistik        ", true},   {"reduzieren       ", !leer},
                                       {"löschen          ", !leer},  {"selektieren      ", !leer},
                                       {"laden            ", true},   {"speichern        ", !leer},
                                       {"Reihenfolge      ", !leer}};
        const bool selektiert = etwasselektiert();
        if (ucollec.mitzuerstzuletzt) {
            knoepfe.push_back({"Darstellung      ", getmitdrwletzuerstzuletzt()});
            knoepfe.push_back({"Auswahl umkehren ", selektiert});
            if (ucollec.mitebenendarstellen) {
                knoepfe.push_back({"aus- / einblenden", true});
            }
        } else {
            knoepfe.push_back({"Auswahl umkehren ", selektiert});
            if (arbeitefuerQORdrwlet_ && ucollec.mitebenendarstellen) {
                knoepfe.push_back({"aus- / einblenden", true});
            }
        }
        // Two columns: an even k goes to x = 10, an odd one to x = 170, and y moves down after
        // each odd one. With seven buttons the last stands alone on the left.
        for (std::size_t k = 0; k < knoepfe.size(); ++k) {
            knoepfe[k].nr = dia.add(10 + static_cast<int>(k % 2) * 160, y, knoepfe[k].text, dialogart::ok, 0);
            dia.setzeaktiv(knoepfe[k].nr, knoepfe[k].frei);
            if (k % 2 == 1) {
                y += zeile;
            }
        }
        y += zeile + 10;
        dia.addumrahmung(aktionen, "Ebenenaktionen", 0);
        y += 10;
        const int ok = dia.okabbruchzeile(y, 0, "&OK        ", 150, "&Abbruch   ");
        const int w = dia.doit(false);
        const auto knopf = std::find_if(knoepfe.begin(), knoepfe.end(), [w](const rknopf& k) { return k.nr == w; });
        // Neither OK nor an action means cancel. Earlier rounds may already have taken over other
        // layers, so the values from the opening are put back.
        if (w != ok && knopf == knoepfe.end()) {
            zeichenebenesetzen(zeichenvorher);
            auswahlebenesetzen(auswahlvorher);
            ucollec.auswahlgleichzeichenebene = gleichvorher;
            return;
        }
        // The choices are taken over first.
        const std::int32_t auswahlalt = aktu_auswahlebene_;
        // This comes before the action because actions work with these values; auswahlumkehren,
        // for instance, inverts just the objects of the selection layer set here.
        const std::int32_t z = std::clamp(dia.getlistcombosel(zliste), 1, ebenenanzahl);
        if (ebeneeinblenden(z)) {
            zeichenebenesetzen(z);
        }
        ucollec.auswahlgleichzeichenebene = dia.getbool(gleich);
        if (ucollec.auswahlgleichzeichenebene) {
            // Takes aktzeichenebene_ rather than the list's z, because the user may have refused
            // to show z and so kept the former drawing layer.
            auswahlebenesetzen(aktzeichenebene_);
        } else if (alle != 0 && dia.getbool(alle)) {
            auswahlebenesetzen(0);
        } else {
            const std::int32_t a = std::clamp(dia.getlistcombosel(aliste) - 1, 0, ebenenanzahl);
            // All layers together is no hidden layer, so 0 passes without a question. A refusal
            // leaves the selection layer as it was.
            if (a == 0 || ebeneeinblenden(a)) {
                auswahlebenesetzen(a);
            }
        }
        if (w == ok) {
            zeichnungsumgebung->statustext(ucollec.statusbarfeld, getebenentext());
            // Compared with the value from the opening, so a change made in an earlier round
            // counts too. The old selection could hold objects that the new selection layer
            // excludes.
            if (aktu_auswahlebene_ != auswahlvorher && etwasselektiert()) {
                allesabwaehlen();
                zeichnungsumgebung->ansichtneuzeichnen();
            }
            return;
        }
        (void)auswahlalt;
        const std::string_view t = knopf->text;
        bool fertig = false;
        // Statistics change nothing, so the dialog simply comes back.
        if (t == "Statistik        ") {
            ebenenstatistik();
            continue;
        }
        if (t == "laden            ") {
            fertig = ebeneladen();
        } else if (t == "löschen          ") {
            fertig = ebeneloeschen();
        } else if (t == "selektieren      ") {
            fertig = bestimmteselektieren();
        } else if (t == "Auswahl umkehren ") {
            fertig = auswahlumkehren();
        } else if (t == "reduzieren       ") {
            fertig = ebenenreduzieren();
        } else if (t == "Reihenfolge      ") {
            fertig = ebenenreihenfolge();
        } else if (t == "Darstellung      ") {
            fertig = ebenenzuerstzuletztdarstellung();
        } else if (t == "aus- / einblenden") {
            fertig = ebenenauseinblenden();
        } else if (t == "speichern        ") {
            fertig = ebenensichern();
        }
        // False stands for a cancelled action or one that had no effect, and the loop shows the
        // dialog again.
        if (fertig) {
            zeichnungsumgebung->statustext(ucollec.statusbarfeld, getebenentext());
            zeichnungsumgebung->ansichtneuzeichnen();
            return;
        }
    }
}

// arbeitefuerQORdrwlet_ is off while laden runs and gets its former value back whether or not
// anything was loaded.
bool tdrwlet::ebeneladen() {
    const bool fuerqor = arbeitefuerQORdrwlet_;
    arbeitefuerQORdrwlet_ = false;
    const bool geladen = laden(false, true);
    arbeitefuerQORdrwlet_ = fuerqor;
    return geladen;
}

void tdrwlet::ebenenstatistik() {
    for (;;) {
        ebenenobjektezaehlen();
        tdiazuvo& dia = hauptdialog;
        dia.init(hhwnd_, "Statistik", 0);
        const int ok = dia.add(0, 0, "&OK        ", dialogart::ok, 0);
        if (drwlet_ebenen_darstellen_bits_ != allebits) {
            dia.add(150, 0, "(*  " + uebersetzedialog("Ebene ist ausgeblendet") + ")", dialogart::text, 1);
        }
        const bool stufe3 = cadversion() == 3;
        // Columns and their spacing depend on the level: two of 500 at level 3, otherwise three of
        // 250.
        const int proreihe = stufe3 ? 2 : 3, abstand = stufe3 ? 500 : 250;
        for (int e = 1; e <= ebenenanzahl; ++e) {
            const auto k = static_cast<std::size_t>(e - 1);
            const bool sichtbar = ebeneinbits(drwlet_ebenen_darstellen_bits_, e);
            // Index 0 is the total, 1 to 7 the kinds in the order of arten below, so the switch
            // and that table must change together. Three lines and two texts give 5, 3, 2. A kind
            // without a case is counted in the total alone.
            std::int32_t zahl[8] = {};
            for (int i = 0; i < objektliste.count(); ++i) {
                const tobjekt_drwlet& o = objektliste.get(i);
                if (!o.geloescht && o.ebene == e) {
                    ++zahl[0];
                    switch (o.art) {
                    case tcollecart::cl_linie_: ++zahl[1]; break;
                    case tcollecart::cl_text_: ++zahl[2]; break;
                    case tcollecart::cl_bitmap_: ++zahl[3]; break;
                    case tcollecart::cl_poly_: ++zahl[4]; break;
                    case tcollecart::cl_bezier_: ++zahl[5]; break;
                    case tcollecart::cl_tabelle_: ++zahl[6]; break;
                    case tcollecart::cl_diagramm_: ++zahl[7]; break;
                    default: break;
                    }
                }
            }
            std::string text = std::to_string(zahl[0]) + uebersetzedialog(" Objekte insgesamt") + "||";
            if (!sichtbar) {
                text += uebersetzedialog("Ebene ist ausgeblendet") + "||";
            }
            static constexpr std::string_view arten[] = {" Linien-Objekte",  " Text-Objekte",    " Grafik-Objekte",
                                                         " Polygon-Objekte", " Bezier-Objekte",  " Tabellen-Objekte",
                                                         " Diagramm-Objekte"};
            for (std::size_t a = 0; a < 7; ++a) {
                text += std::to_string(zahl[a + 1]) + uebersetzedialog(arten[a]) + "|";
            }
            // Places layer e in rows of proreihe: with two per row, layer 5 gets x = (4 % 2) * 500
            // = 0 and y = 40 + (4 / 2) * 28 = 96.
            const int x = ((e - 1) % proreihe) * abstand;
            const int y = 40 + ((e - 1) / proreihe) * zeile;
            const std::string knopf = ebenentextvon(e) + ": " + ganzzahltext(ebenenwahl.anzobjekteproebene[k], 8) +
                                      uebersetzedialog(" Objekte") + (sichtbar ? "  " : " *");
            const int nr = dia.addinfomessage(x, y, knopf, text, 1);
            // The button of an empty layer is disabled, as it has no breakdown to show.
            dia.setzeaktiv(nr, ebenenwahl.anzobjekteproebene[k] > 0);
        }
        (void)dia.doit(false);
        (void)ok;
        return;
    }
}

// Offers a box for each layer and deletes the objects of the ticked ones. False means cancelled or
// nothing deleted.
bool tdrwlet::ebeneloeschen() {
    for (;;) {
        ebenenobjektezaehlen();
        tdiazuvo& dia = hauptdialog;
        dia.init(hhwnd_, "Ebenen löschen", 0);
        const bool stufe3 = cadversion() == 3;
        const int proreihe = stufe3 ? 3 : 5, abstand = stufe3 ? 240 : 120;
        std::array<int, ebenenanzahl> box{};
        for (int e = 1; e <= ebenenanzahl; ++e) {
            const auto k = static_cast<std::size_t>(e - 1);
            const std::string text = stufe3 ? aufbreitebringen(ebenennamezeigen(e), 22) + " "
                                            : uebersetzedialog("Ebene ") + std::to_string(e) + " ";
            box[k] = dia.add(((e - 1) % proreihe) * abstand, ((e - 1) / proreihe) * zeile, text,
                             tdiazuvo::setze56(ebenenwahl.aktu_loeschebenen[k] == schalterja), 1);
            dia.setzeaktiv(box[k], ebenenwahl.anzobjekteproebene[k] > 0);
        }
        // Rounds the number of rows up so that the buttons stand below a partly filled last row: 7
        // boxes at 3 per row take (7 + 2) / 3 = 3 rows.
        const int y = ((ebenenanzahl + proreihe - 1) / proreihe) * zeile + 10;
        const int ok = dia.okabbruchzeile(y, 0, "&OK        ", 150, "&Abbruch   ");
        if (dia.doit(false) != ok) {
            return false;
        }
        std::array<bool, ebenenanzahl> weg{};
        bool eine = false;
        for (std::size_t k = 0; k < weg.size(); ++k) {
            const bool an = dia.getbool(box[k]);
            // Stored before the check below, so the dialog comes back with these ticks and also
            // proposes them next time.
            ebenenwahl.aktu_loeschebenen[k] = schalter(an);
            weg[k] = an;
            eine = eine || an;
        }
        if (!eine) {
            hinweis("Nichts selektiert!");
            continue;
        }
        // Returns false if the ticked layers hold no object, and ebenendialog then reappears.
        return ebenenloeschenmit(weg);
    }
}

bool tdrwlet::bestimmteselektieren() {
    // The order here is shared by the captions in texte, the boxes and the cases in passt, where
    // each kind uses its index. It differs from the order in the statistics, so the two cannot be
    // exchanged.
    std::array<std::int32_t*, 7> boxen = {&ebenenwahl.seleklinie,  &ebenenwahl.selektext,    &ebenenwahl.selekpolygon,
                                          &ebenenwahl.selekbezier, &ebenenwahl.selektabelle, &ebenenwahl.selekdiagramm,
                                          &ebenenwahl.selekbitmap};
    std::array<std::int32_t, 7> vorher{};
    for (std::size_t k = 0; k < boxen.size(); ++k) {
        vorher[k] = *boxen[k];
    }
    const std::int32_t ebenevorher = ebenenwahl.sel_auswahlebene;
    static constexpr std::string_view texte[] = {"Linien ",  "Texte ",    "Polygone ", "Beziersplines ",
                                                 "Tabellen ", "Diagramme ", "Bitmaps "};
    for (;;) {
        ebenenobjektezaehlen();
        tdiazuvo& dia = hauptdialog;
        dia.init(hhwnd_, "Objekte selektieren", 0);
        std::array<int, 7> box{};
        int y = 20;
        const trahmenmarke objekte = dia.umrahmungab();
        for (std::size_t k = 0; k < box.size(); ++k) {
            box[k] =
                dia.add(10 + static_cast<int>(k % 2) * 180, y, texte[k], tdiazuvo::setze56(*boxen[k] == schalterja), 0);
            if (k % 2 == 1) {
                y += zeile;
            }
        }
        y += zeile;
        const int kalle = dia.add(10, y, "Alle     ", dialogart::ok, 0);
        const int knichts = dia.add(130, y, "Nichts   ", dialogart::ok, 0);
        const int kumkehren = dia.add(250, y, "Umkehren ", dialogart::ok, 0);
        y += zeile + 10;
        dia.addumrahmung(objekte, "Welche Objekte", 0);
        y += 20;
        const trahmenmarke ebene = dia.umrahmungab();
        std::string liste = uebersetzedialog("Alle Ebenen") + "|";
        for (int e = 1; e <= ebenenanzahl; ++e) {
            liste += ebenenzaehltext(e);
        }
        const int lnr =
            dia.addcombo(10, y, liste, 300, 300, std::clamp(ebenenwahl.sel_auswahlebene, 0, ebenenanzahl) + 1, 1);
        y += 40;
        dia.addumrahmung(ebene, "Auf welcher Ebene", 0);
        y += 10;
        const int ok = dia.okabbruchzeile(y, 0, "&OK        ", 150, "&Abbruch   ");
        const int w = dia.doit(false);
        // The buttons for all, none and invert end doit as well and are handled further down.
        // Anything else is a cancel, which takes back the ticks and the layer stored in earlier
        // rounds.
        if (w != ok && w != kalle && w != knichts && w != kumkehren) {
            for (std::size_t k = 0; k < boxen.size(); ++k) {
                *boxen[k] = vorher[k];
            }
            ebenenwahl.sel_auswahlebene = ebenevorher;
            return false;
        }
        ebenenwahl.sel_auswahlebene = std::clamp(dia.getlistcombosel(lnr) - 1, 0, ebenenanzahl);
        std::array<bool, 7> an{};
        for (std::size_t k = 0; k < an.size(); ++k) {
            an[k] = dia.getbool(box[k]);
        }
        // If the user declines to show the layer, the dialog comes back with that layer still
        // chosen, but with the ticks stored before this round.
        if (ebenenwahl.sel_auswahlebene != 0 && !ebeneeinblenden(ebenenwahl.sel_auswahlebene)) {
            continue;
        }
        // These buttons just change the stored ticks and reopen the dialog; nothing is selected
        // until OK. Inverting starts from the boxes as they stand now, so on and off become off
        // and on.
        if (w != ok) {
            for (std::size_t k = 0; k < an.size(); ++k) {
                *boxen[k] = w == kalle ? schalterja : w == knichts ? schalternein : schalter(!an[k]);
            }
            continue;
        }
        for (std::size_t k = 0; k < an.size(); ++k) {
            *boxen[k] = schalter(an[k]);
        }
        // Decides for one object by deletion mark, layer and kind. Layer 0 lets every layer
        // through, and a kind without a box is never selected.
        const auto passt = [&](const tobjekt_drwlet& o) {
            if (o.geloescht || (ebenenwahl.sel_auswahlebene != 0 && o.ebene != ebenenwahl.sel_auswahlebene)) {
                return false;
            }
            switch (o.art) {
            case tcollecart::cl_linie_: return an[0];
            case tcollecart::cl_text_: return an[1];
            case tcollecart::cl_poly_: return an[2];
            case tcollecart::cl_bezier_: return an[3];
            case tcollecart::cl_tabelle_: return an[4];
            case tcollecart::cl_diagramm_: return an[5];
            case tcollecart::cl_bitmap_: return an[6];
            default: return false;
            }
        };
        bool eines = false;
        // Looked up before anything is changed, so a choice that matches no object leaves the
        // present selection intact.
        for (int i = 0; i < objektliste.count() && !eines; ++i) {
            eines = passt(objektliste.get(i));
        }
        if (!eines) {
            hinweis("Nichts selektiert!");
            continue;
        }
        for (int i = 0; i < objektliste.count(); ++i) {
            tobjekt_drwlet& o = objektliste.get(i);
            // The new selection replaces the old one: objects that do not match are deselected.
            o.janein = passt(o) ? 1 : 0;
        }
        // The working object and its handles belong to the former selection and are dropped before
        // the outline is drawn anew.
        auswahl_.arbeitsobjektsetzen(-1);
        auswahl_.griffvergessen();
        werkzeug_.bezier.aus();
        auswahlwerkzeug();
        getpaint_sel_umriss(false);
        setes_ist_was_selektiert(etwasselektiert());
        return true;
    }
}

// Moves all objects to one layer. There is no undo, as the title says, so the cancel button of
// this dialog is the last way back. After OK the answer is true even if no object had to change.
bool tdrwlet::ebenenreduzieren() {
    tdiazuvo& dia = hauptdialog;
    dia.init(hhwnd_, uebersetzedialog("Reduzieren") + " " + uebersetzedialog("(Kein Undo!)"), 1);
    dia.add(0, 0, "Alle Ebenen reduzieren auf:", dialogart::text, 0);
    std::string liste;
    for (int e = 1; e <= ebenenanzahl; ++e) {
        liste += ebenentextvon(e) + "|";
    }
    const int lnr = dia.addcombo(0, zeile, liste, 250, 300, std::clamp(ebenenwahl.aktu_reduzebene, 1, ebenenanzahl), 1);
    const int ok = dia.okabbruchzeile(3 * zeile, 0, "&OK        ", 150, "&Abbruch   ");
    if (dia.doit(false) != ok) {
        return false;
    }
    ebenenwahl.aktu_reduzebene = std::clamp(dia.getlistcombosel(lnr), 1, ebenenanzahl);
    ebenenreduzierenauf(ebenenwahl.aktu_reduzebene);
    return true;
}

bool tdrwlet::ebenenreihenfolge() {
    // Both choices are stored in each round, also in one that ends in a notice, so a later cancel
    // needs these copies.
    const std::int32_t ebenevorher = ebenenwahl.aktu_reihenfolgeebene, combovorher = ebenenwahl.combo_reihenfolgeebene;
    for (;;) {
        ebenenobjektezaehlen();
        tdiazuvo& dia = hauptdialog;
        dia.init(hhwnd_, uebersetzedialog("Ebenen-Reihenfolge ändern") + " " + uebersetzedialog("(Kein Undo!)"), 1);
        dia.add(0, 0, "Welche Ebene behandeln und wie", dialogart::text, 0);
        std::string liste;
        for (int e = 1; e <= ebenenanzahl; ++e) {
            liste += ebenenzaehltext(e);
        }
        const int l1 =
            dia.addcombo(0, zeile, liste, 300, 300, std::clamp(ebenenwahl.aktu_reihenfolgeebene, 1, ebenenanzahl), 1);
        // Entries 1 and 2 send the layer to the back or the front; from 3 on, entry n names layer
        // n - 2. Hence the upper limit of ebenenanzahl + 2.
        const int l2 = dia.addcombo(320, zeile, uebersetzedialog("nach hinten|nach vorne|") + ebenenlistentext(), 250,
                                    300, std::clamp(ebenenwahl.combo_reihenfolgeebene, 1, ebenenanzahl + 2), 1);
        const int ok = dia.okabbruchzeile(3 * zeile, 0, "&OK        ", 150, "&Abbruch   ");
        if (dia.doit(false) != ok) {
            ebenenwahl.aktu_reihenfolgeebene = ebenevorher;
            ebenenwahl.combo_reihenfolgeebene = combovorher;
            return false;
        }
        ebenenwahl.aktu_reihenfolgeebene = std::clamp(dia.getlistcombosel(l1), 1, ebenenanzahl);
        ebenenwahl.combo_reihenfolgeebene = std::clamp(dia.getlistcombosel(l2), 1, ebenenanzahl + 2);
        const std::int32_t e = ebenenwahl.aktu_reihenfolgeebene, wie = ebenenwahl.combo_reihenfolgeebene;
        // Entry 5 means layer 3, so together with layer 3 on the left there is nothing to
        // exchange.
        if (wie >= 3 && wie - 2 == e) {
            hinweis("Ebenen sind gleich!");
            continue;
        }
        bool etwas = false;
        for (int durchgang = 0; durchgang < 2; ++durchgang) {
            for (int i = objektliste.count() - 1; i >= 0; --i) {
                // The moves below work on the list being walked. i was taken from the count at the
                // start of the pass, so it is checked again before get(i).
                if (i >= objektliste.count()) {
                    continue;
                }
                tobjekt_drwlet& o = objektliste.get(i);
                if (o.geloescht || o.ebene != e) {
                    continue;
                }
                if (wie == 1) {
                    objektliste.swapnachhinten(i);
                } else if (wie == 2) {
                    objektliste.swapnachvorne(i);
                } else {
                    TObjektliste::handleswapebene(wie + 2, o);
                }
                etwas = true;
                objektesave_ = false;
            }
        }
        // The chosen layer holds no objects, so the dialog comes back for another choice.
        if (!etwas) {
            hinweis("Nichts verändert!");
            continue;
        }
        return true;
    }
}

// Lets the user tick layers and keeps them as a bit mask in bits, a member of the drawing that is
// changed directly in each round. True is returned for OK, even with an unchanged mask.
bool tdrwlet::ebenenbitsdialog(std::int32_t& bits, std::string_view dialogtitel, std::string_view frage, int abstand3) {
    const std::int32_t vorher = bits;
    for (;;) {
        tdiazuvo& dia = hauptdialog;
        dia.init(hhwnd_, dialogtitel, 0);
        dia.add(0, 0, frage, dialogart::text, 0);
        const bool stufe3 = cadversion() == 3;
        const int abstand = stufe3 ? abstand3 : 120;
        std::array<int, ebenenanzahl> box{};
        int x = 10, y = 50;
        const trahmenmarke ebenen = dia.umrahmungab();
        for (int e = 1; e <= ebenenanzahl; ++e) {
            const std::string text = stufe3 ? aufbreitebringen(ebenennamezeigen(e), 22) + " "
                                            : uebersetzedialog("Ebene ") + std::to_string(e) + " ";
            box[static_cast<std::size_t>(e - 1)] = dia.add(x, y, text, tdiazuvo::setze56(ebeneinbits(bits, e)), 1);
            x += abstand;
            // Starts a new row once the next box would begin beyond 599. A spacing of 120 gives
            // 10, 130, 250, 370 and 490, five per row; 240 and 250 give three.
            if (x > 599) {
                x = 10;
                y += zeile;
            }
        }
        y += zeile;
        const int kalle = dia.add(10, y, "Alle Ebenen ", dialogart::ok, 0);
        const int keine = dia.add(160, y, "Keine Ebene ", dialogart::ok, 0);
        const int umkehren = dia.add(310, y, "Auswahl umkehren ", dialogart::ok, 0);
        y += zeile + 10;
        dia.addumrahmung(ebenen, "Ebenen wählen", 0);
        y += 10;
        const int ok = dia.okabbruchzeile(y, 0, "&OK        ", 150, "&Abbruch   ");
        const int w = dia.doit(false);
        // The rounds for all, none and invert have already written to bits, so a cancel restores
        // the mask from the opening.
        if (w != ok && w != kalle && w != keine && w != umkehren) {
            bits = vorher;
            return false;
        }
        // The mask is rebuilt from the boxes: ticks for layers 1 and 3 give 1 + 4 = 5.
        bits = 0;
        for (std::size_t k = 0; k < box.size(); ++k) {
            if (dia.getbool(box[k])) {
                bits |= 1 << k;
            }
        }
        if (w == kalle) {
            bits = allebits;
        } else if (w == keine) {
            bits = 0;
        } else if (w == umkehren) {
            // The exclusive or flips the ticks just read, limited to the bits in allebits.
            bits ^= allebits;
        }
        if (w != ok) {
            continue;
        }
        // Compared with the mask from the opening, so ticking a box and unticking it again does
        // not mark the drawing as changed.
        if (bits != vorher) {
            objektesave_ = false;
        }
        return true;
    }
}

bool tdrwlet::ebenenzuerstzuletztdarstellung() {
    return ebenenbitsdialog(drwlet_zuzerst_zuletzt_bits, "Darstellungs-Reihenfolge ändern",
                            "Welche Ebenen vor Grafik des Hauptprogramms darstellen", 240);
}

// A set bit means a visible layer, the same reading as in ebeneeinblenden, which sets single bits
// of this mask.
bool tdrwlet::ebenenauseinblenden() {
    return ebenenbitsdialog(drwlet_ebenen_darstellen_bits_, "Ebenen aus- / einblenden",
                            "Welche Ebenen aus- / einblenden", 250);
}

// Asks for the layer first and for the file name second, so a file is not chosen for a layer
// without objects. A cancel at either point returns false.
bool tdrwlet::ebenensichern() {
    for (;;) {
        ebenenobjektezaehlen();
        tdiazuvo& dia = hauptdialog;
        dia.init(hhwnd_, "Bestätigen", 0);
        dia.add(0, 0, "Welche Ebene speichern ?", dialogart::text, 0);
        std::string liste;
        for (int e = 1; e <= ebenenanzahl; ++e) {
            liste += ebenenzaehltext(e);
        }
        const int lnr =
            dia.addcombo(0, zeile, liste, 300, 300, std::clamp(ebenenwahl.aktu_ladeneebene, 1, ebenenanzahl), 1);
        const int ok = dia.okabbruchzeile(3 * zeile, 0, "&OK       ", 150, "&Abbruch  ");
        if (dia.doit(false) != ok) {
            return false;
        }
        ebenenwahl.aktu_ladeneebene = std::clamp(dia.getlistcombosel(lnr), 1, ebenenanzahl);
        // Relies on the count at the top of this round. The chosen layer is already stored, so the
        // dialog comes back showing it.
        if (ebenenwahl.anzobjekteproebene[static_cast<std::size_t>(ebenenwahl.aktu_ladeneebene - 1)] == 0) {
            hinweis(uebersetzedialog("Keine Objekte auf Ebene") + " " + std::to_string(ebenenwahl.aktu_ladeneebene));
            continue;
        }
        if (!speicherdialog(dateien.datpfad, dateien.datname)) {
            return false;
        }
        tzeilenschreiber f;
        // The layer's text is complete in f before the file is written, so a refusal here does not
        // touch the file.
        if (!ebenensichernin(f, ebenenwahl.aktu_ladeneebene)) {
            return false;
        }
        return zeichnungsdateischreiben(dateien.datname, f.text());
    }
}
