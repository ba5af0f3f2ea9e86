/*
 * Carries segments, filled polygons and clip outlines in device coordinates to the active output
 * device: screen and printer through the drawing context, DXF through the writer of the current
 * environment, the other two as ".cad" or text records. segmentausgeben and fuellepoly choose by
 * geraetezustand.ausgabegeraet, and verbindeab makes the same choice for pieces of the clip
 * polygon. While plotzustand.nurmessenaktiv is set, the file devices get no records, though end
 * points are still tracked. A failed write does not stop the picture; dateifehlerpruefen reports
 * it after a record.
 */
#include "graphics/geraete.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "base/abbildung.h"
#include "base/dateien.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geometrie.h"
#include "base/runden.h"
#include "base/schalter.h"
#include "base/schrift.h"
#include "base/stift.h"
#include "base/textcodec.h"
#include "base/zahltext.h"
#include "graphics/plot.h"
#include "platform/plattform.h"
#include "platform/zeichenflaeche.h"

namespace {
tdxfausgabe stummedxf;                         // stateless: writes nothing
tgrafikumgebung standardumgebung;
}  // namespace

tgrafikumgebung* grafikumgebung = &standardumgebung;

// Hands out a writer that writes nothing, so callers of dxfausgabe need no test for a missing one.
tdxfausgabe& tgrafikumgebung::dxf() {
    return stummedxf;
}

tdxfausgabe& dxfausgabe() {
    return grafikumgebung->dxf();
}

void grafikmeldung(std::string_view titel, std::string_view text) {
    grafikumgebung->meldung(titel, text);
}

void tgrafikumgebung::dateimeldung(std::string_view dateiname, std::string_view text) {
    plattform.system->einfachemeldung(dateiname, text);
}

std::vector<std::string> tgrafikumgebung::zeichensatzblock() {
    return {"0   #"};
}

void tgrafikumgebung::meldung(std::string_view titel, std::string_view text) {
    // The plain box knows no "|" line marks.
    std::string zeilen(text);
    // Marks at the end go first, or the box would end in empty lines: A|B| becomes two lines, not
    // three.
    while (!zeilen.empty() && zeilen.back() == '|') {
        zeilen.pop_back();
    }
    std::replace(zeilen.begin(), zeilen.end(), '|', '\n');
    plattform.system->einfachemeldung(titel, zeilen);
}

namespace {

// While the stream is missing or has failed, the ".cad" writers below do nothing.
bool dateigeraetoffen() {
    const auto& z = geraetezustand;
    return z.cadstrom != nullptr && z.cadstrom->status == stok;
}

// Moves the point by the print offset and turns y round, as page pixels count downwards: without
// an offset and 3000 pixels high, (0, 0) becomes (1, 2999).
void seitenpixel(double& x, double& y) {
    const auto& z = abbildung;
    x = x - z.druckversatzx + 1;
    y = z.druckerpixely - y + z.druckversatzy - 1;
}

bool alsganzzahl(double v, std::int32_t& ziel) {
    const double r = naechstganz(v);
    // The bound is tested on the rounded double before the cast, which is undefined outside int32.
    // The negated form refuses NaN too; ziel then keeps its old value.
    if (!(std::fabs(r) <= 2147483647.0)) {
        return false;
    }
    ziel = static_cast<std::int32_t>(r);
    return true;
}

// A device coordinate minus the ".cad" offset; false when it leaves int32.
bool cadwert(double v, std::int32_t& ziel) {
    std::int32_t g = 0;
    if (!alsganzzahl(v, g)) {
        return false;
    }
    // Subtracted in 64 bits, so the difference cannot overflow before it is tested.
    const long long w = static_cast<long long>(g) - cadversatz;
    if (w < std::numeric_limits<std::int32_t>::min()) {
        return false;
    }
    ziel = static_cast<std::int32_t>(w);
    return true;
}

void dltzeile(const std::string& zeile) {
    geraetezustand.ausgabetextdatei.zeileschreiben(zeile);
}

std::string farbtext(rcolor_ext f) {
    return ganzzahltext(f.r, 0) + " " + ganzzahltext(f.g, 0) + " " + ganzzahltext(f.b, 0);
}

}  // namespace

// ---------------------------------------------------------------- clip polygon pieces

namespace {

// No write of the file devices has failed yet.
bool ausgabedateiheil() {
    const auto& z = geraetezustand;
    if (z.ausgabegeraet == geraetcad) {
        return z.cadstrom == nullptr || z.cadstrom->status == stok;
    }
    return z.ausgabegeraet != geraetzeichnung || !z.ausgabetextdatei.fehler();
}

}  // namespace

// A piece whose writing fails beeps once; the picture goes on.
void tschraff_ghost::verbindeab(double x1, double y1, double x2, double y2) {
    const auto& z = stiftzustand;
    // Taken before the piece is written: only the change from whole to failed beeps, not each
    // later piece.
    const bool heil = ausgabedateiheil();
    switch (geraetezustand.ausgabegeraet) {
    case geraetbildschirm:
    case geraetdrucker:
        linie(geraetrunden(x1), geraetrunden(y1), geraetrunden(x2), geraetrunden(y2));
        break;
    case geraetdxf:
        // segmentausgeben asks the clip polygon before it looks at nurmessenaktiv, so the file
        // devices need the test here as well.
        if (!plotzustand.nurmessenaktiv) {
            dxfausgabe().dxflinie(z.stiftfarbe, x1, y1, x2, y2, z.strichelart, z.stiftbreitemm);
        }
        break;
    case geraetcad:
        if (!plotzustand.nurmessenaktiv) {
            cadlinie(x1, y1, x2, y2);
        }
        break;
    case geraetzeichnung:
        if (!plotzustand.nurmessenaktiv) {
            dltlinie(x1, y1, x2, y2);
        }
        break;
    default: break;
    }
    if (heil && !ausgabedateiheil()) {
        plattform.system->piepen();
    }
}

bool tschraff_ghost::clippunktistdrin(double xs, double ys) {
    // With clipping off or fewer than three corners there is no area to be outside of, so each
    // point counts as inside.
    return plotzustand.ohneclippolygon || getanz() < 3 || punktistdrin(xs, ys, false);
}

// ---------------------------------------------------------------- segment writer

void segmentausgeben(int x1, int x2, int y1, int y2, double xlo, double xhi, double ylo, double yhi,
                     const rgenaueenden* genau) {
    auto& z = geraetezustand;
    const auto& p = plotzustand;
    if (z.ausgabegeraet == geraetbildschirm || z.ausgabegeraet == geraetdrucker) {
        // Screen and printer note the end as given, before any clipping; the file devices further
        // down note the clipped one, and only if something is left of the segment.
        abbildung.letzterendpunkt = {x2, y2};
        int px1 = 0, py1 = 0, px2 = 0, py2 = 0;
        if (z.ausgabegeraet == geraetbildschirm) {
            px1 = bildschirmpixelx(x1);
            py1 = bildschirmpixely(y1);
            px2 = bildschirmpixelx(x2);
            py2 = bildschirmpixely(y2);
            // For a metafile the segment is clipped here to the client area, its width stretched
            // by metabreitenfaktor; the live screen skips this.
            if (z.metadateiausgabe &&
                !linieclippen(px1, px2, py1, py2, 0, geraetrunden(z.clientbereich.breite * z.metabreitenfaktor), 0,
                              z.clientbereich.hoehe)) {
                return;
            }
        } else {
            double a = x1, b = y1, c = x2, d = y2;
            seitenpixel(a, b);
            seitenpixel(c, d);
            px1 = geraetrunden(a);
            py1 = geraetrunden(b);
            px2 = geraetrunden(c);
            py2 = geraetrunden(d);
        }
        // GDI leaves out a line's last pixel, so a segment shorter than a
        // pixel would vanish (the points of small vector text): keep one.
        if (px1 == px2 && py1 == py2 && (x1 != x2 || y1 != y2)) {
            // Only for a segment that had some length: one with equal ends is left as it is.
            ++px2;
        }
        // True means the clip polygon has dealt with the segment, so it must not be drawn again as
        // a whole.
        if (plotzustand.clippolygon.myverbinde(px1, py1, px2, py2)) {
            return;
        }
        linie(px1, py1, px2, py2);
        if (stiftzustand.weissmodus && z.ausgabegeraet == geraetbildschirm) {
            // Not-xor over pixels that already hold the pen colour gives white, whatever that
            // colour is. Copying must be back before the next line is drawn.
            zeichenmodus(trastermodus::nichtxor);
            linie(px1, py1, px2, py2);
            zeichenmodus(trastermodus::kopieren);
        }
        return;
    }
    if (z.ausgabegeraet != geraetdxf && z.ausgabegeraet != geraetcad && z.ausgabegeraet != geraetzeichnung) {
        return;
    }
    // linieclippen changes the ends in place; the old ones show later which end it has moved.
    const int anfx = x1, anfy = y1, endx = x2, endy = y2;
    if (!linieclippen(x1, x2, y1, y2, geraetrunden(xlo), geraetrunden(xhi), geraetrunden(ylo), geraetrunden(yhi))) {
        return;
    }
    abbildung.letzterendpunkt = {x2, y2};
    switch (z.ausgabegeraet) {
    case geraetdxf:
        if (dxfausgabe().getinit() && !plotzustand.clippolygon.myverbinde(x1, y1, x2, y2) && !p.nurmessenaktiv) {
            rgenaueenden e{static_cast<double>(x1), static_cast<double>(y1), static_cast<double>(x2),
                           static_cast<double>(y2)};
            // The exact coordinates replace the rounded ones only at an end that clipping left
            // alone. A moved end keeps the cut point, or the line would reach out of the window
            // again.
            if (genau != nullptr && x1 == anfx && y1 == anfy) {
                e.x1 = genau->x1;
                e.y1 = genau->y1;
            }
            if (genau != nullptr && x2 == endx && y2 == endy) {
                e.x2 = genau->x2;
                e.y2 = genau->y2;
            }
            dxfausgabe().dxflinie(stiftzustand.stiftfarbe, e.x1, e.y1, e.x2, e.y2, stiftzustand.strichelart,
                                  stiftzustand.stiftbreitemm);
        }
        break;
    case geraetcad:
        if (!plotzustand.clippolygon.myverbinde(x1, y1, x2, y2) && !p.nurmessenaktiv) {
            cadlinie(x1, y1, x2, y2);
        }
        break;
    default:
        if (!plotzustand.clippolygon.myverbinde(x1, y1, x2, y2) && !p.nurmessenaktiv) {
            dltlinie(x1, y1, x2, y2);
        }
        break;
    }
}

// ---------------------------------------------------------------- ".cad" stream

void cadganzzahl(std::int32_t wert) {
    if (dateigeraetoffen()) {
        geraetezustand.cadstrom->intwrite(wert);
    }
}

void cadbyte(std::uint8_t wert) {
    if (dateigeraetoffen()) {
        geraetezustand.cadstrom->write(&wert, 1);
    }
}

void cadsingle(float wert) {
    if (dateigeraetoffen()) {
        unsigned char b[4];
        std::memcpy(b, &wert, 4);
        geraetezustand.cadstrom->write(b, 4);
    }
}

// Writes straight to the given stream, without the state test of the methods above. The fields
// carry no names in the file, so their order and widths are the format and must not change.
void cadkopf(tbufstream& strom) {
    auto ganz = [&](std::int32_t w) { strom.intwrite(w); };
    auto byte = [&](std::uint8_t w) { strom.write(&w, 1); };
    ganz(30);
    ganz(4);
    ganz(2017);
    ganz(1);
    byte(5);
    for (int i = 0; i < 19; ++i) {
        ganz(0);
    }
    int inbenutzung = 0;
    // Counts from slot 1: slot 0 is written below in any case and is not part of the number. With
    // two loaded sets 2 is written and three entries follow.
    for (int n = 1; n < schriftslotanzahl; ++n) {
        const auto& s = schriftzustand.zeichensaetze[static_cast<std::size_t>(n)];
        if (s && s->charsetgeladen) {
            ++inbenutzung;
        }
    }
    ganz(inbenutzung);
    for (int n = 0; n < schriftslotanzahl; ++n) {
        const auto& s = schriftzustand.zeichensaetze[static_cast<std::size_t>(n)];
        // Slot 0, the Windows-font slot, is always written.
        if (n != 0 && !(s && s->charsetgeladen)) {
            continue;
        }
        ganz(n);
        const std::string name = s ? dateinameohneordner(s->charname) : std::string();
        // The file holds UTF-16: a byte of the name that is no UTF-8 has no
        // unit of its own and is written as U+FFFD.
        const std::u16string einheiten = utf8zuutf16(name, tfehlerbyte::ersatzzeichen);
        // The length counts UTF-16 units, not characters, and each unit takes a full integer. A
        // character outside the basic plane counts as two.
        ganz(static_cast<std::int32_t>(einheiten.size()));
        for (const char16_t e : einheiten) {
            ganz(e);
        }
        // An empty slot 0 passes as kind 1, so it gets a font description like a filled slot of
        // that kind.
        const std::uint8_t art = s ? s->artset : (n == 0 ? 1 : 0);
        ganz(art);
        if (art == 1) {
            // Where the slot has no font of its own the defaults of rlogfont are written, so the
            // entry keeps its length.
            rlogfont lf;
            if (const auto& l = schriftzustand.schriftslots[static_cast<std::size_t>(n)]; l) {
                lf = *l;
            }
            ganz(lf.lfHeight);
            ganz(lf.lfWidth);
            ganz(lf.lfEscapement);
            ganz(lf.lfOrientation);
            ganz(lf.lfWeight);
            for (std::uint8_t b : {lf.lfItalic, lf.lfUnderline, lf.lfStrikeOut, lf.lfCharSet, lf.lfOutPrecision,
                                   lf.lfClipPrecision, lf.lfQuality, lf.lfPitchAndFamily}) {
                byte(b);
            }
        }
    }
    ganz(1);
}

void cadlinie(double x1, double y1, double x2, double y2) {
    const auto& z = stiftzustand;
    if (z.glyphenstrich) {
        return;
    }
    std::int32_t a = 0, b = 0, c = 0, d = 0;
    // All four coordinates are converted before the first write: one out of range drops the line
    // as a whole and leaves no half record.
    if (!cadwert(x1, a) || !cadwert(y1, b) || !cadwert(x2, c) || !cadwert(y2, d)) {
        return;
    }
    cadganzzahl(2);
    cadganzzahl(0);
    cadganzzahl(a);
    cadganzzahl(b);
    cadganzzahl(c);
    cadganzzahl(d);
    cadganzzahl(z.strichelart);
    cadsingle(static_cast<float>(z.strichellaenge));
    cadbyte(z.stiftfarbe.r);
    cadbyte(z.stiftfarbe.g);
    cadbyte(z.stiftfarbe.b);
    cadsingle(z.stiftbreitemm);
    dateifehlerpruefen();
}

// ---------------------------------------------------------------- drawing-component records

void dltkoordinaten(double& x, double& y) {
    const auto& z = abbildung;
    // The world step works on the values hundertstelumrechnen leaves, so the order matters. There
    // 1500 with origin 500, scale 2 and offset 10 becomes 1000 * 2 / 1000 + 10 = 12.
    hundertstelumrechnen(x, y);
    if (z.mitweltkoordinaten == schalterja && geraetezustand.ausgabegeraet == geraetzeichnung) {
        const auto& w = z.weltumrechnung;
        x = (x - w.ursprungx) * w.massstabx / 1000 + w.weltversatzx;
        y = (y - w.ursprungy) * w.massstaby / 1000 + w.weltversatzy;
    }
}

void dltlinie(double x1, double y1, double x2, double y2) {
    const auto& z = stiftzustand;
    if (z.glyphenstrich) {
        return;
    }
    dltkoordinaten(x1, y1);
    dltkoordinaten(x2, y2);
    dltzeile("1");
    // The number of lines that follow before the closing " 1", counted as in fuellepoly.
    dltzeile("1");
    dltzeile(zahltext(x1, 0, 0) + " " + zahltext(y1, 0, 0) + " " + zahltext(x2, 0, 0) + " " + zahltext(y2, 0, 0) +
             " " + zahltext(z.stiftbreitemm, 0, 5) + " " + farbtext(z.stiftfarbe) + " 0 " +
             zahltext(z.strichellaenge, 0, 2) + " " + ganzzahltext(z.strichelart, 0) + " 0 20");
    dltzeile(" 1");
    dateifehlerpruefen();
}

void dateifehlerpruefen() {
    auto& z = geraetezustand;
    auto& p = plotzustand;
    // Each file device has its own flag, so a failure is shown once and not after each further
    // record. The flag is set before the message, so a check reached while the message is up stays
    // quiet.
    if (z.ausgabegeraet == geraetcad && z.cadstromoffen && z.cadstrom != nullptr && z.cadstrom->offen() &&
        z.cadstrom->status != stok && !p.cadfehlergemeldet) {
        p.cadfehlergemeldet = true;
        grafikmeldung("Fehler", "Datei " + alsname(z.ausgabedateiname) + "|konnte nicht vollständig geschrieben werden !|" +
                                    schreibfehlerzeile(z.ausgabedateiname));
    }
    if (z.ausgabegeraet == geraetzeichnung && z.ausgabetextdatei.fehler() && !p.dltfehlergemeldet) {
        p.dltfehlergemeldet = true;
        grafikmeldung("Fehler", "Datei " + alsname(z.ausgabedateiname) + "|konnte nicht vollständig geschrieben werden !|" +
                                    schreibfehlerzeile(z.ausgabedateiname));
    }
}

// ---------------------------------------------------------------- fills

void fuellepoly(const tfillpoly& vorlage, int farbe) {
    auto& z = geraetezustand;
    const rcolor_ext* f = farbeintrag(farbe);
    const rcolor_ext fuellfarbe = f != nullptr ? *f : rcolor_ext{255, 255, 255};
    // Keeps the copying below inside the point buffers.
    if (vorlage.anzahl < 0 || vorlage.anzahl > polymaxpunkte + 1) {
        return;
    }
    // Clipping and shifting work on a copy: the caller's buffer stays as it
    // was. Only the used points are copied; fills come by the hundred thousand.
    if (!plotzustand.fuellkopie) {
        // Made at the first fill and kept for later ones, so a fill must not start another one
        // before it is done with the copy.
        plotzustand.fuellkopie = std::make_shared<tfillpoly>();
    }
    tfillpoly* const poly = plotzustand.fuellkopie.get();
    poly->anzahl = vorlage.anzahl;
    std::copy_n(vorlage.punkte.begin(), vorlage.anzahl, poly->punkte.begin());
    // The exact points are copied for DXF alone; for other devices genau in the copy may hold
    // leftovers and must not be read.
    if (z.ausgabegeraet == geraetdxf) {
        std::copy_n(vorlage.genau.begin(), vorlage.anzahl, poly->genau.begin());
    }
    switch (z.ausgabegeraet) {
    case geraetcad: {
        if (plotzustand.nurmessenaktiv) {
            return;
        }
        const auto& c = abbildung.bildbereichclip;
        // Clipped before the count is written, as clipping may add or remove corners.
        polygonclippen(*poly, c.xunten, c.yunten, c.xoben, c.yoben);
        cadganzzahl(4);
        cadganzzahl(0);
        cadganzzahl(poly->anzahl);
        cadbyte(fuellfarbe.r);
        cadbyte(fuellfarbe.g);
        cadbyte(fuellfarbe.b);
        for (int i = 1; i <= poly->anzahl; ++i) {
            // Both start at 0 because cadwert leaves them alone when it fails; the pair is written
            // all the same, so the number of points matches the count above.
            std::int32_t x = 0, y = 0;
            cadwert(poly->punkt(i).x, x);
            cadwert(poly->punkt(i).y, y);
            cadganzzahl(x);
            cadganzzahl(y);
        }
        dateifehlerpruefen();
        break;
    }
    case geraetdxf:
        if (!plotzustand.nurmessenaktiv) {
            dxfausgabe().dxfsolid(*poly, fuellfarbe);
        }
        break;
    case geraetzeichnung: {
        if (plotzustand.nurmessenaktiv) {
            return;
        }
        const int n = poly->anzahl;
        dltzeile("4");
        // Counts the lines up to the empty one: seven before the points, n points and the empty
        // line itself. A rectangle with its closing point has n = 5 and gives 13.
        dltzeile(ganzzahltext(n + 8, 0));
        dltzeile(farbtext(fuellfarbe));
        dltzeile("0 0 0 " + zahltext(0.2, 0, 0));
        dltzeile("0 0 0 " + zahltext(0.2, 0, 0));
        dltzeile(ganzzahltext(stiftzustand.strichelart, 0) + " " + zahltext(stiftzustand.strichellaenge, 0, 0));
        dltzeile("5 0 6 " + zahltext(20.0, 0, 0) + " a");
        dltzeile("0 0 " + zahltext(5.0, 0, 0) + " " + zahltext(2.0, 0, 0) + " " + zahltext(0.0, 0, 0));
        dltzeile(ganzzahltext(n, 0));
        for (int i = 1; i <= n; ++i) {
            double x = poly->punkt(i).x, y = poly->punkt(i).y;
            dltkoordinaten(x, y);
            dltzeile(zahltext(x, 0, 0) + " " + zahltext(y, 0, 0));
        }
        dltzeile("");
        dltzeile(" 1");
        dateifehlerpruefen();
        break;
    }
    case geraetbildschirm:
    case geraetdrucker: {
        if (z.metadateiausgabe && z.ausgabegeraet == geraetbildschirm) {
            polygonclippen(*poly, 0, 0, geraetrunden(z.clientbereich.breite * z.metabreitenfaktor),
                               z.clientbereich.hoehe);
            if (poly->anzahl == 0) {
                return;
            }
        }
        // The many small polygons of a picture need no allocation.
        std::array<rpixelpunkt, 8> klein;
        std::vector<rpixelpunkt> gross;
        const auto n = static_cast<std::size_t>(poly->anzahl);
        // Up to 8 points stay on the stack; the span below makes the rest of the code independent
        // of which store is in use.
        if (n > klein.size()) {
            gross.resize(n);
        }
        const std::span<rpixelpunkt> punkte(n > klein.size() ? gross.data() : klein.data(), n);
        for (std::size_t i = 0; i < n; ++i) {
            double x = poly->punkte[i].x, y = poly->punkte[i].y;
            if (z.ausgabegeraet == geraetdrucker) {
                seitenpixel(x, y);
            }
            punkte[i] = {geraetrunden(x), geraetrunden(y)};
        }
        // The area is painted without an outline. Afterwards the pen in force is chosen again,
        // since the next line relies on it.
        nullstiftwaehlen();
        if (z.aktuellerdc != nullptr) {
            z.aktuellerdc->polygon(punkte, stiftzustand.weissmodus ? rcolor_ext{255, 255, 255} : fuellfarbe);
        }
        const rcolor_ext s = stiftzustand.stiftfarbe;
        setzestiftdirekt(s.r, s.g, s.b, stiftzustand.stiftbreitemm);
        break;
    }
    default: break;
    }
}

void rechteckfuellen(int farbe, double x1, double y1, double x2, double y2) {
    auto poly = std::make_unique<tfillpoly>();
    initpoly(*poly);
    addpoly(*poly, x1, y1);
    addpoly(*poly, x1, y2);
    addpoly(*poly, x2, y2);
    addpoly(*poly, x2, y1);
    addpoly(*poly, x1, y1);
    fuellepoly(*poly, farbe);
}

void rechteckfuellenumrahmen(int farbe, int art, double x1, double y1, double x2, double y2) {
    // Filled first, or the area would cover the inner part of the frame.
    rechteckfuellen(farbe, x1, y1, x2, y2);
    if (art == 0) {
        positn(x1, y1);
        join(x1, y2);
        join(x2, y2);
        join(x2, y1);
        join(x1, y1);
        return;
    }
    // Kinds 1 to 4 leave out the lower, upper, left or right side, as in rechteck; other values
    // leave the bare area.
    if (art < 1 || art > 4) {
        return;
    }
    if (x1 > x2) {
        std::swap(x1, x2);
    }
    if (y1 > y2) {
        std::swap(y1, y2);
    }
    switch (art) {
    case 1: positn(x1, y1); join(x1, y2); join(x2, y2); join(x2, y1); break;
    case 2: positn(x2, y2); join(x2, y1); join(x1, y1); join(x1, y2); break;
    case 3: positn(x1, y2); join(x2, y2); join(x2, y1); join(x1, y1); break;
    default: positn(x2, y2); join(x1, y2); join(x1, y1); join(x2, y1); break;
    }
}

bool clippoly(const tfillpoly& poly, int modus) {
    auto& z = geraetezustand;
    // Too few or too many points change nothing: the earlier clip polygon stays in force and the
    // call still returns true.
    if (poly.anzahl < 3 || poly.anzahl > polymaxpunkte + 1) {
        return true;
    }
    plotzustand.clippolygon.init();
    for (int i = 1; i <= poly.anzahl; ++i) {
        plotzustand.clippolygon.add(poly.punkt(i).x, poly.punkt(i).y);
    }
    plotzustand.ohneclippolygon = false;
    // For metafile and file devices no clip region is set on a drawing context; they rely on the
    // polygon stored above.
    if (z.metadateiausgabe || (z.ausgabegeraet != geraetbildschirm && z.ausgabegeraet != geraetdrucker)) {
        return true;
    }
    std::vector<rpixelpunkt> punkte;
    for (int i = 1; i <= poly.anzahl; ++i) {
        double x = poly.punkt(i).x, y = poly.punkt(i).y;
        if (z.ausgabegeraet == geraetdrucker) {
            seitenpixel(x, y);
        }
        punkte.push_back({geraetrunden(x), geraetrunden(y)});
    }
    // On the printer the polygon is stored anew in page pixels, because segmentausgeben hands it
    // segments that seitenpixel has already converted.
    if (z.ausgabegeraet == geraetdrucker) {
        plotzustand.clippolygon.init();
        for (const auto& q : punkte) {
            plotzustand.clippolygon.add(q.x, q.y);
        }
    }
    // Without a drawing context the call returns false, though the stored polygon is already in
    // force.
    if (z.aktuellerdc == nullptr) {
        return false;
    }
    const rrechteck* rechteck = z.clipregion ? &*z.clipregion : nullptr;
    return z.aktuellerdc->clippolygon(punkte, modus, rechteck);
}
