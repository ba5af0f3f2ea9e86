#include "drawing/editor/zeichnung.h"

#include <cmath>
#include <new>

#include "base/abbildung.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geometrie.h"
#include "base/geraet.h"
#include "base/schalter.h"
#include "base/schrift.h"
#include "base/stift.h"
#include "base/umgebung.h"
#include "base/zuletzt.h"
#include "drawing/editor/drawletdxf.h"
#include "drawing/editor/zeichnungsumgebung.h"

namespace {

tzeichnungsumgebung standardzeichnungsumgebung;

struct rgeteilt {
    std::unique_ptr<tDrwletKlemmbrett> klemmbrett;
};
rgeteilt geteilt;

// Nearest multiple, halves to the even multiple.
double rasterrunden(double w, double raster) {
    return raster != 0 ? std::nearbyint(w / raster) * raster : w;
}

// The Windows font "Symbol" in a slot of its own unless one of the slots
// 2..25 holds it: slot 25, or when a loaded set is there the last free slot
// below it, so that no text loses its font.
void symbolschriftsichern() {
    int frei = 0;
    for (int s = schriftslotanzahl - 1; s >= 2; --s) {
        if (!slotgeladen(s)) {
            frei = frei != 0 ? frei : s;
        } else if (kleinbuchstaben(schriftzustand.zeichensaetze[static_cast<std::size_t>(s)]->charname) == "symbol") {
            return;
        }
    }
    if (frei != 0) {
        setzewindowszeichensatz(frei, "Symbol");
    }
}

}  // namespace

tzeichnungsumgebung* zeichnungsumgebung = &standardzeichnungsumgebung;
tdrwlet* aktuellezeichnung = nullptr;

tDrwletKlemmbrett* zeichnungsklemmbrett() { return geteilt.klemmbrett.get(); }

void zeichnungszustandzuruecksetzen() {
    aktuellezeichnung = nullptr;
    geteilt = {};
    zeichnungsdxfzuruecksetzen();
    ucollecruecksetzen();
}

// ---------------------------------------------------------------- life cycle

tdrwlet::tdrwlet(std::string_view pname, tfensterid nhhwnd, int nspalten) : hhwnd(nhhwnd), spalten(nspalten) {
    titel = pname;
    if (const auto p = titel.find("####"); p != std::string::npos) {
        titel.erase(p, 4);
    }
    initlinie(linie_drwlet);
    inittext(texte_drwlet);
    initpolygon(polygon_drwlet);
    nullsetzen();
    vorgabedateinamen();
    if (cadversion() > 1) {
        (void)standardwerteladen(true);
        (void)einstellungenladen(true);
    }
}

// The shared clipboard object stays: other drawings and a later import use it.
tdrwlet::~tdrwlet() {
    if (aktuellezeichnung == this) {
        aktuellezeichnung = nullptr;
    }
}

void tdrwlet::setversion2(bool nsetzen, std::int32_t mynrstatusbar, bool zuerstzuletzt, bool ebenendarstellen) {
    if (nsetzen) {
        cadversion() = 2;
        ucollec.statusbarfeld = mynrstatusbar;
        ucollec.mitzuerstzuletzt = zuerstzuletzt;
        ucollec.mitebenendarstellen = ebenendarstellen;
        (void)standardwerteladen(true);
        (void)einstellungenladen(true);
    }
}

void tdrwlet::setversion3(bool nsetzen, std::int32_t mynrstatusbar, bool zuerstzuletzt, bool ebenendarstellen) {
    setversion2(nsetzen, mynrstatusbar, zuerstzuletzt, ebenendarstellen);
    if (nsetzen) {
        cadversion() = 3;
    }
}

void tdrwlet::setmitdrwletzuerstzuletzt(bool mydrwletzuerst) {
    drwlet_zuzerst_zuletzt_bits = 0;
    drwlet_ebenen_darstellen_bits = 0;
    if (!mydrwletzuerst) {
        drwlet_zuzerst_zuletzt_bits = allebits;
        drwlet_ebenen_darstellen_bits = allebits;
    }
}

bool tdrwlet::getmitdrwletzuerstzuletzt() const { return ucollec.mitzuerstzuletzt; }

// ---------------------------------------------------------------- activation

void tdrwlet::allesabwaehlen() {
    leeren(objektliste);
    setes_ist_was_selektiert(false);
}

void tdrwlet::setes_ist_was_selektiert(bool b) {
    fes_ist_was_selektiert = b;
    const tknopfauffrischung auffrischung(*this);
    if (auto* k = zeichnungsklemmbrett()) {
        k->aendereitems();
    }
    knoepfeauffrischen();
}

void tdrwlet::show(int sc) {
    if (aktuellezeichnung != nullptr && aktuellezeichnung != this) {
        aktuellezeichnung->hide();
    }
    aktuellezeichnung = this;
    horizontalverschieben = false;
    vertikalverschieben = false;
    aktchsetnr = 1;
    ucollec.aktzeichenebene = aktzeichenebene;
    ucollec.auswahlebene = aktu_auswahlebene;
    fbinaktiv = createikons(sc);
    lbuttonunten = false;
    fpolyline = false;
    rbuttonunten = false;
    if (!geteilt.klemmbrett) {
        geteilt.klemmbrett = std::make_unique<tDrwletKlemmbrett>();
    }
    geteilt.klemmbrett->setzekennung(tDrwletKlemmbrett::standardkennung);
    geteilt.klemmbrett->knoepfevergessen();
    allesabwaehlen();
    symbolschriftsichern();
    zeichnungsumgebung->statustext(ucollec.statusbarfeld, getebenentext());
}

void tdrwlet::hide() {
    if (!fbinaktiv) {
        return;
    }
    destroyfenster();
    artcad = DWLnichts_;
    fbinaktiv = false;
    lbuttonunten = false;
    fpolyline = false;
    if (aktuellezeichnung == this) {
        aktuellezeichnung = nullptr;
    }
    zeichnungsumgebung->statustext(ucollec.statusbarfeld, "");
}

void tdrwlet::setzeartcad(DWLtartcad nartcad) {
    werkzeugsetzen(nartcad);
    lbuttonunten = false;
    rbuttonunten = false;
}

// ---------------------------------------------------------------- mapping

void tdrwlet::initgrundwerte(std::string_view plotname, std::int32_t welchegraphik, double xm1, double ym1,
                             double xm2, double ym2, double xp1, double yp1, double xp2, double yp2,
                             double verhaeltnis, double pel, double blattbreite, double blatthoehe,
                             std::int32_t windschr, bool nmybaugrube_rechts) {
    plotnamen = plotname;
    welchegraph = welchegraphik;
    windschrift = windschr;
    verhaelt = verhaeltnis;
    pel_pel = pel;
    breiteinmm = blattbreite;
    hoeheinmm = blatthoehe;
    mybaugrube_rechts = nmybaugrube_rechts;
    ucollec.xgespiegelt = nmybaugrube_rechts;
    xma = xm1;
    yma = ym1;
    xmb = xm2;
    ymb = ym2;
    xpa = xp1;
    ypa = yp1;
    xpb = xp2;
    ypb = yp2;
    const double bx = (xp2 - xp1) * blatthoehe;
    const double by = (yp2 - yp1) * blatthoehe;
    mx_mx = bx != 0 ? (xm2 - xm1) / bx : 0;
    my_my = by != 0 ? (ym2 - ym1) / by : 0;
    if (mx_mx == 0 || !std::isfinite(mx_mx)) {
        mx_mx = 1;
    }
    if (my_my == 0 || !std::isfinite(my_my)) {
        my_my = 1;
    }
    rahmenberechnen();
    // The rubber band of a polyline in progress is drawn again.
    if (fbinaktiv && fpolyline && geraetezustand.aktuellerdc != nullptr) {
        setzestift(hilfsstift);
        zeichenmodus(trastermodus::nichtxor);
        linie(xmaus1, ymaus1, xmaus2, ymaus2);
        zeichenmodus(trastermodus::kopieren);
    }
}

// A degenerate frame or window gives factors of 0: every pixel is then the
// window's corner instead of a division by zero.
void tdrwlet::rahmenberechnen() {
    const double e = abbildung.einheitenjepixel;
    const double s = e != 0 ? verhaelt * bildschirmeinheiten / e : 0;
    xpp1 = xpa * s;
    xpp2 = xpb * s;
    ypp1 = ypa * s;
    ypp2 = ypb * s;
    fakx = xpp2 != xpp1 ? (xmb - xma) / (xpp2 - xpp1) : 0;
    faky = ypp2 != ypp1 ? (ymb - yma) / (ypp2 - ypp1) : 0;
}

double tdrwlet::q() const {
    const auto& z = abbildung;
    return z.einheitenjepixel != 0 ? z.einheitenjepixelzoom / z.einheitenjepixel : 1;
}

double tdrwlet::pixelzuweltx(int px) const {
    const auto& z = geraetezustand;
    return (q() * (static_cast<double>(px) + z.rollversatz.x - z.clientbereich.links) - xpp1) * fakx + xma;
}

double tdrwlet::pixelzuwelty(int py) const {
    const auto& z = geraetezustand;
    return (q() * (static_cast<double>(z.clientbereich.hoehe) + z.rollversatz.y - py - z.clientbereich.oben) - ypp1) *
               faky +
           yma;
}

int tdrwlet::weltzupixelx(double x) const { return ::weltzupixelx(x, xma, fakx, xpp1); }
int tdrwlet::weltzupixely(double y) const { return ::weltzupixely(y, yma, faky, ypp1); }
double tdrwlet::vierpixelx() const { return 4 * q() * fakx; }
double tdrwlet::vierpixely() const { return 4 * q() * faky; }

bool tdrwlet::mauspunktfangen(int& px, int& py, bool& gefangen, double& wx, double& wy, bool lock) {
    gefangen = false;
    bool xsperre = false, ysperre = false;
    const int xanf = bininsenkrechte != 0 ? xmaus2 : xmaus1;
    const int yanf = bininsenkrechte != 0 ? ymaus2 : ymaus1;
    if (lock && (artcad == DWLsololinie_ || artcad == DWLpolyline_) && AktBeziernr < 0) {
        if (ytastegedrueckt()) {
            wx = pixelzuweltx(px);
            px = xanf;
            wy = pixelzuwelty(py);
            ysperre = true;
        } else if (xtastegedrueckt()) {
            wy = pixelzuwelty(py);
            py = yanf;
            wx = pixelzuweltx(px);
            xsperre = true;
        } else {
            wx = pixelzuweltx(px);
            wy = pixelzuwelty(py);
        }
    } else {
        wx = pixelzuweltx(px);
        wy = pixelzuwelty(py);
    }
    if (!fangwerkzeug()) {
        return false;
    }
    if (einfangen) {
        double xneu = 0, yneu = 0, abstd = 1e20;
        if (linienendenfinden(xneu, yneu, abstd, wx, wy) && std::fabs(xneu - wx) < q() * xyfang * std::fabs(fakx) &&
            std::fabs(yneu - wy) < q() * xyfang * std::fabs(faky)) {
            if (xsperre) {
                wx = xneu;
                px = weltzupixelx(xneu);
                py = ymaus1;
                wy = pixelzuwelty(py);
            } else if (ysperre) {
                wy = yneu;
                py = weltzupixely(yneu);
                px = xmaus1;
                wx = pixelzuweltx(px);
            } else {
                wx = xneu;
                wy = yneu;
                px = weltzupixelx(wx);
                py = weltzupixely(wy);
            }
            gefangen = true;
            return true;
        }
    }
    if (mitraster == schalterja) {
        wx = rasterrunden(wx, xraster);
        wy = rasterrunden(wy, yraster);
        px = weltzupixelx(wx);
        py = weltzupixely(wy);
        return true;
    }
    return false;
}

std::string tdrwlet::getkoordtextsum() const {
    return koordtextx == koordtexty ? koordtextx : koordtextx + "/" + koordtexty;
}

void tdrwlet::settkoordtext(std::string_view nsx, std::string_view nsy) {
    koordtextx = nsx;
    koordtexty = nsy;
}

// ---------------------------------------------------------------- queries

bool tdrwlet::gesichert() {
    if (objektliste.count() == 0) {
        objektesave = true;
    }
    return objektesave;
}

void tdrwlet::nullsetzen() {
    objektliste.Clear();
    undoliste.Clear();
    redoliste.Clear();
    objektesave = true;
    fes_ist_was_selektiert = false;
    akttext = aktlinie = aktbitmap = 0;
    KNobjektnr = -1;
    farbpolynr = -1;
}

void tdrwlet::setzeundo(bool) {
    // A polyline in progress ends as a right press ends it: no segment stays behind.
    if (fpolyline) {
        polylinebeenden();
        zeichnungsumgebung->ansichtneuzeichnen();
    }
    lbuttonunten = false;
    if (etwasselektiert()) {
        zeichnungsumgebung->ansichtdirekt([this] {
            paint_sel_umriss(false, trastermodus::nichtxor);
            zeichenmodus(trastermodus::kopieren);
        });
    }
    if (etwasselektiert() || fes_ist_was_selektiert) {
        allesabwaehlen();
    }
}

bool tdrwlet::etwasselektiert() const {
    if (auffrischtiefe_ > 0 && auswahlgemerkt_ >= 0) {
        return auswahlgemerkt_ == 1;
    }
    const bool ja = etwasgewaehlt(objektliste);
    if (auffrischtiefe_ > 0) {
        auswahlgemerkt_ = ja ? 1 : 0;
    }
    return ja;
}

bool tdrwlet::zeichentastegedrueckt() const {
    return shifttastegedrueckt() || ohneshifttaste == schalterja;
}

bool tdrwlet::bildfinden(int px, int py) {
    aktbitmap = 0;
    const double x = pixelzuweltx(px);
    const double y = pixelzuwelty(py);
    for (int i = objektliste.count() - 1; i >= 0; --i) {
        const auto& o = objektliste.get(i);
        if (!o.istbitmap() || !ebeneinbits(drwlet_ebenen_darstellen_bits, o.ebene)) {
            continue;
        }
        const auto& b = *o.bittmapp;
        if (x > b.getrx() && x < b.getrx() + b.getrb() && y > b.getry() - b.getrh() && y < b.getry()) {
            aktbitmap = i + 1;
            return true;
        }
    }
    return false;
}

std::string tdrwlet::getdrwletzusertinfo_zeile1() const {
    return uebersetzedialog("Jetzt in Drawlet-CAD für jede Ebene einstellbar");
}

std::string tdrwlet::getdrwletzusertinfo_zeile2() const {
    return uebersetzedialog("Ebenendialog in Drawlet-CAD / Knopf \"Darstellung\"");
}

void tdrwlet::getdrwletzusertinfo() {
    basisumgebung->einfachebox("", getdrwletzusertinfo_zeile1() + "\n (" + getdrwletzusertinfo_zeile2() + ")",
                               tboxsymbol::information);
}

// ---------------------------------------------------------------- line ends and new objects

bool tdrwlet::linienendenfinden(double& xneu, double& yneu, double& abstd, double x, double y) const {
    bool gefunden = false;
    for (int i = 0; i < objektliste.count(); ++i) {
        if (artcad == DWLknotmove_ && i + 1 == KNobjektnr) {
            continue;
        }
        if (objektliste.get(i).linienendenfinden(xneu, yneu, abstd, x, y, mx_mx, my_my,
                                                 drwlet_ebenen_darstellen_bits)) {
            gefunden = true;
        }
    }
    return gefunden;
}

namespace {

void speicherplatzmangel() {
    basisumgebung->einfachebox("Fehler", uebersetzedialog("Nicht genügend Speicherplatz!"), tboxsymbol::fehler);
}

}  // namespace

bool tdrwlet::addLinie(double nx1, double nx2, double ny1, double ny2, float npenw, std::uint8_t nro,
                       std::uint8_t ngr, std::uint8_t nbl, float nstrichellaenge, std::int32_t nartstrichel,
                       std::int32_t nmybits1, float nrmag, std::int32_t ntuep) {
    auto& l = linie_drwlet;
    l.x1 = nx1;
    l.x2 = nx2;
    l.y1 = ny1;
    l.y2 = ny2;
    l.penw = npenw;
    l.myrgb = {nro, ngr, nbl};
    l.strichellaenge = nstrichellaenge;
    l.artstrichel = nartstrichel;
    l.mybits1 = nmybits1;
    l.rmag = nrmag;
    l.tuep = ntuep;
    try {
        (void)objektliste.addline(l);
    } catch (const std::bad_alloc&) {
        speicherplatzmangel();
        return false;
    }
    return true;
}

bool tdrwlet::addText(double nx1, double ny1, float ngross, std::uint8_t nli_mi_re, std::uint8_t nro,
                      std::uint8_t ngr, std::uint8_t nbl, float nwink, std::string_view ns) {
    auto& t = texte_drwlet;
    t.x1 = nx1;
    t.y1 = ny1;
    t.gross = ngross;
    t.mytbits1 = nli_mi_re;
    t.ro = nro;
    t.gr = ngr;
    t.bl = nbl;
    t.wink = nwink;
    t.s_s_t = ns;
    try {
        (void)objektliste.addtext(t);
    } catch (const std::bad_alloc&) {
        speicherplatzmangel();
        return false;
    }
    return true;
}

bool tdrwlet::addPolygon(const tpolygon_drwlet& a) {
    try {
        (void)objektliste.addpolygon(a);
    } catch (const std::bad_alloc&) {
        speicherplatzmangel();
        return false;
    }
    return true;
}
