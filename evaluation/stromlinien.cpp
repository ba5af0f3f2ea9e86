#include "evaluation/stromlinien.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

#include "base/bufstream.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geometrie.h"
#include "base/geraet.h"
#include "base/schalter.h"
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

constexpr std::int32_t keinwunsch = -1;
constexpr std::int32_t anfangswunsch = 0;      // the initial state; steps from 1

enum class tphase : std::uint8_t { suchen, mitte, fertig };

struct rlinie {
    double x = 0, y = 0, vx = 0, vy = 0, dt = 0, t = 0, naechste = 0, tau = 0;
    bool faellig = false;
    double faelligzeit = 0;  // the due label's own time, kept as it was

    std::int32_t k = 1, e = 0;
    bool beendet = false;
    // Where the line waits: the state it needs in the arrays before it goes on.
    std::int32_t wunsch = keinwunsch;
    bool begonnen = false;                     // the start point is taken
    tphase phase = tphase::suchen;
    tstromlinienspur spur;
};

// All lines of a run are traced together: whenever every line waits for
// a time step (or has ended), the step wanted first in the direction of
// travel is read once and the lines that wait for it go on. Each line
// sees the arrays exactly as if it were traced alone, so each line is the
// same; what the lines draw is kept per line and drawn in line order at
// the end.
class tlauf {
public:
    tlauf(rstromlinienlauf& s, tstromlinienziel& z, std::vector<tstromlinienspur>* spuren)
        : s_(s),
          z_(z),
          d_(ergebnisdaten),
          n_(projekt.zeitliste.GetCount()),
          instationaer_(d_.systemart >= 4 && d_.systemart <= 7),
          spuren_(spuren) {}

    // True when the run was whole: neither cancelled nor stopped.
    bool ausfuehren(bool& abgebrochen);

private:
    double zeit(std::int32_t k) const { return projekt.zeitliste.MyGet(k); }
    // The stored interval ending at time[k], time[0] being 0; 0 outside the index.
    double intervall(std::int32_t k) const { return k >= 1 && k <= n_ ? zeit(k) - zeit(k - 1) : 0.0; }
    double d() const { return s_.richtung < 0 ? -1.0 : 1.0; }

    void geschwindigkeit(rlinie& l);
    void ebenenzuruecksetzen();
    double zeitschritt(const rlinie& l) const;
    bool bedienen(std::int32_t wunsch);
    void endquadrate(rlinie& l) const;
    void beschriften(rlinie& l, double t, double x, double y) const;
    void schrittvor(rlinie& l);
    void schrittvorweiter(rlinie& l);
    void schrittzurueck(rlinie& l);
    void schrittzurueckweiter(rlinie& l);
    void vorwaertsanfang(rlinie& l);
    void rueckwaertsanfang(rlinie& l);
    bool weiter(rlinie& l, std::int32_t i, bool& abgebrochen);

    rstromlinienlauf& s_;
    tstromlinienziel& z_;
    const rergebnisdaten& d_;
    const std::int32_t n_;
    const bool instationaer_;
    std::vector<tstromlinienspur>* spuren_;    // the lines as drawn, when the caller keeps them
    bool rueckwaerts_ = false;
    bool imanfang_ = false;                    // the arrays hold the initial state
    telementsuche suche_;
    // The elements whose velocity planes were fitted since the arrays last
    // changed: the only ones marked valid.
    std::vector<std::int32_t> ebenen_;
    rknotenelementbezug bezug_;  // taken on first use after a new mesh may have come
    bool mitbezug_ = false;
};

void tlauf::geschwindigkeit(rlinie& l) {
    relementcache& c = ergebnisdaten.elementcache[static_cast<std::size_t>(l.e)];
    if (!c.geschwindigkeitgueltig) {
        if (!mitbezug_) {
            bezug_ = knotenelementbezug(knotenfelder(ergebnisdaten));
            mitbezug_ = true;
        }
        elementgeschwindigkeitsebene(l.e, bezug_);
        ebenen_.push_back(l.e);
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

// The planes fitted since the last change of the arrays are marked invalid:
// after ebenenungueltig at the start of a run no others are valid.
void tlauf::ebenenzuruecksetzen() {
    auto& cache = ergebnisdaten.elementcache;
    for (const std::int32_t e : ebenen_) {
        cache[static_cast<std::size_t>(e)].geschwindigkeitgueltig = 0;
        cache[static_cast<std::size_t>(e)].potentialgueltig = 0;
    }
    ebenen_.clear();
}

// Brings the wanted state into the arrays; false after the reader's message.
// A line of an instationary result that reads no step at its start begins
// on the initial state, whatever another line left in the arrays.
bool tlauf::bedienen(std::int32_t wunsch) {
    if (wunsch == anfangswunsch) {
        if (imanfang_) {
            return true;
        }
        // The static part is read again: its element nodes are taken anew.
        mitbezug_ = false;
        if (!z_.anfangszustand()) {
            return false;
        }
        imanfang_ = true;
    } else {
        if (!z_.schrittlesen(wunsch)) {
            return false;
        }
        imanfang_ = false;
    }
    ebenenzuruecksetzen();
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

// A label at (x, y): the cross, or the time text along the line.
void tlauf::beschriften(rlinie& l, double t, double x, double y) const {
    if (s_.nurkreuz == schalterja) {
        l.spur.kreuz(x, y);
    } else {
        const double w = arctan2(d() * l.vy, d() * l.vx);
        l.spur.beschriftung((s_.altesverfahren ? w + halbpi : w - halbpi) * grad, t);
    }
}

// One step with the flow (new and old method; the old one has no accuracy
// cap), up to the stored time it may cross: then the line waits for that step.
void tlauf::schrittvor(rlinie& l) {
    geschwindigkeit(l);
    l.spur.positn(l.x, l.y);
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
        l.faelligzeit = l.naechste;
        l.naechste += s_.beschriftungsabstand;
        l.faellig = true;
    }
    if (instationaer_ && n_ > 0) {
        l.k = std::min(l.k, n_);
        if (l.t + l.dt > zeit(l.k)) {
            l.wunsch = l.k;
            l.phase = tphase::mitte;
            return;
        }
    }
    schrittvorweiter(l);
}

// The rest of the step, after the crossed step was read when one was.
void tlauf::schrittvorweiter(rlinie& l) {
    if (l.phase == tphase::mitte) {
        l.phase = tphase::suchen;
        l.dt = zeit(l.k) - l.t;
        ++l.k;
        geschwindigkeit(l);
        if (l.t + l.dt >= 0.999999 * zeit(n_)) {
            l.dt = zeit(n_) - l.t;
            l.beendet = true;
        }
        // The stored time comes before the label: the label stays due
        // for its own time.
        if (l.faellig) {
            l.naechste = l.faelligzeit;
            l.faellig = false;
        }
    }
    l.x += d() * l.vx * l.dt;
    l.y += d() * l.vy * l.dt;
    endquadrate(l);
    l.spur.join(l.x, l.y);
    if (l.faellig) {
        beschriften(l, l.t + l.dt, l.x, l.y);
        l.spur.positn(l.x, l.y);
    }
    l.t += l.dt;
}

// One step against the flow (new method), up to the stored time it may cross.
void tlauf::schrittzurueck(rlinie& l) {
    geschwindigkeit(l);
    l.spur.positn(l.x, l.y);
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
    l.tau = 0;
    if (!l.beendet && s_.beschriftung && l.t - l.dt < l.naechste) {
        l.tau = l.t - l.naechste;
        l.faelligzeit = l.naechste;
        l.naechste -= s_.beschriftungsabstand;
        l.faellig = true;
    }
    if (instationaer_) {
        l.k = std::max(l.k, 2);
        if (l.t - l.dt < zeit(l.k - 1)) {
            --l.k;
            l.wunsch = l.k;
            l.phase = tphase::mitte;
            return;
        }
    }
    schrittzurueckweiter(l);
}

void tlauf::schrittzurueckweiter(rlinie& l) {
    if (l.phase == tphase::mitte) {
        l.phase = tphase::suchen;
        l.dt = l.t - zeit(l.k);
        geschwindigkeit(l);
        if (l.t - l.dt <= 0.999999 * zeit(1)) {
            l.dt = l.t - zeit(1);
            l.beendet = true;
        }
        // A label beyond the shortened step stays due for its own time.
        if (l.faellig && l.tau > l.dt) {
            l.naechste = l.faelligzeit;
            l.faellig = false;
        }
    }
    const double dd = d();
    l.x += dd * l.vx * l.dt;
    l.y += dd * l.vy * l.dt;
    endquadrate(l);
    l.spur.join(l.x, l.y);
    if (l.faellig) {
        const double xa = l.x - dd * l.vx * l.dt, ya = l.y - dd * l.vy * l.dt;
        const double bx = xa + dd * l.vx * l.tau, by = ya + dd * l.vy * l.tau;
        l.spur.positn(bx, by);
        beschriften(l, l.t - l.tau, bx, by);
        l.spur.positn(l.x, l.y);
    }
    l.t -= l.dt;
}

// The start of a forward line: its time and the state it begins on. The
// snapped start time stays for the lines after it.
void tlauf::vorwaertsanfang(rlinie& l) {
    std::int32_t k = 0;
    if (instationaer_ && s_.anfangszeit > 0) {
        std::int32_t j = 1;
        while (j <= n_ && !(zeit(j) > s_.anfangszeit)) {
            ++j;
        }
        if (j <= n_ && j >= 2) {
            k = j - 1;
            s_.anfangszeit = zeit(j - 1);
            l.wunsch = k;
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
    if (l.wunsch == keinwunsch && instationaer_) {
        l.wunsch = anfangswunsch;
    }
    l.k = k;
    l.t = s_.anfangszeit;
    l.naechste = l.t + s_.beschriftungsabstand;
}

void tlauf::rueckwaertsanfang(rlinie& l) {
    std::int32_t k = n_;
    if (instationaer_ && s_.endzeit > 0) {
        for (std::int32_t j = n_; j >= 1; --j) {
            if (s_.endzeit > zeit(j - 1)) {
                k = j;
                if (j >= 2) {
                    l.wunsch = j - 1;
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
    if (l.wunsch == keinwunsch && instationaer_) {
        l.wunsch = anfangswunsch;
    }
    l.k = k;
    l.t = s_.endzeit;
    l.naechste = l.t - s_.beschriftungsabstand;
}

// Runs line i on with the arrays as they are until it waits for another
// state or ends; false on a cancel.
bool tlauf::weiter(rlinie& l, std::int32_t i, bool& abgebrochen) {
    const auto& a = auswertungseinstellungen;
    if (!l.begonnen) {
        l.begonnen = true;
        l.x = a.startx[static_cast<std::size_t>(i)];
        l.y = a.starty[static_cast<std::size_t>(i)];
        l.spur.schrift();
        l.e = d_.kel / 2;
    }
    if (l.phase == tphase::mitte) {
        if (rueckwaerts_) {
            schrittzurueckweiter(l);
        } else {
            schrittvorweiter(l);
        }
    }
    while (!l.beendet) {
        if (z_.abbrechen()) {
            abgebrochen = true;
            return false;
        }
        l.e = suche_.finden(l.x, l.y, l.e);
        if (l.e == 0) {
            break;                             // the point has left the mesh
        }
        if (rueckwaerts_) {
            schrittzurueck(l);
        } else {
            schrittvor(l);
        }
        if (l.phase == tphase::mitte) {
            return true;
        }
    }
    l.phase = tphase::fertig;
    return true;
}

bool tlauf::ausfuehren(bool& abgebrochen) {
    if (!s_.altesverfahren && n_ < 3) {
        return true;
    }
    z_.mauszeiger(tmauszeiger::sanduhr);
    rueckwaerts_ = !s_.altesverfahren && s_.richtung < 0;
    imanfang_ = anfangszustandvorhanden();
    ebenenungueltig();
    suche_.aufbauen();
    const std::int32_t anzahl = std::max(auswertungseinstellungen.startpunktanzahl, 0);
    std::vector<rlinie> linien(static_cast<std::size_t>(anzahl));
    for (auto& l : linien) {
        if (rueckwaerts_) {
            rueckwaertsanfang(l);
        } else {
            vorwaertsanfang(l);
        }
    }
    // Lines after the one where a run ends are not drawn: traced one by
    // one, they would not have begun.
    std::size_t bis = linien.size();
    bool ganz = true;
    for (;;) {
        for (std::size_t i = 0; i < linien.size() && ganz; ++i) {
            rlinie& l = linien[i];
            if (l.wunsch == keinwunsch && l.phase != tphase::fertig &&
                !weiter(l, static_cast<std::int32_t>(i + 1), abgebrochen)) {
                bis = i + 1;
                ganz = false;
            }
        }
        if (!ganz) {
            break;
        }
        std::int32_t wunsch = keinwunsch;
        for (const auto& l : linien) {
            if (l.wunsch != keinwunsch &&
                (wunsch == keinwunsch || (rueckwaerts_ ? l.wunsch > wunsch : l.wunsch < wunsch))) {
                wunsch = l.wunsch;
            }
        }
        if (wunsch == keinwunsch) {
            break;
        }
        if (!bedienen(wunsch)) {
            for (std::size_t i = 0; i < linien.size(); ++i) {
                if (linien[i].wunsch == wunsch) {
                    bis = i + 1;
                    break;
                }
            }
            ganz = false;
            break;
        }
        for (auto& l : linien) {
            if (l.wunsch == wunsch) {
                l.wunsch = keinwunsch;
            }
        }
    }
    for (std::size_t i = 0; i < bis; ++i) {
        linien[i].spur.abspielen(z_, s_);
    }
    if (spuren_ != nullptr) {
        spuren_->clear();
        for (std::size_t i = 0; i < bis; ++i) {
            spuren_->push_back(std::move(linien[i].spur));
        }
    }
    // Every run ends on the initial state, also after a cancel or a failed read.
    if (instationaer_) {
        auto& d = ergebnisdaten;
        if (!imanfang_) {
            (void)z_.anfangszustand();
            ebenenzuruecksetzen();
        }
        d.aktuellezeit = 0;
        d.lesezeit = 0;
    }
    z_.mauszeiger(tmauszeiger::pfeil);
    return ganz;
}

bool gleich(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// The time of a label as text: the month form when on, the date form for the new method.
std::string zeittext(double t, bool altesverfahren) {
    if (zeitanzeige.monatsbeginn != 0) {
        return zeitmonatstr(t);
    }
    if (!altesverfahren && zeitanzeige.zeitalsdatum == schalterja) {
        return zeitdatumstr(t);
    }
    return zeitstr(t);
}

// The start time that a forward run leaves behind from start time a.
double gerastet(double a) {
    const auto& d = ergebnisdaten;
    const std::int32_t n = projekt.zeitliste.GetCount();
    if (d.systemart >= 4 && d.systemart <= 7 && a > 0) {
        std::int32_t j = 1;
        while (j <= n && !(projekt.zeitliste.MyGet(j) > a)) {
            ++j;
        }
        if (j <= n && j >= 2 && projekt.zeitliste.MyGet(j - 1) > 0) {
            return projekt.zeitliste.MyGet(j - 1);
        }
    }
    return 0;
}

// The key of a run: its settings, the tables and the arrays it reads.
rstromlinieneintrag eintragschluessel(const rstromlinienlauf& s) {
    const auto& a = auswertungseinstellungen;
    rstromlinieneintrag e;
    e.lauf = s;
    e.startpunktanzahl = a.startpunktanzahl;
    e.endquadratanzahl = a.endquadratanzahl;
    for (std::int32_t i = 1; i <= a.startpunktanzahl; ++i) {
        const auto j = static_cast<std::size_t>(i);
        e.punkte.push_back(a.startx[j]);
        e.punkte.push_back(a.starty[j]);
    }
    for (std::int32_t i = 1; i <= a.endquadratanzahl; ++i) {
        const auto j = static_cast<std::size_t>(i);
        e.punkte.push_back(a.endx[j]);
        e.punkte.push_back(a.endy[j]);
        e.punkte.push_back(a.endhalb[j]);
    }
    return e;
}

// The kept run draws what a run with s would draw now. The label cross
// sizes take no part: the kept lines are drawn with those of s.
bool passt(const rstromlinieneintrag& e, const rstromlinienlauf& s) {
    const auto& d = ergebnisdaten;
    const rstromlinienlauf& k = e.lauf;
    // A forward run snaps its start time; the snapped time gives the same run.
    const bool anfang = gleich(s.anfangszeit, k.anfangszeit) ||
                        (gleich(s.anfangszeit, e.anfangszeitdanach) && gleich(gerastet(s.anfangszeit), s.anfangszeit) &&
                         !(!s.altesverfahren && s.richtung < 0));
    if (!(anfang && k.altesverfahren == s.altesverfahren && k.richtung == s.richtung &&
          k.zeitschritte == s.zeitschritte && k.nurkreuz == s.nurkreuz &&
          gleich(k.streckeninkrement, s.streckeninkrement) && gleich(k.zeitinkrement, s.zeitinkrement) &&
          gleich(k.endzeit, s.endzeit) && k.beschriftung == s.beschriftung &&
          gleich(k.beschriftungsabstand, s.beschriftungsabstand) && gleich(k.genauigkeit, s.genauigkeit))) {
        return false;
    }
    if (e.knotenwertestand != d.knotenwertestand ||
        (d.systemart >= 4 && d.systemart <= 7 && !anfangszustandvorhanden())) {
        return false;
    }
    const rstromlinieneintrag jetzt = eintragschluessel(s);
    return jetzt.startpunktanzahl == e.startpunktanzahl && jetzt.endquadratanzahl == e.endquadratanzahl &&
           std::equal(jetzt.punkte.begin(), jetzt.punkte.end(), e.punkte.begin(), e.punkte.end(), gleich);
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
    s.beschriftung = a.beschriftungimmernach == schalterja && a.beschriftungszeitabstand > 0 &&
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
    stromliniengespeichert(s, ziel, abgebrochen);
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

void elementgeschwindigkeitsebene(std::int32_t e, const rknotenelementbezug& bezug) {
    auto& d = ergebnisdaten;
    const auto i = static_cast<std::size_t>(e);
    const tmatrix3 m = elementmatrix(e);
    tvektor3 bx{}, by{};
    for (std::size_t j = 0; j < 3; ++j) {
        const auto k = static_cast<std::size_t>(d.elementknoten[3 * i - 2 + j]);
        knotengeschwindigkeit(bezug, k, bx[j], by[j]);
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
    tlauf lauf(s, z, nullptr);
    (void)lauf.ausfuehren(abgebrochen);
}

void stromliniengespeichert(rstromlinienlauf& s, tstromlinienziel& z, bool& abgebrochen) {
    auto& sp = stromlinienspeicher;
    for (const auto& e : sp.eintraege) {
        if (passt(e, s)) {
            z.mauszeiger(tmauszeiger::sanduhr);
            for (const auto& l : e.linien) {
                l.abspielen(z, s);
            }
            s.anfangszeit = e.anfangszeitdanach;
            z.mauszeiger(tmauszeiger::pfeil);
            return;
        }
    }
    rstromlinieneintrag neu = eintragschluessel(s);
    ++sp.laeufe;
    tlauf lauf(s, z, &neu.linien);
    if (!lauf.ausfuehren(abgebrochen)) {
        return;
    }
    neu.anfangszeitdanach = s.anfangszeit;
    neu.knotenwertestand = ergebnisdaten.knotenwertestand;
    // One entry per direction: a paint of both directions keeps both.
    std::erase_if(sp.eintraege, [&](const rstromlinieneintrag& e) { return e.lauf.richtung == s.richtung; });
    sp.eintraege.push_back(std::move(neu));
}

void tstromlinienspur::merken(std::uint8_t art, double a, double b) {
    arten_.push_back(art);
    werte_.push_back(a);
    werte_.push_back(b);
}

void tstromlinienspur::positn(double x, double y) {
    if (hatpunkt_ && gleich(x, px_) && gleich(y, py_)) {
        arten_.push_back(dort);
        return;
    }
    merken(hin, x, y);
    px_ = x, py_ = y, hatpunkt_ = true;
}

void tstromlinienspur::join(double x, double y) {
    merken(linie, x, y);
    px_ = x, py_ = y, hatpunkt_ = true;
}

void tstromlinienspur::kreuz(double x, double y) {
    merken(kreuzchen, x, y);
    px_ = x, py_ = y, hatpunkt_ = true;
}

void tstromlinienspur::beschriftung(double winkel, double zeit) { merken(text, winkel, zeit); }

void tstromlinienspur::abspielen(tstromlinienziel& z, const rstromlinienlauf& s) const {
    const double* w = werte_.data();
    double x = 0, y = 0;
    for (const std::uint8_t art : arten_) {
        switch (art) {
        case schrift_: z.schriftgroesse(); break;
        case dort: z.positn(x, y); break;
        case hin:
            x = w[0], y = w[1], w += 2;
            z.positn(x, y);
            break;
        case linie:
            x = w[0], y = w[1], w += 2;
            z.join(x, y);
            break;
        case kreuzchen:
            x = w[0], y = w[1], w += 2;
            z.kreuz(x, y, s.hx, s.hy);
            break;
        default:
            z.beschriftung(w[0], zeittext(w[1], s.altesverfahren));
            w += 2;
            break;
        }
    }
}

rstromlinienspeicher stromlinienspeicher;

void stromlinienberechnen(int richtung, bool rueckwaerts, bool& abgebrochen, std::int32_t nurkreuz, bool zeitschritte) {
    berechnen(richtung, rueckwaerts, abgebrochen, nurkreuz, zeitschritte, false);
}

void stromlinienaltberechnen(int richtung, bool rueckwaerts, bool& abgebrochen, std::int32_t nurkreuz,
                             bool zeitschritte) {
    berechnen(richtung, rueckwaerts, abgebrochen, nurkreuz, zeitschritte, true);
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
void tplotstromlinien::mauszeiger(tmauszeiger art) { ergebnisumgebung->mauszeiger(art); }

bool tplotstromlinien::schrittlesen(std::int32_t k) {
    auto& d = ergebnisdaten;
    tbufstream s(projekt.ergebnisdateiname, stlesen);
    if (s.status != stok) {
        (void)ergebnisumgebung->meldung(
            "Fehler", "Datei " + alsname(projekt.ergebnisdateiname) + "|kann nicht geöffnet werden !|", "OK      |");
        return false;
    }
    if (!s.setposition(projekt.zeitpositionsliste.MyGet(k)) || !zeitschrittlesen(s)) {
        (void)ergebnisumgebung->meldung(
            "Fehler", "Datei " + alsname(projekt.ergebnisdateiname) + "|ist fehlerhaft !|Datei endet vorzeitig !|",
            "OK      |");
        return false;
    }
    d.lesezeit = projekt.zeitliste.MyGet(k);
    return true;
}

bool tplotstromlinien::anfangszustand() { return anfangszustandlesen(); }
