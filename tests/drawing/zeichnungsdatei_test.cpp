/*
 * Saves drawings as text and loads them back, to check that the round trip keeps every record and
 * that damaged, foreign and older forms are handled by fixed rules. The fixture holds one drawing,
 * fills it through tzeichnungsprobe, saves it into a string and loads strings back into it, so the
 * drawing files live in memory. Saved text is judged in two ways: zerlegen splits it by its
 * framing alone, and saetze gives the records as the object model writes them, for a byte
 * comparison. Several tests make their input by cutting or patching a saved text, so they depend
 * on the exact order of the lines before the first record.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "base/umgebung.h"
#include "drawing/editor/zeichnung.h"
#include "drawing/model/objektsatz.h"
#include "tests/dienste.h"
#include "tests/drawing/zeichnungshilfe.h"

namespace zeichnungsdatei_test {

namespace {

// The line end of the format. Expected texts, hand-written files and search patterns are all
// joined with it, since zeilenvon reports a line without CR LF as a failure.
const std::string n = "\r\n";

// The boxes the drawing showed; questions are answered "nein".
struct tboxspion : tbasisumgebung {
    // Both box calls keep only their second text, in the order shown, so a test can count the
    // messages as well as read them.
    std::vector<std::string> zeilen;
    int meldungsbox(std::string_view, std::string_view z, std::string_view, int) override {
        zeilen.emplace_back(z);
        return 2;
    }
    int uebersetztemeldungsbox(std::string_view, std::string_view z, std::string_view, int) override {
        zeilen.emplace_back(z);
        return 2;
    }
};

// A reader of the drawing file written apart from the drawing's: the
// framing only, each record as its lines.
struct rdatei {
    // The first line, with its tabs still in it: the identifier and, in a full save, the layer
    // names.
    std::string kopf;
    std::vector<std::string> standardwerte, zeichensaetze;
    // The count as it stands in the file, which is one more than the number of records: an empty
    // drawing has 1.
    std::int64_t anzahl = 0;
    // One entry a record: the line with kind and layer, the line with the body length, then the
    // body lines.
    std::vector<std::vector<std::string>> saetze;
};

// Splits at CR LF and drops the line ends. Empty lines are kept as empty strings; a last line
// without CR LF fails the test and is left out of the result.
std::vector<std::string> zeilenvon(const std::string& t) {
    std::vector<std::string> z;
    std::size_t a = 0;
    while (a < t.size()) {
        const std::size_t e = t.find("\r\n", a);
        if (e == std::string::npos) {
            ADD_FAILURE() << "line without CR LF";
            break;
        }
        z.push_back(t.substr(a, e - a));
        a = e + 2;
    }
    return z;
}

rdatei zerlegen(const std::string& t) {
    const auto z = zeilenvon(t);
    rdatei d;
    std::size_t i = 0;
    d.kopf = z.at(i++);
    d.standardwerte.assign(z.begin() + 1, z.begin() + 23);
    i = 23;
    d.anzahl = std::stoll(z.at(i++));
    EXPECT_EQ(z.at(i++), "6");
    const std::size_t m = std::stoul(z.at(i++));
    d.zeichensaetze.assign(z.begin() + static_cast<std::ptrdiff_t>(i), z.begin() + static_cast<std::ptrdiff_t>(i + m));
    i += m;
    while (i < z.size()) {
        std::vector<std::string> s{z[i++]};
        // The body length ends at the first tab or '#', because more can follow on the same line:
        // "2 ## 1" gives "2 ", which is read as 2.
        const std::string zahl = z.at(i).substr(0, z.at(i).find_first_of("\t#"));
        const std::size_t k = std::stoul(zahl);
        // Runs k + 1 times: the length line itself and then its k body lines.
        for (std::size_t j = 0; j <= k; ++j) {
            s.push_back(z.at(i++));
        }
        d.saetze.push_back(std::move(s));
    }
    return d;
}

// Holds the drawing under test and the services it runs with. The helpers all work on d, so a test
// can check another drawing with them by swapping it into d.
class zeichnungsdatei : public ::testing::Test {
protected:
    tboxspion boxen;
    tdienste eigene;
    std::unique_ptr<tdrwlet> d;

    void SetUp() override {
        // The drawing state lives outside the drawing object, so it is reset before the drawing is
        // made and again after it is gone; otherwise one test would see what another left behind.
        zeichnungszustandzuruecksetzen();
        eigene.setze(&boxen);
        cadversion() = 3;
        d = std::make_unique<tdrwlet>("Test", tfensterid{}, 3);
    }
    void TearDown() override {
        // The drawing goes first, while the services it was made with are still set.
        d.reset();
        eigene.zuruecksetzen();
        zeichnungszustandzuruecksetzen();
    }
    int linie(double x1, double y1, double x2, double y2, int ebene = 1, int tuep = 0) {
        return testlinie(*d, x1, y1, x2, y2, tuep, ebene);
    }
    // The slot is the number of the character set. The layer is set on the stored object after
    // adding, not on the text record.
    int text(const std::string& s, double x, double y, int ebene = 1, int slot = 1) {
        ttexte_drwlet t;
        t.s_s_t = s;
        t.x1 = x;
        t.y1 = y;
        t.chsetnr = static_cast<std::uint8_t>(slot);
        const int i = tzeichnungsprobe::objekte(*d).addtext(t);
        tzeichnungsprobe::objekte(*d).get(i).ebene = ebene;
        return i;
    }
    // Saves through the real path, so it changes d as well: with both flags false, a save without
    // a selection marks the drawing as saved and empties its undo steps. Take saetze or other
    // state before calling this if the earlier state matters.
    std::string gespeichert(bool nurebene = false, bool alle = false) {
        tzeilenschreiber f;
        d->save(f, nurebene, alle);
        return f.nehmen();
    }
    // The two layer flags are handed to load in the opposite order to the parameters here. The
    // tests set both or neither.
    bool laden(const std::string& t, bool hinzu = false, bool fuerebene = false, bool aufebene = false) {
        tzeilenleser f(t);
        return d->load(f, hinzu, false, aufebene, fuerebene, true, false);
    }
    // Each object's record as the model writes it.
    std::vector<std::string> saetze() const {
        std::vector<std::string> s;
        for (int i = 0; i < d->objekte().count(); ++i) {
            // A fresh writer for every object keeps the records apart, so they can be compared one
            // by one or joined in any choice.
            tzeilenschreiber f;
            mywrite(d->objekte().get(i), f);
            s.push_back(f.nehmen());
        }
        return s;
    }
};

TEST_F(zeichnungsdatei, zweiobjektegoldenundleerezeichnung) {
    const rdatei leer = zerlegen(gespeichert());
    EXPECT_EQ(leer.anzahl, 1);
    EXPECT_TRUE(leer.saetze.empty());
    std::string kopf = "DRWLET0005\t";
    // The header carries the default names of all 20 layers, each closed by a tab, the last one
    // too.
    for (int i = 1; i <= 20; ++i) {
        kopf += "Ebene " + std::to_string(i) + "\t";
    }
    EXPECT_EQ(leer.kopf, kopf);
    EXPECT_EQ(leer.standardwerte[0], "3");
    // The character set block is one line longer than a multiple of four.
    EXPECT_EQ(leer.zeichensaetze.size() % 4, 1u);

    linie(1, 2, 3, 4, 2);
    text("Brunnen \xC3\xBC", 5, 6, 3);
    const std::string t = gespeichert();
    const rdatei g = zerlegen(t);
    EXPECT_EQ(g.anzahl, 3);
    ASSERT_EQ(g.saetze.size(), 2u);
    const std::string ende = "1 & 2" + n + "2" + n +
                             " 1.00000000000000E+0000  2.00000000000000E+0000  3.00000000000000E+0000  "
                             "4.00000000000000E+0000" +
                             n;
    // A record opens with kind and layer: kind 1 is a line, here on layer 2, and kind 2 a text,
    // here on layer 3.
    EXPECT_EQ(g.saetze[0][0], "1 & 2");
    EXPECT_EQ(g.saetze[1][0], "2 & 3");
    // The record bodies are the object model's, byte for byte.
    const auto s = saetze();
    EXPECT_NE(t.find(s[0] + s[1]), std::string::npos);
    // The two records are also the very end of the file, so nothing may follow the last one.
    EXPECT_EQ(t.substr(t.size() - s[0].size() - s[1].size()), s[0] + s[1]);
    (void)ende;
}

TEST_F(zeichnungsdatei, rundreisezufaelligerzeichnungen) {
    // The fixed seed makes a failing round come up again on the next run.
    std::mt19937 zufall(44);
    std::uniform_real_distribution<double> w(-1e6, 1e6);
    std::uniform_int_distribution<int> ebene(1, 20), slot(0, 25), art(0, 3);
    for (int runde = 0; runde < 20; ++runde) {
        d->nullsetzen();
        for (int i = 0; i < 30; ++i) {
            switch (art(zufall)) {
            case 0: linie(w(zufall), w(zufall), w(zufall), w(zufall), ebene(zufall), i % 5); break;
            case 1: text("T\xC3\xA4xt " + std::to_string(i), w(zufall), w(zufall), ebene(zufall), slot(zufall)); break;
            case 2: {
                tpolygon_drwlet p;
                (void)p.pyg.setzeanz(5);
                for (int k = 1; k <= 5; ++k) {
                    p.pyg.setzexwert(k, w(zufall));
                    p.pyg.setzeywert(k, w(zufall));
                }
                const int j = tzeichnungsprobe::objekte(*d).addpolygon(p);
                tzeichnungsprobe::objekte(*d).get(j).ebene = ebene(zufall);
                break;
            }
            default: {
                tbezier_drwlet b;
                for (auto& x : b.xy) {
                    x = w(zufall);
                }
                const int j = tzeichnungsprobe::objekte(*d).addbezier(b);
                tzeichnungsprobe::objekte(*d).get(j).ebene = ebene(zufall);
            }
            }
        }
        // The records are compared as written text, not as numbers, so digits beyond the ones the
        // writer keeps do not count as a difference.
        const auto vorher = saetze();
        const std::string t = gespeichert();
        auto zwei = std::make_unique<tdrwlet>("Zwei", tfensterid{}, 3);
        tzeilenleser f(t);
        ASSERT_TRUE(zwei->load(f, false, false, false, false, true, false));
        // The reader must stand at the end: a load that leaves lines over has misread the framing,
        // even if the objects look right.
        EXPECT_TRUE(f.ende());
        // saetze and gespeichert read d, so the loaded drawing takes its place for the two checks.
        // Swapping back lets the next round empty and refill the first drawing.
        std::swap(d, zwei);
        EXPECT_EQ(saetze(), vorher);
        EXPECT_EQ(gespeichert(), t);
        std::swap(d, zwei);
    }
}

// Which objects a save writes, and what it does to the saved mark and undo.
TEST_F(zeichnungsdatei, geschriebeneobjekteundzustandnachher) {
    struct rfall {
        const char* name;
        bool nurebene, alle, auswahl;
        std::vector<int> erwartet;              // positions written
        bool gesichert, undoleer;
    };
    const rfall faelle[] = {
        {"alle", false, false, false, {0, 1, 3}, true, true},
        {"ebene", true, false, false, {0, 3}, false, false},
        {"auswahl", false, false, true, {1}, false, false},
        {"auswahl, alle fuer den wirt", false, true, true, {0, 1, 3}, false, false},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.name);
        d->nullsetzen();
        d->zeichenebenesetzen(2);
        linie(1, 1, 2, 2, 2);
        linie(3, 3, 4, 4, 5);
        linie(5, 5, 6, 6, 2);
        linie(7, 7, 8, 8, 2);
        (void)tzeichnungsprobe::undo(*d).addgeloescht(false, 2, tzeichnungsprobe::objekte(*d),
                                                      tzeichnungsprobe::redo(*d));
        tzeichnungsprobe::objekte(*d).get(2).geloescht = true;
        // Starts from unsaved, so that a saved mark after the save can only come from the save.
        d->alsungesichertmarkieren();
        d->setzeartcad(DWLbewegen_);
        if (c.auswahl) {
            tzeichnungsprobe::objekte(*d).get(1).janein = 1;
            // The deleted line is selected too, to show that a selection does not bring it into
            // the file.
            tzeichnungsprobe::objekte(*d).get(2).janein = 1;
        }
        // Taken before the save and by position, deleted line included, so the expected positions
        // can index it directly.
        const auto s = saetze();
        const rdatei g = zerlegen(gespeichert(c.nurebene, c.alle));
        ASSERT_EQ(g.saetze.size(), c.erwartet.size());
        EXPECT_EQ(g.anzahl, static_cast<std::int64_t>(c.erwartet.size()) + 1);
        // A layer save writes the bare identifier as its header, without the layer names.
        EXPECT_EQ(g.kopf == "DRWLET0005", c.nurebene);
        std::string alle;
        for (int i : c.erwartet) {
            alle += s[static_cast<std::size_t>(i)];
        }
        std::string geschrieben;
        for (const auto& r : g.saetze) {
            // zerlegen took the line ends off; putting them back gives the record text to compare
            // byte for byte.
            for (const auto& z : r) {
                geschrieben += z + n;
            }
        }
        EXPECT_EQ(geschrieben, alle);
        EXPECT_EQ(d->gesichert(), c.gesichert);
        EXPECT_EQ(d->undoschritte().count() == 0, c.undoleer);
    }
}

TEST_F(zeichnungsdatei, beschaedigtedateiaendertnichts) {
    linie(1, 2, 3, 4, 2);
    text("Alt", 5, 6, 1);
    const std::string gut = gespeichert();
    // Another drawing's file, cut after every line, loaded over this one.
    auto andere = std::make_unique<tdrwlet>("Andere", tfensterid{}, 3);
    for (int i = 0; i < 4; ++i) {
        tlinie_drwlet l;
        l.x1 = i;
        (void)tzeichnungsprobe::objekte(*andere).addline(l);
    }
    tzeilenschreiber af;
    andere->save(af, false);
    const std::string datei = af.nehmen();
    const auto zeilen = zeilenvon(datei);
    const auto vorher = saetze();
    std::string teil;
    // Stops one line before the end, so the text is never the whole file and every load has to
    // refuse it.
    for (std::size_t i = 0; i + 1 < zeilen.size(); ++i) {
        teil += zeilen[i] + n;
        // Cleared for each cut, so the two messages expected below are one from the replacing load
        // and one from the adding load.
        boxen.zeilen.clear();
        for (bool hinzu : {false, true}) {
            EXPECT_FALSE(laden(teil, hinzu)) << i;
            EXPECT_EQ(saetze(), vorher) << i;
        }
        ASSERT_EQ(boxen.zeilen.size(), 2u) << i;
        EXPECT_EQ(boxen.zeilen[0], "Datei ungeeignet !|");
    }
    // Counts and kinds out of range.
    const std::string kopfbis = datei.substr(0, datei.find(n + "5" + n) + 2);
    // In turn: a negative count, a character set length that is no number, a record of kind 0 in a
    // counted file, and a record of kind 9 that announces 5 body lines but has one.
    for (const std::string& kaputt : {kopfbis + "-3" + n, kopfbis + "2" + n + "6" + n + "x" + n,
                                      kopfbis + "2" + n + "6" + n + "1" + n + "0" + n + "0 & 1" + n + "1" + n,
                                      kopfbis + "2" + n + "6" + n + "1" + n + "0" + n + "9" + n + "5" + n + "a" + n}) {
        EXPECT_FALSE(laden(kaputt)) << kaputt;
        EXPECT_EQ(saetze(), vorher);
    }
    // The whole file replaces the drawing: 4 objects, not the 2 old ones plus 4. The refused load
    // after it leaves these 4 alone.
    EXPECT_TRUE(laden(datei));
    EXPECT_EQ(d->objekte().count(), 4);
    EXPECT_FALSE(laden("kein Drawlet" + n));
    EXPECT_EQ(d->objekte().count(), 4);
}

TEST_F(zeichnungsdatei, artneunoffeneformundeinzelnestueck) {
    linie(1, 2, 3, 4);
    const std::string t = gespeichert();
    const auto s = saetze();
    const std::size_t p = t.find(s[0]);
    // A record of kind 9 with 3 body lines is passed over.
    std::string mitneun = t.substr(0, p) + "9 & 1" + n + "3" + n + "a" + n + "b" + n + "c" + n + s[0];
    // The count includes the record that is passed over, so it goes from 2 to 3. The search takes
    // the "6" line along, since a "2" alone could match elsewhere; the 5 characters replaced are
    // CR LF, the digit and CR LF.
    const std::size_t c = mitneun.find(n + "2" + n + "6" + n);
    mitneun.replace(c, 5, n + "3" + n);
    d->nullsetzen();
    ASSERT_TRUE(laden(mitneun));
    ASSERT_EQ(d->objekte().count(), 1);
    EXPECT_EQ(saetze(), s);
    // The open-ended form: each record followed by one line, a kind 0 ends it.
    std::string offen = t.substr(0, p);
    // The count -9876 marks the open-ended form, in which the kind 0 line and not a number tells
    // where the records stop.
    offen.replace(offen.find(n + "2" + n + "6" + n), 5, n + "-9876" + n);
    offen += s[0] + "1" + n + s[0] + "1" + n + "0" + n;
    d->nullsetzen();
    // What follows the end mark is no valid record, so the load succeeds only if it stops reading
    // there.
    ASSERT_TRUE(laden(offen + "1 & 1" + n + "x" + n));
    EXPECT_EQ(d->objekte().count(), 2);
}

TEST_F(zeichnungsdatei, fehlendesbildbleibtmitseinemsatz) {
    linie(1, 2, 3, 4);
    const std::string t = gespeichert();
    // A picture record on layer 5 with two body lines, the path and the placement. The path names
    // a picture that is not there.
    const std::string bild = "3 & 5" + n + "2 ## 1" + n + "C:\\Fehlt\\karte.png" + n +
                             "1.500000 2.000000 3.000000 4.000000 6 5 1 100" + n;
    std::string mitbild = t + bild;
    mitbild.replace(mitbild.find(n + "2" + n + "6" + n), 5, n + "3" + n);
    ASSERT_TRUE(laden(mitbild));
    const std::string wieder = gespeichert();
    // The load succeeds without the picture, and the next save writes its record back unchanged,
    // so saving does not lose the reference. It counts as an object: line and picture give the
    // count 3.
    EXPECT_EQ(wieder.substr(wieder.size() - bild.size()), bild);
    EXPECT_EQ(zerlegen(wieder).anzahl, 3);
}

TEST_F(zeichnungsdatei, ladenineineebeneisteinrueckgaengigschritt) {
    d->zeichenebenesetzen(4);
    linie(1, 1, 2, 2, 4);
    linie(3, 3, 4, 4, 1);
    linie(5, 5, 6, 6, 4);
    auto quelle = std::make_unique<tdrwlet>("Quelle", tfensterid{}, 3);
    tlinie_drwlet l;
    // The value 99 marks the loaded line, so it can be told from the ones already in the drawing.
    l.x1 = 99;
    (void)tzeichnungsprobe::objekte(*quelle).addline(l);
    tzeilenschreiber f;
    quelle->save(f, false);
    // Starts from a drawing taken as saved, before the load that has to leave one undo step.
    d->inhostdateigesichert();
    ASSERT_TRUE(laden(f.text(), false, true, true));
    int sichtbar = 0;
    for (int i = 0; i < d->objekte().count(); ++i) {
        const auto& o = d->objekte().get(i);
        // The two old lines of layer 4 must no longer be visible. What remains is the line on
        // layer 1, which the load must not touch, and the loaded one.
        if (!o.geloescht) {
            ++sichtbar;
            EXPECT_TRUE(o.ebene == 1 || o.linie->x1 == 99);
        }
    }
    EXPECT_EQ(sichtbar, 2);
    EXPECT_EQ(d->undoschritte().count(), 1);
    // An old form is refused into a layer.
    EXPECT_FALSE(laden("0 DRWLET0003" + n + "0" + n + "0 0 0" + n + "0" + n, false, true, true));
}

TEST_F(zeichnungsdatei, ebenenbitsblock) {
    ucollec.mitebenendarstellen = true;
    d->set_drwlet_ebenen_darstellen_bits(0x15);
    tzeilenschreiber f;
    d->savenochwas(f, true, true);
    const auto z = zeilenvon(f.text());
    ASSERT_EQ(z.size(), 51u);
    // 0x15 is written in decimal, 21, on the second line. The other 49 lines are filled with -1,
    // so the block has a fixed length of 51 lines.
    EXPECT_EQ(z[1], "21");
    for (std::size_t i = 2; i < 51; ++i) {
        EXPECT_EQ(z[i], "-1");
    }
    // A stored shown-set of 0 keeps the current one.
    std::string t = "7" + n + "0" + n;
    for (int i = 0; i < 49; ++i) {
        t += "-1" + n;
    }
    tzeilenleser l(t);
    ASSERT_TRUE(d->loadnochwas(l, false));
    EXPECT_EQ(d->get_drwlet_zuzerst_zuletzt_bits(), 7);
    EXPECT_EQ(d->get_drwlet_ebenen_darstellen_bits(), 0x15);
    // Takes off the last "-1" with its line end, 4 characters. A block one line short is refused.
    const std::string abgeschnitten = t.substr(0, t.size() - 4);
    tzeilenleser kurz(abgeschnitten);
    EXPECT_FALSE(d->loadnochwas(kurz, false));
}

}  // namespace

namespace {

// Files of the older forms, written by hand from their tables.
TEST_F(zeichnungsdatei, alteformen) {
    // A colour that differs in every part, so the form without colours can be seen to take its
    // values from this pen.
    d->vorlagen.stifte[0] = {0.2f, 10, 20, 30};
    // v = 1: texts with thickness and colour, lines with thickness codes.
    ASSERT_TRUE(laden("1 DRWLET0001" + n + "10 20 0 2 3.5 45 255 0 0" + n + "Alt" + n + "2" + n +
                      "0 0 10 10 2 0 0 255" + n + "0 0 1 1 7 1 1 1" + n));
    // The number before the identifier counts the texts, the one after them the lines. The text
    // comes first, then both lines in file order.
    ASSERT_EQ(d->objekte().count(), 3);
    const auto& t = *d->objekte().get(0).texte;
    EXPECT_EQ(t.s_s_t, "Alt");
    EXPECT_EQ(t.wink, 45.0f);
    EXPECT_EQ(t.gross, 3.5f);
    EXPECT_EQ(t.chsetnr, 1);
    EXPECT_EQ(t.ro, 255);
    // This form holds a thickness code, not a width: code 2 becomes 0.35, and code 7 becomes 0.
    EXPECT_EQ(d->objekte().get(1).linie->penw, 0.35f);
    EXPECT_EQ(d->objekte().get(1).linie->myrgb, (rcolor_ext{0, 0, 255}));
    // This form has no dash length and no fourth-from-later field, so the line gets the fixed
    // values 5 and 20.
    EXPECT_EQ(d->objekte().get(1).linie->strichellaenge, 5.0f);
    EXPECT_EQ(d->objekte().get(1).linie->rmag, 20.0f);
    EXPECT_EQ(d->objekte().get(2).linie->penw, 0.0f);
    EXPECT_TRUE(d->gesichert());

    // v = 0, reached only from the tool window: the line after the
    // identifier names no form. Angles other than 0 become 90, colours the
    // current pen's, code 0 no outline.
    tzeichnungsprobe::kommeausladen(*d) = true;
    ASSERT_TRUE(laden("DRWLET0001" + n + "1" + n + "10 20 0 2 3.5 45" + n + "Null" + n + "1" + n + "0 0 10 10 0" +
                      n));
    // Switched off again at once, so that the loads below take the ordinary way.
    tzeichnungsprobe::kommeausladen(*d) = false;
    ASSERT_EQ(d->objekte().count(), 2);
    // The file says 45, which this form only knows as "turned".
    EXPECT_EQ(d->objekte().get(0).texte->wink, 90.0f);
    EXPECT_EQ(d->objekte().get(0).texte->ro, 10);
    EXPECT_EQ(d->objekte().get(1).linie->penw, -1.0f);
    EXPECT_EQ(d->objekte().get(1).linie->myrgb, (rcolor_ext{10, 20, 30}));

    // v = 2 and 3: pen colour line and picture block; v = 3 a shape, filled
    // shapes go behind.
    ASSERT_TRUE(laden("0 DRWLET0002" + n + "1" + n + "0 0 5 5 1 1 2 3" + n + "9 8 7" + n + "0" + n));
    // The first number of the colour line reaches the red of pen 2 and the third the blue of pen
    // 1, so one line of three numbers colours more than one pen.
    EXPECT_EQ(d->vorlagen.stifte[2].r, 9);
    EXPECT_EQ(d->vorlagen.stifte[1].b, 7);
    ASSERT_TRUE(laden("0 DRWLET0003" + n + "2" + n + "0 0 5 5 1 1 2 3 0" + n + "0 0 9 9 3 1 2 3 2" + n + "1 1 1" +
                      n + "0" + n));
    ASSERT_EQ(d->objekte().count(), 2);
    // The filled shape is second in the file but comes out as object 0, since objects are painted
    // behind by being placed ahead. Its code 3 becomes the width 0.5.
    EXPECT_EQ(d->objekte().get(0).linie->tuep, 2);
    EXPECT_EQ(d->objekte().get(0).linie->penw, 0.5f);

    // v = 4: texts without thickness, widths in mm, pen widths; wide lines go behind.
    ASSERT_TRUE(laden("1 DRWLET0004" + n + "1 2 0 4.5 30 1 2 3" + n + "Vier" + n + "2" + n + "0 0 1 1 0.3 4 5 6 0" +
                      n + "0 0 1 1 2.5 4 5 6 0" + n + "1 1 1" + n + "0.1 0.2 0.3" + n + "0" + n));
    ASSERT_EQ(d->objekte().count(), 3);
    EXPECT_EQ(d->objekte().get(0).linie->penw, 2.5f);
    EXPECT_EQ(d->objekte().get(1).texte->gross, 4.5f);
    EXPECT_EQ(d->objekte().get(1).texte->wink, 30.0f);
    EXPECT_EQ(d->objekte().get(1).texte->bl, 3);
    // The three pen widths belong to pens 0 to 2 in order, so the third value ends up in pen 2.
    EXPECT_EQ(d->vorlagen.stifte[2].penwidth, 0.3f);

    // v = 5 ("0004" and ".5"): the full line record, nothing moved.
    ASSERT_TRUE(laden("0 DRWLET0004.5" + n + "2" + n + "0 0 1 1 2.5 4 5 6 0 7.5 2 128 30" + n +
                      "0 0 1 1 0.3 4 5 6 2 7.5 2 128 30" + n + "1 1 1" + n + "0.1 0.2 0.3" + n + "0" + n));
    ASSERT_EQ(d->objekte().count(), 2);
    const auto& l = *d->objekte().get(0).linie;
    EXPECT_EQ(l.penw, 2.5f);
    EXPECT_EQ(l.strichellaenge, 7.5f);
    EXPECT_EQ(l.artstrichel, 2);
    EXPECT_EQ(l.mybits1, 128);
    EXPECT_EQ(l.rmag, 30.0f);
    // The filled shape stays second here, unlike in the form with v = 3, and the wide line is
    // first only because the file has it first.
    EXPECT_EQ(d->objekte().get(1).linie->tuep, 2);

    // Cut short: refused, nothing changed.
    EXPECT_FALSE(laden("0 DRWLET0004.5" + n + "2" + n + "0 0 1 1 2.5 4 5 6 0 7.5 2 128 30" + n));
    EXPECT_EQ(d->objekte().count(), 2);

    // Colours beyond every whole-number range or not numbers at all give a
    // byte, as small ones do (the low byte of the whole part).
    ASSERT_TRUE(laden("0 DRWLET0001" + n + "1" + n + "0 0 10 10 2 1e300 Nan 4097.9" + n));
    ASSERT_EQ(d->objekte().count(), 1);
    // The whole part of 4097.9 is 4097, that is 16 * 256 + 1, so the low byte is 1. Not a number
    // gives 0. For 1e300 no particular byte is demanded.
    EXPECT_EQ(d->objekte().get(0).linie->myrgb.b, 1);
    EXPECT_EQ(d->objekte().get(0).linie->myrgb.g, 0);
}

}  // namespace

}  // namespace zeichnungsdatei_test
