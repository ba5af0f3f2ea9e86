#pragma once
#include <memory>

// Everything the readers of the project files change (settings, tables,
// the components' blocks and, with the evaluation file's full load, the
// node and element values), taken before a file is read and put back when
// the file is refused, so a damaged file changes nothing.
class tprojektstand {
public:
    // mitwerten: also the node and element values, the section and the
    // hydrographs (the evaluation file's).
    explicit tprojektstand(bool mitwerten);
    ~tprojektstand();
    tprojektstand(const tprojektstand&) = delete;
    tprojektstand& operator=(const tprojektstand&) = delete;

    void zurueck();

private:
    struct rinhalt;
    std::unique_ptr<rinhalt> inhalt_;
};
