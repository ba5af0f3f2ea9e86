/*
 * Writes a drawing to a file and reads one back, including the questions asked beforehand. Saving
 * asks for a name, builds the whole text in memory and then replaces the file. Loading first asks
 * about unsaved changes, then how to load, then for the name, and parses only after the whole file
 * has been read. The answers about layers and layer names travel through ebenenwahl: ladenfragen
 * stores them there and laden turns them into the arguments of load.
 */
#include <algorithm>
#include <string>

#include "base/bufstream.h"
#include "base/dateien.h"
#include "base/dialogs/dateidialoge.h"
#include "base/dialogs/diazuvo.h"
#include "base/dialogs/uebersetzer.h"
#include "base/schalter.h"
#include "base/umgebung.h"
#include "drawing/editor/ladeknoepfe.h"
#include "drawing/editor/zeichnung.h"
#include "drawing/editor/zeichnungsumgebung.h"

// The load and save questions of the tool window and the layer dialog.

namespace {

// Drawing files above this size are refused before they are read.
constexpr std::int64_t dateimaximum = std::int64_t{1} << 30;

// The whole file as bytes; false when it cannot be opened or read.
bool zeichnungsdateilesen(const std::string& name, std::string& text) {
    tbufstream s;
    if (!dateioeffnen(s, name)) {
        return false;
    }
    const std::int64_t groesse = s.groesse();
    // A negative size counts as a failure, while a file of exactly 1 GiB still passes. An empty
    // file succeeds with an empty text.
    bool gut = groesse >= 0 && groesse <= dateimaximum;
    if (gut) {
        text.assign(static_cast<std::size_t>(groesse), '\0');
        std::size_t gelesen = 0;
        // Reads in pieces of at most 16 MiB, so a 40 MiB file takes reads of 16, 16 and 8. A piece
        // that comes back short ends the loop with gut false; max keeps a negative result from
        // wrapping the unsigned count.
        while (gut && gelesen < text.size()) {
            const auto n = static_cast<std::int32_t>(std::min<std::size_t>(text.size() - gelesen, 1 << 24));
            const std::int32_t r = s.read(text.data() + gelesen, n);
            gut = r == n;
            gelesen += static_cast<std::size_t>(std::max(r, 0));
        }
    }
    s.schliessen();
    return gut;
}

void nichtlesbar(const std::string& name) {
    (void)basisumgebung->uebersetztemeldungsbox("Fehler", "Datei nicht lesbar !|" + alsname(name) + "|", "OK      |",
                                                1);
}

}  // namespace

bool tdrwlet::zeichnungsdateischreiben(const std::string& name, const std::string& text) {
    tneuedatei f(name);
    // Each step runs only when the one before succeeded, so ersetzen is reached only after every
    // byte was written and the new file was finished.
    if (f.anlegen() && f.schreiben(text.data(), text.size()) && f.abschliessen() && f.ersetzen()) {
        return true;
    }
    speicherfehlermeldung(name);
    return false;
}

bool tdrwlet::sichern() { return dateisichern(false); }

bool tdrwlet::auswahlsichern() { return dateisichern(true); }

bool tdrwlet::dateisichern(bool auswahl) {
    if (!speicherdialog(dateien.datpfad, dateien.datname)) {
        return false;
    }
    // Written whole into memory first: the drawing is marked saved only
    // once the file stands, and a selection saved alone leaves it as it is.
    const bool nurauswahl = auswahl && getartcad() == DWLbewegen_ && etwasselektiert();
    tzeilenschreiber f;
    save(f, false, !nurauswahl);
    if (!zeichnungsdateischreiben(dateien.datname, f.text())) {
        return false;
    }
    if (!nurauswahl) {
        alsgesichertmarkieren();
    }
    return true;
}

bool ladeknoepfezeigen(tdiazuvo& dia, int y, bool leer, bool& hinzu) {
    // A button number of 0 stands for "not offered". With an empty drawing dazu keeps that 0, so
    // the test after the dialog must not take a result of 0 for the adding button.
    int neu = 0, dazu = 0;
    if (leer) {
        neu = dia.okabbruchzeile(y, 0, "&OK       ", 150, "&Abbruch  ");
    } else {
        neu = dia.add(0, y, "Neu laden  ", dialogart::ok, 0);
        dazu = dia.okabbruchzeile(y, 150, "Hinzu laden", 300, "Abbruch     ");
    }
    const int w = dia.doit(false);
    if (w != neu && (dazu == 0 || w != dazu)) {
        return false;
    }
    hinzu = dazu != 0 && w == dazu;
    return true;
}

bool tdrwlet::ladenfragen(bool fuerebene, bool& hinzu) {
    const std::int32_t stufe = cadversion();
    const bool leer = keineobjekte();
    // This level has no layer dialog. The setting is forced to 5, which makes laden pass the
    // drawing layer to load, and an empty drawing needs no question at all.
    if (stufe <= 1) {
        ebenenwahl.datenaufzeichenebeneladen = 5;
        if (leer) {
            hinzu = false;
            return true;
        }
        const int w = basisumgebung->uebersetztemeldungsbox("Bestätigen", "Wie laden ?|", "neu    |hinzu  |Abbruch|", 1);
        if (w != 1 && w != 2) {
            return false;
        }
        hinzu = w == 2;
        return true;
    }
    // The counts must be fresh before the list is built, because each entry shows the number of
    // objects on its layer; layer 1 is at index 0.
    ebenenobjektezaehlen();
    tdiazuvo& dia = hauptdialog;
    dia.init(hhwnd_, "Bestätigen", 0);
    int liste = 0, aufebene = 0, uebernehmen = 0, namen = 0;
    int y = 0;
    if (fuerebene) {
        dia.add(0, y, "Auf welche Ebene laden ?", dialogart::text, 0);
        y += 30;
        std::string eintraege;
        for (int e = 1; e <= ebenenanzahl; ++e) {
            eintraege += ebenentextvon(e) + "  (" +
                         std::to_string(ebenenwahl.anzobjekteproebene[static_cast<std::size_t>(e - 1)]) +
                         uebersetzedialog(" Objekte") + ")|";
        }
        liste = dia.addcombo(0, y, eintraege, 400, 300, std::clamp(ebenenwahl.aktu_ladeneebene, 1, ebenenanzahl), 1);
        y += 40;
    } else {
        dia.add(0, y, "Wie laden ?", dialogart::text, 0);
        y += 30;
        const std::string ebene =
            stufe == 3 ? ebenennamezeigen(std::clamp(aktzeichenebene_, 1, ebenenanzahl))
                       : std::to_string(aktzeichenebene_);
        aufebene = dia.add(0, y, uebersetzedialog("Auf Zeichenebene") + " (" + ebene + ")",
                           tdiazuvo::setze56(ebenenwahl.datenaufzeichenebeneladen == schalterja), 1);
        y += 30;
        uebernehmen = dia.add(0, y, "Ebenen übernehmen",
                              tdiazuvo::setze56(ebenenwahl.datenaufzeichenebeneladen != schalterja), 0);
        dia.nureiner(1, 1, aufebene, uebernehmen);
        y += 30;
        if (stufe == 3) {
            namen = dia.add(0, y, "Ebenenbezeichnung auch laden, wenn vorhanden",
                            tdiazuvo::setze56(ebenenwahl.ebenenbezeichnungladen == schalterja), 0);
            y += 30;
        }
    }
    // A cancelled dialog leaves here, before any answer is copied into ebenenwahl.
    if (!ladeknoepfezeigen(dia, y + 10, leer, hinzu)) {
        return false;
    }
    if (fuerebene) {
        ebenenwahl.aktu_ladeneebene = std::clamp(dia.getlistcombosel(liste), 1, ebenenanzahl);
    } else {
        ebenenwahl.datenaufzeichenebeneladen = dia.getbool56(aufebene);
        if (namen != 0) {
            ebenenwahl.ebenenbezeichnungladen = dia.getbool56(namen);
        }
    }
    return true;
}

bool tdrwlet::laden(bool hinzu, bool fuerebene) {
    if (!gesichert() && basisumgebung->uebersetztemeldungsbox("Hinweis", "Aktuelle Daten noch nicht gesichert !|",
                                                              "  OK  | Abbruch |", 2) != 1) {
        return false;
    }
    if (!ladenfragen(fuerebene, hinzu) || !oeffnendialog(dateien.datpfad, dateien.datname)) {
        return false;
    }
    std::string text;
    if (!zeichnungsdateilesen(dateien.datname, text)) {
        nichtlesbar(dateien.datname);
        return false;
    }
    const std::int32_t zeichenebene = aktzeichenebene_;
    // load works on the current drawing layer, so the chosen layer takes its place for the call
    // and the user's own layer is put back afterwards, whether or not the load succeeded.
    if (fuerebene) {
        aktzeichenebene_ = ebenenwahl.aktu_ladeneebene;
    }
    kommeausladen_ = true;
    tzeilenleser f(text);
    const bool stufe3 = cadversion() == 3;
    const bool geladen = load(f, hinzu, true, fuerebene || ebenenwahl.datenaufzeichenebeneladen == 5, fuerebene,
                              ebenenwahl.ebenenbezeichnungladen == 5 && stufe3, true);
    // Taking over layer names holds for one load; the next one does it only if the dialog switches
    // it on again.
    ebenenwahl.ebenenbezeichnungladen = 6;
    aktzeichenebene_ = zeichenebene;
    kommeausladen_ = false;
    if (geladen) {
        zeichnungsumgebung->ansichtneuzeichnen();
    }
    return geladen;
}
