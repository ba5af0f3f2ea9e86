#include "shell/wasistneu.h"

#include <algorithm>
#include <utility>

#include "base/dialogs/diazuvo.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/klemmbrett.h"
#include "base/textcodec.h"
#include "base/zahltext.h"

std::unique_ptr<twasistneu> wasistneu;

namespace {

// The change log: 51 pages, oldest first; a heading of date and version, then the entries.
const std::vector<std::vector<std::string_view>> aenderungen = {
    {"12.3.1998  Version 1.00", " - Laden von Ergebnisdateien aller Kennungen"},
    {"19.6.1998  Version 1.20", "  - Netzdarstellung mit Knoten- und Elementnummern"},
    {"12.9.1998  Version 1.40", " - Isolinien der Potentiale", " - Farbige Flächen"},
    {"21.2.1999  Version 1.60", "  - Zeitschritte vorwärts und rückwärts lesen"},
    {"20.4.1999  Version 1.65", " - Geschwindigkeitspfeile an Knoten und Elementen", "   (auf Wunsch der Anwender)"},
    {"9.9.1999  Version 1.85", "  - Stromlinien vorwärts und rückwärts", "  - Endrechtecke für Stromlinien"},
    {"7.12.1999 Version 2.00", " - Schnitte entlang von Systemknoten"},
    {"13.5.2000 Version 2.10", "  - Ganglinien an gewählten Knoten"},
    {"21.8.2000 Version 2.20", " - Wassermengen in Vierecken", " - Wassermengen entlang von Knotenketten"},
    {"24.1.2001 Version 2.25", "  - Legenden frei verschiebbar"},
    {"6.3.2001 Version 2.45", " - Drucken über mehrere Seiten"},
    {"10.5.2001 Version 2.50", "  - DXF-Ausgabe des Blattes", "  - DXF-Einlesen in Zeichnungen"},
    {"16.9.2001 Version 2.70", " - Auswertungsdatei speichert alle Einstellungen"},
    {"23.2.2002 Version 2.85", "  - Daumenkino über alle Zeitschritte"},
    {"24.7.2002 Version 3.05", " - 3D-Ansicht der Potentiale", " - Drehen mit Maus und Knöpfen"},
    {"5.12.2002 Version 3.15", "  - Sickerlinien in vertikalen Systemen"},
    {"2.2.2003 Version 3.25", " - Wassergehalte ungesättigter Böden"},
    {"7.7.2003 Version 3.35", "  - Einzelwerte am nächsten Knoten"},
    {"25.12.2003 Version 3.45", " - Differenz-Datensatz zweier Berechnungen"},
    {"17.5.2004 Version 3.60", "  - Differenzisolinien zur Anfangszeit"},
    {"18.9.2004 Version 3.80", " - Schichtgrenzen und Schichtdicken", "   (auf Wunsch der Anwender)"},
    {"19.2.2005 Version 3.90", "  - Mächtigkeit und Flurabstand"},
    {"22.6.2005 Version 3.95", " - Gespannte Bereiche"},
    {"20.10.2005 Version 4.05", "  - Volumen, Masse und Wärmeinhalt"},
    {"18.2.2006 Version 4.25", " - Export für Zeitganglinien"},
    {"23.4.2006 Version 4.35", "  - ASCII-Export der Knotenwerte"},
    {"10.8.2006 Version 4.40", " - Einstellungsdatei laden und speichern"},
    {"16.10.2006 Version 4.55", "  - Bildkoordinaten festlegen"},
    {"12.12.2006 Version 4.60", " - Lupe und Ausschnitt"},
    {"5.5.2007 Version 4.65", "  - Zwischenablage für Bilder und Metadateien"},
    {"14.9.2007 Version 4.80", " - Schriftkopf mit eigenem Editor"},
    {"2.11.2007 Version 5.00", "  - Zeichnungen in 20 Ebenen"},
    {"13.1.2008 Version 5.20", " - Übersetzung der Texte ins Englische"},
    {"18.5.2008 Version 5.30", "  - Spanische und russische Texte"},
    {"2.8.2008 Version 5.40", " - Mausrad zum Zoomen"},
    {"3.10.2008 Version 5.45", "  - Symbolleiste frei einstellbar"},
    {"7.12.2008 Version 5.60", " - Kriging und Variogramm"},
    {"20.4.2009 Version 5.70", "  - Gridding gestreuter Werte"},
    {"23.7.2009 Version 5.75", " - Bezier-Isolinien", " - Strichelung der Isolinien"},
    {"11.11.2009 Version 5.85", "  - Farbsätze speichern"},
    {"28.2.2010 Version 6.00", " - Bodenlegende als Tabelle", "   (auf Wunsch der Anwender)"},
    {"15.7.2010 Version 6.20", "  - Schnitte über alle Zeiten"},
    {"21.12.2010 Version 6.40", " - Durchfluss durch Schnitte"},
    {"20.2.2011 Version 6.60", "  - Korrelation von Ganglinien"},
    {"14.6.2011 Version 6.70", " - Datumsangaben statt Zeiten"},
    {"14.10.2011 Version 6.80", "  - Monate zu 30 Tagen"},
    {"18.2.2012 Version 6.90", " - Wärmetransport mit Temperaturen"},
    {"26.4.2012 Version 7.05", "  - Schadstofftransport mit Konzentrationen"},
    {"1.8.2012 Version 7.20", " - Große Netze bis 225000 Knoten"},
    {"2.11.2012 Version 7.30", "  - Schnelleres Lesen großer Dateien"},
    {"12.4.2013 Version 7.40", " - Hilfe aktualisiert"},
};

}  // namespace

twasistneu::twasistneu(std::string nprogname, std::string nversionsnr)
    : liste(1), progname_(std::move(nprogname)), versionsnr_(std::move(nversionsnr)) {}

void twasistneu::myadd(std::string_view ns) {
    if (anza == 0) {
        anza = 1;
    }
    liste.resize(static_cast<std::size_t>(anza) + 1);
    liste[static_cast<std::size_t>(anza)].emplace_back(ns);
}

void twasistneu::neuer() {
    ++anza;
    liste.resize(static_cast<std::size_t>(anza) + 1);
}

void twasistneu::klemmbrettkopieren() const {
    ttextklemmbrett kb;
    if (!kb.init()) {
        return;
    }
    const bool uebersetzen = uebersetzer && uebersetzer->schalter_dialog_uebersetzengesetzt();
    for (int p = 1; p <= anza; ++p) {
        for (const auto& zeile : liste[static_cast<std::size_t>(p)]) {
            kb.add(uebersetzen ? uebersetzer->uebersetzen(zeile, 5, 2) : zeile, 0);
        }
    }
    (void)kb.kopieren(true);
}

void twasistneu::whatsnew(bool /*menue*/) {
    if (anza == 0) {
        return;
    }
    // One size for every page: the longest line and the longest page.
    int w = 60, n = 2;
    for (int p = 1; p <= anza; ++p) {
        const auto& seite = liste[static_cast<std::size_t>(p)];
        for (const auto& zeile : seite) {
            w = std::max(w, utf8zeichen(zeile));
        }
        n = std::max(n, static_cast<int>(seite.size()));
    }
    int p = anza;
    for (;;) {
        tdiazuvo& dia = hauptdialog;
        dia.init(geraetezustand.ansichtfenster,
                 uebersetzedialog("Was ist neu ? (Nr ") + ganzzahltext(p, 1) + uebersetzedialog(" von ") +
                     ganzzahltext(anza, 1) + ")",
                 1);
        const auto& seite = liste[static_cast<std::size_t>(p)];
        for (std::size_t i = 0; i < seite.size(); ++i) {
            dia.add(0, 20 * static_cast<int>(i), seite[i], 1, 0);
        }
        if (seite.size() == 1) {
            dia.add(0, 20, "- Allgemeine Kosmetik", 1, 0);
        }
        dia.addumrahmung(0, 0, w, n * 20 - 20, "Was ist neu ?", 0);
        const int y = n * 20 - 20 + 56;
        const int zurueck = dia.add(0, y, "&Zurück       ", 9, 0);
        const int vor = dia.add(150, y, "&Vorwärts     ", 9, 0);
        const int schliessen = dia.add(300, y, "&Schliessen   ", 8, 0);
        const int kopieren = dia.add(450, y, "Alles ins Klemmbrett kopieren", 9, 0);
        dia.setzeaktiv(zurueck, p > 1);
        dia.setzeaktiv(vor, p < anza);
        const int knopf = dia.doit(false);
        if (dia.keincancelbutton || knopf == schliessen) {
            return;
        }
        if (knopf == zurueck && p > 1) {
            --p;
        } else if (knopf == vor && p < anza) {
            ++p;
        } else if (knopf == kopieren) {
            klemmbrettkopieren();
            return;
        } else {
            return;
        }
    }
}

void wasistneufuellen(twasistneu& w) {
    for (std::size_t p = 0; p < aenderungen.size(); ++p) {
        if (p > 0) {
            w.neuer();
        }
        for (const auto zeile : aenderungen[p]) {
            w.myadd(zeile);
        }
    }
}
