#include "base/formel.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <new>
#include <numbers>
#include <string>
#include <vector>

#include "base/geometrie.h"
#include "base/zahltext.h"

namespace {

constexpr long double pilang = 3.1415926535897932385L;
constexpr int maxtiefe = 200;                 // brackets, signs and reciprocals nested

void ersetzen(std::string& t, std::string_view alt, std::string_view neu) {
    for (std::size_t p = t.find(alt); p != std::string::npos; p = t.find(alt, p + neu.size())) {
        t.replace(p, alt.size(), neu);
    }
}

enum class tart { zahl, plus, minus, mal, durch, hoch, wurzelop, auf, zu, funktion, kehrwert, ende };

struct rzeichen {
    tart art = tart::ende;
    long double wert = 0;
    char funktion = 0;                         // a, c, s, t, l, p, w
};

struct rfehler {
    tformelfehler art;
};

bool istziffer(char c) { return c >= '0' && c <= '9'; }
bool isthex(char c) { return istziffer(c) || (c >= 'a' && c <= 'f'); }

// Each result is carried as the value of its text with 15 significant digits.
long double gerundet(long double w) {
    if (std::isnan(w)) {
        throw rfehler{tformelfehler::bereich};
    }
    const double d = static_cast<double>(w);
    if (!std::isfinite(d)) {
        throw rfehler{tformelfehler::bereich};
    }
    double r = 0;
    if (!textzuzahl(zahltext(d, 0, 0), r, true)) {
        throw rfehler{tformelfehler::bereich};
    }
    return r;
}

class tzerleger {
public:
    explicit tzerleger(std::string t) : t_(std::move(t)) {}

    std::vector<rzeichen> zerlegen() {
        std::vector<rzeichen> aus;
        while (p_ < t_.size()) {
            const char c = t_[p_];
            if (istziffer(c) || c == '.') {
                aus.push_back({tart::zahl, zahl(), 0});
            } else if (c == '$') {
                if (!aus.empty() && aus.back().art == tart::zahl) {
                    throw rfehler{tformelfehler::operatorfehlt};
                }
                aus.push_back({tart::zahl, hexzahl(), 0});
            } else if (c == '(' || c == ')' || c == '+' || c == '-' || c == '*' || c == '/' || c == '^') {
                constexpr std::string_view zeichen = "()+-*/^";
                constexpr tart arten[] = {tart::auf, tart::zu, tart::plus, tart::minus, tart::mal, tart::durch, tart::hoch};
                aus.push_back({arten[zeichen.find(c)], 0, 0});
                ++p_;
            } else {
                aus.push_back(name());
            }
        }
        aus.push_back({});
        return malergaenzen(aus);
    }

private:
    // A number or ")" right before "(", and ")" right before a number,
    // multiply: 2(3+4), (1)(2), (2)3.
    static std::vector<rzeichen> malergaenzen(const std::vector<rzeichen>& ein) {
        std::vector<rzeichen> aus;
        aus.reserve(ein.size());
        for (std::size_t i = 0; i < ein.size(); ++i) {
            if (i > 0) {
                const tart a = ein[i - 1].art;
                const tart b = ein[i].art;
                if (((a == tart::zahl || a == tart::zu) && b == tart::auf) || (a == tart::zu && b == tart::zahl)) {
                    aus.push_back({tart::mal, 0, 0});
                }
            }
            aus.push_back(ein[i]);
        }
        return aus;
    }

    // Digits with one decimal point and an exponent e, e+ or e- with digits.
    long double zahl() {
        const std::size_t anfang = p_;
        int ziffern = 0;
        while (p_ < t_.size() && istziffer(t_[p_])) {
            ++p_;
            ++ziffern;
        }
        if (p_ < t_.size() && t_[p_] == '.') {
            ++p_;
            while (p_ < t_.size() && istziffer(t_[p_])) {
                ++p_;
                ++ziffern;
            }
        }
        if (ziffern == 0) {
            throw rfehler{tformelfehler::zahl};
        }
        if (p_ < t_.size() && t_[p_] == 'e') {
            std::size_t q = p_ + 1;
            if (q < t_.size() && (t_[q] == '+' || t_[q] == '-')) {
                ++q;
            }
            if (q < t_.size() && istziffer(t_[q])) {
                p_ = q;
                while (p_ < t_.size() && istziffer(t_[p_])) {
                    ++p_;
                }
            } else if (!(p_ + 1 < t_.size() && t_[p_ + 1] == 'x')) {
                throw rfehler{tformelfehler::zahl};    // 1e without exponent digits
            }
        }
        if (p_ < t_.size() && (t_[p_] == '.' || istziffer(t_[p_]))) {
            throw rfehler{tformelfehler::zahl};        // a second decimal point
        }
        std::string text = t_.substr(anfang, p_ - anfang);
        if (text[0] == '.') {
            text.insert(text.begin(), '0');
        }
        ersetzen(text, "e+", "e");
        double w = 0;
        if (!textzureal(text, w)) {
            throw rfehler{tformelfehler::zahl};
        }
        return w;
    }

    long double hexzahl() {
        ++p_;
        const std::size_t anfang = p_;
        std::uint64_t w = 0;
        while (p_ < t_.size() && isthex(t_[p_])) {
            if (p_ - anfang >= 16) {
                throw rfehler{tformelfehler::zahl};    // beyond 64 bits
            }
            const char c = t_[p_++];
            w = w * 16 + static_cast<std::uint64_t>(istziffer(c) ? c - '0' : c - 'a' + 10);
        }
        if (p_ == anfang || (p_ < t_.size() && (t_[p_] == '.' || t_[p_] == '$'))) {
            throw rfehler{tformelfehler::zahl};
        }
        return static_cast<long double>(w);
    }

    rzeichen name() {
        static constexpr struct {
            std::string_view name;
            tart art;
            char funktion;
        } namen[] = {
            {"arctan", tart::funktion, 'a'}, {"atan", tart::funktion, 'a'}, {"sin", tart::funktion, 's'},
            {"cos", tart::funktion, 'c'},    {"tan", tart::funktion, 't'},  {"ln", tart::funktion, 'l'},
            {"exp", tart::funktion, 'p'},    {"ep", tart::funktion, 'p'},   {"wurzel", tart::funktion, 'w'},
            {"kehrwert", tart::kehrwert, 0}, {"pi", tart::zahl, 0},          {"w", tart::wurzelop, 'w'},
            {"k", tart::kehrwert, 0},
        };
        const std::string_view rest = std::string_view(t_).substr(p_);
        for (const auto& n : namen) {
            if (rest.substr(0, n.name.size()) == n.name) {
                p_ += n.name.size();
                return {n.art, n.art == tart::zahl ? pilang : 0, n.funktion};
            }
        }
        throw rfehler{tformelfehler::zeichen};
    }

    std::string t_;
    std::size_t p_ = 0;
};

// Priorities from low to high: + and -, *, /, the root w, ^, then signs
// and reciprocals, which bind to their number (2*-3^2 is 18).
class tleser {
public:
    explicit tleser(std::vector<rzeichen> z) : z_(std::move(z)) {}

    long double ausdruck() {
        const long double w = summe();
        if (z_[i_].art != tart::ende) {
            throw rfehler{z_[i_].art == tart::zu ? tformelfehler::klammern : tformelfehler::operatorfehlt};
        }
        return w;
    }

private:
    const rzeichen& jetzt() const { return z_[i_]; }

    long double summe() {
        long double w = produkt();
        while (jetzt().art == tart::plus || jetzt().art == tart::minus) {
            const bool plus = z_[i_++].art == tart::plus;
            const long double r = produkt();
            w = gerundet(plus ? w + r : w - r);
        }
        return w;
    }

    long double produkt() {
        long double w = quotient();
        while (jetzt().art == tart::mal) {
            ++i_;
            w = gerundet(w * quotient());
        }
        return w;
    }

    long double quotient() {
        long double w = wurzel();
        while (jetzt().art == tart::durch) {
            ++i_;
            const long double r = wurzel();
            if (r == 0) {
                throw rfehler{tformelfehler::division};
            }
            w = gerundet(w / r);
        }
        return w;
    }

    long double wurzel() {
        long double w = hoch();
        while (jetzt().art == tart::wurzelop) {
            ++i_;
            const long double x = hoch();
            if (w == 0) {
                throw rfehler{tformelfehler::division};
            }
            w = gerundet(potenz(static_cast<double>(x), static_cast<double>(1 / w)));
        }
        return w;
    }

    long double hoch() {
        long double w = vorzeichen();
        while (jetzt().art == tart::hoch) {
            ++i_;
            w = gerundet(potenz(static_cast<double>(w), static_cast<double>(vorzeichen())));
        }
        return w;
    }

    long double vorzeichen() {
        tiefer t(tiefe_);
        bool negativ = false;
        while (jetzt().art == tart::plus || jetzt().art == tart::minus) {
            negativ ^= z_[i_++].art == tart::minus;
        }
        const long double w = primaer();
        return negativ ? -w : w;
    }

    long double primaer() {
        const rzeichen z = z_[i_++];
        long double w = 0;
        switch (z.art) {
        case tart::zahl:
            w = z.wert;
            break;
        case tart::auf:
            w = klammer();
            break;
        case tart::funktion:
        case tart::wurzelop:                   // w( at the start of an operand
            if (jetzt().art != tart::auf) {
                throw rfehler{tformelfehler::operandfehlt};
            }
            ++i_;
            w = funktion(z.funktion, klammer());
            break;
        case tart::kehrwert: {
            const long double x = vorzeichen();
            if (x == 0) {
                throw rfehler{tformelfehler::division};
            }
            return gerundet(1 / x);
        }
        case tart::zu:
            throw rfehler{tformelfehler::klammern};
        default:
            throw rfehler{tformelfehler::operandfehlt};
        }
        if (jetzt().art == tart::zahl || jetzt().art == tart::auf || jetzt().art == tart::funktion ||
            jetzt().art == tart::kehrwert) {
            throw rfehler{tformelfehler::operatorfehlt};
        }
        return w;
    }

    // After "(": the inner expression and its ")".
    long double klammer() {
        tiefer t(tiefe_);
        const long double w = summe();
        if (jetzt().art != tart::zu) {
            throw rfehler{tformelfehler::klammern};
        }
        ++i_;
        return gerundet(w);
    }

    static long double funktion(char f, long double x) {
        const long double bogen = x * pilang / 180;
        switch (f) {
        case 'a': return gerundet(std::atan(x) * 180 / pilang);
        case 'c': return gerundet(std::cos(bogen));
        case 's': return gerundet(std::sin(bogen));
        case 't': return gerundet(std::sin(bogen) / std::cos(bogen));
        case 'l':
            if (x <= 0) {
                throw rfehler{tformelfehler::bereich};
            }
            return gerundet(std::log(x));
        case 'p': return gerundet(std::exp(x));
        case 'w':
            if (x < 0) {
                throw rfehler{tformelfehler::bereich};
            }
            return gerundet(std::sqrt(x));
        }
        throw rfehler{tformelfehler::zeichen};
    }

    struct tiefer {
        int& tiefe;
        explicit tiefer(int& t) : tiefe(t) {
            if (++tiefe > maxtiefe) {
                throw rfehler{tformelfehler::verschachtelung};
            }
        }
        ~tiefer() { --tiefe; }
        tiefer(const tiefer&) = delete;
        tiefer& operator=(const tiefer&) = delete;
    };

    std::vector<rzeichen> z_;
    std::size_t i_ = 0;
    int tiefe_ = 0;
};

// Lower case, separators, blanks, the short forms of operators.
std::string normalisieren(std::string_view ausdruck) {
    std::string t;
    t.reserve(ausdruck.size());
    for (const char c : ausdruck) {
        t += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    const std::string& dezimal = formateinstellungen.dezimaltrenner;
    const std::string& tausender = formateinstellungen.tausendertrenner;
    if (!tausender.empty() && tausender != "." && tausender != ",") {
        ersetzen(t, tausender, "");
    }
    if (!dezimal.empty() && dezimal != "." && dezimal != ",") {
        ersetzen(t, dezimal, ".");
    }
    std::replace(t.begin(), t.end(), ',', '.');
    ersetzen(t, "**", "^");
    std::replace(t.begin(), t.end(), '#', '$');
    std::replace(t.begin(), t.end(), ':', '/');
    std::erase(t, ' ');
    return t;
}

} // namespace

std::string formelauswerten(std::string_view ausdruck, int dezimalen, tformelfehler& fehler) {
    fehler = tformelfehler::keiner;
    const std::string t = normalisieren(ausdruck);
    if (t.empty()) {
        fehler = tformelfehler::leer;
        return {};
    }
    if (std::count(t.begin(), t.end(), '(') != std::count(t.begin(), t.end(), ')')) {
        fehler = tformelfehler::klammern;
        return {};
    }
    long double wert = 0;
    try {
        tzerleger zerleger(t);
        tleser leser(zerleger.zerlegen());
        wert = gerundet(leser.ausdruck());
    } catch (const rfehler& f) {
        fehler = f.art;
        return {};
    } catch (const std::bad_alloc&) {
        fehler = tformelfehler::bereich;
        return {};
    }
    const int d = std::clamp(dezimalen, 0, 18);
    std::string text = festtext(static_cast<double>(wert), d, 18);
    if (d > 15 && text.find('E') == std::string::npos) {
        while (text.back() == '0') {
            text.pop_back();
        }
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    const std::string& dezimal = formateinstellungen.dezimaltrenner;
    if (!dezimal.empty() && dezimal != ".") {
        ersetzen(text, ".", dezimal);
    }
    return text;
}

std::string formelauswerten(std::string_view ausdruck, int dezimalen) {
    tformelfehler fehler = tformelfehler::keiner;
    return formelauswerten(ausdruck, dezimalen, fehler);
}

std::string_view formelfehlertext(tformelfehler fehler) {
    switch (fehler) {
    case tformelfehler::keiner:          return "";
    case tformelfehler::leer:            return "Keine Formel";
    case tformelfehler::klammern:        return "Klammern passen nicht zusammen";
    case tformelfehler::zeichen:         return "Unbekanntes Zeichen in der Formel";
    case tformelfehler::zahl:            return "Zahl nicht lesbar";
    case tformelfehler::operatorfehlt:   return "Rechenzeichen fehlt";
    case tformelfehler::operandfehlt:    return "Zahl fehlt";
    case tformelfehler::division:        return "Division durch Null";
    case tformelfehler::bereich:         return "Wert au\xC3\x9F" "erhalb des Bereichs";
    case tformelfehler::verschachtelung: return "Formel zu tief verschachtelt";
    }
    return "";
}
