/*
 * Holds a dialog's description, runs it through the platform and hands the entered values back.
 * init clears the previous description, the add methods fill the items 1 to anz in a, and doit
 * lays them out, builds the template and passes the builder itself to the platform. While the
 * dialog runs, handlers such as wmInitDialog and wmcommand work on the controls through
 * tdialogsteuerung, where item n has the id n + 100. An accepted OK copies the fields into the
 * items, and the getters read them from there. Item number 0 stands for "none" or "refused"
 * throughout.
 */
#include "base/dialogs/diazuvo.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/dialogs/diazuvointern.h"
#include "base/dialogs/dialogstile.h"
#include "base/dialogs/uebersetzer.h"
#include "base/formel.h"
#include "base/geraet.h"
#include "base/schalter.h"
#include "base/textcodec.h"
#include "base/umgebung.h"
#include "base/zahltext.h"
#include "base/zuletzt.h"
#include "platform/plattform.h"
#include "platform/system.h"

tdiazuvo hauptdialog;
tdiazuvo* laufenderdialog = nullptr;

namespace {

constexpr char cr = '\r';

std::string zahl(int v) { return ganzzahltext(v, 1); }
std::string fest(double v) { return zahltext(v, 1, 3); }

// Part-text translation of dialog texts, and the exact one.
std::string uebersetzen5(std::string_view text) { return uebersetze(text, 5, 2); }
std::string dialogtext(std::string_view text) { return uebersetzedialog(text); }

// Formula fallback of numeric fields; empty when not evaluable.
std::string formel(std::string_view ausdruck, int dezimalen) { return formelauswerten(ausdruck, dezimalen); }

// The range messages of the getters: the system's standard error box.
void fehlermeldung(const std::string& text) {
    basisumgebung->einfachebox(dialogtext("Fehler"), text, tboxsymbol::fehler);
}

}  // namespace

namespace diazuvointern {

int runden(double v) {
    // Halves to even; the template is compared byte for byte.
    const double r = std::nearbyint(v);
    // The comparisons are negated so that a NaN fails them too; converting it or a value out of
    // range to int would be undefined. Such values give 0, and so do the two limits of int
    // themselves.
    if (!(r > std::numeric_limits<int>::min()) || !(r < std::numeric_limits<int>::max())) {
        return 0;
    }
    return static_cast<int>(r);
}

// A text of blanks alone becomes empty. Other white space is kept.
std::string ohnefolgeblanks(std::string_view s) {
    const size_t e = s.find_last_not_of(' ');
    return e == std::string_view::npos ? std::string() : std::string(s.substr(0, e + 1));
}

bool istcomboart(int art) {
    return art == dialogart::combo || (art >= dialogart::comboganzzahl && art <= dialogart::combotext);
}

// The comparison needs info, fehler and warnung to be neighbours in the numbering of dialogart;
// wmcommand also uses that order as an index.
bool istknopfart(int art) {
    return art == dialogart::abbruch || art == dialogart::ok || art == dialogart::knopf ||
           (art >= dialogart::info && art <= dialogart::warnung);
}

}  // namespace diazuvointern

using namespace diazuvointern;

std::string dialogohnefolgeblanks(std::string_view s) { return ohnefolgeblanks(s); }

int dialogrunden(double v) { return runden(v); }

void dialogfehlermeldung(const std::string& text) { fehlermeldung(text); }

// Resets what add doesn't write itself. Kind, position, text, length and the read-back fields are
// left alone, so a new field has to be cleared either here or in add. The -1 in myexpoformat means
// that the number has no exponent form.
void rdiazuvo::null() {
    lang_kurz_laenge = 0;
    istaktiv = true;
    verkn = verknoder = invverknoder = 0;
    nrsel = 0;
    istlang = binlongint = false;
    anzmulti = kommastellen = 0;
    myexpoformat = -1;
    r = g = b = 0;
    hhbitmap = 0;
    tooltxt.clear();
    messagetext.clear();
    swaptxt.clear();
    boxerlauterung.clear();
    abfrage_doub = abfrage_int = false;
    min_doub = max_doub = 0;
    min_int = max_int = 0;
    ausgelegt = false;
}

// Slot 0 of both vectors stays unused, because items and frames are numbered from 1. The items are
// allocated at full size, so a reference to one stays valid while others are added.
tdialogbauer::tdialogbauer(const rbauart& art) : bauart(art), a(diazuvomaxitems + 1), umrahmung(1) {
    bildschirmmessen();
}

tdialogbauer::~tdialogbauer() = default;

// sc 0 asks for a translation, other values take the text as it is apart from its name marks.
// Callers that have translated already, such as tradd and textzeilen, pass 1 so that it isn't done
// twice.
std::string tdialogbauer::uebersetzt(std::string_view text, int sc) const {
    if (sc == 0 && translate_me) {
        return uebersetzen5(text);
    }
    return ohnenamenmarken(text);
}

void tdialogbauer::skalieren(int& xd, int& yd) const {
    if (diamaxscreeny > 0 && diamaxscreeny < 399) {    // 0: no screen measured
        // On a screen 349 high the factor is 350 / 400 = 0.875, so the position (100, 40) becomes
        // (88, 35). Sizes that callers add later, such as a list's height, are not scaled.
        const double f = (diamaxscreeny + 1) / 400.0;
        xd = runden(xd * f);
        yd = runden(yd * f);
    }
}

bool tdialogbauer::istedit(int nr) const {
    return gueltig(nr) && a[nr].art >= dialogart::ganzzahlfeld && a[nr].art <= dialogart::textfeld;
}

// Texts beyond the limit are refused and spoil the description: doit then
// fails instead of showing a cut dialog. Lists count each entry.
bool tdialogbauer::textgut(std::string_view text, bool liste) {
    // The flag sticks: one refused text spoils the description until init clears it, even if later
    // texts are good.
    bool gut = true;
    if (!liste) {
        gut = utf16laenge(text) <= diazuvomaxtext;
    } else {
        size_t anfang = 0;
        // The comparison includes the end, so an empty last entry is looked at as well. The loop
        // still ends, since anfang then becomes size + 1.
        while (gut && anfang <= text.size()) {
            size_t e = text.find('|', anfang);
            if (e == std::string_view::npos) e = text.size();
            gut = utf16laenge(text.substr(anfang, e - anfang)) <= diazuvomaxtext;
            anfang = e + 1;
        }
    }
    if (!gut) {
        beschreibungfehlerhaft = true;
    }
    return gut;
}

// Drops one closing '|' and turns the others into carriage returns, so "A|B|" is stored as "A\rB".
// A text that is too long leaves the message empty and makes doit fail.
void tdialogbauer::nachrichtsetzen(int n, std::string_view text, int sc) {
    std::string t = uebersetzt(text, sc);
    // "|" ends a line of a message, as in every message box of the program.
    if (!t.empty() && t.back() == '|') {
        t.pop_back();
    }
    std::replace(t.begin(), t.end(), '|', cr);
    if (textgut(t, false)) {
        a[n].messagetext = std::move(t);
    }
}

// Has to come before the add methods for each new dialog. The item slots are not wiped here;
// setting anz to 0 is enough, because add resets a slot when it hands it out.
bool tdialogbauer::init(tfensterid nmyhwnd, std::string_view newname, int sc) {
    // Measures again if the constructor got no screen size, for instance because the platform
    // wasn't ready then.
    if (diamaxscreenx <= 0 || diamaxscreeny <= 0) {
        bildschirmmessen();
    }
    myhwnd = nmyhwnd;
    mitclosebutton = schalterja;
    translate_me = true;
    keincancelbutton = false;
    anzmultivorhanden = false;
    // Cleared before the title is checked, so that a title that is too long can set it again.
    beschreibungfehlerhaft = false;
    schliesselement = 0;
    dialogname = sc == 0 ? uebersetzen5(newname) : std::string(newname);
    if (!textgut(dialogname, false)) {
        dialogname.clear();
    }
    edit_zusatzbreite = 0;
    anzschalter = anzswaptexte = anzschalterlistcombo = 0;
    dgwparam = 0;
    anz = 0;
    anzumrahmung = 0;
    umrahmung.assign(1, rumrahmungzuvo{});
    xb1 = xb2 = yb1 = yb2 = 0;
    // A step of 1 with an empty range means that there is no grid of fields; mywillalletasten
    // needs at least 2.
    deltaeditfirst = 1;
    deltaeditlast = 0;
    deltaedit = 1;
    vorbutton = zurbutton = 0;
    tabellefirst = tabellelast = tabellezeilen = tabellespalten = tabellekopfzeilen = 0;
    spaltengruppen.clear();
    for (auto& zeile : nn) {
        zeile.fill(0);
    }
    txx.clear();
    bb.clear();
    cc.clear();
    return true;
}

void tdialogbauer::trinit(tfensterid nmyhwnd, std::string_view newname) {
    init(nmyhwnd, dialogtext(newname), 1);
}

// Colours the item added last, so it has to follow its add directly. Only the low 8 bits of each
// part are kept.
void tdialogbauer::dgsetzefarbbutton(int r, int g, int b) {
    if (gueltig(anz)) {
        a[anz].r = static_cast<std::uint8_t>(r);
        a[anz].g = static_cast<std::uint8_t>(g);
        a[anz].b = static_cast<std::uint8_t>(b);
    }
}

// Declares items first to last as a grid filled row by row, with delta items per row.
// mywillalletasten moves within it; wmInitDialog later trims the range to the items that exist.
void tdialogbauer::defdeltaedit(int first, int last, int delta) {
    deltaeditfirst = first;
    deltaeditlast = last;
    deltaedit = delta;
}

void tdialogbauer::deftabelle(int first, int last, int zeilen, int spalten, int kopfzeilen) {
    tabellefirst = first;
    tabellelast = last;
    tabellezeilen = zeilen;
    tabellespalten = spalten;
    tabellekopfzeilen = kopfzeilen;
}

void tdialogbauer::defspalten(int first, int last, int spalten, int abstand, std::vector<int> koepfe) {
    spaltengruppen.push_back({first, last, spalten, abstand, std::move(koepfe)});
}

// Appends an item and returns its number, or 0 if the table is full or the text too long. Numbers
// follow the order of the calls, and the wrappers below rely on the new item being a[n] so they
// can correct its box afterwards.
int tdialogbauer::add(int xd, int yd, std::string_view dtext, int artd, int sc) {
    // The text of an input field is its start value and not a label, so it is never translated.
    const bool editart = artd == dialogart::ganzzahlfeld || artd == dialogart::zahlfeld || artd == dialogart::textfeld;
    std::string text = editart ? std::string(dtext) : uebersetzt(dtext, sc);
    if (anz >= diazuvomaxitems || !textgut(text, istliste(artd) || istcomboart(artd))) {
        // Set here as well because a full table doesn't pass through the failure branch of
        // textgut. The whole dialog is then refused instead of lacking an item.
        beschreibungfehlerhaft = true;
        return 0;
    }
    skalieren(xd, yd);
    ++anz;
    rdiazuvo& it = a[anz];
    it.null();
    it.art = artd;
    // Read-back fields start clear, so nothing of an earlier description shows through.
    it.sch = it.sch_fest = false;
    it.nrsel_fest = 0;
    if (artd == dialogart::kreuzan || artd == dialogart::kreuzaus) {
        text = leerzeichenweg(text);
        text.insert(text.begin(), ' ');
        it.sch = artd == dialogart::kreuzan;
        it.sch_fest = it.sch;
    }
    it.stri = text;
    it.stri_fest = text;
    it.x = xd;
    it.y = yd;
    it.x1 = xd - 8;
    it.y1 = yd - 22;
    it.y2 = yd + 3;
    int n = utf16laenge(text);
    // The '&' marks the access key and takes no room on the screen.
    if (text.find('&') != std::string::npos) {
        --n;
    }
    const rbasis bu = basiseinheiten();
    // Relates the program's base width to the system's. With both at 8, a text of 10 characters
    // ends at xd + 8 + 80; with a system width of 10, q is 0.8 and the text part shrinks to 64.
    const double q = static_cast<double>(bu.x) / bu.sysx;
    it.x2 = xd + 8 + edit_zusatzbreite + runden(8.0 * n * q);
    if (artd == dialogart::kreuzan || artd == dialogart::kreuzaus) {
        // Room for the box in front of the text.
        it.x2 += 16;
    }
    // The start value also sets the format for results of formulas. "1.50e-12" gives the exponent
    // size 12 and 2 decimals, which validierendschliessen uses when it writes a result into the
    // field.
    if (artd == dialogart::zahlfeld) {
        std::string t = leerzeichenweg(text);
        for (char& c : t) {
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        }
        const size_t e = t.rfind('e');
        if (e != std::string::npos) {
            std::int32_t ex = 0;
            (void)textzuganzzahl(std::string_view(t).substr(e + 1), ex, true);
            // Taken in 64 bits, because the smallest 32-bit number has no positive counterpart.
            // The cap of 400 bounds the number of decimals requested later.
            it.myexpoformat = static_cast<int>(std::min<std::int64_t>(std::abs(static_cast<std::int64_t>(ex)), 400));
            t.resize(e);
        }
        size_t p = t.find('.');
        if (p == std::string::npos) {
            // A comma counts as the decimal sign when there is no point.
            p = t.find(',');
        }
        it.kommastellen = p == std::string::npos ? 0 : utf16laenge(std::string_view(t).substr(p + 1));
    }
    // The meaning depends on the kind. Input fields may grow to twice their start text, so "12.50"
    // allows 10 characters; lists replace the value with their first selection; for colour fields
    // it is the width that wmpaint uses.
    it.laengestr = editart ? 2 * utf16laenge(text) : utf16laenge(text);
    return anz;
}

// Adds one text item per line and returns the y for whatever comes below. "A|B" at yd 40 with dy
// 20 lands on 40 and 60 and returns 80. An empty line in the middle still makes an item, but a
// closing '|' adds none. The text is translated as a whole before it is split.
int tdialogbauer::textzeilen(int xd, int yd, int dy, std::string_view zeilen, int sc) {
    const std::string t = uebersetzt(zeilen, sc);
    size_t anfang = 0;
    while (anfang < t.size()) {
        size_t e = t.find('|', anfang);
        if (e == std::string::npos) {
            e = t.size();
        }
        add(xd, yd, std::string_view(t).substr(anfang, e - anfang), dialogart::text, 1);
        yd += dy;
        anfang = e + 1;
    }
    return yd;
}

int tdialogbauer::tradd(int xd, int yd, std::string_view dtext, int artd) {
    return add(xd, yd, dialogtext(dtext), artd, 1);
}

int tdialogbauer::addlongint(int xd, int yd, std::string_view dtext, int artd) {
    const int n = add(xd, yd, dtext, artd, 1);
    if (n > 0) {
        // Makes the input checks use the wide integer range instead of the small one.
        a[n].binlongint = true;
    }
    return n;
}

int tdialogbauer::addlang(int xd, int yd, std::string_view dtext, int artd, int aktkastenlaengeinchars,
                      int maxkastenlaengeinchars, int sc) {
    const int n = add(xd, yd, dtext, artd, sc);
    if (n > 0) {
        rdiazuvo& it = a[n];
        // Replaces the width that add derived from the text: 20 visible characters end at x + 168.
        // The visible width and the permitted length are independent, so the field can scroll.
        it.x2 = it.x + 8 * aktkastenlaengeinchars + 8;
        it.lang_kurz_laenge = aktkastenlaengeinchars;
        it.laengestr = std::min(maxkastenlaengeinchars, 253);
        it.istlang = true;
    }
    return n;
}

int tdialogbauer::addmulti(int xd, int yd, std::string_view dtext, int artd, int aktkastenlaengeinchars,
                       int maxkastenlaengeinchars, int nanzmulti, int sc) {
    const int n = add(xd, yd, dtext, artd, sc);
    if (n > 0) {
        rdiazuvo& it = a[n];
        // The upper limit keeps the subtraction below from going negative.
        nanzmulti = std::clamp(nanzmulti, 0, diazuvomaxtext / 2);
        it.x2 = it.x + 8 * aktkastenlaengeinchars + 8;
        it.lang_kurz_laenge = aktkastenlaengeinchars;
        it.istlang = true;
        it.anzmulti = nanzmulti;
        // Multiplied in 64 bits since both factors come from the caller. 40 characters in 5 lines
        // allow 200, unless the general limit less 2 characters per line is lower; that reserve is
        // for the line ends.
        const long long grenze = static_cast<long long>(maxkastenlaengeinchars) * nanzmulti;
        it.laengestr = static_cast<int>(std::min<long long>(grenze, diazuvomaxtext - 2 * nanzmulti));
    }
    return n;
}

// Creates two items, the colour field and then its button, and returns the button's number; the
// field is the one before it. If the field is refused, no button is added.
int tdialogbauer::addfarbbutton(int xd, int yd, std::string_view dtext, int artd, std::string_view breitetext, int r,
                            int g, int b, int sc) {
    const int f = add(xd, yd, breitetext, dialogart::farbe, 0);
    if (f == 0) {
        return 0;
    }
    // Has to come before the second add, because it colours the last item.
    dgsetzefarbbutton(r, g, b);
    const rbasis bu = basiseinheiten();
    // With bu.x 8 and a width text of 4 characters the button starts 48 to the right, while
    // wmpaint fills up to 28.
    return add(xd + (utf16laenge(breitetext) + 2) * bu.x, yd + 7, dtext, artd, sc);
}

namespace {

struct rlistenbox {
    int breite, hoehe, nrsel;
    bool festsetzen;                           // the selection counts for wasgeaendert
};

// Shared by lists and combo boxes: add does the checking and numbering, then the box is replaced
// by the caller's size. The text holds the entries, each ended by '|'.
int listehinzufuegen(tdialogbauer& d, int xd, int yd, std::string_view text, int art, int sc, const rlistenbox& l) {
    const int n = d.add(xd, yd, text, art, sc);
    if (n > 0) {
        rdiazuvo& it = d.a[n];
        it.x1 = it.x - 8;
        it.x2 = it.x + l.breite;
        it.y1 = it.y - 26;
        it.y2 = it.y + l.hoehe;
        // Carries the first selection, counted from 1, to wmInitDialog.
        it.laengestr = l.nrsel;
        if (l.festsetzen) {
            it.nrsel_fest = l.nrsel;
        }
    }
    return n;
}

}  // namespace

int tdialogbauer::addcombo(int xd, int yd, std::string_view ncbtext, int breite, int hoehe, int newnrsel, int sc) {
    return listehinzufuegen(*this, xd, yd, ncbtext, dialogart::combo, sc, {breite, hoehe, newnrsel, true});
}

int tdialogbauer::addcomboedit(int xd, int yd, std::string_view ncbtext, int breite, int hoehe, int artd, int newnrsel,
                           int sc) {
    // The kind is calculated as combo plus the field kind, so the numbering in dialogart has to
    // keep that distance. The selection isn't recorded as a start value, because wasgeaendert
    // doesn't compare selections of editable combo boxes.
    return listehinzufuegen(*this, xd, yd, ncbtext, dialogart::combo + artd, sc, {breite, hoehe, newnrsel, false});
}

int tdialogbauer::addlistbox(int xd, int yd, std::string_view ncbtext, int breite, int hoehe, int newnrsel, int sc) {
    return listehinzufuegen(*this, xd, yd, ncbtext, dialogart::liste, sc, {breite, hoehe, newnrsel, true});
}

int tdialogbauer::addlistbox_ohne(int xd, int yd, std::string_view ncbtext, int breite, int hoehe, int newnrsel, int sc) {
    return listehinzufuegen(*this, xd, yd, ncbtext, dialogart::listeohneauswahl, sc, {breite, hoehe, newnrsel, true});
}

// Sizes the item from the picture: 100 by 40 pixels give x2 = x + 135 and put both y1 and y2 at y
// + 50. Without a picture, or if its size can't be read, the item shrinks to a point but keeps its
// number.
int tdialogbauer::addbitmap(int xd, int yd, std::uintptr_t nhhbitmap) {
    const int n = add(xd, yd, "", dialogart::bild, 1);
    if (n > 0) {
        rdiazuvo& it = a[n];
        it.hhbitmap = nhhbitmap;
        it.x1 = it.x;
        int w = 0, h = 0;
        if (nhhbitmap != 0 && plattform.dialoge->bildgroesse(nhhbitmap, w, h)) {
            it.x2 = it.x + runden(1.35 * w);
            it.y1 = it.y2 = it.y + runden(1.25 * h);
        } else {
            it.x2 = it.x;
            it.y1 = it.y2 = it.y;
        }
    }
    return n;
}

// The button doesn't close the dialog; wmcommand shows the stored message and carries on. The
// error and warning variants differ in kind alone.
int tdialogbauer::addinfomessage(int xd, int yd, std::string_view buttontext, std::string_view mymessagetext, int sc) {
    const int n = add(xd, yd, buttontext, dialogart::info, sc);
    if (n > 0) nachrichtsetzen(n, mymessagetext, sc);
    return n;
}

int tdialogbauer::adderrormessage(int xd, int yd, std::string_view buttontext, std::string_view mymessagetext, int sc) {
    const int n = add(xd, yd, buttontext, dialogart::fehler, sc);
    if (n > 0) nachrichtsetzen(n, mymessagetext, sc);
    return n;
}

int tdialogbauer::addwarningmessage(int xd, int yd, std::string_view buttontext, std::string_view mymessagetext, int sc) {
    const int n = add(xd, yd, buttontext, dialogart::warnung, sc);
    if (n > 0) nachrichtsetzen(n, mymessagetext, sc);
    return n;
}

void tdialogbauer::addtooltiptxt(int nr, std::string_view txt, int sc) {
    if (gueltig(nr)) {
        std::string t = uebersetzt(txt, sc);
        if (textgut(t, false)) a[nr].tooltxt = std::move(t);
    }
}

// A number field whose limits are checked on OK. Both limits are permitted values, and text
// becomes the caption of the range message, with a general caption if it is empty.
int tdialogbauer::add_doub(int xd, int yd, std::string_view dtext, double mymin, double mymax, std::string_view text) {
    const int n = add(xd, yd, dtext, dialogart::zahlfeld, 0);
    if (n > 0) {
        a[n].abfrage_doub = true;
        a[n].min_doub = mymin;
        a[n].max_doub = mymax;
        if (textgut(text, false)) a[n].boxerlauterung = std::string(text);
    }
    return n;
}

int tdialogbauer::add_int(int xd, int yd, std::string_view dtext, int mymin, int mymax, std::string_view text) {
    const int n = add(xd, yd, dtext, dialogart::ganzzahlfeld, 0);
    if (n > 0) {
        a[n].abfrage_int = true;
        a[n].min_int = mymin;
        a[n].max_int = mymax;
        if (textgut(text, false)) a[n].boxerlauterung = std::string(text);
    }
    return n;
}

// Takes effect only after the item has been added, since add enables it again. The same order
// holds for verkn and its two relatives, whose links add sets back to 0.
void tdialogbauer::setzeaktiv(int nr, bool b) {
    if (nr >= 1 && nr <= diazuvomaxitems) {
        a[nr].istaktiv = b;
    }
}

void tdialogbauer::setzeswapaktiv(int nr, int isch, bool b) {
    if (nr != 0 && isch != 0) {
        // A target that is already disabled stays so, whatever b says; the call can switch off but
        // not on. The rule is recorded in either case and applies once a box is clicked.
        if (nr >= 1 && nr <= diazuvomaxitems && a[nr].istaktiv) {
            setzeaktiv(nr, b);
        }
        swapaktiv(isch, nr);
    }
}

// Lets item nr show stext while switch isch is on, or, with a negative isch, while it is off. The
// text is stored with the item and not with the rule, so a second call for the same item replaces
// it for both rules.
void tdialogbauer::setzeswaptext(int nr, int isch, std::string_view stext) {
    if (nr < 1 || nr > diazuvomaxitems || isch == 0 || txx.size() >= 1000 || !textgut(stext, false)) {
        return;
    }
    txx.push_back({isch, nr});
    anzswaptexte = static_cast<int>(txx.size());
    rdiazuvo& it = a[nr];
    it.swaptxt = std::string(stext);
    if (it.art == dialogart::text) {
        // Raises the length to that of the longer text. The item's x2 is not widened here.
        it.laengestr = std::max(it.laengestr, utf16laenge(it.swaptxt));
    }
}

// Enters the items i1 to i2 into group nr from column ianf on. nureiner(1, 1, 3, 5) followed by
// nureiner(1, 4, 9, 10) makes one group of 3, 4, 5, 9 and 10. Column 1 has to be filled, because
// wmcommand takes a group with 0 there as empty. Members beyond the last column are dropped.
void tdialogbauer::nureiner(int nr, int ianf, int i1, int i2) {
    if (nr < 1 || nr > bauart.gruppen) {
        beschreibungfehlerhaft = true;         // a group beyond the table has no room
        return;
    }
    if (i2 < i1) {
        return;
    }
    int spalte = ianf;
    for (int i = i1; i <= i2 && spalte <= diazuvomaxgruppenglieder; ++i, ++spalte) {
        if (spalte >= 1) {
            nn[nr][spalte] = i;
        }
    }
}

// Records that iausan is enabled while isch is checked, or unchecked if isch is negative. Up to
// 1000 rules are kept and further ones ignored. The order matters to schalteranwenden.
void tdialogbauer::swapaktiv(int isch, int iausan) {
    if (bb.size() <= 999) {
        bb.push_back({isch, iausan});
        anzschalter = static_cast<int>(bb.size());
    }
}

// Enables iausan while the selection of list isch, counted from 1, lies between inr1 and inr2
// inclusive. At most 26 such rules are kept.
void tdialogbauer::swapaktivlistcombo(int isch, int inr1, int inr2, int iausan) {
    if (cc.size() <= 25) {
        cc.push_back({isch, inr1, inr2, iausan});
        anzschalterlistcombo = static_cast<int>(cc.size());
    }
}

// Makes two boxes opposites: a click on one sets the other to the reverse. An item has one partner
// of this sort, so a later call replaces it.
void tdialogbauer::verkn(int i1, int i2) {
    if (i1 >= 1 && i1 <= diazuvomaxitems && i2 >= 1 && i2 <= diazuvomaxitems) {
        a[i1].verkn = i2;
        a[i2].verkn = i1;
    }
}

// At most one of the two stays on: a click on one clears the other.
void tdialogbauer::verknoder(int i1, int i2) {
    if (i1 >= 1 && i1 <= diazuvomaxitems && i2 >= 1 && i2 <= diazuvomaxitems) {
        a[i1].verknoder = i2;
        a[i2].verknoder = i1;
    }
}

// At least one of the two stays on: a click on one checks the other if it was off.
void tdialogbauer::invverknoder(int i1, int i2) {
    if (i1 >= 1 && i1 <= diazuvomaxitems && i2 >= 1 && i2 <= diazuvomaxitems) {
        a[i1].invverknoder = i2;
        a[i2].invverknoder = i1;
    }
}

bool tdialogbauer::rahmentext(rumrahmungzuvo& r, std::string_view stri, int sc) {
    if (stri.empty()) {
        return true;
    }
    const std::string t = uebersetzt(stri, sc);
    if (!textgut(t, false)) {
        return false;
    }
    // The blanks around the title keep the frame line away from the letters. An empty title has
    // returned above and gets none.
    r.txt = leerzeichenweg(t);
    r.txt.insert(r.txt.begin(), ' ');
    r.txt.push_back(' ');
    return true;
}

// Frames a given area. With links 20, zeichen 30, oben 60 and unten 100 the box runs from (3, 16)
// to (268, 110). If the title is too long, no frame is added and the description is spoiled.
void tdialogbauer::addumrahmung(const rrahmenlage& lage, std::string_view stri, int sc) {
    rumrahmungzuvo r;
    r.xl = lage.links - 17;
    r.yo = lage.oben - 44;
    r.xr = lage.links + 8 * lage.zeichen + 8;
    r.yu = lage.unten + 10;
    if (!rahmentext(r, stri, sc)) {
        return;
    }
    umrahmung.push_back(r);
    anzumrahmung = static_cast<int>(umrahmung.size()) - 1;
}

// Frames the items added since the mark was taken. It stores their numbers instead of coordinates,
// so it has to be called directly after the last item that belongs inside. Without a new item
// since the mark nothing happens.
void tdialogbauer::addumrahmung(trahmenmarke ab, std::string_view stri, int sc) {
    if (ab.nach_ < 0 || ab.nach_ >= anz) {
        return;
    }
    rumrahmungzuvo r;
    r.erstes = ab.nach_ + 1;
    r.letztes = anz;
    if (!rahmentext(r, stri, sc)) {
        return;
    }
    umrahmung.push_back(r);
    anzumrahmung = static_cast<int>(umrahmung.size()) - 1;
}

// The line is a frame without a title, 10 units high, so it counts in anzumrahmung like the
// others.
void tdialogbauer::addhoristrich(int xli, int yob, int dxum) {
    rumrahmungzuvo r;
    r.xl = xli - 17;
    r.yo = yob - 4;
    r.xr = xli + 8 * dxum + 8;
    r.yu = yob + 6;
    umrahmung.push_back(r);
    anzumrahmung = static_cast<int>(umrahmung.size()) - 1;
}

void tdialogbauer::traddumrahmung(const rrahmenlage& lage, std::string_view stri) {
    addumrahmung(lage, dialogtext(stri), 1);
}

// Runs the dialog and returns the platform's result, or dialognichterzeugt if there is no
// template. The order is fixed: layoutitems settles the coordinates that builddialogtemplate then
// reads, scales and shifts.
int tdialogbauer::doit(bool arial) {
    laufendsetzen(true);
    // Dialogs nest; the flag goes back to what the enclosing one left, so
    // ending this one never lets the view paint behind another that forbids it.
    const bool malsperrevorher = geraetezustand.dialoglaeuft;
    geraetezustand.dialoglaeuft = malsperrevorher || !darfnachwmpaint;
    boxensichern();
    layoutitems(arial);
    const std::vector<std::uint8_t> vorlage = builddialogtemplate(arial);
    int ergebnis = dialognichterzeugt;
    haupthwnd = {};
    if (!vorlage.empty()) {
        ergebnis = plattform.dialoge->ausfuehren(vorlage, myhwnd, *this);
    }
    haupthwnd = {};
    // From here on settext, enableid and disableid do nothing, as the controls are gone.
    laufend_ = nullptr;
    laufendsetzen(false);
    geraetezustand.dialoglaeuft = malsperrevorher;
    return ergebnis;
}

// ---- the running dialog ----

void tdialogbauer::wmInitDialog(tdialogsteuerung& s) {
    // Brings the new controls to the state of the description. The enabled states come straight
    // from istaktiv, and the switch rules are not evaluated here, so the description has to set a
    // matching start state, for instance with setzeswapaktiv.
    laufend_ = &s;
    haupthwnd = s.fenster();
    for (int i = 1; i <= anz; ++i) {
        const rdiazuvo& it = a[i];
        const int id = i + 100;
        if (it.art == dialogart::kreuzan || it.art == dialogart::kreuzaus) {
            s.ankreuzen(id, it.art == dialogart::kreuzan);
        } else if (istliste(it.art) || istcomboart(it.art)) {
            const bool liste = istliste(it.art);
            int zahl = 0;
            size_t anfang = 0;
            // An entry needs its closing '|'; a rest without one is not added.
            for (size_t p = it.stri.find('|'); p != std::string::npos; p = it.stri.find('|', anfang)) {
                const std::string_view eintrag = std::string_view(it.stri).substr(anfang, p - anfang);
                if (liste) s.listehinzu(id, eintrag); else s.combohinzu(id, eintrag);
                ++zahl;
                anfang = p + 1;
            }
            if (it.art != dialogart::listeohneauswahl) {
                int w = it.laengestr;
                // Forces the wanted selection into the list: 5 of 3 entries selects the third, 0
                // or less the first. An empty list ends up asking for index 0.
                w = w > 0 ? std::min(w, zahl) : 1;
                if (w <= 0) w = 1;
                if (liste) s.listewaehlen(id, w - 1); else s.combowaehlen(id, w - 1);
            }
        }
    }
    for (int i = 1; i <= anz; ++i) {
        if (!a[i].tooltxt.empty()) {
            s.tooltip(i + 100, a[i].tooltxt);
        }
    }
    deltaeditfirst = std::max(deltaeditfirst, 1);
    // Done now because the number of items is final; defdeltaedit may have been called before they
    // were added.
    deltaeditlast = std::min(deltaeditlast, anz);
    for (int i = 1; i <= anz; ++i) {
        if ((deltaedit > 1 && istedit(i)) || a[i].art == dialogart::liste) {
            s.tastenabfangen(i + 100);
        }
    }
    for (int i = 1; i <= anz; ++i) {
        s.freigeben(i + 100, a[i].istaktiv);
    }
    // Reads a switch with its sign: a negative number is true while the box is off. An unknown
    // item is never true.
    const auto an = [&](int sch) {
        const int nr = std::abs(sch);
        if (!gueltig(nr)) return false;
        const bool t = s.angekreuzt(nr + 100);
        return sch > 0 ? t : !t;
    };
    for (const rpaar& p : txx) {
        if (gueltig(p.nr) && an(p.schalter)) {
            s.settext(p.nr + 100, a[p.nr].swaptxt);
        }
    }
}

// Brings the selections and combo texts into the items and returns false after reporting the first
// bad entry. wmcommand calls it before most of its actions, so nrsel is current there.
bool tdialogbauer::combospruefen(tdialogsteuerung& s) {
    int m = 0;
    for (int i = 1; i <= anz; ++i) {
        rdiazuvo& it = a[i];
        const int id = i + 100;
        if (istliste(it.art)) {
            it.nrsel = s.listeauswahl(id) + 1;
            // The platform counts from 0 and the items from 1; -1 for no selection becomes 0, and
            // lower codes are raised to 0.
            if (it.nrsel < 0) it.nrsel = 0;
        } else if (it.art == dialogart::combo) {
            it.nrsel = s.comboauswahl(id) + 1;
            if (it.nrsel < 0) it.nrsel = 0;
        } else if (it.art >= dialogart::comboganzzahl && it.art <= dialogart::combotext) {
            // Counts disabled boxes too, so that the number in the message matches the position on
            // the screen.
            ++m;
            if (!s.freigegeben(id)) {
                continue;
            }
            const std::string t(utf16anfang(s.text(id), diazuvomaxtext));
            // 0 is good, 1 means not a number, and other results mean too large. Combo boxes
            // holding text aren't checked and keep 0. Unlike the input fields, a bad entry is not
            // tried as a formula.
            int fehler = 0;
            if (it.art == dialogart::comboganzzahl) {
                fehler = it.binlongint ? ganzzahlpruefen(t) : smallintpruefen(t);
            }
            if (it.art == dialogart::combozahl) {
                fehler = realpruefen(t);
            }
            if (fehler == 0) {
                it.stri = t;
                continue;
            }
            const std::string kopf = dialogtext("Eingabefehler in Combobox Nr. ") + zahl(m);
            std::string text;
            if (fehler == 1) {
                text = kopf + dialogtext(" !");
            } else if (it.art == dialogart::comboganzzahl) {
                text = kopf + cr + dialogtext("Zahl ist zu groß (maximal") + " " + ganzzahlgrenztext(it.binlongint) + ")";
            } else {
                text = kopf + cr + dialogtext("Zahl ist zu groß (maximal") + " 1E38)";
            }
            s.piepen();
            s.meldung(dialogtext(it.art == dialogart::comboganzzahl ? "Ganze Zahl" : "Reelle Zahl"), text,
                      tmeldungssymbol::information, {});
            return false;
        }
    }
    return true;
}

// Applies the check box rules in the order in which they were recorded. Expects the boxes to have
// their final marks already.
void tdialogbauer::schalteranwenden(tdialogsteuerung& s) {
    const auto angekreuzt = [&](int nr) { return gueltig(nr) && s.angekreuzt(nr + 100); };
    const auto setzen = [&](int d, bool an) {
        if (gueltig(d)) {
            a[d].istaktiv = an;
            s.freigeben(d + 100, an);
        }
    };
    std::vector<int> l;
    const auto inl = [&](int v) { return std::find(l.begin(), l.end(), v) != l.end(); };
    for (const rpaar& p : bb) {
        const int sch = p.schalter;
        if ((sch > 0 && !angekreuzt(sch)) || (sch < 0 && angekreuzt(-sch))) {
            setzen(p.nr, false);
            l.push_back(sch);
            l.push_back(p.nr);
        } else if (!inl(sch)) {
            setzen(p.nr, true);
        }
    }
    // The text rules start with an empty list, so items disabled above don't affect them.
    l.clear();
    for (const rpaar& p : txx) {
        const int sch = p.schalter;
        if (!gueltig(p.nr)) {
            continue;
        }
        if ((sch > 0 && angekreuzt(sch)) || (sch < 0 && !angekreuzt(-sch))) {
            s.settext(p.nr + 100, a[p.nr].swaptxt);
            l.push_back(sch);
            l.push_back(p.nr);
        } else if (!inl(std::abs(sch))) {
            s.settext(p.nr + 100, a[p.nr].stri);
        }
    }
}

void tdialogbauer::listenschalteranwenden(tdialogsteuerung& s) {
    for (const rlistenschalter& e : cc) {
        // A negative list number names no list: such entries are skipped.
        if (e.liste <= 0 || !gueltig(e.liste)) {
            continue;
        }
        const int d = std::abs(e.nr);
        // A target that a check box rule also governs is left to schalteranwenden; otherwise the
        // two would undo each other's result.
        const bool geschaltet = std::any_of(bb.begin(), bb.end(), [&](const rpaar& p) { return p.nr == d; });
        if (geschaltet || !gueltig(d)) {
            continue;
        }
        const int art = a[e.liste].art;
        const int sel = (istliste(art) ? s.listeauswahl(e.liste + 100) : s.comboauswahl(e.liste + 100)) + 1;
        // With the range 2 to 3, the second entry has index 1 and sel 2, which enables the target.
        // No selection gives 0 and lies outside a range that starts at 1.
        const bool an = e.von <= sel && sel <= e.bis;
        a[d].istaktiv = an;
        s.freigeben(d + 100, an);
    }
}

// Handles a command from a control and returns true if nothing is left for the platform to do. The
// order of the branches matters: leaving and typing come first, then the combo boxes are checked,
// and the kinds that depend on good input follow.
bool tdialogbauer::wmcommand(tdialogsteuerung& s, int id) {
    laufend_ = &s;
    // 2 is the id Windows sends for the close box and the Escape key. The result is
    // schliesselement if one is set, otherwise the first cancel button.
    if (id == 2 && mitclosebutton == schalterja) {
        if (gueltig(schliesselement)) {
            s.beenden(schliesselement);
            return true;
        }
        for (int i = 1; i <= anz; ++i) {
            if (a[i].art == dialogart::abbruch) {
                s.beenden(i);
                return true;
            }
        }
        // Tells the caller that the result 1 stands for closing here and not for item 1.
        keincancelbutton = true;
        s.beenden(1);
        return true;
    }
    if (id <= 100 || id > 100 + anz) {
        return false;
    }
    const int n = id - 100;
    rdiazuvo& it = a[n];
    // Stands before combospruefen, so that a wrong entry can't keep the user from cancelling.
    if (it.art == dialogart::abbruch) {
        s.beenden(n);
        return true;
    }
    if (it.art == dialogart::textfeld) {
        const std::string t(utf16anfang(s.text(id), diazuvomaxtext));
        if (utf16laenge(t) > it.laengestr) {
            // Cutting the text moves the caret, so it is put back to the end. If settext causes
            // another command, the text fits by then and nothing more happens.
            s.settext(id, utf16anfang(t, std::max(it.laengestr, 0)));
            s.endtaste();
            s.piepen();
        }
        return true;
    }
    if (!combospruefen(s)) {
        // The error has been shown already; the click has no further effect.
        return true;
    }
    if (it.art == dialogart::kreuzan || it.art == dialogart::kreuzaus) {
        const bool t = s.angekreuzt(id);
        // The partners are set through the controls alone; sch follows on OK.
        if (gueltig(it.verkn)) {
            s.ankreuzen(it.verkn + 100, !t);
        }
        if (gueltig(it.invverknoder) && !s.angekreuzt(it.invverknoder + 100)) {
            s.ankreuzen(it.invverknoder + 100, true);
        }
        if (gueltig(it.verknoder) && s.angekreuzt(it.verknoder + 100)) {
            s.ankreuzen(it.verknoder + 100, false);
        }
        // Clicking 4 in a group of 3, 4 and 5 clears 3 and 5 and checks 4. Clicking the one that
        // is on leaves it on, so a group with a choice doesn't lose it.
        for (int g = 1; g <= bauart.gruppen; ++g) {
            if (nn[g][1] == 0) {
                continue;
            }
            const auto& zeile = nn[g];
            // Column 0 of the row is unused and skipped.
            if (std::find(zeile.begin() + 1, zeile.end(), n) == zeile.end()) {
                continue;
            }
            for (int c = 1; c <= diazuvomaxgruppenglieder; ++c) {
                const int m = zeile[c];
                if (m != n && gueltig(m) && s.angekreuzt(m + 100)) {
                    s.ankreuzen(m + 100, false);
                }
            }
            if (!s.angekreuzt(id)) {
                s.ankreuzen(id, true);
            }
        }
        // Comes after the partners and groups, because it reads the marks that they have just
        // changed.
        schalteranwenden(s);
    }
    if (it.art == dialogart::liste || it.art == dialogart::listeohneauswahl || it.art == dialogart::combo) {
        listenschalteranwenden(s);
    }
    if (it.art >= dialogart::info && it.art <= dialogart::warnung) {
        // Both tables are indexed by the distance from info, so their order has to follow
        // dialogart.
        static constexpr const char* titel[] = {"Informationen", "Fehler", "Warnung"};
        static constexpr tmeldungssymbol symbol[] = {tmeldungssymbol::information, tmeldungssymbol::fehler,
                                                     tmeldungssymbol::warnung};
        // The reduced builder leaves the caption to the platform's standard
        // dialog. These boxes belong to the frame window.
        s.meldung(bauart.zweitmeldungen ? std::string() : dialogtext(titel[it.art - dialogart::info]), it.messagetext,
                  symbol[it.art - dialogart::info], geraetezustand.hauptfenster);
        return true;
    }
    if (it.art == dialogart::ok || it.art == dialogart::knopf) {
        validierendschliessen(s, n);
        return true;
    }
    return false;
}

// Checks the fields in order, stores them in the items and closes the dialog with result n. The
// first bad field stops the run: the dialog stays open, false is returned, and the fields before
// it are already stored. The next attempt begins again with the first item.
bool tdialogbauer::validierendschliessen(tdialogsteuerung& s, int n) {
    int k = 0;
    for (int i = 1; i <= anz; ++i) {
        rdiazuvo& it = a[i];
        const int id = i + 100;
        const bool edit = it.art >= dialogart::ganzzahlfeld && it.art <= dialogart::textfeld;
        if (edit) {
            // Counted before the test for disabled fields, so the number in a message is the
            // field's place among all input fields.
            ++k;
        }
        if (!s.freigegeben(id)) {
            continue;                           // disabled controls keep their item's value
        }
        if (it.art == dialogart::kreuzan || it.art == dialogart::kreuzaus) {
            it.sch = s.angekreuzt(id);
            continue;
        }
        if (!edit) {
            continue;
        }
        const std::string t(utf16anfang(s.text(id), diazuvomaxtext));
        const std::string kopf = dialogtext("Eingabefehler in Eingabebox Nr. ") + zahl(k);
        const auto melden = [&](const std::string& titel, const std::string& text, bool piep) {
            if (piep) s.piepen();
            s.meldung(titel, text, tmeldungssymbol::information, {});
            return false;
        };
        if (it.art == dialogart::ganzzahlfeld) {
            const auto pruefen = [&](std::string_view x) { return it.binlongint ? ganzzahlpruefen(x) : smallintpruefen(x); };
            const std::string zugross = cr + dialogtext("Zahl ist zu groß (maximal") + " " + ganzzahlgrenztext(it.binlongint) + ")";
            const int r = pruefen(t);
            if (r == 1) {
                // Input that is no number is tried as a formula. The result must pass the same
                // check; it is then written into the field and the dialog stays open, so the user
                // sees the number and confirms it with a second OK.
                const std::string f = formel(t, 0);
                if (f.empty() || pruefen(f) != 0) {
                    return melden(dialogtext("Ganze Zahl"), kopf + dialogtext(" !") + zugross, true);
                }
                s.settext(id, f);
                return false;
            }
            if (r == 2) {
                return melden(dialogtext("Ganze Zahl"), kopf + dialogtext("!") + zugross, true);
            }
            // Stored before the range test, which reads the number from here.
            it.stri = t;
            if (it.abfrage_int) {
                std::int32_t w = 0;
                (void)textzulongint(it.stri, w);
                const std::string titel = it.boxerlauterung.empty() ? dialogtext("Eingabe") : it.boxerlauterung;
                if (w > it.max_int) {
                    return melden(titel, kopf + dialogtext(" !") + cr + dialogtext("Zahl ist zu größer als") + " " + zahl(it.max_int), false);
                }
                if (w < it.min_int) {
                    return melden(titel, kopf + dialogtext(" !") + cr + dialogtext("Zahl ist zu kleiner als") + " " + zahl(it.min_int), false);
                }
            }
        } else if (it.art == dialogart::zahlfeld) {
            const int r = realpruefen(t);
            if (r == 1) {
                // A small number needs as many extra decimals as its exponent is large, or the
                // digits would be lost. After a start value of "1.50e-12" the formula is worked
                // out to 2 + 12 = 14 decimals and then written in exponent form with 2.
                std::string f = formel(t, it.kommastellen + std::max(it.myexpoformat, 0));
                if (f.empty() || realpruefen(f) != 0) {
                    return melden(dialogtext("Reelle Zahl"), kopf + dialogtext(" !") + cr + dialogtext("Reelle Zahl erwartet !"), true);
                }
                double w = 0;
                if (it.myexpoformat >= 0 && textzuzahl(f, w, false)) {
                    f = exponenttext(w, it.kommastellen);
                }
                s.settext(id, f);
                s.schreibmarkeansende(id);
                return false;
            }
            if (r == 2) {
                return melden(dialogtext("Reelle Zahl"), kopf + dialogtext(" !") + cr + dialogtext("Zahl ist zu groß (maximal") + " 1E38)", true);
            }
            it.stri = t;
            if (it.abfrage_doub) {
                double w = 0;
                (void)textzuzahl(it.stri, w, true);
                const std::string titel = it.boxerlauterung.empty() ? dialogtext("Eingabe") : it.boxerlauterung;
                if (w > it.max_doub) {
                    return melden(titel, kopf + dialogtext(" !") + cr + dialogtext("Zahl ist größer als") + " " + fest(it.max_doub), false);
                }
                if (w < it.min_doub) {
                    return melden(titel, kopf + dialogtext(" !") + cr + dialogtext("Zahl ist kleiner als") + " " + fest(it.min_doub), false);
                }
            }
        } else {
            // Text fields need no check; their length is limited by wmcommand during typing.
            it.stri = t;
        }
    }
    // Reached when no enabled field was refused.
    s.beenden(n);
    return true;
}

// Moves the focus in the grid that defdeltaedit declared. The examples below use items 1 to 9 in
// rows of 3. With shift held, without a grid or with a multi-line field in the dialog nothing is
// done.
void tdialogbauer::mywillalletasten(tdialogsteuerung& s, int i, tdialogtaste taste, bool umschalt) {
    if (umschalt || deltaedit < 2 || anzmultivorhanden || !gueltig(i)) {
        return;
    }
    const int first = deltaeditfirst, last = deltaeditlast, delta = deltaedit;
    const auto edit = [&](int p) { return istedit(p); };
    const auto aktiv = [&](int p) { return gueltig(p) && a[p].istaktiv; };
    // Anything but an input field gets no focus; the key then has no effect.
    const auto fokus = [&](int p) {
        if (edit(p)) s.fokus(p + 100);
    };
    int p = 0;
    switch (taste) {
    case tdialogtaste::ende:
        if (i + 1 <= last) {
            // Position in the row, 0 for its last place. From 4 it is 1, so p = 4 + 2 = 6; from 6
            // there is nowhere to go. If the row's end is no input field, the search goes back to
            // the left.
            const int b = (i - first + 1) % delta;
            if (b > 0) {
                p = i + (delta - b);
                while (p > first && !edit(p)) --p;
                if (p <= last) fokus(p);
            }
        }
        break;
    case tdialogtaste::pos1:
        if (i - 1 >= first) {
            // First place of the row: from 5 it is 5 - 1 = 4.
            p = i - ((i - first) % delta);
            while (p < last && !edit(p)) ++p;
            if (p <= last) fokus(p);
        }
        break;
    case tdialogtaste::bildab:
        if (i + delta <= last) {
            // Steps past the end and one row back to reach the lowest row in the same column: 2,
            // 5, 8, 11 and back to 8.
            p = i + delta;
            while (p <= last) p += delta;
            p -= delta;
            if (p >= first) fokus(p);
        }
        break;
    case tdialogtaste::bildauf:
        if (i - delta >= first) {
            // The same upwards: from 8 over 5, 2 and -1 back to 2.
            p = i - delta;
            while (p >= first) p -= delta;
            p += delta;
            if (p < last) fokus(p);
        }
        break;
    case tdialogtaste::runter:
        if (i + delta <= last) {
            // Skips disabled items by whole rows to keep the column, then goes along the row to
            // the next field that can be edited.
            p = i + delta;
            while (p < last && !aktiv(p)) p += delta;
            while (p < last && !(aktiv(p) && edit(p))) ++p;
            fokus(p);
        } else if (vorbutton > 0) {
            // Below the last row the key presses the forward button if the dialog has named one;
            // upwards zurbutton does the same.
            s.befehl(vorbutton + 100);
        }
        break;
    case tdialogtaste::hoch:
        if (i - delta >= first) {
            p = i - delta;
            while (p > first && !aktiv(p)) p -= delta;
            while (p > first && !(aktiv(p) && edit(p))) --p;
            fokus(p);
        } else if (zurbutton > 0) {
            s.befehl(zurbutton + 100);
        }
        break;
    case tdialogtaste::links:
        if (i - 1 >= first) {
            int anfang = 0, ende = 0;
            s.textauswahl(i + 100, anfang, ende);
            // Leaves the field only if the caret is at the very start with nothing selected;
            // otherwise the key moves within the text.
            if (anfang == 0 && ende == 0) {
                p = i - 1;
                while (p > first && !edit(p)) --p;
                fokus(p);
            }
        }
        break;
    case tdialogtaste::rechts:
        if (i + 1 <= last) {
            int anfang = 0, ende = 0;
            s.textauswahl(i + 100, anfang, ende);
            // True with the caret at the end or with the whole text selected, as after tabbing
            // into a field.
            if ((anfang == 0 || anfang == ende) && ende == utf16laenge(s.text(i + 100))) {
                p = i + 1;
                while (p < last && !edit(p)) ++p;
                fokus(p);
            }
        }
        break;
    case tdialogtaste::andere:
        break;
    }
}

// A right click acts as a click on item dgwparam; init sets it to 0, which turns this off.
void tdialogbauer::wmrbuttondown(tdialogsteuerung& s) {
    if (dgwparam > 0) {
        s.befehl(dgwparam + 100);
    }
}

void tdialogbauer::wmpaint(tdialogsteuerung& s) {
    const rbasis bu = basiseinheiten();
    for (int i = 1; i <= anz; ++i) {
        const rdiazuvo& it = a[i];
        if (it.hhbitmap != 0) {
            s.bildzeichnen(i + 100, it.hhbitmap);
        }
        if (it.art == dialogart::farbe) {
            // The control has no size of its own, so the rectangle is given from its origin. A
            // width text of 4 characters with base units 8 and 16 gives 28 and 24 as the far
            // edges.
            s.farbrechteck(i + 100, 0, 4, it.laengestr * bu.x - 4, (3 * bu.y) / 2, rcolor_ext{it.r, it.g, it.b});
        }
    }
}

// ---- values back ----

bool tdialogbauer::wasgeaendert() const {
    for (int i = 1; i <= anz; ++i) {
        const rdiazuvo& it = a[i];
        if (it.art >= dialogart::ganzzahlfeld && it.art <= dialogart::textfeld &&
            ohnefolgeblanks(it.stri) != ohnefolgeblanks(it.stri_fest)) {
            return true;
        }
        if ((it.art == dialogart::kreuzan || it.art == dialogart::kreuzaus) && it.sch != it.sch_fest) {
            return true;
        }
        if ((istliste(it.art) || it.art == dialogart::combo) && it.nrsel != it.nrsel_fest) {
            return true;
        }
    }
    return false;
}

// Line feeds are removed, so the lines of a multi-line field come back separated by carriage
// returns alone: "A\r\nB" gives "A\rB". A disabled item gives an empty text.
std::string tdialogbauer::gettxt(int nr) const {
    if (!gueltig(nr) || !a[nr].istaktiv) {
        return {};
    }
    std::string t = a[nr].stri;
    t.erase(std::remove(t.begin(), t.end(), '\n'), t.end());
    return t;
}

bool tdialogbauer::getbool(int nr) const { return gueltig(nr) && a[nr].istaktiv && a[nr].sch; }

std::uint8_t tdialogbauer::getbool56(int nr) const { return static_cast<std::uint8_t>(schalter(getbool(nr))); }

// For a disabled item or a wrong number, i keeps what the caller put in, so it should hold the
// default beforehand. The getters below follow the same pattern.
void tdialogbauer::getint(int nr, std::int32_t& i) const {
    if (gueltig(nr) && a[nr].istaktiv) (void)textzuganzzahl(a[nr].stri, i, true);
}

void tdialogbauer::getlint(int nr, std::int32_t& i) const {
    if (gueltig(nr) && a[nr].istaktiv) (void)textzulongint(a[nr].stri, i);
}

void tdialogbauer::getdoub(int nr, double& d) const {
    if (gueltig(nr) && a[nr].istaktiv) (void)textzuzahl(a[nr].stri, d, true);
}

void tdialogbauer::getextd(int nr, long double& d) const {
    if (gueltig(nr) && a[nr].istaktiv) (void)textzuextended(a[nr].stri, d, true);
}

void tdialogbauer::getreal(int nr, double& r) const {
    if (gueltig(nr) && a[nr].istaktiv) (void)textzureal(a[nr].stri, r);
}

void tdialogbauer::getsing(int nr, float& r) const {
    if (gueltig(nr) && a[nr].istaktiv) (void)textzusingle(a[nr].stri, r, true);
}

// Corrects the value silently, unlike the getters for double below. Limits in the wrong order are
// swapped: with 5 and 1, an entry of 7 becomes 5.
void tdialogbauer::getsing_grenzen(int nr, float& r, double mymin, double mymax) const {
    if (!gueltig(nr) || !a[nr].istaktiv) {
        return;
    }
    getsing(nr, r);
    if (mymax < mymin) std::swap(mymin, mymax);
    if (r < mymin) r = static_cast<float>(mymin);
    if (r > mymax) r = static_cast<float>(mymax);
}

namespace {
std::string vorsatz(std::string_view text) {
    return text.empty() ? std::string() : dialogtext(text) + cr;
}
}  // namespace

void tdialogbauer::getdoub_groessergleich_null(int nr, double& d, std::string_view text) const {
    if (!gueltig(nr) || !a[nr].istaktiv) return;
    getdoub(nr, d);
    // Written as a negation so that a NaN is replaced as well.
    if (!(d >= 0)) {
        fehlermeldung(vorsatz(text) + dialogtext("Wert < 0.0 !") + cr);
        d = 0;
    }
}

void tdialogbauer::getdoub_groesser_null(int nr, double& d, std::string_view text) const {
    if (!gueltig(nr) || !a[nr].istaktiv) return;
    getdoub(nr, d);
    if (!(d > 0)) {
        fehlermeldung(vorsatz(text) + dialogtext("Wert <= 0.0 !") + cr);
        // The replacement 0 itself isn't greater than 0, so the caller still has to allow for it.
        d = 0;
    }
}

void tdialogbauer::getdoub_groessergleich_min(int nr, double& d, double mymin, std::string_view text) const {
    if (!gueltig(nr) || !a[nr].istaktiv) return;
    const bool zahl = textzuzahl(a[nr].stri, d, true);
    // A text that is no number counts as too small. d is set before the message, which shows the
    // new value.
    if (!zahl || d < mymin) {
        d = mymin;
        fehlermeldung(vorsatz(text) + dialogtext("Wert zu klein !") + cr + dialogtext("Neuer Wert = ") + fest(d));
    }
}

// Forces the value into the limits and reports each correction. The builder's kind decides on the
// form of the message: with zweitmeldungen the text argument is ignored.
void tdialogbauer::getdoub_grenzen(int nr, double& d, double mymin, double mymax, std::string_view text) const {
    if (!gueltig(nr) || !a[nr].istaktiv) return;
    if (bauart.zweitmeldungen) {
        // No prefix, no exponent form; not a number counts as below the minimum.
        const bool zahl = textzuzahl(a[nr].stri, d, true);
        if (mymax < mymin) std::swap(mymin, mymax);
        if (!zahl || d < mymin) {
            d = mymin;
            fehlermeldung(dialogtext("Wert zu klein !") + cr + dialogtext("Neuer Wert = ") + fest(d));
        }
        if (d > mymax) {
            d = mymax;
            fehlermeldung(dialogtext("Wert zu groß !") + cr + dialogtext("Neuer Wert = ") + fest(d));
        }
        return;
    }
    getdoub(nr, d);
    if (mymax < mymin) std::swap(mymin, mymax);
    if (d < mymin) {
        d = mymin;
        // A small positive minimum such as 0.004 is shown in exponent form, 0.01 and above in
        // fixed form. The maximum below always uses the fixed form.
        if (d > 0 && d < 0.01) {
            fehlermeldung(vorsatz(text) + dialogtext("Wert <") + " " + exponenttext(mymin, 3) + dialogtext(" !") + cr +
                          dialogtext("Neuer Wert = ") + exponenttext(d, 3));
        } else {
            fehlermeldung(vorsatz(text) + dialogtext("Wert <") + " " + fest(mymin) + cr + dialogtext("Neuer Wert = ") + fest(d));
        }
    }
    if (d > mymax) {
        d = mymax;
        fehlermeldung(vorsatz(text) + dialogtext("Wert >") + fest(mymax) + cr + dialogtext("Neuer Wert = ") + fest(d));
    }
}

// Counted from 1, with 0 for no selection. Unlike the getters above it also answers for a disabled
// item.
int tdialogbauer::getlistcombosel(int nr) const { return gueltig(nr) ? a[nr].nrsel : 0; }

bool tdialogbauer::nristaktiv(int nr) const { return gueltig(nr) && a[nr].istaktiv; }

// Expects the control id, which is the item number plus 100. The item's stored text is not
// changed, and without a running dialog the call has no effect.
void tdialogbauer::settext(int idnr, std::string_view s) {
    if (laufend_ != nullptr) laufend_->settext(idnr, s);
}

void tdialogbauer::enableid(int idnr) {
    if (laufend_ != nullptr) laufend_->freigeben(idnr, true);
}

void tdialogbauer::disableid(int idnr) {
    if (laufend_ != nullptr) laufend_->freigeben(idnr, false);
}
