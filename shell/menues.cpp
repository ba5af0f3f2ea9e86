#include "shell/menues.h"

#include <string>

#include "base/dialogs/ikonenleiste.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "results/ergebnisdaten.h"
#include "shell/blattobjekte.h"
#include "shell/fensterteile.h"
#include "shell/ikonen.h"
#include "shell/maler.h"
#include "shell/zustand.h"

tmenue menueleiste;

void startmenue() {
    menuereset(menueleiste);
    menuepopup(menueleiste, " &Datei ", "&Laden|S|&Beenden|");
    menuepopup(menueleiste, "&Info", "&Hilfe|&QOR-Support|");
}

namespace {

bool horizontal(std::int32_t art) { return art == 0 || art == 1 || art == 4 || art == 5; }
bool vertikal(std::int32_t art) { return art == 2 || art == 3 || art == 6 || art == 7; }

std::string infopopup() {
    std::string s = "&Maximalwerte|&QOR-Homepage|&QOR-Support|&Was ist neu ?|&Hilfe|";
    if (uebersetzer && !uebersetzer->gelesenetabellen.empty()) {
        s += "&Spracheinstellung|";
    }
    return s;
}

}  // namespace

void menuestroemung() {
    const std::int32_t art = ergebnisdaten.systemart;
    menuereset(menueleiste);
    menuepopup(menueleiste, "&Datei",
               "&Laden|&Speichern|Speichern &unter|System&info|S|E&xportieren|S|&Differenz|S|Drucker &einstellen|"
               "&Drucken|&Mehrere Dateien drucken|S|&Beenden|");
    std::string auswerten =
        "&Datensatzbeschreibung|&Netz|&Umriss|S|&Potentiale|P&otentiale Farbe|Po&tentiale 3D|"
        "Potentiale 3D (&Raster)|&Geschwindigkeiten + Gradienten|P&otentiale + Geschwindigkeiten|&Wassermengen|"
        "Wassermengen zwischen &2 Zeiten|";
    if (horizontal(art)) {
        auswerten += "S|&Volumen|&Gespannte Bereiche|GW-Mächtigkeit|GW-Flurabstand|S|&Isolinien Schichtgrenze|"
                     "Isolinien Schichtdicke|";
    } else if (mitwassergehalten()) {
        auswerten += "S|Wassergehalte|Wassergehalte (farbig)|";
    }
    menuepopup(menueleiste, "&Auswerten", auswerten);
    menuepopup(menueleiste, "&Stromlinien",
               "&Info|&Einzelpunkte festlegen   |&Kreispunkte festlegen|E&ndpunkte festlegen|Punkte &speichern|"
               "Punkte &laden|&Streckeninkrement|&Zeitinkrement|");
    std::string spezial =
        "Einzelwerte &bestimmen|S|ASCII-Datei &abspeichern|S|&Ganglinienpunkte definieren|Ganglinien &darstellen|"
        "Lage dar&stellen|Knoten speic&hern|Knoten la&den|S|&Schnitt definieren|Schnitt &darstellen|"
        "Schnittführung dar&stellen|Schnitt speic&hern|Schnitt la&den|";
    spezial += vertikal(art) ? "S|Sickerlinien|Differenzisolinien|" : "S|Differenzisolinien|";
    menuepopup(menueleiste, "S&pezial", spezial);
    menuepopup(menueleiste, "A&nsicht",
               "&aktualisieren|&Lupe|&Stifte|S&chriftart|Drawlet-&CAD zuerst zeichnen|&Drawlet-CAD|"
               "CAD für &Kopfdaten|S&ymbol- u. Statusleiste|Symbolleiste &3D|S|Legende All&gemein|Legende &Boden|"
               "Legende &Schnitt|Legende Funktion kr = f(u)|Legende Funktion nw = f(u)|Legende Funktion k = f(t)|"
               "Legende Ganglinien|Legende Ganglinienfortschritt|Objekte &verschieben \\tF11|S|"
               "Einstellungen speichern|Einstellungen laden|");
    menuepopup(menueleiste, "&Blatt",
               "Koordinaten &neu berechnen\\tF9|&graphisch|von \"&Hand\"|S|&Blattformat|S&chriftgrößen|"
               "Blatt&ränder und Schneidkanten|S|Be&zeichnung Potential|");
    menuepopup(menueleiste, "&Zeiten",
               "&nächsten Zeitschritt einlesen\\tF6|&vorherigen einlesen\\tF7|&bestimmten einlesen|S|"
               "\"&Daumenkino\"|S|Ma&ximalwerte aller Zeiten|&Zeitformat|&Monatsformat|");
    menuepopup(menueleiste, "&Info", infopopup());
    if (art < 4) {
        for (int k = 5; k <= 9; ++k) {
            menuesperren(menueleiste, 4, k);
        }
        for (int k : {1, 2, 7}) {
            menuesperren(menueleiste, 7, k);
        }
    }
    if (!vertikal(art)) {
        menuesperren(menueleiste, 5, 14);
        menuesperren(menueleiste, 5, 15);
    }
    if (!durchlaessigkeitzeitabhaengig()) {
        menuesperren(menueleiste, 5, 16);
    }
}

void menuetransport() {
    const bool waerme = ergebnisdaten.waermedaten == 5;
    menuereset(menueleiste);
    menuepopup(menueleiste, "&Datei",
               "&Laden|&Speichern|Speichern &unter|System&info|S|E&xportieren|S|Drucker &einstellen|&Drucken|"
               "&Mehrere Dateien drucken|S|&Beenden|");
    menuepopup(menueleiste, "&Auswerten",
               waerme ? "&Datensatzbeschreibung|&Netz|&Umriss|S|&Temperaturen|T&emperaturen Farbe|Temperaturen &3D|"
                        "Temperaturen 3D (&Raster)|S|\"Temperaturinhalt\"|"
                      : "&Datensatzbeschreibung|&Netz|&Umriss|S|&Konzentrationen|K&onzentrationen Farbe|"
                        "Konzentrationen &3D|Konzentrationen 3D (&Raster)|Ne&gative Konzentrationen behandeln|"
                        "Schadstoffmasse|");
    menuepopup(menueleiste, "S&pezial",
               "Einzelwerte &bestimmen|S|&Ganglinienpunkte definieren|Ganglinien &darstellen|Lage dar&stellen|"
               "Knoten speic&hern|Knoten la&den|S|&Schnitt definieren|Schnitt &darstellen|"
               "Schnittführung dar&stellen|Schnitt speic&hern|Schnitt la&den|");
    menuepopup(menueleiste, "A&nsicht",
               "&aktualisieren|&Lupe|&Stifte|S&chriftart|Drawlet-&CAD zuerst zeichnen|&Drawlet-CAD|"
               "CAD für &Kopfdaten|S&ymbol- u. Statusleiste|Symbolleiste &3D|S|Legende All&gemein|Legende &Boden|"
               "Legende &Schnitt|Legende Ganglinien|Legende Ganglinienfortschritt|Objekte &verschieben \\tF11|S|"
               "Einstellungen speichern|Einstellungen laden|");
    menuepopup(menueleiste, "&Blatt",
               "Koordinaten &neu berechnen\\tF9|&graphisch|von \"&Hand\"|S|&Blattformat|S&chriftgrößen|"
               "Blatt&ränder- und Schneidkanten|");
    menuepopup(menueleiste, "&Zeiten",
               "&nächsten Zeitschritt einlesen\\tF6|&vorherigen einlesen\\tF7|&bestimmten einlesen|S|"
               "\"&Daumenkino\"|S|Ma&ximalwerte aller Zeiten|&Zeitformat|");
    menuepopup(menueleiste, "&Info", infopopup());
}

void menueerneuern() {
    if (ergebnisdaten.stroemungsdaten) {
        menuestroemung();
    } else {
        menuetransport();
    }
    menuesetzen(geraetezustand.hauptfenster, menueleiste);
    ikonenfuerdaten(ergebnisdaten.stroemungsdaten);
}

void menuefuermalen() {
    if (projekt.keinedaten) {
        return;
    }
    const int p = ergebnisdaten.stroemungsdaten ? 5 : 4;
    // Disabled while hydrograph points are picked, back with the next picture.
    menueaktivieren(menueleiste, p, 5,
                    !ist3dansicht() && ergebnisdaten.darstellungsmodus != tdarstellung::ganglinienpunkte);
    const auto& o = blattobjekte;
    bool zeichnung = false;
    for (const auto* z : {o.hauptzeichnung.get(), o.schnittzeichnung.get(), o.zeitzeichnung.get()}) {
        zeichnung = zeichnung || (z && z->aktiv());
    }
    menuehaken(menueleiste, p, 6, zeichnung);
    menuehaken(menueleiste, p, 7, o.kopfzeichnung && o.kopfzeichnung->aktiv());
}
