#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/schalter.h"
#include "platform/dialoge.h"
#include "platform/fensterid.h"

// The dialog builder: a dialog is described by numbered items, laid out,
// written as an in-memory dialog template and run modally; typed getters
// read the values back by item number. Control id of item n is n + 100.
// One implementation (tdialogbauer) serves both builders; tdiazuvo and the
// reduced second builder (base/dialogs/diaxalu.h) differ only by rbauart.

// Item kinds. The numbers are what rdiazuvo::art holds and what the
// descriptions pass; the enum is unscoped so a kind stays an int.
namespace dialogart {
enum tdialogart : int {
    text = 1,          // static text
    ganzzahlfeld = 2,  // edit field, checked as an integer
    zahlfeld = 3,      // edit field, checked as a real number
    textfeld = 4,      // edit field, free text
    kreuzan = 5,       // check box or radio button, ticked
    kreuzaus = 6,      // check box or radio button, not ticked
    abbruch = 7,       // closes without checking the fields (Cancel)
    ok = 8,            // default button, checks the fields and closes
    knopf = 9,         // button, checks the fields and closes
    farbe = 10,        // colour field of a colour button
    bild = 11,         // bitmap
    rollbalkenwaagrecht = 20,
    rollbalkensenkrecht = 21,
    liste = 30,
    listeohneauswahl = 31,  // a list of the main builder only
    combo = 40,             // drop-down list
    comboganzzahl = 42,     // editable combo box: combo + the field kind
    combozahl = 43,
    combotext = 44,
    info = 50,  // buttons that show their message
    fehler = 51,
    warnung = 52,
};
}  // namespace dialogart

inline constexpr int diazuvomaxitems = 1000;
inline constexpr int diazuvomaxtext = 1500;          // texts, list entries, tooltips, field contents
inline constexpr int diazuvomaxgruppen = 6;          // radio groups
inline constexpr int diazuvomaxgruppenglieder = 26;
inline constexpr int diazuvomaxlistenschalter = 26;
inline constexpr int diazuvomaxvorlage = 200000;     // template bytes

// What sets one builder apart from the other.
struct rbauart {
    int gruppen = diazuvomaxgruppen;                   // radio groups 1 ... gruppen
    int vorlagebytes = diazuvomaxvorlage;              // template memory
    bool listeohneauswahl = true;                      // listeohneauswahl is a list (else an unknown kind)
    // Info buttons in the platform's standard dialog with its own caption;
    // range getters without the caller's prefix and exponent form.
    bool zweitmeldungen = false;
};
inline constexpr rbauart diazuvoart{};

// Little-endian writer of in-memory dialog templates (DLGTEMPLATE bytes).
class tdialogvorlage {
public:
    std::vector<std::uint8_t> b;
    void wort(std::uint16_t v);
    void dwort(std::uint32_t v);
    void kurz(int v);                                  // 16-bit coordinate, held at the edge
    void ausrichten();                                 // to 4 bytes
    void text(std::string_view utf8);                  // UTF-16 with the closing zero
};

std::string dialogohnefolgeblanks(std::string_view s);
int dialogrunden(double v);                            // nearest, halves to even
// The standard error dialog of the builders' range messages.
void dialogfehlermeldung(const std::string& text);

// The font a template of the builders names: "ms sans serif" at 8 points,
// or "arial" at 9 when asked for or on a system of a foreign language.
rdialogschrift dialogvorlageschrift(bool arial);

// Texts measured in the font the template names and turned into builder
// units the way the template and the dialog manager turn them into pixels:
// two builder units are one dialog unit (scaled by the capped base unit),
// four dialog units the font's average character.
class tdialogvermessung {
public:
    explicit tdialogvermessung(bool arial);
    bool gemessen() const { return gemessen_; }
    // The fewest builder units that the template draws at least pixel wide.
    int einheiten(int pixel) const;
    // The width of a text in pixels and in builder units; false when it
    // cannot be measured.
    bool pixel(std::string_view text, int& pixelbreite) const;
    bool breite(std::string_view text, int& einheitenbreite) const;
    // A vertical scroll bar, the arrow of a combo box, in pixels.
    int rollbalkenpixel() const { return mass_.rollbalken; }
    // The pixels of a builder width or height on the screen: the font's
    // base units when measured, else the system's.
    double pixelbreite(long long u) const;
    double pixelhoehe(long long v) const;

private:
    rdialogschrift schrift_;
    rdialogschriftmass mass_;
    int basisx_ = 8, basisy_ = 16, systemx_ = 8, systemy_ = 16;
    bool gemessen_ = false;
};

// One item.
struct rdiazuvo {
    std::string stri;                  // current text; entries of lists each ended by "|"
    std::string stri_fest;             // text as added
    std::string messagetext;           // message of an info, error or warning button
    bool abfrage_doub = false;
    bool abfrage_int = false;
    bool istaktiv = true;
    bool sch = false;
    bool sch_fest = false;
    bool istlang = false;
    bool binlongint = false;
    int lang_kurz_laenge = 0;          // visible width in characters
    std::uint8_t r = 0, g = 0, b = 0;
    std::uintptr_t hhbitmap = 0;
    double min_doub = 0, max_doub = 0;
    int kommastellen = 0;
    int myexpoformat = -1;
    int anzmulti = 0;
    int laengestr = 0;
    int x = 0, y = 0;
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    int art = 0;
    int nrsel = 0;
    int nrsel_fest = 0;
    int verkn = 0, verknoder = 0, invverknoder = 0;
    int min_int = 0, max_int = 0;
    std::string boxerlauterung;
    std::string swaptxt;
    std::string tooltxt;

    // The box as added, kept so that a second run lays out the same boxes.
    bool ausgelegt = false;
    int rx1 = 0, rx2 = 0, ry1 = 0, ry2 = 0;

    void null();
};

// One frame (group box or flat line).
struct rumrahmungzuvo {
    std::string txt;
    int xl = 0, yo = 0, xr = 0, yu = 0;
    // Items erstes ... letztes, when the frame is placed around them by the
    // layout; 0: the frame stands where it was given.
    int erstes = 0, letztes = 0;
    bool ausgelegt = false;
    int rxl = 0, ryo = 0, rxr = 0, ryu = 0;
};

// Where a frame stands, in builder units: left and top given like an item's
// position (its first row), the width in average characters of 8 units, and
// the lower edge as the y of its last row, not a height. Callers name every
// field: {.links = 0, .oben = 30, .zeichen = 40, .unten = 86}.
struct rrahmenlage {
    int links = 0;
    int oben = 0;
    int zeichen = 0;
    int unten = 0;
};

// A mark in a description: a frame added with it holds the items added
// after the mark (tdialogbauer::umrahmungab).
class trahmenmarke {
    friend class tdialogbauer;
    explicit trahmenmarke(int nach) : nach_(nach) {}
    int nach_;
};

class tdialogbauer : private tdialogablauf {
public:
    explicit tdialogbauer(const rbauart& art);
    tdialogbauer(const tdialogbauer&) = delete;
    tdialogbauer& operator=(const tdialogbauer&) = delete;
    ~tdialogbauer() override;

    const rbauart bauart;

    bool keincancelbutton = false;
    bool translate_me = false;
    int anz = 0;
    tfensterid haupthwnd{};
    tfensterid myhwnd{};
    int anzumrahmung = 0;
    int dgwparam = 0;
    int mitclosebutton = schalterja;
    int edit_zusatzbreite = 0;
    int vorbutton = 0, zurbutton = 0;
    int deltaeditfirst = 1, deltaeditlast = 0, deltaedit = 1;
    int tabellefirst = 0, tabellelast = 0, tabellezeilen = 0, tabellespalten = 0, tabellekopfzeilen = 0;
    int anzschalter = 0, anzswaptexte = 0, anzschalterlistcombo = 0;
    int diamaxscreenx = 0, diamaxscreeny = 0;
    int xb1 = 0, xb2 = 0, yb1 = 0, yb2 = 0;
    bool anzmultivorhanden = false;
    bool darfnachwmpaint = true;
    // A refused item or setting (beyond a limit) in this description:
    // doit then fails without showing anything.
    bool beschreibungfehlerhaft = false;
    // The item the close box and Esc answer; 0: the first abbruch item.
    int schliesselement = 0;
    std::vector<rdiazuvo> a;                             // items 1 ... 1000, slot 0 unused
    struct rpaar { int schalter = 0; int nr = 0; };
    struct rlistenschalter { int liste = 0; int von = 0; int bis = 0; int nr = 0; };
    std::vector<rpaar> txx;                              // swap texts
    std::vector<rpaar> bb;                               // enable switches
    std::vector<rlistenschalter> cc;                     // list switches
    std::array<std::array<int, diazuvomaxgruppenglieder + 1>, diazuvomaxgruppen + 1> nn{};   // radio groups, 1-based
    std::vector<rumrahmungzuvo> umrahmung;               // frames, used from index 1
    struct rspalten {
        int first = 0, last = 0, spalten = 0, abstand = 0;
        std::vector<int> koepfe;
    };
    std::vector<rspalten> spaltengruppen;                // defspalten
    std::string dialogname;

    // Takes the usable screen size from the platform.
    void bildschirmmessen();

    bool init(tfensterid nmyhwnd, std::string_view newname, int sc);
    void trinit(tfensterid nmyhwnd, std::string_view newname);
    bool wasgeaendert() const;
    int getanza() const { return anz; }
    void setnoclosebutton() { mitclosebutton = schalternein; }
    // A dialog of this builder's class runs.
    virtual bool binaktivklasse() const = 0;

    void setzeparam(int nwparam) { dgwparam = nwparam; }
    void darfwmpaint(bool darf) { darfnachwmpaint = darf; }
    void dgsetzefarbbutton(int r, int g, int b);
    void setze_edit_zusatzbreite(int dbreite) { edit_zusatzbreite = dbreite; }
    void defdeltaedit(int first, int last, int delta);
    void deftabelle(int first, int last, int zeilen, int spalten, int kopfzeilen);
    // The items first ... last stand in rows of spalten items, added row by
    // row. Once their texts are measured, each column starts abstand units
    // right of the widest item of the column before; the first stays.
    // koepfe names each column's heading (0 none): it starts at its column's
    // left edge, reaching over the next column when it is the wider (the
    // caller puts neighbouring headings on different rows); the last one,
    // when wider, ends at the right edge of its column.
    void defspalten(int first, int last, int spalten, int abstand, std::vector<int> koepfe = {});

    // Adding items: each returns the new item's number, 0 when refused.
    int add(int xd, int yd, std::string_view dtext, int artd, int sc);
    int tradd(int xd, int yd, std::string_view dtext, int artd);
    int addlongint(int xd, int yd, std::string_view dtext, int artd);
    int addlang(int xd, int yd, std::string_view dtext, int artd, int aktkastenlaengeinchars, int maxkastenlaengeinchars, int sc);
    int addmulti(int xd, int yd, std::string_view dtext, int artd, int aktkastenlaengeinchars, int maxkastenlaengeinchars,
                 int nanzmulti, int sc);
    int addfarbbutton(int xd, int yd, std::string_view dtext, int artd, std::string_view breitetext, int r, int g, int b, int sc);
    int addcombo(int xd, int yd, std::string_view ncbtext, int breite, int hoehe, int newnrsel, int sc);
    int addcomboedit(int xd, int yd, std::string_view ncbtext, int breite, int hoehe, int artd, int newnrsel, int sc);
    int addlistbox(int xd, int yd, std::string_view ncbtext, int breite, int hoehe, int newnrsel, int sc);
    int addlistbox_ohne(int xd, int yd, std::string_view ncbtext, int breite, int hoehe, int newnrsel, int sc);
    int addbitmap(int xd, int yd, std::uintptr_t nhhbitmap);
    int addinfomessage(int xd, int yd, std::string_view buttontext, std::string_view mymessagetext, int sc);
    int adderrormessage(int xd, int yd, std::string_view buttontext, std::string_view mymessagetext, int sc);
    int addwarningmessage(int xd, int yd, std::string_view buttontext, std::string_view mymessagetext, int sc);
    void addtooltiptxt(int nr, std::string_view txt, int sc);
    // A label and its edit field (ganzzahlfeld, zahlfeld or textfeld) on
    // line y; sc is the label's, field texts are never translated. Returns
    // the field's number.
    int feldzeile(int xtext, int xfeld, int y, std::string_view text, std::string_view wert, int feldart, int sc = 0) {
        add(xtext, y, text, dialogart::text, sc);
        return add(xfeld, y, wert, feldart, 1);
    }
    // A text of several lines, each ended by "|", translated as a whole
    // (a sentence runs over the lines; the translation breaks its lines at
    // its own words) and laid out as one text item per line, dy apart.
    // Returns the y below the last line.
    int textzeilen(int xd, int yd, int dy, std::string_view zeilen, int sc);
    // The closing row, OK first and then Cancel; the texts keep their
    // blanks, which set the button widths. Returns OK's number.
    int okabbruchzeile(int y, int xok, std::string_view ok, int xabbruch, std::string_view abbruch, int sc = 0) {
        const int n = add(xok, y, ok, dialogart::ok, sc);
        add(xabbruch, y, abbruch, dialogart::abbruch, sc);
        return n;
    }
    int add_doub(int xd, int yd, std::string_view dtext, double mymin, double mymax, std::string_view text);
    int add_int(int xd, int yd, std::string_view dtext, int mymin, int mymax, std::string_view text);

    void setzeaktiv(int nr, bool b);
    void setzeswapaktiv(int nr, int isch, bool b);
    void setzeswaptext(int nr, int isch, std::string_view stext);
    void nureiner(int nr, int ianf, int i1, int i2);
    void swapaktiv(int isch, int iausan);
    void swapaktivlistcombo(int isch, int inr1, int inr2, int iausan);
    void verkn(int i1, int i2);
    void verknoder(int i1, int i2);
    void invverknoder(int i1, int i2);
    void setzevorbutton(int nr) { vorbutton = nr; }
    void setzezurbutton(int nr) { zurbutton = nr; }
    static int setze56(bool b) { return b ? dialogart::kreuzan : dialogart::kreuzaus; }
    void addumrahmung(const rrahmenlage& lage, std::string_view stri, int sc);
    void traddumrahmung(const rrahmenlage& lage, std::string_view stri);
    // A frame around the items added since the mark, placed by the layout
    // once their texts are measured; nothing when no item was added.
    trahmenmarke umrahmungab() const { return trahmenmarke(anz); }
    void addumrahmung(trahmenmarke ab, std::string_view stri, int sc);
    void addhoristrich(int xli, int yob, int dxum);

    // Runs the dialog: the number of the closing item, 1 when the close box
    // closed a dialog without an abbruch button, dialognichterzeugt when no
    // dialog could be shown.
    int doit(bool arial);

    // The width in builder units a list or combo box of these entries ("|"
    // after each), added breite wide, has once the layout measured them.
    int listenbreite(std::string_view eintraege, int breite) const;

    // A label's text as rows that each fit the usable screen in a dialog
    // no wider than the label: where the text is too wide a row ends after
    // a folder separator or a blank, a run without either where the row is
    // full. A text that fits, or that cannot be measured, is one row.
    std::vector<std::string> zeilenteilen(std::string_view text) const;

    // Layout and template, also used by doit.
    void layoutitems(bool arial = false);
    std::vector<std::uint8_t> builddialogtemplate(bool arial);

    // Getters.
    std::string gettxt(int nr) const;
    bool getbool(int nr) const;
    std::uint8_t getbool56(int nr) const;
    void getint(int nr, std::int32_t& i) const;
    void getlint(int nr, std::int32_t& i) const;
    void getdoub(int nr, double& d) const;
    void getextd(int nr, long double& d) const;
    void getreal(int nr, double& r) const;
    void getsing(int nr, float& r) const;
    void getsing_grenzen(int nr, float& r, double mymin, double mymax) const;
    void getdoub_groessergleich_null(int nr, double& d, std::string_view text) const;
    void getdoub_groesser_null(int nr, double& d, std::string_view text) const;
    void getdoub_groessergleich_min(int nr, double& d, double mymin, std::string_view text) const;
    void getdoub_grenzen(int nr, double& d, double mymin, double mymax, std::string_view text) const;
    int getlistcombosel(int nr) const;
    int getcombo(int nr) const { return getlistcombosel(nr); }

    // Controls of the running dialog by control id; the items stay as they are.
    void settext(int idnr, std::string_view s);
    void enableid(int idnr);
    void disableid(int idnr);
    bool nristaktiv(int nr) const;
    tfensterid gethhwnd() const { return haupthwnd; }

    // The dialog procedure's steps (public for the tests).
    void wmInitDialog(tdialogsteuerung& s);
    bool wmcommand(tdialogsteuerung& s, int id);
    void mywillalletasten(tdialogsteuerung& s, int nr, tdialogtaste taste, bool umschalt);
    void wmrbuttondown(tdialogsteuerung& s);
    void wmpaint(tdialogsteuerung& s);

private:
    void beiinit(tdialogsteuerung& s) override { wmInitDialog(s); }
    bool beibefehl(tdialogsteuerung& s, int id) override { return wmcommand(s, id); }
    void beitaste(tdialogsteuerung& s, int id, tdialogtaste taste, bool umschalt) override {
        mywillalletasten(s, id - 100, taste, umschalt);
    }
    void beirechtsklick(tdialogsteuerung& s) override { wmrbuttondown(s); }
    void beimalen(tdialogsteuerung& s) override { wmpaint(s); }

    // Sets or clears the running reference of the class.
    virtual void laufendsetzen(bool an) = 0;

    bool gueltig(int nr) const { return nr >= 1 && nr <= anz; }
    bool istliste(int art) const {
        return art == dialogart::liste || (art == dialogart::listeohneauswahl && bauart.listeohneauswahl);
    }
    bool istedit(int nr) const;
    bool textgut(std::string_view text, bool liste);
    void nachrichtsetzen(int n, std::string_view text, int sc);
    std::string uebersetzt(std::string_view text, int sc) const;
    void skalieren(int& xd, int& yd) const;
    bool validierendschliessen(tdialogsteuerung& s, int n);
    bool combospruefen(tdialogsteuerung& s);
    void schalteranwenden(tdialogsteuerung& s);
    void listenschalteranwenden(tdialogsteuerung& s);
    void boxensichern();
    // The caption's width in builder units.
    void rahmenumitems(rumrahmungzuvo& r, int titelbreite);
    // Places the columns of a defspalten group; the items moved are marked
    // in verschoben.
    void spaltenlegen(const rspalten& g, std::vector<bool>& verschoben);
    // Buttons one below the other at one left edge, each the only button of
    // its row and less than a button's height below the one before, form a
    // column: each takes the widest one's width (marked in verbreitert).
    void spalteneinbreit(std::vector<bool>& verbreitert);
    // The phases of layoutitems, in their order.
    void tabelleausrichten(int basisx);
    void textemessen(const tdialogvermessung& vermessung, int basisx, std::vector<bool>& verbreitert);
    void knoepfeschieben(std::vector<bool>& verbreitert);
    void rahmenlegen(const tdialogvermessung& vermessung, int basisx);
    void grenzensetzen(const tdialogvermessung& vermessung, const std::vector<bool>& verbreitert);
    void zumrand(int dx, int dy);
    bool rahmentext(rumrahmungzuvo& r, std::string_view stri, int sc);

    tdialogsteuerung* laufend_ = nullptr;              // controls while the dialog runs
};

class tdiazuvo;
extern tdiazuvo* laufenderdialog;

// The builder of almost every dialog.
class tdiazuvo : public tdialogbauer {
public:
    tdiazuvo() : tdialogbauer(diazuvoart) {}
    static bool binaktiv() { return laufenderdialog != nullptr; }
    bool binaktivklasse() const override { return binaktiv(); }

private:
    void laufendsetzen(bool an) override { laufenderdialog = an ? this : nullptr; }
};

// The one instance; the one whose dialog runs, or null.
extern tdiazuvo hauptdialog;
