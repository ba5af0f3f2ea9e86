#pragma once
#include <string>
#include <string_view>

// The plan's world window set by hand: the lower left corner and the scale
// 1 : n in x and y, saved to and loaded from a small coordinates file, with
// one set of old values to go back to.

// The text sizes of a drawing that follow the extent of the world window;
// the plan drawing implements it.
class tschriftgroessenanpassung {
public:
    virtual ~tschriftgroessenanpassung() = default;
    // The extent before a change.
    virtual void getschriftgroessenanpassen(double breite, double hoehe) = 0;
    // The extent after it; the texts are adapted to it.
    virtual void schriftgroessenanpassen(double breite, double hoehe, bool frage) = 0;
};

struct rxywerte {
    bool vorhanden = false;
    double x1 = 0, y1 = 0, msx = 0, msy = 0;
};

class tbildkord {
public:
    // The default file in the current folder: titel with erweiterung, else
    // with ".qor_bxy" (mitqorerweiterung) or ".bxy".
    tbildkord(std::string_view titel, bool mitqorerweiterung, std::string_view erweiterung);

    // The dialog on the world window xm1..ym2 shown in the page window
    // xp1..yp2 of a sheet blatthoehe mm high; y is shown raised by abshoehe.
    // True after OK, which replaced the window.
    bool edit(double& xm1, double& ym1, double& xm2, double& ym2, double xp1, double yp1, double xp2, double yp2,
              double blatthoehe, tschriftgroessenanpassung* drwlet, double abshoehe, bool mybaugrube_rechts,
              std::string_view mybeztiefe);
    // Old values exist and each number equals its old value to 4 decimals.
    bool altewertegleich(double x, double y, double msx, double msy) const;

    std::string datname;
    std::string datpfad;
    rxywerte xywerte;
    std::string kennung = "QOR-Koordinaten";
};

// The text of a coordinates file with the four numbers.
std::string koordinatentext(double x, double y, double msx, double msy);
// The four numbers of a coordinates file's text; false when the first line
// is not the identifier or the second holds not four finite numbers.
[[nodiscard]] bool koordinatentextlesen(std::string_view text, double& x, double& y, double& msx, double& msy);
