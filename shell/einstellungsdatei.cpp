#include "shell/einstellungsdatei.h"

#include <cmath>
#include <limits>
#include <vector>

#include "base/dateien.h"
#include "base/dialogs/dateidialoge.h"
#include "base/textzeilen.h"
#include "base/zahltext.h"
#include "base/zuletzt.h"
#include "evaluation/auswertungseinstellungen.h"
#include "legends/legendeneinstellungen.h"
#include "results/einheitentexte.h"
#include "results/plan.h"
#include "shell/blockhalter.h"
#include "shell/projektbloecke.h"
#include "shell/projektdatei.h"
#include "shell/projektstand.h"
#include "shell/satztabelle.h"
#include "shell/zustand.h"

namespace {

constexpr std::string_view kennungsanfang = "Einstellung KRUV V0";
constexpr int einstellungsversion = 9;
// Settings, eight legend blocks and 40 pens: a larger file is no settings file.
constexpr std::int64_t maxeinstellungsgroesse = std::int64_t{1} << 24;

auto& aw() { return auswertungseinstellungen; }
auto& lg() { return legendeneinstellungen; }
auto& pz() { return programmzustand; }
auto& za() { return zeitanzeige; }

template <ttextblock& (*block)()>
bool blocklesen(rsatzleser& k) {
    return block().load(k.f, 2);
}
template <ttextblock& (*block)()>
void blockschreiben(tzeilenschreiber& f) {
    block().save(f);
}
template <ttextblock& (*block)()>
constexpr rsatz blocksatz() {
    return eigensatz(blocklesen<block>, blockschreiben<block>);
}

ttextblock& nwfulegende() { return bloecke().nwfulegende; }
ttextblock& duvtlegende() { return bloecke().duvtlegende; }
ttextblock& krfulegende() { return bloecke().krfulegende; }
ttextblock& schnittlegende() { return bloecke().schnittlegende.altform(); }
ttextblock& bodenlegende() { return bloecke().bodenlegende; }
ttextblock& allgemeinlegende() { return bloecke().allgemeinlegende; }
ttextblock& ganglegende() { return bloecke().ganglegende; }
ttextblock& fortschrittlegende() { return bloecke().ganglinienfortschrittlegende; }

// A real taken only when it is finite (and fits the pen's width).
void endlichfloat(double w, float& ziel) {
    if (std::isfinite(w) && std::fabs(w) <= std::numeric_limits<float>::max()) {
        ziel = static_cast<float>(w);
    }
}

// The hydrograph pens: a count, then per pen "r g b width" and "kind
// length". Pens beyond the 40 there are are not read.
bool stiftelesen(rsatzleser& k) {
    std::int32_t n = 0;
    if (!k.f.ganz(n)) {
        return false;
    }
    auto& a = aw();
    for (std::int32_t i = 0; i < std::min(n, maxganglinien); ++i) {
        std::string_view z;
        if (!k.f.zeile(z)) {
            return false;
        }
        const auto w = woerter(z, " ");
        std::array<std::int32_t, 3> rgb{};
        double breite = 0, laenge = 0;
        if (w.size() < 4 || !ganzfeld(w[0], rgb[0]) || !ganzfeld(w[1], rgb[1]) || !ganzfeld(w[2], rgb[2]) ||
            !realfeld(w[3], breite)) {
            return false;
        }
        if (!k.f.zeile(z)) {
            return false;
        }
        const auto u = woerter(z, " ");
        std::int32_t art = 0;
        if (u.size() < 2 || !ganzfeld(u[0], art) || !realfeld(u[1], laenge)) {
            return false;
        }
        auto& s = a.ganglinienstifte[static_cast<std::size_t>(i)];
        auto& d = a.ganglinienstrich[static_cast<std::size_t>(i)];
        s.r = niedrigesbyte(rgb[0]);
        s.g = niedrigesbyte(rgb[1]);
        s.b = niedrigesbyte(rgb[2]);
        endlichfloat(breite, s.penwidth);
        d.artstrichel = art;
        if (std::isfinite(laenge)) {
            d.laengestrichel = laenge;
        }
    }
    return true;
}
void stifteschreiben(tzeilenschreiber& f) {
    const auto& a = aw();
    f.ganz(maxganglinien);
    for (std::size_t i = 0; i < a.ganglinienstifte.size(); ++i) {
        const auto& s = a.ganglinienstifte[i];
        const auto& d = a.ganglinienstrich[i];
        f.zeile(ganzzahltext(s.r, 1) + " " + ganzzahltext(s.g, 1) + " " + ganzzahltext(s.b, 1) + " " +
                standardrealtext(static_cast<double>(s.penwidth)));
        f.zeile(ganzzahltext(d.artstrichel, 1) + " " + standardrealtext(d.laengestrichel));
    }
}

// The records in file order, after the identifier.
const rsatz saetze[] = {
    ganzsatz([]() -> std::int32_t& { return plan.windowsschrift; }),
    ganzsatz([]() -> std::int32_t& { return lg().zeitstricheintragen; }, 9),
    realsatz([]() -> double& { return pz().potentialbereich.abstd; }),
    realsatz([]() -> double& { return aw().streckeninkrement; }),
    realsatz([]() -> double& { return aw().zeitinkrement; }),
    realsatz([]() -> double& { return aw().stromlinienendzeit; }),
    realsatz([]() -> double& { return plan.schriftgroesseachsen; }),
    realsatz([]() -> double& { return plan.schriftgroesserest; }),
    ganzsatz([]() -> std::int32_t& { return aw().beschriftungimmernach; }),
    realsatz([]() -> double& { return aw().beschriftungszeitabstand; }),
    realsatz([]() -> double& { return plan.schriftgroessestromlinien; }),
    ganzsatz([]() -> std::int32_t& { return aw().kreisnachkomma; }),
    ganzsatz([]() -> std::int32_t& { return pz().reservewerte[6]; }),
    ganzsatz([]() -> std::int32_t& { return pz().reservewerte[5]; }),
    realsatz([]() -> double& { return plan.schriftgroesseganglinienschnitt; }),
    realsatz([]() -> double& { return plan.randlinks; }),
    realsatz([]() -> double& { return plan.randrechts; }),
    realsatz([]() -> double& { return plan.randunten; }),
    realsatz([]() -> double& { return plan.randoben; }),
    realsatz([]() -> double& { return plan.plotrandlinks; }),
    realsatz([]() -> double& { return plan.plotrandrechts; }),
    realsatz([]() -> double& { return plan.plotrandunten; }),
    realsatz([]() -> double& { return plan.plotrandoben; }),
    // The time texts cope with any of these values.
    ganzsatz([]() -> std::int32_t& { return za().zeitstellen; }),
    ganzsatz([]() -> std::int32_t& { return za().monatsbeginn; }),
    ganzsatz([]() -> std::int32_t& { return za().monatsjahr; }),
    blocksatz<nwfulegende>(),
    blocksatz<duvtlegende>(),
    blocksatz<krfulegende>(),
    blocksatz<schnittlegende>(),
    blocksatz<bodenlegende>(),
    blocksatz<allgemeinlegende>(),
    blocksatz<ganglegende>(),
    ganzsatz([]() -> std::int32_t& { return aw().alteganglinienform; }),
    ganzsatz([]() -> std::int32_t& { return za().zeitdimension; }),
    ganzsatz([]() -> std::int32_t& { return za().starttag; }),
    ganzsatz([]() -> std::int32_t& { return za().startmonat; }),
    ganzsatz([]() -> std::int32_t& { return za().startjahr; }),
    ganzsatz([]() -> std::int32_t& { return za().startstunde; }),
    ganzsatz([]() -> std::int32_t& { return lg().ganglinienbuchstaben; }),
    ganzsatz([]() -> std::int32_t& { return za().zeitalsdatum; }),
    realsatz([]() -> double& { return aw().zeitschrittgroesse; }),
    ganzsatz([]() -> std::int32_t& { return pz().daumenkinobildwechsel; }),
    ganzsatz([]() -> std::int32_t& { return pz().daumenkinokonstant; }),
    ganzsatz([]() -> std::int32_t& { return pz().daumenkinovonanfang; }),
    ganzsatz([]() -> std::int32_t& { return lg().standrohr; }),
    realsatz([]() -> double& { return lg().standrohrbreite; }),
    blocksatz<fortschrittlegende>(),
    eigensatz(stiftelesen, stifteschreiben),
};

void ungeeignet() { programmmeldung("Fehler", "Datei ungeeignet !|", "OK      |", 1); }

}  // namespace

int einstellungskennung(std::string_view zeile) {
    if (zeile.size() != kennungsanfang.size() + 1 || zeile.substr(0, kennungsanfang.size()) != kennungsanfang) {
        return 0;
    }
    const char v = zeile.back();
    return v == '8' || v == '9' ? v - '0' : 0;
}

teinstellunglesen einstellungentextlesen(std::string_view text) {
    tzeilenleser f(text);
    std::string_view z;
    const int version = f.zeile(z) ? einstellungskennung(z) : 0;
    if (version == 0) {
        return teinstellunglesen::fremd;
    }
    tprojektstand vorher(false);
    rsatzleser k{f, version};
    if (!saetzelesen(saetze, k)) {
        vorher.zurueck();
        return teinstellunglesen::abgelehnt;
    }
    return teinstellunglesen::gelesen;
}

std::string einstellungstext() {
    tzeilenschreiber f;
    f.zeile(std::string(kennungsanfang) + ganzzahltext(einstellungsversion, 1));
    saetzeschreiben(saetze, f, einstellungsversion);
    return f.nehmen();
}

void einstellungenspeichern() {
    auto& z = pz();
    std::string maske = z.einstellungsdateimaske, name = z.einstellungsdateiname;
    if (!speicherdialog(maske, name)) {
        return;
    }
    z.einstellungsdateimaske = maske;
    z.einstellungsdateiname = name;
    if (!textersetzen(name, einstellungstext())) {
        speicherfehlermeldung(name);
    }
}

bool einstellunglesen(bool ohnedialog) {
    auto& z = pz();
    if (ohnedialog) {
        if (!dateiexistiert(z.einstellungsdateiname)) {
            return false;
        }
    } else {
        std::string maske = z.einstellungsdateimaske, name = z.einstellungsdateiname;
        if (!oeffnendialog(maske, name)) {
            return false;
        }
        z.einstellungsdateimaske = maske;
        z.einstellungsdateiname = name;
    }
    std::string text;
    const bool gelesen = dateitext(z.einstellungsdateiname, text, maxeinstellungsgroesse) &&
                         einstellungentextlesen(text) == teinstellunglesen::gelesen;
    if (!gelesen && !ohnedialog) {
        ungeeignet();
    }
    return gelesen;
}
