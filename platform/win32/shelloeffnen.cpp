/*
 * Hands a local document or a web page to the Windows shell to open. The document path passes a
 * name check and a file check before the shell sees it, and the outcome comes back as one of four
 * results; the web call reports nothing.
 */
#include "platform/win32/shelloeffnen.h"

#include <shellapi.h>

#include "platform/win32/system.h"
#include "platform/win32/text.h"

toeffnenergebnis twin32shelloeffnen::handbuchoeffnen(tfensterid besitzer, std::string_view pdfdatei) {
    if (!handbuchnamegueltig(pdfdatei)) {
        return toeffnenergebnis::abgelehnt;
    }
    const std::wstring name = breit(pdfdatei);
    // Only an existing plain file is handed on, never a folder.
    const DWORD attribute = GetFileAttributesW(name.c_str());
    if (attribute == INVALID_FILE_ATTRIBUTES || (attribute & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return toeffnenergebnis::nichtgefunden;
    }
    const auto r = reinterpret_cast<INT_PTR>(ShellExecuteW(fensterhandle(besitzer), L"open", name.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    if (r == SE_ERR_FNF || r == SE_ERR_PNF) {
        return toeffnenergebnis::nichtgefunden;
    }
    // ShellExecuteW returns a number, not a real handle: above 32 means started.
    return r > 32 ? toeffnenergebnis::geoeffnet : toeffnenergebnis::fehler;
}

void twin32shelloeffnen::webseiteoeffnen(tfensterid besitzer, twebseite seite) {
    ShellExecuteW(fensterhandle(besitzer), L"open", breit(webadresse(seite)).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}
