#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/abbildung.h"
#include "base/zielwahl.h"
#include "drawing/editor/zeichnung.h"
#include "drawing/editor/zeichnungsumgebung.h"
#include "platform/win32/gdi.h"
#include "platform/win32/gdiflaeche.h"
#include "tests/drawing/zeichnungshilfe.h"
#include "tests/graphics/blatt.h"

namespace zeichnungsansicht_win32_test {

namespace {

constexpr int breite = 300, hoehe = 200;

// The host view: a 32-bit bitmap the drawing paints on through GDI, as the
// view's double buffer and its own surface.
class tansichtbild {
public:
    tansichtbild() : dc_(nullptr) {
        BITMAPINFO bi{};
        bi.bmiHeader.biSize = sizeof bi.bmiHeader;
        bi.bmiHeader.biWidth = breite;
        bi.bmiHeader.biHeight = -hoehe;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        bild_.reset(CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits_, nullptr, 0));
        auswahl_ = std::make_unique<tauswahl>(dc_.hdc(), bild_.get());
    }
    HDC hdc() const { return dc_.hdc(); }
    void fuellen(int links, int oben, int rechts, int unten, COLORREF farbe) const {
        const RECT r{links, oben, rechts, unten};
        const tgdiobjekt<HBRUSH> pinsel(CreateSolidBrush(farbe));
        FillRect(dc_.hdc(), &r, pinsel.get());
    }
    std::vector<std::uint32_t> pixel() const {
        GdiFlush();
        const auto* p = static_cast<const std::uint32_t*>(bits_);
        std::vector<std::uint32_t> v(p, p + static_cast<std::size_t>(breite) * hoehe);
        for (auto& x : v) {
            x &= 0xFFFFFF;
        }
        return v;
    }
    std::uint32_t at(int x, int y) const { return pixel()[static_cast<std::size_t>(y) * breite + x]; }

private:
    tspeicherdc dc_;
    void* bits_ = nullptr;
    tgdiobjekt<HBITMAP> bild_{nullptr};
    std::unique_ptr<tauswahl> auswahl_;
};

constexpr std::uint32_t rgb(int r, int g, int b) { return static_cast<std::uint32_t>(r << 16 | g << 8 | b); }

// Drawing outside a paint lands on the same bitmap, as on the view.
struct tbildumgebung : tzeichnungsumgebung {
    HDC dc = nullptr;
    void ansichtdirekt(const std::function<void()>& zeichnen) override {
        tgdiflaeche gdi(dc);
        const tzielwahl ziel(&gdi);
        zeichnen();
    }
};

// A drawing of the world 0..100 x 0..100 on the frame of the whole view
// height: two pixels a world unit, y = 200 - 2 world y.
class zeichnungsansicht : public tblatttest {
protected:
    tansichtbild bild;
    tbildumgebung umgebung;
    tdienste eigene;
    std::unique_ptr<tdrwlet> d;

    void SetUp() override {
        tblatttest::SetUp();
        zeichnungszustandzuruecksetzen();
        umgebung.dc = bild.hdc();
        eigene.setze(zeichnungsumgebung, &umgebung);
        auto& z = abbildung;
        geraetezustand.clientbereich = {0, 0, hoehe, breite};
        z.einheitenjepixel = z.einheitenjepixelzoom = 12768.0 / hoehe;
        z.pixeljeeinheit = hoehe / 12768.0;
        {
            tgdiflaeche gdi(bild.hdc());
            const tzielwahl ziel(&gdi);
            grinit("", geraetbildschirm, false, 297, 1);
        }
        z.einheitenjepixel = z.einheitenjepixelzoom = 12768.0 / hoehe;
        z.pixeljeeinheit = hoehe / 12768.0;
        d = std::make_unique<tdrwlet>("Ansicht", tfensterid{}, 3);
        d->initgrundwerte("plan", 0, 0, 0, 100, 100, 0, 0, 1, 1, 1.0, 1.0, 420, 297, 6, false);
    }
    void TearDown() override {
        d.reset();
        eigene.zuruecksetzen();
        zeichnungszustandzuruecksetzen();
        tblatttest::TearDown();
    }
    int rechteck(double x1, double y1, double x2, double y2, int tuep, rcolor_ext farbe, int ebene) {
        tlinie_drwlet l;
        initlinie(l);
        l.x1 = x1;
        l.y1 = y1;
        l.x2 = x2;
        l.y2 = y2;
        l.tuep = tuep;
        l.myrgb = farbe;
        const int i = tzeichnungsprobe::objekte(*d).addline(l);
        tzeichnungsprobe::objekte(*d).get(i).ebene = ebene;
        return i;
    }
    // The view painted as the host paints it: white, the layers behind,
    // the picture (a blue band over world y 20..60), the layers in front.
    void malen() {
        bild.fuellen(0, 0, breite, hoehe, RGB(255, 255, 255));
        tgdiflaeche gdi(bild.hdc());
        const tzielwahl ziel(&gdi);
        d->initgrundwerte("plan", 0, 0, 0, 100, 100, 0, 0, 1, 1, 1.0, 1.0, 420, 297, 6, false);
        d->paint_zuerst();
        bild.fuellen(0, py(60), breite, py(20), RGB(0, 0, 255));
        d->paint_zuletzt();
    }
    int px(double x) const { return d->weltzupixelx(x); }
    int py(double y) const { return d->weltzupixely(y); }
    std::uint32_t farbe(double x, double y) const { return bild.at(px(x), py(y)); }
};

// Layer 2 lies behind the picture, layer 1 in front of it.
TEST_F(zeichnungsansicht, hinterundvordembild) {
    d->set_drwlet_zuzerst_zuletzt_bits(tdrwlet::allebits & ~2);
    rechteck(10, 10, 40, 40, 2, {255, 0, 0}, 2);
    rechteck(60, 30, 80, 90, 2, {0, 160, 0}, 1);
    malen();
    ASSERT_EQ(px(50), 100);
    ASSERT_EQ(py(50), 100);
    const struct {
        const char* name;
        double x, y;
        std::uint32_t soll;
    } faelle[] = {{"behind, below the band", 25, 15, rgb(255, 0, 0)},
                  {"behind, under the band", 25, 30, rgb(0, 0, 255)},
                  {"in front, over the band", 70, 40, rgb(0, 160, 0)},
                  {"in front, above the band", 70, 80, rgb(0, 160, 0)},
                  {"the band alone", 50, 50, rgb(0, 0, 255)},
                  {"paper", 5, 90, rgb(255, 255, 255)}};
    for (const auto& c : faelle) {
        EXPECT_EQ(farbe(c.x, c.y), c.soll) << c.name;
    }
    // Both layers behind: the band covers the green as well.
    d->set_drwlet_zuzerst_zuletzt_bits(0);
    malen();
    EXPECT_EQ(farbe(70, 40), rgb(0, 0, 255));
    EXPECT_EQ(farbe(70, 80), rgb(0, 160, 0));
}

// XOR figures drawn twice leave every pixel as it was: the selection frame
// over the band and the picture, the polyline's rubber band; a frame painted
// on paper and erased by a command leaves the paper as without selection.
TEST_F(zeichnungsansicht, gummibandhinterlaesstnichts) {
    rechteck(60, 30, 80, 90, 2, {0, 160, 0}, 1);
    const int linie = rechteck(10, 70, 40, 95, 0, {0, 0, 0}, 1);
    malen();
    const auto ohneauswahl = bild.pixel();

    d->show(0);
    tzeichnungsprobe::objekte(*d).get(0).janein = 1;
    d->setes_ist_was_selektiert(true);
    d->getpaint_sel_umriss(false);
    auto rahmen = [&] {
        d->paint_sel_umriss(false, trastermodus::nichtxor);
        zeichenmodus(trastermodus::kopieren);
    };
    zeichnungsumgebung->ansichtdirekt(rahmen);
    const auto mitrahmen = bild.pixel();
    EXPECT_NE(mitrahmen, ohneauswahl);
    zeichnungsumgebung->ansichtdirekt(rahmen);
    EXPECT_EQ(bild.pixel(), ohneauswahl);

    d->setzeartcad(DWLpolyline_);
    d->setpolyline(true);
    tzeichnungsprobe::maus(*d).xmaus1 = px(5);
    tzeichnungsprobe::maus(*d).ymaus1 = py(5);
    tzeichnungsprobe::maus(*d).xmaus2 = px(95);
    tzeichnungsprobe::maus(*d).ymaus2 = py(85);
    {
        tgdiflaeche gdi(bild.hdc());
        const tzielwahl ziel(&gdi);
        d->initgrundwerte("plan", 0, 0, 0, 100, 100, 0, 0, 1, 1, 1.0, 1.0, 420, 297, 6, false);
        EXPECT_NE(bild.pixel(), ohneauswahl);
        d->initgrundwerte("plan", 0, 0, 0, 100, 100, 0, 0, 1, 1, 1.0, 1.0, 420, 297, 6, false);
    }
    EXPECT_EQ(bild.pixel(), ohneauswahl);
    d->setpolyline(false);

    // The line on paper selected: painted with its frame, then a command.
    d->setzeartcad(DWLbewegen_);
    tzeichnungsprobe::objekte(*d).get(0).janein = 0;
    tzeichnungsprobe::objekte(*d).get(linie).janein = 1;
    d->setes_ist_was_selektiert(true);
    malen();
    EXPECT_NE(bild.pixel(), ohneauswahl);
    d->setzeundo(false);
    // The grips were painted, not XORed: they come off the paper; where one
    // touches the line, the line's pixel goes white until the next paint.
    const auto danach = bild.pixel();
    int aufpapier = 0;
    for (std::size_t i = 0; i < danach.size(); ++i) {
        aufpapier += ohneauswahl[i] == rgb(255, 255, 255) && danach[i] != ohneauswahl[i] ? 1 : 0;
    }
    EXPECT_EQ(aufpapier, 0);
}

}  // namespace

}  // namespace zeichnungsansicht_win32_test
