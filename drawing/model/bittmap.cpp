#include "drawing/model/bittmap.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/dateien.h"
#include "base/geraet.h"
#include "platform/plattform.h"

rbildzustand bildzustand;
TPdf2Bitmap pdf2bitmap;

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

void tbittmap::setzecliprechteck(double nx1, double ny1, double nx2, double ny2) {
    xci1 = nx1;
    yci1 = ny1;
    xci2 = nx2;
    yci2 = ny2;
    mitclippen = true;
}

bool tbittmap::binpdf(const std::string& filename) {
    std::string e = dateiendung(filename);
    std::transform(e.begin(), e.end(), e.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
    });
    return e == ".pdf";
}

bool tbittmap::ladedatei(const std::string& FileName, std::int32_t myakt_pdf_page, std::int32_t) {
    if (!dateiexistiert(FileName)) {
        return false;
    }
    mauszeigersetzen(1);
    deleteoldobjects();
    if (binpdf(FileName)) {
        const std::int32_t seiten = pdf2bitmap.GetPages(FileName);
        const std::int32_t seite = seiten < 2 || myakt_pdf_page < 2 ? 1 : myakt_pdf_page;
        bild = pdf2bitmap.GetBitmap(FileName, seite, 300);
        anz_pdf_pages = seiten;
        akt_pdf_page = seite;
    } else {
        if (std::optional<rgeladenesbild> b = bilddateilesen(FileName)) {
            bild = std::make_shared<const rgeladenesbild>(std::move(*b));
        }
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
    return breite > 0 && hoehe > 0;
}

void tbittmap::loesche() {
    deleteoldobjects();
    dateiname.clear();
    dateigroesse = 0;
    bittmapsave = true;
}

void mycopybitmap(tbittmap& dest, const tbittmap& source) {
    dest.setzedateiname(source.getdateiname());
    // The source's page, not page 1: a copied PDF picture shows the page it names.
    (void)dest.ladedatei(source.getdateiname(), tbittmap::binpdf(source.getdateiname()) ? source.akt_pdf_page : 1,
                         100);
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

tpdfbibliothek* TPdf2Bitmap::bibliothek() {
    if (!versucht_) {
        versucht_ = true;
        std::string name = "wPDFViewMKIMG04.dll";
        std::string funktion = "pdfMakeImageExt";
        std::string wert;
        if (plattform.registry->lieszeichenkette(geraetezustand.programmname, "PdfBibliothek", wert) &&
            !wert.empty()) {
            name = wert;
        }
        if (plattform.registry->lieszeichenkette(geraetezustand.programmname, "PdfFunktion", wert) && !wert.empty()) {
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

void TPdf2Bitmap::freigeben() {
    bibliothek_.reset();
    versucht_ = false;
}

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

std::int32_t TPdf2Bitmap::GetPages(const std::string& pdfpath) {
    std::shared_ptr<const rgeladenesbild> bild;
    return rendern(pdfpath, 1, 2, bild);
}

bool sindgleich(const tbittmap& a, const tbittmap& b) {
    return a.dateiname == b.dateiname && a.rx == b.rx && a.ry == b.ry && a.rh == b.rh && a.rb == b.rb &&
           a.mymx == b.mymx && a.bitmaptransparent == b.bitmaptransparent && a.mitrahmen == b.mitrahmen &&
           (!bildzustand.pdferlaubt || a.akt_pdf_page == b.akt_pdf_page);
}
