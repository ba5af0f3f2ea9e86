#include "shell/mehrfachdruck.h"

#include "results/ergebnisdaten.h"
#include "results/plan.h"
#include "shell/auswertung.h"
#include "shell/blattobjekte.h"
#include "shell/laden.h"
#include "shell/zustand.h"

namespace {

// The loader and saver work on the shell's current file name: set for one
// call, then put back.
class tnamegesetzt {
public:
    explicit tnamegesetzt(const std::string& name) : alt_(ergebnisdaten.ergebnisdateiname) {
        ergebnisdaten.ergebnisdateiname = name;
    }
    ~tnamegesetzt() { ergebnisdaten.ergebnisdateiname = alt_; }
    tnamegesetzt(const tnamegesetzt&) = delete;
    tnamegesetzt& operator=(const tnamegesetzt&) = delete;

private:
    std::string alt_;
};

}  // namespace

bool tmyallesdrucken::istgueltig(const std::string& name) {
    if (!tallesdrucken::istgueltig(name)) {
        return false;
    }
    const tnamegesetzt n(name);
    return dateieinlesen({.ohneabfrage = true, .nurtest = true});
}

void tmyallesdrucken::getbreitehoehe() { setbreitehoehe(plan.blattbreite, plan.blatthoehe); }

bool tmyallesdrucken::myeinlesen(int nr) {
    const std::string name = getname(nr);
    bool gut = false;
    {
        const tnamegesetzt n(name);
        gut = dateieinlesen({.ohneabfrage = true});
    }
    if (gut) {
        geladen_ = name;
    }
    if (name != aktname) {
        return gut;
    }
    // Loading the former data again ends the job. When that fails the data
    // of the job's last file stay loaded and must carry its name, or a save
    // would write them over the former file.
    if (!gut && !geladen_.empty()) {
        ergebnisdaten.ergebnisdateiname = geladen_;
    }
    geladen_.clear();
    return gut;
}

bool tmyallesdrucken::myspeichern(const std::string& name) {
    const tnamegesetzt n(name);
    return auswertungkopiespeichern(name);
}

bool tmyallesdrucken::gesichert() {
    if (!programmzustand.datengesichert) {
        return false;
    }
    const auto& o = blattobjekte;
    for (const auto* z : {o.hauptzeichnung.get(), o.schnittzeichnung.get(), o.zeitzeichnung.get(),
                          o.kopfzeichnung.get()}) {
        if (z && !z->gesichert()) {
            return false;
        }
    }
    return true;
}
