/*
 * Builds, searches and reorders the list of drawing objects. Each add function makes an object of
 * one kind through neuesobjekt, fills the record pointer that belongs to that kind and lets
 * anhaengen put it last, so it paints in front. The counting and searching functions go through
 * istart and so pass over deleted objects, while Delete, Indexof and the swap functions work on
 * the bare slots of objekte_. The free functions at the end supply layer texts and list sizes that
 * depend on cadversion().
 */
#include "drawing/model/objektliste.h"

#include <algorithm>

#include "base/umgebung.h"
#include "base/zahltext.h"

namespace {

std::unique_ptr<tobjekt_drwlet> neuesobjekt(tcollecart art) {
    auto o = std::make_unique<tobjekt_drwlet>();
    o->art = art;
    return o;
}

}  // namespace

int TObjektliste::anhaengen(std::unique_ptr<tobjekt_drwlet> o) {
    objekte_.push_back(std::move(o));
    return count() - 1;
}

int TObjektliste::addline(const tlinie_drwlet& nlinie) {
    auto o = neuesobjekt(tcollecart::cl_linie_);
    o->linie = std::make_unique<tlinie_drwlet>(nlinie);
    return anhaengen(std::move(o));
}

int TObjektliste::addtext(const ttexte_drwlet& ntext) {
    auto o = neuesobjekt(tcollecart::cl_text_);
    o->texte = std::make_unique<ttexte_drwlet>(ntext);
    return anhaengen(std::move(o));
}

int TObjektliste::addbitmap() {
    auto o = neuesobjekt(tcollecart::cl_bitmap_);
    o->bittmapp = std::make_unique<tbittmap>("*");
    o->bittmapp->setzeselektiert(true);
    return anhaengen(std::move(o));
}

// The picture is loaded into a separate tbittmap before an object is made, so a failed load leaves
// the list untouched. Place, size and switches are set after the load, so the source's values win
// over anything the load sets.
int TObjektliste::addbitmapmit(const tbittmap& mybitmap) {
    auto b = std::make_unique<tbittmap>("*");
    b->setzedateiname(mybitmap.getdateiname());
    // The source's page: a copied PDF picture shows the page it names.
    const std::int32_t seite = tbittmap::binpdf(mybitmap.getdateiname()) ? mybitmap.getaktpdfpage() : 1;
    if (!b->ladedatei(mybitmap.getdateiname(), seite, 100)) {
        return -1;
    }
    b->putrx(mybitmap.getrx());
    b->putry(mybitmap.getry());
    b->putrh(mybitmap.getrh());
    b->putrb(mybitmap.getrb());
    b->setzedateipfad(mybitmap.getdateipfad());
    b->setmxmy(mybitmap.getmymx());
    b->setzebitmaptransparent(mybitmap.getbitmaptransparent());
    b->setzemitrahmen(mybitmap.getmitrahmen());
    if (bildzustand.pdferlaubt) {
        b->setzeaktpdfpage(mybitmap.getaktpdfpage());
        b->setzeaktdpi_dxf_dwg(mybitmap.getaktdpi_dxf_dwg());
    }
    b->setzeselektiert(true);
    auto o = neuesobjekt(tcollecart::cl_bitmap_);
    o->bittmapp = std::move(b);
    return anhaengen(std::move(o));
}

int TObjektliste::addpolygon(const tpolygon_drwlet& npoly) {
    auto o = neuesobjekt(tcollecart::cl_poly_);
    o->polyg = std::make_unique<tpolygon_drwlet>(npoly);   // the point list is copied too
    return anhaengen(std::move(o));
}

int TObjektliste::addbezier(const tbezier_drwlet& nbez) {
    auto o = neuesobjekt(tcollecart::cl_bezier_);
    o->bezier = std::make_unique<tbezier_drwlet>(nbez);
    return anhaengen(std::move(o));
}

int TObjektliste::addtabelle() {
    auto o = neuesobjekt(tcollecart::cl_tabelle_);
    o->tabelle = std::make_unique<tucollectabelle>();
    return anhaengen(std::move(o));
}

int TObjektliste::addtabellemit(const tucollectabelle& ntabelle) {
    auto o = neuesobjekt(tcollecart::cl_tabelle_);
    o->tabelle = std::make_unique<tucollectabelle>();
    tucollectabelle::kopieren(*o->tabelle, ntabelle);
    return anhaengen(std::move(o));
}

int TObjektliste::adddiagramm() {
    auto o = neuesobjekt(tcollecart::cl_diagramm_);
    o->diagramm = std::make_unique<tucollecmesswert>();
    return anhaengen(std::move(o));
}

int TObjektliste::adddiagrammmit(const tucollecmesswert& ndiagramm) {
    auto o = neuesobjekt(tcollecart::cl_diagramm_);
    o->diagramm = std::make_unique<tucollecmesswert>();
    tucollecmesswert::kopieren(*o->diagramm, ndiagramm);
    return anhaengen(std::move(o));
}

// Runs from the back because Delete(i) shifts the objects behind i, which have been visited by
// then. Going forwards would skip the second of two neighbouring pictures.
void TObjektliste::deletebitmaps() {
    for (int i = count() - 1; i >= 0; --i) {
        if (get(i).art == tcollecart::cl_bitmap_) {
            Delete(i);
        }
    }
}

int TObjektliste::zahl(tcollecart k) const {
    return static_cast<int>(
        std::count_if(objekte_.begin(), objekte_.end(), [&](const auto& o) { return istart(*o, k); }));
}

int TObjektliste::getfirstnummer(tcollecart ckart) const {
    for (int i = 0; i < count(); ++i) {
        if (istart(get(i), ckart)) {
            return i + 1;
        }
    }
    return 0;
}

int TObjektliste::getlastnummer(tcollecart ckart) const {
    for (int i = count() - 1; i >= 0; --i) {
        if (istart(get(i), ckart)) {
            return i + 1;
        }
    }
    return 0;
}

// nr is cut to count(), so too large a number counts the whole list, and 0 or less gives 0. With
// line, text, line, asking for lines with nr = 2 gives 1, with nr = 9 gives 2.
int TObjektliste::getnummer(int nr, tcollecart ckart) const {
    int n = 0;
    for (int i = 0; i < std::min(nr, count()); ++i) {
        n += istart(get(i), ckart) ? 1 : 0;
    }
    return n;
}

int TObjektliste::getnextnummer(int nr, tcollecart ckart) const {
    if (nr < 1 || nr > count()) {
        return 0;
    }
    for (int p = nr + 1; p <= count(); ++p) {
        if (istart(get(p - 1), ckart)) {
            return p;
        }
    }
    return 0;
}

int TObjektliste::getprevnummer(int nr, tcollecart ckart) const {
    if (nr < 1 || nr > count()) {
        return 0;
    }
    for (int p = nr - 1; p >= 1; --p) {
        if (istart(get(p - 1), ckart)) {
            return p;
        }
    }
    return 0;
}

// No range check: index must lie in 0 to count() - 1. Erasing frees the object, so pointers to it
// dangle and the indexes behind it drop by one.
void TObjektliste::Delete(int index) { objekte_.erase(objekte_.begin() + index); }

void TObjektliste::Undo_Infos_aufraeumen() {
    for (int i = count() - 1; i >= 0; --i) {
        if (get(i).geloescht) {
            Delete(i);
        }
    }
    for (auto& o : objekte_) {
        o->undonr = 0;
        o->redonr = 0;
    }
}

int TObjektliste::Indexof(const tobjekt_drwlet* item) const {
    for (int i = 0; i < count(); ++i) {
        if (objekte_[static_cast<std::size_t>(i)].get() == item) {
            return i;
        }
    }
    return -1;
}

void TObjektliste::Insert(int index, std::unique_ptr<tobjekt_drwlet> item) {
    objekte_.insert(objekte_.begin() + index, std::move(item));
}

// The search compares addresses, not contents. After a hit item points to freed memory, so the
// caller may go on using only the index.
int TObjektliste::remove(const tobjekt_drwlet* item) {
    const int i = Indexof(item);
    if (i >= 0) {
        Delete(i);
    }
    return i;
}

// After the swap the parameter holds the former object; a caller that drops the result frees it.
std::unique_ptr<tobjekt_drwlet> TObjektliste::put(int index, std::unique_ptr<tobjekt_drwlet> item) {
    std::swap(objekte_[static_cast<std::size_t>(index)], item);
    return item;
}

// The rotation moves one object and keeps the order of the rest: A B C D with i = 2 becomes C A B
// D.
void TObjektliste::swapnachhinten(int i) {
    if (i >= 0 && i < count()) {
        std::rotate(objekte_.begin(), objekte_.begin() + i, objekte_.begin() + i + 1);
    }
}

void TObjektliste::swapnachvorne(int i) {
    if (i >= 0 && i < count()) {
        std::rotate(objekte_.begin() + i, objekte_.begin() + i + 1, objekte_.end());
    }
}

void TObjektliste::swapvor(int i) {
    if (i >= 0 && i + 1 < count()) {
        std::swap(objekte_[static_cast<std::size_t>(i)], objekte_[static_cast<std::size_t>(i + 1)]);
    }
}

void TObjektliste::swapzur(int i) {
    if (i < count() && i - 1 >= 0) {
        std::swap(objekte_[static_cast<std::size_t>(i)], objekte_[static_cast<std::size_t>(i - 1)]);
    }
}

// Choice 5 gives layer 1 and 24 gives layer 20; other choices leave the layer alone.
void TObjektliste::handleswapebene(int nr, tobjekt_drwlet& item) {
    if (nr >= 5 && nr <= 24) {
        item.ebene = nr - 4;
    }
}

std::string ebenenzusatztext(std::int32_t ebene) {
    return cadversion() == 1 ? std::string() : "   #" + ganzzahltext(ebene, 0);
}

// Every entry ends in "|", the last included. Level 2 numbers the translated word, level 3 takes
// the layer names, and other levels get an empty text.
std::string ebenenlistentext() {
    std::string s;
    if (cadversion() == 2) {
        const std::string wort = basisumgebung->uebersetzedialog("Ebene ");
        for (int i = 1; i <= ebenenanzahl; ++i) {
            s += wort + ganzzahltext(i, 0) + "|";
        }
    } else if (cadversion() == 3) {
        for (int i = 1; i <= ebenenanzahl; ++i) {
            s += aufbreitebringen(ebenennamezeigen(i), 22) + "|";
        }
    }
    return s;
}

int ebenencombohoehe() { return cadversion() == 1 ? 100 : 300; }

int ebenencombobreite() { return cadversion() < 3 ? 150 : 200; }
