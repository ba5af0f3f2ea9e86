/*
 * Stores numbers as text and parses them again at each read, with one shared range check that
 * turns a missing entry into 0. MyAdd's result plus 1 is the number under which MyGet finds the
 * new entry.
 */
#include "base/listen.h"

#include "base/zahltext.h"

namespace {

const std::string* eintrag(const std::vector<std::string>& liste, int nr) {
    if (nr < 1 || nr > static_cast<int>(liste.size())) {
        return nullptr;
    }
    return &liste[static_cast<std::size_t>(nr) - 1];
}

bool lesen(const std::vector<std::string>& liste, int nr, double& wert) {
    const std::string* t = eintrag(liste, nr);
    return t != nullptr && textzureal(*t, wert);
}

} // namespace

int TIntegerList::MyAdd(std::int32_t i) {
    strings.push_back(ganzzahltext(i, 0));
    return count() - 1;
}

std::int32_t TIntegerList::MyGet(int nr) const {
    const std::string* t = eintrag(strings, nr);
    std::int32_t wert = 0;
    if (t == nullptr || !textzuganzzahl(*t, wert, true)) {
        return 0;
    }
    return wert;
}

int TDoubleList::MyAdd(double d) {
    strings.push_back(zahltext(d, 0, 0));
    return count() - 1;
}

double TDoubleList::MyGet(int nr) const {
    double wert = 0;
    return lesen(strings, nr, wert) ? wert : 0;
}

double TDoubleList::MyGetDiff(int nr1, int nr2) const {
    // For the entries 2, 5 and 9, MyGetDiff(1, 0) gives 5 - 2 = 3, and MyGetDiff(3, 0) gives 0, as
    // the last entry has no successor.
    if (nr2 == 0) {
        if (nr1 >= count()) {
            return 0;
        }
        nr2 = nr1 + 1;
    }
    double a = 0;
    double b = 0;
    if (!lesen(strings, nr1, a) || !lesen(strings, nr2, b)) {
        return 0;
    }
    return b - a;
}
