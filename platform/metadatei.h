#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/fensterid.h"

struct tzeichenflaeche;

// Metafile pictures: an enhanced metafile whose bytes the caller writes to
// a file, or a memory metafile handed to the clipboard as a metafile picture.

// The screen's size in millimetres and pixels, the reference of every
// enhanced metafile's frame.
struct rbildschirmmasse {
    int breitemm = 0, hoehemm = 0;             // HORZSIZE, VERTSIZE
    int breitepixel = 0, hoehepixel = 0;       // HORZRES, VERTRES
};

// The frame of an enhanced metafile file in hundredths of a millimetre.
struct rmetarahmen {
    int breite = 0, hoehe = 0;
};

// What became of a clipboard picture.
enum class tablageergebnis { gespeichert, keinspeicher, ablagefehler };

// One picture being drawn; deleting it unfinished throws the picture away.
struct tmetabild {
    tmetabild() = default;
    tmetabild(const tmetabild&) = delete;
    tmetabild& operator=(const tmetabild&) = delete;
    virtual ~tmetabild() = default;

    virtual tzeichenflaeche& flaeche() = 0;
    // Window extent with the origin at 0, 0.
    virtual void fenster(int breite, int hoehe) = 0;
    // The enhanced metafile closed and its bytes, as a file holds them;
    // false when it could not be made.
    [[nodiscard]] virtual bool dateischliessen(std::vector<std::uint8_t>& bytes) = 0;
    // The memory picture closed and put on the clipboard of the owner as
    // a metafile picture in the anisotropic mapping with these extents in
    // hundredths of a millimetre.
    [[nodiscard]] virtual tablageergebnis inzwischenablage(tfensterid besitzer, int xausdehnung,
                                                          int yausdehnung) = 0;
};

struct tmetadateien {
    tmetadateien() = default;
    tmetadateien(const tmetadateien&) = delete;
    tmetadateien& operator=(const tmetadateien&) = delete;
    virtual ~tmetadateien() = default;

    virtual rbildschirmmasse bildschirm() = 0;
    // An enhanced metafile in memory with the frame in hundredths of a
    // millimetre and the description text; null when none can be made.
    virtual std::unique_ptr<tmetabild> dateierzeugen(int rahmenbreite, int rahmenhoehe,
                                                     const std::string& beschreibung) = 0;
    // A metafile in memory for the clipboard; null when none can be made.
    virtual std::unique_ptr<tmetabild> speichererzeugen() = 0;
    // The frame of the enhanced metafile at dateiname; none when the file
    // is missing or no enhanced metafile.
    virtual std::optional<rmetarahmen> rahmenlesen(const std::string& dateiname) = 0;
};
