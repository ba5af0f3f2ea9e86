/*
 * Writes the plan as one long text data set and saves it under a name the user confirms. The
 * command first gathers the surroundings into a risoquellen, then has the whole text built in
 * memory, and only then touches the disk. The text mixes fixed numbers, values from the plot
 * object, the sheet and the settings, and ready-made blocks that are passed through line by line.
 * Most lines hold bare values without a name, so a value is known only by its position and the
 * order of the write calls is the format itself.
 */
#include "evaluation/isodatei.h"

#include <array>

#include "base/dateien.h"
#include "base/dialogs/dateidialoge.h"
#include "base/dialogs/farben.h"
#include "base/schrift.h"
#include "base/stift.h"
#include "base/textcodec.h"
#include "base/textzeilen.h"
#include "base/zahltext.h"
#include "evaluation/auswertungseinstellungen.h"
#include "evaluation/auswertungsumgebung.h"
#include "results/einheitentexte.h"
#include "results/ergebnisdaten.h"
#include "results/plan.h"

risoexport isoexport;

namespace {

std::size_t ix(std::int32_t i) { return static_cast<std::size_t>(i); }

// Width 0 asks for no padding, so numbers can be joined by single blanks.
std::string ganz(std::int32_t w) { return ganzzahltext(w, 0); }
std::string real(double w) { return standardrealtext(w); }
std::string rgb(int r, int g, int b) { return ganz(r) + " " + ganz(g) + " " + ganz(b); }

// One line per number, in the order of the list; values that share a line are joined by hand with
// ganz, real and rgb instead.
void ganze(tzeilenschreiber& f, std::initializer_list<std::int32_t> w) {
    for (std::int32_t x : w) {
        f.ganz(x);
    }
}
void reelle(tzeilenschreiber& f, std::initializer_list<double> w) {
    for (double x : w) {
        f.real(x);
    }
}
void leer(tzeilenschreiber& f, int n) {
    for (int i = 0; i < n; ++i) {
        f.zeile("");
    }
}
// A block of whole lines as it came.
void block(tzeilenschreiber& f, const std::string& b) {
    // The text is cut at line feeds, a carriage return before them is dropped, and the lines go
    // through the writer like the others. "a\r\n\r\nb" gives three lines, the middle one empty; a
    // line end at the very end adds no further line, and an empty block writes nothing.
    std::string_view rest = b;
    while (!rest.empty()) {
        const std::size_t lf = rest.find('\n');
        std::string_view z = rest.substr(0, lf);
        rest = lf == std::string_view::npos ? std::string_view() : rest.substr(lf + 1);
        if (!z.empty() && z.back() == '\r') {
            z.remove_suffix(1);
        }
        f.zeile(z);
    }
}

// Used twice: for the rows of both legends and for the 18 repeated value groups in isodateitext.
constexpr std::array<double, 5> klassenwerte{10.0, 20.0, 50.0, 100.0, 200.0};

void klassenzeilen(tzeilenschreiber& f) {
    const struct {
        int r, g, b;
        const char* name;
    } farben[] = {{0, 0, 255, "A-Wert"}, {0, 255, 255, "B-Wert"}, {0, 255, 0, "C-Wert"}, {255, 255, 0, ""},
                  {255, 0, 0, ""}};
    // The index runs over both tables, so a further class value needs a further row in farben. The
    // last two rows have no name and end in a blank.
    for (std::size_t i = 0; i < klassenwerte.size(); ++i) {
        const auto& k = farben[i];
        f.zeile(real(klassenwerte[i]) + " " + rgb(k.r, k.g, k.b) + " " + k.name);
    }
}

// A legend box of the sibling's own data set.
void isolegende(tzeilenschreiber& f, std::string_view name, std::string_view titel) {
    // Source texts are UTF-8 while the file is in Windows-1252, so fixed texts with umlauts must
    // pass through this conversion.
    f.zeile(utf8zuwindows1252(name));
    f.zeile(utf8zuwindows1252(titel));
    f.ganz(5);
    reelle(f, {245.0, 30.0, 45.0, 80.0});
    f.zeile("5  5");
    reelle(f, {25.0, 25.0});
    f.zeile("255 255 255");
    f.ganz(3);
    klassenzeilen(f);
}

// Without a loaded character set the result is empty; the caller still writes it as a line, so the
// lines after it keep their places.
std::string zeichensatzdatei() {
    const auto& z = schriftzustand.zeichensaetze[1];
    if (!z) {
        return {};
    }
    return dateinameohneordner(z->charname);
}

}  // namespace

// Nodes 7, 12 and 105 give "  7  12 105    Eckknoten".
std::string isodreieckzeile(std::int32_t a, std::int32_t b, std::int32_t c) {
    return ganzzahltext(a, 3) + " " + ganzzahltext(b, 3) + " " + ganzzahltext(c, 3) + "    Eckknoten";
}

// Results without flow data are settled first; the isoline quantity counts for flow results alone,
// and a quantity other than 1 to 3 leaves the title empty.
std::string isowerttitel() {
    const auto& d = ergebnisdaten;
    if (!d.stroemungsdaten) {
        return d.waermedaten == schalterja ? "Temperatur" : "Konzentration";
    }
    switch (d.isoliniengroesse) {
    case 1: return titelangaben.wasserstandbegriff == schalternein ? "Potentiale" : "Wasserstände";
    case 2: return "Geschwindigkeiten";
    case 3: return "Gradienten";
    default: return {};
    }
}

// q.plot must not be null, it is dereferenced at once. Besides returning the text, the call
// changes the shared colour table further down.
std::string isodateitext(const risoquellen& q) {
    const auto& d = ergebnisdaten;
    const tnew3d& p = *q.plot;
    const risoeinstellungen& e = q.einstellungen;
    const auto& a = auswertungseinstellungen;
    tzeilenschreiber f;
    // Only an estimate to avoid regrowing. A point takes 26 lines (its name, six reals, the count
    // 18 and 18 values), reckoned at 25 characters each.
    f.reservieren(200000 + ix(d.kel) * 30 + ix(d.kkn) * 26 * 25);
    f.zeile("ISO Dtstz 20");
    f.ganz(1);
    block(f, q.kopfblock);
    f.ganz(1);
    f.ganz(100);
    // Must write as many pens as the count of 100 just before the loop announces.
    for (std::size_t i = 0; i < 100; ++i) {
        const rstifttype_ext& s = stiftzustand.stifttabelle[i];
        f.zeile(real(s.penwidth) + " " + rgb(s.r, s.g, s.b));
    }
    leer(f, 2);
    block(f, q.schnittlegendenblock);
    block(f, q.allgemeinlegendenblock);
    f.real(25.0);
    f.zeile(ganz(q.kopfzuerstbits) + " # " + ganz(q.kopfdarstellenbits) + " # ");
    f.ganz(1);
    for (int i = 0; i < 17; ++i) {
        f.ganz(-1);
    }
    ganze(f, {5, 5});
    reelle(f, {25.0, 0.0});
    ganze(f, {6, 6, 0});
    reelle(f, {1.0, 1.0, 0.0, 0.0, 1.0, 1.0});
    ganze(f, {5, 5, 25, 0, 6, 0, 6, 0});
    reelle(f, {1.0, 1.0, 0.0, 0.0, 1.0, 1.0});
    f.zeile(real(1.0) + " " + real(1.0));
    f.zeile(real(2.0) + " " + real(2.0));
    std::string schrift;
    // The font settings are first collected in a string of their own and then passed on line by
    // line, like the foreign blocks.
    popfontschreiben(schrift, 0);
    block(f, schrift);
    f.ganz(6);
    f.zeile("Symbol");
    reelle(f, {0.0, 100.0});
    ganze(f, {0, 0, 255, 255, 0, 0});
    f.real(8.0);
    f.ganz(3);
    f.real(25.0);
    ganze(f, {5, 5});
    isolegende(f, "Sym-Legende für ISO-Datei", "Legende Symbole");
    isolegende(f, "Balken-Legende für ISO-Datei", "Legende");
    for (int i = 0; i < 18; ++i) {
        for (double w : klassenwerte) {
            f.real(w);
        }
    }
    ganze(f, {5, 6, 6, 5});
    // 5 stands for isolines and 7 for the colour picture; other display modes are written as 0.
    f.ganz(d.darstellungsmodus == tdarstellung::isolinien ? 5 : d.darstellungsmodus == tdarstellung::farbe ? 7 : 0);
    f.zeile(utf8zuwindows1252(darstellungstitelstr()));
    f.ganz(1);
    // The earlier range comes first, then the current one, each as maximum, minimum, step for the
    // earlier and minimum, maximum, step for the current.
    reelle(f, {q.maxpotalt, q.minpotalt, q.abstdpotalt, q.min, q.max, q.abstd});
    f.ganz(3);
    for (std::size_t i = 1; i <= 3; ++i) {
        f.zeile(ganz(p.artstrichel[i]) + " " + real(p.laengestrichel[i]));
    }
    f.ganz(5);
    f.zeile("128 0 64");
    reelle(f, {p.hminfarb, p.hmaxfarb});
    ganze(f, {p.boolnetz, p.boolumriss, p.boollinien});
    f.zeile(rgb(p.rot1, p.gruen1, p.blau1));
    f.zeile(rgb(p.rot2, p.gruen2, p.blau2));
    ganze(f, {p.startmitblau, p.ungesaettigt, p.schr, p.dreh, p.aaaaws, p.anzcolfla});
    f.ganz(5);
    f.ganz(e.mitachsen);
    ganze(f, {p.mitnetz, p.mitwaende, p.mitquader, p.mitschatten});
    f.zeile(rgb(p.rotrect, p.gruenrect, p.blaurect));
    f.zeile(real(p.xaug) + " " + real(p.yaug) + " " + real(p.zaug) + " " + real(p.hnull) + " " + ganz(p.artproj));
    f.zeile(real(p.xaugalt) + " " + real(p.yaugalt) + " " + real(p.zaugalt) + " " + real(p.hnullalt) + " " +
            ganz(p.artprojalt));
    f.zeile(real(p.x1m3d) + " " + real(p.x2m3d) + " " + real(p.y1m3d) + " " + real(p.y2m3d));
    f.zeile(ganz(p.anzux) + " " + ganz(p.anzuy) + " " + ganz(p.anzuxalt) + " " + ganz(p.anzuyalt));
    f.zeile(ganz(p.moveaverage) + " " + ganz(p.imrechteckraster) + " " + ganz(p.maxi1234));
    reelle(f, {p.x3dmitte, p.y3dmitte, p.z3dmitte, p.x3dmax, p.x3dmin, p.y3dmax, p.y3dmin, p.z3dmax, p.z3dmin,
               p.xmin3d, p.xmax3d, p.ymin3d, p.ymax3d, p.zmin3d, p.zmax3d});
    f.ganz(5);
    f.ganz(e.mitachsen);
    reelle(f, {1.0, 1.0});
    ganze(f, {plan.schneidkanten, plan.blattraender, a.pfeilespitzenfarbig});
    reelle(f, {0.5, 0.3});
    f.ganz(20);
    for (int i = 0; i < 4; ++i) {
        f.ganz(-32760);
    }
    leer(f, 1);
    f.ganz(18);
    // Has to run before the loop, which reads the first eight entries of the table it fills. The
    // rows from the ninth on are written black, making up the 18 announced.
    regenbogenfarben(false, 8);
    for (std::size_t i = 0; i < 18; ++i) {
        const rcolor_ext c = i < 8 ? stiftzustand.farbtabelle[i] : rcolor_ext{0, 0, 0};
        f.zeile(rgb(c.r, c.g, c.b) + " " + real(0.2f));
    }
    f.ganz(e.isoschriftnachunten);
    ganze(f, {5, 5});
    reelle(f, {plan.blatthoehe, plan.randunten, plan.randoben, plan.randlinks, plan.randrechts, 185.0});
    reelle(f, {plan.plotrandunten, plan.plotrandoben, plan.plotrandlinks, plan.plotrandrechts});
    reelle(f, {plan.xm1, plan.ym1, plan.xm2, plan.ym2});
    // Model length per plotted length, times 1000. Both directions use the sheet height, since xp
    // and yp are measured in it: 500 model units over half of a height of 200 give 500 / 100 *
    // 1000 = 5000.
    f.real((plan.xm2 - plan.xm1) / ((plan.xp2 - plan.xp1) * plan.blatthoehe) * 1000);
    f.real((plan.ym2 - plan.ym1) / ((plan.yp2 - plan.yp1) * plan.blatthoehe) * 1000);
    f.ganz(18);
    std::string balken, kreise;
    for (int i = 0; i < 18; ++i) {
        balken += "5 ";
        kreise += "6 ";
    }
    // Eighteen equal marks stand on one line before the word, one for each of the 18 values a
    // point has.
    f.zeile(balken + "   Balken");
    f.zeile(kreise + "   Kreise");
    f.zeile(utf8zuwindows1252(isowerttitel()));
    for (int i = 2; i <= 18; ++i) {
        f.ganz(i);
    }
    f.real(a.kreisradius);
    reelle(f, {50.0, 5.0, plan.blattbreite});
    f.ganz(5);
    f.ganz(a.kreissegmente);
    f.ganz(5);
    reelle(f, {35.0, 35.0});
    ganze(f, {5, 1});
    reelle(f, {plan.schriftgroesseachsen, 35.0, e.imagbrun, e.imagbrun});
    // Two settings share one number in the fifth place: mitschrift 5 and zweimalschrift 6 are
    // written as 605.
    ganze(f, {q.gespeicherterwert, -1, e.mitnetzrahmen, e.mitdreieck, e.mitschrift + 100 * e.zweimalschrift, 6,
              e.isoverfahren, e.mitbrunnen, e.ipeniso, 5, 6, 6, 6});
    leer(f, 5);
    ganze(f, {6, e.zwstuetz, 6});
    reelle(f, {25.0, 10.0, 10.0});
    leer(f, 1);
    ganze(f, {1, 6, 6, 6});
    f.zeile(utf8zuwindows1252(zeichensatzdatei()));
    f.ganz(5);
    f.real(0.001);
    f.zeile(ganz(d.kel) + "   Anzahl Dreiecke");
    // The loop writes exactly as many lines as the count above it says; the points below follow
    // the same rule.
    for (std::int32_t el = 1; el <= d.kel; ++el) {
        const std::size_t i = ix(el);
        // Element 1 owns entries 1 to 3 of the corner list, as entry 0 is unused.
        f.zeile(isodreieckzeile(d.elementknoten[3 * i - 2], d.elementknoten[3 * i - 1], d.elementknoten[3 * i]));
    }
    f.zeile("0   Anzahl Einzellinien");
    f.zeile(ganz(d.kkn) + "   Anzahl Punkte");
    for (std::int32_t k = 1; k <= d.kkn; ++k) {
        const std::size_t i = ix(k);
        f.zeile("P" + ganz(k));
        reelle(f, {d.knotenx[i], d.knoteny[i], 0.0, 0.0, 0.0, 0.0});
        // The potential is the first of the 18 values; the 17 zeros after it fill up the announced
        // count.
        f.ganz(18);
        f.real(d.potential[i]);
        for (int j = 0; j < 17; ++j) {
            f.real(0.0);
        }
    }
    // Both drawings come first, then the bit blocks of both in the same order.
    block(f, q.hauptzeichnungsblock);
    block(f, q.schnittzeichnungsblock);
    block(f, q.hauptzeichnungbits);
    block(f, q.schnittzeichnungbits);
    return f.nehmen();
}

// False has three causes: the dialog was cancelled, no plot object was delivered, or writing
// failed. Only the last brings up the error box here.
bool isodateischreiben() {
    auto& x = isoexport;
    // The proposal is formed anew from the result file's name on each call, so a name chosen for
    // an earlier export does not come back.
    x.isoexportname = endungersetzen(projekt.ergebnisdateiname, ".iso");
    x.isoexportmaske = x.isoexportname;
    if (!speicherdialog(x.isoexportmaske, x.isoexportname)) {
        return false;
    }
    risoquellen q;
    auswertungsumgebung->isoquellenholen(q);
    // isodateitext dereferences the plot object, so the command ends here without one.
    if (!q.plot) {
        return false;
    }
    ergebnisumgebung->mauszeiger(tmauszeiger::sanduhr);
    const std::string text = isodateitext(q);
    tneuedatei f(x.isoexportname);
    // The chain stops at the first step that fails, so the replacing step is reached only after
    // the text was written and the file completed.
    const bool gut = f.anlegen() && f.schreiben(text.data(), text.size()) && f.abschliessen() && f.ersetzen();
    // The pointer goes back to the arrow before the error box can open.
    ergebnisumgebung->mauszeiger(tmauszeiger::pfeil);
    if (!gut) {
        speicherfehlermeldung(x.isoexportname);
    }
    return gut;
}
