#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "base/schalter.h"
#include "platform/farbe.h"
#include "platform/fensterid.h"

// The table object's data: style, texts, place and the sizes its last
// paint computed. Arrays keep the 1-based numbering at index 1 (entry 0
// unused, except the row list whose row 0 is the upper edge of row 1).

struct tucollectabstyledaten {
    std::int32_t idmy01 = -1, idmy02 = -1, idmy03 = -1, idmy04 = -1;
    std::int32_t zeiligkeit = 2;               // 1 .. 5: 1, 1.5, 2, 2.5, 3 lines
    std::int32_t tiefenorientiert = schalternein;  // 5 row heights follow the depths
    std::int32_t stellen = 2;                  // decimals of depth texts
    std::int32_t mittiefen = schalterja;       // 5 depth column shown
    rcolor_ext rcbez{240, 240, 240};
    rcolor_ext rctie{240, 240, 240};
    rcolor_ext rcueb{240, 240, 240};
    rcolor_ext rctab{240, 240, 240};
    friend bool operator==(const tucollectabstyledaten&, const tucollectabstyledaten&) = default;
};
void inittabstyle(tucollectabstyledaten& a);

constexpr int tabellenspalten = 8;
constexpr int tabellenzeilen = 20;

struct tucollectabzeile {
    double tiefe = 0;
    std::array<std::string, tabellenspalten + 1> wert;   // 1..8
    friend bool operator==(const tucollectabzeile&, const tucollectabzeile&) = default;
};

class tucollectabelle {
public:
    // Name "Tabelle", 3 columns, 3 rows at x 1, then null.
    tucollectabelle();
    void null();

    double getxpos() const { return xleg; }
    double getypos() const { return yleg; }
    void setxpos(double nx) { xleg = nx; }
    void setypos(double ny) { yleg = ny; }
    double getoberkante() const { return yleg + mysumhoehe; }
    // The body height: the last row's depth when depth-scaled, else the
    // rows times the row height.
    double gettabellenhoehe() const;
    // Widens the box (least and greatest x and y) by the table's extent.
    void umrissbestimmen(double& xmin, double& ymin, double& xmax, double& ymax) const;
    static void kopieren(tucollectabelle& ziel, const tucollectabelle& quelle);
    // The outline of the whole extent, and the same moved while dragged.
    void rahmen() const;
    void verschieberahmen(double drx, double dry) const;

    // Draws the table through the plotting layer with the current pen and
    // keeps the sizes it computed.
    void paint();
    // Rows 1..anzzeilen ascending by depth (exchange sort).
    void sortieren();
    // The depth with stellen decimals, or the rounded whole number.
    std::string tiefentext(double tiefe) const;

    // The action dialog (basic data, headings, values); always true, the
    // results in the reference arguments. neu: the table tool has just
    // placed the table, so cancelling removes it.
    bool myedit(bool neu, tfensterid hhwnd, const std::string& koordtextx, const std::string& koordtexty, double my_mx,
                bool& loeschen, bool& alsstandard, bool& getstandard, std::int32_t& hinvor, std::int32_t myebene,
                std::int32_t x_als_datum);
    void grunddatendialog(tfensterid hhwnd, const std::string& koordtextx, const std::string& koordtexty,
                          std::int32_t x_als_datum);
    void ueberschriftendialog(tfensterid hhwnd);
    // The values form bound to this table.
    void wertedialog(tfensterid hhwnd);

    tucollectabstyledaten a;
    std::string myname;
    std::int32_t anzspalten = 3;               // 2..8 with the depth column
    std::int32_t anzzeilen = 3;                // 1..20
    double xleg = 1.0;
    double yleg = 0;
    double mybreite = 1, mysumhoehe = 1, myhoehe = 1;
    double rmagueb = 35, rmagtab = 25;         // tenths of a mm
    tucollectabzeile tmptabzeile;
    std::array<double, tabellenspalten + 1> breiten{};
    std::array<std::string, tabellenspalten + 1> tabuberschrift1;
    std::array<std::string, tabellenspalten + 1> tabuberschrift2;
    std::array<tucollectabzeile, tabellenzeilen + 1> tabzeile;
    double mygetzeilenhoehe = 1;
};

// Every stored and computed field.
bool tabellengleich(const tucollectabelle& a, const tucollectabelle& b);
