/*
 * Builds, runs and reads the property dialogs for the drawing's lines, rectangles, circles, texts,
 * polygons and Bezier splines, and for their single points. The edit method of an object clears
 * the result flags and passes to the editor for its type, which saves a backup, then loops: build
 * the dialog, run it, restore on cancel, otherwise store the fields. Buttons that open a further
 * dialog lead back into the loop, so the dialog is rebuilt from the changed record. The dialogs
 * share the one hauptdialog, so fields must be read before another dialog is started and field
 * numbers hold for one pass only. Deleting, reordering, standards and conversion into a polygon
 * are merely reported to the caller through the flags.
 */
#include "drawing/model/eigenschaften.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "base/dateien.h"
#include "base/dialogs/diazuvo.h"
#include "base/dialogs/farben.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/schalter.h"
#include "base/schrift.h"
#include "base/textcodec.h"
#include "base/zahltext.h"
#include "base/zuletzt.h"
#include "drawing/model/objektliste.h"
#include "drawing/model/symbolliste.h"

namespace {

// Takes a string_view and returns a string, so that translated list texts and titles can be joined
// with + to numbers and units.
std::string tr(std::string_view s) {
    return uebersetzedialog(s);
}

// The position of an entry is the stored dash kind, 0 to 3. The combo boxes count from 1, hence
// the + 1 when building and the - 1 when reading; a reordered list would change the meaning of
// stored drawings.
constexpr std::string_view strichelliste = "durchgezogen|gestrichelt|strichpunktiert|punktiert|";
// The position is the line kind, 0 to 14: 0 is the plain line, 1 to 5 the dimension lines, 6 to 8
// the arrows. The ranges used for enabling fields and reading them in linienedit depend on this
// order.
constexpr std::string_view linienartliste =
    "normale Linie|Maßlinie 1 Stelle|Maßlinie 2 Stellen|Maßlinie 3 Stellen|Maßlinie 4 Stellen|Maßlinie 5 Stellen|"
    "Pfeil (Anfang)|Pfeil (Ende)|zwei Pfeile|Geländelinie|Böschungslinie|Schraffurlinie|\"Graslinie\"|"
    "Höhensymbol|GW-Symbol|";
// The height of one dialog row; the layouts below advance y by it and add extra space where a
// frame needs room.
constexpr int zeile = 34;

// The value starts at 0, which is also what an infinite or NaN input becomes, so the editors can
// calculate with the result without a check of their own.
double feld(const tdiazuvo& dia, int nr) {
    double d = 0;
    dia.getdoub(nr, d);
    return std::isfinite(d) ? d : 0;
}

// The integer counterpart of feld: 0 stands wherever getlint stores nothing. Callers that need a
// range clamp the result themselves, as the point count of the spline does.
std::int32_t ganzfeld(const tdiazuvo& dia, int nr) {
    std::int32_t i = 0;
    dia.getlint(nr, i);
    return i;
}

// The block "Aktionen" at the end of the property dialogs.
struct raktionen {
    // Field numbers given out by bauen. They belong to the dialog just built, which is why the
    // editors create a new raktionen in each pass of their loop.
    int standard = 0, uebernehmen = 0, liste = 0, ok = 0, abbruch = 0, loeschen = 0;

    // Adds two check boxes, the combo for order and layer and the three buttons, and remembers
    // their numbers for lesen and for the button checks of the editors. A rahmenbreite of 0 leaves
    // out the frame. The result is the y below the block.
    int bauen(tdiazuvo& dia, int x, int y, int rahmenbreite) {
        standard = dia.add(x, y, "als Sta&ndard setzen", dialogart::kreuzaus, 0);
        uebernehmen = dia.add(x + 240, y, "Stan&dard übernehmen", dialogart::kreuzaus, 0);
        dia.verknoder(standard, uebernehmen);
        // Five fixed entries come first, the layer names follow. Together with the - 1 in lesen
        // this gives hinvor 0 for no move, 1 to 4 for the changes of order, and 5 upwards for the
        // layers.
        liste = dia.addcombo(x, y + zeile, tr("nicht bewegen|nach hinten|nach vorne|zurück|vor|") + ebenenlistentext(),
                             ebenencombobreite(), ebenencombohoehe(), 1, 1);
        ok = dia.add(x, y + 2 * zeile + 10, "&OK        ", dialogart::ok, 0);
        abbruch = dia.add(x + 150, y + 2 * zeile + 10, "&Abbruch   ", dialogart::abbruch, 0);
        loeschen = dia.add(x + 300, y + 2 * zeile + 10, "&löschen   ", dialogart::knopf, 0);
        if (rahmenbreite > 0) {
            dia.addumrahmung({.links = x, .oben = y, .zeichen = rahmenbreite, .unten = y + 2 * zeile + 10}, "Aktionen",
                             0);
        }
        return y + 3 * zeile + 30;
    }
    // Must run after doit and before the dialog is rebuilt. The results are written in each pass,
    // so the caller sees the state of the last one.
    void lesen(const tdiazuvo& dia, bool& alsstandard, bool& getstandard, std::int32_t& hinvor) const {
        alsstandard = dia.getbool(standard);
        getstandard = dia.getbool(uebernehmen);
        // With no entry selected the combo may give 0; the lower bound turns the -1 into 0, which
        // means no move.
        hinvor = std::max(dia.getlistcombosel(liste) - 1, 0);
    }
};

// Tells the buttons an editor handles from everything else that ends a dialog, which then counts
// as cancel. Buttons that were not built have the number 0; the test for knopf > 0 keeps a result
// of 0 from matching them.
bool istbutton(int knopf, std::initializer_list<int> ids) {
    return knopf > 0 && std::find(ids.begin(), ids.end(), knopf) != ids.end();
}

// A date-mode x value: a long text field and its "?" button.
int datumsfeld(tdiazuvo& dia, int x, int y, double wert) {
    // The number of the text field is returned, since datumlesen needs it later; the info button
    // beside it needs no reading.
    const int n = dia.addlang(x, y, datumzeittext(wert, datumsmuster()), dialogart::textfeld, 17, 25, 1);
    // The button sits 17 * 8 + 30 = 166 to the right of the field: for x = 80 that is 246. This is
    // why the editors move the y column out to 400 in date mode.
    dia.addinfomessage(x + 17 * 8 + 30, y, "?", ucollec.datumsformat.kurzdatum + " " + ucollec.datumsformat.langzeit,
                       1);
    return n;
}

// Separators are unified before parsing, so several ways of typing a date are accepted. On false
// the callers must keep the old value; they pass a copy or a local variable, so a failed parse
// does not reach the drawing object.
bool datumlesen(const tdiazuvo& dia, int nr, double& wert) {
    return textzudatumzeit(datumstextnormieren(dia.gettxt(nr)), datumsmuster(), wert);
}

// Only shows the message. What happens next is up to the caller: linienedit shows the dialog
// again, textedit and editknot keep the old x and go on.
void datumfehler() {
    (void)fehlerbox("Datum fehlerhaft", false);
}

// ---------------------------------------------------------------- line, rectangle, circle

std::string linientitel(const tlinie_drwlet& l) {
    // tuep 0 is a line, 1 and 2 are rectangles, 3 and 4 circles; the even numbers 2 and 4 are the
    // filled forms. For dx = 3 and dy = 4 the title gives L = 5 and W = 53.13 degrees, measured in
    // drawing coordinates without the axis ratio.
    if (l.tuep == 0) {
        const double dx = l.x2 - l.x1, dy = l.y2 - l.y1;
        return tr("Linie (L = ") + zahltext(std::sqrt(dx * dx + dy * dy), 1, 4) +
               " / W = " + zahltext(std::atan2(dy, dx) * 180 / std::numbers::pi, 1, 2) + " °" + ")";
    }
    if (l.tuep == 1 || l.tuep == 2) {
        return tr("Rechteck (H/B = ") + zahltext(std::fabs(l.y2 - l.y1), 1, 4) + "/" +
               zahltext(std::fabs(l.x2 - l.x1), 1, 4) + ") ";
    }
    return tr("Kreis ");
}

// References to the output parameters of tobjekt_drwlet::edit, so passing this by value still
// writes to the caller's variables. It is filled by position, and the four bool members have the
// same type: a changed order would compile and mix up the flags.
struct rergebnis {
    bool& loeschen;
    bool& alsstandard;
    bool& getstandard;
    bool& inpolywand;
    std::int32_t& hinvor;
};

// Edits the line record that also serves rectangles and circles; tuep decides which rows appear.
// False means cancelled with the record restored. True means accepted, with the flags in e saying
// what else the caller has to do.
bool linienedit(tobjekt_drwlet& o, tfensterid h, const std::string& kx, const std::string& ky, double my_mx,
                rergebnis e, bool datum) {
    tlinie_drwlet& l = *o.linie;
    // A reference, so the object created below is stored in dialogkopien and stays there after the
    // dialog has closed. It is created once; only the line record inside is replaced.
    auto& sicherung = dialogkopien.standardlinie;
    if (!sicherung) {
        sicherung = std::make_unique<tobjekt_drwlet>();
    }
    // Copied before the loop starts, so cancelling also takes back the colour, polar, delta and
    // swap changes that earlier passes have already written to l.
    sicherung->linie = std::make_unique<tlinie_drwlet>(l);
    const bool kreis = l.tuep == 3 || l.tuep == 4;
    const bool rechteck = l.tuep == 1 || l.tuep == 2;
    const double mxmy = my_mx != 0 && std::isfinite(my_mx) ? my_mx : 1;  // a zero ratio would divide by zero
    tdiazuvo& dia = hauptdialog;
    for (;;) {
        dia.init(h, linientitel(l) + einheitentext(kx, ky) + ebenenzusatztext(o.ebene), 1);
        int y = 0;
        int fx1 = 0, fy1 = 0, fx2 = 0, fy2 = 0, fr = 0, polyknopf = 0, fuellen = 0, polar = 0, delta = 0;
        bool mitdatum = false;
        // A circle is kept as its centre in x1, y1 and a point on the rim in x2, y2. Its centre x
        // is shown as a plain number even when the x axis carries dates.
        if (kreis) {
            fx1 = dia.feldzeile(0, 150, y, tr("xm ") + kx + " :", zahltext(l.x1, 8, 3), dialogart::zahlfeld, 1);
            fy1 = dia.feldzeile(300, 450, y, tr("ym ") + ky + " :", zahltext(l.y1, 8, 3), dialogart::zahlfeld, 1);
            y += zeile;
            // The x distance is scaled by the axis ratio before the radius is formed. With my_mx =
            // 2, a centre at x = 10 and a rim point at x = 13 on the same height, the radius shown
            // is 6.
            const double dx = my_mx * (l.x2 - l.x1), dy = l.y2 - l.y1;
            fr = dia.feldzeile(0, 150, y, "Radius " + kx + " :", zahltext(std::sqrt(dx * dx + dy * dy), 8, 3),
                               dialogart::zahlfeld, 1);
            y += zeile;
        } else {
            // Date mode replaces the x fields by text fields, and fx1 and fx2 must then be read
            // with datumlesen instead of feld. The flag is remembered for the reading part further
            // down.
            mitdatum = datum;
            const int yspalte = mitdatum ? 400 : 300;
            dia.add(0, y, mitdatum ? std::string("x1:") : "x1 " + kx + " :", dialogart::text, 1);
            fx1 = mitdatum ? datumsfeld(dia, 80, y, l.x1)
                           : dia.add(130, y, zahltext(l.x1, 10, 4), dialogart::zahlfeld, 1);
            fy1 = dia.feldzeile(yspalte, yspalte + 130, y, "y1 " + ky + " :", zahltext(l.y1, 10, 4),
                                dialogart::zahlfeld, 1);
            y += zeile;
            dia.add(0, y, mitdatum ? std::string("x2:") : "x2 " + kx + " :", dialogart::text, 1);
            fx2 = mitdatum ? datumsfeld(dia, 80, y, l.x2)
                           : dia.add(130, y, zahltext(l.x2, 10, 4), dialogart::zahlfeld, 1);
            fy2 = dia.feldzeile(yspalte, yspalte + 130, y, "y2 " + ky + " :", zahltext(l.y2, 10, 4),
                                dialogart::zahlfeld, 1);
            y += zeile + 10;
        }
        // Rectangles and circles can be filled or turned into a polygon; a plain line gets the
        // polar and delta dialogs instead. The numbers of the controls that were not added stay 0,
        // which istbutton and the reading part rely on.
        if (kreis || rechteck) {
            polyknopf = dia.add(0, y, "in &Polygon umwandeln", dialogart::knopf, 0);
            fuellen = dia.add(300, y, "&füllen  ", tdiazuvo::setze56(l.tuep == 2 || l.tuep == 4), 0);
            y += zeile + 10;
        } else {
            y += 34;
            polar = dia.add(0, y, "in &Polarkoordinaten ", dialogart::knopf, 0);
            delta = dia.add(250, y, "in &Delta Koordinaten", dialogart::knopf, 0);
            dia.addumrahmung({.links = 0, .oben = y, .zeichen = 70, .unten = y}, "Manipulation", 0);
            y += zeile + 10;
        }
        y += 34;
        const int farbe =
            dia.addfarbbutton(0, y, "Far&be     ", dialogart::knopf, "DDD", l.myrgb.r, l.myrgb.g, l.myrgb.b, 0);
        const int breite = dia.feldzeile(250, 450, y, "Stiftbreite [mm]:", zahltext(l.penw, 6, 2), dialogart::zahlfeld);
        y += zeile;
        const int strich = dia.addcombo(0, y, tr(strichelliste), 200, 150, l.artstrichel + 1, 1);
        const int laenge =
            dia.feldzeile(250, 450, y, "Länge [mm]:", zahltext(l.strichellaenge, 4, 1), dialogart::zahlfeld);
        dia.addumrahmung({.links = 0, .oben = y - zeile, .zeichen = 70, .unten = y}, "Strichelung", 0);
        y += zeile + 10;
        int artliste = 0, groesse = 0, pfeile = 0, striche = 0, umdrehen = 0;
        // Dimension lines, arrows and symbols exist for plain lines only. For the other figures
        // artliste stays 0, and the reading part then leaves mybits1 and rmag alone.
        if (l.tuep == 0) {
            y += 34;
            const std::int32_t la = getlinienart(l.mybits1);
            artliste = dia.addcombo(0, y, tr(linienartliste), 200, 400, la + 1, 1);
            // rmag holds tenths of a millimetre, so 35 is shown as 3.5. masslinienrmag converts
            // back when the field is read.
            groesse = dia.feldzeile(250, 400, y, "Größe [mm]", zahltext(l.rmag / 10.0, 4, 1), dialogart::zahlfeld);
            // Sets the state for the line kind at opening; the next call keeps it in step when the
            // user picks another entry. Kinds 1 to 14 are the entries 2 to 15 of the combo, so
            // both ranges have to be changed together.
            dia.setzeaktiv(groesse, la >= 1 && la <= 14);
            dia.swapaktivlistcombo(artliste, 2, 15, groesse);
            y += zeile;
            pfeile = dia.add(0, y, "mit Maß&pfeilen", getmitmasspfeilen(l.mybits1), 0);
            striche = dia.add(250, y, "mit Maß&strichen", getmitmassstrichen(l.mybits1), 0);
            // Arrows and strokes at the ends belong to the dimension lines, kinds 1 to 5, which
            // are the entries 2 to 6 of the combo.
            dia.setzeaktiv(pfeile, la >= 1 && la <= 5);
            dia.setzeaktiv(striche, la >= 1 && la <= 5);
            dia.swapaktivlistcombo(artliste, 2, 6, pfeile);
            dia.swapaktivlistcombo(artliste, 2, 6, striche);
            y += zeile;
            umdrehen = dia.add(0, y, "&umdrehen     ", dialogart::knopf, 0);
            dia.swapaktivlistcombo(artliste, 2, 15, umdrehen);
            dia.addumrahmung({.links = 0, .oben = y - 2 * zeile, .zeichen = 70, .unten = y}, "Linienart", 0);
            y += zeile + 10;
        }
        y += 34;
        raktionen ak;
        ak.bauen(dia, 0, y, 70);
        const int knopf = dia.doit(false);
        // Anything but these buttons is a cancel: the whole record goes back to its state before
        // the dialog, not just the last pass.
        if (!istbutton(knopf, {ak.ok, ak.loeschen, polyknopf, polar, delta, farbe, umdrehen})) {
            l = *sicherung->linie;
            return false;
        }
        ak.lesen(dia, e.alsstandard, e.getstandard, e.hinvor);
        // Comes before the fields are read, so a faulty date or other input cannot get in the way
        // of deleting. The object itself is not removed here.
        if (knopf == ak.loeschen) {
            e.loeschen = true;
            return true;
        }
        // The fields go into a copy first. A faulty date found halfway through then leaves l as it
        // was, instead of storing one end of the line without the other.
        tlinie_drwlet n = l;
        if (kreis) {
            n.x1 = feld(dia, fx1);
            n.y1 = feld(dia, fy1);
            // The reverse of the display: with a ratio of 2 and the centre at x = 10, a typed
            // radius of 8 puts the rim point at 10 + 8 / 2 = 14. The rim point is placed at the
            // height of the centre, whatever direction it had before.
            n.x2 = n.x1 + feld(dia, fr) / mxmy;
            n.y2 = n.y1;
        } else {
            if (mitdatum) {
                if (!datumlesen(dia, fx1, n.x1) || !datumlesen(dia, fx2, n.x2)) {
                    datumfehler();
                    continue;  // shown again, nothing of this pass stored
                }
            } else {
                n.x1 = feld(dia, fx1);
                n.x2 = feld(dia, fx2);
            }
            n.y1 = feld(dia, fy1);
            n.y2 = feld(dia, fy2);
        }
        n.penw = stiftbreitegeklemmt(static_cast<float>(feld(dia, breite)), n.tuep == 2 || n.tuep == 4);
        n.artstrichel = std::clamp(dia.getlistcombosel(strich) - 1, 0, 3);
        n.strichellaenge = static_cast<float>(feld(dia, laenge));
        // A dash length of zero or less cannot be drawn as a pattern, so the line becomes solid
        // and the length is stored as 0.
        if (n.strichellaenge <= 0) {
            n.artstrichel = 0;
            n.strichellaenge = 0;
        }
        if (artliste != 0) {
            const int la = std::clamp(dia.getlistcombosel(artliste) - 1, 0, 14);
            // The bits are built afresh from the controls. Arrow and stroke bits of an earlier
            // dimension line therefore vanish when a kind outside 1 to 5 is chosen.
            n.mybits1 = 0;
            setzelinienart(n.mybits1, la);
            if (la >= 1 && la <= 14) {
                // Kind 0 has no size, so rmag keeps its last value and is there again when a kind
                // with a size is chosen later.
                n.rmag = masslinienrmag(feld(dia, groesse));
            }
            if (la >= 1 && la <= 5) {
                setzemitmasspfeilen(n.mybits1, dia.getbool56(pfeile));
                setzemitmassstrichen(n.mybits1, dia.getbool56(striche));
            }
        }
        if (fuellen != 0) {
            const bool f = dia.getbool(fuellen);
            // Filling only switches between the two numbers of the same figure: 1 and 2 for the
            // rectangle, 3 and 4 for the circle.
            if (rechteck) {
                n.tuep = f ? 2 : 1;
            } else {
                n.tuep = f ? 4 : 3;
            }
        }
        // Must come before the buttons are handled: they work on l itself, and the next pass shows
        // l again. Without this step the values just typed would be lost as soon as the user
        // opened the colour dialog.
        l = n;
        if (knopf == farbe) {
            (void)farbdialog(l.myrgb.r, l.myrgb.g, l.myrgb.b, "Linie", false);
        } else if (knopf == polar) {
            // Starts hauptdialog anew for its own fields, which is possible here because the
            // fields of this pass have already been read. Cancelling there leaves l as just
            // stored, and the loop rebuilds the line dialog.
            polarkoordinatendialog(l.x1, l.x2, l.y1, l.y2, kx);
        } else if (knopf == delta) {
            deltakoordinatendialog(l.x1, l.x2, l.y1, l.y2, kx);
        } else if (knopf == umdrehen) {
            // Swapping both coordinates exchanges start and end, which reverses the direction the
            // line kinds are drawn in while the line covers the same stretch.
            std::swap(l.x1, l.x2);
            std::swap(l.y1, l.y2);
        } else if (knopf == polyknopf) {
            // Only sets the flag; the record still is a line when this returns, but with the
            // values of the dialog already in it.
            e.inpolywand = true;
            return true;
        } else {
            return true;
        }
    }
}

// ---------------------------------------------------------------- text

bool textedit(tobjekt_drwlet& o, tfensterid h, const std::string& kx, const std::string& ky, rergebnis e, bool datum) {
    ttexte_drwlet& t = *o.texte;
    auto& sicherung = dialogkopien.standardtext;
    if (!sicherung) {
        sicherung = std::make_unique<tobjekt_drwlet>();
    }
    // The backup is taken once per call, not per pass, so cancelling after a colour change brings
    // back the original colour too.
    sicherung->texte = std::make_unique<ttexte_drwlet>(t);
    tdiazuvo& dia = hauptdialog;
    for (;;) {
        dia.init(h, tr("Text") + ebenenzusatztext(o.ebene), 1);
        int y = 0;
        // The field holds at most 200 characters; a longer text stays whole
        // unless the field is changed.
        const std::string feldtext =
            aufbreitebringen(t.s_s_t, std::min<int>(200, static_cast<int>(utf16laenge(t.s_s_t))));
        const int textfeld = dia.addlang(0, y, feldtext, dialogart::textfeld, 45, 200, 1);
        y += zeile;
        std::vector<int> slots;
        int vorwahl = 1;
        // slots and vorwahl are filled together with the list: entry i of the combo stands for
        // slots[i - 1]. They must come from the same call as the list shown, as loaded fonts
        // decide the numbering.
        const std::string liste = schriftslotliste(t.chsetnr, slots, vorwahl);
        const int satz = dia.addcombo(0, y, liste, 300, 200, vorwahl, 1);
        y += zeile;
        dia.add(0, y, datum ? std::string("x:") : "x " + kx + " :", dialogart::text, 1);
        const int fx =
            datum ? datumsfeld(dia, 80, y, t.x1) : dia.add(100, y, zahltext(t.x1, 9, 3), dialogart::zahlfeld, 1);
        const int yspalte = datum ? 400 : 280;
        const int fy =
            dia.feldzeile(yspalte, yspalte + 100, y, "y " + ky + " :", zahltext(t.y1, 8, 3), dialogart::zahlfeld, 1);
        y += zeile;
        const int gross = dia.feldzeile(0, 200, y, "Schriftgröße [mm]:", zahltext(t.gross, 6, 1), dialogart::zahlfeld);
        const int wink = dia.feldzeile(300, 400, y, "Winkel:", zahltext(t.wink, 5, 1), dialogart::zahlfeld);
        y += zeile;
        const std::int32_t ausr = gettextausrichtung(t.mytbits1);
        const int links = dia.add(0, y, "l&inksbündig ", tdiazuvo::setze56(ausr == 0), 0);
        const int mitte = dia.add(170, y, "&zentriert   ", tdiazuvo::setze56(ausr == 1), 0);
        const int rechts = dia.add(340, y, "&rechtsbündig", tdiazuvo::setze56(ausr == 2), 0);
        // Takes the first and the last of the three controls, so mitte has to be added between
        // links and rechts to belong to the group in which one box is ticked at a time.
        dia.nureiner(1, 1, links, rechts);
        y += zeile;
        const int kasten = dia.add(0, y, "mit &Kasten", gettextkasten(t.mytbits1), 0);
        const int hinter = dia.add(170, y, "&Hintergrund löschen", gettexthintergrundloeschen(t.mytbits1), 0);
        y += zeile;
        const int farbe = dia.addfarbbutton(0, y, "Far&be     ", dialogart::knopf, "DDD", t.ro, t.gr, t.bl, 0);
        dia.addumrahmung({.links = 0, .oben = 0, .zeichen = 62, .unten = y}, "Text", 0);
        y += zeile + 44;
        raktionen ak;
        ak.bauen(dia, 0, y, 62);
        const int knopf = dia.doit(false);
        if (!istbutton(knopf, {ak.ok, ak.loeschen, farbe})) {
            t = *sicherung->texte;
            return false;
        }
        ak.lesen(dia, e.alsstandard, e.getstandard, e.hinvor);
        if (knopf == ak.loeschen) {
            e.loeschen = true;
            return true;
        }
        const std::string neu = dia.gettxt(textfeld);
        // The comparison ignores trailing blanks, because the field may pad the text. Without it,
        // a text longer than 200 characters would be cut to the shown part just by pressing OK.
        if (dialogohnefolgeblanks(neu) != dialogohnefolgeblanks(feldtext)) {
            t.s_s_t = dialogohnefolgeblanks(neu);
        }
        // The slot stays as it was while its entry is not changed: entry 1
        // names slot 0, but a text of slot 0 or of an unloaded slot keeps it.
        const int sel = dia.getlistcombosel(satz);
        if (sel != vorwahl && sel >= 1 && sel <= static_cast<int>(slots.size())) {
            t.chsetnr = static_cast<std::uint8_t>(slots[static_cast<std::size_t>(sel - 1)]);
        }
        if (datum) {
            // Parsed into a local variable, so a faulty date leaves t.x1 at its old value. The
            // other fields of the pass are still taken over.
            double x = t.x1;
            if (datumlesen(dia, fx, x)) {
                t.x1 = x;
            } else {
                datumfehler();
            }
        } else {
            t.x1 = feld(dia, fx);
        }
        t.y1 = feld(dia, fy);
        // Sizes above 33 mm are cut to 33. An infinite or NaN input arrives as 0 from feld.
        t.gross = static_cast<float>(std::min(feld(dia, gross), 33.0));
        t.wink = static_cast<float>(feld(dia, wink));
        // Cleared before the three setters put their parts back, so the bits hold nothing but what
        // the dialog shows. Centred needs no ticking of its own check for left: if neither right
        // nor centre is set, the value is 0, left.
        t.mytbits1 = 0;
        setzetextausrichtung(t.mytbits1, dia.getbool(rechts) ? 2 : (dia.getbool(mitte) ? 1 : 0));
        setzetextkasten(t.mytbits1, dia.getbool56(kasten));
        setzetexthintergrundloeschen(t.mytbits1, dia.getbool56(hinter));
        (void)links;
        if (knopf == farbe) {
            (void)farbdialog(t.ro, t.gr, t.bl, "Text", false);
            continue;
        }
        return true;
    }
}

// ---------------------------------------------------------------- hatch block

struct rschraffurblock {
    // The numbers of the controls shared by the polygon and the spline dialog, passed from
    // schraffurblock to schraffurlesen. symbol stays 0 when no symbols are loaded and no combo is
    // built.
    int art = 0, stiftfarbe = 0, neigung = 0, abstand = 0, buchstabe = 0, symbol = 0, stiftbreite = 0, groesse = 0,
        strich = 0, laenge = 0;
};

// The entries offered depend on the loaded symbols and the program level. Shorter lists are the
// beginnings of the longer one, so a kind keeps its number in all three. The number of entries
// must match schraffurarten.
std::string schraffurliste() {
    if (symbolliste.count() == 0) {
        return tr("ohne Schraffur|Striche|Buchstaben|Buchstaben (zufällig)|");
    }
    if (cadversion() == 1) {
        return tr("ohne Schraffur|Striche|Buchstaben|Buchstaben (zufällig)|Symbole|Symbole (zufällig)|");
    }
    return tr("ohne Schraffur|Striche|Buchstaben|Buchstaben (zufällig)|Symbole|Symbole (zufällig)|Symbole (füllen)|");
}

// 4, 6 or 7 kinds, the same cases as in schraffurliste. If one of the two is changed alone, the
// clamping in schraffurlesen no longer fits the combo.
int schraffurarten() {
    return symbolliste.count() == 0 ? 4 : (cadversion() == 1 ? 6 : 7);
}

// Adds the hatch rows to the dialog of the polygon or the spline and returns the y of its last
// row, which the caller uses for the frame. The kind k is stored from 0 on; the combo counts from
// 1, so kinds 1 to 6 appear below as entries 2 to 7.
int schraffurblock(tdiazuvo& dia, int y, rschraffurblock& b, std::uint8_t& art, rstifttype_ext& stift,
                   tschraffstrichelung& h, char16_t mychar, std::int32_t symbolnr, float rmag, bool bezier) {
    // A drawing may hold a kind that is not offered at present: kind 5 without loaded symbols is
    // not among the 4 kinds, so it becomes 0, no hatching. art refers to the object's own field,
    // so this is stored at once; cancelling brings back the backup.
    if (art >= schraffurarten()) {
        art = 0;
    }
    const int k = art;
    const bool level1 = cadversion() == 1;
    b.art = dia.addcombo(0, y, schraffurliste(), 200, 200, k + 1, 1);
    b.stiftfarbe = dia.addfarbbutton(250, y - 7, "S&tiftfarbe", dialogart::knopf, "DDD", stift.r, stift.g, stift.b, 0);
    dia.setzeaktiv(b.stiftfarbe, k != 0);
    dia.swapaktivlistcombo(b.art, 2, level1 ? 6 : 7, b.stiftfarbe);
    y += zeile;
    b.neigung = dia.feldzeile(0, 150, y, "Neigung [°]:", ganzzahltext(h.neig, 3), dialogart::ganzzahlfeld);
    dia.setzeaktiv(b.neigung, k >= 1 && k <= 6);
    dia.swapaktivlistcombo(b.art, 2, 7, b.neigung);
    b.abstand = dia.feldzeile(250, 400, y, "Abstand [mm]:", zahltext(h.abstd, 4, 1), dialogart::zahlfeld);
    // The last kind, 6, fills with symbols and has a slope but no spacing, hence the smaller range
    // of 1 to 5.
    dia.setzeaktiv(b.abstand, k >= 1 && k <= 5);
    dia.swapaktivlistcombo(b.art, 2, 6, b.abstand);
    y += zeile;
    // The field works on UTF-8 text while the record holds a single UTF-16 unit, so the character
    // is converted here and back again in schraffurlesen.
    b.buchstabe = dia.feldzeile(0, 150, y, "Buchstabe:", utf16zuutf8(std::u16string(1, mychar)), dialogart::textfeld);
    dia.setzeaktiv(b.buchstabe, k == 2 || k == 3);
    dia.swapaktivlistcombo(b.art, 3, 4, b.buchstabe);
    if (symbolliste.count() > 0) {
        std::string namen;
        for (int i = 0; i < symbolliste.count(); ++i) {
            namen += symbolliste.get(i).name + "|";
        }
        // Symbols are numbered from 1. A stored number that is too large for the current list, or
        // 0, is brought into range for the preselection; symbolnr itself changes only when the
        // dialog is read.
        b.symbol = dia.addcombo(250, y, namen, 200, 300, std::clamp(symbolnr, 1, symbolliste.count()), 1);
        dia.addtooltiptxt(b.symbol, "Symbole", 0);
        dia.setzeaktiv(b.symbol, k > 3);
        dia.swapaktivlistcombo(b.art, 5, level1 ? 6 : 7, b.symbol);
    }
    y += zeile;
    b.stiftbreite = dia.feldzeile(0, 150, y, "Stiftbreite [mm]:", zahltext(stift.penwidth, 4, 1), dialogart::zahlfeld);
    dia.setzeaktiv(b.stiftbreite, level1 ? k == 1 : (k == 1 || k >= 4));
    dia.swapaktivlistcombo(b.art, 2, level1 ? 2 : 7, b.stiftbreite);
    b.groesse = dia.feldzeile(250, 400, y, "Größe [mm]:", bezier ? zahltext(rmag, 4, 1) : zahltext(rmag, 5, 2),
                              dialogart::zahlfeld);
    dia.setzeaktiv(b.groesse, bezier ? k != 0 : k > 1);
    dia.swapaktivlistcombo(b.art, 3, level1 ? 6 : 7, b.groesse);
    y += zeile;
    b.strich = dia.addcombo(0, y, tr(strichelliste), 200, 150, h.artst + 1, 1);
    b.laenge = dia.feldzeile(250, 400, y, "Länge [mm]:", zahltext(h.lstrich, 4, 1), dialogart::zahlfeld);
    // Dash kind and dash length apply to line hatching, kind 1, alone; this is entry 2 of the
    // combo in the two calls below.
    dia.setzeaktiv(b.strich, k == 1);
    dia.setzeaktiv(b.laenge, k == 1);
    dia.swapaktivlistcombo(b.art, 2, 2, b.strich);
    dia.swapaktivlistcombo(b.art, 2, 2, b.laenge);
    return y;
}

// The counterpart of schraffurblock, to be called after doit with the same b. Fields that are
// disabled for the chosen kind are mostly skipped, so their stored values survive a change of
// kind.
void schraffurlesen(const tdiazuvo& dia, const rschraffurblock& b, std::uint8_t& art, rstifttype_ext& stift,
                    tschraffstrichelung& h, char16_t& mychar, std::int32_t& symbolnr, float& rmag) {
    // The combo counts from 1, and a missing selection gives -1 after the subtraction, which the
    // clamp turns into 0, no hatching.
    const int k = std::clamp(dia.getlistcombosel(b.art) - 1, 0, schraffurarten() - 1);
    art = static_cast<std::uint8_t>(k);
    // Switching the hatching off leaves pen, spacing, letter and symbol as they are, so they are
    // there again when it is switched on later.
    if (k == 0) {
        return;
    }
    // The test for 0 comes first, since a control that was not built has no state to ask for.
    const auto aktiv = [&](int nr) { return nr != 0 && dia.nristaktiv(nr); };
    if (k > 3 && b.symbol != 0 && aktiv(b.symbol)) {
        symbolnr = dia.getlistcombosel(b.symbol);
    }
    if (aktiv(b.stiftbreite)) {
        stift.penwidth = static_cast<float>(std::max(feld(dia, b.stiftbreite), 0.0));
    }
    if (aktiv(b.abstand)) {
        // A spacing below 0.1 mm is raised to 0.1; at zero the distance between neighbouring hatch
        // lines would vanish.
        h.abstd = std::max(feld(dia, b.abstand), 0.1);
    }
    if ((k == 2 || k == 3) && aktiv(b.buchstabe)) {
        const std::u16string s = utf8zuutf16(leerzeichenweg(dia.gettxt(b.buchstabe)), tfehlerbyte::ersatzzeichen);
        // An empty field gives a blank, and the check is needed before s[0] is read. Of a longer
        // input the first unit counts.
        mychar = s.empty() ? u' ' : s[0];
    }
    if (k >= 2 && aktiv(b.groesse)) {
        const double g = feld(dia, b.groesse);
        // Only zero and negative sizes are replaced by 0.1; a size of 0.05 is kept, unlike the
        // spacing above, where 0.1 is the lower limit.
        rmag = static_cast<float>(g <= 0 ? 0.1 : g);
    }
    if (k == 1) {
        h.artst = std::clamp(dia.getlistcombosel(b.strich) - 1, 0, 3);
        h.lstrich = static_cast<float>(std::max(feld(dia, b.laenge), 0.1));
    }
    if (aktiv(b.neigung)) {
        h.neig = ganzfeld(dia, b.neigung);
    }
}

// ---------------------------------------------------------------- polygon

bool polygonedit(tobjekt_drwlet& o, tfensterid h, const std::string& kx, const std::string& ky, rergebnis e) {
    tpolygon_drwlet& p = *o.polyg;
    const tpolygon_drwlet sicherung = p;  // record and points
    tdiazuvo& dia = hauptdialog;
    for (;;) {
        // Area, perimeter and centroid are calculated anew in each pass, because the coordinate
        // dialog may have moved the points since the last one.
        dia.init(h, tr("Polygon") + ebenenzusatztext(o.ebene), 1);
        double xs = 0, ys = 0;
        (void)p.pyg.calcschwerpunkt(xs, ys);
        int y = 0;
        dia.add(0, y,
                "A = " + zahltext(p.pyg.calcflaeche(), 1, 4) + "  /    U = " + zahltext(p.pyg.calcumfang(true), 1, 4),
                dialogart::text, 1);
        y += zeile;
        dia.add(0, y, "xs = " + zahltext(xs, 1, 4) + "  /    ys = " + zahltext(ys, 1, 4), dialogart::text, 1);
        const int koord = dia.add(380, y, "&Koordinaten ", dialogart::knopf, 0);
        dia.addumrahmung({.links = 0, .oben = 0, .zeichen = 62, .unten = y}, "Fläche / Umfang / Schwerpunkt", 0);
        y += zeile + 44;
        const int fuellen = dia.add(0, y, "Polygon &füllen", tdiazuvo::setze56(p.fuellen == schalterja), 0);
        const int fuellfarbe = dia.addfarbbutton(250, y - 7, "Fü&llfarbe", dialogart::knopf, "DDD", p.fuellfarbe.r,
                                                 p.fuellfarbe.g, p.fuellfarbe.b, 0);
        // The fill colour can be chosen only while filling is on; swapaktiv ties the button to the
        // check box while the dialog is open.
        dia.setzeaktiv(fuellfarbe, p.fuellen == 5);
        dia.swapaktiv(fuellen, fuellfarbe);
        dia.addumrahmung({.links = 0, .oben = y, .zeichen = 62, .unten = y}, "Füllfarbe", 0);
        y += zeile + 44;
        const int ystart = y;
        rschraffurblock b;
        y = schraffurblock(dia, y, b, p.schraffieren, p.myschraffstift, p.schraffstrichelung, p.mychar, p.symbolnr,
                           p.rmag, false);
        dia.addumrahmung({.links = 0, .oben = ystart, .zeichen = 62, .unten = y}, "Schraffur", 0);
        y += zeile + 44;
        const int umriss = dia.add(0, y, "Polygon &umrahmen", tdiazuvo::setze56(p.mitumriss == schalterja), 0);
        const int umrissfarbe = dia.addfarbbutton(250, y - 7, "S&tiftfarbe", dialogart::knopf, "DDD", p.myumrisstift.r,
                                                  p.myumrisstift.g, p.myumrisstift.b, 0);
        y += zeile;
        const int umrissbreite =
            dia.feldzeile(0, 150, y, "Stiftbreite [mm]:", zahltext(p.myumrisstift.penwidth, 4, 1), dialogart::zahlfeld);
        const int schliessen = dia.add(250, y, "schl&iessen", tdiazuvo::setze56(p.schliessen == schalterja), 0);
        y += zeile;
        const int rahmstrich = dia.addcombo(0, y, tr(strichelliste), 200, 150, p.rahmartst + 1, 1);
        const int rahmlaenge =
            dia.feldzeile(250, 400, y, "Länge [mm]:", zahltext(p.rahmlstrich, 4, 1), dialogart::zahlfeld);
        // The five outline controls follow the check box together: setzeaktiv gives the state at
        // opening, swapaktiv changes it on a click.
        for (int i : {umrissfarbe, umrissbreite, schliessen, rahmstrich, rahmlaenge}) {
            dia.setzeaktiv(i, p.mitumriss == schalterja);
            dia.swapaktiv(umriss, i);
        }
        dia.addumrahmung({.links = 0, .oben = y - 2 * zeile, .zeichen = 62, .unten = y}, "Umriss", 0);
        y += zeile + 10;
        raktionen ak;
        ak.bauen(dia, 0, y, 0);
        const int knopf = dia.doit(false);
        if (!istbutton(knopf, {ak.ok, ak.loeschen, koord, fuellfarbe, b.stiftfarbe, umrissfarbe})) {
            // The copy includes the points, so cancelling here also undoes coordinates that were
            // confirmed in the coordinate dialog during an earlier pass.
            p = sicherung;
            return false;
        }
        ak.lesen(dia, e.alsstandard, e.getstandard, e.hinvor);
        // Returns before this pass is read into the record. Changes of earlier passes, such as a
        // new colour, are already in p.
        if (knopf == ak.loeschen) {
            e.loeschen = true;
            return true;
        }
        p.fuellen = dia.getbool56(fuellen);
        schraffurlesen(dia, b, p.schraffieren, p.myschraffstift, p.schraffstrichelung, p.mychar, p.symbolnr, p.rmag);
        p.mitumriss = dia.getbool56(umriss);
        // Without an outline, width, closing and dashes keep their stored values and reappear when
        // the outline is switched on again.
        if (p.mitumriss == schalterja) {
            p.myumrisstift.penwidth = static_cast<float>(std::max(feld(dia, umrissbreite), 0.0));
            p.schliessen = dia.getbool56(schliessen);
            p.rahmartst = std::clamp(dia.getlistcombosel(rahmstrich) - 1, 0, 3);
            p.rahmlstrich = static_cast<float>(std::max(feld(dia, rahmlaenge), 0.1));
        }
        if (knopf == fuellfarbe) {
            (void)farbdialog(p.fuellfarbe.r, p.fuellfarbe.g, p.fuellfarbe.b, "Polygonfüllung", false);
        } else if (knopf == b.stiftfarbe) {
            (void)farbdialog(p.myschraffstift.r, p.myschraffstift.g, p.myschraffstift.b, "Schraffur", false);
        } else if (knopf == umrissfarbe) {
            (void)farbdialog(p.myumrisstift.r, p.myumrisstift.g, p.myumrisstift.b, "Umriss", false);
        } else if (knopf == koord) {
            // Writes straight into the points of the polygon that p refers to. All fields of this
            // pass have been stored by now, so the rebuilt dialog shows them together with the new
            // area.
            o.polygonkoordinatendialog(kx, ky);
        } else {
            return true;
        }
    }
}

// ---------------------------------------------------------------- Bezier

bool bezieredit(tobjekt_drwlet& o, tfensterid h, const std::string& kx, const std::string& ky, rergebnis e) {
    tbezier_drwlet& z = *o.bezier;
    const tbezier_drwlet sicherung = z;
    tdiazuvo& dia = hauptdialog;
    for (;;) {
        dia.init(h, tr("Bezierspline") + ebenenzusatztext(o.ebene), 1);
        double fl = 0, um = 0;
        // Area and perimeter depend on the kind, the four points and the settings in z, so they
        // are worked out again after each change.
        bezierflaecheumfang(z, fl, um);
        int y = 0;
        dia.add(0, y, "A = " + zahltext(fl, 1, 4) + "  /    U = " + zahltext(um, 1, 4), dialogart::text, 1);
        const int koord = dia.add(380, y, "&Koordinaten ", dialogart::knopf, 0);
        dia.addumrahmung({.links = 0, .oben = 0, .zeichen = 62, .unten = y}, "Fläche / Umfang", 0);
        y += zeile + 44;
        dia.add(0, y, "Art des Beziersplines:", dialogart::text, 0);
        // bezarty is brought into 0 to 2 for display, as the combo has three entries; the stored
        // value is replaced when the dialog is read.
        const int art =
            dia.addcombo(250, y, tr("streng|locker|sehr locker|"), 200, 150, std::clamp<int>(z.bezarty, 0, 2) + 1, 1);
        y += zeile;
        const int punkte =
            dia.feldzeile(0, 250, y, "Anzahl Aufpunkte:", ganzzahltext(z.anzahlpunkte, 4), dialogart::ganzzahlfeld);
        y += zeile;
        const int schliessen = dia.add(0, y, "s&chließen", tdiazuvo::setze56(z.schliessen == schalterja), 0);
        const int fuellen = dia.add(170, y, "&füllen", tdiazuvo::setze56(z.fuellen == schalterja), 0);
        const int fuellfarbe = dia.addfarbbutton(300, y - 7, "Fü&llfarbe", dialogart::knopf, "DDD", z.fuellfarbe.r,
                                                 z.fuellfarbe.g, z.fuellfarbe.b, 0);
        dia.setzeaktiv(fuellfarbe, z.fuellen == 5);
        dia.swapaktiv(fuellen, fuellfarbe);
        dia.addumrahmung({.links = 0, .oben = y - 2 * zeile, .zeichen = 62, .unten = y}, "Spline", 0);
        y += zeile + 44;
        const int ystart = y;
        rschraffurblock b;
        y = schraffurblock(dia, y, b, z.bezschraffieren, z.myschraffstift, z.schraffstrichelung, z.mychar, z.symbolnr,
                           z.rmag, true);
        dia.addumrahmung({.links = 0, .oben = ystart, .zeichen = 62, .unten = y}, "Schraffur", 0);
        y += zeile + 44;
        const int umriss = dia.add(0, y, "Spline &umrahmen", tdiazuvo::setze56(z.mitumriss == schalterja), 0);
        const int umrissfarbe = dia.addfarbbutton(250, y - 7, "S&tiftfarbe", dialogart::knopf, "DDD", z.myumrisstift.r,
                                                  z.myumrisstift.g, z.myumrisstift.b, 0);
        y += zeile;
        const int umrissbreite =
            dia.feldzeile(0, 150, y, "Stiftbreite [mm]:", zahltext(z.myumrisstift.penwidth, 4, 1), dialogart::zahlfeld);
        y += zeile;
        // The first four entries match strichelliste, followed by three arrow forms. The range is
        // therefore 0 to 6 here and in the reading part, not 0 to 3 as for polygon outlines.
        const int strich = dia.addcombo(
            0, y, tr("durchgezogen|gestrichelt|strichpunktiert|punktiert|Pfeil (Anfang)|Pfeil (Ende)|zwei Pfeile|"),
            200, 200, std::clamp(z.artstrichel, 0, 6) + 1, 1);
        const int laenge =
            dia.feldzeile(250, 400, y, "Länge [mm]:", zahltext(z.strichellaenge, 4, 1), dialogart::zahlfeld);
        for (int i : {umrissfarbe, umrissbreite, strich, laenge}) {
            dia.setzeaktiv(i, z.mitumriss == schalterja);
            dia.swapaktiv(umriss, i);
        }
        dia.addumrahmung({.links = 0, .oben = y - 2 * zeile, .zeichen = 62, .unten = y}, "Umriss", 0);
        y += zeile + 10;
        raktionen ak;
        ak.bauen(dia, 0, y, 0);
        const int knopf = dia.doit(false);
        if (!istbutton(knopf, {ak.ok, ak.loeschen, koord, fuellfarbe, b.stiftfarbe, umrissfarbe})) {
            z = sicherung;
            return false;
        }
        z.bezarty = static_cast<std::uint8_t>(std::clamp(dia.getlistcombosel(art) - 1, 0, 2));
        z.schliessen = dia.getbool56(schliessen);
        // Between 6 and 200 points: an input of 3 becomes 6, 500 becomes 200, and an unreadable
        // field, which gives 0, ends up as 6 too.
        z.anzahlpunkte = std::clamp(ganzfeld(dia, punkte), 6, 200);
        ak.lesen(dia, e.alsstandard, e.getstandard, e.hinvor);
        if (knopf == ak.loeschen) {
            e.loeschen = true;
            return true;
        }
        z.fuellen = dia.getbool56(fuellen);
        schraffurlesen(dia, b, z.bezschraffieren, z.myschraffstift, z.schraffstrichelung, z.mychar, z.symbolnr, z.rmag);
        z.mitumriss = dia.getbool56(umriss);
        if (z.mitumriss == schalterja) {
            z.myumrisstift.penwidth = static_cast<float>(std::max(feld(dia, umrissbreite), 0.0));
            z.artstrichel = std::clamp(dia.getlistcombosel(strich) - 1, 0, 6);
            z.strichellaenge = static_cast<float>(std::max(feld(dia, laenge), 0.1));
        }
        if (knopf == fuellfarbe) {
            (void)farbdialog(z.fuellfarbe.r, z.fuellfarbe.g, z.fuellfarbe.b, "Splinefüllung", false);
        } else if (knopf == b.stiftfarbe) {
            (void)farbdialog(z.myschraffstift.r, z.myschraffstift.g, z.myschraffstift.b, "Schraffur", false);
        } else if (knopf == umrissfarbe) {
            (void)farbdialog(z.myumrisstift.r, z.myumrisstift.g, z.myumrisstift.b, "Umriss", false);
        } else if (knopf == koord) {
            // Changes the eight coordinates of this same record in place. Cancelling the spline
            // dialog afterwards still restores them from the backup.
            o.bezierkoordinatendialog(kx, ky);
        } else {
            return true;
        }
    }
}

}  // namespace

// Builds the text of the font combo and, alongside it, the slot behind each entry. With slots 2
// and 5 loaded and aktslot 5, slots becomes 1, 2, 5 and vorwahl 3. If aktslot is not found from
// slot 2 on, vorwahl stays 1.
std::string schriftslotliste(int aktslot, std::vector<int>& slots, int& vorwahl) {
    const auto zusatz = [](int slot) -> std::string {
        const auto& f = schriftzustand.schriftslots[static_cast<std::size_t>(slot)];
        // Without a font description there is nothing to tell about the style, so the entry gets
        // no addition. The check also has to come before the pointer is used.
        if (!f) {
            return {};
        }
        // In a Windows font description 400 is the normal weight and 700 is bold; anything heavier
        // than normal is marked with f, italics with k.
        const bool fett = f->lfWeight > 400;
        if (f->lfItalic != 0) {
            return fett ? " (k, f)" : " (k)";
        }
        return fett ? " (f)" : "";
    };
    std::string liste = dateinameohneordner(slotgeladen(0) ? schriftzustand.zeichensaetze[0]->charname : "") + "|";
    // One element with the value 1: the first entry of the combo stands for slot 1, although its
    // name is taken from slot 0. The loop below therefore starts at slot 2.
    slots.assign(1, 1);
    vorwahl = 1;
    for (int s = 2; s < schriftslotanzahl; ++s) {
        if (slotgeladen(s)) {
            slots.push_back(s);
            liste += dateinameohneordner(schriftzustand.zeichensaetze[static_cast<std::size_t>(s)]->charname) +
                     zusatz(s) + "|";
            // The slot has just been appended, so the size of slots is its entry number counted
            // from 1.
            if (s == aktslot) {
                vorwahl = static_cast<int>(slots.size());
            }
        }
    }
    return liste;
}

// ---------------------------------------------------------------- free parts

std::string einheitentext(const std::string& x, const std::string& y) {
    return x == y ? x : x + "/" + y;
}

// Replaces point, hyphen and comma by the separator set for dates. With a slash as separator,
// 3.4-2020 becomes 3/4/2020. The whole text is treated, including a time after the date.
std::string datumstextnormieren(std::string_view text) {
    const char t = ucollec.datumsformat.datumstrenner;
    std::string s(text);
    for (char& c : s) {
        if ((c == '.' || c == '-' || c == ',') && c != t) {
            c = t;
        }
    }
    return s;
}

// Put together anew from the current settings for each call, so writing and reading a field use
// the same format as long as the settings do not change while the dialog is open.
rdatumsmuster datumsmuster() {
    rdatumsmuster m;
    m.datum = ucollec.datumsformat.kurzdatum;
    m.zeit = ucollec.datumsformat.langzeit;
    m.datumstrenner = ucollec.datumsformat.datumstrenner;
    m.zeittrenner = ucollec.datumsformat.zeittrenner;
    return m;
}

float stiftbreitegeklemmt(float w, bool gefuellt) {
    // Has to come first: NaN fails the comparisons below and would be returned unchanged. Infinity
    // also gives 0 here and not the upper limit of 10.
    if (!std::isfinite(w)) {
        return 0;
    }
    if (w > 10) {
        return 10;
    }
    // Filled figures may keep a small negative width: -3 stays -3, while anything below -5 becomes
    // -1. For unfilled ones a negative width becomes 0.
    if (gefuellt) {
        return w < -5 ? -1 : w;
    }
    return w < 0 ? 0 : w;
}

// Converts millimetres into the stored tenths, limited to 0 to 100: 3.5 gives 35, 12 gives 100, a
// negative size 0. The condition is written as !(r > 0) so that NaN gives 0 as well.
float masslinienrmag(double groessemm) {
    const double r = groessemm * 10;
    return static_cast<float>(!(r > 0) ? 0 : std::min(r, 100.0));
}

// Shows the line as start point, length and angle, and calculates the end point from them. The
// four coordinates are changed only on OK. It uses hauptdialog itself, so a calling editor must
// have read its own fields first.
void polarkoordinatendialog(double& x1, double& x2, double& y1, double& y2, const std::string& unit) {
    tdiazuvo& dia = hauptdialog;
    dia.init(geraetezustand.ansichtfenster, "Polarkoordinaten", 0);
    const int r = dia.feldzeile(0, 200, 0, "Radius " + unit, zahltext(std::hypot(x2 - x1, y2 - y1), 8, 3),
                                dialogart::zahlfeld, 1);
    dia.add(0, zeile, "Winkel [°]:", dialogart::text, 0);
    const int w = dia.add(200, zeile, zahltext(std::atan2(y2 - y1, x2 - x1) * 180 / std::numbers::pi, 8, 3),
                          dialogart::zahlfeld, 1);
    const int fx = dia.feldzeile(0, 200, 2 * zeile, "x " + unit + ":", zahltext(x1, 8, 3), dialogart::zahlfeld, 1);
    const int fy = dia.feldzeile(0, 200, 3 * zeile, "y " + unit + ":", zahltext(y1, 8, 3), dialogart::zahlfeld, 1);
    const int ok = dia.okabbruchzeile(4 * zeile + 20, 0, "&OK        ", 150, "&Abbruch   ");
    if (dia.doit(false) != ok) {
        return;
    }
    // The start point has to be stored first, as the end point is measured from it. From (1, 1) to
    // (4, 5) the radius is 5; with the angle set to 90 degrees the end point becomes (1, 6).
    x1 = feld(dia, fx);
    y1 = feld(dia, fy);
    const double rr = feld(dia, r), ww = feld(dia, w) * std::numbers::pi / 180;
    x2 = x1 + rr * std::cos(ww);
    y2 = y1 + rr * std::sin(ww);
}

// Like the polar dialog, but with the distances in x and y. As the end point is calculated from
// the start point, changing only x1 from 0 to 10 with dx = 3 moves the whole line and gives x2 =
// 13.
void deltakoordinatendialog(double& x1, double& x2, double& y1, double& y2, const std::string& unit) {
    tdiazuvo& dia = hauptdialog;
    dia.init(geraetezustand.ansichtfenster, "Delta Koordinaten", 0);
    const int dx = dia.feldzeile(0, 200, 0, "dx " + unit + ":", zahltext(x2 - x1, 10, 4), dialogart::zahlfeld, 1);
    const int dy = dia.feldzeile(0, 200, zeile, "dy " + unit + ":", zahltext(y2 - y1, 10, 4), dialogart::zahlfeld, 1);
    const int fx = dia.feldzeile(0, 200, 2 * zeile, "x " + unit + ":", zahltext(x1, 10, 4), dialogart::zahlfeld, 1);
    const int fy = dia.feldzeile(0, 200, 3 * zeile, "y " + unit + ":", zahltext(y1, 10, 4), dialogart::zahlfeld, 1);
    const int ok = dia.okabbruchzeile(4 * zeile + 20, 0, "&OK        ", 150, "&Abbruch   ");
    if (dia.doit(false) != ok) {
        return;
    }
    x1 = feld(dia, fx);
    y1 = feld(dia, fy);
    x2 = x1 + feld(dia, dx);
    y2 = y1 + feld(dia, dy);
}

// ---------------------------------------------------------------- members

bool tobjekt_drwlet::edit(tfensterid hhwnd, const std::string& koordtextx, const std::string& koordtexty, double my_mx,
                          bool& loeschen, bool& alsstandard, bool& getstandard, bool& inpolywand, std::int32_t& hinvor,
                          std::int32_t x_als_datum) {
    // The results are reset before anything can return, so the caller finds no flags left over
    // from an earlier object, even for a deleted one or a type without a dialog here.
    loeschen = alsstandard = getstandard = inpolywand = false;
    hinvor = 0;
    if (geloescht) {
        return false;
    }
    // The order must follow the members of rergebnis, which refer to the caller's variables from
    // here on.
    const rergebnis e{loeschen, alsstandard, getstandard, inpolywand, hinvor};
    // Only lines and texts can show x as a date; the polygon and spline editors are called without
    // this setting.
    const bool datum = x_als_datum == schalterja;
    if (istlinie()) {
        return linienedit(*this, hhwnd, koordtextx, koordtexty, my_mx, e, datum);
    }
    if (isttext()) {
        return textedit(*this, hhwnd, koordtextx, koordtexty, e, datum);
    }
    if (istpolygon()) {
        return polygonedit(*this, hhwnd, koordtextx, koordtexty, e);
    }
    if (istbezier()) {
        return bezieredit(*this, hhwnd, koordtextx, koordtexty, e);
    }
    // Tables and diagrams have their own action dialogs; pictures their
    // positioning dialog.
    return false;
}

// The type is checked first, as polyg is used only if the object is a polygon. Other types give
// false and stay unchanged; insertknot works the same way.
bool tobjekt_drwlet::deleteknot(std::int32_t inr) {
    return istpolygon() && polyg->pyg.knotenloeschen(inr);
}

bool tobjekt_drwlet::insertknot(std::int32_t inr) {
    return istpolygon() && polyg->pyg.knotenhinzufuegen(inr);
}

// Edits a single point. Returns 0 if there is nothing to edit, 1 for no change, 2 for new
// coordinates, 3 after the insert button and 4 after the delete button. Cancelling gives 1, but 0
// for rectangles and circles.
std::int32_t tobjekt_drwlet::editknot(tfensterid hhwnd, std::int32_t inr, const std::string& ktextx,
                                      const std::string& ktexty, std::int32_t x_als_datum) {
    if (geloescht || inr < 0) {
        return 0;
    }
    const bool datum = x_als_datum == schalterja;
    std::string titel;
    double x = 0, y = 0;
    std::int32_t abbruchwert = 1;
    bool polygon = false;
    if (istlinie()) {
        // Lines count their ends from 1: point 1 is the start, a higher number is taken as the
        // end. For the same record as a rectangle or circle this means the corners, or centre and
        // rim point.
        if (inr == 0) {
            return 0;
        }
        titel = linientitel(*linie);
        if (linie->tuep != 0) {
            titel = tr(linie->tuep <= 2 ? "Rechteck " : "Kreis ");
            abbruchwert = 0;
        }
        x = inr == 1 ? linie->x1 : linie->x2;
        y = inr == 1 ? linie->y1 : linie->y2;
    } else if (istpolygon()) {
        // Polygon points run from 1 to getanz(), while the spline below counts its four points
        // from 0 and shows them as 1 to 4 in the title.
        if (inr < 1 || inr > polyg->pyg.getanz()) {
            return 0;
        }
        titel = tr("Polygonpunkt-Nr. ") + ganzzahltext(inr, 0);
        x = polyg->pyg.getxwert(inr);
        y = polyg->pyg.getywert(inr);
        polygon = true;
    } else if (istbezier()) {
        if (inr > 3) {
            return 0;
        }
        titel = tr("Bezier-Nr. ") + ganzzahltext(inr + 1, 0);
        // The array holds the four x values first and the four y values after them, so the y of a
        // point lies 4 places behind its x.
        x = bezier->xy[static_cast<std::size_t>(inr)];
        y = bezier->xy[static_cast<std::size_t>(inr + 4)];
    } else {
        return 0;
    }
    tdiazuvo& dia = hauptdialog;
    dia.init(hhwnd, titel + ebenenzusatztext(ebene), 1);
    dia.add(0, 0, datum ? std::string("x:") : "x " + ktextx + ":", dialogart::text, 1);
    const int fx = datum ? datumsfeld(dia, 80, 0, x) : dia.add(150, 0, zahltext(x, 10, 4), dialogart::zahlfeld, 1);
    const int fy = dia.feldzeile(0, 150, zeile, "y " + ktexty + ":", zahltext(y, 10, 4), dialogart::zahlfeld, 1);
    int yy = 2 * zeile + 10;
    int einfuegen = 0, loeschen = 0;
    if (polygon && cadversion() >= 2) {
        yy += 34;
        einfuegen = dia.add(0, yy, " einfügen ", dialogart::knopf, 0);
        loeschen = dia.add(150, yy, " löschen ", dialogart::knopf, 0);
        // A polygon must keep at least three points, so deleting is possible only from four points
        // on.
        dia.setzeaktiv(loeschen, polyg->pyg.getanz() > 3);
        dia.addumrahmung({.links = 0, .oben = yy, .zeichen = 40, .unten = yy}, "Polygonpunkt", 0);
        yy += zeile + 10;
    }
    const int ok = dia.okabbruchzeile(yy, 0, "&OK        ", 150, "&Abbruch   ");
    const int knopf = dia.doit(false);
    // The button numbers are 0 when the buttons were not built; the test for knopf > 0 keeps a
    // result of 0 from being taken for an insert or a delete. Both return before the coordinate
    // fields are read, so typed values are dropped.
    if (knopf > 0 && knopf == einfuegen) {
        (void)insertknot(inr);
        return 3;
    }
    if (knopf > 0 && knopf == loeschen) {
        (void)deleteknot(inr);
        return 4;
    }
    if (knopf != ok) {
        return abbruchwert;
    }
    double nx = x;
    if (datum) {
        if (!datumlesen(dia, fx, nx)) {
            datumfehler();
            // Puts back the old x after a faulty date, whatever the attempt left in nx. The y of
            // the dialog is still taken.
            nx = x;
        }
    } else {
        nx = feld(dia, fx);
    }
    const double ny = feld(dia, fy);
    // An unchanged point is reported as 1, which lets the caller tell it from a moved one,
    // reported as 2.
    if (nx == x && ny == y) {
        return 1;
    }
    if (istlinie()) {
        (inr == 1 ? linie->x1 : linie->x2) = nx;
        (inr == 1 ? linie->y1 : linie->y2) = ny;
    } else if (polygon) {
        polyg->pyg.setzexwert(inr, nx);
        polyg->pyg.setzeywert(inr, ny);
    } else {
        bezier->xy[static_cast<std::size_t>(inr)] = nx;
        bezier->xy[static_cast<std::size_t>(inr + 4)] = ny;
    }
    return 2;
}

// Shows the four points of the spline in a table and writes them back on OK. On cancel the record
// stays untouched.
void tobjekt_drwlet::bezierkoordinatendialog(const std::string& xunit, const std::string& yunit) {
    if (!istbezier()) {
        return;
    }
    tdiazuvo& dia = hauptdialog;
    dia.init(geraetezustand.ansichtfenster, "Koordinaten Bezierspline", 0);
    dia.add(0, 0, "Nr.", dialogart::text, 0);
    dia.add(80, 0, "x " + xunit, dialogart::text, 1);
    dia.add(280, 0, "y " + yunit, dialogart::text, 1);
    // Field k belongs to xy[k], although the fields are added row by row, x and y in turn. This
    // lets the last loop copy all eight values with one index.
    std::array<int, 8> f{};
    for (int i = 0; i < 4; ++i) {
        const int y = (i + 1) * zeile;
        dia.add(0, y, ganzzahltext(i + 1, 0), dialogart::text, 1);
        f[static_cast<std::size_t>(i)] =
            dia.add(80, y, zahltext(bezier->xy[static_cast<std::size_t>(i)], 10, 5), dialogart::zahlfeld, 1);
        f[static_cast<std::size_t>(i + 4)] =
            dia.add(280, y, zahltext(bezier->xy[static_cast<std::size_t>(i + 4)], 10, 5), dialogart::zahlfeld, 1);
    }
    dia.defdeltaedit(f[0], f[7], 3);
    const int ok = dia.okabbruchzeile(5 * zeile + 20, 0, "&OK        ", 150, "&Abbruch   ");
    if (dia.doit(false) != ok) {
        return;
    }
    for (std::size_t i = 0; i < 8; ++i) {
        bezier->xy[i] = feld(dia, f[i]);
    }
}

// Edits the points in pages of up to 12 rows. The pages work on copies, and the polygon is written
// only on OK, so leaving any page by cancel drops the changes of all pages.
void tobjekt_drwlet::polygonkoordinatendialog(const std::string& xunit, const std::string& yunit) {
    if (!istpolygon()) {
        return;
    }
    tschraff& pyg = polyg->pyg;
    const std::int32_t n = pyg.getanz();
    if (n < 1) {
        return;
    }
    // One element more than there are points, as the points are numbered from 1; index 0 is not
    // used.
    std::vector<double> xs(static_cast<std::size_t>(n) + 1), ys(static_cast<std::size_t>(n) + 1);
    for (std::int32_t i = 1; i <= n; ++i) {
        xs[static_cast<std::size_t>(i)] = pyg.getxwert(i);
        ys[static_cast<std::size_t>(i)] = pyg.getywert(i);
    }
    std::int32_t s = 1;
    tdiazuvo& dia = hauptdialog;
    for (;;) {
        // The next and back buttons move s by 12 without a check, so it is brought back into 1 to
        // n before the page is worked out.
        s = std::clamp(s, 1, n);
        // The last page is filled up from the end instead of being short. With n = 30 the pages
        // are 1 to 12, 13 to 24, and then, for s = 25, 19 to 30. With n = 5 the page is 1 to 5.
        const std::int32_t letzter = std::min(std::max(s + 11, 12), n);
        const std::int32_t erster = std::max(letzter - 11, 1);
        dia.init(geraetezustand.ansichtfenster, "Koordinaten Polygon", 0);
        int y = 0, vor = 0, zurueck = 0;
        // Up to 12 points fit on one page. vor and zurueck then stay 0 and cannot match in
        // istbutton.
        if (n > 12) {
            vor = dia.add(0, y, "&vor     ", dialogart::knopf, 0);
            zurueck = dia.add(150, y, "&zurück  ", dialogart::knopf, 0);
            y += zeile;
            dia.add(0, y, ganzzahltext(n, 0) + tr(" Wertepaare"), dialogart::text, 1);
            y += zeile;
        }
        dia.add(0, y, "Nr.", dialogart::text, 0);
        dia.add(80, y, "x " + xunit, dialogart::text, 1);
        dia.add(280, y, "y " + yunit, dialogart::text, 1);
        std::vector<std::pair<int, int>> felder;
        int erstes = 0, letztes = 0;
        for (std::int32_t i = erster; i <= letzter; ++i) {
            y += zeile;
            const int fx = dia.feldzeile(0, 80, y, ganzzahltext(i, 0), zahltext(xs[static_cast<std::size_t>(i)], 10, 5),
                                         dialogart::zahlfeld, 1);
            const int fy = dia.add(280, y, zahltext(ys[static_cast<std::size_t>(i)], 10, 5), dialogart::zahlfeld, 1);
            felder.emplace_back(fx, fy);
            erstes = erstes == 0 ? fx : erstes;
            letztes = fy;
        }
        dia.defdeltaedit(erstes, letztes, 3);
        y += zeile + 20;
        const int ok = dia.okabbruchzeile(y, 0, "&OK        ", 150, "&Abbruch   ");
        const int knopf = dia.doit(false);
        if (!istbutton(knopf, {ok, vor, zurueck})) {
            return;  // nothing written, earlier pages dropped as well
        }
        // The page is saved into the copies before s changes, since the next pass builds new
        // fields and the numbers in felder no longer hold.
        for (std::int32_t i = erster; i <= letzter; ++i) {
            const auto& [fx, fy] = felder[static_cast<std::size_t>(i - erster)];
            xs[static_cast<std::size_t>(i)] = feld(dia, fx);
            ys[static_cast<std::size_t>(i)] = feld(dia, fy);
        }
        if (knopf == vor) {
            s += 12;
        } else if (knopf == zurueck) {
            s -= 12;
        } else {
            // Writes all points, not just the visible page, because earlier pages may have been
            // changed too. The number of points stays the same throughout.
            for (std::int32_t i = 1; i <= n; ++i) {
                pyg.setzexwert(i, xs[static_cast<std::size_t>(i)]);
                pyg.setzeywert(i, ys[static_cast<std::size_t>(i)]);
            }
            return;
        }
    }
}
