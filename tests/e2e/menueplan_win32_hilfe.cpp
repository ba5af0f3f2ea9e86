#include "base/dialogs/menue.h"
#include "platform/win32/text.h"
#include "results/ergebnisdaten.h"
#include "shell/menues.h"
#include "tests/e2e/menueplan_win32.h"

namespace {

std::vector<rmenuepopupliste> plan(const std::vector<std::string>& dateien) {
    std::vector<rmenuepopupliste> liste;
    for (const rmenuepopupplan& p : menueplan(menueleiste, dateien)) {
        rmenuepopupliste l;
        l.titel = breit(p.titel);
        for (const rmenueeintrag& e : p.eintraege) {
            l.eintraege.push_back(e.trenner ? std::wstring() : breit(e.text));
        }
        liste.push_back(std::move(l));
    }
    return liste;
}

}  // namespace

std::vector<rmenuepopupliste> stroemungsmenue(std::int32_t systemart, const std::vector<std::string>& dateien) {
    ergebnisdaten.stroemungsdaten = true;
    ergebnisdaten.systemart = systemart;
    menuestroemung();
    return plan(dateien);
}

std::vector<rmenuepopupliste> transportmenue(bool waerme) {
    ergebnisdaten.stroemungsdaten = false;
    ergebnisdaten.waermedaten = waerme ? 5 : 6;
    menuetransport();
    return plan({});
}
