/*
 * Shows a change log page by page in a dialog that is built anew for each page turned. A static
 * table, oldest version first, is poured by wasistneufuellen into a twasistneu through neuer and
 * myadd; whatsnew then starts at the last page, so the newest version comes up first. Pages count
 * from 1, which makes anza both the number of pages and the index of the last one. The clipboard
 * copy runs over the same pages from the oldest to the newest.
 */
#include "shell/wasistneu.h"

#include <algorithm>
#include <utility>

#include "base/dialogs/diazuvo.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/klemmbrett.h"
#include "base/textcodec.h"
#include "base/zahltext.h"

// Empty until it is assigned; wasistneufuellen takes its viewer by reference and does not touch
// this pointer.
std::unique_ptr<twasistneu> wasistneu;

namespace {

// The change log, oldest page first: a heading of date and version, then
// what the version brought.
const std::vector<std::vector<std::string_view>> aenderungen = {
    {
        "14.12.2026  Version 0.10",
        " - Programmfenster mit Menüs, Symbolleisten und Statuszeile",
        " - Dialoge und Meldungen; Formeln in Zahlenfeldern",
        " - Zuletzt geladene Dateien im Menü \"Datei\"",
    },
    {
        "14.12.2026  Version 0.20",
        " - Zeichnen auf dem Blatt in Millimetern: Stifte,",
        "   Strichelungen, gefüllte Flächen, Vektorschrift",
        " - Vektorschrift STANDARD.STZ wird mitgeliefert",
    },
    {
        "14.12.2026  Version 0.30",
        " - Laden von Ergebnisdateien aller Kennungen: Strömung,",
        "   Wärme- und Schadstofftransport, alle Systemarten",
        " - Zeitschritte lesen: vorwärts, rückwärts, nach Wahl",
        " - Maximalwerte aller Zeiten",
    },
    {
        "14.12.2026  Version 0.40",
        " - Netz, Umriss, Isolinien und Farbflächen",
        " - Geglättete und Bezier-Isolinien mit Beschriftung",
        " - Blattformat, Blattränder, Schriftgrößen, Zeitformat",
        " - Ergebnisdatei über die Befehlszeile laden",
    },
    {
        "14.12.2026  Version 0.50",
        " - Auswertungsdatei (.da3): Speichern und Wiederherstellen",
        "   des Bildes beim nächsten Laden",
        " - Speichern und Speichern unter",
    },
    {
        "14.12.2026  Version 0.60",
        " - 3D-Ansicht über dem Netz oder einem Raster",
        " - Begleitdatei (.da2), Einstellungsdatei (.alg)",
        " - Bildkoordinaten von Hand (.bxy)",
    },
    {
        "14.12.2026 Version 0.65",
        " - Differenz-Datensatz zweier Ergebnisdateien",
        " - Einzelwerte von Wärme- und Transportdateien",
        " - Menü Info: Maximalwerte und \"Was ist neu ?\"",
    },
    {
        "14.12.2026 Version 0.70",
        " - Stromlinien von Einzel- und Kreispunkten, Endpunkte,",
        "   Punktdatei",
        " - Drucken über mehrere Seiten, Drucker einstellen",
        " - Mehrere Dateien in einem Auftrag drucken",
    },
    {
        "14.12.2026 Version 0.75",
        " - Symbolleiste gefüllt, Symbolleiste 3D dreht die Ansicht",
        " - Daumenkino über alle Zeitschritte",
        " - Geschwindigkeits- und Gradientenpfeile",
        " - Wassermengen der Knoten als Kreisdiagramme, auch",
        "   zwischen zwei Zeiten",
    },
    {
        "14.12.2026 Version 0.80",
        " - Schnitte entlang von Netzknoten: Diagramm einer oder",
        "   aller Zeiten, Zaun im Plan",
        " - Ausgabe als DXF-, .cad-, .dlt- und .qdw-Datei, in die",
        "   Zwischenablage und als Metadatei",
        " - Lupe und Ausschnitt",
    },
    {
        "15.12.2026 Version 0.85",
        " - Ganglinien an bis zu 40 Knoten, Stifte und Datumsachse",
        " - Wassermengen in Vierecken und entlang von Knotenketten",
        " - Sickerlinien vertikal ebener Systeme",
        " - Einzelwerte, ASCII-Raster, Stifte, Datensatzbeschreibung",
        " - Volumen, Schadstoffmasse und Wärmeinhalt",
        " - Markierten Bereich drucken oder kopieren",
    },
    {
        "15.12.2026 Version 0.90",
        " - Legende Boden mit Farbsätzen",
        " - Gespannte Bereiche, GW-Mächtigkeit, GW-Flurabstand",
        " - Legende Allgemein und Legende Schnitt",
        " - Durchfluss durch den Schnitt",
        " - Schnitt- und Knotendateien (.sch_kvr, .knt)",
    },
    {
        "15.12.2026 Version 0.92",
        " - Exportieren: ASCII-Tabelle, QOR-BRANDEL, .jux_dat, ISO",
        " - Ganglinien: Korrelation, Differenzen, Integral,",
        "   ASCII-Tabelle, .gng und .gis",
        " - Legenden kr = f(u), nw = f(u), k = f(t), Ganglinien",
        "   und Ganglinienfortschritt",
        " - Objekte verschieben (F11)",
    },
    {
        "15.12.2026 Version 0.95",
        " - Drawlet-CAD über und unter dem Bild: Linien, Rechtecke,",
        "   Kreise, Texte, Polygone, Bezier-Kurven, Bilder",
        " - Tabellen, Diagramme, Nordpfeil, Messlatte, Fundament",
        " - Werkzeugfenster, Rückgängig und Wiederholen",
        " - Zeichnungsdateien (.dlt), DXF-Import, Klemmbrett",
        " - CAD für Kopfdaten",
    },
    {
        "16.12.2026 Version 0.98",
        " - Werkzeugfenster: Einstellungen, Information, Zeichensätze",
        " - Zeichnungen werden mit der Auswertungsdatei und der",
        "   Begleitdatei gespeichert und geladen",
    },
    {
        "16.12.2026 Version 1.00",
        " - Schnelleres Lesen großer Ergebnisdateien",
        " - Schnelleres Zeichnen von Netzen und Farbflächen",
        " - Zu große ASCII-Raster werden gemeldet",
        " - Fehlgeschlagenes Drucken wird gemeldet; ohne",
        "   installierten Drucker ein Hinweis",
    },
    {
        "17.12.2026 Version 1.01",
        " - Hilfe öffnet das Handbuch (Deutsch und Englisch)",
        " - Englische Texte für Menüs, Dialoge und Bilder",
        " - Fehler behoben: Schriftart, Wassermengen zwischen",
        "   2 Zeiten, Ganglinien, Schnitt und Legenden",
        " - Fehler behoben: Drawlet-CAD, Schraffur, DXF und Bilder",
        " - Schnelleres Laden und Auswerten großer Dateien",
    },
};

}  // namespace

// The list starts with one entry, the unused entry 0, so it holds anza + 1 entries from the
// beginning, while anza is still 0.
twasistneu::twasistneu(std::string nprogname, std::string nversionsnr)
    : liste(1), progname_(std::move(nprogname)), versionsnr_(std::move(nversionsnr)) {}

// On an empty log this opens page 1 itself, so a caller need not call neuer first. Calling neuer
// before the first line gives the same page 1, because anza is then no longer 0.
void twasistneu::myadd(std::string_view ns) {
    if (anza == 0) {
        anza = 1;
    }
    // Has an effect just for the line that opens page 1, where 1 entry becomes 2; after neuer the
    // list has its anza + 1 entries already.
    liste.resize(static_cast<std::size_t>(anza) + 1);
    liste[static_cast<std::size_t>(anza)].emplace_back(ns);
}

// With one page present, anza goes from 1 to 2 and the list from 2 to 3 entries. The page exists
// before it has a line, and the viewer can show it empty.
void twasistneu::neuer() {
    ++anza;
    liste.resize(static_cast<std::size_t>(anza) + 1);
}

// Collects the translated lines of all pages first and hands them to the clipboard in one go at
// the end. No separator is put between pages; the heading in a page's first line marks where it
// begins.
void twasistneu::klemmbrettkopieren() const {
    ttextklemmbrett kb;
    // When the text cannot be set up, the copy ends here without a message and nothing is handed
    // over.
    if (!kb.init()) {
        return;
    }
    // In the dialog's language, part by part as the dialog shows the lines.
    for (int p = 1; p <= anza; ++p) {
        // Pages count from 1, so the unused entry 0 is left out.
        for (const auto& zeile : liste[static_cast<std::size_t>(p)]) {
            kb.add(uebersetze(zeile, 5, 2), 0);
        }
    }
    (void)kb.kopieren(true);
}

// One pass of the loop is one dialog: it is built for page p, doit returns the number of the
// button pressed, and that is compared with the numbers add gave out. Back and forward change p
// and go round again; every other outcome leaves the viewer.
void twasistneu::whatsnew(bool /*menue*/) {
    // Without pages p would start at 0 and the loop would show the unused entry 0.
    if (anza == 0) {
        return;
    }
    // One size for every page: the longest line and the longest page.
    int w = 60, n = 2;
    // The starting values of 60 characters and 2 lines are minimums. Two lines are needed because
    // a page that has just its heading gets a second line further down.
    for (int p = 1; p <= anza; ++p) {
        const auto& seite = liste[static_cast<std::size_t>(p)];
        for (const auto& zeile : seite) {
            w = std::max(w, utf8zeichen(zeile));
        }
        n = std::max(n, static_cast<int>(seite.size()));
    }
    // Starts at the newest page, which is the last one.
    int p = anza;
    for (;;) {
        // The shared main dialog is set up again for every page, since the title, the lines and
        // the button states depend on p.
        tdiazuvo& dia = hauptdialog;
        dia.init(geraetezustand.ansichtfenster,
                 uebersetzedialog("Was ist neu ? (Nr ") + ganzzahltext(p, 1) + uebersetzedialog(" von ") +
                     ganzzahltext(anza, 1) + ")",
                 1);
        const auto& seite = liste[static_cast<std::size_t>(p)];
        for (std::size_t i = 0; i < seite.size(); ++i) {
            dia.add(0, 20 * static_cast<int>(i), seite[i], dialogart::text, 0);
        }
        // A page with nothing but its heading gets this stock line at 20, the place of the second
        // line. It is put into the dialog and not into liste, so the clipboard copy does not
        // contain it.
        if (seite.size() == 1) {
            dia.add(0, 20, "- Allgemeine Kosmetik", dialogart::text, 0);
        }
        // The frame ends at the last line of the longest page, not of this one. The built-in log
        // has at most 7 lines on a page, which gives 7 * 20 - 20 = 120.
        dia.addumrahmung({.links = 0, .oben = 0, .zeichen = w, .unten = n * 20 - 20}, "Was ist neu ?", 0);
        // The buttons stand 56 below that, at 176 for 7 lines. As n is the same for all pages,
        // they keep their place while the user turns pages.
        const int y = n * 20 - 20 + 56;
        const int zurueck = dia.add(0, y, "&Zurück       ", dialogart::knopf, 0);
        const int vor = dia.add(150, y, "&Vorwärts     ", dialogart::knopf, 0);
        const int schliessen = dia.add(300, y, "&Schliessen   ", dialogart::ok, 0);
        const int kopieren = dia.add(450, y, "Alles ins Klemmbrett kopieren", dialogart::knopf, 0);
        // Back is off on page 1 and forward is off on page anza, so a single page has both off.
        dia.setzeaktiv(zurueck, p > 1);
        dia.setzeaktiv(vor, p < anza);
        const int knopf = dia.doit(false);
        // Tested before the page buttons, so when the flag is set no page is turned, whatever
        // number knopf holds.
        if (dia.keincancelbutton || knopf == schliessen) {
            return;
        }
        // The limits are tested again here, which keeps p within 1 to anza even if the number of a
        // switched-off button came back.
        if (knopf == zurueck && p > 1) {
            --p;
        } else if (knopf == vor && p < anza) {
            ++p;
        } else if (knopf == kopieren) {
            // Copies the whole log, not just the page shown, and then closes the viewer.
            klemmbrettkopieren();
            return;
        } else {
            return;
        }
    }
}

// Expects an empty viewer: neuer is called between pages and not before the first, so on a filled
// one the first page's lines would join its last page. The 17 pages of the table lead to 16 calls
// of neuer and to anza 17.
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
