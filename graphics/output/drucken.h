#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/drucker.h"
#include "platform/fensterid.h"

// Printing the sheet: the chosen printer, the print dialog with zoom,
// overlaps, page range and copies, and the print run that tiles the zoomed
// sheet over pages and has the draw-everything callback draw each page.

// The draw-everything callback: draws the whole sheet onto the device
// ausgabegeraet and aktuellerdc name.
using ptrprocallesdarstellen = bool (*)(const std::string& plotname, bool fettdarst);

// Sheet size in mm, named so width and height cannot be swapped.
struct rblattgroesse {
    double breite = 0;
    double hoehe = 0;
};

struct rdruckerzustand {
    std::string druckergeraet;                 // device name of the chosen printer
    std::string druckerport;                   // its output port
    bool hochformat = false;
    std::uint16_t kopien = 1;                  // 1..127, at most maxkopien
    std::uint16_t maxkopien = 0;
    int nurseite1 = -1;                        // 5 ticked, 6 clear, -1 before the first dialog
    bool druckabbruch = false;
    tfensterid abbruchfenster{};
    // The printer context of the dialog and job; aktuellerdc is its surface
    // while a job runs.
    std::unique_ptr<tdruckerdc> dc;
};
extern rdruckerzustand druckerzustand;         // the one instance
void druckerzustandzuruecksetzen();

// Columns and rows of a zoomed picture on pages of the given size that
// overlap by the given mm; a picture that fills a whole number of pages
// (within 1e-6 mm) gets no extra one. Zero columns or rows when the
// overlap leaves no usable page.
struct rkacheln {
    int spalten = 0;
    int zeilen = 0;
    int seiten() const { return spalten * zeilen; }
};
constexpr int kachelnhoechstens = 9999;       // pages of one job
rkacheln kachelnzaehlen(double zoom, rblattgroesse bild, double seitebreite, double seitehoehe, double ueberlappungx,
                        double ueberlappungy);
// The offset in mm of page i (1-based, left to right, then the next row).
struct rseitenversatz {
    double x = 0, y = 0;
};
rseitenversatz seitenversatz(int seite, int spalten, double seitebreite, double seitehoehe, double ueberlappungx,
                             double ueberlappungy);
// Zoom that fits the picture on one page, at most 1.
double einpasszoom(rblattgroesse bild, double seitebreite, double seitehoehe);

// The printer routines on the chosen printer's settings.
std::unique_ptr<tdruckerdc> druckerdcerzeugen();
void druckerpruefen(tdruckerdc& dc);
void druckerkopienlesen();
std::string druckername();
void kopienschreiben();
void querformatsetzen();
void hochformatsetzen();
bool druckereinstellen();

// The print dialog; true leaves the printer context as the current
// surface, the abort window up and the page range and columns set.
bool druckdialog(int& ersteseite, int& letzteseite, int& spalten, rblattgroesse bild);
// One print run of the sheet.
void drucken(ptrprocallesdarstellen procallesdarstellen, std::int32_t& welchegraphik, const std::string& plotname,
             rblattgroesse bild, std::string_view dokumentname, bool ohnemeldung);

// The abort procedure: runs the waiting messages, true while not cancelled.
bool abbruchproc();
// The abort window's template ("PRINTDLGBOX"): text 10, cancel button 100.
constexpr int abbruchfenstertext = 10;
constexpr int abbruchfensterknopf = 100;
std::vector<std::uint8_t> druckabbruchvorlage();

// The text factor asked for pen plotters using Windows fonts.
void textfaktorabfragen();

// Shared by the single and the multi-file run.
// Text factor 1, the printer's scaling escape (a beep when refused) and
// the text factor of a pen plotter.
void skalierungundtextfaktor(tdruckerdc& dc);
void druckmeldung(std::string_view titel, std::string_view text, std::string_view knoepfe);
// After a print dialog that returned false: on a system without a printer
// that none is installed (whatever ohnemeldung says, as nothing was
// cancelled), else, unless ohnemeldung, that the output was cancelled.
void druckabgebrochenmelden(bool ohnemeldung);
// A job the printer refused: its document or a page could not be begun
// or ended.
void druckfehlermelden();
// The end of a job: view enabled and repainted, printer context gone,
// the screen the device again.
void druckende(std::int32_t& welchegraphik);
