#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/fensterid.h"

// A modal form holding a grid of text cells and a row of buttons. The core
// keeps the cells and decides what a button does; the platform draws the
// grid, edits cells in place and hands every button back.

struct rgitterknopf {
    std::string text;
    int x = 0, y = 0, breite = 89, hoehe = 24;
    bool vorgabe = false;  // Enter
    bool abbruch = false;  // Esc and the close box
};

struct rgitterform {
    std::string titel;
    int breite = 640, hoehe = 277;  // client area in pixels
    int gitterx = 8, gittery = 8, gitterbreite = 649, gitterhoehe = 217;
    int festzeilen = 2, festspalten = 1;
    int zeilenhoehe = 20, spaltenbreite = 88, erstespaltenbreite = 24;
    std::string schrift = "MS Sans Serif";
    int schrifthoehe = 12;
    std::vector<rgitterknopf> knoepfe;
};

// The core side of the form. Cells are addressed (spalte, zeile) from 0,
// the fixed ones included; only the others can be edited.
struct tgitterablauf {
    virtual ~tgitterablauf() = default;
    virtual int zeilen() = 0;
    virtual int spalten() = 0;
    virtual std::string zelle(int spalte, int zeile) = 0;
    virtual void setzezelle(int spalte, int zeile, std::string_view text) = 0;
    // Button nr (0-based) pressed, the edited cell already stored; form is
    // the form window (owner of messages). True closes the form.
    virtual bool knopf(int nr, tfensterid form) = 0;
};

struct tgitterformen {
    tgitterformen() = default;
    tgitterformen(const tgitterformen&) = delete;
    tgitterformen& operator=(const tgitterformen&) = delete;
    virtual ~tgitterformen() = default;
    // Runs the form modally, centred on the screen; false when it could
    // not be shown.
    virtual bool ausfuehren(tfensterid besitzer, const rgitterform& form, tgitterablauf& ablauf) = 0;
};
