/*
 * Counts, inverts, deletes, merges and writes out a drawing's objects by layer, without any dialog
 * of its own. Layers run from 1 to ebenenanzahl, and the loops pass over objects marked geloescht.
 * Deleting goes through the undo list, whereas merging into one layer overwrites ebene without a
 * record.
 */
#include "drawing/editor/zeichnung.h"

// The layer actions behind the layer dialog's buttons.

void tdrwlet::ebenenobjektezaehlen() {
    ebenenwahl.anzobjekteproebene.fill(0);
    for (int i = 0; i < objektliste.count(); ++i) {
        const tobjekt_drwlet& o = objektliste.get(i);
        if (!o.geloescht && o.ebene >= 1 && o.ebene <= ebenenanzahl) {
            ++ebenenwahl.anzobjekteproebene[static_cast<std::size_t>(o.ebene - 1)];
        }
    }
}

bool tdrwlet::auswahlumkehren() {
    bool geaendert = false, selektiert = false;
    for (int i = 0; i < objektliste.count(); ++i) {
        tobjekt_drwlet& o = objektliste.get(i);
        if (o.geloescht || (aktu_auswahlebene_ != 0 && o.ebene != aktu_auswahlebene_)) {
            continue;
        }
        // Any value other than 1 counts as not selected and becomes 1.
        o.janein = o.janein == 1 ? 0 : 1;
        geaendert = true;
        selektiert = selektiert || o.janein == 1;
    }
    if (selektiert) {
        setes_ist_was_selektiert(true);
    }
    return geaendert;
}

bool tdrwlet::ebenenloeschenmit(const std::array<bool, ebenenanzahl>& ebenen) {
    bool erster = true;
    for (int e = 1; e <= ebenenanzahl; ++e) {
        if (!ebenen[static_cast<std::size_t>(e - 1)]) {
            continue;
        }
        for (int i = objektliste.count() - 1; i >= 0; --i) {
            const tobjekt_drwlet& o = objektliste.get(i);
            if (!o.geloescht && o.ebene == e) {
                (void)undoliste.addgeloescht(!erster, i, objektliste, redoliste);
                erster = false;
            }
        }
    }
    if (erster) {
        return false;
    }
    objektesave_ = false;
    if (auto* k = zeichnungsklemmbrett()) {
        k->aendereitems();
    }
    return true;
}

void tdrwlet::ebenenreduzierenauf(std::int32_t ebene) {
    if (ebene < 1 || ebene > ebenenanzahl) {
        return;
    }
    for (int i = 0; i < objektliste.count(); ++i) {
        tobjekt_drwlet& o = objektliste.get(i);
        if (!o.geloescht) {
            o.ebene = ebene;
            objektesave_ = false;
        }
    }
}

bool tdrwlet::ebenensichernin(tzeilenschreiber& f, std::int32_t ebene) {
    ebenenobjektezaehlen();
    if (ebene < 1 || ebene > ebenenanzahl || ebenenwahl.anzobjekteproebene[static_cast<std::size_t>(ebene - 1)] == 0) {
        return false;
    }
    const std::int32_t vorher = aktzeichenebene_;
    // The drawing layer is switched just for the call of save and put back afterwards, so the
    // user's own choice survives.
    aktzeichenebene_ = ebene;
    save(f, true);
    aktzeichenebene_ = vorher;
    return true;
}
