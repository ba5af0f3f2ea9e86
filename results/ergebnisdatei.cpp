#include "results/ergebnisdatei.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/dateien.h"
#include "base/dialogs/uebersetzer.h"
#include "base/parallel.h"
#include "base/textcodec.h"
#include "base/zahltext.h"
#include "results/ergebnisdaten.h"
#include "results/knotenwerte.h"

namespace {

// The arrow again at scope end, however the reading ends.
class tpfeilamende {
public:
    tpfeilamende() = default;
    ~tpfeilamende() { ergebnisumgebung->mauszeiger(tmauszeiger::pfeil); }
    tpfeilamende(const tpfeilamende&) = delete;
    tpfeilamende& operator=(const tpfeilamende&) = delete;
};

// Why a read stopped; the first cause is kept.
enum class tlesefehler { keiner, kurz, negativ, gemeldet, knotennummer, bodennummer, entartet, koordinate, namenlaenge };

// Reads through a tbufstream and checks every claim against the bytes left.
class tleser {
public:
    tleser(tbufstream& s, std::int64_t dateigroesse) : strom_(s), groesse_(dateigroesse) {}

    tlesefehler fehler = tlesefehler::keiner;
    std::int32_t fehlerstelle = 0;             // element or node of the fault

    bool gut() const { return fehler == tlesefehler::keiner; }
    void scheitern(tlesefehler f, std::int32_t stelle = 0) {
        if (gut()) {
            fehler = f;
            fehlerstelle = stelle;
        }
    }

    std::int32_t ganz() {
        std::int32_t w = 0;
        if (gut() && strom_.intread(w) != 4) {
            scheitern(tlesefehler::kurz);
        }
        return gut() ? w : 0;
    }
    double reell() {
        double w = 0;
        if (gut() && strom_.doubread(w) != 8) {
            scheitern(tlesefehler::kurz);
        }
        return gut() ? w : 0.0;
    }
    // A count that must not be negative.
    std::int32_t anzahl() {
        const std::int32_t n = ganz();
        if (n < 0) {
            scheitern(tlesefehler::negativ);
            return 0;
        }
        return n;
    }
    // n bytes in one piece; refused before reading when the file is shorter.
    bool block(void* ziel, std::int64_t n) {
        if (!gut()) {
            return false;
        }
        if (n < 0 || n > rest()) {
            scheitern(tlesefehler::kurz);
            return false;
        }
        auto* p = static_cast<unsigned char*>(ziel);
        while (n > 0) {
            const std::int32_t stueck = static_cast<std::int32_t>(std::min<std::int64_t>(n, 1 << 30));
            if (strom_.read(p, stueck) != stueck) {
                scheitern(tlesefehler::kurz);
                return false;
            }
            p += stueck;
            n -= stueck;
        }
        return true;
    }
    void ueberspringen(std::int64_t n) {
        if (!gut()) {
            return;
        }
        if (n < 0 || n > rest() || !strom_.setposition(strom_.getposition() + n)) {
            scheitern(tlesefehler::kurz);
        }
    }
    std::int64_t rest() { return groesse_ - strom_.getposition(); }
    std::int64_t position() { return strom_.getposition(); }

private:
    tbufstream& strom_;
    std::int64_t groesse_;
};

std::int32_t ganzaus(const unsigned char* p) {
    std::int32_t w;
    std::memcpy(&w, p, 4);
    return w;
}

double reellaus(const unsigned char* p) {
    double w;
    std::memcpy(&w, p, 8);
    return w;
}

// A soil name: Windows-1252 bytes or UTF-16LE units. A byte the code page
// leaves undefined shows as U+FFFD: the name is only displayed, where an
// invisible control character would hide the fault.
std::string namezuutf8(const unsigned char* p, std::int32_t n, bool einbyte) {
    if (einbyte) {
        return windows1252zuutf8(std::string(p, p + n), tcp1252luecke::ersatzzeichen);
    }
    std::u16string einheiten(static_cast<std::size_t>(n), u'\0');
    for (std::size_t i = 0; i < einheiten.size(); ++i) {
        einheiten[i] = static_cast<char16_t>(p[2 * i] | (p[2 * i + 1] << 8));
    }
    return utf16zuutf8(einheiten);
}

// What the static part reads, kept as the file's bytes apart from
// ergebnisdaten and checked there; decoded into the arrays only when whole.
struct rstatischteil {
    std::int32_t kel = 0, kkn = 0, kba = 0, systemart = -1, sicker = 0;
    std::int32_t waermedaten = schalternein;
    bool mitelementaktiv = false, mitbodennamen = false;
    bool mitgwl = false, mitds = false;
    double waermekapazitaetwasser = 0;
    rbod boeden{};
    std::int64_t knotensatz = 16, mengensatz = 12;
    std::int64_t werteanfang = 0;  // offset of the first potential
    std::vector<unsigned char> elemente, knoten, potentiale, geschwindigkeiten, mengen;
    std::vector<unsigned char> roh;            // a soil name
    std::string dateiname;                     // of the file being read, for the messages
};

rstatischteil lesepuffer;                      // its buffers grow to the largest file read

bool kapazitaetpruefen(tleser& l, std::int32_t n, std::int32_t maximum, std::string_view was, bool still) {
    if (!l.gut()) {
        return false;
    }
    if (!anzahlpruefen(n, maximum, was, still)) {
        l.scheitern(tlesefehler::gemeldet);
        return false;
    }
    return true;
}

// The kind names the system in every text: it must be one of the table.
bool systemartpruefen(tleser& l, const rstatischteil& t, bool still) {
    if (t.systemart >= 0 && t.systemart <= 7) {
        return true;
    }
    if (!still) {
        ergebnisumgebung->meldung("Fehler", "Datei " + alsname(t.dateiname) + " |nicht vom geeigneten Typ|", "  OK  |");
    }
    l.scheitern(tlesefehler::gemeldet);
    return false;
}

// The counts of elements and nodes that open both kinds of static part.
bool netzgroessenlesen(tleser& l, rstatischteil& t, bool still) {
    ergebnisumgebung->mauszeiger(tmauszeiger::sanduhr);
    t.kel = l.anzahl();
    if (!kapazitaetpruefen(l, t.kel, maxelemente, "Elemente", still)) {
        return false;
    }
    t.kkn = l.anzahl();
    return kapazitaetpruefen(l, t.kkn, maxknoten, "Knoten", still);
}

// One section's bytes; the buffer only grows, so a second file of the same
// size reads without allocating. pruefen sees each piece of whole records
// (first record, count) right after it is read, while it is still in the
// cache; it returns false after it has recorded the fault. Pieces of 1 MiB:
// smaller reads cost more in calls than they gain in cache.
template <class F>
bool abschnittlesen(tleser& l, std::vector<unsigned char>& puffer, std::int64_t n, std::int64_t satz, F pruefen) {
    if (!l.gut() || n < 0 || n > l.rest()) {
        l.scheitern(tlesefehler::kurz);
        return false;
    }
    if (puffer.size() < static_cast<std::size_t>(n)) {
        puffer.resize(static_cast<std::size_t>(n));
    }
    const std::int64_t stueck = satz * std::max<std::int64_t>(1, (std::int64_t{1} << 20) / satz);
    for (std::int64_t von = 0; von < n; von += stueck) {
        const std::int64_t laenge = std::min(stueck, n - von);
        if (!l.block(puffer.data() + von, laenge) || !pruefen(von / satz, laenge / satz)) {
            return false;
        }
    }
    return true;
}

bool abschnittlesen(tleser& l, std::vector<unsigned char>& puffer, std::int64_t n) {
    if (!l.gut() || n < 0 || n > l.rest()) {
        l.scheitern(tlesefehler::kurz);
        return false;
    }
    if (puffer.size() < static_cast<std::size_t>(n)) {
        puffer.resize(static_cast<std::size_t>(n));
    }
    return l.block(puffer.data(), n);
}

const unsigned char* elementsatz(const rstatischteil& t, std::int32_t e) {
    return t.elemente.data() + std::int64_t{16} * (e - 1);
}

// Whether the three node numbers of each of n element records at p lie in
// 1..kkn, without a branch per record.
bool knotennummerninnen(const unsigned char* p, std::int64_t n, std::uint32_t kkn) {
#if defined(__SSE2__)
    // k - 1 below kkn as unsigned is, with the sign bits flipped, a signed
    // comparison; the fourth lane holds the soil.
    const __m128i eins = _mm_set1_epi32(1);
    const __m128i vorzeichen = _mm_set1_epi32(std::numeric_limits<std::int32_t>::min());
    const __m128i grenze = _mm_xor_si128(_mm_set1_epi32(static_cast<std::int32_t>(kkn)), vorzeichen);
    const __m128i knotenspalten = _mm_set_epi32(0, -1, -1, -1);
    __m128i aussen = _mm_setzero_si128();
    for (std::int64_t e = 0; e < n; ++e) {
        const __m128i satz = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * e));
        const __m128i k = _mm_xor_si128(_mm_sub_epi32(satz, eins), vorzeichen);
        aussen = _mm_or_si128(aussen, _mm_andnot_si128(_mm_cmplt_epi32(k, grenze), knotenspalten));
    }
    return _mm_movemask_epi8(aussen) == 0;
#else
    bool gut = true;
    for (std::int64_t e = 0; e < n; ++e) {
        // k - 1 below N as unsigned: 1 <= k <= N.
        const unsigned char* q = p + 16 * e;
        const auto innen = [kkn](const unsigned char* k) {
            return static_cast<unsigned>(static_cast<std::uint32_t>(ganzaus(k)) - 1u < kkn);
        };
        gut &= (innen(q) & innen(q + 4) & innen(q + 8)) != 0;
    }
    return gut;
#endif
}

// Whether x and y of each of n node records of satz bytes at p are finite.
bool koordinatenendlich(const unsigned char* p, std::int64_t n, std::int64_t satz) {
#if defined(__SSE2__)
    // x - x is 0 exactly for a finite x and NaN otherwise.
    __m128d unendlich = _mm_setzero_pd();
    for (std::int64_t k = 0; k < n; ++k) {
        const __m128d xy = _mm_loadu_pd(reinterpret_cast<const double*>(p + satz * k));
        unendlich = _mm_or_pd(unendlich, _mm_cmpneq_pd(_mm_sub_pd(xy, xy), _mm_setzero_pd()));
    }
    return _mm_movemask_pd(unendlich) == 0;
#else
    bool gut = true;
    for (std::int64_t k = 0; k < n; ++k) {
        const double x = reellaus(p + satz * k);
        const double y = reellaus(p + satz * k + 8);
        gut &= (x - x) == 0.0 && (y - y) == 0.0;
    }
    return gut;
#endif
}

// Elements: E x (node 1, node 2, node 3, soil); node numbers must lie in 1..N.
void elementelesen(tleser& l, rstatischteil& t) {
    const auto kkn = static_cast<std::uint32_t>(t.kkn);
    abschnittlesen(l, t.elemente, std::int64_t{16} * t.kel, 16, [&](std::int64_t erster, std::int64_t anzahl) {
        const unsigned char* p = t.elemente.data() + 16 * erster;
        if (knotennummerninnen(p, anzahl, kkn)) {
            return true;
        }
        for (std::int64_t e = 0; e < anzahl; ++e) {
            for (int j = 0; j < 3; ++j) {
                const std::int32_t k = ganzaus(p + 16 * e + 4 * j);
                if (k < 1 || k > t.kkn) {
                    l.scheitern(tlesefehler::knotennummer, static_cast<std::int32_t>(erster + e + 1));
                    return false;
                }
            }
        }
        return true;
    });
}

// Nodes: N x (x, y, [UKGwl, OKGwl], [OKDs]).
void knotenlesen(tleser& l, rstatischteil& t, bool mitgwl, bool mitds) {
    t.mitgwl = mitgwl;
    t.mitds = mitds;
    t.knotensatz = 16 + (mitgwl ? 16 : 0) + (mitds ? 8 : 0);
    const std::int64_t satz = t.knotensatz;
    abschnittlesen(l, t.knoten, satz * t.kkn, satz, [&](std::int64_t erster, std::int64_t anzahl) {
        const unsigned char* p = t.knoten.data() + satz * erster;
        if (koordinatenendlich(p, anzahl, satz)) {
            return true;
        }
        for (std::int64_t k = 0; k < anzahl; ++k) {
            // Coordinates reach pixel arithmetic everywhere: they must be numbers.
            if (!std::isfinite(reellaus(p + satz * k)) || !std::isfinite(reellaus(p + satz * k + 8))) {
                l.scheitern(tlesefehler::koordinate, static_cast<std::int32_t>(erster + k + 1));
                return false;
            }
        }
        return true;
    });
}

// Elements per range below which a loop stays in one thread.
constexpr std::size_t mindestanzahl = 16384;

// Every element's soil in 1..S, and no triangle of zero area: the node
// gradients solve one 3 x 3 system per element. A bad soil number is
// reported before any degenerate triangle, each the first of its kind.
// Ranges of elements are checked in parallel; the first of each kind is
// the first of the first range that has one.
void netzpruefen(tleser& l, rstatischteil& t) {
    if (!l.gut()) {
        return;
    }
    const unsigned char* elemente = t.elemente.data();
    const unsigned char* knoten = t.knoten.data();
    const std::int64_t satz = t.knotensatz;
    const auto kba = static_cast<std::uint32_t>(t.kba);
    struct rfund {
        std::int32_t boden = 0, entartet = 0;  // the first element of each kind, 0 for none
    };
    std::vector<rfund> funde(parallelteile(static_cast<std::size_t>(t.kel), mindestanzahl));
    const std::size_t teile = parallelbereiche(static_cast<std::size_t>(t.kel), mindestanzahl,
                                               [&](std::size_t nummer, std::size_t von, std::size_t bis) {
        rfund& f = funde[nummer];
        for (std::size_t i = von; i < bis; ++i) {
            const unsigned char* p = elemente + 16 * i;
            const auto e = static_cast<std::int32_t>(i + 1);
            if (static_cast<std::uint32_t>(ganzaus(p + 12)) - 1u >= kba) {
                f.boden = e;
                return;
            }
            if (f.entartet == 0) {
                tmatrix3 m{};
                for (int j = 0; j < 3; ++j) {
                    const unsigned char* k = knoten + satz * (ganzaus(p + 4 * j) - 1);
                    m[static_cast<std::size_t>(j)] = {reellaus(k), reellaus(k + 8), 1.0};
                }
                if (determinante3(m) == 0.0) {
                    f.entartet = e;
                }
            }
        }
    });
    for (std::size_t i = 0; i < teile; ++i) {
        if (funde[i].boden != 0) {
            l.scheitern(tlesefehler::bodennummer, funde[i].boden);
            return;
        }
    }
    for (std::size_t i = 0; i < teile; ++i) {
        if (funde[i].entartet != 0) {
            l.scheitern(tlesefehler::entartet, funde[i].entartet);
            return;
        }
    }
}

// A table of (pressure head or time, value) pairs; at most 20 points.
void tabellelesen(tleser& l, std::int32_t& anzahl, tfkr& x, tfkr& y, bool still) {
    anzahl = l.anzahl();
    if (!kapazitaetpruefen(l, anzahl, maxtabellenpunkte, "Tabellenpunkte", still)) {
        anzahl = 0;
        return;
    }
    for (std::int32_t i = 1; i <= anzahl; ++i) {
        x[static_cast<std::size_t>(i)] = l.reell();
        y[static_cast<std::size_t>(i)] = l.reell();
    }
    if (!l.gut()) {
        anzahl = 0;
    }
}

// The number of soils, at most the table's 50.
bool bodenanzahllesen(tleser& l, rstatischteil& t, bool still) {
    t.kba = l.anzahl();
    return kapazitaetpruefen(l, t.kba, maxboeden, "Böden", still);
}

void bodennamenleeren(rstatischteil& t) {
    for (std::int32_t s = 1; s <= t.kba; ++s) {
        t.boeden[static_cast<std::size_t>(s)].bezei.clear();
    }
}

// A soil name's length, 0..255; -1 when it cannot be read or lies outside.
std::int32_t namenlaengelesen(tleser& l) {
    const std::int32_t laenge = l.ganz();
    if (!l.gut()) {
        return -1;
    }
    if (laenge < 0 || laenge > 255) {
        l.scheitern(tlesefehler::namenlaenge);
        return -1;
    }
    return laenge;
}

// Permeabilities (kv only with a leaky layer) and effective porosity.
void durchlaessigkeitlesen(tleser& l, tbod& b, bool leaky) {
    b.khx = l.reell();
    b.khy = l.reell();
    if (leaky) {
        b.kv = l.reell();
    }
    b.neff = l.reell();
}

void bodennamelesen(tleser& l, rstatischteil& t, tbod& b, std::int32_t laenge, bool einbyte) {
    const std::int64_t n = einbyte ? laenge : 2 * std::int64_t{laenge};
    if (abschnittlesen(l, t.roh, n)) {
        b.bezei = namezuutf8(t.roh.data(), laenge, einbyte);
    }
}

void stroemungsdatenlesen(tleser& l, rstatischteil& t, std::int32_t v, bool a, bool& nochmal, bool still) {
    t.boeden[1].kpktnw = 0;
    const std::int32_t art = l.ganz();
    if (!l.gut()) {
        return;
    }
    t.systemart = art;
    t.mitelementaktiv = v >= 4 && (art == 0 || art == 4);
    if (!systemartpruefen(l, t, still) || !netzgroessenlesen(l, t, still)) {
        return;
    }
    const bool leaky = art == 0 || art == 4;
    const std::int64_t anzh = l.anzahl();
    const std::int64_t anzq = l.anzahl();
    l.ueberspringen(12 * anzh);
    l.ueberspringen(12 * anzq);
    if (a) {
        l.ueberspringen(12 * std::int64_t{l.anzahl()});
        l.ueberspringen(16 * std::int64_t{l.anzahl()});
    }
    if (leaky) {
        l.ueberspringen(12 * std::int64_t{l.anzahl()});
    }
    elementelesen(l, t);
    knotenlesen(l, t, art == 0 || art == 1 || art == 4 || art == 5, leaky);
    t.sicker = l.ganz();
    if (!bodenanzahllesen(l, t, still)) {
        return;
    }
    netzpruefen(l, t);
    bodennamenleeren(t);
    if (v >= 2 && l.gut()) {
        t.mitbodennamen = true;
        for (std::int32_t s = 1; s <= t.kba && l.gut(); ++s) {
            tbod& b = t.boeden[static_cast<std::size_t>(s)];
            const std::int32_t laenge = namenlaengelesen(l);
            if (laenge < 0) {
                // The names may be one byte a character: the caller reads again.
                nochmal = l.fehler == tlesefehler::namenlaenge;
                return;
            }
            bodennamelesen(l, t, b, laenge, v <= 2 || nochmal);
            if (!a) {
                b.ss = l.reell();
            }
        }
        nochmal = false;
    }
    for (std::int32_t s = 1; s <= t.kba; ++s) {
        durchlaessigkeitlesen(l, t.boeden[static_cast<std::size_t>(s)], leaky);
    }
    if (art == 2 || art == 3 || art == 6 || art == 7) {
        for (std::int32_t s = 1; s <= t.kba && l.gut(); ++s) {
            tbod& b = t.boeden[static_cast<std::size_t>(s)];
            tabellelesen(l, b.kpktkr, b.fpwkr, b.fkr, still);
            b.kpktnw = 0;
            if (v >= 2 && art > 3) {
                tabellelesen(l, b.kpktnw, b.fpwnw, b.fnw, still);
            }
        }
    }
    for (std::int32_t s = 1; s <= maxboeden; ++s) {
        t.boeden[static_cast<std::size_t>(s)].kpktdurch = 0;
    }
    if (v >= 3) {
        for (std::int32_t s = 1; s <= t.kba && l.gut(); ++s) {
            tbod& b = t.boeden[static_cast<std::size_t>(s)];
            tabellelesen(l, b.kpktdurch, b.fdurchzeit, b.fdurchwert, still);
        }
    }
    t.werteanfang = l.position();
    abschnittlesen(l, t.potentiale, std::int64_t{8} * t.kkn);
    abschnittlesen(l, t.geschwindigkeiten, std::int64_t{24} * t.kel);
    t.mengensatz = leaky ? 20 : 12;
    abschnittlesen(l, t.mengen, t.mengensatz * t.kkn);
}

void transportdatenlesen(tleser& l, rstatischteil& t, std::int32_t v, bool still) {
    t.systemart = -1;
    t.waermedaten = schalternein;
    if (v >= 2) {
        t.systemart = l.ganz();
        if (l.gut() && !systemartpruefen(l, t, still)) {
            return;
        }
    }
    if (!netzgroessenlesen(l, t, still)) {
        return;
    }
    elementelesen(l, t);
    if (!l.gut()) {
        return;
    }
    std::int32_t groesste = 0;
    for (std::int32_t e = 1; e <= t.kel; ++e) {
        const std::int32_t b = ganzaus(elementsatz(t, e) + 12);
        if (b < 1) {
            l.scheitern(tlesefehler::bodennummer, e);
            return;
        }
        groesste = std::max(groesste, b);
    }
    // The soils are records of a table of 50.
    if (!kapazitaetpruefen(l, groesste, maxboeden, "Böden", still)) {
        return;
    }
    t.kba = groesste;
    knotenlesen(l, t, false, false);
    bodennamenleeren(t);
    if (v >= 3) {
        t.mitbodennamen = true;
        if (!bodenanzahllesen(l, t, still)) {
            return;
        }
        const bool leaky = t.systemart == 0 || t.systemart == 4;
        for (std::int32_t s = 1; s <= t.kba && l.gut(); ++s) {
            tbod& b = t.boeden[static_cast<std::size_t>(s)];
            const std::int32_t laenge = namenlaengelesen(l);
            if (laenge < 0) {
                return;
            }
            bodennamelesen(l, t, b, laenge, false);
            durchlaessigkeitlesen(l, b, leaky);
            b.ss = l.reell();
            b.alph_l = l.reell();
            b.alph_t = l.reell();
            b.dm = l.reell();
            b.sorp = l.reell();
            b.lambda = l.reell();
            if (b.alph_l < 0) {
                t.waermedaten = schalterja;
            }
            b.vol_waermekapazitaet_c_boden = b.alph_t;
            b.waermeleitfaehigkeit_lambda = b.dm;
            b.waermedispersion = b.sorp;
            t.waermekapazitaetwasser = b.lambda;
        }
    }
    netzpruefen(l, t);
    t.werteanfang = l.position();
    abschnittlesen(l, t.potentiale, std::int64_t{8} * t.kkn);
}

// The velocities of elements von + 1 .. bis over neff into vx and vy, and
// their records into vxydicke when it is given.
void geschwindigkeitenbereich(const rgeschwindigkeitaus& g, double* vxy, double* vx, double* vy, std::size_t von,
                              std::size_t bis) {
    if (vxy != nullptr) {
        std::memcpy(vxy + 3 * von + 1, g.drei + 24 * von, 24 * (bis - von));
    }
    for (std::size_t e = von + 1; e <= bis; ++e) {
        g(e, vx[e], vy[e]);
    }
}

// The same for all elements, ranges of them in parallel.
void geschwindigkeitenaus(const unsigned char* drei, double* vxy, double* vx, double* vy) {
    const auto kel = static_cast<std::size_t>(ergebnisdaten.kel);
    if (kel == 0) {
        return;
    }
    const rgeschwindigkeitaus g(drei, ergebnisdaten.elementboden.data());
    parallelbereiche(kel, mindestanzahl, [&](std::size_t, std::size_t von, std::size_t bis) {
        geschwindigkeitenbereich(g, vxy, vx, vy, von, bis);
    });
}

// The extent of the node coordinates.
struct rausdehnung {
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
};

// Node records of satz bytes into the node arrays for nodes von + 1 .. bis;
// the extent of their coordinates, in node order.
template <std::int64_t satz>
rausdehnung knotenrecords(const unsigned char* p, std::size_t von, std::size_t bis) {
    auto& d = ergebnisdaten;
    double* x = d.knotenx.data();
    double* y = d.knoteny.data();
    double* u = d.ukgwl.data();
    double* o = d.okgwl.data();
    double* ds = d.okds.data();
    p += satz * static_cast<std::int64_t>(von);
    rausdehnung a{reellaus(p), reellaus(p), reellaus(p + 8), reellaus(p + 8)};
    for (std::size_t k = von + 1; k <= bis; ++k, p += satz) {
        const double xk = reellaus(p);
        const double yk = reellaus(p + 8);
        x[k] = xk;
        y[k] = yk;
        if constexpr (satz >= 32) {
            u[k] = reellaus(p + 16);
            o[k] = reellaus(p + 24);
        }
        if constexpr (satz == 40) {
            ds[k] = reellaus(p + 32);
        }
        a.xmin = std::min(a.xmin, xk);
        a.xmax = std::max(a.xmax, xk);
        a.ymin = std::min(a.ymin, yk);
        a.ymax = std::max(a.ymax, yk);
    }
    return a;
}

// The values of nodes von + 1 .. bis into the arrays: potentials and, for
// flow files, start potentials and quantities.
void knotenwertebereich(const rstatischteil& t, bool stroemung, std::size_t von, std::size_t bis) {
    auto& d = ergebnisdaten;
    const std::size_t n = bis - von;
    std::memcpy(&d.potential[von + 1], t.potentiale.data() + 8 * von, 8 * n);
    if (!stroemung) {
        return;
    }
    std::memcpy(&d.potentialstart[von + 1], t.potentiale.data() + 8 * von, 8 * n);
    const auto satz = static_cast<std::size_t>(t.mengensatz);
    const unsigned char* m = t.mengen.data() + satz * von;
    double* menge = d.wassermenge.data();
    double* deck = d.wassermengedeck.data();
    if (satz == 20) {
        for (std::size_t k = von + 1; k <= bis; ++k, m += 20) {
            menge[k] = reellaus(m + 4);
            deck[k] = reellaus(m + 12);
        }
    } else {
        for (std::size_t k = von + 1; k <= bis; ++k, m += 12) {
            menge[k] = reellaus(m + 4);
        }
    }
}

// The node records and values of nodes von + 1 .. bis into the arrays; the
// extent of their coordinates.
rausdehnung knotenbereich(const rstatischteil& t, bool stroemung, std::size_t von, std::size_t bis) {
    const unsigned char* p = t.knoten.data();
    rausdehnung a;
    switch (t.knotensatz) {
    case 16: a = knotenrecords<16>(p, von, bis); break;
    case 32: a = knotenrecords<32>(p, von, bis); break;
    default: a = knotenrecords<40>(p, von, bis); break;
    }
    knotenwertebereich(t, stroemung, von, bis);
    return a;
}

// The values of a static part whose mesh is in the arrays already, ranges
// of elements and of nodes in one parallel loop.
void werteuebernehmen(const rstatischteil& t, bool stroemung) {
    auto& d = ergebnisdaten;
    d.elementaktiv.clear();
    d.lesezeit = 0;
    d.aktuellezeit = 0;
    const auto kel = static_cast<std::size_t>(d.kel);
    const auto kkn = static_cast<std::size_t>(d.kkn);
    const rgeschwindigkeitaus geschwindigkeit(t.geschwindigkeiten.data(), d.elementboden.data());
    const std::size_t elementteile = stroemung && kel > 0 ? parallelteile(kel, mindestanzahl) : 0;
    const std::size_t knotenteile = kkn > 0 ? parallelteile(kkn, mindestanzahl) : 0;
    parallelbereiche(elementteile + knotenteile, 1, [&](std::size_t, std::size_t erster, std::size_t letzter) {
        for (std::size_t i = erster; i < letzter; ++i) {
            if (i < elementteile) {
                geschwindigkeitenbereich(geschwindigkeit, d.vxydicke.data(), d.elementvx.data(), d.elementvy.data(),
                                         kel * i / elementteile, kel * (i + 1) / elementteile);
            } else {
                const std::size_t j = i - elementteile;
                knotenwertebereich(t, stroemung, kkn * j / knotenteile, kkn * (j + 1) / knotenteile);
            }
        }
    });
}

// Decodes a whole static part into ergebnisdaten, ranges of nodes and of
// elements in parallel. The arrays keep their addresses: the plot objects
// hold on to them between calls.
void uebernehmen(const rstatischteil& t, const rkennung& k) {
    auto& d = ergebnisdaten;
    d.kel = t.kel;
    d.kkn = t.kkn;
    d.kba = t.kba;
    d.systemart = t.systemart;
    d.stroemungsdaten = k.stroemung;
    d.kennungsversion = k.version;
    d.altformat = k.altformat;
    d.mitbodennamen = t.mitbodennamen;
    d.mitelementaktiv = t.mitelementaktiv;
    d.elementaktiv.clear();
    d.lesezeit = 0;
    d.aktuellezeit = 0;
    for (std::size_t s = 1; s <= maxboeden; ++s) {
        const tbod alt = d.boeden[s];
        d.boeden[s] = t.boeden[s];
        d.boeden[s].sumqv_pos = alt.sumqv_pos;   // the reader leaves them
        d.boeden[s].sumqv_neg = alt.sumqv_neg;
    }
    const auto kel = static_cast<std::size_t>(t.kel);
    const auto kkn = static_cast<std::size_t>(t.kkn);
    std::int32_t* knoten = d.elementknoten.data() + 1;
    std::int32_t* boden = d.elementboden.data() + 1;
    const unsigned char* elemente = t.elemente.data();
    const rgeschwindigkeitaus geschwindigkeit(t.geschwindigkeiten.data(), d.elementboden.data());
    // Ranges of elements, then ranges of nodes, all in one parallel loop.
    const std::size_t elementteile = kel > 0 ? parallelteile(kel, mindestanzahl) : 0;
    const std::size_t knotenteile = kkn > 0 ? parallelteile(kkn, mindestanzahl) : 0;
    std::vector<rausdehnung> teil(knotenteile);
    parallelbereiche(elementteile + knotenteile, 1, [&](std::size_t, std::size_t erster, std::size_t letzter) {
        for (std::size_t i = erster; i < letzter; ++i) {
            if (i < elementteile) {
                const std::size_t von = kel * i / elementteile;
                const std::size_t bis = kel * (i + 1) / elementteile;
                const unsigned char* p = elemente + 16 * von;
                for (std::size_t e = von; e < bis; ++e, p += 16) {
                    std::memcpy(knoten + 3 * e, p, 12);
                    std::memcpy(boden + e, p + 12, 4);
                }
                if (k.stroemung) {
                    geschwindigkeitenbereich(geschwindigkeit, d.vxydicke.data(), d.elementvx.data(),
                                             d.elementvy.data(), von, bis);
                }
            } else {
                const std::size_t j = i - elementteile;
                teil[j] = knotenbereich(t, k.stroemung, kkn * j / knotenteile, kkn * (j + 1) / knotenteile);
            }
        }
    });
    if (kkn > 0) {
        // The extent from node 1 on: each range's extent in order, so that
        // of equal values the first is kept as in one pass.
        rausdehnung a = teil[0];
        for (std::size_t i = 1; i < knotenteile; ++i) {
            a.xmin = std::min(a.xmin, teil[i].xmin);
            a.xmax = std::max(a.xmax, teil[i].xmax);
            a.ymin = std::min(a.ymin, teil[i].ymin);
            a.ymax = std::max(a.ymax, teil[i].ymax);
        }
        d.knotenxmin = a.xmin;
        d.knotenxmax = a.xmax;
        d.knotenymin = a.ymin;
        d.knotenymax = a.ymax;
    }
    if (k.stroemung) {
        d.sicker = t.sicker;
    } else {
        d.waermedaten = t.waermedaten;
        if (t.mitbodennamen) {
            d.waermekapazitaetwasser = t.waermekapazitaetwasser;
        }
    }
}

}  // namespace

void elementgeschwindigkeiten() {
    auto& d = ergebnisdaten;
    for (std::size_t e = 1; e <= static_cast<std::size_t>(d.kel); ++e) {
        const double neff = d.boeden[static_cast<std::size_t>(d.elementboden[e])].neff;
        const double vx = d.vxydicke[3 * e - 2];
        const double vy = d.vxydicke[3 * e - 1];
        // A soil without effective porosity keeps the file's velocity
        // rather than an infinite one.
        d.elementvx[e] = neff != 0.0 ? vx / neff : vx;
        d.elementvy[e] = neff != 0.0 ? vy / neff : vy;
    }
}

void geschwindigkeitenuebernehmen(const unsigned char* drei) {
    auto& d = ergebnisdaten;
    geschwindigkeitenaus(drei, d.vxydicke.data(), d.elementvx.data(), d.elementvy.data());
}

void geschwindigkeitenuebernehmen(const unsigned char* drei, std::size_t von, std::size_t bis) {
    auto& d = ergebnisdaten;
    geschwindigkeitenbereich(rgeschwindigkeitaus(drei, d.elementboden.data()), d.vxydicke.data(), d.elementvx.data(),
                             d.elementvy.data(), von, bis);
}

void elementgeschwindigkeitenaus(const unsigned char* drei, double* vx, double* vy) {
    geschwindigkeitenaus(drei, nullptr, vx, vy);
}

namespace {

std::string lesefehlertext(const tleser& l) {
    const std::string stelle = ganzzahltext(l.fehlerstelle, 1);
    switch (l.fehler) {
    case tlesefehler::negativ: return "Negative Anzahl in der Datei !|";
    case tlesefehler::knotennummer: return "Element " + stelle + ": Knotennummer außerhalb des Bereichs !|";
    case tlesefehler::bodennummer: return "Element " + stelle + ": Bodennummer außerhalb des Bereichs !|";
    case tlesefehler::entartet: return "Element " + stelle + " hat die Fläche 0 !|";
    case tlesefehler::koordinate: return "Knoten " + stelle + ": Koordinate ist keine Zahl !|";
    case tlesefehler::namenlaenge: return "Fehlerhafte Länge eines Bodennamens !|";
    default: return "Datei endet vorzeitig !|";
    }
}

}  // namespace

const rkennung* kennungfinden(const unsigned char* kopf80) {
    const unsigned char* anfang = kopf80 + 1;
    const unsigned char* ende = kopf80 + kennungslaenge;
    while (anfang < ende && *anfang <= ' ') {
        ++anfang;
    }
    while (ende > anfang && *(ende - 1) <= ' ') {
        --ende;
    }
    const std::string_view text(reinterpret_cast<const char*>(anfang), static_cast<std::size_t>(ende - anfang));
    for (const auto& k : kennungen) {
        if (k.text == text) {
            return &k;
        }
    }
    return nullptr;
}

bool anzahlpruefen(std::int32_t anzahl, std::int32_t maximum, std::string_view was, bool still) {
    if (anzahl <= maximum) {
        return true;
    }
    // The file is refused; the program goes on with the data it had.
    if (!still) {
        ergebnisumgebung->meldung("Fehler",
                                  "Anzahl der " + std::string(was) + " zu groß !! |" + "aktuell = " +
                                      ganzzahltext(anzahl, 1) + "  maximal = " + ganzzahltext(maximum, 1) + " |",
                                  "OK      |");
    }
    return false;
}

namespace {

// False (with the message unless silent) when the loaded file has changed
// on disk since it was loaded.
bool unveraendert(bool still) {
    if (dateialter(projekt.ergebnisdateiname) == projekt.ladedateialter) {
        return true;
    }
    if (!still) {
        ergebnisumgebung->meldung("Fehler",
                                  "Datei " + alsname(projekt.ergebnisdateiname) +
                                      "|wurde zwischenzeitlich geändert !|" + "Datei muß neu geladen werden !|",
                                  "OK      |");
    }
    return false;
}

}  // namespace

namespace {

// The values of the loaded file's static part read again into the arrays,
// which hold its mesh: the caller has found the file unchanged since it was
// loaded. False, with the stream closed and the arrays as before, when a
// value cannot be read.
bool statischwertelesen(tbufstream& strom, bool ableiten) {
    auto& d = ergebnisdaten;
    rstatischteil& t = lesepuffer;
    strom.create(projekt.ergebnisdateiname, stlesen);
    const std::int64_t groesse = strom.groesse();
    if (strom.status != stok || !strom.setposition(d.statischwerteanfang)) {
        strom.schliessen();
        return false;
    }
    tleser l(strom, groesse);
    abschnittlesen(l, t.potentiale, std::int64_t{8} * d.kkn);
    if (d.stroemungsdaten) {
        t.mengensatz = d.systemart == 0 || d.systemart == 4 ? 20 : 12;
        abschnittlesen(l, t.geschwindigkeiten, std::int64_t{24} * d.kel);
        abschnittlesen(l, t.mengen, t.mengensatz * d.kkn);
    }
    if (!l.gut() || l.position() != d.statischteilende) {
        strom.schliessen();
        return false;
    }
    if (!d.stroemungsdaten || !ableiten) {
        knotenfeldersichern();
    }
    werteuebernehmen(t, d.stroemungsdaten);
    d.inhalt = {projekt.ergebnisdateiname, projekt.ladedateialter, 0};
    ergebnisumgebung->plotflagszuruecksetzen();
    if (d.stroemungsdaten && ableiten) {
        knotenwerteberechnen(false);
    }
    return true;
}

}  // namespace

bool ergebnisdateioeffnen(tbufstream& strom, bool still, bool ableiten) {
    const auto& d = ergebnisdaten;
    strom.schliessen();
    if (!ergebnisdatenanlegen()) {
        return false;
    }
    const std::string name = projekt.ergebnisdateiname;
    if (!unveraendert(still)) {
        return false;
    }
    // The file is the one loaded: its mesh, soils and element boxes are in
    // the arrays, only its values are read again.
    if (d.statischteilende > 0 && statischwertelesen(strom, ableiten)) {
        return true;
    }
    // The project names this file with this time stamp already.
    rprojekt gleich;
    return ergebnisdateilesen(strom, name, gleich, still, ableiten);
}

bool ergebnisdateischritteoeffnen(tbufstream& strom, bool still) {
    const auto& d = ergebnisdaten;
    strom.schliessen();
    const std::string& name = projekt.ergebnisdateiname;
    if (!unveraendert(still)) {
        return false;
    }
    strom.create(name, stlesen);
    if (strom.status != stok || !strom.setposition(d.statischteilende)) {
        if (!still) {
            ergebnisumgebung->meldung("Fehler", "Datei " + alsname(name) + "|kann nicht geöffnet werden !|",
                                      "OK      |");
        }
        strom.schliessen();
        return false;
    }
    return true;
}

namespace {

// Opens the file and reads identifier and static part into t, with one
// more try reading soil names of 1-byte characters. The identifier, the
// stream open at the first time; null with the stream closed after the
// message (unless silent).
const rkennung* statischteillesen(tbufstream& strom, const std::string& name, rstatischteil& t, bool still) {
    t.dateiname = name;
    bool nochmal = false;
    for (int versuch = 1; versuch <= 2; ++versuch) {
        strom.create(name, stlesen);
        if (strom.status != stok) {
            if (!still) {
                ergebnisumgebung->meldung("Fehler", "Datei " + alsname(name) + "|kann nicht geöffnet werden !|",
                                          "OK      |");
            }
            strom.schliessen();
            return nullptr;
        }
        unsigned char kopf[kennungslaenge] = {};
        strom.read(kopf, kennungslaenge);
        const rkennung* k = strom.status == stok ? kennungfinden(kopf) : nullptr;
        if (k == nullptr) {
            if (!still) {
                ergebnisumgebung->meldung(
                    "Fehler", "Datei wurde nicht von einem instationären|Grundwasserprogramm der QOR erzeugt !|",
                    "&OK    |");
            }
            strom.schliessen();
            return nullptr;
        }
        const std::int64_t groesse = strom.groesse();
        tleser l(strom, groesse);
        t.mitbodennamen = false;
        t.mitelementaktiv = false;
        t.waermekapazitaetwasser = 0;
        t.boeden = rbod{};
        bool speicher = true;
        {
            // The reading shows the hourglass once it knows the sizes.
            const tpfeilamende pfeil;
            try {
                if (k->stroemung) {
                    stroemungsdatenlesen(l, t, k->version, k->altformat, nochmal, still);
                } else {
                    transportdatenlesen(l, t, k->version, still);
                }
            } catch (const std::bad_alloc&) {
                speicher = false;
            }
        }
        if (!speicher) {
            strom.schliessen();
            if (!still) {
                ergebnisumgebung->meldung("Fehler", "Zu wenig Speicher !|", "OK      |");
            }
            return nullptr;
        }
        if (l.gut()) {
            return k;
        }
        strom.schliessen();
        if (l.fehler == tlesefehler::namenlaenge && nochmal && versuch == 1) {
            continue;                          // names of 1-byte characters: read again
        }
        if (!still && l.fehler != tlesefehler::gemeldet) {
            ergebnisumgebung->meldung("Fehler", "Datei " + alsname(name) + "|ist fehlerhaft !|" + lesefehlertext(l),
                                      "OK      |");
        }
        return nullptr;
    }
    return nullptr;
}

}  // namespace

bool ergebnisdateilesen(tbufstream& strom, const std::string& name, rprojekt& ziel, bool still, bool ableiten) {
    auto& d = ergebnisdaten;
    strom.schliessen();
    if (!ergebnisdatenanlegen()) {
        return false;
    }
    const std::int64_t alter = dateialter(name);
    const rkennung* k = statischteillesen(strom, name, lesepuffer, still);
    if (k == nullptr) {
        return false;
    }
    if (!k->stroemung || !ableiten) {
        // No new node fields: those asked for are those of the arrays before.
        knotenfeldersichern();
    }
    uebernehmen(lesepuffer, *k);
    d.inhalt = {name, alter, 0};
    d.knotenelemente = {};
    ++d.elementboxenstand;
    ziel.ergebnisdateiname = name;
    ziel.ladedateialter = alter;
    d.statischteilende = strom.getposition();
    d.statischwerteanfang = lesepuffer.werteanfang;
    ergebnisumgebung->plotflagszuruecksetzen();
    if (ableiten) {
        if (k->stroemung) {
            knotenwerteberechnen(false);
        }
        elementboxenberechnen();
    }
    return true;
}

bool stroemungsteillesen(const std::string& name, rstroemungsteil& ziel, bool still) {
    try {
        auto t = std::make_unique<rstatischteil>();
        tbufstream strom;
        const rkennung* k = statischteillesen(strom, name, *t, still);
        if (k == nullptr) {
            return false;
        }
        rstroemungsteil neu;
        neu.schrittanfang = strom.getposition();
        strom.schliessen();
        if (!k->stroemung) {
            return false;
        }
        neu.version = k->version;
        neu.systemart = t->systemart;
        neu.kel = t->kel;
        neu.kkn = t->kkn;
        neu.mitelementaktiv = t->mitelementaktiv;
        neu.werteanfang = t->werteanfang;
        neu.mengensatz = static_cast<std::int32_t>(t->mengensatz);
        t->potentiale.resize(std::size_t{8} * static_cast<std::size_t>(t->kkn));
        t->geschwindigkeiten.resize(std::size_t{24} * static_cast<std::size_t>(t->kel));
        t->mengen.resize(static_cast<std::size_t>(t->mengensatz) * static_cast<std::size_t>(t->kkn));
        neu.potentiale = std::move(t->potentiale);
        neu.geschwindigkeiten = std::move(t->geschwindigkeiten);
        neu.mengen = std::move(t->mengen);
        ziel = std::move(neu);
        return true;
    } catch (const std::bad_alloc&) {
        if (!still) {
            ergebnisumgebung->meldung("Fehler", "Zu wenig Speicher !|", "OK      |");
        }
        return false;
    }
}
