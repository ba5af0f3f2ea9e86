/*
 * Keeps the single global result model and the default hooks through which the result layer
 * reaches the program around it. The arrays get their full capacity once; later resets zero them
 * in place and reuse the memory. Starting goes through ergebnisdatenstarten, which allocates on
 * the first call and resets afterwards. The short queries at the end read the model's scalars and
 * soils and the project's time list.
 */
#include "results/ergebnisdaten.h"

#include <algorithm>
#include <new>
#include <type_traits>
#include <utility>

#include "base/stift.h"
#include "base/zuletzt.h"
#include "platform/plattform.h"
#include "results/zeitschritte.h"
#include "platform/system.h"

rergebnisdaten ergebnisdaten;

namespace {

tergebnisumgebung standardumgebung;

// One place more than the capacity, because numbering starts at 1: node 225000 needs index 225000,
// so 225001 places.
constexpr std::size_t knotenplaetze = maxknoten + 1;
constexpr std::size_t elementplaetze = maxelemente + 1;

}  // namespace

// Points at the defaults from the start, so it is usable before the shell puts its own object
// here.
tergebnisumgebung* ergebnisumgebung = &standardumgebung;

int tergebnisumgebung::meldung(std::string_view titel, std::string_view zeilen, std::string_view knoepfe) {
    return programmmeldunguebersetzt(titel, zeilen, knoepfe, 1);
}

bool tergebnisumgebung::strgundshiftgedrueckt() {
    return strggedrueckt() && shiftgedrueckt();
}

bool tergebnisumgebung::zeitabfragen(double& zeit) {
    return zeitabfragedialog(zeit);
}

bool tergebnisumgebung::maximalwertedialog(bool& isolinien, bool& geschwindigkeiten, bool& mengen) {
    return maximalwertedialogzeigen(isolinien, geschwindigkeiten, mengen);
}

rcolor_ext tergebnisumgebung::bodenfarbe(std::int32_t boden) {
    if (const auto* f = farbeintrag(boden)) {
        return *f;
    }
    // White stands in for a soil number without a colour-table entry.
    return {255, 255, 255};
}

void tergebnisumgebung::mauszeiger(tmauszeiger art) { plattform.system->mauszeiger(art); }

// Everything is built in a local value and moved into the global one only when each allocation has
// succeeded. If memory runs out halfway, the partial arrays are released and the global model
// stays as it was.
bool ergebnisdatenanlegen() {
    if (ergebnisdaten.angelegt) {
        return true;
    }
    try {
        rergebnisdaten neu;
        for (auto* v :
             {&neu.knotenx, &neu.knoteny, &neu.ukgwl, &neu.okgwl, &neu.okds, &neu.potential, &neu.potentialstart,
              &neu.potentialdifferenz, &neu.knotenwert, &neu.schichtwert, &neu.wassermenge, &neu.wassermengedeck,
              &neu.summenmenge, &neu.summenmengedeck, &neu.vorigemenge, &neu.vorigemengedeck}) {
            v->resize(knotenplaetze);
        }
        // roh() is needed here: the other accessors would first derive any open node fields of the
        // global model.
        for (auto* v :
             {&neu.knotenvx, &neu.knotenvy, &neu.knotenv, &neu.knotengradx, &neu.knotengrady, &neu.knotengrad}) {
            v->roh().resize(knotenplaetze);
        }
        // Sized without values: the zeroed memory is the start state.
        neu.elementeproknoten.roh().resize(knotenplaetze);
        // Element e has its corners at 3e-2, 3e-1 and 3e, so element 225000 ends at index 675000,
        // within the 675003 places.
        neu.elementknoten.resize(3 * elementplaetze);
        neu.elementboden.resize(elementplaetze);
        neu.elementvx.resize(elementplaetze);
        neu.elementvy.resize(elementplaetze);
        neu.vxydicke.resize(3 * elementplaetze);
        // Only reserved: an empty vector means that the file has no element activity.
        neu.elementaktiv.reserve(elementplaetze);
        neu.elementcache.resize(elementplaetze);
        neu.bezvectorw.assign(2 * 10000, 0.0);
        neu.bezvectorb.assign(2 * 29998, 0.0);
        neu.angelegt = true;
        // The new value starts at 0, so the old count is carried on; otherwise something computed
        // at an earlier count could pass for current.
        neu.knotenwertestand = ergebnisdaten.knotenwertestand + 1;
        neu.elementboxenstand = ergebnisdaten.elementboxenstand + 1;
        ergebnisdaten = std::move(neu);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void ergebnisdatenzuruecksetzen() {
    projektzuruecksetzen();
    rergebnisdaten alt = std::move(ergebnisdaten);
    // The fresh value resets all scalars, soils and open-field flags; both counters then move on
    // by one, even when no arrays are allocated.
    ergebnisdaten = rergebnisdaten{};
    ergebnisdaten.knotenwertestand = alt.knotenwertestand + 1;
    ergebnisdaten.elementboxenstand = alt.elementboxenstand + 1;
    if (!alt.angelegt) {
        return;
    }
    // Keep the allocation: move the vectors back and clear them.
    auto leeren = [](auto& ziel, auto& quelle) {
        // The move hands over the buffer without copying. The fill must follow, since the buffer
        // still holds the previous file's values.
        ziel = std::move(quelle);
        std::fill(ziel.begin(), ziel.end(), typename std::decay_t<decltype(ziel)>::value_type{});
    };
    auto& d = ergebnisdaten;
    leeren(d.knotenx, alt.knotenx);
    leeren(d.knoteny, alt.knoteny);
    leeren(d.ukgwl, alt.ukgwl);
    leeren(d.okgwl, alt.okgwl);
    leeren(d.okds, alt.okds);
    leeren(d.potential, alt.potential);
    leeren(d.potentialstart, alt.potentialstart);
    leeren(d.potentialdifferenz, alt.potentialdifferenz);
    leeren(d.knotenwert, alt.knotenwert);
    leeren(d.schichtwert, alt.schichtwert);
    leeren(d.knotenvx.roh(), alt.knotenvx.roh());
    leeren(d.knotenvy.roh(), alt.knotenvy.roh());
    leeren(d.knotenv.roh(), alt.knotenv.roh());
    leeren(d.knotengradx.roh(), alt.knotengradx.roh());
    leeren(d.knotengrady.roh(), alt.knotengrady.roh());
    leeren(d.knotengrad.roh(), alt.knotengrad.roh());
    leeren(d.wassermenge, alt.wassermenge);
    leeren(d.wassermengedeck, alt.wassermengedeck);
    leeren(d.summenmenge, alt.summenmenge);
    leeren(d.summenmengedeck, alt.summenmengedeck);
    leeren(d.vorigemenge, alt.vorigemenge);
    leeren(d.vorigemengedeck, alt.vorigemengedeck);
    leeren(d.elementeproknoten.roh(), alt.elementeproknoten.roh());
    leeren(d.elementknoten, alt.elementknoten);
    leeren(d.elementboden, alt.elementboden);
    leeren(d.elementvx, alt.elementvx);
    leeren(d.elementvy, alt.elementvy);
    leeren(d.vxydicke, alt.vxydicke);
    leeren(d.elementcache, alt.elementcache);
    leeren(d.bezvectorw, alt.bezvectorw);
    leeren(d.bezvectorb, alt.bezvectorb);
    d.elementaktiv = std::move(alt.elementaktiv);
    // clear() keeps the capacity but leaves the size at 0, the sign for no activity data.
    d.elementaktiv.clear();
    // The fresh value had this false; without it ergebnisdatenanlegen would allocate everything
    // again.
    d.angelegt = true;
}

bool ergebnisdatenstarten() {
    if (ergebnisdaten.angelegt) {
        ergebnisdatenzuruecksetzen();
        return true;
    }
    return ergebnisdatenanlegen();
}

bool mitwassergehalten() {
    const auto& d = ergebnisdaten;
    return d.stroemungsdaten && (d.systemart == 6 || d.systemart == 7);
}

bool istmaechtigkeitflurabstand() {
    const auto m = ergebnisdaten.darstellungsmodus;
    // Relies on the order of the enumerators in tdarstellung: whatever lies between these two
    // counts as well.
    return m >= tdarstellung::maechtigkeitisolinien && m <= tdarstellung::flurabstandfarbe;
}

bool durchlaessigkeitzeitabhaengig() {
    const auto& d = ergebnisdaten;
    // Soils count from 1, and the second bound keeps the index inside boeden: with kba at 60 the
    // scan ends after soil 50.
    for (std::int32_t s = 1; s <= d.kba && s <= maxboeden; ++s) {
        if (d.boeden[static_cast<std::size_t>(s)].kpktdurch > 0) {
            return true;
        }
    }
    return false;
}

double letztezeit() {
    const auto& l = projekt.zeitliste;
    // The count itself serves as the index, taking the list as numbered from 1: with 12 times,
    // entry 12 is read.
    return l.MyGet(l.GetCount());
}
