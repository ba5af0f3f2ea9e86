#pragma once
#include "base/textzeilen.h"

// A block of lines that one component writes into a project file (the
// evaluation file, the settings file) among the blocks of others, and reads
// back from the line the file's reader has reached. Each component object
// has one such interface per block form it keeps in files.
class ttextblock {
public:
    ttextblock() = default;
    ttextblock(const ttextblock&) = delete;
    ttextblock& operator=(const ttextblock&) = delete;
    virtual ~ttextblock() = default;

    // Reads the block; false when it is damaged (the line or number it needs
    // is missing, a count is beyond what it holds), after which the file's
    // reader refuses the file. form names the layout where a block has
    // several (1 the older, 2 the current); others ignore it.
    [[nodiscard]] virtual bool load(tzeilenleser& f, int form) = 0;
    virtual void save(tzeilenschreiber& f) = 0;
};
