/*
 * Draws the isolines of values given at the corners of a triangle net and runs the dialogs that
 * set them up. smoothisolinien takes over the net and calls zeichnenintern, which works out the
 * levels and, level by level, sends the crossing triangles through isoabfrage and isozeichnen to
 * bezline. The pieces gather in arrays shared by these methods until plotbezier sorts, chains,
 * draws and labels them, so stueckeleeren has to run before the next level. A false return travels
 * up the path and ends the picture. The buffers w and b hold x values first and y values at a
 * fixed offset.
 */
#include "results/glatt.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

#include "base/dialogs/diazuvo.h"
#include "base/dialogs/satzdialog.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/schalter.h"
#include "base/zahltext.h"
#include "base/zuletzt.h"
#include "graphics/formen.h"
#include "graphics/plot.h"
#include "graphics/text.h"
#include "results/bezier.h"
#include "results/ergebnisdaten.h"
#include "results/isoabstand.h"
#include "results/plan.h"
#include "results/verkettung.h"

namespace {

// Levels beyond this count are refused at drawing time (the dialog allows 10001).
constexpr std::int64_t maxlinienzahl = 1000000;
// Entries of the per-level triangle lists built at one time.
constexpr std::int64_t maxfacheintraege = 4000000;

// The searches of std::upper_bound and std::lower_bound in the increasing
// level values, started at the place the spacing gives and moved from there:
// the levels are nearly evenly spaced, so a value is placed in a step or two.
class tstufensuche {
public:
    // Keeps a reference to the levels, so the vector must outlive the search and stay unchanged.
    // With fewer than two levels, or with equal ends, schritt_ stays 0 and the searches simply
    // walk from index 0.
    explicit tstufensuche(const std::vector<double>& g) : g_(g), n_(static_cast<std::ptrdiff_t>(g.size())) {
        if (n_ >= 2 && g.back() > g.front()) {
            schritt_ = static_cast<double>(n_ - 1) / (g.back() - g.front());
        }
    }
    // The first level above v (upper_bound); the count for no number.
    std::size_t erstegroesser(double v) const {
        // The estimate is just a starting point. The two loops correct it upwards and downwards,
        // so rounding in schaetzung costs steps but can't change the result.
        std::ptrdiff_t i = schaetzung(v);
        while (i < n_ && !(v < g_[static_cast<std::size_t>(i)])) {
            ++i;
        }
        while (i > 0 && v < g_[static_cast<std::size_t>(i) - 1]) {
            --i;
        }
        return static_cast<std::size_t>(i);
    }
    // The first level not below v (lower_bound); 0 for no number.
    std::size_t erstenichtkleiner(double v) const {
        std::ptrdiff_t i = schaetzung(v);
        while (i < n_ && g_[static_cast<std::size_t>(i)] < v) {
            ++i;
        }
        while (i > 0 && !(g_[static_cast<std::size_t>(i) - 1] < v)) {
            --i;
        }
        return static_cast<std::size_t>(i);
    }

private:
    // Turns a value into a position: with levels 10, 20, 30 and 40 schritt_ is 0.1, so 25 gives
    // 1.5 and the search starts at index 1.
    std::ptrdiff_t schaetzung(double v) const {
        const double s = (v - (n_ > 0 ? g_.front() : 0.0)) * schritt_;
        if (!(s > 0)) {
            return 0;                          // below the first level, or no number
        }
        // The comparison is made in double before the cast, because converting a double too large
        // for the integer type is undefined.
        return s < static_cast<double>(n_) ? static_cast<std::ptrdiff_t>(s) : n_;
    }
    const std::vector<double>& g_;
    std::ptrdiff_t n_;
    double schritt_ = 0;
};

}  // namespace

tkrig::tkrig() {
    stueckeleeren();
}

// Leaves one dummy entry at index 0 in each array, so that pieces count from 1 and bezline can
// simply append. assign keeps the memory already reserved, which the next level uses again.
void tkrig::stueckeleeren() {
    anzstuecke = 0;
    for (auto* v : {&xf1, &yf1, &xf2, &yf2}) {
        v->assign(1, 0.0);
    }
    isort.assign(1, 0);
}

void tkrig::getisoaminmaxbstd(double& myminh, double& mymaxh, double& myabstdh) {
    const risoabstand a = isoabstand(myminh, mymaxh, {.kleinintausendsteln = true, .unteresbehalten = false});
    myminh = a.minimum;
    mymaxh = a.maximum;
    myabstdh = a.abstand;
}

// Picks the format by size: 0.5 takes the second case and 0.005 the third. Negative values, values
// up to 0.001 and values from 20000 match none of the cases and get the exponent form. The dialog
// also compares field texts with this result to see whether a value was edited.
std::string tkrig::isowerttext(double v) {
    if (v == 0 || (v > 1 && v < 20000)) {
        return zahltext(v, 10, 3);
    }
    if (v > 0.01 && v <= 1) {
        return zahltext(v, 10, 4);
    }
    if (v > 0.001 && v <= 0.01) {
        return zahltext(v, 10, 5);
    }
    return zahltext(v, 12, 0);                 // exponent form, four significant digits
}

// The sign of aaaaws chooses the kind of number and its size the digits: 2 gives a decimal number,
// 0 a whole one, and -3 calls exponenttext with 3.
std::string tkrig::isotext(double hl) const {
    if (aaaaws > 0) {
        return zahltext(hl, 1, aaaaws);
    }
    if (aaaaws == 0) {
        return werttext(hl, 0, 0);
    }
    return exponenttext(hl, -aaaaws);
}

void risoeinstellungen::pruefen() {
    isoverfahren = std::clamp(isoverfahren, 0, 2);
    zwstuetz = std::clamp(zwstuetz, 0, 3);
    for (std::int32_t* s : {&mitnetzrahmen, &mitdreieck, &mitschrift, &zweimalschrift, &isoschriftnachunten}) {
        *s = schalter(*s == schalterja);
    }
}

// The entries in use are 1 to 3; index 0 is not touched. A dash length that isn't above zero, NaN
// included, switches that entry's dash type to 0 as well, so type and length can't contradict each
// other.
void risobildwerte::pruefen() {
    for (std::size_t i = 1; i <= 3; ++i) {
        artstrichel[i] = std::clamp(artstrichel[i], 0, 3);
        if (!(laengestrichel[i] > 0)) {
            artstrichel[i] = 0;
            laengestrichel[i] = 0;
        }
    }
    mitbodenfarbenhinterlegen = schalter(mitbodenfarbenhinterlegen == schalterja);
}

// Each cast picks the pruefen of one base class; farbskala() hands over the colour scale for its
// own check.
void tkrig::bildwertepruefen() {
    farbskala().pruefen();
    static_cast<rfarbleiste&>(*this).pruefen();
    static_cast<rdreidwerte&>(*this).pruefen();
    static_cast<rfarbplanwerte&>(*this).pruefen();
    static_cast<risobildwerte&>(*this).pruefen();
}

// Turns millimetres into tenths and caps them at 6 mm: 2.5 gives 25 and 8 gives 60.
double risoeinstellungen::schriftgroesse(double mm) { return std::min(mm * 10, 60.0); }

// Sets up the plot without a dialog: the settings are copied and checked, then the net is taken
// over. mx and my are the divisors richtung later applies to x and y when it works out the angle
// of a label. The result is always true.
bool tkrig::initsmoothisolinienachladen(std::int32_t nsicker, bool /*fuerisoprogramm*/, const risoeinstellungen& e,
                                        const rnetzsicht& netz, const double* pot_, double nmx, double nmy,
                                        const std::string& newwertname) {
    sicker = nsicker;
    einstellungen = e;
    einstellungen.pruefen();
    dreieckeuebernehmen(netz.kel, netz.kkn, netz.inz, netz.x, netz.y, netz.hoehe, pot_, netz.boden);
    mx = nmx;
    my = nmy;
    wertname = newwertname;
    return true;
}

// Each pass of the loop builds the dialog afresh from the working copies and evaluates one button.
// The other buttons change the copies and go round again; OK and Abbruch lead out. The caller's
// min, max, abstd and e are written just before the return of true, so they keep their values on
// every other way out.
bool tkrig::initsmoothisolinie(std::int32_t nsicker, bool fuerisoprogramm, risoeinstellungen& e, const rnetzsicht& netz,
                               const double* pot_, double maxpotalt, double minpotalt, double abstdpotalt, double nmx,
                               double nmy, double& min, double& max, double& abstd, const std::string& newwertname) {
    initsmoothisolinienachladen(nsicker, fuerisoprogramm, e, netz, pot_, nmx, nmy, newwertname);
    // The dialog edits copies; only OK hands the settings to the caller.
    // However the set-up ends, the plot object takes the copies back: what
    // the further settings and the dash dialog confirmed, the method read
    // before a refused confirmation, the unsaturated zone as OK read it and
    // the soil-colour background once the input was valid.
    risoeinstellungen w = einstellungen;
    std::int32_t format = aaaaws;
    risobildwerte bild = isobildwerte();
    std::int32_t zone = ungesaettigt;
    const auto zuruecklegen = [&] {
        einstellungen = w;
        aaaaws = format;
        isobildwertesetzen(bild);
        ungesaettigt = zone;
    };
    const auto ohneok = [&] {
        zuruecklegen();
        return false;
    };
    double vmin = min, vmax = max, vabstd = abstd;
    bool geaendert = false;
    for (;;) {
        tdiazuvo& d = hauptdialog;
        d.init(geraetezustand.ansichtfenster, uebersetzedialog("Isolinien:  ") + uebersetzedialog(wertname), 1);
        const int fmin = d.feldzeile(8, 140, 30, "Minimalwert:", isowerttext(vmin), dialogart::zahlfeld);
        const int fmax = d.feldzeile(8, 140, 56, "Maximalwert:", isowerttext(vmax), dialogart::zahlfeld);
        // -1 marks a button that isn't shown. It can't be mistaken for a pressed one, since knopf
        // <= 0 leaves the dialog before the buttons are told apart.
        const int minmax = mitminmaxbestimmen ? d.add(280, 56, "Min/Max", dialogart::knopf, 0) : -1;
        const int fabst = d.feldzeile(8, 140, 82, "Abstand:", isowerttext(vabstd), dialogart::zahlfeld);
        d.addumrahmung({.links = 0, .oben = 30, .zeichen = 44, .unten = 82}, "Isolinienwerte", 0);
        d.add(8, 140, "Verfahren:", dialogart::text, 0);
        // The list entries count from 1 while isoverfahren runs from 0 to 2, hence the + 1 here
        // and the - 1 when OK reads the choice.
        const int verf =
            d.addcombo(140, 140, "nicht ausrunden|Verfahren 1|Verfahren 2|", 160, 200, w.isoverfahren + 1, 0);
        const int intenstext = d.add(8, 166, "Intensität:", dialogart::text, 0);
        const int intens = d.addcombo(140, 166, "stark|mittel|schwach|sehr schwach|", 160, 200, w.zwstuetz + 1, 0);
        // The intensity has no effect without a rounding method: plotbezier then adds no
        // intermediate points and skips the thinning that depends on zwstuetz.
        d.setzeaktiv(intenstext, w.isoverfahren > 0);
        d.setzeaktiv(intens, w.isoverfahren > 0);
        d.swapaktivlistcombo(verf, 2, 3, intenstext);
        d.swapaktivlistcombo(verf, 2, 3, intens);
        d.addumrahmung({.links = 0, .oben = 140, .zeichen = 44, .unten = 166}, "Ausrundung", 0);
        int y = 210;
        const int strichel =
            mitstrichel == schalterja ? d.add(8, y, "&Strichelung einstellen", dialogart::knopf, 0) : -1;
        const int weitere = d.add(200, y, "&weitere Einstellungen ", dialogart::knopf, 0);
        y += 30;
        int boden = -1, unges = -1;
        if (bodenfarbeistinit) {
            boden = d.add(8, y, "&Bodenfarben hinterlegen",
                          tdiazuvo::setze56(bild.mitbodenfarbenhinterlegen == schalterja), 0);
            y += 26;
        }
        if (sicker == 1) {
            unges = d.add(8, y, "&Potentiale in ungesättigter Zone", tdiazuvo::setze56(zone == schalterja), 0);
            y += 26;
        }
        const int ok = d.add(0, y + 10, "&OK        ", dialogart::ok, 0);
        const int abbruch = d.add(130, y + 10, "&Abbruch   ", dialogart::abbruch, 0);
        const int alte = d.add(260, y + 10, "A&lte Werte", dialogart::knopf, 0);
        const int knopf = d.doit(false);
        // Anything that isn't one of the dialog's known buttons counts as a cancel.
        if (knopf == abbruch || knopf <= 0 ||
            (knopf != ok && knopf != minmax && knopf != strichel && knopf != weitere && knopf != alte)) {
            return ohneok();
        }
        if (knopf == minmax) {
            if (kel >= 1 && inzdreid != nullptr && potdreidee != nullptr) {
                // Starts from a real corner value and visits the corners of the triangles, so a
                // node that belongs to no triangle doesn't widen the range.
                vmin = vmax = potdreidee[knoten(1, 1)];
                for (std::int32_t el = 1; el <= kel; ++el) {
                    for (int k = 1; k <= 3; ++k) {
                        vmin = std::min(vmin, potdreidee[knoten(el, k)]);
                        vmax = std::max(vmax, potdreidee[knoten(el, k)]);
                    }
                }
                // A constant field would give an empty range, so the maximum is lifted a little
                // before the bounds and the spacing are worked out.
                if (vmax == vmin) {
                    vmax = vmin + 1e-4;
                }
                getisoaminmaxbstd(vmin, vmax, vabstd);
                geaendert = true;
            }
            // Leaves before the fields are read, so the values just found aren't overwritten by
            // the old field texts.
            continue;
        }
        for (auto [feld, wert] : {std::pair{fmin, &vmin}, std::pair{fmax, &vmax}, std::pair{fabst, &vabstd}}) {
            double neu = 0;
            // Text that can't be read as a number counts as 0. For the spacing the check at OK
            // then refuses it.
            if (!textzuzahl(d.gettxt(feld), neu, true)) {
                neu = 0;
            }
            // A value is replaced only if its text was edited. The text shows fewer digits than
            // the value may have, so reading back an untouched field would round 12.34567 and
            // count as a change.
            if (d.gettxt(feld) != isowerttext(*wert) && neu != *wert) {
                *wert = neu;
                geaendert = true;
            }
        }
        if (knopf == strichel) {
            strichelungbearbeiten(bild);
            continue;
        }
        if (knopf == alte) {
            vmin = minpotalt;
            vmax = maxpotalt;
            vabstd = abstdpotalt;
            continue;
        }
        if (knopf == weitere) {
            weitereeinstellungen(w, format);
            continue;
        }
        // OK.
        if (sicker == 1 && unges > 0) {
            zone = d.getbool56(unges);
        }
        // The negated comparisons also refuse NaN. 0 to 100 in steps of 0.01 makes 10000 spacings
        // and passes; in steps of 0.005 it makes 20000 and is refused. Testing the spacing first
        // keeps the division from meeting a zero.
        if (!(vabstd > 0) || !(vmax >= vmin) || (vmax - vmin) / vabstd > 10000) {
            ergebnisumgebung->meldung("Fehler", "Fehlerhafte Eingabe !!|", "  OK  |");
            return ohneok();
        }
        w.isoverfahren = d.getlistcombosel(verf) - 1;
        // While the intensity is inactive the stored zwstuetz is kept, so it is still there when
        // rounding is switched on again.
        if (d.nristaktiv(intens)) {
            w.zwstuetz = d.getlistcombosel(intens) - 1;
        }
        bild.mitbodenfarbenhinterlegen = boden > 0 ? d.getbool56(boden) : 6;
        w.pruefen();
        // The question about the number of lines comes up only after a value was edited or Min/Max
        // was used.
        if (geaendert) {
            std::int32_t j = 0;
            // Counts by repeated addition, as zeichnenintern builds its levels: 0 to 10 in steps
            // of 2.5 gives 5 lines. The limit on j ends the loop even if the spacing is too small
            // to change h.
            for (double h = vmin; h <= vmax && j <= 10001; h += vabstd) {
                ++j;
            }
            std::string text = j == 0   ? std::string("Es wird keine Linie gezeichnet |")
                               : j == 1 ? std::string("Es wird eine Linie gezeichnet |")
                                        : "Es werden " + ganzzahltext(j, 1) + " Linien gezeichnet |";
            // Answer 1 goes on, 2 returns to the dialog with the entries kept in the working
            // copies, and any other answer leaves as a cancel does.
            const int antwort = ergebnisumgebung->meldung("Bestätigen", text, "   OK   | ändern | Abbruch |");
            if (antwort == 2) {
                continue;
            }
            if (antwort != 1) {
                return ohneok();
            }
        }
        // ipeniso and mitkopfundrahmen go back as they came: nothing here changes them.
        zuruecklegen();
        // Must follow zuruecklegen, which has just put the confirmed copy into einstellungen;
        // before that the caller would get the old settings back.
        e = einstellungen;
        min = vmin;
        max = vmax;
        abstd = vabstd;
        return true;
    }
}

// Runs the further settings for a caller that keeps them as single values. They are loaded into
// einstellungen first and written back after OK. On a cancel the caller's variables stay as they
// were, while einstellungen already holds their values.
bool tkrig::simpsmoothisolinieneinstellen(std::int32_t& nmitnetzrahmen, std::int32_t& nmitdreieck,
                                          std::int32_t& nmitschrift, std::int32_t& nzweimalschrift,
                                          std::int32_t& nisoschriftnachunten, std::int32_t& nipeniso,
                                          double& nimagbrun) {
    einstellungen.mitnetzrahmen = nmitnetzrahmen;
    einstellungen.mitdreieck = nmitdreieck;
    einstellungen.mitschrift = nmitschrift;
    einstellungen.zweimalschrift = nzweimalschrift;
    einstellungen.isoschriftnachunten = nisoschriftnachunten;
    einstellungen.ipeniso = nipeniso;
    einstellungen.imagbrun = nimagbrun;
    risoeinstellungen w = einstellungen;
    std::int32_t format = aaaaws;
    if (!weitereeinstellungen(w, format)) {
        return false;
    }
    einstellungen = w;
    aaaaws = format;
    nmitnetzrahmen = w.mitnetzrahmen;
    nmitdreieck = w.mitdreieck;
    nmitschrift = w.mitschrift;
    nzweimalschrift = w.zweimalschrift;
    nisoschriftnachunten = w.isoschriftnachunten;
    nipeniso = w.ipeniso;
    nimagbrun = w.imagbrun;
    return true;
}

// Works in satzdialog, so the main dialog's object isn't reused while initsmoothisolinie is in its
// loop. e and format change only after OK. The numbers returned by dialogelement are kept because
// they index d.a when the entries are read.
bool tkrig::weitereeinstellungen(risoeinstellungen& e, std::int32_t& format) {
    tdialog& d = satzdialog;
    dialoginit(d);
    dialogtitel(d, "Einstellungen", false);
    const int r = dialogelement(d, 40, 40, false, tdiazuvo::setze56(e.mitnetzrahmen == schalterja), "S&ystemränder ");
    const int dr =
        dialogelement(d, 40, 70, false, tdiazuvo::setze56(e.mitdreieck == schalterja), "Dreiecksnetz &eintragen      ");
    const int s =
        dialogelement(d, 40, 100, false, tdiazuvo::setze56(e.mitschrift == schalterja), "&Isolinien beschriften      ");
    const int z = dialogelement(d, 40, 130, false, tdiazuvo::setze56(e.zweimalschrift == schalterja),
                                "Isolinien &2-mal beschriften");
    const int u = dialogelement(d, 40, 160, false, tdiazuvo::setze56(e.isoschriftnachunten == schalterja),
                                "Isobeschriftung nach unten  ");
    dialogelement(d, 40, 200, false, 1, "Ausgabeformat der Isolinienbeschriftung ");
    dialogelement(d, 40, 230, false, 1, "Anzahl Stellen nach dem Komma =");
    const int formatfeld = dialogelement(d, 330, 230, true, 2, ganzzahltext(format, 1));
    dialogelement(d, 40, 260, false, 1, " > 0 ==> reelle Zahl");
    dialogelement(d, 40, 290, false, 1, " = 0 ==> ganze Zahl");
    dialogelement(d, 40, 320, false, 1, " < 0 ==> Zahl im F-Format");
    dialogelement(d, 40, 360, false, 1, "Schriftgröße Isolinien [mm]");
    const int groesse = dialogelement(d, 330, 360, true, 3, zahltext(e.imagbrun / 10, 1, 1));
    const int ok = dialogelement(d, 40, 400, false, 8, "&OK       ");
    dialogelement(d, 200, 400, false, 7, "&Abbruch  ");
    dialoglayout(d, 0);
    int knopf = 0;
    dialogausfuehren(d, knopf, false);
    // knopf starts at 0, so an ok of 0 would match it without any button having been pressed.
    if (knopf != ok || ok == 0) {
        return false;
    }
    auto angekreuzt = [&](int nr) { return schalter(d.a[static_cast<std::size_t>(nr)].sch); };
    e.mitnetzrahmen = angekreuzt(r);
    e.mitdreieck = angekreuzt(dr);
    e.mitschrift = angekreuzt(s);
    e.zweimalschrift = angekreuzt(z);
    e.isoschriftnachunten = angekreuzt(u);
    std::int32_t a = 0;
    // Unreadable text becomes 0, which is the format for whole numbers. Numbers outside -5 to 5
    // are then brought to the nearer end, so 9 becomes 5.
    if (!textzuganzzahl(d.a[static_cast<std::size_t>(formatfeld)].stri, a, true)) {
        a = 0;
    }
    format = rfarbleiste::format(a);
    double g = 0;
    if (!textzuzahl(d.a[static_cast<std::size_t>(groesse)].stri, g, true)) {
        g = 0;
    }
    e.imagbrun = risoeinstellungen::schriftgroesse(g);
    return true;
}

// Reports the error, sets the flag that stops isozeichnen from adding pieces, and returns false so
// that callers can pass the result straight on.
bool tkrig::fehlergrenze() {
    ergebnisumgebung->meldung("Fehler", "Ausrundungsfaktor verkleinern !!|", "  OK  |");
    zuvielestuecke = true;
    return false;
}

// The piece arrays grow without a fixed limit, so no level is cut short;
// only memory running out ends the picture, and the user is told.
bool tkrig::bezline(double x1, double y1, double x2, double y2, std::int32_t i1, std::int32_t i2) {
    try {
        xf1.push_back(x1);
        yf1.push_back(y1);
        xf2.push_back(x2);
        yf2.push_back(y2);
        // The smaller number goes first, so the key doesn't depend on the direction of the piece:
        // 7 and 3 give 3 * 32768 + 7 = 98311, as do 3 and 7. The unsigned type makes the wrap well
        // defined.
        const auto a = static_cast<std::uint32_t>(std::min(i1, i2));
        const auto b = static_cast<std::uint32_t>(std::max(i1, i2));
        isort.push_back(static_cast<std::int32_t>(a * 32768u + b));   // wraps like 32-bit arithmetic
    } catch (const std::bad_alloc&) {
        // Memory can run out between two of the appends and leave the arrays with different
        // lengths. All five are cut back to the last complete piece; shrinking needs no new
        // memory.
        const auto n = static_cast<std::size_t>(anzstuecke) + 1;
        for (auto* v : {&xf1, &yf1, &xf2, &yf2}) {
            v->resize(n);
        }
        isort.resize(n);
        return fehlergrenze();
    }
    // Counted only after all five appends, so anzstuecke never includes a half-stored piece.
    ++anzstuecke;
    return true;
}

// Sorts the corners so that h1 >= h2 >= h3, with their coordinates and node numbers moving along.
// Each swap flips zyklisch, which ends as 1 after an even number of swaps and -1 after an odd one.
// Heights 1, 3, 2 become 3, 1, 2 and then 3, 2, 1: two swaps, so 1. isozeichnen needs this to
// restore the triangle's sense of rotation.
bool tkrig::isoabfrage(double h1, double h2, double h3, double x1, double x2, double x3, double y1, double y2,
                       double y3, double z1, double z2, double z3, double hl, bool sickerlinie, std::int32_t i1,
                       std::int32_t i2, std::int32_t i3) {
    int zyklisch = 1;
    auto tausch = [&](double& ha, double& hb, double& xa, double& xb, double& ya, double& yb, double& za, double& zb,
                      std::int32_t& ia, std::int32_t& ib) {
        if (hb > ha) {
            std::swap(ha, hb);
            std::swap(xa, xb);
            std::swap(ya, yb);
            std::swap(za, zb);
            std::swap(ia, ib);
            zyklisch = -zyklisch;
        }
    };
    tausch(h1, h2, x1, x2, y1, y2, z1, z2, i1, i2);
    tausch(h1, h3, x1, x3, y1, y3, z1, z3, i1, i3);
    tausch(h2, h3, x2, x3, y2, y3, z2, z3, i2, i3);
    return isozeichnen(h1, h2, h3, x1, x2, x3, y1, y2, y3, z1, z2, z3, hl, sickerlinie, i1, i2, i3, zyklisch);
}

bool tkrig::isozeichnen(double h1, double h2, double h3, double x1, double x2, double x3, double y1, double y2,
                        double y3, double z1, double z2, double z3, double hl, bool sickerlinie, std::int32_t i1,
                        std::int32_t i2, std::int32_t i3, int zyklisch) {
    // A triangle that merely touches the level draws nothing. Past this line h1 > hl > h3 holds,
    // so the division by h1 - h3 can't meet a zero.
    if (h3 >= hl || h1 <= hl) {
        return true;
    }
    // Each crossing is interpolated from the lower end of its edge, so
    // neighbouring triangles give bit-identical points.
    const double ta = (hl - h3) / (h1 - h3);
    const double ax = x3 + (x1 - x3) * ta, ay = y3 + (y1 - y3) * ta, az = z3 + (z1 - z3) * ta;
    // The codes name the corner opposite the cut edge: the edge from 1 to 3 is always cut and
    // gives i2, the edge from 2 to 3 gives i1 and the edge from 1 to 2 gives i3.
    const std::int32_t acode = i2;
    double bx = 0, by = 0, bz = 0;
    std::int32_t bcode = 0;
    // The middle corner decides which second edge is cut. With heights 10, 6 and 2, level 5 cuts
    // the edge from 2 to 3 at t = 3/4, while level 7 cuts the edge from 1 to 2 at t = 1/4. A level
    // equal to h2 takes the else branch with t = 0, which is corner 2 itself.
    if (h2 > hl) {
        const double t = (hl - h3) / (h2 - h3);
        bx = x3 + (x2 - x3) * t;
        by = y3 + (y2 - y3) * t;
        bz = z3 + (z2 - z3) * t;
        bcode = i1;
    } else {
        const double t = (hl - h2) / (h1 - h2);
        bx = x2 + (x1 - x2) * t;
        by = y2 + (y1 - y2) * t;
        bz = z2 + (z1 - z2) * t;
        bcode = i3;
    }
    if (zuvielestuecke) {
        return false;
    }
    double px = ax, py = ay, pz = az, qx = bx, qy = by, qz = bz;
    // Sorting may have reversed the triangle's rotation, and this swap makes up for it. In
    // triangles that run counter-clockwise the higher values then lie to the left of the piece
    // from p to q, so neighbours agree on the direction.
    if (zyklisch == 1) {
        std::swap(px, qx);
        std::swap(py, qy);
        std::swap(pz, qz);
    }
    // Cuts off the part of the piece where the level lies below the height z. dp and dq are the
    // level minus z at the two ends. The zero line itself is exempt, as it is the border of that
    // region.
    if (sicker != 0 && !sickerlinie && ungesaettigt != 5) {
        double dp = hl - pz, dq = hl - qz;
        // Puts the end with the larger difference first, which leaves three cases: both ends stay,
        // only p stays, or the piece goes.
        if (dq > dp) {
            std::swap(px, qx);
            std::swap(py, qy);
            std::swap(dp, dq);
        }
        if (dp >= 0 && dq >= 0) {
            // whole piece
        } else if (dp > 0 && dq < 0) {
            // f is negative here, so the subtraction moves from p towards q. With dp = 3 and dq =
            // -1, f is -0.75 and q ends three quarters of the way along, where the difference is
            // zero.
            const double f = dp / (dq - dp);
            qx = px - f * (qx - px);
            qy = py - f * (qy - py);
        } else {
            return true;
        }
    }
    return bezline(px, py, qx, qy, acode, bcode);
}

// Sorts the entries 1 to anz by isort and moves the four coordinate arrays with it, so that index
// i keeps describing one piece. Index 0 is the dummy entry and stays out.
void tkrig::reihenfolge1(std::int32_t anz) {
    // Quicksort by key with the middle pivot; the smaller part recursively,
    // the larger in the loop (the same result as sorting both recursively).
    struct rbereich {
        std::int32_t lo, hi;
    };
    std::vector<rbereich> stapel;
    stapel.push_back({1, anz});
    while (!stapel.empty()) {
        auto [lo, hi] = stapel.back();
        stapel.pop_back();
        while (lo < hi) {
            // The pivot is copied because the swaps below can move the element it came from.
            const std::int32_t pivot = isort[static_cast<std::size_t>((lo + hi) / 2)];
            std::int32_t i = lo, j = hi;
            do {
                while (isort[static_cast<std::size_t>(i)] < pivot) {
                    ++i;
                }
                while (isort[static_cast<std::size_t>(j)] > pivot) {
                    --j;
                }
                // Equal keys are swapped too and both indices move on, so the loop also ends when
                // all keys are the same.
                if (i <= j) {
                    const auto a = static_cast<std::size_t>(i), b = static_cast<std::size_t>(j);
                    std::swap(isort[a], isort[b]);
                    std::swap(xf1[a], xf1[b]);
                    std::swap(yf1[a], yf1[b]);
                    std::swap(xf2[a], xf2[b]);
                    std::swap(yf2[a], yf2[b]);
                    ++i;
                    --j;
                }
            } while (i <= j);
            if (j - lo < hi - i) {
                // A part of one element is already in order and isn't stored.
                if (lo < j) {
                    stapel.push_back({lo, j});
                }
                lo = i;
            } else {
                if (i < hi) {
                    stapel.push_back({i, hi});
                }
                hi = j;
            }
        }
    }
}

// Turns the pieces of one level into lines. They are sorted, chained, and then each chain is
// copied to w, drawn straight or as a curve, and labelled from b. A level without pieces is a
// success; false means a chain too long for the buffer or a cancel with the right mouse button.
bool tkrig::plotbezier(bool sickerlinie, double hl, double* w, double* b) {
    const std::int32_t n = anzstuecke;
    if (n == 0) {
        return true;
    }
    reihenfolge1(n);
    std::vector<rstueck>& stuecke = stuecke_;
    stuecke.resize(static_cast<std::size_t>(n));
    for (std::size_t i = 0; i < stuecke.size(); ++i) {
        // The + 1 steps over the dummy entry at index 0, since the chaining gets a list that
        // counts from 0.
        stuecke[i] = {xf1[i + 1], yf1[i + 1], xf2[i + 1], yf2[i + 1]};
    }
    toleranz_ = verkettungstoleranz(stuecke);
    const int zwischenpunkte = einstellungen.isoverfahren > 0 ? einstellungen.zwstuetz : 0;
    for (const rstueckkette& kette : stueckeverketten(stuecke, toleranz_, verkettungspuffer_)) {
        // A chain beyond the point buffer is told, never drawn cut short.
        if (unterteiltesegmente(kette, zwischenpunkte) >= bezmaxsegmente) {
            return fehlergrenze();
        }
        if (rechtemaustasteabbruch()) {
            return false;
        }
        int m = kettepuffern(kette, zwischenpunkte, w);
        const bool kettezu = punktgleich(w[0], w[bezpunkte], w[m], w[bezpunkte + m]);
        // Recorded before the midpoint is added and before the thinning, so the number of points
        // and the ends are those of the chain as buffered.
        if (kettenaufzeichnen) {
            ketten.push_back({hl, m + 1, w[0], w[bezpunkte], w[m], w[bezpunkte + m], kettezu, sickerlinie});
        }
        ++gezeichneteketten;
        if (m == 1) {                          // the midpoint makes a single segment a curve of two
            w[2] = w[1];
            w[bezpunkte + 2] = w[bezpunkte + 1];
            w[1] = (w[0] + w[2]) / 2;
            w[bezpunkte + 1] = (w[bezpunkte] + w[bezpunkte + 2]) / 2;
            m = 2;
        }
        bool geschlossen = false;
        const bool gerade = einstellungen.isoverfahren == 0 || m <= 1;
        if (gerade) {
            geradezeichnen(m, w, b);
        } else {
            m = ausduennen(m, w);
            // Tested again because ausduennen has changed m and with it the position of the last
            // point.
            geschlossen = punktgleich(w[0], w[bezpunkte], w[m], w[bezpunkte + m]);
            teilbezieriso(m, w, b, geschlossen);
        }
        if (!sickerlinie) {
            beschriften(hl, m, w, b, geschlossen, gerade);
        }
    }
    // richtung has turned the text for the labels; this sets the angle back to 0 for whatever is
    // written next.
    ctrori(0);
    return true;
}

// Returns the number of segments, one less than the number of points: points 0 to m are valid in w
// afterwards. kx_ and ky_ are members, so their memory serves the next chain as well.
int tkrig::kettepuffern(const rstueckkette& kette, int zwischenpunkte, double* w) {
    ketteunterteilen(kette, zwischenpunkte, kx_, ky_);
    const int m = static_cast<int>(kx_.size()) - 1;
    for (int i = 0; i <= m; ++i) {
        w[i] = kx_[static_cast<std::size_t>(i)];
        w[bezpunkte + i] = ky_[static_cast<std::size_t>(i)];
    }
    return m;
}

void tkrig::geradezeichnen(int m, const double* w, double* b) {
    positn(w[0], w[bezpunkte]);
    for (int i = 1; i <= m; ++i) {
        join(w[i], w[bezpunkte + i]);
    }
    // The points also go to b, because kurvenpunkt reads its positions from there for straight
    // lines as well as curves.
    for (int i = 0; i <= m; ++i) {
        b[i] = w[i];
        b[bezkontrollpunkte + i] = w[bezpunkte + i];
    }
}

// Segments much shorter than the mean go. The segment lengths are kept and
// summed in order each pass (the same sums as measuring anew); only a
// merged segment is measured again.
int tkrig::ausduennen(int m, double* w) {
    auto& seg = segmente_;
    seg.resize(static_cast<std::size_t>(m) + 1);
    auto messen = [&](int i) {
        seg[static_cast<std::size_t>(i)] = std::hypot(w[i] - w[i - 1], w[bezpunkte + i] - w[bezpunkte + i - 1]);
    };
    for (int i = 1; i <= m; ++i) {
        messen(i);
    }
    // Takes out point p and closes the gap. Dropping seg[p] moves the next length into its place;
    // that segment now starts at point p - 1, so it alone is measured again.
    auto entfernen = [&](int p) {
        for (int i = p; i < m; ++i) {
            w[i] = w[i + 1];
            w[bezpunkte + i] = w[bezpunkte + i + 1];
        }
        seg.erase(seg.begin() + p);
        --m;
        messen(p);
    };
    while (m > 2) {
        double laenge = 0;
        for (int i = 1; i <= m; ++i) {
            laenge += seg[static_cast<std::size_t>(i)];
        }
        // The limit is the mean length divided by zwstuetz + 3: 10 segments with a total of 40 and
        // zwstuetz 1 give 40 / 4 / 10 = 1, against a mean of 4.
        const double dmin = laenge / (einstellungen.zwstuetz + 3) / m;
        // The first segment loses its far point, as its near one is the start of the line. The
        // others below lose their near point, so both ends of the line survive the thinning.
        if (seg[1] < dmin) {
            entfernen(1);
        }
        // Never below two segments: the curve fit needs them.
        bool entfernt = false;
        for (int i = 2; i <= m && m > 2; ++i) {
            if (seg[static_cast<std::size_t>(i)] < dmin) {
                entfernen(i - 1);
                entfernt = true;
                // At most one segment goes in this loop before the mean is worked out anew,
                // because every removal changes the limit.
                break;
            }
        }
        if (!entfernt || m < 3) {
            break;
        }
    }
    return m;
}

// Gives a position on the line just drawn. For a straight line it is point gpunkt and t is
// ignored; for a curve it is the place at t and gpunkt is ignored. False means there is no valid
// curve to ask, and beschriften then leaves that label out.
bool tkrig::kurvenpunkt(const double* b, bool gerade, double t, int gpunkt, double& x, double& y) const {
    if (gerade) {
        x = b[gpunkt];
        y = b[bezkontrollpunkte + gpunkt];
        return true;
    }
    return kurvegueltig_ && bezier_punkt(kurvensegmente_, 2, b, t, x, y) == 0;
}

// Sets size and angle for a label along the line from a to b. True means that the text was turned
// by 180 degrees, which the caller needs to know to put it on the proper side of the point.
bool tkrig::richtung(double ax, double ay, double bx, double by) {
    const double teilerx = mx != 0 ? mx : 1.0, teilery = my != 0 ? my : 1.0;
    double dx = (bx - ax) / teilerx;
    const double dy = (by - ay) / teilery;
    // Avoids a division by zero: a vertical line gets a slope of 1000, about 89.9 degrees, and two
    // equal points give an angle of 0.
    if (dx == 0) {
        dx = 0.001 * dy;
        if (dx == 0) {
            dx = 0.001;
        }
    }
    double a = std::atan(dy / dx) * 57.29577951308232;
    // atan covers only -90 to 90 degrees, so the signs choose the quadrant: dx = -1 and dy = 1
    // give -45 and then 135, dx = 1 and dy = -1 give 315.
    if (dx < 0 && dy > 0) {
        a = 180 - std::fabs(a);
    } else if (dx < 0 && dy < 0) {
        a = 180 + std::fabs(a);
    } else if (dx > 0 && dy < 0) {
        a = 360 - std::fabs(a);
    }
    if (std::fabs(a) < 0.5) {
        a = 0;
    }
    ctrmag(einstellungen.imagbrun);
    bool gedreht = false;
    // Text between 90 and 270 degrees would stand on its head; 135 becomes -45.
    if (einstellungen.isoschriftnachunten == schalterja && a > 90 && a < 270) {
        a -= 180;
        gedreht = true;
    }
    ctrori(a);
    return gedreht;
}

void tkrig::beschriften(double hl, int n, const double* /*w*/, const double* b, bool geschlossen, bool gerade) {
    const std::string text = isotext(hl);
    double ax = 0, ay = 0, bx = 0, by = 0;
    // A closed line has no free ends, so the labelling at both ends becomes one label in the
    // middle.
    if (einstellungen.mitschrift == schalterja || (einstellungen.zweimalschrift == schalterja && geschlossen)) {
        // With n = 5 the straight line takes points 2 and 3, and the label sits halfway between
        // them. A curve takes its places just before and after the middle instead.
        const int k = n / 2 + 1;
        if (kurvenpunkt(b, gerade, 0.49, k - 1, ax, ay) && kurvenpunkt(b, gerade, 0.51, k, bx, by)) {
            positn((ax + bx) / 2, (ay + by) / 2);
            richtung(ax, ay, bx, by);
            linefd(-0.25);
            linefd(0.5);
            tcscenweiss(text, 1, false);
        }
    }
    // Labels both ends of an open line. Each direction comes from two neighbouring places at that
    // end. The sign of the gap and the text call swap between the start and the far end, and swap
    // once more when richtung has turned the text.
    if (einstellungen.zweimalschrift == schalterja && !geschlossen) {
        if (kurvenpunkt(b, gerade, 0, 0, ax, ay) && kurvenpunkt(b, gerade, 0.01, 1, bx, by)) {
            positn(ax, ay);
            if (!richtung(ax, ay, bx, by)) {
                gspaceprop("8", -1.0);
                linefd(0.5);
                tcsendweiss(text, 1, false);
            } else {
                gspaceprop("8", 1.0);
                linefd(0.5);
                typecsweiss(text, 1, false);
            }
        }
        if (kurvenpunkt(b, gerade, 0.99, n - 1, ax, ay) && kurvenpunkt(b, gerade, 1, n, bx, by)) {
            positn(bx, by);
            if (!richtung(ax, ay, bx, by)) {
                gspaceprop("8", 1.0);
                linefd(0.5);
                typecsweiss(text, 1, false);
            } else {
                gspaceprop("8", -1.0);
                linefd(0.5);
                tcsendweiss(text, 1, false);
            }
        }
    }
}

void tkrig::netzfarbigplotten() {
    for (std::int32_t e = 1; e <= kel; ++e) {
        dreieckfuellen(e, getbodenfarbe(e));
    }
}

// Draws the whole picture and cleans up after it. The pieces are dropped, the dashes reset and the
// mouse pointer restored whether or not the drawing succeeded, so zeichnenintern may return early
// at any point. ketten and gezeichneteketten describe the latest call.
bool tkrig::smoothisolinien(double minpotbild, double maxpotbild, double abstdpotbild, std::int32_t nifblk,
                            std::int32_t nifiso, const rnetzsicht& netz, const double* pot_, double* w, double* b,
                            std::int32_t sc, std::int32_t myifsic) {
    ifblk = nifblk;
    ifiso = nifiso;
    dreieckeuebernehmen(netz.kel, netz.kkn, netz.inz, netz.x, netz.y, netz.hoehe, pot_, netz.boden);
    setzestift(ifiso);
    ergebnisumgebung->mauszeiger(tmauszeiger::sanduhr);
    ketten.clear();
    gezeichneteketten = 0;
    bool gut = false;
    // The level and triangle lists can run out of memory outside bezline; caught here, that is
    // reported the same way and the cleanup still runs.
    try {
        gut = zeichnenintern(minpotbild, maxpotbild, abstdpotbild, w, b, sc, myifsic);
    } catch (const std::bad_alloc&) {
        gut = fehlergrenze();
    }
    stueckeleeren();
    if (mitstrichel == schalterja) {
        setstrichelung(0, 1.0);
    }
    ergebnisumgebung->mauszeiger(tmauszeiger::pfeil);
    return gut;
}

// Draws from back to front: soil colours, triangle net, border, isolines, then the zero line and
// the axis titles. A net without triangles passes the first check and simply gives no lines.
bool tkrig::zeichnenintern(double minpotbild, double maxpotbild, double abstd, double* w, double* b, std::int32_t sc,
                           std::int32_t myifsic) {
    if (kel > 0 && (inzdreid == nullptr || x_ == nullptr || y_ == nullptr || potdreidee == nullptr)) {
        return false;
    }
    const double* zwerte = z_ != nullptr ? z_ : y_;
    if (mitbodenfarbenhinterlegen == schalterja) {
        netzfarbigplotten();
    }
    if (einstellungen.mitdreieck == schalterja) {
        if (netzstiftgesetzt) {
            setzestiftdirekt(netzstift.r, netzstift.g, netzstift.b, netzstift.penwidth);
        } else {
            setzestift(ifblk);
        }
        procnetz('j', kel, kkn, x_, y_, inzdreid);
    }
    if (einstellungen.mitnetzrahmen == schalterja) {
        setzestift(ifblk);
        polyplot(kel, x_, y_, inzdreid, boa);
    }
    setzestift(ifiso);
    // A spacing of zero or less would never reach the maximum.
    if (abstd <= 0) {
        abstd = 0.01;
    }
    // The levels by repeated addition; a spacing lost in rounding ends them.
    if ((maxpotbild - minpotbild) / abstd > static_cast<double>(maxlinienzahl)) {
        ergebnisumgebung->meldung("Fehler", "Fehlerhafte Eingabe !!|", "  OK  |");
        return false;
    }
    std::vector<double> stufen;
    for (double hl = minpotbild; hl <= maxpotbild; hl += abstd) {
        stufen.push_back(hl);
        // If the sum equals hl, the spacing is too small for the number's precision, and the loop
        // would add the same level for ever.
        if (hl + abstd == hl) {
            break;
        }
    }
    const auto anzahl = static_cast<std::int32_t>(stufen.size());
    std::vector<double> grenzen(stufen.size());
    for (std::size_t j = 0; j < stufen.size(); ++j) {
        // The triangles are cut slightly beside the level, 100 at 99.9999, so a line seldom runs
        // exactly through a node that has the level's own value. Labels use the exact level from
        // stufen. The factor is positive and keeps the order the search relies on.
        grenzen[j] = 0.999999 * stufen[j];
    }
    // Each triangle crosses a contiguous run of levels: lo < level < hi.
    // Per level, only its triangles are visited, in triangle order.
    const tstufensuche suche(grenzen);
    std::vector<std::int32_t>& kreuzend = kreuzend_;
    kreuzend.clear();
    // First holds changes, not counts: a triangle that crosses levels 2 to 4 adds 1 at 2 and takes
    // 1 off at 5. The running sum below turns this into triangles per level. The extra entry takes
    // the decrease after the last level.
    std::vector<std::int64_t> proebene(stufen.size() + 1, 0);
    for (std::int32_t e = 1; e <= kel; ++e) {
        const double h1 = potdreidee[knoten(e, 1)], h2 = potdreidee[knoten(e, 2)], h3 = potdreidee[knoten(e, 3)];
        const double lo = std::min({h1, h2, h3}), hi = std::max({h1, h2, h3});
        // With limits 10, 20, 30 and 40 and corner values from 15 to 35, a is 1 and z is 2. Limits
        // equal to the lowest or highest corner are left out, matching the first test in
        // isozeichnen.
        const auto a = static_cast<std::int32_t>(suche.erstegroesser(lo));
        const auto z = static_cast<std::int32_t>(suche.erstenichtkleiner(hi)) - 1;
        if (a <= z) {
            kreuzend.insert(kreuzend.end(), {e, a, z});
            ++proebene[static_cast<std::size_t>(a)];
            --proebene[static_cast<std::size_t>(z) + 1];
        }
    }
    for (std::size_t j = 1; j < proebene.size(); ++j) {
        proebene[j] += proebene[j - 1];
    }
    std::vector<std::int64_t> anfang;
    std::vector<std::int32_t>& fach = fach_;
    std::int32_t j0 = 0;
    while (j0 < anzahl) {
        std::int32_t j1 = j0;
        std::int64_t summe = 0;
        // Gathers as many levels as fit into maxfacheintraege. The first level of a block is taken
        // even if it exceeds the limit alone; otherwise j0 would never move on.
        while (j1 < anzahl && (j1 == j0 || summe + proebene[static_cast<std::size_t>(j1)] <= maxfacheintraege)) {
            summe += proebene[static_cast<std::size_t>(j1)];
            ++j1;
        }
        // The lists of the block lie one after another in fach: level j owns the entries from
        // anfang[j - j0] up to anfang[j - j0 + 1].
        anfang.assign(static_cast<std::size_t>(j1 - j0) + 1, 0);
        for (std::int32_t j = j0; j < j1; ++j) {
            anfang[static_cast<std::size_t>(j - j0) + 1] =
                anfang[static_cast<std::size_t>(j - j0)] + proebene[static_cast<std::size_t>(j)];
        }
        fach.resize(static_cast<std::size_t>(summe));
        // A copy of the starts that moves on as entries are written; anfang itself is still needed
        // to read the lists.
        std::vector<std::int64_t> pos(anfang.begin(), anfang.end() - 1);
        for (std::size_t i = 0; i < kreuzend.size(); i += 3) {
            const std::int32_t e = kreuzend[i];
            // A triangle's run of levels can reach beyond this block, so it is cut to j0 to j1 -
            // 1. The rest is written when its own block comes.
            const std::int32_t a = std::max(kreuzend[i + 1], j0);
            const std::int32_t z = std::min(kreuzend[i + 2], j1 - 1);
            for (std::int32_t j = a; j <= z; ++j) {
                fach[static_cast<std::size_t>(pos[static_cast<std::size_t>(j - j0)]++)] = e;
            }
        }
        for (std::int32_t j = j0; j < j1; ++j) {
            const double hl = stufen[static_cast<std::size_t>(j)];
            // Without this the pieces of the level before would be drawn again under the new
            // level.
            stueckeleeren();
            zuvielestuecke = false;
            for (std::int64_t f = anfang[static_cast<std::size_t>(j - j0)];
                 f < anfang[static_cast<std::size_t>(j - j0) + 1]; ++f) {
                const std::int32_t e = fach[static_cast<std::size_t>(f)];
                const std::int32_t p = knoten(e, 1), q = knoten(e, 2), r = knoten(e, 3);
                if (!isoabfrage(potdreidee[p], potdreidee[q], potdreidee[r], x_[p], x_[q], x_[r], y_[p], y_[q], y_[r],
                                zwerte[p], zwerte[q], zwerte[r], grenzen[static_cast<std::size_t>(j)], false, p, q, r) ||
                    zuvielestuecke) {
                    return false;
                }
            }
            // The dash pattern is chosen for each level and reset after it. If the level fails in
            // between, smoothisolinien does the reset.
            if (mitstrichel == schalterja) {
                waehlestrichelung(j);
            }
            if (!plotbezier(false, hl, w, b)) {
                return false;
            }
            if (mitstrichel == schalterja) {
                setstrichelung(0, 1.0);
            }
        }
        j0 = j1;
    }
    setzestift(ifblk);
    // Draws the line where the potential equals the height: each corner gets the potential minus
    // z, and the level is 0. Passing true for sickerlinie keeps isozeichnen from clipping it and
    // plotbezier from labelling it.
    if (sicker == 1 && z_ != nullptr) {
        // Outside 1 to 99 myifsic is ignored and the pen ifblk set above stays in use.
        if (myifsic > 0 && myifsic < 100) {
            setzestift(myifsic);
        }
        stueckeleeren();
        zuvielestuecke = false;
        for (std::int32_t e = 1; e <= kel; ++e) {
            const std::int32_t p = knoten(e, 1), q = knoten(e, 2), r = knoten(e, 3);
            if (!isoabfrage(potdreidee[p] - z_[p], potdreidee[q] - z_[q], potdreidee[r] - z_[r], x_[p], x_[q], x_[r],
                            y_[p], y_[q], y_[r], z_[p], z_[q], z_[r], 0.0, true, p, q, r) ||
                zuvielestuecke) {
                return false;
            }
        }
        if (!plotbezier(true, 0.0, w, b)) {
            return false;
        }
    }
    newpene(1);
    setzestift(ifblk);
    cspace(0, 10, 0, 10);
    if (sc == 0) {
        ctrmag(imag_axes);
        if (einstellungen.mitachsen == 5) {
            achsenmittitel(xoff_string_plotnetz, yoff_string_plotnetz);
        }
    }
    return true;
}

void tnew3d::graph3dinit() {
    planzeichnungsinit(true);
}

// boa is indexed by the triangle number, which counts from 1 as in netzfarbigplotten. Without boa
// the base class supplies the colour.
rcolor_ext tnew3d::getbodenfarbe(std::int32_t iel) {
    if (boa != nullptr) {
        return ergebnisumgebung->bodenfarbe(boa[iel]);
    }
    return tkrig::getbodenfarbe(iel);
}
