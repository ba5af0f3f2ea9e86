#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Files and folders of the operating system. Names are UTF-8; inside the
// program they are Windows paths, and a folder ends with its separator.
struct rdatumzeit {                            // a local date and time
    int jahr = 0;
    int monat = 0;
    int tag = 0;
    int stunde = 0;
    int minute = 0;
    int sekunde = 0;
    int millisekunde = 0;
    friend bool operator==(const rdatumzeit&, const rdatumzeit&) = default;
};

constexpr std::uint32_t attrschreibgeschuetzt = 1;   // the read-only attribute bit

// Why a call that creates, writes, closes, copies or replaces a file failed.
enum class tdateifehler : std::uint8_t {
    keiner,
    voll,                                      // no room left on the disk
    schreibgeschuetzt,                         // the file, folder or disk is read-only
    inbenutzung,                               // another program holds the file
    verweigert,                                // no right to write there
    andereslaufwerk,                           // a rename cannot leave its drive
    anderer,
};

// A file being written. Bytes go out in order; leeren has them on the disk
// before it returns. Each call reports its failure; dropping the object
// closes the file without a check.
struct tschreibdatei {
    tschreibdatei() = default;
    tschreibdatei(const tschreibdatei&) = delete;
    tschreibdatei& operator=(const tschreibdatei&) = delete;
    virtual ~tschreibdatei() = default;

    [[nodiscard]] virtual bool schreiben(const void* daten, std::size_t anzahl) = 0;
    [[nodiscard]] virtual bool leeren() = 0;
    [[nodiscard]] virtual bool schliessen() = 0;
};

// A file this program holds while it runs: others may read it, but neither
// delete it nor open it for themselves alone (freiloeschen leaves it).
// Dropping the object lets go.
struct tdateihalt {
    tdateihalt() = default;
    tdateihalt(const tdateihalt&) = delete;
    tdateihalt& operator=(const tdateihalt&) = delete;
    virtual ~tdateihalt() = default;

    // The bytes of quelle in place of the held file's own, written through
    // the hold: the file is never let go meanwhile.
    [[nodiscard]] virtual bool kopieren(const std::string& quelle) = 0;
};

struct tdateisystem {
    tdateisystem() = default;
    tdateisystem(const tdateisystem&) = delete;
    tdateisystem& operator=(const tdateisystem&) = delete;
    virtual ~tdateisystem() = default;

    virtual bool existiert(const std::string& name) = 0;            // a file, not a folder
    [[nodiscard]] virtual bool attributelesen(const std::string& name, std::uint32_t& attribute) = 0;
    [[nodiscard]] virtual bool attributeschreiben(const std::string& name, std::uint32_t attribute) = 0;
    // Creation, last access and last write time in local time; false when
    // the file cannot be opened or a time cannot be converted.
    [[nodiscard]] virtual bool zeiten(const std::string& name, rdatumzeit& erstellt, rdatumzeit& zugriff,
                                      rdatumzeit& geschrieben) = 0;
    virtual rdatumzeit jetzt() = 0;                                  // local time
    virtual std::string datumtext(const rdatumzeit& zeit) = 0;      // the user's short date format
    virtual std::string zeittext(const rdatumzeit& zeit) = 0;       // the user's long time format

    // Folders, each with its trailing separator.
    virtual std::string windowsordner() = 0;
    virtual std::string aktuellerordner() = 0;
    [[nodiscard]] virtual bool aktuellerordnersetzen(const std::string& ordner) = 0;
    virtual std::string tempordner() = 0;

    virtual std::string vollerpfad(const std::string& name) = 0;   // expanded against the current folder
    // The last component of pfad as stored on disk, when it exists.
    [[nodiscard]] virtual bool gespeichertername(const std::string& pfad, std::string& name) = 0;
    // Creates a new, empty file with the prefix in the temporary folder;
    // its full name, or the empty text on failure.
    virtual std::string tempdatei(const std::string& praefix) = 0;
    [[nodiscard]] virtual bool loeschen(const std::string& name) = 0;
    [[nodiscard]] virtual bool kopieren(const std::string& quelle, const std::string& ziel) = 0;   // overwrites

    // Creates the file for writing (an existing one is emptied); null on failure.
    virtual std::unique_ptr<tschreibdatei> anlegen(const std::string& name) = 0;
    // Puts quelle in the place of ziel in one step, replacing an existing
    // ziel, and has the change on the disk before it returns. On failure
    // both files stay as they were.
    [[nodiscard]] virtual bool ersetzen(const std::string& quelle, const std::string& ziel) = 0;
    [[nodiscard]] virtual bool groesse(const std::string& name, std::int64_t& bytes) = 0;
    // Creates the file, which must not exist yet, and holds it; null on
    // failure.
    virtual std::unique_ptr<tdateihalt> halten(const std::string& name) = 0;
    // Deletes the file, read-only or not, when no program holds it; false
    // when one does or it stays for another reason.
    [[nodiscard]] virtual bool freiloeschen(const std::string& name) = 0;
    // The names of the files in the folder, without the folder; its
    // subfolders are left out.
    virtual std::vector<std::string> dateienimordner(const std::string& ordner) = 0;
    // The cause of the last failed anlegen, kopieren, ersetzen or
    // attributeschreiben, or of a failed call of a file from anlegen; read
    // right after the failure.
    virtual tdateifehler fehlerursache() = 0;
};
