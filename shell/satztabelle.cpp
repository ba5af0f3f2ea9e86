#include "shell/satztabelle.h"

#include <cmath>

bool endlichlesen(tzeilenleser& f, double& ziel) {
    double w = 0;
    if (!f.real(w)) {
        return false;
    }
    if (std::isfinite(w)) {
        ziel = w;
    }
    return true;
}

bool saetzelesen(std::span<const rsatz> saetze, rsatzleser& k) {
    for (const auto& s : saetze) {
        if (k.version < s.ab || k.version > s.bis) {
            continue;
        }
        switch (s.art) {
        case tsatzart::eigen:
            if (!s.lesen(k)) {
                return false;
            }
            break;
        case tsatzart::real:
            if (!endlichlesen(k.f, s.realziel())) {
                return false;
            }
            break;
        case tsatzart::ganz: {
            std::int32_t w = 0;
            if (!k.f.ganz(w)) {
                return false;
            }
            s.ganzziel() = s.negativersetzen && w < 0 ? s.ersatz : w;
            break;
        }
        }
    }
    return true;
}

void saetzeschreiben(std::span<const rsatz> saetze, tzeilenschreiber& f, int v) {
    for (const auto& s : saetze) {
        if (v < s.ab || v > s.bis) {
            continue;
        }
        switch (s.art) {
        case tsatzart::eigen: s.schreiben(f); break;
        case tsatzart::real: f.real(s.realziel()); break;
        case tsatzart::ganz: f.ganz(s.ganzziel()); break;
        }
    }
}
