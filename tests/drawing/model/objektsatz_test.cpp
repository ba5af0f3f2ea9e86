/*
 * Checks how drawing objects become text records and come back, in the file form, in the clipboard
 * form and in an older block for a single picture. Builders make an object of a given kind,
 * geschrieben and lies carry it through the file form, and objektegleich compares the result. A
 * file record has a line with kind and layer, then the number of lines that follow, and that
 * number lets the reader reach the next record even when it refuses this one. The fixture swaps
 * the services for headless and test ones and resets shared state. Symbols are numbers in the
 * objects but names in the file records, so the contents of symbolliste matter to many tests.
 */
#include "drawing/model/objektsatz.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/abbildung.h"
#include "base/dateien.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/programm.h"
#include "base/schrift.h"
#include "base/umgebung.h"
#include "drawing/model/symbolliste.h"
#include "graphics/plot.h"
#include "graphics/text.h"
#include "platform/headless/dateisystem.h"
#include "platform/headless/registry.h"
#include "platform/headless/schriften.h"
#include "platform/headless/system.h"
#include "tests/dienste.h"
#include "tests/testdaten.h"

namespace objektsatz_test {

namespace {

namespace fs = std::filesystem;

std::string fixtur(const std::string& name) {
    return testdaten() + "/bilder/" + name;
}

// Binary mode keeps every byte as it is on disk. A file that cannot be opened gives an empty
// vector.
std::vector<std::uint8_t> bytes(const std::string& name) {
    std::ifstream f(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The real form written apart from the library: 14 decimals, the exponent
// in four digits, a blank for the sign of values not negative.
std::string e(double x) {
    char p[40];
    // C prints at least two exponent digits, so 1.5 first becomes "1.50000000000000E+00". The
    // exponent is then cut off behind its sign, padded on the left to "0000" and put back, which
    // gives " 1.50000000000000E+0000".
    std::snprintf(p, sizeof p, "%.14E", x);
    std::string s(p);
    const std::size_t k = s.find('E');
    const char vz = s[k + 1];
    std::string ex = s.substr(k + 2);
    while (ex.size() < 4) {
        ex.insert(0, "0");
    }
    s = s.substr(0, k + 1) + vz + ex;
    return (x < 0 ? "" : " ") + s;
}

// Each record framed by its count line: the kinds in order, or "x" at the
// first record that runs past the text.
std::string satzarten(const std::string& text) {
    std::vector<std::string> z;
    std::size_t a = 0;
    // A line counts only when its "\r\n" is there, so anything after the last one is dropped.
    for (std::size_t p = text.find("\r\n"); p != std::string::npos; p = text.find("\r\n", a)) {
        z.push_back(text.substr(a, p - a));
        a = p + 2;
    }
    std::string arten;
    for (std::size_t i = 0; i < z.size();) {
        arten += z[i].substr(0, z[i].find(' '));
        // stoul stops at the first character that is no digit, so the count lines "2 ## 1" and
        // "2\t7\t1046" both give 2. The step then passes the kind line, the count line and n
        // further lines.
        const std::size_t n = std::stoul(z[i + 1]);
        i += 2 + n;
        if (i > z.size()) {
            return arten + "x";
        }
    }
    return arten;
}

// Stands for a document of four pages. The page count is set even when the page asked for lies
// beyond it and the answer is -1, and the pages up to 4 all show the same bitmap.
struct tpdftest : tpdfbibliothek {
    int seite(const std::string&, int s, int, int& zahl, std::vector<std::uint8_t>& bmp) override {
        zahl = 4;
        if (s > 4) {
            return -1;
        }
        bmp = bytes(fixtur("muster.bmp"));
        return 0;
    }
};

// Keeps the picture tests apart from system decoders: dekodieren declines each picture and
// metadatei has nothing to give. The PDF library comes from tpdftest whatever names are passed,
// which is why a file holding just "%PDF-1.4" can be loaded as a plan.
struct tbildertest : tbilder {
    tdekodierung dekodieren(tsystembildformat, std::span<const std::uint8_t>, rraster&) override {
        return tdekodierung::nichtzustaendig;
    }
    std::shared_ptr<const tmetainhalt> metadatei(std::span<const std::uint8_t>) override { return nullptr; }
    std::unique_ptr<tpdfbibliothek> bibliothekladen(const std::string&, const std::string&, std::string&) override {
        return std::make_unique<tpdftest>();
    }
};

// The question boxes answered by antwort, their lines noted.
struct tfragen : tbasisumgebung {
    // With 2 the boxes count as answered "nein", so a missing picture stays missing and no other
    // folder is looked up.
    int antwort = 2;
    std::vector<std::string> zeilen;
    int uebersetztemeldungsbox(std::string_view, std::string_view z, std::string_view, int) override {
        // Noting each question lets a test compare its wording and also see that none was asked.
        zeilen.push_back(ohnenamenmarken(z));
        return antwort;
    }
};

class objektsatz : public ::testing::Test {
protected:
    theadlessdateisystem dateisystem;
    theadlesssystem system;
    theadlessregistry registry;
    tbildertest bilder;
    tfragen fragen;
    tdienste dienste;
    fs::path ordner;

    void SetUp() override {
        // The services are members of the fixture and live as long as the test that uses them.
        dienste.setze(&dateisystem).setze(&system).setze(&registry).setze(&bilder).setze(&fragen);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The folder carries the test's name, so two tests do not meet in it. Removing it first
        // clears what an aborted run may have left.
        ordner = fs::temp_directory_path() / (std::string("objsatz_") + info->name());
        fs::remove_all(ordner);
        fs::create_directories(ordner / "neu");
        bildzustandzuruecksetzen();
        pdf2bitmap.freigeben();
        ucollecruecksetzen();
        programminfo.letzterlesepfad.clear();
        symbolliste.Clear();
        // The order of adding gives the numbers: Kies is symbol 1 and Sand is symbol 2. The golden
        // records and the checks of symbolnr depend on it.
        tcollecschraffsymbol s;
        s.name = "Kies";
        symbolliste.addsymbol(s);
        s.name = "Sand";
        symbolliste.addsymbol(s);
    }
    void TearDown() override {
        symbolliste.Clear();
        // pdf2bitmap outlives the test, so it lets go of its library here, while the fixture's
        // services still exist.
        pdf2bitmap.freigeben();
        bildzustandzuruecksetzen();
        fs::remove_all(ordner);
    }
    std::string datei(const std::string& name, const std::string& inhalt) {
        const std::string p = (ordner / name).string();
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete when its path is returned. Binary mode leaves "\n" and "\r\n" as given.
        std::ofstream(p, std::ios::binary) << inhalt;
        return p;
    }
};

// Sets only kind and layer. The data belonging to the kind is still missing and is added by the
// builders below, or by myread when a record is read.
std::unique_ptr<tobjekt_drwlet> objekt(tcollecart art, std::int32_t ebene) {
    auto o = std::make_unique<tobjekt_drwlet>();
    o->art = art;
    o->ebene = ebene;
    return o;
}

std::unique_ptr<tobjekt_drwlet> linie() {
    auto o = objekt(tcollecart::cl_linie_, 3);
    o->linie = std::make_unique<tlinie_drwlet>(
        tlinie_drwlet{1.5, -2, 3, 4, 0.35f, 2.5f, 0.2f, rcolor_ext{10, 20, 30}, 1, 64, 2});
    // A float cannot hold 0.35 exactly. Widened to double and written with 14 decimals it ends the
    // golden line record as 3.49999994039536E-0001.
    o->linie->rmag = 0.35f;
    o->linie->penw = 0.35f;
    return o;
}

std::unique_ptr<tobjekt_drwlet> text(const std::string& t) {
    auto o = objekt(tcollecart::cl_text_, 1);
    o->texte = std::make_unique<ttexte_drwlet>();
    auto& x = *o->texte;
    x.x1 = 12.25;
    x.y1 = 7.5;
    x.mytbits1 = 1;
    x.gross = 3.5f;
    x.wink = 30;
    // Colour and chsetnr take the values 1, 2, 3 and 4, so exchanged fields would show in the
    // golden line, which ends in "1 2 3 4".
    x.ro = 1;
    x.gr = 2;
    x.bl = 3;
    x.chsetnr = 4;
    x.s_s_t = t;
    return o;
}

std::unique_ptr<tobjekt_drwlet> polygon(int punkte) {
    auto o = objekt(tcollecart::cl_poly_, 1);
    o->polyg = std::make_unique<tpolygon_drwlet>();
    auto& p = *o->polyg;
    p.myschraffstift = {0.35f, 1, 2, 3};
    p.myumrisstift = {0.5f, 4, 5, 6};
    p.rahmartst = 1;
    p.mychar = u'x';
    p.pyg.init();
    // The points are (0, 0), (0.25, -1.5), (0.5, -3) and so on. They are read back with indexes
    // from 1, so getxwert(2) is 0.25.
    for (int i = 0; i < punkte; ++i) {
        (void)p.pyg.add(i * 0.25, -i * 1.5);
    }
    return o;
}

std::unique_ptr<tobjekt_drwlet> bezier() {
    auto o = objekt(tcollecart::cl_bezier_, 1);
    o->bezier = std::make_unique<tbezier_drwlet>();
    o->bezier->bezarty = 1;
    // The four x values come first and the four y values after them. The record writes them in
    // pairs: 0 4, 1 5, 2 6 and 3 7.
    o->bezier->xy = {0, 1, 2, 3, 4, 5, 6, 7};
    return o;
}

std::unique_ptr<tobjekt_drwlet> tabelle(int spalten, int zeilen) {
    auto o = objekt(tcollecart::cl_tabelle_, 1);
    o->tabelle = std::make_unique<tucollectabelle>();
    auto& t = *o->tabelle;
    t.anzspalten = spalten;
    t.anzzeilen = zeilen;
    t.myname = "Bohrung B1";
    t.xleg = 10.5;
    t.yleg = 20.25;
    t.a.rcueb = {1, 2, 3};
    t.a.rcbez = {7, 8, 9};
    for (int i = 1; i <= spalten; ++i) {
        t.tabuberschrift1[static_cast<std::size_t>(i)] = "K" + std::to_string(i);
        t.tabuberschrift2[static_cast<std::size_t>(i)] = "[m]";
    }
    for (int j = 1; j <= zeilen; ++j) {
        t.tabzeile[static_cast<std::size_t>(j)].tiefe = j * 0.5;
        // The first column is the depth and lives in tiefe, so wert holds one value less than
        // there are columns. A table of 2 columns and 1 row has the depth 0.5 and the single value
        // "1.1".
        for (int i = 1; i < spalten; ++i) {
            t.tabzeile[static_cast<std::size_t>(j)].wert[static_cast<std::size_t>(i)] =
                std::to_string(i) + "." + std::to_string(j);
        }
    }
    return o;
}

std::unique_ptr<tobjekt_drwlet> diagramm(int werte, const std::string& ytitel) {
    auto o = objekt(tcollecart::cl_diagramm_, 1);
    o->diagramm = std::make_unique<tucollecmesswert>();
    auto& d = *o->diagramm;
    d.myname = "Pegel";
    d.xmessname = "Zeit";
    d.ymessname = ytitel;
    d.links = 5;
    d.oben = 80;
    d.a.rmag = 30;
    d.anzwerte = werte;
    // Both arrays are filled from index 1. Pair i has x = 45000 + i and y = i / 8, and the file
    // record puts y first: 0.125 and then 45001.
    for (int i = 1; i <= werte; ++i) {
        d.mwy[static_cast<std::size_t>(i)] = i * 0.125;
        d.mwx[static_cast<std::size_t>(i)] = 45000 + i;
    }
    return o;
}

// Gives the whole record with its kind line, or an empty string for an object that mywrite leaves
// out.
std::string geschrieben(const tobjekt_drwlet& o) {
    tzeilenschreiber f;
    mywrite(o, f);
    return f.nehmen();
}

// Reads one record of the text (its kind line included) into a fresh object.
tsatzergebnis lies(tzeilenleser& f, std::unique_ptr<tobjekt_drwlet>& o) {
    std::string_view kopf;
    // When no line is left, o stays untouched and still holds the object read before.
    if (!f.zeile(kopf)) {
        return tsatzergebnis::fehlerhaft;
    }
    std::int32_t art = 0, ebene = 0;
    // Only EXPECT can stand here, because the fatal checks of GoogleTest need a function that
    // returns nothing. If the line does not match, reading goes on with what was recognised.
    EXPECT_EQ(std::sscanf(std::string(kopf).c_str(), "%d & %d", &art, &ebene), 2) << kopf;
    // The kind must be in the object before myread is called: the line that names it is used up,
    // and myread starts at the count line.
    o = objekt(static_cast<tcollecart>(art), ebene);
    return myread(*o, f);
}

}  // namespace

TEST_F(objektsatz, jedeartkommtausdateiundklemmbrettgleichzurueck) {
    const std::string pdf = datei("plan.pdf", "%PDF-1.4\n");
    std::vector<std::unique_ptr<tobjekt_drwlet>> objekte;
    objekte.push_back(linie());
    objekte.push_back(text("Schacht \xD0\x96-7 \xC3\xBC"));  // Cyrillic and an umlaut
    // The literal is split because a hex escape in C++ swallows every hex digit after it, so \xBC
    // directly followed by "c" would become one larger value.
    objekte.push_back(
        text("Br\xC3\xBC"
             "cke"));
    auto bild = objekt(tcollecart::cl_bitmap_, 4);
    bild->bittmapp = std::make_unique<tbittmap>("*");
    ASSERT_TRUE(bild->bittmapp->ladedatei(pdf, 3, 100));
    bild->bittmapp->rx = 10.125;
    bild->bittmapp->ry = -20;
    bild->bittmapp->rb = 30.5;
    bild->bittmapp->rh = 40.25;
    bild->bittmapp->setzemitrahmen(5);
    bild->bittmapp->setzeaktdpi_dxf_dwg(100);
    objekte.push_back(std::move(bild));
    // 5000 is the largest number of points the reader keeps, so this record sits just on the
    // limit.
    objekte.push_back(polygon(5000));
    objekte.back()->polyg->schraffieren = 5;
    // The file holds the name Sand and not the 2. The number comes back because symbolliste is the
    // same when reading.
    objekte.back()->polyg->symbolnr = 2;
    objekte.push_back(bezier());
    objekte.push_back(tabelle(8, 20));
    objekte.push_back(diagramm(100, "Wasserstand [m NN]"));
    bildzustand.pdferlaubt = true;

    tzeilenschreiber f;
    tklemmbrett ck;
    for (const auto& o : objekte) {
        mywrite(*o, f);
        mywriteklemm(*o, ck);
    }
    // The clipboard's list ends with "0"; the records carry every field
    // (a diagram's y title on the line of its x title).
    (void)ck.plusint(0);
    // Both texts appear, hence the double 2, and no object of kind 6 was made. Without an "x" at
    // the end, every count line agrees with the lines really written.
    EXPECT_EQ(satzarten(f.text()), "12234578");
    const std::string ltext = f.text();
    tzeilenleser l(ltext);
    // Writing leaves the position at the end, so the clipboard has to be set back to its first
    // line before it is read.
    ck.setcountaufnull();
    // The pasted objects are kept and compared only after the last record, so reading one record
    // must not disturb an object pasted before.
    std::vector<tobjekt_drwlet> geklebt(objekte.size());
    for (std::size_t i = 0; i < objekte.size(); ++i) {
        const auto& o = objekte[i];
        std::unique_ptr<tobjekt_drwlet> a;
        ASSERT_EQ(lies(l, a), tsatzergebnis::gut) << static_cast<int>(o->art);
        EXPECT_EQ(a->ebene, o->ebene);
        EXPECT_TRUE(objektegleich(*a, *o)) << "file, kind " << static_cast<int>(o->art);

        // The caller takes the kind number off the clipboard and passes it on, and myreadklemm
        // continues behind it. The last two arguments are a shift in x and y, here none.
        std::int32_t art = 0;
        ASSERT_TRUE(ck.getint(art));
        ASSERT_EQ(myreadklemm(geklebt[i], static_cast<tcollecart>(art), ck, 0, 0), tsatzergebnis::gut);
    }
    std::int32_t ende = -1;
    ASSERT_TRUE(ck.getint(ende));
    EXPECT_EQ(ende, 0);
    for (std::size_t i = 0; i < objekte.size(); ++i) {
        EXPECT_TRUE(objektegleich(geklebt[i], *objekte[i])) << "clipboard, kind " << static_cast<int>(objekte[i]->art);
    }
    // Both readers must have used up everything, otherwise some record was read shorter than it
    // was written.
    EXPECT_TRUE(l.ende());
    EXPECT_TRUE(ck.istleer());
}

TEST_F(objektsatz, einzelheitenderrundreise) {
    // The PDF page, the Cyrillic text and the last of 5000 points.
    const std::string pdf = datei("plan.pdf", "%PDF-1.4\n");
    auto bild = objekt(tcollecart::cl_bitmap_, 2);
    bild->bittmapp = std::make_unique<tbittmap>("*");
    ASSERT_TRUE(bild->bittmapp->ladedatei(pdf, 3, 100));
    const std::string ltext = geschrieben(*bild);
    tzeilenleser l(ltext);
    std::unique_ptr<tobjekt_drwlet> b;
    ASSERT_EQ(lies(l, b), tsatzergebnis::gut);
    // The page number has to travel in the record, because a new picture would otherwise show page
    // 1. The next check shows that reading also loads the file again.
    EXPECT_EQ(b->bittmapp->getaktpdfpage(), 3);
    EXPECT_TRUE(b->bittmapp->geladen());

    tklemmbrett ck;
    mywriteklemm(*bild, ck);
    ck.setcountaufnull();
    std::int32_t art = 0;
    ASSERT_TRUE(ck.getint(art));
    tobjekt_drwlet k;
    ASSERT_EQ(myreadklemm(k, tcollecart::cl_bitmap_, ck, 0, 0), tsatzergebnis::gut);
    EXPECT_EQ(k.bittmapp->getaktpdfpage(), 3);

    const std::string kyrillisch = "\xD0\x96\xD0\xB8\xD0\xBB\xD0\xBE\xD0\xB9 \xC3\xA4";
    const std::string t = geschrieben(*text(kyrillisch));
    // Searching from 7 skips the end of the kind line, so the part compared ends with the count
    // line. Behind the 2 stand the number of characters, 7, and their code points, with 32 for the
    // blank and 228 for the last letter.
    EXPECT_EQ(t.substr(0, t.find("\r\n", 7)), "2 & 1\r\n2\t7\t1046\t1080\t1083\t1086\t1081\t32\t228\t");
    // The plain text line holds one byte per character. The five Cyrillic letters do not fit and
    // become "?", while the umlaut stays as \xE4, so only the code points bring the full text
    // back.
    EXPECT_NE(t.find("\r\n????? \xE4\r\n"), std::string::npos);

    // Empty texts: three blanks from the file, one from the clipboard.
    const std::string leertext = geschrieben(*text(""));
    tzeilenleser leer(leertext);
    std::unique_ptr<tobjekt_drwlet> a;
    ASSERT_EQ(lies(leer, a), tsatzergebnis::gut);
    EXPECT_EQ(a->texte->s_s_t, "   ");
    tklemmbrett c2;
    mywriteklemm(*text(""), c2);
    c2.setcountaufnull();
    ASSERT_TRUE(c2.getint(art));
    ASSERT_EQ(myreadklemm(k, tcollecart::cl_text_, c2, 0, 0), tsatzergebnis::gut);
    EXPECT_EQ(k.texte->s_s_t, " ");
}

// Clipboard records from outside with NUL bytes in a line (a picture's
// name): read, written and read again they write the same lines; a NUL is
// no character of a text.
TEST_F(objektsatz, klemmbrettzeilemitnul) {
    tklemmbrett ck;
    // The length 31 is given because a string built from the literal alone would end at the first
    // NUL. The lines end partly in "\r\n" and partly in "\n", and the leading 3 is the kind of a
    // picture.
    ck.zeichenketten = klemmbrettzeilen(std::string("3\r\n\r\0\0\0 \n0\n\r\n1\r\n2\n5\r\n6\r\n0.5\r\n1\r", 31));
    std::int32_t art = 0;
    ASSERT_TRUE(ck.getint(art));
    tobjekt_drwlet o;
    ASSERT_EQ(myreadklemm(o, static_cast<tcollecart>(art), ck, 0, 0), tsatzergebnis::gut);
    tklemmbrett eins;
    mywriteklemm(o, eins);
    for (const std::string& z : eins.zeichenketten) {
        EXPECT_EQ(z.find('\0'), std::string::npos);
    }
    eins.setcountaufnull();
    ASSERT_TRUE(eins.getint(art));
    tobjekt_drwlet zwei;
    ASSERT_EQ(myreadklemm(zwei, static_cast<tcollecart>(art), eins, 0, 0), tsatzergebnis::gut);
    tklemmbrett drei;
    mywriteklemm(zwei, drei);
    // The second writing must equal the first. What a strange line loses is lost in the first
    // pass, and after that the record is stable.
    EXPECT_EQ(drei.zeichenketten, eins.zeichenketten);
}

TEST_F(objektsatz, klemmbrettverschiebtenden_ankerundecke) {
    const std::string png = fixtur("muster.png");
    auto bild = objekt(tcollecart::cl_bitmap_, 1);
    bild->bittmapp = std::make_unique<tbittmap>("*");
    ASSERT_TRUE(bild->bittmapp->ladedatei(png, 1, 100));
    tklemmbrett ck;
    std::vector<std::unique_ptr<tobjekt_drwlet>> objekte;
    objekte.push_back(linie());
    objekte.push_back(text("a"));
    objekte.push_back(std::move(bild));
    objekte.push_back(polygon(2));
    // Four records follow one another without a closing "0", so they have to be read back in just
    // this order.
    for (const auto& o : objekte) {
        mywriteklemm(*o, ck);
    }
    ck.setcountaufnull();
    std::int32_t art = 0;
    tobjekt_drwlet l, t, b, p;
    ASSERT_TRUE(ck.getint(art));
    // The shift is 10 in x and 100 in y. It turns x1 from 1.5 into 11.5 and y2 from 4 into 104,
    // and moves the text from (12.25, 7.5) to (22.25, 107.5).
    ASSERT_EQ(myreadklemm(l, tcollecart::cl_linie_, ck, 10, 100), tsatzergebnis::gut);
    ASSERT_TRUE(ck.getint(art));
    ASSERT_EQ(myreadklemm(t, tcollecart::cl_text_, ck, 10, 100), tsatzergebnis::gut);
    ASSERT_TRUE(ck.getint(art));
    ASSERT_EQ(myreadklemm(b, tcollecart::cl_bitmap_, ck, 10, 100), tsatzergebnis::gut);
    ASSERT_TRUE(ck.getint(art));
    ASSERT_EQ(myreadklemm(p, tcollecart::cl_poly_, ck, 10, 100), tsatzergebnis::gut);
    EXPECT_EQ(l.linie->x1, 11.5);
    EXPECT_EQ(l.linie->y2, 104);
    EXPECT_EQ(t.texte->x1, 22.25);
    EXPECT_EQ(t.texte->y1, 107.5);
    EXPECT_EQ(b.bittmapp->rx, 160);
    EXPECT_EQ(b.bittmapp->ry, 350);
    EXPECT_TRUE(b.bittmapp->geladen());
    // Polygon points are not moved by the reader: the second x is still 0.25 although a shift of
    // 10 was passed.
    EXPECT_EQ(p.polyg->pyg.getxwert(2), 0.25);
    // A record cut short fails.
    tklemmbrett kurz;
    mywriteklemm(*polygon(3), kurz);
    // Dropping the last line leaves the polygon incomplete, and the reader must report this
    // instead of giving back a shorter one.
    kurz.zeichenketten.pop_back();
    kurz.setcountaufnull();
    ASSERT_TRUE(kurz.getint(art));
    EXPECT_EQ(myreadklemm(p, tcollecart::cl_poly_, kurz, 0, 0), tsatzergebnis::fehlerhaft);
}

// One object of every kind on the clipboard, as the lines it has always had,
// and each record read back from exactly its lines: a record cut at any line
// fails, the whole one reads and leaves nothing over.
TEST_F(objektsatz, klemmbrettzeilenjeart) {
    auto bild = objekt(tcollecart::cl_bitmap_, 2);
    bild->bittmapp = std::make_unique<tbittmap>("*");
    // The picture has a name but was never loaded. Its clipboard record is written and read as gut
    // all the same, unlike the file form, which leaves out a picture without a loaded file.
    bild->bittmapp->setzedateiname("fehlt.png");
    bild->bittmapp->rx = 10;
    bild->bittmapp->rb = 30.5;
    auto poly = polygon(3);
    poly->polyg->schraffieren = 5;
    std::vector<std::unique_ptr<tobjekt_drwlet>> objekte;
    objekte.push_back(linie());
    objekte.push_back(
        text("Br\xC3\xBC"
             "cke \xD0\x96"));
    objekte.push_back(std::move(bild));
    objekte.push_back(std::move(poly));
    objekte.push_back(bezier());
    objekte.push_back(tabelle(3, 2));
    objekte.push_back(diagramm(2, "Stand"));
    tklemmbrett alle;
    for (const auto& o : objekte) {
        mywriteklemm(*o, alle);
    }
    std::string zeilen;
    for (const std::string& z : alle.zeichenketten) {
        zeilen += z + "\n";
    }
    // The reference is read in binary, so a changed digit, blank or line end makes the comparison
    // fail. The clipboard's own lines are joined with a bare "\n" for it.
    std::ifstream soll(testdaten() + "/zeichnungen/klemmsaetze.txt", std::ios::binary);
    EXPECT_EQ(zeilen, std::string(std::istreambuf_iterator<char>(soll), std::istreambuf_iterator<char>()));

    for (const auto& o : objekte) {
        tklemmbrett ck;
        mywriteklemm(*o, ck);
        const std::vector<std::string> ganz = ck.zeichenketten;
        // Starts at 1 because the kind line must be there for getint. Each round takes its lines
        // afresh from ganz, and only the last round, with all of them, may succeed.
        for (std::size_t n = 1; n <= ganz.size(); ++n) {
            ck.zeichenketten.assign(ganz.begin(), ganz.begin() + static_cast<std::ptrdiff_t>(n));
            ck.setcountaufnull();
            std::int32_t art = 0;
            ASSERT_TRUE(ck.getint(art));
            tobjekt_drwlet k;
            const tsatzergebnis r = myreadklemm(k, static_cast<tcollecart>(art), ck, 0, 0);
            if (n < ganz.size()) {
                EXPECT_EQ(r, tsatzergebnis::fehlerhaft) << "kind " << art << ", " << n << " lines";
            } else {
                EXPECT_EQ(r, tsatzergebnis::gut) << "kind " << art;
                EXPECT_TRUE(ck.istleer()) << "kind " << art;
            }
        }
    }
}

TEST_F(objektsatz, goldenebytesjeart) {
    const std::string n = "\r\n";
    const std::string png = fixtur("muster.png");
    auto bild = objekt(tcollecart::cl_bitmap_, 2);
    bild->bittmapp = std::make_unique<tbittmap>("*");
    ASSERT_TRUE(bild->bittmapp->ladedatei(png, 1, 100));
    bild->bittmapp->rx = 10;
    bild->bittmapp->ry = 20;
    bild->bittmapp->rb = 30.5;
    bild->bittmapp->rh = 40.25;
    auto poly = polygon(2);
    poly->polyg->schraffieren = 4;
    poly->polyg->symbolnr = 2;
    // These two lines occur in more than one record below, as defaults that the builders do not
    // set.
    const std::string strichelung = "0 45 " + e(5) + " " + e(5) + " " + e(0);
    const std::string duenn = "0 0 0 " + e(0.2f);
    struct rfall {
        std::unique_ptr<tobjekt_drwlet> o;
        std::string soll;
    };
    // The number in the second line follows from the content. A polygon of m points has m + 8
    // lines, here 10, and a diagram of w pairs has w + 15, here 17. A table has 19 lines, two per
    // column and one per cell: 19 + 4 + 2 = 25 for 2 columns and 1 row. In the picture's "2 ## 1"
    // the 2 is the count and the 1 is the format.
    rfall faelle[] = {
        {linie(), "1 & 3" + n + "1" + n +
                      " 1.50000000000000E+0000 -2.00000000000000E+0000  3.00000000000000E+0000  "
                      "4.00000000000000E+0000 0.35000 10 20 30 1 2.50 2 64  3.49999994039536E-0001" +
                      n},
        {text("Br\xC3\xBC"
              "cke"),
         "2 & 1" + n + "2" + n + "12.2500 7.5000 1 3.50  3.00000000000000E+0001 1 2 3 4" + n +
             "Br\xFC"
             "cke" +
             n},
        {std::move(bild),
         "3 & 2" + n + "2 ## 1" + n + png + n + "10.000000 20.000000 30.500000 40.250000 5 6 1 300" + n},
        {std::move(poly), "4 & 1" + n + "10" + n + "222 222 222" + n + "1 2 3 " + e(0.35f) + n + "4 5 6 " + e(0.5) + n +
                              "1 " + e(5) + " ## 5" + n + "6 4 5 " + e(2) + " x" + n + strichelung + n + "2" + n +
                              e(0) + " " + e(0) + n + e(0.25) + " " + e(-1.5) + n + "Sand" + n},
        {bezier(), "5 & 1" + n + "12" + n + "1 25 " + e(2) + " -" + n + "222 222 222" + n + "6 0 5 6" + n + duenn + n +
                       strichelung + n + duenn + n + "0 " + e(5) + n + e(0) + " " + e(4) + n + e(1) + " " + e(5) + n +
                       e(2) + " " + e(6) + n + e(3) + " " + e(7) + n + "Kies" + n},
        {tabelle(2, 1), "7 & 1" + n + "25" + n + e(10.5) + n + e(20.25) + n + "2" + n + "-1" + n + "-1" + n + "-1" + n +
                            "-1" + n + "2" + n + "6" + n + "1" + n + "Bohrung B1" + n + "2" + n + "5" + n + e(35) + n +
                            e(25) + n + "1 2 3" + n + "240 240 240" + n + "240 240 240" + n + "7 8 9" + n + "K1" + n +
                            "[m]" + n + "K2" + n + "[m]" + n + e(0.5) + n + "1.1" + n},
        {diagramm(2, "Stand"), "8 & 1" + n + "17" + n + "-1 -1 -1 -1 30" + n + "Pegel" + n + "Zeit" + n + e(5) + " " +
                                   e(80) + n + e(10) + " " + e(10) + " " + e(2) + n + e(0) + " " + e(0.01) + " " +
                                   e(20) + " " + e(5) + n + e(0) + " " + e(0.01) + " " + e(20) + " " + e(5) + n +
                                   "255 0 0 " + e(0.4f) + n + "1 0 6" + n + "5 5" + n + "255 0 0" + n + "222 222 222" +
                                   n + e(0.5) + n + "2" + n + e(0.125) + " " + e(45001) + n + e(0.25) + " " + e(45002) +
                                   n + "Stand" + n},
    };
    for (auto& f : faelle) {
        EXPECT_EQ(geschrieben(*f.o), f.soll) << "kind " << static_cast<int>(f.o->art);
        // And the golden text reads back as the object.
        tzeilenleser l(f.soll);
        std::unique_ptr<tobjekt_drwlet> a;
        ASSERT_EQ(lies(l, a), tsatzergebnis::gut);
        EXPECT_TRUE(objektegleich(*a, *f.o)) << "kind " << static_cast<int>(f.o->art);
        EXPECT_TRUE(l.ende());
    }
    // Deleted objects, pictures not loaded and kind 6 write nothing.
    auto weg = linie();
    // A deleted object still has all its data, so only the mark keeps it out of the file and off
    // the clipboard.
    weg->geloescht = true;
    auto leer = objekt(tcollecart::cl_bitmap_, 1);
    leer->bittmapp = std::make_unique<tbittmap>("*");
    std::vector<std::unique_ptr<tobjekt_drwlet>> stumm;
    stumm.push_back(std::move(weg));
    stumm.push_back(std::move(leer));
    stumm.push_back(objekt(tcollecart::cl_fonts_, 1));
    for (const auto& o : stumm) {
        EXPECT_EQ(geschrieben(*o), "");
        tklemmbrett ck;
        if (o->geloescht) {
            mywriteklemm(*o, ck);
            EXPECT_TRUE(ck.nichtsdrin());
        }
    }
}

TEST_F(objektsatz, aelterformen) {
    const std::string n = "\r\n";
    const std::string png = fixtur("muster.png");
    // A polygon of an older version: count m + 7, frame line without "##".
    const std::string ptext = "4 & 2" + n + "9" + n + "1 2 3" + n + "0 0 0 0.2" + n + "0 0 0 0.2" + n + "3 " + e(7) +
                              n + "5 4 5 2.5 *" + n + "1 30 2 3 0" + n + "2" + n + "0 0" + n + "1 1" + n + "1 & 1" + n +
                              "1" + n + "1 2 3 4 0.2 0 0 0 0 5 0 0 0" + n;
    // A line record follows the polygon. Reading it afterwards shows that exactly nine lines were
    // taken, with no search for a symbol name in the next record.
    tzeilenleser p(ptext);
    std::unique_ptr<tobjekt_drwlet> a;
    ASSERT_EQ(lies(p, a), tsatzergebnis::gut);
    // The frame line holds just "3" and 7, so rahmartst and rahmlstrich come from it, while
    // schliessen falls back to 5.
    EXPECT_EQ(a->polyg->schliessen, 5);
    EXPECT_EQ(a->polyg->symbolnr, 1);
    EXPECT_EQ(a->polyg->schraffieren, 4);  // no symbol line: the hatch stays
    EXPECT_EQ(a->polyg->rahmartst, 3);
    EXPECT_EQ(a->polyg->rahmlstrich, 7.0f);
    EXPECT_EQ(a->polyg->mychar, u'*');
    EXPECT_EQ(a->polyg->schraffstrichelung.neig, 30);
    EXPECT_EQ(a->polyg->pyg.getanz(), 2);
    ASSERT_EQ(lies(p, a), tsatzergebnis::gut);
    EXPECT_EQ(a->linie->x2, 3);

    // A picture without "##": format 0, widths converted when painted.
    const std::string btext = "3 & 1" + n + "2" + n + png + n + "1.5 2.5 3.5 4.5 6 5" + n;
    tzeilenleser b(btext);
    ASSERT_EQ(lies(b, a), tsatzergebnis::gut);
    EXPECT_EQ(a->bittmapp->neuesbitmapformat, 0);
    EXPECT_EQ(a->bittmapp->rh, 4.5);
    EXPECT_EQ(a->bittmapp->getbitmaptransparent(), 6);
    EXPECT_EQ(a->bittmapp->getmitrahmen(), 5);
    // The old line ends after the two switches 6 and 5, so page 1 and 100 dpi are the values used
    // when nothing is written.
    EXPECT_EQ(a->bittmapp->getaktpdfpage(), 1);
    EXPECT_EQ(a->bittmapp->getaktdpi_dxf_dwg(), 100);
    // Written back it keeps format 0.
    EXPECT_NE(geschrieben(*a).find("2 ## 0\r\n"), std::string::npos);

    // A Bezier curve of 11 lines has no symbol line.
    std::string bz = geschrieben(*bezier());
    // Turns a record of today into the older form: the count goes from 12 to 11, and the last line
    // goes with it.
    bz.replace(bz.find("12\r\n"), 2, "11");
    // The search starts before the closing "\r\n" and so finds the end of the last line but one.
    // Everything behind that, "Kies" and its line end, is cut off.
    bz.erase(bz.rfind("\r\n", bz.size() - 3) + 2);  // the symbol line
    const std::string ztext = bz + "1 & 1" + n + "1" + n + "1 2 3 4 0.2 0 0 0 0 5 0 0 0" + n;
    tzeilenleser z(ztext);
    ASSERT_EQ(lies(z, a), tsatzergebnis::gut);
    EXPECT_EQ(a->bezier->xy[7], 7);
    ASSERT_EQ(lies(z, a), tsatzergebnis::gut);
    EXPECT_TRUE(a->istlinie());

    // A diagram of w + 14 lines keeps the default y title.
    std::string d = geschrieben(*diagramm(1, "weg"));
    // One pair gives 1 + 15 = 16 lines, and the older form has one less. The five characters
    // erased next are "weg" and its line end.
    d.replace(d.find("16\r\n"), 2, "15");
    d.erase(d.size() - 5);
    tzeilenleser dl(d);
    ASSERT_EQ(lies(dl, a), tsatzergebnis::gut);
    EXPECT_EQ(a->diagramm->ymessname, tucollecmesswert().ymessname);
    EXPECT_TRUE(dl.ende());
}

TEST_F(objektsatz, ueberzaehligezeilenwerdenuebersprungen) {
    const std::string n = "\r\n";
    // A plain line whose x1 is 9. Finding that 9 after another record proves that the reader
    // stopped at the right place.
    const std::string naechste = "1 & 1" + n + "1" + n + "9 8 7 6 0.2 0 0 0 0 5 0 0 0" + n;
    auto bild = objekt(tcollecart::cl_bitmap_, 1);
    bild->bittmapp = std::make_unique<tbittmap>("*");
    ASSERT_TRUE(bild->bittmapp->ladedatei(fixtur("muster.png"), 1, 100));
    std::vector<std::unique_ptr<tobjekt_drwlet>> objekte;
    objekte.push_back(linie());
    objekte.push_back(text("abc"));
    objekte.push_back(std::move(bild));
    objekte.push_back(polygon(3));
    objekte.push_back(bezier());
    objekte.push_back(tabelle(3, 2));
    objekte.push_back(diagramm(4, "y"));
    for (const auto& o : objekte) {
        std::string s = geschrieben(*o);
        // Count line + 2, two lines appended.
        const std::size_t a = s.find("\r\n") + 2;
        // The number may be followed by a line end, as in "1", or by more on the same line, as in
        // "2 ## 1". Only the digits are replaced, so the picture's line becomes "4 ## 1" and keeps
        // its format.
        const std::size_t b = s.find_first_of("\t #\r", a);
        const int zahl = std::stoi(s.substr(a, b - a));
        s.replace(a, b - a, std::to_string(zahl + 2));
        const std::string ltext = s + "neu 1" + n + "neu 2" + n + naechste;
        tzeilenleser l(ltext);
        std::unique_ptr<tobjekt_drwlet> x;
        ASSERT_EQ(lies(l, x), tsatzergebnis::gut) << static_cast<int>(o->art);
        // The extra lines must leave no trace in the object, so a record can grow at its end and
        // still be read here.
        EXPECT_TRUE(objektegleich(*x, *o)) << static_cast<int>(o->art);
        ASSERT_EQ(lies(l, x), tsatzergebnis::gut) << static_cast<int>(o->art);
        EXPECT_EQ(x->linie->x1, 9) << static_cast<int>(o->art);
    }
}

TEST_F(objektsatz, symbolschraffurnachnamen) {
    auto p = polygon(2);
    p->polyg->schraffieren = 5;
    p->polyg->symbolnr = 2;
    auto b = bezier();
    b->bezier->bezschraffieren = 6;
    b->bezier->symbolnr = 2;
    // Both texts are made while Sand is still symbol 2, because the name is looked up at the time
    // of writing. The loop then changes symbolliste.
    const std::string texte[] = {geschrieben(*p), geschrieben(*b)};
    for (const std::string& s : texte) {
        ASSERT_NE(s.find("\r\nSand\r\n"), std::string::npos);
        std::unique_ptr<tobjekt_drwlet> x;
        // Found by its name when the library holds it elsewhere.
        symbolliste.Clear();
        tcollecschraffsymbol sym;
        // "sand" stands before "Sand", and the result must be 3 and not 2, so upper and lower case
        // count when names are compared.
        for (const char* name : {"Ton", "sand", "Sand"}) {
            sym.name = name;
            symbolliste.addsymbol(sym);
        }
        tzeilenleser l(s);
        ASSERT_EQ(lies(l, x), tsatzergebnis::gut);
        EXPECT_EQ(x->istpolygon() ? x->polyg->symbolnr : x->bezier->symbolnr, 3);
        // Unknown: symbol 1, the hatch off.
        symbolliste.Clear();
        sym.name = "Kies";
        symbolliste.addsymbol(sym);
        tzeilenleser u(s);
        ASSERT_EQ(lies(u, x), tsatzergebnis::gut);
        // Both kinds fall back to symbol 1. Turning the hatch off as well keeps the area from
        // being filled with a symbol nobody chose.
        if (x->istpolygon()) {
            EXPECT_EQ(x->polyg->symbolnr, 1);
            EXPECT_EQ(x->polyg->schraffieren, 0);
        } else {
            EXPECT_EQ(x->bezier->symbolnr, 1);
            EXPECT_EQ(x->bezier->bezschraffieren, 0);
        }
    }
}

TEST_F(objektsatz, grenzenundschaedenbleibenimschritt) {
    const std::string n = "\r\n";
    const std::string naechste = "1 & 1" + n + "1" + n + "9 8 7 6 0.2 0 0 0 0 5 0 0 0" + n;
    // Reads one record, checks its result and then reads the line record behind it. The 9 in x1
    // shows that the reader found the next record although it refused the one before.
    const auto imschritt = [&](const std::string& satz, tsatzergebnis soll) {
        const std::string ltext = satz + naechste;
        tzeilenleser l(ltext);
        std::unique_ptr<tobjekt_drwlet> x;
        EXPECT_EQ(lies(l, x), soll) << satz.substr(0, 40);
        EXPECT_EQ(x->art, soll == tsatzergebnis::gut ? x->art : tcollecart::cl_nichts_);
        // A fatal failure leaves only this lambda, and the test carries on with its next case.
        ASSERT_EQ(lies(l, x), tsatzergebnis::gut) << satz.substr(0, 40);
        EXPECT_EQ(x->linie->x1, 9);
    };
    // Takes s by value, so the caller's record stays whole for further cases. The callers include
    // the line ends in the pattern, so a number matches only when it fills a line, and only the
    // first match is replaced.
    const auto mitzahl = [](std::string s, const std::string& von, const std::string& zu) {
        s.replace(s.find(von), von.size(), zu);
        return s;
    };
    // A table of 9 or no columns or 21 rows, a diagram of 101 pairs: refused, in step.
    std::string t = geschrieben(*tabelle(8, 20));
    // The full table has 19 + 2 * 8 + 20 * 8 = 195 lines.
    EXPECT_EQ(t.substr(0, 12), "7 & 1\r\n195\r\n");
    imschritt(t, tsatzergebnis::gut);
    // Only one dimension is altered and the count line keeps its 195. The reader goes by that
    // count to pass over the refused record, not by the impossible dimension.
    imschritt(mitzahl(t, "\r\n8\r\n", "\r\n9\r\n"), tsatzergebnis::abgelehnt);
    imschritt(mitzahl(t, "\r\n20\r\n", "\r\n21\r\n"), tsatzergebnis::abgelehnt);
    imschritt(mitzahl(t, "\r\n8\r\n", "\r\n-1\r\n"), tsatzergebnis::abgelehnt);
    // No column at all: the depth lines would lie beyond the record's count.
    imschritt(mitzahl(t, "\r\n8\r\n", "\r\n0\r\n"), tsatzergebnis::abgelehnt);
    std::string d = geschrieben(*diagramm(100, "y"));
    imschritt(d, tsatzergebnis::gut);
    imschritt(mitzahl(d, "\r\n100\r\n", "\r\n101\r\n"), tsatzergebnis::abgelehnt);
    // Unreadable numbers, a colour beyond a byte, a count below the lines
    // known: unreadable (a file's load ends there), in step.
    imschritt("1 & 1\r\n1\r\n1 2 3 x 0.2 0 0 0 0 5 0 0 0\r\n", tsatzergebnis::unlesbar);
    imschritt("1 & 1\r\n1\r\n1 2 3 4 0.2 0 256 0 0 5 0 0 0\r\n", tsatzergebnis::unlesbar);
    // Fields are missing at the end of the line, which is treated like a number that cannot be
    // read.
    imschritt("1 & 1\r\n1\r\n1 2 3 4 0.2 0 0 0\r\n", tsatzergebnis::unlesbar);
    imschritt("5 & 1\r\n2\r\n1 25 2 -\r\n1 2 3\r\n", tsatzergebnis::unlesbar);
    imschritt("2 & 1\r\n0\r\n", tsatzergebnis::unlesbar);
    // A huge single value is no crash.
    imschritt("1 & 1\r\n1\r\n1 2 3 4 1e300 0 0 0 0 1e300 0 0 1e300\r\n", tsatzergebnis::gut);

    // 5001 points: the first 5000 kept; the symbol name of line 10 + m; the
    // line after it is surplus.
    auto p = polygon(5000);
    p->polyg->schraffieren = 4;
    p->polyg->symbolnr = 2;
    std::string s = geschrieben(*p);
    const std::size_t letzter = s.rfind("\r\nSand\r\n");
    // Inserted between the last point and the symbol name, so the name moves down by one line.
    s.insert(letzter + 2, e(1) + " " + e(2) + "\r\n");
    // 5008 lines belong to 5000 points. The extra point and the surplus line "mehr" make 5010.
    s = mitzahl(s, "\r\n5008\r\n", "\r\n5010\r\n");
    s = mitzahl(s, "\r\n5000\r\n", "\r\n5001\r\n");
    s += "mehr\r\n";
    const std::string ltext = s + naechste;
    tzeilenleser l(ltext);
    std::unique_ptr<tobjekt_drwlet> x;
    ASSERT_EQ(lies(l, x), tsatzergebnis::gut);
    EXPECT_EQ(x->polyg->pyg.getanz(), 5000);
    // The name is found behind all 5001 points and not behind the 5000 that are kept. Looking
    // right after the kept ones would take a point for a symbol name.
    EXPECT_EQ(x->polyg->symbolnr, 2);
    EXPECT_EQ(x->polyg->schraffieren, 4);
    ASSERT_EQ(lies(l, x), tsatzergebnis::gut);
    EXPECT_EQ(x->linie->x1, 9);

    // A text that ends inside a record, or a count that is no number.
    for (const std::string& kaputt :
         {std::string("4 & 1\r\n10\r\n1 2 3\r\n"), std::string("1 & 1\r\nx\r\n"), std::string("1 & 1\r\n")}) {
        tzeilenleser k(kaputt);
        // fehlerhaft differs from unlesbar: without a valid count, or with fewer lines than it
        // promises, there is no next record to go on from.
        EXPECT_EQ(lies(k, x), tsatzergebnis::fehlerhaft) << kaputt;
    }
}

TEST_F(objektsatz, fehlendesbildwirdgesuchtundsonstunveraendertbehalten) {
    const std::string n = "\r\n";
    const std::vector<std::uint8_t> png = bytes(fixtur("muster.png"));
    const std::string inhalt(png.begin(), png.end());
    // The folder in this path does not exist for the test. The search uses just the file name
    // karte.png and tries it in the folders set below.
    const std::string satz = "3 & 5" + n + "2 ## 1" + n + "C:\\Alt\\Ordner\\karte.png" + n +
                             "1.500000 2.000000 3.000000 4.000000 6 5 1 100" + n;
    // Found in the current folder first, then in the folder read last.
    dateisystem.gesetzterordner = (ordner / "neu" / "").string();
    // The empty last part gives the path a separator at its end.
    programminfo.letzterlesepfad = (ordner / "").string();
    datei("karte.png", inhalt);
    {
        tzeilenleser l(satz);
        std::unique_ptr<tobjekt_drwlet> x;
        ASSERT_EQ(lies(l, x), tsatzergebnis::gut);
        EXPECT_EQ(x->bittmapp->getdateiname(), (ordner / "karte.png").string());
        EXPECT_TRUE(x->bittmapp->geladen());
        EXPECT_EQ(x->bittmapp->rx, 1.5);
    }
    // The file now lies in both folders, and the current folder must win.
    datei("neu/karte.png", inhalt);
    {
        tzeilenleser l(satz);
        std::unique_ptr<tobjekt_drwlet> x;
        ASSERT_EQ(lies(l, x), tsatzergebnis::gut);
        EXPECT_EQ(x->bittmapp->getdateiname(), (ordner / "neu" / "karte.png").string());
    }
    // As long as the search succeeds, the user is not asked.
    EXPECT_TRUE(fragen.zeilen.empty());
    // Neither there: the question; "nein" makes kind 0, written back unchanged.
    fs::remove(ordner / "karte.png");
    fs::remove(ordner / "neu" / "karte.png");
    const std::string ltext = satz + "1 & 1" + n + "1" + n + "9 8 7 6 0.2 0 0 0 0 5 0 0 0" + n;
    tzeilenleser l(ltext);
    std::unique_ptr<tobjekt_drwlet> x;
    // A missing picture has a result of its own. The record was read completely, so the line
    // behind it can still be reached further down.
    ASSERT_EQ(lies(l, x), tsatzergebnis::bildfehlt);
    ASSERT_EQ(fragen.zeilen.size(), 1u);
    EXPECT_EQ(fragen.zeilen[0],
              "Grafik-Datei C:\\Alt\\Ordner\\karte.png|nicht vorhanden !!|Neues Verzeichnis definieren ?|");
    EXPECT_EQ(x->art, tcollecart::cl_nichts_);
    EXPECT_FALSE(x->istbitmap());
    // The object no longer counts as a picture but keeps its record. Layer 5, the old path and all
    // numbers are written back, so saving a drawing does not lose a picture that was only out of
    // reach.
    EXPECT_EQ(geschrieben(*x), satz);
    std::unique_ptr<tobjekt_drwlet> y;
    ASSERT_EQ(lies(l, y), tsatzergebnis::gut);
    EXPECT_EQ(y->linie->x1, 9);
    // Without the search the question comes at once.
    ucollec.verschobenegrafiksuchen = 6;
    // The file is back where the search would find it. A second question therefore shows that no
    // search took place.
    datei("karte.png", inhalt);
    tzeilenleser l2(satz);
    ASSERT_EQ(lies(l2, x), tsatzergebnis::bildfehlt);
    EXPECT_EQ(fragen.zeilen.size(), 2u);
    // Deleted, it writes nothing.
    x->geloescht = true;
    EXPECT_EQ(geschrieben(*x), "");
}

TEST_F(objektsatz, altesbildblock) {
    const std::string png = fixtur("muster.png");
    tbittmap b("*");
    ASSERT_TRUE(b.ladedatei(png, 1, 100));
    b.rx = 1.5;
    b.ry = 2.5;
    b.rb = 3.5;
    b.rh = -4.5;
    b.bitmaptransparent = 6;
    b.mitrahmen = 5;
    b.bittmapsave = false;
    tzeilenschreiber f;
    // This block has no line for kind and layer. It starts with the number of its form, here 3,
    // followed by the path and one line with four measures, the two switches and the page.
    bildsave(b, f);
    EXPECT_EQ(f.text(),
              "3\r\n" + png + "\r\n" + e(1.5) + "  " + e(2.5) + "  " + e(3.5) + "  " + e(-4.5) + " 6 5 1\r\n");
    // The mark was cleared above, so it was bildsave that set it.
    EXPECT_TRUE(b.gesichert());
    tbittmap leer("*");
    bildsave(leer, f);
    // A picture without a loaded file is just the line "0", which bildload accepts as a complete
    // block.
    EXPECT_EQ(f.text().substr(f.text().size() - 3), "0\r\n");

    // Forms 1 and 2 are put behind the two blocks written above. Form 1 has only the four
    // measures, and form 2 adds the switches.
    const std::string ltext = f.text() + "1\r\n" + png + "\r\n1 2 3 4\r\n2\r\n" + png + "\r\n1 2 3 4 6 5\r\n";
    tzeilenleser l(ltext);
    tbittmap c("*");
    // The last argument is added to rx on reading: 1.5 + 10 = 11.5. The negative height comes back
    // with its sign.
    ASSERT_TRUE(bildload(c, l, true, 10));
    EXPECT_TRUE(c.geladen());
    EXPECT_EQ(c.rx, 11.5);
    EXPECT_EQ(c.rh, -4.5);
    EXPECT_EQ(c.bitmaptransparent, 6);
    EXPECT_EQ(c.getdateipfad(), png);
    ASSERT_TRUE(bildload(c, l, true, 0));  // "0": nothing more
    ASSERT_TRUE(bildload(c, l, true, 0));  // c = 1: the switches at their defaults
    EXPECT_EQ(c.bitmaptransparent, 5);
    EXPECT_EQ(c.mitrahmen, 6);
    EXPECT_EQ(c.rb, 3);
    // Takes a whole block off the text without a picture to put it into, so whatever follows can
    // be read.
    ASSERT_TRUE(bilddummyload(l));  // c = 2 passed over
    EXPECT_TRUE(l.ende());
    // A missing file asks for another folder; "nein" leaves it unloaded.
    const std::string fehlttext = "3\r\nC:\\weg.png\r\n1 2 3 4 5 6 1\r\n";
    tzeilenleser fehlt(fehlttext);
    // The result only says whether the block could be read. Whether the picture is there has to be
    // asked with geladen.
    ASSERT_TRUE(bildload(c, fehlt, true, 0));
    EXPECT_FALSE(c.geladen());
    ASSERT_EQ(fragen.zeilen.size(), 1u);
    EXPECT_EQ(fragen.zeilen[0], "Grafik-Datei|C:\\weg.png|nicht gefunden !|Neues Verzeichnis ?|");
    const std::string kaputttext = "3\r\nC:\\weg.png\r\n1 x 3 4\r\n";
    tzeilenleser kaputt(kaputttext);
    // Here the "x" among the measures makes the block itself unreadable, and only that gives
    // false.
    EXPECT_FALSE(bildload(c, kaputt, true, 0));
}

TEST_F(objektsatz, bildinderzeichnungsausgabe) {
    // Device, plot, text and font state are global. They are reset before and after this test,
    // because grinit and the mapping below change them.
    geraetezustandzuruecksetzen();
    plotzustandzuruecksetzen();
    textzustandzuruecksetzen();
    schriftzustandzuruecksetzen();
    schriftslotsinit();
    theadlessschriften schriften;
    dienste.setze(&schriften);
    programminfo.programmordner = testdaten() + "/../../resources/laufzeit/";
    const std::string png = fixtur("muster.png");
    tbittmap b("*");
    ASSERT_TRUE(b.ladedatei(png, 1, 100));
    b.rx = 1000;
    b.ry = 2000;
    b.rb = 30.5;
    b.rh = 40.25;
    b.bitmaptransparent = 6;
    b.mitrahmen = 5;
    const std::string pfad = (ordner / "aus.dlt").string();
    ASSERT_TRUE(textdateianlegen(geraetezustand.ausgabetextdatei, pfad));
    grinit("", geraetzeichnung, false, 297, 1);
    pspace(0, 1, 0, 1);
    // The output holds rx 1000 and ry 2000 as 10.000000 and 20.000000, in step with 29700 units
    // laid across 297.
    map(0, 29700, 0, 29700);
    // The first two values are the picture's own ry and rx, so in world coordinates its corner
    // comes out exactly as the third and fourth, 3500000 and 5800000.
    abbildung.weltumrechnung = {2000, 1000, 3500000, 5800000, 10, 20};
    struct rfall {
        std::int32_t stufe, ebenen, welt;
    };
    // In the last two columns 5 switches on and 6 switches off. The layer is written at stages 2
    // and 3 when layers are kept, and otherwise "3" stands alone with layer 1 at the end. World
    // coordinates replace the corner only, not width and height.
    for (const rfall f : {rfall{1, 5, 6}, rfall{3, 5, 5}, rfall{3, 6, 6}, rfall{2, 5, 6}}) {
        cadversion() = f.stufe;
        ebenenerhalten() = f.ebenen;
        abbildung.mitweltkoordinaten = f.welt;
        b.paint(7);
    }
    // Closing comes before reading, so that nothing written is still waiting in a buffer.
    ASSERT_TRUE(geraetezustand.ausgabetextdatei.schliessen());
    const std::string n = "\r\n";
    const std::string mm = "10.000000 20.000000 30.500000 40.250000 6 5" + n;
    const std::string welt = "3500000.000000 5800000.000000 30.500000 40.250000 6 5" + n;
    const std::string soll = "3" + n + "2" + n + png + n + mm + "1" + n +        // level 1
                             "3 & 7" + n + "2" + n + png + n + welt + "7" + n +  // layers kept, world
                             "3" + n + "2" + n + png + n + mm + "1" + n +        // layers not kept
                             "3 & 7" + n + "2" + n + png + n + mm + "7" + n;
    const std::vector<std::uint8_t> roh = bytes(pfad);
    const std::string text(roh.begin(), roh.end());
    EXPECT_EQ(text, soll);
    // Read back by the record reader: format 0, page 1, 100 dpi; the layer
    // line follows the record.
    tzeilenleser l(text);
    for (int i = 0; i < 4; ++i) {
        std::string_view kopf;
        // The kind line is taken by hand, because lies expects "kind & layer" and two of these
        // records begin with a bare "3".
        ASSERT_TRUE(l.zeile(kopf));
        auto o = objekt(tcollecart::cl_bitmap_, 1);
        ASSERT_EQ(myread(*o, l), tsatzergebnis::gut);
        EXPECT_EQ(o->bittmapp->neuesbitmapformat, 0);
        EXPECT_EQ(o->bittmapp->getaktpdfpage(), 1);
        EXPECT_EQ(o->bittmapp->getaktdpi_dxf_dwg(), 100);
        EXPECT_EQ(o->bittmapp->rh, 40.25);
        EXPECT_EQ(o->bittmapp->getmitrahmen(), 5);
        // The closing layer line is not part of the record's count of 2, so myread leaves it and
        // it has to be taken here before the next record.
        ASSERT_TRUE(l.zeile(kopf));
    }
    EXPECT_TRUE(l.ende());
    geraetezustandzuruecksetzen();
    plotzustandzuruecksetzen();
    textzustandzuruecksetzen();
    schriftzustandzuruecksetzen();
    ucollecruecksetzen();
}

}  // namespace objektsatz_test
