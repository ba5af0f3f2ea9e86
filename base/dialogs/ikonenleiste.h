#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/fensterid.h"
#include "platform/oberflaeche.h"

constexpr int maxikonen = 32;
constexpr int ikonenleistenhoehe = 28;         // reserved by the frame for the horizontal bar

// Forms of a bar, tested as bits.
constexpr int leisteaus = 1;
constexpr int leistehorizontal = 2;
constexpr int leisteschwebend = 4;

// The built-in buttons of setikon, by their number.
enum class tikon : int {
    keins = 0,  // no built-in picture
    neu,
    laden,
    speichernunter,
    drucken,
    druckereinrichten,
    editieren,
    entzoomen,
    zeichnung,
    kopfzeichnung,
    hilfe,
    berechnen,
    protokoll,
    kopieren,
    lupeminus,
    lupeplus,
    verschieben,
    verschiebenzurueck,
    verschiebenwieder,
    naechsteseite,
    vorherigeseite,
    seitewaehlen,
    speichern,
};

// A built-in button: its picture, the picture while it is marked
// disabled, whether it starts so, and its German tooltip.
struct rikonenart {
    const char* bild;
    const char* bilddis;
    bool gesperrt;
    const char* text;
};
// The built-in buttons from tikon::neu on, in the order of their numbers.
std::span<const rikonenart> eingebauteikonen();
const rikonenart* eingebauteikone(tikon art);  // null for tikon::keins

struct rikonenknopf {
    std::array<std::string, 4> smarttext;      // tooltip: German, English, Spanish, Russian
    std::uintptr_t iconbt = 0;                 // bitmap; 0: no button is made
    std::uintptr_t iconbtdis = 0;              // bitmap while marked disabled; 0 none
    int bildbreite = 0, bildhoehe = 0;
    bool iconbtdisaktiv = false;
    std::uint32_t msg = 0;
    std::uint32_t wparam = 0;
    std::int32_t lparam = 0;
};

// A bar of picture buttons; each button sends its message to the view
// window, as the menu item or key it stands for would.
class tsmarty : public tikonenleistenempfaenger {
public:
    tfensterid hhwndmain{};
    tfensterid hhwndback{};                    // {} while there is no bar window
    std::string fname;
    std::string deskname;
    int anzikons = 0;
    int x = 0, y = 0, width = 0, height = 0;
    int spalten = 1;
    int xakt = 0, yakt = 0;
    int symbolleiste = leistehorizontal;
    int wparamoffset = 0;
    int wparamgrenze = 32000;
    int smartikonhoehe = 0;
    std::array<rikonenknopf, maxikonen + 1> knoepfe;   // buttons 1..32

    tsmarty(std::string_view name, tfensterid nhhwnd, int nspalten);
    ~tsmarty() override;
    tsmarty(const tsmarty&) = delete;
    tsmarty& operator=(const tsmarty&) = delete;

    virtual void setnewpos(int nx, int ny);
    // Adds a built-in button (1..22); returns its number, 0 when the bar is full.
    virtual int setikon(int iikon, std::uint32_t nmsg, std::uint32_t nwparam, std::int32_t nlparam);
    int setikon(tikon art, std::uint32_t nmsg, std::uint32_t nwparam, std::int32_t nlparam) {
        return setikon(static_cast<int>(art), nmsg, nwparam, nlparam);
    }
    // Adds a button with the application's bitmaps, which the bar then owns.
    virtual int setownikon(std::uint32_t nmsg, std::uint32_t nwparam, std::int32_t nlparam, std::uintptr_t hbmp,
                           std::uintptr_t hbmpdis);
    int setownikontxt(std::uint32_t nmsg, std::uint32_t nwparam, std::int32_t nlparam, std::uintptr_t hbmp,
                      std::string_view nst, std::uintptr_t hbmpdis);
    virtual void createikons(int dx, int dy);
    virtual void createdone() {}
    virtual void dochangealltooltips();
    virtual void setikonleiste();
    virtual void setwparamoffset_grenze(int no, int ng);
    virtual int gethoehe() const;

    // The window as createikons makes it.
    rleistenplan leistenplan(int dx, int dy);
    // The tooltip of a button in the current language.
    std::string tooltip(int knopf) const;

    bool klickgesperrt() override;
    rknopfnachricht knopfnachricht(int knopf) override;
    std::uintptr_t knopfbild(int knopf) override;
    void doppelklick() override;
    void fensterzerstoert() override;

protected:
    virtual bool zweiteleiste() const { return false; }
    int knopfanhaengen();
    void fensterneu(int form);                 // destroys the window and makes it again in this form
};

// The second bar, for turning and zooming the 3D view; it floats or is off.
class tsmart2 : public tsmarty {
public:
    tsmart2(std::string_view name, tfensterid nhhwnd, int nspalten);
    void setikonleiste() override;
    void show();
    void hide();

protected:
    bool zweiteleiste() const override { return true; }
};

extern tsmarty* ikonenleiste;                  // the main bar, made by the frame
extern tsmart2* ikonenleiste3d;
