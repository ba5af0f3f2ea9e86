#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/schalter.h"
#include "platform/farbe.h"
#include "platform/zeichenflaeche.h"

struct rfensterbezug;
class tzeilenleser;
class tzeilenschreiber;

// The section: a polyline of mesh nodes picked in the plan (display mode
// 36, shown in 14), and the values of a quantity along it as a diagram of
// the current time or of all times (15, 16) or as a fence in the plan (15).

constexpr std::int32_t maxschnittknoten = 200;

class tkruvschn {
public:
    tkruvschn() = default;                     // the fields start as allesnullsetzen leaves them

    double xm1schn = 0, ym1schn = 0, xm2schn = 1, ym2schn = 1;
    std::int32_t anzpotknoten = 0;
    std::vector<std::int32_t> potknoten = std::vector<std::int32_t>(maxschnittknoten + 1, 0);   // 1-based
    std::array<double, maxschnittknoten + 1> abstd{};
    std::array<double, maxschnittknoten + 1> mywerte{};
    std::int32_t mitstuetzlinien = schalterja, ynullverwenden = schalternein, mitschichten = 5, schichtinfarbe = 5;
    std::int32_t mitgitternetz = schalterja, mitzeiten = schalternein;
    int xmalt = -1, ymalt = -1;
    std::int32_t art_ext = 0;
    std::int32_t aktu_alle = 0;
    double massstabzaun = 1.0;
    double ynull = 0;
    double xpp1 = 0, ypp1 = 0, xpp2 = 1, ypp2 = 1;
    double fakx = 1, faky = 1;
    // The definition file's name and its dialogs' pattern (set at start).
    std::string schnittname, schnittmaske;

    void allesnullsetzen();
    [[nodiscard]] bool fadenkreuzeinstellen();
    [[nodiscard]] bool werteauswaehlen(bool mitdia);
    void schnitt_linie();
    void painteinezeit();
    void paintallezeiten();
    void bild_ko_schn();
    [[nodiscard]] bool change_xy_schn();
    bool wmlbuttondown(int xmo, int ymo);
    bool wmrbuttondown(int xmo, int ymo);
    bool wmmousemove(int xm, int ym);
    std::string getwertstr() const;
    void werteimschnittalszaunpaint();
    void bildfaktorenberechnen();
    void schnittpickzeichnen(trastermodus zeichenart, bool mitdc);
    [[nodiscard]] bool knotenwegsuchen(std::int32_t zielknoten);

    // The plan point of a cursor position in view pixels (after bildfaktorenberechnen).
    void weltpunkt(int xm, int ym, double& x, double& y) const;
    // The values of the quantity art_ext at the section nodes, from the arrays in memory.
    void werteberechnen();
    void abstaendeberechnen();
    [[nodiscard]] bool groesseeinezeitwaehlen();
    [[nodiscard]] bool groesseallezeitenwaehlen();
    [[nodiscard]] bool einezeitvorbereiten(bool mitdia, std::int32_t art);
    void einezeiteinstellen(bool mitdia);
    [[nodiscard]] bool allezeitenvorbereiten(bool mitdia, std::int32_t art);
    [[nodiscard]] bool schnittwertedialog(bool mitzaun);
    bool schichtendarstellbar() const;
    void schichtenfarbigzeichnen();
    void schichtlinienzeichnen();
    void zaunwertbeschriften(std::int32_t stellen, double wert);

    // The section block, also a record of the evaluation file: the settings,
    // the window (x1, x2, y1, y2), the count and the nodes. A damaged block
    // (a line missing or no number, more than maxschnittknoten nodes, a node
    // below 1) is refused and changes nothing; a node beyond the loaded mesh
    // empties the node list.
    [[nodiscard]] bool soloload(tzeilenleser& f);
    void solosave(tzeilenschreiber& f) const;
    // The definition file ".sch_kvr" with its dialogs; load is true when a
    // section was read (the hydrographs of its flow forget their values).
    void save();
    [[nodiscard]] bool load();
    // The values at the section nodes as an ASCII table, with its save dialog.
    void asciiausgabe();

    // The flow through the section at the time in memory (results of kinds
    // 6 and 7): the nodal fluxes of the elements along it, from each side,
    // averaged; with mitdia the box shows it. Nothing when a segment has no
    // element on one of its sides: the box says so and the section stays.
    std::optional<double> schnittwassermenge(bool mitdia);
    using tleitmatrix = std::array<std::array<double, 3>, 3>;
    // Signed area of the triangle of three nodes, positive counter-clockwise.
    static double dreiecksflaeche(std::int32_t n1, std::int32_t n2, std::int32_t n3);
    // Conductance matrix of the linear triangle; kind 7 weighs it with the
    // circumference at the mean radius.
    static tleitmatrix elementmatrix(std::int32_t n1, std::int32_t n2, std::int32_t n3, double kxw, double kyw,
                                     double flaeche);
    // kr of soil boden at pressure head u from its table; -1 below the table.
    static double relativedurchlaessigkeit(std::int32_t boden, double u);
    // The nodal fluxes of element e at its three corners, in its order.
    static std::array<double, 3> elementfluss(std::int32_t e);

private:
    void ganglinienzuruecksetzen();
    void kurvezeichnen(const double* werte);
    void diagrammrahmen();
};
extern tkruvschn schnittobjekt;                // the one section

// The value of quantity art at node k (1-based) of the arrays in memory.
double schnittknotenwert(std::int32_t art, std::int32_t k);

// The definition file's text (identifier and block), and its reader: false
// with the section unchanged for a text that is no definition file.
std::string schnittdateitext(const tkruvschn& s);
[[nodiscard]] bool schnittdateiauslesen(std::string_view text, tkruvschn& s);
constexpr std::int64_t schnittdateimaximum = std::int64_t{1} << 20;
// The ASCII table's text: time, heading, one row per section node.
std::string schnittasciitext(const tkruvschn& s);

// The values of all times kept after the first picture of them, for the
// file, the nodes and the quantity they were read for.
struct rschnittzeiten {
    std::string datei;
    std::int64_t alter = -1;
    std::vector<std::int32_t> knoten;
    std::int32_t art = -1;
    std::int32_t indexiert = -1;               // steps in the file's index when read
    std::vector<double> zeiten;                // the initial state (0), then each step read
    std::vector<std::vector<double>> werte;    // per time, one value per section node
};
extern rschnittzeiten schnittzeiten;
inline void schnittzeitenverwerfen() { schnittzeiten = {}; }

// The section diagram's window for the mouse wheel in schnitt shown as a
// diagram, with the plotting layer set up for it; false otherwise.
bool schnittmausradfenster(rfensterbezug& f);
// schnitt shows the diagram (not the fence in the plan).
bool schnittdiagrammgezeigt();
