#pragma once
#include <string>
#include <string_view>

#include "base/umgebung.h"
#include "evaluation/auswertungsumgebung.h"
#include "graphics/geraete.h"
#include "results/ergebnisdaten.h"

// The program's answers to what the layers below ask of it. One instance
// of each is installed by diensteanschliessen.

// The common library: the program's message box and translator; the
// system box comes from the window side (fensterumgebung).
struct tshellbasisumgebung final : tbasisumgebung {
    int meldungsbox(std::string_view titel, std::string_view zeilen, std::string_view knoepfe, int vorgabe) override;
    int uebersetztemeldungsbox(std::string_view titel, std::string_view zeilen, std::string_view knoepfe,
                               int vorgabe) override;
    void einfachebox(std::string_view titel, std::string_view text, tboxsymbol symbol) override;
    bool bestaetigenbox(std::string_view meldung, bool nichtuebersetzen) override;
    std::string uebersetzedialog(std::string_view text) override;
};

// The plotting layer: the program's DXF writer, its messages in the
// program's box.
struct tshellgrafikumgebung final : tgrafikumgebung {
    tdxfausgabe& dxf() override;
    void meldung(std::string_view titel, std::string_view text) override;
    void dateimeldung(std::string_view dateiname, std::string_view text) override;
    std::vector<std::string> zeichensatzblock() override;
    void befehl(int n) override;
    void statustext(int teil, std::string_view text) override;
    std::string statustextlesen(int teil) override;
    void rollen(bool horizontal, int code) override;
};

// The result model, the plan and the view: the status bar, the main plot,
// the other pictures, the view's redraw and scrolling, the DXF writer's
// window and the program's state.
struct tshellergebnisumgebung final : tergebnisumgebung {
    void statustext(int teil, std::string_view text) override;
    void plotflagszuruecksetzen() override;
    void bildneuaufbauen(tdarstellung modus) override;
    void maechtigkeitflurabstand(bool maechtigkeit) override;
    void neuzeichnen() override;
    void daumenkinostoppen() override;
    void auswertunggeaendert() override;
    void maximalwerteuebernehmen() override;
    void dxfwerte(double x1, double y1, double x2, double y2, double xp1, double yp1, double xp2, double yp2,
                  double blatthoehe) override;
    void rollen(bool auf) override;
    bool mausradfenster(rfensterbezug& f) override;
    void bodenfarbeninit() override;
    rcolor_ext bodenfarbe(std::int32_t boden) override;
    // The plan's drawing: its extent and the text sizes around new picture coordinates.
    void zeichnunggroessevorher(double breite, double hoehe) override;
    void zeichnunggroessenachher(double breite, double hoehe, bool mausrad) override;
    void zeichnungausdehnung(double& xmin, double& xmax, double& ymin, double& ymax) override;
};

// The evaluations: the plot object's outline and soil boundaries under the
// streamlines.
struct tshellauswertungsumgebung final : tauswertungsumgebung {
    void systemraenderzeichnen() override;
    void ansichtdirekt(const std::function<void()>& zeichnen) override;
    bool isolinienbeschriften() override;
    void systemraenderpruefen() override;
    std::int32_t bodenfarbenhinterlegen() const override;
    void setzebodenfarbenhinterlegen(std::int32_t wert) override;
    void schnittganglinienzuruecksetzen() override;
    void isoquellenholen(risoquellen& q) override;
    void zeitgraphumfeld(rzeitgraphumfeld& u) override;
    void zeitzeichnungausdehnung(double& xmin, double& xmax, double& ymin, double& ymax) override;
    void schnittzeichnungausdehnung(double& xmin, double& xmax, double& ymin, double& ymax) override;
};
