#pragma once
#include <string>
#include <vector>

// The dialogs of the layout walks: under Wine the headless recorder that
// also shows each new dialog in a real window and measures it in its own
// font (tests/echtedialoge_win32.h); natively the recorder alone.
#ifdef KRUV_WIN32_BUILD
#include "tests/echtedialoge_win32.h"
using tpruefdialoge = echtedialoge::techtedialoge;
inline constexpr bool dialogeechtgezeigt = true;
#else
#include "platform/headless/dialoge.h"
struct tpruefdialoge : theadlessdialoge {
    bool zeigen = false;                       // nothing to show natively
    std::vector<std::string> befunde;
    std::vector<std::string> gezeigtetitel;
};
inline constexpr bool dialogeechtgezeigt = false;
#endif

#include "base/geraet.h"
#include "platform/headless/system.h"

// The system's dialog base units of the real screen for one scope (under
// Wine; natively the headless ones stay), taken by the device library as
// the program takes them at its start.
class techtebasis {
public:
    explicit techtebasis(theadlesssystem& s) : s_(s), breite_(s.basisbreite), hoehe_(s.basishoehe) {
#ifdef KRUV_WIN32_BUILD
        const LONG e = GetDialogBaseUnits();
        s.basisbreite = LOWORD(e);
        s.basishoehe = HIWORD(e);
#endif
        dialogbasisermitteln();
    }
    ~techtebasis() {
        s_.basisbreite = breite_;
        s_.basishoehe = hoehe_;
        dialogbasisermitteln();
    }
    techtebasis(const techtebasis&) = delete;
    techtebasis& operator=(const techtebasis&) = delete;

private:
    theadlesssystem& s_;
    int breite_, hoehe_;
};
