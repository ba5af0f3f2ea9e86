#pragma once
#include <string_view>

#include "platform/fensterid.h"

// Opening documents with the system's "open" action. Only the program's own
// PDF manual and the maker's fixed web pages can be opened; no other name or
// address reaches the system through here.
enum class twebseite { homepage, supportportal };

enum class toeffnenergebnis { geoeffnet, nichtgefunden, abgelehnt, fehler };

constexpr std::string_view webadresse(twebseite seite) {
    switch (seite) {
    case twebseite::homepage:      return "https://www.qor-software.de/";
    case twebseite::supportportal: return "https://servicedesk.qor-software.de/servicedesk/customer/user/login?destination=portals";
    }
    return {};
}

// An absolute Windows file name (drive or network share) ending in ".pdf":
// the only kind of name the manual opener passes on.
bool handbuchnamegueltig(std::string_view datei);

struct tshelloeffnen {
    tshelloeffnen() = default;
    tshelloeffnen(const tshelloeffnen&) = delete;
    tshelloeffnen& operator=(const tshelloeffnen&) = delete;
    virtual ~tshelloeffnen() = default;

    // Refuses every name that handbuchnamegueltig rejects.
    // besitzer owns whatever the system shows.
    virtual toeffnenergebnis handbuchoeffnen(tfensterid besitzer, std::string_view pdfdatei) = 0;
    virtual void webseiteoeffnen(tfensterid besitzer, twebseite seite) = 0;
};
