/*
 * Turns node results into output: a raster of interpolated potentials as text, the list of values
 * at one node, and the dialogs for pens and the data set's description. Interpolation rests on a
 * plane per element, fitted to the potentials at its corners when first needed and kept in the
 * element cache. The raster settles first which element holds each point, then fits the missing
 * planes, then computes values and texts; the parallel stages depend on that order. The
 * single-point routine uses the same containment test and the same planes, so both ways agree.
 */
#include "evaluation/knotenausgabe.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

#include "base/dateien.h"
#include "base/dialogs/dateidialoge.h"
#include "base/dialogs/diazuvo.h"
#include "base/dialogs/farben.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/parallel.h"
#include "base/stift.h"
#include "base/zahltext.h"
#include "evaluation/auswertungseinstellungen.h"
#include "results/einheitentexte.h"
#include "results/einzelwerte.h"
#include "results/elementsuche.h"
#include "results/ergebnisdaten.h"
#include "results/knotenwerte.h"
#include "results/zeitschritte.h"

rasciiexport asciiexport;

namespace {

// The element index of interpoliereknotenwert, built again when the
// element boxes were derived anew (a step leaves them).
struct rwertsuche {
    telementsuche suche;
    // The largest number and the count -1 mark an index that has not been built, so the first call
    // of suche builds it.
    std::uint64_t stand = std::numeric_limits<std::uint64_t>::max();
    std::int32_t kel = -1;
};
rwertsuche wertsuche;

// Building changes shared state, so the raster fetches the index once before its parallel part and
// lets the ranges only read it.
const telementsuche& suche() {
    auto& w = wertsuche;
    const auto& d = ergebnisdaten;
    if (w.stand != d.elementboxenstand || w.kel != d.kel) {
        w.suche.aufbauen();
        w.stand = d.elementboxenstand;
        w.kel = d.kel;
    }
    return w.suche;
}

// elemententhaelt with a margin of rounding: the three signed areas of a
// point on an edge may come out a few units of the last place below 0, and
// the raster's first and last lines lie on the mesh's edge.
bool haeltmitrand(std::int32_t e, double x, double y) {
    const auto& d = ergebnisdaten;
    const relementcache& c = d.elementcache[static_cast<std::size_t>(e)];
    // The cheap box test spares most area computations. Its negated form also turns away boxes
    // with NaN limits.
    if (!(c.xmin <= x && x <= c.xmax && c.ymin <= y && y <= c.ymax)) {
        return false;
    }
    const auto i = static_cast<std::size_t>(e);
    const auto a = static_cast<std::size_t>(d.elementknoten[3 * i - 2]);
    const auto b = static_cast<std::size_t>(d.elementknoten[3 * i - 1]);
    const auto k = static_cast<std::size_t>(d.elementknoten[3 * i]);
    const auto& px = d.knotenx;
    const auto& py = d.knoteny;
    // The margin grows with the element: a result of 50 for the whole triangle allows each partial
    // one to fall to -5e-11. A point on a shared edge can thus be held by both neighbours.
    const double rand = -1e-12 * std::fabs(dreiecksflaeche(px[a], px[b], px[k], py[a], py[b], py[k]));
    return dreiecksflaeche(x, px[a], px[b], y, py[a], py[b]) >= rand &&
           dreiecksflaeche(x, px[b], px[k], y, py[b], py[k]) >= rand &&
           dreiecksflaeche(x, px[k], px[a], y, py[k], py[a]) >= rand;
}

// The raster's coordinates, rising, and the spacing they were made with.
struct rrasterachsen {
    // xs belongs to the output lines and ys to the places within a line; starts and spacings serve
    // only for guessing an index.
    std::vector<double> xs, ys;
    double x0 = 0, dx = 0, y0 = 0, dy = 0;
};

// The first index whose coordinate is at least v (up to n when none),
// from the guess (v - v0) / dv corrected along the rising coordinates.
std::size_t ersterab(const std::vector<double>& v, double wert, double v0, double dv) {
    // With coordinates 0, 10, 20, 30 the value 25 gives the guess 2; as 20 is still below it, the
    // second loop moves on to 3. The two loops make up for rounding in the division, so the guess
    // need only be near.
    const double q = std::floor((wert - v0) / dv);
    const double n = static_cast<double>(v.size());
    // Limited before the conversion, since a negative or too large number has no valid index. The
    // spacing must be positive and the value finite, as NaN would pass both comparisons.
    std::size_t i = q <= 0 ? 0 : q >= n ? v.size() : static_cast<std::size_t>(q);
    while (i > 0 && v[i - 1] >= wert) {
        --i;
    }
    while (i < v.size() && v[i] < wert) {
        ++i;
    }
    return i;
}

// The raster points with rising coordinates xs, ys that element e holds
// by haeltmitrand: f(index, x, y) for each.
template <class F>
void rasterpunktevon(std::int32_t e, const rrasterachsen& r, F&& f) {
    const auto& d = ergebnisdaten;
    const relementcache& c = d.elementcache[static_cast<std::size_t>(e)];
    if (!(std::isfinite(c.xmin) && std::isfinite(c.xmax) && std::isfinite(c.ymin) && std::isfinite(c.ymax))) {
        return;                                // such an element holds no point
    }
    // Start of the points that can lie in the element's box; the loops below end at its far side.
    // Both rely on rising coordinates.
    const std::size_t i0 = ersterab(r.xs, c.xmin, r.x0, r.dx);
    const std::size_t j0 = ersterab(r.ys, c.ymin, r.y0, r.dy);
    const std::size_t zeilen = r.xs.size(), spalten = r.ys.size();
    if (i0 == zeilen || r.xs[i0] > c.xmax || j0 == spalten || r.ys[j0] > c.ymax) {
        return;                                // no point in the box
    }
    // The test of haeltmitrand with the corners fetched once; the ranges
    // are its box test.
    const auto n = static_cast<std::size_t>(e);
    const auto a = static_cast<std::size_t>(d.elementknoten[3 * n - 2]);
    const auto b = static_cast<std::size_t>(d.elementknoten[3 * n - 1]);
    const auto k = static_cast<std::size_t>(d.elementknoten[3 * n]);
    const double xa = d.knotenx[a], xb = d.knotenx[b], xk = d.knotenx[k];
    const double ya = d.knoteny[a], yb = d.knoteny[b], yk = d.knoteny[k];
    const double rand = -1e-12 * std::fabs(dreiecksflaeche(xa, xb, xk, ya, yb, yk));
    for (std::size_t i = i0; i < zeilen && r.xs[i] <= c.xmax; ++i) {
        const double x = r.xs[i];
        for (std::size_t j = j0; j < spalten && r.ys[j] <= c.ymax; ++j) {
            const double y = r.ys[j];
            if (dreiecksflaeche(x, xa, xb, y, ya, yb) >= rand && dreiecksflaeche(x, xb, xk, y, yb, yk) >= rand &&
                dreiecksflaeche(x, xk, xa, y, yk, ya) >= rand) {
                // Points are numbered line by line along y: with 26 places a line, i = 2 and j = 3
                // give 55. Holders and values use the same numbering.
                f(i * spalten + j, x, y);
            }
        }
    }
}

// Each point's holder, the highest-numbered element that holds it: ranges
// of elements in parallel, each point keeping the largest number offered,
// whatever the order.
void rasterhaltermarkieren(const rrasterachsen& r, std::vector<std::int32_t>& halter) {
    (void)parallelbereiche(static_cast<std::size_t>(std::max(ergebnisdaten.kel, 0)), 4096,
                           [&](std::size_t, std::size_t von, std::size_t bis) {
        // The ranges count from 0, elements from 1: the range 0 to 4096 covers elements 1 to 4096.
        for (auto e = static_cast<std::int32_t>(von + 1); e <= static_cast<std::int32_t>(bis); ++e) {
            rasterpunktevon(e, r, [&](std::size_t p, double, double) {
                // Elements from different ranges can offer the same point, on a common edge for
                // instance, so the entry is changed atomically. Relaxed order is enough because
                // nothing but the number itself passes between the threads.
                std::atomic_ref<std::int32_t> h(halter[p]);
                std::int32_t alt = h.load(std::memory_order_relaxed);
                // A failed exchange loads the current number into alt, and the loop ends once that
                // is not smaller than e. Offers of 7 and 12 leave 12, whichever comes first.
                while (alt < e && !h.compare_exchange_weak(alt, e, std::memory_order_relaxed)) {
                }
            });
        }
    });
}

// Each point's value by its holder's plane, from the holders in element
// order (their planes are read in turn, not once per point in scattered
// order); each point is written by its holder alone.
void rasterwerteberechnen(const rrasterachsen& r, const std::vector<std::int32_t>& halter, std::vector<double>& werte) {
    // Needs finished holders and fitted planes; neither is changed here.
    const auto& cache = ergebnisdaten.elementcache;
    (void)parallelbereiche(static_cast<std::size_t>(std::max(ergebnisdaten.kel, 0)), 4096,
                           [&](std::size_t, std::size_t von, std::size_t bis) {
        for (auto e = static_cast<std::int32_t>(von + 1); e <= static_cast<std::int32_t>(bis); ++e) {
            const relementcache& c = cache[static_cast<std::size_t>(e)];
            rasterpunktevon(e, r, [&](std::size_t p, double x, double y) {
                // A point may lie in several elements but has one holder, so no two threads write
                // the same value.
                if (halter[p] == e) {
                    werte[p] = c.a * x + c.b * y + c.c;
                }
            });
        }
    });
}

void fehler(std::string_view text) { (void)ergebnisumgebung->meldung("Fehler", text, "OK      |"); }

std::string ue(std::string_view t) { return uebersetzedialog(t); }

}  // namespace

// Solves for a, b and c in a*x + b*y + c so that the plane meets the potentials at the three
// corners. The result stays in the cache until the validity mark is taken back.
void calcelementebene(std::int32_t e) {
    auto& d = ergebnisdaten;
    const auto i = static_cast<std::size_t>(e);
    tvektor3 abc{};
    for (std::size_t j = 0; j < 3; ++j) {
        abc[j] = d.potential[static_cast<std::size_t>(d.elementknoten[3 * i - 2 + j])];
    }
    relementcache& c = d.elementcache[i];
    if (gleichungssystemloesen(elementmatrix(e), abc)) {
        c.a = abc[0], c.b = abc[1], c.c = abc[2];
    } else {
        // A singular matrix leaves a plane of zeros, so points in such an element get the value 0.
        c.a = c.b = c.c = 0;
    }
    // Set in the singular case too, so that the element is not fitted again at the next point.
    c.potentialgueltig = 1;
}

// Outside the mesh the value is 0 and cannot be told from a true potential of 0. The plane is
// fitted on demand, which changes the cache; the routine is therefore no mere reader.
void interpoliereknotenwert(double& wert, double x, double y) {
    wert = 0;
    const std::int32_t e = suche().letztes(x, y, haeltmitrand);
    if (e == 0) {
        return;
    }
    const relementcache& c = ergebnisdaten.elementcache[static_cast<std::size_t>(e)];
    if (!c.potentialgueltig) {
        calcelementebene(e);
    }
    wert = c.a * x + c.b * y + c.c;
}

// nx and ny count subdivisions, so there is one more point than that in each direction. A line of
// text holds one x with y rising along it: nx = 2 and ny = 3 give 3 lines of 4 numbers. Counts
// below 1 give an empty text.
std::string asciirastertext(double xmin, double ymin, double xmax, double ymax, std::int32_t nx, std::int32_t ny) {
    std::string t;
    if (nx < 1 || ny < 1) {
        return t;
    }
    const double dx = (xmax - xmin) / nx, dy = (ymax - ymin) / ny;
    const auto zeilen = static_cast<std::size_t>(nx) + 1, spalten = static_cast<std::size_t>(ny) + 1;
    // Each point from its index: added-up steps could pass the maximum and
    // lose the last column or row.
    rrasterachsen r{std::vector<double>(zeilen), std::vector<double>(spalten), xmin, dx, ymin, dy};
    for (std::size_t i = 0; i < zeilen; ++i) {
        // The last coordinate is set to the maximum itself, as even start plus index times spacing
        // may miss it by rounding.
        r.xs[i] = i == zeilen - 1 ? xmax : xmin + static_cast<double>(i) * dx;
    }
    for (std::size_t j = 0; j < spalten; ++j) {
        r.ys[j] = j == spalten - 1 ? ymax : ymin + static_cast<double>(j) * dy;
    }
    const auto steigend = [](const std::vector<double>& v) {
        return std::all_of(v.begin(), v.end(), [](double w) { return std::isfinite(w); }) &&
               std::is_sorted(v.begin(), v.end());
    };
    // Marking by elements needs positive spacings and rising finite coordinates, because ersterab
    // divides by the spacing and the loops stop at the box's far side. Nodes that share one x give
    // dx = 0 and take the other way.
    const bool markieren = dx > 0 && dy > 0 && steigend(r.xs) && steigend(r.ys);
    // The holder of every point: the highest-numbered element for which
    // haeltmitrand holds, as the single-point search finds it.
    std::vector<std::int32_t> halter(zeilen * spalten, 0);
    if (markieren) {
        rasterhaltermarkieren(r, halter);
    } else {
        // Coordinates that do not rise: each point searched, rows in
        // parallel (the search only reads).
        const telementsuche& s = suche();
        (void)parallelbereiche(zeilen, 8, [&](std::size_t, std::size_t von, std::size_t bis) {
            for (std::size_t i = von; i < bis; ++i) {
                for (std::size_t j = 0; j < spalten; ++j) {
                    // No atomics are needed: a range covers whole lines, and a point is written
                    // once.
                    halter[i * spalten + j] = s.letztes(r.xs[i], r.ys[j], haeltmitrand);
                }
            }
        });
    }
    // The missing planes: each element once, in parallel where its matrix
    // is regular (then the fit tells nothing); a singular one is fitted
    // afterwards in point order and tells it as the single point would.
    auto& cache = ergebnisdaten.elementcache;
    std::vector<std::int32_t> fehlend;
    {
        // Marks elements already listed. Without it an element holding many points would be listed
        // repeatedly and two threads could fit it at the same time.
        std::vector<std::uint8_t> gesehen(static_cast<std::size_t>(std::max(ergebnisdaten.kel, 0)) + 1, 0);
        for (const std::int32_t e : halter) {
            const auto i = static_cast<std::size_t>(e);
            if (e != 0 && !cache[i].potentialgueltig && !gesehen[i]) {
                gesehen[i] = 1;
                fehlend.push_back(e);
            }
        }
    }
    (void)parallelbereiche(fehlend.size(), 4096, [&](std::size_t, std::size_t von, std::size_t bis) {
        for (std::size_t k = von; k < bis; ++k) {
            // Singular elements are left for the loop after this one, which runs on one thread
            // because their fit may report.
            if (determinante3(elementmatrix(fehlend[k])) != 0.0) {
                calcelementebene(fehlend[k]);
            }
        }
    });
    for (const std::int32_t e : fehlend) {
        // Still unfitted here are only the singular ones, met in the order in which the points
        // first named them.
        if (!cache[static_cast<std::size_t>(e)].potentialgueltig) {
            calcelementebene(e);
        }
    }
    // The values (0 outside the mesh), then the rows' texts in parallel.
    std::vector<double> werte(zeilen * spalten, 0.0);
    if (markieren) {
        rasterwerteberechnen(r, halter, werte);
    } else {
        for (std::size_t p = 0; p < werte.size(); ++p) {
            if (halter[p] != 0) {
                const relementcache& c = cache[static_cast<std::size_t>(halter[p])];
                // Undoes the numbering: with 26 places a line, point 55 has the x of index 2 and
                // the y of index 3.
                werte[p] = c.a * r.xs[p / spalten] + c.b * r.ys[p % spalten] + c.c;
            }
        }
    }
    std::vector<std::string> texte(zeilen);
    (void)parallelbereiche(zeilen, 8, [&](std::size_t, std::size_t von, std::size_t bis) {
        for (std::size_t i = von; i < bis; ++i) {
            std::string& z = texte[i];
            // Ten characters and a blank per number, plus the line end.
            z.reserve(spalten * 11 + 2);
            for (std::size_t j = 0; j < spalten; ++j) {
                z += zahltext(werte[i * spalten + j], 10, 4);
                z += ' ';
            }
            z += "\r\n";
        }
    });
    // The lengths are added up first so that the joined text is allocated once.
    std::size_t laenge = 0;
    for (const auto& z : texte) {
        laenge += z.size();
    }
    t.reserve(laenge);
    for (auto& z : texte) {
        t += z;
        // Swapping with an empty string frees the line's memory at once, so the pieces do not all
        // stay beside the joined text until the end.
        std::string().swap(z);
    }
    return t;
}

// Covers the rectangle around the nodes. The limits are only shown; the user chooses the
// subdivisions and the file name. The size is tested before the save dialog, so a refused raster
// does not ask for a name first.
void asciirasterausgabe() {
    const auto& d = ergebnisdaten;
    if (d.kkn < 1) {
        return;
    }
    // Node 1 seeds the limits, which is why an empty mesh has to leave beforehand.
    double xmin = d.knotenx[1], xmax = xmin, ymin = d.knoteny[1], ymax = ymin;
    for (std::size_t k = 2; k <= static_cast<std::size_t>(d.kkn); ++k) {
        xmin = std::min(xmin, d.knotenx[k]), xmax = std::max(xmax, d.knotenx[k]);
        ymin = std::min(ymin, d.knoteny[k]), ymax = std::max(ymax, d.knoteny[k]);
    }
    tdiazuvo& dia = hauptdialog;
    dia.init(geraetezustand.ansichtfenster, "ASCII", 0);
    dia.textzeilen(0, 0, 20, "ASCI-Datenausgabe in einem Rechteckraster|zur Weiterverarbeitung z.B. für EXCEL (c)|", 0);
    dia.add(0, 50, ue("xmin = ") + exponenttext(xmin, 7), dialogart::text, 1);
    dia.add(0, 70, ue("ymin = ") + exponenttext(ymin, 7), dialogart::text, 1);
    dia.add(0, 90, ue("xmax = ") + exponenttext(xmax, 7), dialogart::text, 1);
    dia.add(0, 110, ue("ymax = ") + exponenttext(ymax, 7), dialogart::text, 1);
    const int fx = dia.feldzeile(0, 220, 140, "Anzahl Unterteilungen x = ", "25", dialogart::ganzzahlfeld);
    const int fy = dia.feldzeile(0, 220, 165, "Anzahl Unterteilungen y = ", "25", dialogart::ganzzahlfeld);
    const int ok = dia.okabbruchzeile(200, 0, "&OK       ", 150, "&Abbruch  ");
    if (dia.doit(false) != ok) {
        return;
    }
    std::int32_t nx = 25, ny = 25;
    dia.getint(fx, nx);
    dia.getint(fy, ny);
    // Counts of 1 or less end the command without a message, although asciirastertext itself would
    // accept 1.
    if (nx <= 1 || ny <= 1) {
        return;
    }
    // The raster's text is built whole before it is written: a count whose
    // text would pass about 275 MB is refused.
    constexpr std::int64_t rasterpunktemaximum = 25'000'000;
    // Computed in 64 bits, since the product of two large counts would overflow 32. 4999
    // subdivisions each way give exactly 25,000,000 points and pass; 5000 give 25,010,001 and are
    // refused.
    if ((std::int64_t{nx} + 1) * (std::int64_t{ny} + 1) > rasterpunktemaximum) {
        fehler("Raster zu groß !|Höchstens " + std::to_string(rasterpunktemaximum) + " Punkte.|");
        return;
    }
    auto& a = asciiexport;
    if (!speicherdialog(a.asciiexportmaske, a.asciiexportname)) {
        return;
    }
    ergebnisumgebung->mauszeiger(tmauszeiger::sanduhr);
    const std::string text = asciirastertext(xmin, ymin, xmax, ymax, nx, ny);
    tneuedatei f(a.asciiexportname);
    // The steps after a failure are skipped, so the replacing one runs only when the text is
    // complete.
    const bool gut = f.anlegen() && f.schreiben(text.data(), text.size()) && f.abschliessen() && f.ersetzen();
    ergebnisumgebung->mauszeiger(tmauszeiger::pfeil);
    if (!gut) {
        fehler("Datei " + alsname(a.asciiexportname) + "|konnte nicht vollständig geschrieben werden !|" +
               schreibfehlerzeile(a.asciiexportname));
    }
}

// Builds the lines without showing them; k must be a valid node number, as it is used as an index
// unchecked. A tab divides a line into two columns, and einzelwertezeigen relies on it. How many
// lines come out depends on the system kind and on whether sums exist.
std::vector<std::string> einzelwertezeilen(std::int32_t k) {
    const auto& d = ergebnisdaten;
    const auto i = static_cast<std::size_t>(k);
    const std::int32_t art = d.systemart;
    const std::string laenge = laengeneinheitstr(false);
    std::vector<std::string> z;
    std::string kopf = ue(" Werte am Knoten ") + ganzzahltext(k, 1);
    if (art > 2) {
        kopf += ue("   Zeit [") + zeiteinheitstr() + "] = " + zeitstr(d.aktuellezeit);
    }
    z.push_back(kopf);
    z.push_back("x [" + laenge + "] = " + zahltext(d.knotenx[i], 1, 4));
    z.push_back("y [" + laenge + "] = " + zahltext(d.knoteny[i], 1, 4));
    z.push_back(ue("Potential [") + laenge + "] = " + zahltext(d.potential[i], 1, 4));
    if (d.stroemungsdaten && (art == 6 || art == 7)) {
        // The pressure head is the potential less the node's height y: a potential of 12.5 at y =
        // 10 gives 2.5.
        z.push_back(ue("Druck [m]") + " = " + zahltext(d.potential[i] - d.knoteny[i], 1, 4));
        z.push_back(ue("Volumetrischer Wassergehalt") + " [-] = " + zahltext(d.knotenwert[i], 1, 4));
    }
    const std::string einheit = wassermengeneinheitstr();
    // Kinds 0 and 4 keep a second amount for the covering layer, so both are shown as a pair.
    if (art != 0 && art != 4) {
        const double q = d.wassermenge[i];
        // An amount of exactly 0 is written as a plain 0 instead of being formatted.
        z.push_back(ue("Wassermenge [") + einheit + (q == 0 ? "] = 0" : "] = " + zahltext(q, 13, 0)));
    } else {
        z.push_back(ue("Wassermenge (h/v) [") + einheit + "] = " + zahltext(d.wassermenge[i], 13, 0) + " / " +
                    zahltext(d.wassermengedeck[i], 13, 0));
    }
    if (allezeiten.summenvorhanden == schalterja) {
        const std::string s = exponenttext(d.summenmenge[i], 4), sd = exponenttext(d.summenmengedeck[i], 4);
        const auto& t = titelangaben;
        // With valid sum times the line before the amounts names the two times and the label
        // shortens to Q; otherwise the label itself says that the amount is summed up.
        if (t.summengueltig == schalterja) {
            z.push_back(ue("Wassermengen zwischen den Zeiten: ") + zeitstr(t.wassermengenzeit1) + ue(" und ") +
                        zeitstr(t.wassermengenzeit2) + " [" + zeiteinheitstr() + "]");
            z.push_back(art == 4 ? "Q (h/v) [" + laenge + "³] = " + s + " / " + sd : "Q [" + laenge + "³] = " + s);
        } else {
            z.push_back(art == 4 ? ue("Aufsummierte Wassermenge (h/v) [") + laenge + "³] = " + s + " / " + sd
                                 : ue("Aufsummierte Wassermenge [") + laenge + "³] = " + s);
        }
    }
    const std::string v = geschwindigkeitseinheitstr(false);
    // The components stand in the left column. The right one shows their resultant: 3 and 4 give
    // 5.
    const double vx = d.knotenvx[i], vy = d.knotenvy[i], ix = d.knotengradx[i], iy = d.knotengrady[i];
    z.push_back("vx [" + v + "] = " + zahltext(vx, 13, 0) + "\t==> v [" + v + "] = " + zahltext(std::hypot(vx, vy), 13, 0));
    z.push_back("vy [" + v + "] = " + zahltext(vy, 13, 0));
    z.push_back(ue("Gradient ix  = ") + zahltext(ix, 13, 0) + "\t==> i = " + zahltext(std::hypot(ix, iy), 1, 7));
    z.push_back(ue("Gradient iy  = ") + zahltext(iy, 13, 0));
    return z;
}

void einzelwertezeigen(double x, double y) {
    const std::int32_t k = naechsterknoten(x, y);
    // 0 means that no node was found for the clicked place, and no dialog opens.
    if (k == 0) {
        return;
    }
    tdiazuvo& dia = hauptdialog;
    dia.init(geraetezustand.ansichtfenster, "Einzelwerte", 0);
    int zeile = 0;
    for (const std::string& z : einzelwertezeilen(k)) {
        const std::size_t tab = z.find('\t');
        // Without a tab the position is npos, and the cut returns the whole line.
        dia.add(0, zeile, z.substr(0, tab), dialogart::text, 1);
        if (tab != std::string::npos) {
            dia.add(260, zeile, z.substr(tab + 1), dialogart::text, 1);
        }
        zeile += 20;
    }
    dia.add(0, zeile + 20, "&OK             ", dialogart::ok, 0);
    (void)dia.doit(false);
}

// Works directly on the shared pen table: widths and colours take effect there while the dialog is
// still in use, and leaving it other than by OK copies the saved pens back.
bool stiftedialog() {
    auto& tabelle = stiftzustand.stifttabelle;
    // The copy must reach past the highest pen number among the roles, now 14; a role with a pen
    // above 25 would not be restored.
    std::array<rstifttype_ext, 25> alt{};
    std::copy_n(tabelle.begin(), alt.size(), alt.begin());
    // Pen 8 serves both temperature and concentration; only its label follows the loaded results.
    const bool waerme = !ergebnisdaten.stroemungsdaten && ergebnisdaten.waermedaten == schalterja;
    const struct {
        const char* text;
        int stift;
    } rollen[] = {
        {"Standard          ", 1}, {"Potentiale        ", 2}, {"Wassermengen (+)  ", 10},
        {"Wassermengen (-)  ", 9}, {"Pfeile            ", 4}, {"Stromlinie        ", 5},
        {waerme ? "Temperatur        " : "Konzentration     ", 8}, {"Ganglinien        ", 3},
        {"OK Grundwasserl.  ", 13}, {"UK Grundwasserl.  ", 12}, {"OK Deckschicht    ", 14},
        {"Schnitt           ", 11}, {"rot               ", 7}, {"lila              ", 6},
    };
    constexpr std::size_t anzahl = std::size(rollen);
    for (;;) {
        tdiazuvo& dia = hauptdialog;
        dia.init(geraetezustand.ansichtfenster, "Stifte", 0);
        dia.add(0, 0, "Farbe", dialogart::text, 0);
        dia.add(240, 0, "Breite [mm]", dialogart::text, 0);
        std::array<int, anzahl> knopf{}, breite{};
        for (std::size_t r = 0; r < anzahl; ++r) {
            // Pens are numbered from 1, the table from 0.
            const auto& s = tabelle[static_cast<std::size_t>(rollen[r].stift - 1)];
            const int y = 24 + static_cast<int>(r) * 24;
            knopf[r] = dia.addfarbbutton(0, y, rollen[r].text, dialogart::knopf, "DDD", s.r, s.g, s.b, 0);
            breite[r] = dia.add(240, y, zahltext(s.penwidth, 1, 2), dialogart::zahlfeld, 1);
        }
        const int ende = 24 + static_cast<int>(anzahl) * 24 + 16;
        const int ok = dia.add(0, ende, "&OK       ", dialogart::ok, 0);
        const int abbruch = dia.add(150, ende, "&Abbruch  ", dialogart::abbruch, 0);
        const int knopfnr = dia.doit(false);
        const auto farbe = std::find(knopf.begin(), knopf.end(), knopfnr);
        // Abbruch, or the dialog closed without a button.
        if (knopfnr == abbruch || (knopfnr != ok && farbe == knopf.end())) {
            std::copy(alt.begin(), alt.end(), tabelle.begin());
            return false;
        }
        for (std::size_t r = 0; r < anzahl; ++r) {
            // The widths are taken over before a colour dialog opens, because the next pass fills
            // the fields from the table and would otherwise lose what was typed.
            dia.getsing(breite[r], tabelle[static_cast<std::size_t>(rollen[r].stift - 1)].penwidth);
        }
        if (knopfnr == ok) {
            return true;
        }
        // The place of the pressed button in knopf is also the place of its role.
        const auto& rolle = rollen[static_cast<std::size_t>(farbe - knopf.begin())];
        std::string name = rolle.text;
        // The labels are padded with blanks to give the buttons one width; the colour dialog's
        // title gets the bare name.
        name.erase(name.find_last_not_of(' ') + 1);
        (void)stiftfarbdialog(rolle.stift, name, false);
    }
}

// The two texts return to the settings only after OK, so no saved copy is needed here.
bool datensatzbeschreibungdialog() {
    auto& b = auswertungseinstellungen.datensatzbeschreibung;
    tdiazuvo& dia = hauptdialog;
    dia.init(geraetezustand.ansichtfenster, "Datensatzbeschreibung", 0);
    dia.add(0, 0, "Texte:", dialogart::text, 0);
    const int z1 = dia.addlang(0, 24, aufbreitebringen(b[0], 120), dialogart::textfeld, 40, 120, 1);
    const int z2 = dia.addlang(0, 50, aufbreitebringen(b[1], 120), dialogart::textfeld, 40, 120, 1);
    const int ok = dia.okabbruchzeile(90, 0, "&OK        ", 150, "&Abbruch   ");
    if (dia.doit(false) != ok) {
        return false;
    }
    b[0] = dia.gettxt(z1);
    b[1] = dia.gettxt(z2);
    return true;
}
