#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Typed values, report lines and pasted number tables as clipboard text.

// Clipboard text at or above this many bytes (with the line ends and the
// terminating zero) is refused.
constexpr std::size_t klemmbrettgrenze = 1000001;

// The lines of a clipboard text: a line feed ends a line and goes with a
// carriage return right before it; a last line without one is kept when
// it is not empty.
std::vector<std::string> klemmbrettzeilen(std::string_view text);
// The same into zeilen, reusing the strings it holds.
void klemmbrettzeilen(std::string_view text, std::vector<std::string>& zeilen);

// The text of a clipboard block (tzwischenablage::blocklesen), which another
// program may have filled: no further than the block and up to its first
// terminating zero. The ordinary format's UTF-16 units become UTF-8 (an odd
// last byte is no unit, a surrogate without its partner U+FFFD); the
// private format's bytes stay as they are.
std::string ablagetext(std::string_view block, bool privat);
// The clipboard's text of that format, decoded; false when there is none.
bool ablagetextlesen(std::string& text, bool privat);

// One value per line, read back in the order written. The plus methods
// append a line; the get methods read the line at the cursor, always move
// the cursor on, and are false only past the last line (a value that does
// not parse, or lies outside its type, reads as 0).
class tklemmbrett {
public:
    std::vector<std::string> zeichenketten;
    int mycount = 0;
    // Values read since init that did not parse, lay outside their type or
    // were not finite (each still read as the get method says).
    int unlesbar = 0;

    void init();
    void setcountaufnull() { mycount = 0; }
    bool istleer() const { return mycount >= static_cast<int>(zeichenketten.size()); }
    bool nichtsdrin() const { return zeichenketten.empty(); }

    // A text that one line cannot carry (a character above code 255, or a
    // tab) goes in the line codec's form.
    bool plusstr(std::string_view s1);
    bool getstr(std::string& s1);
    bool plusbyte(std::uint8_t i);
    bool getbyte(std::uint8_t& b);
    bool pluschar(char32_t i);                 // one character, as UTF-8
    bool getchar(char32_t& b);                 // false also for an empty line
    bool plusint(std::int32_t i);
    bool getint(std::int32_t& i);
    bool plussint(std::int8_t i);
    bool getsint(std::int8_t& i);
    bool pluslint(std::int32_t i);
    bool getlint(std::int32_t& i);
    bool plussing(float r);                    // fixed form, nine decimals
    bool getsing(float& r);
    bool plusdoub(double r);
    bool getdoub(double& r);

    // All lines to the clipboard: the private format, or ordinary text when
    // nurtext. False (after a message) when the text is too large.
    bool schreiben(bool nurtext);
    // Replaces the lines by the private format's; false when it is absent.
    bool lesen();

private:
    const std::string* naechste();
    std::string puffer_;                       // the last block read, kept for its memory
};

// Report lines copied as ordinary text.
class ttextklemmbrett {
public:
    std::unique_ptr<tklemmbrett> ck;

    bool init();
    int add(std::string_view s, int sc);       // translated first when sc is not 0
    int nadd(std::string_view s);              // translated by part replacement
    bool kopieren(bool mitinfo);

private:
    tklemmbrett& sammler();
};

// A number table pasted from a spreadsheet or text editor.
class tklemmbrett_auslesen {
public:
    std::vector<std::string> zeichenketten;
    int anzzeilengelesen = 0;
    int anzzahlenprozeile = 0;
    int maxanzwerte = 0;
    std::vector<char> delimiter{'\t', ' ', ';'};   // in the order of trial
    std::vector<std::vector<double>> a_double;     // row 1 first

    int anzdelimiter() const { return static_cast<int>(delimiter.size()); }
    void add_delimiter(char c) { delimiter.push_back(c); }
    // Reads the ordinary clipboard text; keeps at most nmaxanzwerte - 1 rows
    // of nanzzahlenprozeile numbers. False, with nothing changed, when the
    // clipboard holds no text.
    bool lesen(int& anzwertegelesen, int nmaxanzwerte, int nanzzahlenprozeile);
    // Reads a table from a text, as lesen does from the clipboard.
    int tabellelesen(std::string_view text, int nmaxanzwerte, int nanzzahlenprozeile);
    double get_double(int izeile, int ispalte) const;   // 1-based; 0 out of range
};
