#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fensterid.h"

constexpr int statusmaxparts = 10;
constexpr int statusidnummer = 32000;          // control number of the status window
constexpr std::size_t statusmaxtext = 500;     // characters per part

// The status bar along the lower edge of the frame: parts whose widths are
// weights spread over the screen width.
class tstatusbar {
public:
    tfensterid hwndmain{};
    tfensterid hwndstatusbar{};                // {} while the bar is not shown
    bool binaktiv = false;
    int anzparts = 1;
    std::array<int, statusmaxparts + 1> breiten{};   // weights of parts 1..10

    tstatusbar(tfensterid hhwnd, int nanzparts, std::string_view name);
    virtual ~tstatusbar();
    tstatusbar(const tstatusbar&) = delete;
    tstatusbar& operator=(const tstatusbar&) = delete;

    virtual void init();
    virtual void setzebreite(int nr, int nbreite);
    virtual void deinit();
    // The frame's size handling: lays out the view window between the
    // horizontal icon bar and the status bar. Always true.
    virtual bool wmsize(tfensterid myhwnd, std::uintptr_t wparam, std::intptr_t lparam);
    virtual void setzetext(std::string_view s, int nr, int sch);
    virtual std::string holetext(int nr);
    virtual void setzeparts(int myanzparts);
    bool aktiv() const { return binaktiv; }
};

extern tstatusbar* statuszeile;                // the application's bar, made by the frame

// Right edges of parts 1..n whose weights are breiten[1..n] over a screen
// breite pixels wide.
std::vector<int> statusrechtekanten(const std::array<int, statusmaxparts + 1>& breiten, int n, int breite);
