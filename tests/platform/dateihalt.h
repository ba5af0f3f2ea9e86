/*
 * Runs one chain of checks on whichever tdateisystem it is given: a file is held, written through
 * the hold, protected, and deleted once the hold is let go. The folder must exist and be empty,
 * because the fixtures are created in it and the listing expects exactly four names. The steps
 * build on one another, and the caller clears the folder afterwards. A failed ASSERT leaves just
 * this function, so the caller goes on after it.
 */
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/dateisystem.h"

// A held file stays for freiloeschen, read-only or not, while its bytes are
// written anew through the hold; let go, it goes. Checked on any file system.
inline void haltenpruefen(tdateisystem& fs, const std::filesystem::path& ordner) {
    const auto lesen = [](const std::filesystem::path& p) {
        std::ifstream f(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    };
    const std::filesystem::path lang = ordner / "lang.kvr", kurz = ordner / "kurz.kvr", kopie = ordner / "kopie.kvr",
                                frei = ordner / "frei.kvr", unterordner = ordner / "ordner.kvr";
    std::ofstream(lang, std::ios::binary) << "die ganze datei";
    std::ofstream(kurz, std::ios::binary) << "kurz";
    std::ofstream(frei, std::ios::binary) << "frei";
    std::filesystem::create_directory(unterordner);
    const std::string k = kopie.string();

    auto halt = fs.halten(k);
    ASSERT_NE(halt, nullptr);
    EXPECT_EQ(fs.halten(k), nullptr);          // there already
    EXPECT_FALSE(fs.freiloeschen(k));
    ASSERT_TRUE(halt->kopieren(lang.string()));
    EXPECT_EQ(lesen(kopie), "die ganze datei");  // others read it
    ASSERT_TRUE(fs.attributeschreiben(k, attrschreibgeschuetzt));
    EXPECT_FALSE(fs.freiloeschen(k));
    std::uint32_t a = 0;
    ASSERT_TRUE(fs.attributelesen(k, a));
    EXPECT_EQ(a & attrschreibgeschuetzt, attrschreibgeschuetzt);   // another's protection stays
    // The next copy, shorter, onto the read-only held file.
    ASSERT_TRUE(fs.attributeschreiben(k, 0));
    // The second source has 4 bytes against 15 before, so the exact match below shows that no tail
    // of the longer text is left.
    ASSERT_TRUE(halt->kopieren(kurz.string()));
    ASSERT_TRUE(fs.attributeschreiben(k, attrschreibgeschuetzt));
    EXPECT_EQ(lesen(kopie), "kurz");
    EXPECT_FALSE(halt->kopieren((ordner / "fehlt.kvr").string()));
    EXPECT_FALSE(fs.freiloeschen(k));
    EXPECT_TRUE(fs.existiert(k));

    // Sorted because the order of a listing is not part of the check; ordner.kvr must be absent,
    // being a folder despite its ending.
    std::vector<std::string> namen = fs.dateienimordner(ordner.string());
    std::sort(namen.begin(), namen.end());
    EXPECT_EQ(namen, (std::vector<std::string>{"frei.kvr", "kopie.kvr", "kurz.kvr", "lang.kvr"}));
    EXPECT_TRUE(fs.dateienimordner((ordner / "fehlt").string()).empty());

    halt.reset();
    EXPECT_TRUE(fs.freiloeschen(k));           // read-only, let go
    EXPECT_FALSE(fs.existiert(k));
    EXPECT_TRUE(fs.freiloeschen(frei.string()));
    EXPECT_FALSE(fs.existiert(frei.string()));
    EXPECT_FALSE(fs.freiloeschen(unterordner.string()));
    EXPECT_TRUE(std::filesystem::is_directory(unterordner));
    EXPECT_FALSE(fs.freiloeschen((ordner / "fehlt.kvr").string()));
}
