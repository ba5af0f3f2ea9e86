#pragma once
#include <cstdint>
#include <string>
#include <vector>

// What a loaded result file brings beside the arrays it fills: its names,
// its time stamp and size, the index of its time steps and the state of the
// evaluation kept for it. One value with one instance, projekt:
// - the load fills it (dateieinlesen, shell/laden.cpp): it hands it to the
//   result reader, which names the file whose static part it has put into
//   the arrays (ergebnisdateilesen), and to the time index (zeitenlesen),
//   and adds the sizes and the evaluation's state;
// - saving reads it and names the file it wrote (auswertungspeichern,
//   shell/auswertung.cpp); a change of the evaluation marks it unsaved;
// - the start chooses the backup copy and the name the open dialog offers
//   first (startzustand, shell/start.cpp);
// - all others only read it: the step readers the file and its index, the
//   painter hands the name to the general legend.
// Everyone reads it as projekt, which is const. projektaendern() gives the
// same instance to be changed; only the shell calls it (shell/befehle.cpp,
// start.cpp, mehrfachdruck.cpp, dienste.cpp), to hand it to the load and the
// save as their rprojekt& and to mark the evaluation unsaved. A function that
// takes an rprojekt& is one that may change it; the step readers a load runs
// read the instance it was handed.

struct rergebnisdaten;
extern rergebnisdaten ergebnisdaten;

// 1-based list of 64-bit file positions: result files with many steps pass 2 GiB.
class tpositionsliste {
public:
    void Clear() { werte_.clear(); }
    void MyAdd(std::int64_t w) { werte_.push_back(w); }
    std::int64_t MyGet(std::int32_t n) const {
        return n >= 1 && n <= GetCount() ? werte_[static_cast<std::size_t>(n - 1)] : 0;
    }
    std::int32_t GetCount() const { return static_cast<std::int32_t>(werte_.size()); }

private:
    std::vector<std::int64_t> werte_;
};

// 1-based list of times of the steps, kept as the exact Doubles of the
// file: times are compared for equality.
class tzeitliste {
public:
    void Clear() { werte_.clear(); }
    void MyAdd(double w) { werte_.push_back(w); }
    double MyGet(std::int32_t n) const {
        return n >= 1 && n <= GetCount() ? werte_[static_cast<std::size_t>(n - 1)] : 0.0;
    }
    std::int32_t GetCount() const { return static_cast<std::int32_t>(werte_.size()); }
    // Entry zweite minus entry erste; zweite 0 means erste + 1; 0 outside the list.
    double MyGetDiff(std::int32_t erste, std::int32_t zweite) const {
        if (zweite == 0) {
            zweite = erste + 1;
        }
        if (erste < 1 || erste > GetCount() || zweite < 1 || zweite > GetCount()) {
            return 0.0;
        }
        return MyGet(zweite) - MyGet(erste);
    }

private:
    std::vector<double> werte_;
};

struct rprojekt {
    // The model the file fills: the fixed-capacity arrays every part works on.
    rergebnisdaten* daten = &ergebnisdaten;

    // The result file loaded or last saved (before the first load: the name
    // the open dialog offers), and its backup copy in the temporary folder.
    std::string ergebnisdateiname;
    std::string sicherungskopie;
    // The result file's time stamp and size when it was loaded or last
    // saved; the backup copy's size when it is a whole copy, else -1.
    std::int64_t ladedateialter = 0;
    std::int64_t ladedateigroesse = -1, sicherungsgroesse = -1;

    // The index of the time steps: file position and time of each, 1-based.
    tpositionsliste zeitpositionsliste;
    tzeitliste zeitliste;

    // The evaluation kept for the file.
    bool keinedaten = true;            // no result file loaded yet
    bool datengesichert = true;        // nothing changed since loading or saving
    bool begleitweltfenster = false;   // the companion file set the world window
    std::string abgelehnteauswertung;  // an evaluation file refused at loading
};

extern const rprojekt& projekt;  // the one instance, to read
rprojekt& projektaendern();       // the same, to change
void projektzuruecksetzen();      // the state before any file (with the model's arrays)
