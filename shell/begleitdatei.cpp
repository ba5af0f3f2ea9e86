/*
 * Reads the text of a companion file into the program's shared settings, plan and blocks, and can
 * write the same text from them. One table of records serves both directions, so reading and
 * writing follow the same order; the entries reach the global state through small functions.
 * Control runs from da2lesen, which finds the file beside the result file, to begleitdateilesen,
 * which checks the identifier, takes a snapshot of the state and hands table, reader and snapshot
 * to saetzelesen. The snapshot has to come before the first change to the state.
 */
#include "shell/begleitdatei.h"

#include <string>

#include "base/dateien.h"
#include "base/dialogs/uebersetzer.h"
#include "base/zuletzt.h"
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

// The common start of the identifier line; one version digit follows it, so version 3 reads
// "RT4fuerDA2 V003".
constexpr std::string_view kennungsanfang = "RT4fuerDA2 V00";
// The file holds a few settings, legends and the blocks of three drawings.
constexpr std::int64_t maxbegleitgroesse = std::int64_t{1} << 30;

auto& aw() { return auswertungseinstellungen; }

// "1 # text": a line whose first field is 1 gives the line less its first
// three characters; any other line leaves the text empty.
bool beschreibunglesen(rsatzleser& k, std::string& text) {
    // Only a missing line counts as a failure here. A line that does not start with 1 is still
    // consumed, so the next record starts at its own line, and text keeps what it held; it ends up
    // empty because begleitdateilesen cleared it beforehand.
    std::string_view z;
    if (!k.f.zeile(z)) {
        return false;
    }
    std::int32_t eins = 0;
    // Without a '#' find gives npos and the whole line is tried as the number. The size test keeps
    // substr(3) from yielding an empty text: "1 #Sand" gives "Sand", while the bare "1 #" written
    // for an empty description changes nothing.
    if (ganzfeld(z.substr(0, z.find('#')), eins) && eins == 1 && z.size() > 3) {
        text = ansizuutf8(z.substr(3));
    }
    return true;
}
bool beschreibung1lesen(rsatzleser& k) { return beschreibunglesen(k, aw().datensatzbeschreibung[0]); }
bool beschreibung2lesen(rsatzleser& k) { return beschreibunglesen(k, aw().datensatzbeschreibung[1]); }
// No blank after the '#', because the reader drops exactly three characters; a blank would come
// back as part of the description. The text is UTF-8 in memory and ANSI in the file, hence the
// conversion here and its reverse in beschreibunglesen.
void beschreibung1schreiben(tzeilenschreiber& f) { f.zeile("1 #" + utf8zuansi(aw().datensatzbeschreibung[0])); }
void beschreibung2schreiben(tzeilenschreiber& f) { f.zeile("1 #" + utf8zuansi(aw().datensatzbeschreibung[1])); }

// These three functions name the legends for blocksatz, which takes a function as its template
// argument; the table therefore needs no block object when it is set up.
ttextblock& bodenlegende() { return bloecke().bodenlegende; }
ttextblock& allgemeinlegende() { return bloecke().allgemeinlegende; }
ttextblock& krfulegende() { return bloecke().krfulegende; }

// The plan and section drawings and the title block; the hydrograph
// drawing is not in the file.
constexpr std::size_t zeichnungen[] = {0, 1, 3};

// Stops at the first drawing that does not load. Drawings before it have then already been
// replaced, so undoing them is left to the snapshot taken in begleitdateilesen.
bool zeichnungenlesen(rsatzleser& k) {
    for (std::size_t i : zeichnungen) {
        if (!zeichnungsblocklesen(k, bloecke().zeichnungen[i])) {
            return false;
        }
    }
    return true;
}
// The layer bits are a record of their own after the drawings, not part of each drawing; they come
// in the same order 0, 1, 3, so each set reaches the drawing it was written from.
bool ebenenbitslesen(rsatzleser& k) {
    for (std::size_t i : zeichnungen) {
        if (!bloecke().zeichnungen[i].ebenenbits().load(k.f, 2)) {
            return false;
        }
    }
    return true;
}
// Must walk the same index list as zeichnungenlesen, since nothing written here says which drawing
// a block belongs to.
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
    zuerstsatz(2),
    eigensatz(2, false, beschreibung1lesen, beschreibung1schreiben),
    eigensatz(2, false, beschreibung2lesen, beschreibung2schreiben),
    ganzsatz(2, false, tregel::negativ, 6, []() -> std::int32_t& { return titelangaben.wasserstandbegriff; }),
    reservesatz(2, 27, tsatzart::real, 0),
    blocksatz<bodenlegende>(),
    blocksatz<allgemeinlegende>(),
    ganzsatz([]() -> std::int32_t& { return aw().kreisbeschriften; }),
    ganzsatz([]() -> std::int32_t& { return aw().kreisefuellen; }),
    ganzsatz([]() -> std::int32_t& { return aw().kreissegmente; }),
    ganzsatz([]() -> std::int32_t& { return aw().kreissystemraendereintragen; }),
    ganzsatz([]() -> std::int32_t& { return aw().kreisnetzeintragen; }),
    endlichreal([]() -> double& { return aw().kreisdurchmesser; }),
    // The world window, lower left corner first.
    endlichreal([]() -> double& { return plan.xm1; }),
    endlichreal([]() -> double& { return plan.ym1; }),
    endlichreal([]() -> double& { return plan.xm2; }),
    endlichreal([]() -> double& { return plan.ym2; }),
    ganzsatz([]() -> std::int32_t& { return plan.windowsschrift; }),
    mitregel(endlichreal([]() -> double& { return aw().streckeninkrement; }), streckeninkrementregel),
    endlichreal([]() -> double& { return aw().zeitinkrement; }),
    mitregel(endlichreal([]() -> double& { return aw().stromlinienendzeit; }), stromlinienzeitenregel),
    endlichreal([]() -> double& { return plan.schriftgroesseachsen; }),
    endlichreal([]() -> double& { return plan.schriftgroesserest; }),
    endlichreal([]() -> double& { return plan.schriftgroessestromlinien; }),
    ganzsatz([]() -> std::int32_t& { return aw().kreisnachkomma; }),
    ganzsatz([]() -> std::int32_t& { return programmzustand.reservewerte[6]; }),
    endlichreal([]() -> double& { return plan.blattbreite; }),
    endlichreal([]() -> double& { return plan.blatthoehe; }),
    endlichreal([]() -> double& { return plan.randlinks; }),
    endlichreal([]() -> double& { return plan.randrechts; }),
    endlichreal([]() -> double& { return plan.randunten; }),
    endlichreal([]() -> double& { return plan.randoben; }),
    endlichreal([]() -> double& { return plan.plotrandlinks; }),
    endlichreal([]() -> double& { return plan.plotrandrechts; }),
    endlichreal([]() -> double& { return plan.plotrandunten; }),
    endlichreal([]() -> double& { return plan.plotrandoben; }),
    eigensatz(1, false, zeichnungenlesen, zeichnungenschreiben),
    eigensatz(3, false, ebenenbitslesen, ebenenbitsschreiben),
    blocksatz<krfulegende>(4),
};

}  // namespace

std::string begleitdateiname(const std::string& ergebnisdatei) { return endungersetzen(ergebnisdatei, ".da2"); }

// Versions outside 1 to 4 count as no identifier, so begleitdateilesen turns such a file away
// before it touches the state.
int begleitkennung(std::string_view zeile) { return kennungsversion(zeile, kennungsanfang, 1, 4); }

bool begleitdateilesen(std::string_view text, std::int64_t* zeile, std::string_view* ursache) {
    tzeilenleser f(text);
    std::string_view z;
    const int version = f.zeile(z) ? begleitkennung(z) : 0;
    if (version == 0) {
        return false;
    }
    // Taken after the identifier check and before the first assignment: a foreign file costs no
    // snapshot, and a damaged one can be undone to the state before the resets below.
    tprojektstand vorher(false);
    // Needed because beschreibunglesen assigns only for a line starting with 1; otherwise the
    // descriptions of the data loaded before would stay.
    aw().datensatzbeschreibung = {};
    bloecke().hauptzeichnung().setmitdrwletzuerstzuletzt(false);
    rsatzleser k{f, version};
    if (!saetzelesen(saetze, k, vorher)) {
        if (zeile != nullptr) {
            *zeile = k.fehlerzeile;
        }
        if (ursache != nullptr) {
            *ursache = k.ursache;
        }
        return false;
    }
    auto& p = plan;
    // The sheet height has just come from the file, so the factor derived from it must follow: a
    // height of 420 with a reference height of 210 gives 2. With a reference height of zero or
    // less the factor stays as it is, which also avoids a division by zero.
    if (p.bezugshoehe > 0) {
        p.blattfaktor = p.blatthoehe / p.bezugshoehe;
    }
    return true;
}

// The version is added as a single character, '0' + version, so it must be one digit;
// begleitkennung accepts 1 to 4. The same number goes to saetzeschreiben, so that identifier and
// records agree.
std::string begleittext(int version) {
    tzeilenschreiber f;
    f.zeile(std::string(kennungsanfang) + static_cast<char>('0' + version));
    saetzeschreiben(saetze, f, version);
    return f.nehmen();
}

bool da2lesen(const rprojekt& p) {
    const std::string name = begleitdateiname(p.ergebnisdateiname);
    std::string text;
    if (!dateiexistiert(name) || !dateitext(name, text, maxbegleitgroesse)) {
        return false;
    }
    std::int64_t zeile = 0;
    std::string_view ursache;
    if (begleitdateilesen(text, &zeile, &ursache)) {
        return true;
    }
    // A foreign identifier returns before zeile is set, so it is still 0 and no message appears; a
    // positive line marks a file that was recognised and then failed in a record.
    if (zeile > 0) {
        ungeeignetmelden(name, zeile, ursache);
    }
    return false;
}
