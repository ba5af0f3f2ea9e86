#pragma once
#include <cstdint>
#include <functional>

struct risoquellen;
struct rzeitgraphumfeld;

// The hydrograph exports and analyses started from the hydrograph dialogs.
enum class tganglinienaktion { ascii, lumista, asciimitdatum, lumistaeinzeln, korrelation, differenz, integral };

// What the evaluations need from the program around them beyond what the
// result model asks (ergebnisumgebung). The defaults do nothing; the shell
// installs its own at start.
struct tauswertungsumgebung {
    tauswertungsumgebung() = default;
    tauswertungsumgebung(const tauswertungsumgebung&) = delete;
    tauswertungsumgebung& operator=(const tauswertungsumgebung&) = delete;
    virtual ~tauswertungsumgebung() = default;

    // The tool windows of the three annotation drawings go out of sight.
    virtual void zeichnungswerkzeugeverbergen() {}
    // The mesh outline and the soil boundaries of the plot object.
    virtual void systemraenderzeichnen() {}
    // The hydrographs forget their values when they show the flow through
    // the section, whose nodes have changed.
    virtual void schnittganglinienzuruecksetzen() {}
    // An export or analysis of the hydrographs for point punkt (0 all shown).
    virtual void ganglinienaktion(tganglinienaktion /*aktion*/, std::int32_t /*punkt*/) {}
    // Widens the window by the objects of the hydrograph drawing.
    virtual void zeitzeichnungausdehnung(double& /*xmin*/, double& /*xmax*/, double& /*ymin*/, double& /*ymax*/) {}
    // Runs zeichnen on the view's own device context (outside a paint);
    // the default draws on the current surface.
    virtual void ansichtdirekt(const std::function<void()>& zeichnen) { zeichnen(); }
    // Widens the window by the objects of the section drawing.
    // The isoline label switch of the potentials' settings: fence labels.
    virtual bool isolinienbeschriften() { return true; }
    virtual void schnittzeichnungausdehnung(double& /*xmin*/, double& /*xmax*/, double& /*ymin*/, double& /*ymax*/) {}
    // The plot object marks the outline and soil boundaries it draws.
    virtual void systemraenderpruefen() {}
    // The plot object's switch for the soil-colour underlay (5/6).
    virtual std::int32_t bodenfarbenhinterlegen() const { return 6; }
    virtual void setzebodenfarbenhinterlegen(std::int32_t /*wert*/) {}
    // The plot object, the plan's isoline settings and the blocks of the
    // legends and drawings for the geo-graph file; left as they are when
    // there is no plot object.
    virtual void isoquellenholen(risoquellen& /*q*/) {}
    // The drawings' blocks and the settings of the shell the hydrographs'
    // data set carries; the default leaves the defaults.
    virtual void zeitgraphumfeld(rzeitgraphumfeld& /*u*/) {}
};

extern tauswertungsumgebung* auswertungsumgebung;   // never null
