/*
 * Finds the line, shape or text under the cursor and runs the dialog that creates or edits a text.
 * The picks turn view pixels into world coordinates, go through the object list from its last
 * place down, skip layers not shown and leave the result as a 1-based number in maus_. textfinden
 * can lead on into textdialog and turns its outcome into undo entries, while neuertext reaches the
 * same dialog with no object yet. A new text enters the list before the dialog is shown, so giving
 * up has to take it out again.
 */
#include <algorithm>
#include <cmath>

#include "base/datum.h"
#include "base/dialogs/diazuvo.h"
#include "base/dialogs/farben.h"
#include "base/dialogs/uebersetzer.h"
#include "base/schalter.h"
#include "base/schrift.h"
#include "base/textcodec.h"
#include "base/zahltext.h"
#include "base/zuletzt.h"
#include "drawing/editor/zeichnung.h"
#include "drawing/editor/zeichnungsumgebung.h"
#include "drawing/model/eigenschaften.h"
#include "graphics/formattext.h"

// The object picks under the cursor and the text dialog.

namespace {

// Whether the segment touches the rectangle (edges included), clipped in
// doubles so that large world coordinates need no integer scaling.
bool segmentimrechteck(double x1, double y1, double x2, double y2, double xa, double xb, double ya, double yb) {
    // Narrows the segment's parameter range 0 to 1 side by side; what is left between t0 and t1
    // lies inside. For (0,0) to (10,0) and a rectangle with x 4 to 6 and y -1 to 1, the left side
    // raises t0 to 0.4, the right one lowers t1 to 0.6, and the segment counts. Where p is 0 the
    // segment is parallel to the side, so q alone decides and no division by 0 occurs.
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - xa, xb - x1, y1 - ya, yb - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) {
                return false;
            }
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0) {
            t0 = std::max(t0, r);
        } else {
            t1 = std::min(t1, r);
        }
        if (t0 > t1) {
            return false;
        }
    }
    return true;
}

// The point lies in the convex quadrilateral (edges included).
bool imviereck(const rtextrahmen& r, double x, double y) {
    // The sign of each cross product tells on which side of an edge the point lies. Inside, the
    // signs agree, whichever way round the corners run; a 0 on an edge counts for neither side and
    // so does not exclude the point.
    int positiv = 0, negativ = 0;
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        const double k = (r.x[j] - r.x[i]) * (y - r.y[i]) - (r.y[j] - r.y[i]) * (x - r.x[i]);
        positiv += k > 0 ? 1 : 0;
        negativ += k < 0 ? 1 : 0;
    }
    return positiv == 0 || negativ == 0;
}

// A number field; false for a value that is not finite.
bool feldlesen(const tdiazuvo& dia, int nr, double& w) {
    // w is overwritten even if the result is false, so callers read into a scratch variable and
    // copy it only on true.
    dia.getdoub(nr, w);
    return std::isfinite(w);
}

}  // namespace

// Tries the lines of the whole list first and only then, with auchflaechen, rectangles and
// circles. A line lying on a large shape can thus be picked even if the shape has the later list
// place. A miss leaves aktlinie at 0.
bool tdrwlet::liniefinden(int px, int py, bool auchflaechen) {
    maus_.aktlinie = 0;
    const double x = pixelzuweltx(px);
    const double y = pixelzuwelty(py);
    // Half the width and height of the catch box, as a share of the shown range, so the box
    // follows the zoom. fabs is needed because xma can be the larger end, as neuertext also allows
    // for.
    const double hx = std::fabs(q() * (bild_.xmb - bild_.xma) / 100);
    const double hy = std::fabs(q() * (bild_.ymb - bild_.yma) / 100);
    const std::int32_t bits = drwlet_ebenen_darstellen_bits_;
    for (int i = objektliste.count() - 1; i >= 0; --i) {
        const auto& o = objektliste.get(i);
        if (!o.istrichtigelinie() || !ebeneinbits(bits, o.ebene)) {
            continue;
        }
        const auto& l = *o.linie;
        if (segmentimrechteck(l.x1, l.y1, l.x2, l.y2, x - hx, x + hx, y - hy, y + hy)) {
            maus_.aktlinie = i + 1;
            // Both flags get the same value, as a line is held by its nearer end; at equal
            // distance that is the second one. Shapes decide x and y separately below, so each of
            // the four corners can be held.
            maus_.linieanfendx = maus_.linieanfendy = std::hypot(l.x1 - x, l.y1 - y) < std::hypot(l.x2 - x, l.y2 - y);
            return true;
        }
    }
    if (!auchflaechen) {
        return false;
    }
    // Rectangles and circles of shown layers only.
    for (int i = objektliste.count() - 1; i >= 0; --i) {
        const auto& o = objektliste.get(i);
        if (!(o.istrechteck() || o.istkreis()) || !ebeneinbits(bits, o.ebene)) {
            continue;
        }
        const auto& l = *o.linie;
        bool treffer = false;
        if (o.istrechteck()) {
            treffer = x > std::min(l.x1, l.x2) && x < std::max(l.x1, l.x2) && y > std::min(l.y1, l.y2) &&
                      y < std::max(l.y1, l.y2);
        } else {
            // The circle has its centre in the first point and passes through the second. f
            // stretches x to the scale of y: with f = 2, centre (0,0) and second point (3,0), r is
            // 6, and a click at (2,4) hits with a distance of about 5.66.
            const double f = bild_.mx_mx != 0 ? bild_.my_my / bild_.mx_mx : 1;
            const double r = std::hypot(f * (l.x2 - l.x1), l.y2 - l.y1);
            treffer = std::hypot(f * (x - l.x1), y - l.y1) < r;
        }
        if (treffer) {
            maus_.aktlinie = i + 1;
            maus_.linieanfendx = std::fabs(l.x1 - x) < std::fabs(l.x2 - x);
            maus_.linieanfendy = std::fabs(l.y1 - y) < std::fabs(l.y2 - y);
            if (l.tuep == 2 || l.tuep == 4) {
                maus_.neuzeichnen = true;
            }
            return true;
        }
    }
    return false;
}

bool tdrwlet::textfinden(int px, int py, bool nurfinden) {
    const double x = pixelzuweltx(px);
    const double y = pixelzuwelty(py);
    int gefunden = -1;
    // An implementation of ansichtdirekt must have run the function by the time it returns, since
    // gefunden is captured by reference and read right after.
    zeichnungsumgebung->ansichtdirekt([&] {
        initghost(true);
        for (int i = objektliste.count() - 1; i >= 0; --i) {
            const auto& o = objektliste.get(i);
            if (o.isttext() && ebeneinbits(drwlet_ebenen_darstellen_bits_, o.ebene) &&
                imviereck(textrahmenvon(*o.texte), x, y)) {
                gefunden = i;
                break;
            }
        }
    });
    if (gefunden < 0) {
        return false;
    }
    auto& o = objektliste.get(gefunden);
    maus_.xakttext = x - o.texte->x1;
    maus_.yakttext = y - o.texte->y1;
    maus_.akttext = gefunden + 1;
    if (nurfinden) {
        return true;
    }
    bool geholt = false;
    // geholt notes whether an undo entry for the edit was obtained, which is tried from stage 2
    // on. Each way out below passes it on: deletion and an edit without effect reset it, a real
    // change keeps it.
    if (cadversion() >= 2) {
        geholt = undoliste.addeditorwerte(false, gefunden, objektliste, redoliste) >= 0;
    }
    const auto vorher = objektsatzkopie(o);
    bool abgebrochen = false, loeschen = false;
    (void)textdialog(false, gefunden + 1, abgebrochen, loeschen, x, y);
    if (loeschen) {
        undoliste.undonr_ruecksetzen(geholt, o);
        (void)undoliste.addgeloescht(false, gefunden, objektliste, redoliste);
        o.geloescht = true;
        objektesave_ = false;
        if (auto* k = zeichnungsklemmbrett()) {
            k->aendereitems();
        }
        zeichnungsumgebung->ansichtneuzeichnen();
    } else if (abgebrochen || objektegleich(o, *vorher)) {
        undoliste.undonr_ruecksetzen(geholt, o);
    } else {
        undoliste.editorwertebehalten(geholt, objektliste, redoliste);
    }
    return true;
}

bool tdrwlet::neuertext(int px, int py) {
    double x = pixelzuweltx(px);
    double y = pixelzuwelty(py);
    // Snapping comes before the range test, so the snapped point must lie inside. With a step of 2
    // and an upper end of 99.5, a click at 99.2 becomes 100 and is refused. Points on the border
    // itself are refused too.
    if (einstellungen.mitraster == schalterja) {
        x = rasterrunden(x, einstellungen.xraster);
        y = rasterrunden(y, einstellungen.yraster);
    }
    const bool xinnen = bild_.mybaugrube_rechts ? (bild_.xmb < x && x < bild_.xma) : (bild_.xma < x && x < bild_.xmb);
    if (!xinnen || !(bild_.yma < y && y < bild_.ymb)) {
        return false;
    }
    bool abgebrochen = false, loeschen = false;
    return textdialog(true, 0, abgebrochen, loeschen, x, y);
}

// nr is the 1-based list number and is not used for a new text. False goes together with
// abgebrochen; for a deletion the method only sets loeschen and leaves the removal and its undo
// entry to the caller.
bool tdrwlet::textdialog(bool neu, int nr, bool& abgebrochen, bool& loeschen, double x, double y) {
    abgebrochen = false;
    loeschen = false;
    int index = nr - 1;
    if (neu) {
        auto& t = vorlagen.texte_drwlet;
        t.x1 = x;
        t.y1 = y;
        t.gross = static_cast<float>(vorlagen.aktgross);
        t.mytbits1 = vorlagen.aktlmytbis1;
        t.chsetnr = static_cast<std::uint8_t>(slotgeladen(vorlagen.aktchsetnr) ? vorlagen.aktchsetnr : 1);
        t.wink = static_cast<float>(vorlagen.aktwink);
        t.s_s_t.clear();
        t.ro = t.gr = t.bl = 0;
        index = objektliste.addtext(t);
    }
    if (index < 0 || index >= objektliste.count() || !objektliste.get(index).isttext()) {
        abgebrochen = true;
        return false;
    }
    tobjekt_drwlet& o = objektliste.get(index);
    ttexte_drwlet& t = *o.texte;
    // Taken once, before the loop, so giving up after one or more colour rounds still goes back to
    // the text as it was when the dialog first opened.
    vorlagen.tmptexte_drwlet = t;
    const int textnr = objektliste.getnummer(index + 1, tcollecart::cl_text_);
    const int textzahl = objektliste.gettextcount();
    const bool datum = einstellungen.x_als_datum == schalterja;
    tdiazuvo& dia = hauptdialog;
    for (;;) {
        dia.init(hhwnd_, uebersetzedialog(neu ? "Neuer Text" : "Text") + ebenenzusatztext(o.ebene), 1);
        int zy = 0;
        constexpr int zeile = 34;
        // The field shows at most 200 characters; a longer text stays whole
        // unless the field is edited.
        const std::string feldtext =
            aufbreitebringen(t.s_s_t, std::min<int>(200, static_cast<int>(utf16laenge(t.s_s_t))));
        const trahmenmarke textrahmen = dia.umrahmungab();
        const int textfeld = dia.addlang(0, zy, feldtext, dialogart::textfeld, 45, 200, 1);
        zy += zeile;
        std::vector<int> slots;
        int vorwahl = 1;
        const std::string liste = schriftslotliste(t.chsetnr, slots, vorwahl);
        const int satz = dia.addcombo(0, zy, liste, 300, 200, vorwahl, 1);
        zy += zeile;
        dia.add(0, zy, datum ? std::string("x:") : "x " + koordtextx + " :", dialogart::text, 1);
        int fx = 0;
        if (datum) {
            fx = dia.addlang(80, zy, datumzeittext(t.x1, datumsmuster()), dialogart::textfeld, 17, 25, 1);
        } else {
            fx = dia.add(100, zy, zahltext(t.x1, 9, 3), dialogart::zahlfeld, 1);
        }
        const int yspalte = datum ? 400 : 280;
        const int fy = dia.feldzeile(yspalte, yspalte + 100, zy, "y " + koordtexty + " :", zahltext(t.y1, 8, 3),
                                     dialogart::zahlfeld, 1);
        zy += zeile;
        const int gross = dia.feldzeile(0, 200, zy, "Schriftgröße [mm]:", zahltext(t.gross, 6, 1), dialogart::zahlfeld);
        const int wink = dia.feldzeile(300, 400, zy, "Winkel:", zahltext(t.wink, 5, 1), dialogart::zahlfeld);
        zy += zeile;
        const std::int32_t ausr = gettextausrichtung(t.mytbits1);
        const int links = dia.add(0, zy, "l&inksbündig ", tdiazuvo::setze56(ausr == 0), 0);
        const int mitte = dia.add(170, zy, "&zentriert   ", tdiazuvo::setze56(ausr == 1), 0);
        const int rechts = dia.add(340, zy, "&rechtsbündig", tdiazuvo::setze56(ausr == 2), 0);
        dia.nureiner(1, 1, links, rechts);
        zy += zeile;
        const int kasten = dia.add(0, zy, "mit &Kasten", gettextkasten(t.mytbits1), 0);
        const int hinter = dia.add(170, zy, "&Hintergrund löschen", gettexthintergrundloeschen(t.mytbits1), 0);
        dia.addumrahmung(textrahmen,
                         "Text  Nr. " + std::to_string(textnr) + " von " + std::to_string(textzahl) + " Texten", 0);
        zy += zeile + 20;
        const int standard = dia.add(0, zy, "als Standard set&zen", dialogart::kreuzaus, 0);
        const int uebernehmen = dia.add(240, zy, "Stan&dard übernehmen", dialogart::kreuzaus, 0);
        dia.verknoder(standard, uebernehmen);
        zy += zeile;
        const int zliste = dia.addcombo(0, zy, uebersetzedialog("nicht bewegen|nach hinten|nach vorne|zurück|vor|") +
                                                   ebenenlistentext(),
                                        ebenencombobreite(), ebenencombohoehe(), 1, 1);
        zy += zeile;
        int farbe = 0;
        if (!neu) {
            farbe = dia.add(0, zy, "Far&be     ", dialogart::knopf, 0);
            zy += zeile;
        }
        // The frames stand around their items, below the rows before them.
        zy += 30;
        const trahmenmarke aktionen = dia.umrahmungab();
        const int ok = dia.add(0, zy, neu ? "&OK" : "&fertig", dialogart::ok, 0);
        const int abbruch = dia.add(150, zy, "&Abbruch", dialogart::abbruch, 0);
        const int loeschknopf = neu ? 0 : dia.add(300, zy, "&löschen", dialogart::knopf, 0);
        dia.addumrahmung(aktionen, "Aktionen", 0);
        (void)abbruch;
        const int knopf = dia.doit(false);
        const bool genommen = knopf > 0 && (knopf == ok || (!neu && (knopf == loeschknopf || knopf == farbe)));
        const std::string neutext = dialogohnefolgeblanks(dia.gettxt(textfeld));
        // Compared with the shortened text that filled the field, not with t.s_s_t, so a text of
        // more than 200 characters does not count as edited just because it was cut.
        const bool bearbeitet = neutext != dialogohnefolgeblanks(feldtext);
        const bool leer = leerzeichenweg(bearbeitet ? neutext : t.s_s_t).empty();
        // An empty new text is dropped like a cancelled one, whereas an existing text may be
        // emptied.
        if (!genommen || (neu && leer)) {
            t = vorlagen.tmptexte_drwlet;
            abgebrochen = true;
            // o and t refer to the object being removed, so nothing after this may use them.
            if (neu) {
                (void)objektliste.remove(&o);
            }
            zeichnungsumgebung->ansichtneuzeichnen();
            return false;
        }
        if (!neu && knopf == loeschknopf) {
            loeschen = true;
            return true;
        }
        objektesave_ = false;
        const int sel = dia.getlistcombosel(satz);
        // The slot is replaced only if another entry was chosen or the text's own slot is not
        // loaded; in the second case even the preset entry takes effect.
        if (sel >= 1 && sel <= static_cast<int>(slots.size()) && (sel != vorwahl || !slotgeladen(t.chsetnr))) {
            t.chsetnr = static_cast<std::uint8_t>(slots[static_cast<std::size_t>(sel - 1)]);
        }
        if (bearbeitet) {
            t.s_s_t = neutext;
        }
        if (datum) {
            double w = t.x1;
            if (textzudatumzeit(datumstextnormieren(dia.gettxt(fx)), datumsmuster(), w)) {
                t.x1 = w;
            } else {
                (void)fehlerbox("Datum fehlerhaft", false);
            }
        } else {
            double w = 0;
            if (feldlesen(dia, fx, w)) {
                t.x1 = w;
            }
        }
        double w = 0;
        if (feldlesen(dia, fy, w)) {
            t.y1 = w;
        }
        if (feldlesen(dia, gross, w)) {
            t.gross = static_cast<float>(std::min(w, 33.0));
        }
        if (feldlesen(dia, wink, w)) {
            t.wink = static_cast<float>(w);
        }
        t.mytbits1 = 0;
        setzetextausrichtung(t.mytbits1, dia.getbool(rechts) ? 2 : (dia.getbool(mitte) ? 1 : 0));
        setzetextkasten(t.mytbits1, dia.getbool56(kasten));
        setzetexthintergrundloeschen(t.mytbits1, dia.getbool56(hinter));
        // A new text gets its undo entry only here, once its fields are filled and it can no
        // longer be given up.
        if (neu) {
            vorlagen.aktgross = t.gross;
            vorlagen.aktwink = t.wink;
            vorlagen.aktlmytbis1 = t.mytbits1;
            (void)undoliste.addneuesobjekt(false, index, objektliste, redoliste);
        }
        if (auto* k = zeichnungsklemmbrett()) {
            k->aendereitems();
        }
        // List entries count from 1 and the first means no move, giving 0. "nach vorne" is entry 3
        // and gives 2. The entries of ebenenlistentext follow the five fixed ones, so its first is
        // entry 6 and reaches handleswapebene as 5.
        const int hinvor = std::max(dia.getlistcombosel(zliste) - 1, 0);
        if (hinvor >= 1) {
            switch (hinvor) {
            case 1: objektliste.swapnachhinten(index); break;
            case 2: objektliste.swapnachvorne(index); break;
            case 3: objektliste.swapzur(index); break;
            case 4: objektliste.swapvor(index); break;
            default: TObjektliste::handleswapebene(hinvor, o); break;
            }
            zeichnungsumgebung->ansichtneuzeichnen();
            return true;
        }
        if (neu) {
            zeichnungsumgebung->ansichtneuzeichnen();
            return true;
        }
        // Only this button can lead to another round. The fields are already in t, so the dialog
        // opens again with what the user had entered.
        if (knopf == farbe) {
            (void)farbdialog(t.ro, t.gr, t.bl, "Text", false);
            continue;
        }
        // uebernehmen goes first and replaces the size, angle, bits and font slot just read from
        // the fields.
        if (dia.getbool(uebernehmen)) {
            t.gross = static_cast<float>(vorlagen.aktgross);
            t.wink = static_cast<float>(vorlagen.aktwink);
            t.mytbits1 = vorlagen.aktlmytbis1;
            t.chsetnr = static_cast<std::uint8_t>(vorlagen.aktchsetnr);
        } else if (dia.getbool(standard)) {
            vorlagen.aktgross = t.gross;
            vorlagen.aktwink = t.wink;
            vorlagen.aktlmytbis1 = t.mytbits1;
            vorlagen.aktchsetnr = t.chsetnr;
        }
        zeichnungsumgebung->ansichtneuzeichnen();
        return true;
    }
}
