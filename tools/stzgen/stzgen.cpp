// Builds the standard vector font STANDARD.STZ from the Hershey "Roman
// simplex" font of Debian's hershey-fonts-data (rowmans.jhf). Codes follow
// Windows-1252; letters Hershey lacks (umlauts, accented letters, ß, ±, ²,
// ³, µ, ¡, ¿) are composed or drawn here.
//
//   stzgen [hershey-folder] STANDARD.STZ
#include <cmath>
#include <cstdio>
#include <algorithm>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "graphics/vektorschrift.h"

namespace {

// Hershey units: x from the glyph centre, y downwards; cap top -12, x-height
// top -5, base line 9, descender 16.
struct rpunkt {
    double x = 0, y = 0;
};
using tzug = std::vector<rpunkt>;              // one pen-down polyline
struct rhglyphe {
    double links = 0, rechts = 0;
    std::vector<tzug> zuege;
};

constexpr double grundlinie = 9;
constexpr double massstab = 2;                 // glyph units per Hershey unit
constexpr std::int16_t unterlaenge = 14;       // 7 Hershey units below the base line
constexpr std::int16_t mittellaenge = 28;      // x-height 14
constexpr std::int16_t oberlaenge = 14;        // cap height 21

// One record of the ".jhf" text form: 5 digits number, 3 digits vertex
// count, then pairs of letters ('R' is 0), " R" lifting the pen. Records
// may be wrapped over several lines.
std::optional<std::vector<rhglyphe>> liesjhf(const std::string& pfad) {
    std::ifstream ein(pfad);
    if (!ein) {
        return std::nullopt;
    }
    std::vector<rhglyphe> glyphen;
    std::string zeile;
    while (std::getline(ein, zeile)) {
        if (zeile.size() < 8) {
            continue;
        }
        int paare = 0;
        for (char z : zeile.substr(5, 3)) {
            if (z >= '0' && z <= '9') {
                paare = paare * 10 + (z - '0');
            } else if (z != ' ') {
                return std::nullopt;
            }
        }
        std::string daten = zeile.substr(8);
        while (static_cast<int>(daten.size()) < 2 * paare) {
            std::string weiter;
            if (!std::getline(ein, weiter)) {
                return std::nullopt;
            }
            daten += weiter;
        }
        if (paare < 1) {
            return std::nullopt;
        }
        rhglyphe g;
        g.links = daten[0] - 'R';
        g.rechts = daten[1] - 'R';
        tzug zug;
        for (int i = 1; i < paare; ++i) {
            const char a = daten[2 * i], b = daten[2 * i + 1];
            if (a == ' ' && b == 'R') {
                if (zug.size() > 1) {
                    g.zuege.push_back(zug);
                }
                zug.clear();
                continue;
            }
            zug.push_back({static_cast<double>(a - 'R'), static_cast<double>(b - 'R')});
        }
        if (zug.size() > 1) {
            g.zuege.push_back(zug);
        }
        glyphen.push_back(g);
    }
    return glyphen;
}

struct rkasten {
    double xmin = 1e9, xmax = -1e9, ymin = 1e9, ymax = -1e9;
};
rkasten kasten(const rhglyphe& g) {
    rkasten k;
    for (const auto& z : g.zuege) {
        for (const auto& p : z) {
            k.xmin = std::min(k.xmin, p.x);
            k.xmax = std::max(k.xmax, p.x);
            k.ymin = std::min(k.ymin, p.y);
            k.ymax = std::max(k.ymax, p.y);
        }
    }
    return k;
}

enum class takzent { trema, akut, gravis, zirkumflex, tilde, ring, cedille };

// Accent strokes above (or, for the cedilla, below) a letter whose visual
// centre is cx; unten is the accent's lower edge.
std::vector<tzug> akzent(takzent art, double cx, double unten) {
    switch (art) {
    case takzent::trema: {
        std::vector<tzug> z;
        for (double dx : {-2.5, 2.5}) {
            const double x = cx + dx, y = unten - 1;
            z.push_back({{x, y - 1}, {x + 1, y}, {x, y + 1}, {x - 1, y}, {x, y - 1}});
        }
        return z;
    }
    case takzent::akut:       return {{{cx - 1.5, unten}, {cx + 1.5, unten - 3}}};
    case takzent::gravis:     return {{{cx - 1.5, unten - 3}, {cx + 1.5, unten}}};
    case takzent::zirkumflex: return {{{cx - 3, unten}, {cx, unten - 3}, {cx + 3, unten}}};
    case takzent::tilde:
        return {{{cx - 4, unten - 0.5}, {cx - 3, unten - 2}, {cx - 1.5, unten - 2.5}, {cx + 1.5, unten - 1},
                 {cx + 3, unten - 1.5}, {cx + 4, unten - 3}}};
    case takzent::ring:
        return {{{cx, unten - 3}, {cx + 1.5, unten - 2.5}, {cx + 2, unten - 1.5}, {cx + 1.5, unten - 0.5},
                 {cx, unten}, {cx - 1.5, unten - 0.5}, {cx - 2, unten - 1.5}, {cx - 1.5, unten - 2.5},
                 {cx, unten - 3}}};
    case takzent::cedille:
        return {{{cx, grundlinie}, {cx, grundlinie + 1.5}, {cx + 1.5, grundlinie + 2.5}, {cx + 1.5, grundlinie + 3.5},
                 {cx, grundlinie + 4.5}, {cx - 1.5, grundlinie + 4}}};
    }
    return {};
}

rhglyphe mitakzent(rhglyphe g, takzent art, bool versal) {
    const rkasten k = kasten(g);
    const double cx = std::nearbyint((k.xmin + k.xmax)) / 2;
    // The dot of i and j gives way to the accent.
    std::vector<tzug> ohnepunkt;
    for (const auto& z : g.zuege) {
        double unterste = -1e9;
        for (const auto& p : z) {
            unterste = std::max(unterste, p.y);
        }
        if (versal || art == takzent::cedille || unterste > -6) {
            ohnepunkt.push_back(z);
        }
    }
    g.zuege = ohnepunkt;
    for (auto& z : akzent(art, cx, versal ? -14 : -7.5)) {
        g.zuege.push_back(z);
    }
    return g;
}

rhglyphe verschoben(rhglyphe g, double fx, double fy, double dy) {
    g.links *= fx;
    g.rechts *= fx;
    for (auto& z : g.zuege) {
        for (auto& p : z) {
            p.x *= fx;
            p.y = p.y * fy + dy;
        }
    }
    return g;
}

// Superscript digit: 0.6 of the size, its top on the cap line.
rhglyphe hochgestellt(const rhglyphe& ziffer) {
    return verschoben(ziffer, 0.6, 0.6, -12 + 12 * 0.6);
}

// Inverted mark (¡ ¿): turned by 180 degrees, its dot on the x-height line.
rhglyphe umgedreht(const rhglyphe& zeichen) {
    rhglyphe g = verschoben(zeichen, -1, -1, 4);
    std::swap(g.links, g.rechts);
    return g;
}

rhglyphe scharfess() {
    rhglyphe g;
    g.links = -9;
    g.rechts = 10;
    g.zuege.push_back({{-5, 9}, {-5, -6}, {-4.5, -9}, {-3, -11}, {-1, -12}, {1, -12}, {3, -11}, {4, -9.5},
                       {4, -7.5}, {3, -5.5}, {1, -4.5}, {-0.5, -4.5}});
    g.zuege.push_back({{-0.5, -4.5}, {3, -3.5}, {5, -2}, {6, 0}, {6, 4}, {5, 6.5}, {3, 8.5}, {1, 9}, {-1, 8.5}});
    return g;
}

rhglyphe plusminus() {
    rhglyphe g;
    g.links = -11;
    g.rechts = 11;
    g.zuege.push_back({{0, -10}, {0, 4}});
    g.zuege.push_back({{-7, -3}, {7, -3}});
    g.zuege.push_back({{-7, 9}, {7, 9}});
    return g;
}

rhglyphe mikro(rhglyphe u) {
    // The roman u with its left stem carried down into the descender.
    const rkasten k = kasten(u);
    u.zuege.push_back({{k.xmin, k.ymin}, {k.xmin, 16}});
    return u;
}

rglyphe umwandeln(const rhglyphe& h) {
    rglyphe g;
    auto wert = [](double v) { return static_cast<std::int16_t>(std::nearbyint(v * massstab)); };
    g.breite = wert(h.rechts - h.links);
    for (const auto& z : h.zuege) {
        for (std::size_t i = 1; i < z.size(); ++i) {
            g.striche.push_back({wert(z[i - 1].x - h.links), wert(grundlinie - z[i - 1].y), wert(z[i].x - h.links),
                                 wert(grundlinie - z[i].y)});
        }
    }
    g.anzahl = static_cast<std::int16_t>(g.striche.size());
    return g;
}

}  // namespace

int main(int argc, char** argv) {
    std::string ordner = "/usr/share/hershey-fonts";
    std::string ausgabe;
    if (argc == 3) {
        ordner = argv[1];
        ausgabe = argv[2];
    } else if (argc == 2) {
        ausgabe = argv[1];
    } else {
        std::cerr << "stzgen [hershey-folder] STANDARD.STZ\n";
        return 2;
    }
    const auto roman = liesjhf(ordner + "/rowmans.jhf");
    // rowmans.jhf holds ASCII 32..126 in order, then the degree sign.
    if (!roman || roman->size() != 96) {
        std::cerr << "stzgen: " << ordner << "/rowmans.jhf missing or not the Roman simplex font\n";
        return 1;
    }
    auto ascii = [&](unsigned char c) { return (*roman)[c - 32]; };

    auto satzspeicher = std::make_unique<t_char_vec>();
    t_char_vec& satz = *satzspeicher;
    satz.unterlaenge = unterlaenge;
    satz.mittellaenge = mittellaenge;
    satz.oberlaenge = oberlaenge;
    for (unsigned char c = 32; c <= 126; ++c) {
        satz.c[c] = umwandeln(ascii(c));
    }
    satz.c[160] = umwandeln(ascii(' '));       // no-break space
    satz.c[176] = umwandeln((*roman)[95]);     // Hershey's own degree sign
    satz.c[177] = umwandeln(plusminus());
    satz.c[178] = umwandeln(hochgestellt(ascii('2')));
    satz.c[179] = umwandeln(hochgestellt(ascii('3')));
    satz.c[181] = umwandeln(mikro(ascii('u')));
    satz.c[161] = umwandeln(umgedreht(ascii('!')));
    satz.c[191] = umwandeln(umgedreht(ascii('?')));
    satz.c[223] = umwandeln(scharfess());

    // Accented letters of Windows-1252: code, base letter, accent.
    struct rzusammen {
        unsigned char code;
        char basis;
        takzent art;
    };
    using enum takzent;
    const rzusammen zusammen[] = {
        {192, 'A', gravis}, {193, 'A', akut}, {194, 'A', zirkumflex}, {195, 'A', tilde}, {196, 'A', trema},
        {197, 'A', ring},   {199, 'C', cedille}, {200, 'E', gravis}, {201, 'E', akut}, {202, 'E', zirkumflex},
        {203, 'E', trema},  {204, 'I', gravis}, {205, 'I', akut}, {206, 'I', zirkumflex}, {207, 'I', trema},
        {209, 'N', tilde},  {210, 'O', gravis}, {211, 'O', akut}, {212, 'O', zirkumflex}, {213, 'O', tilde},
        {214, 'O', trema},  {217, 'U', gravis}, {218, 'U', akut}, {219, 'U', zirkumflex}, {220, 'U', trema},
        {221, 'Y', akut},   {224, 'a', gravis}, {225, 'a', akut}, {226, 'a', zirkumflex}, {227, 'a', tilde},
        {228, 'a', trema},  {229, 'a', ring},   {231, 'c', cedille}, {232, 'e', gravis}, {233, 'e', akut},
        {234, 'e', zirkumflex}, {235, 'e', trema}, {236, 'i', gravis}, {237, 'i', akut}, {238, 'i', zirkumflex},
        {239, 'i', trema},  {241, 'n', tilde},  {242, 'o', gravis}, {243, 'o', akut}, {244, 'o', zirkumflex},
        {245, 'o', tilde},  {246, 'o', trema},  {249, 'u', gravis}, {250, 'u', akut}, {251, 'u', zirkumflex},
        {252, 'u', trema},  {253, 'y', akut},   {255, 'y', trema},
    };
    for (const auto& z : zusammen) {
        const bool versal = z.basis >= 'A' && z.basis <= 'Z';
        satz.c[z.code] = umwandeln(mitakzent(ascii(static_cast<unsigned char>(z.basis)), z.art, versal));
    }

    const std::vector<std::uint8_t> bild = stzschreiben(satz);
    auto probe = std::make_unique<t_char_vec>();
    if (stzlesen(bild.data(), bild.size(), *probe) != tstzergebnis::gut) {
        std::cerr << "stzgen: the written font does not read back\n";
        return 1;
    }
    std::FILE* aus = std::fopen(ausgabe.c_str(), "wb");
    const bool geschrieben = aus != nullptr && std::fwrite(bild.data(), 1, bild.size(), aus) == bild.size();
    if (aus == nullptr || std::fclose(aus) != 0 || !geschrieben) {
        std::cerr << "stzgen: cannot write " << ausgabe << "\n";
        return 1;
    }
    return 0;
}
