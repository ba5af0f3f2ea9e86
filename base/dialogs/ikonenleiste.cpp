/*
 * Builds and runs bars of picture buttons, leaving the window itself to the platform layer.
 * Buttons are collected first with setikon or setownikon; createikons then has leistenplan work
 * out a plan and passes it on to be made into a window. That window calls back into the bar for
 * pictures, messages, the click lock and its own end. symbolleiste holds the form and hhwndback
 * the window, and the end of the window resets both, so a form that must survive has to be saved
 * or set again afterwards. The settings dialogs, opened by a double click, rebuild the window only
 * when its form or shape changes.
 */
#include "base/dialogs/ikonenleiste.h"

#include <algorithm>

#include "base/dialogs/abbruch.h"
#include "base/dialogs/diazuvo.h"
#include "base/dialogs/statuszeile.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/textcodec.h"
#include "base/zahltext.h"
#include "platform/plattform.h"
#include "platform/system.h"

// ~tsmarty clears whichever of these two pointers refers to the bar being destroyed.
tsmarty* ikonenleiste = nullptr;
tsmart2* ikonenleiste3d = nullptr;

namespace {

// The index is the tikon number minus one, so entries here and in the enum must keep the same
// order; a new one inserted in only one of them shifts the pictures and texts of those after it.
// The third column is copied to iconbtdisaktiv: the three page buttons start with their disabled
// picture.
constexpr rikonenart eingebaut[] = {
    {"SMIKONNEU", nullptr, false, "Neu"},
    {"SMIKONLOAD", nullptr, false, "Datei laden"},
    {"SMIKONSAVE", nullptr, false, "Datei speichern unter"},
    {"SMIKONPRIN", nullptr, false, "Drucken"},
    {"SMIKONPRUP", nullptr, false, "Drucker einstellen"},
    {"SMIKONEDIT", nullptr, false, "editieren"},
    {"SMIKONZOOM", nullptr, false, "\"entzoomen\""},
    {"SMIKONDLCD", nullptr, false, "Drawlet-CAD"},
    {"SMIKONKPCD", nullptr, false, "CAD für Kopfdaten"},
    {"SMIKONHELP", nullptr, false, "Hilfe"},
    {"SMIKONCALC", nullptr, false, "System berechnen"},
    {"SMIKONPROT", "SMIKONPROTDIS", false, "Protokoll"},
    {"SMIKONCOPY", nullptr, false, "Bereich kopieren / drucken"},
    {"SMIKONLUPM", nullptr, false, "Zoom (-)"},
    {"SMIKONLUPP", nullptr, false, "Zoom (+)"},
    {"SMIKONLEVE", nullptr, false, "Objekt verschieben"},
    {"SMIKONRLEV", "SMIKONRLEVDISABLE", false, "Rückgängig Objekt verschieben"},
    {"SMIKONLLEV", "SMIKONLLEVDISABLE", false, "Wiederherstellen Objekt verschieben"},
    {"SMIKONNAECHSTESEITE", "SMIKONNAECHSTESEITEDIS", true, "Nächste Seite"},
    {"SMIKONVORHERIGESEITE", "SMIKONVORHERIGESEITEDIS", true, "Vorherige Seite"},
    {"SMIKONSEITEWAEHLEN", "SMIKONSEITEWAEHLENDIS", true, "Seite wählen"},
    {"SMIKONSAVEUN", nullptr, false, "Datei speichern"},
};
// Compares the count only, 22 entries with speichern = 22; two swapped entries would still
// compile.
static_assert(std::size(eingebaut) == static_cast<std::size_t>(tikon::speichern));

// The tooltip language: 0 German, 1 English, 2 Spanish, 3 Russian.
int tooltipsprache() {
    if (!uebersetzer) {
        return 0;
    }
    if (uebersetzer->spanishavailable()) {
        // The active language counts from 1, the texts from 0: 3 gives index 2, Spanish. The clamp
        // keeps other values inside the four texts, so 0 gives index 0 and 7 gives index 3.
        return std::clamp(uebersetzer->welchespracheistaktiv(), 1, 4) - 1;
    }
    return uebersetzer->schalter_dialog_uebersetzengesetzt() ? 1 : 0;
}

// Fills the four languages when the button is added. A later change of language therefore needs no
// new translation: tooltip picks another entry and dochangealltooltips passes it to the window.
void texteuebersetzen(rikonenknopf& k, std::string_view deutsch) {
    k.smarttext[0] = deutsch;
    k.smarttext[1] = uebersetzeenglisch(deutsch);
    k.smarttext[2] = uebersetzespanisch(deutsch);
    k.smarttext[3] = uebersetzerussisch(deutsch);
}

}  // namespace

std::span<const rikonenart> eingebauteikonen() { return eingebaut; }

// Accepts any int cast to tikon, since the enum has int as its fixed type; 0, negative numbers and
// those above 22 give null. Number 1 is entry 0.
const rikonenart* eingebauteikone(tikon art) {
    const int i = static_cast<int>(art);
    return i < 1 || i > static_cast<int>(std::size(eingebaut)) ? nullptr : &eingebaut[i - 1];
}

tsmarty::tsmarty(std::string_view name, tfensterid nhhwnd, int nspalten)
    : hhwndmain(nhhwnd), fname(utf8anfang(name, 25)), spalten(nspalten) {
    // Becomes the window class in leistenplan, so bars with different fname get separate classes.
    deskname = "KOLVSMICLASS" + fname;
}

tsmart2::tsmart2(std::string_view name, tfensterid nhhwnd, int nspalten) : tsmarty(name, nhhwnd, nspalten) {
    deskname = "KOLVSMICLASS2" + fname;
    // Replaces the horizontal default of the base class; the dialog of this bar offers only
    // floating and off.
    symbolleiste = leisteschwebend;
}

tsmarty::~tsmarty() {
    // The window must go before the bitmaps, because its buttons ask the bar for them whenever
    // they are drawn, and it keeps a plain reference to this object.
    if (hhwndback != tfensterid{}) {
        plattform.oberflaeche->fensterzerstoeren(hhwndback);
    }
    hhwndback = {};
    for (int i = 1; i <= anzikons; ++i) {
        for (const auto b : {knoepfe[i].iconbt, knoepfe[i].iconbtdis}) {
            if (b) {
                plattform.oberflaeche->bildfreigeben(b);
            }
        }
    }
    if (ikonenleiste == this) {
        ikonenleiste = nullptr;
    }
    if (ikonenleiste3d == this) {
        ikonenleiste3d = nullptr;
    }
}

void tsmarty::setnewpos(int nx, int ny) {
    xakt = nx;
    yakt = ny;
}

// Buttons count from 1, so 0 is free to mean "full" and knoepfe[0] stays unused; the array has
// maxikonen + 1 entries for that reason. The 33rd request changes nothing and returns 0.
int tsmarty::knopfanhaengen() {
    if (anzikons >= maxikonen) {
        return 0;
    }
    ++anzikons;
    knoepfe[anzikons] = {};
    return anzikons;
}

int tsmarty::setikon(int iikon, std::uint32_t nmsg, std::uint32_t nwparam, std::int32_t nlparam) {
    const int n = knopfanhaengen();
    if (n == 0) {
        return 0;
    }
    rikonenknopf& k = knoepfe[n];
    k.msg = nmsg;
    k.wparam = nwparam;
    k.lparam = nlparam;
    const rikonenart* gefunden = eingebauteikone(static_cast<tikon>(iikon));
    // An unknown number still uses up a slot and keeps its message, but has no bitmap, so
    // leistenplan makes no button for it. The caller gets the slot number, not 0.
    if (gefunden == nullptr) {
        return n;
    }
    const rikonenart& art = *gefunden;
    const rbild b = plattform.oberflaeche->ikonenbild(art.bild);
    k.iconbt = b.bitmap;
    k.bildbreite = b.breite;
    k.bildhoehe = b.hoehe;
    if (art.bilddis) {
        k.iconbtdis = plattform.oberflaeche->ikonenbild(art.bilddis).bitmap;
    }
    k.iconbtdisaktiv = art.gesperrt;
    texteuebersetzen(k, art.text);
    return n;
}

int tsmarty::setownikon(std::uint32_t nmsg, std::uint32_t nwparam, std::int32_t nlparam, std::uintptr_t hbmp,
                        std::uintptr_t hbmpdis) {
    const int n = knopfanhaengen();
    if (n == 0) {
        // The bar owns the bitmaps it is given, kept or not.
        for (const auto b : {hbmp, hbmpdis}) {
            if (b) {
                plattform.oberflaeche->bildfreigeben(b);
            }
        }
        return 0;
    }
    rikonenknopf& k = knoepfe[n];
    k.msg = nmsg;
    k.wparam = nwparam;
    k.lparam = nlparam;
    k.iconbt = hbmp;
    k.iconbtdis = hbmpdis;
    // The size comes from the bitmap itself; without one it stays 0 and the button is left out of
    // the window.
    if (hbmp) {
        const rbild b = plattform.oberflaeche->bildmasse(hbmp);
        k.bildbreite = b.breite;
        k.bildhoehe = b.hoehe;
    }
    return n;
}

int tsmarty::setownikontxt(std::uint32_t nmsg, std::uint32_t nwparam, std::int32_t nlparam, std::uintptr_t hbmp,
                           std::string_view nst, std::uintptr_t hbmpdis) {
    // When the bar is full, setownikon has already freed both bitmaps; only the texts are left out
    // here.
    const int n = setownikon(nmsg, nwparam, nlparam, hbmp, hbmpdis);
    if (n != 0) {
        texteuebersetzen(knoepfe[n], nst);
    }
    return n;
}

std::string tsmarty::tooltip(int knopf) const {
    if (knopf < 1 || knopf > anzikons) {
        return {};
    }
    return knoepfe[knopf].smarttext[tooltipsprache()];
}

// Works out the window's size and the place of each button. Besides returning the plan it
// overwrites x, y, width, height, smartikonhoehe and the running position; width and height are
// stored without dx and dy, which enlarge only the plan.
rleistenplan tsmarty::leistenplan(int dx, int dy) {
    rleistenplan p;
    int c = std::max(1, symbolleiste & leistehorizontal ? anzikons : spalten);
    int r = 0;
    // With fewer buttons than columns the bar becomes a single column: 2 buttons at 5 columns give
    // c = 1, r = 2. Otherwise the rows are rounded up: 7 buttons at 3 columns give 7 / 3 = 2, and
    // since 6 < 7 a third row. A horizontal bar has c = anzikons and so one row; an empty bar ends
    // with r = 0.
    if (anzikons < c) {
        c = 1;
        r = anzikons;
    } else {
        r = anzikons / c;
        if (c * r < anzikons) {
            ++r;
        }
    }
    int bw = 0, bh = 0;
    // The first button with a bitmap sets the cell size for the whole window, so the pictures of
    // one bar should be equally large.
    for (int i = 1; i <= anzikons; ++i) {
        if (knoepfe[i].iconbt) {
            bw = knoepfe[i].bildbreite;
            bh = knoepfe[i].bildhoehe;
            break;
        }
    }
    const int schirm = plattform.oberflaeche->bildschirmbreite();
    const int titel = plattform.oberflaeche->titelhoehe();
    p.schwebend = (symbolleiste & leistehorizontal) == 0;
    if (p.schwebend) {
        // For 3 columns and 3 rows of 26-pixel pictures this gives 83 wide and the title height
        // plus 81 high.
        width = c * bw + 5;
        height = titel + r * bh + 3;
    } else {
        width = schirm;
        height = r * bh + 2;
    }
    x = y = 0;
    smartikonhoehe = height;
    p.klasse = deskname;
    p.titel = fname;
    p.klassensymbol = zweiteleiste() ? "SMARTYSYMBOL2" : "SMARTYSYMBOL1";
    // A bar one column wide gets no close box.
    p.schliessfeld = p.schwebend && c > 1;
    p.zweiteleiste = zweiteleiste();
    p.besitzer = hhwndmain;
    // Read when the plan is made; a view window set later is used only after the bar has been
    // created again.
    p.ziel = geraetezustand.ansichtfenster;
    p.breite = width + dx;
    p.hoehe = height + dy;

    setnewpos(0, 0);
    int inreihe = 0, reihen = 0;
    for (int i = 1; i <= anzikons; ++i) {
        const rikonenknopf& k = knoepfe[i];
        if (!k.iconbt) {
            continue;
        }
        // Counts only buttons with a bitmap, so the others leave no gap. At 3 columns the fourth
        // picture makes inreihe 4, which starts row 1 at x = 0, y = 26 for 26-pixel pictures, and
        // the count goes on from 1.
        if (++inreihe > c) {
            ++reihen;
            setnewpos(0, reihen * k.bildhoehe);
            inreihe = 1;
        }
        p.knoepfe.push_back({i, xakt, yakt, k.bildbreite, k.bildhoehe, tooltip(i)});
        xakt += k.bildbreite;
    }
    return p;
}

void tsmarty::createikons(int dx, int dy) {
    if (symbolleiste & leisteaus) {
        return;
    }
    // A window made earlier goes first, so that no orphan stays on screen.
    if (hhwndback != tfensterid{}) {
        // Destroying the window ends in fensterzerstoert, which sets leisteaus. Without the saved
        // form leistenplan would find no horizontal bit and plan a floating bar.
        const int form = symbolleiste;
        plattform.oberflaeche->fensterzerstoeren(hhwndback);
        hhwndback = {};
        symbolleiste = form;
    }
    const rleistenplan p = leistenplan(dx, dy);
    hhwndback = plattform.oberflaeche->leisteerzeugen(p, *this);
}

void tsmarty::dochangealltooltips() {
    if (hhwndback == tfensterid{}) {
        return;
    }
    for (int i = 1; i <= anzikons; ++i) {
        // Buttons without a bitmap have no window that could carry a tooltip.
        if (knoepfe[i].iconbt) {
            plattform.oberflaeche->knopftooltip(hhwndback, i, tooltip(i));
        }
    }
}

void tsmarty::setwparamoffset_grenze(int no, int ng) {
    wparamoffset = no;
    wparamgrenze = ng;
}

// Only the horizontal bar takes room from the frame; floating or switched off it needs none.
int tsmarty::gethoehe() const {
    return symbolleiste & leistehorizontal ? ikonenleistenhoehe : 0;
}

bool tsmarty::klickgesperrt() {
    return dialogaktiv() || geraetezustand.dialoglaeuft || geraetezustand.systemdialogoffen;
}

rknopfnachricht tsmarty::knopfnachricht(int knopf) {
    if (knopf < 1 || knopf > anzikons) {
        return {};
    }
    const rikonenknopf& k = knoepfe[knopf];
    std::uint32_t w = k.wparam;
    // Values up to the limit pass unchanged, larger ones get the offset: with limit 32000 and
    // offset 100, 500 stays 500 and 32001 becomes 32101. A negative limit is tested first, as the
    // cast would turn it into a huge one; it shifts every value.
    if (wparamgrenze < 0 || w > static_cast<std::uint32_t>(wparamgrenze)) {
        w += static_cast<std::uint32_t>(wparamoffset);
    }
    return {k.msg, w, k.lparam};
}

std::uintptr_t tsmarty::knopfbild(int knopf) {
    if (knopf < 1 || knopf > anzikons) {
        return 0;
    }
    const rikonenknopf& k = knoepfe[knopf];
    // Marked disabled but without a second bitmap, the button keeps its normal picture.
    return k.iconbtdisaktiv && k.iconbtdis ? k.iconbtdis : k.iconbt;
}

void tsmarty::doppelklick() {
    if (klickgesperrt()) {
        plattform.system->piepen();
        return;
    }
    setikonleiste();
}

// Called by the window while it is being destroyed, whoever started that. Closing a floating bar
// by its close box therefore also leaves the form at leisteaus, and show can make it again.
void tsmarty::fensterzerstoert() {
    symbolleiste = leisteaus;
    hhwndback = {};
}

void tsmarty::fensterneu(int form) {
    if (hhwndback != tfensterid{}) {
        plattform.oberflaeche->fensterzerstoeren(hhwndback);
    }
    hhwndback = {};
    // Set after the destruction, which would overwrite it with leisteaus.
    symbolleiste = form;
    if (!(form & leisteaus)) {
        createikons(12, 0);
    }
}

void tsmarty::setikonleiste() {
    tdiazuvo& d = hauptdialog;
    d.init(hhwndmain, "Symbolleiste / Statusleiste", 0);
    const int schwebend = d.add(0, 0, "als &Popupfenster mit", tdiazuvo::setze56(symbolleiste & leisteschwebend), 0);
    const int horizontal = d.add(0, 28, "&Horizontale Leiste", tdiazuvo::setze56(symbolleiste & leistehorizontal), 0);
    const int aus = d.add(0, 56, "A&usschalten", tdiazuvo::setze56(symbolleiste & leisteaus), 0);
    d.nureiner(1, 1, schwebend, aus);
    const int feld = d.add(200, 0, ganzzahltext(spalten, 2), dialogart::ganzzahlfeld, 0);
    d.setzeswapaktiv(feld, schwebend, (symbolleiste & leisteschwebend) != 0);
    d.add(250, 4, "Spalten", dialogart::text, 0);
    d.addumrahmung({.links = 0, .oben = 0, .zeichen = 40, .unten = 56}, "Symbolleiste", 0);
    const bool statusan = statuszeile && statuszeile->aktiv();
    const int status = d.add(0, 116, "S&tatusleiste anzeigen", tdiazuvo::setze56(statusan), 0);
    d.addumrahmung({.links = 0, .oben = 116, .zeichen = 40, .unten = 116}, "Statusleiste", 0);
    const int ok = d.okabbruchzeile(166, 0, "&OK      ", 150, "&Abbruch  ");
    if (d.doit(false) != ok) {
        return;
    }
    std::int32_t neu = spalten;
    d.getint(feld, neu);
    // The inner max keeps the bounds in order for an empty bar, as std::clamp needs low <= high.
    // With 22 buttons an entry of 40 becomes 22, and 0 becomes 1.
    neu = std::clamp(neu, 1, std::max(1, anzikons));
    const int form = d.getbool(schwebend) ? leisteschwebend : d.getbool(horizontal) ? leistehorizontal : leisteaus;
    // The column count shapes only a floating bar, so a horizontal one is not rebuilt for it; the
    // new number is still stored below for later.
    if (form != symbolleiste || (form == leisteschwebend && neu != spalten)) {
        // Must be set before fensterneu, whose plan reads it.
        spalten = neu;
        fensterneu(form);
    }
    spalten = neu;
    // Switches the status bar only if the tick differs from the state read before the dialog.
    if (statuszeile && d.getbool(status) != statusan) {
        if (statusan) {
            statuszeile->deinit();
        } else {
            statuszeile->init();
        }
    }
    plattform.oberflaeche->groessemelden(hhwndmain);
}

void tsmart2::setikonleiste() {
    tdiazuvo& d = hauptdialog;
    d.init(hhwndmain, "Symbolleiste", 0);
    const int schwebend = d.add(0, 0, "&Popupfenster", tdiazuvo::setze56(symbolleiste & leisteschwebend), 0);
    const int aus = d.add(0, 28, "&Ausschalten", tdiazuvo::setze56(!(symbolleiste & leisteschwebend)), 0);
    d.nureiner(1, 1, schwebend, aus);
    d.add(150, 4, "Spalten = ", dialogart::text, 0);
    const int feld = d.add(250, 0, ganzzahltext(spalten, 2), dialogart::ganzzahlfeld, 0);
    const int ok = d.okabbruchzeile(64, 0, "&OK      ", 150, "&Abbruch  ");
    if (d.doit(false) != ok) {
        return;
    }
    std::int32_t neu = spalten;
    d.getint(feld, neu);
    // Same limits as in the main bar's dialog: at least one column, at most one for each button.
    neu = std::clamp(neu, 1, std::max(1, anzikons));
    const int form = d.getbool(schwebend) ? leisteschwebend : leisteaus;
    if (form != symbolleiste || (form == leisteschwebend && neu != spalten)) {
        spalten = neu;
        fensterneu(form);
    }
    spalten = neu;
}

// Does nothing while the bar is on. The form must be set before createikons, which returns at once
// for leisteaus.
void tsmart2::show() {
    if (symbolleiste & leisteaus) {
        symbolleiste = leisteschwebend;
        createikons(12, 0);
    }
}

void tsmart2::hide() {
    if (symbolleiste & leisteaus) {
        return;
    }
    if (hhwndback != tfensterid{}) {
        plattform.oberflaeche->fensterzerstoeren(hhwndback);
    }
    // Resets form and handle here too, so the bar counts as off even if there was no window to
    // destroy. A second call after the window's own changes nothing.
    fensterzerstoert();
}
