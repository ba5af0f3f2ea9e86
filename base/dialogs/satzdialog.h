#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialoge.h"

// The small, older record dialog builder: up to 150 numbered items (texts,
// integer and real fields, check boxes, buttons) kept in one record, laid
// out, written as an in-memory template and run modally; the caller reads
// stri and sch of its items from the record afterwards.
// Order: dialoginit, dialogtitel, dialogelement ..., dialoglayout,
// dialogausfuehren. Control id of item n is n + 100.

inline constexpr int satzdialogmaxitems = 150;
inline constexpr int satzdialogmaxvorlage = 50000;

struct rdialog {
    std::string stri;
    bool sch = false;
    bool istlang = false;
    std::uint8_t lang_kurz_laenge = 0;
    std::uint8_t r = 0, g = 0, b = 0;
    std::int32_t kommastellen = 0;
    std::int32_t myexpoformat = -1;
    std::int32_t laengestr = 0;
    std::int32_t x = 0, y = 0;
    std::int32_t x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    std::int32_t art = 0;
    std::int32_t verkn = 0, verknoder = 0, invverknoder = 0;
};

struct rumrahmung {
    std::string txt;
    std::int32_t xl = 0, yo = 0, xr = 0, yu = 0;
};

class tdialog : private tdialogablauf {
public:
    std::int32_t anz = 0;
    std::int32_t anzumrahmung = 0;
    std::int32_t dgwparam = 0, vorbutton = 0, zurbutton = 0, deltaedit = 0, deltaeditfirst = 1, deltaeditlast = 0;
    std::int32_t edit_zusatzbreite = 0;
    std::int32_t editakt = 0;
    std::int32_t xb1 = 0, xb2 = 0, yb1 = 0, yb2 = 0;
    bool keincancelbutton = false;
    bool darfnachwmpaint_global = false;
    bool darfnachwmpaint = false;
    std::uint8_t umschreiben = 0;
    std::array<std::uint8_t, 9> nn{}, kk{};
    std::array<rumrahmung, 7> umrahmung{};
    std::array<rdialog, satzdialogmaxitems + 1> a{};   // items 1 ... 150

    // The template of the laid-out description; empty when it would exceed
    // its memory.
    std::vector<std::uint8_t> vorlage();

    tdialogablauf& ablauf() { return *this; }

    // The dialog procedure's steps (public for the tests).
    void wminitdialog(tdialogsteuerung& s);
    bool wmcommand(tdialogsteuerung& s, int id);

private:
    void beiinit(tdialogsteuerung& s) override { wminitdialog(s); }
    bool beibefehl(tdialogsteuerung& s, int id) override { return wmcommand(s, id); }
    void beitaste(tdialogsteuerung&, int, tdialogtaste, bool) override {}
    void beirechtsklick(tdialogsteuerung&) override {}
    void beimalen(tdialogsteuerung&) override {}
    bool validieren(tdialogsteuerung& s);
};

// State of the unit besides the record.
struct rsatzdialogzustand {
    std::string standardtitel;                 // the application sets the program name
    std::string titel;                         // the next dialog's title
    tfensterid besitzer{};                     // the view window; 0: the device state's
    int schirmbreite = 0, schirmhoehe = 0;     // full-screen size, 0 until measured
    bool laeuft = false;                       // a record dialog runs (dialogaktiv)
};
extern rsatzdialogzustand satzdialogzustand;
extern tdialog satzdialog;

void dialoginit(tdialog& d);
void dialogtitel(tdialog& d, std::string_view text, bool sc);
// The new item's number; 0 when the record is full.
int dialogelement(tdialog& d, int x, int y, bool sc, int kind, std::string_view text);
void dialoglayout(tdialog& d, int wert);
// Nothing when nicht; otherwise result is the closing item, or
// dialognichterzeugt when no dialog could be shown.
void dialogausfuehren(tdialog& d, int& result, bool nicht);
