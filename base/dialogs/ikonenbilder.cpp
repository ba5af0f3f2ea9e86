#include "base/dialogs/ikonenbilder.h"

#include <cstdlib>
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
        return programmbild(n, b);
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
