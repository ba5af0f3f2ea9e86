/*
 * Reads and writes a section as text and prints the values along it as a table. soloload and
 * solosave handle the same lines in the same order; schnittdateitext and schnittdateiauslesen put
 * the identifier line in front, and save and load add the dialogs and the disk. Reading goes from
 * dateiinhalt through the identifier check to soloload, which fills the section after the whole
 * block has passed. Node numbers are judged against the mesh in ergebnisdaten, so that mesh has to
 * be in memory before a section is read.
 */
#include <algorithm>
#include <string>
#include <string_view>

#include "base/bufstream.h"
#include "base/dateien.h"
#include "base/dialogs/dateidialoge.h"
#include "base/dialogs/uebersetzer.h"
#include "base/textzeilen.h"
#include "base/zahltext.h"
#include "evaluation/knotenausgabe.h"
#include "evaluation/schnitt.h"
#include "results/einheitentexte.h"
#include "results/ergebnisdaten.h"

// Section files: the block (also a record of the evaluation file), the
// definition file ".sch_kvr" around it, and the ASCII table of the values
// along the section at the time in memory.

namespace {

constexpr std::string_view schnittkennung = "KRUVSCHN V01";

std::size_t ix(std::int32_t i) { return static_cast<std::size_t>(i); }

void fehler(std::string_view text) { (void)ergebnisumgebung->meldung("Fehler", text, "  OK  |"); }

// gelesen tells whether the file opened, not whether the read succeeded. Text beyond
// schnittdateimaximum (1 MiB) is cut off, and a read count of zero or less leaves an empty text,
// which then fails the identifier check.
std::string dateiinhalt(const std::string& name, bool& gelesen) {
    tbufstream s;
    std::string text;
    gelesen = dateioeffnen(s, name);
    if (!gelesen) {
        return text;
    }
    const std::int64_t groesse = s.groesse();
    if (groesse > 0) {
        text.resize(static_cast<std::size_t>(std::min(groesse, schnittdateimaximum)));
        text.resize(static_cast<std::size_t>(std::max(0, s.read(text.data(), static_cast<std::int32_t>(text.size())))));
    }
    s.schliessen();
    return text;
}

// The calls short-circuit, so ersetzen runs only after the file was created, written and finished
// without an error. The message is given here, which is why the callers drop the result.
bool schreiben(const std::string& name, const std::string& text) {
    tneuedatei f(name);
    if (!f.anlegen() || !f.schreiben(text.data(), text.size()) || !f.abschliessen() || !f.ersetzen()) {
        speicherfehlermeldung(name);
        return false;
    }
    return true;
}

}  // namespace

bool tkruvschn::soloload(tzeilenleser& f) {
    std::int32_t neuaktu = 0, gitter = 0, stuetz = 0, verwenden = 0, schichten = 0, farbig = 0, zeiten = 0, art = 0;
    double neuynull = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    std::int32_t n = 0;
    if (!f.ganz(neuaktu) || !f.ganz(gitter) || !f.ganz(stuetz) || !f.ganz(verwenden) || !f.ganz(schichten) ||
        !f.ganz(farbig) || !f.real(neuynull) || !f.ganz(zeiten) || !f.ganz(art) || !f.real(x1) || !f.real(x2) ||
        !f.real(y1) || !f.real(y2) || !f.ganz(n)) {
        return false;
    }
    // The section holds at most maxschnittknoten nodes, each a node number.
    if (n < 0 || n > maxschnittknoten) {
        return false;
    }
    // One spare element keeps the list 1-based like potknoten. n is already bounded, so a damaged
    // count cannot ask for a huge list.
    std::vector<std::int32_t> knoten(ix(n) + 1, 0);
    for (std::int32_t i = 1; i <= n; ++i) {
        if (!f.ganz(knoten[ix(i)]) || knoten[ix(i)] < 1) {
            return false;
        }
    }
    // Nothing below can refuse the block any more: the fields change together or, after a return
    // above, not at all.
    aktu_alle = neuaktu;
    mitgitternetz = gitter;
    mitstuetzlinien = stuetz;
    ynullverwenden = verwenden;
    mitschichten = schichten;
    schichtinfarbe = farbig;
    ynull = neuynull;
    mitzeiten = zeiten;
    art_ext = art;
    xm1schn = x1;
    xm2schn = x2;
    ym1schn = y1;
    ym2schn = y2;
    // Entries behind n keep their old nodes; anzpotknoten is what ends the list.
    std::copy(knoten.begin() + 1, knoten.end(), potknoten.begin() + 1);
    anzpotknoten = n;
    // A node beyond the loaded mesh empties the whole list.
    for (std::int32_t i = 1; i <= n; ++i) {
        if (knoten[ix(i)] > ergebnisdaten.kkn) {
            // Settings and window stay loaded and the result is still true: with 500 nodes in the
            // mesh, the list 12, 501 gives a section without nodes.
            anzpotknoten = 0;
            break;
        }
    }
    return true;
}

void tkruvschn::solosave(tzeilenschreiber& f) const {
    for (std::int32_t w : {aktu_alle, mitgitternetz, mitstuetzlinien, ynullverwenden, mitschichten, schichtinfarbe}) {
        f.ganz(w);
    }
    f.real(ynull);
    f.ganz(mitzeiten);
    f.ganz(art_ext);
    for (double w : {xm1schn, xm2schn, ym1schn, ym2schn}) {
        f.real(w);
    }
    // The clamp keeps the loop inside potknoten and the count within what soloload accepts.
    const std::int32_t n = std::clamp(anzpotknoten, 0, maxschnittknoten);
    f.ganz(n);
    for (std::int32_t i = 1; i <= n; ++i) {
        f.ganz(potknoten[ix(i)]);
    }
}

std::string schnittdateitext(const tkruvschn& s) {
    tzeilenschreiber f;
    f.zeile(schnittkennung);
    s.solosave(f);
    return f.nehmen();
}

bool schnittdateiauslesen(std::string_view text, tkruvschn& s) {
    tzeilenleser f(text);
    std::string_view kennung;
    // The short circuit leaves s untouched when the identifier line is missing or differs.
    return f.zeile(kennung) && kennung == schnittkennung && s.soloload(f);
}

void tkruvschn::save() {
    if (!speicherdialog(schnittmaske, schnittname)) {
        return;
    }
    (void)schreiben(schnittname, schnittdateitext(*this));
}

bool tkruvschn::load() {
    if (!oeffnendialog(schnittmaske, schnittname)) {
        return false;
    }
    bool gelesen = false;
    const std::string text = dateiinhalt(schnittname, gelesen);
    if (!gelesen) {
        fehler("Datei " + alsname(schnittname) + "|kann nicht geöffnet werden !|");
        return false;
    }
    if (!schnittdateiauslesen(text, *this)) {
        fehler("Datei ungeeignet !|");
        return false;
    }
    ganglinienzuruecksetzen();
    ergebnisumgebung->auswertunggeaendert();
    return true;
}

std::string schnittasciitext(const tkruvschn& s) {
    const auto& d = ergebnisdaten;
    tzeilenschreiber f;
    f.zeile("t = " + zeitstr(d.aktuellezeit));
    f.zeile("x /y /" + s.getwertstr());
    for (std::int32_t i = 1; i <= std::clamp(s.anzpotknoten, 0, maxschnittknoten); ++i) {
        const std::int32_t k = s.potknoten[ix(i)];
        // A node outside the mesh still gets its row, filled with zeros, so that rows and section
        // nodes match one to one.
        const bool gueltig = k >= 1 && k <= d.kkn;
        const double x = gueltig ? d.knotenx[ix(k)] : 0.0, y = gueltig ? d.knoteny[ix(k)] : 0.0;
        const double w = gueltig ? schnittknotenwert(s.art_ext, k) : 0.0;
        f.zeile(zahltext(x, 10, 4) + "  " + zahltext(y, 10, 4) + "  " + zahltext(w, 20, 6));
    }
    return f.nehmen();
}

void tkruvschn::asciiausgabe() {
    auto& a = asciiexport;
    std::string endung = dateiendung(a.asciiexportname);
    if (endung.empty()) {
        endung = ".txt";
    }
    // Joins the base name of the result file to the extension used last: after an export to
    // alt.csv, results in neu.erg suggest neu.csv.
    a.asciiexportname = endungersetzen(projekt.ergebnisdateiname, endung);
    if (!speicherdialog(a.asciiexportmaske, a.asciiexportname)) {
        return;
    }
    (void)schreiben(a.asciiexportname, schnittasciitext(*this));
}
