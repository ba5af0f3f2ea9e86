/*
 * Copies the selected objects of a drawing to the clipboard as lines of text and pastes such text
 * into a drawing. The text holds an identifier, the loaded character sets, the picture window and
 * the object records up to a 0. A paste first parses and checks the whole text, then plans and
 * loads the character sets, and only then inserts the objects, so a failure up to there leaves the
 * object list as it was. Afterwards the new objects are shifted, fitted and moved into the window,
 * with undo steps recorded along the way. The enabled buttons and tooltips are kept in step with
 * selection, clipboard and undo lists.
 */
#include "drawing/editor/klemmbrett.h"

#include <algorithm>
#include <cmath>

#include "base/dateien.h"
#include "base/dialogs/meldung.h"
#include "base/dialogs/uebersetzer.h"
#include "base/programm.h"
#include "base/schalter.h"
#include "base/schrift.h"
#include "base/umgebung.h"
#include "base/zahltext.h"
#include "drawing/editor/zeichnung.h"
#include "drawing/editor/zeichnungsumgebung.h"
#include "drawing/model/objektsatz.h"
#include "drawing/model/zeichensaetze.h"
#include "graphics/text.h"
#include "platform/plattform.h"

namespace {

constexpr double groesstertext = 33.0;         // character size cap of a paste

// Only A to Z are changed. Other bytes, such as those of umlauts, stay as they are, so names that
// differ in the case of an umlaut count as different.
std::string klein(std::string_view t) {
    std::string k(t);
    std::transform(k.begin(), k.end(), k.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c); });
    return k;
}

// A set name from outside names a file in a known folder, never a path.
bool satznamegut(std::string_view n) {
    // "a..b" passes, ".." alone does not. The cast matters where char is signed: bytes above 127
    // would be negative there and be taken for control characters.
    return !n.empty() && n != "." && n != ".." && n.find_first_of("\\/:") == std::string_view::npos &&
           std::none_of(n.begin(), n.end(), [](char c) { return static_cast<unsigned char>(c) < 32; });
}

// A slot whose object exists but is not loaded counts as empty. The pointer stays owned by
// schriftzustand and must not be kept across a change of the slot.
const t_char_vec* belegt(int s) {
    const auto& z = schriftzustand.zeichensaetze[static_cast<std::size_t>(s)];
    return z && z->charsetgeladen ? z.get() : nullptr;
}

// Hourglass for one scope, the arrow after it.
struct tsanduhr {
    tsanduhr() { zeichnungsumgebung->mauszeiger(tmauszeiger::sanduhr); }
    ~tsanduhr() { zeichnungsumgebung->mauszeiger(tmauszeiger::pfeil); }
    tsanduhr(const tsanduhr&) = delete;
    tsanduhr& operator=(const tsanduhr&) = delete;
};

// One font slot as it was, to be put back when a paste fails.
struct rslotstand {
    int slot = 0;
    std::unique_ptr<t_char_vec> satz;
    std::unique_ptr<rlogfont> lf;
    bool gemessen = false;
};

// Full copies are made, because loading works on the slot's own objects. An empty slot gives null
// pointers, so putting it back empties it again.
rslotstand slotmerken(int s) {
    rslotstand r;
    r.slot = s;
    const auto i = static_cast<std::size_t>(s);
    if (schriftzustand.zeichensaetze[i]) {
        r.satz = std::make_unique<t_char_vec>(*schriftzustand.zeichensaetze[i]);
    }
    if (schriftzustand.schriftslots[i]) {
        r.lf = std::make_unique<rlogfont>(*schriftzustand.schriftslots[i]);
    }
    r.gemessen = schriftzustand.breitengemessen[i];
    return r;
}

// The saved state is moved out of r, so each rslotstand can be put back only once.
void slotzurueck(rslotstand& r) {
    const auto i = static_cast<std::size_t>(r.slot);
    schriftzustand.zeichensaetze[i] = std::move(r.satz);
    schriftzustand.schriftslots[i] = std::move(r.lf);
    schriftzustand.breitengemessen[i] = r.gemessen;
}

// Where a vector set of that name is found: the program folder, the start
// folder, else the folder of the drawing file.
std::string vektorsatzpfad(const std::string& name, const std::string& datname) {
    // Folder and name are joined as they are, so the folder texts must end with a separator. The
    // last choice is returned without a test; if the file is missing there too, it is the loading
    // that fails.
    for (const std::string& ordner : {programminfo.programmordner, programminfo.startordner}) {
        if (dateiexistiert(ordner + name)) {
            return ordner + name;
        }
    }
    return dateiordner(datname) + name;
}

// The raw line at index i read as a whole number.
bool zeilenzahl(const tklemmbrett& ck, int i, std::int32_t& w) {
    return i >= 0 && i < static_cast<int>(ck.zeichenketten.size()) &&
           textzuganzzahl(ck.zeichenketten[static_cast<std::size_t>(i)], w, true);
}

// Reads one entry in the order in which puttzeichensaetze writes it. Kind 0 takes three lines:
// slot, name and kind. Kind 1 is followed by 5 numbers and 8 byte values, 16 lines in all. The
// slot range is checked first, since callers use the slot as an array index.
bool zeichensatzlesen(tklemmbrett& ck, rklemmzeichensatz& e) {
    if (!ck.getint(e.slot) || e.slot < 0 || e.slot >= schriftslotanzahl || !ck.getstr(e.name) ||
        !satznamegut(e.name) || !ck.getint(e.art) || (e.art != 0 && e.art != 1)) {
        return false;
    }
    if (e.art != 1) {
        return true;
    }
    rlogfont& lf = e.lf;
    for (std::int32_t* w : {&lf.lfHeight, &lf.lfWidth, &lf.lfEscapement, &lf.lfOrientation, &lf.lfWeight}) {
        if (!ck.getint(*w)) {
            return false;
        }
    }
    for (std::uint8_t* b : {&lf.lfItalic, &lf.lfUnderline, &lf.lfStrikeOut, &lf.lfCharSet, &lf.lfOutPrecision,
                            &lf.lfClipPrecision, &lf.lfQuality, &lf.lfPitchAndFamily}) {
        std::int32_t w = 0;
        // The range is checked before the value is narrowed to a byte; 256 would otherwise become
        // 0 unnoticed.
        if (!ck.getint(w) || w < 0 || w > 255) {
            return false;
        }
        *b = static_cast<std::uint8_t>(w);
    }
    // The face name has no line of its own in the text and is derived from the set name.
    lf.lfFaceName = logfontname(e.name);
    return true;
}

// Kind 0 is not a record but the end mark of the list, and is handled before this check.
bool artgueltig(std::int32_t a) { return a >= 1 && a <= 8 && a != 6; }

// The lines of a polygon record before its point count.
constexpr int polygonkopfzeilen = 25;
// The line of a text record that holds its slot.
constexpr int textslotzeile = 8;

}  // namespace

// Reads the text into t without touching the drawing or the font slots. On false, t may be partly
// filled and must not be used.
bool klemmtextlesen(tklemmbrett& ck, std::string_view kennung, rklemmtext& t) {
    ck.setcountaufnull();
    ck.unlesbar = 0;
    if (ck.zeichenketten.empty() || ck.zeichenketten.front() != kennung) {
        return false;
    }
    // The identifier was compared directly in the first line, so reading goes on with the second.
    ck.mycount = 1;
    std::int32_t n = 0;
    // The count is limited before it sets the size of the vector; there cannot be more entries
    // than slots, as no slot may occur twice.
    if (!ck.getint(n) || n < 0 || n > schriftslotanzahl) {
        return false;
    }
    t.zeichensaetze.assign(static_cast<std::size_t>(n), {});
    std::array<bool, schriftslotanzahl> gesehen{};
    for (rklemmzeichensatz& e : t.zeichensaetze) {
        // The order of the two tests matters: only a successful read guarantees that e.slot is a
        // valid index for gesehen.
        if (!zeichensatzlesen(ck, e) || gesehen[static_cast<std::size_t>(e.slot)]) {
            return false;
        }
        gesehen[static_cast<std::size_t>(e.slot)] = true;
    }
    if (!ck.getdoub(t.xma) || !ck.getdoub(t.yma) || !ck.getdoub(t.xmb) || !ck.getdoub(t.ymb)) {
        return false;
    }
    t.objekte.clear();
    for (;;) {
        std::int32_t art = 0;
        if (!ck.getint(art)) {
            return false;
        }
        if (art == 0) {
            break;
        }
        if (!artgueltig(art)) {
            return false;
        }
        // Index of the first line after the kind; the checks below count from here. A polygon of 3
        // points must have used 25 + 1 + 2 * 3 = 32 lines.
        const int anfang = ck.mycount;
        auto o = std::make_unique<tobjekt_drwlet>();
        if (myreadklemm(*o, static_cast<tcollecart>(art), ck, 0, 0) != tsatzergebnis::gut) {
            return false;
        }
        std::int32_t w = 0;
        // The slot is tested in the raw line, not in the finished object, so the number is judged
        // as the text gives it. The paste later uses it as an index into arrays with one entry per
        // slot.
        if (o->texte && (!zeilenzahl(ck, anfang + textslotzeile, w) || w < 0 || w >= schriftslotanzahl)) {
            return false;
        }
        // Points beyond the capacity would be dropped: the record does not read whole.
        if (o->polyg && ck.mycount - anfang - polygonkopfzeilen - 1 != 2 * o->polyg->pyg.getanz()) {
            return false;
        }
        // Whatever selection the record carried is dropped; the paste selects the objects itself
        // when it inserts them.
        o->janein = 0;
        t.objekte.push_back(std::move(o));
    }
    // The additions stand behind the end mark in the order of the objects, so they can be read
    // only when the whole list is known.
    for (const auto& o : t.objekte) {
        if (!myreadklemmnachtrag(*o, ck)) {
            return false;
        }
    }
    if (ck.unlesbar != 0 || !std::isfinite(t.xma) || !std::isfinite(t.yma) || !std::isfinite(t.xmb) ||
        !std::isfinite(t.ymb)) {
        return false;
    }
    // Only empty lines may follow. Any other remainder means the text was not understood to its
    // end, and it is rejected.
    for (std::size_t i = static_cast<std::size_t>(ck.mycount); i < ck.zeichenketten.size(); ++i) {
        if (!ck.zeichenketten[i].empty()) {
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------- the object

tDrwletKlemmbrett::tDrwletKlemmbrett() {
    init();
    neuzuladenezeichensaetze.resize(1);
    knoepfevergessen();
}

void tDrwletKlemmbrett::knoepfevergessen() {
    // -1 is neither free nor locked, so the next knopfsetzen for each button passes its state on.
    // Needed whenever the real buttons no longer match what is remembered here.
    knopfstand.fill(-1);
    undotipp = redotipp = "\x01";              // no tooltip text is this
}

bool tDrwletKlemmbrett::checkklemmbrett() {
    // While a paste is working with a text it has already accepted, the answer is known and the
    // clipboard need not be opened again.
    if (kennunggelesen_) {
        return true;
    }
    // The first line of the private block as its text starts: the block's
    // bytes up to the first line feed or terminating zero. Two bytes past the
    // identifier tell a longer first line from it.
    std::string block;
    if (!plattform.zwischenablage->blockanfanglesen(block, true, klem_kennnung.size() + 2)) {
        return false;
    }
    std::string_view erste(block);
    // The length 2 has to be given, since the zero would otherwise end the search set after the
    // line feed. If neither character is found, the whole block is the first line.
    erste = erste.substr(0, erste.find_first_of(std::string_view("\n\0", 2)));
    if (!erste.empty() && erste.back() == '\r') {
        erste.remove_suffix(1);
    }
    return erste == klem_kennnung;
}

bool tDrwletKlemmbrett::klemmbrettspeichern(bool ausschneiden) {
    return aktuellezeichnung != nullptr && speichern(*aktuellezeichnung, ausschneiden);
}

bool tDrwletKlemmbrett::klemmbrettladen() {
    return aktuellezeichnung != nullptr && einfuegen(*aktuellezeichnung);
}

void tDrwletKlemmbrett::selektiertzuruecksetzen() {
    if (aktuellezeichnung != nullptr) {
        aktuellezeichnung->allesabwaehlen();
    }
}

void tDrwletKlemmbrett::knopfsetzen(tdrwlet& z, int knopf, bool frei) {
    std::int8_t& stand = knopfstand[static_cast<std::size_t>(knopf)];
    // A button is passed on only when its state differs from the remembered one, so aendereitems
    // can be called often without touching unchanged buttons. knopfwechsel counts the real
    // changes.
    if (stand == (frei ? 1 : 0)) {
        return;
    }
    stand = frei ? 1 : 0;
    ++knopfwechsel;
    z.knopffreigeben(knopf, frei);
}

void tDrwletKlemmbrett::aendereitems() {
    tdrwlet* z = aktuellezeichnung;
    if (z == nullptr || !z->aktiv()) {
        return;
    }
    // This has to remain a named object: as a temporary it would end at once instead of spanning
    // the button changes below.
    const tdrwlet::tknopfauffrischung auffrischung(*z);
    // While knots are being moved, the buttons that need a selection stay locked even if something
    // is selected.
    const bool auswahl = z->etwasselektiert() && z->getartcad() != DWLknotmove_;
    knopfsetzen(*z, 6, z->checkklemmbrett());
    for (const int k : {5, 30, 38, 4}) {
        knopfsetzen(*z, k, auswahl);
    }
    knopfsetzen(*z, 8, z->undoliste.count() > 0);
    knopfsetzen(*z, 9, z->redoliste.count() > 0);
    const std::string u = z->undoliste.gettext(), r = z->redoliste.gettext();
    if (u != undotipp) {
        undotipp = u;
        z->knopftooltip(8, u);
    }
    if (r != redotipp) {
        redotipp = r;
        z->knopftooltip(9, r);
    }
}

// ---------------------------------------------------------------- copy

void tDrwletKlemmbrett::puttzeichensaetze() {
    // The slots are collected first because their number precedes the entries. With slots 0, 1 and
    // 4 loaded, a 3 is written, then the three entries. Sets that no selected text uses are
    // written too; the paste sorts them out.
    std::vector<int> slots;
    for (int s = 0; s < schriftslotanzahl; ++s) {
        if (belegt(s) != nullptr) {
            slots.push_back(s);
        }
    }
    plusint(static_cast<std::int32_t>(slots.size()));
    for (const int s : slots) {
        const t_char_vec& c = *belegt(s);
        plusint(s);
        // The folder is cut off, as satznamegut rejects a name with a separator when the text is
        // read.
        plusstr(dateinameohneordner(c.charname));
        plusint(c.artset);
        if (c.artset != 1) {
            continue;
        }
        // A slot without font data writes default values, so the entry still has the 13 lines the
        // reader expects.
        const auto& p = schriftzustand.schriftslots[static_cast<std::size_t>(s)];
        const rlogfont lf = p ? *p : rlogfont{};
        for (const std::int32_t w : {lf.lfHeight, lf.lfWidth, lf.lfEscapement, lf.lfOrientation, lf.lfWeight}) {
            plusint(w);
        }
        for (const std::uint8_t b : {lf.lfItalic, lf.lfUnderline, lf.lfStrikeOut, lf.lfCharSet, lf.lfOutPrecision,
                                     lf.lfClipPrecision, lf.lfQuality, lf.lfPitchAndFamily}) {
            plusint(b);
        }
    }
}

// The order xma, yma, xmb, ymb is the one klemmtextlesen reads.
void tDrwletKlemmbrett::puttxmabymab(const tdrwlet& z) {
    plusdoub(z.bild().xma);
    plusdoub(z.bild().yma);
    plusdoub(z.bild().xmb);
    plusdoub(z.bild().ymb);
}

bool tDrwletKlemmbrett::getxmabymab(double& nxma, double& nyma, double& nxmb, double& nymb) {
    return getdoub(nxma) && getdoub(nyma) && getdoub(nxmb) && getdoub(nymb);
}

bool tDrwletKlemmbrett::speichern(tdrwlet& z, bool ausschneiden) {
    // Nothing selected: the user's clipboard stays as it is.
    if (!z.etwasselektiert()) {
        return false;
    }
    const tsanduhr uhr;
    init();
    plusstr(klem_kennnung);
    puttzeichensaetze();
    puttxmabymab(z);
    for (int i = 0; i < z.objektliste.count(); ++i) {
        const tobjekt_drwlet& o = z.objektliste.get(i);
        if (o.janein == 1 && !o.geloescht) {
            mywriteklemm(o, *this);
        }
    }
    // End mark of the object list; without it, reading would take the next line for the kind of
    // another object.
    plusint(0);
    // Nothing is cut unless the clipboard has taken the text, otherwise the objects would be in
    // neither place.
    if (!schreiben(false)) {
        return false;
    }
    aendereitems();
    if (!ausschneiden) {
        return true;
    }
    // The flag passed to undoliste is false for the first object and true for those that follow
    // it. The loop runs from the end, so the indices still to come do not depend on what happens
    // to entry i.
    bool erster = true;
    for (int i = z.objektliste.count() - 1; i >= 0; --i) {
        const tobjekt_drwlet& o = z.objektliste.get(i);
        if (o.janein == 1 && !o.geloescht) {
            (void)z.undoliste.addgeloescht(!erster, i, z.objektliste, z.redoliste);
            erster = false;
        }
    }
    z.alsungesichertmarkieren();
    z.allesabwaehlen();
    zeichnungsumgebung->ansichtneuzeichnen();
    aendereitems();
    return true;
}

// ---------------------------------------------------------------- paste

std::int32_t tDrwletKlemmbrett::getzeichensaetze(const rklemmtext& t, const tdrwlet& z,
                                                 std::array<std::int32_t, 27>& zkazkb) {
    // Only plans: the slots themselves are not changed here. zkazkb is filled so that entry slot +
    // 1 of the text's numbering gives the slot in this program. The result is 0 if nothing has to
    // be loaded, 1 if neuzuladenezeichensaetze lists sets to load, and 2 if no slot is left.
    neuzuladenezeichensaetze.clear();
    anzneuzuladenezeichensaetze = 0;
    // Slots the pasted texts use, and slots the drawing's texts use.
    std::array<bool, schriftslotanzahl> gebraucht{}, vergeben{};
    for (const auto& o : t.objekte) {
        if (o->texte) {
            gebraucht[o->texte->chsetnr] = true;
        }
    }
    for (int i = 0; i < z.objektliste.count(); ++i) {
        const tobjekt_drwlet& o = z.objektliste.get(i);
        if (o.isttext() && o.texte->chsetnr < schriftslotanzahl) {
            vergeben[o.texte->chsetnr] = true;
        }
    }
    for (const rklemmzeichensatz& e : t.zeichensaetze) {
        const std::string gesucht = klein(e.name);
        int treffer = -1;
        for (int s = 0; s < schriftslotanzahl && treffer < 0; ++s) {
            const t_char_vec* c = belegt(s);
            if (c == nullptr || klein(dateinameohneordner(c->charname)) != gesucht) {
                continue;
            }
            // Windows fonts must also agree in italics and weight, except that a pasted weight of
            // 10 accepts any weight. For vector sets the name alone decides.
            if (c->artset == 1) {
                const rlogfont* lf = schriftzustand.schriftslots[static_cast<std::size_t>(s)].get();
                if (lf == nullptr || lf->lfItalic != e.lf.lfItalic ||
                    (lf->lfWeight != e.lf.lfWeight && e.lf.lfWeight != 10)) {
                    continue;
                }
            }
            treffer = s;
        }
        if (treffer >= 0) {
            vergeben[static_cast<std::size_t>(treffer)] = true;
            // A set from slot 3 of the text that is found here in slot 5 gives zkazkb[4] = 5.
            zkazkb[static_cast<std::size_t>(e.slot + 1)] = treffer;
            continue;
        }
        // A set no pasted text uses is not loaded.
        if (!gebraucht[static_cast<std::size_t>(e.slot)]) {
            continue;
        }
        const std::string pfad = e.art == 1 ? e.name : vektorsatzpfad(e.name, z.dateien.datname);
        // Two entries of the same set share one slot.
        const auto gleich = std::find_if(neuzuladenezeichensaetze.begin(), neuzuladenezeichensaetze.end(),
                                         [&](const tDrwletKlemmbrettzeichensatze& n) {
                                             return n.artset == e.art && klein(n.name) == klein(pfad) &&
                                                    (e.art != 1 || (n.myfont.lfItalic == e.lf.lfItalic &&
                                                                    n.myfont.lfWeight == e.lf.lfWeight));
                                         });
        if (gleich != neuzuladenezeichensaetze.end()) {
            // gleich->chsetnr is the slot in the text, not the target; the target is looked up
            // through the entry already made for it.
            zkazkb[static_cast<std::size_t>(e.slot + 1)] = zkazkb[static_cast<std::size_t>(gleich->chsetnr + 1)];
            continue;
        }
        // A new set goes into a slot that holds none and that no text of the
        // drawing names.
        int frei = -1;
        // The search starts at 2, so slots 0 and 1 do not receive a pasted set even when they are
        // empty.
        for (int s = 2; s < schriftslotanzahl && frei < 0; ++s) {
            if (belegt(s) == nullptr && !vergeben[static_cast<std::size_t>(s)]) {
                frei = s;
            }
        }
        if (frei < 0) {
            neuzuladenezeichensaetze.clear();
            return 2;
        }
        // Marked at once, because the slot stays empty until the caller loads the set and the next
        // entry would otherwise choose it again.
        vergeben[static_cast<std::size_t>(frei)] = true;
        zkazkb[static_cast<std::size_t>(e.slot + 1)] = frei;
        tDrwletKlemmbrettzeichensatze n;
        n.chsetnr = e.slot;
        n.artset = e.art;
        n.name = pfad;
        n.myfont = e.lf;
        neuzuladenezeichensaetze.push_back(std::move(n));
    }
    anzneuzuladenezeichensaetze = static_cast<std::int32_t>(neuzuladenezeichensaetze.size());
    return neuzuladenezeichensaetze.empty() ? 0 : 1;
}

bool tDrwletKlemmbrett::einfuegen(tdrwlet& z) {
    const tsanduhr uhr;
    // The offset is one hundredth of the window. With x from 0 to 200 and y from 0 to 100 it is 2
    // and -1.
    const double dxo = (z.bild().xmb - z.bild().xma) / 100, dyo = -(z.bild().ymb - z.bild().yma) / 100;
    const bool versetzt = z.einstellungen.einfuegenundverschieben == schalterja;
    if (!lesen()) {
        return false;
    }
    rklemmtext t;
    if (!klemmtextlesen(*this, klem_kennnung, t) || t.objekte.empty()) {
        return false;
    }
    // Set only after the text was accepted, and cleared on every way out of the method. Meanwhile
    // checkklemmbrett answers true without reading the clipboard.
    struct tgelesen {
        bool& b;
        explicit tgelesen(bool& x) : b(x) { b = true; }
        ~tgelesen() { b = false; }
        tgelesen(const tgelesen&) = delete;
        tgelesen& operator=(const tgelesen&) = delete;
    } gelesen(kennunggelesen_);
    // Every object must have a finite extent in this drawing's scale.
    for (const auto& o : t.objekte) {
        // The limits start reversed, so an object that reports an extent but leaves a limit at its
        // start value fails the test, as do infinite and undefined values. Objects that report no
        // extent pass.
        double a = 1e20, b = 1e20, c = -1e20, d = -1e20;
        if (o->getumriss(a, b, c, d, z.bild().mx_mx, z.bild().my_my) &&
            !(std::isfinite(c - a) && std::isfinite(d - b) && std::fabs(a) < 1e20 && std::fabs(c) < 1e20 &&
              std::fabs(b) < 1e20 && std::fabs(d) < 1e20)) {
            return false;
        }
    }
    std::array<std::int32_t, 27> zkazkb = tucollec_zkazkb::identitaet().w;
    if (getzeichensaetze(t, z, zkazkb) == 2) {
        return false;
    }

    // The sets to load: vector sets first, as only they can fail.
    std::vector<rslotstand> vorher;
    for (const tDrwletKlemmbrettzeichensatze& n : neuzuladenezeichensaetze) {
        if (n.artset == 1) {
            continue;
        }
        const int s = zkazkb[static_cast<std::size_t>(n.chsetnr + 1)];
        // The slot must be remembered before loading, which may already have changed it when it
        // fails. One failure puts back the slots of the sets loaded before it as well.
        vorher.push_back(slotmerken(s));
        if (!ladecharset(false, s, n.name)) {
            for (auto r = vorher.rbegin(); r != vorher.rend(); ++r) {
                slotzurueck(*r);
            }
            (void)basisumgebung->uebersetztemeldungsbox(
                "Fehler", "Zeichensatz|" + alsname(n.name) + "|nicht gefunden!|", "OK      |", 1);
            return false;
        }
    }
    for (const tDrwletKlemmbrettzeichensatze& n : neuzuladenezeichensaetze) {
        if (n.artset != 1) {
            continue;
        }
        const int s = zkazkb[static_cast<std::size_t>(n.chsetnr + 1)];
        const auto i = static_cast<std::size_t>(s);
        // The font data are copied into an existing object, so an empty slot needs one first.
        if (!schriftzustand.schriftslots[i]) {
            schriftstandard(s);
        }
        logfontkopieren(*schriftzustand.schriftslots[i], n.myfont, n.name);
        auto& c = schriftzustand.zeichensaetze[i];
        if (!c) {
            c = std::make_unique<t_char_vec>();
        }
        c->charname = n.name;
        c->sperrung = 0;
        c->artset = 1;
        c->charsetgeladen = true;
        // Widths measured for the slot's former font do not hold for the new one.
        schriftzustand.breitengemessen[i] = false;
    }
    // A matched Windows font of weight 10 stands for the normal weight.
    for (const rklemmzeichensatz& e : t.zeichensaetze) {
        const int s = zkazkb[static_cast<std::size_t>(e.slot + 1)];
        const t_char_vec* c = belegt(s);
        rlogfont* lf = schriftzustand.schriftslots[static_cast<std::size_t>(s)].get();
        // An unused set that was not found still points to its own slot number, where a font of
        // another name may stand; the comparison of names leaves that font alone.
        if (e.art == 1 && e.lf.lfWeight == 10 && c != nullptr && c->artset == 1 && lf != nullptr &&
            lf->lfWeight != 10 && klein(dateinameohneordner(c->charname)) == klein(e.name)) {
            lf->lfWeight = 400;
        }
    }

    // The objects.
    z.allesabwaehlen();
    // The pasted objects are appended, so c0 up to c1 - 1 are exactly their indices. The steps
    // below rely on this range.
    const int c0 = z.objektliste.count();
    for (auto& o : t.objekte) {
        // From level 2 on, the objects go to the layer now being drawn on, whatever layer they
        // came from.
        if (cadversion() > 1) {
            o->ebene = z.aktzeichenebene();
        }
        if (o->texte) {
            // The + 1 matches the layout of the map. The slot must be translated exactly once,
            // since a second pass would take the new number for one of the text's.
            o->texte->chsetnr = static_cast<std::uint8_t>(zkazkb[static_cast<std::size_t>(o->texte->chsetnr) + 1]);
        }
        o->janein = 1;
        const int i = z.objektliste.count();
        // The list takes the object over and o is null afterwards, so changes to it have to come
        // before this line.
        z.objektliste.Insert(i, std::move(o));
        (void)z.undoliste.addneuesobjekt(i > c0, i, z.objektliste, z.redoliste);
    }
    const int c1 = z.objektliste.count();
    auto jedes = [&](auto&& f) {
        for (int i = c0; i < c1; ++i) {
            f(z.objektliste.get(i), i);
        }
    };
    if (versetzt) {
        // The move step keeps the records as the text holds them.
        jedes([&](tobjekt_drwlet&, int i) { (void)z.undoliste.addbewegt(i > c0, i, z.objektliste, z.redoliste); });
        jedes([&](tobjekt_drwlet& o, int) { o.add_dx_dy(dxo, dyo); });
    }

    // Fit into the picture window.
    z.getpaint_sel_umriss(false);
    // A window 200 wide and a selection 400 wide give fx = 0.5. A selection that fits, also one of
    // width 0, gives 1, so there is no division by zero.
    const double breite = z.auswahl().xsel2() - z.auswahl().xsel1(), hoehe = z.auswahl().ysel2() - z.auswahl().ysel1();
    double fx = breite > std::fabs(z.bild().xmb - z.bild().xma) ? std::fabs(z.bild().xmb - z.bild().xma) / breite : 1;
    const double fy =
        hoehe > std::fabs(z.bild().ymb - z.bild().yma) ? std::fabs(z.bild().ymb - z.bild().yma) / hoehe : 1;
    bool eingepasst = false;
    if (fx != 1 || fy != 1) {
        fx *= z.bild().my_my / z.bild().mx_mx;
        kennunggelesen_ = false;               // the clipboard may change while the question waits
        if (mymessagebox("Bestätigen", "Einzufügende Objekte passen nicht in den aktuellen Rahmen!|Objekte einpassen ?|",
                         "ja      |nein    |", 1, false) == 1) {
            eingepasst = true;
            jedes([&](tobjekt_drwlet& o, int) {
                o.myzoomx((z.bild().xma + z.bild().xmb) / 2, fx, -(z.bild().xmb - z.bild().xma) / 2);
                o.myzoomy((z.bild().yma + z.bild().ymb) / 2, fy, -(z.bild().ymb - z.bild().yma) / 2);
            });
        }
    }

    // Keep inside the window: the frame to the nearest edge. The window is
    // taken in order, so a mirrored x axis (xma above xmb) keeps it too.
    // Each measure of the frame sizes every text again: only a change
    // measures anew.
    if (eingepasst) {
        z.getpaint_sel_umriss(false);
    }
    // Returns the shift that brings s1..s2 into the window. For 0..100, a frame 120..130 gives 100
    // - 130 = -30, a frame -5..20 gives 5 and one inside gives 0. If the frame sticks out on both
    // sides, the lower edge decides.
    const auto nachinnen = [](double a, double b, double s1, double s2) {
        const double lo = std::min(a, b), hi = std::max(a, b);
        return lo > s1 ? lo - s1 : (hi < s2 ? hi - s2 : 0.0);
    };
    const double dx = nachinnen(z.bild().xma, z.bild().xmb, z.auswahl().xsel1(), z.auswahl().xsel2());
    const double dy = nachinnen(z.bild().yma, z.bild().ymb, z.auswahl().ysel1(), z.auswahl().ysel2());
    jedes([&](tobjekt_drwlet& o, int) { o.add_dx_dy(dx, dy); });
    if (versetzt) {
        // The undo step was recorded before the first shift, when the final distance was not yet
        // known. It now gets the sum of both: 2 and -30 make -28.
        z.undoliste.setzebewegtdxdy(dxo + dx, dyo + dy);
    }

    bool geaendert = dx != 0 || dy != 0;
    // Character sizes follow the height of the picture window.
    if (!eingepasst && z.einstellungen.buchstabenzoomen) {
        // A source window 100 high and one of 200 here give q = 2, and myzoomchar gets 0.5. For a
        // source height of 0, the height here is used undivided. Deviations up to 0.001 count as
        // equal.
        const double quelle = std::fabs(t.ymb - t.yma);
        const double q =
            quelle > 0 ? std::fabs(z.bild().ymb - z.bild().yma) / quelle : std::fabs(z.bild().ymb - z.bild().yma);
        if (q > 0 && std::isfinite(q) && std::fabs(1 - q) > 0.001) {
            geaendert = true;
            jedes([&](tobjekt_drwlet& o, int) {
                o.myzoomchar(1 / q, 1);
                // The cap is applied after scaling: a text that reaches 48 is set to 33.
                if (o.texte && o.texte->gross > groesstertext) {
                    o.texte->gross = static_cast<float>(groesstertext);
                }
            });
        }
    }

    z.auswahlwerkzeug();
    if (geaendert) {
        z.getpaint_sel_umriss(false);
    }
    z.alsungesichertmarkieren();
    z.setes_ist_was_selektiert(true);
    zeichnungsumgebung->ansichtneuzeichnen();
    return true;
}

// ---------------------------------------------------------------- the drawing's commands

bool tdrwlet::klemmbrettspeichern(bool ausschneiden) {
    // Works on this drawing, whereas the clipboard's own method of the same name takes
    // aktuellezeichnung. Without a clipboard object the result is false.
    tDrwletKlemmbrett* k = zeichnungsklemmbrett();
    return k != nullptr && k->speichern(*this, ausschneiden);
}

bool tdrwlet::klemmbrettladen() {
    tDrwletKlemmbrett* k = zeichnungsklemmbrett();
    return k != nullptr && k->einfuegen(*this);
}
