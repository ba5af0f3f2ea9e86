// geopruef: answers geometry questions about the hatch polygon and the
// triangulation, one per input line, for the comparison scripts
// tools/schraffvergleich.py (shapely) and tools/autonetzvergleich.py
// (scipy). Input lines, numbers separated by blanks:
//   P n x1 y1 ... xn yn     the polygon
//   F                       area, centroid:            F flaeche ok xs ys
//   I x y                   inside without and with the vertical test: I a b
//   D x y                   distance to the outline:   D d
//   S x1 y1 x2 y2           pieces of myverbinde (tolerances 0), and
//   L x1 y1 x2 y2           of linie_zeichnen:         S k xa ya xb yb ...
//   H neig abstd dabstd     hatch pieces of schraffieren on a sheet of
//                           1:1000 (one sheet mm one unit): H k xa ya xb yb ...
//   T n x1 y1 ... xn yn     triangulation:             T ok k a b c ...
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "base/abbildung.h"
#include "graphics/plot.h"
#include "graphics/schraff.h"
#include "results/iso.h"

namespace {

class tstueckpolygon : public tschraff {
public:
    std::vector<double> stuecke;
    void verbindeab(double x1, double y1, double x2, double y2) override {
        stuecke.insert(stuecke.end(), {x1, y1, x2, y2});
    }
};

void zahl(double w) {
    std::printf(" %.17g", w);
}

}  // namespace

int main() {
    tstueckpolygon p;
    tiso netz;
    netz.mitautonetzhinweisen = 6;
    std::string befehl;
    while (std::cin >> befehl) {
        if (befehl == "P") {
            int n = 0;
            std::cin >> n;
            p.init();
            for (int i = 0; i < n; ++i) {
                double x = 0, y = 0;
                std::cin >> x >> y;
                p.add(x, y);
            }
        } else if (befehl == "F") {
            double xs = 0, ys = 0;
            const bool ok = p.calcschwerpunkt(xs, ys);
            std::printf("F");
            zahl(p.calcflaeche());
            std::printf(" %d", ok ? 1 : 0);
            zahl(xs);
            zahl(ys);
            std::printf("\n");
        } else if (befehl == "I") {
            double x = 0, y = 0;
            std::cin >> x >> y;
            std::printf("I %d %d\n", p.punktistdrin(x, y, false) ? 1 : 0, p.punktistdrin(x, y, true) ? 1 : 0);
        } else if (befehl == "D") {
            double x = 0, y = 0;
            std::cin >> x >> y;
            std::printf("D");
            zahl(p.calcpunktabstand(x, y));
            std::printf("\n");
        } else if (befehl == "S" || befehl == "L") {
            double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            std::cin >> x1 >> y1 >> x2 >> y2;
            p.stuecke.clear();
            if (befehl == "S") {
                p.epsx = p.epsy = 0;
                plotzustand.ohneclippolygon = false;
                p.myverbinde(x1, y1, x2, y2);
                plotzustand.ohneclippolygon = true;
            } else {
                p.linie_zeichnen(x1, y1, x2, y2);
            }
            std::printf("S %zu", p.stuecke.size() / 4);
            for (double w : p.stuecke) {
                zahl(w);
            }
            std::printf("\n");
        } else if (befehl == "H") {
            double neig = 0, abstd = 0, dabstd = 0;
            std::cin >> neig >> abstd >> dabstd;
            // 297 user units over a picture space of the sheet's height:
            // 1 mm of sheet = 1 unit (the scale the fills read).
            abbildung.bezugshoehe = 297;
            abbildung.blattfaktor = 1;
            plotzustand.gespeichertpspace = {0, 1, 0, 1};
            plotzustand.gespeichertmap = {0, 297, 0, 297};
            p.stuecke.clear();
            p.schraffieren(neig, abstd, dabstd);
            std::printf("H %zu", p.stuecke.size() / 4);
            for (double w : p.stuecke) {
                zahl(w);
            }
            std::printf("\n");
        } else if (befehl == "T") {
            int n = 0;
            std::cin >> n;
            std::vector<double> x(static_cast<std::size_t>(n) + 1), y(static_cast<std::size_t>(n) + 1);
            for (std::size_t i = 1; i <= static_cast<std::size_t>(n); ++i) {
                std::cin >> x[i] >> y[i];
            }
            const std::int32_t platz = 2 * n + 10;
            std::vector<std::int32_t> inz(3 * static_cast<std::size_t>(platz) + 1), boa(static_cast<std::size_t>(platz) + 1);
            std::int32_t kel = 0;
            const bool ok = netz.autonetz(kel, n, platz, inz.data(), x.data(), y.data(), boa.data());
            std::printf("T %d %d", ok ? 1 : 0, kel);
            for (std::size_t i = 1; i <= 3 * static_cast<std::size_t>(kel); ++i) {
                std::printf(" %d", inz[i]);
            }
            std::printf("\n");
        } else {
            std::fprintf(stderr, "geopruef: unknown command %s\n", befehl.c_str());
            return 2;
        }
        std::fflush(stdout);
    }
    return 0;
}
