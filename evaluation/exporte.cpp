/*
 * Writes the loaded results as files for other programs. The two menu entries show a choice dialog
 * and pass on to one export each, which asks for a file name and then writes. The table and the
 * slope-stability text are built in memory from the step in the shared result arrays; the velocity
 * export instead reads each step of the result file into those arrays and puts the initial state
 * back afterwards. A target file is replaced only once its successor has been written and closed.
 */
#include "evaluation/exporte.h"

#include <algorithm>
#include <cstring>

#include "base/bufstream.h"
#include "base/dateien.h"
#include "base/dialogs/dateidialoge.h"
#include "base/dialogs/diazuvo.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/schalter.h"
#include "base/textzeilen.h"
#include "base/zahltext.h"
#include "evaluation/isodatei.h"
#include "evaluation/knotenausgabe.h"
#include "results/ergebnisdatei.h"
#include "results/ergebnisdaten.h"
#include "results/zeitschritte.h"

rexporteinstellungen exporteinstellungen;

namespace {

std::size_t ix(std::int32_t i) { return static_cast<std::size_t>(i); }

// A real in the standard form and the separator after it.
void feld(std::string& t, double x, char trenner) {
    // Each field takes 24 characters: the number goes to the first 23 and the separator to the
    // last. The reserve in asciitabellentext counts on this width.
    const std::size_t n = t.size();
    t.resize(n + 24);
    standardrealzeichen(x, t.data() + n);
    t[n + 23] = trenner;
}

void ganzanhaengen(std::string& t, std::int32_t w) { t += ganzzahltext(w, 0); }

// The result file's name with the extension of the last ASCII export.
bool asciinamewaehlen() {
    // The extension outlives the name: after an export to "alt.csv", a result file "modell" with
    // any extension of its own is offered as "modell.csv". Without an earlier extension it is
    // ".txt".
    auto& a = asciiexport;
    std::string endung = dateiendung(a.asciiexportname);
    if (endung.empty()) {
        endung = ".txt";
    }
    a.asciiexportname = endungersetzen(projekt.ergebnisdateiname, endung);
    return speicherdialog(a.asciiexportmaske, a.asciiexportname);
}

bool textschreiben(const std::string& name, const std::string& text) {
    ergebnisumgebung->mauszeiger(tmauszeiger::sanduhr);
    tneuedatei f(name);
    // The order matters: ersetzen comes last and is reached only when creating, writing and
    // closing have all succeeded, so a failed export does not replace an existing file.
    const bool gut = f.anlegen() && f.schreiben(text.data(), text.size()) && f.abschliessen() && f.ersetzen();
    ergebnisumgebung->mauszeiger(tmauszeiger::pfeil);
    if (!gut) {
        speicherfehlermeldung(name);
    }
    return gut;
}

// Decides whether the slope-stability export is offered: flow results of system kind 2 or 6 only.
bool senkrecht() {
    const auto& d = ergebnisdaten;
    return d.stroemungsdaten && (d.systemart == 2 || d.systemart == 6);
}

// The choice dialog "Export": the ticked box 1.. of the texts, 0 for Abbruch.
int exportwahl(const std::vector<const char*>& texte) {
    tdiazuvo& dia = hauptdialog;
    dia.init(geraetezustand.ansichtfenster, "Export", 0);
    dia.add(0, 0, "Wie exportieren ?", dialogart::text, 0);
    std::vector<int> boxen;
    int y = 28;
    for (const char* t : texte) {
        // The first box starts ticked. The list of texts must not be empty, because front and back
        // are taken below.
        boxen.push_back(dia.add(0, y, t, tdiazuvo::setze56(boxen.empty()), 0));
        y += 28;
    }
    dia.nureiner(1, 1, boxen.front(), boxen.back());
    // The loop leaves y 28 below the last box, and 8 more make the gap 36: two boxes at 28 and 56
    // put the button row at 92.
    y += 36 - 28;
    const int ok = dia.okabbruchzeile(y, 0, "&OK       ", 150, "&Abbruch  ");
    if (dia.doit(false) != ok) {
        return 0;
    }
    for (std::size_t i = 0; i < boxen.size(); ++i) {
        if (dia.getbool(boxen[i])) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

// "ASCII schreiben": the separator; false for Abbruch.
bool trennzeichenwaehlen() {
    auto& x = exporteinstellungen;
    tdiazuvo& dia = hauptdialog;
    dia.init(geraetezustand.ansichtfenster, "ASCII schreiben", 0);
    dia.add(0, 0, "ASCII Schreibmodalitäten einstellen", dialogart::text, 0);
    dia.add(0, 28, "Trennzeichen Spalte:", dialogart::text, 0);
    const char* texte[] = {"Leerzeichen", "Tab", "Semikolon", "Komma."};
    int boxen[4] = {};
    for (int i = 0; i < 4; ++i) {
        boxen[i] = dia.add(0, 56 + 28 * i, texte[i], tdiazuvo::setze56(x.asciitrennzeichenwahl == i + 1), 0);
    }
    dia.nureiner(1, 1, boxen[0], boxen[3]);
    const int ok = dia.okabbruchzeile(180, 0, "&OK       ", 150, "&Abbruch  ");
    if (dia.doit(false) != ok) {
        return false;
    }
    // The choice is stored only after OK, so a cancelled dialog keeps the previous separator. The
    // character is then derived from the choice, which keeps the two settings in step.
    for (int i = 0; i < 4; ++i) {
        if (dia.getbool(boxen[i])) {
            x.asciitrennzeichenwahl = i + 1;
        }
    }
    x.asciitrennzeichen = asciitrennzeichenvon(x.asciitrennzeichenwahl);
    return true;
}

void asciiexportieren() {
    if (!trennzeichenwaehlen() || !asciinamewaehlen()) {
        return;
    }
    (void)textschreiben(asciiexport.asciiexportname, asciitabellentext(exporteinstellungen.asciitrennzeichen));
}

void brandelexportieren() {
    if (!asciinamewaehlen()) {
        return;
    }
    if (textschreiben(asciiexport.asciiexportname, brandeltext())) {
        (void)ergebnisumgebung->meldung("Hinweis", "ASCII-Datei für Böschungsbruchprogramm|der QOR erzeugt.|",
                                        "OK      |");
    }
}

void juxexportieren() {
    auto& d = ergebnisdaten;
    // Without a time index there is no step to write, and the entry does nothing.
    if (projekt.zeitliste.GetCount() < 1) {
        return;
    }
    auto& x = exporteinstellungen;
    x.juxexportname = endungersetzen(projekt.ergebnisdateiname, ".jux_dat");
    x.juxexportmaske = x.juxexportname;
    if (!speicherdialog(x.juxexportmaske, x.juxexportname)) {
        return;
    }
    // juxdateischreiben loads one step after another into the arrays the view draws from, so the
    // flip-book is stopped and the view set to the mesh beforehand.
    ergebnisumgebung->daumenkinostoppen();
    d.darstellungsmodus = tdarstellung::netz;
    if (juxdateischreiben(x.juxexportname)) {
        (void)ergebnisumgebung->meldung("Info", "Datei: |" + alsname(x.juxexportname) + "|erzeugt.|", "OK      |");
    }
    ergebnisumgebung->statustext(1, "");
    ergebnisumgebung->neuzeichnen();
}

// The bytes of one step's block: time, filter velocities, extraction nodes.
void schrittblock(std::string& b, double t) {
    const auto& d = ergebnisdaten;
    const auto e = ix(d.kel);
    const std::vector<std::int32_t> k = entnahmeknoten(d.wassermenge.data(), d.kkn);
    // The size is exact, and the writes below fill it without a gap: 8 for the time, 16 per
    // element, 4 for the count, 12 per extraction node. Two elements and one node give 8 + 32 + 4
    // + 12 = 56 bytes. A field added below must be added here as well.
    b.resize(8 + 16 * e + 4 + 12 * k.size());
    char* p = b.data();
    const auto doppel = [&p](double w) {
        std::memcpy(p, &w, 8);
        p += 8;
    };
    const auto ganz = [&p](std::int32_t w) {
        std::memcpy(p, &w, 4);
        p += 4;
    };
    doppel(t);
    for (std::size_t i = 1; i <= e; ++i) {
        const std::int32_t s = d.elementboden[i];
        // The element velocity times the effective porosity is the filter velocity: 0.5 with neff
        // 0.2 gives 0.1. An element whose soil number is outside 1..maxboeden is written with
        // velocity 0.
        const double neff = s >= 1 && s <= maxboeden ? d.boeden[ix(s)].neff : 0.0;
        doppel(d.elementvx[i] * neff);
        doppel(d.elementvy[i] * neff);
    }
    ganz(static_cast<std::int32_t>(k.size()));
    for (std::int32_t n : k) {
        ganz(n);
        doppel(d.wassermenge[ix(n)]);
    }
}

}  // namespace

char asciitrennzeichenvon(std::int32_t wahl) {
    switch (wahl) {
    case 2: return '\t';
    case 3: return ';';
    case 4: return ',';
    default: return ' ';
    }
}

std::string asciitabellentext(char trenner) {
    const auto& d = ergebnisdaten;
    const bool stroemung = d.stroemungsdaten;
    std::string t = "Punkt x y ";
    t += stroemung ? "Potential Q vx vy ix iy" : d.waermedaten == schalterja ? "Temperatur" : "Konzentration";
    t += "\r\n";
    const std::size_t felder = stroemung ? 8 : 3;
    // Room for each row in advance: 'P', one separator and the line end take 4 of the 10, leaving
    // 6 for the number's digits.
    t.reserve(t.size() + ix(d.kkn) * (10 + 24 * felder));
    for (std::int32_t i = 1; i <= d.kkn; ++i) {
        const std::size_t k = ix(i);
        t += 'P';
        ganzanhaengen(t, i);
        t += trenner;
        feld(t, d.knotenx[k], trenner);
        feld(t, d.knoteny[k], trenner);
        feld(t, d.potential[k], trenner);
        if (stroemung) {
            for (double w : {d.wassermenge[k], d.knotenvx[k], d.knotenvy[k], d.knotengradx[k], d.knotengrady[k]}) {
                feld(t, w, trenner);
            }
        }
        t += "\r\n";
    }
    return t;
}

std::string brandeltext() {
    const auto& d = ergebnisdaten;
    std::string t = "NETZ UND POTENTIAL FUER BOESCHUNGBRUCH\r\n";
    ganzanhaengen(t, d.kel);
    t += "\r\n";
    ganzanhaengen(t, d.kkn);
    t += "\r\n";
    for (std::int32_t e = 1; e <= d.kel; ++e) {
        const std::size_t i = ix(e);
        // Node triples are stored from index 1, so element e has its corners at 3e - 2 to 3e;
        // element 2 uses 4, 5 and 6.
        ganzanhaengen(t, d.elementknoten[3 * i - 2]);
        t += ' ';
        ganzanhaengen(t, d.elementknoten[3 * i - 1]);
        t += ' ';
        ganzanhaengen(t, d.elementknoten[3 * i]);
        t += "\r\n";
    }
    for (std::int32_t i = 1; i <= d.kkn; ++i) {
        const std::size_t k = ix(i);
        feld(t, d.knotenx[k], ' ');
        feld(t, d.knoteny[k], ' ');
        // The carriage return stands in the separator's place, so the line ends directly after the
        // number's 23 characters.
        feld(t, d.potential[k], '\r');
        t += '\n';
    }
    return t;
}

std::vector<std::int32_t> entnahmeknoten(const double* q, std::int32_t n) {
    std::vector<std::int32_t> k;
    // Starting at 0 keeps the limit from becoming positive. With quantities -5, -0.000001 and 3
    // the limit is -0.000005, so only node 1 counts and the tiny outflow is taken as numerical
    // noise. Without a negative quantity the list is empty.
    double m = 0;
    for (std::int32_t i = 1; i <= n; ++i) {
        m = std::min(m, q[i]);
    }
    const double s = m / 1000000;
    for (std::int32_t i = 1; i <= n; ++i) {
        if (q[i] < s) {
            k.push_back(i);
        }
    }
    return k;
}

bool juxdateischreiben(const std::string& name) {
    auto& d = ergebnisdaten;
    tbufstream ergebnisstrom;
    if (!ergebnisdateischritteoeffnen(ergebnisstrom, false)) {
        ergebnisumgebung->neuzeichnen();
        return false;
    }
    tneuedatei f(name);
    if (!f.anlegen()) {
        ergebnisstrom.schliessen();
        speicherfehlermeldung(name);
        return false;
    }
    ergebnisumgebung->mauszeiger(tmauszeiger::sanduhr);
    d.lesezeit = d.aktuellezeit = 0;
    const std::int32_t e = d.kel, n = d.kkn, anzahl = projekt.zeitliste.GetCount();
    // The head is 88 bytes, then 16 per node, and the step count is appended behind. With 2 nodes
    // the coordinates fill bytes 88 to 119 and the count starts at 120.
    std::string b(92 + 16 * ix(n) - 4, ' ');
    b[0] = 80;
    std::memcpy(b.data() + 1, "JUX_EXPORT", 10);
    std::memcpy(b.data() + 80, &e, 4);
    std::memcpy(b.data() + 84, &n, 4);
    for (std::size_t k = 1; k <= ix(n); ++k) {
        std::memcpy(b.data() + 88 + 16 * (k - 1), &d.knotenx[k], 8);
        std::memcpy(b.data() + 96 + 16 * (k - 1), &d.knoteny[k], 8);
    }
    b.append(reinterpret_cast<const char*>(&anzahl), 4);
    bool gut = f.schreiben(b.data(), b.size());
    for (std::int32_t i = 1; gut && i <= anzahl; ++i) {
        ergebnisumgebung->statustext(1, "Zeit " + ganzzahltext(i, 0) + " speichern");
        // Each step is sought by its position in the time index rather than by reading on from the
        // previous one. The first failure ends the loop.
        gut = ergebnisstrom.setposition(projekt.zeitpositionsliste.MyGet(i)) && zeitschrittlesen(ergebnisstrom, false);
        if (gut) {
            schrittblock(b, projekt.zeitliste.MyGet(i));
            gut = f.schreiben(b.data(), b.size());
        }
    }
    ergebnisstrom.schliessen();
    // abschliessen stands first so that the file is closed even after a failure; ersetzen runs
    // only when everything before it went well.
    gut = f.abschliessen() && gut && f.ersetzen();
    // The arrays go back to the initial state the time 0 stands for.
    (void)anfangszustandlesen();
    ergebnisumgebung->mauszeiger(tmauszeiger::pfeil);
    if (!gut) {
        speicherfehlermeldung(name);
    }
    return gut;
}

void exportstroemung(bool mitauswahl) {
    if (!mitauswahl) {
        asciiexportieren();
        return;
    }
    const bool brandel = senkrecht();
    std::vector<const char*> texte{"Normale ASCII-Datei"};
    if (brandel) {
        texte.push_back("ASCII-Datei für QOR-BRANDEL");
    }
    texte.push_back("Datei für QOR-FENDRO");
    const int wahl = exportwahl(texte);
    if (wahl == 1) {
        asciiexportieren();
    } else if (brandel && wahl == 2) {
        // Choice 2 means the slope-stability file only when that entry was offered. The last entry
        // is found by the list's length, so it is 2 or 3 as the case may be.
        brandelexportieren();
    } else if (wahl == static_cast<int>(texte.size())) {
        (void)isodateischreiben();
    }
}

void exportwaerme() {
    switch (exportwahl({"Normale ASCII-Datei", "Geschwindigkeiten für QOR-KALDRA", "Datei für QOR-FENDRO"})) {
    // False skips a second choice dialog and goes straight to the separator and the file name.
    case 1: exportstroemung(false); return;
    case 2: juxexportieren(); return;
    case 3: (void)isodateischreiben(); return;
    default: return;
    }
}
