#pragma once
#include <array>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "base/schalter.h"
#include "platform/farbe.h"
#include "platform/mauszeiger.h"
#include "results/darstellungsmodus.h"
#include "results/projekt.h"

// The one in-memory model of the loaded result file: fixed-capacity arrays,
// all indexed from 1 (entry 0 is unused), and the scalars describing the
// file. Which file it holds, with its time index, says the project value
// (results/projekt.h).

constexpr std::int32_t maxknoten = 225000;
constexpr std::int32_t maxelemente = 225000;
constexpr std::int32_t maxboeden = 50;
constexpr std::int32_t maxtabellenpunkte = 20;
constexpr std::int32_t maxisowerte = 100;

using tfkr = std::array<double, maxtabellenpunkte + 1>;   // points 1..20

struct tbod {
    std::string bezei;                         // UTF-8
    double khx = 0, khy = 0;
    double kv = 0;
    double ss = 0;
    double alph_l = 0, alph_t = 0, dm = 0, sorp = 0, lambda = 0;
    double vol_waermekapazitaet_c_boden = 0;
    double waermeleitfaehigkeit_lambda = 0;
    double waermedispersion = 0;
    double sumqv_pos = 0, sumqv_neg = 0;
    double neff = 0;
    std::int32_t kpktkr = 0;
    std::int32_t kpktnw = 0;
    std::int32_t kpktdurch = 0;
    tfkr fnw{}, fkr{}, fpwkr{}, fpwnw{}, fdurchzeit{}, fdurchwert{};
};

using rbod = std::array<tbod, maxboeden + 1>;  // soils 1..50
using tabstd = std::array<double, 201>;        // streamline start points and end squares, 1..200

struct relementcache {
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    double a = 0, b = 0, c = 0;                // value plane a*x + b*y + c
    double ax = 0, ay = 0, bx = 0, by = 0, cx = 0, cy = 0;   // velocity planes, x and y interleaved
    std::uint8_t pfadmarke = 0;
    std::uint8_t geschwindigkeitgueltig = 0;
    std::uint8_t potentialgueltig = 0;
};

// Storage of the capacity arrays: calloc hands over memory the system has
// zeroed, and an element made without a value is left as that memory holds
// it, so a program that loads nothing never writes the arrays. Only for
// arrays sized once (a resize after a shrink would show old values) of
// types whose zero bytes are their start state.
template <class T>
struct tnullspeicher {
    using value_type = T;
    tnullspeicher() = default;
    template <class U>
    explicit tnullspeicher(const tnullspeicher<U>&) noexcept {}
    T* allocate(std::size_t n) {
        void* p = std::calloc(n, sizeof(T));
        if (p == nullptr) {
            throw std::bad_alloc();
        }
        return static_cast<T*>(p);
    }
    void deallocate(T* p, std::size_t) noexcept { std::free(p); }
    template <class U>
    void construct(U*) noexcept {}
    template <class U, class... A>
    void construct(U* p, A&&... a) {
        ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
    }
    friend bool operator==(const tnullspeicher&, const tnullspeicher&) { return true; }
};
template <class T>
using tkapazitaetsfeld = std::vector<T, tnullspeicher<T>>;

// The groups of node fields derived together: the velocities and their
// magnitude; the gradients, their magnitude and the element counts.
constexpr std::uint8_t knotengeschwindigkeiten = 1;
constexpr std::uint8_t knotengradienten = 2;
constexpr std::uint8_t alleknotenfelder = knotengeschwindigkeiten | knotengradienten;

// Node fields of the given groups asked for and not yet derived are
// derived first (results/knotenwerte.cpp); does nothing when none are.
// Main thread only.
inline void knotenfeldersichern(std::uint8_t gruppen = alleknotenfelder);

// A node field of the step in memory (velocities, gradients, their
// magnitudes, element counts): a read asks for it (knotenwerteberechnen)
// and its group is derived on first use, from the arrays as they were when
// it was asked for. Reading it, or writing through aendern, derives it first.
template <class T>
class tknotenfeld {
public:
    explicit tknotenfeld(std::uint8_t gruppe) : gruppe_(gruppe) {}
    const T& operator[](std::size_t i) const {
        knotenfeldersichern(gruppe_);
        return werte_[i];
    }
    const T* data() const {
        knotenfeldersichern(gruppe_);
        return werte_.data();
    }
    auto begin() const {
        knotenfeldersichern(gruppe_);
        return werte_.cbegin();
    }
    auto end() const {
        knotenfeldersichern(gruppe_);
        return werte_.cend();
    }
    std::size_t size() const { return werte_.size(); }
    // Derived first: what is written stays until the next read asks anew.
    tkapazitaetsfeld<T>& aendern() {
        knotenfeldersichern(gruppe_);
        return werte_;
    }
    // As it is, for the derivation itself, the allocation and the reset.
    tkapazitaetsfeld<T>& roh() { return werte_; }
    const tkapazitaetsfeld<T>& roh() const { return werte_; }

private:
    tkapazitaetsfeld<T> werte_;
    std::uint8_t gruppe_;
};

// The elements of each node of the loaded mesh, in the order of a scan over
// elements, then corners. Built when first asked for (evaluation/kantenweg.h)
// and dropped with the mesh. The node fields keep one of the same order of
// their own, checked against the element nodes (results/knotenwerte.cpp).
struct rknotenelementindex {
    std::int32_t kel = -1, kkn = -1;     // the counts it was built for; -1 not built
    std::vector<std::int32_t> anfang;    // node k: entries anfang[k] .. anfang[k + 1] - 1
    std::vector<std::int32_t> elemente;  // element numbers, ascending, one per corner that is the node
};

// The values in the arrays: read from the file datei (its time stamp when
// read) and its step whose values begin at byte schrittposition; 0 is the
// static part's initial state, -1 nothing read.
struct rarrayinhalt {
    std::string datei;
    std::int64_t dateialter = 0;
    std::int64_t schrittposition = -1;
};

struct rergebnisdaten {
    bool angelegt = false;                     // arrays allocated at capacity

    // The loaded file.
    std::int32_t kel = 0;
    std::int32_t kkn = 0;
    std::int32_t kba = 0;
    std::int32_t systemart = -1;
    bool stroemungsdaten = true;
    std::int32_t waermedaten = schalternein;
    bool mitelementaktiv = false;
    bool mitbodennamen = false;
    std::int32_t sicker = 0;
    double knotenxmin = 0, knotenxmax = 0, knotenymin = 0, knotenymax = 0;
    double waermekapazitaetwasser = 0;
    std::int32_t kennungsversion = 0;
    bool altformat = false;
    std::int64_t statischteilende = 0;         // file position of the first step's time value
    std::int64_t statischwerteanfang = 0;      // file position of the static part's first potential
    // Counts every derivation of node velocities and element boxes; never
    // goes back, so what was computed from the arrays can tell it is stale.
    std::uint64_t knotenwertestand = 0;
    // Counts every change of node coordinates and element boxes: what was
    // built from the boxes alone (the element search) can tell it is stale.
    std::uint64_t elementboxenstand = 0;

    // Node arrays.
    tkapazitaetsfeld<double> knotenx, knoteny, ukgwl, okgwl, okds;
    tkapazitaetsfeld<double> potential, potentialstart, potentialdifferenz;
    tkapazitaetsfeld<double> knotenwert, schichtwert;
    tknotenfeld<double> knotenvx{knotengeschwindigkeiten}, knotenvy{knotengeschwindigkeiten},
        knotenv{knotengeschwindigkeiten};
    tknotenfeld<double> knotengradx{knotengradienten}, knotengrady{knotengradienten}, knotengrad{knotengradienten};
    tkapazitaetsfeld<double> wassermenge, wassermengedeck;
    tkapazitaetsfeld<double> summenmenge, summenmengedeck;
    tkapazitaetsfeld<double> vorigemenge, vorigemengedeck;
    tknotenfeld<std::int32_t> elementeproknoten{knotengradienten};
    // The groups of node fields asked for and not derived yet: without the
    // soil that was excluded when they were asked for (-1 none).
    std::uint8_t knotenfelderoffen = 0;
    std::int32_t knotenfelderohneboden = -1;

    // Element arrays.
    tkapazitaetsfeld<std::int32_t> elementknoten;   // 3e-2, 3e-1, 3e
    tkapazitaetsfeld<std::int32_t> elementboden;
    tkapazitaetsfeld<double> elementvx, elementvy;
    tkapazitaetsfeld<double> vxydicke;              // 3e-2, 3e-1, 3e as stored
    std::vector<std::uint8_t> elementaktiv;         // 1..kel, empty when the file has none
    tkapazitaetsfeld<relementcache> elementcache;
    rknotenelementindex knotenelemente;

    rbod boeden{};

    // Smoothed-isoline buffers, 0-based: x values first, then y values.
    std::vector<double> bezvectorw;            // 2 x 10000
    std::vector<double> bezvectorb;            // 2 x 29998

    // What the value arrays hold, set where they are filled. A reader that
    // would skip reading the initial state asks this, never the times: the
    // evaluation file and the resets set those without reading anything.
    rarrayinhalt inhalt;

    // Times: of the step being read, of the values held, of the step chosen.
    double lesezeit = 0;
    double aktuellezeit = 0;
    double gewaehltezeit = 0;

    // Units.
    std::int32_t zeiteinheit = 0;              // 0 s, 1 h, 2 d, 3 months of 30 days
    std::int32_t dimensionmeter = schalterja;

    // View.
    tdarstellung darstellungsmodus = tdarstellung::nichts;
    std::int32_t isoliniengroesse = 1;         // 1 potentials, 2 velocities, 3 gradients

    // Soil exclusion of the node averages.
    std::int32_t bodenausschluss = schalternein;
    std::int32_t ausgeschlossenerboden = 1;
};

extern rergebnisdaten ergebnisdaten;

void offeneknotenfelderableiten(std::uint8_t gruppen);
inline void knotenfeldersichern(std::uint8_t gruppen) {
    if ((ergebnisdaten.knotenfelderoffen & gruppen) != 0) {
        offeneknotenfelderableiten(gruppen);
    }
}

// Allocates the arrays at their capacities (once); false when memory is short.
[[nodiscard]] bool ergebnisdatenanlegen();
// Back to the start state, no file loaded: the arrays (keeping their
// allocation) and the project that names their file.
void ergebnisdatenzuruecksetzen();
// The start of the program: fresh arrays are in the start state already,
// allocated ones are put back to it. False when memory is short.
[[nodiscard]] bool ergebnisdatenstarten();

bool mitwassergehalten();
bool istmaechtigkeitflurabstand();
bool durchlaessigkeitzeitabhaengig();
double letztezeit();

struct rfensterbezug;

// What the result layer needs from the program around it: the result
// model, the plan and the view. The defaults use the common library
// (message box, cursor, keys, dialogs) and otherwise do nothing; the shell
// overrides the rest.
struct tergebnisumgebung {
    tergebnisumgebung() = default;
    tergebnisumgebung(const tergebnisumgebung&) = delete;
    tergebnisumgebung& operator=(const tergebnisumgebung&) = delete;
    virtual ~tergebnisumgebung() = default;

    // A message box, its texts translated: lines each ended by "|", buttons
    // as "OK      |"; the number of the pressed button, counted from 1.
    virtual int meldung(std::string_view titel, std::string_view zeilen, std::string_view knoepfe);
    virtual void mauszeiger(tmauszeiger art);
    virtual void statustext(int /*teil*/, std::string_view /*text*/) {}   // a part of the status bar, from 1
    virtual void plotflagszuruecksetzen() {}   // the plot object computes its edge flags anew
    // Pictures of other components brought to the step just read (arrows,
    // 3D views, thickness and depth to water).
    virtual void bildneuaufbauen(tdarstellung /*darstellungsmodus*/) {}
    // Thickness (true) or depth to water (false) into knotenwert.
    virtual void maechtigkeitflurabstand(bool /*maechtigkeit*/) {}
    virtual void neuzeichnen() {}
    virtual void daumenkinostoppen() {}
    virtual void auswertunggeaendert() {}
    virtual bool strgundshiftgedrueckt();
    // The time dialog of reading a step; false for Abbruch.
    virtual bool zeitabfragen(double& zeit);
    // The dialog of the maxima over all times; false for Abbruch. The three
    // switches come in as ticked and go out as chosen.
    virtual bool maximalwertedialog(bool& isolinien, bool& geschwindigkeiten, bool& mengen);
    // The isoline defaults and colour range of the pictures from the maxima.
    virtual void maximalwerteuebernehmen() {}

    // Soil colours, owned by the soil legend: prepared once before a fill,
    // then one per soil number, white outside 1..50. The default is the
    // colour-table entry of the number.
    virtual void bodenfarbeninit() {}
    virtual rcolor_ext bodenfarbe(std::int32_t boden);
    // The plan's world and paper window for the DXF writer.
    virtual void dxfwerte(double /*x1*/, double /*y1*/, double /*x2*/, double /*y2*/, double /*xp1*/,
                          double /*yp1*/, double /*xp2*/, double /*yp2*/, double /*blatthoehe*/) {}
    // The main drawing around a change of the plan's window, and its extent
    // widening the given one.
    virtual void zeichnunggroessevorher(double /*breite*/, double /*hoehe*/) {}
    virtual void zeichnunggroessenachher(double /*breite*/, double /*hoehe*/, bool /*mausrad*/) {}
    virtual void zeichnungausdehnung(double& /*xmin*/, double& /*xmax*/, double& /*ymin*/, double& /*ymax*/) {}
    // The view: one line of the vertical scroll bar; the window of a shown
    // 3D view, section or hydrograph diagram with the plotting layer set up
    // for it (false for the plan).
    virtual void rollen(bool /*auf*/) {}
    virtual bool mausradfenster(rfensterbezug& /*f*/) { return false; }
};

extern tergebnisumgebung* ergebnisumgebung;    // never null
