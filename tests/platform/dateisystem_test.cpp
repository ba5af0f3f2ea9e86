/*
 * Runs the shared file system checks on the headless implementation, each test in a folder of its
 * own that is emptied first. Whether the read-only case can be checked depends on the rights of
 * the process. If it cannot, the test starts this same program again through setpriv, without the
 * override capabilities, and takes the child's exit code as the result. KRUV_OHNEVORRECHT marks
 * that child, which then fails instead of starting another.
 */
#include "platform/headless/dateisystem.h"

#include "tests/platform/dateihalt.h"
#include "tests/platform/schreibdatei.h"

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cstdlib>

namespace dateisystem_test {

namespace {

#ifndef _WIN32
// Runs one test of this program again without the capabilities that let
// root write read-only files; 127 where that cannot be done.
int ohnevorrechtlaufen(const std::string& test) {
    const std::string programm = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string filter = "--gtest_filter=" + test;
    const pid_t kind = fork();
    if (kind == 0) {
        setenv("KRUV_OHNEVORRECHT", "1", 1);
        execl("/usr/bin/setpriv", "setpriv", "--inh-caps=-all", "--bounding-set=-dac_override,-dac_read_search", "--",
              programm.c_str(), filter.c_str(), static_cast<char*>(nullptr));
        // Reached only when execl fails; _exit ends the forked child without running exit handlers
        // or flushing buffers copied from the parent.
        _exit(127);
    }
    int status = 0;
    // A failed fork or wait, or a child ended by a signal, gives -1: neither 0 nor 127, so the
    // test fails rather than skips.
    if (kind < 0 || waitpid(kind, &status, 0) != kind || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}
#else
int ohnevorrechtlaufen(const std::string&) { return 127; }
#endif

TEST(headlessdateisystem, schreibtnebenundersetzt) {
    const auto ordner = std::filesystem::temp_directory_path() / "kruv_headless_schreiben";
    std::filesystem::remove_all(ordner);
    std::filesystem::create_directories(ordner);
    theadlessdateisystem fs;
    schreibenundersetzenpruefen(fs, ordner);
    const bool pruefbar = schreibschutzpruefen(fs, ordner);
    std::filesystem::remove_all(ordner);
    if (pruefbar) {
        return;
    }
    ASSERT_EQ(std::getenv("KRUV_OHNEVORRECHT"), nullptr) << "read-only file writable without the override capabilities";
    // Root writes read-only files: the case runs again without that right.
    const int ergebnis = ohnevorrechtlaufen("headlessdateisystem.schreibtnebenundersetzt");
    if (ergebnis == 127) {
        GTEST_SKIP() << "read-only case not checked: root, and setpriv cannot drop the override capabilities";
    }
    EXPECT_EQ(ergebnis, 0) << "the read-only case without the override capabilities";
}

TEST(headlessdateisystem, haeltdateien) {
    const auto ordner = std::filesystem::temp_directory_path() / "kruv_headless_halten";
    std::filesystem::remove_all(ordner);
    std::filesystem::create_directories(ordner);
    theadlessdateisystem fs;
    haltenpruefen(fs, ordner);
    std::filesystem::remove_all(ordner);
}

}  // namespace

}  // namespace dateisystem_test
