/*
 * Reads and writes the two blocks a drawing has in a larger text file: its objects and its layer
 * bits. With a drawing attached, both directions are passed on to it. Without one, load walks the
 * block through a tsammler, checks just enough counts to find its end and hands the collected
 * lines to rohbehalten; save puts those lines out again. While no lines are held, save calls
 * erzeugen, whose layout must stay readable by the load of the same block. During the reading of a
 * project file the attached drawing's objects are parked, so that a refused file can be undone.
 */
#include "shell/blockhalter.h"

#include <algorithm>
#include <span>

#include "base/dialogs/farben.h"
#include "base/schrift.h"
#include "base/textzeilen.h"
#include "base/zahltext.h"
#include "drawing/editor/zeichnung.h"
#include "drawing/model/zeichensaetze.h"
#include "results/ergebnisdaten.h"
#include "results/plan.h"

namespace {


// Reads the lines of one block and keeps them. A number missing where the
// component reads one fails the block, as the component's read error does.
class tsammler {
public:
    explicit tsammler(tzeilenleser& f) : f_(f) {}

    // The other readers all go through here, so zeilen also holds skipped lines and a line whose
    // number is then refused. A failed load must therefore drop the whole collector instead of
    // handing its lines on.
    bool zeile(std::string_view& z) {
        if (!f_.zeile(z)) {
            return false;
        }
        zeilen.emplace_back(z);
        return true;
    }
    bool text(std::string& t) {
        std::string_view z;
        if (!zeile(z)) {
            return false;
        }
        t.assign(z);
        return true;
    }
    bool ganz(std::int32_t& w) {
        std::string_view z;
        return zeile(z) && erstesganz(z, w);
    }
    bool real(double& w) {
        std::string_view z;
        return zeile(z) && ersterreal(z, w);
    }
    bool real(float& w) {
        double d = 0;
        if (!real(d)) {
            return false;
        }
        w = static_cast<float>(d);
        return true;
    }
    // The first n words of the next line as integers.
    bool ganze(std::span<std::int32_t> w) {
        std::string_view z;
        if (!zeile(z)) {
            return false;
        }
        return woerterganz(z, w);
    }
    // A count of zero or below reads nothing and succeeds; the end of the text before n lines is a
    // failure.
    bool ueberspringen(std::int64_t n) {
        std::string_view z;
        for (std::int64_t i = 0; i < n; ++i) {
            if (!zeile(z)) {
                return false;
            }
        }
        return true;
    }

    // Surplus words are ignored and missing ones refuse the line. On a refusal the front part of w
    // may already be overwritten.
    static bool woerterganz(std::string_view z, std::span<std::int32_t> w) {
        const auto teile = ::woerter(z);
        if (teile.size() < w.size()) {
            return false;
        }
        for (std::size_t i = 0; i < w.size(); ++i) {
            if (!ganzfeld(teile[i], w[i])) {
                return false;
            }
        }
        return true;
    }

    std::vector<std::string> zeilen;

private:
    tzeilenleser& f_;
};

std::string ganz(std::int32_t w) { return ganzzahltext(w, 1); }

}  // namespace

// Goes through the unsigned type so that negative values keep their low bits: -1 gives 255, 256
// gives 0.
std::uint8_t niedrigesbyte(std::int32_t w) { return static_cast<std::uint8_t>(static_cast<std::uint32_t>(w) & 0xFFu); }

void tblockhalter::save(tzeilenschreiber& f) {
    // The flag decides, not an empty list: after rohverwerfen the block is made anew from the
    // fields.
    if (!rohgueltig_) {
        erzeugen(f);
        return;
    }
    for (const auto& z : roh_) {
        f.zeile(z);
    }
}

// Drawings.

namespace {

// The default-values block of a drawing's three pens and polygon template.
void standardwerteschreiben(tzeilenschreiber& f) {
    constexpr float breiten[] = {0.2f, 0.35f, 0.5f};
    // Three pens of five lines and the six template lines below make 5 * 3 + 6 = 21 lines after
    // the count, which is what standardwerteueberspringen passes over. A line added here needs the
    // same change there.
    f.ganz(3);
    for (float b : breiten) {
        f.real(static_cast<double>(20.0f));
        f.real(static_cast<double>(5.0f));
        f.ganz(0);
        f.ganz(0);
        f.zeile("0 0 0 " + standardrealtext(static_cast<double>(b)));
    }
    const std::string duenn = standardrealtext(static_cast<double>(0.2f));
    f.zeile("222 222 222");
    f.zeile("0 0 0 " + duenn);
    f.zeile("0 0 0 " + duenn);
    f.zeile("0 " + standardrealtext(static_cast<double>(5.0f)));
    f.zeile("6 1 5");
    f.zeile("0 45 " + standardrealtext(5.0) + " " + standardrealtext(5.0) + " " + standardrealtext(0.0));
}

std::int32_t zeichnungsversion(std::string_view z) {
    // The identifier may stand anywhere in the line, since old forms put the text count before it.
    // The results are steps of layout, not the digits in the name: DRWLET0005 gives 6, because
    // DRWLET0004 gives 4 or, with ".5" in the line, 5. The result 0 makes load refuse the block.
    if (z.find("DRWLET0005") != std::string_view::npos) {
        return 6;
    }
    if (z.find("DRWLET0004") != std::string_view::npos) {
        return z.find(".5") != std::string_view::npos ? 5 : 4;
    }
    if (z.find("DRWLET0003") != std::string_view::npos) {
        return 3;
    }
    if (z.find("DRWLET0002") != std::string_view::npos) {
        return 2;
    }
    if (z.find("DRWLET0001") != std::string_view::npos) {
        return 1;
    }
    return 0;
}

// The single picture of the old forms: a count, and two lines when above 0.
bool einzelbildueberspringen(tsammler& s) {
    std::int32_t c = 0;
    return s.ganz(c) && (c <= 0 || s.ueberspringen(2));
}

// Reads the texts and lines of an old drawing form: t texts of two lines,
// a count and that many lines.
bool altetexteundlinien(tsammler& s, std::int32_t t) {
    std::int32_t l = 0;
    // The product is formed in 64 bits, so a huge count from a damaged file runs into the end of
    // the text instead of overflowing. With t = 3, six lines are passed over before the count of
    // lines is read.
    return t >= 0 && s.ueberspringen(2 * static_cast<std::int64_t>(t)) && s.ganz(l) && l >= 0 && s.ueberspringen(l);
}

// The first word of a line as an integer, 0 when it is none.
std::int32_t erstesodernull(std::string_view z) {
    std::int32_t w = 0;
    return erstesganz(z, w) ? w : 0;
}

// The default-values block: a count of pen blocks of five lines, then the
// six lines of the polygon template.
bool standardwerteueberspringen(tsammler& s) {
    std::int32_t n = 0;
    return s.ganz(n) && n >= 0 && n <= 3 && s.ueberspringen(5 * static_cast<std::int64_t>(n) + 6);
}

// One object record after its kind line, framed as the object model reads
// it: the count line, the lines the kind knows (some always), the rest
// passed over.
bool objektueberspringen(tsammler& s, std::int32_t art) {
    std::string_view z;
    // Kinds without a case below are framed by their count alone and so survive loading and saving
    // unchanged.
    if (art > 8) {
        std::int32_t m = 0;
        return s.ganz(m) && m >= 0 && s.ueberspringen(m);
    }
    if (art == 6) {
        std::int32_t n = 0, k = 0;
        if (!s.ganz(n) || !s.zeile(z)) {
            return false;
        }
        const std::string_view vor = z.substr(0, z.find('#'));
        k = erstesodernull(vor);
        // At most one entry per slot.
        if (k < 0 || k > schriftslotanzahl || !s.ueberspringen(4 * static_cast<std::int64_t>(k))) {
            return false;
        }
        // The slot count line and four lines per slot belong to n. With k = 2 that makes 9, so n =
        // 9 ends the record here and n = 11 passes over two more lines.
        return n <= 1 + 4 * k || s.ueberspringen(n - 1 - 4 * k);
    }
    if (!s.zeile(z)) {
        return false;
    }
    // Texts may carry their coded form after a TAB, pictures their format after "##".
    std::string_view zahl = z;
    if (art == 2 && z.find('\t') != std::string_view::npos) {
        zahl = z.substr(0, z.find('\t'));
    } else if (art == 3 && z.find("##") != std::string_view::npos) {
        zahl = z.substr(0, z.find("##"));
    }
    std::int32_t n = 0;
    if (!ganzfeld(zahl, n)) {
        return false;
    }
    // The known lines are consumed whatever n says; a smaller n is no error, and a greater one
    // only adds lines. For kind 2 with n = 5, two lines are read and three more passed over.
    const auto rest = [&](std::int64_t bekannt) { return n <= bekannt || s.ueberspringen(n - bekannt); };
    switch (art) {
    case 1: return s.ueberspringen(1) && rest(1);
    case 2:
    case 3: return s.ueberspringen(2) && rest(2);
    case 4: {
        std::int32_t m = 0;
        if (!s.ueberspringen(6) || !s.ganz(m) || m < 0 || !s.ueberspringen(m)) {
            return false;
        }
        // All m lines have been consumed, but at most 5000 of them count in the comparison with n.
        // With m = 6000, n = 5008 is the case with one further line.
        const std::int64_t gehalten = std::min<std::int64_t>(m, 5000);
        if (n == gehalten + 8) {
            return s.ueberspringen(1);
        }
        return n <= gehalten + 8 || s.ueberspringen(n - gehalten - 8);
    }
    case 5:
        if (!s.ueberspringen(11)) {
            return false;
        }
        if (n == 12) {
            return s.ueberspringen(1);
        }
        return rest(12);
    case 7: {
        // A table holds at most 8 columns and 20 rows.
        std::int32_t spalten = 0, zeilen = 0;
        if (!s.ueberspringen(2) || !s.ganz(spalten) || !s.ueberspringen(6) || !s.ganz(zeilen) || spalten < 0 ||
            spalten > 8 || zeilen < 0 || zeilen > 20 || !s.ueberspringen(9)) {
            return false;
        }
        // The fixed part is 2 + 1 + 6 + 1 + 9 = 19 lines, already consumed here. Three columns and
        // four rows add 3 * (4 + 2) = 18 lines, so 37 are known and anything n counts beyond that
        // is passed over.
        const std::int64_t bekannt = static_cast<std::int64_t>(spalten) * (zeilen + 2) + 19;
        return s.ueberspringen(bekannt - 19) && rest(bekannt);
    }
    case 8: {
        // A diagram holds at most 100 value pairs.
        std::int32_t w = 0;
        if (!s.ueberspringen(13) || !s.ganz(w) || w < 0 || w > 100 || !s.ueberspringen(w)) {
            return false;
        }
        // Thirteen lines, the count line and w values: w = 10 makes 24 known lines, and n = 26
        // leaves two to pass over.
        return rest(static_cast<std::int64_t>(w) + 14);
    }
    default: return false;                     // kind 0 or below ends only the open-ended form
    }
}

std::int32_t objektart(std::string_view z) {
    // Only the part before '&' is the kind. A line that is no number gives 0, which ends the
    // open-ended form and is refused by objektueberspringen in the counted one.
    const std::string_view vor = z.substr(0, z.find('&'));
    std::int32_t a = 0;
    return ganzfeld(vor, a) ? a : 0;
}

}  // namespace

std::vector<std::string> zeichensatzzeilen() {
    tzeilenschreiber f;
    zeichensaetzeschreiben(f);
    std::vector<std::string> zeilen;
    const std::string& t = f.text();
    // Relies on every line ending in CR LF. Without the last one, e would be npos, e + 2 would
    // wrap round to 1 and the loop would not end.
    for (std::size_t a = 0; a < t.size();) {
        const std::size_t e = t.find("\r\n", a);
        zeilen.push_back(t.substr(a, e - a));
        a = e + 2;
    }
    return zeilen;
}

tzeichnunghalter::tzeichnunghalter(bool kopf) : kopf_(kopf) {
    for (std::size_t i = 0; i < ebenenname.size(); ++i) {
        // The layers start as "Ebene 1" to "Ebene 20" and keep these names until a block with
        // names of its own is loaded.
        ebenenname[i] = "Ebene " + ganz(static_cast<std::int32_t>(i + 1));
    }
}

struct tzeichnunghalter::raufbewahrt {
    TObjektliste objekte;
    TUndoliste undo{true}, redo{false};
};

// Defined here because the unique_ptr to raufbewahrt can only be destroyed where that type is
// complete.
tzeichnunghalter::~tzeichnunghalter() = default;

void tzeichnunghalter::aufbewahrtezurueck() {
    if (drwlet_ == nullptr || !aufbewahrt_) {
        return;
    }
    // The same exchange as in parken, the other way round: what the refused file brought ends up
    // in aufbewahrt_ and goes with the reset.
    drwlet_->objektetauschen(aufbewahrt_->objekte, aufbewahrt_->undo, aufbewahrt_->redo);
    aufbewahrt_.reset();
    if (auto* k = zeichnungsklemmbrett()) {
        k->aendereitems();
    }
}

void tzeichnunghalter::aufbewahrenbeenden() {
    // Readings may be nested. After two beginnings the first end leaves the parked objects alone
    // and the second drops them, so aufbewahrtezurueck has to come before the last end. A surplus
    // call at zero does nothing.
    if (aufbewahren_ > 0 && --aufbewahren_ == 0) {
        aufbewahrt_.reset();
    }
}

void tzeichnunghalter::nullsetzen() {
    zeichnung_.leer();
    if (drwlet_ != nullptr) {
        (void)parken();
        // Must follow parken, or a reset during the reading of a file would clear the objects
        // before they were put aside.
        drwlet_->nullsetzen();
    }
}

bool tzeichnunghalter::parken() {
    // Only the first call of a reading parks. Later ones leave aufbewahrt_ as it is, so it holds
    // the state from before the file and not a half-read one.
    if (drwlet_ == nullptr || aufbewahren_ == 0 || aufbewahrt_) {
        return false;
    }
    aufbewahrt_ = std::make_unique<raufbewahrt>();
    drwlet_->objektetauschen(aufbewahrt_->objekte, aufbewahrt_->undo, aufbewahrt_->redo);
    return true;
}

// An attached drawing shows every layer in front until its block of layer
// bit sets says otherwise: a file without that block leaves them so.
void tzeichnunghalter::setmitdrwletzuerstzuletzt(bool zuerst) {
    mitzuerstzuletzt_ = zuerst;
    zuerstbits_ = darstellenbits_ = zuerst ? 0 : allebits;
    // Lines read earlier would take precedence over the new bits in save, so they are dropped.
    bits_.leer();
    if (drwlet_ != nullptr) {
        drwlet_->set_drwlet_zuzerst_zuletzt_bits(tdrwlet::allebits);
        drwlet_->drwlet_ebenen_darstellen_bits_allesetzen();
    }
}

void tzeichnunghalter::drwlet_ebenen_darstellen_bits_allesetzen() {
    darstellenbits_ = allebits;
    if (drwlet_ != nullptr) {
        drwlet_->drwlet_ebenen_darstellen_bits_allesetzen();
    }
}

std::int32_t tzeichnunghalter::zuerstzuletztbits() const {
    // The fields only count while no drawing is attached; they are not kept in step with an
    // attached one.
    return drwlet_ != nullptr ? drwlet_->get_drwlet_zuzerst_zuletzt_bits() : zuerstbits_;
}

std::int32_t tzeichnunghalter::darstellenbits() const {
    return drwlet_ != nullptr ? drwlet_->get_drwlet_ebenen_darstellen_bits() : darstellenbits_;
}

void tzeichnunghalter::tzeichnungsblock::save(tzeilenschreiber& f) {
    if (h_.drwlet_ != nullptr) {
        h_.drwlet_->save(f, false, true);
    } else {
        tblockhalter::save(f);
    }
}

void tzeichnunghalter::tbitsblock::save(tzeilenschreiber& f) {
    if (h_.drwlet_ != nullptr) {
        h_.drwlet_->savenochwas(f, true, true);
    } else {
        tblockhalter::save(f);
    }
}

std::int64_t tzeichnunghalter::unlesbarzeile() const {
    return drwlet_ != nullptr ? drwlet_->unlesbarzeile() : 0;
}

bool tzeichnunghalter::tzeichnungsblock::load(tzeilenleser& f, int) {
    if (tdrwlet* z = h_.drwlet_; z != nullptr) {
        // The first block read while a file is read keeps what it replaces.
        const bool geparkt = h_.parken();
        if (!z->load(f, false, true, false, false, true, false, true)) {
            // Only the call that parked puts the objects back. If an earlier block of the same
            // reading parked them, the return is left to whoever reads the file.
            if (geparkt) {
                h_.aufbewahrtezurueck();
            }
            return false;
        }
        return true;
    }
    tsammler s(f);
    std::string_view z;
    if (!s.zeile(z)) {
        return false;
    }
    std::string kopfzeile(z);
    std::int32_t version = 0;
    // The title block's identifiers are mapped to the drawing's version scale and must match the
    // whole line. Here 0 is a valid oldest form, whereas for a drawing it means unknown.
    if (h_.kopf_) {
        if (kopfzeile == "KOPCAD0005") {
            version = 6;
        } else if (kopfzeile == "KOPCAD0001" || kopfzeile == "KOPCAD0003") {
            version = 1;
        } else if (kopfzeile == "KOPCAD0004") {
            version = 3;
        } else if (kopfzeile == "KOPFDATEN") {
            version = 0;
        } else {
            return false;
        }
    } else {
        version = zeichnungsversion(z);
        if (version == 0) {
            return false;
        }
    }
    if (version < 6) {
        // Older forms stay as they came: their first line tells the drawing
        // which form it reads.
        if (h_.kopf_) {
            std::int32_t t = 0, l = 0;
            if (version == 0) {
                // The oldest title block has a count l with 2 + l lines, then a count t with 2 +
                // 2t lines. For l = 3 and t = 2 that is 1 + 5 + 1 + 6 = 13 lines after the
                // identifier.
                if (!s.ganz(l) || l < 0 || !s.ueberspringen(2 + static_cast<std::int64_t>(l)) || !s.ganz(t) ||
                    t < 0 || !s.ueberspringen(2 + 2 * static_cast<std::int64_t>(t))) {
                    return false;
                }
            } else {
                if (!s.zeile(z)) {
                    return false;
                }
                // "T.v": v replaces the version of the identifier.
                const std::size_t punkt = z.find('.');
                t = erstesodernull(z.substr(0, punkt));
                if (punkt != std::string_view::npos) {
                    const std::int32_t v = erstesodernull(z.substr(punkt + 1));
                    if (v > 0) {
                        // The cap at 5 keeps the block among the older forms. "12.4" means 12
                        // texts in version 4, so the additional line from version 3 on is expected
                        // below; "12.2" goes without it, even under KOPCAD0004.
                        version = std::min<std::int32_t>(v, 5);
                    }
                }
                if (!s.ueberspringen(1) || !altetexteundlinien(s, t) || !s.ueberspringen(1) ||
                    (version >= 3 && !s.ueberspringen(1)) || !einzelbildueberspringen(s)) {
                    return false;
                }
            }
        } else {
            // z is still the first line here: in the old drawings it also carries the number of
            // texts, before the identifier. Without a leading number the count is 0.
            const std::string_view getrimmt = z.substr(z.find_first_not_of(' ') == std::string_view::npos
                                                           ? z.size()
                                                           : z.find_first_not_of(' '));
            if (!altetexteundlinien(s, erstesodernull(getrimmt)) || (version >= 2 && !s.ueberspringen(1)) ||
                (version >= 4 && !s.ueberspringen(1)) || (version >= 2 && !einzelbildueberspringen(s))) {
                return false;
            }
        }
        rohbehalten(std::move(s.zeilen));
        return true;
    }
    if (!standardwerteueberspringen(s)) {
        return false;
    }
    double breite = 0;
    // The sheet width is only checked for being a number; it survives as a kept line and does not
    // change the plan.
    if (h_.kopf_ && !s.real(breite)) {
        return false;
    }
    std::int32_t anzahl = 0;
    if (!s.ganz(anzahl)) {
        return false;
    }
    // The open-ended form exists for drawings only. It has no object count, ends at a line of kind
    // 0 and has one further line after each record. Other negative counts are refused.
    const bool offen = !h_.kopf_ && anzahl == -9876;
    if (anzahl < 0 && !offen) {
        return false;
    }
    for (std::int32_t i = 0; offen || i < anzahl; ++i) {
        if (!s.zeile(z)) {
            return false;
        }
        const std::int32_t art = objektart(z);
        if (offen && art == 0) {
            break;
        }
        if (!objektueberspringen(s, art) || (offen && !s.ueberspringen(1))) {
            return false;
        }
    }
    // The layer names follow the identifier, each ended by a TAB.
    if (!h_.kopf_ && kopfzeile.find('\t') != std::string::npos) {
        // Field 0 is the identifier, so layer i takes field i + 1; names missing at the end become
        // empty. This runs after the last possible refusal, so a refused block leaves the old
        // names.
        const auto t = felder(kopfzeile, '\t');
        for (std::size_t i = 0; i < h_.ebenenname.size(); ++i) {
            h_.ebenenname[i] = i + 1 < t.size() ? std::string(t[i + 1]) : std::string();
        }
    }
    rohbehalten(std::move(s.zeilen));
    return true;
}

void tzeichnunghalter::tzeichnungsblock::erzeugen(tzeilenschreiber& f) const {
    if (h_.kopf_) {
        f.zeile("KOPCAD0005");
    } else {
        std::string z = "DRWLET0005\t";
        for (const auto& n : h_.ebenenname) {
            z += n + "\t";
        }
        f.zeile(z);
    }
    standardwerteschreiben(f);
    if (h_.kopf_) {
        f.real(plan.blattbreite);
    }
    // The empty drawing still holds one object, of kind 6, with the font slots.
    f.ganz(1);
    f.ganz(6);
    // The record's line count stands before its lines, so they are first written to a separate
    // writer and counted there.
    tzeilenschreiber block;
    zeichensaetzeschreiben(block);
    std::int32_t zeilen = 0;
    for (char c : block.text()) {
        zeilen += c == '\n' ? 1 : 0;
    }
    f.ganz(zeilen);
    for (const auto z : felder(block.text(), '\n')) {
        if (!z.empty()) {
            // Splitting at LF leaves the CR at the end of each piece, and f.zeile ends the line
            // itself. The empty piece after the last LF is left out by the check above.
            f.zeile(z.substr(0, z.size() - 1));
        }
    }
}

bool tzeichnunghalter::tbitsblock::load(tzeilenleser& f, int) {
    if (h_.drwlet_ != nullptr) {
        return h_.drwlet_->loadnochwas(f, false);
    }
    tsammler s(f);
    std::int32_t zuerst = 0, darstellen = 0;
    if (!s.ganz(zuerst) || !s.ganz(darstellen)) {
        return false;
    }
    double reserve = 0;
    // Two bit sets and 49 further numbers make a block of 51 lines, the same as erzeugen writes.
    // The fields are set only after all of them were read.
    for (int i = 0; i < 49; ++i) {
        if (!s.real(reserve)) {
            return false;
        }
    }
    h_.zuerstbits_ = zuerst;
    // A value of zero or below leaves the display bits as they were, while the kept lines still
    // carry the value from the file.
    if (darstellen > 0) {
        h_.darstellenbits_ = darstellen;
    }
    rohbehalten(std::move(s.zeilen));
    return true;
}

void tzeichnunghalter::tbitsblock::erzeugen(tzeilenschreiber& f) const {
    f.ganz(h_.zuerstbits_);
    f.ganz(h_.darstellenbits_);
    for (int i = 0; i < 49; ++i) {
        f.ganz(-1);
    }
}
