/*
 * Writes the program's settings as text, reads them back and compares the two texts, so a record
 * that is lost, swapped or altered shows as a difference. The fixture puts the global settings
 * back to their start values, fills them with marked ones and takes the text of einstellungstext
 * as reference. The tests then change, cut or damage that text and feed it to
 * einstellungentextlesen directly, or through a file, a queued dialog answer and the load command.
 * The settings are global, so a test has to reset them between saving and loading, or the old
 * values would pass for loaded ones.
 */
#include "shell/einstellungsdatei.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>

#include "base/textzeilen.h"
#include "evaluation/auswertungseinstellungen.h"
#include "legends/legendeneinstellungen.h"
#include "results/ansichtdialoge.h"
#include "results/einheitentexte.h"
#include "shell/befehle.h"
#include "shell/laden.h"
#include "shell/projektbloecke.h"
#include "shell/start.h"
#include "tests/shell/shell_hilfe.h"

namespace einstellungsdatei_test {

namespace {

// A file that cannot be opened gives an empty string, and the test of the cancelled save relies on
// that. Binary mode keeps "\r\n" as it stands, so file and text can be compared byte for byte.
std::string lesen(const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The stream is a temporary and is closed at the end of the statement, so the whole content is in
// the file before a command reads it. Binary mode keeps the line ends from being translated.
void schreiben(const std::string& pfad, std::string_view inhalt) {
    std::ofstream(pfad, std::ios::binary).write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
}

// A line end closes a line and does not open a new one: "a\r\nb\r\n" gives two lines, not three,
// which is why indices counted from the end of the vector hold. Without a last "\r\n", e is npos
// and substr takes the rest.
std::vector<std::string> zeilen(const std::string& t) {
    std::vector<std::string> z;
    std::size_t a = 0;
    while (a < t.size()) {
        const std::size_t e = t.find("\r\n", a);
        z.push_back(t.substr(a, e - a));
        a = e == std::string::npos ? t.size() : e + 2;
    }
    return z;
}

// Undoes zeilen for a text whose last line is ended, so a test can split the settings, change one
// line and join them again without any other difference.
std::string verbinden(const std::vector<std::string>& z) {
    std::string t;
    for (const auto& s : z) {
        t += s + "\r\n";
    }
    return t;
}

// The order counts for reservewerte: the array is cleared first and element 6 then gets its start
// value 1. A settings group added to the file has to be reset here as well, or values from one
// test reach the next and a load that leaves them out goes unnoticed.
void zuruecksetzen() {
    auswertungseinstellungenzuruecksetzen();
    legendeneinstellungenzuruecksetzen();
    zeitanzeige = {};
    titelangaben = {};
    ansichtzuruecksetzen();
    planzuruecksetzen();
    programmzustand.potentialbereich = {};
    programmzustand.reservewerte = {};
    programmzustand.reservewerte[6] = 1;
    projektbloecke = std::make_unique<rprojektbloecke>();
}

class einstellungstest : public tshelltest {
protected:
    std::string kvr, alg;

    // Resets after the base class has set up, so a test starts from the same settings whatever the
    // one before it left. The path alg is only put together here; no file is written to it until a
    // test saves or writes one.
    void SetUp() override {
        tshelltest::SetUp();
        zuruecksetzen();
        sicherungskopiewaehlen(projektaendern());
        rbeispielvorgabe v;
        v.nx = 4;
        v.ny = 3;
        kvr = beispiel("einstellung.kvr", v);
        alg = (ordner / "einstellung.alg").string();
    }
    // Queues one answer for the file dialog and must come before the command that opens it. With
    // ok false the dialog counts as cancelled, even though a name is given. The name carries a
    // zero character of its own at the end.
    void antwort(bool ok, const std::string& name) {
        standarddialoge.dateiantworten.push_back({ok, name + std::string(1, '\0'), 1});
    }

    // Every record set apart from its start value.
    static void setzen() {
        auto& a = auswertungseinstellungen;
        auto& l = legendeneinstellungen;
        auto& z = zeitanzeige;
        auto& p = plan;
        p.windowsschrift = 5;
        // Takes 5, or 6 if the value is 5 already, so the result differs from the start value
        // without the test having to know it: 1 becomes 5, 5 becomes 6. The other switches below
        // do the same.
        l.zeitstricheintragen = l.zeitstricheintragen == 5 ? 6 : 5;
        programmzustand.potentialbereich.abstd = 0.25;
        a.streckeninkrement = 3.5;
        a.zeitinkrement = 4.5;
        a.stromlinienendzeit = 5.5;
        p.schriftgroesseachsen = 21;
        p.schriftgroesserest = 22;
        a.beschriftungimmernach = 5;
        a.beschriftungszeitabstand = 6.5;
        p.schriftgroessestromlinien = 23;
        a.kreisnachkomma = 3;
        programmzustand.reservewerte[6] = 11;
        programmzustand.reservewerte[5] = 12;
        p.schriftgroesseganglinienschnitt = 24;
        // The eight margins all differ, so a reader that mixes up two of them gives another text.
        // Halves and quarters are exact in binary and come through the text unchanged.
        p.randlinks = 1.5, p.randrechts = 2.5, p.randunten = 3.5, p.randoben = 4.5;
        p.plotrandlinks = 5.25, p.plotrandrechts = 6.25, p.plotrandunten = 7.25, p.plotrandoben = 8.25;
        z.zeitstellen = 4;
        z.monatsbeginn = 7;
        z.monatsjahr = 2011;
        auto& b = bloecke();
        // Each legend gets a number of its own from 71 to 78 in one field, enough to show a legend
        // that is skipped or read into the place of another.
        b.nwfulegende.xleg = 71;
        b.duvtlegende.xleg = 72;
        b.krfulegende.xleg = 73;
        b.schnittlegende.xleg = 74;
        b.bodenlegende.xleg = 75;
        b.allgemeinlegende.xleg = 76;
        b.ganglegende.links = 77;
        a.alteganglinienform = a.alteganglinienform == 5 ? 6 : 5;
        z.zeitdimension = 3;
        z.starttag = 13, z.startmonat = 4, z.startjahr = 1987, z.startstunde = 9;
        l.ganglinienbuchstaben = l.ganglinienbuchstaben == 5 ? 6 : 5;
        z.zeitalsdatum = 5;
        a.zeitschrittgroesse = 9.5;
        programmzustand.daumenkinobildwechsel = 17;
        programmzustand.daumenkinokonstant = programmzustand.daumenkinokonstant == 5 ? 6 : 5;
        programmzustand.daumenkinovonanfang = programmzustand.daumenkinovonanfang == 5 ? 6 : 5;
        l.standrohr = l.standrohr == 5 ? 6 : 5;
        l.standrohrbreite = 2.75;
        b.ganglinienfortschrittlegende.xleg = 78;
        // Sets the first and the last of the 40 pens, so a loop that starts late or ends early is
        // noticed. The widths are exact as float, too.
        a.ganglinienstifte[0] = {0.75f, 1, 2, 3};
        a.ganglinienstifte[39] = {1.25f, 250, 251, 252};
        a.ganglinienstrich[39] = {3, 4.5};
    }
};

// Saved by the flow command, read back by the other: records 2 to 51 come
// back, the sheet size is not in the file.
TEST_F(einstellungstest, gespeichertundgelesen) {
    ASSERT_TRUE(laden(kvr));
    const std::string standard = einstellungstext();
    setzen();
    const std::string gesetzt = einstellungstext();
    // Without this the round trip would prove nothing: if setzen changed no record, a load that
    // did nothing would pass as well.
    ASSERT_NE(gesetzt, standard);
    antwort(true, alg);
    befehlausfuehren(521);
    EXPECT_TRUE(boxen.gezeigt.empty());
    ASSERT_EQ(lesen(alg), gesetzt);
    const auto z = zeilen(gesetzt);
    EXPECT_EQ(z[0], "Einstellung KRUV V09");
    // The index is one less than the record number: z[1] is record 2, the font 5. Checking single
    // lines pins the order in the file, which a round trip alone would not notice if writer and
    // reader were both changed in the same way.
    EXPECT_EQ(z[1], "5");
    EXPECT_EQ(z[3], standardrealtext(0.25));
    EXPECT_EQ(z[13], "11");
    EXPECT_EQ(z[14], "12");
    EXPECT_EQ(z[16], standardrealtext(1.5));
    EXPECT_EQ(z[23], standardrealtext(8.25));
    EXPECT_EQ(z[26], "2011");
    // Counted from the end: 40 pens with two lines each and the count line before them make 81
    // lines. The last pen is therefore at size - 2, colour before width, and its dash line at size
    // - 1.
    EXPECT_EQ(z[z.size() - 81], "40");
    EXPECT_EQ(z[z.size() - 2], "250 251 252 " + standardrealtext(1.25));
    EXPECT_EQ(z[z.size() - 1], "3 " + standardrealtext(4.5));

    zuruecksetzen();
    // Set after the reset and before the load, so the two checks below show that loading leaves
    // the sheet size alone.
    plan.blattbreite = 1189;
    plan.blatthoehe = 841;
    geraetezustand.ansichtfenster = tfensterid{7};
    antwort(true, alg);
    befehlausfuehren(522);
    EXPECT_TRUE(boxen.gezeigt.empty());
    EXPECT_EQ(einstellungstext(), gesetzt);
    EXPECT_EQ(plan.blattbreite, 1189);
    EXPECT_EQ(plan.blatthoehe, 841);
    EXPECT_FALSE(system->neuzeichnungen.empty());
    EXPECT_EQ(system->piepser, 0);
}

// The heat commands; a cancelled dialog does nothing, a failed write is said.
TEST_F(einstellungstest, waermebefehleundabbruch) {
    rbeispielvorgabe v;
    v.kennung = "WUZONEUWIN95_03";
    v.waerme = true;
    ASSERT_TRUE(laden(beispiel("waerme.kvr", v)));
    // Makes sure the example counts as heat results, so the commands run in the state they are
    // meant for.
    ASSERT_FALSE(ergebnisdaten.stroemungsdaten);
    setzen();
    const std::string gesetzt = einstellungstext();
    antwort(false, alg);
    befehlausfuehren(418);
    // Nothing has been written to alg so far, so the empty text means that no file was made.
    EXPECT_TRUE(lesen(alg).empty());
    antwort(true, alg);
    befehlausfuehren(418);
    EXPECT_EQ(lesen(alg), gesetzt);
#ifndef KRUV_WIN32_BUILD
    // A folder of that name cannot be replaced by the file.
    std::filesystem::create_directories(ordner / "ordner.alg");
    antwort(true, (ordner / "ordner.alg").string());
    befehlausfuehren(418);
    // Said in the common library's box, which the Windows build routes to the message box.
    std::vector<std::string> gesagt = system->meldungen;
    // The message may turn up in either of two lists. They are joined so that exactly one is
    // demanded in total, neither none nor the same one twice.
    gesagt.insert(gesagt.end(), boxen.gezeigt.begin(), boxen.gezeigt.end());
    ASSERT_EQ(gesagt.size(), 1u);
    EXPECT_NE(gesagt[0].find("Fehler beim Speichern der Datei"), std::string::npos);
    // The expected error box is dropped, because the end of the test demands that no box was
    // shown.
    boxen = {};
#endif
    EXPECT_EQ(lesen(alg), gesetzt);
    zuruecksetzen();
    const std::string standard = einstellungstext();
    antwort(false, alg);
    befehlausfuehren(419);
    EXPECT_EQ(einstellungstext(), standard);
    antwort(true, alg);
    befehlausfuehren(419);
    EXPECT_EQ(einstellungstext(), gesetzt);
    EXPECT_TRUE(boxen.gezeigt.empty());
    EXPECT_EQ(system->piepser, 0);
}

// Version 8 lacks the time-mark switch, which keeps its value.
TEST_F(einstellungstest, version8) {
    setzen();
    auto z = zeilen(einstellungstext());
    const std::string gesetzt = einstellungstext();
    z[0] = "Einstellung KRUV V08";
    // Index 2 is the line of the time-mark switch. With it gone, the lines after it move up by
    // one, so a reader that still expected it would take the next record for the switch.
    z.erase(z.begin() + 2);
    zuruecksetzen();
    const std::int32_t zeitstrich = legendeneinstellungen.zeitstricheintragen;
    ASSERT_EQ(einstellungentextlesen(verbinden(z)), teinstellunglesen::gelesen);
    EXPECT_EQ(legendeneinstellungen.zeitstricheintragen, zeitstrich);
    // The reset gave back the start value setzen had found, so the same rule yields the same 5 or
    // 6. After that the whole text must match, which shows that the other records came from the
    // shortened file.
    legendeneinstellungen.zeitstricheintragen = zeitstrich == 5 ? 6 : 5;
    EXPECT_EQ(einstellungstext(), gesetzt);
}

// Another identifier is refused; only with the dialog is it said.
TEST_F(einstellungstest, fremdekennung) {
    setzen();
    std::string t = einstellungstext();
    zuruecksetzen();
    const std::string standard = einstellungstext();
    // The numbers just below and above the accepted 08 and 09, a shorter spelling and an empty
    // line. The rest of the text is kept from its first "\r\n" on, so the first line is the sole
    // reason for the refusal.
    for (const char* kennung : {"Einstellung KRUV V07", "Einstellung KRUV V10", "Einstellung KRUV V9", ""}) {
        SCOPED_TRACE(kennung);
        schreiben(alg, kennung + t.substr(t.find("\r\n")));
        // With true the name comes from this setting and no dialog answer is queued; with false
        // the file dialog gives the name, and the refusal is shown in a box.
        programmzustand.einstellungsdateiname = alg;
        EXPECT_FALSE(einstellunglesen(true));
        EXPECT_TRUE(boxen.gezeigt.empty());
        antwort(true, alg);
        EXPECT_FALSE(einstellunglesen(false));
        ASSERT_EQ(boxen.gezeigt.size(), 1u);
        EXPECT_EQ(boxen.gezeigt[0], "Fehler|Datei ungeeignet !|" + alg + "|Zeile 1||OK      |");
        boxen = {};
        EXPECT_EQ(einstellungstext(), standard);
    }
    // A missing default file: nothing at all.
    programmzustand.einstellungsdateiname = (ordner / "fehlt.alg").string();
    EXPECT_FALSE(einstellunglesen(true));
    EXPECT_TRUE(boxen.gezeigt.empty());
}

// Values pass the check their dialog uses (the time format's digits and
// dimension, the month display); a start date that is no date refuses the
// file, as its dialogs refuse it, and the time texts cope with one all the
// same. A real that is not finite keeps the value before it.
TEST_F(einstellungstest, wertewiegelesen) {
    setzen();
    auto z = zeilen(einstellungstext());
    const std::size_t stifte = z.size() - 81;
    ASSERT_EQ(z[stifte], "40");
    const std::vector<std::string> zeit{"3", "13", "4", "1987", "9"};
    // Finds the start date by its five values from setzen in a row: dimension, day, month, year,
    // hour. d then points at the dimension, so d[2] is the month. All five are needed, as a "3" or
    // a "9" alone could stand elsewhere.
    const auto d = std::search(z.begin(), z.end(), zeit.begin(), zeit.end());
    ASSERT_NE(d, z.end());
    d[2] = "-1";                                    // start month
    const std::int32_t monat = zeitanzeige.startmonat;
    EXPECT_EQ(einstellungentextlesen(verbinden(z)), teinstellunglesen::abgelehnt);
    EXPECT_EQ(zeitanzeige.startmonat, monat);
    // The month has to be valid again, or the file would be refused as a whole and the limits
    // below would never be reached.
    d[2] = "4";
    d[0] = "9";                                     // time dimension
    z[16] = "Nan";                                  // left sheet margin
    z[17] = "+Inf";
    z[24] = "9";                                    // digits
    z[25] = "13";                                   // month display
    // Values that are not in the file, so the checks can tell a margin that was kept from one that
    // was read.
    plan.randlinks = 11;
    plan.randrechts = 12;
    ASSERT_EQ(einstellungentextlesen(verbinden(z)), teinstellunglesen::gelesen);
    EXPECT_EQ(plan.randlinks, 11);
    EXPECT_EQ(plan.randrechts, 12);
    // Too large values end at their upper limit: 9 digits become 5, month display 13 becomes 12
    // and dimension 9 becomes 5.
    EXPECT_EQ(zeitanzeige.zeitstellen, 5);
    EXPECT_EQ(zeitanzeige.monatsbeginn, 12);
    EXPECT_EQ(zeitanzeige.zeitdimension, 5);
    EXPECT_EQ(zeitanzeige.startmonat, 4);
    // Set in memory, past the check made on reading, so that the time texts really meet a month
    // that is none.
    zeitanzeige.startmonat = -1;
    EXPECT_EQ(auswertungseinstellungen.ganglinienstifte[39].penwidth, 1.25f);
    for (std::int32_t datum : {5, 6}) {
        zeitanzeige.zeitalsdatum = datum;
        for (double t : {0.0, 1e6, -3.5}) {
            EXPECT_FALSE(zeitstr(t).empty());
            // A start date that is no date switches the date form off.
            EXPECT_TRUE(!zeitdatumstr(t).empty() || zeitanzeige.zeitalsdatum == 6);
            EXPECT_FALSE(zeitmonatstr(t).empty());
            EXPECT_FALSE(zeitmonatzahlstr(t).empty());
        }
    }
    zeitanzeige.monatsbeginn = -1;
    EXPECT_FALSE(zeitmonatstr(1e6).empty());
}

// Every value beyond the range its dialog keeps is brought into it as the
// dialog would, through the load command; the rest of the file is read
// (the axes' font size, set apart, comes back).
TEST_F(einstellungstest, werteausserhalbihresbereichs) {
    // a and z refer to the global settings, so the functions in the table still reach the current
    // values after each reset.
    auto& a = auswertungseinstellungen;
    auto& z = zeitanzeige;
    const struct {
        const char* name;
        std::function<void()> setzen;
        std::function<double()> wert;
        double soll;
    } faelle[] = {
        {"time digits at the least integer", [&] { z.zeitstellen = std::numeric_limits<std::int32_t>::min(); },
         [&] { return z.zeitstellen; }, -5},
        {"time digits above", [&] { z.zeitstellen = 2000000000; }, [&] { return z.zeitstellen; }, 5},
        {"time dimension 0", [&] { z.zeitdimension = 0; }, [&] { return z.zeitdimension; }, 1},
        {"month display below", [&] { z.monatsbeginn = -1; }, [&] { return z.monatsbeginn; }, 0},
        {"month display above", [&] { z.monatsbeginn = 13; }, [&] { return z.monatsbeginn; }, 12},
        {"start year of the months", [&] { z.monatsjahr = 500; }, [&] { return z.monatsjahr; }, 1999},
        {"standpipe width", [&] { legendeneinstellungen.standrohrbreite = -1; },
         [&] { return legendeneinstellungen.standrohrbreite; }, 0.001},
        {"streamline time increment", [&] { a.zeitinkrement = 0; }, [&] { return a.zeitinkrement; }, 0.001},
        {"streamline font size", [&] { plan.schriftgroessestromlinien = 0; },
         [&] { return plan.schriftgroessestromlinien; }, 1},
    };
    ASSERT_TRUE(laden(kvr));
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        zuruecksetzen();
        // This value shows that the file was read and not refused. Without it a case would also
        // pass if the start value happened to equal the expected one.
        plan.schriftgroesseachsen = 33;
        f.setzen();
        schreiben(alg, einstellungstext());
        zuruecksetzen();
        antwort(true, alg);
        befehlausfuehren(522);
        EXPECT_TRUE(boxen.gezeigt.empty());
        EXPECT_EQ(plan.schriftgroesseachsen, 33);
        EXPECT_EQ(f.wert(), f.soll);
    }
}

// The pens read as in the evaluation file: a count above 40 or below 0
// refuses the file; a width or dash length that is not finite keeps the
// pen's value.
TEST_F(einstellungstest, stiftregel) {
    setzen();
    const auto z = zeilen(einstellungstext());
    const std::size_t stifte = z.size() - 81;
    ASSERT_EQ(z[stifte], "40");
    zuruecksetzen();
    const std::string vorher = einstellungstext();
    for (const char* anzahl : {"41", "-1"}) {
        SCOPED_TRACE(anzahl);
        auto m = z;
        m[stifte] = anzahl;
        // One more pen is added, so that a count of 41 matches the lines that follow. The refusal
        // then comes from the count and not from a file that ends too early.
        m.push_back("1 2 3 " + standardrealtext(9.75));
        m.push_back("2 " + standardrealtext(1));
        EXPECT_EQ(einstellungentextlesen(verbinden(m)), teinstellunglesen::abgelehnt);
        EXPECT_EQ(einstellungstext(), vorher);
    }
    auto m = z;
    m[stifte + 1] = "1 2 3 Nan";
    // 1E+300 is finite as a double but beyond the range of float, in which the width is kept, so
    // it has to be treated like the infinite values. The colours on the same line are still taken.
    m[m.size() - 2] = "250 251 252 1E+300";
    m[m.size() - 1] = "3 +Inf";
    ASSERT_EQ(einstellungentextlesen(verbinden(m)), teinstellunglesen::gelesen);
    const auto& a = auswertungseinstellungen;
    EXPECT_EQ(a.ganglinienstifte[0].penwidth, standardganglinienstifte()[0].penwidth);
    EXPECT_EQ(a.ganglinienstifte[0].r, 1);
    EXPECT_EQ(a.ganglinienstifte[39].penwidth, standardganglinienstifte()[39].penwidth);
    EXPECT_EQ(a.ganglinienstifte[39].b, 252);
    EXPECT_EQ(a.ganglinienstrich[39].artstrichel, 3);
    EXPECT_EQ(a.ganglinienstrich[39].laengestrichel, standardganglinienstriche()[39].laengestrichel);
}

// "Einstellungen laden" of a damaged file: the box names the file and the
// line where it went wrong, and the settings stay as they were.
TEST_F(einstellungstest, beschaedigtedateinenntdateiundzeile) {
    setzen();
    const auto z = zeilen(einstellungstext());
    const std::size_t stifte = z.size() - 81;
    zuruecksetzen();
    ASSERT_TRUE(laden(kvr));
    // Taken after the example is loaded, because loading may itself change settings; the
    // comparison is to show the effect of the damaged file alone.
    const std::string vorher = einstellungstext();
    const auto ersetzt = [&](std::size_t i, const char* zeile) {
        auto m = z;
        m[i] = zeile;
        return verbinden(m);
    };
    const struct {
        const char* name;
        std::string text;
        std::size_t zeile;
    } faelle[] = {
        {"another identifier", ersetzt(0, "Einstellung KRUV V07"), 1},
        {"empty file", "", 1},
        {"a real that is no number", ersetzt(4, "abc"), 5},
        {"a pen count above 40", ersetzt(stifte, "41"), stifte + 1},
        {"ended after line 20", verbinden({z.begin(), z.begin() + 20}), 20},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        schreiben(alg, f.text);
        boxen = {};
        antwort(true, alg);
        befehlausfuehren(522);
        EXPECT_EQ(boxen.gezeigt, std::vector<std::string>{"Fehler|Datei ungeeignet !|" + alg + "|Zeile " +
                                                          std::to_string(f.zeile) + "||OK      |"});
        EXPECT_EQ(einstellungstext(), vorher);
    }
}

// A value its dialog refuses: the box names the line and the cause.
TEST_F(einstellungstest, wertausserhalbnenntursache) {
    setzen();
    auto& a = auswertungseinstellungen;
    a.streckeninkrement = 1.5;
    const auto z1 = zeilen(einstellungstext());
    a.streckeninkrement = 2.5;
    auto z = zeilen(einstellungstext());
    ASSERT_EQ(z1.size(), z.size());
    // Finds the record without a fixed index: two texts that differ in the increment alone, 1.5
    // and 2.5, first part at its line. The equal sizes checked above are needed, since mismatch
    // would otherwise read past the end of z1.
    const auto d = std::mismatch(z.begin(), z.end(), z1.begin()).first;
    ASSERT_NE(d, z.end());
    const std::size_t i = static_cast<std::size_t>(d - z.begin());
    z[i] = "-5";
    zuruecksetzen();
    ASSERT_TRUE(laden(kvr));
    const std::string vorher = einstellungstext();
    schreiben(alg, verbinden(z));
    boxen = {};
    antwort(true, alg);
    befehlausfuehren(522);
    EXPECT_EQ(boxen.gezeigt, std::vector<std::string>{"Fehler|Datei ungeeignet !|" + alg + "|Zeile " +
                                                      std::to_string(i + 1) + "|Streckeninkrement <= 0 !||OK      |"});
    EXPECT_EQ(einstellungstext(), vorher);
}

// Cut after any line: refused, and the settings as before.
TEST_F(einstellungstest, abgeschnittenandeinerzeile) {
    setzen();
    const std::string t = einstellungstext();
    zuruecksetzen();
    const std::string vorher = einstellungstext();
    int schnitte = 0;
    // p + 2 is the position after a line end; the first cut leaves the 22 bytes of the first line.
    // The condition p + 2 < t.size() leaves out the cut after the last line, which would be the
    // whole valid text.
    for (std::size_t p = t.find("\r\n"); p != std::string::npos && p + 2 < t.size(); p = t.find("\r\n", p + 2)) {
        SCOPED_TRACE("cut after byte " + std::to_string(p + 2));
        EXPECT_EQ(einstellungentextlesen(std::string_view(t).substr(0, p + 2)), teinstellunglesen::abgelehnt);
        // Stops at the first change, because later cuts would start from altered settings. A
        // reader that applied records as it went would fail here.
        ASSERT_EQ(einstellungstext(), vorher);
        ++schnitte;
    }
    // Guards the loop itself: if the text became short or its line ends changed, the test would
    // otherwise pass with hardly any cuts tried.
    EXPECT_GT(schnitte, 150);
}

// At start-up the default settings file of the current folder is read
// without a word.
TEST_F(einstellungstest, beimstart) {
    setzen();
    const std::string gesetzt = einstellungstext();
    zuruecksetzen();
    schreiben(alg, gesetzt);
    // Must be set before objekteanlegen, which takes the name from here. No dialog answer is
    // queued.
    programmzustand.einstellungsdateiname = alg;
    objekteanlegen();
    EXPECT_EQ(einstellungstext(), gesetzt);
    EXPECT_TRUE(boxen.gezeigt.empty());
}

}  // namespace

}  // namespace einstellungsdatei_test
