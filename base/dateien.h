#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/bufstream.h"
#include "platform/cdatei.h"
#include "platform/dateisystem.h"

// Files and folders: well-known folders, text files, names that do not exist
// yet, deleting, copying and dating files, shortening paths for display.
// Everything reaches the operating system through plattform.dateisystem.

class tneuerstrom;

// How a file written beside its target is closed: its bytes on the disk
// first (every file the user keeps), or only closed (a scratch file in the
// temporary folder that lives while the program runs: nothing to keep
// through a crash).
enum class tdateidauer : std::uint8_t { bleibend, fluechtig };

// A text file read or written line by line. Bytes pass unchanged (callers
// convert Windows-1252 texts); lines are written with CR LF and read up to
// LF, CR LF or a lone CR. No operation throws; a failure sets fehler().
class ttextdatei {
public:
    ttextdatei();
    ~ttextdatei();
    ttextdatei(const ttextdatei&) = delete;
    ttextdatei& operator=(const ttextdatei&) = delete;
    ttextdatei(ttextdatei&& andere) noexcept;
    // Drops the file held before as verwerfen does.
    ttextdatei& operator=(ttextdatei&& andere) noexcept;

    bool offen() const { return static_cast<bool>(datei_) || neu_ != nullptr; }
    bool fehler() const { return fehler_; }
    // True when no further line can be read (also when closed).
    bool ende();
    // The next line without its line end; false at the end or on failure.
    [[nodiscard]] bool zeilelesen(std::string& zeile);
    bool schreiben(std::string_view text);     // without a line end
    bool zeileschreiben(std::string_view zeile);
    // Closes the file; false when it was not written completely. A file
    // made by textdateineuanlegen takes its target's place only then.
    bool schliessen();
    // Closes the file; one made by textdateineuanlegen is dropped and its
    // target stays as it was.
    void verwerfen();

private:
    friend bool textdateioeffnen(ttextdatei& datei, const std::string& name);
    friend bool textdateianlegen(ttextdatei& datei, const std::string& name);
    friend bool textdateineuanlegen(ttextdatei& datei, const std::string& name, tdateidauer dauer);
    bool oeffnen(const std::string& name, const char* modus);

    tcdatei datei_;
    std::unique_ptr<tneuerstrom> neu_;
    bool fehler_ = false;
};

// Folders, each with its trailing separator.
std::string windowsverzeichnis();
std::string aktuellesverzeichnis();
[[nodiscard]] bool aktuellesverzeichnissetzen(const std::string& ordner);
std::string programmverzeichnis();
std::string tempverzeichnis();
// Full form of a file name with every folder and the file name spelled as
// stored on disk; from the first component that is not found, the rest
// stays as given.
std::string langerdateiname(const std::string& name);

// True when the name holds more than blanks and the file exists.
bool dateiexistiert(const std::string& name);
// True when the file is not read-only and its attributes can be written
// back unchanged; false for a missing file. When the attributes cannot be
// written, the cause is noted under name (programminfo.schreibfehler).
bool dateischreibbar(const std::string& name);

// Opens a text file for reading and remembers its folder as the last read
// folder (programminfo.letzterlesepfad); on failure that folder is cleared.
[[nodiscard]] bool textdateioeffnen(ttextdatei& datei, const std::string& name);
// Opens an existing file for reading as bytes.
[[nodiscard]] bool dateioeffnen(tbufstream& datei, const std::string& name);
// Creates (or empties) a text file for writing; tries once more on failure.
[[nodiscard]] bool textdateianlegen(ttextdatei& datei, const std::string& name);
// Creates a text file for writing beside name (through tneuerstrom): the
// file of that name stays as it is until schliessen finds every line
// written and puts the new one in its place.
[[nodiscard]] bool textdateineuanlegen(ttextdatei& datei, const std::string& name,
                                       tdateidauer dauer = tdateidauer::bleibend);

bool dateizeiten(const std::string& name, rdatumzeit& erstellt, rdatumzeit& zugriff, rdatumzeit& geschrieben);
std::string dateidatumtext(const std::string& name);   // last write date; today when unknown
std::string dateizeittext(const std::string& name);    // last write time; now when unknown

// folder + "Noname" + i + extension of name for the first i from 0 that does not exist.
std::string nonamedateiname(const std::string& name);
// name itself, or name-without-extension + "-" + k + extension for the first k from 1 that does not exist.
std::string eindeutigerdateiname(const std::string& name);
std::string tempdateiname();                   // a new empty file "~tm..." in the temporary folder
bool dateiloeschen(const std::string& name);
bool dateikopieren(const std::string& quelle, const std::string& ziel);   // overwrites the target
// Puts the file quelle at ziel, replacing a file there: renamed in one step,
// or onto another drive copied beside ziel, put in its place whole and then
// deleted. On failure both files stay as they were and the cause is noted
// under ziel.
[[nodiscard]] bool dateiumbenennen(const std::string& quelle, const std::string& ziel);
std::string pfadkuerzen(const std::string& pfad, int n);   // for display; the file name is kept whole

// The folder part (with its separator) and the extension (with its point)
// of a file name; both separators '\' and '/' count.
std::string dateiordner(const std::string& name);
std::string dateinameohneordner(const std::string& name);
std::string dateiendung(const std::string& name);

// The k-th name for a file written beside ziel: ziel + ".~tmp", then ziel
// + "-1.~tmp", ... Where that would pass the 255 bytes a folder entry may
// have, the start of ziel's name is kept, cut at a character, with a mark
// made from the whole name (letter case aside) before the ending.
std::string zwischendateiname(const std::string& ziel, std::int32_t k);
// The first of those names that no file has.
std::string freierzwischenname(const std::string& ziel);
// Removes what writes of ziel left beside it when they ended before their
// file took its place (a crash, a killed program).
void zwischendateienentfernen(const std::string& ziel);

// The k-th name under which a save keeps the old file ziel aside until
// its replacement stands: ziel + ".~alt", then ziel + "-1.~alt", ...,
// kept within a folder entry as above. No write removes them: a copy left
// by a crash is the only one of the old file.
std::string beiseitename(const std::string& ziel, std::int32_t k);
std::string freierbeiseitename(const std::string& ziel);
// Those that files have, in the order of their names.
std::vector<std::string> beiseitedateien(const std::string& ziel);

// A file written beside its target (a name of zwischendateiname) and put in
// its place in one step; it is removed again unless it took that place.
// Creating it first removes what earlier writes of the same target left
// beside it (a crash, a killed program). A failed call notes its cause in
// programminfo.schreibfehler under the target's name.
class tneuedatei {
public:
    explicit tneuedatei(std::string ziel, tdateidauer dauer = tdateidauer::bleibend)
        : ziel_(std::move(ziel)), dauer_(dauer) {}
    ~tneuedatei();
    tneuedatei(const tneuedatei&) = delete;
    tneuedatei& operator=(const tneuedatei&) = delete;

    [[nodiscard]] bool anlegen();
    [[nodiscard]] bool schreiben(const void* daten, std::size_t anzahl);
    // The bytes on the disk (a scratch file's only handed to the system)
    // and the file closed.
    [[nodiscard]] bool abschliessen();
    [[nodiscard]] bool ersetzen();
    const std::string& name() const { return name_; }

private:
    bool gescheitert();

    std::string ziel_;
    tdateidauer dauer_;
    std::string name_;
    std::unique_ptr<tschreibdatei> datei_;
    bool ersetzt_ = false;
};

// A file written in many small pieces beside its target (through
// tneuedatei): the pieces gather in memory and go to the file in large
// blocks. The first failure is kept and later pieces are dropped. fertig
// puts the file in its target's place only when every piece was written;
// dropped before that, it leaves the target as it was.
class tneuerstrom {
public:
    explicit tneuerstrom(std::string ziel, tdateidauer dauer = tdateidauer::bleibend)
        : datei_(std::move(ziel), dauer) {}
    tneuerstrom(const tneuerstrom&) = delete;
    tneuerstrom& operator=(const tneuerstrom&) = delete;

    [[nodiscard]] bool anlegen();
    bool schreiben(const void* daten, std::size_t anzahl);
    bool fehler() const { return fehler_; }
    std::int64_t geschrieben() const { return geschrieben_; }
    [[nodiscard]] bool fertig();

private:
    bool ausgeben();

    tneuedatei datei_;
    std::string puffer_;
    std::int64_t geschrieben_ = 0;
    bool fehler_ = false;
};

// Notes the file system's cause of the failed write of name.
void schreibfehlermerken(const std::string& name);
// The line that tells why the last write of name failed ("|" at its end),
// when it failed for a cause the user can mend; else empty.
std::string schreibfehlerzeile(const std::string& name);
// Error box after a failed save of the file name, with the cause.
void speicherfehlermeldung(const std::string& name);
// Tells the user that memory ran out and ends the program with a failure code.
[[noreturn]] void zuwenigspeicher();
constexpr int zuwenigspeichercode = 1;

// n in 1..25: sets bit n-1 (flag true) or toggles it (flag false); false for other n.
bool bitsetzen(std::uint32_t& satz, int n, bool flag);

// The name with its extension (dateiendung) replaced by endung, which
// brings its point; a name without an extension gets endung appended.
std::string endungersetzen(const std::string& name, std::string_view endung);
// The size of a file in bytes; -1 when unknown.
std::int64_t dateigroesse(const std::string& name);
// The file's last write time as a number that changes with every write;
// 0 when the file cannot be asked.
std::int64_t dateialter(const std::string& name);
