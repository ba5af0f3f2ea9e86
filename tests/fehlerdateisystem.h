#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/dateisystem.h"

// A file system failing its n-th write call (create, write, flush, close,
// copy, replace) for the cause ursache, or ending the process there, or
// standing still there as a killed program does; or a disk that takes only
// so many more bytes (a write beyond writes what fits, then fails as a full
// disk would).
struct tfehlerdateisystem : theadlessdateisystem {
    int aufrufe = 0;
    int fehlerbei = 0;                         // 0: never
    bool abbrechen = false;                    // end the process instead of failing
    // From the n-th call on nothing reaches the disk: every write call
    // fails, and no file is deleted or changes its attributes.
    bool stehenbleiben = false;
    bool stehengeblieben = false;
    std::int64_t platz = -1;                   // bytes the disk still takes; -1: no end
    tdateifehler ursache = tdateifehler::anderer;   // what a failed call reports
    std::vector<std::string> namen;            // kinds of the calls made
    std::vector<std::string> dateien;          // the file of each call (the target of a copy or replace)
    bool gemeldet = false;                     // the last failure was made here
    tdateifehler gemeldeteursache = tdateifehler::anderer;

    bool faellig(const char* art, const std::string& datei = {}) {
        namen.emplace_back(art);
        dateien.push_back(datei);
        gemeldet = false;
        ++aufrufe;
        if (stehengeblieben) {
            return melden(ursache);
        }
        if (aufrufe != fehlerbei) {
            return false;
        }
        if (abbrechen) {
            std::_Exit(9);
        }
        stehengeblieben = stehenbleiben;
        return melden(ursache);
    }
    bool melden(tdateifehler u) {
        gemeldet = true;
        gemeldeteursache = u;
        return true;
    }
    tdateifehler fehlerursache() override {
        return gemeldet ? gemeldeteursache : theadlessdateisystem::fehlerursache();
    }

    struct tdatei : tschreibdatei {
        tfehlerdateisystem& fs;
        std::unique_ptr<tschreibdatei> echt;
        std::string name;
        tdatei(tfehlerdateisystem& f, std::unique_ptr<tschreibdatei> e, std::string n)
            : fs(f), echt(std::move(e)), name(std::move(n)) {}
        bool schreiben(const void* d, std::size_t n) override {
            if (fs.aufrufe + 1 == fs.fehlerbei && fs.abbrechen) {
                (void)echt->schreiben(d, n / 2);     // the process ends in the middle of a write
                (void)echt->leeren();
            }
            if (fs.faellig("schreiben", name)) {
                return false;
            }
            if (fs.platz >= 0 && static_cast<std::int64_t>(n) > fs.platz) {
                const auto passt = static_cast<std::size_t>(fs.platz);
                fs.platz = 0;
                (void)echt->schreiben(d, passt);
                return !fs.melden(tdateifehler::voll);
            }
            if (fs.platz >= 0) {
                fs.platz -= static_cast<std::int64_t>(n);
            }
            return echt->schreiben(d, n);
        }
        bool leeren() override { return !fs.faellig("leeren", name) && echt->leeren(); }
        bool schliessen() override { return !fs.faellig("schliessen", name) && echt->schliessen(); }
    };

    std::unique_ptr<tschreibdatei> anlegen(const std::string& name) override {
        if (faellig("anlegen", name)) {
            return nullptr;
        }
        auto echt = theadlessdateisystem::anlegen(name);
        return echt ? std::make_unique<tdatei>(*this, std::move(echt), name) : nullptr;
    }
    bool kopieren(const std::string& quelle, const std::string& ziel) override {
        return !faellig("kopieren", ziel) && theadlessdateisystem::kopieren(quelle, ziel);
    }
    bool ersetzen(const std::string& quelle, const std::string& ziel) override {
        return !faellig("ersetzen", ziel) && theadlessdateisystem::ersetzen(quelle, ziel);
    }
    bool loeschen(const std::string& name) override { return !stehengeblieben && theadlessdateisystem::loeschen(name); }
    bool attributeschreiben(const std::string& name, std::uint32_t attribute) override {
        return !stehengeblieben && theadlessdateisystem::attributeschreiben(name, attribute);
    }
};

// A file another program holds open (gehalten): as on Windows, nothing can
// be put in its place, and the failure says why.
struct tgehaltenedatei : theadlessdateisystem {
    std::string gehalten;
    bool ersetzen(const std::string& quelle, const std::string& ziel) override {
        abgewiesen_ = ziel == gehalten;
        return !abgewiesen_ && theadlessdateisystem::ersetzen(quelle, ziel);
    }
    tdateifehler fehlerursache() override {
        return abgewiesen_ ? tdateifehler::inbenutzung : theadlessdateisystem::fehlerursache();
    }

private:
    bool abgewiesen_ = false;
};

// A medium mounted read-only at the folder ordner (a CD, a read-only
// share): every call that would change a file there fails, and says so.
struct tschreibgeschuetztesmedium : theadlessdateisystem {
    std::string ordner;
    std::unique_ptr<tschreibdatei> anlegen(const std::string& name) override {
        return abgewiesen(name) ? nullptr : theadlessdateisystem::anlegen(name);
    }
    bool kopieren(const std::string& quelle, const std::string& ziel) override {
        return !abgewiesen(ziel) && theadlessdateisystem::kopieren(quelle, ziel);
    }
    bool ersetzen(const std::string& quelle, const std::string& ziel) override {
        return !abgewiesen(ziel) && !abgewiesen(quelle) && theadlessdateisystem::ersetzen(quelle, ziel);
    }
    bool loeschen(const std::string& name) override {
        return !abgewiesen(name) && theadlessdateisystem::loeschen(name);
    }
    bool attributeschreiben(const std::string& name, std::uint32_t attribute) override {
        return !abgewiesen(name) && theadlessdateisystem::attributeschreiben(name, attribute);
    }
    tdateifehler fehlerursache() override {
        return abgewiesen_ ? tdateifehler::schreibgeschuetzt : theadlessdateisystem::fehlerursache();
    }

private:
    bool abgewiesen(const std::string& name) {
        abgewiesen_ = !ordner.empty() && name.rfind(ordner, 0) == 0;
        return abgewiesen_;
    }
    bool abgewiesen_ = false;
};
