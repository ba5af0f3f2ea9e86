// The hydrograph analyses, exports and definition file at capacity: 40
// points, 10001 columns (the initial state and 10000 stored times). Each
// figure as a ratio to the least work it must do, measured in the same
// run: the analyses to the same sums written as plain loops, the texts to
// formatting their numbers (and dates) with the program's number texts
// into one buffer, the definition file's reader to the fastest plain
// reading of its lines: split, leading numbers by from_chars, names copied
// (also into hydrographs holding 40 x 10001 values, as the command reads);
// a second row gives the reader against the same with strtod. The writing
// of a file, the same for every text, is timed once apart.
//
//   bench_ganglinienauswertung [--runden=N]
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "base/dateien.h"
#include "base/zahltext.h"
#include "bench/kopflos.h"
#include "bench/messung.h"
#include "evaluation/ganglinien.h"
#include "evaluation/ganglinienanalyse.h"
#include "evaluation/ganglinienexport.h"
#include "results/einheitentexte.h"
#include "results/ergebnisdaten.h"

namespace {

// The columns: the initial state and 10000 stored times; in a short run 100.
std::int32_t zeiten() { return kurzoder(10001, 101); }

std::size_t ix(std::int32_t i) { return static_cast<std::size_t>(i); }

void fwriteschreiben(const std::string& name, const std::string& text) {
    std::FILE* f = std::fopen(name.c_str(), "wb");
    if (f) {
        (void)std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
}

bool schreiben(const std::string& name, const std::string& text) {
    tneuedatei f(name);
    return f.anlegen() && f.schreiben(text.data(), text.size()) && f.abschliessen() && f.ersetzen();
}

// Every point of the hydrograph object: a node, a name of 40 characters,
// shown; values over 10000 stored times a day apart.
void ganglinienfuellen(tkruvzeit& g) {
    auto& d = ergebnisdaten;
    d.kkn = maxknoten;
    d.zeiteinheit = 2;
    g.anzahlknoten = maxganglinienpunkte;
    g.anzahlzeiten = zeiten();
    g.knotenmitnamenkennzeichnen = schalterja;
    g.rzeit.assign(ix(zeiten()) + 1, 0.0);
    for (std::int32_t k = 2; k <= zeiten(); ++k) {
        g.rzeit[ix(k)] = k - 1;
    }
    for (std::int32_t p = 1; p <= maxganglinienpunkte; ++p) {
        const std::int32_t knoten = 1 + (p - 1) * (maxknoten - 1) / (maxganglinienpunkte - 1);
        g.knotennummern[ix(p)] = knoten;
        d.knotenx[ix(knoten)] = 10.0 * p;
        d.knoteny[ix(knoten)] = 5.0 * p;
        g.darstellen[ix(p)] = schalterja;
        g.pktnamen[ix(p)] = "Messstelle " + std::to_string(p) + std::string(27, 'x');
        auto& w = g.werte[ix(p)];
        w.assign(ix(zeiten()) + 1, 0.0);
        for (std::int32_t k = 1; k <= zeiten(); ++k) {
            w[ix(k)] = 100 + 3 * std::sin(0.01 * k + p) - 0.001 * k * (p % 3 == 0 ? -1 : 1);
        }
    }
}

// The textbook loops of the analyses over n columns: means, then the sums
// of products; the largest differences; the trapezoids of a series.
double korrelationvonhand(const std::vector<double>& x, const std::vector<double>& y, std::int32_t n) {
    double xm = 0, ym = 0;
    for (std::int32_t k = 1; k <= n; ++k) {
        xm += x[ix(k)];
        ym += y[ix(k)];
    }
    xm /= n;
    ym /= n;
    double sxy = 0, sxx = 0, syy = 0;
    for (std::int32_t k = 1; k <= n; ++k) {
        const double a = x[ix(k)] - xm, b = y[ix(k)] - ym;
        sxy += a * b;
        sxx += a * a;
        syy += b * b;
    }
    return sxy / std::sqrt(sxx * syy);
}

double differenzvonhand(const std::vector<double>& x, const std::vector<double>& y, std::int32_t n) {
    double dpos = 0, dneg = 0;
    for (std::int32_t k = 1; k <= n; ++k) {
        dpos = std::max(dpos, x[ix(k)] - y[ix(k)]);
        dneg = std::max(dneg, y[ix(k)] - x[ix(k)]);
    }
    return dpos + dneg;
}

double integralvonhand(const std::vector<double>& t, const std::vector<double>& q, std::int32_t n) {
    double p = 0, m = 0;
    for (std::int32_t k = 2; k <= n; ++k) {
        const double a = q[ix(k - 1)], b = q[ix(k)], dt = t[ix(k)] - t[ix(k - 1)];
        if (a >= 0 && b >= 0) {
            p += dt * (a + b) / 2;
        } else if (a <= 0 && b <= 0) {
            m += dt * (a + b) / 2;
        } else {
            const double tc = dt * a / (a - b);
            (a > 0 ? p : m) += tc * a / 2;
            (b > 0 ? p : m) += (dt - tc) * b / 2;
        }
    }
    return p + m;
}

// The numbers of the dated text: per row the time and the value as reals,
// the row's calendar date and time of day (a day per time unit after 1
// January 2000) as six integers.
std::string datumanker(const tkruvzeit& g) {
    using namespace std::chrono;
    std::string t;
    t.reserve(72 * static_cast<std::size_t>(g.anzahlknoten) * static_cast<std::size_t>(g.anzahlzeiten));
    const sys_days start = year{2000} / January / 1;
    for (std::int32_t p = 1; p <= g.anzahlknoten; ++p) {
        const auto& w = g.werte[ix(p)];
        for (std::int32_t k = 1; k <= g.anzahlzeiten; ++k) {
            const sys_seconds s = start + seconds(static_cast<std::int64_t>(std::nearbyint(86400 * g.rzeit[ix(k)])));
            const sys_days tag = floor<days>(s);
            const year_month_day datum{tag};
            const hh_mm_ss<seconds> uhr{s - tag};
            t += zahltext(g.rzeit[ix(k)], 0, 0);
            t += "  ";
            for (const int z : {static_cast<int>(static_cast<unsigned>(datum.day())),
                                static_cast<int>(static_cast<unsigned>(datum.month())), static_cast<int>(datum.year()),
                                static_cast<int>(uhr.hours().count()), static_cast<int>(uhr.minutes().count()),
                                static_cast<int>(uhr.seconds().count())}) {
                t += ganzzahltext(z, 2);
                t += '.';
            }
            t += zahltext(w[ix(k)], 0, 0);
            t += "\r\n";
        }
        t += "\r\n";
    }
    return t;
}

// The value lines of point p in the time-graph files: the day number and
// the minute as integers, the value with four decimals.
void wertzeilenanker(const tkruvzeit& g, std::int32_t p, std::string& t) {
    const auto& w = g.werte[ix(p)];
    for (std::int32_t k = 1; k <= g.anzahlzeiten; ++k) {
        t += ganzzahltext(36526 + k, 1);
        t += "  ";
        t += zahltext(w[ix(k)], 1, 4);
        t += ' ';
        t += ganzzahltext(k % 1440, 1);
        t += "\r\n";
    }
}

// The ASCII table's numbers: per time the time and each point's value.
std::string tabellenanker(const tkruvzeit& g) {
    std::string t;
    t.reserve(11 * static_cast<std::size_t>(g.anzahlknoten + 1) * static_cast<std::size_t>(g.anzahlzeiten));
    for (std::int32_t k = 1; k <= g.anzahlzeiten; ++k) {
        t += zahltext(g.rzeit[ix(k)], 10, 3);
        for (std::int32_t p = 1; p <= g.anzahlknoten; ++p) {
            t += '\t';
            t += zahltext(g.werte[ix(p)][ix(k)], 10, 3);
        }
        t += "\r\n";
    }
    return t;
}

// The definition file's numbers: its reals in the standard form, its
// integers, and the names.
std::string definitionsanker(const tkruvzeit& g) {
    std::string t;
    for (const double w : {g.ynull, g.minzeit, g.maxzeit, g.minwert, g.maxwert}) {
        t += zahltext(w, 0, 0);
        t += "\r\n";
    }
    for (std::int32_t p = 1; p <= 8 + 2 * g.anzahlknoten; ++p) {
        t += ganzzahltext(g.knotennummern[ix(p % 40 + 1)], 1);
        t += "\r\n";
    }
    for (std::int32_t p = 1; p <= g.anzahlknoten; ++p) {
        t += g.pktnamen[ix(p)];
        t += "\r\n";
    }
    return t;
}

// The definition file's lines split and their leading numbers read with
// from_chars (after the blanks), apart from the program's own decoders; a
// line without a number (a name) is copied as it is.
std::int64_t zeilenlesenschnell(const std::string& datei) {
    const char* p = datei.data();
    const char* ende = p + datei.size();
    std::int64_t summe = 0;
    std::string name;
    while (p < ende) {
        const char* e = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(ende - p)));
        if (e == nullptr) {
            e = ende;
        }
        const char* a = p;
        while (a < e && (*a == ' ' || *a == '\t')) {
            ++a;
        }
        double w = 0;
        const auto [nach, fehler] = std::from_chars(a, e, w);
        if (fehler != std::errc() || nach == a) {
            name.assign(p, e);
            summe += static_cast<std::int64_t>(name.size());
        } else {
            summe += static_cast<std::int64_t>(w);
        }
        p = e + 1;
    }
    return summe;
}

// The same with strtod.
std::int64_t zeilenlesen(const std::string& datei) {
    const char* p = datei.c_str();
    const char* ende = p + datei.size();
    std::int64_t summe = 0;
    std::string name;
    while (p < ende) {
        const char* e = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(ende - p)));
        if (e == nullptr) {
            e = ende;
        }
        char* nach = nullptr;
        const double w = std::strtod(p, &nach);
        if (nach == p) {
            name.assign(p, e);
            summe += static_cast<std::int64_t>(name.size());
        } else {
            summe += static_cast<std::int64_t>(w);
        }
        p = e + 1;
    }
    return summe;
}

}  // namespace

int main(int argc, char** argv) {
    kurzwahl(argc, argv);
    static tkopflosedienste dienste;
    if (!ergebnisdatenanlegen()) {
        return 2;
    }
    auto& g = ganglinienobjekt;
    ganglinienfuellen(g);
    zeitanzeige.starttag = 1;
    zeitanzeige.startmonat = 1;
    zeitanzeige.startjahr = 2000;
    const auto ordner = std::filesystem::temp_directory_path() / "kruv_bench_ganglinienauswertung";
    std::filesystem::create_directories(ordner);
    const std::string datei = (ordner / "a.txt").string(), anker = (ordner / "anker.txt").string();
    const rzeitgraphumfeld umfeld;
    const std::string definition = gangliniendateitext(g, true);
    const rlaufwahl laufwahl(argc, argv);
    const int wiederholungen = kurzoder(1000, 10);
    bool gut = true;
    volatile double senke = 0;
    tmessreihe r;
    auto neu = [&](const std::string& name, std::function<void()> f) { laufwahl.aufnehmen(r, name, std::move(f)); };
    // Every point against the next: 40 analyses a round.
    neu("korrelation", [&] {
        for (std::int32_t p = 1; p <= maxganglinienpunkte; ++p) {
            senke = senke + korrelationswerte(g.werte[ix(p)], g.werte[ix(p % 40 + 1)], zeiten()).r;
        }
    });
    neu("korrelation anker", [&] {
        for (std::int32_t p = 1; p <= maxganglinienpunkte; ++p) {
            senke = senke + korrelationvonhand(g.werte[ix(p)], g.werte[ix(p % 40 + 1)], zeiten());
        }
    });
    neu("differenz", [&] {
        for (std::int32_t p = 1; p <= maxganglinienpunkte; ++p) {
            senke = senke + differenzwerte(g.werte[ix(p)], g.werte[ix(p % 40 + 1)], g.rzeit, zeiten()).dpos;
        }
    });
    neu("differenz anker", [&] {
        for (std::int32_t p = 1; p <= maxganglinienpunkte; ++p) {
            senke = senke + differenzvonhand(g.werte[ix(p)], g.werte[ix(p % 40 + 1)], zeiten());
        }
    });
    neu("integral", [&] {
        for (std::int32_t p = 1; p <= maxganglinienpunkte; ++p) {
            senke = senke + schnittintegral(g.rzeit, g.werte[ix(p)], zeiten()).positiv;
        }
    });
    neu("integral anker", [&] {
        for (std::int32_t p = 1; p <= maxganglinienpunkte; ++p) {
            senke = senke + integralvonhand(g.rzeit, g.werte[ix(p)], zeiten());
        }
    });
    // The texts as the commands make them, against their numbers formatted.
    std::size_t laenge = 0;
    const auto merken = [&](const std::string& t) { laenge += t.size(); };
    neu("datum", [&] { merken(asciidatumtext(g, 0)); });
    neu("datum anker", [&] { merken(datumanker(g)); });
    neu("tabelle", [&] { merken(ganglinienasciitext(g)); });
    neu("tabelle anker", [&] { merken(tabellenanker(g)); });
    neu("gng", [&] {
        for (std::int32_t p = 1; p <= maxganglinienpunkte; ++p) {
            merken(zeitgraphganglinientext(g, p));
        }
    });
    neu("gng anker", [&] {
        for (std::int32_t p = 1; p <= maxganglinienpunkte; ++p) {
            std::string t;
            t.reserve(32 * static_cast<std::size_t>(zeiten()));
            wertzeilenanker(g, p, t);
            merken(t);
        }
    });
    neu("datensatz", [&] { merken(zeitgraphdatensatztext(g, umfeld)); });
    neu("datensatz anker", [&] {
        std::string t;
        t.reserve(32 * static_cast<std::size_t>(zeiten()) * maxganglinienpunkte);
        for (std::int32_t p = 1; p <= maxganglinienpunkte; ++p) {
            wertzeilenanker(g, p, t);
        }
        merken(t);
    });
    neu("definition", [&] {
        for (int i = 0; i < wiederholungen; ++i) {
            merken(gangliniendateitext(g, true));
        }
    });
    neu("definition anker", [&] {
        for (int i = 0; i < wiederholungen; ++i) {
            merken(definitionsanker(g));
        }
    });
    // Every file goes to a file beside the target, onto the disk, then
    // replaces it: the dated text's bytes so and with one fwrite.
    const std::string datumtext = asciidatumtext(g, 0);
    neu("schreiben", [&] { gut = schreiben(datei, datumtext) && gut; });
    neu("schreiben anker", [&] { fwriteschreiben(anker, datumtext); });
    neu("definition lesen", [&] {
        tkruvzeit h;
        for (int i = 0; i < wiederholungen; ++i) {
            gut = gangliniendateiauslesen(definition, true, h) && gut;
        }
    });
    // The same into hydrographs holding their values at capacity, as the
    // command reads into the loaded ones (a copy of them, kept apart).
    static tkruvzeit voll = g;
    neu("definition lesen voll", [&] {
        for (int i = 0; i < wiederholungen; ++i) {
            gut = gangliniendateiauslesen(definition, true, voll) && gut;
        }
    });
    neu("definition lesen anker", [&] {
        for (int i = 0; i < wiederholungen; ++i) {
            senke = senke + static_cast<double>(zeilenlesenschnell(definition));
        }
    });
    neu("definition lesen strtod", [&] {
        for (int i = 0; i < wiederholungen; ++i) {
            senke = senke + static_cast<double>(zeilenlesen(definition));
        }
    });
    // Both plain readings take the same numbers and names.
    gut = zeilenlesenschnell(definition) == zeilenlesen(definition) && gut;
    r.laufen(laufwahl.runden);
    std::printf("hydrographs: %d points, %d columns (load %s), %s; definition file %zu bytes\n", maxganglinienpunkte,
                zeiten(), maschinenlast().c_str(), gut ? "all written and read" : "A WRITE OR READ FAILED",
                definition.size());
    const auto zeile = [&](const char* was, const char* name, const char* ankername, double ziel) {
        verhaeltniszeile(was, r.zeit(name), r.zeit(ankername), ziel, r.zeit(ankername));
    };
    zeile("correlation, 40 pairs / the textbook two passes", "korrelation", "korrelation anker", 1.2);
    zeile("largest differences, 40 pairs / one plain pass", "differenz", "differenz anker", 1.2);
    zeile("section-flow integral, 40 series / one plain pass", "integral", "integral anker", 1.2);
    zeile("dated text, all points / its numbers and dates formatted", "datum", "datum anker", 1.2);
    zeile("ASCII table of the shown points / its numbers formatted", "tabelle", "tabelle anker", 1.2);
    zeile(".gng file of each point / its value lines formatted", "gng", "gng anker", 1.2);
    zeile(".gis data set of all points / its value lines formatted", "datensatz", "datensatz anker", 1.2);
    zeile("definition file, 1000 times / its numbers and names", "definition", "definition anker", 1.2);
    zeile("definition file read, 1000 times / lines split, from_chars", "definition lesen", "definition lesen anker",
          1.2);
    zeile("the same into hydrographs with their values / the same floor", "definition lesen voll",
          "definition lesen anker", 1.2);
    verhaeltniszeile("definition file read / lines split, strtod", r.zeit("definition lesen"),
                     r.zeit("definition lesen strtod"), 0);
    std::printf("  writing the dated text's %.1f MB beside, on the disk, replacing: %.1f ms, one fwrite %.1f ms\n",
                static_cast<double>(datumtext.size()) / 1e6, r.zeit("schreiben") * 1e3,
                r.zeit("schreiben anker") * 1e3);
    std::filesystem::remove_all(ordner);
    return gut && laenge > 0 ? 0 : 1;
}
