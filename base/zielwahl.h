#pragma once
#include "base/geraet.h"

// Makes a surface the target of all drawing for one scope; the previous
// target is back on every way out, so a nested paint or an exception never
// leaves a surface behind that is already gone. Null draws nothing.
class tzielwahl {
public:
    explicit tzielwahl(tzeichenflaeche* neu) noexcept : alt_(geraetezustand.aktuellerdc) {
        geraetezustand.aktuellerdc = neu;
    }
    ~tzielwahl() { geraetezustand.aktuellerdc = alt_; }
    tzielwahl(const tzielwahl&) = delete;
    tzielwahl& operator=(const tzielwahl&) = delete;

private:
    tzeichenflaeche* alt_;
};
