#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/klemmbrett.h"
#include "drawing/model/objekt_drwlet.h"
#include "platform/logfont.h"

// Drawing objects on the clipboard: copy and cut of the selected objects
// of the current drawing, paste into it with the character sets their texts
// use, and the clipboard and undo buttons of the tool window. The text is
// one value per line in the private format; any program may have written
// it, so a paste takes it only when it reads whole.

class tdrwlet;

// A character set a paste must load.
struct tDrwletKlemmbrettzeichensatze {
    std::int32_t chsetnr = 0;                  // the slot the clipboard text gave it
    std::int32_t artset = 0;                   // 1 Windows font, else a vector set file
    std::string name;                          // face name, or the vector set's path
    rlogfont myfont;
};

// One character set as the clipboard text names it.
struct rklemmzeichensatz {
    std::int32_t slot = 0;
    std::string name;                          // without a folder
    std::int32_t art = 0;                      // 1 Windows font, 0 vector set
    rlogfont lf;
};

// A clipboard text read whole: its character sets, the source's picture
// window and the objects (kind records filled, no layer, not selected).
struct rklemmtext {
    std::vector<rklemmzeichensatz> zeichensaetze;
    double xma = 0, yma = 0, xmb = 0, ymb = 0;
    std::vector<std::unique_ptr<tobjekt_drwlet>> objekte;
};

// Reads the lines of a clipboard text; false (t undefined) unless the
// identifier, every count, slot number, name, value and record is sound and
// the text ends after the closing "0" (empty lines aside) or, in a text of
// the build that wrote the diagrams' y titles there, after those lines
// (myreadklemmnachtrag). The text the program writes ends with the "0": a
// build that refuses any line after it pastes its objects.
[[nodiscard]] bool klemmtextlesen(tklemmbrett& ck, std::string_view kennung, rklemmtext& t);

class tDrwletKlemmbrett : public tklemmbrett {
public:
    static constexpr std::string_view standardkennung = "DWL-Klemmbrett 07";
    // The buttons whose state aendereitems keeps.
    static constexpr std::array<int, 7> klemmknoepfe = {4, 5, 6, 8, 9, 30, 38};

    std::string klem_kennnung;
    std::int32_t anzneuzuladenezeichensaetze = 0;
    std::vector<tDrwletKlemmbrettzeichensatze> neuzuladenezeichensaetze;

    tDrwletKlemmbrett();
    tDrwletKlemmbrett(const tDrwletKlemmbrett&) = delete;
    tDrwletKlemmbrett& operator=(const tDrwletKlemmbrett&) = delete;
    virtual ~tDrwletKlemmbrett() = default;

    virtual void setzekennung(std::string_view ns) { klem_kennnung = ns; }
    // The clipboard holds the private format and its first line is the
    // identifier.
    virtual bool checkklemmbrett();
    // On the current drawing; false without one.
    virtual bool klemmbrettspeichern(bool ausschneiden);
    virtual bool klemmbrettladen();
    // The enabled state of the clipboard and undo buttons of the active
    // drawing's tool window; a button is switched only when its state changes.
    virtual void aendereitems();
    virtual void selektiertzuruecksetzen();

    // The same on a given drawing.
    bool speichern(tdrwlet& z, bool ausschneiden);
    bool einfuegen(tdrwlet& z);

    // The blocks of the text.
    void puttzeichensaetze();
    void puttxmabymab(const tdrwlet& z);
    bool getxmabymab(double& nxma, double& nyma, double& nxmb, double& nymb);
    // Maps the character sets t names onto the slots of the running program
    // (zkazkb[s + 1] for clipboard slot s, initialised by the caller) and
    // fills neuzuladenezeichensaetze. 0 nothing to load, 1 sets to load, 2
    // no free slot. datname: the drawing file, whose folder is searched last.
    std::int32_t getzeichensaetze(const rklemmtext& t, const tdrwlet& z, std::array<std::int32_t, 27>& zkazkb);

    // The buttons' last states (-1 unknown, 0 greyed, 1 enabled), 1-based.
    std::array<std::int8_t, 46> knopfstand{};
    std::string undotipp, redotipp;
    int knopfwechsel = 0;                      // switches made, counted
    // The tool window is new: every state is sent again.
    void knoepfevergessen();

private:
    void knopfsetzen(tdrwlet& z, int knopf, bool frei);
    // Set while a paste works on the block it has just read: the button
    // refreshes inside it need not read the clipboard again.
    bool kennunggelesen_ = false;
};
