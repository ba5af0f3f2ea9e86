#include "drawing/editor/werkzeug.h"

#include <algorithm>
#include <array>

namespace {

// The buttons that choose a tool at once, and the tool each chooses.
struct rwerkzeugknopf {
    int id;
    DWLtartcad art;
};
constexpr std::array<rwerkzeugknopf, 17> werkzeugknoepfe = {{
    {101, DWLbewegen_},
    {102, DWLknotmove_},
    {110, DWLsololinie_},
    {111, DWLxlinie_},
    {112, DWLylinie_},
    {113, DWLpolyline_},
    {114, DWLpolyline_},
    {115, DWLKnacken_},
    {116, DWLTrimmen_},
    {117, DWLrechteck_},
    {118, DWLkreis_},
    {119, DWLpolyline_},
    {120, DWLpolyline_},
    {121, DWLtext_},
    {123, DWLbitmap_},
    {124, DWLtabelle_},
    {125, DWLdiagramm_},
}};

}  // namespace

// The latched tool group: the buttons that choose a tool and the special
// figures' button.
bool rwerkzeug::inwerkzeuggruppe(int id) {
    return id == 142 || std::any_of(werkzeugknoepfe.begin(), werkzeugknoepfe.end(),
                                    [id](const rwerkzeugknopf& k) { return k.id == id; });
}

void rwerkzeug::werkzeugsetzen(DWLtartcad nartcad) {
    artcad = nartcad;
    fbinaktiv = nartcad != DWLnichts_;
    polylinie.zuruecksetzen();
}

void rwerkzeug::ausschalten() {
    artcad = DWLnichts_;
    fbinaktiv = false;
    polylinie.setzen(false);
}

std::optional<rwerkzeug::rwahl> rwerkzeug::knopfwahl(int id, int objektzahl) {
    const auto w = std::find_if(werkzeugknoepfe.begin(), werkzeugknoepfe.end(),
                                [id](const rwerkzeugknopf& k) { return k.id == id; });
    if (w == werkzeugknoepfe.end()) {
        return std::nullopt;
    }
    werkzeugsetzen(w->art);
    switch (id) {
    case 102:
        bezier.aus();
        trimmenknacken.aus();
        senkrechte.beenden();
        return rwahl{0};
    case 113:
    case 114:
    case 119:
        polylinie.waehlen(id, objektzahl);
        bezier.aus();
        trimmenknacken.aus();
        trimmenknacken.wiederfragen();
        senkrechte.beenden();
        return rwahl{-1, true};
    case 115:
    case 116:
        bezier.aus();
        trimmenknacken.waehlen(id == 115 ? rtrimmenknacken::knacken : rtrimmenknacken::trimmen);
        return rwahl{0};
    case 120: bezier.waehlen(); return rwahl{-1};
    default: return rwahl{};
    }
}

void rwerkzeug::spezialwaehlen() {
    werkzeugsetzen(DWLspezial_);
    werkzeuggedrueckt = 142;
}

void rwerkzeug::auswahlwerkzeug() {
    werkzeuggedrueckt = 101;
    werkzeugsetzen(DWLbewegen_);
}

void rwerkzeug::knoepfeanfang() {
    werkzeuggedrueckt = 110;
    stiftgedrueckt = 134;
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
        return einfangen_;
    }
    if (id == 140) {
        return ohneshifttaste_ == schalterja;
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
    case DWLspezial_: return einfangen_ ? tmauszeiger::fangen : tmauszeiger::zeichnen;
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
        if (senkrechte.aktiv()) {
            return "Senkrechte  ";
        }
        if (!polylinie.polygon() && bezier.aktiv()) {
            return "Bezierspline   ";
        }
        return "Polygon  ";
    case DWLbewegen_: return "Objekte markieren ";
    case DWLknotmove_: return "Knoten verschieben ";
    case DWLtabelle_: return "Tabelle";
    case DWLdiagramm_: return "Diagramm";
    case DWLspezial_:
        switch (spezial.welchespezialfunktion()) {
        case 1: return "Nordpfeil";
        case 2:
        case 3:
        case 4: return "Messlatte";
        case 5: return "Fundament";
        default: return {};
        }
    case DWLTrimmen_:
    case DWLKnacken_:
        if (trimmenknacken.binintrimmenknacken() == rtrimmenknacken::trimmen) {
            return "Linie trimmen";
        }
        if (trimmenknacken.binintrimmenknacken() == rtrimmenknacken::knacken) {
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
