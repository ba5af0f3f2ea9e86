#include "platform/headless/system.h"

void theadlesssystem::einfachemeldung(std::string_view ueberschrift, std::string_view text) {
    meldungen.push_back(std::string(ueberschrift) + "|" + std::string(text));
}

namespace {

// A window surface whose drawing is added to the system's record when it
// goes; the system counts the surfaces not yet released.
class tfensteraufnahme : public taufzeichnung {
public:
    tfensteraufnahme(taufzeichnung& ziel, int& offen) : ziel_(ziel), offen_(offen) { ++offen_; }
    ~tfensteraufnahme() override {
        ziel_.liste.insert(ziel_.liste.end(), liste.begin(), liste.end());
        --offen_;
    }

private:
    taufzeichnung& ziel_;
    int& offen_;
};

}  // namespace

std::unique_ptr<tzeichenflaeche> theadlesssystem::fensterflaeche(tfensterid) {
    return std::make_unique<tfensteraufnahme>(fensterbild, offeneflaechen);
}
