/*
 * Plays the time steps of the results one after another as a flip-book. daumenkino checks whether
 * data, timer and display mode allow it, takes the settings from a dialog and sets
 * daumenkinolaeuft. From then on zeitgeberschritt, called for each timer tick, counts up to the
 * chosen interval and fetches the next step through daumenkinoleser. A step that cannot be read
 * ends the run. The settings live in programmzustand, the counter, the signal switch and the guard
 * against re-entry in daumenkinozustand.
 */
#include "shell/daumenkino.h"

#include <algorithm>

#include "base/dialogs/diazuvo.h"
#include "base/geraet.h"
#include "base/schalter.h"
#include "base/zahltext.h"
#include "base/zuletzt.h"
#include "evaluation/auswertungseinstellungen.h"
#include "platform/plattform.h"
#include "platform/system.h"
#include "results/einheitentexte.h"
#include "results/ergebnisdaten.h"
#include "results/zeitschritte.h"
#include "shell/befehle.h"
#include "shell/zustand.h"

namespace {

tdaumenkinoleser dateileser;

void fehler(std::string_view text) { programmmeldunguebersetzt("Fehler", text, "OK      |", 1); }

bool modusgeht() {
    const auto& d = ergebnisdaten;
    const auto m = d.darstellungsmodus;
    // Without flow data only these five modes can be played. With flow data the longer list below
    // applies, and two water-quantity modes join it only while their summing is switched off.
    if (!d.stroemungsdaten) {
        return m == tdarstellung::isolinien || m == tdarstellung::farbe || m == tdarstellung::dreieck3d ||
               m == tdarstellung::raster3d || m == tdarstellung::schnitt;
    }
    constexpr tdarstellung modi[] = {tdarstellung::isolinien,
                                     tdarstellung::pfeile,
                                     tdarstellung::farbe,
                                     tdarstellung::isolinienpfeile,
                                     tdarstellung::dreieck3d,
                                     tdarstellung::raster3d,
                                     tdarstellung::schnitt,
                                     tdarstellung::gespannt,
                                     tdarstellung::wassergehaltisolinien,
                                     tdarstellung::wassergehaltfarbe,
                                     tdarstellung::differenzisolinien,
                                     tdarstellung::differenzfarbe};
    if (std::find(std::begin(modi), std::end(modi), m) != std::end(modi)) {
        return true;
    }
    if ((m == tdarstellung::wassermengen || m == tdarstellung::wassermengenlinie) &&
        allezeiten.summiertewassermengen == schalternein) {
        return true;
    }
    return istmaechtigkeitflurabstand();
}

}  // namespace

// The timer step reaches the file only through this pointer, so another reader can be put in its
// place.
tdaumenkinoleser* daumenkinoleser = &dateileser;
rdaumenkino daumenkinozustand;

// The leading :: is needed: the plain name would find this method and call it without end.
bool tdaumenkinoleser::dateiunveraendert() { return ::dateiunveraendert(); }
bool tdaumenkinoleser::einlesen() { return zeitschritteinlesen(false, true); }
bool tdaumenkinoleser::naechster() { return naechsterzeitschritt(); }
void tdaumenkinoleser::signal() { plattform.system->piepen(); }

void daumenkino() {
    auto& z = programmzustand;
    auto& k = daumenkinozustand;
    auto& d = ergebnisdaten;
    // The three refusals come before the dialog, so a refused start changes no setting.
    if (d.stroemungsdaten && d.systemart < 4) {
        fehler("\"Daumenkino\" geht nur mit instationären Daten !|");
        return;
    }
    if (!z.zeitgeberaktiv) {
        fehler("Zu viele Uhren oder Timer !|");
        return;
    }
    if (!modusgeht()) {
        fehler(d.stroemungsdaten
                   ? "\"Daumenkino\" geht nur mit|Isolinien, farbigen Isolinien, Geschwindigkeiten und|"
                     "Schnitten (Einzelzeit) !!|"
                   : "\"Daumenkino\" geht nur mit|Isolinien, farbigen Isolinien und|Schnitten (Einzelzeit) !!|");
        return;
    }
    tdiazuvo& dl = hauptdialog;
    dl.init(geraetezustand.ansichtfenster, "\"Daumenkino\"", 0);
    dl.add(0, 0, "\"Daumenkino\" initialisieren", dialogart::text, 0);
    const int zeit =
        dl.feldzeile(0, 280, 28, "Bildwechsel nach [1/10 Sekunden] = ", ganzzahltext(z.daumenkinobildwechsel, 1),
                     dialogart::ganzzahlfeld);
    const int anfang = dl.add(0, 56, "&von Anfang an", tdiazuvo::setze56(z.daumenkinovonanfang == schalterja), 0);
    const int signal = dl.add(0, 84, "&akustisches Signal nach Bildwechsel", tdiazuvo::setze56(k.bildwechselsignal), 0);
    const int konstant =
        dl.add(0, 112, "&konstanter Zeitschritt", tdiazuvo::setze56(z.daumenkinokonstant == schalterja), 0);
    const int jeder = dl.add(180, 112, "&jeden Zeitschritt", tdiazuvo::setze56(z.daumenkinokonstant != schalterja), 0);
    // The two step choices exclude each other, which is why only konstant is read back after the
    // dialog.
    dl.nureiner(1, 1, konstant, jeder);
    // The second choice right of the first as the first is measured.
    dl.defspalten(konstant, jeder, 2, 0);
    dl.add(0, 147, "Zeitschrittgröße:", dialogart::text, 0);
    double& groesse = auswertungseinstellungen.zeitschrittgroesse;
    const int schritt = dl.add(150, 147, "                " + zeitstr(groesse), dialogart::zahlfeld, 0);
    dl.setzeswapaktiv(schritt, konstant, z.daumenkinokonstant == 5);
    dl.add(0, 175, "Kann mit linker oder rechter Maustaste abgebrochen werden.", dialogart::text, 0);
    dl.add(0, 211, "&Start    ", dialogart::ok, 0);
    const int abbruch = dl.add(150, 211, "&Abbruch  ", dialogart::abbruch, 0);
    // Cancelling returns before any field is taken over.
    if (dl.doit(false) == abbruch) {
        return;
    }
    dl.getint(zeit, z.daumenkinobildwechsel);
    z.daumenkinovonanfang = dl.getbool56(anfang);
    // Both times go back to zero together; without this choice the run goes on from the time now
    // selected.
    if (z.daumenkinovonanfang == schalterja) {
        d.gewaehltezeit = 0;
        d.aktuellezeit = 0;
    }
    k.bildwechselsignal = dl.getbool(signal);
    z.daumenkinokonstant = dl.getbool56(konstant);
    // Read into a copy because groesse refers directly to the shared setting.
    double g = groesse;
    dl.getreal(schritt, g);
    // A refused step size is not kept: the seepage lines share it.
    const std::string_view mangel = zeitschrittgroessemangel(g);
    if (mangel.empty()) {
        groesse = g;
    }
    // By now the other fields are stored, so after a refusal the dialog opens again with the
    // interval as it was entered.
    if (z.daumenkinobildwechsel <= 0) {
        fehler("Zeit für Bildwechsel zu klein !|");
        return;
    }
    if (!mangel.empty()) {
        fehler(mangel);
        return;
    }
    z.daumenkinolaeuft = true;
    // The first picture change waits a full interval, also when an earlier run stopped in the
    // middle of one.
    k.zaehler = 0;
}

void zeitgeberschritt() {
    auto& z = programmzustand;
    auto& k = daumenkinozustand;
    // A box opened by a read runs its own message loop: its ticks pass by.
    if (!z.daumenkinolaeuft || k.imschritt) {
        return;
    }
    // With a value of 10, ten ticks only count and the eleventh changes the picture.
    if (++k.zaehler <= z.daumenkinobildwechsel) {
        return;
    }
    k.imschritt = true;
    if (k.bildwechselsignal) {
        daumenkinoleser->signal();
    }
    // The file may be rewritten while the flip-book runs: a change stops it.
    bool gelesen = daumenkinoleser->dateiunveraendert();
    if (gelesen && z.daumenkinokonstant == 5) {
        // The selected time moves on by slightly less than the step: a size of 10 adds 9.999.
        // einlesen then reads for this time.
        ergebnisdaten.gewaehltezeit += auswertungseinstellungen.zeitschrittgroesse * 0.9999;
        gelesen = daumenkinoleser->einlesen();
    } else if (gelesen) {
        gelesen = daumenkinoleser->naechster();
    }
    // A changed file and a failed read end the run alike, without a message from here.
    if (!gelesen) {
        z.daumenkinolaeuft = false;
    }
    // Reset after the read, so the next picture stands for a full interval however long the
    // reading took. The guard is released last.
    k.zaehler = 0;
    k.imschritt = false;
}
