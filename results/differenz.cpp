/*
 * Writes a new result file whose values are file 1 minus file 2 at the times both files hold.
 * bildediff leads the work: it asks for the names, then statischenteilpruefen reads both static
 * parts into teil01_ and teil02_, and these fix the counts, record sizes and file offsets that the
 * later steps use, so it must run first. statischenteilbilden then copies file 1's head and
 * subtracts the static values, and zeitschrittebilden walks both time series side by side. The
 * output is built beside its target and put in place at the end. schliessen empties the buffers
 * and opens the loaded file again.
 */
#include "results/differenz.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <new>
#include <system_error>

#include "base/dateien.h"
#include "base/dialogs/dateidialoge.h"
#include "base/dialogs/diazuvo.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/textcodec.h"
#include "base/zahltext.h"
#include "platform/plattform.h"
#include "results/ergebnisdaten.h"

// Lives outside the class, so the names chosen in one dialog are offered again in the next until
// differenznamenzuruecksetzen empties them.
rdifferenznamen differenznamen;

namespace {

// Written as four bytes behind the closing time of -1.0 at the end of the new file.
constexpr std::int32_t endemarke = 10001;
// An absolute bound in the files' own time unit: 5.0 and 5.000000001 count as one time, 5.0 and
// 5.0000001 do not.
constexpr double gleichezeit = 1e-8;
// Upper limit of one copy step, 1 MiB. It keeps the buffer small for large files and the count
// within the 32 bits passed to read.
constexpr std::int64_t kopierstueck = 1 << 20;

// Returns the number of the button; callers that ask a question go on only at 1, the first button.
int meldung(std::string_view titel, std::string_view zeilen, std::string_view knoepfe) {
    return ergebnisumgebung->meldung(titel, zeilen, knoepfe);
}

void fehler(std::string_view zeilen) { meldung("Fehler", zeilen, "OK      |"); }

void passennicht() { fehler("Datei passen nicht zusammen !|"); }

void lesefehler(const std::string& name) {
    fehler("Datei " + alsname(name) + "|ist fehlerhaft !|Datei endet vorzeitig !|");
}

void schreibfehler(const std::string& name) {
    fehler("Fehler beim Speichern der Datei |" + alsname(name) + " |" + schreibfehlerzeile(name));
}

// The bytes are copied rather than read through a double pointer, because the values need not be
// aligned: in a quantity record they start at offset 4.
double reellaus(const unsigned char* p) {
    double w;
    std::memcpy(&w, p, 8);
    return w;
}

void reellan(tschrittbytes& v, double w) {
    unsigned char b[8];
    std::memcpy(b, &w, 8);
    v.insert(v.end(), b, b + 8);
}

// n more bytes at the end of v, to be written through the pointer given.
unsigned char* anhang(tschrittbytes& v, std::size_t n) {
    const std::size_t alt = v.size();
    // The new bytes are not zeroed and the pointer holds only until v grows again, so the caller
    // fills them all before it appends anything else.
    v.resize(alt + n);
    return v.data() + alt;
}

// Takes the pointer by reference and moves it on, so that calls in a row lay down values without
// gaps.
void reellnach(unsigned char*& p, double w) {
    std::memcpy(p, &w, 8);
    p += 8;
}

// Folder separators alike and ASCII letters in lower case.
std::string vergleichsform(const std::string& name) {
    std::string s = plattform.dateisystem->vollerpfad(name);
    // The loop turns D:/Lauf/A.DAT into d:\lauf\a.dat. Bytes of letters outside ASCII stay as they
    // are, so names that differ only in the case of an umlaut remain different here.
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        } else if (c == '/') {
            c = '\\';
        }
    }
    return s;
}

// One file by two names: equal names in any case, or, for files that
// exist, the same file on disk (a link, a relative or a short name).
bool gleichedatei(const std::string& a, const std::string& b) {
    if (vergleichsform(a) == vergleichsform(b)) {
        return true;
    }
    // With the error code passed, a file that does not exist gives false instead of an exception.
    // A new file not yet on disk therefore counts as different from both sources.
    std::error_code f;
    // Built from char8_t so that the name is read as UTF-8 whatever the system's narrow code page
    // is.
    const std::filesystem::path pa(std::u8string(a.begin(), a.end()));
    const std::filesystem::path pb(std::u8string(b.begin(), b.end()));
    return std::filesystem::equivalent(pa, pb, f) && !f;
}

// The name part of a path, cut or padded to 30 characters.
std::string knopftext(const std::string& pfad) { return utf8feld(dateinameohneordner(pfad), 30); }

// Copies a whole file into a new file beside the target.
bool dateiuebertragen(const std::string& quelle, tneuedatei& ziel) {
    // Only finishes the new file; putting it in the target's place is left to the caller, which
    // does so once all copies have succeeded.
    tbufstream q(quelle, stlesen);
    if (q.status != stok || !ziel.anlegen()) {
        return false;
    }
    std::int64_t rest = q.groesse();
    if (rest < 0) {
        return false;
    }
    // An empty source gives an empty buffer, skips the loop and still finishes an empty target.
    std::vector<unsigned char> puffer(static_cast<std::size_t>(std::min(rest, kopierstueck)));
    while (rest > 0) {
        const auto n = static_cast<std::int32_t>(std::min<std::int64_t>(rest, kopierstueck));
        if (q.read(puffer.data(), n) != n || !ziel.schreiben(puffer.data(), static_cast<std::size_t>(n))) {
            return false;
        }
        rest -= n;
    }
    return ziel.abschliessen();
}

// The record of element e (1-based) in velocity bytes: file 1 minus file 2,
// the third value of file 2.
void geschwindigkeitsdifferenz(const unsigned char* g1, const unsigned char* g2, std::int32_t kel, tschrittbytes& aus) {
    // A negative count is raised to 0 first, as it would otherwise become a huge unsigned size.
    unsigned char* p = anhang(aus, 24 * static_cast<std::size_t>(std::max(kel, 0)));
    for (std::int32_t e = 0; e < kel; ++e) {
        // Each record is three doubles, 24 bytes. The 64-bit factor keeps the offset from
        // overflowing, which 32 bits would do from e = 89478486 on.
        const unsigned char* a = g1 + std::int64_t{24} * e;
        const unsigned char* b = g2 + std::int64_t{24} * e;
        reellnach(p, reellaus(a) - reellaus(b));
        reellnach(p, reellaus(a + 8) - reellaus(b + 8));
        reellnach(p, reellaus(b + 16));
    }
}

// n values of file 1 minus file 2.
void wertedifferenz(const unsigned char* p1, const unsigned char* p2, std::int64_t n, tschrittbytes& aus) {
    unsigned char* p = anhang(aus, 8 * static_cast<std::size_t>(std::max<std::int64_t>(n, 0)));
    for (std::int64_t k = 0; k < n; ++k) {
        reellnach(p, reellaus(p1 + 8 * k) - reellaus(p2 + 8 * k));
    }
}

void potentialdifferenz(const unsigned char* p1, const unsigned char* p2, std::int32_t kkn, tschrittbytes& aus) {
    wertedifferenz(p1, p2, kkn, aus);
}

}  // namespace

// Adds up the blocks in the order they lie in a step: potentials, activity bytes if present,
// velocities, quantities. With 100 nodes, 150 elements, activity bytes and kind 4 this is 800 +
// 150 + 3600 + 1600 = 6150 bytes; with kind 5 the last block is 800 and the sum 5350. It must
// agree with the pointer steps in zeitschrittschreiben.
std::int64_t differenzschrittgroesse(const rstroemungsteil& teil) {
    const std::int64_t n = teil.kkn;
    const std::int64_t e = teil.kel;
    const bool leaky = teil.systemart == 0 || teil.systemart == 4;
    return 8 * n + (teil.mitelementaktiv ? e : 0) + 24 * e + (leaky ? 16 : 8) * n;
}

bool tdifferenz::kopfpruefen(const std::string& name, std::int32_t& version) {
    tbufstream s(name, stlesen);
    if (s.status != stok) {
        fehler("Datei " + alsname(name) + "|kann nicht geöffnet werden !|");
        return false;
    }
    unsigned char kopf[kennungslaenge] = {};
    s.read(kopf, kennungslaenge);
    // A failed read ends in the same message as an identifier that is not found.
    const rkennung* k = s.status == stok ? kennungfinden(kopf) : nullptr;
    if (k == nullptr) {
        meldung("Fehler", "Datei wurde nicht von einem instationären|Grundwasserprogramm der QOR erzeugt !|",
                "&OK    |");
        return false;
    }
    version = k->version;
    return k->stroemung && !k->altformat && k->version >= 2;
}

bool tdifferenz::statischenteilpruefen(const std::string& name1, const std::string& name2) {
    if (!stroemungsteillesen(name1, teil01_, false)) {
        return false;
    }
    // Kept as a member because the kind later decides how many quantities per node
    // zeitschrittschreiben subtracts.
    mywerbinich01 = teil01_.systemart;
    if (mywerbinich01 < 4 || mywerbinich01 > 7) {
        meldung("Fehler", "Datei " + alsname(name1) + " |nicht vom geeigneten Typ|", "  OK  |");
        return false;
    }
    if (!stroemungsteillesen(name2, teil02_, false)) {
        return false;
    }
    mywerbinich02 = teil02_.systemart;
    if (mywerbinich02 < 4 || mywerbinich02 > 7) {
        meldung("Fehler", "Datei " + alsname(name2) + " |nicht vom geeigneten Typ|", "  OK  |");
        return false;
    }
    // The kinds must be equal because the size of the quantity block depends on them: kind 4 has
    // two values per node in a step, kinds 5 to 7 have one.
    if (mywerbinich01 != mywerbinich02) {
        passennicht();
        return false;
    }
    kel01 = teil01_.kel;
    kel02 = teil02_.kel;
    kkn01 = teil01_.kkn;
    kkn02 = teil02_.kkn;
    // Potentials and quantities are paired node by node under the same index, so unequal node
    // counts are refused without a question.
    if (kkn01 != kkn02) {
        meldung("Fehler", "Datei passen nicht zusammen !|Anzahl Knoten ungleich|", "OK        |");
        return false;
    }
    // File 1's elements are paired with file 2's first ones: file 2 must
    // have them all, and both files' steps must hold activity bytes or not.
    if (kel01 > kel02 || teil01_.mitelementaktiv != teil02_.mitelementaktiv) {
        passennicht();
        return false;
    }
    // With 100 elements in file 1 and 120 in file 2 the user may go on, and the last 20 of file 2
    // are left out. The reverse, 120 against 100, has been refused above.
    if (kel01 < kel02 &&
        meldung("Fehler", "Datei passen nicht zusammen !|Anzahl Dreiecke ungleich|Dennoch lesen ?|",
                "ja      |nein    |") != 1) {
        return false;
    }
    return true;
}

bool tdifferenz::statischenteilbilden(tbufstream& ab01, tneuedatei& aus) {
    // Identifier, lists, mesh, seepage switch and soils: file 1's bytes.
    std::vector<unsigned char> puffer(static_cast<std::size_t>(std::min(teil01_.werteanfang, kopierstueck)));
    // Copies from the stream's current position, so ab01 must be freshly opened. The copy ends at
    // werteanfang, from where differences replace the values; 2.5 MiB would go over in pieces of
    // 1, 1 and 0.5 MiB.
    for (std::int64_t rest = teil01_.werteanfang; rest > 0;) {
        const auto n = static_cast<std::int32_t>(std::min(rest, kopierstueck));
        if (ab01.read(puffer.data(), n) != n) {
            lesefehler(name01_);
            return false;
        }
        if (!aus.schreiben(puffer.data(), static_cast<std::size_t>(n))) {
            schreibfehler(neuname_);
            return false;
        }
        rest -= n;
    }
    ausgabe_.clear();
    // The differences take as much room as file 1's three value blocks, since its counts govern
    // all the loops.
    ausgabe_.reserve(teil01_.potentiale.size() + teil01_.geschwindigkeiten.size() + teil01_.mengen.size());
    potentialdifferenz(teil01_.potentiale.data(), teil02_.potentiale.data(), kkn01, ausgabe_);
    geschwindigkeitsdifferenz(teil01_.geschwindigkeiten.data(), teil02_.geschwindigkeiten.data(), kel01, ausgabe_);
    // File 1's record length serves both files, which relies on the equal kinds checked before.
    const std::int64_t satz = teil01_.mengensatz;
    for (std::int32_t k = 0; k < kkn01; ++k) {
        const unsigned char* a = teil01_.mengen.data() + satz * k;
        const unsigned char* b = teil02_.mengen.data() + satz * k;
        // The first four bytes of a record are no double and are taken over from file 1 unchanged.
        // In a record of 20 bytes the loop then subtracts the two values at offsets 4 and 12.
        ausgabe_.insert(ausgabe_.end(), a, a + 4);
        for (std::int64_t w = 4; w < satz; w += 8) {
            reellan(ausgabe_, reellaus(a + w) - reellaus(b + w));
        }
    }
    if (!aus.schreiben(ausgabe_.data(), ausgabe_.size())) {
        schreibfehler(neuname_);
        return false;
    }
    return true;
}

bool tdifferenz::zeitschrittlesen(tbufstream& strom, const rstroemungsteil& teil, tschrittbytes& ziel) {
    const std::int64_t groesse = differenzschrittgroesse(teil);
    const std::int64_t dateigroesse = strom.groesse();
    // Compared with the file size before the buffer grows, so a file cut off inside a step fails
    // without a large allocation. The time value has already been read, so the position stands at
    // the step's first potential.
    if (dateigroesse < 0 || strom.getposition() + groesse > dateigroesse) {
        return false;
    }
    ziel.resize(static_cast<std::size_t>(groesse));
    std::int64_t gelesen = 0;
    while (gelesen < groesse) {
        // read takes a 32-bit count, so a step above 1 GiB is fetched in several pieces.
        const auto n = static_cast<std::int32_t>(std::min<std::int64_t>(groesse - gelesen, 1 << 30));
        if (strom.read(ziel.data() + gelesen, n) != n) {
            return false;
        }
        gelesen += n;
    }
    return true;
}

// Needs both step buffers filled for the same time. The two pointers move through the blocks in
// the order differenzschrittgroesse adds them up.
bool tdifferenz::zeitschrittschreiben(tneuedatei& aus, double t) {
    const bool aktiv = teil01_.mitelementaktiv;
    const std::int64_t n = kkn01;
    const unsigned char* a = schritt01_.data();
    const unsigned char* b = schritt02_.data();
    ausgabe_.clear();
    ausgabe_.reserve(schritt01_.size() + 8);
    reellan(ausgabe_, t);
    potentialdifferenz(a, b, kkn01, ausgabe_);
    a += 8 * n;
    b += 8 * n;
    if (aktiv) {
        // The activity of file 2's step, as far as file 1 has elements.
        ausgabe_.insert(ausgabe_.end(), b, b + kel01);
        // Each pointer skips its own file's element count. With 100 against 120 elements a moves
        // on by 100 bytes and b by 120; a common step would leave b inside the activity bytes and
        // spoil every value after them.
        a += kel01;
        b += kel02;
    }
    geschwindigkeitsdifferenz(a, b, kel01, ausgabe_);
    a += std::int64_t{24} * kel01;
    b += std::int64_t{24} * kel02;
    // Kind 4: quantity and covering-layer quantity per node; else the quantity.
    wertedifferenz(a, b, (mywerbinich01 == 4 ? 2 : 1) * n, ausgabe_);
    return aus.schreiben(ausgabe_.data(), ausgabe_.size());
}

bool tdifferenz::zeitschrittebilden(tneuedatei& aus, std::int32_t& anzahl, double& letztezeit) {
    tbufstream ab01(name01_, stlesen), ab02(name02_, stlesen);
    // Both streams start at their first time value, behind the static part, whose length may
    // differ between the files.
    if (ab01.status != stok || !ab01.setposition(teil01_.schrittanfang)) {
        fehler("Datei " + alsname(name01_) + "|kann nicht geöffnet werden !|");
        return false;
    }
    if (ab02.status != stok || !ab02.setposition(teil02_.schrittanfang)) {
        fehler("Datei " + alsname(name02_) + "|kann nicht geöffnet werden !|");
        return false;
    }
    // A time that cannot be read, and any time not above 0, ends the series.
    const auto zeitlesen = [](tbufstream& s) {
        double t = 0;
        // One return value of 0 stands for every kind of end, so the loop below needs a single
        // test per file; a NaN fails the comparison too.
        return s.doubread(t) == 8 && t > 0 ? t : 0.0;
    };
    t01 = zeitlesen(ab01);
    t02 = zeitlesen(ab02);
    // A merge of two series that relies on rising times in each file. With times 1, 2, 3 in file 1
    // and 2, 3, 4 in file 2, step 1 is passed over, 2 and 3 are written, and the end of file 1
    // stops the loop before 4.
    while (t01 > 0 && t02 > 0) {
        const bool gleich = std::abs(t01 - t02) < gleichezeit;
        // The earlier step is read even when it has no partner, because that moves the stream on
        // to the file's next time value.
        if (gleich || t01 < t02) {
            if (!zeitschrittlesen(ab01, teil01_, schritt01_)) {
                lesefehler(name01_);
                return false;
            }
        }
        if (gleich || t02 < t01) {
            if (!zeitschrittlesen(ab02, teil02_, schritt02_)) {
                lesefehler(name02_);
                return false;
            }
        }
        if (gleich) {
            if (!zeitschrittschreiben(aus, t01)) {
                schreibfehler(neuname_);
                return false;
            }
            // Of two times that differ within the tolerance, file 1's is the one written and
            // reported.
            letztezeit = t01;
            ++anzahl;
        }
        // Both decisions are made before either time is replaced. Testing t02 < t01 after t01 has
        // been read anew would compare it with the next step and could move the wrong file on.
        const bool weiter01 = gleich || t01 < t02;
        const bool weiter02 = gleich || t02 < t01;
        if (weiter01) {
            t01 = zeitlesen(ab01);
        }
        if (weiter02) {
            t02 = zeitlesen(ab02);
        }
    }
    // The series is closed by twelve bytes, the time -1.0 and the end mark, also when no common
    // time was found. A time not above 0 is what zeitlesen takes as the end.
    ausgabe_.clear();
    reellan(ausgabe_, -1.0);
    unsigned char marke[4];
    std::memcpy(marke, &endemarke, 4);
    ausgabe_.insert(ausgabe_.end(), marke, marke + 4);
    if (!aus.schreiben(ausgabe_.data(), ausgabe_.size())) {
        schreibfehler(neuname_);
        return false;
    }
    return true;
}

void tdifferenz::schliessen() {
    teil01_ = {};
    teil02_ = {};
    schritt01_ = {};
    schritt02_ = {};
    ausgabe_ = {};
    tbufstream s;
    (void)ergebnisdateioeffnen(s, true);
    s.schliessen();
}

bool tdifferenz::bildediff() {
    auto& n = differenznamen;
    auto& d = ergebnisdaten;
    name01_ = projekt.ergebnisdateiname;
    // The dialog is built anew after each file choice so that its button shows the new name. Only
    // OK leads on; any other way out returns before a file is touched.
    for (;;) {
        tdiazuvo& dia = hauptdialog;
        dia.init(geraetezustand.ansichtfenster, "Differenz-Datensatz erzeugen", 0);
        dia.add(0, 0, "Sie können einen Differenz-Datensatz erzeugen.", dialogart::text, 0);
        dia.textzeilen(0, 20, 20,
                       "Die Werte des zu definierenden Datensatzes (Datei 2) werden|"
                       "von den Werten des aktuellen Datensatzes (Datei 1) abgezogen.|",
                       0);
        dia.add(0, 60, "Neue Datei = Datei 1 - Datei 2", dialogart::text, 0);
        dia.add(0, 100, uebersetzedialog("Datei 1: ") + dateinameohneordner(name01_), dialogart::text, 1);
        dia.add(0, 130, "Datei 2:", dialogart::text, 0);
        const int datei2 = dia.add(100, 130, knopftext(n.datei2), dialogart::knopf, 1);
        dia.add(0, 160, "Neue Datei:", dialogart::text, 0);
        const int neu = dia.add(100, 160, knopftext(n.neudatei), dialogart::knopf, 1);
        const int ok = dia.okabbruchzeile(210, 0, "&OK       ", 150, "&Abbruch  ");
        const int knopf = dia.doit(false);
        if (knopf == datei2) {
            (void)oeffnendialog(n.datei2maske, n.datei2);
        } else if (knopf == neu) {
            (void)speicherdialog(n.neudateimaske, n.neudatei);
        } else if (knopf == ok) {
            break;
        } else {
            return false;
        }
    }
    name02_ = n.datei2;
    neuname_ = n.neudatei;
    if (!dateiexistiert(name02_)) {
        fehler("Datei:|" + alsname(name02_) + "|existiert nicht !|");
        return false;
    }
    // All three pairs are compared: a new name equal to either source would put the result in that
    // source's place.
    if (gleichedatei(name02_, name01_) || gleichedatei(neuname_, name01_) || gleichedatei(neuname_, name02_)) {
        fehler("Gleiche Dateinamen !|");
        return false;
    }
    if (dateiexistiert(neuname_) &&
        meldung("Bestätigen", "Neue Datei:|" + alsname(neuname_) + "|existiert bereits !|" + "Überschreiben ?|",
                "ja      |nein    |") != 1) {
        return false;
    }
    std::int32_t v1 = 0, v2 = 0;
    if (!kopfpruefen(name01_, v1) || !kopfpruefen(name02_, v2)) {
        return false;
    }
    // From here on every way out must set the arrow again; the early returns below do so before
    // their message.
    ergebnisumgebung->mauszeiger(tmauszeiger::sanduhr);
    std::int32_t anzahl = 0;
    double letztezeit = 0;
    bool gut = false;
    try {
        gut = statischenteilpruefen(name01_, name02_);
        if (gut) {
            // Every file is written beside its target and takes its place
            // only when whole; the result file last.
            tneuedatei aus(neuname_);
            tbufstream ab01(name01_, stlesen);
            if (!aus.anlegen()) {
                ergebnisumgebung->mauszeiger(tmauszeiger::pfeil);
                fehler("Datei " + alsname(neuname_) + "|kann nicht geöffnet werden !|" + schreibfehlerzeile(neuname_));
                schliessen();
                return false;
            }
            if (ab01.status != stok) {
                ergebnisumgebung->mauszeiger(tmauszeiger::pfeil);
                fehler("Datei " + alsname(name01_) + "|kann nicht geöffnet werden !|");
                schliessen();
                return false;
            }
            gut = statischenteilbilden(ab01, aus);
            ab01.schliessen();                 // a stream holds its file alone; the steps open it again
            gut = gut && zeitschrittebilden(aus, anzahl, letztezeit);
            if (gut && !aus.abschliessen()) {
                schreibfehler(neuname_);
                gut = false;
            }
            tneuedatei da2(endungersetzen(neuname_, ".da2")), da3(endungersetzen(neuname_, ".da3"));
            for (auto [endung, ziel] : {std::pair{".da2", &da2}, std::pair{".da3", &da3}}) {
                const std::string quelle = endungersetzen(name01_, endung);
                // A companion file that file 1 does not have is passed over and is no failure.
                if (gut && dateiexistiert(quelle) && !dateiuebertragen(quelle, *ziel)) {
                    schreibfehler(endungersetzen(neuname_, endung));
                    gut = false;
                }
            }
            // A second loop, so that neither companion is put in place before both are copied: if
            // copying .da3 fails, an older .da2 under the new name stays as it was.
            for (auto [endung, ziel] : {std::pair{".da2", &da2}, std::pair{".da3", &da3}}) {
                if (gut && !ziel->name().empty() && !ziel->ersetzen()) {
                    schreibfehler(endungersetzen(neuname_, endung));
                    gut = false;
                }
            }
            if (gut && !aus.ersetzen()) {
                schreibfehler(neuname_);
                gut = false;
            }
        }
    } catch (const std::bad_alloc&) {
        ergebnisumgebung->mauszeiger(tmauszeiger::pfeil);
        zuwenigspeicher();
    }
    ergebnisumgebung->mauszeiger(tmauszeiger::pfeil);
    schliessen();
    if (!gut) {
        return false;
    }
    // Counted in characters, not bytes, so that an umlaut in a path takes one place. The frame is
    // 50 wide or as wide as the longest name, for example 62.
    const std::size_t breite =
        std::max<std::size_t>({50, static_cast<std::size_t>(utf8zeichen(neuname_)),
                               static_cast<std::size_t>(utf8zeichen(name01_)), static_cast<std::size_t>(utf8zeichen(name02_))});
    tdiazuvo& dia = hauptdialog;
    dia.init(geraetezustand.ansichtfenster, "Info", 0);
    dia.add(8, 20, "Neue Datei:", dialogart::text, 0);
    dia.add(8, 40, neuname_, dialogart::text, 1);
    dia.add(8, 70, "Datei 1:", dialogart::text, 0);
    dia.add(8, 90, name01_, dialogart::text, 1);
    dia.add(8, 120, "Datei 2:", dialogart::text, 0);
    dia.add(8, 140, name02_, dialogart::text, 1);
    dia.addumrahmung({.links = 0, .oben = 0, .zeichen = static_cast<int>(breite), .unten = 170},
                     "Neue Datei = Datei 1 - Datei 2", 0);
    // A count of 0 is a valid result; the maximum time below then stays at 0.
    dia.add(8, 210, ganzzahltext(anzahl, 1) + uebersetzedialog(" Zeiten erzeugt."), dialogart::text, 1);
    dia.add(8, 230, uebersetzedialog("Maximale Zeit = ") + zahltext(letztezeit, 1, 3), dialogart::text, 1);
    dia.addumrahmung({.links = 0, .oben = 190, .zeichen = static_cast<int>(breite), .unten = 260}, "Statistik", 0);
    dia.add(0, 290, "&OK       ", dialogart::ok, 0);
    (void)dia.doit(false);
    // projekt.ergebnisdateiname is not changed, so the new file does not become the loaded one
    // here; the plan just goes back to the mesh.
    d.darstellungsmodus = tdarstellung::netz;
    ergebnisumgebung->neuzeichnen();
    return true;
}
