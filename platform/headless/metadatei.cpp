#include "platform/headless/metadatei.h"

namespace {

class theadlessmetabild : public tmetabild {
public:
    theadlessmetabild(theadlessmetadateien& d, std::size_t nr) : d_(d), nr_(nr) {}
    ~theadlessmetabild() override { aufnahme().primitive = flaeche_.liste; }

    tzeichenflaeche& flaeche() override { return flaeche_; }
    void fenster(int breite, int hoehe) override {
        aufnahme().fensterbreite = breite;
        aufnahme().fensterhoehe = hoehe;
    }
    bool dateischliessen() override {
        aufnahme().geschlossen = true;
        return true;
    }
    tablageergebnis inzwischenablage(tfensterid besitzer, int x, int y) override {
        auto& a = aufnahme();
        a.geschlossen = true;
        if (d_.ablage == tablageergebnis::gespeichert) {
            a.inablage = true;
            a.besitzer = besitzer;
            a.xausdehnung = x;
            a.yausdehnung = y;
        }
        return d_.ablage;
    }

private:
    rmetaaufnahme& aufnahme() { return d_.bilder[nr_]; }
    theadlessmetadateien& d_;
    std::size_t nr_;
    taufzeichnung flaeche_;
};

}  // namespace

std::unique_ptr<tmetabild> theadlessmetadateien::dateierzeugen(const std::string& dateiname, int rahmenbreite,
                                                               int rahmenhoehe, const std::string& beschreibung) {
    if (erzeugenscheitert) {
        return nullptr;
    }
    rmetaaufnahme a;
    a.datei = true;
    a.name = dateiname;
    a.rahmenbreite = rahmenbreite;
    a.rahmenhoehe = rahmenhoehe;
    a.beschreibung = beschreibung;
    bilder.push_back(std::move(a));
    return std::make_unique<theadlessmetabild>(*this, bilder.size() - 1);
}

std::unique_ptr<tmetabild> theadlessmetadateien::speichererzeugen() {
    if (erzeugenscheitert) {
        return nullptr;
    }
    bilder.emplace_back();
    return std::make_unique<theadlessmetabild>(*this, bilder.size() - 1);
}

std::optional<rmetarahmen> theadlessmetadateien::rahmenlesen(const std::string& dateiname) {
    for (auto b = bilder.rbegin(); b != bilder.rend(); ++b) {
        if (b->datei && b->geschlossen && b->name == dateiname) {
            return rmetarahmen{b->rahmenbreite, b->rahmenhoehe};
        }
    }
    return std::nullopt;
}
