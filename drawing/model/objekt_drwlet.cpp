#include "drawing/model/objekt_drwlet.h"

rucollec ucollec;

void initlinie(tlinie_drwlet& l) {
    l = {};
}

void inittext(ttexte_drwlet& t) {
    t = {};
}

void initpolygon(tpolygon_drwlet& p) {
    tschraff punkte = std::move(p.pyg);
    p = {};
    p.pyg = std::move(punkte);
}

tobjekt_drwlet::tobjekt_drwlet() : ebene(ucollec.aktzeichenebene) {}
