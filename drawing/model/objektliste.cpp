#include "drawing/model/objektliste.h"

int TObjektliste::addline(const tlinie_drwlet& nlinie) {
    auto o = std::make_unique<tobjekt_drwlet>();
    o->art = tcollecart::cl_linie_;
    o->linie = std::make_unique<tlinie_drwlet>(nlinie);
    objekte_.push_back(std::move(o));
    return count() - 1;
}

int TObjektliste::addtext(const ttexte_drwlet& ntext) {
    auto o = std::make_unique<tobjekt_drwlet>();
    o->art = tcollecart::cl_text_;
    o->texte = std::make_unique<ttexte_drwlet>(ntext);
    objekte_.push_back(std::move(o));
    return count() - 1;
}

int TObjektliste::addpolygon(const tpolygon_drwlet& npoly) {
    auto o = std::make_unique<tobjekt_drwlet>();
    o->art = tcollecart::cl_poly_;
    o->polyg = std::make_unique<tpolygon_drwlet>(npoly);   // the point list is copied too
    objekte_.push_back(std::move(o));
    return count() - 1;
}
