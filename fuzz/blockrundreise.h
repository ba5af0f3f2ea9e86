#pragma once
#include <cstdlib>
#include <string_view>

#include "base/textzeilen.h"

// Reads text as a settings block into erst; a block that is taken writes
// back as one that zweit reads whole and writes to the same bytes. False
// when the text is refused.
template <class terst, class tzweit = terst>
bool blockrundreise(std::string_view text, terst& erst, tzweit& zweit) {
    tzeilenleser f(text);
    if (!erst.load(f, 2)) {
        return false;
    }
    tzeilenschreiber s;
    erst.save(s);
    tzeilenleser g(s.text());
    if (!zweit.load(g, 2) || !g.ende()) {
        std::abort();
    }
    tzeilenschreiber t;
    zweit.save(t);
    if (t.text() != s.text()) {
        std::abort();
    }
    return true;
}
