/*
 * Runs the clipboard code against the real Windows clipboard, which all programs of the session
 * share. Each test therefore writes or empties it before reading. Text goes out either as ordinary
 * Unicode text or in a private format, chosen by a bool. The tests read it back through the
 * service or the classes built on it, and unicodetext asks Windows directly for what other
 * programs would get.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "base/klemmbrett.h"
#include "platform/plattform.h"
#include "platform/win32/system.h"
#include "tests/dienste.h"
#include "platform/win32/zwischenablage.h"

namespace klemmbrett_win32_test {

namespace {

class zwischenablagetest : public ::testing::Test {
protected:
    void SetUp() override { dienste_.setze(&ablage); }
    twin32zwischenablage ablage;

private:
    // Declared after ablage and so destroyed first, while the clipboard object it was given still
    // exists.
    tdienste dienste_;
};

// What another program sees as ordinary text.
std::wstring unicodetext() {
    std::wstring t;
    // The format is tested before opening, so this early return leaves no clipboard open.
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(nullptr)) {
        return L"<keiner>";
    }
    // The handle belongs to the clipboard: it is locked and unlocked here but not freed, and the
    // text is copied before closing.
    if (const HANDLE h = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* z = static_cast<const wchar_t*>(GlobalLock(h))) {
            t = z;
            GlobalUnlock(h);
        }
    }
    // As long as it stays open, nobody else can open it.
    CloseClipboard();
    return t;
}

} // namespace

TEST_F(zwischenablagetest, gewoehnlichertextalsunicode) {
    ASSERT_TRUE(ablage.textschreiben("Zone \xD0\x96 \xC3\xA4\r\n", false));
    EXPECT_EQ(unicodetext(), L"Zone \u0416 \u00E4\r\n");
    std::string t;
    ASSERT_TRUE(ablagetextlesen(t, false));
    EXPECT_EQ(t, "Zone \xD0\x96 \xC3\xA4\r\n");
    EXPECT_FALSE(ablagetextlesen(t, true));    // no private text there
}

// Opened for the owner window once one is set: it owns what was put there.
TEST_F(zwischenablagetest, besitzerfensterwirdeigentuemer) {
    const HWND rahmen = CreateWindowExW(0, L"STATIC", L"Rahmen", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr,
                                        nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(rahmen, nullptr);
    ablage.besitzer = fensterid(rahmen);
    ASSERT_TRUE(ablage.textschreiben("x", true));
    // Emptying the clipboard makes the window it was opened for the owner; opened without a
    // window, it would have none.
    EXPECT_EQ(GetClipboardOwner(), rahmen);
    std::string t;
    EXPECT_TRUE(ablage.blocklesen(t, true));
    // A global memory block may be larger than requested, so bytes can follow the zero.
    EXPECT_EQ(std::string(t.c_str()), "x");   // the block up to its first zero
    // Cleared before the window goes, so that no later write uses a dead handle.
    ablage.besitzer = tfensterid{};
    DestroyWindow(rahmen);
}

// The block's first bytes only, or all of it when it is shorter.
TEST_F(zwischenablagetest, blockanfang) {
    ASSERT_TRUE(ablage.textschreiben("Kennung\r\nmehr", true));
    std::string t;
    // The limit counts bytes: 4 of "Kennung" are "Kenn", with no zero added.
    ASSERT_TRUE(ablage.blockanfanglesen(t, true, 4));
    EXPECT_EQ(t, "Kenn");
    ASSERT_TRUE(ablage.blockanfanglesen(t, true, 1000));
    EXPECT_EQ(std::string(t.c_str()), "Kennung\r\nmehr");
    // The result has the size of the block, not the 1000 bytes asked for.
    EXPECT_LT(t.size(), 1000u);
    EXPECT_FALSE(ablage.blockanfanglesen(t, false, 4));   // no ordinary text there
}

TEST_F(zwischenablagetest, eigenesformatnichtalstext) {
    tklemmbrett k;
    k.plusstr("Linie");
    k.plusdoub(2.5);
    k.plusstr("\xCE\xA9");
    ASSERT_TRUE(k.schreiben(false));
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_UNICODETEXT));
    // Windows derives CF_TEXT from Unicode text and the reverse, so both must be absent.
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
    tklemmbrett l;
    ASSERT_TRUE(l.lesen());
    std::string s;
    double d = 0;
    ASSERT_TRUE(l.getstr(s));
    EXPECT_EQ(s, "Linie");
    ASSERT_TRUE(l.getdoub(d));
    EXPECT_EQ(d, 2.5);
    ASSERT_TRUE(l.getstr(s));
    EXPECT_EQ(s, "\xCE\xA9");
    EXPECT_TRUE(l.istleer());
}

TEST_F(zwischenablagetest, tabelleausanderemprogramm) {
    // Whatever was there before could hold a table, so it is removed first; closing again lets
    // lesen open the clipboard.
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
    tklemmbrett_auslesen a;
    int n = -1;
    EXPECT_FALSE(a.lesen(n, 100, 2));
    // The last row has no line end and must still count; the heading is skipped.
    ASSERT_TRUE(ablage.textschreiben("x\ty\r\n1,5\t2\r\n3\t4", false));
    ASSERT_TRUE(a.lesen(n, 100, 2));
    EXPECT_EQ(n, 2);
    EXPECT_EQ(a.get_double(1, 1), 1.5);
    EXPECT_EQ(a.get_double(2, 2), 4);
}

}  // namespace klemmbrett_win32_test
