/*
 * Carries out file operations on the host through std::filesystem, C streams and, for locked
 * files, raw descriptors. Names come in as UTF-8 and pass through hostpfad wherever a library path
 * is needed. Calls report failure by their return value, and those that also give a cause leave it
 * in ursache_, which fehlerursache hands out. A writer from anlegen writes its causes into that
 * same field, so it must not outlive the file system object. A cause is not reset on success, so
 * read it right after the call that failed.
 */
#include "platform/headless/dateisystem.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <new>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/cdatei.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

// Goes through u8string because a path built from a plain std::string would be read in the host's
// narrow encoding, which on Windows need not be UTF-8. The bytes are copied unchanged; utf8 is the
// way back.
fs::path hostpfad(const std::string& name) {
    return fs::path(std::u8string(name.begin(), name.end()));
}

std::string utf8(const fs::path& p) {
    const std::u8string s = p.u8string();
    return std::string(s.begin(), s.end());
}

// Both separators count as present on every host, so "/tmp" becomes "/tmp/" and "C:\" stays as it
// is. An empty string becomes the separator alone, which is why callers with an error return an
// empty string without coming here.
std::string mittrenner(std::string s) {
    if (s.empty() || (s.back() != '/' && s.back() != '\\')) {
        s += static_cast<char>(fs::path::preferred_separator);
    }
    return s;
}

// Appends wert in decimal, padded with zeros on the left to stellen digits: 7 with 2 gives "07". A
// longer number is not cut, so 12345 with 4 stays "12345", and a negative one is written as zero.
// The do loop makes sure that 0 still yields one digit.
void ziffern(std::string& s, int wert, int stellen) {
    std::string z;
    unsigned v = wert < 0 ? 0u : static_cast<unsigned>(wert);
    do {
        z.insert(z.begin(), static_cast<char>('0' + v % 10));
        v /= 10;
    } while (v != 0);
    while (static_cast<int>(z.size()) < stellen) {
        z.insert(z.begin(), '0');
    }
    s += z;
}

// Has the bytes of f on the disk.
bool aufplatte(std::FILE* f) {
    // The C library's own buffer has to reach the system first; syncing the descriptor below
    // covers just what the system already holds.
    if (std::fflush(f) != 0) {
        return false;
    }
#ifdef _WIN32
    return _commit(_fileno(f)) == 0;
#else
    return fsync(fileno(f)) == 0;
#endif
}

// A file counts as read-only when none of these three bits is set; a single one makes it writable.
constexpr fs::perms schreibrechte = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

// The cause of a failed call from the host's error number; name is the file
// it was about (a refused write to an existing file without write rights is
// a read-only file).
tdateifehler ursache(int fehler, const std::string& name) {
    switch (fehler) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return tdateifehler::voll;
    case EROFS: return tdateifehler::schreibgeschuetzt;
    case EBUSY:
#ifdef ETXTBSY
    case ETXTBSY:
#endif
        return tdateifehler::inbenutzung;
    case EXDEV: return tdateifehler::andereslaufwerk;
    case EACCES:
    case EPERM: {
        std::error_code f;
        const fs::file_status st = fs::status(hostpfad(name), f);
        // A refusal alone does not tell a read-only file from a missing right, so the file is
        // looked at again. If it exists without a write bit it is schreibgeschuetzt; a name that
        // is absent or cannot be queried ends as verweigert.
        return !f && fs::exists(st) && (st.permissions() & schreibrechte) == fs::perms::none
                   ? tdateifehler::schreibgeschuetzt
                   : tdateifehler::verweigert;
    }
    default: return tdateifehler::anderer;
    }
}

class tcschreibdatei : public tschreibdatei {
public:
    // Takes over the open stream, but holds ursache only as a reference to the owner's field, so a
    // failure here shows up in the file system's fehlerursache.
    tcschreibdatei(std::FILE* f, std::string name, tdateifehler& ursache) noexcept
        : f_(f), name_(std::move(name)), ursache_(ursache) {}

    bool schreiben(const void* daten, std::size_t anzahl) override {
        // Cleared first so that gescheitert never reads a number left by an earlier call. A
        // failure that sets no errno then maps to anderer through the default case of ursache.
        errno = 0;
        return std::fwrite(daten, 1, anzahl, f_.get()) == anzahl || gescheitert();
    }
    bool leeren() override {
        errno = 0;
        return aufplatte(f_.get()) || gescheitert();
    }
    bool schliessen() override {
        errno = 0;
        return f_.schliessen() || gescheitert();
    }

private:
    bool gescheitert() {
        ursache_ = ursache(errno, name_);
        return false;
    }
    tcdatei f_;
    std::string name_;
    tdateifehler& ursache_;
};

}  // namespace

// Follows symbolic links, so a link whose target is gone does not exist here, and neither does a
// folder.
bool theadlessdateisystem::existiert(const std::string& name) {
    ++existiertaufrufe;
    std::error_code f;
    const fs::file_status st = fs::status(hostpfad(name), f);
    return !f && fs::exists(st) && !fs::is_directory(st);
}

bool theadlessdateisystem::attributelesen(const std::string& name, std::uint32_t& attribute) {
    std::error_code f;
    const fs::file_status st = fs::status(hostpfad(name), f);
    if (f || !fs::exists(st)) {
        return false;
    }
    attribute = (st.permissions() & schreibrechte) == fs::perms::none ? attrschreibgeschuetzt : 0;
    return true;
}

// Works on the write bits alone and ignores the other attributes. Protecting removes all three
// bits, while lifting the protection gives back the owner's bit only: 0644 becomes 0444 and then
// 0644 again, but 0664 comes back as 0644.
bool theadlessdateisystem::attributeschreiben(const std::string& name, std::uint32_t attribute) {
    std::error_code f;
    const fs::path p = hostpfad(name);
    const fs::file_status st = fs::status(p, f);
    if (f || !fs::exists(st)) {
        return false;
    }
    const bool geschuetzt = (st.permissions() & schreibrechte) == fs::perms::none;
    const bool soll = (attribute & attrschreibgeschuetzt) != 0;
    if (soll && !geschuetzt) {
        fs::permissions(p, schreibrechte, fs::perm_options::remove, f);
    } else if (!soll && geschuetzt) {
        fs::permissions(p, fs::perms::owner_write, fs::perm_options::add, f);
    } else {
        fs::permissions(p, st.permissions(), fs::perm_options::replace, f);   // written back unchanged
    }
    if (f) {
        // Turns the host's own error code into the portable one, whose values in the generic
        // category are the errno numbers that ursache switches on. Codes without such a
        // counterpart become anderer.
        const std::error_condition b = f.default_error_condition();
        ursache_ = b.category() == std::generic_category() ? ursache(b.value(), name) : tdateifehler::anderer;
    }
    return !f;
}

bool theadlessdateisystem::zeiten(const std::string& name, rdatumzeit& erstellt, rdatumzeit& zugriff,
                                  rdatumzeit& geschrieben) {
    using namespace std::chrono;
    std::error_code f;
    const fs::file_time_type t = fs::last_write_time(hostpfad(name), f);
    if (f) {
        return false;
    }
    const auto sys = time_point_cast<milliseconds>(file_clock::to_sys(t));
    // floor rounds down for times before 1970 as well, so the time of day is never negative: one
    // millisecond before the epoch is the previous day at 23:59:59.999.
    const auto tage = floor<days>(sys);
    const year_month_day datum{tage};
    const hh_mm_ss<milliseconds> uhrzeit{sys - tage};
    if (!datum.ok()) {
        return false;
    }
    rdatumzeit z;
    z.jahr = static_cast<int>(datum.year());
    z.monat = static_cast<int>(static_cast<unsigned>(datum.month()));
    z.tag = static_cast<int>(static_cast<unsigned>(datum.day()));
    z.stunde = static_cast<int>(uhrzeit.hours().count());
    z.minute = static_cast<int>(uhrzeit.minutes().count());
    z.sekunde = static_cast<int>(uhrzeit.seconds().count());
    z.millisekunde = static_cast<int>(uhrzeit.subseconds().count());
    // The three outputs are set together at the end, so a failed call leaves the caller's values
    // untouched.
    erstellt = zugriff = geschrieben = z;
    return true;
}

std::string theadlessdateisystem::datumtext(const rdatumzeit& zeit) {
    std::string s;
    ziffern(s, zeit.tag, 2);
    s += '.';
    ziffern(s, zeit.monat, 2);
    s += '.';
    ziffern(s, zeit.jahr, 4);
    return s;
}

std::string theadlessdateisystem::zeittext(const rdatumzeit& zeit) {
    std::string s;
    ziffern(s, zeit.stunde, 2);
    s += ':';
    ziffern(s, zeit.minute, 2);
    s += ':';
    ziffern(s, zeit.sekunde, 2);
    return s;
}

std::string theadlessdateisystem::windowsordner() {
    return windows.empty() ? tempordner() : mittrenner(windows);
}

bool theadlessdateisystem::aktuellerordnersetzen(const std::string& ordner) {
    gesetzterordner = mittrenner(ordner);
    return true;
}

std::string theadlessdateisystem::aktuellerordner() {
    if (!gesetzterordner.empty()) {
        return gesetzterordner;
    }
    std::error_code f;
    const fs::path p = fs::current_path(f);
    return f ? std::string() : mittrenner(utf8(p));
}

std::string theadlessdateisystem::tempordner() {
    std::error_code f;
    const fs::path p = fs::temp_directory_path(f);
    return f ? std::string() : mittrenner(utf8(p));
}

// Resolves against the host's real current folder, not the one noted by aktuellerordnersetzen.
// Normalising is textual, so "/a/b/../c" becomes "/a/c" without asking whether b is a link. On an
// error the name comes back as given.
std::string theadlessdateisystem::vollerpfad(const std::string& name) {
    std::error_code f;
    const fs::path p = fs::absolute(hostpfad(name), f);
    return f ? name : utf8(p.lexically_normal());
}

bool theadlessdateisystem::gespeichertername(const std::string& pfad, std::string& name) {
    std::error_code f;
    const fs::path p = hostpfad(pfad);
    // symlink_status looks at the link itself, so a dangling link is found here although existiert
    // denies it. A path ending in a separator has no file name and fails.
    if (!fs::exists(fs::symlink_status(p, f)) || f || !p.has_filename()) {
        return false;
    }
    name = utf8(p.filename());
    return true;
}

std::string theadlessdateisystem::tempdatei(const std::string& praefix) {
    static constexpr char hex[] = "0123456789ABCDEF";
    const std::string ordner = tempordner();
    if (ordner.empty()) {
        return {};
    }
    for (unsigned versuch = 0; versuch < 65536; ++versuch) {
        // The counter is cut to 16 bits, which the loop below writes as four hex digits from the
        // highest down: the first call gives "0001", and 0x1A2B gives "1A2B". After FFFF it wraps
        // to 0000, and 65536 attempts cover each number once.
        const unsigned n = ++tempzaehler_ & 0xFFFFu;
        std::string name = ordner + praefix;
        for (int stelle = 12; stelle >= 0; stelle -= 4) {
            name += hex[(n >> stelle) & 15u];
        }
        name += ".tmp";
        std::error_code f;
        if (fs::exists(hostpfad(name), f) || f) {
            continue;
        }
        // Opening for writing creates the empty file, so the next search finds the name taken. If
        // that fails the folder itself is the likely trouble, and the search ends instead of
        // trying more numbers.
        if (!tcdatei(cdateioeffnen(name, "wb"))) {
            return {};
        }
        return name;
    }
    return {};
}

bool theadlessdateisystem::loeschen(const std::string& name) {
    std::error_code f;
    // remove answers false without an error when there was nothing to delete, so a missing file
    // counts as a failure here.
    return fs::remove(hostpfad(name), f) && !f;
}

bool theadlessdateisystem::kopieren(const std::string& quelle, const std::string& ziel) {
    // The system's copy, inside the kernel; through C streams where it is
    // refused (the library's copy_file does not overwrite on some hosts).
    std::error_code f;
    if (fs::copy_file(hostpfad(quelle), hostpfad(ziel), fs::copy_options::overwrite_existing, f) && !f) {
        return true;
    }
    std::vector<char> puffer;
    try {
        // 4 MiB, obtained before the target is opened, since "wb" empties an existing file at
        // once.
        puffer.resize(std::size_t{1} << 22);
    } catch (const std::bad_alloc&) {
        ursache_ = tdateifehler::anderer;
        return false;
    }
    const auto gescheitert = [&](const std::string& name) {
        ursache_ = ursache(errno, name);
        return false;
    };
    errno = 0;
    tcdatei q(cdateioeffnen(quelle, "rb"));
    if (!q) {
        return gescheitert(quelle);
    }
    tcdatei z(cdateioeffnen(ziel, "wb"));
    if (!z) {
        return gescheitert(ziel);
    }
    bool gut = true;
    for (;;) {
        const std::size_t n = std::fread(puffer.data(), 1, puffer.size(), q.get());
        if (n > 0 && std::fwrite(puffer.data(), 1, n, z.get()) != n) {
            gut = false;
            break;
        }
        // A short read means either the end or an error, and ferror tells them apart. A 5 MiB file
        // gives 4 MiB and then 1 MiB, which ends the loop; one of exactly 4 MiB needs a second
        // read of 0 bytes.
        if (n < puffer.size()) {
            gut = std::ferror(q.get()) == 0;
            break;
        }
    }
    (void)q.schliessen();
    // Closing comes first in the condition so that it happens even after a failed copy. It also
    // writes out what is still buffered, so a full disk may show only here.
    return (z.schliessen() && gut) || gescheitert(ziel);
}

std::unique_ptr<tschreibdatei> theadlessdateisystem::anlegen(const std::string& name) {
    errno = 0;
    std::FILE* f = cdateioeffnen(name, "wb");
    if (f == nullptr) {
        ursache_ = ursache(errno, name);
        return nullptr;
    }
    return std::make_unique<tcschreibdatei>(f, name, ursache_);
}

bool theadlessdateisystem::ersetzen(const std::string& quelle, const std::string& ziel) {
    std::error_code f;
    fs::rename(hostpfad(quelle), hostpfad(ziel), f);
    if (f) {
        const std::error_condition b = f.default_error_condition();
        ursache_ = b.category() == std::generic_category() ? ursache(b.value(), ziel) : tdateifehler::anderer;
        return false;
    }
#ifndef _WIN32
    // The rename itself reaches the disk with its folder.
    fs::path ordner = hostpfad(ziel).parent_path();
    // A target without a folder part lies in the current folder, and an empty path could not be
    // opened. Failing to open or sync the folder does not undo the result, since the rename has
    // already taken place.
    if (ordner.empty()) {
        ordner = ".";
    }
    const int d = ::open(ordner.c_str(), O_RDONLY);
    if (d >= 0) {
        (void)fsync(d);
        ::close(d);
    }
#endif
    return true;
}

bool theadlessdateisystem::groesse(const std::string& name, std::int64_t& bytes) {
    std::error_code f;
    const auto n = fs::file_size(hostpfad(name), f);
    if (f) {
        return false;
    }
    bytes = static_cast<std::int64_t>(n);
    return true;
}

namespace {

#ifdef _WIN32
int oeffnen(const std::string& name, int art, int teilen) {
    return _wsopen(hostpfad(name).c_str(), art | _O_BINARY | _O_NOINHERIT, teilen, _S_IREAD | _S_IWRITE);
}
long long lesen(int d, char* p, std::size_t n) { return _read(d, p, static_cast<unsigned>(n)); }
long long schreibenin(int d, const char* p, std::size_t n) { return _write(d, p, static_cast<unsigned>(n)); }
bool leeren(int d) { return _chsize_s(d, 0) == 0 && _lseeki64(d, 0, SEEK_SET) == 0; }
void schliessen(int d) { _close(d); }
#else
long long lesen(int d, char* p, std::size_t n) {
    // A signal can interrupt the call before any byte has moved; it is then simply repeated. Other
    // results, including a short count, go back to the caller.
    ssize_t r = 0;
    do {
        r = ::read(d, p, n);
    } while (r < 0 && errno == EINTR);
    return r;
}
long long schreibenin(int d, const char* p, std::size_t n) {
    ssize_t r = 0;
    do {
        r = ::write(d, p, n);
    } while (r < 0 && errno == EINTR);
    return r;
}
// Cutting the file does not move the write position. Without the seek, new data would start at the
// old offset behind a gap of zeros.
bool leeren(int d) { return ::ftruncate(d, 0) == 0 && ::lseek(d, 0, SEEK_SET) == 0; }
void schliessen(int d) { ::close(d); }

// The open file is still the one the name gives: a program clearing
// leftovers may have deleted it between the open and the lock.
bool nochdort(int d, const std::string& name) {
    struct stat offen {};
    struct stat dort {};
    // Device and inode together identify a file. If the name was deleted and created again, it
    // leads to another inode than the open descriptor, and the answer is false.
    return ::fstat(d, &offen) == 0 && ::stat(name.c_str(), &dort) == 0 && offen.st_dev == dort.st_dev &&
           offen.st_ino == dort.st_ino;
}
#endif

// Owns the descriptor that carries the hold. Closing it in the destructor ends the hold, but the
// file stays on the disk.
class thostdateihalt : public tdateihalt {
public:
    explicit thostdateihalt(int d) noexcept : d_(d) {}
    ~thostdateihalt() override { schliessen(d_); }

    bool kopieren(const std::string& quelle) override {
#ifdef _WIN32
        const int q = oeffnen(quelle, _O_RDONLY, _SH_DENYNO);
#else
        const int q = ::open(quelle.c_str(), O_RDONLY | O_CLOEXEC);
#endif
        if (q < 0) {
            return false;
        }
        std::vector<char> puffer(std::size_t{1} << 20);
        // The held file is emptied and refilled through its own descriptor, so it stays the same
        // file and the lock stays in place. A failure part way leaves it incomplete.
        bool gut = leeren(d_);
        while (gut) {
            const long long n = lesen(q, puffer.data(), puffer.size());
            if (n <= 0) {
                gut = n == 0;
                break;
            }
            // A write may take less than it was offered: if 400000 of 1048576 bytes went out, the
            // next round starts at 400000. A result of 0 or less ends both loops.
            for (long long fertig = 0; gut && fertig < n;) {
                const long long w = schreibenin(d_, puffer.data() + fertig, static_cast<std::size_t>(n - fertig));
                gut = w > 0;
                fertig += w;
            }
        }
        schliessen(q);
        return gut;
    }

private:
    int d_;
};

}  // namespace

std::unique_ptr<tdateihalt> theadlessdateisystem::halten(const std::string& name) {
#ifdef _WIN32
    // Windows' own: the handle shares reading only.
    const int d = oeffnen(name, _O_RDWR | _O_CREAT | _O_EXCL, _SH_DENYWR);
    if (d < 0) {
        return nullptr;
    }
#else
    // O_EXCL makes an existing name fail, so a hold always begins with a file created here.
    // O_CLOEXEC keeps a started program from inheriting the descriptor and with it the lock.
    const int d = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (d < 0) {
        return nullptr;
    }
    // Does not wait: a lock held elsewhere fails at once. nochdort has to come after the lock,
    // because until then the name could still be removed by freiloeschen in another process.
    if (::flock(d, LOCK_EX | LOCK_NB) != 0 || !nochdort(d, name)) {
        ::close(d);
        return nullptr;
    }
#endif
    return std::make_unique<thostdateihalt>(d);
}

bool theadlessdateisystem::freiloeschen(const std::string& name) {
    // This query also raises existiertaufrufe, which matters to a test that counts them.
    if (!existiert(name)) {
        return false;
    }
#ifdef _WIN32
    // Opened alone: a file another handle has open stays.
    const int d = oeffnen(name, _O_RDONLY, _SH_DENYRW);
    if (d < 0) {
        return false;
    }
    // Writable again only now that the file is ours alone.
    const bool gut = _wchmod(hostpfad(name).c_str(), _S_IREAD | _S_IWRITE) == 0;
    _close(d);
    return gut && _wremove(hostpfad(name).c_str()) == 0;
#else
    const int d = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (d < 0) {
        return false;
    }
    // Deleted under the lock: no one takes the file in between.
    const bool gut = ::flock(d, LOCK_EX | LOCK_NB) == 0 && nochdort(d, name) && ::unlink(name.c_str()) == 0;
    ::close(d);
    return gut;
#endif
}

std::vector<std::string> theadlessdateisystem::dateienimordner(const std::string& ordner) {
    std::vector<std::string> namen;
    std::error_code f;
    // A folder that cannot be opened gives an empty list, and an error while advancing ends the
    // loop with the names found so far. The order is whatever the host delivers, so callers
    // needing a fixed one must sort.
    for (fs::directory_iterator i(hostpfad(ordner), f), ende; !f && i != ende; i.increment(f)) {
        std::error_code g;
        if (!i->is_directory(g) && !g) {
            namen.push_back(utf8(i->path().filename()));
        }
    }
    return namen;
}
