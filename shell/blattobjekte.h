#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "graphics/output/allesdrucken.h"

class tdrwlet;

// Objects that live on the sheet and take mouse messages and keys: the
// magnifier, the excerpt, the legend mover, the annotation drawings, the
// title block, the hydrographs, the section, the water-quantity pickers,
// the legends and the point-picking modes. Each answers true when it took
// the message. The base class is the empty object, which takes nothing and
// draws nothing.
class tblattobjekt {
public:
    tblattobjekt() = default;
    tblattobjekt(const tblattobjekt&) = delete;
    tblattobjekt& operator=(const tblattobjekt&) = delete;
    virtual ~tblattobjekt() = default;

    virtual bool wmmousemove(int /*x*/, int /*y*/) { return false; }
    virtual bool wmlbuttondown(int /*x*/, int /*y*/) { return false; }
    virtual bool wmlbuttonup(int /*x*/, int /*y*/) { return false; }
    virtual bool wmlbuttondblclk(int /*x*/, int /*y*/) { return false; }
    virtual bool wmrbuttondown(int /*x*/, int /*y*/) { return false; }
    virtual bool wmrbuttonup(int /*x*/, int /*y*/) { return false; }
    virtual bool wmrbuttondblclk(int /*x*/, int /*y*/) { return false; }
    virtual bool wmkeydown(int /*taste*/) { return false; }
    virtual bool finden(int /*x*/, int /*y*/) { return false; }   // legends: opens the settings dialog on a hit
    virtual bool info() { return false; }                         // the legend mover starts
    virtual bool infomitdialog() { return info(); }               // ... from the menu: its info box first
    virtual bool aktiv() const { return false; }
    virtual bool gesichert() const { return true; }
    virtual void reset() {}                                        // ends the object's pending action
    virtual void zeichnen(std::string_view /*plotname*/) {}
    virtual tdrwlet* drwlet() { return nullptr; }                  // the annotation drawings
};

// The objects by name, made at start-up, alive to the end.
struct rblattobjekte {
    std::unique_ptr<tblattobjekt> lupe, ausschnitt, verschieber;
    std::unique_ptr<tblattobjekt> hauptzeichnung, schnittzeichnung, zeitzeichnung, kopfzeichnung;
    std::unique_ptr<tblattobjekt> ganglinienobjekt, schnittobjekt, wassermengenviereck, wassermengenschnitt;
    std::unique_ptr<tblattobjekt> punktwahl;   // point picking of the evaluations (flow) or single values (heat)
    // general, soil, section location, k = f(t), hydrograph progress, kr = f(u), nw = f(u), hydrographs
    std::array<std::unique_ptr<tblattobjekt>, 8> legenden;
    std::unique_ptr<tallesdrucken> mehrfachdrucker;
};
extern rblattobjekte blattobjekte;

// Every object made, each component in its place.
void blattobjekteanlegen();
inline void blattobjektefreigeben() { blattobjekte = {}; }
