#include "shell/dienste.h"

#include "base/dialogs/meldung.h"
#include "base/dialogs/uebersetzer.h"
#include "base/zuletzt.h"
#include "shell/fensterteile.h"
#include "shell/info.h"
#include "shell/zustand.h"

int tshellbasisumgebung::meldungsbox(std::string_view titel, std::string_view zeilen, std::string_view knoepfe,
                                     int vorgabe) {
    return mymessagebox(titel, zeilen, knoepfe, vorgabe, true);   // its callers translate themselves
}

int tshellbasisumgebung::uebersetztemeldungsbox(std::string_view titel, std::string_view zeilen,
                                                std::string_view knoepfe, int vorgabe) {
    return mymessagebox(titel, zeilen, knoepfe, vorgabe, false);
}

void tshellbasisumgebung::einfachebox(std::string_view titel, std::string_view text, tboxsymbol symbol) {
    fensterumgebung->einfachebox(titel, text, symbol);
}

bool tshellbasisumgebung::bestaetigenbox(std::string_view meldung, bool nichtuebersetzen) {
    return ::bestaetigenbox(meldung, nichtuebersetzen);
}

std::string tshellbasisumgebung::uebersetzedialog(std::string_view text) {
    return ::uebersetzedialog(text);
}

void tshellgrafikumgebung::meldung(std::string_view titel, std::string_view text) {
    meldungok(titel, text);
}

void tshellergebnisumgebung::statustext(std::string_view text) {
    ::statustext(1, text);
}

void tshellergebnisumgebung::plotflagszuruecksetzen() {
    if (hauptplot) {
        hauptplot->setzeflagsbrfalse();
    }
}

void tshellergebnisumgebung::neuzeichnen() {
    ansichtneuzeichnen();
}

void tshellergebnisumgebung::daumenkinostoppen() {
    programmzustand.daumenkinolaeuft = false;
}

void tshellergebnisumgebung::auswertunggeaendert() {
    programmzustand.datengesichert = false;
}
