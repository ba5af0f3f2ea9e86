/*
 * Records metafile pictures in memory and reads the frame size back from files in its own text
 * format. Each picture object draws on its own surface and writes to its entry in bilder, so the
 * theadlessmetadateien that made it must outlive it. Drawn primitives reach that entry only when
 * the picture object is destroyed.
 */
#include "platform/headless/metadatei.h"

#include <cstdio>
#include <string>

#include "platform/cdatei.h"

namespace {

constexpr char kennung[] = "KRUV Testmetadatei";

void zeile(std::vector<std::uint8_t>& b, const std::string& t) {
    b.insert(b.end(), t.begin(), t.end());
    b.push_back('\r');
    b.push_back('\n');
}

class theadlessmetabild : public tmetabild {
public:
    theadlessmetabild(theadlessmetadateien& d, std::size_t nr) : d_(d), nr_(nr) {}
    ~theadlessmetabild() override { aufnahme().primitive = flaeche_.liste; }

    tzeichenflaeche& flaeche() override { return flaeche_; }
    void fenster(int breite, int hoehe) override {
        aufnahme().fensterbreite = breite;
        aufnahme().fensterhoehe = hoehe;
    }
    // A frame of 100 by 50 with two primitives gives four lines: the marker, "100 50", and one
    // number for the kind of each primitive.
    bool dateischliessen(std::vector<std::uint8_t>& bytes) override {
        auto& a = aufnahme();
        a.geschlossen = true;
        bytes.clear();
        zeile(bytes, kennung);
        zeile(bytes, std::to_string(a.rahmenbreite) + " " + std::to_string(a.rahmenhoehe));
        for (const rprimitiv& p : flaeche_.liste) {
            zeile(bytes, std::to_string(static_cast<int>(p.art)));
        }
        return true;
    }
    tablageergebnis inzwischenablage(tfensterid besitzer, int x, int y) override {
        auto& a = aufnahme();
        // Set even when the clipboard refuses; owner and extents are kept only on success.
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
    // Looked up afresh on each call, because making another picture can move the elements of
    // bilder.
    rmetaaufnahme& aufnahme() { return d_.bilder[nr_]; }
    theadlessmetadateien& d_;
    std::size_t nr_;
    taufzeichnung flaeche_;
};

}  // namespace

std::unique_ptr<tmetabild> theadlessmetadateien::dateierzeugen(int rahmenbreite, int rahmenhoehe,
                                                               const std::string& beschreibung) {
    if (erzeugenscheitert) {
        return nullptr;
    }
    rmetaaufnahme a;
    a.datei = true;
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
    // Binary mode keeps the "\r\n" that the comparison below expects.
    const tcdatei f(cdateioeffnen(dateiname, "rb"));
    if (!f) {
        return std::nullopt;
    }
    // sizeof counts the closing null, so fgets can take the 18 characters of the marker plus
    // "\r\n". A longer first line is cut off and fails the comparison.
    char erste[sizeof kennung + 2] = {};
    rmetarahmen r;
    if (std::fgets(erste, sizeof erste, f.get()) == nullptr || std::string(erste) != std::string(kennung) + "\r\n" ||
        std::fscanf(f.get(), "%d %d", &r.breite, &r.hoehe) != 2) {
        return std::nullopt;
    }
    return r;
}
