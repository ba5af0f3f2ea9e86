#pragma once
#include <cstdint>
#include <string_view>

// Label texts drawn at the current point of the plotting layer. Escapes:
// \h raised and smaller, \t lowered and smaller, \e back to normal, \1 to
// \9 a character-set slot; a backslash before anything else is drawn.

void formattextausgeben(std::string_view text, bool nichtuebersetzen);
void formattext(std::string_view text);        // not translated
void formattextzentriert(std::string_view text, bool nichtuebersetzen);
void formattextrechts(std::string_view text, bool nichtuebersetzen);   // ends at the current point
void formattextmitbox(std::string_view text, bool nichtuebersetzen);   // on a white box
void formattextboxzentriert(std::string_view text, bool nichtuebersetzen);
void formattextbox(std::string_view text);     // centred on a white box, not translated

// The height of one text line of the current slot in user y units.
double texthoehe();

// The box round a text placed at (x, y) with alignment 0 left, 1 centred,
// 2 right: the text's start point and four corners (lower left, upper
// left, upper right, lower right).
struct rtextrahmen {
    double startx = 0, starty = 0;
    double x[4] = {}, y[4] = {};
};
rtextrahmen textrahmenecken(std::string_view text, int ausrichtung, double x, double y);

// A dimension line between two points: arrows from the middle to both ends
// (umriss and begrenzen go to the arrow heads, begrenzen also limits them to
// a quarter of the length), end strokes when endstriche, and the text above
// (modus 0), across (1) or below (2) the line, made smaller or turned when
// it does not fit.
void bemassungzeichnen(bool umriss, bool begrenzen, bool mitendstrichen, double x1, double y1, double x2, double y2,
                       double pfeillaenge, double pfeilbreite, int modus, std::uint8_t r, std::uint8_t g,
                       std::uint8_t b, std::string_view text);
