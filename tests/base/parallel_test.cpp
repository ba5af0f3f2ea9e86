#include "base/parallel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace parallel_test {

namespace {

class paralleltest : public ::testing::Test {
protected:
    void TearDown() override { parallelvorgeben(0); }
};

// Every item once, in ranges that follow each other in the order of their
// numbers; one range without threads, more with them (also more threads
// than cores).
TEST_F(paralleltest, bereichedeckenallesgeordnet) {
    for (const std::size_t threads : {1u, 2u, 5u, 16u}) {
        parallelvorgeben(threads);
        for (const std::size_t n : {0u, 1u, 999u, 1000u, 4099u, 100000u}) {
            SCOPED_TRACE(testing::Message() << threads << " threads, " << n << " items");
            std::vector<int> treffer(n, 0);
            std::vector<std::pair<std::size_t, std::size_t>> bereiche(parallelteile(n, 1000), {1, 0});
            const std::size_t teile = parallelbereiche(n, 1000, [&](std::size_t nr, std::size_t von, std::size_t bis) {
                bereiche[nr] = {von, bis};
                for (std::size_t i = von; i < bis; ++i) {
                    ++treffer[i];
                }
            });
            ASSERT_GE(teile, 1u);
            ASSERT_LE(teile, bereiche.size());
            EXPECT_EQ(teile == 1, threads == 1 || n < 2000);
            EXPECT_EQ(bereiche[0].first, 0u);
            EXPECT_EQ(bereiche[teile - 1].second, n);
            for (std::size_t i = 0; i + 1 < teile; ++i) {
                EXPECT_EQ(bereiche[i].second, bereiche[i + 1].first) << i;
            }
            EXPECT_EQ(std::count(treffer.begin(), treffer.end(), 1), static_cast<std::ptrdiff_t>(n));
        }
    }
}

// A loop inside a range runs in the thread of that range.
TEST_F(paralleltest, innereschleifeohnethreads) {
    parallelvorgeben(4);
    std::vector<std::size_t> innen(parallelteile(100000, 1000), 0);
    const std::size_t teile = parallelbereiche(100000, 1000, [&](std::size_t nr, std::size_t von, std::size_t bis) {
        innen[nr] = parallelbereiche(bis - von, 10, [](std::size_t, std::size_t, std::size_t) {});
    });
    ASSERT_GT(teile, 1u);
    for (std::size_t i = 0; i < teile; ++i) {
        EXPECT_EQ(innen[i], 1u) << i;
    }
    // Afterwards loops are split again.
    EXPECT_GT(parallelbereiche(100000, 1000, [](std::size_t, std::size_t, std::size_t) {}), 1u);
}

}  // namespace

}  // namespace parallel_test
