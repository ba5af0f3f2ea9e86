#include "evaluation/schnitt.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "base/abbildung.h"
#include "base/zahltext.h"
#include "evaluation/auswertungseinstellungen.h"
#include "evaluation/knotenausgabe.h"
#include "platform/headless/dialoge.h"
#include "results/einheitentexte.h"
#include "shell/befehle.h"
#include "shell/laden.h"
#include "shell/routing.h"
#include "tests/shell/plandialoge.h"
#include "tests/shell/shell_hilfe.h"

namespace schnitt_test {

namespace {

constexpr int id(int nr) { return nr + 100; }

class schnittbefehle : public tmalertest {
protected:
    theadlessdialoge dialoge;
    void SetUp() override {
        tmalertest::SetUp();
        dialoge.messbar = false;
        dienste.setze(&dialoge);
        auswertungseinstellungenzuruecksetzen();
        schnittobjekt.allesnullsetzen();
        sicherungskopiewaehlen(projektaendern());
    }
    // The view pixel of node k, as the section maps a click back.
    static std::pair<int, int> pixel(std::int32_t k) {
        auto& s = schnittobjekt;
        s.bildfaktorenberechnen();
        const auto& z = geraetezustand;
        const auto& d = ergebnisdaten;
        const double r = abbildung.einheitenjepixelzoom / abbildung.einheitenjepixel;
        const double gx = (d.knotenx[static_cast<std::size_t>(k)] - plan.xm1) / s.fakx + s.xpp1;
        const double gy = (d.knoteny[static_cast<std::size_t>(k)] - plan.ym1) / s.faky + s.ypp1;
        const int x = static_cast<int>(std::lround(gx / r)) - z.rollversatz.x + z.clientbereich.links;
        const int y = z.clientbereich.hoehe + z.rollversatz.y - z.clientbereich.oben - static_cast<int>(std::lround(gy / r));
        return {x, y};
    }
    static void klick(std::int32_t k, bool links = true) {
        const auto [x, y] = pixel(k);
        mausnachricht(links ? tmausart::linksab : tmausart::rechtsab, x, y);
    }
    static std::vector<std::int32_t> liste() {
        const auto& s = schnittobjekt;
        return {s.potknoten.begin() + 1, s.potknoten.begin() + 1 + s.anzpotknoten};
    }
    static std::size_t zaehle(const std::vector<rprimitiv>& p, tprimitivart art) {
        return static_cast<std::size_t>(
            std::count_if(p.begin(), p.end(), [art](const rprimitiv& q) { return q.art == art; }));
    }
};

rbeispielvorgabe feld(std::int32_t systemart, std::int32_t feldart, std::int32_t schritte) {
    rbeispielvorgabe v;
    v.systemart = systemart;
    v.feld = feldart;
    v.zeitschritte = schritte;
    v.nx = 10;
    v.ny = 5;
    v.boeden = 1;
    return v;
}

// As the user goes: 411 with its help, clicks on nodes (a neighbour, a far
// node reached by a walk, the last node again), a right click, 411 again
// with "neue", 413 shows the line.
TEST_F(schnittbefehle, definierenundpicken) {
    ASSERT_TRUE(laden(beispiel("gleich.kvr", feld(1, 0, 0))));
    auto& d = ergebnisdaten;
    // Help: six lines, OK is item 7.
    dialoge.antworten.push_back(tdialogantwort().klick(id(8)));
    befehlausfuehren(411);
    EXPECT_NE(d.darstellungsmodus, tdarstellung::schnittknoten);
    dialoge.antworten.push_back(tdialogantwort().klick(id(7)));
    befehlausfuehren(411);
    ASSERT_EQ(dialoge.laeufe.back().titel, "Schnitt");
    EXPECT_EQ(d.darstellungsmodus, tdarstellung::schnittknoten);
    klick(1);
    klick(2);                                  // a neighbour
    EXPECT_EQ(liste(), (std::vector<std::int32_t>{1, 2}));
    klick(6);                                  // along the bottom row: 3, 4, 5 on the way
    EXPECT_EQ(liste(), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(system->piepser, 0);
    klick(6);                                  // the last node again
    EXPECT_EQ(system->piepser, 1);
    EXPECT_EQ(liste().size(), 6u);
    klick(6, false);
    EXPECT_EQ(liste(), (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
    // The picking line is drawn over in not-xor, then again in copy mode.
    flaeche.liste.clear();
    klick(17);                                 // the node above 6: 5 -> 6 -> 17? a walk or a neighbour
    const auto& p = flaeche.liste;
    EXPECT_TRUE(std::any_of(p.begin(), p.end(), [](const rprimitiv& q) {
        return q.art == tprimitivart::rastermodus && q.a == 1;  // not-XOR
    }));
    // Mode 36 and 14 draw the line and the numbers.
    const auto bild = zeichnen(tdarstellung::schnittknoten);
    EXPECT_GT(zaehle(bild, tprimitivart::linie), 0u);
    befehlausfuehren(413);
    EXPECT_EQ(d.darstellungsmodus, tdarstellung::schnittfuehrung);
    // 411 again: "neue Schnittführung festlegen" empties the list.
    dialoge.antworten.push_back(tdialogantwort().klick(id(7)));
    dialoge.antworten.push_back(tdialogantwort().klick(id(1)));
    befehlausfuehren(411);
    EXPECT_EQ(dialoge.laeufe.back().titel, "Bestätigen");
    EXPECT_TRUE(liste().empty());
    EXPECT_EQ(d.darstellungsmodus, tdarstellung::schnittknoten);
}

// 412 on a stationary file: the quantity, the values dialog with the
// fence, the diagram and the fence in the plan.
TEST_F(schnittbefehle, darstellen) {
    const std::string datei = beispiel("gleich.kvr", feld(2, 0, 0));
    ASSERT_TRUE(laden(datei));
    auto& d = ergebnisdaten;
    auto& s = schnittobjekt;
    // No section yet: the message, nothing else.
    befehlausfuehren(412);
    ASSERT_FALSE(boxen.gezeigt.empty());
    EXPECT_EQ(boxen.gezeigt.back(), "Fehler|Keine Schnittführung festgelegt !||   OK   |");
    s.anzpotknoten = 3;
    s.potknoten[1] = 12;
    s.potknoten[2] = 13;
    s.potknoten[3] = 14;
    // Quantity: "Potential" (item 2); values dialog: OK (item 24).
    dialoge.antworten.push_back(tdialogantwort().klick(id(2)));
    dialoge.antworten.push_back(tdialogantwort().klick(id(24)));
    befehlausfuehren(412);
    ASSERT_GE(dialoge.laeufe.size(), 2u);
    EXPECT_EQ(dialoge.laeufe[dialoge.laeufe.size() - 2].titel, "Auswählen");
    EXPECT_EQ(dialoge.laeufe.back().titel, "Werte im Schnitt");
    EXPECT_EQ(s.art_ext, 1);
    EXPECT_EQ(d.darstellungsmodus, tdarstellung::schnitt);
    EXPECT_EQ(s.mywerte[1], d.potential[12]);
    EXPECT_GT(zaehle(zeichnen(tdarstellung::schnitt), tprimitivart::linie), 0u);
    // F9 refits the diagram's window.
    s.xm1schn = 7;
    befehlausfuehren(601);
    EXPECT_EQ(s.xm1schn, -0.05 * s.abstd[3]);
    // The fence: a filled quadrilateral per segment in the fill colour.
    auswertungseinstellungen.zaundarstellung = 5;
    const auto zaun = zeichnen(tdarstellung::schnitt);
    const rcolor_ext fuell = auswertungseinstellungen.zaunfuellfarbe;
    EXPECT_EQ(std::count_if(zaun.begin(), zaun.end(),
                            [&](const rprimitiv& q) { return q.art == tprimitivart::polygon && q.farbe == fuell; }),
              2);
    // Saved with the evaluation file and read back: the section and its
    // picture come again.
    boxen.gezeigt.clear();
    befehlausfuehren(102);
    EXPECT_TRUE(boxen.gezeigt.empty()) << boxen.gezeigt.front();
    s.allesnullsetzen();
    auswertungseinstellungen.zaundarstellung = 6;
    ASSERT_TRUE(laden(datei));
    EXPECT_EQ(liste(), (std::vector<std::int32_t>{12, 13, 14}));
    EXPECT_EQ(s.art_ext, 1);
    EXPECT_EQ(auswertungseinstellungen.zaundarstellung, 5);
    EXPECT_EQ(d.darstellungsmodus, tdarstellung::schnitt);
    EXPECT_EQ(s.mywerte[3], d.potential[14]);
}

// All times of a well field: one curve per time, the arrays afterwards at
// the initial state; a second paint reads nothing.
TEST_F(schnittbefehle, allezeiten) {
    ASSERT_TRUE(laden(beispiel("brunnen.kvr", feld(6, 1, 3))));
    auto& d = ergebnisdaten;
    auto& s = schnittobjekt;
    for (std::int32_t k : {1, 2, 3, 4}) {
        s.potknoten[static_cast<std::size_t>(k)] = 22 + k;   // the middle row
    }
    s.anzpotknoten = 4;
    // "A&lle Zeiten darstellen" (item 2), "Potential" (2), OK of the values dialog (17).
    dialoge.antworten.push_back(tdialogantwort().klick(id(2)));
    dialoge.antworten.push_back(tdialogantwort().klick(id(2)));
    dialoge.antworten.push_back(tdialogantwort().klick(id(17)));
    befehlausfuehren(412);
    EXPECT_EQ(d.darstellungsmodus, tdarstellung::schnittallezeiten);
    EXPECT_EQ(s.aktu_alle, 1);
    const auto bild = zeichnen(tdarstellung::schnittallezeiten);
    ASSERT_EQ(schnittzeiten.zeiten.size(), 4u);
    for (std::size_t t = 0; t < 4; ++t) {
        for (std::int32_t i = 1; i <= 4; ++i) {
            const auto k = static_cast<std::int32_t>(22 + i);
            const rbeispielvorgabe v = feld(6, 1, 3);
            EXPECT_DOUBLE_EQ(schnittzeiten.werte[t][static_cast<std::size_t>(i)],
                             beispielpotential(v, beispielx(v, k), beispiely(v, k), schnittzeiten.zeiten[t]));
        }
    }
    EXPECT_EQ(d.lesezeit, 0);
    EXPECT_EQ(d.aktuellezeit, 0);
    EXPECT_EQ(d.potential[23], d.potentialstart[23]);
    EXPECT_GT(zaehle(bild, tprimitivart::linie), 0u);
    // The same lines again, from the kept values.
    const auto linien = [](const std::vector<rprimitiv>& p) {
        std::vector<rprimitiv> l;
        std::copy_if(p.begin(), p.end(), std::back_inserter(l),
                     [](const rprimitiv& q) { return q.art == tprimitivart::linie; });
        return l;
    };
    const auto zweites = zeichnen(tdarstellung::schnittallezeiten);
    EXPECT_TRUE(linien(zweites) == linien(bild));
}

// A file written anew under the same name and time (a copy keeps the time of
// its source) shows its own values, not those kept from the one before:
// loading drops the section and what it kept.
TEST_F(schnittbefehle, allezeiteneinerneugeschriebenendatei) {
    const std::string datei = beispiel("brunnen.kvr", feld(6, 1, 3));
    const auto zeit = std::filesystem::last_write_time(datei);
    auto& s = schnittobjekt;
    const auto allezeiten = [&] {
        for (std::int32_t k : {1, 2, 3, 4}) {
            s.potknoten[static_cast<std::size_t>(k)] = 22 + k;
        }
        s.anzpotknoten = 4;
        dialoge.antworten.push_back(tdialogantwort().klick(id(2)));
        dialoge.antworten.push_back(tdialogantwort().klick(id(2)));
        dialoge.antworten.push_back(tdialogantwort().klick(id(17)));
        befehlausfuehren(412);
        (void)zeichnen(tdarstellung::schnittallezeiten);
    };
    ASSERT_TRUE(laden(datei));
    allezeiten();
    ASSERT_EQ(schnittzeiten.zeiten.size(), 4u);
    const rbeispielvorgabe zwei = feld(6, 2, 3);
    (void)beispiel("brunnen.kvr", zwei);
    std::filesystem::last_write_time(datei, zeit);
    ASSERT_TRUE(laden(datei));
    EXPECT_EQ(s.anzpotknoten, 0);
    EXPECT_TRUE(schnittzeiten.zeiten.empty());
    allezeiten();
    ASSERT_EQ(schnittzeiten.zeiten.size(), 4u);
    for (std::size_t t = 0; t < 4; ++t) {
        for (std::int32_t i = 1; i <= 4; ++i) {
            const auto k = static_cast<std::int32_t>(22 + i);
            EXPECT_DOUBLE_EQ(schnittzeiten.werte[t][static_cast<std::size_t>(i)],
                             beispielpotential(zwei, beispielx(zwei, k), beispiely(zwei, k), schnittzeiten.zeiten[t]))
                << "time " << t << " node " << k;
        }
    }
}

// The section's commands with dialogs answered by their texts.
class schnittplanbefehle : public tmalertest {
protected:
    tplandialoge dialoge;
    void SetUp() override {
        tmalertest::SetUp();
        dialoge.messbar = false;
        dienste.setze(&dialoge);
        auswertungseinstellungenzuruecksetzen();
        schnittobjekt.allesnullsetzen();
    }
};

// "&Globale Zustandsgrößen holen" takes the extremes of all times only when
// they were determined: a file whose time list ends with 0 leaves them
// undetermined, and the window typed stays.
TEST_F(schnittplanbefehle, globalezustandsgroessen) {
    const struct {
        const char* name;
        bool endwert;
        bool bestimmt;
    } faelle[] = {{"ende -1", true, true}, {"ende 0", false, false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        rbeispielvorgabe v = feld(6, 1, 3);
        v.endwert = f.endwert;
        std::vector<unsigned char> bytes = beispieldatei(v);
        if (!f.endwert) {
            bytes.insert(bytes.end(), 8, 0);  // the time 0.0
        }
        const std::string datei = (ordner / (std::string(f.endwert ? "minuseins" : "null") + ".kvr")).string();
        {
            std::ofstream o(datei, std::ios::binary);
            o.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        }
        ASSERT_TRUE(laden(datei));
        ASSERT_EQ(projekt.zeitliste.GetCount(), 3);
        ASSERT_EQ((allezeiten.allezeitenzustand & 1) != 0, f.bestimmt);
        auto& s = schnittobjekt;
        for (std::int32_t k : {1, 2, 3, 4}) {
            s.potknoten[static_cast<std::size_t>(k)] = 22 + k;
        }
        s.anzpotknoten = 4;
        // The current time, the potential; in the values dialog the y range
        // 1e6 .. -1e6 typed, then the button; OK in the dialog shown again.
        dialoge.knopf("A&ktuelle Zeit darstellen");
        dialoge.knopf("Potential");
        dialoge.plan([](const rdialoglauf& l) {
            return tdialogantwort()
                .text(tplandialoge::id(l,
                                       "minimale Zustandsgr\xC3\xB6\xC3\x9F"
                                       "e:",
                                       1),
                      "1e6")
                .text(tplandialoge::id(l,
                                       "maximale Zustandsgr\xC3\xB6\xC3\x9F"
                                       "e:",
                                       1),
                      "-1e6")
                .klick(tplandialoge::id(l,
                                        "&Globale Zustandsgr\xC3\xB6\xC3\x9F"
                                        "en holen"));
        });
        dialoge.knopf("&OK");
        befehlausfuehren(412);
        ASSERT_EQ(dialoge.laeufe.back().titel, "Werte im Schnitt");
        EXPECT_EQ(ergebnisdaten.darstellungsmodus, tdarstellung::schnitt);
        // The dialog shown again holds the range the button left.
        const rdialoglauf& wieder = dialoge.laeufe.back();
        const auto feldtext = [&](const std::string& name) {
            return ohneblanks(wieder.elemente
                                  .at(static_cast<std::size_t>(
                                      std::distance(wieder.elemente.begin(),
                                                    std::find_if(wieder.elemente.begin(), wieder.elemente.end(),
                                                                 [&](const rsteuerelement& e) {
                                                                     return ohneblanks(e.text) == name;
                                                                 })) +
                                      1))
                                  .text);
        };
        EXPECT_EQ(feldtext("minimale Zustandsgr\xC3\xB6\xC3\x9F"
                           "e:"),
                  ohneblanks(wertstr(f.bestimmt ? allezeiten.potentialmin : 1e6)));
        EXPECT_EQ(feldtext("maximale Zustandsgr\xC3\xB6\xC3\x9F"
                           "e:"),
                  ohneblanks(wertstr(f.bestimmt ? allezeiten.potentialmax : -1e6)));
        EXPECT_LT(allezeiten.potentialmin, allezeiten.potentialmax);
    }
}

// Heat results: the same commands one row higher (309 to 311, 501), no
// quantity dialog, the node value as " Temperatur".
TEST_F(schnittbefehle, waerme) {
    rbeispielvorgabe v = feld(1, 0, 2);
    v.kennung = "WUZONEUWIN95_03";
    v.waerme = true;
    ASSERT_TRUE(laden(beispiel("waerme.kvr", v)));
    auto& d = ergebnisdaten;
    auto& s = schnittobjekt;
    ASSERT_FALSE(d.stroemungsdaten);
    dialoge.antworten.push_back(tdialogantwort().klick(id(7)));
    befehlausfuehren(309);
    EXPECT_EQ(d.darstellungsmodus, tdarstellung::schnittknoten);
    klick(1);
    klick(3);
    EXPECT_EQ(liste(), (std::vector<std::int32_t>{1, 2, 3}));
    befehlausfuehren(311);
    EXPECT_EQ(d.darstellungsmodus, tdarstellung::schnittfuehrung);
    // "A&ktuelle Zeit darstellen" (item 1), then OK of the values dialog (24).
    dialoge.antworten.push_back(tdialogantwort().klick(id(1)));
    dialoge.antworten.push_back(tdialogantwort().klick(id(24)));
    befehlausfuehren(310);
    EXPECT_EQ(d.darstellungsmodus, tdarstellung::schnitt);
    EXPECT_EQ(s.getwertstr(), " Temperatur");
    EXPECT_EQ(s.mywerte[3], d.potential[3]);
    s.xm2schn = 5;
    befehlausfuehren(501);
    EXPECT_GT(s.xm2schn, s.abstd[3]);
    EXPECT_EQ(system->piepser, 0);
}

}  // namespace

namespace {

// "Wassermenge im Schnitt" in the section's dialog of a kind-6 file: the box
// with the time and the flow, then the dialog again, left by Abbruch. Not
// offered for kind 5.
TEST_F(schnittbefehle, wassermengeimschnitt) {
    ASSERT_TRUE(laden(beispiel("saeule.kvr", feld(6, 0, 2))));
    zeitanzeige = {};
    auto& s = schnittobjekt;
    for (std::int32_t j = 0; j <= 5; ++j) {
        s.potknoten[static_cast<std::size_t>(j + 1)] = j * 11 + 5;
    }
    s.anzpotknoten = 6;
    const std::size_t vorher = boxen.gezeigt.size();
    dialoge.antworten.push_back(tdialogantwort().klick(id(3)));
    dialoge.antworten.push_back(tdialogantwort().klick(id(4)));
    befehlausfuehren(412);
    const double q = s.schnittwassermenge(false).value_or(0);
    EXPECT_GT(q, 0);
    ASSERT_EQ(boxen.gezeigt.size(), vorher + 1);
    EXPECT_EQ(boxen.gezeigt.back(), "Info|Zeit = " + zeitstr(0) + "|Wassermenge durch den Schnitt = " +
                                        zahltext(q, 16, 0) + "||OK           |");
    EXPECT_TRUE(dialoge.antworten.empty());
    EXPECT_EQ(s.anzpotknoten, 6);
}

}  // namespace

namespace {

std::string dateitext(const std::string& name) {
    std::ifstream f(name, std::ios::binary);
    std::stringstream inhalt;
    inhalt << f.rdbuf();
    return inhalt.str();
}

// 414 writes the section file, 415 reads it back into an emptied section
// and shows its location (14); a file of another kind is refused with the
// section kept. The heat menu has the same commands at 312 and 313.
TEST_F(schnittbefehle, speichernundladen) {
    struct rfall {
        const char* name;
        bool waerme;
        int speichern, laden;
    };
    for (const rfall& f : {rfall{"stroemung", false, 414, 415}, rfall{"waerme", true, 312, 313}}) {
        SCOPED_TRACE(f.name);
        rbeispielvorgabe v = feld(5, 1, 0);
        if (f.waerme) {
            v.kennung = "WUZONEUWIN95_03";
            v.waerme = true;
        }
        ASSERT_TRUE(laden(beispiel(std::string(f.name) + ".kvr", v)));
        auto& d = ergebnisdaten;
        auto& s = schnittobjekt;
        s.anzpotknoten = 3;
        for (std::int32_t k : {1, 2, 3}) {
            s.potknoten[static_cast<std::size_t>(k)] = 22 + k;
        }
        s.xm1schn = 0.1;
        s.ym2schn = 1e-7;
        const std::string datei = (ordner / (std::string(f.name) + ".sch_kvr")).string();
        standarddialoge.dateiantworten.push_back({true, datei + std::string(1, '\0'), 1});
        befehlausfuehren(f.speichern);
        const std::string text = dateitext(datei);
        EXPECT_EQ(text, schnittdateitext(s));
        EXPECT_EQ(text.rfind("KRUVSCHN V01\r\n0\r\n", 0), 0u);
        EXPECT_EQ(s.schnittname, datei);
        s.allesnullsetzen();
        d.darstellungsmodus = tdarstellung::netz;
        standarddialoge.dateiantworten.push_back({true, datei + std::string(1, '\0'), 1});
        befehlausfuehren(f.laden);
        EXPECT_EQ(liste(), (std::vector<std::int32_t>{23, 24, 25}));
        EXPECT_EQ(s.xm1schn, 0.1);
        EXPECT_EQ(s.ym2schn, 1e-7);
        EXPECT_EQ(d.darstellungsmodus, tdarstellung::schnittfuehrung);
        // Another kind of file: the box, the section and the picture kept.
        std::ofstream(datei, std::ios::binary) << "KRUVZEIT V02\r\n" << text.substr(14);
        const std::size_t vorher = boxen.gezeigt.size();
        d.darstellungsmodus = tdarstellung::netz;
        standarddialoge.dateiantworten.push_back({true, datei + std::string(1, '\0'), 1});
        befehlausfuehren(f.laden);
        ASSERT_EQ(boxen.gezeigt.size(), vorher + 1);
        EXPECT_EQ(boxen.gezeigt.back(), "Fehler|Datei ungeeignet !||  OK  |");
        EXPECT_EQ(liste(), (std::vector<std::int32_t>{23, 24, 25}));
        EXPECT_EQ(d.darstellungsmodus, tdarstellung::netz);
    }
    EXPECT_EQ(system->piepser, 0);
}

// "ASCII-Daten " in the fence's values dialog (412, the current time,
// potential): the table beside the result file with the ".txt" ending.
TEST_F(schnittbefehle, asciidaten) {
    const std::string ergebnis = beispiel("tabelle.kvr", feld(5, 1, 0));
    ASSERT_TRUE(laden(ergebnis));
    auto& s = schnittobjekt;
    s.anzpotknoten = 4;
    for (std::int32_t k : {1, 2, 3, 4}) {
        s.potknoten[static_cast<std::size_t>(k)] = 22 + k;
    }
    asciiexport = {};
    const std::string datei = (ordner / "werte.txt").string();
    standarddialoge.dateiantworten.push_back({true, datei + std::string(1, '\0'), 1});
    // "A&ktuelle Zeit darstellen", "Potential", "ASCII-Daten " of the values dialog.
    dialoge.antworten.push_back(tdialogantwort().klick(id(1)));
    dialoge.antworten.push_back(tdialogantwort().klick(id(2)));
    dialoge.antworten.push_back(tdialogantwort().klick(id(26)));
    befehlausfuehren(412);
    EXPECT_TRUE(dialoge.antworten.empty());
    EXPECT_EQ(asciiexport.asciiexportname, datei);
    const std::string text = dateitext(datei);
    EXPECT_EQ(text, schnittasciitext(s));
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 6);
    EXPECT_EQ(text.rfind("t = ", 0), 0u);
}

}  // namespace

}  // namespace schnitt_test
