/*
 * Handles text files, file names and folders, and writes new files beside their targets so that
 * the old file is touched only at the very end. Text goes from ttextdatei either straight to a C
 * stream or into a tneuerstrom, which gathers pieces into blocks for a tneuedatei under a
 * temporary name. That class must be taken through anlegen, schreiben, abschliessen and ersetzen
 * in this order, and its destructor deletes the temporary file if the last step was not reached.
 * Failed steps leave their cause in programminfo.schreibfehler, from which the message functions
 * build their text.
 */
#include "base/dateien.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "base/dialogs/uebersetzer.h"
#include "base/programm.h"
#include "base/textcodec.h"
#include "base/umgebung.h"
#include "base/zahltext.h"
#include "platform/cdatei.h"
#include "platform/plattform.h"
#include "platform/system.h"

namespace {

tdateisystem& fs() {
    return *plattform.dateisystem;
}

bool trenner(char c) {
    return c == '\\' || c == '/';
}

std::string dialogtext(std::string_view deutsch) {
    return basisumgebung->uebersetzedialog(deutsch);
}

}  // namespace

// ---------------------------------------------------------------- text files

ttextdatei::ttextdatei() = default;

// A new file that schliessen has not finished goes with neu_: the destructor of tneuedatei deletes
// its temporary name.
ttextdatei::~ttextdatei() = default;

// The error flag moves along with the files, so one object alone reports the failure.
ttextdatei::ttextdatei(ttextdatei&& andere) noexcept
    : datei_(std::move(andere.datei_)), neu_(std::move(andere.neu_)), fehler_(std::exchange(andere.fehler_, false)) {}

ttextdatei& ttextdatei::operator=(ttextdatei&& andere) noexcept {
    // Without this test a move onto itself would drop the very file it should keep.
    if (this != &andere) {
        verwerfen();
        datei_ = std::move(andere.datei_);
        neu_ = std::move(andere.neu_);
        fehler_ = std::exchange(andere.fehler_, false);
    }
    return *this;
}

bool ttextdatei::oeffnen(const std::string& name, const char* modus) {
    verwerfen();
    fehler_ = false;
    datei_ = tcdatei(cdateioeffnen(name, modus));
    return offen();
}

bool ttextdatei::schliessen() {
    if (neu_) {
        // After a failed write fertig is not called at all, so the target is not replaced; the
        // reset then removes the temporary file.
        const bool gut = !fehler_ && neu_->fertig();
        neu_.reset();
        fehler_ = fehler_ || !gut;
        return gut;
    }
    if (!datei_) {
        // Nothing is open, so the earlier result is repeated: a second schliessen after a failed
        // one still returns false.
        return !fehler_;
    }
    if (!datei_.schliessen()) {
        fehler_ = true;
    }
    return !fehler_;
}

void ttextdatei::verwerfen() {
    neu_.reset();
    (void)datei_.schliessen();
}

bool ttextdatei::ende() {
    if (!datei_) {
        return true;
    }
    // The only way to learn of the end is to read on. The character is pushed back for zeilelesen;
    // C guarantees room for one.
    const int c = std::fgetc(datei_.get());
    if (c == EOF) {
        if (std::ferror(datei_.get())) {
            fehler_ = true;
        }
        return true;
    }
    std::ungetc(c, datei_.get());
    return false;
}

bool ttextdatei::zeilelesen(std::string& zeile) {
    zeile.clear();
    if (!datei_) {
        return false;
    }
    // Tells a last line without a line end from the end of the file: "a\nb" gives "a", "b" and
    // then false, while "a\n" gives "a" and then false. An empty line still returns true.
    bool etwas = false;
    for (;;) {
        const int c = std::fgetc(datei_.get());
        if (c == EOF) {
            if (std::ferror(datei_.get())) {
                fehler_ = true;
                return false;
            }
            return etwas;
        }
        etwas = true;
        if (c == '\n') {
            return true;
        }
        if (c == '\r') {
            // A CR ends the line by itself, so a following character other than LF belongs to the
            // next line and goes back: "a\rb" gives "a", then "b".
            const int n = std::fgetc(datei_.get());
            if (n != '\n' && n != EOF) {
                std::ungetc(n, datei_.get());
            }
            return true;
        }
        zeile += static_cast<char>(c);
    }
}

bool ttextdatei::schreiben(std::string_view text) {
    if (neu_) {
        if (!neu_->schreiben(text.data(), text.size())) {
            fehler_ = true;
        }
        return !fehler_;
    }
    if (!datei_) {
        fehler_ = true;
        return false;
    }
    if (!text.empty() && std::fwrite(text.data(), 1, text.size(), datei_.get()) != text.size()) {
        fehler_ = true;
    }
    return !fehler_;
}

bool ttextdatei::zeileschreiben(std::string_view zeile) {
    return schreiben(zeile) && schreiben("\r\n");
}

// ---------------------------------------------------------------- folders

std::string windowsverzeichnis() {
    return fs().windowsordner();
}

std::string aktuellesverzeichnis() {
    return fs().aktuellerordner();
}

bool aktuellesverzeichnissetzen(const std::string& ordner) {
    return !ordner.empty() && fs().aktuellerordnersetzen(ordner);
}

std::string programmverzeichnis() {
    return dateiordner(plattform.system->programmdatei());
}

std::string tempverzeichnis() {
    return fs().tempordner();
}

std::string langerdateiname(const std::string& name) {
    const std::string voll = fs().vollerpfad(name);
    // The drive part stays as it stands: "C:" or "\\server\share".
    std::size_t i = 0;
    if (voll.size() >= 2 && voll[1] == ':') {
        i = 2;
    } else if (voll.size() >= 2 && trenner(voll[0]) && trenner(voll[1])) {
        i = 2;
        // For "\\server\share\x" the first turn passes "server", the second steps over the
        // separator and passes "share", which leaves i at the separator before "x".
        for (int teil = 0; teil < 2 && i < voll.size(); ++teil) {
            if (teil == 1) {
                ++i;                           // the separator between server and share
            }
            while (i < voll.size() && !trenner(voll[i])) {
                ++i;
            }
        }
    }
    std::string ergebnis = voll.substr(0, i);
    if (i < voll.size() && trenner(voll[i])) {
        ergebnis += voll[i];
        ++i;
    }
    while (i < voll.size()) {
        std::size_t ende = i;
        while (ende < voll.size() && !trenner(voll[ende])) {
            ++ende;
        }
        if (ende == i) {
            // Two separators in a row: the second stays, the lookup goes on.
            ergebnis += voll[i];
            ++i;
            continue;
        }
        std::string gespeichert;
        // Each lookup uses the spelling already found for the folders before it. With a folder
        // stored as "Daten", "C:\daten\plan.txt" asks for "C:\daten" and then for
        // "C:\Daten\plan.txt".
        if (!fs().gespeichertername(ergebnis + voll.substr(i, ende - i), gespeichert)) {
            ergebnis += voll.substr(i);        // the unresolved rest as given
            break;
        }
        ergebnis += gespeichert;
        if (ende < voll.size()) {
            ergebnis += voll[ende];
        }
        // Steps over the separator just appended; after the last component it lies past the end
        // and ends the loop.
        i = ende + 1;
    }
    return ergebnis;
}

// ---------------------------------------------------------------- files

bool dateiexistiert(const std::string& name) {
    bool nurblanks = true;
    for (const char c : name) {
        // Control characters count as blanks too. The cast matters: where char is signed, the
        // bytes of a UTF-8 letter would be negative and look like blanks.
        if (static_cast<unsigned char>(c) > ' ') {
            nurblanks = false;
            break;
        }
    }
    return !nurblanks && fs().existiert(name);
}

bool dateischreibbar(const std::string& name) {
    std::uint32_t a = 0;
    if (!fs().attributelesen(name, a) || (a & attrschreibgeschuetzt) != 0) {
        return false;
    }
    // A file on a read-only medium keeps its attributes: the cause is noted.
    if (!fs().attributeschreiben(name, a)) {
        schreibfehlermerken(name);
        return false;
    }
    return true;
}

bool textdateioeffnen(ttextdatei& datei, const std::string& name) {
    // Binary mode hands CR and LF through unchanged, as zeilelesen sorts out the line ends itself.
    if (!datei.oeffnen(name, "rb")) {
        programminfo.letzterlesepfad.clear();
        return false;
    }
    programminfo.letzterlesepfad = dateiordner(name);
    return true;
}

bool dateioeffnen(tbufstream& datei, const std::string& name) {
    datei.create(name, stlesen);
    return datei.status == stok;
}

bool textdateianlegen(ttextdatei& datei, const std::string& name) {
    if (datei.oeffnen(name, "wb")) {
        return true;
    }
    datei.schliessen();
    return datei.oeffnen(name, "wb");
}

bool textdateineuanlegen(ttextdatei& datei, const std::string& name, tdateidauer dauer) {
    datei.verwerfen();
    datei.fehler_ = false;
    // Held locally until anlegen succeeds; on failure datei stays closed and the destructor clears
    // up what was begun.
    auto neu = std::make_unique<tneuerstrom>(name, dauer);
    if (!neu->anlegen()) {
        return false;
    }
    datei.neu_ = std::move(neu);
    return true;
}

bool dateizeiten(const std::string& name, rdatumzeit& erstellt, rdatumzeit& zugriff, rdatumzeit& geschrieben) {
    return fs().zeiten(name, erstellt, zugriff, geschrieben);
}

std::string dateidatumtext(const std::string& name) {
    rdatumzeit e, z, g;
    return fs().datumtext(dateizeiten(name, e, z, g) ? g : fs().jetzt());
}

std::string dateizeittext(const std::string& name) {
    rdatumzeit e, z, g;
    return fs().zeittext(dateizeiten(name, e, z, g) ? g : fs().jetzt());
}

std::string dateiordner(const std::string& name) {
    // The colon counts as an end of the folder part, so "C:plan.txt" gives "C:".
    const std::size_t p = name.find_last_of("\\/:");
    return p == std::string::npos ? std::string() : name.substr(0, p + 1);
}

std::string dateinameohneordner(const std::string& name) {
    return name.substr(dateiordner(name).size());
}

std::string dateiendung(const std::string& name) {
    // Searching for the separators as well keeps a point in a folder name from counting: in
    // "a.b\plan" the last hit is the backslash, so the result is empty. "plan.tar.gz" gives ".gz".
    const std::size_t p = name.find_last_of(".\\/:");
    return p == std::string::npos || name[p] != '.' ? std::string() : name.substr(p);
}

std::string nonamedateiname(const std::string& name) {
    const std::string ordner = dateiordner(name);
    const std::string endung = dateiendung(name);
    for (std::int32_t i = 0;; ++i) {
        std::string kandidat = ordner + "Noname" + ganzzahltext(i, 0) + endung;
        // The second test ends the loop before i would overflow; that last name is returned even
        // if a file has it.
        if (!dateiexistiert(kandidat) || i == INT32_MAX) {
            return kandidat;
        }
    }
}

std::string eindeutigerdateiname(const std::string& name) {
    if (!dateiexistiert(name)) {
        return name;
    }
    const std::string endung = dateiendung(name);
    // With "plan.dat" taken, the stem is "plan" and the candidates run "plan-1.dat", "plan-2.dat"
    // and so on.
    const std::string stamm = name.substr(0, name.size() - endung.size());
    for (std::int32_t k = 1;; ++k) {
        std::string kandidat = stamm + "-" + ganzzahltext(k, 0) + endung;
        if (!dateiexistiert(kandidat) || k == INT32_MAX) {
            return kandidat;
        }
    }
}

std::string tempdateiname() {
    return fs().tempdatei("~tm");
}

bool dateiloeschen(const std::string& name) {
    if (!dateiexistiert(name)) {
        return false;
    }
    // A file that cannot even be opened is left alone.
    if (!tcdatei(cdateioeffnen(name, "rb"))) {
        return false;
    }
    return fs().loeschen(name);
}

bool dateikopieren(const std::string& quelle, const std::string& ziel) {
    return fs().kopieren(quelle, ziel);
}

bool dateiumbenennen(const std::string& quelle, const std::string& ziel) {
    // Cleared so that the test of the cause below cannot see one left by an earlier write.
    programminfo.schreibfehler = {};
    if (fs().ersetzen(quelle, ziel)) {
        return true;
    }
    schreibfehlermerken(ziel);
    // Only a target on another drive is worth copying to; with any other cause the failure is
    // final.
    if (programminfo.schreibfehler.ursache != tdateifehler::andereslaufwerk) {
        return false;
    }
    tneuedatei neu(ziel);
    {
        const tcdatei q(cdateioeffnen(quelle, "rb"));
        if (!q || !neu.anlegen()) {
            return false;
        }
        std::vector<char> puffer(std::size_t{1} << 20);
        for (;;) {
            const std::size_t n = std::fread(puffer.data(), 1, puffer.size(), q.get());
            if (n > 0 && !neu.schreiben(puffer.data(), n)) {
                return false;
            }
            // A short read means the end or an error, and only ferror tells which. A file of 2.5
            // MiB comes as 1, 1 and 0.5 MiB; one of exactly 2 MiB needs a third read that returns
            // 0.
            if (n < puffer.size()) {
                if (std::ferror(q.get()) != 0) {
                    return false;
                }
                break;
            }
        }
    }
    // Up to here ziel has not been touched, so each return above leaves the old file there, and
    // the destructor of neu removes the partial copy.
    if (!neu.abschliessen() || !neu.ersetzen()) {
        return false;
    }
    (void)fs().loeschen(quelle);              // closed first: Windows deletes no open file
    // A source that could not be deleted is no failure, as ziel already holds the whole file.
    return true;
}

std::string pfadkuerzen(const std::string& pfad, int n) {
    std::string laufwerk = pfad.size() >= 2 && pfad[1] == ':' ? pfad.substr(0, 2) : std::string();
    const std::size_t p = pfad.find_last_of("\\:");
    const std::string pfadteil = p == std::string::npos ? std::string() : pfad.substr(0, p + 1);
    const std::string datei = pfad.substr(pfadteil.size());
    std::string ordner = pfadteil.substr(std::min(laufwerk.size(), pfadteil.size()));
    std::string text = laufwerk + ordner + datei;
    // Each turn gives up a little more, folders from the left first. "C:\daten\projekt\plan.txt"
    // becomes "C:\...\projekt\plan.txt", "C:\...\plan.txt", "...\plan.txt" and at last "plan.txt",
    // stopping as soon as n characters suffice. The file name itself is never cut, so the result
    // can still be longer than n.
    while ((!laufwerk.empty() || !ordner.empty()) && utf8zeichen(text) > n) {
        if (ordner == "\\...\\") {
            laufwerk.clear();
            ordner = "...\\";
        } else if (!ordner.empty()) {
            if (ordner == "\\") {
                ordner.clear();
            } else {
                const bool fuehrend = ordner.front() == '\\';
                if (fuehrend) {
                    ordner.erase(0, 1);
                }
                // The mark of the turn before comes off first; otherwise the search below would
                // find its backslash and remove no folder.
                if (ordner.starts_with("...\\")) {
                    ordner.erase(0, 4);
                }
                const std::size_t q = ordner.find('\\');
                ordner = q == std::string::npos ? std::string() : "...\\" + ordner.substr(q + 1);
                if (fuehrend) {
                    ordner.insert(0, 1, '\\');
                }
            }
        } else {
            laufwerk.clear();
        }
        text = laufwerk + ordner + datei;
    }
    return text;
}

// ---------------------------------------------------------------- messages

// The longest name of one folder entry: 255 UTF-16 units on Windows' file
// systems, 255 bytes on the hosts Wine writes to; a UTF-8 name of at most
// 255 bytes keeps both.
constexpr std::size_t maxeintrag = 255;

namespace {

// ziel with the ending, or where that would pass the 255 bytes of a folder
// entry, the start of ziel's name cut at a character and a mark made from
// the whole name before the ending.
std::string namebeiziel(const std::string& ziel, const std::string& endung) {
    const std::string ordner = dateiordner(ziel);
    const std::string name = ziel.substr(ordner.size());
    // Only the last component counts against the limit, not the length of the path.
    if (name.size() + endung.size() <= maxeintrag) {
        return ziel + endung;
    }
    // FNV-1a of the name, ASCII letters small: Windows does not tell the
    // case of names apart. It keeps two long names with the same start apart.
    std::uint32_t h = 2166136261u;
    for (const char c : name) {
        auto b = static_cast<unsigned char>(c);
        if (b >= 'A' && b <= 'Z') {
            b = static_cast<unsigned char>(b - 'A' + 'a');
        }
        h = (h ^ b) * 16777619u;
    }
    std::string marke = "~";
    // Eight hex digits, the highest four bits first, so the mark has a fixed length of 9 with its
    // "~".
    for (int stelle = 28; stelle >= 0; stelle -= 4) {
        marke += "0123456789abcdef"[(h >> stelle) & 15u];
    }
    // For ".~tmp" this leaves 255 - 5 - 9 = 241 bytes of the name. The name is longer than that
    // whenever this point is reached, so name[n] exists.
    std::size_t n = maxeintrag - endung.size() - marke.size();
    // Bytes of the form 10xxxxxx continue a UTF-8 character. If a two-byte letter fills bytes 240
    // and 241, n goes back to 240 and the letter is left out whole.
    while (n > 0 && (static_cast<unsigned char>(name[n]) & 0xC0u) == 0x80u) {
        --n;                                   // not inside a character
    }
    return ordner + name.substr(0, n) + marke + endung;
}

std::string nummerendung(std::int32_t k, const char* endung) {
    return (k > 0 ? "-" + ganzzahltext(k, 0) : std::string()) + endung;
}

// The names of a run from the first that files have: one of them put in
// place or removed leaves a gap, so the run ends at the second name
// missing in a row.
std::vector<std::string> vorhandene(const std::string& ziel, std::string (*name)(const std::string&, std::int32_t)) {
    std::vector<std::string> da;
    // With files at k = 0 and 2 only, the gap at 1 is passed over, 2 sets fehlend back to 0, and
    // the run ends after 3 and 4 are missing.
    for (std::int32_t k = 0, fehlend = 0; fehlend < 2 && k < INT32_MAX; ++k) {
        std::string n = name(ziel, k);
        if (!fs().existiert(n)) {
            ++fehlend;
            continue;
        }
        fehlend = 0;
        da.push_back(std::move(n));
    }
    return da;
}

}  // namespace

std::string zwischendateiname(const std::string& ziel, std::int32_t k) {
    return namebeiziel(ziel, nummerendung(k, ".~tmp"));
}

std::string freierzwischenname(const std::string& ziel) {
    for (std::int32_t k = 0;; ++k) {
        std::string name = zwischendateiname(ziel, k);
        if (!fs().existiert(name) || k == INT32_MAX) {
            return name;
        }
    }
}

void zwischendateienentfernen(const std::string& ziel) {
    // One another program still writes cannot be deleted.
    for (const std::string& alt : vorhandene(ziel, zwischendateiname)) {
        (void)fs().loeschen(alt);
    }
}

std::string beiseitename(const std::string& ziel, std::int32_t k) {
    return namebeiziel(ziel, nummerendung(k, ".~alt"));
}

std::string freierbeiseitename(const std::string& ziel) {
    for (std::int32_t k = 0;; ++k) {
        std::string name = beiseitename(ziel, k);
        if (!fs().existiert(name) || k == INT32_MAX) {
            return name;
        }
    }
}

std::vector<std::string> beiseitedateien(const std::string& ziel) { return vorhandene(ziel, beiseitename); }

tneuedatei::~tneuedatei() {
    // The file is let go before its name is deleted, since Windows deletes no open file.
    datei_.reset();
    // An empty name_ means anlegen never got as far as choosing one. After a successful ersetzen
    // the file stands under the target's name and must stay.
    if (!name_.empty() && !ersetzt_) {
        (void)fs().loeschen(name_);
    }
}

bool tneuedatei::gescheitert() {
    // Always returns false, so a step can be written as "call || gescheitert()". The cause has to
    // be fetched right after the failed call, before another file system call is made.
    schreibfehlermerken(ziel_);
    return false;
}

bool tneuedatei::anlegen() {
    programminfo.schreibfehler = {};
    // Leftovers go first, so that their names are free again when the next line looks for one.
    zwischendateienentfernen(ziel_);
    name_ = freierzwischenname(ziel_);
    datei_ = fs().anlegen(name_);
    if (!datei_) {
        // One more try, as a file just closed may still be held.
        datei_ = fs().anlegen(name_);
    }
    return datei_ != nullptr || gescheitert();
}

bool tneuedatei::schreiben(const void* daten, std::size_t anzahl) {
    // Not yet created or already closed: this fails without noting a cause, so one noted before is
    // kept.
    if (!datei_) {
        return false;
    }
    return datei_->schreiben(daten, anzahl) || gescheitert();
}

bool tneuedatei::abschliessen() {
    if (!datei_) {
        return false;
    }
    // leeren comes before schliessen and both before ersetzen, so a kept file has its bytes on the
    // disk before it takes over the target's name. A scratch file skips leeren. The cause is noted
    // before datei_ is released below.
    const bool gut = ((dauer_ == tdateidauer::fluechtig || datei_->leeren()) && datei_->schliessen()) || gescheitert();
    datei_.reset();
    return gut;
}

bool tneuedatei::ersetzen() {
    // The destructor reads this flag: while it is false, the temporary file is deleted.
    ersetzt_ = fs().ersetzen(name_, ziel_) || gescheitert();
    return ersetzt_;
}

bool tneuerstrom::anlegen() {
    // A failed start sets the same flag as a failed write, so later pieces are refused without
    // reaching the file.
    fehler_ = !datei_.anlegen();
    return !fehler_;
}

// Pieces smaller than a block are gathered; a block goes out whole.
constexpr std::size_t neuerstromblock = std::size_t{1} << 16;

bool tneuerstrom::ausgeben() {
    if (!fehler_ && !puffer_.empty() && !datei_.schreiben(puffer_.data(), puffer_.size())) {
        fehler_ = true;
    }
    // Emptied after a failure too: the pieces are lost anyway, and nothing may go out twice.
    puffer_.clear();
    return !fehler_;
}

bool tneuerstrom::schreiben(const void* daten, std::size_t anzahl) {
    if (fehler_) {
        return false;
    }
    // With 60000 bytes gathered, a piece of 10000 would pass 65536, so the 60000 go out first and
    // the piece starts a new block.
    if (puffer_.size() + anzahl > neuerstromblock && !ausgeben()) {
        return false;
    }
    // A piece this large skips the buffer. The order of the bytes holds, because the buffer is
    // empty here: anything in it would have passed the limit above and been written.
    if (anzahl >= neuerstromblock) {
        fehler_ = !datei_.schreiben(daten, anzahl);
    } else {
        puffer_.append(static_cast<const char*>(daten), anzahl);
    }
    // Bytes still in the buffer count as well, so the position tbufstream reports needs no write
    // to the file.
    geschrieben_ += static_cast<std::int64_t>(anzahl);
    return !fehler_;
}

bool tneuerstrom::fertig() {
    // The last pieces are still in memory, so they go out first. Each step runs only if the one
    // before succeeded, which keeps an incomplete file from replacing the target.
    if (!ausgeben() || !datei_.abschliessen() || !datei_.ersetzen()) {
        fehler_ = true;
    }
    return !fehler_;
}

void schreibfehlermerken(const std::string& name) {
    programminfo.schreibfehler = {name, fs().fehlerursache()};
}

std::string schreibfehlerzeile(const std::string& name) {
    const rschreibfehler& f = programminfo.schreibfehler;
    // Only one failure is remembered. If it was noted for another file, or under another spelling
    // of the name, there is no line to show.
    if (f.datei != name) {
        return {};
    }
    switch (f.ursache) {
    case tdateifehler::voll: return "Datenträger ist voll !|";
    case tdateifehler::schreibgeschuetzt: return "Datei ist schreibgeschützt !|";
    case tdateifehler::inbenutzung: return "Datei wird von einem anderen Programm benutzt !|";
    case tdateifehler::verweigert: return "Zugriff verweigert !|";
    case tdateifehler::keiner:
    case tdateifehler::andereslaufwerk:
    case tdateifehler::anderer: break;
    }
    return {};
}

void speicherfehlermeldung(const std::string& name) {
    std::string zeilen = "Fehler beim Speichern der Datei |" + alsname(dateinameohneordner(name)) + " |";
    std::string ursache = schreibfehlerzeile(name);
    // A file whose attributes cannot be read gets no write-protection line.
    std::uint32_t a = 0;
    // The attributes are asked only when no cause was noted for this name, so a known cause is not
    // overridden.
    if (ursache.empty() && fs().attributelesen(name, a) && (a & attrschreibgeschuetzt) != 0) {
        ursache = "Datei ist schreibgeschützt !|";
    }
    basisumgebung->uebersetztemeldungsbox("Fehler", zeilen + ursache, "OK      |", 1);
}

void zuwenigspeicher() {
    plattform.system->einfachemeldung(programminfo.programmname,
                                      dialogtext("Fehler") + "\n" + dialogtext("Zu wenig Speicher !"));
    // A failure code: the program did not end normally.
    plattform.system->beenden(zuwenigspeichercode);
    std::abort();                              // beenden does not come back
}

bool bitsetzen(std::uint32_t& satz, int n, bool flag) {
    if (n < 1 || n > 25) {
        return false;
    }
    // Bits are counted from 1: n = 1 gives the value 1, n = 25 gives 16777216.
    const std::uint32_t bit = std::uint32_t{1} << (n - 1);
    if (flag) {
        satz |= bit;
    } else {
        satz ^= bit;
    }
    return true;
}

// ------------------------------------------------------------- file names

std::string endungersetzen(const std::string& name, std::string_view endung) {
    // "plan.dat" with ".txt" keeps the first 8 - 4 characters and gives "plan.txt"; "a.b\plan" has
    // no extension and becomes "a.b\plan.txt".
    return name.substr(0, name.size() - dateiendung(name).size()) + std::string(endung);
}

std::int64_t dateigroesse(const std::string& name) {
    std::int64_t n = -1;
    // The result decides, not n: whatever a failed call may leave in n is ignored.
    return fs().groesse(name, n) ? n : -1;
}

std::int64_t dateialter(const std::string& name) {
    std::error_code fehler;
    // The u8string makes the path read the name as UTF-8; from a plain string Windows would take
    // it in the system's code page.
    const std::filesystem::path p(std::u8string(name.begin(), name.end()));
    // This overload reports through fehler, so a missing file gives 0 and no exception.
    const auto zeit = std::filesystem::last_write_time(p, fehler);
    if (fehler) {
        return 0;
    }
    // Unit and starting point are those of the library's file clock, so the number serves for
    // comparing with another from this function, not as a date.
    return static_cast<std::int64_t>(zeit.time_since_epoch().count());
}
