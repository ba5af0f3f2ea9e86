#include "evaluation/ganglinienanalyse.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

#include "base/zahltext.h"
#include "evaluation/auswertungseinstellungen.h"
#include "evaluation/ganglinien.h"
#include "evaluation/knotenausgabe.h"
#include "evaluation/schnitt.h"
#include "platform/headless/dialoge.h"
#include "platform/headless/zwischenablage.h"
#include "results/einheitentexte.h"
#include "shell/befehle.h"
#include "shell/start.h"
#include "tests/shell/plandialoge.h"
#include "tests/shell/shell_hilfe.h"

namespace ganglinienanalyse_test {

// The analyses of the hydrograph diagram's settings dialog as the user
// reaches them: 406, the points dialog with one point shown, "Einstellen"
// and its buttons. The values of all times are those of a fixture laid
// over the ones read from the file.

namespace {

// The plans, with the partner dialog's list.
struct tanalysedialoge : tplandialoge {
    static int liste(const rdialoglauf& l) {
        for (const auto& e : l.elemente) {
            if (e.klasse == 0x0085) {  // the combo box
                return e.id;
            }
        }
        ADD_FAILURE() << "no list in " << l.titel;
        return 0;
    }
    // The partner dialog: entry (1-based) picked, OK.
    void partner(int eintrag) {
        plaene.push_back([eintrag](const rdialoglauf& l) {
            return tdialogantwort().auswahl(liste(l), eintrag - 1).klick(id(l, "OK"));
        });
    }
    // The texts of the last dialog titled titel.
    std::vector<std::string> texte(const std::string& titel) const {
        for (auto l = laeufe.rbegin(); l != laeufe.rend(); ++l) {
            if (l->titel == titel) {
                std::vector<std::string> t;
                for (const auto& e : l->elemente) {
                    t.push_back(e.text);
                }
                return t;
            }
        }
        return {};
    }
};

// The number after "name = " among the texts; NaN when absent.
double wert(const std::vector<std::string>& texte, const std::string& name) {
    for (const auto& t : texte) {
        if (t.rfind(name, 0) == 0) {
            return std::stod(t.substr(name.size()));
        }
    }
    ADD_FAILURE() << "no line " << name;
    return std::nan("");
}

bool enthaelt(const std::vector<std::string>& texte, const std::string& zeile) {
    return std::find(texte.begin(), texte.end(), zeile) != texte.end();
}

class ganglinienanalyse : public tmalertest {
protected:
    tanalysedialoge dialoge;
    theadlesszwischenablage ablage;

    void SetUp() override {
        tmalertest::SetUp();
        dialoge.messbar = false;
        dienste.setze(&dialoge).setze(&ablage);
        auswertungseinstellungenzuruecksetzen();
        ganglinienobjekt = tkruvzeit();
        schnittobjekt.allesnullsetzen();
        ganglinienobjekt.korrelationspartner = 1;
    }

    // A transient well field with three points; 406 reads their values,
    // the settings are left with Abbruch; then the fixture's columns.
    void punkte(const std::vector<double>& t, const std::vector<std::vector<double>>& w) {
        rbeispielvorgabe v;
        v.systemart = 5;
        v.feld = 1;
        v.zeitschritte = 3;
        v.nx = 10;
        v.ny = 4;
        v.boeden = 1;
        ASSERT_TRUE(laden(beispiel("brunnen.kvr", v)));
        auto& g = ganglinienobjekt;
        g.anzahlknoten = static_cast<std::int32_t>(w.size());
        for (std::size_t i = 1; i <= w.size(); ++i) {
            g.knotennummern[i] = static_cast<std::int32_t>(10 * i + 1);
        }
        dialoge.knopf("&OK      ");
        dialoge.knopf("&Abbruch    ");
        befehlausfuehren(406);
        ASSERT_EQ(g.flag_knoten, 5);
        spalten(t, w);
    }
    static void spalten(const std::vector<double>& t, const std::vector<std::vector<double>>& w) {
        auto& g = ganglinienobjekt;
        g.anzahlzeiten = static_cast<std::int32_t>(t.size());
        g.rzeit.assign(1, 0.0);
        g.rzeit.insert(g.rzeit.end(), t.begin(), t.end());
        for (std::size_t i = 0; i < w.size(); ++i) {
            g.werte[i + 1].assign(1, 0.0);
            g.werte[i + 1].insert(g.werte[i + 1].end(), w[i].begin(), w[i].end());
        }
    }
    // 406 with only point 1 shown, then the settings dialog's button.
    void einstellen(const std::string& knopf) {
        const auto n = ganglinienobjekt.anzahlknoten;
        dialoge.plan([n](const rdialoglauf& l) {
            tdialogantwort a;
            for (std::int32_t i = 2; i <= n; ++i) {
                a.kreuz(tanalysedialoge::id(l, ganglinienobjekt.getknotenbezeichnung(i)), false);
            }
            return a.klick(tanalysedialoge::id(l, "&OK      "));
        });
        dialoge.knopf(knopf);
    }
    void befehl() {
        dialoge.knopf("&Abbruch    ");  // the settings dialog at last
        befehlausfuehren(406);
        EXPECT_TRUE(dialoge.plaene.empty());
    }
};

// Independent regression by the normal equations in long double.
struct rerwartet {
    long double a, b, r;
};
rerwartet regression(const std::vector<double>& x, const std::vector<double>& y) {
    long double sx = 0, sy = 0, sxy = 0, sxx = 0, syy = 0;
    const auto n = static_cast<long double>(x.size());
    for (std::size_t k = 0; k < x.size(); ++k) {
        sx += x[k];
        sy += y[k];
        sxy += static_cast<long double>(x[k]) * y[k];
        sxx += static_cast<long double>(x[k]) * x[k];
        syy += static_cast<long double>(y[k]) * y[k];
    }
    const long double zxy = n * sxy - sx * sy, zxx = n * sxx - sx * sx, zyy = n * syy - sy * sy;
    const long double a = zxy / zxx;
    return {a, (sy - a * sx) / n, zxy / std::sqrt(zxx * zyy)};
}

// Identical, anti-correlated and a general pair against the normal
// equations; a constant hydrograph gives finite a = 0, b = its value, R = 0.
// The same partner is refused and the dialog comes again; the clipboard
// takes the box's lines.
TEST_F(ganglinienanalyse, korrelation) {
    const std::vector<double> t{0, 1, 2, 3, 4, 5};
    const std::vector<double> x{10.0, 10.5, 11.25, 10.75, 12.0, 13.5};
    std::vector<double> anti, allgemein;
    for (std::size_t k = 0; k < x.size(); ++k) {
        anti.push_back(40.0 - 2.0 * x[k]);
        allgemein.push_back(0.7 * x[k] + (k % 2 == 0 ? 0.3 : -0.2) + 0.01 * static_cast<double>(k * k));
    }
    const std::vector<double> konstant(x.size(), 7.25);
    punkte(t, {x, x, anti, allgemein, konstant});
    einstellen("&Korrelation");
    dialoge.partner(1);  // point 1 itself
    for (int p = 2; p <= 5; ++p) {
        dialoge.partner(p);
        dialoge.knopf(p == 4 ? "Ins Klemmbrett" : "&OK");
    }
    dialoge.knopf("&Abbruch");
    befehl();

    ASSERT_GE(boxen.gezeigt.size(), 1u);
    EXPECT_EQ(std::count(boxen.gezeigt.begin(), boxen.gezeigt.end(), "Fehler|Gleiche Knotennummern !||OK      |"), 1);
    std::vector<std::vector<std::string>> boxtexte;
    for (const auto& l : dialoge.laeufe) {
        if (l.titel == "Info") {
            std::vector<std::string> z;
            for (const auto& e : l.elemente) {
                z.push_back(e.text);
            }
            boxtexte.push_back(z);
        }
    }
    ASSERT_EQ(boxtexte.size(), 4u);
    auto& g = ganglinienobjekt;
    const std::vector<std::vector<double>> partner{x, anti, allgemein};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& b = boxtexte[i];
        const rerwartet e = regression(x, partner[i]);
        EXPECT_NEAR(wert(b, "a = "), static_cast<double>(e.a), 1e-6) << i;
        EXPECT_NEAR(wert(b, "b = "), static_cast<double>(e.b), 1e-6) << i;
        EXPECT_NEAR(wert(b, "Korrelationskoeffizient R = "), static_cast<double>(e.r), 1e-6) << i;
        EXPECT_NEAR(wert(b, "Bestimmtheitsmaß R² = "), static_cast<double>(e.r * e.r), 1e-6) << i;
        EXPECT_TRUE(enthaelt(b, "Knoten: " + g.getknotenbezeichnung(static_cast<std::int32_t>(i + 2)))) << i;
        EXPECT_TRUE(enthaelt(b, "6 Werte mit gleicher Zeit vorhanden.")) << i;
    }
    EXPECT_EQ(wert(boxtexte[0], "a = "), 1.0);
    EXPECT_EQ(wert(boxtexte[0], "Korrelationskoeffizient R = "), 1.0);
    EXPECT_EQ(wert(boxtexte[1], "Korrelationskoeffizient R = "), -1.0);
    // Constant: Sxx stands for 1e-10 only in its own sums.
    const auto& k = boxtexte[3];
    EXPECT_EQ(wert(k, "a = "), 0.0);
    EXPECT_EQ(wert(k, "b = "), 7.25);
    EXPECT_EQ(wert(k, "Korrelationskoeffizient R = "), 0.0);
    EXPECT_EQ(wert(k, "ym = "), 7.25);
    EXPECT_EQ(ganglinienobjekt.korrelationspartner, 5);
    // The clipboard holds the lines of the general pair's box, one a line.
    ASSERT_TRUE(ablage.normal.has_value());
    std::string erwartet;
    for (std::size_t i = 0; i < boxtexte[2].size(); ++i) {
        if (ohneblanks(boxtexte[2][i]) == "Ins Klemmbrett") {
            break;
        }
        erwartet += boxtexte[2][i] + "\r\n";
    }
    EXPECT_NE(ablage.normal->find("Funktion: f(x) = a * x + b\r\n"), std::string::npos);
    EXPECT_EQ(*ablage.normal, erwartet);
    ASSERT_FALSE(system->meldungen.empty());
    EXPECT_EQ(system->meldungen.back(), "|Ins Klemmbrett kopiert.");
}

// Largest differences: ties go to the later column; all x - y negative
// gives 0 at time 0 and no values.
TEST_F(ganglinienanalyse, differenz) {
    const std::vector<double> t{0, 2, 4, 6, 8};
    const std::vector<double> x{1, 3, 2, 3, 0};
    const std::vector<double> y{0, 1, 0, 1, 2};
    const std::vector<double> hoch{5, 6, 7, 8, 9};
    punkte(t, {x, y, hoch});
    einstellen("&Differenz");
    dialoge.partner(2);
    dialoge.knopf("&OK");
    dialoge.partner(3);
    dialoge.knopf("&OK");
    dialoge.knopf("&Abbruch");
    befehl();
    auto& g = ganglinienobjekt;
    const std::string k1 = "Knoten: " + g.getknotenbezeichnung(1), k2 = "Knoten: " + g.getknotenbezeichnung(2),
                      k3 = "Knoten: " + g.getknotenbezeichnung(3);
    std::vector<std::vector<std::string>> b;
    for (const auto& l : dialoge.laeufe) {
        if (l.titel == "Info") {
            b.emplace_back();
            for (const auto& e : l.elemente) {
                b.back().push_back(e.text);
            }
            b.back().resize(static_cast<std::size_t>(std::find(b.back().begin(), b.back().end(), "Ins Klemmbrett") -
                                                     b.back().begin()));
        }
    }
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0], (std::vector<std::string>{
                        k1, k2, "5 Zeiten vorhanden.", "Positive Differenz = 2.000000", "Zugehörige Zeit = 6.000000",
                        "Zugehörige Werte:", k1 + " = 3.000000", k2 + " = 1.000000", "Negative Differenz = 2.000000",
                        "Zugehörige Zeit = 8.000000", "Zugehörige Werte:", k1 + " = 0.000000", k2 + " = 2.000000"}));
    EXPECT_EQ(b[1], (std::vector<std::string>{k1, k3, "5 Zeiten vorhanden.", "Positive Differenz = 0.000000",
                                              "Zugehörige Zeit = 0.000000", "Negative Differenz = 9.000000",
                                              "Zugehörige Zeit = 8.000000", "Zugehörige Werte:", k1 + " = 0.000000",
                                              k3 + " = 9.000000"}));
}

// The section flow's integral: a sign change splits the interval at its
// zero crossing, equal times add nothing. By hand: 2 over [0, 1]; 5 -> -1
// over [1, 3] crosses at 8/3: 25/6 and -1/6; -1 over [3, 4].
TEST_F(ganglinienanalyse, integralschnitt) {
    rbeispielvorgabe v;
    v.systemart = 6;
    v.zeitschritte = 3;
    v.zeitabstand = 100;
    v.nx = 10;
    v.ny = 4;
    v.boeden = 1;
    ASSERT_TRUE(laden(beispiel("saeule.kvr", v)));
    auto& s = schnittobjekt;
    s.anzpotknoten = 5;
    for (std::int32_t j = 0; j < 5; ++j) {
        s.potknoten[static_cast<std::size_t>(j + 1)] = j * 11 + 6;
    }
    dialoge.knopf("&OK       ");
    dialoge.plan([](const rdialoglauf& l) {
        return tdialogantwort().kreuz(tanalysedialoge::id(l, "q (Schnitt)"), true).klick(tanalysedialoge::id(l, "&OK"));
    });
    dialoge.knopf("OK     ");
    dialoge.knopf("&Abbruch    ");
    befehlausfuehren(405);
    ASSERT_EQ(ganglinienobjekt.knoten_art, 8);
    ASSERT_EQ(ganglinienobjekt.flag_knoten, 5);
    ganglinienanalyse::spalten({0, 1, 1, 3, 4}, {{2, 2, 5, -1, -1}});
    dialoge.knopf("OK     ");
    dialoge.knopf("&Integral");
    dialoge.knopf("OK");
    befehl();
    const auto b = dialoge.texte("Integral q (Schnitt)");
    EXPECT_NEAR(wert(b, "Integral (positiv) = "), 2 + 25.0 / 6, 1e-5);
    EXPECT_NEAR(wert(b, "Integral (negativ) = "), -1 - 1.0 / 6, 1e-5);
}

// The rows of a dated file read apart: t, date, hour, value.
struct rdatumzeile {
    double t = 0, w = 0;
    std::string datum;
};
std::vector<std::vector<rdatumzeile>> datumzeilen(const std::string& name) {
    std::ifstream f(name, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    const std::string text = s.str();
    const std::regex zeile(
        R"(([ -]\d\.\d{14}E[+-]\d{4})  (\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d) ([ -]\d\.\d{14}E[+-]\d{4}))");
    std::vector<std::vector<rdatumzeile>> bloecke(1);
    std::size_t p = 0;
    while (p < text.size()) {
        const auto e = text.find("\r\n", p);
        if (e == std::string::npos) {
            ADD_FAILURE() << "line without CR LF";
            break;
        }
        const std::string z = text.substr(p, e - p);
        p = e + 2;
        if (z.empty()) {
            bloecke.emplace_back();
            continue;
        }
        std::smatch m;
        if (!std::regex_match(z, m, zeile)) {
            ADD_FAILURE() << "row [" << z << "]";
            continue;
        }
        bloecke.back().push_back({std::stod(m[1]), std::stod(m[3]), m[2]});
    }
    EXPECT_TRUE(bloecke.back().empty());
    bloecke.pop_back();
    return bloecke;
}

// The dated file: 31 February is refused with the entries kept, the rows
// are the start plus t(k) - t(1) rounded once (half months advance, the
// day stays or becomes the month's last), Abbruch restores the settings.
TEST_F(ganglinienanalyse, asciimitdatum) {
    const std::vector<double> t{0.5, 1.0, 1.5000001, 32.25};
    const std::vector<double> w{0.1, -2.5, 1e-7, 12345.678};
    punkte(t, {w, w});
    auto& z = zeitanzeige;
    z.monatsbeginn = 0;
    z.zeitdimension = 1;
    z.starttag = 3;
    const rzeitanzeige vorher = z;
    const auto datum = [](int dimension, std::vector<std::string> felder) {
        return [dimension, felder](const rdialoglauf& l) {
            tdialogantwort a;
            a.auswahl(tanalysedialoge::liste(l), dimension - 1);
            int i = 0;
            for (const auto& e : l.elemente) {
                if (e.klasse == 0x0081 && i < 4) {  // edit fields in order
                    a.text(e.id, felder[static_cast<std::size_t>(i++)]);
                }
            }
            return a.klick(tanalysedialoge::id(l, "&OK"));
        };
    };
    // Abbruch after an edit leaves the settings.
    einstellen("A&SCII-Datei");
    dialoge.plan([](const rdialoglauf& l) {
        return tdialogantwort().auswahl(tanalysedialoge::liste(l), 4).klick(tanalysedialoge::id(l, "&Abbruch"));
    });
    befehl();
    EXPECT_EQ(z.zeitdimension, vorher.zeitdimension);
    EXPECT_EQ(z.starttag, 3);

    const std::string datei = (ordner / "tage.txt").string();
    einstellen("A&SCII-Datei");
    dialoge.plan(datum(4, {"31", "2", "2020", "12"}));
    std::vector<std::string> wieder;
    dialoge.plan([&](const rdialoglauf& l) {
        for (const auto& e : l.elemente) {
            if (e.klasse == 0x0081) {
                wieder.push_back(ohneblanks(e.text));
            }
        }
        return datum(4, {"30", "1", "2020", "12"})(l);
    });
    standarddialoge.dateiantworten.push_back({true, datei + std::string(1, '\0'), 1});
    befehl();
    EXPECT_EQ(std::count(boxen.gezeigt.begin(), boxen.gezeigt.end(), "Fehler|Datum fehlerhaft !||   OK   |"), 1);
    EXPECT_EQ(wieder, (std::vector<std::string>{"31", "2", "2020", "12"}));
    EXPECT_EQ(z.zeitdimension, 4);
    auto b = datumzeilen(datei);
    ASSERT_EQ(b.size(), 1u);
    ASSERT_EQ(b[0].size(), 4u);
    const std::vector<std::string> tage{"30.01.2020 12:00:00", "31.01.2020 00:00:00", "31.01.2020 12:00:00",
                                        "02.03.2020 06:00:00"};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(b[0][k].t, t[k]);
        EXPECT_EQ(b[0][k].w, w[k]);
        EXPECT_EQ(b[0][k].datum, tage[k]);
    }

    // Months: half a month each step; the offsets round once (to even).
    spalten({0, 0.5, 1, 1.5, 2, 3}, {{1, 2, 3, 4, 5, 6}, {0, 0, 0, 0, 0, 0}});
    einstellen("A&SCII-Datei");
    dialoge.plan(datum(5, {"31", "1", "2021", "7"}));
    const std::string monate = (ordner / "monate.txt").string();
    standarddialoge.dateiantworten.push_back({true, monate + std::string(1, '\0'), 1});
    befehl();
    b = datumzeilen(monate);
    ASSERT_EQ(b.size(), 1u);
    std::vector<std::string> gelesen;
    for (const auto& r : b[0]) {
        gelesen.push_back(r.datum);
    }
    EXPECT_EQ(gelesen, (std::vector<std::string>{"31.01.2021 07:00:00", "31.01.2021 07:00:00", "28.02.2021 07:00:00",
                                                 "31.03.2021 07:00:00", "31.03.2021 07:00:00", "30.04.2021 07:00:00"}));
    EXPECT_EQ(asciiexport.asciiexportname, monate);
}

// With month display the dated text's rows give the time as day.month.year,
// two blanks and the value; a blank line ends each point.
TEST_F(ganglinienanalyse, asciimitmonaten) {
    spalten({0, 1.5}, {{1, -2}, {3, 4}});
    ganglinienobjekt.anzahlknoten = 2;
    auto& z = zeitanzeige;
    const rzeitanzeige vorher = z;
    z.monatsbeginn = 1;
    z.monatsjahr = 2024;
    const std::string text = asciidatumtext(ganglinienobjekt, 0);
    const std::string zweiter = asciidatumtext(ganglinienobjekt, 2);
    z = vorher;
    const auto zeile = [](const char* datum, double w) { return datum + ("  " + zahltext(w, 0, 0)) + "\r\n"; };
    EXPECT_EQ(text,
              zeile("1.1.24", 1) + zeile("16.2.24", -2) + "\r\n" + zeile("1.1.24", 3) + zeile("16.2.24", 4) + "\r\n");
    EXPECT_EQ(zweiter, zeile("1.1.24", 3) + zeile("16.2.24", 4) + "\r\n");
}

// The partner is forgotten when a file is opened and in the start state.
TEST_F(ganglinienanalyse, partnerzurueckgesetzt) {
    punkte({0, 1}, {{1, 2}, {2, 3}, {3, 4}});
    einstellen("&Korrelation");
    dialoge.partner(3);
    dialoge.knopf("&OK");
    dialoge.knopf("&Abbruch");
    befehl();
    EXPECT_EQ(ganglinienobjekt.korrelationspartner, 3);
    ASSERT_TRUE(laden(beispiel("zwei.kvr", {})));
    EXPECT_EQ(ganglinienobjekt.korrelationspartner, 1);
    ganglinienobjekt.korrelationspartner = 4;
    startzustand();
    EXPECT_EQ(ganglinienobjekt.korrelationspartner, 1);
}

}  // namespace

}  // namespace ganglinienanalyse_test
