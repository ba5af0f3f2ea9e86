/*
 * Turns a ".STZ" byte image into a glyph table and back. stzlesen sends the bytes through one
 * tleser, whose position moves on with each word read, so header and glyphs must be read in file
 * order. The result grows in a separate object and reaches the caller's set only at the end. In
 * memory y counts from the base line, in the file from the descender's edge; reading subtracts
 * unterlaenge and stzschreiben adds it again.
 */
#include "graphics/vektorschrift.h"

#include <limits>
#include <memory>
#include <new>

namespace {

// Cursor over bytes it does not own: the buffer must outlive it. pos_ moves only after the length
// check, so it never passes groesse_ and the unsigned difference cannot wrap.
class tleser {
public:
    tleser(const std::uint8_t* d, std::size_t n) : daten_(d), groesse_(n) {}
    // Low byte first: FE FF gives 0xFFFE, as a signed word -2. With fewer than two bytes left,
    // neither w nor the position changes.
    bool wort(std::int16_t& w) {
        if (groesse_ - pos_ < 2) {
            return false;
        }
        const auto u = static_cast<std::uint16_t>(daten_[pos_] | (daten_[pos_ + 1] << 8));
        w = static_cast<std::int16_t>(u);
        pos_ += 2;
        return true;
    }
    std::size_t rest() const { return groesse_ - pos_; }
private:
    const std::uint8_t* daten_;
    std::size_t groesse_;
    std::size_t pos_ = 0;
};

constexpr std::int32_t wortgrenze = std::numeric_limits<std::int16_t>::max();

bool lieskopf(tleser& l, t_char_vec& s) {
    std::int16_t m1 = 0, m2 = 0, m3 = 0;
    if (!l.wort(m1) || !l.wort(m2) || !l.wort(m3) || m1 != 12 || m2 != 7 || m3 != 83) {
        return false;
    }
    if (!l.wort(s.sperrung) || !l.wort(s.unterlaenge) || !l.wort(s.mittellaenge) || !l.wort(s.oberlaenge)) {
        return false;
    }
    // Zones are sizes: negative ones, a zero cap height (the size divides by
    // it) or a sum beyond 16 bits mark a damaged file.
    if (s.unterlaenge < 0 || s.mittellaenge < 0 || s.oberlaenge < 0) {
        return false;
    }
    // Summed in 32 bits, since two words of 20000 would already overflow 16. As unterlaenge is not
    // negative, the limit on gesamt covers versal too, and both fit the narrowing below.
    const std::int32_t versal = std::int32_t{s.mittellaenge} + s.oberlaenge;
    const std::int32_t gesamt = versal + s.unterlaenge;
    if (versal <= 0 || gesamt > wortgrenze) {
        return false;
    }
    s.versalhoehe = static_cast<std::int16_t>(versal);
    s.maxhoehe = static_cast<std::int16_t>(gesamt);
    return true;
}

tstzergebnis liesglyphe(tleser& l, std::int16_t unterlaenge, rglyphe& g) {
    std::int16_t anzahl = 0;
    if (!l.wort(anzahl) || !l.wort(g.breite)) {
        return tstzergebnis::fehlerhaft;
    }
    // A count is a claim: it must be positive or zero and fit the bytes left.
    if (anzahl < 0 || static_cast<std::size_t>(anzahl) * 8 > l.rest()) {
        return tstzergebnis::fehlerhaft;
    }
    g.anzahl = anzahl;
    try {
        g.striche.resize(static_cast<std::size_t>(anzahl));
    } catch (const std::bad_alloc&) {
        return tstzergebnis::speichermangel;
    }
    for (auto& s : g.striche) {
        std::int16_t y1 = 0, y2 = 0;
        if (!l.wort(s.x1) || !l.wort(y1) || !l.wort(s.x2) || !l.wort(y2)) {
            return tstzergebnis::fehlerhaft;
        }
        // Base line at 0: the shifted value must still be a 16-bit word.
        const std::int32_t b1 = std::int32_t{y1} - unterlaenge;
        const std::int32_t b2 = std::int32_t{y2} - unterlaenge;
        // Only the lower limit needs a test: unterlaenge is not negative, so the shift can only
        // lower a value. With unterlaenge 7, y 0 becomes -7.
        if (b1 < std::numeric_limits<std::int16_t>::min() || b2 < std::numeric_limits<std::int16_t>::min()) {
            return tstzergebnis::fehlerhaft;
        }
        s.y1 = static_cast<std::int16_t>(b1);
        s.y2 = static_cast<std::int16_t>(b2);
    }
    return tstzergebnis::gut;
}

void wort(std::vector<std::uint8_t>& b, std::int32_t w) {
    const auto u = static_cast<std::uint16_t>(w);
    b.push_back(static_cast<std::uint8_t>(u & 0xff));
    b.push_back(static_cast<std::uint8_t>(u >> 8));
}

}  // namespace

tstzergebnis stzlesen(const std::uint8_t* daten, std::size_t groesse, t_char_vec& ziel) {
    try {
        tleser l(daten, groesse);
        auto neu = std::make_unique<t_char_vec>();
        if (!lieskopf(l, *neu)) {
            return tstzergebnis::fehlerhaft;
        }
        // Code 0 has no record in the file, so its entry stays as constructed. Bytes after glyph
        // 255 are not looked at.
        for (int code = 1; code <= 255; ++code) {
            rglyphe& g = neu->c[static_cast<std::size_t>(code)];
            const tstzergebnis e = liesglyphe(l, neu->unterlaenge, g);
            if (e != tstzergebnis::gut) {
                return e;
            }
            if (g.breite > neu->maxbreite) {
                neu->maxbreite = g.breite;
            }
        }
        // Copied field by field, because assigning the whole object would also replace the slot
        // fields of ziel.
        ziel.sperrung = neu->sperrung;
        ziel.unterlaenge = neu->unterlaenge;
        ziel.mittellaenge = neu->mittellaenge;
        ziel.oberlaenge = neu->oberlaenge;
        ziel.versalhoehe = neu->versalhoehe;
        ziel.maxhoehe = neu->maxhoehe;
        ziel.maxbreite = neu->maxbreite;
        ziel.c = std::move(neu->c);
        return tstzergebnis::gut;
    } catch (const std::bad_alloc&) {
        return tstzergebnis::speichermangel;
    }
}

std::vector<std::uint8_t> stzschreiben(const t_char_vec& satz) {
    std::vector<std::uint8_t> b;
    for (std::int32_t w : {12, 7, 83}) {
        wort(b, w);
    }
    wort(b, satz.sperrung);
    wort(b, satz.unterlaenge);
    wort(b, satz.mittellaenge);
    wort(b, satz.oberlaenge);
    for (std::size_t code = 1; code <= 255; ++code) {
        const rglyphe& g = satz.c[code];
        // The count comes from the stroke list itself, not from g.anzahl, so it matches the
        // records that follow.
        wort(b, static_cast<std::int32_t>(g.striche.size()));
        wort(b, g.breite);
        for (const auto& s : g.striche) {
            wort(b, s.x1);
            wort(b, s.y1 + satz.unterlaenge);
            wort(b, s.x2);
            wort(b, s.y2 + satz.unterlaenge);
        }
    }
    return b;
}
