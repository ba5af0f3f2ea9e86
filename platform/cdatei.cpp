/*
 * Opens C files by UTF-8 name and seeks or reports positions in 64 bits. Both open functions share
 * one helper and differ only in its sharing flag; the caller owns the returned handle, which is
 * null on failure.
 */
#include "platform/cdatei.h"

#include <filesystem>

#ifdef _WIN32
#include <share.h>
#endif

namespace {

std::FILE* oeffnen(const std::string& utf8name, const char* modus, [[maybe_unused]] bool allein) {
#ifdef _WIN32
    std::wstring wmodus;
    // Widening byte by byte is enough because mode strings such as "rb" are ASCII.
    for (const char* p = modus; *p; ++p) {
        wmodus += static_cast<wchar_t>(*p);
    }
    // Built from char8_t, the path reads the bytes as UTF-8 rather than in the ANSI code page.
    const std::filesystem::path p(std::u8string(utf8name.begin(), utf8name.end()));
    return _wfsopen(p.c_str(), wmodus.c_str(), allein ? _SH_DENYRW : _SH_DENYNO);
#else
    return std::fopen(utf8name.c_str(), modus);
#endif
}

}  // namespace

std::FILE* cdateioeffnen(const std::string& utf8name, const char* modus) {
    return oeffnen(utf8name, modus, false);
}

std::FILE* cdateiallein(const std::string& utf8name, const char* modus) {
    return oeffnen(utf8name, modus, true);
}

bool cdateisuchen(std::FILE* f, std::int64_t position, int woher) {
#ifdef _WIN32
    return _fseeki64(f, position, woher) == 0;
#else
    return fseeko(f, static_cast<off_t>(position), woher) == 0;
#endif
}

std::int64_t cdateiposition(std::FILE* f) {
#ifdef _WIN32
    return _ftelli64(f);
#else
    return static_cast<std::int64_t>(ftello(f));
#endif
}
