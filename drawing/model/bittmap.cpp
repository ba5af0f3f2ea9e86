/*
 * Loads pictures and PDF pages, holds their place on the drawing and paints them to the screen, a
 * printer, a CAD stream or a drawing record. ladedatei fills the shared, decoded content; for a
 * PDF it goes through the global pdf2bitmap, which fetches its library on first use. paint turns
 * the rectangle, whose upper left corner is rx, ry and which extends downwards by rh, into device
 * pixels and clips through tmycanvas. Scales, current point, clip region and pen are global state,
 * so paint puts back what it changes there.
 */
#include "drawing/model/bittmap.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/abbildung.h"
#include "base/bufstream.h"
#include "base/dateien.h"
#include "base/geometrie.h"
#include "base/geraet.h"
#include "base/programm.h"
#include "base/schalter.h"
#include "base/stift.h"
#include "base/textcodec.h"
#include "drawing/model/bildsatz.h"
#include "graphics/formen.h"
#include "graphics/plot.h"
#include "platform/plattform.h"
#include "platform/zeichenflaeche.h"

rbildzustand bildzustand;
TPdf2Bitmap pdf2bitmap;

// Nothing is loaded yet: the name is a placeholder such as "*.bmp\" behind the current directory,
// using the extension of the last picture loaded. dateipfad is copied from dateiname, so dateiname
// must stay declared before it in the class, as members are initialised in that order.
tbittmap::tbittmap(const std::string& name)
    : rb(bildzustand.bildstandardbreite),
      dateiname(aktuellesverzeichnis() + name + bildzustand.letztebildendung + "\\"),
      dateipfad(dateiname),
      mitrahmen(bildzustand.bildstandardrahmen),
      bitmaptransparent(bildzustand.bildstandardtransparent) {}

namespace {

struct rpunkt {
    double x, y;
};

// Turns a point counterclockwise by winkel degrees about the centre of the picture, with y
// pointing up; ry is the top edge, hence ry - rh / 2. With rx = 0, ry = 10, rb = 20, rh = 10 and
// 90 degrees the centre is (10, 5), and the corner (0, 10) goes to (5, -5). Angle 0 returns the
// point unchanged, free of rounding.
rpunkt gedreht(const tbittmap& b, double x, double y) {
    if (b.winkel == 0) {
        return {x, y};
    }
    const double cx = b.rx + b.rb / 2;
    const double cy = b.ry - b.rh / 2;
    const double w = b.winkel * std::numbers::pi / 180;
    const double c = std::cos(w);
    const double s = std::sin(w);
    return {cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c};
}

} // namespace

double tbittmap::getx1() const { return gedreht(*this, rx, ry).x; }
double tbittmap::gety1() const { return gedreht(*this, rx, ry).y; }
double tbittmap::getx2() const { return gedreht(*this, rx + rb, ry - rh).x; }
double tbittmap::gety2() const { return gedreht(*this, rx + rb, ry - rh).y; }

// Widens the caller's bounds and does not narrow them, so several objects can be passed through in
// turn. The bounds must hold starting values before the first call; an unselected picture leaves
// them alone.
void tbittmap::getrahmen(double& xsel1, double& ysel1, double& xsel2, double& ysel2) const {
    if (!istselektiert()) {
        return;
    }
    for (const rpunkt p : {rpunkt{getx1(), gety1()}, rpunkt{getx2(), gety2()}}) {
        xsel1 = std::min(xsel1, p.x);
        ysel1 = std::min(ysel1, p.y);
        xsel2 = std::max(xsel2, p.x);
        ysel2 = std::max(ysel2, p.y);
    }
}

// Good for one painting: paint clears mitclippen when it reaches its end, so the rectangle must be
// set again before the next one.
void tbittmap::setzecliprechteck(double nx1, double ny1, double nx2, double ny2) {
    xci1 = nx1;
    yci1 = ny1;
    xci2 = nx2;
    yci2 = ny2;
    mitclippen = true;
}

// Goes by the name, not the content: "Plan.PDF" is true. Just A to Z are lowered, by hand, so the
// result does not depend on the locale.
bool tbittmap::binpdf(const std::string& filename) {
    std::string e = dateiendung(filename);
    std::transform(e.begin(), e.end(), e.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
    });
    return e == ".pdf";
}

// A missing file returns before anything is touched. After that the old picture is given up and
// the new name is stored even if decoding fails, so a caller who wants the old picture back must
// keep a copy, as positioniere does. The last parameter is ignored.
bool tbittmap::ladedatei(const std::string& FileName, std::int32_t myakt_pdf_page, std::int32_t) {
    if (!dateiexistiert(FileName)) {
        return false;
    }
    mauszeigersetzen(1);
    deleteoldobjects();
    if (binpdf(FileName)) {
        const std::int32_t seiten = pdf2bitmap.GetPages(FileName);
        // Files of fewer than two pages and page numbers below 2 end at page 1; page 3 of 5 stays
        // 3.
        const std::int32_t seite = seiten < 2 || myakt_pdf_page < 2 ? 1 : myakt_pdf_page;
        bild = pdf2bitmap.GetBitmap(FileName, seite, 300);
        anz_pdf_pages = seiten;
        akt_pdf_page = seite;
    } else {
        if (std::optional<rgeladenesbild> b = bilddateilesen(FileName)) {
            // Held as shared and const: copies of the tbittmap point to the same decoded content,
            // and none of them can change it for the others.
            bild = std::make_shared<const rgeladenesbild>(std::move(*b));
        }
        // Resets the page count a PDF loaded earlier may have left, which would otherwise still
        // stand for this file.
        anz_pdf_pages = 0;
        akt_pdf_page = 1;
    }
    dateiname = FileName;
    dateipfad = FileName;
    mauszeigersetzen(0);
    if (!bild) {
        return false;
    }
    binwmf = bild->meta != nullptr;
    bildzustand.letztebildendung = dateiendung(FileName);
    breite = bild->breite();
    hoehe = bild->hoehe();
    bittmapsave = true;
    // A picture without width or height counts as not loaded properly; callers divide by the width
    // after a true result.
    return breite > 0 && hoehe > 0;
}

void tbittmap::loesche() {
    deleteoldobjects();
    dateiname.clear();
    dateigroesse = 0;
    bittmapsave = true;
}

void mycopybitmap(tbittmap& dest, const tbittmap& source) {
    // Set beforehand because ladedatei leaves the name alone when the file is missing; the copy
    // then still names its picture.
    dest.setzedateiname(source.getdateiname());
    // The source's page, not page 1: a copied PDF picture shows the page it names.
    (void)dest.ladedatei(source.getdateiname(), tbittmap::binpdf(source.getdateiname()) ? source.akt_pdf_page : 1,
                         100);
    // Copied after loading, since ladedatei overwrites dateipfad and akt_pdf_page. Its result is
    // dropped on purpose: place and size are taken over even without a picture.
    dest.rx = source.rx;
    dest.ry = source.ry;
    dest.rh = source.rh;
    dest.rb = source.rb;
    dest.dateipfad = source.dateipfad;
    dest.mymx = source.mymx;
    dest.bitmaptransparent = source.bitmaptransparent;
    dest.mitrahmen = source.mitrahmen;
    if (bildzustand.pdferlaubt) {
        dest.akt_pdf_page = source.akt_pdf_page;
    }
}

// Tries to load the library once and remembers the attempt, not just the success. After a failure
// the message therefore appears a single time, and later calls return null at once until freigeben
// is called.
tpdfbibliothek* TPdf2Bitmap::bibliothek() {
    if (!versucht_) {
        versucht_ = true;
        std::string name = "wPDFViewMKIMG04.dll";
        std::string funktion = "pdfMakeImageExt";
        std::string wert;
        // Each registry entry replaces its default separately, and an empty one is ignored: with
        // just PdfBibliothek set, the other library is searched for the default function name.
        if (plattform.registry->lieszeichenkette(programminfo.programmname, "PdfBibliothek", wert) &&
            !wert.empty()) {
            name = wert;
        }
        if (plattform.registry->lieszeichenkette(programminfo.programmname, "PdfFunktion", wert) && !wert.empty()) {
            funktion = wert;
        }
        std::string fehler;
        bibliothek_ = plattform.bilder->bibliothekladen(name, funktion, fehler);
        if (!bibliothek_) {
            plattform.system->einfachemeldung("", fehler + ":\r" + name);
        }
    }
    return bibliothek_.get();
}

// Both must be reset: with versucht_ still true, bibliothek would go on returning null instead of
// loading again.
void TPdf2Bitmap::freigeben() {
    bibliothek_.reset();
    versucht_ = false;
}

// Returns the page count and delivers the picture through bild, which is null if anything fails.
// The count can be valid without a picture; without a library it is 0, and a negative count
// becomes 0. A dpi of 0 or less means 300.
std::int32_t TPdf2Bitmap::rendern(const std::string& pfad, std::int32_t seite, std::int32_t dpi,
                                  std::shared_ptr<const rgeladenesbild>& bild) {
    bild.reset();
    tpdfbibliothek* b = bibliothek();
    if (b == nullptr) {
        return 0;
    }
    std::int32_t seiten = 0;
    std::vector<std::uint8_t> bmp;
    if (b->seite(pfad, seite, dpi > 0 ? dpi : 300, seiten, bmp) >= 0 && !bmp.empty() &&
        bildformatnachinhalt(bmp) == tbildformat::bmp) {
        // The page through our own capped reader, like any picture file.
        if (std::optional<rgeladenesbild> g = bildlesen(bmp, ".bmp")) {
            bild = std::make_shared<const rgeladenesbild>(std::move(*g));
        }
    }
    return std::max<std::int32_t>(seiten, 0);
}

std::shared_ptr<const rgeladenesbild> TPdf2Bitmap::GetBitmap(const std::string& pdfpath, std::int32_t page,
                                                             std::int32_t resolution) {
    std::shared_ptr<const rgeladenesbild> bild;
    (void)rendern(pdfpath, page, resolution, bild);
    return bild;
}

// The count comes only as a by-product of rendering, so page 1 is rendered at 2 dpi and thrown
// away: a page 12 inches high is then just 24 pixels.
std::int32_t TPdf2Bitmap::GetPages(const std::string& pdfpath) {
    std::shared_ptr<const rgeladenesbild> bild;
    return rendern(pdfpath, 1, 2, bild);
}

// ---------------------------------------------------------------- painting

namespace {

// Device pixels of a world point on the screen or the printer.
rpixelpunkt geraetepixel(double x, double y) {
    auto& z = abbildung;
    const double gx = static_cast<double>(geraetx(x));
    const double gy = static_cast<double>(geraety(y));
    if (geraetezustand.ausgabegeraet == geraetdrucker) {
        // Device y runs upwards but printer rows run downwards, so y is mirrored. With 6000 rows
        // and no offset, gy = 0 lands in row 5999, the last one, and gy = 5999 in row 0.
        return {geraetrunden(gx - z.druckversatzx), geraetrunden(z.druckerpixely - gy + z.druckversatzy - 1)};
    }
    return {bildschirmpixelx(gx), bildschirmpixely(gy)};
}

}  // namespace

// Remembers the clip region in force now; the destructor puts it back, so a clip set through this
// object ends with its scope.
tmycanvas::tmycanvas() : alt_(geraetezustand.clipregion) {}

tmycanvas::~tmycanvas() { zurueck(); }

// May be called early and more than once: gesetzt_ makes a second call, such as the destructor's,
// do nothing.
void tmycanvas::zurueck() {
    if (!gesetzt_) {
        return;
    }
    gesetzt_ = false;
    auto& z = geraetezustand;
    z.clipregion = alt_;
    if (z.aktuellerdc != nullptr) {
        if (alt_) {
            z.aktuellerdc->cliprechteck(alt_->links, alt_->oben, alt_->rechts, alt_->unten);
        } else {
            // There was no clip before, so one far larger than any surface takes its place. Its
            // width, 2147483646, still fits a 32-bit int.
            z.aktuellerdc->cliprechteck(-0x3FFFFFFF, -0x3FFFFFFF, 0x3FFFFFFF, 0x3FFFFFFF);
        }
    }
}

void tmycanvas::setcliprect(double cx1, double cy1, double cx2, double cy2) {
    auto& z = geraetezustand;
    if (z.metadateiausgabe) {
        return;
    }
    const auto& f = abbildung.benutzerfenster;
    // The corners may come in any order and are limited to the user window: 120 and -20 in a
    // window from 0 to 100 become xa = 0 and xb = 100. The window's own edges are sorted too,
    // because std::clamp requires its lower bound not to exceed the upper.
    const double xa = std::clamp(std::min(cx1, cx2), std::min(f.xmin, f.xmax), std::max(f.xmin, f.xmax));
    const double xb = std::clamp(std::max(cx1, cx2), std::min(f.xmin, f.xmax), std::max(f.xmin, f.xmax));
    const double ya = std::clamp(std::min(cy1, cy2), std::min(f.ymin, f.ymax), std::max(f.ymin, f.ymax));
    const double yb = std::clamp(std::max(cy1, cy2), std::min(f.ymin, f.ymax), std::max(f.ymin, f.ymax));
    const rpixelpunkt p1 = geraetepixel(xa, yb);   // upper left
    const rpixelpunkt p2 = geraetepixel(xb, ya);   // lower right
    // One pixel larger on every side; the left and upper edges not below 1.
    const rrechteck r{std::max(std::min(p1.x, p2.x) - 1, 1), std::max(std::min(p1.y, p2.y) - 1, 1),
                      std::max(p1.x, p2.x) + 1, std::max(p1.y, p2.y) + 1};
    z.clipregion = r;
    gesetzt_ = true;
    if (z.aktuellerdc != nullptr) {
        z.aktuellerdc->cliprechteck(r.links, r.oben, r.rechts, r.unten);
    }
}

void tbittmap::paint(std::int32_t ebene) {
    if (keinmalen || !geladen()) {
        return;
    }
    auto& z = abbildung;
    // positn below moves the global current point. Every way out after it must call punktzurueck,
    // or the next line drawn from the current point would start at the picture.
    const double altx = z.aktpunktx, alty = z.aktpunkty;
    const long double altgx = z.aktgeraetx, altgy = z.aktgeraety;
    auto punktzurueck = [&] {
        z.aktpunktx = altx;
        z.aktpunkty = alty;
        z.aktgeraetx = altgx;
        z.aktgeraety = altgy;
    };
    // Converts the width of a picture in the older form once: rb = 100 with mymx = 2 becomes 200.
    // The mark is set along with it, as each further painting would otherwise widen the picture
    // again.
    if (neuesbitmapformat == 0) {
        neuesbitmapformat = 1;
        rb *= mymx;
    }
    positn(rx, ry);
    const double x = static_cast<double>(z.aktgeraetx);
    const double y = static_cast<double>(z.aktgeraety);
    const double kx = z.massstabx;
    const double ky = z.massstaby;
    switch (geraetezustand.ausgabegeraet) {
    case geraetbildschirm:
        aktx = bildschirmpixelx(x);
        akty = bildschirmpixely(y);
        // The width is scaled with ky, not kx; the difference between the axes is added where
        // rechts is computed.
        aktbreite = geraetrunden(ky * rb * z.pixeljeeinheit);
        akthoehe = geraetrunden(ky * rh * z.pixeljeeinheit);
        break;
    case geraetdrucker:
        aktx = geraetrunden(x - z.druckversatzx);
        akty = geraetrunden(z.druckerpixely - y + z.druckversatzy - 1);
        aktbreite = geraetrunden(ky * rb);
        akthoehe = geraetrunden(ky * rh);
        break;
    case geraetcad:
        if (geraetezustand.cadstrom != nullptr) {
            // The order and types of these writes are the record's format, so a change here has to
            // be matched by whatever reads the stream.
            tbufstream& s = *geraetezustand.cadstrom;
            s.intwrite(5);
            s.intwrite(0);
            s.doubwrite(x - 32767);
            s.doubwrite(y - 32767);
            s.doubwrite(ky * rb / mymx);
            s.doubwrite(ky * rh);
            s.intwrite(bitmaptransparent);
            const std::u16string name = utf8zuutf16(dateiname, tfehlerbyte::ersatzzeichen);
            // The length counts UTF-16 units, not bytes or characters: "Plan" writes 4 and then 8
            // bytes, low byte first. A character outside the basic plane counts as two.
            s.intwrite(static_cast<std::int32_t>(name.size()));
            for (const char16_t c : name) {
                const std::uint8_t b[2] = {static_cast<std::uint8_t>(c & 0xFF), static_cast<std::uint8_t>(c >> 8)};
                s.write(b, 2);
            }
            // No flag announces these two numbers; within the record, just the name's extension
            // tells that they follow.
            if (binpdf(dateiname)) {
                s.intwrite(akt_pdf_page);
                s.intwrite(anz_pdf_pages);
            }
        }
        punktzurueck();
        return;
    case geraetzeichnung:
        bildzeichnungssatz(*this, ebene);
        punktzurueck();
        return;
    default:
        punktzurueck();
        return;
    }
    // Keeps a tiny picture visible: a width of 1 pixel is painted as 4. The absolute value lets
    // large negative sizes pass unchanged.
    if (std::abs(aktbreite) < 4) {
        aktbreite = 4;
    }
    if (std::abs(akthoehe) < 4) {
        akthoehe = 4;
    }
    // Replaces ky by kx in the width. With kx = 3, ky = 2 and rb = 10 on the printer, aktbreite is
    // 20 and the picture reaches 30 pixels to the right. A ky of 0 would divide by zero and gets
    // factor 1.
    const int rechts = aktx + geraetrunden(aktbreite * (ky != 0 ? kx / ky : 1.0));
    const int unten = akty + akthoehe;
    // A metafile holds only the marked area (the view is zoomed onto it
    // while it is written): a picture outside it is left out of the file.
    if (geraetezustand.metadateiausgabe && geraetezustand.ausgabegeraet == geraetbildschirm &&
        !rechteckeueberlappen(
            {aktx, akty, rechts, unten},
            {0, 0, geraetrunden(geraetezustand.clientbereich.breite * geraetezustand.metabreitenfaktor),
             geraetezustand.clientbereich.hoehe})) {
        punktzurueck();
        return;
    }
    tzeichenflaeche* dc = geraetezustand.aktuellerdc;
    {
        tmycanvas leinwand;
        // A rectangle from setzecliprechteck goes before the picture's own bounds. Under
        // paintfuerbopo without such a rectangle, the clip already in force stays.
        if (mitclippen) {
            leinwand.setcliprect(xci1, yci1, xci2, yci2);
        } else if (!fuerbopo) {
            leinwand.setcliprect(rx, ry, rx + rb, ry - rh);
        }
        if (dc != nullptr) {
            if (bild->meta) {
                // A metafile paints just what its records draw, so the ground would show through;
                // an opaque picture first gets a white area of the same corners.
                if (bitmaptransparent == schalternein) {
                    dc->nullstift();
                    const rpixelpunkt ecken[4] = {{aktx, akty}, {rechts, akty}, {rechts, unten}, {aktx, unten}};
                    dc->polygon(ecken, rcolor_ext{255, 255, 255});
                }
                dc->metadatei(*bild->meta, aktx, akty, rechts, unten);
            } else {
                dc->raster(bild->raster, aktx, akty, rechts, unten, bitmaptransparent == schalterja);
            }
        }
        if (mitrahmen == schalterja) {
            // The clip is lifted first, since the frame runs along the picture's edge and part of
            // its line could be cut off. The pen is global, so its colour and width are put back
            // after the frame.
            leinwand.zurueck();
            const rcolor_ext altfarbe = stiftzustand.stiftfarbe;
            const float altbreite = stiftzustand.stiftbreitemm;
            setzestiftdirekt(0, 0, 0, 0.2f);
            rahmen();
            setzestiftdirekt(altfarbe.r, altfarbe.g, altfarbe.b, altbreite);
        }
    }
    mitclippen = false;
    punktzurueck();
}

void tbittmap::paintfuerbopo(std::int32_t ebene) {
    // Set for this one call only, so that paint does not clip to the picture's bounds; an ordinary
    // paint afterwards clips again.
    fuerbopo = true;
    paint(ebene);
    fuerbopo = false;
}

void tbittmap::rahmen() {
    if (geladen()) {
        ::rechteck(0, rx, rx + rb, ry, ry - rh);
    }
}

// Draws just the outline at a shifted place and leaves the picture's own values alone. verh
// stretches the width but not the height: rb = 100 with verh = 0.5 gives a frame 50 wide and still
// rh high.
void tbittmap::verschieberahmen(double drx, double dry, double verh) {
    if (geladen()) {
        ::rechteck(0, rx + drx, rx + drx + verh * rb, ry + dry, ry + dry - rh);
    }
}

void tbittmapkachel::paint(int ebene) { bild_.paintfuerbopo(ebene); }

// Compares the numbers exactly, which suits copies that took them over unchanged; the picture
// content is not looked at. The page counts only under pdferlaubt, the same condition under which
// mycopybitmap takes it over.
bool sindgleich(const tbittmap& a, const tbittmap& b) {
    return a.dateiname == b.dateiname && a.rx == b.rx && a.ry == b.ry && a.rh == b.rh && a.rb == b.rb &&
           a.mymx == b.mymx && a.bitmaptransparent == b.bitmaptransparent && a.mitrahmen == b.mitrahmen &&
           (!bildzustand.pdferlaubt || a.akt_pdf_page == b.akt_pdf_page);
}
