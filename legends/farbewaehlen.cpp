/*
 * Edits a numbered colour set in a dialog and keeps two kinds of colour file: the set itself and
 * the custom colours of the system colour dialog. edit() loops: it builds the shared hauptdialog
 * anew, waits for one button, acts on bodenfarben or on farbzustand.eigenefarben, and starts again
 * until OK or an unknown result ends it. Building and parsing the text is kept apart from file
 * access, so a reader judges a complete text before it changes a colour. A successful save or load
 * moves the folder in farbewaehlenzustand, from which the next editor's constructor takes its file
 * names.
 */
#include "legends/farbewaehlen.h"

#include <algorithm>
#include <span>
#include <vector>

#include "base/dateien.h"
#include "base/dialogs/dateidialoge.h"
#include "base/dialogs/diazuvo.h"
#include "base/dialogs/farben.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/textzeilen.h"
#include "base/umgebung.h"
#include "base/zahltext.h"

rfarbewaehlenzustand farbewaehlenzustand;

namespace {

// Colour files hold 18 or 102 lines; a longer file is read no further.
constexpr int maxdateizeilen = 1000;

// Keeps the low eight bits and does not clamp: 256 becomes 0 and -1 becomes 255. The cast to
// unsigned comes first so that the mask works on a well-defined bit pattern for negative numbers
// too.
std::uint8_t niedrigesbyte(std::int32_t w) {
    return static_cast<std::uint8_t>(static_cast<std::uint32_t>(w) & 0xFFu);
}

// The result is joined directly to a file name, so a remembered folder must end with its
// separator. The fallback is evaluated at each call and is not stored.
std::string farbordner() {
    const std::string& o = farbewaehlenzustand.farbordner;
    return o.empty() ? aktuellesverzeichnis() : o;
}

// Three integers separated by blanks; false when one is missing.
bool farbzeilelesen(std::string_view z, rcolor_ext& c) {
    std::int32_t w[3] = {};
    std::size_t pos = 0;
    // Each round skips blanks, then takes characters up to the next blank. In "255  214 172" the
    // fields start at 0, 5 and 9; text after the third number is not looked at.
    for (auto& v : w) {
        while (pos < z.size() && (z[pos] == ' ' || z[pos] == '\t')) {
            ++pos;
        }
        const std::size_t a = pos;
        while (pos < z.size() && z[pos] != ' ' && z[pos] != '\t') {
            ++pos;
        }
        if (!ganzfeld(z.substr(a, pos - a), v)) {
            return false;
        }
    }
    // The target is written after the third number has been accepted, so a bad line leaves c as it
    // was.
    c = {niedrigesbyte(w[0]), niedrigesbyte(w[1]), niedrigesbyte(w[2])};
    return true;
}

// Shared by both load methods, for a file that cannot be read as well as for one with the wrong
// content.
void ungeeignet() {
    (void)basisumgebung->uebersetztemeldungsbox("Fehler", "Datei ungeeignet!|", "OK      |", 1);
}

// The lines of a text file, at most maxdateizeilen; false when it cannot be read.
bool dateilesen(const std::string& name, std::string& text) {
    ttextdatei f;
    if (!textdateioeffnen(f, name)) {
        return false;
    }
    std::string z;
    for (int i = 0; i < maxdateizeilen && f.zeilelesen(z); ++i) {
        text += z;
        text += '\n';
    }
    // The loop ends in the same way at the end of the file and on a read error; fehler() tells
    // them apart and is asked before the file is closed.
    const bool gut = !f.fehler();
    (void)f.schliessen();
    return gut;
}

// Written beside the file and put in its place only when whole.
bool dateischreiben(const std::string& name, const std::string& text) {
    tneuedatei d(name);
    // The order matters: each step runs only if the one before succeeded, so the existing file is
    // not replaced after a failed write. The message is given here, and callers need not report
    // the failure again.
    if (!d.anlegen() || !d.schreiben(text.data(), text.size()) || !d.abschliessen() || !d.ersetzen()) {
        speicherfehlermeldung(name);
        return false;
    }
    return true;
}

std::string farbtext(int i) {
    return aufbreitebringen(ganzzahltext(i, 1), 3);
}

}  // namespace

// Writes the whole array whatever number of colours an editor uses: identifier, count and 100
// colour lines make 102 lines.
std::string farbsatztext(const tfarbsatz& farben) {
    tzeilenschreiber f;
    f.zeile(kennungbodenfarben);
    f.ganz(maxfarbsatz);
    for (const auto& c : farben) {
        f.zeile(ganzzahltext(c.r, 1) + " " + ganzzahltext(c.g, 1) + " " + ganzzahltext(c.b, 1));
    }
    return f.nehmen();
}

// The count in the file decides how many colours change: with 20, colours 1 to 20 are replaced and
// 21 to 100 keep their values. A count above 100 is cut to the array size, and lines beyond that
// are ignored.
bool farbsatztextlesen(std::string_view text, tfarbsatz& farben) {
    tzeilenleser f(text);
    std::string_view z;
    std::int32_t n = 0;
    if (!f.zeile(z) || z != kennungbodenfarben || !f.ganz(n)) {
        return false;
    }
    tfarbsatz neu = farben;
    for (std::int32_t i = 1; i <= std::min(n, maxfarbsatz); ++i) {
        if (!f.zeile(z) || !farbzeilelesen(z, neu[static_cast<std::size_t>(i - 1)])) {
            return false;
        }
    }
    farben = neu;
    return true;
}

std::string eigenefarbentext() {
    // The identifier has to be the first element, because the reader compares element 0 before it
    // looks at the colours.
    std::vector<std::string> zeilen{std::string(kennungdwcolors)};
    eigenefarbenschreiben(zeilen);
    tzeilenschreiber f;
    for (const auto& z : zeilen) {
        f.zeile(z);
    }
    return f.nehmen();
}

bool eigenefarbentextlesen(std::string_view text) {
    tzeilenleser f(text);
    std::vector<std::string> zeilen;
    std::string_view z;
    while (zeilen.size() < 18 && f.zeile(z)) {
        zeilen.emplace_back(z);
    }
    if (zeilen.empty() || zeilen[0] != kennungdwcolors) {
        return false;
    }
    // Index 0 holds the identifier, so the colours are read from index 1.
    std::size_t zeile = 1;
    return eigenefarbenlesen(zeilen, zeile);
}

// The clamps protect later code: anzahl up to 100 keeps the indices of edit() and umordnen()
// inside bodenfarben, and at least one button per row keeps their divisions and remainders from
// dividing by zero.
tfarbewaehlen::tfarbewaehlen(int nanzahl, int nbuttonsprozeile, std::string_view nmaterialname)
    : anzahl(std::clamp(nanzahl, 0, maxfarbsatz)),
      buttonsprozeile(std::max(nbuttonsprozeile, 1)),
      materialname(nmaterialname) {
    const std::string o = farbordner();
    namedwco = pfaddwco = o + "Color.ccc_";
    namebofa = pfadbofa = o + "Color.ccb_";
    // The rainbow comes first and the ten fixed colours then overwrite entries 1 to 10; in the
    // other order the presets would be lost. They are copied even when anzahl is below 10.
    regenbogenfarben(std::span<rcolor_ext>(bodenfarben), false, anzahl);
    constexpr rcolor_ext vorgabe[] = {{255, 255, 210}, {181, 255, 181}, {255, 214, 172}, {222, 222, 222},
                                      {236, 236, 210}, {201, 141, 150}, {237, 233, 209}, {206, 255, 231},
                                      {225, 255, 255}, {200, 250, 255}};
    std::copy(std::begin(vorgabe), std::end(vorgabe), bodenfarben.begin());
}

// The limit is the array size, not anzahl, so colours beyond those being edited can be set as
// well. Other numbers are ignored.
void tfarbewaehlen::auffuellen(int nr, std::uint8_t newr, std::uint8_t newg, std::uint8_t newb) {
    if (nr >= 1 && nr <= maxfarbsatz) {
        bodenfarben[static_cast<std::size_t>(nr - 1)] = {newr, newg, newb};
    }
}

// A number outside 1 to 100 leaves the three variables untouched, so the caller should give them
// values beforehand.
void tfarbewaehlen::holen(int nr, std::uint8_t& newr, std::uint8_t& newg, std::uint8_t& newb) const {
    if (nr >= 1 && nr <= maxfarbsatz) {
        const auto& c = bodenfarben[static_cast<std::size_t>(nr - 1)];
        newr = c.r;
        newg = c.g;
        newb = c.b;
    }
}

// Changes from the buttons go straight into bodenfarben while the dialog runs; the return value
// tells the caller whether it ended with OK.
bool tfarbewaehlen::edit() {
    auto& dia = hauptdialog;
    bool zweiteseite = false;
    for (;;) {
        // More than 16 colours are split into two pages: 17 gives 1 to 8 and 9 to 17, 100 gives 1
        // to 50 and 51 to 100. With 16 or fewer, buttons 1 to 16 are shown whatever anzahl is, as
        // the exchange with the custom colours uses these 16.
        const bool geteilt = anzahl > 16;
        const int erste = geteilt && zweiteseite ? anzahl / 2 + 1 : 1;
        const int letzte = geteilt ? (zweiteseite ? anzahl : anzahl / 2) : 16;
        (void)dia.init(geraetezustand.ansichtfenster, materialname, 1);
        const int ok = dia.okabbruchzeile(0, 0, "&OK       ", 150, "&Abbruch  ");
        const int satzspeichern = dia.add(0, 56, "&speichern ", dialogart::knopf, 0);
        const int satzladen = dia.add(150, 56, "&laden     ", dialogart::knopf, 0);
        const int seite = dia.add(300, 56,
                                  zweiteseite ? "&zur\xC3\xBC"
                                                "ck    "
                                              : "&vor       ",
                                  dialogart::knopf, 0);
        const int ordnen = dia.add(450, 56, "&umordnen  ", dialogart::knopf, 0);
        // Item numbers are handed out while the dialog is built, so each colour button's number is
        // stored with its colour for the lookup after doit.
        std::vector<std::pair<int, int>> knoepfe;  // item, colour
        int y = 84;
        for (int i = erste; i <= letzte; ++i) {
            const int j = i - erste;
            // With five buttons per row, the seventh button of a page has j = 6 and lands in
            // column 1 of the second row, at x = 120 and y = 112.
            y = 84 + j / buttonsprozeile * 28;
            const auto& c = bodenfarben[static_cast<std::size_t>(i - 1)];
            knoepfe.emplace_back(
                dia.addfarbbutton(j % buttonsprozeile * 120, y, farbtext(i), dialogart::knopf, "DDD", c.r, c.g, c.b, 1),
                i);
        }
        // Added after the loop because y then holds the last button row. The width is counted in
        // characters of 8 units: five buttons of 120 give 75.
        dia.addumrahmung({.links = 0, .oben = 56, .zeichen = buttonsprozeile * 120 / 8, .unten = y + 8}, materialname,
                         1);
        const int y2 = y + 68, y3 = y2 + 28;
        const std::string farben = uebersetzegraphik("Farben 1-16"), box = uebersetzegraphik("Dialogbox");
        const int hin = dia.add(0, y2, farben + uebersetzegraphik(" ==> ") + box, dialogart::knopf, 1);
        const int her = dia.add(280, y2, farben + uebersetzegraphik(" <== ") + box, dialogart::knopf, 1);
        const int eigenespeichern = dia.add(0, y3, "&speichern      ", dialogart::knopf, 0);
        const int eigeneladen = dia.add(150, y3, "&laden          ", dialogart::knopf, 0);
        const int infoknopf = dia.add(300, y3, "&Info           ", dialogart::knopf, 0);
        dia.addumrahmung({.links = 0, .oben = y2, .zeichen = 75, .unten = y3},
                         uebersetzegraphik("Benutzerdefinierte Farben-Nr 1-16 in WINDOWS-Farb-Dialogbox"), 1);
        const int r = dia.doit(false);
        if (r == ok) {
            return true;
        }
        auto& eigene = farbzustand.eigenefarben;
        if (r == hin) {
            for (std::size_t k = 0; k < 16; ++k) {
                const auto& c = bodenfarben[k];
                // Red sits in the lowest byte, then green, then blue: {255, 214, 172} becomes 255
                // + 54784 + 11272192 = 11327231. The unsigned factors keep the sum in unsigned
                // arithmetic.
                eigene[k] = c.r + 256u * c.g + 65536u * c.b;
            }
        } else if (r == her) {
            for (std::size_t k = 0; k < 16; ++k) {
                bodenfarben[k] = {niedrigesbyte(static_cast<std::int32_t>(eigene[k] & 0xFFu)),
                                  niedrigesbyte(static_cast<std::int32_t>((eigene[k] >> 8) & 0xFFu)),
                                  niedrigesbyte(static_cast<std::int32_t>((eigene[k] >> 16) & 0xFFu))};
            }
        } else if (r == satzspeichern) {
            farbsatzspeichern();
        } else if (r == satzladen) {
            farbsatzladen();
        } else if (r == eigenespeichern) {
            eigenefarbenspeichern(pfaddwco, namedwco);
        } else if (r == eigeneladen) {
            eigenefarbenladen(pfaddwco, namedwco);
        } else if (r == infoknopf) {
            info();
        } else if (r == ordnen) {
            umordnen();
        } else if (r == seite) {
            // With a single page the flag still flips but has no effect, because geteilt is tested
            // along with it.
            zweiteseite = !zweiteseite;
        } else {
            const auto k = std::find_if(knoepfe.begin(), knoepfe.end(), [r](const auto& p) { return p.first == r; });
            if (k == knoepfe.end()) {
                return false;  // Abbruch, the close box or no dialog
            }
            // A reference into the set, so the colour dialog changes the entry itself and the next
            // round shows it on the button.
            auto& c = bodenfarben[static_cast<std::size_t>(k->second - 1)];
            (void)farbdialogname(c.r, c.g, c.b, ganzzahltext(k->second, 1), true);
        }
    }
}

// Works on a copy that reaches bodenfarben only with OK. The update button applies the choices to
// the copy and shows the dialog again; leaving it in another way drops the copy.
void tfarbewaehlen::umordnen() {
    auto& dia = hauptdialog;
    tfarbsatz kopie = bodenfarben;
    std::string liste;
    for (int i = 1; i <= anzahl; ++i) {
        liste += ganzzahltext(i, 1) + "|";
    }
    for (;;) {
        (void)dia.init(geraetezustand.ansichtfenster, "Umordnen", 0);
        const int ok = dia.add(0, 0, "&OK           ", dialogart::ok, 0);
        const int aktualisieren = dia.add(200, 0, "A&ktualisieren", dialogart::knopf, 0);
        (void)dia.add(400, 0, "&Abbruch      ", dialogart::abbruch, 0);
        (void)dia.add(0, 28, "Farbe", dialogart::text, 0);
        (void)dia.add(60, 28, "Nr", dialogart::text, 0);
        std::vector<int> listen;
        for (int i = 1; i <= anzahl; ++i) {
            const int x = (i - 1) % buttonsprozeile * 180, y = 48 + (i - 1) / buttonsprozeile * 28;
            const auto& c = kopie[static_cast<std::size_t>(i - 1)];
            // dgsetzefarbbutton takes no item number, so it is called right after a swatch was
            // added and skipped when that failed.
            if (dia.add(x, y, "DDD", dialogart::farbe, 0) > 0) {
                dia.dgsetzefarbbutton(c.r, c.g, c.b);
            }
            listen.push_back(dia.addcombo(x + 60, y + 8, liste, 60, 200, i, 1));
        }
        const int r = dia.doit(false);
        if (r != ok && r != aktualisieren) {
            return;
        }
        // Sources are read from the old copy while targets go to a new one. Choosing 2 at position
        // 1 and 1 at position 2 therefore swaps the two colours; choosing 3 at both places it
        // twice.
        tfarbsatz neu = kopie;
        for (int k = 1; k <= anzahl; ++k) {
            const int von = dia.getcombo(listen[static_cast<std::size_t>(k - 1)]);
            // A combo box without a valid choice leaves its position with the colour it had.
            if (von >= 1 && von <= anzahl) {
                neu[static_cast<std::size_t>(k - 1)] = kopie[static_cast<std::size_t>(von - 1)];
            }
        }
        kopie = neu;
        if (r == ok) {
            bodenfarben = kopie;
            return;
        }
    }
}

void tfarbewaehlen::info() {
    auto& dia = hauptdialog;
    (void)dia.init(geraetezustand.ansichtfenster, "Info", 0);
    dia.textzeilen(0, 0, 20, "Die Farb-Dialogbox von WINDOWS definiert 16 Benutzerdefinierte Farben.|", 0);
    dia.textzeilen(0, 28, 20,
                   "Mit diesem Teil der Dialogbox k\xC3\xB6nnen Sie diese 16 Farben bearbeiten,|"
                   "speichern und laden. Damit kann auch ein Austausch von Farben zwischen|"
                   "verschiedenen QOR-Programmen leicht realisiert werden.|",
                   0);
    dia.textzeilen(0, 96, 20,
                   "Mit dem Knopf \"Farben 1-16 ==> Dialogbox\" werden die aktuellen Farben 1-16 in|"
                   "in den Bereich der WINDOWS-Farb-Dialogbox kopiert.|",
                   0);
    dia.textzeilen(0, 144, 20,
                   "Mit dem Knopf \"Farben 1-16 <== Dialogbox\" werden die aktuellen Farben der|"
                   "WINDOWS-Farb-Dialogbox auf die Farben 1-16 kopiert.|",
                   0);
    dia.textzeilen(0, 192, 20,
                   "Mit dem Knopf \"speichern\" kann die aktuelle Farbeinstellung der WINDOWS-Farb-Dialogbox|"
                   "abgespeichert werden, um sie f\xC3\xBCr andere QOR-Programme verf\xC3\xBCgbar zu machen.|",
                   0);
    dia.textzeilen(0, 240, 20,
                   "Mit dem Knopf \"laden\" kann eine vorher abgespeicherte Farbeinstellung der WINDOWS-Farb-Dialogbox|"
                   "geladen werden, um diese Farben u.a. aus einem anderen QOR-Programm zu \xC3\xBC"
                   "bernehmen.|",
                   0);
    (void)dia.add(0, 296, "&OK      ", dialogart::ok, 0);
    (void)dia.doit(false);
}

void tfarbewaehlen::farbsatzspeichern() {
    // A cancelled file dialog ends here without a message, and a failed write leaves the
    // remembered folder alone.
    if (speicherdialog(pfadbofa, namebofa) && dateischreiben(namebofa, farbsatztext(bodenfarben))) {
        farbewaehlenzustand.farbordner = dateiordner(namebofa);
    }
}

void tfarbewaehlen::farbsatzladen() {
    if (!oeffnendialog(pfadbofa, namebofa)) {
        return;
    }
    std::string text;
    // The parser changes bodenfarben only on success, so the current colours survive a rejected
    // file.
    if (!dateilesen(namebofa, text) || !farbsatztextlesen(text, bodenfarben)) {
        ungeeignet();
        return;
    }
    farbewaehlenzustand.farbordner = dateiordner(namebofa);
}

void tfarbewaehlen::eigenefarbenspeichern(std::string& pfad, std::string& name) {
    if (speicherdialog(pfad, name) && dateischreiben(name, eigenefarbentext())) {
        farbewaehlenzustand.farbordner = dateiordner(name);
    }
}

// Loads into the colour dialog's custom colours, not into the edited set; they reach colours 1 to
// 16 through the "<==" button in edit().
void tfarbewaehlen::eigenefarbenladen(std::string& pfad, std::string& name) {
    if (!oeffnendialog(pfad, name)) {
        return;
    }
    std::string text;
    if (!dateilesen(name, text) || !eigenefarbentextlesen(text)) {
        ungeeignet();
        return;
    }
    farbewaehlenzustand.farbordner = dateiordner(name);
}
