#include "shell/auswertung.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <vector>

#include "base/dateien.h"
#include "base/dialogs/dateidialoge.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/programm.h"
#include "base/schalter.h"
#include "base/zuletzt.h"
#include "drawing/editor/zeichnung.h"
#include "evaluation/auswertungseinstellungen.h"
#include "evaluation/ganglinien.h"
#include "evaluation/pfeile.h"
#include "evaluation/schnitt.h"
#include "evaluation/sickerlinien.h"
#include "platform/cdatei.h"
#include "platform/dateisystem.h"
#include "platform/plattform.h"
#include "results/ansichtdialoge.h"
#include "results/ergebnisdatei.h"
#include "results/ergebnisdaten.h"
#include "results/netzsicht.h"
#include "results/plan.h"
#include "shell/dreidbefehle.h"
#include "shell/fensterteile.h"
#include "shell/laden.h"
#include "shell/projektbloecke.h"
#include "shell/zustand.h"

namespace {

constexpr std::int32_t endemarke = 10001;
constexpr std::uint32_t attrarchiv = 0x20;
constexpr std::size_t kopierstueck = 1 << 20;
// An evaluation file is text of some lines per node; a larger file is no
// evaluation file.
constexpr std::int64_t maxauswertungsgroesse = std::int64_t{1} << 30;

tdateisystem& fs() { return *plattform.dateisystem; }

void speichernfehler() { programmmeldunguebersetzt("Fehler", "Speichern geht nicht !|", "OK      |", 1); }

// A failed write: the file and why, when the file system said.
void speichernfehler(const std::string& datei) {
    programmmeldunguebersetzt("Fehler", "Speichern geht nicht !|" + alsname(datei) + "|" + schreibfehlerzeile(datei),
                              "OK      |", 1);
}

void geaendertfehler(const std::string& name) {
    programmmeldunguebersetzt(
        "Fehler", "Datei " + alsname(name) + "|wurde zwischenzeitlich geändert !|" + "Datei muß neu geladen werden !|",
        "OK      |", 1);
}

// True when the result file on disk is still the one loaded or last saved.
bool unveraendert(const rprojekt& p, const std::string& name) {
    return dateialter(name) == p.ladedateialter && dateigroesse(name) == p.ladedateigroesse;
}

bool gleichedatei(const std::string& a, const std::string& b) {
    auto klein = [](std::string s) {
        for (char& c : s) {
            if (c >= 'A' && c <= 'Z') {
                c = static_cast<char>(c - 'A' + 'a');
            } else if (c == '/') {
                c = '\\';
            }
        }
        return s;
    };
    return klein(fs().vollerpfad(a)) == klein(fs().vollerpfad(b));
}

std::array<unsigned char, 4> markenbytes() {
    const auto m = static_cast<std::uint32_t>(endemarke);
    return {static_cast<unsigned char>(m & 0xFF), static_cast<unsigned char>((m >> 8) & 0xFF),
            static_cast<unsigned char>((m >> 16) & 0xFF), static_cast<unsigned char>((m >> 24) & 0xFF)};
}

// The last four bytes of a file are the end marker.
bool endetmitmarke(const std::string& name) {
    const tcdatei f(cdateioeffnen(name, "rb"));
    if (!f) {
        return false;
    }
    std::array<unsigned char, 4> ende{};
    return cdateisuchen(f.get(), -4, SEEK_END) && std::fread(ende.data(), 1, 4, f.get()) == 4 &&
           ende == markenbytes();
}

// The backup copy into the new result file, the end marker appended unless
// it ends the copy already. Only a backup of the loaded file's size is copied.
bool ergebnisschreiben(const rprojekt& p, tneuedatei& ziel) {
    const tcdatei q(cdateioeffnen(p.sicherungskopie, "rb"));
    if (!q) {
        return false;
    }
    std::vector<unsigned char> puffer(kopierstueck);
    std::array<unsigned char, 4> ende{};
    std::int64_t kopiert = 0;
    bool gut = ziel.anlegen();
    while (gut) {
        const std::size_t n = std::fread(puffer.data(), 1, puffer.size(), q.get());
        if (n == 0) {
            gut = std::ferror(q.get()) == 0;
            break;
        }
        gut = ziel.schreiben(puffer.data(), n);
        kopiert += static_cast<std::int64_t>(n);
        for (std::size_t i = n >= 4 ? n - 4 : 0; i < n; ++i) {
            std::copy(ende.begin() + 1, ende.end(), ende.begin());
            ende[3] = puffer[i];
        }
    }
    if (!gut || kopiert != p.sicherungsgroesse) {
        return false;
    }
    const auto marke = markenbytes();
    if (kopiert < 4 || ende != marke) {
        gut = ziel.schreiben(marke.data(), marke.size());
    }
    return gut && ziel.abschliessen();
}

bool auswertungschreiben(tneuedatei& ziel) {
    const std::string text = auswertungstext();
    return ziel.anlegen() && ziel.schreiben(text.data(), text.size()) && ziel.abschliessen();
}

// Both written files into their places, or neither: the evaluation file
// first (a result file without the marker does not read it, an older one
// with the marker does), then the result file; when that fails, the old
// evaluation file, copied aside before, goes back. A crash between the two
// leaves that copy under a name no write removes, and the next load of
// the pair offers it back. gescheitert names the file that failed.
bool beideersetzen(tneuedatei& ergebnis, tneuedatei& auswertung, const std::string& ziel, const std::string& da3,
                   std::string& gescheitert) {
    gescheitert = da3;
    std::string alt;
    if (dateiexistiert(da3)) {
        alt = freierbeiseitename(da3);
        if (!fs().kopieren(da3, alt)) {
            schreibfehlermerken(da3);
            (void)fs().loeschen(alt);
            return false;
        }
        (void)fs().attributeschreiben(alt, attrarchiv);   // deletable though the old one was read-only
    }
    if (!auswertung.ersetzen()) {
        if (!alt.empty()) {
            (void)fs().loeschen(alt);
        }
        return false;
    }
    gescheitert = ziel;
    if (ergebnis.ersetzen()) {
        if (!alt.empty()) {
            (void)fs().loeschen(alt);
        }
        return true;
    }
    // The cause told is the result file's. Should the old evaluation file
    // not go back, its copy stays beside it.
    const rschreibfehler warum = programminfo.schreibfehler;
    (void)(alt.empty() ? fs().loeschen(da3) : fs().ersetzen(alt, da3));
    programminfo.schreibfehler = warum;
    return false;
}

// Whether both files hold the same bytes.
bool gleicherinhalt(const std::string& a, const std::string& b) {
    const tcdatei fa(cdateioeffnen(a, "rb")), fb(cdateioeffnen(b, "rb"));
    if (!fa || !fb) {
        return false;
    }
    std::vector<char> pa(kopierstueck), pb(kopierstueck);
    for (;;) {
        const std::size_t na = std::fread(pa.data(), 1, pa.size(), fa.get());
        const std::size_t nb = std::fread(pb.data(), 1, pb.size(), fb.get());
        if (na != nb || !std::equal(pa.begin(), pa.begin() + static_cast<std::ptrdiff_t>(na), pb.begin())) {
            return false;
        }
        if (na < pa.size()) {
            return std::ferror(fa.get()) == 0 && std::ferror(fb.get()) == 0;
        }
    }
}

bool differenzaufsetzen(bool farbe) {
    auto& d = ergebnisdaten;
    auto& h = *hauptplot;
    for (std::int32_t k = 1; k <= d.kkn; ++k) {
        const auto i = static_cast<std::size_t>(k);
        d.potentialdifferenz[i] = d.potential[i] - d.potentialstart[i];
    }
    const rnetzsicht netz = netzsicht(d);
    if (farbe) {
        return h.initflaechenfarbennachladen(0, "Differenzisolinien", netz, d.potentialdifferenz.data(),
                                             h.farbbalken_text_1, h.farbbalken_text_2, h.farbbalken_text_eintragen);
    }
    auto& e = ansicht.differenzeinstellungen;
    e.imagbrun = plan.schriftgroesserest;
    return h.initsmoothisolinienachladen(0, false, e, netz, d.potentialdifferenz.data(), 1.0, 1.0,
                                         "Differenzisolinien");
}

// Confined areas, thickness and depth to water belong to horizontal flow files.
bool horizontalestroemung() {
    const auto& d = ergebnisdaten;
    const auto k = d.systemart;
    return d.stroemungsdaten && (k == 0 || k == 1 || k == 4 || k == 5);
}

}  // namespace

tauswertunglesen auswertungladen(rprojekt& p, const std::string& name, bool nureinstellungen) {
    std::string text;
    tauswertunglesen e = tauswertunglesen::abgelehnt;
    std::int64_t zeile = 0;
    std::string_view ursache;
    if (dateitext(name, text, maxauswertungsgroesse)) {
        e = auswertunglesen(text, nureinstellungen, &zeile, &ursache);
    }
    switch (e) {
    case tauswertunglesen::gelesen:
        if (!nureinstellungen) {
            p.abgelehnteauswertung.clear();
        }
        break;
    case tauswertunglesen::ungeeignet: ungeeignetmelden(name, zeile, ursache); break;
    case tauswertunglesen::fremd:
        if (nureinstellungen) {
            ungeeignetmelden(name, zeile, ursache);
            break;
        }
        // The file beside the results with a damaged or empty first line:
        // refused like any damaged line.
        [[fallthrough]];
    case tauswertunglesen::abgelehnt:
        // Kept from being replaced by a save that is not confirmed.
        if (!nureinstellungen) {
            p.abgelehnteauswertung = name;
        }
        // Where it went wrong, when the file was read at all; the parts are
        // translated before the file name joins them.
        programmmeldung(uebersetzedialog("Fehler"),
                        uebersetzedialog("Fehler beim Lesen der Datei |") + name + " |" +
                            (zeile > 0 ? uebersetzedialog("Zeile ") + std::to_string(zeile) + "|" : std::string()) +
                            (ursache.empty() ? std::string() : uebersetzedialog(ursache)) +
                            uebersetzedialog("Die Auswertung wurde nicht übernommen !|"),
                        uebersetzedialog("OK      |"), 1);
        break;
    }
    return e;
}

void beiseitegelegteanbieten(const std::string& da3) {
    for (const std::string& alt : beiseitedateien(da3)) {
        // The save ended before it replaced the file: the same bytes stand.
        if (dateiexistiert(da3) && gleicherinhalt(alt, da3)) {
            (void)fs().loeschen(alt);
            continue;
        }
        if (programmmeldunguebersetzt("Bestätigen",
                                      "Datei " + alsname(da3) + "|wurde beim Speichern nicht fertig ersetzt !|" +
                                          "Vorige Auswertung zurückholen ?|" + "Nein: sie wird gelöscht.|",
                                      "  ja   | nein  |", 1) != 1) {
            (void)fs().loeschen(alt);
        } else if (!dateiumbenennen(alt, da3)) {
            speichernfehler(da3);
        } else {
            break;  // one put back: the others stay aside for the next load
        }
    }
}

void gespeichertesbildaufbauen() {
    auto& d = ergebnisdaten;
    bool gut = false;
    switch (d.darstellungsmodus) {
    case tdarstellung::netz:
    case tdarstellung::umriss: gut = true; break;  // mesh and outline keep nothing
    case tdarstellung::isolinien: gut = isolinienaufsetzen(false); break;
    case tdarstellung::pfeile: gut = pfeildialog(false, true); break;
    case tdarstellung::isolinienpfeile: gut = isolinienaufsetzen(false) && pfeildialog(false, false); break;
    case tdarstellung::farbe: gut = farbeaufsetzen(false); break;
    case tdarstellung::differenzisolinien: gut = differenzaufsetzen(false); break;
    case tdarstellung::differenzfarbe: gut = differenzaufsetzen(true); break;
    case tdarstellung::dreieck3d:
    case tdarstellung::raster3d: gut = dreidneuaufbauen(d.darstellungsmodus); break;
    case tdarstellung::gespannt: gut = horizontalestroemung(); break;
    case tdarstellung::maechtigkeitisolinien:
    case tdarstellung::maechtigkeitfarbe:
    case tdarstellung::flurabstandisolinien:
    case tdarstellung::flurabstandfarbe: {
        const auto m = d.darstellungsmodus;
        const bool farbig = m == tdarstellung::maechtigkeitfarbe || m == tdarstellung::flurabstandfarbe;
        gut = horizontalestroemung() && maechtigkeitflurabstandaufsetzen(zeigtmaechtigkeit(m), farbig, false);
        break;
    }
    case tdarstellung::schnittfuehrung: gut = true; break;  // the section line keeps nothing
    case tdarstellung::sickerlinienbild: gut = sickerliniendialog(false); break;
    case tdarstellung::schnitt:
    case tdarstellung::schnittallezeiten:
        gut = schnittobjekt.anzpotknoten >= 2 && schnittobjekt.werteauswaehlen(false);
        break;
    case tdarstellung::ganglinien:
        gut = ganglinienobjekt.anzahlknoten >= 1 && ganglinienobjekt.werteauswaehlen(false);
        break;
    default: break;                            // pictures of components still to come
    }
    if (!gut) {
        d.darstellungsmodus = tdarstellung::netz;
    }
}

void nachauswertunglesen() {
    auto& a = auswertungseinstellungen;
    const bool mit = a.instroemungsrichtung == 5, gegen = a.gegenstroemungsrichtung == 5;
    a.fortschreitungsrichtung = mit && gegen ? 2 : mit ? 1 : gegen ? -1 : 0;
    auto& p = plan;
    if (p.bezugshoehe > 0) {
        p.blattfaktor = p.blatthoehe / p.bezugshoehe;
    }
    if (a.altesverfahren == 5 && gegen) {
        a.instroemungsrichtung = 5;
        a.gegenstroemungsrichtung = 6;
        a.fortschreitungsrichtung = 1;
        auto& modus = ergebnisdaten.darstellungsmodus;
        if (modus == tdarstellung::stromlinienstrecke || modus == tdarstellung::stromlinienzeit) {
            modus = tdarstellung::netz;
        }
    }
}

namespace {

// Writes the loaded result file and its evaluation file to ziel, each put
// in place in one step; the project names the file written then.
bool speichernnach(rprojekt& p, const std::string& ziel, const std::string& maske, bool geaendert) {
    auto& z = programmzustand;
    const std::string da3 = auswertungsdateiname(ziel);
    if (!p.abgelehnteauswertung.empty() && dateiexistiert(da3) && gleichedatei(da3, p.abgelehnteauswertung) &&
        programmmeldunguebersetzt(
            "Bestätigen", "Datei " + alsname(da3) + "|wurde beim Laden nicht gelesen !|" + "Trotzdem überschreiben ?|",
            "  ja   | nein  |", 2) != 1) {
        return false;
    }
    statustext(1, "Datei kopieren");
    mauszeigersetzen(1);
    programminfo.schreibfehler = {};
    auswertungseinstellungen.stiftemitbreite = schalterja;
    // The loaded file unchanged and already marked holds these bytes.
    const bool selbst = !geaendert && gleichedatei(ziel, p.ergebnisdateiname) && dateiexistiert(ziel);
    const bool ergebnisneu = !(selbst && endetmitmarke(ziel));
    // A write of either file of the pair cleans what a crash left beside both.
    zwischendateienentfernen(ziel);
    zwischendateienentfernen(da3);
    tneuedatei ergebnis(ziel);
    tneuedatei auswertung(da3);
    std::string gescheitert = ziel;
    bool gut = !ergebnisneu || ergebnisschreiben(p, ergebnis);
    if (gut) {
        statustext(1, "Datei schreiben");
        gescheitert = da3;
        gut = auswertungschreiben(auswertung) &&
              (ergebnisneu ? beideersetzen(ergebnis, auswertung, ziel, da3, gescheitert) : auswertung.ersetzen());
    }
    statustext(1, "");
    mauszeigersetzen(0);
    if (!gut) {
        speichernfehler(gescheitert);
        return false;
    }
    (void)fs().attributeschreiben(ziel, attrarchiv);
    p.ergebnisdateiname = ziel;
    z.ergebnisdateimaske = maske;
    p.ladedateialter = dateialter(ziel);
    p.ladedateigroesse = dateigroesse(ziel);
    p.datengesichert = true;
    // The drawings' objects stand in the file now; their undo stays.
    for (auto& h : bloecke().zeichnungen) {
        if (tdrwlet* zeichnung = h.angeschlossen()) {
            zeichnung->inhostdateigesichert();
        }
    }
    p.abgelehnteauswertung.clear();
    return true;
}

// The backup copy is a whole copy of the loaded file.
bool sicherungganz(const rprojekt& p) {
    return !p.sicherungskopie.empty() && dateiexistiert(p.sicherungskopie) &&
           dateigroesse(p.sicherungskopie) == p.sicherungsgroesse;
}

}  // namespace

bool auswertungspeichern(rprojekt& p, bool als) {
    if (!sicherungganz(p)) {
        speichernfehler();
        return false;
    }
    std::string ziel = p.ergebnisdateiname;
    std::string maske = programmzustand.ergebnisdateimaske;
    // Results another program wrote meanwhile are never overwritten: the
    // user may save under another name.
    const bool geaendert = dateiexistiert(ziel) && !unveraendert(p, ziel);
    if (geaendert) {
        geaendertfehler(ziel);
    }
    if (als || geaendert || !dateischreibbar(ziel)) {
        if (!speicherdialog(maske, ziel)) {
            return false;
        }
        if (geaendert && gleichedatei(ziel, p.ergebnisdateiname)) {
            geaendertfehler(ziel);
            return false;
        }
        if (dateiexistiert(ziel) && !dateischreibbar(ziel)) {
            speicherfehlermeldung(ziel);
            return false;
        }
    }
    return speichernnach(p, ziel, maske, geaendert);
}

bool auswertungkopiespeichern(rprojekt& p, const std::string& ziel) {
    if (!sicherungganz(p)) {
        speichernfehler();
        return false;
    }
    return speichernnach(p, ziel, programmzustand.ergebnisdateimaske, false);
}
