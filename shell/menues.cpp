/*
 * Builds the menu bar and the command table of each state from the same rows, so that an item and
 * its command share one number. popup() picks the rows of one popup by number and condition and
 * turns them into translated items, while befehlstabelle() picks by condition alone and gives
 * pairs of number and action. menueerneuern() chooses the state by the loaded data, refills the
 * shared bar, sets it on the frame and then brings the icons in line. The conditions are judged
 * while building, so a change in the data shows in the items only after a rebuild;
 * menuefuermalen() adjusts just one enabled state and two check marks.
 */
#include "shell/menues.h"

#include <span>
#include <string>
#include <vector>

#include "base/dialogs/ikonenleiste.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/zuletzt.h"
#include "results/ergebnisdaten.h"
#include "shell/blattobjekte.h"
#include "shell/fensterteile.h"
#include "shell/ikonen.h"
#include "shell/maler.h"
#include "shell/zustand.h"

// The one bar that the builders reset and refill. befehlaktivieren() and befehlhaken() change it
// in place, so what they set must be set again once the bar has been rebuilt from the rows.
tmenue menueleiste;

namespace {

using enum taktion;

// When a row is there, or its item greyed.
enum class tfall : std::uint8_t {
    // As the default of nur it keeps a row unconditionally; in the grau column it would grey the
    // item for good.
    immer,
    // As the default of grau it leaves the item enabled, since popup() enables what gilt() denies.
    nie,
    horizontal,                                // flow of a horizontal system kind
    vertikal,                                  // flow of a vertical plane
    wassergehalte,                             // flow with water contents
    stationaer,                                // flow without time steps
    nichtvertikal,
    kfest,                                     // no permeability that changes with time
    waerme,                                    // heat results
    konzentration,                             // concentration results
    sprachtabellen,                            // translation tables were read
    keinesprachtabellen,
};

// One command of a state: its number, its item and its action. The
// number's hundreds are its popup; the items stand in the popup in the
// order of the rows. A number once given stays the command's for good
// (the icon bars, stored files and keys send it): a new command takes a
// number its popup has not used, wherever its item stands.
struct rmenuezeile {
    // Two rows of a state may carry the same number only if their nur conditions exclude each
    // other. Flow has 417 twice: Sickerlinien for a vertical plane, Differenzisolinien otherwise,
    // where the first row is gone. Without that exclusion one number would stand for two actions.
    std::int32_t nummer;
    const char* text;                          // the item ended by "|"; "S|" a separator; null: no item
    taktion aktion = keine;
    tfall nur = tfall::immer;                  // the row is there only then
    tfall grau = tfall::nie;                   // its item greyed then
};

// No row here has a condition, which is why startmenue() can pass an empty rlage.
constexpr rmenuezeile ohnedatenzeilen[] = {
    {101, "&Laden|", laden},
    {102, "S|"},
    {103, "&Beenden|", beenden},
    {201, "&Hilfe|", hilfe},
    {202, "&QOR-Support|", support},
};

// Numbers 213 to 215 appear twice: once for horizontal kinds, once for water contents, which
// gilt() grants to non-horizontal kinds only. Row 199 has no text, so it gives a command but no
// item. The first popup is numbered without gaps from 101 and has no conditions; befehlstabelle()
// relies on both when it numbers the recent files.
constexpr rmenuezeile stroemungszeilen[] = {
    {101, "&Laden|", laden},
    {102, "&Speichern|", speichern},
    {103, "Speichern &unter|", speichernunter},
    {104, "System&info|", systeminfo},
    {105, "S|"},
    {106, "E&xportieren|", exportieren},
    {107, "S|"},
    {108, "&Differenz|", differenzdatensatz},
    {109, "S|"},
    {110, "Drucker &einstellen|", druckereinrichten},
    {111, "&Drucken|", ausgabe},
    {112, "&Mehrere Dateien drucken|", mehrfachdrucken},
    {113, "S|"},
    {114, "&Beenden|", beenden},
    {199, nullptr, direktdrucken},

    {201, "&Datensatzbeschreibung|", datensatzbeschreibung},
    {202, "&Netz|", netz},
    {203, "&Umriss|", umriss},
    {204, "S|"},
    {205, "&Potentiale|", isolinien},
    {206, "P&otentiale Farbe|", farbe},
    {207, "Po&tentiale 3D|", dreieck3d},
    {208, "Potentiale 3D (&Raster)|", raster3d},
    {209, "&Geschwindigkeiten + Gradienten|", pfeile},
    {210, "P&otentiale + Geschwindigkeiten|", isolinienpfeile},
    {211, "&Wassermengen|", wassermengen},
    {212, "Wassermengen zwischen &2 Zeiten|", wassermengenzeiten},
    {213, "S|", keine, tfall::horizontal},
    {214, "&Volumen|", volumen, tfall::horizontal},
    {215, "&Gespannte Bereiche|", gespannt, tfall::horizontal},
    {216, "GW-Mächtigkeit|", maechtigkeit, tfall::horizontal},
    {217, "GW-Flurabstand|", flurabstand, tfall::horizontal},
    {218, "S|", keine, tfall::horizontal},
    {219, "&Isolinien Schichtgrenze|", schichtgrenze, tfall::horizontal},
    {220, "Isolinien Schichtdicke|", schichtdicke, tfall::horizontal},
    {213, "S|", keine, tfall::wassergehalte},
    {214, "Wassergehalte|", wassergehalte, tfall::wassergehalte},
    {215, "Wassergehalte (farbig)|", wassergehaltefarbig, tfall::wassergehalte},

    {301, "&Info|", stromlinienhilfe},
    {302, "&Einzelpunkte festlegen   |", startpunkte},
    {303, "&Kreispunkte festlegen|", kreisstartpunkte},
    {304, "E&ndpunkte festlegen|", endpunkte},
    {305, "Punkte &speichern|", punktespeichern},
    {306, "Punkte &laden|", punkteladen},
    {307, "&Streckeninkrement|", stromlinienstrecke},
    {308, "&Zeitinkrement|", stromlinienzeit},

    {401, "Einzelwerte &bestimmen|", einzelwerteflow},
    {402, "S|"},
    {403, "ASCII-Datei &abspeichern|", asciiraster},
    {404, "S|"},
    {405, "&Ganglinienpunkte definieren|", ganglinienpunkte, tfall::immer, tfall::stationaer},
    {406, "Ganglinien &darstellen|", gangliniendarstellen, tfall::immer, tfall::stationaer},
    {407, "Lage dar&stellen|", ganglinienlage, tfall::immer, tfall::stationaer},
    {408, "Knoten speic&hern|", knotenspeichern, tfall::immer, tfall::stationaer},
    {409, "Knoten la&den|", knotenladen, tfall::immer, tfall::stationaer},
    {410, "S|"},
    {411, "&Schnitt definieren|", schnittdefinieren},
    {412, "Schnitt &darstellen|", schnittdarstellen},
    {413, "Schnittführung dar&stellen|", schnittfuehrung},
    {414, "Schnitt speic&hern|", schnittspeichern},
    {415, "Schnitt la&den|", schnittladen},
    {416, "S|"},
    {417, "Sickerlinien|", sickerlinienaktion, tfall::vertikal},
    {418, "Differenzisolinien|", differenz, tfall::vertikal},
    {417, "Differenzisolinien|", differenz, tfall::nichtvertikal},

    {501, "&aktualisieren|", aktualisieren},
    {502, "&Lupe|", lupe},
    {503, "&Stifte|", stifte},
    {504, "S&chriftart|", schriftart},
    {505, "Drawlet-&CAD zuerst zeichnen|", zeichnungsinfo},
    {506, "&Drawlet-CAD|", zeichnungumschalten},
    {507, "CAD für &Kopfdaten|", kopfumschalten},
    {508, "S&ymbol- u. Statusleiste|", symbolleiste},
    {509, "Symbolleiste &3D|", leiste3d},
    {510, "S|"},
    {511, "Legende All&gemein|", allgemeinlegende},
    {512, "Legende &Boden|", bodenlegende},
    {513, "Legende &Schnitt|", schnittlegende},
    {514, "Legende Funktion kr = f(u)|", krfulegende, tfall::immer, tfall::nichtvertikal},
    {515, "Legende Funktion nw = f(u)|", nwfulegende, tfall::immer, tfall::nichtvertikal},
    {516, "Legende Funktion k = f(t)|", duvtlegende, tfall::immer, tfall::kfest},
    {517, "Legende Ganglinien|", ganglegende},
    {518, "Legende Ganglinienfortschritt|", fortschrittlegende},
    {519, "Objekte &verschieben \\tF11|", objekteverschieben},
    {520, "S|"},
    {521, "Einstellungen speichern|", einstellungenspeichern},
    {522, "Einstellungen laden|", einstellungenladen},

    {601, "Koordinaten &neu berechnen\\tF9|", koordinatenneu},
    {602, "&graphisch|", ausschnitt},
    {603, "von \"&Hand\"|", handkoordinaten},
    {604, "S|"},
    {605, "&Blattformat|", blattformat},
    {606, "S&chriftgrößen|", schriftgroessen},
    {607, "Blatt&ränder und Schneidkanten|", blattraender},
    {608, "S|"},
    {609, "Be&zeichnung Potential|", potentialbezeichnung},

    {701, "&nächsten Zeitschritt einlesen\\tF6|", naechsterschritt, tfall::immer, tfall::stationaer},
    {702, "&vorherigen einlesen\\tF7|", vorherigerschritt, tfall::immer, tfall::stationaer},
    {703, "&bestimmten einlesen|", bestimmterschritt},
    {704, "S|"},
    {705, "\"&Daumenkino\"|", daumenkinostarten},
    {706, "S|"},
    {707, "Ma&ximalwerte aller Zeiten|", maximalwerte, tfall::immer, tfall::stationaer},
    {708, "&Zeitformat|", zeitformat},
    {709, "&Monatsformat|", monatsformat},

    {801, "&Maximalwerte|", maximalgroessen},
    {802, "&QOR-Homepage|", homepage},
    {803, "&QOR-Support|", support},
    {804, "&Was ist neu ?|", wasistneuzeigen},
    {805, "&Hilfe|", hilfe},
    // Without tables the language dialog has nothing to offer: no item,
    // and the number does nothing.
    {806, "&Spracheinstellung|", sprache, tfall::sprachtabellen},
    {806, nullptr, sprache, tfall::keinesprachtabellen},

    // The magnifier's icons.
    {9997, nullptr, lupeklein},
    {9998, nullptr, lupegross},
    {9999, nullptr, bereichkopie},
};

// Heat and concentration results.
constexpr rmenuezeile transportzeilen[] = {
    {101, "&Laden|", laden},
    {102, "&Speichern|", speichern},
    {103, "Speichern &unter|", speichernunter},
    {104, "System&info|", transportinfo},
    {105, "S|"},
    {106, "E&xportieren|", exportieren},
    {107, "S|"},
    {108, "Drucker &einstellen|", druckereinrichten},
    {109, "&Drucken|", ausgabe},
    {110, "&Mehrere Dateien drucken|", mehrfachdrucken},
    {111, "S|"},
    {112, "&Beenden|", beenden},
    {199, nullptr, direktdrucken},

    {201, "&Datensatzbeschreibung|", datensatzbeschreibung},
    {202, "&Netz|", netz},
    {203, "&Umriss|", umriss},
    {204, "S|"},
    {205, "&Temperaturen|", isolinien, tfall::waerme},
    {206, "T&emperaturen Farbe|", farbe, tfall::waerme},
    {207, "Temperaturen &3D|", dreieck3d, tfall::waerme},
    {208, "Temperaturen 3D (&Raster)|", raster3d, tfall::waerme},
    {209, "S|", keine, tfall::waerme},
    {210, "\"Temperaturinhalt\"|", masseinhalt, tfall::waerme},
    {205, "&Konzentrationen|", isolinien, tfall::konzentration},
    {206, "K&onzentrationen Farbe|", farbe, tfall::konzentration},
    {207, "Konzentrationen &3D|", dreieck3d, tfall::konzentration},
    {208, "Konzentrationen 3D (&Raster)|", raster3d, tfall::konzentration},
    {209, "Ne&gative Konzentrationen behandeln|", negativekonzentrationen, tfall::konzentration},
    {210, "Schadstoffmasse|", masseinhalt, tfall::konzentration},

    {301, "Einzelwerte &bestimmen|", einzelwertebestimmen},
    {302, "S|"},
    {303, "&Ganglinienpunkte definieren|", ganglinienpunkte},
    {304, "Ganglinien &darstellen|", gangliniendarstellen},
    {305, "Lage dar&stellen|", ganglinienlage},
    {306, "Knoten speic&hern|", knotenspeichern},
    {307, "Knoten la&den|", knotenladen},
    {308, "S|"},
    {309, "&Schnitt definieren|", schnittdefinieren},
    {310, "Schnitt &darstellen|", schnittdarstellen},
    {311, "Schnittführung dar&stellen|", schnittfuehrung},
    {312, "Schnitt speic&hern|", schnittspeichern},
    {313, "Schnitt la&den|", schnittladen},

    {401, "&aktualisieren|", aktualisieren},
    {402, "&Lupe|", lupe},
    {403, "&Stifte|", stifte},
    {404, "S&chriftart|", schriftart},
    {405, "Drawlet-&CAD zuerst zeichnen|", zeichnungsinfo},
    {406, "&Drawlet-CAD|", zeichnungumschalten},
    {407, "CAD für &Kopfdaten|", kopfumschalten},
    {408, "S&ymbol- u. Statusleiste|", symbolleiste},
    {409, "Symbolleiste &3D|", leiste3d},
    {410, "S|"},
    {411, "Legende All&gemein|", allgemeinlegende},
    {412, "Legende &Boden|", bodenlegende},
    {413, "Legende &Schnitt|", schnittlegende},
    {414, "Legende Ganglinien|", ganglegende},
    {415, "Legende Ganglinienfortschritt|", fortschrittlegende},
    {416, "Objekte &verschieben \\tF11|", objekteverschieben},
    {417, "S|"},
    {418, "Einstellungen speichern|", einstellungenspeichern},
    {419, "Einstellungen laden|", einstellungenladen},

    {501, "Koordinaten &neu berechnen\\tF9|", koordinatenneu},
    {502, "&graphisch|", ausschnitt},
    {503, "von \"&Hand\"|", handkoordinaten},
    {504, "S|"},
    {505, "&Blattformat|", blattformat},
    {506, "S&chriftgrößen|", schriftgroessen},
    {507, "Blatt&ränder- und Schneidkanten|", blattraender},

    {601, "&nächsten Zeitschritt einlesen\\tF6|", naechsterschritt},
    {602, "&vorherigen einlesen\\tF7|", vorherigerschritt},
    {603, "&bestimmten einlesen|", bestimmterschritt},
    {604, "S|"},
    {605, "\"&Daumenkino\"|", daumenkinostarten},
    {606, "S|"},
    {607, "Ma&ximalwerte aller Zeiten|", maximalwerte},
    {608, "&Zeitformat|", zeitformat},

    {701, "&Maximalwerte|", maximalgroessen},
    {702, "&QOR-Homepage|", homepage},
    {703, "&QOR-Support|", support},
    {704, "&Was ist neu ?|", wasistneuzeigen},
    {705, "&Hilfe|", hilfe},
    {706, "&Spracheinstellung|", sprache, tfall::sprachtabellen},
    {706, nullptr, sprache, tfall::keinesprachtabellen},

    {9897, nullptr, lupeklein},
    {9898, nullptr, lupegross},
    {9899, nullptr, bereichkopie},
};

// What the conditions of the rows look at.
struct rlage {
    // With -1 the kind is neither horizontal nor vertical, yet it passes as stationary because
    // that test is only "below 4".
    std::int32_t systemart = -1;
    // Counts only together with a kind that is not horizontal; for kinds 0, 1, 4 and 5 it has no
    // effect.
    bool wassergehalte = false;
};

// Kinds 0 to 7 fall into two groups of four, and adding 4 keeps the direction but brings time
// steps: kind 1 is horizontal and stationary, kind 5 horizontal with time steps. A new kind has to
// be entered here or in vertikal(), and must fit the "below 4" test in gilt().
bool horizontal(std::int32_t art) { return art == 0 || art == 1 || art == 4 || art == 5; }
bool vertikal(std::int32_t art) { return art == 2 || art == 3 || art == 6 || art == 7; }

// Serves both columns of a row: for nur, true means the row is there; for grau, true means the
// item is greyed. Only the system kind and the water contents come from l; the language tables,
// the permeability and the heat flag are read from the program's current state, so the result can
// differ between two calls with the same l.
bool gilt(tfall f, const rlage& l) {
    // The translator may not exist yet; that counts the same as having read no tables.
    const bool tabellen = uebersetzer && !uebersetzer->gelesenetabellen.empty();
    switch (f) {
    case tfall::immer: return true;
    case tfall::nie: return false;
    case tfall::horizontal: return horizontal(l.systemart);
    case tfall::vertikal: return vertikal(l.systemart);
    case tfall::wassergehalte: return !horizontal(l.systemart) && l.wassergehalte;
    case tfall::stationaer: return l.systemart < 4;
    case tfall::nichtvertikal: return !vertikal(l.systemart);
    case tfall::kfest: return !durchlaessigkeitzeitabhaengig();
    // This test and the next are exact opposites, so of the doubled transport rows 205 to 210 one
    // set holds and the other drops out, whatever value waermedaten has.
    case tfall::waerme: return ergebnisdaten.waermedaten == 5;
    case tfall::konzentration: return ergebnisdaten.waermedaten != 5;
    case tfall::sprachtabellen: return tabellen;
    case tfall::keinesprachtabellen: return !tabellen;
    }
    // Reached only by a value outside the enumeration; as nur it would drop the row, as grau leave
    // the item enabled.
    return false;
}

// The state waerme stands for concentration results too; the rows' own conditions tell the two
// apart. A value outside the enumeration gives an empty span, hence no items and no commands.
std::span<const rmenuezeile> zeilenvon(tbefehlsstand stand) {
    switch (stand) {
    case tbefehlsstand::ohnedaten: return ohnedatenzeilen;
    case tbefehlsstand::stroemung: return stroemungszeilen;
    case tbefehlsstand::waerme: return transportzeilen;
    }
    return {};
}

// The text must not be null, as a string_view cannot be made from a null pointer. Both callers
// test for null first.
bool trenner(const rmenuezeile& z) { return std::string_view(z.text) == "S|"; }

// Popup p of the state's rows that hold: title and items, translated
// (an item with its "|", as the tables hold it; the "|" goes again).
void popup(std::string_view titel, tbefehlsstand stand, int p, const rlage& l) {
    std::vector<rmenuepunkt> punkte;
    for (const auto& z : zeilenvon(stand)) {
        // Integer division gives the popup: 213 / 100 is 2. The icon commands 9997 to 9999 give
        // 99, which no builder asks for. The null test also has to come before trenner() below.
        if (z.nummer / 100 != p || z.text == nullptr || !gilt(z.nur, l)) {
            continue;
        }
        // A separator's "S" is a mark and not a word, so it bypasses the translation and reaches
        // the menu unchanged.
        std::string t = trenner(z) ? std::string(z.text) : uebersetzedialog(z.text);
        // Only the first "|" is taken out; a translation that came back without one is used as it
        // is.
        if (const auto s = t.find('|'); s != std::string::npos) {
            t.erase(s, 1);
        }
        // The item carries the row's number, the same one befehlstabelle() pairs with the action,
        // so the choice of an item finds its command.
        punkte.push_back({std::move(t), z.nummer, !gilt(z.grau, l)});
    }
    menuepopupmitnummern(menueleiste, uebersetzedialog(titel), punkte);
}

// Read anew for each build, so the rows fit the data loaded at that moment.
rlage lagejetzt() { return {ergebnisdaten.systemart, mitwassergehalten()}; }

}  // namespace

// The caller passes kind and water contents, which must agree with those the menu was built from.
// Number 214 is volumen for kind 0 but wassergehalte for kind 2 with water contents; with
// differing values an item would start the other action. The grau column is not consulted, so a
// command whose item is greyed is still in the table.
std::vector<rbefehlszeile> befehlstabelle(tbefehlsstand stand, std::int32_t systemart, bool mitgehalten) {
    const rlage l{systemart, mitgehalten};
    std::vector<rbefehlszeile> t;
    int dateipunkte = 0;
    for (const auto& z : zeilenvon(stand)) {
        if (!gilt(z.nur, l)) {
            continue;
        }
        // Separators count as well, since they use up numbers of their own; a row without text,
        // such as 199, does not.
        if (z.text != nullptr && z.nummer / 100 == 1) {
            ++dateipunkte;
        }
        // Rows without text stay in, as their numbers are sent by other means than an item. The
        // null test on the left keeps trenner() from seeing a null text.
        if (z.text == nullptr || !trenner(z)) {
            t.push_back({z.nummer, z.aktion});
        }
    }
    // The recent files follow the first popup after a separator.
    for (std::int32_t i = 1; i <= static_cast<std::int32_t>(dateiliste.eintraege.size()); ++i) {
        // Flow has 14 rows with text in the first popup, so 101 + 14 = 115 is left to the
        // separator and the first file gets 116; without data 3 rows lead to 105. A row added to
        // that popup therefore shifts these numbers. The files share one action, so only the
        // number tells them apart.
        t.push_back({101 + dateipunkte + i, zuletzt});
    }
    return t;
}

// Fills the bar only; setting it on the frame is left to the caller, as with the two builders
// below.
void startmenue() {
    menuereset(menueleiste);
    popup(" &Datei ", tbefehlsstand::ohnedaten, 1, {});
    popup("&Info", tbefehlsstand::ohnedaten, 2, {});
}

// The digit passed with each title must match the hundreds of that popup's rows, and it differs
// between the states: "S&pezial" is 4 here and 3 in menuetransport().
void menuestroemung() {
    const rlage l = lagejetzt();
    const auto s = tbefehlsstand::stroemung;
    menuereset(menueleiste);
    popup("&Datei", s, 1, l);
    popup("&Auswerten", s, 2, l);
    popup("&Stromlinien", s, 3, l);
    popup("S&pezial", s, 4, l);
    popup("A&nsicht", s, 5, l);
    popup("&Blatt", s, 6, l);
    popup("&Zeiten", s, 7, l);
    popup("&Info", s, 8, l);
}

void menuetransport() {
    const rlage l = lagejetzt();
    const auto s = tbefehlsstand::waerme;
    menuereset(menueleiste);
    popup("&Datei", s, 1, l);
    popup("&Auswerten", s, 2, l);
    popup("S&pezial", s, 3, l);
    popup("A&nsicht", s, 4, l);
    popup("&Blatt", s, 5, l);
    popup("&Zeiten", s, 6, l);
    popup("&Info", s, 7, l);
}

void menueerneuern() {
    if (ergebnisdaten.stroemungsdaten) {
        menuestroemung();
    } else {
        menuetransport();
    }
    // Has to follow the build, so that the frame receives the finished bar.
    menuesetzen(geraetezustand.hauptfenster, menueleiste);
    ikonenfuerdaten(ergebnisdaten.stroemungsdaten ? tbefehlsstand::stroemung : tbefehlsstand::waerme);
}

// Takes the action and not a number because the number depends on the state: zeichnungsinfo is 505
// for flow and 405 for transport.
void befehlaktivieren(taktion aktion, bool an) {
    befehlsmenueaktivieren(menueleiste, befehlsnummer(aktuellerstand(), aktion), an);
}

void befehlhaken(taktion aktion, bool an) {
    befehlsmenuehaken(menueleiste, befehlsnummer(aktuellerstand(), aktion), an);
}

void menuefuermalen() {
    // Without data the rows contain none of the three actions handled below.
    if (projekt.keinedaten) {
        return;
    }
    // Disabled while hydrograph points are picked, back with the next picture.
    befehlaktivieren(zeichnungsinfo,
                     !ist3dansicht() && ergebnisdaten.darstellungsmodus != tdarstellung::ganglinienpunkte);
    const auto& o = blattobjekte;
    bool zeichnung = false;
    for (const auto* z : {o.hauptzeichnung.get(), o.schnittzeichnung.get(), o.zeitzeichnung.get()}) {
        // One active drawing among plan, section and hydrographs is enough for the check mark; a
        // drawing not yet made counts as inactive. The title block has its own item and is left
        // out here.
        zeichnung = zeichnung || (z && z->aktiv());
    }
    befehlhaken(zeichnungumschalten, zeichnung);
    befehlhaken(kopfumschalten, o.kopfzeichnung && o.kopfzeichnung->aktiv());
}
