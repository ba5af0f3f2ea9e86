#pragma once
#include <string_view>

#include "base/dialogs/diazuvo.h"

// The second dialog builder: the builder of base/dialogs/diazuvo.h with
// items and running state of its own, so a dialog can be described and run
// without touching hauptdialog's items. It has no checked numeric fields,
// no list without selection (listeohneauswahl is an unknown kind), five radio
// groups, a template of at most 50,000 bytes, info buttons in the
// platform's standard dialog and range getters without a prefix line.

inline constexpr rbauart diaxaluart{5, 50000, false, true};

using rdiaxalu = rdiazuvo;

class tdiaxalu;
extern tdiaxalu* laufenderzweitdialog;

class tdiaxalu : public tdialogbauer {
public:
    tdiaxalu() : tdialogbauer(diaxaluart) {}
    static bool binaktiv() { return laufenderzweitdialog != nullptr; }
    bool binaktivklasse() const override { return binaktiv(); }

    // Arial only on a system whose language needs it.
    int doit() { return tdialogbauer::doit(false); }

    int add_doub(int, int, std::string_view, double, double, std::string_view) = delete;
    int add_int(int, int, std::string_view, int, int, std::string_view) = delete;
    int addlistbox_ohne(int, int, std::string_view, int, int, int, int) = delete;
    void getdoub_groesser_null(int, double&, std::string_view) const = delete;

    void getdoub_groessergleich_null(int nr, double& d) const { tdialogbauer::getdoub_groessergleich_null(nr, d, {}); }
    void getdoub_groessergleich_min(int nr, double& d, double mymin) const {
        tdialogbauer::getdoub_groessergleich_min(nr, d, mymin, {});
    }
    void getdoub_grenzen(int nr, double& d, double mymin, double mymax) const {
        tdialogbauer::getdoub_grenzen(nr, d, mymin, mymax, {});
    }

private:
    void laufendsetzen(bool an) override { laufenderzweitdialog = an ? this : nullptr; }
};

// The one instance.
extern tdiaxalu zweitdialog;
