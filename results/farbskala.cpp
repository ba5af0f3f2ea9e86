/*
 * Keeps the rules of a colour scale and of the colour bar's labels, and moves their values into
 * and out of a settings dialog. bereich and farben add the items and note their numbers, which
 * lesen, istknopf and farbewaehlen use later, so both must have run on the same dialog first.
 * lesen applies none of the scale's rules: maengel judges the values as entered, while anzahl and
 * baender bring the count to what a picture can draw.
 */
#include "results/farbskala.h"

#include <algorithm>

#include "base/dialogs/diazuvo.h"
#include "base/dialogs/farben.h"
#include "base/zahltext.h"

namespace {

// The least number of bands the picture draws.
std::int32_t mindestbaender(tfarbbild bild) { return bild == tfarbbild::farbplan ? 2 : 4; }

}  // namespace

// The upper limit holds for both pictures, the lower one for the plan alone: a count of 1 becomes
// 2 for the plan and stays 1 for the 3D view.
std::int32_t rfarbskala::anzahl(tfarbbild bild) const {
    const std::int32_t n = std::min(anzcolfla, maxfarbbaender);
    return bild == tfarbbild::farbplan ? std::max(n, mindestbaender(bild)) : n;
}

// For the 3D view 3 gives 0 and 4 gives 4. The plan never gets 0, as anzahl has already raised its
// count to 2.
std::int32_t rfarbskala::baender(tfarbbild bild) const {
    const std::int32_t n = anzahl(bild);
    return n >= mindestbaender(bild) ? n : 0;
}

void rfarbskala::pruefen() {
    anzcolfla = std::min(anzcolfla, maxfarbbaender);
    startmitblau = schalter(startmitblau == schalterja);
}

// Tests the raw anzcolfla, because the count from anzahl is already limited and could never be too
// large.
rfarbskalamaengel rfarbskala::maengel(tfarbbild bild) const {
    rfarbskalamaengel m;
    m.zuwenige = anzcolfla < mindestbaender(bild);
    m.zuviele = anzcolfla > maxfarbbaender;
    m.leer = hminfarb >= hmaxfarb;
    return m;
}

void tfarbskalafelder::bereich(tdiazuvo& d, const rfarbskala& s, std::string_view minimum, std::string_view maximum,
                               std::string (*text)(double)) {
    fmin = d.feldzeile(8, 180, 30, minimum, text(s.hminfarb), dialogart::zahlfeld);
    fmax = d.feldzeile(8, 180, 56, maximum, text(s.hmaxfarb), dialogart::zahlfeld);
    extrem = d.add(8, 86, "E&xtremwerte ermitteln ...       ", dialogart::knopf, 0);
    d.addumrahmung({.links = 0, .oben = 30, .zeichen = 40, .unten = 86}, "Isolinienwerte", 0);
}

void tfarbskalafelder::farben(tdiazuvo& d, const rfarbskala& s, int oben, int y, std::string_view anzahl, int anzahlx) {
    farbe1 = d.addfarbbutton(8, y, "Farbe &1", dialogart::knopf, "XXXXX", s.rot1, s.gruen1, s.blau1, 0);
    farbe2 = d.addfarbbutton(160, y, "Farbe &2", dialogart::knopf, "XXXXX", s.rot2, s.gruen2, s.blau2, 0);
    fanz = d.feldzeile(8, anzahlx, y + 36, anzahl, ganzzahltext(s.anzcolfla, 1), dialogart::ganzzahlfeld);
    wechsel = d.add(8, y + 62, "&Farbfolge wechseln", tdiazuvo::setze56(s.startmitblau == schalterja), 0);
    d.addumrahmung({.links = 0, .oben = oben, .zeichen = 40, .unten = y + 62}, "Farbfüllungen", 0);
}

void tfarbskalafelder::lesen(const tdiazuvo& d, rfarbskala& s) const {
    d.getdoub(fmin, s.hminfarb);
    d.getdoub(fmax, s.hmaxfarb);
    d.getint(fanz, s.anzcolfla);
    s.startmitblau = d.getbool56(wechsel);
}

bool tfarbskalafelder::farbewaehlen(int knopf, rfarbskala& s) const {
    if (knopf == farbe1) {
        farbdialog(s.rot1, s.gruen1, s.blau1, "Farbe 1", false);
        return true;
    }
    if (knopf == farbe2) {
        farbdialog(s.rot2, s.gruen2, s.blau2, "Farbe 2", false);
        return true;
    }
    return false;
}

int farbleistengroessefeld(tdiazuvo& d, int x, int y, double imag) {
    return d.add(x, y, zahltext(imag / 10, 5, 1), dialogart::zahlfeld, 1);
}

std::int32_t rfarbleiste::format(std::int32_t a) { return std::clamp(a, -5, 5); }

double rfarbleiste::groessezehntel(double zehntel) {
    // The negated test also catches a NaN, which gets the smallest size just as zero and negative
    // input do.
    if (!(zehntel > 0)) {
        return 1.0;
    }
    return std::min(zehntel, 60.0);
}

void rfarbleiste::pruefen() {
    aaaaws = format(aaaaws);
    imag_farbleiste = groessezehntel(imag_farbleiste);
    farbbalken_text_eintragen = schalter(farbbalken_text_eintragen == schalterja);
}

void farbleistengroesselesen(const tdiazuvo& d, int feld, double& imag) {
    // 25 tenths become 2.5 mm here, and groesse turns them back into 25.
    double g = imag / 10;
    d.getdoub(feld, g);
    imag = rfarbleiste::groesse(g);
}
