/*
 * Copies the program's settings, tables, plot fields and component blocks, and on request the node
 * and element values, and can put them all back. The constructor fills the record from the global
 * state, and zurueck writes it back in an order where later steps correct what earlier ones
 * disturb. The destructor restores nothing and only ends the safekeeping that the constructor
 * began. Plain values are copied directly, while the components' blocks pass through their own
 * text form, saved and loaded in the sequence of one shared list. The object must therefore exist
 * before the first record of a file is read.
 */
#include "shell/projektstand.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/schalter.h"
#include "base/stift.h"
#include "drawing/editor/zeichnung.h"
#include "drawing/model/zeichensaetze.h"
#include "evaluation/auswertungseinstellungen.h"
#include "evaluation/ganglinien.h"
#include "evaluation/linearpot.h"
#include "evaluation/schnitt.h"
#include "legends/legendeneinstellungen.h"
#include "results/ansichtdialoge.h"
#include "results/einheitentexte.h"
#include "results/ergebnisdaten.h"
#include "results/knotenwerte.h"
#include "results/plan.h"
#include "results/zeitschritte.h"
#include "shell/projektbloecke.h"
#include "shell/zustand.h"

namespace {

// The plot object's fields of the records.
struct rplotwerte {
    // The arrays follow the pointer lists in plotfelder: the index in an array picks the field at
    // the same place in the list, so size and order here must change together with the list there.
    double hminfarb = 0, hmaxfarb = 0, imag_farbleiste = 0;
    std::int32_t boolnetz = 0, boolumriss = 0, boollinien = 0;
    std::array<std::uint8_t, 9> farben{};
    std::array<std::int32_t, 7> schalter{};
    std::array<std::int32_t, 4> artstrichel{};
    std::array<double, 4> laengestrichel{};
    std::array<std::int32_t, 4> ansicht3d{};
    std::array<double, 8> auge{};
    std::array<std::int32_t, 9> raster{};
    std::array<double, 19> fenster{};
    std::string farbbalken_text_1, farbbalken_text_2;
    std::int32_t farbbalken_text_eintragen = 0;
};

// Copies between the plot object and the record of its fields.
template <class P, class W>
void plotfelder(P& h, W& w, bool holen) {
    // One list of fields serves both directions: with holen true the record is filled from the
    // plot, with false the plot is set from the record. A field added below is thus both kept and
    // put back.
    auto tausch = [holen](auto& feld, auto& wert) {
        if (holen) {
            wert = feld;
        } else {
            feld = wert;
        }
    };
    tausch(h.hminfarb, w.hminfarb);
    tausch(h.hmaxfarb, w.hmaxfarb);
    tausch(h.imag_farbleiste, w.imag_farbleiste);
    tausch(h.boolnetz, w.boolnetz);
    tausch(h.boolumriss, w.boolumriss);
    tausch(h.boollinien, w.boollinien);
    std::uint8_t* const farben[] = {&h.rot1, &h.gruen1, &h.blau1, &h.rot2, &h.gruen2, &h.blau2,
                                    &h.rotrect, &h.gruenrect, &h.blaurect};
    // The record's size bounds the loop, so the pointer list needs at least as many entries. Entry
    // 4, for instance, is gruen2.
    for (std::size_t i = 0; i < w.farben.size(); ++i) {
        tausch(*farben[i], w.farben[i]);
    }
    std::int32_t* const schalter[] = {&h.startmitblau, &h.ungesaettigt, &h.schr, &h.dreh, &h.aaaaws, &h.anzcolfla,
                                      &h.mitbodenfarbenhinterlegen};
    for (std::size_t i = 0; i < w.schalter.size(); ++i) {
        tausch(*schalter[i], w.schalter[i]);
    }
    tausch(h.artstrichel, w.artstrichel);
    tausch(h.laengestrichel, w.laengestrichel);
    std::int32_t* const ansicht3d[] = {&h.mitnetz, &h.mitwaende, &h.mitquader, &h.mitschatten};
    for (std::size_t i = 0; i < w.ansicht3d.size(); ++i) {
        tausch(*ansicht3d[i], w.ansicht3d[i]);
    }
    double* const auge[] = {&h.xaug, &h.yaug, &h.zaug, &h.hnull, &h.xaugalt, &h.yaugalt, &h.zaugalt, &h.hnullalt};
    for (std::size_t i = 0; i < w.auge.size(); ++i) {
        tausch(*auge[i], w.auge[i]);
    }
    std::int32_t* const raster[] = {&h.artproj,  &h.artprojalt, &h.anzux,           &h.anzuy,   &h.anzuxalt,
                                    &h.anzuyalt, &h.moveaverage, &h.imrechteckraster, &h.maxi1234};
    for (std::size_t i = 0; i < w.raster.size(); ++i) {
        tausch(*raster[i], w.raster[i]);
    }
    double* const fenster[] = {&h.x1m3d,  &h.x2m3d,  &h.y1m3d,  &h.y2m3d,  &h.x3dmitte, &h.y3dmitte, &h.z3dmitte,
                               &h.x3dmax, &h.x3dmin, &h.y3dmax, &h.y3dmin, &h.z3dmax,   &h.z3dmin,   &h.xmin3d,
                               &h.xmax3d, &h.ymin3d, &h.ymax3d, &h.zmin3d, &h.zmax3d};
    for (std::size_t i = 0; i < w.fenster.size(); ++i) {
        tausch(*fenster[i], w.fenster[i]);
    }
    tausch(h.farbbalken_text_1, w.farbbalken_text_1);
    tausch(h.farbbalken_text_2, w.farbbalken_text_2);
    tausch(h.farbbalken_text_eintragen, w.farbbalken_text_eintragen);
}

// The position in this list ties a value vector to its copy in rinhalt::werte. The constructor and
// zurueck both walk it from the front, so the order must be the same for both calls.
std::vector<tkapazitaetsfeld<double>*> wertevektoren() {
    auto& d = ergebnisdaten;
    return {&d.potential, &d.wassermenge, &d.wassermengedeck, &d.summenmenge, &d.summenmengedeck, &d.elementvx,
            &d.elementvy};
}

// Every block the components keep, in one order for writing and reading;
// the section location legend's old form before its new one, which takes
// the place of the old one's lines when read.
std::vector<ttextblock*> bloeckefolge() {
    // The blocks stand one after another in a single text, so loading in another order than saving
    // would hand a component the lines of another one. The layer bits follow after all the
    // drawings, not each after its own.
    auto& b = bloecke();
    std::vector<ttextblock*> folge{&b.ganglinienfortschrittlegende, &b.ganglegende, &wassermengenschnitt};
    for (auto& z : b.zeichnungen) {
        folge.push_back(&z.zeichnung());
    }
    for (auto& z : b.zeichnungen) {
        folge.push_back(&z.ebenenbits());
    }
    for (ttextblock* l : {static_cast<ttextblock*>(&b.allgemeinlegende), &b.schnittlegende.altform(),
                          static_cast<ttextblock*>(&b.schnittlegende), static_cast<ttextblock*>(&b.krfulegende),
                          static_cast<ttextblock*>(&b.nwfulegende), static_cast<ttextblock*>(&b.duvtlegende),
                          static_cast<ttextblock*>(&b.bodenlegende)}) {
        folge.push_back(l);
    }
    return folge;
}

}  // namespace

// The copy itself, hidden from the header. An empty schnitt or ganglinien means that the values
// were not asked for, and a null schriften means that zurueck has already run.
struct tprojektstand::rinhalt {
    rplan plan;
    rzeitanzeige zeit;
    rtitelangaben titel;
    rallezeiten alle;
    ransicht ansicht;
    rprogrammzustand programm;
    rauswertungseinstellungen auswertung;
    rlegendeneinstellungen legenden;
    std::array<rstifttype_ext, stiftanzahl> stifte{};
    std::array<rcolor_ext, farbanzahl> farben{};
    tdarstellung modus = tdarstellung::nichts;
    std::int32_t isoliniengroesse = 1, sicker = 0, zeiteinheit = 0, dimensionmeter = 5;
    std::int32_t bodenausschluss = schalternein, ausgeschlossenerboden = 1;
    double lesezeit = 0, aktuellezeit = 0, waermekapazitaetwasser = 0;
    rbod boeden{};
    std::vector<std::vector<double>> werte;
    std::optional<tkruvschn> schnitt;
    std::optional<tkruvzeit> ganglinien;
    rplotwerte plot;
    std::string bloecke;                       // the components' blocks as they write them
    bool zuerstzuletzt = false;
    // The drawings' unsaved marks: reading their blocks back marks them saved.
    std::array<bool, 4> ungesichert{};
    // Font sets a refused file's drawing blocks loaded are taken back.
    std::unique_ptr<tzeichensatzsicherung> schriften = std::make_unique<tzeichensatzsicherung>();
};

// Only reads the program's state, except that the drawings are told to start keeping their
// objects. Everything is taken here at once, so changes made after construction are what zurueck
// undoes.
tprojektstand::tprojektstand(bool mitwerten) : inhalt_(std::make_unique<rinhalt>()) {
    auto& s = *inhalt_;
    auto& d = ergebnisdaten;
    s.plan = plan;
    s.zeit = zeitanzeige;
    s.titel = titelangaben;
    s.alle = allezeiten;
    s.ansicht = ansicht;
    s.programm = programmzustand;
    s.auswertung = auswertungseinstellungen;
    s.legenden = legendeneinstellungen;
    s.stifte = stiftzustand.stifttabelle;
    s.farben = stiftzustand.farbtabelle;
    s.modus = d.darstellungsmodus;
    s.isoliniengroesse = d.isoliniengroesse;
    s.sicker = d.sicker;
    s.zeiteinheit = d.zeiteinheit;
    s.dimensionmeter = d.dimensionmeter;
    s.bodenausschluss = d.bodenausschluss;
    s.ausgeschlossenerboden = d.ausgeschlossenerboden;
    s.lesezeit = d.lesezeit;
    s.aktuellezeit = d.aktuellezeit;
    s.waermekapazitaetwasser = d.waermekapazitaetwasser;
    s.boeden = d.boeden;
    // Records write entries 1 to the loaded file's counts only.
    const auto n = mitwerten ? static_cast<std::size_t>(std::max({d.kkn, d.kel, 0})) + 1 : 0;
    // With kkn 1200 and kel 2300, n is 2301 and the entries 0 to 2300 are copied, or fewer where a
    // vector is shorter. Without mitwerten n is 0: each vector still gets an entry, an empty one,
    // so the indices in zurueck stay valid and nothing is copied back.
    for (auto* v : wertevektoren()) {
        s.werte.emplace_back(v->begin(), v->begin() + static_cast<std::ptrdiff_t>(std::min(n, v->size())));
    }
    if (hauptplot) {
        plotfelder(*hauptplot, s.plot, true);
    }
    // The blocks are kept as the text they would write to a file, so zurueck can use their
    // ordinary load.
    tzeilenschreiber f;
    for (ttextblock* t : bloeckefolge()) {
        t->save(f);
    }
    s.bloecke = f.nehmen();
    s.zuerstzuletzt = bloecke().hauptzeichnung().getmitdrwletzuerstzuletzt();
    for (std::size_t i = 0; i < s.ungesichert.size(); ++i) {
        // A drawing holder may have nothing attached; it then counts as not unsaved, and zurueck
        // leaves it alone.
        tdrwlet* z = bloecke().zeichnungen[i].angeschlossen();
        s.ungesichert[i] = z != nullptr && !z->gesichert();
    }
    // Begun only after the blocks are saved. Each begin is paired with the aufbewahrenbeenden in
    // the destructor, whether or not zurueck ran in between.
    for (auto& z : bloecke().zeichnungen) {
        z.aufbewahrenbeginnen();
    }
    if (mitwerten) {
        s.schnitt = schnittobjekt;
        s.ganglinien = ganglinienobjekt;
    }
}

// Runs after an accepted file as well as after a refused one. If zurueck was not called, the font
// sets loaded meanwhile stay in use.
tprojektstand::~tprojektstand() {
    for (auto& z : bloecke().zeichnungen) {
        z.aufbewahrenbeenden();
    }
    if (inhalt_->schriften) {
        inhalt_->schriften->behalten();
    }
}

// Puts the whole copy back. The plain settings come first; the blocks are loaded after them, and
// what loading a block changes on the side, such as the unsaved marks and the two units, is set
// once more at the end.
void tprojektstand::zurueck() {
    auto& s = *inhalt_;
    auto& d = ergebnisdaten;
    plan = s.plan;
    zeitanzeige = s.zeit;
    titelangaben = s.titel;
    allezeiten = s.alle;
    ansicht = s.ansicht;
    programmzustand = s.programm;
    auswertungseinstellungen = s.auswertung;
    legendeneinstellungen = s.legenden;
    stiftzustand.stifttabelle = s.stifte;
    stiftzustand.farbtabelle = s.farben;
    d.darstellungsmodus = s.modus;
    d.isoliniengroesse = s.isoliniengroesse;
    d.sicker = s.sicker;
    d.bodenausschluss = s.bodenausschluss;
    d.ausgeschlossenerboden = s.ausgeschlossenerboden;
    d.lesezeit = s.lesezeit;
    d.aktuellezeit = s.aktuellezeit;
    d.waermekapazitaetwasser = s.waermekapazitaetwasser;
    d.boeden = s.boeden;
    // Node fields asked for meanwhile are those of the values read.
    knotenfeldersichern();
    const auto v = wertevektoren();
    for (std::size_t i = 0; i < v.size(); ++i) {
        // Writes into the vectors as they are and does not resize them, so they must still be at
        // least as long as when the copy was taken. Entries beyond the copied count keep their
        // present values.
        std::copy(s.werte[i].begin(), s.werte[i].end(), v[i]->begin());
    }
    if (hauptplot) {
        plotfelder(*hauptplot, s.plot, false);
    }
    // The plan drawing's switch first: it resets the layer bit sets, which
    // their block then sets again.
    bloecke().hauptzeichnung().setmitdrwletzuerstzuletzt(s.zuerstzuletzt);
    // Reads the text in the very sequence in which the constructor wrote it.
    tzeilenleser f(s.bloecke);
    for (ttextblock* t : bloeckefolge()) {
        (void)t->load(f, 2);
    }
    // The objects as they were, with their undo and redo steps.
    for (auto& z : bloecke().zeichnungen) {
        z.aufbewahrtezurueck();
    }
    // Must follow the loading, which marks the drawings saved. Only marks that were set are set
    // again.
    for (std::size_t i = 0; i < s.ungesichert.size(); ++i) {
        tdrwlet* z = bloecke().zeichnungen[i].angeschlossen();
        if (z != nullptr && s.ungesichert[i]) {
            z->alsungesichertmarkieren();
        }
    }
    // Dropping the object without behalten takes the font sets back. The pointer is then null, so
    // the destructor does not keep them after all.
    s.schriften.reset();
    // The soil legend owns these two; reading its block set them.
    d.zeiteinheit = s.zeiteinheit;
    d.dimensionmeter = s.dimensionmeter;
    // Empty when the values were not asked for; the section and the hydrographs then stay as they
    // are.
    if (s.schnitt) {
        schnittobjekt = *s.schnitt;
    }
    if (s.ganglinien) {
        ganglinienobjekt = *s.ganglinien;
    }
}

