#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "base/schalter.h"
#include "base/textblock.h"
#include "legends/legendenfelder.h"
#include "platform/farbe.h"

class tdiazuvo;

// A named yes/no switch (5 yes, 6 no) meant for a box's own dialog.
class tboolschalter {
public:
    void setzedaten(std::int32_t nwert, std::string ntxt) {
        wert = nwert;
        txt = std::move(ntxt);
    }
    std::int32_t getwert() const { return wert; }

    std::int32_t wert = 6;
    std::string txt;
};

// A named colour switch.
class tfarbschalter {
public:
    void setzedaten(rcolor_ext nrc, std::string ntxt) {
        farbe = nrc;
        txt = std::move(ntxt);
    }
    rcolor_ext getwert() const { return farbe; }

    rcolor_ext farbe{0, 0, 0};
    std::string txt;
};

// The framed legend box the user places, moves and resizes on the sheet:
// a rectangle in sheet millimetres (origin lower left, y up) with a title,
// a show switch and a background, in which a subclass draws its contents
// in a world window of its own. The base takes part in no display mode.
// Its block has two forms: the new one (the block of ttextblock, form 2)
// and the old one (form 1 when read; written through altform()).
class turschnittlegende : public ttextblock {
public:
    turschnittlegende();
    turschnittlegende(const turschnittlegende&) = delete;
    turschnittlegende& operator=(const turschnittlegende&) = delete;
    ~turschnittlegende() override = default;

    // Position, size, title size, background and show switch to their
    // defaults; title, switches and sheet values stay.
    virtual void null();
    // The settings dialog of the subclass; true when closed with OK.
    virtual bool defmitdia() { return false; }
    // Double-click hit test in client pixels: runs the dialog on a hit and
    // redraws the view when it was confirmed; true on every hit.
    virtual bool finden(int xmo, int ymo);
    // Hit test of the object mover: itab 0 none, 1 inside (move), 2 right
    // edge (width), 3 top edge (height), 4 top right corner.
    virtual void findenfuerverschieben(std::int32_t& itab, double& x1, double& y1, double& dx, double& dy,
                                       double& dxdelta, double& dydelta, int xmo, int ymo,
                                       const rblattfenster& fenster);
    virtual void xysetzen(double nx, double ny);
    virtual void breitesetzen(double nx);
    virtual void hoehesetzen(double ny);
    virtual void minbreitesetzen(double nb) { minbleg = nb; }
    virtual void minhoehesetzen(double nh) { minhleg = nh; }
    // The box, its title and the subclass's contents; the picture's spaces
    // and window come back afterwards.
    virtual void paint();
    // The old form: six lines, x, switch and background on the first.
    [[nodiscard]] virtual bool loadalt(tzeilenleser& f);
    virtual void savealt(tzeilenschreiber& f) const;
    // The new form: seven lines; subclasses append their own.
    [[nodiscard]] virtual bool loadnew(tzeilenleser& f);
    virtual void savenew(tzeilenschreiber& f) const;
    // True while the box neither paints nor reacts.
    virtual bool keineaktionfuermich() const { return true; }
    // World window of the contents.
    virtual void mybild_ko(double& /*xma*/, double& /*yma*/, double& /*xmb*/, double& /*ymb*/) {}
    // The contents, drawn in the box with the window of mybild_ko.
    virtual void externpaint() {}

    // Form 1 the old block, else the new one.
    [[nodiscard]] bool load(tzeilenleser& f, int form) override { return form == 1 ? loadalt(f) : loadnew(f); }
    void save(tzeilenschreiber& f) override { savenew(f); }
    // The old form as a block of its own (the settings file's).
    ttextblock& altform() { return alt_; }

    void setzeiline(bool nmitiline) { mitiline = nmitiline; }
    // The right edge, the top edge and the corner just above and right of
    // the top right corner, within 1 mm; false when hidden or missed.
    bool suchelinie(std::int32_t& itab, double xa, double ya, double& x1, double& y1, double& dx, double& dy,
                    double& dxdelta, double& dydelta) const;
    void ubergebewerte(double nblattbreite, double nblatthoehe, double nverhaeltnis, std::int32_t nifblk);
    void addbschalter(std::int32_t nwert, const std::string& ntxt);
    void addfschalter(rcolor_ext nrc, const std::string& ntxt);
    void chgbschalter(int nr, std::int32_t nwert);
    void chgfschalter(int nr, rcolor_ext nrc);
    std::int32_t bgetwert(int ib) const;
    rcolor_ext fgetwert(int ib) const;
    void setueberschrift(std::string s) { ueberschrift = std::move(s); }
    const std::string& getueberschrift() const { return ueberschrift; }
    std::int32_t getboollegende() const { return boollegende; }
    void setboollegende(std::int32_t nw) { boollegende = nw; }
    double getverhxp12yp12() const { return bleg / hleg; }
    double getxmitte() const { return (xma + xmb) / 2; }
    double getyunten() const { return yma; }
    static constexpr int getlaengedatensatzbesch() { return 150; }
    void setzeweisstift(rcolor_ext c) { weisstift = c; }
    rcolor_ext getweisstift() const { return weisstift; }

    double xleg = 330, yleg = 35;
    double bleg = 60, hleg = 60;
    double minbleg = 25, minhleg = 25;
    double legrandlinks = 0, legrandoben = 0;
    double rmag = 20;
    std::int32_t boollegende = schalterja;
    std::string ueberschrift = "Lage des Schnitts";  // UTF-8
    bool mitiline = false;
    double xma = 0, yma = 0, xmb = 0, ymb = 0;
    double myblattbreite = 420, myblatthoehe = 297, myverhaeltnis = 1.0;
    std::int32_t anzbschalter = 0, anzfschalter = 0;
    std::int32_t myifblk = 1;
    std::array<tboolschalter, 3> bschalter;
    std::array<tfarbschalter, 3> fschalter;
    rcolor_ext weisstift{255, 255, 255};

protected:
    // Strictly inside the box.
    bool innen(double x, double y) const { return xleg < x && x < xleg + bleg && yleg < y && y < yleg + hleg; }
    // The white box and its frame: sheet spaces and window in millimetres,
    // characters of size groesse.
    void kastenzeichnen(double groesse) const;
    // The dialog rows every box has: the title (at most titellaenge
    // characters), place and size. The ids in the order added.
    struct rkastenfelder {
        int tu, iu, tx, ix, tb, ib, ty, iy, th, ih;
    };
    rkastenfelder kastenfelder(tdiazuvo& dia, int titellaenge) const;

private:
    class taltform : public ttextblock {
    public:
        explicit taltform(turschnittlegende& l) : l_(l) {}
        [[nodiscard]] bool load(tzeilenleser& f, int) override { return l_.loadalt(f); }
        void save(tzeilenschreiber& f) override { l_.savealt(f); }

    private:
        turschnittlegende& l_;
    };
    taltform alt_{*this};
};
