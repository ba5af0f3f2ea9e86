#pragma once
#include <cstdint>
#include <vector>

// The nearest of the points named by a list, through a uniform grid. It
// answers as the scan over the list that keeps only strictly smaller
// distances: of equal distances the point named first wins.
class tnaechsterpunkt {
public:
    // x, y: 1-based coordinates; liste: point numbers in scan order, with
    // repeats; entries outside 1..anzahl are left out.
    void aufbauen(const double* x, const double* y, std::int32_t anzahl, const std::vector<std::int32_t>& liste);
    // The nearest point to (px, py); 0 when the list was empty.
    std::int32_t suchen(double px, double py) const;
    // The same by the plain scan over the list.
    static std::int32_t scan(const double* x, const double* y, std::int32_t anzahl,
                             const std::vector<std::int32_t>& liste, double px, double py);

private:
    struct rpunkt {
        double x = 0, y = 0;
        std::int32_t nummer = 0;
        std::int32_t rang = 0;                 // first place in the list
    };
    std::vector<rpunkt> punkte_;               // sorted by cell
    std::vector<std::int32_t> zellenanfang_;   // cell c holds punkte_[zellenanfang_[c] .. zellenanfang_[c + 1])
    int nx_ = 0, ny_ = 0;
    double x0_ = 0, y0_ = 0, hx_ = 1, hy_ = 1;
    int zellex(double x) const;
    int zelley(double y) const;
};
