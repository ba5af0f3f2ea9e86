#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "base/schalter.h"
#include "drawing/model/bezier.h"
#include "drawing/model/bittmap.h"
#include "drawing/model/messwert.h"
#include "drawing/model/tabelle.h"
#include "graphics/formattext.h"
#include "graphics/schraff.h"
#include "graphics/zeichnungsausgabe.h"
#include "platform/farbe.h"
#include "platform/fensterid.h"

// Drawing objects of the annotation drawing component: the plain records
// of lines, texts, polygons and Bezier curves, the object that holds one
// record of its kind, and the state every drawing shares.

enum class tcollecart : std::int32_t {
    cl_nichts_ = 0,
    cl_linie_ = 1,
    cl_text_ = 2,
    cl_bitmap_ = 3,
    cl_poly_ = 4,
    cl_bezier_ = 5,
    cl_fonts_ = 6,
    cl_tabelle_ = 7,
    cl_diagramm_ = 8,
};

// Line, rectangle or circle. The member initialisers are the record
// defaults (initlinie).
struct tlinie_drwlet {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;     // a circle: centre and a point on it
    float rmag = 0;                            // symbol size, tenths of a mm
    float strichellaenge = 5.0f;               // mm
    float penw = 0.2f;                         // mm; filled shapes: outline, none when negative
    rcolor_ext myrgb;
    std::int32_t tuep = 0;                     // 0 line, 1 rectangle, 2 filled, 3 circle, 4 filled circle
    std::int32_t mybits1 = 0;                  // line-kind flags
    std::int32_t artstrichel = 0;              // 0 solid, 1 dashed, 2 dash-dot, 3 dotted
};

// Text (inittext).
struct ttexte_drwlet {
    double x1 = 0, y1 = 0;                     // anchor on the base line
    float wink = 0;                            // degrees
    float gross = 3.0f;                        // height, mm
    std::string s_s_t;                         // UTF-8
    std::uint8_t chsetnr = 0;                  // font slot 0..25
    std::uint8_t ro = 0, gr = 0, bl = 0;
    std::int32_t mytbits1 = 0;                 // 1 centred, 2 right, 4 box, 8 clear background
};

// Polygon; the record owns its point list (initpolygon).
struct tpolygon_drwlet {
    tschraff pyg;
    rcolor_ext fuellfarbe{222, 222, 222};
    rstifttype_ext myumrisstift;
    rstifttype_ext myschraffstift;
    std::int32_t symbolnr = 1;                 // 1-based entry of the symbol library
    std::int32_t rahmartst = 0;
    char16_t mychar = u'-';
    float rmag = 2.0f;
    float rahmlstrich = 5.0f;
    std::uint8_t schliessen = 5;
    std::uint8_t mitumriss = schalterja;
    std::uint8_t fuellen = 6;
    std::uint8_t schraffieren = 1;             // 0 none, 1 lines, 2 .. 6 characters and symbols
    tschraffstrichelung schraffstrichelung{0, 45, 5.0f, 5.0, 0};
};

// Bezier curve through four points (initbezier; the points are not set).
struct tbezier_drwlet {
    tucollec_bezw4 xy{};
    rcolor_ext fuellfarbe{222, 222, 222};
    float rmag = 2.0f;
    float strichellaenge = 5.0f;               // dash length and arrow length, mm
    char16_t mychar = u'-';
    rstifttype_ext myumrisstift;
    std::uint8_t mitumriss = schalterja;
    std::uint8_t schliessen = 6;
    std::uint8_t fuellen = 6;
    std::uint8_t bezschraffieren = 0;
    std::uint8_t bezarty = 0;                  // 0 through the points, 1 loose, 2 one cubic
    std::int32_t anzahlpunkte = 25;            // segments drawn
    std::int32_t symbolnr = 1;
    std::int32_t artstrichel = 0;              // 0..3 dashes, 4 arrow at start, 5 at end, 6 both
    rstifttype_ext myschraffstift;
    tschraffstrichelung schraffstrichelung{0, 45, 5.0f, 5.0, 0};
};

void initlinie(tlinie_drwlet& l);
void inittext(ttexte_drwlet& t);
// Every field but the point list.
void initpolygon(tpolygon_drwlet& p);
// Every field but the four points.
void initbezier(tbezier_drwlet& b);

// Line-kind flag word: kinds 1..14, dimension-line options 32 and 64. The
// setters only OR bits in.
bool istmasslinie(std::int32_t w);
bool istpfeillinie(std::int32_t w);
bool istgelaendelinie(std::int32_t w);
bool istboeschungslinie(std::int32_t w);
bool istsymbollinie(std::int32_t w);
std::int32_t getlinienart(std::int32_t w);
void setzelinienart(std::int32_t& w, std::int32_t art);
std::int32_t getmitmasspfeilen(std::int32_t w);
void setzemitmasspfeilen(std::int32_t& w, std::int32_t antwort);
std::int32_t getmitmassstrichen(std::int32_t w);
void setzemitmassstrichen(std::int32_t& w, std::int32_t antwort);

// Text flag word.
std::int32_t gettextausrichtung(std::int32_t w);
void setzetextausrichtung(std::int32_t& w, std::int32_t a);
void setzetextkasten(std::int32_t& w, std::int32_t v);
void setzetexthintergrundloeschen(std::int32_t& w, std::int32_t v);
std::int32_t gettextkasten(std::int32_t w);
std::int32_t gettexthintergrundloeschen(std::int32_t w);

constexpr int ebenenanzahl = 20;

// Number and date conversion of dates in diagrams and tables.
struct rzeichnungsdatumsformat {
    char datumstrenner = '.';
    char zeittrenner = ':';
    std::string kurzdatum = "dd.mm.yyyy";
    std::string kurzzeit = "hh:mm:ss";
    std::string langzeit = "hh:mm:ss";         // from the user's locale at start
    char dezimaltrenner = '.';
};

// Unit state shared by every drawing, the editor and the output chooser.
struct rucollec {
    std::array<std::int32_t, ebenenanzahl + 1> ebenenbit = anfangsebenenbits();   // layer i at [i]
    std::array<std::string, ebenenanzahl + 1> ebenenname = anfangsebenennamen();
    std::int32_t aktzeichenebene = 1;          // layer 1..20 of new objects
    std::int32_t auswahlebene = 0;             // 0 all layers
    bool auswahlgleichzeichenebene = false;
    std::int32_t verschobenegrafiksuchen = schalterja;
    bool xgespiegelt = false;                  // the host's x axis runs right to left
    std::int32_t statusbarfeld = 0;
    bool mitzuerstzuletzt = false;
    bool mitebenendarstellen = false;
    rzeichnungsdatumsformat datumsformat;
    char datumstrennzeichen = '.';
    std::string neuerbildordner;

    static std::array<std::int32_t, ebenenanzahl + 1> anfangsebenenbits();
    static std::array<std::string, ebenenanzahl + 1> anfangsebenennamen();
};
extern rucollec ucollec;                       // the one instance
inline void ucollecruecksetzen() {
    ucollec = {};
    zeichnungsausgabezuruecksetzen();
}
// The component level (1..3) and the layer switch of drawing-file output
// are the output chooser's own two settings.
inline std::int32_t& cadversion() { return zeichnungsausgabe.ausbaustufe; }
inline std::int32_t& ebenenerhalten() { return zeichnungsausgabe.ebenenerhalten; }

// Start of the object model: the date formats from the locale and the
// hatch symbol library read.
void ucollecstarten();

// A layer's name as the user sees it: the name a layer starts with ("Ebene
// " and its number) in the user's language, a name the user gave as it is.
// The stored name stays as it is.
std::string ebenennamezeigen(std::int32_t ebene);

// Asked for every object in the loops over a drawing: kept inline.
inline bool ebeneinbits(std::int32_t bits, std::int32_t ebene) {
    return ebene >= 1 && ebene <= ebenenanzahl && (ucollec.ebenenbit[static_cast<std::size_t>(ebene)] & bits) != 0;
}
// The drawing Shift key: the left one at levels 2 and 3, either at level 1.
bool shifttastegedrueckt();
// The X (Y) key held down, above level 1.
bool xtastegedrueckt();
bool ytastegedrueckt();

// Point tests of the hit tests; f scales the x differences.
bool istnaeher(double x1, double y1, double xr, double yr, double x2, double y2, double f);
inline bool punktinrechteck(double px, double xa, double xb, double py, double ya, double yb) {
    return ((px > xa && px < xb) || (px > xb && px < xa)) && ((py > ya && py < yb) || (py > yb && py < ya));
}
bool punktinrechteckxy(double px, double py, double xa, double ya, double xb, double yb);

// A line record's part of tobjekt_drwlet::istdrin and getumriss, inline
// for the loops over a whole drawing: both ends inside the window (a
// circle: its centre), without the layer tests; its extent added to the
// frame (mx, my: world units per sheet mm).
inline bool linieimfenster(const tlinie_drwlet& l, double x1old, double y1old, double x2old, double y2old) {
    const bool anfang = punktinrechteck(l.x1, x1old, x2old, l.y1, y1old, y2old);
    const bool ende = punktinrechteck(l.x2, x1old, x2old, l.y2, y1old, y2old);
    return anfang && (l.tuep == 3 || l.tuep == 4 || ende);
}
inline void linienumriss(const tlinie_drwlet& l, double& xsel1, double& ysel1, double& xsel2, double& ysel2, double mx,
                         double my) {
    double xa = l.x1, ya = l.y1, xb = l.x2, yb = l.y2;
    if (l.tuep == 3 || l.tuep == 4) {
        const double dx = my / mx * (l.x2 - l.x1);
        const double dy = l.y2 - l.y1;
        const double r = std::sqrt(dx * dx + dy * dy);
        xa = l.x1 - r;
        ya = l.y1 - r;
        xb = l.x1 + r;
        yb = l.y1 + r;
    }
    xsel1 = std::min(std::min(xsel1, xa), xb);
    ysel1 = std::min(std::min(ysel1, ya), yb);
    xsel2 = std::max(std::max(xsel2, xa), xb);
    ysel2 = std::max(std::max(ysel2, ya), yb);
}

// One drawing object: its kind, layer and marks, and the record of its
// kind. A deleted object (and one of kind 0 or 6) counts as absent: its
// kind tests are false, its getters give -1e20, nothing changes it.
class tobjekt_drwlet {
public:
    // Kind nothing on the current layer, not deleted, not selected.
    tobjekt_drwlet();

    void add_dx_dy(double dx, double dy);
    double getneigunglinie() const;
    void setze_x_y_1pkt(std::int32_t inr, double nx, double ny, double neigveraend);
    bool getumriss(double& xsel1, double& ysel1, double& xsel2, double& ysel2, double mx, double my) const;
    bool istgefuelltesobjekt() const;
    void aenderestift_farbe(std::int32_t was, float npenw, rcolor_ext nrc);
    bool getstift_farbe(std::int32_t& was, float& npenw, rcolor_ext& nrc) const;
    double getx1() const;
    double getx2() const;
    double gety1() const;
    double gety2() const;
    void putx1(double v);
    void putx2(double v);
    void puty1(double v);
    void puty2(double v);
    bool istdrin(double x1old, double y1old, double x2old, double y2old, std::int32_t mybits) const;

    bool istlinie() const { return lin() != nullptr; }
    bool istrichtigelinie() const { return istlinie() && linie->tuep == 0; }
    bool istrechteck() const { return istlinie() && (linie->tuep == 1 || linie->tuep == 2); }
    bool istkreis() const { return istlinie() && (linie->tuep == 3 || linie->tuep == 4); }
    bool isttext() const { return txt() != nullptr; }
    bool istbitmap() const { return bld() != nullptr; }
    bool istpolygon() const { return pol() != nullptr; }
    bool istbezier() const { return bez() != nullptr; }
    bool isttabelle() const { return tab() != nullptr; }
    bool istdiagramm() const { return dia() != nullptr; }

    // Geometry.
    void minmaxbestimmen(double& xmin, double& xmax, double& ymin, double& ymax, double abshoehe) const;
    void myzoomx(double zoomx, double zoomfaktor, double xmove);
    void myzoomy(double zoomy, double zoomfaktor, double ymove);
    void myzoomchar(double zoomfaktor, std::int32_t x_oder_y);
    void drehen(double cosn, double sinn, double xm, double ym, double drehwinkel, double mx, double my);
    void getxyknot(std::int32_t inr, double& xsel, double& ysel) const;

    // Hit tests and snapping.
    bool finden(double xmm1, double ymm1, double mx, double my, double xmb_xma, double ymb_yma,
                std::int32_t mybits) const;
    void getrechteckseite(std::int32_t inr, double& xa, double& ya, double& xb, double& yb) const;
    bool rechteckliniefinden(std::int32_t& inr, double xmm1, double ymm1, double xmb_xma, double ymb_yma,
                             std::int32_t mybits) const;
    void getkreisseite(std::int32_t inr, double& xa, double& ya, double& xb, double& yb, double mx_mx,
                       double my_my) const;
    bool kreisliniefinden(std::int32_t& inr, double xmm1, double ymm1, double mx_mx, double my_my, double xmb_xma,
                          double ymb_yma, std::int32_t mybits) const;
    bool polyliniefinden(std::int32_t& inr, double xmm1, double ymm1, double xmb_xma, double ymb_yma,
                         std::int32_t mybits) const;
    bool linienendenfinden(double& xneu, double& yneu, double& abstd, double x, double y, double mx, double my,
                           std::int32_t mybits) const;
    bool punktfinden(std::int32_t& inr, double x, double y, double dx, double dy, std::int32_t mybits) const;

    // Property dialogs (eigenschaften.cpp). edit: true after OK, delete or
    // a conversion request; false after Abbruch (the record as before), for
    // a deleted object and for pictures. x_als_datum 5: x shown as date.
    bool edit(tfensterid hhwnd, const std::string& koordtextx, const std::string& koordtexty, double my_mx,
              bool& loeschen, bool& alsstandard, bool& getstandard, bool& inpolywand, std::int32_t& hinvor,
              std::int32_t x_als_datum);
    // 0 nothing done, 1 unchanged, 2 changed, 3 point inserted, 4 deleted.
    std::int32_t editknot(tfensterid hhwnd, std::int32_t inr, const std::string& ktextx, const std::string& ktexty,
                          std::int32_t x_als_datum);
    bool deleteknot(std::int32_t inr);
    bool insertknot(std::int32_t inr);
    void bezierkoordinatendialog(const std::string& xunit, const std::string& yunit);
    void polygonkoordinatendialog(const std::string& xunit, const std::string& yunit);

    // Painting (objektzeichnen.cpp). mx, my: world units per sheet mm;
    // mode 3 erases lines and texts on the screen. On the drawing-file
    // device zeichne writes the object's record instead.
    void zeichne(double mx, double my, std::int32_t mode);
    // Plain geometry in the caller's pen, for drag feedback.
    void zeichneohnealles(double mx, double my, std::int32_t mode);
    // The outline moved by (rx, ry); nothing for texts.
    void zeichnenurlinien(double mx, double my, double rx, double ry);
    // The rubber band while knot inr is dragged.
    void paintknotmove(std::int32_t inr);
    // The grips of a selected object (screen only).
    void paintgriffe() const;
    // The line symbols of the kinds 9 to 14 at symbol size s.
    void gelaendesymbol(double s) const;
    void boeschungssymbol(double s) const;
    void schraffursymbol(double s) const;
    void grassymbol(double s) const;
    void hoehensymbol(double s) const;
    void grundwassersymbol(double s) const;

    tcollecart art = tcollecart::cl_nichts_;
    std::int32_t ebene = 1;
    std::int32_t redonr = 0;
    std::int32_t undonr = 0;
    bool geloescht = false;
    std::uint8_t janein = 0;
    std::unique_ptr<tlinie_drwlet> linie;
    std::unique_ptr<ttexte_drwlet> texte;
    std::unique_ptr<tbittmap> bittmapp;
    std::unique_ptr<tpolygon_drwlet> polyg;
    std::unique_ptr<tbezier_drwlet> bezier;
    std::unique_ptr<tucollectabelle> tabelle;
    std::unique_ptr<tucollecmesswert> diagramm;

private:
    // The record of the object's kind, or null when the object is deleted
    // or holds another kind: the one place of the deleted-object rule.
    bool anwesend(tcollecart a) const { return !geloescht && art == a; }
    tlinie_drwlet* lin() const { return anwesend(tcollecart::cl_linie_) ? linie.get() : nullptr; }
    ttexte_drwlet* txt() const { return anwesend(tcollecart::cl_text_) ? texte.get() : nullptr; }
    tbittmap* bld() const { return anwesend(tcollecart::cl_bitmap_) ? bittmapp.get() : nullptr; }
    tpolygon_drwlet* pol() const { return anwesend(tcollecart::cl_poly_) ? polyg.get() : nullptr; }
    tbezier_drwlet* bez() const { return anwesend(tcollecart::cl_bezier_) ? bezier.get() : nullptr; }
    tucollectabelle* tab() const { return anwesend(tcollecart::cl_tabelle_) ? tabelle.get() : nullptr; }
    tucollecmesswert* dia() const { return anwesend(tcollecart::cl_diagramm_) ? diagramm.get() : nullptr; }
    // The layer filter of the hit tests (the selection layer too, unless not).
    bool findbar(std::int32_t mybits, bool mitauswahlebene) const;
    // istdrin for the kinds other than lines.
    bool istdrinsonst(double x1old, double y1old, double x2old, double y2old) const;
    void linienart_zeichnen(double mx, double my, std::int32_t mode);
    void text_zeichnen(std::int32_t mode) const;
    void polygon_zeichnen();
    void dateisatzschreiben() const;
};

// The box round a text as painting places it, measured with slot 0 when
// the text's slot is not loaded; slot 1 is selected again afterwards.
rtextrahmen textrahmenvon(const ttexte_drwlet& t);

// Scratch copies of the property dialogs: a dialog copies the edited
// object's record into them before it is shown and back when it is
// cancelled. Made at start, kept until the end.
struct rdialogkopien {
    std::unique_ptr<tobjekt_drwlet> standardlinie;   // with a line record
    std::unique_ptr<tobjekt_drwlet> standardtext;    // with a text record
    std::unique_ptr<tucollectabelle> standardtabelle;
    std::unique_ptr<tucollecmesswert> standarddiagramm;
};
extern rdialogkopien dialogkopien;

// Whether b equals a in every field the user can change (layer, marks and
// undo masks left out); reals compared exactly, so a NaN never equals.
bool objektegleich(const tobjekt_drwlet& a, const tobjekt_drwlet& b);
