#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "drawing/model/objekt_drwlet.h"

// The objects of one drawing in paint order (index 0 at the back). The
// list owns its objects; adding copies the given record.
class TObjektliste {
public:
    // Each returns the new object's index.
    int addline(const tlinie_drwlet& nlinie);
    int addtext(const ttexte_drwlet& ntext);
    int addpolygon(const tpolygon_drwlet& npoly);

    int count() const { return static_cast<int>(objekte_.size()); }
    // The object at a 0-based index, which the caller has checked.
    tobjekt_drwlet& get(int index) { return *objekte_[static_cast<std::size_t>(index)]; }
    const tobjekt_drwlet& get(int index) const { return *objekte_[static_cast<std::size_t>(index)]; }
    void Clear() { objekte_.clear(); }

private:
    std::vector<std::unique_ptr<tobjekt_drwlet>> objekte_;
};

// Layer texts of the property dialogs.
// Title suffix: empty at level 1, else "   #" and the layer number.
std::string ebenenzusatztext(std::int32_t ebene);
// The layer entries after the z-order entries of the dialogs' list.
std::string ebenenlistentext();
int ebenencombohoehe();
int ebenencombobreite();
