#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fensterid.h"
#include "platform/mauszeiger.h"

// Process, screen and user-interface services of the operating system.
struct rbildschirm {
    int breite = 0;                            // full-screen width less border and vertical scroll bar
    int hoehe = 0;                             // full-screen height less border, menu and horizontal scroll bar
    int vollbreite = 0;                        // the full-screen metrics themselves: what a dialog may use
    int vollhoehe = 0;
};

struct rrechteck {
    int links = 0;
    int oben = 0;
    int rechts = 0;
    int unten = 0;
    friend bool operator==(const rrechteck&, const rrechteck&) = default;
};

struct tzeichenflaeche;

enum class tantwort { ja, nein, abbruch };

struct tsystem {
    tsystem() = default;
    tsystem(const tsystem&) = delete;
    tsystem& operator=(const tsystem&) = delete;
    virtual ~tsystem() = default;

    virtual void piepen() = 0;
    virtual void mauszeiger(tmauszeiger art) = 0;
    // A plain modal message without the program's own box (used when
    // nothing else can be trusted any more, as on memory shortage).
    virtual void einfachemeldung(std::string_view titel, std::string_view text) = 0;
    // The system's confirmation question with Yes, No and Cancel, owned by
    // besitzer; "|" ends a line.
    virtual tantwort janeinabbruch(tfensterid besitzer, std::string_view titel, std::string_view text) = 0;
    [[noreturn]] virtual void beenden(int code) = 0;

    virtual rbildschirm bildschirm() = 0;
    virtual void dialogbasiseinheiten(int& breite, int& hoehe) = 0;
    virtual bool altesnt() = 0;
    virtual std::string programmdatei() = 0;   // full name of the running program
    virtual std::vector<std::string> befehlszeile() = 0;   // parameters after the program name
    // The user's locale decimal and thousands separators; false when the
    // system has no such settings (both stay as they were).
    [[nodiscard]] virtual bool zahlformat(std::string& dezimaltrenner, std::string& tausendertrenner) = 0;
    // The user's locale long time format ("HH:mm:ss" and the like).
    virtual std::string langeszeitformat() = 0;
    // The user's locale date separator ("." and the like).
    virtual std::string datumstrennzeichen() = 0;

    // Window services of the view.
    virtual rrechteck clientrechteck(tfensterid fenster) = 0;
    // Where the mouse cursor is, in the window's client pixels; false when
    // that cannot be told.
    virtual bool zeigerposition(tfensterid fenster, int& x, int& y) = 0;
    // Range 0..bereich and position of the horizontal, then the vertical
    // scroll bar, both redrawn.
    virtual void rollbalkensetzen(tfensterid fenster, int hpos, int hbereich, int vpos, int vbereich) = 0;
    virtual void neuzeichnen(tfensterid fenster, bool hintergrundloeschen) = 0;
    virtual void titelsetzen(tfensterid fenster, std::string_view text) = 0;
    // A surface on the window's client area between paints (the magnifier's
    // rubber band); null when there is none.
    virtual std::unique_ptr<tzeichenflaeche> fensterflaeche(tfensterid fenster) = 0;
};
