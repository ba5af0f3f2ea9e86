#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// The program's values under HKEY_CURRENT_USER\Software\QOR-Software\<programm>.
// The key is created when it is missing. Reads fail for a missing value or
// one of another type; nothing throws.
struct tregistry {
    tregistry() = default;
    tregistry(const tregistry&) = delete;
    tregistry& operator=(const tregistry&) = delete;
    virtual ~tregistry() = default;

    [[nodiscard]] virtual bool lieszeichenkette(std::string_view programm, std::string_view wert, std::string& ziel) = 0;
    [[nodiscard]] virtual bool schreibezeichenkette(std::string_view programm, std::string_view wert,
                                                    std::string_view text) = 0;
    [[nodiscard]] virtual bool lieszahl(std::string_view programm, std::string_view wert, std::int32_t& ziel) = 0;
    [[nodiscard]] virtual bool schreibezahl(std::string_view programm, std::string_view wert, std::int32_t zahl) = 0;
    // A real as an 8-byte binary value (little-endian IEEE double).
    [[nodiscard]] virtual bool liesreell(std::string_view, std::string_view, double&) { return false; }
    [[nodiscard]] virtual bool schreibereell(std::string_view, std::string_view, double) { return false; }
};

// A program name addresses exactly one key below QOR-Software: not empty and
// without a key separator.
inline bool registryprogrammgueltig(std::string_view programm) {
    return !programm.empty() && programm.find('\\') == std::string_view::npos;
}
