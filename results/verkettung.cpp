#include "results/verkettung.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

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

// End e of piece e / 2: side 0 its first point, side 1 its second.
inline double endex(std::span<const rstueck> s, std::size_t e) {
    return e % 2 == 0 ? s[e / 2].x1 : s[e / 2].x2;
}
inline double endey(std::span<const rstueck> s, std::size_t e) {
    return e % 2 == 0 ? s[e / 2].y1 : s[e / 2].y2;
}

// For every end, the ends of the pieces that match it: in the same or an
// adjacent cell of a grid as wide as the match tolerance, and equal in both
// coordinates. Found once, by a hash of the cells and each pair of
// neighbouring cells once, so that growing a chain looks up its two ends.
class tpartner {
public:
    tpartner(std::span<const rstueck> stuecke, double toleranz, rverkettungspuffer& p) : p_(p) {
        const std::size_t enden = 2 * stuecke.size();
        const double breite = toleranz > 0 ? toleranz : 1.0;
        std::size_t groesse = 16;
        while (groesse < 2 * enden) {
            groesse *= 2;
        }
        maske_ = groesse - 1;
        p.zellen.assign(groesse, rverkettungspuffer::rzelle{});
        p.naechstes.assign(enden, -1);
        p.belegt.clear();
        p.paare.clear();
        for (std::size_t e = 0; e < enden; ++e) {
            const std::int64_t cx = zellkoordinate(endex(stuecke, e), breite);
            const std::int64_t cy = zellkoordinate(endey(stuecke, e), breite);
            const std::size_t i = platz(cx, cy);
            if (p.zellen[i].erstes < 0) {
                p.zellen[i] = {cx, cy, -1};
                p.belegt.push_back(i);
            }
            p.naechstes[e] = p.zellen[i].erstes;
            p.zellen[i].erstes = static_cast<std::int32_t>(e);
        }
        auto vergleichen = [&](std::int32_t a, std::int32_t b) {
            const auto ea = static_cast<std::size_t>(a), eb = static_cast<std::size_t>(b);
            if (koordinategleich(endex(stuecke, ea), endex(stuecke, eb), toleranz) &&
                koordinategleich(endey(stuecke, ea), endey(stuecke, eb), toleranz)) {
                p.paare.emplace_back(a, b);
            }
        };
        const auto naechstes = [&p](std::int32_t e) { return p.naechstes[static_cast<std::size_t>(e)]; };
        constexpr std::int64_t vorwaerts[4][2] = {{1, -1}, {1, 0}, {1, 1}, {0, 1}};
        for (const std::size_t i : p.belegt) {
            const rverkettungspuffer::rzelle z = p.zellen[i];
            for (std::int32_t a = z.erstes; a >= 0; a = naechstes(a)) {
                for (std::int32_t b = naechstes(a); b >= 0; b = naechstes(b)) {
                    vergleichen(a, b);
                }
            }
            for (const auto& v : vorwaerts) {
                const std::int32_t erstes = p.zellen[platz(z.cx + v[0], z.cy + v[1])].erstes;
                for (std::int32_t a = z.erstes; a >= 0 && erstes >= 0; a = naechstes(a)) {
                    for (std::int32_t b = erstes; b >= 0; b = naechstes(b)) {
                        vergleichen(a, b);
                    }
                }
            }
        }
        p.anfang.assign(enden + 1, 0);
        for (const auto& [a, b] : p.paare) {
            ++p.anfang[static_cast<std::size_t>(a) + 1];
            ++p.anfang[static_cast<std::size_t>(b) + 1];
        }
        for (std::size_t e = 0; e < enden; ++e) {
            p.anfang[e + 1] += p.anfang[e];
        }
        p.partner.resize(2 * p.paare.size());
        p.stelle.assign(p.anfang.begin(), p.anfang.end() - 1);
        for (const auto& [a, b] : p.paare) {
            p.partner[p.stelle[static_cast<std::size_t>(a)]++] = b;
            p.partner[p.stelle[static_cast<std::size_t>(b)]++] = a;
        }
    }

    // The ends matching end e.
    std::span<const std::int32_t> von(std::size_t e) const {
        return {p_.partner.data() + p_.anfang[e], p_.partner.data() + p_.anfang[e + 1]};
    }

private:
    // The place of cell (cx, cy): its own, or the free one where it would go.
    std::size_t platz(std::int64_t cx, std::int64_t cy) const {
        std::size_t i = zellschluessel(cx, cy) & maske_;
        while (p_.zellen[i].erstes >= 0 && (p_.zellen[i].cx != cx || p_.zellen[i].cy != cy)) {
            i = (i + 1) & maske_;
        }
        return i;
    }
    rverkettungspuffer& p_;
    std::size_t maske_ = 0;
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
    rverkettungspuffer puffer;
    return stueckeverketten(stuecke, toleranz, puffer);
}

std::vector<rstueckkette> stueckeverketten(std::span<const rstueck> stuecke, double toleranz,
                                           rverkettungspuffer& puffer) {
    const std::size_t n = stuecke.size();
    const tpartner partner(stuecke, toleranz, puffer);
    std::vector<std::uint8_t>& frei = puffer.frei;
    frei.assign(n, 1);
    auto gleich = [toleranz](double xa, double ya, double xb, double yb) {
        return koordinategleich(xa, xb, toleranz) && koordinategleich(ya, yb, toleranz);
    };
    std::vector<rstueckkette> ketten;
    // The points before the first piece, the nearest last, and from the first piece on.
    std::vector<double>& vornx = puffer.vornx;
    std::vector<double>& vorny = puffer.vorny;
    std::vector<double>& hintenx = puffer.hintenx;
    std::vector<double>& hinteny = puffer.hinteny;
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
        // The ends the chain's last and first points are.
        std::size_t letztes = 2 * naechstfrei + 1, vorderstes = 2 * naechstfrei;
        std::size_t ab = 0;
        for (;;) {
            // The lowest free piece from ab on that matches the last or the
            // first point; when there is none, the lowest of all: a pass
            // from ab found nothing and the next starts from the first.
            std::size_t bester = n, niedrigster = n;
            for (const std::size_t e : {letztes, vorderstes}) {
                for (const std::int32_t p : partner.von(e)) {
                    const auto i = static_cast<std::size_t>(p) / 2;
                    if (frei[i] != 0) {
                        niedrigster = std::min(niedrigster, i);
                        if (i >= ab) {
                            bester = std::min(bester, i);
                        }
                    }
                }
            }
            if (bester >= n) {
                bester = niedrigster;
            }
            if (bester >= n) {
                break;
            }
            const double lx = hintenx.back(), ly = hinteny.back();
            const double fx = vornx.empty() ? hintenx.front() : vornx.back();
            const double fy = vorny.empty() ? hinteny.front() : vorny.back();
            const rstueck& s = stuecke[bester];
            // 1, 2: after the last point by its first or second end; 3, 4:
            // before the first point by its second or first end.
            int fall = 4;
            if (gleich(lx, ly, s.x1, s.y1)) {
                fall = 1;
            } else if (gleich(lx, ly, s.x2, s.y2)) {
                fall = 2;
            } else if (gleich(fx, fy, s.x2, s.y2)) {
                fall = 3;
            }
            k.vorn.push_back(fall >= 3);
            switch (fall) {
            case 1:
                hintenx.push_back(s.x2);
                hinteny.push_back(s.y2);
                letztes = 2 * bester + 1;
                break;
            case 2:
                hintenx.push_back(s.x1);
                hinteny.push_back(s.y1);
                letztes = 2 * bester;
                break;
            case 3:
                vornx.push_back(s.x1);
                vorny.push_back(s.y1);
                vorderstes = 2 * bester;
                break;
            default:
                vornx.push_back(s.x2);
                vorny.push_back(s.y2);
                vorderstes = 2 * bester + 1;
                break;
            }
            frei[bester] = 0;
            ab = bester + 1;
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
