#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/dateisystem.h"

// Writing a file beside its target and putting it in the target's place,
// checked on any file system.
inline void schreibenundersetzenpruefen(tdateisystem& fs, const std::filesystem::path& ordner) {
    auto lesen = [](const std::filesystem::path& p) {
        std::ifstream f(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    };
    const std::filesystem::path ziel = ordner / "ziel.da3", neu = ordner / "ziel.da3.~tmp";
    std::ofstream(ziel, std::ios::binary) << "alt";
    const std::string z = ziel.string(), n = neu.string();

    auto d = fs.anlegen(n);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->schreiben("neu\r\n", 5));
    EXPECT_TRUE(d->schreiben("", 0));
    EXPECT_TRUE(d->leeren());
    EXPECT_TRUE(d->schliessen());
    d.reset();
    std::int64_t g = -1;
    ASSERT_TRUE(fs.groesse(n, g));
    EXPECT_EQ(g, 5);
    EXPECT_EQ(lesen(ziel), "alt");
    ASSERT_TRUE(fs.ersetzen(n, z));
    EXPECT_EQ(lesen(ziel), "neu\r\n");
    EXPECT_FALSE(fs.existiert(n));
    // A missing source leaves the target; so does a create in a missing folder.
    EXPECT_FALSE(fs.ersetzen(n, z));
    EXPECT_EQ(lesen(ziel), "neu\r\n");
    EXPECT_EQ(fs.anlegen((ordner / "fehlt" / "x").string()), nullptr);
    EXPECT_FALSE(fs.groesse((ordner / "fehlt.da3").string(), g));
    // Creating empties an existing file.
    d = fs.anlegen(z);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->schliessen());
    EXPECT_TRUE(fs.groesse(z, g));
    EXPECT_EQ(g, 0);
}

// Why creating over a read-only file failed, and that a missing folder is
// no cause the user could mend. False when the host lets this user write
// read-only files (root): nothing to check then.
inline bool schreibschutzpruefen(tdateisystem& fs, const std::filesystem::path& ordner) {
    const std::filesystem::path r = ordner / "geschuetzt.kvr";
    std::ofstream(r, std::ios::binary) << "alt";
    std::filesystem::permissions(r, std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                        std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
    const bool pruefbar = !std::ofstream(r, std::ios::binary | std::ios::app);
    if (pruefbar) {
        EXPECT_EQ(fs.anlegen(r.string()), nullptr);
        EXPECT_EQ(fs.fehlerursache(), tdateifehler::schreibgeschuetzt);
    }
    EXPECT_EQ(fs.anlegen((ordner / "fehlt" / "x").string()), nullptr);
    EXPECT_EQ(fs.fehlerursache(), tdateifehler::anderer);
    std::filesystem::permissions(r, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    return pruefbar;
}
