#include "drawing/model/objektliste.h"

#include "base/dialogs/uebersetzer.h"
#include "base/zahltext.h"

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

std::string ebenenzusatztext(std::int32_t ebene) {
    return cadversion() == 1 ? std::string() : "   #" + ganzzahltext(ebene, 0);
}

std::string ebenenlistentext() {
    std::string s;
    if (cadversion() == 2) {
        const std::string wort = uebersetzedialog("Ebene ");
        for (int i = 1; i <= ebenenanzahl; ++i) {
            s += wort + ganzzahltext(i, 0) + "|";
        }
    } else if (cadversion() == 3) {
        for (int i = 1; i <= ebenenanzahl; ++i) {
            s += aufbreitebringen(ucollec.ebenenname[static_cast<std::size_t>(i)], 22) + "|";
        }
    }
    return s;
}

int ebenencombohoehe() {
    return cadversion() == 1 ? 100 : 300;
}

int ebenencombobreite() {
    return cadversion() == 3 ? 200 : 150;
}
