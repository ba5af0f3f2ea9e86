// The difference data set at capacity: two result files of the same
// full-capacity mesh (kind 5, 225000 elements, 10 steps, 87 MB each) and
// the new file of their differences, against the least work it must do,
// measured in the same run: both files read with one fread each and the
// new file's bytes written as every file of the program is written (a file
// beside, on the disk, then replacing the target); and that with both
// static parts read with their checks.
//
//   bench_differenz [--runden=N]
#include "results/differenz.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "base/bufstream.h"
#include "base/dateien.h"
#include "bench/kopflos.h"
#include "bench/messung.h"
#include "results/ergebnisdatei.h"
#include "results/ergebnisdaten.h"
#include "results/zeitschritte.h"

namespace {

struct tstill : tergebnisumgebung {
    int meldung(std::string_view, std::string_view, std::string_view) override { return 1; }
    void mauszeiger(tmauszeiger) override {}
};

// The button OK of the dialog "Differenz-Datensatz erzeugen".
constexpr int okknopf = 110;

bool schreiben(const std::string& name, const std::vector<unsigned char>& bytes) {
    tneuedatei f(name);
    return f.anlegen() && f.schreiben(bytes.data(), bytes.size()) && f.abschliessen() && f.ersetzen();
}

}  // namespace

int main(int argc, char** argv) {
    kurzwahl(argc, argv);
    static tkopflosedienste dienste;
    static tstill still;
    ergebnisumgebung = &still;
    const auto ordner = std::filesystem::temp_directory_path() / "kruv_bench_differenz";
    std::filesystem::create_directories(ordner);
    const std::string datei1 = (ordner / "eins.kvr").string(), datei2 = (ordner / "zwei.kvr").string();
    const std::string neu = (ordner / "Differenz.kvr").string(), anker = (ordner / "anker.kvr").string();
    rbeispielvorgabe v;
    v.systemart = 5;
    v.nx = kurzoder(375, 40);
    v.ny = kurzoder(300, 30);
    v.feld = 1;
    v.zeitschritte = kurzoder(10, 3);
    rbeispielvorgabe v2 = v;
    v2.feld = 2;
    if (!beispieldateischreiben(v, datei1) || !beispieldateischreiben(v2, datei2) || !ergebnisdatenanlegen()) {
        return 2;
    }
    {
        tbufstream s;
        if (!ergebnisdateilesen(s, datei1, projektaendern(), true)) {
            return 3;
        }
        zeitenlesen(s, projektaendern());
    }
    differenznamen = {datei2, datei2, neu, neu};
    std::vector<unsigned char> eins(std::filesystem::file_size(datei1)), zwei(std::filesystem::file_size(datei2));
    std::vector<unsigned char> neuebytes;
    const rlaufwahl laufwahl(argc, argv);
    bool gut = true;
    tmessreihe r;
    laufwahl.aufnehmen(r, "differenz", [&] {
        std::filesystem::remove(neu);
        dienste.dialoge.antworten.push_back(tdialogantwort().klick(okknopf));
        tdifferenz diff;
        gut = diff.bildediff() && gut;
        if (neuebytes.empty()) {
            neuebytes.resize(std::filesystem::file_size(neu));
        }
    });
    laufwahl.aufnehmen(r, "anker", [&] {
        freadanker(datei1, 0, eins);
        freadanker(datei2, 0, zwei);
        gut = schreiben(anker, neuebytes.empty() ? eins : neuebytes) && gut;
    });
    // The least the operation must do: that, and both static parts read
    // with the checks every file from outside gets.
    laufwahl.aufnehmen(r, "boden", [&] {
        freadanker(datei1, 0, eins);
        freadanker(datei2, 0, zwei);
        rstroemungsteil a, b;
        gut = stroemungsteillesen(datei1, a, true) && stroemungsteillesen(datei2, b, true) && gut;
        gut = schreiben(anker, neuebytes.empty() ? eins : neuebytes) && gut;
    });
    r.laufen(laufwahl.runden);
    const auto groesse = std::filesystem::exists(neu) ? std::filesystem::file_size(neu) : 0;
    std::printf("difference data set: two files of %.1f MB, new file %.1f MB (load %s), %s\n",
                static_cast<double>(eins.size()) / 1e6, static_cast<double>(groesse) / 1e6, maschinenlast().c_str(),
                gut ? "written" : "NOT WRITTEN");
    verhaeltniszeile("difference data set (bildediff) / both read, the new one written", r.zeit("differenz"),
                     r.zeit("anker"), 1.2, r.zeit("boden"));
    verhaeltniszeile("  the same / that and both static parts read with their checks", r.zeit("differenz"),
                     r.zeit("boden"), 1.2);
    std::filesystem::remove_all(ordner);
    return gut ? 0 : 1;
}
