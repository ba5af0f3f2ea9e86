// Decodes an arbitrary clipboard block as the program reads what another
// program left there (the first byte picks the format), splits the text into
// lines and reads typed values from them. The private format's text is the
// block up to its first zero; the ordinary format's text is valid UTF-8 of
// exactly the block's UTF-16 units up to the first zero unit, each surrogate
// without its partner one U+FFFD. Lines hold no line feed, and joined again
// they give the text back.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/klemmbrett.h"
#include "base/textcodec.h"

namespace {

[[noreturn]] void falsch(const char* was) {
    std::fprintf(stderr, "zwischenablage: %s\n", was);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, size_t groesse) {
    if (groesse < 1) {
        return 0;
    }
    const bool privat = (daten[0] & 1) != 0;
    const std::string_view block(reinterpret_cast<const char*>(daten + 1), groesse - 1);
    const std::string text = ablagetext(block, privat);
    if (privat) {
        if (text != block.substr(0, block.find('\0'))) {
            falsch("private text");
        }
    } else {
        std::u16string einheiten;
        bool paare = true;
        for (size_t i = 0; i + 1 < block.size(); i += 2) {
            const auto e = static_cast<char16_t>(static_cast<std::uint8_t>(block[i]) |
                                                 static_cast<std::uint8_t>(block[i + 1]) << 8);
            if (e == 0) {
                break;
            }
            einheiten += e;
        }
        for (size_t i = 0; i < einheiten.size(); ++i) {
            const char16_t e = einheiten[i];
            if (e >= 0xD800 && e <= 0xDBFF && i + 1 < einheiten.size() && einheiten[i + 1] >= 0xDC00 &&
                einheiten[i + 1] <= 0xDFFF) {
                ++i;
            } else if (e >= 0xD800 && e <= 0xDFFF) {
                paare = false;
            }
        }
        if (!utf8gueltig(text) || text.find('\0') != std::string::npos ||
            utf16laenge(text) != static_cast<int>(einheiten.size())) {
            falsch("ordinary text");
        }
        if (paare && utf8zuutf16(text, tfehlerbyte::ersatzzeichen) != einheiten) {
            falsch("ordinary text read back");
        }
    }
    const std::vector<std::string> zeilen = klemmbrettzeilen(text);
    std::string wieder;
    for (const std::string& z : zeilen) {
        if (z.find('\n') != std::string::npos) {
            falsch("a line feed inside a line");
        }
        wieder += z;
        wieder += '\n';
    }
    // The line ends as they were: a lone line feed, or CR LF.
    std::string ohnecr;
    for (size_t i = 0; i < text.size(); ++i) {
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
            ohnecr += text[i];
        }
    }
    if (!ohnecr.empty() && ohnecr.back() != '\n') {
        ohnecr += '\n';
    }
    if (wieder != ohnecr) {
        falsch("lines joined again");
    }
    tklemmbrett k;
    k.zeichenketten = zeilen;
    std::string s;
    double d = 0;
    std::int32_t i = 0;
    while (!k.istleer()) {
        (void)k.getstr(s);
        (void)k.getdoub(d);
        (void)k.getint(i);
    }
    return 0;
}
