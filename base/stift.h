#pragma once
#include <array>

#include "platform/farbe.h"

constexpr int stiftanzahl = 101;               // pens 1..101
constexpr int farbanzahl = 100;                // colours 1..100
// The last pen is no user's: drawing code loads it just before each use
// (an object's own pen, the drawing editor's feedback lines).
constexpr int hilfsstift = stiftanzahl;

constexpr std::array<rcolor_ext, farbanzahl> weissefarbtabelle() {
    std::array<rcolor_ext, farbanzahl> t{};
    for (auto& f : t) {
        f = {255, 255, 255};
    }
    return t;
}

// Pens and line style: the pen and colour tables the files and dialogs
// fill, and the current pen the drawing primitives and the plotting layer set.
struct rstiftzustand {
    std::array<rstifttype_ext, stiftanzahl> stifttabelle{};   // pen n at [n - 1]
    std::array<rcolor_ext, farbanzahl> farbtabelle = weissefarbtabelle();   // colour n at [n - 1]
    int aktuellerstift = 1;
    rcolor_ext stiftfarbe;
    float stiftbreitemm = 0.2f;
    int strichelart = 0;                       // 0 solid, 1 dashed, 2 dash-dot, 3 dotted
    double strichellaenge = 5.0;
    int strichanzahl = 0;
    double strichabstand = 0;
    int strichdicke = 0;
    bool weissmodus = false;
    bool glyphenstrich = false;
    char textsteuerzeichen = '@';
};

extern rstiftzustand stiftzustand;             // the one instance

// Pen n (1..101) and colour n (1..100); nullptr outside.
rstifttype_ext* stifteintrag(int n);
rcolor_ext* farbeintrag(int n);
