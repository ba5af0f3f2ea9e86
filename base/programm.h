#pragma once
#include <string>

#include "platform/dateisystem.h"

// The file whose write failed last and why, as the file system told it.
struct rschreibfehler {
    std::string datei;
    tdateifehler ursache = tdateifehler::keiner;
};

// The program's name and folders. The shell names the program; dclstart
// sets the folders; the file readers keep the folder read last, the writers
// why their last write failed.
struct rprogramminfo {
    std::string programmname;
    std::string programmordner;                // with trailing separator
    std::string startordner;                   // with trailing separator
    std::string letzterlesepfad;               // folder of the text file read last
    rschreibfehler schreibfehler;
};

extern rprogramminfo programminfo;             // the one instance
