/*
 * Parses a block of drawing records into an rsatzblock and converts loose numbers to colour bytes,
 * whole numbers, floats and pen widths. satzblocklesen moves forward through one tzeilenleser, so
 * each branch has to use up exactly the lines of its record, or the next header is read from the
 * wrong line. Objects and their text flags are pushed in pairs, so equal indexes belong together.
 * After a refusal, satzblockmeldung builds the message from the same rsatzblock.
 */
#include "drawing/editor/satzblock.h"

#include <algorithm>
#include <cmath>

#include "base/dialogs/uebersetzer.h"
#include "drawing/model/objektsatz.h"

namespace {

constexpr std::int32_t offeneform = -9876;

}  // namespace

bool satzblocklesen(tzeilenleser& f, rsatzblock& g, bool offenerlaubt, std::int32_t ebenevorgabe,
                    const std::string& datname) {
    std::int32_t anzahl = 0;
    if (!f.ganz(anzahl)) {
        return false;
    }
    const bool offen = offenerlaubt && anzahl == offeneform;
    if (anzahl < 0 && !offen) {
        return false;
    }
    bool mitzeichensatz = false;
    std::string_view z;
    // In the open form the counter does not end the loop; kind 0 or a return does.
    for (std::int64_t i = 0; offen || i < anzahl; ++i) {
        if (!f.zeile(z)) {
            return false;
        }
        const auto teile = felder(z, '&');
        std::int32_t art = 0, ebene = 1;
        if (!ganzfeld(teile[0], art)) {
            // An unreadable kind counts as 0, which ends the open form but refuses a counted
            // block.
            art = 0;
        }
        if (teile.size() > 1 && !ganzfeld(teile[1], ebene)) {
            ebene = 0;
        }
        if (offen && art == 0) {
            break;
        }
        if (art <= 0) {
            return false;                      // no record has kind 0 or below
        }
        if (art > 8) {
            std::int32_t n = 0;
            if (!f.ganz(n) || n < 0 || !f.ueberspringen(n)) {
                return false;
            }
        } else if (art == 6) {
            std::int32_t n = 0, verbraucht = 0;
            if (!f.ganz(n) || n < 0) {
                return false;
            }
            tucollec_zkazkb karte = tucollec_zkazkb::identitaet();
            const tzeichensatzergebnis e = zeichensaetzelesen(f, datname, karte, verbraucht);
            // n is the declared line count and verbraucht what the font reader used: with 12
            // declared and 9 used, 3 more lines are skipped.
            if (e == tzeichensatzergebnis::fehlerhaft || verbraucht < 0 ||
                (n > verbraucht && !f.ueberspringen(n - verbraucht))) {
                return false;
            }
            if (e != tzeichensatzergebnis::abgelehnt) {
                g.zkazkb = karte;
                mitzeichensatz = true;
            }
            continue;                          // the chooser writes no line after the font set
        } else {
            auto o = std::make_unique<tobjekt_drwlet>();
            o->art = static_cast<tcollecart>(art);
            // A header "1&0" or an unreadable layer ends up on layer 1, unless ebenevorgabe
            // overrides it.
            o->ebene = ebenevorgabe > 0 ? ebenevorgabe : std::clamp(ebene, 1, ebenenanzahl);
            std::int64_t zeile = 0;
            const tsatzergebnis e = myread(*o, f, &zeile);
            if (e == tsatzergebnis::fehlerhaft) {
                return false;
            }
            // Dropped, the record would be gone at the next save.
            if (e == tsatzergebnis::unlesbar) {
                g.unlesbarzeile = zeile;
                return false;
            }
            // Only texts that follow an accepted font set are flagged.
            g.auszeichensatz.push_back(mitzeichensatz && o->art == tcollecart::cl_text_);
            g.objekte.push_back(std::move(o));
        }
        if (offen && !f.ueberspringen(1)) {
            return false;
        }
    }
    return true;
}

std::string satzblockmeldung(const rsatzblock& g, const std::string& datname) {
    if (g.unlesbarzeile <= 0) {
        return "Datei ungeeignet !|";
    }
    return "Datei ungeeignet !|" + alsname(datname) + "|Zeile " + std::to_string(g.unlesbarzeile) + "|";
}

std::uint8_t farbbyte(double w) {
    // Reduced first: a large value has no whole-number conversion.
    const double r = std::isfinite(w) ? std::fmod(w, 4096.0) : 0.0;
    // 4096 is a multiple of 256, so the reduction keeps the low byte: 300 gives 44 and -1 gives
    // 255.
    return static_cast<std::uint8_t>(static_cast<std::uint32_t>(static_cast<std::int64_t>(r)) & 0xFFu);
}

std::int32_t ganzvon(double w) {
    // The 2e9 limit keeps the result within 32 bits; halves round away from zero, so 2.5 gives 3.
    return std::isfinite(w) && std::fabs(w) < 2e9 ? static_cast<std::int32_t>(std::lround(w)) : 0;
}

float einzeln(double w) {
    constexpr double g = 3.4e38;
    return static_cast<float>(std::clamp(w, -g, g));
}

float dickencode(std::int32_t c) {
    switch (c) {
    case 0: return -1.0f;
    case 1: return 0.1f;
    case 2: return 0.35f;
    case 3: return 0.5f;
    default: return 0.0f;
    }
}
