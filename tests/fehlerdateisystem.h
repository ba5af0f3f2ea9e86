#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/dateisystem.h"

// A file system failing its n-th write call (create, write, flush, close,
// replace), or ending the process there; or a disk that takes only so many
// more bytes (a write beyond writes what fits, then fails).
struct tfehlerdateisystem : theadlessdateisystem {
    int aufrufe = 0;
    int fehlerbei = 0;                         // 0: never
    bool abbrechen = false;                    // end the process instead of failing
    std::int64_t platz = -1;                   // bytes the disk still takes; -1: no end
    std::vector<std::string> namen;            // kinds of the calls made

    bool faellig(const char* art) {
        namen.emplace_back(art);
        if (++aufrufe != fehlerbei) {
            return false;
        }
        if (abbrechen) {
            std::_Exit(9);
        }
        return true;
    }

    struct tdatei : tschreibdatei {
        tfehlerdateisystem& fs;
        std::unique_ptr<tschreibdatei> echt;
        tdatei(tfehlerdateisystem& f, std::unique_ptr<tschreibdatei> e) : fs(f), echt(std::move(e)) {}
        bool schreiben(const void* d, std::size_t n) override {
            if (fs.aufrufe + 1 == fs.fehlerbei && fs.abbrechen) {
                (void)echt->schreiben(d, n / 2);     // the process ends in the middle of a write
                (void)echt->leeren();
            }
            if (fs.faellig("schreiben")) {
                return false;
            }
            if (fs.platz >= 0 && static_cast<std::int64_t>(n) > fs.platz) {
                const auto passt = static_cast<std::size_t>(fs.platz);
                fs.platz = 0;
                (void)echt->schreiben(d, passt);
                return false;
            }
            if (fs.platz >= 0) {
                fs.platz -= static_cast<std::int64_t>(n);
            }
            return echt->schreiben(d, n);
        }
        bool leeren() override { return !fs.faellig("leeren") && echt->leeren(); }
        bool schliessen() override { return !fs.faellig("schliessen") && echt->schliessen(); }
    };

    std::unique_ptr<tschreibdatei> anlegen(const std::string& name) override {
        if (faellig("anlegen")) {
            return nullptr;
        }
        auto echt = theadlessdateisystem::anlegen(name);
        return echt ? std::make_unique<tdatei>(*this, std::move(echt)) : nullptr;
    }
    bool ersetzen(const std::string& quelle, const std::string& ziel) override {
        return !faellig("ersetzen") && theadlessdateisystem::ersetzen(quelle, ziel);
    }
};
