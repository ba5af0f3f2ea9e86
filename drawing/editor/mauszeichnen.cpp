#include <algorithm>
#include <cmath>
#include <new>

#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/schalter.h"
#include "base/umgebung.h"
#include "base/zuletzt.h"
#include "drawing/editor/zeichnung.h"
#include "drawing/editor/zeichnungsumgebung.h"
#include "drawing/model/objektzeichnen.h"
#include "graphics/plot.h"

// The drawing tools: lines, rectangles, circles, polylines, polygons,
// Bezier curves, texts, pictures, tables and diagrams drawn with the mouse,
// and the right-button drag of the object just placed.

namespace {

double rasterrunden(double w, double raster) { return raster != 0 ? std::nearbyint(w / raster) * raster : w; }

void klemmbrettauffrischen() {
    if (auto* k = zeichnungsklemmbrett()) {
        k->aendereitems();
    }
}

void speicherplatzmangel() {
    basisumgebung->einfachebox("Fehler", uebersetzedialog("Nicht genügend Speicherplatz!"), tboxsymbol::fehler);
}

// The straight guide lines between the first n placed Bezier points
// (pixels: x at [0..4], y at [5..9]).
void fuehrungslinien(const std::array<std::int32_t, 10>& p, int n) {
    for (int k = 0; k + 1 < std::min(n, 4); ++k) {
        const auto a = static_cast<std::size_t>(k), b = static_cast<std::size_t>(k + 1);
        linie(p[a], p[a + 5], p[b], p[b + 5]);
    }
}

}  // namespace

// ---------------------------------------------------------------- press

bool tdrwlet::zeichnendruecken(int xmo, int ymo) {
    switch (getartcad()) {
    case DWLtext_:
        lbuttonunten = false;
        if (werkzeug_.ohneshifttaste() == schalterja && textfinden(xmo, ymo, false)) {
            return true;
        }
        (void)neuertext(xmo, ymo);
        return true;
    case DWLbitmap_: return bilddruecken(xmo, ymo);
    case DWLtabelle_:
    case DWLdiagramm_: return tabelledruecken(xmo, ymo);
    default: break;
    }
    if (getartcad() == DWLpolyline_ && werkzeug_.senkrechte.bininsenkrechte() > 0) {
        if (auswahl_.KNobjektnr() > 0) {
            zeichenaktionabschliessen();
        }
        werkzeug_.senkrechte.beenden();
        setzeartcad(DWLknotmove_);
        return true;
    }
    lbuttonunten = true;
    int px = xmo, py = ymo;
    bool gefangen = false;
    double wx = 0, wy = 0;
    (void)mauspunktfangen(px, py, gefangen, wx, wy, false);
    if (!getpolyline()) {
        xmaus1 = px;
        ymaus1 = py;
        xmaus1double = wx;
        ymaus1double = wy;
    }
    xmaus2 = px;
    ymaus2 = py;
    xmaus2double = wx;
    ymaus2double = wy;
    if (getartcad() == DWLpolyline_) {
        (void)werkzeug_.bezier.anfangen(px, py, wx, wy);
    }
    werkzeug_.setpolyline(true);
    cursorsetzen(werkzeug_.einfangen() ? tmauszeiger::fangen : tmauszeiger::zeichnen);
    return true;
}

// ---------------------------------------------------------------- rubber bands

void tdrwlet::gummiband() {
    xorzeichnen(
        [this] {
            switch (getartcad()) {
            case DWLxlinie_: linie(xmaus1, ymaus1, xmaus2, ymaus1); break;
            case DWLylinie_: linie(xmaus1, ymaus1, xmaus1, ymaus2); break;
            case DWLrechteck_:
                linie(xmaus1, ymaus1, xmaus2, ymaus1);
                linie(xmaus2, ymaus1, xmaus2, ymaus2);
                linie(xmaus2, ymaus2, xmaus1, ymaus2);
                linie(xmaus1, ymaus2, xmaus1, ymaus1);
                break;
            case DWLkreis_: kreiszeichnen(xmaus1, ymaus1, xmaus2, ymaus2); break;
            case DWLspezial_:
                if (werkzeug_.spezial.waagerecht()) {
                    linie(xmaus1, ymaus1, xmaus2, ymaus1);
                } else if (werkzeug_.spezial.senkrecht()) {
                    linie(xmaus1, ymaus1, xmaus1, ymaus2);
                } else {
                    linie(xmaus1, ymaus1, xmaus2, ymaus2);
                }
                break;
            case DWLpolyline_:
                if (werkzeug_.bezier.AktBeziernr() >= 3) {
                    bezierumriss();
                }
                linie(xmaus1, ymaus1, xmaus2, ymaus2);
                break;
            default: linie(xmaus1, ymaus1, xmaus2, ymaus2); break;
            }
        },
        linie_drwlet.penw);
}

// The outline of the Bezier curve being placed, its last point at the mouse.
void tdrwlet::bezierumriss() const {
    tbezier_drwlet b = bezier_drwlet;
    b.xy = werkzeug_.bezier.bezierpunkte();
    b.xy[3] = xmaus2double;
    b.xy[7] = ymaus2double;
    setstrichelung(0, 5.0);
    zeichnebezier(b, true);
}

bool tdrwlet::zeichnenbewegen(int xmo, int ymo) {
    gummiband();
    int px = xmo, py = ymo;
    bool gefangen = false;
    double wx = 0, wy = 0;
    (void)mauspunktfangen(px, py, gefangen, wx, wy, true);
    xmaus2 = px;
    ymaus2 = py;
    xmaus2double = wx;
    ymaus2double = wy;
    gummiband();
    return true;
}

// ---------------------------------------------------------------- release

bool tdrwlet::zeichnenloslassen(int xmo, int ymo) {
    (void)xmo;
    (void)ymo;
    if (!mausbewegt) {
        lbuttonunten = false;
        return true;
    }
    gummiband();
    lbuttonunten = false;
    if (getartcad() == DWLpolyline_ && werkzeug_.bezier.AktBeziernr() > 0) {
        const int n = werkzeug_.bezier.punktsetzen(xmaus2, ymaus2, xmaus2double, ymaus2double);
        if (n < 4) {
            const auto k = static_cast<std::size_t>(n - 1);
            const auto& p = werkzeug_.bezier.bezwi4();
            // The new guide line stays on the view while the curve is placed.
            xorzeichnen([&] { linie(p[k - 1], p[k + 4], p[k], p[k + 5]); }, linie_drwlet.penw);
            xmaus1 = xmaus2;
            ymaus1 = ymaus2;
            if (n == 3) {
                gummiband();                   // the curve is shown from now on
            }
            return true;
        }
        bezierfuehrungloeschen();
        tbezier_drwlet b = bezier_drwlet;
        b.xy = werkzeug_.bezier.bezierpunkte();
        try {
            const int i = objektliste.addbezier(b);
            (void)undoliste.addneuesobjekt(false, i, objektliste, redoliste);
            objektesave = false;
            klemmbrettauffrischen();
        } catch (const std::bad_alloc&) {
            speicherplatzmangel();
        }
        werkzeug_.bezier.beenden();
        werkzeug_.setpolyline(false);
        zeichnungsumgebung->ansichtneuzeichnen();
        return true;
    }
    zeichenaktionabschliessen();
    xmaus1 = xmaus2;
    ymaus1 = ymaus2;
    return true;
}

void tdrwlet::linienendenfangen(double& x1, double& y1, double& x2, double& y2) {
    bool gefangen1 = false, gefangen2 = false;
    int px = xmaus1, py = ymaus1;
    (void)mauspunktfangen(px, py, gefangen1, x1, y1, false);
    px = xmaus2;
    py = ymaus2;
    (void)mauspunktfangen(px, py, gefangen2, x2, y2, true);
    if (!werkzeug_.einfangen()) {
        return;
    }
    // The end point under the axis lock keeps its locked coordinate.
    const bool sperre =
        (getartcad() == DWLsololinie_ || getartcad() == DWLpolyline_) && werkzeug_.bezier.AktBeziernr() < 0;
    const bool ysperre = sperre && ytastegedrueckt();
    const bool xsperre = sperre && !ysperre && xtastegedrueckt();
    gefangen1 = endpunktnachfangen(x1, y1, false, false) || gefangen1;
    gefangen2 = endpunktnachfangen(x2, y2, xsperre, ysperre) || gefangen2;
    if (mitraster == schalterja) {
        if (!gefangen1) {
            x1 = rasterrunden(x1, xraster);
            y1 = rasterrunden(y1, yraster);
        }
        if (!gefangen2) {
            x2 = rasterrunden(x2, xraster);
            y2 = rasterrunden(y2, yraster);
        }
    }
}

bool tdrwlet::endpunktnachfangen(double& x, double& y, bool xsperre, bool ysperre) const {
    // The line-kind object with the end nearest to the point.
    const tlinie_drwlet* naechste = nullptr;
    double abstand = 0;
    for (int i = 0; i < objektliste.count(); ++i) {
        const auto& o = objektliste.get(i);
        if (!o.istlinie() || o.geloescht || !ebeneinbits(drwlet_ebenen_darstellen_bits, o.ebene)) {
            continue;
        }
        const auto& l = *o.linie;
        const double a = std::min(std::hypot(l.x1 - x, l.y1 - y), std::hypot(l.x2 - x, l.y2 - y));
        if (naechste == nullptr || a < abstand) {
            naechste = &l;
            abstand = a;
        }
    }
    if (naechste == nullptr) {
        return false;
    }
    // Its ends, and a rectangle's other corners, strictly inside the catch square; the last wins.
    const auto& l = *naechste;
    const double fx = q() * xyfang * std::fabs(fakx), fy = q() * xyfang * std::fabs(faky);
    const bool rechteck = l.tuep == 1 || l.tuep == 2;
    const double kandidaten[4][2] = {{l.x1, l.y1}, {l.x2, l.y2}, {l.x2, l.y1}, {l.x1, l.y2}};
    bool gefangen = false;
    double xneu = x, yneu = y;
    for (int k = 0; k < (rechteck ? 4 : 2); ++k) {
        const double kx = kandidaten[k][0], ky = kandidaten[k][1];
        if (std::fabs(kx - x) < fx && std::fabs(ky - y) < fy) {
            xneu = kx;
            yneu = ky;
            gefangen = true;
        }
    }
    if (gefangen) {
        if (!ysperre) {
            x = xneu;
        }
        if (!xsperre) {
            y = yneu;
        }
    }
    return gefangen;
}

void tdrwlet::linienabschliessen() {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    linienendenfangen(x1, y1, x2, y2);
    if (getartcad() == DWLylinie_) {
        x2 = x1;
    }
    if (getartcad() == DWLxlinie_) {
        y2 = y1;
    }
    const bool polygonsegment = werkzeug_.polylinie.farbpolynr() >= 0;
    tlinie_drwlet l = linie_drwlet;
    l.x1 = x1;
    l.y1 = y1;
    l.x2 = x2;
    l.y2 = y2;
    l.tuep = 0;
    if (polygonsegment) {
        l.penw = polygon_drwlet.myumrisstift.penwidth;
        l.myrgb = {polygon_drwlet.myumrisstift.r, polygon_drwlet.myumrisstift.g, polygon_drwlet.myumrisstift.b};
        l.strichellaenge = polygon_drwlet.rahmlstrich;
        l.artstrichel = polygon_drwlet.rahmartst;
        l.mybits1 = 0;
    }
    if (getartcad() == DWLrechteck_) {
        l.tuep = aktrechtecktuep;
    } else if (getartcad() == DWLkreis_) {
        l.tuep = aktkreistuep;
    }
    if (getartcad() == DWLrechteck_ ? (x1 == x2 || y1 == y2) : (x1 == x2 && y1 == y2)) {
        return;
    }
    int i = -1;
    try {
        i = objektliste.addline(l);
    } catch (const std::bad_alloc&) {
        speicherplatzmangel();
        return;
    }
    objektesave = false;
    if (!polygonsegment) {
        (void)undoliste.addneuesobjekt(false, i, objektliste, redoliste);
    }
    klemmbrettauffrischen();
    zeichnungsumgebung->ansichtdirekt([&] {
        initghost(true);
        objektliste.get(i).zeichne(mx_mx, my_my, 1);
    });
}

// ---------------------------------------------------------------- polylines

// Removes the guide lines of the Bezier points placed so far.
void tdrwlet::bezierfuehrungloeschen() {
    if (getartcad() == DWLpolyline_ && werkzeug_.bezier.AktBeziernr() >= 2) {
        xorzeichnen([this] { fuehrungslinien(werkzeug_.bezier.bezwi4(), std::min(werkzeug_.bezier.AktBeziernr(), 3)); },
                    linie_drwlet.penw);
    }
}

void tdrwlet::polylinebeenden() {
    if (lbuttonunten || getpolyline()) {
        gummiband();
    }
    if (werkzeug_.bezier.AktBeziernr() > 0) {
        bezierfuehrungloeschen();
        werkzeug_.bezier.beenden();
        zeichnungsumgebung->ansichtneuzeichnen();
    }
    if (werkzeug_.polylinie.polygon()) {
        const int erstes = werkzeug_.polylinie.farbpolynr();
        const int segmente = objektliste.count() - erstes;
        if (segmente >= 2) {
            tpolygon_drwlet p = polygon_drwlet;
            if (werkzeug_.polylinie.binpolygongeschlossen()) {
                p.schliessen = 6;
                p.fuellen = 6;
                p.schraffieren = 0;
                p.mitumriss = schalterja;
                p.myumrisstift = {linie_drwlet.penw, linie_drwlet.myrgb.r, linie_drwlet.myrgb.g, linie_drwlet.myrgb.b};
                p.rahmartst = linie_drwlet.artstrichel;
                p.rahmlstrich = linie_drwlet.strichellaenge;
            }
            p.pyg.setzeanz(0);
            for (int k = erstes; k < objektliste.count(); ++k) {
                const auto& l = *objektliste.get(k).linie;
                (void)p.pyg.add(l.x1, l.y1);
            }
            const auto& letzte = *objektliste.get(objektliste.count() - 1).linie;
            (void)p.pyg.add(letzte.x2, letzte.y2);
            while (objektliste.count() > erstes) {
                (void)objektliste.remove(objektliste.last());
            }
            try {
                const int i = objektliste.addpolygon(p);
                (void)undoliste.addneuesobjekt(false, i, objektliste, redoliste);
                objektesave = false;
                klemmbrettauffrischen();
            } catch (const std::bad_alloc&) {
                speicherplatzmangel();
            }
        } else {
            while (objektliste.count() > erstes) {
                (void)objektliste.remove(objektliste.last());
            }
        }
        werkzeug_.polylinie.segmenteuebernommen(objektliste.count());
        zeichnungsumgebung->ansichtneuzeichnen();
    }
    lbuttonunten = false;
    werkzeug_.setpolyline(false);
}

void tdrwlet::polylineabbrechen() {
    werkzeug_.bezier.beenden();
    const int erstes = werkzeug_.polylinie.farbpolynr();
    if (erstes >= 0 && objektliste.count() > erstes) {
        while (objektliste.count() > erstes) {
            (void)objektliste.remove(objektliste.last());
        }
        werkzeug_.polylinie.segmenteuebernommen(objektliste.count());
    }
    werkzeug_.setpolyline(false);
    zeichnungsumgebung->ansichtneuzeichnen();
}

// ---------------------------------------------------------------- pictures, tables, diagrams

bool tdrwlet::bilddruecken(int xmo, int ymo) {
    double x = pixelzuweltx(xmo), y = pixelzuwelty(ymo);
    if (werkzeug_.ohneshifttaste() == schalterja) {
        for (int i = objektliste.count() - 1; i >= 0; --i) {
            const auto& o = objektliste.get(i);
            if (o.istbitmap() && o.finden(x, y, mx_mx, my_my, xmb - xma, ymb - yma, drwlet_ebenen_darstellen_bits)) {
                aktbitmap = i + 1;
                return objekteditor(i);
            }
        }
    }
    if (mitraster == schalterja) {
        x = rasterrunden(x, xraster);
        y = rasterrunden(y, yraster);
    }
    const int i = objektliste.addbitmap();
    if (i < 0) {
        return true;
    }
    auto& o = objektliste.get(i);
    auto& b = *o.bittmapp;
    b.putrx(x);
    b.putry(y);
    b.setmxmy(mx_mx != 0 ? my_my / mx_mx : 1);
    if (!standardbitmapverzeichnis.empty()) {
        b.setzedateipfad(standardbitmapverzeichnis);
    }
    std::int32_t hinvor = 0;
    if (b.positioniere(hinvor, o.ebene, hhwnd) && b.geladen()) {
        standardbitmapverzeichnis = b.getdateipfad();
        ordnen(i, hinvor);
        objektesave = false;
        (void)undoliste.addneuesobjekt(false, i, objektliste, redoliste);
        klemmbrettauffrischen();
    } else {
        b.deleteoldobjects();
        o.art = tcollecart::cl_nichts_;
        o.geloescht = true;
    }
    zeichnungsumgebung->ansichtneuzeichnen();
    return true;
}

void tdrwlet::ordnen(int i, std::int32_t hinvor) {
    switch (hinvor) {
    case 1: objektliste.swapnachhinten(i); break;
    case 2: objektliste.swapnachvorne(i); break;
    case 3: objektliste.swapzur(i); break;
    case 4: objektliste.swapvor(i); break;
    default: break;
    }
}

bool tdrwlet::tabelledruecken(int xmo, int ymo) {
    const bool tabelle = getartcad() == DWLtabelle_;
    double x = pixelzuweltx(xmo), y = pixelzuwelty(ymo);
    if (werkzeug_.ohneshifttaste() == schalterja) {
        for (int i = objektliste.count() - 1; i >= 0; --i) {
            const auto& o = objektliste.get(i);
            if ((tabelle ? o.isttabelle() : o.istdiagramm()) &&
                o.finden(x, y, mx_mx, my_my, xmb - xma, ymb - yma, drwlet_ebenen_darstellen_bits)) {
                (tabelle ? akttabelle : aktdiagramm) = i + 1;
                return objekteditor(i);
            }
        }
    }
    if (mitraster == schalterja) {
        x = rasterrunden(x, xraster);
        y = rasterrunden(y, yraster);
    }
    const int i = tabelle ? objektliste.addtabelle() : objektliste.adddiagramm();
    if (i < 0) {
        return true;
    }
    auto& o = objektliste.get(i);
    bool loeschen = false, alsstandard = false, getstandard = false;
    std::int32_t hinvor = 0;
    const double verh = mx_mx != 0 ? my_my / mx_mx : 1;
    if (tabelle) {
        o.tabelle->setxpos(x);
        o.tabelle->setypos(y);
        (void)o.tabelle->myedit(true, hhwnd, koordtextx, koordtexty, verh, loeschen, alsstandard, getstandard, hinvor,
                                o.ebene, x_als_datum);
    } else {
        o.diagramm->setxpos(x);
        o.diagramm->setypos(y);
        (void)o.diagramm->myedit(true, hhwnd, koordtextx, koordtexty, verh, loeschen, alsstandard, getstandard,
                                 hinvor, o.ebene, x_als_datum);
    }
    if (loeschen) {
        (void)objektliste.remove(&o);
    } else {
        const int j = objektliste.count() - 1;
        (void)undoliste.addneuesobjekt(false, j, objektliste, redoliste);
        ordnen(j, hinvor);
        objektesave = false;
        klemmbrettauffrischen();
    }
    zeichnungsumgebung->ansichtneuzeichnen();
    return true;
}

// ---------------------------------------------------------------- right drag of the object just placed

bool tdrwlet::rechtsdrueckenplatziert(int xmo, int ymo) {
    const bool linienwerkzeug = getartcad() == DWLsololinie_ || getartcad() == DWLxlinie_ ||
                                getartcad() == DWLylinie_ || getartcad() == DWLrechteck_ || getartcad() == DWLkreis_ ||
                                getartcad() == DWLpolyline_ || getartcad() == DWLspezial_;
    if (!linienwerkzeug && getartcad() != DWLtext_ && getartcad() != DWLbitmap_) {
        return false;
    }
    neuzeichnen = false;
    verschieben = shifttastegedrueckt() || werkzeug_.ohneshifttaste() == schalterja || !strggedrueckt();
    aktlinie = akttext = aktbitmap = 0;
    rechtsbewegt = false;
    int px = xmo, py = ymo;
    bool gefangen = false;
    double x = 0, y = 0;
    (void)mauspunktfangen(px, py, gefangen, x, y, false);
    if (linienwerkzeug) {
        if (!liniefinden(xmo, ymo, true)) {
            return false;
        }
        const auto& l = *objektliste.get(aktlinie - 1).linie;
        xaktlinie1 = x - l.x1;
        yaktlinie1 = y - l.y1;
        xaktlinie2 = x - l.x2;
        yaktlinie2 = y - l.y2;
        x1old = l.x1;
        y1old = l.y1;
        x2old = l.x2;
        y2old = l.y2;
        (void)undoliste.addoldpos(aktlinie - 1, x1old, y1old, x2old, y2old, objektliste, redoliste);
    } else if (getartcad() == DWLtext_) {
        if (!textfinden(xmo, ymo, true)) {
            return false;
        }
        const auto& t = *objektliste.get(akttext - 1).texte;
        x1old = t.x1;
        y1old = t.y1;
        (void)undoliste.addoldpos(akttext - 1, x1old, y1old, 0, 0, objektliste, redoliste);
    } else {
        if (!bildfinden(xmo, ymo)) {
            return false;
        }
        auto& b = *objektliste.get(aktbitmap - 1).bittmapp;
        xaktlinie1 = x - b.getrx();
        yaktlinie1 = y - b.getry();
        x1old = b.getrx();
        y1old = b.getry();
        x2old = b.getrb();
        y2old = b.getrh();
        (void)undoliste.addoldpos(aktbitmap - 1, x1old, y1old, x2old, y2old, objektliste, redoliste);
        if (!verschieben) {
            b.putrb(x - b.getrx());
            b.putrh(b.getry() - y);
            rechtsbewegt = true;
        }
    }
    rbuttonunten = true;
    return true;
}

bool tdrwlet::rechtsziehen(int xmo, int ymo) {
    int px = xmo, py = ymo;
    bool gefangen = false;
    double x = 0, y = 0;
    (void)mauspunktfangen(px, py, gefangen, x, y, false);
    if (aktlinie > 0 && aktlinie <= objektliste.count() && objektliste.get(aktlinie - 1).istlinie()) {
        auto& o = objektliste.get(aktlinie - 1);
        auto& l = *o.linie;
        xorzeichnen([&] { o.zeichneohnealles(mx_mx, my_my, 1); }, l.penw);
        if (verschieben) {
            l.x1 = x - xaktlinie1;
            l.y1 = y - yaktlinie1;
            l.x2 = x - xaktlinie2;
            l.y2 = y - yaktlinie2;
        } else {
            (linieanfendx ? l.x1 : l.x2) = x;
            (linieanfendy ? l.y1 : l.y2) = y;
        }
        xorzeichnen([&] { o.zeichneohnealles(mx_mx, my_my, 1); }, l.penw);
    } else if (akttext > 0 && akttext <= objektliste.count() && objektliste.get(akttext - 1).isttext()) {
        auto& t = *objektliste.get(akttext - 1).texte;
        t.x1 = x - xakttext;
        t.y1 = y - yakttext;
        zeichnungsumgebung->ansichtneuzeichnen();
    } else if (aktbitmap > 0 && aktbitmap <= objektliste.count() && objektliste.get(aktbitmap - 1).istbitmap()) {
        auto& b = *objektliste.get(aktbitmap - 1).bittmapp;
        if (verschieben) {
            b.putrx(x - xaktlinie1);
            b.putry(y - yaktlinie1);
        } else {
            b.putrb(x - b.getrx());
            b.putrh(b.getry() - y);
        }
        zeichnungsumgebung->ansichtneuzeichnen();
    } else {
        return false;
    }
    rechtsbewegt = true;
    objektesave = false;
    return true;
}

void tdrwlet::rechtsziehenbeenden() {
    if (rbuttonunten && !rechtsbewegt) {
        leerenschrittverwerfen(tcollecundoart::ud_oldpos_);
    }
    rbuttonunten = false;
    rechtsbewegt = false;
}
