/*
 * Declares the Windows file system behind tdateisystem, with the cause of the last recorded
 * failure as its only state.
 */
#pragma once
#include "platform/dateisystem.h"

// Files and folders through the Win32 API (W functions, UTF-16 at the call).
struct twin32dateisystem : tdateisystem {
    bool existiert(const std::string& name) override;
    bool attributelesen(const std::string& name, std::uint32_t& attribute) override;
    // On failure this records a cause, as do kopieren, anlegen and ersetzen.
    bool attributeschreiben(const std::string& name, std::uint32_t attribute) override;
    bool zeiten(const std::string& name, rdatumzeit& erstellt, rdatumzeit& zugriff, rdatumzeit& geschrieben) override;
    rdatumzeit jetzt() override;
    std::string datumtext(const rdatumzeit& zeit) override;
    std::string zeittext(const rdatumzeit& zeit) override;
    std::string windowsordner() override;
    std::string aktuellerordner() override;
    bool aktuellerordnersetzen(const std::string& ordner) override;
    std::string tempordner() override;
    std::string vollerpfad(const std::string& name) override;
    bool gespeichertername(const std::string& pfad, std::string& name) override;
    std::string tempdatei(const std::string& praefix) override;
    bool loeschen(const std::string& name) override;
    bool kopieren(const std::string& quelle, const std::string& ziel) override;
    // The returned object writes its failures into ursache_, so it must be destroyed before this
    // file system.
    std::unique_ptr<tschreibdatei> anlegen(const std::string& name) override;
    bool ersetzen(const std::string& quelle, const std::string& ziel) override;
    bool groesse(const std::string& name, std::int64_t& bytes) override;
    // A hold is a handle that does not share writing or deletion.
    std::unique_ptr<tdateihalt> halten(const std::string& name) override;
    // Deletes a file only if no other handle has it open, read-only files included; a false result
    // records no cause.
    bool freiloeschen(const std::string& name) override;
    std::vector<std::string> dateienimordner(const std::string& ordner) override;
    // Tells about the latest recorded failure, not the latest call: successes and methods that
    // record nothing leave it standing.
    tdateifehler fehlerursache() override { return ursache_; }

private:
    tdateifehler ursache_ = tdateifehler::keiner;
};
