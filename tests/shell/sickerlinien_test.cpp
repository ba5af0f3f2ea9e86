#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "evaluation/auswertungseinstellungen.h"
#include "evaluation/sickerlinien.h"
#include "platform/headless/dialoge.h"
#include "results/einheitentexte.h"
#include "shell/befehle.h"
#include "shell/laden.h"
#include "tests/shell/shell_hilfe.h"

namespace sickerlinien_test {

namespace {

constexpr int id(int nr) { return nr + 100; }
// Items of "Sickerlinien": 1 text, 2 step field, 3 text, 4 list, 5 Start, 6 Abbruch.
constexpr int schrittfeld = id(2), liste = id(4), start = id(5), abbruch = id(6);

std::string dateitext(const std::string& name) {
    std::ifstream f(name, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

class sickerlinienbefehle : public tmalertest {
protected:
    theadlessdialoge dialoge;
    void SetUp() override {
        tmalertest::SetUp();
        dialoge.messbar = false;
        dienste.setze(&dialoge);
        auswertungseinstellungenzuruecksetzen();
        sickerlinienzuruecksetzen();
        plan.windowsschrift = 5;               // labels as text primitives
        sicherungskopiewaehlen(projektaendern());
        zeitanzeige = {};                      // times in exponent form: the labels are found by it
    }
    void TearDown() override {
        sickerliniendateiloeschen();
        tmalertest::TearDown();
    }
    // Kind 6, pressure head 3 + 0.2 x + 0.05 t - y over 20 x 12 m, 10 steps of 10.
    static rbeispielvorgabe damm() {
        rbeispielvorgabe v;
        v.systemart = 6;
        v.nx = 10, v.ny = 6, v.breite = 20, v.hoehe = 12;
        v.feld = 4, v.feldc = 3, v.feldalpha = 0.2, v.feldbeta = 0.05;
        v.zeitschritte = 10, v.zeitabstand = 10;
        v.boeden = 1;
        return v;
    }
    void starten(const std::string& schritt, int beschriftung) {
        dialoge.antworten.push_back(
            tdialogantwort().text(schrittfeld, schritt).auswahl(liste, beschriftung).klick(start));
        befehlausfuehren(417);
    }
    // The time labels of a paint in order: texts in exponent form (the
    // axes of these meshes carry plain numbers); the surface gets them
    // character by character.
    std::vector<std::string> texte(tdarstellung modus) {
        std::string alles;
        for (const auto& p : zeichnen(modus)) {
            if (p.art == tprimitivart::text) {
                alles += p.text;
            }
        }
        std::vector<std::string> t;
        for (std::size_t e = alles.find("E+"); e != std::string::npos; e = alles.find("E+", e + 2)) {
            const std::size_t a = alles.rfind(' ', e);
            std::size_t b = e + 2;
            while (b < alles.size() && std::isdigit(static_cast<unsigned char>(alles[b]))) {
                ++b;
            }
            t.push_back(alles.substr(a, b - a));
        }
        return t;
    }
};

// As the user goes: 417 with step 4 and labels at the end. Every sampled
// time of the file (0.9999 x 4 added up) has the pieces of the first stored
// step at or after it, all on y = 3 + 0.2 x + 0.05 t_k; the initial state is
// in memory afterwards and mode 23 labels every line at its end.
TEST_F(sickerlinienbefehle, zeitplanundbeschriftung) {
    const rbeispielvorgabe v = damm();
    ASSERT_TRUE(laden(beispiel("damm.kvr", v)));
    starten("4", 2);
    ASSERT_EQ(dialoge.laeufe.size(), 1u);
    EXPECT_EQ(dialoge.laeufe[0].titel, "Sickerlinien");
    EXPECT_EQ(ergebnisdaten.darstellungsmodus, tdarstellung::sickerlinienbild);
    EXPECT_EQ(ergebnisdaten.aktuellezeit, 0);
    EXPECT_EQ(ergebnisdaten.potential[1], 3);  // node (0, 0) at time 0
    const std::string datei = sickerlinien.sickerliniendatei;
    EXPECT_EQ(std::filesystem::path(datei).filename().string().rfind("Sickerlinien", 0), 0u);
    const std::string text = dateitext(datei);
    EXPECT_EQ(text.substr(text.size() - 6), "ende\r\n");
    const auto bild = sickerliniendateilesen(text);
    double t = 0;
    std::vector<std::string> soll;
    for (const auto& z : bild) {
        t += 0.9999 * 4;
        ASSERT_NEAR(z.zeit, t, 1e-12 * t);
        const double k = std::min(std::ceil(t / 10), 10.0);
        ASSERT_FALSE(z.stuecke.empty());
        for (const auto& s : z.stuecke) {
            EXPECT_NEAR(s.y1, 3 + 0.2 * s.x1 + 0.05 * 10 * k, 1e-12) << t;
            EXPECT_NEAR(s.y2, 3 + 0.2 * s.x2 + 0.05 * 10 * k, 1e-12) << t;
        }
        soll.push_back(zeitstr(z.zeit));
    }
    // Until the sampled time passes the last stored time 100.
    EXPECT_EQ(bild.size(), 26u);
    EXPECT_EQ(texte(tdarstellung::sickerlinienbild), soll);
    auswertungseinstellungen.sickerlinienbeschriften = 0;
    EXPECT_TRUE(texte(tdarstellung::sickerlinienbild).empty());
    auswertungseinstellungen.sickerlinienbeschriften = 1;
    EXPECT_EQ(texte(tdarstellung::sickerlinienbild), soll);
    // Saved and opened again: mode 23 is rebuilt from the evaluation file
    // into a new trace file with the same times and labels.
    befehlausfuehren(102);
    EXPECT_TRUE(boxen.gezeigt.empty()) << boxen.gezeigt.front();
    sickerliniendateiloeschen();
    sickerlinienzuruecksetzen();
    auswertungseinstellungenzuruecksetzen();
    ASSERT_TRUE(laden(projekt.ergebnisdateiname));
    EXPECT_EQ(ergebnisdaten.darstellungsmodus, tdarstellung::sickerlinienbild);
    EXPECT_EQ(auswertungseinstellungen.zeitschrittgroesse, 4);
    EXPECT_EQ(texte(tdarstellung::sickerlinienbild), soll);
}

// A sampled time without pieces gets no label and the others keep theirs;
// a trace file that has gone shows the mesh (mode 1).
TEST_F(sickerlinienbefehle, leerezeitundfehlendedatei) {
    ASSERT_TRUE(laden(beispiel("damm.kvr", damm())));
    starten("4", 2);
    ASSERT_EQ(ergebnisdaten.darstellungsmodus, tdarstellung::sickerlinienbild);
    const std::string datei = sickerlinien.sickerliniendatei;
    {
        std::ofstream f(datei, std::ios::binary | std::ios::trunc);
        f << "#\r\n 1.5\r\nnext\r\n1 5 3 5\r\nnext\r\n3 5 5 5\r\n#\r\n 2.5\r\n#\r\n 3.5\r\nnext\r\n1 6 3 6\r\n"
             "bla\r\nende\r\n";
    }
    sickerlinien.bildalter = -1;               // the same second as the run
    EXPECT_EQ(texte(tdarstellung::sickerlinienbild), (std::vector<std::string>{zeitstr(1.5), zeitstr(3.5)}));
    auswertungseinstellungen.sickerlinienbeschriften = 1;
    EXPECT_EQ(texte(tdarstellung::sickerlinienbild), (std::vector<std::string>{zeitstr(1.5), zeitstr(3.5)}));
    std::filesystem::remove(datei);
    (void)zeichnen(tdarstellung::sickerlinienbild);
    EXPECT_EQ(ergebnisdaten.darstellungsmodus, tdarstellung::netz);
}

// The step checks of the dialog, a run of fewer than three sampled times
// (said, the display kept),
// a file without stored steps, and Abbruch.
TEST_F(sickerlinienbefehle, schrittgroesseundfehler) {
    ASSERT_TRUE(laden(beispiel("damm.kvr", damm())));
    auto& d = ergebnisdaten;
    auto& a = auswertungseinstellungen;
    // 0 is too small (step 0.1 proposed), 30 too large (20 proposed); then 24.
    dialoge.antworten.push_back(tdialogantwort().text(schrittfeld, "0").klick(start));
    dialoge.antworten.push_back(tdialogantwort().text(schrittfeld, "30").klick(start));
    d.darstellungsmodus = tdarstellung::isolinien;
    starten("24", 0);
    ASSERT_EQ(dialoge.laeufe.size(), 3u);
    ASSERT_EQ(boxen.gezeigt.size(), 2u);
    EXPECT_EQ(boxen.gezeigt[0], "Fehler|Zeitschrittgröße zu klein !||OK      |");
    EXPECT_EQ(boxen.gezeigt[1], "Fehler|Zeitschrittgröße zu groß !||OK      |");
    // 24 samples 23.9976, 47.9952, 71.9928, 95.9904 and 119.988: five times.
    EXPECT_EQ(d.darstellungsmodus, tdarstellung::sickerlinienbild);
    EXPECT_EQ(sickerliniendateilesen(dateitext(sickerlinien.sickerliniendatei)).size(), 5u);
    // A step that can no longer be read ends the run: with only step 1
    // readable, step 4 samples twice and stops.
    boxen.gezeigt.clear();
    const std::int64_t erste = projekt.zeitpositionsliste.MyGet(1);
    projektaendern().zeitpositionsliste = {};
    projektaendern().zeitpositionsliste.MyAdd(erste);
    for (int k = 2; k <= 10; ++k) {
        projektaendern().zeitpositionsliste.MyAdd(std::int64_t{1} << 40);
    }
    starten("4", 0);
    EXPECT_TRUE(sickerlinien.zuwenigzeiten);
    ASSERT_EQ(boxen.gezeigt.size(), 1u);
    EXPECT_EQ(boxen.gezeigt[0].rfind("Fehler|Weniger als 3 Zeiten erfaßt", 0), 0u);
    EXPECT_FALSE(std::filesystem::exists(sickerlinien.sickerliniendatei));
    // The display is kept (it falls back when painted).
    EXPECT_EQ(d.darstellungsmodus, tdarstellung::sickerlinienbild);
    EXPECT_EQ(d.aktuellezeit, 0);
    // Abbruch: mode 1.
    dialoge.antworten.push_back(tdialogantwort().klick(abbruch));
    befehlausfuehren(417);
    EXPECT_EQ(d.darstellungsmodus, tdarstellung::netz);
    EXPECT_EQ(a.zeitschrittgroesse, 4);
    // Kind 2 has no stored steps: no dialog, the message.
    rbeispielvorgabe v = damm();
    v.systemart = 2;
    v.zeitschritte = 0;
    ASSERT_TRUE(laden(beispiel("stationaer.kvr", v)));
    boxen.gezeigt.clear();
    const std::size_t laeufe = dialoge.laeufe.size();
    d.darstellungsmodus = tdarstellung::umriss;
    befehlausfuehren(417);
    EXPECT_EQ(dialoge.laeufe.size(), laeufe);
    ASSERT_EQ(boxen.gezeigt.size(), 1u);
    EXPECT_EQ(boxen.gezeigt[0], "Fehler|Keine Zeitdaten vorhanden !!!!!!||OK      |");
    EXPECT_EQ(d.darstellungsmodus, tdarstellung::umriss);
}

}  // namespace

}  // namespace sickerlinien_test
