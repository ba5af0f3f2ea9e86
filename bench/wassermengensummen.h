#pragma once
// The sums of the water quantities over the stored steps
// (wassermengenaufsummieren, from the initial state to the last step)
// against reading the bytes they use: each step's time value and its node
// quantities, with a leaky system those of the covering layer too, one
// fread each from one open file; its floor: those reads and the trapezoids
// added in one plain loop in this thread. The sums must be, bit for bit,
// those of the steps read whole.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "base/bufstream.h"
#include "bench/messung.h"
#include "evaluation/wassermengen.h"
#include "results/ergebnisdatei.h"
#include "results/ergebnisdaten.h"
#include "results/zeitschritte.h"
#include "tools/beispielnetz/beispielnetz.h"

// The sums over every step read whole, as the trapezoids go: into summe
// and summedeck (1-based). The arrays hold the initial state before and after.
inline bool wassermengensummenvonhand(std::vector<double>& summe, std::vector<double>& summedeck) {
    auto& d = ergebnisdaten;
    const auto n = static_cast<std::size_t>(d.kkn);
    summe.assign(n + 1, 0.0);
    summedeck.assign(n + 1, 0.0);
    std::vector<double> vorige(d.wassermenge.begin(), d.wassermenge.begin() + static_cast<std::ptrdiff_t>(n) + 1);
    std::vector<double> voriged(d.wassermengedeck.begin(),
                                d.wassermengedeck.begin() + static_cast<std::ptrdiff_t>(n) + 1);
    double a = 0;
    for (std::int32_t j = 1; j <= projekt.zeitliste.GetCount(); ++j) {
        const double t = projekt.zeitliste.MyGet(j);
        tbufstream s(projekt.ergebnisdateiname, stlesen);
        if (!s.setposition(projekt.zeitpositionsliste.MyGet(j)) || !zeitschrittlesen(s)) {
            return false;
        }
        for (std::size_t k = 1; k <= n; ++k) {
            summe[k] += (vorige[k] + d.wassermenge[k]) * (0.5 * (t - a));
            summedeck[k] += (voriged[k] + d.wassermengedeck[k]) * (0.5 * (t - a));
            vorige[k] = d.wassermenge[k];
            voriged[k] = d.wassermengedeck[k];
        }
        a = t;
    }
    return anfangszustandlesen();
}

// The row for a generated file of system kind art with that many steps;
// false when the sums fail or differ from those of the steps read whole.
inline bool wassermengensummenzeile(const std::string& was, std::int32_t art, std::int32_t schritte) {
    rbeispielvorgabe v;
    v.systemart = art;
    v.nx = kurzoder(375, 40);
    v.ny = kurzoder(300, 30);
    v.feld = 2;
    v.zeitschritte = schritte;
    const std::string pfad = (std::filesystem::temp_directory_path() / "kruv_bench_summen.kvr").string();
    if (!beispieldateischreiben(v, pfad)) {
        return false;
    }
    {
        tbufstream s;
        if (!ergebnisdateilesen(s, pfad, projektaendern(), true)) {
            return false;
        }
        zeitenlesen(s, projektaendern());
    }
    const auto& d = ergebnisdaten;
    const auto n = static_cast<std::int64_t>(d.kkn);
    const auto e = static_cast<std::int64_t>(d.kel);
    const bool deck = art == 0 || art == 4;
    // The quantities' place in a step and their bytes.
    const std::int64_t mengen = 8 * n + 24 * e + (d.mitelementaktiv ? e : 0);
    std::vector<unsigned char> puffer(static_cast<std::size_t>((deck ? 16 : 8) * n));
    bool gut = true;
    tmessreihe r;
    r.neu("summen", [&] {
        bool abgebrochen = false;
        double t1 = 0, t2 = 1e300;
        gut = wassermengenaufsummieren(abgebrochen, t1, t2) && !abgebrochen && gut;
    });
    // The bytes read; with summieren also added up (the floor).
    std::vector<double> bsumme(static_cast<std::size_t>(n) + 1), bvorige(bsumme.size());
    std::vector<double> bsummedeck(bsumme.size()), bvoriged(bsumme.size());
    const auto lesen = [&](bool summieren) {
        std::FILE* f = std::fopen(pfad.c_str(), "rb");
        if (f == nullptr) {
            std::exit(1);
        }
        if (summieren) {
            std::copy_n(d.wassermenge.begin(), n + 1, bvorige.begin());
            std::copy_n(d.wassermengedeck.begin(), n + 1, bvoriged.begin());
            std::fill(bsumme.begin(), bsumme.end(), 0.0);
            std::fill(bsummedeck.begin(), bsummedeck.end(), 0.0);
        }
        double a = 0;
        for (std::int32_t k = 1; k <= projekt.zeitliste.GetCount(); ++k) {
            const std::int64_t stelle = projekt.zeitpositionsliste.MyGet(k);
            double t = 0;
            if (std::fseek(f, static_cast<long>(stelle - 8), SEEK_SET) != 0 || std::fread(&t, 8, 1, f) != 1 ||
                std::fseek(f, static_cast<long>(stelle + mengen), SEEK_SET) != 0 ||
                std::fread(puffer.data(), 1, puffer.size(), f) != puffer.size()) {
                std::exit(1);
            }
            if (summieren) {
                const double h = 0.5 * (t - a);
                const unsigned char* p = puffer.data();
                if (deck) {
                    for (std::size_t i = 1; i <= static_cast<std::size_t>(n); ++i, p += 16) {
                        double m[2];
                        std::memcpy(m, p, 16);
                        bsumme[i] += (bvorige[i] + m[0]) * h;
                        bvorige[i] = m[0];
                        bsummedeck[i] += (bvoriged[i] + m[1]) * h;
                        bvoriged[i] = m[1];
                    }
                } else {
                    for (std::size_t i = 1; i <= static_cast<std::size_t>(n); ++i, p += 8) {
                        double m = 0;
                        std::memcpy(&m, p, 8);
                        bsumme[i] += (bvorige[i] + m) * h;
                        bvorige[i] = m;
                    }
                }
            }
            a = t;
        }
        std::fclose(f);
    };
    r.neu("anker", [&] { lesen(false); });
    r.neu("boden", [&] { lesen(true); });
    r.laufen();
    // The sums once more against those of the steps read whole.
    bool abgebrochen = false;
    double t1 = 0, t2 = 1e300;
    gut = wassermengenaufsummieren(abgebrochen, t1, t2) && !abgebrochen && gut;
    const std::vector<double> summe(d.summenmenge.begin(), d.summenmenge.begin() + n + 1);
    const std::vector<double> summedeck(d.summenmengedeck.begin(), d.summenmengedeck.begin() + n + 1);
    std::vector<double> soll, solldeck;
    gut = wassermengensummenvonhand(soll, solldeck) && gut;
    bool gleich = soll.size() == summe.size();
    for (std::size_t k = 1; k < soll.size() && gleich; ++k) {
        gleich = summe[k] == soll[k] && (!deck || summedeck[k] == solldeck[k]);
    }
    const std::string zeile = was + ", kind " + std::to_string(art) + (gut && gleich ? "" : " (SUMS WRONG)");
    verhaeltniszeile(zeile.c_str(), r.zeit("summen"), r.zeit("anker"), 1.2, r.zeit("boden"));
    std::filesystem::remove(pfad);
    return gut && gleich;
}
