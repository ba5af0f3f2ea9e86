#pragma once
#include <string>
#include <string_view>

// The system's OEM and ANSI code pages: a UTF-8 text converted between them,
// done on the ANSI form of the text.
struct tcodeseiten {
    tcodeseiten() = default;
    tcodeseiten(const tcodeseiten&) = delete;
    tcodeseiten& operator=(const tcodeseiten&) = delete;
    virtual ~tcodeseiten() = default;

    virtual std::string oemzuansi(std::string_view text) = 0;
    virtual std::string ansizuoem(std::string_view text) = 0;
};
