#pragma once
#include <string>
#include <string_view>

// The formula evaluator of numeric fields: + - * / ^, the root operator w
// (n w x), brackets, pi, hexadecimal numbers ($ff or #ff), the functions
// sin, cos, tan, arctan/atan (degrees), ln, exp/ep, wurzel (square root)
// and kehrwert (reciprocal). A comma counts as the decimal point.

enum class tformelfehler {
    keiner,
    leer,                // nothing to evaluate
    klammern,            // brackets do not pair
    zeichen,             // a character or name that is not part of a formula
    zahl,                // a number that cannot be read
    operatorfehlt,       // two operands without an operator between them
    operandfehlt,        // an operator without its operand
    division,            // division by zero
    bereich,             // overflow, or an argument outside a function's domain
    verschachtelung,     // nested too deeply
};

// The value in the fixed form with the given decimals and the user's decimal
// separator; the empty text when the expression cannot be evaluated.
std::string formelauswerten(std::string_view ausdruck, int dezimalen);
std::string formelauswerten(std::string_view ausdruck, int dezimalen, tformelfehler& fehler);
// A short German message for the user.
std::string_view formelfehlertext(tformelfehler fehler);
