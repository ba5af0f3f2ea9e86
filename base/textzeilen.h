#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Line-oriented text of the project files: one value or one group of
// values per line, lines ended by CR LF (read also with LF or a lone CR),
// one-byte texts passed as they stand.

// The standard real form: 23 characters, a blank or '-', one digit, '.',
// 14 digits, 'E', the exponent's sign and four digits (25 is
// " 2.50000000000000E+0001"). Not-a-number and infinities are written as
// "Nan", "+Inf" and "-Inf", right-aligned in the 23 characters.
std::string standardrealtext(double x);
// The same into 23 characters at ziel.
void standardrealzeichen(double x, char* ziel);

// A field that is a number and nothing else (blanks and TABs around it are
// ignored; a point is the decimal separator, "Nan" and "Inf" are numbers).
[[nodiscard]] bool realfeld(std::string_view text, double& wert);
[[nodiscard]] bool ganzfeld(std::string_view text, std::int32_t& wert);
// The first word of a line (blanks and TABs before it skipped) as a
// number; the rest of the line does not count.
[[nodiscard]] bool ersterreal(std::string_view zeile, double& wert);
[[nodiscard]] bool erstesganz(std::string_view zeile, std::int32_t& wert);
// The words of a line, split at any character of trenner; empty words
// are left out.
std::vector<std::string_view> woerter(std::string_view zeile, std::string_view trenner = " \t");
// The fields of a line split at every trenner; empty fields are kept.
std::vector<std::string_view> felder(std::string_view zeile, char trenner);

class tzeilenleser {
public:
    explicit tzeilenleser(std::string_view text) : text_(text) {}

    bool ende() const { return pos_ >= text_.size(); }
    std::int64_t gelesen() const { return zeilen_; }
    // The next line without its end; false at the end of the text.
    [[nodiscard]] bool zeile(std::string_view& z);
    [[nodiscard]] bool text(std::string& z);
    // The first word of the next line as a number; false when the text
    // ends or the word is no number (the line is used up either way).
    [[nodiscard]] bool ganz(std::int32_t& w);
    [[nodiscard]] bool real(double& w);
    // Passes n lines; false when fewer are left.
    [[nodiscard]] bool ueberspringen(std::int64_t n);

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    std::int64_t zeilen_ = 0;
};

class tzeilenschreiber {
public:
    void zeile(std::string_view z) {
        text_.append(z);
        text_.append("\r\n");
    }
    void ganz(std::int32_t w);
    void real(double w);
    void reservieren(std::size_t bytes) { text_.reserve(bytes); }
    // The whole lines another writer made.
    void anhaengen(const tzeilenschreiber& andere) { text_.append(andere.text_); }
    const std::string& text() const { return text_; }
    std::string nehmen() { return std::move(text_); }

private:
    std::string text_;
};
