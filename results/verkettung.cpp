#include "results/verkettung.h"

#include <algorithm>
#include <cmath>

#include "base/zahltext.h"

namespace {

// Endpoints are found through a grid of cells as wide as the match
// tolerance: two matching points lie in the same or in adjacent cells.
inline std::int64_t zellkoordinate(double v, double breite) {
    const double z = std::floor(v / breite);
    if (!(z > -4e18)) {
        return static_cast<std::int64_t>(-4e18);
    }
    if (!(z < 4e18)) {
        return static_cast<std::int64_t>(4e18);
    }
    return static_cast<std::int64_t>(z);
}

inline std::uint64_t zellschluessel(std::int64_t cx, std::int64_t cy) {
    std::uint64_t h = static_cast<std::uint64_t>(cx) * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(cy);
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 29;
    return h;
}

// Both ends of every piece, sorted by cell and piece.
class tendpunktindex {
public:
    tendpunktindex(std::span<const rstueck> stuecke, double toleranz) : breite_(toleranz > 0 ? toleranz : 1.0) {
        enden_.reserve(stuecke.size() * 2);
        for (std::size_t i = 0; i < stuecke.size(); ++i) {
            const rstueck& s = stuecke[i];
            enden_.push_back({zelle(s.x1, s.y1, 0, 0), i});
            enden_.push_back({zelle(s.x2, s.y2, 0, 0), i});
        }
        std::sort(enden_.begin(), enden_.end(), [](const rendpunkt& a, const rendpunkt& c) {
            return a.zelle != c.zelle ? a.zelle < c.zelle : a.stueck < c.stueck;
        });
    }

    // The lowest piece from ab below bester with an end in the cells
    // around (x, y) that passt accepts.
    template <class P>
    void suchen(double x, double y, std::size_t ab, std::size_t& bester, P&& passt) const {
        for (std::int64_t dx = -1; dx <= 1; ++dx) {
            for (std::int64_t dy = -1; dy <= 1; ++dy) {
                const std::uint64_t z = zelle(x, y, dx, dy);
                auto it = std::lower_bound(enden_.begin(), enden_.end(), z,
                                           [](const rendpunkt& e, std::uint64_t s) { return e.zelle < s; });
                for (; it != enden_.end() && it->zelle == z; ++it) {
                    if (it->stueck >= ab && it->stueck < bester && passt(it->stueck)) {
                        bester = it->stueck;
                    }
                }
            }
        }
    }

private:
    struct rendpunkt {
        std::uint64_t zelle;
        std::size_t stueck;
    };
    std::uint64_t zelle(double x, double y, std::int64_t dx, std::int64_t dy) const {
        return zellschluessel(zellkoordinate(x, breite_) + dx, zellkoordinate(y, breite_) + dy);
    }
    double breite_;
    std::vector<rendpunkt> enden_;
};

}  // namespace

double verkettungstoleranz(std::span<const rstueck> stuecke) {
    double groesste = 0;
    for (const rstueck& s : stuecke) {
        groesste = std::max({groesste, std::fabs(s.x1 - s.x2), std::fabs(s.y1 - s.y2)});
    }
    return 1e-5 * groesste;
}

bool koordinategleich(double a, double b, double toleranz) {
    if (!(std::fabs(a - b) <= toleranz)) {
        return false;
    }
    return a == b || zahltext(a, 18, 0) == zahltext(b, 18, 0);
}

std::vector<rstueckkette> stueckeverketten(std::span<const rstueck> stuecke, double toleranz) {
    const std::size_t n = stuecke.size();
    const tendpunktindex index(stuecke, toleranz);
    std::vector<std::uint8_t> frei(n, 1);
    auto gleich = [toleranz](double xa, double ya, double xb, double yb) {
        return koordinategleich(xa, xb, toleranz) && koordinategleich(ya, yb, toleranz);
    };
    std::vector<rstueckkette> ketten;
    // The points before the first piece, the nearest last, and from the first piece on.
    std::vector<double> vornx, vorny, hintenx, hinteny;
    std::size_t naechstfrei = 0;
    for (;;) {
        while (naechstfrei < n && frei[naechstfrei] == 0) {
            ++naechstfrei;
        }
        if (naechstfrei >= n) {
            break;
        }
        rstueckkette k;
        const rstueck& erstes = stuecke[naechstfrei];
        vornx.clear();
        vorny.clear();
        hintenx.assign({erstes.x1, erstes.x2});
        hinteny.assign({erstes.y1, erstes.y2});
        frei[naechstfrei] = 0;
        std::size_t ab = 0;
        bool verbunden = false;
        for (;;) {
            const double lx = hintenx.back(), ly = hinteny.back();
            const double fx = vornx.empty() ? hintenx.front() : vornx.back();
            const double fy = vorny.empty() ? hinteny.front() : vorny.back();
            // 1, 2: after the last point by its first or second end; 3, 4:
            // before the first point by its second or first end.
            auto test = [&](std::size_t i) {
                const rstueck& s = stuecke[i];
                if (gleich(lx, ly, s.x1, s.y1)) {
                    return 1;
                }
                if (gleich(lx, ly, s.x2, s.y2)) {
                    return 2;
                }
                if (gleich(fx, fy, s.x2, s.y2)) {
                    return 3;
                }
                if (gleich(fx, fy, s.x1, s.y1)) {
                    return 4;
                }
                return 0;
            };
            auto passt = [&](std::size_t i) { return frei[i] != 0 && test(i) != 0; };
            std::size_t bester = n;
            index.suchen(lx, ly, ab, bester, passt);
            index.suchen(fx, fy, ab, bester, passt);
            if (bester >= n) {
                if (!verbunden) {
                    break;
                }
                ab = 0;
                verbunden = false;
                continue;
            }
            const rstueck& s = stuecke[bester];
            const int fall = test(bester);
            k.vorn.push_back(fall >= 3);
            switch (fall) {
            case 1:
                hintenx.push_back(s.x2);
                hinteny.push_back(s.y2);
                break;
            case 2:
                hintenx.push_back(s.x1);
                hinteny.push_back(s.y1);
                break;
            case 3:
                vornx.push_back(s.x1);
                vorny.push_back(s.y1);
                break;
            default:
                vornx.push_back(s.x2);
                vorny.push_back(s.y2);
                break;
            }
            frei[bester] = 0;
            ab = bester + 1;
            verbunden = true;
        }
        k.x.assign(vornx.rbegin(), vornx.rend());
        k.x.insert(k.x.end(), hintenx.begin(), hintenx.end());
        k.y.assign(vorny.rbegin(), vorny.rend());
        k.y.insert(k.y.end(), hinteny.begin(), hinteny.end());
        ketten.push_back(std::move(k));
    }
    return ketten;
}

std::int64_t unterteiltesegmente(const rstueckkette& kette, int zwischenpunkte) {
    return 1 + static_cast<std::int64_t>(kette.vorn.size()) * (1 + std::max(zwischenpunkte, 0));
}

void ketteunterteilen(const rstueckkette& kette, int zwischenpunkte, std::vector<double>& x, std::vector<double>& y) {
    const auto vorne = static_cast<std::size_t>(std::count(kette.vorn.begin(), kette.vorn.end(), true));
    // The points before the first piece keep their segments: only the last
    // segment is ever cut, and the end from the first piece on replays the
    // growth.
    x.assign(kette.x.begin(), kette.x.begin() + static_cast<std::ptrdiff_t>(vorne) + 2);
    y.assign(kette.y.begin(), kette.y.begin() + static_cast<std::ptrdiff_t>(vorne) + 2);
    std::size_t naechster = vorne + 2;
    for (const bool v : kette.vorn) {
        if (!v) {
            x.push_back(kette.x[naechster]);
            y.push_back(kette.y[naechster]);
            ++naechster;
        }
        if (zwischenpunkte > 0) {
            const double x2 = x.back(), y2 = y.back();
            x.pop_back();
            y.pop_back();
            const double x1 = x.back(), y1 = y.back();
            for (int t = 1; t <= zwischenpunkte; ++t) {
                x.push_back(x1 + (x2 - x1) * t / (zwischenpunkte + 1));
                y.push_back(y1 + (y2 - y1) * t / (zwischenpunkte + 1));
            }
            x.push_back(x2);
            y.push_back(y2);
        }
    }
}
