#include "evaluation/stromlinien.h"

#include <algorithm>
#include <cmath>

#include "base/bufstream.h"
#include "base/geometrie.h"
#include "base/geraet.h"
#include "base/zuletzt.h"
#include "evaluation/auswertungseinstellungen.h"
#include "graphics/formattext.h"
#include "graphics/formen.h"
#include "graphics/plot.h"
#include "graphics/text.h"
#include "results/einheitentexte.h"
#include "results/elementsuche.h"
#include "results/ergebnisdatei.h"
#include "results/ergebnisdaten.h"
#include "results/knotenwerte.h"
#include "results/plan.h"
#include "results/zeitschritte.h"

namespace {

constexpr double grad = 57.29577951308232;
constexpr double halbpi = 1.5707963267948966;

struct rlinie {
    double x = 0, y = 0, vx = 0, vy = 0, dt = 0, t = 0, naechste = 0;
    bool faellig = false;
    std::int32_t k = 1, e = 0;
    bool beendet = false;
};

class tlauf {
public:
    tlauf(rstromlinienlauf& s, tstromlinienziel& z)
        : s_(s), z_(z), d_(ergebnisdaten), n_(d_.zeitliste.GetCount()),
          instationaer_(d_.systemart >= 4 && d_.systemart <= 7) {}

    void ausfuehren(bool& abgebrochen);

private:
    double zeit(std::int32_t k) const { return d_.zeitliste.MyGet(k); }
    // The stored interval ending at time[k], time[0] being 0; 0 outside the index.
    double intervall(std::int32_t k) const { return k >= 1 && k <= n_ ? zeit(k) - zeit(k - 1) : 0.0; }
    double d() const { return s_.richtung < 0 ? -1.0 : 1.0; }

    void geschwindigkeit(rlinie& l) const;
    double zeitschritt(const rlinie& l) const;
    bool lesen(std::int32_t k);
    bool anfangnehmen();
    void endquadrate(rlinie& l) const;
    std::string zeittext(double t) const;
    void beschriften(const rlinie& l, double t, double x, double y) const;
    void schrittvor(rlinie& l);
    void schrittzurueck(rlinie& l);
    bool linie(std::int32_t i, bool& abgebrochen);
    bool vorwaertsanfang(rlinie& l);
    bool rueckwaertsanfang(rlinie& l);

    rstromlinienlauf& s_;
    tstromlinienziel& z_;
    const rergebnisdaten& d_;
    const std::int32_t n_;
    const bool instationaer_;
    bool rueckwaerts_ = false;
    bool gestoppt_ = false;
    bool imanfang_ = false;                    // the arrays hold the initial state
    telementsuche suche_;
};

void tlauf::geschwindigkeit(rlinie& l) const {
    relementcache& c = ergebnisdaten.elementcache[static_cast<std::size_t>(l.e)];
    if (!c.geschwindigkeitgueltig) {
        elementgeschwindigkeitsebene(l.e);
    }
    l.vx = c.ax * l.x + c.bx * l.y + c.cx;
    l.vy = c.ay * l.x + c.by * l.y + c.cy;
}

double tlauf::zeitschritt(const rlinie& l) const {
    if (s_.zeitschritte) {
        return s_.zeitinkrement;
    }
    double v = std::sqrt(l.vx * l.vx + l.vy * l.vy);
    if (v <= 0) {
        v = 1e-17;
    }
    return s_.streckeninkrement / v;
}

bool tlauf::lesen(std::int32_t k) {
    if (!z_.schrittlesen(k)) {
        gestoppt_ = true;
        return false;
    }
    imanfang_ = false;
    ebenenungueltig();
    return true;
}

// A line of an instationary result that reads no step at its start begins
// on the initial state, whatever the line before left in the arrays.
bool tlauf::anfangnehmen() {
    if (!instationaer_ || imanfang_) {
        return true;
    }
    if (!z_.anfangszustand()) {
        gestoppt_ = true;
        return false;
    }
    imanfang_ = true;
    ebenenungueltig();
    return true;
}

void tlauf::endquadrate(rlinie& l) const {
    const auto& a = auswertungseinstellungen;
    for (std::int32_t q = 1; q <= a.endquadratanzahl; ++q) {
        const auto j = static_cast<std::size_t>(q);
        if (std::fabs(l.x - a.endx[j]) < a.endhalb[j] && std::fabs(l.y - a.endy[j]) < a.endhalb[j]) {
            l.beendet = true;
            return;
        }
    }
}

std::string tlauf::zeittext(double t) const {
    if (zeitanzeige.monatsbeginn != 0) {
        return zeitmonatstr(t);
    }
    if (!s_.altesverfahren && zeitanzeige.zeitalsdatum == 5) {
        return zeitdatumstr(t);
    }
    return zeitstr(t);
}

// A label at (x, y): the cross, or the time text along the line.
void tlauf::beschriften(const rlinie& l, double t, double x, double y) const {
    if (s_.nurkreuz == 5) {
        z_.kreuz(x, y, s_.hx, s_.hy);
    } else {
        const double w = arctan2(d() * l.vy, d() * l.vx);
        z_.beschriftung((s_.altesverfahren ? w + halbpi : w - halbpi) * grad, zeittext(t));
    }
}

// One step with the flow (new and old method; the old one has no accuracy cap).
void tlauf::schrittvor(rlinie& l) {
    geschwindigkeit(l);
    z_.positn(l.x, l.y);
    l.dt = zeitschritt(l);
    if (!s_.altesverfahren) {
        double m = s_.genauigkeit * intervall(l.k);
        if (m <= 1e-6) {
            if (l.k >= n_) {
                l.beendet = true;
            }
            m = 0.001;
        }
        l.dt = std::min(l.dt, m);
    } else if (!s_.zeitschritte && s_.endzeit > 0) {
        // Without a positive end time the cap would stop the line in place.
        l.dt = std::min(l.dt, 0.1 * s_.endzeit);
    }
    if (l.t + l.dt > s_.endzeit) {
        l.dt = s_.endzeit - l.t;
        l.beendet = true;
    }
    l.faellig = false;
    if (!l.beendet && s_.beschriftung && l.t + l.dt > l.naechste) {
        l.dt = l.naechste - l.t;
        l.naechste += s_.beschriftungsabstand;
        l.faellig = true;
    }
    if (instationaer_ && n_ > 0) {
        l.k = std::min(l.k, n_);
        if (l.t + l.dt > zeit(l.k)) {
            if (!lesen(l.k)) {
                return;
            }
            l.dt = zeit(l.k) - l.t;
            ++l.k;
            geschwindigkeit(l);
            if (l.t + l.dt >= 0.999999 * zeit(n_)) {
                l.dt = zeit(n_) - l.t;
                l.beendet = true;
            }
        }
    }
    l.x += d() * l.vx * l.dt;
    l.y += d() * l.vy * l.dt;
    endquadrate(l);
    z_.join(l.x, l.y);
    if (l.faellig) {
        beschriften(l, l.t + l.dt, l.x, l.y);
        z_.positn(l.x, l.y);
    }
    l.t += l.dt;
}

// One step against the flow (new method).
void tlauf::schrittzurueck(rlinie& l) {
    geschwindigkeit(l);
    z_.positn(l.x, l.y);
    l.dt = zeitschritt(l);
    double m = s_.genauigkeit * intervall(l.k);
    if (m <= 1e-6) {
        if (l.k < 2) {
            l.beendet = true;
        }
        m = 0.001;
    }
    l.dt = std::min(l.dt, m);
    // Below the second stored time only for results with time steps: a
    // stationary line would end in one step.
    if (l.t - l.dt < s_.anfangszeit || (instationaer_ && l.k < 2)) {
        l.dt = l.t - s_.anfangszeit;
        l.beendet = true;
    }
    l.faellig = false;
    double tau = 0;
    if (!l.beendet && s_.beschriftung && l.t - l.dt < l.naechste) {
        tau = l.t - l.naechste;
        l.naechste -= s_.beschriftungsabstand;
        l.faellig = true;
    }
    if (instationaer_) {
        l.k = std::max(l.k, 2);
        if (l.t - l.dt < zeit(l.k - 1)) {
            --l.k;
            if (!lesen(l.k)) {
                return;
            }
            l.dt = l.t - zeit(l.k);
            geschwindigkeit(l);
            if (l.t - l.dt <= 0.999999 * zeit(1)) {
                l.dt = l.t - zeit(1);
                l.beendet = true;
            }
        }
    }
    const double dd = d();
    l.x += dd * l.vx * l.dt;
    l.y += dd * l.vy * l.dt;
    endquadrate(l);
    z_.join(l.x, l.y);
    if (l.faellig) {
        const double xa = l.x - dd * l.vx * l.dt, ya = l.y - dd * l.vy * l.dt;
        const double bx = xa + dd * l.vx * tau, by = ya + dd * l.vy * tau;
        z_.positn(bx, by);
        beschriften(l, l.t - tau, bx, by);
        z_.positn(l.x, l.y);
    }
    l.t -= l.dt;
}

bool tlauf::vorwaertsanfang(rlinie& l) {
    std::int32_t k = 0;
    bool gelesen = false;
    if (instationaer_ && s_.anfangszeit > 0) {
        std::int32_t j = 1;
        while (j <= n_ && !(zeit(j) > s_.anfangszeit)) {
            ++j;
        }
        if (j <= n_ && j >= 2) {
            k = j - 1;
            s_.anfangszeit = zeit(j - 1);
            if (!lesen(k)) {
                return false;
            }
            gelesen = true;
        }
    }
    if (!instationaer_ || s_.anfangszeit <= 0) {
        s_.anfangszeit = 0;
        k = 1;
    }
    if (k == 0) {
        k = 1;
        s_.anfangszeit = 0;
    }
    if (!gelesen && !anfangnehmen()) {
        return false;
    }
    l.k = k;
    l.t = s_.anfangszeit;
    l.naechste = l.t + s_.beschriftungsabstand;
    return true;
}

bool tlauf::rueckwaertsanfang(rlinie& l) {
    std::int32_t k = n_;
    bool gelesen = false;
    if (instationaer_ && s_.endzeit > 0) {
        for (std::int32_t j = n_; j >= 1; --j) {
            if (s_.endzeit > zeit(j - 1)) {
                k = j;
                if (j >= 2) {
                    if (!lesen(j - 1)) {
                        return false;
                    }
                    gelesen = true;
                }
                break;
            }
        }
    } else {
        k = 1;
    }
    if (k == 0) {
        k = 1;
    }
    if (!gelesen && !anfangnehmen()) {
        return false;
    }
    l.k = k;
    l.t = s_.endzeit;
    l.naechste = l.t - s_.beschriftungsabstand;
    return true;
}

// One line; false when the run ends (cancel or a step that cannot be read).
bool tlauf::linie(std::int32_t i, bool& abgebrochen) {
    const auto& a = auswertungseinstellungen;
    rlinie l;
    if (!(rueckwaerts_ ? rueckwaertsanfang(l) : vorwaertsanfang(l))) {
        return false;
    }
    l.x = a.startx[static_cast<std::size_t>(i)];
    l.y = a.starty[static_cast<std::size_t>(i)];
    z_.schriftgroesse();
    l.e = d_.kel / 2;
    while (!l.beendet) {
        if (z_.abbrechen()) {
            abgebrochen = true;
            return false;
        }
        l.e = suche_.finden(l.x, l.y, l.e);
        if (l.e == 0) {
            return true;                       // the point has left the mesh
        }
        if (rueckwaerts_) {
            schrittzurueck(l);
        } else {
            schrittvor(l);
        }
        if (gestoppt_) {
            return false;
        }
    }
    return true;
}

void tlauf::ausfuehren(bool& abgebrochen) {
    if (!s_.altesverfahren && n_ < 3) {
        return;
    }
    z_.mauszeiger(1);
    rueckwaerts_ = !s_.altesverfahren && s_.richtung < 0;
    imanfang_ = d_.lesezeit == 0;
    ebenenungueltig();
    suche_.aufbauen();
    const std::int32_t anzahl = auswertungseinstellungen.startpunktanzahl;
    for (std::int32_t i = 1; i <= anzahl; ++i) {
        if (!linie(i, abgebrochen)) {
            break;
        }
    }
    // Every run ends on the initial state, also after a cancel or a failed read.
    if (instationaer_) {
        auto& d = ergebnisdaten;
        if (!imanfang_) {
            (void)z_.anfangszustand();
            ebenenungueltig();
        }
        d.aktuellezeit = 0;
        d.lesezeit = 0;
    }
    z_.mauszeiger(0);
}

// Settings from a file come unchecked: a value that would keep a line
// from moving takes its default.
rstromlinienlauf laufeinstellungen(int richtung, bool rueckwaerts, std::int32_t nurkreuz, bool zeitschritte,
                                   bool alt) {
    const auto& a = auswertungseinstellungen;
    rstromlinienlauf s;
    s.altesverfahren = alt;
    s.richtung = rueckwaerts ? -1 : richtung;
    s.zeitschritte = zeitschritte;
    s.nurkreuz = nurkreuz;
    s.streckeninkrement = a.streckeninkrement > 0 && std::isfinite(a.streckeninkrement) ? a.streckeninkrement : 1.0;
    s.zeitinkrement = a.zeitinkrement > 0 && std::isfinite(a.zeitinkrement) ? a.zeitinkrement : 0.001;
    s.anfangszeit = a.stromlinienanfangszeit;
    s.endzeit = a.stromlinienendzeit;
    s.beschriftung = a.beschriftungimmernach == 5 && a.beschriftungszeitabstand > 0 &&
                     std::isfinite(a.beschriftungszeitabstand);
    s.beschriftungsabstand = a.beschriftungszeitabstand;
    s.genauigkeit = genauigkeitsfaktor(a.genauigkeitsklasse);
    // The label cross: 0.425 text heights, in world x by the plan's aspect.
    ctrmag(plan.schriftgroessestromlinien);
    const auto& p = plan;
    s.hy = 0.425 * texthoehe();
    const double wx = (p.xm2 - p.xm1) / (p.xp2 - p.xp1);
    const double wy = (p.ym2 - p.ym1) / (p.yp2 - p.yp1);
    s.hx = wy != 0 ? s.hy * wx / wy : s.hy;
    return s;
}

void berechnen(int richtung, bool rueckwaerts, bool& abgebrochen, std::int32_t nurkreuz, bool zeitschritte, bool alt) {
    auto& a = auswertungseinstellungen;
    // Times that are no numbers would never end a line.
    if (!std::isfinite(a.stromlinienanfangszeit) || !std::isfinite(a.stromlinienendzeit)) {
        return;
    }
    rstromlinienlauf s = laufeinstellungen(richtung, rueckwaerts, nurkreuz, zeitschritte, alt);
    tplotstromlinien ziel;
    stromlinienlauf(s, ziel, abgebrochen);
    a.stromlinienanfangszeit = s.anfangszeit;
}

}  // namespace

double genauigkeitsfaktor(std::int32_t klasse) {
    switch (klasse) {
    case 1: return 0.25;
    case 2: return 0.125;
    case 3: return 0.064;
    case 4: return 0.032;
    case 5: return 0.016;
    default: return 0.008;
    }
}

void elementgeschwindigkeitsebene(std::int32_t e) {
    auto& d = ergebnisdaten;
    const auto i = static_cast<std::size_t>(e);
    const tmatrix3 m = elementmatrix(e);
    tvektor3 bx{}, by{};
    for (std::size_t j = 0; j < 3; ++j) {
        const auto k = static_cast<std::size_t>(d.elementknoten[3 * i - 2 + j]);
        bx[j] = d.knotenvx[k];
        by[j] = d.knotenvy[k];
    }
    relementcache& c = d.elementcache[i];
    if (gleichungssystemloesen(m, bx) && gleichungssystemloesen(m, by)) {
        c.ax = bx[0], c.bx = bx[1], c.cx = bx[2];
        c.ay = by[0], c.by = by[1], c.cy = by[2];
    } else {
        c.ax = c.bx = c.cx = c.ay = c.by = c.cy = 0;
    }
    c.geschwindigkeitgueltig = 1;
}

void ebenenungueltig() {
    for (auto& c : ergebnisdaten.elementcache) {
        c.geschwindigkeitgueltig = 0;
        c.potentialgueltig = 0;
    }
}

void stromlinienlauf(rstromlinienlauf& s, tstromlinienziel& z, bool& abgebrochen) {
    tlauf lauf(s, z);
    lauf.ausfuehren(abgebrochen);
}

void stromlinienberechnen(int richtung, bool rueckwaerts, bool& abgebrochen, std::int32_t nurkreuz, bool zeitschritte) {
    berechnen(richtung, rueckwaerts, abgebrochen, nurkreuz, zeitschritte, false);
}

void stromlinienaltberechnen(int richtung, bool rueckwaerts, bool& abgebrochen, std::int32_t nurkreuz,
                             bool zeitschritte) {
    berechnen(richtung, rueckwaerts, abgebrochen, nurkreuz, zeitschritte, true);
}

bool anfangszustandlesen() {
    auto& d = ergebnisdaten;
    tbufstream s;
    const bool gut = ergebnisdateioeffnen(s, false);
    s.schliessen();
    if (!gut) {
        return false;
    }
    d.aktuellezeit = 0;
    d.lesezeit = 0;
    ebenenungueltig();
    return true;
}

void tplotstromlinien::positn(double x, double y) { ::positn(x, y); }
void tplotstromlinien::join(double x, double y) { ::join(x, y); }
void tplotstromlinien::kreuz(double x, double y, double hx, double hy) { schraegkreuz(x, y, hx, hy); }
void tplotstromlinien::beschriftung(double winkel, std::string_view text) {
    ctrori(winkel);
    linefd(0.5);
    tcscenweissdirekt(text, false);
    ctrori(0);
}
void tplotstromlinien::schriftgroesse() { ctrmag(plan.schriftgroessestromlinien); }
bool tplotstromlinien::abbrechen() { return rechtemaustasteabbruch(); }
void tplotstromlinien::mauszeiger(int art) { ergebnisumgebung->mauszeiger(art); }

bool tplotstromlinien::schrittlesen(std::int32_t k) {
    auto& d = ergebnisdaten;
    tbufstream s(d.ergebnisdateiname, stlesen);
    if (s.status != stok) {
        (void)ergebnisumgebung->meldung(
            "Fehler", "Datei " + d.ergebnisdateiname + "|kann nicht geöffnet werden !|", "OK      |");
        return false;
    }
    if (!s.setposition(d.zeitpositionsliste.MyGet(k)) || !zeitschrittlesen(s)) {
        (void)ergebnisumgebung->meldung(
            "Fehler", "Datei " + d.ergebnisdateiname + "|ist fehlerhaft !|Datei endet vorzeitig !|", "OK      |");
        return false;
    }
    d.lesezeit = d.zeitliste.MyGet(k);
    return true;
}

bool tplotstromlinien::anfangszustand() { return anfangszustandlesen(); }
