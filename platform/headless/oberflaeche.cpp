/*
 * Keeps windows, bars and bitmaps in plain containers instead of a real window system. Creating a
 * window or bitmap takes the next number of one shared counter, and later calls look that number
 * up in the maps for status bars, icon bars or bitmap sizes. Menu bars differ: their handle is a
 * position in leisten plus one. Clicks and button queries are passed on to the receiver given to
 * leisteerzeugen, which is kept as a bare pointer and so must outlive its bar.
 */
#include "platform/headless/oberflaeche.h"

#include <algorithm>

#include "platform/plattform.h"
#include "platform/system.h"

namespace {

bool enthaelt(const std::vector<rmenuepopupplan>& plan, int nummer) {
    for (const auto& p : plan) {
        for (const auto& e : p.eintraege) {
            if (e.nummer == nummer) {
                return true;
            }
        }
    }
    return false;
}

std::uintptr_t nummer(tfensterid f) {
    return static_cast<std::uintptr_t>(f);
}

}  // namespace

// Appends even when the window already has a bar, so handles given out earlier keep their meaning.
// The first bar sits at index 0 and gets handle 1, which leaves 0 free to mean no bar.
std::uintptr_t theadlessoberflaeche::menueleistesetzen(tfensterid fenster, const std::vector<rmenuepopupplan>& plan) {
    leisten.push_back({fenster, plan, {}, {}});
    return leisten.size();
}

// Like a real bar, a command number that the bar lacks changes nothing.
void theadlessoberflaeche::menueaktivieren(std::uintptr_t leiste, int nummer, bool an) {
    // The range test must stay in front: for handle 0 the subtraction would wrap around and index
    // far outside the vector.
    if (leiste >= 1 && leiste <= leisten.size() && enthaelt(leisten[leiste - 1].plan, nummer)) {
        leisten[leiste - 1].grau[nummer] = !an;
    }
}

void theadlessoberflaeche::menuehaken(std::uintptr_t leiste, int nummer, bool an) {
    if (leiste >= 1 && leiste <= leisten.size() && enthaelt(leisten[leiste - 1].plan, nummer)) {
        leisten[leiste - 1].haken[nummer] = an;
    }
}

std::uintptr_t theadlessoberflaeche::neuesfenster() {
    const auto f = naechstesfenster++;
    lebend.insert(f);
    return f;
}

// The erase from lebend doubles as the test for a living window, so a second call for the same
// number returns early and the receiver is told only once.
void theadlessoberflaeche::fensterzerstoeren(tfensterid fenster) {
    const auto f = nummer(fenster);
    if (!lebend.erase(f)) {
        return;
    }
    status.erase(f);
    // A bar window tells its owner, as the window procedure does.
    if (const auto i = ikonenleisten.find(f); i != ikonenleisten.end()) {
        // The pointer is copied out because the erase ends the entry it is stored in. The receiver
        // is called last, so if it calls back into this object it finds the bar already gone.
        auto* empfaenger = i->second.empfaenger;
        ikonenleisten.erase(i);
        empfaenger->fensterzerstoert();
    }
}

void theadlessoberflaeche::fensterbewegen(tfensterid fenster, int x, int y, int b, int h) {
    lage[nummer(fenster)] = {x, y, b, h};
}

void theadlessoberflaeche::clientgroesse(tfensterid fenster, int& b, int& h) {
    // Indexing the map adds an empty rectangle for a window without a given size, so such a window
    // reports 0 by 0.
    const auto r = client[nummer(fenster)];
    b = r.breite;
    h = r.hoehe;
}

// A status bar gets the common statushoehe even if hoehen has an entry for it; other windows need
// one there or report 0.
int theadlessoberflaeche::fensterhoehe(tfensterid fenster) {
    const auto f = nummer(fenster);
    if (status.count(f)) {
        return statushoehe;
    }
    return hoehen.count(f) ? hoehen[f] : 0;
}

tfensterid theadlessoberflaeche::statusfenstererzeugen(tfensterid eltern) {
    const auto f = neuesfenster();
    // This entry is what makes the number a status bar for statusteile, the text calls and
    // fensterhoehe.
    status[f].eltern = eltern;
    return tfensterid{f};
}

void theadlessoberflaeche::statusteile(tfensterid s, const std::vector<int>& rechtekanten) {
    if (const auto i = status.find(nummer(s)); i != status.end()) {
        i->second.rechtekanten = rechtekanten;
    }
}

void theadlessoberflaeche::statustextsetzen(tfensterid s, int teil, std::string_view text) {
    if (const auto i = status.find(nummer(s)); i != status.end()) {
        i->second.texte[teil] = text;
        // Counts each text set, also when it equals the one already there.
        ++i->second.neuzeichnen;
    }
}

bool theadlessoberflaeche::statustextholen(tfensterid s, int teil, std::string& text) {
    const auto i = status.find(nummer(s));
    if (i == status.end()) {
        return false;
    }
    // A part that was never written gives an empty text and still true; false means only that the
    // status bar is unknown.
    text = i->second.texte[teil];
    return true;
}

// Bitmaps draw on the window counter, so a bitmap and a window never share a number. bildfreigeben
// removes the number from bilder only, so bildmasse still knows the size afterwards.
std::uintptr_t theadlessoberflaeche::neuesbild(int b, int h) {
    const auto f = naechstesfenster++;
    bilder.insert(f);
    bildgroessen_[f] = {f, b, h};
    return f;
}

rbild theadlessoberflaeche::ikonenbild(std::string_view name) {
    if (!bildnamen.empty() && !bildnamen.count(std::string(name))) {
        return {};
    }
    // Each call makes a fresh bitmap, also for a name asked before, so each result has to be
    // released on its own.
    const auto f = neuesbild(26, 26);
    return bildgroessen_[f];
}

rbild theadlessoberflaeche::bildmasse(std::uintptr_t bitmap) {
    const auto i = bildgroessen_.find(bitmap);
    return i == bildgroessen_.end() ? rbild{} : i->second;
}

tfensterid theadlessoberflaeche::leisteerzeugen(const rleistenplan& plan, tikonenleistenempfaenger& empfaenger) {
    const auto f = neuesfenster();
    auto& l = ikonenleisten[f];
    l.plan = plan;
    l.empfaenger = &empfaenger;
    for (const auto& k : plan.knoepfe) {
        // The tooltips start as copies from the plan; knopftooltip later replaces them here and
        // leaves the stored plan as it was.
        l.tooltips[k.nummer] = k.tooltip;
    }
    return tfensterid{f};
}

void theadlessoberflaeche::knopftooltip(tfensterid leiste, int knopf, std::string_view text) {
    if (const auto i = ikonenleisten.find(nummer(leiste)); i != ikonenleisten.end()) {
        i->second.tooltips[knopf] = text;
    }
}

void theadlessoberflaeche::knopfneuzeichnen(tfensterid leiste, int knopf) {
    if (ikonenleisten.count(nummer(leiste))) {
        knoepfeneu.emplace_back(nummer(leiste), knopf);
    }
}

namespace {

bool knopfda(const theadlessoberflaeche::rikonenleiste& l, int knopf) {
    return std::any_of(l.plan.knoepfe.begin(), l.plan.knoepfe.end(),
                       [knopf](const rikonenknopfplan& k) { return k.nummer == knopf; });
}

}  // namespace

// True means that the button exists, not that the click had an effect. The receiver is asked about
// the lock first, and knopfklick is not called while it holds.
bool theadlessoberflaeche::klicken(tfensterid leiste, int knopf) {
    const auto i = ikonenleisten.find(nummer(leiste));
    if (i == ikonenleisten.end() || !knopfda(i->second, knopf)) {
        return false;
    }
    // From here on only the receiver is used, not the iterator, since knopfklick may lead to the
    // bar being destroyed and its map entry erased.
    auto* e = i->second.empfaenger;
    if (e->klickgesperrt()) {
        plattform.system->piepen();
    } else if (!e->knopfklick(knopf)) {
        knopfnachrichten.push_back(e->knopfnachricht(knopf));
    }
    return true;
}

bool theadlessoberflaeche::gedrueckt(tfensterid leiste, int knopf) {
    const auto i = ikonenleisten.find(nummer(leiste));
    return i != ikonenleisten.end() && knopfda(i->second, knopf) && i->second.empfaenger->knopfgedrueckt(knopf);
}

std::uintptr_t theadlessoberflaeche::knopfbild(tfensterid leiste, int knopf) {
    const auto i = ikonenleisten.find(nummer(leiste));
    return i != ikonenleisten.end() && knopfda(i->second, knopf) ? i->second.empfaenger->knopfbild(knopf) : 0;
}
