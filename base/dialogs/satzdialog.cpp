/*
 * Collects the items of a dialog in a record, turns them into a Win32 dialog template in memory,
 * runs it and reads the entries back. The order is dialoginit, then dialogtitel and dialogelement,
 * then dialoglayout, then dialogausfuehren, which gets its bytes from vorlage. While the dialog
 * runs, wminitdialog sets ticks and focus, and wmcommand ends it with the number of the chosen
 * item, after validieren for confirming buttons. Item numbers start at 1 and control ids are the
 * item number plus 100. satzdialogzustand holds the title, the screen size and the running flag
 * shared by these steps.
 */
#include "base/dialogs/satzdialog.h"

#include <algorithm>
#include <limits>

#include "base/dialogs/diazuvo.h"
#include "base/dialogs/uebersetzer.h"
#include "base/formel.h"
#include "base/geraet.h"
#include "base/textcodec.h"
#include "base/zahltext.h"
#include "base/zuletzt.h"
#include "platform/plattform.h"
#include "platform/system.h"

rsatzdialogzustand satzdialogzustand;
tdialog satzdialog;

namespace {

constexpr std::uint32_t kopfstil = 0x90C808C0;   // popup, visible, caption, system menu, modal frame, centred, font
constexpr std::uint16_t atombutton = 0x0080, atomedit = 0x0081, atomstatic = 0x0082;
constexpr int maxmesstext = 255;
constexpr int maxfeldtext = 1000;

// A range test: it relies on the field kinds having consecutive numbers from ganzzahlfeld to
// textfeld.
bool istfeld(int art) { return art >= dialogart::ganzzahlfeld && art <= dialogart::textfeld; }

int systembasisx() {
    int x = 8, y = 16;
    plattform.system->dialogbasiseinheiten(x, y);
    // dialogelement divides by this value, so zero or less is replaced by 8.
    return x > 0 ? x : 8;
}
int bx() { return geraetezustand.dialogbasisbreite > 0 ? geraetezustand.dialogbasisbreite : 8; }
int by() { return geraetezustand.dialogbasishoehe > 0 ? geraetezustand.dialogbasishoehe : 16; }

void schirmmessen() {
    rsatzdialogzustand& z = satzdialogzustand;
    // Measured once and kept; a size of zero or less in either direction triggers a new
    // measurement.
    if (z.schirmbreite <= 0 || z.schirmhoehe <= 0) {
        const rbildschirm b = plattform.system->bildschirm();
        z.schirmbreite = b.vollbreite;
        z.schirmhoehe = b.vollhoehe;
    }
}

}  // namespace

void dialoginit(tdialog& d) {
    schirmmessen();
    d.anz = 0;
    d.anzumrahmung = 0;
    d.edit_zusatzbreite = 0;
    // The title falls back to the standard here, so dialogtitel has to come after dialoginit.
    satzdialogzustand.titel = satzdialogzustand.standardtitel;
    d.darfnachwmpaint = d.darfnachwmpaint_global;
    d.keincancelbutton = false;
    d.dgwparam = d.vorbutton = d.zurbutton = d.deltaedit = d.deltaeditlast = 0;
    d.deltaeditfirst = 1;
    d.xb1 = d.xb2 = d.yb1 = d.yb2 = 0;
    d.umschreiben = 0;
    d.nn.fill(0);
    d.kk.fill(0);
    for (rdialog& it : d.a) {
        it.verkn = it.verknoder = it.invverknoder = 0;
        it.istlang = false;
        it.kommastellen = 0;
        // -1 marks a number field without exponent format; 0 and above switch it on.
        it.myexpoformat = -1;
        it.r = it.g = it.b = 0;
    }
}

void dialogtitel(tdialog&, std::string_view text, bool sc) {
    satzdialogzustand.titel = sc ? std::string(text) : uebersetze(text, 5, 2);
}

int dialogelement(tdialog& d, int x, int y, bool sc, int kind, std::string_view text) {
    // Callers get 0 instead of an item number when there is no room, and the record stays as it
    // was.
    if (d.anz >= satzdialogmaxitems) {
        return 0;                               // the record is full
    }
    schirmmessen();
    const int h = satzdialogzustand.schirmhoehe;
    // Low screens shrink the positions: a height of 199 gives f = 200 / 400 = 0.5, so x = 100
    // becomes 50.
    if (h > 0 && h < 399) {
        const double f = (h + 1) / 400.0;
        x = dialogrunden(x * f);
        y = dialogrunden(y * f);
    }
    const int n = ++d.anz;
    rdialog& it = d.a[static_cast<size_t>(n)];
    it.lang_kurz_laenge = 0;
    // The text of an entry field is its content, not a label, so it is left untranslated whatever
    // sc says.
    std::string t = (!sc && !istfeld(kind)) ? uebersetze(text, 5, 2) : std::string(text);
    // 15 and 16 stand for 5 and 6 without a caption: the text is dropped and the item continues as
    // the lower kind.
    if (kind == 15 || kind == 16) {
        t.clear();
        kind -= 10;
    }
    it.art = kind;
    it.sch = false;
    if (kind == 5 || kind == 6) {
        t = leerzeichenweg(t);
        t.insert(t.begin(), ' ');
        it.sch = kind == 5;
    }
    it.stri = t;
    it.x = x;
    it.y = y;
    // The position given is a text position; the item's frame lies around it. At x = 40, y = 80 it
    // starts at 32 and reaches from 58 to 83.
    it.x1 = x - 8;
    it.y1 = y - 22;
    it.y2 = y + 3;
    int c = utf16laenge(t);
    // The "&" of an access key is not drawn, so it does not count towards the width.
    if (t.find('&') != std::string::npos) --c;
    const double q = static_cast<double>(bx()) / systembasisx();
    // An estimate from the character count: with q = 1 and no extra width, four characters at x =
    // 40 end at 40 + 8 + 32 = 80. dialoglayout replaces it for texts and check boxes where
    // measuring succeeds.
    it.x2 = x + d.edit_zusatzbreite + 8 + dialogrunden(q * c * 8);
    if (kind == 5 || kind == 6) it.x2 += 16;
    // The starting text of a number field doubles as its format: "1.25e3" gives myexpoformat 3 and
    // two decimals, "0,125" gives three decimals and no exponent.
    if (kind == 3) {
        std::string s = leerzeichenweg(t);
        for (char& ch : s) {
            if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
        }
        const size_t letztes = s.rfind('e');
        if (letztes != std::string::npos) {
            std::int32_t e = 0;
            (void)textzuganzzahl(std::string_view(s).substr(letztes + 1), e, true);
            // Widened to 64 bits before abs, because the smallest 32-bit number has no positive
            // counterpart; the result is capped at 400.
            it.myexpoformat = static_cast<std::int32_t>(std::min<std::int64_t>(std::abs(static_cast<std::int64_t>(e)), 400));
            s.resize(s.find('e'));
        }
        size_t p = s.find('.');
        if (p == std::string::npos) p = s.find(',');
        if (p != std::string::npos) it.kommastellen = utf16laenge(std::string_view(s).substr(p + 1));
    }
    it.laengestr = utf16laenge(t);
    return n;
}

// Finds the extent of the items and moves their frames to a common origin. It is meant to run
// once, after the last dialogelement: x and y stay unmoved, but a second run would shift the
// frames again.
void dialoglayout(tdialog& d, int) {
    // Measured in the font the template names.
    const tdialogvermessung vermessung(false);
    const auto n = static_cast<size_t>(std::clamp(d.anz, 0, satzdialogmaxitems));
    for (size_t i = 1; i <= n; ++i) {
        rdialog& it = d.a[i];
        int w = 0;
        // Where measuring fails, the estimate from dialogelement stays in x2.
        if ((it.art == dialogart::text || it.art == dialogart::kreuzan || it.art == dialogart::kreuzaus) &&
            vermessung.breite(utf16anfang(it.stri, maxmesstext), w)) {
            it.x2 = it.x + w + 3 * bx();
        }
    }
    // Without items the limits below would stay at their extreme starting values, so an empty
    // dialog gets a fixed square of 32 units.
    if (n == 0) {
        d.xb1 = d.yb1 = 20;
        d.xb2 = d.yb2 = 52;
        return;
    }
    long long links = std::numeric_limits<int>::max(), rechts = std::numeric_limits<int>::min();
    long long oben = std::numeric_limits<int>::max(), unten = std::numeric_limits<int>::min();
    for (size_t i = 1; i <= n; ++i) {
        const rdialog& it = d.a[i];
        links = std::min<long long>(links, it.x);
        oben = std::min<long long>(oben, it.y);
        unten = std::max<long long>(unten, it.y);
        if (it.art == dialogart::text || it.art == dialogart::kreuzan || it.art == dialogart::kreuzaus) {
            rechts = std::max<long long>(rechts, it.x2);
        } else if (it.istlang) {
            // Long fields count with their separate display length, not with the length of their
            // text.
            rechts = std::max<long long>(rechts, it.x + 8LL * it.lang_kurz_laenge);
        } else {
            rechts = std::max<long long>(rechts, it.x + 8LL * utf16laenge(it.stri));
        }
    }
    // A margin of 16 on each side. Items from x = 40 to 200 give links 24 and rechts 216, hence
    // xb2 = 216 - 24 + 20 = 212.
    links -= 16;
    oben -= 16;
    rechts += 16;
    unten += 16;
    d.xb1 = 20;
    d.yb1 = 20;
    d.xb2 = static_cast<int>(std::clamp<long long>(rechts - links + 20, 0, std::numeric_limits<int>::max()));
    d.yb2 = static_cast<int>(std::clamp<long long>(unten - oben + 20, 0, std::numeric_limits<int>::max()));
    for (size_t i = 1; i <= n; ++i) {
        rdialog& it = d.a[i];
        it.x1 = static_cast<int>(it.x1 - links);
        it.x2 = static_cast<int>(it.x2 - links);
        it.y1 = static_cast<int>(it.y1 - oben);
        it.y2 = static_cast<int>(it.y2 - oben);
    }
}

// Writes the template in the byte order Windows expects: header, title, font, then one record per
// item. It also changes the dialog itself, since a shrink to the screen is stored in the frames
// and editakt is set anew.
std::vector<std::uint8_t> tdialog::vorlage() {
    const int n = std::clamp(anz, 0, satzdialogmaxitems);
    xb1 = std::max(xb1, 5);
    yb1 = std::max(yb1, 5);
    const int sb = satzdialogzustand.schirmbreite, sh = satzdialogzustand.schirmhoehe;
    // The builder width in pixels of the dialog's font against the screen.
    const tdialogvermessung vermessung(false);
    const double pixelbreite = vermessung.pixelbreite(xb2);
    // Too wide a dialog is squeezed horizontally only: 1000 pixels on a screen of 800 give f =
    // 0.8, and an edge at 100 moves to 80. The height is treated separately below.
    if (sb > 0 && pixelbreite > sb) {
        const double f = sb / pixelbreite;
        xb2 = dialogrunden(xb2 * f);
        for (int i = 1; i <= n; ++i) {
            a[static_cast<size_t>(i)].x1 = dialogrunden(a[static_cast<size_t>(i)].x1 * f);
            a[static_cast<size_t>(i)].x2 = dialogrunden(a[static_cast<size_t>(i)].x2 * f);
        }
    }
    const double pixelhoehe = vermessung.pixelhoehe(yb2);
    if (sh > 0 && pixelhoehe > sh) {
        const double f = sh / pixelhoehe;
        yb2 = dialogrunden(yb2 * f);
        for (int i = 1; i <= n; ++i) {
            a[static_cast<size_t>(i)].y1 = dialogrunden(a[static_cast<size_t>(i)].y1 * f);
            a[static_cast<size_t>(i)].y2 = dialogrunden(a[static_cast<size_t>(i)].y2 * f);
        }
    }
    // Builder units take a character cell as 8 by 16, dialog units as 4 by 8, hence the halving;
    // the base size then adjusts to the font. With bx() = 10, 80 becomes 40 * 10 / 8 = 50. The
    // halving is a whole-number division, so an odd unit is lost.
    const auto hx = [](long long u) { return dialogrunden(static_cast<double>(u / 2) * bx() / 8.0); };
    const auto hy = [](long long v) { return dialogrunden(static_cast<double>(v / 2) * by() / 16.0); };
    tdialogvorlage v;
    v.dwort(kopfstil);
    v.dwort(0);
    v.wort(static_cast<std::uint16_t>(n + anzumrahmung));
    v.kurz(hx(20));
    v.kurz(hy(20));
    v.kurz(hx(static_cast<long long>(xb2) - xb1 + 26));
    v.kurz(hy(static_cast<long long>(yb2) - yb1 + 26));
    // Two zero words: no menu, and the standard dialog class.
    v.wort(0);
    v.wort(0);
    v.text(satzdialogzustand.titel);
    const rdialogschrift schrift = dialogvorlageschrift(false);
    // Point size and font name must follow the title because kopfstil contains the font flag;
    // without them the items would be read from the wrong place.
    v.wort(static_cast<std::uint16_t>(schrift.punkte));
    v.text(schrift.name);
    editakt = 0;
    for (int i = 1; i <= n; ++i) {
        const rdialog& it = a[static_cast<size_t>(i)];
        std::uint16_t klasse = atomstatic;
        std::uint32_t stil = 0x50000000;
        int e = 0;
        if (istfeld(it.art)) {
            klasse = atomedit;
            stil = 0x50810080;                  // border, tab stop, auto hscroll
            e = 2;
            if (editakt == 0) editakt = i;
        } else if (it.art == dialogart::kreuzan || it.art == dialogart::kreuzaus) {
            klasse = atombutton;
            stil = 0x50000003;                  // auto check box
        } else if (it.art == dialogart::abbruch || it.art == dialogart::knopf) {
            klasse = atombutton;
        } else if (it.art == dialogart::ok) {
            klasse = atombutton;
            stil = 0x50000001;                  // default push button
        }
        // Windows expects each item record to start on a 4-byte boundary.
        v.ausrichten();
        v.dwort(stil);
        v.dwort(0);
        v.kurz(hx(static_cast<long long>(it.x1) + 20));
        v.kurz(hy(static_cast<long long>(it.y1) + 20 - e));
        v.kurz(hx(static_cast<long long>(it.x2) - it.x1));
        v.kurz(hy(static_cast<long long>(it.y2) - it.y1));
        // Adding 100 keeps the items clear of the system ids 1 and 2; wmcommand takes it off
        // again.
        v.wort(static_cast<std::uint16_t>(i + 100));
        // 0xFFFF announces that a class atom follows instead of a class name.
        v.wort(0xFFFF);
        v.wort(klasse);
        v.text(dialogohnefolgeblanks(it.stri));
        v.wort(0);
    }
    // An empty result tells dialogausfuehren not to start the dialog; its result is then
    // dialognichterzeugt.
    if (v.b.size() > static_cast<size_t>(satzdialogmaxvorlage)) {
        return {};
    }
    return std::move(v.b);
}

void dialogausfuehren(tdialog& d, int& result, bool nicht) {
    // Nothing is touched in this case, so result keeps the caller's value.
    if (nicht) {
        return;
    }
    // Dialogs nest: the paint lock goes back to what the enclosing one left.
    const bool malsperrevorher = geraetezustand.dialoglaeuft;
    geraetezustand.dialoglaeuft = malsperrevorher || !d.darfnachwmpaint;
    const std::vector<std::uint8_t> v = d.vorlage();
    // Saved like the paint lock: when an inner dialog ends, the enclosing one still counts as
    // running.
    const bool warlaufend = satzdialogzustand.laeuft;
    satzdialogzustand.laeuft = true;
    // Set beforehand, so that an empty template leaves a defined answer.
    result = dialognichterzeugt;
    if (!v.empty()) {
        const tfensterid besitzer = satzdialogzustand.besitzer != tfensterid{} ? satzdialogzustand.besitzer
                                                                              : geraetezustand.ansichtfenster;
        result = plattform.dialoge->ausfuehren(v, besitzer, d.ablauf());
    }
    satzdialogzustand.laeuft = warlaufend;
    geraetezustand.dialoglaeuft = malsperrevorher;
    mauszeigersetzen(0);
}

void tdialog::wminitdialog(tdialogsteuerung& s) {
    const int n = std::clamp(anz, 0, satzdialogmaxitems);
    bool nurknoepfe = n > 0;
    int standard = 0;
    for (int i = 1; i <= n; ++i) {
        const int art = a[static_cast<size_t>(i)].art;
        if (art == dialogart::kreuzan || art == dialogart::kreuzaus) {
            s.ankreuzen(i + 100, art == dialogart::kreuzan);
        }
        if (art < dialogart::kreuzan || art > dialogart::knopf) {
            nurknoepfe = false;
        }
        if (art == dialogart::ok) {
            standard = i;
        }
    }
    // Without a field or other kind outside the range kreuzan to knopf, the focus goes to the OK
    // button; with several of them the last one gets it.
    if (nurknoepfe && standard > 0) {
        s.fokus(standard + 100);
    }
}

bool tdialog::wmcommand(tdialogsteuerung& s, int id) {
    const int n = std::clamp(anz, 0, satzdialogmaxitems);
    // Id 2 is what Windows sends for Esc and the close box. It answers with the first abbruch
    // item; if there is none, the result is 1 and keincancelbutton tells this apart from a real
    // choice of item 1.
    if (id == 2) {
        for (int i = 1; i <= n; ++i) {
            if (a[static_cast<size_t>(i)].art == dialogart::abbruch) {
                s.beenden(i);
                return true;
            }
        }
        keincancelbutton = true;
        s.beenden(1);
        return true;
    }
    const int nr = id - 100;
    if (nr < 1 || nr > n) {
        return false;
    }
    const int art = a[static_cast<size_t>(nr)].art;
    // Cancelling skips validieren, so a faulty entry cannot keep the dialog open.
    if (art == dialogart::abbruch) {
        s.beenden(nr);
        return true;
    }
    if (art == dialogart::ok || art == dialogart::knopf) {
        // If validieren fails the dialog stays open, yet the command counts as handled.
        if (validieren(s)) s.beenden(nr);
        return true;
    }
    return false;
}

// Reads every field and box; false with the dialog left open at the first
// failing field or replaced formula.
bool tdialog::validieren(tdialogsteuerung& s) {
    // Items are stored one by one, so those before a failing field already hold their new values.
    // Even if the dialog is cancelled afterwards they keep them.
    const int n = std::clamp(anz, 0, satzdialogmaxitems);
    int k = 0;
    for (int i = 1; i <= n; ++i) {
        rdialog& it = a[static_cast<size_t>(i)];
        const int id = i + 100;
        if (it.art == dialogart::kreuzan || it.art == dialogart::kreuzaus) {
            it.sch = s.angekreuzt(id);
            continue;
        }
        if (!istfeld(it.art)) {
            continue;
        }
        // Counts entry fields alone, so the number in the message matches the boxes the user sees,
        // not the item number.
        ++k;
        const std::string t(utf16anfang(s.text(id), maxfeldtext));
        // The box itself translates nothing: its parts are translated here.
        const std::string kopf = uebersetzedialog("Eingabefehler in Eingabebox Nr. ") + ganzzahltext(k, 1);
        const auto fehler = [&](std::string_view titel, std::string_view rest) {
            s.piepen();
            s.meldung(uebersetzedialog(titel), kopf + uebersetzedialog(rest), tmeldungssymbol::information, {});
            return false;
        };
        if (it.art == dialogart::ganzzahlfeld) {
            const int r = smallintpruefen(t);
            // 0 accepts the text as it is, 1 has it tried as a formula, and other results are
            // reported as too large.
            if (r == 0) {
                it.stri = t;
            } else if (r == 1) {
                const std::string f = formelauswerten(t, 0);
                if (f.empty() || smallintpruefen(f) != 0) return fehler("Ganze Zahl", " !");
                // A formula such as 3*4 is replaced in the field by its value and the dialog stays
                // open, so the user sees the result and confirms once more.
                s.settext(id, f);
                return false;
            } else {
                return fehler("Ganze Zahl", " ! Zahl ist zu groß (maximal 32767)");
            }
        } else if (it.art == dialogart::zahlfeld) {
            const int r = realpruefen(t);
            if (r == 0) {
                it.stri = t;
            } else if (r == 1) {
                // The exponent's size is added to the decimals, so small values keep digits until
                // exponenttext shortens them: two decimals and exponent 3 are calculated with
                // five. max turns the -1 of plain fields into 0.
                std::string f = formelauswerten(t, it.kommastellen + std::max(it.myexpoformat, 0));
                if (f.empty() || realpruefen(f) != 0) return fehler("Reelle Zahl", " !");
                double w = 0;
                if (it.myexpoformat >= 0 && textzuzahl(f, w, false)) f = exponenttext(w, it.kommastellen);
                s.settext(id, f);
                s.schreibmarkeansende(id);
                return false;
            } else {
                return fehler("Reelle Zahl", " ! Zahl ist zu groß (maximal 1E38)");
            }
        } else {
            it.stri = t;
        }
    }
    return true;
}
