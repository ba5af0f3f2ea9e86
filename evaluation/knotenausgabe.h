#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Node values for the user: the value box of the node nearest to a click,
// node values interpolated on a rectangular raster written for
// spreadsheets, the pens dialog and the data-set description.

struct rasciiexport {
    // The last ASCII export's file and the save dialog's template.
    std::string asciiexportname, asciiexportmaske;
};
extern rasciiexport asciiexport;              // the one instance
inline void asciiexportzuruecksetzen() { asciiexport = {}; }

// Fits the value plane a x + b y + c of element e to its node values.
void calcelementebene(std::int32_t e);
// The node value at (x, y) by the plane of the highest-numbered element
// that holds the point; 0 when none does.
void interpoliereknotenwert(double& wert, double x, double y);

// The raster file's text: nx + 1 lines (x = xmin + i dx) of ny + 1 values
// (y = ymin + j dy), each right-aligned in 10 characters with 4 decimals
// and a blank, lines ended by CR LF.
std::string asciirastertext(double xmin, double ymin, double xmax, double ymax, std::int32_t nx, std::int32_t ny);
// The command: dialog "ASCII", save dialog, file.
void asciirasterausgabe();

// The lines of the value box of node k (1-based), in order; the two lines
// that carry a second column as "left\tright".
std::vector<std::string> einzelwertezeilen(std::int32_t k);
// The box for the node nearest to (x, y).
void einzelwertezeigen(double x, double y);

// "Stifte": true after OK (the caller repaints).
bool stiftedialog();
// "Datensatzbeschreibung": true after OK (the caller repaints).
bool datensatzbeschreibungdialog();
