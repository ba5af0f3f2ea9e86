/*
 * Converts text between the OEM and ANSI character sets while it travels as UTF-8. Both methods
 * turn the text into ANSI bytes, translate these in place and read the result as ANSI again.
 */
#include "platform/win32/codeseiten.h"

#include <windows.h>

#include "platform/win32/text.h"

namespace {

// UTF-8 to the ANSI code page and back.
std::string ansibytes(std::string_view utf8) {
    // Characters the ANSI code page lacks are replaced by a substitute and cannot be recovered.
    const std::wstring w = breit(utf8);
    if (w.empty()) {
        return {};
    }
    const int n = WideCharToMultiByte(CP_ACP, 0, w.data(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr);
    std::string s(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_ACP, 0, w.data(), static_cast<int>(w.size()), s.data(), n, nullptr, nullptr);
    return s;
}

std::string ausansi(const std::string& ansi) {
    if (ansi.empty()) {
        return {};
    }
    const int n = MultiByteToWideChar(CP_ACP, 0, ansi.data(), static_cast<int>(ansi.size()), nullptr, 0);
    std::wstring w(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_ACP, 0, ansi.data(), static_cast<int>(ansi.size()), w.data(), n);
    return schmal(w);
}

}  // namespace

// Repairs OEM bytes that were read as ANSI. With code pages 850 and 1252, a low quotation mark is
// byte 84, which becomes E4, an "ä".
std::string twin32codeseiten::oemzuansi(std::string_view text) {
    std::string s = ansibytes(text);
    if (!s.empty()) {
        OemToCharBuffA(s.data(), s.data(), static_cast<DWORD>(s.size()));
    }
    return ausansi(s);
}

std::string twin32codeseiten::ansizuoem(std::string_view text) {
    std::string s = ansibytes(text);
    if (!s.empty()) {
        CharToOemBuffA(s.data(), s.data(), static_cast<DWORD>(s.size()));
    }
    return ausansi(s);
}
