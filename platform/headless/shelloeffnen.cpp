/*
 * Tests a manual's name before looking it up, so an invalid name is refused even if listed; only
 * manuals found are recorded, web addresses without condition.
 */
#include "platform/headless/shelloeffnen.h"

toeffnenergebnis theadlessshelloeffnen::handbuchoeffnen(tfensterid, std::string_view pdfdatei) {
    if (!handbuchnamegueltig(pdfdatei)) {
        return toeffnenergebnis::abgelehnt;
    }
    if (vorhandenehandbuecher.count(std::string(pdfdatei)) == 0) {
        return toeffnenergebnis::nichtgefunden;
    }
    geoeffnet.emplace_back(pdfdatei);
    return toeffnenergebnis::geoeffnet;
}

void theadlessshelloeffnen::webseiteoeffnen(tfensterid, twebseite seite) {
    geoeffnet.emplace_back(webadresse(seite));
}
