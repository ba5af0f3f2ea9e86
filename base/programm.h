#pragma once
#include <string>

// The program's name and folders. The shell names the program; dclstart
// sets the folders; the file readers keep the folder read last.
struct rprogramminfo {
    std::string programmname;
    std::string programmordner;                // with trailing separator
    std::string startordner;                   // with trailing separator
    std::string letzterlesepfad;               // folder of the text file read last
};

extern rprogramminfo programminfo;             // the one instance
