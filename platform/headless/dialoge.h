#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "platform/dialoge.h"
#include "platform/headless/dialogschriften.h"

// Headless dialogs: the template is read back into a list of controls, the
// core's dialog procedure runs on them, and a script queued by the test
// plays the user (fields to set, boxes to tick, buttons to press). Nothing
// of Windows' own behaviour is imitated beyond what the script says.

struct rdialogschritt {
    enum class tart { text, kreuz, auswahl, klick, markierung, taste, rechtsklick };
    tart art = tart::klick;
    int id = 0;
    std::string text;
    int wert = 0, wert2 = 0;
    tdialogtaste taste = tdialogtaste::andere;
    bool umschalt = false;
};

// The user's part of one dialog run. Each step that changes a control also
// sends that control's command, as a click or a keystroke would.
class tdialogantwort {
public:
    std::vector<rdialogschritt> schritte;
    tdialogantwort& text(int id, std::string t);        // type a text
    tdialogantwort& kreuz(int id, bool an);              // click a check box to this state
    tdialogantwort& auswahl(int id, int index);          // pick an entry (0-based) of a list or combo box
    tdialogantwort& klick(int id);                       // press a button (or the close box: id 2)
    tdialogantwort& markierung(int id, int anfang, int ende);   // caret/selection, no command
    tdialogantwort& taste(int id, tdialogtaste t, bool umschalt = false);
    tdialogantwort& rechtsklick();
};

struct rsteuerelement {
    int id = 0;
    std::uint16_t klasse = 0;                  // class atom
    std::uint32_t stil = 0;
    int x = 0, y = 0, cx = 0, cy = 0;           // dialog units as in the template
    std::string text;
    bool angekreuzt = false;
    bool frei = true;
    std::vector<std::string> eintraege;
    int auswahl = -1;
    bool abgefangen = false;
    std::string tooltip;
    int selanfang = 0, selende = 0;
};

struct rfarbrechteck {
    int id = 0, links = 0, oben = 0, rechts = 0, unten = 0;
    rcolor_ext farbe;
};

// One dialog that was run.
struct rdialoglauf {
    std::vector<std::uint8_t> vorlage;
    std::uint32_t stil = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    std::string titel;
    int schriftgroesse = 0;
    std::string schrift;
    std::vector<rsteuerelement> elemente;
    std::vector<std::string> meldungen;        // "titel|text"
    std::vector<tfensterid> meldungsbesitzer;  // null: the dialog
    std::vector<rfarbrechteck> farbrechtecke;
    std::vector<std::uintptr_t> bilder;
    int piepser = 0;
    int endtasten = 0;
    int fokus = 0;
    bool beendet = false;
    int ergebnis = 0;

    rsteuerelement* element(int id);
};

// Reads a dialog template; false when the bytes are not a well-formed one.
bool vorlagelesen(const std::vector<std::uint8_t>& v, rdialoglauf& lauf);

inline constexpr int dialogohneantwort = -2;   // the script ended before the dialog did

// A modeless window that was made, with what the core did to it.
struct rnichtmodal {
    tfensterid fenster{};
    tfensterid besitzer{};
    rdialoglauf lauf;                          // template read back; texts follow fenstertext
    tfensterablauf* ablauf = nullptr;
    bool zerstoert = false;
    int x = 0, y = 0;
};

// What the user does in a modeless window during one message pump.
struct rfensterschritt {
    enum class tart { befehl, schliessen, rechtsklick };
    tart art = tart::befehl;
    int id = 0;
};

class theadlessdialoge : public tdialoge {
public:
    std::deque<tdialogantwort> antworten;      // one per dialog, taken in order
    std::vector<rdialoglauf> laeufe;
    bool erzeugenscheitert = false;            // the next dialogs cannot be created
    bool messbar = true;                       // a screen context for measuring exists
    int zeichenbreite = 7;                     // pixels per character when measuring
    // The dialog font's measures: average character, height, scroll bar.
    rdialogschriftmass schriftmass{8, 16, 16};
    // Fonts measured with their own characters' widths, as Wine draws them
    // (platform/headless/dialogschriften.h); other fonts take the two
    // values above.
    std::span<const rdialogschriftbild> schriftbilder;
    std::vector<rdialogschrift> gemesseneschriften;   // every font asked for
    int bildbreite = 0, bildhoehe = 0;         // size reported for any bitmap
    // Dialogs run without a script: this many of them are closed with their
    // default button, the later ones end unanswered.
    int vorgabeknoepfe = 0;

    int ausfuehren(std::span<const std::uint8_t> vorlage, tfensterid besitzer, tdialogablauf& ablauf) override;
    bool schriftmessen(const rdialogschrift& schrift, rdialogschriftmass& mass) override;
    bool textbreite(std::string_view text, const rdialogschrift& schrift, int& breite) override;
    // The measured font of schriftbilder that schrift names; null for none.
    const rdialogschriftbild* schriftbild(const rdialogschrift& schrift) const;
    // The caption's text as a dialog text (in the first font of
    // schriftbilder where there are any), and titelrand pixels for the
    // close box and the indent.
    static constexpr int titelrand = 40;
    bool titelbreite(std::string_view text, int& breite) override;
    bool bildgroesse(std::uintptr_t bild, int& breite, int& hoehe) override;

    // Modeless windows: each pump takes the next entry of pumpschritte (none
    // left: nothing happens) and hands its steps to the pumped window.
    std::vector<rnichtmodal> nichtmodale;
    std::deque<std::vector<rfensterschritt>> pumpschritte;
    std::vector<std::pair<tfensterid, bool>> freigaben;    // every enable/disable, in order
    std::vector<tfensterid> fokusse;
    int pumpen = 0;
    bool nichtmodalscheitert = false;
    rnichtmodal* nichtmodal(tfensterid f);

    tfensterid nichtmodalerzeugen(std::span<const std::uint8_t> vorlage, tfensterid besitzer,
                                  tfensterablauf& ablauf) override;
    void zerstoeren(tfensterid fenster) override;
    void fenstertext(tfensterid fenster, int id, std::string_view text) override;
    bool fensterposition(tfensterid fenster, int& x, int& y) override;
    void fensterfokus(tfensterid fenster) override;
    void fensterfreigeben(tfensterid fenster, bool an) override;
    void nachrichtenpumpen(tfensterid fenster, const bool& halt) override;
};
