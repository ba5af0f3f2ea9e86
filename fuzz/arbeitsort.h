#pragma once
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

// The scratch folder of one fuzzing run, in the temporary folder, removed
// with all in it when the run ends normally; after a crash it stays with
// the input.
namespace arbeitsort {
inline std::filesystem::path& ordner() {
    static std::filesystem::path o;
    return o;
}
inline void entfernen() {
    std::error_code f;
    std::filesystem::remove_all(ordner(), f);
}
}  // namespace arbeitsort

// A file or folder name in that scratch folder.
inline std::string fuzzpfad(const std::string& name) {
    auto& o = arbeitsort::ordner();
    if (o.empty()) {
        o = std::filesystem::temp_directory_path() / ("kruv_fuzz_" + std::to_string(getpid()));
        std::filesystem::create_directories(o);
        std::atexit(arbeitsort::entfernen);
    }
    return (o / name).string();
}
