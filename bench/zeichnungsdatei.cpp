// Saving and loading a whole drawing of 100 000 objects (lines, open
// rectangles, texts, small polygons) as the evaluation file's block is
// written and read, against the same numbers formatted and parsed by
// std::to_chars / std::getline + std::from_chars and by the number-text
// routines. Figures are ratios to their anchors measured in the same run.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/geraet.h"
#include "base/textzeilen.h"
#include "bench/kopflos.h"
#include "bench/messung.h"
#include "drawing/editor/zeichnung.h"
#include "graphics/plot.h"
#include "tests/drawing/zeichnungshilfe.h"

namespace {

// The drawing's objects; in a short run a few.
int objekte() { return kurzoder(100000, 2000); }

// dienste is a member, so it is built before the constructor body calls grinit. main declares its
// rumgebung before both drawings, so it also outlives them.
struct rumgebung {
    tkopflosedienste dienste;
    rumgebung() {
        grinit("", geraetbildschirm, false, 297, 1);
    }
};

// The kinds repeat every 8 objects: six lines, then a text, then a polygon. 2000 objects thus give
// 1500 lines, 250 texts and 250 polygons, the same on every run.
void fuellen(tdrwlet& d) {
    for (int i = 0; i < objekte(); ++i) {
        // The remainder keeps both coordinates from 0 to below 990: object 200 has 200 * 7.31 =
        // 1462, so x = 472, and y = 634.
        const double x = std::fmod(i * 7.31, 990.0), y = std::fmod(i * 3.17, 990.0);
        switch (i % 8) {
        case 6: {
            ttexte_drwlet t;
            t.x1 = x;
            t.y1 = y;
            t.gross = 2.5f;
            t.chsetnr = 1;
            t.s_s_t = "Brunnen " + std::to_string(i);
            (void)tzeichnungsprobe::objekte(d).addtext(t);
            break;
        }
        case 7: {
            tpolygon_drwlet p;
            for (int k = 0; k < 8; ++k) {
                (void)p.pyg.add(x + k * 0.7, y - k * 0.3);
            }
            (void)tzeichnungsprobe::objekte(d).addpolygon(p);
            break;
        }
        default: {
            tlinie_drwlet l;
            l.x1 = x;
            l.y1 = y;
            // The spans run from 5 to 11 in x and from 3 to 7 in y, so no line shrinks to a point;
            // object 9 gets 7 and 7.
            l.x2 = x + 5 + i % 7;
            l.y2 = y + 3 + i % 5;
            l.tuep = i % 3 == 1 ? 1 : 0;
            (void)tzeichnungsprobe::objekte(d).addline(l);
            break;
        }
        }
    }
}

// Every number of the text, as the anchors read and write them.
std::vector<double> zahlenvon(const std::string& text) {
    std::vector<double> w;
    tzeilenleser f(text);
    std::string_view z;
    while (f.zeile(z)) {
        for (const auto t : woerter(z)) {
            double x = 0;
            // Words that realfeld refuses are left out, so the writing anchors format just the
            // numbers it can read.
            if (realfeld(t, x)) {
                w.push_back(x);
            }
        }
    }
    return w;
}

// A write to a volatile cannot be optimised away, so the work leading to each stored result stays
// in the measurement.
double volatile senke = 0;

}  // namespace

int main(int argc, char** argv) {
    kurzwahl(argc, argv);
    rumgebung u;
    tdrwlet quelle("bench", tfensterid{}, 3);
    fuellen(quelle);
    tdrwlet ziel("bench2", tfensterid{}, 3);
    std::string text;
    {
        tzeilenschreiber f;
        quelle.save(f, false, true);
        text = f.nehmen();
    }
    // The text saved once above supplies the numbers for the writing anchors and the input for all
    // the loading runs.
    const std::vector<double> werte = zahlenvon(text);
    std::size_t zeilen = 0;
    for (char c : text) {
        zeilen += c == '\n' ? 1 : 0;
    }

    tmessreihe r;
    // The names given here are the keys for r.zeit below, so both places must be changed together.
    r.neu("speichern", [&] {
        tzeilenschreiber f;
        quelle.save(f, false, true);
        senke = static_cast<double>(f.text().size());
    });
    r.neu("anker to_chars", [&] {
        // Each number has 26 places: up to 24 for to_chars and 2 for the line end. With 14
        // decimals the longest form, sign and three-digit exponent included, takes 22.
        std::string t(werte.size() * 26, ' ');
        char* p = t.data();
        for (double w : werte) {
            p = std::to_chars(p, p + 24, w, std::chars_format::scientific, 14).ptr;
            *p++ = '\r';
            *p++ = '\n';
        }
        senke = static_cast<double>(p - t.data());
    });
    r.neu("anker zahltext", [&] {
        std::string t(werte.size() * 25, ' ');
        char* p = t.data();
        for (double w : werte) {
            // Every number fills a fixed field of 25 characters: the line end goes to places 23
            // and 24, and p moves on by 25 whatever the value.
            standardrealzeichen(w, p);
            p[23] = '\r';
            p[24] = '\n';
            p += 25;
        }
        senke = static_cast<double>(t.size());
    });
    r.neu("laden", [&] {
        tzeilenleser f(text);
        // ziel is used again in each round, so the count matches only if load replaces the objects
        // of the round before. A mismatch ends the run with code 2.
        if (!ziel.load(f, false, true, false, false, false, false, true) || ziel.objekte().count() != objekte()) {
            std::exit(2);
        }
    });
    r.neu("anker getline from_chars", [&] {
        std::istringstream s(text);
        std::string z;
        double summe = 0;
        while (std::getline(s, z)) {
            const char* p = z.data();
            const char* e = p + z.size();
            while (p < e) {
                // getline removes the line feed but leaves the carriage return, so it is skipped
                // here like a blank.
                while (p < e && (*p == ' ' || *p == '\r' || *p == '\t')) {
                    ++p;
                }
                double w = 0;
                const auto [q, fehler] = std::from_chars(p, e, w);
                if (fehler == std::errc{}) {
                    summe += w;
                    p = q;
                } else {
                    // A word that is no number is skipped up to the next blank, so p moves on and
                    // the loop ends.
                    while (p < e && *p != ' ' && *p != '\t') {
                        ++p;
                    }
                }
            }
        }
        senke = summe;
    });
    r.neu("anker zahltext lesen", [&] {
        tzeilenleser f(text);
        std::string_view z;
        double summe = 0;
        while (f.zeile(z)) {
            for (const auto t : woerter(z)) {
                double w = 0;
                if (realfeld(t, w)) {
                    summe += w;
                }
            }
        }
        senke = summe;
    });
    // The measurements run here; the ratios below need their times.
    r.laufen();
    std::printf("drawing of %d objects: %zu lines, %zu numbers, %.1f MB; machine load %s\n", objekte(), zeilen,
                werte.size(), static_cast<double>(text.size()) / 1e6, maschinenlast().c_str());
    verhaeltniszeile("save / numbers by std::to_chars", r.zeit("speichern"), r.zeit("anker to_chars"), 2.0);
    verhaeltniszeile("save / numbers by the number-text routines", r.zeit("speichern"), r.zeit("anker zahltext"),
                     2.0);
    verhaeltniszeile("load / lines by std::getline + std::from_chars", r.zeit("laden"),
                     r.zeit("anker getline from_chars"), 2.0);
    verhaeltniszeile("load / lines by the number-text routines", r.zeit("laden"), r.zeit("anker zahltext lesen"),
                     2.0);
    return 0;
}
