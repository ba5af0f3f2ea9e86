// dxfpruef: the DXF writer and reader for the comparison script
// tools/dxfvergleich.py (ezdxf, ogrinfo, shapely).
//   dxfpruef palette              the colour-index palette: "n r g b" per line
//   dxfpruef lesen DATEI          the records the reader hands on, one per line:
//     L tuep x1 y1 x2 y2 r g b art laenge penw flags
//     T x y wink gross chsetnr r g b bits flags text-as-hex
//     P n fuellen mitumriss schliessen fr fg fb ur ug ub flags x1 y1 ... xn yn
//     E vollstaendig befehle
//   dxfpruef schreiben ORDNER     the golden pictures and plans as NAME.dxf, each
//                                 with NAME.json: every call of the plotting
//                                 layer's DXF device with its mapping.
//   dxfpruef auswahl ORDNER       the isolines of the well sample through the
//                                 output chooser as brunnen.dxf, then its mesh
//                                 as netz.dxf, both in world coordinates.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "base/abbildung.h"
#include "base/geraet.h"
#include "base/programm.h"
#include "base/schrift.h"
#include "base/stift.h"
#include "drawing/model/dxf.h"
#include "graphics/dxf/acifarben.h"
#include "graphics/dxf/outdxf.h"
#include "graphics/geraete.h"
#include "graphics/output/ausgabedialog.h"
#include "graphics/plot.h"
#include "graphics/text.h"
#include "platform/headless/dateisystem.h"
#include "platform/headless/dialoge.h"
#include "platform/headless/standarddialoge.h"
#include "platform/headless/schriften.h"
#include "platform/headless/system.h"
#include "platform/plattform.h"
#include "results/ergebnisdaten.h"
#include "results/plan.h"
#include "shell/blattobjekte.h"
#include "shell/laden.h"
#include "shell/maler.h"
#include "shell/projektbloecke.h"
#include "shell/zustand.h"
#include "tools/beispielnetz/beispielnetz.h"

namespace {

// Seventeen significant digits let a double be read back to exactly the same value, so the script
// can compare without rounding slack. The longest finite result, such as -1.2345678901234567e-308,
// has 24 characters and fits the buffer.
std::string zahl(double w) {
    char t[40];
    std::snprintf(t, sizeof t, "%.17g", w);
    return t;
}

// ---------------------------------------------------------------- reading

struct tausgabe : tdxf {
    // One record gives one output line, with the fields in a fixed order separated by blanks. The
    // int{...} conversions print colour parts as numbers even where the field is character-sized.
    void addierelinie(tlinie_drwlet& l, std::int32_t m) override {
        std::cout << "L " << l.tuep << ' ' << zahl(l.x1) << ' ' << zahl(l.y1) << ' ' << zahl(l.x2) << ' ' << zahl(l.y2)
                  << ' ' << int{l.myrgb.r} << ' ' << int{l.myrgb.g} << ' ' << int{l.myrgb.b} << ' ' << l.artstrichel
                  << ' ' << zahl(l.strichellaenge) << ' ' << zahl(l.penw) << ' ' << m << '\n';
    }
    void addieretext(ttexte_drwlet& t, std::int32_t m) override {
        std::string hex;
        // The loop variable is unsigned because a negative char would be widened before printing
        // and come out as ffffff.. instead of two digits. A byte 0xFC becomes "fc". Hex also keeps
        // blanks and line ends inside a text from splitting the record.
        for (unsigned char c : t.s_s_t) {
            char h[3];
            std::snprintf(h, sizeof h, "%02x", c);
            hex += h;
        }
        // An empty text is written as "-", so that the line keeps its full number of fields when
        // split at blanks.
        std::cout << "T " << zahl(t.x1) << ' ' << zahl(t.y1) << ' ' << zahl(t.wink) << ' ' << zahl(t.gross) << ' '
                  << int{t.chsetnr} << ' ' << int{t.ro} << ' ' << int{t.gr} << ' ' << int{t.bl} << ' ' << t.mytbits1
                  << ' ' << m << ' ' << (hex.empty() ? "-" : hex) << '\n';
    }
    // The point count comes first, since it tells the script how many coordinate pairs follow
    // after the fixed fields.
    void addierepolygon(tpolygon_drwlet& p, std::int32_t m) override {
        std::cout << "P " << p.pyg.getanz() << ' ' << int{p.fuellen} << ' ' << int{p.mitumriss} << ' '
                  << int{p.schliessen} << ' ' << int{p.fuellfarbe.r} << ' ' << int{p.fuellfarbe.g} << ' '
                  << int{p.fuellfarbe.b} << ' ' << int{p.myumrisstift.r} << ' ' << int{p.myumrisstift.g} << ' '
                  << int{p.myumrisstift.b} << ' ' << m;
        // The points are numbered from 1 up to and including getanz(); an empty polygon gives a
        // line without coordinates.
        for (std::int32_t i = 1; i <= p.pyg.getanz(); ++i) {
            std::cout << ' ' << zahl(p.pyg.getxwert(i)) << ' ' << zahl(p.pyg.getywert(i));
        }
        std::cout << '\n';
    }
    // Left empty so that what the reader reports through this hook adds nothing to the record
    // lines.
    void dxfmeldung() override {}
};

// The records are printed by the overrides of tausgabe while dateieinlesen runs, so the closing
// "E" line comes after them. If reading fails there is no "E" line and the exit code is 1,
// although records handed on before the failure may already have been printed.
int lesen(const std::string& datei) {
    tausgabe d;
    // Layer and entity colours as the file gives them.
    d.einstellungen.mitstandardfarbelinien = 6;
    d.einstellungen.mitstandardfarbetexte = 6;
    if (!d.dateieinlesen(datei)) {
        return 1;
    }
    std::cout << "E " << (d.vollstaendiggeladen ? 1 : 0) << ' ' << d.getanzbefehle() << '\n';
    return 0;
}

// ---------------------------------------------------------------- writing

std::string jsontext(const std::string& t) {
    std::string s = "\"";
    // Signed characters would make bytes from 0x80 on negative, and the test against 0x20 below
    // would take them for control characters. As unsigned values they pass through unchanged, so
    // UTF-8 text stays UTF-8.
    for (unsigned char c : t) {
        if (c == '"' || c == '\\') {
            s += '\\';
            s += static_cast<char>(c);
        } else if (c < 0x20) {
            char h[8];
            std::snprintf(h, sizeof h, "\\u%04x", c);
            s += h;
        } else {
            s += static_cast<char>(c);
        }
    }
    return s + "\"";
}

std::string farbe(rcolor_ext f) {
    return "[" + std::to_string(f.r) + "," + std::to_string(f.g) + "," + std::to_string(f.b) + "]";
}

// Forwards every call to the writer and notes it with the mapping in force.
struct tprotokolldxf : tdxfausgabe {
    std::vector<std::string> aufrufe;
    // Set by the first weltwerte and not cleared afterwards, so from then on the writer's own
    // state in abbildung() decides whether a world is noted.
    bool mitwelt = false;
    double welt[9] = {};

    // Gives the mapping as JSON members without surrounding braces, for notieren to place inside a
    // call's object. The global of the same name needs the leading :: here because this method
    // hides it.
    std::string abbildung() const {
        const auto& w = outdxf;
        std::string s = "\"bf\":" + zahl(::abbildung.blattfaktor) + ",\"versatz\":[" + zahl(w.xoffset) + "," +
                        zahl(w.yoffset) + "],\"welt\":";
        // The nine world values are noted only if the writer holds a world, is set to world
        // coordinates (5) and weltwerte has passed the values on. In all other cases the script
        // finds null and has to reckon in sheet coordinates.
        if (w.habeweltkoordinaten && w.inweltkoordinaten == 5 && mitwelt) {
            s += "[";
            for (int i = 0; i < 9; ++i) {
                s += (i ? "," : "") + zahl(welt[i]);
            }
            s += "]";
        } else {
            s += "null";
        }
        return s;
    }
    template <class F>
    void notieren(const std::string& kopf, F schreiben) {
        // The counter is read before and after the call, so the difference is the number of
        // entities this one call produced: from 12 to 15 gives 3, and a call that writes nothing
        // gives 0. The real write must therefore run before the entry is put together.
        const std::int64_t vorher = outdxf.entitaeten;
        schreiben();
        aufrufe.push_back("{" + kopf + "," + abbildung() + ",\"entitaeten\":" +
                          std::to_string(outdxf.entitaeten - vorher) + "}");
    }
    // Answers for the real writer, so that the plotting layer sees its state and not one of the
    // recorder's own.
    bool getinit() const override { return outdxf.getinit(); }
    void dxflinie(rcolor_ext f, double x1, double y1, double x2, double y2, int art, float breite) override {
        notieren("\"art\":\"linie\",\"p\":[" + zahl(x1) + "," + zahl(y1) + "," + zahl(x2) + "," + zahl(y2) +
                     "],\"rgb\":" + farbe(f) + ",\"strichel\":" + std::to_string(art) + ",\"breite\":" + zahl(breite),
                 [&] { outdxf.dxflinie(f, x1, y1, x2, y2, art, breite); });
    }
    void dxfsolid(const tfillpoly& py, rcolor_ext rc) override {
        std::string p = "[";
        for (int i = 1; i <= py.anzahl; ++i) {
            const rgenaupunkt g = py.genaupunkt(i);   // the writer takes the unrounded points
            p += (i > 1 ? ",[" : "[") + zahl(g.x) + "," + zahl(g.y) + "]";
        }
        p += "]";
        // The clip rectangle in force is noted with each fill, because a polygon may reach beyond
        // the drawing area, as one in bild does; the points above are the ones before any
        // clipping.
        const auto& c = ::abbildung.bildbereichclip;
        notieren("\"art\":\"flaeche\",\"punkte\":" + p + ",\"rgb\":" + farbe(rc) + ",\"clip\":[" + zahl(c.xunten) +
                     "," + zahl(c.yunten) + "," + zahl(c.xoben) + "," + zahl(c.yoben) + "]",
                 [&] { outdxf.dxfsolid(py, rc); });
    }
    void dxftexte(double x, double y, std::string_view txt, std::string_view schrift, rcolor_ext f, double hoehe,
                  double winkel) override {
        notieren("\"art\":\"text\",\"p\":[" + zahl(x) + "," + zahl(y) + "],\"text\":" + jsontext(std::string(txt)) +
                     ",\"schrift\":" + jsontext(std::string(schrift)) + ",\"rgb\":" + farbe(f) +
                     ",\"hoehe\":" + zahl(hoehe) + ",\"winkel\":" + zahl(winkel),
                 [&] { outdxf.dxftexte(x, y, txt, schrift, f, hoehe, winkel); });
    }
};

// The one recorder shared by the drawing layer (through tgrafik::dxf), by weltwerte and by datei,
// which empties its call list for each picture.
tprotokolldxf protokoll;

// The recorder and the writer get the same nine numbers, so the world noted in the JSON is the one
// the writer works with. The order is corner by corner, x1 y1 x2 y2, first for the world and then
// for the picture space, with the height last.
void weltwerte(double x1, double y1, double x2, double y2, double xp1, double yp1, double xp2, double yp2, double h) {
    const double w[9] = {x1, y1, x2, y2, xp1, yp1, xp2, yp2, h};
    std::copy(w, w + 9, protokoll.welt);
    protokoll.mitwelt = true;
    outdxf.uebergebewerte(x1, y1, x2, y2, xp1, yp1, xp2, yp2, h);
}

// The devices draw to the recorder; the plan hands its world to weltwerte.
struct tgrafik : tgrafikumgebung {
    tdxfausgabe& dxf() override { return protokoll; }
};
// Takes the world that the plan reports while it is being drawn; without this object installed in
// ergebnisumgebung, the recorder would not learn the plan's world.
struct tergebnis : tergebnisumgebung {
    void dxfwerte(double x1, double y1, double x2, double y2, double xp1, double yp1, double xp2, double yp2,
                  double h) override {
        weltwerte(x1, y1, x2, y2, xp1, yp1, xp2, yp2, h);
    }
};

// Draws one picture into NAME.dxf and then writes the recorded calls to NAME.json. The list is
// cleared first, so each JSON file holds just the calls of its own picture. False means that the
// DXF file could not be opened or closed, or that the JSON could not be written.
template <class F>
bool datei(const std::filesystem::path& ordner, const std::string& name, F zeichnen) {
    protokoll.aufrufe.clear();
    const std::string pfad = (ordner / (name + ".dxf")).string();
    // The sheet is 420 by 297, an A3 sheet lying on its side.
    if (!outdxf.Initplot(pfad, 420, 297)) {
        return false;
    }
    // Both device fields are switched together, and only once the writer is open; they go back to
    // the screen before the file is closed, so a failing closeplot leaves no DXF device set.
    geraetezustand.ausgabegeraet = geraetdxf;
    plan.planausgabegeraet = geraetdxf;
    zeichnen();
    geraetezustand.ausgabegeraet = geraetbildschirm;
    plan.planausgabegeraet = geraetbildschirm;
    if (!outdxf.closeplot()) {
        return false;
    }
    // The settings and counters are read after the drawing is done, so the totals for lines, texts
    // and fills cover the whole picture.
    std::ofstream j(ordner / (name + ".json"), std::ios::binary);
    const auto& w = outdxf;
    j << "{\"mitstiftbreiten\":" << w.mitstiftbreiten << ",\"faktorschriftgroesse\":" << zahl(w.faktorschriftgroesse)
      << ",\"weiss\":" << static_cast<int>(w.weissefarbflaechenfuellen) << ",\"weissnr\":" << w.weissnr
      << ",\"linien\":" << w.liniennr << ",\"texte\":" << w.textnr << ",\"flaechen\":" << w.flaechenr
      << ",\"aufrufe\":[\n";
    // The separator goes in front of every entry but the first, which leaves no trailing comma and
    // makes an empty list valid too.
    for (std::size_t i = 0; i < protokoll.aufrufe.size(); ++i) {
        j << (i ? ",\n" : "") << protokoll.aufrufe[i];
    }
    j << "]}\n";
    // Also false if the file could not be opened, because the writes then fail.
    return j.good();
}

// The colour must be in the table before fuellepoly runs; each call overwrites the same entry. The
// points are in user units, so callers set pspace and map first.
void polygon(std::initializer_list<std::pair<double, double>> p, rcolor_ext f) {
    stiftzustand.farbtabelle[0] = f;
    tfillpoly poly;
    initpoly(poly);
    for (const auto& [x, y] : p) {
        addpoly(poly, x, y);
    }
    fuellepoly(poly, 1);
}

// Dash kinds, a pen of 0.5 mm, texts in a Windows font, in "Symbol" and in
// Cyrillic, fills convex, concave, crossing the drawing area and white.
void bild() {
    grinit("", geraetdxf, false, 297, 1);
    setwindowsschriften(true);
    // 420 units over 1.3 and 297 units over 0.9 give about 0.0031 and 0.0030 per unit, so shapes
    // keep nearly their true proportions here, unlike in skaliert.
    pspace(0.05, 1.35, 0.05, 0.95);
    map(0, 420, 0, 297);
    // The colour indices are 10, 50, 90 and 130, one for each dash kind. The second join goes on
    // from the end of the first, so every line has a bend at x = 200.
    for (int k = 0; k < 4; ++k) {
        setstrichelung(k, 5);
        const rcolor_ext f = getacifarbe(10 + 40 * k);
        setzestiftdirekt(f.r, f.g, f.b, 0);
        positn(20, 20 + 10 * k);
        join(200, 20 + 10 * k);
        join(220, 60 + 10 * k);
    }
    // Back to kind 0, or the lines that follow would keep kind 3 from the loop.
    setstrichelung(0, 5);
    setzestiftdirekt(0, 0, 0, 0.5f);
    positn(20, 70);
    join(200, 90);
    setzestiftdirekt(0, 0, 0, 0);
    ctrmag(50);
    positn(20, 120);
    typecsdirekt("Pegel 12,5 m ü. NN");
    ctrori(30);
    positn(20, 140);
    typecsdirekt("Глубина 5 м");
    ctrori(0);
    // Slot 2 must have its font before it is chosen; afterwards slot 0 is chosen again.
    setzewindowszeichensatz(2, "Symbol");
    choosecharset(2);
    positn(20, 160);
    typecsdirekt("abg");
    choosecharset(0);
    polygon({{250, 20}, {300, 20}, {280, 60}}, {0, 0, 0});
    // This outline repeats its first point at the end while the others leave it open, so both
    // forms reach the writer.
    polygon({{250, 80}, {320, 80}, {320, 120}, {250, 120}, {250, 80}}, {255, 0, 0});
    // The vertex (300, 150) lies far below the top corners at y = 200 and makes the outline
    // concave; the next polygon has a slot between y = 30 and y = 50.
    polygon({{250, 140}, {350, 140}, {350, 200}, {300, 150}, {250, 200}}, {0, 160, 0});
    polygon({{330, 20}, {400, 20}, {400, 30}, {340, 30}, {340, 50}, {400, 50}, {400, 60}, {330, 60}}, {20, 40, 200});
    polygon({{360, 80}, {460, 80}, {460, 120}, {360, 120}}, {200, 120, 0});   // leaves the drawing area
    // White is the case that the weissefarbflaechenfuellen setting is about, which schreiben
    // varies from picture to picture.
    polygon({{250, 220}, {300, 220}, {300, 260}, {250, 260}}, {255, 255, 255});
}

// A picture whose world is scaled apart in x and y, as a section's.
void skaliert() {
    grinit("", geraetdxf, false, 297, 1);
    setwindowsschriften(true);
    const double xp1 = 0.2, xp2 = 1.2, yp1 = 0.2, yp2 = 0.7;
    pspace(xp1, xp2, yp1, yp2);
    // 2000 units in x share a width of 1.0 and 10 units in y a height of 0.5, that is 0.0005 and
    // 0.05 per unit: y is stretched a hundredfold against x. Lengths, angles and text heights thus
    // cannot be converted with a single factor.
    map(3500000, 3502000, 95, 105);
    // The numbers repeat those given to pspace and map and must agree with them, but the order
    // differs: those two take both x values first, weltwerte takes corner by corner.
    weltwerte(3500000, 95, 3502000, 105, xp1, yp1, xp2, yp2, 297);
    setzestiftdirekt(0, 0, 255, 0);
    positn(3500000, 95);
    join(3501000, 105);
    join(3502000, 100);
    setzestiftdirekt(255, 0, 0, 0.35f);
    positn(3500100, 96);
    join(3501900, 104);
    polygon({{3500200, 97}, {3500800, 97}, {3500800, 99}, {3500500, 98}, {3500200, 99}}, {0, 200, 200});
    ctrmag(30);
    positn(3501000, 101);
    typecsdirekt("Schnitt A-A");
}

// Writes a sample with a well, loads it as a project and draws the mesh, the isolines and the
// coloured bands, each in world and in sheet coordinates: six pictures, from plan_netz_welt to
// plan_farbe_blatt. The result data, the main plot and the sheet objects have to exist before the
// file is read.
bool plan(const std::filesystem::path& ordner) {
    rbeispielvorgabe v;
    v.nx = 12;
    v.ny = 8;
    v.feld = 1;
    const std::string kvr = (ordner / "plan.kvr").string();
    if (!beispieldateischreiben(v, kvr)) {
        return false;
    }
    if (!ergebnisdatenanlegen()) {
        return false;
    }
    hauptplot = std::make_unique<tnew3d>();
    blattobjekteanlegen();
    projektaendern().keinedaten = true;
    if (!benanntedateieinlesen(projektaendern(), kvr, true)) {
        return false;
    }
    // The sample has been read by now and is not one of the golden files, so it is taken out of
    // the folder.
    std::filesystem::remove(kvr);
    struct rbild { const char* name; tdarstellung modus; };
    for (const rbild b : {rbild{"netz", tdarstellung::netz}, rbild{"isolinien", tdarstellung::isolinien},
                          rbild{"farbe", tdarstellung::farbe}}) {
        // Isolines and colours need their levels set up from the loaded data before drawing; the
        // mesh needs no such step. Once per mode is enough for both pictures of the inner loop.
        if (b.modus == tdarstellung::isolinien && !isolinienaufsetzen(false)) {
            return false;
        }
        if (b.modus == tdarstellung::farbe) {
            if (!farbeaufsetzen(false)) {
                return false;
            }
            hauptplot->minmaxbestimmen();      // the bands over the values, as the dialog sets them
        }
        // 5 draws in world coordinates and 6 in sheet coordinates; with 6 the recorder writes null
        // for the world.
        for (const int welt : {5, 6}) {
            outdxf.inweltkoordinaten = welt;
            ergebnisdaten.darstellungsmodus = b.modus;
            const std::string name = std::string("plan_") + b.name + (welt == 5 ? "_welt" : "_blatt");
            if (!datei(ordner, name, [] { bildzeichnen("", false); })) {
                return false;
            }
        }
    }
    // The writer is global, so the setting changed by the loop is put back to world coordinates.
    outdxf.inweltkoordinaten = 5;
    return true;
}

int schreiben(const std::filesystem::path& ordner) {
    // Static, because the global pointers set below keep pointing at these objects after the
    // function returns.
    static tgrafik grafik;
    static tergebnis ergebnis;
    grafikumgebung = &grafik;
    ergebnisumgebung = &ergebnis;
    outdxf.weissnr = 254;
    // The same picture is drawn once for each of the four ways to treat white fills, so bild_0 to
    // bild_3 differ only in that setting. They come before skaliert, when no world has been handed
    // over yet.
    for (int k = 0; k < 4; ++k) {
        outdxf.weissefarbflaechenfuellen = static_cast<tweissefarbflaechen>(k);
        if (!datei(ordner, "bild_" + std::to_string(k), bild)) {
            return 1;
        }
    }
    outdxf.weissefarbflaechenfuellen = tweissefarbflaechen::ausfuellen_;
    // The offset applies to "skaliert" alone and shows whether it is added with the right sign in
    // both directions; it is cleared before the next picture.
    outdxf.xoffset = 1000;
    outdxf.yoffset = -50;
    if (!datei(ordner, "skaliert", skaliert)) {
        return 1;
    }
    outdxf.xoffset = outdxf.yoffset = 0;
    // The same drawing again with the other pen width setting, which is put back to 5 before the
    // plans are drawn.
    outdxf.mitstiftbreiten = 6;
    if (!datei(ordner, "skaliert_linien", skaliert)) {
        return 1;
    }
    outdxf.mitstiftbreiten = 5;
    return plan(ordner) ? 0 : 1;
}

// The well sample's isolines through "&Drucken" -> "&DXF-Datei": the settings
// dialog and the save dialog answered as a user would.
int auswahl(const std::filesystem::path& ordner) {
    static tgrafik grafik;
    static tergebnis ergebnis;
    static theadlessdialoge dialoge;
    static theadlessstandarddialoge standard;
    grafikumgebung = &grafik;
    ergebnisumgebung = &ergebnis;
    plattform.dialoge = &dialoge;
    plattform.standarddialoge = &standard;
    rbeispielvorgabe v;
    v.nx = 40;
    v.ny = 20;
    v.feld = 1;
    const std::string kvr = (ordner / "brunnen.kvr").string();
    if (!beispieldateischreiben(v, kvr) || !ergebnisdatenanlegen()) {
        return 1;
    }
    hauptplot = std::make_unique<tnew3d>();
    blattobjekteanlegen();
    projektaendern().keinedaten = true;
    if (!benanntedateieinlesen(projektaendern(), kvr, true) || !isolinienaufsetzen(false)) {
        return 1;
    }
    std::filesystem::remove(kvr);
    bloecke().duvtlegende.boollegende = 6;  // the lines of its diagram would be read as isolines
    ergebnisdaten.darstellungsmodus = tdarstellung::isolinien;
    outdxf.inweltkoordinaten = 5;
    // The answers are queued before ausgabedialog is called, in the order in which the dialogs
    // appear: first the chooser, then the settings. The file name for the save dialog has a queue
    // of its own.
    dialoge.antworten.push_back(tdialogantwort().klick(103));       // "&DXF-Datei        "
    dialoge.antworten.push_back(tdialogantwort().klick(118));       // the DXF settings: "&OK"
    // The added zero byte counts as part of the string, as in a name buffer of a Windows file
    // dialog. Appending the literal "\0" would add nothing, since a literal is read only up to its
    // first zero.
    standard.dateiantworten.push_back({true, (ordner / "brunnen.dxf").string() + std::string(1, '\0'), 1});
    std::string pfad = kvr, datei;
    // The leading :: is needed because the function plan in this namespace hides the global object
    // of that name.
    ausgabedialog(bildzeichnen, ::plan.planausgabegeraet, pfad, "brunnen.kvr", datei,
                  rblattgroesse{::plan.blattbreite, ::plan.blatthoehe});
    // The mesh: the world window is known now, so the settings ask for
    // world coordinates above the rest.
    ergebnisdaten.darstellungsmodus = tdarstellung::netz;
    dialoge.antworten.push_back(tdialogantwort().klick(103));
    // The additional question takes one more control number, so the closing button is 119 here and
    // not 118 as in the first run.
    dialoge.antworten.push_back(tdialogantwort().kreuz(101, true).klick(119));
    standard.dateiantworten.push_back({true, (ordner / "netz.dxf").string() + std::string(1, '\0'), 1});
    ausgabedialog(bildzeichnen, ::plan.planausgabegeraet, pfad, "brunnen.kvr", datei,
                  rblattgroesse{::plan.blattbreite, ::plan.blatthoehe});
    // The exit code rests on both files being there; what they contain is left to the comparison
    // script.
    return std::filesystem::exists(ordner / "brunnen.dxf") && std::filesystem::exists(ordner / "netz.dxf") ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // The platform objects are static because the global plattform keeps pointers to them. They
    // are in place before the fonts are set up and before a command runs.
    static theadlesssystem system;
    static theadlessdateisystem dateisystem;
    static theadlessschriften schriften;
    plattform.system = &system;
    plattform.dateisystem = &dateisystem;
    plattform.schriften = &schriften;
    schriftslotsinit();
    programminfo.programmordner = KRUV_LAUFZEIT;   // STANDARD.STZ
    geraetezustand.clientbereich = {0, 0, 800, 1200};
    // Without an argument the command is empty, matches nothing below and ends in the usage line
    // with exit code 2; a command that was understood but failed gives 1.
    const std::string befehl = argc > 1 ? argv[1] : "";
    if (befehl == "palette") {
        // Colour indices count from 1, and the last one is included.
        for (int n = 1; n <= acifarbenanzahl; ++n) {
            const rcolor_ext f = getacifarbe(n);
            std::cout << n << ' ' << int{f.r} << ' ' << int{f.g} << ' ' << int{f.b} << '\n';
        }
        return 0;
    }
    if (befehl == "lesen" && argc == 3) {
        return lesen(argv[2]);
    }
    if (befehl == "schreiben" && argc == 3) {
        return schreiben(argv[2]);
    }
    if (befehl == "auswahl" && argc == 3) {
        return auswahl(argv[2]);
    }
    std::cerr << "dxfpruef palette | lesen DATEI | schreiben ORDNER | auswahl ORDNER\n";
    return 2;
}
