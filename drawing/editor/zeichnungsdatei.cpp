/*
 * Writes a drawing as text lines and reads it back, in the current form and in the older ones.
 * Saving puts out the identifier line, the default values and then a counted block of records.
 * Loading judges the identifier line, gathers the content in a local rgelesen and changes the
 * object list, layer names and pens only after the whole input was read, so a rejected file leaves
 * those as they were. Writer and reader rely on the same line order and have to be changed
 * together.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <span>
#include <vector>

#include "base/schalter.h"
#include "base/textcodec.h"
#include "base/textzeilen.h"
#include "base/umgebung.h"
#include "drawing/editor/satzblock.h"
#include "drawing/editor/zeichnung.h"
#include "drawing/editor/zeichnungsumgebung.h"
#include "drawing/model/bildsatz.h"
#include "drawing/model/objektsatz.h"
#include "drawing/model/zeichensaetze.h"

namespace {

constexpr std::string_view kennung05 = "DRWLET0005";

void dateiungeeignet(const std::string& zeilen = "Datei ungeeignet !|") {
    (void)basisumgebung->uebersetztemeldungsbox("Fehler", zeilen, "OK      |", 1);
}

bool enthaelt(std::string_view z, std::string_view t) { return z.find(t) != std::string_view::npos; }

// The version of an identifier line: 6 the current form, 1 .. 5 the older
// ones, 0 none.
std::int32_t dateiversion(std::string_view z) {
    // The identifier may stand anywhere in the line, since a count can come before it. Its digits
    // are not the result: DRWLET0005 gives 6, because 5 is taken by DRWLET0004 with a ".5" in the
    // line. So "12 DRWLET0004.5" yields 5 and "12 DRWLET0004" yields 4.
    if (enthaelt(z, kennung05)) {
        return 6;
    }
    if (enthaelt(z, "DRWLET0004")) {
        return enthaelt(z, ".5") ? 5 : 4;
    }
    if (enthaelt(z, "DRWLET0003")) {
        return 3;
    }
    if (enthaelt(z, "DRWLET0002")) {
        return 2;
    }
    return enthaelt(z, "DRWLET0001") ? 1 : 0;
}

// The numbers of the next line; false when the line is missing, holds
// fewer words or one of them is no number.
bool zahlenzeile(tzeilenleser& f, std::span<double> w) {
    // Words beyond the size of w are ignored. On false w may already be partly filled, so callers
    // must not use it.
    std::string_view z;
    if (!f.zeile(z)) {
        return false;
    }
    const auto t = woerter(z);
    if (t.size() < w.size()) {
        return false;
    }
    for (std::size_t i = 0; i < w.size(); ++i) {
        if (!realfeld(t[i], w[i])) {
            return false;
        }
    }
    return true;
}

// Colour first and width last, the order in which loadstandardwerte takes farbe[0] to farbe[2] and
// farbe[3] from the line.
std::string pentext(const rstifttype_ext& s) {
    return std::to_string(s.r) + " " + std::to_string(s.g) + " " + std::to_string(s.b) + " " +
           standardrealtext(static_cast<double>(s.penwidth));
}

// What a load reads before it touches the drawing.
struct rgelesen : rsatzblock {
    bool mitnamen = false;
    std::array<std::string, ebenenanzahl> namen;
    bool mitstiftfarbe = false, mitstiftbreiten = false;
    rcolor_ext stiftfarbe;
    std::array<float, 3> stiftbreiten{};
};

}  // namespace

// ---------------------------------------------------------------- saving

void tdrwlet::save(tzeilenschreiber& f, bool nuraktuelleebene, bool alle) {
    // The selection alone is written only while the move tool is active, something is selected and
    // the caller asked for neither one layer nor everything. A restricted save, and one with alle,
    // is not ganz and so does not mark the drawing as saved.
    const bool nurauswahl = !nuraktuelleebene && !alle && getartcad() == DWLbewegen_ && etwasselektiert();
    const bool ganz = !nuraktuelleebene && !nurauswahl && !alle;
    if (nuraktuelleebene) {
        f.zeile(kennung05);
    } else {
        std::string z(kennung05);
        z += '\t';
        for (int i = 1; i <= ebenenanzahl; ++i) {
            // ebenenname counts from 1. The names go out in Windows-1252 and come back to UTF-8 in
            // load, where the identifier is field 0 and the first name field 1.
            z += utf8zuwindows1252(ucollec.ebenenname[static_cast<std::size_t>(i)]);
            z += '\t';
        }
        f.zeile(z);
    }
    savestandardwerte(f);
    saetzeschreiben(f, nuraktuelleebene, nurauswahl);
    if (ganz) {
        alsgesichertmarkieren();
    }
    if (auto* k = zeichnungsklemmbrett()) {
        k->aendereitems();
    }
}

void tdrwlet::saetzeschreiben(tzeilenschreiber& f, bool nuraktuelleebene, bool nurauswahl) const {
    // The records are collected in a writer of their own because their number stands before them
    // in the file. An object counts only if mywrite added text for it, so one that yields nothing
    // cannot make the number too high.
    tzeilenschreiber saetze;
    std::int32_t anzahl = 0;
    for (int i = 0; i < objektliste.count(); ++i) {
        const tobjekt_drwlet& o = objektliste.get(i);
        if (o.geloescht || (nuraktuelleebene && o.ebene != aktzeichenebene_) || (nurauswahl && o.janein != 1)) {
            continue;
        }
        const std::size_t vorher = saetze.text().size();
        mywrite(o, saetze);
        anzahl += saetze.text().size() > vorher ? 1 : 0;
    }
    // The font block counts as one record, written first.
    f.ganz(anzahl + 1);
    f.ganz(6);
    tzeilenschreiber block;
    zeichensaetzeschreiben(block);
    f.ganz(static_cast<std::int32_t>(std::count(block.text().begin(), block.text().end(), '\n')));
    f.anhaengen(block);
    f.anhaengen(saetze);
}

void tdrwlet::alsgesichertmarkieren() {
    undoredoclearen();
    // Objects of no kind go, but a picture kept for its record stays.
    for (int i = objektliste.count() - 1; i >= 0; --i) {
        const tobjekt_drwlet& o = objektliste.get(i);
        if (o.art == tcollecart::cl_nichts_ && !(o.bittmapp && !o.bittmapp->getdateiname().empty())) {
            objektliste.Delete(i);
        }
    }
    objektesave_ = true;
}

void tdrwlet::undoredoclearen() {
    undoliste.Clear();
    redoliste.Clear();
    objektliste.Undo_Infos_aufraeumen();
    if (auto* k = zeichnungsklemmbrett()) {
        k->aendereitems();
    }
}

// After the two bit sets mdmy is reset and put out as lines of -1, so its former values are lost
// both in the file and in the drawing. loadnochwas expects all 49 of these lines.
void tdrwlet::savenochwas(tzeilenschreiber& f, bool mydrwletzuerst, bool nichtsetzen) {
    if (!nichtsetzen) {
        setmitdrwletzuerstzuletzt(mydrwletzuerst);
    }
    f.ganz(drwlet_zuzerst_zuletzt_bits);
    f.ganz(drwlet_ebenen_darstellen_bits_);
    for (double& w : mdmy) {
        w = -1.0;
        f.ganz(static_cast<std::int32_t>(std::lround(w)));
    }
}

// Everything is read into locals first, so a short or unreadable block returns false without
// touching the drawing. With bitsueberspringen the same lines are still consumed, which keeps the
// reader in step with what follows.
bool tdrwlet::loadnochwas(tzeilenleser& f, bool bitsueberspringen) {
    std::int32_t zuerst = 0, darstellen = 0;
    if (!f.ganz(zuerst) || !f.ganz(darstellen)) {
        return false;
    }
    std::array<double, 49> reserve{};
    for (double& w : reserve) {
        if (!f.real(w)) {
            return false;
        }
    }
    if (!bitsueberspringen) {
        // Both values are masked with allebits. A display mask of 0 or less is not taken over, and
        // the layers shown until now stay shown.
        drwlet_zuzerst_zuletzt_bits = zuerst & allebits;
        if (darstellen > 0) {
            drwlet_ebenen_darstellen_bits_ = darstellen & allebits;
        }
    }
    if (!ucollec.mitebenendarstellen) {
        drwlet_ebenen_darstellen_bits_ = allebits;
    }
    mdmy = reserve;
    return true;
}

// Puts out the number of pen blocks, five entries for each pen and then six lines for the polygon
// template. loadstandardwerte skips exactly six lines at the end, so a seventh one here would
// shift everything behind it.
void tdrwlet::savestandardwerte(tzeilenschreiber& f) {
    f.ganz(3);
    for (std::size_t i = 0; i < 3; ++i) {
        f.real(static_cast<double>(vorlagen.aktrmag[i]));
        f.real(static_cast<double>(vorlagen.aktstrichellaenge[i]));
        f.ganz(vorlagen.aktmybits1[i]);
        f.ganz(vorlagen.aktartstrichel[i]);
        f.zeile(pentext(vorlagen.stifte[i]));
    }
    const tpolygon_drwlet& p = vorlagen.polygon_drwlet;
    f.zeile(std::to_string(p.fuellfarbe.r) + " " + std::to_string(p.fuellfarbe.g) + " " +
            std::to_string(p.fuellfarbe.b));
    f.zeile(pentext(p.myschraffstift));
    f.zeile(pentext(p.myumrisstift));
    f.zeile(std::to_string(p.rahmartst) + " " + standardrealtext(static_cast<double>(p.rahmlstrich)));
    f.zeile(std::to_string(p.fuellen) + " " + std::to_string(p.schraffieren) + " " + std::to_string(p.mitumriss));
    const tschraffstrichelung& s = p.schraffstrichelung;
    f.zeile(std::to_string(s.artst) + " " + std::to_string(s.neig) + " " +
            standardrealtext(static_cast<double>(s.lstrich)) + " " + standardrealtext(s.abstd) + " " +
            standardrealtext(s.dabstd));
    if (vorlagen.polygon_drwlet.schraffieren == 4) {
        vorlagen.polygon_drwlet.schraffieren = 0;
    }
}

bool tdrwlet::loadstandardwerte(tzeilenleser& f, bool uebernehmen) {
    std::int32_t n = 0;
    if (!f.ganz(n) || n < 0) {
        return false;
    }
    // Working copies keep the templates whole if a later block turns out unreadable. With fewer
    // than three blocks the remaining pens keep their present values. Without uebernehmen the call
    // only checks the block and moves the reader past it, which is how load uses it.
    auto rmag = vorlagen.aktrmag;
    auto laenge = vorlagen.aktstrichellaenge;
    auto bits = vorlagen.aktmybits1;
    auto art = vorlagen.aktartstrichel;
    auto st = vorlagen.stifte;
    for (std::int32_t i = 0; i < n; ++i) {
        double r = 0, l = 0, farbe[4] = {};
        std::int32_t b = 0, a = 0;
        if (!f.real(r) || !f.real(l) || !f.ganz(b) || !f.ganz(a) || !zahlenzeile(f, std::span(farbe, 4))) {
            return false;
        }
        // The drawing has three pens: further blocks are passed over.
        if (i < 3) {
            const auto k = static_cast<std::size_t>(i);
            rmag[k] = einzeln(r);
            laenge[k] = einzeln(l);
            bits[k] = b;
            art[k] = a;
            st[k] = {einzeln(farbe[3]), farbbyte(farbe[0]), farbbyte(farbe[1]), farbbyte(farbe[2])};
        }
    }
    if (!f.ueberspringen(6)) {
        return false;
    }
    if (uebernehmen) {
        vorlagen.aktrmag = rmag;
        vorlagen.aktstrichellaenge = laenge;
        vorlagen.aktmybits1 = bits;
        vorlagen.aktartstrichel = art;
        vorlagen.stifte = st;
    }
    return true;
}

// ---------------------------------------------------------------- loading

namespace {

// The texts, lines, pens and single picture of the older forms.
bool altesformatlesen(tzeilenleser& f, rgelesen& g, std::int32_t version, std::string_view kopf, bool mitbild,
                      std::int32_t ebene, rcolor_ext stiftfarbe) {
    std::int32_t t = 0;
    // The count of texts is the first word of kopf. If that word is no number, as when the line
    // begins with the identifier, no texts are read and the count of lines comes next.
    if (const auto w = woerter(kopf); w.empty() || !ganzfeld(w[0], t)) {
        t = 0;
    }
    if (t < 0) {
        return false;
    }
    const auto neu = [&](tcollecart art) {
        auto o = std::make_unique<tobjekt_drwlet>();
        o->art = art;
        o->ebene = ebene;
        return o;
    };
    for (std::int32_t i = 0; i < t; ++i) {
        double w[9] = {};
        // Version 0 has six values: place, bits, thickness, size and angle. Versions 1 to 3 add a
        // colour and make nine; versions 4 and 5 drop the thickness and have eight. So version 2
        // takes its colour from w[6] to w[8] (k = 4), version 5 from w[5] to w[7] (k = 3).
        const std::size_t n = version == 0 ? 6 : (version <= 3 ? 9 : 8);
        std::string_view text;
        if (!zahlenzeile(f, std::span(w, n)) || !f.zeile(text)) {
            return false;
        }
        auto o = neu(tcollecart::cl_text_);
        o->texte = std::make_unique<ttexte_drwlet>();
        ttexte_drwlet& x = *o->texte;
        inittext(x);
        x.x1 = w[0];
        x.y1 = w[1];
        x.mytbits1 = ganzvon(w[2]);
        // v <= 3 carry a thickness before the size.
        const std::size_t k = version <= 3 ? 4 : 3;
        x.gross = einzeln(w[k]);
        x.wink = einzeln(w[k + 1]);
        x.chsetnr = 1;
        x.s_s_t = windows1252zuutf8(text, tcp1252luecke::steuerzeichen);
        if (version == 0) {
            x.wink = x.wink != 0 ? 90.0f : 0.0f;
            x.ro = stiftfarbe.r;
            x.gr = stiftfarbe.g;
            x.bl = stiftfarbe.b;
        } else {
            x.ro = farbbyte(w[k + 2]);
            x.gr = farbbyte(w[k + 3]);
            x.bl = farbbyte(w[k + 4]);
        }
        g.objekte.push_back(std::move(o));
        // objekte and auszeichensatz run in parallel, so each object added needs its flag. False
        // keeps load from sending the font slot through the map, and the slot 1 set above stays.
        g.auszeichensatz.push_back(false);
    }
    std::int32_t l = 0;
    if (!f.ganz(l) || l < 0) {
        return false;
    }
    for (std::int32_t i = 0; i < l; ++i) {
        double w[13] = {};
        // Five values are the coordinates and the pen, eight add a colour, nine the tuep and
        // thirteen the dash settings. Up to version 3 the fifth value goes through dickencode;
        // later it is the pen width itself.
        const std::size_t n = version == 0 ? 5 : (version <= 2 ? 8 : (version <= 4 ? 9 : 13));
        if (!zahlenzeile(f, std::span(w, n))) {
            return false;
        }
        auto o = neu(tcollecart::cl_linie_);
        o->linie = std::make_unique<tlinie_drwlet>();
        tlinie_drwlet& x = *o->linie;
        initlinie(x);
        x.x1 = w[0];
        x.y1 = w[1];
        x.x2 = w[2];
        x.y2 = w[3];
        x.penw = version <= 3 ? dickencode(ganzvon(w[4])) : einzeln(w[4]);
        x.myrgb = version == 0 ? stiftfarbe : rcolor_ext{farbbyte(w[5]), farbbyte(w[6]), farbbyte(w[7])};
        x.tuep = version >= 3 ? std::clamp(ganzvon(w[8]), 0, 4) : 0;
        x.strichellaenge = 5.0f;
        x.artstrichel = 0;
        x.mybits1 = 0;
        x.rmag = 20.0f;
        if (version == 5) {
            x.strichellaenge = einzeln(w[9]);
            x.artstrichel = ganzvon(w[10]);
            x.mybits1 = ganzvon(w[11]);
            x.rmag = einzeln(w[12]);
        }
        g.objekte.push_back(std::move(o));
        g.auszeichensatz.push_back(false);
    }
    if (version >= 2) {
        double w[3] = {};
        if (!zahlenzeile(f, std::span(w, 3))) {
            return false;
        }
        g.mitstiftfarbe = true;
        g.stiftfarbe = {farbbyte(w[0]), farbbyte(w[1]), farbbyte(w[2])};
    }
    if (version >= 4) {
        double w[3] = {};
        if (!zahlenzeile(f, std::span(w, 3))) {
            return false;
        }
        g.mitstiftbreiten = true;
        for (std::size_t i = 0; i < 3; ++i) {
            g.stiftbreiten[i] = einzeln(w[i]);
        }
    }
    if (version >= 2) {
        tbittmap b("*");
        // The picture block is read even without mitbild, and a failed read rejects the whole
        // file. Only a picture that was wanted and is loaded becomes an object, built in a local
        // list and moved from there into g.
        if (!bildload(b, f, mitbild, 0)) {
            return false;
        }
        if (mitbild && b.geladen()) {
            TObjektliste bild;
            if (bild.addbitmapmit(b) >= 0) {
                auto o = bild.put(0, nullptr);
                o->ebene = ebene;
                o->janein = 0;
                if (o->bittmapp) {
                    o->bittmapp->setzeselektiert(false);
                }
                g.objekte.push_back(std::move(o));
                g.auszeichensatz.push_back(false);
                bild.Clear();
            }
        }
    }
    // Lower list places lie further back, so the matching objects move to the front of the list. A
    // penw of 2.5 counts as wide, 2.0 does not. auszeichensatz needs no reordering because this
    // reader enters only false there.
    if (version < 5) {
        // Filled shapes and wide lines go behind the rest, in their order.
        (void)std::stable_partition(g.objekte.begin(), g.objekte.end(), [](const auto& o) {
            const tlinie_drwlet* x = o->linie.get();
            return o->art == tcollecart::cl_linie_ && x != nullptr && (x->tuep == 2 || x->tuep == 4 || x->penw > 2.0f);
        });
    }
    return true;
}

}  // namespace

// A pen number outside 1 to 3 is clamped, so 0 gives the first pen and 7 the third.
rcolor_ext tdrwlet::stiftfarbe() const {
    const rstifttype_ext& s = vorlagen.stifte[static_cast<std::size_t>(std::clamp(vorlagen.aktstift, 1, 3) - 1)];
    return {s.r, s.g, s.b};
}

bool tdrwlet::load(tzeilenleser& f, bool hinzu, bool mitbild, bool aufzeichenebene, bool fuerebene,
                   bool ebenennamen, bool ebenennamenbeihinzu, bool still) {
    ansichtverschoben_ = false;
    werkzeug_.senkrechte.beenden();
    unlesbarzeile_ = 0;
    const auto abgelehnt = [still] {
        if (!still) {
            dateiungeeignet();
        }
        return false;
    };
    std::string_view z;
    if (!f.zeile(z)) {
        return abgelehnt();
    }
    std::string kopf(z);
    if (dateiversion(kopf) == 0) {
        return abgelehnt();
    }
    // A file of an older form saved by the tool window: the line after the
    // identifier holds the count of texts and names the form.
    if (!enthaelt(kopf, kennung05) && kommeausladen_) {
        if (!f.zeile(z)) {
            return abgelehnt();
        }
        kopf = z;
    }
    // Judged again, since kopf may now be the second line. Without an identifier there it gives 0,
    // the oldest form, which the first check would have refused.
    const std::int32_t version = dateiversion(kopf);
    const std::int32_t stufe = cadversion();
    rgelesen g;
    tzeichensatzsicherung schriften;
    // Only an identifier line with tabs brings names, and when adding to a drawing the caller must
    // ask for them separately. Missing fields become empty names.
    if (version == 6 && enthaelt(kopf, "\t") && stufe == 3 && ebenennamen && (!hinzu || ebenennamenbeihinzu)) {
        const auto t = felder(kopf, '\t');
        g.mitnamen = true;
        for (std::size_t i = 0; i < g.namen.size(); ++i) {
            g.namen[i] = i + 1 < t.size() ? windows1252zuutf8(t[i + 1], tcp1252luecke::steuerzeichen) : std::string();
        }
    }
    if (version < 6 && fuerebene) {
        return abgelehnt();
    }
    // The default layer is 1 at stage 1, otherwise the current one or 0. Objects of the older
    // forms get this layer directly, so there 0 is raised to 1.
    const std::int32_t ebenevorgabe = stufe == 1 ? 1 : (aufzeichenebene ? aktzeichenebene_ : 0);
    if (version == 6) {
        if (!loadstandardwerte(f, false) || !satzblocklesen(f, g, true, ebenevorgabe, dateien.datname)) {
            unlesbarzeile_ = g.unlesbarzeile;
            if (!still) {
                dateiungeeignet(satzblockmeldung(g, dateien.datname));
            }
            return false;
        }
    } else if (!altesformatlesen(f, g, version, kopf, mitbild, std::max(ebenevorgabe, 1),
                                 stiftfarbe())) {
        return abgelehnt();
    }

    // The whole drawing was read: from here on it changes.
    schriften.behalten();
    bool schrittoffen = false;
    if (hinzu) {
        // the new objects follow
    } else if (fuerebene) {
        // The layer's old objects go and the new ones come in one undo step.
        for (int i = 0; i < objektliste.count(); ++i) {
            tobjekt_drwlet& o = objektliste.get(i);
            // The undo entry is made before the object is flagged. schrittoffen is false for the
            // first entry only, so the later ones join the step it opened. The objects stay in the
            // list as deleted.
            if (!o.geloescht && o.ebene == aktzeichenebene_) {
                (void)undoliste.addgeaendert(schrittoffen, i, true, objektliste, redoliste);
                schrittoffen = true;
                o.geloescht = true;
            }
        }
    } else {
        objektliste.Clear();
        undoliste.Clear();
        redoliste.Clear();
    }
    const bool karte = !std::equal(g.zkazkb.w.begin(), g.zkazkb.w.end(), tucollec_zkazkb::identitaet().w.begin());
    for (std::size_t i = 0; i < g.objekte.size(); ++i) {
        auto& o = g.objekte[i];
        // Objects of no kind go; a picture whose file is missing stays with its record.
        if (o->art == tcollecart::cl_nichts_ && !(o->bittmapp && !o->bittmapp->getdateiname().empty())) {
            continue;
        }
        // i is the place in g.objekte, so it still matches auszeichensatz although skipped objects
        // never reach the list. A mapped slot outside 0 to 25 is not taken, and the text keeps the
        // slot it was read with.
        if (karte && i < g.auszeichensatz.size() && g.auszeichensatz[i] && o->texte) {
            const std::int32_t neu = g.zkazkb[o->texte->chsetnr];
            if (neu >= 0 && neu <= 25) {
                o->texte->chsetnr = static_cast<std::uint8_t>(neu);
            }
        }
        objektliste.Insert(objektliste.count(), std::move(o));
        if (fuerebene) {
            (void)undoliste.addgeaendert(schrittoffen, objektliste.count() - 1, true, objektliste, redoliste);
            schrittoffen = true;
        }
    }
    if (schrittoffen) {
        objektesave_ = false;
    }
    if (g.mitnamen) {
        for (std::size_t i = 0; i < g.namen.size(); ++i) {
            ucollec.ebenenname[i + 1] = g.namen[i];
        }
    }
    if (g.mitstiftfarbe) {
        for (auto& s : vorlagen.stifte) {
            s.r = g.stiftfarbe.r;
            s.g = g.stiftfarbe.g;
            s.b = g.stiftfarbe.b;
        }
    }
    if (g.mitstiftbreiten) {
        for (std::size_t i = 0; i < 3; ++i) {
            vorlagen.stifte[i].penwidth = g.stiftbreiten[i];
        }
    }
    // A layer load must not clear the history, or the step collected above could not be taken
    // back.
    if (!fuerebene) {
        undoredoclearen();
        objektesave_ = true;
    }
    werkzeug_.polylinie.polygonvergessen();
    if (getaktiv()) {
        setzeartcad(DWLbewegen_);
    }
    werkzeug_.trimmenknacken.wiederfragen();
    if (getaktiv()) {
        zeichnungsumgebung->statustext(ucollec.statusbarfeld, getebenentext());
    }
    return true;
}

