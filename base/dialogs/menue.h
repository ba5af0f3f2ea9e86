#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fensterid.h"
#include "platform/oberflaeche.h"

constexpr int maxmenueknoepfe = 30;
constexpr int maxmenuepopups = 15;

// One popup of a menu description; index 0 of the arrays is unused.
struct rmenu {
    std::int32_t anzknoepfe = 0;
    std::string titel;
    std::array<std::string, maxmenueknoepfe + 1> knoepfe;
    std::array<std::int32_t, maxmenueknoepfe + 1> nummern{};   // each item's command number
    std::array<std::uint16_t, maxmenueknoepfe + 1> bchst{};
    std::array<bool, maxmenueknoepfe + 1> aktiv{};
    std::array<bool, maxmenueknoepfe + 1> able{};
    std::array<bool, maxmenueknoepfe + 1> haken{};
    rmenu();                                   // the reset state: bchst 255, all enabled
};

// A menu description: popups 1..anzahl; record 0 is the spare the reset makes.
struct tmenue {
    std::int32_t anzahl = 0;
    std::array<std::unique_ptr<rmenu>, maxmenuepopups + 1> popups;
};

struct rmenuezustand {
    std::uintptr_t menuehandle = 0;            // the bar built last
    bool menuegebaut = false;                  // the current description has been built
    bool erstesmenue = true;                   // no bar built yet in this run
};
extern rmenuezustand menuezustand;
inline void menuezustandzuruecksetzen() { menuezustand = {}; }

void menuereset(tmenue& menue);
// A popup of "|"-ended items (a trimmed "S" or "Sepa" a separator),
// translated; item j carries the command number popup x 100 + j.
void menuepopup(tmenue& menue, std::string_view titel, std::string_view knoepfe);
// One item given with its own command number: the text as shown.
struct rmenuepunkt {
    std::string text;                          // "S" a separator
    std::int32_t nummer = 0;
    bool aktiv = true;
};
// A popup of items with their own numbers; title and texts as shown.
void menuepopupmitnummern(tmenue& menue, std::string_view titel, const std::vector<rmenuepunkt>& punkte);
void menueaktivieren(tmenue& menue, int popup, int knopf, bool an);
void menuesperren(tmenue& menue, int popup, int knopf);
void menuehaken(tmenue& menue, int popup, int knopf, bool an);
// The same for the item of command nummer, wherever it stands.
void befehlsmenueaktivieren(tmenue& menue, int nummer, bool an);
void befehlsmenuehaken(tmenue& menue, int nummer, bool an);
void menuesetzen(tfensterid fenster, tmenue& menue);
void menuebauen(tfensterid fenster, tmenue& menue);

// The bar as menuebauen builds it: popups with texts and command numbers,
// the recent files (entries 1..n of the list) after popup 1.
std::vector<rmenuepopupplan> menueplan(const tmenue& menue, const std::vector<std::string>& dateien);
