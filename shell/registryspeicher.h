#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A numbered list of reals under the program's registry key: the count in
// the value named kennung, value i in kennung + i.
class tmyregistry {
public:
    tmyregistry(std::string_view name, std::string_view zusatz);

    bool lesen();
    // Value k (from 1); false when it was not read or set.
    bool getwert(int k, double& wert) const;
    void wertesetzen(double wert);
    bool schreiben() const;
    bool wasvorhanden() const { return vorhanden; }

    std::string prgname;
    std::string kennung;
    std::vector<double> werte;                 // the values held, 1..size
    std::int32_t anzaload = 0;
    std::int32_t anzasave = 0;
    bool vorhanden = false;
};

extern std::unique_ptr<tmyregistry> registryspeicher;
