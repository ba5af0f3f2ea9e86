/*
 * Decides what choosing a tool does to a drawing's tool state, and derives from that state the
 * pressed buttons, the pointer, the catching and the tool's name. knopfwahl looks a clicked button
 * up in the buttons' table, goes through werkzeugsetzen, then sets the mode in the tool's own
 * value and returns what is asked of the working object. Latching is separate: knopfeinrasten
 * stores the pressed buttons, and knopfgedrueckt reads them together with the switches. Several
 * buttons share DWLpolyline_, so the states of polylinie, bezier and senkrechte tell them apart.
 */
#include "drawing/editor/werkzeug.h"

#include "drawing/editor/werkzeugknoepfe.h"

// The latched tool group: the buttons that choose a tool and the special
// figures' button.
bool rwerkzeug::inwerkzeuggruppe(int id) {
    const auto* k = knopfzeile(id);
    return id == knopf::spezial || (k != nullptr && k->werkzeug != DWLnichts_);
}

// Choosing the tool that is already set also drops a polygon in progress, so a mode for the new
// tool has to be set after this call.
void rwerkzeug::werkzeugsetzen(DWLtartcad nartcad) {
    artcad = nartcad;
    fbinaktiv = nartcad != DWLnichts_;
    polylinie.zuruecksetzen();
}

// Unlike werkzeugsetzen this clears only the drawing flag of polylinie; the polygon's start place
// and its outline flag stay as they are.
void rwerkzeug::ausschalten() {
    artcad = DWLnichts_;
    fbinaktiv = false;
    polylinie.setzen(false);
}

std::optional<rwerkzeug::rwahl> rwerkzeug::knopfwahl(int id, int objektzahl) {
    const auto* k = knopfzeile(id);
    if (k == nullptr || k->werkzeug == DWLnichts_) {
        return std::nullopt;
    }
    // Comes before the switch: its reset puts farbpolynr to -1 and would undo the place that
    // polylinie.waehlen stores below. With 12 objects the polygon button ends with 12, the
    // polyline button with -1.
    werkzeugsetzen(k->werkzeug);
    switch (id) {
    case knopf::knotenverschieben:
        bezier.aus();
        trimmenknacken.aus();
        senkrechte.beenden();
        return rwahl{0};
    case knopf::polylinie:
    case knopf::polygon:
    case knopf::fuellpolygon:
        polylinie.waehlen(id, objektzahl);
        bezier.aus();
        trimmenknacken.aus();
        trimmenknacken.wiederfragen();
        senkrechte.beenden();
        return rwahl{-1, true};
    case knopf::knacken:
    case knopf::trimmen:
        bezier.aus();
        trimmenknacken.waehlen(id == knopf::knacken ? rtrimmenknacken::knacken : rtrimmenknacken::trimmen);
        return rwahl{0};
    // The reset above has left polylinie without a polygon, which objektname requires before it
    // names the spline.
    case knopf::bezier: bezier.waehlen(); return rwahl{-1};
    default: return rwahl{};
    }
}

void rwerkzeug::spezialwaehlen() {
    werkzeugsetzen(DWLspezial_);
    werkzeuggedrueckt = knopf::spezial;
}

void rwerkzeug::auswahlwerkzeug() {
    werkzeuggedrueckt = knopf::markieren;
    werkzeugsetzen(DWLbewegen_);
}

void rwerkzeug::knoepfeanfang() {
    werkzeuggedrueckt = knopf::linie;
    stiftgedrueckt = knopf::stift1;
}

void rwerkzeug::knopfeinrasten(int id) {
    if (id != knopf::spezial && inwerkzeuggruppe(id)) {
        werkzeuggedrueckt = id;
    }
    // The pens are a group of their own: a pen click leaves the pressed tool as it is.
    if (id == knopf::stift1 || id == knopf::stift2 || id == knopf::stift3) {
        stiftgedrueckt = id;
    }
}

bool rwerkzeug::schalterknopf(int id) const {
    if (id == knopf::fangen) {
        return einfangen_;
    }
    if (id == knopf::ohneshift) {
        return ohneshifttaste_ == schalterja;
    }
    return false;
}

// The switches over the tools name every tool: a new one is placed here
// or the build fails.
bool rwerkzeug::fangwerkzeug() const {
    // The knot tool catches too, although werkzeugzeiger shows no catch pointer for it.
    switch (artcad) {
    case DWLsololinie_:
    case DWLxlinie_:
    case DWLylinie_:
    case DWLrechteck_:
    case DWLkreis_:
    case DWLpolyline_:
    case DWLknotmove_:
    case DWLspezial_: return true;
    case DWLnichts_:
    case DWLtext_:
    case DWLbitmap_:
    case DWLbewegen_:
    case DWLtabelle_:
    case DWLdiagramm_:
    case DWLTrimmen_:
    case DWLKnacken_: return false;
    }
    return false;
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
    case DWLnichts_:
    case DWLtext_:
    case DWLbitmap_:
    case DWLbewegen_:
    case DWLknotmove_:
    case DWLtabelle_:
    case DWLdiagramm_: return tmauszeiger::zeichnen;
    }
    return tmauszeiger::zeichnen;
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
        // The order decides: a perpendicular comes before the other modes, and a polygon before a
        // Bezier state that is still set.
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
        // The name follows the state in trimmenknacken, not artcad; with neither running it is
        // empty.
        if (trimmenknacken.binintrimmenknacken() == rtrimmenknacken::trimmen) {
            return "Linie trimmen";
        }
        if (trimmenknacken.binintrimmenknacken() == rtrimmenknacken::knacken) {
            return "Linie knacken";
        }
        return {};
    case DWLnichts_: return {};
    }
    return {};
}

bool rwerkzeug::knopfgedrueckt(int id) const {
    return id == werkzeuggedrueckt || id == stiftgedrueckt || schalterknopf(id);
}
