// Reads a file of arbitrary bytes through every reading path of tbufstream.
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "base/bufstream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, size_t groesse) {
    static const std::string pfad = "/tmp/kruv_fuzz_bufstream_" + std::to_string(getpid());
    if (std::FILE* f = std::fopen(pfad.c_str(), "wb")) {
        std::fwrite(daten, 1, groesse, f);
        std::fclose(f);
    }
    tbufstream s(pfad, stlesen);
    // The first bytes steer the sequence of reads and seeks.
    for (size_t i = 0; i < groesse && i < 64 && s.offen(); ++i) {
        switch (daten[i] % 5) {
        case 0: { std::int32_t w = 0; s.intread(w); break; }
        case 1: { double d = 0; s.doubread(d); break; }
        case 2: { char puffer[37]; s.read(puffer, static_cast<std::int32_t>(daten[i] % 37)); break; }
        case 3: s.setposition(static_cast<std::int64_t>(daten[i]) * 3); break;
        case 4: s.settoende(); s.getposition(); break;
        }
    }
    return 0;
}
