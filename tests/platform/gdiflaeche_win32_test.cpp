/*
 * Checks that drawing through tgdiflaeche gives the pixels of plain GDI calls and hands the
 * context back as it was. The small tests draw on a tbild and look at single pixels or at the
 * selected objects. The three large ones build one pseudo-random sequence, replay it straight to
 * GDI and again through the surface, each on its own tdib, and compare all bytes. Except in the
 * plain null pen test, the surface ends its scope before the pixels are read, so whatever it still
 * gathers must be drawn by then.
 */
#include "platform/win32/gdiflaeche.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace gdiflaeche_win32_test {

namespace {

// A 40 x 40 white memory bitmap to draw into.
class tbild {
public:
    tbild() : dc_(nullptr) {
        tfensterdc schirm(nullptr);
        // Made compatible with the screen and not with dc_: a new memory context holds a
        // monochrome bitmap, and one compatible with that would have no colours to test.
        bitmap_.reset(CreateCompatibleBitmap(schirm.hdc(), 40, 40));
        auswahl_ = SelectObject(dc_.hdc(), bitmap_.get());
        RECT r{0, 0, 40, 40};
        FillRect(dc_.hdc(), &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    // Has to come before the members go: bitmap_ is declared after dc_ and so is deleted first,
    // and a bitmap must not be deleted while a context has it selected.
    ~tbild() { SelectObject(dc_.hdc(), auswahl_); }
    HDC hdc() const { return dc_.hdc(); }
    COLORREF pixel(int x, int y) const { return GetPixel(dc_.hdc(), x, y); }
private:
    tspeicherdc dc_;
    tgdiobjekt<HBITMAP> bitmap_;
    HGDIOBJ auswahl_ = nullptr;
};

TEST(gdiflaeche, zeichnetliniemitstiftfarbe) {
    tbild bild;
    {
        tgdiflaeche f(bild.hdc());
        f.stift({0, 0, 255}, 1);
        f.linie(5, 10, 30, 10);
    }
    EXPECT_EQ(bild.pixel(15, 10), RGB(0, 0, 255));
    EXPECT_EQ(bild.pixel(15, 12), RGB(255, 255, 255));
    EXPECT_EQ(bild.pixel(30, 10), RGB(255, 255, 255));   // LineTo leaves out the end point
}

TEST(gdiflaeche, nullstiftzeichnetnichts) {
    tbild bild;
    tgdiflaeche f(bild.hdc());
    f.nullstift();
    f.linie(5, 10, 30, 10);
    EXPECT_EQ(bild.pixel(15, 10), RGB(255, 255, 255));
}

TEST(gdiflaeche, clipundrastermodus) {
    tbild bild;
    {
        tgdiflaeche f(bild.hdc());
        f.stift({0, 0, 0}, 1);
        f.cliprechteck(0, 0, 20, 40);
        f.linie(0, 5, 39, 5);
        f.rastermodus(trastermodus::nichtxor);
        f.linie(0, 5, 10, 5);                  // black NOTXOR black gives white
    }
    // x 15 was drawn once inside the clip, x 25 lies beyond its edge at 20, and x 5 was drawn a
    // second time in NOTXOR.
    EXPECT_EQ(bild.pixel(15, 5), RGB(0, 0, 0));
    EXPECT_EQ(bild.pixel(25, 5), RGB(255, 255, 255));
    EXPECT_EQ(bild.pixel(5, 5), RGB(255, 255, 255));
}

TEST(gdiflaeche, gibtstiftundzustandzurueck) {
    tbild bild;
    const HGDIOBJ vorher = GetCurrentObject(bild.hdc(), OBJ_PEN);
    {
        tgdiflaeche f(bild.hdc());
        f.stift({1, 2, 3}, 3);
        f.rastermodus(trastermodus::nichtxor);
        f.cliprechteck(0, 0, 5, 5);
        EXPECT_NE(GetCurrentObject(bild.hdc(), OBJ_PEN), vorher);
    }
    EXPECT_EQ(GetCurrentObject(bild.hdc(), OBJ_PEN), vorher);
    EXPECT_EQ(GetROP2(bild.hdc()), R2_COPYPEN);
    // GetClipRgn copies into a region that must already exist, even when the expected answer is
    // that there is nothing to copy.
    HRGN r = CreateRectRgn(0, 0, 1, 1);
    EXPECT_EQ(GetClipRgn(bild.hdc(), r), 0);   // no clip region any more
    DeleteObject(r);
}

TEST(gdiflaeche, gleicherstiftwirdnichtneuangelegt) {
    tbild bild;
    const HGDIOBJ vorherpinsel = GetCurrentObject(bild.hdc(), OBJ_BRUSH);
    {
        tgdiflaeche f(bild.hdc());
        f.stift({0, 0, 255}, 1);
        const HGDIOBJ erster = GetCurrentObject(bild.hdc(), OBJ_PEN);
        f.stift({0, 0, 255}, 1);
        EXPECT_EQ(GetCurrentObject(bild.hdc(), OBJ_PEN), erster);
        f.nullstift();
        f.linie(5, 20, 30, 20);
        f.stift({0, 0, 255}, 1);               // after the null pen the line shows again
        f.linie(5, 10, 30, 10);
        const rpixelpunkt a[] = {{2, 30}, {12, 30}, {12, 38}, {2, 38}};
        const rpixelpunkt b[] = {{20, 30}, {30, 30}, {30, 38}, {20, 38}};
        f.polygon(a, {255, 0, 0});
        f.polygon(b, {0, 255, 0});
        // Red again after green: a surface that remembers its last brush has to notice the change
        // back, or the first square would turn green.
        f.polygon(a, {255, 0, 0});
    }
    EXPECT_EQ(bild.pixel(15, 20), RGB(255, 255, 255));
    EXPECT_EQ(bild.pixel(15, 10), RGB(0, 0, 255));
    EXPECT_EQ(bild.pixel(6, 34), RGB(255, 0, 0));
    EXPECT_EQ(bild.pixel(25, 34), RGB(0, 255, 0));
    EXPECT_EQ(GetCurrentObject(bild.hdc(), OBJ_BRUSH), vorherpinsel);
}

// A picture fills every element with the null pen and draws lines between:
// the two pens are kept, not made again for every element.
TEST(gdiflaeche, nullstiftundstiftwechselnohneneuanlage) {
    tbild bild;
    {
        tgdiflaeche f(bild.hdc());
        f.stift({0, 0, 255}, 1);
        const HGDIOBJ linienstift = GetCurrentObject(bild.hdc(), OBJ_PEN);
        const rpixelpunkt a[] = {{2, 2}, {12, 2}, {12, 12}, {2, 12}};
        HGDIOBJ fuellstift = nullptr;
        for (int i = 0; i < 3; ++i) {
            f.nullstift();
            f.polygon(a, {255, 0, 0});
            // Round 0 just records the fill pen, so its own comparison cannot fail; rounds 1 and 2
            // do the checking. The line pen was recorded before the loop and is compared in each
            // round.
            if (i == 0) {
                fuellstift = GetCurrentObject(bild.hdc(), OBJ_PEN);
            }
            EXPECT_EQ(GetCurrentObject(bild.hdc(), OBJ_PEN), fuellstift);
            f.stift({0, 0, 255}, 1);
            f.linie(20, 5 + i, 35, 5 + i);
            EXPECT_EQ(GetCurrentObject(bild.hdc(), OBJ_PEN), linienstift);
        }
        EXPECT_NE(fuellstift, linienstift);
    }
    EXPECT_EQ(bild.pixel(6, 6), RGB(255, 0, 0));
    EXPECT_EQ(bild.pixel(2, 2), RGB(255, 0, 0));      // no outline
    // Without an outline GDI leaves out the right and bottom edge of a filled polygon, so the
    // square from 2 to 12 ends at x 11.
    EXPECT_EQ(bild.pixel(12, 6), RGB(255, 255, 255));
    EXPECT_EQ(bild.pixel(25, 7), RGB(0, 0, 255));
}

// A white 32-bit DIB section, whose pixels are compared byte for byte.
class tdib {
public:
    tdib(int breite, int hoehe) : dc_(nullptr), breite_(breite), hoehe_(hoehe) {
        BITMAPINFO bi{};
        bi.bmiHeader.biSize = sizeof bi.bmiHeader;
        bi.bmiHeader.biWidth = breite;
        // A negative height puts the top row first. Rows of 32-bit pixels need no padding, so the
        // block is exactly width x height x 4 bytes, 240000 for 300 x 200.
        bi.bmiHeader.biHeight = -hoehe;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        bitmap_.reset(CreateDIBSection(dc_.hdc(), &bi, DIB_RGB_COLORS, &bits_, nullptr, 0));
        auswahl_ = SelectObject(dc_.hdc(), bitmap_.get());
        RECT r{0, 0, breite, hoehe};
        FillRect(dc_.hdc(), &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    // The same order as in tbild: deselect first, since bitmap_ is destroyed before dc_.
    ~tdib() { SelectObject(dc_.hdc(), auswahl_); }
    tdib(const tdib&) = delete;
    tdib& operator=(const tdib&) = delete;
    HDC hdc() const { return dc_.hdc(); }
    std::vector<std::uint8_t> pixel() const {
        // GDI may batch drawing calls, so the memory can lag behind them; reading it directly
        // needs the flush first.
        GdiFlush();
        std::vector<std::uint8_t> p(static_cast<std::size_t>(breite_) * static_cast<std::size_t>(hoehe_) * 4);
        std::memcpy(p.data(), bits_, p.size());
        return p;
    }
private:
    tspeicherdc dc_;
    int breite_, hoehe_;
    // Points into the memory of the section, set by CreateDIBSection; it becomes invalid with
    // bitmap_ and is not freed separately.
    void* bits_ = nullptr;
    tgdiobjekt<HBITMAP> bitmap_;
    HGDIOBJ auswahl_ = nullptr;
};

// The gathered lines give the pixels of one MoveToEx and LineTo per line:
// thin and wide pens, copy and NOTXOR (where drawing a line twice or
// crossing one shows the order), clipping, a null pen between, and more
// lines than are gathered at once.
TEST(gdiflaeche, gesammeltelinienwieeinzeln) {
    constexpr int breite = 300, hoehe = 200;
    // What a to d mean depends on art: both end points of a line, colour number and width of a
    // pen, 1 for NOTXOR as raster mode, two corners of a clip, position and colour number (in c)
    // of a polygon, position of a text.
    struct rschritt {
        int art;                               // 0 line, 1 pen, 2 null pen, 3 raster mode, 4 clip, 5 polygon, 6 text
        int a, b, c, d;
    };
    // The seed is fixed and the sequence is built once before both replays, so they get identical
    // steps. The coordinates reach 20 pixels past each edge, so lines also start or end outside
    // the bitmap.
    std::mt19937 zufall(17);
    std::uniform_int_distribution<int> x(-20, breite + 20), y(-20, hoehe + 20), w(0, 99);
    std::vector<rschritt> folge;
    for (int i = 0; i < 30000; ++i) {
        const int r = w(zufall);
        // The first 9000 steps are lines whatever r is, one unbroken run for the case of more
        // lines than are gathered at once. No pen step comes before them, so they are drawn with
        // the pen the context already had. After that about 90 in 100 steps are lines.
        if (r < 90 || i < 9000) {
            folge.push_back({0, x(zufall), y(zufall), x(zufall), y(zufall)});
        } else if (r < 94) {
            // Widths run from 0 to 3; GDI draws a solid pen of width 0 one pixel wide, so the
            // surface must treat 0 and 1 alike on the bitmap.
            folge.push_back({1, w(zufall), w(zufall) % 4, 0, 0});
        } else if (r < 95) {
            folge.push_back({2, 0, 0, 0, 0});
        } else if (r < 97) {
            folge.push_back({3, w(zufall) % 2, 0, 0, 0});
        } else if (r < 98) {
            // The left edge falls between -10 and 160 and the right one between 140 and 310, so a
            // clip usually leaves the middle open and cuts off the sides.
            folge.push_back({4, x(zufall) / 2, y(zufall) / 2, breite / 2 + x(zufall) / 2, hoehe / 2 + y(zufall) / 2});
        } else if (r < 99) {
            folge.push_back({5, x(zufall), y(zufall), w(zufall), 0});
        } else {
            folge.push_back({6, x(zufall), y(zufall), 0, 0});
        }
    }
    // f is 0 to 99 here, so neither cast cuts anything off: f = 50 gives 100, 205, 40.
    auto farbe = [](int f) { return rcolor_ext{static_cast<std::uint8_t>(f * 2), static_cast<std::uint8_t>(255 - f), 40}; };

    tdib einzeln(breite, hoehe);
    {
        // The reference: the same calls straight to GDI, a line at a time.
        HDC dc = einzeln.hdc();
        const int gespeichert = SaveDC(dc);
        std::vector<HGDIOBJ> objekte;
        SetPolyFillMode(dc, WINDING);
        for (const auto& s : folge) {
            switch (s.art) {
            case 0:
                MoveToEx(dc, s.a, s.b, nullptr);
                LineTo(dc, s.c, s.d);
                break;
            case 1: {
                const rcolor_ext f = farbe(s.a);
                objekte.push_back(CreatePen(PS_SOLID, s.b, RGB(f.r, f.g, f.b)));
                SelectObject(dc, objekte.back());
                break;
            }
            case 2:
                objekte.push_back(CreatePen(PS_NULL, 0, RGB(255, 255, 255)));
                SelectObject(dc, objekte.back());
                break;
            case 3: SetROP2(dc, s.a == 1 ? R2_NOTXORPEN : R2_COPYPEN); break;
            case 4: {
                HRGN r = CreateRectRgn(s.a, s.b, s.c, s.d);
                SelectClipRgn(dc, r);
                // SelectClipRgn works with a copy of the region, so the region can be deleted at
                // once.
                DeleteObject(r);
                break;
            }
            case 5: {
                const rcolor_ext f = farbe(s.c);
                objekte.push_back(CreateSolidBrush(RGB(f.r, f.g, f.b)));
                SelectObject(dc, objekte.back());
                const POINT p[] = {{s.a, s.b}, {s.a + 30, s.b}, {s.a + 15, s.b + 25}};
                Polygon(dc, p, 3);
                break;
            }
            default: TextOutW(dc, s.a, s.b, L"Ab", 2); break;
            }
        }
        // Restoring takes the last pen and brush out of the context; only then may the loop below
        // delete them, as a selected object must not be deleted.
        RestoreDC(dc, gespeichert);
        for (HGDIOBJ o : objekte) {
            DeleteObject(o);
        }
    }
    tdib gesammelt(breite, hoehe);
    {
        tgdiflaeche f(gesammelt.hdc());
        for (const auto& s : folge) {
            switch (s.art) {
            case 0: f.linie(s.a, s.b, s.c, s.d); break;
            case 1: f.stift(farbe(s.a), s.b); break;
            case 2: f.nullstift(); break;
            case 3: f.rastermodus(s.a == 1 ? trastermodus::nichtxor : trastermodus::kopieren); break;
            case 4: f.cliprechteck(s.a, s.b, s.c, s.d); break;
            case 5: {
                const rpixelpunkt p[] = {{s.a, s.b}, {s.a + 30, s.b}, {s.a + 15, s.b + 25}};
                f.polygon(p, farbe(s.c));
                break;
            }
            default: f.text(s.a, s.b, "Ab", nullptr); break;
            }
        }
    }
    EXPECT_TRUE(einzeln.pixel() == gesammelt.pixel());
}

// The pattern of a filled mesh, with the context handed out in between and
// used with its own pen, brush, fill mode and text colour: the surface
// selects and sets its own again and gives the pixels of straight GDI.
TEST(gdiflaeche, netzmusterundfremdezeichnungwiegdi) {
    constexpr int breite = 240, hoehe = 160;
    constexpr COLORREF farben[] = {RGB(200, 30, 30), RGB(30, 200, 30), RGB(30, 30, 200)};
    struct rdreieck {
        POINT p[3];
        int farbe;
    };
    std::mt19937 zufall(5);
    std::uniform_int_distribution<int> x(-10, breite + 10), y(-10, hoehe + 10), d(-12, 12);
    std::vector<rdreieck> dreiecke;
    for (int i = 0; i < 600; ++i) {
        const POINT a{x(zufall), y(zufall)};
        // The colour stays for 40 triangles and then moves on: 0 to 39 use colour 0, 40 to 79
        // colour 1, 80 to 119 colour 2, and 120 starts again with 0. Both keeping and changing the
        // brush are covered.
        dreiecke.push_back({{a, {a.x + d(zufall), a.y + d(zufall)}, {a.x + d(zufall), a.y + d(zufall)}}, i / 40 % 3});
    }
    const POINT fremdeflaeche[] = {{0, 0}, {60, 0}, {0, 60}, {60, 60}};   // crossed: the fill mode shows
    // Leaves pen, brush, fill mode and text colour changed and restores none of them, so whoever
    // draws next has to set its own. Its pen and brush end with the lambda, which is why stock
    // objects are selected before it returns.
    auto fremd = [&](HDC dc, int i) {
        tgdiobjekt<HPEN> stift(CreatePen(PS_SOLID, 1, RGB(250, 0, 250)));
        tgdiobjekt<HBRUSH> pinsel(CreateSolidBrush(RGB(0, 250, 250)));
        SelectObject(dc, stift.get());
        SelectObject(dc, pinsel.get());
        SetPolyFillMode(dc, ALTERNATE);
        SetTextColor(dc, RGB(0, 250, 0));
        POINT p[4];
        for (int k = 0; k < 4; ++k) {
            p[k] = {fremdeflaeche[k].x + i, fremdeflaeche[k].y + i / 2};
        }
        Polygon(dc, p, 4);
        // Left holding objects of its own, which live on as stock objects.
        SelectObject(dc, GetStockObject(BLACK_PEN));
        SelectObject(dc, GetStockObject(GRAY_BRUSH));
    };
    // Goes round the edges 0-1, 1-2 and 2-0 and leaves the drawing to the callable, so both
    // replays draw the edges in the same order.
    auto linienvon = [](const rdreieck& t, auto&& linie) {
        for (int k = 0; k < 3; ++k) {
            linie(t.p[k], t.p[(k + 1) % 3]);
        }
    };

    tdib einzeln(breite, hoehe);
    {
        HDC dc = einzeln.hdc();
        const int gespeichert = SaveDC(dc);
        tgdiobjekt<HPEN> nullstift(CreatePen(PS_NULL, 0, RGB(255, 255, 255)));
        tgdiobjekt<HPEN> linienstift(CreatePen(PS_SOLID, 1, RGB(0, 0, 120)));
        tgdiobjekt<HBRUSH> pinsel[3] = {tgdiobjekt<HBRUSH>(CreateSolidBrush(farben[0])),
                                        tgdiobjekt<HBRUSH>(CreateSolidBrush(farben[1])),
                                        tgdiobjekt<HBRUSH>(CreateSolidBrush(farben[2]))};
        for (std::size_t i = 0; i < dreiecke.size(); ++i) {
            const rdreieck& t = dreiecke[i];
            // Pen, brush and fill mode are set anew for each triangle, so the reference does not
            // depend on what fremd left behind.
            SelectObject(dc, nullstift.get());
            SelectObject(dc, pinsel[t.farbe].get());
            SetPolyFillMode(dc, WINDING);
            Polygon(dc, t.p, 3);
            SelectObject(dc, linienstift.get());
            SetTextColor(dc, RGB(0, 0, 120));
            linienvon(t, [&](POINT a, POINT b) {
                MoveToEx(dc, a.x, a.y, nullptr);
                LineTo(dc, b.x, b.y);
            });
            // True for i = 50, 147, 244, 341, 438 and 535, six times in 600. At i = 50 the foreign
            // shape is shifted by 10 and the line runs at y 12; the other replay must use the same
            // expressions.
            if (i % 97 == 50) {
                fremd(dc, static_cast<int>(i / 5));
                SelectObject(dc, linienstift.get());
                SetTextColor(dc, RGB(0, 0, 120));
                TextOutW(dc, t.p[0].x, t.p[0].y, L"Ab", 2);
                MoveToEx(dc, 0, static_cast<int>(i / 4), nullptr);
                LineTo(dc, breite, static_cast<int>(i / 4));
            }
        }
        // Comes before the pens and brushes go out of scope, so none of them is still selected
        // when it is deleted.
        RestoreDC(dc, gespeichert);
    }
    tdib gesammelt(breite, hoehe);
    {
        tgdiflaeche f(gesammelt.hdc());
        for (std::size_t i = 0; i < dreiecke.size(); ++i) {
            const rdreieck& t = dreiecke[i];
            const rpixelpunkt p[] = {{t.p[0].x, t.p[0].y}, {t.p[1].x, t.p[1].y}, {t.p[2].x, t.p[2].y}};
            const COLORREF c = farben[t.farbe];
            f.nullstift();
            f.polygon(p, {GetRValue(c), GetGValue(c), GetBValue(c)});
            f.stift({0, 0, 120}, 1);
            f.textfarbe({0, 0, 120});
            linienvon(t, [&](POINT a, POINT b) { f.linie(a.x, a.y, b.x, b.y); });
            if (i % 97 == 50) {
                // No setter follows this call: the text and the line must still come out in the
                // pen and text colour set before it. The edges drawn earlier must also be on the
                // bitmap before fremd paints, or the overlap would differ from the reference.
                fremd(f.hdc(), static_cast<int>(i / 5));
                f.text(t.p[0].x, t.p[0].y, "Ab", nullptr);
                f.linie(0, static_cast<int>(i / 4), breite, static_cast<int>(i / 4));
            }
        }
    }
    EXPECT_TRUE(einzeln.pixel() == gesammelt.pixel());
}

// Fills as a mesh gives them, gathered: triangles of both turning senses,
// open and closed, overlapping, without area, cut by the clip rectangle,
// between them other polygons, lines, NOTXOR and the context handed out
// (with its raster operation changed): the pixels of one Polygon each.
TEST(gdiflaeche, gesammeltedreieckewieeinzeln) {
    constexpr int breite = 320, hoehe = 240;
    constexpr COLORREF farben[] = {RGB(200, 30, 30), RGB(30, 200, 30), RGB(30, 30, 200)};
    // p holds the corners of a fill, the ends of a line or two corners of a clip. farbe is a
    // colour number for fills, but for the raster mode and the handed-out context it is 1 for
    // NOTXOR and 0 for copying.
    struct rschritt {
        int art;                               // 0 fill, 1 line, 2 raster mode, 3 clip, 4 context handed out
        std::vector<POINT> p;
        int farbe;
    };
    std::mt19937 zufall(23);
    std::uniform_int_distribution<int> x(-20, breite + 20), y(-20, hoehe + 20), w(0, 999);
    std::vector<rschritt> folge;
    for (int i = 0; i < 40000; ++i) {
        const int r = w(zufall);
        // Runs of 25 steps share a colour, so fills of one brush follow each other often enough to
        // be gathered, with a change of colour in between.
        const int farbe = i / 25 % 3;
        const POINT a{x(zufall), y(zufall)};
        const int d = r < 100 ? 60 : r < 500 ? 6 : 2;   // large, small and pixel-sized
        std::uniform_int_distribution<int> v(-d, d);
        if (r < 960) {
            rschritt s{0, {a, {a.x + v(zufall), a.y + v(zufall)}, {a.x + v(zufall), a.y + v(zufall)}}, farbe};
            // Puts the second corner halfway between the other two: a = (10, 10) and (13, 8) give
            // (16, 6). Such a fill has no area but still goes through both replays.
            if (r % 7 == 0) {
                s.p[2] = {2 * s.p[1].x - a.x, 2 * s.p[1].y - a.y};   // on one line: no area
            }
            if (r % 3 != 0) {
                s.p.push_back(a);              // closed, as the plotting layer gives it
            }
            folge.push_back(s);
        } else if (r < 970) {
            // Four points, as a closed triangle has, but the last differs from the first: the
            // number of points alone must not make it count as a triangle.
            folge.push_back({0, {a, {a.x + 30, a.y}, {a.x, a.y + 30}, {a.x + 30, a.y + 30}}, farbe});   // crossed
        } else if (r < 985) {
            folge.push_back({1, {a, {x(zufall), y(zufall)}}, 0});
        } else if (r < 992) {
            folge.push_back({2, {}, r % 2});
        } else if (r < 997) {
            folge.push_back({3, {{x(zufall) / 2, y(zufall) / 2}, {breite / 2 + x(zufall) / 2, hoehe / 2 + y(zufall) / 2}}, 0});
        } else {
            // r is 997 to 999 here, so two of the three values leave the context in NOTXOR.
            folge.push_back({4, {}, r % 2});
        }
    }
    auto fremd = [](HDC dc, int rop) {
        SetPolyFillMode(dc, ALTERNATE);
        // Unlike pen, brush and fill mode, this stays in force: the reference sets the raster
        // operation nowhere else but in its own raster mode step. Fills and lines that follow
        // through the surface must therefore use the operation left here.
        SetROP2(dc, rop == 1 ? R2_NOTXORPEN : R2_COPYPEN);
        SelectObject(dc, GetStockObject(BLACK_PEN));
        SelectObject(dc, GetStockObject(GRAY_BRUSH));
    };

    tdib einzeln(breite, hoehe);
    {
        HDC dc = einzeln.hdc();
        const int gespeichert = SaveDC(dc);
        tgdiobjekt<HPEN> nullstift(CreatePen(PS_NULL, 0, RGB(255, 255, 255)));
        tgdiobjekt<HPEN> linienstift(CreatePen(PS_SOLID, 1, RGB(90, 0, 90)));
        tgdiobjekt<HBRUSH> pinsel[3] = {tgdiobjekt<HBRUSH>(CreateSolidBrush(farben[0])),
                                        tgdiobjekt<HBRUSH>(CreateSolidBrush(farben[1])),
                                        tgdiobjekt<HBRUSH>(CreateSolidBrush(farben[2]))};
        for (const auto& s : folge) {
            switch (s.art) {
            case 0:
                SelectObject(dc, nullstift.get());
                SelectObject(dc, pinsel[s.farbe].get());
                // Needed for each fill, because fremd leaves ALTERNATE behind.
                SetPolyFillMode(dc, WINDING);
                Polygon(dc, s.p.data(), static_cast<int>(s.p.size()));
                break;
            case 1:
                SelectObject(dc, linienstift.get());
                MoveToEx(dc, s.p[0].x, s.p[0].y, nullptr);
                LineTo(dc, s.p[1].x, s.p[1].y);
                break;
            case 2: SetROP2(dc, s.farbe == 1 ? R2_NOTXORPEN : R2_COPYPEN); break;
            case 3: {
                HRGN r = CreateRectRgn(s.p[0].x, s.p[0].y, s.p[1].x, s.p[1].y);
                SelectClipRgn(dc, r);
                DeleteObject(r);
                break;
            }
            default: fremd(dc, s.farbe); break;
            }
        }
        RestoreDC(dc, gespeichert);
    }
    tdib gesammelt(breite, hoehe);
    {
        tgdiflaeche f(gesammelt.hdc());
        std::vector<rpixelpunkt> p;
        for (const auto& s : folge) {
            switch (s.art) {
            case 0: {
                // The next fill overwrites this one buffer, so a surface that gathers fills beyond
                // the call has to keep the points themselves and not a view of them.
                p.clear();
                for (const POINT& q : s.p) {
                    p.push_back({q.x, q.y});
                }
                const COLORREF c = farben[s.farbe];
                f.nullstift();
                f.polygon(p, {GetRValue(c), GetGValue(c), GetBValue(c)});
                break;
            }
            case 1:
                f.stift({90, 0, 90}, 1);
                f.linie(s.p[0].x, s.p[0].y, s.p[1].x, s.p[1].y);
                break;
            // Must take effect even if it repeats the last mode set through the surface: after
            // copying, a fremd that leaves NOTXOR, and copying again, the reference is back to
            // copying.
            case 2: f.rastermodus(s.farbe == 1 ? trastermodus::nichtxor : trastermodus::kopieren); break;
            case 3: f.cliprechteck(s.p[0].x, s.p[0].y, s.p[1].x, s.p[1].y); break;
            default: fremd(f.hdc(), s.farbe); break;
            }
        }
    }
    // NOTXOR makes order and number count: painting a pixel twice in one colour brings back its
    // former value, so a fill drawn twice, or two overlapping ones merged into a single area,
    // would change the bytes.
    EXPECT_TRUE(einzeln.pixel() == gesammelt.pixel());
}

}  // namespace

}  // namespace gdiflaeche_win32_test
