#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "results/ergebnisdaten.h"

// Sample result files: a structured triangulation of a rectangle with
// counter-clockwise triangles and analytic fields, in any identifier
// version and system kind. The field functions below give every value the
// file holds, so tests know what a reader must find.

struct rbeispielvorgabe {
    std::string kennung = "KRUVNEUWIN95_T04";  // one of the nine identifiers
    std::int32_t systemart = 1;                // 0..7
    std::int32_t nx = 10, ny = 8;              // cells: (nx+1)(ny+1) nodes, 2 nx ny elements
    std::int32_t zusatzknoten = 0;             // unconnected nodes after the mesh nodes
    double breite = 1000, hoehe = 500;         // [m]
    // 0 uniform flow, 1 pumping well, 2 linear in time, 3 uniform flux turning at
    // the stored times: (q, 0) up to step 1, (0, q) at step 2, (-q, 0) from step 3
    // 4 linear: feldc + feldalpha x + feldbeta t; 5 Dupuit: sqrt(h1^2 - (h1^2 - h2^2) x / breite)
    // 6 Theis: feldc - Q / (4 pi T) E1(r^2 S / (4 T t)), r = x, a well of constant rate Q on the
    // axis x = 0 from t = 0 on (beispieltheis); soil 1 has no table over time then
    std::int32_t feld = 0;
    double feldc = 0, feldalpha = 0, feldbeta = 0;
    double feldh1 = 0, feldh2 = 0;
    bool isotrop = false;                      // khy = khx
    std::int32_t zeitschritte = 0;
    double zeitabstand = 10;
    std::int32_t boeden = 3;                   // 1..50
    bool waerme = false;                       // transport version 3: heat (negative alph_l)
    bool endwert = true;                       // the terminating time value -1
    bool kennungmitleerzeichen = false;        // identifier padded with blanks, not zero bytes
    bool einbytenamen = false;                 // versions 3, 4: soil names in 1-byte characters
    bool bodenjeelement = false;               // soil 1 + (e - 1) mod boeden, element by element
    bool neffzweierpotenz = false;             // neff of soil s is 2^-s
    std::int32_t sicker = -1;                  // the seepage switch; below 0: systemart + 1
};

// Theis's well: rate Q [m^3/s], transmissivity T = khx(1) hoehe, storage
// coefficient S = ss(1) hoehe, the radius the axis nodes take.
struct rtheis {
    double q = 0, t = 0, s = 0;
    double rmin = 0;
};
rtheis beispieltheis(const rbeispielvorgabe& v);

struct rbeispielabschnitt {
    std::string name;
    std::int64_t anfang = 0;                   // byte offset of the section
};

bool beispielstroemung(const rbeispielvorgabe& v);
std::int32_t beispielversion(const rbeispielvorgabe& v);
std::int32_t beispielknotenanzahl(const rbeispielvorgabe& v);
std::int32_t beispielelementanzahl(const rbeispielvorgabe& v);

double beispielx(const rbeispielvorgabe& v, std::int32_t k);
double beispiely(const rbeispielvorgabe& v, std::int32_t k);
double beispielukgwl(const rbeispielvorgabe& v, std::int32_t k);
double beispielokgwl(const rbeispielvorgabe& v, std::int32_t k);
double beispielokds(const rbeispielvorgabe& v, std::int32_t k);
std::int32_t beispielelementknoten(const rbeispielvorgabe& v, std::int32_t e, int j);   // j 0..2
std::int32_t beispielelementboden(const rbeispielvorgabe& v, std::int32_t e);
double beispielzeit(const rbeispielvorgabe& v, std::int32_t schritt);   // 0 for the static part
double beispielpotential(const rbeispielvorgabe& v, double x, double y, double t);
// The three values per element as the file stores them (Darcy velocity x, y, third value).
void beispielgeschwindigkeit(const rbeispielvorgabe& v, std::int32_t e, double t, double w[3]);
double beispielmenge(const rbeispielvorgabe& v, std::int32_t k, double t);
double beispielmengedeck(const rbeispielvorgabe& v, std::int32_t k, double t);
std::uint8_t beispielaktiv(const rbeispielvorgabe& v, std::int32_t e, std::int32_t schritt);
// The soil record as a reader must fill it (sumqv fields left 0).
tbod beispielboden(const rbeispielvorgabe& v, std::int32_t s);
std::int32_t beispielsicker(const rbeispielvorgabe& v);

// The whole file in memory, with the offsets of its sections when asked.
std::vector<unsigned char> beispieldatei(const rbeispielvorgabe& v, std::vector<rbeispielabschnitt>* abschnitte = nullptr);
// Writes the file in pieces (full-capacity files need no buffer of their size).
[[nodiscard]] bool beispieldateischreiben(const rbeispielvorgabe& v, const std::string& pfad);
