#include "platform/headless/dateisystem.h"

#include "tests/platform/schreibdatei.h"

namespace dateisystem_test {

namespace {

TEST(headlessdateisystem, schreibtnebenundersetzt) {
    const auto ordner = std::filesystem::temp_directory_path() / "kruv_headless_schreiben";
    std::filesystem::remove_all(ordner);
    std::filesystem::create_directories(ordner);
    theadlessdateisystem fs;
    schreibenundersetzenpruefen(fs, ordner);
    (void)schreibschutzpruefen(fs, ordner);   // checks nothing for root on the host
    std::filesystem::remove_all(ordner);
}

}  // namespace

}  // namespace dateisystem_test
