#include "base/dialogs/ikonenbilder.h"

#include <array>
#include <cstdlib>
#include <initializer_list>
#include <string>

namespace {

constexpr std::uint32_t flaeche = 0xC0C0C0;
constexpr std::uint32_t weiss = 0xFFFFFF;
constexpr std::uint32_t grau = 0x808080;
constexpr std::uint32_t schwarz = 0x000000;
constexpr std::uint32_t blau = 0x0000A0;
constexpr std::uint32_t gelb = 0xF0D000;
constexpr std::uint32_t rot = 0xC00000;
constexpr std::uint32_t gruen = 0x008000;

struct rzeichen {
    char c;
    const char* muster;                        // 5 rows of 3 columns, '#' ink
};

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

class tbild {
public:
    explicit tbild(std::vector<std::uint32_t>& p) : p_(p) {
        p_.assign(ikonenbildgroesse * ikonenbildgroesse, flaeche);
        for (int i = 0; i < ikonenbildgroesse; ++i) {
            punkt(i, 0, weiss);
            punkt(0, i, weiss);
            punkt(i, ikonenbildgroesse - 1, grau);
            punkt(ikonenbildgroesse - 1, i, grau);
        }
    }
    void punkt(int x, int y, std::uint32_t f) {
        if (x >= 0 && x < ikonenbildgroesse && y >= 0 && y < ikonenbildgroesse) {
            p_[static_cast<std::size_t>(y * ikonenbildgroesse + x)] = f;
        }
    }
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
    void linie(int x1, int y1, int x2, int y2, std::uint32_t f, int dicke = 1) {
        const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
        const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
        int fehler = dx + dy;
        for (;;) {
            rechteck(x1, y1, x1 + dicke - 1, y1 + dicke - 1, f);
            if (x1 == x2 && y1 == y2) {
                break;
            }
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
                if (d <= r * r + r && d >= (r - 2) * (r - 2)) {
                    punkt(mx + x, my + y, f);
                }
            }
        }
    }
    // Text of up to three characters, centred, in a 3 × 5 font scaled up.
    void text(std::string_view t, std::uint32_t f) {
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
            x0 += 4 * s;
        }
    }
    void diskette(std::uint32_t f) {
        rechteck(5, 5, 20, 20, f);
        rechteck(8, 5, 17, 10, weiss);
        rechteck(9, 14, 16, 20, flaeche);
        rechteck(13, 15, 14, 19, f);
    }
    void lupe(std::uint32_t f) {
        ring(10, 10, 6, f);
        linie(15, 15, 20, 20, f, 3);
    }
    void pfeil(bool links, std::uint32_t f) {
        linie(6, 13, 19, 13, f, 2);
        for (int i = 0; i < 6; ++i) {
            const int x = links ? 6 + i : 19 - i;
            linie(x, 13 - i, x, 13 + i + 1, f);
        }
    }

private:
    std::vector<std::uint32_t>& p_;
};

// The pictures of the program's own buttons: a short text each.
constexpr struct {
    const char* name;
    const char* text;
    std::uint32_t farbe;
} programmbilder[] = {
    {"SMIKONNETZ", "N", schwarz},       {"SMIKONUMRI", "U", schwarz},      {"SMIKONFARB", "F", gruen},
    {"SMIKONISON", "ISO", schwarz},     {"SMIKONISOF", "ISO", rot},        {"SMIKONIS3D", "3D", blau},
    {"SMIKONDEFZEIT", "G+", schwarz},   {"SMIKONDIAG", "G", blau},         {"SMIKONSCHNITT", "S+", schwarz},
    {"SMIKONSCHNITTDAR", "S", blau},    {"SMIKONDAUMEN", ">>", rot},       {"SMIKONCHOOSE", "T", schwarz},
    {"SMIKONPREV", "<", blau},          {"SMIKONNEXT", ">", blau},         {"SMIKONWINK", "W", schwarz},
    {"SMIKONROTXPLUS", "X+", rot},      {"SMIKONROTXMINUS", "X-", rot},    {"SMIKONROTYPLUS", "Y+", gruen},
    {"SMIKONROTYMINUS", "Y-", gruen},   {"SMIKONROTZPLUS", "Z+", blau},    {"SMIKONROTZMINUS", "Z-", blau},
    {"SMIKONPLUS", "+", schwarz},       {"SMIKONMINUS", "-", schwarz},
};

bool programmbild(std::string_view name, tbild& b) {
    for (const auto& p : programmbilder) {
        if (name == p.name) {
            b.text(p.text, p.farbe);
            return true;
        }
    }
    return false;
}

// The pictures of a drawing's tool window ("MIKON..."); aus: greyed.
bool zeichnungsbild(std::string_view n, tbild& b, bool aus) {
    const std::uint32_t tinte = aus ? grau : schwarz;
    auto farbe = [aus](std::uint32_t f) { return aus ? grau : f; };
    auto zug = [&b, tinte](std::initializer_list<std::array<int, 2>> p, int dicke = 1) {
        const std::array<int, 2>* vor = nullptr;
        for (const auto& q : p) {
            if (vor) {
                b.linie((*vor)[0], (*vor)[1], q[0], q[1], tinte, dicke);
            }
            vor = &q;
        }
    };
    if (n == "MIKONMOVE") {
        zug({{7, 4}, {7, 19}, {11, 15}, {18, 15}, {7, 4}});
        b.linie(11, 16, 14, 21, tinte, 2);
    } else if (n == "MIKONKNOTMOVE") {
        zug({{4, 20}, {12, 8}, {21, 18}});
        b.rahmen(10, 6, 14, 10, farbe(rot));
    } else if (n == "MIKONDELE") {
        b.linie(6, 6, 18, 18, farbe(rot), 2);
        b.linie(18, 6, 6, 18, farbe(rot), 2);
    } else if (n == "MIKONCUT") {
        b.ring(8, 18, 3, tinte);
        b.ring(17, 18, 3, tinte);
        b.linie(9, 15, 16, 4, tinte);
        b.linie(16, 15, 9, 4, tinte);
    } else if (n == "MIKONCOPY") {
        b.rahmen(4, 4, 15, 15, tinte);
        b.rechteck(10, 10, 21, 21, weiss);
        b.rahmen(10, 10, 21, 21, tinte);
    } else if (n == "MIKONINSERT") {
        b.rechteck(6, 6, 19, 21, farbe(gelb));
        b.rahmen(6, 6, 19, 21, tinte);
        b.rechteck(10, 4, 15, 7, tinte);
    } else if (n == "MIKONALLES") {
        b.rahmen(3, 3, 22, 22, tinte, 2);
        b.linie(7, 17, 18, 8, tinte, 2);
    } else if (n == "MIKONUNDO" || n == "MIKONREDO") {
        b.pfeil(n == "MIKONUNDO", farbe(blau));
    } else if (n == "MIKONLINE") {
        b.linie(4, 20, 20, 5, tinte, 2);
    } else if (n == "MIKONHLIN") {
        b.linie(4, 12, 21, 12, tinte, 2);
        b.linie(4, 8, 4, 17, tinte);
        b.linie(21, 8, 21, 17, tinte);
    } else if (n == "MIKONVLIN") {
        b.linie(12, 4, 12, 21, tinte, 2);
        b.linie(8, 4, 17, 4, tinte);
        b.linie(8, 21, 17, 21, tinte);
    } else if (n == "MIKONPOLY") {
        zug({{4, 20}, {9, 6}, {15, 17}, {21, 5}});
    } else if (n == "MIKONPLYGESCH") {
        zug({{4, 20}, {9, 5}, {21, 9}, {17, 21}, {4, 20}});
    } else if (n == "MIKONKNACKEN") {
        b.linie(4, 13, 9, 13, tinte, 2);
        b.linie(16, 13, 21, 13, tinte, 2);
        b.linie(12, 6, 12, 20, farbe(rot));
    } else if (n == "MIKONTRIMMEN") {
        b.linie(16, 4, 16, 21, tinte, 2);
        b.linie(4, 12, 15, 12, tinte, 2);
        b.rahmen(18, 12, 22, 12, farbe(rot), 1);
    } else if (n == "MIKONRECK") {
        b.rahmen(4, 7, 21, 18, tinte);
        b.rahmen(5, 8, 20, 17, tinte);
    } else if (n == "MIKONKREI") {
        b.ring(12, 12, 8, tinte);
    } else if (n == "MIKONPOLYFUELL") {
        b.rechteck(5, 7, 20, 19, farbe(gruen));
        b.rahmen(5, 7, 20, 19, tinte);
    } else if (n == "MIKONBEZIER") {
        zug({{4, 20}, {7, 12}, {11, 8}, {15, 9}, {18, 13}, {21, 20}});
        b.rechteck(3, 3, 4, 4, farbe(rot));
        b.rechteck(21, 3, 22, 4, farbe(rot));
    } else if (n == "MIKONTEXT") {
        b.text("A", tinte);
    } else if (n == "MIKONFONT") {
        b.text("ZS", tinte);
    } else if (n == "MIKONBITM") {
        b.rahmen(4, 6, 21, 19, tinte);
        zug({{5, 18}, {10, 11}, {14, 16}, {17, 13}, {20, 18}});
        b.ring(16, 9, 1, farbe(gelb));
    } else if (n == "MIKONTABELLE") {
        b.rahmen(4, 5, 21, 20, tinte);
        b.linie(4, 10, 21, 10, tinte);
        b.linie(4, 15, 21, 15, tinte);
        b.linie(12, 5, 12, 20, tinte);
    } else if (n == "MIKONDIAGRAMM") {
        b.linie(5, 4, 5, 20, tinte);
        b.linie(5, 20, 21, 20, tinte);
        zug({{6, 17}, {11, 11}, {15, 14}, {20, 6}});
    } else if (n == "MIKONFANG") {
        b.linie(4, 20, 13, 11, tinte, 2);
        b.rahmen(11, 7, 18, 14, farbe(rot));
    } else if (n == "MIKONRASTER") {
        for (int y = 5; y <= 20; y += 5) {
            for (int x = 5; x <= 20; x += 5) {
                b.rechteck(x, y, x + 1, y + 1, tinte);
            }
        }
    } else if (n == "MIKONZOOM") {
        b.lupe(tinte);
    } else if (n == "MIKONDREHEN") {
        b.ring(12, 13, 7, tinte);
        b.rechteck(15, 3, 20, 8, flaeche);
        zug({{14, 4}, {19, 6}, {16, 10}}, 2);
    } else if (n == "MIKONREPEAT") {
        b.rahmen(3, 3, 12, 12, tinte);
        b.rahmen(8, 8, 17, 17, tinte);
        b.rahmen(13, 13, 22, 22, tinte);
    } else if (n == "MIKONDXF") {
        b.text("DXF", tinte);
    } else if (n == "MIKONLOAD") {
        b.rechteck(4, 8, 21, 19, farbe(gelb));
        b.rechteck(4, 6, 10, 8, farbe(gelb));
        b.rahmen(4, 8, 21, 19, tinte);
    } else if (n == "MIKONSAVE") {
        b.diskette(farbe(blau));
    } else if (n == "MIKONLIN1" || n == "MIKONLIN2" || n == "MIKONLIN3") {
        b.linie(4, 12, 21, 12, tinte, n.back() - '0');
    } else if (n == "MIKONSTIF") {
        b.linie(4, 6, 21, 6, tinte, 1);
        b.linie(4, 12, 21, 12, tinte, 2);
        b.linie(4, 18, 21, 18, tinte, 3);
    } else if (n == "MIKONSTYLE") {
        b.linie(4, 8, 21, 8, farbe(rot), 2);
        for (int x = 4; x <= 18; x += 6) {
            b.linie(x, 16, x + 3, 16, tinte, 2);
        }
    } else if (n == "MIKONCHAN") {
        b.linie(4, 8, 21, 8, tinte);
        b.rechteck(8, 5, 10, 11, tinte);
        b.linie(4, 17, 21, 17, tinte);
        b.rechteck(15, 14, 17, 20, tinte);
    } else if (n == "MIKONSHIFT") {
        zug({{12, 4}, {4, 13}, {8, 13}, {8, 21}, {16, 21}, {16, 13}, {20, 13}, {12, 4}});
    } else if (n == "MIKONINFO") {
        b.text("I", farbe(blau));
    } else if (n == "MIKONSPEZIAL") {
        zug({{12, 3}, {6, 21}, {12, 16}, {18, 21}, {12, 3}});
        b.linie(12, 4, 12, 16, tinte);
    } else if (n == "MIKONEBENEN") {
        b.rahmen(4, 4, 17, 9, tinte);
        b.rahmen(6, 10, 19, 15, tinte);
        b.rahmen(8, 16, 21, 21, tinte);
    } else if (n == "MIKONEBENEUP" || n == "MIKONEBENEDOWN") {
        const bool hoch = n == "MIKONEBENEUP";
        const int spitze = hoch ? 4 : 21, fuss = hoch ? 21 : 4, d = hoch ? 6 : -6;
        b.linie(12, spitze, 12, fuss, tinte, 2);
        b.linie(12, spitze, 6, spitze + d, tinte, 2);
        b.linie(12, spitze, 18, spitze + d, tinte, 2);
    } else {
        return false;
    }
    return true;
}

bool zeichnen(std::string_view name, tbild& b) {
    const bool aus = name.size() > 3 && (name.substr(name.size() - 3) == "DIS" || name.ends_with("DISABLE"));
    const std::uint32_t tinte = aus ? grau : schwarz;
    std::string n(name);
    if (n.ends_with("DISABLE")) {
        n.erase(n.size() - 7);
    } else if (n.ends_with("DIS")) {
        n.erase(n.size() - 3);
    }
    if (n == "SMIKONNEU") {
        b.rechteck(7, 4, 18, 21, weiss);
        b.rahmen(7, 4, 18, 21, schwarz);
        b.linie(14, 4, 18, 8, schwarz);
        b.rechteck(15, 4, 18, 7, flaeche);
    } else if (n == "SMIKONLOAD") {
        b.rechteck(4, 8, 21, 19, gelb);
        b.rechteck(4, 6, 10, 8, gelb);
        b.rahmen(4, 8, 21, 19, schwarz);
    } else if (n == "SMIKONSAVEUN") {
        b.diskette(blau);
    } else if (n == "SMIKONSAVE") {
        b.diskette(blau);
        b.rechteck(18, 22, 19, 23, schwarz);
        b.rechteck(21, 22, 22, 23, schwarz);
        b.rechteck(15, 22, 16, 23, schwarz);
    } else if (n == "SMIKONPRIN" || n == "SMIKONPRUP") {
        b.rechteck(8, 4, 17, 11, weiss);
        b.rechteck(4, 11, 21, 18, grau);
        b.rahmen(4, 11, 21, 18, schwarz);
        b.rechteck(8, 18, 17, 21, weiss);
        if (n == "SMIKONPRUP") {
            b.rechteck(17, 13, 19, 15, gruen);
        }
    } else if (n == "SMIKONEDIT") {
        b.linie(6, 19, 17, 8, gelb, 3);
        b.linie(4, 21, 6, 19, schwarz, 2);
    } else if (n == "SMIKONZOOM") {
        b.text("1:1", tinte);
    } else if (n == "SMIKONDLCD") {
        b.text("CAD", rot);
    } else if (n == "SMIKONKPCD") {
        b.text("KPF", blau);
    } else if (n == "SMIKONHELP") {
        b.text("?", blau);
    } else if (n == "SMIKONCALC") {
        b.text("SYS", tinte);
    } else if (n == "SMIKONPROT") {
        b.text("PRT", tinte);
    } else if (n == "SMIKONCOPY") {
        b.rahmen(4, 6, 21, 19, tinte, 2);
    } else if (n == "SMIKONLUPM" || n == "SMIKONLUPP") {
        b.lupe(tinte);
        b.linie(7, 10, 13, 10, tinte, 1);
        if (n == "SMIKONLUPP") {
            b.linie(10, 7, 10, 13, tinte, 1);
        }
    } else if (n == "SMIKONLEVE") {
        b.linie(5, 12, 20, 12, tinte, 2);
        b.linie(12, 5, 12, 20, tinte, 2);
        b.linie(5, 12, 8, 9, tinte, 2);
        b.linie(20, 12, 17, 9, tinte, 2);
        b.linie(12, 5, 9, 8, tinte, 2);
        b.linie(12, 20, 9, 17, tinte, 2);
    } else if (n == "SMIKONRLEV") {
        b.pfeil(true, aus ? grau : blau);
    } else if (n == "SMIKONLLEV") {
        b.pfeil(false, aus ? grau : blau);
    } else if (n == "SMIKONNAECHSTESEITE") {
        b.text(">", tinte);
    } else if (n == "SMIKONVORHERIGESEITE") {
        b.text("<", tinte);
    } else if (n == "SMIKONSEITEWAEHLEN") {
        b.text("#", tinte);
    } else {
        return zeichnungsbild(n, b, aus) || programmbild(n, b);
    }
    return true;
}

}  // namespace

bool ikonenpixel(std::string_view name, std::vector<std::uint32_t>& pixel) {
    std::vector<std::uint32_t> neu;
    tbild b(neu);
    if (!zeichnen(name, b)) {
        return false;
    }
    pixel = std::move(neu);
    return true;
}
