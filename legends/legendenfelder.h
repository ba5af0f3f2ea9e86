#pragma once
#include <cstdint>
#include <string>
#include <string_view>

class tzeilenleser;

// The first lines of the legend blocks hold several values split by " # "
// or a TAB; a line without the separator is the older form of the block.
// What an unreadable field does is a rule per field.
enum class tfeldregel { unveraendert, null };

// Field n (from 1) of the line split at trenner, blanks around it ignored,
// as an integer; an absent or unreadable field follows the rule.
void zeilenfeld(std::string_view zeile, int n, char trenner, std::int32_t& wert, tfeldregel regel);
// The same as a colour byte: the low byte of the number.
void zeilenfeld(std::string_view zeile, int n, char trenner, std::uint8_t& wert, tfeldregel regel);

// A real line of a block; a value that is not finite keeps the old one.
[[nodiscard]] bool legendenreal(tzeilenleser& f, double& w);
// A text line of a block (Windows-1252 in files, UTF-8 inside).
[[nodiscard]] bool legendentext(tzeilenleser& f, std::string& t);

// The object mover's window: the sheet range xpa..xpb, ypa..ypb (fractions
// of the sheet height) shown as xma..xmb, yma..ymb.
struct rblattfenster {
    double xpa = 0, xpb = 1, ypa = 0, ypb = 1;
    double xma = 0, xmb = 1, yma = 0, ymb = 1;
};

// The object mover's click: the pixel in fractions of the sheet height, then
// into the mover's window. False when a sheet range is empty.
[[nodiscard]] bool verschiebeklick(int xmo, int ymo, double verhaeltnis, const rblattfenster& f, double& x, double& y);

// A legend box on the sheet, its edges in the mover's window.
struct rlegendenkasten {
    double links = 0, rechts = 0, unten = 0, oben = 0;
    bool innen(double x, double y) const { return links < x && x < rechts && unten < y && y < oben; }
};
// A click at pixel (xmo, ymo) inside the box on the sheet.
bool kastengetroffen(const rlegendenkasten& k, int xmo, int ymo, double blatthoehe, double verhaeltnis);
// The mover's grip on the box at the click (x, y): 1 inside, 0 outside.
std::int32_t kastengreifen(const rlegendenkasten& k, double x, double y, double& x1, double& y1, double& dx,
                           double& dy, double& dxdelta, double& dydelta);
