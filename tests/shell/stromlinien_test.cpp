#include "evaluation/stromlinien.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "evaluation/auswertungseinstellungen.h"
#include "evaluation/stromlinienpunkte.h"
#include "platform/headless/dialoge.h"
#include "shell/befehle.h"
#include "shell/routing.h"
#include "tests/shell/plandialoge.h"
#include "tests/shell/shell_hilfe.h"

namespace stromlinien_test {

namespace {

constexpr int id(int nr) { return nr + 100; }

class stromlinienbefehle : public tmalertest {
protected:
    theadlessdialoge dialoge;
    void SetUp() override {
        tmalertest::SetUp();
        dialoge.messbar = false;
        dienste.setze(&dialoge);
        auswertungseinstellungenzuruecksetzen();
        programmzustand.punktmodus = {};
        stromlinienspeicherzuruecksetzen();
    }
    // The lines of a paint in the order drawn (font handles vary from paint to paint).
    std::vector<rprimitiv> striche(tdarstellung modus) {
        std::vector<rprimitiv> p = zeichnen(modus);
        std::erase_if(p, [](const rprimitiv& q) { return q.art != tprimitivart::linie; });
        return p;
    }
    std::size_t linien(const std::vector<rprimitiv>& p) const {
        return static_cast<std::size_t>(std::count_if(p.begin(), p.end(), [](const rprimitiv& q) {
            return q.art == tprimitivart::linie;
        }));
    }
};

// As the user goes: 302 with "neue Punkte", clicks on the plan (snapped to
// nodes, the same node once, right click deletes), 308 with the question
// for the old method, the paint of mode 9, and the point file out and in.
TEST_F(stromlinienbefehle, punkteundlinien) {
    rbeispielvorgabe v;
    v.boeden = 1;
    ASSERT_TRUE(laden(beispiel("gleich.kvr", v)));
    auto& a = auswertungseinstellungen;
    auto& d = ergebnisdaten;
    // No start points: 308 refuses.
    befehlausfuehren(308);
    ASSERT_EQ(boxen.gezeigt.size(), 1u);
    EXPECT_EQ(boxen.gezeigt[0], "Fehler|Keine Stromlinienanfangspunkte festgelegt !||   OK    |");
    EXPECT_NE(d.darstellungsmodus, tdarstellung::stromlinienzeit);
    // Items: 1, 2 switches, 3 "neue Punkte", 4 Abbruch.
    dialoge.antworten.push_back(tdialogantwort().klick(id(3)));
    befehlausfuehren(302);
    ASSERT_EQ(dialoge.laeufe.size(), 1u);
    EXPECT_EQ(dialoge.laeufe[0].titel, "Einstellungen");
    EXPECT_EQ(d.darstellungsmodus, tdarstellung::startpunktefrei);
    mausnachricht(tmausart::linksab, 200, 500);
    mausnachricht(tmausart::linksab, 202, 501);   // snaps to the same node
    ASSERT_EQ(a.startpunktanzahl, 1);
    const double x = a.startx[1];
    EXPECT_EQ(std::fmod(x, 100), 0);           // a node of the 100 m mesh
    mausnachricht(tmausart::rechtsab, 600, 300);
    EXPECT_EQ(a.startpunktanzahl, 0);
    mausnachricht(tmausart::linksab, 200, 500);
    ASSERT_EQ(a.startpunktanzahl, 1);
    EXPECT_EQ(a.startx[1], x);
    // Mode 28 draws the marker X and the number.
    EXPECT_GE(linien(zeichnen(tdarstellung::startpunktefrei)), 2u);
    // 308: OK; the file stores no times, so the question offers the old method (yes).
    dialoge.antworten.push_back(tdialogantwort().klick(id(17)));
    befehlausfuehren(308);
    EXPECT_EQ(dialoge.laeufe.back().titel, "Stromlinien mit Zeitinkrement");
    ASSERT_GE(boxen.gezeigt.size(), 3u);
    EXPECT_EQ(boxen.gezeigt[1].rfind("Frage|Das neue Verfahren braucht mindestens 3 gespeicherte Zeiten !|", 0), 0u);
    EXPECT_EQ(boxen.gezeigt[2].rfind("Info|Die nachfolgende Darstellung", 0), 0u);
    EXPECT_EQ(a.altesverfahren, 5);
    EXPECT_EQ(d.darstellungsmodus, tdarstellung::stromlinienzeit);
    const std::size_t ohnelinie = [&] {
        a.fortschreitungsrichtung = 0;
        const std::size_t n = linien(zeichnen(tdarstellung::stromlinienzeit));
        a.fortschreitungsrichtung = 1;
        return n;
    }();
    EXPECT_GT(linien(zeichnen(tdarstellung::stromlinienzeit)), ohnelinie);
    EXPECT_EQ(d.aktuellezeit, 0);
    // Abbruch changes nothing; the old method against the flow is refused
    // and falls back to the mesh.
    dialoge.antworten.push_back(tdialogantwort().klick(id(16)));
    befehlausfuehren(307);
    EXPECT_EQ(d.darstellungsmodus, tdarstellung::stromlinienzeit);
    EXPECT_EQ(a.fortschreitungsrichtung, 1);
    dialoge.antworten.push_back(tdialogantwort().kreuz(id(3), true).klick(id(17)));
    befehlausfuehren(307);
    EXPECT_EQ(boxen.gezeigt.back(),
              "Fehler|\"Entgegengesetzt zur Strömungsrichtung\"|geht nicht bei altem Verfahren.||OK      |");
    EXPECT_EQ(d.darstellungsmodus, tdarstellung::netz);
    EXPECT_EQ(a.instroemungsrichtung, 5);
    EXPECT_EQ(a.gegenstroemungsrichtung, 6);
    // 305 writes the point file, 306 reads it back after the table was emptied.
    const std::string datei = (ordner / "punkte.str").string();
    standarddialoge.dateiantworten.push_back({true, datei + std::string(1, '\0'), 1});
    befehlausfuehren(305);
    {
        std::ifstream f(datei, std::ios::binary);
        std::stringstream inhalt;
        inhalt << f.rdbuf();
        EXPECT_EQ(inhalt.str().rfind("KRUVPKT\r\n1\r", 0), 0u);
    }
    a.startpunktanzahl = 0;
    standarddialoge.dateiantworten.push_back({true, datei + std::string(1, '\0'), 1});
    befehlausfuehren(306);
    EXPECT_EQ(a.startpunktanzahl, 1);
    EXPECT_EQ(a.startx[1], x);
    // A file with another first line: the message, the table unchanged.
    std::ofstream(datei, std::ios::binary) << "KRUVPKX\r\n0\r0\r";
    standarddialoge.dateiantworten.push_back({true, datei + std::string(1, '\0'), 1});
    befehlausfuehren(306);
    EXPECT_EQ(boxen.gezeigt.back(), "Fehler|Datei ungeeignet !|| OK |");
    EXPECT_EQ(a.startpunktanzahl, 1);
    EXPECT_EQ(system->piepser, 0);
}

// Entering a point mode of an instationary file re-reads the initial state;
// when that fails the command changes neither table nor mode.
TEST_F(stromlinienbefehle, punktmodusohneanfangszustand) {
    rbeispielvorgabe v;
    v.systemart = 5;
    v.zeitschritte = 3;
    const std::string datei = beispiel("instationaer.kvr", v);
    ASSERT_TRUE(laden(datei));
    auto& a = auswertungseinstellungen;
    a.startpunktanzahl = 2;
    ergebnisdaten.darstellungsmodus = tdarstellung::umriss;
    std::filesystem::remove(datei);
    dialoge.antworten.push_back(tdialogantwort().klick(id(3)));
    befehlausfuehren(302);
    EXPECT_EQ(a.startpunktanzahl, 2);
    EXPECT_EQ(ergebnisdaten.darstellungsmodus, tdarstellung::umriss);
}


// A repaint of mode 9 draws the kept lines; whatever changes the lines
// through a command makes the next paint trace again and draw what a
// fresh trace draws.
TEST_F(stromlinienbefehle, gespeichertelinien) {
    rbeispielvorgabe v;
    v.boeden = 1;
    v.systemart = 5;
    v.feld = 3;
    v.zeitschritte = 4;
    v.zeitabstand = 1e8;
    ASSERT_TRUE(laden(beispiel("drehend.kvr", v)));
    auto& a = auswertungseinstellungen;
    auto& d = ergebnisdaten;
    auto& sp = stromlinienspeicher;
    dialoge.antworten.push_back(tdialogantwort().klick(id(3)));
    befehlausfuehren(302);
    mausnachricht(tmausart::linksab, 200, 500);
    mausnachricht(tmausart::linksab, 300, 300);
    ASSERT_EQ(a.startpunktanzahl, 2);
    // 308 on a file with time steps: 7 end time, 9 increment, 3 against the flow, 19 OK.
    const auto strom308 = [&](tdialogantwort antwort) {
        dialoge.antworten.push_back(antwort.klick(id(19)));
        befehlausfuehren(308);
        ASSERT_EQ(d.darstellungsmodus, tdarstellung::stromlinienzeit);
    };
    strom308(tdialogantwort().text(id(7), "400000000").text(id(9), "10000000"));
    // A fresh trace: nothing kept.
    const auto frisch = [&] {
        stromlinienspeicherzuruecksetzen();
        return striche(tdarstellung::stromlinienzeit);
    };
    const auto bild = striche(tdarstellung::stromlinienzeit);
    EXPECT_EQ(sp.laeufe, 1);
    EXPECT_EQ(d.aktuellezeit, 0);
    EXPECT_TRUE(striche(tdarstellung::stromlinienzeit) == bild);
    EXPECT_EQ(sp.laeufe, 1);
    // The same settings again: nothing changes, nothing is traced.
    strom308(tdialogantwort());
    EXPECT_TRUE(striche(tdarstellung::stromlinienzeit) == bild);
    EXPECT_EQ(sp.laeufe, 1);
    a.fortschreitungsrichtung = 0;
    EXPECT_GT(linien(bild), linien(striche(tdarstellung::stromlinienzeit)) + 20);
    a.fortschreitungsrichtung = 1;
    auto vorher = bild;
    const auto neugezeichnet = [&](bool anders) {
        const std::int64_t n = sp.laeufe;
        const auto p = striche(tdarstellung::stromlinienzeit);
        EXPECT_EQ(sp.laeufe, n + 1);
        EXPECT_TRUE(p == frisch());
        EXPECT_TRUE(striche(tdarstellung::stromlinienzeit) == p);
        if (anders) {
            EXPECT_FALSE(p == vorher);
        }
        vorher = p;
    };
    {
        SCOPED_TRACE("ende");
        strom308(tdialogantwort().text(id(7), "300000000"));
        neugezeichnet(true);
    }
    {
        SCOPED_TRACE("inkrement");
        strom308(tdialogantwort().text(id(9), "5000000"));
        neugezeichnet(true);
    }
    {
        SCOPED_TRACE("richtung");
        strom308(tdialogantwort().kreuz(id(3), true));
        EXPECT_EQ(a.fortschreitungsrichtung, -1);
        neugezeichnet(true);
        strom308(tdialogantwort().kreuz(id(2), true));
        EXPECT_EQ(a.fortschreitungsrichtung, 1);
        neugezeichnet(true);
    }
    {
        SCOPED_TRACE("punkt dazu");
        dialoge.antworten.push_back(tdialogantwort().klick(id(4)));   // "vorhandene Punkte ergänzen"
        befehlausfuehren(302);
        mausnachricht(tmausart::linksab, 400, 600);
        ASSERT_EQ(a.startpunktanzahl, 3);
        neugezeichnet(true);
    }
    {
        SCOPED_TRACE("punktdatei");
        const std::string datei = (ordner / "punkte.str").string();
        std::ofstream(datei, std::ios::binary) << "KRUVPKT\r\n1\r300\r250\r0\r";
        standarddialoge.dateiantworten.push_back({true, datei + std::string(1, '\0'), 1});
        befehlausfuehren(306);
        ASSERT_EQ(a.startpunktanzahl, 1);
        neugezeichnet(true);
    }
    {
        SCOPED_TRACE("zeitschritt");
        befehlausfuehren(701);
        EXPECT_NE(d.aktuellezeit, 0);
        EXPECT_NE(d.darstellungsmodus, tdarstellung::stromlinienzeit);
        strom308(tdialogantwort());
        neugezeichnet(false);
    }
    {
        // At a step, the times set to 0 as a reset sets them without reading:
        // the lines still start on the initial state and leave it behind.
        SCOPED_TRACE("zeitschritt, zeiten auf 0");
        for (int i = 0; i < v.zeitschritte; ++i) {
            befehlausfuehren(701);
        }
        ASSERT_FALSE(anfangszustandvorhanden());
        d.lesezeit = d.aktuellezeit = d.gewaehltezeit = 0;
        stromlinienspeicherzuruecksetzen();
        EXPECT_TRUE(striche(tdarstellung::stromlinienzeit) == vorher);
        EXPECT_TRUE(anfangszustandvorhanden());
    }
    {
        SCOPED_TRACE("datei");
        // The same points on the file of a uniform flow: other lines.
        v.feld = 0;
        ASSERT_TRUE(laden(beispiel("gleich.kvr", v)));
        const std::string datei = (ordner / "punkte.str").string();
        standarddialoge.dateiantworten.push_back({true, datei + std::string(1, '\0'), 1});
        befehlausfuehren(306);
        strom308(tdialogantwort().text(id(7), "300000000").text(id(9), "5000000"));
        neugezeichnet(true);
    }
    EXPECT_EQ(system->piepser, 0);
}

// What a kept line draws: its polyline and its crosses.
struct tspurprotokoll : tstromlinienziel {
    std::vector<std::pair<double, double>> punkte, kreuze;
    double x = 0, y = 0;
    void positn(double nx, double ny) override { x = nx, y = ny; }
    void join(double nx, double ny) override {
        if (punkte.empty()) {
            punkte.emplace_back(x, y);
        }
        punkte.emplace_back(nx, ny);
        x = nx, y = ny;
    }
    void kreuz(double kx, double ky, double, double) override { kreuze.emplace_back(kx, ky); }
    void beschriftung(double, std::string_view) override {}
    bool abbrechen() override { return false; }
    bool schrittlesen(std::int32_t) override { return true; }
    bool anfangszustand() override { return true; }
    // The length along the line up to the point nearest to (px, py), and
    // that point's distance from the line.
    std::pair<double, double> lage(double px, double py) const {
        double bogen = 0, best = 1e300, bestbogen = 0;
        for (std::size_t i = 1; i < punkte.size(); ++i) {
            const auto [ax, ay] = punkte[i - 1];
            const auto [bx, by] = punkte[i];
            const double l = std::hypot(bx - ax, by - ay);
            const double t =
                l > 0 ? std::clamp(((px - ax) * (bx - ax) + (py - ay) * (by - ay)) / (l * l), 0.0, 1.0) : 0;
            const double d = std::hypot(ax + t * (bx - ax) - px, ay + t * (by - ay) - py);
            if (d < best) {
                best = d;
                bestbogen = bogen + t * l;
            }
            bogen += l;
        }
        return {bestbogen, best};
    }
};

// Labels every 2.05e7 s on a flux that turns at the stored times 1e8 ..
// 4e8 at constant speed: every cross lies on the line, at the length the
// speed gives for its own time, also where a stored time falls between the
// step's start and the label (the step is shortened there and the label
// comes later).
TEST_F(stromlinienbefehle, beschriftungzwischengespeichertenzeiten) {
    rbeispielvorgabe v;
    v.boeden = 1;
    v.systemart = 5;
    v.feld = 3;
    v.zeitschritte = 4;
    v.zeitabstand = 1e8;
    ASSERT_TRUE(laden(beispiel("drehend.kvr", v)));
    const std::string datei = (ordner / "punkt.str").string();
    std::ofstream(datei, std::ios::binary) << "KRUVPKT\r\n1\r500\r250\r0\r";
    standarddialoge.dateiantworten.push_back({true, datei + std::string(1, '\0'), 1});
    befehlausfuehren(306);
    ASSERT_EQ(auswertungseinstellungen.startpunktanzahl, 1);
    tplandialoge plaene;
    plaene.messbar = false;
    dienste.setze(&plaene);
    const struct {
        const char* name;
        bool alt, gegen;
        std::size_t kreuze;
    } faelle[] = {
        // Forward to the end time 3.9e8: the label at 3.895e8 falls in the
        // step the end time cuts. Backward the line ends at the first
        // stored time 1e8.
        {"new method", false, false, 18},
        {"old method", true, false, 18},
        {"against the flow", false, true, 14},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        plaene.plan([&f](const rdialoglauf& l) {
            return tdialogantwort()
                .kreuz(tplandialoge::id(l, "Altes Verfahren verwenden"), f.alt)
                .kreuz(tplandialoge::id(l, f.gegen ? "&entgegengesetzt zur Str\xC3\xB6mungsrichtung"
                                                   : "&in Str\xC3\xB6mungsrichtung"),
                       true)
                .text(tplandialoge::id(l, "Anfangszeit:", 1), "0")
                .text(tplandialoge::id(l, "Endzeit:", 1), "390000000")
                .text(tplandialoge::id(l, "Zeitinkrement:", 1), "10000000")
                .kreuz(tplandialoge::id(l, "immer nach"), true)
                .text(tplandialoge::id(l, "immer nach", 1), "20500000")
                .kreuz(tplandialoge::id(l, "nur Kreuz"), true)
                .klick(tplandialoge::id(l, "&OK"));
        });
        befehlausfuehren(308);
        ASSERT_EQ(ergebnisdaten.darstellungsmodus, tdarstellung::stromlinienzeit);
        stromlinienspeicherzuruecksetzen();
        (void)zeichnen(tdarstellung::stromlinienzeit);
        ASSERT_EQ(stromlinienspeicher.eintraege.size(), 1u);
        const auto& e = stromlinienspeicher.eintraege[0];
        ASSERT_EQ(e.linien.size(), 1u);
        tspurprotokoll p;
        e.linien[0].abspielen(p, e.lauf);
        ASSERT_EQ(p.kreuze.size(), f.kreuze);
        const double schritt = p.lage(p.kreuze[0].first, p.kreuze[0].second).first;
        EXPECT_GT(schritt, 1);
        for (std::size_t j = 0; j < p.kreuze.size(); ++j) {
            const auto [bogen, abstand] = p.lage(p.kreuze[j].first, p.kreuze[j].second);
            EXPECT_LT(abstand, 1e-6) << j;
            EXPECT_NEAR(bogen, schritt * static_cast<double>(j + 1), 1e-6) << j;
        }
    }
}

}  // namespace

}  // namespace stromlinien_test
