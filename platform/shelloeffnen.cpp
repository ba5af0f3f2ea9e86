#include "platform/shelloeffnen.h"

namespace {

bool endetaufpdf(std::string_view s) {
    if (s.size() < 4) {
        return false;
    }
    const std::string_view e = s.substr(s.size() - 4);
    return e[0] == '.' && (e[1] == 'p' || e[1] == 'P') && (e[2] == 'd' || e[2] == 'D') && (e[3] == 'f' || e[3] == 'F');
}

}  // namespace

bool handbuchnamegueltig(std::string_view datei) {
    // Quotes and control characters never belong to a file name; they could
    // only change how the system reads the request.
    for (const char c : datei) {
        if (static_cast<unsigned char>(c) < 32 || c == '"' || c == '<' || c == '>' || c == '|' || c == '*' || c == '?') {
            return false;
        }
    }
    if (datei.find("..") != std::string_view::npos) {
        return false;
    }
    const bool laufwerk = datei.size() > 3 && ((datei[0] >= 'A' && datei[0] <= 'Z') || (datei[0] >= 'a' && datei[0] <= 'z')) &&
                          datei[1] == ':' && datei[2] == '\\';
    const bool netz = datei.size() > 2 && datei[0] == '\\' && datei[1] == '\\' && datei[2] != '\\';
    return (laufwerk || netz) && endetaufpdf(datei);
}
