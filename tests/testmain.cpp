#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <tuple>

#include "base/dialogs/uebersetzer.h"
#include "base/zuletzt.h"
#include "platform/headless/dateisystem.h"
#include "platform/headless/system.h"
#include "platform/plattform.h"
#include "tests/dienste.h"

namespace {

// With KRUV_TEXTE naming a file, every text the program asks the translator
// for is written there at the end, one line each: the kind of the call
// (werbinich), the part length, the text and what came back, separated by
// tabs; backslash, tab and line breaks escaped.
class tdateisammler : public ttextsammler {
public:
    explicit tdateisammler(std::string datei) : datei_(std::move(datei)) {}
    ~tdateisammler() override { schreiben(); }
    void gefragt(std::string_view text, int anz_c_sub, int werbinich, std::string_view ergebnis) override {
        texte_.emplace(werbinich, anz_c_sub, std::string(text), std::string(ergebnis));
    }
    void schreiben() const {
        std::FILE* f = std::fopen(datei_.c_str(), "wb");
        if (f == nullptr) {
            return;
        }
        for (const auto& [wer, anz, text, ergebnis] : texte_) {
            const std::string zeile = std::to_string(wer) + "\t" + std::to_string(anz) + "\t" + maskiert(text) + "\t" +
                                      maskiert(ergebnis) + "\n";
            std::fwrite(zeile.data(), 1, zeile.size(), f);
        }
        std::fclose(f);
    }

private:
    static std::string maskiert(const std::string& s) {
        std::string m;
        for (const char c : s) {
            switch (c) {
            case '\\': m += "\\\\"; break;
            case '\t': m += "\\t"; break;
            case '\n': m += "\\n"; break;
            case '\r': m += "\\r"; break;
            default: m += c;
            }
        }
        return m;
    }
    std::string datei_;
    std::set<std::tuple<int, int, std::string, std::string>> texte_;
};

}  // namespace

// Every test executable starts on the headless system and the host's file
// system; tests that need another service install it in their fixture, and
// Win32 tests install the real services themselves.
int main(int argc, char** argv) {
    static theadlesssystem system;
    static theadlessdateisystem dateisystem;
    static tdienste grund;
    grund.setze(&system).setze(&dateisystem);
    // Tests look at the queue on every call; the spacing has its own test.
    abbruchabfrage.abstand = std::chrono::milliseconds(0);
    ::testing::InitGoogleTest(&argc, argv);
    const char* texte = std::getenv("KRUV_TEXTE");
    if (texte == nullptr || *texte == '\0') {
        return RUN_ALL_TESTS();
    }
    tdateisammler sammler(texte);
    textsammler = &sammler;
    const int ergebnis = RUN_ALL_TESTS();
    textsammler = nullptr;
    return ergebnis;
}
