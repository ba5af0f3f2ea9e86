#pragma once
#include "graphics/output/lupe.h"
#include "shell/blattobjekte.h"

// The magnifier and the excerpt tool as sheet objects of the view.

class tlupenobjekt : public tblattobjekt {
public:
    tlupe lupe;

    bool wmlbuttondown(int x, int y) override { return lupe.wmlbuttondown(x, y); }
    bool wmmousemove(int x, int y) override { return lupe.wmmousemove(x, y); }
    // Area copy first, then the zoom; the view is repainted after either.
    bool wmlbuttonup(int x, int y) override;
    bool aktiv() const override { return lupe.bininzwischenablage(); }
    void reset() override { lupe.setzefuerzwischenablage(false); }
};

class tausschnittobjekt : public tblattobjekt {
public:
    tausschn ausschnitt;

    // With the plot frame's aspect.
    bool wmlbuttondown(int x, int y) override;
    bool wmmousemove(int x, int y) override { return ausschnitt.wmmousemove(x, y); }
    // The new world window of the picture shown: the 3D view's or the plan's.
    bool wmlbuttonup(int x, int y) override;
};

// The wheel while it works by Windows conventions.
void lupenrad(int delta, int x, int y);
// Before every command and key: the copy mode ends.
void lupenkopieende();
// Commands 9997-9999 (heat 9897-9899): one step in or out, area copy.
void lupenbefehl(int stufe);                  // 1 in, -1 out, 0 copy
