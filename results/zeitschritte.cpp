#include "results/zeitschritte.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "base/dialogs/diaxalu.h"
#include "base/dialogs/diazuvo.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "results/einheitentexte.h"
#include "results/ergebnisdaten.h"
#include "results/ergebnisdatei.h"
#include "results/knotenwerte.h"
#include "base/zahltext.h"

rallezeiten allezeiten;

namespace {

// One step's bytes, read in one piece and decoded into the arrays only when
// whole. The arrays keep their addresses: the plot objects hold on to them.
struct rschrittpuffer {
    std::vector<unsigned char> bytes;          // grows to the largest step read
};
rschrittpuffer schrittpuffer;

bool blocklesen(tbufstream& s, void* ziel, std::int64_t n) {
    if (n <= 0) {
        return true;
    }
    return s.read(ziel, static_cast<std::int32_t>(n)) == n;
}

void oeffnenfehler() {
    ergebnisumgebung->meldung("Fehler", "Datei " + ergebnisdaten.ergebnisdateiname + "|kann nicht geöffnet werden !|",
                              "OK      |");
}

void schrittfehler() {
    ergebnisumgebung->meldung("Fehler",
                              "Datei " + ergebnisdaten.ergebnisdateiname + "|ist fehlerhaft !|Datei endet vorzeitig !|",
                              "OK      |");
}

// The initial state: the static part read once more.
bool anfangszustand() {
    tbufstream s;
    const bool gut = ergebnisdateioeffnen(s, false);
    s.schliessen();
    return gut;
}

// Reads step k of the index; false with the arrays as before.
bool schrittnummerlesen(std::int32_t k) {
    auto& d = ergebnisdaten;
    tbufstream s(d.ergebnisdateiname, stlesen);
    if (s.status != stok) {
        oeffnenfehler();
        return false;
    }
    if (!s.setposition(d.zeitpositionsliste.MyGet(k)) || !zeitschrittlesen(s)) {
        schrittfehler();
        return false;
    }
    d.lesezeit = d.zeitliste.MyGet(k);
    return true;
}

}  // namespace

std::int64_t zeitschrittgroesse() {
    const auto& d = ergebnisdaten;
    const std::int64_t n = d.kkn;
    const std::int64_t e = d.kel;
    if (!d.stroemungsdaten) {
        return 8 * n;
    }
    std::int64_t g = 8 * n + 24 * e + 8 * n;
    if (d.systemart == 0 || d.systemart == 4) {
        g += 8 * n;
    }
    if (d.mitelementaktiv) {
        g += e;
    }
    return g;
}

void zeitschrittueberspringen(tbufstream& strom) {
    strom.setposition(strom.getposition() + zeitschrittgroesse());
}

bool zeitschrittlesen(tbufstream& strom, bool ableiten) {
    auto& d = ergebnisdaten;
    const auto n = static_cast<std::size_t>(d.kkn);
    const auto e = static_cast<std::size_t>(d.kel);
    const std::int64_t groesse = zeitschrittgroesse();
    const std::int64_t dateigroesse = strom.groesse();
    if (dateigroesse < 0 || strom.getposition() + groesse > dateigroesse) {
        return false;
    }
    std::vector<unsigned char>* puffer = &schrittpuffer.bytes;
    try {
        if (puffer->size() < static_cast<std::size_t>(groesse)) {
            puffer->resize(static_cast<std::size_t>(groesse));
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (!blocklesen(strom, puffer->data(), groesse)) {
        return false;
    }
    // The whole step is read: into the arrays.
    const unsigned char* p = puffer->data();
    if (n > 0) {
        std::memcpy(&d.potential[1], p, 8 * n);
    }
    p += 8 * n;
    if (!d.stroemungsdaten) {
        return true;
    }
    if (d.mitelementaktiv) {
        d.elementaktiv.resize(e + 1);
        d.elementaktiv[0] = 0;
        if (e > 0) {
            std::memcpy(&d.elementaktiv[1], p, e);
        }
        p += e;
    } else {
        d.elementaktiv.clear();
    }
    geschwindigkeitenuebernehmen(p);
    p += 24 * e;
    if (d.systemart == 0 || d.systemart == 4) {
        double* menge = d.wassermenge.data();
        double* deck = d.wassermengedeck.data();
        for (std::size_t k = 1; k <= n; ++k, p += 16) {
            std::memcpy(menge + k, p, 8);
            std::memcpy(deck + k, p + 8, 8);
        }
    } else if (n > 0) {
        std::memcpy(&d.wassermenge[1], p, 8 * n);
    }
    if (!ableiten) {
        return true;
    }
    knotenwerteberechnen(false);
    if (istmaechtigkeitflurabstand()) {
        ergebnisumgebung->maechtigkeitflurabstand(d.darstellungsmodus <= 19);
    }
    return true;
}

void zeitenlesen() {
    auto& d = ergebnisdaten;
    d.zeitpositionsliste.Clear();
    d.zeitliste.Clear();
    tbufstream s;
    if (!ergebnisdateioeffnen(s, false)) {
        return;
    }
    ergebnisumgebung->mauszeiger(1);
    ergebnisumgebung->statustext(1, "Zeiten lesen");
    const std::int64_t groesse = s.groesse();
    const std::int64_t schritt = zeitschrittgroesse();
    double t = 0;
    s.doubread(t);
    while (t > 0 && s.status == stok) {
        const std::int64_t position = s.getposition();
        // A step cut off by the end of the file is not indexed.
        if (position + schritt > groesse) {
            break;
        }
        d.zeitpositionsliste.MyAdd(position);
        d.zeitliste.MyAdd(t);
        zeitschrittueberspringen(s);
        t = 0;
        s.doubread(t);
    }
    s.schliessen();
    ergebnisumgebung->statustext(1, "");
    ergebnisumgebung->mauszeiger(0);
    allezeiten.allezeitenzustand = 0;
    // The arrays still hold the static part: the scan only read times.
    d.lesezeit = 0;
    d.aktuellezeit = 0;
}

bool zeitschritteinlesen(bool fragen, bool neuzeichnen) {
    auto& d = ergebnisdaten;
    if (d.darstellungsmodus == 12 || d.darstellungsmodus == 16) {
        d.darstellungsmodus = 1;
    }
    if (fragen) {
        double zeit = d.gewaehltezeit;
        if (!ergebnisumgebung->zeitabfragen(zeit)) {
            return false;
        }
        d.gewaehltezeit = zeit;
    }
    std::int32_t k = 0;
    const std::int32_t anzahl = d.zeitliste.GetCount();
    if (d.gewaehltezeit > 0 && anzahl > 0) {
        if (letztezeit() <= d.gewaehltezeit) {
            k = anzahl;
            ergebnisumgebung->daumenkinostoppen();
            if (fragen) {
                ergebnisumgebung->meldung("Info", "Maximale Zeit = " + zeitstr(letztezeit()) + "|", "OK      |");
            }
        } else {
            k = 1;
            while (d.zeitliste.MyGet(k) < d.gewaehltezeit) {
                ++k;
            }
        }
    }
    if (k == 0) {
        if (!anfangszustand()) {
            return false;
        }
        ergebnisumgebung->daumenkinostoppen();
    } else if (!schrittnummerlesen(k)) {
        return false;
    }
    d.aktuellezeit = d.lesezeit;
    d.gewaehltezeit = d.lesezeit;
    anzeigeaktualisieren(neuzeichnen);
    if (neuzeichnen) {
        ergebnisumgebung->auswertunggeaendert();
    }
    ergebnisumgebung->mauszeiger(0);
    return true;
}

bool naechsterzeitschritt() {
    auto& d = ergebnisdaten;
    const std::int32_t anzahl = d.zeitliste.GetCount();
    if (anzahl == 0) {
        return false;
    }
    if (letztezeit() <= d.aktuellezeit) {
        ergebnisumgebung->daumenkinostoppen();
        return false;
    }
    std::int32_t k = 1;
    while (d.zeitliste.MyGet(k) <= d.aktuellezeit) {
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

bool vorherigerzeitschritt() {
    auto& d = ergebnisdaten;
    if (d.zeitliste.GetCount() == 0 || d.aktuellezeit <= 0) {
        return false;
    }
    std::int32_t k = d.zeitliste.GetCount();
    while (k >= 1 && d.zeitliste.MyGet(k) >= d.aktuellezeit) {
        --k;
    }
    if (k == 0) {
        if (!anfangszustand()) {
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

void anzeigeaktualisieren(bool neuzeichnen) {
    auto& d = ergebnisdaten;
    if (!d.stroemungsdaten || d.systemart >= 4) {
        // Records beyond kel belong to no element; loading clears them all.
        for (std::size_t e = 1; e <= static_cast<std::size_t>(d.kel); ++e) {
            d.elementcache[e].geschwindigkeitgueltig = 0;
            d.elementcache[e].potentialgueltig = 0;
        }
    }
    switch (d.darstellungsmodus) {
    case 5:
    case 7:
    case 10:
    case 11: ergebnisumgebung->bildneuaufbauen(d.darstellungsmodus); break;
    case 8:
    case 9: d.darstellungsmodus = 1; break;
    case 18:
    case 19: ergebnisumgebung->maechtigkeitflurabstand(true); break;
    case 20:
    case 21: ergebnisumgebung->maechtigkeitflurabstand(false); break;
    case 24:
    case 25:
    case 37: wassergehalteberechnen(); break;
    case 26:
    case 27:
        for (std::int32_t k = 1; k <= d.kkn; ++k) {
            const auto i = static_cast<std::size_t>(k);
            d.potentialdifferenz[i] = d.potential[i] - d.potentialstart[i];
        }
        break;
    default: break;
    }
    if (d.stroemungsdaten && ((d.darstellungsmodus == 37 && d.bodenausschluss == schalterja) ||
                              (d.darstellungsmodus == 4 && (d.isoliniengroesse == 2 || d.isoliniengroesse == 3)))) {
        knotenwerteberechnen(true);
    }
    if (neuzeichnen) {
        ergebnisumgebung->neuzeichnen();
    }
}

namespace {

// Extremes of the current arrays that the scan keeps up to date.
struct rscan {
    bool stroemung = false;
    bool gehalte = false;                      // kinds 6, 7
    bool schichten = false;                    // kinds 0, 1, 4, 5
    bool leaky = false;
    bool deckzeigen = false;
};

void wassergehaltextreme(const rscan& s) {
    auto& d = ergebnisdaten;
    auto& a = allezeiten;
    if (!s.gehalte) {
        return;
    }
    for (std::int32_t k = 1; k <= d.kkn; ++k) {
        const double w = d.knotenwert[static_cast<std::size_t>(k)];
        a.wassergehaltmin = std::min(a.wassergehaltmin, w);
        a.wassergehaltmax = std::max(a.wassergehaltmax, w);
    }
}

// Velocity, gradient and quantity maxima of the current arrays; the minima
// only for the static part.
void stroemungsextreme(const rscan& s, bool mitminima, double t) {
    auto& d = ergebnisdaten;
    auto& a = allezeiten;
    for (std::int32_t k = 1; k <= d.kkn; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (d.knotenv[i] > a.geschwindigkeitmax) {
            a.geschwindigkeitmax = d.knotenv[i];
            if (!mitminima) {
                a.geschwindigkeitmaxzeit = t;
            }
        }
        a.gradientmax = std::max(a.gradientmax, d.knotengrad[i]);
        if (mitminima) {
            a.geschwindigkeitmin = std::min(a.geschwindigkeitmin, d.knotenv[i]);
            a.gradientmin = std::min(a.gradientmin, d.knotengrad[i]);
        }
        a.wassermengemax = std::max(a.wassermengemax, std::fabs(d.wassermenge[i]));
        if (s.leaky && s.deckzeigen) {
            a.wassermengedeckmax = std::max(a.wassermengedeckmax, std::fabs(d.wassermengedeck[i]));
        }
    }
}

// Isoline defaults of the water contents from their extremes.
void wassergehaltvorgaben() {
    auto& a = allezeiten;
    a.wassergehaltisomin = a.wassergehaltmin;
    a.wassergehaltisomax = a.wassergehaltmax;
    isolinienvorgaben(a.wassergehaltisomin, a.wassergehaltisomax, a.wassergehaltisoabstand);
}

}  // namespace

void isolinienvorgaben(double& minimum, double maximum, double& abstand) {
    std::string text = zahltext((maximum - minimum) / 7, 7, 0);
    const std::size_t punkt = text.find('.');
    if (punkt != std::string::npos && punkt >= 1) {
        if (punkt + 1 < text.size()) {
            text[punkt + 1] = '0';
        }
        char& ziffer = text[punkt - 1];
        if (ziffer > '5') {
            ziffer = '5';
        } else if (ziffer > '2') {
            ziffer = '2';
        }
    }
    abstand = 0;
    if (!textzuzahl(text, abstand, true) || !(abstand > 1.0 / 32767)) {
        abstand = 1;
    }
    const double unten = (std::nearbyint(minimum / abstand) - 1) * abstand;
    minimum = unten < minimum ? unten + abstand : unten;
}

bool maximalwerteallerzeiten(bool mitdialog, bool erzwingen) {
    auto& d = ergebnisdaten;
    auto& a = allezeiten;
    bool ergebnis = false;
    const bool scannen = (a.allezeitenzustand & 1) == 0 || a.summenvorhanden == schalternein ||
                         ergebnisumgebung->strgundshiftgedrueckt() || erzwingen;
    if (scannen) {
        tbufstream s;
        if (!ergebnisdateioeffnen(s, false)) {
            return false;
        }
        ergebnisumgebung->mauszeiger(1);
        rscan art;
        art.stroemung = d.stroemungsdaten;
        art.gehalte = mitwassergehalten();
        art.schichten = d.stroemungsdaten && (d.systemart == 0 || d.systemart == 1 || d.systemart == 4 || d.systemart == 5);
        art.leaky = d.stroemungsdaten && (d.systemart == 0 || d.systemart == 4);
        art.deckzeigen = a.deckschichtmengen == schalterja;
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
        a.maechtigkeitmin = a.flurabstandmin = 10000;
        a.maechtigkeitmax = a.flurabstandmax = 0;
        a.geschwindigkeitmaxzeit = -1;
        a.zeitenanzahl = 0;
        if (art.stroemung) {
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
        wassergehaltextreme(art);
        if (art.stroemung) {
            knotenwerteberechnen(false);
            stroemungsextreme(art, true, 0);
        }
        double t = 0;
        s.doubread(t);
        double vorher = 0;
        std::int32_t anzahl = 0;
        while (t > 0 && s.status == stok) {
            if (anzahl % 10 == 0) {
                ergebnisumgebung->statustext(1, "Zeit-Nr. " + ganzzahltext(anzahl, 1));
            }
            if (!zeitschrittlesen(s)) {
                s.status = stfehler;           // a step cut off: the scan is incomplete
                break;
            }
            ++anzahl;
            wassergehalteberechnen();
            const double dt = t - vorher;
            for (std::size_t k = 1; k <= n; ++k) {
                if (art.stroemung) {
                    d.summenmenge[k] += (d.vorigemenge[k] + d.wassermenge[k]) / 2 * dt;
                    d.vorigemenge[k] = d.wassermenge[k];
                    if (art.leaky) {
                        d.summenmengedeck[k] += (d.vorigemengedeck[k] + d.wassermengedeck[k]) / 2 * dt;
                        d.vorigemengedeck[k] = d.wassermengedeck[k];
                    }
                }
                const double differenz = d.potential[k] - d.potentialstart[k];
                a.differenzmin = std::min(a.differenzmin, differenz);
                a.differenzmax = std::max(a.differenzmax, differenz);
                a.differenzenbekannt = schalterja;
                if (d.potential[k] >= a.potentialmax) {
                    a.potentialmax = d.potential[k];
                    a.potentialmaxzeit = t;
                }
                if (d.potential[k] <= a.potentialmin) {
                    a.potentialmin = d.potential[k];
                    a.potentialminzeit = t;
                }
                if (art.schichten) {
                    const double dicke = std::min(d.potential[k], d.okgwl[k]) - d.ukgwl[k];
                    const double flur = (art.leaky ? d.okds[k] : d.okgwl[k]) - d.potential[k];
                    a.maechtigkeitmin = std::min(a.maechtigkeitmin, dicke);
                    a.maechtigkeitmax = std::max(a.maechtigkeitmax, dicke);
                    a.flurabstandmin = std::min(a.flurabstandmin, flur);
                    a.flurabstandmax = std::max(a.flurabstandmax, flur);
                }
            }
            wassergehaltextreme(art);
            if (art.stroemung) {
                stroemungsextreme(art, false, t);   // the step reader derived the node fields
            }
            vorher = t;
            t = 0;
            s.doubread(t);
            ergebnis = true;
            a.summenvorhanden = schalterja;
        }
        const bool vollstaendig = s.status == stok && t < 0;
        a.zeitenanzahl = anzahl;
        ergebnisumgebung->statustext(1, "");
        s.schliessen();
        a.allezeitenzustand = vollstaendig ? 15 : 0;
        ergebnisumgebung->mauszeiger(0);
        if (!anfangszustand()) {
            return false;
        }
    }
    wassergehaltvorgaben();
    if (mitdialog && a.allezeitenzustand != 0) {
        bool isolinien = (a.allezeitenzustand & 2) != 0;
        bool geschwindigkeiten = (a.allezeitenzustand & 4) != 0;
        bool mengen = (a.allezeitenzustand & 8) != 0;
        if (!ergebnisumgebung->maximalwertedialog(isolinien, geschwindigkeiten, mengen)) {
            return false;
        }
        a.allezeitenzustand = 1 + (isolinien ? 2 : 0) + (geschwindigkeiten ? 4 : 0) + (mengen ? 8 : 0);
        if (isolinien) {
            ergebnisumgebung->maximalwerteuebernehmen();
        }
        if (isolinien || geschwindigkeiten || mengen) {
            d.darstellungsmodus = 1;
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
    return w > 0.1 ? zahltext(w, 1, 4) : exponenttext(w, 4);
}

}  // namespace

bool zeitabfragedialog(double& zeit) {
    tdiazuvo& d = hauptdialog;
    d.init(dialogbesitzer(), "Info", 0);
    d.add(0, 0, "Es wird der erste Zeitschritt nach", 1, 0);
    d.add(0, 22, "der eingegebenen Zeit eingelesen", 1, 0);
    int feld = 0;
    if (zeitanzeige.monatsbeginn > 0) {
        d.add(0, 60, "Zeit [Monate]: ", 1, 0);
        feld = d.add(160, 60, zahltext(zeit, 9, 2), 3, 1);
        d.add(0, 88, uebersetzedialog("(Start: ") + zeitmonatstr(0) + ")", 1, 1);
    } else {
        d.add(0, 60, uebersetzedialog("Zeit [") + zeiteinheitstr() + "] = ", 1, 1);
        feld = d.add(160, 60, wertstr(zeit), 3, 1);
    }
    d.add(0, 124, "&OK       ", 8, 0);
    const int abbruch = d.add(160, 124, "&Abbruch  ", 7, 0);
    const int knopf = d.doit(false);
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
    auto zeile = [&](std::string_view wort, const std::string& wert) {
        d.add(0, y, uebersetzedialog(wort) + wert, 1, 1);
        y += 22;
    };
    if (e.zeitliste.GetCount() > 0) {
        d.add(0, y, ganzzahltext(e.zeitliste.GetCount(), 1) + uebersetzedialog(" Zeiten vorhanden"), 1, 1);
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
    int geschw = 0;
    int menge = 0;
    if (e.stroemungsdaten) {
        geschw = d.add(0, y + 26, "Wert für &Geschwindigkeiten verwenden", tdiazuvo::setze56(geschwindigkeiten), 0);
        menge = d.add(0, y + 52, "Wert für &Wassermengen verwenden", tdiazuvo::setze56(mengen), 0);
        y += 52;
    }
    d.add(0, y + 40, "&OK       ", 8, 0);
    const int abbruch = d.add(160, y + 40, "&Abbruch  ", 7, 0);
    const int knopf = d.doit();
    if (knopf == abbruch || knopf <= 0) {
        return false;
    }
    isolinien = d.getbool(iso);
    geschwindigkeiten = geschw != 0 && d.getbool(geschw);
    mengen = menge != 0 && d.getbool(menge);
    return true;
}
