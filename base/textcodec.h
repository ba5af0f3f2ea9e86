#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// The program's one text codec. Texts are UTF-8 inside; UTF-16 is for the
// system's controls, dialog templates and some file fields; one-byte texts
// in files are Windows-1252.

// What a byte that starts no valid UTF-8 sequence decodes to. Invalid are a
// stray continuation byte, a lead byte of 0xC0, 0xC1 or 0xF5..0xFF, a
// sequence cut short by the end of the text or by a byte that does not
// continue it, an overlong form, a surrogate and anything above U+10FFFF.
// Each such byte is one character on its own; decoding goes on at the next
// byte, so the bytes that followed it are read again.
enum class tfehlerbyte {
    ersatzzeichen,                             // U+FFFD
    eigenerwert,                               // the byte's own value, U+0080..U+00FF
};

// Appends c as UTF-8; a surrogate or a value above U+10FFFF becomes U+FFFD.
void utf8anhaengen(std::string& t, char32_t c);

// The code point at pos (pos < t.size()); pos moves past it.
char32_t utf8lesen(std::string_view t, std::size_t& pos, tfehlerbyte fehler);

// True when the whole text is valid UTF-8.
bool utf8gueltig(std::string_view t);

// Lengths and cuts that count lead bytes: every byte that is no
// continuation byte (0x80..0xBF) starts a character. In UTF-16 units a lead
// byte of 0xF0 or above counts two. A cut never splits a character.
int utf8zeichen(std::string_view t);
std::string_view utf8anfang(std::string_view t, std::size_t zeichen);
// A field of exactly zeichen characters: the text cut there, or padded with
// blanks.
std::string utf8feld(std::string_view t, std::size_t zeichen);
int utf16laenge(std::string_view t);
std::string_view utf16anfang(std::string_view t, int einheiten);

// UTF-8 to UTF-16 and back. A surrogate without its partner becomes U+FFFD.
std::u16string utf8zuutf16(std::string_view t, tfehlerbyte fehler);
std::string utf16zuutf8(std::u16string_view einheiten);

// The five bytes Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) read as the C1 control of the same value, as the system's own
// conversion does, or as U+FFFD.
enum class tcp1252luecke {
    steuerzeichen,
    ersatzzeichen,
};

char32_t windows1252zeichen(unsigned char b, tcp1252luecke luecke);
std::string windows1252zuutf8(std::string_view bytes, tcp1252luecke luecke);
// The same into ziel, which keeps its storage.
void windows1252zuutf8(std::string_view bytes, tcp1252luecke luecke, std::string& ziel);
// The byte of c; false when Windows-1252 has none (also for U+0081 and the
// other four controls of the undefined bytes).
bool windows1252byte(char32_t c, unsigned char& b);
// UTF-8 to Windows-1252: a character the code page lacks becomes '?', the
// controls of the five undefined bytes become those bytes (the way back of
// windows1252zuutf8 with tcp1252luecke::steuerzeichen).
std::string utf8zuwindows1252(std::string_view t);

// A text between the system's OEM and ANSI code pages (the platform's
// conversion; unchanged where there are none).
std::string oemzuansi(std::string_view text);
std::string ansizuoem(std::string_view text);
