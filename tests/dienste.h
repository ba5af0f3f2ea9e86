#pragma once
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/umgebung.h"
#include "evaluation/auswertungsumgebung.h"
#include "graphics/geraete.h"
#include "platform/plattform.h"
#include "results/ergebnisdaten.h"
#include "shell/fensterteile.h"

// Installs platform services and the answers to what the layers ask
// upward, for one scope. Each setze() notes what was installed before; the
// end of the scope (or zuruecksetzen) puts it all back, the last first.
// Declared after the objects it installs, it puts the old ones back before
// those objects go.
class tdienste {
public:
    tdienste() = default;
    tdienste(const tdienste&) = delete;
    tdienste& operator=(const tdienste&) = delete;
    ~tdienste() { zuruecksetzen(); }

    // Any service pointer: platz holds neu until the scope ends.
    template <class T>
    tdienste& setze(T& platz, std::type_identity_t<T> neu) {
        zurueck_.push_back([&platz, alt = platz] { platz = alt; });
        platz = std::move(neu);
        return *this;
    }

    // The platform services, by their interface.
    tdienste& setze(tsystem* s) { return setze(plattform.system, s); }
    tdienste& setze(tdateisystem* s) { return setze(plattform.dateisystem, s); }
    tdienste& setze(tzwischenablage* s) { return setze(plattform.zwischenablage, s); }
    tdienste& setze(tregistry* s) { return setze(plattform.registry, s); }
    tdienste& setze(tshelloeffnen* s) { return setze(plattform.shelloeffnen, s); }
    tdienste& setze(tschriften* s) { return setze(plattform.schriften, s); }
    tdienste& setze(teingabe* s) { return setze(plattform.eingabe, s); }
    tdienste& setze(tdialoge* s) { return setze(plattform.dialoge, s); }
    tdienste& setze(toberflaeche* s) { return setze(plattform.oberflaeche, s); }
    tdienste& setze(tstandarddialoge* s) { return setze(plattform.standarddialoge, s); }
    tdienste& setze(tdrucker* s) { return setze(plattform.drucker, s); }
    tdienste& setze(tmetadateien* s) { return setze(plattform.metadateien, s); }
    tdienste& setze(tbilder* s) { return setze(plattform.bilder, s); }
    tdienste& setze(tgitterformen* s) { return setze(plattform.gitterformen, s); }
    tdienste& setze(tcodeseiten* s) { return setze(plattform.codeseiten, s); }

    // What the layers ask of the program around them.
    tdienste& setze(tbasisumgebung* u) { return setze(basisumgebung, u); }
    tdienste& setze(tgrafikumgebung* u) { return setze(grafikumgebung, u); }
    tdienste& setze(tergebnisumgebung* u) { return setze(ergebnisumgebung, u); }
    tdienste& setze(tauswertungsumgebung* u) { return setze(auswertungsumgebung, u); }
    tdienste& setze(tfensterumgebung* u) { return setze(fensterumgebung, u); }

    void zuruecksetzen() {
        while (!zurueck_.empty()) {
            zurueck_.back()();
            zurueck_.pop_back();
        }
    }

private:
    std::vector<std::function<void()>> zurueck_;
};
