/*
 * Draws, edits, moves and stores the legend of the curves, a box with a heading and one row per
 * listed node, filled column by column. Positions and sizes are millimetres on the sheet, with
 * oben the upper edge and y growing upwards. paint() measures the text and so sets lbreite and
 * lhoehe, which dragging relies on afterwards. Pens and dashes come from the shared
 * auswertungseinstellungen and the nodes from ganglinienobjekt. defmitdia() edits local copies of
 * the legend's own values and takes them over on OK, while load() and save() depend on the same
 * field order.
 */
#include "legends/ganglegende.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/dialogs/diazuvo.h"
#include "base/dialogs/farben.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/schalter.h"
#include "base/schrift.h"
#include "base/stift.h"
#include "base/textcodec.h"
#include "base/textzeilen.h"
#include "base/zahltext.h"
#include "evaluation/auswertungseinstellungen.h"
#include "evaluation/ganglinien.h"
#include "graphics/geraete.h"
#include "graphics/plot.h"
#include "graphics/text.h"
#include "legends/legendeneinstellungen.h"
#include "legends/legendenfelder.h"
#include "results/ergebnisdaten.h"

namespace {

constexpr double probenlaenge = 15;  // mm of a line sample

std::string ganz(std::int32_t w) {
    return ganzzahltext(w, 1);
}

std::uint8_t niedrigesbyte(std::int32_t w) {
    return static_cast<std::uint8_t>(static_cast<std::uint32_t>(w) & 0xFFu);
}

std::string ohnefolgeblanks(std::string s) {
    while (!s.empty() && s.back() == ' ') {
        s.pop_back();
    }
    return s;
}

bool buchstabenmodus() {
    return legendeneinstellungen.ganglinienbuchstaben == schalterja;
}

// The letters' character set: slot 2, or slot 1 while slot 2 holds none.
int buchstabenslot() {
    const auto& s = schriftzustand.zeichensaetze[2];
    return s && s->charsetgeladen ? 2 : 1;
}

// What a painting changes in the plotting layer, put back on every way
// out: the picture's spaces and window, colour entry 1, the pen and its
// width, the dash and the character set.
class tmalzustand {
public:
    tmalzustand()
        : bild_(plotzustand.gespeichertpspace),
          zeichen_(plotzustand.gespeichertcspace),
          welt_(plotzustand.gespeichertmap),
          farbe1_(*farbeintrag(1)) {}
    // The spaces, the window and colour 1 return to their saved values, but the dash, character
    // set and pen go to fixed ones: dash 0, set 1, pen 1. Code that needs another pen after a
    // painting has to select it again.
    ~tmalzustand() {
        *farbeintrag(1) = farbe1_;
        setstrichelung(0, 5.0);
        (void)choosecharset(1);
        setzestift(1);
        pspace(bild_.a, bild_.b, bild_.c, bild_.d);
        cspace(zeichen_.a, zeichen_.b, zeichen_.c, zeichen_.d);
        map(welt_.a, welt_.b, welt_.c, welt_.d);
    }
    // A copy would run the restoring a second time when it is destroyed, possibly after other code
    // has set new spaces.
    tmalzustand(const tmalzustand&) = delete;
    tmalzustand& operator=(const tmalzustand&) = delete;

private:
    rspacewerte bild_, zeichen_, welt_;
    rcolor_ext farbe1_;
};

}  // namespace

void tganglegende::null() {
    hintergrundfarbe = {255, 255, 255};
    // Tenths of a millimetre: the dialog shows 25 as 2.5.
    imaglegende = 25;
    hoeheauto = 5;
    breiteauto = 5;
    mitlegende = schalterja;
    oben = 42;
    links = 30;
    // Width and height are starting values; paint() replaces both with measured ones.
    lbreite = 45;
    lhoehe = 80;
    ueberschrift = uebersetzegraphik("Ganglinien");
    anzzeilen = 5;
}

void tganglegende::initgrundwerte(std::string_view, std::int32_t, const rblattfenster&, double verhaeltnis, double,
                                  double blattbreite, double blatthoehe, std::int32_t) {
    verhaelt = verhaeltnis;
    breiteinmm = blattbreite;
    hoeheinmm = blatthoehe;
    xma = links;
    yma = oben - lhoehe;
    xmb = links + lbreite;
    ymb = oben;
    // The plot space is measured in sheet heights: at 200 mm, links = 30 gives 0.15 and oben = 42
    // gives 0.21. Without a positive height the old values stay, which avoids the division.
    if (hoeheinmm > 0) {
        const double h = hoeheinmm;
        xpa = links / h;
        ypa = (oben - lhoehe) / h;
        xpb = (links + lbreite) / h;
        ypb = oben / h;
    }
}

// Returns node numbers counted from 1. aktwertnr 0 lists the nodes whose darstellen is not 6; a
// positive number lists that node alone without asking darstellen; a negative or too large one
// gives an empty list.
std::vector<std::int32_t> tganglegende::gelistet() {
    const auto& g = ganglinienobjekt;
    std::vector<std::int32_t> k;
    if (g.aktwertnr == 0) {
        // The clamp keeps the loop inside the curve tables even if the node count is negative or
        // larger than they are.
        const std::int32_t n = std::clamp(g.anzahlknoten, 0, maxganglinienpunkte);
        for (std::int32_t i = 1; i <= n; ++i) {
            if (g.darstellen[static_cast<std::size_t>(i)] != 6) {
                k.push_back(i);
            }
        }
    } else if (g.aktwertnr > 0 && g.aktwertnr <= maxganglinienpunkte) {
        k.push_back(g.aktwertnr);
    }
    return k;
}

// Asked by painting, clicking and dragging alike, so a legend that is not drawn cannot be hit
// either.
bool tganglegende::inaktiv(std::int32_t mitlegende) {
    return mitlegende == schalternein || ergebnisdaten.darstellungsmodus != tdarstellung::ganglinien ||
           auswertungseinstellungen.alteganglinienform == schalterja;
}

void tganglegende::paint() {
    // Written as !(x > 0) so that NaN is rejected along with zero and negative sizes. Returning
    // before tmalzustand exists leaves the plotting state untouched.
    if (inaktiv(mitlegende) || !(hoeheinmm > 0) || !(breiteinmm > 0)) {
        return;
    }
    // Must be a named object created before the first pspace call: it saves the state now and
    // restores it when paint() ends. A temporary would restore at once.
    const tmalzustand zurueck;
    const double h = hoeheinmm, b = breiteinmm;
    // Covers the whole sheet and then maps it to millimetres, so lengths below are plain mm. A
    // sheet of 300 by 200 gives a plot space 1.5 wide and 1 high.
    pspace(0, b / h, 0, 1);
    cspace(0, b / h, 0, 1);
    map(0, b, 0, h);
    xpa = 0;
    xpb = b / h;
    ypa = 0;
    ypb = 1;
    xma = 0;
    xmb = b;
    yma = 0;
    ymb = h;
    setzestift(1);
    // The character size has to be set before the measuring, since the widths and the line feed
    // below depend on it.
    ctrmag(imaglegende);
    auto& g = ganglinienobjekt;
    const std::vector<std::int32_t> punkte = gelistet();
    const bool buchstaben = buchstabenmodus();
    double w = 0;
    for (std::int32_t k : punkte) {
        // The column width follows the longest node name; the four W reserve room for the gaps and
        // the letter, and a line sample adds its 15 mm below.
        w = std::max(w, textbreite("WWWW" + g.getknotenbezeichnung(k)));
    }
    if (!buchstaben) {
        w += probenlaenge;
    }
    double x = 0, y = 0;
    // Measures the row pitch by moving: start at the upper edge, feed 1.5 lines and read the
    // position back. The difference p is the height of one row.
    positn(links, oben);
    linefd(1.5);
    aktposition(x, y);
    const double p = oben - y;
    const auto n = static_cast<std::int32_t>(punkte.size());
    const std::int32_t zeilen = std::max(anzzeilen, 1);
    // Two rows more than the fullest column leave room for the heading and the lower margin. With
    // 7 nodes and 5 rows the height is 7 p and the count below rounds up to 2 columns; without
    // nodes only the heading determines the width.
    lhoehe = (std::min(n, zeilen) + 2) * p;
    const std::int32_t spalten = (n + zeilen - 1) / zeilen;
    const std::string wert = uebersetze(g.getwertstr(), 5, 1);
    const std::string titel = uebersetzegraphik(ueberschrift);
    lbreite = std::max(spalten * w, textbreite("WWWW" + titel + wert));
    *farbeintrag(1) = hintergrundfarbe;
    const float stiftb = stiftbreite();
    // The frame and the heading are drawn with a pen 1.5 times as wide; the old width returns
    // before the rows are drawn.
    newpenbreite(stiftb * 1.5f);
    rechteckfuellenumrahmen(1, 0, links, oben, links + lbreite, oben - lhoehe);
    positn(links, oben);
    ctrmag(imaglegende);
    linefd(1.5);
    gspaceprop("w", 1.5);
    aktposition(x, y);
    typecsdirekt(titel + " (" + wert + ")");
    newpenbreite(stiftb);
    // The heading's line is the starting point of each column, because every row first feeds 1.5
    // lines down from the position before it.
    const double y0 = y;
    const int slot = buchstaben ? buchstabenslot() : 1;
    std::int32_t r = 0;
    char buchstabe = 'a';
    const auto& a = auswertungseinstellungen;
    for (std::int32_t k : punkte) {
        // With 5 rows, the sixth node goes back to the heading's height, moves one column width to
        // the right and counts as row 1 there.
        if (++r > zeilen) {
            y = y0;
            x += w;
            r = 1;
        }
        positn(x, y);
        linefd(1.5);
        // Reads the new row's position back into x and y, from which the next round goes on.
        aktposition(x, y);
        // Node numbers start at 1, the pen tables at 0: node 3 uses entry 2. The pen goes by node
        // and not by row, so hidden nodes do not shift the colours of the others.
        const auto i = static_cast<std::size_t>(k - 1);
        const rstifttype_ext& s = a.ganglinienstifte[i];
        setzestiftdirekt(s.r, s.g, s.b, s.penwidth);
        if (!buchstaben) {
            const rganglinienstrich& st = a.ganglinienstrich[i];
            setstrichelung(st.artstrichel, st.laengestrichel);
            join(x + probenlaenge, y);
            linefdhalb(1);
            gspaceprop("W", 1);
        } else {
            (void)choosecharset(slot);
            // Raises the letter by a quarter line; the opposite feed after it brings the name back
            // to the row's height.
            linefd(-0.25);
            typecsdirekt(std::string(1, buchstabe));
            // Letters follow the order in the list, so a hidden node uses none up. After z they
            // start again, which gives the 27th row an a.
            buchstabe = buchstabe == 'z' ? 'a' : static_cast<char>(buchstabe + 1);
            linefd(0.25);
            (void)choosecharset(1);
            gspaceprop("W", 1);
        }
        // Dash and pen are reset before the name, so that the text does not take on the curve's
        // line style.
        setstrichelung(0, 5.0);
        setzestift(1);
        if (!g.binqschnitt()) {
            typecsdirekt(ohnefolgeblanks(g.getknotenbezeichnung(k)));
        }
    }
}

bool tganglegende::defmitdia() {
    auto& a = auswertungseinstellungen;
    // Stifte und Strichelung edits the shared tables directly, unlike the other fields, so copies
    // are needed to undo it on Abbruch.
    const auto stiftevorher = a.ganglinienstifte;
    const auto strichevorher = a.ganglinienstrich;
    auto& dia = hauptdialog;
    std::int32_t ein = mitlegende, zeilen = anzzeilen;
    std::string titel = ueberschrift;
    double l = links, o = oben, m = imaglegende;
    rcolor_ext farbe = hintergrundfarbe;
    bool bestaetigt = false;
    for (;;) {
        // The value 5 stands for a ticked box, here and in the result of getbool56.
        const bool gezeigt = ein == 5;
        (void)dia.init(geraetezustand.ansichtfenster, "Legende Ganglinien", 0);
        const trahmenmarke werte = dia.umrahmungab();
        const int iein = dia.add(0, 0, "Legende eintragen", tdiazuvo::setze56(gezeigt), 0);
        const int tu = dia.add(0, 28,
                               "\xC3\x9C"
                               "berschrift:",
                               dialogart::text, 0);
        const int iu = dia.addlang(160, 28, titel, dialogart::textfeld, 25, 250, 1);
        const int tl = dia.add(0, 56, "links: ", dialogart::text, 0);
        const int il = dia.add(160, 56, zahltext(l, 8, 2), dialogart::zahlfeld, 0);
        const int to = dia.add(0, 84, "oben:", dialogart::text, 0);
        const int io = dia.add(160, 84, zahltext(o, 8, 2), dialogart::zahlfeld, 0);
        const int tz = dia.add(0, 112, "Anzahl Zeilen:", dialogart::text, 0);
        const int iz = dia.add(160, 112, ganzzahltext(zeilen, 3), dialogart::ganzzahlfeld, 0);
        const int tm = dia.add(0, 140,
                               "Schriftgr\xC3\xB6\xC3\x9F"
                               "e",
                               dialogart::text, 0);
        // Shown in millimetres, a tenth of the stored value; the reading below multiplies by ten
        // again and limits it to 50, that is 5 mm.
        const int im = dia.add(160, 140, zahltext(m / 10, 8, 1), dialogart::zahlfeld, 0);
        dia.addumrahmung(werte, " Legendenwerte in mm ", 0);
        const trahmenmarke aktionen = dia.umrahmungab();
        const int hg =
            dia.addfarbbutton(0, 196, "&Hintergrundfarbe", dialogart::knopf, "DDD", farbe.r, farbe.g, farbe.b, 0);
        const int stifte = dia.add(200, 204, "Stifte und Strichelung", dialogart::knopf, 0);
        const int ok = dia.add(0, 244, "&OK          ", dialogart::ok, 0);
        const int abbruch = dia.add(120, 244, "&Abbruch     ", dialogart::abbruch, 0);
        dia.addumrahmung(aktionen, " Aktionen ", 0);
        // These fields follow the check box. The pen button is left out, since it depends on the
        // form of the curves and not on the legend.
        for (int i : {tu, iu, tl, il, to, io, tz, iz, tm, im, hg}) {
            dia.setzeswapaktiv(i, iein, gezeigt);
        }
        dia.setzeaktiv(stifte, a.alteganglinienform == schalternein);
        const int r = dia.doit(false);
        if (r == abbruch || (r != ok && r != hg && r != stifte)) {
            // Abbruch, the close box or no dialog: the pens as they were.
            a.ganglinienstifte = stiftevorher;
            a.ganglinienstrich = strichevorher;
            return bestaetigt;
        }
        ein = dia.getbool56(iein);
        // With the box unticked the fields are not read, and the values from before stay for the
        // next round.
        if (ein == 5) {
            titel = dialogohnefolgeblanks(dia.gettxt(iu));
            double nl = l, no = o, nm = m / 10;
            dia.getdoub(il, nl);
            dia.getdoub(io, no);
            dia.getdoub(im, nm);
            dia.getint(iz, zeilen);
            zeilen = std::max(zeilen, 2);
            // NaN would pass through clamp unchanged, so it is sorted out first. The inner max
            // keeps the upper bound from falling below 0, for which clamp is undefined.
            if (std::isfinite(nl)) {
                l = std::clamp(nl, 0.0, std::max(breiteinmm, 0.0));
            }
            if (std::isfinite(no)) {
                o = std::clamp(no, 0.0, std::max(hoeheinmm, 0.0));
            }
            if (std::isfinite(nm)) {
                m = std::clamp(nm * 10, 0.0, 50.0);
            }
        }
        bestaetigt = true;
        ergebnisumgebung->auswertunggeaendert();
        if (r == stifte) {
            ganglinienobjekt.stiftestrichel();
        } else if (r == hg) {
            rcolor_ext c = farbe;
            if (farbdialogname(c.r, c.g, c.b, "", true)) {
                farbe = c;
            }
        } else {
            // The legend's own members change only here, after OK; the redraw then measures the
            // box anew.
            mitlegende = ein;
            ueberschrift = titel;
            links = l;
            oben = o;
            anzzeilen = zeilen;
            imaglegende = m;
            hintergrundfarbe = farbe;
            ergebnisumgebung->neuzeichnen();
            return true;
        }
    }
}

// True means that the click hit the legend, whatever the dialog returned.
bool tganglegende::finden(int xmo, int ymo) {
    if (inaktiv(mitlegende) || !(hoeheinmm > 0)) {
        return false;
    }
    if (!innen(pixelzublattx(xmo, hoeheinmm, verhaelt), pixelzublatty(ymo, hoeheinmm, verhaelt))) {
        return false;
    }
    (void)defmitdia();
    return true;
}

void tganglegende::findenfuerverschieben(std::int32_t& ileg, double& x1, double& y1, double& dx, double& dy,
                                         double& dxdelta, double& dydelta, int xmo, int ymo,
                                         const rblattfenster& fenster) {
    // Set first, so that each early return reports that nothing was grabbed.
    ileg = 0;
    double x = 0, y = 0;
    if (inaktiv(mitlegende) || !verschiebeklick(xmo, ymo, verhaelt, fenster, x, y)) {
        return;
    }
    // The box is passed as left, right, lower and upper edge, with the size that the last painting
    // or loading left.
    ileg = kastengreifen({links, links + lbreite, oben - lhoehe, oben}, x, y, x1, y1, dx, dy, dxdelta, dydelta);
}

// Takes the lower left corner, while the legend stores the upper edge: ny = 20 with a height of 80
// gives oben = 100.
void tganglegende::xysetzen(double nx, double ny) {
    links = nx;
    oben = ny + lhoehe;
}

// Everything is read into locals, and the members are assigned after the last field has been
// accepted; a damaged field returns false with the legend unchanged.
bool tganglegende::load(tzeilenleser& f, int) {
    std::int32_t ein = 0, nbreite = 0, nhoehe = 0, zeilen = 0;
    std::string titel;
    double o = oben, l = links, b = lbreite, h = lhoehe, m = imaglegende;
    std::string_view z;
    if (!f.ganz(ein) || !legendentext(f, titel) || !legendenreal(f, o) || !legendenreal(f, l) || !legendenreal(f, b) ||
        !legendenreal(f, h) || !legendenreal(f, m) || !f.ganz(nbreite) || !f.ganz(nhoehe) || !f.zeile(z)) {
        return false;
    }
    std::array<std::int32_t, 3> rgb{};
    std::size_t pos = 0;
    for (auto& w : rgb) {
        pos = z.find_first_not_of(" \t", pos);
        if (pos == std::string_view::npos) {
            return false;
        }
        // At the end of the line the search returns npos, which min turns into the line's length.
        // In "255  255  210" the fields are 0 to 3, 5 to 8 and 10 to 13.
        const std::size_t ende = std::min(z.find_first_of(" \t", pos), z.size());
        if (!ganzfeld(z.substr(pos, ende - pos), w)) {
            return false;
        }
        pos = ende;
    }
    if (!f.ganz(zeilen)) {
        return false;
    }
    mitlegende = ein;
    ueberschrift = std::move(titel);
    oben = o;
    links = l;
    lbreite = b;
    lhoehe = h;
    imaglegende = m;
    breiteauto = nbreite;
    hoeheauto = nhoehe;
    hintergrundfarbe = {niedrigesbyte(rgb[0]), niedrigesbyte(rgb[1]), niedrigesbyte(rgb[2])};
    anzzeilen = std::max(zeilen, 2);  // fewer rows a column would not make one
    return true;
}

// The order of the fields has to match load(), which reads them by position and without names. The
// heading is converted to Windows-1252 for the file.
void tganglegende::save(tzeilenschreiber& f) {
    f.ganz(mitlegende);
    f.zeile(utf8zuwindows1252(ueberschrift));
    for (double w : {oben, links, lbreite, lhoehe, imaglegende}) {
        f.real(w);
    }
    f.ganz(breiteauto);
    f.ganz(hoeheauto);
    f.zeile(ganz(hintergrundfarbe.r) + "  " + ganz(hintergrundfarbe.g) + "  " + ganz(hintergrundfarbe.b));
    f.ganz(anzzeilen);
}
