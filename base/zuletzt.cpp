/*
 * Keeps the recent-file list in step with the registry and wraps the platform's keyboard, message
 * box, manual and web services in plain functions. The list lives in the one global dateiliste:
 * dateilistelesen fills it and closes its gaps, dateilisteeintragen moves or inserts a name at the
 * top, and dateilisteschreiben stores it. The services are reached through pointers in plattform
 * and basisumgebung, which must be set before the functions that use them run. Owner windows and
 * the output device come from geraetezustand.
 */
#include "base/zuletzt.h"

#include "base/dateien.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/textcodec.h"
#include "base/umgebung.h"
#include "base/zahltext.h"
#include "platform/eingabe.h"
#include "platform/plattform.h"
#include "platform/registry.h"
#include "platform/shelloeffnen.h"
#include "platform/system.h"

rdateiliste dateiliste;

namespace {

// Callers count from 1 and must keep i within 1 to 9, as the index is not checked.
std::string& eintrag(int i) {
    return dateiliste.eintraege[static_cast<size_t>(i - 1)];
}

std::string dateiwert(int i) {
    return "Datei" + ganzzahltext(i, 0);
}

// An entry is outside input (a user, another program or a damaged profile
// may change it): only a name the system could have given the program is
// kept. Plain file names are limited to MAX_PATH - 1 UTF-16 units, and no
// path holds a control character or one of <>"|?*.
bool dateinamegueltig(std::string_view name) {
    if (name.empty() || !utf8gueltig(name) || utf16laenge(name) > 259) {
        return false;
    }
    for (const char c : name) {
        // Without the unsigned cast the bytes of an umlaut could be negative, fall below 0x20 and
        // get the name refused.
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F || std::string_view("<>\"|?*").find(c) != std::string_view::npos) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string kleinbuchstaben(std::string_view s) {
    std::string k(s);
    for (size_t i = 0; i < k.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(k[i]);
        if (c >= 'A' && c <= 'Z') {
            k[i] = static_cast<char>(c + 32);
        } else if (c == 0xC3 && i + 1 < k.size()) {
            // The second byte 0x80 to 0x9E holds the capitals, 0x20 below their small letters: C3
            // 84 (Ä) becomes C3 A4 (ä). 0x97 is the multiplication sign, which has no small form.
            const unsigned char f = static_cast<unsigned char>(k[i + 1]);
            if (f >= 0x80 && f <= 0x9E && f != 0x97) {
                k[i + 1] = static_cast<char>(f + 0x20);
            }
            ++i;
        }
    }
    return k;
}

namespace {

// Names on the floppy drives are never tested: asking for them could make
// the system wait for a disk.
// Names whose first character sorts at or below "B" (the drives A: and B:,
// and relative names starting with a digit or a dot) are kept untested.
bool ungeprueftername(const std::string& name) {
    // The cast keeps names starting with a non-ASCII letter above 'B', so they are tested. Network
    // names start with a backslash, 0x5C, and are tested too.
    return !name.empty() && static_cast<unsigned char>(name[0]) <= 'B';
}

bool taste(ttaste t) {
    return plattform.eingabe->unten(t);
}

bool asynchrontaste(ttaste t) {
    return plattform.eingabe->asynchronunten(t);
}

int systemsprache() {
    return plattform.eingabe->systemsprache();
}

}  // namespace

int programmmeldung(std::string_view titel, std::string_view zeilen, std::string_view knoepfe, int vorgabe) {
    return basisumgebung->meldungsbox(titel, zeilen, knoepfe, vorgabe);
}

int programmmeldunguebersetzt(std::string_view titel, std::string_view zeilen, std::string_view knoepfe, int vorgabe) {
    return programmmeldung(uebersetze(titel, 5, 2), uebersetze(zeilen, 5, 2), uebersetze(knoepfe, 5, 2), vorgabe);
}

namespace {

bool box(std::string_view meldung, bool nichtuebersetzen, std::string_view titel, int breite, tboxsymbol symbol) {
    std::string text = nichtuebersetzen ? std::string(meldung) : uebersetzedialog(meldung);
    for (char& c : text) {
        if (c == '|') {
            c = '\r';
        }
    }
    // Short messages are widened so that the box does not shrink around them.
    const int fehlt = breite - textlaenge(meldung);
    // The blanks follow the last line: an untranslated message of 20 characters gets 31 of them at
    // width 51.
    if (fehlt > 0) {
        text.append(static_cast<size_t>(fehlt), ' ');
    }
    basisumgebung->einfachebox(uebersetzedialog(titel), text, symbol);
    return true;
}

bool trennzeichen(char c) {
    return c == '\\' || c == '/';
}

}  // namespace

// Changes only the length, so entries 5 to 9 join the list with whatever they hold. The next
// dateilisteschreiben then writes the mark for nine.
void dateilisteneun() {
    dateiliste.laenge = 9;
}

void dateilistelesen(std::string_view programm) {
    std::string kennung;
    if (!plattform.registry->lieszeichenkette(programm, "Kennung", kennung)) {
        kennung.clear();
    }
    const std::string name(programm);
    int anzahl = 0;
    // The number signs after the program name tell how many entries were stored. With another mark
    // or none, nothing is read, and the entries already in memory only go through the file test
    // below.
    if (kennung == name + "#####") {
        anzahl = 9;
    } else if (kennung == name + "####") {
        anzahl = 4;
    }
    for (int i = 1; i <= anzahl; ++i) {
        std::string wert;
        if (!plattform.registry->lieszeichenkette(programm, dateiwert(i), wert) || !dateinamegueltig(wert)) {
            wert.clear();
        }
        eintrag(i) = std::move(wert);
    }
    // A mark for four does not lower the length, since dateilisteneun may already have raised it.
    if (anzahl == 9) {
        dateiliste.laenge = 9;
    }
    // Only existing files stay, in their order, closed up to the top.
    int ziel = 1;
    for (int i = 1; i <= dateiliste.laenge; ++i) {
        // The entry is taken out and its place cleared before it is stored again, because ziel may
        // equal i. From a, empty, c the result is a, c, empty.
        std::string e = std::move(eintrag(i));
        eintrag(i).clear();
        if (!e.empty() && (ungeprueftername(e) || dateiexistiert(e))) {
            eintrag(ziel++) = std::move(e);
        }
    }
}

void dateilisteschreiben(std::string_view programm) {
    const std::string kennung = std::string(programm) + (dateiliste.laenge == 9 ? "#####" : "####");
    // The mark goes first: if it cannot be written, the entries are not tried either. Empty
    // entries are written too, so that they replace older names.
    if (!plattform.registry->schreibezeichenkette(programm, "Kennung", kennung)) {
        return;
    }
    for (int i = 1; i <= dateiliste.laenge; ++i) {
        (void)plattform.registry->schreibezeichenkette(programm, dateiwert(i), eintrag(i));
    }
}

// The name must not refer to a string inside the list, as the moves would change it before it is
// stored at the top.
void dateilisteeintragen(const std::string& name) {
    const std::string klein = kleinbuchstaben(name);
    for (int i = 1; i <= dateiliste.laenge; ++i) {
        if (!eintrag(i).empty() && kleinbuchstaben(eintrag(i)) == klein) {
            // Only the entries above the match move down: a, b, c, d with c chosen becomes c, a,
            // b, d. The top entry takes the spelling just given.
            for (int k = i; k > 1; --k) {
                eintrag(k) = std::move(eintrag(k - 1));
            }
            eintrag(1) = name;
            return;
        }
    }
    if (!dateiexistiert(name)) {
        return;
    }
    for (int k = dateiliste.laenge; k > 1; --k) {
        eintrag(k) = std::move(eintrag(k - 1));
    }
    eintrag(1) = name;
}

bool shiftgedrueckt() { return taste(ttaste::shift); }
bool linkeshiftgedrueckt() { return taste(ttaste::linkeshift); }
bool rechteshiftgedrueckt() { return taste(ttaste::rechteshift); }
bool strggedrueckt() { return taste(ttaste::strg); }
bool altgedrueckt() { return taste(ttaste::alt); }
bool tastexunten() { return asynchrontaste(ttaste::x); }
bool tasteyunten() { return asynchrontaste(ttaste::y); }

bool deutschesystemsprache() {
    const int s = systemsprache();
    // These are Windows language identifiers with 7, German, in the low byte and the country above
    // it: 1031 is 0x0407.
    return s == 1031 || s == 2055 || s == 3079 || s == 4103 || s == 5127;
}

bool fremdesystemsprache() {
    const int s = systemsprache();
    // A negative answer must not reach the mask: -1 would give 255 and count as foreign.
    if (s < 0) {
        return false;
    }
    // The low byte drops the country, so 2055 and 1031 both give 7.
    switch (s & 0xFF) {
    case 6: case 7: case 9: case 10: case 12: case 15: case 16: case 19: case 20: case 29: case 54:
        return false;
    default:
        return true;
    }
}

bool fehlerbox(std::string_view meldung, bool nichtuebersetzen) {
    return box(meldung, nichtuebersetzen, "Fehler", 51, tboxsymbol::fehler);
}

bool bestaetigenbox(std::string_view meldung, bool nichtuebersetzen) {
    return box(meldung, nichtuebersetzen, "Bestätigen", 71, tboxsymbol::information);
}

std::string elternordner(std::string_view ordner) {
    if (ordner.size() < 4) {
        return std::string(ordner);
    }
    // The name ends in a separator; the parent ends at the one before it.
    size_t p = ordner.size() - 1;
    // Stepping back before the test skips the closing separator: "C:\Prog\Kruv\" gives "C:\Prog\".
    while (p > 0) {
        --p;
        if (trennzeichen(ordner[p])) {
            return std::string(ordner.substr(0, p + 1));
        }
    }
    return std::string(ordner);
}

std::string handbuchdatei(std::string_view programmordner, std::string_view hilfename, int sprache) {
    // The help name is the program's own; it must stay a plain file name.
    if (hilfename.empty() || hilfename.find_first_of("\\/:") != std::string_view::npos ||
        hilfename.find("..") != std::string_view::npos) {
        return {};
    }
    // With "C:\Prog\Kruv\", "hilfe" and language 2 this gives "C:\Prog\Manuals\hilfe_man-e.pdf".
    std::string datei = elternordner(programmordner) + "Manuals\\" + std::string(hilfename);
    datei += sprache == 1 ? "_man-d" : sprache == 2 ? "_man-e" : "_man-esp";
    datei += ".pdf";
    return datei;
}

bool hilfeoeffnen(tfensterid, std::string_view hilfename, std::string_view, bool handbuch, int befehl) {
    if (befehl == hilfeende || !handbuch) {
        return true;
    }
    // Lower case comes first so that ".HLP" is found as well.
    std::string name = kleinbuchstaben(hilfename);
    const size_t hlp = name.find(".hlp");
    if (hlp != std::string::npos) {
        name.erase(hlp, 4);
    }
    const int sprache = uebersetzer ? uebersetzer->welchespracheistaktiv() : 1;
    const std::string datei = handbuchdatei(programmverzeichnis(), name, sprache);
    // A refused help name ends here without a message.
    if (datei.empty()) {
        return true;
    }
    const toeffnenergebnis r = plattform.shelloeffnen->handbuchoeffnen(geraetezustand.hauptfenster, datei);
    if (r == toeffnenergebnis::nichtgefunden || r == toeffnenergebnis::abgelehnt) {
        // The pieces are translated singly and the path stays as it is, hence programmmeldung and
        // not the translating form.
        const std::string zeilen =
            uebersetzedialog("Datei") + "|" + datei + "|" + uebersetzedialog("nicht gefunden") + "!|";
        programmmeldung(uebersetzedialog("Fehler"), zeilen, "OK      |", 1);
    }
    return true;
}

void homepageoeffnen() {
    plattform.shelloeffnen->webseiteoeffnen(geraetezustand.hauptfenster, twebseite::homepage);
}

void supportportaloeffnen() {
    plattform.shelloeffnen->webseiteoeffnen(geraetezustand.hauptfenster, twebseite::supportportal);
}

rabbruchabfrage abbruchabfrage;

// The first call always asks, as naechste starts at the clock's epoch. A false within the interval
// means only that the queue was not asked, so loops must keep calling.
bool rechtemaustasteabbruch() {
    const auto jetzt = std::chrono::steady_clock::now();
    if (jetzt < abbruchabfrage.naechste) {
        return false;
    }
    abbruchabfrage.naechste = jetzt + abbruchabfrage.abstand;
    if (geraetezustand.ausgabegeraet == geraetbildschirm) {
        return plattform.eingabe->rechtemaustasteentnehmen(geraetezustand.ansichtfenster);
    }
    plattform.eingabe->nachrichtenansehen(geraetezustand.ansichtfenster);
    return false;
}
