#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/geraet.h"
#include "base/schalter.h"
#include "base/textzeilen.h"
#include "drawing/editor/auswahl.h"
#include "drawing/editor/bildrahmen.h"
#include "drawing/editor/klemmbrett.h"
#include "drawing/editor/werkzeug.h"
#include "drawing/editor/werkzeugknoepfe.h"
#include "drawing/editor/zeichnungswerte.h"
#include "drawing/model/objekt_drwlet.h"
#include "drawing/model/objektliste.h"
#include "drawing/model/undo.h"
#include "platform/farbe.h"
#include "platform/fensterid.h"
#include "platform/mauszeiger.h"
#include "platform/oberflaeche.h"

class tdrawletdxf;

// One annotation drawing laid over a picture of the program: its objects,
// undo and redo, the mapping between view pixels and world coordinates,
// painting before and after the picture, the object picks and the special
// figures, the tool window, the mouse tools, the editing commands and the
// files. It has no window of its own but its tool window. The selection and
// its grips are its rauswahl (drawing/editor/auswahl.h), the tool chosen and
// each tool's state its rwerkzeug (drawing/editor/werkzeug.h, the tools'
// values in drawing/editor/werkzeuge/): both private, changed only through
// those values' rules. Each area below lists first the functions the
// program and the tests call; the parts only the drawing itself (and the
// title block, protected) uses follow it.

class tdrwlet {
public:
    // nhhwnd: the host view; nspalten: columns of the tool window. A name
    // holding "####" loses those four characters (the title block).
    tdrwlet(std::string_view pname, tfensterid nhhwnd, int nspalten);
    tdrwlet(const tdrwlet&) = delete;
    tdrwlet& operator=(const tdrwlet&) = delete;
    virtual ~tdrwlet();

    // Component level and shared switches.
    virtual void setversion2(bool nsetzen, std::int32_t mynrstatusbar, bool zuerstzuletzt, bool ebenendarstellen);
    virtual void setversion3(bool nsetzen, std::int32_t mynrstatusbar, bool zuerstzuletzt, bool ebenendarstellen);
    virtual void setmitdrwletzuerstzuletzt(bool mydrwletzuerst);
    virtual bool getmitdrwletzuerstzuletzt() const;

    // Activation.
    virtual void show(int sc);
    virtual void hide();
    virtual void destroyfenster();
    virtual void setzeartcad(DWLtartcad nartcad);
    // The tool chosen with its modes and each tool's state.
    const rwerkzeug& werkzeug() const { return werkzeug_; }
    DWLtartcad getartcad() const { return werkzeug_.getartcad(); }
    bool getaktiv() const { return werkzeug_.getaktiv(); }
    void setaktiv(bool b) { werkzeug_.setaktiv(b); }
    bool aktiv() const { return werkzeug_.aktiv(); }
    bool getpolyline() const { return werkzeug_.getpolyline(); }
    void setpolyline(bool b) { werkzeug_.setpolyline(b); }
    std::string objektname() const { return werkzeug_.objektname(); }
    // The select tool chosen with its button pressed.
    void auswahlwerkzeug();

    // Host picture and coordinates.
    virtual void initgrundwerte(std::string_view plotname, std::int32_t welchegraphik, double xm1, double ym1,
                                double xm2, double ym2, double xp1, double yp1, double xp2, double yp2,
                                double verhaeltnis, double pel, double blattbreite, double blatthoehe,
                                std::int32_t windschr, bool nmybaugrube_rechts);
    // The host picture as initgrundwerte gave it last.
    const rbildrahmen& bild() const { return bild_; }
    // What the mouse tools work on between a press and its release.
    const rmauszustand& maus() const { return maus_; }
    // The line of the reader where the last load met a record value it
    // cannot read, 0 when that load read or was refused for another reason.
    std::int64_t unlesbarzeile() const { return unlesbarzeile_; }
    double pixelzuweltx(int px) const;
    double pixelzuwelty(int py) const;
    int weltzupixelx(double x) const;
    int weltzupixely(double y) const;
    double vierpixelx() const;
    double vierpixely() const;
    // The mouse point of the drawing tools: locked by the X or Y key,
    // caught on a line end, snapped to the grid. True when corrected.
    bool mauspunktfangen(int& px, int& py, bool& gefangen, double& wx, double& wy, bool lock);

    virtual std::string getkoordtext() const { return koordtextx; }
    virtual std::string getkoordtextsum() const;
    virtual std::string getkoordtextx() const { return koordtextx; }
    virtual std::string getkoordtexty() const { return koordtexty; }
    virtual void settkoordtext(std::string_view nsx, std::string_view nsy);
    virtual void settkoordtextx(std::string_view ns) { koordtextx = ns; }
    virtual void settkoordtexty(std::string_view ns) { koordtexty = ns; }

    // Small queries and hooks.
    virtual bool gesichert();
    virtual bool keineobjekte() const { return objektliste.count() == 0; }
    virtual bool keinelinienobjekte() const { return objektliste.getlinecount() == 0; }
    virtual bool lbuttondown() const { return maus_.lbuttonunten; }
    virtual bool rbuttondown() const { return maus_.rbuttonunten; }
    virtual void nullsetzen();
    virtual void setzeundo(bool boll);
    bool etwasselektiert() const;
    // The selection, its frame and grips, the working object.
    const rauswahl& auswahl() const { return auswahl_; }
    bool getes_ist_was_selektiert() const { return auswahl_.getes_ist_was_selektiert(); }
    // While the tool window's buttons are brought up to date the selection
    // and the clipboard stay as they are: inside one such refresh
    // etwasselektiert looks at the objects and checkklemmbrett at the
    // clipboard once, however many buttons ask.
    class tknopfauffrischung {
    public:
        explicit tknopfauffrischung(const tdrwlet& z) : z_(z) { ++z_.auffrischtiefe_; }
        ~tknopfauffrischung() {
            if (--z_.auffrischtiefe_ == 0) {
                z_.auswahlgemerkt_ = -1;
                z_.klemmbrettgemerkt_ = -1;
            }
        }
        tknopfauffrischung(const tknopfauffrischung&) = delete;
        tknopfauffrischung& operator=(const tknopfauffrischung&) = delete;

    private:
        const tdrwlet& z_;
    };
    bool zeichentastegedrueckt() const;
    bool bildfinden(int px, int py);
    virtual void getdrwletzusertinfo();
    virtual std::string getdrwletzusertinfo_zeile1() const;
    virtual std::string getdrwletzusertinfo_zeile2() const;
    virtual void tue_nochwas_fuerxm1ym1_undo(double, double, double, double) {}
    virtual void tue_nochwas_fuerxm1ym1_redo(double, double, double, double) {}
    void setes_ist_was_selektiert(bool b);

    // Layer bit sets (bit n - 1 for layer n).
    std::int32_t get_drwlet_zuzerst_zuletzt_bits() const { return drwlet_zuzerst_zuletzt_bits; }
    void set_drwlet_zuzerst_zuletzt_bits(std::int32_t b) { drwlet_zuzerst_zuletzt_bits = b; }
    std::int32_t get_drwlet_ebenen_darstellen_bits() const { return drwlet_ebenen_darstellen_bits_; }
    // Bits beyond the drawing's layers are dropped.
    void set_drwlet_ebenen_darstellen_bits(std::int32_t b) { drwlet_ebenen_darstellen_bits_ = b & allebits; }
    void drwlet_ebenen_darstellen_bits_allesetzen() { drwlet_ebenen_darstellen_bits_ = allebits; }

    // Painting and the selection frame.
    virtual void paint_zuerst() { paintzuerstzuletzt(true); }
    virtual void paint_zuletzt() { paintzuerstzuletzt(false); }
    virtual void getpaint_sel_umriss(bool mitgethdc);
    virtual void paint_sel_umriss(bool fuerpaint, trastermodus mode);
    void selektionsgriffezeichnen(int a, int b, double x, double y, double dx, double dy) const;
    virtual void showkoord(int xmo, int ymo);
    bool objektunterzeigerloeschen(int xmo, int ymo);
    virtual void initghost(bool mittext);

protected:
    virtual void paintzuerstzuletzt(bool zuerst);

private:
    virtual void kreiszeichnen(int xm, int ym, int xr, int yr) const;

public:
    // Line ends, adding objects.
    virtual bool linienendenfinden(double& xneu, double& yneu, double& abstd, double x, double y) const;
    virtual bool addLinie(double nx1, double nx2, double ny1, double ny2, float npenw, std::uint8_t nro,
                          std::uint8_t ngr, std::uint8_t nbl, float nstrichellaenge, std::int32_t nartstrichel,
                          std::int32_t nmybits1, float nrmag, std::int32_t ntuep);
    virtual bool addText(double nx1, double ny1, float ngross, std::uint8_t nli_mi_re, std::uint8_t nro,
                         std::uint8_t ngr, std::uint8_t nbl, float nwink, std::string_view ns);
    virtual bool addPolygon(const tpolygon_drwlet& a);
    virtual void setze_x_datum() {
        einstellungen.x_als_datum = schalterja;
        koordtextx = "[-]";
    }
    virtual void setze_buchstabenzoomen_false() { einstellungen.buchstabenzoomen = false; }

    // Texts and picks. Numbers are 1-based list positions, 0 for none.
    virtual bool textdialog(bool neu, int nr, bool& abgebrochen, bool& loeschen, double x, double y);
    bool neuertext(int px, int py);
    bool textfinden(int px, int py, bool nurfinden);
    bool liniefinden(int px, int py, bool auchflaechen);

    // Special figures from the working line linie_drwlet.
    virtual bool spezialfunktionendialog();
    virtual bool messlattedialog();
    // Completes the drawn line of the special tool from the mouse pixels
    // xmaus1, ymaus1 to xmaus2, ymaus2.
    virtual void zeichenaktionabschliessen();

private:
    virtual bool nordpfeildialog();
    virtual bool fundamentdialog();
    bool nordpfeilberechnen();
    bool messlattenabschnittberechnen();
    bool fundamentberechnen();

public:
    // The tool window made anew with the line tool and the first pen
    // pressed; sc other than 0 leaves off its close box.
    virtual bool createikons(int sc);
    // Every object deselected.
    virtual void allesabwaehlen();

    // Files and layers.
    // Writes the drawing into f: with nuraktuelleebene the drawing layer's
    // objects, else with a selection in the select tool the selected ones,
    // else all. Only that last marks the drawing saved and clears undo.
    // alle: every object whatever is selected, the drawing's state left
    // alone (the host's files and its snapshots).
    virtual void save(tzeilenschreiber& f, bool nuraktuelleebene, bool alle = false);
    // Reads a drawing at f's line. The drawing changes only when the whole
    // drawing was read; a refused one gives a message (unless still) and
    // false, after which the caller reads no further.
    virtual bool load(tzeilenleser& f, bool hinzu, bool mitbild, bool aufzeichenebene, bool fuerebene,
                      bool ebenennamen, bool ebenennamenbeihinzu, bool still = false);
    // The host-file block of the layer bit sets (51 lines).
    virtual void savenochwas(tzeilenschreiber& f, bool mydrwletzuerst, bool nichtsetzen);
    [[nodiscard]] virtual bool loadnochwas(tzeilenleser& f, bool bitsueberspringen);
    virtual void undoredoclearen();
    [[nodiscard]] virtual bool loadstandardwerte(tzeilenleser& f, bool uebernehmen);
    // The default-values, settings and layer-name files: their texts (a
    // reader changes nothing unless the whole text is sound) and files.
    std::string standardwertetext();
    [[nodiscard]] bool standardwertetextlesen(std::string_view text);
    std::string einstellungentext() const;
    [[nodiscard]] bool einstellungentextlesen(std::string_view text);
    std::string ebenennamentext() const;
    [[nodiscard]] bool ebenennamentextlesen(std::string_view text);
    virtual std::string getstd_extension() const { return "qor_dlt_std"; }
    virtual std::string geteinst_extension() const { return "qor_dlt_ini"; }
    // Layer actions without their dialogs. Deleting layers is one undo
    // step; reducing records none; one layer is saved only when it holds
    // objects.
    void ebenenobjektezaehlen();
    virtual bool auswahlumkehren();
    bool ebenenloeschenmit(const std::array<bool, ebenenanzahl>& ebenen);
    void ebenenreduzierenauf(std::int32_t ebene);
    bool ebenensichernin(tzeilenschreiber& f, std::int32_t ebene);

protected:
    // The default-values block of the three pens and the polygon template.
    virtual void savestandardwerte(tzeilenschreiber& f);
    // The colour of the current pen.
    rcolor_ext stiftfarbe() const;
    void vorgabedateinamen();
    // still: the file of the drawing's name when it exists, no dialog, no
    // message. True when a file was taken.
    virtual bool standardwerteladen(bool still);
    virtual bool einstellungenladen(bool still);

private:
    virtual bool standardwertespeichern();
    virtual bool einstellungenspeichern();
    virtual bool ebenenbezeichnungsave();
    virtual bool ebenenbezeichnungload();

public:
    // Mouse tools.
    // The host view's mouse messages at client pixel (xmo, ymo); true when
    // the drawing used the message.
    virtual bool wmlbuttondown(int xmo, int ymo);
    virtual bool wmmousemove(int xmo, int ymo);
    virtual bool wmlbuttonup(int xmo, int ymo);
    virtual bool wmrbuttondown(int xmo, int ymo);
    virtual bool wmlbuttondblclk(int xmo, int ymo);
    virtual bool wmrbuttondblclk(int xmo, int ymo);
    // Ends the right-button drag of the object just placed; a drag that
    // moved nothing leaves no undo step.
    void rechtsziehenbeenden();
    // Sets the view's cursor when it differs.
    void cursorsetzen(tmauszeiger art);

private:
    bool objektanklicken(int xmo, int ymo);
    // The editor of object i (0-based) as a right press or double click opens it.
    bool objekteditor(int i);
    // The polygon or polyline in progress ends as a right press ends it.
    void polylinebeenden();
    // The parts of the tools.
    void xorzeichnen(const std::function<void()>& zeichnen, float breite);
    void auswahlrahmenxor();
    void auswahlgeisterbild();
    void gummirechteck();
    void gummiband();
    void bezierumriss() const;
    // Drops the newest undo step when it is of kind art (a gesture that moved nothing).
    void leerenschrittverwerfen(tcollecundoart art);
    int objektunter(int xmo, int ymo) const;
    // The side of object i under the pixel: a rectangle's side, a circle's
    // chord or a polygon's edge by its number, 1 for a plain line under it;
    // false when the pixel is on none.
    bool kanteunter(int i, int xmo, int ymo, std::int32_t& kante) const;
    // The grip (1 to 9) under the cursor and its fixed point; 0 none.
    int griffunter(int xmo, int ymo, double& fx, double& fy) const;
    void auswahlumschalten(int i);
    void abwaehlenmitrahmen();
    bool wahldruecken(int xmo, int ymo);
    bool schweben(int xmo, int ymo);
    void griffschrittoeffnen();
    void rechteckzupolygon(tobjekt_drwlet& o);
    void drehschritt(int xmo, int ymo);
    void skalierschritt(double x, double y);
    // The knot editor on knot k of object i with its undo step; the editor's answer.
    int knoteneditor(int i, std::int32_t k);
    bool zeichnendruecken(int xmo, int ymo);
    bool zeichnenbewegen(int xmo, int ymo);
    bool zeichnenloslassen(int xmo, int ymo);
    void linienabschliessen();
    void polylineabbrechen();
    bool bilddruecken(int xmo, int ymo);
    bool tabelledruecken(int xmo, int ymo);
    void ordnen(int i, std::int32_t hinvor);
    bool rechtsdrueckenplatziert(int xmo, int ymo);
    bool rechtsziehen(int xmo, int ymo);
    // A click of the trim or break tool on another line than the working
    // object i; bleibt: the selection stays.
    virtual bool trimmenknackenklick(int xmo, int ymo, int i, bool& bleibt);

public:
    // Editing commands, trim, break and perpendicular. Object numbers are
    // 1-based list positions.
    virtual bool undobefehl();
    virtual bool redobefehl();
    // Every object deleted in one undo step; false for an empty drawing.
    bool alleobjekteloeschen();
    bool objektartenloeschen();
    bool objektedrehen();
    bool objektevervielfaeltigen();
    bool stileaendern();
    virtual bool zoomeobjekte();
    virtual bool wmrbuttonup(int x, int y);
    virtual bool wmkeydown(int taste, std::int32_t mynrstatusbar);
    bool hatwerkzeugfenster() const;
    // The drawing layer (auswahl: the selection layer) one up or down,
    // wrapping; asks to show a hidden layer. False when the user stayed.
    bool ebenewechseln(bool hoch, bool auswahl);
    bool linietrimmen(int nr2, int nr1, bool& getauscht);
    bool linieknacken(int nr2, int nr1);
    bool senkrechteerzeugen(int nr, int kante);
    static void polarpunkt(double& xe, double& ye, double x, double y, double basis, double winkel, double laenge);
    virtual bool lotfusspunkt(double& xf, double& yf, double xa, double ya, double xb, double yb, double xe,
                              double ye) const;
    virtual void changerechteckzupoly(int nr);
    virtual void changekreiszupoly(int nr);
    // Tool window and commands: its buttons are the rows of
    // drawing/editor/werkzeugknoepfe.h; their number bounds the columns.
    static constexpr int maxknoepfe = werkzeugknopfanzahl;
    // Buttons of the window at the drawing's level, its columns and rows.
    struct rwerkzeuglayout {
        int knoepfe = 0, spalten = 1, zeilen = 1;
    };
    static rwerkzeuglayout werkzeuglayout(int nspalten);
    // Columns of the tool window: 1..maxknoepfe, anything else leaves them.
    bool setzespalten(int n);
    // A button's command (WM_COMMAND of the tool window); false when it
    // only beeped.
    virtual bool werkzeugbefehl(int id);
    // The settings dialog of the tool window: layer names and columns.
    virtual void setikonleiste();

private:
    bool selektierteloeschen(bool& geloescht);
    void selektionaktualisieren();
    bool linieanpolygontrimmen(int poly, int lin, std::string_view flaeche, std::string_view phrase);
    bool allelinientrimmen(int poly, std::string_view flaeche);
    bool linieanpolygonknacken(int poly, int lin);
    int trimmendialog(std::string_view phrase);
    bool trimmenknackendialog(bool knacken, int lin1, int lin2);
    // The information and settings dialog: status-bar read-outs, switches,
    // the settings file, the symbol library, the object statistics.
    virtual void infodialog();
    // Polygons and Bezier curves with a symbol hatch take the symbol of the
    // same name in the library now loaded (alt: the names before); without
    // one the hatch goes.
    void symbolenachnamen(const std::vector<std::string>& alt);
    // The character-set dialog: the set of new texts, or of the selected
    // texts; loads further sets into free slots and deletes loaded ones.
    virtual void zeichensaetzeladen();

public:
    // Drawing-file questions, pens, grid, layer dialog, picture-coordinate hooks.
    // The save and load questions of the tool window. sichern writes the
    // whole drawing and marks it saved once the file stands; auswahlsichern
    // writes the selection of the select tool alone and leaves the saved
    // mark and undo.
    virtual bool sichern();
    virtual bool laden(bool hinzu, bool fuerebene);
    virtual void getschriftgroessenanpassen(double xm2_xm1, double ym2_ym1);
    virtual void schriftgroessenanpassen(double xm2_xm1, double ym2_ym1, bool binindomausrad);
    virtual void minmaxbestimmen(double& xmin, double& xmax, double& ymin, double& ymax, double abshoehe) const;
    // The status bar's layer text, German with the layer's name marked: the
    // status bar translates it.
    virtual std::string getebenentext() const;
    void zeichenebenesetzen(std::int32_t ebene);
    void auswahlebenesetzen(std::int32_t ebene);
    virtual bool ebeneloeschen();
    virtual bool ebenenreihenfolge();
    virtual bool ebenenauseinblenden();
    virtual bool ebenensichern();

protected:
    // New or add, and the load switches; false when cancelled.
    virtual bool ladenfragen(bool fuerebene, bool& hinzu);
    // After a whole save: undo cleared, objects of no kind removed, saved.
    void alsgesichertmarkieren();
    // The record count, the font block and the records (all, the current
    // layer's or the selected ones), as every drawing file holds them.
    void saetzeschreiben(tzeilenschreiber& f, bool nuraktuelleebene, bool nurauswahl) const;

private:
    bool auswahlsichern();
    bool dateisichern(bool auswahl);
    // text as the file name (a temporary file put in its place); a message on failure.
    bool zeichnungsdateischreiben(const std::string& name, const std::string& text);
    virtual void allesmarkieren();
    virtual bool rastereinstellen();
    virtual void stiftwaehlen(int n);
    virtual void aenderestiftbreiten();
    // The pens from the fields of the pens dialog just run.
    void stiftdialogwerte(const std::array<int, 3>& breite, const std::array<int, 3>& strichel,
                          const std::array<int, 3>& laenge, const std::array<int, 3>& art,
                          const std::array<int, 3>& groesse, const std::array<int, 3>& pfeil,
                          const std::array<int, 3>& strich);
    virtual void meldungspeicherplatzmangel();
    // A layer as the lists show it: "Ebene " and its number, at level 3 its name.
    std::string ebenentextvon(std::int32_t ebene) const;
    // ... with its object count, ended by "|".
    std::string ebenenzaehltext(std::int32_t ebene) const;
    // A hidden layer: asks to show it; false when the user keeps it hidden.
    bool ebeneeinblenden(std::int32_t ebene);
    virtual void ebenendialog();
    // Loads a drawing file onto a layer; the layer's old objects going and
    // the new ones coming are one undo step.
    bool ebeneladen();
    virtual void ebenenstatistik();
    virtual bool bestimmteselektieren();
    virtual bool ebenenreduzieren();
    virtual bool ebenenzuerstzuletztdarstellung();
    // The check boxes of the 20 layers for a bit set; true on OK.
    bool ebenenbitsdialog(std::int32_t& bits, std::string_view dialogtitel, std::string_view frage, int abstand3);

private:
    // Mouse tools: the Bezier guide lines, the ends of a drawn line, the repaint after a drag.
    void bezierfuehrungloeschen();
    // The world ends of the line from xmaus1/ymaus1 to xmaus2/ymaus2: caught
    // by the mouse point, then once more on the nearest line-kind end,
    // else on the grid.
    void linienendenfangen(double& x1, double& y1, double& x2, double& y2);
    // (x, y) onto the nearest end or rectangle corner of the shown lines,
    // rectangles and circles inside the catch square; a locked coordinate
    // stays. True when caught.
    bool endpunktnachfangen(double& x, double& y, bool xsperre, bool ysperre) const;
    void bewegtemalen();
    void drehstrahl() const;

public:
    // Loading anew: the objects before the import are deleted (one undo
    // step from level 2 on) when the import replaces them. The import
    // calls it once its report closed.
    void dxfalteloeschen(tdrawletdxf& import);
    // Object clipboard: copy (ausschneiden: cut) the selected objects, paste.
    virtual bool klemmbrettspeichern(bool ausschneiden);
    virtual bool klemmbrettladen();
    // A tool-window button (its number, id - 100) enabled or greyed, a
    // button's tooltip: a clipboard or undo button's state or tooltip changed.
    virtual void knopffreigeben(int knopf, bool frei);
    virtual void knopftooltip(int knopf, std::string_view text);
    // Tool window: the window of the buttons.
    // Receives the buttons' clicks and owner drawing; owns the window and
    // the pictures, and closes the window when the drawing goes.
    struct twerkzeugfenster final : tikonenleistenempfaenger {
        explicit twerkzeugfenster(tdrwlet& z) : zeichnung(z) {}
        twerkzeugfenster(const twerkzeugfenster&) = delete;
        twerkzeugfenster& operator=(const twerkzeugfenster&) = delete;
        ~twerkzeugfenster() override;
        bool klickgesperrt() override;
        rknopfnachricht knopfnachricht(int) override { return {}; }
        std::uintptr_t knopfbild(int knopf) override;
        void doppelklick() override;
        void fensterzerstoert() override;
        bool knopfklick(int knopf) override;
        bool knopfgedrueckt(int knopf) override;
        tdrwlet& zeichnung;
        tfensterid fenster{};
        // Place and size as the window was planned (screen pixels).
        struct rplatz {
            int x = 0, y = 0, breite = 0, hoehe = 0;
        } platz;
        bool bildergeladen = false;
        bool ende = false;                     // the drawing goes: no more calls into it
        // Per button at its number j = id - 100.
        static constexpr std::size_t knopfplaetze = hoechsteknopfnummer() + 1;
        std::array<std::uintptr_t, knopfplaetze> bilder{}, graubilder{};
        std::array<bool, knopfplaetze> gezeigt{};                  // in the window made last
        std::array<bool, knopfplaetze> grau{}, gedrueckt{};        // as drawn last
        // Button id is in the window made last.
        bool zeigt(int id) const;
    };
    // The caption of the tool window (the title block's is "Kopf").
    virtual std::string werkzeugfenstertitel() const { return "CAD"; }
    // The number of buttons shown now.
    int werkzeugknoepfe() const { return my_anzikons; }
    // Button id shows its greyed picture.
    bool knopfgrau(int id) const;
    // Buttons whose picture or pressed state changed are drawn again.
    void knoepfeauffrischen();
    // The clipboard holds objects of a drawing.
    virtual bool checkklemmbrett() const;

private:
    // DXF import (drawletdxf.cpp).
    // Asks whether to load anew or to add, then reads a DXF file through the
    // shared import; true when the drawing changed.
    virtual bool dxfladen();
    // What the closing of the tool window does to the drawing.
    void werkzeugfensterzu();

public:
    // ---- fields
    static constexpr std::int32_t allebits = (1 << ebenenanzahl) - 1;
    // The objects and their undo and redo steps, to read; they change only
    // through the drawing's own edits, which keep undo in step.
    const TObjektliste& objekte() const { return objektliste; }
    const TUndoliste& undoschritte() const { return undoliste; }
    const TUndoliste& redoschritte() const { return redoliste; }
    // The settings, templates and dialog choices (drawing/editor/zeichnungswerte.h).
    reinstellungen einstellungen;
    rvorlagen vorlagen;
    rfigurmasse figuren;
    rbefehlswerte befehlswerte;
    rebenenwahl ebenenwahl;
    rdateinamen dateien;

    // The objects swapped with a set kept aside, their undo and redo steps
    // with them so that undo stays in step (the host parks a drawing while
    // it loads a file and puts it back when the file is refused).
    void objektetauschen(TObjektliste& objekte, TUndoliste& undo, TUndoliste& redo) {
        objektliste.tauschen(objekte);
        undoliste.tauschen(undo);
        redoliste.tauschen(redo);
    }
    // The name the default files are named after (the result file's).
    const std::string& titel() const { return titel_; }
    void titelsetzen(std::string_view t) { titel_ = t; }
    tfensterid gethhwnd() const { return hhwnd_; }
    // Columns of the tool window (setzespalten changes them).
    int getspalten() const { return spalten_; }
    // The objects as they stand in a file: false after any change.
    bool objektegesichert() const { return objektesave_; }
    // The host's file now holds the objects; undo stays.
    void inhostdateigesichert() { objektesave_ = true; }
    // The objects differ from any file (changed, or a project state put back).
    void alsungesichertmarkieren() { objektesave_ = false; }
    // The drawing is kept inside a host file: its layer dialog offers the
    // host's layer display.
    void inhostdateihalten() { arbeitefuerQORdrwlet_ = true; }
    // The current drawing and selection layers (zeichenebenesetzen,
    // auswahlebenesetzen change them).
    std::int32_t aktzeichenebene() const { return aktzeichenebene_; }
    std::int32_t aktu_auswahlebene() const { return aktu_auswahlebene_; }
    // The DXF import's report is open: painting shows the imported data
    // in world coordinates.
    bool binindxfdia() const { return binindxfdia_; }
    void dxfberichtoffen(bool offen) { binindxfdia_ = offen; }
    // The tool window (its window none while it is closed) and its pictures.
    const twerkzeugfenster& werkzeugfenster() const { return werkzeugfenster_; }

protected:
    // The title block builds, moves and clears its objects with their undo steps.
    TObjektliste objektliste;
    TUndoliste undoliste{true};
    TUndoliste redoliste{false};

    // The title block moves the frame with its objects and keeps the axis
    // locks and the polyline over a show.
    rauswahl& auswahlaendern() { return auswahl_; }
    rwerkzeug& werkzeugaendern() { return werkzeug_; }
    void unlesbarzeilemerken(std::int64_t zeile) { unlesbarzeile_ = zeile; }

    // The fields the title block works with besides its rules.
    tfensterid hhwnd_{};
    bool objektesave_ = true;
    bool ansichtverschoben_ = false;

private:
    std::string titel_;
    int spalten_ = 3;
    bool binindxfdia_ = false;
    std::int32_t drwlet_ebenen_darstellen_bits_ = allebits;
    std::int32_t aktu_auswahlebene_ = 0;
    std::int32_t aktzeichenebene_ = 1;
    bool kommeausladen_ = false;         // the running load comes from the tool window
    bool arbeitefuerQORdrwlet_ = false;  // the drawing is kept inside a host file
    bool war_in_domausrad_ = false;      // the text sizes were adapted for a mouse-wheel zoom
    rauswahl auswahl_;
    rwerkzeug werkzeug_;
    rbildrahmen bild_;
    rmauszustand maus_;
    std::int64_t unlesbarzeile_ = 0;
    mutable int auffrischtiefe_ = 0;      // open button refreshes
    mutable int auswahlgemerkt_ = -1;     // etwasselektiert inside them; -1 not yet asked
    mutable int klemmbrettgemerkt_ = -1;  // checkklemmbrett inside them; -1 not yet asked
    std::int32_t drwlet_zuzerst_zuletzt_bits = allebits;
    std::string koordtextx = "[m]", koordtexty = "[m]";
    std::array<double, 49> mdmy{};                      // reserve values of the host-file block
    double dxschriftgroesse = 0, dyschriftgroesse = 0;  // the text-size adaptation's last window
    // The tool window: its buttons shown, window class, the window.
    int my_anzikons = 0;
    std::string deskname;
    twerkzeugfenster werkzeugfenster_{*this};
    // The tests reach the rules of both directly (tests/drawing/zeichnungshilfe.h).
    friend struct tzeichnungsprobe;
    // The DXF import and the object clipboard are the drawing's own load and
    // paste: they add, fit and delete the objects they read or cut and make
    // their undo steps as they go.
    friend class tdrawletdxf;
    friend class tDrwletKlemmbrett;
    // A tool's button taken by the tools' rules; false for any other button.
    bool werkzeugwaehlen(int id);
    // The command of any other button (drawing/editor/befehle.cpp); false
    // when it only beeped or the id is no button's.
    bool knopfbefehl(int id);
    // Runs tun on a temporary polygon copy of the rectangle or circle nr
    // (1-based, the copy's number given) and removes the copy again.
    bool aufhilfspolygon(int nr, const std::function<bool(int)>& tun);

    // The view's zoom as a factor: screen units per pixel at the current
    // zoom over those at zoom 1 (1 when unset).
    double q() const;
    void rahmenberechnen();
    // Appends polygon [punkte] of the figures with fill f and outline width
    // w; the new object's index or -1.
    int figurpolygon(std::initializer_list<std::array<double, 2>> punkte, rcolor_ext f, float w);
    void figurabschliessen(int erster, bool auswaehlen);
    void zeichnen_rueckgesetzt();
    // The selection frame from the extent (a, b)-(c, d) of the selected
    // objects, widened to a few pixels when it is thinner.
    void auswahlrahmensetzen(double a, double b, double c, double d);
    // The rubber band's release: selects the objects inside the world box
    // and shows their frame, both in one pass over the objects.
    void gummibandwaehlen(double x1, double y1, double x2, double y2);
};

// The drawing the tool window, the clipboard and the DXF import act on;
// null when none is active.
extern tdrwlet* aktuellezeichnung;
// The shared clipboard object (null until the first show). Made at the
// first show, kept to the end of the program: no drawing frees it.
tDrwletKlemmbrett* zeichnungsklemmbrett();
// Every shared state of the drawings back to the start: no active drawing,
// no clipboard object, the shared unit switches of the object model.
void zeichnungszustandzuruecksetzen();
