#pragma once
#include "platform/dateisystem.h"

// Files and folders of the host, with the names given passed on as they
// stand (host paths in tests). Times are reported in UTC with all three file
// times equal to the last write, dates and times in one fixed form
// (dd.mm.yyyy, hh:mm:ss), and the clock is the field uhr, so tests are
// repeatable. Names containing no separator are relative to the host's
// current folder.
struct theadlessdateisystem : tdateisystem {
    int existiertaufrufe = 0;                  // how often existiert asked the host
    rdatumzeit uhr{2024, 1, 2, 3, 4, 5, 0};    // what jetzt answers
    std::string windows;                       // windowsordner; empty: the temporary folder

    bool existiert(const std::string& name) override;
    bool attributelesen(const std::string& name, std::uint32_t& attribute) override;
    bool attributeschreiben(const std::string& name, std::uint32_t attribute) override;
    bool zeiten(const std::string& name, rdatumzeit& erstellt, rdatumzeit& zugriff, rdatumzeit& geschrieben) override;
    rdatumzeit jetzt() override { return uhr; }
    std::string datumtext(const rdatumzeit& zeit) override;
    std::string zeittext(const rdatumzeit& zeit) override;
    std::string windowsordner() override;
    std::string aktuellerordner() override;
    // Noted, and answered by aktuellerordner from then on; the host's own
    // current folder stays.
    bool aktuellerordnersetzen(const std::string& ordner) override;
    std::string gesetzterordner;
    std::string tempordner() override;
    std::string vollerpfad(const std::string& name) override;
    bool gespeichertername(const std::string& pfad, std::string& name) override;
    std::string tempdatei(const std::string& praefix) override;
    bool loeschen(const std::string& name) override;
    bool kopieren(const std::string& quelle, const std::string& ziel) override;
    std::unique_ptr<tschreibdatei> anlegen(const std::string& name) override;
    bool ersetzen(const std::string& quelle, const std::string& ziel) override;
    bool groesse(const std::string& name, std::int64_t& bytes) override;
    // A hold is an exclusive lock on the open file, which another process
    // or another open of the file in this one cannot take.
    std::unique_ptr<tdateihalt> halten(const std::string& name) override;
    bool freiloeschen(const std::string& name) override;
    std::vector<std::string> dateienimordner(const std::string& ordner) override;
    tdateifehler fehlerursache() override { return ursache_; }

private:
    unsigned tempzaehler_ = 0;
    tdateifehler ursache_ = tdateifehler::keiner;
};
