#pragma once
// What the result-file targets check of the model after a load: a refused
// file changed nothing, an accepted one is sound, its time index matches the
// file's bytes, and stepping through the times comes back to where it began.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "results/ergebnisdaten.h"
#include "results/zeitschritte.h"

namespace ergebnismodell {

[[noreturn]] inline void falsch(const char* was) {
    std::fprintf(stderr, "result model: %s\n", was);
    std::abort();
}

// The answers a program gives without a user: every box is confirmed.
struct tstilleumgebung : tergebnisumgebung {
    int meldungen = 0;
    int meldung(std::string_view, std::string_view, std::string_view) override {
        ++meldungen;
        return 1;
    }
    void mauszeiger(tmauszeiger) override {}
    bool strgundshiftgedrueckt() override { return false; }
    bool zeitabfragen(double&) override { return false; }
    bool maximalwertedialog(bool&, bool&, bool&) override { return false; }
};

class thash {
public:
    void mischen(std::uint64_t w) {
        h_ = (h_ ^ w) * 0x100000001B3ull;
        h_ ^= h_ >> 29;
    }
    void bytes(const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) {
            mischen(b[i]);
        }
    }
    // Numbers by their bits, without a call per value: the hash runs twice
    // per input over a few thousand values.
    void wert(double w) { mischen(std::bit_cast<std::uint64_t>(w)); }
    void wert(std::int64_t w) { mischen(static_cast<std::uint64_t>(w)); }
    void wert(std::int32_t w) { mischen(static_cast<std::uint32_t>(w)); }
    void wert(std::uint8_t w) { mischen(w); }
    void wert(bool w) { mischen(w ? 1 : 0); }
    void wert(std::size_t w) { mischen(w); }
    void text(const std::string& s) {
        wert(s.size());
        bytes(s.data(), s.size());
    }
    // The first n entries whole, then every 8191st up to the capacity: a
    // refused load that wrote anywhere in the arrays shows.
    template <class T, class A>
    void feld(const std::vector<T, A>& v, std::size_t n) {
        wert(v.size());
        const T* p = v.data();
        const std::size_t ganz = std::min(n, v.size());
        for (std::size_t i = 0; i < ganz; ++i) {
            wert(p[i]);
        }
        for (std::size_t i = ganz, ende = v.size(); i < ende; i += 8191) {
            wert(p[i]);
        }
    }
    std::uint64_t wert() const { return h_; }

private:
    std::uint64_t h_ = 0xCBF29CE484222325ull;
};

// The whole model; n entries of each array are taken whole.
inline std::uint64_t modellhash(std::size_t n) {
    const auto& d = ergebnisdaten;
    thash h;
    h.text(projekt.ergebnisdateiname);
    h.wert(projekt.ladedateialter);
    h.wert(d.kel);
    h.wert(d.kkn);
    h.wert(d.kba);
    h.wert(d.systemart);
    h.wert(d.stroemungsdaten);
    h.wert(d.waermedaten);
    h.wert(d.mitelementaktiv);
    h.wert(d.mitbodennamen);
    h.wert(d.sicker);
    for (double w : {d.knotenxmin, d.knotenxmax, d.knotenymin, d.knotenymax, d.waermekapazitaetwasser, d.lesezeit,
                     d.aktuellezeit, d.gewaehltezeit}) {
        h.wert(w);
    }
    h.wert(d.kennungsversion);
    h.wert(d.altformat);
    h.wert(darstellungsbyte(d.darstellungsmodus));
    h.wert(d.isoliniengroesse);
    for (const auto* v :
         {&d.knotenx, &d.knoteny, &d.ukgwl, &d.okgwl, &d.okds, &d.potential, &d.potentialstart, &d.potentialdifferenz,
          &d.knotenwert, &d.schichtwert, &d.wassermenge, &d.wassermengedeck, &d.summenmenge, &d.summenmengedeck,
          &d.vorigemenge, &d.vorigemengedeck, &d.elementvx, &d.elementvy}) {
        h.feld(*v, n);
    }
    // The node fields as they are, and whether they are still to be derived.
    for (const auto* v : {&d.knotenvx, &d.knotenvy, &d.knotenv, &d.knotengradx, &d.knotengrady, &d.knotengrad}) {
        h.feld(v->roh(), n);
    }
    h.wert(d.knotenfelderoffen);
    h.wert(d.knotenfelderohneboden);
    h.feld(d.vxydicke, 3 * n);
    h.feld(d.elementknoten, 3 * n);
    h.feld(d.elementboden, n);
    h.feld(d.elementeproknoten.roh(), n);
    h.feld(d.elementaktiv, d.elementaktiv.size());
    for (std::size_t e = 0; e < d.elementcache.size(); e += e < n ? 1 : 8191) {
        const relementcache& c = d.elementcache[e];
        for (double w : {c.xmin, c.xmax, c.ymin, c.ymax, c.a, c.b, c.c, c.ax, c.ay, c.bx, c.by, c.cx, c.cy}) {
            h.wert(w);
        }
        h.wert(c.pfadmarke);
        h.wert(c.geschwindigkeitgueltig);
        h.wert(c.potentialgueltig);
    }
    for (const tbod& b : d.boeden) {
        h.text(b.bezei);
        for (double w : {b.khx, b.khy, b.kv, b.ss, b.alph_l, b.alph_t, b.dm, b.sorp, b.lambda,
                         b.vol_waermekapazitaet_c_boden, b.waermeleitfaehigkeit_lambda, b.waermedispersion,
                         b.sumqv_pos, b.sumqv_neg, b.neff}) {
            h.wert(w);
        }
        h.wert(b.kpktkr);
        h.wert(b.kpktnw);
        h.wert(b.kpktdurch);
        for (const tfkr* t : {&b.fnw, &b.fkr, &b.fpwkr, &b.fpwnw, &b.fdurchzeit, &b.fdurchwert}) {
            for (double w : *t) {
                h.wert(w);
            }
        }
    }
    h.wert(projekt.zeitliste.GetCount());
    for (std::int32_t k = 1; k <= projekt.zeitliste.GetCount(); ++k) {
        h.wert(projekt.zeitliste.MyGet(k));
        h.wert(projekt.zeitpositionsliste.MyGet(k));
    }
    return h.wert();
}

// How many entries of each array the hash takes whole: the loaded counts and
// what a file of that size could claim.
inline std::size_t hashbereich(std::size_t dateigroesse) {
    const auto& d = ergebnisdaten;
    return static_cast<std::size_t>(std::max(d.kkn, d.kel)) + 2 + dateigroesse / 8;
}

// An accepted static part: counts within the capacities, every element's
// nodes and soil in range, every coordinate a number.
inline void statischpruefen() {
    const auto& d = ergebnisdaten;
    if (d.kel < 0 || d.kel > maxelemente || d.kkn < 0 || d.kkn > maxknoten || d.kba < 0 || d.kba > maxboeden) {
        falsch("counts");
    }
    for (std::int32_t e = 1; e <= d.kel; ++e) {
        const auto i = static_cast<std::size_t>(e);
        for (int j = 2; j >= 0; --j) {
            const std::int32_t k = d.elementknoten[3 * i - static_cast<std::size_t>(j)];
            if (k < 1 || k > d.kkn) {
                falsch("node number");
            }
        }
        if (d.elementboden[i] < 1 || d.elementboden[i] > d.kba) {
            falsch("soil number");
        }
    }
    for (std::int32_t k = 1; k <= d.kkn; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (!std::isfinite(d.knotenx[i]) || !std::isfinite(d.knoteny[i])) {
            falsch("coordinate");
        }
    }
}

inline double reell(const std::uint8_t* p) {
    double w;
    std::memcpy(&w, p, 8);
    return w;
}

// The index against the file: the first step's time stands at anfang, each
// step's values follow its time and the next time follows them; every time
// is positive and every indexed step whole; the scan stopped at the first
// time that is not positive, at a step cut off or at the end of the file.
inline void zeitindexpruefen(const std::uint8_t* datei, std::int64_t groesse, std::int64_t anfang) {
    const std::int64_t schritt = zeitschrittgroesse();
    std::int64_t zeitpos = anfang;
    const std::int32_t n = projekt.zeitliste.GetCount();
    if (projekt.zeitpositionsliste.GetCount() != n) {
        falsch("index lists");
    }
    for (std::int32_t k = 1; k <= n; ++k) {
        const std::int64_t p = projekt.zeitpositionsliste.MyGet(k);
        if (p != zeitpos + 8 || p + schritt > groesse) {
            falsch("step position");
        }
        const double t = reell(datei + zeitpos);
        const double indexzeit = projekt.zeitliste.MyGet(k);
        if (std::memcmp(&t, &indexzeit, 8) != 0 || !(t > 0)) {
            falsch("step time");
        }
        zeitpos = p + schritt;
    }
    if (zeitpos + 8 <= groesse && reell(datei + zeitpos) > 0 && zeitpos + 8 + schritt <= groesse) {
        falsch("index stops early");
    }
}

// The arrays one time step sets.
inline std::uint64_t schritthash() {
    const auto& d = ergebnisdaten;
    const auto n = static_cast<std::size_t>(d.kkn) + 1;
    const auto e = static_cast<std::size_t>(d.kel) + 1;
    thash h;
    h.feld(d.potential, n);
    h.feld(d.wassermenge, n);
    h.feld(d.wassermengedeck, n);
    h.feld(d.elementvx, e);
    h.feld(d.elementvy, e);
    h.feld(d.vxydicke, 3 * e);
    h.feld(d.elementaktiv, d.elementaktiv.size());
    return h.wert();
}

// Forward to the last step and back to the start: each step forward lies
// later, and the way back ends at the static part's values. With times that
// rise from step to step, every step is visited both ways and gives the
// same values both times.
inline void schrittepruefen() {
    auto& d = ergebnisdaten;
    const std::int32_t n = projekt.zeitliste.GetCount();
    bool steigend = true;
    for (std::int32_t k = 2; k <= n; ++k) {
        steigend = steigend && projekt.zeitliste.MyGet(k) > projekt.zeitliste.MyGet(k - 1);
    }
    const std::uint64_t anfang = schritthash();
    std::vector<std::uint64_t> vor;
    double zuletzt = d.aktuellezeit;
    while (naechsterzeitschritt()) {
        if (!(d.aktuellezeit > zuletzt)) {
            falsch("forward goes back");
        }
        zuletzt = d.aktuellezeit;
        vor.push_back(schritthash());
        if (vor.size() > static_cast<std::size_t>(n)) {
            falsch("more steps than the index");
        }
    }
    if (steigend && vor.size() != static_cast<std::size_t>(n)) {
        falsch("a step was left out");
    }
    std::size_t k = vor.size();                // the step now shown
    for (std::int32_t zurueck = 0; vorherigerzeitschritt(); ++zurueck) {
        if (zurueck > n) {
            falsch("stepping back does not end");
        }
        if (steigend && k >= 2 && schritthash() != vor[k - 2]) {
            falsch("a step read back differs");
        }
        k = k > 0 ? k - 1 : 0;
    }
    if (d.aktuellezeit != 0 || schritthash() != anfang) {
        falsch("back at the start differs");
    }
}

}  // namespace ergebnismodell
