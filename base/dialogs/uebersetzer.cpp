#include "base/dialogs/uebersetzer.h"

#include <algorithm>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <new>

#include "base/dateien.h"
#include "base/dialogs/diazuvo.h"
#include "base/programm.h"
#include "base/schalter.h"
#include "base/textcodec.h"
#include "base/umgebung.h"
#include "base/zahltext.h"
#include "base/zuletzt.h"
#include "platform/cdatei.h"
#include "platform/dialoge.h"
#include "platform/plattform.h"
#include "platform/registry.h"
#include "platform/system.h"

std::vector<typunicode> tabellendateien;
std::unique_ptr<ttranslate> uebersetzer;
ttextsammler* textsammler = nullptr;

namespace {

constexpr std::string_view endemarke = ":Ende String#";
// Table files are text; anything larger is refused before it is read.
constexpr std::int64_t maxtabellengroesse = 64 * 1024 * 1024;

// Lines end at CR LF, LF or a lone CR; a last line break adds no line.
std::vector<std::string_view> zeilen(std::string_view text) {
    std::vector<std::string_view> z;
    size_t anfang = 0;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '\r' || text[i] == '\n') {
            z.push_back(text.substr(anfang, i - anfang));
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            anfang = i + 1;
        }
        ++i;
    }
    if (anfang < text.size()) {
        z.push_back(text.substr(anfang));
    }
    return z;
}

bool beginntmit(std::string_view s, std::string_view anfang) {
    return s.substr(0, anfang.size()) == anfang;
}

// The text of a "D:" or "F:" line: after the two characters, up to the end marker.
std::string zeilentext(std::string_view zeile) {
    std::string_view t = zeile.substr(2);
    const size_t m = t.find(endemarke);
    if (m != std::string_view::npos) {
        t = t.substr(0, m);
    }
    return std::string(t);
}

// The whole file; false when it cannot be opened, read or is too large.
bool dateibytes(const std::string& name, std::string& bytes) {
    const tcdatei datei(cdateioeffnen(name, "rb"));
    std::FILE* f = datei.get();
    if (f == nullptr) {
        return false;
    }
    bool gut = cdateisuchen(f, 0, SEEK_END);
    const std::int64_t groesse = gut ? cdateiposition(f) : -1;
    gut = groesse >= 0 && groesse <= maxtabellengroesse && cdateisuchen(f, 0, SEEK_SET);
    if (gut) {
        bytes.assign(static_cast<size_t>(groesse), '\0');
        gut = std::fread(bytes.data(), 1, bytes.size(), f) == bytes.size();
    }
    return gut;
}

// Hoare's partition on the German lengths, longest first, the foreign list
// moved along. The smaller side is sorted by recursion, the larger in the
// loop; the two sides are disjoint, so the order comes out as with plain
// recursion while the stack stays shallow for any table.
void laengensortieren(std::vector<int>& laenge, std::vector<std::string>& d, std::vector<std::string>& f,
                      std::ptrdiff_t l, std::ptrdiff_t r) {
    auto len = [&laenge](std::ptrdiff_t k) { return laenge[static_cast<size_t>(k)]; };
    while (l < r) {
        std::ptrdiff_t i = l;
        std::ptrdiff_t j = r;
        const int p = len((l + r) / 2);
        do {
            while (len(i) > p) {
                ++i;
            }
            while (len(j) < p) {
                --j;
            }
            if (i <= j) {
                const size_t a = static_cast<size_t>(i);
                const size_t b = static_cast<size_t>(j);
                std::swap(laenge[a], laenge[b]);
                std::swap(d[a], d[b]);
                std::swap(f[a], f[b]);
                ++i;
                --j;
            }
        } while (i <= j);
        if (j - l < r - i) {
            if (l < j) {
                laengensortieren(laenge, d, f, l, j);
            }
            l = i;
        } else {
            if (i < r) {
                laengensortieren(laenge, d, f, i, r);
            }
            r = j;
        }
    }
}

}  // namespace

void paaresortieren(std::vector<std::string>& d, std::vector<std::string>& f) {
    if (d.size() < 2 || f.size() != d.size()) {
        return;
    }
    std::vector<int> laenge(d.size());
    for (size_t k = 0; k < d.size(); ++k) {
        laenge[k] = textlaenge(d[k]);
    }
    laengensortieren(laenge, d, f, 0, static_cast<std::ptrdiff_t>(d.size()) - 1);
}

namespace {

// A letter of a word: ASCII letters and the letters from U+00C0 on (umlauts,
// accents, Cyrillic); digits, blanks and signs end a word.
bool buchstabe(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

// The character before byte p (0 at the start) and the one at p (0 at the end).
char32_t zeichenvor(std::string_view s, size_t p) {
    size_t a = p;
    while (a > 0 && (static_cast<unsigned char>(s[a - 1]) & 0xC0) == 0x80) {
        --a;
    }
    if (a == 0) {
        return 0;
    }
    --a;
    return utf8lesen(s, a, tfehlerbyte::ersatzzeichen);
}

char32_t zeichenab(std::string_view s, size_t p) {
    return p < s.size() ? utf8lesen(s, p, tfehlerbyte::ersatzzeichen) : 0;
}

// A filter of the 4-byte pieces of a text: an entry whose first or last 4
// bytes are not among them is not in the text, and its search is skipped.
constexpr std::size_t filterbits = 4096;

std::uint16_t vierbytes(std::string_view s, std::size_t p) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        v = (v << 8) | static_cast<unsigned char>(s[p + i]);
    }
    return static_cast<std::uint16_t>((v * 2654435761u) >> 20);
}

constexpr std::string_view namenanfang = "\xE2\x81\xA8";   // U+2068 first strong isolate
constexpr std::string_view namenende = "\xE2\x81\xA9";     // U+2069 pop directional isolate

bool markeab(std::string_view s, size_t i) {
    return s.compare(i, namenanfang.size(), namenanfang) == 0 || s.compare(i, namenende.size(), namenende) == 0;
}

// The text without the marks of names, and which of its bytes belong to a
// name (a mark without its end protects up to the end of the text). Inside
// a name a start mark takes the mark behind it as the name's own, so a name
// keeps whatever it holds.
std::string namenheraus(std::string_view s, std::vector<char>* imnamen) {
    std::string klar;
    klar.reserve(s.size());
    bool drin = false;
    size_t i = 0;
    const auto behalten = [&](size_t n) {
        klar.append(s, i, n);
        if (imnamen) {
            imnamen->insert(imnamen->end(), n, drin ? 1 : 0);
        }
        i += n;
    };
    while (i < s.size()) {
        if (s.compare(i, namenanfang.size(), namenanfang) == 0) {
            i += namenanfang.size();
            if (!drin) {
                drin = true;
            } else if (i < s.size() && markeab(s, i)) {
                behalten(namenanfang.size());
            }
            continue;
        }
        if (s.compare(i, namenende.size(), namenende) == 0) {
            drin = false;
            i += namenende.size();
            continue;
        }
        behalten(1);
    }
    return klar;
}

// Whether a text may hold a mark: both marks begin with these bytes.
bool mitmarken(std::string_view s) {
    for (size_t p = s.find(namenanfang[0]); p != std::string_view::npos; p = s.find(namenanfang[0], p + 1)) {
        if (p + 1 < s.size() && s[p + 1] == namenanfang[1]) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::string alsname(std::string_view name) {
    std::string t;
    t.reserve(name.size() + namenanfang.size() + namenende.size());
    t += namenanfang;
    for (size_t i = 0; i < name.size(); ++i) {
        if (markeab(name, i)) {
            t += namenanfang;                  // the name's own mark follows
        }
        t += name[i];
    }
    t += namenende;
    return t;
}

std::string ohnenamenmarken(std::string_view text) {
    if (!mitmarken(text)) {
        return std::string(text);
    }
    return namenheraus(text, nullptr);
}

int textlaenge(std::string_view utf8) {
    return utf16laenge(utf8);
}

void tabellezerlegen(std::string_view bytes, tpaarliste& paare, bool& unicode) {
    std::string_view ohnebom = bytes;
    if (beginntmit(ohnebom, "\xEF\xBB\xBF")) {
        ohnebom.remove_prefix(3);
    }
    std::string text;
    unicode = utf8gueltig(ohnebom) && !zeilen(ohnebom).empty();
    // The undefined bytes keep their own value, as the system's conversion
    // does, so a table written as Windows-1252 reads as it always did.
    text = unicode ? std::string(ohnebom) : windows1252zuutf8(bytes, tcp1252luecke::steuerzeichen);
    const std::vector<std::string_view> z = zeilen(text);
    size_t i = 0;
    while (i < z.size()) {
        const std::string_view d = z[i];
        if (textlaenge(d) < 3 || !beginntmit(d, "D:")) {
            ++i;
            continue;
        }
        if (i + 1 >= z.size()) {
            break;
        }
        const std::string_view f = z[i + 1];
        i += 2;
        if (textlaenge(f) < 3 || !beginntmit(f, "F:")) {
            continue;                          // the pair is dropped with its second line
        }
        paare.emplace_back(zeilentext(d), zeilentext(f));
    }
}

ttranslate::ttranslate(std::string_view nname, rtabellenordner ordner) : ordner_(std::move(ordner)) {
    lesen(nname, 0);
    std::string marke;
    if (!ordner_.windows.empty() && dateibytes(ordner_.windows + std::string(nachlademarke), marke)) {
        const std::vector<std::string_view> z = zeilen(marke);
        nachlademodus = !z.empty() && z[0] == nachladesatz;
    }
}

ttranslate::rtabelle ttranslate::tabelle(int sprache) {
    switch (sprache) {
    case 3:  return {deutsch_es, spanish, spanishindex_};
    case 4:  return {deutsch_ru, russisch, russischindex_};
    default: return {deutsch, english, englishindex_};
    }
}

bool ttranslate::tabelleeinlesen(const std::string& datei, rtabelle t) {
    std::string bytes;
    if (!dateibytes(datei, bytes)) {
        return false;
    }
    tpaarliste paare;
    bool unicode = false;
    tabellezerlegen(bytes, paare, unicode);
    tabellendateien.push_back({datei, unicode});
    for (auto& [d, f] : paare) {
        std::string schluessel = d;
        schluessel += '\0';
        schluessel += f;
        if (!t.index.paare.insert(std::move(schluessel)).second) {
            continue;                          // the same pair is kept once
        }
        t.deutsch.push_back(std::move(d));
        t.fremd.push_back(std::move(f));
    }
    paaresortieren(t.deutsch, t.fremd);
    t.index.erstes.clear();
    t.index.laengen.resize(t.deutsch.size());
    t.index.wortgrenzen.resize(t.deutsch.size());
    t.index.vierer.resize(t.deutsch.size());
    for (size_t k = 0; k < t.deutsch.size(); ++k) {
        const std::string& d = t.deutsch[k];
        t.index.erstes.emplace(d, k);
        t.index.laengen[k] = textlaenge(d);
        t.index.wortgrenzen[k] = static_cast<unsigned char>((buchstabe(zeichenab(d, 0)) ? 1 : 0) |
                                                            (buchstabe(zeichenvor(d, d.size())) ? 2 : 0));
        t.index.vierer[k] = d.size() >= 4 ? std::array<std::uint16_t, 2>{vierbytes(d, 0), vierbytes(d, d.size() - 4)}
                                          : std::array<std::uint16_t, 2>{};
    }
    return true;
}

bool ttranslate::lesen(std::string_view dname, int ineueinlesen) {
    fehler_.clear();
    if (linkeshiftgedrueckt() && rechteshiftgedrueckt()) {
        return false;
    }
    std::string haupt;
    std::array<std::string, 2> neben;
    if (ineueinlesen >= 1) {
        if (static_cast<size_t>(ineueinlesen) > gelesenetabellen.size()) {
            return false;
        }
        haupt = gelesenetabellen[static_cast<size_t>(ineueinlesen) - 1];
        neben = nebentabellen_[static_cast<size_t>(ineueinlesen) - 1];
    } else {
        auto suchen = [this](const std::string& name) {
            for (const std::string* o : {&ordner_.programm, &ordner_.aktuell, &ordner_.windows}) {
                if (!o->empty() && dateiexistiert(*o + name)) {
                    return *o + name;
                }
            }
            return std::string();
        };
        const std::string n(dname);
        haupt = suchen(n + ".qor");
        if (haupt.empty()) {
            return false;
        }
        neben[0] = suchen(n + "_es.qor");
        neben[1] = suchen(n + "_ru.qor");
    }
    if (!tabelleeinlesen(haupt, tabelle(2))) {
        fehler_ = "Übersetzungstabelle nicht lesbar: " + haupt;
        return false;
    }
    // A set without a Spanish or Russian file leaves the languages that an
    // earlier set brought available.
    std::array<std::string, 2> gelesen;
    if (!neben[0].empty() && tabelleeinlesen(neben[0], tabelle(3))) {
        gelesen[0] = neben[0];
        if (ineueinlesen == 0) {
            dateiname_es = neben[0];
            spanischvorhanden = schalterja;
        }
    }
    if (!neben[1].empty() && tabelleeinlesen(neben[1], tabelle(4))) {
        gelesen[1] = neben[1];
        if (ineueinlesen == 0) {
            dateiname_ru = neben[1];
            russischvorhanden = schalterja;
        }
    }
    if (ineueinlesen == 0) {
        gelesenetabellen.push_back(haupt);
        nebentabellen_.push_back(gelesen);
    }
    mytranslate = !deutsch.empty();
    return true;
}

void ttranslate::init() {
    for (int sprache = 2; sprache <= 4; ++sprache) {
        rtabelle t = tabelle(sprache);
        t.deutsch.clear();
        t.fremd.clear();
        t.index = {};
    }
}

int ttranslate::wirksamesprache() const {
    if (!spanishavailable() && !russianavailable()) {
        return mytranslate && schalter_dialog_uebersetzen == 1 ? 2 : 1;
    }
    int v = allesuebersetzen_de_uk_es_ru;
    if (v < 0 || v > 4 || (v == 3 && !spanishavailable()) || (v == 4 && !russianavailable())) {
        v = 0;                                 // a language without its table is not shown
    }
    if (v == 0) {
        v = schalter_dialog_uebersetzen == 1 ? 2 : 1;
    }
    if (v == 2 && !mytranslate) {
        v = 1;
    }
    return v;
}

bool ttranslate::schalter_dialog_uebersetzengesetzt() const {
    return wirksamesprache() > 1;
}

int ttranslate::welchespracheistaktiv() const {
    return wirksamesprache();
}

namespace {

// A text not found whole: its names' marks dropped, and with anz_c_sub its
// parts replaced. Apart from the lookup so that the lookup stays small.
template <class tindex>
[[gnu::noinline]] std::string teiltexte(std::string_view s, int anz_c_sub, const std::vector<std::string>& d,
                                        const std::vector<std::string>& f, const tindex& index) {
    std::vector<char> imnamen;
    std::string text;
    if (mitmarken(s)) {
        text = namenheraus(s, &imnamen);
    } else if (anz_c_sub > 0) {
        text = s;
        imnamen.assign(text.size(), 0);
    } else {
        return std::string(s);
    }
    if (anz_c_sub <= 0) {
        return text;
    }
    // Each entry, longest first, takes the first place of the text where
    // it stands as whole words on bytes no longer entry and no name has
    // taken; the foreign texts go in at those places at the end.
    std::vector<char>& belegt = imnamen;
    std::vector<std::pair<size_t, size_t>> stellen;    // position, entry
    std::bitset<filterbits> vierer;
    for (size_t p = 0; p + 4 <= text.size(); ++p) {
        vierer.set(vierbytes(text, p));
    }
    for (size_t k = 0; k < d.size(); ++k) {
        if (index.laengen[k] < anz_c_sub) {
            continue;
        }
        const std::string& deutschertext = d[k];
        const size_t n = deutschertext.size();
        if (n == 0 || n > text.size() ||
            (n >= 4 && (!vierer[index.vierer[k][0]] || !vierer[index.vierer[k][1]]))) {
            continue;
        }
        for (size_t p = text.find(deutschertext); p != std::string::npos; p = text.find(deutschertext, p + 1)) {
            if (std::find(belegt.begin() + static_cast<std::ptrdiff_t>(p),
                          belegt.begin() + static_cast<std::ptrdiff_t>(p + n), 1) !=
                belegt.begin() + static_cast<std::ptrdiff_t>(p + n)) {
                continue;
            }
            const unsigned char grenzen = index.wortgrenzen[k];
            if (((grenzen & 1) != 0 && buchstabe(zeichenvor(text, p))) ||
                ((grenzen & 2) != 0 && buchstabe(zeichenab(text, p + n)))) {
                continue;
            }
            std::fill(belegt.begin() + static_cast<std::ptrdiff_t>(p),
                      belegt.begin() + static_cast<std::ptrdiff_t>(p + n), 1);
            stellen.emplace_back(p, k);
            break;
        }
    }
    if (stellen.empty()) {
        return text;
    }
    std::sort(stellen.begin(), stellen.end());
    std::string ergebnis;
    size_t bis = 0;
    for (const auto& [p, k] : stellen) {
        ergebnis.append(text, bis, p - bis);
        ergebnis += f[k];
        bis = p + d[k].size();
    }
    ergebnis.append(text, bis, std::string::npos);
    return ergebnis;
}

}  // namespace

std::string ttranslate::uebersetzen(std::string_view s, int anz_c_sub, int werbinich) const {
    const bool fremdtabellen = spanishavailable() || russianavailable();
    const int sprache = wirksamesprache();
    if (fremdtabellen) {
        if (sprache == 1) {
            return ohnenamenmarken(s);
        }
    } else if (!mytranslate || (werbinich == 2 && schalter_dialog_uebersetzen == 0) ||
               (werbinich == 1 && schalter_graphik_uebersetzen == 0)) {
        return ohnenamenmarken(s);
    }
    const std::vector<std::string>* d = &deutsch;
    const std::vector<std::string>* f = &english;
    const rpaarindex* index = &englishindex_;
    if (sprache == 3) {
        d = &deutsch_es, f = &spanish, index = &spanishindex_;
    } else if (sprache == 4) {
        d = &deutsch_ru, f = &russisch, index = &russischindex_;
    }
    try {
        // Looked up as it is, without a copy: no German text of the tables
        // holds a name's mark, so a text with a name is never found whole.
        const auto treffer = index->erstes.find(s);
        if (treffer != index->erstes.end()) {
            return (*f)[treffer->second];
        }
        return teiltexte(s, anz_c_sub, *d, *f, *index);
    } catch (const std::bad_alloc&) {
        // No memory for the copies: the text stays untranslated.
        return ohnenamenmarken(s);
    }
}

void ttranslate::autoeinstlesen() {
    if (!vorhanden()) {
        return;
    }
    const std::string& programm = programminfo.programmname;
    // The registry is outside input: a value the switch cannot hold gives
    // the switch its default.
    const struct {
        int* ziel;
        std::string_view name;
        int kleinster, groesster, schritt, vorgabe;
    } schalter[] = {
        {&schalter_dialog_uebersetzen, "schalter_dialog_uebersetzen", 0, 1, 1, 1},
        {&schalter_graphik_uebersetzen, "schalter_graphik_uebersetzen", 0, 2, 2, 2},
        {&allesuebersetzen_de_uk_es_ru, "allesuebersetzen_de_uk_es_ru", 0, 4, 1, 0},
    };
    for (const auto& s : schalter) {
        std::int32_t wert = 0;
        if (!plattform.registry->lieszahl(programm, s.name, wert)) {
            // Nothing stored yet: a German system starts untranslated.
            if (deutschesystemsprache()) {
                schalter_dialog_uebersetzen = 0;
                schalter_graphik_uebersetzen = 0;
                allesuebersetzen_de_uk_es_ru = 1;
            }
            return;
        }
        const bool gueltig = wert >= s.kleinster && wert <= s.groesster && (wert - s.kleinster) % s.schritt == 0;
        *s.ziel = gueltig ? wert : s.vorgabe;
    }
}

void ttranslate::autoeinstspeichern() const {
    if (!vorhanden()) {
        return;
    }
    const std::string& programm = programminfo.programmname;
    (void)plattform.registry->schreibezahl(programm, "schalter_dialog_uebersetzen", schalter_dialog_uebersetzen);
    (void)plattform.registry->schreibezahl(programm, "schalter_graphik_uebersetzen", schalter_graphik_uebersetzen);
    (void)plattform.registry->schreibezahl(programm, "allesuebersetzen_de_uk_es_ru", allesuebersetzen_de_uk_es_ru);
}

std::string ttranslate::gethelpname(std::string_view s) const {
    const std::string name = dateinameohneordner(std::string(s));
    const std::string endung = dateiendung(name);
    if (!vorhanden()) {
        return endung.empty() ? std::string(s) + ".hlp" : std::string(s);
    }
    const std::string sprache = schalter_dialog_uebersetzen == 1 ? "-e" : "-d";
    return endungersetzen(name, sprache + (endung.empty() ? std::string(".hlp") : endung));
}

bool ttranslate::edit(tfensterid ansicht) {
    tdiazuvo& d = hauptdialog;
    const bool es = spanishavailable();
    const bool ru = russianavailable();
    const bool sprachliste = es || ru;
    std::vector<int> sprachen;                 // the language value of each list entry
    int liste = 0;
    int dialogkreuz = 0;
    int graphikkreuz = 0;
    int y = 0;
    int ende = 0;
    if (sprachliste) {
        if (allesuebersetzen_de_uk_es_ru == 0) {
            allesuebersetzen_de_uk_es_ru = schalter_dialog_uebersetzen == 1 ? 2 : 1;
        }
        d.init(ansicht, "?", 1);
        std::string text;
        std::string eintraege;
        if (es && ru) {
            text = "Sprache / Language / Idioma / Язык:";
            eintraege = "Deutsch|English|Español|Русский|";
            sprachen = {1, 2, 3, 4};
        } else if (es) {
            text = "Sprache / Language / Idioma:";
            eintraege = "Deutsch|English|Español|";
            sprachen = {1, 2, 3};
        } else {
            text = "Sprache / Language / Язык:";
            eintraege = "Deutsch|English|Русский|";
            sprachen = {1, 2, 4};
        }
        d.add(0, 0, text, dialogart::text, 1);
        const int aktuell = wirksamesprache();
        int vorwahl = 1;
        for (size_t k = 0; k < sprachen.size(); ++k) {
            if (sprachen[k] == aktuell) {
                vorwahl = static_cast<int>(k) + 1;
            }
        }
        liste = d.addcombo(0, 32, uebersetzedialog(eintraege), 200, 200, vorwahl, 1);
        y = 88;
        ende = 32;
    } else {
        d.init(ansicht, "Translation", 1);
        dialogkreuz = d.add(0, 0, uebersetzedialog("Dialoge + Menüs übersetzen (translate dialogues, menus)"),
                            tdiazuvo::setze56(schalter_dialog_uebersetzen == 1), 1);
        graphikkreuz = d.add(0, 28, uebersetzedialog("Graphiktexte übersetzen (translate graphics)"),
                             tdiazuvo::setze56(schalter_graphik_uebersetzen == 2), 1);
        y = 84;
        ende = 28;
    }
    if (!tabellendateien.empty()) {
        const int erste = y;
        for (const typunicode& t : tabellendateien) {
            d.add(0, y, kleinbuchstaben(dateinameohneordner(t.dname)), dialogart::text, 1);
            d.add(200, y, t.bunicode ? "Unicode" : "Ansi", dialogart::text, 1);
            y += 22;
        }
        const int letzte = y - 22;
        d.addumrahmung({.links = 0, .oben = erste, .zeichen = 40, .unten = letzte}, "Unicode / Ansi", 1);
        ende = letzte + 12;
    }
    d.add(0, ende + 36, "&OK        ", dialogart::ok, 1);
    const int abbruch = d.add(150, ende + 36, "&Cancel    ", dialogart::abbruch, 1);
    int nachladen = 0;
    if (!sprachliste && nachlademodus && !deutsch.empty()) {
        nachladen = d.add(0, ende + 68, "Wiedereinlesen (Reload)    ", dialogart::knopf, 1);
    }
    const int knopf = d.doit(sprachliste && ru);
    // A dialog that could not be shown confirms nothing.
    if (knopf == abbruch || knopf <= 0) {
        return false;
    }
    if (sprachliste) {
        const int wahl = d.getlistcombosel(liste);
        if (wahl >= 1 && wahl <= static_cast<int>(sprachen.size())) {
            allesuebersetzen_de_uk_es_ru = sprachen[static_cast<size_t>(wahl) - 1];
        }
    } else {
        schalter_dialog_uebersetzen = d.getbool(dialogkreuz) ? 1 : 0;
        schalter_graphik_uebersetzen = d.getbool(graphikkreuz) ? 2 : 0;
    }
    if (nachladen > 0 && knopf == nachladen) {
        plattform.system->mauszeiger(tmauszeiger::sanduhr);
        const int zeilen = neueinlesen();
        plattform.system->mauszeiger(tmauszeiger::pfeil);
        programmmeldunguebersetzt(uebersetzedialog("Info"), ganzzahltext(zeilen, 0) + " Zeilen neu gelesen !|",
                                  "OK      |", 1);
    }
    basisumgebung->tooltipswechseln();
    return true;
}

int ttranslate::neueinlesen() {
    init();
    tabellendateien.clear();
    const size_t n = gelesenetabellen.size();
    for (size_t i = 1; i <= n; ++i) {
        lesen("", static_cast<int>(i));
    }
    mytranslate = !deutsch.empty();
    return static_cast<int>(deutsch.size());
}

std::string uebersetze(std::string_view text, int anz_c_sub, int werbinich) {
    std::string ergebnis = uebersetzer ? uebersetzer->uebersetzen(text, anz_c_sub, werbinich) : ohnenamenmarken(text);
    if (textsammler) {
        textsammler->gefragt(text, anz_c_sub, werbinich, ergebnis);
    }
    return ergebnis;
}

std::string uebersetzegraphik(std::string_view text) {
    return uebersetze(text, 0, 1);
}

std::string uebersetzedialog(std::string_view text) {
    return uebersetze(text, 0, 2);
}

namespace {

// Translates with the dialog switch on and the given language value for
// the length of one call.
std::string uebersetzein(std::string_view text, int sprache, bool verfuegbar) {
    if (!uebersetzer) {
        std::string ergebnis = ohnenamenmarken(text);
        if (textsammler && sprache == 2) {
            textsammler->gefragt(text, 0, 2, ergebnis);
        }
        return ergebnis;
    }
    ttranslate& u = *uebersetzer;
    const int schalter = u.schalter_dialog_uebersetzen;
    const int wert = u.allesuebersetzen_de_uk_es_ru;
    u.schalter_dialog_uebersetzen = 1;
    if (verfuegbar) {
        u.allesuebersetzen_de_uk_es_ru = sprache;
    }
    std::string ergebnis = u.uebersetzen(text, 0, 2);
    u.schalter_dialog_uebersetzen = schalter;
    u.allesuebersetzen_de_uk_es_ru = wert;
    if (textsammler && sprache == 2) {
        textsammler->gefragt(text, 0, 2, ergebnis);
    }
    return ergebnis;
}

}  // namespace

std::string uebersetzeenglisch(std::string_view text) {
    return uebersetzein(text, 2, true);
}

std::string uebersetzespanisch(std::string_view text) {
    return uebersetzein(text, 3, uebersetzer && uebersetzer->spanishavailable());
}

std::string uebersetzerussisch(std::string_view text) {
    return uebersetzein(text, 4, uebersetzer && uebersetzer->russianavailable());
}
