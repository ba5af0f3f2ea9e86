/*
 * Turns the text of a DXF drawing, pairs of a group code line and a value line, into layers, line
 * types, lines, texts and polygons of a tdxf. tdxf::einlesen builds a tdxfimport; its lesen walks
 * the sections, and each entity reader gathers groups up to the next "0" group, resolves colour
 * and line type and fills a working record. The output methods send that record to the drawing or,
 * inside BLOCKS, to the block list, from which inserts copy it through an affine map. Styles are
 * resolved while reading, so tables count only for the entities after them.
 */
#include "drawing/model/dxf.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <numbers>

#include "base/geraet.h"
#include "base/schalter.h"
#include "base/schrift.h"
#include "base/textcodec.h"
#include "base/zahltext.h"
#include "graphics/dxf/acifarben.h"
#include "platform/cdatei.h"

// ---------------------------------------------------------------- sources

std::size_t tdxfspeicher::lesen(char* ziel, std::size_t n) {
    // The view itself is shortened from the front, so the text is consumed by reading and a source
    // serves one import. Once it is empty the result is 0, which the line reader takes for the end
    // of the file. With nothing to copy memcpy is not called, since the view's pointer may then be
    // null.
    const std::size_t k = std::min(n, daten_.size());
    if (k > 0) {
        std::memcpy(ziel, daten_.data(), k);
        daten_.remove_prefix(k);
    }
    return k;
}

bool tdxfdatei::oeffnen(const std::string& name) {
    (void)datei_.schliessen();
    // Opened in binary mode so that the bytes arrive unchanged: text mode on Windows would end the
    // file at a Ctrl-Z byte. The CR of each line end therefore comes through and is removed later
    // by ohnecr.
    datei_ = tcdatei(cdateioeffnen(name, "rb"));
    return static_cast<bool>(datei_);
}

// A read error ends in a short count or 0 just as the end of the file does. The import then misses
// its end mark and reports the drawing as incomplete.
std::size_t tdxfdatei::lesen(char* ziel, std::size_t n) { return datei_ ? std::fread(ziel, 1, n, datei_.get()) : 0; }

// x' = a x + b y + c, y' = d x + e y + f.
struct rdxfabbildung {
    // The default is the identity, so a map that is never filled leaves points where they are.
    double a = 1, b = 0, c = 0, d = 0, e = 1, f = 0;
};

// An insert inside a block of a block not yet defined there.
struct rvorgemerkt {
    // Looked up again each time the enclosing block is inserted, because the definition may follow
    // later in the BLOCKS section.
    std::string name;
    rdxfabbildung abbildung;  // the named block's points to this block's
};

// One block definition: its objects are the block list's entries
// objnr1 .. objnr2 - 1.
struct treclinietexte {
    // Indexes into blockobjekte_. Both are equal while the block is empty or its entities are
    // still being read, so an insert of the block into itself finds no objects to copy.
    std::int32_t objnr1 = 0, objnr2 = 0;
    double x = 0, y = 0;  // base point
    std::string mylayername;
    std::string bezei;  // name
    // Cleared by group 67 of the block's header; blockkopieren then returns before it copies
    // anything.
    bool binsichtbar = true;
    std::vector<rvorgemerkt> vorgemerkt;
};

namespace {

// Lies outside what codezahl can build from at most nine digits, so an unusable code line matches
// no case label and its value is passed over.
constexpr int keincode = std::numeric_limits<int>::min();
constexpr std::size_t pufferbytes = std::size_t{1} << 16;
// No value of a DXF file comes near this; a longer line (a binary file) is
// cut there and the rest of it skipped.
constexpr std::size_t maxzeile = std::size_t{1} << 20;
// At this size a table grows no further and the import counts as incomplete.
constexpr int maxtabelle = 2000;               // layers, line types
// Gives the block indexes 0 to 2000; the record with the last index is used again for each further
// block.
constexpr int maxbloecke = 2001;

// Removes every CR of the range in place; the new length.
std::size_t ohnecr(char* a, std::size_t n) {
    // The search first spares lines without a CR the rewriting. Otherwise the characters move up
    // inside the reader's own buffer, which does no harm because that line has already been
    // passed.
    if (std::memchr(a, '\r', n) == nullptr) {
        return n;
    }
    return static_cast<std::size_t>(std::remove(a, a + n, '\r') - a);
}

// Cuts spaces and control characters at both ends. The cast to unsigned matters: bytes from 0x80
// up, parts of umlauts, would be negative as plain char and be cut off as if they were blanks.
std::string_view getrimmt(std::string_view t) {
    std::size_t a = 0, e = t.size();
    while (a < e && static_cast<unsigned char>(t[a]) <= ' ') {
        ++a;
    }
    while (e > a && static_cast<unsigned char>(t[e - 1]) <= ' ') {
        --e;
    }
    return t.substr(a, e - a);
}

// Lines up to LF; a line that the end of the file cuts is still given.
class tzeilenleser {
public:
    // The views handed out point into puffer_ or lang_, so each one holds only until the next call
    // of zeile.
    explicit tzeilenleser(tdxfquelle& q) : q_(q), puffer_(pufferbytes) {}

    // False when nothing was left; mitende: the line ended with LF.
    bool zeile(std::string_view& z, bool& mitende) {
        lang_.clear();
        bool etwas = false;
        for (;;) {
            // The buffer is used up and the source gives no more. Without a collected piece there
            // is no line left; with one, the piece is the last line of a file that does not end in
            // LF, and mitende tells the caller so.
            if (pos_ >= ende_ && !fuellen()) {
                if (!etwas) {
                    return false;
                }
                lang_.resize(ohnecr(lang_.data(), lang_.size()));
                z = lang_;
                mitende = false;
                return true;
            }
            char* a = puffer_.data() + pos_;
            const std::size_t rest = ende_ - pos_;
            const void* lf = std::memchr(a, '\n', rest);
            if (lf != nullptr) {
                const auto k = static_cast<std::size_t>(static_cast<const char*>(lf) - a);
                pos_ += k + 1;
                mitende = true;
                // The usual case: the line lies whole in the buffer and is given as a view of it,
                // without a copy. Only a line that runs over the end of a buffer is put together
                // in lang_.
                if (!etwas) {
                    z = std::string_view(a, std::min(ohnecr(a, k), maxzeile));
                    return true;
                }
                anhaengen(a, k);
                // CRs are removed after the pieces are joined, so it does not matter in which
                // buffer the CR before the LF arrived.
                lang_.resize(ohnecr(lang_.data(), lang_.size()));
                z = lang_;
                return true;
            }
            anhaengen(a, rest);
            etwas = true;
            pos_ = ende_;
        }
    }

private:
    bool fuellen() {
        // The end is remembered: after a read of 0 bytes the source is not asked again.
        if (eof_) {
            return false;
        }
        pos_ = 0;
        ende_ = q_.lesen(puffer_.data(), puffer_.size());
        if (ende_ == 0) {
            eof_ = true;
            return false;
        }
        return true;
    }
    void anhaengen(const char* a, std::size_t n) {
        // Past the limit the bytes are dropped but the search for the LF goes on. The next line
        // then starts in the right place and codes and values stay paired.
        if (lang_.size() < maxzeile) {
            lang_.append(a, std::min(n, maxzeile - lang_.size()));
        }
    }

    tdxfquelle& q_;
    std::vector<char> puffer_;
    std::size_t pos_ = 0, ende_ = 0;
    bool eof_ = false;
    std::string lang_;
};

// Group codes compare as texts: only the plain decimal form is a code
// ("0", "10", "-1"); "00" or "+0" name none.
int codezahl(std::string_view t) {
    // Examples: "62" gives 62 and "-1" gives -1, while "", "010", "-0" and "1a" give keincode.
    std::size_t i = 0;
    const bool minus = !t.empty() && t[0] == '-';
    if (minus) {
        i = 1;
    }
    const std::size_t n = t.size() - i;
    // Nine digits are at most 999999999, so the sum below cannot overflow an int.
    if (n == 0 || n > 9 || (t[i] == '0' && (n > 1 || minus))) {
        return keincode;
    }
    int v = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9') {
            return keincode;
        }
        v = v * 10 + (t[i] - '0');
    }
    return minus ? -v : v;
}

// A real of the file; false (and 0) when the text is none or no finite value.
bool zahlgut(std::string_view t, double& w) {
    double v = 0;
    // The fast reading counts only when it uses the whole text; "1.5x" stops before the x and goes
    // on to textzuzahl. from_chars also accepts "inf" and "nan", hence the test for a finite
    // value.
    const auto [p, fehler] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (fehler == std::errc() && p == t.data() + t.size() && std::isfinite(v)) {
        w = v;
        return true;
    }
    if (textzuzahl(t, v, true) && std::isfinite(v)) {
        w = v;
        return true;
    }
    w = 0;
    return false;
}

double zahl(std::string_view t) {
    double w = 0;
    (void)zahlgut(t, w);
    return w;
}

// Tries three readings in turn: a plain integer, textzuganzzahl, and at last a real whose fraction
// is cut off, so that a text only zahlgut can read as -3.7 gives -3. When all fail w is 0 and the
// result false, which lets callers put in their own default.
bool ganzgut(std::string_view t, std::int32_t& w) {
    std::int32_t v = 0;
    const auto [p, fehler] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (fehler == std::errc() && p == t.data() + t.size()) {
        w = v;
        return true;
    }
    if (textzuganzzahl(t, v, true)) {
        w = v;
        return true;
    }
    double d = 0;
    // The bound stays below the largest 32-bit integer, 2147483647, because converting a larger
    // double would be undefined.
    if (zahlgut(t, d) && std::fabs(d) < 2.0e9) {
        w = static_cast<std::int32_t>(std::trunc(d));
        return true;
    }
    w = 0;
    return false;
}

std::int32_t ganz(std::string_view t) {
    std::int32_t w = 0;
    (void)ganzgut(t, w);
    return w;
}

// Folds only the ASCII letters, independent of the locale; other characters must match byte for
// byte.
bool gleichohnefall(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto k = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
               return k(x) == k(y);
           });
}

std::string kleinschreibung(std::string_view t) {
    std::string s(t);
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return s;
}

void allesersetzen(std::string& t, std::string_view alt, std::string_view neu) {
    std::size_t p = 0;
    // The search goes on behind the inserted text, so a replacement that contains alt is not
    // replaced again and the loop ends. alt must not be empty, as an empty text is found at every
    // position.
    while ((p = t.find(alt, p)) != std::string::npos) {
        t.replace(p, alt.size(), neu);
        p += neu.size();
    }
}

void steuerzeichenersetzen(std::string& t) {
    if (t.find("%%") == std::string::npos) {
        return;
    }
    // Underline and overline switches have no counterpart in the text record and are dropped; the
    // signs are put in as characters. "%%c20 %%p0.1" becomes "Ø20 ±0.1".
    for (std::string_view c : {"%%u", "%%U", "%%o", "%%O"}) {
        allesersetzen(t, c, "");
    }
    allesersetzen(t, "%%d", "°");
    allesersetzen(t, "%%D", "°");
    allesersetzen(t, "%%p", "±");
    allesersetzen(t, "%%P", "±");
    allesersetzen(t, "%%c", "Ø");
    allesersetzen(t, "%%C", "Ø");
    // Comes after the letter codes, so the single percent sign it leaves cannot join with what
    // follows into a new code.
    allesersetzen(t, "%%%", "%");
}

int hexwert(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// Characters a file's code page lacks come as \U+XXXX.
std::string unicodeescapes(std::string_view t) {
    if (t.find("\\U+") == std::string_view::npos) {
        return std::string(t);
    }
    std::string s;
    s.reserve(t.size());
    for (std::size_t i = 0; i < t.size();) {
        // Needs the prefix and four hex digits in full: "\U+00D8" becomes "Ø", while a cut "\U+00"
        // stays in the text as it is.
        if (i + 7 <= t.size() && t.compare(i, 3, "\\U+") == 0) {
            char32_t c = 0;
            bool gut = true;
            for (std::size_t k = 3; k < 7; ++k) {
                const int h = hexwert(t[i + k]);
                gut = gut && h >= 0;
                // A bad digit counts as 0 merely to let the loop finish; gut is false by then and
                // the value is thrown away.
                c = c * 16 + static_cast<char32_t>(std::max(h, 0));
            }
            if (gut) {
                utf8anhaengen(s, c);
                i += 7;
                continue;
            }
        }
        s += t[i++];
    }
    return s;
}

void abbilden(const rdxfabbildung& m, double& x, double& y) {
    // The new x waits in nx because y still needs the old one. With a quarter turn (a 0, b -1, d
    // 1, e 0) the point (2, 0) goes to (0, 2).
    const double nx = m.a * x + m.b * y + m.c;
    y = m.d * x + m.e * y + m.f;
    x = nx;
}

// m after n: first n, then m.
rdxfabbildung nach(const rdxfabbildung& m, const rdxfabbildung& n) {
    // The order matters. A shift by 5 after a scale of 2 sends x = 1 to 7; the scale after the
    // shift would send it to 12.
    return {m.a * n.a + m.b * n.d, m.a * n.b + m.b * n.e, m.a * n.c + m.b * n.f + m.c,
            m.d * n.a + m.e * n.d, m.d * n.b + m.e * n.e, m.d * n.c + m.e * n.f + m.f};
}

// A Single field of a record from a double: clamped, 0 for no number.
float einfach(double v) {
    // Infinities become the largest float of their sign; a NaN fails both comparisons and becomes
    // 0. Finite values are clamped below because converting a double beyond the range of float is
    // undefined.
    if (!std::isfinite(v)) {
        return v > 0 ? std::numeric_limits<float>::max() : (v < 0 ? -std::numeric_limits<float>::max() : 0.0f);
    }
    return static_cast<float>(std::clamp(v, -static_cast<double>(std::numeric_limits<float>::max()),
                                         static_cast<double>(std::numeric_limits<float>::max())));
}

// Degrees to radians, brought into one turn first.
double bogen(double grad) {
    return std::fmod(grad, 360.0) * std::numbers::pi / 180.0;
}

rdxfabbildung verschiebung(double x, double y) {
    return {1, 0, x, 0, 1, y};
}

// One vertex of a polyline with the widths and the bulge of the segment
// that starts there.
struct rscheitel {
    double x = 0, y = 0, w1 = 0, w2 = 0, b = 0;
    // Only bit 2, not visible, is kept from a vertex; polyliniesegmente adds it to the flags of
    // the segment that starts there.
    std::int32_t flags = 0;
    bool mitfarbe = false;
    rcolor_ext farbe;
};

// The start into one turn and the counter-clockwise span to the end: 0
// for equal angles, 360 for angles whole turns apart.
void bogenspanne(double& anf, double ende, double& spanne) {
    // 350 to 10 degrees: the difference -340 is raised by 360 to a span of 20. 0 to 360: the
    // remainder is 0 but the difference is not, so the span is the whole 360.
    const double d = ende - anf;
    spanne = std::fmod(d, 360.0);
    if (spanne < 0) {
        spanne += 360;
    }
    if (spanne == 0 && d != 0) {
        spanne = 360;
    }
    anf = std::fmod(anf, 360.0);
}

}  // namespace

// ---------------------------------------------------------------- one import

class tdxfimport {
public:
    tdxfimport(tdxf& d, tdxfquelle& q, tdxffortschritt* f) : d_(d), zeilen_(q), fortschritt_(f) {
        arbeitslinie_.penw = einfach(rdxfeinstellungen{}.standardstiftbreite);
        initpolygon(arbeitspolygon_);
        arbeitspolygon_.schraffieren = 0;
        arbeitspolygon_.fuellfarbe = {0, 0, 0};
        arbeitspolygon_.fuellen = 5;
        arbeitspolygon_.mitumriss = schalternein;
        tmpy_.pyg.init();
    }
    void lesen();

private:
    enum class tklasse { linie, text, fuellung, keine };

    struct reigenschaften {                    // the common groups of one entity
        std::string layer;
        std::string linientyp;
        bool mitfarbe = false;
        std::int32_t farbindex = 0;
        // Bit 2 stands for an entity that is not to be seen in the plan view; aufloesen adds bit 1
        // for a look of its own and bit 2 for a hidden layer.
        std::int32_t flags = 0;
        void zuruecksetzen() {
            layer.assign("0");                 // the layer of an entity that names none
            linientyp.clear();
            mitfarbe = false;
            farbindex = 0;
            flags = 0;
        }
    };
    struct rstil {
        rcolor_ext farbe;
        std::int32_t art = 0;
        double laenge = 5.0;
        std::int32_t flags = 0;
    };
    // A layer with its colour number and line type name already looked up, so that entities need
    // no second search.
    struct rlayerinfo {
        rcolor_ext farbe;
        std::int32_t art = 0;
        double laenge = 5.0;
        bool sichtbar = true;
    };
    // The cells of an insert: basis (position and rotation) after the grid
    // shift and the scales.
    struct rzellen {
        rdxfabbildung basis;
        double sx = 1, sy = 1, spaltenabstand = 0, zeilenabstand = 0;
        std::int32_t spalten = 1, zeilen = 1;
        rdxfabbildung zelle(std::int32_t c, std::int32_t r) const {
            // A cell is scaled first, then shifted in the grid, then turned and placed. The
            // spacing is therefore not scaled: with sx 2 and a column distance of 10, x = 1 in
            // column 3 becomes 2 + 30 = 32 before the rotation.
            const rdxfabbildung s{sx, 0, c * spaltenabstand, 0, sy, r * zeilenabstand};
            return nach(basis, s);
        }
    };
    struct rinsertfarbe {                      // what an insert passes to objects of layer 0, colour 0
        rcolor_ext farbe;
        std::int32_t art = 0;
        double laenge = 5.0;
    };

    // Groups.
    bool lesegruppe();
    bool ist0(std::string_view name) const { return code_ == 0 && wert_ == name; }
    // Hands every group up to the next "0" group to f and leaves that "0" group current, unread by
    // f. Callers rely on this: after an entity they look at the current group instead of reading
    // on, or the start of the next entity would be lost. False means that the file ended first.
    template <class F>
    bool bis0(F f) {
        while (lesegruppe()) {
            if (code_ == 0) {
                return true;
            }
            f();
        }
        return false;
    }
    bool gemeinsam(reigenschaften& e);
    void befehlzaehlen(std::string_view name);

    // Sections.
    bool headerlesen();
    bool tableslesen();
    bool blockslesen();
    bool blocklesen();
    // naechste: the current group is the section's name, the entities follow.
    bool entitieslesen(bool naechste);

    // Entities.
    bool linielesen(bool punkt);
    bool kreislesen();
    bool bogenlesen();
    bool ellipselesen();
    bool splinelesen();
    bool solidlesen(std::string_view name);
    bool polylinielesen();
    bool lwpolylinielesen();
    bool textlesen();
    bool attriblesen();
    bool textartlesen(bool attribut);
    bool insertlesen(bool dimension);
    bool ueberspringen();

    // Tables.
    void tabellenaufbauen();
    const rlayerinfo& layerinfo(const std::string& name);
    void linientypeigenschaften(const std::string& name, std::int32_t& art, double& laenge);
    rstil aufloesen(const reigenschaften& e, tklasse k);
    bool standardfarbe(tklasse k) const;
    rcolor_ext standardfarbwert(tklasse k) const;

    // Output.
    bool platz(std::int64_t kosten);
    void grenze();
    void linieausgeben(tlinie_drwlet& l, std::int32_t flags);
    void textausgeben(ttexte_drwlet& t, std::int32_t flags);
    void polygonausgeben(tpolygon_drwlet& p, std::int32_t flags);
    // A block record of kosten units fits; false when it is skipped or over the limit.
    bool blockplatz(std::int64_t kosten, std::int32_t flags);
    void blockmerken(int index, std::int32_t flags);
    void linienvorgaben(tlinie_drwlet& l, const rstil& s) const;
    void fuellpolygonvorgaben(const rcolor_ext& farbe);
    void umrisspolygonvorgaben(const rstil& s);
    bool punkthinzu(tpolygon_drwlet& p, double x, double y);
    void bogenalslinien(double xm, double ym, double r, double anf, double ende, const rstil& s, float penw,
                        std::int32_t flags);
    int sehnenzahl(double spanne) const;
    void polyliniesegmente(const std::vector<rscheitel>& v, bool zu, const rstil& s);
    bool ausbuchtungssegment(double x1, double y1, double x2, double y2, double b, double& xm, double& ym,
                             double& r, double& anf, double& ende) const;
    std::string textwandeln(std::string_view roh) const;
    std::uint8_t symbolslot() const;

    // Blocks.
    int blocksuchen(const std::string& name) const;
    void blockkopieren(int nr, const rzellen& z, std::int32_t flags, const rinsertfarbe& f, int tiefe);
    void kopieausgeben(const tobjekt_drwlet& o, const rdxfabbildung& m, std::int32_t flags, const rinsertfarbe& f);

    tdxf& d_;
    tzeilenleser zeilen_;
    int code_ = keincode;
    // A view into the line reader, valid until the next lesegruppe. What is needed longer has to
    // be copied, as the assign calls of the entity readers do.
    std::string_view wert_;
    bool halt_ = false;                        // cancelled or over a limit
    // Kept apart from halt_ because a cancelled import does not by itself count as cut short,
    // whereas reaching a limit clears vollstaendiggeladen.
    bool abgebrochen_ = false;
    bool ende_ = false;                        // the end mark was read
    // datensaetze_ counts what is put out, to the drawing and to blocks alike; blockdaten_ counts
    // what blocks hold, including noted inserts. Each has its own limit in tdxf.
    std::int64_t datensaetze_ = 0, blockdaten_ = 0;
    tdxffortschritt* fortschritt_;
    reigenschaften e_;
    // Set when a table entry is read. The lookup tables are rebuilt at the next layer query, not
    // after each entry.
    bool tabellenneu_ = true;
    std::unordered_map<std::string, rlayerinfo> layerinfos_;
    std::unordered_map<std::string, std::pair<std::int32_t, double>> ltypen_;
    std::string letzterlayer_;
    // Points into layerinfos_ or at unbekannterlayer_ and is dropped whenever the map is rebuilt.
    const rlayerinfo* letzterlayerinfo_ = nullptr;
    rlayerinfo unbekannterlayer_;
    // Name to index in reclt_. Of several blocks with one name the first keeps it.
    std::unordered_map<std::string, int> blocknamen_;
    // Working records of the insert copies, apart from the arbeits records that the entity readers
    // fill.
    tlinie_drwlet tmpl_;
    ttexte_drwlet tmpt_;
    tpolygon_drwlet tmpy_;

    // What the file leaves while it is read.
    bool globalfehler_ = false;    // the file ended before its end mark
    std::int32_t anzinserts_ = 0;  // index of the block being read
    bool fuerinsert_ = false;      // records go to the block list
    bool binindoblocks_ = false;
    bool pltscalegesetzt_ = false;
    bool utf8texte_ = false;  // $ACADVER AC1021 and later
    double faktorpapierbereich_ = 1.0;
    double dxfxmin_ = 0, dxfymin_ = 0, dxfxmax_ = 0, dxfymax_ = 0;
    double dxfblattbreite_ = 0, dxfblatthoehe_ = 0;
    double stdanfdicke_ = 0, stdenddicke_ = 0;            // widths of the polyline being read
    TObjektliste blockobjekte_;                           // the objects of every block
    std::vector<std::unique_ptr<treclinietexte>> reclt_;  // at most 2001 blocks
    tlinie_drwlet arbeitslinie_{};                        // working records
    ttexte_drwlet arbeitstext_{};
    tpolygon_drwlet arbeitspolygon_{};
};

bool tdxfimport::lesegruppe() {
    std::string_view z;
    bool mitende = false;
    // The code line must be complete, as a value has to follow it. The value line below may be cut
    // by the end of the file, so a last "EOF" without a line end is still read.
    if (!zeilen_.zeile(z, mitende) || !mitende) {
        globalfehler_ = true;  // nothing left, or the code line cut
        return false;
    }
    // The code is converted before the value is fetched, because the next call of zeile may
    // overwrite the text behind z.
    code_ = codezahl(getrimmt(z));
    if (!zeilen_.zeile(z, mitende)) {
        globalfehler_ = true;
        return false;
    }
    wert_ = getrimmt(z);
    return true;
}

// Takes the groups that all entities share; the readers call it from their default branch, after
// their own codes. It adds bits to flags and clears none, so a later group cannot make an entity
// visible again.
bool tdxfimport::gemeinsam(reigenschaften& e) {
    switch (code_) {
    case 8: e.layer.assign(wert_); return true;
    case 6: e.linientyp.assign(wert_); return true;
    case 62:
        e.mitfarbe = true;
        e.farbindex = ganz(wert_);
        return true;
    case 67:
        if (ganz(wert_) == 1) {
            e.flags |= 2;                      // paper space
        }
        return true;
    case 210:
    case 220:
        if (zahl(wert_) != 0) {
            e.flags |= 2;                      // drawn in another plane
        }
        return true;
    default: return false;
    }
}

void tdxfimport::befehlzaehlen(std::string_view name) {
    // The counter stays at its maximum instead of overflowing.
    if (d_.anzbefehle < std::numeric_limits<std::int32_t>::max()) {
        ++d_.anzbefehle;
    }
    // The progress object can end the import by returning false. Nothing is thrown: halt_ makes
    // the output methods refuse further records and the loops run out.
    if (fortschritt_ != nullptr && !fortschritt_->weiter(d_.anzbefehle, name)) {
        halt_ = true;
        abgebrochen_ = true;
    }
}

// ---------------------------------------------------------------- tables

void tdxfimport::tabellenaufbauen() {
    ltypen_.clear();
    for (const tltype& t : d_.ltype) {
        // The line types come first because the layers below look their own up here. A name given
        // twice keeps its first entry, and the pattern length is held between 5 and 10.
        ltypen_.try_emplace(t.name, t.art, std::clamp(t.laenge, 5.0, 10.0));
    }
    layerinfos_.clear();
    for (const tlayer& l : d_.layer) {
        rlayerinfo i;
        i.farbe = getacifarbe(l.farbnr);
        linientypeigenschaften(l.ltypename, i.art, i.laenge);
        // A layer that is switched off carries a negative colour number; bit 1 of its flags means
        // frozen. Either one hides its objects.
        i.sichtbar = l.farbnr >= 0 && (l.meibits & 1) == 0;
        const auto [p, neu] = layerinfos_.try_emplace(l.name, i);
        if (!neu && !i.sichtbar) {
            p->second.sichtbar = false;        // any layer of that name off or frozen
        }
    }
    letzterlayerinfo_ = nullptr;
    tabellenneu_ = false;
}

const tdxfimport::rlayerinfo& tdxfimport::layerinfo(const std::string& name) {
    if (tabellenneu_) {
        tabellenaufbauen();
    }
    // Consecutive entities often lie on one layer, so the last answer is kept and spares the
    // search. The rebuild above has to come first, since it clears this pointer.
    if (letzterlayerinfo_ != nullptr && name == letzterlayer_) {
        return *letzterlayerinfo_;
    }
    const auto p = layerinfos_.find(name);
    letzterlayer_ = name;
    // A layer missing from the table is no error: its objects get the default colour, line type 0
    // and stay visible.
    letzterlayerinfo_ = p != layerinfos_.end() ? &p->second : &unbekannterlayer_;
    return *letzterlayerinfo_;
}

void tdxfimport::linientypeigenschaften(const std::string& name, std::int32_t& art, double& laenge) {
    const auto p = ltypen_.find(name);
    if (p == ltypen_.end()) {
        art = 0;
        laenge = 5.0;
        return;
    }
    art = p->second.first;
    laenge = p->second.second;
}

bool tdxfimport::standardfarbe(tklasse k) const {
    switch (k) {
    case tklasse::linie: return d_.einstellungen.mitstandardfarbelinien == schalterja;
    case tklasse::text: return d_.einstellungen.mitstandardfarbetexte == schalterja;
    case tklasse::fuellung: return d_.einstellungen.mitstandardfarbefuellung == schalterja;
    default: return false;
    }
}

rcolor_ext tdxfimport::standardfarbwert(tklasse k) const {
    switch (k) {
    case tklasse::linie: return d_.einstellungen.stdline;
    case tklasse::text: return d_.einstellungen.stdtext;
    default: return d_.einstellungen.stdpoly;
    }
}

tdxfimport::rstil tdxfimport::aufloesen(const reigenschaften& e, tklasse k) {
    rstil s;
    s.flags = e.flags;
    const rlayerinfo& l = layerinfo(e.layer);
    // Bit 1 marks a look that an insert must not replace. An object on layer "0" without a colour,
    // or with colour 0, leaves it clear and takes the insert's look later; any other layer or a
    // colour of its own sets it.
    if (e.layer != "0") {
        s.flags |= 1;
    }
    if (!l.sichtbar) {
        s.flags |= 2;
    }
    s.farbe = l.farbe;
    s.art = l.art;
    s.laenge = l.laenge;
    // The layer's line type holds unless the entity names one. An unknown name gives line type 0
    // with length 5, not the layer's.
    if (!e.linientyp.empty() && !gleichohnefall(e.linientyp, "BYLAYER")) {
        linientypeigenschaften(e.linientyp, s.art, s.laenge);
    }
    // A standard colour from the settings beats both the layer's and the entity's colour for that
    // class of object.
    if (standardfarbe(k)) {
        s.farbe = standardfarbwert(k);
    } else if (e.mitfarbe && e.farbindex != 256) {
        // 256 is the layer's colour; 0 the block's, which an insert passes on.
        s.farbe = getacifarbe(e.farbindex);
        if (e.farbindex != 0) {
            s.flags |= 1;
        }
    }
    return s;
}

// ---------------------------------------------------------------- output

void tdxfimport::grenze() {
    // Ends the import at a limit. What was put out before stays in the drawing, marked as
    // incomplete.
    d_.vollstaendiggeladen = false;
    halt_ = true;
}

bool tdxfimport::platz(std::int64_t kosten) {
    // The cost is added before the test and also for hidden objects, so the work is bounded even
    // when nothing visible results.
    datensaetze_ += kosten;
    if (datensaetze_ > d_.maxdatensaetze) {
        grenze();
        return false;
    }
    return true;
}

bool tdxfimport::blockplatz(std::int64_t kosten, std::int32_t flags) {
    // Hidden objects are not stored at all and cost nothing here; an insert has none to skip
    // later.
    if ((flags & 2) != 0) {
        return false;
    }
    blockdaten_ += kosten;
    if (blockdaten_ > d_.maxblockdaten) {
        grenze();
        return false;
    }
    return true;
}

void tdxfimport::blockmerken(int index, std::int32_t flags) {
    // The flags fit a byte, being made of bits 1 and 2. blockplatz has already turned away bit 2,
    // so what is left to read in kopieausgeben is bit 1.
    blockobjekte_.get(index).janein = static_cast<std::uint8_t>(flags);
}

void tdxfimport::linieausgeben(tlinie_drwlet& l, std::int32_t flags) {
    // halt_ is tested first so that nothing is counted or put out after a stop, even if the
    // calling loop still finishes its round.
    if (halt_ || !platz(1)) {
        return;
    }
    // The switch between the two targets: fuerinsert_ is true throughout the BLOCKS section, where
    // the same entity readers fill the block list instead of the drawing.
    if (!fuerinsert_) {
        d_.addierelinie(l, flags);
    } else if (blockplatz(1, flags)) {
        blockmerken(blockobjekte_.addline(l), flags);
    }
}

void tdxfimport::textausgeben(ttexte_drwlet& t, std::int32_t flags) {
    if (halt_ || !platz(1)) {
        return;
    }
    if (!fuerinsert_) {
        d_.addieretext(t, flags);
    } else if (blockplatz(1, flags)) {
        blockmerken(blockobjekte_.addtext(t), flags);
    }
}

void tdxfimport::polygonausgeben(tpolygon_drwlet& p, std::int32_t flags) {
    // A polygon costs one unit and one more for each point, a rectangle 5, because its memory
    // grows with the points.
    const std::int64_t kosten = 1 + p.pyg.getanz();
    if (halt_ || !platz(kosten)) {
        return;
    }
    if (!fuerinsert_) {
        d_.addierepolygon(p, flags);
    } else if (blockplatz(kosten, flags)) {
        blockmerken(blockobjekte_.addpolygon(p), flags);
    }
}

void tdxfimport::linienvorgaben(tlinie_drwlet& l, const rstil& s) const {
    // The record is used again for line after line, so it is reset before the style is set.
    // Coordinates, and a pen width other than the standard one, must be set after this call.
    initlinie(l);
    l.penw = einfach(d_.einstellungen.standardstiftbreite);
    l.myrgb = s.farbe;
    l.artstrichel = s.art;
    l.strichellaenge = einfach(s.laenge);
}

// Prepares the shared polygon as a filled area without outline, marked by fuellen 5, which
// kopieausgeben tests. It empties the point list, so points are added only afterwards.
void tdxfimport::fuellpolygonvorgaben(const rcolor_ext& farbe) {
    tpolygon_drwlet& p = arbeitspolygon_;
    initpolygon(p);
    p.pyg.init();
    p.schraffieren = 0;
    p.fuellfarbe = farbe;
    p.fuellen = 5;
    p.mitumriss = schalternein;
    p.schliessen = 5;
}

// The counterpart for open outlines such as ellipses and splines, marked by fuellen 6: the colour
// goes to the outline pen. Here too the point list is emptied, and points set before the call are
// gone.
void tdxfimport::umrisspolygonvorgaben(const rstil& s) {
    tpolygon_drwlet& p = arbeitspolygon_;
    initpolygon(p);
    p.pyg.init();
    p.schraffieren = 0;
    p.fuellfarbe = {0, 0, 0};
    p.fuellen = 6;
    p.mitumriss = schalterja;
    p.schliessen = 6;
    p.myumrisstift = {einfach(d_.einstellungen.standardstiftbreite), s.farbe.r, s.farbe.g, s.farbe.b};
    p.rahmartst = s.art;
    p.rahmlstrich = einfach(s.laenge);
    p.schraffstrichelung.artst = s.art;
    p.schraffstrichelung.lstrich = einfach(s.laenge);
}

// False when the list is full: the rest of the outline is lost.
bool tdxfimport::punkthinzu(tpolygon_drwlet& p, double x, double y) {
    if (p.pyg.add(x, y) == 0) {
        d_.vollstaendiggeladen = false;
        return false;
    }
    return true;
}

int tdxfimport::sehnenzahl(double spanne) const {
    // The setting is the number of chords of a full circle. At 36, an arc of 90 degrees gets 9
    // chords; one of 10 degrees would get 1 and is raised to 3. The clamp keeps the result between
    // 3 and 3600 for spans up to one turn.
    const double n = std::nearbyint(spanne * std::clamp(d_.einstellungen.autocad_kreisteilung, 1, 3600) / 360.0);
    return std::max(3, static_cast<int>(n));
}

void tdxfimport::bogenalslinien(double xm, double ym, double r, double anf, double ende, const rstil& s,
                                float penw, std::int32_t flags) {
    // Sine and cosine of an infinite angle are NaN and would spread into each chord, so such an
    // arc is left out.
    if (!std::isfinite(xm) || !std::isfinite(ym) || !std::isfinite(r) || !std::isfinite(anf) ||
        !std::isfinite(ende)) {
        return;
    }
    // Angles are brought into one turn first: a huge angle asks for no more
    // chords than a circle has.
    double spanne = 0;
    bogenspanne(anf, ende, spanne);
    const int teile = sehnenzahl(spanne);
    tlinie_drwlet& l = arbeitslinie_;
    linienvorgaben(l, s);
    l.penw = penw;
    const double a0 = anf * std::numbers::pi / 180, da = spanne * std::numbers::pi / 180;
    // Every chord starts at the end point computed for the one before, which leaves no gaps
    // between them.
    double xa = xm + r * std::cos(a0), ya = ym + r * std::sin(a0);
    for (int i = 1; i <= teile && !halt_; ++i) {
        const double w = a0 + da * i / teile;
        const double xb = xm + r * std::cos(w), yb = ym + r * std::sin(w);
        l.x1 = xa;
        l.y1 = ya;
        l.x2 = xb;
        l.y2 = yb;
        linieausgeben(l, flags);
        xa = xb;
        ya = yb;
    }
}

bool tdxfimport::ausbuchtungssegment(double x1, double y1, double x2, double y2, double b, double& xm,
                                     double& ym, double& r, double& anf, double& ende) const {
    const double dx = x2 - x1, dy = y2 - y1;
    const double laenge = std::hypot(dx, dy);
    // Written as a negated comparison so that a NaN length is refused too. Two equal vertices have
    // no direction and give no arc.
    if (!(laenge > 0) || !std::isfinite(laenge) || !std::isfinite(b)) {
        return false;
    }
    // S on the right of P1 -> P2 for a positive bulge.
    const double h = b * laenge / 2;
    // The bulge is the arc's height divided by half the chord. From (0, 0) to (2, 0) with bulge 1
    // the height is 1 and S is (1, -1); the circle below then has its centre at (1, 0), radius 1,
    // and the arc runs from 180 to 0 degrees through 270.
    const double sx = (x1 + x2) / 2 + h * dy / laenge, sy = (y1 + y2) / 2 - h * dx / laenge;
    // The circle through P1, S and P2.
    const double ax = x1, ay = y1, bx = sx, by = sy, cx = x2, cy = y2;
    const double det = 2 * (ax * (by - cy) + bx * (cy - ay) + cx * (ay - by));
    // The determinant is 0 when the three points lie on one straight line, which has no circle.
    if (det == 0 || !std::isfinite(det)) {
        return false;
    }
    const double a2 = ax * ax + ay * ay, b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
    xm = (a2 * (by - cy) + b2 * (cy - ay) + c2 * (ay - by)) / det;
    ym = (a2 * (cx - bx) + b2 * (ax - cx) + c2 * (bx - ax)) / det;
    r = std::hypot(ax - xm, ay - ym);
    const double w1 = std::atan2(y1 - ym, x1 - xm) * 180 / std::numbers::pi;
    const double w2 = std::atan2(y2 - ym, x2 - xm) * 180 / std::numbers::pi;
    // Arcs are drawn counter-clockwise, so a negative bulge swaps the ends. anf then belongs to
    // P2, which polyliniesegmente allows for when it varies the width.
    anf = b > 0 ? w1 : w2;
    ende = b > 0 ? w2 : w1;
    return std::isfinite(xm) && std::isfinite(ym) && std::isfinite(r);
}

std::string tdxfimport::textwandeln(std::string_view roh) const {
    std::string t;
    if (utf8texte_) {
        // Bytes that are no UTF-8 keep their one-byte meaning.
        std::size_t pos = 0;
        t.reserve(roh.size());
        while (pos < roh.size()) {
            std::size_t vorher = pos;
            const char32_t c = utf8lesen(roh, pos, tfehlerbyte::eigenerwert);
            // A genuine UTF-8 character from 0x80 to 0xFF takes two bytes. If only one was
            // consumed, it was a stray byte of an older code page: a lone 0xD8 becomes "Ø", just
            // like the correct pair C3 98.
            if (c >= 0x80 && c <= 0xFF && pos == vorher + 1) {
                utf8anhaengen(t, windows1252zeichen(static_cast<unsigned char>(roh[vorher]), tcp1252luecke::ersatzzeichen));
            } else {
                utf8anhaengen(t, c);
            }
        }
    } else {
        t = windows1252zuutf8(roh, tcp1252luecke::ersatzzeichen);
    }
    // Escapes are plain ASCII and survive the decoding above, so one pass here serves both
    // encodings.
    t = unicodeescapes(t);
    if (d_.einstellungen.alsanifontlesen == schalternein) {
        t = oemzuansi(t);
    }
    return t;
}

// The first slot holding a Windows "Symbol" font, for the Greek styles.
std::uint8_t tdxfimport::symbolslot() const {
    // Starts at slot 1 because 0 is the answer when no such font is loaded.
    for (int n = 1; n < schriftslotanzahl; ++n) {
        const auto& s = schriftzustand.zeichensaetze[static_cast<std::size_t>(n)];
        if (s && s->artset == 1 && s->charsetgeladen && kleinschreibung(s->charname).find("symbol") != std::string::npos) {
            return static_cast<std::uint8_t>(n);
        }
    }
    return 0;
}

// ---------------------------------------------------------------- sections

void tdxfimport::lesen() {
    tdxf& d = d_;
    // Layers, line types and the counter start anew with each import, and the result counts as
    // complete until something is lost.
    d.vollstaendiggeladen = true;
    d.layer.clear();
    d.ltype.clear();
    d.anzbefehle = 0;
    while (!halt_ && !ende_) {
        if (!lesegruppe()) {
            break;
        }
        if (ist0("EOF")) {
            ende_ = true;
            break;
        }
        // Whatever is not the start of a section is passed over group by group. This also skips
        // sections with other names: their groups run through here until the next SECTION or the
        // end mark.
        if (!ist0("SECTION")) {
            continue;
        }
        if (!lesegruppe()) {
            break;
        }
        if (ist0("EOF")) {
            ende_ = true;
            break;
        }
        if (code_ != 2) {
            continue;
        }
        bool gut = true;
        if (wert_ == "HEADER") {
            gut = headerlesen();
        } else if (wert_ == "TABLES") {
            gut = tableslesen();
        } else if (wert_ == "BLOCKS") {
            gut = blockslesen();
            anzinserts_ -= 1;
            fuerinsert_ = false;
            binindoblocks_ = false;
        } else if (wert_ == "ENTITIES") {
            fuerinsert_ = false;
            binindoblocks_ = false;
            gut = entitieslesen(true);
        }
        if (!gut) {
            break;
        }
    }
    // A file that stops before its end mark was cut short.
    if (!ende_ && !abgebrochen_) {
        d.vollstaendiggeladen = false;
    }
}

bool tdxfimport::headerlesen() {
    dxfxmax_ = dxfymax_ = -1;
    dxfxmin_ = dxfymin_ = 1;
    if (!lesegruppe()) {
        return false;
    }
    for (;;) {
        if (ist0("ENDSEC")) {
            break;
        }
        if (ist0("EOF")) {
            ende_ = true;
            break;
        }
        // Groups outside a header variable are skipped; group 9 carries the name of the next
        // variable.
        if (code_ != 9) {
            if (!lesegruppe()) {
                return false;
            }
            continue;
        }
        const std::string name(wert_);
        const bool bekannt =
            name == "$LIMMIN" || name == "$LIMMAX" || name == "$PSLTSCALE" || name == "$LTSCALE" || name == "$ACADVER";
        if (bekannt) {
            befehlzaehlen(name);
        }
        // Reads the values of one variable. The loop ends on the next variable name or "0" group
        // and leaves it current for the outer loop, which must not read on before looking at it.
        while (lesegruppe()) {
            if (code_ == 0 || code_ == 9) {
                break;
            }
            if (name == "$LIMMIN" && code_ == 10) {
                dxfxmin_ = zahl(wert_);
            } else if (name == "$LIMMIN" && code_ == 20) {
                dxfymin_ = zahl(wert_);
            } else if (name == "$LIMMAX" && code_ == 10) {
                dxfxmax_ = zahl(wert_);
            } else if (name == "$LIMMAX" && code_ == 20) {
                dxfymax_ = zahl(wert_);
            } else if (name == "$PSLTSCALE" && code_ == 70 && ganz(wert_) == 0) {
                pltscalegesetzt_ = true;
            } else if (name == "$LTSCALE" && code_ == 40) {
                double w = 0;
                faktorpapierbereich_ = zahlgut(wert_, w) ? w : 1.0;
            } else if (name == "$ACADVER" && code_ == 1) {
                // From AutoCAD 2007 (AC1021) on texts are UTF-8.
                const std::string_view v = wert_;
                std::int32_t nummer = 0;
                // "AC1015" gives 1015 and one-byte texts, "AC1021" and higher give UTF-8. Texts
                // are converted as they are read, so the variable has to come before them, as it
                // does with the header in front.
                utf8texte_ = v.size() > 2 && v.substr(0, 2) == "AC" && ganzgut(v.substr(2), nummer) && nummer >= 1021;
            }
        }
        // The loop above also ends when the file does; the flag tells this from an ordinary next
        // group.
        if (globalfehler_) {
            return false;
        }
    }
    dxfblattbreite_ = dxfxmax_ - dxfxmin_;
    dxfblatthoehe_ = dxfymax_ - dxfymin_;
    return true;
}

bool tdxfimport::tableslesen() {
    tdxf& d = d_;
    if (!lesegruppe()) {
        return false;
    }
    for (;;) {
        if (halt_) {
            return false;
        }
        if (ist0("ENDSEC")) {
            return true;
        }
        if (ist0("EOF")) {
            ende_ = true;
            return true;
        }
        const bool linientyp = ist0("LTYPE"), ebene = ist0("LAYER");
        if (!linientyp && !ebene) {
            if (!lesegruppe()) {
                return false;
            }
            continue;
        }
        befehlzaehlen(linientyp ? "LTYPE" : "LAYER");
        // Entities read after a further table must not go on using the old lookup maps.
        tabellenneu_ = true;
        bool begonnen = false;
        const bool gut = bis0([&] {
            if (code_ == 2) {
                // A new entry; beyond the table's room the last one is overwritten.
                const std::size_t anzahl = linientyp ? d.ltype.size() : d.layer.size();
                if (anzahl >= static_cast<std::size_t>(maxtabelle)) {
                    d.vollstaendiggeladen = false;
                } else if (linientyp) {
                    d.ltype.emplace_back();
                } else {
                    d.layer.emplace_back();
                }
                begonnen = true;
                if (linientyp) {
                    d.ltype.back() = {std::string(wert_), 0, 5.0};
                } else {
                    d.layer.back() = {std::string(wert_), "", 1, 0};
                }
                return;
            }
            // Groups before the name belong to no entry yet; they would change the entry before,
            // or reach into an empty list.
            if (!begonnen) {
                return;
            }
            if (linientyp) {
                tltype& t = d.ltype.back();
                // Group 3 shows the pattern as a small picture. Two dots in a row are tested first
                // and give 3, dashes with a blank between them 1, a dash followed by a dot 2. "__
                // . __ ." contains no "_ _" and so comes out as 2; a text with none of these stays
                // 0.
                if (code_ == 3) {
                    if (wert_.find("..") != std::string_view::npos) {
                        t.art = 3;
                    } else if (wert_.find("_ _") != std::string_view::npos || wert_.find("- -") != std::string_view::npos) {
                        t.art = 1;
                    } else if (wert_.find("__ .") != std::string_view::npos ||
                               wert_.find("-- .") != std::string_view::npos) {
                        t.art = 2;
                    }
                } else if (code_ == 40) {
                    double w = 0;
                    // A length of 12.7 becomes 10 and 0.5 becomes 5; an unreadable one counts as
                    // 5.
                    t.laenge = std::clamp(zahlgut(wert_, w) ? w : 5.0, 5.0, 10.0);
                }
                return;
            }
            tlayer& l = d.layer.back();
            std::int32_t w = 0;
            if (code_ == 6) {
                l.ltypename.assign(wert_);
            } else if (code_ == 62) {
                // The sign is kept, as a negative number marks the layer as switched off. An
                // unreadable number becomes 250, while a layer without this group keeps the 1 set
                // above.
                l.farbnr = ganzgut(wert_, w) ? w : 250;
            } else if (code_ == 70) {
                l.meibits = ganzgut(wert_, w) ? w : 0;
            }
        });
        if (!gut) {
            return false;
        }
    }
}

bool tdxfimport::blockslesen() {
    fuerinsert_ = true;
    // A further BLOCKS section goes on after the blocks of the ones before.
    anzinserts_ = std::min(static_cast<std::int32_t>(reclt_.size()), maxbloecke - 1);
    if (!lesegruppe()) {
        return false;
    }
    for (;;) {
        if (halt_) {
            return false;
        }
        if (ist0("ENDSEC")) {
            return true;
        }
        if (ist0("EOF")) {
            ende_ = true;
            return true;
        }
        if (ist0("BLOCK")) {
            if (!blocklesen()) {
                return false;
            }
            // blocklesen leaves the group that ended the block current. ENDBLK is consumed by the
            // reading below; another mark is examined again at the top, where it ends the section.
            if (!ist0("ENDBLK")) {
                continue;                      // ENDSEC or the end mark without ENDBLK
            }
        }
        if (!lesegruppe()) {
            return false;
        }
    }
}

bool tdxfimport::blocklesen() {
    const auto nr = static_cast<std::size_t>(anzinserts_);
    if (reclt_.size() <= nr) {
        reclt_.push_back(std::make_unique<treclinietexte>());
    } else {
        // The last record is used again: its old name no longer leads here.
        const auto p = blocknamen_.find(reclt_[nr]->bezei);
        // Only an entry that leads to this record is removed. If the name belongs to an earlier
        // block, that one stays reachable.
        if (p != blocknamen_.end() && p->second == static_cast<int>(nr)) {
            blocknamen_.erase(p);
        }
    }
    treclinietexte& r = *reclt_[nr];
    // Also empties the inserts noted for the block that had this record before.
    r = {};
    r.objnr1 = r.objnr2 = blockobjekte_.count();
    // The header ends at the first "0" group; an attribute definition that
    // follows is an entity of the block and changes nothing of it.
    const bool gut = bis0([&] {
        switch (code_) {
        case 2:
        case 3: r.bezei.assign(wert_); break;
        case 8: r.mylayername.assign(wert_); break;
        case 10: r.x = zahl(wert_); break;
        case 20: r.y = zahl(wert_); break;
        case 67:
            // A paper space block: it is read like others, but its inserts copy nothing.
            if ((ganz(wert_) & 1) != 0) {
                r.binsichtbar = false;
            }
            break;
        default: break;
        }
    });
    if (!gut) {
        return false;
    }
    // Entered before the contents are read, so an insert of the block into itself finds it while
    // its object range is still empty. try_emplace leaves an earlier block of that name in place.
    blocknamen_.try_emplace(r.bezei, static_cast<int>(nr));
    binindoblocks_ = true;
    const bool inhalt = entitieslesen(false);   // the block's first entity is current
    binindoblocks_ = false;
    // Set even if the contents broke off, so that the range matches what was stored.
    r.objnr2 = blockobjekte_.count();
    if (!inhalt) {
        return false;
    }
    if (anzinserts_ >= maxbloecke - 1) {
        d_.vollstaendiggeladen = false;  // further blocks overwrite the last record
    } else {
        anzinserts_ += 1;
    }
    return true;
}

bool tdxfimport::entitieslesen(bool naechste) {
    if (naechste && !lesegruppe()) {
        return false;
    }
    // At the top of each round the current group has not been looked at yet. Entity readers end on
    // the next "0" group, hence the continue without reading; only groups nobody took are passed
    // by the reading at the bottom.
    while (!halt_) {
        if (code_ == 0) {
            if (wert_ == "ENDSEC") {
                return true;
            }
            if (wert_ == "EOF") {
                ende_ = true;
                return true;
            }
            // Ends the contents only inside a block; in the ENTITIES section a stray ENDBLK is
            // skipped.
            if (wert_ == "ENDBLK" && binindoblocks_) {
                return true;
            }
            const std::string_view n = wert_;
            bool gut = true, genommen = true;
            if (n == "LINE") {
                gut = linielesen(false);
            } else if (n == "POINT") {
                gut = linielesen(true);
            } else if (n == "TEXT") {
                gut = textlesen();
            } else if (n == "POLYLINE") {
                gut = polylinielesen();
            } else if (n == "LWPOLYLINE") {
                gut = lwpolylinielesen();
            } else if (n == "VERTEX") {
                gut = ueberspringen();         // a vertex outside a polyline
            } else if (n == "CIRCLE") {
                gut = kreislesen();
            } else if (n == "ELLIPSE") {
                gut = ellipselesen();
            } else if (n == "SPLINE") {
                gut = splinelesen();
            } else if (n == "ARC") {
                gut = bogenlesen();
            } else if (n == "SOLID" || n == "TRACE") {
                // The name is passed as a literal because n is a view into the reader, which
                // solidlesen moves on before it reports the name.
                gut = solidlesen(n == "SOLID" ? "SOLID" : "TRACE");
            } else if (n == "INSERT") {
                gut = insertlesen(false);
            } else if (n == "DIMENSION") {
                gut = insertlesen(true);
            } else {
                // An entity type that is not drawn: its groups are passed over one at a time until
                // the next "0" group.
                genommen = false;
            }
            if (genommen) {
                if (!gut) {
                    return false;
                }
                continue;
            }
        }
        if (!lesegruppe()) {
            return false;
        }
    }
    return false;
}

bool tdxfimport::ueberspringen() {
    return bis0([] {});
}

// ---------------------------------------------------------------- entities

bool tdxfimport::linielesen(bool punkt) {
    // e_ is shared by all entity readers; without the reset, layer and colour of the entity before
    // would carry over.
    e_.zuruecksetzen();
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    const bool gut = bis0([&] {
        switch (code_) {
        case 10: x1 = zahl(wert_); break;
        case 20: y1 = zahl(wert_); break;
        case 11: x2 = zahl(wert_); break;
        case 21: y2 = zahl(wert_); break;
        default: gemeinsam(e_); break;
        }
    });
    if (!gut) {
        return false;
    }
    befehlzaehlen(punkt ? "POINT" : "LINE");
    const rstil s = aufloesen(e_, tklasse::linie);
    tlinie_drwlet& l = arbeitslinie_;
    linienvorgaben(l, s);
    l.x1 = x1;
    l.y1 = y1;
    // A point is a line whose two ends coincide, so it needs no record type of its own.
    l.x2 = punkt ? x1 : x2;
    l.y2 = punkt ? y1 : y2;
    linieausgeben(l, s.flags);
    return true;
}

bool tdxfimport::kreislesen() {
    e_.zuruecksetzen();
    double x = 0, y = 0, r = 0;
    const bool gut = bis0([&] {
        switch (code_) {
        case 10: x = zahl(wert_); break;
        case 20: y = zahl(wert_); break;
        case 40: r = zahl(wert_); break;
        default: gemeinsam(e_); break;
        }
    });
    if (!gut) {
        return false;
    }
    befehlzaehlen("CIRCLE");
    const rstil s = aufloesen(e_, tklasse::linie);
    tlinie_drwlet& l = arbeitslinie_;
    linienvorgaben(l, s);
    // A circle is a line record with tuep 3: the centre as first point and a point of the rim as
    // second. Centre (10, 5) and radius 3 give (10, 5) and (13, 5). Mapping both points, as for
    // any line, carries it through an insert.
    l.tuep = 3;
    l.x1 = x;
    l.y1 = y;
    l.x2 = x + r;
    l.y2 = y;
    linieausgeben(l, s.flags);
    return true;
}

bool tdxfimport::bogenlesen() {
    e_.zuruecksetzen();
    double x = 0, y = 0, r = 0, anf = 0, ende = 0;
    const bool gut = bis0([&] {
        switch (code_) {
        case 10: x = zahl(wert_); break;
        case 20: y = zahl(wert_); break;
        case 40: r = zahl(wert_); break;
        case 50: anf = zahl(wert_); break;
        case 51: ende = zahl(wert_); break;
        default: gemeinsam(e_); break;
        }
    });
    if (!gut) {
        return false;
    }
    befehlzaehlen("ARC");
    const rstil s = aufloesen(e_, tklasse::linie);
    bogenalslinien(x, y, r, anf, ende, s, einfach(d_.einstellungen.standardstiftbreite), s.flags);
    return true;
}

bool tdxfimport::ellipselesen() {
    e_.zuruecksetzen();
    // Marks values the entity has not given. If centre, axis or ratio is missing, the ellipse is
    // counted but not drawn.
    constexpr double ungesetzt = -1e33;
    double xm = ungesetzt, ym = ungesetzt, ax = ungesetzt, ay = ungesetzt, verhaeltnis = ungesetzt;
    double anf = 0, ende = 2 * std::numbers::pi;
    const bool gut = bis0([&] {
        switch (code_) {
        case 10: xm = zahl(wert_); break;
        case 20: ym = zahl(wert_); break;
        case 11: ax = zahl(wert_); break;
        case 21: ay = zahl(wert_); break;
        case 40: verhaeltnis = zahl(wert_); break;
        case 41: anf = zahl(wert_); break;
        case 42: ende = zahl(wert_); break;
        default: gemeinsam(e_); break;
        }
    });
    if (!gut) {
        return false;
    }
    befehlzaehlen("ELLIPSE");
    if (xm == ungesetzt || ym == ungesetzt || ax == ungesetzt || ay == ungesetzt || verhaeltnis == ungesetzt) {
        return true;
    }
    // Point at parameter p: centre + major axis cos p + minor axis sin p,
    // the minor axis the major turned a quarter and scaled by the ratio.
    constexpr double voll = 2 * std::numbers::pi;
    // The parameters are in radians. From 3π/2 to π/2 the difference -π becomes a span of π across
    // 0. The default 0 to 2π leaves the remainder 0 and is raised to the whole ellipse.
    double spanne = std::fmod(ende - anf, voll);
    if (!(spanne > 0)) {
        spanne += voll;                        // equal parameters: the whole ellipse
    }
    if (!std::isfinite(spanne)) {
        return true;
    }
    const double p0 = std::fmod(anf, voll);
    // The minor axis is the major one turned left by a quarter: (4, 0) with ratio 0.5 gives (0,
    // 2).
    const double bx = -ay * verhaeltnis, by = ax * verhaeltnis;
    const rstil s = aufloesen(e_, tklasse::linie);
    umrisspolygonvorgaben(s);
    tpolygon_drwlet& p = arbeitspolygon_;
    constexpr int punkte = 50;
    for (int i = 0; i < punkte; ++i) {
        // Dividing by one less than the number of points puts the first and the last exactly on
        // the ends of the arc, with 49 chords between them.
        const double t = p0 + spanne * i / (punkte - 1);
        (void)punkthinzu(p, xm + ax * std::cos(t) + bx * std::sin(t), ym + ay * std::cos(t) + by * std::sin(t));
    }
    polygonausgeben(p, s.flags);
    return true;
}

bool tdxfimport::splinelesen() {
    e_.zuruecksetzen();
    tpolygon_drwlet& p = arbeitspolygon_;
    // The points are collected straight in the working polygon, so it has to be emptied first.
    p.pyg.init();
    double x = 0;
    bool mitx = false, voll = false;
    const bool gut = bis0([&] {
        switch (code_) {
        case 10:
            x = zahl(wert_);
            mitx = true;
            break;
        case 20:
            // A point needs its x before its y; a lone group 20 is ignored. Once the list is full
            // the remaining points are skipped and the import is marked incomplete by punkthinzu.
            if (mitx && !voll) {
                voll = !punkthinzu(p, x, zahl(wert_));
            }
            mitx = false;
            break;
        default: gemeinsam(e_); break;
        }
    });
    if (!gut) {
        return false;
    }
    befehlzaehlen("SPLINE");
    if (p.pyg.getanz() <= 2) {
        return true;
    }
    // The control polygon stands for the curve.
    tschraff punkte = p.pyg;
    const rstil s = aufloesen(e_, tklasse::linie);
    umrisspolygonvorgaben(s);
    p.pyg = punkte;
    polygonausgeben(p, s.flags);
    return true;
}

bool tdxfimport::solidlesen(std::string_view name) {
    e_.zuruecksetzen();
    double x[4] = {0, 0, 0, 0}, y[4] = {0, 0, 0, 0};
    bool mitvierter = false;
    const bool gut = bis0([&] {
        if (code_ >= 10 && code_ <= 13) {
            // The last digit of the code is the corner: groups 10 to 13 fill x[0] to x[3], groups
            // 20 to 23 fill y in the same way.
            x[code_ - 10] = zahl(wert_);
            mitvierter = mitvierter || code_ == 13;
        } else if (code_ >= 20 && code_ <= 23) {
            y[code_ - 20] = zahl(wert_);
            mitvierter = mitvierter || code_ == 23;
        } else {
            gemeinsam(e_);
        }
    });
    if (!gut) {
        return false;
    }
    befehlzaehlen(name);
    if (!mitvierter) {
        x[3] = x[2];                           // a triangle: the fourth corner is the third
        y[3] = y[2];
    }
    const rstil s = aufloesen(e_, tklasse::fuellung);
    if (d_.einstellungen.trace_und_solid_alslinien == schalterja) {
        tlinie_drwlet& l = arbeitslinie_;
        linienvorgaben(l, s);
        // The third and fourth corners of a SOLID are stored crosswise, so the outline runs 0, 1,
        // 3, 2. For (0, 0), (1, 0), (0, 1), (1, 1) this goes round the square; 0, 1, 2, 3 would
        // cross itself.
        for (const auto& [i, j] : {std::pair{0, 1}, std::pair{1, 3}, std::pair{3, 2}, std::pair{2, 0}}) {
            l.x1 = x[i];
            l.y1 = y[i];
            l.x2 = x[j];
            l.y2 = y[j];
            linieausgeben(l, s.flags);
        }
        return true;
    }
    fuellpolygonvorgaben(s.farbe);
    tpolygon_drwlet& p = arbeitspolygon_;
    p.pyg.add(x[0], y[0]);
    p.pyg.add(x[1], y[1]);
    p.pyg.add(x[3], y[3]);
    // With a triangle both corners are the same point, which is entered only once.
    if (x[3] != x[2] || y[3] != y[2]) {
        p.pyg.add(x[2], y[2]);
    }
    polygonausgeben(p, s.flags);
    return true;
}

bool tdxfimport::polylinielesen() {
    e_.zuruecksetzen();
    std::int32_t art70 = 0;
    // The widths from the header group apply to vertices that give none, so those of the polyline
    // before must not remain.
    stdanfdicke_ = 0;
    stdenddicke_ = 0;
    bool gut = bis0([&] {
        switch (code_) {
        case 40: stdanfdicke_ = zahl(wert_); break;
        case 41: stdenddicke_ = zahl(wert_); break;
        case 70: art70 = ganz(wert_); break;
        default: gemeinsam(e_); break;
        }
    });
    if (!gut) {
        return false;
    }
    befehlzaehlen("POLYLINE");
    const rstil s = aufloesen(e_, tklasse::linie);
    std::vector<rscheitel> v;
    bool mitscheitel = false;
    reigenschaften ve;
    while (ist0("VERTEX") && !halt_) {
        mitscheitel = true;
        ve.zuruecksetzen();
        ve.layer = e_.layer;                   // a vertex naming no layer lies on its polyline's
        rscheitel p;
        p.w1 = stdanfdicke_;
        p.w2 = stdenddicke_;
        std::int32_t art = 0;
        gut = bis0([&] {
            switch (code_) {
            case 10: p.x = zahl(wert_); break;
            case 20: p.y = zahl(wert_); break;
            case 40: p.w1 = zahl(wert_); break;
            case 41: p.w2 = zahl(wert_); break;
            case 42: p.b = zahl(wert_); break;
            case 70: art = ganz(wert_); break;
            default: gemeinsam(ve); break;
            }
        });
        if (!gut) {
            return false;
        }
        // A face record of a polyface mesh is no point of the line.
        if ((art & 128) != 0 && (art & 64) == 0) {
            continue;
        }
        p.flags = aufloesen(ve, tklasse::linie).flags & 2;
        // 256 is the layer's colour and so no colour of the vertex's own. The vertex colour is
        // used for wide curved segments; the others take the polyline's.
        p.mitfarbe = ve.mitfarbe && ve.farbindex != 256;
        p.farbe = getacifarbe(ve.farbindex);
        // Vertices are only put out after the last one is read, so platz cannot bound them yet;
        // this test keeps the list itself within the limit.
        if (static_cast<std::int64_t>(v.size()) >= d_.maxdatensaetze) {
            grenze();
            break;
        }
        v.push_back(p);
    }
    if (mitscheitel) {
        befehlzaehlen("VERTEX");               // the vertices together count once
    }
    // The end record has groups of its own, which must be passed before the next entity is
    // reached.
    if (ist0("SEQEND") || ist0("ENDSEQ")) {
        if (!ueberspringen()) {
            return false;
        }
    }
    polyliniesegmente(v, (art70 & 1) != 0, s);
    return true;
}

bool tdxfimport::lwpolylinielesen() {
    e_.zuruecksetzen();
    std::int32_t art70 = 0;
    double konstant = 0;
    // Remembers whether a vertex gave its widths itself: an explicit 0 must win over the constant
    // width.
    struct rroh {
        rscheitel p;
        bool mit40 = false, mit41 = false;
    };
    std::vector<rroh> v;
    bool voll = false;
    const bool gut = bis0([&] {
        switch (code_) {
        case 10:
            // Each group 10 opens a new vertex, and the groups after it belong to the last one
            // opened. Beyond the limit none is opened, and grenze is called once the entity has
            // been read to its end.
            if (static_cast<std::int64_t>(v.size()) >= d_.maxdatensaetze) {
                voll = true;
                return;
            }
            v.emplace_back();
            v.back().p.x = zahl(wert_);
            break;
        case 20:
            if (!v.empty()) {
                v.back().p.y = zahl(wert_);
            }
            break;
        case 40:
            if (!v.empty()) {
                v.back().p.w1 = zahl(wert_);
                v.back().mit40 = true;
            }
            break;
        case 41:
            if (!v.empty()) {
                v.back().p.w2 = zahl(wert_);
                v.back().mit41 = true;
            }
            break;
        case 42:
            if (!v.empty()) {
                v.back().p.b = zahl(wert_);
            }
            break;
        case 43: konstant = zahl(wert_); break;
        case 70: art70 = ganz(wert_); break;
        default: gemeinsam(e_); break;
        }
    });
    if (!gut) {
        return false;
    }
    befehlzaehlen("LWPOLYLINE");
    if (voll) {
        grenze();
    }
    stdanfdicke_ = stdenddicke_ = konstant;
    std::vector<rscheitel> punkte;
    punkte.reserve(v.size());
    for (rroh& r : v) {
        // The constant width, group 43, is filled in only after all groups are read, so its place
        // among the vertices does not matter.
        if (!r.mit40) {
            r.p.w1 = konstant;
        }
        if (!r.mit41) {
            r.p.w2 = konstant;
        }
        punkte.push_back(r.p);
    }
    polyliniesegmente(punkte, (art70 & 1) != 0, aufloesen(e_, tklasse::linie));
    return true;
}

// Segment i runs from vertex i to the next with the widths and the bulge of
// vertex i; a closed line ends with the segment back to the first vertex.
void tdxfimport::polyliniesegmente(const std::vector<rscheitel>& v, bool zu, const rstil& s) {
    const std::size_t n = v.size();
    if (n < 2) {
        return;
    }
    const std::size_t segmente = zu ? n : n - 1;
    tlinie_drwlet& l = arbeitslinie_;
    tpolygon_drwlet& p = arbeitspolygon_;
    const float stift = einfach(d_.einstellungen.standardstiftbreite);
    for (std::size_t i = 0; i < segmente && !halt_; ++i) {
        const rscheitel& a = v[i];
        // The remainder leads from the last vertex back to the first: in a closed triangle segment
        // 2 runs from vertex 2 to vertex 0.
        const rscheitel& b = v[(i + 1) % n];
        const bool schluss = i + 1 == n;
        rstil sg = s;
        // A vertex can only hide its segment in addition; it cannot make a hidden polyline
        // visible.
        sg.flags |= a.flags;
        const double w1 = a.w1, w2 = a.w2, bu = a.b;
        if (w1 == 0 && w2 == 0) {
            // A bulge this small is treated as straight, since the circle through three nearly
            // collinear points would have a huge radius.
            if (std::fabs(bu) <= 1e-6) {
                linienvorgaben(l, sg);
                l.x1 = a.x;
                l.y1 = a.y;
                l.x2 = b.x;
                l.y2 = b.y;
                linieausgeben(l, sg.flags);
            } else {
                double xm = 0, ym = 0, r = 0, anf = 0, ende = 0;
                if (ausbuchtungssegment(a.x, a.y, b.x, b.y, bu, xm, ym, r, anf, ende)) {
                    bogenalslinien(xm, ym, r, anf, ende, sg, stift, sg.flags);
                }
            }
            continue;
        }
        // Needs one even width and no bulge: 0.3 throughout gives a line with pen width 0.3, while
        // 0.3 to 0.5 gives a filled quadrilateral below. The segment that closes a polyline is
        // always taken as an area when it has a width.
        if (!schluss && w1 < 0.51 && w2 == w1 && bu == 0) {
            linienvorgaben(l, sg);
            l.penw = einfach(w1);              // a narrow width is a pen width in mm
            l.x1 = a.x;
            l.y1 = a.y;
            l.x2 = b.x;
            l.y2 = b.y;
            linieausgeben(l, sg.flags);
            continue;
        }
        if (std::fabs(bu) <= 1e-6) {
            const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
            if (!(len > 0) || !std::isfinite(len)) {
                continue;
            }
            // The unit normal to the left of the segment; each end is widened by half its width to
            // both sides. From (0, 0) to (10, 0) with widths 2 and 4 the corners are (0, 1), (0,
            // -1), (10, -2) and (10, 2).
            const double nx = -dy / len, ny = dx / len;
            fuellpolygonvorgaben(sg.farbe);
            p.pyg.add(a.x + nx * w1 / 2, a.y + ny * w1 / 2);
            p.pyg.add(a.x - nx * w1 / 2, a.y - ny * w1 / 2);
            p.pyg.add(b.x - nx * w2 / 2, b.y - ny * w2 / 2);
            p.pyg.add(b.x + nx * w2 / 2, b.y + ny * w2 / 2);
            polygonausgeben(p, sg.flags);
            continue;
        }
        double xm = 0, ym = 0, r = 0, anf = 0, ende = 0;
        if (!ausbuchtungssegment(a.x, a.y, b.x, b.y, bu, xm, ym, r, anf, ende)) {
            continue;
        }
        double spanne = 0;
        bogenspanne(anf, ende, spanne);
        const int teile = sehnenzahl(spanne);
        // The vertex's own colour counts only when the settings force no standard colour on filled
        // areas.
        fuellpolygonvorgaben(d_.einstellungen.mitstandardfarbefuellung == schalternein && a.mitfarbe ? a.farbe
                                                                                                     : sg.farbe);
        // The width runs from w1 at the segment's start to w2 at its end,
        // whichever way round the arc is drawn.
        const auto breite = [&](double t) { return bu > 0 ? w1 + (w2 - w1) * t : w2 + (w1 - w2) * t; };
        // The ring is one closed outline: along the outer edge first, then back along the inner
        // one. The second loop must run backwards or the area would cross itself. 9 chords give 2
        // times 10 points.
        for (int k = 0; k <= teile; ++k) {
            const double t = static_cast<double>(k) / teile;
            const double w = (anf + spanne * t) * std::numbers::pi / 180;
            p.pyg.add(xm + (r + breite(t) / 2) * std::cos(w), ym + (r + breite(t) / 2) * std::sin(w));
        }
        for (int k = teile; k >= 0; --k) {
            const double t = static_cast<double>(k) / teile;
            const double w = (anf + spanne * t) * std::numbers::pi / 180;
            p.pyg.add(xm + (r - breite(t) / 2) * std::cos(w), ym + (r - breite(t) / 2) * std::sin(w));
        }
        polygonausgeben(p, sg.flags);
    }
}

bool tdxfimport::textlesen() {
    return textartlesen(false);
}

bool tdxfimport::attriblesen() {
    return textartlesen(true);
}

bool tdxfimport::textartlesen(bool attribut) {
    e_.zuruecksetzen();
    // The height holds for texts that give none; it is multiplied by the settings' font factor
    // below.
    double x = 0, y = 0, ax = 0, ay = 0, hoehe = 2.5, winkel = 0;
    bool mit11 = false, mit21 = false;
    std::int32_t ausrichtung = 0, art70 = 0;
    std::string roh, stil;
    const bool gut = bis0([&] {
        switch (code_) {
        case 10: x = zahl(wert_); break;
        case 20: y = zahl(wert_); break;
        case 11:
            ax = zahl(wert_);
            mit11 = true;
            break;
        case 21:
            ay = zahl(wert_);
            mit21 = true;
            break;
        case 40: hoehe = zahl(wert_); break;
        case 50: winkel = zahl(wert_); break;
        case 72: ausrichtung = ganz(wert_); break;
        case 1: roh.assign(wert_); break;
        case 7:
            if (!attribut) {
                stil.assign(wert_);
            }
            break;
        case 70:
            if (attribut) {
                art70 = ganz(wert_);
            }
            break;
        case 62:
            if (!attribut) {
                gemeinsam(e_);                 // an attribute takes its layer's colour
            }
            break;
        default: gemeinsam(e_); break;
        }
    });
    if (!gut) {
        return false;
    }
    befehlzaehlen(attribut ? "ATTRIB" : "TEXT");
    if (attribut && art70 != 0) {
        return true;                           // invisible, constant, verify or preset
    }
    ttexte_drwlet& t = arbeitstext_;
    inittext(t);
    // Decoded before the control codes are replaced, so that codes and inserted signs meet text
    // that is already UTF-8. A text left empty by this is not put out.
    t.s_s_t = textwandeln(roh);
    steuerzeichenersetzen(t.s_s_t);
    if (t.s_s_t.empty()) {
        return true;
    }
    // Justified texts are placed by the second point, which counts only when both of its
    // coordinates were given; otherwise the first point stays in use.
    const bool beide = mit11 && mit21;
    double px = x, py = y;
    switch (ausrichtung) {
    case 1:
    case 2:
        // The text record uses the same numbers for these two, 1 for centred and 2 for
        // right-aligned.
        t.mytbits1 = ausrichtung;
        if (beide) {
            px = ax;
            py = ay;
        }
        break;
    // Texts stretched between two points are centred on the middle of them. For 3 the points also
    // set the angle: (0, 0) and (10, 10) give the place (5, 5) and 45 degrees; 5 keeps the angle
    // of group 50.
    case 3:
    case 5:
        t.mytbits1 = 1;
        if (beide) {
            px = (x + ax) / 2;
            py = (y + ay) / 2;
            if (ausrichtung == 3) {
                winkel = std::atan2(ay - y, ax - x) * 180 / std::numbers::pi;
            }
        }
        break;
    case 4:
        t.mytbits1 = 1;
        px = ax;
        py = ay;
        break;
    default: break;
    }
    t.x1 = px;
    t.y1 = py;
    t.wink = einfach(winkel);
    t.gross = einfach(d_.einstellungen.faktorschriftgroesse * hoehe);
    // Styles with "greek" in their name need a symbol font; symbolslot gives 0, the ordinary slot,
    // when none is loaded.
    t.chsetnr = kleinschreibung(stil).find("greek") != std::string::npos ? symbolslot() : 0;
    const rstil s = aufloesen(e_, tklasse::text);
    rcolor_ext f = s.farbe;
    if (f.r == 255 && f.g == 255 && f.b == 255) {
        f = {0, 0, 0};                         // white on the white sheet
    }
    t.ro = f.r;
    t.gr = f.g;
    t.bl = f.b;
    textausgeben(t, s.flags);
    return true;
}

bool tdxfimport::insertlesen(bool dimension) {
    e_.zuruecksetzen();
    std::string name;
    double xi = 0, yi = 0, sx = 1, sy = 1, spaltenabstand = 0, zeilenabstand = 0, drehung = 0;
    std::int32_t spalten = 1, zeilen = 1;
    bool attribute = false;
    const bool gut = bis0([&] {
        switch (code_) {
        case 2: name.assign(wert_); break;
        case 10: xi = zahl(wert_); break;
        case 20: yi = zahl(wert_); break;
        case 41: sx = zahl(wert_); break;
        case 42: sy = zahl(wert_); break;
        case 44: spaltenabstand = zahl(wert_); break;
        case 45: zeilenabstand = zahl(wert_); break;
        case 50: drehung = zahl(wert_); break;
        case 70: spalten = ganz(wert_); break;
        case 71: zeilen = ganz(wert_); break;
        case 66: attribute = ganz(wert_) != 0; break;
        default: gemeinsam(e_); break;
        }
    });
    if (!gut) {
        return false;
    }
    befehlzaehlen(dimension ? "DIMENSION" : "INSERT");
    if (dimension) {
        // A dimension's block holds its picture as it stands.
        xi = yi = drehung = spaltenabstand = zeilenabstand = 0;
        sx = sy = 1;
        spalten = zeilen = 1;
    }
    // The class keine has no standard colour, so f carries the insert's own or its layer's colour.
    // The settings are applied later, for each copied object by its class.
    const rstil s = aufloesen(e_, tklasse::keine);
    const rinsertfarbe f{s.farbe, s.art, s.laenge};
    rzellen z;
    const double w = bogen(drehung);
    // The rotation about the origin followed by the shift to the insertion point. Scales and grid
    // are kept beside it because they act before it.
    z.basis = {std::cos(w), -std::sin(w), xi, std::sin(w), std::cos(w), yi};
    z.sx = sx;
    z.sy = sy;
    z.spaltenabstand = spaltenabstand;
    z.zeilenabstand = zeilenabstand;
    // A count of 0 or less becomes 1, so that such an insert still appears once.
    z.spalten = std::clamp(spalten, 1, 32767);
    z.zeilen = std::clamp(zeilen, 1, 32767);
    const int nr = blocksuchen(name);
    if (nr >= 0) {
        blockkopieren(nr, z, s.flags, f, 0);
    } else if (binindoblocks_) {
        // A block defined later: copied when this block is inserted.
        treclinietexte& b = *reclt_[static_cast<std::size_t>(anzinserts_)];
        for (std::int32_t c = 0; c < z.spalten && !halt_; ++c) {
            for (std::int32_t r = 0; r < z.zeilen && !halt_; ++r) {
                // Each cell is noted as a separate insert and counted, so a large grid of an
                // unknown block cannot grow the list without bound.
                if (++blockdaten_ > d_.maxblockdaten) {
                    grenze();
                    break;
                }
                b.vorgemerkt.push_back({name, z.zelle(c, r)});
            }
        }
    }
    // The attributes of an insert follow it as entities of their own up to SEQEND. They are put
    // out where they stand, without the map of the insert.
    if (attribute && !dimension) {
        while (ist0("ATTRIB") && !halt_) {
            if (!attriblesen()) {
                return false;
            }
        }
        if (ist0("SEQEND") && !halt_ && !ueberspringen()) {
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------- blocks

int tdxfimport::blocksuchen(const std::string& name) const {
    const auto p = blocknamen_.find(name);
    return p != blocknamen_.end() ? p->second : -1;
}

void tdxfimport::blockkopieren(int nr, const rzellen& z, std::int32_t flags, const rinsertfarbe& f, int tiefe) {
    // Blocks may name each other in a circle through their noted inserts; the depth limit ends
    // such a recursion and marks the result as incomplete.
    if (tiefe > d_.maxblocktiefe) {
        d_.vollstaendiggeladen = false;
        return;
    }
    const treclinietexte& b = *reclt_[static_cast<std::size_t>(nr)];
    if (!b.binsichtbar) {
        return;
    }
    // Brings the base point to the origin first, so that it lands on the insertion point: with
    // base (5, 5) the object point (6, 5) becomes (1, 0) before scale and rotation.
    const rdxfabbildung basispunkt = verschiebung(-b.x, -b.y);
    // The range is fixed before copying, because inside the BLOCKS section the copies are appended
    // to the very list they are read from.
    const int von = b.objnr1, bis = b.objnr2;
    // Object by object, each in every cell of the insert.
    for (int i = von; i < bis && !halt_; ++i) {
        for (std::int32_t c = 0; c < z.spalten && !halt_; ++c) {
            for (std::int32_t r = 0; r < z.zeilen && !halt_; ++r) {
                kopieausgeben(blockobjekte_.get(i), nach(z.zelle(c, r), basispunkt), flags, f);
            }
        }
    }
    // Blocks it inserted before they were defined.
    const std::size_t anzahl = b.vorgemerkt.size();
    for (std::size_t k = 0; k < anzahl && !halt_; ++k) {
        // A copy, not a reference: the push_back below may enlarge this very list and move its
        // entries.
        const rvorgemerkt v = reclt_[static_cast<std::size_t>(nr)]->vorgemerkt[k];
        const int j = blocksuchen(v.name);
        for (std::int32_t c = 0; c < z.spalten && !halt_; ++c) {
            for (std::int32_t r = 0; r < z.zeilen && !halt_; ++r) {
                // Each nested insert costs a unit even if it draws nothing, so empty blocks nested
                // many times still reach the limit.
                if (!platz(1)) {
                    return;
                }
                // From the right: the noted map takes the inner block's points into this block,
                // then the base point is removed, then the cell places them.
                const rdxfabbildung m = nach(nach(z.zelle(c, r), basispunkt), v.abbildung);
                if (j >= 0) {
                    // A single cell with scale 1: grid and scales of the noted insert are already
                    // contained in m.
                    rzellen eine;
                    eine.basis = m;
                    blockkopieren(j, eine, flags, f, tiefe + 1);
                } else if (binindoblocks_) {
                    if (++blockdaten_ > d_.maxblockdaten) {
                        grenze();
                        return;
                    }
                    reclt_[static_cast<std::size_t>(anzinserts_)]->vorgemerkt.push_back({v.name, m});
                }
            }
        }
    }
}

void tdxfimport::kopieausgeben(const tobjekt_drwlet& o, const rdxfabbildung& m, std::int32_t flags,
                               const rinsertfarbe& f) {
    // Objects of layer 0 without a colour of their own take the insert's.
    const bool eigen = (o.janein & 1) != 0;
    // An object takes the insert's look only if the insert has one to give (bit 1 of its flags),
    // the object has none of its own and no standard colour rules its class.
    const auto erbt = [&](tklasse k) { return (flags & 1) != 0 && !eigen && !standardfarbe(k); };
    if (o.linie) {
        // Works on a copy: the original stays for further inserts, and while a block is read the
        // output appends to the list that holds o. o is therefore not touched after the output.
        tmpl_ = *o.linie;
        abbilden(m, tmpl_.x1, tmpl_.y1);
        abbilden(m, tmpl_.x2, tmpl_.y2);
        if (erbt(tklasse::linie)) {
            tmpl_.myrgb = f.farbe;
            tmpl_.artstrichel = f.art;
            tmpl_.strichellaenge = einfach(f.laenge);
        }
        linieausgeben(tmpl_, flags);
    } else if (o.texte) {
        tmpt_ = *o.texte;
        abbilden(m, tmpt_.x1, tmpt_.y1);
        // The text turns and grows with the insert.
        const double w = bogen(tmpt_.wink);
        // The writing direction and the upright of the letters go through the map without its
        // shift. The mapped direction gives the new angle, the length of the mapped upright the
        // factor for the height: scales 2 and 3 at angle 0 keep the angle and make the text 3
        // times as high.
        const double ux = std::cos(w), uy = std::sin(w);
        const double rx = m.a * ux + m.b * uy, ry = m.d * ux + m.e * uy;
        const double hx = -m.a * uy + m.b * ux, hy = -m.d * uy + m.e * ux;
        // A scale of 0 can leave no direction, and the text then keeps its angle.
        if (rx != 0 || ry != 0) {
            tmpt_.wink = einfach(std::atan2(ry, rx) * 180 / std::numbers::pi);
        }
        tmpt_.gross = einfach(tmpt_.gross * std::hypot(hx, hy));
        if (erbt(tklasse::text)) {
            // White turns to black here as in textartlesen, since the insert's colour arrives
            // unchanged.
            const rcolor_ext t = f.farbe == rcolor_ext{255, 255, 255} ? rcolor_ext{0, 0, 0} : f.farbe;
            tmpt_.ro = t.r;
            tmpt_.gr = t.g;
            tmpt_.bl = t.b;
        }
        if (!tmpt_.s_s_t.empty()) {
            textausgeben(tmpt_, flags);
        }
    } else if (o.polyg) {
        tmpy_ = *o.polyg;
        // The points of the list count from 1.
        for (std::int32_t i = 1; i <= tmpy_.pyg.getanz(); ++i) {
            double x = tmpy_.pyg.getxwert(i), y = tmpy_.pyg.getywert(i);
            abbilden(m, x, y);
            tmpy_.pyg.setzexwert(i, x);
            tmpy_.pyg.setzeywert(i, y);
        }
        // Tells a filled area from an outline, which follows the standard colour of lines and gets
        // its colour in the pen as well.
        const bool fuellung = tmpy_.fuellen == 5;
        if (erbt(fuellung ? tklasse::fuellung : tklasse::linie)) {
            tmpy_.fuellfarbe = f.farbe;
            if (!fuellung) {
                tmpy_.myumrisstift.r = f.farbe.r;
                tmpy_.myumrisstift.g = f.farbe.g;
                tmpy_.myumrisstift.b = f.farbe.b;
            }
        }
        polygonausgeben(tmpy_, flags);
    }
}

// ---------------------------------------------------------------- tdxf

void tdxf::einlesen(tdxfquelle& quelle, tdxffortschritt* fortschritt) {
    // Running out of memory ends the import, not the program: what reached the drawing before
    // stays and is marked as incomplete.
    try {
        tdxfimport import(*this, quelle, fortschritt);
        import.lesen();
    } catch (const std::bad_alloc&) {
        vollstaendiggeladen = false;
    }
}

bool tdxf::dateieinlesen(const std::string& name, tdxffortschritt* fortschritt) {
    tdxfdatei datei;
    // False only says that the file could not be opened. A file that was opened but broke off or
    // met a limit returns true and shows it in vollstaendiggeladen.
    if (!datei.oeffnen(name)) {
        return false;
    }
    einlesen(datei, fortschritt);
    return true;
}
