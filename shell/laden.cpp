#include "shell/laden.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>

#include "base/bufstream.h"
#include "base/dateien.h"
#include "base/dialogs/dateidialoge.h"
#include "base/geraet.h"
#include "base/zuletzt.h"
#include "evaluation/auswertungseinstellungen.h"
#include "evaluation/ganglinienanalyse.h"
#include "evaluation/gespannt.h"
#include "evaluation/viereck.h"
#include "platform/dateisystem.h"
#include "platform/plattform.h"
#include "results/ansichtdialoge.h"
#include "results/einheitentexte.h"
#include "results/ergebnisdatei.h"
#include "results/ergebnisdaten.h"
#include "results/glatt.h"
#include "results/knotenwerte.h"
#include "results/netzsicht.h"
#include "results/plan.h"
#include "results/zeitschritte.h"
#include "shell/auswertung.h"
#include "shell/begleitdatei.h"
#include "shell/blattobjekte.h"
#include "shell/zeichnungsmaler.h"
#include "shell/fensterteile.h"
#include "shell/info.h"
#include "shell/isowerte.h"
#include "shell/menues.h"
#include "shell/projektbloecke.h"
#include "shell/zustand.h"

namespace {

constexpr std::uint32_t attrversteckt = 2;
constexpr std::uint32_t attrarchiv = 0x20;
constexpr std::int32_t endemarke = 10001;

// The backup copy held while the program runs: a program starting
// meanwhile leaves it, a killed run lets it go.
struct rsicherungshalt {
    std::string name;
    std::unique_ptr<tdateihalt> halt;
};
rsicherungshalt sicherungshalt;

// A name backup copies take: "Kruvtmp.kvr", or with "-" and a number
// before the ending.
bool sicherungskopiename(std::string_view n) {
    constexpr std::string_view anfang = "Kruvtmp", ende = ".kvr";
    if (n.size() < anfang.size() + ende.size() || !n.starts_with(anfang) || !n.ends_with(ende)) {
        return false;
    }
    const std::string_view mitte = n.substr(anfang.size(), n.size() - anfang.size() - ende.size());
    return mitte.empty() || (mitte.size() >= 2 && mitte[0] == '-' &&
                             std::all_of(mitte.begin() + 1, mitte.end(), [](char c) { return c >= '0' && c <= '9'; }));
}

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
    return programmmeldunguebersetzt("Bestätigen", offen + "Wollen Sie eine neue Datei einlesen ?|", "  ja   | nein  |",
                                     1) == 1;
}

void sicherungskopieanlegen(rprojekt& p) {
    const auto& name = p.sicherungskopie;
    if (name.empty()) {
        return;
    }
    if (dateiexistiert(name)) {
        attribute(name, attrarchiv);
    }
    statustext(1, "Datei kopieren");
    p.sicherungsgroesse = -1;
    // Through the hold where there is one: the copy is never let go.
    const bool kopiert = sicherungshalt.halt && sicherungshalt.name == name
                             ? sicherungshalt.halt->kopieren(p.ergebnisdateiname)
                             : dateikopieren(p.ergebnisdateiname, name);
    if (kopiert) {
        std::uint32_t a = 0;
        if (plattform.dateisystem->attributelesen(name, a)) {
            attribute(name, a | attrschreibgeschuetzt);
        }
        // Only a whole copy of the loaded file is ever saved.
        if (dateigroesse(name) == p.ladedateigroesse) {
            p.sicherungsgroesse = p.ladedateigroesse;
        }
    }
}

bool endemarkevorhanden(const rprojekt& p) {
    tbufstream s;
    if (!dateioeffnen(s, p.ergebnisdateiname)) {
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

// Thickness and depth to water of horizontal flow files: the working
// isoline ranges rounded from the extremes of all times.
void maechtigkeitflurabstandbereichesetzen() {
    const auto& d = ergebnisdaten;
    const auto k = d.systemart;
    if (!d.stroemungsdaten || !(k == 0 || k == 1 || k == 4 || k == 5)) {
        return;
    }
    for (const bool m : {true, false}) {
        maechtigkeitflurabstandisobereich(m) = maechtigkeitflurabstandbereich(m);
    }
}

// The ranges of all times; ranges an evaluation file brought stay, as
// they are the stored picture's.
void bereichesetzen(bool ausdatei) {
    auto& z = programmzustand;
    auto& a = allezeiten;
    const double gehaltmin = a.wassergehaltisomin, gehaltmax = a.wassergehaltisomax;
    const double gehaltabstand = a.wassergehaltisoabstand;
    // A stationary file has no step to scan, but its extremes are those of
    // the static part, determined all the same. The arrays hold the static
    // part just read, with its node fields, unless an evaluation file put
    // the values of its stored time into them: then the scan reads it anew.
    const bool bestimmt = maximalwerteallerzeiten(false, false, !ausdatei) || (a.allezeitenzustand & 1) != 0;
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
        maechtigkeitflurabstandbereichesetzen();
        z.bereichgesetzt = true;
    }
    if (!z.bereichgesetzt) {
        bereichrunden(z.geschwindigkeitsbereich, 0, allezeiten.aktuell.geschwindigkeit);
        bereichrunden(z.gradientenbereich, 0, allezeiten.aktuell.gradient);
        z.bereichgesetzt = true;
    }
    // The velocity and gradient isolines have their defaults now.
    ansicht.isoartwaehlbar = ergebnisdaten.stroemungsdaten;
}

}  // namespace

void maximalwertefuerbilder() {
    auto& z = programmzustand;
    const auto& a = allezeiten;
    const auto& d = ergebnisdaten;
    bereichrunden(z.potentialbereich, a.potentialmin, a.potentialmax);
    if (d.stroemungsdaten) {
        bereichrunden(z.geschwindigkeitsbereich, a.geschwindigkeitmin, a.geschwindigkeitmax);
        bereichrunden(z.gradientenbereich, a.gradientmin, a.gradientmax);
    }
    if (d.stroemungsdaten && mitwassergehalten()) {
        risobereich gehalt;
        bereichrunden(gehalt, a.wassergehaltmin, a.wassergehaltmax);
        allezeiten.wassergehaltisomin = gehalt.min;
        allezeiten.wassergehaltisomax = gehalt.max;
        allezeiten.wassergehaltisoabstand = gehalt.abstd;
    }
    maechtigkeitflurabstandbereichesetzen();
    const auto m = d.darstellungsmodus;
    if (hauptplot && !(m >= tdarstellung::maechtigkeitisolinien && m <= tdarstellung::flurabstandfarbe)) {
        hauptplot->hminfarb = a.potentialmin;
        hauptplot->hmaxfarb = a.potentialmax;
    }
}

namespace {

// Only the display settings of a chosen evaluation file.
bool einstellungenlesen(rprojekt& p, bool mitdialog) {
    auto& z = programmzustand;
    if (p.keinedaten) {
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
    return auswertungladen(p, z.auswertungsdateiname, true) == tauswertunglesen::gelesen;
}

// Only whether the named file reads (still: without messages): the model
// is put back and the project is not the one read into.
bool testen(const std::string& name, bool still) {
    auto& d = ergebnisdaten;
    rergebnisdaten sicher = d;
    rprojekt probe;
    tbufstream s;
    const bool gut = ergebnisdateilesen(s, name, probe, still);
    s.schliessen();
    d = std::move(sicher);
    return gut;
}

// The file name read into the project p: its model and its name only when
// the file is read whole.
bool einlesen(rprojekt& p, const std::string& name, bool ohneabfrage) {
    auto& d = *p.daten;
    auto& z = programmzustand;
    mauszeigersetzen(1);
    // The static part is read once: the stream stays open for the time
    // index, the node fields are derived below and the boxes with the cache.
    tbufstream s;
    if (!ergebnisdateilesen(s, name, p, ohneabfrage, false)) {
        mauszeigersetzen(0);
        return false;
    }
    // The time index from the open stream, which holds the file alone: it
    // is closed before the file is measured, copied or opened again.
    zeitenlesen(s, p);
    p.ladedateigroesse = dateigroesse(p.ergebnisdateiname);
    d.isoliniengroesse = 1;
    allezeiten.neuedatei();
    titelangaben.summengueltig = schalternein;
    z.bereichgesetzt = false;
    plan.netzbildzuruecksetzen();
    if (hauptplot) {
        hauptplot->setzeflagsbrfalse();
    }
    d.lesezeit = d.aktuellezeit = 0;
    sicherungskopieanlegen(p);
    elementcacheneuaufbauen();
    statustext(1, "Datei lesen");
    const bool marke = endemarkevorhanden(p);
    auswertungzuruecksetzen(true);
    korrelationspartnerzuruecksetzen();
    bloecke().ganglegende.null();
    wassermengenviereck.deaktiviere();
    zeichnungenleeren();
    p.abgelehnteauswertung.clear();
    // The companion file comes first: the evaluation file overrides what both hold.
    p.begleitweltfenster = da2lesen(p);
    bool gelesen = false;
    const std::string auswertung = auswertungsdateiname(p.ergebnisdateiname);
    if (!ohneabfrage) {
        beiseitegelegteanbieten(auswertung);
    }
    if (marke && dateiexistiert(auswertung)) {
        if (d.stroemungsdaten) {
            knotenwerteberechnen(false);   // the stored picture is set up over them
        }
        gelesen = auswertungladen(p, auswertung, false) == tauswertunglesen::gelesen;
        if (!gelesen) {
            auto& b = bloecke();
            b.bodenlegende.null();  // hidden: its block may not be the file's
            b.krfulegende.null(true);
            b.nwfulegende.null(true);
            b.duvtlegende.null(true);
        }
    }
    if (gelesen) {
        gespeichertesbildaufbauen();
        nachauswertunglesen();
    }
    d.gewaehltezeit = d.aktuellezeit;
    statustext(1, "");
    mauszeigersetzen(0);
    p.keinedaten = false;
    // The recent-file entry first, so the menu is built once with it.
    dateilisteeintragen(p.ergebnisdateiname);
    menueerneuern();
    if (!d.stroemungsdaten) {
        zeitanzeige.monatsbeginn = 0;           // heat and transport results have no month display
    }
    if (hauptplot) {
        hauptplot->setzeflagsbrfalse();
    }
    // A stored mode from startpunktefrei on (points being placed, layer
    // pictures, single values) or a byte naming no mode opens on the mesh.
    if (!gelesen || d.darstellungsmodus >= tdarstellung::startpunktefrei) {
        if (!p.begleitweltfenster) {
            weltfensterberechnen();
        }
        auswertungseinstellungen.startpunktanzahl = auswertungseinstellungen.endquadratanzahl = 0;
        d.darstellungsmodus = tdarstellung::netz;
    }
    p.datengesichert = true;
    if (allezeiten.wassermengemax < 0 || allezeiten.wassermengedeckmax < 0 || allezeiten.gradientmax < 0) {
        allezeiten.allezeitenzustand = 0;
    }
    // The scan over all times starts from the node fields of the visible
    // soils; without a scan the fields of all soils are shown.
    knotenwerteberechnen(!(d.stroemungsdaten && allezeitenscannen(false)));
    bereichesetzen(gelesen);
    return true;
}

}  // namespace

bool dateieinlesen(rprojekt& p, const rladeart& art) {
    auto& z = programmzustand;
    if (art.nureinstellungen) {
        return einstellungenlesen(p, art.mitdialog);
    }
    if (!art.ohneabfrage && !p.keinedaten && !ungesichertesfragen()) {
        return false;
    }
    std::string name = p.ergebnisdateiname;
    if (art.mitdialog) {
        std::string maske = z.ergebnisdateimaske;
        if (!oeffnendialog(maske, name)) {
            return false;
        }
        z.ergebnisdateimaske = maske;
    }
    return art.nurtest ? testen(name, art.ohneabfrage) : einlesen(p, name, art.ohneabfrage);
}

bool benanntedateieinlesen(rprojekt& p, const std::string& name, bool ohneabfrage) {
    if (!ohneabfrage && !p.keinedaten && !ungesichertesfragen()) {
        return false;
    }
    return einlesen(p, name, ohneabfrage);
}

bool benanntedateitesten(const std::string& name) { return testen(name, true); }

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

// The unit of the colour bar; concentrations have none fixed.
std::string einheittext() {
    const auto& d = ergebnisdaten;
    if (!d.stroemungsdaten) {
        return d.waermedaten == 5 ? "[°]" : "";
    }
    switch (d.isoliniengroesse) {
    case 2: return geschwindigkeitseinheitstr(true);
    case 3: return "[-]";
    default: return "[m]";
    }
}

// The extremes of all times of the quantity shown; false when the times
// were not scanned.
bool allezeitenextreme(double& mn, double& mx) {
    const auto& d = ergebnisdaten;
    const auto& a = allezeiten;
    if ((a.allezeitenzustand & 1) == 0) {
        return false;
    }
    switch (d.stroemungsdaten ? d.isoliniengroesse : 1) {
    case 2: mn = a.geschwindigkeitmin, mx = a.geschwindigkeitmax; break;
    case 3: mn = a.gradientmin, mx = a.gradientmax; break;
    default: mn = a.potentialmin, mx = a.potentialmax; break;
    }
    return mn <= mx;
}

risoeinstellungen& einstellungen() { return isolinieneinstellungen(); }

}  // namespace

void farbbereichvorgeben(const double* werte, double mn, double mx, bool bekannt) {
    const auto& d = ergebnisdaten;
    if (!hauptplot) {
        return;
    }
    if (!bekannt || !(mn <= mx) || !std::isfinite(mn) || !std::isfinite(mx)) {
        // The values shown, over the nodes of the triangles.
        mn = 0;
        mx = 0;
        for (std::int32_t i = 1; i <= 3 * d.kel; ++i) {
            const double v = werte[static_cast<std::size_t>(d.elementknoten[static_cast<std::size_t>(i)])];
            mn = i == 1 ? v : std::min(mn, v);
            mx = i == 1 ? v : std::max(mx, v);
        }
    }
    if (std::fabs(mx - mn) <= 1e-6) {
        mx = mn + 1e-4;
    }
    hauptplot->hminfarb = mn;
    hauptplot->hmaxfarb = mx;
}

void farbbereichvorgeben(const double* werte) {
    double mn = 0, mx = 0;
    const bool bekannt = allezeitenextreme(mn, mx);
    farbbereichvorgeben(werte, mn, mx, bekannt);
}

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
    farbbereichvorgeben(isolinienwerte());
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
    if (mitdialog) {
        farbbereichvorgeben(isolinienwerte());
        return hauptplot->initflaechenfarben(sickerschalter(), name, netz, isolinienwerte(), name, einheittext(),
                                             hauptplot->farbbalken_text_eintragen);
    }
    // The stored picture keeps its colour-bar texts.
    return hauptplot->initflaechenfarbennachladen(sickerschalter(), name, netz, isolinienwerte(),
                                                  hauptplot->farbbalken_text_1, hauptplot->farbbalken_text_2,
                                                  hauptplot->farbbalken_text_eintragen);
}

void sicherungskopiewaehlen(rprojekt& p) {
    sicherungshalt = {};
    auto& name = p.sicherungskopie;
    // Created and held in one step; a program starting at the same moment
    // may take the name first, then the next free one is tried.
    for (int versuch = 0; versuch < 8; ++versuch) {
        name = eindeutigerdateiname(tempverzeichnis() + "Kruvtmp.kvr");
        if (auto halt = plattform.dateisystem->halten(name)) {
            sicherungshalt = {name, std::move(halt)};
            return;
        }
    }
    ttextdatei datei;
    if (textdateianlegen(datei, name)) {
        datei.schliessen();
    }
}

void verwaistekopienentfernen() {
    const std::string ordner = tempverzeichnis();
    if (ordner.empty()) {
        return;
    }
    for (const std::string& n : plattform.dateisystem->dateienimordner(ordner)) {
        if (sicherungskopiename(n)) {
            (void)plattform.dateisystem->freiloeschen(ordner + n);
        }
    }
}

void sicherungskopieloeschen() {
    sicherungshalt = {};                       // a held file cannot be deleted
    const auto& name = projekt.sicherungskopie;
    if (!name.empty() && dateiexistiert(name)) {
        attribute(name, attrversteckt);
        (void)dateiloeschen(name);
    }
}

bool wassergehaltaufsetzen(bool farbig) {
    auto& d = ergebnisdaten;
    auto& a = allezeiten;
    if (!hauptplot || d.kel < 1 || !mitwassergehalten()) {
        return false;
    }
    if ((a.allezeitenzustand & 1) == 0 || a.wassergehaltmax < 0) {
        (void)maximalwerteallerzeiten(false, false);
    }
    wassergehalteberechnen();
    const rnetzsicht netz = netzsicht(d);
    if (farbig) {
        farbbereichvorgeben(d.knotenwert.data(), a.wassergehaltmin, a.wassergehaltmax,
                            (a.allezeitenzustand & 1) != 0);
        return hauptplot->initflaechenfarben(0, "Wassergehalte", netz, d.knotenwert.data(), "Wassergehalte", "[-]",
                                             hauptplot->farbbalken_text_eintragen);
    }
    auto& z = programmzustand;
    auto& e = z.wassergehalteinstellungen;
    e.imagbrun = plan.schriftgroesserest;
    const auto& alt = z.wassergehaltvorher;
    double mn = a.wassergehaltisomin, mx = a.wassergehaltisomax, abst = a.wassergehaltisoabstand;
    if (!hauptplot->initsmoothisolinie(0, true, e, netz, d.knotenwert.data(), alt.max, alt.min, alt.abstd, 1.0, 1.0,
                                       mn, mx, abst, "Wassergehalte")) {
        return false;
    }
    a.wassergehaltisomin = mn;
    a.wassergehaltisomax = mx;
    a.wassergehaltisoabstand = abst;
    z.wassergehaltvorher = {mn, mx, abst};
    return true;
}

bool maechtigkeitflurabstandaufsetzen(bool maechtigkeit, bool farbig, bool mitdialog) {
    auto& d = ergebnisdaten;
    if (!hauptplot || d.kel < 1) {
        return false;
    }
    maechtigkeitflurabstandfuellen(maechtigkeit);
    rwertebereich& b = maechtigkeitflurabstandisobereich(maechtigkeit);
    const std::string name = maechtigkeit ? "GW-Mächtigkeit" : "GW-Flurabstand";
    const rnetzsicht netz = netzsicht(d);
    if (mitdialog) {
        tkrig::getisoaminmaxbstd(b.min, b.max, b.abstd);
        hauptplot->hminfarb = b.min;
        hauptplot->hmaxfarb = b.max;
    }
    if (farbig) {
        if (!mitdialog) {
            return hauptplot->initflaechenfarbennachladen(0, name, netz, d.knotenwert.data(),
                                                          hauptplot->farbbalken_text_1, hauptplot->farbbalken_text_2,
                                                          hauptplot->farbbalken_text_eintragen);
        }
        return hauptplot->initflaechenfarben(0, name, netz, d.knotenwert.data(), name, laengeneinheitstr(true),
                                             hauptplot->farbbalken_text_eintragen);
    }
    auto& e = programmzustand.potentialeinstellungen;
    e.imagbrun = plan.schriftgroesserest;
    if (!mitdialog) {
        // The direction scale of the labels: world per sheet unit.
        const auto& p = plan;
        const double fx =
            p.xp2 != p.xp1 && p.blatthoehe > 0 ? (p.xm2 - p.xm1) / (p.xp2 - p.xp1) / p.blatthoehe * 1000 : 1;
        const double fy =
            p.yp2 != p.yp1 && p.blatthoehe > 0 ? (p.ym2 - p.ym1) / (p.yp2 - p.yp1) / p.blatthoehe * 1000 : 1;
        return hauptplot->initsmoothisolinienachladen(0, true, e, netz, d.knotenwert.data(), fx, fy, "");
    }
    rwertebereich& alt = maechtigkeitflurabstandvorher(maechtigkeit);
    double mn = b.min, mx = b.max, abst = b.abstd;
    if (!hauptplot->initsmoothisolinie(0, true, e, netz, d.knotenwert.data(), alt.max, alt.min, alt.abstd, 1.0, 1.0, mn,
                                       mx, abst, name)) {
        return false;
    }
    b = {mn, mx, abst};
    alt = b;
    return true;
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
    farbbereichvorgeben(d.schichtwert.data(), 0, 0, false);
    return hauptplot->initflaechenfarben(0, titelangaben.schichtname, netzsicht(d), d.schichtwert.data(),
                                         titelangaben.schichtname, laengeneinheitstr(true),
                                         hauptplot->farbbalken_text_eintragen);
}
