#include "shell/ikonen.h"

#include "base/dialogs/diazuvo.h"
#include "base/dialogs/ikonenleiste.h"
#include "base/geraet.h"
#include "base/schalter.h"
#include "platform/plattform.h"
#include "shell/fensterteile.h"
#include "shell/maler.h"
#include "shell/routing.h"
#include "shell/zustand.h"

namespace {

constexpr std::uint32_t wmcommand = 0x0111;
constexpr std::uint32_t wmkeydown = 0x0100;

void eigenerknopf(tsmarty& l, std::uint32_t msg, std::uint32_t wparam, const char* bild, const char* text) {
    l.setownikontxt(msg, wparam, 0, plattform.oberflaeche->ikonenbild(bild).bitmap, text, 0);
}

}  // namespace

void ikonenbelegen() {
    if (!fensterteile.ikonenleiste) {
        return;
    }
    tsmarty& l = *fensterteile.ikonenleiste;
    l.setikon(2, wmcommand, 101, 0);
    l.setikon(22, wmcommand, 102, 0);
    l.setikon(3, wmcommand, 103, 0);
    l.setikon(4, wmcommand, 111, 0);
    l.setikon(5, wmcommand, 110, 0);
    l.setikon(8, wmcommand, 506, 0);
    l.setikon(9, wmcommand, 507, 0);
    l.setikon(7, wmkeydown, 27, 0);
    l.setikon(14, wmcommand, 9997, 0);
    l.setikon(15, wmcommand, 9998, 0);
    l.setikon(13, wmcommand, 9999, 0);
    eigenerknopf(l, wmcommand, 202, "SMIKONNETZ", "Netz");
    eigenerknopf(l, wmcommand, 203, "SMIKONUMRI", "Umriss");
    eigenerknopf(l, privat::bodenfarben, 0, "SMIKONFARB", "Farbe ein/aus");
    eigenerknopf(l, wmcommand, 205, "SMIKONISON", "Isolinien");
    eigenerknopf(l, wmcommand, 206, "SMIKONISOF", "Isolinien farbig");
    eigenerknopf(l, wmcommand, 207, "SMIKONIS3D", "Isolinien 3D");
    eigenerknopf(l, privat::ganglinienpunkte, 0, "SMIKONDEFZEIT", "Ganglinienpunkte");
    eigenerknopf(l, privat::ganglinienzeigen, 0, "SMIKONDIAG", "Ganglinien darstellen");
    eigenerknopf(l, privat::schnittfestlegen, 0, "SMIKONSCHNITT", "Schnitt definieren");
    eigenerknopf(l, privat::schnittzeigen, 0, "SMIKONSCHNITTDAR", "Schnitt darstellen");
    eigenerknopf(l, privat::daumenkino, 0, "SMIKONDAUMEN", "\"Daumenkino\"");
    eigenerknopf(l, privat::zeitwaehlen, 0, "SMIKONCHOOSE", "Zeit wählen");
    eigenerknopf(l, privat::vorherigerschritt, 0, "SMIKONPREV", "Vorheriger Zeitschritt");
    eigenerknopf(l, privat::naechsterschritt, 0, "SMIKONNEXT", "Nächster Zeitschritt");
    l.setikon(10, wmcommand, 805, 0);
    l.createdone();
}

void ikonen3dbelegen() {
    if (!fensterteile.ikonenleiste3d) {
        return;
    }
    tsmarty& l = *fensterteile.ikonenleiste3d;
    eigenerknopf(l, privat::drehwinkel, 0, "SMIKONWINK", "Rotationswinkel");
    eigenerknopf(l, privat::rotxplus, 0, "SMIKONROTXPLUS", "Rotation um x(+)");
    eigenerknopf(l, privat::rotxminus, 0, "SMIKONROTXMINUS", "Rotation um x(-)");
    eigenerknopf(l, privat::rotyplus, 0, "SMIKONROTYPLUS", "Rotation um y(+)");
    eigenerknopf(l, privat::rotyminus, 0, "SMIKONROTYMINUS", "Rotation um y(-)");
    eigenerknopf(l, privat::rotzplus, 0, "SMIKONROTZPLUS", "Rotation um z(+)");
    eigenerknopf(l, privat::rotzminus, 0, "SMIKONROTZMINUS", "Rotation um z(-)");
    eigenerknopf(l, privat::entfernen, 0, "SMIKONPLUS", "entfernen");
    eigenerknopf(l, privat::annaehern, 0, "SMIKONMINUS", "annähern");
    l.createdone();
}

void ikonenfuerdaten(bool stroemung) {
    tsmarty* l = fensterteile.ikonenleiste.get();
    if (!l) {
        return;
    }
    // The print buttons' numbers lie below the mapping's limit: they are
    // set for the menu of the data, the rest is mapped.
    if (l->anzikons >= ikonen::druckereinrichtenknopf) {
        l->knoepfe[ikonen::druckknopf].wparam = stroemung ? 111 : 109;
        l->knoepfe[ikonen::druckereinrichtenknopf].wparam = stroemung ? 110 : 108;
    }
    if (stroemung) {
        l->setwparamoffset_grenze(0, 32000);
    } else {
        l->setwparamoffset_grenze(-100, 300);
    }
}

void symbolleiste3d() {
    auto& z = programmzustand;
    tdiazuvo& d = hauptdialog;
    d.init(geraetezustand.ansichtfenster, "Symbolleiste 3D", 0);
    const int schalter =
        d.add(0, 0, "Smartikon-Fenster bei 3D-Graphiken", tdiazuvo::setze56(z.leiste3dzeigen == schalterja), 0);
    const int ok = d.okabbruchzeile(36, 0, "&OK       ", 150, "&Abbruch  ");
    if (d.doit(false) != ok) {
        return;
    }
    const std::int32_t alt = z.leiste3dzeigen;
    z.leiste3dzeigen = d.getbool56(schalter);
    tsmart2* l = fensterteile.ikonenleiste3d.get();
    if (z.leiste3dzeigen == alt || !ist3dansicht() || !l) {
        return;
    }
    if (z.leiste3dzeigen == schalterja) {
        if (!z.leiste3derzeugt) {
            l->createikons(12, 0);
            z.leiste3derzeugt = true;
        }
        l->show();
    } else if (z.leiste3derzeugt) {
        l->hide();
    }
}

void leiste3dbeimalen() {
    auto& z = programmzustand;
    tsmart2* l = fensterteile.ikonenleiste3d.get();
    if (!l) {
        return;
    }
    if (z.leiste3dzeigen == schalterja && ist3dansicht()) {
        if (!z.leiste3derzeugt) {
            l->createikons(12, 0);
            z.leiste3derzeugt = true;
        }
        l->show();
    } else if (z.leiste3derzeugt) {
        l->hide();
    }
}
