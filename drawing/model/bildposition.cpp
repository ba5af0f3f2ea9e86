// The positioning dialog of a picture.

#include <cmath>
#include <memory>

#include "base/dateien.h"
#include "base/dialogs/dateidialoge.h"
#include "base/dialogs/diazuvo.h"
#include "base/dialogs/meldung.h"
#include "base/dialogs/uebersetzer.h"
#include "base/schalter.h"
#include "base/zahltext.h"
#include "drawing/model/bildlesen.h"
#include "drawing/model/bittmap.h"
#include "drawing/model/objektliste.h"

// Built on the first call, so its constructor reads the defaults and the working directory as they
// stand then. positioniere overwrites it on each entry and uses it as its undo copy; a reference
// kept from before then shows the other picture.
tbittmap& standardbild() {
    static std::unique_ptr<tbittmap> b;
    if (!b) {
        b = std::make_unique<tbittmap>("*");
    }
    return *b;
}

namespace {

constexpr std::string_view grafikfehler = "|hat kein gültiges Grafikformat !|";

// Why a picture file was not loaded: broken, or of a kind not read.
std::string_view grafikfehlerzu(const std::string& name) {
    // Asked after a load has failed, to choose between the two messages; the file is looked at a
    // second time for this.
    return bilddateiartnichtgelesen(name) ? "|ist eine Grafikdatei einer nicht unterstützten Art !|" : grafikfehler;
}

// An infinite or undefined number in a field counts as 0, so a coordinate or size is not taken
// over as one.
double feld(const tdiazuvo& dia, int nr) {
    double d = 0;
    dia.getdoub(nr, d);
    return std::isfinite(d) ? d : 0;
}

void fehler(const std::string& name, std::string_view text) {
    mymessagebox("Fehler", alsname(name) + std::string(text), "OK      |", 1, false);
}

// The height of a loaded picture that keeps its proportions on paper at
// width rb (the drawing's y scale differs from its x scale by mymx).
double proportionalehoehe(const tbittmap& b) {
    // Cast first, as the pixel sizes would otherwise divide as whole numbers. 800 x 600 pixels at
    // rb = 100 give 75 with mymx = 1 and 37.5 with mymx = 2. The pixel width must not be 0: both
    // callers come here after ladedatei returned true.
    return static_cast<double>(b.geturhoehe()) / b.geturbreite() * b.rb / b.mymx;
}

// For n = 3 the text is "1|2|3|", for n below 1 it is empty. Entry number and page number are the
// same, so a selection can be used as the page directly.
std::string seitenliste(std::int32_t n) {
    std::string s;
    for (std::int32_t i = 1; i <= n; ++i) {
        s += std::to_string(i) + "|";
    }
    return s;
}

// "übe&rnehmen  ": the original proportions, keeping width or height.
void proportionuebernehmen(tbittmap& b) {
    bool massstab = false;
    // With scales this close the correction would change next to nothing, so the question is left
    // out.
    if (std::abs(b.mymx - 1) > 0.001) {
        massstab = mymessagebox("Bestätigen", "Unterschiedliche Maßstäbe berücksichtigen ?|", "ja      |nein    |", 1,
                                false) == 1;
    }
    // Both branches follow from this ratio. For 800 x 600 pixels it is 0.75: keeping width 200
    // gives height 150, or 75 with the scales at mymx = 2; keeping height 75 gives width 100, or
    // 200 with the scales. Corrected or not, the two directions are each other's inverse.
    const double hzub = static_cast<double>(b.geturhoehe()) / b.geturbreite();
    switch (mymessagebox("Bestätigen", "Was beibehalten ?|", "Breite    |Höhe      |Abbruch   |", 1, false)) {
    case 1:
        b.rh = hzub * b.rb;
        if (massstab) {
            b.rh /= b.mymx;
        }
        break;
    case 2:
        b.rb = b.rh / hzub;
        if (massstab) {
            b.rb *= b.mymx;
        }
        break;
    default:
        break;
    }
}

} // namespace

// Runs the dialog in a loop on the picture itself, not on a copy. True after OK or deleting, false
// after cancelling or a failed load; hinvor then tells the caller where to move the picture, 0
// meaning not at all.
bool tbittmap::positioniere(std::int32_t& hinvor, std::int32_t myebene, tfensterid h) {
    hinvor = 0;
    // The copy shares the decoded picture: keeping and restoring it reads
    // no file.
    standardbild() = *this;
    // Taken before anything is loaded: it decides how cancelling undoes the work and whether a
    // delete button is offered.
    const bool vorhergeladen = geladen();
    // Cancelled: a new picture is unloaded (its name kept), one placed
    // before is restored as it was.
    const auto zuruecknehmen = [&] {
        if (vorhergeladen) {
            *this = standardbild();
        } else {
            // loesche clears dateiname, so the name is set aside and put back afterwards.
            const std::string name = dateiname;
            loesche();
            dateiname = name;
        }
    };
    // Static, so its content carries over from one open dialog to the next, also between pictures.
    static std::string vorlage;
    if (!vorhergeladen) {
        std::string name = dateiname;
        if (!bildoeffnendialog(vorlage, name)) {
            return false;
        }
        if (!ladedatei(name, akt_pdf_page, 100)) {
            fehler(name, binpdf(name) ? "|Auflösung zu groß!|" : grafikfehlerzu(name));
            return false;
        }
        // The width is already set, by default from bildstandardbreite; the height is fitted to
        // it.
        rh = proportionalehoehe(*this);
    }
    tdiazuvo& dia = hauptdialog;
    for (;;) {
        const bool mitbild = geladen();
        // The dialog edits the ratio instead of the height. A width of 0 would divide by zero, so
        // the ratio shown is then 1.
        const double q = rb == 0 ? 1 : rh / rb;
        dia.init(h, uebersetzedialog("Grafik") + ebenenzusatztext(myebene), 1);
        int y = 0;
        const int datei =
            dia.add(0, y, mitbild ? pfadkuerzen(dateiname, 50) : uebersetzedialog("Grafik laden"), dialogart::knopf, 1);
        if (mitbild) {
            y += 54;
            dia.add(0, y, "Anzahl Pixel: x = " + std::to_string(breite) + "  y = " + std::to_string(hoehe),
                    dialogart::text, 0);
            dia.addumrahmung({.links = 0, .oben = 0, .zeichen = 62, .unten = y}, "Grafik-Info", 0);
        }
        y += 64;
        const int ymasse = y;
        const int fx = dia.feldzeile(0, 100, y, "x (links):", zahltext(rx, 10, 3), dialogart::zahlfeld);
        const int fy = dia.feldzeile(250, 350, y, "y (oben):", zahltext(ry, 10, 3), dialogart::zahlfeld);
        y += 28;
        const int fb = dia.feldzeile(0, 100, y, "Breite:", zahltext(rb, 10, 3), dialogart::zahlfeld);
        y += 28;
        const int fq = dia.feldzeile(0, 150, y, "Höhe/Breite: ", zahltext(q, 12, 6), dialogart::zahlfeld);
        // These stay 0 when their control is not added in this pass; seite and liste are tested
        // for that before their selection is read.
        int uebernehmen = 0, rahmen = 0, transparent = 0, seite = 0;
        if (mitbild) {
            y += 28;
            const int original =
                dia.add(0, y, "Höhe/Breite (Original) = " + zahltext(static_cast<double>(hoehe) / breite, 1, 6),
                        dialogart::text, 0);
            uebernehmen = dia.add(250, y, "übe&rnehmen  ", dialogart::knopf, 0);
            // The button right of the value as it is measured: a tall picture's has more digits.
            dia.defspalten(original, uebernehmen, 2, 0);
            y += 32;
            rahmen = dia.add(0, y, "&mit Rahmen", tdiazuvo::setze56(mitrahmen == schalterja), 0);
            transparent =
                dia.add(200, y, "&transparent darstellen", tdiazuvo::setze56(bitmaptransparent == schalterja), 0);
        }
        if (bildzustand.pdferlaubt && binpdf(dateiname) && anz_pdf_pages > 1) {
            y += 32;
            dia.add(0, y, "Seite der PDF-Datei:", dialogart::text, 0);
            seite = dia.addcombo(200, y, seitenliste(anz_pdf_pages), 50, 200, akt_pdf_page, 1);
        }
        dia.addumrahmung({.links = 0, .oben = ymasse, .zeichen = 62, .unten = y}, "Abmessungen", 0);
        int alsstandard = 0, standarduebernehmen = 0;
        if (mitbild) {
            y += 56;
            alsstandard = dia.add(0, y, "als Standard set&zen", dialogart::kreuzaus, 0);
            standarduebernehmen = dia.add(200, y, "Stan&dard übernehmen", dialogart::kreuzaus, 0);
            dia.verknoder(alsstandard, standarduebernehmen);
        }
        int liste = 0;
        if (mitbild) {
            y += 36;
            // Selections count from 1: "nicht bewegen" is 1, "vor" is 5, and the texts from
            // ebenenlistentext follow from 6. Less 1 this makes hinvor 0 for not moving, 1 to 4
            // for the moves and 5 upwards for the layers. A new fixed entry shifts these numbers
            // for the callers.
            liste = dia.addcombo(0, y, uebersetzedialog("nicht bewegen|nach hinten|nach vorne|zurück|vor|") +
                                           ebenenlistentext(),
                                 150, ebenencombohoehe(), 1, 1);
        }
        y += 36;
        const int ok = dia.okabbruchzeile(y, 0, "&OK      ", 150, "&Abbruch ");
        const int loeschen = vorhergeladen ? dia.add(300, y, "&löschen ", dialogart::knopf, 0) : 0;
        const int knopf = dia.doit(false);

        // Whatever is not one of the handled buttons counts as cancelling, and undoes changes from
        // earlier passes of the loop too.
        if (knopf != ok && knopf != loeschen && knopf != datei && knopf != uebernehmen) {
            zuruecknehmen();
            return false;
        }
        if (knopf == loeschen) {
            const std::string name = dateiname;
            loesche();
            dateiname = name;
            return true;
        }
        hinvor = liste != 0 ? dia.getlistcombosel(liste) - 1 : 0;
        bittmapsave = false;
        rx = feld(dia, fx);
        ry = feld(dia, fy);
        rb = feld(dia, fb);
        const double neuq = feld(dia, fq);
        // The height is always derived from the two fields: width 200 and ratio 0.375 give 75.
        rh = neuq * rb;
        // After the fields are read, so that it works on the width and height just typed rather
        // than on the old ones.
        if (knopf == uebernehmen) {
            proportionuebernehmen(*this);
        }
        if (mitbild) {
            mitrahmen = dia.getbool56(rahmen);
            bitmaptransparent = dia.getbool56(transparent);
        }
        if (seite != 0) {
            // The new page is rendered first and stored only on success. The pixel sizes follow
            // it, while the size on paper stays as typed.
            const std::int32_t neueseite = dia.getlistcombosel(seite);
            if (neueseite >= 1 && neueseite != akt_pdf_page) {
                // A page that cannot be rendered leaves the one shown.
                if (auto b = pdf2bitmap.GetBitmap(dateiname, neueseite, 300)) {
                    bild = std::move(b);
                    akt_pdf_page = neueseite;
                    breite = bild->breite();
                    hoehe = bild->hoehe();
                } else {
                    fehler(dateiname, "|Auflösung zu groß!|");
                }
            }
        }
        // Setting the standard goes before taking it over if both are ticked. It stores the width
        // as it is now, including a change by proportionuebernehmen.
        if (mitbild && dia.getbool(alsstandard)) {
            bildzustand.bildstandardrahmen = mitrahmen;
            bildzustand.bildstandardtransparent = bitmaptransparent;
            bildzustand.bildstandardbreite = rb;
        } else if (mitbild && dia.getbool(standarduebernehmen)) {
            mitrahmen = bildzustand.bildstandardrahmen;
            bitmaptransparent = bildzustand.bildstandardtransparent;
            rb = bildzustand.bildstandardbreite;
            // The width has just been replaced, so the height is worked out again from the typed
            // ratio.
            rh = neuq * rb;
        }
        if (knopf == datei) {
            // A copy of its own: the error message below still needs the chosen name after
            // zuruecknehmen has put the old one back.
            std::string name = dateiname;
            if (bildoeffnendialog(vorlage, name)) {
                if (!ladedatei(name, 1, 100)) {
                    // A picture placed before comes back as it was.
                    zuruecknehmen();
                    fehler(name, grafikfehlerzu(name));
                    return false;
                }
                rh = proportionalehoehe(*this);
                // ladedatei has just set the flag to true, so it is cleared a second time.
                bittmapsave = false;
            }
        }
        // The other buttons go round again, and the dialog is rebuilt from the values taken over
        // above.
        if (knopf == ok) {
            return true;
        }
    }
}
