/*
 * Draws short node lists on a small loaded mesh and checks what reaches the recording surface:
 * line count, number texts and calls of the pen callback. The fixture passes its environment to
 * anfangen before loading the mesh, so the last check can count draws routed through
 * ansichtdirekt.
 */
#include "evaluation/knotenzug.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/geraet.h"
#include "tests/evaluation/ergebnistest.h"

namespace knotenzug_test {

namespace {

struct tdirektzaehler : tauswertungsumgebung {
    int direkt = 0;
    void ansichtdirekt(const std::function<void()>& zeichnen) override {
        ++direkt;
        // The callback must still run here, or a direct draw would be counted but leave nothing
        // drawn.
        zeichnen();
    }
};

class knotenzugtest : public tergebnistest {
protected:
    tdirektzaehler umgebung;
    void SetUp() override {
        anfangen(umgebung, "knotenzug");
        rbeispielvorgabe v;
        v.nx = 3;
        v.ny = 2;
        laden(v);
    }
};

// The polyline through the listed nodes with their numbers; a list that
// does not fit the mesh or its own size draws nothing.
TEST_F(knotenzugtest, zeichnet) {
    const std::int32_t kkn = ergebnisdaten.kkn;
    const struct {
        const char* name;
        // Index 0 is filler: nodes start at index 1, so n nodes need n + 1 entries and give n - 1
        // lines.
        std::vector<std::int32_t> knoten;
        std::int32_t n;
        std::size_t linien;
        bool gezeichnet;
    } faelle[] = {
        {"three nodes", {0, 1, 2, 6}, 3, 2, true},
        {"one node", {0, 5}, 1, 0, true},
        {"last node of the mesh", {0, 1, kkn}, 2, 1, true},
        {"empty list", {0, 1}, 0, 0, false},
        {"node 0", {0, 1, 0, 3}, 3, 0, false},
        {"node beyond the mesh", {0, 1, 2, kkn + 1}, 3, 0, false},
        {"count beyond the list", {0, 1, 2}, 3, 0, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        flaeche.liste.clear();
        int stifte = 0;
        knotenzugzeichnen(f.knoten, f.n, trastermodus::kopieren, false, [&stifte] {
            ++stifte;
            setzestift(7);
        });
        EXPECT_EQ(stifte, f.gezeichnet ? 1 : 0);
        EXPECT_EQ(flaeche.linien().size(), f.linien);
        EXPECT_EQ(flaeche.liste.empty(), !f.gezeichnet);
        // The numbers in list order (those outside the sheet are clipped).
        std::string texte;
        for (const auto& t : flaeche.alle(tprimitivart::text)) {
            texte += t.text;
        }
        // Labels are places in the list, not node numbers: nodes 1, 2, 6 read "123". With the last
        // clipped, "12" still passes; "13" would not.
        EXPECT_EQ(std::string("123").substr(0, texte.size()), texte);
    }
    // Every case above passed false, so none went through ansichtdirekt.
    EXPECT_EQ(umgebung.direkt, 0);
    knotenzugzeichnen({0, 1, 2}, 2, trastermodus::nichtxor, true, [] { setzestift(7); });
    EXPECT_EQ(umgebung.direkt, 1);
}

}  // namespace

}  // namespace knotenzug_test
