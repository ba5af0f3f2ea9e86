/*
 * Keeps three kinds of editor state in small text files: default values, settings and layer names.
 * Each kind has a method that builds its text and one that parses it, and the text opens with an
 * identifying line that the parser checks before anything else. Loading gets a name and the raw
 * bytes through waehlenundlesen and hands them to the parser; saving asks for a name and passes
 * the built text to dateischreiben. Silent loads use the stored names as they stand, so
 * vorgabedateinamen has to have filled them by then.
 */
#include <algorithm>
#include <string>

#include "base/bufstream.h"
#include "base/dateien.h"
#include "base/dialogs/dateidialoge.h"
#include "base/programm.h"
#include "base/schalter.h"
#include "base/textcodec.h"
#include "base/umgebung.h"
#include "drawing/editor/zeichnung.h"
#include "drawing/editor/zeichnungsumgebung.h"

namespace {

constexpr std::string_view kennungstandard = "Drawlet Standatderte 01";
constexpr std::string_view kennungeinstellungen = "Drawlet Einstellungen 02";
constexpr std::string_view kennungebenen = "Ebenenbezeichnung V01";
// 1 << 20 is 1048576 bytes. A longer file is cut at this size, not refused.
constexpr std::int64_t kleinedateimaximum = 1 << 20;

void ungeeignet() { (void)basisumgebung->uebersetztemeldungsbox("Fehler", "Datei ungeeignet !|", "OK      |", 1); }

// False means only that the file could not be opened. A failed read gives an empty text and still
// true, so the parser's check of the first line has to turn it away.
bool dateitext(const std::string& name, std::string& text) {
    tbufstream s;
    if (!dateioeffnen(s, name)) {
        return false;
    }
    const std::int64_t groesse = std::min(s.groesse(), kleinedateimaximum);
    text.assign(static_cast<std::size_t>(std::max<std::int64_t>(groesse, 0)), '\0');
    if (!text.empty()) {
        // Shrinks the buffer to the bytes really read. The inner max catches a negative result,
        // which would turn into a huge size after the cast.
        text.resize(static_cast<std::size_t>(std::max(0, s.read(text.data(), static_cast<std::int32_t>(text.size())))));
    }
    s.schliessen();
    return true;
}

bool dateischreiben(const std::string& name, const std::string& text) {
    tneuedatei f(name);
    // Each step runs only if the one before succeeded, so ersetzen is not reached after a failed
    // write or close.
    if (f.anlegen() && f.schreiben(text.data(), text.size()) && f.abschliessen() && f.ersetzen()) {
        return true;
    }
    speicherfehlermeldung(name);
    return false;
}

// A file read silently or chosen in the open dialog; false when none.
bool waehlenundlesen(bool still, std::string& name, std::string& pfad, std::string& text) {
    if (still) {
        return dateiexistiert(name) && dateitext(name, text);
    }
    if (!oeffnendialog(pfad, name)) {
        return false;
    }
    if (!dateitext(name, text)) {
        (void)basisumgebung->uebersetztemeldungsbox("Fehler", "Fehler beim Lesen der Datei |" + alsname(name) + " |",
                                                    "OK      |", 1);
        return false;
    }
    return true;
}

// Uses up the first line, so on success the caller's reader stands on the first line of data.
bool ersteszeile(tzeilenleser& f, std::string_view kennung) {
    std::string_view z;
    return f.zeile(z) && z == kennung;
}

}  // namespace

// ---------------------------------------------------------------- texts

std::string tdrwlet::standardwertetext() {
    tzeilenschreiber f;
    f.zeile(kennungstandard);
    savestandardwerte(f);
    return f.nehmen();
}

bool tdrwlet::standardwertetextlesen(std::string_view text) {
    tzeilenleser f(text);
    return ersteszeile(f, kennungstandard) && loadstandardwerte(f, true);
}

// The order of lines is the file format: einstellungentextlesen assigns the numbers by position,
// so both must change together.
std::string tdrwlet::einstellungentext() const {
    tzeilenschreiber f;
    f.zeile(kennungeinstellungen);
    f.zeile(std::to_string(einstellungen.mitzusatzkoordangabe) + "\t" + std::to_string(spalten_) + "\t");
    f.ganz(einstellungen.anzkoordstellen);
    f.ganz(einstellungen.anzwinkstellen);
    f.ganz(einstellungen.einfuegenundverschieben);
    f.ganz(einstellungen.bildimmerneuaufbauen);
    f.ganz(ucollec.verschobenegrafiksuchen);
    f.ganz(schalter(ucollec.auswahlgleichzeichenebene));
    f.ganz(werkzeug_.ohneshifttaste());
    return f.nehmen();
}

// Every line must be there and hold its number: a short or damaged file
// changes nothing.
bool tdrwlet::einstellungentextlesen(std::string_view text) {
    tzeilenleser f(text);
    if (!ersteszeile(f, kennungeinstellungen)) {
        return false;
    }
    std::string_view z;
    if (!f.zeile(z)) {
        return false;
    }
    // Starting from the current values lets an unreadable field in the tabbed form keep what is
    // set now.
    std::int32_t zusatz = einstellungen.mitzusatzkoordangabe, sp = spalten_;
    // A line without a tab holds only the first number; if that is unreadable it becomes 0, and
    // the columns stay as they are.
    if (const auto tab = z.find('\t'); tab == std::string_view::npos) {
        if (!ganzfeld(z, zusatz)) {
            zusatz = 0;
        }
    } else {
        const std::string_view a = z.substr(0, tab);
        std::string_view b = z.substr(tab + 1);
        // Drops the closing tab: for "1\t4\t", a is "1" and b shrinks from "4\t" to "4".
        b = b.substr(0, b.find('\t'));
        std::int32_t w = 0;
        if (ganzfeld(a, w)) {
            zusatz = w;
        }
        if (ganzfeld(b, w) && w >= 1 && w <= maxknoepfe) {
            sp = w;
        }
    }
    // Collected locally first, so that a missing or bad number returns before any member is
    // touched.
    std::int32_t w[7] = {};
    for (auto& x : w) {
        if (!f.ganz(x)) {
            return false;
        }
    }
    einstellungen.mitzusatzkoordangabe = zusatz;
    spalten_ = sp;
    // Limits the digits to 0 to 15: 20 becomes 15 and -3 becomes 0.
    einstellungen.anzkoordstellen = std::clamp(w[0], 0, 15);
    einstellungen.anzwinkstellen = std::clamp(w[1], 0, 15);
    einstellungen.einfuegenundverschieben = w[2];
    einstellungen.bildimmerneuaufbauen = w[3];
    ucollec.verschobenegrafiksuchen = w[4];
    // Only the number 5 switches this on; any other turns it off.
    ucollec.auswahlgleichzeichenebene = w[5] == 5;
    // With the switch on, both copies of the selection layer must match the current drawing layer.
    if (ucollec.auswahlgleichzeichenebene) {
        aktu_auswahlebene_ = aktzeichenebene_;
        ucollec.auswahlebene = aktzeichenebene_;
    }
    werkzeug_.ohneshifttastesetzen(w[6]);
    return true;
}

std::string tdrwlet::ebenennamentext() const {
    tzeilenschreiber f;
    f.zeile(kennungebenen);
    for (int i = 1; i <= ebenenanzahl; ++i) {
        std::string n = utf8zuwindows1252(ucollec.ebenenname[static_cast<std::size_t>(i)]);
        // A line break inside a name would shift all later names by a line when read back.
        std::replace(n.begin(), n.end(), '\r', ' ');
        std::replace(n.begin(), n.end(), '\n', ' ');
        f.zeile(n);
    }
    return f.nehmen();
}

bool tdrwlet::ebenennamentextlesen(std::string_view text) {
    tzeilenleser f(text);
    if (!ersteszeile(f, kennungebenen)) {
        return false;
    }
    // Names go here first, so a file with too few lines leaves the old ones untouched.
    std::array<std::string, ebenenanzahl> namen;
    for (auto& n : namen) {
        std::string_view z;
        if (!f.zeile(z)) {
            return false;
        }
        n = windows1252zuutf8(z, tcp1252luecke::steuerzeichen);
    }
    for (std::size_t i = 0; i < namen.size(); ++i) {
        // Layers count from 1, so namen[0] goes to ebenenname[1].
        ucollec.ebenenname[i + 1] = namen[i];
    }
    return true;
}

// ---------------------------------------------------------------- files

void tdrwlet::vorgabedateinamen() {
    // The folder is joined on directly and so must end in a separator: "C:\App\" with title "Plan"
    // gives "C:\App\Plan." plus the extension.
    const std::string& o = programminfo.programmordner;
    dateien.stdname = o + titel_ + "." + getstd_extension();
    dateien.stdpfad = o + "*." + getstd_extension();
    dateien.einstname = o + titel_ + "." + geteinst_extension();
    dateien.einstpfad = o + "*." + geteinst_extension();
    dateien.dateiebenebezei = o + "Layers.ebene_qor";
    // Unlike the names above, a data path already set survives another call.
    if (dateien.datpfad.empty()) {
        dateien.datpfad = o + "*.dlt";
    }
}

bool tdrwlet::standardwerteladen(bool still) {
    std::string text;
    if (!waehlenundlesen(still, dateien.stdname, dateien.stdpfad, text)) {
        return false;
    }
    if (!standardwertetextlesen(text)) {
        if (!still) {
            ungeeignet();
        }
        return false;
    }
    return true;
}

bool tdrwlet::standardwertespeichern() {
    // Cancelling the dialog ends here with false, before any text is built or written.
    return speicherdialog(dateien.stdpfad, dateien.stdname) && dateischreiben(dateien.stdname, standardwertetext());
}

bool tdrwlet::einstellungenladen(bool still) {
    std::string text;
    if (!waehlenundlesen(still, dateien.einstname, dateien.einstpfad, text)) {
        return false;
    }
    if (!einstellungentextlesen(text)) {
        if (!still) {
            ungeeignet();
        }
        return false;
    }
    // Loading may have changed the selection layer, so the status bar is refreshed.
    zeichnungsumgebung->statustext(ucollec.statusbarfeld, getebenentext());
    return true;
}

bool tdrwlet::einstellungenspeichern() {
    return speicherdialog(dateien.einstpfad, dateien.einstname) &&
           dateischreiben(dateien.einstname, einstellungentext());
}

bool tdrwlet::ebenenbezeichnungsave() {
    // The dialog works on a copy of the path, so only the file name is kept.
    std::string pfad = dateien.dateiebenebezei;
    return speicherdialog(pfad, dateien.dateiebenebezei) && dateischreiben(dateien.dateiebenebezei, ebenennamentext());
}

bool tdrwlet::ebenenbezeichnungload() {
    std::string pfad = dateien.dateiebenebezei, text;
    if (!waehlenundlesen(false, dateien.dateiebenebezei, pfad, text)) {
        return false;
    }
    if (!ebenennamentextlesen(text)) {
        ungeeignet();
        return false;
    }
    return true;
}
