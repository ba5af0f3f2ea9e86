#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fensterid.h"
#include "platform/logfont.h"

// The 26 font slots: a character-set record and a LOGFONT each, and the
// measured metrics of the Windows fonts. Slot 0 is the picture's Windows
// font, slot 1 the standard vector set.
constexpr int schriftslotanzahl = 26;

struct rglyphstrich {                          // one stroke in glyph units, y up from the base line
    std::int16_t x1 = 0;
    std::int16_t y1 = 0;
    std::int16_t x2 = 0;
    std::int16_t y2 = 0;
};

struct rglyphe {
    std::int16_t breite = 0;                   // advance in glyph units
    std::int16_t anzahl = 0;                   // strokes; 0 draws nothing
    std::vector<rglyphstrich> striche;
};

struct t_char_vec {
    std::int16_t sperrung = 0;
    std::int16_t maxhoehe = 0;
    std::int16_t maxbreite = 0;
    std::int16_t oberlaenge = 0;
    std::int16_t mittellaenge = 0;
    std::int16_t unterlaenge = 0;
    std::int16_t versalhoehe = 0;
    std::uint8_t artset = 0;                   // 1 Windows font, 0 vector set
    bool charsetgeladen = false;
    std::string charname;                      // face name or vector-set file
    std::array<rglyphe, 256> c;
};

struct rschriftzustand {
    std::array<std::unique_ptr<t_char_vec>, schriftslotanzahl> zeichensaetze;
    std::array<std::unique_ptr<rlogfont>, schriftslotanzahl> schriftslots;
    // Windows-font metrics, measured at the LOGFONT height 255.
    std::array<bool, schriftslotanzahl> breitengemessen{};
    std::array<std::vector<int>, schriftslotanzahl> zeichenbreiten;
    std::array<double, schriftslotanzahl> hoehenfaktor{};
    std::array<double, schriftslotanzahl> breitendivisor{};
    std::array<double, schriftslotanzahl> schriftoberlaenge{};
    std::array<int, schriftslotanzahl> schriftascent{};
};
extern rschriftzustand schriftzustand;         // the one instance
inline void schriftzustandzuruecksetzen() { schriftzustand = {}; }
// Whether font slot n holds a loaded character set.
inline bool slotgeladen(int n) {
    if (n < 0 || n >= schriftslotanzahl) {
        return false;
    }
    const auto& s = schriftzustand.zeichensaetze[static_cast<std::size_t>(n)];
    return s && s->charsetgeladen;
}

constexpr std::int32_t schriftmesshoehe = 255;

// All LOGFONTs empty, then slot 0 with the defaults.
void schriftslotsinit();
// Creates LOGFONT n when missing and sets the defaults: height 255, weight
// 400, pitch and family 34, "Arial", everything else 0.
void schriftstandard(int n);
void logfontkopieren(rlogfont& lf, const rlogfont& quelle, std::string_view name);
// Prepares slot n as a Windows font (kursiv >= 0 sets italic, gewicht > 0
// the weight) and measures it once. An empty name takes the face name the
// system reports.
void schriftwaehlen(int n, std::string_view name, int kursiv, int gewicht);
// Measures slot n unless it is measured already; unmeasured slots receive
// its metrics so that every slot has usable ones.
void schriftbreitenmessen(int n);
void setzewindowszeichensatz(int n, std::string_view name);
// The font dialog for slot n. On OK the slot takes the choice and is
// measured again at its next selection; a cancel leaves the slot as it was.
bool schriftdialog(tfensterid besitzer, int n);
// The three "POPFONT Vers. 3.11" lines of slot n, each ended by CR LF.
void popfontschreiben(std::string& ziel, int n);
// Frees the strokes of the vector set in slot n; never slots 0 and 1.
bool zeichensatzfreigeben(int n);
