#pragma once
#include <cstdint>
#include <span>
#include <vector>

// Box and plane of one mesh triangle: the box as Singles, rounded outwards
// so that it holds the triangle; plane value = haa * x + hbb * y + hcc.
struct relem3d {
    float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    double haa = 0, hbb = 0, hcc = 0;
    bool hbool = false;                        // plane computed
};

// A grid of buckets over the boxes of the mesh triangles. Each bucket lists,
// in ascending number, every triangle whose box (bounds included) meets it,
// so the triangles that may hold a point are found without a scan, in the
// order of a scan.
class tdreiecksraster {
public:
    // Boxes of triangles 1..n at elem[1..n].
    void aufbauen(const std::vector<relem3d>& elem, std::int32_t n);
    void leeren();
    bool gueltig() const { return gueltig_; }
    // The triangles whose box may hold (x, y), ascending; every triangle
    // whose box holds it is among them.
    std::span<const std::int32_t> kandidaten(double x, double y) const;
    std::int64_t eintraege() const { return static_cast<std::int64_t>(liste_.size()); }

private:
    int spalte(double x) const;
    int zeile(double y) const;

    bool gueltig_ = false;
    double x0_ = 0, y0_ = 0, bx_ = 1, by_ = 1;
    int nx_ = 0, ny_ = 0;
    std::vector<std::int32_t> anfang_;          // bucket b lists liste_[anfang_[b] .. anfang_[b + 1])
    std::vector<std::int32_t> liste_;
};
