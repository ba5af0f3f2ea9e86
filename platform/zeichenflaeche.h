#pragma once
#include <span>
#include <string_view>

#include "platform/bilder.h"
#include "platform/farbe.h"
#include "platform/logfont.h"
#include "platform/system.h"

// The drawing surface: everything arrives in final integer device pixels.
// Win32: a device context (screen, printer, metafile). Headless: a record.
// The raster modes: copy, and not-XOR for rubber bands and the white
// mode. The numbers are those the device state keeps (zeichenmodus).
enum class trastermodus : int { kopieren = 1, nichtxor = 3 };

struct rpixelpunkt {
    int x = 0;
    int y = 0;
    friend bool operator==(const rpixelpunkt&, const rpixelpunkt&) = default;
};

struct tzeichenflaeche {
    tzeichenflaeche() = default;
    tzeichenflaeche(const tzeichenflaeche&) = delete;
    tzeichenflaeche& operator=(const tzeichenflaeche&) = delete;
    virtual ~tzeichenflaeche() = default;

    virtual void stift(rcolor_ext farbe, int breitepixel) = 0;   // solid pen
    virtual void nullstift() = 0;                                // invisible pen
    virtual void rastermodus(trastermodus modus) = 0;
    virtual void linie(int x1, int y1, int x2, int y2) = 0;      // move, then draw
    // Clips all later output to the rectangle; right and lower edge excluded.
    virtual void cliprechteck(int links, int oben, int rechts, int unten) = 0;
    virtual void textfarbe(rcolor_ext farbe) = 0;

    // Fills the polygon (winding rule) with a solid colour; its outline is
    // drawn with the current pen (callers select the null pen first).
    virtual void polygon(std::span<const rpixelpunkt> punkte, rcolor_ext fuellfarbe) = 0;
    // Clips all later output to the polygon (modus 1 alternate, 2 winding),
    // intersected with the rectangle when one is given. False when the
    // region could not be made or selected.
    [[nodiscard]] virtual bool clippolygon(std::span<const rpixelpunkt> punkte, int modus,
                                           const rrechteck* rechteck) = 0;
    // Text background: opaque (filled with the background colour) or transparent.
    virtual void hintergrunddeckend(bool deckend) = 0;
    virtual rcolor_ext hintergrundfarbe() = 0;
    // Builds the font of lf and selects it for the following texts.
    virtual void schrift(const rlogfont& lf) = 0;
    // Writes a UTF-8 text with its reference point (top left of the cell)
    // at (x, y), in the text colour, clipped to the rectangle when one is
    // given (a plain text output without it).
    virtual void text(int x, int y, std::string_view utf8, const rrechteck* clip) = 0;
    // Draws the raster stretched into the rectangle (right and lower edge
    // excluded): ANDed with what is there (white vanishes) or copied.
    virtual void raster(const rraster& bild, int links, int oben, int rechts, int unten, bool und) = 0;
    // Plays the metafile stretched into the rectangle.
    virtual void metadatei(const tmetainhalt& bild, int links, int oben, int rechts, int unten) = 0;
};
