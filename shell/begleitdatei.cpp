#include "shell/begleitdatei.h"

#include "base/dateien.h"
#include "base/schalter.h"
#include "evaluation/auswertungseinstellungen.h"
#include "results/einheitentexte.h"
#include "results/ergebnisdaten.h"
#include "results/plan.h"
#include "shell/blockhalter.h"
#include "shell/projektbloecke.h"
#include "shell/projektdatei.h"
#include "shell/projektstand.h"
#include "shell/satztabelle.h"
#include "shell/zustand.h"

namespace {

constexpr std::string_view kennungsanfang = "RT4fuerDA2 V00";
// The file holds a few settings, legends and the blocks of three drawings.
constexpr std::int64_t maxbegleitgroesse = std::int64_t{1} << 30;

auto& aw() { return auswertungseinstellungen; }

bool zuerstlesen(rsatzleser& k) {
    std::int32_t w = 0;
    if (!k.f.ganz(w)) {
        return false;
    }
    bloecke().hauptzeichnung().setmitdrwletzuerstzuletzt(w == 5);
    return true;
}
void zuerstschreiben(tzeilenschreiber& f) { f.ganz(schalter(bloecke().hauptzeichnung().getmitdrwletzuerstzuletzt())); }

// "1 # text": a line whose first field is 1 gives the line less its first
// three characters; any other line leaves the text empty.
bool beschreibunglesen(rsatzleser& k, std::string& text) {
    std::string_view z;
    if (!k.f.zeile(z)) {
        return false;
    }
    std::int32_t eins = 0;
    if (ganzfeld(z.substr(0, z.find('#')), eins) && eins == 1 && z.size() > 3) {
        text = ansizuutf8(z.substr(3));
    }
    return true;
}
bool beschreibung1lesen(rsatzleser& k) { return beschreibunglesen(k, aw().datensatzbeschreibung[0]); }
bool beschreibung2lesen(rsatzleser& k) { return beschreibunglesen(k, aw().datensatzbeschreibung[1]); }
void beschreibung1schreiben(tzeilenschreiber& f) { f.zeile("1 #" + utf8zuansi(aw().datensatzbeschreibung[0])); }
void beschreibung2schreiben(tzeilenschreiber& f) { f.zeile("1 #" + utf8zuansi(aw().datensatzbeschreibung[1])); }

bool reservelesen(rsatzleser& k) {
    double w = 0;
    for (int i = 0; i < 27; ++i) {
        if (!k.f.real(w)) {
            return false;
        }
    }
    return true;
}
void reserveschreiben(tzeilenschreiber& f) {
    for (int i = 0; i < 27; ++i) {
        f.real(0);
    }
}

bool bodenlegendelesen(rsatzleser& k) { return bloecke().bodenlegende.load(k.f, 2); }
bool allgemeinlegendelesen(rsatzleser& k) { return bloecke().allgemeinlegende.load(k.f, 2); }
bool krfulegendelesen(rsatzleser& k) { return bloecke().krfulegende.load(k.f, 2); }
void bodenlegendeschreiben(tzeilenschreiber& f) { bloecke().bodenlegende.save(f); }
void allgemeinlegendeschreiben(tzeilenschreiber& f) { bloecke().allgemeinlegende.save(f); }
void krfulegendeschreiben(tzeilenschreiber& f) { bloecke().krfulegende.save(f); }

// The plan and section drawings and the title block; the hydrograph
// drawing is not in the file.
constexpr std::size_t zeichnungen[] = {0, 1, 3};

bool zeichnungenlesen(rsatzleser& k) {
    for (std::size_t i : zeichnungen) {
        if (!bloecke().zeichnungen[i].zeichnung().load(k.f, 2)) {
            return false;
        }
    }
    return true;
}
bool ebenenbitslesen(rsatzleser& k) {
    for (std::size_t i : zeichnungen) {
        if (!bloecke().zeichnungen[i].ebenenbits().load(k.f, 2)) {
            return false;
        }
    }
    return true;
}
void zeichnungenschreiben(tzeilenschreiber& f) {
    for (std::size_t i : zeichnungen) {
        bloecke().zeichnungen[i].zeichnung().save(f);
    }
}
void ebenenbitsschreiben(tzeilenschreiber& f) {
    for (std::size_t i : zeichnungen) {
        bloecke().zeichnungen[i].ebenenbits().save(f);
    }
}

// The records in file order.
const rsatz saetze[] = {
    eigensatz(zuerstlesen, zuerstschreiben, 2),
    eigensatz(beschreibung1lesen, beschreibung1schreiben, 2),
    eigensatz(beschreibung2lesen, beschreibung2schreiben, 2),
    ersatzsatz([]() -> std::int32_t& { return titelangaben.wasserstandbegriff; }, 6, 2),
    eigensatz(reservelesen, reserveschreiben, 2),
    eigensatz(bodenlegendelesen, bodenlegendeschreiben),
    eigensatz(allgemeinlegendelesen, allgemeinlegendeschreiben),
    ganzsatz([]() -> std::int32_t& { return aw().kreisbeschriften; }),
    ganzsatz([]() -> std::int32_t& { return aw().kreisefuellen; }),
    ganzsatz([]() -> std::int32_t& { return aw().kreissegmente; }),
    ganzsatz([]() -> std::int32_t& { return aw().kreissystemraendereintragen; }),
    ganzsatz([]() -> std::int32_t& { return aw().kreisnetzeintragen; }),
    realsatz([]() -> double& { return aw().kreisdurchmesser; }),
    // The world window, lower left corner first.
    realsatz([]() -> double& { return plan.xm1; }),
    realsatz([]() -> double& { return plan.ym1; }),
    realsatz([]() -> double& { return plan.xm2; }),
    realsatz([]() -> double& { return plan.ym2; }),
    ganzsatz([]() -> std::int32_t& { return plan.windowsschrift; }),
    realsatz([]() -> double& { return aw().streckeninkrement; }),
    realsatz([]() -> double& { return aw().zeitinkrement; }),
    realsatz([]() -> double& { return aw().stromlinienendzeit; }),
    realsatz([]() -> double& { return plan.schriftgroesseachsen; }),
    realsatz([]() -> double& { return plan.schriftgroesserest; }),
    realsatz([]() -> double& { return plan.schriftgroessestromlinien; }),
    ganzsatz([]() -> std::int32_t& { return aw().kreisnachkomma; }),
    ganzsatz([]() -> std::int32_t& { return programmzustand.reservewerte[6]; }),
    realsatz([]() -> double& { return plan.blattbreite; }),
    realsatz([]() -> double& { return plan.blatthoehe; }),
    realsatz([]() -> double& { return plan.randlinks; }),
    realsatz([]() -> double& { return plan.randrechts; }),
    realsatz([]() -> double& { return plan.randunten; }),
    realsatz([]() -> double& { return plan.randoben; }),
    realsatz([]() -> double& { return plan.plotrandlinks; }),
    realsatz([]() -> double& { return plan.plotrandrechts; }),
    realsatz([]() -> double& { return plan.plotrandunten; }),
    realsatz([]() -> double& { return plan.plotrandoben; }),
    eigensatz(zeichnungenlesen, zeichnungenschreiben),
    eigensatz(ebenenbitslesen, ebenenbitsschreiben, 3),
    eigensatz(krfulegendelesen, krfulegendeschreiben, 4),
};

}  // namespace

std::string begleitdateiname(const std::string& ergebnisdatei) { return endungersetzen(ergebnisdatei, ".da2"); }

int begleitkennung(std::string_view zeile) {
    if (zeile.size() != kennungsanfang.size() + 1 || zeile.substr(0, kennungsanfang.size()) != kennungsanfang) {
        return 0;
    }
    const char v = zeile.back();
    return v >= '1' && v <= '4' ? v - '0' : 0;
}

bool begleitdateilesen(std::string_view text) {
    tzeilenleser f(text);
    std::string_view z;
    const int version = f.zeile(z) ? begleitkennung(z) : 0;
    if (version == 0) {
        return false;
    }
    tprojektstand vorher(false);
    aw().datensatzbeschreibung = {};
    bloecke().hauptzeichnung().setmitdrwletzuerstzuletzt(false);
    rsatzleser k{f, version};
    if (!saetzelesen(saetze, k)) {
        vorher.zurueck();
        return false;
    }
    auto& p = plan;
    if (p.bezugshoehe > 0) {
        p.blattfaktor = p.blatthoehe / p.bezugshoehe;
    }
    return true;
}

std::string begleittext(int version) {
    tzeilenschreiber f;
    f.zeile(std::string(kennungsanfang) + static_cast<char>('0' + version));
    saetzeschreiben(saetze, f, version);
    return f.nehmen();
}

bool da2lesen() {
    const std::string name = begleitdateiname(ergebnisdaten.ergebnisdateiname);
    std::string text;
    return dateiexistiert(name) && dateitext(name, text, maxbegleitgroesse) && begleitdateilesen(text);
}
