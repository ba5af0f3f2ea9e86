/*
 * Tests the dialog builders from the description of a dialog to the values read back, with each
 * test run on both tdiazuvo and tdiaxalu. A test describes items with the add methods, queues a
 * scripted reply, and calls doit, which lays out the items, builds a binary dialog template and
 * runs it in the headless dialog service. The recorded run then shows the template, controls,
 * messages, beeps and focus, and the getters show what the builder kept. Items, links and a
 * refusal stay in the builder until init, so several runs after one init work on the same
 * description. Screen size and base units belong to a shared system object, which is why the
 * fixture sets them before each test and restores them afterwards.
 */
#include "base/dialogs/diazuvo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "base/dialogs/diaxalu.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "platform/headless/dateisystem.h"
#include "platform/headless/dialoge.h"
#include "platform/headless/eingabe.h"
#include "platform/headless/system.h"
#include "platform/plattform.h"
#include "tests/dienste.h"

namespace diazuvo_test {

namespace {

// Item numbers start at 1, control ids at 101. Frames do not follow this rule: their id is the
// number of items plus one, without the 100.
constexpr int id(int nr) { return nr + 100; }

// Every test runs on both builder configurations: false the first builder,
// true the reduced second one.
class diazuvotest : public ::testing::TestWithParam<bool> {
protected:
    theadlessdialoge dialoge;
    // The cast is unchecked, so the test program must have the headless system installed as
    // plattform.system.
    theadlesssystem& system = *static_cast<theadlesssystem*>(plattform.system);
    std::unique_ptr<tdialogbauer> d;
    tdienste dienste;

    bool zweit() const { return GetParam(); }
    std::unique_ptr<tdialogbauer> neu() const {
        if (zweit()) return std::make_unique<tdiaxalu>();
        return std::make_unique<tdiazuvo>();
    }

    // The metrics are set before neu(), so the builder starts with a known screen. With base units
    // of 8 x 16 a horizontal builder unit becomes 4/8 of a dialog unit and a vertical one 8/16, so
    // two builder units make one dialog unit in both directions. Many expected values below rest
    // on this.
    void SetUp() override {
        geraetezustandzuruecksetzen();
        dienste.setze(&dialoge);
        system.masse = {1280, 960, 1280, 960};
        system.basisbreite = 8;
        system.basishoehe = 16;
        system.meldungen.clear();
        // Without measuring, text widths are counted at a fixed width per character, which makes
        // them predictable. Tests of the measured layout switch this on themselves.
        dialoge.messbar = false;
        d = neu();
        d->init(tfensterid{}, "T", 1);
    }
    void TearDown() override {
        dienste.zuruecksetzen();
        system.masse = {1280, 960, 1280, 960};
        system.basisbreite = 8;
        system.basishoehe = 16;
        system.meldungen.clear();
    }
    // The most recent run. At least one dialog must have run, since back() on an empty list is
    // undefined; a refused description records no run.
    rdialoglauf& lauf() { return dialoge.laeufe.back(); }
    rsteuerelement& element(int nr) {
        rsteuerelement* e = lauf().element(id(nr));
        EXPECT_NE(e, nullptr) << nr;
        static rsteuerelement leer;
        return e != nullptr ? *e : leer;
    }
    // Runs with the template's default font. A reply that closes the dialog gives the number of
    // the pressed item; one that runs out with the dialog still open gives dialogohneantwort.
    int ausfuehren(tdialogantwort antwort) {
        dialoge.antworten.push_back(std::move(antwort));
        return d->doit(false);
    }
};

// Little-endian bytes of an expected template.
struct tbytes {
    std::vector<std::uint8_t> b;
    tbytes& w(std::uint16_t v) {
        b.push_back(static_cast<std::uint8_t>(v));
        b.push_back(static_cast<std::uint8_t>(v >> 8));
        return *this;
    }
    tbytes& dw(std::uint32_t v) { return w(static_cast<std::uint16_t>(v)).w(static_cast<std::uint16_t>(v >> 16)); }
    // Widens every byte to 16 bits and adds the closing zero word. This is right for ASCII texts
    // only, since a UTF-8 sequence would come out as several characters.
    tbytes& s(std::string_view t) {
        for (char c : t) w(static_cast<std::uint8_t>(c));
        return w(0);
    }
    // Items of a dialog template start on 4-byte boundaries. The tests call this before each item
    // rather than after it, so the last item is expected without trailing padding.
    tbytes& pad() {
        while (b.size() % 4) b.push_back(0);
        return *this;
    }
};

TEST_P(diazuvotest, vorlagebyteweisefuertextundstandardknopf) {
    d->add(40, 80, "Hallo", 1, 1);
    d->add(40, 120, "OK", 8, 1);
    ASSERT_EQ(ausfuehren(tdialogantwort().klick(id(2))), 2);

    tbytes e;
    // The order is style, extended style, item count, position, size, menu, window class, title,
    // point size and font. With the title "T" this makes 56 bytes, so the padding that follows
    // adds nothing.
    e.dw(0x90C808C0).dw(0).w(2).w(20).w(20).w(49).w(49).w(0).w(0).s("T").w(8).s("ms sans serif");
    // Each item holds style, extended style, x, y, width, height, id, class, text and a zero for
    // no creation data. The word 0xFFFF announces a predefined class by number: 0x0082 is a static
    // text, 0x0080 a button. The label's y is (-6 + 20) / 2 = 7. The button stands 40 builder
    // units lower but is lifted by 2, which gives (-6 + 40 - 2 + 20) / 2 = 26.
    e.pad().dw(0x50000000).dw(0).w(14).w(7).w(28).w(12).w(101).w(0xFFFF).w(0x0082).s("Hallo").w(0);
    e.pad().dw(0x50000001).dw(0).w(14).w(26).w(16).w(12).w(102).w(0xFFFF).w(0x0080).s("OK").w(0);
    EXPECT_EQ(lauf().vorlage, e.b);
}

TEST_P(diazuvotest, vorlagebyteweisemitausrichtungundrahmen) {
    // The header is 58 bytes long with a title of two characters: 22 up to the title, 6 for the
    // title, 2 for the point size and 28 for the font name.
    d->init(tfensterid{}, "Ti", 1);             // the header needs two bytes of padding
    d->add(40, 80, "OK", 7, 1);                 // an item of 30 bytes: two more
    d->add(40, 120, "Hallo", 1, 1);
    // The frame comes after all items in the template although it was added with its own call, and
    // its id is 3 because there are two items.
    d->addumrahmung({.links = 40, .oben = 80, .zeichen = 10, .unten = 130}, "R", 1);
    ASSERT_EQ(ausfuehren(tdialogantwort().klick(id(1))), 1);

    tbytes e;
    e.dw(0x90C808C0).dw(0).w(3).w(20).w(20).w(81).w(73).w(0).w(0).s("Ti").w(8).s("ms sans serif");
    e.pad().dw(0x50000000).dw(0).w(22).w(20).w(16).w(12).w(101).w(0xFFFF).w(0x0080).s("OK").w(0);
    e.pad().dw(0x50000000).dw(0).w(22).w(41).w(28).w(12).w(102).w(0xFFFF).w(0x0082).s("Hallo").w(0);
    // Frame: 105 units wide give 52.5 dialog units, rounded to the even 52.
    e.pad().dw(0x50000007).dw(0).w(18).w(10).w(52).w(52).w(3).w(0xFFFF).w(0x0080).s(" R ").w(0);
    EXPECT_EQ(lauf().vorlage, e.b);
}

// A byte that is no UTF-8 becomes U+FFFD; an overlong zero must not end the
// text and shift the rest of the template.
TEST_P(diazuvotest, kaputtesutf8inderdialogvorlage) {
    // The literals are split because b is a hexadecimal digit: written in one piece, "\x80b" would
    // be read as a single escape. The three bytes E0 80 80 encode a zero in an overlong form and
    // give three replacement characters, while the valid four-byte character after them must
    // survive the way through UTF-16.
    d->add(40, 80, "a\xE0\x80\x80" "b\xF0\x9F\x98\x80", 1, 1);
    d->add(40, 120, "OK", 8, 1);
    ASSERT_EQ(ausfuehren(tdialogantwort().klick(id(2))), 2);
    EXPECT_EQ(element(1).text, "a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD" "b\xF0\x9F\x98\x80");
    EXPECT_EQ(element(2).text, "OK");
}

// The style without the close box lacks 0x00080000, the system menu bit. The font becomes arial in
// 9 points either because doit is asked for it or because the input language is a foreign one.
TEST_P(diazuvotest, kopfmitundohnesystemmenueundschrift) {
    struct rfall { bool ohneclose; bool arial; bool fremd; std::uint32_t stil; int groesse; const char* schrift; };
    const rfall faelle[] = {
        {false, false, false, 0x90C808C0, 8, "ms sans serif"},
        {true, false, false, 0x90C008C0, 8, "ms sans serif"},
        {false, true, false, 0x90C808C0, 9, "arial"},
        {false, false, true, 0x90C808C0, 9, "arial"},
    };
    for (const rfall& f : faelle) {
        SCOPED_TRACE(f.stil + f.groesse);
        d->init(tfensterid{}, "Titel mit ä", 1);
        d->add(40, 80, "x", 7, 1);
        // Has to come after init, which restores the close box.
        if (f.ohneclose) d->setnoclosebutton();
        theadlesseingabe eingabe;
        eingabe.sprache = f.fremd ? 0x0411 : 0x0407;    // Japanese, German
        tdienste sprache;
        sprache.setze(&eingabe);
        dialoge.antworten.push_back(tdialogantwort().klick(id(1)));
        EXPECT_EQ(d->doit(f.arial), 1);
        sprache.zuruecksetzen();
        EXPECT_EQ(lauf().stil, f.stil);
        EXPECT_EQ(lauf().titel, "Titel mit ä");
        EXPECT_EQ(lauf().schriftgroesse, f.groesse);
        EXPECT_EQ(lauf().schrift, f.schrift);
    }
    d->init(tfensterid{}, "T", 1);             // init brings the close box back
    d->add(40, 80, "x", 7, 1);
    ausfuehren(tdialogantwort().klick(id(1)));
    EXPECT_EQ(lauf().stil, 0x90C808C0u);
}

// Maps every item kind to the window class and style in the template. The class numbers are 0x80
// button, 0x81 edit, 0x82 static, 0x83 list box, 0x84 scroll bar and 0x85 combo box. Kind 10 and
// the unknown kind 77 give a static without text or size; it still takes up an item number, so the
// numbers of later items do not shift.
TEST_P(diazuvotest, jedeartwirdihrsteuerelement) {
    struct rfall { int art; std::uint16_t klasse; std::uint32_t stil; bool nullgroesse; };
    const rfall faelle[] = {
        {1, 0x82, 0x50000000, false}, {2, 0x81, 0x50810080, false}, {3, 0x81, 0x50810080, false},
        {4, 0x81, 0x50810080, false}, {5, 0x80, 0x50000003, false}, {6, 0x80, 0x50000003, false},
        {7, 0x80, 0x50000000, false}, {8, 0x80, 0x50000001, false}, {9, 0x80, 0x50000000, false},
        {10, 0x82, 0x50000000, true}, {20, 0x84, 0x50000000, false}, {21, 0x84, 0x50000001, false},
        {30, 0x83, 0x50A00001, false}, {31, 0x83, 0x50A00001, false}, {40, 0x85, 0x50200003, false},
        {42, 0x85, 0x50200002, false}, {43, 0x85, 0x50200002, false}, {44, 0x85, 0x50200002, false},
        {50, 0x80, 0x50000000, false}, {51, 0x80, 0x50000000, false}, {52, 0x80, 0x50000000, false},
        {77, 0x82, 0x50000000, true},
    };
    // Taken by value, because the expectation for kind 31 is replaced below when the second
    // builder runs.
    for (rfall f : faelle) {
        SCOPED_TRACE(f.art);
        if (zweit() && f.art == 31) {
            f = {31, 0x82, 0x50000000, true};   // the second builder knows no kind 31
        }
        d->init(tfensterid{}, "T", 1);
        if (f.art >= 30 && f.art <= 44) {
            if (f.art == 30) d->addlistbox(40, 80, "a|b|", 80, 60, 1, 1);
            if (f.art == 31) d->addlistbox_ohne(40, 80, "a|b|", 80, 60, 1, 1);
            if (f.art == 40) d->addcombo(40, 80, "a|b|", 80, 60, 1, 1);
            // The combo boxes with an entry field are chosen by 2, 3 or 4, which become the kinds
            // 42, 43 and 44.
            if (f.art > 40) d->addcomboedit(40, 80, "1|2|", 80, 60, f.art - 40, 1, 1);
        } else {
            d->add(40, 80, "Text  ", f.art, 1);
        }
        d->add(40, 200, "Ende", 7, 1);
        ASSERT_EQ(ausfuehren(tdialogantwort().klick(id(2))), 2);
        const rsteuerelement& e = element(1);
        EXPECT_EQ(e.klasse, f.klasse);
        EXPECT_EQ(e.stil, f.stil);
        if (f.nullgroesse) {
            EXPECT_EQ(e.cx, 0);
            EXPECT_EQ(e.cy, 0);
            EXPECT_EQ(e.text, "");
        } else if (f.art < 30) {
            // Kinds 5 and 6 are check boxes and get a blank in front of their text.
            EXPECT_EQ(e.text, (f.art == 5 || f.art == 6) ? " Text" : "Text");   // trailing blanks go
        }
    }
}

TEST_P(diazuvotest, geometrieverschiebtknoepfeundeditfelder) {
    // Same position: the edit field's top is 2 units higher, the button's too.
    d->add(40, 80, "abc", 1, 1);
    d->add(200, 80, "abc", 2, 1);
    d->add(400, 80, "abc", 9, 1);
    d->add(40, 300, "Ende", 7, 1);
    ausfuehren(tdialogantwort().klick(id(4)));
    // y1 after layout: 80 - 22 - (80 - 16) = -6.
    EXPECT_EQ(element(1).y, ((-6 + 20) * 8 / 16));
    EXPECT_EQ(element(2).y, ((-6 - 2 + 20) * 8 / 16));
    EXPECT_EQ(element(3).y, ((-8 + 20) * 8 / 16));
}

TEST_P(diazuvotest, mehrzeiligesfeldrahmenunddeaktiviertes) {
    // The added style bits 0x1044 are multi-line, automatic vertical scrolling and accepting the
    // return key. A "|" in the text becomes a line break of carriage return and line feed, which a
    // multi-line edit field needs.
    d->addmulti(40, 80, "eins|zwei", 4, 20, 40, 3, 1);
    d->add(40, 200, "aus", 6, 1);
    d->setzeaktiv(2, false);
    d->addumrahmung({.links = 40, .oben = 80, .zeichen = 30, .unten = 220}, "  Rahmen ", 1);
    d->addhoristrich(40, 250, 30);
    d->add(40, 300, "Ende", 7, 1);
    ausfuehren(tdialogantwort().klick(id(3)));
    const rsteuerelement& m = element(1);
    EXPECT_EQ(m.stil, 0x50810080u | 0x1044u);
    EXPECT_EQ(m.text, "eins\r\nzwei");
    EXPECT_EQ(m.cy, (25 + 24) * 8 / 16);
    // 0x08000000 is the style bit of a disabled window, so the control is created disabled.
    EXPECT_EQ(element(2).stil & 0x08000000u, 0x08000000u);
    // Three items, then the frame, then the horizontal line. The frame's caption is trimmed and
    // given one blank on each side, while the line carries an empty text.
    ASSERT_EQ(lauf().elemente.size(), 5u);
    const rsteuerelement& r = lauf().elemente[3];
    EXPECT_EQ(r.id, 4);                        // anz + 1
    EXPECT_EQ(r.stil, 0x50000007u);
    EXPECT_EQ(r.klasse, 0x80);
    EXPECT_EQ(r.text, " Rahmen ");
    EXPECT_EQ(lauf().elemente[4].text, "");
}

// Without measuring, a label takes 8 units plus 8 for each character. The "&" only marks the
// access key and is not counted, so "&Hallo" needs 8 + 5 * 8 = 48 units.
TEST_P(diazuvotest, breitenbeimhinzufuegen) {
    const int k = d->add(40, 80, "Sechs!", 6, 1);
    EXPECT_EQ(d->a[k].stri, " Sechs!");
    EXPECT_EQ(d->a[k].x2, 40 + 80);
    const int z = d->add(40, 80, "&Hallo", 1, 1);
    EXPECT_EQ(d->a[z].x2, 40 + 8 + 40);
    // The extra width applies to items added from now on, and not just to edit fields: the label
    // at the end of this test has it too. Its four characters count 4 units each there, which
    // gives 8 + 10 + 16.
    d->setze_edit_zusatzbreite(10);
    const int e = d->add(40, 80, "12", 2, 1);
    EXPECT_EQ(d->a[e].x2, 40 + 8 + 10 + 16);
    EXPECT_EQ(d->a[e].laengestr, 4);
    // A system unit of 16 halves the character width.
    system.basisbreite = 16;
    const int h = d->add(40, 80, "abcd", 1, 1);
    EXPECT_EQ(d->a[h].x2, 40 + 8 + 10 + 16);
}

// A real field remembers how its initial text was written: the digits after the point or comma,
// and the exponent without its sign. "1.250e-04" gives 3 and 4. A text without an exponent gives
// -1, while "1e" gives 0, so an exponent without digits still counts as exponent form.
TEST_P(diazuvotest, reellesfeldnimmtformatausdemtext) {
    struct rfall { const char* text; int komma; int expo; };
    const rfall faelle[] = {{"1.250e-04", 3, 4}, {"2,5", 1, -1}, {"7", 0, -1}, {" 3.5E+12 ", 1, 12}, {"1e", 0, 0}};
    for (const rfall& f : faelle) {
        SCOPED_TRACE(f.text);
        const int n = d->add(0, 0, f.text, 3, 0);
        EXPECT_EQ(d->a[n].kommastellen, f.komma);
        EXPECT_EQ(d->a[n].myexpoformat, f.expo);
    }
}

TEST_P(diazuvotest, grenzenderlangenfelderundtabellen) {
    // The visible width and the permitted length are separate: 10 characters give 8 + 10 * 8 = 88
    // units, while the requested length of 300 is cut to 253. For the multi-line field below, 10
    // lines of 200 characters would be 2000 and are cut to 1480.
    const int l = d->addlang(40, 80, "", 4, 10, 300, 1);
    EXPECT_EQ(d->a[l].laengestr, 253);
    EXPECT_EQ(d->a[l].x2, 40 + 88);
    const int m = d->addmulti(40, 80, "", 4, 10, 200, 10, 1);
    EXPECT_EQ(d->a[m].laengestr, 1480);
    // Group 1 receives the items 10 to 14 from slot 25 on, one after the other, so item 11 lands
    // in slot 26.
    d->nureiner(1, 25, 10, 14);
    EXPECT_EQ(d->nn[1][25], 10);
    EXPECT_EQ(d->nn[1][26], 11);
    // Links beyond the capacity are dropped without growing the table: 1005 calls leave 1000
    // entries, and the 30 list links below leave 26.
    for (int i = 0; i < 1005; ++i) d->swapaktiv(1, 2);
    EXPECT_EQ(d->bb.size(), 1000u);
    for (int i = 0; i < 30; ++i) d->swapaktivlistcombo(1, 1, 2, 2);
    EXPECT_EQ(d->cc.size(), 26u);
    d->addtooltiptxt(99, "weg", 1);            // beyond anz: ignored
    EXPECT_EQ(d->a[99].tooltxt, "");
}

// add returns the number of the new item, or 0 when it is refused. The refusal leaves the count at
// 1000 but marks the whole description, so doit reports dialognichterzeugt without starting a
// dialog until init begins a new one.
TEST_P(diazuvotest, zuvieleelementewerdenabgewiesen) {
    for (int i = 1; i <= 1000; ++i) {
        ASSERT_EQ(d->add(0, i, "x", 1, 1), i);
    }
    EXPECT_EQ(d->add(0, 0, "x", 1, 1), 0);
    EXPECT_EQ(d->anz, 1000);
    EXPECT_EQ(d->doit(false), dialognichterzeugt);
    EXPECT_TRUE(dialoge.laeufe.empty());
    // A seventh radio group is refused the same way.
    d->init(tfensterid{}, "T", 1);
    d->add(0, 0, "x", 7, 1);
    d->nureiner(7, 1, 1, 1);
    EXPECT_EQ(d->doit(false), dialognichterzeugt);
    d->init(tfensterid{}, "T", 1);             // a new description is fine again
    d->add(0, 0, "x", 7, 1);
    EXPECT_EQ(ausfuehren(tdialogantwort().klick(id(1))), 1);
}

TEST_P(diazuvotest, textueberdergrenzewirdabgewiesen) {
    // The "ä" takes two bytes in UTF-8, so this text has 1501 bytes but 1500 characters. That it
    // is accepted shows that the limit counts characters.
    const std::string grenze = std::string(1499, 'a') + "ä";   // 1500 characters
    // Each case passes its text through a different method, hence the function. It is called after
    // item 1 has been added, so tooltip and swap text have an item to refer to, and a valid
    // description can be closed by clicking that item.
    struct rfall { const char* was; std::function<void(tdialogbauer&)> tun; bool gut; };
    const rfall faelle[] = {
        {"label at the limit", [&](tdialogbauer& t) { t.add(0, 0, grenze, 1, 1); }, true},
        {"label", [&](tdialogbauer& t) { t.add(0, 0, grenze + "b", 1, 1); }, false},
        {"field", [&](tdialogbauer& t) { t.add(0, 0, grenze + "b", 4, 1); }, false},
        {"list of short entries",
         [&](tdialogbauer& t) { t.addlistbox(0, 0, grenze + "|" + grenze + "|", 10, 10, 1, 1); }, true},
        {"list entry", [&](tdialogbauer& t) { t.addlistbox(0, 0, "a|" + grenze + "b|", 10, 10, 1, 1); }, false},
        {"tooltip", [&](tdialogbauer& t) { t.addtooltiptxt(1, grenze + "b", 1); }, false},
        {"message", [&](tdialogbauer& t) { t.addinfomessage(0, 0, "i", grenze + "b", 1); }, false},
        {"swap text", [&](tdialogbauer& t) { t.setzeswaptext(1, 1, grenze + "b"); }, false},
        {"frame",
         [&](tdialogbauer& t) { t.addumrahmung({.links = 0, .oben = 0, .zeichen = 1, .unten = 1}, grenze + "b", 1); },
         false},
    };
    for (const rfall& f : faelle) {
        SCOPED_TRACE(f.was);
        d->init(tfensterid{}, "T", 1);
        d->add(40, 80, "Ende", 7, 1);
        f.tun(*d);
        dialoge.antworten.push_back(tdialogantwort().klick(id(1)));
        EXPECT_EQ(d->doit(false), f.gut ? 1 : dialognichterzeugt);
    }
    EXPECT_EQ(d->add(0, 0, grenze + "b", 1, 1), 0);
}

// Each label needs 18 bytes of header, 4 of class, 202 of text and 2 for the creation data, and 2
// more of padding: 228 in all. An empty vector is how builddialogtemplate reports failure.
TEST_P(diazuvotest, vorlageueber200000bytesistfehlschlag) {
    // 1000 labels of 100 characters need about 228,000 bytes.
    for (int i = 1; i <= 1000; ++i) d->add(0, i, std::string(100, 'x'), 1, 1);
    EXPECT_EQ(d->doit(false), dialognichterzeugt);
    EXPECT_TRUE(dialoge.laeufe.empty());
    EXPECT_TRUE(d->builddialogtemplate(false).empty());
}

TEST_P(diazuvotest, dialogderbreiteralsderschirmistwirdeingepasst) {
    d->add(0, 80, std::string(170, 'x'), 1, 1);
    d->add(0, 120, "Ende", 7, 1);
    ausfuehren(tdialogantwort().klick(id(2)));
    // xb2 = 1360 + 52 = 1412 > 1280: narrowed to the screen.
    EXPECT_EQ(lauf().cx, (1280 - 20 + 26) * 4 / 8);
    EXPECT_LT(element(1).cx, (1360 + 16) * 4 / 8);
}

// Dialogs fit into the full-screen metrics, not the narrower screen of the
// device state; the same holds vertically.
TEST_P(diazuvotest, dialoghoeheralsderschirmwirdeingepasst) {
    // The first pair is the screen of the device state, the second the full-screen size. They
    // differ here so that a dialog fitted to the wrong pair would show.
    system.masse = {1000, 600, 1280, 960};
    d = neu();
    d->init(tfensterid{}, "T", 1);
    // 130 characters give 1040 units and, with the 52 around them, 1092. That lies between the two
    // widths, 1000 and 1280, and so must be kept.
    d->add(0, 80, std::string(130, 'x'), 1, 1);
    d->add(0, 1100, "Ende", 7, 1);
    ausfuehren(tdialogantwort().klick(id(2)));
    EXPECT_EQ(lauf().cx, (1092 - 20 + 26) * 4 / 8);   // wider than 1000, kept
    EXPECT_EQ(lauf().cy, (960 - 20 + 26) * 8 / 16);   // taller than 960, fitted
    EXPECT_LT(element(2).y, 1100 * 8 / 16);
}

TEST_P(diazuvotest, schirmvergleichrechnetinpixeln) {
    // Base units of 16 x 32: 852 builder units are 1704 pixels, wider than
    // the 1280-pixel screen although 852 < 1280.
    system.basisbreite = 16;
    system.basishoehe = 32;
    d->add(0, 80, std::string(100, 'x'), 1, 1);
    d->add(0, 120, "Ende", 7, 1);
    ausfuehren(tdialogantwort().klick(id(2)));
    // Works out to 852 * 1280 / 1704 = 640 builder units, so the dialog is 323 dialog units wide.
    // At 8 x 16 it is 429.
    const int xb2 = static_cast<int>(std::nearbyint(852 * (1280.0 / 1704.0)));
    EXPECT_EQ(lauf().cx, (xb2 - 20 + 26) * 4 / 8);
    // At 8 x 16 the same dialog fits and keeps its width.
    system.basisbreite = 8;
    system.basishoehe = 16;
    d->init(tfensterid{}, "T", 1);
    d->add(0, 80, std::string(100, 'x'), 1, 1);
    d->add(0, 120, "Ende", 7, 1);
    ausfuehren(tdialogantwort().klick(id(2)));
    EXPECT_EQ(lauf().cx, (852 - 20 + 26) * 4 / 8);
}

// On a screen this small add already scales the positions by 3/4: 40 becomes 30 and 80 becomes 60.
// The builder is created again so that it starts from the new metrics.
TEST_P(diazuvotest, kleinerschirmskaliertpositionen) {
    system.masse = {600, 299, 600, 299};
    d = neu();
    d->init(tfensterid{}, "T", 1);
    const int n = d->add(40, 80, "x", 1, 1);
    EXPECT_EQ(d->a[n].x, 30);
    EXPECT_EQ(d->a[n].y, 60);
}

// A description without items is valid: the dialog runs, records no controls and ends without an
// answer. This differs from dialognichterzeugt, which means that no dialog came up.
TEST_P(diazuvotest, leererdialogundunbekannterschirm) {
    EXPECT_EQ(d->doit(false), dialogohneantwort);
    EXPECT_EQ(lauf().elemente.size(), 0u);
    d->init(tfensterid{}, "T", 1);
    d->diamaxscreenx = d->diamaxscreeny = 0;   // no screen measured: positions stay
    const int n = d->add(40, 80, "x", 7, 1);
    // Written straight into the item, past add, to bring a coordinate into the layout that does
    // not fit the 16-bit field of the template.
    d->a[n].x1 = -2000000000;                  // far outside: held at the 16-bit edge
    EXPECT_EQ(d->a[n].y, 80);
    EXPECT_EQ(ausfuehren(tdialogantwort().klick(id(1))), 1);
}

TEST_P(diazuvotest, gemessenetexteundtabelle) {
    dialoge.messbar = true;
    dialoge.zeichenbreite = 7;
    const int n = d->add(40, 80, "Hallo", 1, 1);
    d->add(40, 200, "Ende", 7, 1);
    ausfuehren(tdialogantwort().klick(id(2)));
    // 35 pixels at 8 to the average character: 17.5 dialog units, so 18,
    // two builder units each.
    EXPECT_EQ(d->a[n].x2 - d->a[n].x1, 24 + 36 + 8);

    // A 2 x 2 table with one header row: cells are pushed together.
    d->init(tfensterid{}, "T", 1);
    d->add(40, 80, "K1", 1, 1);
    d->add(140, 80, "K2", 1, 1);
    for (int i = 0; i < 4; ++i) d->add(40 + 100 * (i % 2), 120 + 40 * (i / 2), "12", 2, 1);
    d->add(40, 300, "Ende", 7, 1);
    // Items 3 to 6 form the table, with two columns, two rows and one header row. After the layout
    // neighbouring cells overlap, by 1 unit across and 2 units down, and the header stands 4 units
    // to the right of the left edge of its column.
    d->deftabelle(3, 6, 2, 2, 1);
    ausfuehren(tdialogantwort().klick(id(7)));
    EXPECT_EQ(d->a[4].x1, d->a[3].x2 - 1);
    EXPECT_EQ(d->a[6].x1, d->a[5].x2 - 1);
    EXPECT_EQ(d->a[5].y1, d->a[3].y2 - 2);
    EXPECT_EQ(d->a[2].x1, d->a[6].x1 + 4);
}

// Texts are measured in the font the template names and turned into
// dialog units with that font's average character, as the dialog manager
// does: whatever the font and the system's base units, a label, check box,
// button, field and list is drawn at least as wide as its text (a list as
// its longest entry with the arrow), and the font asked for is the
// template's.
TEST_P(diazuvotest, texteinderschriftdervorlagegemessen) {
    dialoge.messbar = true;
    const struct {
        int schriftzeichen;                    // the font's average character in pixels
        int zeichenbreite;                     // pixels of every character of the texts
        int systembasis;                       // the system's horizontal base unit
    } faelle[] = {{6, 9, 7}, {6, 6, 8}, {7, 8, 9}, {8, 7, 8}, {5, 11, 6}, {9, 9, 16}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.schriftzeichen) + " " + std::to_string(f.zeichenbreite) + " " +
                     std::to_string(f.systembasis));
        dialoge.schriftmass = {f.schriftzeichen, 13, 17};
        dialoge.zeichenbreite = f.zeichenbreite;
        system.basisbreite = f.systembasis;
        // Must follow the change of the base unit, since the values derived from it are not
        // recalculated by the assignment above.
        dialogbasisermitteln();
        // Emptied so that front() is the first font this run asks for, not one from the case
        // before.
        dialoge.gemesseneschriften.clear();
        d->init(tfensterid{}, "T", 1);
        const std::vector<std::string> texte = {"Geschwindigkeiten", " mit &Kasten", "x", "strichpunktiert"};
        d->add(0, 0, texte[0], dialogart::text, 1);
        d->add(0, 30, texte[1], dialogart::kreuzaus, 1);
        d->add(0, 60, "&Stifte und Strichelung", dialogart::knopf, 1);
        d->add(0, 90, "12345.678", dialogart::zahlfeld, 1);
        d->addcombo(0, 120, "durchgezogen|strichpunktiert|", 20, 100, 1, 1);
        d->add(0, 160, "OK", dialogart::abbruch, 1);
        ausfuehren(tdialogantwort().klick(id(6)));
        ASSERT_FALSE(dialoge.gemesseneschriften.empty());
        EXPECT_EQ(dialoge.gemesseneschriften.front(), (rdialogschrift{"ms sans serif", 8}));
        // A horizontal dialog unit is a quarter of the average character width. At 6 pixels to the
        // character, 68 units are 102 pixels.
        const auto pixel = [&](int dialogeinheiten) { return dialogeinheiten * f.schriftzeichen / 4; };
        const auto& e = lauf().elemente;
        // The factors are the character counts of the texts without "&": 17 for the label, 11 for
        // the check box with its leading blank, 22 for the button, 9 for the field and 15 for the
        // longest list entry.
        EXPECT_GE(pixel(e[0].cx), f.zeichenbreite * 17);
        EXPECT_GE(pixel(e[1].cx), f.zeichenbreite * 11 + 16);      // the box and its gap
        EXPECT_GE(pixel(e[2].cx), f.zeichenbreite * 22 + 8);       // the border
        EXPECT_GE(pixel(e[3].cx), f.zeichenbreite * 9 + 4);        // the margins
        EXPECT_GE(pixel(e[4].cx), f.zeichenbreite * 15 + 17 + 4);  // the arrow
        // The dialog holds them.
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_LE(e[i].x + e[i].cx, lauf().cx) << i;
        }
    }
    // A button grown to its text pushes the next one in its row along.
    d->init(tfensterid{}, "T", 1);
    dialoge.schriftmass = {6, 13, 17};
    dialoge.zeichenbreite = 9;
    const int breit = d->add(0, 0, "QOR-LUMISTA  ", dialogart::knopf, 1);
    const int daneben = d->add(130, 0, "ASCII  ", dialogart::knopf, 1);
    ausfuehren(tdialogantwort().klick(id(daneben)));
    // Controls stand in item order, so item n is at index n - 1.
    const auto& k = lauf().elemente;
    // The text without its trailing blanks has 11 characters of 9 pixels. With 8 pixels of border
    // it needs 107, and 6/4 turns dialog units into pixels for this font.
    EXPECT_GE(k[static_cast<size_t>(breit - 1)].cx * 6 / 4, 9 * 11 + 8);
    EXPECT_LT(k[static_cast<size_t>(breit - 1)].x + k[static_cast<size_t>(breit - 1)].cx,
              k[static_cast<size_t>(daneben - 1)].x);
    system.basisbreite = 8;
    dialogbasisermitteln();
    dialoge.gemesseneschriften.clear();
    d->init(tfensterid{}, "T", 1);
    d->add(0, 0, "Hallo", dialogart::text, 1);
    (void)d->doit(true);
    ASSERT_FALSE(dialoge.gemesseneschriften.empty());
    EXPECT_EQ(dialoge.gemesseneschriften.front(), (rdialogschrift{"arial", 9}));
    EXPECT_EQ(lauf().schrift, "arial");
}

// A dialog is as wide as its caption needs, whatever the font and the
// system's base units: a long title over a short text and a button; a
// caption wider than the screen widens the dialog only to the screen.
TEST_P(diazuvotest, dialogsoweitwieseintitel) {
    dialoge.messbar = true;
    const struct {
        int schriftzeichen, zeichenbreite, systembasis;
        const char* titel;
    } faelle[] = {{6, 9, 7, "Wassermengen zwischen 2 Zeiten"},
                  {8, 7, 8, "Wassermengen zwischen 2 Zeiten"},
                  {5, 11, 6, "Stile ändern"},
                  {7, 8, 8, "T"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.titel + std::string(" ") + std::to_string(f.schriftzeichen));
        dialoge.schriftmass = {f.schriftzeichen, 13, 17};
        dialoge.zeichenbreite = f.zeichenbreite;
        system.basisbreite = f.systembasis;
        dialogbasisermitteln();
        d->init(tfensterid{}, f.titel, 1);
        d->add(0, 0, "Zeit:", dialogart::text, 1);
        d->add(0, 40, "OK", dialogart::ok, 1);
        ausfuehren(tdialogantwort().klick(id(2)));
        int titel = 0;
        ASSERT_TRUE(dialoge.titelbreite(f.titel, titel));
        EXPECT_GE(lauf().cx * f.schriftzeichen / 4, titel);
        // No wider than the caption or the items need, by a character.
        EXPECT_LE(lauf().cx * f.schriftzeichen / 4, std::max(titel, 120) + 2 * f.schriftzeichen);
    }
    dialoge.schriftmass = {8, 16, 16};
    dialoge.zeichenbreite = 8;
    system.basisbreite = 8;
    dialogbasisermitteln();
    // 300 characters of 8 pixels are 2400, far beyond the 1280 of the screen. At an average
    // character of 8 pixels a dialog unit is 2 pixels, hence the factor 2 in the checks.
    d->init(tfensterid{}, std::string(300, 'W'), 1);
    d->add(0, 0, "Zeit:", dialogart::text, 1);
    ausfuehren(tdialogantwort().klick(id(1)));
    EXPECT_LE(lauf().cx * 2, 1280);
    EXPECT_GE(lauf().cx * 2, 1200);
    system.basisbreite = 8;
    dialogbasisermitteln();
}

// Buttons one below the other at one left edge, each alone among the
// buttons of its row, stand as one column of one width: the widest, given
// by its blanks or grown to its text, measured or not. Buttons that share
// their rows with others keep their widths.
TEST_P(diazuvotest, knoepfeeinerspalteeinebreite) {
    for (const bool gemessen : {false, true}) {
        SCOPED_TRACE(gemessen);
        dialoge.messbar = gemessen;
        dialoge.schriftmass = {6, 13, 17};
        dialoge.zeichenbreite = 9;
        d->init(tfensterid{}, "T", 1);
        d->add(0, 0, "Ausgabe", dialogart::text, 1);
        // Four buttons at x = 0, each alone in its row. The label above them shares the left edge
        // but is no button. The third has the longest text and sets the common width.
        const int spalte[] = {
            d->add(0, 28, "&Drucker          ", dialogart::ok, 1),
            d->add(0, 56, "&QOR-PLANIX-Datei    ", dialogart::knopf, 1),
            d->add(0, 84, "Stifte und Strichelung der Ganglinien", dialogart::knopf, 1),
            d->add(0, 112, "&Abbruch", dialogart::abbruch, 1),
        };
        // Two buttons a row: a grid, and a row under it.
        const int links = d->add(0, 160, "lila", dialogart::knopf, 1);
        d->add(200, 160, "rot", dialogart::knopf, 1);
        const int darunter = d->add(0, 188, "&OK   ", dialogart::knopf, 1);
        d->add(100, 188, "Abbruch", dialogart::knopf, 1);
        ausfuehren(tdialogantwort().klick(id(spalte[3])));
        const int breite = element(spalte[2]).cx;
        for (const int n : spalte) {
            EXPECT_EQ(element(n).x, element(spalte[0]).x) << n;
            EXPECT_EQ(element(n).cx, breite) << n;
        }
        // The longest text has 37 characters. Measured, they take 9 pixels each with 6 to the
        // average character; unmeasured, both values are 8.
        EXPECT_GE(breite * (gemessen ? 6 : 8) / 4, (gemessen ? 9 : 8) * 37);
        EXPECT_LT(element(links).cx, breite);
        EXPECT_NE(element(links).cx, element(darunter).cx);
        EXPECT_LE(element(spalte[2]).x + breite, lauf().cx);
    }
}

// A button that reaches into the next one of its row, by the blanks of a
// translated text as well as grown to its text, pushes it along.
TEST_P(diazuvotest, knopfschiebtdennaechstenseinerzeile) {
    for (const bool gemessen : {false, true}) {
        SCOPED_TRACE(gemessen);
        dialoge.messbar = gemessen;
        dialoge.schriftmass = {6, 13, 17};
        dialoge.zeichenbreite = 9;
        d->init(tfensterid{}, "T", 1);
        // Unmeasured, seven letters and six blanks at 8 units take 104, which already reaches past
        // the next button's start at 100. The checks demand a real gap, not just touching edges.
        const int vor = d->add(0, 0, "&forward      ", dialogart::knopf, 1);
        const int zurueck = d->add(100, 0, "&back   ", dialogart::knopf, 1);
        const int abbruch = d->add(200, 0, "&Cancel  ", dialogart::abbruch, 1);
        ausfuehren(tdialogantwort().klick(id(abbruch)));
        EXPECT_LT(element(vor).x + element(vor).cx, element(zurueck).x);
        EXPECT_LT(element(zurueck).x + element(zurueck).cx, element(abbruch).x);
    }
}

// The layout moves and widens items and frames inside the builder. A second run without init must
// not add these changes again, so the templates have to agree byte for byte, measured widths and
// both ways of describing a frame included.
TEST_P(diazuvotest, zweiterlaufohneinitgibtdieselbevorlage) {
    dialoge.messbar = true;
    const trahmenmarke ab = d->umrahmungab();
    d->add(40, 80, "Hallo", 1, 1);
    d->add(40, 120, "12", 2, 1);
    // Frames take no item number, so the OK button added after this one is item 3.
    d->addumrahmung(ab, "Um", 1);
    d->add(40, 160, "OK", 8, 1);
    d->addumrahmung({.links = 40, .oben = 80, .zeichen = 20, .unten = 170}, "R", 1);
    ausfuehren(tdialogantwort().klick(id(3)));
    const std::vector<std::uint8_t> erste = lauf().vorlage;
    ausfuehren(tdialogantwort().klick(id(3)));
    EXPECT_EQ(lauf().vorlage, erste);
}

// A frame added with a mark stands around the items added after it, as a
// frame given by their first row, last row and width would: 9 units beside
// their boxes, 22 above the top row's boxes, 10 below the last row (a
// list's box), and wide enough for its caption, measured or counted. A
// mark with no item after it adds no frame.
TEST_P(diazuvotest, rahmenumdieitemsseitdermarke) {
    const struct {
        bool messbar;
        const char* titel;
        // Unmeasured, the caption with its two blanks counts 29 characters at 8 units. The other
        // two cases convert pixels to dialog units at 8 to the average character, round, and take
        // two builder units each.
        int titelbreite;  // caption units from the frame's left edge
    } faelle[] = {
        {true, "R", 16 + 24 + 22},                             // " R ": 21 pixels, 11 dialog units
        {true, "Ein sehr langer Rahmentitel", 16 + 24 + 204},  // 29 characters: 203 pixels, 102 dialog units
        {false, "Ein sehr langer Rahmentitel", 16 + 8 * 29},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.titel);
        dialoge.messbar = f.messbar;
        dialoge.zeichenbreite = 7;
        d->init(tfensterid{}, "T", 1);
        d->add(40, 0, "davor", 1, 1);
        const trahmenmarke ab = d->umrahmungab();
        const int text = d->add(40, 80, "Hallo", 1, 1);
        const int feld = d->add(200, 110, "12", 2, 1);
        const int liste = d->addlistbox(40, 160, "a|b|", 100, 60, 1, 1);
        const int combo = d->addcombo(200, 160, "a|b|", 20, 300, 1, 1);
        d->addumrahmung(ab, f.titel, 1);
        // The mark is taken and used at once, so no item follows it and anzumrahmung must stay at
        // 1.
        d->addumrahmung(d->umrahmungab(), "leer", 1);
        const int ende = d->add(40, 300, "Ende", 7, 1);
        ASSERT_EQ(d->anzumrahmung, 1);
        ausfuehren(tdialogantwort().klick(id(ende)));
        const rumrahmungzuvo& r = d->umrahmung[1];
        EXPECT_EQ(r.xl, d->a[text].x1 - 9);
        EXPECT_EQ(r.xl, d->a[liste].x1 - 9);
        // The right edge is set by whichever reaches furthest: the edit field, the combo box or
        // the caption.
        EXPECT_EQ(r.xr, std::max({d->a[feld].x2 + 9, d->a[combo].x2 + 9, r.xl + f.titelbreite}));
        EXPECT_EQ(r.yo, d->a[text].y1 - 22);
        EXPECT_EQ(r.yu, d->a[liste].y2 + 10);  // the combo box's opened list reaches lower
        EXPECT_GT(d->a[combo].y2, d->a[liste].y2);
        EXPECT_GT(r.yo, d->a[1].y2);  // the item before the mark stays outside
        // The items fill the indexes 0 to ende - 1, so index ende is the first frame.
        const rsteuerelement& rahmen = lauf().elemente[static_cast<size_t>(ende)];
        EXPECT_EQ(rahmen.text, " " + std::string(f.titel) + " ");
        EXPECT_EQ(rahmen.cx, dialogrunden((r.xr - r.xl) * 4 / 8.0));
    }
}

// Records the device library's paint flag while the dialog runs.
struct tmitflag : theadlessdialoge {
    explicit tmitflag(const tdialogbauer& bauer) : d(&bauer) {}
    const tdialogbauer* d;
    std::vector<bool> flags;
    // Reads the flags before the base class plays the reply, while the builder is inside doit.
    int ausfuehren(std::span<const std::uint8_t> v, tfensterid b, tdialogablauf& a) override {
        flags.push_back(geraetezustand.dialoglaeuft);
        EXPECT_TRUE(d->binaktivklasse());
        return theadlessdialoge::ausfuehren(v, b, a);
    }
};

// Painting is allowed by default, so the first run sees the flag false. After darfwmpaint(false)
// the second sees it true, and both the flag and the builder's running mark are false again once
// doit has returned. Neither run has a reply, hence dialogohneantwort.
TEST_P(diazuvotest, malsperrewaehrenddeslaufs) {
    tmitflag mitflag(*d);
    tdienste mit;
    mit.setze(&mitflag);
    d->add(40, 80, "OK", 7, 1);
    EXPECT_EQ(d->doit(false), dialogohneantwort);
    d->darfwmpaint(false);
    d->init(tfensterid{}, "T", 1);              // init keeps the choice
    d->add(40, 80, "OK", 7, 1);
    EXPECT_EQ(d->doit(false), dialogohneantwort);
    EXPECT_EQ(mitflag.flags, (std::vector<bool>{false, true}));
    EXPECT_FALSE(geraetezustand.dialoglaeuft);
    EXPECT_FALSE(d->binaktivklasse());
}

// A dialog that cannot be created must give a result no button can have, and the running mark must
// be cleared on that path as well. The null service behaves like a failed creation.
TEST_P(diazuvotest, dialognichterzeugtistkeinknopf) {
    d->add(40, 80, "OK", 8, 1);
    dialoge.erzeugenscheitert = true;
    EXPECT_EQ(d->doit(false), dialognichterzeugt);
    EXPECT_FALSE(d->binaktivklasse());
    dienste.setze(&nulldienste.dialoge);
    EXPECT_EQ(d->doit(false), dialognichterzeugt);
}

TEST_P(diazuvotest, uebersetztnurwoeserlaubtist) {
    namespace fs = std::filesystem;
    const fs::path ordner = fs::temp_directory_path() / "kruv_diazuvo_uebersetzer";
    fs::create_directories(ordner);
    const std::string tabelle = (ordner / "KRUV.qor").string();
    // Opened in binary mode so that Windows does not turn the line ends into two bytes.
    std::FILE* f = std::fopen(tabelle.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    // The file pairs a German line "D:" with its translation "F:". The sentence is stored as a
    // whole and also line by line with a different wording, so "The node" below proves that the
    // whole sentence was looked up: line by line it would have been "The node will".
    const std::string inhalt =
        "D:Titel\nF:Title\nD:Abbruch\nF:Cancel\nD:12\nF:twelve\nD:Rahmen\nF:Frame\n"
        "D:Eingabefehler in Eingabebox Nr. \nF:Input error in box no. \nD:Ganze Zahl\nF:Integer\n"
        "D:Der Knoten wird|gezeigt.|\nF:The node|is shown.|\nD:Der Knoten wird\nF:The node will\n"
        "D:gezeigt.\nF:shown.\n";
    std::fwrite(inhalt.data(), 1, inhalt.size(), f);
    std::fclose(f);
    theadlessdateisystem dateisystem;
    tdienste mit;
    // The file system service is needed before the translator is built, since its constructor
    // takes the folders of the table and vorhanden() is asked right after it.
    mit.setze(&dateisystem);
    const std::string o = ordner.string() + static_cast<char>(fs::path::preferred_separator);
    uebersetzer = std::make_unique<ttranslate>("KRUV", rtabellenordner{o, o, o});
    ASSERT_TRUE(uebersetzer->vorhanden());

    d->init(tfensterid{}, "Titel", 0);
    EXPECT_EQ(d->dialogname, "Title");
    EXPECT_EQ(d->a[d->add(0, 0, "Abbruch", 7, 0)].stri, "Cancel");
    EXPECT_EQ(d->a[d->add(0, 0, "Abbruch", 7, 1)].stri, "Abbruch");      // sc 1: as given
    EXPECT_EQ(d->a[d->add(0, 0, "12", 2, 0)].stri, "12");                  // edit texts never
    EXPECT_EQ(d->a[d->add(0, 0, "12", 1, 0)].stri, "twelve");
    EXPECT_EQ(d->a[d->tradd(0, 0, "Abbruch", 7)].stri, "Cancel");
    d->addumrahmung({.links = 0, .oben = 0, .zeichen = 5, .unten = 0}, "Rahmen", 0);
    EXPECT_EQ(d->umrahmung[1].txt, " Frame ");
    // A sentence over two lines is translated as a whole, not line by line,
    // and each line becomes an item; the y below the last line comes back.
    const int erste = d->getanza() + 1;
    // Two lines at a spacing of 20 lead from 40 to 80.
    EXPECT_EQ(d->textzeilen(10, 40, 20, "Der Knoten wird|gezeigt.|", 0), 80);
    ASSERT_EQ(d->getanza(), erste + 1);
    EXPECT_EQ(d->a[erste].stri, "The node");
    EXPECT_EQ(d->a[erste + 1].stri, "is shown.");
    EXPECT_GT(d->a[erste + 1].y, d->a[erste].y);
    EXPECT_EQ(d->a[erste].art, dialogart::text);
    d->textzeilen(10, 90, 20, "Der Knoten wird|gezeigt.|", 1);  // sc 1: as given
    EXPECT_EQ(d->a[d->getanza()].stri, "gezeigt.");
    d->translate_me = false;
    EXPECT_EQ(d->a[d->add(0, 0, "Abbruch", 7, 0)].stri, "Abbruch");
    // The title is translated again although translate_me was switched off before.
    d->trinit(tfensterid{}, "Titel");
    EXPECT_EQ(d->dialogname, "Title");
    d->add(40, 80, "0", 2, 1);
    d->add(40, 120, "OK", 8, 1);
    ausfuehren(tdialogantwort().text(id(1), "99999").klick(id(2)));
    ASSERT_EQ(lauf().meldungen.size(), 1u);
    // The messages of the input check go through the same table. The first 32 characters end with
    // the box number; the text after it has no entry in the table and is left out of the
    // comparison.
    EXPECT_EQ(lauf().meldungen[0].substr(0, 32), "Integer|Input error in box no. 1");

    // The translator and the table list are global. Left in place, they would translate the texts
    // of later tests from a folder that is about to be deleted.
    uebersetzer.reset();
    tabellendateien.clear();
    fs::remove_all(ordner);
}

// ---- running ----

struct rpruefung {
    int feld;
    const char* eingabe;
    bool schliesst;
    const char* meldung;                       // "" for none
    const char* feldtext;                      // the field's text afterwards ("" = as typed)
    int piepser;
};

class validierung : public diazuvotest {
protected:
    void beschreiben() {
        d->add(40, 80, "0", 2, 1);              // 1: 16-bit integer
        d->addlongint(40, 120, "0", 2);         // 2: long integer
        d->add(40, 160, "1.5", 3, 1);           // 3: real
        d->add(40, 200, "1.0e+00", 3, 1);       // 4: real written with an exponent
        d->add(40, 240, "OK", 8, 1);            // 5
        d->add(200, 240, "Abbruch", 7, 1);      // 6
    }
    // Types one input into one field and presses OK. Every case starts from init, because the
    // texts of a closed dialog stay in the builder and would become the start values of the next
    // run.
    void pruefen(const rpruefung* faelle, size_t anzahl) {
        for (size_t i = 0; i < anzahl; ++i) {
            const rpruefung& f = faelle[i];
            SCOPED_TRACE(f.eingabe);
            d->init(tfensterid{}, "T", 1);
            beschreiben();
            const int r = ausfuehren(tdialogantwort().text(id(f.feld), f.eingabe).klick(id(5)));
            // A refused input keeps the dialog open, and as the reply has no further step the run
            // ends without an answer.
            EXPECT_EQ(r, f.schliesst ? 5 : dialogohneantwort);
            if (*f.meldung) {
                ASSERT_EQ(lauf().meldungen.size(), 1u);
                EXPECT_EQ(lauf().meldungen[0], f.meldung);
            } else {
                EXPECT_TRUE(lauf().meldungen.empty());
            }
            EXPECT_EQ(element(f.feld).text, *f.feldtext ? f.feldtext : f.eingabe);
            EXPECT_EQ(lauf().piepser, f.piepser);
            if (f.schliesst) {
                // The builder takes over the text when the dialog closes, so this is checked for
                // accepted inputs alone.
                EXPECT_EQ(d->a[f.feld].stri, f.eingabe);
            }
        }
    }
};

// The same number can be valid in one field and not in another: 40000 exceeds the 16-bit limit of
// 32767 but fits the long field, whose own limit of 2147483646 refuses 2147483647. Text that is no
// number is reported as too large in an integer field, but as a missing real number in a real one.
// Each refusal beeps once.
TEST_P(validierung, zahlenfelder) {
    const rpruefung faelle[] = {
        {1, "123", true, "", "", 0},
        {1, "-32767", true, "", "", 0},
        {1, "40000", false, "Ganze Zahl|Eingabefehler in Eingabebox Nr. 1!\rZahl ist zu groß (maximal  32767)", "", 1},
        {2, "40000", true, "", "", 0},
        {2, "2147483647", false,
         "Ganze Zahl|Eingabefehler in Eingabebox Nr. 2!\rZahl ist zu groß (maximal  2147483646)", "", 1},
        {1, "abc", false, "Ganze Zahl|Eingabefehler in Eingabebox Nr. 1 !\rZahl ist zu groß (maximal  32767)", "", 1},
        {3, "2,5", true, "", "", 0},
        {3, "1e39", false, "Reelle Zahl|Eingabefehler in Eingabebox Nr. 3 !\rZahl ist zu groß (maximal 1E38)", "", 1},
        {3, "x", false, "Reelle Zahl|Eingabefehler in Eingabebox Nr. 3 !\rReelle Zahl erwartet !", "", 1},
    };
    pruefen(faelle, std::size(faelle));
}

// OK on a formula writes the result into the field and leaves the dialog open, so that the user
// sees the value before confirming it. The result must pass the field's check: 200 * 200 = 40000
// is too large for a 16-bit field, so the formula stays and a message appears. Field 4 was given
// with one decimal and an exponent, so 1/2 is written in that form, with a leading blank.
TEST_P(validierung, formelnersetzendentextundlassendendialogoffen) {
    const rpruefung faelle[] = {
        {1, "2+3", false, "", "5", 0},
        {2, "100000*3", false, "", "300000", 0},
        {1, "200*200", false, "Ganze Zahl|Eingabefehler in Eingabebox Nr. 1 !\rZahl ist zu groß (maximal  32767)", "", 1},
        {3, "1/2", false, "", "0.5", 0},
        {4, "1/2", false, "", " 5.0E-1", 0},
        {3, "1/0", false, "Reelle Zahl|Eingabefehler in Eingabebox Nr. 3 !\rReelle Zahl erwartet !", "", 1},
    };
    pruefen(faelle, std::size(faelle));
    // Confirming the replaced text closes the dialog.
    d->init(tfensterid{}, "T", 1);
    beschreiben();
    // The first click replaces "2+3" by "5", the second confirms it.
    EXPECT_EQ(ausfuehren(tdialogantwort().text(id(1), "2+3").klick(id(5)).klick(id(5))), 5);
    std::int32_t w = 0;
    d->getint(1, w);
    EXPECT_EQ(w, 5);
}

TEST_P(diazuvotest, bereichsmeldungenohnepiepen) {
    const auto beschreiben = [&] {
        d->init(tfensterid{}, "T", 1);
        // The name given here becomes the caption of the message. An empty name, as in the next
        // line, is replaced by "Eingabe".
        d->add_doub(40, 80, "5", 0, 10, "Dicke");
        d->add_int(40, 120, "5", 1, 10, "");
        d->add(40, 160, "OK", 9, 1);
    };
    struct rfall { int feld; const char* eingabe; const char* meldung; };
    const rfall faelle[] = {
        {1, "11", "Dicke|Eingabefehler in Eingabebox Nr. 1 !\rZahl ist größer als 10.000"},
        {1, "-1", "Dicke|Eingabefehler in Eingabebox Nr. 1 !\rZahl ist kleiner als 0.000"},
        {2, "11", "Eingabe|Eingabefehler in Eingabebox Nr. 2 !\rZahl ist zu größer als 10"},
        {2, "0", "Eingabe|Eingabefehler in Eingabebox Nr. 2 !\rZahl ist zu kleiner als 1"},
    };
    for (const rfall& f : faelle) {
        SCOPED_TRACE(f.meldung);
        beschreiben();
        EXPECT_EQ(ausfuehren(tdialogantwort().text(id(f.feld), f.eingabe).klick(id(3))), dialogohneantwort);
        ASSERT_EQ(lauf().meldungen.size(), 1u);
        EXPECT_EQ(lauf().meldungen[0], f.meldung);
        EXPECT_EQ(lauf().piepser, 0);
    }
    beschreiben();
    // The limits themselves are allowed: 10 in the field from 0 to 10, and 1 in the field from 1
    // to 10.
    EXPECT_EQ(ausfuehren(tdialogantwort().text(id(1), "10").text(id(2), "1").klick(id(3))), 3);
}

// The typed 99999 would fail the 16-bit check, yet the dialog closes: an inactive field is neither
// checked nor read. The builder keeps its old content, a[2].sch included, while the getters report
// an inactive box as not ticked and an inactive text as empty.
TEST_P(diazuvotest, deaktiviertefelderwerdennichtgelesen) {
    d->add(40, 80, "7", 2, 1);
    d->add(40, 120, "", 5, 1);
    d->add(40, 160, "OK", 8, 1);
    d->setzeaktiv(1, false);
    d->setzeaktiv(2, false);
    EXPECT_EQ(ausfuehren(tdialogantwort().text(id(1), "99999").kreuz(id(2), false).klick(id(3))), 3);
    EXPECT_EQ(d->a[1].stri, "7");
    EXPECT_TRUE(d->a[2].sch);
    std::int32_t w = 42;
    d->getint(1, w);
    EXPECT_EQ(w, 42);                          // inactive: the caller's value stays
    EXPECT_EQ(d->gettxt(1), "");
    EXPECT_FALSE(d->getbool(2));
    EXPECT_EQ(d->getbool56(2), 6);
}

// Id 2 is the standard cancel command that the close box sends. With a button of kind 7 in the
// dialog it counts as a press of that button. Without one the first dialog here ends with its OK
// button, item 1, and keincancelbutton records this.
TEST_P(diazuvotest, schliessfeld) {
    d->add(40, 80, "OK", 8, 1);
    d->add(140, 80, "Weiter", 9, 1);
    EXPECT_EQ(ausfuehren(tdialogantwort().klick(2)), 1);
    EXPECT_TRUE(d->keincancelbutton);
    d->init(tfensterid{}, "T", 1);
    EXPECT_FALSE(d->keincancelbutton);
    d->add(40, 80, "OK", 8, 1);
    d->add(140, 80, "Abbruch", 7, 1);
    EXPECT_EQ(ausfuehren(tdialogantwort().klick(2)), 2);
    EXPECT_FALSE(d->keincancelbutton);
    // Without the close box the id 2 does nothing.
    d->setnoclosebutton();
    EXPECT_EQ(ausfuehren(tdialogantwort().klick(2)), dialogohneantwort);
}

TEST_P(diazuvotest, radiogruppen) {
    d->add(40, 80, "a", 5, 1);
    d->add(40, 100, "b", 6, 1);
    d->add(40, 120, "c", 6, 1);
    d->add(40, 160, "OK", 8, 1);
    d->nureiner(1, 1, 1, 3);
    // The low style bits 4 make a plain radio button, which Windows does not tick on a click. The
    // builder has to tick it and clear the others of the group, and the reply imitates this by
    // leaving the box unticked when clicking.
    ausfuehren(tdialogantwort().kreuz(id(2), false).klick(id(2)));   // a radio button does not tick itself
    EXPECT_FALSE(element(1).angekreuzt);
    EXPECT_TRUE(element(2).angekreuzt);
    EXPECT_FALSE(element(3).angekreuzt);
    EXPECT_EQ(element(2).stil & 0xF, 4u);
    // A second click on the chosen button must not clear it.
    ausfuehren(tdialogantwort().klick(id(3)).klick(id(3)).klick(id(4)));
    EXPECT_TRUE(d->getbool(3));
    EXPECT_FALSE(d->getbool(1));
    EXPECT_FALSE(d->getbool(2));
}

TEST_P(diazuvotest, radiogruppemitelementenueber255) {
    // Fills the numbers 1 to 300 with items of an unknown kind, so that the two radio buttons get
    // 301 and 302, numbers that do not fit into one byte.
    for (int i = 0; i < 300; ++i) d->add(0, i, "", 99, 1);
    d->add(40, 80, "a", 5, 1);
    d->add(40, 100, "b", 6, 1);
    d->add(40, 160, "OK", 8, 1);
    d->nureiner(2, 1, 301, 302);
    EXPECT_EQ(ausfuehren(tdialogantwort().klick(id(302)).klick(id(303))), 303);
    EXPECT_FALSE(d->getbool(301));
    EXPECT_TRUE(d->getbool(302));
}

// Kind 5 starts ticked and kind 6 unticked. verkn keeps two boxes opposite, verknoder clears the
// second when the first is ticked, and invverknoder ticks the second when the first is cleared, so
// at least one stays on.
TEST_P(diazuvotest, verknuepftekaestchen) {
    d->add(40, 80, "a", 6, 1);
    d->add(40, 100, "b", 5, 1);
    d->add(40, 120, "c", 6, 1);
    d->add(40, 140, "d", 5, 1);
    d->add(40, 160, "e", 6, 1);
    d->add(40, 180, "f", 6, 1);
    d->verkn(1, 2);
    d->verknoder(3, 4);
    d->invverknoder(5, 6);
    ausfuehren(tdialogantwort().kreuz(id(1), true).kreuz(id(3), true).kreuz(id(5), false));
    EXPECT_FALSE(element(2).angekreuzt);       // opposite of 1
    EXPECT_FALSE(element(4).angekreuzt);       // cleared by 3
    EXPECT_TRUE(element(6).angekreuzt);        // ticked by 5
}

TEST_P(diazuvotest, schalterundtauschtexte) {
    d->add(40, 80, "an", 5, 1);                 // 1
    d->add(40, 100, "zwei", 5, 1);              // 2
    d->add(40, 120, "0", 2, 1);                 // 3
    d->add(40, 140, "0", 2, 1);                 // 4
    d->add(40, 160, "aus", 1, 1);               // 5
    d->add(40, 200, "OK", 8, 1);                // 6
    d->setzeaktiv(4, false);
    // Item 2 is enabled while box 1 is ticked. A negative switch turns the rule round: with -1,
    // item 3 is enabled while box 1 is not ticked.
    d->swapaktiv(1, 2);
    d->swapaktiv(2, 4);                         // switch 2 was just disabled: 4 stays as it is
    d->swapaktiv(-1, 3);
    d->setzeswaptext(5, 1, "Text bei an");
    ausfuehren(tdialogantwort());
    EXPECT_EQ(element(5).text, "Text bei an");
    EXPECT_FALSE(element(4).frei);
    ausfuehren(tdialogantwort().kreuz(id(1), false));
    EXPECT_FALSE(element(2).frei);
    EXPECT_FALSE(d->a[2].istaktiv);
    EXPECT_FALSE(element(4).frei);
    EXPECT_TRUE(element(3).frei);
    EXPECT_EQ(element(5).text, "aus");
    // Without init the run starts from what the one before left, with box 2 disabled. Ticking box
    // 1 enables 2 again, and since 2 is ticked, 4 is enabled too.
    ausfuehren(tdialogantwort().kreuz(id(1), false).kreuz(id(1), true));
    EXPECT_TRUE(element(2).frei);
    EXPECT_TRUE(element(4).frei);
    EXPECT_FALSE(element(3).frei);
    EXPECT_EQ(element(5).text, "Text bei an");
}

TEST_P(diazuvotest, listenschalter) {
    d->addlistbox(40, 80, "a|b|c|", 80, 60, 1, 1);   // 1
    d->add(40, 160, "0", 2, 1);                       // 2
    d->add(40, 180, "0", 2, 1);                       // 3
    d->add(40, 200, "x", 5, 1);                       // 4
    d->add(40, 240, "OK", 8, 1);                      // 5
    // Item 2 is enabled while the list has one of its entries 2 to 3 selected. These numbers count
    // from 1, while the reply's auswahl counts from 0: auswahl 2 is the third entry, and
    // getlistcombosel returns 3 for it.
    d->swapaktivlistcombo(1, 2, 3, 2);
    d->swapaktivlistcombo(1, 2, 3, 3);
    d->swapaktiv(4, 3);                               // 3 follows the box, not the list
    ausfuehren(tdialogantwort().auswahl(id(1), 0));
    EXPECT_FALSE(element(2).frei);
    EXPECT_TRUE(element(3).frei);
    ausfuehren(tdialogantwort().auswahl(id(1), 2).klick(id(5)));
    EXPECT_TRUE(element(2).frei);
    EXPECT_EQ(d->getlistcombosel(1), 3);
    EXPECT_TRUE(d->wasgeaendert());
}

TEST_P(diazuvotest, initfuelltlistenundkaestchen) {
    // Each entry must end with "|", so "rest" is dropped. The selection counts from 1 and is held
    // inside the list: 5 of three entries selects the last and 0 the first. The list added with
    // addlistbox_ohne and the empty combo box end up without a selection, which reads as -1.
    d->addlistbox(40, 80, "a|b|c|rest", 80, 60, 5, 1);
    d->addlistbox(40, 160, "a|b|", 80, 60, 0, 1);
    d->addlistbox_ohne(40, 240, "a|b|", 80, 60, 2, 1);
    d->addcombo(40, 320, "eins|zwei|", 80, 60, 2, 1);
    d->addcombo(40, 400, "", 80, 60, 2, 1);
    d->add(40, 480, "x", 6, 1);
    // Adds two items, 7 and 8. The colour rectangle belongs to control 107 and is 4 * 8 - 4 = 28
    // wide for the four characters "xxxx".
    d->addfarbbutton(40, 520, "Farbe", 1, "xxxx", 255, 0, 0, 1);
    d->addtooltiptxt(6, "Hilfe", 1);
    ausfuehren(tdialogantwort());
    EXPECT_EQ(element(1).eintraege, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(element(1).auswahl, 2);
    EXPECT_EQ(element(2).auswahl, 0);
    EXPECT_EQ(element(3).auswahl, -1);
    EXPECT_EQ(element(4).auswahl, 1);
    EXPECT_EQ(element(4).text, "zwei");
    EXPECT_EQ(element(5).auswahl, -1);
    EXPECT_FALSE(element(6).angekreuzt);
    EXPECT_EQ(element(6).tooltip, "Hilfe");
    EXPECT_TRUE(element(1).abgefangen);        // lists take the key procedure always
    ASSERT_EQ(lauf().farbrechtecke.size(), 1u);
    const rfarbrechteck& f = lauf().farbrechtecke[0];
    EXPECT_EQ(f.id, id(7));
    EXPECT_EQ(f.rechts, 4 * 8 - 4);
    EXPECT_EQ(f.unten, 24);
    EXPECT_EQ(f.farbe, (rcolor_ext{255, 0, 0}));
    EXPECT_EQ(d->a[8].x, 40 + 6 * 8);
    EXPECT_EQ(d->a[8].y, 527);
}

TEST_P(diazuvotest, textfeldmitlaengengrenze) {
    d->addlang(40, 80, "", 4, 10, 10, 1);
    d->add(40, 120, "OK", 8, 1);
    // The eleventh character goes over the limit. It is cut off, the cursor is sent to the end and
    // one beep sounds, but the dialog does not count this as an error and still closes on OK.
    EXPECT_EQ(ausfuehren(tdialogantwort().text(id(1), "12345678901").klick(id(2))), 2);
    EXPECT_EQ(element(1).text, "1234567890");
    EXPECT_EQ(lauf().endtasten, 1);
    EXPECT_EQ(lauf().piepser, 1);
    EXPECT_EQ(d->gettxt(1), "1234567890");
}

TEST_P(diazuvotest, comboboxmitbuchstabemeldetbeimnaechstenbefehl) {
    // The 2 makes a combo box for integers, the 3 in the next line one for real numbers.
    d->addcomboedit(40, 80, "1|2|", 80, 60, 2, 1, 1);
    d->addcomboedit(40, 160, "1|2|", 80, 60, 3, 1, 1);
    d->add(40, 200, "x", 6, 1);
    d->add(40, 240, "OK", 8, 1);
    d->add(140, 240, "Abbruch", 7, 1);
    // Typing is a command of the combo box itself: the check runs at once.
    ausfuehren(tdialogantwort().text(id(1), "q"));
    ASSERT_EQ(lauf().meldungen.size(), 1u);
    EXPECT_EQ(lauf().meldungen[0], "Ganze Zahl|Eingabefehler in Combobox Nr. 1 !");
    ausfuehren(tdialogantwort().text(id(2), "1e40"));
    ASSERT_EQ(lauf().meldungen.size(), 1u);
    EXPECT_EQ(lauf().meldungen[0], "Reelle Zahl|Eingabefehler in Combobox Nr. 2\rZahl ist zu groß (maximal 1E38)");
    EXPECT_EQ(ausfuehren(tdialogantwort().text(id(2), "2,5").klick(id(4))), 4);
    EXPECT_EQ(d->a[2].stri, "2,5");
}

TEST_P(diazuvotest, infoknoepfeundrechtsklick) {
    geraetezustand.hauptfenster = tfensterid{77};
    d->addinfomessage(40, 80, "Info", "Etwas", 1);
    d->adderrormessage(40, 120, "Fehler", "Falsch|und mehr|", 1);
    d->add(40, 160, "Abbruch", 7, 1);
    d->setzeparam(3);
    // The two message buttons show their text and leave the dialog open. The right click then
    // closes it with the value given to setzeparam.
    EXPECT_EQ(ausfuehren(tdialogantwort().klick(id(1)).klick(id(2)).rechtsklick()), 3);
    // The second builder leaves the caption to the platform's standard
    // dialog; "|" ends a line of the message, as in every message box.
    const std::vector<std::string> erwartet =
        zweit() ? std::vector<std::string>{"|Etwas", "|Falsch\rund mehr"}
                : std::vector<std::string>{"Informationen|Etwas", "Fehler|Falsch\rund mehr"};
    EXPECT_EQ(lauf().meldungen, erwartet);
    // Their boxes belong to the frame window; those of the checks on closing to the dialog.
    EXPECT_EQ(lauf().meldungsbesitzer, (std::vector<tfensterid>{tfensterid{77}, tfensterid{77}}));
    // The second dialog has a bad integer, so its message comes from the check on closing. Its
    // owner is the handle of the dialog, which is the empty one in a headless run.
    d->init(tfensterid{}, "T", 1);
    d->add(40, 80, "x", 2, 1);
    d->add(40, 120, "OK", 8, 1);
    ausfuehren(tdialogantwort().klick(id(2)));
    EXPECT_EQ(lauf().meldungsbesitzer, std::vector<tfensterid>{tfensterid{}});
}

class navigation : public diazuvotest {
protected:
    void SetUp() override {
        // Has to come first, since it creates the builder the items are added to.
        diazuvotest::SetUp();
        for (int i = 0; i < 6; ++i) d->add(40 + 100 * (i % 3), 80 + 40 * (i / 3), "12", 2, 1);
        d->add(40, 200, "Weiter", 7, 1);        // 7
        // Items 1 to 6 form a grid with three columns, 1 2 3 above 4 5 6. Moving down adds 3 to
        // the item number, moving up subtracts 3.
        d->defdeltaedit(1, 6, 3);
    }
};

// Home and End go to the edges of the row, Page Up and Page Down to the ends of the column. Left
// and Right first belong to the text: they change the field when the cursor is at its start or its
// end, which is why the case for Right puts the cursor after the two characters of "12".
TEST_P(navigation, pfeiltastenbewegendenfokusimraster) {
    struct rfall { int von; tdialogtaste taste; int nach; };
    const rfall faelle[] = {
        {1, tdialogtaste::runter, 4}, {5, tdialogtaste::hoch, 2}, {2, tdialogtaste::ende, 3},
        {3, tdialogtaste::pos1, 1}, {4, tdialogtaste::bildauf, 1}, {2, tdialogtaste::bildab, 5},
        {2, tdialogtaste::links, 1}, {2, tdialogtaste::rechts, 3},
    };
    for (const rfall& f : faelle) {
        SCOPED_TRACE(f.von * 100 + f.nach);
        ausfuehren(tdialogantwort()
                       .markierung(id(f.von), f.taste == tdialogtaste::rechts ? 2 : 0, f.taste == tdialogtaste::rechts ? 2 : 0)
                       .taste(id(f.von), f.taste));
        EXPECT_EQ(lauf().fokus, id(f.nach));
    }
}

TEST_P(navigation, keinsprungbeiumschaltoderauswahl) {
    ausfuehren(tdialogantwort().taste(id(1), tdialogtaste::runter, true));
    // Focus 0 means that no jump took place. With Shift held, or with text selected, the arrow
    // keys are left to the edit field.
    EXPECT_EQ(lauf().fokus, 0);
    ausfuehren(tdialogantwort().markierung(id(2), 0, 1).taste(id(2), tdialogtaste::links));
    EXPECT_EQ(lauf().fokus, 0);
}

TEST_P(navigation, untenausderletztenzeiledruecktvorbutton) {
    d->setzevorbutton(7);
    // Item 5 is in the last row, so there is no field below it, and the key presses the button
    // named by setzevorbutton instead.
    EXPECT_EQ(ausfuehren(tdialogantwort().taste(id(5), tdialogtaste::runter)), 7);
}

TEST_P(navigation, deaktiviertesfeldwirdbeimrunteruebersprungen) {
    d->add(40, 240, "12", 2, 1);                // 8: a third row
    // The grid now reaches to item 8. Below item 1 lie item 4, which is disabled, and the place of
    // item 7, which is the button; the focus ends up on 8.
    d->defdeltaedit(1, 8, 3);
    d->setzeaktiv(4, false);
    ausfuehren(tdialogantwort().taste(id(1), tdialogtaste::runter));
    EXPECT_EQ(lauf().fokus, id(8));
}

TEST_P(navigation, mehrzeilensfeldschaltetdienavigationab) {
    // One multi-line field anywhere in the dialog is enough: the Down key no longer moves the
    // focus, not even in the grid of single-line fields.
    d->addmulti(40, 300, "", 4, 10, 10, 2, 1);
    ausfuehren(tdialogantwort().taste(id(1), tdialogtaste::runter));
    EXPECT_EQ(lauf().fokus, 0);
}

// ---- getters ----

class getter : public diazuvotest {
protected:
    // Puts the text into a label because an edit field would refuse inputs such as "abc" on
    // closing, and the getters could then not be tried on them.
    void wert(const char* text) {
        d->init(tfensterid{}, "T", 1);
        d->add(40, 80, text, 1, 1);             // a label keeps any text
        d->add(40, 120, "OK", 8, 1);
        ASSERT_EQ(ausfuehren(tdialogantwort().klick(id(2))), 2);
        system.meldungen.clear();
    }
};

// Each getter corrects a value outside its limits and reports the new one. Small limits appear
// with an exponent, others with three decimals. A name, if given, becomes a line of its own in the
// message. Limits in the wrong order are sorted, so 10 and 5 act as 5 to 10 and the 0 is raised to
// 5.
TEST_P(getter, grenzenmitmeldungen) {
    if (zweit()) {
        GTEST_SKIP() << "the second builder's own messages are tested in diaxalu_test";
    }
    double v = 0;
    wert("0");
    d->getdoub_grenzen(1, v, 0.005, 1, "");
    EXPECT_EQ(v, 0.005);
    EXPECT_EQ(system.meldungen, (std::vector<std::string>{"Fehler|Wert <  5.000E-3 !\rNeuer Wert =  5.000E-3"}));
    wert("0");
    d->getdoub_grenzen(1, v, 10, 5, "Dicke");   // swapped limits
    EXPECT_EQ(v, 5);
    EXPECT_EQ(system.meldungen, (std::vector<std::string>{"Fehler|Dicke\rWert < 5.000\rNeuer Wert = 5.000"}));
    wert("7");
    d->getdoub_grenzen(1, v, 1, 5, "");
    EXPECT_EQ(v, 5);
    EXPECT_EQ(system.meldungen, (std::vector<std::string>{"Fehler|Wert >5.000\rNeuer Wert = 5.000"}));
    wert("-1");
    d->getdoub_groessergleich_null(1, v, "");
    EXPECT_EQ(v, 0);
    EXPECT_EQ(system.meldungen, (std::vector<std::string>{"Fehler|Wert < 0.0 !\r"}));
    wert("0");
    d->getdoub_groesser_null(1, v, "");
    EXPECT_EQ(system.meldungen, (std::vector<std::string>{"Fehler|Wert <= 0.0 !\r"}));
    wert("abc");                                // not a number: the minimum
    // A start value different from the expected one, so that the check below shows that the getter
    // really wrote.
    v = 9;
    d->getdoub_groessergleich_min(1, v, 2, "");
    EXPECT_EQ(v, 2);
    EXPECT_EQ(system.meldungen, (std::vector<std::string>{"Fehler|Wert zu klein !\rNeuer Wert = 2.000"}));
    wert("3");
    d->getdoub_groessergleich_min(1, v, 2, "");
    EXPECT_EQ(v, 3);
    EXPECT_TRUE(system.meldungen.empty());
}

// The comma is accepted as decimal sign. The value 1.5 lies below the range from 2 to 3 and
// becomes 2. A text that is no number gives 0 instead of leaving the caller's 7, whereas an
// unknown item number leaves the variable untouched.
TEST_P(getter, typisierteswerte) {
    wert("1,5");
    double x = 0;
    d->getdoub(1, x);
    EXPECT_EQ(x, 1.5);
    float f = 0;
    d->getsing_grenzen(1, f, 2, 3);
    EXPECT_EQ(f, 2.0f);
    long double e = 0;
    d->getextd(1, e);
    EXPECT_EQ(e, 1.5L);
    wert("x");
    x = 7;
    d->getdoub(1, x);
    EXPECT_EQ(x, 0);
    EXPECT_FALSE(d->wasgeaendert());
    std::int32_t i = 3;
    d->getint(99, i);                           // no such item: nothing happens
    EXPECT_EQ(i, 3);
}

// A parameterised fixture runs no tests until it is instantiated, and a derived fixture does not
// inherit this, so each of the four needs its own line. A new fixture derived from diazuvotest
// needs one as well.
INSTANTIATE_TEST_SUITE_P(beidebauer, diazuvotest, ::testing::Values(false, true));
INSTANTIATE_TEST_SUITE_P(beidebauer, validierung, ::testing::Values(false, true));
INSTANTIATE_TEST_SUITE_P(beidebauer, navigation, ::testing::Values(false, true));
INSTANTIATE_TEST_SUITE_P(beidebauer, getter, ::testing::Values(false, true));

}  // namespace

}  // namespace diazuvo_test
