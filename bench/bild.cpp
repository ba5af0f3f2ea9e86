// A 6000 x 4000 JPEG, baseline and progressive, read through the picture
// front (our own decoder) against stb_image on the same bytes in the same
// run: the own decoder may take at most 1.2 times stb_image's time. The
// progressive file is the baseline one recoded by jpegtran
// (libjpeg-turbo-progs), the same coefficients in progressive scans.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

// The program's stb_image reads no JPEG: the anchor has its own, private.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_ONLY_JPEG
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wold-style-cast"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wtype-limits"
#endif
#include <stb_image.h>
#include <stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#include "bench/messung.h"
#include "drawing/model/bildlesen.h"

namespace {

// Makes the test picture and returns it as JPEG bytes of quality 90. The noise starts from a fixed
// value, so each run of the same size decodes the same picture.
std::vector<std::uint8_t> jpeg(int b, int h) {
    // Widened before multiplying; at full size these are 6000 * 4000 * 3 = 72000000 bytes.
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(b) * h * 3);
    std::uint32_t zufall = 12345;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < b; ++x) {
            zufall = zufall * 1664525u + 1013904223u;
            std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * b + x) * 3];
            // Red rises from left to right and green from top to bottom, from 0 to 254: at x =
            // 5999 it is 5999 * 255 / 6000 = 254.
            p[0] = static_cast<std::uint8_t>(x * 255 / b);
            p[1] = static_cast<std::uint8_t>(y * 255 / h);
            // A pattern of x ^ y plus noise of 0 to 7 from the generator's top three bits; the
            // cast keeps the low eight bits, so larger sums wrap round.
            p[2] = static_cast<std::uint8_t>((x ^ y) + (zufall >> 29));
        }
    }
    std::vector<std::uint8_t> aus;
    stbi_write_jpg_to_func(
        [](void* ziel, void* daten, int n) {
            // The encoder hands over its output in pieces, which are appended in order. A lambda
            // without captures is needed for the plain function pointer, so the vector arrives
            // through the void pointer.
            auto* v = static_cast<std::vector<std::uint8_t>*>(ziel);
            const auto* d = static_cast<const std::uint8_t*>(daten);
            v->insert(v->end(), d, d + n);
        },
        &aus, b, h, 3, rgb.data(), 90);
    return aus;
}

// The shortest of the given number of rounds; with none it would return the starting value 1e300.
template <class F>
double bestzeit(F f, int runden) {
    double best = 1e300;
    for (int r = 0; r < runden; ++r) {
        const auto a = std::chrono::steady_clock::now();
        f();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count());
    }
    return best;
}

// The baseline bytes recoded as progressive; empty without jpegtran.
std::vector<std::uint8_t> progressiv(const std::vector<std::uint8_t>& grund) {
    const auto ordner = std::filesystem::temp_directory_path() / "kruv_bench_bild";
    std::filesystem::create_directories(ordner);
    const auto ein = ordner / "grund.jpg", aus = ordner / "progressiv.jpg";
    // The temporary stream is closed at the end of this statement, so the whole file is there when
    // jpegtran opens it.
    std::ofstream(ein, std::ios::binary).write(reinterpret_cast<const char*>(grund.data()),
                                                 static_cast<std::streamsize>(grund.size()));
    // Otherwise a result left by an earlier run could be taken for this one's.
    std::filesystem::remove(aus);
    const std::string befehl = "jpegtran -progressive -outfile '" + aus.string() + "' '" + ein.string() + "'";
    if (std::system(befehl.c_str()) != 0) {
        return {};
    }
    std::ifstream f(aus, std::ios::binary);
    // Stream buffer iterators take the bytes as they are; formatted reading would skip those that
    // look like white space.
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The picture's size; in a short run a small one.
int breite() { return kurzoder(6000, 600); }
int hoehe() { return kurzoder(4000, 400); }

// Times both decoders on the same bytes in memory, so no file access enters the figures, and
// prints the ratio of their best times.
void messen(const char* was, const std::vector<std::uint8_t>& datei) {
    const int laenge = static_cast<int>(datei.size());
    auto anker = [&] {
        int b = 0, h = 0, k = 0;
        // The 4 asks for four channels whatever the file holds, so the conversion from three is
        // part of the anchor's time, as is freeing the pixels.
        stbi_uc* p = stbi_load_from_memory(datei.data(), laenge, &b, &h, &k, 4);
        if (p == nullptr) {
            std::abort();
        }
        stbi_image_free(p);
    };
    auto front = [&] {
        const auto b = bildlesen(std::span(datei), ".jpg");
        // A decoder that gave up early would look fast, so a missing picture or a wrong size ends
        // the program instead of yielding a ratio.
        if (!b || b->breite() != breite() || b->hoehe() != hoehe()) {
            std::abort();
        }
    };
    double zanker = 1e300, zfront = 1e300;
    for (int r = 0; r < kurzoder(5, 1); ++r) {              // interleaved: a busy machine slows both alike
        // One round of each in turn, with the minimum kept across the rounds.
        zanker = std::min(zanker, bestzeit(anker, 1));
        zfront = std::min(zfront, bestzeit(front, 1));
    }
    std::printf("JPEG %d x %d %s (%d bytes): stb_image %.3f s, front %.3f s, ratio %.2f (goal <= 1.2)\n", breite(),
                hoehe(), was, laenge, zanker, zfront, zfront / zanker);
}

}  // namespace

int main(int argc, char** argv) {
    // Has to come before the first breite() or hoehe(), which depend on the choice of a short run.
    kurzwahl(argc, argv);
    const std::vector<std::uint8_t> grund = jpeg(breite(), hoehe());
    messen("baseline", grund);
    const std::vector<std::uint8_t> prog = progressiv(grund);
    if (prog.empty()) {
        std::printf("JPEG %d x %d progressive: not measured (jpegtran missing?)\n", breite(), hoehe());
        // A missing jpegtran is no failure: the baseline figure has already been printed. The
        // ratios do not affect the exit code either.
        return 0;
    }
    messen("progressive", prog);
    return 0;
}
