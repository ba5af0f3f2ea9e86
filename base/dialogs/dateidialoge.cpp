/*
 * Prepares the system's file choosers and takes their answers apart. Each chooser fills an
 * rdateidialog and hands it to ausfuehren, which raises the input flags around the platform call;
 * pufferteile then splits the returned buffer, and the caller's strings change only if it yields a
 * name. dateidialogzustand carries the texts of dateidialogtexte to the next dialog that displays
 * them, and the picture dialog's filter entry from one call to the next.
 */
#include "base/dialogs/dateidialoge.h"

#include "base/dateien.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "platform/dateisystem.h"
#include "platform/plattform.h"
#include "platform/standarddialoge.h"
#include "platform/system.h"

rdateidialogzustand dateidialogzustand;

namespace {

bool dialogeuebersetzt() {
    return uebersetzer && uebersetzer->schalter_dialog_uebersetzengesetzt();
}

// The flags by which the view, the icon bars and the drawing component
// ignore input while a system dialog is open.
void dialogflags(bool systemdialog, bool laeuft) {
    geraetezustand.systemdialogoffen = systemdialog;
    geraetezustand.dialoglaeuft = laeuft;
}

constexpr std::size_t filterfeld = 40;         // 41 characters with the closing NUL

bool trenner(char c) {
    return c == '\\' || c == '/' || c == ':';
}

// Strips blanks only, not tabs; a text of nothing but blanks becomes empty.
std::string getrimmt(std::string_view s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) {
        return {};
    }
    return std::string(s.substr(a, s.find_last_not_of(' ') - a + 1));
}

std::string startordneroeffnen(const std::string& pfad) {
    std::string o = dateiverzeichnis(pfad);
    // On Windows a bare C: means the current folder of that drive, so the backslash is added to
    // name its root.
    if (o.size() >= 2 && o.back() == ':') {
        o += '\\';
    }
    return o;
}

// The common part of the save, open and multiple selection dialogs. The filter follows the given
// extension, with a second entry for all files.
rdateidialog grundform(tdateidialogart art, std::string_view endung) {
    rdateidialog d;
    d.art = art;
    d.besitzer = geraetezustand.ansichtfenster;
    d.altstil = plattform.system->altesnt();
    std::string beschreibung, muster;
    filtertexte(endung, beschreibung, muster);
    // Description and pattern alternate, each closed by a bar. For .txt the first pair is
    // (*.txt)|*.txt| and the pair for all files follows.
    d.filter = beschreibung + "|" + muster + "|" + uebersetzedialog("Alle Dateien (*.*)") + "|*.*|";
    // The stored texts go to the next dialog that shows them; they are
    // emptied once a dialog took them (ausfuehren).
    if (!d.altstil) {
        d.fenstertitel = dateidialogzustand.fenstertitel;
        d.oktext = dateidialogzustand.oktext;
        d.abbruchtext = dateidialogzustand.abbruchtext;
    }
    return d;
}

// The flags hold just for the length of the call. Texts that were displayed are dropped even after
// a cancel, so that they cannot turn up in an unrelated later dialog; texts that were not
// displayed go on waiting.
bool ausfuehren(rdateidialog& d, bool laeuft) {
    dialogflags(true, laeuft);
    const bool ok = plattform.standarddialoge->dateidialog(d);
    dialogflags(false, false);
    if (d.texteangezeigt) {
        dateidialogzustand.fenstertitel.clear();
        dateidialogzustand.oktext.clear();
        dateidialogzustand.abbruchtext.clear();
    }
    return ok;
}

// The result buffer: strings each ended by '\0'.
std::vector<std::string> pufferteile(const std::string& puffer) {
    std::vector<std::string> teile;
    std::size_t a = 0;
    while (a < puffer.size()) {
        const auto e = puffer.find('\0', a);
        // An empty string ends the list, as two NULs in a row do. A last part without its own NUL
        // is still taken.
        if (e == a) {
            break;
        }
        teile.push_back(puffer.substr(a, e == std::string::npos ? std::string::npos : e - a));
        if (e == std::string::npos) {
            break;
        }
        a = e + 1;
    }
    return teile;
}

}  // namespace

std::string dateiverzeichnis(const std::string& pfad) {
    std::size_t n = dateiordner(pfad).size();
    // The separator goes, unless it closes a drive root (C:\) or is the first.
    if (n > 1 && (pfad[n - 1] == '\\' || pfad[n - 1] == '/') && !trenner(pfad[n - 2])) {
        --n;
    }
    return pfad.substr(0, n);
}

void filtertexte(std::string_view endung, std::string& beschreibung, std::string& muster) {
    // Takes at most 37 characters, so that the description with its brackets and star reaches at
    // most 40 and the pattern 38.
    std::string e(endung.substr(0, filterfeld - 3));
    // Only the letters A to Z are lowered; the bytes of other characters pass unchanged.
    for (char& c : e) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    // Stars fill a short extension up to four characters: .c becomes .c** and yields (*.c**) and
    // *.c**, an empty one yields (*****) and *****.
    while (e.size() < 4) {
        e += '*';
    }
    beschreibung = "(*" + e;
    while (beschreibung.size() < 6) {
        beschreibung += '*';
    }
    beschreibung += ')';
    muster = "*" + e;
    while (muster.size() < 5) {
        muster += '*';
    }
}

void dateidialogtexte(std::string_view fenstertitel, std::string_view oktext, std::string_view abbruchtext) {
    dateidialogzustand.fenstertitel = fenstertitel;
    dateidialogzustand.oktext = oktext;
    dateidialogzustand.abbruchtext = abbruchtext;
}

bool speicherdialog(std::string& vorlage, std::string& dateiname) {
    rdateidialog d = grundform(tdateidialogart::speichern, dateiendung(vorlage));
    // The folder to show comes from the template, while the proposed name and the working folder
    // come from dateiname.
    d.startordner = dateiordner(vorlage);
    d.puffer = dateinameohneordner(dateiname);
    d.standardendung = dateiendung(dateiname);
    if (!d.standardendung.empty()) {
        // The system dialog expects the default extension without its point. The test before it
        // keeps erase away from a name without an extension.
        d.standardendung.erase(0, 1);
    }
    if (d.startordner.size() >= 2 && d.startordner.back() == ':') {
        d.startordner += '\\';
    }
    d.arbeitsordner = dateiverzeichnis(dateiname);
    if (!ausfuehren(d, false)) {
        return false;
    }
    const auto teile = pufferteile(d.puffer);
    // A confirmed dialog with an empty buffer is treated like a cancel, so that neither string is
    // overwritten.
    if (teile.empty()) {
        return false;
    }
    vorlage = dateiname = teile.front();
    return true;
}

bool oeffnendialog(std::string& vorlage, std::string& dateiname) {
    rdateidialog d = grundform(tdateidialogart::oeffnen, dateiendung(vorlage));
    d.startordner = startordneroeffnen(vorlage);
    d.puffer = dateinameohneordner(dateiname);
    d.arbeitsordner = dateiverzeichnis(dateiname);
    // Passes true, so dialoglaeuft is raised along with systemdialogoffen; saving raises only the
    // latter.
    if (!ausfuehren(d, true)) {
        return false;
    }
    const auto teile = pufferteile(d.puffer);
    if (teile.empty()) {
        return false;
    }
    vorlage = dateiname = teile.front();
    return true;
}

bool mehrdateiendialog(std::string& muster, std::vector<std::string>& liste) {
    const std::string e = dateiendung(muster);
    rdateidialog d = grundform(tdateidialogart::mehrere, e);
    // startordner stays empty here: the folder takes effect as the working folder, and the whole
    // pattern is the proposed name.
    d.arbeitsordner = startordneroeffnen(muster);
    d.puffer = muster;
    if (!ausfuehren(d, true)) {
        return false;
    }
    const auto teile = pufferteile(d.puffer);
    if (teile.empty()) {
        return false;
    }
    // One file chosen: the buffer holds its full path alone, and the next
    // pattern is taken from its folder.
    const std::string ordner = teile.size() == 1 ? dateiverzeichnis(teile.front()) : teile.front();
    const bool wurzel = getrimmt(ordner).size() <= 3;
    muster = ordner + (wurzel ? "*" : "\\*") + e;
    liste.clear();
    if (teile.size() == 1) {
        liste.push_back(teile.front());
    } else {
        // Part 0 is the folder that all the names share, so the names start at 1.
        for (std::size_t i = 1; i < teile.size(); ++i) {
            liste.push_back(ordner + (wurzel ? "" : "\\") + teile[i]);
        }
    }
    return true;
}

std::string bildfilter(bool englisch) {
    // Each row holds the text shown and its pattern. The collective pattern below is written out
    // separately, so a new extension has to be entered in both places.
    static constexpr std::string_view formate[][2] = {
        {"JPEG (*.jpg;*.jpeg;*.jfif;*.jpe)", "*.jpg;*.jpeg;*.jfif;*.jpe"},
        {"Windows Bitmaps (*.bmp;*.dib;*.rle)", "*.bmp;*.dib;*.rle"},
        {"Tagged Image File Format (*.tif;*.tiff;*.fax)", "*.tif;*.tiff;*.fax"},
        {"Windows Metafile (*.wmf;*.emf)", "*.wmf;*.emf"},
        {"ZSoft Paintbrush (*.pcx;*.pcc;*.scr)", "*.pcx;*.pcc;*.scr"},
        {"Paintshop Pro (*.psp)", "*.psp"},
        {"Photoshop (*.pdd;*.psd)", "*.pdd;*.psd"},
        {"Truevision (*.tga;*.icb;*.vda;*.vst;*.win)", "*.tga;*.icb;*.vda;*.vst;*.win"},
        {"Encapsulated Postscript (*.eps)", "*.eps"},
        {"Dr. Halo (*.cut)", "*.cut"},
        {"Autodesk (*.cel;*.pic)", "*.cel;*.pic"},
        {"Alias/Wavefront (*.rla;*.rpf)", "*.rla;*.rpf"},
        {"Portable Map (*.ppm;*.pbm;*.pgm)", "*.pbm;*.pgm;*.ppm"},
        {"Portable Network graphic (*.png)", "*.png"},
        {"SGI (*.sgi;*.bw;*.rgb;*.rgba)", "*.bw;*.rgb;*.rgba;*.sgi"},
        {"Kodak Photo-CD (*.pcd)", "*.pcd"},
        {"Portable Document Format (*.pdf)", "*.pdf"},
    };
    // The collective entry must stay first: bildfilterindex starts at 1 and so selects it.
    std::string f(englisch ? "All images" : "Alle Grafikformate");
    f += "|*.jpg;*.jpeg;*.jfif;*.jpe;*.bmp;*.dib;*.rle;*.tif;*.tiff;*.fax;*.wmf;*.emf;*.pcx;*.pcc;*.scr;*.psp;*.pdd;"
         "*.psd;*.tga;*.icb;*.vda;*.vst;*.win;*.eps;*.cut;*.cel;*.pic;*.rla;*.rpf;*.pbm;*.pgm;*.ppm;*.pcd;*.rla;*.png;"
         "*.bw;*.rgb;*.rgba;*.sgi;*.pcd;*.pdf;|";
    for (const auto& format : formate) {
        f += format[0];
        f += '|';
        f += format[1];
        f += '|';
    }
    return f;
}

bool bildoeffnendialog(std::string& vorlage, std::string& dateiname) {
    // Built without grundform, so this dialog gets no owner and none of the stored texts.
    rdateidialog d;
    d.art = tdateidialogart::bild;
    d.filter = bildfilter(dialogeuebersetzt());
    d.filterindex = dateidialogzustand.bildfilterindex;
    // Only an existing file is proposed; otherwise the name box starts empty.
    if (plattform.dateisystem->existiert(dateiname)) {
        d.puffer = dateiname;
    }
    if (!ausfuehren(d, true)) {
        return false;
    }
    const auto teile = pufferteile(d.puffer);
    if (teile.empty()) {
        return false;
    }
    vorlage = dateiname = teile.front();
    // Remembered only after a successful choice, so a cancelled dialog does not change the entry
    // offered next time.
    dateidialogzustand.bildfilterindex = d.filterindex;
    return true;
}
