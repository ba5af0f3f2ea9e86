#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "base/zahltext.h"
#include "platform/headless/dialoge.h"

// The control of a dialog run whose text (or first list entry) is roh, or
// the one versatz places after it.
inline int id(const rdialoglauf& l, std::string_view roh, int versatz = 0) {
    // Templates hold texts without trailing blanks, check boxes with a
    // leading one.
    const std::string text = leerzeichenweg(roh);
    for (const auto& e : l.elemente) {
        if (leerzeichenweg(e.text) == text || (!e.eintraege.empty() && e.eintraege[0] == text)) {
            return e.id + versatz;
        }
    }
    std::string alle;
    for (const auto& e : l.elemente) {
        alle += std::to_string(e.id) + "=" + e.text + (e.eintraege.empty() ? "" : "[" + e.eintraege[0] + "]") + "; ";
    }
    ADD_FAILURE() << "no control " << text << " in " << alle;
    return 0;
}
