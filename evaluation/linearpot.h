#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/textblock.h"
#include "platform/farbe.h"
#include "platform/zeichenflaeche.h"

// Water quantities along a polyline of mesh nodes picked in the plan
// (wassermengenlinie): left clicks add the nearest node, walking along
// element edges to a node that is no neighbour of the last one, a right
// click drops the last node, Return sums the quantities of the nodes by
// sign. The polyline goes to ".fes" files and, as a block, into the
// evaluation file.

constexpr std::int32_t maxpotknoten = 56250;

// The identifier line of a ".fes" file, in the file's code page.
constexpr std::string_view feskennung = "FE-Schnitt f\xFCr Wassermengen";

// The ".fes" file of n nodes knoten[1..n].
std::string fesdateitext(const std::vector<std::int32_t>& knoten, std::int32_t n);
// Reads a ".fes" file into knoten (1-based, at least maxpotknoten + 1
// entries) and n; false, with both unchanged, for another identifier, a
// count beyond 0..maxpotknoten or a missing or non-numeric line.
[[nodiscard]] bool fesdateilesen(std::string_view text, std::vector<std::int32_t>& knoten, std::int32_t& n);

// The sums of the nodes of a polyline, each node once.
struct rschnittsummen {
    double positiv = 0, negativ = 0;
    double summepositiv = 0, summenegativ = 0;
    bool doppelt = false;                      // a node stood more than once in the list
};

class tlinearpot : public ttextblock {
public:
    tlinearpot();

    std::string schnname, schnpfad;
    std::string schnkennung = "FE-Schnitt für Wassermengen";
    bool aktiv = false;
    double xpp1 = 0, ypp1 = 0, xpp2 = 1, ypp2 = 1;
    double fakx = 1, faky = 1;
    std::int32_t oldanzpotknoten = 0;
    std::int32_t anzpotknoten = 0;
    rstifttype_ext stift{0.5f, 0, 255, 0};
    std::vector<std::int32_t> potknoten = std::vector<std::int32_t>(maxpotknoten + 1, 0);   // 1-based

    // The start dialog; true when picking starts.
    virtual bool info();
    virtual void null();
    virtual void paintschnitt();
    virtual bool wmlbuttondown(int xmo, int ymo);
    virtual bool wmrbuttondown(int xmo, int ymo);
    virtual bool wmkeydown(int taste);
    // mitdc: on the view's own device context.
    virtual void knotenlinienzeichnen(trastermodus zeichenart, bool mitdc);
    virtual bool knotenwegsuchen(std::int32_t zielknoten);
    virtual bool altewiederherstellen();
    virtual bool dateispeichern();
    virtual bool dateiladen();
    virtual bool kompatibel(std::int32_t anz);
    void deaktiviere() { aktiv = false; }
    // As made at start: the pen and the lists; the file names follow at the first start.
    void anlegen();

    // The block of the evaluation file.
    [[nodiscard]] bool load(tzeilenleser& f, int form) override;
    void save(tzeilenschreiber& f) override;
    // After a file was read: a list with a node outside the loaded mesh is emptied.
    void knotenpruefen();

    rschnittsummen summen() const;
    // The result box; true when the polyline is to be saved.
    bool ergebniszeigen(const rschnittsummen& s) const;

private:
    bool bereit() const;
    void bildfaktorenberechnen();
};
extern tlinearpot wassermengenschnitt;
