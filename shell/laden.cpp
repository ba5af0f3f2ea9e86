#include "shell/laden.h"

#include <cmath>
#include <string>

#include "base/bufstream.h"
#include "base/dateien.h"
#include "base/dialogs/dateidialoge.h"
#include "base/geraet.h"
#include "base/zuletzt.h"
#include "evaluation/auswertungseinstellungen.h"
#include "platform/dateisystem.h"
#include "platform/plattform.h"
#include "results/ansichtdialoge.h"
#include "results/einheitentexte.h"
#include "results/ergebnisdatei.h"
#include "results/ergebnisdaten.h"
#include "results/knotenwerte.h"
#include "results/netzsicht.h"
#include "results/plan.h"
#include "results/zeitschritte.h"
#include "shell/auswertung.h"
#include "shell/blattobjekte.h"
#include "shell/fensterteile.h"
#include "shell/info.h"
#include "shell/isowerte.h"
#include "shell/menues.h"
#include "shell/zustand.h"

namespace {

constexpr std::uint32_t attrversteckt = 2;
constexpr std::uint32_t attrarchiv = 0x20;
constexpr std::int32_t endemarke = 10001;

void attribute(const std::string& name, std::uint32_t a) {
    (void)plattform.dateisystem->attributeschreiben(name, a);
}

// The load asks before unsaved work is dropped; the question also comes
// when the file on disk has changed meanwhile, as then the work is lost too.
bool ungesichertesfragen() {
    const std::string offen = ungesichertetexte();
    if (offen.empty()) {
        return true;
    }
    return programmmeldung("Bestätigen", offen + "Wollen Sie eine neue Datei einlesen ?|", "  ja   | nein  |", 1) == 1;
}

void sicherungskopieanlegen() {
    const auto& name = programmzustand.sicherungskopie;
    if (name.empty()) {
        return;
    }
    if (dateiexistiert(name)) {
        attribute(name, attrarchiv);
    }
    statustext(1, "Datei kopieren");
    auto& z = programmzustand;
    z.sicherungsgroesse = -1;
    if (dateikopieren(ergebnisdaten.ergebnisdateiname, name)) {
        std::uint32_t a = 0;
        if (plattform.dateisystem->attributelesen(name, a)) {
            attribute(name, a | attrschreibgeschuetzt);
        }
        // Only a whole copy of the loaded file is ever saved.
        if (dateigroesse(name) == z.ladedateigroesse) {
            z.sicherungsgroesse = z.ladedateigroesse;
        }
    }
}

bool endemarkevorhanden() {
    tbufstream s;
    if (!dateioeffnen(s, ergebnisdaten.ergebnisdateiname)) {
        return false;
    }
    const std::int64_t groesse = s.groesse();
    if (groesse < 4) {
        return false;
    }
    s.setposition(groesse - 4);
    std::int32_t marke = 0;
    s.intread(marke);
    return s.status == stok && marke == endemarke;
}

void bereichrunden(risobereich& b, double mn, double mx) {
    if (!std::isfinite(mn) || !std::isfinite(mx)) {
        return;
    }
    if (mx <= mn) {
        mx = mn + 1e-4;
    }
    b.min = mn;
    b.max = mx;
    b.abstd = (mx - mn) / 7;
    tkrig::getisoaminmaxbstd(b.min, b.max, b.abstd);
}

// The ranges of all times; ranges an evaluation file brought stay, as
// they are the stored picture's.
void bereichesetzen(bool ausdatei) {
    auto& z = programmzustand;
    auto& a = allezeiten;
    const double gehaltmin = a.wassergehaltisomin, gehaltmax = a.wassergehaltisomax;
    const double gehaltabstand = a.wassergehaltisoabstand;
    const bool bestimmt = maximalwerteallerzeiten(false, false);
    if (ausdatei) {
        a.wassergehaltisomin = gehaltmin;
        a.wassergehaltisomax = gehaltmax;
        a.wassergehaltisoabstand = gehaltabstand;
    }
    if (bestimmt && !ausdatei) {
        bereichrunden(z.potentialbereich, a.potentialmin, a.potentialmax);
        if (ergebnisdaten.stroemungsdaten) {
            bereichrunden(z.geschwindigkeitsbereich, a.geschwindigkeitmin, a.geschwindigkeitmax);
            bereichrunden(z.gradientenbereich, a.gradientmin, a.gradientmax);
        }
        if (hauptplot) {
            hauptplot->hminfarb = a.potentialmin;
            hauptplot->hmaxfarb = a.potentialmax;
        }
        z.bereichgesetzt = true;
    }
    if (!z.bereichgesetzt) {
        bereichrunden(z.geschwindigkeitsbereich, 0, aktuellemaxima.geschwindigkeit);
        bereichrunden(z.gradientenbereich, 0, aktuellemaxima.gradient);
        z.bereichgesetzt = true;
    }
}

// Only the display settings of a chosen evaluation file.
bool einstellungenlesen(bool mitdialog) {
    auto& z = programmzustand;
    if (z.keinedaten) {
        return false;
    }
    if (mitdialog) {
        std::string maske = z.auswertungsdateimaske;
        std::string name = z.auswertungsdateiname;
        if (!oeffnendialog(maske, name)) {
            return false;
        }
        z.auswertungsdateimaske = maske;
        z.auswertungsdateiname = name;
    }
    return auswertungladen(z.auswertungsdateiname, true) == tauswertunglesen::gelesen;
}

// The file name read; the model takes its name only when it is read whole.
bool einlesen(const std::string& name, bool ohneabfrage, bool nurtest) {
    auto& d = ergebnisdaten;
    auto& z = programmzustand;
    if (nurtest) {
        // Only a test: the loaded data must stay as they are.
        rergebnisdaten sicher = d;
        tbufstream s;
        const bool gut = ergebnisdateilesen(s, name, ohneabfrage);
        s.schliessen();
        d = std::move(sicher);
        return gut;
    }
    mauszeigersetzen(1);
    tbufstream s;
    if (!ergebnisdateilesen(s, name, ohneabfrage)) {
        mauszeigersetzen(0);
        return false;
    }
    s.schliessen();
    z.ladedateigroesse = dateigroesse(d.ergebnisdateiname);
    d.isoliniengroesse = 1;
    allezeiten.summenvorhanden = schalternein;
    allezeiten.summiertewassermengen = schalternein;
    z.bereichgesetzt = false;
    d.zeitpositionsliste.Clear();
    d.zeitliste.Clear();
    plan.netzfarbig = 5;
    plan.netzknotennummern = plan.netzelementnummern = plan.netzbodennummern = 6;
    if (hauptplot) {
        hauptplot->setzeflagsbrfalse();
    }
    d.lesezeit = d.aktuellezeit = 0;
    allezeiten.allezeitenzustand = 0;
    sicherungskopieanlegen();
    for (auto& c : d.elementcache) {
        c = relementcache{};
    }
    statustext(1, "Datei lesen");
    const bool marke = endemarkevorhanden();
    zeitenlesen();
    auswertungzuruecksetzen(true);
    z.abgelehnteauswertung.clear();
    bool gelesen = false;
    const std::string auswertung = auswertungsdateiname(d.ergebnisdateiname);
    if (marke && dateiexistiert(auswertung)) {
        gelesen = auswertungladen(auswertung, false) == tauswertunglesen::gelesen;
    }
    if (gelesen) {
        gespeichertesbildaufbauen();
        nachauswertunglesen();
    }
    d.gewaehltezeit = d.aktuellezeit;
    statustext(1, "");
    mauszeigersetzen(0);
    z.keinedaten = false;
    menueerneuern();
    if (hauptplot) {
        hauptplot->setzeflagsbrfalse();
    }
    if (!gelesen || d.darstellungsmodus >= 28) {
        weltfensterberechnen();
        auswertungseinstellungen.startpunktanzahl = auswertungseinstellungen.endquadratanzahl = 0;
        d.darstellungsmodus = 1;
    }
    z.datengesichert = true;
    if (allezeiten.wassermengemax < 0 || allezeiten.wassermengedeckmax < 0 || allezeiten.gradientmax < 0) {
        allezeiten.allezeitenzustand = 0;
    }
    knotenwerteberechnen(true);
    bereichesetzen(gelesen);
    return true;
}

}  // namespace

bool dateieinlesen(bool mitdialog, bool ohneabfrage, bool nurtest, bool nureinstellungen) {
    auto& z = programmzustand;
    if (nureinstellungen) {
        return einstellungenlesen(mitdialog);
    }
    if (!ohneabfrage && !z.keinedaten && !ungesichertesfragen()) {
        return false;
    }
    std::string name = ergebnisdaten.ergebnisdateiname;
    if (mitdialog) {
        std::string maske = z.ergebnisdateimaske;
        if (!oeffnendialog(maske, name)) {
            return false;
        }
        z.ergebnisdateimaske = maske;
    }
    return einlesen(name, ohneabfrage, nurtest);
}

bool benanntedateieinlesen(const std::string& name, bool ohneabfrage) {
    if (!ohneabfrage && !programmzustand.keinedaten && !ungesichertesfragen()) {
        return false;
    }
    return einlesen(name, ohneabfrage, false);
}

namespace {

std::string groessenname() {
    const auto& d = ergebnisdaten;
    if (!d.stroemungsdaten) {
        return d.waermedaten == 5 ? "Temperaturen" : "Konzentrationen";
    }
    switch (d.isoliniengroesse) {
    case 2: return "Geschwindigkeiten";
    case 3: return "Gradienten";
    default: return "Potentiale";
    }
}

// The seepage switch clips isolines where the value lies below the node's
// y, which is an elevation only in vertical and rotationally symmetric
// systems; in a horizontal plane it would cut the picture along a map line.
std::int32_t sickerschalter() {
    const auto& d = ergebnisdaten;
    const bool vertikal = d.systemart == 2 || d.systemart == 3 || d.systemart == 6 || d.systemart == 7;
    if (!vertikal) {
        return 0;
    }
    return d.isoliniengroesse == 1 || !d.stroemungsdaten ? d.sicker : 0;
}

risoeinstellungen& einstellungen() {
    auto& z = programmzustand;
    switch (ergebnisdaten.stroemungsdaten ? ergebnisdaten.isoliniengroesse : 1) {
    case 2: return z.geschwindigkeitseinstellungen;
    case 3: return z.gradienteneinstellungen;
    default: return z.potentialeinstellungen;
    }
}

}  // namespace

bool isolinienaufsetzen(bool mitdialog) {
    auto& d = ergebnisdaten;
    risobereich* b = isolinienbereich();
    if (!hauptplot || !b || d.kel < 1) {
        return false;
    }
    if (d.stroemungsdaten && d.isoliniengroesse != 1) {
        knotenwerteberechnen(true);
    }
    auto& e = einstellungen();
    e.imagbrun = plan.schriftgroesserest;
    const std::int32_t sicker = sickerschalter();
    const rnetzsicht netz = netzsicht(d);
    if (!mitdialog) {
        return hauptplot->initsmoothisolinienachladen(sicker, true, e, netz, isolinienwerte(), 1.0, 1.0, "");
    }
    double mn = b->min, mx = b->max, abst = b->abstd;
    if (!hauptplot->initsmoothisolinie(sicker, true, e, netz, isolinienwerte(), b->max, b->min, b->abstd, 1.0, 1.0, mn,
                                       mx, abst, groessenname())) {
        return false;
    }
    b->min = mn;
    b->max = mx;
    b->abstd = abst;
    return true;
}

bool farbeaufsetzen(bool mitdialog) {
    auto& d = ergebnisdaten;
    if (!hauptplot || d.kel < 1 || !isolinienbereich()) {
        return false;
    }
    if (d.stroemungsdaten && d.isoliniengroesse != 1) {
        knotenwerteberechnen(true);
    }
    const rnetzsicht netz = netzsicht(d);
    const std::string name = groessenname();
    const std::string einheit = d.stroemungsdaten ? (d.isoliniengroesse == 1 ? "[m]" : "[-]") : "[°]";
    if (mitdialog) {
        return hauptplot->initflaechenfarben(sickerschalter(), name, netz, isolinienwerte(), name, einheit,
                                             hauptplot->farbbalken_text_eintragen);
    }
    // The stored picture keeps its colour-bar texts.
    return hauptplot->initflaechenfarbennachladen(sickerschalter(), name, netz, isolinienwerte(),
                                                  hauptplot->farbbalken_text_1, hauptplot->farbbalken_text_2,
                                                  hauptplot->farbbalken_text_eintragen);
}

void sicherungskopiewaehlen() {
    auto& name = programmzustand.sicherungskopie;
    name = eindeutigerdateiname(tempverzeichnis() + "Kruvtmp.kvr");
    ttextdatei datei;
    if (textdateianlegen(datei, name)) {
        datei.schliessen();
    }
}

void sicherungskopieloeschen() {
    const auto& name = programmzustand.sicherungskopie;
    if (!name.empty() && dateiexistiert(name)) {
        attribute(name, attrversteckt);
        (void)dateiloeschen(name);
    }
}

bool schichtisolinienaufsetzen() {
    auto& d = ergebnisdaten;
    if (!hauptplot || d.kel < 1) {
        return false;
    }
    auto& a = ansicht;
    auto& e = programmzustand.schichteinstellungen;
    e.imagbrun = plan.schriftgroesserest;
    double mn = a.schichtmin, mx = a.schichtmax, abst = a.schichtabstand;
    if (!hauptplot->initsmoothisolinie(0, true, e, netzsicht(d), d.schichtwert.data(), a.schichtmax, a.schichtmin,
                                       a.schichtabstand, 1.0, 1.0, mn, mx, abst, titelangaben.schichtname)) {
        return false;
    }
    a.schichtmin = mn;
    a.schichtmax = mx;
    a.schichtabstand = abst;
    return true;
}

bool schichtfarbeaufsetzen() {
    auto& d = ergebnisdaten;
    if (!hauptplot || d.kel < 1) {
        return false;
    }
    return hauptplot->initflaechenfarben(0, titelangaben.schichtname, netzsicht(d), d.schichtwert.data(),
                                         titelangaben.schichtname, laengeneinheitstr(true),
                                         hauptplot->farbbalken_text_eintragen);
}
