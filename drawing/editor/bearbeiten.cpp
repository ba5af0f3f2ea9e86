/*
 * Carries out the editing commands of a drawing, from the dialog that asks for values to the
 * repaint. Commands follow one pattern: check that there is something to work on, let the user set
 * the values, record each object in undoliste, change it, clear objektesave_ and have the view
 * painted again. A flag that is false for the first object and true for the later ones joins all
 * entries of a command into one undo step. The values entered last stay in befehlswerte and fill
 * the next dialog. wmkeydown and wmrbuttonup turn keys and the right button into these commands.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <new>
#include <numbers>
#include <vector>

#include "base/dialogs/abbruch.h"
#include "base/dialogs/diazuvo.h"
#include "base/dialogs/farben.h"
#include "base/dialogs/meldung.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/schalter.h"
#include "base/zahltext.h"
#include "base/zuletzt.h"
#include "drawing/editor/zeichnung.h"
#include "drawing/editor/zeichnungsumgebung.h"
#include "drawing/model/eigenschaften.h"
#include "graphics/plot.h"
#include "platform/plattform.h"

// The editing commands of a drawing: undo and redo, deleting, rotating,
// multiplying, styles, zooming, and the right button and key handlers.

namespace {

// The height of a dialog row; controls are placed at multiples of it, so the row after eight
// others starts at 8 * 28 = 224.
constexpr int zeile = 28;

// Virtual-key codes of the keys handled.
constexpr int vkzurueck = 0x08, vkeinfg = 0x2D, vkentf = 0x2E, vkf11 = 0x7A, vkf12 = 0x7B;

void piep() { plattform.system->piepen(); }

void klemmbrettknoepfe() {
    // zeichnungsklemmbrett may give null, and the command then goes on without this refresh.
    if (auto* k = zeichnungsklemmbrett()) {
        k->aendereitems();
    }
}

// The seven kinds of the delete and statistics dialogs.
constexpr std::array<tcollecart, 7> arten = {tcollecart::cl_linie_,  tcollecart::cl_text_,    tcollecart::cl_bitmap_,
                                             tcollecart::cl_poly_,   tcollecart::cl_bezier_,   tcollecart::cl_tabelle_,
                                             tcollecart::cl_diagramm_};

// The result indexes arten and also the counts, captions and check boxes of objektartenloeschen,
// which must keep the same order. A deleted object or one of another kind gives -1 and so is
// neither counted nor removed.
int artindex(const tobjekt_drwlet& o) {
    for (std::size_t k = 0; k < arten.size(); ++k) {
        if (!o.geloescht && o.art == arten[k]) {
            return static_cast<int>(k);
        }
    }
    return -1;
}

}  // namespace

bool tzeichnungsumgebung::janeinfrage(std::string_view titel, std::string_view text) {
    // Only a clear yes counts; no and cancel both come back as false.
    return plattform.system->janeinabbruch(geraetezustand.hauptfenster, titel, text) == tantwort::ja;
}

bool tdrwlet::hatwerkzeugfenster() const { return getaktiv(); }

// ---------------------------------------------------------------- undo and redo

void tdrwlet::selektionaktualisieren() {
    // Undo, redo and copying can change which objects are marked and how far they reach. So the
    // frame is measured anew, or, with no mark left, the working object and the Bezier tool are
    // reset as well.
    if (etwasselektiert()) {
        getpaint_sel_umriss(false);
        setes_ist_was_selektiert(true);
    } else {
        auswahl_.arbeitsobjektsetzen(0);
        werkzeug_.bezier.aus();
        allesabwaehlen();
    }
}

// The step taken back is handed to redoliste, from where redobefehl can fetch it. With nothing to
// undo the function returns before anything is changed or painted.
bool tdrwlet::undobefehl() {
    if (!undoliste.undo(bild_.mx_mx, bild_.my_my, objektliste, redoliste)) {
        return false;
    }
    double a = 0, b = 0, c = 0, d = 0;
    // Only some steps supply these four values; the follow-up work runs just for them.
    if (undoliste.getxm1ym1xm2ym2(a, b, c, d)) {
        tue_nochwas_fuerxm1ym1_undo(a, b, c, d);
    }
    objektesave_ = false;
    selektionaktualisieren();
    zeichnungsumgebung->ansichtneuzeichnen();
    return true;
}

// The mirror of undobefehl: the two lists change places, so a step repeated here can be undone
// again.
bool tdrwlet::redobefehl() {
    if (!redoliste.redo(bild_.mx_mx, bild_.my_my, objektliste, undoliste)) {
        return false;
    }
    double a = 0, b = 0, c = 0, d = 0;
    if (redoliste.getxm1ym1xm2ym2(a, b, c, d)) {
        tue_nochwas_fuerxm1ym1_redo(a, b, c, d);
    }
    objektesave_ = false;
    selektionaktualisieren();
    zeichnungsumgebung->ansichtneuzeichnen();
    return true;
}

// ---------------------------------------------------------------- deleting

bool tdrwlet::selektierteloeschen(bool& geloescht) {
    // The two results differ: the return value says whether there was a selection to act on,
    // geloescht whether an object really went. wmkeydown needs the first to decide if it should
    // try the object under the pointer instead.
    geloescht = false;
    if (getartcad() != DWLbewegen_ || !etwasselektiert()) {
        return false;
    }
    for (int i = objektliste.count() - 1; i >= 0; --i) {
        const auto& o = objektliste.get(i);
        if (o.janein == 1 && !o.geloescht) {
            (void)undoliste.addgeloescht(geloescht, i, objektliste, redoliste);
            geloescht = true;
        }
    }
    if (geloescht) {
        objektesave_ = false;
    }
    klemmbrettknoepfe();
    // The marks may be cleared only now, since the loop above chooses the objects by them.
    allesabwaehlen();
    zeichnungsumgebung->ansichtneuzeichnen();
    return true;
}

// Marks play no part here: each object not yet deleted goes, all in one undo step. If there was
// none, the function returns false and leaves tools and selection as they were.
bool tdrwlet::alleobjekteloeschen() {
    bool offen = false;
    for (int i = objektliste.count() - 1; i >= 0; --i) {
        if (!objektliste.get(i).geloescht) {
            (void)undoliste.addgeloescht(offen, i, objektliste, redoliste);
            offen = true;
        }
    }
    if (!offen) {
        return false;
    }
    objektesave_ = false;
    auswahl_.arbeitsobjektsetzen(-1);
    werkzeug_.polylinie.polygonvergessen();
    // The mouse state must not go on pointing at objects that are now deleted; 0 is the value
    // wmrbuttonup takes for none.
    maus_.akttext = maus_.aktlinie = maus_.aktbitmap = 0;
    allesabwaehlen();
    zeichnungsumgebung->ansichtneuzeichnen();
    return true;
}

bool tdrwlet::objektartenloeschen() {
    // With a selection in the move tool only marked objects are counted and deleted, otherwise
    // those of the whole drawing. The choice is fixed here, so that counting, deleting and the
    // clean-up at the end agree.
    const bool auswahl = getartcad() == DWLbewegen_ && etwasselektiert();
    std::array<int, arten.size()> zahl{};
    int gesamt = 0;
    for (int i = 0; i < objektliste.count(); ++i) {
        const auto& o = objektliste.get(i);
        const int k = artindex(o);
        if (k >= 0 && (!auswahl || o.janein == 1)) {
            ++zahl[static_cast<std::size_t>(k)];
            ++gesamt;
        }
    }
    if (gesamt == 0) {
        return false;
    }
    // The captions stand in the order of arten, because the same k picks the count, the text and
    // the box.
    static constexpr std::array<std::string_view, arten.size()> texte = {
        " Linien-Objekte löschen",  " Text-Objekte löschen",    " Grafik-Objekte löschen",
        " Polygon-Objekte löschen", " Bezier-Objekte löschen",  " Tabellen-Objekte löschen",
        " Diagramm-Objekte löschen"};
    tdiazuvo& dia = hauptdialog;
    dia.init(hhwnd_, uebersetzedialog("Löschen"), 1);
    dia.add(0, 0, std::to_string(gesamt) + uebersetzedialog(" Objekte insgesamt"), dialogart::text, 1);
    std::array<int, arten.size()> box{};
    for (std::size_t k = 0; k < arten.size(); ++k) {
        // Row 0 holds the total, so kind k stands in row k + 1: the first box at 28, the seventh
        // at 196 and the buttons below them at 224.
        box[k] = dia.add(0, static_cast<int>(k + 1) * zeile, std::to_string(zahl[k]) + uebersetzedialog(texte[k]),
                         dialogart::kreuzan, 1);
        if (zahl[k] == 0) {
            // A kind without objects still shows its 0 but cannot be ticked.
            dia.setzeaktiv(box[k], false);
        }
    }
    const int y = static_cast<int>(arten.size() + 1) * zeile;
    const int ok = dia.okabbruchzeile(y, 0, "&OK", 150, "&Abbruch");
    if (dia.doit(false) == ok) {
        std::array<bool, arten.size()> weg{};
        for (std::size_t k = 0; k < arten.size(); ++k) {
            // The boxes are read into weg before any object is deleted, and a kind that had no
            // objects is never taken.
            weg[k] = zahl[k] > 0 && dia.getbool(box[k]);
        }
        bool offen = false;
        for (int i = objektliste.count() - 1; i >= 0; --i) {
            const auto& o = objektliste.get(i);
            const int k = artindex(o);
            // This is the test used for counting, with the ticked kinds added, so the number shown
            // beside a box is the number deleted.
            if (k >= 0 && (!auswahl || o.janein == 1) && weg[static_cast<std::size_t>(k)]) {
                (void)undoliste.addgeloescht(offen, i, objektliste, redoliste);
                offen = true;
            }
        }
        if (offen) {
            objektesave_ = false;
        }
    }
    if (auswahl) {
        // Marked objects of kinds not ticked remain selected, so the frame is drawn around what is
        // left, or hidden if nothing is.
        getpaint_sel_umriss(false);
        auswahl_.zeigen(etwasselektiert());
    } else {
        allesabwaehlen();
    }
    klemmbrettknoepfe();
    zeichnungsumgebung->ansichtneuzeichnen();
    return false;
}

// ---------------------------------------------------------------- rotating and multiplying

bool tdrwlet::objektedrehen() {
    // Both tests come before the dialog, so a command that cannot work does not ask for an angle
    // first.
    if (!etwasselektiert()) {
        (void)mymessagebox("Fehler", "Keine Objekte !|", "OK      |", 1, false);
        return false;
    }
    if (getartcad() != DWLbewegen_) {
        return false;
    }
    tdiazuvo& dia = hauptdialog;
    dia.init(hhwnd_, uebersetzedialog("Objekte drehen"), 1);
    const int feld =
        dia.feldzeile(0, 200, 0, "Drehwinkel [°]:", zahltext(befehlswerte.drehwinkel, 8, 3), dialogart::zahlfeld);
    const int ok = dia.okabbruchzeile(zeile, 0, "&OK", 150, "&Abbruch");
    if (dia.doit(false) != ok) {
        return false;
    }
    // w starts with the last angle, so if getdoub leaves it alone that angle is used again. A
    // value that is not finite ends the command before it reaches befehlswerte.
    double w = befehlswerte.drehwinkel;
    dia.getdoub(feld, w);
    if (!std::isfinite(w)) {
        return false;
    }
    befehlswerte.drehwinkel = w;
    // Only the rectangles turned are made polygons.
    for (int i = 0; i < objektliste.count(); ++i) {
        const auto& o = objektliste.get(i);
        if (o.janein == 1 && o.istrechteck()) {
            // changerechteckzupoly takes a 1-based number, hence i + 1. The change comes before
            // the centre is measured and before the turn is recorded, so both work on the
            // polygons.
            changerechteckzupoly(i + 1);
        }
    }
    // The dialog works in degrees, the sine and cosine in radians: 90 becomes about 1.5708. The
    // undo entry gets the radians, while drehen receives sine, cosine and the degrees.
    const double b = befehlswerte.drehwinkel * 3.1415926535897932385 / 180;
    const double c = std::cos(b), s = std::sin(b);
    // The frame must be current here, because its centre is the point all objects turn around: a
    // frame from (0, 0) to (10, 4) turns about (5, 2).
    getpaint_sel_umriss(false);
    const double xm = (auswahl_.xsel1() + auswahl_.xsel2()) / 2, ym = (auswahl_.ysel1() + auswahl_.ysel2()) / 2;
    bool offen = false;
    for (int i = objektliste.count() - 1; i >= 0; --i) {
        auto& o = objektliste.get(i);
        if (o.janein != 1 || o.geloescht) {
            continue;
        }
        (void)undoliste.addgedreht(offen, i, xm, ym, b, objektliste, redoliste);
        offen = true;
        // The object is turned only after its undo entry has been made with the same centre and
        // angle.
        o.drehen(c, s, xm, ym, befehlswerte.drehwinkel, bild_.mx_mx, bild_.my_my);
    }
    klemmbrettknoepfe();
    objektesave_ = false;
    // A turned selection reaches differently far in x and y, so its frame is measured a second
    // time.
    getpaint_sel_umriss(false);
    zeichnungsumgebung->ansichtneuzeichnen();
    return true;
}

bool tdrwlet::objektevervielfaeltigen() {
    if (!etwasselektiert()) {
        (void)mymessagebox("Vervielfältigen", "Kein Objekt markiert !|", "OK      |", 1, false);
        return false;
    }
    // The count is edited in a local copy and reaches befehlswerte only once it lies between 1 and
    // 1000.
    std::int32_t anzahl = befehlswerte.anzverv;
    // The dialog comes back until the count is valid or the user cancels. The offsets are stored
    // before the count is tested, so they are still there when it is shown again.
    for (;;) {
        tdiazuvo& dia = hauptdialog;
        dia.init(hhwnd_, uebersetzedialog("Objekte vervielfältigen"), 1);
        const int fanz =
            dia.feldzeile(0, 250, 0, "Anzahl Vervielfältigungen:", ganzzahltext(anzahl, 3), dialogart::ganzzahlfeld);
        const int fdx = dia.feldzeile(0, 250, zeile, "dx " + koordtextx + ":", zahltext(befehlswerte.dxverv, 10, 4),
                                      dialogart::zahlfeld, 1);
        const int fdy = dia.feldzeile(0, 250, 2 * zeile, "dy " + koordtexty + ":", zahltext(befehlswerte.dyverv, 10, 4),
                                      dialogart::zahlfeld, 1);
        const int ok = dia.okabbruchzeile(3 * zeile, 0, "&OK", 150, "&Abbruch");
        if (dia.doit(false) != ok) {
            return false;
        }
        dia.getint(fanz, anzahl);
        double dx = befehlswerte.dxverv, dy = befehlswerte.dyverv;
        dia.getdoub(fdx, dx);
        dia.getdoub(fdy, dy);
        if (std::isfinite(dx)) {
            befehlswerte.dxverv = dx;
        }
        if (std::isfinite(dy)) {
            befehlswerte.dyverv = dy;
        }
        if (anzahl <= 0) {
            // The nearest allowed value is put in place of the refused one, so the next dialog
            // already shows an entry that will pass.
            anzahl = 1;
            (void)mymessagebox("Fehler", "Anzahl <= 0 !|", "OK      |", 1, false);
            continue;
        }
        if (anzahl > 1000) {
            anzahl = 1000;
            (void)mymessagebox("Fehler", "Anzahl > 1000 !|", "OK      |", 1, false);
            continue;
        }
        break;
    }
    befehlswerte.anzverv = anzahl;
    // The number of originals is fixed before copying. The copies carry a mark themselves, so a
    // loop up to the growing count would copy the copies too.
    const int n = objektliste.count();
    bool offen = false;
    try {
        // Each copy is placed from the original, not from the copy before it: with dx = 5 and
        // three copies they stand 5, 10 and 15 away.
        for (int k = 1; k <= befehlswerte.anzverv; ++k) {
            for (int i = 0; i < n; ++i) {
                // o is fetched anew for each object and not used after the add, so nothing here
                // relies on the reference staying valid while the list grows.
                const auto& o = objektliste.get(i);
                if (o.janein != 1 || o.geloescht) {
                    continue;
                }
                int neu = -1;
                if (o.istlinie()) {
                    neu = objektliste.addline(*o.linie);
                } else if (o.isttext()) {
                    neu = objektliste.addtext(*o.texte);
                } else if (o.istbitmap()) {
                    neu = objektliste.addbitmapmit(*o.bittmapp);
                } else if (o.istpolygon()) {
                    neu = objektliste.addpolygon(*o.polyg);
                } else if (o.istbezier()) {
                    neu = objektliste.addbezier(*o.bezier);
                } else if (o.isttabelle()) {
                    neu = objektliste.addtabellemit(*o.tabelle);
                } else if (o.istdiagramm()) {
                    neu = objektliste.adddiagrammmit(*o.diagramm);
                }
                // A negative number means that no copy was made, either because the object is of
                // none of these kinds or because the add refused it; there is nothing to move or
                // record then.
                if (neu < 0) {
                    continue;
                }
                auto& kopie = objektliste.get(neu);
                // The copy is moved and marked before it is recorded, so the entry is made for the
                // object in its final place.
                kopie.add_dx_dy(k * befehlswerte.dxverv, k * befehlswerte.dyverv);
                kopie.janein = 1;
                (void)undoliste.addneuesobjekt(offen, neu, objektliste, redoliste);
                offen = true;
            }
        }
    } catch (const std::bad_alloc&) {
        (void)mymessagebox("Fehler", "Überlauf !!!|", "OK      |", 1, false);
    }
    // This also runs after memory ran out: the copies recorded up to then stay, and one undo
    // removes them together.
    if (offen) {
        // Only the originals lose their mark, so the copies are selected afterwards and can be
        // moved at once.
        for (int i = 0; i < n; ++i) {
            objektliste.get(i).janein = 0;
        }
        objektesave_ = false;
        selektionaktualisieren();
        zeichnungsumgebung->ansichtneuzeichnen();
    }
    return offen;
}

// ---------------------------------------------------------------- styles

bool tdrwlet::stileaendern() {
    if (!etwasselektiert()) {
        (void)mymessagebox("Stile ändern", "Kein Objekt markiert !|", "OK      |", 1, false);
        return false;
    }
    // Each holds the place of the last marked object of its kind, -1 for none. A kind with -1 gets
    // no rows in the dialog below.
    int lin = -1, txt = -1, pol = -1;
    for (int i = 0; i < objektliste.count(); ++i) {
        const auto& o = objektliste.get(i);
        if (o.janein != 1) {
            continue;
        }
        if (o.istlinie()) {
            lin = i;
        } else if (o.isttext()) {
            txt = i;
        } else if (o.istpolygon()) {
            pol = i;
        }
    }
    if (lin < 0 && txt < 0 && pol < 0) {
        (void)mymessagebox("Stile ändern", "Kein geeignetes Objekt markiert !|", "OK      |", 1, false);
        return false;
    }
    // The values shown, taken from the last object of each kind.
    tlinie_drwlet l = lin >= 0 ? *objektliste.get(lin).linie : tlinie_drwlet{};
    ttexte_drwlet t = txt >= 0 ? *objektliste.get(txt).texte : ttexte_drwlet{};
    // Only the pen and the frame line are taken over, as the dialog shows nothing else of a
    // polygon; its points are not copied.
    tpolygon_drwlet p;
    if (pol >= 0) {
        const auto& q = *objektliste.get(pol).polyg;
        p.myumrisstift = q.myumrisstift;
        p.rahmartst = q.rahmartst;
        p.rahmlstrich = q.rahmlstrich;
    }
    // The colours are edited in local copies, so the colour dialog changes no object before OK is
    // pressed.
    rcolor_ext tfarbe{t.ro, t.gr, t.bl};
    rcolor_ext pfarbe{p.myumrisstift.r, p.myumrisstift.g, p.myumrisstift.b};
    std::vector<int> slots;
    int vorwahl = 1;
    // slots belongs to the list text: line n of the list stands for slots[n - 1], and vorwahl is
    // the line chosen at first.
    const std::string schriften = txt >= 0 ? schriftslotliste(t.chsetnr, slots, vorwahl) : std::string{};
    // The "anwenden" boxes keep their state while the dialog comes again.
    std::array<bool, 10> an{};
    constexpr std::string_view strichel = "durchgezogen|gestrichelt|strichpunktiert|punktiert|";
    // A colour button closes the dialog like OK does, so after the colour has been chosen the loop
    // builds the dialog again. Only OK and cancel leave it.
    for (;;) {
        tdiazuvo& dia = hauptdialog;
        dia.init(hhwnd_, uebersetzedialog("Stile ändern"), 1);
        // The check boxes stand in one column right of the lists, each as
        // wide as its longest entry.
        int kreuzx = 250;
        if (lin >= 0 || pol >= 0) {
            kreuzx = std::max(kreuzx, 10 + dia.listenbreite(uebersetzedialog(strichel), 200) + 16);
        }
        if (txt >= 0) {
            kreuzx = std::max(kreuzx, 10 + dia.listenbreite(schriften, 300) + 16);
        }
        int y = 0;
        int nr = 0;
        // Both arrays and an share one numbering: 0 to 3 belong to lines, 4 and 5 to texts, 6 to 9
        // to polygons. A box stays 0 when its kind is not shown.
        std::array<int, 10> box{}, feld{};
        // Completes one row: it sets the "anwenden" box beside field f, ties the two together and
        // moves y on. The field is created in the argument, before y moves, so both stand at the
        // same height.
        auto wert = [&](int k, int f) {
            box[static_cast<std::size_t>(k)] =
                dia.add(kreuzx, y, "anwenden", tdiazuvo::setze56(an[static_cast<std::size_t>(k)]), 0);
            feld[static_cast<std::size_t>(k)] = f;
            dia.verknoder(box[static_cast<std::size_t>(k)], f);
            y += zeile;
        };
        // Each kind in a frame around its rows; a colour button stands 7
        // units lower than its row, so the row after it keeps 8 more.
        int lfarbe = 0, tfarbknopf = 0, pfarbknopf = 0;
        if (lin >= 0) {
            y += zeile;
            // The mark is taken before the first control of the group and given to addumrahmung
            // after the last, so the frame encloses what was added in between.
            const trahmenmarke rahmen = dia.umrahmungab();
            lfarbe = dia.addfarbbutton(10, y, "Farbe", dialogart::knopf, "DDD", l.myrgb.r, l.myrgb.g, l.myrgb.b, 0);
            wert(0, lfarbe);
            y += 8;
            dia.add(10, y, "Stiftbreite [mm]:", dialogart::text, 0);
            wert(1, dia.add(150, y, zahltext(l.penw, 6, 2), dialogart::zahlfeld, 1));
            // The clamp keeps a stored value outside 0 to 3 from choosing a line the list does not
            // have.
            wert(2, dia.addcombo(10, y, uebersetzedialog(strichel), 200, 150, std::clamp(l.artstrichel, 0, 3) + 1, 1));
            dia.add(10, y, "Länge [mm]:", dialogart::text, 0);
            wert(3, dia.add(150, y, zahltext(l.strichellaenge, 4, 1), dialogart::zahlfeld, 1));
            dia.addumrahmung(rahmen, "Linienobjekte", 0);
            y += 10;
        }
        if (txt >= 0) {
            y += zeile;
            const trahmenmarke rahmen = dia.umrahmungab();
            tfarbknopf = dia.addfarbbutton(10, y, "Farbe", dialogart::knopf, "DDD", tfarbe.r, tfarbe.g, tfarbe.b, 0);
            wert(4, tfarbknopf);
            y += 8;
            wert(5, dia.addcombo(10, y, schriften, 300, 200, vorwahl, 1));
            dia.addumrahmung(rahmen, "Textobjekte", 0);
            y += 10;
        }
        if (pol >= 0) {
            y += zeile;
            const trahmenmarke rahmen = dia.umrahmungab();
            pfarbknopf =
                dia.addfarbbutton(10, y, "Stiftfarbe", dialogart::knopf, "DDD", pfarbe.r, pfarbe.g, pfarbe.b, 0);
            wert(6, pfarbknopf);
            y += 8;
            dia.add(10, y, "Stiftbreite [mm]:", dialogart::text, 0);
            wert(7, dia.add(150, y, zahltext(p.myumrisstift.penwidth, 6, 2), dialogart::zahlfeld, 1));
            wert(8, dia.addcombo(10, y, uebersetzedialog(strichel), 200, 150, std::clamp(p.rahmartst, 0, 3) + 1, 1));
            dia.add(10, y, "Länge [mm]:", dialogart::text, 0);
            wert(9, dia.add(150, y, zahltext(p.rahmlstrich, 4, 1), dialogart::zahlfeld, 1));
            dia.addumrahmung(rahmen, "Polygone", 0);
            y += 10;
        }
        (void)nr;
        y += 20;
        const int ok = dia.okabbruchzeile(y, 0, "&OK", 150, "&Abbruch");
        const int knopf = dia.doit(false);
        for (std::size_t k = 0; k < an.size(); ++k) {
            // The boxes are read before the colour buttons are handled, because those branches
            // start the dialog afresh and would lose the ticks.
            an[k] = box[k] != 0 && dia.getbool(box[k]);
        }
        // A button that was not shown has number 0, so without the first test a result of 0 would
        // be taken for a press on it.
        if (knopf != 0 && knopf == lfarbe) {
            (void)farbdialog(l.myrgb.r, l.myrgb.g, l.myrgb.b, "Farbe", false);
            continue;
        }
        if (knopf != 0 && knopf == tfarbknopf) {
            (void)farbdialog(tfarbe.r, tfarbe.g, tfarbe.b, "Farbe", false);
            continue;
        }
        if (knopf != 0 && knopf == pfarbknopf) {
            (void)farbdialog(pfarbe.r, pfarbe.g, pfarbe.b, "Stiftfarbe", false);
            continue;
        }
        if (knopf != ok) {
            return false;
        }
        // Reads field k by way of a double, whatever type the target has, and leaves the target
        // alone if the number is not finite.
        auto lesen = [&](int k, auto& ziel) {
            double w = ziel;
            dia.getdoub(feld[static_cast<std::size_t>(k)], w);
            if (std::isfinite(w)) {
                ziel = static_cast<std::remove_reference_t<decltype(ziel)>>(w);
            }
        };
        if (an[1]) {
            lesen(1, l.penw);
        }
        if (an[2]) {
            l.artstrichel = std::clamp(dia.getlistcombosel(feld[2]) - 1, 0, 3);
        }
        if (an[3]) {
            lesen(3, l.strichellaenge);
        }
        int slot = t.chsetnr;
        if (an[5]) {
            const int sel = dia.getlistcombosel(feld[5]);
            // If no valid line is chosen, slot keeps the one of the text shown.
            if (sel >= 1 && sel <= static_cast<int>(slots.size())) {
                slot = slots[static_cast<std::size_t>(sel - 1)];
            }
        }
        if (an[7]) {
            lesen(7, p.myumrisstift.penwidth);
        }
        if (an[8]) {
            p.rahmartst = std::clamp(dia.getlistcombosel(feld[8]) - 1, 0, 3);
        }
        if (an[9]) {
            lesen(9, p.rahmlstrich);
        }
        // One undo step for every object changed.
        bool offen = false;
        for (int i = 0; i < objektliste.count(); ++i) {
            auto& o = objektliste.get(i);
            if (o.janein != 1 || o.geloescht) {
                continue;
            }
            // An object is touched only if a box of its own kind is ticked; the others get no undo
            // entry, and with none changed offen stays false.
            const bool li = o.istlinie() && (an[0] || an[1] || an[2] || an[3]);
            const bool te = o.isttext() && (an[4] || an[5]);
            const bool po = o.istpolygon() && (an[6] || an[7] || an[8] || an[9]);
            if (!li && !te && !po) {
                continue;
            }
            (void)undoliste.addgeaendert(offen, i, false, objektliste, redoliste);
            offen = true;
            // The undo entry was made just above, while the object still had its old style. A
            // property without a tick keeps each object's own value, so objects that differ there
            // go on differing.
            if (li) {
                auto& z = *o.linie;
                z.myrgb = an[0] ? l.myrgb : z.myrgb;
                z.penw = an[1] ? l.penw : z.penw;
                z.artstrichel = an[2] ? l.artstrichel : z.artstrichel;
                z.strichellaenge = an[3] ? l.strichellaenge : z.strichellaenge;
            } else if (te) {
                auto& z = *o.texte;
                if (an[4]) {
                    z.ro = tfarbe.r;
                    z.gr = tfarbe.g;
                    z.bl = tfarbe.b;
                }
                if (an[5]) {
                    // The value is limited before it is narrowed to 8 bits, as a larger one would
                    // otherwise wrap round to another slot.
                    z.chsetnr = static_cast<std::uint8_t>(std::clamp(slot, 0, 25));
                }
            } else {
                auto& z = *o.polyg;
                if (an[6]) {
                    z.myumrisstift.r = pfarbe.r;
                    z.myumrisstift.g = pfarbe.g;
                    z.myumrisstift.b = pfarbe.b;
                }
                z.myumrisstift.penwidth = an[7] ? p.myumrisstift.penwidth : z.myumrisstift.penwidth;
                z.rahmartst = an[8] ? p.rahmartst : z.rahmartst;
                z.rahmlstrich = an[9] ? p.rahmlstrich : z.rahmlstrich;
            }
        }
        if (offen) {
            objektesave_ = false;
        }
        zeichnungsumgebung->ansichtneuzeichnen();
        return offen;
    }
}

// ---------------------------------------------------------------- zooming

bool tdrwlet::zoomeobjekte() {
    if (dialogaktiv()) {
        piep();
        return false;
    }
    if (keineobjekte()) {
        (void)mymessagebox("Fehler", "Keine Objekte !|", "OK      |", 1, false);
        return false;
    }
    // Remembered now because the marks may all be set for a moment further down, when the centre
    // of the whole drawing is needed.
    const bool auswahl = etwasselektiert();
    for (;;) {
        tdiazuvo& dia = hauptdialog;
        // One text each way: the English word order differs.
        dia.init(hhwnd_,
                 uebersetzedialog(auswahl ? "Selektierte Objekte vergrößern / verkleinern"
                                          : "Objekte vergrößern / verkleinern"),
                 1);
        int y = 0;
        const int ffaktor =
            dia.feldzeile(0, 200, y, "Zoomfaktor:", zahltext(befehlswerte.zoomfaktor, 10, 4), dialogart::zahlfeld);
        // Each group in a frame around its rows, the next one a caption's
        // room below it.
        constexpr int abstand = 2 * zeile + 10;
        // One group takes two rows and 10 more, which makes 2 * 28 + 10 = 66.
        y += abstand;
        const trahmenmarke punkt = dia.umrahmungab();
        const int mitte =
            dia.add(10, y, "um &Objektmitte", tdiazuvo::setze56(befehlswerte.zoomobjektmitte == schalterja), 0);
        const int fest = dia.add(10, y + zeile, "um &festen Punkt mit x und y",
                                 tdiazuvo::setze56(befehlswerte.zoomobjektmitte != schalterja), 0);
        // The two choices exclude each other, and the x and y fields are tied to the second, as
        // only a fixed point needs them.
        dia.nureiner(1, 1, mitte, fest);
        y += 2 * zeile;
        const int fzx = dia.feldzeile(10, 60, y, "x:", zahltext(befehlswerte.zoomx, 10, 4), dialogart::zahlfeld, 1);
        const int fzy = dia.feldzeile(200, 250, y, "y:", zahltext(befehlswerte.zoomy, 10, 4), dialogart::zahlfeld, 1);
        dia.verknoder(fest, fzx);
        dia.verknoder(fest, fzy);
        dia.addumrahmung(punkt, "Um welchen Punkt zoomen", 0);
        y += abstand;
        const trahmenmarke verschiebung = dia.umrahmungab();
        const int fxm = dia.feldzeile(10, 60, y, "x:", zahltext(befehlswerte.xmove, 10, 4), dialogart::zahlfeld, 1);
        const int fym = dia.feldzeile(200, 250, y, "y:", zahltext(befehlswerte.ymove, 10, 4), dialogart::zahlfeld, 1);
        dia.addumrahmung(verschiebung, "Verschiebung ", 0);
        y += abstand;
        const trahmenmarke anwenden = dia.umrahmungab();
        const int liste =
            dia.addcombo(10, y, uebersetzedialog("gar nicht|x-Koordinaten|y-Koordinaten|x- und y-Koordinaten|"), 200,
                         150, std::clamp(befehlswerte.x_oder_y, 0, 3) + 1, 1);
        y += zeile;
        const int fchar = dia.add(10, y, "Zoomfaktor auch auf Schriftgrößen anwenden",
                                  tdiazuvo::setze56(befehlswerte.zoomchar == schalterja), 0);
        dia.addumrahmung(anwenden, "anwenden auf: ", 0);
        y += abstand - 8;
        const int ok = dia.okabbruchzeile(y, 0, "&OK", 150, "&Abbruch");
        if (dia.doit(false) != ok) {
            return false;
        }
        double f = befehlswerte.zoomfaktor;
        dia.getdoub(ffaktor, f);
        // Only the size of the factor is limited, from 0.1 to 5: -1 passes and mirrors, while 0.05
        // brings the dialog back. Nothing is stored in befehlswerte until the factor has passed.
        if (!std::isfinite(f) || std::fabs(f) < 0.1) {
            (void)mymessagebox("Fehler", "Zoomfaktor < 0.1 !|", "OK      |", 1, false);
            continue;
        }
        if (std::fabs(f) > 5.0) {
            (void)mymessagebox("Fehler", "Zoomfaktor > 5.0 !|", "OK      |", 1, false);
            continue;
        }
        befehlswerte.zoomfaktor = f;
        befehlswerte.zoomobjektmitte = dia.getbool56(mitte);
        // Each field is paired with the value it sets; an entry that is not finite leaves the
        // earlier value in place.
        for (auto [feld, ziel] : {std::pair{fzx, &befehlswerte.zoomx},
                                  {fzy, &befehlswerte.zoomy},
                                  {fxm, &befehlswerte.xmove},
                                  {fym, &befehlswerte.ymove}}) {
            double w = *ziel;
            dia.getdoub(feld, w);
            if (std::isfinite(w)) {
                *ziel = w;
            }
        }
        befehlswerte.x_oder_y = std::clamp(dia.getlistcombosel(liste) - 1, 0, 3);
        befehlswerte.zoomchar = dia.getbool56(fchar);
        break;
    }
    // The centre comes from the frame, which is measured around marked objects. Without a
    // selection all objects are therefore marked for the measuring and unmarked right after it, or
    // the zoom would leave everything selected.
    if (befehlswerte.zoomobjektmitte == 5) {
        if (!auswahl) {
            for (int i = 0; i < objektliste.count(); ++i) {
                objektliste.get(i).janein = 1;
            }
        }
        getpaint_sel_umriss(false);
        // The centre replaces the fixed point in befehlswerte, so the next dialog shows it in the
        // x and y fields.
        befehlswerte.zoomx = (auswahl_.xsel1() + auswahl_.xsel2()) / 2;
        befehlswerte.zoomy = (auswahl_.ysel1() + auswahl_.ysel2()) / 2;
        if (!auswahl) {
            for (int i = 0; i < objektliste.count(); ++i) {
                objektliste.get(i).janein = 0;
            }
        }
    }
    // The list line less 1 is read as two bits: 1 is x alone, 2 is y alone, 3 has both bits set
    // and 0 neither.
    const bool mitx = (befehlswerte.x_oder_y & 1) != 0, mity = (befehlswerte.x_oder_y & 2) != 0;
    const bool mitchar = befehlswerte.zoomchar == schalterja;
    const double zf = befehlswerte.zoomfaktor;
    // A zoom of text sizes only is a step too, so Undo takes back this one.
    bool offen = false;
    if (mitx || mity || mitchar) {
        for (int i = 0; i < objektliste.count(); ++i) {
            auto& o = objektliste.get(i);
            // Without a selection the last test drops out, and every object present is zoomed.
            if (o.geloescht || o.art == tcollecart::cl_nichts_ || (auswahl && o.janein != 1)) {
                continue;
            }
            (void)undoliste.addgezoomtandbewegt(
                offen, i, befehlswerte.zoomx, mitx ? zf : 1, mitx ? befehlswerte.xmove : 0, befehlswerte.zoomy,
                mity ? zf : 1, mity ? befehlswerte.ymove : 0, mitchar ? zf : 1, objektliste, redoliste);
            offen = true;
            // The entry above holds factor 1 and shift 0 for an axis left out, to match the calls
            // skipped here: x alone with factor 2 is recorded as 2 in x and 1 in y.
            if (mitx) {
                o.myzoomx(befehlswerte.zoomx, zf, befehlswerte.xmove);
            }
            if (mity) {
                o.myzoomy(befehlswerte.zoomy, zf, befehlswerte.ymove);
            }
            if (mitchar) {
                o.myzoomchar(zf, befehlswerte.x_oder_y);
            }
        }
    }
    objektesave_ = false;
    selektionaktualisieren();
    zeichnungsumgebung->ansichtneuzeichnen();
    return true;
}

// ---------------------------------------------------------------- mouse and keys

bool tdrwlet::wmrbuttonup(int, int) {
    // After the clean-up the cheapest sufficient repaint is chosen: the whole view if a picture
    // was current or a repaint is pending, nothing if neither line nor text was current, the whole
    // view if the settings ask for it, and otherwise direct drawing.
    if (!getaktiv()) {
        return false;
    }
    rechtsziehenbeenden();                     // a right drag that moved nothing leaves no step
    klemmbrettknoepfe();
    maus_.rbuttonunten = false;
    if (etwasselektiert()) {
        allesabwaehlen();
        // Drawing the same outline a second time in a not-xor mode brings back the pixels under
        // it. The copying mode is then set again, so that later drawing is not mixed with the
        // picture.
        zeichnungsumgebung->ansichtdirekt([this] {
            paint_sel_umriss(false, trastermodus::nichtxor);
            zeichenmodus(trastermodus::kopieren);
        });
    }
    // A picture dragged with the right button is painted again as well.
    if (maus_.neuzeichnen || maus_.aktbitmap != 0) {
        maus_.neuzeichnen = false;
        zeichnungsumgebung->ansichtneuzeichnen();
        return true;
    }
    if (maus_.aktlinie == 0 && maus_.akttext == 0) {
        return true;
    }
    if (einstellungen.bildimmerneuaufbauen == schalterja) {
        zeichnungsumgebung->ansichtneuzeichnen();
        return true;
    }
    zeichnungsumgebung->ansichtdirekt([this] {
        initghost(true);
        for (int i = 0; i < objektliste.count(); ++i) {
            auto& o = objektliste.get(i);
            if (o.janein == 1 && !o.geloescht) {
                o.zeichne(bild_.mx_mx, bild_.my_my, 1);
            }
        }
        zeichenmodus(trastermodus::kopieren);
    });
    return true;
}

bool tdrwlet::ebenewechseln(bool hoch, bool auswahl) {
    // If the two layers are coupled, a request for the selection layer is handled as one for the
    // drawing layer, and that branch then sets both.
    auswahl = auswahl && !ucollec.auswahlgleichzeichenebene;
    const std::int32_t alt = auswahl ? ucollec.auswahlebene : ucollec.aktzeichenebene;
    std::int32_t neu = alt + (hoch ? 1 : -1);
    // Both directions wrap round, but only the selection layer has a 0. Going up from the last
    // layer leads to 0 for the selection and to 1 for drawing; going down from there leads back to
    // the last.
    if (auswahl) {
        neu = neu > ebenenanzahl ? 0 : neu < 0 ? ebenenanzahl : neu;
    } else {
        neu = neu > ebenenanzahl ? 1 : neu < 1 ? ebenenanzahl : neu;
    }
    // Layer 0 has no bit of its own and needs no question. If the user refuses to show a hidden
    // layer, the function returns before either layer number is changed.
    if (neu != 0 && !ebeneinbits(drwlet_ebenen_darstellen_bits_, neu)) {
        const std::string text = uebersetzedialog("Ebene ") + std::to_string(neu) + " " +
                                 uebersetzedialog("ist ausgeblendet") + "\n" + uebersetzedialog("Ebene einblenden?");
        if (!zeichnungsumgebung->janeinfrage(uebersetzedialog("Hinweis"), text)) {
            return false;
        }
        // Layer n has bit n - 1, so layer 3 sets 1 << 2 = 4.
        drwlet_ebenen_darstellen_bits_ |= 1 << (neu - 1);
        zeichnungsumgebung->ansichtneuzeichnen();
    }
    if (auswahl) {
        // The number is kept twice, in ucollec and in this drawing, and both must be set together.
        ucollec.auswahlebene = neu;
        aktu_auswahlebene_ = neu;
    } else {
        ucollec.aktzeichenebene = neu;
        aktzeichenebene_ = neu;
        if (ucollec.auswahlgleichzeichenebene) {
            ucollec.auswahlebene = neu;
            aktu_auswahlebene_ = neu;
        }
    }
    // auswahl is false here if the layers are coupled, so in that case the selection stays.
    if (auswahl && etwasselektiert()) {
        allesabwaehlen();
        zeichnungsumgebung->ansichtneuzeichnen();
    }
    return true;
}

bool tdrwlet::wmkeydown(int taste, std::int32_t mynrstatusbar) {
    // The order of the tests below matters: the knot tool has first claim on plain Del and Ins,
    // the clipboard keys follow, and only then does Del remove whole objects.
    if (!getaktiv() || !hatwerkzeugfenster()) {
        return false;
    }
    const bool strg = strggedrueckt(), alt = altgedrueckt(), umsch = shifttastegedrueckt();
    // Nothing further down answers to F11 or F12, so after a change of layer the function still
    // ends with false.
    if ((taste == vkf11 || taste == vkf12) && mynrstatusbar > 0 && ucollec.statusbarfeld > 0) {
        (void)ebenewechseln(taste == vkf11, umsch);
        zeichnungsumgebung->statustext(mynrstatusbar, getebenentext());
    }
    int px = 0, py = 0;
    const bool zeiger = zeichnungsumgebung->zeigerposition(px, py);
    // The knot rows apply only to the plain keys: Ctrl or Shift with them
    // cut, copy or paste.
    if ((taste == vkentf || taste == vkeinfg) && !strg && !umsch && !alt && getartcad() == DWLknotmove_ &&
        !maus_.lbuttonunten && auswahl_.KNobjektnr() >= 1 && auswahl_.KNobjektnr() <= objektliste.count()) {
        const int i = auswahl_.KNobjektnr() - 1;
        auto& o = objektliste.get(i);
        std::int32_t knoten = 0;
        const double x = pixelzuweltx(px), y = pixelzuwelty(py);
        // The absolute value keeps the catch distance positive where a scale factor is negative.
        const double dx = std::fabs(q() * einstellungen.xyfang * bild_.fakx),
                     dy = std::fabs(q() * einstellungen.xyfang * bild_.faky);
        // Returning here when no knot is near also keeps Del from going on to the deletion of
        // whole objects.
        if (!zeiger || !o.istpolygon() || !o.punktfinden(knoten, x, y, dx, dy, drwlet_ebenen_darstellen_bits_)) {
            return false;
        }
        // The position is read now for the delete entry, since the object no longer has it once
        // the knot is gone.
        double kx = 0, ky = 0;
        o.getxyknot(knoten, kx, ky);
        // The step is recorded first: it keeps the record as it was.
        const auto schritte = undoliste.count();
        if (taste == vkentf) {
            (void)undoliste.addknotdelete(knoten, i, kx, ky, objektliste, redoliste);
        } else {
            (void)undoliste.addknotinsert(knoten, i, objektliste, redoliste);
        }
        const bool ok = taste == vkentf ? o.deleteknot(knoten) : o.insertknot(knoten);
        if (!ok) {
            // If the object refused the change, the entry just made is withdrawn. Its bit is
            // cleared from the object first, because that number is read from the entry about to
            // be removed. The count is compared so that an older step is not dropped when no entry
            // was added.
            if (undoliste.count() > schritte) {
                o.undonr &= ~undoliste.last().unredonr;
                undoliste.Delete(undoliste.count() - 1);
            }
            return true;
        }
        objektesave_ = false;
        klemmbrettknoepfe();
        zeichnungsumgebung->ansichtneuzeichnen();
        return true;
    }
    // Ctrl is tested before Shift, so Ctrl with Shift and Ins copies instead of pasting. These
    // keys return false whatever the clipboard call reports.
    if (strg) {
        switch (taste) {
        case 'X':
        case vkentf: (void)klemmbrettspeichern(true); return false;
        case 'C':
        case vkeinfg: (void)klemmbrettspeichern(false); return false;
        case 'V': (void)klemmbrettladen(); return false;
        case 'A': allesmarkieren(); return false;
        default: break;
        }
    }
    if (umsch && taste == vkeinfg) {
        return klemmbrettladen();
    }
    if (umsch && taste == vkentf) {
        return klemmbrettspeichern(true);
    }
    if (taste == vkzurueck && alt) {
        // Alt with Backspace undoes, and with Shift as well it repeats.
        return umsch ? redobefehl() : undobefehl();
    }
    if (taste == vkentf && !strg && !alt && !umsch) {
        bool geloescht = false;
        // A true result means there was a selection, and then geloescht is the answer. Only
        // without one is the object under the pointer tried, and that needs a known pointer
        // position.
        if (selektierteloeschen(geloescht)) {
            return geloescht;
        }
        return zeiger && objektunterzeigerloeschen(px, py);
    }
    return false;
}
