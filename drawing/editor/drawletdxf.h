#pragma once
#include <cstdint>

#include "base/schalter.h"
#include "drawing/editor/dxfdialog.h"
#include "drawing/model/dxf.h"

class tdrwlet;

// The DXF reader feeding a drawing: every entity taken becomes an object at
// the end of the drawing's list, and the report afterwards fits the new
// objects into the picture, moves them to its edges or removes them again.
// One instance serves every drawing (zeichnungsdxf); the three switches keep
// the user's last choice for the run.
class tdrawletdxf : public tdxf {
public:
    // How the last import ended.
    enum class tausgang : std::uint8_t {
        keiner,            // no report ran
        nichtsgelesen,     // no entity read or none taken: the drawing is unchanged
        alleloeschen,      // the user removed the new objects again
        uebernommen,       // the new objects stay
    };

    tdrawletdxf() = default;

    void addieretext(ttexte_drwlet& p, std::int32_t mybits) override;
    void addierelinie(tlinie_drwlet& p, std::int32_t mybits) override;
    void addierepolygon(tpolygon_drwlet& p, std::int32_t mybits) override;
    void dxfmeldung() override;
    // Settings, file choice, reading and the report (dxfdialoglesen).
    bool dodxf() { return dxfdialoglesen(*this, datei); }

    // The drawing the sinks fill; none: the active drawing.
    tdrwlet* ziel = nullptr;
    tausgang ausgang = tausgang::keiner;
    rdxfdateiwahl datei;
    std::int32_t dxfvoll = schalterja;   // fit the data fully into the picture
    std::int32_t dxfunten = schalterja;  // move them to the lower picture edge
    std::int32_t dxflinks = schalterja;  // move them to the left picture edge
    // The running import: the 1-based place of its first object, and
    // whether it replaces the objects before it (dxfalteloeschen).
    int ersternr = 0;
    bool neuladen = false;

private:
    tdrwlet* zeichnung() const;
    // Fit, edge moves, text heights and the undo step of the new objects
    // from index erster on; the extent is theirs before the changes.
    void anpassen(tdrwlet& z, int erster, double xmin, double xmax, double ymin, double ymax);
};

// The one import of the program, made at its first use.
tdrawletdxf& zeichnungsdxf();
// Drops it (with its switches); the next use makes a new one.
void zeichnungsdxfzuruecksetzen();
