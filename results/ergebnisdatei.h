#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/bufstream.h"
#include "results/projekt.h"

// Reader of result files "*.kvr": identifier, static part of flow and of
// heat/transport files. A refused file leaves ergebnisdaten as it was.

struct rkennung {
    std::string_view text;
    bool stroemung;
    std::int32_t version;
    bool altformat;
};

inline constexpr rkennung kennungen[] = {
    {"KRUVNEUWIN95", true, 1, true},
    {"KRUVNEUWIN95_T", true, 1, false},
    {"RT4fuerDA1", true, 2, true},
    {"KRUVNEUWIN95_T02", true, 2, false},
    {"KRUVNEUWIN95_T03", true, 3, false},
    {"KRUVNEUWIN95_T04", true, 4, false},
    {"WUZONEUWIN95", false, 1, false},
    {"WUZONEUWIN95_02", false, 2, false},
    {"WUZONEUWIN95_03", false, 3, false},
};

constexpr std::int32_t kennungslaenge = 80;

// The identifier of an 80-byte header; null when it is none of the table.
const rkennung* kennungfinden(const unsigned char* kopf80);

// The static part of a flow file apart from ergebnisdaten, for the writer
// of difference files: the counts, where the values begin and the file's
// bytes of the three value sections.
struct rstroemungsteil {
    std::int32_t version = 0, systemart = -1, kel = 0, kkn = 0;
    bool mitelementaktiv = false;
    std::int32_t mengensatz = 12;              // bytes per node quantity record
    std::int64_t werteanfang = 0;              // offset of the first potential
    std::int64_t schrittanfang = 0;            // offset of the first time
    std::vector<unsigned char> potentiale;     // N Doubles
    std::vector<unsigned char> geschwindigkeiten;   // E x 3 Doubles
    std::vector<unsigned char> mengen;         // N x (Int32, Double[, Double])
};

// Reads a flow file's identifier and static part with the checks, messages
// and retries of ergebnisdateilesen; ergebnisdaten is not touched. False for
// a transport file (silently) and for every file the loader refuses.
[[nodiscard]] bool stroemungsteillesen(const std::string& name, rstroemungsteil& ziel, bool still);

// Opens the file name and reads identifier and static part. True: the
// stream is open at the time value of the first step, the arrays hold the
// static part and the project ziel names the file (ergebnisdateiname,
// ladedateialter). False: the stream is closed, the arrays and the project
// are as before. The silent flag suppresses every message. A flow file's
// node fields are asked for anew (they are derived on first use). Without
// ableiten the node fields and element boxes are left as they were.
[[nodiscard]] bool ergebnisdateilesen(tbufstream& strom, const std::string& name, rprojekt& ziel, bool still,
                                      bool ableiten = true);

// The loaded file read again as ergebnisdateilesen does; refused (with the
// message unless silent) when the file changed on disk since it was loaded.
// Its mesh, soils and element boxes are those in the arrays: only the
// static part's values are read again.
[[nodiscard]] bool ergebnisdateioeffnen(tbufstream& strom, bool still, bool ableiten = true);

// The loaded file opened at its first step's time value, for a caller whose
// arrays hold the static part read last; refused (with the message unless
// silent) as ergebnisdateioeffnen when the file changed on disk.
[[nodiscard]] bool ergebnisdateischritteoeffnen(tbufstream& strom, bool still);

// elementvx and elementvy from vxydicke over neff of each element's soil.
void elementgeschwindigkeiten();
// vxydicke from the kel records of three Doubles at drei (the file's bytes),
// and elementvx, elementvy from them as elementgeschwindigkeiten computes them.
void geschwindigkeitenuebernehmen(const unsigned char* drei);
// The same for elements von + 1 .. bis, for a caller that splits the
// elements into ranges itself.
void geschwindigkeitenuebernehmen(const unsigned char* drei, std::size_t von, std::size_t bis);
// Only the velocities over neff, into vx and vy (1-based).
void elementgeschwindigkeitenaus(const unsigned char* drei, double* vx, double* vy);

// The count check shared with the writer of difference files: false (after
// the message, unless silent) when the count is above the maximum.
[[nodiscard]] bool anzahlpruefen(std::int32_t anzahl, std::int32_t maximum, std::string_view was, bool still);
