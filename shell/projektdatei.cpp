/*
 * Converts text between Windows-1252 and UTF-8, reads and replaces whole files, and reports
 * unsuitable ones.
 */
#include "shell/projektdatei.h"

#include <cstdio>

#include "base/dateien.h"
#include "base/dialogs/uebersetzer.h"
#include "base/textcodec.h"
#include "base/zuletzt.h"
#include "platform/cdatei.h"
#include "platform/plattform.h"

std::string ansizuutf8(std::string_view t) { return windows1252zuutf8(t, tcp1252luecke::steuerzeichen); }

std::string utf8zuansi(std::string_view t) { return utf8zuwindows1252(t); }

bool dateitext(const std::string& name, std::string& text, std::int64_t maxgroesse) {
    const std::int64_t groesse = dateigroesse(name);
    // A negative size means failure. The limit is tested before memory is taken; exactly
    // maxgroesse bytes still pass.
    if (groesse < 0 || groesse > maxgroesse) {
        return false;
    }
    const tcdatei f(cdateioeffnen(name, "rb"));
    if (!f) {
        return false;
    }
    text.resize(static_cast<std::size_t>(groesse));
    // Cuts the text to the bytes that were really read.
    text.resize(std::fread(text.data(), 1, text.size(), f.get()));
    return true;
}

bool textersetzen(const std::string& ziel, std::string_view text) {
    tneuedatei d(ziel);
    // The chain stops at the first failing step, so the target is replaced only after everything
    // was written and closed.
    return d.anlegen() && d.schreiben(text.data(), text.size()) && d.abschliessen() && d.ersetzen();
}

// A line number of 0 or less and an empty cause are left out of the message.
void ungeeignetmelden(const std::string& name, std::int64_t zeile, std::string_view ursache) {
    // The parts are translated before the file name joins them.
    programmmeldung(uebersetzedialog("Fehler"),
                    uebersetzedialog("Datei ungeeignet !|") + name +
                        (zeile > 0 ? uebersetzedialog("|Zeile ") + std::to_string(zeile) : std::string()) + "|" +
                        (ursache.empty() ? std::string() : uebersetzedialog(ursache)),
                    uebersetzedialog("OK      |"), 1);
}
