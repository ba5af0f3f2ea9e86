#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "base/schalter.h"
#include "platform/farbe.h"
#include "platform/fensterid.h"

// The diagram object's data: style, axis ranges, frame and up to 100
// value pairs (1-based, index 0 unused).

struct tucollecdiagrammstyledaten {
    std::int32_t idmy01 = -1, idmy02 = -1, idmy03 = -1, idmy04 = -1;
    std::int32_t artdesdiagramms = 1;          // 1 bars, 2 line, 3 x-y, 4 x-y with regression
    std::int32_t logarithmisch = 0;
    std::int32_t mitmesswerten = schalternein;
    std::int32_t rmag = 25;                    // tenths of a mm
    std::int32_t booldianame = schalterja;
    std::int32_t booltiefe = schalterja;
    double balkenbreite = 0.5;
    rcolor_ext hintergrundfarbe{222, 222, 222};
    rcolor_ext balkenfarbe{255, 0, 0};
    rstifttype_ext linienstift{0.4f, 255, 0, 0};
    friend bool operator==(const tucollecdiagrammstyledaten&, const tucollecdiagrammstyledaten&) = default;
};
void initdiagrammstyle(tucollecdiagrammstyledaten& a);

constexpr int diagrammwerte = 100;

class tucollecmesswert {
public:
    tucollecmesswert();
    void null();

    double getxpos() const { return links; }
    double getypos() const { return oben; }
    double getbreite() const { return breite; }
    double gettiefe() const { return tiefe; }
    void setxpos(double nx) { links = nx; }
    void setypos(double ny) { oben = ny; }
    // Widens the box (least and greatest x and y) by both frame corners.
    void umrissbestimmen(double& xmin, double& ymin, double& xmax, double& ymax) const;
    // Everything but the least-squares results.
    static void kopieren(tucollecmesswert& ziel, const tucollecmesswert& quelle);
    // The outline of the frame, and the same moved while dragged.
    void rahmen() const;
    void verschieberahmen(double drx, double dry) const;

    // Painting in drawing coordinates: kinds 1 and 2 as a depth diagram,
    // 3 and 4 as an x-y diagram. A frame side of 0 becomes 0.01; a depth
    // diagram also turns a negative width or depth round in the object.
    void paint();
    void paintbalkenlinie();
    void paintxy();
    // The least-squares line over the pairs with y > 0 (means and sums
    // alike); false with fewer than 3 pairs, fewer than 2 with y > 0, or
    // when all used x or all used y are equal.
    bool regression();
    // The pairs by mwy ascending, mwx moving along.
    void sortieren();

    // The action dialog; true in every case. A new diagram's Abbruch and
    // "löschen" set loeschen.
    bool myedit(bool neu, tfensterid hhwnd, const std::string& koordtextx, const std::string& koordtexty, double my_mx,
                bool& loeschen, bool& alsstandard, bool& getstandard, std::int32_t& hinvor, std::int32_t myebene,
                std::int32_t x_als_datum);
    // Frame and axis ranges; x_als_datum 5 shows links as a date.
    void abmessungendialog(const std::string& koordtextx, const std::string& koordtexty, std::int32_t x_als_datum);
    // The value pairs in pages of 40, with the clipboard import.
    void wertedialog();

    tucollecdiagrammstyledaten a;
    double min_xmesswert = 0, max_xmesswert = 20, d_xmesswert = 5;
    double min_xlogmesswert = 0.01;
    double min_ymesswert = 0, max_ymesswert = 20, d_ymesswert = 5;
    double min_ylogmesswert = 0.01;
    double links = 0, oben = 0;
    double breite = 10, tiefe = 10;
    double aregre = 0, bregre = 0, korrel = 0;
    double xquer = 0, yquer = 0;
    double dtiefe = 2;
    std::int32_t nregre = 0;
    std::int32_t anzwerte = 0;                 // 0..100
    std::string myname;
    std::string ymessname;
    std::string xmessname;
    std::array<double, diagrammwerte + 1> mwy{};
    std::array<double, diagrammwerte + 1> mwx{};
};

// Decimals of an axis label from its step: the step with 4 decimals, the
// last of decimals 4 down to 2 that is not "0", else 1.
int achsendezimalen(double schritt);
// A grid axis draws at most this many lines; more, or a step that is not
// above 0 or does not advance, draw none.
constexpr int gitterlinienhoechstens = 1000;

// The style, ranges, frame, depth step, count, names and all 100 pairs.
bool diagrammegleich(const tucollecmesswert& a, const tucollecmesswert& b);
