/*
 * Keeps a status bar whose parts share the screen width by weight, and fits the view window above
 * it when the frame is resized. Window work goes through plattform.oberflaeche; binaktiv tells
 * whether a bar window exists and gates the text and part calls. Weights given to setzebreite are
 * just stored and reach the window at the next init or setzeparts.
 */
#include "base/dialogs/statuszeile.h"

#include <algorithm>
#include <cmath>

#include "base/dialogs/ikonenleiste.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/textcodec.h"
#include "platform/oberflaeche.h"
#include "platform/plattform.h"

tstatusbar* statuszeile = nullptr;

namespace {

// Status texts are assembled from pieces: part-text replacement.
std::string statustext(std::string_view s) {
    // Table entries of at least 5 UTF-16 units may replace parts of a text that is not found
    // whole; 2 ties the call to the dialog switch.
    return uebersetze(s, 5, 2);
}

}  // namespace

std::vector<int> statusrechtekanten(const std::array<int, statusmaxparts + 1>& breiten, int n, int breite) {
    n = std::clamp(n, 0, statusmaxparts);
    double summe = 0;
    for (int k = 1; k <= n; ++k) {
        summe += breiten[k];
    }
    std::vector<int> kanten;
    int kante = 0;
    for (int k = 1; k <= n; ++k) {
        // Weights that sum to nothing would divide by zero: the parts then
        // end at the right edge.
        const double teil = summe != 0 ? std::nearbyint(breiten[k] / summe * breite) : breite;
        // Each width is rounded on its own and then added up, so three weights of 100 over 1000
        // pixels give 333, 666 and 999. The limit keeps the cast to int in range.
        kante += static_cast<int>(std::clamp(teil, -1e6, 1e6));
        kanten.push_back(kante);
    }
    return kanten;
}

tstatusbar::tstatusbar(tfensterid hhwnd, int nanzparts, std::string_view /*name*/)
    : hwndmain(hhwnd), anzparts(std::clamp(nanzparts, 1, statusmaxparts)) {
    breiten.fill(100);
    breiten[0] = 0;
}

tstatusbar::~tstatusbar() {
    deinit();
    if (statuszeile == this) {
        statuszeile = nullptr;
    }
}

void tstatusbar::init() {
    // A repeated init destroys the previous window first, since its id is overwritten below.
    deinit();
    hwndstatusbar = plattform.oberflaeche->statusfenstererzeugen(hwndmain);
    binaktiv = hwndstatusbar != tfensterid{};
    setzeparts(anzparts);
}

void tstatusbar::setzebreite(int nr, int nbreite) {
    if (nr >= 1 && nr <= statusmaxparts) {
        breiten[nr] = nbreite;
    }
}

void tstatusbar::deinit() {
    if (hwndstatusbar != tfensterid{}) {
        plattform.oberflaeche->fensterzerstoeren(hwndstatusbar);
    }
    hwndstatusbar = {};
    binaktiv = false;
}

void tstatusbar::setzeparts(int myanzparts) {
    if (!binaktiv) {
        return;
    }
    plattform.oberflaeche->statusteile(
        hwndstatusbar, statusrechtekanten(breiten, myanzparts, plattform.oberflaeche->bildschirmbreite()));
}

void tstatusbar::setzetext(std::string_view s, int nr, int sch) {
    if (!binaktiv || nr < 1 || nr > anzparts) {
        return;
    }
    const std::string text = sch != 0 ? std::string(s) : statustext(s);
    plattform.oberflaeche->statustextsetzen(hwndstatusbar, nr, utf8anfang(text, statusmaxtext));
}

std::string tstatusbar::holetext(int nr) {
    std::string text;
    if (!binaktiv || nr < 1 || nr > anzparts || !plattform.oberflaeche->statustextholen(hwndstatusbar, nr, text)) {
        return {};
    }
    return text;
}

bool tstatusbar::wmsize(tfensterid myhwnd, std::uintptr_t /*wparam*/, std::intptr_t lparam) {
    auto& o = *plattform.oberflaeche;
    const int breite = static_cast<int>(lparam & 0xFFFF);
    const int hoehe = static_cast<int>((lparam >> 16) & 0xFFFF);
    // Without a bar the height 0 lets the view reach the lower edge. With a client height of 600,
    // icons of 40 and a bar of 20, the view starts at 40 and is 540 high, and the bar sits at 580.
    const int h = binaktiv ? o.fensterhoehe(hwndstatusbar) : 0;
    int rbreite = 0, rhoehe = 0;
    o.clientgroesse(myhwnd, rbreite, rhoehe);
    const int b = ikonenleiste ? ikonenleiste->gethoehe() : 0;
    if (geraetezustand.ansichtfenster != tfensterid{}) {
        o.fensterbewegen(geraetezustand.ansichtfenster, 0, b, breite, std::max(0, rhoehe - b - h));
    }
    if (binaktiv) {
        o.fensterbewegen(hwndstatusbar, 0, hoehe - h, breite, h);
    }
    return true;
}
