#include "platform/cdatei.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

namespace cdatei_test {

namespace {

std::string inhalt(const std::string& name) {
    std::ifstream f(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The owner closes its file once: at scope end, at schliessen, or through
// the object it was moved to.
TEST(cdatei, schliesstgenaueinmal) {
    const std::string name = (std::filesystem::temp_directory_path() / "kruv_cdatei.txt").string();
    {
        tcdatei f(cdateioeffnen(name, "wb"));
        ASSERT_TRUE(f);
        ASSERT_GE(std::fputs("eins", f.get()), 0);
    }
    EXPECT_EQ(inhalt(name), "eins");  // written out by the close at scope end

    tcdatei a(cdateioeffnen(name, "ab"));
    ASSERT_GE(std::fputs("zwei", a.get()), 0);
    tcdatei b(std::move(a));
    EXPECT_FALSE(a);
    tcdatei c;
    c = std::move(b);
    EXPECT_FALSE(b);
    EXPECT_TRUE(a.schliessen());  // nothing to close
    EXPECT_TRUE(c.schliessen());
    EXPECT_FALSE(c);
    EXPECT_EQ(inhalt(name), "einszwei");
    EXPECT_TRUE(c.schliessen());

    EXPECT_FALSE(tcdatei(cdateioeffnen(name + ".fehlt/x", "rb")));
    std::filesystem::remove(name);
}

}  // namespace

}  // namespace cdatei_test
