#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/textblock.h"
#include "base/textzeilen.h"
#include "platform/farbe.h"

// Keepers of the blocks of the four drawings in the evaluation and
// companion files. While no drawing is attached to it, a keeper reads a
// block as the drawing reads it (the same lines, the same numbers, the same
// refusals) and keeps its lines. It writes them back as they came; a block
// that came in an older layout it writes in the current one as the drawing
// would, and while it holds no lines it writes the block of a drawing after
// its reset. Texts stay bytes of the file's code page. An attached drawing
// reads and writes its blocks itself.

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

class tdrwlet;

// A drawing or the title block: the drawing's block (its objects) and the
// block of its layer bit sets, two forms of one keeper. A drawing attached
// reads and writes both blocks itself; the keeper then holds nothing.
class tzeichnunghalter {
public:
    explicit tzeichnunghalter(bool kopf);
    ~tzeichnunghalter();
    tzeichnunghalter(const tzeichnunghalter&) = delete;
    tzeichnunghalter& operator=(const tzeichnunghalter&) = delete;

    void anschliessen(tdrwlet* z) { drwlet_ = z; }
    tdrwlet* angeschlossen() const { return drwlet_; }
    // The line where the attached drawing's last load met a record value it
    // cannot read; 0 without a drawing or when that load did not.
    std::int64_t unlesbarzeile() const;

    ttextblock& zeichnung() { return zeichnung_; }
    ttextblock& ebenenbits() { return bits_; }

    // The component's resets and switches the shell calls.
    void nullsetzen();
    void setmitdrwletzuerstzuletzt(bool zuerst);
    bool getmitdrwletzuerstzuletzt() const { return mitzuerstzuletzt_; }
    void drwlet_ebenen_darstellen_bits_allesetzen();

    static constexpr std::int32_t allebits = (1 << 20) - 1;
    std::array<std::string, 20> ebenenname;
    std::int32_t zuerstzuletztbits() const;
    std::int32_t darstellenbits() const;

    // While a project file is read (from aufbewahrenbeginnen to its
    // aufbewahrenbeenden) the objects the attached drawing's block replaces
    // are kept aside with their undo and redo steps; a refused file puts
    // them back whole (aufbewahrtezurueck), after the blocks were read back.
    void aufbewahrenbeginnen() { ++aufbewahren_; }
    void aufbewahrtezurueck();
    void aufbewahrenbeenden();

private:
    struct raufbewahrt;
    // Moves the drawing's objects and steps aside unless some are kept
    // already or no file is read; true when it moved them.
    bool parken();
    class tzeichnungsblock : public tblockhalter {
    public:
        explicit tzeichnungsblock(tzeichnunghalter& h) : h_(h) {}
        bool load(tzeilenleser& f, int form) override;
        void save(tzeilenschreiber& f) override;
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
        void save(tzeilenschreiber& f) override;
        void leer() { rohverwerfen(); }

    protected:
        void erzeugen(tzeilenschreiber& f) const override;

    private:
        tzeichnunghalter& h_;
    };

    bool kopf_;
    tdrwlet* drwlet_ = nullptr;
    bool mitzuerstzuletzt_ = false;
    std::int32_t zuerstbits_ = allebits, darstellenbits_ = allebits;
    tzeichnungsblock zeichnung_{*this};
    tbitsblock bits_{*this};
    int aufbewahren_ = 0;
    std::unique_ptr<raufbewahrt> aufbewahrt_;
};

// Helpers of the keepers, also used by the evaluation file's own records.
std::uint8_t niedrigesbyte(std::int32_t w);
// The font-slot block of the slots in use, one entry a line.
std::vector<std::string> zeichensatzzeilen();
