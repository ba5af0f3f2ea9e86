/*
 * Lets the user edit a diagram in one main dialog and two further ones, for frame and axes and for
 * the value pairs. All three build their items in the shared hauptdialog, so the main dialog is
 * built anew after each return from a further one. Input goes straight into the object; a copy
 * taken before the first pass lets Abbruch bring an existing diagram back, changes from the
 * further dialogs included. Number fields there go through tzahlfelder, which keeps the full
 * precision of values nobody touched, and axis ranges are put in order after reading.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/datum.h"
#include "base/dialogs/diazuvo.h"
#include "base/dialogs/farben.h"
#include "base/dialogs/meldung.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/klemmbrett.h"
#include "base/schalter.h"
#include "base/zahltext.h"
#include "base/zuletzt.h"
#include "drawing/model/eigenschaften.h"
#include "drawing/model/messwert.h"
#include "drawing/model/objekt_drwlet.h"
#include "drawing/model/objektliste.h"

namespace {

std::string tr(std::string_view s) {
    return uebersetzedialog(s);
}

// Vertical distance from one dialog row to the next.
constexpr int zeile = 34;
// The position in this list, counted from 1, is stored as artdesdiagramms, so the order and number
// of entries must match the kinds 1 to 4.
constexpr std::string_view artenliste = "Balkendiagramm|Liniendiagramm|x-y-Diagramm|x-y-Diagramm (Ausgleich)|";

// A real in a field of width w with d decimals; a value the fixed form
// would not hold to four significant digits goes in exponent form.
std::string feldtext(double v, int w, int d) {
    // The fixed text is read back to see what rounding has cost. With 3 decimals 12.3456 becomes
    // 12.346 and stays fixed (off by 0.0004, allowed 0.0006); 0.0001234 becomes 0.000 and takes
    // the exponent form. Zero passes because both sides are 0, and a value that is not finite
    // skips the test.
    const std::string fest = zahltext(v, w, d);
    double r = 0;
    if (!std::isfinite(v) || (textzuzahl(leerzeichenweg(fest), r, false) && std::fabs(r - v) <= 5e-5 * std::fabs(v))) {
        return fest;
    }
    return zahltext(v, w, 0);
}

// Number fields of one dialog run: a field whose text is unchanged keeps
// its value, a changed one takes the number typed (a text that is no
// finite number leaves the value as it was).
class tzahlfelder {
public:
    // Keeps the address of wert along with the text shown, so the variable must live until lesen
    // has run; here these are members of the diagram. The text is stored without blanks, as lesen
    // compares it that way.
    int add(tdiazuvo& dia, int x, int y, double& wert, int w, int d) {
        const std::string t = feldtext(wert, w, d);
        const int nr = dia.add(x, y, t, dialogart::zahlfeld, 1);
        felder_.push_back({nr, leerzeichenweg(t), &wert});
        return nr;
    }
    void lesen(const tdiazuvo& dia) const {
        for (const auto& f : felder_) {
            const std::string t = leerzeichenweg(dia.gettxt(f.nr));
            double v = 0;
            // Comparing texts instead of numbers protects digits the field does not show: 12.3456
            // displayed as 12.346 stays 12.3456 unless someone edits the field.
            if (t != f.text && textzuzahl(t, v, false) && std::isfinite(v)) {
                *f.ziel = v;
            }
        }
    }

private:
    struct rfeld {
        int nr;
        std::string text;
        double* ziel;
    };
    std::vector<rfeld> felder_;
};

// The kinds 3 and 4 have two value axes and use mwx and mwy as x and y; in the others mwy is the
// depth and mwx the measured value.
bool xydiagramm(const tucollecmesswert& d) {
    return d.a.artdesdiagramms == 3 || d.a.artdesdiagramms == 4;
}

}  // namespace

bool tucollecmesswert::myedit(bool neu, tfensterid hhwnd, const std::string& koordtextx, const std::string& koordtexty,
                              double /*my_mx*/, bool& loeschen, bool& alsstandard, bool& getstandard,
                              std::int32_t& hinvor, std::int32_t myebene, std::int32_t x_als_datum) {
    // Cleared first, so that a return by Abbruch reports no wish to the caller, whatever the
    // variables held before.
    loeschen = alsstandard = getstandard = false;
    hinvor = 0;
    auto& kopie = dialogkopien.standarddiagramm;
    if (!kopie) {
        kopie = std::make_unique<tucollecmesswert>();
    }
    // Taken once before the loop and not per pass: it must hold the state before the first input,
    // or Abbruch could not undo what an earlier pass or a further dialog has changed.
    kopieren(*kopie, *this);
    tdiazuvo& dia = hauptdialog;
    for (;;) {
        dia.init(hhwnd, tr("Diagramm: ") + myname + ebenenzusatztext(myebene), 1);
        // A stored kind outside 1 to 4 would match no list entry and no range in the table below;
        // only the display uses the clamped value, the object gets its kind when the list is read.
        const int art = std::clamp(a.artdesdiagramms, 1, 4);
        int y = 0;
        const int name = dia.add(0, y, "Bezeichnung", tdiazuvo::setze56(a.booldianame == schalterja), 0);
        const int namefeld = dia.addlang(220, y, myname, dialogart::textfeld, 15, 250, 1);
        y += zeile;
        dia.add(0, y, "Bez. Messwert (x)", dialogart::text, 0);
        const int xname = dia.addlang(220, y, xmessname, dialogart::textfeld, 15, 250, 1);
        y += zeile;
        dia.add(0, y, "Bez. Messwert (y)", dialogart::text, 0);
        const int yname = dia.addlang(220, y, ymessname, dialogart::textfeld, 15, 250, 1);
        y += zeile;
        const int groesse =
            dia.feldzeile(0, 220, y, "Schriftgröße [mm]", zahltext(a.rmag / 10.0, 5, 1), dialogart::zahlfeld);
        y += zeile;
        const int mitwerten =
            dia.add(0, y, "&Messwerte beschriften   ", tdiazuvo::setze56(a.mitmesswerten == schalterja), 0);
        const int mittiefe = dia.add(220, y, "&Tiefe beschriften   ", tdiazuvo::setze56(a.booltiefe == schalterja), 0);
        y += zeile;
        const int hintergrund = dia.addfarbbutton(0, y, "&Hintergrundfarbe ", dialogart::knopf, "DDD",
                                                  a.hintergrundfarbe.r, a.hintergrundfarbe.g, a.hintergrundfarbe.b, 0);
        const int artliste = dia.addcombo(220, y, tr(artenliste), 220, 150, art, 1);
        y += zeile;
        const int balkenfarbe = dia.addfarbbutton(0, y, "Balken&farbe      ", dialogart::knopf, "DDD", a.balkenfarbe.r,
                                                  a.balkenfarbe.g, a.balkenfarbe.b, 0);
        const int linienfarbe = dia.addfarbbutton(220, y, "Linien&farbe ", dialogart::knopf, "DDD", a.linienstift.r,
                                                  a.linienstift.g, a.linienstift.b, 0);
        y += zeile;
        const int balkenbreite = dia.feldzeile(0, 220, y, tr("Balkenbreite ") + koordtextx,
                                               zahltext(a.balkenbreite, 6, 3), dialogart::zahlfeld, 1);
        y += zeile;
        const int linienbreite =
            dia.feldzeile(0, 220, y, "Linienbreite [mm]:", zahltext(a.linienstift.penwidth, 6, 2), dialogart::zahlfeld);
        y += zeile;
        dia.add(0, y, "Messwertachse:", dialogart::text, 0);
        // The list counts from 1 while logarithmisch is 0 or 1, hence the 2 for logarithmic here
        // and the comparison with 2 on reading.
        const int achse = dia.addcombo(220, y, tr("linear|logarithmisch|"), 200, 100, a.logarithmisch == 1 ? 2 : 1, 1);
        dia.addumrahmung({.links = 0, .oben = 0, .zeichen = 62, .unten = y}, "Diagrammform", 0);
        // Which items the kind offers, now and while the kind list changes.
        const struct {
            // An item is active for the kinds von to bis, both included. A line diagram (2) thus
            // offers the labels, line colour, line width and axis type, but neither the y name nor
            // the bar settings.
            int nr, von, bis;
        } schalter[] = {{yname, 3, 4},       {mitwerten, 1, 2},    {mittiefe, 1, 2},     {balkenfarbe, 1, 1},
                        {linienfarbe, 2, 4}, {balkenbreite, 1, 1}, {linienbreite, 2, 4}, {achse, 1, 2}};
        // setzeaktiv settles the state for the kind at opening, swapaktivlistcombo ties the item
        // to the list for later choices; both need the same range.
        for (const auto& s : schalter) {
            dia.setzeaktiv(s.nr, s.von <= art && art <= s.bis);
            dia.swapaktivlistcombo(artliste, s.von, s.bis, s.nr);
        }
        y += zeile + 20;
        const int abmessungen = dia.add(0, y, "A&bmessungen            ", dialogart::knopf, 0);
        const int werte = dia.add(250, y, "&Werte ändern           ", dialogart::knopf, 0);
        y += zeile + 10;
        // 0 stands for an item this run does not have. A new diagram gets no delete, standard or
        // order items, and loeschknopf is tested against 0 before it is compared with the button.
        int abbruch = 0, loeschknopf = 0, standard = 0, uebernehmen = 0, liste = 0;
        if (neu) {
            abbruch = dia.add(250, y, "&Abbruch                ", dialogart::abbruch, 0);
        } else {
            loeschknopf = dia.add(250, y, "&löschen                ", dialogart::knopf, 0);
            y += zeile;
            standard = dia.add(0, y, "als Sta&ndard setzen", dialogart::kreuzaus, 0);
            uebernehmen = dia.add(250, y, "Stan&dard übernehmen", dialogart::kreuzaus, 0);
            dia.verknoder(standard, uebernehmen);
            y += zeile;
            liste = dia.addcombo(0, y, tr("nicht bewegen|nach hinten|nach vorne|zurück|vor|") + ebenenlistentext(),
                                 ebenencombobreite(), ebenencombohoehe(), 1, 1);
            y += zeile + 10;
        }
        const int fertig = dia.add(0, y, "&fertig                 ", dialogart::ok, 0);
        if (!neu) {
            abbruch = dia.add(250, y, "&Abbruch                ", dialogart::abbruch, 0);
        }
        const int knopf = dia.doit(false);
        // Abbruch is left out on purpose of this test: it is to be treated like a closed dialog or
        // a result of 0 or less.
        const bool bekannt =
            knopf > 0 && (knopf == fertig || knopf == abmessungen || knopf == werte || knopf == hintergrund ||
                          knopf == balkenfarbe || knopf == linienfarbe || (loeschknopf != 0 && knopf == loeschknopf));
        if (!bekannt && !neu) {
            // Abbruch, the close box or no dialog: everything as before.
            kopieren(*this, *kopie);
            return true;
        }
        // From here on the fields are taken over whichever known button was pressed, so that typed
        // text survives the rebuilding of the dialog after a colour or further dialog.
        a.booldianame = dia.getbool56(name);
        myname = dia.gettxt(namefeld);
        xmessname = dia.gettxt(xname);
        double v = 0;
        if (textzuzahl(leerzeichenweg(dia.gettxt(groesse)), v, false) && std::isfinite(v)) {
            // Entered in mm, stored in tenths: 2.5 becomes 25, and 12 is cut to 9 and stored as
            // 90. Text that is no number leaves the old size.
            a.rmag = static_cast<std::int32_t>(std::lround(std::clamp(v, 0.0, 9.0) * 10));
        }
        // The kind must be read before the fields below, since it decides which of them count;
        // fields that do not belong to the new kind keep their stored values.
        a.artdesdiagramms = std::clamp(dia.getlistcombosel(artliste), 1, 4);
        if (xydiagramm(*this)) {
            ymessname = dia.gettxt(yname);
        } else {
            a.mitmesswerten = dia.getbool56(mitwerten);
            a.booltiefe = dia.getbool56(mittiefe);
            a.logarithmisch = dia.getlistcombosel(achse) == 2 ? 1 : 0;
        }
        if (a.artdesdiagramms >= 2 && textzuzahl(leerzeichenweg(dia.gettxt(linienbreite)), v, false) &&
            std::isfinite(v)) {
            a.linienstift.penwidth = static_cast<float>(std::clamp(v, 0.0, 6.0));
        }
        if (a.artdesdiagramms == 1 && textzuzahl(leerzeichenweg(dia.gettxt(balkenbreite)), v, false) &&
            std::isfinite(v)) {
            a.balkenbreite = v;
        }
        // For a new diagram each way out but fertig and the further dialogs ends here. Nothing is
        // rolled back, because the caller is told by loeschen to drop the object.
        if (!bekannt || knopf == abbruch || (loeschknopf != 0 && knopf == loeschknopf)) {
            loeschen = true;
            return true;
        }
        // These branches change the object directly and then run the loop again, which shows the
        // new colours, sizes and values; only fertig leaves.
        if (knopf == hintergrund) {
            (void)farbdialogname(a.hintergrundfarbe.r, a.hintergrundfarbe.g, a.hintergrundfarbe.b, "", true);
        } else if (knopf == balkenfarbe) {
            (void)farbdialogname(a.balkenfarbe.r, a.balkenfarbe.g, a.balkenfarbe.b, "", true);
        } else if (knopf == linienfarbe) {
            (void)farbdialogname(a.linienstift.r, a.linienstift.g, a.linienstift.b, "", true);
        } else if (knopf == abmessungen) {
            abmessungendialog(koordtextx, koordtexty, x_als_datum);
        } else if (knopf == werte) {
            wertedialog();
        } else {
            if (!neu) {
                alsstandard = dia.getbool(standard);
                getstandard = dia.getbool(uebernehmen);
                // The list counts from 1, so "nicht bewegen" gives 0, "nach hinten" 1, "vor" 4,
                // and the layers follow from 5. The lower bound turns a missing selection into 0
                // as well.
                hinvor = std::max(dia.getlistcombosel(liste) - 1, 0);
            }
            return true;
        }
    }
}

void tucollecmesswert::abmessungendialog(const std::string& koordtextx, const std::string& koordtexty,
                                         std::int32_t x_als_datum) {
    tdiazuvo& dia = hauptdialog;
    dia.init(geraetezustand.ansichtfenster, tr("Messwertdiagramm: ") + myname, 1);
    tzahlfelder felder;
    const bool xy = xydiagramm(*this);
    // Only the depth diagrams have a position that can be a date; an x-y diagram shows links as a
    // number even when the drawing's x is a date.
    const bool datum = x_als_datum == schalterja && !xy;
    const bool logarithmisch = a.logarithmisch == 1;
    int y = 0;
    dia.add(0, y, "x " + koordtextx + ":", dialogart::text, 1);
    int datumfeld = 0;
    if (datum) {
        datumfeld = dia.addlang(200, y, datumzeittext(links, datumsmuster()), dialogart::textfeld, 17, 25, 1);
    } else {
        felder.add(dia, 200, y, links, 10, 3);
    }
    y += zeile;
    dia.add(0, y, "y " + koordtexty + ":", dialogart::text, 1);
    felder.add(dia, 200, y, oben, 10, 3);
    y += zeile;
    dia.add(0, y, "Breite [m]", dialogart::text, 0);
    felder.add(dia, 200, y, breite, 10, 3);
    y += zeile;
    dia.add(0, y, "Tiefe [m]", dialogart::text, 0);
    felder.add(dia, 200, y, tiefe, 10, 3);
    y += zeile;
    if (xy) {
        y += 20;
        // One body serves both axes. The references name members, so the addresses kept by felder
        // stay valid after the loop has ended.
        for (int achse = 0; achse < 2; ++achse) {
            const int y0 = y;
            double& mn = achse == 0 ? min_xmesswert : min_ymesswert;
            double& mx = achse == 0 ? max_xmesswert : max_ymesswert;
            double& d = achse == 0 ? d_xmesswert : d_ymesswert;
            dia.add(0, y, "minimal", dialogart::text, 0);
            felder.add(dia, 200, y, mn, 10, 3);
            y += zeile;
            dia.add(0, y, "maximal", dialogart::text, 0);
            felder.add(dia, 200, y, mx, 10, 3);
            y += zeile;
            dia.add(0, y, "Delta", dialogart::text, 0);
            felder.add(dia, 200, y, d, 10, 3);
            dia.addumrahmung({.links = 0, .oben = y0, .zeichen = 40, .unten = y}, achse == 0 ? "x-Achse" : "y-Achse",
                             0);
            y += zeile + 20;
        }
    } else {
        dia.add(0, y, "Delta Tiefe [m]", dialogart::text, 0);
        felder.add(dia, 200, y, dtiefe, 10, 3);
        y += zeile;
        dia.add(0, y, "minimaler Messwert", dialogart::text, 0);
        if (logarithmisch) {
            // The logarithmic axis has its own minimum, so changing the axis type loses neither
            // value. It may be very small, hence the exponent form in a wider field.
            felder.add(dia, 200, y, min_xlogmesswert, 15, 0);
        } else {
            felder.add(dia, 200, y, min_xmesswert, 10, 3);
        }
        y += zeile;
        dia.add(0, y, "maximaler Messwert", dialogart::text, 0);
        felder.add(dia, 200, y, max_xmesswert, 10, 3);
        y += zeile;
        if (!logarithmisch) {
            dia.add(0, y, "Delta Messwert", dialogart::text, 0);
            felder.add(dia, 200, y, d_xmesswert, 10, 3);
            y += zeile;
        }
    }
    y += 10;
    const int ok = dia.okabbruchzeile(y, 0, "&OK      ", 150, "&Abbruch ");
    // Nothing has been written to the object up to here, so leaving now needs no restoring.
    if (dia.doit(false) != ok) {
        return;
    }
    felder.lesen(dia);
    if (datum) {
        double tage = 0;
        // A date that cannot be read leaves links as it was; the other fields have already been
        // taken over and the range checks below still run.
        if (textzudatumzeit(datumstextnormieren(dia.gettxt(datumfeld)), datumsmuster(), tage)) {
            links = tage;
        } else {
            (void)fehlerbox("Datum fehlerhaft", false);
        }
    }
    // Makes an axis usable: a step above 0, a maximum above 0 and above the minimum. The step
    // comes first because the last rule uses it: minimum 10, maximum 5 and step 2 give a maximum
    // of 12. The negated comparisons also catch a NaN.
    const auto achsepruefen = [](double mn, double& mx, double& d) {
        if (!(d > 0)) {
            d = 0.001;
        }
        if (!(mx > 0)) {
            mx = 0.001;
        }
        if (!(mx > mn)) {
            mx = mn + d;
        }
    };
    if (xy) {
        achsepruefen(min_xmesswert, max_xmesswert, d_xmesswert);
        achsepruefen(min_ymesswert, max_ymesswert, d_ymesswert);
        return;
    }
    if (!(dtiefe > 0)) {
        dtiefe = 0.1;
    }
    // A logarithm needs values above 0, so the lower end is raised first and the upper end then
    // measured against it. The step is not checked, as this axis type does not offer it.
    if (logarithmisch) {
        if (!(min_xlogmesswert > 0.000001)) {
            min_xlogmesswert = 0.00001;
        }
        if (!(max_xmesswert > 0)) {
            max_xmesswert = 0.001;
        }
        // One decade is the fallback range: minimum 0.01 with maximum 0.005 gives a maximum of
        // 0.1.
        if (!(max_xmesswert > min_xlogmesswert)) {
            max_xmesswert = 10 * min_xlogmesswert;
        }
    } else {
        achsepruefen(min_xmesswert, max_xmesswert, d_xmesswert);
    }
}

void tucollecmesswert::wertedialog() {
    tdiazuvo& dia = hauptdialog;
    const bool xy = xydiagramm(*this);
    int s = 1;
    for (;;) {
        // Done at the start of each pass, as the count limits the indices below; together with
        // first, which is at least 1, i stays within 1 to 100.
        anzwerte = std::clamp(anzwerte, 0, diagrammwerte);
        // The last page is filled up from the front: with 100 pairs and s at 81, last is 100 and
        // first 61. With no pairs last is 0 and first 1, so the row loop does not run.
        const int last = std::min(std::max(s + 39, 40), anzwerte);
        const int first = std::max(last - 39, 1);
        dia.init(geraetezustand.ansichtfenster, tr("Diagramm"), 1);
        const int vor = dia.add(0, 0, "&vor      ", dialogart::knopf, 0);
        dia.setzeaktiv(vor, anzwerte > 40 && s < anzwerte - 39);
        const int zurueck = dia.add(100, 0, "&zurück   ", dialogart::knopf, 0);
        dia.setzeaktiv(zurueck, anzwerte > 40 && s > 1);
        const int abbruch = dia.add(200, 0, "&Abbruch  ", dialogart::abbruch, 0);
        const int fertig = dia.add(300, 0, "&fertig   ", dialogart::ok, 0);
        const int klemmbrett = dia.add(400, 0, tr("Klemmbrett lesen"), dialogart::knopf, 1);
        dia.addinfomessage(550, 0, "? ",
                           tr("Vorab in Excel oder einem Texteditor Wertepaare (x/y) markieren und kopieren."), 1);
        const int sortierknopf =
            dia.add(0, zeile, xy ? "nach y &sortieren" : "nach Tiefe &sortieren", dialogart::knopf, 0);
        dia.setzeaktiv(sortierknopf, anzwerte > 1);
        const int anzahl =
            dia.add(250, zeile, ganzzahltext(anzwerte, 1) + tr(" Messwerte ändern  "), dialogart::knopf, 1);
        const int ykopf = 2 * zeile + 10;
        for (int block = 0; block < 2; ++block) {
            const int dx = 300 * block;
            dia.add(dx, ykopf, "Nr", dialogart::text, 0);
            dia.add(dx + 50, ykopf, xy ? "x-Wert" : "Tiefe", dialogart::text, 0);
            dia.add(dx + 170, ykopf, xy ? "y-Wert" : "Messwert", dialogart::text, 0);
        }
        // Made anew in each pass, because the item numbers and the pairs shown belong to this one
        // build of the dialog.
        tzahlfelder felder;
        int erstesfeld = 0, letztesfeld = 0;
        for (int i = first; i <= last; ++i) {
            const int zeilennr = i - first;
            // Rows 0 to 20 go into the left block and rows 21 to 39 into the right one, where the
            // row count starts again at the top.
            const int dx = zeilennr < 21 ? 0 : 300;
            const int yz = ykopf + 24 * (1 + (zeilennr < 21 ? zeilennr : zeilennr - 21));
            const auto u = static_cast<std::size_t>(i);
            const int nr = dia.add(dx, yz, ganzzahltext(i, 2), dialogart::text, 1);
            erstesfeld = erstesfeld == 0 ? nr : erstesfeld;
            // The columns change places with the kind: a depth diagram shows mwy, the depth, on
            // the left, an x-y diagram mwx. Storage stays the same, so sorting goes by mwy in
            // both.
            felder.add(dia, dx + 50, yz, xy ? mwx[u] : mwy[u], 12, 4);
            letztesfeld = felder.add(dia, dx + 170, yz, xy ? mwy[u] : mwx[u], 12, 4);
        }
        // Skipped when there are no rows. The 3 matches the three items each row adds: number,
        // left field and right field.
        if (erstesfeld != 0) {
            dia.defdeltaedit(erstesfeld, letztesfeld, 3);
        }
        const int knopf = dia.doit(false);
        // Leaves without reading the page on screen. Input read in earlier passes stays in the
        // object until Abbruch in the main dialog brings back the copy.
        if (knopf <= 0 || knopf == abbruch ||
            (knopf != vor && knopf != zurueck && knopf != fertig && knopf != klemmbrett && knopf != sortierknopf &&
             knopf != anzahl)) {
            break;
        }
        // Read before the button acts, so that turning the page, sorting or changing the count
        // works on what was just typed.
        felder.lesen(dia);
        if (knopf == fertig) {
            break;
        }
        // May run past the end or below 1; the clamp at the end of the pass puts it right.
        if (knopf == vor) {
            s += 40;
        } else if (knopf == zurueck) {
            s -= 40;
        } else if (knopf == anzahl) {
            std::int32_t n = anzwerte;
            if (intabfrage(geraetezustand.ansichtfenster, "Messwerte", "Anzahl Messwerte", n, 4, 1, diagrammwerte, 0)) {
                // Pairs that come into use show what the arrays already hold, and a smaller count
                // only hides pairs without erasing them.
                anzwerte = std::clamp(n, 1, diagrammwerte);
            }
        } else if (knopf == klemmbrett) {
            tklemmbrett_auslesen tabelle;
            int n = 0;
            // One row more than fits is asked for, the surplus being cut off below. Fewer than 2
            // pairs are refused with the same message as unreadable content.
            if (!tabelle.lesen(n, diagrammwerte + 1, 2) || n < 2) {
                (void)mymessageboxdirekt("Fehler", "Klemmbrett enthält inkompatible Daten !|", "OK      |", 1, false);
            } else {
                n = std::min(n, diagrammwerte);
                const std::string frage =
                    ganzzahltext(n, 0) + " " + tr("Wertepaare vorhanden.|") + tr("Jetzt einlesen ?|");
                if (mymessageboxdirekt(tr("Bestätigen"), frage, tr("OK      |Abbruch |"), 1, true) == 1) {
                    for (int i = 1; i <= n; ++i) {
                        // The first column goes to mwx and the second to mwy for every kind, so in
                        // a depth diagram the second column is the depth. Only pairs 1 to n are
                        // overwritten.
                        mwx[static_cast<std::size_t>(i)] = tabelle.get_double(i, 1);
                        mwy[static_cast<std::size_t>(i)] = tabelle.get_double(i, 2);
                    }
                    anzwerte = n;
                }
            }
        } else if (knopf == sortierknopf) {
            sortieren();
        }
        // Needed after the count has shrunk too: from 100 to 30 pairs with s at 81, s becomes 30
        // and the next pass shows 1 to 30. The upper bound is at least 1, as std::clamp requires
        // it not to be below the lower one.
        s = std::clamp(s, 1, std::max(anzwerte, 1));
    }
    // Reached by both ways out, so the pairs are sorted even after Abbruch.
    sortieren();
}
