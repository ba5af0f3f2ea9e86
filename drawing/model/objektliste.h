#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "drawing/model/objekt_drwlet.h"

// The objects of one drawing in paint order (index 0 at the back, the last
// in front). The list owns its objects: adding makes an object with a copy
// of the given record, deleting and clearing free them. Deleted objects
// (geloescht) stay until Undo_Infos_aufraeumen and never count. Indexes
// are 0-based; the "Nummer" operations use positions (index + 1), 0 for
// none.
class TObjektliste {
public:
    TObjektliste() = default;
    TObjektliste(const TObjektliste&) = delete;
    TObjektliste& operator=(const TObjektliste&) = delete;
    virtual ~TObjektliste() = default;

    // Each appends an object on the current drawing layer and returns its
    // index.
    int addline(const tlinie_drwlet& nlinie);
    int addtext(const ttexte_drwlet& ntext);
    // A new picture "*", selected; -1 (nothing added) when it cannot be made.
    int addbitmap();
    // A picture taking mybitmap's file (loaded at its page), place, size,
    // folder, scale and switches, selected; -1 (nothing added) when the file
    // cannot be loaded.
    int addbitmapmit(const tbittmap& mybitmap);
    // A deep copy: the object never shares npoly's point list.
    int addpolygon(const tpolygon_drwlet& npoly);
    int addbezier(const tbezier_drwlet& nbez);
    int addtabelle();
    int addtabellemit(const tucollectabelle& ntabelle);
    int adddiagramm();
    // Everything but the regression results (worked out when painted).
    int adddiagrammmit(const tucollecmesswert& ndiagramm);

    // Every picture object, deleted or not.
    void deletebitmaps();
    int getlinecount() const { return zahl(tcollecart::cl_linie_); }
    int gettextcount() const { return zahl(tcollecart::cl_text_); }
    int getbitmapcount() const { return zahl(tcollecart::cl_bitmap_); }
    int getpolygoncount() const { return zahl(tcollecart::cl_poly_); }
    int getbeziercount() const { return zahl(tcollecart::cl_bezier_); }
    int getfirstnummer(tcollecart ckart) const;
    int getlastnummer(tcollecart ckart) const;
    // Objects of the kind among the indexes 0 .. nr - 1.
    int getnummer(int nr, tcollecart ckart) const;
    int getnextnummer(int nr, tcollecart ckart) const;
    int getprevnummer(int nr, tcollecart ckart) const;

    virtual void Clear() { objekte_.clear(); }
    // Trades every object with b; the objects keep their addresses.
    void tauschen(TObjektliste& b) noexcept { objekte_.swap(b.objekte_); }
    void Delete(int index);
    // Frees the deleted objects and clears the undo marks of the others.
    void Undo_Infos_aufraeumen();
    tobjekt_drwlet* first() const { return objekte_.empty() ? nullptr : objekte_.front().get(); }
    tobjekt_drwlet* last() const { return objekte_.empty() ? nullptr : objekte_.back().get(); }
    int Indexof(const tobjekt_drwlet* item) const;
    void Insert(int index, std::unique_ptr<tobjekt_drwlet> item);
    // Frees item; its former index, -1 (nothing happens) when not listed.
    int remove(const tobjekt_drwlet* item);

    // Z-order: to the back, to the front, one up, one down.
    void swapnachhinten(int i);
    void swapnachvorne(int i);
    void swapvor(int i);
    void swapzur(int i);
    // The z-order choice 5..24 of the property dialogs: layer nr - 4.
    static void handleswapebene(int nr, tobjekt_drwlet& item);

    int count() const { return static_cast<int>(objekte_.size()); }
    // The object at a 0-based index, which the caller has checked.
    tobjekt_drwlet& get(int index) { return *objekte_[static_cast<std::size_t>(index)]; }
    const tobjekt_drwlet& get(int index) const { return *objekte_[static_cast<std::size_t>(index)]; }
    // Puts item at index; the object there before is handed back.
    std::unique_ptr<tobjekt_drwlet> put(int index, std::unique_ptr<tobjekt_drwlet> item);

private:
    int anhaengen(std::unique_ptr<tobjekt_drwlet> o);
    bool istart(const tobjekt_drwlet& o, tcollecart k) const { return !o.geloescht && o.art == k; }
    int zahl(tcollecart k) const;

    std::vector<std::unique_ptr<tobjekt_drwlet>> objekte_;
};

// Layer texts of the property dialogs: the title suffix ("   #" and the
// layer from level 2), the layer entries of the z-order list, and that
// list's drop-down height and width.
std::string ebenenzusatztext(std::int32_t ebene);
std::string ebenenlistentext();
int ebenencombohoehe();
int ebenencombobreite();
