/*
 * Turns the unit settings, the display mode and model times into the texts shown to the user, and
 * runs the two dialogs that edit the time format. The unit and title functions read ergebnisdaten
 * and titelangaben on each call, so a changed setting shows at the next text. Model times take one
 * of three paths: plain number, start date plus time, or a calendar of 30-day months that falls
 * back to the plain number. The date path does its arithmetic in whole seconds since 1970. The
 * dialogs write straight into the shared zeitanzeige, which the time functions read.
 */
#include "results/einheitentexte.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>

#include "base/dialogs/diazuvo.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/zahltext.h"
#include "base/zuletzt.h"
#include "results/ergebnisdaten.h"
#include "results/zeitschritte.h"

rzeitanzeige zeitanzeige;
rtitelangaben titelangaben;

// Clamps the fields in place and leaves the start date alone; that has its own test in
// startdatumgueltig.
void rzeitanzeige::pruefen() {
    zeitstellen = std::clamp(zeitstellen, -5, 5);
    zeitdimension = std::clamp(zeitdimension, 1, 5);
    monatsbeginn = std::clamp(monatsbeginn, 0, 12);
    // A year below 1000 is replaced, not clamped: 999 becomes 1999. There is no upper limit.
    if (monatsjahr < 1000) {
        monatsjahr = 1999;
    }
}

namespace {

bool metrisch() {
    // A time unit of hours, days or months (1..3) implies metres. With unit 0 the switch
    // dimensionmeter decides.
    return ergebnisdaten.zeiteinheit > 0 || ergebnisdaten.dimensionmeter == schalterja;
}

std::string knotenwertname() {
    const auto& d = ergebnisdaten;
    if (!d.stroemungsdaten) {
        return d.waermedaten == schalterja ? "Temperaturen" : "Konzentrationen";
    }
    return "";
}

std::string farbfuellungstitel() {
    if (!ergebnisdaten.stroemungsdaten) {
        return knotenwertname();
    }
    return titelangaben.wasserstandbegriff == schalterja ? "Wasserstand" : "Potential";
}

std::string wassermengentitel() {
    const auto& d = ergebnisdaten;
    // The addition for the covering layer needs both system type 0 or 4 and the switch in
    // allezeiten.
    const bool deck = (d.systemart == 0 || d.systemart == 4) && allezeiten.deckschichtmengen == schalterja;
    std::string wort;
    std::string einheit;
    if (allezeiten.summiertewassermengen == schalternein) {
        wort = "Wassermengen";
        einheit = " [L³/T]";
    } else {
        wort = "Sum Q";
        // The two times are named only while the sums between them are marked valid; otherwise the
        // bare volume unit stands.
        einheit = titelangaben.summengueltig == schalterja
                      ? " [L³] zw. t = " + zeitstr(titelangaben.wassermengenzeit1) + " und " +
                            zeitstr(titelangaben.wassermengenzeit2)
                      : " [L³]";
    }
    // The unit after a blank, the one after " (Deck) " too.
    return wort + (deck ? " (Deck) " + einheit.substr(1) : einheit);
}

// Days since 1970-01-01 of a civil date; false for an impossible date.
bool tageseit1970(int jahr, int monat, int tag, std::int64_t& tage) {
    using namespace std::chrono;
    const year_month_day datum{year{jahr}, month{static_cast<unsigned>(monat)}, day{static_cast<unsigned>(tag)}};
    // The plain range tests are needed besides ok(): month and day hold small unsigned values, so
    // a number such as 257 might wrap to a valid one. ok() then rejects days the month lacks, such
    // as 29.2.2023.
    if (jahr < 1 || jahr > 9999 || monat < 1 || monat > 12 || tag < 1 || tag > 31 || !datum.ok()) {
        return false;
    }
    // Days before 1970 come out negative; startdatumanhaengen allows for that when it divides.
    tage = sys_days{datum}.time_since_epoch().count();
    return true;
}

}  // namespace

bool startdatumgueltig(std::int32_t tag, std::int32_t monat, std::int32_t jahr, std::int32_t stunde) {
    std::int64_t tage = 0;
    return tageseit1970(jahr, monat, tag, tage) && stunde >= 0 && stunde <= 23;
}

bool rzeitanzeige::startdatumgueltig() const {
    // The leading :: selects the free function; without it the name would find this member, which
    // takes no arguments.
    return ::startdatumgueltig(starttag, startmonat, startjahr, startstunde);
}

// Sets day, month and year only; the start hour keeps its value.
void zeitanzeigestarten() {
    using namespace std::chrono;
    const year_month_day heute{floor<days>(system_clock::now())};
    zeitanzeige.starttag = static_cast<std::int32_t>(static_cast<unsigned>(heute.day()));
    zeitanzeige.startmonat = static_cast<std::int32_t>(static_cast<unsigned>(heute.month()));
    zeitanzeige.startjahr = static_cast<std::int32_t>(heute.year());
}

// Picks more digits the smaller the value is: 3 for 250, 4 for 0.5, 5 for 0.005. Exactly 1 falls
// in the second range. From 20000 up, at 0.001 and below, and for NaN, which fails every
// comparison, the exponent form is used.
std::string wertstr(double x) {
    const double a = std::fabs(x);
    if (x == 0 || (a > 1 && a < 20000)) {
        return zahltext(x, 10, 3);
    }
    if (a > 0.01 && a <= 1) {
        return zahltext(x, 10, 4);
    }
    if (a > 0.001 && a <= 0.01) {
        return zahltext(x, 10, 5);
    }
    return exponenttext(x, 4);
}

std::string durchlaessigkeitseinheitstr() {
    return metrisch() ? "[m/s]" : "[L/T]";
}

std::string laengeneinheitstr(bool klammern) {
    const std::string e = metrisch() ? "m" : "L";
    return klammern ? "[" + e + "]" : e;
}

std::string geschwindigkeitseinheitstr(bool klammern) {
    std::string e;
    switch (ergebnisdaten.zeiteinheit) {
    case 1: e = "m/h"; break;
    case 2: e = "m/d"; break;
    case 3: e = uebersetzedialog("m/Mon."); break;
    // Unit 0 carries no time unit of its own, so seconds are written if lengths are in metres,
    // else the neutral L/T.
    default: e = ergebnisdaten.dimensionmeter == schalterja ? "m/s" : "L/T"; break;
    }
    return klammern ? "[" + e + "]" : e;
}

std::string zeiteinheitstr() {
    switch (ergebnisdaten.zeiteinheit) {
    case 1: return "h";
    case 2: return "d";
    case 3: return uebersetzedialog("Mon.");
    default: return ergebnisdaten.dimensionmeter == schalterja ? "s" : "T";
    }
}

std::string zeiteinheitlangstr() {
    switch (ergebnisdaten.zeiteinheit) {
    case 1: return uebersetzedialog("Stunden");
    case 2: return uebersetzedialog("Tage");
    case 3: return uebersetzedialog("Monate");
    default: return ergebnisdaten.dimensionmeter == schalterja ? uebersetzedialog("Sekunden") : "";
    }
}

std::string wassermengeneinheitstr() {
    std::string e;
    switch (ergebnisdaten.zeiteinheit) {
    case 1: e = "m³/h"; break;
    case 2: e = "m³/d"; break;
    case 3: e = uebersetzedialog("m³/Mon."); break;
    default: e = ergebnisdaten.dimensionmeter == schalterja ? "m³/s" : "L³/T"; break;
    }
    // For system types 2 and 6 the amount is given per unit of length, so "m³/d" becomes "m³/d/m".
    if (ergebnisdaten.systemart == 2 || ergebnisdaten.systemart == 6) {
        e += metrisch() ? "/m" : "/L";
    }
    return e;
}

// Returns the German title as it stands; unlike the unit texts above, nothing here passes through
// uebersetzedialog. Modes that show the same quantity share a title, and section, hydrograph and
// layer titles come from titelangaben, which must be filled beforehand.
std::string darstellungstitelstr() {
    const auto& d = ergebnisdaten;
    switch (d.darstellungsmodus) {
    case tdarstellung::netz: return "System";
    case tdarstellung::wassermengen:
    case tdarstellung::wassermengenlinie: return wassermengentitel();
    case tdarstellung::umriss: return "Umriss";
    case tdarstellung::isolinien:
        if (d.stroemungsdaten) {
            // Values of isoliniengroesse other than 2 and 3 count as potentials.
            return d.isoliniengroesse == 2 ? "Geschwindigkeiten" : d.isoliniengroesse == 3 ? "Gradienten" : "Potentiale";
        }
        return knotenwertname();
    case tdarstellung::pfeile: return titelangaben.pfeilegradienten ? "Gradient" : "Sickergeschwindigkeit";
    case tdarstellung::farbe:
    case tdarstellung::isolinienpfeile:
    case tdarstellung::dreieck3d:
    case tdarstellung::raster3d: return farbfuellungstitel();
    case tdarstellung::stromlinienstrecke:
    case tdarstellung::stromlinienzeit: return "Stromlinien";
    case tdarstellung::ganglinien: return titelangaben.ganglinienwertname;
    case tdarstellung::ganglinienlage: return "Lage der Ganglinien";
    case tdarstellung::schnitt:
    case tdarstellung::schnittallezeiten: return titelangaben.schnittwertname;
    case tdarstellung::gespannt: return "Gespannte Bereiche";
    case tdarstellung::maechtigkeitisolinien:
    case tdarstellung::maechtigkeitfarbe: return "GW-Mächtigkeit";
    case tdarstellung::flurabstandisolinien:
    case tdarstellung::flurabstandfarbe: return "GW-Flurabstand";
    case tdarstellung::sickerlinienbild: return "Sickerlinien";
    case tdarstellung::wassergehaltisolinien:
    case tdarstellung::wassergehaltfarbe: return "Wassergehalte";
    case tdarstellung::differenzisolinien:
    case tdarstellung::differenzfarbe: return "Differenzisolinien";
    case tdarstellung::startpunktefrei:
    case tdarstellung::startpunkteknoten: return "Stromlinie";
    case tdarstellung::schichtgrenzefarbe:
    case tdarstellung::schichtgrenze3d:
    case tdarstellung::schichtgrenzeisolinien:
    case tdarstellung::schichtdickefarbe:
    case tdarstellung::schichtdickeisolinien: return titelangaben.schichtname;
    case tdarstellung::ganglinienpunkte: return "Ganglinienpunkte festlegen";
    case tdarstellung::einzelwertabfrage: return "Einzelwerte";
    default: return "";
    }
}

// The sign of zeitstellen chooses the form: -2 asks exponenttext for 2 digits, 0 gives a whole
// number, 3 asks zahltext for 3 digits.
std::string zeitstr(double t) {
    const std::int32_t stellen = zeitanzeige.zeitstellen;
    if (stellen < 0) {
        return exponenttext(t, -stellen);
    }
    if (stellen == 0) {
        // The limit keeps the cast within 32 bits; larger values and NaN go to zahltext instead.
        if (std::fabs(t) < 2147483647.0) {
            return ganzzahltext(static_cast<std::int32_t>(std::nearbyint(t)), 1);
        }
        return zahltext(t, 1, 0);
    }
    return zahltext(t, 1, stellen);
}

// The result can be dropped because a failure appends nothing and so leaves the text empty.
std::string startdatumplus(double t) {
    std::string text;
    (void)startdatumanhaengen(text, t);
    return text;
}

// All tests come before the first append, so text is unchanged whenever false is returned.
bool startdatumanhaengen(std::string& text, double t) {
    const auto& z = zeitanzeige;
    std::int64_t tage = 0;
    // Non-finite times must go first, since converting them to an integer below would be
    // undefined.
    if (!std::isfinite(t) || !tageseit1970(z.startjahr, z.startmonat, z.starttag, tage) || z.startstunde < 0 ||
        z.startstunde > 23) {
        return false;
    }
    using namespace std::chrono;
    constexpr double grenze = 4.0e11;          // beyond year 9999 in seconds
    std::int64_t sekunden = tage * 86400 + std::int64_t{z.startstunde} * 3600;
    if (z.zeitdimension == 5) {
        // Months are rounded to whole ones. 120000 months are 10000 years, so a larger step leaves
        // the years 1..9999 from any valid start.
        const double m = std::nearbyint(t);
        if (std::fabs(m) > 120000) {
            return false;
        }
        // Counts months from year 0 with January as 0. November 2000 plus 3 gives 24010 + 3 =
        // 24013, hence year 2001 and month 24013 - 24012 + 1 = 2.
        const std::int64_t monate = static_cast<std::int64_t>(z.startjahr) * 12 + (z.startmonat - 1) +
                                    static_cast<std::int64_t>(m);
        // Rounds down for negative counts too: -1 gives year -1 and month 12, where plain division
        // would give year 0 and month 0.
        const std::int64_t jahr = monate >= 0 ? monate / 12 : (monate - 11) / 12;
        const auto monat = static_cast<int>(monate - jahr * 12 + 1);
        // Must precede the date built below. With the year in range and the day cut to the month's
        // length, tageseit1970 cannot fail, so its result is ignored.
        if (jahr < 1 || jahr > 9999) {
            return false;
        }
        // The day is kept, or the last day of a shorter month.
        const year_month_day_last letzter{year{static_cast<int>(jahr)}, month_day_last{month{static_cast<unsigned>(monat)}}};
        // 31.1.2000 plus one month gives 29.2.2000.
        const int tag = std::min(z.starttag, static_cast<std::int32_t>(static_cast<unsigned>(letzter.day())));
        std::int64_t neu = 0;
        (void)tageseit1970(static_cast<int>(jahr), monat, tag, neu);
        sekunden = neu * 86400 + std::int64_t{z.startstunde} * 3600;
    } else {
        const double jeeinheit = z.zeitdimension == 2 ? 60 : z.zeitdimension == 3 ? 3600 : z.zeitdimension == 4 ? 86400 : 1;
        const double s = std::nearbyint(t * jeeinheit);
        // Written as a negation so that an infinite product is refused as well. The bound also
        // keeps the cast and the later year within their types.
        if (!(std::fabs(s) < grenze)) {
            return false;
        }
        sekunden += static_cast<std::int64_t>(s);
    }
    // Rounds down, so that rest is always 0..86399: second -1 gives day -1 and rest 86399, which
    // is 31.12.1969 23:59:59.
    const std::int64_t tag = sekunden >= 0 ? sekunden / 86400 : (sekunden - 86399) / 86400;
    const std::int64_t rest = sekunden - tag * 86400;
    const year_month_day datum{sys_days{days{tag}}};
    const int jahr = static_cast<int>(datum.year());
    if (jahr < 1 || jahr > 9999) {
        return false;
    }
    // Day, month, hour, minute and second are 0..59: two digits each.
    const auto zwei = [&text](std::int64_t w, char danach) {
        // Pads with a zero, so 7 becomes "07"; a zero as danach means that no separator follows.
        const char ziffern[3] = {static_cast<char>('0' + w / 10), static_cast<char>('0' + w % 10), danach};
        text.append(ziffern, danach != 0 ? 3 : 2);
    };
    zwei(static_cast<unsigned>(datum.day()), '.');
    zwei(static_cast<unsigned>(datum.month()), '.');
    text += ganzzahltext(jahr, 1);
    text += ' ';
    // A rest of 45296 gives 12, then 754 % 60 = 34, then 56: "12:34:56".
    zwei(rest / 3600, ':');
    zwei(rest / 60 % 60, ':');
    zwei(rest % 60, 0);
    return true;
}

// Has a side effect that startdatumplus lacks: a time without a valid date switches the date
// display off for the whole program, and the caller gets the empty text.
std::string zeitdatumstr(double t) {
    std::string text = startdatumplus(t);
    if (text.empty()) {
        zeitanzeige.zeitalsdatum = schalternein;
    }
    return text;
}

namespace {

// Day, month and two-digit year of a model time in months of 30 days; false
// when the conversion fails.
bool monatsteile(double t, std::int32_t& tag, std::int32_t& monat, std::string& jahr) {
    double v = 0;
    // The time is turned into text and read back, so that month and day come from the rounded
    // value and a tiny error below a whole month does not show as the month before. The limit
    // keeps the integer arithmetic small.
    if (!std::isfinite(t) || !textzureal(zahltext(t, 1, 5), v) || std::fabs(v) > 1.0e8) {
        return false;
    }
    const auto w = static_cast<std::int64_t>(std::trunc(v));
    const std::int64_t mb = zeitanzeige.monatsbeginn;
    // With start month 3 and w = 14 the sum is 17, which gives month 5. A sum of 12 leaves 0 and
    // stands for December.
    std::int64_t m = (w + mb) % 12;
    if (m == 0) {
        m = 12;
    }
    // The remainder of a negative sum is negative in C++, for example -2 for -2, and is refused
    // here.
    if (m < 1 || m > 12) {
        return false;
    }
    // The 1 is taken off so that December still counts to the old year: a sum of 12 adds 11 / 12 =
    // 0 years, a sum of 13 adds 1.
    const std::int64_t j = (w + mb - 1) / 12 + zeitanzeige.monatsjahr;
    if (j < -2147483647 || j > 2147483647) {
        return false;
    }
    jahr = ganzzahltext(static_cast<std::int32_t>(j), 1);
    // Drops the century: "2005" becomes "05".
    jahr.erase(0, std::min<std::size_t>(2, jahr.size()));
    const double bruch = nachkommaanteil(std::fabs(v), 6);
    // A fraction of 0 is day 1, and 0.5 gives 15 + 1 = 16. February is then cut at 28.
    tag = static_cast<std::int32_t>(std::nearbyint(bruch * 30)) + 1;
    if (m == 2 && tag > 28) {
        tag = 28;
    }
    monat = static_cast<std::int32_t>(m);
    return true;
}

}  // namespace

std::string zeitmonatstr(double t) {
    std::int32_t tag = 0, monat = 0;
    std::string jahr;
    if (!monatsteile(t, tag, monat, jahr)) {
        // Times that have no month form are shown as plain numbers instead.
        return zeitstr(t);
    }
    // monatsteile has ensured a month of 1..12, so the index stays within the table.
    return ganzzahltext(tag, 1) + "." + uebersetzedialog(monatsnamen[static_cast<std::size_t>(monat - 1)]) + "." + jahr;
}

std::string zeitmonatzahlstr(double t) {
    std::int32_t tag = 0, monat = 0;
    std::string jahr;
    if (!monatsteile(t, tag, monat, jahr)) {
        return zeitstr(t);
    }
    return ganzzahltext(tag, 1) + "." + ganzzahltext(monat, 1) + "." + jahr;
}

// Edits zeitanzeige in place and shows the dialog again until the input is valid or the user
// cancels.
bool zeitformatdialog() {
    auto& z = zeitanzeige;
    z.pruefen();
    // Taken before the loop, so that cancelling after a refused date also brings back the settings
    // from before the first round.
    const rzeitanzeige alt = z;
    for (;;) {
        tdiazuvo& d = hauptdialog;
        d.init(geraetezustand.ansichtfenster, "Zeitformat", 0);
        const bool datum = z.zeitalsdatum == schalterja;
        const int kreuz = d.add(0, 0, "Zeit als Datum + Uhrzeit", tdiazuvo::setze56(datum), 0);
        d.add(8, 44, "Anzahl Stellen:", dialogart::text, 0);
        // List positions start at 1: -5 digits is position 1, 0 is 6 and 5 is 11. Reading back
        // subtracts the same 6.
        const int stellen = d.addcombo(160, 44, "-5|-4|-3|-2|-1|0|1|2|3|4|5|", 60, 200, z.zeitstellen + 6, 1);
        d.add(8, 70, "(Negative Zahlen ==> Exponentialformat)", dialogart::text, 0);
        d.addumrahmung({.links = 0, .oben = 44, .zeichen = 40, .unten = 70}, "Anzahl Stellen", 0);
        d.add(8, 130, "Dimension Zeit:", dialogart::text, 0);
        const int dimension = d.addcombo(160, 130, "Sekunden|Minuten|Stunden|Tage|Monate|", 120, 200,
                                         std::clamp(z.zeitdimension, 1, 5), 0);
        const std::int32_t werte[4] = {z.starttag, z.startmonat, z.startjahr, z.startstunde};
        const char* namen[4] = {"Tag", "Monat", "Jahr", "Stunde"};
        int felder[4] = {};
        for (int i = 0; i < 4; ++i) {
            d.add(8 + 80 * i, 160, namen[i], dialogart::text, 0);
            felder[i] = d.add(8 + 80 * i, 186, ganzzahltext(werte[i], 1), dialogart::ganzzahlfeld, 1);
            d.setzeswapaktiv(felder[i], kreuz, datum);
        }
        d.addumrahmung({.links = 0, .oben = 130, .zeichen = 40, .unten = 186}, "Beginn", 0);
        // The digits list is tied to the check box the opposite way, with a negative number and
        // !datum, because digits matter only without the date display.
        d.setzeswapaktiv(stellen, -kreuz, !datum);
        d.setzeswapaktiv(dimension, kreuz, datum);
        d.add(0, 230, "&OK       ", dialogart::ok, 0);
        const int abbruch = d.add(160, 230, "&Abbruch  ", dialogart::abbruch, 0);
        const int knopf = d.doit(false);
        if (knopf == abbruch || knopf <= 0) {
            z = alt;
            return false;
        }
        // Without the date display only the digits are taken over; dimension and start date keep
        // their values.
        if (!d.getbool(kreuz)) {
            z.zeitalsdatum = schalternein;
            z.zeitstellen = d.getlistcombosel(stellen) - 6;
            z.pruefen();
            return true;
        }
        z.zeitalsdatum = schalterja;
        // Choosing the date display turns the month display off.
        z.monatsbeginn = 0;
        z.zeitdimension = d.getlistcombosel(dimension);
        z.pruefen();
        d.getint(felder[0], z.starttag);
        d.getint(felder[1], z.startmonat);
        d.getint(felder[2], z.startjahr);
        d.getint(felder[3], z.startstunde);
        if (z.startdatumgueltig()) {
            return true;
        }
        // The refused entries stay in z, so the next round shows them for correction.
        fehlerbox("Fehlerhaftes Datum !", false);
    }
}

namespace {

// The label in quotation marks, then a colon.
std::string inanfuehrung(const std::string& text) {
    std::string t(1, '"');
    t += text;
    t += "\":";
    return t;
}

}  // namespace

bool monatsformatdialog() {
    auto& z = zeitanzeige;
    for (;;) {
        tdiazuvo& d = hauptdialog;
        d.init(geraetezustand.ansichtfenster, "Monatsformat", 0);
        // "kein" comes first, so the list position is monatsbeginn + 1: 0 gives position 1, March
        // gives 4.
        std::string monate = uebersetzedialog("kein") + "|";
        for (auto m : monatsnamen) {
            monate += uebersetzedialog(m) + "|";
        }
        d.add(0, 0, inanfuehrung(uebersetzedialog("Start-Monat")), dialogart::text, 1);
        const int monat = d.addcombo(160, 0, monate, 80, 300, std::clamp(z.monatsbeginn, 0, 12) + 1, 1);
        const int jahr = d.feldzeile(0, 160, 30, inanfuehrung(uebersetzedialog("Start-Jahr")),
                                     ganzzahltext(z.monatsjahr, 1), dialogart::ganzzahlfeld, 1);
        d.textzeilen(0, 70, 22,
                     "Setzt voraus, daß Zeit in Monaten definiert ist. Das erreichen|"
                     "Sie, indem Sie den k-Wert in m/Monat definieren.|",
                     0);
        d.add(0, 114, "Das Monatsdatum wird in der allgemeinen Legende eingetragen.", dialogart::text, 0);
        d.add(0, 136, "Alle Monate haben 30 Tage ! Das Jahr hat 360 Tage !!", dialogart::text, 0);
        d.add(0, 176, "&OK       ", dialogart::ok, 0);
        const int abbruch = d.add(160, 176, "&Abbruch  ", dialogart::abbruch, 0);
        const int knopf = d.doit(false);
        if (knopf == abbruch || knopf <= 0) {
            return false;
        }
        z.monatsbeginn = d.getlistcombosel(monat) - 1;
        d.getint(jahr, z.monatsjahr);
        // Must be read before pruefen, which replaces a short year by 1999 and would hide the
        // wrong input.
        const bool vierstellig = z.monatsjahr >= 1000;
        z.pruefen();
        if (vierstellig) {
            return true;
        }
        // By now pruefen has set 1999, which the next round proposes as the start year.
        ergebnisumgebung->meldung("Fehler", "Startjahr 4-stellig eingeben !|", "OK      |");
    }
}
