/*
 * Stores and reads a program's settings as registry values below the current user's key. Each
 * method opens the program's key for its own duration, converts names and texts to wide characters
 * and reports failure as false. The readers write their target only on success, so a default put
 * there beforehand survives a missing value or one of another type.
 */
#include "platform/win32/registry.h"

#include <windows.h>

#include "platform/win32/text.h"

namespace {

class tschluessel {                            // RegCreateKeyExW/RegCloseKey
public:
    // An invalid program name, a refused key and an exception during the conversion all end with a
    // null handle, which each caller tests before use. As the key is created when absent, even a
    // read leaves an empty key behind.
    explicit tschluessel(std::string_view programm) noexcept {
        if (!registryprogrammgueltig(programm)) {
            return;
        }
        try {
            const std::wstring pfad = L"Software\\QOR-Software\\" + breit(programm);
            if (RegCreateKeyExW(HKEY_CURRENT_USER, pfad.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &h_, nullptr) != ERROR_SUCCESS) {
                h_ = nullptr;
            }
        } catch (...) {
            h_ = nullptr;
        }
    }
    ~tschluessel() { if (h_) RegCloseKey(h_); }
    tschluessel(const tschluessel&) = delete;
    tschluessel& operator=(const tschluessel&) = delete;
    HKEY h() const noexcept { return h_; }
private:
    HKEY h_ = nullptr;
};

}  // namespace

bool twin32registry::lieszeichenkette(std::string_view programm, std::string_view wert, std::string& ziel) {
    tschluessel k(programm);
    if (!k.h()) {
        return false;
    }
    const std::wstring name = breit(wert);
    DWORD bytes = 0;
    // Asks only for the size in bytes; a missing value or one that is not a string ends here.
    if (RegGetValueW(k.h(), nullptr, name.c_str(), RRF_RT_REG_SZ, nullptr, nullptr, &bytes) != ERROR_SUCCESS) {
        return false;
    }
    // The value may grow between the two calls; ask again while it does.
    for (int versuch = 0; versuch < 4; ++versuch) {
        // Bytes become characters plus one spare: 8 bytes for "abc" with its zero give 5
        // characters, offered to the call as 10 bytes.
        std::wstring puffer(bytes / sizeof(wchar_t) + 1, L'\0');
        DWORD groesse = static_cast<DWORD>(puffer.size() * sizeof(wchar_t));
        const LSTATUS r = RegGetValueW(k.h(), nullptr, name.c_str(), RRF_RT_REG_SZ, nullptr, puffer.data(), &groesse);
        if (r == ERROR_MORE_DATA) {
            // The call has put the size now needed into groesse, so the next round allocates for
            // that.
            bytes = groesse;
            continue;
        }
        if (r != ERROR_SUCCESS) {
            return false;
        }
        // Cuts off the terminator and the spare characters, which would otherwise become part of
        // the text.
        puffer.resize(wcsnlen(puffer.c_str(), puffer.size()));
        ziel = schmal(puffer);
        return true;
    }
    // Reached when the value outgrew the buffer in all four rounds.
    return false;
}

bool twin32registry::schreibezeichenkette(std::string_view programm, std::string_view wert, std::string_view text) {
    tschluessel k(programm);
    if (!k.h()) {
        return false;
    }
    const std::wstring w = breit(text);
    // The size is in bytes and must include the closing zero: "abc" gives (3 + 1) * 2 = 8.
    const DWORD bytes = static_cast<DWORD>((w.size() + 1) * sizeof(wchar_t));
    return RegSetValueExW(k.h(), breit(wert).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(w.c_str()), bytes) ==
           ERROR_SUCCESS;
}

bool twin32registry::lieszahl(std::string_view programm, std::string_view wert, std::int32_t& ziel) {
    tschluessel k(programm);
    if (!k.h()) {
        return false;
    }
    DWORD zahl = 0;
    DWORD groesse = sizeof(zahl);
    if (RegGetValueW(k.h(), nullptr, breit(wert).c_str(), RRF_RT_REG_DWORD, nullptr, &zahl, &groesse) != ERROR_SUCCESS) {
        return false;
    }
    // Undoes the cast in schreibezahl, so a negative number survives the unsigned registry type:
    // -1 is stored as 0xFFFFFFFF and read back as -1.
    ziel = static_cast<std::int32_t>(zahl);
    return true;
}

bool twin32registry::schreibezahl(std::string_view programm, std::string_view wert, std::int32_t zahl) {
    tschluessel k(programm);
    if (!k.h()) {
        return false;
    }
    const DWORD d = static_cast<DWORD>(zahl);
    return RegSetValueExW(k.h(), breit(wert).c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&d), sizeof(d)) ==
           ERROR_SUCCESS;
}

bool twin32registry::liesreell(std::string_view programm, std::string_view wert, double& ziel) {
    tschluessel k(programm);
    if (!k.h()) {
        return false;
    }
    double zahl = 0;
    DWORD groesse = sizeof(zahl);
    // A longer value already fails in the call, but a shorter one succeeds and fills only part of
    // zahl; the size comparison rejects it.
    if (RegGetValueW(k.h(), nullptr, breit(wert).c_str(), RRF_RT_REG_BINARY, nullptr, &zahl, &groesse) !=
            ERROR_SUCCESS ||
        groesse != sizeof(zahl)) {
        return false;
    }
    ziel = zahl;
    return true;
}

bool twin32registry::schreibereell(std::string_view programm, std::string_view wert, double zahl) {
    tschluessel k(programm);
    if (!k.h()) {
        return false;
    }
    // The eight bytes of the double are stored as they lie in memory, without rounding through
    // text; liesreell expects exactly this form.
    return RegSetValueExW(k.h(), breit(wert).c_str(), 0, REG_BINARY, reinterpret_cast<const BYTE*>(&zahl),
                          sizeof(zahl)) == ERROR_SUCCESS;
}
