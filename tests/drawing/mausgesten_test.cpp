#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/dialogs/meldung.h"
#include "base/dialogs/uebersetzer.h"
#include "drawing/editor/zeichnung.h"
#include "drawing/editor/zeichnungsumgebung.h"
#include "graphics/plot.h"
#include "platform/headless/dialoge.h"
#include "platform/headless/eingabe.h"
#include "platform/headless/standarddialoge.h"
#include "tests/drawing/model/dialogsuche.h"
#include "tests/graphics/blatt.h"
#include "tests/drawing/zeichnungshilfe.h"

namespace mausgesten_test {

// The mouse gestures of a drawing as the user makes them: trimming and
// breaking by clicks, the Bezier curve while it is placed, the second catch
// of a drawn line's ends and the repaint after a move.

namespace {

namespace fs = std::filesystem;

struct tgestenspion : tzeichnungsumgebung {
    int neuzeichnen = 0;
    void ansichtneuzeichnen() override { ++neuzeichnen; }
};

// One world unit a pixel, world 0..128 in both axes.
class mausgesten : public tblatttest {
protected:
    theadlesseingabe eingabe;
    theadlessdialoge dialoge;
    theadlessstandarddialoge standard;
    tgestenspion spion;
    tdienste eigene;
    std::unique_ptr<tdrwlet> d;

    void SetUp() override {
        tblatttest::SetUp();
        zeichnungszustandzuruecksetzen();
        eigene.setze(&eingabe).setze(&dialoge).setze(&standard).setze(zeichnungsumgebung, &spion);
        dialoge.messbar = false;
        zeichnungsansichteinrichten();
        d = std::make_unique<tdrwlet>("Gesten", tfensterid{}, 3);
        zeichnungsweltsetzen(*d);
        tzeichnungsprobe::werkzeug(*d).ohneshifttastesetzen(5);
    }
    void TearDown() override {
        d.reset();
        eigene.zuruecksetzen();
        zeichnungszustandzuruecksetzen();
        cadversion() = 1;
        tblatttest::TearDown();
    }
    int px(double x) const { return d->weltzupixelx(x); }
    int py(double y) const { return d->weltzupixely(y); }
    void werkzeug(DWLtartcad a) {
        d->show(0);
        d->setzeartcad(a);
    }
    bool druecken(double x, double y) { return d->wmlbuttondown(px(x), py(y)); }
    bool bewegen(double x, double y) { return d->wmmousemove(px(x), py(y)); }
    bool loslassen(double x, double y) { return d->wmlbuttonup(px(x), py(y)); }
    void klick(double x, double y) {
        druecken(x, y);
        loslassen(x, y);
    }
    void ziehen(double x1, double y1, double x2, double y2) {
        druecken(x1, y1);
        bewegen((x1 + x2) / 2, (y1 + y2) / 2);
        bewegen(x2, y2);
        loslassen(x2, y2);
    }
    int linie(double x1, double y1, double x2, double y2, int tuep = 0, int ebene = 1) {
        return testlinie(*d, x1, y1, x2, y2, tuep, ebene);
    }
    int polygon(std::initializer_list<std::pair<double, double>> punkte) {
        tpolygon_drwlet p;
        for (const auto& [x, y] : punkte) {
            (void)p.pyg.add(x, y);
        }
        return tzeichnungsprobe::objekte(*d).addpolygon(p);
    }
    const tlinie_drwlet& l(int i) const { return *tzeichnungsprobe::objekte(*d).get(i).linie; }
    std::vector<tcollecundoart> schritte() const {
        std::vector<tcollecundoart> v;
        for (int i = 0; i < d->undoschritte().count(); ++i) {
            v.push_back(d->undoschritte().get(i).myakt);
        }
        return v;
    }

    // The lines drawn from primitive beginn on, as pixel segments, with the
    // raster mode they were drawn in (true: XOR).
    struct rstrich {
        int x1, y1, x2, y2;
        bool xoran;
    };
    std::vector<rstrich> striche(std::size_t beginn) const {
        std::vector<rstrich> v;
        bool xoran = false;
        for (std::size_t i = 0; i < flaeche.liste.size(); ++i) {
            const auto& p = flaeche.liste[i];
            if (p.art == tprimitivart::rastermodus) {
                xoran = p.a == 1;
            } else if (p.art == tprimitivart::linie && i >= beginn) {
                v.push_back({p.a, p.b, p.c, p.d, xoran});
            }
        }
        return v;
    }
    // The XOR segments from beginn on drawn an odd number of times (still
    // on the view), either direction counting as the same segment.
    std::vector<rstrich> offenexor(std::size_t beginn) const {
        std::vector<std::pair<rstrich, int>> zahl;
        for (auto s : striche(beginn)) {
            if (!s.xoran || (s.x1 == s.x2 && s.y1 == s.y2)) {
                continue;                      // a segment of no length shows nothing
            }
            if (std::pair(s.x2, s.y2) < std::pair(s.x1, s.y1)) {
                s = {s.x2, s.y2, s.x1, s.y1, true};
            }
            bool da = false;
            for (auto& [t, n] : zahl) {
                if (t.x1 == s.x1 && t.y1 == s.y1 && t.x2 == s.x2 && t.y2 == s.y2) {
                    ++n;
                    da = true;
                }
            }
            if (!da) {
                zahl.emplace_back(s, 1);
            }
        }
        std::vector<rstrich> offen;
        for (const auto& [s, n] : zahl) {
            if (n % 2 != 0) {
                offen.push_back(s);
            }
        }
        return offen;
    }
    // Segment (x1, y1) - (x2, y2) in either direction is in v.
    static bool hatstrich(const std::vector<rstrich>& v, int x1, int y1, int x2, int y2) {
        for (const auto& s : v) {
            if ((s.x1 == x1 && s.y1 == y1 && s.x2 == x2 && s.y2 == y2) ||
                (s.x1 == x2 && s.y1 == y2 && s.x2 == x1 && s.y2 == y1)) {
                return true;
            }
        }
        return false;
    }
    // Some segment of v ends within one pixel of (x, y).
    static bool endetbei(const std::vector<rstrich>& v, int x, int y) {
        for (const auto& s : v) {
            if ((std::abs(s.x1 - x) <= 1 && std::abs(s.y1 - y) <= 1) ||
                (std::abs(s.x2 - x) <= 1 && std::abs(s.y2 - y) <= 1)) {
                return true;
            }
        }
        return false;
    }
};

// ---------------------------------------------------------------- trim and break by clicks

// The first click picks the working object, the second the other one; a
// line is trimmed or broken at a rectangle or polygon however it is reached.
TEST_F(mausgesten, trimmenundknackenanflaechen) {
    struct rfall {
        const char* name;
        DWLtartcad werkzeug;
        bool polygonflaeche;                   // else a rectangle 40/20 .. 80/60
        bool flaecheerst;                      // the area is the working object
        double kx, ky;                         // the click on the area
        std::vector<std::array<double, 4>> linien;   // every plain line afterwards
        bool bleibt;                           // the working object stays selected
        std::vector<tcollecundoart> schritte;
    };
    const rfall faelle[] = {
        {"trim at a rectangle, clicked inside", DWLTrimmen_, false, false, 70, 50, {{40, 40, 60, 40}}, false,
         {tcollecundoart::ud_knotmove_}},
        {"trim at a rectangle picked first", DWLTrimmen_, false, true, 70, 50, {{40, 40, 60, 40}}, true,
         {tcollecundoart::ud_knotmove_}},
        {"trim at a polygon", DWLTrimmen_, true, false, 70, 50, {{40, 40, 60, 40}}, false,
         {tcollecundoart::ud_knotmove_}},
        {"break at a rectangle", DWLKnacken_, false, false, 70, 50, {{40, 40, 60, 40}, {20, 40, 40, 40}}, false,
         {tcollecundoart::ud_geaendert_}},
        {"break at a polygon", DWLKnacken_, true, false, 70, 50, {{40, 40, 60, 40}, {20, 40, 40, 40}}, false,
         {tcollecundoart::ud_geaendert_}},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.name);
        d->nullsetzen();
        const int f = c.polygonflaeche ? polygon({{40, 20}, {80, 20}, {80, 60}, {40, 60}}) : linie(40, 20, 80, 60, 1);
        const int a = linie(20, 40, 60, 40);
        werkzeug(c.werkzeug);
        tzeichnungsprobe::werkzeug(*d).trimmenknacken.dialogzeigensetzen(6);
        d->befehlswerte.btrimmeninnenaussen = 5;
        const auto ja = [&] {
            if (c.werkzeug == DWLKnacken_) {
                dialoge.antworten.push_back(tdialogantwort().klick(2));
                (void)mymessagebox("Bestätigen", "?|", "ja      |nein    |", 1, true);
                const rdialoglauf frage = dialoge.laeufe.back();
                dialoge.antworten.push_back(tdialogantwort().klick(id(frage, "&ja")));
            }
        };
        if (c.flaecheerst) {
            klick(c.kx, c.ky);
            ASSERT_EQ(d->auswahl().KNobjektnr(), f + 1);
            ja();
            klick(25, 40);
        } else {
            klick(25, 40);
            ASSERT_EQ(d->auswahl().KNobjektnr(), a + 1);
            ja();
            klick(c.kx, c.ky);
        }
        std::vector<std::array<double, 4>> linien;
        for (int i = 0; i < d->objekte().count(); ++i) {
            const auto& o = d->objekte().get(i);
            if (o.istrichtigelinie() && !o.geloescht) {
                linien.push_back({o.linie->x1, o.linie->y1, o.linie->x2, o.linie->y2});
            }
        }
        EXPECT_EQ(linien, c.linien);
        EXPECT_EQ(schritte(), c.schritte);
        EXPECT_EQ(c.polygonflaeche ? d->objekte().get(f).istpolygon() : d->objekte().get(f).istrechteck(), true);
        EXPECT_EQ(d->objekte().count(), static_cast<int>(c.linien.size()) + 1);  // no help polygon left
        EXPECT_FALSE(d->objektegesichert());
        EXPECT_EQ(d->getes_ist_was_selektiert(), c.bleibt);
        EXPECT_EQ(d->etwasselektiert(), c.bleibt);
        EXPECT_GT(spion.neuzeichnen, 0);
        ASSERT_TRUE(tzeichnungsprobe::undo(*d).undo(1, 1, tzeichnungsprobe::objekte(*d), tzeichnungsprobe::redo(*d)));
        EXPECT_EQ((std::array{l(a).x1, l(a).y1, l(a).x2, l(a).y2}), (std::array<double, 4>{20, 40, 60, 40}));
    }
}

// The trim question names the area in the language of the dialogs.
TEST_F(mausgesten, trimmenfragtinderdialogsprache) {
    const fs::path ordner = fs::temp_directory_path() / "kruv_mausgesten_uebersetzung";
    fs::remove_all(ordner);
    fs::create_directories(ordner);
    {
        std::FILE* t = std::fopen((ordner / "KRUV.qor").string().c_str(), "wb");
        ASSERT_NE(t, nullptr);
        const std::string inhalt = "D:Linie trimmen\nF:Trim line\nD:auf Polygon\nF:at polygon\n"
                                   "D:auf Rechteck\nF:at rectangle\n";
        std::fwrite(inhalt.data(), 1, inhalt.size(), t);
        std::fclose(t);
    }
    const std::string o = ordner.string() + "/";
    uebersetzer = std::make_unique<ttranslate>("KRUV", rtabellenordner{o, o, o});
    ASSERT_TRUE(uebersetzer->vorhanden());
    uebersetzer->allesuebersetzen_de_uk_es_ru = 2;
    struct rfall {
        const char* name;
        bool polygonflaeche;
        const char* frage;
    };
    const rfall faelle[] = {
        {"polygon", true, "Trim line at polygon"},
        {"rectangle", false, "Trim line at rectangle"},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.name);
        d->nullsetzen();
        if (c.polygonflaeche) {
            polygon({{40, 20}, {80, 20}, {80, 60}, {40, 60}});
        } else {
            linie(40, 20, 80, 60, 1);
        }
        linie(20, 40, 60, 40);
        werkzeug(DWLTrimmen_);
        tzeichnungsprobe::werkzeug(*d).trimmenknacken.dialogzeigensetzen(5);
        klick(25, 40);
        dialoge.laeufe.clear();
        dialoge.antworten.push_back(tdialogantwort().klick(2));   // the question cancelled
        klick(70, 50);
        ASSERT_EQ(dialoge.laeufe.size(), 1u);
        bool gefragt = false;
        for (const auto& e : dialoge.laeufe[0].elemente) {
            gefragt = gefragt || e.text == c.frage;
        }
        EXPECT_TRUE(gefragt) << c.frage;
        EXPECT_EQ(d->undoschritte().count(), 0);
    }
    uebersetzer.reset();
    tabellendateien.clear();
    fs::remove_all(ordner);
}

// ---------------------------------------------------------------- Bezier curve while it is placed

// Point 0 is the press, points 1 and 2 the first releases; the placed
// points stay joined by guide lines; from then on the curve itself follows
// the mouse as its last point until the third release. Nothing of it stays
// on the view when the curve is made or abandoned.
TEST_F(mausgesten, bezierkurvefolgtdermaus) {
    for (const bool abbrechen : {false, true}) {
        SCOPED_TRACE(abbrechen ? "abandoned by the right button" : "made");
        d->nullsetzen();
        werkzeug(DWLpolyline_);
        tzeichnungsprobe::werkzeug(*d).bezier.waehlen();
        d->vorlagen.bezier_drwlet.bezarty = 2;  // one cubic: t = 0.5 is (p0 + 3 p1 + 3 p2 + p3) / 8
        d->vorlagen.bezier_drwlet.anzahlpunkte = 20;
        const std::size_t anfang = flaeche.liste.size();
        druecken(10, 10);
        bewegen(30, 50);
        loslassen(30, 50);
        druecken(30, 50);
        bewegen(70, 50);
        loslassen(70, 50);
        // The guide lines of the placed points are shown.
        auto offen = offenexor(anfang);
        EXPECT_TRUE(endetbei(offen, px(10), py(10)));
        EXPECT_TRUE(endetbei(offen, px(30), py(50)));
        if (!abbrechen) {
            druecken(70, 50);                  // else the curve follows the mouse without a button
        }
        for (const auto& [x, y] : {std::pair{100.0, 30.0}, {90.0, 10.0}}) {
            const std::size_t vorher = flaeche.liste.size();
            bewegen(x, y);
            EXPECT_GT(striche(vorher).size(), 6u) << "the curve, not its three chords";
            // On the view: the curve through the four points, the last one the mouse.
            offen = offenexor(anfang);
            const double mx = (10 + 3 * 30 + 3 * 70 + x) / 8, my = (10 + 3 * 50 + 3 * 50 + y) / 8;
            EXPECT_TRUE(endetbei(offen, px(mx), py(my))) << x << " " << y;
            EXPECT_TRUE(endetbei(offen, px(x), py(y)));
        }
        // The curve of the earlier mouse point is gone.
        EXPECT_FALSE(endetbei(offen, px((10 + 90 + 210 + 100) / 8.0), py((10 + 150 + 150 + 30) / 8.0)));
        spion.neuzeichnen = 0;
        if (abbrechen) {
            EXPECT_TRUE(d->wmrbuttondown(px(90), py(10)));
            EXPECT_EQ(d->objekte().getbeziercount(), 0);
            EXPECT_EQ(d->werkzeug().bezier.AktBeziernr(), 0);
        } else {
            loslassen(90, 10);
            ASSERT_EQ(d->objekte().getbeziercount(), 1);
            const auto& b = *tzeichnungsprobe::objekte(*d).last()->bezier;
            EXPECT_EQ(b.xy, (tucollec_bezw4{10, 30, 70, 90, 10, 50, 50, 10}));
            EXPECT_EQ(schritte(), std::vector{tcollecundoart::ud_neuesobj_});
        }
        EXPECT_FALSE(d->getpolyline());
        EXPECT_GT(spion.neuzeichnen, 0);
        const auto rest = offenexor(anfang);
        EXPECT_TRUE(rest.empty()) << rest.size() << " XOR segments left, first " << rest.front().x1 << ","
                                  << rest.front().y1 << "-" << rest.front().x2 << "," << rest.front().y2;
    }
}

// ---------------------------------------------------------------- second catch of a drawn line's ends

// After the mouse point is caught, the ends of the new line look once more
// at the nearest end of the lines, rectangles and circles: a corner or end
// strictly inside the catch square wins, and a caught end never goes to
// the grid.
TEST_F(mausgesten, linienendenzweiterfang) {
    struct rfall {
        const char* name;
        int stufe;
        std::vector<ttaste> tasten;
        bool raster;
        double x1, y1, x2, y2;                 // press and release
        std::array<double, 4> linie;           // the new line
    };
    // Around: a line 100/100 .. 120/100, a rectangle 10/80 .. 30/90, a line
    // 61/42 .. 61/10, polygon knots at 53/40 and 38/62 (each 10 pixels above
    // or below the releases that miss them), a line on the hidden layer 2
    // ending at 70/70. The press at 90/20 is far from all.
    const rfall faelle[] = {
        {"a line end farther than a knot, inside the square", 1, {}, false, 90, 20, 53, 50, {90, 20, 61, 42}},
        {"a rectangle's other corner", 1, {}, false, 90, 20, 38, 72, {90, 20, 30, 80}},
        {"a knot caught by the mouse stays off the grid", 1, {}, true, 90, 21, 51, 31, {88, 20, 53, 30}},
        {"hidden layers catch nothing", 1, {}, false, 90, 20, 68, 72, {90, 20, 68, 72}},
        {"the X lock keeps y", 2, {ttaste::x}, false, 90, 103, 116, 106, {90, 103, 120, 103}},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.name);
        d->nullsetzen();
        cadversion() = c.stufe;
        linie(100, 100, 120, 100);
        linie(10, 80, 30, 90, 1);
        polygon({{53, 40}, {53, 30}, {58, 30}});
        linie(61, 42, 61, 10);
        polygon({{38, 62}, {38, 58}, {42, 58}});
        linie(50, 60, 70, 70, 0, 2);
        d->set_drwlet_ebenen_darstellen_bits(tdrwlet::allebits & ~2);
        werkzeug(DWLsololinie_);
        tzeichnungsprobe::werkzeug(*d).einfangensetzen(true);
        d->einstellungen.mitraster = c.raster ? 5 : 6;
        d->einstellungen.xraster = d->einstellungen.yraster = 4;
        const int vorher = d->objekte().count();
        eingabe.gedrueckt.clear();
        for (auto t : c.tasten) {
            eingabe.gedrueckt.insert(t);
        }
        ziehen(c.x1, c.y1, c.x2, c.y2);
        eingabe.gedrueckt.clear();
        ASSERT_EQ(d->objekte().count(), vorher + 1);
        const auto& n = l(vorher);
        EXPECT_EQ((std::array{n.x1, n.y1, n.x2, n.y2}), c.linie);
    }
}

// ---------------------------------------------------------------- the turn's line

// While the rotation grip is dragged, a line runs from the frame's centre
// to the mouse; it follows the mouse and is gone after the release.
TEST_F(mausgesten, drehliniefolgtdermaus) {
    linie(20, 20, 60, 40);
    werkzeug(DWLbewegen_);
    klick(40, 30);
    const double xm = (d->auswahl().xsel1() + d->auswahl().xsel2()) / 2,
                 ym = (d->auswahl().ysel1() + d->auswahl().ysel2()) / 2;
    const double yg = d->auswahl().ysel1() - 5 * std::fabs(d->vierpixely());
    const std::size_t anfang = flaeche.liste.size();
    druecken(xm, yg);
    ASSERT_EQ(d->auswahl().MoveSelKn(), 9);
    bewegen(xm + 20, yg);
    EXPECT_TRUE(hatstrich(offenexor(anfang), px(xm), py(ym), px(xm + 20), py(yg)));
    bewegen(xm + 30, 60);
    auto offen = offenexor(anfang);
    EXPECT_TRUE(hatstrich(offen, px(xm), py(ym), px(xm + 30), py(60)));
    EXPECT_FALSE(hatstrich(offen, px(xm), py(ym), px(xm + 20), py(yg)));
    loslassen(xm + 30, 60);
    offen = offenexor(anfang);
    EXPECT_FALSE(hatstrich(offen, px(xm), py(ym), px(xm + 30), py(60)));
    EXPECT_EQ(d->undoschritte().count(), 1);
}

// ---------------------------------------------------------------- the repaint after a move

// With bildimmerneuaufbauen 5 the release of a move, scale or turn
// repaints the whole view; otherwise only the moved objects are painted
// again, where they now are, and the frame is drawn at the new place.
TEST_F(mausgesten, nachdemziehennurdiebewegtenobjekte) {
    struct rfall {
        const char* name;
        int griff;                             // 0 a plain move, 3 a corner, 9 the turn
    };
    const rfall faelle[] = {{"move", 0}, {"scale", 3}, {"turn", 9}};
    for (const int neuaufbau : {5, 6}) {
        for (const auto& c : faelle) {
            SCOPED_TRACE(std::string(c.name) + (neuaufbau == 5 ? " repainting all" : " repainting the moved"));
            d->nullsetzen();
            const int a = linie(20, 20, 60, 40);
            const int b = linie(90, 90, 110, 110);   // not selected
            werkzeug(DWLbewegen_);
            d->einstellungen.bildimmerneuaufbauen = neuaufbau;
            klick(40, 30);
            ASSERT_EQ(d->objekte().get(a).janein, 1);
            double x = 40, y = 30;
            if (c.griff == 3) {
                x = d->auswahl().xsel2() + 2;
                y = d->auswahl().ysel2() + 2;
            } else if (c.griff == 9) {
                x = (d->auswahl().xsel1() + d->auswahl().xsel2()) / 2;
                y = d->auswahl().ysel1() - 5 * std::fabs(d->vierpixely());
            }
            bewegen(x, y);
            spion.neuzeichnen = 0;
            druecken(x, y);
            ASSERT_EQ(std::max(d->auswahl().MoveSelKn(), 0), c.griff);
            bewegen(x + 5, y + 3);
            bewegen(x + 10, y + 7);
            const std::size_t los = flaeche.liste.size();
            loslassen(x + 10, y + 7);
            const auto& n = l(a);
            ASSERT_FALSE(d->undoschritte().count() == 0);
            bool gemalt = false, fremd = false;
            for (const auto& s : striche(los)) {
                if (s.xoran) {
                    continue;
                }
                gemalt = gemalt || (endetbei({s}, px(n.x1), py(n.y1)) && endetbei({s}, px(n.x2), py(n.y2)));
                fremd = fremd || endetbei({s}, px(l(b).x1), py(l(b).y1));
            }
            if (neuaufbau == 5) {
                EXPECT_EQ(spion.neuzeichnen, 1);
                EXPECT_FALSE(gemalt);
            } else {
                EXPECT_EQ(spion.neuzeichnen, 0);
                EXPECT_TRUE(gemalt) << "the moved line painted at " << n.x1 << "/" << n.y1 << " .. " << n.x2 << "/"
                                    << n.y2;
                EXPECT_FALSE(fremd) << "only the moved objects";
            }
        }
    }
}

}  // namespace

}  // namespace mausgesten_test
