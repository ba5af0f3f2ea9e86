/*
 * Declares the registry-backed settings store, with a reader and a writer each for strings, whole
 * numbers and floating-point numbers. A value must be read with the type it was written with,
 * otherwise the reader returns false.
 */
#pragma once
#include "platform/registry.h"

struct twin32registry : tregistry {
    bool lieszeichenkette(std::string_view programm, std::string_view wert, std::string& ziel) override;
    bool schreibezeichenkette(std::string_view programm, std::string_view wert, std::string_view text) override;
    bool lieszahl(std::string_view programm, std::string_view wert, std::int32_t& ziel) override;
    bool schreibezahl(std::string_view programm, std::string_view wert, std::int32_t zahl) override;
    bool liesreell(std::string_view programm, std::string_view wert, double& ziel) override;
    bool schreibereell(std::string_view programm, std::string_view wert, double zahl) override;
};
