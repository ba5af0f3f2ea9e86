/*
 * Checks the locale answers of the Windows system object against GetLocaleInfoEx for the current
 * user, so the expected texts follow the machine's settings.
 */
#include "platform/win32/system.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/win32/text.h"

namespace system_win32_test {

namespace {

// The locale's long time format arrives whole, as UTF-8.
TEST(win32system, langeszeitformat) {
    twin32system s;
    wchar_t puffer[80] = {};
    // The count returned includes the terminating null, so only a value above 1 means a non-empty
    // text; 0 is failure.
    ASSERT_GT(GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_STIMEFORMAT, puffer, 80), 1);
    const std::string f = s.langeszeitformat();
    EXPECT_EQ(f, schmal(puffer));
    EXPECT_NE(f.find("mm"), std::string::npos);
    std::string dezimal, tausender;
    EXPECT_TRUE(s.zahlformat(dezimal, tausender));
    EXPECT_FALSE(dezimal.empty());
    ASSERT_GT(GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDATE, puffer, 80), 1);
    EXPECT_EQ(s.datumstrennzeichen(), schmal(puffer));
}

} // namespace

}  // namespace system_win32_test
