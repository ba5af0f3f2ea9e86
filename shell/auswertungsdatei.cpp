/*
 * Turns the program's evaluation state into the text of a .da3 file and back: display settings,
 * legends, drawings and the values per node and element. The table saetze lists the records in
 * file order, each with its reader and writer, and auswertunglesen and auswertungstext both run
 * through it, so the layout is defined in one place. The file is read strictly line by line, so a
 * reader has to take its own lines even when it stores nothing. The readers write straight into
 * the program's global objects, over the defaults set just before. A load of the settings alone
 * stops ahead of the soils and passes over the mesh values.
 */
#include "shell/auswertungsdatei.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "base/schalter.h"
#include "base/stift.h"
#include "base/textcodec.h"
#include "base/textzeilen.h"
#include "base/zahltext.h"
#include "evaluation/auswertungseinstellungen.h"
#include "evaluation/auswertungsumgebung.h"
#include "evaluation/ganglinien.h"
#include "evaluation/linearpot.h"
#include "evaluation/schnitt.h"
#include "legends/legendeneinstellungen.h"
#include "results/ansichtdialoge.h"
#include "results/einheitentexte.h"
#include "results/ergebnisdaten.h"
#include "results/knotenwerte.h"
#include "results/plan.h"
#include "results/zeitschritte.h"
#include "shell/projektbloecke.h"
#include "shell/projektdatei.h"
#include "shell/projektstand.h"
#include "shell/satztabelle.h"
#include "shell/zustand.h"

namespace {

// The zero belongs to the prefix and auswertungstext appends the version number to it, so version
// 9 is written as "KRUVDa3 V09".
constexpr std::string_view kennungsanfang = "KRUVDa3 V0";

// What the records of this file read besides the line reader.
struct rlesen : rsatzleser {
    // Both start at -1 in auswertunglesen and are set by kopflesen, the first record. The value
    // records further down take their number of lines from them, so that record has to stay first.
    std::int32_t knoten = 0, elemente = 0;     // counts of the node and element records
    // Makes auswertunglesen report the file as ungeeignet instead of abgelehnt; kopflesen alone
    // sets it.
    bool ungeeignet = false;                   // settings only: line 2 without "#"
};
// Every reader of the table gets the rlesen auswertunglesen made.
rlesen& da3(rsatzleser& k) { return static_cast<rlesen&>(k); }

std::string ganz(std::int32_t w) { return ganzzahltext(w, 1); }

// A field of a line split at a separator; empty beyond the last one.
std::string_view feld(const std::vector<std::string_view>& f, std::size_t nr) {
    // Fields count from 1, so nr 2 is f[1]. A line with three fields gives an empty view for
    // number 4 instead of a read past the vector, which lets the readers ask for optional fields
    // without checking the size first.
    return nr >= 1 && nr <= f.size() ? f[nr - 1] : std::string_view();
}

// Texts stand in the file in the ANSI code page and in memory as UTF-8, so a text is converted
// here and back with utf8zuansi in the writers. At the end of the file t keeps its old content.
bool textzeile(rsatzleser& k, std::string& t) {
    std::string_view z;
    if (!k.f.zeile(z)) {
        return false;
    }
    t = ansizuutf8(z);
    return true;
}

// These short names return references to the global objects themselves, so an assignment through
// them takes effect at once and is not collected for a later commit.
auto& aw() { return auswertungseinstellungen; }
auto& lg() { return legendeneinstellungen; }
auto& pz() { return programmzustand; }
auto& ed() { return ergebnisdaten; }
// The pointer is followed without a check. auswertunglesen and auswertungstext return early when
// there is no plot object, and the records rely on that.
tnew3d& hp() { return *hauptplot; }

// Own records.

// Display mode and the counts of the node and element records.
bool kopflesen(rsatzleser& l) {
    // The two kinds of load need different things from this line: the full load compares the
    // counts with the loaded mesh, while the settings alone need them to know how many value lines
    // to pass over later.
    rlesen& k = da3(l);
    std::string_view z;
    if (!k.f.zeile(z)) {
        return false;
    }
    // A line without "#" holds the display mode alone. The full load can do with that, since it
    // has the counts from the loaded mesh.
    const bool mitraute = z.find('#') != std::string_view::npos;
    const auto f = felder(z, '#');
    if (!k.voll) {
        std::int32_t m = 0;
        if (!mitraute) {
            // Without the counts the length of the value records is unknown, and everything behind
            // them could not be found.
            k.ungeeignet = true;
            return false;
        }
        // The mode m has to be a number but is not used here. The limits keep the later line
        // counts from being negative or absurdly large: 1000 nodes mean 3000 lines in knotenlesen
        // and 2000 more in summenlesen.
        if (!ganzfeld(feld(f, 1), m) || !ganzfeld(feld(f, 2), k.knoten) || !ganzfeld(feld(f, 3), k.elemente) ||
            k.knoten < 0 || k.knoten > maxknoten || k.elemente < 0 || k.elemente > maxelemente) {
            return false;
        }
        // The settings may come from a file for another mesh, whose values are not taken over, so
        // the picture stays the plain mesh.
        ed().darstellungsmodus = tdarstellung::netz;
        return true;
    }
    std::int32_t m = 0;
    if (!(mitraute ? ganzfeld(feld(f, 1), m) : erstesganz(z, m))) {
        return false;
    }
    // Node and element values of another mesh would land on the wrong nodes.
    for (const auto& [nr, soll] : {std::pair{2u, ed().kkn}, std::pair{3u, ed().kel}}) {
        // A blank or missing count is accepted, a count that is given has to match. With 500 nodes
        // and 900 elements loaded, "1 # 500 # 900 # " passes and "1 # 501 # 900 # " is refused
        // before any value is stored.
        const std::string_view t = feld(f, nr);
        std::int32_t n = 0;
        if (t.find_first_not_of(" \t") != std::string_view::npos && (!ganzfeld(t, n) || n != soll)) {
            return false;
        }
    }
    ed().darstellungsmodus = darstellungausbyte(niedrigesbyte(m));
    // The counts come from the mesh and not from the line, because its fields may have been blank.
    k.knoten = ed().kkn;
    k.elemente = ed().kel;
    return true;
}
void kopfschreiben(tzeilenschreiber& f) {
    // The counts go into the line so that a later load of the settings alone can step over the
    // value records without having this mesh.
    f.zeile(ganz(darstellungsbyte(ed().darstellungsmodus)) + " # " + ganz(ed().kkn) + " # " + ganz(ed().kel) + " # ");
}

bool wassergehaltlesen(rsatzleser& k) {
    std::string_view z;
    if (!k.f.zeile(z)) {
        return false;
    }
    // This line is split at semicolons, unlike most of the other multi-value lines here, which use
    // "#" or blanks.
    const auto f = felder(z, ';');
    double eins = 0;
    if (!realfeld(feld(f, 1), eins)) {
        return false;
    }
    // The first field says whether the six values count. With zero or less they are not even
    // parsed, and the present values stay as they are.
    if (eins > 0) {
        std::array<double, 6> w{};
        for (std::size_t i = 0; i < w.size(); ++i) {
            if (!realfeld(feld(f, i + 2), w[i])) {
                return false;
            }
        }
        // Assigned after all six fields have parsed, so a bad field leaves the old ranges whole.
        // The maximum comes before the minimum: "1 ; 0.4 ; 0.1 ; 0.05 ; ..." gives max 0.4, min
        // 0.1 and abstd 0.05.
        auto& v = pz().wassergehaltvorher;
        auto& a = allezeiten;
        v.max = w[0];
        v.min = w[1];
        v.abstd = w[2];
        a.wassergehaltisomin = w[3];
        a.wassergehaltisomax = w[4];
        a.wassergehaltisoabstand = w[5];
    }
    return true;
}
void wassergehaltschreiben(tzeilenschreiber& f) {
    const auto& v = pz().wassergehaltvorher;
    const auto& a = allezeiten;
    // The leading 1 is fixed, so the reader will take over the six values of a line written here.
    std::string z = "1";
    for (double w : {v.max, v.min, v.abstd, a.wassergehaltisomin, a.wassergehaltisomax, a.wassergehaltisoabstand}) {
        z += " ; " + standardrealtext(w);
    }
    f.zeile(z);
}

bool pfeilrasterlesen(rsatzleser& k) {
    std::string_view z;
    if (!k.f.zeile(z)) {
        return false;
    }
    const auto f = felder(z, '#');
    std::int32_t eins = 0;
    // The first field is more than a flag: its value is stored as the switch pfeileimraster
    // itself. Any positive value means that the other four fields have to be there and parse.
    if (!ganzfeld(feld(f, 1), eins)) {
        return false;
    }
    auto& a = aw();
    if (eins > 0) {
        std::int32_t gleich = 0, wasser = 0;
        double rx = 0, ry = 0;
        if (!realfeld(feld(f, 2), rx) || !realfeld(feld(f, 3), ry) || !ganzfeld(feld(f, 4), gleich) ||
            !ganzfeld(feld(f, 5), wasser)) {
            return false;
        }
        a.pfeileimraster = eins;
        a.pfeilrasterx = rx;
        a.pfeilrastery = ry;
        a.pfeilegleichlang = gleich;
        // Numbers below 5 are replaced by 6, the others are kept: 0 becomes 6, while 5 and 7 stay.
        titelangaben.wasserstandbegriff = wasser < 5 ? 6 : wasser;
    } else {
        // Only the switch is turned off. The grid spacing and the switch for equal lengths keep
        // the values of auswertungsvorgaben, so the user finds usable numbers when the grid is
        // switched on again.
        a.pfeileimraster = schalternein;
    }
    return true;
}
void pfeilrasterschreiben(tzeilenschreiber& f) {
    const auto& a = aw();
    // The order of the five fields is fixed by the field numbers in pfeilrasterlesen; a further
    // field could only go at the end.
    f.zeile(ganz(a.pfeileimraster) + " # " + standardrealtext(a.pfeilrasterx) + " # " +
            standardrealtext(a.pfeilrastery) + " # " + ganz(a.pfeilegleichlang) + " # " +
            ganz(titelangaben.wasserstandbegriff) + " # ");
}

bool isobereichelesen(rsatzleser& k) {
    std::string_view z;
    if (!k.f.zeile(z)) {
        return false;
    }
    // The ranges belong to the loaded values, so a load of the settings alone takes the line and
    // changes nothing.
    if (!k.voll) {
        return true;
    }
    const auto f = felder(z, '#');
    std::int32_t groesse = 0;
    if (!ganzfeld(feld(f, 1), groesse)) {
        return false;
    }
    auto& p = pz();
    // Cleared before the count is judged, so a line without ranges leaves the flag off. It is set
    // again after all six values have been stored.
    p.bereichgesetzt = false;
    // A first field below 1 stands for a line without ranges. The quantity falls back to 1, the
    // one for which isoeinstellungenschreiben takes the potential settings.
    if (groesse < 1) {
        ed().isoliniengroesse = 1;
        return true;
    }
    std::array<double, 6> w{};
    for (std::size_t i = 0; i < w.size(); ++i) {
        if (!realfeld(feld(f, i + 2), w[i])) {
            return false;
        }
    }
    // Nothing of the ranges is touched until every field has parsed. The values come in groups of
    // max, min and spacing, first for the velocity and then for the gradient.
    ed().isoliniengroesse = groesse;
    p.geschwindigkeitvorher.max = w[0];
    p.geschwindigkeitvorher.min = w[1];
    p.geschwindigkeitvorher.abstd = w[2];
    p.gradientvorher.max = w[3];
    p.gradientvorher.min = w[4];
    p.gradientenbereich.abstd = w[5];
    p.bereichgesetzt = true;
    return true;
}
void isobereicheschreiben(tzeilenschreiber& f) {
    const auto& p = pz();
    std::string z = ganz(ed().isoliniengroesse) + " # ";
    for (double w : {p.geschwindigkeitvorher.max, p.geschwindigkeitvorher.min, p.geschwindigkeitvorher.abstd,
                     p.gradientvorher.max, p.gradientvorher.min, p.gradientenbereich.abstd}) {
        z += standardrealtext(w) + " # ";
    }
    f.zeile(z);
}

bool differenzlesen(rsatzleser& k) {
    std::string_view z;
    if (!k.f.zeile(z)) {
        return false;
    }
    auto& a = ansicht;
    auto& z2 = aw();
    // A line without "#" is accepted as well: it leaves the ranges and the fence settings as they
    // were. The same holds for a load of the settings alone, whatever the line contains.
    if (k.voll && z.find('#') != std::string_view::npos) {
        const auto f = felder(z, '#');
        std::array<double, 6> b{};
        std::array<std::int32_t, 3> s{};
        double laenge = 0, breite = 0;
        std::array<std::int32_t, 3> rgb{};
        for (std::size_t i = 0; i < b.size(); ++i) {
            if (!realfeld(feld(f, i + 1), b[i])) {
                return false;
            }
        }
        // The 14 fields are six reals, three switches, two reals and three colour parts. They are
        // parsed into local variables first, so a refused line does not leave a mixture of old and
        // new settings.
        if (!ganzfeld(feld(f, 7), s[0]) || !ganzfeld(feld(f, 8), s[1]) || !ganzfeld(feld(f, 9), s[2]) ||
            !realfeld(feld(f, 10), laenge) || !realfeld(feld(f, 11), breite) || !ganzfeld(feld(f, 12), rgb[0]) ||
            !ganzfeld(feld(f, 13), rgb[1]) || !ganzfeld(feld(f, 14), rgb[2])) {
            return false;
        }
        a.differenzmin = b[0];
        a.differenzmax = b[1];
        a.differenzabstand = b[2];
        a.differenzvorhermin = b[3];
        a.differenzvorhermax = b[4];
        a.differenzvorherabstand = b[5];
        allezeiten.differenzenbekannt = s[0];
        a.differenzfarbig = s[1];
        z2.zaundarstellung = s[2];
        z2.zaunmaxlaenge = laenge;
        z2.zaunstiftbreite = breite;
        z2.zaunfuellfarbe = {niedrigesbyte(rgb[0]), niedrigesbyte(rgb[1]), niedrigesbyte(rgb[2])};
    }
    // Runs for each kind of line, also when nothing was stored. Both switches end as 5 or 6: 5
    // stays, and anything else, such as 0 or -1, becomes 6.
    for (auto* s : {&allezeiten.differenzenbekannt, &a.differenzfarbig}) {
        if (*s != 5) {
            *s = 6;
        }
    }
    return true;
}
void differenzschreiben(tzeilenschreiber& f) {
    const auto& a = ansicht;
    const auto& z2 = aw();
    std::string z;
    for (double w : {a.differenzmin, a.differenzmax, a.differenzabstand, a.differenzvorhermin, a.differenzvorhermax,
                     a.differenzvorherabstand}) {
        z += standardrealtext(w) + " # ";
    }
    // The blue part is the fourteenth and last field and has no separator behind it.
    z += ganz(allezeiten.differenzenbekannt) + " # " + ganz(a.differenzfarbig) + " # " + ganz(z2.zaundarstellung) +
         " # " + standardrealtext(z2.zaunmaxlaenge) + " # " + standardrealtext(z2.zaunstiftbreite) + " # " +
         ganz(z2.zaunfuellfarbe.r) + " # " + ganz(z2.zaunfuellfarbe.g) + " # " + ganz(z2.zaunfuellfarbe.b);
    f.zeile(z);
}

bool farbbalkenlesen(rsatzleser& k) {
    std::string_view z;
    if (!k.f.zeile(z)) {
        return false;
    }
    auto& h = hp();
    // Emptied before the line is examined, so a line without a tab, such as a plain "-1", means no
    // labels and switch 6 instead of the labels of the previous file.
    h.farbbalken_text_1.clear();
    h.farbbalken_text_2.clear();
    h.farbbalken_text_eintragen = 6;
    if (z.find('\t') != std::string_view::npos) {
        const auto f = felder(z, '\t');
        // Removes blanks at both ends. A text of blanks alone gives an empty view; without that
        // test the npos from the search would go into substr, which throws for a start beyond the
        // end.
        auto getrimmt = [](std::string_view t) {
            const std::size_t a = t.find_first_not_of(' ');
            const std::size_t e = t.find_last_not_of(' ');
            return a == std::string_view::npos ? std::string_view() : t.substr(a, e - a + 1);
        };
        // The labels are fields 2 and 3, the switch is field 4. Field 1 is passed over.
        h.farbbalken_text_1 = ansizuutf8(getrimmt(feld(f, 2)));
        h.farbbalken_text_2 = ansizuutf8(getrimmt(feld(f, 3)));
        std::int32_t s = 0;
        if (!ganzfeld(feld(f, 4), s)) {
            return false;
        }
        h.farbbalken_text_eintragen = s;
    }
    return true;
}
void farbbalkenschreiben(tzeilenschreiber& f) {
    const auto& h = hp();
    // The -1 fills field 1. The tabs separate the fields, so a label that contained one would
    // shift the switch out of field 4 when the line is read again.
    f.zeile("-1\t" + utf8zuansi(h.farbbalken_text_1) + "\t" + utf8zuansi(h.farbbalken_text_2) + "\t" +
            ganz(h.farbbalken_text_eintragen) + "\t");
}

bool blocklesen(rsatzleser& k, ttextblock& b) { return b.load(k.f, 2); }

// These are functions and not references because the table hands them to blocksatz as template
// arguments. The object is thus looked up when a record runs, not when the table is built.
ttextblock& fortschrittlegende() { return bloecke().ganglinienfortschrittlegende; }
ttextblock& ganglegende() { return bloecke().ganglegende; }
ttextblock& linearpot() { return wassermengenschnitt; }

// Per-node and per-element values: the reader of the display settings
// passes over the lines of the counts in line 2.
bool wertelesen(rsatzleser& k, std::int32_t anzahl, std::span<tkapazitaetsfeld<double>* const> ziele) {
    // Widened to 64 bits before the multiplication, so the product cannot overflow a 32-bit
    // integer. 1000 nodes with three fields give 3000 lines.
    const std::int64_t zeilen = static_cast<std::int64_t>(anzahl) * static_cast<std::int64_t>(ziele.size());
    if (!k.voll) {
        // The values belong to the mesh of that file, so they are not parsed; even an unreadable
        // number among them does not matter here.
        return k.f.ueberspringen(zeilen);
    }
    // Node fields asked for are those of the values before.
    knotenfeldersichern();
    // One number per line, and all fields of one node before the next node. For knotenwerte this
    // means potential, wassermenge and wassermengedeck of node 1, then the three of node 2.
    // Indices start at 1 and slot 0 is left alone. If a line fails, the values before it have
    // already been overwritten.
    for (std::int32_t i = 1; i <= anzahl; ++i) {
        for (auto* v : ziele) {
            if (!k.f.real((*v)[static_cast<std::size_t>(i)])) {
                return false;
            }
        }
    }
    return true;
}
void werteschreiben(tzeilenschreiber& f, std::int32_t anzahl, std::span<tkapazitaetsfeld<double>* const> ziele) {
    // The loops have to be nested as in wertelesen; writing one whole field after the other would
    // give the same number of lines, and the file would be read without an error into the wrong
    // places.
    for (std::int32_t i = 1; i <= anzahl; ++i) {
        for (const auto* v : ziele) {
            f.real((*v)[static_cast<std::size_t>(i)]);
        }
    }
}

// The order inside these three arrays is the order of the lines in the file. Changing it, or
// adding a field, changes the meaning of existing files.
std::array<tkapazitaetsfeld<double>*, 3> knotenwerte() { return {&ed().potential, &ed().wassermenge, &ed().wassermengedeck}; }
std::array<tkapazitaetsfeld<double>*, 2> summenwerte() { return {&ed().summenmenge, &ed().summenmengedeck}; }
std::array<tkapazitaetsfeld<double>*, 2> elementwerte() { return {&ed().elementvx, &ed().elementvy}; }

bool knotenlesen(rsatzleser& k) { return wertelesen(k, da3(k).knoten, knotenwerte()); }
void knotenschreiben(tzeilenschreiber& f) { werteschreiben(f, ed().kkn, knotenwerte()); }
bool summenlesen(rsatzleser& k) { return wertelesen(k, da3(k).knoten, summenwerte()); }
void summenschreiben(tzeilenschreiber& f) { werteschreiben(f, ed().kkn, summenwerte()); }
bool elementelesen(rsatzleser& k) { return wertelesen(k, da3(k).elemente, elementwerte()); }
void elementeschreiben(tzeilenschreiber& f) { werteschreiben(f, ed().kel, elementwerte()); }

bool summenschalterlesen(rsatzleser& k) {
    std::int32_t vorhanden = 0, summiert = 0;
    // Both lines are taken in either kind of load, and the storing is decided afterwards;
    // otherwise the records that follow would start two lines early.
    if (!k.f.ganz(vorhanden) || !k.f.ganz(summiert)) {
        return false;
    }
    if (k.voll) {
        allezeiten.summenvorhanden = vorhanden;
        // Without sums there is nothing to show as summed, so a 6 in the first line forces the
        // second value to 6 too: 6 and 5 become 6 and 6, while 5 and 5 stay.
        allezeiten.summiertewassermengen = vorhanden == 6 ? 6 : summiert;
    }
    return true;
}
void summenschalterschreiben(tzeilenschreiber& f) {
    // Two separate lines, in the order in which the reader expects them.
    f.ganz(allezeiten.summenvorhanden);
    f.ganz(allezeiten.summiertewassermengen);
}

// Colour and pen tables: a count, that many lines, the rest up to 100 passed over.
bool tabellelesen(rsatzleser& k, bool stifte) {
    std::int32_t n = 0;
    // The upper limit protects the indexing into the tables below and also keeps the number of
    // lines passed over at the end from becoming negative.
    if (!k.f.ganz(n) || n < 0 || n > farbanzahl) {
        return false;
    }
    auto& g = stiftzustand;
    for (std::int32_t i = 0; i < n; ++i) {
        std::string_view z;
        if (!k.f.zeile(z)) {
            return false;
        }
        std::vector<std::string_view> t;
        // A split at single blanks gives empty pieces where several blanks stand together. They
        // are dropped so that columns padded with blanks still count correctly.
        for (auto v : felder(z, ' ')) {
            if (!v.empty()) {
                t.push_back(v);
            }
        }
        std::array<std::int32_t, 3> rgb{};
        // A pen line begins with the width, which moves the colour up by one place: "0.5 255 0 0
        // 0.5" is width 0.5 and red 255. Anything behind the colour is not looked at.
        const std::size_t erste = stifte ? 1 : 0;
        double breite = 0;
        if (t.size() < erste + 3 || (stifte && !realfeld(t[0], breite))) {
            return false;
        }
        for (std::size_t j = 0; j < 3; ++j) {
            if (!ganzfeld(t[erste + j], rgb[j])) {
                return false;
            }
        }
        const std::size_t nr = static_cast<std::size_t>(i);
        if (stifte) {
            g.stifttabelle[nr] = {static_cast<float>(breite), niedrigesbyte(rgb[0]), niedrigesbyte(rgb[1]),
                                  niedrigesbyte(rgb[2])};
        } else {
            g.farbtabelle[nr] = {niedrigesbyte(rgb[0]), niedrigesbyte(rgb[1]), niedrigesbyte(rgb[2])};
        }
    }
    // The table takes up the same number of lines in the file whatever its count says: with 40
    // entries, 60 lines are passed over. The entries beyond the count keep their present colours
    // and pens.
    return k.f.ueberspringen(farbanzahl - n);
}
bool farbenlesen(rsatzleser& k) { return tabellelesen(k, false); }
bool stiftelesentabelle(rsatzleser& k) { return tabellelesen(k, true); }
void farbenschreiben(tzeilenschreiber& f) {
    // The full count is written, so a reader of this text has no filler lines to pass over.
    f.ganz(farbanzahl);
    for (const auto& c : stiftzustand.farbtabelle) {
        f.zeile(ganz(c.r) + " " + ganz(c.g) + " " + ganz(c.b));
    }
}
void stiftetabelleschreiben(tzeilenschreiber& f) {
    f.ganz(farbanzahl);
    for (std::size_t i = 0; i < farbanzahl; ++i) {
        const auto& s = stiftzustand.stifttabelle[i];
        const std::string b = standardrealtext(static_cast<double>(s.penwidth));
        // The width stands at both ends of the line. tabellelesen takes the one in front, and the
        // colour has to follow it directly.
        f.zeile(b + " " + ganz(s.r) + " " + ganz(s.g) + " " + ganz(s.b) + " " + b);
    }
}

bool zeichnungenlesen(rsatzleser& k) {
    // No count stands in the file for the drawings. The number of entries in zeichnungen and their
    // order are therefore part of the file layout, here and in ebenenbitslesen.
    for (auto& z : bloecke().zeichnungen) {
        if (!zeichnungsblocklesen(k, z)) {
            return false;
        }
    }
    return true;
}
void zeichnungenschreiben(tzeilenschreiber& f) {
    for (auto& z : bloecke().zeichnungen) {
        // Each drawing writes its own block, so the blocks simply follow one another without a
        // separator from here.
        z.zeichnung().save(f);
    }
}
bool ebenenbitslesen(rsatzleser& k) {
    // A record of its own behind all the drawings, not a part of each drawing's block. It takes
    // the drawings in the same order, so the bits meet the right drawing. The defaults have set
    // the bits before, which covers files that do not hold this record.
    for (auto& z : bloecke().zeichnungen) {
        if (!blocklesen(k, z.ebenenbits())) {
            return false;
        }
    }
    return true;
}
void ebenenbitsschreiben(tzeilenschreiber& f) {
    for (auto& z : bloecke().zeichnungen) {
        z.ebenenbits().save(f);
    }
}

// Isoline settings: 13 integers, the fifth the 3D icon bar.
bool isoeinstellungenlesen(rsatzleser& k) {
    std::array<std::int32_t, 13> w{};
    // All 13 numbers are read before the first is used, so a file that breaks off here leaves the
    // isoline settings unchanged.
    for (auto& v : w) {
        if (!k.f.ganz(v)) {
            return false;
        }
    }
    // Starts as a copy of the potential settings. Whatever the 13 numbers do not cover, apart from
    // imagbrun, is therefore carried from there to the other two quantities as well.
    risoeinstellungen e = pz().potentialeinstellungen;
    e.isoverfahren = w[0];
    e.zwstuetz = w[1];
    e.mitkopfundrahmen = w[2];
    e.mitnetzrahmen = w[3];
    // Not a part of the isoline set; it goes to the program state, although it stands in the
    // middle of the numbers.
    pz().leiste3dzeigen = w[4];
    e.mitdreieck = w[5];
    e.mitachsen = w[6];
    e.mitbrunnen = w[7];
    e.isomit_werten = w[8];
    e.mitschrift = w[9];
    e.zweimalschrift = w[10];
    e.isoschriftnachunten = w[11];
    e.ipeniso = w[12];
    // One set in the file serves every quantity's isolines.
    for (auto* z : {&pz().potentialeinstellungen, &pz().geschwindigkeitseinstellungen, &pz().gradienteneinstellungen}) {
        // Each quantity keeps its own imagbrun: it is saved before the whole set is overwritten
        // and put back afterwards.
        const double groesse = z->imagbrun;
        *z = e;
        z->imagbrun = groesse;
    }
    return true;
}
void isoeinstellungenschreiben(tzeilenschreiber& f) {
    const auto& p = pz();
    // The file has room for one set, so the one of the quantity on display is chosen: the
    // potential without flow data or for 1, the velocity for 2, otherwise the gradient. Since the
    // reader gives this set to all three, saving with 2 and loading again gives the potential and
    // the gradient the velocity's settings too.
    const risoeinstellungen& e = !ed().stroemungsdaten || ed().isoliniengroesse == 1 ? p.potentialeinstellungen
                                 : ed().isoliniengroesse == 2                        ? p.geschwindigkeitseinstellungen
                                                                                     : p.gradienteneinstellungen;
    for (std::int32_t v : {e.isoverfahren, e.zwstuetz, e.mitkopfundrahmen, e.mitnetzrahmen, p.leiste3dzeigen,
                           e.mitdreieck, e.mitachsen, e.mitbrunnen, e.isomit_werten, e.mitschrift, e.zweimalschrift,
                           e.isoschriftnachunten, e.ipeniso}) {
        f.ganz(v);
    }
}

// Streamline start points (x, y) and end squares (x, y, half size).
bool punktelesen(rsatzleser& k, bool quadrate) {
    std::int32_t n = 0;
    // The count is checked before it is used as an index into the point arrays, which are filled
    // from 1 to n.
    if (!k.f.ganz(n) || n < 0 || n > maxstromlinienpunkte) {
        return false;
    }
    const int zeilen = quadrate ? 3 : 2;
    if (!k.voll) {
        // Four start points are 8 lines and four end squares are 12.
        return k.f.ueberspringen(static_cast<std::int64_t>(n) * zeilen);
    }
    auto& a = aw();
    // The number of points is stored after the loop, so a read that fails halfway keeps the old
    // number, though the coordinates read up to then are already replaced.
    for (std::int32_t i = 1; i <= n; ++i) {
        const auto j = static_cast<std::size_t>(i);
        if (quadrate ? !(k.f.real(a.endx[j]) && k.f.real(a.endy[j]) && k.f.real(a.endhalb[j]))
                     : !(k.f.real(a.startx[j]) && k.f.real(a.starty[j]))) {
            return false;
        }
    }
    (quadrate ? a.endquadratanzahl : a.startpunktanzahl) = n;
    return true;
}
bool startpunktelesen(rsatzleser& k) { return punktelesen(k, false); }
bool endquadratelesen(rsatzleser& k) { return punktelesen(k, true); }
void startpunkteschreiben(tzeilenschreiber& f) {
    const auto& a = aw();
    f.ganz(a.startpunktanzahl);
    for (std::int32_t i = 1; i <= a.startpunktanzahl; ++i) {
        f.real(a.startx[static_cast<std::size_t>(i)]);
        f.real(a.starty[static_cast<std::size_t>(i)]);
    }
}
void endquadrateschreiben(tzeilenschreiber& f) {
    const auto& a = aw();
    // The count has to come first and match the number of groups written, since punktelesen works
    // out from it where the next record begins.
    f.ganz(a.endquadratanzahl);
    for (std::int32_t i = 1; i <= a.endquadratanzahl; ++i) {
        const auto j = static_cast<std::size_t>(i);
        f.real(a.endx[j]);
        f.real(a.endy[j]);
        f.real(a.endhalb[j]);
    }
}

bool kreiskommalesen(rsatzleser& k) {
    std::string_view z;
    if (!k.f.zeile(z)) {
        return false;
    }
    if (!k.voll) {
        return true;
    }
    // A line without a tab holds the number of decimals alone, and the size for the colour bar is
    // left as it is.
    if (z.find('\t') == std::string_view::npos) {
        return ganzfeld(z, aw().kreisnachkomma);
    }
    const auto f = felder(z, '\t');
    std::int32_t n = 0;
    double groesse = 0;
    // Both fields are checked before either is stored, so the two settings change together or not
    // at all.
    if (!ganzfeld(feld(f, 1), n) || !realfeld(feld(f, 2), groesse)) {
        return false;
    }
    aw().kreisnachkomma = n;
    hp().imag_farbleiste = groesse;
    return true;
}
void kreiskommaschreiben(tzeilenschreiber& f) {
    f.zeile(ganz(aw().kreisnachkomma) + "\t" + standardrealtext(hp().imag_farbleiste) + "\t");
}

bool farblinielesen(rsatzleser& k, std::uint8_t& r, std::uint8_t& g, std::uint8_t& b) {
    std::string_view z;
    if (!k.f.zeile(z)) {
        return false;
    }
    // The three parts are parsed into integers first and cut to bytes after that, so a bad line
    // leaves the old colour complete. Words beyond the third are not looked at.
    const auto w = woerter(z, " ");
    std::array<std::int32_t, 3> rgb{};
    if (w.size() < 3 || !ganzfeld(w[0], rgb[0]) || !ganzfeld(w[1], rgb[1]) || !ganzfeld(w[2], rgb[2])) {
        return false;
    }
    r = niedrigesbyte(rgb[0]);
    g = niedrigesbyte(rgb[1]);
    b = niedrigesbyte(rgb[2]);
    return true;
}
std::string farblinie(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return ganz(r) + " " + ganz(g) + " " + ganz(b); }

bool fuellfarbenlesen(rsatzleser& k) {
    auto& h = hp();
    // Two lines, one per colour. The second is not read when the first fails; when the second
    // fails, the first colour has already been replaced.
    return farblinielesen(k, h.rot1, h.gruen1, h.blau1) && farblinielesen(k, h.rot2, h.gruen2, h.blau2);
}
void fuellfarbenschreiben(tzeilenschreiber& f) {
    const auto& h = hp();
    // The first colour has to come first, because nothing in the lines tells the two apart.
    f.zeile(farblinie(h.rot1, h.gruen1, h.blau1));
    f.zeile(farblinie(h.rot2, h.gruen2, h.blau2));
}
bool wandfarbelesen(rsatzleser& k) {
    auto& h = hp();
    return farblinielesen(k, h.rotrect, h.gruenrect, h.blaurect);
}
void wandfarbeschreiben(tzeilenschreiber& f) {
    const auto& h = hp();
    f.zeile(farblinie(h.rotrect, h.gruenrect, h.blaurect));
}

// Dash styles 1 to 3 of the plot object: a count, then kind and length.
bool strichellesen(rsatzleser& k) {
    std::int32_t n = 0;
    // The styles are stored at index 1 to 3, so a larger count would write beyond them.
    if (!k.f.ganz(n) || n < 0 || n > 3) {
        return false;
    }
    auto& h = hp();
    for (std::int32_t i = 1; i <= n; ++i) {
        std::string_view z;
        if (!k.f.zeile(z)) {
            return false;
        }
        const auto w = woerter(z, " ");
        const auto j = static_cast<std::size_t>(i);
        if (w.size() < 2 || !ganzfeld(w[0], h.artstrichel[j]) || !realfeld(w[1], h.laengestrichel[j])) {
            return false;
        }
    }
    // Three lines follow the count in any case: with a count of 2 one more line is passed over,
    // and style 3 keeps its values.
    return k.f.ueberspringen(3 - n);
}
void strichelschreiben(tzeilenschreiber& f) {
    const auto& h = hp();
    f.ganz(3);
    for (std::size_t i = 1; i <= 3; ++i) {
        f.zeile(ganz(h.artstrichel[i]) + " " + standardrealtext(h.laengestrichel[i]));
    }
}

// Five lines of the 3D view, values joined by single blanks.
struct rwert {
    // One of the two pointers is set and tells the type: real for a number with decimals,
    // otherwise ganz. An entry with neither would be followed as a null pointer in augelesen and
    // augeschreiben.
    double* real = nullptr;
    std::int32_t* ganz = nullptr;
};
// Reader and writer share this list, so their order cannot drift apart. It holds addresses inside
// the present plot object and is built anew for each call; it must not be kept beyond the life of
// that object.
std::array<std::vector<rwert>, 5> augezeilen() {
    auto& h = hp();
    return {{{{&h.xaug}, {&h.yaug}, {&h.zaug}, {&h.hnull}, {nullptr, &h.artproj}},
             {{&h.xaugalt}, {&h.yaugalt}, {&h.zaugalt}, {&h.hnullalt}, {nullptr, &h.artprojalt}},
             {{&h.x1m3d}, {&h.x2m3d}, {&h.y1m3d}, {&h.y2m3d}},
             {{nullptr, &h.anzux}, {nullptr, &h.anzuy}, {nullptr, &h.anzuxalt}, {nullptr, &h.anzuyalt}},
             {{nullptr, &h.moveaverage}, {nullptr, &h.imrechteckraster}, {nullptr, &h.maxi1234}}}};
}
bool augelesen(rsatzleser& k) {
    for (const auto& zeile : augezeilen()) {
        std::string_view z;
        if (!k.f.zeile(z)) {
            return false;
        }
        const auto w = woerter(z, " ");
        // Too few words refuse the file, while extra ones at the end of the line are passed over.
        if (w.size() < zeile.size()) {
            return false;
        }
        for (std::size_t i = 0; i < zeile.size(); ++i) {
            // Each value goes directly to its target, so a bad word in the fourth line leaves the
            // first three lines of the view already changed.
            if (zeile[i].real ? !realfeld(w[i], *zeile[i].real) : !ganzfeld(w[i], *zeile[i].ganz)) {
                return false;
            }
        }
    }
    return true;
}
void augeschreiben(tzeilenschreiber& f) {
    for (const auto& zeile : augezeilen()) {
        std::string z;
        for (const auto& w : zeile) {
            // The blank goes in front of every value but the first, so the line has no blank at
            // its end.
            z += (z.empty() ? "" : " ") + (w.real ? standardrealtext(*w.real) : ganz(*w.ganz));
        }
        f.zeile(z);
    }
}

bool beschreibunglesen(rsatzleser& k) {
    auto& d = aw().datensatzbeschreibung;
    // Exactly two lines are read, while the writer runs over the whole array. The two agree as
    // long as datensatzbeschreibung has two entries.
    return textzeile(k, d[0]) && textzeile(k, d[1]);
}
void beschreibungschreiben(tzeilenschreiber& f) {
    for (const auto& t : aw().datensatzbeschreibung) {
        f.zeile(utf8zuansi(t));
    }
}

bool legendenlesen(rsatzleser& k) {
    auto& b = bloecke();
    // The duvtlegende block exists from version 7 on and stands between two others. Without the
    // version test an older file would have its soil legend read as duvtlegende, and all later
    // records would be shifted.
    if (!blocklesen(k, b.allgemeinlegende) || !blocklesen(k, b.schnittlegende) || !blocklesen(k, b.krfulegende) ||
        !blocklesen(k, b.nwfulegende) || (k.version >= 7 && !blocklesen(k, b.duvtlegende)) ||
        !blocklesen(k, b.bodenlegende)) {
        return false;
    }
    // The permeability unit of the soil legend sets the time dimension.
    if (ed().zeiteinheit == 1) {
        // Replaces the zeitdimension read earlier from its own record. Unit 1 gives 3 and unit 2
        // gives 4; with any other unit the earlier value stays.
        zeitanzeige.zeitdimension = 3;
    } else if (ed().zeiteinheit == 2) {
        zeitanzeige.zeitdimension = 4;
    }
    return true;
}
void legendenschreiben(tzeilenschreiber& f) {
    auto& b = bloecke();
    // The order has to be that of legendenlesen, as the blocks are told apart by their position
    // alone.
    for (ttextblock* l : std::initializer_list<ttextblock*>{&b.allgemeinlegende, &b.schnittlegende, &b.krfulegende,
                                                            &b.nwfulegende, &b.duvtlegende, &b.bodenlegende}) {
        l->save(f);
    }
}

// The hydrographs read and write their block themselves (layout 1 below
// version 9).
bool ganglinienlesen(rsatzleser& k) { return ganglinienobjekt.soloload(k.f, k.version >= 9 ? 2 : 1); }
void ganglinienschreiben(tzeilenschreiber& f) { ganglinienobjekt.solosave(f); }
// The section reads and writes its block itself.
bool schnittlesen(rsatzleser& k) { return schnittobjekt.soloload(k.f); }
void schnittschreiben(tzeilenschreiber& f) { schnittobjekt.solosave(f); }

// Soils 1 to the loaded file's count: nine parameters, then the name.
bool boedenlesen(rsatzleser& k) {
    auto& d = ed();
    // The record holds no count of its own. The number of soils comes from the loaded result file,
    // so this record makes sense in a full load alone; a different number would shift the records
    // behind it.
    for (std::int32_t s = 1; s <= d.kba; ++s) {
        auto& b = d.boeden[static_cast<std::size_t>(s)];
        std::string_view z;
        if (!k.f.zeile(z)) {
            return false;
        }
        const auto w = woerter(z, " ");
        std::array<double, 9> p{};
        if (w.size() < p.size()) {
            return false;
        }
        // The nine numbers and the name are complete before the soil is changed, so a single soil
        // is either replaced as a whole or left alone. Soils in front of a bad one have been
        // replaced by then.
        for (std::size_t i = 0; i < p.size(); ++i) {
            if (!realfeld(w[i], p[i])) {
                return false;
            }
        }
        std::string name;
        if (!textzeile(k, name)) {
            return false;
        }
        b.khx = p[0];
        b.khy = p[1];
        b.kv = p[2];
        b.ss = p[3];
        b.alph_l = p[4];
        b.alph_t = p[5];
        b.dm = p[6];
        b.sorp = p[7];
        b.lambda = p[8];
        // The sixth, seventh and eighth numbers serve two purposes: they fill alph_t, dm and sorp
        // and also the three heat fields. The file does not say which of the two is meant, so both
        // sets have to be filled.
        b.vol_waermekapazitaet_c_boden = b.alph_t;
        b.waermeleitfaehigkeit_lambda = b.dm;
        b.waermedispersion = b.sorp;
        b.bezei = std::move(name);
        // The ninth number of the last soil is also the heat capacity of the water. With three
        // soils it is the one of soil 3; with no soils the present value is kept.
        if (s == d.kba) {
            d.waermekapazitaetwasser = b.lambda;
        }
    }
    return true;
}
void boedenschreiben(tzeilenschreiber& f) {
    const auto& d = ed();
    for (std::int32_t s = 1; s <= d.kba; ++s) {
        const auto& b = d.boeden[static_cast<std::size_t>(s)];
        std::string z;
        // Nine numbers in the order of the reader's p[0] to p[8]. The heat fields are not written,
        // because the reader fills them again from alph_t, dm and sorp.
        for (double w : {b.khx, b.khy, b.kv, b.ss, b.alph_l, b.alph_t, b.dm, b.sorp, b.lambda}) {
            z += (z.empty() ? "" : " ") + standardrealtext(w);
        }
        f.zeile(z);
        f.zeile(utf8zuansi(b.bezei));
    }
}

bool pfeilgradientenlesen(rsatzleser& k) {
    std::int32_t w = 0;
    if (!k.f.ganz(w)) {
        return false;
    }
    // The file holds a switch number and the program a bool: 5 gives true and any other number
    // false.
    titelangaben.pfeilegradienten = w == 5;
    return true;
}
void pfeilgradientenschreiben(tzeilenschreiber& f) { f.ganz(schalter(titelangaben.pfeilegradienten)); }

using tr = tregel;

// The records in file order.
const rsatz saetze[] = {
    eigensatz(1, false, kopflesen, kopfschreiben),
    // Settings of newer versions.
    ganzsatz(6, false, tr::negativ, 6, []() -> std::int32_t& { return lg().knotenimplan; }),
    ganzsatz(6, false, tr::negativ, 6, []() -> std::int32_t& { return aw().nurkreuz; }),
    ganzsatz(6, false, tr::negativ, 3, []() -> std::int32_t& { return aw().genauigkeitsklasse; }),
    ganzsatz(6, false, tr::negativ, 5, []() -> std::int32_t& { return aw().altesverfahren; }),
    ganzsatz(6, false, tr::negativ, 6, []() -> std::int32_t& { return ed().bodenausschluss; }),
    ganzsatz(6, false, tr::negativ, 1, []() -> std::int32_t& { return ed().ausgeschlossenerboden; }),
    mitregel(realsatz(6, false, tr::keinnichtnegativ, 1.0, []() -> double& { return aw().zeitschrittgroesse; }),
             zeitschrittgroesseregel),
    ganzsatz(6, false, tr::negativ, 5, []() -> std::int32_t& { return pz().daumenkinobildwechsel; }),
    ganzsatz(6, false, tr::negativ, 6, []() -> std::int32_t& { return pz().daumenkinokonstant; }),
    ganzsatz(6, false, tr::negativ, 5, []() -> std::int32_t& { return pz().daumenkinovonanfang; }),
    ganzsatz(6, false, tr::negativ, 0, []() -> std::int32_t& { return aw().sickerlinienbeschriften; }),
    zuerstsatz(6),
    realsatz(6, false, tr::nurnichtnegativ, 0, []() -> double& { return allezeiten.wassergehaltmin; }),
    realsatz(6, false, tr::nurnichtnegativ, 0, []() -> double& { return allezeiten.wassergehaltmax; }),
    eigensatz(6, false, wassergehaltlesen, wassergehaltschreiben),
    ganzsatz(6, false, tr::negativ, 6, []() -> std::int32_t& { return aw().stiftemitbreite; }),
    ganzsatz(6, false, tr::negativ, 6, []() -> std::int32_t& { return lg().standrohr; }),
    realsatz(6, false, tr::keinnichtnegativ, 1.0, []() -> double& { return lg().standrohrbreite; }),
    eigensatz(6, false, pfeilrasterlesen, pfeilrasterschreiben),
    realsatz(6, true, tr::keinnichtnegativ, 0, []() -> double& { return pz().geschwindigkeitisomin; }),
    realsatz(6, true, tr::keinnichtnegativ, -1.0, []() -> double& { return pz().gradientisomin; }),
    eigensatz(6, false, isobereichelesen, isobereicheschreiben),
    eigensatz(6, false, differenzlesen, differenzschreiben),
    ganzsatz(6, false, tr::negativ, 6, []() -> std::int32_t& { return lg().zeitstricheintragen; }),
    eigensatz(6, false, farbbalkenlesen, farbbalkenschreiben),
    reservesatz(6, 15, tsatzart::ganz, -1),
    blocksatz<fortschrittlegende>(6),
    // Hydrograph pens (with their widths as the switch above says), legend and diagram.
    stiftesatz(5, tstiftbreite::nachschalter),
    blocksatz<ganglegende>(5),
    ganzsatz(5, false, tr::keine, 0, []() -> std::int32_t& { return aw().alteganglinienform; }),
    ganzsatz(5, false, tr::keine, 0, []() -> std::int32_t& { return zeitanzeige.zeitdimension; }),
    ganzsatz(5, false, tr::keine, 0, []() -> std::int32_t& { return zeitanzeige.starttag; }),
    ganzsatz(5, false, tr::keine, 0, []() -> std::int32_t& { return zeitanzeige.startmonat; }),
    ganzsatz(5, false, tr::keine, 0, []() -> std::int32_t& { return zeitanzeige.startjahr; }),
    mitregel(ganzsatz(5, false, tr::keine, 0, []() -> std::int32_t& { return zeitanzeige.startstunde; }),
             startdatumregel),
    ganzsatz(5, false, tr::keine, 0, []() -> std::int32_t& { return lg().ganglinienbuchstaben; }),
    blocksatz<linearpot>(3),
    // Thickness and depth to water.
    vollreal([]() -> double& { return allezeiten.maechtigkeitmin; }),
    vollreal([]() -> double& { return allezeiten.maechtigkeitmax; }),
    vollreal([]() -> double& { return aw().maechtigkeit.min; }),
    vollreal([]() -> double& { return aw().maechtigkeit.max; }),
    vollreal([]() -> double& { return aw().maechtigkeit.abstd; }),
    vollreal([]() -> double& { return aw().maechtigkeitvorher.min; }),
    vollreal([]() -> double& { return aw().maechtigkeitvorher.max; }),
    vollreal([]() -> double& { return aw().maechtigkeitvorher.abstd; }),
    vollreal([]() -> double& { return allezeiten.flurabstandmin; }),
    vollreal([]() -> double& { return allezeiten.flurabstandmax; }),
    vollreal([]() -> double& { return aw().flurabstand.min; }),
    vollreal([]() -> double& { return aw().flurabstand.max; }),
    vollreal([]() -> double& { return aw().flurabstand.abstd; }),
    vollreal([]() -> double& { return aw().flurabstandvorher.min; }),
    vollreal([]() -> double& { return aw().flurabstandvorher.max; }),
    vollreal([]() -> double& { return aw().flurabstandvorher.abstd; }),
    realsatz(1, false, tr::keinnichtnegativ, 25.0, []() -> double& { return plan.schriftgroesseganglinienschnitt; }),
    ganzsatz(1, false, tr::negativ, 6, []() -> std::int32_t& { return aw().beschriftungimmernach; }),
    ganzsatz(1, false, tr::negativ, 5, []() -> std::int32_t& { return aw().gespanntefaerben; }),
    bytesatz(tr::negativ, 0, []() -> std::uint8_t& { return aw().gespanntfarbe.r; }),
    bytesatz(tr::negativ, 0, []() -> std::uint8_t& { return aw().gespanntfarbe.g; }),
    bytesatz(tr::negativ, 155, []() -> std::uint8_t& { return aw().gespanntfarbe.b; }),
    ganzsatz(1, false, tr::negativ, 0, []() -> std::int32_t& { return zeitanzeige.monatsbeginn; }),
    ganzsatz(1, false, tr::unter1000, 1999, []() -> std::int32_t& { return zeitanzeige.monatsjahr; }),
    ganzsatz(1, false, tr::negativ, 6, []() -> std::int32_t& { return titelangaben.summengueltig; }),
    realsatz(1, false, tr::keinnichtnegativ, 0, []() -> double& { return titelangaben.wassermengenzeit1; }),
    realsatz(1, false, tr::keinnichtnegativ, 86400.0, []() -> double& { return titelangaben.wassermengenzeit2; }),
    ganzsatz(1, false, tr::negativ, 6, []() -> std::int32_t& { return aw().wassermengenart; }),
    vollreal([]() -> double& { return allezeiten.wassermengemax; }),
    vollreal([]() -> double& { return allezeiten.wassermengedeckmax; }),
    realsatz(1, true, tr::keinnichtnegativ, 20.0, []() -> double& { return plan.schriftgroessewassermengen; }),
    realsatz(1, true, tr::keinnichtnegativ, 0, []() -> double& { return aw().stromlinienanfangszeit; }),
    realsatz(1, true, tr::keinnichtnegativ, -1.0, []() -> double& { return allezeiten.potentialminzeit; }),
    realsatz(1, true, tr::keinnichtnegativ, -1.0, []() -> double& { return allezeiten.potentialmaxzeit; }),
    ganzsatz(1, false, tr::negativ, 5, []() -> std::int32_t& { return plan.blattraender; }),
    ganzsatz(1, false, tr::negativ, 6, []() -> std::int32_t& { return zeitanzeige.zeitalsdatum; }),
    vollreal([]() -> double& { return ed().lesezeit; }),
    realsatz(1, true, tr::nichtpositiv, 0, []() -> double& { return ed().aktuellezeit; }),
    ganzsatz(1, true, tr::keine, 0, []() -> std::int32_t& { return allezeiten.allezeitenzustand; }),
    vollreal([]() -> double& { return allezeiten.potentialmin; }),
    vollreal([]() -> double& { return allezeiten.potentialmax; }),
    vollreal([]() -> double& { return allezeiten.geschwindigkeitmax; }),
    realsatz([]() -> double& { return plan.xp1; }),
    realsatz([]() -> double& { return plan.xp2; }),
    realsatz([]() -> double& { return plan.yp1; }),
    realsatz([]() -> double& { return plan.yp2; }),
    realsatz([]() -> double& { return plan.xm1; }),
    realsatz([]() -> double& { return plan.xm2; }),
    realsatz([]() -> double& { return plan.ym1; }),
    realsatz([]() -> double& { return plan.ym2; }),
    eigensatz(1, true, knotenlesen, knotenschreiben),
    eigensatz(2, true, summenschalterlesen, summenschalterschreiben),
    eigensatz(2, true, summenlesen, summenschreiben),
    eigensatz(1, true, elementelesen, elementeschreiben),
    // Plot object, fonts, sheet, colour and pen tables.
    ganzsatz([]() -> std::int32_t& { return hp().mitbodenfarbenhinterlegen; }),
    ganzsatz([]() -> std::int32_t& { return plan.windowsschrift; }),
    mitregel(realsatz([]() -> double& { return aw().streckeninkrement; }), streckeninkrementregel),
    realsatz([]() -> double& { return aw().zeitinkrement; }),
    mitregel(realsatz([]() -> double& { return aw().stromlinienendzeit; }), stromlinienzeitenregel),
    realsatz([]() -> double& { return plan.schriftgroesseachsen; }),
    realsatz([]() -> double& { return plan.schriftgroesserest; }),
    realsatz([]() -> double& { return plan.blattbreite; }),
    realsatz([]() -> double& { return plan.blatthoehe; }),
    realsatz([]() -> double& { return plan.randlinks; }),
    realsatz([]() -> double& { return plan.randrechts; }),
    realsatz([]() -> double& { return plan.randunten; }),
    realsatz([]() -> double& { return plan.randoben; }),
    realsatz([]() -> double& { return plan.plotrandlinks; }),
    realsatz([]() -> double& { return plan.plotrandrechts; }),
    realsatz([]() -> double& { return plan.plotrandunten; }),
    realsatz([]() -> double& { return plan.plotrandoben; }),
    eigensatz(1, false, farbenlesen, farbenschreiben),
    eigensatz(1, false, stiftelesentabelle, stiftetabelleschreiben),
    // Drawings and the title block, then their layer bit sets.
    eigensatz(1, false, zeichnungenlesen, zeichnungenschreiben),
    eigensatz(8, false, ebenenbitslesen, ebenenbitsschreiben),
    // Mesh, isoline and arrow switches.
    ganzsatz([]() -> std::int32_t& { return pz().reservewerte[0]; }),
    ganzsatz([]() -> std::int32_t& { return plan.netzfarbig; }),
    ganzsatz([]() -> std::int32_t& { return plan.netzknotennummern; }),
    ganzsatz([]() -> std::int32_t& { return plan.netzelementnummern; }),
    ganzsatz([]() -> std::int32_t& { return plan.netzbodennummern; }),
    ganzsatz([]() -> std::int32_t& { return pz().reservewerte[1]; }),
    ganzsatz([]() -> std::int32_t& { return pz().reservewerte[2]; }),
    ganzsatz([]() -> std::int32_t& { return plan.schneidkanten; }),
    eigensatz(1, false, isoeinstellungenlesen, isoeinstellungenschreiben),
    ganzsatz([]() -> std::int32_t& { return pz().reservewerte[3]; }),
    ganzsatz([]() -> std::int32_t& { return pz().reservewerte[4]; }),
    ganzsatz([]() -> std::int32_t& { return aw().pfeilenurkurz; }),
    ganzsatz([]() -> std::int32_t& { return aw().pfeilespitzenfarbig; }),
    ganzsatz([]() -> std::int32_t& { return aw().pfeileungesaettigt; }),
    // Seepage, streamlines, pie charts, potential isolines.
    ganzsatz(1, true, tr::keine, 0, []() -> std::int32_t& { return ed().sicker; }),
    eigensatz(1, true, startpunktelesen, startpunkteschreiben),
    eigensatz(1, true, endquadratelesen, endquadrateschreiben),
    ganzsatz(1, true, tr::keine, 0, []() -> std::int32_t& { return aw().pfeileanknoten; }),
    ganzsatz(1, true, tr::keine, 0, []() -> std::int32_t& { return aw().instroemungsrichtung; }),
    ganzsatz(1, true, tr::keine, 0, []() -> std::int32_t& { return aw().gegenstroemungsrichtung; }),
    mitregel(vollreal([]() -> double& { return aw().beschriftungszeitabstand; }), beschriftungsabstandregel),
    vollreal([]() -> double& { return plan.schriftgroessestromlinien; }),
    ganzsatz(1, true, tr::keine, 0, []() -> std::int32_t& { return pz().reservewerte[5]; }),
    ganzsatz(1, true, tr::keine, 0, []() -> std::int32_t& { return aw().mitsystemraendern; }),
    eigensatz(1, true, kreiskommalesen, kreiskommaschreiben),
    ganzsatz(1, true, tr::keine, 0, []() -> std::int32_t& { return pz().reservewerte[6]; }),
    ganzsatz(1, true, tr::keine, 0, []() -> std::int32_t& { return aw().kreispunkte; }),
    vollreal([]() -> double& { return pz().potentialvorher.max; }),
    vollreal([]() -> double& { return pz().potentialvorher.min; }),
    vollreal([]() -> double& { return pz().potentialvorher.abstd; }),
    vollreal([]() -> double& { return pz().potentialbereich.min; }),
    vollreal([]() -> double& { return pz().potentialbereich.max; }),
    vollreal([]() -> double& { return pz().potentialbereich.abstd; }),
    vollreal([]() -> double& { return pz().potentialbezugmin; }),
    vollreal([]() -> double& { return pz().potentialbezugmax; }),
    vollreal([]() -> double& { return hp().hminfarb; }),
    vollreal([]() -> double& { return hp().hmaxfarb; }),
    // Colour fill and 3D view of the plot object.
    ganzsatz([]() -> std::int32_t& { return hp().boolnetz; }),
    ganzsatz([]() -> std::int32_t& { return hp().boolumriss; }),
    ganzsatz([]() -> std::int32_t& { return hp().boollinien; }),
    eigensatz(1, false, fuellfarbenlesen, fuellfarbenschreiben),
    ganzsatz([]() -> std::int32_t& { return hp().startmitblau; }),
    ganzsatz([]() -> std::int32_t& { return hp().ungesaettigt; }),
    ganzsatz([]() -> std::int32_t& { return hp().schr; }),
    ganzsatz([]() -> std::int32_t& { return hp().dreh; }),
    ganzsatz([]() -> std::int32_t& { return hp().aaaaws; }),
    ganzsatz([]() -> std::int32_t& { return hp().anzcolfla; }),
    ganzsatz([]() -> std::int32_t& { return hp().mitbodenfarbenhinterlegen; }),
    eigensatz(1, false, strichellesen, strichelschreiben),
    ganzsatz([]() -> std::int32_t& { return hp().mitnetz; }),
    ganzsatz([]() -> std::int32_t& { return hp().mitwaende; }),
    ganzsatz([]() -> std::int32_t& { return hp().mitquader; }),
    ganzsatz([]() -> std::int32_t& { return hp().mitschatten; }),
    eigensatz(1, false, wandfarbelesen, wandfarbeschreiben),
    eigensatz(1, false, augelesen, augeschreiben),
    vollreal([]() -> double& { return hp().x3dmitte; }),
    vollreal([]() -> double& { return hp().y3dmitte; }),
    vollreal([]() -> double& { return hp().z3dmitte; }),
    vollreal([]() -> double& { return hp().x3dmax; }),
    vollreal([]() -> double& { return hp().x3dmin; }),
    vollreal([]() -> double& { return hp().y3dmax; }),
    vollreal([]() -> double& { return hp().y3dmin; }),
    vollreal([]() -> double& { return hp().z3dmax; }),
    vollreal([]() -> double& { return hp().z3dmin; }),
    vollreal([]() -> double& { return hp().xmin3d; }),
    vollreal([]() -> double& { return hp().xmax3d; }),
    vollreal([]() -> double& { return hp().ymin3d; }),
    vollreal([]() -> double& { return hp().ymax3d; }),
    vollreal([]() -> double& { return hp().zmin3d; }),
    vollreal([]() -> double& { return hp().zmax3d; }),
    vollreal([]() -> double& { return aw().pfeilgrenzlaenge; }),
    vollreal([]() -> double& { return aw().maxpfeillaenge; }),
    vollreal([]() -> double& { return aw().geschwindigkeitsmassstab; }),
    // Description, pie charts, time format.
    eigensatz(1, false, beschreibunglesen, beschreibungschreiben),
    ganzsatz([]() -> std::int32_t& { return aw().kreisnetzeintragen; }),
    ganzsatz([]() -> std::int32_t& { return aw().kreissystemraendereintragen; }),
    ganzsatz([]() -> std::int32_t& { return aw().kreissegmente; }),
    ganzsatz([]() -> std::int32_t& { return aw().kreisefuellen; }),
    ganzsatz([]() -> std::int32_t& { return aw().kreisbeschriften; }),
    realsatz([]() -> double& { return aw().kreisdurchmesser; }),
    ganzsatz([]() -> std::int32_t& { return zeitanzeige.zeitstellen; }),
    // Legends, hydrographs, section.
    eigensatz(1, false, legendenlesen, legendenschreiben),
    eigensatz(1, false, ganglinienlesen, ganglinienschreiben),
    eigensatz(1, false, schnittlesen, schnittschreiben),
    // Soils and the arrows' gradients.
    eigensatz(1, true, boedenlesen, boedenschreiben),
    eigensatz(4, true, pfeilgradientenlesen, pfeilgradientenschreiben),
    realsatz(4, true, tr::keine, 0, []() -> double& { return aw().gradientenmassstab; }),
    realsatz(4, true, tr::keine, 0, []() -> double& { return allezeiten.aktuell.geschwindigkeit; }),
    realsatz(4, true, tr::keine, 0, []() -> double& { return allezeiten.gradientmax; }),
};

// The soils and what follows are the file's last records, all of the full
// load: the display settings end before them.
std::span<const rsatz> einstellungssaetze() {
    // The border is found by the reader function and not by a position, so records may be added in
    // front of it freely. What is placed before the soils also runs when the settings alone are
    // loaded and has to cope with voll being false. If boedenlesen left the table, the span would
    // cover all records.
    const auto* ende =
        std::find_if(std::begin(saetze), std::end(saetze), [](const rsatz& s) { return s.lesen == boedenlesen; });
    return {std::begin(saetze), ende};
}

}  // namespace

std::string auswertungsdateiname(const std::string& ergebnisdatei) { return endungersetzen(ergebnisdatei, ".da3"); }

// Accepts versions 1 to 9. auswertunglesen takes a result of 0 as the sign that the text is not an
// evaluation file, so a new version has to raise the upper limit here as well.
int auswertungskennung(std::string_view zeile) { return kennungsversion(zeile, kennungsanfang, 1, 9); }

int auswertungsnachtraege() {
    // Counted from the table itself, so a new record with this mark is included without a change
    // here.
    return static_cast<int>(
        std::count_if(std::begin(saetze), std::end(saetze), [](const rsatz& s) { return s.nachtrag; }));
}

void auswertungsvorgaben(bool voll) {
    // These values hold for whatever the file does not contain, so they have to be set before the
    // records are read. Some stand in the table a second time as the replacement for an unusable
    // number, such as the year 1999 or the class 3; the two places should change together.
    auto& a = aw();
    auto& b = bloecke();
    // When the settings alone are loaded, the start time of the present streamlines is left as it
    // is.
    if (voll) {
        a.stromlinienanfangszeit = 0;
    }
    zeitanzeige.monatsbeginn = 0;
    zeitanzeige.monatsjahr = 1999;
    plan.blattraender = schalterja;
    titelangaben.pfeilegradienten = false;
    b.ganglegende.null();
    a.alteganglinienform = schalterja;
    a.nurkreuz = schalternein;
    zeitanzeige.zeitdimension = 1;
    // The hour is assigned after this call, so 12 holds whatever the call itself has set.
    zeitanzeigestarten();
    zeitanzeige.startstunde = 12;
    lg().ganglinienbuchstaben = schalternein;
    zeitanzeige.zeitalsdatum = schalternein;
    b.ganglinienfortschrittlegende.setboollegende(6);
    lg().knotenimplan = schalternein;
    a.genauigkeitsklasse = 3;
    a.altesverfahren = 5;
    ed().bodenausschluss = schalternein;
    ed().ausgeschlossenerboden = 1;
    lg().standrohr = schalternein;
    lg().standrohrbreite = 1.0;
    a.pfeileimraster = schalternein;
    a.pfeilrasterx = a.pfeilrastery = 5.0;
    a.pfeilegleichlang = schalternein;
    ansicht.differenzfarbig = schalternein;
    allezeiten.differenzenbekannt = schalternein;
    lg().zeitstricheintragen = schalternein;
    titelangaben.wasserstandbegriff = schalternein;
    for (auto& z : b.zeichnungen) {
        z.drwlet_ebenen_darstellen_bits_allesetzen();
    }
    // differenzlesen leaves the fence settings alone when its line has no "#" or the settings
    // alone are loaded; these three values then remain in force.
    a.zaunmaxlaenge = 1.0;
    a.zaunstiftbreite = 0.5;
    a.zaunfuellfarbe = {255, 192, 192};
}

void auswertungzuruecksetzen(bool voll) {
    // Brings the program back to a state without an evaluation. It clears whole objects, while
    // auswertungsvorgaben sets single settings; auswertunglesen therefore runs this one first when
    // it needs both.
    auto& b = bloecke();
    auto& a = aw();
    plan.netzbildzuruecksetzen();
    a.kreisnetzeintragen = schalterja;
    a.kreissystemraendereintragen = schalternein;
    ganglinienobjekt.allesnullsetzen();
    schnittobjekt.allesnullsetzen();
    b.allgemeinlegende.null();
    b.schnittlegende.null();
    // Set after null(), so that the clearing cannot take the heading away again.
    b.schnittlegende.setueberschrift("Lage");
    b.ganglinienfortschrittlegende.setboollegende(6);
    b.krfulegende.null();
    b.nwfulegende.null();
    b.duvtlegende.null();
    b.bodenlegende.null();
    b.bodenlegende.boollegende = schalterja;
    a.pfeileanknoten = schalternein;
    // The plot object is allowed to be missing here, unlike in the records, which follow the
    // pointer unchecked.
    if (hauptplot) {
        hauptplot->setzeflagsbrfalse();
    }
    a.instroemungsrichtung = 5;
    a.gegenstroemungsrichtung = 6;
    a.zaundarstellung = 6;
    a.zaunmaxlaenge = 1.0;
    // These describe the loaded results, such as the time of the step on display. A load of the
    // settings alone keeps the results and so must not reset them.
    if (voll) {
        ed().lesezeit = ed().aktuellezeit = 0;
        allezeiten.allezeitenzustand = 0;
        pz().geschwindigkeitisomin = 0;
        pz().gradientisomin = -1.0;
    }
    b.hauptzeichnung().setmitdrwletzuerstzuletzt(false);
    for (auto& z : b.zeichnungen) {
        z.nullsetzen();
    }
    wassermengenschnitt.null();
}

tauswertunglesen auswertunglesen(std::string_view text, bool nureinstellungen, std::int64_t* zeile,
                                 std::string_view* ursache) {
    tzeilenleser f(text);
    std::string_view z;
    // An empty text has no first line and counts as version 0, the same as a line with another
    // identification.
    const int version = f.zeile(z) ? auswertungskennung(z) : 0;
    // Up to here nothing in the program has been changed, so this return needs no restoring. A
    // missing plot object gives the same result as a foreign file, but then no line number is
    // reported.
    if (version == 0 || !hauptplot) {
        if (zeile != nullptr && version == 0) {
            *zeile = 1;
        }
        return tauswertunglesen::fremd;
    }
    // Has to be created before the reset and the defaults below, so that it stands for the state
    // before the load when saetzelesen receives it.
    tprojektstand vorher(true);
    // The full load resets before it looks for the file; the settings
    // alone are reset only for a file that is read.
    if (nureinstellungen) {
        auswertungzuruecksetzen(false);
    }
    // Comes after the reset and before the records, so a value in the file wins over the default
    // and a record the file lacks leaves the default in place.
    auswertungsvorgaben(!nureinstellungen);
    rlesen k{{f, version, !nureinstellungen}, -1, -1, false};
    // Both kinds of load use the same table; the shorter one merely ends earlier, and lines behind
    // its last record are not looked at.
    if (!saetzelesen(nureinstellungen ? einstellungssaetze() : std::span<const rsatz>(saetze), k, vorher)) {
        if (zeile != nullptr) {
            *zeile = k.fehlerzeile;
        }
        if (ursache != nullptr) {
            *ursache = k.ursache;
        }
        return k.ungeeignet ? tauswertunglesen::ungeeignet : tauswertunglesen::abgelehnt;
    }
    // The section's nodes may have changed.
    auswertungsumgebung->schnittganglinienzuruecksetzen();
    // The block of wassermengenschnitt stands earlier in the file than the section, so its nodes
    // are checked here, when both have been read. After a refused file this is not reached.
    wassermengenschnitt.knotenpruefen();
    ganglinienobjekt.flag_knoten = 6;
    return tauswertunglesen::gelesen;
}

std::string auswertungstext() {
    tzeilenschreiber f;
    // Without a plot object the records cannot be written. The empty text tells the caller that
    // there is nothing to save; a real file has at least its first line.
    if (!hauptplot) {
        return {};
    }
    // The node and element records make almost all of a large file.
    const auto zahlen = static_cast<std::size_t>(std::max(ed().kkn, 0)) * 5 + static_cast<std::size_t>(std::max(ed().kel, 0)) * 2;
    // Five numbers per node (three values and two sums) and two per element, at 25 characters
    // each, plus 64 KiB for the other records. 10000 nodes and 20000 elements give 90000 numbers
    // and a reserve of 2315536 characters. It is an estimate to avoid repeated growing, not a
    // limit.
    f.reservieren(zahlen * 25 + (std::size_t{1} << 16));
    f.zeile(std::string(kennungsanfang) + ganz(auswertungsversion));
    // Writes the whole table, the mesh values and soils included; the choice to load the settings
    // alone is made when reading. The version passed here has to be the one in the first line,
    // because the reader decides by that line which records to expect.
    saetzeschreiben(saetze, f, auswertungsversion);
    return f.nehmen();
}
