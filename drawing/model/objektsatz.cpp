/*
 * Converts drawing objects to and from text lines and clipboard values. mywrite picks a writer by
 * kind and puts a head line, a line count and the record's lines. myread expects the kind in
 * o.art, reads the count and lets the reader for that kind work through tsatzleser, which passes
 * over lines left so that the next record starts where it should. On the clipboard the writer and
 * the reader share the field templates and so one order. The remaining functions write a picture
 * record to the device's text file and save or load a block holding one picture.
 */
#include "drawing/model/objektsatz.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

#include "base/abbildung.h"
#include "base/dateien.h"
#include "base/dialogs/dateidialoge.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/programm.h"
#include "base/schalter.h"
#include "base/textcodec.h"
#include "base/umgebung.h"
#include "base/zahltext.h"
#include "drawing/model/symbolliste.h"
#include "graphics/geraete.h"
#include "graphics/plot.h"

namespace {

// Points a polygon keeps when read. The readers take further points off the input without storing
// them.
constexpr std::int32_t polygonpunkte = tschraff::maxpunkte;

// ---------------------------------------------------------------- writing

// One line put together value by value.
class tzeilenbau {
public:
    // 24 characters hold any 64-bit number, the longest having 19 digits and a sign, so to_chars
    // cannot run out of room.
    tzeilenbau& ganz(std::int64_t w) {
        trennen();
        char puffer[24];
        const auto ende = std::to_chars(puffer, puffer + sizeof puffer, w).ptr;
        z_.append(puffer, static_cast<std::size_t>(ende - puffer));
        return *this;
    }
    // The real form of 23 characters; its own blank stands for a sign.
    tzeilenbau& real(double w) {
        trennen();
        const std::size_t n = z_.size();
        z_.resize(n + 23);
        standardrealzeichen(w, z_.data() + n);
        return *this;
    }
    tzeilenbau& fest(double w, int dezimalen) {
        trennen();
        z_ += festtext(w, dezimalen, 15);
        return *this;
    }
    tzeilenbau& farbe(rcolor_ext f) { return ganz(f.r).ganz(f.g).ganz(f.b); }
    tzeilenbau& stift(const rstifttype_ext& s) {
        return ganz(s.r).ganz(s.g).ganz(s.b).real(static_cast<double>(s.penwidth));
    }
    tzeilenbau& roh(std::string_view t) {
        z_ += t;
        return *this;
    }
    const std::string& text() const { return z_; }

private:
    // A blank goes in only between values and not after one that is already there: ganz(3), roh("
    // & "), ganz(2) gives "3 & 2" with single blanks.
    void trennen() {
        if (!z_.empty() && z_.back() != ' ') {
            z_ += ' ';
        }
    }
    std::string z_;
};

// A text of one line in the code page; line ends inside it become blanks.
std::string einbytetext(std::string_view utf8) {
    // A line end left inside the text would split it in two and put the record out of step with
    // its line count.
    std::string t = utf8zuwindows1252(utf8);
    for (char& c : t) {
        if (c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    return t;
}

// The coded form of a text the code page cannot hold (or that a line cannot
// carry), else empty.
std::string textcodiert(std::string_view utf8) {
    // unicodecodieren settles texts without line ends. A text with them is coded here as the count
    // of its UTF-16 units and each unit in decimal, every number followed by a tab: a, line feed,
    // b becomes 3, 97, 10, 98. textlesen gets the line end back from this form, while the plain
    // line holds a blank in its place.
    if (utf8.find_first_of("\r\n") == std::string_view::npos) {
        return unicodecodieren(utf8);
    }
    const std::u16string e = utf8zuutf16(utf8, tfehlerbyte::eigenerwert);
    std::string t = std::to_string(e.size()) + "\t";
    for (const char16_t c : e) {
        t += std::to_string(static_cast<unsigned>(c)) + "\t";
    }
    return t;
}

char einbytezeichen(char16_t c) {
    unsigned char b = '?';
    return windows1252byte(c, b) ? static_cast<char>(b) : '?';
}

// Symbol numbers start at 1 and list indexes at 0, so number 1 reads get(0). A number outside the
// list gives an empty line, which still counts as the record's last line. The name is stored
// instead of the number, and symbolsetzen looks it up again in the list present when reading.
std::string symbolname(std::int32_t nr) {
    if (nr >= 1 && nr <= symbolliste.count()) {
        return einbytetext(symbolliste.get(nr - 1).name);
    }
    return {};
}

void kopfzeile(tzeilenschreiber& f, std::int32_t art, std::int32_t ebene) {
    f.zeile(tzeilenbau().ganz(art).roh(" & ").ganz(ebene).text());
}

// The first line counts the lines that follow it, not itself. linielesen takes the values in
// exactly this order, so both have to change together.
void linieschreiben(const tlinie_drwlet& l, tzeilenschreiber& f) {
    f.zeile("1");
    f.zeile(tzeilenbau()
                .real(l.x1)
                .real(l.y1)
                .real(l.x2)
                .real(l.y2)
                .fest(static_cast<double>(l.penw), 5)
                .farbe(l.myrgb)
                .ganz(l.tuep)
                .fest(static_cast<double>(l.strichellaenge), 2)
                .ganz(l.artstrichel)
                .ganz(l.mybits1)
                .real(static_cast<double>(l.rmag))
                .text());
}

// The count stays 2 with or without the coded form, which shares the count's line behind a tab.
// The plain text line is written in both cases, and textlesen uses it when no coded form is there.
void textschreiben(const ttexte_drwlet& t, tzeilenschreiber& f) {
    const std::string codiert = textcodiert(t.s_s_t);
    f.zeile(codiert.empty() ? std::string("2") : "2\t" + codiert);
    f.zeile(tzeilenbau()
                .fest(t.x1, 4)
                .fest(t.y1, 4)
                .ganz(t.mytbits1)
                .fest(static_cast<double>(t.gross), 2)
                .real(static_cast<double>(t.wink))
                .ganz(t.ro)
                .ganz(t.gr)
                .ganz(t.bl)
                .ganz(t.chsetnr)
                .text());
    f.zeile(t.s_s_t.empty() ? std::string("   ") : einbytetext(t.s_s_t));
}

// The 2 counts the name line and the value line; the format behind "##" is split off by myread
// before the number is read.
void bildschreiben(const tbittmap& b, tzeilenschreiber& f) {
    f.zeile(tzeilenbau().ganz(2).roh(" ## ").ganz(b.neuesbitmapformat).text());
    f.zeile(einbytetext(b.getdateiname()));
    f.zeile(tzeilenbau()
                .fest(b.rx, 6)
                .fest(b.ry, 6)
                .fest(b.rb, 6)
                .fest(b.rh, 6)
                .ganz(b.bitmaptransparent)
                .ganz(b.mitrahmen)
                .ganz(b.akt_pdf_page)
                .ganz(b.dpi_dxf_dwg)
                .text());
}

void strichelungschreiben(const tschraffstrichelung& s, tzeilenschreiber& f) {
    f.zeile(tzeilenbau()
                .ganz(s.artst)
                .ganz(s.neig)
                .real(static_cast<double>(s.lstrich))
                .real(s.abstd)
                .real(s.dabstd)
                .text());
}

// The count is m points and 8 more lines: three for fill colour, hatch pen and outline pen, one
// for the border, one for switches, one for hatching, one for m and one for the symbol name. Five
// points give 13.
void polygonschreiben(const tpolygon_drwlet& p, tzeilenschreiber& f) {
    const std::int32_t m = p.pyg.getanz();
    f.ganz(m + 8);
    f.zeile(tzeilenbau().farbe(p.fuellfarbe).text());
    f.zeile(tzeilenbau().stift(p.myschraffstift).text());
    f.zeile(tzeilenbau().stift(p.myumrisstift).text());
    f.zeile(tzeilenbau()
                .ganz(p.rahmartst)
                .real(static_cast<double>(p.rahmlstrich))
                .roh(" ## ")
                .roh(std::to_string(p.schliessen))
                .text());
    tzeilenbau z7;
    z7.ganz(p.fuellen).ganz(p.schraffieren).ganz(p.mitumriss).real(static_cast<double>(p.rmag));
    z7.roh(" ").roh(std::string_view(std::string(1, einbytezeichen(p.mychar))));
    f.zeile(z7.text());
    strichelungschreiben(p.schraffstrichelung, f);
    f.ganz(m);
    std::string z;
    for (std::int32_t i = 1; i <= m; ++i) {
        // One buffer serves all points: x fills 0 to 22, the blank stands at 23 and y fills 24 to
        // 46, 47 characters together.
        z.resize(47);
        standardrealzeichen(p.pyg.getxwert(i), z.data());
        z[23] = ' ';
        standardrealzeichen(p.pyg.getywert(i), z.data() + 24);
        f.zeile(z);
    }
    f.zeile(symbolname(p.symbolnr));
}

// The 12 is made up of seven lines of settings, four points and the symbol name; bezierlesen also
// accepts 11, without the name.
void bezierschreiben(const tbezier_drwlet& b, tzeilenschreiber& f) {
    f.zeile("12");
    f.zeile(tzeilenbau()
                .ganz(b.bezarty)
                .ganz(b.anzahlpunkte)
                .real(static_cast<double>(b.rmag))
                .roh(" ")
                .roh(std::string(1, einbytezeichen(b.mychar)))
                .text());
    f.zeile(tzeilenbau().farbe(b.fuellfarbe).text());
    f.zeile(tzeilenbau().ganz(b.fuellen).ganz(b.bezschraffieren).ganz(b.mitumriss).ganz(b.schliessen).text());
    f.zeile(tzeilenbau().stift(b.myschraffstift).text());
    strichelungschreiben(b.schraffstrichelung, f);
    f.zeile(tzeilenbau().stift(b.myumrisstift).text());
    f.zeile(tzeilenbau().ganz(b.artstrichel).real(static_cast<double>(b.strichellaenge)).text());
    // xy holds the four x values at 0 to 3 and their y values at 4 to 7, so point i is written
    // from i and i + 4.
    for (int i = 0; i < 4; ++i) {
        f.zeile(
            tzeilenbau().real(b.xy[static_cast<std::size_t>(i)]).real(b.xy[static_cast<std::size_t>(i + 4)]).text());
    }
    f.zeile(symbolname(b.symbolnr));
}

void tabelleschreiben(const tucollectabelle& t, tzeilenschreiber& f) {
    const std::int32_t s = t.anzspalten, r = t.anzzeilen;
    // 19 lines come before the headings. Each column adds two heading lines, and each row adds its
    // depth and s - 1 values, which is s lines. Three columns and four rows make 3 * 6 + 19 = 37.
    f.ganz(s * (r + 2) + 19);
    f.real(t.xleg);
    f.real(t.yleg);
    f.ganz(s);
    for (std::int32_t id : {t.a.idmy01, t.a.idmy02, t.a.idmy03, t.a.idmy04}) {
        f.ganz(id);
    }
    f.ganz(t.a.zeiligkeit);
    f.ganz(t.a.tiefenorientiert);
    f.ganz(r);
    f.zeile(einbytetext(t.myname));
    f.ganz(t.a.stellen);
    f.ganz(t.a.mittiefen);
    f.real(t.rmagueb);
    f.real(t.rmagtab);
    for (rcolor_ext c : {t.a.rcueb, t.a.rctab, t.a.rctie, t.a.rcbez}) {
        f.zeile(tzeilenbau().farbe(c).text());
    }
    for (std::int32_t i = 1; i <= s; ++i) {
        f.zeile(einbytetext(t.tabuberschrift1[static_cast<std::size_t>(i)]));
        f.zeile(einbytetext(t.tabuberschrift2[static_cast<std::size_t>(i)]));
    }
    for (std::int32_t j = 1; j <= r; ++j) {
        const tucollectabzeile& zeile = t.tabzeile[static_cast<std::size_t>(j)];
        f.real(zeile.tiefe);
        for (std::int32_t i = 1; i <= s - 1; ++i) {
            f.zeile(einbytetext(zeile.wert[static_cast<std::size_t>(i)]));
        }
    }
}

// Fourteen lines lead up to the values and the y title follows them, so ten values give 25.
// Standing last, the y title is optional for diagrammlesen, which tells from the count whether it
// is there.
void diagrammschreiben(const tucollecmesswert& d, tzeilenschreiber& f) {
    const std::int32_t w = d.anzwerte;
    f.ganz(w + 15);
    f.zeile(tzeilenbau().ganz(-1).ganz(-1).ganz(-1).ganz(-1).ganz(d.a.rmag).text());
    f.zeile(einbytetext(d.myname));
    f.zeile(einbytetext(d.xmessname));
    f.zeile(tzeilenbau().real(d.links).real(d.oben).text());
    f.zeile(tzeilenbau().real(d.breite).real(d.tiefe).real(d.dtiefe).text());
    f.zeile(
        tzeilenbau().real(d.min_xmesswert).real(d.min_xlogmesswert).real(d.max_xmesswert).real(d.d_xmesswert).text());
    f.zeile(
        tzeilenbau().real(d.min_ymesswert).real(d.min_ylogmesswert).real(d.max_ymesswert).real(d.d_ymesswert).text());
    f.zeile(tzeilenbau().stift(d.a.linienstift).text());
    f.zeile(tzeilenbau().ganz(d.a.artdesdiagramms).ganz(d.a.logarithmisch).ganz(d.a.mitmesswerten).text());
    f.zeile(tzeilenbau().ganz(d.a.booldianame).ganz(d.a.booltiefe).text());
    f.zeile(tzeilenbau().farbe(d.a.balkenfarbe).text());
    f.zeile(tzeilenbau().farbe(d.a.hintergrundfarbe).text());
    f.real(d.a.balkenbreite);
    f.ganz(w);
    for (std::int32_t i = 1; i <= w; ++i) {
        f.zeile(tzeilenbau().real(d.mwy[static_cast<std::size_t>(i)]).real(d.mwx[static_cast<std::size_t>(i)]).text());
    }
    f.zeile(einbytetext(d.ymessname));
}

// ---------------------------------------------------------------- reading

bool leer(char c) {
    return c == ' ' || c == '\t';
}

// Converting a double outside the float range is undefined in C++, so such a value becomes an
// infinity with its sign here: 1e39 gives plus infinity. Infinities and NaN themselves fail the
// first test and go through the cast.
float zusingle(double w) {
    if (std::isfinite(w) && std::fabs(w) > static_cast<double>(FLT_MAX)) {
        return w > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(w);
}

// The values of one line, word by word.
class twoerter {
public:
    explicit twoerter(std::string_view z) : rest_(z) {}

    bool wort(std::string_view& w) {
        while (!rest_.empty() && leer(rest_.front())) {
            rest_.remove_prefix(1);
        }
        std::size_t n = 0;
        while (n < rest_.size() && !leer(rest_[n])) {
            ++n;
        }
        w = rest_.substr(0, n);
        rest_.remove_prefix(n);
        return n > 0;
    }
    bool ganz(std::int32_t& w) {
        std::string_view t;
        return wort(t) && ganzfeld(t, w);
    }
    bool real(double& w) {
        std::string_view t;
        return wort(t) && realfeld(t, w);
    }
    bool single(float& w) {
        double d = 0;
        if (!real(d)) {
            return false;
        }
        w = zusingle(d);
        return true;
    }
    // A number outside 0 to 255 is refused rather than cut to eight bits, and w keeps its former
    // value.
    bool byte(std::uint8_t& w) {
        std::int32_t i = 0;
        if (!ganz(i) || i < 0 || i > 255) {
            return false;
        }
        w = static_cast<std::uint8_t>(i);
        return true;
    }
    bool farbe(rcolor_ext& f) { return byte(f.r) && byte(f.g) && byte(f.b); }
    bool stift(rstifttype_ext& s) { return byte(s.r) && byte(s.g) && byte(s.b) && single(s.penwidth); }
    bool strichelung(tschraffstrichelung& s) {
        return ganz(s.artst) && ganz(s.neig) && single(s.lstrich) && real(s.abstd) && real(s.dabstd);
    }
    // The rest of the line without blanks around it.
    std::string_view rest() const {
        std::string_view r = rest_;
        while (!r.empty() && leer(r.front())) {
            r.remove_prefix(1);
        }
        while (!r.empty() && leer(r.back())) {
            r.remove_suffix(1);
        }
        return r;
    }

private:
    std::string_view rest_;
};

// The n lines of one record: nothing beyond them is read, and whatever of
// them is left is passed over at the end.
class tsatzleser {
public:
    tsatzleser(tzeilenleser& f, std::int64_t n) : f_(f), rest_(n < 0 ? 0 : n) {}

    // Fails for two reasons that abschliessen has to tell apart: the record's count is used up,
    // which leaves the text usable, or the text itself has ended, which sets textende_.
    bool zeile(std::string_view& z) {
        if (rest_ <= 0) {
            return false;
        }
        --rest_;
        if (!f_.zeile(z)) {
            textende_ = true;
            return false;
        }
        return true;
    }
    bool woerter(twoerter& w) {
        std::string_view z;
        if (!zeile(z)) {
            return false;
        }
        w = twoerter(z);
        return true;
    }
    bool text(std::string& t) {
        std::string_view z;
        if (!zeile(z)) {
            return false;
        }
        t = windows1252zuutf8(z, tcp1252luecke::steuerzeichen);
        return true;
    }
    bool ganz(std::int32_t& w) {
        twoerter z("");
        return woerter(z) && z.ganz(w);
    }
    bool real(double& w) {
        twoerter z("");
        return woerter(z) && z.real(w);
    }
    bool farbe(rcolor_ext& c) {
        twoerter z("");
        return woerter(z) && z.farbe(c);
    }
    std::int64_t rest() const { return rest_; }
    // A count beyond the limits: the record is refused, not unreadable.
    bool jenseits() {
        // Returns false so that a reader can end with it directly; myread then asks istjenseits()
        // to choose between abgelehnt and unlesbar.
        jenseits_ = true;
        return false;
    }
    bool istjenseits() const { return jenseits_; }
    // The number of the line read last.
    std::int64_t zeilennummer() const { return f_.gelesen(); }
    // Passes the lines left; false when the text ends before.
    bool abschliessen() {
        // Passing the lines left is what lets a refused or damaged record be followed by the next
        // one. Once the text has ended nothing more is passed. rest_ = 0 makes later reads on this
        // record fail.
        if (!textende_ && rest_ > 0 && !f_.ueberspringen(rest_)) {
            textende_ = true;
        }
        rest_ = 0;
        return !textende_;
    }

private:
    tzeilenleser& f_;
    std::int64_t rest_;
    bool textende_ = false;
    bool jenseits_ = false;
};

// rest() has trimmed the blanks, so a blank written as the character arrives as an empty text and
// is turned back into a blank here. Of a longer rest the first byte counts.
char16_t zeichenvon(std::string_view rest) {
    return rest.empty() ? u' '
                        : static_cast<char16_t>(windows1252zeichen(static_cast<unsigned char>(rest.front()),
                                                                   tcp1252luecke::steuerzeichen));
}

bool linielesen(tlinie_drwlet& l, tsatzleser& s) {
    twoerter z("");
    return s.woerter(z) && z.real(l.x1) && z.real(l.y1) && z.real(l.x2) && z.real(l.y2) && z.single(l.penw) &&
           z.farbe(l.myrgb) && z.ganz(l.tuep) && z.single(l.strichellaenge) && z.ganz(l.artstrichel) &&
           z.ganz(l.mybits1) && z.single(l.rmag);
}

bool textlesen(ttexte_drwlet& t, tsatzleser& s, std::string_view codiert) {
    twoerter z("");
    std::string zeile4;
    if (!s.woerter(z) || !z.real(t.x1) || !z.real(t.y1) || !z.ganz(t.mytbits1) || !z.single(t.gross) ||
        !z.single(t.wink) || !z.byte(t.ro) || !z.byte(t.gr) || !z.byte(t.bl) || !z.byte(t.chsetnr) || !s.text(zeile4)) {
        return false;
    }
    // A character set number above 25 falls back to 0 and does not spoil the record; myreadklemm
    // does the same.
    if (t.chsetnr > 25) {
        t.chsetnr = 0;
    }
    // The coded form wins because it holds characters the plain line may have lost. The plain line
    // has still been read above, so the record's count comes out even.
    t.s_s_t = codiert.empty() ? zeile4 : unicodedecodieren(codiert, 0);
    return true;
}

// Fields split at single blanks, empty ones kept.
std::vector<std::string_view> einzelfelder(std::string_view z) {
    std::vector<std::string_view> f;
    std::size_t a = 0;
    // Two blanks in a row yield an empty field: "1  2" gives "1", "" and "2". A text without
    // blanks, even an empty one, gives one field, so the result is never empty.
    for (std::size_t p = z.find(' '); p != std::string_view::npos; p = z.find(' ', a)) {
        f.push_back(z.substr(a, p - a));
        a = p + 1;
    }
    f.push_back(z.substr(a));
    return f;
}

// A missing picture file: looked for beside the current folder and the
// folder read last, else the user is asked for another.
bool bildsuchen(tbittmap& b, const std::string& pfad) {
    // With the switch on, the bare file name is tried in two folders. Folder and name are joined
    // as they are, so the folder has to end in its separator. The first folder that holds the file
    // settles the matter: its load result is returned even when it is false, and the user is not
    // asked.
    if (ucollec.verschobenegrafiksuchen == schalterja) {
        const std::string name = dateinameohneordner(pfad);
        for (const std::string& ordner : {aktuellesverzeichnis(), programminfo.letzterlesepfad}) {
            if (!ordner.empty() && dateiexistiert(ordner + name)) {
                b.setzedateiname(ordner + name);
                return b.ladedatei(ordner + name, 1, 100);
            }
        }
    }
    const int knopf = basisumgebung->uebersetztemeldungsbox(
        "Best\xC3\xA4tigen", "Grafik-Datei " + alsname(pfad) + "|nicht vorhanden !!|Neues Verzeichnis definieren ?|",
        "ja        |nein      |", 1);
    if (knopf != 1) {
        return false;
    }
    std::string vorlage = ucollec.neuerbildordner.empty() ? pfad : ucollec.neuerbildordner;
    std::string gewaehlt = vorlage;
    if (!oeffnendialog(vorlage, gewaehlt)) {
        return false;
    }
    b.setzedateipfad(gewaehlt);
    b.setzedateiname(gewaehlt);
    ucollec.neuerbildordner = gewaehlt;
    return b.ladedatei(gewaehlt, 1, 100);
}

// Line 2 of a picture: "n ## format", or n alone (format 0).
bool bildlesen(tbittmap& b, tsatzleser& s, bool& geladen, std::string_view zahlzeile) {
    // A picture that cannot be loaded is no reading error: the result stays true, geladen turns
    // false, and the values are read all the same. myread needs this to keep a missing picture
    // with its place and size for mywrite.
    std::string pfad, werte;
    if (!s.text(pfad)) {
        return false;
    }
    const std::size_t kreuz = zahlzeile.find("##");
    std::int32_t format = 0;
    if (kreuz != std::string_view::npos) {
        (void)erstesganz(zahlzeile.substr(kreuz + 2), format);
    }
    b.setzeneuesbitmapformat(format);
    b.setzedateiname(pfad);
    b.setzedateipfad(pfad);
    geladen = dateiexistiert(pfad) ? b.ladedatei(pfad, 1, 100) : bildsuchen(b, pfad);
    std::string_view z;
    if (!s.zeile(z)) {
        return false;
    }
    const auto felder = einzelfelder(z);
    const auto feld = [&](std::size_t i) { return i < felder.size() ? felder[i] : std::string_view(); };
    double w[4] = {0, 0, 0, 0};
    for (std::size_t i = 0; i < 4; ++i) {
        (void)textzuzahl(feld(i), w[i], true);
    }
    // Set after the load, so the record's place and size replace any that the load has set.
    b.putrx(w[0]);
    b.putry(w[1]);
    b.putrb(w[2]);
    b.putrh(w[3]);
    std::int32_t transparent = 0, rahmen = 0, seite = 1, dpi = 100;
    (void)textzuganzzahl(feld(4), transparent, true);
    (void)textzuganzzahl(feld(5), rahmen, true);
    // When one of these two fields does not convert, page 1 or 100 dpi applies instead.
    if (!textzuganzzahl(feld(6), seite, false)) {
        seite = 1;
    }
    if (!textzuganzzahl(feld(7), dpi, false)) {
        dpi = 100;
    }
    b.setzebitmaptransparent(transparent);
    b.setzemitrahmen(rahmen);
    b.setzeaktpdfpage(seite);
    b.setzeaktdpi_dxf_dwg(dpi);
    // The page number stands behind the name, so the load above could only take page 1. A PDF on a
    // later page is loaded again, and a failure here counts as a missing picture. The page is set
    // once more in case the load changed it.
    if (geladen && tbittmap::binpdf(b.getdateiname()) && seite > 1) {
        geladen = b.ladedatei(b.getdateiname(), seite, 100);
        b.setzeaktpdfpage(seite);
    }
    return true;
}

// The symbol of a symbol hatch by name; an unknown one turns the hatch off.
void symbolsetzen(std::string_view name, std::uint8_t& schraffieren, std::int32_t& symbolnr) {
    // Values of schraffieren up to 3 need no symbol: the name is ignored and the number stays 1.
    // Above 3 the name, trimmed and turned into UTF-8, has to be found in symbolliste, else
    // schraffieren becomes 0.
    symbolnr = 1;
    if (schraffieren <= 3) {
        return;
    }
    std::string_view n = name;
    while (!n.empty() && leer(n.front())) {
        n.remove_prefix(1);
    }
    while (!n.empty() && leer(n.back())) {
        n.remove_suffix(1);
    }
    const int nr = symbolliste.symbolnummer(windows1252zuutf8(n, tcp1252luecke::steuerzeichen));
    if (nr > 0) {
        symbolnr = nr;
    } else {
        schraffieren = 0;
    }
}

// n is the line count of the record, m the point count inside it. Without a symbol name the record
// has m + 7 lines, with it m + 8, so five points come with 12 or 13 lines, and 12 means that the
// name is left out.
bool polygonlesen(tpolygon_drwlet& p, tsatzleser& s, std::int64_t n) {
    twoerter z("");
    if (!s.farbe(p.fuellfarbe) || !s.woerter(z) || !z.stift(p.myschraffstift) || !s.woerter(z) ||
        !z.stift(p.myumrisstift)) {
        return false;
    }
    std::string_view z6;
    if (!s.zeile(z6)) {
        return false;
    }
    // The border line comes with runs of blanks and a "##" that would upset the split into fields.
    // "0  1.5 ## 3" first loses the "##", then every run shrinks to one blank, which leaves "0 1.5
    // 3" and the fields 0, 1.5 and 3. The search resumes at the same place after each cut, so
    // longer runs shrink as well.
    std::string rahmen(twoerter(z6).rest());
    p.schliessen = 5;
    const std::size_t kreuz = rahmen.find("##");
    if (kreuz != std::string::npos) {
        rahmen.erase(kreuz, 2);
    }
    for (std::size_t d = rahmen.find("  "); d != std::string::npos; d = rahmen.find("  ", d)) {
        rahmen.erase(d, 1);
    }
    const auto felder = einzelfelder(rahmen);
    const auto feld = [&](std::size_t i) { return i < felder.size() ? felder[i] : std::string_view(); };
    (void)textzuganzzahl(feld(0), p.rahmartst, true);
    double strich = 0;
    (void)textzuzahl(feld(1), strich, true);
    p.rahmlstrich = zusingle(strich);
    // Without "##" schliessen keeps the 5 set above. Otherwise the low eight bits count, so 261
    // also gives 5.
    if (kreuz != std::string::npos) {
        std::int32_t sch = 0;
        (void)textzuganzzahl(feld(2), sch, true);
        p.schliessen = static_cast<std::uint8_t>(static_cast<std::uint32_t>(sch) & 0xFFu);
    }
    std::int32_t m = 0;
    if (!s.woerter(z) || !z.byte(p.fuellen) || !z.byte(p.schraffieren) || !z.byte(p.mitumriss) || !z.single(p.rmag)) {
        return false;
    }
    p.mychar = zeichenvon(z.rest());
    // The sum is formed in 64 bits, so an m near the 32-bit limit cannot wrap round and pass the
    // test.
    if (!s.woerter(z) || !z.strichelung(p.schraffstrichelung) || !s.ganz(m) || m < 0 || n < std::int64_t{m} + 7) {
        return false;
    }
    p.pyg.init();
    for (std::int32_t i = 0; i < m; ++i) {
        double x = 0, y = 0;
        if (!s.woerter(z) || !z.real(x) || !z.real(y)) {
            return false;
        }
        // All m lines are read, whatever is stored, because the symbol name comes right after the
        // last of them.
        if (i < polygonpunkte) {
            (void)p.pyg.add(x, y);
        }
    }
    p.symbolnr = 1;
    std::string_view name;
    if (n >= std::int64_t{m} + 8) {
        if (!s.zeile(name)) {
            return false;
        }
        symbolsetzen(name, p.schraffieren, p.symbolnr);
    }
    return true;
}

// Eleven lines make a record without a symbol name, which keeps symbolnr at 1 and the hatching as
// read; with twelve the name is looked up.
bool bezierlesen(tbezier_drwlet& b, tsatzleser& s, std::int64_t n) {
    twoerter z("");
    if (n < 11 || !s.woerter(z) || !z.byte(b.bezarty) || !z.ganz(b.anzahlpunkte) || !z.single(b.rmag)) {
        return false;
    }
    b.mychar = zeichenvon(z.rest());
    if (!s.farbe(b.fuellfarbe) || !s.woerter(z) || !z.byte(b.fuellen) || !z.byte(b.bezschraffieren) ||
        !z.byte(b.mitumriss) || !z.byte(b.schliessen) || !s.woerter(z) || !z.stift(b.myschraffstift) || !s.woerter(z) ||
        !z.strichelung(b.schraffstrichelung) || !s.woerter(z) || !z.stift(b.myumrisstift) || !s.woerter(z) ||
        !z.ganz(b.artstrichel) || !z.single(b.strichellaenge)) {
        return false;
    }
    for (std::size_t i = 0; i < 4; ++i) {
        if (!s.woerter(z) || !z.real(b.xy[i]) || !z.real(b.xy[i + 4])) {
            return false;
        }
    }
    b.symbolnr = 1;
    std::string_view name;
    if (n >= 12) {
        if (!s.zeile(name)) {
            return false;
        }
        symbolsetzen(name, b.bezschraffieren, b.symbolnr);
    }
    return true;
}

// Both counts are checked against the table's limits before they serve as array indexes. Going
// beyond a limit leads to abgelehnt, a value that cannot be read to unlesbar.
bool tabellelesen(tucollectabelle& t, tsatzleser& s, std::int64_t n) {
    auto& a = t.a;
    if (!s.real(t.xleg) || !s.real(t.yleg) || !s.ganz(t.anzspalten)) {
        return false;
    }
    // Every row holds its depth, so a table without columns would outrun its count.
    if (t.anzspalten < 1 || t.anzspalten > tabellenspalten) {
        return s.jenseits();
    }
    if (!s.ganz(a.idmy01) || !s.ganz(a.idmy02) || !s.ganz(a.idmy03) || !s.ganz(a.idmy04) || !s.ganz(a.zeiligkeit) ||
        !s.ganz(a.tiefenorientiert) || !s.ganz(t.anzzeilen)) {
        return false;
    }
    if (t.anzzeilen < 0 || t.anzzeilen > tabellenzeilen) {
        return s.jenseits();
    }
    const std::int32_t sp = t.anzspalten, ze = t.anzzeilen;
    // The same sum as in tabelleschreiben, taken as the least number of lines. A larger count is
    // accepted, and abschliessen passes over the surplus.
    if (n < std::int64_t{sp} * (ze + 2) + 19 || !s.text(t.myname) || !s.ganz(a.stellen) || !s.ganz(a.mittiefen) ||
        !s.real(t.rmagueb) || !s.real(t.rmagtab) || !s.farbe(a.rcueb) || !s.farbe(a.rctab) || !s.farbe(a.rctie) ||
        !s.farbe(a.rcbez)) {
        return false;
    }
    for (std::int32_t i = 1; i <= sp; ++i) {
        if (!s.text(t.tabuberschrift1[static_cast<std::size_t>(i)]) ||
            !s.text(t.tabuberschrift2[static_cast<std::size_t>(i)])) {
            return false;
        }
    }
    for (std::int32_t j = 1; j <= ze; ++j) {
        tucollectabzeile& zeile = t.tabzeile[static_cast<std::size_t>(j)];
        if (!s.real(zeile.tiefe)) {
            return false;
        }
        for (std::int32_t i = 1; i <= sp - 1; ++i) {
            if (!s.text(zeile.wert[static_cast<std::size_t>(i)])) {
                return false;
            }
        }
    }
    a.zeiligkeit = std::max(a.zeiligkeit, 1);
    if (a.tiefenorientiert < 0) {
        a.tiefenorientiert = schalternein;
    }
    // The four ids have to be read to keep the lines in step, but the table starts with -1 in
    // each.
    a.idmy01 = a.idmy02 = a.idmy03 = a.idmy04 = -1;
    return true;
}

bool diagrammlesen(tucollecmesswert& d, tsatzleser& s, std::int64_t n) {
    auto& a = d.a;
    twoerter z("");
    if (!s.woerter(z) || !z.ganz(a.idmy01) || !z.ganz(a.idmy02) || !z.ganz(a.idmy03) || !z.ganz(a.idmy04) ||
        !z.ganz(a.rmag) || !s.text(d.myname) || !s.text(d.xmessname) || !s.woerter(z) || !z.real(d.links) ||
        !z.real(d.oben) || !s.woerter(z) || !z.real(d.breite) || !z.real(d.tiefe) || !z.real(d.dtiefe) ||
        !s.woerter(z) || !z.real(d.min_xmesswert) || !z.real(d.min_xlogmesswert) || !z.real(d.max_xmesswert) ||
        !z.real(d.d_xmesswert) || !s.woerter(z) || !z.real(d.min_ymesswert) || !z.real(d.min_ylogmesswert) ||
        !z.real(d.max_ymesswert) || !z.real(d.d_ymesswert) || !s.woerter(z) || !z.stift(a.linienstift) ||
        !s.woerter(z) || !z.ganz(a.artdesdiagramms) || !z.ganz(a.logarithmisch) || !z.ganz(a.mitmesswerten) ||
        !s.woerter(z) || !z.ganz(a.booldianame) || !z.ganz(a.booltiefe) || !s.farbe(a.balkenfarbe) ||
        !s.farbe(a.hintergrundfarbe) || !s.real(a.balkenbreite) || !s.ganz(d.anzwerte)) {
        return false;
    }
    if (d.anzwerte < 0 || d.anzwerte > diagrammwerte) {
        return s.jenseits();
    }
    if (n < std::int64_t{d.anzwerte} + 14) {
        return false;
    }
    if (a.rmag < 0) {
        a.rmag = 25;
    }
    for (std::int32_t i = 1; i <= d.anzwerte; ++i) {
        if (!s.woerter(z) || !z.real(d.mwy[static_cast<std::size_t>(i)]) ||
            !z.real(d.mwx[static_cast<std::size_t>(i)])) {
            return false;
        }
    }
    // With n = anzwerte + 14 there is no y title, and ymessname keeps the value it had.
    return n < std::int64_t{d.anzwerte} + 15 || s.text(d.ymessname);
}

// An existing record is reused, so fields a reader does not set keep their earlier values; else a
// new one is made.
template <class T>
T& satzvon(std::unique_ptr<T>& p) {
    if (!p) {
        p = std::make_unique<T>();
    }
    return *p;
}

}  // namespace

// Deleted objects and objects without the record of their kind write nothing, not even a head
// line. The kind numbers in the head line are 1 to 5, 7 and 8, and the layer follows them.
void mywrite(const tobjekt_drwlet& o, tzeilenschreiber& f) {
    if (o.geloescht) {
        return;
    }
    switch (o.art) {
        case tcollecart::cl_nichts_:
            // A picture whose file was missing when read goes back as it came.
            if (o.bittmapp && !o.bittmapp->geladen() && !o.bittmapp->getdateiname().empty()) {
                kopfzeile(f, 3, o.ebene);
                bildschreiben(*o.bittmapp, f);
            }
            return;
        case tcollecart::cl_linie_:
            if (o.linie) {
                kopfzeile(f, 1, o.ebene);
                linieschreiben(*o.linie, f);
            }
            return;
        case tcollecart::cl_text_:
            if (o.texte) {
                kopfzeile(f, 2, o.ebene);
                textschreiben(*o.texte, f);
            }
            return;
        case tcollecart::cl_bitmap_:
            // A picture that is not loaded is left out here. One whose file was missing has been
            // given the kind cl_nichts_ by myread and is written by the first case.
            if (o.bittmapp && o.bittmapp->geladen()) {
                kopfzeile(f, 3, o.ebene);
                bildschreiben(*o.bittmapp, f);
            }
            return;
        case tcollecart::cl_poly_:
            if (o.polyg) {
                kopfzeile(f, 4, o.ebene);
                polygonschreiben(*o.polyg, f);
            }
            return;
        case tcollecart::cl_bezier_:
            if (o.bezier) {
                kopfzeile(f, 5, o.ebene);
                bezierschreiben(*o.bezier, f);
            }
            return;
        case tcollecart::cl_tabelle_:
            if (o.tabelle) {
                kopfzeile(f, 7, o.ebene);
                tabelleschreiben(*o.tabelle, f);
            }
            return;
        case tcollecart::cl_diagramm_:
            if (o.diagramm) {
                kopfzeile(f, 8, o.ebene);
                diagrammschreiben(*o.diagramm, f);
            }
            return;
        case tcollecart::cl_fonts_: return;
    }
}

// The head line has to be read already and its kind set in o.art. With fehlerhaft the text has
// ended or gave no count, so the next record cannot be located. With the other results the whole
// record has been passed and reading can go on; all of them but gut turn the object into
// cl_nichts_.
tsatzergebnis myread(tobjekt_drwlet& o, tzeilenleser& f, std::int64_t* zeile) {
    o.geloescht = false;
    std::string_view zahlzeile;
    if (!f.zeile(zahlzeile)) {
        return tsatzergebnis::fehlerhaft;
    }
    // Texts may carry their coded form after a TAB, pictures their format after "##".
    std::string_view zahl = zahlzeile, codiert;
    // For "2", a tab and a coded text, zahl becomes "2" and codiert all behind that first tab. For
    // a picture, "2 ## 1" gives zahl "2 ", while bildlesen still gets the whole line to find the
    // format.
    if (o.art == tcollecart::cl_text_ && zahlzeile.find('\t') != std::string_view::npos) {
        zahl = zahlzeile.substr(0, zahlzeile.find('\t'));
        codiert = zahlzeile.substr(zahl.size() + 1);
    } else if (o.art == tcollecart::cl_bitmap_ && zahlzeile.find("##") != std::string_view::npos) {
        zahl = zahlzeile.substr(0, zahlzeile.find("##"));
    }
    std::int32_t n = 0;
    if (!ganzfeld(zahl, n) || n < 0) {
        return tsatzergebnis::fehlerhaft;
    }
    tsatzleser s(f, n);
    bool gut = false;
    bool bildgeladen = true;
    switch (o.art) {
        case tcollecart::cl_linie_: gut = linielesen(satzvon(o.linie), s); break;
        case tcollecart::cl_text_: gut = textlesen(satzvon(o.texte), s, codiert); break;
        case tcollecart::cl_bitmap_:
            if (!o.bittmapp) {
                o.bittmapp = std::make_unique<tbittmap>("*");
            }
            gut = bildlesen(*o.bittmapp, s, bildgeladen, zahlzeile);
            break;
        case tcollecart::cl_poly_: gut = polygonlesen(satzvon(o.polyg), s, n); break;
        case tcollecart::cl_bezier_: gut = bezierlesen(satzvon(o.bezier), s, n); break;
        case tcollecart::cl_tabelle_: gut = tabellelesen(satzvon(o.tabelle), s, n); break;
        case tcollecart::cl_diagramm_: gut = diagrammlesen(satzvon(o.diagramm), s, n); break;
        case tcollecart::cl_nichts_:
        case tcollecart::cl_fonts_: gut = s.jenseits(); break;
    }
    // Taken before abschliessen, which moves on to the end of the record, so that zeile names the
    // last line the reader itself took.
    const std::int64_t zuletzt = s.zeilennummer();
    if (!s.abschliessen()) {
        o.art = tcollecart::cl_nichts_;
        return tsatzergebnis::fehlerhaft;
    }
    if (!gut) {
        o.art = tcollecart::cl_nichts_;
        if (o.bittmapp) {
            o.bittmapp->setzedateiname({});  // nothing of a damaged record is written back
        }
        if (s.istjenseits()) {
            return tsatzergebnis::abgelehnt;
        }
        if (zeile != nullptr) {
            *zeile = zuletzt;
        }
        return tsatzergebnis::unlesbar;
    }
    if (!bildgeladen) {
        o.art = tcollecart::cl_nichts_;
        return tsatzergebnis::bildfehlt;
    }
    return tsatzergebnis::gut;
}

// ---------------------------------------------------------------- clipboard

namespace {

// A text in the line codec's form, also when one line could hold it plain:
// the count of its UTF-16 units, then each unit, every number followed by
// a tab.
std::string codecform(std::string_view t) {
    const std::u16string einheiten = utf8zuutf16(t, tfehlerbyte::eigenerwert);
    std::string z = ganzzahltext(static_cast<std::int32_t>(einheiten.size()), 1) + '\t';
    for (const char16_t e : einheiten) {
        z += ganzzahltext(e, 1);
        z += '\t';
    }
    return z;
}

// The clipboard record of a diagram has no line of its own for the y-axis
// title: it follows the x title's units on the x title's line, as a second
// count and its units. Every reader of the codec takes only the units the
// first count claims, so a build that knows no y title (the record as first
// defined) reads the x title and pastes the diagram with its default y title.
std::string titelzeile(std::string_view x, std::string_view y) { return codecform(x) + codecform(y); }

// The y title of such a line: the count after the x title's units and as
// many of its units as the line holds. A line without it (plain, or the
// x title alone) leaves y as it is.
void ytitellesen(std::string_view zeile, std::string& y) {
    if (zeile.find('\t') == std::string_view::npos) {
        return;
    }
    // Field 0 holds the x title's count n and fields 1 to n its units, so the y title's count is
    // field n + 1. For x "Ab" and y "m" the numbers are 2, 65, 98, 1, 109, and field 3 holds the
    // 1. Decoding starts there, as it would at the start of a line.
    const auto f = felder(zeile, '\t');
    std::int32_t n = 0;
    if (!textzuganzzahl(f[0], n, true) || n < 0 || static_cast<std::size_t>(n) + 1 >= f.size()) {
        return;
    }
    std::int32_t m = 0;
    if (!textzuganzzahl(f[static_cast<std::size_t>(n) + 1], m, true) || m < 0) {
        return;
    }
    y = unicodedecodieren(zeile, n + 1);
}

// The clipboard's values in order. The writer and the reader offer the same
// calls, so each object kind's fields below are listed once for both.
class tklemmschreiber {
public:
    explicit tklemmschreiber(tklemmbrett& ck) : ck_(ck) {}
    tklemmschreiber& doub(double w) { return weiter(ck_.plusdoub(w)); }
    tklemmschreiber& sing(float w) { return weiter(ck_.plussing(w)); }
    tklemmschreiber& ganz(std::int32_t w) { return weiter(ck_.plusint(w)); }
    tklemmschreiber& byte(std::uint8_t w) { return weiter(ck_.plusbyte(w)); }
    tklemmschreiber& text(std::string_view w) { return weiter(ck_.plusstr(w)); }
    // A text line is never empty on the clipboard.
    tklemmschreiber& textnichtleer(const std::string& w) { return text(w.empty() ? std::string_view(" ") : w); }
    tklemmschreiber& zeichen(char16_t w) { return weiter(ck_.pluschar(w)); }
    // A diagram's x and y titles on the x title's line (titelzeile).
    tklemmschreiber& titel(const std::string& x, const std::string& y) {
        // The line is coded already, so it goes into the string list directly instead of through
        // plusstr.
        ck_.zeichenketten.push_back(titelzeile(x, y));
        return *this;
    }
    tklemmschreiber& farbe(const rcolor_ext& c) { return byte(c.r).byte(c.g).byte(c.b); }
    tklemmschreiber& stift(const rstifttype_ext& s) { return byte(s.r).byte(s.g).byte(s.b).sing(s.penwidth); }
    tklemmschreiber& strichelung(const tschraffstrichelung& s) {
        return ganz(s.artst).ganz(s.neig).sing(s.lstrich).doub(s.abstd).doub(s.dabstd);
    }

private:
    tklemmschreiber& weiter(bool) { return *this; }
    tklemmbrett& ck_;
};

// The first value past the end makes the whole record fail.
class tklemmleser {
public:
    explicit tklemmleser(tklemmbrett& ck) : ck_(ck) {}
    bool gut() const { return gut_; }
    tklemmleser& doub(double& w) { return pruefe(ck_.getdoub(w)); }
    tklemmleser& sing(float& w) { return pruefe(ck_.getsing(w)); }
    tklemmleser& ganz(std::int32_t& w) { return pruefe(ck_.getint(w)); }
    tklemmleser& byte(std::uint8_t& w) { return pruefe(ck_.getbyte(w)); }
    tklemmleser& text(std::string& w) { return pruefe(ck_.getstr(w)); }
    tklemmleser& textnichtleer(std::string& w) { return text(w); }
    // The x title as every reader of the line codec takes it; the y title
    // when the line carries one after it, else y stays as it is.
    tklemmleser& titel(std::string& x, std::string& y) {
        // The y title is looked up while mycount still points at the line; text(x) below then
        // takes it.
        if (ck_.mycount >= 0 && !ck_.istleer()) {
            ytitellesen(ck_.zeichenketten[static_cast<std::size_t>(ck_.mycount)], y);
        }
        return text(x);
    }
    tklemmleser& zeichen(char16_t& w) {
        char32_t c = 0;
        if (pruefe(ck_.getchar(c)).gut_) {
            w = c > 0xFFFF ? u'?' : static_cast<char16_t>(c);
        }
        return *this;
    }
    tklemmleser& farbe(rcolor_ext& c) { return byte(c.r).byte(c.g).byte(c.b); }
    tklemmleser& stift(rstifttype_ext& s) { return byte(s.r).byte(s.g).byte(s.b).sing(s.penwidth); }
    tklemmleser& strichelung(tschraffstrichelung& s) {
        return ganz(s.artst).ganz(s.neig).sing(s.lstrich).doub(s.abstd).doub(s.dabstd);
    }

private:
    tklemmleser& pruefe(bool ok) {
        // Once false, gut_ stays false, so a chain of calls needs one check at its end. Later
        // calls still run, which is why counts have to be checked before they steer a loop.
        gut_ = gut_ && ok;
        return *this;
    }
    tklemmbrett& ck_;
    bool gut_ = true;
};

// The fields of each kind in clipboard order; L is the record, const when
// it is written. Counts that size what follows stand apart: the reader checks
// them before it reads on.
template <class K, class L>
void linienfelder(K& k, L& l) {
    k.doub(l.x1).doub(l.y1).doub(l.x2).doub(l.y2).sing(l.penw).farbe(l.myrgb).ganz(l.tuep);
    k.sing(l.strichellaenge).ganz(l.artstrichel).ganz(l.mybits1).sing(l.rmag);
}

template <class K, class T>
void textfelder(K& k, T& t) {
    k.doub(t.x1).doub(t.y1).ganz(t.mytbits1).sing(t.gross).sing(t.wink).byte(t.ro).byte(t.gr).byte(t.bl);
    k.byte(t.chsetnr).textnichtleer(t.s_s_t);
}

// After the file name.
template <class K, class B>
void bildfelder(K& k, B& b) {
    // The file name is kept out because the reader loads the file between the name and these
    // values, which then replace place, size and page.
    k.doub(b.rx).doub(b.ry).doub(b.rb).doub(b.rh);
    k.ganz(b.bitmaptransparent).ganz(b.mitrahmen).ganz(b.akt_pdf_page).ganz(b.dpi_dxf_dwg);
}

// Before the point count.
template <class K, class P>
void polygonfelder(K& k, P& p) {
    k.farbe(p.fuellfarbe).stift(p.myschraffstift).stift(p.myumrisstift).ganz(p.rahmartst).sing(p.rahmlstrich);
    // The symbol travels as its number here, not by name as in the drawing file, so it refers to
    // whatever symbolliste holds at that number when pasted.
    k.byte(p.fuellen).byte(p.schliessen).byte(p.mitumriss).byte(p.schraffieren).ganz(p.symbolnr);
    k.zeichen(p.mychar).sing(p.rmag).strichelung(p.schraffstrichelung);
}

template <class K, class B>
void bezierfelder(K& k, B& b) {
    k.stift(b.myumrisstift).ganz(b.anzahlpunkte).byte(b.bezarty).zeichen(b.mychar).sing(b.rmag);
    k.farbe(b.fuellfarbe).byte(b.fuellen).byte(b.mitumriss).byte(b.bezschraffieren).ganz(b.symbolnr);
    k.byte(b.schliessen).strichelung(b.schraffstrichelung).stift(b.myschraffstift).ganz(b.artstrichel);
    k.sing(b.strichellaenge);
    for (std::size_t i = 0; i < 4; ++i) {
        k.doub(b.xy[i]).doub(b.xy[i + 4]);
    }
}

// Up to the column and row counts.
template <class K, class T>
void tabellenkopf(K& k, T& t) {
    k.doub(t.mybreite).doub(t.mysumhoehe).doub(t.mygetzeilenhoehe).doub(t.xleg).doub(t.yleg);
    k.ganz(t.anzspalten).ganz(t.anzzeilen);
}

template <class K, class T>
void tabellenrest(K& k, T& t) {
    // anzspalten and anzzeilen steer both loops, so they have to be within the table's limits on
    // entry. A table of three columns and two rows carries six headings and, per row, the depth
    // and two values.
    k.text(t.myname).ganz(t.a.stellen).ganz(t.a.mittiefen).ganz(t.a.tiefenorientiert);
    k.doub(t.rmagueb).doub(t.rmagtab).farbe(t.a.rcueb).farbe(t.a.rctab).farbe(t.a.rctie).farbe(t.a.rcbez);
    for (std::int32_t i = 1; i <= t.anzspalten; ++i) {
        k.text(t.tabuberschrift1[static_cast<std::size_t>(i)]).text(t.tabuberschrift2[static_cast<std::size_t>(i)]);
    }
    for (std::int32_t j = 1; j <= t.anzzeilen; ++j) {
        auto& z = t.tabzeile[static_cast<std::size_t>(j)];
        k.doub(z.tiefe);
        for (std::int32_t i = 1; i <= t.anzspalten - 1; ++i) {
            k.text(z.wert[static_cast<std::size_t>(i)]);
        }
    }
}

// Before the value count.
template <class K, class D>
void diagrammkopf(K& k, D& d) {
    k.text(d.myname).titel(d.xmessname, d.ymessname);
    // dtiefe is listed twice, here and at the start of the next line. Both places belong to the
    // layout; on reading the second value is the one that stays.
    k.doub(d.links).doub(d.oben).doub(d.dtiefe).doub(d.breite).doub(d.tiefe);
    k.doub(d.dtiefe).doub(d.min_xmesswert).doub(d.min_xlogmesswert).doub(d.max_xmesswert).doub(d.d_xmesswert);
    k.doub(d.min_ymesswert).doub(d.min_ylogmesswert).doub(d.max_ymesswert).doub(d.d_ymesswert);
    k.stift(d.a.linienstift).ganz(d.a.artdesdiagramms).ganz(d.a.logarithmisch).ganz(d.a.mitmesswerten);
    k.ganz(d.a.booldianame).ganz(d.a.booltiefe).ganz(d.a.rmag).farbe(d.a.balkenfarbe);
    k.farbe(d.a.hintergrundfarbe).doub(d.a.balkenbreite);
}

template <class K, class D>
void diagrammpunkte(K& k, D& d) {
    for (std::int32_t i = 1; i <= d.anzwerte; ++i) {
        k.doub(d.mwy[static_cast<std::size_t>(i)]).doub(d.mwx[static_cast<std::size_t>(i)]);
    }
}

}  // namespace

// Each case puts the kind number first and then the fields. myreadklemm does not read that number
// but gets the kind as a parameter. A picture is written even when its file is not loaded, unlike
// in mywrite.
void mywriteklemm(const tobjekt_drwlet& o, tklemmbrett& ck) {
    if (o.geloescht) {
        return;
    }
    tklemmschreiber k(ck);
    switch (o.art) {
    case tcollecart::cl_linie_:
        if (o.linie) {
            linienfelder(k.ganz(1), *o.linie);
        }
        return;
    case tcollecart::cl_text_:
        if (o.texte) {
            textfelder(k.ganz(2), *o.texte);
        }
        return;
    case tcollecart::cl_bitmap_:
        if (o.bittmapp) {
            bildfelder(k.ganz(3).text(o.bittmapp->getdateiname()), *o.bittmapp);
        }
        return;
    case tcollecart::cl_poly_:
        if (o.polyg) {
            const tpolygon_drwlet& p = *o.polyg;
            polygonfelder(k.ganz(4), p);
            k.ganz(p.pyg.getanz());
            for (std::int32_t i = 1; i <= p.pyg.getanz(); ++i) {
                k.doub(p.pyg.getxwert(i)).doub(p.pyg.getywert(i));
            }
        }
        return;
    case tcollecart::cl_bezier_:
        if (o.bezier) {
            bezierfelder(k.ganz(5), *o.bezier);
        }
        return;
    case tcollecart::cl_tabelle_:
        if (o.tabelle) {
            tabellenkopf(k.ganz(7), *o.tabelle);
            tabellenrest(k, *o.tabelle);
        }
        return;
    case tcollecart::cl_diagramm_:
        if (o.diagramm) {
            diagrammkopf(k.ganz(8), *o.diagramm);
            diagrammpunkte(k.ganz(o.diagramm->anzwerte), *o.diagramm);
        }
        return;
    case tcollecart::cl_nichts_:
    case tcollecart::cl_fonts_: return;
    }
}

// The kind number has to be taken off the clipboard beforehand, since reading starts with the
// first field. dx and dy move lines, texts and pictures; the other kinds come back at the place
// they were stored with.
tsatzergebnis myreadklemm(tobjekt_drwlet& o, tcollecart myar, tklemmbrett& ck, double dx, double dy) {
    o.art = myar;
    tklemmleser k(ck);
    switch (myar) {
        case tcollecart::cl_linie_: {
            tlinie_drwlet& l = satzvon(o.linie);
            linienfelder(k, l);
            l.x1 += dx;
            l.x2 += dx;
            l.y1 += dy;
            l.y2 += dy;
            break;
        }
        case tcollecart::cl_text_: {
            ttexte_drwlet& t = satzvon(o.texte);
            textfelder(k, t);
            if (t.chsetnr > 25) {
                t.chsetnr = 0;
            }
            t.x1 += dx;
            t.y1 += dy;
            break;
        }
        case tcollecart::cl_bitmap_: {
            if (!o.bittmapp) {
                o.bittmapp = std::make_unique<tbittmap>("*");
            }
            tbittmap& b = *o.bittmapp;
            std::string name;
            if (!k.text(name).gut()) {
                break;
            }
            b.setzedateiname(name);
            const bool geladen = ladefuerklemmbrett(b);
            bildfelder(k, b);
            b.rx += dx;
            b.ry += dy;
            // The page is known only after bildfelder, so page 1 has been loaded first and a later
            // page replaces it here. A missing file or a failed load does not make the paste fail;
            // missing values do.
            if (geladen && k.gut() && b.akt_pdf_page > 1) {
                const std::int32_t seite = b.akt_pdf_page;
                (void)b.ladedatei(b.getdateiname(), seite, 100);
            }
            break;
        }
        case tcollecart::cl_poly_: {
            tpolygon_drwlet& p = satzvon(o.polyg);
            polygonfelder(k, p);
            std::int32_t m = 0;
            if (!k.ganz(m).gut() || m < 0) {
                return tsatzergebnis::fehlerhaft;
            }
            p.pyg.init();
            // The loop ends with the first value that is missing, so a count larger than the
            // clipboard's contents cannot keep it running. Points beyond polygonpunkte are taken
            // off the clipboard without being stored.
            for (std::int32_t i = 0; i < m && k.gut(); ++i) {
                double x = 0, y = 0;
                k.doub(x).doub(y);
                if (i < polygonpunkte && k.gut()) {
                    (void)p.pyg.add(x, y);
                }
            }
            break;
        }
        case tcollecart::cl_bezier_: bezierfelder(k, satzvon(o.bezier)); break;
        case tcollecart::cl_tabelle_: {
            tucollectabelle& t = satzvon(o.tabelle);
            tabellenkopf(k, t);
            // The counts are checked before tabellenrest uses them as array indexes. Unlike in
            // tabellelesen, 0 columns are accepted: no headings or values follow then, just a
            // depth per row.
            if (!k.gut() || t.anzspalten < 0 || t.anzspalten > tabellenspalten || t.anzzeilen < 0 ||
                t.anzzeilen > tabellenzeilen) {
                o.art = tcollecart::cl_nichts_;
                return tsatzergebnis::fehlerhaft;
            }
            tabellenrest(k, t);
            break;
        }
        case tcollecart::cl_diagramm_: {
            tucollecmesswert& d = satzvon(o.diagramm);
            diagrammkopf(k, d);
            // anzwerte is read apart from diagrammkopf so that it can be checked before it bounds
            // the loop in diagrammpunkte.
            if (!k.ganz(d.anzwerte).gut() || d.anzwerte < 0 || d.anzwerte > diagrammwerte) {
                o.art = tcollecart::cl_nichts_;
                return tsatzergebnis::fehlerhaft;
            }
            diagrammpunkte(k, d);
            break;
        }
        case tcollecart::cl_nichts_:
        case tcollecart::cl_fonts_: return tsatzergebnis::abgelehnt;
    }
    // A value missing anywhere makes the object cl_nichts_, so a half-filled record does not pass
    // for one of its kind.
    if (!k.gut()) {
        o.art = tcollecart::cl_nichts_;
        return tsatzergebnis::fehlerhaft;
    }
    return tsatzergebnis::gut;
}

bool myreadklemmnachtrag(tobjekt_drwlet& o, tklemmbrett& ck) {
    // For a diagram with values still on the clipboard, one more string is taken as the y title. A
    // single blank stands for an empty title, and an empty string leaves the title alone. With
    // other kinds nothing is taken and the result is true.
    if (o.art != tcollecart::cl_diagramm_ || !o.diagramm || ck.istleer()) {
        return true;
    }
    std::string y;
    if (!ck.getstr(y)) {
        return false;
    }
    if (!y.empty()) {
        o.diagramm->ymessname = y == " " ? std::string() : y;
    }
    return true;
}

// ---------------------------------------------------------------- drawing-file output

void bildzeichnungssatz(tbittmap& b, std::int32_t ebene) {
    // positn runs first because the device position is read from abbildung right after it.
    // dltkoordinaten then works on x and y, and these go into the record, while width and height
    // are written as they stand in b.
    auto& z = abbildung;
    positn(b.rx, b.ry);
    double x = static_cast<double>(z.aktgeraetx);
    double y = static_cast<double>(z.aktgeraety);
    dltkoordinaten(x, y);
    // The layer is written only when both conditions hold, and then twice: behind the kind in the
    // first line and alone in the last line. Otherwise these two lines are "3" and "1".
    const bool mitebene = cadversion() > 1 && ebenenerhalten() == 5;
    ttextdatei& f = geraetezustand.ausgabetextdatei;
    f.zeileschreiben(mitebene ? tzeilenbau().ganz(3).roh(" & ").ganz(ebene).text() : std::string("3"));
    f.zeileschreiben("2");
    f.zeileschreiben(einbytetext(b.getdateiname()));
    f.zeileschreiben(tzeilenbau()
                         .fest(x, 6)
                         .fest(y, 6)
                         .fest(b.rb, 6)
                         .fest(b.rh, 6)
                         .ganz(b.bitmaptransparent)
                         .ganz(b.mitrahmen)
                         .text());
    f.zeileschreiben(mitebene ? std::to_string(ebene) : std::string("1"));
    dateifehlerpruefen();
}

// ---------------------------------------------------------------- old single-picture block

void bildsave(tbittmap& b, tzeilenschreiber& f) {
    if (b.geladen()) {
        // The 3 tells how much the value line holds, not how many lines follow: bildload reads
        // transparency and frame from 2 on and the page from 3 on. Behind a positive number there
        // are two lines, behind 0 none.
        f.zeile("3");
        f.zeile(einbytetext(b.getdateiname()));
        std::string z;
        for (double w : {b.rx, b.ry, b.rb}) {
            z += standardrealtext(w) + "  ";
        }
        z += standardrealtext(b.rh);
        z += " " + std::to_string(b.bitmaptransparent) + " " + std::to_string(b.mitrahmen) + " " +
             std::to_string(b.akt_pdf_page);
        f.zeile(z);
    } else {
        f.zeile("0");
    }
    b.bittmapsave = true;
}

bool bildload(tbittmap& b, tzeilenleser& f, bool mitladen, double dx) {
    // Runs before anything is read, so b is changed even when the block turns out to be empty,
    // skipped or unreadable.
    b.deleteoldobjects();
    std::int32_t c = 0;
    if (!f.ganz(c)) {
        return false;
    }
    if (c <= 0) {
        return true;
    }
    if (!mitladen) {
        return f.ueberspringen(2);
    }
    std::string_view zeile;
    if (!f.zeile(zeile)) {
        return false;
    }
    const std::string name = windows1252zuutf8(zeile, tcp1252luecke::steuerzeichen);
    b.setzedateiname(name);
    // Defaults for what the block may leave out: c = 1 keeps them all, c = 2 replaces transparency
    // and frame, c = 3 the page as well. The 100 stays, since the block has no field for it.
    b.bitmaptransparent = schalterja;
    b.mitrahmen = schalternein;
    b.anz_pdf_pages = 0;
    b.akt_pdf_page = 1;
    b.dpi_dxf_dwg = 100;
    if (!f.zeile(zeile)) {
        return false;
    }
    twoerter w(zeile);
    if (!w.real(b.rx) || !w.real(b.ry) || !w.real(b.rb) || !w.real(b.rh)) {
        return false;
    }
    if (c >= 2 && (!w.ganz(b.bitmaptransparent) || !w.ganz(b.mitrahmen))) {
        return false;
    }
    if (c >= 3 && !w.ganz(b.akt_pdf_page)) {
        return false;
    }
    b.rx += dx;
    b.setzedateipfad(name);
    // Set after the last return that reports bad text, so no return leaves it true. It covers the
    // loads and the question to the user below, and is taken back before the end.
    b.keinmalen = true;
    if (dateiexistiert(name)) {
        (void)b.ladedatei(name, 1, 100);
    } else {
        const int knopf = basisumgebung->uebersetztemeldungsbox(
            "Fehler", "Grafik-Datei|" + alsname(name) + "|nicht gefunden !|Neues Verzeichnis ?|", "ja      |nein     |",
            1);
        std::string vorlage = name, gewaehlt = name;
        // The && opens the file dialog only after button 1. A missing file or a cancelled dialog
        // still gives true, since the block itself has been read whole.
        if (knopf == 1 && bildoeffnendialog(vorlage, gewaehlt)) {
            (void)b.ladedatei(gewaehlt, 1, 100);
        }
    }
    b.keinmalen = false;
    return true;
}

// Has to pass the same lines as bildload: the number, and two more when it is above 0.
bool bilddummyload(tzeilenleser& f) {
    std::int32_t c = 0;
    return f.ganz(c) && (c <= 0 || f.ueberspringen(2));
}

// The name is taken over as the path too. A file that does not exist gives false without an
// attempt to load it, and myreadklemm then goes on with the values alone.
bool ladefuerklemmbrett(tbittmap& b) {
    b.setzedateipfad(b.getdateiname());
    return dateiexistiert(b.getdateiname()) && b.ladedatei(b.getdateiname(), 1, 100);
}
