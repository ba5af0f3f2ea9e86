/*
 * Turns mouse drags, clicks and wheel steps into a new zoom and scroll offset, an excerpt copied
 * to the clipboard, a file or the printer, or new world coordinates for the drawing. A drag starts
 * in a button-down method, follows wmmousemove and ends in one of the button-up methods, each of
 * which accepts the drag only in its own mode. Zooming and copying share one path: pixels become a
 * rectangle measured from the lower edge, zoomsetzen derives the zoom and versatzsetzen the
 * offset. The view lives in the shared abbildung and geraetezustand, so copying changes it for the
 * drawing callback and puts it back afterwards.
 */
#include "graphics/output/lupe.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>

#include "base/abbildung.h"
#include "base/dateien.h"
#include "base/dialogs/dateidialoge.h"
#include "base/dialogs/diazuvo.h"
#include "base/dialogs/uebersetzer.h"
#include "base/programm.h"
#include "base/schalter.h"
#include "base/umgebung.h"
#include "base/zahltext.h"
#include "base/zuletzt.h"
#include "graphics/geraete.h"
#include "graphics/output/ausgabedialog.h"
#include "platform/metadatei.h"
#include "platform/plattform.h"
#include "platform/zeichenflaeche.h"

namespace {

void piepen() { plattform.system->piepen(); }

// The keys are asked at the moment of the call, so the state counts when the mouse message is
// handled.
bool strg() { return plattform.eingabe->unten(ttaste::strg); }
bool umschalt() { return plattform.eingabe->unten(ttaste::shift); }

// Sorted pair of a drag, widened to 2 pixels when both are equal.
void sortierenweiten(double& a, double& b, int groesse) {
    if (a > b) {
        std::swap(a, b);
    }
    if (a == b) {
        // At the far edge the pair moves inwards instead of leaving the client area: 799 and 799
        // in a width of 800 become 798 and 800. The widening keeps the divisions in zoomsetzen
        // away from zero after a plain click.
        if (a + 2 > groesse) {
            a = groesse - 2;
            b = groesse;
        } else {
            b = a + 2;
        }
    }
}

// Sorting in zoomrechteck makes x1 the left and y1 the lower side. That corner is the one
// versatzsetzen turns into the new scroll offset.
struct rzoomrechteck {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;     // columns and heights above the lower edge
};

// The view's zoom for a rectangle: the width is cut to the client's
// aspect, the zoom kept within the limits (a beep when asked). Returns
// the factor old ÷ new units per pixel.
double zoomsetzen(rzoomrechteck& r, double& aktzoom, bool aspekt, bool piepsen, bool nachhoehe) {
    auto& z = abbildung;
    const double cb = geraetezustand.clientbereich.breite, ch = geraetezustand.clientbereich.hoehe;
    // Only a rectangle flatter than the client is cut, and x1 stays fixed. With a client of 800 x
    // 600, a drag of 400 x 200 has ratio 2 against 1.33, so its width becomes 267.
    if (aspekt && cb / ch < std::abs(r.x2 - r.x1) / (r.y2 - r.y1)) {
        r.x2 = r.x1 + std::nearbyint(cb / ch * (r.y2 - r.y1));
    }
    // The first quotient is the present zoom, the second the enlargement. At zoom 1, a 400 pixel
    // wide rectangle in an 800 pixel client gives 2. With nachhoehe the heights decide instead, so
    // that the full height of an excerpt fills the client.
    double neu = nachhoehe ? z.einheitenjepixel / z.einheitenjepixelzoom * ch / std::abs(r.y2 - r.y1)
                           : z.einheitenjepixel / z.einheitenjepixelzoom * cb / std::abs(r.x2 - r.x1);
    if (neu < lupezoommin) {
        if (piepsen) {
            piepen();
        }
        neu = lupezoommin;
    } else if (neu > lupezoommax) {
        if (piepsen) {
            piepen();
        }
        neu = lupezoommax;
    }
    // The old value must be read before it is overwritten. The returned factor comes from the
    // limited zoom, so the offsets scaled with it match the zoom really set, even when the limit
    // cut it.
    const double alt = z.einheitenjepixelzoom;
    aktzoom = neu;
    z.einheitenjepixelzoom = z.einheitenjepixel / neu;
    return alt / z.einheitenjepixelzoom;
}

// Old offset plus rectangle corner is the corner's place on the sheet in old pixels; f converts it
// to new ones. Offset 100, corner 50 and factor 2 give 300. Negative results become 0, and both
// offsets must stay equal. Call it after zoomsetzen, which supplies f.
void versatzsetzen(double x1, double y1, double f) {
    auto& z = geraetezustand;
    z.ansichtversatz.x = std::max(0, geraetrunden((z.ansichtversatz.x + geraetrunden(x1)) * f));
    z.ansichtversatz.y = std::max(0, geraetrunden((z.ansichtversatz.y + geraetrunden(y1)) * f));
    z.rollversatz = z.ansichtversatz;
}

// A rectangle of client pixels as a sorted, widened zoom rectangle.
rzoomrechteck zoomrechteck(double xa, double ya, double xb, double yb) {
    const auto& c = geraetezustand.clientbereich;
    // Mouse rows count downwards, the view's heights upwards: row 100 in a client 600 high becomes
    // height 500. The sorting that follows makes the direction of the drag irrelevant.
    rzoomrechteck r{xa, c.hoehe - ya, xb, c.hoehe - yb};
    sortierenweiten(r.x1, r.x2, c.breite);
    sortierenweiten(r.y1, r.y2, c.hoehe);
    return r;
}

// bildschirmeinheiten units count as 297 mm. The result depends on the current zoom, so the same
// pixels mean fewer mm after zooming in; measure before changing the zoom.
double pixelzumm(double pixel) {
    return pixel * abbildung.einheitenjepixelzoom * 297 / bildschirmeinheiten;
}

}  // namespace

// The saved view is valid from the start, and bereichkopieren saves it afresh for each copy. Of
// the file name, dateikopie at first uses just the folder, to look for a free number there.
tlupe::tlupe() {
    const auto& z = geraetezustand;
    tmpverg = abbildung.einheitenjepixelzoom;
    tmproll = z.rollversatz;
    tmpansicht = z.ansichtversatz;
    myplname = aktuellesverzeichnis() + "Metafile.emf";
}

void tlupe::info(bool mausradmitwelt, std::int32_t& mausradweltmodus) {
    tdiazuvo& d = hauptdialog;
    d.init(geraetezustand.ansichtfenster, "Lupe", 0);
    int y = d.textzeilen(0, 0, 20,
                         "Eine Lupe in beliebiger Größe erzeugen Sie, indem Sie|"
                         "bei gedrückter [Strg]-Taste und gedrückter linker|"
                         "Maustaste den Lupenausschnitt kennzeichnen.|"
                         "Alternativ kann um den Faktor 2 vergrößert|"
                         "oder verkleinert werden. Diese beiden Funktionen|"
                         "erreichen Sie auch mit den entsprechenden Symbolen|"
                         "in der Symbolleiste.|",
                         0);
    y += 10;
    const int gross = d.add(0, y, "ver&größern", dialogart::kreuzan, 0);
    const int klein = d.add(200, y, "ver&kleinern", dialogart::kreuzaus, 0);
    d.nureiner(1, 1, gross, klein);
    y += 30;
    // Zero marks the wheel option as not offered; mausradweltmodus then keeps its value after OK.
    int rad = 0;
    if (mausradmitwelt) {
        rad = d.add(0, y, "Mausradbedienung mit Weltkoordinaten", tdiazuvo::setze56(mausradweltmodus == schalterja), 0);
        d.addinfomessage(400, y, "? ",
                         "In der Standardeinstellung erfolgt die Bedienung des Mausrads|"
                         "nach Windowskonventionen.||"
                         "Wenn der Schalter aktiviert ist, werden bei der Bedienung des Mausrads|"
                         "die Weltkoordinaten Ihres Systems verändert.|",
                         0);
        y += 36;
    }
    const int ok = d.add(0, y, "&OK        ", dialogart::ok, 0);
    if (mausradmitwelt) {
        d.add(150, y, "&Abbruch   ", dialogart::abbruch, 0);
    }
    if (d.doit(false) != ok) {
        return;
    }
    if (rad != 0) {
        mausradweltmodus = d.getbool56(rad);
    }
    // The zoom command is sent only after OK, and at most one of the two, with enlarging asked
    // first.
    if (d.getbool(gross)) {
        grafikumgebung->befehl(9998);
    } else if (d.getbool(klein)) {
        grafikumgebung->befehl(9997);
    }
}

bool tlupe::infozwischenablage() {
    // Switching the info off does not hide it for good: it still appears while output goes to a
    // file, or when Shift is held. Otherwise the settings of last time apply unasked.
    if (infozwischenablageanzeigen == schalterja || alsdatei == schalterja || umschalt()) {
        tdiazuvo& d = hauptdialog;
        d.init(geraetezustand.ansichtfenster, "Info", 0);
        const trahmenmarke info = d.umrahmungab();
        int y = d.textzeilen(0, 0, 20,
                             "Wenn Sie bei gedrückter linker Maustaste einen|"
                             "Bildschirmausschnitt kennzeichnen, wird der |"
                             "markierte Bereich im Metafile-Format in die|"
                             "Zwischenablage kopiert. Alternativ kann der|"
                             "markierte Bereich auch in eine Datei ausgegeben werden.|",
                             0);
        if (ichbinversion2) {
            y = d.textzeilen(
                0, y, 20, "Weiterhin besteht auch die Möglichkeit,|den Ausschnitt auf einem Drucker auszugeben.|", 0);
        }
        y = d.textzeilen(0, y, 20,
                         "Mit dieser Funktion können Sie Bereiche der Grafik sehr|"
                         "einfach in eine Textverarbeitung übernehmen.|",
                         0);
        d.addumrahmung(info, "Info", 0);
        y += 40;
        int datei = 0, drucker = 0;
        if (ichbinversion2) {
            // The three presets exclude each other, with the file setting winning over the
            // printer: if both are set, only the file choice is ticked.
            const int ablage = d.add(0, y, "&Zwischenablage",
                                     tdiazuvo::setze56(alsdatei != schalterja && teilbereichdrucken != schalterja), 0);
            datei = d.add(0, y + 28, "&Datei  ", tdiazuvo::setze56(alsdatei == schalterja), 0);
            drucker = d.add(0, y + 56, "D&rucker  ",
                            tdiazuvo::setze56(alsdatei != schalterja && teilbereichdrucken == schalterja), 0);
            d.nureiner(1, 1, ablage, drucker);
            d.addumrahmung({.links = 0, .oben = y, .zeichen = 20, .unten = y + 56}, "Wohin ausgeben", 0);
            y += 100;
        } else {
            datei = d.add(0, y, "In &Datei ausgeben", tdiazuvo::setze56(alsdatei == schalterja), 0);
            d.addumrahmung({.links = 0, .oben = y, .zeichen = 20, .unten = y}, "Ausgabe umleiten", 0);
            y += 44;
        }
        const int anzeigen = d.add(0, y, "Dieses &Info weiterhin anzeigen",
                                   tdiazuvo::setze56(infozwischenablageanzeigen == schalterja), 0);
        y += 36;
        const int ok = d.okabbruchzeile(y, 0, "&OK          ", 150, "&Abbruch     ");
        // Cancelling leaves the settings as they were and does not arm the excerpt mode.
        if (d.doit(false) != ok) {
            return false;
        }
        alsdatei = d.getbool56(datei);
        // Without the printer choice in the dialog drucker stays 0, and teilbereichdrucken is not
        // touched.
        if (drucker != 0) {
            teilbereichdrucken = d.getbool56(drucker);
        }
        infozwischenablageanzeigen = d.getbool56(anzeigen);
    }
    // fuerzwischenablage with fuerautolupe 0 means that the next drag marks an excerpt. The
    // present status text is kept here so that setzefuerzwischenablage can show it again.
    fuerzwischenablage = true;
    mystatusbartext = "Ausschnitt definieren";
    myoldstatusbartext = grafikumgebung->statustextlesen(1);
    fuerautolupe = 0;
    return true;
}

void tlupe::initautolupe(double aktzoom, bool vergroessern) {
    // A zoom within 0.0001 of 16 or 0.4 already counts as the end of the range, so rounding cannot
    // let a step through. The beep then replaces arming.
    if ((vergroessern && aktzoom >= 15.9999) || (!vergroessern && aktzoom <= 0.4001)) {
        piepen();
        return;
    }
    // Here fuerzwischenablage only means armed; the sign in fuerautolupe turns the next click into
    // a zoom step, 1 for larger and -1 for smaller, and no excerpt is copied.
    fuerzwischenablage = true;
    fuerautolupe = vergroessern ? 1 : -1;
}

// Black in this raster mode inverts the pixels, so drawing the same lines twice restores the
// picture. Calls must therefore come in pairs with unchanged coordinates and an unchanged
// nurlinksunten, or traces of the frame stay on the screen.
void tlupe::gummiband() {
    const auto& z = geraetezustand;
    auto f = plattform.system->fensterflaeche(z.ansichtfenster);
    if (!f) {
        return;
    }
    f->rastermodus(trastermodus::nichtxor);
    f->stift({0, 0, 0}, 0);
    // When only the origin is being moved, a cross through the mouse position replaces the frame,
    // because the starting point of the drag has no meaning then.
    if (nurlinksunten == schalterja) {
        f->linie(0, ymaus2, z.bildschirmbreite, ymaus2);
        f->linie(xmaus2, 0, xmaus2, z.bildschirmhoehe);
    } else {
        f->linie(xmaus1, ymaus1, xmaus2, ymaus1);
        f->linie(xmaus2, ymaus1, xmaus2, ymaus2);
        f->linie(xmaus2, ymaus2, xmaus1, ymaus2);
        f->linie(xmaus1, ymaus2, xmaus1, ymaus1);
    }
    // Back to plain copying, so later drawing on this surface is not inverted.
    f->rastermodus(trastermodus::kopieren);
}

// Starts a drag for both classes. The client area is measured anew because the aspect and zoom
// computations divide by it, and the first frame is drawn at once so that the first mouse move has
// something to erase.
bool tlupe::markieren(int xmo, int ymo) {
    limausunten = true;
    xmaus1 = xmaus2 = xmo;
    ymaus1 = ymaus2 = ymo;
    clientbereichmessen(geraetezustand.ansichtfenster);
    gummiband();
    return true;
}

bool tlupe::wmlbuttondown(int xmo, int ymo) {
    // Unarmed, the magnifier needs Ctrl without Shift; Ctrl with Shift is left to tausschn. Armed
    // by a dialog or symbol, it needs no key.
    if (!fuerzwischenablage && (!strg() || umschalt())) {
        return false;
    }
    // The click is claimed but starts no drag; the zoom step happens when the button is released.
    if (fuerzwischenablage && fuerautolupe != 0) {
        return true;
    }
    // A negative ratio makes wmmousemove use the client's own aspect. Zoom drags are held to it,
    // whereas an excerpt for copying may have any shape.
    dxp_dyp = -1;
    proportional = !fuerzwischenablage;
    return markieren(xmo, ymo);
}

// Returns true while armed or dragging, which tells the caller that the move was used. The pointer
// shape and the size in mm are updated even when the button is up or the position has not changed.
bool tlupe::wmmousemove(int xmo, int ymo) {
    if (fuerzwischenablage) {
        plattform.system->mauszeiger(fuerautolupe == 1    ? tmauszeiger::lupeplus
                                     : fuerautolupe == -1 ? tmauszeiger::lupeminus
                                                          : tmauszeiger::kreuz);
        if (fuerautolupe == 0) {
            std::string text = mystatusbartext;
            if (limausunten && kannhoeheermitteln) {
                text += "  " + zahltext(std::abs(pixelzumm(xmaus2 - xmaus1)), 0, 1) + " / " +
                        zahltext(std::abs(pixelzumm(ymaus2 - ymaus1)), 0, 1) + " mm";
            }
            grafikumgebung->statustext(1, text);
        }
    }
    if (!limausunten) {
        return fuerzwischenablage;
    }
    if (xmo != xmaus2 || ymo != ymaus2) {
        // The old frame has to be erased before the end point changes; the second call below draws
        // the new one.
        gummiband();
        xmaus2 = xmo;
        ymaus2 = ymo;
        if (proportional) {
            const auto& c = geraetezustand.clientbereich;
            const double verhaeltnis = dxp_dyp > 0 ? dxp_dyp : static_cast<double>(c.breite) / c.hoehe;
            double dx = xmaus2 - xmaus1, dy = ymaus2 - ymaus1;
            // Avoids dividing by zero on an exactly horizontal drag.
            if (dy == 0) {
                dy = 1;
            }
            // The frame shrinks into the dragged area, never beyond it except by rounding. With
            // ratio 1.5, a drag of 90 by -200 becomes 90 by -60, and 300 by 100 becomes 150 by
            // 100. The second line of each branch recomputes the leading side from the rounded
            // one, and copysign keeps the drag's direction.
            if (verhaeltnis >= std::abs(dx / dy)) {
                dy = std::nearbyint(std::copysign(std::abs(dx) / verhaeltnis, dy));
                dx = std::nearbyint(std::copysign(verhaeltnis * std::abs(dy), dx));
            } else {
                dx = std::nearbyint(std::copysign(verhaeltnis * std::abs(dy), dx));
                dy = std::nearbyint(std::copysign(std::abs(dx) / verhaeltnis, dy));
            }
            xmaus2 = xmaus1 + static_cast<int>(dx);
            ymaus2 = ymaus1 + static_cast<int>(dy);
        }
        gummiband();
    }
    return true;
}

// The frame must already be erased, as wmlbuttonup does, since the coordinates it was drawn with
// are given up here. The width decides the zoom, after any cut to the client's aspect.
bool tlupe::rechteckzoomen(double& aktzoom) {
    nurlinksunten = schalternein;
    rzoomrechteck r = zoomrechteck(xmaus1, ymaus1, xmaus2, ymaus2);
    const double f = zoomsetzen(r, aktzoom, true, true, false);
    versatzsetzen(r.x1, r.y1, f);
    limausunten = false;
    return true;
}

bool tlupe::schrittzoomen(int xmo, int ymo, double& aktzoom) {
    const auto& c = geraetezustand.clientbereich;
    // The share is taken to each side of the click: 0.25 gives a rectangle half as wide as the
    // client and so twice the zoom, 1.0 one twice as wide and half the zoom. In an 800 pixel
    // client a click at 300 enlarges columns 100 to 500.
    const double anteil = fuerautolupe == 1 ? 0.25 : 1.0;
    rzoomrechteck r = zoomrechteck(xmo - c.breite * anteil, ymo - c.hoehe * anteil, xmo + c.breite * anteil,
                                   ymo + c.hoehe * anteil);
    const double f = zoomsetzen(r, aktzoom, true, true, false);
    versatzsetzen(r.x1, r.y1, f);
    // Disarmed, so that the next drag does not copy over the clipboard.
    fuerautolupe = 0;
    setzefuerzwischenablage(false);
    return true;
}

bool tlupe::wmlbuttonup(int xmo, int ymo, double& aktzoom) {
    if (fuerzwischenablage && fuerautolupe != 0) {
        return schrittzoomen(xmo, ymo, aktzoom);
    }
    // An excerpt drag is refused here with limausunten still set, so that
    // wmlbuttonupfuerzwischenablage can finish it.
    if (!limausunten || fuerzwischenablage) {
        return false;
    }
    gummiband();
    return rechteckzoomen(aktzoom);
}

void tlupe::setzefuerzwischenablage(bool b) {
    // Both flags are tested before they are overwritten, because they tell whether an excerpt mode
    // is ending that had replaced the status text.
    if (fuerautolupe == 0 && fuerzwischenablage) {
        grafikumgebung->statustext(1, myoldstatusbartext);
    }
    fuerzwischenablage = b;
    fuerautolupe = 0;
}

bool tlupe::wmlbuttonupfuerzwischenablage(int, int, ptrprocallesdarstellen proc, const std::string& plotname,
                                          double& aktzoom) {
    if (!limausunten || !fuerzwischenablage || fuerautolupe != 0) {
        return false;
    }
    // Ending the drag first means that mouse moves arriving during the dialogs of the copy draw no
    // frame. The frame is erased while its coordinates still hold, and the mode is disarmed
    // whether or not the copy succeeded.
    limausunten = false;
    gummiband();
    bereichkopieren(proc, plotname, aktzoom);
    setzefuerzwischenablage(false);
    return true;
}

bool tlupe::wmlbuttonupfuerzwischenablage2(int xmo, int ymo, ptrprocallesdarstellen proc,
                                           const std::string& plotname, double& aktzoom, double nblatthoehe,
                                           double nblattbreite) {
    // Set before the copy, because bereichkopieren measures the excerpt in mm, and druckkopie
    // offers printing to scale, only with this flag.
    kannhoeheermitteln = true;
    myblatthoehe = nblatthoehe;
    myblattbreite = nblattbreite;
    return wmlbuttonupfuerzwischenablage(xmo, ymo, proc, plotname, aktzoom);
}

// Takes the lowest free number, so gaps are filled: with Image0 and Image2 present it returns
// Image1. An empty result means that all thousand names are in use.
std::string freierdateiname(const std::string& ordner) {
    for (int i = 0; i <= 999; ++i) {
        const std::string name = ordner + "Image" + ganzzahltext(i, 1) + ".emf";
        if (!dateiexistiert(name)) {
            return name;
        }
    }
    return {};
}

void tlupe::dateikopie(ptrprocallesdarstellen proc) {
    std::string name = freierdateiname(dateiordner(myplname));
    if (name.empty()) {
        // Every number is taken: no file is overwritten, the user names one.
        (void)basisumgebung->uebersetztemeldungsbox("Info", "Kein freier Dateiname \"Image0.emf\" ... \"Image999.emf\" !|", "OK      |", 1);
        std::string vorlage = myplname;
        name = myplname;
        if (!speicherdialog(vorlage, name)) {
            return;
        }
    }
    // Remembered even before writing, so the next copy searches the same folder.
    myplname = name;
    if (inzwischenablage(proc, myplname, metadateilupe)) {
        tdiazuvo& d = hauptdialog;
        d.init(geraetezustand.ansichtfenster, "Info", 0);
        d.add(0, 0, "Datei:", dialogart::text, 0);
        d.add(0, 20, myplname, dialogart::text, 1);
        d.add(0, 40, "erzeugt !", dialogart::text, 0);
        d.add(0, 76, "&OK        ", dialogart::ok, 0);
        const int umbenennen = d.add(120, 76, "&umbenennen", dialogart::knopf, 0);
        const int loeschen = d.add(240, 76, "&löschen   ", dialogart::knopf, 0);
        const int wahl = d.doit(false);
        if (wahl == loeschen) {
            (void)dateiloeschen(myplname);
        } else if (wahl == umbenennen) {
            std::string vorlage = myplname, neu = myplname;
            // Names differing only in case are treated as the same file, and choosing the old name
            // again renames nothing.
            if (speicherdialog(vorlage, neu) && kleinbuchstaben(neu) != kleinbuchstaben(myplname)) {
                // The file at the new name is replaced in one step or not at all.
                if (dateiumbenennen(myplname, neu)) {
                    // Changed only after success, so the member keeps naming the file that exists.
                    myplname = neu;
                } else {
                    (void)basisumgebung->uebersetztemeldungsbox(
                        "Info", "Umbenennen nicht gelungen!|" + alsname(neu) + "|" + schreibfehlerzeile(neu), "OK      |", 1);
                }
            }
        }
        return;
    }
    // The box shows four lines: with the cause, the file's name and what
    // failed share the first one, as in the other write failures.
    const std::string ursache = schreibfehlerzeile(myplname);
    const std::string zeilen =
        ursache.empty() ? "Kann Datei|" + alsname(myplname) + "|nicht erzeugen !|"
                        : "Datei " + alsname(myplname) + "|konnte nicht vollständig geschrieben werden !|" + ursache;
    // Answering yes only chooses the name, and with it the folder, for the next copy; the failed
    // one is not repeated.
    if (basisumgebung->uebersetztemeldungsbox("Fehler", zeilen + "Neues Verzeichnis wählen ?|", "ja      |nein    |",
                                              1) == 1) {
        std::string vorlage = myplname, neu = myplname;
        if (speicherdialog(vorlage, neu)) {
            myplname = neu;
        }
    }
}

// Draws the marked area through the callback by making it the current view for a moment. The view
// and aktzoom are saved first and restored after the output, whatever its result; a drag without
// width or height leaves before anything is changed.
void tlupe::bereichkopieren(ptrprocallesdarstellen proc, const std::string& plotname, double& aktzoom) {
    auto& z = geraetezustand;
    if (xmaus1 == xmaus2 || ymaus1 == ymaus2) {
        return;
    }
    tmpverg = abbildung.einheitenjepixelzoom;
    tmproll = z.rollversatz;
    tmpansicht = z.ansichtversatz;
    const double tmpzoom = aktzoom;
    const auto& c = z.clientbereich;
    // Must come before zoomsetzen, since pixelzumm uses the zoom in force during the drag.
    if (kannhoeheermitteln) {
        bereichbreitemm = std::abs(pixelzumm(xmaus2 - xmaus1));
        bereichhoehemm = std::abs(pixelzumm(ymaus2 - ymaus1));
    }
    rzoomrechteck r = zoomrechteck(xmaus1, ymaus1, xmaus2, ymaus2);
    // No cut to the aspect and no beep: the excerpt keeps its shape, and its height alone sets the
    // zoom.
    const double f = zoomsetzen(r, aktzoom, false, false, true);
    versatzsetzen(r.x1, r.y1, f);
    abbildung.einheitenjepixelgrinit = abbildung.einheitenjepixelzoom;
    z.metahoehe = geraetrunden(r.y2 - r.y1);
    // The excerpt's width in client widths once its height fills the client. For 200 x 300 pixels
    // in a client of 800 x 600 this is 0.25 / 0.5 = 0.5: at double zoom the excerpt is 400 pixels
    // wide, half the client.
    z.metabreitenfaktor = ((r.x2 - r.x1) / c.breite) / ((r.y2 - r.y1) / c.hoehe);
    std::string tempdatei;
    bool gemacht = false;
    if (teilbereichdrucken == schalterja) {
        tempdatei = tempdateiname();
        // gemacht stays false both when no temporary name was available and when the metafile
        // failed; druckkopie reports either.
        gemacht = !tempdatei.empty() && inzwischenablage(proc, tempdatei, metadateilupe);
    } else if (alsdatei == schalterja) {
        dateikopie(proc);
    } else {
        (void)inzwischenablage(proc, plotname, metaablagelupe);
    }
    abbildung.einheitenjepixelzoom = tmpverg;
    abbildung.einheitenjepixelgrinit = tmpverg;
    z.rollversatz = tmproll;
    z.ansichtversatz = tmpansicht;
    aktzoom = tmpzoom;
    // Printing waits until the screen's view is back. It needs only the finished metafile, and its
    // dialogs would otherwise run over a view zoomed to the excerpt.
    if (teilbereichdrucken == schalterja) {
        druckkopie(tempdatei, gemacht);
    }
}

// Fits by height first and by width if that is too wide, then applies the factor. A picture of 400
// x 200 on a page of 1000 x 1400 becomes 1000 x 500; factor 0.5 makes it 500 x 250, centred at 250
// and 575. Both picture sides must be above zero, which druckkopie checks beforehand.
rteildrucklage teildrucklage(double bildbreite, double bildhoehe, int seitebreite, int seitehoehe, double faktor,
                             bool zentriert) {
    double hoehe = seitehoehe;
    double breite = hoehe * bildbreite / bildhoehe;
    if (breite > seitebreite) {
        breite = seitebreite;
        hoehe = breite * bildhoehe / bildbreite;
    }
    breite *= faktor;
    hoehe *= faktor;
    rteildrucklage l;
    if (zentriert) {
        l.links = geraetrunden((seitebreite - breite) / 2);
        l.oben = geraetrunden((seitehoehe - hoehe) / 2);
    }
    // The far edges are built from the rounded near ones, so the printed size does not vary with
    // the position.
    l.rechts = l.links + geraetrunden(breite);
    l.unten = l.oben + geraetrunden(hoehe);
    return l;
}

// True height divided by the height the fitted picture has on paper. 3000 pixels at 600 per inch
// are 127 mm, so an excerpt of 63.5 mm gives 0.5. Without a usable height or resolution the
// picture keeps its fitted size.
double massstabsfaktor(double hoehemm, double bildhoehe, int logpixelsy) {
    if (bildhoehe <= 0 || logpixelsy <= 0) {
        return 1;
    }
    return hoehemm / (bildhoehe / logpixelsy * 25.4);
}

// Prints the temporary metafile and owns it from here on: every way out deletes it, whether
// printing succeeded, failed or was cancelled. Cancelling stays silent, failures show a message.
void tlupe::druckkopie(const std::string& tempdatei, bool gemacht) {
    const auto weg = [&] {
        if (!tempdatei.empty()) {
            (void)dateiloeschen(tempdatei);
        }
    };
    const auto fehlgeschlagen = [&] {
        (void)basisumgebung->uebersetztemeldungsbox("Info", "Drucken fehlgeschlagen !|", "OK      |", 1);
        weg();
    };
    if (!gemacht) {
        fehlgeschlagen();
        return;
    }
    if (!druckereinstellen()) {
        weg();
        return;
    }
    const std::optional<rmetarahmen> rahmen = plattform.metadateien->rahmenlesen(tempdatei);
    // A metafile with an unreadable or empty frame gets no printer context and so ends in the same
    // failure message; the fitting below divides by both sides.
    std::unique_ptr<tdruckerdc> dc = rahmen && rahmen->breite > 0 && rahmen->hoehe > 0 ? druckerdcerzeugen() : nullptr;
    if (!dc) {
        fehlgeschlagen();
        return;
    }
    const rdruckerkennwerte k = dc->kennwerte();
    // When the printer gives no resolution it is worked out from the page: 7016 pixels on 297 mm
    // give 600 per inch. With no page height either it is 0, for which massstabsfaktor returns 1.
    const int logpixelsy =
        k.logpixelsy > 0 ? k.logpixelsy : k.hoehemm > 0 ? geraetrunden(k.pixely * 25.4 / k.hoehemm) : 0;

    tdiazuvo& d = hauptdialog;
    d.init(geraetezustand.ansichtfenster, "Ausschnitt drucken", 0);
    d.add(0, 0, druckername(), dialogart::text, 1);
    int y = 0;
    if (kannhoeheermitteln) {
        d.add(0, 20, k.pixelx > k.pixely ? "Querformat" : "Hochformat", dialogart::text, 0);
        d.add(0, 40,
              uebersetzedialog("Druckbreite / -höhe") + " = " + ganzzahltext(k.breitemm, 1) + " / " +
                  ganzzahltext(k.hoehemm, 1) + " mm",
              dialogart::text, 1);
        d.add(0, 60,
              uebersetzedialog("Gewählte Auschnittsbreite / -höhe") + " = " + zahltext(bereichbreitemm, 1, 1) + " / " +
                  zahltext(bereichhoehemm, 1, 1) + " mm",
              dialogart::text, 1);
        y = 60;
    }
    d.addumrahmung({.links = 0, .oben = 0, .zeichen = 42, .unten = y}, "Drucker", 0);
    y += 56;
    // The scale choice may be left over from an earlier print; without a size in mm it falls back
    // to the zoom factor.
    if (artdruckteilbereich == 3 && !kannhoeheermitteln) {
        artdruckteilbereich = 2;
    }
    const int voll = d.add(0, y, "&Voll einpassen", tdiazuvo::setze56(artdruckteilbereich == 1), 0);
    const int mitzoom = d.add(0, y + 28, "mit &Zoomfaktor", tdiazuvo::setze56(artdruckteilbereich == 2), 0);
    const int masst = d.add(0, y + 56, "&Maßstäblich", tdiazuvo::setze56(artdruckteilbereich == 3), 0);
    const int fzoom = d.add(200, y + 28, zahltext(zoomdruckteilbereich, 1, 2), dialogart::zahlfeld, 0);
    d.nureiner(1, 1, voll, masst);
    d.setzeswapaktiv(fzoom, mitzoom, artdruckteilbereich == 2);
    d.setzeaktiv(masst, kannhoeheermitteln);
    d.addumrahmung({.links = 0, .oben = y, .zeichen = 34, .unten = y + 56}, "Wie drucken ?", 0);
    y += 100;
    const int zentriert = d.add(0, y, "A&usdruck zentrieren", tdiazuvo::setze56(druckezentriert == schalterja), 0);
    const int mitrahmen = d.add(0, y + 28, "&Rahmen drucken", tdiazuvo::setze56(druckemitrahmen == schalterja), 0);
    y += 72;
    const int ok = d.okabbruchzeile(y, 0, "&OK          ", 150, "&Abbruch     ");
    if (d.doit(false) != ok) {
        dc.reset();
        weg();
        return;
    }
    artdruckteilbereich = d.getbool(mitzoom) ? 2 : d.getbool(masst) ? 3 : 1;
    druckezentriert = d.getbool56(zentriert);
    druckemitrahmen = d.getbool56(mitrahmen);
    if (artdruckteilbereich == 2) {
        d.getreal(fzoom, zoomdruckteilbereich);
        // Entries outside the range are pulled to its ends, so 2.5 prints at 1 and the picture
        // never exceeds the fitted size.
        zoomdruckteilbereich = std::clamp(zoomdruckteilbereich, 0.1, 1.0);
    }

    double faktor = 1;
    if (artdruckteilbereich == 2) {
        faktor = zoomdruckteilbereich;
    } else if (artdruckteilbereich == 3) {
        // Only the height of the full fit is needed here; the final position is computed below
        // once the factor is known.
        const rteildrucklage l = teildrucklage(rahmen->breite, rahmen->hoehe, k.pixelx, k.pixely, 1, false);
        faktor = massstabsfaktor(bereichhoehemm, l.unten - l.oben, logpixelsy);
        // Above 1 the excerpt at true scale is larger than the page allows. If it is 250 mm high
        // and the fit only 200 mm, the factor is 1.25, the question names 0.8, and OK prints at
        // full fit.
        if (faktor > 1) {
            if (basisumgebung->uebersetztemeldungsbox(
                    "Bestätigen",
                    "Ausschnitt zu groß für maßstäbliches Drucken!|Um den Faktor " + zahltext(1 / faktor, 1, 4) +
                        " verkleinert ausdrucken ?|",
                    "OK      |Abbruch |", 1) != 1) {
                dc.reset();
                weg();
                return;
            }
            faktor = 1;
        }
    }
    const rteildrucklage l =
        teildrucklage(rahmen->breite, rahmen->hoehe, k.pixelx, k.pixely, faktor, druckezentriert == schalterja);
    // Each step runs only if the one before succeeded, so nothing is played onto a page that was
    // not begun.
    bool gut = dc->dokumentbeginnen(programminfo.programmname + "_part") && dc->seitebeginnen();
    gut = gut && dc->metadateiabspielen(tempdatei, l.links, l.oben, l.rechts, l.unten);
    if (gut) {
        tzeichenflaeche& f = dc->flaeche();
        f.nullstift();
        // The callback draws the whole sheet, so the metafile can reach beyond the excerpt. Four
        // white strips without outline cover the page around it; a strip without width or height,
        // as at a page edge, is skipped.
        const auto weiss = [&](int x1, int y1, int x2, int y2) {
            if (x2 > x1 && y2 > y1) {
                const rpixelpunkt p[4] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
                f.polygon(p, {255, 255, 255});
            }
        };
        weiss(0, 0, k.pixelx, l.oben);
        weiss(0, l.unten, k.pixelx, k.pixely);
        weiss(0, l.oben, l.links, l.unten);
        weiss(l.rechts, l.oben, k.pixelx, l.unten);
        if (druckemitrahmen == schalterja) {
            // A line of 0.4 mm, about 9 pixels at 600 per inch. It is drawn after the white
            // strips, which would otherwise cover its outer half.
            f.stift({0, 0, 0}, geraetrunden(logpixelsy * 0.4 / 25.4));
            f.linie(l.links, l.oben, l.rechts, l.oben);
            f.linie(l.rechts, l.oben, l.rechts, l.unten);
            f.linie(l.rechts, l.unten, l.links, l.unten);
            f.linie(l.links, l.unten, l.links, l.oben);
        }
        gut = dc->seitebeenden();
    }
    // The document is ended only after a complete page.
    if (gut) {
        dc->dokumentbeenden();
    }
    dc.reset();                                // a job not ended is discarded
    if (!gut) {
        fehlgeschlagen();
        return;
    }
    weg();
}

void tlupe::domausrad(double& aktzoom, int xmo, int ymo, int wparam, bool mitstrg, bool mitumschalt) {
    auto& z = geraetezustand;
    if (mitstrg) {
        double g = 0;
        if (wparam > 0) {
            if (aktzoom > 15.99) {
                return;
            }
            // Zooming in makes 95 percent of the client fill the window, zooming out takes the
            // reciprocal, so one step each way cancels out apart from rounding and the limits.
            g = 0.95;
        } else {
            if (aktzoom < 0.401) {
                return;
            }
            g = 1 / 0.95;
        }
        const auto& c = z.clientbereich;
        const double breite = g * c.breite, hoehe = g * c.hoehe;
        // Keeps the point under the mouse in place. At column 400 of 800 the 760 pixel wide
        // rectangle starts at 20, and (400 - 20) / 0.95 is 400 again. Zooming out gives a negative
        // start, which the lower bound of 0 on the offsets catches.
        const double links = xmo - static_cast<double>(xmo) / c.breite * breite;
        const double oben = ymo - static_cast<double>(ymo) / c.hoehe * hoehe;
        rzoomrechteck r{links, c.hoehe - (oben + hoehe), links + breite, c.hoehe - oben};
        const double f = zoomsetzen(r, aktzoom, true, true, false);
        z.ansichtversatz.x = std::max(0, static_cast<int>(std::trunc((z.ansichtversatz.x + std::trunc(r.x1)) * f)) + 1);
        z.ansichtversatz.y = std::max(0, static_cast<int>(std::trunc((z.ansichtversatz.y + std::trunc(r.y1)) * f)) + 1);
        z.rollversatz = z.ansichtversatz;
        if (z.ansichtfenster != tfensterid{}) {
            plattform.system->neuzeichnen(z.ansichtfenster, false);
        }
        return;
    }
    // The two directions run opposite: a positive wparam gives rollzeileab with Shift and
    // rollzeileauf without it.
    if (mitumschalt) {
        grafikumgebung->rollen(true, wparam < 0 ? rollzeileauf : rollzeileab);
    } else {
        grafikumgebung->rollen(false, wparam > 0 ? rollzeileauf : rollzeileab);
    }
}

// ---------------------------------------------------------------- excerpt

tausschn::tausschn() {
    // A starting value that the dialog can change. Unlike the magnifier's, this class's
    // button-down leaves it alone, so the user's choice holds for later drags.
    proportional = true;
}

void tausschn::info(bool, std::int32_t&) {
    // Reset before the dialog, so cancelling also drops an origin choice made earlier.
    nurlinksunten = schalternein;
    tdiazuvo& d = hauptdialog;
    d.init(geraetezustand.ansichtfenster, "Ausschnitt", 0);
    d.textzeilen(0, 0, 20,
                 "Info: Neue Ausschnitts-Koordinaten erhalten Sie, indem Sie bei|"
                 "gedrückter [Strg]-Taste und gedrückter [Shift]-Taste und|"
                 "gedrückter linker Maustaste den Ausschnitt kennzeichnen.|",
                 0);
    const int prop = d.add(0, 70, "&Proportionaler Ausschnitt", tdiazuvo::setze56(proportional), 0);
    d.textzeilen(0, 110, 20,
                 "Alternativ können Sie auch nur den linken unteren Ursprung|"
                 "der Darstellung bei gedrückter [Strg]-Taste und gedrückter [Shift]-Taste und|"
                 "gedrückter linker Maustaste neu definieren.|",
                 0);
    const int ursprung = d.add(0, 180, "&Linken unteren Urspung neu definieren", dialogart::kreuzaus, 0);
    d.invverknoder(ursprung, prop);
    d.add(0, 220, "&Abbruch ", dialogart::abbruch, 0);
    const int ok = d.add(150, 220, "&OK      ", dialogart::ok, 0);
    if (d.doit(false) != ok) {
        return;
    }
    nurlinksunten = d.getbool56(ursprung);
    // The proportional choice is read only for a normal excerpt; picking a new origin leaves the
    // earlier choice in force.
    if (nurlinksunten == schalternein) {
        proportional = d.getbool(prop);
    }
}

bool tausschn::wmlbuttondown(int xmo, int ymo) {
    // Both keys are required, which keeps this drag apart from the magnifier's with Ctrl alone.
    if (!strg() || !umschalt()) {
        return false;
    }
    return markieren(xmo, ymo);
}

bool tausschn::wmlbuttondownausschn(int xmo, int ymo, double ndxp_dyp) {
    if (!wmlbuttondown(xmo, ymo)) {
        return false;
    }
    // Only a positive ratio takes effect in wmmousemove; otherwise the frame follows the client's
    // aspect. It is set only once the drag has been accepted.
    dxp_dyp = ndxp_dyp;
    return true;
}

// Converts a client pixel to world coordinates by bringing the pixel and the sheet positions xp
// and yp to unzoomed pixels and interpolating linearly between them. xp1 and xp2 must differ, as
// must yp1 and yp2, since their distance is the divisor.
rweltpunkt pixelzuwelt(int spalte, int zeile, double xm1, double ym1, double xm2, double ym2, double xp1, double yp1,
                       double xp2, double yp2, bool mybaugrube_rechts) {
    const auto& z = geraetezustand;
    const auto p = [&](double v) {
        return abbildung.blattfaktor * v * bildschirmeinheiten / abbildung.einheitenjepixel;
    };
    // The reciprocal of the zoom. At zoom 2, column 100 with scroll offset 300 and client edge 0
    // becomes 200.
    const double q = abbildung.einheitenjepixelzoom / abbildung.einheitenjepixel;
    const double x = (spalte + z.rollversatz.x - z.clientbereich.links) * q;
    const double y = (z.clientbereich.hoehe + z.rollversatz.y - z.clientbereich.oben - zeile) * q;
    rweltpunkt w;
    // Mirrored, xp1 belongs to xm2 and xp2 to xm1. With the edges at 100 and 500, world range 0 to
    // 40 and x at 200, the result is 30 mirrored and 10 otherwise.
    w.x = mybaugrube_rechts ? xm2 + (x - p(xp1)) * (xm1 - xm2) / (p(xp2) - p(xp1))
                            : xm1 + (x - p(xp1)) * (xm2 - xm1) / (p(xp2) - p(xp1));
    w.y = ym1 + (y - p(yp1)) * (ym2 - ym1) / (p(yp2) - p(yp1));
    return w;
}

// Finishes the drag and changes the four world coordinates only after the user agrees. For a
// frame, refusing returns false; the origin mode returns true either way, since it ends with this
// one drag.
bool tausschn::wmlbuttonupextra(int xmo, int ymo, double& xm1, double& ym1, double& xm2, double& ym2, double xp1,
                                double yp1, double xp2, double yp2, bool mybaugrube_rechts) {
    if (!limausunten) {
        return false;
    }
    limausunten = false;
    const auto frage = [&] {
        return basisumgebung->uebersetztemeldungsbox("Bestätigen", diatext, "    ja    |   nein   |", 1) == 1;
    };
    if (nurlinksunten == schalterja) {
        const rweltpunkt w = pixelzuwelt(xmo, ymo, xm1, ym1, xm2, ym2, xp1, yp1, xp2, yp2, mybaugrube_rechts);
        if (frage()) {
            // The window keeps its size and only moves: with x from 0 to 40, a new origin at 10
            // spans 10 to 50.
            const double breite = xm2 - xm1, hoehe = ym2 - ym1;
            double a = w.x, b = w.x + breite, c = w.y, d = w.y + hoehe;
            if (a > b) {
                std::swap(a, b);
            }
            if (c > d) {
                std::swap(c, d);
            }
            if (mybaugrube_rechts) {
                std::swap(a, b);
            }
            xm1 = a, xm2 = b, ym1 = c, ym2 = d;
        }
        nurlinksunten = schalternein;
        return true;
    }
    const rweltpunkt p1 = pixelzuwelt(xmaus1, ymaus1, xm1, ym1, xm2, ym2, xp1, yp1, xp2, yp2, mybaugrube_rechts);
    // The stored end point is used instead of xmo and ymo, because wmmousemove may have adjusted
    // it to the required proportions.
    const rweltpunkt p2 = pixelzuwelt(xmaus2, ymaus2, xm1, ym1, xm2, ym2, xp1, yp1, xp2, yp2, mybaugrube_rechts);
    if (!frage()) {
        // Erases the frame, as the refused excerpt leads to no change of the view.
        gummiband();
        return false;
    }
    // Sorted in world coordinates, since neither the drag direction nor a mirrored view guarantees
    // that the first corner has the smaller values.
    double a = std::min(p1.x, p2.x), b = std::max(p1.x, p2.x);
    double c = std::min(p1.y, p2.y), d = std::max(p1.y, p2.y);
    // A rectangle without width or height gives no window.
    if (a == b || c == d) {
        return true;
    }
    xm1 = a, xm2 = b, ym1 = c, ym2 = d;
    return true;
}
