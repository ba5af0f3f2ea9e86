/*
 * Builds example result files of a triangular mesh, in memory or on disk, with values that
 * formulas give for each node, element and time. schreiben puts down the header, the static part
 * for flow or transport, the time steps and the end value through one tsenke, which also notes
 * where sections start. The writers take their numbers from the beispiel functions, which callers
 * can use too, so a file's contents can be worked out again without reading it. Nodes, elements
 * and soils count from 1.
 */
#include "tools/beispielnetz/beispielnetz.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "base/bufstream.h"
#include "base/textcodec.h"
#include "base/zahltext.h"

namespace {

constexpr double gefaelle = 0.001;             // uniform flow: potential slope in x
constexpr double absenkung = 5.0;              // pumping well: drawdown at r = 1 m
constexpr double anstieg = 0.01;               // linear field: rise per unit of time
constexpr double brunnenmenge = 0.01;

// Bytes of the file, flushed to a stream in pieces when one is given.
class tsenke {
public:
    explicit tsenke(tbufstream* datei) : datei_(datei) {}
    std::vector<unsigned char> bytes;
    std::vector<rbeispielabschnitt>* abschnitte = nullptr;

    // Notes an offset from the start of the file: bytes already flushed plus those still held.
    // With 1048576 flushed and 100 held, the section starts at 1048676.
    void abschnitt(const char* name) {
        if (abschnitte != nullptr) {
            abschnitte->push_back({name, geschrieben_ + static_cast<std::int64_t>(bytes.size())});
        }
    }
    void ganz(std::int32_t w) { roh(&w, 4); }
    void reell(double w) { roh(&w, 8); }
    void byte(std::uint8_t w) { roh(&w, 1); }
    void roh(const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        bytes.insert(bytes.end(), b, b + n);
        // Keeps the buffer near 1 MiB for large meshes. The result of leeren isn't used here;
        // schreiben asks for it after each time step and at the end.
        if (datei_ != nullptr && bytes.size() >= (1u << 20)) {
            leeren();
        }
    }
    bool leeren() {
        if (datei_ != nullptr && !bytes.empty()) {
            datei_->write(bytes.data(), static_cast<std::int32_t>(bytes.size()));
            geschrieben_ += static_cast<std::int64_t>(bytes.size());
            bytes.clear();
        }
        return datei_ == nullptr || datei_->status == stok;
    }

private:
    tbufstream* datei_;
    std::int64_t geschrieben_ = 0;
};

bool leaky(const rbeispielvorgabe& v) {
    return v.systemart == 0 || v.systemart == 4;
}

bool mitgwl(const rbeispielvorgabe& v) {
    return v.systemart == 0 || v.systemart == 1 || v.systemart == 4 || v.systemart == 5;
}

bool altformat(const rbeispielvorgabe& v) {
    return v.kennung == "KRUVNEUWIN95" || v.kennung == "RT4fuerDA1";
}

double khx(std::int32_t s) {
    return 1e-4 * s;
}

double khy(std::int32_t s) {
    return 0.5e-4 * s;
}

double basis(const rbeispielvorgabe& v) {
    return 0.5 * v.hoehe;
}

// Lets the drawdown of field 1 grow over time. tau is a third of the whole run, so the factor is 0
// at t = 0 and 1 - e^-3, about 0.95, at the last step. Without time steps the field is a steady
// state and gets the full 1.
double zeitfaktor(const rbeispielvorgabe& v, double t) {
    if (v.zeitschritte <= 0) {
        return 1.0;
    }
    const double tau = v.zeitabstand * v.zeitschritte / 3;
    return 1.0 - std::exp(-t / tau);
}

double brunnenradius(const rbeispielvorgabe& v) {
    return std::max(v.breite, v.hoehe);
}

// Code points of soil s's name; "Boden s äöü".
std::vector<std::uint16_t> namenszeichen(std::int32_t s) {
    std::vector<std::uint16_t> z;
    for (char c : "Boden " + ganzzahltext(s, 1) + " ") {
        z.push_back(static_cast<std::uint16_t>(c));
    }
    z.push_back(0xE4);
    z.push_back(0xF6);
    z.push_back(0xFC);
    return z;
}

// Theis's drawdown and its slope dh/dr at radius r and time t; none before
// the well starts.
double theisabsenkung(const rbeispielvorgabe& v, double r, double t) {
    const rtheis w = beispieltheis(v);
    if (t <= 0) {
        return 0;
    }
    // u is r^2 * S / (4 * T * t). The radius is held at rmin or more, since the exponential
    // integral has no finite value at 0. The well function W(u) equals -Ei(-u), hence the two
    // minus signs.
    const double u = std::max(r, w.rmin) * std::max(r, w.rmin) * w.s / (4 * w.t * t);
    return -w.q / (4 * std::numbers::pi * w.t) * std::expint(-u);
}

// Slope of the head, not of the drawdown: positive, as the head rises away from the well. A radius
// of 0 gives 0 in place of a division by zero.
double theisgefaelle(const rbeispielvorgabe& v, double r, double t) {
    const rtheis w = beispieltheis(v);
    if (t <= 0) {
        return 0;
    }
    if (!(r > 0)) {
        return 0;
    }
    return w.q * std::exp(-r * r * w.s / (4 * w.t * t)) / (2 * std::numbers::pi * w.t * r);
}

// The node in the middle of the mesh: nx = ny = 4 gives 2 * 5 + 2 + 1 = 13 of 25. With odd counts
// it is the nearest one to the lower left.
std::int32_t brunnenknoten(const rbeispielvorgabe& v) {
    return (v.ny / 2) * (v.nx + 1) + v.nx / 2 + 1;
}

// The fields carry no marks in the file, so a reader has to follow the same conditions in the same
// order; one value too many or too few shifts all that comes after it.
void statischstroemung(tsenke& s, const rbeispielvorgabe& v) {
    const std::int32_t version = beispielversion(v);
    const bool a = altformat(v);
    const std::int32_t n = beispielknotenanzahl(v);
    const std::int32_t e = beispielelementanzahl(v);
    s.abschnitt("systemart");
    s.ganz(v.systemart);
    s.abschnitt("anzahlen");
    s.ganz(e);
    s.ganz(n);
    s.ganz(2);
    s.ganz(1);
    s.abschnitt("listen");
    for (std::int32_t i = 1; i <= 3; ++i) {
        s.ganz(i);
        s.reell(0.5 * i);
    }
    if (a) {
        s.ganz(2);
        s.ganz(1);
        s.reell(1.0);
        s.ganz(2);
        s.reell(2.0);
        s.ganz(1);
        s.ganz(1);
        s.ganz(2);
        s.reell(3.0);
    }
    if (leaky(v)) {
        s.ganz(1);
        s.ganz(1);
        s.reell(4.0);
    }
    s.abschnitt("elemente");
    for (std::int32_t el = 1; el <= e; ++el) {
        for (int j = 0; j < 3; ++j) {
            s.ganz(beispielelementknoten(v, el, j));
        }
        s.ganz(beispielelementboden(v, el));
    }
    s.abschnitt("knoten");
    for (std::int32_t k = 1; k <= n; ++k) {
        s.reell(beispielx(v, k));
        s.reell(beispiely(v, k));
        // A node takes 16 bytes, 32 with ukgwl and okgwl, and 40 with okds as well.
        if (mitgwl(v)) {
            s.reell(beispielukgwl(v, k));
            s.reell(beispielokgwl(v, k));
        }
        if (leaky(v)) {
            s.reell(beispielokds(v, k));
        }
    }
    s.abschnitt("sicker");
    s.ganz(beispielsicker(v));
    s.ganz(v.boeden);
    if (version >= 2) {
        s.abschnitt("bodennamen");
        for (std::int32_t b = 1; b <= v.boeden; ++b) {
            const auto z = namenszeichen(b);
            // The count is in characters, not bytes. From version 3 on each character takes two
            // bytes unless einbytenamen is set; the umlauts lie below 0x100 and so fit one byte
            // too.
            s.ganz(static_cast<std::int32_t>(z.size()));
            for (std::uint16_t c : z) {
                if (version <= 2 || v.einbytenamen) {
                    s.byte(static_cast<std::uint8_t>(c));
                } else {
                    s.roh(&c, 2);
                }
            }
            if (!a) {
                s.reell(beispielboden(v, b).ss);
            }
        }
    }
    s.abschnitt("bodenwerte");
    for (std::int32_t b = 1; b <= v.boeden; ++b) {
        const tbod w = beispielboden(v, b);
        s.reell(w.khx);
        s.reell(w.khy);
        if (leaky(v)) {
            s.reell(w.kv);
        }
        s.reell(w.neff);
    }
    if (v.systemart == 2 || v.systemart == 3 || v.systemart == 6 || v.systemart == 7) {
        s.abschnitt("bodentabellen");
        for (std::int32_t b = 1; b <= v.boeden; ++b) {
            const tbod w = beispielboden(v, b);
            s.ganz(w.kpktkr);
            for (std::size_t i = 1; i <= static_cast<std::size_t>(w.kpktkr); ++i) {
                s.reell(w.fpwkr[i]);
                s.reell(w.fkr[i]);
            }
            // Same condition as in beispielboden; the two must change together, or the count
            // written here would not belong to a filled table.
            if (version >= 2 && v.systemart > 3) {
                s.ganz(w.kpktnw);
                for (std::size_t i = 1; i <= static_cast<std::size_t>(w.kpktnw); ++i) {
                    s.reell(w.fpwnw[i]);
                    s.reell(w.fnw[i]);
                }
            }
        }
    }
    if (version >= 3) {
        s.abschnitt("durchlaessigkeitzeit");
        for (std::int32_t b = 1; b <= v.boeden; ++b) {
            const tbod w = beispielboden(v, b);
            s.ganz(w.kpktdurch);
            for (std::size_t i = 1; i <= static_cast<std::size_t>(w.kpktdurch); ++i) {
                s.reell(w.fdurchzeit[i]);
                s.reell(w.fdurchwert[i]);
            }
        }
    }
    s.abschnitt("potentiale");
    for (std::int32_t k = 1; k <= n; ++k) {
        s.reell(beispielpotential(v, beispielx(v, k), beispiely(v, k), 0));
    }
    s.abschnitt("geschwindigkeiten");
    for (std::int32_t el = 1; el <= e; ++el) {
        double w[3];
        beispielgeschwindigkeit(v, el, 0, w);
        s.roh(w, 24);
    }
    s.abschnitt("mengen");
    for (std::int32_t k = 1; k <= n; ++k) {
        // The static part names the node before its flow; the time steps leave the number out.
        s.ganz(k);
        s.reell(beispielmenge(v, k, 0));
        if (leaky(v)) {
            s.reell(beispielmengedeck(v, k, 0));
        }
    }
}

// Transport files hold no velocities or flows, and soils only from version 3 on. Soil names take
// two bytes a character here, whatever einbytenamen says.
void statischtransport(tsenke& s, const rbeispielvorgabe& v) {
    const std::int32_t version = beispielversion(v);
    const std::int32_t n = beispielknotenanzahl(v);
    const std::int32_t e = beispielelementanzahl(v);
    if (version >= 2) {
        s.abschnitt("systemart");
        s.ganz(v.systemart);
    }
    s.abschnitt("anzahlen");
    s.ganz(e);
    s.ganz(n);
    s.abschnitt("elemente");
    for (std::int32_t el = 1; el <= e; ++el) {
        for (int j = 0; j < 3; ++j) {
            s.ganz(beispielelementknoten(v, el, j));
        }
        s.ganz(beispielelementboden(v, el));
    }
    s.abschnitt("knoten");
    for (std::int32_t k = 1; k <= n; ++k) {
        s.reell(beispielx(v, k));
        s.reell(beispiely(v, k));
    }
    if (version >= 3) {
        s.abschnitt("boeden");
        s.ganz(v.boeden);
        for (std::int32_t b = 1; b <= v.boeden; ++b) {
            const auto z = namenszeichen(b);
            s.ganz(static_cast<std::int32_t>(z.size()));
            for (std::uint16_t c : z) {
                s.roh(&c, 2);
            }
            const tbod w = beispielboden(v, b);
            s.reell(w.khx);
            s.reell(w.khy);
            if (leaky(v)) {
                s.reell(w.kv);
            }
            for (double x : {w.neff, w.ss, w.alph_l, w.alph_t, w.dm, w.sorp, w.lambda}) {
                s.reell(x);
            }
        }
    }
    s.abschnitt("potentiale");
    for (std::int32_t k = 1; k <= n; ++k) {
        s.reell(beispielpotential(v, beispielx(v, k), beispiely(v, k), 0));
    }
}

// Only the start of a step is noted as a section, so offsets within it have to be counted. A flow
// step that isn't leaky, on a 2 by 1 mesh with 6 nodes and 4 elements, takes 8 + 48 + 96 + 48 =
// 200 bytes.
void zeitschritt(tsenke& s, const rbeispielvorgabe& v, std::int32_t schritt) {
    const std::int32_t n = beispielknotenanzahl(v);
    const std::int32_t e = beispielelementanzahl(v);
    const double t = beispielzeit(v, schritt);
    s.abschnitt("zeit");
    s.reell(t);
    for (std::int32_t k = 1; k <= n; ++k) {
        s.reell(beispielpotential(v, beispielx(v, k), beispiely(v, k), t));
    }
    if (!beispielstroemung(v)) {
        return;
    }
    if (beispielversion(v) >= 4 && leaky(v)) {
        for (std::int32_t el = 1; el <= e; ++el) {
            s.byte(beispielaktiv(v, el, schritt));
        }
    }
    for (std::int32_t el = 1; el <= e; ++el) {
        double w[3];
        beispielgeschwindigkeit(v, el, t, w);
        s.roh(w, 24);
    }
    for (std::int32_t k = 1; k <= n; ++k) {
        s.reell(beispielmenge(v, k, t));
        if (leaky(v)) {
            s.reell(beispielmengedeck(v, k, t));
        }
    }
}

bool schreiben(tsenke& s, const rbeispielvorgabe& v) {
    s.abschnitt("kennung");
    unsigned char kopf[80] = {};
    // The header is 80 bytes: the length, the name, the padding. KRUVNEUWIN95 gives 12, its 12
    // letters and 67 filler bytes; a name over 79 is cut. The padding goes in first so that the
    // name overwrites it.
    if (v.kennungmitleerzeichen) {
        std::memset(kopf + 1, ' ', 79);
    }
    const std::size_t laenge = std::min<std::size_t>(v.kennung.size(), 79);
    kopf[0] = static_cast<unsigned char>(laenge);
    std::memcpy(kopf + 1, v.kennung.data(), laenge);
    s.roh(kopf, 80);
    if (beispielstroemung(v)) {
        statischstroemung(s, v);
    } else {
        statischtransport(s, v);
    }
    for (std::int32_t i = 1; i <= v.zeitschritte; ++i) {
        zeitschritt(s, v, i);
        if (!s.leeren()) {
            return false;
        }
    }
    s.abschnitt("ende");
    // -1 stands where the next step's time would. Without it the sections ende and dateiende share
    // one offset, the length of the file.
    if (v.endwert) {
        s.reell(-1.0);
    }
    s.abschnitt("dateiende");
    return s.leeren();
}

}  // namespace

// An identifier counts as flow unless it begins with WUZO, even an unknown one, for which
// beispielversion gives 4.
bool beispielstroemung(const rbeispielvorgabe& v) {
    return v.kennung.rfind("WUZO", 0) != 0;
}

std::int32_t beispielversion(const rbeispielvorgabe& v) {
    if (v.kennung == "KRUVNEUWIN95" || v.kennung == "KRUVNEUWIN95_T" || v.kennung == "WUZONEUWIN95") {
        return 1;
    }
    if (v.kennung == "RT4fuerDA1" || v.kennung == "KRUVNEUWIN95_T02" || v.kennung == "WUZONEUWIN95_02") {
        return 2;
    }
    if (v.kennung == "KRUVNEUWIN95_T03" || v.kennung == "WUZONEUWIN95_03") {
        return 3;
    }
    return 4;
}

std::int32_t beispielknotenanzahl(const rbeispielvorgabe& v) {
    return (v.nx + 1) * (v.ny + 1) + v.zusatzknoten;
}

std::int32_t beispielelementanzahl(const rbeispielvorgabe& v) {
    return 2 * v.nx * v.ny;
}

// The column is the remainder, the row in beispiely the integer quotient: with nx = 4, node 7 is
// in column 1 of row 1, both from 0. Extra nodes belong to no element and are spread evenly; three
// on a width of 100 are at 25, 50 and 75.
double beispielx(const rbeispielvorgabe& v, std::int32_t k) {
    const std::int32_t netz = (v.nx + 1) * (v.ny + 1);
    if (k > netz) {
        return v.breite * (k - netz) / (v.zusatzknoten + 1);   // a row above the mesh
    }
    return v.breite * ((k - 1) % (v.nx + 1)) / v.nx;
}

double beispiely(const rbeispielvorgabe& v, std::int32_t k) {
    const std::int32_t netz = (v.nx + 1) * (v.ny + 1);
    if (k > netz) {
        return v.hoehe + 10;
    }
    return v.hoehe * ((k - 1) / (v.nx + 1)) / v.ny;
}

double beispielukgwl(const rbeispielvorgabe& v, std::int32_t k) {
    return basis(v) - 20 - 0.001 * beispiely(v, k);
}

double beispielokgwl(const rbeispielvorgabe& v, std::int32_t k) {
    return basis(v) + 1 - 0.002 * beispielx(v, k);
}

double beispielokds(const rbeispielvorgabe& v, std::int32_t k) {
    return beispielokgwl(v, k) + 10;
}

// Each cell gives two triangles that share the diagonal a-c, the odd element below it and the even
// one above. With nx = 2, elements 3 and 4 lie in cell 1 and get 2, 3, 6 and 2, 6, 5.
std::int32_t beispielelementknoten(const rbeispielvorgabe& v, std::int32_t e, int j) {
    const std::int32_t zelle = (e - 1) / 2;
    const std::int32_t i = zelle % v.nx;
    const std::int32_t z = zelle / v.nx;
    const std::int32_t a = z * (v.nx + 1) + i + 1;   // lower left, then counter-clockwise
    const std::int32_t b = a + 1;
    const std::int32_t c = b + v.nx + 1;
    const std::int32_t d = a + v.nx + 1;
    const std::int32_t unten[3] = {a, b, c};
    const std::int32_t oben[3] = {a, c, d};
    return (e % 2 == 1 ? unten : oben)[j];
}

// Without bodenjeelement the soils lie in vertical stripes: 4 columns and 2 soils give 1, 1, 2, 2.
// The product has to come before the integer division, as i / nx alone is 0.
std::int32_t beispielelementboden(const rbeispielvorgabe& v, std::int32_t e) {
    if (v.bodenjeelement) {
        return 1 + (e - 1) % v.boeden;
    }
    const std::int32_t i = ((e - 1) / 2) % v.nx;
    return 1 + i * v.boeden / v.nx;
}

double beispielzeit(const rbeispielvorgabe& v, std::int32_t schritt) {
    return schritt * v.zeitabstand;
}

// Transport data uses one plane, which only field 2 moves in time. For flow, field 3 falls under
// default: it differs from the uniform flow in its velocities alone.
double beispielpotential(const rbeispielvorgabe& v, double x, double y, double t) {
    if (!beispielstroemung(v)) {
        return 10 + 0.01 * x + 0.001 * y + (v.feld == 2 ? 0.1 * t : 0.0);
    }
    switch (v.feld) {
    case 1: {
        // Held at 1 or more, where the full drawdown is reached. In a square of side 1000 the
        // potential at r = 10 is 5 * ln(100) / ln(1000) = 3.33 below basis once the time factor is
        // 1.
        const double r = std::max(std::hypot(x - 0.5 * v.breite, y - 0.5 * v.hoehe), 1.0);
        const double gross = brunnenradius(v);
        return basis(v) - absenkung * std::log(gross / r) / std::log(gross) * zeitfaktor(v, t);
    }
    case 2: return basis(v) - gefaelle * (x - 0.5 * v.breite) + anstieg * t;
    case 4: return v.feldc + v.feldalpha * x + v.feldbeta * t;
    case 5: {
        // The square of the head falls linearly across the width: feldh1 = 10 and feldh2 = 6 give
        // sqrt(68), about 8.25, in the middle.
        const double a = v.feldh1 * v.feldh1, b = v.feldh2 * v.feldh2;
        return std::sqrt(a - (a - b) * x / v.breite);
    }
    // x serves as the radius, so the well stands at the left edge.
    case 6: return v.feldc - theisabsenkung(v, x, t);
    default: return basis(v) - gefaelle * (x - 0.5 * v.breite);
    }
}

// Works at the element's centroid. w[0] and w[1] follow Darcy's law, minus permeability times
// gradient, and w[2] is the potential there above basis - 20; field 3 sets its own values.
void beispielgeschwindigkeit(const rbeispielvorgabe& v, std::int32_t e, double t, double w[3]) {
    double x = 0, y = 0;
    for (int j = 0; j < 3; ++j) {
        x += beispielx(v, beispielelementknoten(v, e, j));
        y += beispiely(v, beispielelementknoten(v, e, j));
    }
    x /= 3;
    y /= 3;
    double gx = -gefaelle;
    double gy = 0;
    if (v.feld == 1) {
        const double dx = x - 0.5 * v.breite;
        const double dy = y - 0.5 * v.hoehe;
        const double r = std::max(std::hypot(dx, dy), 1.0);
        const double dhdr = absenkung / std::log(brunnenradius(v)) / r * zeitfaktor(v, t);
        gx = dhdr * dx / r;
        gy = dhdr * dy / r;
    } else if (v.feld == 6) {
        gx = theisgefaelle(v, x, t);
    }
    const std::int32_t s = beispielelementboden(v, e);
    if (v.feld == 3) {
        const double q = khx(s) * gefaelle;
        // t comes from step times zeitabstand, and dividing again can miss the whole number
        // slightly; rounding makes the comparison with 2 hold. The flow goes along +x up to step
        // 1, +y in step 2 and -x from step 3 on.
        const double schritt = std::nearbyint(t / v.zeitabstand);
        w[0] = schritt <= 1 ? q : schritt >= 3 ? -q : 0.0;
        w[1] = schritt == 2 ? q : 0.0;
        w[2] = basis(v) - (basis(v) - 20);
        return;
    }
    w[0] = -khx(s) * gx;
    w[1] = -(v.isotrop ? khx(s) : khy(s)) * gy;
    w[2] = beispielpotential(v, x, y, t) - (basis(v) - 20);
}

double beispielmenge(const rbeispielvorgabe& v, std::int32_t k, double t) {
    const std::int32_t netz = (v.nx + 1) * (v.ny + 1);
    if (k > netz) {
        return 0;
    }
    if (v.feld == 1) {
        return k == brunnenknoten(v) ? -brunnenmenge * zeitfaktor(v, t) : 0.0;
    }
    const std::int32_t i = (k - 1) % (v.nx + 1);
    if (v.feld == 6) {
        // The rate along the axis, shared as linear elements share a line load.
        const std::int32_t j = (k - 1) / (v.nx + 1);
        // With ny = 4 the two corners get 1/8 and the three nodes between them 1/4, which adds up
        // to 1, so the edge as a whole yields q.
        const double anteil = (j == 0 || j == v.ny ? 0.5 : 1.0) / v.ny;
        return i == 0 && t > 0 ? -beispieltheis(v).q * anteil : 0.0;
    }
    // What enters at the left edge leaves at the right one, so the flows add up to zero at each
    // time.
    const double q = 0.001 * (1 + t);
    return i == 0 ? q : i == v.nx ? -q : 0.0;
}

double beispielmengedeck(const rbeispielvorgabe& v, std::int32_t k, double t) {
    return 1e-6 * (beispielokds(v, k) - beispielpotential(v, beispielx(v, k), beispiely(v, k), t));
}

// Neighbouring element numbers differ, and each value flips with the next step: element 1 gives 0
// in step 1 and 1 in step 2.
std::uint8_t beispielaktiv(const rbeispielvorgabe&, std::int32_t e, std::int32_t schritt) {
    return static_cast<std::uint8_t>((e + schritt) % 2);
}

// t and s are soil 1's khx and ss times the height, whatever other soils the mesh has. rmin is
// half a cell: 50 for a width of 1000 and 10 columns.
rtheis beispieltheis(const rbeispielvorgabe& v) {
    rtheis w;
    w.q = brunnenmenge;
    w.t = khx(1) * v.hoehe;
    w.s = 1e-4 * v.hoehe;
    w.rmin = 0.5 * v.breite / std::max(v.nx, 1);
    return w;
}

std::int32_t beispielsicker(const rbeispielvorgabe& v) {
    return v.sicker >= 0 ? v.sicker : v.systemart + 1;
}

// Fills in what a file of this kind and version stores, under the same conditions as the writers,
// so the result can be held against a soil read back from the file.
tbod beispielboden(const rbeispielvorgabe& v, std::int32_t s) {
    tbod b;
    const bool stroemung = beispielstroemung(v);
    const std::int32_t version = beispielversion(v);
    if ((stroemung && version >= 2) || (!stroemung && version >= 3)) {
        for (std::uint16_t c : namenszeichen(s)) {
            utf8anhaengen(b.bezei, c);
        }
    }
    b.khx = khx(s);
    b.khy = v.isotrop ? khx(s) : khy(s);
    const bool leakyart = v.systemart == 0 || v.systemart == 4;
    b.kv = leakyart ? 1e-7 * s : 0.0;
    // The powers of two, 0.5, 0.25 and on, are exact in binary; the other series starts 0.15, 0.2.
    b.neff = v.neffzweierpotenz ? std::ldexp(1.0, -s) : 0.1 + 0.05 * s;
    if ((stroemung && !altformat(v) && version >= 2) || (!stroemung && version >= 3)) {
        b.ss = 1e-4 * s;
    }
    if (!stroemung) {
        // Such files have no soil section, so khx and the other values set above are dropped too.
        if (version < 3) {
            return tbod{};
        }
        b.alph_l = v.waerme ? -1.0 * s : 10.0 * s;
        b.alph_t = 1.0 * s;
        b.dm = 1e-9 * s;
        b.sorp = 0.1 * s;
        b.lambda = 4.2e6 + s;
        b.vol_waermekapazitaet_c_boden = b.alph_t;
        b.waermeleitfaehigkeit_lambda = b.dm;
        b.waermedispersion = b.sorp;
        return b;
    }
    if (v.systemart == 2 || v.systemart == 3 || v.systemart == 6 || v.systemart == 7) {
        b.kpktkr = 4;
        const double druck[5] = {0, -10, -5, -1, 0};
        const double kr[5] = {0, 0.01, 0.1, 0.5, 1.0};
        for (std::size_t i = 1; i <= 4; ++i) {
            b.fpwkr[i] = druck[i];
            b.fkr[i] = kr[i];
        }
        if (version >= 2 && v.systemart > 3) {
            b.kpktnw = 4;
            const double nw[5] = {0, 0.05, 0.1, 0.2, 0.3};
            for (std::size_t i = 1; i <= 4; ++i) {
                b.fpwnw[i] = druck[i];
                b.fnw[i] = nw[i] * (1 + 0.1 * (s - 1));
            }
        }
    }
    // Theis's formula assumes a constant conductivity, so field 6 gets no table over time.
    if (version >= 3 && s == 1 && v.feld != 6) {
        b.kpktdurch = 3;
        const double zeit[4] = {0, 0, 100, 200};
        const double wert[4] = {0, 1.0, 0.5, 0.8};
        for (std::size_t i = 1; i <= 3; ++i) {
            b.fdurchzeit[i] = zeit[i];
            b.fdurchwert[i] = wert[i];
        }
    }
    return b;
}

// Without a stream schreiben has nothing that can fail, so its result isn't used. Sections are
// appended to the caller's list, which isn't cleared first.
std::vector<unsigned char> beispieldatei(const rbeispielvorgabe& v, std::vector<rbeispielabschnitt>* abschnitte) {
    tsenke s(nullptr);
    s.abschnitte = abschnitte;
    schreiben(s, v);
    return std::move(s.bytes);
}

bool beispieldateischreiben(const rbeispielvorgabe& v, const std::string& pfad) {
    tbufstream datei(pfad, stanlegen);
    if (datei.status != stok) {
        return false;
    }
    tsenke s(&datei);
    if (!schreiben(s, v)) {
        return false;
    }
    // The status is read after closing as well, so an error at that point still gives false.
    datei.schliessen();
    return datei.status == stok;
}
