/*
 * Keeps the font slots of schriftzustand ready for use. A selection fills the slot's LOGFONT,
 * measures it through plattform.schriften and derives the height factor and width divisor from the
 * result. The flag breitengemessen lets a slot be measured once; accepting the font dialog clears
 * it, so that the next selection measures afresh. Functions that take a slot number ignore or
 * refuse one outside the table, and most create a missing LOGFONT first.
 */
#include "base/schrift.h"

#include <cmath>

#include "base/geraet.h"
#include "base/textcodec.h"
#include "base/zahltext.h"
#include "platform/plattform.h"
#include "platform/schriften.h"

rschriftzustand schriftzustand;

namespace {

constexpr size_t maxschriftnamelaenge = 1200;

bool slotgueltig(int n) {
    return n >= 0 && n < schriftslotanzahl;
}

size_t slot(int n) {
    return static_cast<size_t>(n);
}

// Creates the record on first use. It indexes without a check, so callers must have tested n with
// slotgueltig.
t_char_vec& zeichensatz(int n) {
    auto& z = schriftzustand.zeichensaetze[slot(n)];
    if (!z) {
        z = std::make_unique<t_char_vec>();
    }
    return *z;
}

rlogfont standardlogfont() {
    rlogfont lf;
    lf.lfHeight = schriftmesshoehe;
    lf.lfWeight = 400;
    lf.lfPitchAndFamily = 34;
    lf.lfFaceName = "Arial";
    return lf;
}

// The standard font's proportions to its em (cell less internal leading):
// its letters' height above the base line and its ascent.
struct ranteile {
    double ueber = 0, ascent = 0;
};

// Measures the standard font and gives false when that fails or yields no positive height. With
// height 255, internal leading 27, descent 54 and ascent 201 the em is 228, so ueber is 174 / 228
// = 0.763 and ascent 201 / 228 = 0.882.
bool standardanteile(ranteile& a) {
    rschriftmessung m;
    if (!plattform.schriften->messen(standardlogfont(), false, m)) {
        return false;
    }
    const rschriftmetrik& t = m.metrik;
    const int em = t.tmHeight - t.tmInternalLeading;
    const int ueber = em - t.tmDescent;
    if (em <= 0 || ueber <= 0) {
        return false;
    }
    a.ueber = static_cast<double>(ueber) / em;
    a.ascent = static_cast<double>(t.tmAscent) / em;
    return true;
}

}  // namespace

// Touches the LOGFONTs alone: character sets, metrics and the breitengemessen flags keep their
// values.
void schriftslotsinit() {
    for (auto& lf : schriftzustand.schriftslots) {
        lf.reset();
    }
    schriftstandard(0);
}

// Overwrites a LOGFONT that exists already, which is why the other functions call it only for an
// empty slot.
void schriftstandard(int n) {
    if (!slotgueltig(n)) {
        return;
    }
    auto& lf = schriftzustand.schriftslots[slot(n)];
    if (!lf) {
        lf = std::make_unique<rlogfont>();
    }
    *lf = standardlogfont();
}

// name must not view lf's own face name, because the assignment replaces that before name is read.
void logfontkopieren(rlogfont& lf, const rlogfont& quelle, std::string_view name) {
    lf = quelle;
    lf.lfFaceName = logfontname(name);
}

// name goes into the character-set record only. The face that gets measured is the one already in
// the LOGFONT, so setzewindowszeichensatz writes it there before calling this.
void schriftwaehlen(int n, std::string_view name, int kursiv, int gewicht) {
    if (!slotgueltig(n)) {
        return;
    }
    if (!schriftzustand.schriftslots[slot(n)]) {
        schriftstandard(n);
    }
    t_char_vec& z = zeichensatz(n);
    rlogfont& lf = *schriftzustand.schriftslots[slot(n)];
    lf.lfHeight = schriftmesshoehe;
    lf.lfEscapement = 0;
    lf.lfOrientation = 0;
    if (kursiv >= 0) {
        lf.lfItalic = static_cast<std::uint8_t>(kursiv);
    }
    if (gewicht > 0) {
        lf.lfWeight = gewicht;
    }
    // The LOGFONT changes above stay in force even when the function ends here; the character-set
    // record is left as it was.
    if (!plattform.schriften->vorhanden() || geraetezustand.metadateiausgabe) {
        return;
    }
    std::string gesicht(name);
    if (gesicht.empty()) {
        rschriftmessung m;
        if (!plattform.schriften->messen(lf, false, m)) {
            return;                            // no device context: nothing is selected
        }
        gesicht = m.gesichtsname;
    }
    z.charname = gesicht;
    z.sperrung = 0;
    z.charsetgeladen = true;
    z.artset = 1;
    schriftbreitenmessen(n);
}

// Stores nothing until all checks have passed, so a failed measurement leaves the flag unset and
// the next selection tries again.
void schriftbreitenmessen(int n) {
    if (!slotgueltig(n) || schriftzustand.breitengemessen[slot(n)] || !schriftzustand.schriftslots[slot(n)]) {
        return;
    }
    rschriftmessung m;
    if (!plattform.schriften->messen(*schriftzustand.schriftslots[slot(n)], true, m)) {
        return;
    }
    const rschriftmetrik& t = m.metrik;
    // Math fonts keep room for tall operators in their leading and descent,
    // which together exceed the cell: such a font tells no height of its
    // letters above the base line. Its letters and lines then take the
    // standard font's proportions to their em. A font that gives no height
    // either way is treated like a failed measurement instead of dividing
    // by zero.
    const int em = t.tmHeight - t.tmInternalLeading;
    // Height 255, internal leading 55 and descent 50 give an em of 200 and a usable height of 150;
    // the factor is then 255 / 150 = 1.7 and the divisor 3.4 / 1.7 = 2.
    double nutzhoehe = em - t.tmDescent;
    int ascent = t.tmAscent;
    // With an em of 100 and a descent of 120 the usable height would be -20. Standard proportions
    // of 0.75 and 0.9 replace it by 75 and the ascent by 90.
    if (ranteile a; nutzhoehe <= 0 && em > 0 && standardanteile(a)) {
        nutzhoehe = em * a.ueber;
        ascent = static_cast<int>(std::nearbyint(em * a.ascent));
    }
    if (t.tmHeight <= 0 || nutzhoehe <= 0) {
        return;
    }
    // Brings the table to its fixed length, with 0 for widths the platform did not deliver.
    m.breiten.resize(zeichenbreitenanzahl, 0);
    schriftzustand.zeichenbreiten[slot(n)] = std::move(m.breiten);
    const double faktor = t.tmHeight / nutzhoehe;
    schriftzustand.hoehenfaktor[slot(n)] = faktor;
    schriftzustand.breitendivisor[slot(n)] = 3.4 / faktor;
    schriftzustand.schriftoberlaenge[slot(n)] = static_cast<double>(t.tmAscent) + t.tmExternalLeading;
    schriftzustand.schriftascent[slot(n)] = ascent;
    for (size_t i = 0; i < static_cast<size_t>(schriftslotanzahl); ++i) {
        // A divisor of 0 marks a slot that never received metrics. Slot n has its own by now and
        // is skipped. The others borrow the factors but neither the widths nor the flag, so their
        // own measurement can still replace them.
        if (schriftzustand.breitendivisor[i] == 0) {
            schriftzustand.hoehenfaktor[i] = schriftzustand.hoehenfaktor[slot(n)];
            schriftzustand.breitendivisor[i] = schriftzustand.breitendivisor[slot(n)];
            schriftzustand.schriftoberlaenge[i] = schriftzustand.schriftoberlaenge[slot(n)];
            schriftzustand.schriftascent[i] = schriftzustand.schriftascent[slot(n)];
        }
    }
    // The name the system reports replaces the one schriftwaehlen stored, cut by characters and
    // not by bytes.
    zeichensatz(n).charname = std::string(utf8anfang(m.gesichtsname, maxschriftnamelaenge));
    schriftzustand.breitengemessen[slot(n)] = true;
}

void setzewindowszeichensatz(int n, std::string_view name) {
    if (!slotgueltig(n)) {
        return;
    }
    if (!schriftzustand.schriftslots[slot(n)]) {
        schriftstandard(n);
    }
    schriftzustand.schriftslots[slot(n)]->lfFaceName = logfontname(name);
    // The two -1 keep the slot's italic and weight.
    schriftwaehlen(n, name, -1, -1);
    // Set again because the measurement may have put the reported name here, and because
    // schriftwaehlen can return before it stores one.
    zeichensatz(n).charname = std::string(name);
}

bool schriftdialog(tfensterid besitzer, int n) {
    if (!slotgueltig(n)) {
        return false;
    }
    if (!schriftzustand.schriftslots[slot(n)]) {
        schriftstandard(n);
    }
    if (!plattform.schriften->vorhanden()) {
        return false;
    }
    // The dialog works on a copy, so a cancel leaves the slot untouched.
    rlogfont lf = *schriftzustand.schriftslots[slot(n)];
    // The dialog starts from height 20 instead of the measuring height. On OK the slot keeps the
    // dialog's height until schriftwaehlen sets 255 again.
    lf.lfHeight = 20;
    geraetezustand.dialoglaeuft = false;
    const bool ok = plattform.schriften->dialog(besitzer, lf);
    geraetezustand.dialoglaeuft = false;
    if (!ok) {
        return false;
    }
    lf.lfFaceName = logfontname(lf.lfFaceName);
    *schriftzustand.schriftslots[slot(n)] = lf;
    // The old metrics stay usable until the next selection replaces them.
    schriftzustand.breitengemessen[slot(n)] = false;
    return true;
}

void popfontschreiben(std::string& ziel, int n) {
    if (!slotgueltig(n)) {
        return;
    }
    if (!schriftzustand.schriftslots[slot(n)]) {
        schriftstandard(n);
    }
    const rlogfont& lf = *schriftzustand.schriftslots[slot(n)];
    // The order is the file's order. A slot with the defaults gives nothing but zeros except 400
    // in fourth and 34 in last place.
    const std::int32_t werte[] = {lf.lfWidth,       lf.lfEscapement,    lf.lfOrientation,  lf.lfWeight,
                                  lf.lfItalic,      lf.lfUnderline,     lf.lfStrikeOut,    lf.lfCharSet,
                                  lf.lfOutPrecision, lf.lfClipPrecision, lf.lfQuality,      lf.lfPitchAndFamily};
    ziel += "POPFONT Vers. 3.11\r\n";
    bool erster = true;
    for (const std::int32_t w : werte) {
        if (!erster) {
            ziel += ' ';
        }
        ziel += ganzzahltext(w, 0);
        erster = false;
    }
    ziel += "\r\n";
    ziel += lf.lfFaceName;
    ziel += "\r\n";
}

// An empty slot counts as freed and gives true. The record itself and the glyph advances remain;
// slotgeladen reports false afterwards.
bool zeichensatzfreigeben(int n) {
    if (!slotgueltig(n) || n < 2) {
        return false;
    }
    auto& zeiger = schriftzustand.zeichensaetze[slot(n)];
    if (!zeiger) {
        return true;
    }
    t_char_vec& z = *zeiger;
    for (rglyphe& g : z.c) {
        if (g.anzahl > 0) {
            g.striche.clear();
            // clear alone would keep the vector's storage.
            g.striche.shrink_to_fit();
            g.anzahl = 0;
        }
    }
    z.charname.clear();
    z.charsetgeladen = false;
    return true;
}
