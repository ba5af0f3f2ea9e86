#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/schraff.h"

// The hatch symbol library: line symbols read from "DrawletSymbols.syb",
// referred to by objects through their 1-based position and stored in
// drawing files by name.

struct tcollecschraffsymbol {
    std::string name;                          // as read (UTF-8)
    tschraffsymbol sym;                        // strokes 1..anzs; arrays of anzs + 1 entries
};

// A symbol file's symbols in file order; false for a file that is not a
// symbol file or is damaged (nothing is kept of it then).
[[nodiscard]] bool symboltextlesen(std::string_view text, std::vector<tcollecschraffsymbol>& symbole);

class TSymbolliste {
public:
    static constexpr const char* symboldatei = "DrawletSymbols.syb";

    // Finds the file in the program folder, the current folder or the
    // Windows folder and reads it; the list stays empty, without a
    // message, when none is found or it cannot be read.
    void beistartlesen();
    // Lets the user choose another file. False when cancelled or when the
    // file is refused ("Datei ungeeignet !|"); the loaded symbols stay then.
    bool laodnew();
    // Reads a symbol file into the list; false (list unchanged) when it
    // cannot be opened or is refused.
    bool dateilesen(const std::string& name);

    int count() const { return static_cast<int>(symbole_.size()); }
    // Appends a copy; its index from 0.
    int addsymbol(const tcollecschraffsymbol& nsymbol);
    // Index from 0, checked by the caller.
    const tcollecschraffsymbol& get(int index) const { return symbole_[static_cast<std::size_t>(index)]; }
    void put(int index, const tcollecschraffsymbol& item) { symbole_[static_cast<std::size_t>(index)] = item; }
    const tcollecschraffsymbol& first() const { return symbole_.front(); }
    const tcollecschraffsymbol& last() const { return symbole_.back(); }
    // The index of the record itself (not of an equal one), -1 when absent.
    int Indexof(const tcollecschraffsymbol* item) const;
    // Removes and frees the record; its former index, -1 when absent.
    int remove(const tcollecschraffsymbol* item);
    void Insert(int index, const tcollecschraffsymbol& item);
    void deletesymbol(int index);
    void Clear() { symbole_.clear(); }
    // The 1-based position of the first symbol of that name, 0 when none.
    // Names are compared without trailing blanks, since stored names are
    // read back trimmed.
    int symbolnummer(std::string_view name) const;

    std::string dataname;
    std::string datapfad;

private:
    std::vector<tcollecschraffsymbol> symbole_;
};

extern TSymbolliste symbolliste;               // the one library
