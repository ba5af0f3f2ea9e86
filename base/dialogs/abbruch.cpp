/*
 * Runs the two cancel windows that a long operation polls. The operation calls starten, sets
 * texts, polls abbrechen or abbrechenohnedia between steps, and calls beenden at the end. The
 * window handlers don't stop anything themselves: they set babbrechen, which ends the message pump
 * and is then read by the poll. The close box destroys the window at once, but its handle is kept
 * and geschlossen_ is set, so the object counts as active until beenden. The view is disabled in
 * beiinit and enabled again in schliessen, so each way out has to pass through schliessen exactly
 * once.
 */
#include "base/dialogs/abbruch.h"

#include <algorithm>

#include "base/dialogs/diaxalu.h"
#include "base/dialogs/diazuvo.h"
#include "base/dialogs/satzdialog.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/textcodec.h"
#include "platform/plattform.h"

std::unique_ptr<tabbruchdialog> abbruchdialog;
std::unique_ptr<tabbruchdialog2> abbruchdialog2;

namespace {

constexpr int knopfid = 10;
constexpr int maxtitel = 255;

// plattform.dialoge must be set before a window is started, as it is dereferenced unchecked.
tdialoge& dialoge() { return *plattform.dialoge; }

// sc 0 asks for a translation; with any other value the text is taken as it is.
std::string teile(std::string_view s, int sc) { return sc == 0 ? uebersetze(s, 5, 2) : std::string(s); }

// Does nothing when there is no view window, so the cancel windows also work without one.
void ansichtfreigeben(bool an) {
    if (geraetezustand.ansichtfenster != tfensterid{}) {
        dialoge().fensterfreigeben(geraetezustand.ansichtfenster, an);
    }
}

struct rsteuer {
    std::uint32_t stil;
    std::uint32_t exstil;
    int x, y, cx, cy;
    int id;
    std::uint16_t klasse;
    const char* text;
};

// The order of the fields is that of a Win32 DLGITEMTEMPLATE, and each item has to start on a
// DWORD boundary. 0xFFFF announces that the class follows as a number instead of a name; the
// closing 0 means no creation data.
void steuerelement(tdialogvorlage& v, const rsteuer& s) {
    v.ausrichten();
    v.dwort(s.stil);
    v.dwort(s.exstil);
    v.kurz(s.x);
    v.kurz(s.y);
    v.kurz(s.cx);
    v.kurz(s.cy);
    v.wort(static_cast<std::uint16_t>(s.id));
    v.wort(0xFFFF);
    v.wort(s.klasse);
    v.text(s.text);
    v.wort(0);
}

}  // namespace

std::vector<std::uint8_t> abbruchvorlage(tabbruchvorlage art) {
    // Popup, visible, caption, close box, centred, modal frame, font; the
    // first three with the 3D look and the dialog frame edges.
    constexpr std::uint32_t fenster = 0x90C808C0, dreid = 0x0004;
    constexpr std::uint32_t kind = 0x50000000, tabstop = 0x00010000, gruppe = 0x00020000;
    constexpr std::uint32_t standardknopf = 0x0001, knopfmitte = 0x0300, textmitte = 0x0001, senkrechtmitte = 0x0200;
    constexpr std::uint32_t keinemeldung = 0x0004;   // WS_EX_NOPARENTNOTIFY
    constexpr std::uint16_t knopf = 0x0080, statisch = 0x0082;
    struct rkopf { std::uint32_t stil, exstil; int x, y, cx, cy; const char* schrift; };
    rkopf k{};
    std::vector<rsteuer> s;
    switch (art) {
    case tabbruchvorlage::zweizeilen:
        k = {fenster | dreid, 0x0101, 13, 26, 220, 63, "MS Sans Serif"};
        // Line controls use their line number as id, which lets setzetext pass nr straight on;
        // knopfid lies outside 1..4 to keep the button apart.
        s = {{kind | standardknopf | tabstop | knopfmitte, keinemeldung, 82, 40, 58, 14, knopfid, knopf, "&abbrechen"},
             {kind | textmitte | senkrechtmitte | gruppe, keinemeldung, 4, 7, 212, 12, 1, statisch, "1"},
             {kind | textmitte | senkrechtmitte, keinemeldung, 4, 21, 212, 12, 2, statisch, "2"}};
        break;
    case tabbruchvorlage::dreizeilen:
    case tabbruchvorlage::vierzeilen: {
        const bool vier = art == tabbruchvorlage::vierzeilen;
        k = {fenster | dreid, 0x0101, 0, 0, 220, vier ? 100 : 86, "MS Shell Dlg"};
        // Lines are 18 units apart and 14 high. With four, the last one starts at 4 + 18 * 3 = 58
        // and ends at 72, above the button at 79; with three it ends at 54, above the button at
        // 63.
        for (int i = 0; i < (vier ? 4 : 3); ++i) {
            s.push_back({kind | textmitte | senkrechtmitte, keinemeldung, 4, 4 + 18 * i, 212, 14, i + 1, statisch, "Text"});
        }
        if (vier) {
            s.push_back({kind | standardknopf | tabstop, keinemeldung, 62, 79, 97, 14, knopfid, knopf, "Abbrechen"});
        } else {
            s.push_back({kind | standardknopf | tabstop, keinemeldung, 63, 63, 97, 15, knopfid, knopf, "Abbrechen"});
        }
        break;
    }
    case tabbruchvorlage::ohnefrage:
        k = {fenster, 0, 13, 26, 237, 63, "MS Sans Serif"};
        s = {{kind | tabstop | knopfmitte, 0, 89, 35, 58, 14, knopfid, knopf, "&abbrechen"},
             {kind | textmitte, 0, 3, 7, 231, 12, 1, statisch, "1"},
             {kind | textmitte, 0, 3, 21, 231, 12, 2, statisch, "2"}};
        break;
    }
    tdialogvorlage v;
    v.dwort(k.stil);
    v.dwort(k.exstil);
    // The count must equal the number of items written in the loop below, or Windows misreads the
    // template.
    v.wort(static_cast<std::uint16_t>(s.size()));
    v.kurz(k.x);
    v.kurz(k.y);
    v.kurz(k.cx);
    v.kurz(k.cy);
    // No menu, the standard dialog class and an empty title; beiinit sets the real title.
    v.wort(0);
    v.wort(0);
    v.text("");
    // Point size and typeface are expected here because the style contains DS_SETFONT (0x40).
    v.wort(8);
    v.text(k.schrift);
    for (const rsteuer& e : s) {
        steuerelement(v, e);
    }
    // v.b is a member, so without the move the bytes would be copied.
    return std::move(v.b);
}

// ---- the cancel window with confirmation ----

tabbruchdialog::tabbruchdialog(std::string_view nftxt, std::string_view, std::string_view)
    : fenstertext(nftxt) {
    fragetext = uebersetzedialog("Berechnung wirklich abbrechen ?");
}

// After the close box the window is already destroyed and the view enabled, so nothing is left to
// do.
tabbruchdialog::~tabbruchdialog() {
    if (binaktiv() && !geschlossen_) {
        schliessen();
    }
}

// Ignored while a window is active, even one closed by its close box but not yet ended by beenden.
// The count is clamped to 1..4, and 1 and 2 share the two-line window. Line texts and question are
// reset, so the caller sets its own after this call.
void tabbruchdialog::starten(int nanzahltextzeilen) {
    if (binaktiv()) {
        return;
    }
    anzahltextzeilen = std::clamp(nanzahltextzeilen, 1, 4);
    for (std::string& t : mytexte) {
        t.clear();
    }
    fragetext = uebersetzedialog("Berechnung wirklich abbrechen ?");
    tabbruchvorlage art = tabbruchvorlage::zweizeilen;
    maxanzahltextzeilen = 2;
    if (anzahltextzeilen == 3) {
        art = tabbruchvorlage::dreizeilen;
        maxanzahltextzeilen = 3;
    } else if (anzahltextzeilen == 4) {
        art = tabbruchvorlage::vierzeilen;
        maxanzahltextzeilen = 4;
    }
    geschlossen_ = false;
    const std::vector<std::uint8_t> v = abbruchvorlage(art);
    // beiinit runs inside this call, before hdlgwinabbr is assigned. The line counts must
    // therefore be set by now, and beiinit has to use the handle it is given.
    hdlgwinabbr = dialoge().nichtmodalerzeugen(v, geraetezustand.ansichtfenster, *this);
}

void tabbruchdialog::beiinit(tfensterid f) {
    babbrechen = false;
    dialoge().fenstertext(f, 0, fenstertext);
    // Lines beyond the window's own stay as the template has them.
    for (int i = 1; i <= std::min(anzahltextzeilen, maxanzahltextzeilen); ++i) {
        dialoge().fenstertext(f, i, mytexte[static_cast<size_t>(i)]);
    }
    dialoge().fenstertext(f, knopfid, uebersetzedialog("Abbrechen"));
    ansichtfreigeben(false);
}

// Setting babbrechen also stops a message pump that is still running, since the pump watches this
// flag. The handle is left alone; beenden clears it.
void tabbruchdialog::schliessen() {
    dialoge().zerstoeren(hdlgwinabbr);
    ansichtfreigeben(true);
    babbrechen = true;
}

void tabbruchdialog::beischliessen(tfensterid) {
    schliessen();
    geschlossen_ = true;                       // the handle stays until beenden
}

// The button, and also a right click into the window, ask to cancel;
// neither depends on the paint lock of other dialogs.
void tabbruchdialog::beibefehl(tfensterid, int id) {
    // Other commands are ignored, among them Escape, which Windows reports as id 2.
    if (id == knopfid) {
        babbrechen = true;
    }
}

void tabbruchdialog::beirechtsklick(tfensterid) { babbrechen = true; }

// Needs an active window, so texts set before starten are dropped. After the close box the text is
// still stored but no longer shown.
void tabbruchdialog::setzetext(std::string_view s, int nr, int sc) {
    if (!binaktiv() || nr < 1 || nr > anzahltextzeilen) {
        return;
    }
    mytexte[static_cast<size_t>(nr)] = teile(s, sc);
    if (!geschlossen_ && nr <= maxanzahltextzeilen) {
        dialoge().fenstertext(hdlgwinabbr, nr, mytexte[static_cast<size_t>(nr)]);
    }
}

void tabbruchdialog::setzefenstertext(std::string_view s, int sc) {
    if (!binaktiv()) {
        return;
    }
    fenstertext = teile(s, sc);
    if (!geschlossen_) {
        dialoge().fenstertext(hdlgwinabbr, 0, fenstertext);
    }
}

void tabbruchdialog::setzefragetext(std::string_view s, int sc) {
    if (binaktiv()) {
        fragetext = teile(s, sc);
    }
}

// Called between the operation's steps. Pending messages are handled first, so a click since the
// last poll takes effect here.
bool tabbruchdialog::abbrechen() {
    if (!binaktiv()) {
        return false;
    }
    if (geschlossen_) {
        return true;                           // the close box: no window left to come back to
    }
    dialoge().nachrichtenpumpen(hdlgwinabbr, babbrechen);
    if (!babbrechen) {
        return false;
    }
    // The close box may have been used during the pump; then no question is asked. Otherwise the
    // user has to confirm.
    if (geschlossen_ || abbruchdia()) {
        return true;
    }
    // The answer was no. Unless the flag is reset, the next poll would pump nothing and ask again
    // at once.
    dialoge().fensterfokus(hdlgwinabbr);
    babbrechen = false;
    return false;
}

// True unless the user answered no.
bool tabbruchdialog::abbruchdia() {
    if (laufenderdialog != nullptr) {
        return true;                           // hauptdialog is busy: the cancel is taken as asked
    }
    tdiazuvo& d = hauptdialog;
    d.init(hdlgwinabbr, "Bestätigen", 0);
    d.add(0, 0, fragetext, dialogart::text, 1);
    d.add(0, 36, "&ja        ", dialogart::ok, 0);
    // Just this button's number means no; every other result of doit confirms the cancel.
    const int nein = d.add(150, 36, "&nein      ", dialogart::abbruch, 0);
    return d.doit(false) != nein;
}

// May be called repeatedly, since a cleared handle makes it return at once.
void tabbruchdialog::beenden() {
    if (!binaktiv()) {
        return;
    }
    if (!geschlossen_) {
        int x = 0, y = 0;
        // The position has to be read before schliessen destroys the window. After the close box
        // none is recorded and the older values stay.
        if (dialoge().fensterposition(hdlgwinabbr, x, y)) {
            altepositionvorhanden = true;
            oldxpos = x;
            oldypos = y;
        }
        schliessen();
    }
    // From here on binaktiv is false and starten can make a new window.
    hdlgwinabbr = {};
    geschlossen_ = false;
}

// ---- the cancel window without confirmation ----

tabbruchdialog2::tabbruchdialog2(std::string_view nftxt, std::string_view ntxt1, std::string_view ntxt2)
    : txt1(ntxt1), txt2(ntxt2), fenstertext(nftxt) {}

tabbruchdialog2::~tabbruchdialog2() {
    if (hdlgwinabbr != tfensterid{} && !geschlossen_) {
        schliessen();
    }
}

// Unlike the other class, this keeps the line texts, so those from the constructor or an earlier
// run show until they are replaced.
void tabbruchdialog2::starten() {
    if (hdlgwinabbr != tfensterid{}) {
        return;
    }
    geschlossen_ = false;
    const std::vector<std::uint8_t> v = abbruchvorlage(tabbruchvorlage::ohnefrage);
    hdlgwinabbr = dialoge().nichtmodalerzeugen(v, geraetezustand.ansichtfenster, *this);
    // The button is labelled here, after creation, while beiinit fills the title and lines.
    if (hdlgwinabbr != tfensterid{}) {
        dialoge().fenstertext(hdlgwinabbr, knopfid, uebersetzedialog("&abbrechen"));
    }
}

void tabbruchdialog2::beiinit(tfensterid f) {
    babbrechen = false;
    // maxtitel limits what is displayed; fenstertext itself keeps its full length.
    dialoge().fenstertext(f, 0, utf8anfang(fenstertext, static_cast<std::size_t>(maxtitel)));
    dialoge().fenstertext(f, 1, txt1);
    dialoge().fenstertext(f, 2, txt2);
    ansichtfreigeben(false);
}

void tabbruchdialog2::schliessen() {
    dialoge().zerstoeren(hdlgwinabbr);
    ansichtfreigeben(true);
    babbrechen = true;
}

void tabbruchdialog2::beischliessen(tfensterid) {
    schliessen();
    geschlossen_ = true;
}

void tabbruchdialog2::beibefehl(tfensterid, int id) {
    if (id == knopfid) {
        babbrechen = true;
    }
}

void tabbruchdialog2::beirechtsklick(tfensterid) { babbrechen = true; }

void tabbruchdialog2::setzetext(std::string_view s, int nr, int sc) {
    if (hdlgwinabbr == tfensterid{} || (nr != 1 && nr != 2)) {
        return;
    }
    std::string& t = nr == 1 ? txt1 : txt2;
    t = sc == 0 ? uebersetzedialog(s) : std::string(s);
    if (!geschlossen_) {
        dialoge().fenstertext(hdlgwinabbr, nr, t);
    }
}

void tabbruchdialog2::setzefenstertext(std::string_view s, int sc) {
    if (hdlgwinabbr == tfensterid{}) {
        return;
    }
    fenstertext = sc == 0 ? uebersetzedialog(s) : std::string(s);
    if (!geschlossen_) {
        dialoge().fenstertext(hdlgwinabbr, 0, utf8anfang(fenstertext, static_cast<std::size_t>(maxtitel)));
    }
}

// Reports a cancel without asking. The flag isn't reset here, so once set it keeps being reported
// until the next starten. After the close box nothing is pumped, and the flag set by schliessen
// gives true.
bool tabbruchdialog2::abbrechenohnedia() {
    if (hdlgwinabbr == tfensterid{}) {
        return false;
    }
    if (!geschlossen_) {
        dialoge().nachrichtenpumpen(hdlgwinabbr, babbrechen);
    }
    return babbrechen;
}

void tabbruchdialog2::beenden() {
    if (hdlgwinabbr == tfensterid{}) {
        return;
    }
    if (!geschlossen_) {
        schliessen();
    }
    hdlgwinabbr = {};
    geschlossen_ = false;
}

// abbruchdialog may still be null, hence the test before the call. It counts until beenden, even
// when its close box was used; abbruchdialog2 is not considered.
bool dialogaktiv() {
    return satzdialogzustand.laeuft || tdiazuvo::binaktiv() || tdiaxalu::binaktiv() ||
           (abbruchdialog != nullptr && abbruchdialog->binaktiv());
}
