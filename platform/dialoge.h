#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/farbe.h"
#include "platform/fensterid.h"

// Modal dialogs run from an in-memory template (DLGTEMPLATE bytes). The core
// keeps the decision logic (tdialogablauf); the platform creates the window
// and hands every event back through a small control interface.

enum class tdialogtaste { ende, pos1, bildab, bildauf, runter, hoch, links, rechts, andere };
enum class tmeldungssymbol { information, fehler, warnung };

// The controls of the running dialog, addressed by control id.
struct tdialogsteuerung {
    tdialogsteuerung() = default;
    tdialogsteuerung(const tdialogsteuerung&) = delete;
    tdialogsteuerung& operator=(const tdialogsteuerung&) = delete;
    virtual ~tdialogsteuerung() = default;

    virtual tfensterid fenster() = 0;                          // the dialog window, 0 headless
    virtual std::string text(int id) = 0;
    virtual void settext(int id, std::string_view text) = 0;
    virtual bool angekreuzt(int id) = 0;
    virtual void ankreuzen(int id, bool an) = 0;
    virtual bool freigegeben(int id) = 0;
    virtual void freigeben(int id, bool an) = 0;
    virtual void listehinzu(int id, std::string_view eintrag) = 0;
    virtual int listeauswahl(int id) = 0;                      // 0-based, -1 none
    virtual void listewaehlen(int id, int index) = 0;
    virtual void combohinzu(int id, std::string_view eintrag) = 0;
    virtual int comboauswahl(int id) = 0;                      // 0-based, -1 none
    virtual void combowaehlen(int id, int index) = 0;          // also fills the edit part
    virtual void textauswahl(int id, int& anfang, int& ende) = 0;   // selection of an edit field
    virtual void fokus(int id) = 0;                            // focus and select the whole text
    virtual void schreibmarkeansende(int id) = 0;
    virtual void endtaste() = 0;                               // an End key press to the focused control
    virtual void befehl(int id) = 0;                           // the command of a control, as if pressed
    virtual void beenden(int ergebnis) = 0;
    // A message box with one OK button, owned by besitzer or, when that is
    // null, by the dialog.
    virtual void meldung(std::string_view titel, std::string_view text, tmeldungssymbol symbol,
                         tfensterid besitzer) = 0;
    virtual void piepen() = 0;
    virtual void tastenabfangen(int id) = 0;                   // key presses of the control reach beitaste
    virtual void tooltip(int id, std::string_view text) = 0;
    virtual void farbrechteck(int id, int links, int oben, int rechts, int unten, rcolor_ext farbe) = 0;
    virtual void bildzeichnen(int id, std::uintptr_t bild) = 0;
};

// The dialog procedure of the core.
struct tdialogablauf {
    virtual ~tdialogablauf() = default;
    virtual void beiinit(tdialogsteuerung& s) = 0;
    virtual bool beibefehl(tdialogsteuerung& s, int id) = 0;  // true: handled
    virtual void beitaste(tdialogsteuerung& s, int id, tdialogtaste taste, bool umschalt) = 0;
    virtual void beirechtsklick(tdialogsteuerung& s) = 0;
    virtual void beimalen(tdialogsteuerung& s) = 0;
};

inline constexpr int dialognichterzeugt = -1;                  // no dialog window could be made

// The procedure of a modeless window of the core (cancel windows).
struct tfensterablauf {
    virtual ~tfensterablauf() = default;
    virtual void beiinit(tfensterid fenster) = 0;
    virtual void beischliessen(tfensterid fenster) = 0;        // the close box
    virtual void beibefehl(tfensterid fenster, int id) = 0;
    virtual void beirechtsklick(tfensterid fenster) = 0;
};

// The font a dialog template names, in points at the screen's resolution.
struct rdialogschrift {
    std::string name;
    int punkte = 8;
    friend bool operator==(const rdialogschrift&, const rdialogschrift&) = default;
};

// A dialog font as the screen draws it, in pixels: the average character
// width and the height, which are the base units of a dialog in that font
// (four and eight dialog units), and the width of a vertical scroll bar,
// which is also the arrow of a combo box.
struct rdialogschriftmass {
    int zeichenbreite = 0;
    int zeichenhoehe = 0;
    int rollbalken = 0;
};

struct tdialoge {
    tdialoge() = default;
    tdialoge(const tdialoge&) = delete;
    tdialoge& operator=(const tdialoge&) = delete;
    virtual ~tdialoge() = default;

    // Runs the template modally; the value given to beenden, or
    // dialognichterzeugt when the dialog could not be created.
    virtual int ausfuehren(std::span<const std::uint8_t> vorlage, tfensterid besitzer, tdialogablauf& ablauf) = 0;
    // The font's measures; false when no screen context can be had.
    virtual bool schriftmessen(const rdialogschrift& schrift, rdialogschriftmass& mass) = 0;
    // Width in pixels of a text as a control draws it in the font on one
    // line ("&" marks the next character and is not drawn); false when no
    // screen context can be had.
    virtual bool textbreite(std::string_view text, const rdialogschrift& schrift, int& breite) = 0;
    // Width in pixels a dialog needs for its caption: the text in the
    // caption's font, its indent and the close box; false when it cannot
    // be measured.
    virtual bool titelbreite(std::string_view text, int& breite) = 0;
    // Size of a bitmap in pixels; false for no bitmap.
    virtual bool bildgroesse(std::uintptr_t bild, int& breite, int& hoehe) = 0;

    // Modeless windows from a template; 0 when none could be made. beiinit
    // runs before the call returns.
    virtual tfensterid nichtmodalerzeugen(std::span<const std::uint8_t> vorlage, tfensterid besitzer,
                                          tfensterablauf& ablauf) = 0;
    virtual void zerstoeren(tfensterid fenster) = 0;
    // Text of control id of the window; id 0 is the window's title.
    virtual void fenstertext(tfensterid fenster, int id, std::string_view text) = 0;
    // Screen position of the window's top left corner; false when unknown.
    virtual bool fensterposition(tfensterid fenster, int& x, int& y) = 0;
    virtual void fensterfokus(tfensterid fenster) = 0;
    // Enables or disables any window (the view while a cancel window is up).
    virtual void fensterfreigeben(tfensterid fenster, bool an) = 0;
    // Runs the waiting messages of the thread, the window's dialog keys
    // first, until the queue is empty or halt turns true.
    virtual void nachrichtenpumpen(tfensterid fenster, const bool& halt) = 0;
};
