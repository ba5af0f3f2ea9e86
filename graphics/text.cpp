/*
 * Draws, positions and measures text at the current device point, either with Windows fonts or
 * with stroke glyphs. The text functions split UTF-8 into code points and then either write one
 * whole record for the CAD, drawing and DXF devices or send each character to typenc, which draws
 * it and moves the point on. Centred and right-aligned forms first step back by part of the width
 * and then draw forwards. The current point lives in abbildung; size, angle and the factors
 * derived from them live in textzustand. textslotsstarten has to run first, and a change of slot
 * or angle has to end in ctrmag, because widths, line height and the device font depend on it.
 */
#include "graphics/text.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "base/abbildung.h"
#include "base/bufstream.h"
#include "base/dateien.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/programm.h"
#include "base/schalter.h"
#include "base/stift.h"
#include "base/textcodec.h"
#include "base/umgebung.h"
#include "base/zahltext.h"
#include "graphics/geraete.h"
#include "graphics/plot.h"
#include "graphics/vektorschrift.h"
#include "platform/plattform.h"
#include "platform/zeichenflaeche.h"

// ctrori derives the cosine, sine and rounded angle held here, and ctrmag derives the scale and
// line height. Writing size or angle directly would leave those values stale.
rtextzustand textzustand;

// ---------------------------------------------------------------- characters

char32_t naechsteszeichen(std::string_view s, std::size_t& pos) {
    // A broken sequence draws as the font's '?', one per byte.
    return utf8lesen(s, pos, tfehlerbyte::ersatzzeichen);
}

// Glyph tables are indexed by this byte. Width and strokes both go through the same mapping, so a
// character without a Windows-1252 byte is drawn as '?' and also advances by the width of '?'.
unsigned char windows1252(char32_t z) {
    unsigned char b = 0;
    return windows1252byte(z, b) ? b : '?';
}

namespace {

std::vector<char32_t> zeichenvon(std::string_view s) {
    std::vector<char32_t> z;
    // The loop has no step of its own: it ends because naechsteszeichen moves pos forward, by one
    // byte even for a broken sequence.
    for (std::size_t pos = 0; pos < s.size();) {
        z.push_back(naechsteszeichen(s, pos));
    }
    return z;
}

std::string utf8von(char32_t c) {
    std::string s;
    utf8anhaengen(s, c);
    return s;
}

// The cast to unsigned char keeps a byte above 127 from being sign-extended into a huge code
// point, which would match no character.
bool iststeuerzeichen(char32_t c) {
    return c == static_cast<unsigned char>(stiftzustand.textsteuerzeichen);
}

// Clamps instead of failing: -1 becomes slot 0 and a number past the end becomes the last slot.
// Functions that must refuse a bad number, such as ladecharset, check the range before they get
// here.
std::size_t slotindex(int n) {
    return static_cast<std::size_t>(std::clamp(n, 0, schriftslotanzahl - 1));
}

// Creates the set on first use, so callers may hold the reference without a null check.
t_char_vec& slotsatz(int n) {
    auto& s = schriftzustand.zeichensaetze[slotindex(n)];
    if (!s) {
        s = std::make_unique<t_char_vec>();
    }
    return *s;
}

t_char_vec& aktsatz() {
    return slotsatz(textzustand.aktslot);
}

// Relies on schriftstandard filling the slot, because the pointer is dereferenced straight
// afterwards.
rlogfont& slotlogfont(int n) {
    if (!schriftzustand.schriftslots[slotindex(n)]) {
        schriftstandard(n);
    }
    return *schriftzustand.schriftslots[slotindex(n)];
}

// Device units per sheet millimetre.
double d() {
    const auto& z = abbildung;
    return z.geraeteeinheiten / (z.bezugshoehe * z.blattfaktor);
}

// On any other device a slot with artset 1 is treated like a stroke set, in drawing as well as in
// measuring.
bool windowsgeraet() {
    const int g = geraetezustand.ausgabegeraet;
    return g == geraetbildschirm || g == geraetdxf || g == geraetcad || g == geraetdrucker || g == geraetzeichnung;
}

// The current slot is drawn as a Windows font.
bool windowszweig() {
    return aktsatz().artset == 1 && windowsgeraet();
}

// Turns the units of the width table into device units. With d() = 10, size 36 and divisor 2 the
// factor is 10 * 0.1 * 36 / 72 / 2 = 0.25. A divisor of 0 gives width 0 instead of a division by
// zero.
double breitenfaktor() {
    const double teiler = schriftzustand.breitendivisor[slotindex(textzustand.aktslot)];
    return teiler != 0 ? d() * 0.1 * textzustand.zeichengroesse / 72 / teiler : 0;
}

// Sums raw table units, which breitenfaktor must still scale. Characters above 10000 or past the
// end of the table count as zero width.
double windowsbreite(const std::vector<char32_t>& zeichen) {
    const auto& breiten = schriftzustand.zeichenbreiten[slotindex(textzustand.aktslot)];
    double w = 0;
    for (char32_t c : zeichen) {
        if (c <= 10000 && c < breiten.size()) {
            w += breiten[c];
        }
    }
    return w;
}

// Moves along the base line, so a turned text advances in both axes; at 90 degrees practically the
// whole length goes into y. A negative length steps backwards.
void vorruecken(double laenge) {
    auto& z = abbildung;
    z.aktgeraetx += laenge * textzustand.textcos;
    z.aktgeraety += laenge * textzustand.textsin;
}

void windowsvorschub(const std::vector<char32_t>& zeichen, double f) {
    f *= abbildung.textfaktor;
    vorruecken(breitenfaktor() * windowsbreite(zeichen) * f);
}

// The extra spacing is added in glyph units before scaling, so it grows with the text size: width
// 20 plus spacing 2 at scale 0.5 advances 11 device units.
double vektorbreite(char32_t c) {
    const t_char_vec& s = aktsatz();
    return (s.c[windows1252(c)].breite + s.sperrung) * textzustand.vektorskala;
}

void vektorvorschub(char32_t c) {
    auto& z = abbildung;
    if (iststeuerzeichen(c)) {
        return;
    }
    // The comparisons are negated so that NaN fails them as well. The point then stays where it is
    // and a beep is the only sign.
    if (!(std::fabs(static_cast<double>(z.aktgeraetx)) < 1e30) || !(std::fabs(static_cast<double>(z.aktgeraety)) < 1e30)) {
        plattform.system->piepen();
        return;
    }
    vorruecken(vektorbreite(c));
}

// Moves by f character widths without drawing: 1.0 steps over the character, -0.5 goes back half
// its width for centring, -1.0 goes back all of it for right alignment.
void gspacezeichen(char32_t c, double f) {
    if (windowszweig()) {
        if (!iststeuerzeichen(c)) {
            windowsvorschub({c}, f);
        }
        return;
    }
    vorruecken(f * vektorbreite(c));
}

void zeichenbereichclippen() {
    const auto& p = abbildung.zeichenbereichpixel;
    clipbereichsetzen(p.links, p.oben, p.breite, p.hoehe);
}

void bildbereichclippen() {
    const auto& p = abbildung.bildbereichpixel;
    clipbereichsetzen(p.links, p.oben, p.breite, p.hoehe);
}

// The comparisons are strict, so a point exactly on the edge counts as outside.
bool strenginnen(long double x, long double y) {
    const auto& c = abbildung.zeichenbereichclip;
    return c.xunten < x && x < c.xoben && c.yunten < y && y < c.yoben;
}

// Start test of a vector character or text at the rounded point (rx, ry),
// taken along (u) and across (v) the text direction on the projections of
// the character space: along the text the start lies inside and one line
// height before the far edge; across it the base line may lie vorunten
// line heights beyond the lower edge and vonoben beyond the upper edge
// (negative values keep it inside). A level text is thus tested on x and y
// as they are, and a turned text on the axes it runs along, instead of
// being dropped near an edge its glyphs do not reach. The projections of a
// slanted space are wider than the space, so the start must also lie
// within the space widened by the tolerance.
bool vektorinnen(double rx, double ry, double vorunten, double vonoben) {
    const auto& c = abbildung.zeichenbereichclip;
    const auto& t = textzustand;
    const double zh = t.zeilenhoehe;
    // Negative arguments must not shrink the coarse test, hence the 0.0 in the list. For (0.5,
    // 1.0) and line height 20 the space is widened by 20; for (-1.0, -1.0) it stays as it is.
    const double rand = std::max({vorunten, vonoben, 0.0}) * zh;
    if (!(c.xunten - rand <= rx && rx <= c.xoben + rand && c.yunten - rand <= ry && ry <= c.yoben + rand)) {
        return false;
    }
    const double ecke[4][2] = {{c.xunten, c.yunten}, {c.xoben, c.yunten}, {c.xunten, c.yoben}, {c.xoben, c.yoben}};
    double umin = 0, umax = 0, vmin = 0, vmax = 0;
    // The first corner sets the limits and the others widen them, so no artificial start value can
    // enter the range.
    for (int i = 0; i < 4; ++i) {
        const double u = ecke[i][0] * t.textcos + ecke[i][1] * t.textsin;
        const double v = ecke[i][1] * t.textcos - ecke[i][0] * t.textsin;
        umin = i == 0 ? u : std::min(umin, u);
        umax = i == 0 ? u : std::max(umax, u);
        vmin = i == 0 ? v : std::min(vmin, v);
        vmax = i == 0 ? v : std::max(vmax, v);
    }
    const double u = rx * t.textcos + ry * t.textsin;
    const double v = ry * t.textcos - rx * t.textsin;
    // For a level text in a space of 0..100 by 0..50 with line height 10, vorunten 0.5 and vonoben
    // 1.0, x must lie between 0 and 90 and y between -5 and 60.
    return umin < u && u < umax - zh && vmin - vorunten * zh < v && v < vmax + vonoben * zh;
}

// ".cad" text record; characters beyond one byte are written as "?".
void cadtext(int rx, int ry, const std::vector<char32_t>& zeichen) {
    const auto& z = stiftzustand;
    cadganzzahl(7);
    cadganzzahl(0);
    // Widening to 64 bits first keeps the subtraction from overflowing int when the coordinate is
    // near the end of its range.
    cadganzzahl(static_cast<std::int32_t>(static_cast<long long>(rx) - cadversatz));
    cadganzzahl(static_cast<std::int32_t>(static_cast<long long>(ry) - cadversatz));
    cadganzzahl(textzustand.aktslot);
    cadsingle(static_cast<float>(textzustand.textwinkel));
    cadsingle(static_cast<float>(textzustand.zeichengroesse));
    cadbyte(z.stiftfarbe.r);
    cadbyte(z.stiftfarbe.g);
    cadbyte(z.stiftfarbe.b);
    cadsingle(z.stiftbreitemm);
    // The count must match the bytes that follow. Since the loop writes one byte per code point,
    // it is the number of characters and not the UTF-8 length.
    cadganzzahl(static_cast<std::int32_t>(zeichen.size()));
    for (char32_t c : zeichen) {
        cadbyte(c <= 0xFF ? static_cast<std::uint8_t>(c) : static_cast<std::uint8_t>('?'));
    }
    dateifehlerpruefen();
}

// Takes its position from the current point rather than from an argument, so it has to run before
// the caller advances. The same holds for dxftext.
void dlttext(const std::string& text) {
    auto& z = geraetezustand;
    double x = static_cast<double>(abbildung.aktgeraetx), y = static_cast<double>(abbildung.aktgeraety);
    dltkoordinaten(x, y);
    const auto& t = textzustand;
    z.ausgabetextdatei.zeileschreiben("2");
    z.ausgabetextdatei.zeileschreiben("2");
    z.ausgabetextdatei.zeileschreiben(zahltext(x, 0, 4) + " " + zahltext(y, 0, 4) + " 0 " +
                                      zahltext(t.zeichengroesse * 0.1, 0, 2) + " " + ganzzahltext(t.textwinkelganz, 0) +
                                      " " + ganzzahltext(stiftzustand.stiftfarbe.r, 0) + " " +
                                      ganzzahltext(stiftzustand.stiftfarbe.g, 0) + " " +
                                      ganzzahltext(stiftzustand.stiftfarbe.b, 0) + " " + ganzzahltext(t.aktslot, 0));
    z.ausgabetextdatei.zeileschreiben(text);
    z.ausgabetextdatei.zeileschreiben("1");
    dateifehlerpruefen();
}

void dxftext(const std::string& text) {
    const auto& z = abbildung;
    // The height is brought back to the unscaled sheet: size 30 at blattfaktor 1.5 is passed as 30
    // * 0.1 / 1.5 = 2.
    dxfausgabe().dxftexte(static_cast<double>(z.aktgeraetx), static_cast<double>(z.aktgeraety), text,
                          windowsschriftname(), stiftzustand.stiftfarbe,
                          textzustand.zeichengroesse * 0.1 / z.blattfaktor, textzustand.textwinkel);
}

// Computes each stroke twice: rounded to whole device units for normal output, and unrounded in
// genau. The origin arrives as a long double so that the second form starts from the exact point
// and not from the rounded one.
void glyphezeichnen(char32_t ch, long double gx, long double gy) {
    const auto& z = abbildung;
    const auto& t = textzustand;
    const rglyphe& g = aktsatz().c[windows1252(ch)];
    const double rx = std::nearbyint(static_cast<double>(gx));
    const double ry = std::nearbyint(static_cast<double>(gy));
    const double s = t.vektorskala;
    const auto& c = z.zeichenbereichclip;
    for (const auto& st : g.striche) {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        // Level text rounds the sum of origin and offset. With the default rounding mode a tie
        // goes to the even number, so origin 100 plus 7 * 0.5 = 103.5 becomes 104.
        if (t.textwinkelganz == 0) {
            x1 = std::nearbyint(rx + st.x1 * s);
            y1 = std::nearbyint(ry + st.y1 * s);
            x2 = std::nearbyint(rx + st.x2 * s);
            y2 = std::nearbyint(ry + st.y2 * s);
        } else {
            // Each rotated product is rounded on its own; as rx and ry are already whole, the sums
            // are whole too.
            x1 = std::nearbyint(st.x1 * t.textcos * s) + rx - std::nearbyint(st.y1 * t.textsin * s);
            y1 = std::nearbyint(st.y1 * t.textcos * s) + ry + std::nearbyint(st.x1 * t.textsin * s);
            x2 = std::nearbyint(st.x2 * t.textcos * s) + rx - std::nearbyint(st.y2 * t.textsin * s);
            y2 = std::nearbyint(st.y2 * t.textcos * s) + ry + std::nearbyint(st.x2 * t.textsin * s);
        }
        // The DXF device takes the stroke unrounded.
        const double ax = static_cast<double>(gx), ay = static_cast<double>(gy);
        rgenaueenden genau{ax + st.x1 * s, ay + st.y1 * s, ax + st.x2 * s, ay + st.y2 * s};
        if (t.textwinkelganz != 0) {
            genau = {ax + (st.x1 * t.textcos - st.y1 * t.textsin) * s, ay + (st.y1 * t.textcos + st.x1 * t.textsin) * s,
                     ax + (st.x2 * t.textcos - st.y2 * t.textsin) * s, ay + (st.y2 * t.textcos + st.x2 * t.textsin) * s};
        }
        // Mind the argument order: both x values come first, then both y values.
        segmentausgeben(geraetrunden(x1), geraetrunden(x2), geraetrunden(y1), geraetrunden(y2), c.xunten, c.xoben,
                        c.yunten, c.yoben, &genau);
    }
}

// One character at the current point.
void typenc(char32_t ch) {
    auto& z = geraetezustand;
    auto& t = textzustand;
    const auto& p = plotzustand;
    // Negated comparisons also catch NaN. A point outside the int range could not be rounded to a
    // device coordinate, and a size of 0 or less has nothing to draw; in these cases the point
    // does not move either.
    if (!(std::fabs(static_cast<double>(abbildung.aktgeraetx)) < 2147483647.0) ||
        !(std::fabs(static_cast<double>(abbildung.aktgeraety)) < 2147483647.0) || !(t.zeichengroesse > 0)) {
        return;
    }
    // While measuring, the character just moves the point and nothing reaches the device.
    if (p.nurmessenaktiv) {
        gspacezeichen(ch, 1.0);
        return;
    }
    const int rx = geraetrunden(static_cast<double>(abbildung.aktgeraetx));
    const int ry = geraetrunden(static_cast<double>(abbildung.aktgeraety));
    const bool windows = windowszweig();
    if (windows && (z.ausgabegeraet == geraetbildschirm || z.ausgabegeraet == geraetdrucker)) {
        // A character that starts outside is not drawn, yet the advance after this block still
        // happens. Otherwise the following characters would pile up at the edge instead of
        // entering the space at their proper place.
        if (strenginnen(rx, ry)) {
            int px = 0, py = 0;
            if (z.ausgabegeraet == geraetbildschirm) {
                px = bildschirmpixelx(rx * abbildung.bildschirmverhaeltnis);
                py = bildschirmpixely(ry * abbildung.bildschirmverhaeltnis);
            } else {
                px = rx - abbildung.druckversatzx;
                // Text coordinates grow upwards and printer rows downwards, so y is mirrored. The
                // -1 makes ry = 0 the last row: with 1000 rows and no offset it lands on row 999.
                py = abbildung.druckerpixely - ry + abbildung.druckversatzy - 1;
            }
            const bool geclippt = p.ohneclippolygon && !abbildung.zeichenbereichinnen;
            if (geclippt) {
                zeichenbereichclippen();
            }
            // In these modes the character is drawn in the background colour. The pen colour must
            // be set again after the output, or later text would keep the background colour.
            const bool hintergrundfarbig =
                z.ausgabegeraet == geraetbildschirm && !z.metadateiausgabe &&
                (stiftzustand.weissmodus || z.rastermodus == static_cast<int>(trastermodus::nichtxor)) &&
                z.aktuellerdc != nullptr;
            if (hintergrundfarbig) {
                z.aktuellerdc->textfarbe(z.aktuellerdc->hintergrundfarbe());
            }
            std::string zeichen = utf8von(ch);
            if (!iststeuerzeichen(ch)) {
                // Shifts from the base line to the corner at which the text is output, using the
                // ascent turned by the text angle. At angle 0 an ascent of 12 leaves px alone and
                // lowers py by 12.
                px -= t.textversatzx;
                py -= t.textversatzy;
            } else {
                // The bar over the preceding character.
                px -= geraetrunden(2.1 * t.textoberlaenge * t.textsin);
                py -= geraetrunden(2.1 * t.textoberlaenge * t.textcos);
                zeichen = "_";
            }
            if (z.aktuellerdc != nullptr) {
                const rrechteck& r = abbildung.zeichenbereichrechteck;
                // With a metafile no clip rectangle is passed along, so the start point is tested
                // against the rectangle here, edges included.
                if (!z.metadateiausgabe) {
                    z.aktuellerdc->text(px, py, zeichen, &r);
                } else if (px >= r.links && px <= r.rechts && py >= r.oben && py <= r.unten) {
                    z.aktuellerdc->text(px, py, zeichen, nullptr);
                }
            }
            if (hintergrundfarbig) {
                z.aktuellerdc->textfarbe(stiftzustand.stiftfarbe);
            }
            if (geclippt) {
                bildbereichclippen();
            }
        }
        if (!iststeuerzeichen(ch)) {
            windowsvorschub({ch}, 1.0);
        }
        return;
    }
    // From here on the devices are DXF, CAD and drawing files, or any device with a stroke set. A
    // stroke character may start up to half a line below the lower edge, since its upper part can
    // still reach into the space.
    const bool innen =
        windows ? strenginnen(abbildung.aktgeraetx, abbildung.aktgeraety) : vektorinnen(rx, ry, 0.5, 1.0);
    if (!innen) {
        if (windows) {
            if (!iststeuerzeichen(ch)) {
                windowsvorschub({ch}, 1.0);
            }
        } else {
            vektorvorschub(ch);
        }
        return;
    }
    const bool geclippt = p.ohneclippolygon;
    if (geclippt) {
        zeichenbereichclippen();
    }
    // Undoes the clip region and the stroke flag. Each exit below this point has to call it,
    // otherwise the narrowed clip region would remain for whatever is drawn next.
    auto ende = [&]() {
        stiftzustand.glyphenstrich = false;
        if (geclippt) {
            bildbereichclippen();
        }
    };
    // A record is written or dropped as a whole, by its start point alone.
    const bool imclip = plotzustand.clippolygon.clippunktistdrin(rx, ry);
    if (z.ausgabegeraet == geraetcad || z.ausgabegeraet == geraetzeichnung) {
        stiftzustand.glyphenstrich = true;
        if (!p.nurmessenaktiv && imclip) {
            if (z.ausgabegeraet == geraetcad) {
                cadtext(rx, ry, {ch});
            } else {
                dlttext(utf8von(ch));
            }
        }
        // A Windows font is finished once its record is written. A stroke set carries on to
        // glyphezeichnen below with glyphenstrich still set.
        if (windows) {
            if (!iststeuerzeichen(ch)) {
                windowsvorschub({ch}, 1.0);
            }
            ende();
            return;
        }
    } else if (z.ausgabegeraet == geraetdxf && windows) {
        if (imclip) {
            dxftext(utf8von(ch));
        }
        if (!iststeuerzeichen(ch)) {
            windowsvorschub({ch}, 1.0);
        }
        ende();
        return;
    }
    glyphezeichnen(ch, abbildung.aktgeraetx, abbildung.aktgeraety);
    if (p.fettschrift && stiftzustand.strichanzahl >= 2) {
        for (int j = 2; j <= stiftzustand.strichanzahl; ++j) {
            // Bold text repeats the glyph at shifted positions. The same v is added to x and y, so
            // the copy moves diagonally by v * 1.41421, which is 0.001 * strichversatz(j) *
            // strichabstand.
            const double v = strichversatz(j) * 0.00070711 * stiftzustand.strichabstand;
            if (z.ausgabegeraet == geraetcad) {
                stiftzustand.glyphenstrich = true;
            }
            glyphezeichnen(ch, abbildung.aktgeraetx + v, abbildung.aktgeraety + v);
        }
    }
    ende();
    // The advance comes last because the glyph and its bold copies all start from the current
    // point.
    vektorvorschub(ch);
}

}  // namespace

// ---------------------------------------------------------------- slots and files

void textslotsstarten() {
    for (int n = 0; n < schriftslotanzahl; ++n) {
        t_char_vec& s = slotsatz(n);
        s.artset = 0;
        s.charsetgeladen = false;
        s.charname.clear();
    }
    slotsatz(0).artset = 1;
    textzustand.aktslot = 0;
    // Only the start ends the program: it cannot run without its standard set.
    const std::string standarddatei = programminfo.programmordner + "STANDARD.STZ";
    if (!dateiexistiert(standarddatei)) {
        grafikumgebung->dateimeldung(standarddatei,
                                     uebersetzedialog("Datei mit dem Standardzeichensatz nicht gefunden !"));
        notausgang();
    }
    if (!zeichensatzladen(true, slotsatz(1), standarddatei)) {
        notausgang();
    }
    // Slot 0 is marked as loaded only after the standard set has been read, because it borrows the
    // heights copied below.
    slotsatz(0).charsetgeladen = true;
    const t_char_vec& standard = slotsatz(1);
    for (int n = 0; n < schriftslotanzahl; ++n) {
        // Slot 1 holds the standard set itself, and glyphenfreigeben would delete its strokes. The
        // other slots take its two heights so that ctrmag finds a cap height and can compute a
        // scale and line height for them.
        if (n == 1) {
            continue;
        }
        t_char_vec& s = slotsatz(n);
        s.versalhoehe = standard.versalhoehe;
        s.maxhoehe = standard.maxhoehe;
        glyphenfreigeben(s);
    }
}

// The flag meldungen silences just the message about a missing file; a broken file or lack of
// memory is reported in any case. Name, loaded flag and artset are set on success alone.
bool zeichensatzladen(bool meldungen, t_char_vec& slot, const std::string& dateiname) {
    if (!dateiexistiert(dateiname)) {
        if (meldungen) {
            grafikumgebung->dateimeldung(dateiname, uebersetzedialog("Zeichensatz nicht gefunden !"));
        }
        return false;
    }
    // Starting with the error value means that a file which cannot be opened or sized is reported
    // as faulty without a branch of its own.
    tstzergebnis e = tstzergebnis::fehlerhaft;
    try {
        tbufstream f(dateiname, stlesen);
        const std::int64_t groesse = f.groesse();
        if (f.status == stok && groesse >= 0) {
            // The buffer is capped at stzhoechstgroesse, so a larger file is read just up to that
            // limit and stzlesen judges the part that was read.
            std::vector<std::uint8_t> bytes(static_cast<std::size_t>(
                std::min<std::int64_t>(groesse, static_cast<std::int64_t>(stzhoechstgroesse))));
            const std::int32_t gelesen = f.read(bytes.data(), static_cast<std::int32_t>(bytes.size()));
            // Fewer bytes than expected may arrive, and a negative result counts as 0, so stzlesen
            // sees no bytes that were not read.
            bytes.resize(static_cast<std::size_t>(std::max(gelesen, 0)));
            e = stzlesen(bytes.data(), bytes.size(), slot);
        }
    } catch (const std::bad_alloc&) {
        e = tstzergebnis::speichermangel;
    }
    if (e == tstzergebnis::speichermangel) {
        basisumgebung->uebersetztemeldungsbox("Fehler", "Speicherplatzmangel !|Laden abgebrochen!|", "  OK  |", 1);
        return false;
    }
    if (e != tstzergebnis::gut) {
        grafikumgebung->dateimeldung(dateiname, uebersetzedialog("Zeichensatz fehlerhaft !"));
        return false;
    }
    slot.charname = dateiname;
    slot.charsetgeladen = true;
    slot.artset = 0;
    return true;
}

bool ladecharset(bool meldungen, int n, const std::string& dateiname) {
    if (n < 0 || n >= schriftslotanzahl) {
        return false;
    }
    const bool gut = zeichensatzladen(meldungen, slotsatz(n), dateiname);
    // A new set in the active slot can have other heights, so the scale must be computed again.
    // Other slots get this when choosecharset selects them.
    if (gut && n == textzustand.aktslot) {
        ctrmag(textzustand.zeichengroesse);
    }
    return gut;
}

// Frees the strokes and leaves widths and heights alone.
void glyphenfreigeben(t_char_vec& slot) {
    for (auto& g : slot.c) {
        if (g.anzahl > 0) {
            g.striche.clear();
            g.anzahl = 0;
        }
    }
}

// ---------------------------------------------------------------- size, angle, slot

void ctrmag(double x) {
    auto& z = geraetezustand;
    auto& t = textzustand;
    const double f = plotzustand.windowsschriften ? 1.0 : 0.75;
    const int n = t.aktslot;
    const t_char_vec& satz = aktsatz();
    if (satz.artset == 1 && windowsgeraet()) {
        rlogfont& lf = slotlogfont(n);
        const int escapement = geraetrunden(10 * t.textwinkel);
        // The font is rebuilt only when size or angle changes. This test knows nothing of a change
        // of slot, which is why choosecharset passes a slightly different size.
        if (!(x == t.zeichengroesse && lf.lfEscapement == escapement)) {
            double h = 0.1 * x * schriftzustand.hoehenfaktor[slotindex(n)] * f * d();
            if (z.ausgabegeraet == geraetbildschirm) {
                h /= abbildung.einheitenjepixelgrinit;
            } else {
                h *= abbildung.textfaktor;
            }
            if (z.ausgabegeraet == geraetzeichnung) {
                double mx = 0, my = 0;
                getmassstab(mx, my);
                h = mx != 0 ? h * my / mx : h;
            }
            const int gerundet = geraetrunden(h);
            // Keeps the height between 1 and 999: 1500 becomes 999, and 0 or -5 becomes 1.
            lf.lfHeight = std::max(std::abs(gerundet) < 1000 ? gerundet : 999, 1);
            lf.lfEscapement = escapement;
            t.textoberlaenge = schriftzustand.schriftoberlaenge[slotindex(n)] / 255 * lf.lfHeight;
            t.textversatzx = geraetrunden(t.textoberlaenge * t.textsin);
            t.textversatzy = geraetrunden(t.textoberlaenge * t.textcos);
            if (z.aktuellerdc != nullptr) {
                z.aktuellerdc->hintergrunddeckend(false);
                z.aktuellerdc->schrift(lf);
            }
        }
    }
    t.zeichengroesse = x;
    // A set without a cap height (no standard set copied yet) draws nothing.
    t.vektorskala = satz.versalhoehe > 0 ? d() * 0.1 * x / satz.versalhoehe * f : 0;
    t.zeilenhoehe = satz.maxhoehe * t.vektorskala;
}

double getctrmag() {
    return textzustand.zeichengroesse;
}

void ctrori(double a) {
    auto& t = textzustand;
    t.textwinkel = a;
    t.textwinkelganz = geraetrunden(a);
    // The rounded angle decides whether text is level. For an angle that rounds to 0, such as 0.4,
    // cosine and sine are set to exactly 1 and 0, which matches the unrotated branch in
    // glyphezeichnen.
    if (t.textwinkelganz != 0) {
        t.textcos = std::cos(a * 3.141592654 / 180);
        t.textsin = std::sin(a * 3.141592654 / 180);
    } else {
        t.textcos = 1;
        t.textsin = 0;
    }
    t.textversatzx = geraetrunden(t.textoberlaenge * t.textsin);
    t.textversatzy = geraetrunden(t.textoberlaenge * t.textcos);
    // The device font carries the angle as well, so ctrmag has to run after every change here.
    ctrmag(t.zeichengroesse + 0.001);
}

double getctrori() {
    return textzustand.textwinkel;
}

namespace {
void slotschriftwaehlen(int n) {
    const t_char_vec& s = slotsatz(n);
    schriftwaehlen(n, s.charname, -1, -1);
    auto* dc = geraetezustand.aktuellerdc;
    if (dc != nullptr && schriftzustand.schriftslots[slotindex(n)]) {
        dc->schrift(*schriftzustand.schriftslots[slotindex(n)]);
    }
}
}  // namespace

bool choosecharset(int n) {
    auto& t = textzustand;
    // Choosing the slot that is already active also returns false, so false does not always mean
    // an error.
    if (n < 0 || n >= schriftslotanzahl || n == t.aktslot) {
        return false;
    }
    // With Windows fonts switched on, slot 0 stands in for slot 1. This follows the comparison
    // with the active slot, so asking for 1 while 0 is active selects slot 0 afresh.
    if (plotzustand.windowsschriften && n == 1) {
        n = 0;
    }
    const t_char_vec& s = slotsatz(n);
    if (!s.charsetgeladen) {
        basisumgebung->uebersetztemeldungsbox("Fehler", "Zeichensatz " + ganzzahltext(n, 0) + " nicht geladen !|",
                                              "OK        |", 1);
        return false;
    }
    if (s.artset == 1) {
        slotschriftwaehlen(n);
    }
    // The slot must be stored before ctrmag runs, because ctrmag works on the active slot. The
    // added 0.001 makes the size differ, so the font height is computed even if the new slot's
    // font already has the right angle.
    t.aktslot = n;
    ctrmag(t.zeichengroesse + 0.001);
    return true;
}

void setweissmodus(bool b) {
    stiftzustand.weissmodus = b;
}

// ---------------------------------------------------------------- texts

void typecs(std::string_view eingabe, int direkt) {
    auto& z = abbildung;
    const auto& p = plotzustand;
    // A value of 0 in direkt asks for translation. Functions that have already translated pass 1,
    // so a text is not translated twice.
    const std::string s = direkt == 0 ? uebersetze(eingabe, 5, 1) : std::string(eingabe);
    if (textsammler) {
        textsammler->gefragt(s, 0, 0, s);  // the text as the picture shows it
    }
    const std::vector<char32_t> zeichen = zeichenvon(s);
    const int g = geraetezustand.ausgabegeraet;
    const bool windows = windowszweig();
    // These devices can take the text as one record. If its start lies outside, the character loop
    // at the end takes over, so that later characters lying inside the space still appear.
    if (g == geraetcad || g == geraetzeichnung || (g == geraetdxf && windows)) {
        const int rx = geraetrunden(static_cast<double>(z.aktgeraetx));
        const int ry = geraetrunden(static_cast<double>(z.aktgeraety));
        // The value -1.0 on both sides demands that the base line keeps one line height away from
        // the lower and upper edge, stricter than the test for single characters in typenc.
        bool innen = windows ? strenginnen(z.aktgeraetx, z.aktgeraety) : vektorinnen(rx, ry, -1.0, -1.0);
        if (g != geraetdxf) {
            innen = innen && strenginnen(z.aktgeraetx, z.aktgeraety);
        }
        if (innen) {
            if (p.ohneclippolygon) {
                zeichenbereichclippen();
            }
            if (!p.nurmessenaktiv && plotzustand.clippolygon.clippunktistdrin(rx, ry)) {
                if (g == geraetcad) {
                    cadtext(rx, ry, zeichen);
                } else if (g == geraetzeichnung) {
                    dlttext(s);
                } else {
                    dxftext(s);
                }
            }
            // Control characters stay in the record but take no width, so they are removed before
            // the advance. The advance also happens when the record was skipped, which keeps
            // measuring correct.
            std::vector<char32_t> ohnesteuer;
            for (char32_t c2 : zeichen) {
                if (!iststeuerzeichen(c2)) {
                    ohnesteuer.push_back(c2);
                }
            }
            if (windows) {
                windowsvorschub(ohnesteuer, 1.0);
            } else {
                for (char32_t c2 : ohnesteuer) {
                    vorruecken(vektorbreite(c2));
                }
            }
            return;
        }
    }
    for (char32_t c2 : zeichen) {
        typenc(c2);
    }
}

void tcscen(std::string_view eingabe, int direkt) {
    // Translating first matters because the step back must use the width of the text that is
    // really drawn. A text 40 units wide goes back 20 and then runs from -20 to +20 around the
    // point.
    const std::string s = direkt == 0 ? uebersetzegraphik(eingabe) : std::string(eingabe);
    for (char32_t c : zeichenvon(s)) {
        gspacezeichen(c, -0.5);
    }
    typecs(s, 1);
}

void tcsend(std::string_view eingabe, int direkt) {
    const std::string s = direkt == 0 ? uebersetzegraphik(eingabe) : std::string(eingabe);
    for (char32_t c : zeichenvon(s)) {
        gspacezeichen(c, -1.0);
    }
    typecs(s, 1);
}

void typecsxy(std::string_view s, int direkt, double x, double y) {
    positn(x, y);
    typecs(s, direkt);
}

void tcscenxy(std::string_view eingabe, int direkt, double x, double y) {
    // The translated text is handed on with 1, and positn comes before tcscen because that centres
    // on the current point.
    const std::string s = direkt == 0 ? uebersetzegraphik(eingabe) : std::string(eingabe);
    positn(x, y);
    tcscen(s, 1);
}

void tcsendxy(std::string_view eingabe, int direkt, double x, double y) {
    const std::string s = direkt == 0 ? uebersetzegraphik(eingabe) : std::string(eingabe);
    positn(x, y);
    tcsend(s, 1);
}

namespace {
// The box behind a text: unten lines below the base line, oben lines above
// it, rand widths of "w" before and after the text.
void textkasten(const std::string& s, double unten, double oben, double randvor, double randnach) {
    // The box is found by walking the current point around its corners, so it follows angle, font
    // and size like the text itself. The start is saved here and restored at the end.
    double x0 = 0, y0 = 0;
    aktposition(x0, y0);
    double px[4] = {}, py[4] = {};
    linefd(unten);
    gspaceprop("w", -randvor);
    aktposition(px[0], py[0]);
    // A negative count moves up. With unten 0.28 and oben 1.17 the point goes down 0.28 lines,
    // then up 1.45, and ends 1.17 lines above the base line.
    linefd(-oben - unten);
    aktposition(px[1], py[1]);
    gspaceprop("w", randvor);
    for (char32_t c : zeichenvon(s)) {
        gspacezeichen(c, 1.0);
    }
    gspaceprop("w", randnach);
    aktposition(px[2], py[2]);
    linefd(oben + unten);
    aktposition(px[3], py[3]);
    auto poly = std::make_unique<tfillpoly>();
    initpoly(*poly);
    for (int i = 0; i < 4; ++i) {
        addpoly(*poly, px[i], py[i]);
    }
    // Repeats the first corner to close the outline.
    addpoly(*poly, px[0], py[0]);
    rcolor_ext& eins = stiftzustand.farbtabelle[0];
    const rcolor_ext alt = eins;
    // The first colour entry is white just for the fill and is put back directly afterwards;
    // leaving it changed would alter everything drawn later in that colour.
    eins = {255, 255, 255};
    fuellepoly(*poly, 1);
    eins = alt;
    positn(x0, y0);
}
}  // namespace

void typecsweiss(std::string_view eingabe, int direkt, bool nurkasten) {
    const std::string s = direkt == 0 ? uebersetzegraphik(eingabe) : std::string(eingabe);
    textkasten(s, 0.28, 1.17, 0.25, 0.5);
    // With nurkasten the point stays at the start of the text, where textkasten put it back;
    // otherwise typecs leaves it behind the last character.
    if (!nurkasten) {
        typecs(s, 1);
    }
}

void tcscenweiss(std::string_view eingabe, int direkt, bool nurkasten) {
    const std::string s = direkt == 0 ? uebersetzegraphik(eingabe) : std::string(eingabe);
    for (char32_t c : zeichenvon(s)) {
        gspacezeichen(c, -0.5);
    }
    typecsweiss(s, 1, nurkasten);
}

void tcsendweiss(std::string_view eingabe, int direkt, bool nurkasten) {
    const std::string s = direkt == 0 ? uebersetzegraphik(eingabe) : std::string(eingabe);
    for (char32_t c : zeichenvon(s)) {
        gspacezeichen(c, -1.0);
    }
    typecsweiss(s, 1, nurkasten);
}

void typecshintergrund(std::string_view eingabe, int direkt) {
    // The text goes on untranslated together with direkt, so typecs does the translation in this
    // case.
    if (textzustand.texthintergrundweiss == schalternein) {
        typecs(eingabe, direkt);
        return;
    }
    // An empty text would still get a narrow box, because textkasten adds its margins regardless
    // of the content.
    if (eingabe.empty()) {
        return;
    }
    const std::string s = direkt == 0 ? uebersetzegraphik(eingabe) : std::string(eingabe);
    textkasten(s, 0.1, 1.05, 0.05, 0.05);
    typecs(s, 1);
}

void tcscenhintergrund(std::string_view eingabe, int direkt) {
    const std::string s = direkt == 0 ? uebersetzegraphik(eingabe) : std::string(eingabe);
    for (char32_t c : zeichenvon(s)) {
        gspacezeichen(c, -0.5);
    }
    typecshintergrund(s, 1);
}

void tcsendhintergrund(std::string_view eingabe, int direkt) {
    const std::string s = direkt == 0 ? uebersetzegraphik(eingabe) : std::string(eingabe);
    for (char32_t c : zeichenvon(s)) {
        gspacezeichen(c, -1.0);
    }
    typecshintergrund(s, 1);
}

// The short forms from here on pass 1, so their text is drawn literally without translation.
void typecsdirekt(std::string_view s) { typecs(s, 1); }
void tcscendirekt(std::string_view s) { tcscen(s, 1); }
void tcsenddirekt(std::string_view s) { tcsend(s, 1); }
void typecsxydirekt(std::string_view s, double x, double y) { typecsxy(s, 1, x, y); }
void typecsweissdirekt(std::string_view s, bool nurkasten) { typecsweiss(s, 1, nurkasten); }
void tcscenweissdirekt(std::string_view s, bool nurkasten) { tcscenweiss(s, 1, nurkasten); }
void tcsendweissdirekt(std::string_view s, bool nurkasten) { tcsendweiss(s, 1, nurkasten); }
void tcscenhintergrunddirekt(std::string_view s) { tcscenhintergrund(s, 1); }

void ganzzahlzentriert(int n) {
    tcscen(ganzzahltext(n, 0), 1);
}

void ganzzahlzentriertxy(int n, double x, double y) {
    positn(x, y);
    ganzzahlzentriert(n);
}

void ganzzahlmittexy(int n, double x, double y) {
    positn(x, y);
    // Moves down half a line, so that the number sits around y instead of standing on it.
    linefd(0.5);
    ganzzahlzentriert(n);
}

// ---------------------------------------------------------------- moving and measuring

void gspace(double n) {
    // Moves by n standard widths, positive or negative. A Windows font has the width of '8' as its
    // unit, a stroke set its widest character plus spacing.
    if (windowszweig()) {
        windowsvorschub({U'8'}, n);
        return;
    }
    const t_char_vec& s = aktsatz();
    vorruecken(n * (s.maxbreite + s.sperrung) * textzustand.vektorskala);
}

// Only the first character of c counts: "wx" moves just as far as "w".
void gspaceprop(std::string_view c, double f) {
    if (c.empty()) {
        return;
    }
    std::size_t pos = 0;
    gspacezeichen(naechsteszeichen(c, pos), f);
}

void gspaceformattext(std::string_view s, double f) {
    const std::vector<char32_t> z = zeichenvon(s);
    for (std::size_t i = 0; i < z.size(); ++i) {
        if (z[i] == U'\\') {
            // A backslash followed by 1 to 9, e, h or t takes no width, so "a\1b" moves by a and b
            // alone. Before any other character just the backslash is skipped. The length check
            // protects a backslash at the very end.
            if (i + 1 < z.size() && ((z[i + 1] >= U'1' && z[i + 1] <= U'9') || z[i + 1] == U'e' || z[i + 1] == U'h' ||
                                     z[i + 1] == U't')) {
                ++i;
            }
            continue;
        }
        gspacezeichen(z[i], f);
    }
}

// Moves at right angles to the text, downwards for positive n: at angle 0 y falls, at 90 degrees x
// grows. A Windows font steps by its scaled ascent, a stroke set by zeilenhoehe.
void linefd(double n) {
    auto& z = abbildung;
    const auto& t = textzustand;
    n *= z.textfaktor;
    double schritt = t.zeilenhoehe;
    if (windowszweig()) {
        schritt = schriftzustand.schriftascent[slotindex(t.aktslot)] * breitenfaktor();
    }
    z.aktgeraetx += schritt * n * t.textsin;
    z.aktgeraety -= schritt * n * t.textcos;
}

void linefdhalb(double n) {
    linefd(n * 0.5);
}

void textbreiteermitteln(std::string_view s, double& w) {
    const auto& z = abbildung;
    const auto& t = textzustand;
    const std::vector<char32_t> zeichen = zeichenvon(s);
    w = 0;
    if (windowszweig()) {
        w = breitenfaktor() * windowsbreite(zeichen);
    } else {
        for (char32_t c : zeichen) {
            w += vektorbreite(c);
        }
    }
    // Converts device units to the scale of the drawing, with x and y scales weighted by the
    // direction. A level width of 100 at massstabx 10 and textfaktor 1 gives 10. At a slant the
    // two parts are added, so this is not the length along the base line.
    w = std::fabs(w / z.massstabx * z.textfaktor * std::fabs(t.textcos) +
                  w / z.massstaby * z.textfaktor * std::fabs(t.textsin));
}

double textbreite(std::string_view s) {
    double w = 0;
    textbreiteermitteln(s, w);
    return w;
}

// Measures by making a real line feed and putting the point back. The result is in the units of
// aktposition and can therefore change with the text angle when the x and y scales differ.
double zeilenabstand() {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    aktposition(x0, y0);
    linefd(1.0);
    aktposition(x1, y1);
    positn(x0, y0);
    return std::hypot(x1 - x0, y1 - y0);
}
