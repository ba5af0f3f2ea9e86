/*
 * Answers the calls that the lower layers make back into the shell, by passing them on to the
 * object or function that holds the answer. The four environment types add no fields of their own;
 * they work on shared globals such as hauptplot, ergebnisdaten, plan, programmzustand and the
 * blocks from bloecke(). The main plot, the drawings and the status bar can be absent, so the
 * methods that use them test first and then do nothing or return a default. isoquellenholen and
 * zeitgraphumfeld at the end do more: they gather settings, switches and drawings, the latter
 * written out as text blocks.
 */
#include "shell/dienste.h"

#include <cstdint>

#include "base/dialogs/meldung.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/programm.h"
#include "base/schalter.h"
#include "base/zuletzt.h"
#include "drawing/editor/zeichnung.h"
#include "evaluation/ganglinien.h"
#include "evaluation/ganglinienexport.h"
#include "evaluation/gespannt.h"
#include "evaluation/isodatei.h"
#include "evaluation/pfeile.h"
#include "evaluation/schnitt.h"
#include "graphics/dxf/outdxf.h"
#include "legends/legendeneinstellungen.h"
#include "platform/plattform.h"
#include "results/netzsicht.h"
#include "results/plan.h"
#include "shell/blattobjekte.h"
#include "shell/blockhalter.h"
#include "shell/dreidbefehle.h"
#include "shell/fensterteile.h"
#include "shell/info.h"
#include "shell/isowerte.h"
#include "shell/laden.h"
#include "shell/projektbloecke.h"
#include "shell/zustand.h"

int tshellbasisumgebung::meldungsbox(std::string_view titel, std::string_view zeilen, std::string_view knoepfe,
                                     int vorgabe) {
    return mymessagebox(titel, zeilen, knoepfe, vorgabe, true);   // its callers translate themselves
}

// Differs from meldungsbox only in the last argument: false here leaves the translating to the
// box, so texts must arrive untranslated.
int tshellbasisumgebung::uebersetztemeldungsbox(std::string_view titel, std::string_view zeilen,
                                                std::string_view knoepfe, int vorgabe) {
    return mymessagebox(titel, zeilen, knoepfe, vorgabe, false);
}

void tshellbasisumgebung::einfachebox(std::string_view titel, std::string_view text, tboxsymbol symbol) {
    fensterumgebung->einfachebox(titel, text, symbol);
}

bool tshellbasisumgebung::bestaetigenbox(std::string_view meldung, bool nichtuebersetzen) {
    // The leading :: reaches the free function of the same name; without it the method would call
    // itself without end. The same holds for uebersetzedialog and the two statustext methods.
    return ::bestaetigenbox(meldung, nichtuebersetzen);
}

std::string tshellbasisumgebung::uebersetzedialog(std::string_view text) {
    return ::uebersetzedialog(text);
}

tdxfausgabe& tshellgrafikumgebung::dxf() {
    return outdxf;
}

void tshellgrafikumgebung::meldung(std::string_view titel, std::string_view text) {
    meldungok(titel, text);
}

void tshellgrafikumgebung::dateimeldung(std::string_view dateiname, std::string_view text) {
    // Goes to the window side's box with the file name as its title, not through meldungok as
    // meldung does.
    fensterumgebung->einfachebox(dateiname, text, tboxsymbol::frage);
}

namespace {

// Gives null both for an empty keeper and for an object without a drawing, so callers need one
// test only.
tdrwlet* blattzeichnung(const std::unique_ptr<tblattobjekt>& o) { return o ? o->drwlet() : nullptr; }

}  // namespace

// First half of a pair around a change of the picture coordinates: this call runs with the drawing
// before the change, zeichnunggroessenachher adapts the text sizes after it.
void tshellergebnisumgebung::zeichnunggroessevorher(double breite, double hoehe) {
    if (auto* z = blattzeichnung(blattobjekte.hauptzeichnung)) {
        z->getschriftgroessenanpassen(breite, hoehe);
    }
}

void tshellergebnisumgebung::zeichnunggroessenachher(double breite, double hoehe, bool mausrad) {
    if (auto* z = blattzeichnung(blattobjekte.hauptzeichnung)) {
        z->schriftgroessenanpassen(breite, hoehe, mausrad);
    }
}

// Without a drawing the four references keep what the caller put in them, so they must hold usable
// values before the call. The same goes for the time and section drawings below.
void tshellergebnisumgebung::zeichnungausdehnung(double& xmin, double& xmax, double& ymin, double& ymax) {
    if (auto* z = blattzeichnung(blattobjekte.hauptzeichnung)) {
        z->minmaxbestimmen(xmin, xmax, ymin, ymax, 0);
    }
}

void tshellauswertungsumgebung::zeitzeichnungausdehnung(double& xmin, double& xmax, double& ymin, double& ymax) {
    if (auto* z = blattzeichnung(blattobjekte.zeitzeichnung)) {
        z->minmaxbestimmen(xmin, xmax, ymin, ymax, 0);
    }
}

void tshellauswertungsumgebung::schnittzeichnungausdehnung(double& xmin, double& xmax, double& ymin, double& ymax) {
    if (auto* z = blattzeichnung(blattobjekte.schnittzeichnung)) {
        z->minmaxbestimmen(xmin, xmax, ymin, ymax, 0);
    }
}

void tshellergebnisumgebung::bodenfarbeninit() {
    bloecke().bodenlegende.initfarben();
}

rcolor_ext tshellergebnisumgebung::bodenfarbe(std::int32_t boden) {
    return bloecke().bodenlegende.getfarbestift(boden);
}

std::vector<std::string> tshellgrafikumgebung::zeichensatzblock() {
    return zeichensatzzeilen();
}

void tshellgrafikumgebung::befehl(int n) {
    fensterumgebung->befehlsenden(n);
}

void tshellgrafikumgebung::statustext(int teil, std::string_view text) {
    ::statustext(teil, text);
}

std::string tshellgrafikumgebung::statustextlesen(int teil) {
    // Without a status bar the answer is an empty string, the same as for a part that holds no
    // text.
    return fensterteile.statuszeile ? fensterteile.statuszeile->holetext(teil) : std::string{};
}

void tshellgrafikumgebung::rollen(bool horizontal, int code) {
    ansichtrollen(horizontal, static_cast<std::uintptr_t>(code));
}

void tshellergebnisumgebung::statustext(int teil, std::string_view text) {
    ::statustext(teil, text);
}

void tshellergebnisumgebung::plotflagszuruecksetzen() {
    if (hauptplot) {
        hauptplot->setzeflagsbrfalse();
    }
}

void tshellergebnisumgebung::bildneuaufbauen(tdarstellung modus) {
    // Both arrow modes are rebuilt by pfeildialog, whose second argument is true for arrows alone
    // and false for arrows with isolines. The other modes go to dreidneuaufbauen, which rebuilds
    // dreieck3d and raster3d and returns false for the rest, so their picture stays as it is.
    if (modus == tdarstellung::pfeile || modus == tdarstellung::isolinienpfeile) {
        (void)pfeildialog(false, modus == tdarstellung::pfeile);
        return;
    }
    (void)dreidneuaufbauen(modus);
}

void tshellergebnisumgebung::maechtigkeitflurabstand(bool maechtigkeit) {
    maechtigkeitflurabstandfuellen(maechtigkeit);
}

void tshellergebnisumgebung::neuzeichnen() {
    ansichtneuzeichnen();
}

void tshellergebnisumgebung::daumenkinostoppen() {
    // Clears the running flag only; the timer itself is not touched here.
    programmzustand.daumenkinolaeuft = false;
}

// Marks the data as not saved, through the writable access projektaendern().
void tshellergebnisumgebung::auswertunggeaendert() { projektaendern().datengesichert = false; }

void tshellergebnisumgebung::maximalwerteuebernehmen() {
    maximalwertefuerbilder();
}

void tshellergebnisumgebung::dxfwerte(double x1, double y1, double x2, double y2, double xp1, double yp1, double xp2,
                                      double yp2, double blatthoehe) {
    outdxf.uebergebewerte(x1, y1, x2, y2, xp1, yp1, xp2, yp2, blatthoehe);
}

// The plain wheel: one line of the vertical scroll bar.
void tshellergebnisumgebung::rollen(bool auf) {
    ansichtrollen(false, static_cast<std::uintptr_t>(auf ? rollzeileauf : rollzeileab));
}

bool tshellergebnisumgebung::mausradfenster(rfensterbezug& f) {
    // The first picture that accepts fills f and ends the chain, so the order decides. A function
    // that declines must leave f alone. The 3D case also sets up the plotting layer, which means
    // this is more than a query.
    return dreidmausradfenster(f) || schnittmausradfenster(f) || ganglinienmausradfenster(f);
}

void tshellauswertungsumgebung::systemraenderzeichnen() {
    if (hauptplot) {
        // The mesh view is fetched on each call and not kept, so it belongs to the result data
        // loaded at this moment.
        const rnetzsicht n = netzsicht(ergebnisdaten);
        hauptplot->polyplot(n.kel, n.x, n.y, n.inz, n.boden);
    }
}

// The hydrographs of the flow through the section are read anew.
void tshellauswertungsumgebung::schnittganglinienzuruecksetzen() {
    // Hydrographs of other quantities do not depend on the section and keep their data.
    if (ganglinienobjekt.binqschnitt()) {
        ganglinienobjekt.zuruecksetzen();
    }
}

void tshellauswertungsumgebung::ansichtdirekt(const std::function<void()>& zeichnen) {
    fensterumgebung->ansichtdirekt(zeichnen);
}

bool tshellauswertungsumgebung::isolinienbeschriften() {
    // Only the exact value schalterja counts as yes; any other number in the setting means no
    // labels.
    return programmzustand.potentialeinstellungen.mitschrift == schalterja;
}

void tshellauswertungsumgebung::systemraenderpruefen() {
    if (hauptplot) {
        const rnetzsicht n = netzsicht(ergebnisdaten);
        hauptplot->polycheckmituebergabe(n.kel, n.x, n.y, n.inz, n.boden);
    }
}

std::int32_t tshellauswertungsumgebung::bodenfarbenhinterlegen() const {
    // Without a plot the switch reads as schalternein, and the setter below drops its value, so a
    // value set before the plot exists is not remembered.
    return hauptplot ? hauptplot->mitbodenfarbenhinterlegen : schalternein;
}

void tshellauswertungsumgebung::setzebodenfarbenhinterlegen(std::int32_t wert) {
    if (hauptplot) {
        hauptplot->mitbodenfarbenhinterlegen = wert;
    }
}

namespace {

// Saves one block into a writer of its own and takes the finished text, so blocks never run into
// each other.
std::string blocktext(ttextblock& b) {
    tzeilenschreiber f;
    b.save(f);
    return f.nehmen();
}

}  // namespace

void tshellauswertungsumgebung::isoquellenholen(risoquellen& q) {
    // A borrowed pointer: hauptplot keeps the ownership, and the pointer is null when there is no
    // plot. It must not be used after the plot has been replaced.
    q.plot = hauptplot.get();
    // The settings and ranges as the plan hands them to the isoline set-up.
    q.einstellungen = isolinieneinstellungen();
    // Has to follow the copy of the whole settings, which would otherwise overwrite the plan's
    // font size.
    q.einstellungen.imagbrun = plan.schriftgroesserest;
    // A null range means there is none to hand on; the three fields then keep the values q came
    // with. The same applies to the present range below.
    if (const risobereich* b = isolinienvorher()) {
        q.maxpotalt = b->max;
        q.minpotalt = b->min;
        q.abstdpotalt = b->abstd;
    }
    if (const risobereich* b = isolinienbereich()) {
        q.min = b->min;
        q.max = b->max;
        q.abstd = b->abstd;
    }
    // The same slot 6 that the settings file stores and that zeitgraphumfeld hands on as
    // einstellungswert; a change of its use touches all three.
    q.gespeicherterwert = programmzustand.reservewerte[6];
    auto& b = bloecke();
    // The places in zeichnungen are fixed: 3 is used as the header, 0 as the main drawing and 1 as
    // the section. Reordering the array would put the wrong drawings into these blocks without any
    // error.
    auto& kopf = b.zeichnungen[3];
    q.kopfzuerstbits = kopf.zuerstzuletztbits();
    q.kopfdarstellenbits = kopf.darstellenbits();
    q.kopfblock = blocktext(kopf.zeichnung());
    // The section legend is written through altform(), as the settings file does it too, so both
    // hold the same form.
    q.schnittlegendenblock = blocktext(b.schnittlegende.altform());
    // blocktext cannot serve here, since it calls save, while this legend goes out through
    // save_fuer_iso.
    tzeilenschreiber f;
    b.allgemeinlegende.save_fuer_iso(f);
    q.allgemeinlegendenblock = f.nehmen();
    q.hauptzeichnungsblock = blocktext(b.zeichnungen[0].zeichnung());
    q.schnittzeichnungsblock = blocktext(b.zeichnungen[1].zeichnung());
    q.hauptzeichnungbits = blocktext(b.zeichnungen[0].ebenenbits());
    q.schnittzeichnungbits = blocktext(b.zeichnungen[1].ebenenbits());
}

// The drawings from their keepers; the isoline settings of the plan's
// quantity as its set-up hands them on.
void tshellauswertungsumgebung::zeitgraphumfeld(rzeitgraphumfeld& u) {
    auto& b = bloecke();
    auto& kopf = b.zeichnungen[3];
    // The main drawing comes from hauptzeichnung() here, not by index as in isoquellenholen.
    auto& haupt = b.hauptzeichnung();
    u.kopfblock = blocktext(kopf.zeichnung());
    u.hauptblock = blocktext(haupt.zeichnung());
    {
        // An empty drawing of its own writes the empty blocks.
        tdrwlet leer(programminfo.programmname, geraetezustand.hauptfenster, 3);
        // A writer of its own again, because this save takes two further arguments that blocktext
        // does not pass. The inner scope ends the empty drawing as soon as its text is taken.
        tzeilenschreiber f;
        leer.save(f, false, true);
        u.leerblock = f.nehmen();
    }
    u.kopfzuerst = kopf.zuerstzuletztbits();
    u.kopfebenen = kopf.darstellenbits();
    u.hauptzuerst = haupt.zuerstzuletztbits();
    u.hauptebenen = haupt.darstellenbits();
    const auto& z = programmzustand;
    u.ganglegendeschalter = legendeneinstellungen.ganglinienbuchstaben;
    u.leistenschalter = z.leiste3dzeigen;
    u.einstellungswert = z.reservewerte[6];
    u.trenner = plattform.system->datumstrennzeichen();
    u.iso = isolinieneinstellungen();
    // As in isoquellenholen, the plan's font size replaces the copied value, so it must come after
    // the copy.
    u.iso.imagbrun = plan.schriftgroesserest;
    // Borrowed and possibly null, as in isoquellenholen.
    u.plot = hauptplot.get();
}
