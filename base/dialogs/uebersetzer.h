#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "base/schalter.h"
#include "platform/fensterid.h"

// The translator: every text the user sees is written in German and passes
// through here. Pair tables (German, foreign) come from table files: the
// table name followed by ".qor" (English), "_es.qor" (Spanish) or "_ru.qor"
// (Russian).

// One table file read, for the language dialog's list.
struct typunicode {
    std::string dname;                         // full path
    bool bunicode = false;                     // read as UTF-8, else as Windows-1252
};

// All table files read so far (anztabellendateien is its size).
extern std::vector<typunicode> tabellendateien;

// The folders searched for table files, in this order; each ends with its
// separator. The maintainer's marker file is looked for in the Windows folder.
struct rtabellenordner {
    std::string programm;
    std::string aktuell;
    std::string windows;
};

// A table file's pairs as read: the text and its translation, in file order.
using tpaarliste = std::vector<std::pair<std::string, std::string>>;

// Splits the bytes of a table file into pairs. unicode tells whether they
// were taken as UTF-8 (a leading byte-order mark is skipped) or, because
// they are not valid UTF-8 or yield no line, as Windows-1252.
void tabellezerlegen(std::string_view bytes, tpaarliste& paare, bool& unicode);

// Orders a pair table by the length of the German text, longest first,
// moving the foreign list along (Hoare's quicksort with the middle pivot;
// equally long entries end where it leaves them).
void paaresortieren(std::vector<std::string>& deutsch, std::vector<std::string>& fremd);

// Text length in UTF-16 units, the measure of the table order and of the
// part-text replacement.
int textlaenge(std::string_view utf8);

// Name of the maintainer's marker file in the Windows folder and the
// sentence its first line must hold to switch the reload mode on.
inline constexpr std::string_view nachlademarke = "kruv_tabellen_nachladen.txt";
inline constexpr std::string_view nachladesatz = "Frau Lena malt den Bogen neunmal grau.";

class ttranslate {
public:
    bool mytranslate = false;
    bool nachlademodus = false;
    int schalter_dialog_uebersetzen = 1;       // 1 translate dialog and menu texts, 0 not
    int schalter_graphik_uebersetzen = 2;      // 2 translate picture texts, 0 not
    int allesuebersetzen_de_uk_es_ru = 0;      // 0 not chosen, 1 German, 2 English, 3 Spanish, 4 Russian
    int spanischvorhanden = schalternein;      // 5 a Spanish table was found, 6 not
    int russischvorhanden = schalternein;
    std::vector<std::string> gelesenetabellen;
    // Three pair tables: entry k of a German list and of its foreign list
    // form one pair; each table is ordered longest German text first.
    std::vector<std::string> deutsch, english;
    std::vector<std::string> deutsch_es, spanish;
    std::vector<std::string> deutsch_ru, russisch;
    std::string dateiname_es;
    std::string dateiname_ru;

    // Reads the table set nname from the folders and checks for the
    // maintainer's marker file.
    ttranslate(std::string_view nname, rtabellenordner ordner);

    // Reads a table set: with ineueinlesen 0 dname is searched in the
    // folders; with i >= 1 entry i of gelesenetabellen is read again. True
    // when a main table was read; a missing or unreadable main table
    // changes nothing and fehler() tells why.
    bool lesen(std::string_view dname, int ineueinlesen);
    // werbinich: 1 picture text, 2 dialog or menu text. German entries of
    // at least anz_c_sub characters replace parts of s when no entry
    // matches the whole (0: whole texts only); a part stands only for whole
    // words, never for the front or end of a longer word, and each entry
    // takes the first place no longer entry took. Names marked by alsname
    // stay as they are; their marks are dropped whatever is translated.
    std::string uebersetzen(std::string_view s, int anz_c_sub, int werbinich) const;
    void init();                               // empties the pair tables
    bool vorhanden() const { return !deutsch.empty(); }
    bool aktiviert() const { return true; }
    bool schalter_dialog_uebersetzengesetzt() const;
    // 1 German, 2 English, 3 Spanish, 4 Russian: the language texts are shown in.
    int welchespracheistaktiv() const;
    bool spanishavailable() const { return spanischvorhanden == schalterja; }
    bool russianavailable() const { return russischvorhanden == schalterja; }
    // The switches in the registry under the key of the program's name
    // (programminfo.programmname).
    void autoeinstlesen();
    void autoeinstspeichern() const;
    std::string gethelpname(std::string_view s) const;
    // The language dialog over the view window; true when confirmed.
    bool edit(tfensterid ansicht);
    // The maintainer's reload: every table read so far is read again; the
    // number of English pairs afterwards.
    int neueinlesen();
    const std::string& fehler() const { return fehler_; }

private:
    struct rpaarindex {
        std::unordered_set<std::string> paare;                // German + '\0' + foreign
        // German text -> first position, found by a string_view without a copy.
        struct rtexthash {
            using is_transparent = void;
            size_t operator()(std::string_view t) const noexcept { return std::hash<std::string_view>{}(t); }
        };
        std::unordered_map<std::string, size_t, rtexthash, std::equal_to<>> erstes;
        std::vector<int> laengen;                             // textlaenge of each German text
        std::vector<unsigned char> wortgrenzen;               // 1: begins with a letter, 2: ends with one
        std::vector<std::array<std::uint16_t, 2>> vierer;     // filter bits of the first and last 4 bytes
    };
    struct rtabelle {
        std::vector<std::string>& deutsch;
        std::vector<std::string>& fremd;
        rpaarindex& index;
    };
    bool tabelleeinlesen(const std::string& datei, rtabelle tabelle);
    rtabelle tabelle(int sprache);
    // The language texts are shown in: 1 German, 2 English, 3 Spanish, 4 Russian.
    int wirksamesprache() const;

    rtabellenordner ordner_;
    std::string fehler_;
    rpaarindex englishindex_, spanishindex_, russischindex_;
    // Spanish and Russian file read with each entry of gelesenetabellen.
    std::vector<std::array<std::string, 2>> nebentabellen_;
};

// The one translator, made by the shell with the frame window.
extern std::unique_ptr<ttranslate> uebersetzer;

// Collecting mode: while one is installed, every text asked for through the
// wrappers below is handed to it first, with the part length and the kind of
// the call (werbinich), and with what the call gives back; every text the
// plotting layer draws comes as well, with werbinich 0, as the picture shows
// it. The table tools and tests use it to learn which texts the program asks
// for and shows.
struct ttextsammler {
    ttextsammler() = default;
    ttextsammler(const ttextsammler&) = delete;
    ttextsammler& operator=(const ttextsammler&) = delete;
    virtual ~ttextsammler() = default;
    virtual void gefragt(std::string_view text, int anz_c_sub, int werbinich, std::string_view ergebnis) = 0;
};
extern ttextsammler* textsammler;  // null: not collecting

// A name from outside (a file or folder, a soil or a quantity named in a
// file) put into a text that is translated: the translator leaves it as it
// is and drops the marks. Only for texts that pass the translator (or
// ohnenamenmarken): a text shown as given would show the marks.
std::string alsname(std::string_view name);
std::string ohnenamenmarken(std::string_view text);

// Wrappers over the one translator; without it the text comes back as it is
// (without the marks of names).
std::string uebersetze(std::string_view text, int anz_c_sub, int werbinich);
std::string uebersetzegraphik(std::string_view text);
std::string uebersetzedialog(std::string_view text);
std::string uebersetzeenglisch(std::string_view text);
std::string uebersetzespanisch(std::string_view text);
std::string uebersetzerussisch(std::string_view text);
