#pragma once
#include <windows.h>

#include <commdlg.h>

#include "platform/drucker.h"

// The printer on the settings it keeps (device mode and names from the
// default printer or the set-up dialog).
class twin32drucker : public tdrucker {
public:
    twin32drucker() = default;
    ~twin32drucker() override;

    void standardholen(tfensterid besitzer) override;
    void einstellungenfreigeben() override;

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

    // The chosen printer's settings (global memory owned here) and the
    // print-dialog record used to ask for them; printing reads and replaces
    // them, einstellungenfreigeben frees them.
    HGLOBAL druckerdevmode = nullptr;
    HGLOBAL druckerdevnames = nullptr;
    PRINTDLGW druckdialogsatz{};
};
