/*
 * Moves time steps between the result file and the arrays of ergebnisdaten. zeitenlesen first
 * indexes the position and time of each whole step; zeitschritteinlesen, naechsterzeitschritt and
 * vorherigerzeitschritt then pick an index entry, have schrittnummerlesen read it and finish with
 * anzeigeaktualisieren, with entry 0 standing for the initial state in the file's static part.
 * maximalwerteallerzeiten walks through all steps with buffers and arrays of its own, collects
 * extremes and sums in allezeiten and can offer them in a dialog. The readers share schrittpuffer
 * and expect the stream just behind a step's time value.
 */
#include "results/zeitschritte.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "base/dialogs/diaxalu.h"
#include "base/dialogs/diazuvo.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/parallel.h"
#include "base/zahltext.h"
#include "results/einheitentexte.h"
#include "results/ergebnisdatei.h"
#include "results/ergebnisdaten.h"
#include "results/isoabstand.h"
#include "results/knotenwerte.h"

// The extremes found by the scan. allezeitenzustand holds bits: 1 scanned, 2 use for isolines, 4
// for velocities, 8 for quantities; 0 makes the next request scan again.
rallezeiten allezeiten;

namespace {

// One step's bytes, read in one piece and decoded into the arrays only when
// whole. The arrays keep their addresses: the plot objects hold on to them.
struct rschrittpuffer {
    std::vector<unsigned char> bytes;          // grows to the largest step read
    std::vector<unsigned char> vorlauf;        // the scan's next step, read meanwhile
};
// Shared by the step readers and the scan's reading thread: while that thread runs, no other step
// may be read through these buffers.
rschrittpuffer schrittpuffer;

// True when all n bytes arrived; a part of length 0 counts as read and leaves the stream alone.
bool blocklesen(tbufstream& s, void* ziel, std::int64_t n) {
    if (n <= 0) {
        return true;
    }
    return s.read(ziel, static_cast<std::int32_t>(n)) == n;
}

void oeffnenfehler() {
    ergebnisumgebung->meldung(
        "Fehler", "Datei " + alsname(projekt.ergebnisdateiname) + "|kann nicht geöffnet werden !|", "OK      |");
}

void schrittfehler() {
    ergebnisumgebung->meldung(
        "Fehler", "Datei " + alsname(projekt.ergebnisdateiname) + "|ist fehlerhaft !|Datei endet vorzeitig !|",
        "OK      |");
}

// Reads step k of the index; false with the arrays as before.
bool schrittnummerlesen(std::int32_t k) {
    auto& d = ergebnisdaten;
    tbufstream s(projekt.ergebnisdateiname, stlesen);
    if (s.status != stok) {
        oeffnenfehler();
        return false;
    }
    // k must lie in 1 .. GetCount(): outside it MyGet gives position 0, and the head of the file
    // would be taken for a step.
    if (!s.setposition(projekt.zeitpositionsliste.MyGet(k)) || !zeitschrittlesen(s)) {
        schrittfehler();
        return false;
    }
    // Set after the step is whole in the arrays; the callers copy it to aktuellezeit and
    // gewaehltezeit, so a failed read leaves all three times as they were.
    d.lesezeit = projekt.zeitliste.MyGet(k);
    return true;
}

}  // namespace

// Bytes of one step without the time value in front of it. It depends on the loaded mesh and
// system kind alone, so all steps of a file have the same size. With 100 nodes, 180 elements,
// systemart 0 and activity bytes: 800 + 4320 + 800 + 800 + 180 = 6900.
std::int64_t zeitschrittgroesse() {
    const auto& d = ergebnisdaten;
    const std::int64_t n = d.kkn;
    const std::int64_t e = d.kel;
    if (!d.stroemungsdaten) {
        return 8 * n;
    }
    // Potentials of the nodes, three 8-byte values per element, one quantity per node.
    std::int64_t g = 8 * n + 24 * e + 8 * n;
    // These two kinds carry a second quantity per node, that of the covering layer.
    if (d.systemart == 0 || d.systemart == 4) {
        g += 8 * n;
    }
    if (d.mitelementaktiv) {
        g += e;
    }
    return g;
}

// Expects the stream behind a step's time value and leaves it at the time value of the next step.
void zeitschrittueberspringen(tbufstream& strom) {
    strom.setposition(strom.getposition() + zeitschrittgroesse());
}

// True while the arrays hold the static part of the current file. schrittposition 0 stands for the
// static part, since a step read stores its own position there; the time stamp tells apart two
// files written under the same name.
bool anfangszustandvorhanden() {
    const rarrayinhalt& i = ergebnisdaten.inhalt;
    return i.schrittposition == 0 && i.datei == projekt.ergebnisdateiname && i.dateialter == projekt.ladedateialter;
}

// Reads the static part again, which brings back the initial state at time 0. On failure the times
// and caches stay untouched.
bool anfangszustandlesen() {
    auto& d = ergebnisdaten;
    tbufstream s;
    const bool gut = ergebnisdateioeffnen(s, false);
    s.schliessen();
    if (!gut) {
        return false;
    }
    d.aktuellezeit = d.lesezeit = 0;
    // Velocities and potentials cached per element belong to the step shown before; without this
    // they would be taken for the initial state's.
    for (auto& c : d.elementcache) {
        c.geschwindigkeitgueltig = 0;
        c.potentialgueltig = 0;
    }
    return true;
}

namespace {

// The bytes of the step at the stream's position, in one piece; null when
// the file ends inside it. A step of no bytes (a mesh without nodes) is
// still a step: the buffer keeps at least one byte.
const unsigned char* schrittbytes(tbufstream& strom, std::vector<unsigned char>& puffer = schrittpuffer.bytes) {
    const std::int64_t groesse = zeitschrittgroesse();
    const std::int64_t dateigroesse = strom.groesse();
    // Checked before the buffer grows, so a step cut off by the end of the file costs neither
    // memory nor a read.
    if (dateigroesse < 0 || strom.getposition() + groesse > dateigroesse) {
        return nullptr;
    }
    try {
        const auto noetig = static_cast<std::size_t>(std::max<std::int64_t>(groesse, 1));
        // The buffer is not made smaller. Growing it can move it, so a pointer from an earlier
        // call with the same buffer must not be used afterwards.
        if (puffer.size() < noetig) {
            puffer.resize(noetig);
        }
    } catch (const std::bad_alloc&) {
        // Lack of memory looks to the caller like a cut-off step: null, with the arrays unchanged.
        return nullptr;
    }
    if (!blocklesen(strom, puffer.data(), groesse)) {
        return nullptr;
    }
    return puffer.data();
}

}  // namespace

namespace {

// What a step read does with the node fields and the pictures.
enum class tschrittfelder : std::uint8_t {
    behalten,   // the fields asked for before stay those asked for
    neu,        // the fields asked for anew, the pictures brought to the step
    durchlauf,  // the fields asked for anew, nothing else
};

// Reads the step at the stream's position in two stages: schrittbytes fetches it whole, and then
// it is spread over the arrays. A false return therefore comes before any array has changed. On
// success the stream stands at the next time value.
bool schrittlesen(tbufstream& strom, tschrittfelder felder) {
    auto& d = ergebnisdaten;
    const auto n = static_cast<std::size_t>(d.kkn);
    const auto e = static_cast<std::size_t>(d.kel);
    const std::int64_t position = strom.getposition();
    const unsigned char* p = schrittbytes(strom);
    if (p == nullptr) {
        return false;
    }
    // From here on the arrays change, so inhalt is told what they hold. A step has its time value
    // in front of it, so its position is above 0 and cannot be mistaken for the static part.
    d.inhalt.schrittposition = position;
    // The time stamp is asked for when the file changes, not for each step of the same file.
    if (d.inhalt.datei != strom.name) {
        d.inhalt.datei = strom.name;
        d.inhalt.dateialter = dateialter(strom.name);
    }
    const bool stroemung = d.stroemungsdaten;
    // Has to come before the copying below, after which the arrays hold the new step's values.
    if (!stroemung || felder == tschrittfelder::behalten) {
        // No new node fields: those asked for are those of the values before.
        knotenfeldersichern();
    }
    // The whole step is read: into the arrays, ranges of elements and of
    // nodes in one parallel loop.
    const bool leaky = d.systemart == 0 || d.systemart == 4;
    // The order in the step is potentials, activity bytes if present, element values, quantities.
    // With 100 nodes, 180 elements and activity bytes, drei starts at byte 800 + 180 = 980 and
    // mengen at 980 + 4320 = 5300.
    const unsigned char* drei = p + 8 * n + (d.mitelementaktiv ? e : 0);
    const unsigned char* mengen = drei + 24 * e;
    // Copies the nodes von + 1 .. bis; the arrays count from 1, the bytes from 0. Each range
    // writes its own nodes alone, so ranges can run side by side.
    const auto knotenwerte = [&](std::size_t von, std::size_t bis) {
        std::memcpy(&d.potential[von + 1], p + 8 * von, 8 * (bis - von));
        if (!stroemung) {
            return;
        }
        if (leaky) {
            double* menge = d.wassermenge.data();
            double* deck = d.wassermengedeck.data();
            const unsigned char* m = mengen + 16 * von;
            // Quantity and covering layer quantity alternate, 16 bytes per node, and go to two
            // arrays. memcpy is needed because an odd number of activity bytes in front puts the
            // values off an 8-byte boundary.
            for (std::size_t k = von + 1; k <= bis; ++k, m += 16) {
                std::memcpy(menge + k, m, 8);
                std::memcpy(deck + k, m + 8, 8);
            }
        } else {
            std::memcpy(&d.wassermenge[von + 1], mengen + 8 * von, 8 * (bis - von));
        }
    };
    if (stroemung) {
        if (d.mitelementaktiv) {
            // Sized here, ahead of the parallel loop; entry 0 is unused.
            d.elementaktiv.resize(e + 1);
            d.elementaktiv[0] = 0;
            // With no elements there is no entry 1 whose address could be taken.
            if (e > 0) {
                std::memcpy(&d.elementaktiv[1], p + 8 * n, e);
            }
        } else {
            // An empty list means that the file has no activity bytes, not that the elements are
            // inactive.
            d.elementaktiv.clear();
        }
    }
    // Number of pieces for each kind; 0 without flow data or without elements, so that no piece
    // divides by it.
    const std::size_t elementteile = stroemung && e > 0 ? parallelteile(e, 16384) : 0;
    const std::size_t knotenteile = n > 0 ? parallelteile(n, 16384) : 0;
    // One loop over both kinds: piece numbers below elementteile are element ranges, the rest node
    // ranges.
    parallelbereiche(elementteile + knotenteile, 1, [&](std::size_t, std::size_t erster, std::size_t letzter) {
        for (std::size_t i = erster; i < letzter; ++i) {
            if (i < elementteile) {
                // The integer bounds join without gap or overlap: 10 elements in 3 pieces give
                // 0..3, 3..6 and 6..10.
                geschwindigkeitenuebernehmen(drei, e * i / elementteile, e * (i + 1) / elementteile);
            } else {
                const std::size_t j = i - elementteile;
                knotenwerte(n * j / knotenteile, n * (j + 1) / knotenteile);
            }
        }
    });
    // Without flow data there are no velocities to derive from; with behalten the fields saved
    // above stay valid.
    if (!stroemung || felder == tschrittfelder::behalten) {
        return true;
    }
    // Needs the whole step in the arrays, so it stands after the parallel loop.
    knotenwerteberechnen(false);
    // Brings the picture's own values to the step. A pass over many steps uses durchlauf and
    // leaves this out.
    if (felder == tschrittfelder::neu && istmaechtigkeitflurabstand()) {
        ergebnisumgebung->maechtigkeitflurabstand(zeigtmaechtigkeit(d.darstellungsmodus));
    }
    return true;
}

}  // namespace

// ableiten chooses between deriving the node fields anew and keeping those of the step before;
// without flow data both come to the same.
bool zeitschrittlesen(tbufstream& strom, bool ableiten) {
    return schrittlesen(strom, ableiten ? tschrittfelder::neu : tschrittfelder::behalten);
}

bool zeitschrittdurchlaufen(tbufstream& strom) { return schrittlesen(strom, tschrittfelder::durchlauf); }

// Reads one part of the step straight into the caller's arrays, which count from 1 and need kkn +
// 1 entries. The step arrays of ergebnisdaten and the note of their content stay as they are. On
// success the stream stands behind the whole step, whichever part was read.
bool zeitschrittteillesen(tbufstream& strom, tschrittteil teil, double* wert, double* deck) {
    const auto& d = ergebnisdaten;
    const auto n = static_cast<std::int64_t>(d.kkn);
    const auto e = static_cast<std::int64_t>(d.kel);
    const std::int64_t groesse = zeitschrittgroesse();
    const std::int64_t dateigroesse = strom.groesse();
    const std::int64_t anfang = strom.getposition();
    if (dateigroesse < 0 || anfang < 0 || anfang + groesse > dateigroesse) {
        return false;
    }
    const bool leaky = d.systemart == 0 || d.systemart == 4;
    std::int64_t von = 0;
    if (teil == tschrittteil::wassermengen) {
        // Without flow data a step has no quantities, and with a covering layer the caller must
        // supply the second array as well.
        if (!d.stroemungsdaten || (leaky && deck == nullptr)) {
            return false;
        }
        // The quantities follow the potentials, the element values and the activity bytes. Their
        // order among themselves does not matter for this sum.
        von = 8 * n + 24 * e + (d.mitelementaktiv ? e : 0);
    }
    if (n > 0) {
        if (!strom.setposition(anfang + von)) {
            return false;
        }
        if (teil == tschrittteil::wassermengen && leaky) {
            // Each node's quantity and its covering layer's, in turn.
            auto& puffer = schrittpuffer.bytes;
            const auto bytes = static_cast<std::size_t>(16 * n);
            try {
                // Uses the shared step buffer, so bytes that schrittbytes returned from it earlier
                // are overwritten here.
                if (puffer.size() < bytes) {
                    puffer.resize(bytes);
                }
            } catch (const std::bad_alloc&) {
                return false;
            }
            if (!blocklesen(strom, puffer.data(), 16 * n)) {
                return false;
            }
            const unsigned char* m = puffer.data();
            for (std::int64_t k = 1; k <= n; ++k, m += 16) {
                std::memcpy(wert + k, m, 8);
                std::memcpy(deck + k, m + 8, 8);
            }
        } else if (!blocklesen(strom, wert + 1, 8 * n)) {
            return false;
        }
    }
    // Skips what was not read, so that a caller can go on with the next time value.
    return strom.setposition(anfang + groesse);
}

// Fetches just the quantities of the step at the stream's position into the caller's buffer and
// leaves schrittpuffer alone. The result points into puffer and holds until that is changed; per
// node it has 16 bytes with a covering layer, else 8. Null without flow data, memory or a whole
// step.
const unsigned char* zeitschrittmengenbytes(tbufstream& strom, std::vector<unsigned char>& puffer) {
    const auto& d = ergebnisdaten;
    if (!d.stroemungsdaten) {
        return nullptr;
    }
    const auto n = static_cast<std::int64_t>(d.kkn);
    const auto e = static_cast<std::int64_t>(d.kel);
    const std::int64_t anfang = strom.getposition();
    const std::int64_t bytes = (d.systemart == 0 || d.systemart == 4 ? 16 : 8) * n;
    try {
        const auto noetig = static_cast<std::size_t>(std::max<std::int64_t>(bytes, 1));
        if (puffer.size() < noetig) {
            puffer.resize(noetig);
        }
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    // The quantities end the step: a step the file ends inside is never read whole.
    if (anfang < 0 || !strom.setposition(anfang + 8 * n + 24 * e + (d.mitelementaktiv ? e : 0)) ||
        !blocklesen(strom, puffer.data(), bytes)) {
        return nullptr;
    }
    return puffer.data();
}

// The index is emptied before the file is opened, so a failed open leaves no entries of an earlier
// file behind.
void zeitenlesen(rprojekt& ziel) {
    ziel.zeitpositionsliste.Clear();
    ziel.zeitliste.Clear();
    tbufstream s;
    if (!ergebnisdateioeffnen(s, false)) {
        return;
    }
    zeitenlesen(s, ziel);
}

// Expects the stream at the first time value and closes it at the end. It reads a time, notes the
// position behind it, jumps over the step and repeats, so the cost depends on the number of steps
// and hardly on their size.
void zeitenlesen(tbufstream& s, rprojekt& ziel) {
    auto& d = ergebnisdaten;
    ziel.zeitpositionsliste.Clear();
    ziel.zeitliste.Clear();
    ergebnisumgebung->mauszeiger(tmauszeiger::sanduhr);
    ergebnisumgebung->statustext(1, "Zeiten lesen");
    const std::int64_t groesse = s.groesse();
    const std::int64_t schritt = zeitschrittgroesse();
    double t = 0;
    s.doubread(t);
    // A time of 0 or below, or a failed read, ends the index.
    while (t > 0 && s.status == stok) {
        const std::int64_t position = s.getposition();
        // A step cut off by the end of the file is not indexed.
        if (position + schritt > groesse) {
            break;
        }
        // Both lists grow together, so one number k finds position and time of the same step.
        ziel.zeitpositionsliste.MyAdd(position);
        ziel.zeitliste.MyAdd(t);
        zeitschrittueberspringen(s);
        // Set back first, so that a read that stores nothing ends the loop and does not enter the
        // old time twice.
        t = 0;
        s.doubread(t);
    }
    s.schliessen();
    ergebnisumgebung->statustext(1, "");
    ergebnisumgebung->mauszeiger(tmauszeiger::pfeil);
    // The extremes belong to the steps indexed before; 0 makes allezeitenscannen ask for a new
    // scan.
    allezeiten.allezeitenzustand = 0;
    // The arrays still hold the static part: the scan only read times.
    d.lesezeit = 0;
    d.aktuellezeit = 0;
}

// Reads the first step that is not before gewaehltezeit. With times 10, 20 and 30, a wish of 15 or
// 20 gives the second step, 30 or 35 the last, and 0 the initial state. False when the question is
// cancelled or the read fails.
bool zeitschritteinlesen(bool fragen, bool neuzeichnen) {
    auto& d = ergebnisdaten;
    if (d.darstellungsmodus == tdarstellung::ganglinien || d.darstellungsmodus == tdarstellung::schnittallezeiten) {
        d.darstellungsmodus = tdarstellung::netz;
    }
    if (fragen) {
        double zeit = d.gewaehltezeit;
        if (!ergebnisumgebung->zeitabfragen(zeit)) {
            return false;
        }
        d.gewaehltezeit = zeit;
    }
    // 0 stands for the initial state; it also remains so when the file has no steps.
    std::int32_t k = 0;
    const std::int32_t anzahl = projekt.zeitliste.GetCount();
    if (d.gewaehltezeit > 0 && anzahl > 0) {
        // Also taken when the last time is met exactly: the end is reached and the running
        // sequence has to stop.
        if (letztezeit() <= d.gewaehltezeit) {
            k = anzahl;
            ergebnisumgebung->daumenkinostoppen();
            if (fragen) {
                ergebnisumgebung->meldung("Info", "Maximale Zeit = " + zeitstr(letztezeit()) + "|", "OK      |");
            }
        } else {
            k = 1;
            // The last time lies above the chosen one here, so the loop stops inside the list.
            // Past the end MyGet gives 0, and it would run on.
            while (projekt.zeitliste.MyGet(k) < d.gewaehltezeit) {
                ++k;
            }
        }
    }
    if (k == 0) {
        if (!anfangszustandlesen()) {
            return false;
        }
        ergebnisumgebung->daumenkinostoppen();
    } else if (!schrittnummerlesen(k)) {
        return false;
    }
    // The chosen time becomes that of the step found: 15 asked for and 20 read leaves 20 in both.
    d.aktuellezeit = d.lesezeit;
    d.gewaehltezeit = d.lesezeit;
    anzeigeaktualisieren(neuzeichnen);
    if (neuzeichnen) {
        ergebnisumgebung->auswertunggeaendert();
    }
    ergebnisumgebung->mauszeiger(tmauszeiger::pfeil);
    return true;
}

// Goes to the first step later than the one shown: with times 10, 20 and 30, from 20 to 30. At the
// last step it stops the running sequence and returns false, with the arrays unchanged.
bool naechsterzeitschritt() {
    auto& d = ergebnisdaten;
    const std::int32_t anzahl = projekt.zeitliste.GetCount();
    if (anzahl == 0) {
        return false;
    }
    if (letztezeit() <= d.aktuellezeit) {
        ergebnisumgebung->daumenkinostoppen();
        return false;
    }
    // The test above makes sure that a later time exists, which ends this loop inside the list.
    std::int32_t k = 1;
    while (projekt.zeitliste.MyGet(k) <= d.aktuellezeit) {
        ++k;
    }
    if (!schrittnummerlesen(k)) {
        return false;
    }
    d.aktuellezeit = d.lesezeit;
    d.gewaehltezeit = d.lesezeit;
    anzeigeaktualisieren(true);
    return true;
}

// Goes to the last step earlier than the one shown: with times 10, 20 and 30, from 20 to 10 and
// from 10 to the initial state. At time 0 there is nothing before, so it returns false.
bool vorherigerzeitschritt() {
    auto& d = ergebnisdaten;
    if (projekt.zeitliste.GetCount() == 0 || d.aktuellezeit <= 0) {
        return false;
    }
    std::int32_t k = projekt.zeitliste.GetCount();
    while (k >= 1 && projekt.zeitliste.MyGet(k) >= d.aktuellezeit) {
        --k;
    }
    if (k == 0) {
        if (!anfangszustandlesen()) {
            return false;
        }
    } else if (!schrittnummerlesen(k)) {
        return false;
    }
    d.aktuellezeit = d.lesezeit;
    d.gewaehltezeit = d.lesezeit;
    anzeigeaktualisieren(true);
    return true;
}

// Brings what was derived from the step before up to the values now in the arrays, as far as the
// current view needs it. It must run after the step is read and the times are set. With
// neuzeichnen false the drawing is left to the caller.
void anzeigeaktualisieren(bool neuzeichnen) {
    auto& d = ergebnisdaten;
    if (!d.stroemungsdaten || d.systemart >= 4) {
        // Records beyond kel belong to no element; loading clears them all.
        relementcache* c = d.elementcache.data();
        // The ranges count from 0 and the records from 1, so a range covers von + 1 .. bis.
        parallelbereiche(static_cast<std::size_t>(d.kel), 16384, [c](std::size_t, std::size_t von, std::size_t bis) {
            for (std::size_t e = von + 1; e <= bis; ++e) {
                c[e].geschwindigkeitgueltig = 0;
                c[e].potentialgueltig = 0;
            }
        });
    }
    switch (d.darstellungsmodus) {
    case tdarstellung::pfeile:
    case tdarstellung::isolinienpfeile:
    case tdarstellung::dreieck3d:
    case tdarstellung::raster3d: ergebnisumgebung->bildneuaufbauen(d.darstellungsmodus); break;
    // Both streamline views give way to the mesh when the step changes.
    case tdarstellung::stromlinienstrecke:
    case tdarstellung::stromlinienzeit: d.darstellungsmodus = tdarstellung::netz; break;
    case tdarstellung::maechtigkeitisolinien:
    case tdarstellung::maechtigkeitfarbe: ergebnisumgebung->maechtigkeitflurabstand(true); break;
    case tdarstellung::flurabstandisolinien:
    case tdarstellung::flurabstandfarbe: ergebnisumgebung->maechtigkeitflurabstand(false); break;
    case tdarstellung::wassergehaltisolinien:
    case tdarstellung::wassergehaltfarbe:
    case tdarstellung::einzelwertabfrage: wassergehalteberechnen(); break;
    case tdarstellung::differenzisolinien:
    case tdarstellung::differenzfarbe:
        // The difference to the initial potentials is kept in an array of its own and so has to be
        // formed again for each step.
        for (std::int32_t k = 1; k <= d.kkn; ++k) {
            const auto i = static_cast<std::size_t>(k);
            d.potentialdifferenz[i] = d.potential[i] - d.potentialstart[i];
        }
        break;
    default: break;
    }
    if (d.stroemungsdaten &&
        ((d.darstellungsmodus == tdarstellung::einzelwertabfrage && d.bodenausschluss == schalterja) ||
         (d.darstellungsmodus == tdarstellung::isolinien && (d.isoliniengroesse == 2 || d.isoliniengroesse == 3)))) {
        knotenwerteberechnen(true);
    }
    if (neuzeichnen) {
        ergebnisumgebung->neuzeichnen();
    }
}

namespace {

// What the scan looks at.
struct rscan {
    // Fixed before the first step and then just read, which lets the node ranges use it in
    // parallel.
    bool stroemung = false;
    bool gehalte = false;                      // kinds 6, 7
    bool schichten = false;                    // kinds 0, 1, 4, 5
    bool leaky = false;
    // Decides about the maximum of the covering layer alone; its sums are formed whenever leaky is
    // set.
    bool deckzeigen = false;
};

// The values of the static part: the arrays of ergebnisdaten.
struct rscanwerte {
    // All arrays count from 1. v and g are null without flow data and are then not looked at.
    const double* potential = nullptr;
    const double* menge = nullptr;
    const double* deck = nullptr;
    const double* v = nullptr;
    const double* g = nullptr;
    const double* gehalt = nullptr;
};

// The extremes of one range of nodes in one step. Ranges are folded in
// order, and each extreme keeps the node a pass over all nodes keeps: the
// first of equal values, for the potentials the last.
struct rschrittteil {
    // Starting at the infinities, a range without nodes changes no minimum or maximum when it is
    // folded in.
    static constexpr double unendlich = std::numeric_limits<double>::infinity();
    double hmax = -unendlich, hmin = unendlich;
    // Set once a node has counted, so that a range without one cannot set the time of an extreme.
    bool hmaxda = false, hminda = false;
    double differenzmin = unendlich, differenzmax = -unendlich;
    double dickemin = unendlich, dickemax = -unendlich, flurmin = unendlich, flurmax = -unendlich;
    double vmax = -unendlich;
    bool vda = false;
    double gmax = -unendlich, menge = -unendlich, deck = -unendlich;
    double gehaltmin = unendlich, gehaltmax = -unendlich;
};

// The scan derives each step's node fields in arrays of its own, only as
// far as the maxima need them: the arrays of ergebnisdaten keep the
// initial state. The node arrays serve a step with a singular element.
struct rscanfelder {
    std::vector<double> potential, evx, evy, vx, vy, gx, gy, v, g, gehalt;
    std::vector<std::int32_t> anzahl;
    std::vector<double> faktor;                // of each element's gradient, once per scan
    std::vector<rschrittteil> teile;
};
// Kept between scans, so that a further scan of the same mesh allocates little anew.
rscanfelder scanfelder;

void wassergehaltextreme(const rscan& s, const rscanwerte& w) {
    auto& a = allezeiten;
    if (!s.gehalte) {
        return;
    }
    // Widens extremes that the caller has already set to the value of node 1.
    for (std::size_t k = 1; k <= static_cast<std::size_t>(ergebnisdaten.kkn); ++k) {
        a.wassergehaltmin = std::min(a.wassergehaltmin, w.gehalt[k]);
        a.wassergehaltmax = std::max(a.wassergehaltmax, w.gehalt[k]);
    }
}

// Velocity, gradient and quantity maxima of one time; the minima only for
// the static part.
void stroemungsextreme(const rscan& s, const rscanwerte& w, bool mitminima, double t) {
    auto& a = allezeiten;
    for (std::size_t i = 1; i <= static_cast<std::size_t>(ergebnisdaten.kkn); ++i) {
        // A strict comparison: of equal velocities the first stays.
        if (w.v[i] > a.geschwindigkeitmax) {
            a.geschwindigkeitmax = w.v[i];
            // The static part leaves geschwindigkeitmaxzeit at -1, by which the dialog knows that
            // there is no time to show.
            if (!mitminima) {
                a.geschwindigkeitmaxzeit = t;
            }
        }
        a.gradientmax = std::max(a.gradientmax, w.g[i]);
        if (mitminima) {
            a.geschwindigkeitmin = std::min(a.geschwindigkeitmin, w.v[i]);
            a.gradientmin = std::min(a.gradientmin, w.g[i]);
        }
        // Quantities carry a sign; the size counts, so -5 outweighs 3.
        a.wassermengemax = std::max(a.wassermengemax, std::fabs(w.menge[i]));
        if (s.leaky && s.deckzeigen) {
            a.wassermengedeckmax = std::max(a.wassermengedeckmax, std::fabs(w.deck[i]));
        }
    }
}

// Isoline defaults of the water contents from their extremes.
void wassergehaltvorgaben() {
    auto& a = allezeiten;
    // isolinienvorgaben changes its minimum, so it gets copies and the extremes found stay as they
    // are.
    a.wassergehaltisomin = a.wassergehaltmin;
    a.wassergehaltisomax = a.wassergehaltmax;
    isolinienvorgaben(a.wassergehaltisomin, a.wassergehaltisomax, a.wassergehaltisoabstand);
}

// A step's bytes: potentials first, the quantities after the velocities.
struct rschrittbytes {
    const unsigned char* potentiale = nullptr;
    const unsigned char* geschwindigkeiten = nullptr;
    const unsigned char* mengen = nullptr;
};

// Same layout as in schrittlesen, without copying: the pointers lead into p and end with its
// buffer. Without flow data just potentiale leads to bytes of the step, and the other two are not
// read.
rschrittbytes schrittteile(const unsigned char* p) {
    const auto& d = ergebnisdaten;
    const auto n = static_cast<std::size_t>(d.kkn);
    const auto e = static_cast<std::size_t>(d.kel);
    rschrittbytes b;
    b.potentiale = p;
    b.geschwindigkeiten = p + 8 * n + (d.mitelementaktiv ? e : 0);
    b.mengen = b.geschwindigkeiten + 24 * e;
    return b;
}

// Copies the value out, since p need not lie on an 8-byte boundary.
double wertaus(const unsigned char* p) {
    double w;
    std::memcpy(&w, p, 8);
    return w;
}

// What the scan keeps from one step to the next.
struct rscanlauf {
    rscan art;
    rknotenfelder felder;                      // the mesh of ergebnisdaten; arrays of a singular step below
    rknotenelementbezug bezug;                 // checked once: the scan changes no element nodes
    relementterm* terme = nullptr;             // the derivations' buffer, between them
};

// Nodes per piece whose magnitudes are derived before they are looked at.
constexpr std::size_t scanstueck = 256;

// Nodes von + 1 .. bis of one step: sums of the quantities, and the
// extremes into x. v and g give the magnitudes; null: from the terms.
void scanknoten(const rscanlauf& lauf, const rschrittbytes& b, const double* v, const double* g, double dt,
                std::size_t von, std::size_t bis, rschrittteil& x) {
    // Runs in parallel for separate node ranges. It writes the sums and previous values of its own
    // nodes and the range's x, but not allezeiten, which schrittextremefalten fills afterwards.
    auto& d = ergebnisdaten;
    const rscan& art = lauf.art;
    const std::size_t mengensatz = art.leaky ? 16 : 8;
    double betragv[scanstueck];
    double betragg[scanstueck];
    // In pieces, so that the magnitudes fit into two small arrays on the stack: 600 nodes give
    // 0..256, 256..512 and 512..600.
    for (std::size_t stueck = von; stueck < bis; stueck += scanstueck) {
        const std::size_t ende = std::min(bis, stueck + scanstueck);
        if (art.stroemung) {
            // The usual case; v and g are given when the step has a singular element.
            if (v == nullptr) {
                knotenbetraegeaus(lauf.felder, false, lauf.bezug, lauf.terme, stueck, ende, betragv, betragg);
            } else {
                std::copy(v + stueck + 1, v + ende + 1, betragv);
                std::copy(g + stueck + 1, g + ende + 1, betragg);
            }
        }
        for (std::size_t k = stueck + 1; k <= ende; ++k) {
            const double h = wertaus(b.potentiale + 8 * (k - 1));
            if (art.stroemung) {
                const unsigned char* m = b.mengen + mengensatz * (k - 1);
                const double menge = wertaus(m);
                // Trapezoid rule: the mean of the previous and the present quantity times the time
                // between them. From 2 to 4 over dt = 10 adds 30. The previous value may be
                // replaced only after this.
                d.summenmenge[k] += (d.vorigemenge[k] + menge) / 2 * dt;
                d.vorigemenge[k] = menge;
                x.menge = std::max(x.menge, std::fabs(menge));
                if (art.leaky) {
                    const double deck = wertaus(m + 8);
                    d.summenmengedeck[k] += (d.vorigemengedeck[k] + deck) / 2 * dt;
                    d.vorigemengedeck[k] = deck;
                    x.deck = std::max(x.deck, std::fabs(deck));
                }
                const double vk = betragv[k - stueck - 1];
                // Strictly greater, so the first of equal velocities stays; the potentials below
                // use >= and <= and keep the last.
                if (vk > x.vmax) {
                    x.vmax = vk;
                    x.vda = true;
                }
                x.gmax = std::max(x.gmax, betragg[k - stueck - 1]);
            }
            const double differenz = h - d.potentialstart[k];
            x.differenzmin = std::min(x.differenzmin, differenz);
            x.differenzmax = std::max(x.differenzmax, differenz);
            if (h >= x.hmax) {
                x.hmax = h;
                x.hmaxda = true;
            }
            if (h <= x.hmin) {
                x.hmin = h;
                x.hminda = true;
            }
            if (art.schichten) {
                // The layer is filled up to h, at most to its top: with top 10 and bottom 4, h =
                // 12 gives 6 and h = 7 gives 3.
                const double dicke = std::min(h, d.okgwl[k]) - d.ukgwl[k];
                // Measured down from okds with a covering layer, else from okgwl; negative when h
                // lies above that.
                const double flur = (art.leaky ? d.okds[k] : d.okgwl[k]) - h;
                x.dickemin = std::min(x.dickemin, dicke);
                x.dickemax = std::max(x.dickemax, dicke);
                x.flurmin = std::min(x.flurmin, flur);
                x.flurmax = std::max(x.flurmax, flur);
            }
            if (art.gehalte) {
                // scanschritt has filled this array for the present step before the ranges start.
                x.gehaltmin = std::min(x.gehaltmin, scanfelder.gehalt[k]);
                x.gehaltmax = std::max(x.gehaltmax, scanfelder.gehalt[k]);
            }
        }
    }
}

// One step's extremes of the ranges into allezeiten, in order.
void schrittextremefalten(const rscan& art, const rschrittteil* teile, std::size_t anzahl, double t) {
    // Runs on one thread after all ranges of the step are done. Going through them in node order
    // gives the same result however many ranges there were.
    auto& a = allezeiten;
    for (std::size_t i = 0; i < anzahl; ++i) {
        const rschrittteil& x = teile[i];
        a.differenzmin = std::min(a.differenzmin, x.differenzmin);
        a.differenzmax = std::max(a.differenzmax, x.differenzmax);
        // Equal values replace: a maximum of 50 at time 10 and again at 20 is noted with 20. The
        // velocity below keeps the earlier time.
        if (x.hmaxda && x.hmax >= a.potentialmax) {
            a.potentialmax = x.hmax;
            a.potentialmaxzeit = t;
        }
        if (x.hminda && x.hmin <= a.potentialmin) {
            a.potentialmin = x.hmin;
            a.potentialminzeit = t;
        }
        if (art.schichten) {
            a.maechtigkeitmin = std::min(a.maechtigkeitmin, x.dickemin);
            a.maechtigkeitmax = std::max(a.maechtigkeitmax, x.dickemax);
            a.flurabstandmin = std::min(a.flurabstandmin, x.flurmin);
            a.flurabstandmax = std::max(a.flurabstandmax, x.flurmax);
        }
        if (art.gehalte) {
            a.wassergehaltmin = std::min(a.wassergehaltmin, x.gehaltmin);
            a.wassergehaltmax = std::max(a.wassergehaltmax, x.gehaltmax);
        }
        if (art.stroemung) {
            if (x.vda && x.vmax > a.geschwindigkeitmax) {
                a.geschwindigkeitmax = x.vmax;
                a.geschwindigkeitmaxzeit = t;
            }
            a.gradientmax = std::max(a.gradientmax, x.gmax);
            a.wassermengemax = std::max(a.wassermengemax, x.menge);
            if (art.leaky && art.deckzeigen) {
                a.wassermengedeckmax = std::max(a.wassermengedeckmax, x.deck);
            }
        }
    }
}

// The scan's arrays of a step with a singular element, whose node fields
// are derived one element after the other: made on their first need.
rknotenfelder einzelfelder(const rknotenfelder& felder) {
    auto& f = scanfelder;
    const auto n = static_cast<std::size_t>(felder.kkn);
    const auto e = static_cast<std::size_t>(felder.kel);
    for (auto* v : {&f.potential, &f.vx, &f.vy, &f.gx, &f.gy, &f.v, &f.g}) {
        // Grows where needed and keeps its contents, which matters for potential: the caller has
        // already put the step's values there.
        v->resize(std::max(v->size(), n + 1));
    }
    f.evx.resize(std::max(f.evx.size(), e + 1));
    f.evy.resize(std::max(f.evy.size(), e + 1));
    f.anzahl.resize(std::max(f.anzahl.size(), n + 1));
    // The mesh stays that of ergebnisdaten; the value arrays are turned to the scan's own, so the
    // derivation does not overwrite the initial state. The pointers are taken after the resizing,
    // which may move the arrays.
    rknotenfelder k = felder;
    k.potential = f.potential.data();
    k.evx = f.evx.data();
    k.evy = f.evy.data();
    k.vx = f.vx.data();
    k.vy = f.vy.data();
    k.gx = f.gx.data();
    k.gy = f.gy.data();
    k.v = f.v.data();
    k.g = f.g.data();
    k.anzahl = f.anzahl.data();
    return k;
}

// One step of the scan from its bytes at p, read at time t, dt after the
// step before.
void scanschritt(const rscanlauf& lauf, const unsigned char* p, double t, double dt) {
    // Derives what the extremes need, lets ranges of nodes collect them in parallel and folds the
    // results. The steps must come in order of time, because scanknoten carries each node's
    // previous quantity along.
    const auto& d = ergebnisdaten;
    auto& f = scanfelder;
    const rscan& art = lauf.art;
    const auto n = static_cast<std::size_t>(d.kkn);
    const rschrittbytes b = schrittteile(p);
    // The water contents and a singular step's node fields take the node
    // values from the array.
    bool alsfeld = false;
    // Copies the potentials at most once per step, and not at all when neither water contents nor
    // a singular element need them.
    const auto feld = [&] {
        if (!alsfeld) {
            f.potential.resize(std::max(f.potential.size(), n + 1));
            std::memcpy(f.potential.data() + 1, b.potentiale, 8 * n);
            alsfeld = true;
        }
    };
    if (art.gehalte) {
        feld();
        wassergehalteaus(f.potential.data(), f.gehalt.data());
    }
    // Left null, these tell scanknoten to take the magnitudes from the element terms.
    const double* v = nullptr;
    const double* g = nullptr;
    if (art.stroemung &&
        !elementtermeaus(lauf.felder, false, b.geschwindigkeiten, b.potentiale, f.faktor.data(), lauf.terme)) {
        feld();
        const rknotenfelder k = einzelfelder(lauf.felder);
        // The slower way for a step whose terms could not be formed: element velocities first,
        // then the node fields derived from them.
        elementgeschwindigkeitenaus(b.geschwindigkeiten, f.evx.data(), f.evy.data());
        knotenfelderableiten(k, false);
        v = f.v.data();
        g = f.g.data();
    }
    // Must use the same piece size as the loop below, since the loop's range number is the index
    // into this list.
    f.teile.assign(parallelteile(n, 16384), rschrittteil{});
    const std::size_t teile = parallelbereiche(n, 16384, [&](std::size_t nummer, std::size_t von, std::size_t bis) {
        scanknoten(lauf, b, v, g, dt, von, bis, f.teile[nummer]);
    });
    if (n > 0) {
        allezeiten.differenzenbekannt = schalterja;
    }
    schrittextremefalten(art, f.teile.data(), teile, t);
}

// Reads the scan's steps one ahead on a thread of its own, into two
// buffers in turn: a step's bytes and the time value after them. Without a
// thread the step is read when it is fetched.
class tvorleser {
public:
    // Borrows the stream, which must outlive the reader. Between anstossen and the next abholen or
    // warten, the stream belongs to the reading thread.
    explicit tvorleser(tbufstream& s) : strom_(s) {}
    // A std::thread destroyed while still joinable ends the program, so leaving the scan early has
    // to wait as well.
    ~tvorleser() { warten(); }
    tvorleser(const tvorleser&) = delete;
    tvorleser& operator=(const tvorleser&) = delete;

    // Starts reading the step at the stream's position.
    void anstossen() {
        // Changes the buffer for each step, so the bytes fetched last stay valid while the next
        // step is read. The step before must have been fetched first: assigning to a thread that
        // is still joinable ends the program.
        puffer_ = puffer_ == &schrittpuffer.bytes ? &schrittpuffer.vorlauf : &schrittpuffer.bytes;
        gelesen_ = nullptr;
        naechste_ = 0;
        try {
            faden_ = std::thread([this] { lesen(); });
        } catch (const std::system_error&) {
            // lesen() then runs here on the calling thread, and abholen finds nothing to wait for.
            lesen();
        }
    }
    // The bytes of the step started last, null when the file ends inside
    // it; naechste is the time value after them (0 when there is none).
    const unsigned char* abholen(double& naechste) {
        // Joining comes before the results are looked at, because the thread writes them without a
        // lock.
        warten();
        naechste = naechste_;
        return gelesen_;
    }
    void warten() {
        if (faden_.joinable()) {
            faden_.join();
        }
    }

private:
    void lesen() {
        gelesen_ = schrittbytes(strom_, *puffer_);
        // After a cut-off step naechste_ keeps its 0.
        if (gelesen_ != nullptr) {
            strom_.doubread(naechste_);
        }
    }

    tbufstream& strom_;
    std::vector<unsigned char>* puffer_ = &schrittpuffer.vorlauf;
    const unsigned char* gelesen_ = nullptr;
    double naechste_ = 0;
    std::thread faden_;
};

// The scan's arrays at the size of the loaded mesh, as far as every step
// needs them; they only grow.
void scanfelderanlegen(rscanlauf& lauf) {
    const auto& d = ergebnisdaten;
    auto& f = scanfelder;
    const auto n = static_cast<std::size_t>(d.kkn);
    const auto e = static_cast<std::size_t>(d.kel);
    if (lauf.art.gehalte) {
        f.gehalt.resize(std::max(f.gehalt.size(), n + 1));
    }
    rknotenfelder& k = lauf.felder;
    // Taken anew for each scan, because another file may have brought another mesh.
    k = knotenfelder(ergebnisdaten);
    if (lauf.art.stroemung) {
        // Needed with flow data alone; without it, terme stays null and no step asks for terms.
        f.faktor.resize(std::max(f.faktor.size(), e + 1));
        lauf.terme = elementtermpuffer(e);
        lauf.bezug = knotenelementbezug(k);
        elementfaktorenaus(k, f.faktor.data());
    }
}

}  // namespace

// minimum goes in as the lowest value and comes back, like abstand, as isoabstand chose it;
// maximum is left as it is.
void isolinienvorgaben(double& minimum, double maximum, double& abstand) {
    const risoabstand a = isoabstand(minimum, maximum, {.kleinintausendsteln = false, .unteresbehalten = true});
    minimum = a.minimum;
    abstand = a.abstand;
}

// A scan is due when none is complete, when the sums are missing, when the user holds the two keys
// or when the caller insists.
bool allezeitenscannen(bool erzwingen) {
    const auto& a = allezeiten;
    return (a.allezeitenzustand & 1) == 0 || a.summenvorhanden == schalternein ||
           ergebnisumgebung->strgundshiftgedrueckt() || erzwingen;
}

// Scans the steps if needed, then sets the isoline defaults and, if wanted, shows the dialog. With
// the dialog the result tells whether it was confirmed; otherwise, whether this call scanned at
// least one step, so it is false when the earlier extremes were still good.
bool maximalwerteallerzeiten(bool mitdialog, bool erzwingen, bool statischgelesen) {
    auto& d = ergebnisdaten;
    auto& a = allezeiten;
    bool ergebnis = false;
    if (allezeitenscannen(erzwingen)) {
        // The static part gives the initial state, which the arrays keep:
        // the steps are read into the scan's own.
        tbufstream s;
        // The caller's word counts only while the arrays really hold this file's initial state.
        // Then the file is opened for its steps alone; otherwise the static part is read again.
        statischgelesen = statischgelesen && anfangszustandvorhanden();
        if (statischgelesen ? !ergebnisdateischritteoeffnen(s, false) : !ergebnisdateioeffnen(s, false, false)) {
            return false;
        }
        ergebnisumgebung->mauszeiger(tmauszeiger::sanduhr);
        // Each step's bytes and the time after them are read while the
        // static part or the step before is looked at.
        double t = 0;
        s.doubread(t);
        bool gut = s.status == stok;
        // Declared after the stream and so destroyed before it: its thread has ended when the
        // stream goes.
        tvorleser leser(s);
        if (t > 0 && gut) {
            // From here until the fetch in the loop, the stream must not be touched on this
            // thread.
            leser.anstossen();
        }
        rscan art;
        art.stroemung = d.stroemungsdaten;
        art.gehalte = mitwassergehalten();
        art.schichten = d.stroemungsdaten && (d.systemart == 0 || d.systemart == 1 || d.systemart == 4 || d.systemart == 5);
        art.leaky = d.stroemungsdaten && (d.systemart == 0 || d.systemart == 4);
        art.deckzeigen = a.deckschichtmengen == schalterja;
        // Comes before the start values below, which take the first water content from knotenwert.
        wassergehalteberechnen();
        const auto n = static_cast<std::size_t>(d.kkn);
        // A mesh without nodes has empty ranges; its arrays still hold the
        // values of the file before.
        a.potentialmin = a.potentialmax = n > 0 ? d.potential[1] : 0.0;
        a.potentialminzeit = a.potentialmaxzeit = 0;
        a.differenzmin = a.differenzmax = 0;
        a.wassergehaltmin = a.wassergehaltmax = art.gehalte && n > 0 ? d.knotenwert[1] : 0.0;
        a.geschwindigkeitmax = a.gradientmax = 0;
        a.geschwindigkeitmin = a.gradientmin = 1e20;
        a.wassermengemax = a.wassermengedeckmax = 0;
        // Start values for the steps; the static part does not enter these four.
        a.maechtigkeitmin = a.flurabstandmin = 10000;
        a.maechtigkeitmax = a.flurabstandmax = 0;
        // Stays -1 when no step exceeds the velocity of the initial state.
        a.geschwindigkeitmaxzeit = -1;
        a.zeitenanzahl = 0;
        if (art.stroemung) {
            // The initial quantities are the left end of the first interval, and the sums start at
            // 0.
            std::copy_n(&d.wassermenge[1], n, &d.vorigemenge[1]);
            std::fill_n(&d.summenmenge[1], n, 0.0);
            if (art.leaky) {
                std::copy_n(&d.wassermengedeck[1], n, &d.vorigemengedeck[1]);
                std::fill_n(&d.summenmengedeck[1], n, 0.0);
            }
        }
        for (std::size_t k = 1; k <= n; ++k) {
            a.potentialmax = std::max(a.potentialmax, d.potential[k]);
            a.potentialmin = std::min(a.potentialmin, d.potential[k]);
        }
        // If the static part was in place already, knotenv and knotengrad are used as they stand;
        // after a fresh read they are derived here.
        if (art.stroemung && !statischgelesen) {
            knotenwerteberechnen(false);
        }
        const rscanwerte anfang{d.potential.data(),
                                d.wassermenge.data(),
                                d.wassermengedeck.data(),
                                art.stroemung ? d.knotenv.data() : nullptr,
                                art.stroemung ? d.knotengrad.data() : nullptr,
                                d.knotenwert.data()};
        wassergehaltextreme(art, anfang);
        if (art.stroemung) {
            stroemungsextreme(art, anfang, true, 0);
        }
        rscanlauf lauf;
        lauf.art = art;
        scanfelderanlegen(lauf);
        // The first interval runs from time 0: times 10 and 25 give lengths of 10 and 15.
        double vorher = 0;
        std::int32_t anzahl = 0;
        while (t > 0 && gut) {
            if (anzahl % 10 == 0) {
                ergebnisumgebung->statustext(1, "Zeit-Nr. " + ganzzahltext(anzahl, 1));
            }
            double naechste = 0;
            const unsigned char* p = leser.abholen(naechste);
            if (p == nullptr) {
                s.status = stfehler;           // a step cut off: the scan is incomplete
                break;
            }
            // The stream is the reader's again once the next step is started.
            gut = s.status == stok;
            // Started before the present step is worked through, so that reading and computing
            // overlap; p lies in the other buffer and stays valid.
            if (naechste > 0 && gut) {
                leser.anstossen();
            }
            ++anzahl;
            scanschritt(lauf, p, t, t - vorher);
            vorher = t;
            t = naechste;
            ergebnis = true;
            a.summenvorhanden = schalterja;
        }
        // The status and the closing below need the stream, so no thread may still be reading it.
        leser.warten();
        // Complete means that a negative time value closed the list of steps. Ending on 0 or on a
        // read error counts as incomplete.
        const bool vollstaendig = s.status == stok && t < 0;
        a.zeitenanzahl = anzahl;
        ergebnisumgebung->statustext(1, "");
        s.schliessen();
        // 15 sets all four bits: scanned, and the extremes offered for all three uses. 0 has the
        // next call scan again.
        a.allezeitenzustand = vollstaendig ? 15 : 0;
        ergebnisumgebung->mauszeiger(tmauszeiger::pfeil);
    }
    wassergehaltvorgaben();
    // After an incomplete scan no dialog is shown, as its extremes do not cover all steps.
    if (mitdialog && a.allezeitenzustand != 0) {
        bool isolinien = (a.allezeitenzustand & 2) != 0;
        bool geschwindigkeiten = (a.allezeitenzustand & 4) != 0;
        bool mengen = (a.allezeitenzustand & 8) != 0;
        if (!ergebnisumgebung->maximalwertedialog(isolinien, geschwindigkeiten, mengen)) {
            return false;
        }
        // Bit 1 stays set, so the choice does not cause a new scan: isolines and quantities give 1
        // + 2 + 8 = 11.
        a.allezeitenzustand = 1 + (isolinien ? 2 : 0) + (geschwindigkeiten ? 4 : 0) + (mengen ? 8 : 0);
        if (isolinien) {
            ergebnisumgebung->maximalwerteuebernehmen();
        }
        if (isolinien || geschwindigkeiten || mengen) {
            d.darstellungsmodus = tdarstellung::netz;
            ergebnisumgebung->neuzeichnen();
        }
        return true;
    }
    return ergebnis;
}

namespace {

tfensterid dialogbesitzer() {
    return geraetezustand.ansichtfenster;
}

std::string mengentext(double w) {
    // 0.25 is written plainly; 0.1 and below go to exponent form, where small values keep their
    // digits.
    return w > 0.1 ? zahltext(w, 1, 4) : exponenttext(w, 4);
}

}  // namespace

bool zeitabfragedialog(double& zeit) {
    tdiazuvo& d = hauptdialog;
    d.init(dialogbesitzer(), "Info", 0);
    d.textzeilen(0, 0, 22, "Es wird der erste Zeitschritt nach|der eingegebenen Zeit eingelesen|", 0);
    int feld = 0;
    // With a start month set, the time is asked for in months and the start is shown beside it;
    // otherwise in the unit of the time display.
    if (zeitanzeige.monatsbeginn > 0) {
        feld = d.feldzeile(0, 160, 60, "Zeit [Monate]: ", zahltext(zeit, 9, 2), dialogart::zahlfeld);
        d.add(0, 88, uebersetzedialog("(Start: ") + zeitmonatstr(0) + ")", dialogart::text, 1);
    } else {
        feld = d.feldzeile(0, 160, 60, uebersetzedialog("Zeit [") + zeiteinheitstr() + "] = ", wertstr(zeit),
                           dialogart::zahlfeld, 1);
    }
    d.add(0, 124, "&OK       ", dialogart::ok, 0);
    const int abbruch = d.add(160, 124, "&Abbruch  ", dialogart::abbruch, 0);
    const int knopf = d.doit(false);
    // Cancelling or closing leaves zeit unchanged.
    if (knopf == abbruch || knopf <= 0) {
        return false;
    }
    d.getdoub(feld, zeit);
    return true;
}

bool maximalwertedialogzeigen(bool& isolinien, bool& geschwindigkeiten, bool& mengen) {
    const auto& e = ergebnisdaten;
    const auto& a = allezeiten;
    // The second builder: a caller may still need hauptdialog's items.
    tdiaxalu& d = zweitdialog;
    d.init(dialogbesitzer(), "Maximalwerte aller Zeiten", 0);
    int y = 0;
    // Adds one line of text and moves y down to the next, so lines left out leave no gap.
    auto zeile = [&](std::string_view wort, const std::string& wert) {
        d.add(0, y, uebersetzedialog(wort) + wert, dialogart::text, 1);
        y += 22;
    };
    if (projekt.zeitliste.GetCount() > 0) {
        d.add(0, y, ganzzahltext(projekt.zeitliste.GetCount(), 1) + uebersetzedialog(" Zeiten vorhanden"),
              dialogart::text, 1);
        y += 22;
        zeile("Maximale Zeit = ", zeitstr(letztezeit()));
    }
    if (e.stroemungsdaten) {
        zeile("min. Potential = ", zahltext(a.potentialmin, 1, 4) + " (" + uebersetzedialog("Zeit = ") +
                                       zahltext(a.potentialminzeit, 1, 3) + ")");
        zeile("max. Potential = ", zahltext(a.potentialmax, 1, 4) + " (" + uebersetzedialog("Zeit = ") +
                                       zahltext(a.potentialmaxzeit, 1, 3) + ")");
        zeile("max. Geschwindigkeit = ", mengentext(a.geschwindigkeitmax));
        zeile("max. Gradient = ", mengentext(a.gradientmax));
        zeile("max. Wassermenge = ", mengentext(a.wassermengemax));
        if (a.deckschichtmengen == schalterja) {
            zeile("max. Wassermenge (Deck) = ", exponenttext(a.wassermengedeckmax, 4));
        }
        // Shown for a maximum found in a step; the initial state leaves -1 here.
        if (a.geschwindigkeitmaxzeit > 0) {
            zeile("(bei Zeit = ", zeitstr(a.geschwindigkeitmaxzeit) + ")");
        }
    } else if (e.waermedaten == schalterja) {
        zeile("min. Temperatur = ", zahltext(a.potentialmin, 1, 4));
        zeile("max. Temperatur = ", zahltext(a.potentialmax, 1, 4));
    } else {
        zeile("min. Konzentration = ", zahltext(a.potentialmin, 1, 4));
        zeile("max. Konzentration = ", zahltext(a.potentialmax, 1, 4));
    }
    y += 10;
    const int iso = d.add(0, y, "Werte für &Isolinien verwenden", tdiazuvo::setze56(isolinien), 0);
    // 0 marks a box that was not made; without flow data both stay 0.
    int geschw = 0;
    int menge = 0;
    if (e.stroemungsdaten) {
        geschw = d.add(0, y + 26, "Wert für &Geschwindigkeiten verwenden", tdiazuvo::setze56(geschwindigkeiten), 0);
        menge = d.add(0, y + 52, "Wert für &Wassermengen verwenden", tdiazuvo::setze56(mengen), 0);
        y += 52;
    }
    d.add(0, y + 40, "&OK       ", dialogart::ok, 0);
    const int abbruch = d.add(160, y + 40, "&Abbruch  ", dialogart::abbruch, 0);
    const int knopf = d.doit();
    // The caller's three flags are written after this test, so cancelling keeps its choice.
    if (knopf == abbruch || knopf <= 0) {
        return false;
    }
    isolinien = d.getbool(iso);
    // The test for 0 keeps getbool from asking for a missing box; the flag is then false.
    geschwindigkeiten = geschw != 0 && d.getbool(geschw);
    mengen = menge != 0 && d.getbool(menge);
    return true;
}
