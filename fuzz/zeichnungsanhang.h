#pragma once
// The set-up of the project-file targets that read with the drawings
// attached to their blocks as the program's start attaches them (plan,
// section, hydrograph drawing and title block), the standard vector set
// loaded and no box shown, and the drawings' part of what saving writes.
#include <memory>
#include <string>
#include <string_view>

#include "base/programm.h"
#include "base/schrift.h"
#include "base/textzeilen.h"
#include "base/umgebung.h"
#include "drawing/editor/kopcad.h"
#include "drawing/editor/zeichnung.h"
#include "drawing/model/zeichensaetze.h"
#include "graphics/geraete.h"
#include "graphics/plot.h"
#include "graphics/text.h"
#include "platform/headless/dateisystem.h"
#include "platform/headless/schriften.h"
#include "platform/headless/system.h"
#include "platform/plattform.h"
#include "shell/projektbloecke.h"

namespace zeichnungsanhang {

// No box is shown: every question is answered "nein".
struct tstill : tbasisumgebung {
    int meldungsbox(std::string_view, std::string_view, std::string_view, int) override { return 2; }
    int uebersetztemeldungsbox(std::string_view, std::string_view, std::string_view, int) override { return 2; }
};

struct tstillegrafik : tgrafikumgebung {
    void meldung(std::string_view, std::string_view) override {}
    void dateimeldung(std::string_view, std::string_view) override {}
};

struct rumgebung {
    theadlesssystem system;
    theadlessdateisystem dateisystem;
    theadlessschriften schriften;
    tstill still;
    tstillegrafik grafik;
    std::unique_ptr<tdrwlet> plan, schnitt, zeit, kopf;

    rumgebung() {
        plattform.system = &system;
        plattform.dateisystem = &dateisystem;
        plattform.schriften = &schriften;
        basisumgebung = &still;
        grafikumgebung = &grafik;
        programminfo.programmordner = KRUV_LAUFZEIT;
        plan = std::make_unique<tdrwlet>("Plan", tfensterid{}, 3);
        plan->setversion3(true, 4, true, true);
        schnitt = std::make_unique<tdrwlet>("Kruvschn", tfensterid{}, 3);
        zeit = std::make_unique<tdrwlet>("Kruvzeit", tfensterid{}, 3);
        kopf = std::make_unique<tkopcad>("Kopf", tfensterid{}, 3);
    }
    rumgebung(const rumgebung&) = delete;
    rumgebung& operator=(const rumgebung&) = delete;

    tdrwlet* zeichnung(std::size_t i) const {
        tdrwlet* const z[] = {plan.get(), schnitt.get(), zeit.get(), kopf.get()};
        return z[i];
    }
};

inline rumgebung& umgebung() {
    static rumgebung u;
    return u;
}

// Before each input: the font slots as the start leaves them, a new block
// store, the four drawings emptied and attached to it.
inline void anschliessen() {
    rumgebung& u = umgebung();
    schriftzustandzuruecksetzen();
    schriftslotsinit();
    textslotsstarten();
    plotzustand.standardgeladen = true;
    projektbloecke = std::make_unique<rprojektbloecke>();
    for (std::size_t i = 0; i < 4; ++i) {
        u.zeichnung(i)->nullsetzen();
        projektbloecke->zeichnungen[i].anschliessen(u.zeichnung(i));
    }
}

// What saving writes of the drawings: each one's block of every object,
// its layer bit sets and its saved mark, then the font slots in use.
inline std::string zeichnungstexte() {
    rumgebung& u = umgebung();
    tzeilenschreiber f;
    for (std::size_t i = 0; i < 4; ++i) {
        u.zeichnung(i)->save(f, false, true);
        u.zeichnung(i)->savenochwas(f, true, true);
        f.zeile(u.zeichnung(i)->objektegesichert() ? "gesichert" : "ungesichert");
    }
    zeichensaetzeschreiben(f);
    return f.nehmen();
}

}  // namespace zeichnungsanhang
