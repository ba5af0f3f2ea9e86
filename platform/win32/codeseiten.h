/*
 * Declares the Windows version of the OEM and ANSI conversions.
 */
#pragma once
#include "platform/codeseiten.h"

struct twin32codeseiten : tcodeseiten {
    std::string oemzuansi(std::string_view text) override;
    std::string ansizuoem(std::string_view text) override;
};
