/*
 * Brings the program from its start to an empty sheet, loads a file named on the command line, and
 * takes everything down again at the end. The program-wide state lives here, and small adapters
 * turn each legend, picking mode and measuring tool into a sheet object with the same mouse, paint
 * and reset calls. diensteanschliessen points the layers' environment pointers at the shell's
 * implementations, startzustand fills in default data and file names, and objekteanlegen creates
 * the plot and the sheet objects and then reads the settings. The adapters hold no drawing data:
 * they fetch the legends from the project blocks at each call, so those blocks must exist before
 * an adapter is used. herunterfahren saves the lasting settings and releases the objects.
 */
#include "shell/start.h"

#include <cmath>

#include "base/dateien.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/programm.h"
#include "base/schalter.h"
#include "base/zahltext.h"
#include "base/zuletzt.h"
#include "drawing/model/objekt_drwlet.h"
#include "evaluation/auswertungsumgebung.h"
#include "evaluation/ganglinien.h"
#include "evaluation/ganglinienanalyse.h"
#include "evaluation/knotenausgabe.h"
#include "evaluation/linearpot.h"
#include "evaluation/schnitt.h"
#include "evaluation/sickerlinien.h"
#include "evaluation/stromlinienpunkte.h"
#include "evaluation/viereck.h"
#include "graphics/geraete.h"
#include "legends/farbewaehlen.h"
#include "legends/verschieb.h"
#include "platform/plattform.h"
#include "platform/system.h"
#include "results/ansichtdialoge.h"
#include "results/differenz.h"
#include "results/einheitentexte.h"
#include "results/einzelwerte.h"
#include "results/ergebnisdaten.h"
#include "results/plan.h"
#include "shell/befehle.h"
#include "shell/blattobjekte.h"
#include "shell/dienste.h"
#include "shell/dreidbefehle.h"
#include "shell/einstellungsdatei.h"
#include "shell/fensterteile.h"
#include "shell/info.h"
#include "shell/laden.h"
#include "shell/lupenobjekte.h"
#include "shell/maler.h"
#include "shell/mehrfachdruck.h"
#include "shell/menues.h"
#include "shell/projektbloecke.h"
#include "shell/registryspeicher.h"
#include "shell/zeichnungsblatt.h"
#include "shell/zustand.h"

rprogrammzustand programmzustand;
// Null until objekteanlegen creates it and again once herunterfahren has run; the legends borrow
// it as a raw pointer while they paint.
std::unique_ptr<tnew3d> hauptplot;
rblattobjekte blattobjekte;
rfensterteile fensterteile;
// Not owned: whoever wants the start steps recorded points it at a vector that must outlive them.
// While it is null, protokoll records nothing.
std::vector<std::string>* startprotokoll = nullptr;

namespace {

void protokoll(const char* schritt) {
    if (startprotokoll) {
        startprotokoll->emplace_back(schritt);
    }
}

// Static objects, so the environment pointers that diensteanschliessen sets to them stay valid for
// the whole run.
tshellbasisumgebung shellbasisumgebung;
tshellgrafikumgebung shellgrafikumgebung;
tshellergebnisumgebung shellergebnisumgebung;
tshellauswertungsumgebung shellauswertungsumgebung;
tfensterumgebung ohnefenster;

// The store is outside input (a user, another program or a damaged profile
// may change it): only a value that rounds to one of the two modes is taken,
// anything else (NaN, huge, other numbers) leaves the default.
std::int32_t mausradmodusaus(double wert) {
    // The range test is negated on purpose: comparisons with NaN are false, so NaN ends up in this
    // branch as well, before any rounding.
    if (!(wert >= 4.5 && wert <= 6.5)) {
        return schalternein;
    }
    // A stored 5.2 rounds to 5 and gives the switch for true; 6 gives the one for false. With the
    // usual rounding of halves to even, 5.5 becomes 6 and so also counts as false.
    return schalter(std::nearbyint(wert) == 5.0);
}

// The point picking: streamline points and single values of flow files
// (startpunktefrei, startpunkteknoten, einzelwertabfrage), single values of
// heat and transport files (einzelwertabfrage).
class tpunktwahl : public tblattobjekt {
public:
    bool wmmousemove(int x, int y) override { return klick(0, x, y); }
    bool wmlbuttondown(int x, int y) override { return klick(1, x, y); }
    bool wmrbuttondown(int x, int y) override { return klick(2, x, y); }

private:
    // tasten is 0 for a move, 1 for the left and 2 for the right button. The kind of data is asked
    // at each event, so after another file is loaded the same object serves the other picking mode
    // without being rebuilt.
    static bool klick(int tasten, int x, int y) {
        auto& z = programmzustand;
        return ergebnisdaten.stroemungsdaten ? punktmausklick(z.punktmodus, tasten, x, y)
                                             : einzelwertklick(z.einzelwerte, tasten, x, y);
    }
};

// The hydrographs on the sheet: picking in ganglinienpunkte.
class tganglinienblatt : public tblattobjekt {
public:
    bool wmmousemove(int x, int y) override { return ganglinienobjekt.wmmousemove(x, y); }
    // Both buttons go to one handler, told apart by the flag: true is the left button.
    bool wmlbuttondown(int x, int y) override { return ganglinienobjekt.wmlwmrbuttondown(true, x, y); }
    bool wmrbuttondown(int x, int y) override { return ganglinienobjekt.wmlwmrbuttondown(false, x, y); }
};

// The section on the sheet: picking in schnittknoten.
class tschnittblatt : public tblattobjekt {
public:
    bool wmmousemove(int x, int y) override { return schnittobjekt.wmmousemove(x, y); }
    bool wmlbuttondown(int x, int y) override { return schnittobjekt.wmlbuttondown(x, y); }
    bool wmrbuttondown(int x, int y) override { return schnittobjekt.wmrbuttondown(x, y); }
};

// The soil legend on the sheet: the one whose block the project files keep.
class tbodenlegendeblatt : public tblattobjekt {
public:
    // The blocks are asked for at each call instead of keeping a reference, because
    // blattobjekteanlegen replaces the whole set and a kept reference would then dangle.
    bool finden(int x, int y) override { return bloecke().bodenlegende.finden(x, y); }
    void zeichnen(std::string_view) override { bloecke().bodenlegende.paint(); }
};

// The general legend on the sheet, naming the project's result file.
class tallgemeinlegendeblatt : public tblattobjekt {
public:
    bool finden(int x, int y) override { return bloecke().allgemeinlegende.finden(x, y); }
    void zeichnen(std::string_view) override {
        // The file name is read at paint time, so the legend follows a change of the project's
        // result file without being told.
        bloecke().allgemeinlegende.paint(hauptplot.get(), projekt.ergebnisdateiname);
    }
};

// The section location legend on the sheet: the painter's sheet values
// before each use.
class tschnittlegendeblatt : public tblattobjekt {
public:
    bool finden(int x, int y) override {
        blattwerte();
        return bloecke().schnittlegende.finden(x, y);
    }
    void zeichnen(std::string_view) override {
        blattwerte();
        bloecke().schnittlegende.paint(hauptplot.get());
    }

private:
    // Hit test and painting both pass through here, so they work from the same current sheet
    // width, height and factor; with differing values a click could miss the legend where it is
    // drawn.
    static void blattwerte() {
        bloecke().schnittlegende.ubergebewerte(plan.blattbreite, plan.blatthoehe, plan.blattfaktor, 1);
    }
};

// A soil-function legend on the sheet: kr = f(u), nw = f(u) or k = f(t).
class tfunktionslegendeblatt : public tblattobjekt {
public:
    // Takes a function that finds the legend, not the legend itself, so one class serves three
    // legends and each use reaches the current blocks. The function must not be null. Lambdas
    // passed here may not capture anything, since only then do they convert to this plain pointer.
    explicit tfunktionslegendeblatt(tkrfulegende& (*legende)()) : legende_(legende) {}
    bool finden(int x, int y) override {
        funktionslegendenblattwerte();
        return legende_().finden(x, y);
    }
    // Unlike finden, this does not set the sheet values first; the legend paints with those it
    // holds at that moment.
    void zeichnen(std::string_view) override { legende_().paint(); }

private:
    tkrfulegende& (*legende_)();
};

// The legend mover on the sheet, asking the legends in its hit order.
tallgemeinlegende& allgemeinlegendeholen() {
    return bloecke().allgemeinlegende;
}
// These getters are template arguments of the mover's adapters below, so they are plain functions
// without state that look up their legend afresh at each call.
tbodenlegende& bodenlegendeholen() {
    return bloecke().bodenlegende;
}
turschnittlegende& schnittlegendeholen() {
    return bloecke().schnittlegende;
}
tganglegende& ganglegendeholen() {
    return bloecke().ganglegende;
}
tganglinienfortschrittlegende& fortschrittlegendeholen() {
    // The sheet values are set before the legend is handed out, so the mover does not work with
    // those of an earlier sheet size.
    auto& l = bloecke().ganglinienfortschrittlegende;
    l.ubergebewerte(plan.blattbreite, plan.blatthoehe, plan.blattfaktor, 1);
    return l;
}
// The function legends take the sheet's values before each use.
tkrfulegende& krfulegendeholen() {
    funktionslegendenblattwerte();
    return bloecke().krfulegende;
}
tnwfulegende& nwfulegendeholen() {
    funktionslegendenblattwerte();
    return bloecke().nwfulegende;
}
tduvtlegende& duvtlegendeholen() {
    funktionslegendenblattwerte();
    return bloecke().duvtlegende;
}

class tverschiebblatt : public tblattobjekt {
public:
    tverschiebblatt() {
        tverschieb::tziele z;
        // The slots here are numbered differently from blattobjekte.legenden: the kr legend is 3
        // here and 5 there, the duvt legend 5 here and 3 there. An index must not be carried from
        // one array to the other.
        z[0] = std::make_unique<tverschiebadapter<tallgemeinlegende, allgemeinlegendeholen>>();
        z[1] = std::make_unique<tverschiebadapter<tbodenlegende, bodenlegendeholen>>();
        z[2] = std::make_unique<tverschiebadapter<turschnittlegende, schnittlegendeholen>>();
        z[3] = std::make_unique<tverschiebadapter<tkrfulegende, krfulegendeholen>>();
        z[4] = std::make_unique<tverschiebadapter<tnwfulegende, nwfulegendeholen>>();
        z[5] = std::make_unique<tverschiebadapter<tduvtlegende, duvtlegendeholen>>();
        z[6] = std::make_unique<tverschiebadapter<tganglegende, ganglegendeholen>>();
        z[7] = std::make_unique<tverschiebadapter<tganglinienfortschrittlegende, fortschrittlegendeholen>>();
        verschieb.ziele = std::move(z);
    }
    bool wmmousemove(int x, int y) override { return verschieb.wmmousemove(x, y); }
    bool wmlbuttondown(int x, int y) override { return verschieb.wmlbuttondown(x, y); }
    bool wmlbuttonup(int x, int y) override { return verschieb.wmlbuttonup(x, y); }
    // info and infomitdialog share one routine of the mover; only the flag, true for the dialog,
    // tells them apart.
    bool info() override { return verschieb.info(false); }
    bool infomitdialog() override { return verschieb.info(true); }
    bool aktiv() const override { return verschieb.aktiv; }
    void reset() override { verschieb.reset(); }

private:
    tverschieb verschieb;
};

// The hydrograph legend on the sheet; the painter hands it its values.
class tganglegendeblatt : public tblattobjekt {
public:
    bool finden(int x, int y) override { return bloecke().ganglegende.finden(x, y); }
    void zeichnen(std::string_view) override { bloecke().ganglegende.paint(); }
};

// The hydrograph progress legend on the sheet, with the painter's sheet
// values before each use.
class tfortschrittlegendeblatt : public tblattobjekt {
public:
    bool finden(int x, int y) override {
        blattwerte();
        return bloecke().ganglinienfortschrittlegende.finden(x, y);
    }
    void zeichnen(std::string_view) override {
        blattwerte();
        bloecke().ganglinienfortschrittlegende.paint();
    }

private:
    static void blattwerte() {
        bloecke().ganglinienfortschrittlegende.ubergebewerte(plan.blattbreite, plan.blatthoehe, plan.blattfaktor, 1);
    }
};

// The water quantities inside a quadrilateral: info starts the picking in
// the plan (wassermengen).
class tviereckblatt : public tblattobjekt {
public:
    bool wmmousemove(int x, int y) override { return wassermengenviereck.wmmousemove(x, y); }
    bool wmlbuttondown(int x, int y) override { return wassermengenviereck.wmlbuttondown(x, y); }
    bool wmrbuttondown(int x, int y) override { return wassermengenviereck.wmrbuttondown(x, y); }
    // Only starts the picking and reports true at once; the quadrilateral itself comes from the
    // mouse events that follow. reset breaks the picking off.
    bool info() override {
        wassermengenviereck.starten();
        return true;
    }
    bool aktiv() const override { return wassermengenviereck.aktiv; }
    void reset() override { wassermengenviereck.deaktiviere(); }
};

// The water quantities along a node polyline (wassermengenlinie).
class tlinearpotblatt : public tblattobjekt {
public:
    bool wmlbuttondown(int x, int y) override { return wassermengenschnitt.wmlbuttondown(x, y); }
    bool wmrbuttondown(int x, int y) override { return wassermengenschnitt.wmrbuttondown(x, y); }
    // This tool also listens to keys, but passes on no mouse moves: for those the answer of the
    // base class stands.
    bool wmkeydown(int taste) override { return wassermengenschnitt.wmkeydown(taste); }
    bool info() override { return wassermengenschnitt.info(); }
    bool aktiv() const override { return wassermengenschnitt.aktiv; }
    void reset() override { wassermengenschnitt.deaktiviere(); }
};

}  // namespace

// Points at a plain default environment from the beginning, so commands and messages raised before
// diensteanschliessen still find an object to go to.
tfensterumgebung* fensterumgebung = &ohnefenster;

// The default runs the command at once, inside the call; the caller gets control back only after
// the command has finished.
void tfensterumgebung::befehlsenden(int n) {
    befehlausfuehren(n);
}

// The symbol is dropped here, since the system's simple message takes only a title and a text.
void tfensterumgebung::einfachebox(std::string_view titel, std::string_view text, tboxsymbol) {
    plattform.system->einfachemeldung(titel, text);
}

// Without a status line the text is dropped, so code may report its progress before the window
// parts exist or after they are gone.
void statustext(int teil, std::string_view text) {
    if (fensterteile.statuszeile) {
        fensterteile.statuszeile->setzetext(text, teil, 0);
    }
}

// Builds the sheet objects together with a new set of project blocks. The order counts: the blocks
// must exist before zeichnungenanlegen attaches the drawings to them and before the legend titles
// are set at the end. References taken into an earlier set of blocks are invalid afterwards.
void blattobjekteanlegen() {
    auto& o = blattobjekte;
    auto lupe = std::make_unique<tlupenobjekt>();
    lupe->lupe.setversion2(true);              // the area copy offers the printer
    o.lupe = std::move(lupe);
    o.ausschnitt = std::make_unique<tausschnittobjekt>();
    o.verschieber = std::make_unique<tverschiebblatt>();
    // The drawings attach themselves to the fresh blocks' keepers.
    projektbloecke = std::make_unique<rprojektbloecke>();
    zeichnungenanlegen();
    o.schnittobjekt = std::make_unique<tschnittblatt>();
    o.ganglinienobjekt = std::make_unique<tganglinienblatt>();
    // Overwritten with a fresh value, so a picking begun on the previous sheet does not carry
    // over.
    wassermengenviereck = tvier{};
    wassermengenschnitt.anlegen();
    o.wassermengenviereck = std::make_unique<tviereckblatt>();
    o.wassermengenschnitt = std::make_unique<tlinearpotblatt>();
    o.punktwahl = std::make_unique<tpunktwahl>();
    // Every slot first gets a plain object with the base behaviour, so a slot that is given no
    // legend below can still be called without a null test.
    for (auto& l : o.legenden) {
        l = std::make_unique<tblattobjekt>();
    }
    o.legenden[0] = std::make_unique<tallgemeinlegendeblatt>();
    o.legenden[1] = std::make_unique<tbodenlegendeblatt>();
    o.legenden[2] = std::make_unique<tschnittlegendeblatt>();
    o.legenden[3] = std::make_unique<tfunktionslegendeblatt>([]() -> tkrfulegende& { return bloecke().duvtlegende; });
    o.legenden[5] = std::make_unique<tfunktionslegendeblatt>([]() -> tkrfulegende& { return bloecke().krfulegende; });
    o.legenden[6] = std::make_unique<tfunktionslegendeblatt>([]() -> tkrfulegende& { return bloecke().nwfulegende; });
    o.legenden[7] = std::make_unique<tganglegendeblatt>();
    o.legenden[4] = std::make_unique<tfortschrittlegendeblatt>();
    o.mehrfachdrucker = std::make_unique<tmyallesdrucken>();
    // These legends belong to the blocks just created, so their line setting and title have to be
    // given again each time the blocks are replaced.
    auto& schnittlegende = projektbloecke->schnittlegende;
    schnittlegende.setzeiline(true);
    schnittlegende.setueberschrift("Lage");
    auto& fortschritt = projektbloecke->ganglinienfortschrittlegende;
    fortschritt.setzeiline(true);
    fortschritt.setueberschrift("Ganglinienfortschritt");
}

// Connects the layers to the shell. Only the address of fenster is kept, so the window environment
// must outlive every later use of fensterumgebung. The environment pointers are set before the
// translator and the registry store are created.
void diensteanschliessen(tfensterumgebung& fenster) {
    protokoll("dienste");
    formateinstellungenholen();
    fensterumgebung = &fenster;
    basisumgebung = &shellbasisumgebung;
    grafikumgebung = &shellgrafikumgebung;
    ergebnisumgebung = &shellergebnisumgebung;
    auswertungsumgebung = &shellauswertungsumgebung;
    zeichnungsumgebung = &shellzeichnungsumgebung;
    uebersetzer = std::make_unique<ttranslate>(
        "KRUV", rtabellenordner{programmverzeichnis(), aktuellesverzeichnis(), windowsverzeichnis()});
    uebersetzer->lesen("Units", 0);
    uebersetzer->autoeinstlesen();
    registryspeicher = std::make_unique<tmyregistry>(programminfo.programmname, "");
    double wert = 0;
    // Without a stored value the mode keeps its initial setting; a stored value out of range, by
    // contrast, sets it to schalternein.
    if (registryspeicher->getwert(1, wert)) {
        programmzustand.mausradmodus = mausradmodusaus(wert);
    }
}

// Sets the state the program has before any file is loaded: soils, view, offered file names and
// pens. Display mode nichts is set last.
void startzustand() {
    protokoll("startzustand");
    auto& d = ergebnisdaten;
    auto& z = programmzustand;
    auto& pr = projektaendern();               // the name offered first and the backup copy
    pr.ladedateialter = 0;
    dclstart();
    farbewaehlenzustand.farbordner = aktuellesverzeichnis();
    // The drawing objects' unit start: it needs the program folder.
    ucollecstarten();
    if (!ergebnisdatenstarten()) {
        zuwenigspeicher();
    }
    // The soils a file does not describe.
    for (std::size_t s = 1; s <= maxboeden; ++s) {
        // Soils count from 1, so index 0 is left untouched. Assigning tbod{} first clears whatever
        // an earlier use left in the fields that are not set below.
        tbod& b = d.boeden[s];
        b = tbod{};
        b.khx = b.khy = 1e-4;
        b.kv = 1e-8;
        b.ss = 1e-5;
        b.alph_l = 10;
        b.alph_t = 1;
        b.neff = 0.2;
        for (std::size_t i = 1; i <= maxtabellenpunkte; ++i) {
            // Both curves get 1 at each table point from 1 on, so a soil for which no file brings
            // a table has constant factors instead of the zeros a cleared record would give.
            b.fkr[i] = b.fnw[i] = 1;
        }
    }
    zeitanzeigestarten();
    korrelationspartnerzuruecksetzen();
    ansichtstartwerte();
    const auto& g = geraetezustand;
    plan.xp1 = 0.15;
    // Plan coordinates are measured in screen heights, so the right edge follows the screen's
    // proportions. With a width value of 1919 and a height value of 1079 this is 1920 / 1080 -
    // 0.15, about 1.628, which leaves the same margin of 0.15 as on the left. The cast keeps the
    // division real; in integers the quotient would be 1.
    plan.xp2 = static_cast<double>(g.bildschirmbreite + 1) / (g.bildschirmhoehe + 1) - 0.15;
    plan.yp1 = 0.1;
    plan.yp2 = 0.9;
    const std::string f = aktuellesverzeichnis();
    const std::string& p = programminfo.programmname;
    z.ergebnisdateimaske = f + "*.kvr";
    pr.ergebnisdateiname = f + p + ".kvr";
    z.auswertungsdateimaske = f + "*.da3";
    z.auswertungsdateiname = f + p + ".da3";
    z.einstellungsdateimaske = f + "*.alg";
    z.einstellungsdateiname = f + p + ".alg";
    z.cadausgabename = f + p + ".cad";
    z.punktmodus.punktdateiname = f + p + ".str";
    z.punktmodus.punktdateimaske = f + "*.str";
    ganglinienobjekt.stifname = f + p + ".kvr_1";
    ganglinienobjekt.stifpfad = f + "*.kvr_1";
    ganglinienobjekt.knotenname = f + p + ".knt";
    ganglinienobjekt.knotenmaske = f + "*.knt";
    schnittobjekt.schnittname = f + p + ".sch_kvr";
    schnittobjekt.schnittmaske = f + "*.sch_kvr";
    differenznamen.datei2 = f + p + "2.kvr";
    // For the difference files the mask is the full name itself, without a wildcard.
    differenznamen.datei2maske = differenznamen.datei2;
    differenznamen.neudatei = f + uebersetzedialog("Differenz.kvr");
    differenznamen.neudateimaske = differenznamen.neudatei;
    asciiexport.asciiexportname = asciiexport.asciiexportmaske = f + p + ".txt";
    // Copies the name set above, so it has to stay after the assignment of cadausgabename.
    plan.planausgabename = z.cadausgabename;
    verwaistekopienentfernen();
    sicherungskopiewaehlen(pr);
    standardstifte();
    d.darstellungsmodus = tdarstellung::nichts;
}

// The plot comes first and the settings file last, because its records are read into legends and
// drawings that blattobjekteanlegen has to create beforehand. The result of that reading is
// ignored, so the start goes on even when the settings cannot be read.
void objekteanlegen() {
    protokoll("objekte");
    hauptplot = std::make_unique<tnew3d>();
    auto& h = *hauptplot;
    h.set_mitwarnungAusrundungsfaktorverkleinern_false();
    h.setbodenfarbeinitiiert(true);
    h.mitstrichel = schalterja;
    h.setzeminmaxbestimmen(true);
    h.setze_ichbininstationaer_true();
    blattobjekteanlegen();
    (void)einstellunglesen(true);
}

// Marks the project as empty and fills the menu before it is attached to the main window. Until a
// file is loaded the data count as flow data, so the point picking takes its flow branch.
void startmenueaufbauen() {
    protokoll("startmenue");
    ergebnisdaten.systemart = -1;
    startmenue();
    projektaendern().keinedaten = true;
    ergebnisdaten.stroemungsdaten = true;
    dateilistelesen(programminfo.programmname);
    dateilisteneun();
    menuesetzen(geraetezustand.hauptfenster, menueleiste);
}

// Finds a file name whose spaces split it into several arguments, by adding one part at a time
// until a file of that name exists. The parts D:\my, old and a.kvr are tried as D:\my, then D:\my
// old, then D:\my old a.kvr. The shortest name that exists wins and the parts after it are
// ignored; a run of several spaces cannot be restored.
std::string befehlszeilendateiname(const std::vector<std::string>& p) {
    std::string name;
    if (!p.empty()) {
        name = p[0];
        for (std::size_t i = 1; i < p.size() && !dateiexistiert(name); ++i) {
            name += ' ';
            name += p[i];
        }
    }
    // The loop also ends when the parts run out, and the name with the last part added has not
    // been tested by then, so the test is repeated here. No match gives an empty string, which
    // befehlszeileladen takes as nothing to load.
    return !name.empty() && dateiexistiert(name) ? langerdateiname(name) : std::string();
}

std::string befehlszeilendatei() { return befehlszeilendateiname(plattform.system->befehlszeile()); }

// Returns true only when the file was read. The icon bar, the current folder and the picture are
// touched only after that, so a failed load leaves them as they were here.
bool befehlszeileladen(const std::string& name) {
    if (name.empty()) {
        return false;
    }
    protokoll("befehlszeile");
    if (!benanntedateieinlesen(projektaendern(), name, false)) {
        return false;
    }
    if (fensterteile.ikonenleiste) {
        fensterteile.ikonenleiste->createikons(12, 0);
    }
    // Relative names typed later start in the file's folder.
    (void)aktuellesverzeichnissetzen(dateiordner(name));
    ansichtneuzeichnen();
    return true;
}

// Saves what has to last and releases the objects. It tests for the translator and the registry
// store, so it can also run when the start stopped before they were created.
void herunterfahren() {
    protokoll("herunterfahren");
    dateilisteschreiben(programminfo.programmname);
    hauptplot.reset();
    blattobjektefreigeben();
    // The plain pointers are cleared before their owners below destroy the bars, so that code
    // running during the destruction finds null instead of a bar half gone.
    ikonenleiste = nullptr;
    ikonenleiste3d = nullptr;
    fensterteile.ikonenleiste.reset();
    fensterteile.ikonenleiste3d.reset();
    if (uebersetzer) {
        uebersetzer->autoeinstspeichern();
    }
    sicherungskopieloeschen();
    sickerliniendateiloeschen();
    if (registryspeicher) {
        // The mouse wheel mode is put into the store before writing, for mausradmodusaus to judge
        // at the next start. A failed write is ignored, as it must not hold up the exit.
        registryspeicher->wertesetzen(programmzustand.mausradmodus);
        (void)registryspeicher->schreiben();
    }
}
