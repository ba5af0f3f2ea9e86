#pragma once
#include <cstdint>
#include <string>

#include "base/abbildung.h"
#include "base/schalter.h"
#include "graphics/output/drucken.h"

// The magnifier: zooms the view to a rectangle dragged with Ctrl, one step
// by 2 about a click, or in small steps with Ctrl and the wheel; and copies
// a marked area, alone and enlarged, to the clipboard or a numbered
// metafile. The excerpt tool turns a rectangle dragged with Ctrl and Shift
// into the world window of the plot frame, or moves its lower-left origin.

// The zoom limits of the view.
constexpr double lupezoommin = 0.4, lupezoommax = 16;

class tlupe {
public:
    tlupe();
    tlupe(const tlupe&) = delete;
    tlupe& operator=(const tlupe&) = delete;
    virtual ~tlupe() = default;

    // The help dialog "Lupe"; afterwards the one-step zoom is armed by the
    // command the user chose. mausradweltmodus is the wheel mode 5/6.
    virtual void info(bool mausradmitwelt, std::int32_t& mausradweltmodus);
    void setversion2(bool nvers) { ichbinversion2 = nvers; }
    // Arms the area copy after its info dialog; false when cancelled.
    bool infozwischenablage();
    // Arms the one-step zoom; at the limit only a beep.
    void initautolupe(double aktzoom, bool vergroessern);
    virtual bool wmlbuttondown(int xmo, int ymo);
    bool wmmousemove(int xmo, int ymo);
    // Ends a zoom drag or a one-step zoom; true when zoomed.
    bool wmlbuttonup(int xmo, int ymo, double& aktzoom);
    // Ends an area drag; true when the area was handled.
    bool wmlbuttonupfuerzwischenablage(int xmo, int ymo, ptrprocallesdarstellen proc, const std::string& plotname,
                                       double& aktzoom);
    bool wmlbuttonupfuerzwischenablage2(int xmo, int ymo, ptrprocallesdarstellen proc, const std::string& plotname,
                                        double& aktzoom, double nblatthoehe, double nblattbreite);
    void setzefuerzwischenablage(bool b);
    bool bininzwischenablage() const { return fuerzwischenablage; }
    // The wheel: Ctrl zooms, Shift scrolls sideways, else up and down
    // (horizontal and the scroll code go to rollen).
    void domausrad(double& aktzoom, int xmo, int ymo, int wparam, bool strg, bool umschalt);

    bool proportional = false;
    bool ichbinversion2 = false;
    bool limausunten = false;
    bool kannhoeheermitteln = false;
    bool fuerzwischenablage = false;
    double dxp_dyp = -1;
    int artdruckteilbereich = 1;               // 1 fit fully, 2 with zoom factor, 3 to scale
    std::int32_t druckezentriert = schalterja;
    std::int32_t druckemitrahmen = schalterja;
    std::int32_t teilbereichdrucken = schalternein;
    std::int32_t nurlinksunten = schalternein;
    int fuerautolupe = 0;
    std::int32_t infozwischenablageanzeigen = schalterja;
    std::int32_t alsdatei = schalternein;
    int xmaus1 = 0, ymaus1 = 0, xmaus2 = 0, ymaus2 = 0;
    double tmpverg = 1;
    rpaar tmproll, tmpansicht;
    double myblatthoehe = 1.0, myblattbreite = 1.0;
    double zoomdruckteilbereich = 1.0;
    double bereichbreitemm = 0, bereichhoehemm = 0;   // of the last marked area
    std::string myoldstatusbartext;
    std::string mystatusbartext;
    std::string myplname;

protected:
    bool markieren(int xmo, int ymo);
    void gummiband();                          // the rubber band or crosshair in XOR
    bool rechteckzoomen(double& aktzoom);
    bool schrittzoomen(int xmo, int ymo, double& aktzoom);
    void bereichkopieren(ptrprocallesdarstellen proc, const std::string& plotname, double& aktzoom);
    void dateikopie(ptrprocallesdarstellen proc);
    // The area's picture in the temporary file onto a printer page.
    void druckkopie(const std::string& tempdatei, bool gemacht);
};

// The place of a printed area on the page in printer pixels: as high as
// the page, narrowed to its width, times the zoom (art 2) or the scale
// factor (art 3); centred when asked.
struct rteildrucklage {
    int links = 0, oben = 0, rechts = 0, unten = 0;
    friend bool operator==(const rteildrucklage&, const rteildrucklage&) = default;
};
rteildrucklage teildrucklage(double bildbreite, double bildhoehe, int seitebreite, int seitehoehe, double faktor,
                             bool zentriert);
// The factor that prints an area of hoehemm millimetres to scale when its
// fitted picture is bildhoehe printer pixels high.
double massstabsfaktor(double hoehemm, double bildhoehe, int logpixelsy);

// The first "Image" + i + ".emf" (i = 0 .. 999) in the folder that does
// not exist; empty when all exist.
std::string freierdateiname(const std::string& ordner);

class tausschn : public tlupe {
public:
    tausschn();
    // The help and options dialog "Ausschnitt".
    void info(bool mausradmitwelt, std::int32_t& mausradweltmodus) override;
    bool wmlbuttondown(int xmo, int ymo) override;
    bool wmlbuttondownausschn(int xmo, int ymo, double ndxp_dyp);
    // Ends the excerpt drag: the new world window after the user agrees.
    bool wmlbuttonupextra(int xmo, int ymo, double& xm1, double& ym1, double& xm2, double& ym2, double xp1,
                          double yp1, double xp2, double yp2, bool mybaugrube_rechts);

    std::string diatext = "Neue Zeichnungs-Koordinaten übernehmen ?|";
};

// The world coordinates under a pixel of the view.
struct rweltpunkt {
    double x = 0, y = 0;
};
rweltpunkt pixelzuwelt(int spalte, int zeile, double xm1, double ym1, double xm2, double ym2, double xp1, double yp1,
                       double xp2, double yp2, bool mybaugrube_rechts);
