#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Lists that keep numbers as their texts (unsorted, duplicates allowed).
// Entries are counted from 1 in MyGet; MyAdd returns the 0-based index.

// Entries are decimal integer texts.
class TIntegerList {
public:
    std::vector<std::string> strings;

    int MyAdd(std::int32_t i);
    std::int32_t MyGet(int nr) const;          // 0 when nr is out of range or does not parse
    int count() const { return static_cast<int>(strings.size()); }
    void clear() { strings.clear(); }
};

// Entries are the 23-character exponent form (15 significant digits), so a
// value reads back equal to the stored one to 15 significant digits.
class TDoubleList {
public:
    std::vector<std::string> strings;

    int MyAdd(double d);
    double MyGet(int nr) const;                // 0 when nr is out of range or does not parse
    // Entry nr2 minus entry nr1; nr2 = 0 means nr1 + 1. 0 when either entry
    // is out of range or does not parse.
    double MyGetDiff(int nr1, int nr2) const;
    int count() const { return static_cast<int>(strings.size()); }
    void clear() { strings.clear(); }
};
