#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/aufzeichnung.h"
#include "platform/metadatei.h"

// Headless metafiles: every picture is recorded with how it was made and
// where it went; a test can make the making or the clipboard fail. The bytes
// of a file picture are a text of our own: a first line, the frame, and one
// line for each primitive drawn; rahmenlesen reads the frame from such a file.

struct rmetaaufnahme {
    bool datei = false;                        // enhanced metafile for a file; else memory
    int rahmenbreite = 0, rahmenhoehe = 0;
    std::string beschreibung;
    int fensterbreite = -1, fensterhoehe = -1;
    std::vector<rprimitiv> primitive;
    bool geschlossen = false;
    bool inablage = false;
    tfensterid besitzer{};
    int xausdehnung = 0, yausdehnung = 0;
};

class theadlessmetadateien : public tmetadateien {
public:
    rbildschirmmasse masse{320, 240, 1280, 1024};
    bool erzeugenscheitert = false;
    tablageergebnis ablage = tablageergebnis::gespeichert;
    std::vector<rmetaaufnahme> bilder;

    rbildschirmmasse bildschirm() override { return masse; }
    std::unique_ptr<tmetabild> dateierzeugen(int rahmenbreite, int rahmenhoehe,
                                             const std::string& beschreibung) override;
    std::unique_ptr<tmetabild> speichererzeugen() override;
    std::optional<rmetarahmen> rahmenlesen(const std::string& dateiname) override;
};
