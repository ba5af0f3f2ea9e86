#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "base/dialogs/uebersetzer.h"
#include "platform/headless/dialoge.h"
#include "platform/headless/eingabe.h"
#include "results/ergebnisdaten.h"
#include "results/netzsicht.h"
#include "results/plan.h"
#include "tests/graphics/blatt.h"
#include "tools/beispielnetz/beispielnetz.h"

// A structured sample mesh in ergebnisdaten and a plotting layer on the
// recording surface whose user units are device pixels: world x = pixel x,
// world y = 20000 - pixel y (the client area is 20000 pixels high).
struct tplanumgebung : tergebnisumgebung {
    std::vector<std::string> meldungen;        // "titel|zeilen|knoepfe"
    std::vector<int> antworten;                // answers of the next boxes, then 1
    std::vector<std::string> statustexte;      // "teil:text"
    int meldung(std::string_view titel, std::string_view zeilen, std::string_view knoepfe) override {
        meldungen.push_back(
            ohnenamenmarken(std::string(titel) + "|" + std::string(zeilen) + "|" + std::string(knoepfe)));
        if (antworten.empty()) {
            return 1;
        }
        const int a = antworten.front();
        antworten.erase(antworten.begin());
        return a;
    }
    void mauszeiger(tmauszeiger) override {}
    void statustext(int teil, std::string_view text) override {
        statustexte.push_back(std::to_string(teil) + ":" + std::string(text));
    }
};

class tplantest : public tblatttest {
protected:
    tplanumgebung umgebung;
    theadlessdialoge dialoge;
    theadlesseingabe eingabe;
    rbeispielvorgabe vorgabe;

    void SetUp() override {
        tblatttest::SetUp();
        ASSERT_TRUE(ergebnisdatenanlegen());
        ergebnisdatenzuruecksetzen();
        planzuruecksetzen();
        dienste.setze(&umgebung).setze(&dialoge).setze(&eingabe);
        dialoge.messbar = false;
    }
    // nx by ny cells of the sample generator over breite x hoehe metres;
    // the node values from the field.
    void netz(int nx, int ny, double breite, double hoehe, int boeden,
              const std::function<double(double, double)>& feld) {
        vorgabe.nx = nx;
        vorgabe.ny = ny;
        vorgabe.breite = breite;
        vorgabe.hoehe = hoehe;
        vorgabe.boeden = boeden;
        auto& d = ergebnisdaten;
        d.kkn = beispielknotenanzahl(vorgabe);
        d.kel = beispielelementanzahl(vorgabe);
        for (std::int32_t k = 1; k <= d.kkn; ++k) {
            const auto i = static_cast<std::size_t>(k);
            d.knotenx[i] = beispielx(vorgabe, k);
            d.knoteny[i] = beispiely(vorgabe, k);
            d.potential[i] = feld(d.knotenx[i], d.knoteny[i]);
        }
        for (std::int32_t e = 1; e <= d.kel; ++e) {
            for (int j = 0; j < 3; ++j) {
                d.elementknoten[static_cast<std::size_t>(3 * e - 2 + j)] = beispielelementknoten(vorgabe, e, j);
            }
            d.elementboden[static_cast<std::size_t>(e)] = beispielelementboden(vorgabe, e);
        }
    }
    // User units = device units = pixels over the whole client area.
    void pixelblatt() {
        grinit("", geraetbildschirm, false, 297, 1);
        pspace(0, 1, 0, 1);
        map(0, 12768, 0, 12768);
        flaeche.liste.clear();
    }
    static double weltx(int px) { return px; }
    static double welty(int py) { return 20000.0 - py; }

    const double* kx() const { return ergebnisdaten.knotenx.data(); }
    const double* ky() const { return ergebnisdaten.knoteny.data(); }
    const double* pot() const { return ergebnisdaten.potential.data(); }
    const std::int32_t* inz() const { return ergebnisdaten.elementknoten.data(); }
    const std::int32_t* boden() const { return ergebnisdaten.elementboden.data(); }
    // The mesh with the node y as the elevation.
    rnetzsicht netzxyy() const {
        const auto& d = ergebnisdaten;
        return {d.kel, d.kkn, inz(), kx(), ky(), ky(), boden()};
    }
};

constexpr int id(int nr) { return nr + 100; }

// Shoelace area of a recorded polygon in pixels.
double polygonflaeche(const rprimitiv& p);
