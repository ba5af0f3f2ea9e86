/*
 * Carries a marked line from one drawing to another through the real Windows clipboard and then
 * checks that foreign text cannot be pasted. SetUp registers the fixture's own clipboard, dialogs
 * and environment as the services in use, and TearDown withdraws them before the base class cleans
 * up. The first drawing saves, the second enables its paste button on show and loads, and a text
 * placed with plain Win32 calls greys that button again.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <cwchar>
#include <map>
#include <memory>

#include "drawing/editor/zeichnung.h"
#include "drawing/editor/zeichnungsumgebung.h"
#include "platform/headless/dialoge.h"
#include "platform/win32/zwischenablage.h"
#include "tests/drawing/zeichnungshilfe.h"
#include "tests/graphics/blatt.h"

namespace klemmbrett_win32_test {

// Objects copied in the plan's drawing and pasted into the section's
// through the Windows clipboard; plain text put there by another program
// greys the paste button.

namespace {

class tknopfzeichnung : public tdrwlet {
public:
    using tdrwlet::tdrwlet;
    std::map<int, bool> knoepfe;
    // Keeps the last state reported for a button; a button never reported reads as false, so the
    // test asks for true first.
    void knopffreigeben(int knopf, bool frei) override { knoepfe[knopf] = frei; }
};

// What another program does with ordinary text.
void fremdertext(const wchar_t* text) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    ASSERT_TRUE(EmptyClipboard());
    // Size in bytes, including the terminating zero that CF_UNICODETEXT needs.
    const std::size_t n = (wcslen(text) + 1) * sizeof(wchar_t);
    const HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, n);
    std::memcpy(GlobalLock(h), text, n);
    GlobalUnlock(h);
    // On success the system owns the memory, so it is not freed here.
    ASSERT_NE(SetClipboardData(CF_UNICODETEXT, h), nullptr);
    CloseClipboard();
}

class klemmbrettwin32 : public tblatttest {
protected:
    twin32zwischenablage ablage;
    theadlessdialoge dialoge;
    tzeichnungsumgebung umgebung;
    tdienste eigene;
    void SetUp() override {
        tblatttest::SetUp();
        zeichnungszustandzuruecksetzen();
        eigene.setze(&ablage).setze(&dialoge).setze(zeichnungsumgebung, &umgebung);
        dialoge.messbar = false;
        zeichnungsansichteinrichten();
    }
    void TearDown() override {
        eigene.zuruecksetzen();
        zeichnungszustandzuruecksetzen();
        tblatttest::TearDown();
    }
};

TEST_F(klemmbrettwin32, planzuschnitt) {
    tknopfzeichnung plan("Kruv", tfensterid{}, 3), schnitt("Kruvschn", tfensterid{}, 3);
    zeichnungsweltsetzen(plan);
    schnitt.initgrundwerte("schnitt", 0, 0, 0, 128, 256, 0, 0, 1, 1, 1.0, 1.0, 420, 297, 6, false);
    plan.show(0);
    const int i = testlinie(plan, 10, 20, 30, 40);
    tzeichnungsprobe::objekte(plan).get(i).janein = 1;
    ASSERT_TRUE(plan.klemmbrettspeichern(false));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_DSPTEXT));
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_UNICODETEXT));

    schnitt.show(0);
    EXPECT_TRUE(schnitt.knoepfe[6]);
    ASSERT_TRUE(schnitt.klemmbrettladen());
    ASSERT_EQ(schnitt.objekte().count(), 1);
    const auto& l = *schnitt.objekte().get(0).linie;
    EXPECT_DOUBLE_EQ(l.x1, 10);
    EXPECT_DOUBLE_EQ(l.y2, 40);

    fremdertext(L"Brunnen 4\r\n");
    zeichnungsklemmbrett()->aendereitems();    // as the clipboard viewer calls it
    EXPECT_FALSE(schnitt.knoepfe[6]);
    EXPECT_FALSE(schnitt.klemmbrettladen());
    // The refused paste leaves the one line pasted before as it was.
    EXPECT_EQ(schnitt.objekte().count(), 1);
}

}  // namespace

}  // namespace klemmbrett_win32_test
