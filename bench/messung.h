#pragma once
// Timing for the benchmarks: each figure is the best of several rounds, and
// every round runs all subjects and their anchors one after the other, so a
// busy machine slows anchor and subject alike. Figures are printed as
// ratios to their anchor measured in the same run.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "base/parallel.h"
#include "tools/beispielnetz/beispielnetz.h"

// --kurz: every subject once, without warming, on small sizes. The tests
// run each benchmark so, to show that it builds, computes and that its
// checks hold; its figures then say nothing.
inline bool kurzlauf = false;

// Notes --kurz and takes it out of the arguments.
inline void kurzwahl(int& argc, char** argv) {
    int j = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--kurz") == 0) {
            kurzlauf = true;
        } else {
            argv[j++] = argv[i];
        }
    }
    argc = j;
    argv[argc] = nullptr;
    if (kurzlauf) {
        std::printf("short run: small sizes, one round; the figures say nothing\n");
    }
}

// The full size, or the small one of a short run.
template <class T>
T kurzoder(T voll, T klein) {
    return kurzlauf ? klein : voll;
}

class tmessreihe {
public:
    // A subject or an anchor; f runs it once.
    void neu(const std::string& name, std::function<void()> f) { eintraege_.push_back({name, std::move(f), 1e300}); }

    void laufen(int runden = 5) {
        if (kurzlauf) {
            runden = 1;
        } else {
            for (auto& e : eintraege_) {
                e.f();                         // warm: page cache, buffers, threads
            }
        }
        for (int r = 0; r < runden; ++r) {
            for (auto& e : eintraege_) {
                const auto a = std::chrono::steady_clock::now();
                e.f();
                const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count();
                e.best = std::min(e.best, s);
            }
        }
    }

    // Seconds, best of the rounds; negative for an unknown name.
    double zeit(const std::string& name) const {
        for (const auto& e : eintraege_) {
            if (e.name == name) {
                return e.best;
            }
        }
        return -1;
    }

private:
    struct reintrag {
        std::string name;
        std::function<void()> f;
        double best;
    };
    std::vector<reintrag> eintraege_;
};

// The load average of the machine (Linux), to judge the figures by.
inline std::string maschinenlast() {
    std::ifstream f("/proc/loadavg");
    std::string a, b, c;
    if (!(f >> a >> b >> c)) {
        return "unknown";
    }
    return a + " " + b + " " + c;
}

// One row: the figure, its ratio to the anchor and whether the goal (a
// ratio; 0 for none) is met; with boden (seconds), also the floor's ratio
// to the anchor.
inline void verhaeltniszeile(const char* was, double s, double anker, double ziel, double boden = -1) {
    if (s < 0 || anker <= 0) {
        return;
    }
    const double v = s / anker;
    std::printf("  %-62s %9.3f ms %7.2fx", was, s * 1e3, v);
    if (ziel > 0) {
        std::printf("  goal <= %.2fx", ziel);
    }
    if (boden >= 0) {
        std::printf("  floor %.2fx", boden / anker);
    }
    if (ziel > 0) {
        std::printf(" %s", v <= ziel ? "met" : "NOT met");
    }
    std::printf("\n");
}

// The file the figures are measured on: the one named on the command line,
// or the full-capacity well field of the sample generator (kind 5, 225000
// elements, 113176 nodes, 10 steps, 87 MB), written to the temporary folder;
// in a short run a small one (2400 elements, 3 steps).
inline std::string messdatei(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] != '-') {
            return argv[i];
        }
    }
    rbeispielvorgabe v;
    v.systemart = 5;
    v.nx = kurzoder(375, 40);
    v.ny = kurzoder(300, 30);
    v.feld = 1;
    v.zeitschritte = kurzoder(10, 3);
    const std::string pfad =
        (std::filesystem::temp_directory_path() / (kurzlauf ? "kruv_bench_kurz.kvr" : "kruv_bench_voll.kvr")).string();
    if (!beispieldateischreiben(v, pfad)) {
        std::fputs("cannot write the sample file\n", stderr);
        std::exit(1);
    }
    return pfad;
}

// Reads n bytes from position von with one fread: the anchor.
inline void freadanker(const std::string& pfad, std::int64_t von, std::vector<unsigned char>& puffer) {
    std::FILE* f = std::fopen(pfad.c_str(), "rb");
    if (f == nullptr) {
        std::exit(1);
    }
    std::fseek(f, static_cast<long>(von), SEEK_SET);
    if (std::fread(puffer.data(), 1, puffer.size(), f) != puffer.size()) {
        std::exit(1);
    }
    std::fclose(f);
}

// --threads=N: the loops over the arrays use N threads (1: none).
inline void threadsvorgeben(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("--threads=", 0) == 0) {
            parallelvorgeben(static_cast<std::size_t>(std::atoi(a.c_str() + 10)));
        }
    }
}

// The value of the option named vorsilbe ("--name="), or vorgabe.
inline std::string wahl(int argc, char** argv, const std::string& vorsilbe, const std::string& vorgabe = "") {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind(vorsilbe, 0) == 0) {
            return a.substr(vorsilbe.size());
        }
    }
    return vorgabe;
}

// --nur=A,B runs only those subjects, --runden=N rounds of them (profiling).
struct rlaufwahl {
    std::string nur;
    int runden;
    rlaufwahl(int argc, char** argv)
        : nur(wahl(argc, argv, "--nur=")), runden(std::max(1, std::atoi(wahl(argc, argv, "--runden=", "5").c_str()))) {
        if (kurzlauf) {
            runden = 1;
        }
    }
    bool gewaehlt(const std::string& name) const {
        return nur.empty() || ("," + nur + ",").find("," + name + ",") != std::string::npos;
    }
    // The subject into the series if it is chosen.
    void aufnehmen(tmessreihe& reihe, const std::string& name, std::function<void()> f) const {
        if (gewaehlt(name)) {
            reihe.neu(name, std::move(f));
        }
    }
};
