/*
 * Holds an ordinary and a private text, of which a write leaves only one. Reads hand out bytes:
 * the private text as stored, the ordinary one converted to UTF-16.
 */
#include "platform/headless/zwischenablage.h"

#include <algorithm>

#include "base/textcodec.h"

bool theadlesszwischenablage::textschreiben(std::string_view text, bool eigen) {
    if (gesperrt) {
        return false;
    }
    ++schreibvorgaenge;
    normal.reset();
    privat.reset();
    (eigen ? privat : normal) = std::string(text);
    return true;
}

bool theadlesszwischenablage::blocklesen(std::string& inhalt, bool eigen) {
    // Counted before the checks, so failed reads are included.
    ++lesevorgaenge;
    const std::optional<std::string>& text = eigen ? privat : normal;
    if (gesperrt || !text) {
        return false;
    }
    if (eigen) {
        inhalt.reserve(text->size() + 1);
        inhalt.assign(*text);
        inhalt += '\0';
        gelesenebytes += inhalt.size();
        return true;
    }
    inhalt.clear();
    for (const char16_t e : utf8zuutf16(*text, tfehlerbyte::ersatzzeichen)) {
        // Low byte first: "A" becomes the bytes 41 00 in hex.
        inhalt += static_cast<char>(e & 0xFF);
        inhalt += static_cast<char>(e >> 8);
    }
    inhalt.append(2, '\0');
    gelesenebytes += inhalt.size();
    return true;
}

bool theadlesszwischenablage::blockanfanglesen(std::string& anfang, bool eigen, std::size_t hoechstens) {
    if (!eigen) {
        if (!blocklesen(anfang, false)) {
            return false;
        }
        // Cut after the full conversion, so gelesenebytes has counted the whole block.
        anfang.resize(std::min(anfang.size(), hoechstens));
        return true;
    }
    ++lesevorgaenge;
    if (gesperrt || !privat) {
        return false;
    }
    anfang.assign(*privat, 0, hoechstens);
    // The zero is added only if it fits: three bytes of text get it at a limit of 4, not at 3.
    if (anfang.size() < hoechstens) {
        anfang += '\0';
    }
    gelesenebytes += anfang.size();
    return true;
}
