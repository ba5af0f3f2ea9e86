#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/schalter.h"
#include "platform/mauszeiger.h"

// Streamline tracing: every start point's line, step by step through the
// velocity planes of the elements, drawn while it is traced, with labels
// at fixed time intervals. Instationary results read each stored time
// step the line passes and put the initial state back at the end.

// The settings of one run.
struct rstromlinienlauf {
    bool altesverfahren = false;
    int richtung = 1;                          // 1 with the flow, -1 against
    bool zeitschritte = false;                 // time increment, else distance increment
    std::int32_t nurkreuz = schalternein;
    double streckeninkrement = 1, zeitinkrement = 86400;
    double anfangszeit = 0, endzeit = 864000;
    bool beschriftung = false;
    double beschriftungsabstand = 86400;
    double genauigkeit = 0.064;                // genauigkeitsfaktor
    double hx = 0, hy = 0;                     // half sizes of the label cross, world units
};

// Where a run draws, how it is cancelled and how it reads time steps.
class tstromlinienziel {
public:
    tstromlinienziel() = default;
    tstromlinienziel(const tstromlinienziel&) = delete;
    tstromlinienziel& operator=(const tstromlinienziel&) = delete;
    virtual ~tstromlinienziel() = default;

    virtual void positn(double x, double y) = 0;
    virtual void join(double x, double y) = 0;
    virtual void kreuz(double x, double y, double hx, double hy) = 0;
    // A time text at the current point, turned by winkel degrees.
    virtual void beschriftung(double winkel, std::string_view text) = 0;
    virtual void schriftgroesse() {}           // the label font, at every line start
    virtual bool abbrechen() = 0;              // polled before every element search
    // Step k of the time index into the arrays; false after its message.
    virtual bool schrittlesen(std::int32_t k) = 0;
    // The static part into the arrays at time 0; false after its message.
    virtual bool anfangszustand() = 0;
    virtual void mauszeiger(tmauszeiger /*art*/) {}
};

// The plotting layer, the right mouse button and the result file.
class tplotstromlinien : public tstromlinienziel {
public:
    void positn(double x, double y) override;
    void join(double x, double y) override;
    void kreuz(double x, double y, double hx, double hy) override;
    void beschriftung(double winkel, std::string_view text) override;
    void schriftgroesse() override;
    bool abbrechen() override;
    bool schrittlesen(std::int32_t k) override;
    bool anfangszustand() override;
    void mauszeiger(tmauszeiger art) override;
};

// What one line drew, kept to be drawn again without tracing.
class tstromlinienspur {
public:
    void schrift() { arten_.push_back(schrift_); }
    void positn(double x, double y);
    void join(double x, double y);
    void kreuz(double x, double y);
    void beschriftung(double winkel, double zeit);
    // Draws it again: crosses with the half sizes of s, the time texts
    // in the form of s's method and the time display as it is now.
    void abspielen(tstromlinienziel& z, const rstromlinienlauf& s) const;

private:
    void merken(std::uint8_t art, double a, double b);
    static constexpr std::uint8_t schrift_ = 0, dort = 1, hin = 2, linie = 3, kreuzchen = 4, text = 5;
    std::vector<std::uint8_t> arten_;
    std::vector<double> werte_;                // two per entry but schrift_ and dort
    double px_ = 0, py_ = 0;                   // the last point, which dort stands for
    bool hatpunkt_ = false;
};

// A whole run as kept: what it was traced from and what it drew.
struct rstromlinieneintrag {
    rstromlinienlauf lauf;                     // as before the run
    double anfangszeitdanach = 0;
    std::int32_t startpunktanzahl = 0, endquadratanzahl = 0;
    std::vector<double> punkte;                // start x, y, then square x, y, half size
    std::uint64_t knotenwertestand = 0;
    std::vector<tstromlinienspur> linien;
};

// The lines of the last whole runs, one per direction: a repaint draws
// them again while the settings, the tables and the arrays are unchanged.
struct rstromlinienspeicher {
    std::vector<rstromlinieneintrag> eintraege;
    std::int64_t laeufe = 0;                   // runs traced rather than drawn again
};
extern rstromlinienspeicher stromlinienspeicher;
inline void stromlinienspeicherzuruecksetzen() { stromlinienspeicher = {}; }

// 1 -> 0.25, 2 -> 0.125, 3 -> 0.064, 4 -> 0.032, 5 -> 0.016, else 0.008.
double genauigkeitsfaktor(std::int32_t klasse);

struct rknotenelementbezug;

// Fits the two velocity planes of element e from its node velocities;
// bezug: that of the element nodes in memory (knotenelementbezug).
void elementgeschwindigkeitsebene(std::int32_t e, const rknotenelementbezug& bezug);
// Clears the validity of the planes of every element cache record.
void ebenenungueltig();

// Traces a line from every start point. The forward start may snap
// s.anfangszeit to a stored time. abgebrochen: the user cancelled.
void stromlinienlauf(rstromlinienlauf& s, tstromlinienziel& z, bool& abgebrochen);
// The same, drawing the kept lines of an equal run instead when there are.
void stromliniengespeichert(rstromlinienlauf& s, tstromlinienziel& z, bool& abgebrochen);

// The run from the global settings on the plan as set up by the caller;
// rueckwaerts forces the direction against the flow.
void stromlinienberechnen(int richtung, bool rueckwaerts, bool& abgebrochen, std::int32_t nurkreuz, bool zeitschritte);
void stromlinienaltberechnen(int richtung, bool rueckwaerts, bool& abgebrochen, std::int32_t nurkreuz,
                             bool zeitschritte);
