// The translator at the size of a full table set: reading and ordering the
// tables, the exact lookup done for every dialog text, and the part-text
// replacement that scans the whole table for every picture text.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unordered_map>

#include "base/dialogs/uebersetzer.h"
#include "bench/benchmarkstart.h"
#include "platform/headless/dateisystem.h"
#include "platform/plattform.h"

namespace {

constexpr int paaranzahl = 6000;

std::string deutschertext(int i) {
    // Lengths 3 to 62 as in real dialogs, many of them equal.
    return "Text" + std::string(static_cast<size_t>(i % 59), 'x') + std::to_string(i);
}

// Writes the table once and installs the platform the reader needs.
const std::string& ordner() {
    static theadlessdateisystem dateisystem;
    static std::string o;
    if (o.empty()) {
        plattform.dateisystem = &dateisystem;
        const std::filesystem::path p = std::filesystem::temp_directory_path() / "kruv_bench_uebersetzer";
        std::filesystem::create_directories(p);
        std::string inhalt;
        for (int i = 0; i < paaranzahl; ++i) {
            inhalt += "D:" + deutschertext(i) + "\r\nF:text " + std::to_string(i) + "\r\n";
        }
        std::FILE* f = std::fopen((p / "KRUV.qor").string().c_str(), "wb");
        if (f == nullptr) {
            std::exit(1);
        }
        std::fwrite(inhalt.data(), 1, inhalt.size(), f);
        std::fclose(f);
        o = p.string() + static_cast<char>(std::filesystem::path::preferred_separator);
    }
    return o;
}

void BM_tabellelesen(benchmark::State& state) {
    const std::string& o = ordner();
    for (auto _ : state) {
        tabellendateien.clear();
        ttranslate u("KRUV", {o, "", ""});
        benchmark::DoNotOptimize(u.deutsch.size());
    }
    tabellendateien.clear();
    const ttranslate u("KRUV", {o, "", ""});
    benchmarkpruefen(state, u.deutsch.size() == static_cast<std::size_t>(paaranzahl),
                     "the table did not bring every pair");
}
BENCHMARK(BM_tabellelesen)->Unit(benchmark::kMillisecond);

void BM_dialogtext(benchmark::State& state) {
    ttranslate u("KRUV", {ordner(), "", ""});
    const std::string text = deutschertext(4711);
    for (auto _ : state) {
        benchmark::DoNotOptimize(u.uebersetzen(text, 0, 2));
    }
    benchmarkpruefen(state, u.uebersetzen(text, 0, 2) == "text 4711", "the dialog text is not its pair");
}
BENCHMARK(BM_dialogtext);

// The anchor of the exact lookup: the text found in a plain map of the
// German texts and its English copied out, as a lookup must at least do.
void BM_dialogtextanker(benchmark::State& state) {
    ttranslate u("KRUV", {ordner(), "", ""});
    std::unordered_map<std::string, std::size_t> erstes;
    for (std::size_t k = 0; k < u.deutsch.size(); ++k) {
        erstes.emplace(u.deutsch[k], k);
    }
    const std::string text = deutschertext(4711);
    for (auto _ : state) {
        const auto t = erstes.find(text);
        std::string englisch = t == erstes.end() ? text : u.english[t->second];
        benchmark::DoNotOptimize(englisch);
    }
}
BENCHMARK(BM_dialogtextanker);

void BM_graphiktextteiltexte(benchmark::State& state) {
    ttranslate u("KRUV", {ordner(), "", ""});
    const std::string text = "Knoten 12: " + deutschertext(17) + " = 3.5 m";
    for (auto _ : state) {
        benchmark::DoNotOptimize(u.uebersetzen(text, 5, 1));
    }
    benchmarkpruefen(state, u.uebersetzen(text, 5, 1) == "Knoten 12: text 17 = 3.5 m", "the part is not replaced");
}
BENCHMARK(BM_graphiktextteiltexte)->Unit(benchmark::kMicrosecond);

// The anchor of the part replacement: each German text of the table
// searched once in the text, as the replacement must at least do.
void BM_teiltextanker(benchmark::State& state) {
    ttranslate u("KRUV", {ordner(), "", ""});
    const std::string text = "Knoten 12: " + deutschertext(17) + " = 3.5 m";
    std::size_t treffer = 0;
    for (auto _ : state) {
        treffer = 0;
        for (const std::string& d : u.deutsch) {
            treffer += text.find(d) != std::string::npos ? 1 : 0;
        }
        benchmark::DoNotOptimize(treffer);
    }
    benchmarkpruefen(state, treffer == 1, "the search did not find the one German text");
}
BENCHMARK(BM_teiltextanker)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return benchmarkhauptprogramm(argc, argv); }
