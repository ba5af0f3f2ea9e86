#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "base/bufstream.h"
#include "base/dateien.h"
#include "results/ergebnisdatei.h"
#include "results/ergebnisdaten.h"

// The difference data set: a new result file whose values are those of the
// loaded flow file (file 1) minus those of a second one (file 2) on the
// same mesh, at the times both files hold.

// The second file and the new file, each with its dialog default.
struct rdifferenznamen {
    std::string datei2, datei2maske;
    std::string neudatei, neudateimaske;
};
extern rdifferenznamen differenznamen;
inline void differenznamenzuruecksetzen() { differenznamen = {}; }

// A step's bytes, each written before it is read: sized without zeroing.
using tschrittbytes = std::vector<unsigned char, tnullspeicher<unsigned char>>;

class tdifferenz {
public:
    // The whole operation with its dialogs: true when the new file was
    // written (also without a time step) and the info box was shown.
    [[nodiscard]] bool bildediff();

private:
    // The identifier: only the flow identifiers of versions 2 to 4 pass;
    // others are refused without a message.
    bool kopfpruefen(const std::string& name, std::int32_t& version);
    // Both static parts read and matched; false after the message.
    bool statischenteilpruefen(const std::string& name1, const std::string& name2);
    // The new file's static part: file 1's bytes up to its values, then the differences.
    bool statischenteilbilden(tbufstream& ab01, tneuedatei& aus);
    // One step of a file at the stream's position into its buffer; false
    // when the file ends inside it.
    bool zeitschrittlesen(tbufstream& strom, const rstroemungsteil& teil, tschrittbytes& ziel);
    bool zeitschrittschreiben(tneuedatei& aus, double t);
    // The time steps; false after the message of the failing file.
    bool zeitschrittebilden(tneuedatei& aus, std::int32_t& anzahl, double& letztezeit);
    // The loaded file's static part back in the arrays.
    void schliessen();

    std::string name01_, name02_, neuname_;
    std::int32_t mywerbinich01 = 0, mywerbinich02 = 0;
    std::int32_t kel01 = 0, kel02 = 0, kkn01 = 0, kkn02 = 0;
    double t01 = 0, t02 = 0;
    rstroemungsteil teil01_, teil02_;
    tschrittbytes schritt01_, schritt02_, ausgabe_;
};

// The step's size in bytes after its time value.
std::int64_t differenzschrittgroesse(const rstroemungsteil& teil);
