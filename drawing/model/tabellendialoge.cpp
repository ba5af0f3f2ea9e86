// The table's action dialog and its basic data and headings dialogs.

#include <algorithm>
#include <cmath>

#include "base/datum.h"
#include "base/dialogs/diazuvo.h"
#include "base/dialogs/farben.h"
#include "base/dialogs/uebersetzer.h"
#include "base/schalter.h"
#include "base/zahltext.h"
#include "base/zuletzt.h"
#include "drawing/model/eigenschaften.h"
#include "drawing/model/objekt_drwlet.h"
#include "drawing/model/objektliste.h"
#include "drawing/model/tabelle.h"
#include "drawing/model/tabellenwerte.h"

namespace {

std::size_t ix(int i) {
    return static_cast<std::size_t>(i);
}

std::string tr(std::string_view s) {
    return uebersetzedialog(s);
}

constexpr int zeile = 34;

// A number field read back; an unreadable field keeps the value.
double feld(const tdiazuvo& dia, int nr, double alt) {
    // Starting from alt means a field that getdoub cannot read leaves the old value in place. The
    // finite test below also sends infinity and NaN back to alt, so neither reaches a coordinate
    // or a font size.
    double d = alt;
    dia.getdoub(nr, d);
    return std::isfinite(d) ? d : alt;
}

// Each number is closed by a bar, the last one too. Position p in the list, counted from 1, stands
// for von + p - 1. Callers whose list does not start at 1 must shift by that offset both when
// preselecting and when reading back.
std::string zahlenliste(int von, int bis) {
    std::string s;
    for (int i = von; i <= bis; ++i) {
        s += ganzzahltext(i, 1) + "|";
    }
    return s;
}

}  // namespace

// Shows the action list until the user finishes, deletes or cancels. The sub-dialogs change this
// object directly, so the copy taken before the loop is the only way back to the state at entry.
bool tucollectabelle::myedit(bool neu, tfensterid hhwnd, const std::string& koordtextx, const std::string& koordtexty,
                             double, bool& loeschen, bool& alsstandard, bool& getstandard, std::int32_t& hinvor,
                             std::int32_t myebene, std::int32_t x_als_datum) {
    // All results are cleared first, so every way out below only sets what it means to report.
    loeschen = alsstandard = getstandard = false;
    hinvor = 0;
    // One backup object is created on first use and then reused by each call. It is filled once,
    // before the loop, so that cancelling takes back the changes of all sub-dialogs opened in
    // between and not just the last one.
    auto& sicherung = dialogkopien.standardtabelle;
    if (!sicherung) {
        sicherung = std::make_unique<tucollectabelle>();
    }
    kopieren(*sicherung, *this);
    tdiazuvo& dia = hauptdialog;
    for (;;) {
        // The dialog is rebuilt on every pass because the sub-dialogs call init on the same
        // hauptdialog. The control numbers therefore hold for one pass only. Rebuilding also shows
        // a name changed in the basic data.
        dia.init(hhwnd, tr("Tabelle: ") + myname + ebenenzusatztext(myebene), 1);
        int y = 0;
        dia.add(0, y, "Welche Aktion ?", dialogart::text, 0);
        y += zeile + 10;
        const int grunddaten = dia.add(0, y, "&Grunddaten             ", dialogart::knopf, 0);
        y += zeile;
        const int ueberschriften = dia.add(0, y, "&Spaltenüberschriften   ", dialogart::knopf, 0);
        y += zeile;
        const int werte = dia.add(0, y, "&Werte ändern           ", dialogart::knopf, 0);
        y += zeile + 10;
        // Controls that are not added in this mode keep the number 0. That is why the comparisons
        // for fertig and löschen also ask for knopf > 0: with a new table loeschknopf is 0, and a
        // result of 0 must not count as deleting.
        int abbruch = 0, loeschknopf = 0, standard = 0, uebernehmen = 0, liste = 0;
        if (neu) {
            abbruch = dia.add(0, y, "&Abbruch                ", dialogart::abbruch, 0);
            y += zeile;
        } else {
            loeschknopf = dia.add(0, y, "&löschen                ", dialogart::knopf, 0);
            y += zeile + 10;
            standard = dia.add(0, y, "als Sta&ndard setzen", dialogart::kreuzaus, 0);
            y += zeile;
            uebernehmen = dia.add(0, y, "Stan&dard übernehmen", dialogart::kreuzaus, 0);
            dia.verknoder(standard, uebernehmen);
            y += zeile;
            // The first five entries are fixed and the layer names follow them. The order is part
            // of the result: hinvor is the position less one, so nicht bewegen gives 0, nach
            // hinten 1, vor 4 and the first layer 5.
            liste = dia.addcombo(0, y, tr("nicht bewegen|nach hinten|nach vorne|zurück|vor|") + ebenenlistentext(),
                                 ebenencombobreite(), ebenencombohoehe(), 1, 1);
            y += zeile + 10;
        }
        const int fertig = dia.add(0, y, "&fertig                 ", dialogart::ok, 0);
        y += zeile;
        if (!neu) {
            abbruch = dia.add(0, y, "&Abbruch                ", dialogart::abbruch, 0);
        }
        const int knopf = dia.doit(false);
        if (knopf == grunddaten) {
            grunddatendialog(hhwnd, koordtextx, koordtexty, x_als_datum);
        } else if (knopf == ueberschriften) {
            ueberschriftendialog(hhwnd);
        } else if (knopf == werte) {
            wertedialog(hhwnd);
        } else if (knopf == fertig && knopf > 0) {
            if (!neu) {
                // These three controls exist only for a table that was already there; for a new
                // one the results stay false and 0.
                alsstandard = dia.getbool(standard);
                getstandard = dia.getbool(uebernehmen);
                // The selection counts from 1. The lower bound turns a missing selection into 0,
                // which means not moving.
                hinvor = std::max(dia.getlistcombosel(liste) - 1, 0);
            }
            return true;
        } else if (knopf == loeschknopf && knopf > 0) {
            loeschen = true;
            return true;
        } else {
            // Abbruch, the close box or no dialog at all.
            (void)abbruch;
            // A new table has no earlier state worth restoring, so the caller is told to remove
            // it. An existing one gets its backup back, including whatever the sub-dialogs stored.
            if (neu) {
                loeschen = true;
            } else {
                kopieren(*this, *sicherung);
            }
            return true;
        }
    }
}

// A colour button ends the dialog like OK does: the fields are stored, the colour is chosen and
// the loop builds the dialog again from the members. Abbruch therefore drops only the entries made
// since the last colour button; what earlier passes stored is taken back by the backup in myedit.
void tucollectabelle::grunddatendialog(tfensterid hhwnd, const std::string& koordtextx, const std::string& koordtexty,
                                       std::int32_t x_als_datum) {
    const bool mitdatum = x_als_datum == schalterja;
    tdiazuvo& dia = hauptdialog;
    for (;;) {
        dia.init(hhwnd, tr("Grunddaten: ") + myname, 1);
        int y = 0;
        dia.add(0, y, "Bezeichnung:", dialogart::text, 0);
        const int name = dia.addlang(250, y, myname, dialogart::textfeld, 30, 250, 1);
        y += zeile;
        int fx = 0;
        if (mitdatum) {
            dia.add(0, y, "x:", dialogart::text, 1);
            // The same pattern must serve for writing and for reading the date further down,
            // otherwise an untouched field would not read back as the same moment.
            fx = dia.addlang(250, y, datumzeittext(xleg, datumsmuster()), dialogart::textfeld, 17, 25, 1);
        } else {
            fx = dia.feldzeile(0, 250, y, "x " + koordtextx + ":", zahltext(xleg, 8, 2), dialogart::zahlfeld, 1);
        }
        y += zeile;
        const int fy = dia.feldzeile(0, 250, y, "y " + koordtexty + ":", zahltext(yleg, 8, 2), dialogart::zahlfeld, 1);
        y += zeile;
        // The sizes are kept in tenths of a millimetre but shown in millimetres: 35 appears as 3.5
        // and is multiplied by 10 again when read.
        const int gueb = dia.feldzeile(0, 250, y, "Schriftgröße (Bezeichnung) [mm]:", zahltext(rmagueb / 10, 5, 1),
                                       dialogart::zahlfeld);
        y += zeile;
        const int gtab =
            dia.feldzeile(0, 250, y, "Schriftgröße (Tabelle) [mm]:", zahltext(rmagtab / 10, 5, 1), dialogart::zahlfeld);
        y += zeile + 10;
        const int tief =
            dia.add(0, y, "&Zeilenhöhe tiefenabhängig", tdiazuvo::setze56(a.tiefenorientiert == schalterja), 0);
        // The list positions 1 to 5 are the values of zeiligkeit themselves, so no shift is needed
        // here. The choice matters only while the row heights do not follow the depths, which is
        // why it starts inactive when the box is set.
        const int abstand = dia.addcombo(300, y, tr("1-zeilig|1.5-zeilig|2-zeilig|2.5-zeilig|3-zeilig|"), 150, 150,
                                         std::clamp(a.zeiligkeit, 1, 5), 1);
        dia.setzeaktiv(abstand, a.tiefenorientiert != schalterja);
        dia.swapaktiv(-tief, abstand);
        y += zeile;
        const int mit = dia.add(0, y, "Tiefens&palte darstellen", tdiazuvo::setze56(a.mittiefen == schalterja), 0);
        dia.add(300, y, "Stellen (Tiefe):", dialogart::text, 0);
        // The list starts with 0 decimals, so value and position differ by one: 2 decimals
        // preselect position 3, and reading subtracts the one again.
        const int stellen = dia.addcombo(450, y, zahlenliste(0, 4), 60, 150, std::clamp(a.stellen, 0, 4) + 1, 1);
        dia.setzeaktiv(stellen, a.mittiefen == schalterja);
        dia.swapaktiv(mit, stellen);
        y += zeile + 10;
        const int fbez = dia.addfarbbutton(0, y, "Farbe Be&zeichnung  ", dialogart::knopf, "DDD", a.rcbez.r, a.rcbez.g,
                                           a.rcbez.b, 0);
        const int fueb = dia.addfarbbutton(250, y, "&Farbe Überschrift  ", dialogart::knopf, "DDD", a.rcueb.r,
                                           a.rcueb.g, a.rcueb.b, 0);
        y += zeile;
        const int ftab = dia.addfarbbutton(0, y, "Farbe &Tabelle      ", dialogart::knopf, "DDD", a.rctab.r, a.rctab.g,
                                           a.rctab.b, 0);
        const int ftie = dia.addfarbbutton(250, y, "Farbe T&iefen       ", dialogart::knopf, "DDD", a.rctie.r,
                                           a.rctie.g, a.rctie.b, 0);
        dia.setzeaktiv(ftie, a.mittiefen == schalterja);
        dia.swapaktiv(mit, ftie);
        y += zeile + 10;
        dia.add(0, y, "Anzahl Zeilen:", dialogart::text, 0);
        const int zeilen =
            dia.addcombo(150, y, zahlenliste(1, tabellenzeilen), 60, 300, std::clamp(anzzeilen, 1, tabellenzeilen), 1);
        const int spaltentext = dia.add(250, y, "Anzahl Spalten:", dialogart::text, 0);
        // The member counts the depth column, the dialog does not. A table with anzspalten 3 shows
        // 2 here, and reading adds 1 again; the offered range 1 to 7 thus becomes 2 to 8.
        const int spalten = dia.addcombo(400, y, zahlenliste(1, tabellenspalten - 1), 60, 200,
                                         std::clamp(anzspalten - 1, 1, tabellenspalten - 1), 1);
        // The list right of its label as the label is measured, three
        // average characters after its text.
        dia.defspalten(spaltentext, spalten, 2, 0);
        y += zeile + 10;
        const int ok = dia.okabbruchzeile(y, 0, "&OK         ", 150, "&Abbruch    ");
        const int knopf = dia.doit(false);
        const int farbknoepfe[] = {fbez, fueb, ftab, ftie};
        const bool farbknopf =
            knopf > 0 && std::find(std::begin(farbknoepfe), std::end(farbknoepfe), knopf) != std::end(farbknoepfe);
        // No dialog, Abbruch and any other button leave before the first field is read, so this
        // pass changes nothing.
        if (knopf <= 0 || (knopf != ok && !farbknopf)) {
            return;
        }
        // From here the fields are stored for the colour buttons too. Without that the next pass
        // would show the old members and lose what was typed.
        myname = dia.gettxt(name);
        if (mitdatum) {
            double d = xleg;
            // A date that cannot be read keeps the previous x after the message; the remaining
            // fields are still stored.
            if (textzudatumzeit(datumstextnormieren(dia.gettxt(fx)), datumsmuster(), d)) {
                xleg = d;
            } else {
                (void)fehlerbox("Datum fehlerhaft", false);
            }
        } else {
            xleg = feld(dia, fx, xleg);
        }
        yleg = feld(dia, fy, yleg);
        // The lower bound of 1.0 is a tenth of a millimetre and keeps a zero or negative entry
        // from becoming the font size. An unreadable field yields the old size, since the fallback
        // is divided by 10 as well.
        rmagueb = std::max(feld(dia, gueb, rmagueb / 10) * 10, 1.0);
        rmagtab = std::max(feld(dia, gtab, rmagtab / 10) * 10, 1.0);
        a.tiefenorientiert = dia.getbool56(tief);
        // The spacing list is read only while it applies, so the earlier choice survives a period
        // of depth-scaled rows. The decimals below are treated the same way when the depth column
        // is hidden.
        if (a.tiefenorientiert != schalterja) {
            a.zeiligkeit = std::clamp(dia.getlistcombosel(abstand), 1, 5);
        }
        a.mittiefen = dia.getbool56(mit);
        if (a.mittiefen == schalterja) {
            a.stellen = std::clamp(dia.getlistcombosel(stellen) - 1, 0, 4);
        }
        anzzeilen = std::clamp(dia.getlistcombosel(zeilen), 1, tabellenzeilen);
        anzspalten = std::clamp(dia.getlistcombosel(spalten) + 1, 2, tabellenspalten);
        if (knopf == fbez) {
            (void)farbdialogname(a.rcbez.r, a.rcbez.g, a.rcbez.b, "", true);
        } else if (knopf == fueb) {
            (void)farbdialogname(a.rcueb.r, a.rcueb.g, a.rcueb.b, "", true);
        } else if (knopf == ftab) {
            (void)farbdialogname(a.rctab.r, a.rctab.g, a.rctab.b, "", true);
        } else if (knopf == ftie) {
            (void)farbdialogname(a.rctie.r, a.rctie.g, a.rctie.b, "", true);
        }
        // A larger row count brings rows into the table that were outside the sorted range before,
        // so the order by depth has to be restored after every pass.
        sortieren();
        if (knopf == ok) {
            return;
        }
    }
}

// Works on the dialog's own texts and writes both heading lines back only after OK, so cancelling
// needs no backup.
void tucollectabelle::ueberschriftendialog(tfensterid hhwnd) {
    // The bound keeps the column index inside the arrays, whose last entry is 8.
    const int spalten = std::clamp(anzspalten, 0, tabellenspalten);
    tdiazuvo& dia = hauptdialog;
    dia.init(hhwnd, "Spaltenüberschriften", 0);
    int y = 0;
    dia.add(0, y, "Spalte", dialogart::text, 0);
    dia.add(100, y, "Überschrift 1", dialogart::text, 0);
    dia.add(300, y, "Überschrift 2", dialogart::text, 0);
    y += zeile;
    int erstes = 0, letztes = 0;
    std::array<int, tabellenspalten + 1> f1{}, f2{};
    for (int k = 1; k <= spalten; ++k) {
        // Column 1 is the depth column and carries a name; the value columns are numbered from 1,
        // so array index 3 is labelled 2.
        dia.add(0, y, k == 1 ? tr("Tiefe") : ganzzahltext(k - 1, 1), dialogart::text, 1);
        f1[ix(k)] = dia.addlang(100, y, aufbreitebringen(tabuberschrift1[ix(k)], 100), dialogart::textfeld, 15, 100, 1);
        f2[ix(k)] = dia.addlang(300, y, aufbreitebringen(tabuberschrift2[ix(k)], 100), dialogart::textfeld, 15, 100, 1);
        // The first and last edit fields are remembered for linking the fields below.
        erstes = erstes == 0 ? f1[ix(k)] : erstes;
        letztes = f2[ix(k)];
        y += zeile;
    }
    if (erstes > 0) {
        // The step 3 matches the three controls each row adds: label, first and second heading.
        // Adding another control per row would require changing it.
        dia.defdeltaedit(erstes, letztes, 3);
    }
    y += 10;
    const int ok = dia.add(0, y, "&OK         ", dialogart::ok, 0);
    dia.add(150, y, "&Abbruch    ", dialogart::knopf, 0);
    // Testing ok as well keeps a result of 0 from passing as OK when the button itself got no
    // number.
    if (dia.doit(false) != ok || ok <= 0) {
        return;
    }
    for (int k = 1; k <= spalten; ++k) {
        tabuberschrift1[ix(k)] = dia.gettxt(f1[ix(k)]);
        tabuberschrift2[ix(k)] = dia.gettxt(f2[ix(k)]);
    }
}

void tucollectabelle::wertedialog(tfensterid hhwnd) {
    // The table must be set before the form is shown, because the grid is filled from it. The form
    // keeps this pointer afterwards without owning the table.
    TUCollecabellenwerte.setzeakttab(this);
    TUCollecabellenwerte.anzeigen(hhwnd);
}
