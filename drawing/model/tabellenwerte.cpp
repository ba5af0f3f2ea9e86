/*
 * Lets the user edit a table's depths and cell texts in a grid of strings that stays apart from
 * the table until OK. Showing the form copies the table into the grid, the platform then reads and
 * writes single cells, and the buttons work on the grid. Sorting, swapping and OK first check that
 * every depth cell is a finite number, and a failed check leaves grid and table as they are. OK
 * copies the grid back and sorts the table. A table has to be set before the form is shown;
 * without one nothing happens.
 */
#include "drawing/model/tabellenwerte.h"

#include <algorithm>
#include <cmath>

#include "base/dialogs/diazuvo.h"
#include "base/dialogs/uebersetzer.h"
#include "base/schalter.h"
#include "base/zahltext.h"
#include "base/zuletzt.h"
#include "platform/plattform.h"

// As there is only one form, the bound table and the swap choices stay in it between calls until
// setzeakttab replaces them.
TTUCollecabellenwerte TUCollecabellenwerte;

namespace {

std::size_t ix(int i) {
    return static_cast<std::size_t>(i);
}

// The error box of the form: error title, one cancel button.
void formfehler(std::string_view text) {
    (void)programmmeldung(uebersetzedialog("Fehler"), std::string(text) + "|", uebersetzedialog("Abbruch") + "|", 1);
}

}  // namespace

// Binds the table without taking ownership and resets the swap choices. The grid still holds the
// former contents until FormShow fills it.
void TTUCollecabellenwerte::setzeakttab(tucollectabelle* t) {
    ctabelle = t;
    aktspalte1 = 1;
    aktspalte2 = 2;
    mituberschrift = schalterja;
}

rgitterform TTUCollecabellenwerte::formaussehen() {
    rgitterform f;
    f.titel = uebersetzedialog("Tabellenwerte");
    // The position in this list must agree with the button numbers okknopf to tauschknopf, by
    // which knopf tells the buttons apart.
    f.knoepfe = {{"&OK", 32, 242, 89, 24, true, false},
                 {uebersetzedialog("&Abbruch"), 156, 242, 89, 24, false, true},
                 {uebersetzedialog("&Zeilen sortieren"), 280, 242, 89, 24, false, false},
                 {uebersetzedialog("S&palten tauschen"), 395, 242, 99, 24, false, false}};
    return f;
}

void TTUCollecabellenwerte::FormShow() {
    changedaten = false;
    boedeneinfuegen();
}

void TTUCollecabellenwerte::anzeigen(tfensterid besitzer) {
    if (ctabelle == nullptr) {
        return;
    }
    // The grid must be filled before the platform form runs, since the form gets its size and
    // texts from it.
    FormShow();
    (void)plattform.gitterformen->ausfuehren(besitzer, formaussehen(), *this);
}

// Grid rows 0 and 1 hold the headings and column 0 the row numbers, so a table of 3 rows and 3
// columns gives 5 grid rows of 4 cells.
void TTUCollecabellenwerte::boedeneinfuegen() {
    gitter.clear();
    if (ctabelle == nullptr) {
        return;
    }
    const tucollectabelle& t = *ctabelle;
    const int zeilenzahl = std::clamp(t.anzzeilen, 0, tabellenzeilen);
    const int spaltenzahl = std::clamp(t.anzspalten, 0, tabellenspalten);
    gitter.assign(ix(zeilenzahl + 2), std::vector<std::string>(ix(spaltenzahl + 1)));
    for (int k = 1; k <= spaltenzahl; ++k) {
        gitter[0][ix(k)] = t.tabuberschrift1[ix(k)];
        gitter[1][ix(k)] = t.tabuberschrift2[ix(k)];
    }
    for (int r = 1; r <= zeilenzahl; ++r) {
        // Table row r lies in grid row r + 1, behind the two heading rows.
        auto& z = gitter[ix(r + 1)];
        const tucollectabzeile& q = t.tabzeile[ix(r)];
        z[0] = ganzzahltext(r, 1);
        if (spaltenzahl >= 1) {
            z[1] = zahltext(q.tiefe, 6, 3);
        }
        for (int k = 2; k <= spaltenzahl; ++k) {
            // Headings use the grid column as their index, but values are counted without the
            // depth column: grid column 2 shows wert[1].
            z[ix(k)] = q.wert[ix(k - 1)];
        }
    }
}

int TTUCollecabellenwerte::spalten() {
    return gitter.empty() ? 0 : static_cast<int>(gitter[0].size());
}

std::string TTUCollecabellenwerte::zelle(int spalte, int zeile) {
    // The parameters come column first while the grid is indexed row first. Positions outside the
    // grid give an empty text.
    if (zeile < 0 || zeile >= zeilen() || spalte < 0 || spalte >= spalten()) {
        return {};
    }
    return gitter[ix(zeile)][ix(spalte)];
}

void TTUCollecabellenwerte::setzezelle(int spalte, int zeile, std::string_view text) {
    // The fixed rows and the number column are not edited.
    if (zeile < 2 || zeile >= zeilen() || spalte < 1 || spalte >= spalten()) {
        return;
    }
    // The text is taken unchecked and changedaten is left alone; depths are tested and differences
    // found when the grid is read back.
    gitter[ix(zeile)][ix(spalte)] = std::string(text);
}

// The result decides whether the form closes. Sorting and swapping keep it open in every case, OK
// only when a depth is wrong.
bool TTUCollecabellenwerte::knopf(int nr, tfensterid form) {
    switch (nr) {
        case okknopf: return OKButtonClick(form);
        case abbruchknopf: return CanButtonClick();
        case sortierknopf: SortButtonClick(form); return false;
        case tauschknopf: SpaltentauschenClick(form); return false;
        default: return false;
    }
}

bool TTUCollecabellenwerte::tiefenpruefen(tfensterid, std::vector<double>& tiefen) {
    // The numbers are indexed by grid row, so the entries 0 and 1 of the headings stay 0 and are
    // unused.
    tiefen.assign(gitter.size(), 0.0);
    for (int z = 2; z < zeilen(); ++z) {
        double d = 0;
        // A depth that is no finite number would break sorting and painting.
        if (spalten() < 2 || !textzuzahl(leerzeichenweg(gitter[ix(z)][1]), d, false) || !std::isfinite(d)) {
            // The message names the table row the user sees in the number column: grid row 4 is
            // row 3.
            formfehler(uebersetzedialog("Eingabefehler (Tiefe) in Zeile ") + ganzzahltext(z - 1, 1));
            return false;
        }
        tiefen[ix(z)] = d;
    }
    return true;
}

bool TTUCollecabellenwerte::boedenlesen(tfensterid form) {
    std::vector<double> tiefen;
    // All depths are checked before the first write, so one bad cell leaves the whole table
    // unchanged.
    if (ctabelle == nullptr || !tiefenpruefen(form, tiefen)) {
        return false;
    }
    tucollectabelle& t = *ctabelle;
    const int spaltenzahl = spalten();
    // Headings as the grid holds them (swapped with their columns).
    for (int k = 1; k < spaltenzahl; ++k) {
        // The heading rows cannot be edited, so they differ from the table only after a column
        // swap, and that has already set changedaten.
        t.tabuberschrift1[ix(k)] = gitter[0][ix(k)];
        t.tabuberschrift2[ix(k)] = gitter[1][ix(k)];
    }
    for (int z = 2; z < zeilen(); ++z) {
        tucollectabzeile& q = t.tabzeile[ix(z - 1)];
        if (q.tiefe != tiefen[ix(z)]) {
            q.tiefe = tiefen[ix(z)];
            changedaten = true;
        }
        for (int k = 2; k < spaltenzahl; ++k) {
            std::string& w = q.wert[ix(k - 1)];
            if (w != gitter[ix(z)][ix(k)]) {
                w = gitter[ix(z)][ix(k)];
                changedaten = true;
            }
        }
    }
    return true;
}

bool TTUCollecabellenwerte::OKButtonClick(tfensterid form) {
    if (!boedenlesen(form)) {
        return false;
    }
    // The grid may be in any order, whereas the table keeps its rows ascending by depth.
    ctabelle->sortieren();
    return true;
}

// Nothing has to be undone, because edits reach the table only through boedenlesen.
bool TTUCollecabellenwerte::CanButtonClick() {
    return true;
}

void TTUCollecabellenwerte::zeilentauschen(int z1, int z2) {
    // Starting at column 1 leaves the row numbers in place, so they keep counting upwards after
    // sorting.
    for (int k = 1; k < spalten(); ++k) {
        std::swap(gitter[ix(z1)][ix(k)], gitter[ix(z2)][ix(k)]);
    }
}

void TTUCollecabellenwerte::SortButtonClick(tfensterid form) {
    std::vector<double> tiefen;
    if (!tiefenpruefen(form, tiefen)) {
        return;
    }
    // Exchange sort on the numbers, with the grid rows moved along; both swaps must stay together
    // or later comparisons would use the wrong row's depth. Depths 3, 1, 2 become 1, 3, 2 and then
    // 1, 2, 3.
    for (int i = 2; i < zeilen(); ++i) {
        for (int j = i + 1; j < zeilen(); ++j) {
            if (tiefen[ix(j)] < tiefen[ix(i)]) {
                zeilentauschen(i, j);
                std::swap(tiefen[ix(i)], tiefen[ix(j)]);
                changedaten = true;
            }
        }
    }
}

void TTUCollecabellenwerte::SpaltentauschenClick(tfensterid form) {
    std::vector<double> tiefen;
    if (ctabelle == nullptr || !tiefenpruefen(form, tiefen)) {
        return;
    }
    // This count includes the depth column, which cannot be swapped. A swap thus needs at least 3
    // columns, two of them with values.
    const int anzspalten = spalten() - 1;
    if (anzspalten <= 2) {
        formfehler(uebersetzedialog("Nichts zum tauschen! Nur eine Spalte vorhanden !"));
        return;
    }
    std::string liste;
    for (int i = 1; i <= anzspalten - 1; ++i) {
        liste += ganzzahltext(i, 2) + "|";
    }
    aktspalte1 = std::clamp(aktspalte1, 1, anzspalten - 1);
    aktspalte2 = std::clamp(aktspalte2, 1, anzspalten - 1);
    tdiazuvo& dia = hauptdialog;
    dia.init(form, "Spalten tauschen", 0);
    dia.add(0, 0, "Spalte A", dialogart::text, 0);
    const int a = dia.addcombo(120, 0, liste, 60, 200, aktspalte1, 1);
    dia.add(0, 34, "Spalte B", dialogart::text, 0);
    const int b = dia.addcombo(120, 34, liste, 60, 200, aktspalte2, 1);
    const int mit = dia.add(0, 78, "Ü&berschriften auch tauschen", mituberschrift, 0);
    const int ok = dia.add(0, 122, "&OK        ", dialogart::ok, 0);
    dia.add(150, 122, "&Abbruch   ", dialogart::knopf, 0);
    if (dia.doit(false) != ok) {
        return;
    }
    // The choices are kept in the form, so the next swap on the same table starts with them.
    aktspalte1 = std::clamp(dia.getlistcombosel(a), 1, anzspalten - 1);
    aktspalte2 = std::clamp(dia.getlistcombosel(b), 1, anzspalten - 1);
    mituberschrift = dia.getbool56(mit);
    if (aktspalte1 == aktspalte2) {
        formfehler(uebersetzedialog("Nichts zum Tauschen! Angegebene Spaltennumern sind gleich !"));
        return;
    }
    // The headings move in the grid only and are stored on OK, so that
    // cancelling the form keeps headings and values together.
    const int ab = mituberschrift == schalterja ? 0 : 2;
    // Value column n lies in grid column n + 1, so swapping 1 and 3 exchanges grid columns 2 and
    // 4. The loop starts at row 0 when the headings move too, otherwise behind them at row 2.
    const auto s1 = ix(aktspalte1 + 1), s2 = ix(aktspalte2 + 1);
    for (int z = ab; z < zeilen(); ++z) {
        std::swap(gitter[ix(z)][s1], gitter[ix(z)][s2]);
    }
    changedaten = true;
}
