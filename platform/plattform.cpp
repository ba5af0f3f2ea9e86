#include "platform/plattform.h"

#include <cstdlib>

#include "platform/zeichenflaeche.h"

// Both are set before any code runs, so a static constructor elsewhere
// already finds the null services.
constinit rnulldienste nulldienste;
constinit rplattform plattform;

void tnullsystem::beenden(int code) {
    std::exit(code);
}

std::unique_ptr<tzeichenflaeche> tnullsystem::fensterflaeche(tfensterid) {
    return nullptr;
}
