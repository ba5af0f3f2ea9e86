#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/abbildung.h"
#include "graphics/output/drucken.h"
#include "platform/system.h"

// The output chooser: the sheet to the printer, a DXF file, the ".cad"
// file, an enhanced metafile, the clipboard, or a drawing file (".dlt",
// ".qdw"); and the metafile rendering that the magnifier's area copy uses
// too.

// Closing items of the chooser "Ausgabe" (item numbers).
enum class tausgabewahl : int {
    drucker = 2, dxf = 3, cad = 4, zwischenablage = 5, metadatei = 6, drawlet = 7, qordrawlet = 8, abbruch = 9
};

// welchegraphik: the caller's copy of the device code; ausgabepfad: the
// remembered last output (folder and extension of the save dialog);
// dokumentname: the loaded file without folder; ausgabedatei: the chosen
// file, the plotname of the callback.
void ausgabedialog(ptrprocallesdarstellen procallesdarstellen, std::int32_t& welchegraphik, std::string& ausgabepfad,
                   std::string_view dokumentname, std::string& ausgabedatei, rblattgroesse blatt);

// The extension of both names replaced by endung (with its point).
void endungsetzen(std::string_view endung, std::string& ausgabepfad, std::string_view dokumentname,
                  std::string& ausgabedatei);

// Renders the picture once into a metafile. metaart 0: enhanced metafile
// file; 1: clipboard picture (chooser); 2: clipboard picture (magnifier);
// 3: enhanced metafile whose width follows metabreitenfaktor (magnifier).
// True when the picture was made and stored. A file is written beside
// dateiname and takes its place only whole, so a failed write leaves the
// file of that name as it was; the failure is told for metaart 0, the
// magnifier tells its own.
constexpr int metaalsdatei = 0, metaablage = 1, metaablagelupe = 2, metadateilupe = 3;
bool inzwischenablage(ptrprocallesdarstellen procallesdarstellen, const std::string& dateiname, int metaart);

rrechteck rechtecksetzen(int x1, int y1, int x2, int y2);

// a × b ÷ c rounded to the nearest, halves away from zero; -1 when c is 0
// or the result leaves the int range.
int muldiv(int a, int b, int c);

// The header lines of the drawing files before the records.
std::vector<std::string> dltkopf(const std::vector<std::string>& zeichensaetze);
std::vector<std::string> qdwkopf(rblattgroesse blatt, bool mitwelt, const rweltumrechnung& welt,
                                 const std::vector<std::string>& zeichensaetze);
