/*
 * Checks where tdiaxalu, the second dialog builder, differs from tdiazuvo and how the two behave
 * together. No window opens: a test queues a tdialogantwort in the headless dialog service, doit
 * plays it, and the run is recorded in laeufe, while message boxes end up in system.meldungen. The
 * fixture installs that service and calls init before each test, and it clears the messages at
 * both ends because the system object outlives the test.
 */
#include "base/dialogs/diaxalu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/geraet.h"
#include "platform/headless/dialoge.h"
#include "platform/headless/system.h"
#include "platform/plattform.h"
#include "tests/dienste.h"

namespace diaxalu_test {

namespace {

// Items are numbered from 1 in the order they are added, and their control ids lie 100 higher:
// item 2 is control 102.
constexpr int id(int nr) { return nr + 100; }

class diaxalutest : public ::testing::Test {
protected:
    theadlessdialoge dialoge;
    theadlesssystem& system = *static_cast<theadlesssystem*>(plattform.system);
    std::unique_ptr<tdiaxalu> d = std::make_unique<tdiaxalu>();
    tdienste dienste;

    void SetUp() override {
        geraetezustandzuruecksetzen();
        dienste.setze(&dialoge);
        system.meldungen.clear();
        dialoge.messbar = false;
        d->init(tfensterid{}, "T", 1);
    }
    void TearDown() override {
        dienste.zuruecksetzen();
        system.meldungen.clear();
    }
    // The reply has to be queued first, because doit runs the whole dialog before it returns.
    int ausfuehren(tdialogantwort antwort) {
        dialoge.antworten.push_back(std::move(antwort));
        return d->doit();
    }
};

TEST_F(diaxalutest, fuenfradiogruppen) {
    d->add(40, 80, "a", 5, 1);
    d->add(40, 100, "b", 6, 1);
    d->add(40, 160, "OK", 8, 1);
    // The arguments are the group, the first slot in it, and the first and last item: items 1 and
    // 2 form group 5.
    d->nureiner(5, 1, 1, 2);
    EXPECT_EQ(ausfuehren(tdialogantwort().klick(id(2)).klick(id(3))), 3);
    EXPECT_FALSE(d->getbool(1));
    EXPECT_TRUE(d->getbool(2));
    // Group 6 lies outside the table: the description is refused.
    d->init(tfensterid{}, "T", 1);
    d->add(40, 80, "a", 5, 1);
    d->add(40, 160, "OK", 8, 1);
    d->nureiner(6, 1, 1, 1);
    EXPECT_EQ(d->doit(), dialognichterzeugt);
    // The first builder has a sixth group.
    tdiazuvo erster;
    erster.init(tfensterid{}, "T", 1);
    erster.add(40, 80, "a", 5, 1);
    erster.add(40, 160, "OK", 8, 1);
    erster.nureiner(6, 1, 1, 1);
    dialoge.antworten.push_back(tdialogantwort().klick(id(2)));
    EXPECT_EQ(erster.doit(false), 2);
}

TEST_F(diaxalutest, vorlagehoechstens50000bytes) {
    // 300 labels of 60 characters: about 44,000 bytes; 360 of them: over 50,000.
    for (int i = 1; i <= 300; ++i) d->add(0, i, std::string(60, 'x'), 1, 1);
    const size_t groesse = d->builddialogtemplate(false).size();
    EXPECT_GT(groesse, 40000u);
    EXPECT_LE(groesse, 50000u);
    d->init(tfensterid{}, "T", 1);
    for (int i = 1; i <= 360; ++i) d->add(0, i, std::string(60, 'x'), 1, 1);
    EXPECT_EQ(d->doit(), dialognichterzeugt);
    EXPECT_TRUE(dialoge.laeufe.empty());
}

TEST_F(diaxalutest, art31istunbekanntundwirdnichtverglichen) {
    d->add(40, 80, "a|b|", 31, 1);
    d->add(40, 160, "OK", 8, 1);
    ASSERT_EQ(ausfuehren(tdialogantwort().klick(id(2))), 2);
    const rsteuerelement* e = dialoge.laeufe.back().element(id(1));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->klasse, 0x0082);
    EXPECT_EQ(e->cx, 0);
    EXPECT_TRUE(e->eintraege.empty());
    EXPECT_FALSE(d->wasgeaendert());
}

TEST_F(diaxalutest, grenzgettermeldungenohnevorsatz) {
    struct rfall { const char* text; double min, max, ergebnis; std::vector<std::string> meldungen; };
    const std::vector<rfall> faelle = {
        {"7", 1, 5, 5, {"Fehler|Wert zu groß !\rNeuer Wert = 5.000"}},
        {"0", 0.005, 1, 0.005, {"Fehler|Wert zu klein !\rNeuer Wert = 0.005"}},   // no exponent form
        {"abc", 2, 5, 2, {"Fehler|Wert zu klein !\rNeuer Wert = 2.000"}},        // not a number: the minimum
        {"3", 5, 1, 3, {}},                                                        // swapped limits
    };
    for (const rfall& f : faelle) {
        SCOPED_TRACE(f.text);
        d->init(tfensterid{}, "T", 1);
        d->add(40, 80, f.text, 1, 1);
        d->add(40, 120, "OK", 8, 1);
        ASSERT_EQ(ausfuehren(tdialogantwort().klick(id(2))), 2);
        // Drops what the run itself may have reported, so that the comparison sees the getter's
        // messages alone.
        system.meldungen.clear();
        double v = -9;
        d->getdoub_grenzen(1, v, f.min, f.max);
        EXPECT_EQ(v, f.ergebnis);
        EXPECT_EQ(system.meldungen, f.meldungen);
    }
    system.meldungen.clear();
    double v = 0;
    // The builder still holds the "3" of the last case, which is below the minimum of 4.
    d->getdoub_groessergleich_min(1, v, 4);
    EXPECT_EQ(system.meldungen, (std::vector<std::string>{"Fehler|Wert zu klein !\rNeuer Wert = 4.000"}));
}

TEST_F(diaxalutest, eigeneelementeunabhaengigvomhauptdialog) {
    tdiazuvo erster;
    erster.init(tfensterid{}, "Haupt", 1);
    erster.add(40, 80, "Haupttext", 4, 1);
    erster.add(40, 120, "OK", 8, 1);
    dialoge.antworten.push_back(tdialogantwort().text(id(1), "gelesen").klick(id(2)));
    ASSERT_EQ(erster.doit(false), 2);
    d->add(40, 80, "anders", 4, 1);
    d->add(40, 120, "OK", 8, 1);
    ASSERT_EQ(ausfuehren(tdialogantwort().text(id(1), "zweit").klick(id(2))), 2);
    EXPECT_EQ(erster.gettxt(1), "gelesen");
    EXPECT_EQ(d->gettxt(1), "zweit");
}

// The first builder's dialog runs and, inside it, the second one's.
struct tverschachtelt : theadlessdialoge {
    tdiaxalu* innen = nullptr;
    std::vector<bool> flags;
    std::vector<bool> laufend;
    int ausfuehren(std::span<const std::uint8_t> v, tfensterid b, tdialogablauf& a) override {
        laufend.push_back(tdiazuvo::binaktiv());
        laufend.push_back(tdiaxalu::binaktiv());
        if (innen != nullptr) {
            tdiaxalu* i = innen;
            // Cleared before the inner doit, because that call comes back into this method and
            // would otherwise start the inner dialog again without end.
            innen = nullptr;
            i->doit();
            flags.push_back(geraetezustand.dialoglaeuft);     // after the inner one ended
        }
        return theadlessdialoge::ausfuehren(v, b, a);
    }
};

// The flag read after the inner dialog has ended must be the one the outer dialog set. With an
// outer dialog that forbids painting it stays true whatever the inner one chose; with one that
// allows painting it is false again even if the inner one had set it.
TEST_F(diaxalutest, innererdialoggibtdiemalsperrenichtfrei) {
    struct rfall { bool aussendarf, innendarf; bool waehrend; };
    const rfall faelle[] = {{false, true, true}, {false, false, true}, {true, false, false}, {true, true, false}};
    for (const rfall& f : faelle) {
        // Numbers the cases 0 to 3 in the trace: the outer choice counts 2, the inner one 1.
        SCOPED_TRACE(f.aussendarf * 2 + f.innendarf);
        tverschachtelt v;
        tdienste verschachtelt;
        verschachtelt.setze(&v);
        tdiazuvo aussen;
        aussen.init(tfensterid{}, "A", 1);
        aussen.add(40, 80, "Ende", 7, 1);
        aussen.darfwmpaint(f.aussendarf);
        d->init(tfensterid{}, "B", 1);
        d->add(40, 80, "Ende", 7, 1);
        d->darfwmpaint(f.innendarf);
        v.innen = d.get();
        // One reply for each of the two dialogs. They are equal, so it does not matter which
        // dialog takes which.
        v.antworten.push_back(tdialogantwort().klick(id(1)));
        v.antworten.push_back(tdialogantwort().klick(id(1)));
        aussen.doit(false);
        EXPECT_EQ(v.flags, std::vector<bool>{f.waehrend});
        EXPECT_FALSE(geraetezustand.dialoglaeuft);
        // Outer call: only the first builder runs; inner call: both.
        EXPECT_EQ(v.laufend, (std::vector<bool>{true, false, true, true}));
    }
    EXPECT_FALSE(tdiazuvo::binaktiv());
    EXPECT_FALSE(tdiaxalu::binaktiv());
}

}  // namespace

}  // namespace diaxalu_test
