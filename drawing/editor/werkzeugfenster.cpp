/*
 * Builds the tool window from the buttons' table and keeps its buttons in step with the drawing.
 * createikons lays out the shown buttons, loads their pictures once and records each button's grey
 * and pressed state; knoepfeauffrischen later compares against that record and redraws what
 * changed. The nested twerkzeugfenster answers for the window and passes clicks on to the drawing.
 * Its handle fenster is shared by all of this: code that closes the window itself empties the
 * handle first, so that fensterzerstoert can tell such an end from one by the user.
 */
#include <algorithm>
#include <array>

#include "base/dialogs/abbruch.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/schalter.h"
#include "drawing/editor/zeichnung.h"
#include "drawing/editor/zeichnungsumgebung.h"
#include "platform/plattform.h"
#include "platform/system.h"

// The tool window of a drawing: its layout from the buttons' table
// (drawing/editor/werkzeugknoepfe.h), its window and buttons, and their
// greyed and pressed states.

namespace {

// The button is shown at the drawing's level.
bool aufstufe(const rwerkzeugknopf& k) {
    // At level 1 the layer buttons are hidden; the two that change the layer also need a status
    // bar field other than 0.
    switch (k.stufe) {
    case tknopfstufe::immer: return true;
    case tknopfstufe::ebenen: return cadversion() != 1;
    case tknopfstufe::ebenenwechsel: return cadversion() != 1 && ucollec.statusbarfeld != 0;
    }
    return false;
}

// The button's place in the window's arrays: its number, id - 100.
std::size_t knopfplatz(int id) { return static_cast<std::size_t>(id - 100); }

}  // namespace

tdrwlet::rwerkzeuglayout tdrwlet::werkzeuglayout(int nspalten) {
    rwerkzeuglayout l;
    l.knoepfe = static_cast<int>(std::count_if(std::begin(werkzeugknopftabelle), std::end(werkzeugknopftabelle),
                                               [](const rwerkzeugknopf& k) { return aufstufe(k); }));
    // Columns outside 1..maxknoepfe (an old settings file) count as one.
    const int c = nspalten >= 1 && nspalten <= maxknoepfe ? nspalten : 1;
    // Fewer buttons than columns are stacked in a single column. Otherwise the rows are rounded
    // up: 42 buttons in 4 columns give (42 + 3) / 4 = 11 rows, the last holding 2.
    if (l.knoepfe < c) {
        l.spalten = 1;
        l.zeilen = l.knoepfe;
    } else {
        l.spalten = c;
        l.zeilen = (l.knoepfe + c - 1) / c;
    }
    return l;
}

// Only stores the number; a window already open keeps its layout until createikons runs again. A
// refused number leaves the old one.
bool tdrwlet::setzespalten(int n) {
    if (n < 1 || n > maxknoepfe) {
        return false;
    }
    spalten_ = n;
    return true;
}

// ---------------------------------------------------------------- the window

bool tdrwlet::createikons(int sc) {
    auto& w = werkzeugfenster_;
    // A window made earlier goes first (its closing is no user's).
    if (w.fenster != tfensterid{}) {
        // The handle is emptied before the window is destroyed, so that fensterzerstoert returns
        // at once and does not run werkzeugfensterzu in the middle of the rebuilding.
        const tfensterid alt = w.fenster;
        w.fenster = {};
        plattform.oberflaeche->fensterzerstoeren(alt);
    }
    // The pictures outlive the single window and are freed in the destructor. The flag is set
    // whatever the loading yields, so a picture that could not be made is not tried again.
    if (!w.bildergeladen) {
        w.bildergeladen = true;
        for (const auto& k : werkzeugknopftabelle) {
            w.bilder[knopfplatz(k.id)] = plattform.oberflaeche->ikonenbild(k.bild).bitmap;
            if (k.graubild != nullptr) {
                w.graubilder[knopfplatz(k.id)] = plattform.oberflaeche->ikonenbild(k.graubild).bitmap;
            }
        }
    }
    const rwerkzeuglayout l = werkzeuglayout(spalten_);
    my_anzikons = l.knoepfe;
    // The size of the buttons: the first picture shown.
    int bw = 0, bh = 0;
    for (const auto& k : werkzeugknopftabelle) {
        // Once bw is set, later pictures are passed over; all buttons get this one size.
        if (const auto b = w.bilder[knopfplatz(k.id)]; bw == 0 && b != 0 && aufstufe(k)) {
            const rbild m = plattform.oberflaeche->bildmasse(b);
            bw = m.breite;
            bh = m.hoehe;
        }
    }
    const int titelh = plattform.oberflaeche->titelhoehe();
    // The columns end at the right screen edge: 4 columns of 24 pixels on a width of 1920 start at
    // 1824. A window wider than the screen starts at 0.
    w.platz.x = std::max(0, plattform.oberflaeche->bildschirmbreite() - l.spalten * bw);
    w.platz.y = 2 * titelh;
    w.platz.breite = l.spalten * bw + 5;
    w.platz.hoehe = titelh + l.zeilen * bh + 3;

    // Done before the states are recorded below, so that the new window starts with the line tool
    // and its button in agreement.
    werkzeug_.knoepfeanfang();
    setzeartcad(DWLsololinie_);

    deskname = "DRWLETCLASS" + titel_;
    rleistenplan p;
    p.klasse = deskname;
    p.titel = werkzeugfenstertitel();
    p.klassensymbol = "DRAWLETSYMBOL";
    p.schwebend = true;
    p.untenrechts = true;
    // The close box needs at least two columns and sc equal to 0.
    p.schliessfeld = !(l.spalten < 2 || sc != 0);
    p.besitzer = hhwnd_;
    p.ziel = hhwnd_;
    p.breite = w.platz.breite + 10;
    p.hoehe = w.platz.hoehe + 10;
    // The buttons of the level in the table's order, in rows of the columns.
    int inreihe = 0, reihe = 0;
    w.gezeigt = {};
    for (const auto& k : werkzeugknopftabelle) {
        const auto j = knopfplatz(k.id);
        // Stays true for a button whose picture is missing, which is why knoepfeauffrischen checks
        // the picture as well.
        w.gezeigt[j] = aufstufe(k);
        if (!w.gezeigt[j] || w.bilder[j] == 0) {
            continue;                          // a picture the system could not make leaves its button out
        }
        // The row breaks before a button is placed, and a button left out does not advance the
        // count, so it leaves no gap. With 4 columns the fifth button placed stands at x 0 in the
        // second row.
        if (inreihe == l.spalten) {
            inreihe = 0;
            ++reihe;
        }
        p.knoepfe.push_back({k.id, inreihe * bw, reihe * bh, bw, bh, werkzeugknopftooltip(k)});
        ++inreihe;
    }
    for (const auto& k : werkzeugknopftabelle) {
        // Hidden buttons are recorded too, so every row has a state to compare with.
        w.grau[knopfplatz(k.id)] = knopfgrau(k.id);
        w.gedrueckt[knopfplatz(k.id)] = werkzeug_.knopfgedrueckt(k.id);
    }
    w.fenster = plattform.oberflaeche->leisteerzeugen(p, w);
    // Without a window (no platform to make one) the drawing works all the same.
    return true;
}

void tdrwlet::destroyfenster() {
    const tfensterid f = werkzeugfenster_.fenster;
    werkzeugfenster_.fenster = {};
    if (f != tfensterid{}) {
        plattform.oberflaeche->fensterzerstoeren(f);
    }
    // Runs without a window as well: the selection and the tool are dropped in either case.
    werkzeugfensterzu();
}

void tdrwlet::werkzeugfensterzu() {
    // The outline is painted before allesabwaehlen, while there is still a selection to paint it
    // for; afterwards the drawing mode is put back to copying.
    if (etwasselektiert()) {
        zeichnungsumgebung->ansichtdirekt([this] {
            paint_sel_umriss(false, trastermodus::nichtxor);
            zeichenmodus(trastermodus::kopieren);
        });
    }
    allesabwaehlen();
    setzeartcad(DWLnichts_);
    werkzeug_.setaktiv(false);
    zeichnungsumgebung->statustext(1, "");
    zeichnungsumgebung->statustext(ucollec.statusbarfeld, "");
}

// Worked out from the clipboard, the selection and the undo and redo lists at each call; buttons
// not named here are not greyed.
bool tdrwlet::knopfgrau(int id) const {
    switch (id) {
    case knopf::einfuegen: return !checkklemmbrett();
    case knopf::ausschneiden:
    case knopf::kopieren:
    case knopf::vervielfaeltigen:
    case knopf::stile: return !etwasselektiert();
    case knopf::rueckgaengig: return undoliste.count() == 0;
    case knopf::wiederherstellen: return redoliste.count() == 0;
    default: return false;
    }
}

// Both arguments are ignored, since each button's state is derived from the drawing and not set
// from outside.
void tdrwlet::knopffreigeben(int, bool) { knoepfeauffrischen(); }

// Takes the button's number, not its id: 8 stands for id 108. Without a window, or for a hidden
// button, nothing happens.
void tdrwlet::knopftooltip(int nummer, std::string_view text) {
    const int id = rwerkzeug::knopfid(nummer);
    if (werkzeugfenster_.fenster != tfensterid{} && werkzeugfenster_.zeigt(id)) {
        plattform.oberflaeche->knopftooltip(werkzeugfenster_.fenster, id, text);
    }
}

bool tdrwlet::checkklemmbrett() const {
    // While auffrischtiefe_ is above 0 the clipboard is asked once and the answer reused: 1 yes, 0
    // no, below 0 not asked yet. A missing clipboard counts as no.
    if (auffrischtiefe_ > 0 && klemmbrettgemerkt_ >= 0) {
        return klemmbrettgemerkt_ == 1;
    }
    auto* k = zeichnungsklemmbrett();
    const bool ja = k != nullptr && k->checkklemmbrett();
    if (auffrischtiefe_ > 0) {
        klemmbrettgemerkt_ = ja ? 1 : 0;
    }
    return ja;
}

void tdrwlet::knoepfeauffrischen() {
    auto& w = werkzeugfenster_;
    for (const auto& k : werkzeugknopftabelle) {
        const auto i = knopfplatz(k.id);
        const bool g = knopfgrau(k.id), d = werkzeug_.knopfgedrueckt(k.id);
        // The record is updated even without a window; only the redrawing needs a window, a shown
        // button and a picture.
        if (g != w.grau[i] || d != w.gedrueckt[i]) {
            w.grau[i] = g;
            w.gedrueckt[i] = d;
            if (w.fenster != tfensterid{} && w.zeigt(k.id) && w.bilder[i] != 0) {
                plattform.oberflaeche->knopfneuzeichnen(w.fenster, k.id);
            }
        }
    }
}

// ---------------------------------------------------------------- the buttons

tdrwlet::twerkzeugfenster::~twerkzeugfenster() {
    // Set first, so that calls arriving while the window is destroyed return without reaching for
    // the drawing. The pictures are freed after the window that shows them is gone.
    ende = true;
    if (fenster != tfensterid{}) {
        const tfensterid f = fenster;
        fenster = {};
        plattform.oberflaeche->fensterzerstoeren(f);
    }
    for (const auto& liste : {bilder, graubilder}) {
        for (const auto b : liste) {
            if (b != 0) {
                plattform.oberflaeche->bildfreigeben(b);
            }
        }
    }
}

bool tdrwlet::twerkzeugfenster::zeigt(int id) const {
    // Ids up to 100 are turned away before the place is computed: a negative difference would
    // become a huge unsigned number.
    return id > 100 && knopfplatz(id) < gezeigt.size() && gezeigt[knopfplatz(id)];
}

bool tdrwlet::twerkzeugfenster::klickgesperrt() {
    return dialogaktiv() || geraetezustand.dialoglaeuft || geraetezustand.systemdialogoffen;
}

std::uintptr_t tdrwlet::twerkzeugfenster::knopfbild(int knopf) {
    if (ende || !zeigt(knopf)) {
        return 0;
    }
    const auto i = knopfplatz(knopf);
    // Asks for the current grey state, not the recorded one; a greyed button without a grey
    // picture keeps its normal one.
    return zeichnung.knopfgrau(knopf) && graubilder[i] != 0 ? graubilder[i] : bilder[i];
}

bool tdrwlet::twerkzeugfenster::knopfgedrueckt(int knopf) {
    return !ende && zeigt(knopf) && zeichnung.werkzeug().knopfgedrueckt(knopf);
}

bool tdrwlet::twerkzeugfenster::knopfklick(int knopf) {
    // The answer is true in both cases; the result of the command itself is dropped.
    if (ende) {
        return true;
    }
    (void)zeichnung.werkzeugbefehl(knopf);
    return true;
}

// A double click on the background: the settings dialog.
void tdrwlet::twerkzeugfenster::doppelklick() {
    if (!ende) {
        zeichnung.setikonleiste();
    }
}

// The window's end: closed by the user (destroyfenster forgets the window
// before it destroys it, and then does the rest itself).
void tdrwlet::twerkzeugfenster::fensterzerstoert() {
    if (ende || fenster == tfensterid{}) {
        return;
    }
    // Emptied before the cleanup, so that a refresh during it does not address the window that has
    // gone. The environment is told last, when the tool is already off.
    fenster = {};
    zeichnung.werkzeugfensterzu();
    zeichnungsumgebung->werkzeugfenstergeschlossen();
}
