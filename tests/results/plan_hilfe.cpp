#include "tests/results/plan_hilfe.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

std::string tplantest::svgschreiben(const std::string& name, int breite, int hoehe) const {
    const auto pfad = (std::filesystem::temp_directory_path() / name).string();
    std::ofstream aus(pfad);
    aus << flaeche.svg(breite, hoehe);
    return pfad;
}

double polygonflaeche(const rprimitiv& p) {
    double a = 0;
    const auto n = p.punkte.size();
    for (std::size_t i = 0; i < n; ++i) {
        const auto& u = p.punkte[i];
        const auto& v = p.punkte[(i + 1) % n];
        a += static_cast<double>(u.x) * v.y - static_cast<double>(v.x) * u.y;
    }
    return std::fabs(a) / 2;
}
