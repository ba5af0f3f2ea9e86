#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/drucker.h"
#include "platform/headless/aufzeichnung.h"

// Headless printer: settings the test sets, set-up dialogs answered from a
// queue, and a record of every context, job and page.

// An enhanced metafile played onto a page, after the first nachprimitiven
// primitives of the page.
struct rabgespielt {
    std::string datei;
    int links = 0, oben = 0, rechts = 0, unten = 0;
    std::size_t nachprimitiven = 0;
};

struct rdruckseite {
    std::vector<rprimitiv> primitive;          // what was drawn on the page
    std::vector<rabgespielt> metadateien;
    bool beendet = false;                      // EndPage was called for it
};

struct rdruckjob {
    std::string name;
    int ausrichtung = 0;                       // of the context's settings
    int kopien = 0;
    std::vector<rdruckseite> seiten;
    bool beendet = false;                      // EndDoc
    bool verworfen = false;                    // the context went without EndDoc
};

// One answer of the set-up dialog: cancelled, or OK with another printer.
struct reinrichtung {
    bool ok = false;
    std::string geraet;                        // empty: the printer stays
    rdruckerkennwerte hoch, quer;
};

class theadlessdrucker : public tdrucker {
public:
    bool installiert = true;
    bool namen = true;
    bool einstellungen = true;
    std::string geraet = "Testdrucker";
    std::string anschluss = "LPT1:";
    int ausrichtungwert = 1;
    std::optional<int> kopienwert = 1;
    int maxkopienwert = 1;
    rdruckerkennwerte hoch{2000, 2870, 200, 287, 1, 254};
    rdruckerkennwerte quer{2870, 2000, 287, 200, 1, 254};
    bool abspielenscheitert = false;

    std::deque<reinrichtung> einrichtungen;    // one per set-up dialog; none left: cancelled
    int einrichtungsdialoge = 0;
    bool dcscheitert = false;
    bool startdocscheitert = false;
    bool skalierungscheitert = false;
    bool abbruchprozedurscheitert = false;
    int endpagescheitertbei = 0;               // page number of the job whose EndPage fails; 0 none
    int abbruchaufrufe = 0;

    std::vector<std::string> protokoll;        // "dc", "startdoc", "startpage", "endpage", "enddoc", "dcweg", ...
    std::vector<rdruckjob> jobs;
    int offenedcs = 0;
    int dcs = 0;
    int holungen = 0;   // default printers fetched
    int freigaben = 0;  // settings released

    void standardholen(tfensterid) override { ++holungen; }
    void einstellungenfreigeben() override { ++freigaben; }
    bool druckerinstalliert() override { return installiert; }
    bool namenvorhanden() override { return namen; }
    std::string geraetename() override { return namen ? geraet : std::string(); }
    std::string ausgang() override { return namen ? anschluss : std::string(); }
    bool einstellungenvorhanden() override { return einstellungen; }
    std::optional<int> ausrichtung() override;
    std::optional<int> kopien() override;
    void ausrichtungsetzen(int a) override;
    void kopiensetzen(int k) override;
    int maxkopien(std::string_view, std::string_view) override { return maxkopienwert; }
    bool einrichten(tfensterid besitzer) override;
    std::unique_ptr<tdruckerdc> dcerzeugen() override;

    rdruckerkennwerte aktuellekennwerte() const { return ausrichtungwert == 2 ? quer : hoch; }
    // The pages of all jobs that were ended.
    int gedrucktenseiten() const;
};
