// Reads hatch symbol files as the program does and prints what it read, one
// block per file, for tools/symbolvergleich.py:
//   "abgelehnt", or "gut N" and per symbol the name's bytes in hex, then
//   "xra yra anzs" and one line "x1 y1 x2 y2" per stroke.
#include <cstdio>
#include <string>

#include "drawing/model/symbolliste.h"
#include "platform/headless/dateisystem.h"
#include "platform/headless/system.h"
#include "platform/plattform.h"

int main(int argc, char** argv) {
    static theadlesssystem system;
    static theadlessdateisystem dateisystem;
    plattform.system = &system;
    plattform.dateisystem = &dateisystem;
    for (int i = 1; i < argc; ++i) {
        TSymbolliste liste;
        if (!liste.dateilesen(argv[i])) {
            std::printf("abgelehnt\n");
            continue;
        }
        std::printf("gut %d\n", liste.count());
        for (int k = 0; k < liste.count(); ++k) {
            const auto& s = liste.get(k);
            std::string hex;
            for (const unsigned char c : s.name) {
                char b[3];
                std::snprintf(b, sizeof b, "%02x", c);
                hex += b;
            }
            std::printf("%s\n%d %d %d\n", hex.empty() ? "-" : hex.c_str(), s.sym.xra, s.sym.yra, s.sym.anzs);
            for (int j = 1; j <= s.sym.anzs; ++j) {
                const auto u = static_cast<std::size_t>(j);
                std::printf("%d %d %d %d\n", s.sym.x1[u], s.sym.y1[u], s.sym.x2[u], s.sym.y2[u]);
            }
        }
    }
    return 0;
}
