#include "platform/win32/gdiflaeche.h"

#include <gtest/gtest.h>

namespace {

// A 40 x 40 white memory bitmap to draw into.
class tbild {
public:
    tbild() : dc_(nullptr) {
        tfensterdc schirm(nullptr);
        bitmap_.reset(CreateCompatibleBitmap(schirm.hdc(), 40, 40));
        auswahl_ = SelectObject(dc_.hdc(), bitmap_.get());
        RECT r{0, 0, 40, 40};
        FillRect(dc_.hdc(), &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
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
        f.polygon(a, {255, 0, 0});
    }
    EXPECT_EQ(bild.pixel(15, 20), RGB(255, 255, 255));
    EXPECT_EQ(bild.pixel(15, 10), RGB(0, 0, 255));
    EXPECT_EQ(bild.pixel(6, 34), RGB(255, 0, 0));
    EXPECT_EQ(bild.pixel(25, 34), RGB(0, 255, 0));
    EXPECT_EQ(GetCurrentObject(bild.hdc(), OBJ_BRUSH), vorherpinsel);
}

}  // namespace
