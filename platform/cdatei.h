#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

// C file access with UTF-8 names and 64-bit positions on both builds.
std::FILE* cdateioeffnen(const std::string& utf8name, const char* modus);
// The same, but no other handle may read or write the file while it is open
// (on Windows; other systems have no such lock).
std::FILE* cdateiallein(const std::string& utf8name, const char* modus);
bool cdateisuchen(std::FILE* f, std::int64_t position, int woher);
std::int64_t cdateiposition(std::FILE* f);
