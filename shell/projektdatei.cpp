#include "shell/projektdatei.h"

#include <cstdio>

#include "base/dateien.h"
#include "base/dialogs/uebersetzer.h"
#include "base/textcodec.h"
#include "base/zuletzt.h"
#include "platform/cdatei.h"
#include "platform/plattform.h"

namespace {

tdateisystem& fs() { return *plattform.dateisystem; }

}  // namespace

std::string ansizuutf8(std::string_view t) { return windows1252zuutf8(t, tcp1252luecke::steuerzeichen); }

std::string utf8zuansi(std::string_view t) { return utf8zuwindows1252(t); }

std::int64_t dateigroesse(const std::string& name) {
    std::int64_t n = -1;
    return fs().groesse(name, n) ? n : -1;
}

std::string endungersetzen(const std::string& name, std::string_view endung) {
    const std::size_t trenner = name.find_last_of("\\/");
    const std::size_t punkt = name.find_last_of('.');
    const std::size_t ende =
        punkt != std::string::npos && (trenner == std::string::npos || punkt > trenner) ? punkt : name.size();
    return name.substr(0, ende) + std::string(endung);
}

bool dateitext(const std::string& name, std::string& text, std::int64_t maxgroesse) {
    const std::int64_t groesse = dateigroesse(name);
    if (groesse < 0 || groesse > maxgroesse) {
        return false;
    }
    const tcdatei f(cdateioeffnen(name, "rb"));
    if (!f) {
        return false;
    }
    text.resize(static_cast<std::size_t>(groesse));
    text.resize(std::fread(text.data(), 1, text.size(), f.get()));
    return true;
}

bool textersetzen(const std::string& ziel, std::string_view text) {
    tneuedatei d(ziel);
    return d.anlegen() && d.schreiben(text.data(), text.size()) && d.abschliessen() && d.ersetzen();
}

void ungeeignetmelden(const std::string& name, std::int64_t zeile) {
    // The parts are translated before the file name joins them.
    programmmeldung(uebersetzedialog("Fehler"),
                    uebersetzedialog("Datei ungeeignet !|") + name +
                        (zeile > 0 ? uebersetzedialog("|Zeile ") + std::to_string(zeile) : std::string()) + "|",
                    uebersetzedialog("OK      |"), 1);
}
