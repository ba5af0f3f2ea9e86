#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/farbe.h"

// A table with a soil column (a colour swatch or the row number under a
// heading) and text columns right of it, optional text lines below, in a
// box with a background and a frame. It draws in the user coordinates,
// character size, slot and pen the caller has set, and reports the box it
// drew. Rows 1 and 2 are headings; data row k is row k + 2.
class tbodleg {
public:
    static constexpr int maxzeilen = 150;
    static constexpr int maxspalten = 300;

    tbodleg();

    void init(double nxpos, double nypos, int nsystemfarbig);
    // A new row; ignored when the table is full.
    void neuezeile();
    // A cell at the end of the last row: text, character-set slot, drawn
    // half a line higher (sc 1), drawn in red (myf above 0).
    void add(std::string_view nstr, int charsetnr, int sc, int myf);
    void addtextunter(std::string_view nstr);
    // Swatch colour of data row nr (1..150; others ignored).
    void deffarbe(int nr, rcolor_ext rc);
    void deffarbesolo(int nr, std::uint8_t r, std::uint8_t g, std::uint8_t b) { deffarbe(nr, {r, g, b}); }
    void defbodenbezeichnung(std::string_view nstr) { strboden_ = nstr; }
    void defweisstift(bool mymithintergrund, rcolor_ext rc);

    // Draws the table: a measuring pass, the box fill, the drawing pass and
    // the frame. Returns the box's right, left, upper and lower edge and the
    // offsets of its left and upper edge from the reference point.
    void paint(double& nxrlegende, double& nxllegende, double& nyolegende, double& nyulegende, double& legrandlinks,
               double& legrandoben);

    int anza() const { return static_cast<int>(zeilen_.size()); }
    // The cell texts of row z (from 1), the text lines below, a swatch colour.
    std::vector<std::string> zelltexte(int z) const;
    const std::vector<std::string>& textunter() const { return textunter_; }
    rcolor_ext farbe(int nr) const { return farben_[static_cast<std::size_t>(std::clamp(nr, 1, maxzeilen) - 1)]; }

private:
    struct rzelle {
        std::string text;
        int zeichensatz = 1;
        int halbhoch = 0;
        int rot = 0;
    };
    struct rmasse {
        double zeile = 0, teilung = 0, w = 0, gw = 0;
    };
    double spaltenbreite(const rzelle& z) const;
    void spaltenlayout();
    // Draws a cell centred on (x, y).
    void zellezeichnen(const rzelle& z, double x, double y) const;
    void erweitern();

    double xpos_ = 0, ypos_ = 0;
    int systemfarbig_ = 1;
    double xl_ = 0, xr_ = 0, yo_ = 0, yu_ = 0;
    rcolor_ext weisstift_{255, 255, 255};
    std::string strboden_;
    std::vector<std::string> textunter_;
    std::vector<std::vector<rzelle>> zeilen_;
    std::array<double, maxspalten> rechts_{}, mitte_{};
    std::array<rcolor_ext, maxzeilen> farben_{};
    int spalten_ = 0;
};
