#include "shell/mehrfachdruck.h"

#include "base/dateien.h"
#include "results/ergebnisdaten.h"
#include "results/plan.h"
#include "shell/auswertung.h"
#include "shell/auswertungsdatei.h"
#include "shell/blattobjekte.h"
#include "shell/laden.h"
#include "shell/zustand.h"

namespace {

// While the job runs, the data loaded or copied keep the name of the data
// loaded before it: loading and saving commit their file's name, which is
// put back.
class tnamebehalten {
public:
    tnamebehalten() : alt_(projekt.ergebnisdateiname) {}
    ~tnamebehalten() { projektaendern().ergebnisdateiname = alt_; }
    tnamebehalten(const tnamebehalten&) = delete;
    tnamebehalten& operator=(const tnamebehalten&) = delete;

private:
    std::string alt_;
};

}  // namespace

bool tmyallesdrucken::istgueltig(const std::string& name) {
    if (!tallesdrucken::istgueltig(name)) {
        return false;
    }
    return benanntedateitesten(name);
}

void tmyallesdrucken::getbreitehoehe() { setbreitehoehe(plan.blattbreite, plan.blatthoehe); }

bool tmyallesdrucken::myeinlesen(int nr) {
    const std::string name = getname(nr);
    bool gut = false;
    {
        const tnamebehalten n;
        gut = benanntedateieinlesen(projektaendern(), name, true);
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
        projektaendern().ergebnisdateiname = geladen_;
    }
    geladen_.clear();
    return gut;
}

void tmyallesdrucken::kopieloeschen(const std::string& name) {
    (void)dateiloeschen(name);
    (void)dateiloeschen(auswertungsdateiname(name));
}

bool tmyallesdrucken::myspeichern(const std::string& name) {
    const tnamebehalten n;
    return auswertungkopiespeichern(projektaendern(), name);
}

bool tmyallesdrucken::gesichert() {
    if (!projekt.datengesichert) {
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
