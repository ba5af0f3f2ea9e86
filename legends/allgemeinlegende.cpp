/*
 * Builds, draws, edits and stores the general legend, a framed box of text lines on the sheet.
 * paint collects the lines through zeilen, lets schreibezeile run over them once to measure and
 * once to write, and leaves the box corners in the members. The click and drag methods work on
 * these corners, so they refer to the last paint. xysetzen turns a new box position back into the
 * text anchor, from which the next paint derives the box again. load reads the fields in the order
 * in which save writes them.
 */
#include "legends/allgemeinlegende.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "base/dateien.h"
#include "base/dialogs/diazuvo.h"
#include "base/dialogs/farben.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/schalter.h"
#include "base/stift.h"
#include "base/textcodec.h"
#include "base/zahltext.h"
#include "evaluation/auswertungseinstellungen.h"
#include "evaluation/ganglinien.h"
#include "evaluation/schnitt.h"
#include "graphics/geraete.h"
#include "graphics/plot.h"
#include "graphics/text.h"
#include "legends/legendenfelder.h"
#include "results/einheitentexte.h"
#include "results/ergebnisdaten.h"
#include "results/knotenwerte.h"
#include "results/plan.h"
#include "results/plot3d.h"

namespace {

constexpr rcolor_ext weiss{255, 255, 255};

std::string ganz(std::int32_t w) {
    return ganzzahltext(w, 1);
}

// An empty string counts as blank too, since all_of is true for an empty range.
bool leer(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// A model time as the legend writes it: month form, date form or number.
std::string zeitwert(double t) {
    if (zeitanzeige.monatsbeginn != 0) {
        return zeitmonatstr(t);
    }
    return zeitanzeige.zeitalsdatum == schalterja ? zeitdatumstr(t) : zeitstr(t);
}

// Results with model times: heat or transport, or instationary flow.
bool mitzeiten() {
    const auto& d = ergebnisdaten;
    return !d.stroemungsdaten || (d.systemart >= 4 && d.systemart <= 7);
}

// Streamline pictures are left out here because moduszeilen gives them their own start and end
// times. The water amounts lose the line only while summengueltig is on.
bool zeitzeileimmodus(tdarstellung m) {
    if (m == tdarstellung::stromlinienstrecke || m == tdarstellung::stromlinienzeit || m == tdarstellung::ganglinien ||
        m == tdarstellung::schnittallezeiten || m == tdarstellung::sickerlinienbild) {
        return false;
    }
    return !((m == tdarstellung::wassermengen || m == tdarstellung::wassermengenlinie) &&
             titelangaben.summengueltig == schalterja);
}

// The month form stands alone, without "Zeit = ", and takes precedence over the date form. Only
// the plain number gets a unit behind it.
std::string zeitzeile() {
    const double t = ergebnisdaten.aktuellezeit;
    if (zeitanzeige.monatsbeginn != 0) {
        return zeitmonatstr(t);
    }
    const std::string vor = uebersetzegraphik("Zeit = ");
    if (zeitanzeige.zeitalsdatum == schalterja) {
        return vor + zeitdatumstr(t);
    }
    return vor + zeitstr(t) + " " + zeiteinheitlangstr();
}

// The value that one metre of arrow stands for: a maximum of 0.002 with maxpfeillaenge 0.04 gives
// 0.002 / 0.04 = 0.05.
std::string massstab(double maximum) {
    const double l = auswertungseinstellungen.maxpfeillaenge;
    return "1 m = " + exponenttext(maximum / l, 3);
}

// Appends the lines that depend on the picture shown; a mode without a case adds none. The second
// value of a line picks its output routine in schreibezeile: 1 leads to typecs, 0 to typecsdirekt.
// Texts put together here with uebersetzegraphik carry 0.
void moduszeilen(std::vector<tallgemeinlegende::rzeile>& z, const t3d* plot) {
    const auto& d = ergebnisdaten;
    const auto& a = auswertungseinstellungen;
    const auto add = [&z](std::string t, int sc) { z.push_back({std::move(t), sc}); };
    // True when the switch pfeilegleichlang is off, in spite of the local's name. The scale lines
    // below are written only in that case.
    const bool gleichlang = a.pfeilegleichlang == schalternein;
    switch (d.darstellungsmodus) {
        case tdarstellung::netz:
            add("FE-Netz mit " + ganz(d.kel) + " Elementen und " + ganz(d.kkn) + " Knoten", 1);
            break;
        case tdarstellung::wassermengen:
        case tdarstellung::wassermengenlinie:
        case tdarstellung::gespannt:
        case tdarstellung::maechtigkeitisolinien:
        case tdarstellung::maechtigkeitfarbe:
        case tdarstellung::flurabstandisolinien:
        case tdarstellung::flurabstandfarbe: add(darstellungstitelstr(), 1); break;  // in the chosen language
        case tdarstellung::umriss: add("System", 1); break;
        case tdarstellung::isolinien:
        case tdarstellung::farbe:
            add("Isolinien", 1);
            if (d.stroemungsdaten) {
                // A quantity other than 1 to 3 leaves just the heading "Isolinien", as do results
                // that are not flow data.
                switch (d.isoliniengroesse) {
                    case 1:
                        add(titelangaben.wasserstandbegriff == schalternein ? "Potentiale" : "Wasserst\xC3\xA4nde", 1);
                        break;
                    case 2: add("Geschwindigkeiten", 1); break;
                    case 3: add("Gradienten", 1); break;
                    default: break;
                }
            }
            break;
        case tdarstellung::pfeile:
            if (titelangaben.pfeilegradienten) {
                add("Gradient i", 0);
                if (gleichlang) {
                    add("Ma\xC3\x9Fstab:", 1);
                    add(massstab(maxgradient()), 0);
                }
            } else {
                add("Sickergeschwindigkeiten vs", 1);
                if (gleichlang) {
                    add("Ma\xC3\x9Fstab:", 1);
                    add(massstab(maxgeschwindigkeit()) + " " + geschwindigkeitseinheitstr(false), 0);
                }
            }
            break;
        case tdarstellung::isolinienpfeile:
            if (titelangaben.pfeilegradienten) {
                add("Isolinien und Gradienten i", 1);
                if (gleichlang) {
                    add("Ma\xC3\x9Fstab i:", 1);
                    add(massstab(maxgradient()) + " ", 0);
                }
            } else {
                add("Isolinien und Geschwindigkeiten vs", 1);
                if (gleichlang) {
                    add("Ma\xC3\x9Fstab vs:", 1);
                    add(massstab(maxgeschwindigkeit()) + " " + geschwindigkeitseinheitstr(false), 0);
                }
            }
            break;
        case tdarstellung::stromlinienstrecke:
        case tdarstellung::stromlinienzeit:
            add("Stromlinien", 1);
            if (d.darstellungsmodus == tdarstellung::stromlinienstrecke) {
                add(uebersetzegraphik("Streckeninkrement = ") + exponenttext(a.streckeninkrement, 3), 0);
            } else {
                add(uebersetzegraphik("Zeitinkrement = ") + zeitstr(a.zeitinkrement), 0);
            }
            add(uebersetzegraphik("Anfangszeit = ") + zeitwert(a.stromlinienanfangszeit), 0);
            add(uebersetzegraphik("Endzeit = ") + zeitwert(a.stromlinienendzeit), 0);
            break;
        case tdarstellung::dreieck3d:
        case tdarstellung::raster3d:
            add("Isolinien", 1);
            // plot may be null; the heading then stands alone.
            if (plot) {
                add(plot->dreidtext1, 0);
                add(plot->dreidtext2, 0);
            }
            break;
        case tdarstellung::ganglinien: add(ganglinienobjekt.getlegendentext(), 1); break;
        case tdarstellung::ganglinienlage: add("Lage der Ganglinienpunkte", 1); break;
        case tdarstellung::schnittfuehrung: add("Lage des Schnitts", 1); break;
        case tdarstellung::schnitt:
        case tdarstellung::schnittallezeiten: add(schnittobjekt.getwertstr(), 1); break;
        case tdarstellung::sickerlinienbild: add("Sickerlinien", 1); break;
        case tdarstellung::wassergehaltisolinien:
        case tdarstellung::wassergehaltfarbe: add("Wassergehalte", 1); break;
        case tdarstellung::differenzisolinien:
        case tdarstellung::differenzfarbe: add("Differenzisolinien", 1); break;
        default: break;
    }
}

}  // namespace

// The corners collapse onto the anchor, so the box has no extent until paint has measured it.
// imag_leg counts tenths of a millimetre: 20 is a text height of 2 mm.
void tallgemeinlegende::null() {
    boollegende = schalterja;
    xleg = 35;
    yleg = 275;
    imag_leg = 20;
    xllegende = xrlegende = xleghilf_ = xleg;
    yulegende = yolegende = yleg;
    legrandlinks = legrandoben = 0;
    allgemeinlegende_auch_ganglinien = schalternein;
    anzzeilen = 50;
    mitdatumuhrzeit = 0;
    mitdateinamen = 0;
    mitnormnamen = schalternein;
    ueberschrift.clear();
    myrgb = weiss;
}

// Asked by paint and by both click methods, so a legend that is not drawn cannot be hit either.
// The comparison with startpunktefrei relies on the order of the enumeration: a mode added behind
// it gets no legend. Hydrographs need their own switch besides boollegende.
bool tallgemeinlegende::inaktiv() const {
    // None after startpunktefrei: layer pictures, points being placed,
    // single values and bytes naming no mode.
    const auto m = ergebnisdaten.darstellungsmodus;
    return boollegende == schalternein || m == tdarstellung::nichts || m > tdarstellung::startpunktefrei ||
           (m == tdarstellung::ganglinien && allgemeinlegende_auch_ganglinien == schalternein);
}

// The order of the push_back calls is the order on the sheet. Blank entries may be added freely,
// because they are removed at the end.
std::vector<tallgemeinlegende::rzeile> tallgemeinlegende::zeilen(const t3d* plot, const std::string& dateiname) const {
    std::vector<rzeile> z;
    z.push_back({ueberschrift, 0});
    for (const auto& b : auswertungseinstellungen.datensatzbeschreibung) {
        z.push_back({b, 0});
    }
    if (mitzeiten() && zeitzeileimmodus(ergebnisdaten.darstellungsmodus)) {
        z.push_back({zeitzeile(), 0});
    }
    const std::string& name = dateiname;
    if (mitdateinamen == 1) {
        z.push_back({uebersetzegraphik("Datei: ") + dateinameohneordner(name), 0});
    } else if (mitdateinamen == 2) {
        z.push_back({uebersetzegraphik("Datei: ") + name, 0});
    }
    // 1 stands for the date, 2 for the time and 3 for both, hence the 3 in both tests.
    if (mitdatumuhrzeit == 1 || mitdatumuhrzeit == 3) {
        z.push_back({uebersetzegraphik("Datum: ") + dateidatumtext(name), 0});
    }
    if (mitdatumuhrzeit == 2 || mitdatumuhrzeit == 3) {
        z.push_back({uebersetzegraphik("Uhrzeit: ") + dateizeittext(name), 0});
    }
    moduszeilen(z, plot);
    // Removed before any line is placed, so an empty heading or description leaves no gap. If
    // nothing remains, paint ends with an empty box.
    std::erase_if(z, [](const rzeile& r) { return leer(r.text); });
    return z;
}

// Places one line in the current column and widens the box to hold it. It runs the same way in
// both passes of paint; only the measuring switch set there decides about output. Needs the text
// size and the sheet coordinates that paint sets beforehand.
void tallgemeinlegende::schreibezeile(const rzeile& z) {
    if (leer(z.text)) {
        return;
    }
    positn(xleghilf_, yleg);
    // Counted from the anchor each time, not from the line before: the third line has izeile_ 2
    // and sits 2 * 1.4 = 2.8 line heights below yleg.
    linefd(izeile_ * 1.4);
    if (z.sc == 1) {
        typecs(z.text, 0);
    } else {
        typecsdirekt(z.text);
    }
    // Moves on from the end of the text, to the right and half a line down, so that the frame
    // keeps a margin around the longest and the lowest line.
    gspace(2.0);
    linefd(0.5);
    double xmax = 0, ymax = 0;
    aktposition(xmax, ymax);
    xrlegende = std::max(xrlegende, xmax);
    yulegende = std::min(yulegende, ymax);
    ++geschrieben_;
    if (++izeile_ == anzzeilen) {
        xleghilf_ = xrlegende;
        izeile_ = 0;
    }
}

// Draws the legend in sheet millimetres and renews the corners and margins that the click and drag
// methods use. When the legend is inactive it returns before it changes anything.
void tallgemeinlegende::paint(const t3d* plot, const std::string& dateiname) {
    if (inaktiv()) {
        return;
    }
    const auto& p = plan;
    // Copies, taken before the sheet's spaces are set below. Each exit from here on has to call
    // zurueck, or later drawing would go on in sheet coordinates.
    const rspacewerte bild = plotzustand.gespeichertpspace, zeichen = plotzustand.gespeichertcspace,
                      welt = plotzustand.gespeichertmap;
    const auto zurueck = [&] {
        pspace(bild.a, bild.b, bild.c, bild.d);
        cspace(zeichen.a, zeichen.b, zeichen.c, zeichen.d);
        map(welt.a, welt.b, welt.c, welt.d);
    };
    setzestift(1);
    // The plotting space is measured in sheet heights, the map in millimetres. A sheet of 420 by
    // 297 gives 420 / 297 = 1.414 for the width, so a millimetre has the same length in both
    // directions.
    pspace(0, p.blattbreite / p.blatthoehe, 0, 1);
    cspace(0, p.blattbreite / p.blatthoehe, 0, 1);
    map(0, p.blattbreite, 0, p.blatthoehe);
    setzestift(1);
    // Must come before the moves below, which are counted in lines and character widths of this
    // size.
    ctrmag(imag_leg);
    // The upper left corner: one "w" left of the anchor, 1.5 lines above.
    positn(xleg, yleg);
    linefd(-1.5);
    gspaceprop("w", -1.0);
    aktposition(xllegende, yolegende);
    // Distance from the anchor to the upper left corner, kept for xysetzen. With the corner 2 mm
    // left and 4 mm above, these are -2 and 4.
    legrandlinks = xllegende - xleg;
    legrandoben = yolegende - yleg;
    yulegende = yleg;
    // Built once, so both passes work on identical texts and the measured box fits what is
    // written.
    const std::vector<rzeile> z = zeilen(plot, dateiname);
    // Pass 1 measures without output, so that file devices get each text
    // once; its box is then filled and pass 2 writes on it.
    for (int pass = 1; pass <= 2; ++pass) {
        // Both passes start from the same counters and columns; otherwise the second would place
        // its lines elsewhere than measured.
        izeile_ = 0;
        geschrieben_ = 0;
        xrlegende = xleg;
        xleghilf_ = xleg;
        // Remembered so that the state found on entry comes back after the pass, rather than plain
        // "off".
        const bool vorher = plotzustand.nurmessenaktiv;
        nurmessen(pass == 1);
        for (const auto& r : z) {
            schreibezeile(r);
        }
        nurmessen(vorher);
        if (pass == 1) {
            if (geschrieben_ == 0) {
                // Nothing to show: an empty box that no click finds.
                xllegende = xrlegende = xleg;
                yulegende = yolegende = yleg;
                zurueck();
                return;
            }
            *farbeintrag(100) = myrgb;
            rechteckfuellen(100, xllegende, yolegende, xrlegende, yulegende);
            setzestift(1);
        }
    }
    // The frame follows last, along the corners left by the second pass, so neither fill nor text
    // covers it.
    positn(xllegende, yolegende);
    join(xrlegende, yolegende);
    join(xrlegende, yulegende);
    join(xllegende, yulegende);
    join(xllegende, yolegende);
    zurueck();
}

// True means that the click hit the box, even if the dialog was then cancelled. The picture is
// redrawn only after OK.
bool tallgemeinlegende::finden(int xmo, int ymo) {
    if (inaktiv() ||
        !kastengetroffen({xllegende, xrlegende, yulegende, yolegende}, xmo, ymo, plan.blatthoehe, plan.blattfaktor)) {
        return false;
    }
    if (defmitdia()) {
        ergebnisumgebung->neuzeichnen();
    }
    return true;
}

// itab stays 0 and the other results stay untouched if the legend is inactive or verschiebeklick
// declines the click. Otherwise kastengreifen decides from the corners of the last paint.
void tallgemeinlegende::findenfuerverschieben(std::int32_t& itab, double& x1, double& y1, double& dx, double& dy,
                                              double& dxdelta, double& dydelta, int xmo, int ymo,
                                              const rblattfenster& fenster) {
    itab = 0;
    if (inaktiv()) {
        return;
    }
    double x = 0, y = 0;
    if (verschiebeklick(xmo, ymo, plan.blattfaktor, fenster, x, y)) {
        itab = kastengreifen({xllegende, xrlegende, yulegende, yolegende}, x, y, x1, y1, dx, dy, dxdelta, dydelta);
    }
}

// Takes the new lower left corner of the box and works back to the anchor. With margins -2 and 4
// and a box 39 mm high, nx 50 and ny 100 give xleg = 50 + 2 = 52 and yleg = 39 + 100 - 4 = 135.
// Margins and height come from the last paint, and the corners themselves move only with the next
// one.
void tallgemeinlegende::xysetzen(double nx, double ny) {
    xleg = nx - legrandlinks;
    yleg = std::abs(yolegende - yulegende) + ny - legrandoben;
}

// Each round builds the dialog anew from the members. OK takes the input over and returns true;
// the colour button takes it over as well, then starts another round that shows the new state. Any
// other ending returns false, but what an earlier colour round took over stays.
bool tallgemeinlegende::defmitdia() {
    auto& dia = hauptdialog;
    for (;;) {
        const bool gezeigt = boollegende == schalterja;
        (void)dia.init(geraetezustand.ansichtfenster, "Allgemein (Werte in mm)", 0);
        const int ein = dia.add(0, 0, "Legende eintragen", tdiazuvo::setze56(gezeigt), 0);
        const int gang = dia.add(0, 32, "Legende auch in Gangliniendarstellung",
                                 tdiazuvo::setze56(allgemeinlegende_auch_ganglinien == schalterja), 0);
        const int tu = dia.add(0, 68,
                               "\xC3\x9C"
                               "berschrift:",
                               dialogart::text, 0);
        const int iu = dia.addlang(0, 96, aufbreitebringen(ueberschrift, 120), dialogart::textfeld, 30, 120, 1);
        const int tx = dia.add(0, 132, "x-Wert:", dialogart::text, 0);
        const int ix = dia.add(170, 132, zahltext(xleg, 11, 2), dialogart::zahlfeld, 0);
        const int ty = dia.add(0, 160, "y-Wert:", dialogart::text, 0);
        const int iy = dia.add(170, 160, zahltext(yleg, 11, 2), dialogart::zahlfeld, 0);
        const int tm = dia.add(0, 188,
                               "Schriftgr\xC3\xB6\xC3\x9F"
                               "e [mm]:",
                               dialogart::text, 0);
        const int im = dia.add(170, 188, zahltext(imag_leg * 0.1, 5, 1), dialogart::zahlfeld, 0);
        const int tz = dia.add(0, 216, "max. Anzahl Zeilen", dialogart::text, 0);
        const int iz = dia.add(170, 216, ganzzahltext(anzzeilen, 2), dialogart::ganzzahlfeld, 0);
        const int hg =
            dia.addfarbbutton(0, 242, "Hintergrundfarbe", dialogart::knopf, "DDD", myrgb.r, myrgb.g, myrgb.b, 0);
        const trahmenmarke dateirahmen = dia.umrahmungab();
        // List entries count from 1, the members from 0. load does not limit the stored numbers,
        // so they are clamped: a mitdateinamen of 7 selects entry 3.
        const int idatei =
            dia.addcombo(0, 304, "Dateiname nicht eintragen|Dateiname in Kurzform|Dateiname vollst\xC3\xA4ndig|", 200,
                         80, std::clamp(mitdateinamen + 1, 1, 3), 0);
        const int idatum = dia.addcombo(0, 344, "Ohne Datum und Uhrzeit|Datum|Uhrzeit|Datum und Uhrzeit|", 200, 80,
                                        std::clamp(mitdatumuhrzeit + 1, 1, 4), 0);
        dia.addumrahmung(dateirahmen, "Dateinamen eintragen", 0);
        const int ok = dia.okabbruchzeile(399, 0, "&OK         ", 150, "&Abbruch    ");
        for (int i : {gang, tu, iu, tx, ix, ty, iy, tm, im, tz, iz, hg, idatei, idatum}) {
            dia.setzeswapaktiv(i, ein, gezeigt);
        }
        const int r = dia.doit(false);
        if (r != ok && r != hg) {
            return false;  // Abbruch, the close box or no dialog
        }
        boollegende = dia.getbool56(ein);
        // With the legend switched off, the other inputs are not read and the members keep their
        // values. The colour button then opens no colour dialog either.
        if (boollegende == schalterja) {
            ueberschrift = dialogohnefolgeblanks(dia.gettxt(iu));
            // The locals start with the current values. All three are taken over together or not
            // at all: one that is not finite discards the other two as well.
            double x = xleg, y = yleg, m = imag_leg / 10;
            dia.getdoub(ix, x);
            dia.getdoub(iy, y);
            dia.getdoub(im, m);
            if (std::isfinite(x) && std::isfinite(y) && std::isfinite(m)) {
                xleg = x;
                yleg = y;
                // Back from millimetres to tenths: an entry of 2.5 is stored as 25.
                imag_leg = m * 10;
            }
            dia.getint(iz, anzzeilen);
            // A column holds at least five lines, so an entry of 2 becomes 5.
            anzzeilen = std::max(anzzeilen, std::int32_t{5});
            mitdateinamen = std::clamp(dia.getcombo(idatei), 1, 3) - 1;
            mitdatumuhrzeit = std::clamp(dia.getcombo(idatum), 1, 4) - 1;
            allgemeinlegende_auch_ganglinien = dia.getbool56(gang);
            if (r == hg) {
                (void)farbdialogname(myrgb.r, myrgb.g, myrgb.b, "Hintergrundfarbe", false);
            }
        }
        // Reported after the colour button too, before the dialog opens again.
        ergebnisumgebung->auswertunggeaendert();
        if (r == ok) {
            return true;
        }
    }
}

// Reads in the order of save and stops at the first field that fails. Members read before that
// point keep their new values, even though the result is false.
bool tallgemeinlegende::load(tzeilenleser& f, int) {
    std::string_view z;
    if (!legendenreal(f, imag_leg) || !f.ganz(boollegende) || !legendenreal(f, xleg) || !legendenreal(f, yleg) ||
        !f.ganz(anzzeilen) || !f.zeile(z)) {
        return false;
    }
    allgemeinlegende_auch_ganglinien = schalternein;
    // A line without '#' is the short form and holds the file name choice alone. Date and time are
    // then switched off, while the colour stays as it was.
    if (z.find('#') == std::string_view::npos) {
        zeilenfeld(z, 1, '#', mitdateinamen, tfeldregel::null);
        mitdatumuhrzeit = 0;
    } else {
        zeilenfeld(z, 1, '#', mitdateinamen, tfeldregel::null);
        zeilenfeld(z, 2, '#', mitdatumuhrzeit, tfeldregel::null);
        // Field 3 holds the hydrograph switch (older writers: always 6).
        std::int32_t gang = 6;
        zeilenfeld(z, 3, '#', gang, tfeldregel::unveraendert);
        // Only the two switch values are accepted; any other number leaves the switch off, as set
        // above.
        if (gang == 5 || gang == 6) {
            allgemeinlegende_auch_ganglinien = gang;
        }
        // A line that ends after field 3, as save_fuer_iso writes it, leaves the present
        // background colour in place.
        zeilenfeld(z, 4, '#', myrgb.r, tfeldregel::unveraendert);
        zeilenfeld(z, 5, '#', myrgb.g, tfeldregel::unveraendert);
        zeilenfeld(z, 6, '#', myrgb.b, tfeldregel::unveraendert);
    }
    return legendentext(f, ueberschrift) && f.ganz(mitnormnamen);
}

// Order and number of lines must match load. After null() the combined line reads "0 # 0 # 6 # 255
// # 255 # 255 # ".
void tallgemeinlegende::save(tzeilenschreiber& f) {
    f.real(imag_leg);
    f.ganz(boollegende);
    f.real(xleg);
    f.real(yleg);
    f.ganz(anzzeilen);
    f.zeile(ganz(mitdateinamen) + " # " + ganz(mitdatumuhrzeit) + " # " + ganz(allgemeinlegende_auch_ganglinien) +
            " # " + ganz(myrgb.r) + " # " + ganz(myrgb.g) + " # " + ganz(myrgb.b) + " # ");
    // The heading is UTF-8 in memory but goes to the file in Windows-1252.
    f.zeile(utf8zuwindows1252(ueberschrift));
    f.ganz(mitnormnamen);
}

// Same sequence as save with two differences: the combined line ends after the hydrograph switch,
// as in "0 # 0 # 6 # ", without the colour, and an empty line takes the place of mitnormnamen.
void tallgemeinlegende::save_fuer_iso(tzeilenschreiber& f) const {
    f.real(imag_leg);
    f.ganz(boollegende);
    f.real(xleg);
    f.real(yleg);
    f.ganz(anzzeilen);
    f.zeile(ganz(mitdateinamen) + " # " + ganz(mitdatumuhrzeit) + " # " + ganz(allgemeinlegende_auch_ganglinien) +
            " # ");
    f.zeile(utf8zuwindows1252(ueberschrift));
    f.zeile("");
}
