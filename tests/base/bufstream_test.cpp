/*
 * Checks the buffered file stream against real temporary files: byte counts, byte order,
 * positions, modes and the lasting error status. Where a test writes first, the writing stream
 * stands in an inner block, so that its destructor has closed the file before it is measured or
 * opened again.
 */
#include "base/bufstream.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace bufstream_test {

namespace {

// Gives each test a file path of its own, built from the test's name, so that tests running side
// by side do not share a file.
class bufstreamtest : public ::testing::Test {
protected:
    std::string pfad;
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        pfad = (std::filesystem::temp_directory_path() / (std::string("kruv_") + info->name() + ".bin")).string();
        // A file left by an aborted run would otherwise be found by the test that needs a missing
        // one.
        std::filesystem::remove(pfad);
    }
    void TearDown() override { std::filesystem::remove(pfad); }
};

TEST_F(bufstreamtest, schreibtundliestwerte) {
    {
        tbufstream s(pfad, stanlegen);
        // The calls return the number of bytes: 4 + 8 + 3 are the 15 bytes expected as file size,
        // so nothing is padded in between.
        EXPECT_EQ(s.intwrite(-7), 4);
        EXPECT_EQ(s.doubwrite(0.1), 8);
        EXPECT_EQ(s.write("abc", 3), 3);
        EXPECT_EQ(s.status, stok);
    }
    EXPECT_EQ(std::filesystem::file_size(pfad), 15u);
    tbufstream s(pfad, stlesen);
    std::int32_t i = 0;
    double d = 0;
    char t[3] = {};
    EXPECT_EQ(s.intread(i), 4);
    EXPECT_EQ(s.doubread(d), 8);
    EXPECT_EQ(s.read(t, 3), 3);
    EXPECT_EQ(i, -7);
    EXPECT_EQ(d, 0.1);
    EXPECT_EQ(std::string(t, 3), "abc");
    EXPECT_EQ(s.status, stok);
    EXPECT_EQ(s.getposition(), 15);
}

TEST_F(bufstreamtest, rohebytessindlittleendian) {
    {
        tbufstream s(pfad, stanlegen);
        s.intwrite(0x01020304);
    }
    // Read with the C library, because a stream that swapped the bytes both when writing and when
    // reading would hide it. The lowest byte, 04, has to come first.
    std::FILE* f = std::fopen(pfad.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    unsigned char b[4] = {};
    ASSERT_EQ(std::fread(b, 1, 4, f), 4u);
    std::fclose(f);
    EXPECT_EQ(b[0], 4);
    EXPECT_EQ(b[3], 1);
}

TEST_F(bufstreamtest, fehlendedateigibtstatusacht) {
    tbufstream s(pfad, stlesen);
    EXPECT_EQ(s.status, stfehler);
    std::int32_t i = 5;
    // A read on a stream that did not open returns 0 bytes and leaves the status failed.
    EXPECT_EQ(s.intread(i), 0);
    EXPECT_EQ(s.status, stfehler);
}

TEST_F(bufstreamtest, kurzerlesevorgangsetztfehler) {
    {
        tbufstream s(pfad, stanlegen);
        s.write("xyz", 3);
    }
    tbufstream s(pfad, stlesen);
    std::int32_t i = 0;
    // An integer needs 4 bytes and the file has 3: the count tells how many came, and the status
    // turns to failed.
    EXPECT_EQ(s.intread(i), 3);
    EXPECT_EQ(s.status, stfehler);
    // Once failed, the status stays failed even for reads that succeed.
    s.setposition(0);
    char c = 0;
    EXPECT_EQ(s.read(&c, 1), 1);
    EXPECT_EQ(s.status, stfehler);
}

TEST_F(bufstreamtest, ungueltigerModusIstFehler) {
    // None of these values is a valid mode; the stream stays closed and the status is failed.
    for (std::uint16_t art : {0, 2, 8, 17, 0xffff}) {
        SCOPED_TRACE(art);
        tbufstream s(pfad, art);
        EXPECT_EQ(s.status, stfehler);
        EXPECT_FALSE(s.offen());
    }
}

TEST_F(bufstreamtest, schreibmodusleertnichtundhaengtan) {
    {
        tbufstream s(pfad, stanlegen);
        s.intwrite(1);
        s.intwrite(2);
    }
    {
        tbufstream s(pfad, stschreiben);
        ASSERT_EQ(s.status, stok);
        // The two integers written before are still there, so the end is at 8 and the third one
        // follows them.
        EXPECT_TRUE(s.settoende());
        EXPECT_EQ(s.getposition(), 8);
        s.intwrite(3);
        EXPECT_EQ(s.status, stok);
    }
    tbufstream s(pfad, stlesen);
    std::int32_t w[3] = {};
    for (auto& x : w) {
        s.intread(x);
    }
    EXPECT_EQ(s.status, stok);
    EXPECT_EQ(w[0], 1);
    EXPECT_EQ(w[1], 2);
    EXPECT_EQ(w[2], 3);
}

TEST_F(bufstreamtest, wechselvonlesenzuschreiben) {
    {
        tbufstream s(pfad, stanlegen);
        s.intwrite(1);
        s.intwrite(2);
    }
    tbufstream s(pfad, stschreiben);
    std::int32_t i = 0;
    s.intread(i);
    // The first read moves the position to 4. The write has to land there even if the buffer has
    // already fetched more of the file.
    s.intwrite(9);                             // overwrite the second value
    s.setposition(4);
    s.intread(i);
    EXPECT_EQ(i, 9);
    EXPECT_EQ(s.status, stok);
}

TEST_F(bufstreamtest, positionenueberzweigigabyte) {
    {
        tbufstream s(pfad, stanlegen);
        // 3 << 30 is 3221225472 and lies above 2147483647, the largest signed 32-bit number, so a
        // position cut to 32 bits would show here.
        ASSERT_TRUE(s.setposition(std::int64_t{3} << 30));   // sparse on every file system we run on
        s.intwrite(42);
        EXPECT_EQ(s.getposition(), (std::int64_t{3} << 30) + 4);
        EXPECT_EQ(s.status, stok);
    }
    tbufstream s(pfad, stlesen);
    // The size counts the gap before the number: the start position plus its 4 bytes.
    EXPECT_EQ(s.groesse(), (std::int64_t{3} << 30) + 4);
    ASSERT_TRUE(s.setposition(std::int64_t{3} << 30));
    std::int32_t i = 0;
    s.intread(i);
    EXPECT_EQ(i, 42);
}

}  // namespace

}  // namespace bufstream_test
