/*
 * Tests the conversions between Windows-1252, UTF-8 and UTF-16 and the functions that count and
 * cut text by characters or UTF-16 units. Expected Windows-1252 results come from a table and a
 * small encoder in this test, so the codec is not compared with itself. Ill-formed input runs
 * through both ways of treating a bad byte: as U+FFFD or as the byte's own value. The cutting
 * tests check that a limit falling inside a character leaves that character out.
 */
#include "base/textcodec.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace textcodec_test {

namespace {

// Windows-1252 0x80..0x9F as UTF-8; nullptr for the five undefined bytes.
constexpr const char* oben[32] = {
    "€", nullptr, "‚", "ƒ", "„", "…", "†", "‡", "ˆ", "‰", "Š", "‹", "Œ", nullptr, "Ž", nullptr,
    nullptr, "‘", "’", "“", "”", "•", "–", "—", "˜", "™", "š", "›", "œ", nullptr, "ž", "Ÿ"};

// Expected UTF-8 for one byte: ASCII stays, the upper range follows from its number, and 0x80 to
// 0x9F is looked up. Only the five undefined bytes depend on luecke.
std::string erwartet1252(unsigned b, tcp1252luecke luecke) {
    if (b < 0x80) {
        return std::string(1, static_cast<char>(b));
    }
    if (b >= 0xA0) {                           // Latin-1: U+00A0..U+00FF
        // Two-byte form of a code below 0x100: for 0xE4 the top two bits give 0xC3 and the low six
        // give 0xA4.
        return {static_cast<char>(0xC0 | (b >> 6)), static_cast<char>(0x80 | (b & 0x3F))};
    }
    if (oben[b - 0x80] != nullptr) {
        return oben[b - 0x80];
    }
    // Undefined bytes become either the control character of the same number, 0x81 giving C2 81,
    // or U+FFFD.
    return luecke == tcp1252luecke::steuerzeichen ? std::string{'\xC2', static_cast<char>(b)} : "\xEF\xBF\xBD";
}

// Decodes a whole text one character at a time. utf8lesen moves pos itself and must advance by at
// least one byte even on an error, or this loop would not end.
std::u32string dekodiert(std::string_view t, tfehlerbyte fehler) {
    std::u32string aus;
    for (std::size_t pos = 0; pos < t.size();) {
        aus += utf8lesen(t, pos, fehler);
    }
    return aus;
}

}  // namespace

TEST(textcodec, windows1252allebytes) {
    for (const auto luecke : {tcp1252luecke::steuerzeichen, tcp1252luecke::ersatzzeichen}) {
        std::string alle, soll;
        for (unsigned b = 0; b < 256; ++b) {
            SCOPED_TRACE(b);
            // Built with an explicit length, because byte 0 would end a C string.
            const std::string ein(1, static_cast<char>(b));
            const std::string e = erwartet1252(b, luecke);
            EXPECT_EQ(windows1252zuutf8(ein, luecke), e);
            // Back to the byte for every character the code page defines, and
            // for no control that stands in for an undefined byte.
            const bool definiert = b < 0x80 || b >= 0xA0 || oben[b - 0x80] != nullptr;
            std::size_t pos = 0;
            unsigned char zurueck = 0;
            // An undefined byte decodes to its control character or to U+FFFD, and neither may be
            // turned back into a byte.
            EXPECT_EQ(windows1252byte(utf8lesen(e, pos, tfehlerbyte::ersatzzeichen), zurueck), definiert);
            if (definiert) {
                EXPECT_EQ(zurueck, b);
            }
            alle += ein;
            soll += e;
        }
        // All 256 bytes in one text must give the same as the single conversions joined, so no
        // byte may influence its neighbours.
        EXPECT_EQ(windows1252zuutf8(alle, luecke), soll);
    }
}

// Runs of ASCII of every length before and after a byte above 0x7F, into
// a target that keeps its storage and loses what it held.
TEST(textcodec, windows1252laeufe) {
    // Starts with content and is reused in each round, so leftovers of an earlier, longer result
    // would show.
    std::string ziel = "alt";
    for (std::size_t vor = 0; vor <= 20; ++vor) {
        for (std::size_t nach = 0; nach <= 20; nach += 7) {
            // With 0x41 the whole text is ASCII, from 1 to 35 characters long; 0x81 is one of the
            // undefined bytes.
            for (const unsigned char b : {0x41, 0x80, 0x81, 0xE4, 0xFF}) {
                const std::string ein = std::string(vor, 'x') + static_cast<char>(b) + std::string(nach, 'y');
                const std::string soll =
                    std::string(vor, 'x') + erwartet1252(b, tcp1252luecke::steuerzeichen) + std::string(nach, 'y');
                windows1252zuutf8(ein, tcp1252luecke::steuerzeichen, ziel);
                EXPECT_EQ(ziel, soll) << vor << " " << nach << " " << unsigned{b};
                EXPECT_EQ(windows1252zuutf8(ein, tcp1252luecke::steuerzeichen), soll);
            }
        }
    }
    // Empty input must clear the target as well, not leave the last result in it.
    windows1252zuutf8("", tcp1252luecke::steuerzeichen, ziel);
    EXPECT_TRUE(ziel.empty());
}

// Some literals are split, as in "\xFF" "A", because a hex escape takes in all hex digits that
// follow and would swallow the letter.
TEST(textcodec, utf8lesen) {
    constexpr char32_t fffd = 0xFFFD;
    // In a faulty sequence each byte counts as its own error, and reading resumes at the next
    // byte. E2 82 before A gives two replacements and then A; C3 before C3 A4 gives one
    // replacement and then the complete character.
    const struct {
        std::string_view name, text;
        std::u32string ersatz, eigen;          // with U+FFFD, with the byte's own value
    } faelle[] = {
        {"ascii", "A", U"A", U"A"},
        {"two bytes", "\xC3\xA4", U"\u00E4", U"\u00E4"},
        {"three bytes", "\xE2\x82\xAC", U"\u20AC", U"\u20AC"},
        {"four bytes", "\xF0\x9F\x98\x80", U"\U0001F600", U"\U0001F600"},
        {"smallest of each length", "\xC2\x80\xE0\xA0\x80\xF0\x90\x80\x80", U"\u0080\u0800\U00010000",
         U"\u0080\u0800\U00010000"},
        {"largest", "\xF4\x8F\xBF\xBF", U"\U0010FFFF", U"\U0010FFFF"},
        {"around the surrogates", "\xED\x9F\xBF\xEE\x80\x80", U"\uD7FF\uE000", U"\uD7FF\uE000"},
        {"overlong slash", "\xC0\xAF", {fffd, fffd}, {0xC0, 0xAF}},
        {"overlong 7F", "\xC1\xBF", {fffd, fffd}, {0xC1, 0xBF}},
        {"overlong three", "\xE0\x80\xAF", {fffd, fffd, fffd}, {0xE0, 0x80, 0xAF}},
        {"overlong four", "\xF0\x8F\xBF\xBF", {fffd, fffd, fffd, fffd}, {0xF0, 0x8F, 0xBF, 0xBF}},
        {"surrogate D800", "\xED\xA0\x80", {fffd, fffd, fffd}, {0xED, 0xA0, 0x80}},
        {"surrogate DFFF", "\xED\xBF\xBF", {fffd, fffd, fffd}, {0xED, 0xBF, 0xBF}},
        {"above 10FFFF", "\xF4\x90\x80\x80", {fffd, fffd, fffd, fffd}, {0xF4, 0x90, 0x80, 0x80}},
        {"lead F5", "\xF5\x80\x80\x80", {fffd, fffd, fffd, fffd}, {0xF5, 0x80, 0x80, 0x80}},
        {"lead FF", "\xFF" "A", {fffd, 'A'}, {0xFF, 'A'}},
        {"stray continuation", "\x80" "A\xBF", {fffd, 'A', fffd}, {0x80, 'A', 0xBF}},
        {"cut at the end", "A\xF0\x9F\x98", {'A', fffd, fffd, fffd}, {'A', 0xF0, 0x9F, 0x98}},
        {"cut by a letter", "\xE2\x82" "A\xC3" "B", {fffd, fffd, 'A', fffd, 'B'}, {0xE2, 0x82, 'A', 0xC3, 'B'}},
        {"cut by a lead byte", "\xC3\xC3\xA4", {fffd, 0xE4}, {0xC3, 0xE4}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(dekodiert(f.text, tfehlerbyte::ersatzzeichen), f.ersatz);
        EXPECT_EQ(dekodiert(f.text, tfehlerbyte::eigenerwert), f.eigen);
        // No case in the table contains a real U+FFFD, so finding one in the expected text means
        // the input is invalid. The real one is checked separately below.
        EXPECT_EQ(utf8gueltig(f.text), f.ersatz.find(fffd) == std::u32string::npos);
    }
    EXPECT_TRUE(utf8gueltig(""));
    EXPECT_TRUE(utf8gueltig("\xEF\xBF\xBD"));  // U+FFFD itself is a character
}

TEST(textcodec, utf8anhaengen) {
    // Both sides of each change in length: 7F and 80, 7FF and 800, FFFF and 10000. Values that
    // UTF-8 cannot carry become U+FFFD.
    const struct {
        char32_t c;
        std::string_view utf8;
    } faelle[] = {
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
        {0xD800, "\xEF\xBF\xBD"},              // no surrogate in UTF-8
        {0xDFFF, "\xEF\xBF\xBD"},
        {0x110000, "\xEF\xBF\xBD"},            // no code point
        {0xFFFFFFFF, "\xEF\xBF\xBD"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(static_cast<unsigned>(f.c));
        // Not empty, to show that the character is added behind existing text.
        std::string t = "x";
        utf8anhaengen(t, f.c);
        EXPECT_EQ(t, "x" + std::string(f.utf8));
    }
}

TEST(textcodec, utf16) {
    // U+1F600 less 0x10000 is 0xF600; its upper ten bits, 0x3D, give D83D and its lower ten,
    // 0x200, give DE00.
    EXPECT_EQ(utf8zuutf16("a\xC3\xA4\xF0\x9F\x98\x80", tfehlerbyte::ersatzzeichen), u"a\u00E4\xD83D\xDE00");
    EXPECT_EQ(utf8zuutf16("\xC3" "a", tfehlerbyte::ersatzzeichen), u"\xFFFD" "a");
    EXPECT_EQ(utf8zuutf16("\xC3" "a", tfehlerbyte::eigenerwert), u"\u00C3" "a");
    const struct {
        std::string_view name;
        std::u16string einheiten;
        std::string_view utf8;
    } faelle[] = {
        {"pair", u"\xD83D\xDE00", "\xF0\x9F\x98\x80"},
        {"high at the end", u"a\xD83D", "a\xEF\xBF\xBD"},
        {"lone low", u"\xDE00" "a", "\xEF\xBF\xBD" "a"},
        {"high before a letter", u"\xD83D" "a", "\xEF\xBF\xBD" "a"},
        {"two highs, one pair", u"\xD83D\xD83D\xDE00", "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
        {"low before high", u"\xDE00\xD83D", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"zero kept", std::u16string(1, u'\0'), std::string_view("\0", 1)},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(utf16zuutf8(f.einheiten), f.utf8);
    }
}

TEST(textcodec, laengenundschnitte) {
    const std::string t = "a\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80" "b";   // a ä € emoji b
    // The text has 11 bytes, 5 characters and 6 UTF-16 units; only the emoji counts differently in
    // the last two.
    EXPECT_EQ(utf8zeichen(t), 5);
    EXPECT_EQ(utf16laenge(t), 6);
    EXPECT_EQ(utf8anfang(t, 0), "");
    EXPECT_EQ(utf8anfang(t, 2), "a\xC3\xA4");
    EXPECT_EQ(utf8anfang(t, 5), t);
    // A limit beyond the end returns the whole text.
    EXPECT_EQ(utf8anfang(t, 9), t);
    EXPECT_EQ(utf16anfang(t, 3), "a\xC3\xA4\xE2\x82\xAC");
    EXPECT_EQ(utf16anfang(t, 4), "a\xC3\xA4\xE2\x82\xAC");  // the emoji takes two units
    EXPECT_EQ(utf16anfang(t, 5), "a\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80");
    EXPECT_EQ(utf16anfang(t, 6), t);
    // A negative limit is treated like 0.
    EXPECT_EQ(utf16anfang(t, -1), "");
    // Fields of a fixed number of characters: cut or padded, never a
    // character split.
    EXPECT_EQ(utf8feld(t, 2), "a\xC3\xA4");
    // Five characters are filled up with two blanks; the width counts characters, not bytes.
    EXPECT_EQ(utf8feld(t, 7), t + "  ");
    EXPECT_EQ(utf8feld("", 3), "   ");
    // The literal is split before the d, which would otherwise be read as part of the hex escape.
    EXPECT_EQ(utf8feld("S\xC3\xBC"
                       "d",
                       2),
              "S\xC3\xBC");
    EXPECT_EQ(utf8feld(t, 0), "");
}

}  // namespace textcodec_test
