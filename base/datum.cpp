/*
 * Converts between calendar dates, day numbers and text. tagnummer and ausnummer count days from 1
 * March of year 0; datumzutagen and tagezudatum shift that count to the 1899 epoch and carry the
 * time of day as a fraction. The text functions build on these: teile turns a pattern into part
 * letters, datumzeittext prints the parts in that order, and textzudatumzeit assigns the numbers
 * found by zahlen to the same letters. Parsing leaves the range checks to datumzutagen, so a text
 * like 31.02.2024 fails only at that last step.
 */
#include "base/datum.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// tagnummer(1899, 12, 30) is 4 * 146097 + 109511 = 693899, so subtracting this makes that day
// number 0.
constexpr std::int64_t epochenverschiebung = 693899;  // days from 0000-03-01 to 1899-12-30

bool schaltjahr(int j) {
    return (j % 4 == 0 && j % 100 != 0) || j % 400 == 0;
}

// m must already be within 1..12, because it indexes the table directly.
int monatstage(int j, int m) {
    static constexpr int t[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && schaltjahr(j) ? 29 : t[m - 1];
}

// Days since 0000-03-01 of the proleptic Gregorian calendar.
std::int64_t tagnummer(int j, int m, int t) {
    // Years run from March here, which puts the leap day at the end: 1 January 2000 counts as y
    // 1999 with mp 10. y must not be negative, since the division rounds toward zero.
    const std::int64_t y = m <= 2 ? j - 1 : j;
    const std::int64_t era = y / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t mp = (m + 9) % 12;
    // The first term gives the days before the month: 0 for March, 31 for April, 61 for May.
    const std::int64_t doy = (153 * mp + 2) / 5 + t - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe;
}

void ausnummer(std::int64_t z, int& j, int& m, int& t) {
    const std::int64_t era = z / 146097;
    const std::int64_t doe = z - era * 146097;
    // Removes the leap days before dividing by 365. On the last day of an era, doe 146096, this is
    // (146096 - 100 + 4 - 1) / 365 = 399; without the last term it would be 400.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    t = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February belong to the next calendar year, so m has to be known before j.
    j = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
}

// The parts of a pattern in order: 'd', 'm', 'y' (or 'Y' for four digits)
// of a date, 'h', 'n', 's' of a time.
std::vector<char> teile(std::string_view muster, bool zeit) {
    std::vector<char> t;
    for (std::size_t i = 0; i < muster.size();) {
        // Setting this bit makes capital and small letters equal. Separators in the pattern form
        // runs too, but yield no part.
        char c = static_cast<char>(muster[i] | 0x20);
        std::size_t n = 0;
        while (i + n < muster.size() && static_cast<char>(muster[i + n] | 0x20) == c) {
            ++n;
        }
        i += n;
        // In a time pattern "mm" means minutes, so "hh:mm:ss" gives h, n, s.
        if (zeit && c == 'm') {
            c = 'n';
        }
        if (c == 'y') {
            t.push_back(n >= 4 ? 'Y' : 'y');
        } else if (c == 'd' || c == 'm' || c == 'h' || c == 'n' || c == 's') {
            t.push_back(c);
        }
    }
    return t;
}

// Numbers separated by sep; false for anything else.
bool zahlen(std::string_view s, char sep, std::vector<int>& z, std::vector<int>& stellen) {
    z.clear();
    stellen.clear();
    std::size_t i = 0;
    for (;;) {
        int v = 0, n = 0;
        // Six digits keep v well within an int; a seventh fails the separator test below.
        while (i < s.size() && s[i] >= '0' && s[i] <= '9' && n < 6) {
            v = v * 10 + (s[i] - '0');
            ++i;
            ++n;
        }
        // Empty text, a doubled separator and a trailing one all end here.
        if (n == 0) {
            return false;
        }
        z.push_back(v);
        stellen.push_back(n);
        if (i == s.size()) {
            return true;
        }
        if (s[i] != sep) {
            return false;
        }
        ++i;
    }
}

std::string zweistellig(int v) {
    char b[16];
    std::snprintf(b, sizeof b, "%02d", v);
    return b;
}

}  // namespace

bool datumzutagen(const rdatumzeit& d, double& tage) {
    // The month is tested before monatstage uses it as an index. On failure tage keeps its value.
    if (d.jahr < 1 || d.jahr > 9999 || d.monat < 1 || d.monat > 12 || d.tag < 1 ||
        d.tag > monatstage(d.jahr, d.monat) || d.stunde < 0 || d.stunde > 23 || d.minute < 0 || d.minute > 59 ||
        d.sekunde < 0 || d.sekunde > 59) {
        return false;
    }
    // 1899-12-29 06:00 gives ganz -1 and bruch 0.25, stored as -1.25.
    const auto ganz = static_cast<double>(tagnummer(d.jahr, d.monat, d.tag) - epochenverschiebung);
    const double bruch = (d.stunde * 3600.0 + d.minute * 60.0 + d.sekunde) / 86400.0;
    // Before the epoch the fraction counts forward from the day's start.
    tage = ganz < 0 ? ganz - bruch : ganz + bruch;
    return true;
}

bool tagezudatum(double tage, rdatumzeit& d) {
    // NaN and infinity must be gone before llround. The upper bound is 10000-01-01, which the year
    // check below turns down, as it does a time on 9999-12-31 that rounds up to midnight.
    if (!std::isfinite(tage) || tage < -693593 || tage > 2958466) {
        return false;
    }
    // trunc, not floor: -1.25 has to split into day -1 and 0.25, which is 06:00.
    double ganz = std::trunc(tage);
    auto sekunden = static_cast<std::int64_t>(std::llround(std::fabs(tage - ganz) * 86400.0));
    if (sekunden >= 86400) {
        sekunden -= 86400;
        ganz += 1;  // the next calendar day, on either side of the epoch
    }
    const auto z = static_cast<std::int64_t>(ganz) + epochenverschiebung;
    // Filled locally, so d stays unchanged on failure.
    rdatumzeit e;
    ausnummer(z, e.jahr, e.monat, e.tag);
    if (e.jahr < 1 || e.jahr > 9999) {
        return false;
    }
    e.stunde = static_cast<int>(sekunden / 3600);
    e.minute = static_cast<int>(sekunden / 60 % 60);
    e.sekunde = static_cast<int>(sekunden % 60);
    d = e;
    return true;
}

std::string datumzeittext(double tage, const rdatumsmuster& m) {
    rdatumzeit d;
    if (!tagezudatum(tage, d)) {
        return {};
    }
    std::string s;
    for (char t : teile(m.datum, false)) {
        if (!s.empty()) {
            s += m.datumstrenner;
        }
        if (t == 'd') {
            s += zweistellig(d.tag);
        } else if (t == 'm') {
            s += zweistellig(d.monat);
        } else if (t == 'y') {
            s += zweistellig(d.jahr % 100);
        } else {
            char b[16];
            std::snprintf(b, sizeof b, "%04d", d.jahr);
            s += b;
        }
    }
    std::string z;
    for (char t : teile(m.zeit, true)) {
        if (!z.empty()) {
            z += m.zeittrenner;
        }
        z += zweistellig(t == 'h' ? d.stunde : (t == 'n' ? d.minute : d.sekunde));
    }
    return z.empty() ? s : s + " " + z;
}

bool textzudatumzeit(std::string_view text, const rdatumsmuster& m, double& tage) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    // Without a blank, substr takes the whole text as the date and zeit stays empty.
    const std::size_t blank = text.find(' ');
    const std::string_view datum = text.substr(0, blank);
    std::string_view zeit = blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
    while (!zeit.empty() && zeit.front() == ' ') {
        zeit.remove_prefix(1);
    }
    std::vector<int> z, stellen;
    const auto dt = teile(m.datum, false);
    if (dt.size() != 3 || !zahlen(datum, m.datumstrenner, z, stellen) || z.size() != 3) {
        return false;
    }
    rdatumzeit d;
    for (std::size_t i = 0; i < 3; ++i) {
        switch (dt[i]) {
            case 'd': d.tag = z[i]; break;
            case 'm': d.monat = z[i]; break;
            // The number of digits typed decides, not the pattern: "24" is 2024, "50" is 1950,
            // "0024" stays year 24.
            default: d.jahr = stellen[i] <= 2 ? (z[i] < 50 ? 2000 + z[i] : 1900 + z[i]) : z[i]; break;
        }
    }
    d.stunde = d.minute = d.sekunde = 0;
    if (!zeit.empty()) {
        // The date's numbers are already in d, so z can be reused. Hours and minutes are required,
        // seconds optional.
        if (!zahlen(zeit, m.zeittrenner, z, stellen) || z.size() < 2 || z.size() > 3) {
            return false;
        }
        d.stunde = z[0];
        d.minute = z[1];
        d.sekunde = z.size() == 3 ? z[2] : 0;
    }
    return datumzutagen(d, tage);
}
