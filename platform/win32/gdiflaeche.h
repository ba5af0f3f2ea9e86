#pragma once
#include <windows.h>

#include "platform/zeichenflaeche.h"
#include "platform/win32/gdi.h"

// Surface over a borrowed device context. The pen and font it selects are
// its own; the context gets its original objects and state back at
// destruction.
class tgdiflaeche : public tzeichenflaeche {
public:
    explicit tgdiflaeche(HDC dc) noexcept;
    ~tgdiflaeche() override;

    void stift(rcolor_ext farbe, int breitepixel) override;
    void nullstift() override;
    void rastermodus(trastermodus modus) override;
    void linie(int x1, int y1, int x2, int y2) override;
    void cliprechteck(int links, int oben, int rechts, int unten) override;
    void textfarbe(rcolor_ext farbe) override;
    void polygon(std::span<const rpixelpunkt> punkte, rcolor_ext fuellfarbe) override;
    bool clippolygon(std::span<const rpixelpunkt> punkte, int modus, const rrechteck* rechteck) override;
    void hintergrunddeckend(bool deckend) override;
    rcolor_ext hintergrundfarbe() override;
    void schrift(const rlogfont& lf) override;
    void text(int x, int y, std::string_view utf8, const rrechteck* clip) override;

    HDC hdc() const noexcept { return dc_; }

private:
    void waehle(HPEN neu) noexcept;

    HDC dc_;
    HGDIOBJ altstift_;
    HGDIOBJ altschrift_;
    int altrop_;
    int gespeichert_;
    tgdiobjekt<HPEN> stift_;
    tgdiobjekt<HFONT> schrift_;
};
