/*
 * Lets the user pick a section through the mesh node by node and sums the water quantities at its
 * nodes. The dialog in info decides whether the list starts empty, from a file or from the
 * previous section, and then activates the section; mouse clicks lengthen or shorten it, and
 * Return shows the sums, offers saving and empties the list. The nodes lie in potknoten from index
 * 1, with anzpotknoten as the current length. oldanzpotknoten remembers a length after the list is
 * emptied, so the previous section can be taken up again from the same array.
 */
#include "evaluation/linearpot.h"

#include <algorithm>
#include <cmath>

#include "base/abbildung.h"
#include "base/bufstream.h"
#include "base/dateien.h"
#include "base/dialogs/dateidialoge.h"
#include "base/dialogs/diazuvo.h"
#include "base/dialogs/farben.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/programm.h"
#include "base/textzeilen.h"
#include "base/zahltext.h"
#include "base/zielwahl.h"
#include "evaluation/auswertungsumgebung.h"
#include "evaluation/kantenweg.h"
#include "evaluation/knotenzug.h"
#include "evaluation/viereck.h"
#include "graphics/geraete.h"
#include "graphics/plot.h"
#include "graphics/text.h"
#include "platform/plattform.h"
#include "platform/system.h"
#include "results/einzelwerte.h"
#include "results/ergebnisdaten.h"
#include "results/plan.h"
#include "results/zeitschritte.h"

tlinearpot wassermengenschnitt;

namespace {

auto& ed() { return ergebnisdaten; }

std::size_t ix(std::int32_t i) { return static_cast<std::size_t>(i); }

bool gueltigerknoten(std::int32_t k) { return k >= 1 && k <= ed().kkn; }

void fehler(std::string_view text) { (void)ergebnisumgebung->meldung("Fehler", text, "OK      |"); }

// A ".fes" file larger than this is no node list: at most 56250 lines of a
// number each.
constexpr std::int64_t fesdateimaximum = std::int64_t{16} << 20;

// The next line of text from pos, ended by CR LF, LF or a lone CR.
bool naechstezeile(std::string_view text, std::size_t& pos, std::string_view& zeile) {
    // A text that ends with a line end yields no further empty line. With "a\r\nb" the first call
    // returns "a" and moves pos to 3, the second returns "b" and the third false.
    if (pos >= text.size()) {
        return false;
    }
    const std::size_t ende = text.find_first_of("\r\n", pos);
    if (ende == std::string_view::npos) {
        zeile = text.substr(pos);
        pos = text.size();
        return true;
    }
    zeile = text.substr(pos, ende - pos);
    pos = ende + (text[ende] == '\r' && ende + 1 < text.size() && text[ende + 1] == '\n' ? 2 : 1);
    return true;
}

// Keeps the low 8 bits, so 256 becomes 0 and -1 becomes 255.
std::uint8_t niedrigesbyte(std::int32_t w) { return static_cast<std::uint8_t>(static_cast<std::uint32_t>(w) & 0xFFu); }

}  // namespace

// One line each for the identifier, the count and every node: nodes 7 and 12 give the identifier,
// "2", "7" and "12". fesdateilesen expects this order.
std::string fesdateitext(const std::vector<std::int32_t>& knoten, std::int32_t n) {
    std::string t(feskennung);
    t += "\r\n" + ganzzahltext(n, 1) + "\r\n";
    for (std::int32_t i = 1; i <= n && ix(i) < knoten.size(); ++i) {
        t += ganzzahltext(knoten[ix(i)], 1) + "\r\n";
    }
    return t;
}

// All or nothing: knoten and n change only after the last number has been read, so a false result
// leaves the caller's list as it was.
bool fesdateilesen(std::string_view text, std::vector<std::int32_t>& knoten, std::int32_t& n) {
    std::size_t pos = 0;
    std::string_view z;
    // The identifier line is compared in its first 45 characters.
    if (!naechstezeile(text, pos, z) || z.substr(0, 45) != feskennung) {
        return false;
    }
    std::int32_t anzahl = 0;
    // The count must respect maxpotknoten and also fit the caller's array, which needs one entry
    // more because index 0 stays unused.
    if (!naechstezeile(text, pos, z) || !erstesganz(z, anzahl) || anzahl < 0 || anzahl > maxpotknoten ||
        knoten.size() <= ix(anzahl)) {
        return false;
    }
    std::vector<std::int32_t> neu(ix(anzahl) + 1, 0);
    for (std::int32_t i = 1; i <= anzahl; ++i) {
        if (!naechstezeile(text, pos, z) || !erstesganz(z, neu[ix(i)])) {
            return false;
        }
    }
    std::copy(neu.begin() + 1, neu.end(), knoten.begin() + 1);
    n = anzahl;
    return true;
}

tlinearpot::tlinearpot() { null(); }

void tlinearpot::anlegen() {
    schnpfad.clear();
    schnname.clear();
    stift = {0.5f, 0, 255, 0};
    xpp1 = ypp1 = 0, xpp2 = ypp2 = 1;
    fakx = faky = 1;
    null();
}

// Only the section is emptied; pen, file names and mapping factors keep their values, which is why
// anlegen sets those itself.
void tlinearpot::null() {
    aktiv = false;
    anzpotknoten = oldanzpotknoten = 0;
    std::fill(potknoten.begin(), potknoten.end(), 0);
}

// Gate for the mouse and key handlers: in another display mode they ignore their events, although
// the section stays active.
bool tlinearpot::bereit() const { return aktiv && ed().darstellungsmodus == tdarstellung::wassermengenlinie; }

// planzeichnungsinit has to run before the corners in plan are read. The inner block ends the
// lifetime of ohneflaeche right after that call, before the factors are computed.
void tlinearpot::bildfaktorenberechnen() {
    {
        tzielwahl ohneflaeche(nullptr);
        planzeichnungsinit(false);
    }
    const auto& p = plan;
    rplanfaktoren f;
    f.berechnen(abbildung.blattfaktor, p.xp1, p.yp1, p.xp2, p.yp2, p.xm1, p.ym1, p.xm2, p.ym2);
    xpp1 = f.xpp1, ypp1 = f.ypp1, xpp2 = f.xpp2, ypp2 = f.ypp2;
    fakx = f.fakx, faky = f.faky;
}

// Returns true once a section has been started. aktiv is cleared first, so leaving the dialog by
// cancelling keeps the section inactive and bereit false.
bool tlinearpot::info() {
    aktiv = false;
    // The proposal of the file dialogs: the folder current at the first start.
    if (schnpfad.empty()) {
        schnpfad = aktuellesverzeichnis() + programminfo.programmname + ".fes";
        schnname = schnpfad;
    }
    tdiazuvo& dia = hauptdialog;
    // Only the colour button comes round again; the dialog is then rebuilt with the new colour and
    // the width entered so far.
    for (;;) {
        dia.init(geraetezustand.ansichtfenster, "Wassermengen im Schnitt", 0);
        dia.textzeilen(0, 0, 20,
                       "Sie klicken mit der linken Maustaste Systemknoten an und definieren|"
                       "damit einen Schnitt. Nach dem Drücken der [Return]-Taste wird|"
                       "die Wassermenge entlang des Schnitts berechnet.|",
                       0);
        const int farbe =
            dia.addfarbbutton(0, 76, "&Farbe      ", dialogart::knopf, "DDD", stift.r, stift.g, stift.b, 0);
        dia.add(0, 110, "Breite [mm]:", dialogart::text, 0);
        const int breite =
            dia.add(160, 110, zahltext(static_cast<double>(stift.penwidth), 1, 2), dialogart::zahlfeld, 1);
        const int laden = dia.add(0, 146, "&Schnitt laden  ", dialogart::knopf, 0);
        // Offered from two nodes on, the least that kompatibel accepts.
        const int vorher = oldanzpotknoten > 1 ? dia.add(200, 146, "&vorher. Schnitt", dialogart::knopf, 0) : -1;
        const int ok = dia.okabbruchzeile(190, 0, "&OK             ", 200, "&Abbruch        ");
        const int knopf = dia.doit(false);
        if (knopf != ok && knopf != farbe && knopf != laden && knopf != vorher) {
            return false;
        }
        float b = 0;
        dia.getsing(breite, b);
        // Taken over before the buttons are told apart, so a typed width survives the colour
        // dialog. A value that is not finite becomes 0.
        stift.penwidth = std::isfinite(b) ? b : 0.0f;
        if (knopf == farbe) {
            (void)farbdialog(stift.r, stift.g, stift.b, "Schnittfarbe", false);
            continue;
        }
        if (knopf == laden) {
            // A failed load does not end the command: the section starts empty and can be clicked
            // together.
            if (!dateiladen()) {
                anzpotknoten = 0;
            }
        } else if (knopf == vorher) {
            if (!altewiederherstellen()) {
                anzpotknoten = 0;
            }
        } else {
            anzpotknoten = 0;
        }
        break;
    }
    aktiv = true;
    bildfaktorenberechnen();
    return true;
}

void tlinearpot::paintschnitt() { knotenlinienzeichnen(trastermodus::kopieren, false); }

void tlinearpot::knotenlinienzeichnen(trastermodus zeichenart, bool mitdc) {
    knotenzugzeichnen(potknoten, anzpotknoten, zeichenart, mitdc,
                      [this] { setzestiftdirekt(stift.r, stift.g, stift.b, stift.penwidth); });
}

// Allows two steps per element, so 100 elements give a limit of 200. The product is formed in 64
// bits and cannot overflow.
bool tlinearpot::knotenwegsuchen(std::int32_t zielknoten) {
    const std::int64_t schrittgrenze = 2 * static_cast<std::int64_t>(ed().kel);
    return kantenweg(potknoten, anzpotknoten, zielknoten, maxpotknoten, schrittgrenze, [] {});
}

// True means the click was dealt with, which includes the beep for an unreachable node and the
// message for a full list.
bool tlinearpot::wmlbuttondown(int xmo, int ymo) {
    if (!bereit()) {
        return false;
    }
    // Computed anew for each click, so the pixel position is converted with the plan's present
    // mapping.
    bildfaktorenberechnen();
    rplanfaktoren f{xpp1, ypp1, xpp2, ypp2, fakx, faky};
    double hx = 0, hy = 0, x = 0, y = 0;
    f.weltpunkt(xmo, ymo, plan.xm1, plan.ym1, hx, hy, x, y);
    const std::int32_t k = naechsterknoten(x, y);
    // Written as a negated comparison so that a distance that is not a number is rejected too.
    if (k == 0 || !(std::hypot(ed().knotenx[ix(k)] - x, ed().knoteny[ix(k)] - y) < 1e10)) {
        return false;
    }
    // The first node may lie anywhere. A later one must be a neighbour of the last node or be
    // reached by the path search, which runs only when the two are not neighbours.
    if (anzpotknoten > 0 && !knotenbenachbart(potknoten[ix(anzpotknoten)], k) && !knotenwegsuchen(k)) {
        plattform.system->piepen();
        return true;
    }
    // Not-XOR over pixels that already have the pen's colour turns them white, which takes the old
    // line off before the longer one is drawn in copy mode.
    knotenlinienzeichnen(trastermodus::nichtxor, true);
    if (anzpotknoten < maxpotknoten) {
        ++anzpotknoten;
        potknoten[ix(anzpotknoten)] = k;
        knotenlinienzeichnen(trastermodus::kopieren, true);
        // Follows each change of the list, so a section abandoned before Return can also be
        // restored.
        oldanzpotknoten = anzpotknoten;
    } else {
        fehler("Zu viele Knoten !|");
    }
    return true;
}

// Takes back the last node by shortening the count. With an empty list nothing is drawn, but the
// click still counts as handled.
bool tlinearpot::wmrbuttondown(int, int) {
    if (!bereit()) {
        return false;
    }
    if (anzpotknoten >= 1) {
        knotenlinienzeichnen(trastermodus::nichtxor, true);
        --anzpotknoten;
        knotenlinienzeichnen(trastermodus::kopieren, true);
        oldanzpotknoten = anzpotknoten;
    }
    return true;
}

// Adds the node quantities separately by sign, counting each node once: 3, -1 and 2 give positiv 5
// and negativ -1. The top-layer arrays are used only for systemart 0 or 4 with the setting
// switched on.
rschnittsummen tlinearpot::summen() const {
    const auto& d = ed();
    const bool deck = (d.systemart == 0 || d.systemart == 4) && allezeiten.deckschichtmengen == schalterja;
    const auto& q = deck ? d.wassermengedeck : d.wassermenge;
    const auto& s = deck ? d.summenmengedeck : d.summenmenge;
    const bool summiert = allezeiten.summiertewassermengen == schalterja;
    rschnittsummen r;
    // One mark per node: a node met again is a duplicate.
    std::vector<std::uint8_t> gesehen(ix(std::max(d.kkn, 0)) + 1, 0);
    for (std::int32_t i = 1; i <= anzpotknoten; ++i) {
        const std::int32_t k = potknoten[ix(i)];
        if (!gueltigerknoten(k)) {
            continue;
        }
        if (gesehen[ix(k)] != 0) {
            r.doppelt = true;
            continue;
        }
        gesehen[ix(k)] = 1;
        const double qk = q[ix(k)];
        // With accumulation switched off, s is not indexed at all.
        const double sk = summiert ? s[ix(k)] : 0.0;
        if (qk == 0 && sk == 0) {
            continue;
        }
        (qk >= 0 ? r.positiv : r.negativ) += qk;
        if (summiert) {
            (sk >= 0 ? r.summepositiv : r.summenegativ) += sk;
        }
    }
    return r;
}

// Returns true if the dialog was left by the save button. negativ carries its sign, so the total
// is a plain addition: 5 and -1 show 4.
bool tlinearpot::ergebniszeigen(const rschnittsummen& s) const {
    const auto& d = ed();
    const bool deck = (d.systemart == 0 || d.systemart == 4) && allezeiten.deckschichtmengen == schalterja;
    tdiazuvo& dia = hauptdialog;
    dia.init(geraetezustand.ansichtfenster, deck ? "Wassermengen durch die Deckschicht" : "Wassermengen", 0);
    int y = 0;
    const auto zeile = [&](const std::string& t) {
        dia.add(0, y, t, dialogart::text, 0);
        y += 20;
    };
    if (s.doppelt) {
        zeile("Mindestens 1 Knoten war mehrmals im Schnitt vorhanden.");
        zeile("Die entsprechenden Knoten wurden nur einmal ausgewertet.");
        y += 8;
    }
    zeile("Wassermengen entlang des Schnitts");
    zeile("positiv [L³/T]: " + exponenttext(s.positiv, 6));
    zeile("negativ [L³/T]: " + exponenttext(s.negativ, 6));
    zeile("Summe [L³/T]: " + exponenttext(s.negativ + s.positiv, 6));
    if (allezeiten.summiertewassermengen == schalterja) {
        y += 10;
        zeile("Aufsummierte Wassermengen entlang des Schnitts");
        zeile("positiv [L³]: " + exponenttext(s.summepositiv, 6));
        zeile("negativ [L³]: " + exponenttext(s.summenegativ, 6));
        zeile("Summe [L³]: " + exponenttext(s.summenegativ + s.summepositiv, 6));
    }
    y += 8;
    const int speichern = dia.add(0, y, "&Schnitt speichern", dialogart::knopf, 0);
    dia.add(0, y + 36, "&OK        ", dialogart::ok, 0);
    return dia.doit(false) == speichern;
}

// Consumes Return only, and only with at least two nodes; other keys are reported as not handled.
bool tlinearpot::wmkeydown(int taste) {
    if (!bereit() || taste != 13 || anzpotknoten < 2) {
        return false;
    }
    // Saving must come before the list is emptied, because dateispeichern writes the first
    // anzpotknoten nodes.
    if (ergebniszeigen(summen())) {
        (void)dateispeichern();
    }
    // The length is remembered before it is set to 0. The entries of potknoten stay in place for
    // altewiederherstellen.
    oldanzpotknoten = anzpotknoten;
    anzpotknoten = 0;
    ergebnisumgebung->neuzeichnen();
    return true;
}

// Checks the first anz entries of potknoten against the loaded mesh. A wrong length fails
// silently; a node outside the mesh brings a message.
bool tlinearpot::kompatibel(std::int32_t anz) {
    if (anz < 2 || anz > maxpotknoten) {
        return false;
    }
    for (std::int32_t i = 1; i <= anz; ++i) {
        if (!gueltigerknoten(potknoten[ix(i)])) {
            fehler("Schnitt nicht kompatibel !|");
            // Forgets the remembered section, so info does not offer it again.
            oldanzpotknoten = 0;
            return false;
        }
    }
    return true;
}

bool tlinearpot::altewiederherstellen() {
    if (!kompatibel(oldanzpotknoten)) {
        return false;
    }
    // Nothing is copied: the nodes are still in potknoten and only their count comes back.
    anzpotknoten = oldanzpotknoten;
    ergebnisumgebung->neuzeichnen();
    return true;
}

bool tlinearpot::dateispeichern() {
    std::string vorlage = schnpfad;
    if (!speicherdialog(vorlage, schnname)) {
        return false;
    }
    // Written beside the target and put in its place only when whole.
    const std::string text = fesdateitext(potknoten, anzpotknoten);
    tneuedatei f(schnname);
    // Each step runs only if the one before succeeded, so the target is replaced only after the
    // whole text is written and the new file completed.
    if (!f.anlegen() || !f.schreiben(text.data(), text.size()) || !f.abschliessen() || !f.ersetzen()) {
        speicherfehlermeldung(schnname);
        return false;
    }
    return true;
}

bool tlinearpot::dateiladen() {
    std::string vorlage = schnpfad;
    if (!oeffnendialog(vorlage, schnname)) {
        return false;
    }
    tbufstream s;
    if (!dateioeffnen(s, schnname)) {
        fehler("Datei " + alsname(schnname) + "|kann nicht geöffnet werden !|");
        return false;
    }
    const std::int64_t groesse = s.groesse();
    std::string text;
    if (groesse > 0) {
        // The size is capped first, which also keeps it within the 32-bit length for read. The
        // second resize cuts the text to the bytes really read, or to none if read returns a
        // negative number.
        text.resize(static_cast<std::size_t>(std::min(groesse, fesdateimaximum)));
        text.resize(static_cast<std::size_t>(std::max(0, s.read(text.data(), static_cast<std::int32_t>(text.size())))));
    }
    s.schliessen();
    std::int32_t n = 0;
    if (!fesdateilesen(text, potknoten, n)) {
        fehler("Datei ungeeignet !|");
        return false;
    }
    // Set before the check; if kompatibel then fails, info puts the count back to 0.
    anzpotknoten = n;
    if (!kompatibel(n)) {
        return false;
    }
    oldanzpotknoten = n;
    ergebnisumgebung->neuzeichnen();
    return true;
}

// Reads what save writes: a line with red, green, blue and width, then the count and the nodes.
// Members change only after everything has been read. Node numbers are not compared with the mesh
// here; knotenpruefen does that.
bool tlinearpot::load(tzeilenleser& f, int) {
    std::string_view z;
    if (!f.zeile(z)) {
        return false;
    }
    const auto w = woerter(z);
    std::int32_t rgb[3] = {};
    double breite = 0;
    if (w.size() < 4 || !ganzfeld(w[0], rgb[0]) || !ganzfeld(w[1], rgb[1]) || !ganzfeld(w[2], rgb[2]) ||
        !realfeld(w[3], breite)) {
        return false;
    }
    std::int32_t n = 0;
    // The list holds at most maxpotknoten nodes.
    if (!f.ganz(n) || n < 0 || n > maxpotknoten) {
        return false;
    }
    // One entry more than n, so the copy below may start at index 1 even when n is 0.
    std::vector<std::int32_t> knoten(ix(n) + 1, 0);
    for (std::int32_t i = 1; i <= n; ++i) {
        if (!f.ganz(knoten[ix(i)])) {
            return false;
        }
    }
    // The width is a single-precision number in the file's pen.
    stift = {static_cast<float>(breite), niedrigesbyte(rgb[0]), niedrigesbyte(rgb[1]), niedrigesbyte(rgb[2])};
    std::copy(knoten.begin() + 1, knoten.end(), potknoten.begin() + 1);
    anzpotknoten = n;
    return true;
}

void tlinearpot::save(tzeilenschreiber& f) {
    f.zeile(ganzzahltext(stift.r, 1) + " " + ganzzahltext(stift.g, 1) + " " + ganzzahltext(stift.b, 1) + " " +
            standardrealtext(static_cast<double>(stift.penwidth)));
    f.ganz(anzpotknoten);
    for (std::int32_t i = 1; i <= anzpotknoten; ++i) {
        f.ganz(potknoten[ix(i)]);
    }
}

// A single node outside the mesh empties the whole list, since dropping just that node would join
// two nodes that need not be neighbours.
void tlinearpot::knotenpruefen() {
    for (std::int32_t i = 1; i <= anzpotknoten; ++i) {
        if (!gueltigerknoten(potknoten[ix(i)])) {
            anzpotknoten = 0;
            return;
        }
    }
}
