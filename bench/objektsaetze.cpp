// Writing and reading the object records of a drawing of 20000 objects
// (lines, texts, Bezier curves, small polygons and every 100th a polygon
// of 1000 points) against formatting the same numbers with the number-text
// routines into one buffer, one fwrite, and parsing them back. At the end
// both figures as ratios to their anchor, measured in the same run.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/textzeilen.h"
#include "bench/messung.h"
#include "drawing/model/objektsatz.h"

namespace {

// Builds a set of drawing objects in memory, writes them as record text and reads them back,
// timing both beside plain number formatting and parsing. The object list feeds two paths: mywrite
// makes the record text from it, and a flat list of doubles taken from it makes the anchor's text.
// The reading subjects parse the strings the writing subjects left behind, so the order of
// registration matters. After the timing, the last round's results are checked, and that check
// alone decides the exit code.
std::vector<std::unique_ptr<tobjekt_drwlet>> zeichnung() {
    std::vector<std::unique_ptr<tobjekt_drwlet>> o;
    for (int i = 0; i < kurzoder(20000, 500); ++i) {
        auto x = std::make_unique<tobjekt_drwlet>();
        const double v = i * 0.37;
        // Multiples of 100 are also multiples of 4, so the large polygons take the place of lines:
        // i = 200 goes to default with 1000 points, i = 204 is a line, i = 207 a polygon of 10.
        switch (i % 100 == 0 ? 4 : i % 4) {
            case 0:
                x->art = tcollecart::cl_linie_;
                x->linie = std::make_unique<tlinie_drwlet>();
                x->linie->x1 = v;
                x->linie->y1 = v / 3;
                x->linie->x2 = v + 1.25;
                x->linie->y2 = -v / 7;
                break;
            case 1:
                x->art = tcollecart::cl_text_;
                x->texte = std::make_unique<ttexte_drwlet>();
                x->texte->x1 = v;
                x->texte->y1 = v / 3;
                x->texte->s_s_t = "Brunnen " + std::to_string(i);
                break;
            case 2:
                x->art = tcollecart::cl_bezier_;
                x->bezier = std::make_unique<tbezier_drwlet>();
                for (std::size_t k = 0; k < 8; ++k) {
                    x->bezier->xy[k] = v + static_cast<double>(k) / 9;
                }
                break;
            default: {
                x->art = tcollecart::cl_poly_;
                x->polyg = std::make_unique<tpolygon_drwlet>();
                const int n = i % 100 == 0 ? 1000 : 10;
                for (int k = 0; k < n; ++k) {
                    (void)x->polyg->pyg.add(v + k / 3.0, v - k / 7.0);
                }
                break;
            }
        }
        o.push_back(std::move(x));
    }
    return o;
}

// Every number the records carry, as the anchor formats them.
std::vector<double> zahlen(const std::vector<std::unique_ptr<tobjekt_drwlet>>& objekte) {
    // The count depends on the kind: a line gives 2 + 13 = 15 numbers, a text 11, a curve 28, a
    // polygon of 10 points 2 + 20 + 2 * 10 = 42.
    std::vector<double> z;
    for (const auto& o : objekte) {
        z.push_back(static_cast<double>(o->art));
        z.push_back(o->ebene);
        if (o->linie) {
            const auto& l = *o->linie;
            for (double w : {l.x1, l.y1, l.x2, l.y2, static_cast<double>(l.penw), 0.0, 0.0, 0.0, 0.0,
                             static_cast<double>(l.strichellaenge), 0.0, 0.0, static_cast<double>(l.rmag)}) {
                z.push_back(w);
            }
        } else if (o->texte) {
            for (int k = 0; k < 9; ++k) {
                z.push_back(o->texte->x1 + k);
            }
        } else if (o->bezier) {
            for (int k = 0; k < 26; ++k) {
                z.push_back(k < 8 ? o->bezier->xy[static_cast<std::size_t>(k)] : k);
            }
        } else if (o->polyg) {
            for (int k = 0; k < 20; ++k) {
                z.push_back(k);
            }
            // Points are numbered from 1, so getanz() itself is the last valid index.
            for (int k = 1; k <= o->polyg->pyg.getanz(); ++k) {
                z.push_back(o->polyg->pyg.getxwert(k));
                z.push_back(o->polyg->pyg.getywert(k));
            }
        }
    }
    return z;
}

void schreibedatei(const std::string& name, const std::string& text) {
    std::FILE* f = std::fopen(name.c_str(), "wb");
    if (f == nullptr || std::fwrite(text.data(), 1, text.size(), f) != text.size()) {
        std::exit(1);
    }
    std::fclose(f);
}

}  // namespace

int main(int argc, char** argv) {
    // Must come before zeichnung(), which asks kurzoder for the number of objects.
    kurzwahl(argc, argv);
    const auto objekte = zeichnung();
    const std::vector<double> werte = zahlen(objekte);
    const std::string datei = (std::filesystem::temp_directory_path() / "bench_objektsaetze.dlt").string();
    std::string satztext, ankertext;
    std::vector<std::unique_ptr<tobjekt_drwlet>> gelesen;
    double ankersumme = 0;
    tmessreihe r;
    r.neu("schreiben", [&] {
        tzeilenschreiber f;
        for (const auto& o : objekte) {
            mywrite(*o, f);
        }
        satztext = f.nehmen();
        schreibedatei(datei, satztext);
    });
    r.neu("anker schreiben", [&] {
        // Each number has a fixed slot of 25 bytes: 23 for its characters, then CR and LF. The
        // third number starts at byte 50 and its line ends with bytes 73 and 74.
        std::string t(werte.size() * 25, ' ');
        char* p = t.data();
        for (double w : werte) {
            standardrealzeichen(w, p);
            p[23] = '\r';
            p[24] = '\n';
            p += 25;
        }
        ankertext = std::move(t);
        schreibedatei(datei + ".anker", ankertext);
    });
    r.neu("lesen", [&] {
        tzeilenleser f(satztext);
        std::string_view kopf;
        // Without this the objects of the warming pass and of each round would pile up and the
        // count compared at the end would be wrong. Freeing the previous round's objects falls
        // within the measured time.
        gelesen.clear();
        while (f.zeile(kopf)) {
            auto o = std::make_unique<tobjekt_drwlet>();
            std::int32_t art = 0;
            (void)erstesganz(kopf, art);
            // The loop has already taken the head line from f, so the kind is set here before
            // myread goes on with the lines after it.
            o->art = static_cast<tcollecart>(art);
            if (myread(*o, f) != tsatzergebnis::gut) {
                std::exit(2);
            }
            gelesen.push_back(std::move(o));
        }
    });
    r.neu("anker lesen", [&] {
        tzeilenleser f(ankertext);
        std::string_view z;
        double summe = 0;
        while (f.zeile(z)) {
            double w = 0;
            (void)realfeld(z, w);
            summe += w;
        }
        // Handing the sum out gives the parsing a visible result and lets it be compared with the
        // sum of werte.
        ankersumme = summe;
    });
    r.laufen();
    // What was read is what was written: the objects read write the same
    // records, and the anchor's numbers add up to those formatted.
    tzeilenschreiber wieder;
    for (const auto& o : gelesen) {
        mywrite(*o, wieder);
    }
    double summe = 0, betraege = 0;
    for (const double w : werte) {
        summe += w;
        betraege += std::fabs(w);
    }
    // The tolerance scales with the sum of the magnitudes, because positive and negative
    // coordinates partly cancel in summe: magnitudes adding up to 1e9 allow a difference of 1e-4.
    const bool gut = gelesen.size() == objekte.size() && wieder.text() == satztext &&
                     std::fabs(ankersumme - summe) <= 1e-13 * betraege;
    if (!gut) {
        std::printf("records read %zu of %zu, written again %s, numbers' sum %.17g against %.17g\n", gelesen.size(),
                    objekte.size(), wieder.text() == satztext ? "the same" : "DIFFERENT", ankersumme, summe);
    }
    std::printf("object records of %zu objects (%zu numbers), machine load %s\n", objekte.size(), werte.size(),
                maschinenlast().c_str());
    // The names must match those given to neu, since zeit returns -1 for an unknown one and the
    // row is then left out. 30 ms against an anchor of 20 ms gives 1.50x, which still meets the
    // goal; a missed goal is only printed.
    verhaeltniszeile("writing / numbers formatted, one buffer, one fwrite", r.zeit("schreiben"),
                     r.zeit("anker schreiben"), 1.5);
    verhaeltniszeile("reading / the same numbers parsed back", r.zeit("lesen"), r.zeit("anker lesen"), 2.0);
    std::filesystem::remove(datei);
    std::filesystem::remove(datei + ".anker");
    return gut ? 0 : 1;
}
