/*
 * Sends the current picture to the target picked in a chooser: printer, drawing or CAD file,
 * metafile or clipboard. ausgabedialog hands over to one function per target, and each of them
 * lets the drawing callback paint or write the picture once. The file outputs settle name and
 * options first, then switch the device code, run the callback and switch back. That code is held
 * twice, in the caller's welchegraphik and in geraetezustand.ausgabegeraet, and both have to
 * change together. The metafile path instead keeps the screen as device and redirects the drawing
 * to another surface.
 */
#include "graphics/output/ausgabedialog.h"

#include <cstdint>
#include <limits>

#include "base/abbildung.h"
#include "base/dateien.h"
#include "base/dialogs/dateidialoge.h"
#include "base/dialogs/diazuvo.h"
#include "base/dialogs/uebersetzer.h"
#include "base/schalter.h"
#include "base/textzeilen.h"
#include "base/umgebung.h"
#include "base/zahltext.h"
#include "base/zielwahl.h"
#include "graphics/dxf/outdxf.h"
#include "graphics/geraete.h"
#include "graphics/plot.h"
#include "graphics/zeichnungsausgabe.h"
#include "platform/dialoge.h"
#include "platform/metadatei.h"
#include "platform/plattform.h"

namespace {

void hinweis(std::string_view zeilen) {
    (void)basisumgebung->uebersetztemeldungsbox("Hinweis", zeilen, "OK      |", 1);
}

// Focus and a full repaint for the view.
void ansichtzurueck() {
    // Without a view window there is nothing to focus or repaint, so the empty id is tested first.
    const auto f = geraetezustand.ansichtfenster;
    if (f != tfensterid{}) {
        plattform.dialoge->fensterfokus(f);
        plattform.system->neuzeichnen(f, true);
    }
}

// Used in pairs around the callback: the view is disabled while a file is written, so that input
// to it cannot interfere with the running output. A path that disables the view has to enable it
// again.
void ansichtfreigeben(bool an) {
    const auto f = geraetezustand.ansichtfenster;
    if (f != tfensterid{}) {
        plattform.dialoge->fensterfreigeben(f, an);
    }
}

// Every way out of the chooser leaves the screen as the device.
class tbildschirmzurueck {
public:
    // Keeps a reference, so the caller's variable has to outlive the object. ausgabedialog creates
    // it as its first local, which makes its destructor run last on each return.
    explicit tbildschirmzurueck(std::int32_t& welchegraphik) : w_(welchegraphik) {}
    ~tbildschirmzurueck() {
        w_ = geraetbildschirm;
        geraetezustand.ausgabegeraet = geraetbildschirm;
    }
    // A copy would switch the device to the screen at its own end, possibly in the middle of an
    // output.
    tbildschirmzurueck(const tbildschirmzurueck&) = delete;
    tbildschirmzurueck& operator=(const tbildschirmzurueck&) = delete;

private:
    std::int32_t& w_;
};

// Names the file and adds the line that schreibfehlerzeile supplies for it. The callers make sure
// that one failed output leads to one message.
void dateibericht(const std::string& name) {
    grafikmeldung("Fehler",
                  "Datei " + alsname(name) + "|konnte nicht vollständig geschrieben werden !|" + schreibfehlerzeile(name));
}

// The bytes beside the file and put in its place only when all are on the
// disk: a failure leaves the file of that name as it was.
bool ganzschreiben(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    // The order matters: the close comes before the replacement because a write error can still
    // show up there. The chain stops at the first failure, so ersetzen runs only after a complete
    // write.
    tneuedatei d(name);
    return d.anlegen() && d.schreiben(bytes.data(), bytes.size()) && d.abschliessen() && d.ersetzen();
}

// The DXF options are asked before the file name; cancelling either leaves before the device or a
// file is touched.
void dxfausgabe(ptrprocallesdarstellen proc, std::int32_t& welchegraphik, std::string& ausgabepfad,
                std::string_view dokumentname, std::string& ausgabedatei, rblattgroesse blatt) {
    auto& z = geraetezustand;
    endungsetzen(".dxf", ausgabepfad, dokumentname, ausgabedatei);
    if (!outdxf.dxfdodialog() || !speicherdialog(ausgabepfad, ausgabedatei)) {
        return;
    }
    // Initplot gets the sheet size and must succeed before the device changes. After a failure
    // only the view is refreshed.
    if (outdxf.Initplot(ausgabedatei, blatt.breite, blatt.hoehe)) {
        welchegraphik = geraetdxf;
        z.ausgabegeraet = geraetdxf;
        mauszeigersetzen(1);
        ansichtfreigeben(false);
        (void)proc(ausgabedatei, true);
        ansichtfreigeben(true);
        welchegraphik = geraetbildschirm;
        z.ausgabegeraet = geraetbildschirm;
        (void)outdxf.closeplot();
        mauszeigersetzen(0);
    }
    ansichtzurueck();
}

// Opens no stream itself: cadstromoffen is cleared before the callback, and z.cadstrom is examined
// afterwards for what the drawing left there.
void cadausgabe(ptrprocallesdarstellen proc, std::int32_t& welchegraphik, std::string& ausgabepfad,
                std::string_view dokumentname, std::string& ausgabedatei) {
    auto& z = geraetezustand;
    endungsetzen(".cad", ausgabepfad, dokumentname, ausgabedatei);
    if (!speicherdialog(ausgabepfad, ausgabedatei)) {
        return;
    }
    welchegraphik = geraetcad;
    z.ausgabegeraet = geraetcad;
    mauszeigersetzen(1);
    z.cadstromoffen = false;
    ansichtfreigeben(false);
    {
        // The file devices draw nothing on a surface.
        const tzielwahl ziel(nullptr);
        (void)proc(ausgabedatei, true);
    }
    gdifreigeben();
    welchegraphik = geraetbildschirm;
    z.ausgabegeraet = geraetbildschirm;
    // The stream can be null after the callback, so it is tested. An error already present before
    // the close is not told here; only one that the close itself brings up is, and only if
    // cadfehlergemeldet does not say that the user knows already.
    if (z.cadstrom) {
        const bool gut = z.cadstrom->status == stok;
        z.cadstrom->schliessen();
        if (gut && z.cadstrom->status != stok && !plotzustand.cadfehlergemeldet) {
            dateibericht(ausgabedatei);
        }
    }
    // Stream and flag are both cleared so that the next output starts without a leftover stream.
    z.cadstrom.reset();
    z.cadstromoffen = false;
    mauszeigersetzen(0);
    ansichtfreigeben(true);
    ansichtzurueck();
}

// The layer question of the drawing files; false when cancelled.
bool ebenenfrage(bool dlt) {
    // ebenenerhalten is set to "no" first, so each way out that does not ask or does not confirm
    // leaves the layers unkept. Below ausbaustufe 2 there is no question and the output simply
    // goes on.
    auto& z = abbildung;
    auto& a = zeichnungsausgabe;
    a.ebenenerhalten = schalternein;
    if (a.ausbaustufe < 2) {
        return true;
    }
    // Without world coordinates just one question remains, so a yes/no/cancel box replaces the
    // dialog. "No" still continues the output; mitweltkoordinaten is not touched on this branch.
    if (!z.weltkoordinatenmoeglich) {
        switch (plattform.system->janeinabbruch(geraetezustand.ansichtfenster, uebersetzedialog("Bestätigen"),
                                                uebersetzedialog("Ebenenzuordnung für eventuell vorhandene|"
                                                                 "Drawlet-CAD-Elemente auch speichern ?|"))) {
        case tantwort::abbruch: return false;
        case tantwort::ja: a.ebenenerhalten = schalterja; return true;
        case tantwort::nein: return true;
        }
        // Reached only for a value outside the three answers; it counts as a cancel.
        return false;
    }
    tdiazuvo& d = hauptdialog;
    d.init(geraetezustand.ansichtfenster, dlt ? "Ausgabe Drawlet-CAD" : "Bestätigen", 0);
    // This box starts unchecked each time because ebenenerhalten was reset above, while the world
    // coordinate box below starts with its last setting.
    const int ebenen = d.add(0, 0, "Drawlet-CAD-Ebenen erhalten", tdiazuvo::setze56(a.ebenenerhalten == schalterja), 0);
    if (dlt) {
        d.addinfomessage(300, 0, " ?",
                         "Wenn der Schalter aktiviert ist, wird|"
                         "die Ebenenzuordnung für eventuell vorhandene|"
                         "Drawlet-CAD-Elemente gespeichert.|"
                         "Ansonsten alle Drawlet-CAD-Elemente auf Ebene 1.|",
                         0);
    }
    const int welt = d.add(0, 28, "Weltkoordinaten ausgeben", tdiazuvo::setze56(z.mitweltkoordinaten == schalterja), 0);
    if (dlt) {
        d.addinfomessage(300, 28, " ?",
                         "Wenn der Schalter aktiviert ist, wird die vorhandene Grafik|"
                         "in den Koordinaten des Systems [m] gespeichert. Ansonsten erfolgt|"
                         "eine Abspeicherung in Blattkoordinaten [mm].|",
                         0);
    }
    const int ok = d.okabbruchzeile(64, 0, "&OK        ", 150, "&Abbruch   ");
    // Both boxes are read only after OK, so a cancel keeps the former mitweltkoordinaten.
    if (d.doit(false) != ok) {
        return false;
    }
    a.ebenenerhalten = d.getbool56(ebenen);
    z.mitweltkoordinaten = d.getbool56(welt);
    return true;
}

// Stops at the first line that cannot be written, so the caller can skip the picture. An empty
// list counts as written.
bool zeilenschreiben(ttextdatei& f, const std::vector<std::string>& zeilen) {
    for (const auto& t : zeilen) {
        if (!f.zeileschreiben(t)) {
            return false;
        }
    }
    return true;
}

// Writes a header, the records made by the callback and a closing line into the shared
// z.ausgabetextdatei. All questions come before the device switch, so a cancel has nothing to
// undo.
void zeichnungsausgabe_(ptrprocallesdarstellen proc, std::int32_t& welchegraphik, std::string& ausgabepfad,
                        std::string_view dokumentname, std::string& ausgabedatei, rblattgroesse blatt, bool dlt) {
    auto& z = geraetezustand;
    if (!ebenenfrage(dlt)) {
        return;
    }
    endungsetzen(dlt ? ".dlt" : ".qdw", ausgabepfad, dokumentname, ausgabedatei);
    if (!speicherdialog(ausgabepfad, ausgabedatei)) {
        return;
    }
    welchegraphik = geraetzeichnung;
    z.ausgabegeraet = geraetzeichnung;
    ttextdatei& f = z.ausgabetextdatei;
    // This early return leaves the device code on the drawing file; the tbildschirmzurueck object
    // in ausgabedialog puts it back to the screen.
    if (!textdateineuanlegen(f, ausgabedatei)) {
        grafikmeldung("Fehler", "Datei " + alsname(ausgabedatei) + "|kann nicht geöffnet werden !|" +
                                    schreibfehlerzeile(ausgabedatei));
        ansichtzurueck();
        return;
    }
    const auto block = grafikumgebung->zeichensatzblock();
    // If the header fails, the callback is not run and the view is not disabled; control goes
    // straight to the clean-up below.
    const bool kopfgut = zeilenschreiben(
        f, dlt ? dltkopf(block)
               : qdwkopf(blatt, abbildung.mitweltkoordinaten == schalterja, abbildung.weltumrechnung, block));
    if (kopfgut) {
        mauszeigersetzen(1);
        ansichtfreigeben(false);
        {
            const tzielwahl ziel(nullptr);
            (void)proc(ausgabedatei, true);
        }
        gdifreigeben();
        ansichtfreigeben(true);
    }
    welchegraphik = geraetbildschirm;
    z.ausgabegeraet = geraetbildschirm;
    // The devices tell a write error during the picture once; the header,
    // the closing line and the close are told here.
    const bool vorhergemeldet = kopfgut && plotzustand.dltfehlergemeldet;
    // The "0" line ends the records. The steps are chained: after a failed header neither this
    // line nor the close is tried, and endegut and zugut become false. dltfehlergemeldet counts
    // only with a good header, since otherwise no picture ran that could have set it.
    const bool endegut = kopfgut && f.zeileschreiben("0");
    // Only a whole file takes the old one's place.
    const bool zugut = endegut && f.schliessen();
    // Runs on success too, when the close has already finished the file; after a failure it drops
    // the unfinished text.
    f.verwerfen();
    // Example: an error during the picture sets vorhergemeldet, so no second message follows; a
    // failed header leaves it false and is told here.
    if (!(kopfgut && endegut && zugut) && !vorhergemeldet) {
        dateibericht(ausgabedatei);
    }
    mauszeigersetzen(0);
    ansichtzurueck();
}

}  // namespace

// ausgabedatei starts again from the document name at each call and loses an earlier choice, while
// ausgabepfad keeps its folder and changes only the extension. With ".dxf", a document "haus.abc"
// gives "haus.dxf".
void endungsetzen(std::string_view endung, std::string& ausgabepfad, std::string_view dokumentname,
                  std::string& ausgabedatei) {
    ausgabedatei = endungersetzen(std::string(dokumentname), endung);
    ausgabepfad = endungersetzen(ausgabepfad, endung);
}

rrechteck rechtecksetzen(int x1, int y1, int x2, int y2) {
    return {x1, y1, x2, y2};
}

// The product is formed in 64 bits, so two int factors cannot overflow it.
int muldiv(int a, int b, int c) {
    if (c == 0) {
        return -1;
    }
    const std::int64_t p = static_cast<std::int64_t>(a) * b;
    // Half the divisor's magnitude. The cast comes before the minus sign because the smallest int
    // has no positive counterpart in int.
    const std::int64_t h = (c < 0 ? -static_cast<std::int64_t>(c) : c) / 2;
    // The half is added so that p moves away from zero whatever the signs, and the division then
    // truncates back. muldiv(7, 1, 2): (7 + 1) / 2 = 4; muldiv(-7, 1, 2): (-7 - 1) / 2 = -4.
    std::int64_t q = ((p < 0) != (c < 0) ? p - ((p < 0) ? h : -h) : p + ((p < 0) ? -h : h)) / c;
    // -1 is also an ordinary quotient, so it marks an error only where the arguments cannot give a
    // negative result.
    if (q > std::numeric_limits<int>::max() || q < std::numeric_limits<int>::min()) {
        return -1;
    }
    return static_cast<int>(q);
}

// Order and number of the lines are the file format. After two leading lines come three groups of
// five, which differ only in their first value (0.2, 0.4, 0.6), then eight fixed lines and the
// font list.
std::vector<std::string> dltkopf(const std::vector<std::string>& zeichensaetze) {
    std::vector<std::string> z{"DRWLET0005", "3"};
    for (int i = 1; i <= 3; ++i) {
        z.push_back(standardrealtext(i * 0.2));
        z.push_back(standardrealtext(5.0));
        z.push_back("0");
        z.push_back("0");
        z.push_back("0 0 0 0.2");
    }
    for (const char* t : {" 0 0 0", "0 0 0 0.2", "0 0 0 0.2", "0 5.0", "5 0 5", "0 45 5.0 5.0 0", "-9876", "6"}) {
        z.push_back(t);
    }
    // The count stands before the entries and is taken from the same list, so both agree; an empty
    // list gives a count of 0 and nothing behind it.
    z.push_back(ganzzahltext(static_cast<std::int32_t>(zeichensaetze.size()), 1));
    z.insert(z.end(), zeichensaetze.begin(), zeichensaetze.end());
    return z;
}

// Without world coordinates the four scale and offset lines are written as zero rather than left
// out, so the lines behind them keep their positions.
std::vector<std::string> qdwkopf(rblattgroesse blatt, bool mitwelt, const rweltumrechnung& welt,
                                 const std::vector<std::string>& zeichensaetze) {
    std::vector<std::string> z{"QORDrawlet V 02", standardrealtext(blatt.breite), standardrealtext(blatt.hoehe)};
    for (double w : {welt.massstabx, welt.massstaby, welt.weltversatzx, welt.weltversatzy}) {
        z.push_back(standardrealtext(mitwelt ? w : 0.0));
    }
    for (const char* t : {"DRWLET0005", "1", "6"}) {
        z.push_back(t);
    }
    z.push_back(ganzzahltext(static_cast<std::int32_t>(zeichensaetze.size()), 1));
    z.insert(z.end(), zeichensaetze.begin(), zeichensaetze.end());
    return z;
}

// The callback draws on the metafile's surface as if it were the screen. The file kinds get their
// bytes at the close and write them in one go; the others pass the finished picture to the
// clipboard.
bool inzwischenablage(ptrprocallesdarstellen procallesdarstellen, const std::string& dateiname, int metaart) {
    auto& z = geraetezustand;
    gdifreigeben();
    // The chooser's two kinds use fixed values; the magnifier's kinds rely on the width factor and
    // height set before the call.
    if (metaart == metaalsdatei || metaart == metaablage) {
        z.metabreitenfaktor = 1.0;
        z.metahoehe = 400;
    }
    const int clientbreite = z.clientbereich.breite, clienthoehe = z.clientbereich.hoehe;
    const int breite = geraetrunden(clientbreite * z.metabreitenfaktor);
    const bool datei = metaart == metaalsdatei || metaart == metadateilupe;
    std::unique_ptr<tmetabild> bild;
    if (datei) {
        const int w = metaart == metadateilupe ? breite : clientbreite;
        const rbildschirmmasse m = plattform.metadateien->bildschirm();
        // The frame size is wanted in hundredths of a millimetre. Example: 960 pixels on a screen
        // of 1920 pixels and 480 mm give 960 × 48000 / 1920 = 24000, that is 240 mm.
        bild = plattform.metadateien->dateierzeugen(muldiv(w, m.breitemm * 100, m.breitepixel),
                                                    muldiv(clienthoehe, m.hoehemm * 100, m.hoehepixel), "QOR");
    } else {
        bild = plattform.metadateien->speichererzeugen();
    }
    // Tested before pointer and flags are set, so this return has nothing to restore.
    if (!bild) {
        hinweis("Kann Metadatei nicht erzeugen !|");
        return false;
    }
    z.ausgabegeraet = geraetbildschirm;
    mauszeigersetzen(1);
    // Tells the drawing code that the screen device is going to a metafile now; both flags are
    // taken back right after the callback.
    z.metadateiausgabe = true;
    z.dialoglaeuft = true;
    bild->fenster(breite, clienthoehe);
    {
        // The inner block ends the redirection before the metafile is closed or handed over below.
        const tzielwahl ziel(&bild->flaeche());
        (void)procallesdarstellen(dateiname, true);
        // Drawing objects are released while the metafile is still the target, before ziel goes
        // out of scope.
        gdifreigeben();
    }
    z.dialoglaeuft = false;
    z.metadateiausgabe = false;
    bool erfolg = true;
    if (datei) {
        std::vector<std::uint8_t> bytes;
        if (!bild->dateischliessen(bytes)) {
            hinweis("Kann Metadatei nicht erzeugen !|");
            erfolg = false;
        } else if (!ganzschreiben(dateiname, bytes)) {
            // The magnifier tells its own file's failure.
            if (metaart == metaalsdatei) {
                dateibericht(dateiname);
            }
            erfolg = false;
        }
    } else {
        // The width follows from the height so that the picture keeps its proportions. With
        // metahoehe 400, breite 1000 and clienthoehe 500 this gives 12000 high and 24000 wide.
        const int yausdehnung = z.metahoehe * 30;
        const int xausdehnung = geraetrunden(static_cast<double>(yausdehnung) * breite / clienthoehe);
        switch (bild->inzwischenablage(z.ansichtfenster, xausdehnung, yausdehnung)) {
        case tablageergebnis::gespeichert: break;
        case tablageergebnis::keinspeicher:
            hinweis("Zu wenig Speicher !|");
            erfolg = false;
            break;
        case tablageergebnis::ablagefehler:
            hinweis("Zwischenablage-Fehler !|");
            erfolg = false;
            break;
        }
    }
    bild.reset();
    gdifreigeben();
    mauszeigersetzen(0);
    z.ausgabegeraet = geraetbildschirm;
    // Only the chooser's kinds repaint the view here; for the magnifier's kinds that is left to
    // the caller.
    if ((metaart == metaalsdatei || metaart == metaablage) && z.ansichtfenster != tfensterid{}) {
        plattform.system->neuzeichnen(z.ansichtfenster, true);
    }
    return erfolg;
}

void ausgabedialog(ptrprocallesdarstellen procallesdarstellen, std::int32_t& welchegraphik, std::string& ausgabepfad,
                   std::string_view dokumentname, std::string& ausgabedatei, rblattgroesse blatt) {
    const tbildschirmzurueck zurueck(welchegraphik);
    tdiazuvo& d = hauptdialog;
    d.init(geraetezustand.ansichtfenster, "Ausgabe", 0);
    // doit returns the item number, counted in the order of these calls: this text is 1, the
    // printer 2, cancel 9. tausgabewahl relies on that, so an item added or moved here needs the
    // same change there.
    d.add(0, 0, "Ausgabe", dialogart::text, 0);
    d.add(0, 28, "&Drucker          ", dialogart::ok, 0);
    d.add(0, 56, "&DXF-Datei        ", dialogart::knopf, 0);
    d.add(0, 84, "&QOR-PLANIX-Datei    ", dialogart::knopf, 0);
    d.add(0, 112, "&Zwischenablage   ", dialogart::knopf, 0);
    d.add(0, 140, "&Metadatei        ", dialogart::knopf, 0);
    d.add(0, 168, "Drawlet-&CAD         ", dialogart::knopf, 0);
    d.add(0, 196, "QORD&rawlet       ", dialogart::knopf, 0);
    d.add(0, 224, "&Abbruch          ", dialogart::abbruch, 0);
    const int wahl = d.doit(false);
    // A number without a case ends the chooser without output, just like cancel.
    switch (static_cast<tausgabewahl>(wahl)) {
    case tausgabewahl::drucker:
        drucken(procallesdarstellen, welchegraphik, ausgabedatei, blatt, dokumentname, false);
        return;
    case tausgabewahl::dxf:
        dxfausgabe(procallesdarstellen, welchegraphik, ausgabepfad, dokumentname, ausgabedatei, blatt);
        return;
    case tausgabewahl::cad:
        cadausgabe(procallesdarstellen, welchegraphik, ausgabepfad, dokumentname, ausgabedatei);
        return;
    case tausgabewahl::metadatei:
        // The answers count from 1, so anything but the first button, OK, gives up before a name
        // is asked.
        if (basisumgebung->uebersetztemeldungsbox("Hinweis",
                         "Es wird der aktuelle Bildschirminhalt in die|Metadatei geschrieben !|"
                         "Benutzen Sie gegebenenfalls das Symbol \"Bereich kopieren\"|"
                         "und aktivieren den Schalter \"In Datei ausgeben\".|",
                         "OK      |Abbruch  |", 1) != 1) {
            return;
        }
        endungsetzen(".emf", ausgabepfad, dokumentname, ausgabedatei);
        if (speicherdialog(ausgabepfad, ausgabedatei)) {
            (void)inzwischenablage(procallesdarstellen, ausgabedatei, metaalsdatei);
        }
        return;
    // No file is asked for; ausgabedatei goes along only as the plot name for the callback.
    case tausgabewahl::zwischenablage:
        if (basisumgebung->uebersetztemeldungsbox("Hinweis",
                         "Es wird der aktuelle Bildschirminhalt in die|Zwischenablage geschrieben !|"
                         "Benutzen Sie gegebenenfalls das Symbol \"Bereich kopieren\"|"
                         "bei deaktiviertem Schalter \"In Datei ausgeben\".|",
                         "OK      |Abbruch  |", 1) != 1) {
            return;
        }
        (void)inzwischenablage(procallesdarstellen, ausgabedatei, metaablage);
        return;
    case tausgabewahl::drawlet:
    case tausgabewahl::qordrawlet:
        // Both drawing formats share one function; the comparison with drawlet selects ".dlt",
        // otherwise ".qdw" is written.
        zeichnungsausgabe_(procallesdarstellen, welchegraphik, ausgabepfad, dokumentname, ausgabedatei, blatt,
                           wahl == static_cast<int>(tausgabewahl::drawlet));
        return;
    case tausgabewahl::abbruch: return;
    }
}
