/*
 * Builds the dialogs for pens, grid and text sizes and carries their answers into the settings and
 * the drawn objects. They share hauptdialog: it is filled anew after init, run by doit and read
 * through the ids its add calls returned, so fields are read before the next init. Side buttons
 * such as colour or load go round a loop that rebuilds the dialog from the stored values. Pen
 * changes to selected objects are recorded in undoliste first, while text sizes are scaled in the
 * objects and the undo copies alike. The remaining methods mark objects by layer, gather the
 * extent and compose the layer text.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "base/dialogs/diazuvo.h"
#include "base/dialogs/farben.h"
#include "base/dialogs/meldung.h"
#include "base/dialogs/uebersetzer.h"
#include "base/schalter.h"
#include "base/textcodec.h"
#include "base/umgebung.h"
#include "base/zahltext.h"
#include "drawing/editor/zeichnung.h"
#include "drawing/editor/zeichnungsumgebung.h"

// The pens dialog, the pen buttons, select all, the grid, the text sizes
// after new picture coordinates, the extent and the layer text.

namespace {

constexpr int zeile = 36;
// The order is part of the stored data: list position 1 is kept as 0, position 4 as 3. A new entry
// belongs at the end, and the clamps to 3 must grow with it.
constexpr std::string_view strichelarten = "durchgezogen|gestrichelt|strichpunktiert|punktiert|";
// Position minus one is the kind handed to setzelinienart, so the 15 entries give 0 to 14. The
// dimension lines take positions 2 to 6, which the pens dialog relies on when it ties fields to
// this list.
constexpr std::string_view linienarten =
    "normale Linie|Maßlinie 1 Stelle|Maßlinie 2 Stellen|Maßlinie 3 Stellen|Maßlinie 4 Stellen|Maßlinie 5 Stellen|"
    "Pfeil (Anfang)|Pfeil (Ende)|zwei Pfeile|Geländelinie|Böschungslinie|Schraffurlinie|\"Graslinie\"|"
    "Höhensymbol|GW-Symbol|";

// std::clamp would hand a NaN through unchanged, so non-finite values are caught first. They give
// the lower bound, even plus infinity.
float begrenzt(double w, double a, double b) {
    return static_cast<float>(std::isfinite(w) ? std::clamp(w, a, b) : a);
}

// The controls of one pen's row.
struct rstiftzeile {
    int farbe = 0, breite = 0, strichel = 0, laenge = 0, art = 0, groesse = 0, pfeil = 0, strich = 0;
};

}  // namespace

void tdrwlet::meldungspeicherplatzmangel() {
    (void)basisumgebung->uebersetztemeldungsbox("Speicherplatzmangel", "Keine weiteren Objekte !|", "OK      |", 1);
}

// ---------------------------------------------------------------- pens

void tdrwlet::stiftdialogwerte(const std::array<int, 3>& breite, const std::array<int, 3>& strichel,
                               const std::array<int, 3>& laenge, const std::array<int, 3>& art,
                               const std::array<int, 3>& groesse, const std::array<int, 3>& pfeil,
                               const std::array<int, 3>& strich) {
    // Takes over the three rows of the dialog that doit has just run; each array holds one
    // column's ids by pen. Every number starts from the stored value, so a field that getdoub
    // leaves alone changes nothing.
    const tdiazuvo& dia = hauptdialog;
    for (std::size_t i = 0; i < 3; ++i) {
        double w = vorlagen.stifte[i].penwidth;
        dia.getdoub(breite[i], w);
        // Zero, negative and non-finite widths all become 0. The cap comes before the conversion,
        // so the value fits a float.
        vorlagen.stifte[i].penwidth = std::isfinite(w) && w > 0 ? static_cast<float>(std::min(w, 1e6)) : 0.0f;
        vorlagen.aktartstrichel[i] = std::clamp(dia.getlistcombosel(strichel[i]) - 1, 0, 3);
        double l = vorlagen.aktstrichellaenge[i];
        dia.getdoub(laenge[i], l);
        // A dash length that is not positive turns the pen solid, whatever the list says. This has
        // to follow the reading of the list, because it overrides that choice: dashed with length
        // 0 is stored as kind 0, length 0.
        if (!std::isfinite(l) || !(l > 0)) {
            vorlagen.aktartstrichel[i] = 0;
            l = 0;
        }
        vorlagen.aktstrichellaenge[i] = static_cast<float>(std::min(l, 1e6));
        const std::int32_t k = std::clamp(dia.getlistcombosel(art[i]) - 1, 0, 14);
        // The bits start from zero, so arrow and stroke flags of an earlier kind do not linger.
        // They are read back only for dimension lines.
        std::int32_t bits = 0;
        setzelinienart(bits, k);
        // aktrmag holds tenths of the value shown: 2.5 in the field is stored as 25, and the limit
        // of 100 is 10.0 in the field. For a kind that neither branch below accepts, the stored
        // size stays and the typed one is dropped.
        double g = vorlagen.aktrmag[i] / 10.0;
        dia.getdoub(groesse[i], g);
        if (istmasslinie(bits)) {
            vorlagen.aktrmag[i] = begrenzt(g * 10, 0, 100);
            setzemitmasspfeilen(bits, dia.getbool56(pfeil[i]));
            setzemitmassstrichen(bits, dia.getbool56(strich[i]));
        } else if (istpfeillinie(bits) || istgelaendelinie(bits) || istboeschungslinie(bits) || istsymbollinie(bits)) {
            vorlagen.aktrmag[i] = begrenzt(g * 10, 0, 100);
        }
        vorlagen.aktmybits1[i] = bits;
    }
}

// Edits vorlagen directly, round after round, until OK or cancel. Each round fills the controls
// from vorlagen, so whatever should survive a round must be stored there before the loop
// continues.
void tdrwlet::aenderestiftbreiten() {
    // Cancel restores these five arrays, also after several rounds with colour buttons. The
    // current pen is not among them because this method writes it only on OK.
    const auto alt = std::make_tuple(vorlagen.stifte, vorlagen.aktartstrichel, vorlagen.aktstrichellaenge,
                                     vorlagen.aktmybits1, vorlagen.aktrmag);
    // Taken before the loop, so that the comparison after OK is with the pen that was current on
    // opening.
    const std::int32_t stiftvorher = vorlagen.aktstift;
    const bool ausgebaut = cadversion() >= 2;
    for (;;) {
        tdiazuvo& dia = hauptdialog;
        dia.init(hhwnd_, "Stifte ändern", 0);
        const trahmenmarke stiftzeilen = dia.umrahmungab();
        const int x0 = ausgebaut ? 10 : 0;
        int y = ausgebaut ? 20 : 0;
        const int xs[] = {0, 70, 140, 300, 370, 600, 680, 740};
        dia.add(x0 + xs[0], y, "Farbe", dialogart::text, 0);
        dia.add(x0 + xs[1], y, "Breite", dialogart::text, 0);
        dia.add(x0 + xs[2], y, "Strichelung", dialogart::text, 0);
        dia.add(x0 + xs[3], y, "Länge", dialogart::text, 0);
        dia.add(x0 + xs[4], y, "Art", dialogart::text, 0);
        dia.add(x0 + xs[5], y, "Größe", dialogart::text, 0);
        dia.add(x0 + xs[6], y, "Maß-", dialogart::text, 0);
        dia.add(x0 + xs[7], y, "Maß-", dialogart::text, 0);
        y += 18;
        dia.add(x0 + xs[0], y, "Nr.", dialogart::text, 0);
        dia.add(x0 + xs[1], y, "[mm]", dialogart::text, 0);
        dia.add(x0 + xs[3], y, "[mm]", dialogart::text, 0);
        dia.add(x0 + xs[5], y, "[mm]", dialogart::text, 0);
        dia.add(x0 + xs[6], y, "Pfeil", dialogart::text, 0);
        dia.add(x0 + xs[7], y, "Strich", dialogart::text, 0);
        y += 24;
        const int yzeilen = y;
        // The ids are kept by column, then by pen. That lets stiftdialogwerte use one index for a
        // whole row, and lets the search in farbe give the pen directly.
        std::array<int, 3> farbe{}, breite{}, strichel{}, laenge{}, art{}, groesse{}, pfeil{}, strich{};
        for (std::size_t i = 0; i < 3; ++i) {
            const rstifttype_ext& s = vorlagen.stifte[i];
            farbe[i] =
                dia.addfarbbutton(x0 + xs[0], y, std::to_string(i + 1), dialogart::knopf, "DD", s.r, s.g, s.b, 1);
            breite[i] = dia.add(x0 + xs[1], y, zahltext(s.penwidth, 4, 2), dialogart::zahlfeld, 1);
            strichel[i] = dia.addcombo(x0 + xs[2], y, strichelarten, 150, 120,
                                       std::clamp(vorlagen.aktartstrichel[i], 0, 3) + 1, 0);
            laenge[i] = dia.add(x0 + xs[3], y, zahltext(vorlagen.aktstrichellaenge[i], 4, 1), dialogart::zahlfeld, 1);
            art[i] = dia.addcombo(x0 + xs[4], y, linienarten, 220, 300, getlinienart(vorlagen.aktmybits1[i]) + 1, 0);
            groesse[i] = dia.add(x0 + xs[5], y, zahltext(vorlagen.aktrmag[i] / 10.0, 4, 1), dialogart::zahlfeld, 1);
            pfeil[i] = dia.add(x0 + xs[6], y, "", getmitmasspfeilen(vorlagen.aktmybits1[i]), 1);
            strich[i] = dia.add(x0 + xs[7], y, "", getmitmassstrichen(vorlagen.aktmybits1[i]), 1);
            // The size field is tied to positions 2 to 15, every kind but the plain line. The
            // arrow and stroke boxes are tied to 2 to 6, the dimension lines.
            dia.swapaktivlistcombo(art[i], 2, 15, groesse[i]);
            dia.swapaktivlistcombo(art[i], 2, 6, pfeil[i]);
            dia.swapaktivlistcombo(art[i], 2, 6, strich[i]);
            y += zeile;
        }
        // An id of 0 means that the button was not added. The tests against 0 below keep a doit
        // result of 0 from being taken for one of these buttons.
        int aktuell = 0, laden = 0, speichern = 0;
        if (ausgebaut) {
            dia.addumrahmung(stiftzeilen, "Stifte", 0);
            y += 20;
            std::string eintraege;
            for (int i = 1; i <= 3; ++i) {
                eintraege += uebersetzedialog("Stift ") + std::to_string(i) + "|";
            }
            const trahmenmarke stiftwahl = dia.umrahmungab();
            aktuell = dia.addcombo(10, y + 20, eintraege, 150, 100, std::clamp(vorlagen.aktstift, 1, 3), 1);
            dia.addumrahmung(stiftwahl, "Aktuellen Stift setzen", 0);
            const trahmenmarke knoepfe = dia.umrahmungab();
            laden = dia.add(300, y + 20, "&Laden     ", dialogart::ok, 0);
            speichern = dia.add(440, y + 20, "&Speichern ", dialogart::ok, 0);
            dia.addumrahmung(knoepfe, "Aktionen", 0);
            y += 80;
        }
        (void)yzeilen;
        const int ok = dia.okabbruchzeile(y, 0, "&OK       ", 150, "&Abbruch  ");
        const int w = dia.doit(false);
        if (w == laden && laden != 0) {
            (void)standardwerteladen(false);
            continue;
        }
        if (w == speichern && speichern != 0) {
            (void)standardwertespeichern();
            continue;
        }
        // Finds the pen whose colour button ended the dialog. Anything that is neither such a
        // button nor OK counts as cancel.
        const auto knopf = std::find(farbe.begin(), farbe.end(), w);
        if (w != ok && knopf == farbe.end()) {
            // The order must match the tuple in alt exactly; two members of one type swapped here
            // would compile and exchange their values.
            std::tie(vorlagen.stifte, vorlagen.aktartstrichel, vorlagen.aktstrichellaenge, vorlagen.aktmybits1,
                     vorlagen.aktrmag) = alt;
            return;
        }
        // Runs for the colour buttons as well as for OK. Without it, typed widths and lengths
        // would be lost when the next round rebuilds the dialog.
        stiftdialogwerte(breite, strichel, laenge, art, groesse, pfeil, strich);
        if (knopf != farbe.end()) {
            rstifttype_ext& s = vorlagen.stifte[static_cast<std::size_t>(knopf - farbe.begin())];
            (void)stiftfarbdialog(s, "Stifte", false);
            continue;
        }
        if (ausgebaut) {
            vorlagen.aktstift = std::clamp(dia.getlistcombosel(aktuell), 1, 3);
            // Pen 1 gives stift1 itself and pen 3 gives stift1 + 2, so the three commands must
            // stay consecutive. The local variable knopf does not hide the scope, since a lookup
            // before :: passes over variables.
            if (vorlagen.aktstift != stiftvorher) {
                (void)werkzeugbefehl(knopf::stift1 - 1 + vorlagen.aktstift);
            }
        }
        return;
    }
}

// If selected objects carry a width or colour, the dialog to change them comes first, and pen n
// becomes current only after OK. Cancel keeps the old pen and resets the button. With nothing
// suitable selected, the pen changes at once.
void tdrwlet::stiftwaehlen(int n) {
    const std::int32_t neu = std::clamp(n, 1, 3);
    bool breitegilt = false, farbegilt = false;
    float breite = 0;
    rcolor_ext farbe{};
    for (int i = 0; i < objektliste.count(); ++i) {
        const tobjekt_drwlet& o = objektliste.get(i);
        std::int32_t was = 0;
        float w = 0;
        rcolor_ext c{};
        if (o.geloescht || o.janein != 1 || !o.getstift_farbe(was, w, c)) {
            continue;
        }
        // Bit 1 of was stands for a width, bit 2 for a colour. The first selected object in list
        // order that has one supplies the preset, so width and colour can come from different
        // objects.
        if ((was & 1) != 0 && !breitegilt) {
            breitegilt = true;
            breite = w;
        }
        if ((was & 2) != 0 && !farbegilt) {
            farbegilt = true;
            farbe = c;
        }
    }
    if (breitegilt || farbegilt) {
        for (;;) {
            tdiazuvo& dia = hauptdialog;
            dia.init(hhwnd_, "Farbe und Linien für selektierte Objekte", 0);
            const int fk =
                dia.addfarbbutton(0, 0, "Neue &Farbe", dialogart::knopf, "DDD", farbe.r, farbe.g, farbe.b, 0);
            const int fb = dia.add(250, 0, "ä&ndern", tdiazuvo::setze56(farbegilt), 0);
            const int bf =
                dia.feldzeile(0, 150, zeile, "Neue Breite [mm]", zahltext(breite, 5, 2), dialogart::zahlfeld);
            const int bb = dia.add(250, zeile, "ä&ndern", tdiazuvo::setze56(breitegilt), 0);
            dia.setzeaktiv(fb, farbegilt);
            dia.setzeaktiv(bb, breitegilt);
            const int ok = dia.okabbruchzeile(2 * zeile + 10, 0, "&OK        ", 150, "&Abbruch   ");
            const int w = dia.doit(false);
            if (w != ok && w != fk) {
                // The button shows the pen that stays current.
                werkzeug_.stiftknopfsetzen(vorlagen.aktstift);
                return;
            }
            double b = breite;
            dia.getdoub(bf, b);
            if (!std::isfinite(b)) {
                b = breite;
            }
            // A negative width is let through here, because the test further down has to see it.
            // It is then set to 0 and the dialog shown again instead of being applied.
            breite = static_cast<float>(std::min(b, 1e6));
            const bool farbeaendern = farbegilt && dia.getbool(fb);
            const bool breiteaendern = breitegilt && dia.getbool(bb);
            if (w == fk) {
                (void)farbdialogname(farbe.r, farbe.g, farbe.b, "Farbe", false);
                continue;
            }
            if (breite < 0) {
                breite = 0;
                continue;
            }
            // Both boxes ticked give 3, the width alone 1, the colour alone 2. With 0 no object is
            // touched, but OK still clears the selection and switches the pen.
            const std::int32_t was = (breiteaendern ? 1 : 0) | (farbeaendern ? 2 : 0);
            if (was != 0) {
                // False for the first object opens an undo step, true for the others adds them to
                // it, so one undo takes back the whole change. Each object is recorded before it
                // is altered.
                bool offen = false;
                for (int i = 0; i < objektliste.count(); ++i) {
                    tobjekt_drwlet& o = objektliste.get(i);
                    if (!o.geloescht && o.janein == 1) {
                        (void)undoliste.addgeaendert(offen, i, false, objektliste, redoliste);
                        offen = true;
                        o.aenderestift_farbe(was, breite, farbe);
                    }
                }
                objektesave_ = false;
            }
            allesabwaehlen();
            zeichnungsumgebung->ansichtneuzeichnen();
            break;
        }
    }
    vorlagen.aktstift = neu;
    werkzeug_.stiftknopfsetzen(vorlagen.aktstift);
}

// ---------------------------------------------------------------- selection and grid

void tdrwlet::allesmarkieren() {
    auswahl_.arbeitsobjektsetzen(-1);
    auswahl_.griffvergessen();
    werkzeug_.bezier.aus();
    for (int i = 0; i < objektliste.count(); ++i) {
        tobjekt_drwlet& o = objektliste.get(i);
        // Every object gets a fresh mark, so earlier marks on others are cleared. A selection
        // layer of 0 or less stands for all layers; with 3, only undeleted objects on layer 3 are
        // taken, and only if that layer is shown.
        const bool nehmen = !o.geloescht && ebeneinbits(drwlet_ebenen_darstellen_bits_, o.ebene) &&
                            (aktu_auswahlebene_ <= 0 || o.ebene == aktu_auswahlebene_);
        o.janein = nehmen ? 1 : 0;
    }
    auswahl_.zeigen(false);
    auswahlwerkzeug();
    getpaint_sel_umriss(false);
    if (etwasselektiert()) {
        setes_ist_was_selektiert(true);
    }
    zeichnungsumgebung->ansichtneuzeichnen();
}

// Returns true only after OK; cancel leaves before any setting is written.
bool tdrwlet::rastereinstellen() {
    tdiazuvo& dia = hauptdialog;
    dia.init(hhwnd_, "Raster einstellen", 0);
    const int an = dia.add(0, 0, "Raster &verwenden", tdiazuvo::setze56(einstellungen.mitraster == schalterja), 0);
    const int fx = dia.feldzeile(20, 150, zeile, "x " + getkoordtextx(), zahltext(einstellungen.xraster, 8, 3),
                                 dialogart::zahlfeld, 1);
    const int fy = dia.feldzeile(20, 150, 2 * zeile, "y " + getkoordtexty(), zahltext(einstellungen.yraster, 8, 3),
                                 dialogart::zahlfeld, 1);
    dia.swapaktiv(an, fx);
    dia.swapaktiv(an, fy);
    const int ok = dia.okabbruchzeile(3 * zeile + 10, 0, "&OK         ", 150, "&Abbruch    ");
    if (dia.doit(false) != ok) {
        return false;
    }
    einstellungen.mitraster = dia.getbool56(an);
    double x = einstellungen.xraster, y = einstellungen.yraster;
    dia.getdoub(fx, x);
    dia.getdoub(fy, y);
    // Zero, negative and non-finite spacings fall back to 0.1, so both spacings are positive after
    // OK.
    einstellungen.xraster = std::isfinite(x) && x > 0 ? x : 0.1;
    einstellungen.yraster = std::isfinite(y) && y > 0 ? y : 0.1;
    return true;
}

// ---------------------------------------------------------------- picture coordinates

void tdrwlet::getschriftgroessenanpassen(double xm2_xm1, double ym2_ym1) {
    // Keeps the old picture width and height. This must run before the coordinates change, because
    // schriftgroessenanpassen divides these values by the new ones.
    dxschriftgroesse = xm2_xm1;
    dyschriftgroesse = ym2_ym1;
}

// The factors are old extent over new: 100 remembered and 200 now gives 0.5, so texts shrink with
// the picture. A zero extent gives factor 0 instead of a division by zero.
void tdrwlet::schriftgroessenanpassen(double xm2_xm1, double ym2_ym1, bool binindomausrad) {
    const double fx = xm2_xm1 != 0 ? dxschriftgroesse / xm2_xm1 : 0;
    const double fy = ym2_ym1 != 0 ? dyschriftgroesse / ym2_ym1 : 0;
    if (!std::isfinite(fx) || !std::isfinite(fy) || (fx == 0 && fy == 0) ||
        (std::fabs(fx - 1) < 0.0001 && std::fabs(fy - 1) < 0.0001)) {
        return;
    }
    // Looked up before the question, so a drawing without texts never brings up the dialog.
    bool texte = false;
    for (int i = 0; i < objektliste.count() && !texte; ++i) {
        texte = objektliste.get(i).texte != nullptr;
    }
    if (!texte) {
        return;
    }
    // A wheel zoom must not stop for a dialog. The first one, if asking is still on, turns asking
    // off and adjusting on; war_in_domausrad_ limits that to once, so later changes to the
    // settings stand.
    if (binindomausrad) {
        if (!war_in_domausrad_ && einstellungen.neuebildkoordinatenabfragen == 5) {
            einstellungen.neuebildkoordinatenabfragen = 6;
            einstellungen.DrawletSchriftgroessenanpassen = 5;
        }
        war_in_domausrad_ = true;
    } else if (einstellungen.neuebildkoordinatenabfragen == 5) {
        tdiazuvo& dia = hauptdialog;
        dia.init(hhwnd_, "Neue Bild-Koordinaten", 0);
        const int anpassen = dia.add(0, 0, "Drawlet-CAD-Schriftgrößen anpassen",
                                     tdiazuvo::setze56(einstellungen.DrawletSchriftgroessenanpassen == schalterja), 0);
        const int weiter = dia.add(0, zeile, "Weiterhin abfragen", dialogart::kreuzan, 0);
        const int ok = dia.okabbruchzeile(2 * zeile + 10, 0, "&OK         ", 150, "&Abbruch    ");
        if (dia.doit(false) != ok) {
            return;
        }
        einstellungen.DrawletSchriftgroessenanpassen = dia.getbool56(anpassen);
        einstellungen.neuebildkoordinatenabfragen = dia.getbool56(weiter);
    }
    // The wheel scales regardless of the setting. Otherwise the stored answer decides, also when
    // the question itself is switched off.
    if (!binindomausrad && einstellungen.DrawletSchriftgroessenanpassen != 5) {
        return;
    }
    const auto anpassen = [fx, fy](tobjekt_drwlet& o) {
        ttexte_drwlet* t = o.texte.get();
        if (t == nullptr) {
            return;
        }
        const double a = t->wink * 3.1415926535897932385 / 180;
        // The factor is taken along the text direction. With fx 0.5 and fy 1, a text at 0 degrees
        // is halved, one at 90 degrees keeps its size and one at 45 degrees gets about 0.79.
        const double f = std::hypot(std::cos(a) * fx, std::sin(a) * fy);
        const double neu = t->gross * f;
        if (std::isfinite(neu)) {
            t->gross = static_cast<float>(std::clamp(neu, 0.0, 1e30));
        }
    };
    // Deleted objects are scaled too, so one that is brought back fits the others.
    for (int i = 0; i < objektliste.count(); ++i) {
        anpassen(objektliste.get(i));
    }
    // The sizes follow the zoom without a step: the steps' copies follow too.
    undoliste.kopienaendern(anpassen);
    redoliste.kopienaendern(anpassen);
}

// The bounds are handed from object to object and not initialised here, so the caller must preset
// them. Without undeleted objects they come back unchanged.
void tdrwlet::minmaxbestimmen(double& xmin, double& xmax, double& ymin, double& ymax, double abshoehe) const {
    for (int i = 0; i < objektliste.count(); ++i) {
        const tobjekt_drwlet& o = objektliste.get(i);
        if (!o.geloescht) {
            o.minmaxbestimmen(xmin, xmax, ymin, ymax, abshoehe);
        }
    }
}

// ---------------------------------------------------------------- layer text

std::string tdrwlet::ebenentextvon(std::int32_t ebene) const {
    if (cadversion() == 3 && ebene >= 1 && ebene <= ebenenanzahl) {
        return ebenennamezeigen(ebene);
    }
    return uebersetzedialog("Ebene ") + ganzzahltext(ebene, 2);
}

// Joins the drawing layer and the selection layer. Outside version 3, with drawing layer 4 and no
// selection layer, the result is "CAD-Ebenen: 4 / Alle ".
std::string tdrwlet::getebenentext() const {
    if (!getaktiv()) {
        return {};
    }
    const std::int32_t z = aktzeichenebene_;
    std::string s;
    if (cadversion() == 3 && z >= 1 && z <= ebenenanzahl) {
        std::string name = ebenennamezeigen(z);
        // Strips blanks at both ends: for "  ab " a is 2, the last letter is at 3, and two
        // characters remain. A name of blanks only has no such position and becomes empty, which
        // also keeps substr from throwing.
        const auto a = name.find_first_not_of(' ');
        name = a == std::string::npos ? std::string() : name.substr(a, name.find_last_not_of(' ') - a + 1);
        s = std::string("Ebenen:") + " " + alsname(utf8anfang(name, 22)) + " / ";
    } else {
        s = std::string("CAD-Ebenen:") + " " + std::to_string(z) + " / ";
    }
    // Coupled layers come first: the drawing layer's number is then shown even if
    // aktu_auswahlebene_ holds another.
    if (ucollec.auswahlgleichzeichenebene) {
        s += std::to_string(z);
    } else if (aktu_auswahlebene_ > 0) {
        s += std::to_string(aktu_auswahlebene_);
    } else {
        s += "Alle ";
    }
    return s;
}
