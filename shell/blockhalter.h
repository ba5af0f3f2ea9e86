#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/textblock.h"
#include "platform/farbe.h"

// Keepers of the blocks that components not built yet write into the
// evaluation file: the legends, the hydrograph legend and the four
// drawings.
// A keeper reads a block as its component reads it (the same lines, the
// same numbers, the same refusals) and keeps its lines. It writes them back
// as they came; a block that came in an older layout it writes in the
// current one as its component would, and while it holds no lines it writes
// the block of its component after the component's reset. Texts stay bytes
// of the file's code page. A component that is built takes the place of its
// keeper.

class tblockhalter : public ttextblock {
public:
    void save(tzeilenschreiber& f) override;

protected:
    // The block as the component writes it from its fields.
    virtual void erzeugen(tzeilenschreiber& f) const = 0;
    // Takes the lines read as the block to write back (current layout).
    void rohbehalten(std::vector<std::string> zeilen) {
        roh_ = std::move(zeilen);
        rohgueltig_ = true;
    }
    void rohverwerfen() {
        roh_.clear();
        rohgueltig_ = false;
    }

private:
    std::vector<std::string> roh_;
    bool rohgueltig_ = false;
};

// kr = f(u), nw = f(u) and k = f(t).
enum class tfunktionslegende { kr, nw, k };

class tfunktionslegendehalter : public tblockhalter {
public:
    explicit tfunktionslegendehalter(tfunktionslegende art);
    bool load(tzeilenleser& f, int form) override;
    void null();

    tfunktionslegende art;
    std::int32_t boollegende = 5;
    rcolor_ext weiss{255, 255, 255};
    double xleg = 60, yleg = 35, bleg = 60, hleg = 40, rmaguebe = 20, rmagaxes = 20;
    std::int32_t achsenauto = 6;
    double pwmax = 10.01, mypenwidth = 0.5;
    std::int32_t stiftmitbodenfarbe = 6;
    std::string ueberschrift;

protected:
    void erzeugen(tzeilenschreiber& f) const override;
};

class tganglegendehalter : public tblockhalter {
public:
    bool load(tzeilenleser& f, int form) override;
    void null();

    std::int32_t mitlegende = 5;
    std::string ueberschrift = "Ganglinien";
    double oben = 42, links = 30, lbreite = 45, lhoehe = 80, imaglegende = 25;
    std::int32_t breiteauto = 5, hoeheauto = 5;
    rcolor_ext hintergrundfarbe{255, 255, 255};
    std::int32_t anzzeilen = 5;

protected:
    void erzeugen(tzeilenschreiber& f) const override;
};

// A drawing or the title block: the drawing's block (its objects) and the
// block of its layer bit sets, two forms of one keeper.
class tzeichnunghalter {
public:
    explicit tzeichnunghalter(bool kopf);

    ttextblock& zeichnung() { return zeichnung_; }
    ttextblock& ebenenbits() { return bits_; }

    // The component's resets and switches the shell calls.
    void nullsetzen();
    void setmitdrwletzuerstzuletzt(bool zuerst);
    bool getmitdrwletzuerstzuletzt() const { return mitzuerstzuletzt_; }
    void drwlet_ebenen_darstellen_bits_allesetzen() { darstellenbits_ = allebits; }

    static constexpr std::int32_t allebits = (1 << 20) - 1;
    std::array<std::string, 20> ebenenname;
    std::int32_t zuerstzuletztbits() const { return zuerstbits_; }
    std::int32_t darstellenbits() const { return darstellenbits_; }

private:
    class tzeichnungsblock : public tblockhalter {
    public:
        explicit tzeichnungsblock(tzeichnunghalter& h) : h_(h) {}
        bool load(tzeilenleser& f, int form) override;
        void leer() { rohverwerfen(); }

    protected:
        void erzeugen(tzeilenschreiber& f) const override;

    private:
        tzeichnunghalter& h_;
    };
    class tbitsblock : public tblockhalter {
    public:
        explicit tbitsblock(tzeichnunghalter& h) : h_(h) {}
        bool load(tzeilenleser& f, int form) override;
        void leer() { rohverwerfen(); }

    protected:
        void erzeugen(tzeilenschreiber& f) const override;

    private:
        tzeichnunghalter& h_;
    };

    bool kopf_;
    bool mitzuerstzuletzt_ = false;
    std::int32_t zuerstbits_ = allebits, darstellenbits_ = allebits;
    tzeichnungsblock zeichnung_{*this};
    tbitsblock bits_{*this};
};

// Helpers of the keepers, also used by the evaluation file's own records.
std::vector<std::string_view> felder(std::string_view zeile, char trenner);
std::uint8_t niedrigesbyte(std::int32_t w);
// The font-slot block of the slots in use, one entry a line.
std::vector<std::string> zeichensatzzeilen();
