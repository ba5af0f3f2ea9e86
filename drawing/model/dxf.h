#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/schalter.h"
#include "drawing/model/objekt_drwlet.h"
#include "drawing/model/objektliste.h"
#include "platform/cdatei.h"
#include "platform/farbe.h"

// The DXF reader: an ASCII DXF file (Release 12 and later) becomes line,
// text and polygon records of the drawing model, handed one by one to the
// three sinks of a subclass. Blocks are kept in a list of the reader's own
// and copied, transformed, wherever an INSERT names them. Coordinates stay
// in the file's units.

struct tlayer {
    std::string name;
    std::string ltypename;
    std::int32_t farbnr = 1;                   // colour index; negative: the layer is off
    std::int32_t meibits = 0;                  // flags; bit value 1: frozen
};

struct tltype {
    std::string name;
    std::int32_t art = 0;                      // 0 solid, 1 dashed, 2 dash-dot, 3 dotted
    double laenge = 5.0;                       // dash length, 5 .. 10
};

// The bytes of one DXF file.
struct tdxfquelle {
    virtual ~tdxfquelle() = default;
    // Up to n bytes into ziel; 0 at the end.
    virtual std::size_t lesen(char* ziel, std::size_t n) = 0;
};

class tdxfspeicher : public tdxfquelle {
public:
    explicit tdxfspeicher(std::string_view daten) : daten_(daten) {}
    std::size_t lesen(char* ziel, std::size_t n) override;

private:
    std::string_view daten_;
};

class tdxfdatei : public tdxfquelle {
public:
    tdxfdatei() = default;
    tdxfdatei(const tdxfdatei&) = delete;
    tdxfdatei& operator=(const tdxfdatei&) = delete;
    [[nodiscard]] bool oeffnen(const std::string& name);
    std::size_t lesen(char* ziel, std::size_t n) override;

private:
    tcdatei datei_;
};

// What the user sets for an import; kept from one import to the next.
struct rdxfeinstellungen {
    std::int32_t alsanifontlesen = schalterja;  // schalternein: texts are converted from the OEM code page
    std::int32_t autocad_kreisteilung = 60;     // chords of a full circle
    std::int32_t mitstandardfarbelinien = schalterja;
    std::int32_t mitstandardfarbetexte = schalterja;
    std::int32_t mitstandardfarbefuellung = schalternein;
    std::int32_t trace_und_solid_alslinien = schalternein;
    rcolor_ext stdline, stdtext, stdpoly;
    double standardstiftbreite = 0.2;
    double faktorschriftgroesse = 1.0;
};

// Told of every entity counted, with the running count and the entity's
// name; false stops the import as cancelled.
struct tdxffortschritt {
    virtual ~tdxffortschritt() = default;
    virtual bool weiter(std::int32_t anzbefehle, std::string_view befehl) = 0;
};

// The reader: the settings, the sinks and the outcome of the last file.
// Everything a file leaves while it is read (blocks, working records, header
// values) belongs to the one run and goes with it.
class tdxf {
public:
    tdxf() = default;
    tdxf(const tdxf&) = delete;
    tdxf& operator=(const tdxf&) = delete;
    virtual ~tdxf() = default;

    // The sinks: the record is the reader's and valid during the call only.
    // meibits: 1 keeps its own properties inside an insert, 2 not shown.
    virtual void addieretext(ttexte_drwlet& p, std::int32_t meibits) = 0;
    virtual void addierelinie(tlinie_drwlet& p, std::int32_t meibits) = 0;
    virtual void addierepolygon(tpolygon_drwlet& p, std::int32_t meibits) = 0;
    // The report after an import the user started (drawing/editor/dxfdialog.h).
    virtual void dxfmeldung() = 0;
    std::int32_t getanzbefehle() const { return anzbefehle; }

    // Reads the named file; false when it cannot be opened.
    [[nodiscard]] bool dateieinlesen(const std::string& name, tdxffortschritt* fortschritt = nullptr);
    // Reads one file from its bytes: counters and tables start afresh, the
    // settings stay.
    void einlesen(tdxfquelle& quelle, tdxffortschritt* fortschritt = nullptr);

    rdxfeinstellungen einstellungen;

    // The outcome of the last file read.
    bool vollstaendiggeladen = true;
    std::int32_t anzbefehle = 0;
    std::vector<tlayer> layer;                 // at most 2000
    std::vector<tltype> ltype;                 // at most 2000

    // What one import may produce: records handed on and stored block
    // objects, each polygon counting its points too. Beyond them the import
    // stops and is reported incomplete.
    std::int64_t maxdatensaetze = 20'000'000;
    std::int64_t maxblockdaten = 4'000'000;
    int maxblocktiefe = 32;                    // blocks inside blocks
};
