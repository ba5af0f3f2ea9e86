/*
 * Takes the lines, texts and polygons that a DXF reader delivers into a drawing's object list,
 * then lets the user keep, fit or discard them. The command dxfladen notes in ersternr where the
 * new objects will begin, names its drawing as ziel and runs dodxf, which reads through the sinks
 * and ends in dxfmeldung. The report measures the new objects, asks the user, has the old objects
 * deleted if they are to be replaced, and hands the new ones to anpassen. One tdrawletdxf is
 * shared by the drawings, so its per-import fields are set before each run and the result comes
 * back in ausgang.
 */
#include "drawing/editor/drawletdxf.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <string_view>

#include "base/dialogs/diazuvo.h"
#include "base/dialogs/meldung.h"
#include "base/schalter.h"
#include "base/zahltext.h"
#include "drawing/editor/zeichnung.h"
#include "drawing/editor/zeichnungsumgebung.h"
#include "platform/plattform.h"

// DXF files into a drawing: the reader's sinks, the report with its fitting
// choices, and the drawing's import command.

namespace {

std::unique_ptr<tdrawletdxf> einzige;

bool endlich(double v) { return std::isfinite(v); }

bool endlich(const tlinie_drwlet& l) {
    return endlich(l.x1) && endlich(l.y1) && endlich(l.x2) && endlich(l.y2) && endlich(l.penw) &&
           endlich(l.rmag) && endlich(l.strichellaenge);
}

bool endlich(const ttexte_drwlet& t) { return endlich(t.x1) && endlich(t.y1) && endlich(t.wink) && endlich(t.gross); }

bool endlich(const tpolygon_drwlet& p) {
    if (!endlich(p.rmag) || !endlich(p.rahmlstrich) || !endlich(p.myumrisstift.penwidth) ||
        !endlich(p.myschraffstift.penwidth)) {
        return false;
    }
    // The points of pyg are numbered from 1 to getanz() inclusive.
    for (std::int32_t i = 1; i <= p.pyg.getanz(); ++i) {
        if (!endlich(p.pyg.getxwert(i)) || !endlich(p.pyg.getywert(i))) {
            return false;
        }
    }
    return true;
}

// A text height of the drawing from a computed one.
float hoehe(double g) {
    // Written as a negation so that NaN ends here too, along with zero and negative heights. The
    // upper limit below catches infinity and values a float cannot hold, whose conversion would be
    // undefined.
    if (!(g > 0)) {
        return 0;
    }
    return static_cast<float>(std::min(g, static_cast<double>(std::numeric_limits<float>::max())));
}

// The range [a, b] moved by d stays finite.
bool verschiebbar(double a, double b, double d) {
    // Two finite numbers can add up to infinity, so both shifted ends are tested as well: b =
    // 1.7e308 with d = 1e308 is refused.
    return endlich(d) && endlich(a + d) && endlich(b + d);
}

void meldung(std::string_view titel, std::string_view text) { (void)mymessagebox(titel, text, "OK      |", 1, false); }

// The import's hold on the drawing, released however the import ends.
class timportlauf {
public:
    timportlauf(tdrwlet& z, tdrawletdxf& d) noexcept : z_(z), d_(d) {}
    // Without this a cancelled import would leave neuladen set and ziel pointing at its drawing.
    // ausgang is left alone, because dxfladen reads it after this object is gone.
    ~timportlauf() {
        d_.ziel = nullptr;
        d_.neuladen = false;
        z_.dxfberichtoffen(false);
    }
    timportlauf(const timportlauf&) = delete;
    timportlauf& operator=(const timportlauf&) = delete;

private:
    tdrwlet& z_;
    tdrawletdxf& d_;
};

}  // namespace

tdrawletdxf& zeichnungsdxf() {
    if (!einzige) {
        einzige = std::make_unique<tdrawletdxf>();
    }
    return *einzige;
}

// A reference obtained from zeichnungsdxf() before this call is dangling afterwards.
void zeichnungsdxfzuruecksetzen() { einzige.reset(); }

// ---------------------------------------------------------------- sinks

tdrwlet* tdrawletdxf::zeichnung() const { return ziel != nullptr ? ziel : aktuellezeichnung; }

// An entity with a value that is no finite number is not taken: it would
// poison the extent and every fit after it.
void tdrawletdxf::addierelinie(tlinie_drwlet& p, std::int32_t mybits) {
    tdrwlet* z = zeichnung();
    if (z == nullptr || (mybits & 2) != 0 || !endlich(p)) {
        return;
    }
    try {
        (void)z->objektliste.addline(p);
    } catch (const std::bad_alloc&) {
        // The exception stops here, so the reader carries on without this entity; dxfmeldung later
        // tells the user that the file is incomplete.
        vollstaendiggeladen = false;
    }
}

void tdrawletdxf::addieretext(ttexte_drwlet& p, std::int32_t mybits) {
    tdrwlet* z = zeichnung();
    if (z == nullptr || (mybits & 2) != 0 || !endlich(p)) {
        return;
    }
    try {
        (void)z->objektliste.addtext(p);
    } catch (const std::bad_alloc&) {
        vollstaendiggeladen = false;
    }
}

void tdrawletdxf::addierepolygon(tpolygon_drwlet& p, std::int32_t mybits) {
    tdrwlet* z = zeichnung();
    if (z == nullptr || (mybits & 2) != 0 || !endlich(p)) {
        return;
    }
    try {
        (void)z->objektliste.addpolygon(p);
    } catch (const std::bad_alloc&) {
        vollstaendiggeladen = false;
    }
}

// ---------------------------------------------------------------- report

void tdrawletdxf::dxfmeldung() {
    // Set first, so that each early return below leaves this result; the two regular ends
    // overwrite it.
    ausgang = tausgang::nichtsgelesen;
    tdrwlet* zp = zeichnung();
    if (zp == nullptr) {
        return;
    }
    tdrwlet& z = *zp;
    z.dxfberichtoffen(true);
    // ersternr counts from 1, erster from 0: with 12 objects before the import they are 13 and 12.
    // The clamp keeps the index between 0 and the count, so the loops below run empty at worst.
    int erster = std::clamp(ersternr - 1, 0, z.objektliste.count());
    if (getanzbefehle() == 0) {
        meldung("DXF-Import", "Keine DXF-Befehle gelesen !|");
        z.dxfberichtoffen(false);
        return;
    }
    // Entities were read but none became an object. The return comes before dxfalteloeschen, so
    // the old objects survive even if they were to be replaced.
    if (z.objektliste.count() <= erster) {
        meldung("DXF-Import", "Keine Zeichnugselemente gelesen !|");
        z.dxfberichtoffen(false);
        return;
    }
    if (!vollstaendiggeladen) {
        meldung("Speicherplatzmangel", "DXF-Datei konnte nicht|vollständig geladen werden !|");
    }
    // The limits start reversed so that the first measured object replaces them. If nothing is
    // measured, xmin stays above xmax and anpassen neither fits nor moves.
    double xmin = 1e20, ymin = 1e20, xmax = -1e20, ymax = -1e20;
    plattform.system->mauszeiger(tmauszeiger::sanduhr);
    for (int i = z.objektliste.count() - 1; i >= erster; --i) {
        z.objektliste.get(i).minmaxbestimmen(xmin, xmax, ymin, ymax, 0);
    }
    plattform.system->mauszeiger(tmauszeiger::pfeil);

    auto zahl = [](double v) { return zahltext(v, 0, 4); };
    tdiazuvo& d = hauptdialog;
    d.init(z.gethhwnd(), "DXF-Import", 0);
    (void)d.add(0, 0, ganzzahltext(getanzbefehle(), 0) + " Befehle gelesen", dialogart::text, 0);
    auto rahmen = [&](int y, std::string_view titel, double x1, double x2, double y1, double y2) {
        (void)d.add(10, y, "x(min) = " + zahl(x1), dialogart::text, 1);
        (void)d.add(220, y, "x(max) = " + zahl(x2), dialogart::text, 1);
        (void)d.add(10, y + 28, "y(min) = " + zahl(y1), dialogart::text, 1);
        (void)d.add(220, y + 28, "y(max) = " + zahl(y2), dialogart::text, 1);
        d.addumrahmung({.links = 10, .oben = y, .zeichen = 50, .unten = y + 28}, titel, 0);
    };
    rahmen(60, "DXF-Datei-Daten", xmin, xmax, ymin, ymax);
    rahmen(160, "Bild-Daten", z.bild().xma, z.bild().xmb, z.bild().yma, z.bild().ymb);
    const int voll = d.add(10, 260, "DXF-Daten voll einpassen", tdiazuvo::setze56(dxfvoll == schalterja), 0);
    const int unten = d.add(10, 288, "DXF-Daten an unteren Bildrand", tdiazuvo::setze56(dxfunten == schalterja), 0);
    const int links = d.add(10, 316, "DXF-Daten an linken Bildrand", tdiazuvo::setze56(dxflinks == schalterja), 0);
    d.addumrahmung({.links = 10, .oben = 260, .zeichen = 50, .unten = 316}, "Veränderung DXF-Daten", 0);
    (void)d.add(10, 360, "&OK          ", dialogart::ok, 0);
    // Not the button the close box answers: closing keeps the import.
    const int alle = d.add(220, 360, "A&lle löschen", dialogart::knopf, 0);
    const int knopf = d.doit(false);
    z.dxfberichtoffen(false);
    // The ticks are kept for the next import even when the new objects are about to be removed.
    dxfvoll = d.getbool56(voll);
    dxfunten = d.getbool56(unten);
    dxflinks = d.getbool56(links);

    // Loading anew removes the objects before the import only now that it
    // has been read.
    const int vorher = z.objektliste.count();
    z.dxfalteloeschen(*this);
    // Deleting the old objects may shorten the list, and the new ones then move up by the same
    // amount. With 10 old and 5 new objects, a count falling from 15 to 5 turns erster from 10
    // into 0; an unchanged count leaves it at 10.
    erster = std::clamp(erster - (vorher - z.objektliste.count()), 0, z.objektliste.count());
    if (alle != 0 && knopf == alle) {
        // Runs backwards, so a removal does not shift the objects still to be visited.
        for (int i = z.objektliste.count() - 1; i >= erster; --i) {
            z.objektliste.Delete(i);
        }
        ausgang = tausgang::alleloeschen;
    } else {
        anpassen(z, erster, xmin, xmax, ymin, ymax);
        ausgang = tausgang::uebernommen;
    }
    if (auto* k = zeichnungsklemmbrett()) {
        k->aendereitems();
    }
}

// The scale, the resulting extent and the shifts are all worked out before the first object is
// touched, so a step that would leave the finite range is dropped for all objects alike.
void tdrawletdxf::anpassen(tdrwlet& z, int erster, double xmin, double xmax, double ymin, double ymax) {
    TObjektliste& liste = z.objektliste;
    const int n = liste.count();
    // An extent without a finite size (a file of values near the limits)
    // is neither fitted nor moved.
    const bool umfang = xmin <= xmax && ymin <= ymax && endlich(xmax - xmin) && endlich(ymax - ymin);
    double f = 1;
    bool gezoomt = false;
    double x1 = xmin, x2 = xmax, y1 = ymin, y2 = ymax;   // the extent as it becomes
    if (umfang && dxfvoll == schalterja) {
        double wx = xmax - xmin, wy = ymax - ymin;
        // A single vertical or horizontal line has no width or height; 1 stands in to avoid
        // dividing by zero.
        if (wx == 0) {
            wx = 1;
        }
        if (wy == 0) {
            wy = 1;
        }
        // The smaller ratio is taken so that both directions fit. Data of 200 by 50 in a picture
        // of 100 by 100 gives min(0.5, 2) = 0.5 and ends up 100 by 25.
        const double g = std::min((z.bild().xmb - z.bild().xma) / wx, (z.bild().ymb - z.bild().yma) / wy);
        const double xe = xmin + (xmax - xmin) * g, ye = ymin + (ymax - ymin) * g;
        if (endlich(g) && g != 0 && endlich(xe) && endlich(ye)) {
            f = g;
            gezoomt = true;
            // If the picture's limits run backwards the factor is negative and the scaled end lies
            // below xmin, hence the sorting.
            x1 = std::min(xmin, xe);
            x2 = std::max(xmin, xe);
            y1 = std::min(ymin, ye);
            y2 = std::max(ymin, ye);
        }
    }
    // Scaling is done about (xmin, ymin), which therefore stays in place, so shifts taken from the
    // unscaled extent still hold afterwards.
    const double dy = z.bild().yma - ymin, dx = z.bild().xma - xmin;
    const bool nachunten = umfang && dxfunten == schalterja && verschiebbar(y1, y2, dy);
    const bool nachlinks = umfang && dxflinks == schalterja && verschiebbar(x1, x2, dx);
    // DXF text heights are world units, a drawing's are sheet millimetres.
    const double s = std::max(z.bild().mx_mx, z.bild().my_my);
    // Each object fitted, moved and its text height set in one visit.
    for (int i = erster; i < n; ++i) {
        tobjekt_drwlet& o = liste.get(i);
        if (gezoomt) {
            o.myzoomx(xmin, f, 0);
            o.myzoomy(ymin, f, 0);
        }
        if (nachunten || nachlinks) {
            o.add_dx_dy(nachlinks ? dx : 0, nachunten ? dy : 0);
        }
        if (o.isttext()) {
            // A height of 10 with f = 0.5 and s = 2 becomes 10 * 0.5 / 2 = 2.5. fabs keeps it
            // positive when the factor is negative, and a scale of 0 or less is not divided by.
            double g = static_cast<double>(o.texte->gross) * std::fabs(f);
            if (s > 0) {
                g /= s;
            }
            o.texte->gross = hoehe(g);
        }
    }
    if (cadversion() > 1) {
        // The first argument is false for the first record and true for the others, which ties
        // them into one undo step.
        for (int i = n - 1; i >= erster; --i) {
            (void)z.undoliste.addneuesobjekt(i != n - 1, i, liste, z.redoliste);
        }
    }
}

// ---------------------------------------------------------------- the command

void tdrwlet::dxfalteloeschen(tdrawletdxf& import) {
    // Adding to the drawing needs no deletion. The flag is cleared right after, so a second call
    // during the same import does nothing.
    if (!import.neuladen) {
        return;
    }
    import.neuladen = false;
    const int alt = std::clamp(import.ersternr - 1, 0, objektliste.count());
    if (cadversion() > 1) {
        bool offen = false;
        // The old objects occupy the indices 0 to alt - 1. offen becomes true with the first
        // record, so the later ones join its undo step.
        for (int i = alt - 1; i >= 0; --i) {
            if (!objektliste.get(i).geloescht) {
                (void)undoliste.addgeloescht(offen, i, objektliste, redoliste);
                offen = true;
            }
        }
    } else {
        // Level 1 keeps no undo: the lists are cleared and the drawing
        // counts as saved until the import marks it.
        const int neu = objektliste.count() - alt;
        for (int i = 0; i < alt; ++i) {
            objektliste.get(i).geloescht = true;
        }
        undoredoclearen();
        import.ersternr = objektliste.count() - neu + 1;
        objektesave_ = true;
    }
    maus_.akttext = maus_.aktlinie = maus_.aktbitmap = 0;
    allesabwaehlen();
}

bool tdrwlet::dxfladen() {
    bool vorhanden = false;
    // Deleted objects stay in the list with their mark, so a drawing holding nothing else counts
    // as empty and the question is skipped.
    for (int i = 0; i < objektliste.count() && !vorhanden; ++i) {
        vorhanden = !objektliste.get(i).geloescht;
    }
    bool neu = false;
    if (vorhanden) {
        const int a = mymessagebox("DXF-Import", "Wie laden ?|", "neu    |hinzu  |Abbruch|", 1, false);
        if (a != 1 && a != 2) {
            return false;
        }
        neu = a == 1;
    }
    werkzeug_.polylinie.polygonvergessen();
    auswahl_.arbeitsobjektsetzen(-1);
    auswahl_.griffvergessen();
    werkzeug_.bezier.aus();
    tdrawletdxf& d = zeichnungsdxf();
    d.ersternr = objektliste.count() + 1;
    // The objects go only when the import has been read: a cancelled or
    // failed one leaves them, their undo and the saved mark as they were.
    d.neuladen = neu;
    binindxfdia_ = true;
    d.ziel = this;
    // The shared instance still holds the result of the import before, which must not be taken for
    // this one's.
    d.ausgang = tdrawletdxf::tausgang::keiner;
    bool gelesen = false;
    {
        const timportlauf lauf(*this, d);
        gelesen = d.dodxf();
    }
    // dodxf also returns true when the report found nothing to take, so ausgang has to be asked as
    // well.
    const bool geaendert = gelesen && (d.ausgang == tdrawletdxf::tausgang::uebernommen ||
                                       d.ausgang == tdrawletdxf::tausgang::alleloeschen);
    if (geaendert) {
        // Has to follow the import, since dxfalteloeschen may have set the mark to true.
        objektesave_ = false;
    }
    zeichnungsumgebung->ansichtneuzeichnen();
    return geaendert;
}
