#include "platform/headless/zwischenablage.h"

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

bool theadlesszwischenablage::textlesen(std::string& text, bool eigen) {
    const std::optional<std::string>& inhalt = eigen ? privat : normal;
    if (gesperrt || !inhalt) {
        return false;
    }
    text = *inhalt;
    return true;
}
