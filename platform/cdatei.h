#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>

// C file access with UTF-8 names and 64-bit positions on both builds.
std::FILE* cdateioeffnen(const std::string& utf8name, const char* modus);
// The same, but no other handle may read or write the file while it is open
// (on Windows; other systems have no such lock).
std::FILE* cdateiallein(const std::string& utf8name, const char* modus);
bool cdateisuchen(std::FILE* f, std::int64_t position, int woher);
std::int64_t cdateiposition(std::FILE* f);

// Owns one C file and closes it at scope end. schliessen closes it at once
// and says whether the close wrote everything.
class tcdatei {
public:
    tcdatei() = default;
    explicit tcdatei(std::FILE* f) noexcept : f_(f) {}
    ~tcdatei() {
        if (f_ != nullptr) {
            std::fclose(f_);
        }
    }
    tcdatei(const tcdatei&) = delete;
    tcdatei& operator=(const tcdatei&) = delete;
    tcdatei(tcdatei&& a) noexcept : f_(std::exchange(a.f_, nullptr)) {}
    tcdatei& operator=(tcdatei&& a) noexcept {
        if (this != &a) {
            (void)schliessen();
            f_ = std::exchange(a.f_, nullptr);
        }
        return *this;
    }

    std::FILE* get() const noexcept { return f_; }
    explicit operator bool() const noexcept { return f_ != nullptr; }
    bool schliessen() noexcept {
        if (f_ == nullptr) {
            return true;
        }
        const bool gut = std::fclose(f_) == 0;
        f_ = nullptr;
        return gut;
    }

private:
    std::FILE* f_ = nullptr;
};
