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

// x' = a x + b y + c, y' = d x + e y + f.
struct rdxfabbildung {
    double a = 1, b = 0, c = 0, d = 0, e = 1, f = 0;
};

// An insert inside a block of a block not yet defined there.
struct rvorgemerkt {
    std::string name;
    rdxfabbildung abbildung;                   // the named block's points to this block's
};

// One block definition: its objects are MyDxfObjektListe entries
// objnr1 .. objnr2 - 1.
struct treclinietexte {
    std::int32_t objnr1 = 0, objnr2 = 0;
    double x = 0, y = 0;                       // base point
    std::string mylayername;
    std::string bezei;                         // name
    bool binsichtbar = true;
    std::vector<rvorgemerkt> vorgemerkt;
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
    ~tdxfdatei() override;
    [[nodiscard]] bool oeffnen(const std::string& name);
    std::size_t lesen(char* ziel, std::size_t n) override;

private:
    std::FILE* datei_ = nullptr;
};

class tdxfimport;

class tdxf {
public:
    tdxf();
    tdxf(const tdxf&) = delete;
    tdxf& operator=(const tdxf&) = delete;
    virtual ~tdxf();

    // Settings dialog, file choice, reading under the cancel window and the
    // report; false when the dialog or the file choice was cancelled or the
    // file could not be opened.
    virtual bool dodxf();
    // The sinks: the record is the reader's and valid during the call only.
    // meibits: 1 keeps its own properties inside an insert, 2 not shown.
    virtual void addieretext(ttexte_drwlet& p, std::int32_t meibits) = 0;
    virtual void addierelinie(tlinie_drwlet& p, std::int32_t meibits) = 0;
    virtual void addierepolygon(tpolygon_drwlet& p, std::int32_t meibits) = 0;
    virtual void dxfmeldung();
    std::int32_t getanzbefehle() const { return anzbefehle; }

    // Reads the named file without dialogs and report; false (told to the
    // user) when it cannot be opened.
    bool dateieinlesen(const std::string& name);
    // Reads one file from its bytes: counters and tables start afresh, the
    // settings stay.
    void einlesen(tdxfquelle& quelle);

    bool vollstaendiggeladen = true;
    double dxfblattbreite = 0, dxfblatthoehe = 0;
    tobjekt_drwlet ccadobjekt_drwlet;          // holds the working line and text records
    std::unique_ptr<TObjektliste> MyDxfObjektListe;
    std::vector<std::unique_ptr<treclinietexte>> reclt;   // at most 2001 blocks
    std::vector<tlayer> layer;                 // at most 2000
    std::vector<tltype> ltype;                 // at most 2000
    std::int32_t alsanifontlesen = schalterja;  // 6: texts are converted from the OEM code page
    std::int32_t autocad_kreisteilung = 60;    // chords of a full circle
    std::int32_t mitstandardfarbelinien = schalterja;
    std::int32_t mitstandardfarbetexte = schalterja;
    std::int32_t mitstandardfarbefuellung = schalternein;
    std::int32_t trace_und_solid_alslinien = schalternein;
    bool fuerinsert = false;                   // records go to the block list
    bool pltscalegesetzt = false;
    bool binindoblocks = false;
    bool globalfehler = false;                 // the file ended before its end mark
    std::int32_t anzinserts = 0;               // index of the block being read
    std::int32_t anzbefehle = 0;
    tpolygon_drwlet mypolygon_drwlet;
    rcolor_ext stdline, stdtext, stdpoly;
    double standardstiftbreite = 0.2;
    double stdanfdickepolyline_als_poly = 0, stdenddickepolyline_als_poly = 0;
    double dxfxmin = 0, dxfymin = 0, dxfxmax = 0, dxfymax = 0;
    double faktorpapierbereich = 1.0;
    double faktorschriftgroesse = 1.0;
    bool utf8texte = false;                    // $ACADVER AC1021 and later
    std::string dxfname, dxfpfad;

    // What one import may produce: records handed on and stored block
    // objects, each polygon counting its points too. Beyond them the import
    // stops and is reported incomplete.
    std::int64_t maxdatensaetze = 20'000'000;
    std::int64_t maxblockdaten = 4'000'000;
    int maxblocktiefe = 32;                    // blocks inside blocks
};
