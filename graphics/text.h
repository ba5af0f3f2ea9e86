#pragma once
#include <string>
#include <string_view>

#include "base/schalter.h"
#include "base/schrift.h"

// Text output of the plotting layer: vector sets drawn as strokes, Windows
// fonts through the surface, text records on the file devices.

struct rtextzustand {
    int aktslot = 0;
    double zeichengroesse = 1.0;               // tenths of a sheet millimetre
    double textwinkel = 0;                     // degrees, counter-clockwise
    int textwinkelganz = 0;
    double textcos = 1;
    double textsin = 0;
    double vektorskala = 1;                    // device units per glyph unit
    double zeilenhoehe = 0;                    // device units
    double textoberlaenge = 0;                 // ascent of the Windows font, device units
    int textversatzx = 0;
    int textversatzy = 0;
    int texthintergrundweiss = schalternein;  // 5 white box behind texts, 6 none
};
extern rtextzustand textzustand;               // the one instance
inline void textzustandzuruecksetzen() { textzustand = {}; }

// The first grinit: the 26 slot records, STANDARD.STZ from the program
// folder into slot 1 (the program ends without it).
void textslotsstarten();

// Reading vector sets.
bool zeichensatzladen(bool meldungen, t_char_vec& slot, const std::string& dateiname);
bool ladecharset(bool meldungen, int n, const std::string& dateiname);
void glyphenfreigeben(t_char_vec& slot);

// Size, angle, slot.
void ctrmag(double x);
double getctrmag();
void ctrori(double a);
double getctrori();
bool choosecharset(int n);
void setweissmodus(bool b);

// Text at the current point (direkt 0: translated first).
void typecs(std::string_view s, int direkt);
void tcscen(std::string_view s, int direkt);
void tcsend(std::string_view s, int direkt);
void typecsxy(std::string_view s, int direkt, double x, double y);
void tcscenxy(std::string_view s, int direkt, double x, double y);
void tcsendxy(std::string_view s, int direkt, double x, double y);
void typecsweiss(std::string_view s, int direkt, bool nurkasten);
void tcscenweiss(std::string_view s, int direkt, bool nurkasten);
void tcsendweiss(std::string_view s, int direkt, bool nurkasten);
void typecshintergrund(std::string_view s, int direkt);
void tcscenhintergrund(std::string_view s, int direkt);
void tcsendhintergrund(std::string_view s, int direkt);
void typecsdirekt(std::string_view s);
void tcscendirekt(std::string_view s);
void tcsenddirekt(std::string_view s);
void typecsxydirekt(std::string_view s, double x, double y);
void typecsweissdirekt(std::string_view s, bool nurkasten);
void tcscenweissdirekt(std::string_view s, bool nurkasten);
void tcsendweissdirekt(std::string_view s, bool nurkasten);
void tcscenhintergrunddirekt(std::string_view s);
void ganzzahlzentriert(int n);
void ganzzahlzentriertxy(int n, double x, double y);
void ganzzahlmittexy(int n, double x, double y);

// Moving without drawing.
void gspace(double n);
void gspaceprop(std::string_view c, double f);
void gspaceformattext(std::string_view s, double f);
void linefd(double n);
void linefdhalb(double n);

// Measuring.
void textbreiteermitteln(std::string_view s, double& w);
double textbreite(std::string_view s);
double zeilenabstand();

// Code point of the next UTF-8 character (U+FFFD for a broken sequence)
// and its Windows-1252 byte ('?' for characters the code page lacks).
char32_t naechsteszeichen(std::string_view s, std::size_t& pos);
unsigned char windows1252(char32_t z);
