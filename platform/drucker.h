#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/fensterid.h"

struct tzeichenflaeche;

// The printer: the chosen printer's settings (kept by the implementation
// beside the default printer the system fetched at start), and a printer
// context with its job, pages and abort procedure.

struct rdruckerkennwerte {
    int pixelx = 0, pixely = 0;                // printable page in printer pixels
    int breitemm = 0, hoehemm = 0;             // ... in millimetres
    double aspekt = 1;                         // ASPECTY / ASPECTX
    int logpixelsy = 0;                        // vertical printer pixels per inch
};

// One printer context; deleting it without ending the document discards
// the job.
struct tdruckerdc {
    tdruckerdc() = default;
    tdruckerdc(const tdruckerdc&) = delete;
    tdruckerdc& operator=(const tdruckerdc&) = delete;
    virtual ~tdruckerdc() = default;

    virtual tzeichenflaeche& flaeche() = 0;
    virtual rdruckerkennwerte kennwerte() = 0;
    // The abort procedure the spooler calls while it works: true to go on.
    [[nodiscard]] virtual bool abbruchprozedursetzen(std::function<bool()> weiter) = 0;
    virtual void abbruchprozedurentfernen() = 0;
    [[nodiscard]] virtual bool dokumentbeginnen(std::string_view name) = 0;
    [[nodiscard]] virtual bool seitebeginnen() = 0;
    [[nodiscard]] virtual bool seitebeenden() = 0;
    virtual void dokumentbeenden() = 0;
    // Plays the enhanced metafile file stretched into the rectangle (right
    // and lower edge excluded); false when it cannot be read or played.
    [[nodiscard]] virtual bool metadateiabspielen(const std::string& dateiname, int links, int oben, int rechts,
                                                  int unten) = 0;
    // The printer's scaling factor escape; false when the driver refuses it.
    [[nodiscard]] virtual bool skalierungsfaktor() = 0;
};

struct tdrucker {
    tdrucker() = default;
    tdrucker(const tdrucker&) = delete;
    tdrucker& operator=(const tdrucker&) = delete;
    virtual ~tdrucker() = default;

    // The default printer's settings, asked without showing the print
    // dialog; kept as the chosen printer's until released.
    virtual void standardholen(tfensterid besitzer) = 0;
    virtual void einstellungenfreigeben() = 0;
    // True when the system has a printer installed, chosen or not.
    virtual bool druckerinstalliert() = 0;
    // Device names: empty when no printer is chosen.
    virtual bool namenvorhanden() = 0;
    virtual std::string geraetename() = 0;
    virtual std::string ausgang() = 0;
    // Device mode: orientation (1 portrait, 2 landscape) and copies; none
    // without device settings or when the field cannot be read.
    virtual bool einstellungenvorhanden() = 0;
    virtual std::optional<int> ausrichtung() = 0;
    virtual std::optional<int> kopien() = 0;
    virtual void ausrichtungsetzen(int ausrichtung) = 0;
    virtual void kopiensetzen(int kopien) = 0;
    // Copies the driver of the device on that port supports.
    virtual int maxkopien(std::string_view geraet, std::string_view ausgang) = 0;
    // The system's printer set-up dialog, centred; true with new settings.
    virtual bool einrichten(tfensterid besitzer) = 0;
    // A context for the chosen printer with its settings; null when none
    // can be made.
    virtual std::unique_ptr<tdruckerdc> dcerzeugen() = 0;
};
