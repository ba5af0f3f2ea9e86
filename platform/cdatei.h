#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

// C file access with UTF-8 names and 64-bit positions on both builds.
std::FILE* cdateioeffnen(const std::string& utf8name, const char* modus);
bool cdateisuchen(std::FILE* f, std::int64_t position, int woher);
std::int64_t cdateiposition(std::FILE* f);
