#pragma once
#include <cstdint>
#include <string_view>

#include "platform/fensterid.h"

// The program's own message box, built on hauptdialog: a caption, up to
// four lines each ended by "|" and up to three button labels each ended by
// "|", padded with blanks to the wanted width ("ja      |nein    |").
// Answers the 1-based number of the pressed button. The close box and Esc
// answer the last button (by convention the negative or cancelling one).
// While a dialog of hauptdialog's class runs nothing is shown and vorgabe
// comes back as given; dialognichterzeugt when no box could be made.
// vorgabe: the default button (its sign ignored). notranslate: texts as given.
int mymessagebox(std::string_view caption, std::string_view lines, std::string_view buttons, int vorgabe,
                 bool notranslate);
int mymessageboxdirekt(std::string_view caption, std::string_view lines, std::string_view buttons, int vorgabe,
                       bool notranslate);

// Asks for a whole number in mymin ... mymax, shown right-aligned in width
// characters; a value outside is reported and asked again. True with the
// number in value; false when cancelled (value unchanged). sc = 0
// translates title and prompt.
bool intabfrage(tfensterid parent, std::string_view title, std::string_view prompt, std::int32_t& value, int width,
                std::int32_t mymin, std::int32_t mymax, int sc);

// The program's box with one OK button; translates; "|" ends a line, the
// last line's end mark is added when missing.
void meldungok(std::string_view titel, std::string_view text);
