/*
 * Checks the German texts that label results: numbers, times, units, month and calendar dates, and
 * the titles of display modes. Each test writes settings into shared structures such as
 * ergebnisdaten and zeitanzeige, calls the text functions, which read those settings, and compares
 * the returned strings. Settings pile up within a test, so later expectations depend on earlier
 * assignments and the statements can't be reordered freely.
 */
#include "results/einheitentexte.h"

#include <gtest/gtest.h>

#include "base/zahltext.h"
#include "ergebnis_hilfe.h"
#include "results/zeitschritte.h"

namespace einheitentexte_test {

namespace {

// Tests leave zeitanzeige and titelangaben changed, so both are value-initialised after the base
// set-up and no test inherits a predecessor's settings.
class einheitentest : public ergebnistest {
protected:
    void SetUp() override {
        ergebnistest::SetUp();
        zeitanzeige = {};
        titelangaben = {};
    }
};

TEST_F(einheitentest, wertstr) {
    constexpr struct {
        double x;
        // The samples sit on the range edges: magnitudes up to 0.001 and from 20000 take exponent
        // form, above 0.001 up to 0.01 gives 5 decimals, up to 1 gives 4, and above that 3. Zero
        // is an exception with 3 decimals, and the sign plays no part.
        int dezimalen;                         // 0: exponent form
    } faelle[] = {
        {0, 3}, {1, 4}, {-1, 4}, {1.5, 3}, {19999.9, 3}, {20000, 0}, {-20000, 0}, {0.5, 4}, {0.0100001, 4},
        {0.01, 5}, {0.0011, 5}, {0.001, 0}, {-0.0005, 0}, {1e-9, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.x);
        EXPECT_EQ(wertstr(f.x), f.dezimalen > 0 ? zahltext(f.x, 10, f.dezimalen) : exponenttext(f.x, 4));
    }
    // The loop compares against the helper functions; these literals also pin the padding,
    // right-aligned to 10 characters.
    EXPECT_EQ(wertstr(1), "    1.0000");
    EXPECT_EQ(wertstr(0), "     0.000");
}

TEST_F(einheitentest, zeitstr) {
    zeitanzeige.zeitstellen = 0;
    EXPECT_EQ(zeitstr(2.6), "3");
    // Exact halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4.
    EXPECT_EQ(zeitstr(2.5), "2");
    EXPECT_EQ(zeitstr(3.5), "4");
    EXPECT_EQ(zeitstr(-2.5), "-2");
    // 3e9 doesn't fit a signed 32-bit integer, so rounding must not pass through one.
    EXPECT_EQ(zeitstr(3e9), zahltext(3e9, 1, 0));
    zeitanzeige.zeitstellen = 2;
    EXPECT_EQ(zeitstr(2.345), "2.35");
    // A negative zeitstellen selects exponent form, with its magnitude as the digit argument: -3
    // becomes 3.
    zeitanzeige.zeitstellen = -3;
    EXPECT_EQ(zeitstr(1234.5), exponenttext(1234.5, 3));
}

TEST_F(einheitentest, einheiten) {
    auto& d = ergebnisdaten;
    d.systemart = 6;
    struct rfall {
        std::int32_t zeiteinheit, meter;
        std::string durch, laenge, geschw, zeit, lang, menge;
    };
    // The abstract units L and T appear only for zeiteinheit 0 with dimensionmeter 6; with
    // zeiteinheit 1 or 2 the same 6 still yields metres. The first text stays [m/s] even when
    // velocities switch to hours, days or months.
    const rfall faelle[] = {
        {0, 5, "[m/s]", "m", "m/s", "s", "Sekunden", "m³/s/m"},
        {0, 6, "[L/T]", "L", "L/T", "T", "", "L³/T/L"},
        {1, 6, "[m/s]", "m", "m/h", "h", "Stunden", "m³/h/m"},
        {2, 6, "[m/s]", "m", "m/d", "d", "Tage", "m³/d/m"},
        {3, 5, "[m/s]", "m", "m/Mon.", "Mon.", "Monate", "m³/Mon./m"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.geschw);
        d.zeiteinheit = f.zeiteinheit;
        d.dimensionmeter = f.meter;
        EXPECT_EQ(durchlaessigkeitseinheitstr(), f.durch);
        EXPECT_EQ(laengeneinheitstr(false), f.laenge);
        EXPECT_EQ(laengeneinheitstr(true), "[" + f.laenge + "]");
        EXPECT_EQ(geschwindigkeitseinheitstr(false), f.geschw);
        EXPECT_EQ(geschwindigkeitseinheitstr(true), "[" + f.geschw + "]");
        EXPECT_EQ(zeiteinheitstr(), f.zeit);
        EXPECT_EQ(zeiteinheitlangstr(), f.lang);
        EXPECT_EQ(wassermengeneinheitstr(), f.menge);
    }
    // Leaves the last row's months and metres in place; only systemart changes, which drops the
    // trailing "per metre".
    d.systemart = 5;
    EXPECT_EQ(wassermengeneinheitstr(), "m³/Mon.");
}

TEST_F(einheitentest, monatstexte) {
    zeitanzeige.monatsbeginn = 1;
    zeitanzeige.monatsjahr = 1999;
    EXPECT_EQ(zeitmonatstr(0), "1.Jan.99");
    // Times count months from the start month, and the fraction is scaled to 30 days: 0.5 * 30 =
    // 15 days after the 1st is the 16th.
    EXPECT_EQ(zeitmonatstr(1.5), "16.Feb.99");
    // 0.97 * 30 = 29.1 would lead to day 30, so the day is capped at the month's last, 28 in 1999.
    EXPECT_EQ(zeitmonatstr(1.97), "28.Feb.99");   // day 30 in February
    EXPECT_EQ(zeitmonatstr(12), "1.Jan.00");
    EXPECT_EQ(zeitmonatzahlstr(1.5), "16.2.99");
    zeitanzeige.monatsbeginn = 12;
    EXPECT_EQ(zeitmonatstr(0), "1.Dez.99");
    // Starting in December, one month carries into the next year, shown with two digits as 00.
    EXPECT_EQ(zeitmonatstr(1), "1.Jan.00");
    // A conversion that fails falls back to the plain time text.
    zeitanzeige.monatsbeginn = 1;
    EXPECT_EQ(zeitmonatstr(-2), zeitstr(-2));
    EXPECT_EQ(zeitmonatstr(1e300), zeitstr(1e300));
}

TEST_F(einheitentest, zeitdatum) {
    zeitanzeige.zeitalsdatum = schalterja;
    zeitanzeige.starttag = 31;
    zeitanzeige.startmonat = 1;
    zeitanzeige.startjahr = 2020;
    zeitanzeige.startstunde = 12;
    zeitanzeige.zeitdimension = 4;             // days
    // 31 January 12:00 plus 36 hours crosses the month end and lands on midnight of 2 February.
    EXPECT_EQ(zeitdatumstr(1.5), "02.02.2020 00:00:00");
    zeitanzeige.zeitdimension = 1;
    EXPECT_EQ(zeitdatumstr(61), "31.01.2020 12:01:01");
    zeitanzeige.zeitdimension = 5;             // calendar months: the day is cut to the month
    EXPECT_EQ(zeitdatumstr(1), "29.02.2020 12:00:00");
    // Successful conversions leave the date switch on; the failures below turn it off as a side
    // effect.
    EXPECT_EQ(zeitanzeige.zeitalsdatum, schalterja);
    zeitanzeige.startmonat = 2;
    zeitanzeige.starttag = 30;                 // impossible
    EXPECT_EQ(zeitdatumstr(1), "");
    EXPECT_EQ(zeitanzeige.zeitalsdatum, schalternein);
    // The failed call left the switch off and an impossible start date behind, so both are reset
    // before the overflow case.
    zeitanzeige = {};
    zeitanzeige.zeitalsdatum = schalterja;
    zeitanzeige.zeitdimension = 4;
    EXPECT_EQ(zeitdatumstr(1e12), "");         // beyond the calendar
    EXPECT_EQ(zeitanzeige.zeitalsdatum, schalternein);
}

TEST_F(einheitentest, darstellungstitel) {
    auto& d = ergebnisdaten;
    d.stroemungsdaten = true;
    d.systemart = 4;
    constexpr struct {
        tdarstellung modus;
        std::string_view titel;
    } faelle[] = {
        {tdarstellung::nichts, ""},
        {tdarstellung::netz, "System"},
        {tdarstellung::umriss, "Umriss"},
        {tdarstellung::isolinien, "Potentiale"},
        {tdarstellung::pfeile, "Sickergeschwindigkeit"},
        {tdarstellung::farbe, "Potential"},
        {tdarstellung::stromlinienstrecke, "Stromlinien"},
        {tdarstellung::ganglinienlage, "Lage der Ganglinien"},
        {tdarstellung::schnittfuehrung, ""},
        {tdarstellung::gespannt, "Gespannte Bereiche"},
        {tdarstellung::maechtigkeitfarbe, "GW-Mächtigkeit"},
        {tdarstellung::flurabstandisolinien, "GW-Flurabstand"},
        {tdarstellung::sickerlinienbild, "Sickerlinien"},
        {tdarstellung::wassergehaltfarbe, "Wassergehalte"},
        {tdarstellung::differenzfarbe, "Differenzisolinien"},
        {tdarstellung::startpunktefrei, "Stromlinie"},
        {tdarstellung::ganglinienpunkte, "Ganglinienpunkte festlegen"},
        {tdarstellung::schnittknoten, ""},
        {tdarstellung::einzelwertabfrage, "Einzelwerte"},
        {darstellungausbyte(38), ""},
        {darstellungausbyte(255), ""},
    };
    for (const auto& f : faelle) {
        // The cast makes a failure trace show the mode as a number.
        SCOPED_TRACE(static_cast<int>(darstellungsbyte(f.modus)));
        d.darstellungsmodus = f.modus;
        EXPECT_EQ(darstellungstitelstr(), f.titel);
    }
    d.darstellungsmodus = tdarstellung::wassermengen;
    EXPECT_EQ(darstellungstitelstr(), "Wassermengen [L³/T]");
    allezeiten.deckschichtmengen = schalterja;
    EXPECT_EQ(darstellungstitelstr(), "Wassermengen (Deck) [L³/T]");
    // Summing over time turns the rate L³/T into the volume L³; deckschichtmengen is still on,
    // hence "(Deck)".
    allezeiten.summiertewassermengen = schalterja;
    d.darstellungsmodus = tdarstellung::wassermengenlinie;
    EXPECT_EQ(darstellungstitelstr(), "Sum Q (Deck) [L³]");
    // The time span is appended once summengueltig is set; the preceding check has the sum without
    // it.
    titelangaben.summengueltig = schalterja;
    titelangaben.wassermengenzeit1 = 10;
    titelangaben.wassermengenzeit2 = 20;
    EXPECT_EQ(darstellungstitelstr(), "Sum Q (Deck) [L³] zw. t = " + zeitstr(10) + " und " + zeitstr(20));
    d.darstellungsmodus = tdarstellung::isolinien;
    // With flow data, isoliniengroesse picks the isoline title: the table run gave "Potentiale", 3
    // gives "Gradienten".
    d.isoliniengroesse = 3;
    EXPECT_EQ(darstellungstitelstr(), "Gradienten");
    // Without flow data, waermedaten decides between temperatures and concentrations, and the
    // isoliniengroesse of 3 no longer shows.
    d.stroemungsdaten = false;
    d.waermedaten = schalterja;
    EXPECT_EQ(darstellungstitelstr(), "Temperaturen");
    d.darstellungsmodus = tdarstellung::dreieck3d;
    d.waermedaten = schalternein;
    EXPECT_EQ(darstellungstitelstr(), "Konzentrationen");
    // For layer boundary isolines the title is the stored layer name itself.
    titelangaben.schichtname = "Schicht 2";
    d.darstellungsmodus = tdarstellung::schichtgrenzeisolinien;
    EXPECT_EQ(darstellungstitelstr(), "Schicht 2");
}

}  // namespace

}  // namespace einheitentexte_test
