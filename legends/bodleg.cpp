/*
 * Lays out and draws a framed table of text cells, with a colour field or number in front of each
 * row from the third on. The caller sets it up with init, then opens rows with neuezeile and fills
 * them with add; paint does the rest. It fixes the columns in spaltenlayout, then goes twice
 * through the same steps: the first pass measures and widens the box through erweitern, the second
 * draws on the background filled in between. The edges and their offsets from the anchor go back
 * to the caller.
 */
#include "legends/bodleg.h"

#include <algorithm>
#include <cmath>

#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/stift.h"
#include "base/zahltext.h"
#include "graphics/formattext.h"
#include "graphics/geraete.h"
#include "graphics/plot.h"
#include "graphics/text.h"

namespace {

// The advance of a label text with its escapes applied, measured without
// output; the current point and the measuring state stay as they were.
double formatvorschub(std::string_view text) {
    const bool vorher = plotzustand.nurmessenaktiv;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    aktposition(x0, y0);
    nurmessen(true);
    formattext(text);
    aktposition(x1, y1);
    // Back to the former mode rather than to false: paint comes here during its measuring pass,
    // which would otherwise start to draw.
    nurmessen(vorher);
    positn(x0, y0);
    return std::hypot(x1 - x0, y1 - y0);
}

// The user-unit length of a move of the current point.
template <class F>
double schrittlaenge(F bewegung) {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    aktposition(x0, y0);
    bewegung();
    aktposition(x1, y1);
    positn(x0, y0);
    return std::hypot(x1 - x0, y1 - y0);
}

}  // namespace

tbodleg::tbodleg() : strboden_(uebersetzegraphik("Boden")) {
    init(0, 0, 0);
    systemfarbig_ = 1;
}

void tbodleg::init(double nxpos, double nypos, int nsystemfarbig) {
    xpos_ = nxpos;
    ypos_ = nypos;
    systemfarbig_ = nsystemfarbig;
    zeilen_.clear();
    weisstift_ = {255, 255, 255};
}

void tbodleg::neuezeile() {
    if (anza() < maxzeilen) {
        zeilen_.emplace_back();
    }
}

void tbodleg::add(std::string_view nstr, int charsetnr, int sc, int myf) {
    // A text without an open row is dropped, and so is one beyond maxspalten, since the width
    // array in spaltenlayout has that fixed size.
    if (zeilen_.empty() || zeilen_.back().size() >= static_cast<std::size_t>(maxspalten)) {
        return;
    }
    zeilen_.back().push_back({std::string(nstr), charsetnr, sc, myf});
}

std::vector<std::string> tbodleg::zelltexte(int z) const {
    std::vector<std::string> t;
    if (z >= 1 && z <= anza()) {
        for (const auto& c : zeilen_[static_cast<std::size_t>(z - 1)]) {
            t.push_back(c.text);
        }
    }
    return t;
}

void tbodleg::addtextunter(std::string_view nstr) {
    textunter_.emplace_back(nstr);
}

void tbodleg::deffarbe(int nr, rcolor_ext rc) {
    if (nr >= 1 && nr <= maxzeilen) {
        farben_[static_cast<std::size_t>(nr - 1)] = rc;
    }
}

void tbodleg::defweisstift(bool mymithintergrund, rcolor_ext rc) {
    if (mymithintergrund) {
        weisstift_ = rc;
    }
}

double tbodleg::spaltenbreite(const rzelle& z) const {
    const int slot = textzustand.aktslot;
    if (z.zeichensatz > 1) {
        (void)choosecharset(z.zeichensatz);
    }
    const double w = z.text.find('\\') != std::string::npos ? formatvorschub(z.text) : textbreite(z.text);
    if (z.zeichensatz > 1) {
        (void)choosecharset(slot);
    }
    return w;
}

void tbodleg::spaltenlayout() {
    spalten_ = 0;
    for (const auto& r : zeilen_) {
        spalten_ = std::max(spalten_, static_cast<int>(r.size()));
    }
    std::array<double, maxspalten> breite{};
    for (const auto& r : zeilen_) {
        for (std::size_t c = 0; c < r.size(); ++c) {
            breite[c] = std::max(breite[c], spaltenbreite(r[c]));
        }
    }
    // A column is as wide as its widest cell, with one W in front. From xpos_ = 60 with widths 10
    // and 20 and a W of 3, the right edges are 73 and 96, the centres 68 and 86.
    const double gross = textbreite("W");
    double x = xpos_;
    for (std::size_t c = 0; c < static_cast<std::size_t>(spalten_); ++c) {
        x += breite[c] + gross;
        rechts_[c] = x;
        mitte_[c] = x - breite[c] / 2;
    }
}

void tbodleg::zellezeichnen(const rzelle& z, double x, double y) const {
    const int slot = textzustand.aktslot;
    if (z.zeichensatz > 1) {
        (void)choosecharset(z.zeichensatz);
    }
    positn(x, y);
    // Measured after the character set was switched, so that the width fits the text drawn; half
    // of it to the left centres the text on x.
    const double vorschub = formatvorschub(z.text);
    positn(x - vorschub / 2, y);
    formattext(z.text);
    if (z.zeichensatz > 1) {
        (void)choosecharset(slot);
    }
}

// Two "w" further from the current point; the box takes that point in.
void tbodleg::erweitern() {
    gspaceprop("w", 2);
    double x = 0, y = 0;
    aktposition(x, y);
    xr_ = std::max(xr_, x);
    yu_ = std::min(yu_, y);
}

void tbodleg::paint(double& nxrlegende, double& nxllegende, double& nyolegende, double& nyulegende,
                    double& legrandlinks, double& legrandoben) {
    spaltenlayout();
    std::uint8_t sr = 0, sg = 0, sb = 0;
    float sbreite = 0;
    stiftdaten(sr, sg, sb, sbreite);
    positn(xpos_, ypos_);
    const double zeile = schrittlaenge([] { linefd(1.0); });
    const double teilung = schrittlaenge([] { gspace(1.0); });
    const double klein = textbreite("w");
    const double feldbreite = 4 * teilung, feldhoehe = 0.8 * zeile;
    // The box starts at its final left and top edge but with no width, so erweitern needs to push
    // only the right and lower edges outwards.
    xl_ = xpos_ - klein;
    yo_ = ypos_ + 1.5 * zeile;
    xr_ = xl_;
    yu_ = ypos_;
    // The first column is not part of the layout; its width s shifts the others to the right.
    const double s = std::max({textbreite(strboden_), textbreite("Boden"), feldbreite});
    // The background has to lie under the texts but its size follows from them, hence the
    // measuring pass before it.
    for (int pass = 1; pass <= 2; ++pass) {
        nurmessen(pass == 1);
        if (pass == 2) {
            setzestiftdirekt(sr, sg, sb, sbreite);
        }
        typecsxydirekt(strboden_, xpos_, ypos_ - 0.6 * zeile);
        for (std::size_t r = 0; r < std::min<std::size_t>(2, zeilen_.size()); ++r) {
            const double y = ypos_ - (r == 1 ? 1.2 * zeile : 0);
            for (std::size_t c = 0; c < zeilen_[r].size(); ++c) {
                const rzelle& z = zeilen_[r][c];
                zellezeichnen(z, mitte_[c] + s, z.halbhoch == 1 ? y + 0.6 * zeile : y);
            }
            erweitern();
        }
        int k = 0;
        for (std::size_t r = 2; r < zeilen_.size(); ++r) {
            ++k;
            // Row k sits 1.5 + 1.1 * k line heights below the anchor: 2.6 for the first soil, 3.7
            // for the second.
            const double y = ypos_ - (1.5 + 1.1 * k) * zeile;
            if (systemfarbig_ == 1) {
                if (pass == 2) {
                    *farbeintrag(100) = farben_[static_cast<std::size_t>(k - 1)];
                    const double x1 = xpos_ + 0.5 * teilung;
                    rechteckfuellenumrahmen(100, 0, x1, y, x1 + feldbreite, y + feldhoehe);
                }
            } else {
                positn(xpos_ + 3 * teilung, y);
                tcsenddirekt(ganzzahltext(k, 3));
            }
            for (std::size_t c = 0; c < zeilen_[r].size(); ++c) {
                const rzelle& z = zeilen_[r][c];
                if (z.rot > 0) {
                    setzestiftdirekt(255, 0, 0, 0.2f);
                }
                zellezeichnen(z, mitte_[c] + s, y);
                if (z.rot > 0) {
                    setzestiftdirekt(0, 0, 0, 0.2f);
                }
            }
            linefd(0.5);
            erweitern();
        }
        for (const std::string& t : textunter_) {
            if (t.empty()) {
                continue;
            }
            ++k;
            // k goes on from the rows: after 3 soils the first line has k = 4 and lies 5.5 * 1.1 +
            // 0.25 = 6.3 line heights down, against 4.8 for the last soil. Empty texts take no
            // place.
            positn(xpos_, ypos_ - ((k + 1.5) * 1.1 + 0.25) * zeile);
            formattext(t);
            linefd(0.5);
            erweitern();
        }
        if (pass == 1) {
            nurmessen(false);
            *farbeintrag(100) = weisstift_;
            rechteckfuellen(100, xl_, yo_, xr_, yu_);
        }
    }
    nurmessen(false);
    positn(xl_, yo_);
    join(xr_, yo_);
    join(xr_, yu_);
    join(xl_, yu_);
    join(xl_, yo_);
    nxrlegende = xr_;
    nxllegende = xl_;
    nyolegende = yo_;
    nyulegende = yu_;
    // legrandlinks comes out negative, as the left edge lies one w left of the anchor;
    // tbodenlegende::xysetzen subtracts both offsets.
    legrandlinks = xl_ - xpos_;
    legrandoben = yo_ - ypos_;
}
