/*
 * Keeps, paints and stores a title block: a drawing whose objects follow the sheet's right edge.
 * All x positions hold for one width, kopfbreiteinmm; painting compares it with the sheet's width
 * and shifts the objects by the difference, saving writes it in front of the objects, and loading
 * uses the stored one to place what it read. A load picks a reader by the identifier line and
 * collects everything in an rkopfgelesen, and only when the whole block has been read does it
 * change the objects, pens and undo lists. The mouse handlers and the load dialog otherwise lean
 * on the base drawing.
 */
#include "drawing/editor/kopcad.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/abbildung.h"
#include "base/dialogs/diazuvo.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/programm.h"
#include "base/schalter.h"
#include "base/textcodec.h"
#include "base/umgebung.h"
#include "drawing/editor/ladeknoepfe.h"
#include "drawing/editor/satzblock.h"
#include "drawing/editor/zeichnungsumgebung.h"
#include "drawing/model/bildsatz.h"
#include "drawing/model/objektsatz.h"
#include "drawing/model/zeichensaetze.h"

namespace {

constexpr std::string_view kennungalt = "KOPFDATEN";

// The form of an identifier line: 6 the current one, 1 to 3 the older
// "KOPCAD" forms, 0 "KOPFDATEN", -1 none.
int kopfform(std::string_view z) {
    // The results are ordered on purpose: load refuses below 0, treats anything below 6 as an
    // older form, and hands 1 to 3 on as the version altkopcadlesen starts from. A new form has to
    // fit that order.
    if (z == tkopcad::kennung05) {
        return 6;
    }
    if (z == "KOPCAD0001") {
        return 1;
    }
    if (z == "KOPCAD0003") {
        return 2;
    }
    if (z == "KOPCAD0004") {
        return 3;
    }
    return z == kennungalt ? 0 : -1;
}

// The first w.size() numbers of the next line, each finite.
bool zahlenzeile(tzeilenleser& f, std::span<double> w) {
    std::string_view z;
    if (!f.zeile(z)) {
        return false;
    }
    const auto t = woerter(z);
    // Surplus words are ignored and too few refuse the line. On failure w may be partly filled, so
    // a caller must drop it, as those here do.
    if (t.size() < w.size()) {
        return false;
    }
    for (std::size_t i = 0; i < w.size(); ++i) {
        if (!realfeld(t[i], w[i]) || !std::isfinite(w[i])) {
            return false;
        }
    }
    return true;
}

// What a load reads before it touches the drawing.
struct rkopfgelesen : rsatzblock {
    double gespeichertebreite = 0;             // the sheet width the file's objects stand at
    bool vonrechts = false;                    // x measured from the right edge
    // Set only after the matching values were read; while they are false, load leaves the colours
    // or widths of the pens alone.
    bool mitstiftfarbe = false, mitstiftbreiten = false;
    rcolor_ext stiftfarbe;
    std::array<float, 3> stiftbreiten{};
};

// Both lists must grow together, since load looks up auszeichensatz[i] for objekte[i]. The flag
// tells whether load may translate the text's character set number.
void anhaengen(rkopfgelesen& g, std::unique_ptr<tobjekt_drwlet> o, bool auszeichensatz) {
    g.objekte.push_back(std::move(o));
    g.auszeichensatz.push_back(auszeichensatz);
}

// Sets kind, layer and the unselected state only; the caller must attach the record that fits the
// kind before handing the object on.
std::unique_ptr<tobjekt_drwlet> neuesobjekt(tcollecart art, std::int32_t ebene) {
    auto o = std::make_unique<tobjekt_drwlet>();
    o->art = art;
    o->ebene = ebene;
    o->janein = 0;
    return o;
}

// T texts of an older form. dicke: the values line carries a thickness
// before the size; farbe: it ends with r g b.
bool altetextelesen(tzeilenleser& f, rkopfgelesen& g, std::int32_t t, bool dicke, bool farbe, bool oem,
                    std::int32_t ebene) {
    for (std::int32_t i = 0; i < t; ++i) {
        double w[9] = {};
        // A text takes two lines, numbers and then the text itself. "KOPFDATEN" has 6 numbers,
        // "KOPCAD" versions 1 and 2 have 9, and from version 3 on there are 8, so w holds the
        // longest case.
        const std::size_t n = (dicke ? 6 : 5) + (farbe ? 3 : 0);
        std::string_view text;
        if (!zahlenzeile(f, std::span(w, n)) || !f.zeile(text)) {
            return false;
        }
        auto o = neuesobjekt(tcollecart::cl_text_, ebene);
        o->texte = std::make_unique<ttexte_drwlet>();
        ttexte_drwlet& x = *o->texte;
        inittext(x);
        // Position and bits stand at 0 to 2 in every form. With a thickness, w[3] is skipped and
        // the size is w[4], the angle w[5], the colour w[6] to w[8]; without one, each of these
        // stands one place earlier.
        const std::size_t k = dicke ? 4 : 3;
        x.x1 = w[0];
        x.y1 = w[1];
        x.mytbits1 = ganzvon(w[2]);
        x.gross = einzeln(w[k]);
        x.wink = static_cast<float>(ganzvon(w[k + 1]));
        x.chsetnr = 1;
        x.ro = farbe ? farbbyte(w[k + 2]) : 0;
        x.gr = farbe ? farbbyte(w[k + 3]) : 0;
        x.bl = farbe ? farbbyte(w[k + 4]) : 0;
        // Only "KOPFDATEN" texts are in the OEM character set and need the step to ANSI first;
        // both ways then end in UTF-8.
        x.s_s_t = windows1252zuutf8(oem ? oemzuansi(text) : std::string(text), tcp1252luecke::steuerzeichen);
        anhaengen(g, std::move(o), false);
    }
    return true;
}

// L lines of an older form of the given version (0: "KOPFDATEN").
bool altelinienlesen(tzeilenleser& f, rkopfgelesen& g, std::int32_t l, std::int32_t version, std::int32_t ebene) {
    for (std::int32_t i = 0; i < l; ++i) {
        double w[13] = {};
        // The line grew with the version: 5 numbers, then 8 with the colour, 9 with w[8], 11 with
        // the dash values and 13 with the last two. Versions 2 and 3 are equally long but differ
        // in the meaning of w[4].
        const std::size_t n = version == 0 ? 5 : version == 1 ? 8 : version <= 3 ? 9 : version == 4 ? 11 : 13;
        if (!zahlenzeile(f, std::span(w, n))) {
            return false;
        }
        auto o = neuesobjekt(tcollecart::cl_linie_, ebene);
        o->linie = std::make_unique<tlinie_drwlet>();
        tlinie_drwlet& x = *o->linie;
        initlinie(x);
        x.x1 = w[0];
        x.y1 = w[1];
        x.x2 = w[2];
        x.y2 = w[3];
        // Up to version 2 the fifth number is a whole-number code that dickencode turns into a
        // width; from version 3 on it is the width itself.
        x.penw = version <= 2 ? dickencode(ganzvon(w[4])) : einzeln(w[4]);
        x.myrgb = version == 0 ? rcolor_ext{0, 0, 0} : rcolor_ext{farbbyte(w[5]), farbbyte(w[6]), farbbyte(w[7])};
        x.tuep = version >= 2 ? std::clamp(ganzvon(w[8]), 0, 4) : 0;
        // From here on, values an older version lacks get fixed defaults: 5 for the dash length, 0
        // for dash kind and bits, 20 for rmag. Without the version tests, the zeros w starts with
        // would be taken instead.
        x.strichellaenge = version >= 4 ? einzeln(w[9]) : 5.0f;
        x.artstrichel = version >= 4 ? ganzvon(w[10]) : 0;
        x.mybits1 = version >= 5 ? ganzvon(w[11]) : 0;
        x.rmag = version >= 5 ? einzeln(w[12]) : 20.0f;
        anhaengen(g, std::move(o), false);
    }
    return true;
}

// "KOPFDATEN": lines, then texts, each count followed by two lines; x is
// measured from the right edge.
bool kopfdatenlesen(tzeilenleser& f, rkopfgelesen& g, std::int32_t ebene) {
    std::int32_t l = 0, t = 0;
    g.vonrechts = true;
    // The chain follows the order of the lines in the file, and the first part that fails ends it.
    // No width is stored in this form, so gespeichertebreite stays 0 and load turns the x values
    // round instead of shifting them.
    return f.ganz(l) && l >= 0 && f.ueberspringen(2) && altelinienlesen(f, g, l, 0, ebene) && f.ganz(t) && t >= 0 &&
           f.ueberspringen(2) && altetextelesen(f, g, t, true, false, true, ebene);
}

// The older "KOPCAD" forms; version 1 to 3 from the identifier, line 2
// holding the text count and perhaps ".v", a version of its own.
bool altkopcadlesen(tzeilenleser& f, rkopfgelesen& g, std::int32_t version, bool mitbild, std::int32_t ebene) {
    std::string_view z;
    if (!f.zeile(z)) {
        return false;
    }
    // A second line "12.4" means 12 texts in the layout of version 4; a plain "12" keeps the
    // version from the identifier.
    const std::size_t punkt = z.find('.');
    std::int32_t t = 0;
    // A count that is missing or no number passes as no texts, whereas a negative one refuses the
    // file.
    if (const auto w = woerter(z.substr(0, punkt)); w.empty() || !ganzfeld(w[0], t)) {
        t = 0;
    }
    if (t < 0) {
        return false;
    }
    if (punkt != std::string_view::npos) {
        std::int32_t v = 0;
        if (const auto w = woerter(z.substr(punkt + 1)); !w.empty() && ganzfeld(w[0], v)) {
            // No writer made a version of 0 or below: such a file is refused.
            if (v <= 0) {
                return false;
            }
            // Versions above 5 are read with the layout of version 5, the longest altelinienlesen
            // knows: "12.7" gives version 5.
            version = std::min(v, 5);
        }
    }
    if (!f.real(g.gespeichertebreite) || !std::isfinite(g.gespeichertebreite)) {
        return false;
    }
    std::int32_t l = 0;
    // Texts carry a thickness only up to version 2. The line count stands behind the texts, so it
    // can't be read before them.
    if (!altetextelesen(f, g, t, version <= 2, true, false, ebene) || !f.ganz(l) || l < 0 ||
        !altelinienlesen(f, g, l, version, ebene)) {
        return false;
    }
    double w[3] = {};
    if (!zahlenzeile(f, std::span(w, 3))) {
        return false;
    }
    g.mitstiftfarbe = true;
    g.stiftfarbe = {farbbyte(w[0]), farbbyte(w[1]), farbbyte(w[2])};
    // Versions 1 and 2 have no line of pen widths; reading one there would swallow the start of
    // the picture block.
    if (version >= 3) {
        if (!zahlenzeile(f, std::span(w, 3))) {
            return false;
        }
        g.mitstiftbreiten = true;
        for (std::size_t i = 0; i < 3; ++i) {
            g.stiftbreiten[i] = einzeln(w[i]);
        }
    }
    tbittmap b("*");
    if (!bildload(b, f, mitbild, 0)) {
        return false;
    }
    if (mitbild && b.geladen()) {
        TObjektliste bild;
        // A list of its own turns the bitmap into an object. A negative result means none was
        // added, and the load goes on without a picture. The object then gets the layer and
        // unselected state that neuesobjekt gives the others.
        if (bild.addbitmapmit(b) >= 0) {
            auto o = bild.put(0, nullptr);
            o->ebene = ebene;
            o->janein = 0;
            if (o->bittmapp) {
                o->bittmapp->setzeselektiert(false);
            }
            anhaengen(g, std::move(o), false);
            bild.Clear();
        }
    }
    return true;
}

// Moves one object's x by dx, a deleted one too; a picture kept with kind
// nothing for its record as well.
void inxverschieben(tobjekt_drwlet& o, double dx) {
    // The deleted mark is lifted for the move and put back after it. An object that undo brings
    // back later must stand at the same edge as the rest.
    const bool war = o.geloescht;
    o.geloescht = false;
    if (o.art == tcollecart::cl_nichts_ && o.bittmapp) {
        o.bittmapp->putrx(o.bittmapp->getrx() + dx);
    } else {
        o.add_dx_dy(dx, 0);
    }
    o.geloescht = war;
}

// The handler with the shared mirror switch cleared for the call.
template <class F>
bool ungespiegelt(F aufruf) {
    const bool war = ucollec.xgespiegelt;
    ucollec.xgespiegelt = false;
    // The result is held so that the switch is restored before returning; a return inside the
    // lambda leaves only the lambda.
    const bool r = aufruf();
    ucollec.xgespiegelt = war;
    return r;
}

}  // namespace

tkopcad::tkopcad(std::string_view pname, tfensterid nhhwnd, int nspalten)
    : tdrwlet(std::string("####").append(pname), nhhwnd, nspalten) {
    settkoordtext("[mm]", "[mm]");
    dateien.datname = programminfo.programmordner + titel() + ".KPF";
    dateien.datpfad = programminfo.programmordner + "*.KPF";
    vorlagen.stifte = {rstifttype_ext{0.2f, 0, 0, 0}, rstifttype_ext{0.35f, 0, 0, 0}, rstifttype_ext{0.5f, 0, 0, 0}};
    setze_buchstabenzoomen_false();
    // The base made the names with the drawing's extensions.
    vorgabedateinamen();
    // Runs after the defaults above are in place. Both results are dropped, so a failed load does
    // not stop the construction.
    if (cadversion() > 1) {
        (void)standardwerteladen(true);
        (void)einstellungenladen(true);
    }
}

std::string tkopcad::werkzeugfenstertitel() const { return uebersetzedialog("Kopf"); }

// The argument is ignored: the base gets 0 whatever the caller asks for.
bool tkopcad::createikons(int) { return tdrwlet::createikons(0); }

// As the drawing's, but the shared layers, the axis locks, the font slot of
// new texts, the polyline and the view shift stay as they were.
void tkopcad::show(int sc) {
    // Everything to be kept is read before the base call and put back after it. A further setting
    // that must survive show needs the same pair of steps.
    const std::int32_t zeichenebene = ucollec.aktzeichenebene, auswahlebene = ucollec.auswahlebene;
    const bool hor = auswahl().horizontalverschieben(), ver = auswahl().vertikalverschieben(), poly = getpolyline(),
               verschoben = ansichtverschoben_;
    const std::int32_t chset = vorlagen.aktchsetnr;
    tdrwlet::show(sc);
    ucollec.aktzeichenebene = zeichenebene;
    ucollec.auswahlebene = auswahlebene;
    auswahlaendern().achsensetzen(hor, ver);
    werkzeugaendern().polylinie.setzen(poly);
    ansichtverschoben_ = verschoben;
    vorlagen.aktchsetnr = chset;
}

bool tkopcad::wmlbuttondown(int xmo, int ymo) {
    return ungespiegelt([&] { return tdrwlet::wmlbuttondown(xmo, ymo); });
}
bool tkopcad::wmlbuttonup(int xmo, int ymo) {
    return ungespiegelt([&] { return tdrwlet::wmlbuttonup(xmo, ymo); });
}
bool tkopcad::wmlbuttondblclk(int xmo, int ymo) {
    return ungespiegelt([&] { return tdrwlet::wmlbuttondblclk(xmo, ymo); });
}
bool tkopcad::wmrbuttondown(int xmo, int ymo) {
    return ungespiegelt([&] { return tdrwlet::wmrbuttondown(xmo, ymo); });
}
bool tkopcad::wmrbuttonup(int xmo, int ymo) {
    return ungespiegelt([&] { return tdrwlet::wmrbuttonup(xmo, ymo); });
}
bool tkopcad::wmrbuttondblclk(int xmo, int ymo) {
    return ungespiegelt([&] { return tdrwlet::wmrbuttondblclk(xmo, ymo); });
}
bool tkopcad::wmmousemove(int xmo, int ymo) {
    return ungespiegelt([&] { return tdrwlet::wmmousemove(xmo, ymo); });
}

// ---------------------------------------------------------------- painting

void tkopcad::bewegeobjekte(double dx) {
    // Does not touch kopfbreiteinmm: the caller must set it to the new width, or the next paint
    // would shift everything a second time.
    for (int i = 0; i < objektliste.count(); ++i) {
        inxverschieben(objektliste.get(i), dx);
    }
    // Undo puts records back whole: they follow the edge as well.
    for (TUndoliste* l : {&undoliste, &redoliste}) {
        for (int i = 0; i < l->count(); ++i) {
            // An undo entry may hold one record, a row of copies or both, and either pointer may
            // be null.
            tundo_drwlet& s = l->get(i);
            if (s.ptr) {
                inxverschieben(*s.ptr, dx);
            }
            for (auto& k : s.kopien) {
                if (k.satz) {
                    inxverschieben(*k.satz, dx);
                }
            }
        }
    }
    // The selection's frame is kept apart from the objects and has to make the same move, or it
    // would stay behind.
    auswahlaendern().rahmenverschieben(dx, 0);
}

void tkopcad::kopfebenenzeichnen(bool zuerst) {
    const auto& g = geraetezustand;
    // In these cases the block is neither painted nor moved, and kopfbreiteinmm goes on telling
    // where the objects stand.
    if ((abbildung.mitweltkoordinaten == schalterja && g.ausgabegeraet == geraetzeichnung) || binindxfdia()) {
        return;
    }
    // Every object moves once before anything is painted, so that a pass
    // the right button ends leaves none at the old place.
    const double d = bild().breiteinmm - kopfbreiteinmm;
    // Objects standing at a width of 210 on a sheet of 297 move 87 to the right; after that the
    // difference is 0 until the sheet changes again. A difference that is not finite moves
    // nothing.
    if (d != 0 && std::isfinite(d)) {
        bewegeobjekte(d);
        kopfbreiteinmm = bild().breiteinmm;
    }
    tdrwlet::paintzuerstzuletzt(zuerst);
}

// ---------------------------------------------------------------- the file

void tkopcad::save(tzeilenschreiber& f, bool nuraktuelleebene, bool alle) {
    // The selection alone is written only in the mode DWLbewegen_, with something selected and
    // neither flag set.
    const bool nurauswahl = !nuraktuelleebene && !alle && getartcad() == DWLbewegen_ && etwasselektiert();
    // A save with alle set is not counted as whole here, so it leaves the mark for unsaved changes
    // as it is.
    const bool ganz = !nuraktuelleebene && !nurauswahl && !alle;
    f.zeile(kennung05);
    savestandardwerte(f);
    // This is the width the objects stand at now, which may differ from the sheet's until the next
    // paint. Load reads identifier, standard values, width and records in this same order, so the
    // two must change together.
    f.real(kopfbreiteinmm);
    saetzeschreiben(f, nuraktuelleebene, nurauswahl);
    if (ganz) {
        alsgesichertmarkieren();
    }
    if (auto* k = zeichnungsklemmbrett()) {
        k->aendereitems();
    }
}

bool tkopcad::load(tzeilenleser& f, bool hinzu, bool mitbild, bool aufzeichenebene, bool fuerebene, bool, bool,
                   bool still) {
    // These resets come before the identifier is read and therefore hold for a refused file too.
    ansichtverschoben_ = false;
    werkzeugaendern().senkrechte.beenden();
    unlesbarzeilemerken(0);
    const auto abgelehnt = [still](std::string_view knopf) {
        if (!still) {
            (void)basisumgebung->uebersetztemeldungsbox("Fehler", "Datei ungeeignet !|", knopf, 1);
        }
        return false;
    };
    std::string_view z;
    if (!f.zeile(z)) {
        return abgelehnt("  OK  |");
    }
    const int form = kopfform(z);
    if (form < 0) {
        return abgelehnt("  OK  |");
    }
    // A single layer can be loaded only from the current form; an older one is refused before any
    // of its data is read.
    if (form < 6 && fuerebene) {
        return abgelehnt("OK      |");
    }
    const std::int32_t stufe = cadversion();
    // Program level 1 puts everything on layer 1; otherwise it is the current layer or 0. The
    // older readers, which take their objects' layer from this value alone, get at least 1.
    const std::int32_t ebenevorgabe = stufe == 1 ? 1 : (aufzeichenebene ? aktzeichenebene() : 0);
    rkopfgelesen g;
    // behalten() is called only once the block has been read whole; every refusal from here on
    // returns without it.
    tzeichensatzsicherung schriften;
    bool gelesen = false;
    if (form == 6) {
        gelesen = loadstandardwerte(f, false) && f.real(g.gespeichertebreite) && std::isfinite(g.gespeichertebreite) &&
                  satzblocklesen(f, g, false, ebenevorgabe, dateien.datname);
    } else if (form == 0) {
        gelesen = kopfdatenlesen(f, g, std::max(ebenevorgabe, 1));
    } else {
        gelesen = altkopcadlesen(f, g, form, mitbild, std::max(ebenevorgabe, 1));
    }
    // Replacing every object, the title block takes the width they were
    // stored at, and the next paint moves them to the sheet's edge: the
    // block is written back as it came until then. Added ones move at once.
    const bool ersetzen = !hinzu && !fuerebene && !g.vonrechts;
    // A block stored at width 210 and added to one standing at 297 moves by 87. When replacing,
    // the shift is 0 because the stored width itself is taken over.
    const double s = ersetzen ? 0 : kopfbreiteinmm - g.gespeichertebreite;
    if (!gelesen || !std::isfinite(s)) {
        // The unreadable line is noted even when still suppresses the message.
        unlesbarzeilemerken(g.unlesbarzeile);
        if (!still) {
            (void)basisumgebung->uebersetztemeldungsbox("Fehler", satzblockmeldung(g, dateien.datname), "  OK  |", 1);
        }
        return false;
    }

    // The whole block was read: from here on the drawing changes.
    schriften.behalten();
    bool offen = false;
    if (hinzu) {
        // the new objects follow
    } else if (fuerebene) {
        // The layer's objects go and the new ones come in one undo step.
        for (int i = 0; i < objektliste.count(); ++i) {
            // The undo entry is made before the object is marked, so it records the state without
            // the mark. The object stays in the list, which keeps the positions of those behind
            // it.
            tobjekt_drwlet& o = objektliste.get(i);
            if (!o.geloescht && o.ebene == aktzeichenebene()) {
                (void)undoliste.addgeaendert(offen, i, true, objektliste, redoliste);
                o.geloescht = true;
                o.janein = 0;
                offen = true;
            }
        }
    } else {
        // The undo and redo lists go with the objects, since their entries belong to positions in
        // the list just emptied.
        objektliste.Clear();
        undoliste.Clear();
        redoliste.Clear();
        // Not done for "KOPFDATEN", which stores no width: its x values are turned round below
        // against the width the block already has.
        if (ersetzen) {
            kopfbreiteinmm = g.gespeichertebreite;
        }
    }
    const bool karte = !std::equal(g.zkazkb.w.begin(), g.zkazkb.w.end(), tucollec_zkazkb::identitaet().w.begin());
    for (std::size_t i = 0; i < g.objekte.size(); ++i) {
        auto& o = g.objekte[i];
        // A record of kind nothing is kept only if its picture has a file name; otherwise it is
        // dropped before it gets a place in the list.
        if (o->art == tcollecart::cl_nichts_ && !(o->bittmapp && !o->bittmapp->getdateiname().empty())) {
            continue;
        }
        if (karte && g.auszeichensatz[i] && o->texte) {
            // Only texts flagged by the reader are translated, and a target outside 0 to 25 leaves
            // the old number standing.
            const std::int32_t neu = g.zkazkb[o->texte->chsetnr];
            if (neu >= 0 && neu <= 25) {
                o->texte->chsetnr = static_cast<std::uint8_t>(neu);
            }
        }
        if (g.vonrechts) {
            if (auto* l = o->linie.get()) {
                // Stored distances run from the right edge with an offset of 8: at width 210, an x
                // of 30 becomes 210 - 30 - 8 = 172.
                l->x1 = kopfbreiteinmm - l->x1 - 8;
                l->x2 = kopfbreiteinmm - l->x2 - 8;
            } else if (auto* t = o->texte.get()) {
                t->x1 = kopfbreiteinmm - t->x1 - 8;
            }
        } else {
            inxverschieben(*o, s);
        }
        // Taken before the insert, this is the position the new object gets. The undo entry below
        // needs it and can be made only once the object is in the list.
        const int n = objektliste.count();
        objektliste.Insert(n, std::move(o));
        if (fuerebene && !hinzu) {
            (void)undoliste.addgeaendert(offen, n, true, objektliste, redoliste);
            // If no old object was deleted, the first new one opens the undo step and the
            // following ones join it.
            offen = true;
        }
    }
    // The older form stores one colour for all pens, while the widths below come one per pen.
    if (g.mitstiftfarbe) {
        for (auto& st : vorlagen.stifte) {
            st.r = g.stiftfarbe.r;
            st.g = g.stiftfarbe.g;
            st.b = g.stiftfarbe.b;
        }
    }
    if (g.mitstiftbreiten) {
        for (std::size_t i = 0; i < 3; ++i) {
            vorlagen.stifte[i].penwidth = g.stiftbreiten[i];
        }
    }
    if (fuerebene) {
        // A load recorded in an undo step drops the saved mark; otherwise the mark stays as it
        // was.
        objektesave_ = objektesave_ && !offen;
    } else {
        undoredoclearen();
        objektesave_ = true;
    }
    werkzeugaendern().polylinie.polygonvergessen();
    // An inactive drawing keeps its mode, and the shared status line further down is left alone as
    // well.
    if (getaktiv()) {
        setzeartcad(DWLbewegen_);
    }
    werkzeugaendern().trimmenknacken.wiederfragen();
    if (auto* k = zeichnungsklemmbrett()) {
        k->aendereitems();
    }
    if (getaktiv()) {
        zeichnungsumgebung->statustext(ucollec.statusbarfeld, getebenentext());
    }
    return true;
}

// ---------------------------------------------------------------- the tool window's load

// As the drawing's questions, but the dialog always starts with "Wie
// laden ?", a layer load lists the bare layer numbers, and layer names are
// never asked for.
bool tkopcad::ladenfragen(bool fuerebene, bool& hinzu) {
    const std::int32_t stufe = cadversion();
    const bool leer = keineobjekte();
    if (stufe <= 1) {
        return tdrwlet::ladenfragen(fuerebene, hinzu);
    }
    tdiazuvo& dia = hauptdialog;
    dia.init(hhwnd_, "Bestätigen", 0);
    int y = 0;
    dia.add(0, y, "Wie laden ?", dialogart::text, 0);
    y += 30;
    int liste = 0, aufebene = 0;
    if (fuerebene) {
        dia.add(0, y, "Auf welche Zeichenebene laden", dialogart::text, 0);
        y += 30;
        std::string eintraege;
        for (int e = 1; e <= ebenenanzahl; ++e) {
            // Numbers below 10 get a leading zero, and "|" ends each entry: "Ebene 09|Ebene 10|".
            // The entries run from layer 1 upward without gaps, so the place in the list is the
            // layer number.
            eintraege += uebersetzedialog("Ebene") + " " + (e < 10 ? "0" : "") + std::to_string(e) + "|";
        }
        liste = dia.addcombo(0, y, eintraege, 200, 300, std::clamp(ebenenwahl.aktu_ladeneebene, 1, ebenenanzahl), 1);
        y += 40;
    } else {
        aufebene = dia.add(0, y, uebersetzedialog("Auf Zeichenebene") + " (" + std::to_string(aktzeichenebene()) + ")",
                           tdiazuvo::setze56(ebenenwahl.datenaufzeichenebeneladen == schalterja), 1);
        y += 30;
        const int uebernehmen = dia.add(0, y, "Ebenen übernehmen",
                                        tdiazuvo::setze56(ebenenwahl.datenaufzeichenebeneladen != schalterja), 0);
        // The two choices exclude each other and start as opposites of one setting, which is why
        // only aufebene is read back at the end.
        dia.nureiner(1, 1, aufebene, uebernehmen);
        y += 30;
    }
    // Leaving the dialog without loading returns here, before any of the layer settings is
    // changed.
    if (!ladeknoepfezeigen(dia, y + 10, leer, hinzu)) {
        return false;
    }
    if (fuerebene) {
        // The clamp keeps the layer valid even if the list reports no selection.
        ebenenwahl.aktu_ladeneebene = std::clamp(dia.getlistcombosel(liste), 1, ebenenanzahl);
    } else {
        ebenenwahl.datenaufzeichenebeneladen = dia.getbool56(aufebene);
    }
    ebenenwahl.ebenenbezeichnungladen = 6;
    return true;
}
