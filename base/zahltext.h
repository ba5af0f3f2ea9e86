#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/farbe.h"

// Numbers to text and back with one convention for the whole program: the
// point is the decimal separator whatever the user's settings, reals carry
// at most 15 significant digits, and numeric input takes a comma for the
// point. No printf, no locale: every number text of the program comes from
// here.

// The user's locale number format, taken once at start. The number texts
// always write a point; the formula evaluator answers in the user's form.
struct rformateinstellungen {
    std::string dezimaltrenner = ".";
    std::string tausendertrenner = ",";
};
extern rformateinstellungen formateinstellungen;   // the one instance
inline void formateinstellungenzuruecksetzen() { formateinstellungen = {}; }
// Copies the user's settings from the platform (plattform.system).
void formateinstellungenholen();

// Number to text.
std::string ganzzahltext(std::int32_t wert, int breite);
void ganzzahltextvar(std::string& text, std::int32_t wert, int breite);
std::string zahltext(double x, int breite, int dezimalen);
// Appends zahltext(x, 0, 0) to text, without a text of its own: for writers
// of many numbers.
void zahltextanhaengen(std::string& text, double x);
void zahltextvar(std::string& text, int breite, int dezimalen, double x);
std::string zahltextkurz(double x, int breite, int dezimalen);
std::string exponenttext(double x, int stellen);
std::string zahltextauto(double x, int stellen);

// Fixed form with up to maxstellen significant digits (15 for zahltext, 18
// for the formula evaluator), no padding; values of 10^maxstellen and above
// take the general form.
std::string festtext(double x, int dezimalen, int maxstellen);

// Text to number: true when the whole text is a number. On failure the
// target is set to 0 when nullbeifehler is true, else left unchanged (the
// functions without that flag always set 0).
[[nodiscard]] bool textzuganzzahl(std::string_view text, std::int32_t& ziel, bool nullbeifehler);
[[nodiscard]] bool textzubyte(std::string_view text, std::uint8_t& ziel, bool nullbeifehler);
[[nodiscard]] bool textzulongint(std::string_view text, std::int32_t& ziel);
[[nodiscard]] bool textzureal(std::string_view text, double& ziel);
[[nodiscard]] bool textzuzahl(std::string_view text, double& ziel, bool nullbeifehler);
[[nodiscard]] bool textzuextended(std::string_view text, long double& ziel, bool nullbeifehler);
[[nodiscard]] bool textzusingle(std::string_view text, float& ziel, bool nullbeifehler);

// Checks of dialog fields: 0 valid, 1 not a number, 2 out of range.
int realpruefen(std::string_view text);
int smallintpruefen(std::string_view text);
int ganzzahlpruefen(std::string_view text);
std::string ganzzahlgrenztext(bool gross);

// Text helpers. Widths count characters (Unicode code points).
std::string leerzeichenweg(std::string_view text);
std::string aufbreitebringen(std::string_view text, int breite);
std::string holefeld(std::string_view zeile, int nr, char trenner);
std::string holefeldgetrimmt(std::string_view zeile, int nr, char trenner);

// Line codec for texts that a one-byte line cannot hold: the count of
// UTF-16 units, then each unit, every number followed by a tab.
bool unicodenoetig(std::string_view text);           // a UTF-16 unit above 255
// Empty when the plain text may be written: no unit above 255, no control
// character; a NUL is left out of the coded form, as the decoder leaves it out.
std::string unicodecodieren(std::string_view text);
std::string unicodedecodieren(std::string_view zeile, int fuehrendefelder);

// Step helpers.
double achsenschrittweite(double a, double b);
double rundeschrittab(double x);
double rundeschrittauf(double x);
int zehnerexponent(double x);
double nachkommaanteil(double x, int dezimalen);

// Swap helpers.
void tauschedouble(double& a, double& b);
void tauscheextended(long double& a, long double& b);
void tauscheinteger(std::int32_t& a, std::int32_t& b);
void tauschelongint(std::int32_t& a, std::int32_t& b);
void tauschestring(std::string& a, std::string& b);
void tauschefarbe(rcolor_ext& a, rcolor_ext& b);
