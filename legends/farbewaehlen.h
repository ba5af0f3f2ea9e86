#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/farbe.h"

// The colour files' folder: every editor starts its file names there; a
// saved or loaded colour file moves it to the file's folder.
struct rfarbewaehlenzustand {
    std::string farbordner;  // with trailing separator; empty: the current folder
};
extern rfarbewaehlenzustand farbewaehlenzustand;
inline void farbewaehlenzustandzuruecksetzen() {
    farbewaehlenzustand = {};
}

inline constexpr std::string_view kennungdwcolors = "dwCustColors V 1.0";
inline constexpr std::string_view kennungbodenfarben = "Bodenfarben V 1.0";
inline constexpr int maxfarbsatz = 100;

using tfarbsatz = std::array<rcolor_ext, maxfarbsatz>;  // colour i at [i - 1]

// The two colour files as text, and their readers. A reader takes the
// whole text or nothing: false for a wrong identifier or any damaged line,
// the target unchanged.
std::string farbsatztext(const tfarbsatz& farben);
[[nodiscard]] bool farbsatztextlesen(std::string_view text, tfarbsatz& farben);
std::string eigenefarbentext();
[[nodiscard]] bool eigenefarbentextlesen(std::string_view text);  // into the custom colours

// Edits a numbered set of colours (at most 100) in one dialog: each colour
// a button to the colour dialog, reordering, a colour set file, and the 16
// custom colours of the colour dialog with their own file.
class tfarbewaehlen {
public:
    tfarbewaehlen(int nanzahl, int nbuttonsprozeile, std::string_view nmaterialname);

    void auffuellen(int nr, std::uint8_t newr, std::uint8_t newg, std::uint8_t newb);  // 1..100
    void holen(int nr, std::uint8_t& newr, std::uint8_t& newg, std::uint8_t& newb) const;
    // The editing dialog; true when closed with OK.
    bool edit();

    int anzahl = 0;
    int buttonsprozeile = 5;
    std::string namedwco, pfaddwco, namebofa, pfadbofa;
    std::string materialname;
    tfarbsatz bodenfarben{};

private:
    void umordnen();
    static void info();
    void farbsatzspeichern();
    void farbsatzladen();
    static void eigenefarbenspeichern(std::string& pfad, std::string& name);
    static void eigenefarbenladen(std::string& pfad, std::string& name);
};
