/*
 * Answers the library's message boxes and translation requests until the program installs its own
 * object. Texts with line marks are first turned into plain lines, then handed to
 * plattform.system, which must be set before a box is shown. The user's choice is never read, so
 * the results are fixed.
 */
#include "base/umgebung.h"

#include "base/dialogs/ikonenleiste.h"
#include "base/dialogs/uebersetzer.h"
#include "platform/plattform.h"

namespace {

tbasisumgebung standardumgebung;

// The plain box knows no "|" line marks (nor the marks of names).
std::string zeilenenden(std::string_view zeilen) {
    std::string text = ohnenamenmarken(zeilen);
    for (char& c : text) {
        if (c == '|') {
            c = '\n';
        }
    }
    return text;
}

}  // namespace

// The address is a constant, so the pointer is already set while other static objects are being
// constructed.
tbasisumgebung* basisumgebung = &standardumgebung;

int tbasisumgebung::meldungsbox(std::string_view titel, std::string_view zeilen, std::string_view, int) {
    plattform.system->einfachemeldung(titel, zeilenenden(zeilen));
    return 1;
}

int tbasisumgebung::uebersetztemeldungsbox(std::string_view titel, std::string_view zeilen, std::string_view, int) {
    std::string text = zeilenenden(zeilen);
    // Removes the whole run of trailing newlines: "A\nB\n\n" becomes "A\nB".
    while (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    plattform.system->einfachemeldung(uebersetzedialog(titel), text);
    return 1;
}

void tbasisumgebung::einfachebox(std::string_view titel, std::string_view text, tboxsymbol) {
    plattform.system->einfachemeldung(titel, text);
}

bool tbasisumgebung::bestaetigenbox(std::string_view meldung, bool nichtuebersetzen) {
    // uebersetzedialog is virtual, so a derived class overriding only that gets its translation
    // here too.
    plattform.system->einfachemeldung("", nichtuebersetzen ? std::string(meldung) : uebersetzedialog(meldung));
    return true;
}

std::string tbasisumgebung::uebersetzedialog(std::string_view text) {
    return std::string(text);
}

std::string tbasisumgebung::uebersetzeteile(std::string_view text) { return ohnenamenmarken(text); }

void tbasisumgebung::tooltipswechseln() {
    if (ikonenleiste) {
        ikonenleiste->dochangealltooltips();
    }
}
