#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/schrift.h"
#include "base/zahltext.h"
#include "drawing/editor/klemmbrett.h"
#include "drawing/editor/zeichnung.h"
#include "drawing/editor/zeichnungsumgebung.h"
#include "drawing/model/objektsatz.h"
#include "graphics/plot.h"
#include "platform/headless/dialoge.h"
#include "platform/headless/eingabe.h"
#include "platform/headless/system.h"
#include "platform/headless/zwischenablage.h"
#include "tests/drawing/model/dialogsuche.h"
#include "tests/drawing/zeichnungshilfe.h"
#include "tests/graphics/blatt.h"

namespace klemmbrett_test {

// Drawing objects through the clipboard: the copy text, the paste with its
// offset, fit, keep-inside and character sizes, the character-set mapping,
// the buttons, and texts from outside that must not paste.

namespace {

constexpr std::string_view kennung = "DWL-Klemmbrett 07";

// Records the tool window's button switches.
class tknopfzeichnung : public tdrwlet {
public:
    using tdrwlet::tdrwlet;
    std::map<int, bool> knoepfe;
    std::map<int, std::string> tipps;
    int schaltungen = 0;
    void knopffreigeben(int knopf, bool frei) override {
        knoepfe[knopf] = frei;
        ++schaltungen;
    }
    void knopftooltip(int knopf, std::string_view text) override { tipps[knopf] = std::string(text); }
};

// The clipboard record of every object that is not deleted, from index an.
std::vector<std::string> saetze(const TObjektliste& liste, int an = 0) {
    tklemmbrett k;
    for (int i = an; i < liste.count(); ++i) {
        mywriteklemm(liste.get(i), k);
    }
    return k.zeichenketten;
}

// A font slot set by hand.
void slotsetzen(int s, std::string_view name, int art, int kursiv = 0, int gewicht = 400) {
    auto& c = schriftzustand.zeichensaetze[static_cast<std::size_t>(s)];
    c = std::make_unique<t_char_vec>();
    c->charname = name;
    c->artset = static_cast<std::uint8_t>(art);
    c->charsetgeladen = true;
    auto& lf = schriftzustand.schriftslots[static_cast<std::size_t>(s)];
    if (art == 1) {
        lf = std::make_unique<rlogfont>();
        lf->lfHeight = 255;
        lf->lfWeight = gewicht;
        lf->lfItalic = static_cast<std::uint8_t>(kursiv);
        lf->lfPitchAndFamily = 34;
        lf->lfFaceName = logfontname(name);
    } else {
        lf.reset();
    }
}

std::vector<std::string> slotnamen() {
    std::vector<std::string> n;
    for (int s = 0; s < schriftslotanzahl; ++s) {
        n.push_back(slotgeladen(s) ? schriftzustand.zeichensaetze[static_cast<std::size_t>(s)]->charname : "-");
    }
    return n;
}

// A clipboard text: identifier, the font block lines, window, records, "0".
std::string klemmtext(const std::vector<std::string>& saetze, const std::vector<std::string>& fonts = {"0"},
                      const std::string& fenster = "0\r\n0\r\n128\r\n128\r\n") {
    std::string t = std::string(kennung) + "\r\n";
    for (const auto& z : fonts) {
        t += z + "\r\n";
    }
    t += fenster;
    for (const auto& z : saetze) {
        t += z + "\r\n";
    }
    return t + "0\r\n";
}

// A Windows-font entry of the font block.
std::vector<std::string> windowsfont(int slot, const std::string& name, int kursiv, int gewicht) {
    return {std::to_string(slot), name, "1", "255", "0", "0", "0", std::to_string(gewicht), std::to_string(kursiv),
            "0", "0", "0", "0", "0", "0", "34"};
}

std::vector<std::string> verbinden(std::initializer_list<std::vector<std::string>> teile) {
    std::vector<std::string> v;
    for (const auto& t : teile) {
        v.insert(v.end(), t.begin(), t.end());
    }
    return v;
}

// A text record on slot s at (x, y) of height h.
std::string textsatz(int s, double x = 10, double y = 10, double h = 3) {
    return "2\r\n" + std::to_string(x) + "\r\n" + std::to_string(y) + "\r\n0\r\n" + std::to_string(h) +
           "\r\n0\r\n0\r\n0\r\n0\r\n" + std::to_string(s) + "\r\nQuelle";
}

const std::string liniensatz = "1\r\n10\r\n20\r\n30\r\n40\r\n0.5\r\n1\r\n2\r\n3\r\n0\r\n5\r\n0\r\n0\r\n0";

class klemmbrett : public tblatttest {
protected:
    theadlesseingabe eingabe;
    theadlessdialoge dialoge;
    theadlesssystem system;
    theadlesszwischenablage ablage;
    tzeichnungsumgebung umgebung;
    tdienste eigene;
    std::unique_ptr<tknopfzeichnung> d;

    void SetUp() override {
        tblatttest::SetUp();
        zeichnungszustandzuruecksetzen();
        eigene.setze(&eingabe).setze(&dialoge).setze(&system).setze(&ablage).setze(zeichnungsumgebung, &umgebung);
        dialoge.messbar = false;
        zeichnungsansichteinrichten();
        d = std::make_unique<tknopfzeichnung>("Test", tfensterid{}, 3);
        zeichnungsweltsetzen(*d);
        d->show(0);
    }
    void TearDown() override {
        d.reset();
        eigene.zuruecksetzen();
        zeichnungszustandzuruecksetzen();
        tblatttest::TearDown();
    }
    tDrwletKlemmbrett& k() { return *zeichnungsklemmbrett(); }
    int linie(double x1, double y1, double x2, double y2, bool gewaehlt = true) {
        const int i = testlinie(*d, x1, y1, x2, y2);
        tzeichnungsprobe::objekte(*d).get(i).janein = gewaehlt ? 1 : 0;
        return i;
    }
    int text(double x, double y, float gross, std::uint8_t slot, std::string_view s, bool gewaehlt = true) {
        ttexte_drwlet t;
        t.x1 = x;
        t.y1 = y;
        t.gross = gross;
        t.chsetnr = slot;
        t.s_s_t = s;
        const int i = tzeichnungsprobe::objekte(*d).addtext(t);
        tzeichnungsprobe::objekte(*d).get(i).janein = gewaehlt ? 1 : 0;
        return i;
    }
    // What a paste must leave as it was.
    struct rstand {
        std::vector<std::string> objekte;
        int undo = 0, redo = 0;
        std::vector<std::string> slots;
        bool operator==(const rstand&) const = default;
    };
    rstand stand() {
        return {saetze(tzeichnungsprobe::objekte(*d)), d->undoschritte().count(), d->redoschritte().count(),
                slotnamen()};
    }
};

// ---------------------------------------------------------------- copy

TEST_F(klemmbrett, kopiertextgolden) {
    schriftzustandzuruecksetzen();
    slotsetzen(0, "Arial", 1, 0, 400);
    slotsetzen(1, "C:\\Programme\\Kruv\\STANDARD.STZ", 0);
    tlinie_drwlet l;
    l.x1 = 1.5;
    l.y1 = -2;
    l.x2 = 10;
    l.y2 = 5.25;
    l.penw = 0.5f;
    l.myrgb = {10, 20, 30};
    l.tuep = 1;
    tzeichnungsprobe::objekte(*d).get(tzeichnungsprobe::objekte(*d).addline(l)).janein = 1;
    text(3, 4, 2.5f, 1, "Brunnen \xC3\x84");
    linie(0, 0, 1, 1, false);                  // not selected
    tzeichnungsprobe::objekte(*d).get(linie(0, 0, 2, 2)).geloescht = true;
    EXPECT_TRUE(d->klemmbrettspeichern(false));
    ASSERT_TRUE(ablage.privat.has_value());
    EXPECT_FALSE(ablage.normal.has_value());
    const std::string erwartet =
        "DWL-Klemmbrett 07\r\n"
        "2\r\n"
        "0\r\nArial\r\n1\r\n255\r\n0\r\n0\r\n0\r\n400\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n34\r\n"
        "1\r\nSTANDARD.STZ\r\n0\r\n"
        "0.000000000\r\n0.000000000\r\n128.000000000\r\n128.000000000\r\n"
        "1\r\n1.500000000\r\n-2.000000000\r\n10.000000000\r\n5.250000000\r\n0.500000000\r\n10\r\n20\r\n30\r\n1\r\n"
        "5.000000000\r\n0\r\n0\r\n0.000000000\r\n"
        "2\r\n3.000000000\r\n4.000000000\r\n0\r\n2.500000000\r\n0.000000000\r\n0\r\n0\r\n0\r\n1\r\nBrunnen \xC3\x84\r\n"
        "0\r\n";
    EXPECT_EQ(*ablage.privat, erwartet);
    // Read apart from the program's reader: the blocks by their counts.
    const std::vector<std::string> z = klemmbrettzeilen(*ablage.privat);
    ASSERT_GE(z.size(), 3u);
    std::size_t i = 1;
    const int n = std::stoi(z[i++]);
    for (int e = 0; e < n; ++e) {
        const bool windows = z[i + 2] == "1";
        i += windows ? 16 : 3;
    }
    i += 4;
    std::vector<int> arten;
    const std::map<int, std::size_t> felder = {{1, 13}, {2, 10}};
    while (i < z.size() && z[i] != "0") {
        const int art = std::stoi(z[i++]);
        arten.push_back(art);
        ASSERT_TRUE(felder.count(art));
        i += felder.at(art);
    }
    EXPECT_EQ(arten, (std::vector<int>{1, 2}));
    EXPECT_EQ(i + 1, z.size());
}

// A diagram's y-axis title comes back with a paste. It rides on the line of
// the x title, after the x title's units in the line codec's form, so the
// text keeps the record's lines and ends with the list's "0": a build that
// knows no y title (whose reader refuses any line after the "0") reads the
// x title by the codec's count and pastes the diagram with its default y
// title. A text with the title after the "0", as one build wrote it, and a
// text without it paste too.
TEST_F(klemmbrett, diagrammbehaeltytitel) {
    tucollecmesswert m;
    m.myname = "Pegel";
    m.xmessname = "Zeit";
    m.ymessname = "Wasserstand [m NN]";
    m.links = 20;                              // inside the window: a paste moves nothing
    m.oben = 80;
    m.anzwerte = 2;
    m.mwy[1] = 1.5, m.mwx[1] = 2, m.mwy[2] = 3.25, m.mwx[2] = 4;
    tzeichnungsprobe::objekte(*d).get(tzeichnungsprobe::objekte(*d).adddiagrammmit(m)).janein = 1;
    ASSERT_TRUE(d->werkzeugbefehl(105));
    ASSERT_TRUE(ablage.privat.has_value());
    const std::string text = *ablage.privat;
    // Read apart from the program's reader, as a build without the y title
    // reads: the sets, the window, then the diagram's 34 fields and its two
    // pairs, the "0", and nothing after it.
    const std::vector<std::string> z = klemmbrettzeilen(text);
    ASSERT_GE(z.size(), 3u);
    std::size_t i = 1;
    const int n = std::stoi(z[i++]);
    for (int e = 0; e < n; ++e) {
        i += z[i + 2] == "1" ? 16 : 3;
    }
    i += 4;
    ASSERT_LT(i + 1 + 34 + 4, z.size());
    EXPECT_EQ(z[i], "8");
    EXPECT_EQ(z[i + 1], "Pegel");
    EXPECT_EQ(unicodedecodieren(z[i + 2], 0), "Zeit");
    i += 1 + 34 + 2 * 2;
    EXPECT_EQ(z[i - 1], "4.000000000");
    ASSERT_EQ(z.size(), i + 1);
    EXPECT_EQ(z[i], "0");
    const std::size_t xzeile = text.find("\r\nPegel\r\n") + 9;
    ASSERT_TRUE(d->werkzeugbefehl(106));
    ASSERT_EQ(d->objekte().count(), 2);
    ASSERT_TRUE(d->objekte().get(1).istdiagramm());
    EXPECT_EQ(d->objekte().get(1).diagramm->ymessname, "Wasserstand [m NN]");
    EXPECT_EQ(d->objekte().get(1).diagramm->xmessname, "Zeit");
    const auto satz = [this](int nr) {
        tklemmbrett k;
        mywriteklemm(d->objekte().get(nr), k);
        return k.zeichenketten;
    };
    EXPECT_EQ(satz(1), satz(0));
    // An empty title comes back empty.
    tzeichnungsprobe::objekte(*d).get(0).diagramm->ymessname.clear();
    d->allesabwaehlen();
    tzeichnungsprobe::objekte(*d).get(0).janein = 1;
    ASSERT_TRUE(d->werkzeugbefehl(105));
    ASSERT_TRUE(d->werkzeugbefehl(106));
    ASSERT_EQ(d->objekte().count(), 3);
    EXPECT_EQ(d->objekte().get(2).diagramm->ymessname, "");
    const struct {
        const char* name;
        std::string text;
        std::string ytitel;
    } faelle[] = {
        // The x title alone, as the record's form without the y title.
        {"no y title", std::string(text).replace(xzeile, text.find("\r\n", xzeile) - xzeile, "Zeit"),
         tucollecmesswert().ymessname},
        // The title after the list's "0".
        {"y title after the list",
         std::string(text).replace(xzeile, text.find("\r\n", xzeile) - xzeile, "Zeit") + "Pegelstand\r\n",
         "Pegelstand"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const int vorher = d->objekte().count();
        ablage.privat = f.text;
        ASSERT_TRUE(d->klemmbrettladen());
        ASSERT_EQ(d->objekte().count(), vorher + 1);
        EXPECT_EQ(d->objekte().get(vorher).diagramm->xmessname, "Zeit");
        EXPECT_EQ(d->objekte().get(vorher).diagramm->ymessname, f.ytitel);
    }
}

// Ctrl+C with nothing selected leaves whatever the user had on the clipboard.
TEST_F(klemmbrett, nichtsgewaehltlaesstdieablage) {
    linie(0, 0, 10, 10, false);
    ablage.normal = "Notiz des Anwenders";
    eingabe.gedrueckt = {ttaste::strg};
    EXPECT_FALSE(d->wmkeydown('C', 0));
    EXPECT_FALSE(d->werkzeugbefehl(105));
    EXPECT_EQ(ablage.schreibvorgaenge, 0);
    EXPECT_EQ(ablage.normal, "Notiz des Anwenders");
    EXPECT_FALSE(ablage.privat.has_value());
}

// Copy and paste in the same window without offset gives equal objects in
// one undo step; cut deletes in one step, undone in one.
TEST_F(klemmbrett, kopierenundeinfuegen) {
    linie(10, 10, 30, 20);
    text(40, 50, 3, 1, "Pegel");
    const std::vector<std::string> vorher = saetze(tzeichnungsprobe::objekte(*d));
    ASSERT_TRUE(d->werkzeugbefehl(105));
    ASSERT_TRUE(d->werkzeugbefehl(106));
    EXPECT_EQ(d->objekte().count(), 4);
    EXPECT_EQ(saetze(d->objekte(), 2), vorher);
    EXPECT_EQ(d->undoschritte().count(), 1);
    EXPECT_FALSE(d->objekte().get(0).janein);
    EXPECT_TRUE(d->objekte().get(2).janein && d->objekte().get(3).janein);
    EXPECT_FALSE(d->gesichert());
    EXPECT_EQ(d->getartcad(), DWLbewegen_);
    ASSERT_TRUE(d->undobefehl());
    EXPECT_EQ(saetze(d->objekte()), vorher);

    // Cut of both: one step.
    tzeichnungsprobe::undo(*d).Clear();
    tzeichnungsprobe::objekte(*d).get(0).janein = tzeichnungsprobe::objekte(*d).get(1).janein = 1;
    ASSERT_TRUE(d->werkzeugbefehl(104));
    EXPECT_TRUE(saetze(d->objekte()).empty());
    EXPECT_EQ(d->undoschritte().count(), 1);
    ASSERT_TRUE(d->undobefehl());
    EXPECT_EQ(saetze(d->objekte()), vorher);
}

// A cut through its button leaves a saved drawing unsaved, its one undo
// step in step with the objects; copying alone leaves the saved mark.
TEST_F(klemmbrett, ausschneidenmarkiertungesichert) {
    linie(10, 10, 30, 20);
    text(40, 50, 3, 1, "Pegel");
    const std::vector<std::string> vorher = saetze(tzeichnungsprobe::objekte(*d));
    d->inhostdateigesichert();
    ASSERT_TRUE(d->werkzeugbefehl(105));
    EXPECT_TRUE(d->gesichert());
    ASSERT_TRUE(d->werkzeugbefehl(104));
    EXPECT_TRUE(saetze(d->objekte()).empty());
    EXPECT_FALSE(d->gesichert());
    EXPECT_EQ(d->undoschritte().count(), 1);
    EXPECT_EQ(d->redoschritte().count(), 0);
    ASSERT_TRUE(d->undobefehl());
    EXPECT_EQ(saetze(d->objekte()), vorher);
    EXPECT_EQ(d->undoschritte().count(), 0);
    EXPECT_EQ(d->redoschritte().count(), 1);
}

// In offset mode both pastes of one text land 1 % right and 1 % down of
// the text's place; the move is undone first, then the new objects.
TEST_F(klemmbrett, versetztzweimal) {
    d->einstellungen.einfuegenundverschieben = 5;
    ablage.privat = klemmtext({liniensatz});
    ASSERT_TRUE(d->klemmbrettladen());
    ASSERT_TRUE(d->klemmbrettladen());
    ASSERT_EQ(d->objekte().count(), 2);
    for (int i = 0; i < 2; ++i) {
        const auto& l = *d->objekte().get(i).linie;
        EXPECT_DOUBLE_EQ(l.x1, 11.28);
        EXPECT_DOUBLE_EQ(l.y1, 18.72);
        EXPECT_DOUBLE_EQ(l.x2, 31.28);
        EXPECT_DOUBLE_EQ(l.y2, 38.72);
    }
    EXPECT_EQ(d->undoschritte().count(), 4);
    ASSERT_TRUE(d->undobefehl());
    EXPECT_DOUBLE_EQ(d->objekte().get(1).linie->x1, 10);
    EXPECT_FALSE(d->objekte().get(1).geloescht);
    ASSERT_TRUE(d->undobefehl());
    EXPECT_TRUE(d->objekte().get(1).geloescht);
    EXPECT_FALSE(d->objekte().get(0).geloescht);
}

// Objects outside the window come to its nearest edge; mirrored x (window
// from 128 down to 0) as well.
TEST_F(klemmbrett, imfensterhalten) {
    const struct {
        bool gespiegelt;
        double x1, x2, y1, y2;
        double ex1, ey1;
    } faelle[] = {
        {false, -10, -5, 10, 20, 0, 10},    // left of the window
        {false, 130, 140, 10, 20, 118, 10}, // right of it
        {false, 10, 20, -30, -20, 10, 0},   // below
        {false, 10, 20, 130, 150, 10, 108}, // above
        {false, 10, 20, 10, 20, 10, 10},    // inside: stays
        {true, 130, 135, 10, 20, 123, 10},  // mirrored, beyond 128
        {true, -10, -5, 10, 20, 0, 10},     // mirrored, beyond 0
        {true, 10, 20, 10, 20, 10, 10},     // mirrored, inside: stays
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.x1) + (f.gespiegelt ? " gespiegelt" : ""));
        tzeichnungsprobe::objekte(*d).Clear();
        tzeichnungsprobe::undo(*d).Clear();
        if (f.gespiegelt) {
            d->initgrundwerte("plan", 0, 128, 0, 0, 128, 0, 0, 1, 1, 1.0, 1.0, 420, 297, 6, true);
        } else {
            zeichnungsweltsetzen(*d);
        }
        ablage.privat = klemmtext({"1\r\n" + std::to_string(f.x1) + "\r\n" + std::to_string(f.y1) + "\r\n" +
                                   std::to_string(f.x2) + "\r\n" + std::to_string(f.y2) +
                                   "\r\n0.5\r\n1\r\n2\r\n3\r\n0\r\n5\r\n0\r\n0\r\n0"});
        ASSERT_TRUE(d->klemmbrettladen());
        const auto& l = *d->objekte().get(0).linie;
        EXPECT_NEAR(l.x1, f.ex1, 1e-9);
        EXPECT_NEAR(l.y1, f.ey1, 1e-9);
        EXPECT_NEAR(l.x2 - l.x1, f.x2 - f.x1, 1e-9);
    }
}

// A paste reads the clipboard once: the button refreshes inside it know the
// block holds the identifier. After the fit question, which waits for the
// user while another program may fill the clipboard, it is read again; after
// the paste every refresh reads it.
TEST_F(klemmbrett, einfuegenliestdieablageeinmal) {
    const std::string breit = "1\r\n-100\r\n10\r\n300\r\n10\r\n0.5\r\n1\r\n2\r\n3\r\n0\r\n5\r\n0\r\n0\r\n0";
    const struct {
        std::string satz;
        int lesen;
    } faelle[] = {{liniensatz, 1}, {breit, 2}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.lesen);
        ablage.privat = klemmtext({f.satz});
        if (f.lesen == 2) {
            dialoge.antworten.push_back(tdialogantwort().klick(2));
        }
        k().knoepfevergessen();
        const int vorher = ablage.lesevorgaenge;
        ASSERT_TRUE(d->klemmbrettladen());
        EXPECT_EQ(ablage.lesevorgaenge - vorher, f.lesen);
        EXPECT_TRUE(d->knoepfe[6]);
        ablage.privat.reset();
        k().aendereitems();
        EXPECT_FALSE(d->knoepfe[6]) << "the paste's knowledge of the block ended with it";
    }
}

// Wider than the window: the question; "nein" still brings the frame to the
// left edge, "ja" fits it in.
TEST_F(klemmbrett, einpassfrage) {
    const std::string breit = "1\r\n-100\r\n10\r\n300\r\n10\r\n0.5\r\n1\r\n2\r\n3\r\n0\r\n5\r\n0\r\n0\r\n0";
    ablage.privat = klemmtext({breit});
    dialoge.antworten.push_back(tdialogantwort().klick(2));
    ASSERT_TRUE(d->klemmbrettladen());
    ASSERT_FALSE(dialoge.laeufe.empty());
    const rdialoglauf frage = dialoge.laeufe.back();
    EXPECT_EQ(frage.titel, "Bestätigen");
    const auto& nein = *d->objekte().get(0).linie;
    EXPECT_NEAR(nein.x1, 0, 1e-9);
    EXPECT_NEAR(nein.x2, 400, 1e-9);

    dialoge.antworten.push_back(tdialogantwort().klick(id(frage, "&ja")));
    ASSERT_TRUE(d->klemmbrettladen());
    const auto& ja = *d->objekte().get(1).linie;
    EXPECT_NEAR(ja.x1, 0, 1e-6);
    EXPECT_NEAR(ja.x2, 128, 1e-6);
    EXPECT_EQ(dialoge.laeufe.size(), 2u);
}

// Character sizes follow the height of the picture window, capped at 33;
// not where character zooming is off (the title block).
TEST_F(klemmbrett, schriftgroessen) {
    const struct {
        double hoehe;              // of the target window; the source is 128 high
        bool zoomen;
        double gross, erwartet;
    } faelle[] = {
        {256, true, 4, 2},         // twice as high: half
        {64, true, 4, 8},
        {64, true, 20, 33},        // 40 capped
        {128.05, true, 4, 4},      // within 0.1 %
        {256, false, 4, 4},        // title block
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.hoehe);
        tzeichnungsprobe::objekte(*d).Clear();
        d->initgrundwerte("plan", 0, 0, 0, 128, f.hoehe, 0, 0, 1, 1, 1.0, 1.0, 420, 297, 6, false);
        d->einstellungen.buchstabenzoomen = f.zoomen;
        ablage.privat = klemmtext({textsatz(1, 10, 10, f.gross)});
        ASSERT_TRUE(d->klemmbrettladen());
        EXPECT_FLOAT_EQ(d->objekte().get(0).texte->gross, static_cast<float>(f.erwartet));
    }
}

// ---------------------------------------------------------------- character sets

struct rfontfall {
    const char* name;
    std::vector<std::string> block;
    std::vector<std::string> saetze;
    std::vector<int> textslots;                // of the pasted texts, in order
    std::map<int, std::string> neueslots;      // slots loaded by the paste
};

TEST_F(klemmbrett, zeichensatzzuordnung) {
    const std::vector<rfontfall> faelle = {
        {"name ohne Ordner, Groß/klein", {"1", "4", "standard.stz", "0"}, {textsatz(4)}, {1}, {}},
        {"Windows, gleich", verbinden({{"1"}, windowsfont(3, "arial", 0, 700)}), {textsatz(3)}, {0}, {}},
        // An entry that matches slot 0 and a new one: each text keeps its own set.
        {"ab 0 nicht", verbinden({{"2"}, windowsfont(2, "Arial", 0, 700), windowsfont(3, "Courier New", 0, 400)}),
         {textsatz(2), textsatz(3)}, {0, 2}, {{2, "Courier New"}}},
        // Slots 0 and 1 are in use but not by texts: a new set never goes there.
        {"Windows, neu", verbinden({{"1"}, windowsfont(0, "Courier New", 0, 400)}), {textsatz(0)}, {2},
         {{2, "Courier New"}}},
        {"kursiv gilt", verbinden({{"1"}, windowsfont(5, "Arial", 1, 700)}), {textsatz(5)}, {2}, {{2, "Arial"}}},
        {"Gewicht 10", verbinden({{"1"}, windowsfont(5, "Arial", 0, 10)}), {textsatz(5)}, {0}, {}},
        {"doppelt", verbinden({{"2"}, windowsfont(3, "Tahoma", 0, 700), windowsfont(4, "tahoma", 0, 700)}),
         {textsatz(3), textsatz(4)}, {2, 2}, {{2, "Tahoma"}}},
        {"unbenutzt", verbinden({{"2"}, windowsfont(3, "Tahoma", 0, 400), windowsfont(4, "Verdana", 0, 400)}),
         {textsatz(4)}, {2}, {{2, "Verdana"}}},
        {"ohne Eintrag", {"0"}, {textsatz(7)}, {7}, {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        schriftzustandzuruecksetzen();
        slotsetzen(0, "Arial", 1, 0, 700);
        slotsetzen(1, "C:\\Kruv\\STANDARD.STZ", 0);
        tzeichnungsprobe::objekte(*d).Clear();
        tzeichnungsprobe::undo(*d).Clear();
        ablage.privat = klemmtext(f.saetze, f.block);
        const std::vector<std::string> vorher = slotnamen();
        ASSERT_TRUE(d->klemmbrettladen());
        std::vector<int> slots;
        for (int i = 0; i < d->objekte().count(); ++i) {
            slots.push_back(d->objekte().get(i).texte->chsetnr);
        }
        EXPECT_EQ(slots, f.textslots);
        std::vector<std::string> erwartet = vorher;
        for (const auto& [s, n] : f.neueslots) {
            erwartet[static_cast<std::size_t>(s)] = n;
            EXPECT_EQ(schriftzustand.zeichensaetze[static_cast<std::size_t>(s)]->artset, 1);
        }
        EXPECT_EQ(slotnamen(), erwartet);
        // Weight 10 matched slot 0 and stands for the normal weight.
        EXPECT_EQ(schriftzustand.schriftslots[0]->lfWeight, std::string(f.name) == "Gewicht 10" ? 400 : 700);
    }
}

// A paste that cannot get its character sets pastes nothing and leaves the
// slots, the objects and both lists as they were.
TEST_F(klemmbrett, zeichensatzfehlschlag) {
    linie(1, 1, 2, 2, false);
    (void)tzeichnungsprobe::undo(*d).addneuesobjekt(false, 0, tzeichnungsprobe::objekte(*d),
                                                    tzeichnungsprobe::redo(*d));
    const struct {
        const char* name;
        int belegenbis;                         // slots 2 .. this in use
        std::vector<std::string> block;
        bool meldung;
    } faelle[] = {
        {"kein Platz", 25, verbinden({{"1"}, windowsfont(3, "Courier New", 0, 400)}), false},
        {"Vektorsatz fehlt", 1, {"2", "3", "fehlt.stz", "0", "4", "auch.stz", "0"}, true},
        {"zweiter Vektorsatz fehlt", 1, {"2", "3", "STANDARD.STZ", "0", "4", "fehlt.stz", "0"}, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        schriftzustandzuruecksetzen();
        slotsetzen(0, "Arial", 1);
        slotsetzen(1, "C:\\Kruv\\NICHTSTANDARD.STZ", 0);
        for (int s = 2; s <= f.belegenbis; ++s) {
            slotsetzen(s, "Satz" + std::to_string(s), 1);
        }
        gesammeltemeldungen().clear();
        ablage.privat = klemmtext({textsatz(3), textsatz(4), liniensatz}, f.block);
        const rstand vorher = stand();
        EXPECT_FALSE(d->klemmbrettladen());
        EXPECT_TRUE(stand() == vorher);
        EXPECT_EQ(gesammeltemeldungen().size(), f.meldung ? 1u : 0u);
        if (f.meldung) {
            EXPECT_NE(gesammeltemeldungen()[0].find("Zeichensatz|"), std::string::npos);
            EXPECT_NE(gesammeltemeldungen()[0].find("|nicht gefunden!|"), std::string::npos);
        }
    }
}

// ---------------------------------------------------------------- texts from outside

TEST_F(klemmbrett, fremdetexte) {
    linie(1, 1, 2, 2, false);
    const std::string gut = klemmtext({liniensatz, textsatz(1)});
    const struct {
        const char* name;
        std::string text;
    } faelle[] = {
        {"andere Kennung", "DWL-Klemmbrett 06" + gut.substr(kennung.size())},
        {"27 Sätze", klemmtext({liniensatz}, {"27"})},
        {"negative Zahl", klemmtext({liniensatz}, {"-1"})},
        {"Slot 26", klemmtext({liniensatz}, {"1", "26", "x.stz", "0"})},
        {"Slot zweimal", klemmtext({liniensatz}, {"2", "3", "a.stz", "0", "3", "b.stz", "0"})},
        {"Name mit Ordner", klemmtext({liniensatz}, {"1", "3", "..\\..\\x.stz", "0"})},
        {"Name mit Laufwerk", klemmtext({liniensatz}, {"1", "3", "C:x.stz", "0"})},
        {"Name mit Schrägstrich", klemmtext({liniensatz}, {"1", "3", "a/x.stz", "0"})},
        {"Art 2", klemmtext({liniensatz}, {"1", "3", "x.stz", "2"})},
        {"LOGFONT-Byte 256", klemmtext({liniensatz}, verbinden({{"1"}, [] {
                                                                   auto w = windowsfont(3, "Arial", 0, 400);
                                                                   w[9] = "256";
                                                                   return w;
                                                               }()}))},
        {"Fenster nan", klemmtext({liniensatz}, {"0"}, "nan\r\n0\r\n128\r\n128\r\n")},
        {"Fenster inf", klemmtext({liniensatz}, {"0"}, "0\r\n0\r\ninf\r\n128\r\n")},
        {"Koordinate nan", klemmtext({"1\r\nnan\r\n20\r\n30\r\n40\r\n0.5\r\n1\r\n2\r\n3\r\n0\r\n5\r\n0\r\n0\r\n0"})},
        {"Koordinate 1e999", klemmtext({"1\r\n1e999\r\n20\r\n30\r\n40\r\n0.5\r\n1\r\n2\r\n3\r\n0\r\n5\r\n0\r\n0\r\n0"})},
        {"Koordinate 1e300", klemmtext({"1\r\n1e300\r\n20\r\n-1e300\r\n40\r\n0.5\r\n1\r\n2\r\n3\r\n0\r\n5\r\n0\r\n0\r\n0"})},
        {"Single zu groß", klemmtext({"1\r\n1\r\n20\r\n30\r\n40\r\n1e39\r\n1\r\n2\r\n3\r\n0\r\n5\r\n0\r\n0\r\n0"})},
        {"keine Zahl", klemmtext({"1\r\n10\r\nzehn\r\n30\r\n40\r\n0.5\r\n1\r\n2\r\n3\r\n0\r\n5\r\n0\r\n0\r\n0"})},
        {"Farbe 300", klemmtext({"1\r\n10\r\n20\r\n30\r\n40\r\n0.5\r\n300\r\n2\r\n3\r\n0\r\n5\r\n0\r\n0\r\n0"})},
        {"Textslot 26", klemmtext({textsatz(26)})},
        {"Art 6", klemmtext({"6\r\n1"})},
        {"Art 9", klemmtext({"9"})},
        {"Art -1", klemmtext({"-1"})},
        {"Polygon zu viele Punkte", [] {
             std::string p = "4";
             for (int i = 0; i < 25; ++i) {
                 p += "\r\n1";
             }
             p += "\r\n" + std::to_string(tschraff::maxpunkte + 1);
             for (int i = 0; i <= tschraff::maxpunkte; ++i) {
                 p += "\r\n1\r\n2";
             }
             return klemmtext({p});
         }()},
        {"Tabelle 1e6 Zeilen", klemmtext({"7\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1000000"})},
        {"ohne Ende", gut.substr(0, gut.size() - 3)},
        {"abgeschnitten", gut.substr(0, gut.size() - 20)},
        {"Rest nach Ende", gut + "1\r\n"},
        {"nur Kennung", std::string(kennung)},
        {"keine Objekte", klemmtext({})},
    };
    // The sound text itself pastes.
    ablage.privat = gut;
    ASSERT_TRUE(d->klemmbrettladen());
    tzeichnungsprobe::objekte(*d).Delete(2);
    tzeichnungsprobe::objekte(*d).Delete(1);
    tzeichnungsprobe::undo(*d).Clear();
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        ablage.privat = f.text;
        const rstand vorher = stand();
        EXPECT_FALSE(d->klemmbrettladen());
        EXPECT_TRUE(stand() == vorher);
    }
    // Ordinary text is never taken for objects.
    ablage.privat.reset();
    ablage.normal = gut;
    EXPECT_FALSE(d->klemmbrettladen());
    EXPECT_EQ(d->objekte().count(), 1);
}

// A text from outside: what pastes copies and pastes again as the same
// records, with no NUL in the text. A coded text whose count claims more
// units than the line holds gave a NUL, which the copy wrote as a line of
// its own that the next paste refused; line breaks and other control
// characters went into the copy as they were.
TEST_F(klemmbrett, fremdercodierttextgehthinundzurueck) {
    const struct {
        std::string zeile;
        std::string text;
    } faelle[] = {
        {"4\t", ""},
        {"2000000000\t97\t", "a"},
        {"3\t97\t0\t98\t", "ab"},
        {"3\t97\t10\t98\t", "a\nb"},
        {"4\t97\t13\t10\t1\t", "a\r\n\x01"},
    };
    linie(1, 1, 2, 2, false);
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zeile);
        ablage.privat = klemmtext({"2\r\n10\r\n10\r\n0\r\n3\r\n0\r\n0\r\n0\r\n0\r\n1\r\n" + f.zeile});
        ASSERT_TRUE(d->klemmbrettladen());
        ASSERT_EQ(d->objekte().count(), 2);
        ASSERT_NE(d->objekte().get(1).texte, nullptr);
        EXPECT_EQ(d->objekte().get(1).texte->s_s_t, f.text);
        const std::vector<std::string> eingefuegt = saetze(tzeichnungsprobe::objekte(*d), 1);
        tzeichnungsprobe::objekte(*d).get(0).janein = 0;
        tzeichnungsprobe::objekte(*d).get(1).janein = 1;
        d->einstellungen.einfuegenundverschieben = schalternein;
        ASSERT_TRUE(d->klemmbrettspeichern(false));
        ASSERT_TRUE(d->klemmbrettladen()) << *ablage.privat;
        ASSERT_EQ(d->objekte().count(), 3);
        EXPECT_EQ(saetze(tzeichnungsprobe::objekte(*d), 2), eingefuegt);
        tzeichnungsprobe::objekte(*d).Delete(2);
        tzeichnungsprobe::objekte(*d).Delete(1);
    }
}

// ---------------------------------------------------------------- buttons

// The paste button asks whether the block's first line is the identifier;
// only the block's first bytes are read for that.
TEST_F(klemmbrett, kennungindererstenzeile) {
    const std::string kenn(kennung);
    const struct {
        std::string block;
        bool frei;
    } faelle[] = {
        {kenn, true},
        {kenn + "\r\nmehr", true},
        {kenn + "\nmehr", true},
        {kenn + std::string("\0mehr", 5), true},
        {kenn + "\r", true},
        {kenn + "X\r\n", false},
        {kenn + "\rX\r\n", false},
        {kenn + "\r\r\n", false},
        {kenn + " ", false},
        {kenn.substr(0, kenn.size() - 1) + "\r\n", false},
        {"", false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.block);
        ablage.privat = f.block;
        k().knoepfevergessen();
        k().aendereitems();
        EXPECT_EQ(d->knoepfe[6], f.frei);
    }
    // A block of a megabyte is not copied for the question.
    ablage.privat = kenn + "\r\n" + std::string(1 << 20, '1');
    k().knoepfevergessen();
    const std::size_t vorher = ablage.gelesenebytes;
    k().aendereitems();
    EXPECT_TRUE(d->knoepfe[6]);
    EXPECT_LE(ablage.gelesenebytes - vorher, kenn.size() + 2);
}

TEST_F(klemmbrett, knoepfe) {
    const struct {
        bool kennung, auswahl, knoten, undo, redo;
    } faelle[] = {
        {false, false, false, false, false}, {true, false, false, false, false}, {false, true, false, false, false},
        {false, true, true, false, false},   {false, false, false, true, false}, {false, false, false, false, true},
        {true, true, false, true, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.kennung) + std::to_string(f.auswahl) + std::to_string(f.knoten) +
                     std::to_string(f.undo) + std::to_string(f.redo));
        tzeichnungsprobe::objekte(*d).Clear();
        tzeichnungsprobe::undo(*d).Clear();
        tzeichnungsprobe::redo(*d).Clear();
        ablage.privat = f.kennung ? std::string(kennung) + "\r\nmehr" : std::string("DWL-Klemmbrett 0");
        const int i = linie(1, 1, 5, 5, f.auswahl);
        if (f.undo) {
            (void)tzeichnungsprobe::undo(*d).addneuesobjekt(false, i, tzeichnungsprobe::objekte(*d),
                                                            tzeichnungsprobe::redo(*d));
        }
        if (f.redo) {
            (void)tzeichnungsprobe::redo(*d).addneuesobjekt(false, i, tzeichnungsprobe::objekte(*d),
                                                            tzeichnungsprobe::undo(*d));
        }
        d->setzeartcad(f.knoten ? DWLknotmove_ : DWLbewegen_);
        k().aendereitems();
        const bool wahl = f.auswahl && !f.knoten;
        const std::map<int, bool> erwartet = {{4, wahl}, {5, wahl}, {6, f.kennung}, {8, f.undo},
                                              {9, f.redo}, {30, wahl}, {38, wahl}};
        EXPECT_EQ(d->knoepfe, erwartet);
        EXPECT_EQ(d->tipps[8], d->undoschritte().gettext());
        // Unchanged states are not switched again.
        const int n = d->schaltungen;
        k().aendereitems();
        EXPECT_EQ(d->schaltungen, n);
    }
    // An inactive drawing's buttons are left alone.
    d->hide();
    const int n = d->schaltungen;
    ablage.privat.reset();
    k().aendereitems();
    EXPECT_EQ(d->schaltungen, n);
}

}  // namespace

}  // namespace klemmbrett_test
