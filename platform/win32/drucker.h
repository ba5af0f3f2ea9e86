#pragma once
#include "platform/drucker.h"

struct twin32system;

// The printer on the settings the system part keeps (device mode and
// names from the default printer or the set-up dialog).
class twin32drucker : public tdrucker {
public:
    explicit twin32drucker(twin32system& system) noexcept : s_(system) {}

    bool druckerinstalliert() override;
    bool namenvorhanden() override;
    std::string geraetename() override;
    std::string ausgang() override;
    bool einstellungenvorhanden() override;
    std::optional<int> ausrichtung() override;
    std::optional<int> kopien() override;
    void ausrichtungsetzen(int ausrichtung) override;
    void kopiensetzen(int kopien) override;
    int maxkopien(std::string_view geraet, std::string_view ausgang) override;
    bool einrichten(tfensterid besitzer) override;
    std::unique_ptr<tdruckerdc> dcerzeugen() override;

private:
    twin32system& s_;
};
