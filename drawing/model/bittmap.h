#pragma once
#include <cstdint>
#include <string>

// A picture placed on a drawing: its file, its place and size in world
// coordinates and its switches. Loading and painting come with the image
// readers; this is the part every other operation of the model uses.

struct rbildzustand {
    bool pdferlaubt = false;                   // PDF pages may be placed (set by the shell's start state)
    std::int32_t bildstandardrahmen = 6;       // defaults of new pictures
    std::int32_t bildstandardtransparent = 5;
    double bildstandardbreite = 5.0;
    std::string letztebildendung;              // extension of the last file loaded
};
extern rbildzustand bildzustand;               // the one instance
inline void bildzustandzuruecksetzen() { bildzustand = {}; }

class tbittmap {
public:
    // A picture named name in the current folder, nothing loaded.
    explicit tbittmap(const std::string& name);

    double getrx() const { return rx; }
    double getry() const { return ry; }
    double getrb() const { return rb; }
    double getrh() const { return rh; }
    void putrx(double v) { rx = v; }
    void putry(double v) { ry = v; }
    void putrb(double v) { rb = v; }
    void putrh(double v) { rh = v; }
    void xaendern(double dx) { rx += dx; }
    // The corners (rx, ry) and (rx + rb, ry - rh), turned by winkel about
    // the centre.
    double getx1() const;
    double gety1() const;
    double getx2() const;
    double gety2() const;
    double getwinkel() const { return winkel; }
    void putwinkel(double w) { winkel = w; }
    std::int32_t geturbreite() const { return breite; }
    std::int32_t geturhoehe() const { return hoehe; }
    const std::string& getdateiname() const { return dateiname; }
    void setzedateiname(const std::string& n) { dateiname = n; }
    const std::string& getdateipfad() const { return dateipfad; }
    void setzedateipfad(const std::string& n) { dateipfad = n; }
    std::int32_t getdateigroesse() const { return dateigroesse; }
    void setmxmy(double nmymx) { mymx = nmymx; }
    double getmymx() const { return mymx; }
    bool geladen() const { return bildgeladen; }
    bool istselektiert() const { return geladen() && selek; }
    void setzeselektiert(bool s) { selek = s; }
    bool gesichert() const { return !geladen() || bittmapsave; }
    // When selected, widens the rectangle by both corners.
    void getrahmen(double& xsel1, double& ysel1, double& xsel2, double& ysel2) const;
    std::int32_t getbitmaptransparent() const { return bitmaptransparent; }
    void setzebitmaptransparent(std::int32_t v) { bitmaptransparent = v; }
    std::int32_t getmitrahmen() const { return mitrahmen; }
    void setzemitrahmen(std::int32_t v) { mitrahmen = v; }
    std::int32_t getaktpdfpage() const { return akt_pdf_page; }
    void setzeaktpdfpage(std::int32_t v) { akt_pdf_page = v; }
    std::int32_t getaktdpi_dxf_dwg() const { return dpi_dxf_dwg; }
    void setzeaktdpi_dxf_dwg(std::int32_t v) { dpi_dxf_dwg = v; }
    void setzecliprechteck(double nx1, double ny1, double nx2, double ny2);
    void setzeneuesbitmapformat(std::int32_t v) { neuesbitmapformat = v; }
    static bool binpdf(const std::string& filename);
    static bool bindxfdwg(const std::string&) { return false; }

    double mymx = 1.0;                         // my / mx of the drawing when placed
    double rx = 150, ry = 250;                 // upper-left corner
    double rb = 5.0, rh = 5.0;
    double winkel = 0;                         // degrees
    double xci1 = 0, yci1 = 0, xci2 = 0, yci2 = 0;
    std::string dateiname;
    std::string dateipfad;
    std::int32_t stretchmodus = 0x008800C6;    // SRCAND
    std::int32_t dateigroesse = 0;
    std::int32_t aktx = 0, akty = 0, aktbreite = 0, akthoehe = 0;
    std::int32_t breite = 0, hoehe = 0;        // pixels of the loaded image
    bool binwmf = false;
    bool fuerbopo = false;
    bool mitclippen = false;
    bool keinmalen = false;
    bool selek = false;
    bool bittmapsave = true;
    bool bildgeladen = false;                  // an image or a rendered page is held
    std::int32_t neuesbitmapformat = 1;
    std::int32_t dpi_dxf_dwg = 300;
    std::int32_t akt_pdf_page = 1;
    std::int32_t anz_pdf_pages = 0;
    std::int32_t mitrahmen = 6;
    std::int32_t bitmaptransparent = 5;
};

// Same file, place, size, scale and switches (the page too while PDF
// pages are allowed); reals compared exactly.
bool sindgleich(const tbittmap& a, const tbittmap& b);
