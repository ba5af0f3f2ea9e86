/*
 * Carries typed values, report lines and number tables to and from the clipboard as lines of text.
 * Values travel without names or types, so tklemmbrett's get methods must be called in the order
 * of the plus methods that wrote them; schreiben joins the lines, lesen splits them again and puts
 * the cursor back to the start. The get methods share that cursor and the unlesbar count. Report
 * lines use the same class as a collector, while pasted tables bypass it and are parsed straight
 * from the ordinary text.
 */
#include "base/klemmbrett.h"

#include <algorithm>
#include <cmath>

#include "base/textcodec.h"
#include "base/umgebung.h"
#include "base/zahltext.h"
#include "platform/plattform.h"
#include "platform/zwischenablage.h"

namespace {

std::string dialogtext(std::string_view text) {
    return basisumgebung->uebersetzedialog(text);
}

void ueberlaufmelden() {
    // The literal is split after \xBC because the b and e that follow are hex digits and would be
    // taken into the escape.
    basisumgebung->uebersetztemeldungsbox("Fehler", "Speicher\xC3\xBC" "berlauf !|", "OK      |", 1);
}

// Without the cast a signed char would make bytes from 128 up negative, and UTF-8 letters would
// count as white space.
bool weissodersteuer(char c) { return static_cast<unsigned char>(c) <= 32; }

// Runs of one delimiter count as one.
std::string laeufekuerzen(std::string zeile, char trenner) {
    std::string aus;
    aus.reserve(zeile.size());
    for (const char c : zeile) {
        // Compares with the last character kept, so the first of a run stays: with ';' the text
        // 1;;;2 becomes 1;2.
        if (c == trenner && !aus.empty() && aus.back() == trenner) {
            continue;
        }
        aus += c;
    }
    return aus;
}

} // namespace

std::string ablagetext(std::string_view block, bool privat) {
    if (privat) {
        return std::string(block.substr(0, block.find('\0')));
    }
    std::u16string einheiten;
    for (std::size_t i = 0; i + 1 < block.size(); i += 2) {
        // The low byte comes first: E4 00 gives 0x00E4. The casts keep a byte from 128 up from
        // being sign-extended over the other half of the unit.
        const auto e = static_cast<char16_t>(static_cast<unsigned char>(block[i]) |
                                             static_cast<unsigned char>(block[i + 1]) << 8);
        if (e == 0) {
            break;
        }
        einheiten += e;
    }
    return utf16zuutf8(einheiten);
}

bool ablagetextlesen(std::string& text, bool privat) {
    if (!plattform.zwischenablage->blocklesen(text, privat)) {
        return false;
    }
    // The private block is its own text up to the first zero: cut in place,
    // so a reused buffer keeps its memory.
    if (privat) {
        // Without a zero, find gives npos, the largest value, and the minimum leaves the text at
        // its full length.
        text.resize(std::min(text.size(), text.find('\0')));
    } else {
        text = ablagetext(text, false);
    }
    return true;
}

// The text must not point into the strings of zeilen, since they are overwritten while it is still
// being read. For example, "a\r\n\r\nb" gives a, an empty line and b.
void klemmbrettzeilen(std::string_view text, std::vector<std::string>& zeilen) {
    // Lines are assigned into the strings already there: a paste of a large
    // block touches no fresh memory the second time.
    std::size_t n = 0;
    auto nimm = [&](std::string_view zeile) {
        if (n < zeilen.size()) {
            zeilen[n].assign(zeile);
        } else {
            zeilen.emplace_back(zeile);
        }
        ++n;
    };
    std::size_t anfang = 0;
    for (std::size_t p = text.find('\n'); p != std::string_view::npos; p = text.find('\n', anfang)) {
        std::string_view zeile = text.substr(anfang, p - anfang);
        if (!zeile.empty() && zeile.back() == '\r') {
            zeile.remove_suffix(1);
        }
        nimm(zeile);
        anfang = p + 1;
    }
    if (anfang < text.size()) {
        nimm(text.substr(anfang));
    }
    // Drops the lines left over from a longer earlier text.
    zeilen.resize(n);
}

std::vector<std::string> klemmbrettzeilen(std::string_view text) {
    std::vector<std::string> zeilen;
    // One more than the line feeds is the most lines there can be, so the vector never grows while
    // it is filled.
    zeilen.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    klemmbrettzeilen(text, zeilen);
    return zeilen;
}

void tklemmbrett::init() {
    zeichenketten.clear();
    mycount = 0;
    unlesbar = 0;
}

// Fetches the line at the cursor for the get methods. The pointer leads into zeichenketten and
// holds only until the lines change. Past the end the cursor still moves on, and a negative one,
// possible as mycount is public, restarts at the first line.
const std::string* tklemmbrett::naechste() {
    if (mycount < 0) {
        mycount = 0;
    }
    if (istleer()) {
        ++mycount;
        return nullptr;
    }
    return &zeichenketten[static_cast<std::size_t>(mycount++)];
}

bool tklemmbrett::plusstr(std::string_view s1) {
    const std::string codiert = unicodecodieren(s1);
    // An empty result from the codec means the text goes in as it is.
    zeichenketten.emplace_back(codiert.empty() ? std::string(s1) : codiert);
    return true;
}

bool tklemmbrett::getstr(std::string& s1) {
    const std::string* z = naechste();
    if (z == nullptr) {
        return false;
    }
    s1 = unicodedecodieren(*z, 0);
    return true;
}

bool tklemmbrett::plusbyte(std::uint8_t i) {
    zeichenketten.push_back(ganzzahltext(i, 0));
    return true;
}

// Bytes and short integers keep the low byte of the integer read, as the
// lines of other writers may hold any integer.
bool tklemmbrett::getbyte(std::uint8_t& b) {
    std::int32_t wert = 0;
    if (!getint(wert)) {
        return false;
    }
    // Text that does not parse was already counted by getint; this adds numbers outside 0..255.
    // Such a value still returns true with its low byte: 300 gives 44, -1 gives 255.
    unlesbar += wert < 0 || wert > 255 ? 1 : 0;
    b = static_cast<std::uint8_t>(static_cast<std::uint32_t>(wert) & 0xFFu);
    return true;
}

bool tklemmbrett::pluschar(char32_t i) {
    std::string t;
    utf8anhaengen(t, i);                       // an invalid code point becomes U+FFFD
    return plusstr(t);
}

bool tklemmbrett::getchar(char32_t& b) {
    std::string t;
    // An empty line has been consumed by getstr even though the result is false. Of a longer line
    // just the first character is used.
    if (!getstr(t) || t.empty()) {
        return false;
    }
    std::size_t pos = 0;
    b = utf8lesen(t, pos, tfehlerbyte::eigenerwert);   // a stray byte stands for itself
    return true;
}

bool tklemmbrett::plusint(std::int32_t i) {
    zeichenketten.push_back(ganzzahltext(i, 0));
    return true;
}

bool tklemmbrett::getint(std::int32_t& i) {
    const std::string* z = naechste();
    if (z == nullptr) {
        return false;
    }
    // The result stays true for text that does not parse, so a caller that must notice bad input
    // has to look at unlesbar after reading.
    unlesbar += textzuganzzahl(*z, i, true) ? 0 : 1;
    return true;
}

bool tklemmbrett::plussint(std::int8_t i) {
    return plusint(i);
}

bool tklemmbrett::getsint(std::int8_t& i) {
    std::int32_t wert = 0;
    if (!getint(wert)) {
        return false;
    }
    unlesbar += wert < -128 || wert > 127 ? 1 : 0;
    // Takes the low byte as a signed value: 200 becomes -56, -129 becomes 127.
    i = static_cast<std::int8_t>(static_cast<std::uint8_t>(static_cast<std::uint32_t>(wert) & 0xFFu));
    return true;
}

bool tklemmbrett::pluslint(std::int32_t i) {
    return plusint(i);
}

bool tklemmbrett::getlint(std::int32_t& i) {
    return getint(i);
}

bool tklemmbrett::plussing(float r) {
    zeichenketten.push_back(zahltext(r, 1, 9));
    return true;
}

bool tklemmbrett::getsing(float& r) {
    const std::string* z = naechste();
    if (z == nullptr) {
        return false;
    }
    // Infinity and NaN parse as numbers but are counted as unreadable as well.
    unlesbar += textzusingle(*z, r, true) && std::isfinite(r) ? 0 : 1;
    return true;
}

bool tklemmbrett::plusdoub(double r) {
    zeichenketten.push_back(zahltext(r, 1, 9));
    return true;
}

bool tklemmbrett::getdoub(double& r) {
    const std::string* z = naechste();
    if (z == nullptr) {
        return false;
    }
    unlesbar += textzuzahl(*z, r, true) && std::isfinite(r) ? 0 : 1;
    return true;
}

bool tklemmbrett::schreiben(bool nurtext) {
    std::size_t groesse = 1;
    for (const std::string& z : zeichenketten) {
        groesse += z.size() + 2;
    }
    if (groesse >= klemmbrettgrenze) {
        ueberlaufmelden();
        return false;
    }
    std::string text;
    text.reserve(groesse);
    for (const std::string& z : zeichenketten) {
        text += z;
        text += "\r\n";
    }
    // A failure of the clipboard itself is not reported.
    (void)plattform.zwischenablage->textschreiben(text, !nurtext);
    return true;
}

bool tklemmbrett::lesen() {
    // Cursor and count are reset before the read, so they start afresh even when the private
    // format is absent.
    mycount = 0;
    unlesbar = 0;
    if (!ablagetextlesen(puffer_, true)) {
        zeichenketten.clear();
        return false;
    }
    klemmbrettzeilen(puffer_, zeichenketten);
    return true;
}

// Creates the collector on first use, so add and nadd work without a prior init; init then serves
// to empty it.
tklemmbrett& ttextklemmbrett::sammler() {
    if (!ck) {
        ck = std::make_unique<tklemmbrett>();
    }
    return *ck;
}

bool ttextklemmbrett::init() {
    sammler().init();
    return true;
}

// Returns the number of lines after adding, which is the new line's number counted from 1.
int ttextklemmbrett::add(std::string_view s, int sc) {
    tklemmbrett& k = sammler();
    k.plusstr(sc != 0 ? dialogtext(s) : std::string(s));
    return static_cast<int>(k.zeichenketten.size());
}

int ttextklemmbrett::nadd(std::string_view s) {
    tklemmbrett& k = sammler();
    k.plusstr(basisumgebung->uebersetzeteile(s));
    return static_cast<int>(k.zeichenketten.size());
}

bool ttextklemmbrett::kopieren(bool mitinfo) {
    const bool gut = sammler().schreiben(true);
    if (gut && mitinfo) {
        basisumgebung->bestaetigenbox("Ins Klemmbrett kopiert.", false);
    }
    return gut;
}

bool tklemmbrett_auslesen::lesen(int& anzwertegelesen, int nmaxanzwerte, int nanzzahlenprozeile) {
    std::string text;
    if (!ablagetextlesen(text, false)) {
        return false;
    }
    // Receives the number of rows, not of single numbers: three rows of two give 3.
    anzwertegelesen = tabellelesen(text, nmaxanzwerte, nanzzahlenprozeile);
    return true;
}

int tklemmbrett_auslesen::tabellelesen(std::string_view text, int nmaxanzwerte, int nanzzahlenprozeile) {
    zeichenketten = klemmbrettzeilen(text);
    maxanzwerte = nmaxanzwerte;
    anzzahlenprozeile = nanzzahlenprozeile;
    a_double.clear();
    anzzeilengelesen = 0;
    // With 0 columns each line would yield an empty row of the expected length and be accepted.
    if (nanzzahlenprozeile < 1) {
        return 0;
    }
    for (const std::string& roh : zeichenketten) {
        std::string zeile = roh;
        for (const char d : delimiter) {
            zeile = laeufekuerzen(std::move(zeile), d);
        }
        std::size_t anfang = 0;
        // Indentation goes first, so that field 1 starts at the first visible character and not
        // before a leading tab or space.
        while (anfang < zeile.size() && weissodersteuer(zeile[anfang])) {
            ++anfang;
        }
        zeile.erase(0, anfang);
        std::vector<double> reihe;
        for (int j = 1; j <= nanzzahlenprozeile; ++j) {
            bool gefunden = false;
            // The delimiters are tried afresh for each column, in list order, and the first that
            // yields a number wins. A line may therefore mix them.
            for (const char d : delimiter) {
                // A delimiter missing from the line gives it one field only,
                // so a lone number never fills further columns.
                if (j > 1 && zeile.find(d) == std::string::npos) {
                    continue;
                }
                double wert = 0;
                if (textzuzahl(holefeld(zeile, j, d), wert, true)) {
                    reihe.push_back(wert);
                    gefunden = true;
                    break;
                }
            }
            // A gap ends the line: the row stays too short and is dropped below. Fields beyond the
            // requested columns are not looked at.
            if (!gefunden) {
                break;
            }
        }
        if (static_cast<int>(reihe.size()) != nanzzahlenprozeile) {
            continue;                          // headers, empty lines, text
        }
        // Checked before adding, so nmaxanzwerte = 3 keeps two rows.
        if (static_cast<int>(a_double.size()) >= nmaxanzwerte - 1) {
            break;
        }
        a_double.push_back(std::move(reihe));
    }
    anzzeilengelesen = static_cast<int>(a_double.size());
    return anzzeilengelesen;
}

double tklemmbrett_auslesen::get_double(int izeile, int ispalte) const {
    if (izeile < 1 || izeile > static_cast<int>(a_double.size())) {
        return 0;
    }
    const std::vector<double>& reihe = a_double[static_cast<std::size_t>(izeile) - 1];
    if (ispalte < 1 || ispalte > static_cast<int>(reihe.size())) {
        return 0;
    }
    return reihe[static_cast<std::size_t>(ispalte) - 1];
}
