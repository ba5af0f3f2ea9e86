#include "platform/win32/dateisystem.h"

#include "tests/platform/schreibdatei.h"

namespace dateisystem_win32_test {

namespace {

TEST(win32dateisystem, schreibtnebenundersetzt) {
    const auto ordner = std::filesystem::temp_directory_path() / "kruv_win32_schreiben";
    std::filesystem::remove_all(ordner);
    std::filesystem::create_directories(ordner);
    twin32dateisystem fs;
    schreibenundersetzenpruefen(fs, ordner);
    std::filesystem::remove_all(ordner);
}

}  // namespace

}  // namespace dateisystem_win32_test
