#pragma once
#include <set>
#include <string>
#include <vector>

#include "platform/shelloeffnen.h"

// Records what was opened; a manual counts as present when its name is in
// vorhandenehandbuecher.
struct theadlessshelloeffnen : tshelloeffnen {
    std::set<std::string> vorhandenehandbuecher;
    std::vector<std::string> geoeffnet;        // manual names and web addresses in call order

    toeffnenergebnis handbuchoeffnen(tfensterid besitzer, std::string_view pdfdatei) override;
    void webseiteoeffnen(tfensterid besitzer, twebseite seite) override;
};
