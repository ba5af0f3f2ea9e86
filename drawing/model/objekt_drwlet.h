#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "graphics/schraff.h"
#include "platform/farbe.h"

// Drawing objects of the annotation drawing component: the plain records
// of lines, texts and polygons and the object that holds one of them.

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
    float penw = 0.2f;                         // mm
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

// Polygon; the record owns its point list.
struct tpolygon_drwlet {
    tschraff pyg;
    rcolor_ext fuellfarbe{222, 222, 222};
    rstifttype_ext myumrisstift;
    rstifttype_ext myschraffstift;
    std::int32_t symbolnr = 1;
    std::int32_t rahmartst = 0;
    char16_t mychar = u'-';
    float rmag = 2.0f;
    float rahmlstrich = 5.0f;
    std::uint8_t schliessen = 5;
    std::uint8_t mitumriss = 5;
    std::uint8_t fuellen = 6;
    std::uint8_t schraffieren = 1;
    tschraffstrichelung schraffstrichelung{0, 45, 5.0f, 5.0, 0};
};

void initlinie(tlinie_drwlet& l);
void inittext(ttexte_drwlet& t);
// Every field but the point list.
void initpolygon(tpolygon_drwlet& p);

// Unit variables shared by every drawing.
struct rucollec {
    std::int32_t aktzeichenebene = 1;          // layer 1..20 of new objects
};
extern rucollec ucollec;                       // the one instance
inline void ucollecruecksetzen() { ucollec = {}; }

// One drawing object: its kind, layer and marks, and the record of its kind.
class tobjekt_drwlet {
public:
    // Kind nothing on the current layer, not deleted, not selected.
    tobjekt_drwlet();

    bool istlinie() const { return !geloescht && art == tcollecart::cl_linie_ && linie != nullptr; }
    bool isttext() const { return !geloescht && art == tcollecart::cl_text_ && texte != nullptr; }
    bool istpolygon() const { return !geloescht && art == tcollecart::cl_poly_ && polyg != nullptr; }

    tcollecart art = tcollecart::cl_nichts_;
    std::int32_t ebene = 1;
    std::int32_t redonr = 0;
    std::int32_t undonr = 0;
    bool geloescht = false;
    std::uint8_t janein = 0;
    std::unique_ptr<tlinie_drwlet> linie;
    std::unique_ptr<ttexte_drwlet> texte;
    std::unique_ptr<tpolygon_drwlet> polyg;
};
