// Runs a script of reads, writes, seeks and position queries of tbufstream
// on a file of arbitrary bytes, and checks every answer against a plain model
// of the same bytes: counts, values read, positions, sizes, the status and,
// at the end, the file's content.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/bufstream.h"
#include "fuzz/arbeitsort.h"

namespace {

// The expected state of the stream after the steps so far. Both get the same calls, and status
// only goes from stok to stfehler here, so one failed step leaves the error standing for the rest
// of the script while later reads and writes still work.
struct rmodell {
    std::vector<std::uint8_t> bytes;
    std::int64_t pos = 0;
    std::int32_t status = stok;
    bool schreibbar = false;

    // What a read of n bytes delivers.
    std::vector<std::uint8_t> lesen(std::int32_t n) {
        std::vector<std::uint8_t> aus;
        // A negative count is an error that moves nothing; a count of zero passes through below
        // without one, even past the end.
        if (n < 0) {
            status = stfehler;
            return aus;
        }
        const std::int64_t groesse = static_cast<std::int64_t>(bytes.size());
        // A seek may have left pos beyond the end, where groesse - pos would be negative, so that
        // case delivers nothing.
        const std::int64_t m = pos >= groesse ? 0 : std::min<std::int64_t>(n, groesse - pos);
        if (m > 0) {
            aus.assign(bytes.begin() + pos, bytes.begin() + pos + m);
            pos += m;
        }
        // A short read hands over what is there and still counts as an error: with 10 bytes, pos 8
        // and n 4, two bytes come back, pos becomes 10 and status stfehler.
        if (m != n) {
            status = stfehler;
        }
        return aus;
    }
    std::int32_t schreiben(const std::uint8_t* p, std::int32_t n) {
        // Tested before schreibbar, so writing zero bytes to a read-only stream is no error.
        if (n <= 0) {
            if (n < 0) {
                status = stfehler;
            }
            return 0;
        }
        if (!schreibbar) {
            status = stfehler;
            return 0;
        }
        // Writing past the end fills the gap with zeros: 4 bytes, pos 10 and n 2 give 12 bytes, of
        // which 4 to 9 are zero.
        if (static_cast<std::int64_t>(bytes.size()) < pos + n) {
            bytes.resize(static_cast<std::size_t>(pos + n), 0);
        }
        std::copy(p, p + n, bytes.begin() + pos);
        pos += n;
        return n;
    }
};

[[noreturn]] void falsch(const char* was) {
    std::fprintf(stderr, "bufstream: %s\n", was);
    std::abort();
}

}  // namespace

// Input: two bytes of file length, the file, one byte of open mode, then the
// script. Each script step takes a byte for the operation and what it needs.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, size_t groesse) {
    static const std::string pfad = fuzzpfad("bufstream");
    if (groesse < 3) {
        return 0;
    }
    // The length is low byte first and cut so that the mode byte still lies inside the input: with
    // groesse 10 and a claimed 65535 it becomes 7, the mode is daten[9] and the script is empty.
    const size_t laenge = std::min<size_t>(static_cast<size_t>(daten[0] | daten[1] << 8), groesse - 3);
    const std::uint8_t* datei = daten + 2;
    const std::uint8_t art = daten[2 + laenge];
    const std::uint8_t* schritt = daten + 3 + laenge;
    const std::uint8_t* ende = daten + groesse;
    if (std::FILE* f = std::fopen(pfad.c_str(), "wb")) {
        std::fwrite(datei, 1, laenge, f);
        std::fclose(f);
    }
    rmodell m;
    std::uint16_t modus = stlesen;
    switch (art % 3) {
    case 0: modus = stlesen; m.bytes.assign(datei, datei + laenge); break;
    case 1: modus = stschreiben; m.bytes.assign(datei, datei + laenge); m.schreibbar = true; break;
    // The file on disk already holds laenge bytes, but the model starts empty: stanlegen has to
    // discard the old content.
    default: modus = stanlegen; m.schreibbar = true; break;
    }
    tbufstream s(pfad, modus);
    if (s.status != stok || !s.offen()) {
        falsch("open");
    }
    // Gives 0 once the script is used up, so a last step without its operand still runs.
    auto naechstes = [&]() -> std::uint8_t { return schritt < ende ? *schritt++ : 0; };
    while (schritt < ende) {
        const std::uint8_t op = naechstes();
        switch (op % 10) {
        case 0: {
            // From -1 to 38, so the negative count is covered and the largest read fits the 40
            // bytes of the buffer.
            const std::int32_t n = static_cast<std::int32_t>(naechstes() % 40) - 1;
            std::vector<std::uint8_t> puffer(40, 0xA5);
            const std::int32_t r = s.read(puffer.data(), n);
            const std::vector<std::uint8_t> soll = m.lesen(n);
            if (r != static_cast<std::int32_t>(soll.size()) || !std::equal(soll.begin(), soll.end(), puffer.begin())) {
                falsch("read");
            }
            break;
        }
        case 1: {
            std::int32_t w = 0x5A5A5A5A;
            const std::int32_t r = s.intread(w);
            const std::vector<std::uint8_t> soll = m.lesen(4);
            // Same start value as w: after a short read the variable must be untouched, although
            // the return value is the short count and the position has moved by it.
            std::int32_t sollwert = 0x5A5A5A5A;
            if (soll.size() == 4) {
                std::memcpy(&sollwert, soll.data(), 4);
            }
            if (r != static_cast<std::int32_t>(soll.size()) || w != sollwert) {
                falsch("intread");
            }
            break;
        }
        case 2: {
            double w = 0.25;
            const std::int32_t r = s.doubread(w);
            const std::vector<std::uint8_t> soll = m.lesen(8);
            double sollwert = 0.25;
            if (soll.size() == 8) {
                std::memcpy(&sollwert, soll.data(), 8);
            }
            // Compared as bytes, since arbitrary file content can be a NaN, which is unequal to
            // itself.
            if (r != static_cast<std::int32_t>(soll.size()) || std::memcmp(&w, &sollwert, 8) != 0) {
                falsch("doubread");
            }
            break;
        }
        case 3: {
            const std::int32_t n = static_cast<std::int32_t>(std::min<std::ptrdiff_t>(naechstes() % 24, ende - schritt));
            if (s.write(schritt, n) != m.schreiben(schritt, n)) {
                falsch("write");
            }
            // The data bytes are used up even when the write was refused, so they are not run as
            // operations.
            schritt += n;
            break;
        }
        case 4: {
            // Repeats the byte four times: 0x12 becomes 0x12121212.
            const auto w = static_cast<std::int32_t>(naechstes() * 0x01010101u);
            std::uint8_t b[4];
            std::memcpy(b, &w, 4);
            if (s.intwrite(w) != m.schreiben(b, 4)) {
                falsch("intwrite");
            }
            break;
        }
        case 5: {
            const double w = naechstes() / 7.0;
            std::uint8_t b[8];
            std::memcpy(b, &w, 8);
            if (s.doubwrite(w) != m.schreiben(b, 8)) {
                falsch("doubwrite");
            }
            break;
        }
        case 6: {
            // Around the file's end, and before its start.
            const std::int64_t p = (static_cast<std::int8_t>(naechstes()) * std::int64_t{3}) + static_cast<std::int64_t>(laenge) / 2;
            // Only a negative target is refused, and position and status then stay as they were.
            // With laenge 10, operand 0xFE gives -6 + 5 = -1 and is refused, 0x7F gives 386, past
            // the end, and is accepted.
            const bool soll = p >= 0;
            if (s.setposition(p) != soll) {
                falsch("setposition");
            }
            if (soll) {
                m.pos = p;
            }
            break;
        }
        case 7:
            if (!s.settoende()) {
                falsch("settoende");
            }
            m.pos = static_cast<std::int64_t>(m.bytes.size());
            break;
        case 8:
            if (s.getposition() != m.pos) {
                falsch("getposition");
            }
            break;
        default:
            // The size has to include everything written so far, and asking for it must not move
            // the position.
            if (s.groesse() != static_cast<std::int64_t>(m.bytes.size()) || s.getposition() != m.pos) {
                falsch("groesse");
            }
            break;
        }
        if (s.status != m.status) {
            falsch("status");
        }
    }
    // Closed before the file is opened again by its path, so that the comparison covers all that
    // the stream wrote.
    s.schliessen();
    std::vector<std::uint8_t> inhalt;
    if (std::FILE* f = std::fopen(pfad.c_str(), "rb")) {
        std::uint8_t b[4096];
        size_t n = 0;
        while ((n = std::fread(b, 1, sizeof b, f)) > 0) {
            inhalt.insert(inhalt.end(), b, b + n);
        }
        std::fclose(f);
    }
    // Holds for read-only runs too, where refused writes must have left the file as it was.
    if (inhalt != m.bytes) {
        falsch("content");
    }
    return 0;
}
