#include "drawing/model/tabelle.h"

#include <algorithm>

#include "base/dialogs/uebersetzer.h"
#include "base/zahltext.h"
#include "graphics/formen.h"

void inittabstyle(tucollectabstyledaten& a) {
    a = {};
}

tucollectabelle::tucollectabelle() : myname(uebersetzedialog("Tabelle")) {
    null();
}

void tucollectabelle::null() {
    inittabstyle(a);
    mybreite = myhoehe = mysumhoehe = mygetzeilenhoehe = 1;
    rmagtab = 25;
    rmagueb = 35;
    yleg = 0;
    // Without the translator the first heading row stays empty.
    const bool mituebersetzer = uebersetzer != nullptr;
    tabuberschrift1[1] = mituebersetzer ? uebersetzedialog("Tiefe") : std::string();
    tabuberschrift2[1] = "[m]";
    for (int k = 2; k <= tabellenspalten; ++k) {
        const auto i = static_cast<std::size_t>(k);
        tabuberschrift1[i] = mituebersetzer ? uebersetzedialog("Spalte") + " " + ganzzahltext(k - 1, 0) : std::string();
        tabuberschrift2[i] = "[-]";
    }
    for (int i = 0; i <= tabellenzeilen; ++i) {
        auto& z = tabzeile[static_cast<std::size_t>(i)];
        z.tiefe = i;
        for (int j = 1; j <= tabellenspalten; ++j) {
            z.wert[static_cast<std::size_t>(j)] = ganzzahltext(i, 0) + "/" + ganzzahltext(j, 0);
        }
    }
}

double tucollectabelle::gettabellenhoehe() const {
    if (a.tiefenorientiert == 5) {
        // A row count from a file is checked by its reader; clamp anyway.
        const auto n = static_cast<std::size_t>(std::clamp(anzzeilen, 0, tabellenzeilen));
        return tabzeile[n].tiefe;
    }
    return anzzeilen * mygetzeilenhoehe;
}

void tucollectabelle::umrissbestimmen(double& xmin, double& ymin, double& xmax, double& ymax) const {
    const double xa = xleg, xb = xleg + mybreite;
    const double ya = yleg - gettabellenhoehe(), yb = yleg + mysumhoehe;
    xmin = std::min({xmin, xa, xb});
    xmax = std::max({xmax, xa, xb});
    ymin = std::min({ymin, ya, yb});
    ymax = std::max({ymax, ya, yb});
}

void tucollectabelle::kopieren(tucollectabelle& ziel, const tucollectabelle& quelle) {
    ziel = quelle;
}

bool tabellengleich(const tucollectabelle& a, const tucollectabelle& b) {
    return a.a == b.a && a.myname == b.myname && a.anzspalten == b.anzspalten && a.anzzeilen == b.anzzeilen &&
           a.xleg == b.xleg && a.yleg == b.yleg && a.mybreite == b.mybreite && a.mysumhoehe == b.mysumhoehe &&
           a.myhoehe == b.myhoehe && a.rmagueb == b.rmagueb && a.rmagtab == b.rmagtab &&
           a.tmptabzeile == b.tmptabzeile && a.breiten == b.breiten && a.tabuberschrift1 == b.tabuberschrift1 &&
           a.tabuberschrift2 == b.tabuberschrift2 && a.tabzeile == b.tabzeile &&
           a.mygetzeilenhoehe == b.mygetzeilenhoehe;
}

void tucollectabelle::rahmen() const {
    verschieberahmen(0, 0);
}

void tucollectabelle::verschieberahmen(double drx, double dry) const {
    ::rechteck(0, xleg + drx, xleg + mybreite + drx, yleg - gettabellenhoehe() + dry, yleg + mysumhoehe + dry);
}
