/*
 * Draws the program's button pictures by code, so that a name alone yields a square of pixels.
 * ikonenpixel sets up a tbild, which fills the buffer with a raised button face; zeichnen strips a
 * greying suffix from the name, finds the entry in bildtabelle and runs its function on top. Those
 * functions draw through an rmaler, which turns ink and chosen colours grey for a disabled button.
 * Shapes are painted over one another, so the order of calls inside a picture matters.
 */
#include "base/dialogs/ikonenbilder.h"

#include <array>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>

namespace {

// Red stands in the highest of the three bytes, as rot shows; the custom colours of the colour
// dialog have it in the lowest.
constexpr std::uint32_t flaeche = 0xC0C0C0;
constexpr std::uint32_t weiss = 0xFFFFFF;
constexpr std::uint32_t grau = 0x808080;
constexpr std::uint32_t schwarz = 0x000000;
constexpr std::uint32_t blau = 0x0000A0;
constexpr std::uint32_t gelb = 0xF0D000;
constexpr std::uint32_t rot = 0xC00000;
constexpr std::uint32_t gruen = 0x008000;

// The pattern runs row by row, so character i is column i % 3 of row i / 3: the ink of '-' at 6, 7
// and 8 fills the middle row. It must have 15 characters, because text reads that many without
// looking for the end.
struct rzeichen {
    char c;
    const char* muster;                        // 5 rows of 3 columns, '#' ink
};

// The order is free, as text searches the whole table. A letter entered twice would be drawn
// twice, one pattern over the other.
constexpr rzeichen schrift[] = {
    {'A', ".#.#.#####.##.#"}, {'C', ".###..#..#...##"}, {'D', "##.#.##.##.###."}, {'E', "####..##.#..###"},
    {'F', "####..##.#..#.."}, {'I', "###.#..#..#.###"}, {'K', "#.##.###.#.##.#"}, {'N', "#.########.##.#"},
    {'P', "##.#.###.#..#.."}, {'R', "##.#.###.#.##.#"}, {'S', ".###...#...###."}, {'T', "###.#..#..#..#."},
    {'Y', "#.##.#.#..#..#."}, {'1', ".#.##..#..#.###"}, {':', "....#.....#...."}, {'?', "###..#.##....#."},
    {'-', "......###......"}, {'+', "....#.###.#...."}, {'<', "..#.#.#...#...#"}, {'>', "#...#...#.#.#.."},
    {'#', "#.#####.#####.#"}, {'G', ".###..#.##.#.##"}, {'L', "#..#..#..#..###"}, {'O', ".#.#.##.##.#.#."},
    {'U', "#.##.##.##.####"}, {'X', "#.##.#.#.#.##.#"}, {'Z', "###..#.#.#..###"}, {'3', "###..#.##..####"},
    {'W', "#.##.##.#####.#"},
};

// A square canvas over a vector that belongs to the caller and must outlive it. Pixels lie row by
// row from the top left. Corner coordinates are inclusive, and whatever falls outside is dropped
// in punkt.
class tbild {
public:
    explicit tbild(std::vector<std::uint32_t>& p) : p_(p) {
        p_.assign(ikonenbildgroesse * ikonenbildgroesse, flaeche);
        // Light at the top and left, dark at the bottom and right make the face look raised. The
        // two corners where light meets dark end up white: they get grey at i = 0 and white again
        // at the last i.
        for (int i = 0; i < ikonenbildgroesse; ++i) {
            punkt(i, 0, weiss);
            punkt(0, i, weiss);
            punkt(i, ikonenbildgroesse - 1, grau);
            punkt(ikonenbildgroesse - 1, i, grau);
        }
    }
    // The other drawing methods end here, so a shape may run over the edge without writing outside
    // the vector or into the next row.
    void punkt(int x, int y, std::uint32_t f) {
        if (x >= 0 && x < ikonenbildgroesse && y >= 0 && y < ikonenbildgroesse) {
            p_[static_cast<std::size_t>(y * ikonenbildgroesse + x)] = f;
        }
    }
    // Both corners belong to the area, so equal corners give one pixel; a second corner left of or
    // above the first draws nothing.
    void rechteck(int x1, int y1, int x2, int y2, std::uint32_t f) {
        for (int y = y1; y <= y2; ++y) {
            for (int x = x1; x <= x2; ++x) {
                punkt(x, y, f);
            }
        }
    }
    // An outline; strich > 0 dashes it in pieces of that length.
    void rahmen(int x1, int y1, int x2, int y2, std::uint32_t f, int strich = 0) {
        for (int x = x1; x <= x2; ++x) {
            // With strich = 2 the offsets 0 and 1 are drawn, 2 and 3 left out, and so on. The test
            // for 0 comes first to keep it out of the division.
            if (strich == 0 || (x - x1) / strich % 2 == 0) {
                punkt(x, y1, f);
                punkt(x, y2, f);
            }
        }
        for (int y = y1; y <= y2; ++y) {
            if (strich == 0 || (y - y1) / strich % 2 == 0) {
                punkt(x1, y, f);
                punkt(x2, y, f);
            }
        }
    }
    // Bresenham's line in whole numbers, for every direction. Each point is a square of dicke
    // pixels that grows right and down, so a horizontal line at y = 12 with dicke 2 covers rows 12
    // and 13, and a thick line reaches past its end point.
    void linie(int x1, int y1, int x2, int y2, std::uint32_t f, int dicke = 1) {
        const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
        const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
        int fehler = dx + dy;
        for (;;) {
            rechteck(x1, y1, x1 + dicke - 1, y1 + dicke - 1, f);
            if (x1 == x2 && y1 == y2) {
                break;
            }
            // Both tests need the error from before this step, hence the copy. From (0,0) to (2,1)
            // the error starts at 2 - 1 = 1, both tests hold and the next point is (1,1); there
            // the doubled error is 4, only x moves, and (2,1) ends the loop.
            const int e2 = 2 * fehler;
            if (e2 >= dy) {
                fehler += dy;
                x1 += sx;
            }
            if (e2 <= dx) {
                fehler += dx;
                y1 += sy;
            }
        }
    }
    void ring(int mx, int my, int r, std::uint32_t f) {
        for (int y = -r - 1; y <= r + 1; ++y) {
            for (int x = -r - 1; x <= r + 1; ++x) {
                const int d = x * x + y * y;
                // Compares squared distances, so no root is needed. r * r + r is the whole-number
                // form of (r + 0.5) squared and rounds the outer edge; the inner edge lies at r -
                // 2. For r = 6 distances squared from 16 to 42 are drawn, which is 4 to 6 along an
                // axis. For r = 3 and r = 1 only the centre stays open.
                if (d <= r * r + r && d >= (r - 2) * (r - 2)) {
                    punkt(mx + x, my + y, f);
                }
            }
        }
    }
    // Text of up to three characters, centred, in a 3 × 5 font scaled up.
    void text(std::string_view t, std::uint32_t f) {
        // One character is scaled by 4, more by 2. Three characters take 3 * 6 pixels and two gaps
        // of 2, so 22 across and 10 down; a single one takes 12 by 20.
        const int s = t.size() == 1 ? 4 : 2;
        const int breite = static_cast<int>(t.size()) * 3 * s + (static_cast<int>(t.size()) - 1) * s;
        int x0 = (ikonenbildgroesse - breite) / 2;
        const int y0 = (ikonenbildgroesse - 5 * s) / 2;
        for (const char c : t) {
            for (const auto& z : schrift) {
                if (z.c != c) {
                    continue;
                }
                for (int i = 0; i < 15; ++i) {
                    if (z.muster[i] == '#') {
                        rechteck(x0 + i % 3 * s, y0 + i / 3 * s, x0 + i % 3 * s + s - 1, y0 + i / 3 * s + s - 1, f);
                    }
                }
            }
            // Three columns and one column of gap. A character missing from schrift still advances
            // and leaves a blank.
            x0 += 4 * s;
        }
    }
    // f colours only the body and the slot in the shutter; label and shutter keep their colours,
    // in a greyed picture too.
    void diskette(std::uint32_t f) {
        rechteck(5, 5, 20, 20, f);
        rechteck(8, 5, 17, 10, weiss);
        rechteck(9, 14, 16, 20, flaeche);
        rechteck(13, 15, 14, 19, f);
    }
    void lupe(std::uint32_t f) {
        ring(10, 10, 6, f);
        // The handle starts at the rim's lower right and, being 3 thick, reaches to pixel 22.
        linie(15, 15, 20, 20, f, 3);
    }
    void pfeil(bool links, std::uint32_t f) {
        linie(6, 13, 19, 13, f, 2);
        // The head is built from columns that widen away from the tip: 2 pixels at i = 0 (rows 13
        // and 14, those of the shaft) up to 12 at i = 5 (rows 8 to 19). links decides which end of
        // the shaft has the tip.
        for (int i = 0; i < 6; ++i) {
            const int x = links ? 6 + i : 19 - i;
            linie(x, 13 - i, x, 13 + i + 1, f);
        }
    }

private:
    std::vector<std::uint32_t>& p_;
};

// What a picture is drawn with: its bitmap, and whether it is the greyed
// one (a name ending in "DIS" or "DISABLE"), which draws its ink and the
// colours that grey with it in grey.
struct rmaler {
    tbild& b;
    bool aus = false;
    // Greying works only through tinte and farbe. A picture that names a constant such as schwarz
    // or blau directly looks the same when disabled.
    std::uint32_t tinte() const { return aus ? grau : schwarz; }
    std::uint32_t farbe(std::uint32_t f) const { return aus ? grau : f; }
    // A polyline through the points in ink.
    void zug(std::initializer_list<std::array<int, 2>> p, int dicke = 1) {
        // The first point only sets the start, so n points give n - 1 strokes, and a closed shape
        // has to repeat its first point at the end.
        const std::array<int, 2>* vor = nullptr;
        for (const auto& q : p) {
            if (vor) {
                b.linie((*vor)[0], (*vor)[1], q[0], q[1], tinte(), dicke);
            }
            vor = &q;
        }
    }
};

// The sheet at the bottom comes after the outline and so breaks it open where the paper leaves the
// body. The colours are fixed, so this picture has no grey form; einrichten adds the green mark on
// the body.
void drucker(rmaler& m, bool einrichten) {
    auto& b = m.b;
    b.rechteck(8, 4, 17, 11, weiss);
    b.rechteck(4, 11, 21, 18, grau);
    b.rahmen(4, 11, 21, 18, schwarz);
    b.rechteck(8, 18, 17, 21, weiss);
    if (einrichten) {
        b.rechteck(17, 13, 19, 15, gruen);
    }
}

void lupenzeichen(rmaler& m, bool plus) {
    m.b.lupe(m.tinte());
    // The stroke is centred on the ring's middle (10, 10); the second one crosses it there and
    // makes a plus of the minus.
    m.b.linie(7, 10, 13, 10, m.tinte(), 1);
    if (plus) {
        m.b.linie(10, 7, 10, 13, m.tinte(), 1);
    }
}

void ebenenpfeil(rmaler& m, bool hoch) {
    // The sign of d turns the barbs away from the tip: upwards they run from row 4 to 10,
    // downwards from 21 to 15.
    const int spitze = hoch ? 4 : 21, fuss = hoch ? 21 : 4, d = hoch ? 6 : -6;
    m.b.linie(12, spitze, 12, fuss, m.tinte(), 2);
    m.b.linie(12, spitze, 6, spitze + d, m.tinte(), 2);
    m.b.linie(12, spitze, 18, spitze + d, m.tinte(), 2);
}

// Every picture by its name: the program's icon bars ("SMIKON..."), the
// program's own buttons (a short text each) and a drawing's tool window
// ("MIKON...", named in its buttons' table, drawing/editor/werkzeugknoepfe.h).
struct rbildzeile {
    const char* name;
    void (*malen)(rmaler&);
};

// An entry's name must stand without a greying suffix, because zeichnen cuts that off before it
// searches; a name ending in "DIS" could not be found here. The lambdas capture nothing, which is
// what lets them become plain function pointers in a constant table.
constexpr rbildzeile bildtabelle[] = {
    // the icon bars
    {"SMIKONNEU",
     [](rmaler& m) {
         m.b.rechteck(7, 4, 18, 21, weiss);
         m.b.rahmen(7, 4, 18, 21, schwarz);
         m.b.linie(14, 4, 18, 8, schwarz);
         m.b.rechteck(15, 4, 18, 7, flaeche);
     }},
    {"SMIKONLOAD",
     [](rmaler& m) {
         m.b.rechteck(4, 8, 21, 19, gelb);
         m.b.rechteck(4, 6, 10, 8, gelb);
         m.b.rahmen(4, 8, 21, 19, schwarz);
     }},
    {"SMIKONSAVEUN", [](rmaler& m) { m.b.diskette(blau); }},
    {"SMIKONSAVE",
     [](rmaler& m) {
         m.b.diskette(blau);
         // Three dots below the disk, which ends at row 20, tell this picture from the plain disk
         // of SMIKONSAVEUN.
         m.b.rechteck(18, 22, 19, 23, schwarz);
         m.b.rechteck(21, 22, 22, 23, schwarz);
         m.b.rechteck(15, 22, 16, 23, schwarz);
     }},
    {"SMIKONPRIN", [](rmaler& m) { drucker(m, false); }},
    {"SMIKONPRUP", [](rmaler& m) { drucker(m, true); }},
    {"SMIKONEDIT",
     [](rmaler& m) {
         m.b.linie(6, 19, 17, 8, gelb, 3);
         // Drawn after the yellow shaft so that the dark tip stays on top where the two meet.
         m.b.linie(4, 21, 6, 19, schwarz, 2);
     }},
    {"SMIKONZOOM", [](rmaler& m) { m.b.text("1:1", m.tinte()); }},
    {"SMIKONDLCD", [](rmaler& m) { m.b.text("CAD", rot); }},
    {"SMIKONKPCD", [](rmaler& m) { m.b.text("KPF", blau); }},
    {"SMIKONHELP", [](rmaler& m) { m.b.text("?", blau); }},
    {"SMIKONCALC", [](rmaler& m) { m.b.text("SYS", m.tinte()); }},
    {"SMIKONPROT", [](rmaler& m) { m.b.text("PRT", m.tinte()); }},
    {"SMIKONCOPY", [](rmaler& m) { m.b.rahmen(4, 6, 21, 19, m.tinte(), 2); }},
    {"SMIKONLUPM", [](rmaler& m) { lupenzeichen(m, false); }},
    {"SMIKONLUPP", [](rmaler& m) { lupenzeichen(m, true); }},
    {"SMIKONLEVE",
     [](rmaler& m) {
         const auto t = m.tinte();
         m.b.linie(5, 12, 20, 12, t, 2);
         m.b.linie(12, 5, 12, 20, t, 2);
         m.b.linie(5, 12, 8, 9, t, 2);
         m.b.linie(20, 12, 17, 9, t, 2);
         m.b.linie(12, 5, 9, 8, t, 2);
         m.b.linie(12, 20, 9, 17, t, 2);
     }},
    {"SMIKONRLEV", [](rmaler& m) { m.b.pfeil(true, m.farbe(blau)); }},
    {"SMIKONLLEV", [](rmaler& m) { m.b.pfeil(false, m.farbe(blau)); }},
    {"SMIKONNAECHSTESEITE", [](rmaler& m) { m.b.text(">", m.tinte()); }},
    {"SMIKONVORHERIGESEITE", [](rmaler& m) { m.b.text("<", m.tinte()); }},
    {"SMIKONSEITEWAEHLEN", [](rmaler& m) { m.b.text("#", m.tinte()); }},

    // the program's own buttons
    {"SMIKONNETZ", [](rmaler& m) { m.b.text("N", schwarz); }},
    {"SMIKONUMRI", [](rmaler& m) { m.b.text("U", schwarz); }},
    {"SMIKONFARB", [](rmaler& m) { m.b.text("F", gruen); }},
    {"SMIKONISON", [](rmaler& m) { m.b.text("ISO", schwarz); }},
    {"SMIKONISOF", [](rmaler& m) { m.b.text("ISO", rot); }},
    {"SMIKONIS3D", [](rmaler& m) { m.b.text("3D", blau); }},
    {"SMIKONDEFZEIT", [](rmaler& m) { m.b.text("G+", schwarz); }},
    {"SMIKONDIAG", [](rmaler& m) { m.b.text("G", blau); }},
    {"SMIKONSCHNITT", [](rmaler& m) { m.b.text("S+", schwarz); }},
    {"SMIKONSCHNITTDAR", [](rmaler& m) { m.b.text("S", blau); }},
    {"SMIKONDAUMEN", [](rmaler& m) { m.b.text(">>", rot); }},
    {"SMIKONCHOOSE", [](rmaler& m) { m.b.text("T", schwarz); }},
    {"SMIKONPREV", [](rmaler& m) { m.b.text("<", blau); }},
    {"SMIKONNEXT", [](rmaler& m) { m.b.text(">", blau); }},
    {"SMIKONWINK", [](rmaler& m) { m.b.text("W", schwarz); }},
    {"SMIKONROTXPLUS", [](rmaler& m) { m.b.text("X+", rot); }},
    {"SMIKONROTXMINUS", [](rmaler& m) { m.b.text("X-", rot); }},
    {"SMIKONROTYPLUS", [](rmaler& m) { m.b.text("Y+", gruen); }},
    {"SMIKONROTYMINUS", [](rmaler& m) { m.b.text("Y-", gruen); }},
    {"SMIKONROTZPLUS", [](rmaler& m) { m.b.text("Z+", blau); }},
    {"SMIKONROTZMINUS", [](rmaler& m) { m.b.text("Z-", blau); }},
    {"SMIKONPLUS", [](rmaler& m) { m.b.text("+", schwarz); }},
    {"SMIKONMINUS", [](rmaler& m) { m.b.text("-", schwarz); }},

    // a drawing's tool window
    {"MIKONMOVE",
     [](rmaler& m) {
         m.zug({{7, 4}, {7, 19}, {11, 15}, {18, 15}, {7, 4}});
         m.b.linie(11, 16, 14, 21, m.tinte(), 2);
     }},
    {"MIKONKNOTMOVE",
     [](rmaler& m) {
         m.zug({{4, 20}, {12, 8}, {21, 18}});
         // The box is centred on the bend of the line at (12, 8), the node being moved.
         m.b.rahmen(10, 6, 14, 10, m.farbe(rot));
     }},
    {"MIKONDELE",
     [](rmaler& m) {
         m.b.linie(6, 6, 18, 18, m.farbe(rot), 2);
         m.b.linie(18, 6, 6, 18, m.farbe(rot), 2);
     }},
    {"MIKONCUT",
     [](rmaler& m) {
         m.b.ring(8, 18, 3, m.tinte());
         m.b.ring(17, 18, 3, m.tinte());
         // The blades start at row 15, the top of the rings (18 - 3), and cross on the way up.
         m.b.linie(9, 15, 16, 4, m.tinte());
         m.b.linie(16, 15, 9, 4, m.tinte());
     }},
    {"MIKONCOPY",
     [](rmaler& m) {
         m.b.rahmen(4, 4, 15, 15, m.tinte());
         // The white area hides the part of the rear sheet that lies under the front one; it has
         // to come between the two frames.
         m.b.rechteck(10, 10, 21, 21, weiss);
         m.b.rahmen(10, 10, 21, 21, m.tinte());
     }},
    {"MIKONINSERT",
     [](rmaler& m) {
         m.b.rechteck(6, 6, 19, 21, m.farbe(gelb));
         m.b.rahmen(6, 6, 19, 21, m.tinte());
         // Last, so that the clip covers the upper edge of the board.
         m.b.rechteck(10, 4, 15, 7, m.tinte());
     }},
    {"MIKONALLES",
     [](rmaler& m) {
         m.b.rahmen(3, 3, 22, 22, m.tinte(), 2);
         m.b.linie(7, 17, 18, 8, m.tinte(), 2);
     }},
    {"MIKONUNDO", [](rmaler& m) { m.b.pfeil(true, m.farbe(blau)); }},
    {"MIKONREDO", [](rmaler& m) { m.b.pfeil(false, m.farbe(blau)); }},
    {"MIKONLINE", [](rmaler& m) { m.b.linie(4, 20, 20, 5, m.tinte(), 2); }},
    {"MIKONHLIN",
     [](rmaler& m) {
         m.b.linie(4, 12, 21, 12, m.tinte(), 2);
         m.b.linie(4, 8, 4, 17, m.tinte());
         m.b.linie(21, 8, 21, 17, m.tinte());
     }},
    {"MIKONVLIN",
     [](rmaler& m) {
         m.b.linie(12, 4, 12, 21, m.tinte(), 2);
         m.b.linie(8, 4, 17, 4, m.tinte());
         m.b.linie(8, 21, 17, 21, m.tinte());
     }},
    {"MIKONPOLY", [](rmaler& m) { m.zug({{4, 20}, {9, 6}, {15, 17}, {21, 5}}); }},
    {"MIKONPLYGESCH", [](rmaler& m) { m.zug({{4, 20}, {9, 5}, {21, 9}, {17, 21}, {4, 20}}); }},
    {"MIKONKNACKEN",
     [](rmaler& m) {
         m.b.linie(4, 13, 9, 13, m.tinte(), 2);
         m.b.linie(16, 13, 21, 13, m.tinte(), 2);
         // With dicke 2 the left piece ends at column 10 and the right one starts at 16; the red
         // stroke stands in that gap.
         m.b.linie(12, 6, 12, 20, m.farbe(rot));
     }},
    {"MIKONTRIMMEN",
     [](rmaler& m) {
         m.b.linie(16, 4, 16, 21, m.tinte(), 2);
         m.b.linie(4, 12, 15, 12, m.tinte(), 2);
         // Equal y values fold the frame into one row, and a dash length of 1 leaves the dots at
         // 18, 20 and 22: the piece that is cut off.
         m.b.rahmen(18, 12, 22, 12, m.farbe(rot), 1);
     }},
    {"MIKONRECK",
     [](rmaler& m) {
         m.b.rahmen(4, 7, 21, 18, m.tinte());
         // rahmen has no thickness, so a second frame one pixel further in gives a line of two.
         m.b.rahmen(5, 8, 20, 17, m.tinte());
     }},
    {"MIKONKREI", [](rmaler& m) { m.b.ring(12, 12, 8, m.tinte()); }},
    {"MIKONPOLYFUELL",
     [](rmaler& m) {
         m.b.rechteck(5, 7, 20, 19, m.farbe(gruen));
         m.b.rahmen(5, 7, 20, 19, m.tinte());
     }},
    {"MIKONBEZIER",
     [](rmaler& m) {
         // The curve is stood in for by five straight strokes; the red squares above mark its
         // control points.
         m.zug({{4, 20}, {7, 12}, {11, 8}, {15, 9}, {18, 13}, {21, 20}});
         m.b.rechteck(3, 3, 4, 4, m.farbe(rot));
         m.b.rechteck(21, 3, 22, 4, m.farbe(rot));
     }},
    {"MIKONTEXT", [](rmaler& m) { m.b.text("A", m.tinte()); }},
    {"MIKONFONT", [](rmaler& m) { m.b.text("ZS", m.tinte()); }},
    {"MIKONBITM",
     [](rmaler& m) {
         m.b.rahmen(4, 6, 21, 19, m.tinte());
         m.zug({{5, 18}, {10, 11}, {14, 16}, {17, 13}, {20, 18}});
         // Radius 1 gives a block of 3 by 3 pixels with an open centre.
         m.b.ring(16, 9, 1, m.farbe(gelb));
     }},
    {"MIKONTABELLE",
     [](rmaler& m) {
         m.b.rahmen(4, 5, 21, 20, m.tinte());
         m.b.linie(4, 10, 21, 10, m.tinte());
         m.b.linie(4, 15, 21, 15, m.tinte());
         m.b.linie(12, 5, 12, 20, m.tinte());
     }},
    {"MIKONDIAGRAMM",
     [](rmaler& m) {
         m.b.linie(5, 4, 5, 20, m.tinte());
         m.b.linie(5, 20, 21, 20, m.tinte());
         m.zug({{6, 17}, {11, 11}, {15, 14}, {20, 6}});
     }},
    {"MIKONFANG",
     [](rmaler& m) {
         m.b.linie(4, 20, 13, 11, m.tinte(), 2);
         // The box encloses the line's upper end at (13, 11), the point being caught.
         m.b.rahmen(11, 7, 18, 14, m.farbe(rot));
     }},
    {"MIKONRASTER",
     [](rmaler& m) {
         // Both loops take 5, 10, 15 and 20, which gives 16 dots of 2 by 2 pixels.
         for (int y = 5; y <= 20; y += 5) {
             for (int x = 5; x <= 20; x += 5) {
                 m.b.rechteck(x, y, x + 1, y + 1, m.tinte());
             }
         }
     }},
    {"MIKONZOOM", [](rmaler& m) { m.b.lupe(m.tinte()); }},
    {"MIKONDREHEN",
     [](rmaler& m) {
         m.b.ring(12, 13, 7, m.tinte());
         // Wipes a gap into the ring with the face colour. It must follow the ring and precede the
         // arrowhead, which is drawn into the gap.
         m.b.rechteck(15, 3, 20, 8, flaeche);
         m.zug({{14, 4}, {19, 6}, {16, 10}}, 2);
     }},
    {"MIKONREPEAT",
     [](rmaler& m) {
         // Each frame is 10 pixels wide and 5 further right and down than the one before. Nothing
         // is wiped between them, so the overlapping outlines stay visible.
         m.b.rahmen(3, 3, 12, 12, m.tinte());
         m.b.rahmen(8, 8, 17, 17, m.tinte());
         m.b.rahmen(13, 13, 22, 22, m.tinte());
     }},
    {"MIKONDXF", [](rmaler& m) { m.b.text("DXF", m.tinte()); }},
    {"MIKONLOAD",
     [](rmaler& m) {
         m.b.rechteck(4, 8, 21, 19, m.farbe(gelb));
         m.b.rechteck(4, 6, 10, 8, m.farbe(gelb));
         m.b.rahmen(4, 8, 21, 19, m.tinte());
     }},
    {"MIKONSAVE", [](rmaler& m) { m.b.diskette(m.farbe(blau)); }},
    {"MIKONLIN1", [](rmaler& m) { m.b.linie(4, 12, 21, 12, m.tinte(), 1); }},
    {"MIKONLIN2", [](rmaler& m) { m.b.linie(4, 12, 21, 12, m.tinte(), 2); }},
    {"MIKONLIN3", [](rmaler& m) { m.b.linie(4, 12, 21, 12, m.tinte(), 3); }},
    {"MIKONSTIF",
     [](rmaler& m) {
         m.b.linie(4, 6, 21, 6, m.tinte(), 1);
         m.b.linie(4, 12, 21, 12, m.tinte(), 2);
         m.b.linie(4, 18, 21, 18, m.tinte(), 3);
     }},
    {"MIKONSTYLE",
     [](rmaler& m) {
         m.b.linie(4, 8, 21, 8, m.farbe(rot), 2);
         // Dashes start at 4, 10 and 16. Each covers five columns, as dicke 2 adds one on the
         // right (4 to 8), and one column stays free before the next.
         for (int x = 4; x <= 18; x += 6) {
             m.b.linie(x, 16, x + 3, 16, m.tinte(), 2);
         }
     }},
    {"MIKONCHAN",
     [](rmaler& m) {
         m.b.linie(4, 8, 21, 8, m.tinte());
         m.b.rechteck(8, 5, 10, 11, m.tinte());
         m.b.linie(4, 17, 21, 17, m.tinte());
         m.b.rechteck(15, 14, 17, 20, m.tinte());
     }},
    {"MIKONSHIFT", [](rmaler& m) { m.zug({{12, 4}, {4, 13}, {8, 13}, {8, 21}, {16, 21}, {16, 13}, {20, 13}, {12, 4}}); }},
    {"MIKONINFO", [](rmaler& m) { m.b.text("I", m.farbe(blau)); }},
    {"MIKONSPEZIAL",
     [](rmaler& m) {
         m.zug({{12, 3}, {6, 21}, {12, 16}, {18, 21}, {12, 3}});
         m.b.linie(12, 4, 12, 16, m.tinte());
     }},
    {"MIKONEBENEN",
     [](rmaler& m) {
         // Frames of 14 by 6 pixels, each 2 further right and 6 lower, so that they touch without
         // overlapping.
         m.b.rahmen(4, 4, 17, 9, m.tinte());
         m.b.rahmen(6, 10, 19, 15, m.tinte());
         m.b.rahmen(8, 16, 21, 21, m.tinte());
     }},
    {"MIKONEBENEUP", [](rmaler& m) { ebenenpfeil(m, true); }},
    {"MIKONEBENEDOWN", [](rmaler& m) { ebenenpfeil(m, false); }},
};

// Compares each pair once while compiling. zeichnen stops at the first match, so a second entry of
// the same name would never be drawn.
constexpr bool namenverschieden() {
    for (std::size_t i = 0; i < std::size(bildtabelle); ++i) {
        for (std::size_t k = i + 1; k < std::size(bildtabelle); ++k) {
            if (std::string_view(bildtabelle[i].name) == bildtabelle[k].name) {
                return false;
            }
        }
    }
    return true;
}
static_assert(namenverschieden(), "a picture's name stands twice");

// The picture of the name; "DIS" or "DISABLE" at its end: greyed.
bool zeichnen(std::string_view name, tbild& b) {
    // Only one suffix is removed, and its length is the number cut off. "MIKONSAVEDIS" becomes
    // "MIKONSAVE" with aus set, and the disk's blue turns grey.
    rmaler m{b};
    if (name.ends_with("DISABLE")) {
        name.remove_suffix(7);
        m.aus = true;
    } else if (name.ends_with("DIS")) {
        name.remove_suffix(3);
        m.aus = true;
    }
    // Names must match in full, including case, so "SMIKONSAVE" does not stop at "SMIKONSAVEUN"
    // although that entry comes first.
    for (const auto& z : bildtabelle) {
        if (name == z.name) {
            z.malen(m);
            return true;
        }
    }
    return false;
}

}  // namespace

bool ikonenpixel(std::string_view name, std::vector<std::uint32_t>& pixel) {
    // Drawn into a vector of its own, because tbild fills its buffer before the name is known to
    // exist. For an unknown name the caller's pixel stays as it was.
    std::vector<std::uint32_t> neu;
    tbild b(neu);
    if (!zeichnen(name, b)) {
        return false;
    }
    // b still refers to neu and must not draw after this move.
    pixel = std::move(neu);
    return true;
}
