/*
 * Checks that a scoped choice of drawing surface takes effect at once and is undone when its scope
 * ends, by drawing on two recording surfaces and comparing what each kept.
 */
#include "base/zielwahl.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/headless/aufzeichnung.h"

namespace zielwahl_test {

namespace {

class zielwahltest : public ::testing::Test {
protected:
    // The device state is global, so a choice left over from one test would otherwise decide where
    // the next one draws.
    void SetUp() override { geraetezustandzuruecksetzen(); }
    void TearDown() override { geraetezustandzuruecksetzen(); }
    taufzeichnung bildschirm, innen;
};

// Drawing goes to the chosen surface; nested choices, a null target and an
// exception each give the surface before back.
TEST_F(zielwahltest, setztundgibtzurueck) {
    {
        tzielwahl aussen(&bildschirm);
        linie(1, 1, 2, 2);
        {
            tzielwahl verschachtelt(&innen);
            linie(3, 3, 4, 4);
            {
                tzielwahl keine(nullptr);
                linie(5, 5, 6, 6);             // no surface: nothing drawn
            }
            EXPECT_EQ(geraetezustand.aktuellerdc, &innen);
        }
        EXPECT_EQ(geraetezustand.aktuellerdc, &bildschirm);
        // Unwinding destroys wurf before the handler is entered, so bildschirm must already be
        // current again after the catch.
        try {
            tzielwahl wurf(&innen);
            throw std::runtime_error("abgebrochen");
        } catch (const std::runtime_error&) {
        }
        EXPECT_EQ(geraetezustand.aktuellerdc, &bildschirm);
        linie(7, 7, 8, 8);
    }
    EXPECT_EQ(geraetezustand.aktuellerdc, nullptr);
    ASSERT_EQ(bildschirm.linien().size(), 2u);
    EXPECT_EQ(bildschirm.linien()[0].a, 1);
    EXPECT_EQ(bildschirm.linien()[1].a, 7);
    ASSERT_EQ(innen.linien().size(), 1u);
    EXPECT_EQ(innen.linien()[0].a, 3);
}

}  // namespace

}  // namespace zielwahl_test
