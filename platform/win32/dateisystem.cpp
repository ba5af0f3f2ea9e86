/*
 * Carries out file and folder operations with Win32 calls, taking and returning UTF-8 names. Paths
 * are widened just before a call and results narrowed after it. Setting attributes, copying,
 * creating and replacing leave the cause of a failure in ursache_, and so do the write objects,
 * which hold a reference to that field; the file system must therefore outlive them. A success
 * does not reset the cause, so it is worth reading just after one of these calls has failed.
 * Handles sit in small owning classes that close them on every return path.
 */
#include "platform/win32/dateisystem.h"

#include <windows.h>

#include <string>
#include <utility>

#include "platform/win32/text.h"

namespace {

// CreateFileW reports failure with INVALID_HANDLE_VALUE, not with null, so that is the value that
// must not be closed.
class tdateihandle {                           // CreateFileW/CloseHandle
public:
    explicit tdateihandle(HANDLE h) noexcept : h_(h) {}
    ~tdateihandle() { if (h_ != INVALID_HANDLE_VALUE) CloseHandle(h_); }
    tdateihandle(const tdateihandle&) = delete;
    tdateihandle& operator=(const tdateihandle&) = delete;
    HANDLE get() const noexcept { return h_; }
private:
    HANDLE h_;
};

// The constructor already fills daten with the first hit; use it before weiter overwrites it.
// weiter may be called only when gefunden is true.
class tsuche {                                 // FindFirstFileW/FindClose
public:
    tsuche(const std::wstring& muster, WIN32_FIND_DATAW& daten) noexcept
        : h_(FindFirstFileW(muster.c_str(), &daten)) {}
    ~tsuche() { if (h_ != INVALID_HANDLE_VALUE) FindClose(h_); }
    tsuche(const tsuche&) = delete;
    tsuche& operator=(const tsuche&) = delete;
    bool gefunden() const noexcept { return h_ != INVALID_HANDLE_VALUE; }
    bool weiter(WIN32_FIND_DATAW& daten) noexcept { return FindNextFileW(h_, &daten) != 0; }
private:
    HANDLE h_;
};

// "C:\Daten" gets a backslash, "C:/Daten/" stays as it is, and an empty text becomes "\", the root
// of the current drive.
std::string mitrueckstrich(std::string s) {
    if (s.empty() || (s.back() != '\\' && s.back() != '/')) {
        s += '\\';
    }
    return s;
}

// Converts with the time zone rules valid on the date itself, not with today's offset: in Berlin,
// 12:00 UTC in July gives 14:00 even when asked in January. z is written only on success.
bool lokal(const FILETIME& ft, rdatumzeit& z) {
    SYSTEMTIME utc{};
    SYSTEMTIME ort{};
    if (!FileTimeToSystemTime(&ft, &utc) || !SystemTimeToTzSpecificLocalTime(nullptr, &utc, &ort)) {
        return false;
    }
    z = {ort.wYear, ort.wMonth, ort.wDay, ort.wHour, ort.wMinute, ort.wSecond, ort.wMilliseconds};
    return true;
}

// The day of the week stays 0, which the date formatting ignores. Values are narrowed to WORD
// unchecked; a date that does not exist is refused later by the formatting call.
SYSTEMTIME systemzeit(const rdatumzeit& z) {
    SYSTEMTIME st{};
    st.wYear = static_cast<WORD>(z.jahr);
    st.wMonth = static_cast<WORD>(z.monat);
    st.wDay = static_cast<WORD>(z.tag);
    st.wHour = static_cast<WORD>(z.stunde);
    st.wMinute = static_cast<WORD>(z.minute);
    st.wSecond = static_cast<WORD>(z.sekunde);
    st.wMilliseconds = static_cast<WORD>(z.millisekunde);
    return st;
}

// The cause of a failed call from GetLastError; name is the file it was
// about. Windows refuses a read-only file and one another program holds
// alike (access denied): the file's attribute and a trial open tell them apart.
tdateifehler ursache(DWORD fehler, const std::string& name) {
    switch (fehler) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return tdateifehler::voll;
    case ERROR_WRITE_PROTECT: return tdateifehler::schreibgeschuetzt;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE: return tdateifehler::inbenutzung;
    case ERROR_NOT_SAME_DEVICE: return tdateifehler::andereslaufwerk;
    case ERROR_ACCESS_DENIED: {
        // Without a name there is no file to examine, so the refusal is passed on as it is.
        if (name.empty()) {
            return tdateifehler::verweigert;
        }
        const std::wstring w = breit(name);
        const DWORD a = GetFileAttributesW(w.c_str());
        if (a == INVALID_FILE_ATTRIBUTES) {
            return tdateifehler::verweigert;
        }
        if ((a & FILE_ATTRIBUTE_READONLY) != 0) {
            return tdateifehler::schreibgeschuetzt;
        }
        // A handle that does not share deletion keeps the file in its place.
        const tdateihandle h(CreateFileW(w.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                         nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        // The trial open shares everything itself, so a sharing violation can only come from
        // another handle that withholds deletion. The open asks for the DELETE right but deletes
        // nothing.
        return h.get() == INVALID_HANDLE_VALUE && GetLastError() == ERROR_SHARING_VIOLATION ? tdateifehler::inbenutzung
                                                                                            : tdateifehler::verweigert;
    }
    default: return tdateifehler::anderer;
    }
}

// Windows refuses to write over a read-only file or to put another in its
// place; Wine lets root do both, so the attribute is asked first.
bool schreibgeschuetztedatei(const std::wstring& name) {
    // On a folder the read-only attribute does not mean write protection, so folders do not count.
    // A missing target gives false and the caller goes on.
    const DWORD a = GetFileAttributesW(name.c_str());
    return a != INVALID_FILE_ATTRIBUTES &&
           (a & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) == FILE_ATTRIBUTE_READONLY;
}

}  // namespace

// Folders count as not existing here, and so does a path whose attributes cannot be read.
bool twin32dateisystem::existiert(const std::string& name) {
    const DWORD a = GetFileAttributesW(breit(name).c_str());
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// Works for folders too; attribute keeps its value on failure.
bool twin32dateisystem::attributelesen(const std::string& name, std::uint32_t& attribute) {
    const DWORD a = GetFileAttributesW(breit(name).c_str());
    if (a == INVALID_FILE_ATTRIBUTES) {
        return false;
    }
    attribute = a;
    return true;
}

bool twin32dateisystem::attributeschreiben(const std::string& name, std::uint32_t attribute) {
    if (SetFileAttributesW(breit(name).c_str(), attribute) != 0) {
        return true;
    }
    ursache_ = ursache(GetLastError(), name);
    return false;
}

// Fills the three times together or not at all: they are converted into locals first, so a failure
// in the last one leaves the caller's values alone.
bool twin32dateisystem::zeiten(const std::string& name, rdatumzeit& erstellt, rdatumzeit& zugriff,
                               rdatumzeit& geschrieben) {
    const tdateihandle h(CreateFileW(breit(name).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (h.get() == INVALID_HANDLE_VALUE) {
        return false;
    }
    FILETIME e{};
    FILETIME z{};
    FILETIME g{};
    if (!GetFileTime(h.get(), &e, &z, &g)) {
        return false;
    }
    rdatumzeit ne;
    rdatumzeit nz;
    rdatumzeit ng;
    if (!lokal(e, ne) || !lokal(z, nz) || !lokal(g, ng)) {
        return false;
    }
    erstellt = ne;
    zugriff = nz;
    geschrieben = ng;
    return true;
}

rdatumzeit twin32dateisystem::jetzt() {
    SYSTEMTIME st{};
    GetLocalTime(&st);
    return {st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond, st.wMilliseconds};
}

// Uses the short date format of the user's settings. An empty text means that the date was invalid
// or could not be formatted.
std::string twin32dateisystem::datumtext(const rdatumzeit& zeit) {
    const SYSTEMTIME st = systemzeit(zeit);
    wchar_t puffer[128] = {};
    if (GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &st, nullptr, puffer, 128) == 0) {
        return {};
    }
    return schmal(puffer);
}

std::string twin32dateisystem::zeittext(const rdatumzeit& zeit) {
    const SYSTEMTIME st = systemzeit(zeit);
    wchar_t puffer[128] = {};
    if (GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &st, nullptr, puffer, 128) == 0) {
        return {};
    }
    return schmal(puffer);
}

std::string twin32dateisystem::windowsordner() {
    wchar_t puffer[MAX_PATH + 1] = {};
    const UINT n = GetWindowsDirectoryW(puffer, MAX_PATH + 1);
    // On success n is the length without the terminating null; a larger value would be the size
    // needed, with nothing usable in the buffer.
    if (n == 0 || n > MAX_PATH) {
        return {};
    }
    return mitrueckstrich(schmal(std::wstring_view(puffer, n)));
}

bool twin32dateisystem::aktuellerordnersetzen(const std::string& ordner) {
    return SetCurrentDirectoryW(breit(ordner).c_str()) != 0;
}

// The first call returns the size with the terminating null, the second the length without it: for
// "C:\Temp" 8 and then 7. Should the folder change to a longer one in between, m is at least n and
// the result is empty.
std::string twin32dateisystem::aktuellerordner() {
    const DWORD n = GetCurrentDirectoryW(0, nullptr);
    if (n == 0) {
        return {};
    }
    std::wstring w(n, L'\0');
    const DWORD m = GetCurrentDirectoryW(n, w.data());
    if (m == 0 || m >= n) {
        return {};
    }
    w.resize(m);
    return mitrueckstrich(schmal(w));
}

// GetTempPathW ends its answer with a backslash itself, so none is added here.
std::string twin32dateisystem::tempordner() {
    wchar_t puffer[MAX_PATH + 2] = {};
    const DWORD n = GetTempPathW(MAX_PATH + 2, puffer);
    if (n == 0 || n > MAX_PATH + 1) {
        return {};
    }
    return schmal(std::wstring_view(puffer, n));
}

// Resolves name against the current folder as text, without checking that the file exists. On
// failure the name comes back unchanged.
std::string twin32dateisystem::vollerpfad(const std::string& name) {
    const std::wstring w = breit(name);
    const DWORD n = GetFullPathNameW(w.c_str(), 0, nullptr, nullptr);
    if (n == 0) {
        return name;
    }
    std::wstring voll(n, L'\0');
    const DWORD m = GetFullPathNameW(w.c_str(), n, voll.data(), nullptr);
    if (m == 0 || m >= n) {
        return name;
    }
    voll.resize(m);
    return schmal(voll);
}

// Returns the last part of the path as the folder stores it: for "C:\DATEN\BRIEF.TXT" perhaps
// "Brief.txt". name keeps its value when nothing is found.
bool twin32dateisystem::gespeichertername(const std::string& pfad, std::string& name) {
    // A wildcard would let the search answer with some other file's name.
    if (pfad.find_first_of("*?") != std::string::npos) {
        return false;
    }
    WIN32_FIND_DATAW daten{};
    const tsuche suche(breit(pfad), daten);
    if (!suche.gefunden()) {
        return false;
    }
    name = schmal(daten.cFileName);
    return true;
}

std::string twin32dateisystem::tempdatei(const std::string& praefix) {
    const std::string ordner = tempordner();
    if (ordner.empty()) {
        return {};
    }
    wchar_t puffer[MAX_PATH + 1] = {};
    // With 0 as the number, Windows picks a free name and creates an empty file under it, which
    // reserves it; the caller has to delete that file. Up to three characters of the prefix are
    // used.
    if (GetTempFileNameW(breit(ordner).c_str(), breit(praefix).c_str(), 0, puffer) == 0) {
        return {};
    }
    return schmal(puffer);
}

// A failure here leaves fehlerursache() as it was.
bool twin32dateisystem::loeschen(const std::string& name) {
    return DeleteFileW(breit(name).c_str()) != 0;
}

// Overwrites an existing target. A failure is examined under the target's name, even if reading
// the source was what failed.
bool twin32dateisystem::kopieren(const std::string& quelle, const std::string& ziel) {
    const std::wstring z = breit(ziel);
    if (schreibgeschuetztedatei(z)) {
        ursache_ = tdateifehler::schreibgeschuetzt;
        return false;
    }
    if (CopyFileW(breit(quelle).c_str(), z.c_str(), FALSE) != 0) {
        return true;
    }
    ursache_ = ursache(GetLastError(), ziel);
    return false;
}

namespace {

// WriteFile in pieces a DWORD can count; FlushFileBuffers for leeren. A
// failure leaves its cause with the file system.
class twin32schreibdatei : public tschreibdatei {
public:
    twin32schreibdatei(HANDLE h, std::string name, tdateifehler& ursache) noexcept
        : h_(h), name_(std::move(name)), ursache_(ursache) {}
    ~twin32schreibdatei() override { if (h_ != INVALID_HANDLE_VALUE) CloseHandle(h_); }

    // A block of 2.5 GiB goes out as 1, 1 and 0.5 GiB. A length of 0 succeeds without a call;
    // after a failure the earlier pieces are already in the file.
    bool schreiben(const void* daten, std::size_t anzahl) override {
        const auto* p = static_cast<const char*>(daten);
        while (anzahl > 0) {
            const DWORD stueck = anzahl > (1u << 30) ? (1u << 30) : static_cast<DWORD>(anzahl);
            DWORD geschrieben = 0;
            if (!WriteFile(h_, p, stueck, &geschrieben, nullptr)) {
                return gescheitert(GetLastError());
            }
            if (geschrieben != stueck) {
                return gescheitert(ERROR_DISK_FULL);   // a short write: the disk took no more
            }
            p += stueck;
            anzahl -= stueck;
        }
        return true;
    }
    bool leeren() override { return FlushFileBuffers(h_) != 0 || gescheitert(GetLastError()); }
    // Call this to learn whether closing worked, since the destructor closes silently. The handle
    // is given up even on failure, so the destructor does not close it twice, and nothing may be
    // written afterwards.
    bool schliessen() override {
        const bool gut = CloseHandle(h_) != 0;
        // Taken before any other call can change it; it has a meaning only when gut is false.
        const DWORD fehler = GetLastError();
        h_ = INVALID_HANDLE_VALUE;
        return gut || gescheitert(fehler);
    }

private:
    // Returns false in every case, so that callers can record the cause and fail in one
    // expression.
    bool gescheitert(DWORD fehler) {
        ursache_ = ursache(fehler, name_);
        return false;
    }
    HANDLE h_;
    std::string name_;
    tdateifehler& ursache_;
};

}  // namespace

// An existing file is emptied as soon as the open succeeds, so a later write failure cannot bring
// the old content back. Nobody else can open the file until the writer closes it.
std::unique_ptr<tschreibdatei> twin32dateisystem::anlegen(const std::string& name) {
    HANDLE h = CreateFileW(breit(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                           nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        ursache_ = ursache(GetLastError(), name);
        return nullptr;
    }
    return std::make_unique<twin32schreibdatei>(h, name, ursache_);
}

// Copying is not allowed as a fallback, so a target on another volume fails and is reported as
// andereslaufwerk; the source then stays in place.
bool twin32dateisystem::ersetzen(const std::string& quelle, const std::string& ziel) {
    const std::wstring z = breit(ziel);
    if (schreibgeschuetztedatei(z)) {
        ursache_ = tdateifehler::schreibgeschuetzt;
        return false;
    }
    // One rename within the folder; write-through returns only when the
    // move is on the disk.
    if (MoveFileExW(breit(quelle).c_str(), z.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0) {
        return true;
    }
    ursache_ = ursache(GetLastError(), ziel);
    return false;
}

// Asks by name without opening the file for its content, and refuses folders.
bool twin32dateisystem::groesse(const std::string& name, std::int64_t& bytes) {
    WIN32_FILE_ATTRIBUTE_DATA daten{};
    if (!GetFileAttributesExW(breit(name).c_str(), GetFileExInfoStandard, &daten) ||
        (daten.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return false;
    }
    // The high half is widened before the shift, as shifting a 32-bit value by 32 is undefined.
    // High 1 and low 5 give 4294967301.
    bytes = static_cast<std::int64_t>((static_cast<std::uint64_t>(daten.nFileSizeHigh) << 32) | daten.nFileSizeLow);
    return true;
}

namespace {

// Owns the handle from halten and writes through it. A copy by name would be refused, because the
// handle does not share writing. Closing it ends the hold but leaves the file.
class twin32dateihalt : public tdateihalt {
public:
    explicit twin32dateihalt(HANDLE h) noexcept : h_(h) {}

    bool kopieren(const std::string& quelle) override {
        const tdateihandle q(CreateFileW(breit(quelle).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                         nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
        LARGE_INTEGER anfang{};
        // The source is opened first, so a missing one leaves the held content untouched. Emptying
        // the file then keeps an older, longer content from showing behind a shorter one.
        if (q.get() == INVALID_HANDLE_VALUE || !SetFilePointerEx(h_.get(), anfang, nullptr, FILE_BEGIN) ||
            !SetEndOfFile(h_.get())) {
            return false;
        }
        std::string puffer(std::size_t{1} << 20, '\0');
        for (;;) {
            DWORD gelesen = 0;
            if (!ReadFile(q.get(), puffer.data(), static_cast<DWORD>(puffer.size()), &gelesen, nullptr)) {
                return false;
            }
            // A successful read of 0 bytes is the end of the source. A failure before that leaves
            // the part copied so far in the file.
            if (gelesen == 0) {
                return true;
            }
            DWORD geschrieben = 0;
            if (!WriteFile(h_.get(), puffer.data(), gelesen, &geschrieben, nullptr) || geschrieben != gelesen) {
                return false;
            }
        }
    }

private:
    tdateihandle h_;
};

}  // namespace

// CREATE_NEW fails if the name is taken, so an existing file is not touched. Others may read the
// file during the hold. No cause is recorded on failure.
std::unique_ptr<tdateihalt> twin32dateisystem::halten(const std::string& name) {
    HANDLE h = CreateFileW(breit(name).c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        return nullptr;
    }
    return std::make_unique<twin32dateihalt>(h);
}

bool twin32dateisystem::freiloeschen(const std::string& name) {
    // Opened sharing nothing: a file another handle has open stays, and
    // while this handle is open nobody else opens it. The read-only
    // attribute is cleared by name: a handle asking to write attributes is
    // refused on a read-only file under Wine; attribute access is not
    // stopped by the sharing.
    const std::wstring w = breit(name);
    const tdateihandle h(
        CreateFileW(w.c_str(), DELETE | FILE_READ_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    FILE_BASIC_INFO info{};
    if (h.get() == INVALID_HANDLE_VALUE ||
        !GetFileInformationByHandleEx(h.get(), FileBasicInfo, &info, sizeof info) ||
        (info.FileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return false;
    }
    // Kept so that a refused deletion can put the attributes back.
    const DWORD alt = info.FileAttributes;
    const bool geschuetzt = (alt & FILE_ATTRIBUTE_READONLY) != 0;
    if (geschuetzt) {
        // A set without any attribute has to be written as FILE_ATTRIBUTE_NORMAL: 0x21 becomes
        // 0x20, while 0x01 would become 0.
        const DWORD ohne = alt & ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY);
        if (!SetFileAttributesW(w.c_str(), ohne == 0 ? FILE_ATTRIBUTE_NORMAL : ohne)) {
            return false;
        }
    }
    // Windows refuses this mark on a read-only file, which is why the attribute had to go first.
    FILE_DISPOSITION_INFO weg{};
    weg.DeleteFile = TRUE;
    if (SetFileInformationByHandle(h.get(), FileDispositionInfo, &weg, sizeof weg)) {
        return true;                           // gone when the handle closes
    }
    if (geschuetzt) {
        (void)SetFileAttributesW(w.c_str(), alt);
    }
    return false;
}

// Lists plain file names without their path, in the order the file system gives them. The
// attribute test also drops "." and "..". A folder that cannot be searched gives the same empty
// list as one without files.
std::vector<std::string> twin32dateisystem::dateienimordner(const std::string& ordner) {
    std::vector<std::string> namen;
    WIN32_FIND_DATAW daten{};
    tsuche suche(breit(mitrueckstrich(ordner) + "*"), daten);
    for (bool da = suche.gefunden(); da; da = suche.weiter(daten)) {
        if ((daten.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
            namen.push_back(schmal(daten.cFileName));
        }
    }
    return namen;
}
