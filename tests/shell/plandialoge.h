#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "base/zahltext.h"
#include "platform/headless/dialoge.h"

// Leading and trailing blanks aside.
inline std::string ohneblanks(const std::string& s) { return leerzeichenweg(s); }

// Dialogs answered by plans: each plan sees the dialog as built and names
// the controls to use; dialogs beyond the plans take the queued answers.
struct tplandialoge : theadlessdialoge {
    using tplan = std::function<tdialogantwort(const rdialoglauf&)>;
    std::deque<tplan> plaene;
    int ausfuehren(std::span<const std::uint8_t> vorlage, tfensterid besitzer, tdialogablauf& ablauf) override {
        if (!plaene.empty()) {
            rdialoglauf l;
            if (vorlagelesen(std::vector<std::uint8_t>(vorlage.begin(), vorlage.end()), l)) {
                antworten.push_front(plaene.front()(l));
            }
            plaene.pop_front();
        }
        return theadlessdialoge::ausfuehren(vorlage, besitzer, ablauf);
    }
    // The control with this text (blanks aside), or the one danach places
    // after it (a label's field); 0 and a failure when there is none.
    static int id(const rdialoglauf& l, const std::string& text, int danach = 0) {
        const std::size_t weiter = static_cast<std::size_t>(danach);
        for (std::size_t i = 0; i < l.elemente.size(); ++i) {
            if (ohneblanks(l.elemente[i].text) == ohneblanks(text) && i + weiter < l.elemente.size()) {
                return l.elemente[i + weiter].id;
            }
        }
        std::string alle;
        for (const auto& e : l.elemente) {
            alle += "[" + e.text + "]";
        }
        ADD_FAILURE() << "no control " << text << " in " << l.titel << ": " << alle;
        return 0;
    }
    void knopf(const std::string& text) {
        plaene.push_back([text](const rdialoglauf& l) { return tdialogantwort().klick(id(l, text)); });
    }
    void plan(tplan p) { plaene.push_back(std::move(p)); }
};
