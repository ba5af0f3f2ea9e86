#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "base/bufstream.h"
#include "base/dateien.h"
#include "base/dialogs/dateidialoge.h"
#include "base/dialogs/uebersetzer.h"
#include "base/textcodec.h"
#include "base/textzeilen.h"
#include "base/zahltext.h"
#include "evaluation/ganglinien.h"
#include "results/ergebnisdaten.h"

// The hydrograph definition file ".knt": an identifier naming the kind of
// results and the layout, then the hydrograph block. Names are kept in the
// program as UTF-8 and in the file as Windows-1252 bytes.

namespace {

std::size_t ix(std::int32_t i) { return static_cast<std::size_t>(i); }

// The first two '#' fields of a line that holds a '#' at a: the text
// before it and the text up to the next '#' or the end.
struct rzweifelder {
    std::string_view erstes, zweites;
};
rzweifelder zweifelder(std::string_view zeile, std::size_t a) {
    const std::string_view rest = zeile.substr(a + 1);
    return {zeile.substr(0, a), rest.substr(0, rest.find('#'))};
}

// A point line as the writer makes it ("k # b # "): blanks, digits,
// blanks, '#', blanks, digits, blanks, then its end or '#'. Both numbers
// in one pass as the fields give them; false for any other line.
bool punktzeile(std::string_view z, std::int32_t& knoten, std::uint8_t& zeigen) {
    std::size_t i = 0;
    const auto blanks = [&] {
        while (i < z.size() && (z[i] == ' ' || z[i] == '\t')) {
            ++i;
        }
    };
    const auto zahl = [&](std::int32_t& w) {
        const std::size_t a = i;
        w = 0;
        while (i < z.size() && i - a < 9 && z[i] >= '0' && z[i] <= '9') {
            w = w * 10 + (z[i] - '0');
            ++i;
        }
        return i > a;
    };
    std::int32_t k = 0, b = 0;
    blanks();
    if (!zahl(k)) {
        return false;
    }
    blanks();
    if (i >= z.size() || z[i] != '#') {
        return false;
    }
    ++i;
    blanks();
    if (!zahl(b)) {
        return false;
    }
    blanks();
    if (i < z.size() && z[i] != '#') {
        return false;
    }
    knoten = k;
    zeigen = static_cast<std::uint8_t>(static_cast<std::uint32_t>(b) & 0xFFu);
    return true;
}

std::int32_t ganzodernull(std::string_view t) {
    std::int32_t w = 0;
    return ganzfeld(t, w) ? w : 0;
}

// Any point line: the node from the text before the first '#' (0 when it
// is no number), the show switch's byte from the next field (0 when it is
// no number); without a '#' the whole line is the node and the switch
// stays.
void punktfelder(std::string_view z, std::int32_t& knoten, std::uint8_t& zeigen) {
    const std::size_t a = z.find('#');
    if (a == std::string_view::npos) {
        knoten = ganzodernull(z);
        return;
    }
    const rzweifelder t = zweifelder(z, a);
    knoten = ganzodernull(t.erstes);
    std::int32_t b = 0;
    zeigen = ganzfeld(t.zweites, b) ? static_cast<std::uint8_t>(static_cast<std::uint32_t>(b) & 0xFFu) : 0;
}

std::string ganz(std::int32_t w) { return ganzzahltext(w, 1); }

// The bytes of a name; the five bytes Windows-1252 leaves undefined come
// back as they were read, a character without a byte as "?".
std::string ansiname(std::string_view utf8) {
    std::string b;
    for (std::size_t p = 0; p < utf8.size();) {
        const char32_t c = utf8lesen(utf8, p, tfehlerbyte::ersatzzeichen);
        unsigned char z = 0;
        if (c < 0x80) {
            z = static_cast<unsigned char>(c);
        } else if (!windows1252byte(c, z)) {
            const bool luecke = c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
            z = luecke ? static_cast<unsigned char>(c) : static_cast<unsigned char>('?');
        }
        b.push_back(static_cast<char>(z));
    }
    return b;
}

void fehler(std::string_view text, std::string_view knopf) {
    (void)ergebnisumgebung->meldung("Fehler", text, knopf);
}

}  // namespace

bool tkruvzeit::soloload(tzeilenleser& f, int layout) {
    std::int32_t nummern = 0, stuetz = 0, verwenden = 0, aktwert = 0, art = 0, n = 0;
    double yn = 0, t1 = 0, t2 = 0, w1 = 0, w2 = 0;
    std::string_view z;
    if (!f.ganz(nummern) || !f.ganz(stuetz) || !f.ganz(verwenden) || !f.real(yn) || !f.zeile(z)) {
        return false;
    }
    std::int32_t gitter = 0, ortshoehe = 6;
    if (const std::size_t a = z.find('#'); a != std::string_view::npos) {
        const rzweifelder t = zweifelder(z, a);
        gitter = ganzodernull(t.erstes);
        ortshoehe = ganzodernull(t.zweites);
    } else {
        gitter = ganzodernull(z);
    }
    if (!f.real(t1) || !f.real(t2) || !f.real(w1) || !f.real(w2) || !f.ganz(aktwert) || !f.ganz(art) ||
        !f.ganz(n)) {
        return false;
    }
    // The list holds at most maxganglinienpunkte points, each a node number.
    if (n < 0 || n > maxganglinienpunkte) {
        return false;
    }
    std::array<std::int32_t, maxganglinienpunkte + 1> knoten{};
    std::array<std::uint8_t, maxganglinienpunkte + 1> zeigen{};
    zeigen.fill(5);
    for (std::int32_t i = 1; i <= n; ++i) {
        if (!f.zeile(z)) {
            return false;
        }
        if (!punktzeile(z, knoten[ix(i)], zeigen[ix(i)])) {
            punktfelder(z, knoten[ix(i)], zeigen[ix(i)]);
        }
        if (knoten[ix(i)] < 1) {
            return false;
        }
    }
    // The names' bytes stay in the text until the block is taken.
    std::int32_t mitnamen = 6;
    std::array<std::string_view, maxganglinienpunkte + 1> namen;
    if (layout == 2) {
        if (!f.ganz(mitnamen)) {
            return false;
        }
        for (std::int32_t i = 1; i <= n; ++i) {
            if (!f.zeile(namen[ix(i)])) {
                return false;
            }
        }
    }
    mitnummern = nummern;
    mitstuetzlinien = stuetz;
    ynullverwenden = verwenden;
    ynull = yn;
    mitgitternetz = gitter;
    mitortshoehedespunktes = ortshoehe;
    minzeit = t1;
    maxzeit = t2;
    minwert = w1;
    maxwert = w2;
    knoten_art = art;
    knotenmitnamenkennzeichnen = mitnamen;
    bool ungueltig = false;
    const std::int32_t kkn = ergebnisdaten.kkn;
    for (std::int32_t i = 1; i <= n; ++i) {
        knotennummern[ix(i)] = knoten[ix(i)];
        darstellen[ix(i)] = zeigen[ix(i)];
        windows1252zuutf8(namen[ix(i)], tcp1252luecke::steuerzeichen, pktnamen[ix(i)]);
        if (knoten[ix(i)] > kkn) {
            knotennummern[ix(i)] = maxknoten + 1;
            pktnamen[ix(i)].clear();
            ungueltig = true;
        }
    }
    anzahlknoten = n;
    // Points beyond the loaded mesh go to the end, each with its name and
    // show switch, and drop out of the count.
    if (ungueltig) {
        for (std::int32_t i = 1; i <= n; ++i) {
            for (std::int32_t j = i + 1; j <= n; ++j) {
                if (knotennummern[ix(i)] > knotennummern[ix(j)]) {
                    std::swap(knotennummern[ix(i)], knotennummern[ix(j)]);
                    std::swap(pktnamen[ix(i)], pktnamen[ix(j)]);
                    std::swap(darstellen[ix(i)], darstellen[ix(j)]);
                }
            }
        }
        anzahlknoten = static_cast<std::int32_t>(
            std::count_if(knotennummern.begin() + 1, knotennummern.begin() + 1 + n,
                          [kkn](std::int32_t k) { return k <= kkn; }));
    }
    // The point shown alone is one of the points that remain.
    aktwertnr = aktwert < -1 || aktwert > anzahlknoten ? 0 : aktwert;
    return true;
}

void tkruvzeit::solosave(tzeilenschreiber& f) const {
    const std::int32_t n = std::clamp(anzahlknoten, 0, maxganglinienpunkte);
    f.ganz(mitnummern);
    f.ganz(mitstuetzlinien);
    f.ganz(ynullverwenden);
    f.real(ynull);
    f.zeile(ganz(mitgitternetz) + " # " + ganz(mitortshoehedespunktes) + " # ");
    for (double w : {minzeit, maxzeit, minwert, maxwert}) {
        f.real(w);
    }
    f.ganz(aktwertnr);
    f.ganz(knoten_art);
    f.ganz(n);
    for (std::int32_t i = 1; i <= n; ++i) {
        f.zeile(ganz(knotennummern[ix(i)]) + " # " + ganz(darstellen[ix(i)]) + " # ");
    }
    f.ganz(knotenmitnamenkennzeichnen);
    for (std::int32_t i = 1; i <= n; ++i) {
        f.zeile(ansiname(pktnamen[ix(i)]));
    }
}

std::string gangliniendateitext(const tkruvzeit& g, bool stroemung) {
    tzeilenschreiber f;
    f.zeile(stroemung ? "KRUVZEIT V02" : "WUZOZEIT V02");
    g.solosave(f);
    return f.nehmen();
}

bool gangliniendateiauslesen(std::string_view text, bool stroemung, tkruvzeit& g) {
    tzeilenleser f(text);
    std::string_view kennung;
    if (!f.zeile(kennung)) {
        return false;
    }
    const std::string_view art = stroemung ? "KRUVZEIT V0" : "WUZOZEIT V0";
    if (kennung.size() != art.size() + 1 || kennung.substr(0, art.size()) != art ||
        (kennung.back() != '1' && kennung.back() != '2')) {
        return false;
    }
    // A damaged block leaves the hydrographs as they were, their values too.
    return g.soloload(f, kennung.back() == '1' ? 1 : 2);
}

bool tkruvzeit::save() {
    if (!speicherdialog(knotenmaske, knotenname)) {
        return false;
    }
    const std::string text = gangliniendateitext(*this, ergebnisdaten.stroemungsdaten);
    tneuedatei f(knotenname);
    if (!f.anlegen() || !f.schreiben(text.data(), text.size()) || !f.abschliessen() || !f.ersetzen()) {
        speicherfehlermeldung(knotenname);
    }
    return true;
}

bool tkruvzeit::load() {
    if (!oeffnendialog(knotenmaske, knotenname)) {
        return false;
    }
    tbufstream s;
    if (!dateioeffnen(s, knotenname)) {
        fehler("Datei " + alsname(knotenname) + "|kann nicht geöffnet werden !|", "OK    |");
        return false;
    }
    std::string text;
    const std::int64_t groesse = s.groesse();
    if (groesse > 0) {
        text.resize(static_cast<std::size_t>(std::min(groesse, gangliniendateimaximum)));
        text.resize(static_cast<std::size_t>(std::max(0, s.read(text.data(), static_cast<std::int32_t>(text.size())))));
    }
    s.schliessen();
    if (!gangliniendateiauslesen(text, ergebnisdaten.stroemungsdaten, *this)) {
        fehler("Datei ungeeignet !|", "OK    |");
        return false;
    }
    ergebnisumgebung->auswertunggeaendert();
    flag_knoten = 6;
    return true;
}
