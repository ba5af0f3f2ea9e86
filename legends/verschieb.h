#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "legends/legendenfelder.h"
#include "platform/zeichenflaeche.h"

// What the object mover asks of a legend: its hit test in the mover's
// frame and the change a drag ends with.
class tverschiebziel {
public:
    tverschiebziel() = default;
    tverschiebziel(const tverschiebziel&) = delete;
    tverschiebziel& operator=(const tverschiebziel&) = delete;
    virtual ~tverschiebziel() = default;

    // itab 0 no hit, 1 inside, 2 right edge, 3 top edge, 4 top right corner.
    virtual void findenfuerverschieben(std::int32_t& itab, double& x1, double& y1, double& dx, double& dy,
                                       double& dxdelta, double& dydelta, int xmo, int ymo,
                                       const rblattfenster& fenster) = 0;
    virtual void xysetzen(double nx, double ny) = 0;
    // Boxes whose edges resize the legend.
    virtual bool groesseaenderbar() const { return false; }
    virtual void breitesetzen(double /*nx*/) {}
    virtual void hoehesetzen(double /*ny*/) {}
};

// A legend reached through holen() at each use, resizable when it offers
// breitesetzen and hoehesetzen.
template <class L, L& (*holen)()>
class tverschiebadapter : public tverschiebziel {
public:
    void findenfuerverschieben(std::int32_t& itab, double& x1, double& y1, double& dx, double& dy, double& dxdelta,
                               double& dydelta, int xmo, int ymo, const rblattfenster& fenster) override {
        holen().findenfuerverschieben(itab, x1, y1, dx, dy, dxdelta, dydelta, xmo, ymo, fenster);
    }
    void xysetzen(double nx, double ny) override { holen().xysetzen(nx, ny); }
    bool groesseaenderbar() const override { return groesse; }
    void breitesetzen(double nx) override {
        if constexpr (groesse) {
            holen().breitesetzen(nx);
        }
    }
    void hoehesetzen(double ny) override {
        if constexpr (groesse) {
            holen().hoehesetzen(ny);
        }
    }

private:
    static constexpr bool groesse = requires(L & l, double v) {
        l.breitesetzen(v);
        l.hoehesetzen(v);
    };
};

// The object mover: switched on by the menu or F11, it serves one drag
// that moves a legend, or resizes a box at its right or top edge, with an
// inverted rubber box on the view and the position in the status bar.
class tverschieb {
public:
    // The legends in the order of the hit test: general, soil, section
    // location, kr = f(u), nw = f(u), k = f(t), hydrographs, hydrograph
    // progress. An empty slot is passed by.
    static constexpr std::size_t anzziele = 8;
    using tziele = std::array<std::unique_ptr<tverschiebziel>, anzziele>;

    tverschieb() = default;
    explicit tverschieb(tziele nziele) : ziele(std::move(nziele)) {}
    tverschieb(const tverschieb&) = delete;
    tverschieb& operator=(const tverschieb&) = delete;
    virtual ~tverschieb();

    // Switches on (with the info dialog when mit; false when it was
    // cancelled).
    virtual bool info(bool mit);
    // Switches off; a drag in progress ends without a change: its box is
    // erased and the view's surface released.
    virtual void reset();
    // The view's surface for the drag and the cursor of its mode.
    virtual void graphinit();
    // The rubber box of the current values, inverted: drawn twice at the
    // same place it is gone.
    virtual void plotkasten();
    virtual bool wmlbuttondown(int xmo, int ymo);
    virtual bool wmmousemove(int xmo, int ymo);
    virtual bool wmlbuttonup(int xmo, int ymo);

    // The frame: the sheet in millimetres from its lower left corner.
    void calcxppyppinmillimeter();
    // The first legend hit in the hit order; false when none.
    bool legendefinden(int xmo, int ymo);
    // A client pixel in sheet millimetres.
    bool millimeter(int xmo, int ymo, double& x, double& y) const;
    bool ziehtgerade() const { return blimausunten; }
    bool kastensichtbar() const { return kastengezeigt; }

    bool aktiv = false;
    bool blimausunten = false;
    std::int32_t myart = 0;  // 1 move, 2 width, 3 height, 4 top right corner
    std::array<std::int32_t, anzziele> itab{};
    double x1 = 0, y1 = 0;
    double dx = 0, dy = 0;
    double dxdelta = 0, dydelta = 0;
    rblattfenster fenster;
    double fakx = 1, faky = 1;
    double xpp1 = 0, xpp2 = 1, ypp1 = 0, ypp2 = 1;
    tziele ziele;

private:
    void zeigerwaehlen() const;
    void ziehenbeenden();

    std::size_t treffer = 0;
    bool kastengezeigt = false;
    std::unique_ptr<tzeichenflaeche> flaeche;
};
