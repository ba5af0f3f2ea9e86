#pragma once
#include <map>
#include <string>
#include <variant>

#include "platform/registry.h"

// Keeps the values in memory, keyed "programm\wert". With gesperrt set every
// call fails, as a registry without write access would.
struct theadlessregistry : tregistry {
    std::map<std::string, std::variant<std::string, std::int32_t, double>> werte;
    bool gesperrt = false;

    bool lieszeichenkette(std::string_view programm, std::string_view wert, std::string& ziel) override;
    bool schreibezeichenkette(std::string_view programm, std::string_view wert, std::string_view text) override;
    bool lieszahl(std::string_view programm, std::string_view wert, std::int32_t& ziel) override;
    bool schreibezahl(std::string_view programm, std::string_view wert, std::int32_t zahl) override;
    bool liesreell(std::string_view programm, std::string_view wert, double& ziel) override;
    bool schreibereell(std::string_view programm, std::string_view wert, double zahl) override;
};
