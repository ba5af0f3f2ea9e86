#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/schalter.h"
#include "evaluation/auswertungseinstellungen.h"

struct rfensterbezug;
class tzeilenleser;
class tzeilenschreiber;

// Hydrographs: up to 40 mesh nodes picked in the plan (ganglinienpunkte,
// shown in ganglinienlage), the values of one quantity at them over every
// stored time, and their diagram (ganglinien). Pens and dashes of the curves are those of the
// evaluation settings (ganglinienstifte, ganglinienstrich).

constexpr std::int32_t maxganglinienpunkte = maxganglinien;

class tkruvzeit {
public:
    tkruvzeit();

    std::int32_t anzahlknoten = 0;
    std::int32_t knotenmitnamenkennzeichnen = schalternein;
    std::int32_t knoten_art = 1;               // 1..11
    std::int32_t mitstuetzlinien = schalternein, ynullverwenden = schalternein, mitnummern = schalternein;
    std::int32_t anzahlzeiten = -1;            // columns read; -1 none
    std::int32_t aktwertnr = -1;               // 1..40 the point shown alone, 0 all shown, -1 none
    double minzeit = 0, maxzeit = 1, minwert = 0, maxwert = 1;
    double ynull = 0;
    std::array<std::int32_t, maxganglinienpunkte + 1> knotennummern{};   // 1-based; 0 free
    std::vector<double> rzeit;                 // columns 1..anzahlzeiten
    std::array<std::vector<double>, maxganglinienpunkte + 1> werte;     // [point][column]
    std::array<std::uint8_t, maxganglinienpunkte + 1> darstellen{};
    std::array<std::string, maxganglinienpunkte + 1> pktnamen;
    int xmalt = -1, ymalt = -1;
    std::int32_t bbildneuberechnen = schalterja;
    std::int32_t flag_knoten = 6;              // 5 values read, 6 to be read anew
    std::int32_t mitgitternetz = schalterja, mitortshoehedespunktes = 6;
    std::int32_t izeit = 1;
    std::int32_t korrelationspartner = 1;  // the partner point last chosen for correlation or difference
    std::string stifname, stifpfad;
    std::string stifkennung1 = "KRUV Stifte und Strichelung";
    std::string stifkennung2 = "KRUV Stifte und Strichelung_V2";
    // The definition file's name and its dialogs' pattern (set at start).
    std::string knotenname, knotenmaske;

    // The hydrograph block, layout 1 (older, without names) or 2, also a
    // record of the evaluation file. A damaged block (a line missing or no
    // number, more than maxganglinienpunkte points, a node below 1) is
    // refused and leaves the object as it was: the block is read whole before
    // anything is taken. Points beyond the loaded mesh are dropped, each
    // with its name and show switch; the point shown alone falls back to all
    // outside -1..anzahlknoten. The values and times stay as they are.
    [[nodiscard]] bool soloload(tzeilenleser& f, int layout);
    void solosave(tzeilenschreiber& f) const;
    // The definition file ".knt" with its dialogs: save false when
    // cancelled, load true when a definition was read.
    bool save();
    [[nodiscard]] bool load();

    void allesnullsetzen();
    [[nodiscard]] bool fadenkreuzeinstellen();
    void knotendarstellen();
    bool wmlwmrbuttondown(bool limaus, int xm, int ym);
    bool wmmousemove(int xm, int ym);
    [[nodiscard]] bool werteauswaehlen(bool mitdia);
    [[nodiscard]] bool allezeitenlesen();
    // The values of column spalte from the arrays in memory; false when the
    // section flow has no value.
    [[nodiscard]] bool zeitwertesetzen(std::int32_t spalte);
    void paintzeitwerte();
    [[nodiscard]] bool change_xy_zeit();
    [[nodiscard]] bool diagrammeinstellen();
    void bild_ko_knot();
    std::string getlegendentext();
    std::string getwertstr() const;
    void stiftestrichel();
    bool binqschnitt() const { return knoten_art == 8; }
    void zuruecksetzen() { flag_knoten = 6; }
    std::string getknotenbezeichnung(std::int32_t inr);
    std::int32_t getanzdarstellen() const;

    // The exports (values of all times read). The start date of model
    // time 0: true when a valid date was confirmed, false on cancel with
    // the date as before.
    [[nodiscard]] bool startzeitpunktabfragen(bool mitknoten, const std::string& titel, const std::string& knotentext);
    // The table of the shown points: false when the save dialog was
    // cancelled or the file could not be written.
    bool asciitabelleschreiben();
    void zeitgraphganglinieschreiben(std::int32_t nr);
    void zeitgraphdatensatzschreiben();
    // Point nr in the files: its name (names on) or its node number.
    std::string exportbezeichnung(std::int32_t nr) const;

    // Adding and removing the point nearest to a world point.
    void knotenhinzufuegen(double x, double y);
    void knotenentfernen(double x, double y);
    // The value of knoten_art at node k of the arrays in memory.
    double knotenwert(std::int32_t k) const;

private:
    bool punktwahldialog();
    void namendialog(std::int32_t punkt);
    bool knotenauswahldialog();
    void punktezeichnen(std::int32_t von, std::int32_t bis);
    void datumsachsezeichnen();
    void monatsachsezeichnen();
};
extern tkruvzeit ganglinienobjekt;             // the one hydrograph object

// The definition file's text (identifier for flow or transport results,
// layout 2), and its reader for the loaded kind of results (layouts 1 and
// 2): false with the hydrographs unchanged when unsuitable.
std::string gangliniendateitext(const tkruvzeit& g, bool stroemung);
[[nodiscard]] bool gangliniendateiauslesen(std::string_view text, bool stroemung, tkruvzeit& g);
constexpr std::int64_t gangliniendateimaximum = std::int64_t{1} << 20;

// The volumetric water content at node k from the soil tables of the
// triangles around it, in element order.
double knotenwassergehalt(std::int32_t k);

// The month step of the month axis for a month label breite months wide.
double monatsschritt(double breite);

// Days per model time unit of the time dimension.
double tageprozeiteinheit(std::int32_t zeitdimension);

// The pen file: text of 40 pens and dashes, and its reader. Version 2 is
// written; versions 1 and 2 are read. A refused text leaves both arrays.
using tganglinienstiftfeld = std::array<rstifttype_ext, maxganglinien>;
using tganglinienstrichfeld = std::array<rganglinienstrich, maxganglinien>;
std::string stiftdateitext(const tganglinienstiftfeld& stifte, const tganglinienstrichfeld& striche);
[[nodiscard]] bool stiftdateiauslesen(std::string_view text, tganglinienstiftfeld& stifte,
                                      tganglinienstrichfeld& striche);
// With their dialogs and the message.
void stiftdateilesen(tganglinienstiftfeld& stifte, tganglinienstrichfeld& striche);
void stiftdateischreiben(const tganglinienstiftfeld& stifte, const tganglinienstrichfeld& striche);

// The diagram's window for the mouse wheel in ganglinien, with the plotting
// layer set up for it; false otherwise.
bool ganglinienmausradfenster(rfensterbezug& f);
