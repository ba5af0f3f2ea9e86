#include "platform/headless/system.h"

void theadlesssystem::einfachemeldung(std::string_view ueberschrift, std::string_view text) {
    meldungen.push_back(std::string(ueberschrift) + "|" + std::string(text));
}

namespace {

// A window surface whose drawing is added to the system's record when it goes.
class tfensteraufnahme : public taufzeichnung {
public:
    explicit tfensteraufnahme(taufzeichnung& ziel) : ziel_(ziel) {}
    ~tfensteraufnahme() override { ziel_.liste.insert(ziel_.liste.end(), liste.begin(), liste.end()); }

private:
    taufzeichnung& ziel_;
};

}  // namespace

std::unique_ptr<tzeichenflaeche> theadlesssystem::fensterflaeche(tfensterid) {
    return std::make_unique<tfensteraufnahme>(fensterbild);
}
