#include <gtest/gtest.h>

#include "drawing/editor/zeichnung.h"
#include "shell/befehle.h"
#include "shell/zeichnungsblatt.h"
#include "tests/drawing/zeichnungshilfe.h"
#include "tests/shell/shell_hilfe.h"

namespace werkzeugfenster_test {

// The plan drawing's tool window in the program: "&Drawlet-CAD" opens it,
// its buttons act on the drawing, its close box switches the drawing off.

namespace {

using werkzeugfenstertest = tmalertest;

bool haken506(const theadlessoberflaeche& o) {
    if (o.leisten.empty()) {
        return false;
    }
    const auto& h = o.leisten.back().haken;
    const auto i = h.find(506);
    return i != h.end() && i->second;
}

// The tool window among the bars: none, or its window.
tfensterid werkzeugleiste(const theadlessoberflaeche& o) {
    for (const auto& [f, l] : o.ikonenleisten) {
        if (l.plan.klasse.starts_with("DRWLETCLASS")) {
            return tfensterid{f};
        }
    }
    return {};
}

TEST_F(werkzeugfenstertest, knoepfewirkenundschliessenschaltetaus) {
    dienste.setze(zeichnungsumgebung, &shellzeichnungsumgebung);
    ASSERT_TRUE(laden(beispiel("s.kvr", {})));
    EXPECT_EQ(werkzeugleiste(oberflaeche), tfensterid{});
    befehlausfuehren(506);
    auto& z = *blattobjekte.hauptzeichnung->drwlet();
    const tfensterid f = werkzeugleiste(oberflaeche);
    ASSERT_NE(f, tfensterid{});
    const auto& plan = oberflaeche.ikonenleisten.at(static_cast<std::uintptr_t>(f)).plan;
    EXPECT_EQ(plan.knoepfe.size(), static_cast<std::size_t>(tdrwlet::maxknoepfe))
        << "the plan's drawing has a layer part in the status bar: every button";
    EXPECT_EQ(plan.titel, "CAD");

    // A selected line deleted by its button, back by Undo; a tool button.
    tlinie_drwlet l;
    l.x2 = l.y2 = 1;
    const int a = tzeichnungsprobe::objekte(z).addline(l);
    system->piepser = 0;
    ASSERT_TRUE(oberflaeche.klicken(f, 101));
    tzeichnungsprobe::objekte(z).get(a).janein = 1;
    ASSERT_TRUE(oberflaeche.klicken(f, 103));
    EXPECT_TRUE(z.objekte().get(a).geloescht);
    ASSERT_TRUE(oberflaeche.klicken(f, 108));
    EXPECT_FALSE(z.objekte().get(a).geloescht);
    ASSERT_TRUE(oberflaeche.klicken(f, 117));
    EXPECT_EQ(z.getartcad(), DWLrechteck_);
    EXPECT_TRUE(oberflaeche.gedrueckt(f, 117));
    EXPECT_EQ(system->piepser, 0);
    EXPECT_TRUE(oberflaeche.knopfnachrichten.empty());

    // The close box: the drawing off, the menu item unchecked.
    ASSERT_TRUE(haken506(oberflaeche));
    oberflaeche.fensterzerstoeren(f);
    EXPECT_FALSE(z.aktiv());
    EXPECT_FALSE(haken506(oberflaeche));
    // The menu item shows it again.
    befehlausfuehren(506);
    EXPECT_TRUE(z.aktiv());
    EXPECT_NE(werkzeugleiste(oberflaeche), tfensterid{});
    EXPECT_TRUE(haken506(oberflaeche));
    befehlausfuehren(506);
    EXPECT_EQ(werkzeugleiste(oberflaeche), tfensterid{});
}

}  // namespace

}  // namespace werkzeugfenster_test
