/*
 * Translates an rdateidialog into a call of the Windows common file dialog and the answer back
 * into strings each ended by a NUL. dateidialog converts the texts, picks the flags and a hook
 * that fits the style, and runs the dialog under a guard that restores the process's folder. The
 * hook reaches the caption texts through lCustData; they are locals of dateidialog, which works
 * because the call returns only once the dialog has closed.
 */
#include <windows.h>
#include <commdlg.h>

#include <string>
#include <vector>

#include "platform/win32/standarddialoge.h"
#include "platform/win32/system.h"
#include "platform/win32/text.h"

namespace {

constexpr DWORD puffergroesse = 10000;         // characters, the closing NULs included
constexpr int ordnerbeschriftung = 1091;       // the label of the folder box

// Shared by dateidialog, which fills in the texts, and explorerhook, which sets angezeigt as its
// answer.
struct rtexte {
    std::wstring titel, ok, abbruch;
    bool angezeigt = false;
};

void zentrieren(HWND dialog) {
    RECT r{};
    GetWindowRect(dialog, &r);
    const int x = (GetSystemMetrics(SM_CXSCREEN) - (r.right - r.left)) / 2;
    // Leaves a third of the free height above and two thirds below: a dialog 480 high on a screen
    // of 1080 stands at y = 200.
    const int y = (GetSystemMetrics(SM_CYSCREEN) - (r.bottom - r.top)) / 3;
    SetWindowPos(dialog, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOZORDER);
}

// Explorer style: centres the dialog and applies the texts when it is
// ready; the caption shows the folder on display. Always leaves the
// message to the dialog.
UINT_PTR CALLBACK explorerhook(HWND hook, UINT m, WPARAM, LPARAM lp) noexcept {
    if (m != WM_NOTIFY) {
        return 0;
    }
    const auto* n = reinterpret_cast<const OFNOTIFYW*>(lp);
    // In the explorer style the hook gets a child window; the caption and the buttons belong to
    // its parent.
    const HWND dialog = GetParent(hook);
    if (n->hdr.code == CDN_INITDONE) {
        zentrieren(dialog);
        auto* t = reinterpret_cast<rtexte*>(n->lpOFN->lCustData);
        // Set as soon as the dialog is ready, so the texts count as shown even if the user
        // cancels.
        t->angezeigt = true;
        if (!t->titel.empty()) {
            SetWindowTextW(dialog, t->titel.c_str());
        }
        if (!t->ok.empty()) {
            SendMessageW(dialog, CDM_SETCONTROLTEXT, IDOK, reinterpret_cast<LPARAM>(t->ok.c_str()));
            SendMessageW(dialog, CDM_SETCONTROLTEXT, ordnerbeschriftung, reinterpret_cast<LPARAM>(L"Pfad:"));
        }
        if (!t->abbruch.empty()) {
            SendMessageW(dialog, CDM_SETCONTROLTEXT, IDCANCEL, reinterpret_cast<LPARAM>(t->abbruch.c_str()));
        }
    } else if (n->hdr.code == CDN_FOLDERCHANGE) {
        wchar_t ordner[MAX_PATH] = {};
        // An error gives a negative result, and the caption then stays as it is.
        if (SendMessageW(dialog, CDM_GETFOLDERPATH, MAX_PATH, reinterpret_cast<LPARAM>(ordner)) > 0) {
            SetWindowTextW(dialog, ordner);
        }
    }
    return 0;
}

// Old style: the hook only centres the dialog.
UINT_PTR CALLBACK althook(HWND dialog, UINT m, WPARAM, LPARAM) noexcept {
    // In the old style the hook receives the dialog itself, so no parent has to be looked up.
    if (m == WM_INITDIALOG) {
        zentrieren(dialog);
        return TRUE;
    }
    return 0;
}

// Keeps the process's current folder: the dialog may work in another, but
// the caller's relative names must not change meaning behind its back.
class taktuellerordner {
public:
    taktuellerordner() {
        // The first call returns the length with the closing NUL, the second the length without
        // it, so the second resize cuts the NUL off: 9, then 8 for C:\daten. If the call fails,
        // alt_ ends up empty and the destructor restores nothing.
        const DWORD n = GetCurrentDirectoryW(0, nullptr);
        alt_.resize(n);
        alt_.resize(GetCurrentDirectoryW(n, alt_.data()));
    }
    ~taktuellerordner() {
        if (!alt_.empty()) {
            SetCurrentDirectoryW(alt_.c_str());
        }
    }
    // A copy would set the folder a second time when it is destroyed.
    taktuellerordner(const taktuellerordner&) = delete;
    taktuellerordner& operator=(const taktuellerordner&) = delete;
private:
    std::wstring alt_;
};

DWORD flags(const rdateidialog& d) {
    // OFN_ENABLEHOOK must go with exactly those kinds for which dateidialog sets lpfnHook; the
    // picture dialog has neither.
    DWORD f = OFN_NOCHANGEDIR;
    switch (d.art) {
    case tdateidialogart::speichern:
        f |= OFN_OVERWRITEPROMPT | OFN_ENABLEHOOK | OFN_PATHMUSTEXIST | OFN_LONGNAMES | OFN_ENABLESIZING;
        return f | (d.altstil ? 0 : OFN_HIDEREADONLY | OFN_EXPLORER);
    case tdateidialogart::oeffnen:
        f |= OFN_ENABLEHOOK | OFN_FILEMUSTEXIST | OFN_LONGNAMES;
        return f | (d.altstil ? 0 : OFN_HIDEREADONLY | OFN_EXPLORER | OFN_ENABLESIZING);
    case tdateidialogart::mehrere:
        f |= OFN_ENABLEHOOK | OFN_FILEMUSTEXIST | OFN_ALLOWMULTISELECT | OFN_LONGNAMES | OFN_ENABLESIZING;
        return f | (d.altstil ? 0 : OFN_HIDEREADONLY | OFN_EXPLORER);
    case tdateidialogart::bild:
        return f | OFN_HIDEREADONLY | OFN_ENABLESIZING | OFN_EXPLORER;
    }
    return f;
}

}  // namespace

bool twin32standarddialoge::dateidialog(rdateidialog& d) {
    std::wstring filter = breit(d.filter);
    for (auto& c : filter) {
        if (c == L'|') {
            c = L'\0';
        }
    }
    // The filter already ends in a bar, now a NUL; one more NUL closes the whole list.
    filter.push_back(L'\0');

    std::vector<wchar_t> puffer(puffergroesse, L'\0');
    const std::wstring vorschlag = breit(d.puffer);
    // Copies at most 9999 characters, so the last element of the zero-filled buffer remains a
    // closing NUL even for a longer proposal.
    vorschlag.copy(puffer.data(), puffergroesse - 1);

    const std::wstring start = breit(d.startordner);
    const std::wstring endung = breit(d.standardendung);
    rtexte texte{breit(d.fenstertitel), breit(d.oktext), breit(d.abbruchtext)};

    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof ofn;
    if (d.art != tdateidialogart::bild) {
        ofn.hwndOwner = fensterhandle(d.besitzer);
        // The hook has to match the OFN_EXPLORER flag, since the two styles pass it different
        // windows and messages.
        ofn.lpfnHook = d.altstil ? althook : explorerhook;
        ofn.lCustData = reinterpret_cast<LPARAM>(&texte);
    }
    ofn.lpstrFilter = filter.c_str();
    // Filter entries count from 1; an index of zero or less falls back to the first.
    ofn.nFilterIndex = static_cast<DWORD>(d.filterindex > 0 ? d.filterindex : 1);
    ofn.lpstrFile = puffer.data();
    ofn.nMaxFile = puffergroesse;
    ofn.lpstrInitialDir = start.empty() ? nullptr : start.c_str();
    ofn.lpstrDefExt = endung.empty() ? nullptr : endung.c_str();
    ofn.Flags = flags(d);

    // Must be built before the folder is changed, or it would preserve the wrong one. Its
    // destructor runs on each return below.
    taktuellerordner bewahrt;
    if (!d.arbeitsordner.empty()) {
        SetCurrentDirectoryW(breit(d.arbeitsordner).c_str());   // a failure leaves the dialog its own choice
    }
    const bool ok = d.art == tdateidialogart::speichern ? GetSaveFileNameW(&ofn) != 0 : GetOpenFileNameW(&ofn) != 0;
    // Handed back before the test for a cancel, because ausfuehren drops displayed texts in that
    // case too.
    d.texteangezeigt = texte.angezeigt;
    if (!ok) {
        return false;
    }

    // One string, or the folder and the names of a multiple selection, each
    // ended by a NUL; two NULs end the list.
    std::string ergebnis;
    std::size_t a = 0;
    while (a < puffergroesse - 1 && puffer[a] != L'\0') {
        std::size_t e = a;
        while (e < puffergroesse && puffer[e] != L'\0') {
            ++e;
        }
        ergebnis += schmal(std::wstring_view(puffer.data() + a, e - a));
        ergebnis += '\0';
        // Only a multiple selection has further strings. In the other cases the characters after
        // the first NUL may be the rest of a longer proposal and must not be read as names.
        if (d.art != tdateidialogart::mehrere) {
            break;
        }
        a = e + 1;
    }
    d.puffer = std::move(ergebnis);
    d.filterindex = static_cast<int>(ofn.nFilterIndex);
    return true;
}
