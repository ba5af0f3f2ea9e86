#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/farbe.h"

// Colour dialogs, the custom colours they share, and the colour scales.

struct rfarbzustand {
    // Custom colours of the colour dialog, COLORREF layout (red lowest).
    std::array<std::uint32_t, 16> eigenefarben = {
        0x00009CFF, 0x0000C0FF, 0x00C0C0FF, 0x0000FF00, 0x00C0FF00, 0x00C0FFC0, 0x00FF0000, 0x00FFC000,
        0x00FFC0C0, 0x00FFFFFF, 0x00DEDEDE, 0x00C0C0C0, 0x00000000, 0x00FFFFC0, 0x00FFC0FF, 0x00C0FFFF};
    std::string farbdialogtitel;               // caption name of the open colour dialog
};
extern rfarbzustand farbzustand;
inline void farbzustandzuruecksetzen() { farbzustand = {}; }

// The dialogs. The caption is "Farbe: " and the (translated) name.
bool farbdialog(std::uint8_t& r, std::uint8_t& g, std::uint8_t& b, std::string_view name, bool ohnetitel);
bool farbdialogname(std::uint8_t& r, std::uint8_t& g, std::uint8_t& b, std::string_view name, bool ohnetitel);
bool stiftfarbdialog(rstifttype_ext& stift, std::string_view name, bool unuebersetzt);
bool stiftfarbdialog(int n, std::string_view name, bool unuebersetzt);   // pen n of the pen table

// Custom-colour block: "15" and the 16 values, one per line.
void eigenefarbenschreiben(std::vector<std::string>& zeilen);
// Reads a block from zeilen starting at line zeile and moves zeile past its
// 17 lines. A damaged block is refused whole: false, nothing changed.
[[nodiscard]] bool eigenefarbenlesen(const std::vector<std::string>& zeilen, std::size_t& zeile);

// Conversions. Hues in degrees; s and v in 0..1.
void rgbzuhsv(std::uint8_t r, std::uint8_t g, std::uint8_t b, double& h, double& s, double& v);
void hsvzurgb(std::uint8_t& r, std::uint8_t& g, std::uint8_t& b, double h, double s, double v);

// Scales over a colour table: entry 1 is tabelle[0]; n is cut to its size.
void regenbogenfarben(std::span<rcolor_ext> tabelle, bool umgekehrt, int n);
void farbverlauf(std::span<rcolor_ext> tabelle, bool umgekehrt, std::uint8_t r1, std::uint8_t g1, std::uint8_t b1,
                 std::uint8_t r2, std::uint8_t g2, std::uint8_t b2, int n);
void farbzwischenwert(std::uint8_t r1, std::uint8_t g1, std::uint8_t b1, std::uint8_t r2, std::uint8_t g2,
                      std::uint8_t b2, int i, int n, rcolor_ext& farbe);
void farbtabelletauschen(std::span<rcolor_ext> tabelle, int i, int j);

// The same on the device state's colour table (farbtabelle).
void regenbogenfarben(bool umgekehrt, int n);
void farbverlauf(bool umgekehrt, std::uint8_t r1, std::uint8_t g1, std::uint8_t b1, std::uint8_t r2, std::uint8_t g2,
                 std::uint8_t b2, int n);
void farbtabelletauschen(int i, int j);
