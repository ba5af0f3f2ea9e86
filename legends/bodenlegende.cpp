/*
 * Keeps the soil colours and draws the table of soils, with their parameters, on the sheet. paint
 * counts the soils, fills a tbodleg through tabellefuellen and lets it draw; the box edges and
 * offsets that come back are what finden, findenfuerverschieben and xysetzen work with, so these
 * refer to the last drawing. The headings from spalten and the numbers from werte meet column by
 * column and have to be changed together. Time unit, metre switch and soil data live in the shared
 * ergebnisdaten, whose units the dialog, load and null change as well. save and load have to agree
 * line by line.
 */
#include "legends/bodenlegende.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "base/dialogs/diazuvo.h"
#include "base/dialogs/farben.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geometrie.h"
#include "base/geraet.h"
#include "base/schalter.h"
#include "base/stift.h"
#include "base/zahltext.h"
#include "base/zuletzt.h"
#include "graphics/plot.h"
#include "graphics/text.h"
#include "legends/bodleg.h"
#include "legends/farbewaehlen.h"
#include "legends/legendenfelder.h"
#include "results/einheitentexte.h"
#include "results/ergebnisdaten.h"
#include "results/plan.h"

namespace {

constexpr rcolor_ext weiss{255, 255, 255};

// The step through the unsigned type gives negative numbers a defined result: 300 becomes 44, -1
// becomes 255.
std::uint8_t niedrigesbyte(std::int32_t w) {
    return static_cast<std::uint8_t>(static_cast<std::uint32_t>(w) & 0xFFu);
}

// The rainbow of the automatic colours spans the soil count rounded up to
// a multiple of 4.
int regenbogenschritte(std::int32_t anzbod) {
    // Integer division drops the rest after 3 was added: 5 soils give 8 / 4 * 4 = 8 steps, 4 soils
    // stay at 4 and 0 stays 0.
    return (anzbod + 3) / 4 * 4;
}

// A real line of the block; a value that is not finite keeps the old one.
bool reallesen(tzeilenleser& f, double& w) {
    double neu = 0;
    if (!f.real(neu)) {
        return false;
    }
    if (std::isfinite(neu)) {
        w = neu;
    }
    return true;
}

std::string ganz(std::int32_t w) {
    return ganzzahltext(w, 1);
}

std::string farbzeile(const rcolor_ext& c, std::string_view trenner) {
    return ganz(c.r) + std::string(trenner) + ganz(c.g) + std::string(trenner) + ganz(c.b);
}

std::string exponent3(double x) {
    return exponentformattext(x, 3);
}

bool leer(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// The columns of the soils' parameters by system kind and file content.
struct rspalten {
    std::vector<std::string> kopf, einheit;
};

enum class tzusatz { keiner, stroemung, waerme, stoff };

// The order of the questions matters: without soil names there are no extra columns whatever the
// data, flow data win over the heat switch, and stoff is what remains.
tzusatz zusatzart() {
    const auto& d = ergebnisdaten;
    if (!d.mitbodennamen) {
        return tzusatz::keiner;
    }
    if (d.stroemungsdaten) {
        return tzusatz::stroemung;
    }
    return d.waermedaten == schalterja ? tzusatz::waerme : tzusatz::stoff;
}

rspalten spalten(std::int32_t art) {
    rspalten s;
    const std::string k = durchlaessigkeitseinheitstr();
    const std::string l = laengeneinheitstr(false);
    const std::string neff = uebersetzegraphik("n\\teff"), ohne = uebersetzegraphik("[-]");
    switch (art) {
        case 0:
        case 4: s = {{"k\\thx", "k\\thy", "k\\tv", neff}, {k, k, k, ohne}}; break;
        case 1:
        case 5: s = {{"k\\thx", "k\\thy", neff}, {k, k, ohne}}; break;
        case 2:
        case 3:
        case 6:
        case 7: s = {{"k\\tx", "k\\ty", neff}, {k, k, ohne}}; break;
        default: return s;  // old transport files: no parameters
    }
    switch (zusatzart()) {
        case tzusatz::keiner: break;
        case tzusatz::stroemung:
            s.kopf.push_back("S\\ts");
            s.einheit.push_back("[1/" + l + (art == 0 || art == 4 ? "]" : " ]"));
            break;
        case tzusatz::waerme:
            // The literal is split before the c because c is a hexadecimal digit and would
            // otherwise be read as part of the escape \xB7.
            s.kopf.insert(s.kopf.end(), {"(\\2r\\e\xC2\xB7"
                                         "c)\\ts",
                                         "\\2l\\e", "D\\t\\2l"});
            s.einheit.insert(s.einheit.end(), {"[J/(m\xC2\xB3\xC2\xB7K)]", "[W/(m\xC2\xB7K)]", "[W/(m\xC2\xB7K)]"});
            break;
        case tzusatz::stoff:
            s.kopf.insert(s.kopf.end(), {"\\2a\\e\\tL", "\\2a\\e\\tT", "D", "Sorp", "\\2l"});
            s.einheit.insert(s.einheit.end(), {"[" + l + " ]", "[" + l + " ]", "[M/T\xC2\xB2]", "[-]", "[1/T]"});
            break;
    }
    return s;
}

// One text per column of spalten, in the same order. The factor goes to the permeabilities alone:
// with time unit 1 a stored 3.6 becomes 3.6 / 3600 = 0.001. A soil that is not vorhanden gets a
// dash for kv, in kinds 0 and 4.
std::vector<std::string> werte(std::int32_t art, const tbod& b, bool vorhanden) {
    std::vector<std::string> w;
    const double f = tbodenlegende::zeiteinheitfaktor();
    switch (art) {
        case 0:
        case 4:
            w = {exponent3(b.khx * f), exponent3(b.khy * f), vorhanden ? exponent3(b.kv * f) : "-",
                 zahltext(b.neff, 1, 2)};
            break;
        case 1:
        case 5:
        case 2:
        case 3:
        case 6:
        case 7: w = {exponent3(b.khx * f), exponent3(b.khy * f), zahltext(b.neff, 1, 2)}; break;
        default: return w;
    }
    switch (zusatzart()) {
        case tzusatz::keiner: break;
        case tzusatz::stroemung: w.push_back(exponent3(b.ss)); break;
        case tzusatz::waerme:
            w.insert(w.end(), {exponent3(b.vol_waermekapazitaet_c_boden), zahltext(b.waermeleitfaehigkeit_lambda, 1, 3),
                               zahltext(b.waermedispersion, 1, 3)});
            break;
        case tzusatz::stoff:
            w.insert(w.end(), {exponent3(b.alph_l), exponent3(b.alph_t), exponent3(b.dm), exponent3(b.sorp),
                               exponent3(b.lambda)});
            break;
    }
    return w;
}

}  // namespace

// The rainbow fills all 50 colours first, then nine of them are overwritten. Soil 8 is not in the
// list and keeps its rainbow colour, as do the soils from 11 on.
tbodenlegende::tbodenlegende() {
    regenbogenfarben(std::span<rcolor_ext>(bodenfarben), false, maxbod);
    constexpr std::pair<int, rcolor_ext> eigene[] = {{1, {255, 255, 128}}, {2, {254, 238, 10}},  {3, {128, 255, 255}},
                                                     {4, {192, 192, 192}}, {5, {255, 192, 128}}, {6, {64, 64, 64}},
                                                     {7, {128, 128, 128}}, {9, {64, 255, 64}},   {10, {255, 64, 128}}};
    for (const auto& [i, c] : eigene) {
        bodenfarben[static_cast<std::size_t>(i - 1)] = c;
    }
}

double tbodenlegende::zeiteinheitfaktor() {
    switch (ergebnisdaten.zeiteinheit) {
        case 1: return 1.0 / 3600;
        case 2: return 1.0 / 86400;
        case 3: return 1.0 / (30.0 * 86400);
        default: return 1.0;
    }
}

// Takes the highest soil number in use, not the number of different soils: elements with soils 1
// and 7 give 7. Elements count from 1, hence the kel + 1, and a negative kel is raised to 0 before
// the cast, which would turn it into a huge number.
void tbodenlegende::calcanzbod() {
    const auto& d = ergebnisdaten;
    std::int32_t hoechster = 0;
    const auto n = std::min<std::size_t>(static_cast<std::size_t>(std::max(d.kel, 0)) + 1, d.elementboden.size());
    for (std::size_t e = 1; e < n; ++e) {
        hoechster = std::max(hoechster, d.elementboden[e]);
    }
    anzbod = std::min(hoechster, std::int32_t{maxbod});
}

void tbodenlegende::initfarben() {
    calcanzbod();
    regenbogenfarben(false, regenbogenschritte(anzbod));
}

// Entry 100 is a scratch entry that tbodleg::paint overwrites too, so the colour has to be used
// before the next soil legend is drawn.
void tbodenlegende::getfarbe(std::int32_t ifa) {
    *farbeintrag(100) = getfarbestift(ifa);
}

rcolor_ext tbodenlegende::getfarbestift(std::int32_t iboden) const {
    if (iboden < 1 || iboden > maxbod) {
        return weiss;
    }
    if (bodenfarbenautomatisch == schalterja) {
        return *farbeintrag(iboden);
    }
    return bodenfarben[static_cast<std::size_t>(iboden - 1)];
}

// Also resets the time unit and the metre switch in ergebnisdaten; the 50 own colours stay as they
// are. The box shrinks to the anchor point until the next paint.
void tbodenlegende::null() {
    auto& d = ergebnisdaten;
    myrgb = weiss;
    xleg = 60;
    yleg = 255;
    imag_leg = 25;
    boollegende = schalternein;
    mitfarbe = 5;
    bodenfarbenautomatisch = schalternein;
    d.zeiteinheit = 0;
    monatanbieten = false;
    d.dimensionmeter = 5;
    xllegende = xrlegende = xleg;
    yulegende = yolegende = yleg;
    legrandlinks = legrandoben = 0;
}

// Refreshes anzbod on the way, which paint relies on when it fills the rainbow before the table is
// built.
bool tbodenlegende::unsichtbar() {
    calcanzbod();
    const auto m = ergebnisdaten.darstellungsmodus;
    return boollegende != schalterja || anzbod < 1 || m == tdarstellung::ganglinien || m == tdarstellung::schnitt ||
           m == tdarstellung::schnittallezeiten;
}

bool tbodenlegende::finden(int xmo, int ymo) {
    if (unsichtbar() ||
        !kastengetroffen({xllegende, xrlegende, yulegende, yolegende}, xmo, ymo, plan.blatthoehe, plan.blattfaktor)) {
        return false;
    }
    if (defmitdia()) {
        ergebnisumgebung->neuzeichnen();
    }
    return true;
}

void tbodenlegende::findenfuerverschieben(std::int32_t& itab, double& x1, double& y1, double& dx, double& dy,
                                          double& dxdelta, double& dydelta, int xmo, int ymo,
                                          const rblattfenster& fenster) {
    itab = 0;
    if (unsichtbar()) {
        return;
    }
    double x = 0, y = 0;
    if (verschiebeklick(xmo, ymo, plan.blattfaktor, fenster, x, y)) {
        itab = kastengreifen({xllegende, xrlegende, yulegende, yolegende}, x, y, x1, y1, dx, dy, dxdelta, dydelta);
    }
}

// Turns the wanted corner back into the anchor with the offsets of the last paint. With a box 80
// high whose top lies 3 above the anchor and whose left edge lies 2 left of it (legrandlinks =
// -2), the corner (100, 50) gives xleg = 102 and yleg = 80 + 50 - 3 = 127.
void tbodenlegende::xysetzen(double nx, double ny) {
    xleg = nx - legrandlinks;
    yleg = std::abs(yolegende - yulegende) + ny - legrandoben;
}

void tbodenlegende::paint() {
    if (unsichtbar()) {
        return;
    }
    const auto& p = plan;
    // The picture's own spaces and window come back afterwards (the plan's,
    // or a 3D view's that the mouse wheel still uses).
    const rspacewerte bild = plotzustand.gespeichertpspace, zeichen = plotzustand.gespeichertcspace,
                      welt = plotzustand.gespeichertmap;
    // Both spaces get the sheet's proportions and map its full size, so a user unit is equally
    // long both ways: a sheet of 420 by 297 gives a space about 1.414 wide and 1 high.
    pspace(0, p.blattbreite / p.blatthoehe, 0, 1);
    cspace(0, p.blattbreite / p.blatthoehe, 0, 1);
    map(0, p.blattbreite, 0, p.blatthoehe);
    setzestift(1);
    // The text size has to stand before t.paint, which measures columns and line height with it.
    ctrmag(imag_leg);
    // tabellefuellen copies automatic colours out of the colour table, so the rainbow has to be in
    // there first.
    regenbogenfarben(false, regenbogenschritte(anzbod));
    tbodleg t;
    tabellefuellen(t);
    t.paint(xrlegende, xllegende, yolegende, yulegende, legrandlinks, legrandoben);
    pspace(bild.a, bild.b, bild.c, bild.d);
    cspace(zeichen.a, zeichen.b, zeichen.c, zeichen.d);
    map(welt.a, welt.b, welt.c, welt.d);
}

// Builds the rows in the order tbodleg::paint expects: headings, units, then one row per soil, so
// that soil i lies in row i + 2 and takes colour i. Needs a fresh t, since init does not drop
// lines added below the table.
void tbodenlegende::tabellefuellen(tbodleg& t) {
    calcanzbod();
    const auto& d = ergebnisdaten;
    const auto n = static_cast<std::size_t>(anzbod);
    // Soils with at least one active element in this step; all without flags.
    std::vector<bool> vorhanden(n + 1, d.elementaktiv.empty());
    // The flags only decide between number and dash in the kv column; a soil without active
    // elements keeps its row.
    if (!d.elementaktiv.empty()) {
        const auto kel = std::min<std::size_t>(static_cast<std::size_t>(std::max(d.kel, 0)),
                                               std::min(d.elementaktiv.size(), d.elementboden.size()) - 1);
        for (std::size_t e = 1; e <= kel; ++e) {
            const std::int32_t b = d.elementboden[e];
            // The upper bound is needed because anzbod stops at 50 while an element may carry a
            // higher number.
            if (d.elementaktiv[e] == 1 && b >= 1 && static_cast<std::size_t>(b) <= n) {
                vorhanden[static_cast<std::size_t>(b)] = true;
            }
        }
    }
    bool mitnamen = false;
    for (std::size_t i = 1; i <= n; ++i) {
        mitnamen = mitnamen || !leer(d.boeden[i].bezei);
    }
    t.init(xleg, yleg, mitfarbe == 5 ? 1 : 0);
    t.defbodenbezeichnung(uebersetzegraphik("Boden"));
    for (std::int32_t i = 1; i <= anzbod; ++i) {
        t.deffarbe(
            i, bodenfarbenautomatisch == schalterja ? *farbeintrag(i) : bodenfarben[static_cast<std::size_t>(i - 1)]);
    }
    const rspalten s = spalten(d.systemart);
    t.neuezeile();
    for (const auto& k : s.kopf) {
        t.add(k, 1, 0, 0);
    }
    t.neuezeile();
    for (const auto& e : s.einheit) {
        t.add(e, 1, 0, 0);
    }
    if (mitnamen) {
        // The second 1 raises this heading by 0.6 line heights, to the middle between the heading
        // and unit rows, which lie 1.2 apart; the column has no entry in the first row.
        t.add(uebersetzegraphik("Bezeichnung"), 1, 1, 0);
    }
    for (std::size_t i = 1; i <= n; ++i) {
        t.neuezeile();
        for (const auto& w : werte(d.systemart, d.boeden[i], vorhanden[i])) {
            t.add(w, 1, 0, 0);
        }
        if (mitnamen) {
            t.add(d.boeden[i].bezei, 1, 0, 0);        // a name from the file, shown as it is
        }
    }
    if (!d.stroemungsdaten && d.waermedaten == schalterja) {
        t.addtextunter(uebersetzedialog("Vol. W\xC3\xA4rmekapazit\xC3\xA4t Wasser") +
                       " (\\2r\\e\xC2\xB7"
                       "c)\\tw\\e [J/(m\xC2\xB3\xC2\xB7K)] = " +
                       exponentformattext(d.waermekapazitaetwasser, 2));
    }
    t.defweisstift(true, myrgb);
}

// Runs in a loop: the two colour buttons take over the entries, open their own dialog and then
// bring this one back with the new values. Leaving by Abbruch after that returns false but does
// not undo what was taken over.
bool tbodenlegende::defmitdia() {
    auto& d = ergebnisdaten;
    auto& dia = hauptdialog;
    for (;;) {
        const bool gezeigt = boollegende == schalterja, farbig = mitfarbe == 5;
        (void)dia.init(geraetezustand.ansichtfenster, "Bodenlegende", 0);
        const int ein = dia.add(0, 0, "Legende eintragen", tdiazuvo::setze56(gezeigt), 0);
        const int ix = dia.feldzeile(0, 150, 36, "x [mm]:", zahltext(xleg, 11, 2), dialogart::zahlfeld);
        const int iy = dia.feldzeile(0, 150, 64, "y [mm]:", zahltext(yleg, 11, 2), dialogart::zahlfeld);
        (void)dia.add(0, 92,
                      "Schriftgr\xC3\xB6\xC3\x9F"
                      "e [mm]:",
                      dialogart::text, 0);
        // Shown in millimetres, stored in tenths: 25 appears as 2.5 and is multiplied by 10 again
        // below.
        const int im = dia.add(150, 92, zahltext(imag_leg / 10, 5, 1), dialogart::zahlfeld, 0);
        const int hg =
            dia.addfarbbutton(0, 118, "Hintergrundfarbe", dialogart::knopf, "DDD", myrgb.r, myrgb.g, myrgb.b, 0);
        const int ifarbig = dia.add(0, 154, "Legende farbig", tdiazuvo::setze56(farbig), 0);
        const int iauto =
            dia.add(200, 154, "Bodenfarben automatisch", tdiazuvo::setze56(bodenfarbenautomatisch == schalterja), 0);
        (void)dia.add(0, 190, "Dimension Durchl\xC3\xA4ssigkeit:", dialogart::text, 0);
        const bool monate = monatanbieten || shiftgedrueckt();
        const int eintraege = monate ? 4 : 3;
        const int il = dia.addcombo(
            220, 190, monate ? "m / Sekunde|m / Stunde|m / Tag|m / Monat|" : "m / Sekunde|m / Stunde|m / Tag|", 120,
            200, std::clamp(d.zeiteinheit + 1, 1, eintraege), 0);
        (void)dia.addinfomessage(
            370, 190, "Info",
            "Bei instation\xC3\xA4ren Berechnungen ist es h\xC3\xA4ufig sinnvoll,|"
            "die Durchl\xC3\xA4ssigkeit nicht in m/s zu definieren, sondern|"
            "z.B. in m/Stunde oder m / Tag. Wenn Sie hier eine entsprechende Auswahl|"
            "vornehmen, werden NUR f\xC3\xBCr die Legendendarstellung die Durchl\xC3\xA4ssigkeiten auf m/s|"
            "umgerechnet. Das erspart unn\xC3\xB6tige Erkl\xC3\xA4rungen bei der Abgabe Ihrer Berechnungen.|",
            0);
        const int idim = dia.add(0, 226, "Dimension [m/s] statt [L/T]", tdiazuvo::setze56(d.dimensionmeter == schalterja), 0);
        const int ok = dia.add(0, 262, "&OK           ", dialogart::ok, 0);
        const int farben = dia.add(150, 262, "&Bodenfarben  ", dialogart::knopf, 0);
        (void)dia.add(300, 262, "&Abbruch      ", dialogart::abbruch, 0);
        for (int i : {ix, iy, im, ifarbig, hg, il}) {
            dia.setzeswapaktiv(i, ein, gezeigt);
        }
        for (int i : {iauto, farben}) {
            dia.setzeswapaktiv(i, ifarbig, gezeigt && farbig);
        }
        dia.setzeswapaktiv(idim, ein, gezeigt && d.zeiteinheit == 0);
        const int r = dia.doit(false);
        if (r != ok && r != farben && r != hg) {
            return false;  // Abbruch, the close box or no dialog
        }
        boollegende = dia.getbool56(ein);
        // With the legend switched off the other entries are not read, so the old position, size
        // and units survive until it is shown again.
        if (boollegende == schalterja) {
            double x = xleg, y = yleg, m = imag_leg / 10;
            dia.getdoub(ix, x);
            dia.getdoub(iy, y);
            dia.getdoub(im, m);
            // The three numbers are taken together or not at all: one that is not finite keeps the
            // old values of all.
            if (std::isfinite(x) && std::isfinite(y) && std::isfinite(m)) {
                xleg = x;
                yleg = y;
                imag_leg = m * 10;
            }
            d.zeiteinheit = std::clamp(dia.getcombo(il), 1, eintraege) - 1;
            bodenfarbenautomatisch = dia.getbool56(iauto);
            mitfarbe = dia.getbool56(ifarbig);
            d.dimensionmeter = dia.getbool56(idim);
        }
        if (r == farben) {
            defbodenfarben();
        } else if (r == hg) {
            (void)farbdialogname(myrgb.r, myrgb.g, myrgb.b, "Hintergrundfarbe", false);
        }
        ergebnisumgebung->auswertunggeaendert();
        if (r == ok) {
            return true;
        }
    }
}

void tbodenlegende::defbodenfarben() {
    // The editor works on copies of all 50 colours; they go back only when edit returns true, so a
    // cancelled edit changes nothing.
    tfarbewaehlen e(maxbod, 5, uebersetzedialog("Bodenfarben"));
    for (int i = 1; i <= maxbod; ++i) {
        const auto& c = bodenfarben[static_cast<std::size_t>(i - 1)];
        e.auffuellen(i, c.r, c.g, c.b);
    }
    if (e.edit()) {
        for (int i = 1; i <= maxbod; ++i) {
            auto& c = bodenfarben[static_cast<std::size_t>(i - 1)];
            e.holen(i, c.r, c.g, c.b);
        }
    }
}

// Reads the lines in the order save writes them. A failed read returns false at once and leaves
// the members read so far changed; the form plays no part.
bool tbodenlegende::load(tzeilenleser& f, int) {
    auto& d = ergebnisdaten;
    std::string_view z;
    if (!reallesen(f, imag_leg) || !f.ganz(boollegende) || !f.zeile(z)) {
        return false;
    }
    // Without a # the line holds mitfarbe alone, and unit and metre switch take the same values as
    // in null().
    if (z.find('#') != std::string_view::npos) {
        zeilenfeld(z, 1, '#', mitfarbe, tfeldregel::null);
        zeilenfeld(z, 2, '#', d.zeiteinheit, tfeldregel::null);
        zeilenfeld(z, 3, '#', d.dimensionmeter, tfeldregel::null);
        if (d.dimensionmeter == 0) {
            d.dimensionmeter = schalter(d.zeiteinheit == 0);
        }
    } else {
        zeilenfeld(z, 1, '#', mitfarbe, tfeldregel::null);
        d.zeiteinheit = 0;
        d.dimensionmeter = 5;
    }
    // Keeps the month entry in the dialog for a file that uses months; without it a mere OK would
    // clamp the unit to days.
    monatanbieten = d.zeiteinheit == 3;
    if (!f.zeile(z)) {
        return false;
    }
    if (z.find('\t') != std::string_view::npos) {
        zeilenfeld(z, 1, '\t', bodenfarbenautomatisch, tfeldregel::unveraendert);
        zeilenfeld(z, 2, '\t', myrgb.r, tfeldregel::unveraendert);
        zeilenfeld(z, 3, '\t', myrgb.g, tfeldregel::unveraendert);
        zeilenfeld(z, 4, '\t', myrgb.b, tfeldregel::unveraendert);
    } else {
        zeilenfeld(z, 1, '\t', bodenfarbenautomatisch, tfeldregel::null);
    }
    std::int32_t n = 0;
    if (!reallesen(f, xleg) || !reallesen(f, yleg) || !f.ganz(n)) {
        return false;
    }
    // Colours beyond 50 are passed over; a negative count reads none.
    for (std::int32_t i = 1; i <= n; ++i) {
        // These lines still have to be consumed, or whatever is read next would start in the
        // middle of the colours.
        if (i > maxbod) {
            if (!f.ueberspringen(1)) {
                return false;
            }
            continue;
        }
        std::int32_t rgb[3] = {};
        if (!f.zeile(z)) {
            return false;
        }
        // pos runs on through the line for the three numbers: in 255 255 128 they start at 0, 4
        // and 8. When one is missing, ganzfeld gets an empty piece and its answer decides.
        std::size_t pos = 0;
        for (auto& w : rgb) {
            while (pos < z.size() && (z[pos] == ' ' || z[pos] == '\t')) {
                ++pos;
            }
            const std::size_t a = pos;
            while (pos < z.size() && z[pos] != ' ' && z[pos] != '\t') {
                ++pos;
            }
            if (!ganzfeld(z.substr(a, pos - a), w)) {
                return false;
            }
        }
        bodenfarben[static_cast<std::size_t>(i - 1)] = {niedrigesbyte(rgb[0]), niedrigesbyte(rgb[1]),
                                                        niedrigesbyte(rgb[2])};
    }
    return true;
}

// load tells the variants apart by the # and the tab, so both have to stay in these lines; with
// the values of null() the first reads 5 # 0 # 5 #. All 50 colours are written whatever the mesh
// holds.
void tbodenlegende::save(tzeilenschreiber& f) {
    const auto& d = ergebnisdaten;
    f.real(imag_leg);
    f.ganz(boollegende);
    f.zeile(ganz(mitfarbe) + " # " + ganz(d.zeiteinheit) + " # " + ganz(d.dimensionmeter) + " # ");
    f.zeile(ganz(bodenfarbenautomatisch) + "\t" + farbzeile(myrgb, "\t") + "\t");
    f.real(xleg);
    f.real(yleg);
    f.ganz(maxbod);
    for (const auto& c : bodenfarben) {
        f.zeile(farbzeile(c, " "));
    }
}
