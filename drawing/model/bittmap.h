#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/schalter.h"
#include "drawing/model/bildlesen.h"
#include "graphics/schraff.h"
#include "platform/fensterid.h"
#include "platform/system.h"

// A picture placed on a drawing: its file (an image, or one page of a PDF
// rendered by the renderer library), its place and size in world
// coordinates and its switches. The file is decoded once, when it is
// loaded; painting only draws what was decoded.

struct rbildzustand {
    bool pdferlaubt = false;                   // PDF pages may be placed (set by the shell's start state)
    std::int32_t bildstandardrahmen = schalternein;  // defaults of new pictures
    std::int32_t bildstandardtransparent = schalterja;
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
    bool geladen() const { return bild != nullptr; }
    // Loads the file (a PDF at that page, 300 dpi); false when it is
    // missing, of no readable format, broken or empty. Failing, the old
    // picture is gone too.
    bool ladedatei(const std::string& FileName, std::int32_t myakt_pdf_page, std::int32_t mydpi_dxf_dwg);
    void deleteoldobjects() { bild.reset(); }
    // The positioning dialog, owned by h: asks for a file when none is
    // loaded, then edits place, size, switches and PDF page. hinvor gets
    // the order choice less one. False when cancelled or a file could not
    // be loaded; true on OK and on "löschen" (then unloaded, the caller
    // deletes the object).
    bool positioniere(std::int32_t& hinvor, std::int32_t myebene, tfensterid h = {});
    // Unloaded, no file name, saved.
    void loesche();
    // Draws the picture at its place on the current output device: on the
    // screen and the printer the decoded picture stretched into its pixel
    // rectangle (aktx ..), clipped to its own rectangle or the one set
    // before; device 4 gets its record; others nothing.
    void paint(std::int32_t ebene);
    // The same without the clip to its own rectangle (the hatch polygon's
    // picture fill clips to the polygon).
    void paintfuerbopo(std::int32_t ebene);
    // The outline, and the outline moved and stretched while dragged.
    void rahmen();
    void verschieberahmen(double drx, double dry, double verh);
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
    std::shared_ptr<const rgeladenesbild> bild;   // the decoded image or rendered page; shared by copies
    std::int32_t neuesbitmapformat = 1;
    std::int32_t dpi_dxf_dwg = 300;
    std::int32_t akt_pdf_page = 1;
    std::int32_t anz_pdf_pages = 0;
    std::int32_t mitrahmen = schalternein;
    std::int32_t bitmaptransparent = schalterja;
};

// Clips the output of the current surface to a world rectangle (one pixel
// larger; nothing during metafile output) and puts the previous clip back
// at zurueck or at its end.
class tmycanvas {
public:
    tmycanvas();
    ~tmycanvas();
    tmycanvas(const tmycanvas&) = delete;
    tmycanvas& operator=(const tmycanvas&) = delete;
    void setcliprect(double cx1, double cy1, double cx2, double cy2);
    void zurueck();

private:
    std::optional<rrechteck> alt_;
    bool gesetzt_ = false;
};

// A picture as the tile of the hatch polygon's picture fill.
class tbittmapkachel final : public tbildkachel {
public:
    explicit tbittmapkachel(tbittmap& bild) : bild_(bild) {}
    double getrb() override { return bild_.getrb(); }
    double getrh() override { return bild_.getrh(); }
    void putrx(double x) override { bild_.putrx(x); }
    void putry(double y) override { bild_.putry(y); }
    void paint(int ebene) override;

private:
    tbittmap& bild_;
};

// dest takes source's file and loads it (a PDF at source's page), then
// its place, size, folder, scale and switches (the page too while PDF
// pages are allowed).
void mycopybitmap(tbittmap& dest, const tbittmap& source);

// The renderer of PDF pages: the library and its function are named by the
// registry values "PdfBibliothek" and "PdfFunktion" under the program's
// key (defaults "wPDFViewMKIMG04.dll", "pdfMakeImageExt"). It is loaded at
// the first request; when that fails, its message shows once and every
// request fails.
class TPdf2Bitmap {
public:
    // Page page rendered at resolution dpi (300 when not positive); null
    // when rendering failed or the page is larger than the cap.
    std::shared_ptr<const rgeladenesbild> GetBitmap(const std::string& pdfpath, std::int32_t page,
                                                    std::int32_t resolution = 300);
    // The file's page count (page 1 rendered at 2 dpi); 0 on failure.
    std::int32_t GetPages(const std::string& pdfpath);
    // The library unloaded; the next request loads it again.
    void freigeben();

private:
    std::int32_t rendern(const std::string& pfad, std::int32_t seite, std::int32_t dpi,
                         std::shared_ptr<const rgeladenesbild>& bild);
    tpdfbibliothek* bibliothek();

    bool versucht_ = false;
    std::unique_ptr<tpdfbibliothek> bibliothek_;
};
extern TPdf2Bitmap pdf2bitmap;

// The copy of the picture being edited while its positioning dialog is open.
tbittmap& standardbild();

// Same file, place, size, scale and switches (the page too while PDF
// pages are allowed); reals compared exactly.
bool sindgleich(const tbittmap& a, const tbittmap& b);
