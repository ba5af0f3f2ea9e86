#include "drawing/model/bittmap.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/dateien.h"

rbildzustand bildzustand;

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

bool sindgleich(const tbittmap& a, const tbittmap& b) {
    return a.dateiname == b.dateiname && a.rx == b.rx && a.ry == b.ry && a.rh == b.rh && a.rb == b.rb &&
           a.mymx == b.mymx && a.bitmaptransparent == b.bitmaptransparent && a.mitrahmen == b.mitrahmen &&
           (!bildzustand.pdferlaubt || a.akt_pdf_page == b.akt_pdf_page);
}
