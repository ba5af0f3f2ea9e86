#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

// Command numbers and what they do in each of the three states: the rows
// of the menu tables (shell/menues.cpp), from which the menus follow.

enum class tbefehlsstand { ohnedaten, stroemung, waerme };

enum class taktion {
    laden, zuletzt, beenden, speichern, speichernunter, systeminfo, hilfe, support, homepage,
    netz, umriss, isolinien, farbe, aktualisieren, koordinatenneu,
    naechsterschritt, vorherigerschritt, bestimmterschritt, maximalwerte,
    zeitformat, monatsformat, schriftgroessen, potentialbezeichnung, blattformat, blattraender, differenz,
    differenzdatensatz, transportinfo, einzelwertebestimmen, maximalgroessen, wasistneuzeigen,
    schichtgrenze, schichtdicke, sprache, schriftart, symbolleiste, leiste3d, dreieck3d, raster3d,
    einstellungenspeichern, einstellungenladen, handkoordinaten,
    wassergehalte, wassergehaltefarbig, negativekonzentrationen,
    stromlinienhilfe, startpunkte, kreisstartpunkte, endpunkte, punktespeichern, punkteladen,
    stromlinienstrecke, stromlinienzeit, pfeile, isolinienpfeile, wassermengen, wassermengenzeiten,
    druckereinrichten, mehrfachdrucken, direktdrucken, daumenkinostarten, ausgabe,
    schnittdefinieren, schnittdarstellen, schnittfuehrung, schnittspeichern, schnittladen,
    ganglinienpunkte, gangliniendarstellen, ganglinienlage, knotenspeichern, knotenladen,
    lupe, ausschnitt, lupegross, lupeklein, bereichkopie,
    sickerlinienaktion, datensatzbeschreibung, einzelwerteflow, asciiraster, stifte, volumen, masseinhalt,
    bodenlegende, gespannt, maechtigkeit, flurabstand, allgemeinlegende, schnittlegende, exportieren,
    krfulegende, nwfulegende, duvtlegende, ganglegende, objekteverschieben, fortschrittlegende,
    zeichnungsinfo,                            // the drawing's note on its per-layer order
    zeichnungumschalten,                       // the drawing of the current picture on or off
    kopfumschalten,                            // the title block on or off
    keine,                                     // a separator's row
};

struct rbefehlszeile {
    int nummer = 0;
    taktion aktion;
};

// The commands of a state with the system kind and water contents given:
// each item's and each further number's action, the recent files after
// the first popup.
std::vector<rbefehlszeile> befehlstabelle(tbefehlsstand stand, std::int32_t systemart, bool mitwassergehalten);
// The state of the loaded data.
tbefehlsstand aktuellerstand();
// The number of the first row of a state that offers the action; 0 when
// none does. Keys and private messages send their commands by it.
int befehlsnummer(tbefehlsstand stand, taktion aktion);

// WM_COMMAND of the view: stops the flip-book and dispatches n.
void befehlausfuehren(int n);
void befehl_ohnedaten(int n);
void befehl_stroemung(int n);
void befehl_waerme(int n);

// True when the result file on disk is still the one loaded; otherwise the
// changed-file error, and the flip-book stops.
bool dateiunveraendert();

// The quit commands: true when the program is told to end.
bool beenden();
