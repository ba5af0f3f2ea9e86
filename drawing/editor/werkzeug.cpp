#include "drawing/editor/werkzeug.h"

#include <algorithm>
#include <array>

namespace {

// The latched tool group, first entry pressed after the window is made.
constexpr std::array<int, 18> werkzeuggruppe = {110, 113, 111, 112, 117, 118, 121, 101, 123,
                                                119, 102, 120, 124, 125, 142, 116, 115, 114};

}  // namespace

bool rwerkzeug::inwerkzeuggruppe(int id) {
    return std::find(werkzeuggruppe.begin(), werkzeuggruppe.end(), id) != werkzeuggruppe.end();
}

void rwerkzeug::werkzeugsetzen(DWLtartcad nartcad) {
    artcad = nartcad;
    fbinaktiv = nartcad != DWLnichts_;
    binpolygongeschlossen = false;
    farbpolynr = -1;
    fpolyline = false;
}

void rwerkzeug::knopfeinrasten(int id) {
    if (id != 142 && inwerkzeuggruppe(id)) {
        werkzeuggedrueckt = id;
    }
    if (id >= 134 && id <= 136) {
        stiftgedrueckt = id;
    }
}

bool rwerkzeug::schalterknopf(int id) const {
    if (id == 126) {
        return einfangen;
    }
    if (id == 140) {
        return ohneshifttaste == schalterja;
    }
    return false;
}

bool rwerkzeug::fangwerkzeug() const {
    switch (artcad) {
    case DWLsololinie_:
    case DWLxlinie_:
    case DWLylinie_:
    case DWLrechteck_:
    case DWLkreis_:
    case DWLpolyline_:
    case DWLknotmove_:
    case DWLspezial_: return true;
    default: return false;
    }
}

tmauszeiger rwerkzeug::werkzeugzeiger() const {
    switch (artcad) {
    case DWLsololinie_:
    case DWLxlinie_:
    case DWLylinie_:
    case DWLrechteck_:
    case DWLkreis_:
    case DWLpolyline_:
    case DWLspezial_: return einfangen ? tmauszeiger::fangen : tmauszeiger::zeichnen;
    case DWLTrimmen_:
    case DWLKnacken_: return tmauszeiger::pfeil;
    default: return tmauszeiger::zeichnen;
    }
}

std::string rwerkzeug::objektname() const {
    if (!fbinaktiv) {
        return {};
    }
    switch (artcad) {
    case DWLsololinie_: return "einzelne Linie  ";
    case DWLxlinie_: return "X-Linie  ";
    case DWLylinie_: return "Y-Linie  ";
    case DWLrechteck_: return "Rechteck  ";
    case DWLtext_: return "Text  ";
    case DWLbitmap_: return "Graphikdatei";
    case DWLkreis_: return "Kreis  ";
    case DWLpolyline_:
        if (bininsenkrechte != 0) {
            return "Senkrechte  ";
        }
        if (farbpolynr < 0 && AktBeziernr >= 0) {
            return "Bezierspline   ";
        }
        return "Polygon  ";
    case DWLbewegen_: return "Objekte markieren ";
    case DWLknotmove_: return "Knoten verschieben ";
    case DWLtabelle_: return "Tabelle";
    case DWLdiagramm_: return "Diagramm";
    case DWLspezial_:
        switch (welchespezialfunktion) {
        case 1: return "Nordpfeil";
        case 2:
        case 3:
        case 4: return "Messlatte";
        case 5: return "Fundament";
        default: return {};
        }
    case DWLTrimmen_:
    case DWLKnacken_:
        if (binintrimmenknacken == 1) {
            return "Linie trimmen";
        }
        if (binintrimmenknacken == 2) {
            return "Linie knacken";
        }
        return {};
    default: return {};
    }
}

bool rwerkzeug::knopfgedrueckt(int j) const {
    const int id = knopfid(j);
    return id == werkzeuggedrueckt || id == stiftgedrueckt || schalterknopf(id);
}
