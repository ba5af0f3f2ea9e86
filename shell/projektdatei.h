#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/dateien.h"
#include "platform/dateisystem.h"

// Reading and writing the text files the program keeps beside a result
// file or on its own: the evaluation, settings and coordinates files.

// Texts of the project files are Windows-1252, inside the program UTF-8.
// The five bytes without a character read as the C1 controls of the same
// number and are written back as those bytes, so every byte comes back as
// it was read.
std::string ansizuutf8(std::string_view t);
std::string utf8zuansi(std::string_view t);

// The whole file as text; false when it cannot be read or holds more than
// maxgroesse bytes.
[[nodiscard]] bool dateitext(const std::string& name, std::string& text, std::int64_t maxgroesse);

// The box "Datei ungeeignet !" for a project file refused: the file and,
// when known (> 0), the line where it went wrong, and the cause when one
// is named.
void ungeeignetmelden(const std::string& name, std::int64_t zeile, std::string_view ursache = {});

// Writes text as the file ziel through a file beside it that takes its
// place in one step; false when a step failed, and ziel is then as it was.
[[nodiscard]] bool textersetzen(const std::string& ziel, std::string_view text);
