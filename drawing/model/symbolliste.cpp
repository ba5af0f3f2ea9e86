/*
 * Keeps the hatch symbol library in memory and fills it from a text file. The text passes through
 * a line reader and a number reader into records, which gather in a fresh vector that replaces the
 * list only after the last one was read, so dateilesen leaves the list as it was when a file is
 * damaged. At start the file is looked up in three folders; later the user can choose another.
 * Indexes count from 0, while symbolnummer answers from 1 so that 0 can mean not found.
 */
#include "drawing/model/symbolliste.h"

#include <charconv>
#include <limits>

#include "base/dateien.h"
#include "base/dialogs/dateidialoge.h"
#include "base/textcodec.h"
#include "base/zuletzt.h"

TSymbolliste symbolliste;

namespace {

constexpr std::string_view kennung1 = "Symbol V. 1";
constexpr std::string_view kennung2 = "Symbol V. 2";

// The lines of a text with LF, CR LF or a lone CR as their end.
class tzeilen {
public:
    explicit tzeilen(std::string_view t) : t_(t) {}
    bool naechste(std::string_view& zeile) {
        // A line end at the very end of the text opens no further line: "a\n" gives one line,
        // "a\n\nb" gives a, an empty line and b.
        if (pos_ >= t_.size()) {
            return false;
        }
        const std::size_t ende = t_.find_first_of("\r\n", pos_);
        if (ende == std::string_view::npos) {
            zeile = t_.substr(pos_);
            pos_ = t_.size();
            return true;
        }
        zeile = t_.substr(pos_, ende - pos_);
        pos_ = ende + 1;
        // CR LF counts as one end; otherwise the LF would come back as an extra empty line and
        // shift the records after it.
        if (t_[ende] == '\r' && pos_ < t_.size() && t_[pos_] == '\n') {
            ++pos_;
        }
        return true;
    }

private:
    std::string_view t_;
    std::size_t pos_ = 0;
};

// The first anzahl whole numbers of a line, separated by blanks or tabs;
// what follows them is ignored.
bool zahlenlesen(tzeilen& z, std::int32_t* werte, int anzahl) {
    std::string_view zeile;
    if (!z.naechste(zeile)) {
        return false;
    }
    std::size_t pos = 0;
    for (int i = 0; i < anzahl; ++i) {
        while (pos < zeile.size() && (zeile[pos] == ' ' || zeile[pos] == '\t')) {
            ++pos;
        }
        // std::from_chars takes a minus but no plus, so a leading plus is stepped over.
        if (pos < zeile.size() && zeile[pos] == '+') {
            ++pos;
        }
        const char* anfang = zeile.data() + pos;
        const char* ende = zeile.data() + zeile.size();
        const auto [p, fehler] = std::from_chars(anfang, ende, werte[i]);
        // A number has to end at a blank, a tab or the line end, so "12.5" and "12x" are refused,
        // as is a value beyond 32 bits. A line with too few numbers fails here too, since
        // from_chars then finds no digits.
        if (fehler != std::errc() || (p != ende && *p != ' ' && *p != '\t')) {
            return false;
        }
        pos = static_cast<std::size_t>(p - zeile.data());
    }
    return true;
}

} // namespace

bool symboltextlesen(std::string_view text, std::vector<tcollecschraffsymbol>& symbole) {
    tzeilen z(text);
    std::string_view zeile;
    if (!z.naechste(zeile) || (zeile != kennung1 && zeile != kennung2)) {
        return false;
    }
    std::int32_t n = 0;
    if (!zahlenlesen(z, &n, 1) || n < 0) {
        return false;
    }
    std::vector<tcollecschraffsymbol> neu;
    // The count is only a claim: records are added as they are read, so a
    // short file fails at its end instead of reserving room for it.
    for (std::int32_t k = 0; k < n; ++k) {
        tcollecschraffsymbol s;
        std::string_view name;
        if (!z.naechste(name)) {
            return false;
        }
        s.name = windows1252zuutf8(name, tcp1252luecke::steuerzeichen);
        std::int32_t raster[2] = {};
        std::int32_t anzs = 0;
        if (!zahlenlesen(z, raster, 2) || !zahlenlesen(z, &anzs, 1) || anzs < 0) {
            return false;
        }
        s.sym.xra = raster[0];
        s.sym.yra = raster[1];
        // Entry 0 is a filler so that strokes keep their numbers from 1; two strokes give arrays
        // of three entries.
        s.sym.x1.push_back(0);
        s.sym.y1.push_back(0);
        s.sym.x2.push_back(0);
        s.sym.y2.push_back(0);
        for (std::int32_t i = 1; i <= anzs; ++i) {
            std::int32_t strich[4] = {};
            if (!zahlenlesen(z, strich, 4)) {
                return false;
            }
            s.sym.x1.push_back(strich[0]);
            s.sym.y1.push_back(strich[1]);
            s.sym.x2.push_back(strich[2]);
            s.sym.y2.push_back(strich[3]);
        }
        s.sym.anzs = anzs;
        neu.push_back(std::move(s));
    }
    symbole = std::move(neu);
    return true;
}

bool TSymbolliste::dateilesen(const std::string& name) {
    ttextdatei datei;
    if (!textdateioeffnen(datei, name)) {
        return false;
    }
    // The lines are joined again so that one parser serves files and tests.
    std::string text, zeile;
    while (datei.zeilelesen(zeile)) {
        text += zeile;
        text += '\n';
    }
    const bool fehler = datei.fehler();
    datei.schliessen();
    std::vector<tcollecschraffsymbol> neu;
    if (fehler || !symboltextlesen(text, neu)) {
        return false;
    }
    symbole_ = std::move(neu);
    return true;
}

void TSymbolliste::beistartlesen() {
    dataname = programmverzeichnis() + symboldatei;
    if (!dateiexistiert(dataname)) {
        dataname = aktuellesverzeichnis() + symboldatei;
        if (!dateiexistiert(dataname)) {
            // The last folder is taken without a check, so dataname names a path there even when
            // no file exists; the test below decides whether to read.
            dataname = windowsverzeichnis() + symboldatei;
        }
    }
    datapfad = dataname;
    // Cleared first, because dateilesen keeps the old list on failure and a failed start has to
    // end with an empty one.
    symbole_.clear();
    if (dateiexistiert(dataname)) {
        (void)dateilesen(dataname);
    }
}

bool TSymbolliste::laodnew() {
    std::string vorlage = dataname;
    std::string name = dataname;
    if (!oeffnendialog(vorlage, name)) {
        return false;
    }
    dataname = name;
    if (!dateilesen(name)) {
        programmmeldunguebersetzt("Fehler", "Datei ungeeignet !|", "OK      |", 1);
        return false;
    }
    return true;
}

int TSymbolliste::addsymbol(const tcollecschraffsymbol& nsymbol) {
    symbole_.push_back(nsymbol);
    return count() - 1;
}

void TSymbolliste::Insert(int index, const tcollecschraffsymbol& item) {
    // index may run from 0 to count(), the latter appending. Symbols from index on move up by one,
    // and so do their numbers from symbolnummer.
    symbole_.insert(symbole_.begin() + index, item);
}

void TSymbolliste::deletesymbol(int index) {
    symbole_.erase(symbole_.begin() + index);
}

int TSymbolliste::Indexof(const tcollecschraffsymbol* item) const {
    for (std::size_t i = 0; i < symbole_.size(); ++i) {
        // Addresses are compared, so a pointer to a copy gives -1. Adding or inserting can move
        // the records, so pointers taken before that must not be used here.
        if (&symbole_[i] == item) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int TSymbolliste::remove(const tcollecschraffsymbol* item) {
    const int i = Indexof(item);
    if (i >= 0) {
        deletesymbol(i);
    }
    return i;
}

int TSymbolliste::symbolnummer(std::string_view name) const {
    auto ohneblanks = [](std::string_view s) {
        const std::size_t e = s.find_last_not_of(' ');
        return e == std::string_view::npos ? std::string_view() : s.substr(0, e + 1);
    };
    // Only blanks at the end are cut: "Sand  " finds "Sand", but " Sand" does not.
    const std::string_view gesucht = ohneblanks(name);
    for (std::size_t i = 0; i < symbole_.size(); ++i) {
        if (ohneblanks(symbole_[i].name) == gesucht) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}
