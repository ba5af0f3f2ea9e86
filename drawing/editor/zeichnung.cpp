/*
 * Creates, activates and hides drawings, converts between view pixels and world coordinates,
 * corrects mouse points and appends objects. At most one drawing is the current one: show hides
 * the previous drawing, then takes over aktuellezeichnung and the shared layer values. The
 * conversions combine the picture frame stored by initgrundwerte with the global zoom, scroll
 * offset and client area, so they are valid only for the view state of the moment. The clipboard
 * object, the component level and the ucollec switches are shared by all drawings.
 */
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

// zeichnungsumgebung points here from the start, so the calls through it in this code need no null
// test.
tzeichnungsumgebung standardzeichnungsumgebung;

// Held in one struct so that assigning an empty value resets everything in it at once.
struct rgeteilt {
    std::unique_ptr<tDrwletKlemmbrett> klemmbrett;
};
rgeteilt geteilt;

// The Windows font "Symbol" in a slot of its own unless one of the slots
// 2..25 holds it: slot 25, or when a loaded set is there the last free slot
// below it, so that no text loses its font.
void symbolschriftsichern() {
    int frei = 0;
    for (int s = schriftslotanzahl - 1; s >= 2; --s) {
        if (!slotgeladen(s)) {
            // Counting down, the first free slot met is kept. With 25 and 24 loaded and 23 and 10
            // free, frei becomes 23 and stays so. The scan still goes on to slot 2, since the font
            // may sit in a lower slot.
            frei = frei != 0 ? frei : s;
        } else if (kleinbuchstaben(schriftzustand.zeichensaetze[static_cast<std::size_t>(s)]->charname) == "symbol") {
            return;
        }
    }
    // With every slot taken nothing is loaded and no set is displaced.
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
    // Destroys the clipboard object; a pointer fetched earlier through zeichnungsklemmbrett()
    // dangles afterwards, and the next show makes a new object.
    geteilt = {};
    zeichnungsdxfzuruecksetzen();
    ucollecruecksetzen();
}

// ---------------------------------------------------------------- life cycle

tdrwlet::tdrwlet(std::string_view pname, tfensterid nhhwnd, int nspalten) : hhwnd_(nhhwnd), spalten_(nspalten) {
    titel_ = pname;
    // Only the first occurrence is cut out: "A####B" becomes "AB".
    if (const auto p = titel_.find("####"); p != std::string::npos) {
        titel_.erase(p, 4);
    }
    // The templates get their base values before the default-values file, read below from level 2
    // on, may replace them.
    initlinie(vorlagen.linie_drwlet);
    inittext(vorlagen.texte_drwlet);
    initpolygon(vorlagen.polygon_drwlet);
    // nullsetzen and the two loaders are virtual, but called from the constructor they run as
    // tdrwlet's own versions; an override in a derived class is not reached here.
    nullsetzen();
    vorgabedateinamen();
    if (cadversion() > 1) {
        (void)standardwerteladen(true);
        (void)einstellungenladen(true);
    }
}

// The shared clipboard object stays: other drawings and a later import use it.
tdrwlet::~tdrwlet() {
    // Another drawing may be the current one by now, and its pointer must survive.
    if (aktuellezeichnung == this) {
        aktuellezeichnung = nullptr;
    }
}

void tdrwlet::setversion2(bool nsetzen, std::int32_t mynrstatusbar, bool zuerstzuletzt, bool ebenendarstellen) {
    // Without nsetzen the call does nothing. With it the level and the ucollec switches change for
    // all drawings, while the files are read for this one alone.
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
    // The default values and settings are thus read while the level is still 2; it rises to 3 only
    // afterwards.
    setversion2(nsetzen, mynrstatusbar, zuerstzuletzt, ebenendarstellen);
    if (nsetzen) {
        cadversion() = 3;
    }
}

void tdrwlet::setmitdrwletzuerstzuletzt(bool mydrwletzuerst) {
    // Both layer sets get the same value: no layer for true, every layer for false.
    drwlet_zuzerst_zuletzt_bits = 0;
    drwlet_ebenen_darstellen_bits_ = 0;
    if (!mydrwletzuerst) {
        drwlet_zuzerst_zuletzt_bits = allebits;
        drwlet_ebenen_darstellen_bits_ = allebits;
    }
}

// Answers from the shared switch that setversion2 sets, not from the layer bits that
// setmitdrwletzuerstzuletzt changes.
bool tdrwlet::getmitdrwletzuerstzuletzt() const { return ucollec.mitzuerstzuletzt; }

// ---------------------------------------------------------------- activation

void tdrwlet::allesabwaehlen() {
    // The objects are deselected first, because the refresh that follows asks etwasselektiert for
    // the button states.
    auswahl_.leeren(objektliste);
    setes_ist_was_selektiert(false);
}

void tdrwlet::setes_ist_was_selektiert(bool b) {
    auswahl_.zeigen(b);
    // Opened after the selection has changed: the first etwasselektiert inside it is remembered
    // until it closes, and an earlier answer would leave the buttons in their old state.
    const tknopfauffrischung auffrischung(*this);
    // Null until the first show has made the clipboard object.
    if (auto* k = zeichnungsklemmbrett()) {
        k->aendereitems();
    }
    knoepfeauffrischen();
}

void tdrwlet::show(int sc) {
    // Must precede the assignment below, since hide clears aktuellezeichnung when it closes the
    // current drawing.
    if (aktuellezeichnung != nullptr && aktuellezeichnung != this) {
        aktuellezeichnung->hide();
    }
    aktuellezeichnung = this;
    auswahl_.achsensetzen(false, false);
    vorlagen.aktchsetnr = 1;
    // The layers are kept per drawing but used through the shared ucollec, so each activation
    // copies them there.
    ucollec.aktzeichenebene = aktzeichenebene_;
    ucollec.auswahlebene = aktu_auswahlebene_;
    werkzeug_.setaktiv(createikons(sc));
    maus_.lbuttonunten = false;
    werkzeug_.setpolyline(false);
    maus_.rbuttonunten = false;
    if (!geteilt.klemmbrett) {
        geteilt.klemmbrett = std::make_unique<tDrwletKlemmbrett>();
    }
    geteilt.klemmbrett->setzekennung(tDrwletKlemmbrett::standardkennung);
    geteilt.klemmbrett->knoepfevergessen();
    // Needs the clipboard object and the tool window made above, as deselecting updates the
    // clipboard's items and the buttons.
    allesabwaehlen();
    symbolschriftsichern();
    // Comes after the previous drawing's hide, which empties the same status field.
    zeichnungsumgebung->statustext(ucollec.statusbarfeld, getebenentext());
}

void tdrwlet::hide() {
    // An inactive drawing has no window to close and must not wipe the status text of the active
    // one.
    if (!getaktiv()) {
        return;
    }
    destroyfenster();
    werkzeug_.ausschalten();
    maus_.lbuttonunten = false;
    if (aktuellezeichnung == this) {
        aktuellezeichnung = nullptr;
    }
    zeichnungsumgebung->statustext(ucollec.statusbarfeld, "");
}

void tdrwlet::auswahlwerkzeug() {
    werkzeug_.auswahlwerkzeug();
    maus_.lbuttonunten = false;
    maus_.rbuttonunten = false;
}

void tdrwlet::setzeartcad(DWLtartcad nartcad) {
    werkzeug_.werkzeugsetzen(nartcad);
    // A gesture begun with the old tool ends here, so a later button release is not taken as its
    // completion.
    maus_.lbuttonunten = false;
    maus_.rbuttonunten = false;
}

// ---------------------------------------------------------------- mapping

void tdrwlet::initgrundwerte(std::string_view plotname, std::int32_t welchegraphik, double xm1, double ym1,
                             double xm2, double ym2, double xp1, double yp1, double xp2, double yp2,
                             double verhaeltnis, double pel, double blattbreite, double blatthoehe,
                             std::int32_t windschr, bool nmybaugrube_rechts) {
    bild_.setzen(plotname, welchegraphik, xm1, ym1, xm2, ym2, xp1, yp1, xp2, yp2, verhaeltnis, pel, blattbreite,
                 blatthoehe, windschr, nmybaugrube_rechts, abbildung.einheitenjepixel);
    ucollec.xgespiegelt = nmybaugrube_rechts;
    // The rubber band of a polyline in progress is drawn again.
    if (getaktiv() && getpolyline() && geraetezustand.aktuellerdc != nullptr) {
        // Drawn in an inverting mode, the line would vanish if drawn again at the same pixels. The
        // copy mode is restored because later painting shares the device context.
        setzestift(hilfsstift);
        zeichenmodus(trastermodus::nichtxor);
        linie(maus_.xmaus1, maus_.ymaus1, maus_.xmaus2, maus_.ymaus2);
        zeichenmodus(trastermodus::kopieren);
    }
}

void tdrwlet::rahmenberechnen() { bild_.rahmenberechnen(abbildung.einheitenjepixel); }

// A zoomed value of 5 over an unzoomed 10 gives 0.5, so one pixel then covers half as many units.
// The test avoids a division by zero before the scale is set.
double tdrwlet::q() const {
    const auto& z = abbildung;
    return z.einheitenjepixel != 0 ? z.einheitenjepixelzoom / z.einheitenjepixel : 1;
}

double tdrwlet::pixelzuweltx(int px) const {
    const auto& z = geraetezustand;
    // Scroll offset and client edge are in pixels and are applied before the zoom, xpp1 after it.
    // With q 0.5, px 110, links 10, no scrolling, xpp1 20, fakx 0.1 and xma 5: 0.5 * 100 = 50,
    // minus 20 is 30, times 0.1 is 3, plus 5 gives 8.
    return (q() * (static_cast<double>(px) + z.rollversatz.x - z.clientbereich.links) - bild_.xpp1) * bild_.fakx +
           bild_.xma;
}

double tdrwlet::pixelzuwelty(int py) const {
    const auto& z = geraetezustand;
    // Pixels count downwards and world y upwards, hence the height minus py. With height 400, py
    // 100, q 1, ypp1 50, faky 0.1 and the rest 0 the result is (300 - 50) * 0.1 = 25.
    return (q() * (static_cast<double>(z.clientbereich.hoehe) + z.rollversatz.y - py - z.clientbereich.oben) -
            bild_.ypp1) *
               bild_.faky +
           bild_.yma;
}

// The :: is needed: inside the class the member of the same name hides the free function.
int tdrwlet::weltzupixelx(double x) const { return ::weltzupixelx(x, bild_.xma, bild_.fakx, bild_.xpp1); }
int tdrwlet::weltzupixely(double y) const { return ::weltzupixely(y, bild_.yma, bild_.faky, bild_.ypp1); }
// Four pixels as a world length: q 0.5 and fakx 0.1 give 0.2. The sign follows fakx, so a mirrored
// scale yields a negative value.
double tdrwlet::vierpixelx() const { return 4 * q() * bild_.fakx; }
double tdrwlet::vierpixely() const { return 4 * q() * bild_.faky; }

bool tdrwlet::mauspunktfangen(int& px, int& py, bool& gefangen, double& wx, double& wy, bool lock) {
    gefangen = false;
    bool xsperre = false, ysperre = false;
    // The locked coordinate is held at this anchor: the second mouse point while the perpendicular
    // tool is at work, else the first.
    const int xanf = werkzeug_.senkrechte.bininsenkrechte() != 0 ? maus_.xmaus2 : maus_.xmaus1;
    const int yanf = werkzeug_.senkrechte.bininsenkrechte() != 0 ? maus_.ymaus2 : maus_.ymaus1;
    // The key locks apply only to single lines and polylines, and not while a Bezier point is
    // being handled. If both keys are down, Y wins.
    if (lock && (getartcad() == DWLsololinie_ || getartcad() == DWLpolyline_) && werkzeug_.bezier.AktBeziernr() < 0) {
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
    // wx and wy are already filled here, so the caller can use them after false too.
    if (!werkzeug_.fangwerkzeug()) {
        return false;
    }
    if (werkzeug_.einfangen()) {
        double xneu = 0, yneu = 0, abstd = 1e20;
        // The catch range xyfang is in pixels and is turned into world units for each axis, giving
        // a rectangle around the mouse. With xyfang 10, q 0.5 and fakx 0.1 an end must lie less
        // than 0.5 away in x. fabs covers mirrored scales.
        if (linienendenfinden(xneu, yneu, abstd, wx, wy) &&
            std::fabs(xneu - wx) < q() * einstellungen.xyfang * std::fabs(bild_.fakx) &&
            std::fabs(yneu - wy) < q() * einstellungen.xyfang * std::fabs(bild_.faky)) {
            // Under a lock only the free coordinate takes the line end's value; the other goes
            // back to the first mouse point, so the line stays level or upright.
            if (xsperre) {
                wx = xneu;
                px = weltzupixelx(xneu);
                py = maus_.ymaus1;
                wy = pixelzuwelty(py);
            } else if (ysperre) {
                wy = yneu;
                py = weltzupixely(yneu);
                px = maus_.xmaus1;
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
    // Reached only when no line end was caught, so an end takes precedence over the grid. The
    // result is true with gefangen false, which lets the caller tell the two apart.
    if (einstellungen.mitraster == schalterja) {
        wx = rasterrunden(wx, einstellungen.xraster);
        wy = rasterrunden(wy, einstellungen.yraster);
        // The pixels are derived from the rounded world point so that both describe the same
        // place.
        px = weltzupixelx(wx);
        py = weltzupixely(wy);
        return true;
    }
    return false;
}

std::string tdrwlet::getkoordtextsum() const {
    // Equal units are shown once: "[m]" twice gives "[m]", while "[-]" and "[m]" give "[-]/[m]".
    return koordtextx == koordtexty ? koordtextx : koordtextx + "/" + koordtexty;
}

void tdrwlet::settkoordtext(std::string_view nsx, std::string_view nsy) {
    koordtextx = nsx;
    koordtexty = nsy;
}

// ---------------------------------------------------------------- queries

bool tdrwlet::gesichert() {
    // An empty drawing has nothing to lose. The query also sets the flag itself, so
    // objektegesichert answers true afterwards as well.
    if (objektliste.count() == 0) {
        objektesave_ = true;
    }
    return objektesave_;
}

void tdrwlet::nullsetzen() {
    objektliste.Clear();
    undoliste.Clear();
    redoliste.Clear();
    objektesave_ = true;
    auswahl_.vergessen();
    // These are 1-based positions in the list just emptied; a leftover number would point at a
    // missing or foreign object.
    maus_.akttext = maus_.aktlinie = maus_.aktbitmap = 0;
    werkzeug_.polylinie.polygonvergessen();
}

void tdrwlet::setzeundo(bool) {
    // A polyline in progress ends as a right press ends it: no segment stays behind.
    if (getpolyline()) {
        polylinebeenden();
        zeichnungsumgebung->ansichtneuzeichnen();
    }
    maus_.lbuttonunten = false;
    // The inverting mode removes the frame already on screen, so this must happen while the
    // selection still exists, before allesabwaehlen.
    if (etwasselektiert()) {
        zeichnungsumgebung->ansichtdirekt([this] {
            paint_sel_umriss(false, trastermodus::nichtxor);
            zeichenmodus(trastermodus::kopieren);
        });
    }
    // The shown flag can be set without a selected object, so either one is reason enough to
    // clear.
    if (etwasselektiert() || auswahl_.getes_ist_was_selektiert()) {
        allesabwaehlen();
    }
}

bool tdrwlet::etwasselektiert() const {
    // The remembered answer counts only inside a button refresh; code that changes the selection
    // there would still get the old one.
    if (auffrischtiefe_ > 0 && auswahlgemerkt_ >= 0) {
        return auswahlgemerkt_ == 1;
    }
    const bool ja = rauswahl::etwasgewaehlt(objektliste);
    if (auffrischtiefe_ > 0) {
        auswahlgemerkt_ = ja ? 1 : 0;
    }
    return ja;
}

bool tdrwlet::zeichentastegedrueckt() const {
    return shifttastegedrueckt() || werkzeug_.ohneshifttaste() == schalterja;
}

bool tdrwlet::bildfinden(int px, int py) {
    maus_.aktbitmap = 0;
    const double x = pixelzuweltx(px);
    const double y = pixelzuwelty(py);
    // Runs from the end of the list, so of overlapping pictures the one added last is found.
    for (int i = objektliste.count() - 1; i >= 0; --i) {
        const auto& o = objektliste.get(i);
        if (!o.istbitmap() || !ebeneinbits(drwlet_ebenen_darstellen_bits_, o.ebene)) {
            continue;
        }
        const auto& b = *o.bittmapp;
        // getry is the upper edge: with getry 10 and getrh 4, y must lie between 6 and 10. Points
        // exactly on an edge do not hit.
        if (x > b.getrx() && x < b.getrx() + b.getrb() && y > b.getry() - b.getrh() && y < b.getry()) {
            maus_.aktbitmap = i + 1;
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
    basisumgebung->einfachebox(uebersetzedialog("Info"), getdrwletzusertinfo_zeile1() + "\n (" + getdrwletzusertinfo_zeile2() + ")",
                               tboxsymbol::information);
}

// ---------------------------------------------------------------- line ends and new objects

bool tdrwlet::linienendenfinden(double& xneu, double& yneu, double& abstd, double x, double y) const {
    bool gefunden = false;
    for (int i = 0; i < objektliste.count(); ++i) {
        // While a knot is moved its own object is left out, or the knot would be caught by the
        // ends of the object it belongs to. KNobjektnr is 1-based, hence i + 1.
        if (getartcad() == DWLknotmove_ && i + 1 == auswahl_.KNobjektnr()) {
            continue;
        }
        // xneu, yneu and abstd are passed on by reference from object to object, so the caller
        // must start abstd with a large value, as mauspunktfangen does with 1e20.
        if (objektliste.get(i).linienendenfinden(xneu, yneu, abstd, x, y, bild_.mx_mx, bild_.my_my,
                                                 drwlet_ebenen_darstellen_bits_)) {
            gefunden = true;
        }
    }
    return gefunden;
}

namespace {

void speicherplatzmangel() {
    basisumgebung->einfachebox(uebersetzedialog("Fehler"), uebersetzedialog("Nicht genügend Speicherplatz!"),
                               tboxsymbol::fehler);
}

}  // namespace

// Both x values come before both y values in the parameters. The arguments are written into the
// shared line template, which keeps them after the call; fields not set here enter the new object
// as the template holds them.
bool tdrwlet::addLinie(double nx1, double nx2, double ny1, double ny2, float npenw, std::uint8_t nro,
                       std::uint8_t ngr, std::uint8_t nbl, float nstrichellaenge, std::int32_t nartstrichel,
                       std::int32_t nmybits1, float nrmag, std::int32_t ntuep) {
    auto& l = vorlagen.linie_drwlet;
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
    // Running out of memory becomes a message and false; the template stays changed even then.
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
    // Works through the text template as addLinie does through the line's, so its position, colour
    // and wording remain there for later use.
    auto& t = vorlagen.texte_drwlet;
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

// Unlike the two above it takes a complete object from the caller and leaves the polygon template
// alone.
bool tdrwlet::addPolygon(const tpolygon_drwlet& a) {
    try {
        (void)objektliste.addpolygon(a);
    } catch (const std::bad_alloc&) {
        speicherplatzmangel();
        return false;
    }
    return true;
}
