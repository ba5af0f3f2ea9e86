/*
 * Checks the reader of result files against files built by the generator. A test takes generated
 * bytes, may change a number in them or cut them short, writes them to pfad and loads them. Good
 * files must read back exactly, static part and time steps alike; faulty ones must be refused with
 * the right message. Many tests load a good file first and compare fingerabdruck before and after,
 * because a refusal has to leave the global data as it was. The recorded messages are shared by
 * all loads of a test, so loops clear them between cases.
 */
#include "results/ergebnisdatei.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <filesystem>
#include <fstream>
#include <limits>

#include "ergebnis_hilfe.h"
#include "base/parallel.h"
#include "results/zeitschritte.h"

namespace ergebnisdatei_test {

namespace {

constexpr std::string_view flusskennungen[] = {"KRUVNEUWIN95", "KRUVNEUWIN95_T", "RT4fuerDA1",
                                               "KRUVNEUWIN95_T02", "KRUVNEUWIN95_T03", "KRUVNEUWIN95_T04"};

// Gives the byte position where the named section begins. An unknown name marks the test as failed
// and returns 0, so the test runs on but cannot pass.
std::int64_t abschnitt(const std::vector<rbeispielabschnitt>& a, std::string_view name) {
    for (const auto& x : a) {
        if (x.name == name) {
            return x.anfang;
        }
    }
    ADD_FAILURE() << "no section " << name;
    return 0;
}

// Overwrites 4 bytes in the machine's own byte order; stelle + 4 must not pass the end of b.
// memcpy is used because a position in the file need not be aligned.
void ganzsetzen(std::vector<unsigned char>& b, std::int64_t stelle, std::int32_t w) {
    std::memcpy(b.data() + stelle, &w, 4);
}

void reellsetzen(std::vector<unsigned char>& b, std::int64_t stelle, double w) {
    std::memcpy(b.data() + stelle, &w, 8);
}

// 4 by 3 cells: 5 * 4 = 20 nodes and 24 elements, with five nodes to a row. Kinds from 4 on get
// three time steps, lower ones none; kind 5 for example gets feld 2 and three steps.
rbeispielvorgabe klein(std::string_view kennung, std::int32_t art) {
    rbeispielvorgabe v;
    v.kennung = kennung;
    v.systemart = art;
    v.nx = 4;
    v.ny = 3;
    v.feld = art % 3;
    v.zeitschritte = art >= 4 ? 3 : 0;
    return v;
}

// Every identifier and system kind, stationary and instationary, flow and
// heat/transport: the static part and every step read back exactly.
TEST_F(ergebnistest, liestallekennungenundsystemarten) {
    // 6 * 8 flow cases, 8 * 3 transport cases and 2 for the plain WUZONEUWIN95 make 74 files.
    std::vector<rbeispielvorgabe> faelle;
    for (auto k : flusskennungen) {
        for (std::int32_t art = 0; art <= 7; ++art) {
            faelle.push_back(klein(k, art));
        }
    }
    for (std::int32_t art = 0; art <= 7; ++art) {
        faelle.push_back(klein("WUZONEUWIN95_02", art));
        faelle.push_back(klein("WUZONEUWIN95_03", art));
        rbeispielvorgabe w = klein("WUZONEUWIN95_03", art);
        w.waerme = true;
        w.feld = 2;
        faelle.push_back(w);
    }
    for (std::int32_t schritte : {0, 2}) {
        rbeispielvorgabe t = klein("WUZONEUWIN95", 1);
        // klein gives kind 1 no steps, so the count is set by hand to cover a file without steps
        // and one with them.
        t.zeitschritte = schritte;
        t.feld = 2;
        faelle.push_back(t);
    }
    for (const auto& v : faelle) {
        SCOPED_TRACE(v.kennung + " Art " + std::to_string(v.systemart) + (v.waerme ? " Wärme" : ""));
        schreiben(v);
        ASSERT_TRUE(ladenmitzeiten());
        EXPECT_TRUE(umgebung.meldungen.empty());
        // This has to come before the first naechsterzeitschritt, which replaces the time 0 values
        // it compares.
        statischpruefen(v);
        if (!beispielstroemung(v)) {
            EXPECT_EQ(ergebnisdaten.waermedaten, v.waerme ? schalterja : schalternein);
        } else {
            EXPECT_EQ(ergebnisdaten.sicker, beispielsicker(v));
            EXPECT_EQ(ergebnisdaten.mitelementaktiv, beispielversion(v) >= 4 && (v.systemart == 0 || v.systemart == 4));
            EXPECT_EQ(mitwassergehalten(), v.systemart >= 6);
        }
        ASSERT_EQ(projekt.zeitliste.GetCount(), v.zeitschritte);
        for (std::int32_t i = 1; i <= v.zeitschritte; ++i) {
            ASSERT_TRUE(naechsterzeitschritt());
            EXPECT_EQ(ergebnisdaten.aktuellezeit, beispielzeit(v, i));
            zeitwertepruefen(v, beispielzeit(v, i), i);
        }
        // Past the last step the call must fail; for a file without steps this is the first call.
        EXPECT_FALSE(naechsterzeitschritt());
        // The next case expects an empty list after its own load.
        umgebung.meldungen.clear();
    }
}

TEST_F(ergebnistest, kennungmitleerzeichenodernullbytes) {
    for (bool leer : {false, true}) {
        rbeispielvorgabe v = klein("KRUVNEUWIN95_T03", 1);
        v.kennungmitleerzeichen = leer;
        auto bytes = beispieldatei(v);
        // The identifier has 16 characters, but a byte claiming 3 must not shorten it.
        bytes[0] = 3;                          // the length byte is ignored
        schreiben(bytes);
        EXPECT_TRUE(laden());
    }
    // The match is on the whole identifier and on case: the list holds an unknown version, lower
    // case, a proper beginning of valid ones, a valid one with a letter in front, and nothing at
    // all.
    constexpr struct {
        std::string_view kennung;
    } falsch[] = {{"KRUVNEUWIN95_T05"}, {"kruvneuwin95_t03"}, {"KRUVNEUWIN95_T0"}, {"XKRUVNEUWIN95_T03"}, {""}};
    const auto vorher = fingerabdruck();
    for (const auto& f : falsch) {
        SCOPED_TRACE(f.kennung);
        auto bytes = beispieldatei(klein("KRUVNEUWIN95_T03", 1));
        // Zero bytes 1 to 79 first, so a shorter wrong identifier keeps no tail of the valid one.
        std::memset(bytes.data() + 1, 0, 79);
        std::memcpy(bytes.data() + 1, f.kennung.data(), f.kennung.size());
        schreiben(bytes);
        umgebung.meldungen.clear();
        EXPECT_FALSE(laden());
        ASSERT_EQ(umgebung.meldungen.size(), 1u);
        EXPECT_EQ(umgebung.meldungen[0],
                  "Fehler|Datei wurde nicht von einem instationären|Grundwasserprogramm der QOR erzeugt !||&OK    |");
        EXPECT_EQ(fingerabdruck(), vorher);
    }
}

// Names of 1-byte characters in a file whose version has 2-byte ones: the
// file is read again from the start with 1-byte characters.
TEST_F(ergebnistest, einbytenamenwerdennachgelesen) {
    for (auto k : {"KRUVNEUWIN95_T03", "KRUVNEUWIN95_T04"}) {
        SCOPED_TRACE(k);
        rbeispielvorgabe v = klein(k, 6);
        v.einbytenamen = true;
        schreiben(v);
        ASSERT_TRUE(laden());
        // The first reading fails on the names, yet the user must hear nothing of it once the
        // second succeeds.
        EXPECT_TRUE(umgebung.meldungen.empty());
        EXPECT_EQ(ergebnisdaten.boeden[2].bezei, "Boden 2 äöü");
        statischpruefen(v);
    }
}

// A file cut at any section boundary, or one byte before it, is refused with
// a message and leaves the loaded data as it was. Cut inside the steps, it
// loads with the whole steps indexed.
TEST_F(ergebnistest, abgeschnittenedatei) {
    std::vector<rbeispielvorgabe> faelle;
    for (auto k : flusskennungen) {
        faelle.push_back(klein(k, 4));
        faelle.push_back(klein(k, 6));
    }
    for (auto k : {"WUZONEUWIN95", "WUZONEUWIN95_02", "WUZONEUWIN95_03"}) {
        faelle.push_back(klein(k, 4));
    }
    for (rbeispielvorgabe v : faelle) {
        const std::string k = v.kennung + " Art " + std::to_string(v.systemart);
        // Two steps replace the three from klein, which the step size computed below relies on.
        v.zeitschritte = 2;
        std::vector<rbeispielabschnitt> abschnitte;
        const auto ganz = beispieldatei(v, &abschnitte);
        const std::int64_t ersteschritt = abschnitt(abschnitte, "zeit");
        std::vector<std::int64_t> schnitte;
        for (const auto& a : abschnitte) {
            schnitte.push_back(a.anfang);
            if (a.anfang > 0) {
                schnitte.push_back(a.anfang - 1);
            }
        }
        // A cut within the first step: the 8 bytes of its time are whole, its values break off
        // after 3, so no step counts.
        schnitte.push_back(ersteschritt + 8 + 3);
        for (const std::int64_t schnitt : schnitte) {
            SCOPED_TRACE(k + " bei " + std::to_string(schnitt));
            // Load another good file anew for each cut, since a cut behind the static part loads
            // and replaces the data.
            schreiben(beispieldatei(klein("KRUVNEUWIN95_T02", 1)));
            ASSERT_TRUE(laden());
            const auto vorher = fingerabdruck();
            schreiben(std::vector<unsigned char>(ganz.begin(), ganz.begin() + schnitt));
            umgebung.meldungen.clear();
            // A cut exactly at the first step already loads: the static part is whole and the time
            // list is empty.
            if (schnitt < ersteschritt) {
                EXPECT_FALSE(laden());
                ASSERT_EQ(umgebung.meldungen.size(), 1u);
                EXPECT_EQ(umgebung.meldungen[0].rfind("Fehler|", 0), 0u);
                EXPECT_EQ(fingerabdruck(), vorher);
            } else {
                ASSERT_TRUE(ladenmitzeiten());
                const std::int64_t schritt = (abschnitt(abschnitte, "ende") - ersteschritt) / 2;   // with its time
                // Whole steps before the cut: at the start of the second step this gives 1, one
                // byte earlier 0, at the end 2.
                const std::int64_t ganze = (schnitt - ersteschritt) / schritt;
                EXPECT_EQ(projekt.zeitliste.GetCount(), std::min<std::int64_t>(ganze, 2));
                statischpruefen(v);
            }
        }
    }
}

TEST_F(ergebnistest, anzahlenueberkapazitaet) {
    rbeispielvorgabe v = klein("KRUVNEUWIN95_T03", 6);
    std::vector<rbeispielabschnitt> a;
    const auto gut = beispieldatei(v, &a);
    // The section starts with the number of elements, followed 4 bytes later by that of the nodes.
    const std::int64_t anzahlen = abschnitt(a, "anzahlen");
    const std::int64_t boeden = abschnitt(a, "sicker") + 4;
    const std::int64_t tabelle = abschnitt(a, "bodentabellen");
    struct rfall {
        std::int64_t stelle;
        std::int32_t wert;
        std::string meldung;
    };
    // Values one above the limits of 225000, 50 and 20, and the largest 32-bit number, which must
    // give the same refusal.
    const rfall faelle[] = {
        {anzahlen, 225001, "Anzahl der Elemente zu groß !! |aktuell = 225001  maximal = 225000 |"},
        {anzahlen + 4, 225001, "Anzahl der Knoten zu groß !! |aktuell = 225001  maximal = 225000 |"},
        {boeden, 51, "Anzahl der Böden zu groß !! |aktuell = 51  maximal = 50 |"},
        {tabelle, 21, "Anzahl der Tabellenpunkte zu groß !! |aktuell = 21  maximal = 20 |"},
        {anzahlen, std::numeric_limits<std::int32_t>::max(),
         "Anzahl der Elemente zu groß !! |aktuell = 2147483647  maximal = 225000 |"},
    };
    // This file has another identifier and kind than the faulty ones, so parts taken over from
    // them could show in the fingerprint.
    schreiben(beispieldatei(klein("KRUVNEUWIN95_T04", 5)));
    ASSERT_TRUE(laden());
    const auto vorher = fingerabdruck();
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.meldung);
        auto bytes = gut;
        ganzsetzen(bytes, f.stelle, f.wert);
        schreiben(bytes);
        umgebung.meldungen.clear();
        EXPECT_FALSE(laden());
        ASSERT_EQ(umgebung.meldungen.size(), 1u);
        EXPECT_EQ(umgebung.meldungen[0], "Fehler|" + f.meldung + "|OK      |");
        EXPECT_EQ(fingerabdruck(), vorher);
    }
}

TEST_F(ergebnistest, transportmitzuvielenboeden) {
    rbeispielvorgabe v = klein("WUZONEUWIN95_03", 1);
    std::vector<rbeispielabschnitt> a;
    auto bytes = beispieldatei(v, &a);
    ganzsetzen(bytes, abschnitt(a, "boeden"), 51);
    schreiben(bytes);
    EXPECT_FALSE(laden());
    ASSERT_EQ(umgebung.meldungen.size(), 1u);
    EXPECT_NE(umgebung.meldungen[0].find("Anzahl der Böden zu groß !! |aktuell = 51  maximal = 50 |"),
              std::string::npos);
    // Versions 1 and 2 take the largest soil number of the elements.
    rbeispielvorgabe w = klein("WUZONEUWIN95_02", 1);
    bytes = beispieldatei(w, &a);
    // Soil number of element 1: an element is 16 bytes, three node numbers and then the soil.
    // Putting 51 here raises the largest number found above the limit of 50.
    ganzsetzen(bytes, abschnitt(a, "elemente") + 12, 51);
    schreiben(bytes);
    umgebung.meldungen.clear();
    EXPECT_FALSE(laden());
    ASSERT_EQ(umgebung.meldungen.size(), 1u);
    EXPECT_NE(umgebung.meldungen[0].find("Anzahl der Böden zu groß"), std::string::npos);
}

TEST_F(ergebnistest, ungueltigewerte) {
    const rbeispielvorgabe v = klein("KRUVNEUWIN95_T04", 4);
    std::vector<rbeispielabschnitt> a;
    const auto gut = beispieldatei(v, &a);
    const std::int64_t elemente = abschnitt(a, "elemente");
    const std::int64_t knoten = abschnitt(a, "knoten");
    // Bytes per node for this kind, with x at 0 and y at 8; x of node 3 therefore lies at 2 * 40 =
    // 80.
    constexpr std::int64_t knotensatz = 40;
    // The highest valid node and soil number; the cases use 0 and these plus 1 as the nearest
    // invalid ones.
    const std::int32_t n = beispielknotenanzahl(v);
    const std::int32_t s = v.boeden;
    struct rfall {
        std::string name;
        std::function<void(std::vector<unsigned char>&)> aendern;
        std::string text;
    };
    // Element e begins at 16 * (e - 1), so 16 * 4 + 8 is the third node of element 5. The messages
    // count elements and nodes from 1, as the arrays do.
    const rfall faelle[] = {
        {"Knoten 0", [&](auto& b) { ganzsetzen(b, elemente, 0); }, "Element 1: Knotennummer außerhalb des Bereichs !|"},
        {"Knoten N+1", [&](auto& b) { ganzsetzen(b, elemente + 16 * 4 + 8, n + 1); },
         "Element 5: Knotennummer außerhalb des Bereichs !|"},
        {"Knoten negativ", [&](auto& b) { ganzsetzen(b, elemente + 16 * 2 + 4, -3); },
         "Element 3: Knotennummer außerhalb des Bereichs !|"},
        {"Boden 0", [&](auto& b) { ganzsetzen(b, elemente + 12, 0); }, "Element 1: Bodennummer außerhalb des Bereichs !|"},
        {"Boden S+1", [&](auto& b) { ganzsetzen(b, elemente + 16 + 12, s + 1); },
         "Element 2: Bodennummer außerhalb des Bereichs !|"},
        {"Entartet", [&](auto& b) {
             // Node 2 onto node 1: element 1 (1, 2, 7) loses its area.
             reellsetzen(b, knoten + knotensatz, beispielx(v, 1));
         }, "Element 1 hat die Fläche 0 !|"},
        {"Kollinear", [&](auto& b) {
             // Node 7 (upper right of cell 1) onto the line through nodes 1 and 2.
             reellsetzen(b, knoten + 6 * knotensatz + 8, 0.0);
         }, "Element 1 hat die Fläche 0 !|"},
        {"NaN", [&](auto& b) { reellsetzen(b, knoten + 8, std::numeric_limits<double>::quiet_NaN()); },
         "Knoten 1: Koordinate ist keine Zahl !|"},
        {"Unendlich", [&](auto& b) { reellsetzen(b, knoten + 2 * knotensatz, -std::numeric_limits<double>::infinity()); },
         "Knoten 3: Koordinate ist keine Zahl !|"},
        {"Negative Liste", [&](auto& b) { ganzsetzen(b, abschnitt(a, "anzahlen") + 8, -1); }, "Negative Anzahl in der Datei !|"},
        {"Lange Liste", [&](auto& b) { ganzsetzen(b, abschnitt(a, "anzahlen") + 8, 200000000); }, "Datei endet vorzeitig !|"},
    };
    schreiben(beispieldatei(klein("KRUVNEUWIN95_T02", 2)));
    ASSERT_TRUE(laden());
    const auto vorher = fingerabdruck();
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // A fresh copy keeps the fault of one case out of the next.
        auto bytes = gut;
        f.aendern(bytes);
        schreiben(bytes);
        umgebung.meldungen.clear();
        EXPECT_FALSE(laden());
        ASSERT_EQ(umgebung.meldungen.size(), 1u);
        EXPECT_EQ(umgebung.meldungen[0], "Fehler|Datei " + pfad + "|ist fehlerhaft !|" + f.text + "|OK      |");
        EXPECT_EQ(fingerabdruck(), vorher);
    }
}

TEST_F(ergebnistest, falschesystemart) {
    // Kinds 0 to 7 are valid; -1 and 8 lie directly beside that range.
    for (std::int32_t art : {-1, 8, 100}) {
        for (auto k : {"KRUVNEUWIN95_T04", "WUZONEUWIN95_03"}) {
            SCOPED_TRACE(std::string(k) + " " + std::to_string(art));
            std::vector<rbeispielabschnitt> a;
            auto bytes = beispieldatei(klein(k, 1), &a);
            ganzsetzen(bytes, abschnitt(a, "systemart"), art);
            schreiben(bytes);
            umgebung.meldungen.clear();
            EXPECT_FALSE(laden());
            ASSERT_EQ(umgebung.meldungen.size(), 1u);
            EXPECT_EQ(umgebung.meldungen[0], "Fehler|Datei " + pfad + " |nicht vom geeigneten Typ||  OK  |");
            umgebung.meldungen.clear();
            // Read silently, the same file is refused too but no message is recorded.
            EXPECT_FALSE(laden(true));
            EXPECT_TRUE(umgebung.meldungen.empty());
        }
    }
}

TEST_F(ergebnistest, geaendertefehlendedatei) {
    schreiben(klein("KRUVNEUWIN95_T04", 1));
    ASSERT_TRUE(laden());
    // A stored time stamp that differs by 1 stands for a file changed since loading; reopening it
    // must then fail.
    projektaendern().ladedateialter += 1;
    tbufstream s;
    EXPECT_FALSE(ergebnisdateioeffnen(s, false));
    ASSERT_EQ(umgebung.meldungen.size(), 1u);
    EXPECT_EQ(umgebung.meldungen[0], "Fehler|Datei " + pfad +
                                         "|wurde zwischenzeitlich geändert !|Datei muß neu geladen werden !||OK      |");
    // With the file gone, a full load reports a failed opening instead of a change.
    std::filesystem::remove(pfad);
    umgebung.meldungen.clear();
    EXPECT_FALSE(laden());
    ASSERT_EQ(umgebung.meldungen.size(), 1u);
    EXPECT_EQ(umgebung.meldungen[0], "Fehler|Datei " + pfad + "|kann nicht geöffnet werden !||OK      |");
}

// The model takes a file's name and time stamp only when it is read whole;
// a refused file (foreign, missing, cut short) leaves those of the loaded one.
TEST_F(ergebnistest, nameerstnachdemlesen) {
    // Marks that must vanish after the successful load below.
    projektaendern().ergebnisdateiname = "vorher.kvr";
    projektaendern().ladedateialter = 7;
    const auto bytes = beispieldatei(klein("KRUVNEUWIN95_T04", 1));
    schreiben(bytes);
    ASSERT_TRUE(laden(true));
    EXPECT_EQ(projekt.ergebnisdateiname, pfad);
    EXPECT_EQ(projekt.ladedateialter, dateialter(pfad));
    const std::int64_t alter = projekt.ladedateialter;
    const std::string fremd = pfad + ".fremd.kvr", kurz = pfad + ".kurz.kvr";
    std::ofstream(fremd) << "kein Ergebnis";
    // The temporary stream closes at the end of the statement, so the half file is written out
    // before the loop reads it.
    std::ofstream(kurz, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size() / 2));
    for (const std::string& name : {fremd, kurz, pfad + ".fehlt.kvr"}) {
        SCOPED_TRACE(name);
        tbufstream s;
        EXPECT_FALSE(ergebnisdateilesen(s, name, projektaendern(), true));
        EXPECT_FALSE(s.offen());
        EXPECT_EQ(projekt.ergebnisdateiname, pfad);
        EXPECT_EQ(projekt.ladedateialter, alter);
    }
    // TearDown removes pfad alone, so these two go here.
    std::filesystem::remove(fremd);
    std::filesystem::remove(kurz);
}

// A name length that is wrong with 2-byte and with 1-byte characters: the
// second reading fails too, and the user is told. Flow and transport files
// refuse a length above 255 and a negative one alike.
TEST_F(ergebnistest, namenlaengefalsch) {
    struct rfall {
        const char* kennung;
        const char* abschnitt;
        std::int64_t versatz;                  // of the first name's length in the section
        std::int32_t laenge;
    };
    // In a flow file the section starts with the first name's length; in a transport file the
    // 4-byte number of soils comes first.
    const rfall faelle[] = {
        {"KRUVNEUWIN95_T04", "bodennamen", 0, 300},
        {"KRUVNEUWIN95_T04", "bodennamen", 0, -1},
        {"WUZONEUWIN95_03", "boeden", 4, 300},
        {"WUZONEUWIN95_03", "boeden", 4, -1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.kennung) + " " + std::to_string(f.laenge));
        umgebung.meldungen.clear();
        std::vector<rbeispielabschnitt> a;
        auto bytes = beispieldatei(klein(f.kennung, 2), &a);
        ganzsetzen(bytes, abschnitt(a, f.abschnitt) + f.versatz, f.laenge);
        schreiben(bytes);
        EXPECT_FALSE(laden());
        ASSERT_EQ(umgebung.meldungen.size(), 1u);
        EXPECT_EQ(umgebung.meldungen[0],
                  "Fehler|Datei " + pfad + "|ist fehlerhaft !|Fehlerhafte Länge eines Bodennamens !||OK      |");
    }
}

// A transport file leaves the node velocities of an earlier flow file.
TEST_F(ergebnistest, transportlaesstknotenwerte) {
    schreiben(klein("KRUVNEUWIN95_T04", 1));
    ASSERT_TRUE(laden());
    const double v = ergebnisdaten.knotenv[3];
    // With 0 here the comparison below would also hold for cleared values.
    ASSERT_GT(v, 0.0);
    schreiben(klein("WUZONEUWIN95_03", 1));
    ASSERT_TRUE(laden());
    EXPECT_EQ(ergebnisdaten.knotenv[3], v);
    EXPECT_FALSE(ergebnisdaten.stroemungsdaten);
}

// Exactly 225000 nodes and elements load.
TEST_F(ergebnistest, volleKapazitaet) {
    rbeispielvorgabe v;
    v.nx = 375;
    v.ny = 300;
    // The grid alone has 376 * 301 = 113176 nodes, so 111824 are added to reach 225000; the
    // elements come out as 375 * 300 * 2 = 225000.
    v.zusatzknoten = maxknoten - 376 * 301;
    v.systemart = 5;
    v.feld = 1;
    ASSERT_EQ(beispielelementanzahl(v), maxelemente);
    ASSERT_EQ(beispielknotenanzahl(v), maxknoten);
    ASSERT_TRUE(beispieldateischreiben(v, pfad));
    ASSERT_TRUE(laden());
    EXPECT_EQ(ergebnisdaten.kel, maxelemente);
    EXPECT_EQ(ergebnisdaten.kkn, maxknoten);
    // Index maxknoten is the last valid one, as counting starts at 1; this and the entries below
    // catch an end cut off by one.
    EXPECT_EQ(ergebnisdaten.knotenx[maxknoten], beispielx(v, maxknoten));
    EXPECT_EQ(ergebnisdaten.elementknoten[3 * maxelemente], beispielelementknoten(v, maxelemente, 2));
    EXPECT_EQ(ergebnisdaten.potential[maxknoten], beispielpotential(v, beispielx(v, maxknoten), beispiely(v, maxknoten), 0));
    // The last element touches the right edge of the mesh, so its cached xmax is the full width.
    EXPECT_EQ(ergebnisdaten.elementcache[maxelemente].xmax, v.breite);
}

}  // namespace

// Files with two faults: the fault a read meets first is the one reported,
// alone, and the arrays stay as they were, wherever the mesh is checked.
TEST_F(ergebnistest, zweifehlerdererstezaehlt) {
    const rbeispielvorgabe v = klein("KRUVNEUWIN95_T04", 4);
    std::vector<rbeispielabschnitt> a;
    const auto gut = beispieldatei(v, &a);
    const std::int64_t elemente = abschnitt(a, "elemente");
    const std::int64_t knoten = abschnitt(a, "knoten");
    const std::int64_t boeden = abschnitt(a, "sicker") + 4;
    constexpr std::int64_t knotensatz = 40;
    const auto nan = std::numeric_limits<double>::quiet_NaN();
    // Node number 0 as first node of element e; element 2 is changed at 16 bytes.
    const auto knotennummer = [&](auto& b, std::int32_t e) { ganzsetzen(b, elemente + 16 * (e - 1), 0); };
    // Moves node 2 onto node 1, which takes the area of element 1.
    const auto entartet = [&](auto& b) { reellsetzen(b, knoten + knotensatz, beispielx(v, 1)); };
    struct rfall {
        std::string name;
        std::function<void(std::vector<unsigned char>&)> aendern;
        std::int64_t schnitt;                  // the file cut there, 0 for whole
        std::string text;                      // the whole message
    };
    const std::string fehlerhaft = "Fehler|Datei " + pfad + "|ist fehlerhaft !|";
    // The reported fault follows the order in the file: elements before nodes, nodes before the
    // soils. In the first case element 2 is faulty and the file ends 5 bytes into the nodes, so
    // the element is named and the early end is not.
    const rfall faelle[] = {
        {"Knotennummer, Knoten abgeschnitten", [&](auto& b) { knotennummer(b, 2); }, knoten + 5,
         fehlerhaft + "Element 2: Knotennummer außerhalb des Bereichs !||OK      |"},
        {"Knotennummer, Böden abgeschnitten", [&](auto& b) { knotennummer(b, 3); }, boeden + 2,
         fehlerhaft + "Element 3: Knotennummer außerhalb des Bereichs !||OK      |"},
        {"Knotennummer, Koordinate", [&](auto& b) {
             knotennummer(b, 5);
             reellsetzen(b, knoten, nan);
         }, 0, fehlerhaft + "Element 5: Knotennummer außerhalb des Bereichs !||OK      |"},
        {"Koordinate, zu viele Böden", [&](auto& b) {
             // Offset 2 * 40 + 8 = 88 is y of node 3.
             reellsetzen(b, knoten + 2 * knotensatz + 8, nan);
             ganzsetzen(b, boeden, 51);
         }, 0, fehlerhaft + "Knoten 3: Koordinate ist keine Zahl !||OK      |"},
        {"Zu viele Böden, Werte abgeschnitten", [&](auto& b) { ganzsetzen(b, boeden, 51); },
         abschnitt(a, "potentiale") + 3, "Fehler|Anzahl der Böden zu groß !! |aktuell = 51  maximal = 50 ||OK      |"},
        {"Entartet, zu viele Tabellenpunkte", [&](auto& b) {
             entartet(b);
             ganzsetzen(b, abschnitt(a, "durchlaessigkeitzeit"), 21);
         }, 0, fehlerhaft + "Element 1 hat die Fläche 0 !||OK      |"},
        {"Entartet, Namenlänge", [&](auto& b) {
             entartet(b);
             ganzsetzen(b, abschnitt(a, "bodennamen"), 300);
         }, 0, fehlerhaft + "Element 1 hat die Fläche 0 !||OK      |"},
        {"Boden, Werte abgeschnitten", [&](auto& b) { ganzsetzen(b, elemente + 16 + 12, 0); },
         abschnitt(a, "geschwindigkeiten") + 20, fehlerhaft + "Element 2: Bodennummer außerhalb des Bereichs !||OK      |"},
        {"Entartet, negative Tabelle", [&](auto& b) {
             entartet(b);
             ganzsetzen(b, abschnitt(a, "durchlaessigkeitzeit"), -1);
         }, 0, fehlerhaft + "Element 1 hat die Fläche 0 !||OK      |"},
        {"Zu viele Tabellenpunkte, Werte abgeschnitten",
         [&](auto& b) { ganzsetzen(b, abschnitt(a, "durchlaessigkeitzeit"), 21); }, abschnitt(a, "mengen") + 1,
         "Fehler|Anzahl der Tabellenpunkte zu groß !! |aktuell = 21  maximal = 20 ||OK      |"},
    };
    schreiben(beispieldatei(klein("KRUVNEUWIN95_T02", 2)));
    ASSERT_TRUE(laden());
    const auto vorher = fingerabdruck();
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        auto bytes = gut;
        f.aendern(bytes);
        // Cut after the change, because the change is addressed in the whole file.
        if (f.schnitt > 0) {
            bytes.resize(static_cast<std::size_t>(f.schnitt));
        }
        schreiben(bytes);
        umgebung.meldungen.clear();
        EXPECT_FALSE(laden());
        ASSERT_EQ(umgebung.meldungen.size(), 1u);
        EXPECT_EQ(umgebung.meldungen[0], f.text);
        EXPECT_EQ(fingerabdruck(), vorher);
    }
}

// A mesh checked in ranges on several threads reports the first fault of
// each kind in element order, as one thread does.
TEST_F(ergebnistest, fehlerinmehrerenbereichen) {
    rbeispielvorgabe v = klein("KRUVNEUWIN95_T04", 5);
    v.nx = 300;                                // elements for three ranges
    v.ny = 100;
    std::vector<rbeispielabschnitt> a;
    const auto gut = beispieldatei(v, &a);
    const std::int64_t elemente = abschnitt(a, "elemente");
    const std::int32_t e = beispielelementanzahl(v);
    // 300 * 100 cells give 60000 elements, above the 3 * 16384 = 49152 required.
    ASSERT_GE(e, 3 * 16384);
    // Builds a change that writes several numbers relative to the element section. stellen is
    // captured by copy, since the parameter ends with this call, while elemente is used by
    // reference and outlives the cases.
    const auto setzen = [&](std::vector<std::pair<std::int32_t, std::int32_t>> stellen) {
        return [&, stellen](std::vector<unsigned char>& b) {
            for (const auto& [stelle, wert] : stellen) {
                ganzsetzen(b, elemente + stelle, wert);
            }
        };
    };
    struct rfall {
        std::string name;
        std::function<void(std::vector<unsigned char>&)> aendern;
        std::string text;
    };
    // The faults are listed out of order and must be reported by lowest element within a kind: of
    // elements 59999, 20001 and 35001 it is 20001. Across kinds a node number comes before a soil
    // number, even from a later element (34001 against 101), and a soil number before a zero area
    // (50001 against 1).
    const rfall faelle[] = {
        {"Knotennummern", setzen({{16 * (e - 2), 0}, {16 * 20000 + 4, -1}, {16 * 35000, 0}}),
         "Element 20001: Knotennummer außerhalb des Bereichs !|"},
        {"Knotennummer nach Boden", setzen({{16 * 100 + 12, 0}, {16 * 34000 + 8, e + 5}}),
         "Element 34001: Knotennummer außerhalb des Bereichs !|"},
        {"Böden", setzen({{16 * (e - 1) + 12, 0}, {16 * 17000 + 12, 99}, {16 * 30000 + 12, 0}}),
         "Element 17001: Bodennummer außerhalb des Bereichs !|"},
        {"Boden nach entartetem Element", [&](auto& b) {
             // For kind 5 node 2 begins after 32 bytes, not 40 as for kind 4 above.
             reellsetzen(b, abschnitt(a, "knoten") + 32, beispielx(v, 1));
             ganzsetzen(b, elemente + 16 * 50000 + 12, 0);
         }, "Element 50001: Bodennummer außerhalb des Bereichs !|"},
    };
    // One thread gives the reference; five must report the same text.
    for (const std::size_t threads : {1, 5}) {
        for (const auto& f : faelle) {
            SCOPED_TRACE(f.name + ", threads " + std::to_string(threads));
            auto bytes = gut;
            f.aendern(bytes);
            schreiben(bytes);
            umgebung.meldungen.clear();
            parallelvorgeben(threads);
            const bool geladen = laden();
            // The thread setting is global and is put back before the checks, because a failing
            // ASSERT would leave the test with it still set.
            parallelvorgeben(0);
            EXPECT_FALSE(geladen);
            ASSERT_EQ(umgebung.meldungen.size(), 1u);
            EXPECT_EQ(umgebung.meldungen[0], "Fehler|Datei " + pfad + "|ist fehlerhaft !|" + f.text + "|OK      |");
        }
    }
}

}  // namespace ergebnisdatei_test
