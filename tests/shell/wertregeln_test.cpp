/*
 * Holds dialogs and project files to one rule: a value out of range must be refused by both or
 * taken by both as the same number. A table lists for each value its dialogs, its files, two good
 * values and some bad ones. The loop runs the dialogs first, then writes each file, finds the
 * value's lines by comparing the texts of the two good values, puts the bad one there and reads
 * the file back. Settings are global, so a run starts from saved copies. The last test sends a
 * refused file through the program's own loading and checks the message.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "base/zahltext.h"
#include "evaluation/auswertungseinstellungen.h"
#include "evaluation/ganglinien.h"
#include "evaluation/ganglinienanalyse.h"
#include "evaluation/schnitt.h"
#include "evaluation/sickerlinien.h"
#include "evaluation/stromliniendialog.h"
#include "platform/headless/dialoge.h"
#include "results/einheitentexte.h"
#include "results/plan.h"
#include "shell/auswertungsdatei.h"
#include "shell/begleitdatei.h"
#include "shell/daumenkino.h"
#include "shell/einstellungsdatei.h"
#include "shell/laden.h"
#include "shell/zustand.h"
#include "tests/shell/plandialoge.h"
#include "tests/shell/shell_hilfe.h"

namespace wertregeln_test {

namespace {

// What became of a value out of range: refused (the dialog said why, the
// file was not read), or taken as the value that stands afterwards.
struct rausgang {
    bool abgelehnt = false;
    // Read after the attempt. Two refusals count as equal whatever stands here.
    double wert = 0;
};

std::string ausgangtext(const rausgang& a) {
    std::ostringstream s;
    // Seventeen digits tell any two different doubles apart, so a failure message never shows the
    // same number for two values that were found unequal.
    s.precision(17);
    if (a.abgelehnt) {
        s << "refused";
    } else {
        s << "taken as " << a.wert;
    }
    return s.str();
}

// Splits at the line feed and leaves a carriage return at the end of the line: "a\r\nb\r\n" gives
// "a\r" and "b\r", with no empty line after the last. Who replaces a line has to put the carriage
// return back.
std::vector<std::string> zeilen(const std::string& t) {
    std::vector<std::string> z;
    std::istringstream s(t);
    for (std::string l; std::getline(s, l);) {
        z.push_back(l);
    }
    return z;
}

// A project file: written from the settings in memory, read back into them.
struct rdatei {
    // The key under which a field's list of files names this entry; the texts must agree exactly.
    const char* name;
    std::function<std::string()> schreiben;
    // True when the text was read, false when it was refused.
    std::function<bool(const std::string&)> lesen;
};

// A value with a range, the files that hold it and the dialogs that edit
// it; each dialog is run with the value typed in.
struct rfeld {
    const char* name;
    std::function<double()> lesen;
    // Also sets what the value's range depends on, as the end time does with the start time.
    std::function<void(double)> setzen;
    // They must look different in the file's text, because the lines that hold the value are found
    // by that difference.
    double gut1, gut2;                         // two values in range
    // Out of range: as typed, and as a file's line (empty: the same).
    std::vector<std::pair<std::string, std::string>> schlecht;
    std::vector<const char*> dateien;
    // The name for messages, and a function that takes the typed text and returns the outcome. The
    // first entry is the yardstick for the other dialogs and the files, so the list must not be
    // empty.
    std::vector<std::pair<const char*, std::function<rausgang(const std::string&)>>> dialoge;
};

class wertregeln : public tmalertest {
protected:
    tplandialoge dialoge;
    void SetUp() override {
        tmalertest::SetUp();
        dialoge.messbar = false;
        dienste.setze(&dialoge);
        // These are globals that outlive a test, so they are put back before the example is
        // loaded.
        auswertungseinstellungenzuruecksetzen();
        ganglinienobjekt = tkruvzeit();
        schnittobjekt.allesnullsetzen();
        zeitanzeige = {};
        sicherungskopiewaehlen(projektaendern());
        rbeispielvorgabe v;
        v.systemart = 5;
        v.feld = 1;
        v.zeitschritte = 6;
        v.nx = 6;
        v.ny = 4;
        ASSERT_TRUE(laden(beispiel("brunnen.kvr", v)));
    }
    // Message boxes and system messages together. A refusal by a dialog is recognised by this
    // number having grown.
    std::size_t gemeldet() const { return boxen.gezeigt.size() + system->meldungen.size(); }
};

// Every value whose dialog refuses some values or brings them into range,
// in every project file that holds it: the file refuses what a dialog that
// edits it refuses, and takes what the dialogs take as they take it.
TEST_F(wertregeln, dialogundgleichregel) {
    // References to the globals, so assigning to a or z below changes what the dialogs and the
    // files' functions see.
    auto& a = auswertungseinstellungen;
    auto& z = zeitanzeige;
    const double erste = projekt.zeitliste.MyGet(1);
    const double letzte = letztezeit();
    // With a first time of 0, half of it, the time itself and 0 would be one and the same bad end
    // time in the table below.
    ASSERT_GT(erste, 0);

    const rdatei dateien[] = {
        {"settings file", [] { return einstellungstext(); },
         [](const std::string& t) { return einstellungentextlesen(t) == teinstellunglesen::gelesen; }},
        {"evaluation file", [] { return auswertungstext(); },
         [](const std::string& t) { return auswertunglesen(t, false) == tauswertunglesen::gelesen; }},
        {"evaluation file, settings only", [] { return auswertungstext(); },
         [](const std::string& t) { return auswertunglesen(t, true) == tauswertunglesen::gelesen; }},
        {"companion file", [] { return begleittext(4); },
         [](const std::string& t) { return begleitdateilesen(t); }},
    };

    // The streamline dialog's fields as they stand, one of them typed.
    const auto stromlinie = [&](const std::function<void(rstromlinienfelder&)>& tippen,
                                const std::function<double(const rauswertungseinstellungen&)>& ergebnis) {
        // Filled from the settings as they stand, then tippen changes one field, so that a refusal
        // can come only from that field.
        rstromlinienfelder f;
        f.anfangszeit = a.stromlinienanfangszeit;
        f.endzeit = a.stromlinienendzeit;
        f.inkrement = a.streckeninkrement;
        f.immernach = schalterja;
        f.abstand = a.beschriftungszeitabstand;
        // The dialog's field is in millimetres, the plan's value ten times that: 15 in the plan is
        // 1.5 in the field. This is why the table gives 0.05 as typed and 0.5 as the file's line.
        f.schriftmm = plan.schriftgroessestromlinien / 10;
        tippen(f);
        // The dialog's values go into a copy, so the streamline settings in memory stay as they
        // are; the result is read from the copy.
        rauswertungseinstellungen kopie = a;
        const std::string meldung =
            stromlinienfelderuebernehmen(f, false, ergebnisdaten.systemart, projekt.zeitliste, kopie);
        // An empty message means the fields were taken.
        return rausgang{!meldung.empty(), ergebnis(kopie)};
    };
    // A dialog run with the value typed into the field after its label,
    // OK pressed; shown again after a refusal, it is left with Abbruch.
    const auto getippt = [&](const std::string& feld, const std::string& ok, const std::string& abbruch,
                             const std::vector<std::string>& kreuze, const std::function<void()>& starten,
                             const std::function<double()>& wert) {
        // Captured by copy, since the parameters are references that may be gone when the function
        // is finally run from the table. The object itself is named for dialoge and gemeldet().
        return [=, this](const std::string& text) {
            // The plan is called with the dialog that has opened, so the ids are looked up there
            // and no first run is needed to learn them.
            dialoge.plan([=](const rdialoglauf& l) {
                tdialogantwort antwort;
                for (const auto& k : kreuze) {
                    antwort.kreuz(tplandialoge::id(l, k), true);
                }
                return antwort.text(tplandialoge::id(l, feld, 1), text).klick(tplandialoge::id(l, ok));
            });
            // The way out when the dialog comes again after a refusal, where the plan is used up.
            dialoge.knopf(abbruch);
            const std::size_t vorher = gemeldet();
            starten();
            // A plan that was not used would otherwise answer the next dialog.
            dialoge.plaene.clear();
            // Both are taken after the dialog has ended. Comparing with the number from before
            // keeps earlier messages out of the verdict.
            const rausgang aus{gemeldet() > vorher, wert()};
            if (aus.abgelehnt) {
                // A refused 45 for the day must not stand in the settings afterwards, even though
                // the dialog complained.
                EXPECT_NE(aus.wert, std::stod(text)) << "the refused value was kept";
            }
            return aus;
        };
    };
    // Three dialogs edit the same start date. The functions returned here keep a reference to
    // ziel, so it has to outlive them; the callers pass fields of the global zeitanzeige.
    const auto datumsdialoge = [&](const std::string& feld, std::int32_t& ziel) {
        const auto wert = [&ziel] { return static_cast<double>(ziel); };
        return std::vector<std::pair<const char*, std::function<rausgang(const std::string&)>>>{
            {"time format", getippt(feld, "&OK       ", "&Abbruch  ", {"Zeit als Datum + Uhrzeit"},
                                    [] { (void)zeitformatdialog(); }, wert)},
            {"dated ASCII output", getippt(feld, "&OK         ", "&Abbruch    ", {}, [] { asciimitdatum(0); }, wert)},
            {"first measured value",
             getippt(feld, "&OK       ", "&Abbruch  ", {},
                     [] { (void)ganglinienobjekt.startzeitpunktabfragen(false, "Export", ""); }, wert)},
        };
    };
    // The table works with double throughout; the cast cuts off decimals, so the good values for
    // these fields have to be whole numbers.
    const auto ganz = [](std::int32_t& ziel) { return [&ziel](double w) { ziel = static_cast<std::int32_t>(w); }; };

    const rfeld felder[] = {
        {"streamline distance increment", [&] { return a.streckeninkrement; },
         [&](double w) { a.streckeninkrement = w; }, 2.5, 3.5, {{"-5", ""}, {"0", ""}},
         {"settings file", "evaluation file", "evaluation file, settings only", "companion file"},
         {{"streamlines", [&](const std::string& t) {
               return stromlinie([&](rstromlinienfelder& f) { f.inkrement = std::stod(t); },
                                 [](const rauswertungseinstellungen& k) { return k.streckeninkrement; });
           }}}},
        {"streamline end time", [&] { return a.stromlinienendzeit; },
         [&](double w) {
             // An end time is out of range only in relation to the start. With the start at the
             // first time, half of that time, the time itself and 0 are all not after it.
             a.stromlinienanfangszeit = erste;
             a.stromlinienendzeit = w;
         },
         letzte, letzte - 1, {{zahltext(erste / 2, 0, 3), ""}, {zahltext(erste, 0, 3), ""}, {"0", ""}},
         {"settings file", "evaluation file", "evaluation file, settings only", "companion file"},
         {{"streamlines", [&](const std::string& t) {
               return stromlinie([&](rstromlinienfelder& f) { f.endzeit = std::stod(t); },
                                 [](const rauswertungseinstellungen& k) { return k.stromlinienendzeit; });
           }}}},
        {"streamline label time step", [&] { return a.beschriftungszeitabstand; },
         [&](double w) { a.beschriftungszeitabstand = w; }, 100, 200, {{"0", ""}, {"-1", ""}},
         {"settings file", "evaluation file"},
         {{"streamlines", [&](const std::string& t) {
               return stromlinie([&](rstromlinienfelder& f) { f.abstand = std::stod(t); },
                                 [](const rauswertungseinstellungen& k) { return k.beschriftungszeitabstand; });
           }}}},
        {"streamline label size", [&] { return plan.schriftgroessestromlinien; },
         [&](double w) { plan.schriftgroessestromlinien = w; }, 15, 20, {{"0.05", "0.5"}},
         {"settings file", "evaluation file", "companion file"},
         {{"streamlines",
           [&](const std::string& t) {
               return stromlinie([&](rstromlinienfelder& f) { f.schriftmm = std::stod(t); },
                                 [](const rauswertungseinstellungen&) { return plan.schriftgroessestromlinien; });
           }},
          {"font sizes", getippt("Stromlinien", "&OK      ", "&Abbruch ", {}, [] { (void)schriftgroessendialog(); },
                                 [] { return plan.schriftgroessestromlinien; })}}},
        {"hydrograph start day", [&] { return z.starttag; }, ganz(z.starttag), 3, 4, {{"45", ""}, {"0", ""}},
         {"settings file", "evaluation file", "evaluation file, settings only"}, datumsdialoge("Tag", z.starttag)},
        {"hydrograph start month", [&] { return z.startmonat; }, ganz(z.startmonat), 2, 4, {{"13", ""}, {"0", ""}},
         {"settings file", "evaluation file", "evaluation file, settings only"}, datumsdialoge("Monat", z.startmonat)},
        {"hydrograph start hour", [&] { return z.startstunde; }, ganz(z.startstunde), 3, 4, {{"99", ""}, {"24", ""}, {"-1", ""}},
         {"settings file", "evaluation file", "evaluation file, settings only"},
         datumsdialoge("Stunde", z.startstunde)},
        {"seepage time step", [&] { return a.zeitschrittgroesse; }, [&](double w) { a.zeitschrittgroesse = w; },
         letzte / 10, letzte / 8, {{"0", ""}},
         {"settings file", "evaluation file", "evaluation file, settings only"},
         {{"seepage lines", getippt("Zeitschrittgröße:", "&Start    ", "&Abbruch  ", {},
                                    [] { (void)sickerliniendialog(true); }, [&] { return a.zeitschrittgroesse; })},
          {"flip-book", getippt("Zeitschrittgröße:", "&Start    ", "&Abbruch  ", {"&konstanter Zeitschritt"},
                                [] {
                                    // daumenkino() takes no arguments, so the state it works on is
                                    // put into the globals before the call.
                                    programmzustand.zeitgeberaktiv = true;
                                    ergebnisdaten.darstellungsmodus = tdarstellung::isolinien;
                                    daumenkino();
                                    // anfang() restores the settings, the time display and the
                                    // plan, but not the flip-book, which is put back here for the
                                    // next run.
                                    daumenkinozuruecksetzen();
                                },
                                [&] { return a.zeitschrittgroesse; })}}},
    };

    // Each run starts from these, whatever a run before took.
    const rauswertungseinstellungen awanfang = a;
    const rzeitanzeige zaanfang = z;
    const rplan plananfang = plan;
    // Puts back all three globals and then sets the good value. The other way round the copies
    // would overwrite it.
    const auto anfang = [&](const rfeld& f, double gut) {
        a = awanfang;
        z = zaanfang;
        plan = plananfang;
        f.setzen(gut);
    };
    for (const rfeld& f : felder) {
        for (const auto& [schlecht, zeile] : f.schlecht) {
            SCOPED_TRACE(std::string(f.name) + " = " + schlecht);
            std::vector<std::pair<std::string, rausgang>> ausgaenge;
            for (const auto& [name, dialog] : f.dialoge) {
                // Starts from a good value, so that what stands afterwards is the result of this
                // dialog alone.
                anfang(f, f.gut1);
                ausgaenge.emplace_back(std::string("dialog ") + name, dialog(schlecht));
            }
            for (const char* dateiname : f.dateien) {
                const auto d = std::find_if(std::begin(dateien), std::end(dateien),
                                            [&](const rdatei& x) { return std::string(x.name) == dateiname; });
                ASSERT_NE(d, std::end(dateien));
                // The value's lines: where the text of two values differs.
                anfang(f, f.gut2);
                const auto anders = zeilen(d->schreiben());
                anfang(f, f.gut1);
                auto text = zeilen(d->schreiben());
                // Lines are compared by their index, which makes sense only if both texts have the
                // same number of them.
                ASSERT_EQ(anders.size(), text.size());
                std::size_t gefunden = 0;
                for (std::size_t i = 0; i < text.size(); ++i) {
                    if (text[i] != anders[i]) {
                        // With increments of 2.5 and 3.5 just the lines holding the increment
                        // differ, and they become "-5". An empty zeile means the file writes the
                        // value as it is typed. The carriage return is kept, so the line differs
                        // from a written one in its value alone.
                        text[i] = (zeile.empty() ? schlecht : zeile) + (text[i].empty() || text[i].back() != '\r' ? "" : "\r");
                        ++gefunden;
                    }
                }
                // Without a line found, the file would be read back unchanged and the bad value
                // never tried.
                ASSERT_GT(gefunden, 0u) << dateiname;
                std::string neu;
                for (const auto& l : text) {
                    neu += l + "\n";
                }
                const std::size_t vorher = gemeldet();
                const bool gelesen = d->lesen(neu);
                // These readers report a refusal by their result and show no message themselves,
                // unlike the dialogs.
                EXPECT_EQ(gemeldet(), vorher);
                ausgaenge.emplace_back(dateiname, rausgang{!gelesen, f.lesen()});
                if (!gelesen) {
                    // A refusal must leave memory untouched, not keep the part read before the bad
                    // line.
                    EXPECT_EQ(f.lesen(), f.gut1) << dateiname << ": the refused file changed the value";
                }
            }
            ASSERT_FALSE(ausgaenge.empty());
            const rausgang& soll = ausgaenge.front().second;
            for (const auto& [wer, aus] : ausgaenge) {
                // Both refused, or both taken with exactly equal numbers. For a label size brought
                // into range it is thus not enough that a file accepts it; the number has to be
                // the dialog's.
                EXPECT_TRUE(aus.abgelehnt == soll.abgelehnt && (aus.abgelehnt || aus.wert == soll.wert))
                    << wer << ": " << ausgangtext(aus) << ", " << ausgaenge.front().first << ": "
                    << ausgangtext(soll);
            }
        }
    }
}

// Loaded with its result file, an evaluation file whose distance
// increment the dialog refuses is refused at that line, the cause named.
TEST_F(wertregeln, ablehnungnenntzeileundursache) {
    auto& a = auswertungseinstellungen;
    // A copy, as the name is needed again for loading while the project itself is being replaced.
    const std::string kvr = projekt.ergebnisdateiname;
    const std::string da3 = std::filesystem::path(kvr).replace_extension(".da3").string();
    a.streckeninkrement = 2.5;
    const auto anders = zeilen(auswertungstext());
    // This value stays in memory and is the one the command below saves, so gespeichert describes
    // the file on disk.
    a.streckeninkrement = 3.5;
    const auto gespeichert = zeilen(auswertungstext());
    ASSERT_EQ(gespeichert.size(), anders.size());
    std::size_t zeile = 0;
    for (std::size_t i = 0; i < gespeichert.size(); ++i) {
        if (gespeichert[i] != anders[i]) {
            // Fails at a second line that differs, so the line number expected in the message is
            // unambiguous.
            ASSERT_EQ(zeile, 0u);
            zeile = i + 1;
        }
    }
    ASSERT_GT(zeile, 0u);
    befehlausfuehren(102);
    // Binary, so that the carriage returns stay in the text and the lines can be compared with
    // those from memory.
    std::ifstream ein(da3, std::ios::binary);
    auto text = zeilen({std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()});
    ein.close();
    ASSERT_EQ(text.size(), anders.size());
    // Makes sure that the command has saved the file just now and that the line to be changed is
    // the increment's.
    ASSERT_EQ(text[zeile - 1], gespeichert[zeile - 1]);
    text[zeile - 1] = "-5\r";
    std::ofstream aus(da3, std::ios::binary);
    for (const auto& l : text) {
        aus << l << "\n";
    }
    // Closed before loading, otherwise part of the text might still be in the stream's buffer and
    // not in the file.
    aus.close();
    // Drops earlier messages, so that the one box counted below comes from this loading.
    boxen = {};
    // Loading succeeds although the evaluation is refused: the results are taken, and the box says
    // that the evaluation was not.
    ASSERT_TRUE(laden(kvr));
    ASSERT_EQ(boxen.gezeigt.size(), 1u);
    EXPECT_EQ(boxen.gezeigt[0], "Fehler|Fehler beim Lesen der Datei |" + da3 + " |Zeile " + std::to_string(zeile) +
                                    "|Streckeninkrement <= 0 !|Die Auswertung wurde nicht übernommen !||OK      |");
    EXPECT_NE(a.streckeninkrement, -5);
}

}  // namespace

}  // namespace wertregeln_test
