/*
 * Writes the display settings to a text file and reads them back, both by way of the one table
 * saetze. Its records reach the program's settings through functions that return references, so
 * reading changes the live settings directly and needs a snapshot for the case of a refusal.
 * einstellungentextlesen and einstellungstext work on text alone; einstellunglesen and
 * einstellungenspeichern add the dialogs, the file and the messages. The order of the table is the
 * order in the file, so moving or inserting a record changes the format.
 */
#include "shell/einstellungsdatei.h"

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
// The version written. It must stay within the range einstellungskennung accepts, or the program
// would refuse its own files.
constexpr int einstellungsversion = 9;
// Settings, eight legend blocks and 40 pens: a larger file is no settings file.
constexpr std::int64_t maxeinstellungsgroesse = std::int64_t{1} << 24;

// Short access for the table's lambdas. The settings are looked up when a record is read or
// written, not when the table is built.
auto& aw() { return auswertungseinstellungen; }
auto& lg() { return legendeneinstellungen; }
auto& pz() { return programmzustand; }
auto& za() { return zeitanzeige; }

// Named functions and not lambdas in the table, because blocksatz takes them as template
// arguments. Each returns a reference to the program's own block, so reading replaces the legend
// in use.
ttextblock& nwfulegende() { return bloecke().nwfulegende; }
ttextblock& duvtlegende() { return bloecke().duvtlegende; }
ttextblock& krfulegende() { return bloecke().krfulegende; }
ttextblock& schnittlegende() { return bloecke().schnittlegende.altform(); }
ttextblock& bodenlegende() { return bloecke().bodenlegende; }
ttextblock& allgemeinlegende() { return bloecke().allgemeinlegende; }
ttextblock& ganglegende() { return bloecke().ganglegende; }
ttextblock& fortschrittlegende() { return bloecke().ganglinienfortschrittlegende; }

// The records in file order, after the identifier.
const rsatz saetze[] = {
    ganzsatz([]() -> std::int32_t& { return plan.windowsschrift; }),
    ganzsatz(9, false, tregel::keine, 0, []() -> std::int32_t& { return lg().zeitstricheintragen; }),
    endlichreal([]() -> double& { return pz().potentialbereich.abstd; }),
    mitregel(endlichreal([]() -> double& { return aw().streckeninkrement; }), streckeninkrementregel),
    endlichreal([]() -> double& { return aw().zeitinkrement; }),
    mitregel(endlichreal([]() -> double& { return aw().stromlinienendzeit; }), stromlinienzeitenregel),
    endlichreal([]() -> double& { return plan.schriftgroesseachsen; }),
    endlichreal([]() -> double& { return plan.schriftgroesserest; }),
    ganzsatz([]() -> std::int32_t& { return aw().beschriftungimmernach; }),
    mitregel(endlichreal([]() -> double& { return aw().beschriftungszeitabstand; }), beschriftungsabstandregel),
    endlichreal([]() -> double& { return plan.schriftgroessestromlinien; }),
    ganzsatz([]() -> std::int32_t& { return aw().kreisnachkomma; }),
    ganzsatz([]() -> std::int32_t& { return pz().reservewerte[6]; }),
    ganzsatz([]() -> std::int32_t& { return pz().reservewerte[5]; }),
    endlichreal([]() -> double& { return plan.schriftgroesseganglinienschnitt; }),
    endlichreal([]() -> double& { return plan.randlinks; }),
    endlichreal([]() -> double& { return plan.randrechts; }),
    endlichreal([]() -> double& { return plan.randunten; }),
    endlichreal([]() -> double& { return plan.randoben; }),
    endlichreal([]() -> double& { return plan.plotrandlinks; }),
    endlichreal([]() -> double& { return plan.plotrandrechts; }),
    endlichreal([]() -> double& { return plan.plotrandunten; }),
    endlichreal([]() -> double& { return plan.plotrandoben; }),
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
    mitregel(ganzsatz([]() -> std::int32_t& { return za().startstunde; }), startdatumregel),
    ganzsatz([]() -> std::int32_t& { return lg().ganglinienbuchstaben; }),
    ganzsatz([]() -> std::int32_t& { return za().zeitalsdatum; }),
    mitregel(endlichreal([]() -> double& { return aw().zeitschrittgroesse; }), zeitschrittgroesseregel),
    ganzsatz([]() -> std::int32_t& { return pz().daumenkinobildwechsel; }),
    ganzsatz([]() -> std::int32_t& { return pz().daumenkinokonstant; }),
    ganzsatz([]() -> std::int32_t& { return pz().daumenkinovonanfang; }),
    ganzsatz([]() -> std::int32_t& { return lg().standrohr; }),
    endlichreal([]() -> double& { return lg().standrohrbreite; }),
    blocksatz<fortschrittlegende>(),
    stiftesatz(1, tstiftbreite::immer),
};

}  // namespace

int einstellungskennung(std::string_view zeile) { return kennungsversion(zeile, kennungsanfang, 8, 9); }

teinstellunglesen einstellungentextlesen(std::string_view text, std::int64_t* zeile, std::string_view* ursache) {
    tzeilenleser f(text);
    std::string_view z;
    const int version = f.zeile(z) ? einstellungskennung(z) : 0;
    if (version == 0) {
        if (zeile != nullptr) {
            *zeile = 1;
        }
        return teinstellunglesen::fremd;
    }
    // The snapshot must be taken before saetzelesen, which writes record by record into the live
    // settings. If, say, the tenth record is damaged, nine have already been set, and only the
    // snapshot still knows their old values.
    tprojektstand vorher(false);
    // Carries the version into the reading of the records and brings back the line and the cause
    // of a failure.
    rsatzleser k{f, version};
    if (!saetzelesen(saetze, k, vorher)) {
        if (zeile != nullptr) {
            *zeile = k.fehlerzeile;
        }
        if (ursache != nullptr) {
            *ursache = k.ursache;
        }
        return teinstellunglesen::abgelehnt;
    }
    return teinstellunglesen::gelesen;
}

std::string einstellungstext() {
    tzeilenschreiber f;
    // The version digit follows the identifier's fixed beginning; reading recognises the file by
    // this line alone.
    f.zeile(std::string(kennungsanfang) + ganzzahltext(einstellungsversion, 1));
    saetzeschreiben(saetze, f, einstellungsversion);
    return f.nehmen();
}

void einstellungenspeichern() {
    auto& z = pz();
    // The dialog works on copies, so cancelling leaves the remembered mask and name as they were.
    std::string maske = z.einstellungsdateimaske, name = z.einstellungsdateiname;
    if (!speicherdialog(maske, name)) {
        return;
    }
    // Kept before the write, so the next dialog offers this name even if writing fails.
    z.einstellungsdateimaske = maske;
    z.einstellungsdateiname = name;
    if (!textersetzen(name, einstellungstext())) {
        speicherfehlermeldung(name);
    }
}

bool einstellunglesen(bool ohnedialog) {
    auto& z = pz();
    if (ohnedialog) {
        // A missing default file is a normal case: the settings stay and the caller just gets
        // false.
        if (!dateiexistiert(z.einstellungsdateiname)) {
            return false;
        }
    } else {
        std::string maske = z.einstellungsdateimaske, name = z.einstellungsdateiname;
        if (!oeffnendialog(maske, name)) {
            return false;
        }
        // The chosen name is remembered even when the file turns out to be unsuitable. The reading
        // below relies on it, since it takes the name from the program state in both cases.
        z.einstellungsdateimaske = maske;
        z.einstellungsdateiname = name;
    }
    std::string text;
    std::int64_t zeile = 0;
    std::string_view ursache;
    const bool gelesen = dateitext(z.einstellungsdateiname, text, maxeinstellungsgroesse) &&
                         einstellungentextlesen(text, &zeile, &ursache) == teinstellunglesen::gelesen;
    // The default file is refused silently; the caller learns of it only from the result.
    if (!gelesen && !ohnedialog) {
        ungeeignetmelden(z.einstellungsdateiname, zeile, ursache);
    }
    return gelesen;
}
