#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "drawing/editor/zeichnung.h"

// The title block of the sheet: a drawing whose world is the sheet in
// millimetres. Its objects keep their distance to the sheet's right edge
// when the sheet width changes, and it is stored in ".KPF" files.
class tkopcad : public tdrwlet {
public:
    // The name is taken with "####" in front, as the title block's.
    tkopcad(std::string_view pname, tfensterid nhhwnd, int nspalten);

    bool createikons(int sc) override;
    void show(int sc) override;
    std::string werkzeugfenstertitel() const override;

    // The host's mouse messages; the title block is never mirrored.
    bool wmlbuttondown(int xmo, int ymo) override;
    bool wmlbuttonup(int xmo, int ymo) override;
    bool wmlbuttondblclk(int xmo, int ymo) override;
    bool wmrbuttondown(int xmo, int ymo) override;
    bool wmrbuttonup(int xmo, int ymo) override;
    bool wmrbuttondblclk(int xmo, int ymo) override;
    bool wmmousemove(int xmo, int ymo) override;

    // The title-block file: which objects are written and what it does to
    // the drawing's state as the drawing's own save.
    void save(tzeilenschreiber& f, bool nuraktuelleebene, bool alle = false) override;
    // Reads a title block at f's line, also the older forms. The drawing
    // changes only when the whole block was read. Objects added to others
    // move in x by the title block's width minus the stored one; a block
    // that replaces all takes the stored width (the next paint moves them).
    // A load into the drawing layer replaces that layer's objects in one
    // undo step. ebenennamen and ebenennamenbeihinzu have no effect.
    bool load(tzeilenleser& f, bool hinzu, bool mitbild, bool aufzeichenebene, bool fuerebene, bool ebenennamen,
              bool ebenennamenbeihinzu, bool still = false) override;

    // The load questions of the tool window: always "Wie laden ?", layers
    // by their number, no layer names.
    bool ladenfragen(bool fuerebene, bool& hinzu) override;

    void paint_zuerst() override { kopfebenenzeichnen(true); }
    void paint_zuletzt() override { kopfebenenzeichnen(false); }
    void kopfebenenzeichnen(bool zuerst);
    // Every object, also those of hidden layers and those kept for undo,
    // and the records the undo steps keep, moved by dx in x.
    void bewegeobjekte(double dx);

    std::string getstd_extension() const override { return "qor_kpf_std"; }
    std::string geteinst_extension() const override { return "qor_kpf_ini"; }

    static constexpr std::string_view kennung05 = "KOPCAD0005";

    double kopfbreiteinmm = 0;                 // sheet width [mm] the objects stand at
    std::int32_t oldstrich = 0;
};
