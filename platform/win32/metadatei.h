#pragma once
#include "platform/metadatei.h"

// Enhanced metafiles referenced to the screen, and memory metafiles put on
// the clipboard as CF_METAFILEPICT.
struct twin32metadateien : tmetadateien {
    rbildschirmmasse bildschirm() override;
    std::unique_ptr<tmetabild> dateierzeugen(int rahmenbreite, int rahmenhoehe,
                                             const std::string& beschreibung) override;
    std::unique_ptr<tmetabild> speichererzeugen() override;
    std::optional<rmetarahmen> rahmenlesen(const std::string& dateiname) override;
};
