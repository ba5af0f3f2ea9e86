/*
 * Prints a list of files in one print job by loading them in turn over the data now held by the
 * program. editmulti runs the list dialog and hands over to drucklauf, which first makes sure the
 * current data exist as a file, then starts alledateiendrucken and finally loads that file again.
 * alledateiendrucken gets its printer context from alledateiendruckdialog, loads file after file
 * and splits each picture into pages. The list ts counts from 1 and must have no gaps, and
 * druckerzustand.dc has to stay alive until the job is over.
 */
#include "graphics/output/allesdrucken.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/abbildung.h"
#include "base/bufstream.h"
#include "base/dateien.h"
#include "base/dialogs/abbruch.h"
#include "base/dialogs/dateidialoge.h"
#include "base/dialogs/diazuvo.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/schalter.h"
#include "base/zahltext.h"
#include "base/zuletzt.h"
#include "platform/dialoge.h"
#include "platform/plattform.h"
#include "platform/system.h"

namespace {

std::string t(std::string_view s) { return uebersetzedialog(s); }

void ansichtfreigeben(bool an) {
    if (geraetezustand.ansichtfenster != tfensterid{}) {
        plattform.dialoge->fensterfreigeben(geraetezustand.ansichtfenster, an);
    }
}

}  // namespace

// The cancel window is shared by all objects and made once with empty texts; each print run fills
// in its own.
tallesdrucken::tallesdrucken(std::string_view ndateiendung) : dateiendung(ndateiendung) {
    if (!abbruchdialog2) {
        abbruchdialog2 = std::make_unique<tabbruchdialog2>("", "", "");
    }
}

// Existence is the whole test here. It is made when a name is added and again just before loading,
// as a file may vanish in between.
bool tallesdrucken::istgueltig(const std::string& name) { return dateiexistiert(name); }

void tallesdrucken::setbreitehoehe(double nb, double nh) {
    breite = nb;
    hoehe = nh;
}

// Returns a reference, so a number out of range needs the static empty string to refer to.
const std::string& tallesdrucken::getname(int nr) const {
    static const std::string leer;
    return nr >= 1 && nr <= allesdruckenmax ? ts[static_cast<std::size_t>(nr)] : leer;
}

// Counts up to the first empty entry; a gap would hide the names behind it, which is why loeschen
// closes up the list.
int tallesdrucken::anzahl() const {
    int n = 0;
    for (int i = 1; i <= allesdruckenmax && !ts[static_cast<std::size_t>(i)].empty(); ++i) {
        ++n;
    }
    return n;
}

// The new name goes right behind the last used entry. Duplicates are not looked for, so a file
// added twice is printed twice.
bool tallesdrucken::hinzufuegen(const std::string& name) {
    const int n = anzahl();
    if (n >= allesdruckenmax) {
        return false;
    }
    ts[static_cast<std::size_t>(n + 1)] = name;
    return true;
}

// Numbers out of range are ignored. Deleting 2 from a, b, c leaves a, c and an empty third entry.
void tallesdrucken::loeschen(int nr) {
    if (nr < 1 || nr > allesdruckenmax) {
        return;
    }
    ts[static_cast<std::size_t>(nr)].clear();
    // The used entries close up in their order.
    std::stable_partition(ts.begin() + 1, ts.end(), [](const std::string& s) { return !s.empty(); });
}

// The result is false on all paths. The dialog is built anew in each round because adding or
// deleting changes the title count, the list box and which buttons are active; only printing or
// cancelling leaves the loop.
bool tallesdrucken::editmulti(ptrprocallesdarstellen procallesdarstellen, std::int32_t& welchegraphik,
                              std::string_view szspmsg, const std::string& naktname) {
    if (!gesichert()) {
        druckmeldung("Fehler", "Aktuelle Daten noch nicht gesichert !|", "&OK      |");
        return false;
    }
    aktname = naktname;
    std::vector<std::string> liste;
    for (;;) {
        const int n = anzahl();
        tdiazuvo& d = hauptdialog;
        d.init(geraetezustand.ansichtfenster, t("Mehrere Dateien drucken") + " (" + ganzzahltext(n, 1) + ")", 1);
        const int drucken = d.add(0, 0, "&Drucken       ", dialogart::ok, 0);
        const int druckerknopf = d.add(150, 0, "D&rucker       ", dialogart::abbruch, 0);
        const int abbruch = d.add(300, 0, "&Abbruch       ", dialogart::abbruch, 0);
        const int hinzu = d.add(0, 28, "&Hinzufügen    ", dialogart::abbruch, 0);
        const int alleweg = d.add(150, 28, "Alle lö&schen  ", dialogart::abbruch, 0);
        const int weg = d.add(300, 28, "&Löschen       ", dialogart::knopf, 0);
        d.add(0, 56, "Datei-Liste:", dialogart::text, 0);
        std::string eintraege;
        for (int i = 1; i <= n; ++i) {
            eintraege += pfadkuerzen(ts[static_cast<std::size_t>(i)], 70) + "|";
        }
        const int listbox = d.addlistbox_ohne(0, 84, eintraege, 550, 200, 0, 1);
        if (n == 0) {
            d.setzeaktiv(drucken, false);
            d.setzeaktiv(alleweg, false);
            d.setzeaktiv(weg, false);
        }
        d.schliesselement = abbruch;           // Esc and the close box cancel, not the printer set-up
        const int k = d.doit(false);
        if (k == hinzu) {
            dateidialogtexte("", t("Hinzufügen"), "");
            // The file dialog starts from the last path used; with none yet, or with Shift and
            // Ctrl held down, it starts from the current file.
            if (mydateipfad.empty() || (shiftgedrueckt() && strggedrueckt())) {
                mydateipfad = naktname;
            }
            // The vector outlives the round, so names chosen earlier must go or they could be
            // added again.
            liste.clear();
            if (mehrdateiendialog(mydateipfad, liste)) {
                for (const std::string& name : liste) {
                    if (!istgueltig(name)) {
                        (void)programmmeldung(t("Fehler"), t("Datei") + ":|" + name + "|" + t("ungeeignet !") + "|",
                                              t("OK      |"), 1);
                        continue;
                    }
                    // The name that takes the last free entry is still kept; the message then
                    // appears at once and the remaining chosen names are dropped.
                    if (!hinzufuegen(name) || anzahl() == allesdruckenmax) {
                        (void)programmmeldung(t("Fehler"), t("Maximale Anzahl von Dateien = ") + "500" + "|",
                                              t("OK      |"), 1);
                        break;
                    }
                }
            }
        } else if (k == alleweg) {
            for (auto& s : ts) {
                s.clear();
            }
        } else if (k == weg) {
            // No selection touches nothing.
            loeschen(d.getlistcombosel(listbox));
        } else if (k == druckerknopf) {
            (void)druckereinstellen();
        } else if (k == drucken) {
            drucklauf(procallesdarstellen, welchegraphik, szspmsg);
            return false;
        } else {
            return false;                      // the cancel button, the close box or no dialog
        }
    }
}

void tallesdrucken::kopieloeschen(const std::string& name) {
    (void)dateiloeschen(name);
}

// The current data are overwritten by the printing, so this works in a fixed order: secure them in
// a file, print, load that file again, then remove it if it was only a temporary copy.
void tallesdrucken::drucklauf(ptrprocallesdarstellen procallesdarstellen, std::int32_t& welchegraphik,
                              std::string_view szspmsg) {
    bool temporaer = false;
    if (!dateiexistiert(aktname)) {
        aktname = nonamedateiname(tempverzeichnis() + "x." + dateiendung);
        tbufstream s(aktname, stanlegen);
        // Only a file created here counts as temporary, so a file the user already had is never
        // deleted below.
        temporaer = s.status == stok;
        s.schliessen();
    }
    // Other files are loaded over the data: unsaved data must be safe first.
    if (temporaer && !myspeichern(aktname)) {
        kopieloeschen(aktname);
        druckmeldung("Fehler", "Aktuelle Daten konnten nicht gesichert werden !|Ausgabe abgebrochen !|", "OK      |");
        return;
    }
    // Set again only after a list file has loaded. If reloading fails, it decides whether the user
    // is told and the copy kept.
    zuletztgeladen_.clear();
    alledateiendrucken(procallesdarstellen, welchegraphik, szspmsg);
    const std::string alt = ts[1];
    // myeinlesen takes a list number instead of a name, so entry 1 is lent to the current file and
    // restored whether or not the loading works.
    ts[1] = aktname;
    const bool wieder = myeinlesen(1);
    ts[1] = alt;
    if (!wieder && !zuletztgeladen_.empty()) {
        // The data of the last printed file stay loaded; the copy of the
        // former data is kept.
        (void)programmmeldung(t("Fehler"),
                              t("Datei kann nicht wieder geladen werden:") + "|" + aktname + "|" + t("Geladen ist:") +
                                  "|" + zuletztgeladen_ + "|",
                              t("OK      |"), 1);
    } else if (temporaer) {
        kopieloeschen(aktname);
    }
    if (geraetezustand.ansichtfenster != tfensterid{}) {
        plattform.system->neuzeichnen(geraetezustand.ansichtfenster, true);
    }
}

// On true, druckerzustand.dc holds an open context that matches the chosen settings; on false it
// is empty. The loop ends only on valid input with an unchanged zoom.
bool tallesdrucken::alledateiendruckdialog() {
    auto& p = druckerzustand;
    auto& z = abbildung;
    p.druckabbruch = false;
    gdifreigeben();
    p.dc = druckerdcerzeugen();
    if (!p.dc) {
        return false;
    }
    druckerpruefen(*p.dc);
    // A working copy, so cancelling leaves druckzoom as it was.
    double zoom = z.druckzoom;
    for (;;) {
        const std::uint16_t kopienvorher = p.kopien;
        const double zoomvorher = zoom;
        druckerkopienlesen();
        tdiazuvo& d = hauptdialog;
        d.init(geraetezustand.ansichtfenster, "Mehrere Dateien drucken", 0);
        d.add(0, 0, t("Ausgabegerät: ") + druckername(), dialogart::text, 1);
        d.add(0, 20,
              t("Ausgabegerät [mm]   x = ") + ganzzahltext(z.druckerbreitemm, 1) +
                  " ; y = " + ganzzahltext(z.druckerhoehemm, 1),
              dialogart::text, 1);
        const int format = d.add(20, 48, p.hochformat ? "Hoch&format " : "Quer&format ", dialogart::knopf, 0);
        d.addumrahmung({.links = 0, .oben = 0, .zeichen = 50, .unten = 48}, "Blattgrößen", 0);
        const int auto_ = d.add(0, 104, "automatisch ein&passen", tdiazuvo::setze56(zoomfaktorauto == schalterja), 0);
        const int fzoom = d.feldzeile(0, 170, 132, "Zoomfaktor:", zahltext(zoom, 6, 3), dialogart::zahlfeld);
        d.setzeswapaktiv(fzoom, -auto_, zoomfaktorauto == schalternein);
        d.add(0, 160, "Anzahl Kopien:", dialogart::text, 0);
        int fkopien = 0;
        if (p.maxkopien < 2) {
            d.add(170, 160, ganzzahltext(p.kopien, 2), dialogart::text, 1);
        } else {
            fkopien = d.add(170, 160, ganzzahltext(p.kopien, 2), dialogart::ganzzahlfeld, 0);
        }
        d.addumrahmung({.links = 0, .oben = 104, .zeichen = 50, .unten = 160}, "Für alle Dateien", 0);
        const int ok = d.okabbruchzeile(216, 0, "&OK        ", 150, "&Abbruch   ");
        const int n = d.doit(false);
        if (n != ok && n != format) {
            p.dc.reset();
            return false;
        }
        bool gueltig = true;
        zoomfaktorauto = d.getbool56(auto_);
        if (zoomfaktorauto == schalternein) {
            d.getdoub(fzoom, zoom);
            // Written as a negation so that NaN is refused as well. The refused value stays in the
            // field for correction.
            if (!(zoom >= 0.1 && zoom <= 2)) {
                gueltig = false;
                druckmeldung("Hinweis", "Fehlerhafte Eingabe !|", "  OK  |");
            }
        }
        std::int32_t k = 1;
        if (fkopien > 0) {
            d.getint(fkopien, k);
        }
        // First limited to 1 to 127, then to what the printer can do: with maxkopien 99, an input
        // of 200 becomes 127 and then 99, and 0 becomes 1. The inner maximum keeps one copy even
        // if maxkopien is 0.
        k = std::min<std::int32_t>(std::clamp<std::int32_t>(k, 1, 127), std::max<std::int32_t>(p.maxkopien, 1));
        p.kopien = static_cast<std::uint16_t>(k);
        // The copy count is written while no context is open, and the new context is made
        // afterwards so that it starts from the new setting.
        if (p.kopien != kopienvorher) {
            p.dc.reset();
            kopienschreiben();
            p.dc = druckerdcerzeugen();
            if (!p.dc) {
                return false;
            }
            druckerpruefen(*p.dc);
        }
        if (n == format) {
            p.dc.reset();
            if (p.hochformat) {
                querformatsetzen();
            } else {
                hochformatsetzen();
            }
            p.dc = druckerdcerzeugen();
            if (!p.dc) {
                return false;
            }
            druckerpruefen(*p.dc);
            // Sends the user back to the dialog, so switching the orientation never starts the
            // printing by itself.
            gueltig = false;
        }
        // A changed zoom shows the dialog once more: going from 1 to 0.5 differs by 0.5, so a
        // second OK with 0.5 still in the field is needed.
        if (gueltig && std::abs(zoom - zoomvorher) < 0.001) {
            break;
        }
    }
    z.druckzoom = zoom;
    // No overlap, in line with the zeros passed for page count and page offset during printing.
    z.ueberlappungx = z.ueberlappungy = 0;
    // Stays set for the whole run; alledateiendrucken clears it at the end.
    geraetezustand.systemdialogoffen = true;
    // A plain pointer into the context, so it may be taken only after the last renewal of dc.
    geraetezustand.aktuellerdc = &p.dc->flaeche();
    return true;
}

// Prints the whole list as one document. A refusal by the printer sets fehler, a cancel sets
// druckabbruch, and both stop the page loop and the file loop.
void tallesdrucken::alledateiendrucken(ptrprocallesdarstellen procallesdarstellen, std::int32_t& welchegraphik,
                                       std::string_view szspmsg) {
    auto& p = druckerzustand;
    auto& z = abbildung;
    if (anzahl() == 0) {
        druckmeldung("Hinweis", "Keine Datei ausgewählt !|", "OK      |");
        return;
    }
    if (!alledateiendruckdialog()) {
        druckabgebrochenmelden(false);
        return;
    }
    welchegraphik = geraetdrucker;
    geraetezustand.ausgabegeraet = geraetdrucker;
    tabbruchdialog2* abbruch = abbruchdialog2.get();
    if (abbruch) {
        abbruch->starten();
        abbruch->setzefenstertext("Mehrere Dateien drucken", 0);
        abbruch->setzetext(p.druckergeraet, 1, 1);
    }
    p.druckabbruch = false;
    tdruckerdc& dc = *p.dc;
    bool fehler = false;                       // refused by the printer
    if (dc.dokumentbeginnen(szspmsg)) {
        skalierungundtextfaktor(dc);
        // Automatic fitting overwrites druckzoom for each file, so the user's value is kept here
        // and put back after the document.
        const double zoomvorher = z.druckzoom;
        for (int nr = 1; nr <= allesdruckenmax && !fehler && !p.druckabbruch; ++nr) {
            const std::string name = ts[static_cast<std::size_t>(nr)];
            // Unused entries and files that have vanished are passed over without a message.
            if (name.empty() || !istgueltig(name)) {
                continue;
            }
            // A file that cannot be loaded ends the run but is no printer error; pages already
            // printed remain part of the document.
            if (!myeinlesen(nr)) {
                break;
            }
            zuletztgeladen_ = name;
            // Has to follow the loading, since the size wanted is that of the new picture.
            getbreitehoehe();
            if (abbruch) {
                abbruch->setzetext(name, 2, 1);
            }
            const rblattgroesse bild{breite, hoehe};
            if (zoomfaktorauto == schalterja) {
                z.druckzoom = einpasszoom(bild, z.druckerbreitemm, z.druckerhoehemm);
            }
            // A picture without a usable size, or a count of no pages, still gets one page.
            rkacheln k{1, 1};
            if (breite > 0 && hoehe > 0) {
                k = kachelnzaehlen(z.druckzoom, bild, z.druckerbreitemm, z.druckerhoehemm, 0, 0);
                if (k.seiten() == 0) {
                    k = {1, 1};
                }
            }
            // The cancel window is asked before each page is begun, so a
            // cancel leaves no empty page behind.
            for (int i = 1; i <= k.seiten(); ++i) {
                if (abbruch && abbruch->abbrechenohnedia()) {
                    p.druckabbruch = true;
                    break;
                }
                if (!dc.seitebeginnen()) {
                    fehler = true;
                    break;
                }
                // Each page draws the whole picture again, shifted so that its own part falls on
                // the paper.
                const rseitenversatz v = seitenversatz(i, k.spalten, z.druckerbreitemm, z.druckerhoehemm, 0, 0);
                z.seitenversatzx = v.x;
                z.seitenversatzy = v.y;
                geraetezustand.aktuellerdc = &dc.flaeche();
                (void)procallesdarstellen("", true);
                if (!dc.seitebeenden()) {
                    fehler = true;
                    break;
                }
            }
        }
        // Also reached after a cancel or a page error, so a document that was begun is ended in
        // those cases too.
        dc.dokumentbeenden();
        z.textfaktor = 1.0;
        z.druckzoom = zoomvorher;
    } else {
        fehler = true;
    }
    if (abbruch) {
        abbruch->beenden();
    }
    // The view is enabled and the printer state wound up before the error message is shown.
    ansichtfreigeben(true);
    geraetezustand.systemdialogoffen = false;
    druckende(welchegraphik);
    if (fehler) {
        druckfehlermelden();
    }
}
